/*
 * Computes tick marks for a visible scene range and paints them with labels and selection marks.
 * The scale fills two step tables, and m_steps is a copy of the one for the current unit, so a new
 * scale or unit has to replace it. On painting, layout gathers the widget's state, rulerTicks
 * turns it into pixel positions without touching the widget, and paintEvent draws the result.
 * Range and sizes are in scene units, the selection marks in pixels.
 */
#include "design/view/Ruler.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "common/style/StyleSheets.h"
#include "pavo/LenConverter.h"

RulerSteps RulerSteps::millimetres(double scale)
{
    RulerSteps s;
    // Thirteen of the sixteen lengths are filled. The rest stay 0 and can't be chosen, as the
    // pixel bound in rulerTicks is at least 2.
    const double mm[] = {1, 2, 5, 10, 25, 50, 100, 250, 500, 1000, 2500, 5000, 10000};
    for (int i = 0; i < 13; ++i)
        s.lengths[i] = scale * mm[i];
    return s;
}

RulerSteps RulerSteps::inches(double scale)
{
    RulerSteps s;
    // These are millimetres too: 2.54 is a tenth of an inch, 25.4 one inch and 254 ten.
    const double in[] = {1, 2.54, 5.08, 25.4, 50.8, 254, 508, 2540, 5080, 25400, 50800};
    for (int i = 0; i < 11; ++i)
        s.lengths[i] = scale * in[i];
    return s;
}

QString rulerLabel(int value, int unit, double cardExtent, double sceneExtent)
{
    if (sceneExtent <= 0)
        return QString();
    // With a card of 85.6 mm on 856 scene units, value 50 reads "5" in millimetres and value 254
    // reads "1.00" in inches.
    if (unit == 0)
        return QString::number(value * cardExtent / sceneExtent, 'f', 0);
    return QString::number(value * cardExtent * 10 / (254 * sceneExtent), 'f', 2);
}

QVector<RulerTick> rulerTicks(const RulerLayout& l, const RulerSteps& steps)
{
    QVector<RulerTick> ticks;
    if (l.upper == l.lower)
        return ticks;
    const double inc = l.length / (l.upper - l.lower);
    const QString widest = QString::number(static_cast<long long>(std::ceil(l.maxSize)));
    // The smallest step with room for its labels wins. A maximum of 399.5 has three digits, so a
    // font height of 14 gives a bound of 86 pixels. At 2 pixels per unit and scale 10, steps of 10
    // and 20 units are too short, and 50, or 100 pixels, is chosen.
    const double bound = 2.0 * (widest.size() * l.fontHeight) + 2;
    int chosen = -1;
    for (int s = 0; s < 16; ++s) {
        if (steps.lengths[s] * std::fabs(inc) > bound) {
            chosen = s;
            break;
        }
    }
    if (chosen < 0)
        return ticks;
    const double stepLength = steps.lengths[chosen];
    const double a = std::min(l.lower, l.upper);
    const double b = std::max(l.lower, l.upper);
    int tickLength = 0;
    // From the finest level to the coarsest, so longer ticks are drawn over shorter ones at shared
    // positions. In the example above, the hundredths and fiftieths are 3 pixels apart or less and
    // are dropped; tenths, fifths and whole steps remain.
    for (int k = 4; k >= 0; --k) {
        double d = stepLength / steps.subdivisions[k];
        if (k == 1 && chosen == 1)
            d = 1;
        if (d * std::fabs(inc) <= 3)
            continue;
        const int wanted = l.thickness / (k + 1) - 1;
        // Each coarser level is at least one pixel longer than the last, even on a thin ruler. A
        // thickness of 25 gives 7, 11 and 24.
        tickLength = wanted >= tickLength + 1 ? wanted : tickLength + 1;
        // Starting on a multiple of the distance ties the ticks to scene zero, so they move with
        // the scene when it scrolls.
        const double start = std::floor(a / d) * d;
        const double end = std::ceil(b / d) * d;
        if (end < start)
            continue;
        const double labelDistance = std::fabs(inc * stepLength / steps.subdivisions[0]);
        int n = 0;
        // Positions are computed from a whole count, which avoids adding up rounding errors; the
        // small addend saves the last tick when the quotient falls just below an integer.
        const long long count = static_cast<long long>(std::floor((end - start) / d + 1e-9));
        for (long long j = 0; j <= count; ++j) {
            const double c = start + j * d;
            RulerTick tick;
            tick.position = static_cast<int>(std::floor((c - l.lower) * inc + 1e-12 + 0.5));
            tick.length = tickLength;
            if (k == 0) {
                const bool zero = std::fabs(c) < 1e-9;
                // Crowded labels are thinned to every second one, or every fourth below the
                // tighter limit, but zero keeps its label. Negative positions leave n at 0, so the
                // counting starts at zero.
                if (labelDistance <= 6.0 * l.fontHeight && n % 2 == 1 && !zero) {
                    ++n;
                } else if (labelDistance <= 3.0 * l.fontHeight && n % 4 != 0 && !zero) {
                    ++n;
                } else {
                    const int v = static_cast<int>(c);
                    if (v >= 0) {
                        tick.label = rulerLabel(v, l.unit, l.cardExtent, l.sceneExtent);
                        ++n;
                    }
                }
            }
            ticks.append(tick);
        }
    }
    return ticks;
}

Ruler::Ruler(int orientation, CanvasView* view, QWidget* parent, double scale)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_view(view)
    , m_scale(scale)
{
    rebuildSteps();
    setRange(0, 0, 0);
    QFont f = font();
    f.setWeight(50);
    f.setPixelSize(LenConverter::iniRemToPx(10));
    setFont(f);
    applyFontHinting(this);
    m_unit = 0;
    m_steps = m_mmSteps;
    update();
}

void Ruler::setRange(double lower, double upper, double maxSize)
{
    // Nothing is redrawn here; CanvasView::updateRulers calls update once both ranges are set.
    m_lower = lower;
    m_upper = upper;
    m_maxSize = maxSize;
}

void Ruler::setSizes(const QSizeF& cardSizeMm, const QSizeF& sceneSize)
{
    m_cardSize = cardSizeMm;
    m_sceneSize = sceneSize;
}

void Ruler::rebuildSteps()
{
    m_mmSteps = RulerSteps::millimetres(m_scale);
    m_inchSteps = RulerSteps::inches(m_scale);
    m_steps = m_unit == 0 ? m_mmSteps : m_inchSteps;
}

void Ruler::setScale(double scale)
{
    m_scale = scale;
    rebuildSteps();
}

void Ruler::setObjMarks(const QList<QPointF>& topLeft, const QList<QPointF>& bottomLeft,
                        const QList<QPointF>& topLeft2, const QList<QPointF>& bottomRight)
{
    if (m_topLeft != topLeft)
        m_topLeft = topLeft;
    if (m_bottomLeft != bottomLeft)
        m_bottomLeft = bottomLeft;
    if (m_topLeft2 != topLeft2)
        m_topLeft2 = topLeft2;
    if (m_bottomRight != bottomRight)
        m_bottomRight = bottomRight;
    update();
}

void Ruler::changeUint(bool isMM)
{
    m_unit = isMM ? 0 : 1;
    m_steps = isMM ? m_mmSteps : m_inchSteps;
    update();
    repaint();
}

RulerLayout Ruler::layout() const
{
    RulerLayout l;
    l.lower = m_lower;
    l.upper = m_upper;
    l.maxSize = m_maxSize;
    l.length = isHorizontal() ? width() : height();
    l.thickness = isHorizontal() ? height() : width();
    l.fontHeight = QFontMetrics(font()).height();
    l.unit = m_unit;
    l.cardExtent = isHorizontal() ? m_cardSize.width() : m_cardSize.height();
    l.sceneExtent = isHorizontal() ? m_sceneSize.width() : m_sceneSize.height();
    return l;
}

QVector<RulerTick> Ruler::currentTicks() const
{
    return rulerTicks(layout(), m_steps);
}

void Ruler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    if (isHorizontal())
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    else
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    const int t = isHorizontal() ? height() : width();
    const QFontMetrics metrics(font());
    for (const RulerTick& tick : currentTicks()) {
        const int p = tick.position;
        if (isHorizontal())
            painter.drawLine(p, t - tick.length, p, t - 1);
        else
            painter.drawLine(t - tick.length, p, t - 1, p);
        if (tick.label.isEmpty())
            continue;
        const int w = metrics.horizontalAdvance(tick.label);
        if (isHorizontal()) {
            painter.drawText(QRect(p + 2, 0, w, 25), Qt::AlignLeft | Qt::AlignTop, tick.label);
        } else {
            painter.save();
            // The origin moves to the middle of the label before the turn, so the text runs
            // downwards from 2 pixels past its tick.
            painter.translate(4, p + w / 2 + 2);
            painter.rotate(90);
            painter.drawText(QRect(-w / 2, -12, w, 25), Qt::AlignRight, tick.label);
            painter.restore();
        }
    }
    drawObjMarks(painter);
}

void Ruler::drawObjMarks(QPainter& painter)
{
    QColor grey(Qt::gray);
    grey.setAlpha(150);
    // The pen's square caps add half its width at each end, hence the 4 pixel insets below: a box
    // from 100 to 180 gets a line from 104 to 176 that covers it exactly.
    painter.setPen(QPen(grey, 8));
    for (int j = 0; j < m_topLeft.size(); ++j) {
        if (isHorizontal()) {
            // The lists are paired by index, so drawing stops where a partner is missing.
            if (j >= m_topLeft2.size() || j >= m_bottomRight.size())
                break;
            painter.drawLine(int(m_topLeft2.at(j).x() + 4), 10, int(m_bottomRight.at(j).x() - 4), 10);
        } else {
            if (j >= m_bottomLeft.size())
                break;
            painter.drawLine(10, int(m_topLeft.at(j).y() + 4), 10, int(m_bottomLeft.at(j).y() - 4));
        }
    }
}
