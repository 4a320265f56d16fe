#pragma once

#include <QObject>
#include <QPointF>

#include "scenix/scenixenums.h"

class Canvas;
class QGraphicsSceneMouseEvent;
class ScenixPrototype;

// A mouse tool of a face: the face hands it its presses, moves and releases.
class AbstractMouseTool : public QObject
{
    Q_OBJECT

public:
    explicit AbstractMouseTool(Canvas* face);

    virtual void mousePressEvent(QGraphicsSceneMouseEvent* event);
    virtual void mouseMoveEvent(QGraphicsSceneMouseEvent* event);
    virtual void mouseReleaseEvent(QGraphicsSceneMouseEvent* event);

    // The point kept at least 10 scene units inside the opposite edges for
    // the handle; objects turned 90 to 270 degrees are not limited.
    QPointF limitResizePoint(const QPointF& point, HandleDirect handle) const;

protected:
    Canvas* m_face;
    ScenixPrototype* m_object = nullptr;
    QPointF m_pressPoint;
    QPointF m_currentPoint;
};

// Exactly the one modifier, no other.
bool onlyModifier(QGraphicsSceneMouseEvent* event, Qt::KeyboardModifier modifier);
