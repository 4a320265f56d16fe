/*
 * Supplies the shared behaviour of an object on a QGraphicsScene canvas: geometry, units, resize
 * handles, fill and outline, rotation and stacking. The state lives in one record, m_props, and
 * m_objBrush and m_objPen are drawing tools built from it by the update methods. Position and size
 * setters and resize() compute a new rectangle and pass it to setBoundingRect(), which informs the
 * scene, moves the handles and signals the change. A rectangle changed during painting takes a
 * detour: storeRectQuietly() queues the scene's share of the work and flushGeometryResync()
 * completes it, either from the event loop or before the next geometry change.
 */
#include "scenix/scenixprototype.h"

#include <QGraphicsScene>
#include <QLinearGradient>
#include <QPainter>
#include <QtAlgorithms>
#include <cmath>
#include <limits>

#include "geometry_p.h"

static void ensureScenixResources()
{
    // The resources are linked into a static archive for the tests too, where
    // nothing else would pull them in.
    static const bool done = [] {
        // The static initialiser runs this once per process, however many objects are constructed.
        Q_INIT_RESOURCE(scenix);
        return true;
    }();
    (void)done;
}

// Colours are stored as packed, opaque RGB; transparency is kept apart in objOpacity (0 to 255)
// and joined to them when the brush and pen are built.
static _PrototypeProperties defaultPrototypeProperties()
{
    _PrototypeProperties p;
    p.isPrint = true;
    p.isProtect = false;
    p.objIniAngle = 0;
    p.objRotateAngle = 0;
    p.paintMode = PAINT_DESIGN;
    p.boundingRect = QRectF(0, 0, 0, 0);
    p.phyBoundingRectWidth = 0;
    p.phyBoundingRectHeight = 0;
    p.phyRect = QRectF(0, 0, 0, 0);
    p.isModified = false;
    p.isProportional = false;
    p.isObjVisible = true;
    p.isObjEnabled = true;
    p.isResetAtRenew = true;
    p.objzValue = 0;
    p.objAlignment = Qt::AlignHCenter;
    p.objOpacity = 255;
    p.borderConfig.widthPix = 1.0;
    p.borderConfig.widthPhy = 1.0;
    p.borderConfig.color = QColor(0, 0, 0, 255).rgb();
    p.borderConfig.penStyle = Qt::SolidLine;
    p.objBrushStyle = Qt::NoBrush;
    p.objBrushColor = QColor(0, 0, 0, 255).rgb();
    p.objGradientFromClr = QColor(255, 255, 255, 255).rgb();
    p.objGradientToClr = QColor(0, 0, 0, 255).rgb();
    p.objGradientBrushStyle = Qt::LinearGradientPattern;
    p.isLinear = false;
    // The gradient points are shares of the box, not pixels: (0, 1) is the bottom left corner and
    // (0.5, 0.5) the centre.
    p.objGradientX1 = 0;
    p.objGradientX2 = 0.5;
    p.objGradientY1 = 1;
    p.objGradientY2 = 0.5;
    p.objGradientAngle = 0;
    p.objClipShape = CLIP_RECT;
    p.objPolygonNum = 3;
    p.objPolygonStartAngle = 0;
    p.objOvalXRadius = 3;
    p.objOvalYRadius = 3;
    p.ratio = 1.0;
    p.isGrayscaleMode = false;
    return p;
}

ScenixPrototype::ScenixPrototype(CanvasShape shape, QGraphicsItem* parent)
    : QGraphicsObject(parent),
      m_objType(OBJ_NONE),
      m_objShape(shape),
      m_dashRect(nullptr),
      m_objBrush(Qt::NoBrush),
      m_props(defaultPrototypeProperties())
{
    // Has to precede the loading of the lock image, which is read from these resources.
    ensureScenixResources();
    m_lockImage = QImage(QStringLiteral(":/image/image/locked.png"));
    setAcceptHoverEvents(true);
    // Without ItemSendsGeometryChanges Qt would not report position and transform changes to
    // itemChange(), which relies on them to finish a queued resync in time.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    // The class is named because a constructor cannot reach a subclass's override: that part of
    // the object does not exist yet.
    ScenixPrototype::setupReszHandleAndDashRect();
}

ScenixPrototype::~ScenixPrototype() = default;

int ScenixPrototype::type() const
{
    return Type;
}

QRectF ScenixPrototype::boundingRect() const
{
    // An object dragged past its opposite side keeps its signed rectangle;
    // the scene's index files what it is told, so it sees the normalised one.
    return m_props.boundingRect.normalized();
}

// The order matters. A queued resync is settled first, so that the scene's index and the record
// agree; prepareGeometryChange() must then run while the old rectangle is still stored, because Qt
// asks for the old extent there. The signal goes last, when handles and record already match.
void ScenixPrototype::setBoundingRect(const QRectF& r)
{
    flushGeometryResync();
    prepareGeometryChange();
    m_props.boundingRect = r;
    updateGeometry();
    update();
    emit boundingRectChanged();
}

// Stores a rectangle without emitting boundingRectChanged. In a scene the index is still kept
// right, at once or, during painting, through the event loop.
void ScenixPrototype::storeRectQuietly(const QRectF& r)
{
    // Outside a scene there is no index to keep in step, so a plain assignment is enough.
    if (!scene()) {
        m_props.boundingRect = r;
        return;
    }
    if (!isPainting()) {
        flushGeometryResync();
        prepareGeometryChange();
        m_props.boundingRect = r;
        return;
    }
    // Painting: the scene may not be re-indexed now. Remember the rectangle
    // the index holds and re-file the item from the event loop.
    if (!m_resyncQueued) {
        // Just the first change of a paint pass records the indexed rectangle. If the index holds
        // A and painting stores B and then C, the flush moves the item straight from A to C.
        m_resyncQueued = true;
        m_indexedRect = m_props.boundingRect;
        // Having this object as the context makes Qt drop the queued call if the object is
        // destroyed first.
        QMetaObject::invokeMethod(this, [this] { flushGeometryResync(); }, Qt::QueuedConnection);
    }
    m_props.boundingRect = r;
}

// Does nothing unless a resync is pending, so callers may invoke it freely before a geometry
// change. If one of them gets here before the event loop does, the queued call later finds the
// flag cleared and returns.
void ScenixPrototype::flushGeometryResync()
{
    if (!m_resyncQueued)
        return;
    // Cleared before the work starts, so a nested call returns at once.
    m_resyncQueued = false;
    const QRectF target = m_props.boundingRect;
    // The index must drop the item under the extent it was filed with.
    m_props.boundingRect = m_indexedRect;
    // Reads the extent through boundingRect(), hence the brief return to the indexed rectangle;
    // the wanted one is put back straight after.
    prepareGeometryChange();
    m_props.boundingRect = target;
    updateGeometry();
    update();
}

void ScenixPrototype::setObjID(const QString& id)
{
    m_objID = id;
    emit controlObjIDChanged();
    m_props.isModified = true;
    setToolTip(id);
}

// Replaces the whole record, the isModified mark included, and then hands its depth to Qt. The
// brush and pen are not rebuilt here.
void ScenixPrototype::setPrototypeProperties(const _PrototypeProperties& p)
{
    // The record carries the rectangle the scene indexes the item by.
    if (p.boundingRect != m_props.boundingRect)
        storeRectQuietly(p.boundingRect);
    // Safe for a pending resync, since m_indexedRect lives outside the record and is not
    // overwritten.
    m_props = p;
    setZValue(m_props.objzValue);
}

void ScenixPrototype::setIsPrint(bool on)
{
    m_props.isPrint = on;
    m_props.isModified = true;
}

void ScenixPrototype::setIsProtect(bool on)
{
    m_props.isProtect = on;
    if (m_props.paintMode == PAINT_DESIGN)
        refreshLockState();
    m_props.isModified = true;
}

void ScenixPrototype::onProtectChanged()
{
    if (m_props.paintMode == PAINT_DESIGN)
        refreshLockState();
}

// Handles show on an object that is both selected and unprotected, while dragging depends on
// protection alone.
void ScenixPrototype::refreshLockState()
{
    setReszHandleState((!m_props.isProtect && isSelected()) ? HANDLE_STATE_ACTIVE : HANDLE_STATE_OFF);
    setFlag(ItemIsMovable, !m_props.isProtect);
}

// Design mode shows the object even if isObjVisible is false, so it can be edited. The stored flag
// itself is left as it was.
void ScenixPrototype::setPaintMode(const Paint_Mode& mode)
{
    m_props.paintMode = mode;
    if (mode == PAINT_DESIGN)
        setVisible(true);
    setEnabled(true);
    setFlag(ItemIsMovable, !m_props.isProtect);
}

// Changes the physical rectangle alone, keeping its size; the pixel rectangle is not recalculated
// from it.
void ScenixPrototype::setPhyX(double x)
{
    m_props.phyRect.moveLeft(x);
}

void ScenixPrototype::setPhyY(double y)
{
    m_props.phyRect.moveTop(y);
}

// Records the wish and marks the object modified; the item's actual Qt visibility is not touched
// here.
void ScenixPrototype::setObjVisible(bool on)
{
    m_props.isObjVisible = on;
    m_props.isModified = true;
}

// Like setObjVisible(), this stores the flag without calling Qt's setEnabled().
void ScenixPrototype::setObjEnabled(bool on)
{
    m_props.isObjEnabled = on;
    m_props.isModified = true;
}

void ScenixPrototype::setIsResetAtRenew(bool on)
{
    m_props.isResetAtRenew = on;
    m_props.isModified = true;
}

// Protection wins: a protected object stays fixed even when asked to become movable.
void ScenixPrototype::setMovable(bool on)
{
    setFlag(ItemIsMovable, on && !m_props.isProtect);
}

void ScenixPrototype::setItemSelectable(bool on)
{
    setFlag(ItemIsMovable, on);
    setState(on ? HANDLE_STATE_ACTIVE : HANDLE_STATE_OFF);
    if (m_dashRect)
        m_dashRect->setState(on ? DASH_STATE_ACTIVE : DASH_STATE_OFF);
}

// Geometry.

void ScenixPrototype::setObjX(double x)
{
    QRectF r = storedRect();
    r.moveLeft(x);
    setBoundingRect(r);
}

void ScenixPrototype::setObjY(double y)
{
    QRectF r = storedRect();
    r.moveTop(y);
    setBoundingRect(r);
}

void ScenixPrototype::setObjPos(const QPointF& p)
{
    QRectF r = storedRect();
    r.moveTopLeft(p);
    setBoundingRect(r);
}

// Halving the signed size also suits a flipped rectangle: for centre x 50 and width -20 the origin
// becomes 60, and the box runs from 60 back to 40.
void ScenixPrototype::setObjCenter(const QPointF& c)
{
    QRectF r = storedRect();
    r.moveTopLeft(QPointF(c.x() - r.width() / 2, c.y() - r.height() / 2));
    setBoundingRect(r);
}

// The left edge stays put and the right edge moves.
void ScenixPrototype::setWidth(double w)
{
    QRectF r = storedRect();
    r.setWidth(w);
    setBoundingRect(r);
}

void ScenixPrototype::setHeight(double h)
{
    QRectF r = storedRect();
    r.setHeight(h);
    setBoundingRect(r);
}

void ScenixPrototype::moveObjBy(const QPointF& d)
{
    setObjPos(objPos() + d);
}

// Gives the scene position of the object's rectangle, not of the item's origin as Qt's function
// does. Qt's version is not virtual, so a call through a QGraphicsItem pointer gets Qt's answer
// instead.
QPointF ScenixPrototype::scenePos() const
{
    return mapToScene(objPos());
}

// Also hides a non-virtual Qt function, so the pointer type decides which of the two runs.
QRectF ScenixPrototype::sceneBoundingRect() const
{
    return mapRectToScene(storedRect());
}

// Units.

// A ratio of 0, a negative or a broken one converts nothing sensibly: the
// conversions then use 1 mm per pixel, the ratio of a new object.
static double usableRatio(double r)
{
    // NaN fails the first comparison and infinity the second test, so both end up as 1.0.
    return (r > 0 && std::isfinite(r)) ? r : 1.0;
}

// The ratio is millimetres per pixel: at 0.5, 10 mm become 20 px.
double ScenixPrototype::phyToPx(const double& mm) const
{
    return mm / usableRatio(m_props.ratio);
}

double ScenixPrototype::pxToPhy(const double& px) const
{
    return px * usableRatio(m_props.ratio);
}

// A point is 1/72 inch and an inch 25.4 mm. At ratio 0.1, 10 pt are about 3.53 mm or 35.3 px, cut
// to 35.
int ScenixPrototype::pointSzToPixSz(double pt) const
{
    const double px = pt * 25.4 / 72.0 / usableRatio(m_props.ratio);
    // Written as a negation so that NaN lands here too; the result is therefore at least 1.
    if (!(px >= 1))
        return 1;
    // Only a size past the integer's range is held at its largest value.
    return px >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : static_cast<int>(px);
}

// Not an exact inverse of pointSzToPixSz(), which drops the fraction: at ratio 0.1 the 35 px
// obtained from 10 pt come back as about 9.92 pt.
double ScenixPrototype::pixSzToPointSz(int px) const
{
    return px * usableRatio(m_props.ratio) * 72.0 / 25.4;
}

// Painting and item changes.

void ScenixPrototype::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = storedRect();
    // Both sides must be zero to stop here; a flat box with one zero side, such as a line, still
    // gets the hints.
    if (r.width() == 0 && r.height() == 0)
        return;
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QVariant ScenixPrototype::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemSelectedChange: {
        // Qt sends this before the selection changes, so isSelected() would still give the old
        // answer; the new state is in the value.
        const bool on = value.toBool();
        setReszHandleState((m_props.paintMode == PAINT_DESIGN && on && !m_props.isProtect) ? HANDLE_STATE_ACTIVE
                                                                                            : HANDLE_STATE_OFF);
        // The outline follows selection alone, so a protected object shows it without handles.
        if (m_dashRect)
            m_dashRect->setState(on ? DASH_STATE_ACTIVE : DASH_STATE_OFF);
        break;
    }
    case ItemPositionChange:
        // Qt re-files the item under its present extent next: a change made
        // while painting must be in the index before that.
        flushGeometryResync();
        // Qt has not applied the move yet, so a directly connected slot still reads the old pos().
        emit boundingRectChanged();
        break;
    case ItemTransformChange:
    // The item is still in its old scene at this point, which must be able to find it under the
    // indexed extent before letting it go.
    case ItemSceneChange:
        flushGeometryResync();
        break;
    default:
        break;
    }
    return QGraphicsObject::itemChange(change, value);
}

void ScenixPrototype::drawLockedSign(QPainter* painter)
{
    if (m_props.isProtect && isSelected())
        painter->drawImage(storedRect().topLeft(), m_lockImage);
}

void ScenixPrototype::drawBorder(QPainter* painter)
{
    painter->save();
    // fromRgba() uses the alpha held in the colour itself; objOpacity plays no part in this
    // border.
    QPen pen(QColor::fromRgba(m_props.borderConfig.color));
    pen.setWidth(1);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const QRectF r = storedRect();
    // One pixel smaller and centred, so the stroke stays inside the object. A box of 100 by 50
    // gives 99 by 49 starting at 0.5, and a pen 1 wide then covers exactly 0 to 100.
    QRectF inner(0, 0, r.width() - 1, r.height() - 1);
    inner.moveCenter(r.center());
    painter->drawRect(inner);
    painter->restore();
}

// Loads plain brush and pen settings from the record. Gradients are built in updateObjFillStyle()
// because they depend on the rectangle.
void ScenixPrototype::initialize()
{
    m_objBrush.setStyle(m_props.objBrushStyle);
    QColor fill = QColor::fromRgb(m_props.objBrushColor);
    fill.setAlpha(m_props.objOpacity);
    m_objBrush.setColor(fill);
    QColor border = QColor::fromRgb(m_props.borderConfig.color);
    border.setAlpha(m_props.objOpacity);
    m_objPen.setColor(border);
    m_objPen.setStyle(m_props.borderConfig.penStyle);
    m_objPen.setJoinStyle(Qt::MiterJoin);
}

// Handles.

void ScenixPrototype::setupReszHandleAndDashRect()
{
    m_handles.reserve(9);
    // Relies on the directions from top left to left being consecutive enum values.
    for (int d = HANDLE_TOP_LEFT; d <= HANDLE_LEFT; ++d)
        m_handles.append(new SizeHandleRect(this, HandleDirect(d), this));
    m_dashRect = new SizeDashRect(this);
    updateGeometry();
}

// Works on the signed rectangle, so handles keep their logical corner: on an object flipped
// sideways, the top left handle appears at the right on screen. Call it after a change to the
// rectangle.
void ScenixPrototype::updateGeometry()
{
    const QRectF r = m_props.boundingRect;
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // Half a handle, subtracted so that each one is centred on its anchor point rather than
    // hanging from it.
    const int k = SizeHandleRect::m_selectionHandleSize / 2;
    for (SizeHandleRect* hd : qAsConst(m_handles)) {
        switch (hd->dir()) {
        case HANDLE_TOP_LEFT: hd->move(x - k, y - k); break;
        case HANDLE_TOP: hd->move(x + w / 2 - k, y - k); break;
        case HANDLE_TOP_RIGHT: hd->move(x + w - k, y - k); break;
        case HANDLE_RIGHT: hd->move(x + w - k, y + h / 2 - k); break;
        case HANDLE_BOTTOM_RIGHT: hd->move(x + w - k, y + h - k); break;
        case HANDLE_BOTTOM: hd->move(x + w / 2 - k, y + h - k); break;
        case HANDLE_BOTTOM_LEFT: hd->move(x - k, y + h - k); break;
        case HANDLE_LEFT: hd->move(x - k, y + h / 2 - k); break;
        case HANDLE_CENTER: hd->move(x + w / 2 - k, y + h / 2 - k); break;
        default: break;
        }
    }
    // The dashed outline follows the object; its item rectangle is kept in
    // step here rather than while it paints.
    if (m_dashRect && m_dashRect->rect() != r)
        m_dashRect->setMyRect(r);
}

// Returns the first match in creation order, so where handles overlap on a small object the
// earlier one, starting from top left, wins.
HandleDirect ScenixPrototype::hitTest(const QPointF& scenePoint)
{
    for (SizeHandleRect* hd : qAsConst(m_handles)) {
        if (hd->hitTest(scenePoint))
            return hd->dir();
    }
    return HANDLE_NONE;
}

// With proportional sizing on, the edge handles stay off whatever state is asked for, since
// dragging an edge in resize() changes just one dimension.
void ScenixPrototype::setReszHandleState(SelectionHandleState s)
{
    for (SizeHandleRect* hd : qAsConst(m_handles)) {
        if (m_props.isProportional) {
            const HandleDirect d = hd->dir();
            const bool corner = d == HANDLE_TOP_LEFT || d == HANDLE_TOP_RIGHT || d == HANDLE_BOTTOM_RIGHT
                                || d == HANDLE_BOTTOM_LEFT;
            hd->setState(corner ? s : HANDLE_STATE_OFF);
        } else {
            hd->setState(s);
        }
    }
}

void ScenixPrototype::showResizerHandle(bool on)
{
    setReszHandleState(on ? HANDLE_STATE_ACTIVE : HANDLE_STATE_OFF);
}

void ScenixPrototype::setProportional(bool on)
{
    m_props.isProportional = on;
    // Reapplied at once so that the edge handles of a selected object appear or vanish with the
    // new setting.
    setReszHandleState(isSelected() ? HANDLE_STATE_ACTIVE : HANDLE_STATE_OFF);
}

void ScenixPrototype::setLeadingFlag(bool on)
{
    for (SizeHandleRect* hd : qAsConst(m_handles))
        hd->setLeadingColor(on);
}

void ScenixPrototype::setState(SelectionHandleState s)
{
    for (SizeHandleRect* hd : qAsConst(m_handles2))
        hd->setState(s);
}

void ScenixPrototype::showDashRect(bool on)
{
    if (m_dashRect)
        m_dashRect->setState(on ? DASH_STATE_ACTIVE : DASH_STATE_OFF);
}

void ScenixPrototype::setMyDashState(SelectionDashRectState s)
{
    if (m_dashRect)
        m_dashRect->setState(s);
}

void ScenixPrototype::setDashRectState(SelectionDashRectState s)
{
    if (m_dashRect)
        m_dashRect->setState(s);
}

// Moves the dashed outline alone. The stored rectangle is unchanged, and the next updateGeometry()
// brings the outline back to it.
void ScenixPrototype::setMyRect(QRectF r)
{
    if (m_dashRect)
        m_dashRect->setMyRect(r);
}

// Moves the edge or corner named by the handle to the pointer while the opposite side stays fixed.
// The point is first mapped into item coordinates, so this also works on a rotated object.
void ScenixPrototype::resize(HandleDirect d, const QPointF& scenePoint)
{
    const QPointF p = mapFromScene(scenePoint);
    QRectF r = storedRect();
    // Distances from the stored origin, which serve directly as the new width or height when a
    // right or bottom edge is dragged.
    const double dx = p.x() - r.x();
    const double dy = p.y() - r.y();
    switch (d) {
    case HANDLE_TOP_LEFT:
        // setX() moves the left edge and keeps the right one: with x 0 and width 100, a pointer at
        // 30 leaves a width of 70.
        r.setX(p.x());
        r.setY(p.y());
        break;
    case HANDLE_TOP:
        r.setY(p.y());
        break;
    case HANDLE_TOP_RIGHT:
        r.setWidth(dx);
        r.setY(p.y());
        break;
    case HANDLE_RIGHT:
        r.setWidth(dx);
        break;
    case HANDLE_BOTTOM_RIGHT:
        r.setWidth(dx);
        r.setHeight(dy);
        break;
    case HANDLE_BOTTOM:
        r.setHeight(dy);
        break;
    case HANDLE_BOTTOM_LEFT:
        r.setX(p.x());
        r.setHeight(dy);
        break;
    case HANDLE_LEFT:
        r.setX(p.x());
        break;
    default:
        break;
    }
    // A step that would leave either side under 10 is dropped whole, not clamped, so the object
    // keeps its last accepted size. Negative sizes fail as well, so dragging past the opposite
    // side cannot flip the object here.
    if (r.width() >= 10 && r.height() >= 10)
        setBoundingRect(r);
}

void ScenixPrototype::resizeTo(HandleDirect, const QPointF&)
{
}

// Finds the corner that moves when the rectangle takes size s in the same directions, holding
// either its origin or its far corner. For origin (10, 10), size -40 by 20 and s of 30 by 15, the
// result is (-20, 25) with the origin held and (0, 15) with the far corner held.
QPointF ScenixPrototype::adjustExpectRect(QRectF r, QSizeF s, bool anchorAtOrigin)
{
    const double w = r.width(), h = r.height();
    if ((w < 0 && h == 0) || (w == 0 && h < 0))
        return QPointF(0, 0);
    const double sx = w >= 0 ? 1 : -1;
    const double sy = h >= 0 ? 1 : -1;
    if (anchorAtOrigin)
        return QPointF(r.x() + sx * s.width(), r.y() + sy * s.height());
    return QPointF(r.x() + w - sx * s.width(), r.y() + h - sy * s.height());
}

// Returns the same area with positive sides: x 10 and width -4 become x 6 and width 4.
QRectF ScenixPrototype::getAdjustRect() const
{
    QRectF r = m_props.boundingRect;
    if (r.width() < 0) {
        // setX() keeps the right edge and so alters the width too; that is why the next line takes
        // the width from the untouched record.
        r.setX(r.x() + r.width());
        r.setWidth(-m_props.boundingRect.width());
    }
    if (r.height() < 0) {
        r.setY(r.y() + r.height());
        r.setHeight(-m_props.boundingRect.height());
    }
    return r;
}

// Fill, outline, grey mode and rotation.

static QColor withAlpha(unsigned int rgb, int alpha)
{
    QColor c = QColor::fromRgb(rgb);
    c.setAlpha(alpha);
    return c;
}

// Rebuilds the brush from colours, opacity, gradient settings and rectangle. Gradient points are
// absolute item coordinates, so the brush does not follow a later change of the rectangle by
// itself.
void ScenixPrototype::updateObjFillStyle()
{
    const _PrototypeProperties& p = m_props;
    const QColor fill = withAlpha(p.objBrushColor, p.objOpacity);
    const QColor from = withAlpha(p.objGradientFromClr, p.objOpacity);
    const QColor to = withAlpha(p.objGradientToClr, p.objOpacity);

    const QRectF r = p.boundingRect;
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // A degenerate flipped box (one side 0, the other negative) aims the
    // gradient at its origin.
    QPointF start(x, y), end(x, y);
    const bool degenerate = (w == 0 && h < 0) || (h == 0 && w < 0);
    if (!degenerate) {
        if (w >= 0) {
            // For a box at 0 that is 100 wide, shares of 0 and 0.5 give a start at 0 and an end at
            // 50; the end is merely measured back from the far edge.
            start.setX(x + w * p.objGradientX1);
            end.setX(x + w - w * (1 - p.objGradientX2));
        } else {
            start.setX(x + w + w * p.objGradientX1);
            end.setX(x - w * (1 - p.objGradientX2));
        }
        if (h >= 0) {
            start.setY(y + h * p.objGradientY1);
            end.setY(y + h - h * (1 - p.objGradientY2));
        } else {
            start.setY(y + h + h * p.objGradientY1);
            end.setY(y - h * (1 - p.objGradientY2));
        }
    }

    switch (p.objBrushStyle) {
    case Qt::SolidPattern:
        m_objBrush.setColor(fill);
        break;
    case Qt::LinearGradientPattern: {
        QLinearGradient g(start, end);
        g.setColorAt(0, from);
        g.setColorAt(1, to);
        m_objBrush = QBrush(g);
        break;
    }
    case Qt::RadialGradientPattern: {
        // Here objGradientAngle is no angle but a factor on the shorter side: 0.5 on a box of 200
        // by 80 asks for a radius of 40. The start is the centre and the end the focal point.
        QRadialGradient g(gradientPoint(start), gradientCoord(p.objGradientAngle * qMin(w, h)), gradientPoint(end));
        g.setColorAt(0, from);
        g.setColorAt(1, to);
        m_objBrush = QBrush(g);
        break;
    }
    case Qt::ConicalGradientPattern: {
        // For this style the same field is a real angle, in degrees.
        QConicalGradient g(start, p.objGradientAngle);
        g.setColorAt(0, from);
        g.setColorAt(1, to);
        m_objBrush = QBrush(g);
        break;
    }
    default:
        break;
    }
    // QBrush refuses a gradient style without a gradient: a gradient brush
    // switched to a plain style becomes a plain brush of its present colour.
    if (m_objBrush.gradient() && p.objBrushStyle != Qt::LinearGradientPattern
        && p.objBrushStyle != Qt::RadialGradientPattern && p.objBrushStyle != Qt::ConicalGradientPattern) {
        // For a solid fill the switch above has already put the new colour into the brush, so that
        // is the one carried over.
        const QColor keep = m_objBrush.color();
        m_objBrush = QBrush(keep, p.objBrushStyle);
    } else {
        m_objBrush.setStyle(p.objBrushStyle);
    }
}

// The pen is a cached copy, so this has to run after a change of border colour, border style or
// opacity for the pen to reflect it.
void ScenixPrototype::updateObjOutLineStyle()
{
    m_objPen.setColor(withAlpha(m_props.borderConfig.color, m_props.objOpacity));
    m_objPen.setStyle(m_props.borderConfig.penStyle);
    m_objPen.setJoinStyle(Qt::MiterJoin);
}

// Switching on overwrites the fill and gradient colours in the record, leaving the border colour
// alone. Switching off changes just the flag, so a caller that wants the former colours back has
// to keep them.
void ScenixPrototype::setIsGrayscaleMode(bool on)
{
    m_props.isGrayscaleMode = on;
    if (on) {
        m_props.objBrushColor = QColor(0, 0, 0, 255).rgb();
        m_props.objGradientFromClr = QColor(255, 255, 255, 255).rgb();
        m_props.objGradientToClr = QColor(0, 0, 0, 255).rgb();
        updateObjFillStyle();
    }
}

// Turns the object further by objRotateAngle, on top of the present transform: two calls at 90
// make a half turn. The rotation is about the item's origin, so the centre is measured before and
// after and the item shifted back by the difference.
void ScenixPrototype::updateObjRotation()
{
    const QPointF oldCenter = sceneBoundingRect().center();
    double step = m_props.objRotateAngle;
    if (m_objType == OBJ_PICTURE && m_props.objRotateAngle == 180)
        step = 180.00000001;
    QTransform t = transform();
    t.rotate(step, Qt::ZAxis);
    setTransform(t);
    const QPointF newCenter = sceneBoundingRect().center();
    setPos(pos() + (oldCenter - newCenter));
}

// Stacking.

bool zValueLessThan(QGraphicsItem* a, QGraphicsItem* b)
{
    return a->zValue() < b->zValue();
}

// Keeps the record and Qt's depth equal; a bare setZValue() would leave the record behind.
void ScenixPrototype::setObjzValue(const double& z)
{
    m_props.objzValue = z;
    setZValue(z);
}

void ScenixPrototype::syncZvalue()
{
    setZValue(m_props.objzValue);
}

// Lists this object and the ones whose bounding rectangles meet it, lowest depth first. The
// stacking commands work within this group, so objects elsewhere on the canvas keep their depth.
QList<ScenixPrototype*> ScenixPrototype::stackingGroup()
{
    QList<QGraphicsItem*> group;
    group.append(this);
    const QList<QGraphicsItem*> colliding = collidingItems(Qt::IntersectsItemBoundingRect);
    for (QGraphicsItem* it : colliding) {
        // This check is what the cast below rests on: an item reporting Type has to be a
        // ScenixPrototype.
        if (it->type() == Type)
            group.append(it);
    }
    // Objects of equal depth keep the order Qt's own quicksort leaves them in;
    // the commands have always stepped through ties that way, and std::sort
    // would order them differently.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qSort(group.begin(), group.end(), zValueLessThan);
    QT_WARNING_POP
    QList<ScenixPrototype*> out;
    out.reserve(group.size());
    for (QGraphicsItem* it : qAsConst(group))
        out.append(static_cast<ScenixPrototype*>(it));
    return out;
}

// Pairs the lists by index, so there must be at least as many values as members.
void ScenixPrototype::handOutZValues(const QList<ScenixPrototype*>& members, const QList<double>& values)
{
    for (int i = 0; i < members.size(); ++i)
        members[i]->setObjzValue(values[i]);
}

static QList<double> zValuesOf(const QList<ScenixPrototype*>& g)
{
    QList<double> z;
    z.reserve(g.size());
    for (ScenixPrototype* o : g)
        z.append(o->zValue());
    return z;
}

// Trades depths with the next higher object in the group. With depths 1, 2, 3 and this object at
// 2, it gets 3 and its neighbour 2; on top already, nothing changes.
void ScenixPrototype::raiseUp()
{
    QList<ScenixPrototype*> g = stackingGroup();
    QList<double> z = zValuesOf(g);
    const int i = g.indexOf(this);
    if (i < 0 || i == g.size() - 1)
        return;
    z.swapItemsAt(i, i + 1);
    handOutZValues(g, z);
}

void ScenixPrototype::lowerDown()
{
    QList<ScenixPrototype*> g = stackingGroup();
    QList<double> z = zValuesOf(g);
    const int i = g.indexOf(this);
    // Covers the lowest object, which has nothing beneath it to trade with.
    if (i <= 0)
        return;
    z.swapItemsAt(i, i - 1);
    handOutZValues(g, z);
}

// Takes the group's lowest depth and shifts the others up while keeping their order. With depths
// 1, 2, 5 and this object at 5, it gets 1 and the others 2 and 5, so no new depth values arise.
void ScenixPrototype::pushToBack()
{
    QList<ScenixPrototype*> g = stackingGroup();
    if (g.size() < 2)
        return;
    QList<double> z = zValuesOf(g);
    // The object leaves the list and one value leaves z, which keeps both lists equally long for
    // handOutZValues().
    g.removeOne(this);
    setObjzValue(z.takeFirst());
    handOutZValues(g, z);
}

// The mirror case: with depths 1, 2, 5 and this object at 1, it gets 5 and the others move down to
// 1 and 2.
void ScenixPrototype::pushToFront()
{
    QList<ScenixPrototype*> g = stackingGroup();
    if (g.size() < 2)
        return;
    QList<double> z = zValuesOf(g);
    g.removeOne(this);
    setObjzValue(z.takeLast());
    handOutZValues(g, z);
}
