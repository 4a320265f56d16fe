/*
 * Draws an image fitted into the widget and lets the mouse move or resize a crop rectangle over
 * it. The rectangle is kept in widget pixels; rectInImage() converts it to image pixels for the
 * size text and for croppedImage(). A press stores the rectangle and the zone under the pointer,
 * and each move computes a new rectangle from that stored one. An unset rectangle is filled in by
 * the first paint that has an image. Two locks, a fixed ratio and equal sides, exclude each other
 * and steer both setProportion() and dragged().
 */
#include "properties/sources/ImageCropper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "pavo/PavoTools.h"

// Everything the widget remembers between events. The paint handler writes to it too, when it
// gives cropRect its first size.
struct ImageCropper::State
{
    QImage image;
    // In widget pixels. Zero-sized until set or until an image is painted; it may reach beyond the
    // image.
    QRectF cropRect;
    // The rectangle as it was at the press; drags are measured from it, not from the last move.
    QRectF rectAtPress;
    // Follows the pointer while no button is held and stays frozen during a drag.
    CropZone zone = Outside;
    bool mousePressed = false;
    // At most one of the two locks is true; each setter clears the other when it turns its own on.
    bool proportionFixed = false;
    bool proportionEqualWH = false;
    QPointF pressPos;
    QSizeF proportion{1, 1};
    // Both ratios are derived from proportion and change only together with it in setProportion().
    double widthPerHeight = 1.0;
    double heightPerWidth = 1.0;
    QColor backgroundColor = Qt::black;
    QColor borderColor = Qt::white;
};

namespace {

// Whole-pixel positions keep the drag distances whole as well.
QPointF rounded(const QPointF& p)
{
    return QPointF(std::round(p.x()), std::round(p.y()));
}

} // namespace

ImageCropper::ImageCropper(QWidget* parent) : QWidget(parent), d(std::make_unique<State>())
{
    setMinimumSize(300, 300);
    // Without tracking, moves arrive only while a button is held, and the cursor could not show
    // the zone under a hovering pointer.
    setMouseTracking(true);
}

// Defined here because the unique_ptr needs the complete State to delete it.
ImageCropper::~ImageCropper() = default;

QRectF ImageCropper::croppingRect() const
{
    return d->cropRect;
}

// Takes the rectangle as given, without fitting it to an active lock. A zero-sized one is replaced
// at the next paint by the area of the shown image.
void ImageCropper::setCroppingRect(const QRectF& rect)
{
    d->cropRect = rect;
    update();
}

QSizeF ImageCropper::proportion() const
{
    return d->proportion;
}

bool ImageCropper::isProportionFixed() const
{
    return d->proportionFixed;
}

bool ImageCropper::isProportionEqualWH() const
{
    return d->proportionEqualWH;
}

void ImageCropper::setImage(const QImage& image)
{
    d->image = image;
    update();
}

void ImageCropper::setBackgroundColor(const QColor& color)
{
    d->backgroundColor = color;
    update();
}

void ImageCropper::setCroppingRectBorderColor(const QColor& color)
{
    d->borderColor = color;
    update();
}

// Stores the ratio and refits the current rectangle to the active lock. The refit also runs when
// the proportion is unchanged, which the two lock setters rely on when they pass the current one
// back in.
void ImageCropper::setProportion(const QSizeF& p)
{
    // A proportion without area has no ratio; it is ignored.
    if (!(p.width() > 0 && p.height() > 0))
        return;
    if (!qFuzzyCompare(p.width(), d->proportion.width()) || !qFuzzyCompare(p.height(), d->proportion.height())) {
        d->proportion = p;
        d->heightPerWidth = float(p.height() / p.width());
        d->widthPerHeight = float(p.width() / p.height());
    }
    QRectF& r = d->cropRect;
    if (!(r.width() > 0 && r.height() > 0))
        return;
    if (d->proportionFixed) {
        // Compared as floats, so tiny rounding differences do not cause another refit.
        if (float(r.width() / r.height()) == float(d->proportion.width() / d->proportion.height()))
            return;
        // The shorter side is kept and the other follows. With a proportion of 1:2, 300x200
        // becomes 100x200, while 200x300 becomes 200x400, so the rectangle can also grow.
        if (r.width() < r.height())
            r.setHeight(r.width() * d->heightPerWidth);
        else
            r.setWidth(r.height() * d->widthPerHeight);
        update();
    } else if (d->proportionEqualWH) {
        if (r.width() == r.height())
            return;
        // Equal sides shrink to the shorter one: 300x200 becomes 200x200, with the top left corner
        // in place.
        const double side = std::min(r.width(), r.height());
        r.setSize(QSizeF(side, side));
        update();
    }
}

void ImageCropper::setProportionFixed(bool fixed)
{
    if (d->proportionFixed == fixed)
        return;
    d->proportionFixed = fixed;
    // The equal-sides lock has to be off before setProportion() runs. Turning a lock off leaves
    // the rectangle as it is.
    if (fixed)
        d->proportionEqualWH = false;
    setProportion(d->proportion);
}

void ImageCropper::setProportionEqualWH(bool equal)
{
    if (d->proportionEqualWH == equal)
        return;
    d->proportionEqualWH = equal;
    if (equal)
        d->proportionFixed = false;
    setProportion(d->proportion);
}

// Tells which part of the rectangle a point would grab. Only points within the rectangle count, so
// the grab band lies on the inner side of the border.
ImageCropper::CropZone ImageCropper::hitZone(const QRectF& rect, const QPointF& point)
{
    if (!rect.contains(point))
        return Outside;
    const int x = int(point.x());
    const int y = int(point.y());
    const int left = int(rect.left());
    const int top = int(rect.top());
    const int right = int(rect.left() + rect.width());
    const int bottom = int(rect.top() + rect.height());
    // A band of 9 pixels: with the left edge at 100, x = 109 still grabs it and x = 110 does not.
    auto near = [](int a, int b) { return std::abs(a - b) <= 9; };
    const bool nt = near(y, top), nb = near(y, bottom), nl = near(x, left), nr = near(x, right);
    // Corners are tested before edges, since a point near a corner is near two edges as well. In a
    // rectangle so narrow that both sides are near, the left one wins.
    if (nt && nl)
        return TopLeft;
    if (nb && nl)
        return BottomLeft;
    if (nt && nr)
        return TopRight;
    if (nb && nr)
        return BottomRight;
    if (nl)
        return Left;
    if (nr)
        return Right;
    if (nt)
        return Top;
    if (nb)
        return Bottom;
    return Inside;
}

void ImageCropper::updateCursor(const QPointF& pos)
{
    // During a drag the cursor keeps the grabbed zone's shape, even when the pointer leaves the
    // rectangle.
    const CropZone zone = d->mousePressed ? d->zone : hitZone(d->cropRect, pos);
    switch (zone) {
    case Inside:
        setCursor(d->mousePressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
        break;
    case Top:
    case Bottom:
        setCursor(Qt::SizeVerCursor);
        break;
    case Left:
    case Right:
        setCursor(Qt::SizeHorCursor);
        break;
    case TopLeft:
    case BottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case TopRight:
    case BottomLeft:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case Outside:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void ImageCropper::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        d->mousePressed = true;
        // The start point and rectangle are stored together; mouseMoveEvent() needs both as one
        // consistent pair.
        d->pressPos = rounded(event->localPos());
        d->rectAtPress = d->cropRect;
        // The zone is that of the last move; a press without one takes
        // the zone under it.
        d->zone = hitZone(d->cropRect, d->pressPos);
    }
    updateCursor(event->localPos());
}

void ImageCropper::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before updateCursor(), so that the cursor is chosen from the zone now under the
    // pointer and no longer from the dragged one.
    d->mousePressed = false;
    updateCursor(event->localPos());
}

// Returns the press rectangle changed by a drag of dx, dy for the grabbed zone. It changes no
// state and may return a width or height of zero or less, which the caller must reject.
QRectF ImageCropper::dragged(double dx, double dy) const
{
    double x = d->rectAtPress.x(), y = d->rectAtPress.y();
    double w = d->rectAtPress.width(), h = d->rectAtPress.height();
    // Moving the top or left edge shifts the origin and takes the same amount off the size, so the
    // opposite edge stays put. The bottom and right helpers change only the size.
    auto top = [&](double v) { y += v; h -= v; };
    auto left = [&](double v) { x += v; w -= v; };
    auto bottom = [&](double v) { h += v; };
    auto right = [&](double v) { w += v; };
    const bool locked = d->proportionFixed || d->proportionEqualWH;
    // Width gained per unit of height, and the reverse in b. Under the equal-sides lock both are
    // 1, so both sides change by the same amount.
    const double a = d->proportionFixed ? d->widthPerHeight : 1.0;
    const double b = d->proportionFixed ? d->heightPerWidth : 1.0;
    switch (d->zone) {
    case Top:
        top(dy);
        // Pulling the top up by 10 with a ratio of 2:1 gives dy = -10 and adds 20 on the right;
        // the bottom left corner stays.
        if (locked)
            right(-dy * a);
        break;
    case Bottom:
        bottom(dy);
        if (locked)
            right(dy * a);
        break;
    case Left:
        left(dx);
        if (locked)
            top(dx * b);
        break;
    case Right:
        right(dx);
        if (locked)
            top(-dx * b);
        break;
    case TopLeft:
        if (!locked) {
            left(dx);
            top(dy);
        } else if (dy > dx * b) {
            left(dx);
            top(dx * b);
        } else {
            top(dy);
            left(dy * a);
        }
        break;
    case TopRight:
        if (!locked) {
            top(dy);
            right(dx);
        } else if (dy > -dx * b) {
            right(dx);
            top(-dx * b);
        } else {
            top(dy);
            right(-dy * a);
        }
        break;
    case BottomLeft:
        if (!locked) {
            bottom(dy);
            left(dx);
        } else if (dx * b < -dy) {
            left(dx);
            bottom(-dx * b);
        } else {
            bottom(dy);
            left(-dy * a);
        }
        break;
    case BottomRight:
        if (!locked) {
            bottom(dy);
            right(dx);
        } else if (dx * b > dy) {
            right(dx);
            bottom(dx * b);
        } else {
            bottom(dy);
            right(dy * a);
        }
        break;
    default:
        break;
    }
    return QRectF(x, y, w, h);
}

void ImageCropper::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pos = rounded(event->localPos());
    if (!d->mousePressed) {
        // Hovering only refreshes the zone and cursor; the rectangle is untouched.
        d->zone = hitZone(d->cropRect, pos);
        updateCursor(pos);
        return;
    }
    if (d->zone == Outside)
        return;
    const double dx = pos.x() - d->pressPos.x();
    const double dy = pos.y() - d->pressPos.y();
    if (d->zone == Inside) {
        // Moving keeps the size and is not limited to the widget or the image.
        d->cropRect = d->rectAtPress.translated(dx, dy);
    } else {
        const QRectF r = dragged(dx, dy);
        // A result without area is dropped and the last good rectangle stays. Dragging the left
        // edge of a 50 wide rectangle by 60 would give -10; going back to 40 gives 10 again.
        if (r.width() > 0 && r.height() > 0)
            d->cropRect = r;
    }
    update();
}

// Undoes the fitting done for display: subtracts the margin, then scales up. A 2000x1000 image in
// a 500x500 widget is shown at 500x250 with a margin of 125 above, factor 4, so the rectangle
// (100, 150, 100x50) becomes (400, 100, 400x200).
QRectF ImageCropper::rectInImage() const
{
    const QSize imageSize = d->image.size();
    const int W = width();
    const int H = height();
    if (d->image.isNull() || W <= 0 || H <= 0)
        return QRectF();
    const QSize scaled = imageSize.scaled(W, H, Qt::KeepAspectRatio);
    if (scaled.width() <= 0 || scaled.height() <= 0)
        return QRectF();
    float hOffset = 0;
    float vOffset = 0;
    // The fitted image fills at least one direction, so only one offset can differ from zero.
    if (scaled.height() == H)
        hOffset = float((W - scaled.width()) * 0.5);
    else
        vOffset = float((H - scaled.height()) * 0.5);
    const float hFactor = float(double(imageSize.width()) / scaled.width());
    const double vFactor = double(imageSize.height()) / scaled.height();
    const QRectF& r = d->cropRect;
    return QRectF((r.left() - hOffset) * hFactor, (r.top() - vOffset) * vFactor, r.width() * hFactor,
                  r.height() * vFactor);
}

QString ImageCropper::sizeText() const
{
    const QRectF r = rectInImage();
    return QStringLiteral("%1x%2").arg(qRound(r.width())).arg(qRound(r.height()));
}

QImage ImageCropper::croppedImage() const
{
    if (d->image.isNull() || width() <= 0 || height() <= 0)
        return QImage();
    // No rectangle has been set or painted yet, so the whole image is the crop.
    if (d->cropRect.isNull())
        return d->image.copy();
    const QRectF r = rectInImage();
    // Also covers an image so flat that its fitted height comes to 0.
    if (r.isNull())
        return QImage();
    return d->image.copy(QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height())));
}

void ImageCropper::paintEvent(QPaintEvent*)
{
    const int W = width();
    const int H = height();
    QPainter painter(this);
    const QImage scaled =
        d->image.isNull() ? QImage() : d->image.scaled(W, H, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.fillRect(rect(), d->backgroundColor);
    painter.fillRect(rect(), QBrush(IconTool::alphaTexture()));
    const QPoint at = scaled.height() == H ? QPoint((W - scaled.width()) / 2, 0) : QPoint(0, (H - scaled.height()) / 2);
    if (!scaled.isNull())
        painter.drawImage(at, scaled);

    QRectF& r = d->cropRect;
    // Starts the rectangle at the shown image's area. Without an image the size stays zero, so a
    // later paint tries again; once it has a size, a new image does not reset it.
    if (r.width() == 0 && r.height() == 0)
        r = QRectF(W / 2 - scaled.width() / 2, H / 2 - scaled.height() / 2, scaled.width(), scaled.height());

    QPainterPath outside;
    // The crop area lies in both rectangles, so odd-even filling leaves it clear and dims only the
    // rest.
    outside.setFillRule(Qt::OddEvenFill);
    outside.addRect(r);
    outside.addRect(QRectF(0, 0, W, H));
    painter.setPen(Qt::transparent);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawPath(outside);

    painter.setPen(d->borderColor);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);

    // Left, middle and right positions of the 6x6 grips, then the same for the rows. The nine
    // squares are only drawn; hitZone() decides what can be grabbed.
    const int L = int(r.left() - 2), CX = int(r.left() + r.width() / 2 - 3), R = int(r.left() + r.width() - 2);
    const int T = int(r.top() - 2), CY = int(r.top() + r.height() / 2 - 3), B = int(r.top() + r.height() - 2);
    for (int x : {L, CX, R})
        for (int y : {T, CY, B})
            painter.fillRect(QRect(QPoint(x, y), QPoint(x + 5, y + 5)), d->borderColor);

    QPen dashed(d->borderColor, 1, Qt::DashLine);
    painter.setPen(dashed);
    const int midX = int(r.left() + r.width() / 2);
    const int midY = int(r.top() + r.height() / 2);
    painter.drawLine(midX, int(r.top()), midX, int(r.top() + r.height()));
    painter.drawLine(int(r.left()), midY, int(r.left() + r.width()), midY);
    painter.drawText(r.center(), sizeText());
}
