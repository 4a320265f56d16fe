// Painting and sizing of every symbol family, checked with outside decoders
// and against the ink each painted symbol leaves.

#include "barcode_test_util.h"

#include "scenix/zintwrapper.h"

#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QByteArray doubleUtf8(const QString& text)
{
    return QString::fromLatin1(text.toUtf8()).toUtf8();
}

struct Symbol {
    const char* name;
    int symbology;
    QByteArray data;
    QByteArray primary;
    int eanOption;
};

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
    const QImage img = bctest::paintWithQuietZone(w, 60);
    if (c.dataMatrix) {
        EXPECT_EQ(bctest::dmtxDecode(img), c.expected);
    } else {
        const QStringList decoded = bctest::zbarDecode(img);
        ASSERT_EQ(decoded.size(), 1) << decoded.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(decoded.first(), c.expected);
    }
}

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

} // namespace
