/*
 * Paints the encoded symbol, or a message in its place, into the rectangle the caller gives.
 * render() moves the origin to the rectangle's corner, calls encode() and picks a painter by
 * symbology number, so the painters work from (0, 0) and rely on m_symbol being filled. They turn
 * rows of modules into heights and hand them to fillRowRuns(), which fills the bars. The
 * horizontal shift m_barOffset is shared state and has to be settled before a painter reads it.
 * getOccupiedSz() adds up the same heights, so a change to one side needs the matching change on
 * the other.
 */
#include "scenix/zintwrapper.h"

#include "zintwrapper_p.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVector>

#include <zint.h>

#include <cstring>
#include <functional>

using namespace scenix::detail;

namespace {

// These texts must stay equal to the ones refusedLengthMessage() returns, because the occupied
// size is measured on those while the painter draws these.
const QString kInvalidLength = QStringLiteral("error: Invalid Length Input!");
const QString kInvalidLinearLength = QStringLiteral("error: Invalid Length Input in Linear Component!");

// Columns whose bars reach down by the guard-bar size, as inclusive ranges.
// Pairs of first and last column.
const int kEan8Guards[] = {0, 0, 2, 2, 32, 32, 34, 34, 64, 64, 66, 66};
// Both ends of a range count, so {46, 46, 48, 48} lengthens columns 46 and 48 and leaves 47 at the
// normal height.
const int kEan13Guards[] = {0, 0, 2, 2, 46, 46, 48, 48, 92, 92, 94, 94};
// These ranges span light columns too, which changes nothing because only dark modules are filled.
// An end such as 96 may lie past the last column, since the table is only asked about columns of
// the symbol.
const int kUpcAGuards[] = {0, 11, 46, 48, 85, 96};
const int kUpcEGuards[] = {0, 2, 46, 50};

// count is the number of pairs, half the array's length: kUpcAGuards holds six numbers and is
// passed with 3. A column left of a shifted linear row gives a negative c, which falls in no range
// and keeps the normal height.
bool inRanges(int c, const int* ranges, int count)
{
    for (int i = 0; i < count; ++i) {
        if (c >= ranges[2 * i] && c <= ranges[2 * i + 1])
            return true;
    }
    return false;
}

// Counts decoded characters rather than bytes and stops at a zero byte, so a two-byte "é" counts
// as one.
int dataLength(const QByteArray& data)
{
    return utf8UpToZero(data).size();
}

} // namespace

// Fills each horizontal run of dark modules of a row as one rectangle; runs
// of equal height are merged so antialiased edges leave no seams.
static void fillRowRuns(QPainter* p, const QBrush& brush, const ZintWrapper& w, int row, int columns,
                        double mx, double x0, double y, const std::function<double(int)>& heightOf)
{
    // The resize code gives a module width of 0 for a symbol without columns; there is nothing to
    // fill then.
    if (mx <= 0)
        return;
    int c = 0;
    while (c < columns) {
        if (!w.is_module_set(row, c)) {
            ++c;
            continue;
        }
        const double h = heightOf(c);
        int end = c + 1;
        // The exact comparison of doubles works because the callbacks return the same stored value
        // for columns of one kind. With kUpcAGuards, dark columns 10 to 12 become two rectangles:
        // 10 to 11 tall, 12 normal.
        while (end < columns && w.is_module_set(row, end) && heightOf(end) == h)
            ++end;
        // A target lower than the guard bars or the text can leave setOccupiedSz() with a negative
        // bar height; such a run is skipped.
        if (h > 0)
            p->fillRect(QRectF(x0 + mx * c, y, mx * (end - c), h), brush);
        c = end;
    }
}

void ZintWrapper::render(QPainter* painter, QRectF rect)
{
    // Pairs with the restore at the end. Painters such as render_UPC_A() change pen and font
    // without restoring them and depend on this to keep the caller's painter state intact.
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBackground(m_backBrush);
    painter->fillRect(rect, m_backBrush);
    painter->translate(rect.topLeft());

    if (encode()) {
        // The painters that shift their modules and do not measure text
        // themselves must not take an offset left by an earlier symbology.
        const SymbolFamily family = familyOf(m_symbol->symbology);
        if (family == SymbolFamily::Matrix || family == SymbolFamily::DatabarStacked)
            m_barOffset = 0;
        switch (m_symbol->symbology) {
        case 2: case 3: case 4: case 6: case 7: case 8: case 16: case 20: case 25: case 29: case 30:
        case 31: case 32: case 47: case 60: case 72: case 86: case 98: case 99:
            // The offset comes first because the bars and the text both read m_barOffset. The
            // text's origin is the lower edge of the bars.
            generateOffsets();
            render_1D(painter);
            drawReadableText(painter, QPointF(0, m_p.modSzY));
            break;
        case 13:
            render_EANX(painter);
            break;
        case 34:
            render_UPC_A(painter);
            break;
        case 37:
            render_UPC_E(painter);
            break;
        case 55: case 56: case 84: case 106: case 108:
            render_PDF417(painter);
            break;
        case 58: case 71: case 92: case 97: case 102: case 104: case 112: case 128:
            render_2D(painter);
            break;
        case 79:
            render_DatabarStacked(painter);
            break;
        case 80: case 81:
            render_DatabarStackedExpOmni(painter);
            break;
        case 130:
            render_CompositeEAN(painter);
            break;
        case 131: case 132: case 133: case 134:
            render_Composite(painter);
            break;
        case 135: case 136:
            render_CompositeUPC(painter);
            break;
        case 137: case 138: case 139:
            render_DatabarStackedComposite(painter);
            break;
        default:
            break;
        }
    } else {
        // The message stays empty when there is no symbol at all. errtxt is a fixed array, so
        // strnlen bounds the read even if no zero byte ends it.
        QString message;
        if (m_symbol)
            message = QString::fromUtf8(m_symbol->errtxt, int(strnlen(m_symbol->errtxt, sizeof(m_symbol->errtxt))));
        drawErrorMsg(painter, message);
    }
    painter->restore();
}

// Finds the shift that centres the bars when the text is wider than they are. 100 columns at
// module width 2 make 200: a text of 240 gives 20, a text of 150 gives 0. Without readable text
// the member is still cleared, because it keeps its value from one paint to the next.
void ZintWrapper::generateOffsets()
{
    if (!m_p.hasReadableText) {
        m_barOffset = 0;
        return;
    }
    const double bars = m_p.modSzX * getSymbolColumn();
    // Measured on the text that is drawn, so bars and text share one width.
    const double tw = QFontMetricsF(m_p.readableTxtFont).horizontalAdvance(readableText());
    m_barOffset = bars > tw ? 0 : (tw - bars) / 2;
}

void ZintWrapper::drawTextBox(QPainter* painter, const QRectF& box, int align, const QString& text,
                              const QFont& font)
{
    painter->setPen(QPen(m_p.fgColor));
    painter->setFont(font);
    painter->drawText(box, align, text);
}

void ZintWrapper::drawReadableText(QPainter* painter, QPointF origin)
{
    if (!m_p.hasReadableText)
        return;
    const QString text = readableText();
    QFontMetricsF fm(m_p.readableTxtFont);
    const double tw = fm.horizontalAdvance(text);
    const double th = fm.height();
    const double columns = getSymbolColumn();
    // After generateOffsets(), a zero offset means the text is no wider than the bars, so it is
    // centred on them: 150 of text over 200 of bars starts at 25. With any other offset the text
    // is the wider part and starts at x 0, while the bars are the part that moves.
    const double left = m_barOffset == 0 ? (m_p.modSzX * columns - tw) / 2 + origin.x() : 0;
    painter->save();
    drawTextBox(painter, QRectF(left, origin.y() + m_p.textOffset, tw, th), Qt::AlignCenter, text,
                m_p.readableTxtFont);
    painter->restore();
}

// The size is set before measuring, so the box fits the text as drawn. The pen is black whatever
// m_p.fgColor holds.
void ZintWrapper::drawErrorMsg(QPainter* painter, QString message)
{
    painter->save();
    m_errorFont.setPointSize(24);
    painter->setPen(QPen(QBrush(QColor(0, 0, 0, 255)), 1));
    painter->setFont(m_errorFont);
    QFontMetricsF fm(m_errorFont);
    painter->drawText(QRectF(0, 0, fm.horizontalAdvance(message), fm.height()), Qt::AlignLeft, message);
    painter->restore();
}

// Reads row 0 only and takes m_barOffset as it stands, so the caller must have set it for the
// current text.
void ZintWrapper::render_1D(QPainter* painter)
{
    const double my = m_p.modSzY;
    fillRowRuns(painter, m_foreBrush, *this, 0, m_symbol->width, m_p.modSzX, m_barOffset, 0,
                [my](int) { return my; });
}

void ZintWrapper::render_1DWithText(QPainter* painter)
{
    render_1D(painter);
    drawReadableText(painter, QPointF(0, m_p.modSzY));
}

// heights must hold at least rowCount entries. Rows are stacked without gaps: heights 20, 2, 20
// start at y 0, 20 and 22.
void ZintWrapper::drawModuleRows(QPainter* painter, const double* heights, int rowCount, double xShift)
{
    double y = 0;
    for (int r = 0; r < rowCount; ++r) {
        const double h = heights[r];
        fillRowRuns(painter, m_foreBrush, *this, r, m_symbol->width, m_p.modSzX, xShift, y,
                    [h](int) { return h; });
        y += h;
    }
}

void ZintWrapper::render_2D(QPainter* painter)
{
    // The module width serves as row pitch too, so modules are square and modSzY has no influence.
    const double mx = m_p.modSzX;
    for (int r = 0; r < m_symbol->rows; ++r)
        fillRowRuns(painter, m_foreBrush, *this, r, m_symbol->width, mx, m_barOffset, mx * r,
                    [mx](int) { return mx; });
}

void ZintWrapper::render_PDF417(QPainter* painter)
{
    const double mx = m_p.modSzX;
    // The row height follows from the module width; modSzY is not read here, so a change to it
    // alone does not alter the picture.
    const double h = m_p.rowHeightRatio * mx;
    for (int r = 0; r < m_symbol->rows; ++r)
        fillRowRuns(painter, m_foreBrush, *this, r, m_symbol->width, mx, 0, h * r,
                    [h](int) { return h; });
}

void ZintWrapper::render_Composite(QPainter* painter)
{
    const double mx = m_p.modSzX;
    const int rows = m_symbol->rows;
    const double ch = mx * m_p.compHeightRatio;
    const double sh = mx * m_p.compSeperatorRatio;
    const double my = m_p.modSzY;
    const int columns = m_symbol->width;
    double y = 0;
    // Rows are told apart by their distance from the end. With 5 rows, 0 to 2 are component rows,
    // 3 is the separator and 4 the linear row.
    for (int r = 0; r <= rows - 3; ++r) {
        fillRowRuns(painter, m_foreBrush, *this, r, columns, mx, 0, y, [ch](int) { return ch; });
        y += ch;
    }
    // These two checks keep the row index from going negative when the symbol has fewer rows than
    // the layout expects.
    if (rows >= 2) {
        fillRowRuns(painter, m_foreBrush, *this, rows - 2, columns, mx, 0, y, [sh](int) { return sh; });
        y += sh;
    }
    if (rows >= 1) {
        fillRowRuns(painter, m_foreBrush, *this, rows - 1, columns, mx, 0, y, [my](int) { return my; });
        y += my;
    }
    // The rows above were painted from x 0, so the offset worked out here only places the text.
    generateOffsets();
    drawReadableText(painter, QPointF(0, y));
}

void ZintWrapper::render_DatabarStacked(QPainter* painter)
{
    const int rows = m_symbol->rows;
    QVector<double> heights(rows);
    double total = 0;
    for (int d = 0; d < rows; ++d) {
        // Clearing the bit of value 2 leaves 0 for rows 0 and 2, which get the bar height; row 1
        // leaves 1 and becomes a separator one module high. Three rows therefore total 2 * modSzY
        // + modSzX, the height getOccupiedSz() reports.
        heights[d] = (d != 0 && (d & ~2) != 0) ? m_p.modSzX : m_p.modSzY;
        total += heights[d];
    }
    drawModuleRows(painter, heights.constData(), rows, m_barOffset);
    drawReadableText(painter, QPointF(0, total));
}

void ZintWrapper::render_DatabarStackedExpOmni(QPainter* painter)
{
    const int rows = m_symbol->rows;
    QVector<double> heights(rows);
    // Every fourth row holds bars: of 5 rows, 0 and 4 are bars and 1 to 3 separators.
    // getOccupiedSz() and rss14ExpOmniStackedResize() apply the same rule and must stay in step.
    for (int i = 0; i < rows; ++i)
        heights[i] = (i % 4 == 0) ? m_p.modSzY : m_p.modSzX;
    drawModuleRows(painter, heights.constData(), rows, 0);
}

void ZintWrapper::render_DatabarStackedComposite(QPainter* painter)
{
    const int rows = m_symbol->rows;
    QVector<double> heights(rows);
    // zintRowHeight() gives each row's height in modules, so modSzX alone scales the symbol in
    // both directions.
    for (int r = 0; r < rows; ++r)
        heights[r] = m_p.modSzX * zintRowHeight(r);
    drawModuleRows(painter, heights.constData(), rows, 0);
}

// --- EAN and UPC -----------------------------------------------------------

void ZintWrapper::render_EANX(QPainter* painter)
{
    painter->save();
    // Options 0 and 1 are drawn through render_1D(), which needs a fresh offset. An option outside
    // 0 to 3 draws nothing.
    switch (m_p.eanOption) {
    case 0:
        generateOffsets();
        render_EAN2(painter);
        break;
    case 1:
        generateOffsets();
        render_EAN5(painter);
        break;
    case 2:
        render_EAN8(painter);
        break;
    case 3:
        generateOffsets();
        render_EAN13(painter);
        break;
    default:
        break;
    }
    painter->restore();
}

void ZintWrapper::render_EAN2(QPainter* painter)
{
    // Only longer data is refused; one character passes. refusedLengthMessage() repeats these
    // limits, so both have to change together.
    if (dataLength(m_p.encodeData) > 2) {
        drawErrorMsg(painter, kInvalidLength);
        return;
    }
    render_1DWithText(painter);
}

void ZintWrapper::render_EAN5(QPainter* painter)
{
    if (dataLength(m_p.encodeData) > 5) {
        drawErrorMsg(painter, kInvalidLength);
        return;
    }
    render_1DWithText(painter);
}

// The bars start ten modules in, the left half of the 20 extra columns in getOccupiedSz().
// colShift is the column where the linear symbol begins: with a shift of 1, column 47 is looked up
// in the guard table as 46.
void ZintWrapper::drawEanBars(QPainter* painter, int row, double y, int colShift, const int* ext, int extCount)
{
    const double my = m_p.modSzY;
    const double tall = my + m_p.guardBarSz;
    fillRowRuns(painter, m_foreBrush, *this, row, m_symbol->width, m_p.modSzX, 10 * m_p.modSzX, y,
                [=](int c) { return inRanges(c - colShift, ext, extCount) ? tall : my; });
}

void ZintWrapper::spreadDigits(QPainter* painter, const QString& group, double x0, double width, int gaps,
                               double y)
{
    const QFont& font = m_p.readableTxtFont;
    QFontMetricsF fm(font);
    const double h = fm.height();
    // The free width is shared out evenly, so gaps must be one more than the digits. Six digits of
    // width 5 in a width of 86 leave 56, or 8 for each of 7 gaps: they start at 8, 21, 34 and so
    // on, and the last ends at 78. Each position multiplies the digit's own width by its index, so
    // even spacing relies on digits of equal width.
    const double gap = (width - fm.horizontalAdvance(group)) / gaps;
    for (int j = 0; j < group.size(); ++j) {
        const QString digit = group.mid(j, 1);
        const double wj = fm.horizontalAdvance(digit);
        drawTextBox(painter, QRectF(x0 + j * wj + (j + 1) * gap, y, wj, h), Qt::AlignCenter, digit, font);
    }
}

// The readable font at 70 % for the outer digits of UPC symbols.
static QFont smallDigitFont(const QFont& font)
{
    // QFont reports -1 for the unit that was not used to set its size, so the positive one tells
    // which to scale. 12 pixels become 8 after truncation, and the lower bound of 1 is there
    // because a pixel size has to be above zero.
    QFont small(font);
    if (font.pixelSize() > 0)
        small.setPixelSize(qMax(1, int(font.pixelSize() * 0.7)));
    else if (font.pointSizeF() > 0)
        small.setPointSizeF(font.pointSizeF() * 0.7);
    return small;
}

void ZintWrapper::render_EAN8(QPainter* painter)
{
    if (dataLength(m_p.encodeData) != 7) {
        drawErrorMsg(painter, kInvalidLength);
        return;
    }
    drawEanBars(painter, 0, 0, 0, kEan8Guards, 6);
    if (!m_p.hasReadableText)
        return;
    const double mx = m_p.modSzX, margin = 10 * mx;
    const QFont& font = m_p.readableTxtFont;
    const double h = QFontMetricsF(font).height();
    // The text begins below the normal bars, while the guard bars run guardBarSz further down
    // between the groups.
    const double y = m_p.modSzY + m_p.textOffset;
    const QString text = readableText();
    // The slots lie between the guards: 3 + 29 = 32 is where the middle guard starts, and 35 + 29
    // = 64 where the right one does.
    drawTextBox(painter, QRectF(3 * mx + margin, y, 29 * mx, h), Qt::AlignCenter, text.mid(0, 4), font);
    drawTextBox(painter, QRectF(35 * mx + margin, y, 29 * mx, h), Qt::AlignCenter, text.mid(4), font);
    if (m_p.hasQuietIndicator) {
        drawTextBox(painter, QRectF(0, y, margin, h), Qt::AlignLeft, QStringLiteral("<"), font);
        drawTextBox(painter, QRectF(67 * mx + margin, y, margin, h), Qt::AlignRight, QStringLiteral(">"), font);
    }
}

void ZintWrapper::render_EAN13(QPainter* painter)
{
    if (dataLength(m_p.encodeData) != 12) {
        drawErrorMsg(painter, kInvalidLength);
        return;
    }
    drawEanBars(painter, 0, 0, 0, kEan13Guards, 6);
    if (!m_p.hasReadableText)
        return;
    const double mx = m_p.modSzX, margin = 10 * mx;
    const QFont& font = m_p.readableTxtFont;
    const double h = QFontMetricsF(font).height();
    const double y = m_p.modSzY + m_p.textOffset;
    const QString text = readableText();
    // The first character stands in the left margin, before the first guard bar. The other groups
    // fill the slots from column 3 to 46 and from 49 to 92, with seven gaps around six digits.
    drawTextBox(painter, QRectF(0, y, margin, h), Qt::AlignLeft, text.mid(0, 1), font);
    spreadDigits(painter, text.mid(1, 6), 3 * mx + margin, 43 * mx, 7, y);
    spreadDigits(painter, text.mid(7), 49 * mx + margin, 43 * mx, 7, y);
    if (m_p.hasQuietIndicator)
        drawTextBox(painter, QRectF(95 * mx + margin, y, margin, h), Qt::AlignRight, QStringLiteral(">"), font);
}

void ZintWrapper::render_UPC_A(QPainter* painter)
{
    // No length is refused for this family, in line with refusedLengthMessage(), which returns an
    // empty text for it.
    drawEanBars(painter, 0, 0, 0, kUpcAGuards, 3);
    if (!m_p.hasReadableText)
        return;
    const double mx = m_p.modSzX, margin = 10 * mx;
    const QFont& font = m_p.readableTxtFont;
    const double h = QFontMetricsF(font).height();
    const double y = m_p.modSzY + m_p.textOffset;
    const QString text = readableText();
    // The text is split as 1, 5, 5 and 1 characters. The two inner groups take columns 11 to 46
    // and 49 to 85, with six gaps around five digits.
    spreadDigits(painter, text.mid(1, 5), 11 * mx + margin, 35 * mx, 6, y);
    spreadDigits(painter, text.mid(6, 5), 49 * mx + margin, 36 * mx, 6, y);
    const QFont small = smallDigitFont(font);
    // The box keeps the height of the full-size font, so bottom alignment brings the smaller
    // digits down to the lower edge of the larger ones' line.
    drawTextBox(painter, QRectF(0, y, margin, h), Qt::AlignLeft | Qt::AlignBottom, text.mid(0, 1), small);
    drawTextBox(painter, QRectF(95 * mx + margin, y, margin, h), Qt::AlignRight | Qt::AlignBottom, text.mid(11),
                small);
}

void ZintWrapper::render_UPC_E(QPainter* painter)
{
    drawEanBars(painter, 0, 0, 0, kUpcEGuards, 2);
    if (!m_p.hasReadableText)
        return;
    const double mx = m_p.modSzX, margin = 10 * mx;
    const QFont& font = m_p.readableTxtFont;
    const double h = QFontMetricsF(font).height();
    const double y = m_p.modSzY + m_p.textOffset;
    const QString text = readableText();
    // Characters 1 to 6 share the slot from column 3 to 46; character 0 goes into the left margin
    // and whatever follows from 7 on into the right.
    spreadDigits(painter, text.mid(1, 6), 3 * mx + margin, 43 * mx, 7, y);
    const QFont small = smallDigitFont(font);
    drawTextBox(painter, QRectF(0, y, margin, h), Qt::AlignLeft | Qt::AlignBottom, text.mid(0, 1), small);
    drawTextBox(painter, QRectF(50 * mx + margin, y, margin, h), Qt::AlignRight | Qt::AlignBottom, text.mid(7),
                small);
}

// The linear row of a composite can begin to the right of column 0. Its first dark module is its
// first guard bar, and the guard tables and text slots count from there. A row without dark
// modules gives 0.
int ZintWrapper::linearStartColumn(int row) const
{
    for (int c = 0; c < m_symbol->width; ++c) {
        if (is_module_set(row, c))
            return c;
    }
    return 0;
}

// Component rows, three separator rows and the linear row of an EAN or UPC
// composite; returns the height above the linear row.
static double drawCompositeUpperRows(QPainter* painter, const QBrush& brush, const ZintWrapper& w, int rows,
                                     int columns, double mx, double ch, double sh)
{
    double y = 0;
    for (int r = 0; r < rows - 1; ++r) {
        // With 7 rows, 0 to 2 get the component height and 3 to 5 the separator height, so the
        // result is 3 * ch + 3 * sh. With 4 rows no component row is left and the three upper rows
        // are separators.
        const double h = r <= rows - 5 ? ch : sh;
        fillRowRuns(painter, brush, w, r, columns, mx, 10 * mx, y, [h](int) { return h; });
        y += h;
    }
    return y;
}

void ZintWrapper::render_CompositeEAN(QPainter* painter)
{
    const int primaryLength = dataLength(m_p.primaryData);
    // Option and length have to agree: option 2 with 12 characters is refused, and so are options
    // 0 and 1 whatever the length.
    const bool ean8 = m_p.eanOption == 2 && primaryLength == 7;
    const bool ean13 = m_p.eanOption == 3 && primaryLength == 12;
    if (!ean8 && !ean13) {
        drawErrorMsg(painter, kInvalidLinearLength);
        return;
    }
    const double mx = m_p.modSzX, margin = 10 * mx;
    const int rows = m_symbol->rows;
    // The upper rows go first because their total height is the y at which the linear row starts.
    const double P = drawCompositeUpperRows(painter, m_foreBrush, *this, rows, m_symbol->width, mx,
                                            mx * m_p.compHeightRatio, mx * m_p.compSeperatorRatio);
    const int O = linearStartColumn(rows - 1);
    if (ean8)
        drawEanBars(painter, rows - 1, P, O, kEan8Guards, 6);
    else
        drawEanBars(painter, rows - 1, P, O, kEan13Guards, 6);
    if (!m_p.hasReadableText)
        return;
    const QFont& font = m_p.readableTxtFont;
    const double h = QFontMetricsF(font).height();
    const double y = P + m_p.modSzY + m_p.textOffset;
    // The digits move with the bars: a start column of 1 at module width 2 shifts them by 2.
    const double shift = O * mx;
    const QString text = readableText();
    if (ean8) {
        drawTextBox(painter, QRectF(3 * mx + margin + shift, y, 29 * mx, h), Qt::AlignCenter, text.mid(0, 4), font);
        drawTextBox(painter, QRectF(35 * mx + margin + shift, y, 29 * mx, h), Qt::AlignCenter, text.mid(4), font);
        if (m_p.hasQuietIndicator) {
            drawTextBox(painter, QRectF(shift, y, margin, h), Qt::AlignLeft, QStringLiteral("<"), font);
            drawTextBox(painter, QRectF(67 * mx + margin + shift, y, margin, h), Qt::AlignRight,
                        QStringLiteral(">"), font);
        }
    } else {
        drawTextBox(painter, QRectF(shift, y, margin, h), Qt::AlignLeft, text.mid(0, 1), font);
        // Each group is centred as one string here, not spread digit by digit as in
        // render_EAN13().
        drawTextBox(painter, QRectF(3 * mx + margin + shift, y, 43 * mx, h), Qt::AlignCenter, text.mid(1, 6), font);
        drawTextBox(painter, QRectF(49 * mx + margin + shift, y, 43 * mx, h), Qt::AlignCenter, text.mid(7), font);
        if (m_p.hasQuietIndicator)
            drawTextBox(painter, QRectF(95 * mx + margin + shift, y, margin, h), Qt::AlignRight,
                        QStringLiteral(">"), font);
    }
}

void ZintWrapper::render_CompositeUPC(QPainter* painter)
{
    const bool upcA = m_p.symbology == 135;
    const double mx = m_p.modSzX, margin = 10 * mx;
    const int rows = m_symbol->rows;
    const double P = drawCompositeUpperRows(painter, m_foreBrush, *this, rows, m_symbol->width, mx,
                                            mx * m_p.compHeightRatio, mx * m_p.compSeperatorRatio);
    const int O = linearStartColumn(rows - 1);
    // Each table goes with its own number of pairs; passing 3 with the UPC-E table would read past
    // its end.
    if (upcA)
        drawEanBars(painter, rows - 1, P, O, kUpcAGuards, 3);
    else
        drawEanBars(painter, rows - 1, P, O, kUpcEGuards, 2);
    if (!m_p.hasReadableText)
        return;
    const QFont& font = m_p.readableTxtFont;
    const QFont small = smallDigitFont(font);
    const double h = QFontMetricsF(font).height();
    const double y = P + m_p.modSzY + m_p.textOffset;
    const double shift = O * mx;
    const QString text = readableText();
    if (upcA) {
        drawTextBox(painter, QRectF(11 * mx + margin + shift, y, 35 * mx, h), Qt::AlignCenter, text.mid(1, 5), font);
        drawTextBox(painter, QRectF(49 * mx + margin + shift, y, 36 * mx, h), Qt::AlignCenter, text.mid(6, 5), font);
        drawTextBox(painter, QRectF(0, y, margin, h), Qt::AlignLeft | Qt::AlignBottom, text.mid(0, 1), small);
        drawTextBox(painter, QRectF(95 * mx + margin + shift, y, margin, h), Qt::AlignRight | Qt::AlignBottom,
                    text.mid(11), small);
    } else {
        drawTextBox(painter, QRectF(3 * mx + margin + shift, y, 43 * mx, h), Qt::AlignCenter, text.mid(1, 6), font);
        drawTextBox(painter, QRectF(0, y, margin, h), Qt::AlignLeft | Qt::AlignBottom, text.mid(0, 1), small);
        drawTextBox(painter, QRectF(50 * mx + margin + shift, y, margin, h), Qt::AlignRight | Qt::AlignBottom,
                    text.mid(7), small);
    }
}
