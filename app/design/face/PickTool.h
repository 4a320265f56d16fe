#pragma once

#include <QRectF>
#include <QVector>

#include "design/face/AbstractMouseTool.h"

// Selects and drags objects through the scene's own handling, and reports
// the handle under the pointer of the only selected object.
class PickTool : public AbstractMouseTool
{
    Q_OBJECT

public:
    explicit PickTool(Canvas* face);

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

Q_SIGNALS:
    void resizeTargetChanged(ScenixPrototype* obj, HandleDirect direct);

private:
    ScenixPrototype* m_dragged = nullptr;
    bool m_pressed = false;
    QRectF m_oldPhyRect;
    QVector<QPointF> m_pressPositions;
};
