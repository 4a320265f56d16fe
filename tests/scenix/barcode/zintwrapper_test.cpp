// The zint wrapper: state, option mapping, the encode cache, the module test
// against zint's own dump, the Code 2 of 5 check digit and zint 2.11 results.

#include "barcode_test_util.h"

#include "scenix/zintwrapper.h"
#include "zintwrapper_p.h"

#include <QFontMetricsF>
#include <QPainter>

#include <zint.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The text "中文" put through UTF-8 twice, as the barcode object stores it.
QByteArray doubleUtf8(const QString& text)
{
    // toUtf8() gives the real bytes, fromLatin1() makes one character of each byte, and the second
    // toUtf8() encodes those characters again. 中 is E4 B8 AD, becomes U+00E4 U+00B8 U+00AD and
    // ends as the six bytes C3 A4 C2 B8 C2 AD. ASCII characters come through unchanged.
    return QString::fromLatin1(text.toUtf8()).toUtf8();
}

TEST(ZintWrapperState, NewWrapperIsInErrorUntilEncoded)
{
    ZintWrapper w;
    EXPECT_TRUE(w.isError());
    EXPECT_TRUE(w.isReadableTxtEmpty());
    EXPECT_EQ(w.errorStringSz().width(), 0); // no symbol, no text
    EXPECT_EQ(w.is_module_set(0, 0), 0);

    const _ZINT_WRAPPER_PROPERTY p = w.getProperties();
    EXPECT_EQ(p.symbology, 20);
    EXPECT_EQ(p.inputMode, INPUT_MODE_UNICODE);
    EXPECT_EQ(p.readableTxtFont.family(), QStringLiteral("Arial"));
    EXPECT_EQ(p.readableTxtFont.pixelSize(), 30);
    EXPECT_EQ(p.fgColor, QColor(0, 0, 0, 255));
    EXPECT_EQ(p.bgColor, QColor(255, 255, 255, 255));
    EXPECT_TRUE(p.hasReadableText);
    EXPECT_EQ(p.eanOption, 3);
    EXPECT_EQ(p.guardBarSz, 10.0);
    EXPECT_EQ(p.rowHeightRatio, 3);
    EXPECT_EQ(p.qrErrCorrect, 1);
    EXPECT_EQ(p.compHeightRatio, 3);
    EXPECT_EQ(p.compSeperatorRatio, 1);
    EXPECT_EQ(w.foreBrush().color(), QColor(Qt::black));
    EXPECT_EQ(w.backBrush().color(), QColor(Qt::white));

    // Before any symbol exists the wrapper's own symbology answers.
    EXPECT_TRUE(w.readableTxtAvailable());
    // 58 is QR Code, which has no text line, so the answer changes with the setter alone, before
    // anything is encoded.
    w.setSymbology(58);
    EXPECT_FALSE(w.readableTxtAvailable());
}

TEST(ZintWrapperState, InitAgainStartsOverWithoutASymbol)
{
    ZintWrapper w;
    w.setEncodeData("123456");
    // Switching encoding off on a wrapper that has no symbol yet does not hold back the first
    // encode: the call below still succeeds.
    w.setIsToEncode(false);
    w.setModSzX(4);
    ASSERT_TRUE(w.encode());
    w.init();
    EXPECT_TRUE(w.isError());
    EXPECT_TRUE(w.isReadableTxtEmpty());
    EXPECT_TRUE(w.isToEncode());
    EXPECT_EQ(w.getModSzX(), 0);
    // A Code 128 symbol starts with a bar, so module (0, 0) was set before init(). Reading 0 here
    // shows that the old symbol is gone.
    EXPECT_EQ(w.is_module_set(0, 0), 0);
    EXPECT_TRUE(w.encode());
}

TEST(ZintWrapperState, SetPropertiesStoresTheRecordOnly)
{
    ZintWrapper w;
    w.setEncodeData("123456");
    ASSERT_TRUE(w.encode());
    // The freeze must come before setProperties(). While encoding is on, getSymbolColumn() would
    // encode the record's empty data, which fails and gives 0 columns instead of 68.
    w.setIsToEncode(false);
    w.setForeBrush(QBrush(Qt::red));

    _ZINT_WRAPPER_PROPERTY p;
    p.symbology = 58;
    p.encodeData = "";
    p.modSzX = 4;
    p.textOffset = 2.5;
    w.setProperties(p);
    EXPECT_EQ(w.getSymbology(), 58);
    EXPECT_EQ(w.getModSzX(), 4);
    EXPECT_EQ(w.getTextOffset(), 2.5);
    EXPECT_EQ(w.foreBrush().color(), QColor(Qt::red));
    EXPECT_FALSE(w.isToEncode());
    EXPECT_FALSE(w.isError()); // the symbol and result are untouched
    // Code 128 packs digits in pairs: start 11 modules, three pairs at 11 each, check 11 and stop
    // 13 make 68 for "123456".
    EXPECT_EQ(w.getSymbolColumn(), 68);
}

// What syncOptions puts into the symbol, captured at the call into zint.
struct Captured {
    int symbology, input_mode, option_1, option_2, option_3;
    QByteArray primary;
};
// Filled by capturingEncode() and read by the test once encode() returns. Each call overwrites it,
// so it describes the latest call only.
Captured g_captured;
int capturingEncode(zint_symbol* s, const unsigned char* d, int n)
{
    // The fields are copied before zint runs, so anything the encoder writes back into the symbol
    // cannot pass for something the wrapper set. The primary text is copied up to its zero byte,
    // as the symbol may be gone when the test looks at it.
    g_captured = {s->symbology, s->input_mode, s->option_1, s->option_2, s->option_3,
                  QByteArray(s->primary)};
    return ZBarcode_Encode(s, d, n);
}

struct OptionCase {
    int symbology;
    int o1, o2, o3; // expected, kDefault where zint's default stays
};
// Marks "unchanged from a fresh symbol". It cannot be mistaken for an expected option, since the
// setters in the test use 11 to 24.
constexpr int kDefault = 0x7fffffff;

class ZintWrapperOptions : public ::testing::TestWithParam<OptionCase> {};

// Every option setter gets a different number, so a captured value tells which setter it came
// from. Symbology 139, for example, must show 24 in option_1 (component type) and 19 in option_2
// (stacked columns), while option_3 keeps zint's default.
TEST_P(ZintWrapperOptions, OnlyTheSymbologysOwnOptionsReachZint)
{
    const OptionCase c = GetParam();
    // The defaults are read from a new symbol rather than written down here, so the test follows
    // the zint library it is linked with.
    zint_symbol* fresh = ZBarcode_Create();
    const int d1 = fresh->option_1, d2 = fresh->option_2, d3 = fresh->option_3;
    ZBarcode_Delete(fresh);

    ZintWrapper w;
    w.setSymbology(c.symbology);
    w.setEncodeData("1");
    w.setPrimaryData("331234567890");
    w.setCode39ChckDigitOpt(11);
    w.setMsiPlsyChkDigitOpt(12);
    w.setPDF417CorrectionLevel(13);
    w.setPDF417Column(14);
    w.setQRErrCorrect(15);
    w.setQRcodeVersion(16);
    w.setDataMatrixSymbolSz(17);
    w.setDataMatrixSquareRectOpt(18);
    w.setRssExpStackedColumn(19);
    w.setAztecErrorCorrect(20);
    w.setAztecDataLayer(21);
    w.setMicroQRErrCorrect(22);
    w.setMicroQRVersion(23);
    w.setComponentType(24);

    scenix::detail::zintEncode = &capturingEncode;
    // The result is ignored on purpose: many of these numbers are out of range for their symbology
    // and zint may refuse them, but the capture has happened by then.
    w.encode();
    // The hook is shared by the whole process, so it has to point at zint again before another
    // test encodes.
    scenix::detail::zintEncode = &ZBarcode_Encode;

    // No two cases share a symbology, so this also catches a record left over from the case before
    // if the hook was not reached.
    EXPECT_EQ(g_captured.symbology, c.symbology);
    EXPECT_EQ(g_captured.input_mode, UNICODE_MODE);
    EXPECT_EQ(g_captured.primary, QByteArray("331234567890"));
    EXPECT_EQ(g_captured.option_1, c.o1 == kDefault ? d1 : c.o1);
    EXPECT_EQ(g_captured.option_2, c.o2 == kDefault ? d2 : c.o2);
    EXPECT_EQ(g_captured.option_3, c.o3 == kDefault ? d3 : c.o3);
}

INSTANTIATE_TEST_SUITE_P(Mapping, ZintWrapperOptions,
    ::testing::Values(OptionCase{8, kDefault, 11, kDefault}, OptionCase{47, kDefault, 12, kDefault},
                      OptionCase{55, 13, 14, kDefault}, OptionCase{56, 13, 14, kDefault},
                      OptionCase{84, 13, 14, kDefault}, OptionCase{108, 13, 14, kDefault},
                      OptionCase{58, 15, 16, kDefault}, OptionCase{104, 15, 16, kDefault},
                      OptionCase{71, kDefault, 17, 18}, OptionCase{81, kDefault, 19, kDefault},
                      OptionCase{92, 20, 21, kDefault}, OptionCase{112, 20, 21, kDefault},
                      OptionCase{97, 22, 23, kDefault}, OptionCase{130, 24, kDefault, kDefault},
                      OptionCase{134, 24, kDefault, kDefault}, OptionCase{138, 24, kDefault, kDefault},
                      OptionCase{139, 24, 19, kDefault},
                      // no options of their own
                      OptionCase{20, kDefault, kDefault, kDefault}, OptionCase{102, kDefault, kDefault, kDefault},
                      OptionCase{106, kDefault, kDefault, kDefault}));

TEST(ZintWrapperCache, ReEncodesOnEveryQueryOnlyWhileSwitchedOn)
{
    bctest::EncodeCounter counter;
    ZintWrapper w;
    w.setEncodeData("123456");
    w.setModSzX(2);
    w.setModSzY(40);

    EXPECT_EQ(w.getSymbolRow(), 1);
    EXPECT_EQ(w.getSymbolColumn(), 68);
    // Two queries make two encodes, even with the same data. The three setters above add none.
    EXPECT_EQ(counter.count(), 2);

    // Frozen: data changes wait, every query is served from the cached symbol.
    w.setIsToEncode(false);
    w.setEncodeData("1234567890");
    counter.reset();
    EXPECT_TRUE(w.encode());
    // Still the width of "123456", the data encoded before the freeze.
    EXPECT_EQ(w.getSymbolColumn(), 68);
    w.getOccupiedSz();
    w.setOccupiedSz(QSizeF(300, 100));
    QImage img(400, 200, QImage::Format_RGB32);
    QPainter p(&img);
    w.render(&p, QRectF(0, 0, 300, 100));
    p.end();
    EXPECT_EQ(counter.count(), 0);

    // Switched on again: the next call encodes the new data.
    w.setIsToEncode(true);
    // Five digit pairs instead of three: 11 + 5 * 11 + 11 + 13 = 90 modules.
    EXPECT_EQ(w.getSymbolColumn(), 90);
    EXPECT_EQ(counter.count(), 1);
}

// A failed result is frozen like a good symbol: valid data does not trigger a retry until encoding
// is switched on again. This differs from a wrapper that has never encoded, where the first call
// goes through even when switched off.
TEST(ZintWrapperCache, FrozenFailureStaysAFailure)
{
    ZintWrapper w;
    w.setEncodeData("");
    EXPECT_FALSE(w.encode());
    w.setIsToEncode(false);
    w.setEncodeData("123");
    EXPECT_FALSE(w.encode());
    EXPECT_TRUE(w.isError());
    w.setIsToEncode(true);
    EXPECT_TRUE(w.encode());
}

TEST(ZintWrapperCache, NewSymbologyIsUsedByTheNextQuery)
{
    ZintWrapper w;
    w.setEncodeData("AB12");
    EXPECT_EQ(w.getSymbolRow(), 1);
    w.setSymbology(58);
    // "AB12" fits the smallest QR Code, which is 21 by 21 modules; the Code 128 symbol before it
    // had a single row.
    EXPECT_EQ(w.getSymbolRow(), 21);
}

struct DumpCase {
    const char* name;
    int symbology;
    QByteArray data;
    // Left empty when the wrapper and the command line take the same bytes. The Chinese cases
    // differ: the wrapper gets the doubled UTF-8, the command line the plain UTF-8.
    QByteArray dumpData; // what zint's command line encodes in binary mode
    QStringList dumpArgs = {};
};

class ZintWrapperModules : public ::testing::TestWithParam<DumpCase> {};

TEST_P(ZintWrapperModules, ModuleTestMatchesZintDump)
{
    const DumpCase c = GetParam();
    ZintWrapper w;
    w.setSymbology(c.symbology);
    w.setEncodeData(c.data);
    for (const QString& a : c.dumpArgs) {
        // The primary data is taken from the command line arguments, so both sides encode the same
        // text. mid(10) drops the ten characters of "--primary=", leaving "331234567890" for the
        // ean13_cc case.
        if (a.startsWith(QLatin1String("--primary=")))
            w.setPrimaryData(a.mid(10).toUtf8());
    }
    ASSERT_TRUE(w.encode());
    const auto dump = bctest::zintDump(c.symbology, c.dumpData.isEmpty() ? c.data : c.dumpData, c.dumpArgs);
    const int rows = w.getSymbolRow(), cols = w.getSymbolColumn();
    // Has to stop the test on a mismatch, because the loop indexes the dump by the wrapper's row
    // count.
    ASSERT_EQ(dump.size(), rows);
    for (int r = 0; r < rows; ++r) {
        // A dump row may be longer than the symbol is wide; only the first cols modules are
        // compared.
        ASSERT_GE(dump[r].size(), cols);
        for (int col = 0; col < cols; ++col)
            ASSERT_EQ(w.is_module_set(r, col), dump[r][col] ? 1 : 0) << "row " << r << " column " << col;
    }
    // Past the symbol nothing is set, and out-of-range asks are safe.
    EXPECT_EQ(w.is_module_set(rows + 1, 0), 0);
    EXPECT_EQ(w.is_module_set(0, 100000), 0);
    EXPECT_EQ(w.is_module_set(-1, -1), 0);
}

// In the Chinese cases the doubled text decodes to characters whose Latin-1 bytes are the original
// UTF-8, which is why the dump is made from those bytes. QR also needs --eci=26, the ECI number
// for UTF-8, because the designator takes up modules in the symbol.
INSTANTIATE_TEST_SUITE_P(Symbols, ZintWrapperModules,
    ::testing::Values(DumpCase{"code128", 20, "Plaquette 2026", {}},
                      DumpCase{"qr", 58, "https://example.org/card/0042", {}},
                      DumpCase{"qr_chinese", 58, doubleUtf8(QStringLiteral("持卡人 张三")),
                               QStringLiteral("持卡人 张三").toUtf8(), {QStringLiteral("--eci=26")}},
                      DumpCase{"datamatrix_chinese", 71, doubleUtf8(QStringLiteral("持卡人 张三")),
                               QStringLiteral("持卡人 张三").toUtf8()},
                      DumpCase{"datamatrix", 71, "Data Matrix 0123456789", {}},
                      // the wrapper's correction level 0 is explicit; zint's own default picks one
                      DumpCase{"pdf417", 55, "PDF417 card data", {}, {QStringLiteral("--secure=0")}},
                      DumpCase{"aztec", 92, "Aztec card 77", {}},
                      DumpCase{"microqr", 97, "12345", {}},
                      DumpCase{"databar_stacked", 79, "1234567890123", {}},
                      DumpCase{"ean13", 13, "590123412345", {}},
                      DumpCase{"databar_expstk", 81, "[01]98898765432106[3202]012345[15]991231", {}},
                      DumpCase{"ean13_cc", 130, "[99]1234-abcd", {}, {QStringLiteral("--primary=331234567890")}},
                      DumpCase{"databar_stk_cc", 137, "[99]1234-abcd", {},
                               {QStringLiteral("--primary=1234567890123")}}),
    [](const ::testing::TestParamInfo<DumpCase>& i) { return std::string(i.param.name); });

// The digit is modulo 10 with weights 3, 1, 3 and so on from the right. "123456" gives 18 + 5 + 12
// + 3 + 6 + 1 = 45, so the digit is 5, and the leading zero of "0123456" must not change that. Odd
// and even lengths are both covered, since weighting from the left would agree for odd lengths
// only.
TEST(ZintWrapperCheckDigit, Code2of5AgreesWithZint)
{
    // zint's Interleaved 2 of 5 with a check digit puts it last in its text.
    for (const QByteArray data : {QByteArray("1234567"), QByteArray("123456"), QByteArray("0123456"),
                                  QByteArray("9"), QByteArray("98765432109"), QByteArray("00000")}) {
        ZintWrapper w;
        w.setEncodeData(data);
        zint_symbol* s = ZBarcode_Create();
        s->symbology = BARCODE_C25INTER;
        s->option_2 = 1;
        // zint returns warnings below 5 and errors from 5 up, so a warning still leaves a usable
        // text.
        ASSERT_LT(ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>(data.constData()), data.size()), 5);
        // Copied before ZBarcode_Delete() frees the symbol that holds the text.
        const QByteArray text(reinterpret_cast<const char*>(s->text));
        ZBarcode_Delete(s);
        EXPECT_EQ(w.code2_5ChckDigit(), QString(QLatin1Char(text.back()))) << data.constData();
    }
    ZintWrapper w;
    w.setEncodeData(QByteArray("12\0" "99", 5)); // read up to the zero byte
    // 2 * 3 + 1 = 7, and 3 brings it to 10. Reading on to "1299" would give 43 and the digit 7.
    EXPECT_EQ(w.code2_5ChckDigit(), QStringLiteral("3"));
    w.setEncodeData("");
    EXPECT_EQ(w.code2_5ChckDigit(), QStringLiteral("0"));
}

TEST(ZintWrapperResults, OutcomesOfTheEncoder)
{
    ZintWrapper w;
    // No data: zint's error, its text kept for painting and sizing.
    w.setEncodeData("");
    EXPECT_FALSE(w.encode());
    EXPECT_TRUE(w.isError());
    EXPECT_TRUE(w.isReadableTxtEmpty());
    // A new wrapper has width 0 here; after a failed encode there is a message to measure.
    EXPECT_GT(w.errorStringSz().width(), 0);
    EXPECT_EQ(w.getSymbolRow(), 0);
    EXPECT_EQ(w.getSymbolColumn(), 0);

    // zint 2.11 adds warnings for symbols it made as before (QR text turned
    // into Shift JIS without an ECI): such a symbol is a success.
    w.setSymbology(58);
    w.setEncodeData("AB12");
    // Runs the real encoder, so the symbol is complete, and replaces only its return value.
    scenix::detail::zintEncode = [](zint_symbol* s, const unsigned char* d, int n) {
        ZBarcode_Encode(s, d, n);
        return ZINT_WARN_NONCOMPLIANT;
    };
    EXPECT_TRUE(w.encode());
    // The warning code is not passed on: callers see the same 0 as for a result without warnings.
    EXPECT_EQ(w.result(), 0);
    EXPECT_FALSE(w.isError());
    scenix::detail::zintEncode = &ZBarcode_Encode;

    // QR text beyond Latin-1 goes under the UTF-8 ECI: no warning at all.
    w.setEncodeData(QStringLiteral("漢字 这是").toUtf8());
    EXPECT_TRUE(w.encode());
    EXPECT_EQ(w.result(), 0);

    // An option zint overrides with a warning counts as a failure.
    w.setSymbology(20);
    w.setEncodeData("ABC");
    EXPECT_TRUE(w.encode());
    w.setSymbology(55);
    // PDF417 correction levels run from 0 to 8, so 9 makes zint choose a level itself and warn.
    // The successful encode just before shows that the failure comes from this call.
    w.setPDF417CorrectionLevel(9);
    EXPECT_FALSE(w.encode());

    // A composite whose primary data does not fit zint's field is refused.
    ZintWrapper c;
    c.setSymbology(131);
    c.setEncodeData("[99]1234");
    c.setPrimaryData(QByteArray(200, '1'));
    EXPECT_FALSE(c.encode());
    EXPECT_GT(c.errorStringSz().width(), 0);
    // A symbology without primary data ignores a long one.
    c.setSymbology(20);
    // The 200-byte primary data is still set from above; only the symbology has changed.
    EXPECT_TRUE(c.encode());
}

TEST(ZintWrapperRows, StackedCompositeRowsAddUpToZintsHeight)
{
    // zint 2.11 leaves 0 for the rows that share the rest of the height.
    const struct {
        int symbology;
        const char* primary;
    } cases[] = {{137, "1234567890123"}, {138, "1234567890123"},
                 {139, "[01]98898765432106[3202]012345[15]991231"}};
    for (const auto& c : cases) {
        ZintWrapper w;
        w.setSymbology(c.symbology);
        w.setEncodeData("[99]1234-abcd");
        w.setPrimaryData(c.primary);
        w.setModSzX(2);
        ASSERT_TRUE(w.encode());
        zint_symbol* s = ZBarcode_Create();
        s->symbology = c.symbology;
        // The symbol made directly with zint needs the wrapper's input mode and the same data and
        // primary text, or the heights would not be comparable.
        s->input_mode = UNICODE_MODE;
        std::strcpy(s->primary, c.primary);
        ASSERT_EQ(ZBarcode_Encode(s, reinterpret_cast<const unsigned char*>("[99]1234-abcd"), 13), 0);
        // Read before the symbol is deleted. It is the total in modules, against which the
        // wrapper's row heights are added up.
        const double zintHeight = s->height;
        ZBarcode_Delete(s);
        double sum = 0;
        for (int r = 0; r < w.getSymbolRow(); ++r) {
            // A row that zint leaves at 0 must come back with its share of the remaining height,
            // otherwise it would vanish when drawn and the sum would fall short.
            EXPECT_GT(w.zintRowHeight(r), 0) << c.symbology << " row " << r;
            sum += w.zintRowHeight(r);
        }
        EXPECT_NEAR(sum, zintHeight, 1e-4) << c.symbology;
        // With modSzX at 2 each module is two units, so the occupied height is twice zint's
        // height. The tolerance absorbs floating-point rounding.
        EXPECT_NEAR(w.getOccupiedSz().height(), 2 * zintHeight, 1e-4) << c.symbology;
    }
}

TEST(ZintWrapperText, DoubledUtf8CarriesTheOriginalText)
{
    const QString text = QStringLiteral("张三 Zoë");
    ZintWrapper w;
    w.setEncodeData(doubleUtf8(text));
    ASSERT_TRUE(w.encode());
    // Without undoing the second UTF-8 pass, each byte of the original would show as a character
    // of its own, such as "Ã«" for "ë".
    EXPECT_EQ(w.readableText(), text);
    w.setSymbology(60);
    ASSERT_TRUE(w.encode());
    EXPECT_EQ(w.readableText(), text);
    // Plain Latin-1 text stays as it is.
    w.setEncodeData(QStringLiteral("Zoë").toUtf8());
    ASSERT_TRUE(w.encode());
    // Here "ë" is encoded once, as C3 AB. Undoing a further pass would leave the single byte EB,
    // which is not valid UTF-8, so this text must not be treated as doubled.
    EXPECT_EQ(w.readableText(), QStringLiteral("Zoë"));
}

} // namespace
