/*
 * Draws a straight line from the origin of the stored rectangle to its opposite corner; the signs
 * of width and height hold the direction. A handle at each end moves that end through resize(),
 * and shape() gives a wider band for picking the line with the mouse.
 */
#include "scenix/scenixline.h"

#include <QPainter>
#include <QPainterPathStroker>

ScenixLine::ScenixLine(CanvasShape shape, QGraphicsItem* parent)
    : ScenixPrototype(shape, parent)
{
    m_objType = OBJ_LINE;
    initialize();
}

void ScenixLine::initialize()
{
    // The shape is a band for picking, so painting is not cut to it.
    setFlag(ItemClipsToShape, false);
    m_props.borderConfig.color = QColor(Qt::black).rgb();
    m_props.borderConfig.widthPhy = 0.25;
    m_props.borderConfig.widthPix = phyToPx(0.25);
    setupReszHandleAndDashRect();
}

void ScenixLine::setupReszHandleAndDashRect()
{
    // Earlier handles are deleted before the two end handles are made, so the call can be
    // repeated.
    qDeleteAll(m_handles);
    m_handles.clear();
    m_handles.append(new SizeHandleRect(this, HANDLE_TOP_LEFT, this));
    m_handles.append(new SizeHandleRect(this, HANDLE_BOTTOM_RIGHT, this));
    updateGeometry();
}

void ScenixLine::setBoundingRect(const QRectF& r)
{
    ScenixPrototype::setBoundingRect(r);
}

void ScenixLine::resize(HandleDirect d, const QPointF& scenePoint)
{
    const QPointF p = mapFromScene(scenePoint);
    QRectF r = storedRect();
    if (d == HANDLE_TOP_LEFT) {
        // setX() and setY() keep the far edges, so the other end stays put. Moving the start of a
        // line from (10, 10) to (50, 30) to (20, 40) leaves a width of 30 and a height of -10.
        r.setX(p.x());
        r.setY(p.y());
    } else if (d == HANDLE_BOTTOM_RIGHT) {
        r.setWidth(p.x() - r.x());
        r.setHeight(p.y() - r.y());
    }
    setBoundingRect(r);
}

void ScenixLine::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = storedRect();
    // A level or upright line has one zero side and is still drawn.
    if (r.width() == 0 && r.height() == 0)
        return;
    PaintScope scope(this);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    m_objPen.setWidthF(m_props.borderConfig.widthPix);
    painter->setPen(m_objPen);
    painter->drawLine(QPointF(r.x(), r.y()), QPointF(r.x() + r.width(), r.y() + r.height()));
}

QPainterPath ScenixLine::shape() const
{
    const QRectF r = storedRect();
    QPainterPath path(r.topLeft());
    path.lineTo(r.x() + r.width(), r.y() + r.height());
    QPainterPathStroker stroker;
    // Ten pixels more than the line, five on each side, so a 1 pixel line is picked within a band
    // of 11.
    stroker.setWidth(m_props.borderConfig.widthPix + 10);
    return stroker.createStroke(path);
}

void ScenixLine::drawLine(QPainter* painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The pen is built from the stored border settings, not from m_objPen, and the painter is
    // restored afterwards.
    QPen pen(QColor::fromRgba(m_props.borderConfig.color));
    pen.setWidthF(m_props.borderConfig.widthPix);
    pen.setStyle(m_props.borderConfig.penStyle);
    painter->setPen(pen);
    const QRectF r = storedRect();
    painter->drawLine(QPointF(r.x(), r.y()), QPointF(r.x() + r.width(), r.y() + r.height()));
    painter->restore();
}
