/*
 * Turns barcode data and settings into a zint symbol and answers questions about the result.
 * encode() replaces the held symbol, has syncOptions() copy the settings into it and zintInput()
 * choose the bytes and mode, then stores zint's result code. Results 0 and 1 count as success and
 * anything higher as an error, and the readers depend on that split. The wrapper owns one symbol
 * at a time. getSymbolRow() and getSymbolColumn() run encode() themselves; the other queries read
 * the symbol already held.
 */
#include "scenix/zintwrapper.h"

#include "zintwrapper_p.h"

#include <QFontMetricsF>
#include <QTextCodec>

#include <zint.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace scenix {
namespace detail {

// encode() calls zint through this pointer without a null check, so whatever replaces it must be a
// real function that fills in the symbol as zint does.
ZintEncodeFn zintEncode = &ZBarcode_Encode;

// The numbers are zint's symbology ids, and an unlisted one gives None. syncOptions() and
// readableTxtAvailable() keep lists of their own, so a new symbology has to be considered in all
// three.
SymbolFamily familyOf(int s)
{
    switch (s) {
    case 2: case 3: case 4: case 6: case 7: case 8: case 16: case 20: case 25:
    case 29: case 30: case 31: case 32: case 47: case 60: case 72: case 86: case 98: case 99:
        return SymbolFamily::Linear;
    case 13:
        return SymbolFamily::Ean;
    case 34: case 37:
        return SymbolFamily::Upc;
    case 55: case 56: case 84: case 106: case 108:
        return SymbolFamily::Pdf417;
    case 58: case 71: case 92: case 97: case 102: case 104: case 112: case 128:
        return SymbolFamily::Matrix;
    case 79:
        return SymbolFamily::DatabarStacked;
    case 80: case 81:
        return SymbolFamily::DatabarTriple;
    case 130:
        return SymbolFamily::CompositeEan;
    case 131: case 132: case 133: case 134:
        return SymbolFamily::CompositeSingle;
    case 135: case 136:
        return SymbolFamily::CompositeUpc;
    case 137: case 138: case 139:
        return SymbolFamily::CompositeStacked;
    default:
        return SymbolFamily::None;
    }
}

// Drops everything from the first zero byte on; data that begins with one gives an empty string.
QString utf8UpToZero(const QByteArray& bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

namespace {

// Strict UTF-8: false when the bytes are not well-formed.
bool decodeUtf8Strict(const QByteArray& bytes, QString& out)
{
    QTextCodec* codec = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    out = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    // invalidChars counts broken sequences, while remainingChars catches one cut off at the end,
    // such as a lone C3. The output is written even on failure, so callers must check the result
    // before using it.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// Pure ASCII gives false as well: its bytes are the same in Latin-1 and UTF-8, so there is nothing
// to convert.
bool latin1WithHighChars(const QString& s)
{
    bool high = false;
    for (QChar c : s) {
        if (c.unicode() > 0xFF)
            return false;
        if (c.unicode() >= 0x80)
            high = true;
    }
    return high;
}

} // namespace

// Undoes one round of UTF-8 bytes having been read as Latin-1. The two characters C3 A9 become the
// bytes C3 A9, which decode to the single character E9. A lone E9 is not valid UTF-8, so that text
// comes back unchanged.
QString undoubleUtf8(const QString& text)
{
    if (!latin1WithHighChars(text))
        return text;
    QString once;
    if (decodeUtf8Strict(text.toLatin1(), once))
        return once;
    return text;
}

// inputMode and eci are both read from and written back to the caller, and must go to zint
// together with the returned bytes. Data that is not well-formed UTF-8 is passed on untouched.
QByteArray zintInput(const QByteArray& data, int symbology, int& inputMode, int& eci)
{
    // The low three bits hold the base mode and the higher ones are flags, so the flags must be
    // masked off before comparing.
    if ((inputMode & 0x07) != UNICODE_MODE)
        return data;
    QString text;
    if (!decodeUtf8Strict(data, text))
        return data;
    if (symbology == BARCODE_QRCODE) {
        const QString once = undoubleUtf8(text);
        bool ascii = true;
        for (QChar c : once)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            return data;
        // QR readers take bytes without an ECI as Latin-1 or guess; the UTF-8
        // designator makes them read the text exactly.
        eci = 26;
        return once.toUtf8();
    }
    // Text with a character above FF stays in Unicode mode for zint to convert.
    if (!latin1WithHighChars(text))
        return data;
    // Swaps the base mode and keeps the flags. The bytes C3 A9 go out as the single byte E9, while
    // doubled text C3 83 C2 A9 goes out as C3 A9, its proper UTF-8.
    inputMode = (inputMode & ~0x07) | DATA_MODE;
    return text.toLatin1();
}

} // namespace detail
} // namespace scenix

using namespace scenix::detail;

ZintWrapper::ZintWrapper(QObject* parent)
    : QObject(parent)
{
    init();
}

ZintWrapper::~ZintWrapper()
{
    if (m_symbol)
        ZBarcode_Delete(m_symbol);
}

// Puts the wrapper back to its starting settings. m_symbol must be null or a live symbol on entry,
// since it is freed here.
void ZintWrapper::init()
{
    m_isToEncode = true;
    // A second init() must not leak the symbol it drops.
    if (m_symbol)
        ZBarcode_Delete(m_symbol);
    m_symbol = nullptr;
    // Any value above 1 reads as an error, so isError() is true until an encoding succeeds, though
    // errorText() stays empty while there is no symbol.
    m_result = 2;
    m_errorFont = QFont(QStringLiteral("Arial"));
    m_p.hasReadableText = true;
    m_p.hasQuietIndicator = false;
    m_p.textOffset = 0;
    m_p.modSzX = 0;
    m_p.modSzY = 0;
    m_p.fgColor = QColor(0, 0, 0, 255);
    m_p.readableTxtFont = _ZINT_WRAPPER_PROPERTY::defaultReadableFont();
    m_p.eanOption = 3;
    m_p.rowHeightRatio = 3;
    // The brushes hold copies of the colours, so a later colour change needs them built again.
    m_foreBrush = QBrush(m_p.fgColor, Qt::SolidPattern);
    m_backBrush = QBrush(m_p.bgColor, Qt::SolidPattern);
}

// When off, encode() keeps the held symbol and repeats its last verdict, but it still encodes once
// if there is none.
void ZintWrapper::setIsToEncode(bool on)
{
    m_isToEncode = on;
}

bool ZintWrapper::encode()
{
    if (m_isToEncode) {
        if (m_symbol) {
            ZBarcode_Delete(m_symbol);
            m_symbol = nullptr;
        }
    } else if (m_symbol) {
        return m_result <= 1;
    }

    m_symbol = ZBarcode_Create();
    if (!m_symbol) {
        m_result = ZINT_ERROR_MEMORY;
        return false;
    }
    // Must come before the symbology is read back below and before the input is prepared from the
    // mode.
    syncOptions();

    // zint's primary field holds 127 bytes; longer primary data of a symbol
    // that uses it is refused rather than cut.
    const int sym = m_symbol->symbology;
    const bool usesPrimary = sym == BARCODE_MAXICODE || (sym >= BARCODE_EANX_CC && sym <= BARCODE_DBAR_EXPSTK_CC);
    // Tests the full setting, because syncOptions() has already cut the symbol's copy to fit: 127
    // bytes pass, 128 are refused. The symbol is kept on failure so that errorText() can read its
    // message.
    if (usesPrimary && m_p.primaryData.size() > int(sizeof(m_symbol->primary)) - 1) {
        std::snprintf(m_symbol->errtxt, sizeof(m_symbol->errtxt),
                      "Error: Primary data too long (127 bytes at most)");
        m_result = ZINT_ERROR_TOO_LONG;
        return false;
    }

    int mode = m_symbol->input_mode;
    int eci = m_symbol->eci;
    const QByteArray input = zintInput(m_p.encodeData, sym, mode, eci);
    // Only the symbol receives the adjusted mode and ECI; the settings stay as they were, so the
    // next encoding starts from them again.
    m_symbol->input_mode = mode;
    m_symbol->eci = eci;
    int r = zintEncode(m_symbol, reinterpret_cast<const unsigned char*>(input.constData()), input.size());
    // Newer zint warns about symbols it made as before (for example text
    // converted to Shift JIS without an ECI); those symbols are good.
    if (r == ZINT_WARN_NONCOMPLIANT)
        r = 0;
    m_result = r;
    return r <= 1;
}

void ZintWrapper::syncOptions()
{
    if (!m_symbol)
        return;
    zint_symbol* s = m_symbol;
    s->input_mode = m_p.inputMode;
    s->symbology = m_p.symbology;
    const int n = std::min<int>(m_p.primaryData.size(), int(sizeof(s->primary)) - 1);
    std::memcpy(s->primary, m_p.primaryData.constData(), size_t(n));
    s->primary[n] = '\0';

    // zint reuses the same option fields with a different meaning for each symbology. Those
    // without a case keep the values ZBarcode_Create() gave them.
    switch (s->symbology) {
    case 8:
        s->option_2 = m_p.code39ChckDigitOpt;
        break;
    case 47:
        s->option_2 = m_p.msiPlsyChkDigitOpt;
        break;
    case 55: case 56: case 84: case 108:
        s->option_1 = m_p.pdf417CorrectionLevel;
        s->option_2 = m_p.pdf417Column;
        break;
    case 58: case 104:
        s->option_1 = m_p.qrErrCorrect;
        s->option_2 = m_p.qrCodeVersion;
        break;
    case 71:
        s->option_2 = m_p.dataMatrixSymbolSz;
        s->option_3 = m_p.dataMatrixSquareRectOpt;
        break;
    case 81:
        s->option_2 = m_p.rssExpStackedColumn;
        break;
    case 92: case 112:
        s->option_1 = m_p.aztecErrorCorrect;
        s->option_2 = m_p.aztecDataLayer;
        break;
    case 97:
        s->option_1 = m_p.microQRErrCorrect;
        s->option_2 = m_p.microQRVersion;
        break;
    case 130: case 131: case 132: case 133: case 134: case 135: case 136: case 137: case 138:
        s->option_1 = m_p.componentType;
        break;
    case 139:
        s->option_1 = m_p.componentType;
        s->option_2 = m_p.rssExpStackedColumn;
        break;
    default:
        break;
    }
}

bool ZintWrapper::isError() const
{
    return m_result > 1;
}

// The length is bounded by the array, so a message that fills it without a closing zero is not
// read past its end.
QString ZintWrapper::errorText() const
{
    if (!isError() || !m_symbol)
        return QString();
    return QString::fromUtf8(m_symbol->errtxt, int(strnlen(m_symbol->errtxt, sizeof(m_symbol->errtxt))));
}

// Unlike getSymbolRow(), this never encodes, and it gives 0 after a failure.
int ZintWrapper::symbolRows() const
{
    return m_symbol && m_result <= 1 ? m_symbol->rows : 0;
}

// A size asked for with no symbol at hand reads as empty rather than
// reaching through a null symbol.
int ZintWrapper::getSymbolRow()
{
    return encode() && m_symbol ? m_symbol->rows : 0;
}

// While encoding is switched on this builds a new symbol on each call, so asking for rows and then
// columns encodes twice.
int ZintWrapper::getSymbolColumn()
{
    return encode() && m_symbol ? m_symbol->width : 0;
}

int ZintWrapper::is_module_set(int row, int column) const
{
    // zint 2.10 and later pack eight modules to a byte, least significant bit first.
    if (!m_symbol || row < 0 || column < 0)
        return 0;
    constexpr int rowCount = int(sizeof(m_symbol->encoded_data) / sizeof(m_symbol->encoded_data[0]));
    constexpr int rowBytes = int(sizeof(m_symbol->encoded_data[0]));
    if (row >= rowCount || column >= rowBytes * 8)
        return 0;
    // Column 10 is in byte 1 (10 >> 3), at bit 2 (10 & 7).
    return (m_symbol->encoded_data[row][column >> 3] >> (column & 7)) & 1;
}

bool ZintWrapper::readableTxtAvailable() const
{
    // Before the first encoding the wrapper's own symbology answers.
    const int s = m_symbol ? m_symbol->symbology : m_p.symbology;
    switch (s) {
    case 2: case 3: case 4: case 6: case 7: case 8: case 13: case 16: case 20: case 25:
    case 29: case 30: case 31: case 32: case 34: case 37: case 47: case 60: case 72: case 79:
    case 86: case 98: case 99:
        return true;
    default:
        // Of the composite symbologies, 137 to 139 report no readable text.
        return s >= 130 && s <= 136;
    }
}

bool ZintWrapper::isReadableTxtEmpty() const
{
    return m_result > 1 || !m_symbol || m_symbol->text[0] == '\0';
}

QString ZintWrapper::readableText() const
{
    if (!m_symbol)
        return QString();
    const char* t = reinterpret_cast<const char*>(m_symbol->text);
    const QString text = undoubleUtf8(QString::fromUtf8(t, int(strnlen(t, sizeof(m_symbol->text)))));
    const int s = m_symbol->symbology;
    if ((s == BARCODE_CODE128 || s == BARCODE_CODE128B) && m_result <= 1) {
        // Code 128 shows its data, but zint blanks the control characters
        // among the bytes of a doubled UTF-8 text; take the text from the data.
        const QString data = utf8UpToZero(m_p.encodeData);
        const QString once = undoubleUtf8(data);
        // Only text that really was doubled is taken from the data; otherwise zint's own text is
        // returned. Control characters become spaces one for one, so the length stays the same.
        if (once != data) {
            QString shown = once;
            for (QChar& c : shown) {
                if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                    c = QLatin1Char(' ');
            }
            return shown;
        }
    }
    return text;
}

QSizeF ZintWrapper::errorStringSz() const
{
    if (m_result <= 1)
        return QSizeF(0, 0);
    QString text;
    if (m_symbol)
        text = QString::fromUtf8(m_symbol->errtxt, int(strnlen(m_symbol->errtxt, sizeof(m_symbol->errtxt))));
    return messageSize(text);
}

QString ZintWrapper::code2_5ChckDigit() const
{
    const int end = m_p.encodeData.indexOf('\0');
    QString digits = QString::fromLatin1(end < 0 ? m_p.encodeData : m_p.encodeData.left(end));
    // The leading zero makes the count odd, so the last digit always gets weight 3. For 1234 the
    // digits 01234 give 0 + 1 + 6 + 3 + 12 = 22, and the check digit is 8.
    if (digits.size() % 2 == 0)
        digits.prepend(QLatin1Char('0'));
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i) {
        const QChar c = digits.at(i);
        // Other characters count as 0 but still take up a position in the weighting.
        const int v = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
        sum += (i % 2 == 0) ? 3 * v : v;
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return QString::number((10 - sum % 10) % 10);
}

double ZintWrapper::zintRowHeight(int row) const
{
    // zint 2.11 gives fixed rows their height and leaves 0 for the rows that
    // share what remains of the symbol height.
    if (!m_symbol || row < 0 || row >= m_symbol->rows)
        return 0;
    if (m_symbol->row_height[row] > 0)
        return m_symbol->row_height[row];
    // With a height of 50 and rows of 20, 0 and 0, the fixed part is 20 and each of the two open
    // rows gets 15. If the fixed rows use up the height, an open row gets 0.
    double fixed = 0;
    int shared = 0;
    for (int r = 0; r < m_symbol->rows; ++r) {
        if (m_symbol->row_height[r] > 0)
            fixed += m_symbol->row_height[r];
        else
            ++shared;
    }
    const double rest = double(m_symbol->height) - fixed;
    return shared > 0 && rest > 0 ? rest / shared : 0;
}

// The width is the text's advance and the height the font's line height, so empty text has no
// width but still a height. No paint device is given, so the size is not fitted to a printer's
// resolution.
QSizeF ZintWrapper::textSize(const QString& text, const QFont& font) const
{
    QFontMetricsF fm(font);
    return QSizeF(fm.horizontalAdvance(text), fm.height());
}
