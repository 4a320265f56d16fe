/*
 * Keeps a barcode on the canvas by holding three things in step: the record m_bp, the symbol maker
 * m_zint and the stored rectangle. Content runs from the record through updateBarcodeWithContent()
 * to setDataToEnc() or setPrimaryData(), and sizes in millimetres are turned into pixels for
 * m_zint. After such a change syncBarcodeRect() either fits the symbol to the present rectangle or
 * gives the rectangle the symbol's size. paint() fits the rectangle once more before it renders.
 * While m_zint has no symbol to draw, the rectangle is left alone.
 */
#include "scenix/scenixbarcode.h"
#include "geometry_p.h"

#include "scenix/zintwrapper.h"
#include "numberstrings.h"

#include <QDateTime>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QConicalGradient>

#include <cmath>

namespace {

// Replaces the alpha the packed colour carries, so the object's opacity alone decides it:
// 0x80FF0000 with alpha 255 gives opaque red.
QColor withAlpha(QRgb rgb, int alpha)
{
    QColor c = QColor::fromRgba(rgb);
    c.setAlpha(alpha);
    return c;
}

} // namespace

ScenixBarcode::ScenixBarcode(CanvasShape shape, QGraphicsItem* parent)
    : ScenixShape(shape, parent)
{
    m_objType = OBJ_BARCODE;
    m_objShape = shape;
    // Must exist before initialize(), which writes content and symbology to it. Virtual calls made
    // by the base constructor do not reach this class yet, so none of them meets the unset
    // pointer.
    m_zint = new ZintWrapper(nullptr);
    initialize();
}

ScenixBarcode::~ScenixBarcode()
{
    // Made in the constructor and owned by this object alone.
    delete m_zint;
}

void ScenixBarcode::initialize()
{
    m_bp.contentText = QStringLiteral("123456");
    m_zint->setEncodeData(m_bp.contentText.toUtf8());

    // The pen is off, yet its width is stored in both units, the pixel value derived from the
    // physical one, so that the two agree once a pen style is chosen.
    setObjBorderPenStyle(Qt::NoPen);
    setObjBorderWidthPhy(0.25);
    setObjBorderWidthPix(phyToPx(0.25));
    updateObjOutLineStyle();

    m_bp.autoSize = 0;
    setObjBrushStyle(Qt::SolidPattern);
    setObjBrushColor(0xFFFFFFFF);
    setObjGradientFromClr(0xFFFFFFFF);
    updateObjFillStyle();

    // 58 is the symbology isProportional() tests for. Any shape other than these two keeps the
    // symbology m_zint was created with.
    if (m_objShape == SHAPE_BARCODE_2D) {
        m_zint->setSymbology(58);
        setWidth(10);
        setHeight(10);
    } else if (m_objShape == SHAPE_BARCODE_1D) {
        m_zint->setSymbology(20);
    }
    // Source 2 is fixed text: updateBarcodeWithContent() encodes contentText as it stands, and a
    // double click asks for the text popup only with this source.
    m_bp.textScource = 2;

    // Read only now, because content and symbology decide how much room the symbol takes. The
    // object thus starts at the symbol's size, not at the 10 by 10 given above. The codes 3 and 4
    // select width and height, as in setWidth() and setHeight().
    const QSizeF occupied = m_zint->getOccupiedSz();
    setObjPosition(QPointF(), occupied.width(), 3);
    setObjPosition(QPointF(), occupied.height(), 4);
    updateGeometry();
    setupReszHandleAndDashRect();
    markModified();
}

// --- Record accessors ------------------------------------------------------

double ScenixBarcode::modX()
{
    // The size in use is the one in m_zint, in pixels. Reading converts it back and refreshes the
    // copy in the record, which is why this getter is not const; modY() and guardBarSize() do the
    // same.
    m_bp.modX = pxToPhy(m_zint->getModSzX());
    return m_bp.modX;
}

void ScenixBarcode::setModX(double mm)
{
    // The rectangle follows the new module size only while isKeepRegionSz is off. With it on,
    // syncBarcodeRect(false) hands the stored size back to m_zint and the rectangle stays.
    m_bp.modX = mm;
    m_zint->setModSzX(phyToPx(mm));
    syncBarcodeRect(false);
}

double ScenixBarcode::modY()
{
    m_bp.modY = pxToPhy(m_zint->getModSzY());
    return m_bp.modY;
}

void ScenixBarcode::setModY(double mm)
{
    m_bp.modY = mm;
    m_zint->setModSzY(phyToPx(mm));
    syncBarcodeRect(false);
}

double ScenixBarcode::guardBarSize()
{
    m_bp.guardBarSize = pxToPhy(m_zint->getGuardBarSz());
    return m_bp.guardBarSize;
}

void ScenixBarcode::setGuardBarSize(double mm)
{
    m_bp.guardBarSize = mm;
    syncGuardBarPixSz();
    markModified();
}

void ScenixBarcode::syncGuardBarPixSz()
{
    // Reads the millimetres from the record, so the field has to be set first, as
    // setGuardBarSize() does.
    m_zint->setGuardBarSz(phyToPx(m_bp.guardBarSize));
    syncBarcodeRect(false);
}

// These setters store the value and mark the object modified; they pass nothing to m_zint. A new
// counter, date format or text reaches the symbol through updateBarcodeWithContent(), a new font
// size through syncReadableTextPixSz(), gradient values through setupFgBrush().
#define SCENIX_BARCODE_SETTER(name, field, type)                                                   \
    void ScenixBarcode::name(type v)                                                               \
    {                                                                                              \
        m_bp.field = v;                                                                            \
        markModified();                                                                            \
    }

// Setting these two flags moves nothing by itself; syncBarcodeRect() reads them the next time it
// runs.
SCENIX_BARCODE_SETTER(setIsKeepAtCenter, isKeepAtCenter, bool)
SCENIX_BARCODE_SETTER(setIsKeepRegionSz, isKeepRegionSz, bool)
SCENIX_BARCODE_SETTER(setFontPointSz, fontPointSz, const double&)
SCENIX_BARCODE_SETTER(setGradientRadiusOrAngle, gradientRadiusOrAngle, const double&)
SCENIX_BARCODE_SETTER(setGradientX1, gradientX1, const double&)
SCENIX_BARCODE_SETTER(setGradientY1, gradientY1, const double&)
SCENIX_BARCODE_SETTER(setGradientX2, gradientX2, const double&)
SCENIX_BARCODE_SETTER(setGradientY2, gradientY2, const double&)
SCENIX_BARCODE_SETTER(setGradientFromClr, gradientFromClr, const unsigned&)
SCENIX_BARCODE_SETTER(setGradientToClr, gradientToClr, const unsigned&)
SCENIX_BARCODE_SETTER(setGradientBrushStyle, gradientBrushStyle, const Qt::BrushStyle&)
SCENIX_BARCODE_SETTER(setIsGradient, isGradient, const bool&)
SCENIX_BARCODE_SETTER(setTable, table, const QString&)
SCENIX_BARCODE_SETTER(setField, field, const QString&)
SCENIX_BARCODE_SETTER(setDateFormat, dateFormat, const QString&)
SCENIX_BARCODE_SETTER(setCounter, counter, const QString&)
SCENIX_BARCODE_SETTER(setMinValue, minValue, const QString&)
SCENIX_BARCODE_SETTER(setMaxValue, maxValue, const QString&)
SCENIX_BARCODE_SETTER(setIncreaseValue, increaseValue, const int&)
SCENIX_BARCODE_SETTER(setIsJustifyZero, isJustifyZero, const bool&)
SCENIX_BARCODE_SETTER(setDigitsNum, digitsNum, const int&)
SCENIX_BARCODE_SETTER(setBarcodeFormat, barcodeFormat, int)
SCENIX_BARCODE_SETTER(setComponentText, componentText, const QString&)
SCENIX_BARCODE_SETTER(setIsComponent, isComponent, const bool&)
SCENIX_BARCODE_SETTER(setContentText, contentText, const QString&)
SCENIX_BARCODE_SETTER(setTextScource, textScource, const int&)

#undef SCENIX_BARCODE_SETTER

void ScenixBarcode::setAutoSize(const int& state)
{
    // Anything outside 0 to 2 becomes 1, so a stored 7 or -1 is taken as 1.
    m_bp.autoSize = (state >= 0 && state <= 2) ? state : 1;
    markModified();
}

bool ScenixBarcode::hasReadableTxt() const
{
    // Readable text, QR version and error correction are read from and written to m_zint directly,
    // without passing through m_bp. Their setters do not refit the rectangle; paint() does that
    // through fitBoundingRectToModule().
    return m_zint->getHasReadableText();
}

void ScenixBarcode::setHasReadableTxt(bool on)
{
    m_zint->setHasReadableText(on);
    markModified();
}

int ScenixBarcode::QRcodeVersion() const
{
    return m_zint->getQRcodeVersion();
}

void ScenixBarcode::setQRcodeVersion(int v)
{
    m_zint->setQRcodeVersion(v);
    markModified();
}

int ScenixBarcode::QRcodeErrCorrection() const
{
    return m_zint->getQRErrCorrect();
}

void ScenixBarcode::setQRcodeErrCorrection(int v)
{
    m_zint->setQRErrCorrect(v);
    markModified();
}

// --- Content and data ------------------------------------------------------

void ScenixBarcode::setDataToEnc(const QString& text)
{
    // UTF-8 twice: zint's Unicode mode takes it back to the text's UTF-8 bytes.
    QByteArray once = text.toUtf8();
    // The text ends at its first NUL character: "AB", NUL, "C" is encoded as "AB".
    const int zero = once.indexOf('\0');
    if (zero >= 0)
        once.truncate(zero);
    // Reading the bytes as Latin-1 makes one character of each byte. "é" is C3 A9 in UTF-8 and
    // goes out as C3 83 C2 A9; plain ASCII comes out unchanged.
    m_zint->setEncodeData(QString::fromLatin1(once).toUtf8());
    // Set before the sync, so new data is fitted into the present rectangle instead of resizing
    // the object with the length of the text. The flag stays on, so later module size changes keep
    // the rectangle too.
    m_bp.isKeepRegionSz = true;
    markModified();
    syncBarcodeRect(false);
}

void ScenixBarcode::setPrimaryData(const QString& text)
{
    // Encoded as UTF-8 once only and not cut at a NUL, unlike the text in setDataToEnc().
    m_zint->setPrimaryData(text.toUtf8());
    m_bp.isKeepRegionSz = true;
    markModified();
    syncBarcodeRect(false);
}

void ScenixBarcode::updateBarcodeWithContent()
{
    if (m_bp.textScource == 0) {
        // A pad width read from a damaged document must not exhaust memory;
        // no symbol holds more characters than zint's input limit.
        constexpr int maxPad = 17400;
        const int pad = qBound(-maxPad, m_bp.digitsNum, maxPad);
        // Zeros fill the front up to the pad width and a longer counter is not cut: 42 with 6
        // digits gives 000042, 1234567 stays as it is. The counter field itself keeps its unpadded
        // value.
        m_bp.contentText = m_bp.isJustifyZero ? QStringLiteral("%1").arg(m_bp.counter, pad, QLatin1Char('0'))
                                              : m_bp.counter;
        markModified();
    } else if (m_bp.textScource == 1) {
        // The clock is read at each call, so the symbol shows the time of the last refresh, not
        // the time of painting.
        m_bp.contentText = QDateTime::currentDateTime().toString(m_bp.dateFormat);
        markModified();
    }
    // Both branches set isKeepRegionSz, so refreshing the content fits it to the present
    // rectangle.
    if (m_bp.isComponent)
        setPrimaryData(m_bp.contentText);
    else
        setDataToEnc(m_bp.contentText);
}

void ScenixBarcode::increaseCounter()
{
    // The sum alone reads a "-" as a digit 0 ("-1" would become "02"): a
    // negative counter is stepped as the by-value form steps it.
    increaseCounterByValue(1);
}

void ScenixBarcode::increaseCounterByValue(const int& step)
{
    // addNumberStrings() takes values without a sign, so a negative counter, or a step that is not
    // positive, goes through the subtraction with the step negated. "7" and 3 add up to "10"; "-1"
    // stepped by 1 is -1 minus -1, which is 0; "7" stepped by -5 is 7 minus 5. The step is widened
    // to 64 bits first, since negating the smallest int would overflow.
    if (!m_bp.counter.contains(QLatin1Char('-')) && step > 0)
        m_bp.counter = addNumberStrings(m_bp.counter, QString::number(step));
    else
        m_bp.counter = subtractNumberStrings(m_bp.counter, QString::number(-qint64(step)));
}

// --- Symbology and sizes ---------------------------------------------------

int ScenixBarcode::symbology() const
{
    const int s = m_zint->getSymbology();
    // Options 2 and 3 of symbology 13 have numbers of their own, -1 and -2, so that type and
    // option fit in one int. setSymbology() takes them apart again: -2 becomes symbology 13 with
    // option 3.
    if (s == 13) {
        if (m_zint->getEANoption() == 2)
            return -1;
        if (m_zint->getEANoption() == 3)
            return -2;
    }
    return s;
}

void ScenixBarcode::setSymbology(int s)
{
    if (s == -2) {
        m_zint->setSymbology(13);
        m_zint->setEANoption(3);
    } else if (s == -1) {
        m_zint->setSymbology(13);
        m_zint->setEANoption(2);
    } else {
        m_zint->setSymbology(s);
    }
    setProportional(m_zint->getSymbology() == 58);
    // A full reset, whatever isKeepRegionSz says: the old rectangle was fitted to another kind of
    // symbol.
    syncBarcodeRect(true);
}

bool ScenixBarcode::isProportional() const
{
    return m_zint->getSymbology() == 58;
}

void ScenixBarcode::syncReadableTextPixSz()
{
    // The font is taken out, changed and put back, so family and style stay and only the pixel
    // size is new.
    QFont font = m_zint->getReadableTxtFont();
    font.setPixelSize(pointSzToPixSz(m_bp.fontPointSz));
    m_zint->seReadableTxtFont(font);
    // Set again after the font, so that the symbol is fitted to the same rectangle with the new
    // text height.
    m_zint->setOccupiedSz(QSizeF(width(), height()));
}

QSizeF ScenixBarcode::actualSzFromExpectSz(const QSizeF& expected)
{
    // This is a change of state and not a mere query: m_zint keeps the requested size after the
    // call. The size returned is the one it settled on, which can differ from the request.
    m_zint->setOccupiedSz(expected);
    return m_zint->getOccupiedSz();
}

void ScenixBarcode::syncBarcodeRect(bool reset)
{
    // Here the size goes from the rectangle to the symbol; below it goes from the symbol to the
    // rectangle. Only a reset overrides isKeepRegionSz.
    if (!reset && m_bp.isKeepRegionSz) {
        m_zint->setOccupiedSz(storedRect().size());
        return;
    }
    if (reset) {
        // A reset starts from modules of 3 by 80 pixels, so the size taken below does not depend
        // on how far the previous symbol had been stretched.
        m_zint->setModSzX(3);
        m_zint->setModSzY(80);
    }
    // Without a symbol there is no size to take: the message is drawn in
    // the object's own rectangle until the data is back.
    if (!m_zint->drawsSymbol())
        return;
    const QSizeF a = actualSzFromExpectSz(m_zint->getOccupiedSz());
    const QRectF cur = storedRect();
    // The top left corner stays unless the centre is to be kept. A rectangle from x 0 to 100 that
    // shrinks to 60 wide covers 0 to 60, or 20 to 80 around its centre.
    QRectF next(cur.topLeft(), a);
    if (m_bp.isKeepAtCenter)
        next.moveCenter(cur.center());
    setBoundingRect(next);
}

void ScenixBarcode::setBoundingRect(const QRectF& r)
{
    ScenixPrototype::setBoundingRect(r);
    // The size is passed with its signs, so a rectangle dragged past its anchor reaches m_zint
    // with negative sides.
    m_zint->setOccupiedSz(r.size());
}

// --- Colours ---------------------------------------------------------------

void ScenixBarcode::setbgStyleColor()
{
    // A fresh brush drops any colour or gradient left in m_objBrush. In the other case the brush
    // is passed on as it stands, so it has to be up to date before this call.
    if (objBrushStyle() == Qt::NoBrush)
        m_objBrush = QBrush(Qt::NoBrush);
    m_zint->setBackBrush(m_objBrush);
}

void ScenixBarcode::setupFgBrush()
{
    // The object's opacity replaces the alpha of the foreground colour and of both gradient ends.
    const int alpha = objOpacity();
    QColor fg = m_zint->getFgColor();
    fg.setAlpha(alpha);
    m_zint->setFgColor(fg);
    const QColor from = withAlpha(m_bp.gradientFromClr, alpha);
    const QColor to = withAlpha(m_bp.gradientToClr, alpha);

    if (!m_bp.isGradient) {
        m_zint->setForeBrush(QBrush(fg, Qt::SolidPattern));
        return;
    }
    // Gradient positions are fractions of the area the modules cover, not of the object's
    // rectangle. With 95 columns of 3 pixels W is 285, and an X of 0.5 lies at 142.5. The brush
    // therefore has to be made again when the module size changes.
    const double W = m_zint->getModSzX() * m_zint->getSymbolColumn();
    const double H = m_zint->getModSzY() * m_zint->getSymbolRow();
    const QPointF p1(W * m_bp.gradientX1, H * m_bp.gradientY1);
    const QPointF p2(W * m_bp.gradientX2, H * m_bp.gradientY2);
    QGradientStops stops{{0, from}, {1, to}};
    QBrush brush;
    switch (m_bp.gradientBrushStyle) {
    case Qt::LinearGradientPattern: {
        QLinearGradient g(p1, p2);
        g.setStops(stops);
        brush = QBrush(g);
        break;
    }
    case Qt::RadialGradientPattern: {
        // gradientRadiusOrAngle is a fraction of W here and an angle in degrees in the conical
        // case.
        QRadialGradient g(gradientPoint(p1), gradientCoord(W * m_bp.gradientRadiusOrAngle), gradientPoint(p2));
        g.setStops(stops);
        brush = QBrush(g);
        break;
    }
    case Qt::ConicalGradientPattern: {
        QConicalGradient g(p1, m_bp.gradientRadiusOrAngle);
        g.setStops(stops);
        brush = QBrush(g);
        break;
    }
    default:
        break; // no brush: the modules are not painted
    }
    m_zint->setForeBrush(brush);
}

void ScenixBarcode::setIsGrayscaleMode(bool on)
{
    m_props.isGrayscaleMode = on;
    // Switching the mode off clears the flag only; the colours overwritten when it was switched on
    // are not brought back.
    if (!on)
        return;
    setObjGradientToClr(0xFF000000);
    setObjBrushColor(0xFFFFFFFF);
    setObjGradientFromClr(0xFFFFFFFF);
    updateObjFillStyle();
}

// --- Painting and events ---------------------------------------------------

void ScenixBarcode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = storedRect();
    // Only a rectangle with both sides zero is skipped. With one zero side painting goes on, and
    // adjustBoundingRect() supplies positive sides.
    if (r.width() == 0 && r.height() == 0)
        return;
    PaintScope scope(this);
    // A gradient or pattern fill is set up from the rectangle at each paint; no brush and a solid
    // one do not depend on it.
    if (objBrushStyle() != Qt::NoBrush && objBrushStyle() != Qt::SolidPattern)
        setGradientProperty(r);
    // Runs before the target is taken, so the symbol is rendered into the fitted rectangle.
    fitBoundingRectToModule();
    // A rectangle dragged past its anchor has negative sides; the symbol is
    // drawn where the rectangle lies.
    const QRectF target = getAdjustRect();
    if (m_zint->drawsSymbol()) {
        m_zint->render(painter, target);
        return;
    }
    // A message in place of the symbol stays inside the object.
    painter->save();
    // Intersected, so a clip already set on the painter stays in force.
    painter->setClipRect(target, Qt::IntersectClip);
    m_zint->render(painter, target);
    painter->restore();
}

void ScenixBarcode::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    // Only fixed text is offered for editing: counter and date text would be overwritten by the
    // next updateBarcodeWithContent().
    if ((m_objShape == SHAPE_BARCODE_1D || m_objShape == SHAPE_BARCODE_2D) && m_bp.textScource == 2)
        emit requestTextPopup(this);
}

// --- Resizing --------------------------------------------------------------

void ScenixBarcode::setupReszHandleAndDashRect()
{
    // A 2D symbol has corner handles only, matching dragRect(), which refuses the edges for it.
    // The handles made earlier are deleted first, so the call can be repeated.
    if (m_objShape == SHAPE_BARCODE_2D) {
        for (SizeHandleRect* h : qAsConst(m_handles))
            delete h;
        m_handles.clear();
        for (HandleDirect d : {HANDLE_TOP_LEFT, HANDLE_TOP_RIGHT, HANDLE_BOTTOM_RIGHT, HANDLE_BOTTOM_LEFT})
            m_handles.append(new SizeHandleRect(this, d, this));
        updateGeometry();
        return;
    }
    // The base constructor has made the eight handles and the outline already.
    if (!m_handles.isEmpty() && m_dashRect) {
        updateGeometry();
        return;
    }
    ScenixPrototype::setupReszHandleAndDashRect();
}

bool ScenixBarcode::dragRect(HandleDirect d, const QPointF& p, bool twoDimensional, QRectF& out)
{
    // Works out the rectangle a drag would give and leaves storing it to the caller; out is
    // untouched when false is returned. The range test relies on HANDLE_TOP_LEFT being the first
    // direction and HANDLE_LEFT the last.
    if (d < HANDLE_TOP_LEFT || d > HANDLE_LEFT)
        return false;
    if (twoDimensional && (d == HANDLE_TOP || d == HANDLE_RIGHT || d == HANDLE_BOTTOM || d == HANDLE_LEFT))
        return false;

    const QRectF r = storedRect();
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const double right = x + w, bottom = y + h;

    // fixed is the corner that stays put and e the size the drag asks for. At the corners e
    // carries the direction: a top left handle pulled to (20, 10), with the opposite corner at
    // (100, 50), gives (-80, -40). The top and left edges measure towards the far edge instead, so
    // their size is positive until the mouse crosses it.
    QPointF fixed;
    QSizeF e;
    switch (d) {
    case HANDLE_TOP_LEFT: fixed = {right, bottom}; e = {p.x() - right, p.y() - bottom}; break;
    case HANDLE_TOP: fixed = {x, bottom}; e = {w, bottom - p.y()}; break;
    case HANDLE_TOP_RIGHT: fixed = {x, bottom}; e = {p.x() - x, p.y() - bottom}; break;
    case HANDLE_RIGHT: fixed = {x, y}; e = {p.x() - x, h}; break;
    case HANDLE_BOTTOM_RIGHT: fixed = {x, y}; e = {p.x() - x, p.y() - y}; break;
    case HANDLE_BOTTOM: fixed = {x, y}; e = {w, p.y() - y}; break;
    case HANDLE_BOTTOM_LEFT: fixed = {right, y}; e = {p.x() - right, p.y() - y}; break;
    case HANDLE_LEFT: fixed = {right, y}; e = {right - p.x(), h}; break;
    default: return false;
    }

    const QSizeF a = actualSzFromExpectSz(e);
    QPointF target = p;
    // A drag at least as large as the symbol in both directions uses the mouse point as it is.
    // Otherwise the point is moved to suit the symbol: with e of (-80, -40) and a symbol of 90 by
    // 40, 80 is below 90 and the point is adjusted.
    if (!(std::fabs(e.width()) >= a.width() && std::fabs(e.height()) >= a.height())) {
        // For these two edges the rectangle begins at the mouse, so it is not anchored at its
        // origin; for all other handles it begins at the fixed corner.
        if (d == HANDLE_TOP)
            target = adjustMousePointF(QRectF(x, p.y(), w, e.height()), a, false);
        else if (d == HANDLE_LEFT)
            target = adjustMousePointF(QRectF(p.x(), y, e.width(), h), a, false);
        else
            target = adjustMousePointF(QRectF(fixed, e), a, true);
    }

    // Only the dragged sides move. QRectF keeps the opposite edge when one is set, so crossing it
    // gives a negative width or height.
    out = r;
    switch (d) {
    case HANDLE_TOP_LEFT: out.setLeft(target.x()); out.setTop(target.y()); break;
    case HANDLE_TOP: out.setTop(target.y()); break;
    case HANDLE_TOP_RIGHT: out.setRight(target.x()); out.setTop(target.y()); break;
    case HANDLE_RIGHT: out.setRight(target.x()); break;
    case HANDLE_BOTTOM_RIGHT: out.setRight(target.x()); out.setBottom(target.y()); break;
    case HANDLE_BOTTOM: out.setBottom(target.y()); break;
    case HANDLE_BOTTOM_LEFT: out.setLeft(target.x()); out.setBottom(target.y()); break;
    case HANDLE_LEFT: out.setLeft(target.x()); break;
    default: break;
    }
    return true;
}

void ScenixBarcode::resize(HandleDirect d, const QPointF& scenePos)
{
    QRectF next;
    // Storing goes through setBoundingRect(), which also passes the final size to m_zint. Edge
    // handles are refused by symbology here and by object shape in resizeTo().
    if (dragRect(d, mapFromScene(scenePos), m_zint->getSymbology() == 58, next))
        setBoundingRect(next);
}

void ScenixBarcode::resizeTo(SizeHandleRect::Direction d, const QPointF& scenePos)
{
    flushGeometryResync();
    // Qt needs this call before the bounding rectangle changes, or the scene's index keeps the old
    // area.
    prepareGeometryChange();
    QRectF next;
    if (!dragRect(d, mapFromScene(scenePos), m_objShape == SHAPE_BARCODE_2D, next))
        return;
    // Written straight into the properties, without setBoundingRect(); m_zint already holds the
    // size requested inside dragRect().
    m_props.boundingRect = next;
    updateGeometry();
    // Gradient points depend on the module size, which the drag may have changed.
    setupFgBrush();
    update();
}

QPointF ScenixBarcode::adjustMousePointF(QRectF r, QSizeF s, bool anchorAtOrigin)
{
    return adjustExpectRect(r, s, anchorAtOrigin);
}

QSizeF ScenixBarcode::adjustBoundingRect(QSizeF occupied)
{
    const double w = width(), h = height();
    // The signs of the stored rectangle are put on the occupied size, so an object turned over
    // stays that way: a width of -50 with 48 occupied becomes -48. When either side is zero there
    // is no direction to keep and both become positive.
    if (w == 0 || h == 0)
        return QSizeF(std::fabs(occupied.width()), std::fabs(occupied.height()));
    return QSizeF(w < 0 ? -occupied.width() : occupied.width(), h < 0 ? -occupied.height() : occupied.height());
}

void ScenixBarcode::fitBoundingRectToModule()
{
    // Content that cannot be encoded keeps the object's size, so that the
    // symbol fills it again once the data is back, not the message's size.
    if (!m_zint->drawsSymbol())
        return;
    // Both sides are worked out before either is stored, since the signs are read from the present
    // width and height.
    const QSizeF s = adjustBoundingRect(m_zint->getOccupiedSz());
    setWidth(s.width());
    setHeight(s.height());
}

void ScenixBarcode::setWidth(double w)
{
    setObjPosition(QPointF(), w, 3);
}

void ScenixBarcode::setHeight(double h)
{
    setObjPosition(QPointF(), h, 4);
}

void ScenixBarcode::setBarcode1DWidth(double w)
{
    m_zint->setOccupiedSz(QSizeF(w, height()));
    const QSizeF a = m_zint->getOccupiedSz();
    double next = w;
    // The requested width is kept if the symbol fits. If it comes out larger in either direction,
    // the width becomes what the symbol takes, with the sign of the request: -40 with 57 needed
    // stores -57.
    if (a.width() > std::fabs(w) || a.height() > std::fabs(height()))
        next = w > 0 ? a.width() : -a.width();
    setObjPosition(QPointF(), next, 3);
    markModified();
}

void ScenixBarcode::setBarcode1DHeight(double h)
{
    m_zint->setOccupiedSz(QSizeF(width(), h));
    const QSizeF a = m_zint->getOccupiedSz();
    double next = h;
    // The same rule for the height. The width is not touched, even when it is the side that is too
    // small.
    if (a.width() > std::fabs(width()) || a.height() > std::fabs(h))
        next = h > 0 ? a.height() : -a.height();
    setObjPosition(QPointF(), next, 4);
    markModified();
}
