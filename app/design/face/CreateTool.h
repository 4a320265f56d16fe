#pragma once

#include "design/face/AbstractMouseTool.h"

#include <QSizeF>

// Makes a new object at the press and sizes it by the drag.
class CreateTool : public AbstractMouseTool
{
    Q_OBJECT

public:
    explicit CreateTool(Canvas* face);

    void setObjType(int type) { m_objType = type; }
    void setShape(int shape) { m_shape = shape; }
    int objType() const { return m_objType; }
    int shape() const { return m_shape; }

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

    // The size in millimetres an object of the kind gets from a click
    // without a drag; a text is fitted to its text instead.
    static QSizeF defaultSizeMm(int type, int shape);

private:
    QPointF boxCornerPoint(QGraphicsSceneMouseEvent* event) const;
    void giveDefaultSize();

    int m_objType = -2;
    int m_shape = SHAPE_RECT;
    // Set once the pointer has left the press point by the drag distance.
    bool m_dragging = false;
};
