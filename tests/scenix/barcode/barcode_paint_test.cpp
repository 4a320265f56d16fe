// Painting and sizing of every symbol family, checked with outside decoders
// and against the ink each painted symbol leaves.

#include "barcode_test_util.h"

#include "scenix/zintwrapper.h"

#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each UTF-8 byte is read as a Latin-1 character and encoded once more: ë goes from C3 AB to C3 83
// C2 AB, while ASCII stays as it is. The cases use it to show that text arriving doubly encoded
// comes out of the symbol readable.
QByteArray doubleUtf8(const QString& text)
{
    return QString::fromLatin1(text.toUtf8()).toUtf8();
}

struct Symbol {
    // The name ends up in the test's name, so within one table it must be unique and made of
    // letters, digits and underscores.
    const char* name;
    int symbology;
    QByteArray data;
    // Empty except for the composites, where it holds the content of the linear part while data
    // goes into the 2D part.
    QByteArray primary;
    // Picks the kind of EAN symbol: 0 a two-digit add-on, 1 a five-digit add-on, 2 EAN-8, 3
    // EAN-13. The cases of other families pass 3.
    int eanOption;
};

// mx is the width of a module and my, for linear symbols, the height of the bars, both in pixels
// of the test images. Calling it again on the same wrapper replaces the symbol, the modules and
// the font, but leaves settings such as readable text, guard length and text offset as they were.
void setUp(ZintWrapper& w, const Symbol& s, double mx, double my)
{
    w.setSymbology(s.symbology);
    w.setEncodeData(s.data);
    w.setPrimaryData(s.primary);
    w.setEANoption(s.eanOption);
    w.setModSzX(mx);
    w.setModSzY(my);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(20);
    w.setTextFont(f);
}

// --- Outside decoders read what we paint ----------------------------------
// zbar reads the linear part of composites; it has no DataBar Limited, 2 of 5
// variants other than Interleaved, PDF417, Aztec or Micro QR, and it drops
// Code 128's extended (FNC4) characters. Those are checked by their modules.

struct DecodeCase {
    Symbol symbol;
    QString expected; // what the decoder reports
    bool dataMatrix;
};

class BarcodeDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(BarcodeDecode, DecoderReadsTheContent)
{
    const DecodeCase c = GetParam();
    ZintWrapper w;
    setUp(w, c.symbol, 3, 90);
    ASSERT_TRUE(w.encode()) << w.result();
    // The margin of 60 pixels is 20 modules at this module width, which gives the decoders the
    // light border they need to find the symbol.
    const QImage img = bctest::paintWithQuietZone(w, 60);
    if (c.dataMatrix) {
        EXPECT_EQ(bctest::dmtxDecode(img), c.expected);
    } else {
        const QStringList decoded = bctest::zbarDecode(img);
        ASSERT_EQ(decoded.size(), 1) << decoded.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(decoded.first(), c.expected);
    }
}

// The expected strings include what some families add. EAN-13 takes 12 digits and gains a check
// digit: the weighted sum of 590123412345 is 17 + 3 * 22 = 83, so a 7 follows. zbar reports UPC-A
// as EAN-13 with a zero in front. UPC-E 0123456 expands to 01234500006 with check digit 5, and the
// same zero goes in front. DataBar puts 01 before its 13 digits and a check digit after them. For
// composites the expected text is that of the linear part.
INSTANTIATE_TEST_SUITE_P(Families, BarcodeDecode,
    ::testing::Values(
        DecodeCase{{"code128", 20, "Plaquette-2026", {}, 3}, QStringLiteral("Plaquette-2026"), false},
        DecodeCase{{"code128b", 60, "card 42", {}, 3}, QStringLiteral("card 42"), false},
        DecodeCase{{"code39", 8, "CARD42", {}, 3}, QStringLiteral("CARD42"), false},
        DecodeCase{{"code93", 25, "CARD93", {}, 3}, QStringLiteral("CARD93"), false},
        DecodeCase{{"interleaved25", 3, "12345670", {}, 3}, QStringLiteral("12345670"), false},
        DecodeCase{{"gs1_128", 16, "[01]98898765432106", {}, 3}, QStringLiteral("0198898765432106"), false},
        DecodeCase{{"ean13", 13, "590123412345", {}, 3}, QStringLiteral("5901234123457"), false},
        DecodeCase{{"ean8", 13, "1234567", {}, 2}, QStringLiteral("12345670"), false},
        DecodeCase{{"upca", 34, "01234567890", {}, 3}, QStringLiteral("0012345678905"), false},
        DecodeCase{{"upce", 37, "0123456", {}, 3}, QStringLiteral("0012345000065"), false},
        DecodeCase{{"databar", 29, "1234567890123", {}, 3}, QStringLiteral("0112345678901231"), false},
        DecodeCase{{"databar_exp", 31, "[01]98898765432106[3202]012345", {}, 3},
                   QStringLiteral("01988987654321063202012345"), false},
        DecodeCase{{"ean14", 72, "1234567890123", {}, 3}, QStringLiteral("0112345678901231"), false},
        DecodeCase{{"hibc128", 98, "A123BJC5D6E71", {}, 3}, QStringLiteral("+A123BJC5D6E71G"), false},
        DecodeCase{{"hibc39", 99, "A123BJC5D6E71", {}, 3}, QStringLiteral("+A123BJC5D6E71G"), false},
        DecodeCase{{"databar_stk", 79, "1234567890123", {}, 3}, QStringLiteral("0112345678901231"), false},
        DecodeCase{{"databar_omnstk", 80, "1234567890123", {}, 3}, QStringLiteral("0112345678901231"), false},
        DecodeCase{{"databar_expstk", 81, "[01]98898765432106[3202]012345[15]991231", {}, 3},
                   QStringLiteral("0198898765432106320201234515991231"), false},
        DecodeCase{{"ean13_cc", 130, "[99]1234-abcd", "331234567890", 3}, QStringLiteral("3312345678903"), false},
        DecodeCase{{"gs1_128_cc", 131, "[99]1234-abcd", "[01]03312345678903", 3},
                   QStringLiteral("0103312345678903"), false},
        DecodeCase{{"databar_cc", 132, "[99]1234-abcd", "1234567890123", 3}, QStringLiteral("0112345678901231"), false},
        DecodeCase{{"upca_cc", 135, "[99]1234-abcd", "01234567890", 3}, QStringLiteral("0012345678905"), false},
        DecodeCase{{"qr", 58, "https://example.org/card/0042", {}, 3},
                   QStringLiteral("https://example.org/card/0042"), false},
        DecodeCase{{"qr_chinese", 58, doubleUtf8(QStringLiteral("持卡人：张三，编号 0042")), {}, 3},
                   QStringLiteral("持卡人：张三，编号 0042"), false},
        DecodeCase{{"qr_latin1", 58, doubleUtf8(QStringLiteral("Zoë Müller")), {}, 3},
                   QStringLiteral("Zoë Müller"), false},
        // Text that reaches the wrapper encoded once reads the same.
        DecodeCase{{"qr_chinese_once", 58, QStringLiteral("这是一张卡").toUtf8(), {}, 3},
                   QStringLiteral("这是一张卡"), false},
        DecodeCase{{"datamatrix", 71, "Data Matrix 0123456789", {}, 3}, QStringLiteral("Data Matrix 0123456789"), true},
        DecodeCase{{"datamatrix_chinese", 71, doubleUtf8(QStringLiteral("持卡人 张三")), {}, 3},
                   QStringLiteral("持卡人 张三"), true}),
    [](const ::testing::TestParamInfo<DecodeCase>& i) { return std::string(i.param.symbol.name); });

// zxing-cpp reads the 2D families zbar has not, at whole and at fractional
// module widths (a 0.25 mm module at 300 dpi is 2.95 pixels).
struct ZxingCase {
    Symbol symbol;
    // Unlike in the zbar cases the module width varies. At 2.95 the module edges fall between
    // pixels, so uneven rounding in the painter could show up as an unreadable symbol.
    double mx;
    QString expected; // "format<TAB>text" as the decoder reports it
};

class BarcodeDecodeZxing : public ::testing::TestWithParam<ZxingCase> {};

TEST_P(BarcodeDecodeZxing, DecoderReadsTheContent)
{
    const ZxingCase c = GetParam();
    ZintWrapper w;
    setUp(w, c.symbol, c.mx, 90);
    ASSERT_TRUE(w.encode()) << w.result();
    const QStringList decoded = bctest::zxingDecode(bctest::paintWithQuietZone(w, 60));
    ASSERT_EQ(decoded.size(), 1) << decoded.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(decoded.first(), c.expected);
}

// The format name has to be spelled as the decoder reports it, MircoQRCode included. HIBC symbols
// gain a plus sign and a check character: for A123 the values 41 + 10 + 1 + 2 + 3 make 57, which
// leaves 14 modulo 43, the letter E. The Chinese cases pass doubly encoded text and expect it back
// plain.
INSTANTIATE_TEST_SUITE_P(Families, BarcodeDecodeZxing,
    ::testing::Values(
        ZxingCase{{"pdf417", 55, "PDF417 card data", {}, 3}, 3, QStringLiteral("PDF417\tPDF417 card data")},
        ZxingCase{{"pdf417_fractional", 55, "PDF417 card data", {}, 3}, 2.95,
                  QStringLiteral("PDF417\tPDF417 card data")},
        ZxingCase{{"pdf417_chinese", 55, doubleUtf8(QStringLiteral("持卡人 张三")), {}, 3}, 3,
                  QStringLiteral("PDF417\t持卡人 张三")},
        ZxingCase{{"pdf417trunc", 56, "PDF417 card", {}, 3}, 3, QStringLiteral("PDF417\tPDF417 card")},
        ZxingCase{{"hibc_pdf417", 106, "A123", {}, 3}, 3, QStringLiteral("PDF417\t+A123E")},
        ZxingCase{{"aztec", 92, "Aztec card 77", {}, 3}, 3, QStringLiteral("Aztec\tAztec card 77")},
        ZxingCase{{"aztec_chinese", 92, doubleUtf8(QStringLiteral("持卡人 张三")), {}, 3}, 2.95,
                  QStringLiteral("Aztec\t持卡人 张三")},
        ZxingCase{{"hibc_aztec", 112, "A123", {}, 3}, 3, QStringLiteral("Aztec\t+A123E")},
        ZxingCase{{"microqr", 97, "12345", {}, 3}, 3, QStringLiteral("MircoQRCode\t12345")},
        ZxingCase{{"microqr_chinese", 97, doubleUtf8(QStringLiteral("张三")), {}, 3}, 3,
                  QStringLiteral("MircoQRCode\t张三")},
        ZxingCase{{"hibc_dm", 102, "A123", {}, 3}, 3, QStringLiteral("DataMatrix\t+A123E")},
        ZxingCase{{"hibc_qr", 104, "A123", {}, 3}, 3, QStringLiteral("QRCode\t+A123E")},
        ZxingCase{{"qr_chinese_fractional", 58, doubleUtf8(QStringLiteral("持卡人：张三，编号 0042")), {}, 3}, 2.95,
                  QStringLiteral("QRCode\t持卡人：张三，编号 0042")},
        ZxingCase{{"datamatrix_fractional", 71, "Data Matrix 0123456789", {}, 3}, 2.95,
                  QStringLiteral("DataMatrix\tData Matrix 0123456789")}),
    [](const ::testing::TestParamInfo<ZxingCase>& i) { return std::string(i.param.symbol.name); });

// --- The painted ink fills the occupied size ------------------------------

struct InkCase {
    Symbol symbol;
    bool quietZones; // EAN, UPC and their composites keep 10 modules each side
};

class BarcodeInk : public ::testing::TestWithParam<InkCase> {};

TEST_P(BarcodeInk, InkBoundingBoxIsTheOccupiedSize)
{
    const InkCase c = GetParam();
    constexpr double mx = 3, my = 60;
    constexpr int margin = 20;
    ZintWrapper w;
    setUp(w, c.symbol, mx, my);
    // Readable text would enlarge the occupied size, so it is left out until the bars are checked.
    // The guard length is set all the same, to show that the height includes it where a family has
    // guards.
    w.setHasReadableText(false);
    w.setGuardBarSz(12);
    ASSERT_TRUE(w.encode()) << w.result();

    const QSizeF occ = w.getOccupiedSz();
    const QImage img = bctest::paintWithQuietZone(w, margin);
    const QRect ink = bctest::inkRect(img);
    ASSERT_FALSE(ink.isNull());

    // The outermost dark modules of zint's matrix bound the ink sideways.
    const int rows = w.getSymbolRow(), cols = w.getSymbolColumn();
    // A symbol may start or end with light columns, which take up room but leave no ink. Starting
    // from cols and -1, the first dark module sets both bounds.
    int minCol = cols, maxCol = -1;
    for (int r = 0; r < rows; ++r)
        for (int col = 0; col < cols; ++col)
            if (w.is_module_set(r, col)) {
                minCol = std::min(minCol, col);
                maxCol = std::max(maxCol, col);
            }
    const double q = c.quietZones ? 10 * mx : 0;
    EXPECT_EQ(occ.width(), 2 * q + mx * cols);
    EXPECT_EQ(ink.left(), margin + q + mx * minCol);
    // QRect's right and bottom edges are the last pixels inside, hence the minus one. In EAN-13
    // the last dark column is 94, so the ink ends at 20 + 30 + 285 - 1 = 334.
    EXPECT_EQ(ink.right(), margin + q + mx * (maxCol + 1) - 1);
    EXPECT_EQ(ink.top(), margin);
    EXPECT_EQ(ink.bottom(), margin + occ.height() - 1);

    // With the readable text on, in a font wide enough to pass the bars of
    // the short symbols, text and bars stay inside the occupied size.
    w.setHasReadableText(true);
    w.setTextOffset(4);
    for (int px : {20, 60}) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(px);
        w.setTextFont(f);
        // The size is asked for again with each font, since the text can determine the width and
        // adds to the height. The upper limits below are one pixel more generous than the exact
        // test of the bars, which leaves room for the smoothed edges of letters.
        const QSizeF withText = w.getOccupiedSz();
        const QRect textInk = bctest::inkRect(bctest::paintWithQuietZone(w, margin));
        ASSERT_FALSE(textInk.isNull());
        EXPECT_GE(textInk.left(), margin) << px;
        EXPECT_GE(textInk.top(), margin) << px;
        EXPECT_LE(textInk.right(), margin + withText.width()) << px;
        EXPECT_LE(textInk.bottom(), margin + withText.height()) << px;
    }
}

// This table also covers families that neither decoder table contains, such as the other 2 of 5
// variants, Telepen, MSI and Plessey. The two-digit and five-digit add-ons share symbology 13 with
// EAN-8 and EAN-13 but get no quiet zones, so their flag is false.
INSTANTIATE_TEST_SUITE_P(Families, BarcodeInk,
    ::testing::Values(
        InkCase{{"code128", 20, "Plaquette", {}, 3}, false},
        InkCase{{"code128b", 60, "card", {}, 3}, false},
        InkCase{{"code39", 8, "CARD42", {}, 3}, false},
        InkCase{{"c25matrix", 2, "123456", {}, 3}, false},
        InkCase{{"c25inter", 3, "123456", {}, 3}, false},
        InkCase{{"c25iata", 4, "123456", {}, 3}, false},
        InkCase{{"c25logic", 6, "123456", {}, 3}, false},
        InkCase{{"c25ind", 7, "123456", {}, 3}, false},
        InkCase{{"gs1_128", 16, "[01]98898765432106", {}, 3}, false},
        InkCase{{"code93", 25, "CARD93", {}, 3}, false},
        InkCase{{"databar", 29, "1234567890123", {}, 3}, false},
        InkCase{{"databar_ltd", 30, "0123456789012", {}, 3}, false},
        InkCase{{"databar_exp", 31, "[01]98898765432106", {}, 3}, false},
        InkCase{{"telepen", 32, "ABC", {}, 3}, false},
        InkCase{{"msi", 47, "123456", {}, 3}, false},
        InkCase{{"ean14", 72, "1234567890123", {}, 3}, false},
        InkCase{{"plessey", 86, "1234", {}, 3}, false},
        InkCase{{"hibc128", 98, "A123", {}, 3}, false},
        InkCase{{"hibc39", 99, "A123", {}, 3}, false},
        InkCase{{"ean2", 13, "12", {}, 0}, false},
        InkCase{{"ean5", 13, "12345", {}, 1}, false},
        InkCase{{"ean8", 13, "1234567", {}, 2}, true},
        InkCase{{"ean13", 13, "590123412345", {}, 3}, true},
        InkCase{{"upca", 34, "01234567890", {}, 3}, true},
        InkCase{{"upce", 37, "0123456", {}, 3}, true},
        InkCase{{"pdf417", 55, "PDF417 card", {}, 3}, false},
        InkCase{{"pdf417comp", 56, "PDF417 card", {}, 3}, false},
        InkCase{{"micropdf", 84, "MicroPDF", {}, 3}, false},
        InkCase{{"hibcpdf", 106, "A123", {}, 3}, false},
        InkCase{{"hibcmicpdf", 108, "A123", {}, 3}, false},
        InkCase{{"qr", 58, "https://example.org", {}, 3}, false},
        InkCase{{"datamatrix", 71, "Data Matrix", {}, 3}, false},
        InkCase{{"aztec", 92, "Aztec card", {}, 3}, false},
        InkCase{{"microqr", 97, "12345", {}, 3}, false},
        InkCase{{"hibcdm", 102, "A123", {}, 3}, false},
        InkCase{{"hibcqr", 104, "A123", {}, 3}, false},
        InkCase{{"hibcaztec", 112, "A123", {}, 3}, false},
        InkCase{{"azrune", 128, "125", {}, 3}, false},
        InkCase{{"databar_stk", 79, "1234567890123", {}, 3}, false},
        InkCase{{"databar_omnstk", 80, "1234567890123", {}, 3}, false},
        InkCase{{"databar_expstk", 81, "[01]98898765432106[3202]012345[15]991231", {}, 3}, false},
        InkCase{{"ean13_cc", 130, "[99]1234-abcd", "331234567890", 3}, true},
        InkCase{{"ean8_cc", 130, "[99]1234-abcd", "1234567", 2}, true},
        InkCase{{"gs1_128_cc", 131, "[99]1234-abcd", "[01]03312345678903", 3}, false},
        InkCase{{"databar_cc", 132, "[99]1234-abcd", "1234567890123", 3}, false},
        InkCase{{"databar_ltd_cc", 133, "[99]1234-abcd", "0123456789012", 3}, false},
        InkCase{{"databar_exp_cc", 134, "[99]1234-abcd", "[01]98898765432106", 3}, false},
        InkCase{{"upca_cc", 135, "[99]1234-abcd", "01234567890", 3}, true},
        InkCase{{"upce_cc", 136, "[99]1234-abcd", "0123456", 3}, true},
        InkCase{{"databar_stk_cc", 137, "[99]1234-abcd", "1234567890123", 3}, false},
        InkCase{{"databar_omnstk_cc", 138, "[99]1234-abcd", "1234567890123", 3}, false},
        InkCase{{"databar_expstk_cc", 139, "[99]1234-abcd", "[01]98898765432106[3202]012345[15]991231", 3}, false}),
    [](const ::testing::TestParamInfo<InkCase>& i) { return std::string(i.param.symbol.name); });

// --- Painting details ------------------------------------------------------

// Ink of the image inside one band of rows.
QRect inkIn(const QImage& img, const QRect& band)
{
    // The result is moved back into the coordinates of the whole image, so bands can be compared
    // with each other. Without ink the rectangle is null, which callers test for.
    const QRect ink = bctest::inkRect(img.copy(band));
    return ink.isNull() ? ink : ink.translated(band.topLeft());
}

TEST(BarcodePaint, TextWiderThanBarsShiftsTheBars)
{
    ZintWrapper w;
    setUp(w, {"code128", 20, "Plaquette", {}, 3}, 1, 50);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(40);
    w.setTextFont(f);
    // One pixel per module makes the column count the width of the bars: 11 modules for the start,
    // each of the nine letters and the check character, plus 13 for the stop, are 134.
    const double bars = w.getSymbolColumn();
    const double tw = QFontMetricsF(f).horizontalAdvance(QStringLiteral("Plaquette"));
    // Without this the test would say nothing on a machine whose substitute for Arial is narrower.
    ASSERT_GT(tw, bars);
    const QImage img = bctest::paintWithQuietZone(w, 20);
    // The offset is read after painting and centres the bars over the wider text: a text 180
    // pixels wide over 134 columns would give (180 - 134) / 2 = 23.
    EXPECT_DOUBLE_EQ(w.barOffset(), (tw - bars) / 2);
    // The bars fill rows 20 to 69, the margin plus the bar height of 50, so the band from row 70
    // down is left to the text.
    const QRect barInk = inkIn(img, QRect(0, 20, img.width(), 50));
    EXPECT_NEAR(barInk.left(), 20 + (tw - bars) / 2, 1);
    const QRect textInk = inkIn(img, QRect(0, 70, img.width(), img.height() - 70));
    EXPECT_GE(textInk.left(), 20);
    EXPECT_LE(textInk.left(), 25); // the text starts at the left edge
    EXPECT_LE(textInk.right(), 20 + tw);
}

TEST(BarcodePaint, ReadableTextWiderThanItsDataStaysInTheRectangle)
{
    // Code 39 shows its data between asterisks: find a font where the data
    // is narrower than the bars and the shown text wider.
    ZintWrapper w;
    setUp(w, {"code39", 8, "ABC", {}, 3}, 1, 50);
    const double bars = w.getSymbolColumn();
    QFont f(QStringLiteral("Arial"));
    bool found = false;
    // The widths depend on the font the machine provides, so the size is searched for and not
    // fixed. The loop ends with the first match and f keeps that size.
    for (int px = 8; px < 80 && !found; ++px) {
        f.setPixelSize(px);
        const QFontMetricsF fm(f);
        found = fm.horizontalAdvance(QStringLiteral("ABC")) < bars && fm.horizontalAdvance(QStringLiteral("*ABC*")) > bars;
    }
    ASSERT_TRUE(found);
    w.setTextFont(f);
    const QImage img = bctest::paintWithQuietZone(w, 20);
    const QRect ink = bctest::inkRect(img);
    EXPECT_GE(ink.left(), 20);
    EXPECT_LE(ink.right(), 20 + w.getOccupiedSz().width());
}

TEST(BarcodePaint, MatrixIsNotShiftedByAnEarlierTextOffset)
{
    ZintWrapper w;
    setUp(w, {"code128", 20, "Plaquette", {}, 3}, 1, 50);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(40);
    w.setTextFont(f);
    // This first painting is there for its side effect: it leaves a bar offset in the wrapper,
    // which a QR code painted next with the same object must not inherit.
    bctest::paintWithQuietZone(w, 20);
    ASSERT_GT(w.barOffset(), 0);
    w.setSymbology(58);
    w.setModSzX(3);
    const QRect ink = bctest::inkRect(bctest::paintWithQuietZone(w, 20));
    EXPECT_EQ(ink.left(), 20);
    // The finder patterns of a QR code put dark modules into the first and the last column, so the
    // ink spans the full width.
    EXPECT_EQ(ink.width(), 3 * w.getSymbolColumn());
}

TEST(BarcodePaint, TextNarrowerThanBarsIsCentred)
{
    ZintWrapper w;
    setUp(w, {"code128", 20, "Plaquette", {}, 3}, 3, 50);
    const QImage img = bctest::paintWithQuietZone(w, 20);
    EXPECT_EQ(w.barOffset(), 0);
    const QRect barInk = inkIn(img, QRect(0, 20, img.width(), 50));
    const QRect textInk = inkIn(img, QRect(0, 70, img.width(), img.height() - 70));
    ASSERT_FALSE(textInk.isNull());
    EXPECT_NEAR(textInk.center().x(), barInk.center().x(), 3);
    EXPECT_LE(textInk.bottom(), 20 + w.getOccupiedSz().height());
}

TEST(BarcodePaint, EncodingErrorShowsZintsTextTopLeft)
{
    ZintWrapper w;
    // Code 128 cannot encode empty data, and the test makes no encode() call first: render has to
    // run into the failure itself and draw the message.
    setUp(w, {"code128", 20, "", {}, 3}, 3, 150);
    QImage img(600, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    w.render(&p, QRectF(10, 10, 500, 250));
    p.end();
    EXPECT_EQ(w.errorFont().pointSize(), 24);
    EXPECT_EQ(w.errorFont().family(), QStringLiteral("Arial"));
    const QSizeF msg = w.errorStringSz();
    const QRect ink = bctest::inkRect(img);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 10);
    EXPECT_LE(ink.left(), 14);
    EXPECT_GE(ink.top(), 10);
    EXPECT_LE(ink.right(), 10 + msg.width());
    EXPECT_LE(ink.bottom(), 10 + msg.height());
    // Sizing measures the same text.
    EXPECT_EQ(w.getOccupiedSz(), msg);
}

TEST(BarcodePaint, SymbologyWithoutFamilyPaintsOnlyTheBackground)
{
    ZintWrapper w;
    setUp(w, {"code11", 1, "123", {}, 3}, 3, 50);
    // The colour is light enough for inkRect to pass over it, yet differs from the white fill, so
    // the pixel test proves that the background was painted.
    const QColor back(255, 255, 200);
    w.setBackBrush(QBrush(back));
    QImage img(300, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    w.render(&p, QRectF(0, 0, 300, 100));
    p.end();
    // Encoding works, so the empty picture comes from the lack of a painter for this symbology and
    // not from an error, and the size is zero instead of that of a message.
    EXPECT_TRUE(w.encode());
    EXPECT_TRUE(bctest::inkRect(img).isNull());
    EXPECT_EQ(img.pixel(150, 50), back.rgb());
    EXPECT_EQ(w.getOccupiedSz(), QSizeF(0, 0));
}

// The retail painters' own length tests: a message in place of the symbol.
struct LengthCase {
    Symbol symbol;
    bool message;
};
class BarcodeLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(BarcodeLength, WrongLengthPaintsTheMessage)
{
    const LengthCase c = GetParam();
    ZintWrapper w;
    setUp(w, c.symbol, 3, 150);
    w.setHasReadableText(false);
    // zint itself has to accept these inputs, so that the message can come from nothing but the
    // length test in the painting.
    ASSERT_TRUE(w.encode()) << w.result();
    QImage img(800, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    w.render(&p, QRectF(0, 0, 800, 300));
    p.end();
    const QRect ink = bctest::inkRect(img);
    ASSERT_FALSE(ink.isNull());
    // The ink of one line of letters is lower than the font's full height, while bars would be at
    // least 150 pixels tall; this difference tells message and symbol apart.
    const double fontHeight = QFontMetricsF(w.errorFont()).height();
    if (c.message)
        EXPECT_LT(ink.height(), fontHeight); // text only, no 150-pixel bars
    else
        EXPECT_GE(ink.height(), 150);
    // Sizing agrees with what was painted, message or symbol.
    const QSizeF occ = w.getOccupiedSz();
    EXPECT_LE(ink.right(), occ.width());
    EXPECT_LE(ink.bottom(), occ.height());
    if (c.message)
        EXPECT_LT(occ.height(), 150);
}

// The digits are counted without the check digit: EAN-13 takes 12 and refuses 13, EAN-8 takes 7
// and refuses 8. The two-digit add-on accepts a single digit but not three. In composites it is
// the primary data that is counted, and option 0 ends in the message.
INSTANTIATE_TEST_SUITE_P(Retail, BarcodeLength,
    ::testing::Values(LengthCase{{"ean2_one_digit", 13, "1", {}, 0}, false},
                      LengthCase{{"ean2_three_digits", 13, "123", {}, 0}, true},
                      LengthCase{{"ean5_six_digits", 13, "123456", {}, 1}, true},
                      LengthCase{{"ean8_seven", 13, "1234567", {}, 2}, false},
                      LengthCase{{"ean8_eight", 13, "12345670", {}, 2}, true},
                      LengthCase{{"ean13_twelve", 13, "590123412345", {}, 3}, false},
                      LengthCase{{"ean13_eleven", 13, "59012341234", {}, 3}, true},
                      LengthCase{{"ean13_cc_12", 130, "[99]1234-abcd", "331234567890", 3}, false},
                      LengthCase{{"ean13_cc_13", 130, "[99]1234-abcd", "3312345678903", 3}, true},
                      LengthCase{{"ean_cc_option0", 130, "[99]1234-abcd", "1234567", 0}, true},
                      LengthCase{{"ean8_cc_eight", 130, "[99]1234-abcd", "12345670", 2}, true}),
    [](const ::testing::TestParamInfo<LengthCase>& i) { return std::string(i.param.symbol.name); });

TEST(BarcodePaint, UpcAGuardsReachBelowTheBars)
{
    // A second digit of 3 starts its pattern with a bar in column 11, which is
    // drawn at guard length too.
    ZintWrapper w;
    constexpr double mx = 3, my = 100, g = 15;
    constexpr int margin = 20;
    setUp(w, {"upca", 34, "03456789012", {}, 3}, mx, my);
    ASSERT_TRUE(w.encode());
    // The digits take seven columns each from column 3 on, so the second one covers 10 to 16; the
    // pattern for 3 has one light column and then turns dark in column 11.
    ASSERT_EQ(w.is_module_set(0, 11), 1);
    w.setHasReadableText(false);
    w.setGuardBarSz(g);
    const QImage img = bctest::paintWithQuietZone(w, margin);
    // This row is 20 + 107 = 127, below the data bars, which end at 119, and inside the guards,
    // which go on for 15 more.
    const int yGuard = margin + int(my + g / 2);
    // The one added pixel hits the middle of a module three pixels wide; column 11 is sampled at
    // 20 + 30 + 33 + 1 = 84.
    auto dark = [&](int col) { return qGray(img.pixel(int(margin + 10 * mx + col * mx + 1), yGuard)) < 128; };
    EXPECT_TRUE(dark(11));
    // The loop stops short of the centre guard, whose bars are in columns 46 and 48; column 47 is
    // the gap between them.
    for (int col = 12; col < 46; ++col)
        EXPECT_FALSE(dark(col)) << col; // data bars stop at the bar height
    EXPECT_EQ(dark(47), w.is_module_set(0, 47) == 1);
}

TEST(BarcodePaint, Ean13QuietZoneMarksAndUpcOuterDigits)
{
    constexpr double mx = 3, my = 100;
    constexpr int margin = 20;
    for (bool marks : {false, true}) {
        ZintWrapper w;
        setUp(w, {"ean13", 13, "590123412345", {}, 3}, mx, my);
        w.setHasQuietIndicator(marks);
        const QImage img = bctest::paintWithQuietZone(w, margin);
        const int textTop = margin + int(my) + 1;
        // Ten quiet modules and 95 columns put the right zone at 20 + 105 * 3 = 335. The digits
        // end before it, so ink found there below the bars is the mark.
        const QRect rightZone(int(margin + 105 * mx), textTop, int(10 * mx), img.height() - textTop);
        EXPECT_EQ(!inkIn(img, rightZone).isNull(), marks);
        const QRect leftZone(margin, textTop, int(10 * mx), img.height() - textTop);
        EXPECT_FALSE(inkIn(img, leftZone).isNull()); // the leading digit
    }

    ZintWrapper w;
    setUp(w, {"upca", 34, "01234567890", {}, 3}, mx, my);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(30);
    w.setTextFont(f);
    const QImage img = bctest::paintWithQuietZone(w, margin);
    const int textTop = margin + int(my) + 1;
    const QRect outer = inkIn(img, QRect(margin, textTop, int(10 * mx), img.height() - textTop));
    // Starting 22 modules in means matrix column 12, and 30 modules end with column 41. The band
    // thus holds inner digits but stays clear of the left guards and of the centre guard.
    const QRect inner = inkIn(img, QRect(int(margin + 22 * mx), textTop, int(30 * mx), img.height() - textTop));
    ASSERT_FALSE(outer.isNull());
    ASSERT_FALSE(inner.isNull());
    EXPECT_NEAR(double(outer.height()) / inner.height(), 0.7, 0.1);
    EXPECT_GE(outer.bottom(), inner.bottom()); // sits at the bottom of its box
}

// --- Sizing -----------------------------------------------------------------

struct FitCase {
    Symbol symbol;
    bool text;
    QSizeF target;
    bool exact; // both sides met; otherwise the symbol covers the target
};
class BarcodeFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(BarcodeFit, ModulesForATargetGiveBackTheTarget)
{
    const FitCase c = GetParam();
    ZintWrapper w;
    setUp(w, c.symbol, 2, 50);
    w.setHasReadableText(c.text);
    w.setGuardBarSz(8);
    w.setTextOffset(2);
    // This works out module sizes from a target, the inverse of getOccupiedSz. For EAN-13, 460
    // pixels over 95 columns and 20 quiet modules give a module of 4.
    w.setOccupiedSz(c.target);
    const QSizeF occ = w.getOccupiedSz();
    if (c.exact) {
        EXPECT_NEAR(occ.width(), c.target.width(), 1e-9);
        EXPECT_NEAR(occ.height(), c.target.height(), 1e-9);
    } else {
        EXPECT_GE(occ.width(), c.target.width() - 1e-9);
        EXPECT_GE(occ.height(), c.target.height() - 1e-9);
        // A matrix has a fixed ratio between its sides, so one side meets the target and the other
        // may exceed it: 21 by 21 modules asked to fill 100 by 50 become 100 by 100.
        EXPECT_TRUE(std::fabs(occ.width() - c.target.width()) < 1e-9
                    || std::fabs(occ.height() - c.target.height()) < 1e-9);
    }
    // A target dragged past its anchor gives the same modules.
    const double mx = w.getModSzX(), my = w.getModSzY();
    w.setOccupiedSz(QSizeF(-c.target.width(), -c.target.height()));
    EXPECT_EQ(w.getModSzX(), mx);
    EXPECT_EQ(w.getModSzY(), my);
}

// The exact flag is false for PDF417, QR and Data Matrix, whose module height follows from the
// width. The linear, stacked DataBar and composite cases can stretch their bars in height alone,
// so both sides are met.
INSTANTIATE_TEST_SUITE_P(Families, BarcodeFit,
    ::testing::Values(
        FitCase{{"code128", 20, "Plaquette", {}, 3}, false, {400, 120}, true},
        FitCase{{"code128_text", 20, "Plaquette", {}, 3}, true, {400, 120}, true},
        FitCase{{"ean13", 13, "590123412345", {}, 3}, false, {460, 150}, true},
        FitCase{{"ean13_text", 13, "590123412345", {}, 3}, true, {460, 150}, true},
        FitCase{{"ean2", 13, "12", {}, 0}, false, {100, 80}, true},
        FitCase{{"upca", 34, "01234567890", {}, 3}, false, {460, 150}, true},
        FitCase{{"upce_text", 37, "0123456", {}, 3}, true, {300, 150}, true},
        FitCase{{"pdf417", 55, "PDF417 card", {}, 3}, false, {400, 60}, false},
        FitCase{{"qr", 58, "AB12", {}, 3}, false, {100, 50}, false},
        FitCase{{"datamatrix", 71, "Data Matrix", {}, 3}, false, {30, 90}, false},
        FitCase{{"databar_stk", 79, "1234567890123", {}, 3}, false, {200, 90}, true},
        FitCase{{"databar_omnstk", 80, "1234567890123", {}, 3}, false, {200, 150}, true},
        FitCase{{"databar_expstk", 81, "[01]98898765432106[3202]012345[15]991231", {}, 3}, false, {300, 200}, true},
        FitCase{{"ean13_cc", 130, "[99]1234-abcd", "331234567890", 3}, false, {460, 200}, true},
        FitCase{{"ean13_cc_text", 130, "[99]1234-abcd", "331234567890", 3}, true, {460, 200}, true},
        FitCase{{"gs1_128_cc", 131, "[99]1234-abcd", "[01]03312345678903", 3}, false, {500, 200}, true},
        FitCase{{"gs1_128_cc_text", 131, "[99]1234-abcd", "[01]03312345678903", 3}, true, {500, 200}, true},
        FitCase{{"upca_cc", 135, "[99]1234-abcd", "01234567890", 3}, false, {460, 200}, true}),
    [](const ::testing::TestParamInfo<FitCase>& i) { return std::string(i.param.symbol.name); });

TEST(BarcodeSizing, SquareMatrixCoversTheTarget)
{
    ZintWrapper w;
    setUp(w, {"qr", 58, "AB12", {}, 3}, 1, 1);
    ASSERT_EQ(w.getSymbolRow(), 21);
    w.setOccupiedSz(QSizeF(100, 50));
    EXPECT_DOUBLE_EQ(w.getModSzX(), 100.0 / 21);
    EXPECT_DOUBLE_EQ(w.getModSzY(), 100.0 / 21);
    EXPECT_NEAR(w.getOccupiedSz().width(), 100, 1e-9);
    EXPECT_NEAR(w.getOccupiedSz().height(), 100, 1e-9);

    setUp(w, {"pdf417", 55, "PDF417 card", {}, 3}, 1, 1);
    w.setOccupiedSz(QSizeF(400, 60));
    // A PDF417 row is three modules high, so the vertical module follows the horizontal one and
    // the target height cannot set it separately.
    EXPECT_DOUBLE_EQ(w.getModSzY(), 3 * w.getModSzX());
    EXPECT_DOUBLE_EQ(w.getOccupiedSz().height(), w.getModSzX() * w.getSymbolRow() * 3);
}

TEST(BarcodeSizing, LinearNeverNarrowerThanItsTextNorLowerThanAModule)
{
    ZintWrapper w;
    setUp(w, {"code128", 20, "Plaquette", {}, 3}, 1, 1);
    const QFontMetricsF fm(w.getTextFont());
    const double tw = fm.horizontalAdvance(QStringLiteral("Plaquette"));
    w.setOccupiedSz(QSizeF(tw / 2, 200));
    // Half the text's width is too narrow a target, so the width stops at tw and the module
    // becomes tw divided by the column count.
    EXPECT_DOUBLE_EQ(w.getOccupiedSz().width(), tw);
    EXPECT_DOUBLE_EQ(w.getModSzX(), tw / w.getSymbolColumn());

    w.setOccupiedSz(QSizeF(400, fm.height())); // no room for bars under the text
    // The font's height uses up the whole target and would leave bars of height zero, so the bar
    // height falls back to one module width.
    EXPECT_DOUBLE_EQ(w.getModSzY(), w.getModSzX());
}

TEST(BarcodeSizing, FailuresSizeTheMessage)
{
    ZintWrapper w;
    // Eleven digits are one short of what EAN-13 takes, so the size is that of the length message,
    // whose wording this test pins down.
    setUp(w, {"ean13", 13, "59012341234", {}, 3}, 3, 60);
    const QFontMetricsF fm(w.errorFont());
    EXPECT_EQ(w.getOccupiedSz(),
              QSizeF(fm.horizontalAdvance(QStringLiteral("error: Invalid Length Input!")), fm.height()));

    setUp(w, {"code128", 20, "", {}, 3}, 3, 60);
    w.setOccupiedSz(QSizeF(500, 500)); // nothing to fit: module sizes stay
    // Keeping 3 and 60 means that a symbol has its earlier module sizes again once the data become
    // valid.
    EXPECT_EQ(w.getModSzX(), 3);
    EXPECT_EQ(w.getModSzY(), 60);
    EXPECT_EQ(w.getOccupiedSz(), w.errorStringSz());
}

} // namespace
