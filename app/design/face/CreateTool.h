#pragma once

#include "design/face/AbstractMouseTool.h"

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

private:
    QPointF boxCornerPoint(QGraphicsSceneMouseEvent* event) const;

    int m_objType = -2;
    int m_shape = SHAPE_RECT;
};
