/*
 * Shows plain text, counters and dates in a box, either as one stretched line or as a paragraph.
 * The stored settings become displayText in updateContentTextDsp() and textFont in
 * updateCurTextItemFont(); font metrics of the two then give the box size. For a single line, the
 * box, the point size and the two scales depend on each other: dragging a handle or setting a side
 * refits some of them, and paint() scales the painter to match. unscaledLineWidth, the text width
 * at scale 1, links the box width to fontxScale and has to be kept in step with both. Paragraphs
 * are drawn unscaled, with alignment and wrapping taken from textFlags.
 */
#include "scenix/scenixtext.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry_p.h"
#include "numberstrings.h"
#include "textlayoutcache.h"

namespace {
// A single-line box is this much wider than its measured text.
constexpr double kLineSlack = 1.08;
// Upper bound of a fitted font size, so a wild drag cannot spin the fitting
// loop for ever.
constexpr double kMaxFitPointSize = 2000.0;
// Widest counter padding: a digit count read from a damaged document must not
// exhaust memory. No card line holds anywhere near this many digits.
constexpr int kMaxCounterPad = 10000;

// Tells whether a value can serve as a divisor. Negative values pass.
bool usable(double v)
{
    return std::isfinite(v) && v != 0;
}
} // namespace

ScenixText::ScenixText(CanvasShape shape, QGraphicsItem* parent)
    : ScenixShape(shape, parent)
    , m_layout(std::make_unique<TextLayoutCache>())
{
    m_t.fontFamily = QStringLiteral("宋体");
    m_t.fontPixSz = 15;
    m_t.fontPtSz = 12.0;
    m_t.textSource = 2;
    m_t.fontText = QStringLiteral("Enter Text...");
    m_t.fontColor = QColor(0, 0, 0, 255).rgb();
    m_t.isAutoSize = true;
    m_t.isBold = m_t.isItalic = m_t.isUnderline = m_t.isOverline = m_t.isStrikeOut = false;
    m_t.isWordwrap = false;
    m_t.fontxScale = 1.0;
    m_t.fontyScale = 1.0;
    m_t.fontCapitalize = QFont::MixedCase;
    m_t.fontSpacingType = QFont::PercentageSpacing;
    m_t.fontSpacing = 100.0;
    m_t.fontWordSpacing = 0.0;
    m_t.fontStretch = 100;
    m_t.fontFormatType = TEXT_SINGLE_LINE;
    m_t.fontDateFormat = QStringLiteral("dd-MM-yyyy(hh:mm:ss)");
    m_t.fontCounter = QStringLiteral("1");
    m_t.fontMinValue = QStringLiteral("1");
    m_t.fontMaxValue = QStringLiteral("999999");
    m_t.fontIncreaseValue = 1;
    m_t.isJustifyZero = true;
    m_t.fontDigitsNum = 6;
    // Zero means not measured yet; knownUnscaledLineWidth() then takes the width from the text.
    m_t.unscaledLineWidth = 0.0;
    m_t.displayText = QStringLiteral("Enter Text...");
    m_t.textFlags = 0;
    m_t.lineCount = 0.0;
    m_t.sampleText = QStringLiteral("Enter & 123456");
    m_t.fontOutputType = TEXT_OUTPUT_PLAIN;

    m_objType = OBJ_TEXT;
    m_objShape = shape;

    if (shape == SHAPE_SIMPLE_TEXT) {
        setTextSource(2);
    } else if (shape == SHAPE_COUNTER) {
        setTextSource(0);
    } else if (shape == SHAPE_DATETIME) {
        setTextSource(1);
        setFontDateFormat(QStringLiteral("dd-MM-yyyy(hh:mm:ss)"));
    }

    setObjBorderPenStyle(Qt::NoPen);
    m_objPen.setStyle(Qt::NoPen);
    setObjBorderWidthPhy(0.1);
    setObjBorderWidthPix(phyToPx(0.1));

    // The first text colour comes from the border colour; updateTextItemTextColor() later replaces
    // it with one made from fontColor.
    QColor c = QColor::fromRgb(objBorderColor());
    c.setAlpha(objOpacity());
    m_t.textColor = c;
    m_t.textPen = QPen(c);
    m_t.textPen.setStyle(Qt::SolidLine);

    updateCurTextItemFont();
    updateContentTextDsp();
    // The alignment has to be set before updateTextFlag(), which reads it for paragraphs.
    setObjAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    updateTextFlag();
}

// Defined here because destroying the unique_ptr needs the complete TextLayoutCache type, which
// this file includes.
ScenixText::~ScenixText() = default;

// Property setters: each stores and marks the object modified.

#define SCENIX_TEXT_SETTER(name, field, type)   \
    void ScenixText::name(type v)               \
    {                                           \
        m_t.field = v;                          \
        setIsModified(true);                    \
    }

// These only store. The font keeps its old look until updateCurTextItemFont() runs, and a changed
// counter or date format shows up once updateContentTextDsp() has run.
SCENIX_TEXT_SETTER(setFontFamily, fontFamily, const QString&)
SCENIX_TEXT_SETTER(setTextSource, textSource, const int&)
SCENIX_TEXT_SETTER(setFontColor, fontColor, const unsigned int&)
SCENIX_TEXT_SETTER(setIsAutoSize, isAutoSize, const bool&)
SCENIX_TEXT_SETTER(setIsBold, isBold, const bool&)
SCENIX_TEXT_SETTER(setIsItalic, isItalic, const bool&)
SCENIX_TEXT_SETTER(setIsUnderline, isUnderline, const bool&)
SCENIX_TEXT_SETTER(setIsOverline, isOverline, const bool&)
SCENIX_TEXT_SETTER(setIsStrikeOut, isStrikeOut, const bool&)
SCENIX_TEXT_SETTER(setFontxScale, fontxScale, const double&)
SCENIX_TEXT_SETTER(setFontyScale, fontyScale, const double&)
SCENIX_TEXT_SETTER(setFontTable, fontTable, const QString&)
SCENIX_TEXT_SETTER(setFontField, fontField, const QString&)
SCENIX_TEXT_SETTER(setIsWordwrap, isWordwrap, bool)
SCENIX_TEXT_SETTER(setFontCapitalize, fontCapitalize, const QFont::Capitalization&)
SCENIX_TEXT_SETTER(setFontSpacingType, fontSpacingType, const QFont::SpacingType&)
SCENIX_TEXT_SETTER(setFontSpacing, fontSpacing, const double&)
SCENIX_TEXT_SETTER(setFontWordSpacing, fontWordSpacing, const double&)
SCENIX_TEXT_SETTER(setFontStretch, fontStretch, const int&)
SCENIX_TEXT_SETTER(setFontFormatType, fontFormatType, const Text_Format&)
SCENIX_TEXT_SETTER(setFontDateFormat, fontDateFormat, const QString&)
SCENIX_TEXT_SETTER(setFontCounter, fontCounter, const QString&)
SCENIX_TEXT_SETTER(setFontMinValue, fontMinValue, const QString&)
SCENIX_TEXT_SETTER(setFontMaxValue, fontMaxValue, const QString&)
SCENIX_TEXT_SETTER(setFontIncreaseValue, fontIncreaseValue, const int&)
SCENIX_TEXT_SETTER(setIsJustifyZero, isJustifyZero, const bool&)
SCENIX_TEXT_SETTER(setFontDigitsNum, fontDigitsNum, const int&)
SCENIX_TEXT_SETTER(setFontOutputType, fontOutputType, Text_Output_Type)

#undef SCENIX_TEXT_SETTER

void ScenixText::setFontPtSz(const double& pt)
{
    // fontPixSz is not touched: syncFontPixSz() carries the new size over to it, while paint()
    // works from the point size directly.
    m_t.fontPtSz = pt;
    setIsModified(true);
    emit fontPtSzChanged();
}

void ScenixText::setFontText(const QString& t)
{
    // An empty text becomes one space, so text set this way is never empty when resize() tests it.
    m_t.fontText = t.isEmpty() ? QStringLiteral(" ") : t;
    setIsModified(true);
}

void ScenixText::setTextProperties(const _TextProperties& p)
{
    // Takes over settings and derived values alike, such as textFont, displayText and
    // unscaledLineWidth. Unlike the setters it neither marks the object modified nor emits
    // fontPtSzChanged().
    m_t = p;
}

// Counter.

void ScenixText::increaseCounter()
{
    // The sum alone would count a "-" as a digit 0 ("-1" would become "02"):
    // a negative counter is stepped as a difference, as any step is.
    increaseCounterByValue(1);
}

// Steps the counter as a decimal string, so its length is not bound by an integer type. The sign
// of the step and a "-" in the counter choose the operation. The visible text follows with the
// next updateContentTextDsp().
void ScenixText::increaseCounterByValue(const int& step)
{
    if (step == 0)
        return;
    // Widened before the absolute value is taken, since the smallest int has no positive
    // counterpart of its own type.
    const QString s = QString::number(std::llabs(static_cast<long long>(step)));
    const bool negative = m_t.fontCounter.contains(QLatin1Char('-'));
    if (!negative) {
        m_t.fontCounter = step > 0 ? addNumberStrings(m_t.fontCounter, s) : subtractNumberStrings(m_t.fontCounter, s);
    } else if (step < 0) {
        m_t.fontCounter = subtractNumberStrings(m_t.fontCounter, s);
    } else {
        // Adding to a negative counter is turned round: "-5" plus 3 is computed as 3 - 5, with the
        // "-" taken off the counter first.
        QString m = m_t.fontCounter;
        m.remove(QLatin1Char('-'));
        m_t.fontCounter = subtractNumberStrings(s, m);
    }
}

// Content.

void ScenixText::updateContentTextDsp()
{
    // Counters and dates overwrite fontText through setFontText(), so each refresh also marks the
    // object modified. Simple text keeps what was entered.
    if (m_objShape == SHAPE_COUNTER) {
        const QString& c = m_t.fontCounter;
        const int pad = qBound(-kMaxCounterPad, m_t.fontDigitsNum, kMaxCounterPad);
        QString text;
        if (m_t.isJustifyZero && !c.contains(QLatin1Char('-'))) {
            // Zeros fill up on the left: "42" with 6 digits becomes "000042". A counter longer
            // than the field is kept whole.
            text = QStringLiteral("%1").arg(c, pad, QLatin1Char('0'));
        } else if (m_t.isJustifyZero) {
            // The sign is taken off and put back in front of the zeros, outside the digit count:
            // "-42" with 6 digits becomes "-000042".
            QString m = c;
            m.remove(QLatin1Char('-'));
            text = QStringLiteral("-%1").arg(m, pad, QLatin1Char('0'));
        } else {
            text = c;
        }
        setFontText(text);
    } else if (m_objShape == SHAPE_DATETIME) {
        // m_dateClock, when set, supplies the time in place of the system clock.
        setFontText((m_dateClock ? m_dateClock() : QDateTime::currentDateTime()).toString(m_t.fontDateFormat));
    }

    if (m_t.fontFormatType == TEXT_SINGLE_LINE) {
        // Line breaks vanish without a space, so "ab" and "cd" on two lines show as "abcd".
        // fontText keeps them, and the lines return when the format changes to a paragraph.
        QString d = m_t.fontText;
        d.remove(QLatin1Char('\n'));
        m_t.displayText = d;
    } else if (m_t.fontFormatType == TEXT_PARAGRAPH) {
        m_t.displayText = m_t.fontText;
        // A trailing line break counts as one more, empty line: two breaks give 3 lines, matching
        // KeepEmptyParts below.
        m_t.lineCount = m_t.fontText.count(QLatin1Char('\n')) + 1;
        const QStringList lines = m_t.fontText.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
        for (const QString& line : lines) {
            if (line.size() > m_t.longestLine.size())
                m_t.longestLine = line;
        }
    }
}

void ScenixText::updateCurTextItemFont()
{
    QFont& f = m_t.textFont;
    f.setFamily(m_t.fontFamily);
    // QFont refuses a pixel size of 0 or less, hence the lower limit of 1.
    f.setPixelSize(qMax(1, m_t.fontPixSz));
    f.setWeight(m_t.isBold ? 75 : 50);
    f.setStyle(m_t.isItalic ? QFont::StyleItalic : QFont::StyleNormal);
    f.setUnderline(m_t.isUnderline);
    f.setCapitalization(QFont::Capitalization(m_t.fontCapitalize));
    f.setStrikeOut(m_t.isStrikeOut);
    f.setOverline(m_t.isOverline);
    f.setWordSpacing(phyToPx(m_t.fontWordSpacing));
    f.setStretch(m_t.fontStretch);

    // The font is given percentage spacing in both modes. An absolute distance is converted: 2 px
    // extra on an average letter of 10 px gives 100 + 2 * 100 / 10 = 120 percent.
    double percent = m_t.fontSpacing;
    if (m_t.fontSpacingType == QFont::AbsoluteSpacing) {
        // Millimetres between letters, as a share of the average letter.
        percent = 100.0;
        const QString& s = m_t.displayText;
        if (!s.isEmpty()) {
            const QFontMetrics fm(f);
            long long sum = 0;
            for (const QChar ch : s)
                sum += fm.horizontalAdvance(ch);
            const double avg = double(sum) / s.size();
            const double extra = phyToPx(m_t.fontSpacing);
            // Letters without width or a distance that is not finite leave the spacing at 100
            // percent.
            if (avg > 0 && std::isfinite(extra))
                percent = 100.0 + extra * 100.0 / avg;
        }
    }
    f.setLetterSpacing(QFont::PercentageSpacing, percent);
}

void ScenixText::syncFontPixSz()
{
    // The pixel size must be stored first, because the font is rebuilt from it.
    m_t.fontPixSz = pointSzToPixSz(m_t.fontPtSz);
    updateCurTextItemFont();
}

void ScenixText::updateTextItemTextColor()
{
    QColor c = QColor::fromRgb(m_t.fontColor);
    // Transparency comes from the object's opacity; fromRgb() ignores any alpha held in fontColor.
    c.setAlpha(objOpacity());
    m_t.textColor = c;
    m_t.textPen = QPen(c);
    m_t.textPen.setStyle(Qt::SolidLine);
}

// Layout.

double ScenixText::borderInset() const
{
    // The border width stays stored while the pen is off, so the style decides whether it takes up
    // room.
    return objBorderPenStyle() != Qt::NoPen ? objBorderWidthPix() : 0.0;
}

// The unscaled width a stretch divides by. A text that was never fitted has
// none yet: take it from the text as a fit would.
double ScenixText::knownUnscaledLineWidth()
{
    if (m_t.unscaledLineWidth > 0 && std::isfinite(m_t.unscaledLineWidth))
        return m_t.unscaledLineWidth;
    // A width of 0 is returned but not stored, so a later call measures again. Callers test for u
    // > 0 before dividing.
    const double t = QFontMetricsF(m_t.textFont).boundingRect(m_t.displayText).width() * kLineSlack;
    if (t > 0)
        m_t.unscaledLineWidth = t;
    return t;
}

void ScenixText::updateTextFlag()
{
    if (m_t.fontFormatType == TEXT_SINGLE_LINE) {
        m_t.textFlags = 0;
        const double f = objBrushStyle() != Qt::NoBrush ? 2 * objBorderWidthPix() : 0.0;
        if (usable(m_t.fontxScale))
            m_t.unscaledLineWidth = (std::fabs(width()) - f) / m_t.fontxScale;
    } else if (m_t.fontFormatType == TEXT_PARAGRAPH) {
        // Only these combinations of one horizontal and one vertical alignment are taken over; the
        // constructor's Qt::AlignLeft | Qt::AlignVCenter, for example, is 1 + 128 = 129. Other
        // values leave the flags as they were.
        switch (objAlignment()) {
        case 33: case 34: case 36:
        case 65: case 66: case 68:
        case 129: case 130: case 132:
            m_t.textFlags = objAlignment();
            break;
        default:
            break;
        }
        // Text without any space, such as a long run of Chinese, offers no word boundary of that
        // kind and may break anywhere.
        if (m_t.isWordwrap)
            m_t.textFlags |= m_t.fontText.contains(QLatin1Char(' ')) ? Qt::TextWordWrap : Qt::TextWrapAnywhere;
    }
}

// Gives the box the size of m but keeps the direction it was drawn in: a box of -80 x 20 with m of
// 100 x 30 becomes -100 x 30. The position of m is ignored. A negative width with a height of 0
// changes nothing.
void ScenixText::adjustMouseRectF(QRectF m)
{
    QRectF& box = m_props.boundingRect;
    const double w = box.width(), h = box.height();
    double nw, nh;
    if (w < 0 && h < 0) {
        nw = -m.width();
        nh = -m.height();
    } else if (w > 0 && h < 0) {
        nw = m.width();
        nh = -m.height();
    } else if (w < 0 && h > 0) {
        nw = -m.width();
        nh = m.height();
    } else if (w >= 0 && h >= 0) {
        nw = m.width();
        nh = m.height();
    } else {
        return;
    }
    QRectF r = box;
    r.setWidth(nw);
    r.setHeight(nh);
    storeRectQuietly(r);
}

void ScenixText::resizeToByLineType()
{
    flushGeometryResync();
    prepareGeometryChange();
    if (m_t.fontFormatType == TEXT_SINGLE_LINE) {
        const double b = borderInset();
        const QFontMetricsF fm(m_t.textFont);
        const double t = fm.boundingRect(m_t.displayText).width();
        // The height comes from the fixed sample text, so it does not jump when the shown text
        // gains or loses tall letters.
        const double s = fm.boundingRect(m_t.sampleText).height();
        // With a text width of 100, a scale of 2 and a border of 3, the box becomes 6 + 100 * 2 *
        // 1.08 = 222 wide. Dividing (222 - 6) by 2 then gives an unscaled width of 108, so that
        // value includes the slack.
        adjustMouseRectF(QRectF(0, 0, 2 * b + t * m_t.fontxScale * kLineSlack, 2 * b + s));
        if (usable(m_t.fontxScale))
            m_t.unscaledLineWidth = (std::fabs(width()) - 2 * b) / m_t.fontxScale;
    }
    updateGeometry();
    setBoundingRect(storedRect());
}

void ScenixText::resizeToOnChangeTOParagraph()
{
    flushGeometryResync();
    prepareGeometryChange();
    const QRectF m = QFontMetricsF(m_t.textFont).boundingRect(m_t.longestLine);
    // Height is the line count times the height of one line: 3 lines of 20 give 60.
    adjustMouseRectF(QRectF(0, 0, m.width(), m_t.lineCount * m.height()));
    updateGeometry();
}

void ScenixText::updateTextAll()
{
    resizeToByLineType();
    updateCurTextItemFont();
    updateContentTextDsp();
    updateTextFlag();
    updateTextItemTextColor();
}

void ScenixText::storeFittedPointSize(double pt)
{
    // Font and stored point size change together, so the next measurement and the next paint use
    // the same size. fontPixSz keeps its value.
    m_t.textFont.setPixelSize(pointSzToPixSz(pt));
    m_t.fontPtSz = pt;
    emit fontPtSzChanged();
    setIsModified(true);
}

// Fits the point size to a rectangle dragged out from a fixed corner, whose sides may be negative.
// The new size is stored as a side effect; the returned box gives the size to use, with the
// horizontal stretch applied. The text is measured unstretched, so the width limit is divided by
// fontxScale: 300 at scale 2 leaves 150.
QRectF ScenixText::adjustFontLanscapeRectF(QRectF d, bool grow)
{
    QRectF result;
    QFont q = m_t.textFont;
    const double b = borderInset();
    const double xs = m_t.fontxScale;
    double pt = 0;
    if (grow) {
        // The fitted size is the first half point, from 0.5 pt up to the
        // ceiling, whose box reaches either limit. Every new pixel size costs
        // a font engine, so the search starts from the present size and
        // gallops out from there instead of climbing from 0.5 pt; the box
        // only grows with the pixel size, which keeps the answer the same.
        const double wl = std::fabs(d.width() / xs);
        const double hl = std::fabs(d.height());
        // A drag to a flat rectangle finds no size at all; the text keeps the
        // one it has and the caller refuses the empty result.
        if (!(0 < wl && 0 < hl))
            return QRectF();
        // Sizes are counted in half points from here on, so integers can be searched: 2000 pt is
        // 4000.
        const int last = int(kMaxFitPointSize * 2);
        struct Probe
        {
            int halfPoints;
            QRectF box;
        };
        std::vector<Probe> probes;
        // Measures each size at most once. The returned reference points into the vector and is
        // valid only until the next call, which may grow it; copy the box to keep it.
        auto measure = [&](int k) -> const QRectF& {
            for (const Probe& p : probes)
                if (p.halfPoints == k)
                    return p.box;
            q.setPixelSize(qMax(1, pointSzToPixSz(k * 0.5)));
            const QFontMetricsF fm(q);
            QRectF box = fm.boundingRect(m_t.displayText);
            box.setWidth(box.width() + 2 * b);
            box.setHeight(fm.boundingRect(m_t.sampleText).height() + 2 * b);
            probes.push_back({k, box});
            return probes.back().box;
        };
        auto reaches = [&](int k) {
            const QRectF& box = measure(k);
            // Reaching one limit is enough. Written with "and" under a negation, so the size falls
            // short only while both sides are smaller.
            return !(box.width() < wl && box.height() < hl);
        };

        const double present = m_t.fontPtSz * 2;
        // A present size of 12 pt starts at 24. The clamp comes before the conversion to int,
        // which would be undefined for a huge value.
        const int start = std::isfinite(present) ? int(qBound(1.0, std::round(present), double(last))) : 1;
        int below = 0;    // the largest half point known to fall short (0: none)
        int above = last; // the smallest known to reach, or the ceiling
        if (reaches(start)) {
            above = start;
            // Doubles the step while sizes still reach: from 24 it tries 23, 21, 17, 9 and 1. If
            // even 1 reaches, below stays 0 and 1 is the answer.
            for (int step = 1; above > 1;) {
                const int k = qMax(1, above - step);
                if (!reaches(k)) {
                    below = k;
                    break;
                }
                above = k;
                step *= 2;
            }
        } else {
            below = start;
            above = 0;
            // The same search upwards: from 24 it tries 25, 27, 31, 39 and so on, never past last.
            for (int step = 1; below < last;) {
                const int k = qMin(last, below + step);
                if (reaches(k)) {
                    above = k;
                    break;
                }
                below = k;
                step *= 2;
            }
            if (above == 0)
                above = last; // nothing up to the ceiling reaches: the ceiling
        }
        // Halves the gap, with below falling short and above reaching, until they are neighbours.
        // Between 31 and 39 the first try is 35. above is then the smallest size that reaches, or
        // the ceiling.
        while (above - below > 1) {
            const int k = below + (above - below) / 2;
            if (reaches(k))
                above = k;
            else
                below = k;
        }

        // A font whose box shrank somewhere as it grew would break the search:
        // then climb the whole range as the plain scan does.
        std::sort(probes.begin(), probes.end(),
                  [](const Probe& a, const Probe& c) { return a.halfPoints < c.halfPoints; });
        // Checks the measured sizes only, in ascending order; equal boxes are fine, as
        // neighbouring half points can share a pixel size.
        const bool steady = std::adjacent_find(probes.begin(), probes.end(), [](const Probe& a, const Probe& c) {
                                return c.box.width() < a.box.width() || c.box.height() < a.box.height();
                            }) == probes.end();
        if (!steady) {
            for (above = 1; above < last && !reaches(above); ++above) {
            }
        }
        pt = above * 0.5;
        result = measure(above);
    } else {
        q.setPixelSize(pointSzToPixSz(1.0));
        result = QFontMetricsF(q).boundingRect(m_t.displayText);
        pt = 1;
    }
    storeFittedPointSize(pt);
    // Only the text part is stretched and given slack, while the border keeps its width: 106 with
    // a border of 3 at scale 2 becomes 100 * 2 * 1.08 + 6 = 222.
    result.setWidth((result.width() - 2 * b) * xs * kLineSlack + 2 * b);
    return result;
}

// Fits the point size to the height alone, in half-point steps from the present size, and stores
// it. The returned width is not stretched by fontxScale; callers compare it with the width they
// want to keep and derive the new scale.
QRectF ScenixText::adjustFontPortraitRectF(QRectF d, bool grow)
{
    // A size beyond the fitting range (or none at all, from a damaged
    // document) starts from the largest fitted size, so shrinking ends.
    double pt = m_t.fontPtSz <= kMaxFitPointSize ? m_t.fontPtSz : kMaxFitPointSize;
    QFont q = m_t.textFont;
    q.setPixelSize(pointSzToPixSz(pt));
    const double b = borderInset();
    QRectF result = QFontMetricsF(q).boundingRect(m_t.displayText);
    result.setWidth(result.width() + 2 * b);
    result.setHeight(QFontMetricsF(q).boundingRect(m_t.sampleText).height() + 2 * b);
    const double t = std::fabs(d.height());
    if (!grow) {
        while (t < result.height() && pt > 1) {
            pt -= 0.5;
            q.setPixelSize(pointSzToPixSz(pt));
            result = QFontMetricsF(q).boundingRect(m_t.displayText);
            result.setWidth(result.width() + 2 * b);
            result.setHeight(result.height() + 2 * b);
        }
    } else {
        // Stops at the first size that is high enough, so the box may end up slightly higher than
        // asked; callers even that out with fontyScale.
        while (result.height() < t && pt < kMaxFitPointSize) {
            pt += 0.5;
            q.setPixelSize(qMax(1, pointSzToPixSz(pt)));
            const QFontMetricsF fm(q);
            result = fm.boundingRect(m_t.displayText);
            result.setWidth(result.width() + 2 * b);
            result.setHeight(fm.boundingRect(m_t.sampleText).height() + 2 * b);
        }
    }
    storeFittedPointSize(pt);
    result.setWidth(result.width() * kLineSlack);
    return result;
}

// Returns the corner opposite the fixed one, going from the origin of d in the direction of the
// drag by the fitted size. With d at (100, 100) sized -40 x -30, f of 36 x 20 and a vertical scale
// of 1, that is (64, 80).
QPointF ScenixText::adjustMousePointF(QRectF d, QRectF f)
{
    const double ys = m_t.fontyScale;
    const double w = d.width(), h = d.height();
    if (w < 0 && h < 0)
        return QPointF(d.x() - f.width(), d.y() - f.height() * ys);
    if (w > 0 && h < 0)
        return QPointF(d.x() + f.width(), d.y() - f.height() * ys);
    if (w < 0 && h > 0)
        return QPointF(d.x() - f.width(), d.y() + f.height() * ys);
    if (w >= 0 && h >= 0)
        return QPointF(d.x() + f.width(), d.y() + f.height() * ys);
    return QPointF(0, 0);
}

// For a single line, corners refit the point size and keep both scales. Top and bottom refit the
// point size to the height, then set both scales so that the width stays. Left and right change
// only the horizontal scale. Paragraphs, empty texts and items without a positive width resize
// like any shape.
void ScenixText::resize(HandleDirect handle, const QPointF& scenePos)
{
    if (m_t.fontFormatType != TEXT_SINGLE_LINE || phyWidth() <= 0 || m_t.fontText.isEmpty()) {
        ScenixShape::resize(handle, scenePos);
        return;
    }
    const QRectF r = storedRect();
    // The stored rectangle is in item coordinates, so the mouse position must be too; this also
    // accounts for rotation.
    const QPointF p = mapFromScene(scenePos);
    const double b = borderInset();
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();

    switch (handle) {
    case HANDLE_TOP_LEFT:
    case HANDLE_TOP_RIGHT:
    case HANDLE_BOTTOM_RIGHT:
    case HANDLE_BOTTOM_LEFT: {
        // The corner opposite the dragged handle, which stays where it is.
        QPointF anchor;
        if (handle == HANDLE_TOP_LEFT)
            anchor = QPointF(x + w, y + h);
        else if (handle == HANDLE_TOP_RIGHT)
            anchor = QPointF(x, y + h);
        else if (handle == HANDLE_BOTTOM_RIGHT)
            anchor = QPointF(x, y);
        else
            anchor = QPointF(x + w, y);
        // Deliberately signed: dragging left of or above the anchor gives negative sides, which
        // adjustMousePointF() reads as the direction.
        const QRectF d(anchor.x(), anchor.y(), p.x() - anchor.x(), p.y() - anchor.y());
        const QRectF f = adjustFontLanscapeRectF(d, true);
        const QPointF c = adjustMousePointF(d, f);
        QRectF nr = r;
        if (handle == HANDLE_TOP_LEFT) {
            nr.setLeft(c.x());
            nr.setTop(c.y());
        } else if (handle == HANDLE_TOP_RIGHT) {
            nr.setRight(c.x());
            nr.setTop(c.y());
        } else if (handle == HANDLE_BOTTOM_RIGHT) {
            nr.setRight(c.x());
            nr.setBottom(c.y());
        } else {
            nr.setLeft(c.x());
            nr.setBottom(c.y());
        }
        // Below 10 in either direction the box is not changed. The empty result of a flat drag is
        // refused here as well.
        if (f.width() >= 10 && f.height() >= 10) {
            if (usable(m_t.fontxScale))
                m_t.unscaledLineWidth = (std::fabs(nr.width()) - 2 * b) / m_t.fontxScale;
            setBoundingRect(nr);
        }
        return;
    }
    case HANDLE_TOP:
    case HANDLE_BOTTOM: {
        QRectF nr = r;
        if (handle == HANDLE_TOP)
            nr.setTop(p.y());
        else
            nr.setHeight(p.y() - y);
        const bool grow = std::fabs(nr.height()) > std::fabs(h);
        const QRectF f = adjustFontPortraitRectF(nr, grow);
        if (f.width() < 10 || f.height() < 10)
            return;
        // A border as wide as the fitted text leaves nothing to scale by.
        if (f.width() - 2 * b > 0)
            setFontxScale((std::fabs(w) - 2 * b) / (f.width() - 2 * b));
        // The scale closes the gap left by half-point steps: a dragged height of 50 with a fitted
        // height of 52 and no border gives 50 / 52, about 0.96.
        if (f.height() - 2 * b > 0)
            setFontyScale((std::fabs(nr.height()) - 2 * b) / (f.height() - 2 * b));
        // Follows the scale just set, so that a later drag of the left or right handle starts from
        // the width of the new font size.
        if (usable(m_t.fontxScale))
            m_t.unscaledLineWidth = (std::fabs(w) - 2 * b) / m_t.fontxScale;
        setBoundingRect(nr);
        return;
    }
    case HANDLE_RIGHT:
    case HANDLE_LEFT: {
        QRectF nr = r;
        if (handle == HANDLE_RIGHT)
            nr.setWidth(p.x() - x);
        else
            nr.setLeft(p.x());
        // The width is signed, so dragging one side past the other is refused along with boxes
        // that are too narrow.
        if (nr.width() < 10 || h < 10)
            return;
        // The font size stays, and only the stretch changes: an unscaled width of 100 dragged to
        // 150 without a border gives a scale of 1.5.
        const double u = knownUnscaledLineWidth();
        if (u > 0)
            setFontxScale((std::fabs(nr.width()) - 2 * b) / u);
        setBoundingRect(nr);
        return;
    }
    default:
        setBoundingRect(r);
        return;
    }
}

void ScenixText::setWidth(double w)
{
    // The base class goes first because width() is read back below to work out the scale.
    ScenixPrototype::setWidth(w);
    if (m_t.fontFormatType == TEXT_SINGLE_LINE) {
        const double u = knownUnscaledLineWidth();
        if (u > 0)
            m_t.fontxScale = width() / u;
        setIsModified(true);
    }
}

void ScenixText::setHeight(double h)
{
    if (m_t.fontFormatType != TEXT_SINGLE_LINE) {
        ScenixPrototype::setHeight(h);
        return;
    }
    const QRectF r = storedRect();
    // Compares sizes without their sign, so a box drawn upwards grows and shrinks by the same
    // rule.
    const bool grow = std::fabs(r.height()) < std::fabs(h);
    const QRectF f = adjustFontPortraitRectF(QRectF(r.x(), r.y(), r.width(), h), grow);
    if (f.width() < 10 || f.height() < 10)
        return;
    const double b2 = 2 * objBorderWidthPix();
    if (f.width() - b2 > 0)
        m_t.fontxScale = (std::fabs(r.width()) - b2) / (f.width() - b2);
    if (f.height() - b2 > 0)
        m_t.fontyScale = (std::fabs(h) - b2) / (f.height() - b2);
    ScenixPrototype::setHeight(f.height());
}

void ScenixText::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box = storedRect();
    if (box.width() == 0 && box.height() == 0)
        return;
    PaintScope scope(this);
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const double b = borderInset();
    // Draws the border before the clip is set, and fills m_painterPath for the next line.
    setObjClipPath(box, painter);
    // Narrows a clip already on the painter instead of replacing it, so the text cannot spill out
    // of either.
    painter->setClipPath(m_painterPath, Qt::IntersectClip);
    if (objBrushStyle() != Qt::NoBrush && objBrushStyle() != Qt::SolidPattern)
        setGradientProperty(box);
    if (m_objBrush.style() != Qt::NoBrush) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_objBrush);
        painter->drawRect(box);
    }

    painter->setPen(m_t.textPen);
    // Taken from the point size at each paint, because setFontPtSz() leaves the font alone.
    m_t.textFont.setPixelSize(pointSzToPixSz(m_t.fontPtSz));
    painter->setFont(m_t.textFont);
    if (m_t.textFont.pixelSize() < 1) {
        painter->restore();
        return;
    }
    const double x = box.x(), y = box.y(), w = box.width(), h = box.height();
    QRect textRect;
    if (m_t.fontFormatType == TEXT_SINGLE_LINE) {
        // Scales beyond 10000 or below 0.0001 are refused too, since dividing by them would push
        // the integer rectangle out of proportion.
        const double xs = m_t.fontxScale, ys = m_t.fontyScale;
        // A zero or broken scale has nothing to show.
        if (!usable(xs) || !usable(ys) || std::fabs(xs) > 1e4 || std::fabs(ys) > 1e4
            || std::fabs(1 / xs) > 1e4 || std::fabs(1 / ys) > 1e4) {
            // The painter was saved above, so every early exit from here on has to restore it.
            painter->restore();
            return;
        }
        painter->scale(xs, ys);
        // Divided by the scales the painter now applies, so the text lands back on the box:
        // without a border, 200 wide at scale 2 is laid out in 100 units.
        textRect = QRect(roundToInt((x + b) / xs), roundToInt((y + b) / ys), roundToInt((w - 2 * b) / xs),
                         roundToInt((h - 2 * b) / ys));
    } else if (m_t.fontFormatType == TEXT_PARAGRAPH) {
        textRect = QRect(roundToInt(x + b), roundToInt(y + b), roundToInt(w - 2 * b), roundToInt(h - 2 * b));
    } else {
        painter->restore();
        return;
    }
    m_layout->draw(painter, textRect, m_t.textFlags, m_t.displayText);
    painter->restore();
}

void ScenixText::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    // Counters and dates are left out, as their text is generated and an edit would be overwritten
    // by updateContentTextDsp().
    if (m_objShape == SHAPE_SIMPLE_TEXT)
        emit requestTextPopup(this);
}
