#pragma once
#include "scenix/scenixprototype.h"

// A straight line from the top-left corner of the stored rectangle to its
// opposite corner; width and height may be negative.
class SCENIX_EXPORT ScenixLine : public ScenixPrototype
{
public:
    ScenixLine(CanvasShape shape, QGraphicsItem* parent = nullptr);

    void resize(HandleDirect d, const QPointF& scenePoint) override;
    void setBoundingRect(const QRectF& r) override;
    void setupReszHandleAndDashRect() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    QPainterPath shape() const override;

    void initialize();
    void drawLine(QPainter* painter);
};
