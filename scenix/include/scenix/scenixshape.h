#pragma once
#include <QPainterPath>

#include "scenix/scenixprototype.h"

// Closed figures: rectangle, rounded rectangle, ellipse and regular polygon,
// chosen by the outline form. Base of the text, barcode and picture objects.
class SCENIX_EXPORT ScenixShape : public ScenixPrototype
{
    Q_OBJECT
public:
    ScenixShape(CanvasShape shape, QGraphicsItem* parent = nullptr);

    void resize(HandleDirect d, const QPointF& scenePoint) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    QPainterPath shape() const override;

    QPainterPath painterPath() const { return m_painterPath; }
    void setObjClipPath(QRectF r, QPainter* painter);
    void setGradientProperty(QRectF r);
    // Changes the stored rectangle without a signal: mode 0 or 1 centres it
    // on p, 2 moves its far corner to p, 3 sets the width, 4 the height, 5
    // moves its origin corner to p keeping the far corner.
    void setObjPosition(QPointF p, double value, int mode);
    void changeSize();
    void drawRect(QPainter* painter);

protected:
    QPainterPath m_painterPath;
};
