/*
 * Converts between module sizes and the size of the whole painted symbol. getOccupiedSz() goes
 * from modSzX and modSzY to a size, and setOccupiedSz() goes back from a target size and stores
 * both values. Each calls encode() first, since the row and column counts come from the symbol,
 * and then picks a formula by familyOf(). The formulas mirror the heights and margins the painter
 * uses, so a layout change there has to be repeated here in both directions.
 */
#include "scenix/zintwrapper.h"

#include "zintwrapper_p.h"

#include <QFontMetricsF>

#include <zint.h>

#include <algorithm>
#include <cmath>

using namespace scenix::detail;

namespace {

const QString kInvalidLength = QStringLiteral("error: Invalid Length Input!");
const QString kInvalidLinearLength = QStringLiteral("error: Invalid Length Input in Linear Component!");

// A symbol without rows or columns yields 0 instead of an infinite size, and the painter fills
// nothing at module width 0.
double ratio(double num, double den)
{
    return den != 0 ? num / den : 0;
}

} // namespace

// An empty text means that no length was refused. Callers run encode() first so that the symbol
// and m_result belong to the current data.
QString ZintWrapper::refusedLengthMessage() const
{
    // Lengths are counted as the painter counts them, and a length the
    // painter refuses takes the size of its message, so size and paint agree.
    if (!m_symbol || m_result > 1)
        return QString();
    switch (familyOf(m_symbol->symbology)) {
    case SymbolFamily::Ean: {
        const int opt = m_p.eanOption;
        const int length = utf8UpToZero(m_p.encodeData).size();
        // Options 0 and 1 set an upper limit, 2 and 3 an exact length: one character passes with
        // option 0, but 8 characters are refused with option 2.
        if ((opt == 0 && length > 2) || (opt == 1 && length > 5) || (opt == 2 && length != 7)
            || (opt == 3 && length != 12))
            return kInvalidLength;
        return QString();
    }
    case SymbolFamily::CompositeEan: {
        const int length = utf8UpToZero(m_p.primaryData).size();
        if (!((m_p.eanOption == 2 && length == 7) || (m_p.eanOption == 3 && length == 12)))
            return kInvalidLinearLength;
        return QString();
    }
    default:
        return QString();
    }
}

bool ZintWrapper::drawsSymbol()
{
    // The order matters: encode() has to run before the length check reads its result.
    return encode() && refusedLengthMessage().isEmpty();
}

QSizeF ZintWrapper::getOccupiedSz()
{
    if (!encode())
        return errorStringSz();
    const QString refused = refusedLengthMessage();
    if (!refused.isEmpty())
        return messageSize(refused);

    const double mx = m_p.modSzX, my = m_p.modSzY, g = m_p.guardBarSz, off = m_p.textOffset;
    const bool hrt = m_p.hasReadableText;
    const int cols = m_symbol->width, rows = m_symbol->rows;
    const QSizeF text = textSize(readableText(), m_p.readableTxtFont);
    const double tw = text.width(), th = text.height();

    // The wider of bars and text sets the width: 200 of bars under 240 of text gives 240, with the
    // bars centred by generateOffsets(). EAN options 0 and 1 share this layout.
    auto linear = [&]() {
        const double w = hrt ? std::max(mx * cols, tw) : mx * cols;
        return QSizeF(w, hrt ? th + my + off : my);
    };

    switch (familyOf(m_symbol->symbology)) {
    case SymbolFamily::Linear:
        return linear();
    case SymbolFamily::Ean: {
        const int opt = m_p.eanOption;
        if (opt != 2 && opt != 3)
            return linear();
        // The 20 extra columns are the ten-module margins on both sides, so 95 columns at module
        // width 2 take 230. Without text the guard bars are the lowest part, hence my + g.
        return QSizeF(mx * (cols + 20), hrt ? th + my + off : my + g);
    }
    case SymbolFamily::Upc:
        return QSizeF(mx * (cols + 20), hrt ? th + my + off : my + g);
    case SymbolFamily::Pdf417:
        return QSizeF(mx * cols, mx * rows * m_p.rowHeightRatio);
    case SymbolFamily::Matrix:
        return QSizeF(mx * cols, mx * rows);
    case SymbolFamily::DatabarStacked:
        // Two bar rows and one separator a single module high, as render_DatabarStacked() lays out
        // three rows.
        return QSizeF(mx * cols, mx + 2 * my);
    case SymbolFamily::DatabarTriple: {
        double h = 0;
        for (int i = 0; i < rows; ++i)
            h += (i % 4 == 0) ? my : mx;
        return QSizeF(mx * cols, h);
    }
    case SymbolFamily::CompositeEan:
    case SymbolFamily::CompositeUpc: {
        // The linear row and three separators are always counted; rows beyond those four are
        // component rows. With 7 rows that adds 3 times the component height.
        double M = my + 3 * mx * m_p.compSeperatorRatio;
        if (rows >= 5)
            M += mx * m_p.compHeightRatio * (rows - 4);
        return QSizeF(mx * (cols + 20), hrt ? th + off + M : M + g);
    }
    case SymbolFamily::CompositeSingle: {
        // Here two rows are fixed, the linear one and one separator, so 5 rows leave 3 component
        // rows.
        double N = my + mx * m_p.compSeperatorRatio;
        if (rows >= 3)
            N += mx * m_p.compHeightRatio * (rows - 2);
        const double w = hrt ? std::max(mx * cols, tw) : mx * cols;
        return QSizeF(w, hrt ? th + off + N : N);
    }
    case SymbolFamily::CompositeStacked: {
        double h = 0;
        for (int r = 0; r < rows; ++r)
            h += mx * zintRowHeight(r);
        return QSizeF(mx * cols, h);
    }
    case SymbolFamily::None:
        break;
    }
    return QSizeF(0, 0);
}

void ZintWrapper::setOccupiedSz(QSizeF target)
{
    // A target with negative width or height counts by its magnitude. If encoding fails, the
    // module sizes keep their former values.
    const QSizeF t(std::abs(target.width()), std::abs(target.height()));
    if (!encode())
        return;

    // A family without a formula keeps this zero, and both module sizes are then set to 0.
    QSizeF m(0, 0);
    switch (familyOf(m_symbol->symbology)) {
    case SymbolFamily::Linear:
        m = linearResize(t);
        break;
    case SymbolFamily::Ean:
        m = ean_8_13_Resize(t);
        break;
    case SymbolFamily::Upc:
        m = upcResize(t);
        break;
    case SymbolFamily::Pdf417: {
        const double mx = pdf417Resize(t);
        m = QSizeF(mx, mx * m_p.rowHeightRatio);
        break;
    }
    case SymbolFamily::Matrix: {
        const double mx = general2DResize(t);
        m = QSizeF(mx, mx);
        break;
    }
    case SymbolFamily::DatabarStacked: {
        // Solves height = mx + 2 * my. A target of 100 by 42 with 50 columns gives mx 2 and my 20.
        const double mx = ratio(t.width(), m_symbol->width);
        m = QSizeF(mx, (t.height() - mx) / 2);
        break;
    }
    case SymbolFamily::DatabarTriple:
        m = rss14ExpOmniStackedResize(t);
        break;
    case SymbolFamily::CompositeEan:
    case SymbolFamily::CompositeUpc:
        m = compWithThreeSeperatorResize(t);
        break;
    case SymbolFamily::CompositeSingle:
        m = compWithSingleSeperatorResize(t);
        break;
    case SymbolFamily::CompositeStacked:
        m = compWithRssStackExpOmniResize(t);
        break;
    case SymbolFamily::None:
        break;
    }
    m_p.modSzX = m.width();
    m_p.modSzY = m.height();
}

QSizeF ZintWrapper::linearResize(QSizeF target)
{
    const double w = target.width(), h = target.height();
    const int cols = getSymbolColumn();
    if (!m_p.hasReadableText)
        return QSizeF(ratio(w, cols), h);
    const QSizeF text = textSize(readableText(), m_p.readableTxtFont);
    const double off = m_p.textOffset;
    // A target narrower than the text is widened to it: 100 columns with a text of 240 give 2.4
    // even for a target of 150.
    const double mx = ratio(std::max(w, text.width()), cols);
    // The bars get what the text and its offset leave, but no less than one module width. With
    // text height 15, offset 5 and mx 2, a height of 60 gives 40, while a height of 20 gives 2 and
    // the symbol ends up taller than asked.
    const double my = h >= mx + text.height() + off ? h - text.height() - off : mx;
    return QSizeF(mx, my);
}

QSizeF ZintWrapper::ean_8_13_Resize(QSizeF target)
{
    const int opt = m_p.eanOption;
    if (opt != 2 && opt != 3)
        return linearResize(target);
    const double w = target.width(), h = target.height();
    const int cols = getSymbolColumn();
    if (!m_p.hasReadableText)
        return QSizeF(w / (cols + 20), h - m_p.guardBarSz);

    const QString text = readableText();
    QFontMetricsF fm(m_p.readableTxtFont);
    const double tw = fm.horizontalAdvance(text);
    const double th = fm.height();
    const double p = m_p.readableTxtFont.pixelSize();
    double mx;
    // The margin formula applies when the text, with one pixel size to spare, fits the target.
    // Otherwise the six-digit group is checked against its 43-module slot at the modSzX still in
    // force, so the result can depend on the size set before this call.
    if (w - p > tw)
        mx = w / (cols + 20);
    else if (fm.horizontalAdvance(text.mid(1, 6)) > 43 * m_p.modSzX)
        mx = ratio(tw, cols);
    else
        mx = w / (cols + 20);
    const double off = m_p.textOffset;
    const double my = h >= mx + th + off ? h - th - off : mx;
    return QSizeF(mx, my);
}

QSizeF ZintWrapper::upcResize(QSizeF target)
{
    const double w = target.width(), h = target.height();
    const int cols = getSymbolColumn();
    // The divisor includes both margins, so it cannot be zero and needs no ratio().
    const double mx = w / (cols + 20);
    if (!m_p.hasReadableText)
        return QSizeF(mx, h - m_p.guardBarSz);
    const double th = QFontMetricsF(m_p.readableTxtFont).height();
    const double off = m_p.textOffset;
    return QSizeF(mx, h >= th + off + mx ? h - th - off : mx);
}

QSizeF ZintWrapper::rss14StackedResize(QSizeF target)
{
    const double mx = ratio(target.width(), getSymbolColumn());
    return QSizeF(mx, (target.height() - mx) / 2);
}

QSizeF ZintWrapper::rss14ExpOmniStackedResize(QSizeF target)
{
    const int cols = getSymbolColumn();
    const int rows = symbolRows();
    // Five rows split into 2 bar rows and 3 separators. A target of 100 by 46 with 50 columns
    // gives mx 2, and (46 - 6) / 2 leaves 20 for each bar row.
    int barRows = 0, separatorRows = 0;
    for (int i = 0; i < rows; ++i)
        (i % 4 == 0 ? barRows : separatorRows)++;
    const double mx = ratio(target.width(), cols);
    return QSizeF(mx, ratio(target.height() - mx * separatorRows, barRows));
}

QSizeF ZintWrapper::compWithSingleSeperatorResize(QSizeF target)
{
    const double w = target.width(), h = target.height();
    const int cols = getSymbolColumn();
    // The component rows left after the separator and the linear row, clamped so that a symbol
    // with fewer rows does not add height.
    const int k = std::max(0, symbolRows() - 2);
    const double cr = m_p.compHeightRatio, sr = m_p.compSeperatorRatio, off = m_p.textOffset;
    if (!m_p.hasReadableText) {
        const double mx = ratio(w, cols);
        return QSizeF(mx, h - mx * k * cr - mx * sr);
    }
    const QSizeF text = textSize(readableText(), m_p.readableTxtFont);
    const double th = text.height();
    const double mx = ratio(std::max(w, text.width()), cols);
    const double c = mx * k * cr;
    // The linear bars take the height left by text, offset, separator and component rows, and fall
    // back to one module width when less than that remains.
    const double my = h >= mx + off + mx * sr + th + c ? h - th - c - mx * sr - off : mx;
    return QSizeF(mx, my);
}

QSizeF ZintWrapper::compWithThreeSeperatorResize(QSizeF target)
{
    const double w = target.width(), h = target.height();
    const int cols = getSymbolColumn();
    const int k = std::max(0, symbolRows() - 4);
    const double cr = m_p.compHeightRatio, sr = m_p.compSeperatorRatio;
    const double mx = w / (cols + 20);
    // The linear bars get the plain remainder, without a lower bound, so a low target can make it
    // negative. Without text the guard bars' extra length is held back instead.
    if (m_p.hasReadableText) {
        const double th = QFontMetricsF(m_p.readableTxtFont).height();
        return QSizeF(mx, h - m_p.textOffset - th - mx * k * cr - 3 * mx * sr);
    }
    return QSizeF(mx, h - mx * k * cr - 3 * mx * sr - m_p.guardBarSz);
}

QSizeF ZintWrapper::compWithRssStackExpOmniResize(QSizeF target)
{
    const int cols = getSymbolColumn();
    // Only the target's width counts, since this family's painted height follows from modSzX and
    // the row heights.
    const double mx = ratio(target.width(), cols);
    return QSizeF(mx, mx * symbolRows());
}

double ZintWrapper::general2DResize(QSizeF target)
{
    const int cols = getSymbolColumn();
    const int rows = symbolRows();
    // The larger quotient wins, so the symbol covers the target on both axes and may exceed one.
    // 21 by 21 modules in 210 by 105 give 10 and occupy 210 by 210.
    return std::max(ratio(target.height(), rows), ratio(target.width(), cols));
}

double ZintWrapper::pdf417Resize(QSizeF target)
{
    const int cols = getSymbolColumn();
    const int rows = symbolRows();
    // Works the same way with rows rowHeightRatio modules high: 10 rows at ratio 3 and 100 columns
    // in 200 by 90 give the larger of 3 and 2, and so a width of 300.
    return std::max(ratio(target.height(), double(rows) * m_p.rowHeightRatio), ratio(target.width(), cols));
}
