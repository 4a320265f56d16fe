/*
 * Draws rectangles, ellipses, rounded rectangles and polygons on a graphics scene. paint() first
 * calls setObjClipPath(), which draws the outline and leaves the inner area in m_painterPath; the
 * fill is then drawn through that path as a clip. shape() derives part of its hit area from the
 * same path, so it can depend on the last paint. A gradient brush is fitted to the current
 * rectangle just before the fill uses it.
 */
#include "scenix/scenixshape.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <cmath>

#include "geometry_p.h"

namespace {
// Degrees to radians as the outline has always been computed.
constexpr double kDegToRad = 3.14159 / 180.0;
}

ScenixShape::ScenixShape(CanvasShape shape, QGraphicsItem* parent)
    : ScenixPrototype(shape, parent)
{
    m_objType = OBJ_SHAPE;
    m_objShape = shape;
    setFlag(ItemClipsToShape, false);
    m_objPen.setJoinStyle(Qt::MiterJoin);
    if (shape == SHAPE_ELLIPSE)
        m_props.objClipShape = CLIP_ELLIPSE;
    m_props.objBrushStyle = Qt::NoBrush;
}

void ScenixShape::resize(HandleDirect d, const QPointF& scenePoint)
{
    ScenixPrototype::resize(d, scenePoint);
}

void ScenixShape::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = storedRect();
    if (r.width() == 0 && r.height() == 0)
        return;
    PaintScope scope(this);
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setViewTransformEnabled(true);
    setObjClipPath(r, painter);
    if (m_props.objBrushStyle != Qt::NoBrush && m_props.objBrushStyle != Qt::SolidPattern)
        setGradientProperty(r);
    // Without a fill only the outline shows: the clip would serve nothing.
    if (m_objBrush.style() == Qt::NoBrush) {
        painter->restore();
        return;
    }
    painter->setClipPath(m_painterPath, Qt::ReplaceClip);
    painter->setBrush(m_objBrush);
    painter->setPen(Qt::NoPen);
    painter->drawRect(QRect(roundToInt(r.x()), roundToInt(r.y()), roundToInt(r.width()), roundToInt(r.height())));
    painter->restore();
}

void ScenixShape::setObjClipPath(QRectF r, QPainter* painter)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const bool hasPen = m_props.borderConfig.penStyle != Qt::NoPen;
    double b = hasPen ? m_props.borderConfig.widthPix : 0;
    // A border takes at most half of the shorter side: 10 x 4 with a border of 3 gives 2. A
    // rectangle with a negative side gets a negative b here, which the next step sets to 0.
    if (2 * b >= w || 2 * b >= h)
        b = w > h ? h / 2 : w / 2;
    int penWidth;
    if (b < 0) {
        b = 0;
        penWidth = 0;
    } else {
        penWidth = truncToInt(b);
    }
    m_objPen.setWidth(penWidth);
    m_objPen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(m_objPen);
    painter->setBrush(Qt::NoBrush);

    double ix = x, iy = y, iw = w, ih = h;
    // The inner rectangle uses the real border width; b grows by 1 after that. For 100 x 50 at the
    // origin and a border of 4, the inner area starts at 4 and the outline's centre line at 2.5,
    // so a pen of 4 covers 0.5 to 4.5 and leaves no gap before the fill.
    if (hasPen) {
        ix = x + b;
        iy = y + b;
        iw = w - 2 * b;
        ih = h - 2 * b;
        b += 1;
    }

    QPainterPath path;
    const QRectF drawn(x + b / 2, y + b / 2, w - b, h - b);
    switch (m_props.objClipShape) {
    case CLIP_RECT:
        path.addRect(QRectF(ix, iy, iw + 1, ih + 1));
        painter->drawRect(drawn);
        break;
    case CLIP_ELLIPSE:
        path.addEllipse(QRectF(ix - 1, iy - 1, iw + 2, ih + 2));
        painter->drawEllipse(drawn);
        break;
    case CLIP_ROUNDRECT: {
        const double rx = phyToPx(m_props.objOvalXRadius);
        const double ry = phyToPx(m_props.objOvalYRadius);
        path.addRoundedRect(QRectF(ix, iy, iw + 1, ih + 1), rx, ry, Qt::AbsoluteSize);
        painter->drawRoundedRect(drawn, rx + b / 2, ry + b / 2, Qt::AbsoluteSize);
        break;
    }
    case CLIP_POLYGON: {
        const int n = drawableCorners(m_props.objPolygonNum);
        if (n <= 0)
            break;
        const double step = 360.0 / n;
        const double k = b * std::cos(step / 2 * kDegToRad);
        const QPointF c(ix + iw / 2, iy + ih / 2);
        double outer, inner;
        // With more than three corners the radius starts from the full rectangle: 100 x 100 with n
        // = 4 and b = 5 gives k = 3.54, outer 46.46 and inner 43.96. A triangle starts from the
        // inner rectangle and takes k off the inner radius alone.
        if (n > 3) {
            outer = std::fabs(qMin(w, h) / 2 - k);
            inner = outer - b / 2;
        } else {
            outer = std::fabs(qMin(iw, ih) / 2);
            if (outer == 0)
                outer = b / 8;
            inner = outer - b / 2 - k;
        }
        // Written as a negation so that NaN is caught too; a negative radius would turn the
        // polygon over through its centre.
        if (!(inner > 0))
            inner = 0.0001;
        QPolygonF drawnPoly, pathPoly;
        for (int i = 0; i < n; ++i) {
            const double t = (m_props.objPolygonStartAngle + i * step) * kDegToRad;
            drawnPoly << QPointF(c.x() + outer * std::cos(t), c.y() - outer * std::sin(t));
            pathPoly << QPointF(c.x() + inner * std::cos(t), c.y() - inner * std::sin(t));
        }
        path.addPolygon(pathPoly);
        path.closeSubpath();
        painter->drawPolygon(drawnPoly, Qt::OddEvenFill);
        break;
    }
    default:
        break;
    }
    m_painterPath = path;
}

// The gradient points are fractions of the rectangle: with x = 10, width 200 and objGradientX2 =
// 0.75, the end lies at 10 + 200 - 50 = 160. A brush whose gradient type does not match
// objBrushStyle is left alone.
void ScenixShape::setGradientProperty(QRectF r)
{
    const QPointF start(r.x() + m_props.objGradientX1 * r.width(), r.y() + m_props.objGradientY1 * r.height());
    const QPointF end(r.x() + r.width() - (1 - m_props.objGradientX2) * r.width(),
                      r.y() + r.height() - (1 - m_props.objGradientY2) * r.height());
    const QGradient* g = m_objBrush.gradient();
    if (!g)
        return;
    switch (m_props.objBrushStyle) {
    case Qt::LinearGradientPattern:
        if (g->type() == QGradient::LinearGradient) {
            // Works on a copy, which keeps the colour stops, because g points into the brush that
            // is about to be replaced.
            QLinearGradient lg(*static_cast<const QLinearGradient*>(g));
            lg.setStart(start);
            lg.setFinalStop(end);
            m_objBrush = QBrush(lg);
        }
        break;
    case Qt::RadialGradientPattern:
        if (g->type() == QGradient::RadialGradient) {
            QRadialGradient rg(*static_cast<const QRadialGradient*>(g));
            rg.setCenter(gradientPoint(start));
            rg.setFocalPoint(gradientPoint(end));
            // For a radial gradient objGradientAngle is a factor of the shorter side, not an
            // angle: 0.5 on 200 x 100 asks for a radius of 50.
            rg.setRadius(gradientCoord(m_props.objGradientAngle * qMin(r.width(), r.height())));
            m_objBrush = QBrush(rg);
        }
        break;
    case Qt::ConicalGradientPattern:
        if (g->type() == QGradient::ConicalGradient) {
            QConicalGradient cg(*static_cast<const QConicalGradient*>(g));
            cg.setCenter(start);
            cg.setAngle(m_props.objGradientAngle);
            m_objBrush = QBrush(cg);
        }
        break;
    default:
        break;
    }
}

QPainterPath ScenixShape::shape() const
{
    if ((m_objShape == SHAPE_RECT || m_objShape == SHAPE_ELLIPSE) && m_props.objRotateAngle == 0) {
        QPainterPath closed = m_painterPath;
        closed.closeSubpath();
        QPainterPathStroker stroker;
        // The stroke is centred on the inner edge of the border, so it takes twice the border
        // width to reach the outer edge.
        stroker.setWidth(m_props.borderConfig.penStyle != Qt::NoPen ? 2 * m_props.borderConfig.widthPix : 0.1);
        QPainterPath result = stroker.createStroke(closed);
        if (m_props.objBrushStyle != Qt::NoBrush) {
            // Odd-even filling would punch a hole where the band overlaps the rectangle.
            result.setFillRule(Qt::WindingFill);
            result.addRect(storedRect());
        }
        return result;
    }
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    result.addRect(storedRect());
    return result;
}

// Modes 0 and 1 centre the rectangle on p, 2 moves the bottom right corner there, 3 and 4 set one
// side to value. Mode 5 moves the top left corner while the opposite one stays, so the size
// changes.
void ScenixShape::setObjPosition(QPointF p, double value, int mode)
{
    QRectF r = m_props.boundingRect;
    switch (mode) {
    case 0:
    case 1:
        r.moveTopLeft(QPointF(p.x() - r.width() / 2, p.y() - r.height() / 2));
        break;
    case 2:
        r.setWidth(p.x() - r.x());
        r.setHeight(p.y() - r.y());
        break;
    case 3:
        r.setWidth(value);
        break;
    case 4:
        r.setHeight(value);
        break;
    case 5:
        r.setX(p.x());
        r.setY(p.y());
        break;
    default:
        break;
    }
    if (r != m_props.boundingRect)
        storeRectQuietly(r);
    // While a scene paints, handles and outline follow with the deferred
    // re-sync; an object painted outside any scene has nothing to defer.
    if (!isPainting() || !scene())
        updateGeometry();
}

void ScenixShape::changeSize()
{
    flushGeometryResync();
    // Must come before the geometry changes, or the scene keeps an outdated index entry for the
    // item.
    prepareGeometryChange();
    // Rotation turns about this point, so it has to follow the centre of the rectangle.
    setTransformOriginPoint(m_props.boundingRect.center());
    updateGeometry();
}

void ScenixShape::drawRect(QPainter* painter)
{
    painter->save();
    QPen pen(QColor::fromRgba(m_props.borderConfig.color));
    pen.setStyle(m_props.borderConfig.penStyle);
    pen.setWidthF(m_props.borderConfig.widthPix);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->drawRect(storedRect());
    painter->restore();
}
