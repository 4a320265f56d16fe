// The card document's value encodings: written forms, what they read back
// as, and what damaged or hostile texts give.
#include "documents/CardXmlValues.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>
#include <zlib.h>

using namespace CardXmlValues;

// QTest columns and QFETCH pass values through Qt's meta-type system, so the verdict enum is
// declared to it here, ahead of versions_data().
Q_DECLARE_METATYPE(CardXmlValues::VersionVerdict)

namespace {
// Builds one PNG chunk: big-endian length, kind, data, then a CRC. The length counts the data
// alone, while the CRC covers kind and data.
QByteArray pngChunk(const QByteArray &kind, const QByteArray &data)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << quint32(data.size());
    // Appends straight to the array behind the stream. The stream's position stays at 4, so a
    // later write through s would overwrite the kind.
    out += kind + data;
    const QByteArray both = kind + data;
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(both.constData()), uInt(both.size())));
    QByteArray tail;
    QDataStream t(&tail, QIODevice::WriteOnly);
    t << crc;
    return out + tail;
}

// A PNG whose header declares w x h but holds almost no data.
QByteArray pngClaiming(quint32 w, quint32 h)
{
    QByteArray ihdr;
    QDataStream s(&ihdr, QIODevice::WriteOnly);
    // The quint8 casts keep each field to one byte, giving the 13 bytes (4 + 4 + 5) an IHDR needs.
    s << w << h << quint8(8) << quint8(6) << quint8(0) << quint8(0) << quint8(0);
    // qCompress puts a four-byte length before the zlib stream; PNG wants the bare stream, hence
    // mid(4). The signature gets its length explicitly.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", qCompress(QByteArray(16, 0)).mid(4))
        + pngChunk("IEND", QByteArray());
}
} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for its
// namesake, which then runs once per row.
class TstCardXmlValues : public QObject
{
    Q_OBJECT
private slots:
    void reals_data();
    void reals();
    void integersAndFlags();
    void colours();
    void images();
    void bytesAndRects();
    void versions_data();
    void versions();
    void shapeTypes();
};

void TstCardXmlValues::reals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("readBack");
    QTest::newRow("85.6") << 85.6 << "85.6" << 85.6;
    QTest::newRow("six digits") << 12.3456789 << "12.3457" << 12.3457;
    // Six significant digits survive, so 1234567 comes back as 1234570, and readBack needs its own
    // column.
    QTest::newRow("large") << 1234567.0 << "1.23457e+06" << 1234570.0;
    QTest::newRow("small") << 0.0000001 << "1e-07" << 0.0000001;
    QTest::newRow("zero") << 0.0 << "0" << 0.0;
    QTest::newRow("negative") << -0.5 << "-0.5" << -0.5;
}

void TstCardXmlValues::reals()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(double, readBack);
    QCOMPARE(realText(value), text);
    QCOMPARE(realOf(text), readBack);
    // Rounding happens once: writing the value read back gives the same text, so repeated saves do
    // not drift.
    QCOMPARE(realText(realOf(text)), text);
}

void TstCardXmlValues::integersAndFlags()
{
    QCOMPARE(intText(-42), QStringLiteral("-42"));
    QCOMPARE(intOf(QStringLiteral("-42")), -42);
    // Unreadable text gives 0. "0x10" shows that no hex prefix is honoured, and "99999999999" that
    // a number too big for int is not clamped.
    for (const char *bad : {"", "abc", "0x10", "1.5", "99999999999"})
        QCOMPARE(intOf(QString::fromLatin1(bad)), 0);
    QCOMPARE(realOf(QStringLiteral("abc")), 0.0);
    QCOMPARE(realOf(QString()), 0.0);

    QCOMPARE(flagText(true), QStringLiteral("true"));
    QCOMPARE(flagText(false), QStringLiteral("false"));
    QVERIFY(flagOf(QStringLiteral("true")));
    for (const char *notTrue : {"True", "TRUE", "1", "", "true "})
        QVERIFY(!flagOf(QString::fromLatin1(notTrue)));
    QVERIFY(!flagDefaultTrueOf(QStringLiteral("false")));
    // The mirror of flagOf: here unknown text counts as true. An empty string is therefore false
    // to flagOf but true to this reader.
    for (const char *notFalse : {"False", "0", "", "true"})
        QVERIFY(flagDefaultTrueOf(QString::fromLatin1(notFalse)));
}

void TstCardXmlValues::colours()
{
    // Object colours drop their alpha and read back opaque.
    QCOMPARE(objectColorText(0x80ff8000u), QStringLiteral("#ff8000"));
    QCOMPARE(objectColorOf(QStringLiteral("#ff8000")), 0xffff8000u);
    QCOMPARE(objectColorText(0x000a0b0cu), QStringLiteral("#0a0b0c"));
    // Surface colours keep it.
    const QColor translucent(1, 2, 3, 4);
    // Alpha comes first: alpha 4 gives the leading 04, followed by 01, 02, 03 for red, green and
    // blue.
    QCOMPARE(surfaceColorText(translucent), QStringLiteral("#04010203"));
    QCOMPARE(surfaceColorOf(QStringLiteral("#04010203")), translucent);
    QCOMPARE(surfaceColorOf(surfaceColorText(Qt::white)), QColor(Qt::white));
    QVERIFY(!surfaceColorOf(QStringLiteral("#12")).isValid());
}

void TstCardXmlValues::images()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30, 40));
    // One differing corner pixel makes a flipped or shifted result visible, which a uniform fill
    // would hide.
    image.setPixelColor(2, 1, QColor(200, 100, 0, 255));
    const QString text = imageText(image);
    QVERIFY(!text.isEmpty());
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QVERIFY(QByteArray::fromBase64(text.toLatin1()).startsWith("\x89PNG"));
    const QImage back = imageOf(text);
    QCOMPARE(back.size(), image.size());
    // QImage equality also looks at the format, and a decoder may choose another one, so the
    // result is converted before comparing.
    QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), image);

    QCOMPARE(imageText(QImage()), QString());
    QVERIFY(imageOf(QString()).isNull());
    QVERIFY(imageOf(QStringLiteral("not an image at all")).isNull());
    QVERIFY(imageOf(text.left(text.size() / 2)).isNull());
    // Refused on its declared size, before any pixel memory is taken; the
    // header itself is sound.
    {
        QByteArray huge = pngClaiming(100000, 100000);
        QBuffer buffer(&huge);
        buffer.open(QIODevice::ReadOnly);
        // QImageReader takes the size from the header without decoding the pixels, which shows
        // that pngClaiming() produces a readable header.
        QCOMPARE(QImageReader(&buffer).size(), QSize(100000, 100000));
    }
    QVERIFY(imageOf(QString::fromLatin1(pngClaiming(100000, 100000).toBase64())).isNull());
    // 16385 x 1 is extreme in one side only; 10000 x 10000 has shorter sides but 100,000,000
    // pixels, about 400 MB at four bytes each.
    QVERIFY(imageOf(QString::fromLatin1(pngClaiming(16385, 1).toBase64())).isNull());
    QVERIFY(imageOf(QString::fromLatin1(pngClaiming(10000, 10000).toBase64())).isNull());
}

void TstCardXmlValues::bytesAndRects()
{
    QByteArray bytes;
    // char(i) wraps every 256 steps, so the data holds every byte value, zero included.
    for (int i = 0; i < 1000; ++i)
        bytes.append(char(i));
    const QString text = bytesText(bytes);
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QCOMPARE(bytesOf(text), bytes);
    QCOMPARE(bytesOf(QString()), QByteArray());

    QCOMPARE(rectText(QRectF(1.5, 2, 3.25, 12.3456789)), QStringLiteral("1.5 2 3.25 12.3457"));
    QCOMPARE(rectOf(QStringLiteral("1.5 2 3.25 4")), QRectF(1.5, 2, 3.25, 4));
    // Missing numbers become 0, surplus ones are ignored, and an unreadable one becomes 0 while
    // keeping its place, so "a b 3 4" still sets width and height.
    QCOMPARE(rectOf(QStringLiteral("1 2")), QRectF(1, 2, 0, 0));
    QCOMPARE(rectOf(QString()), QRectF());
    QCOMPARE(rectOf(QStringLiteral("1 2 3 4 5")), QRectF(1, 2, 3, 4));
    QCOMPARE(rectOf(QStringLiteral("a b 3 4")), QRectF(0, 0, 3, 4));
}

void TstCardXmlValues::versions_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<VersionVerdict>("verdict");
    const QString translated = QStringLiteral("普拉奎特");
    QTest::newRow("own text") << "5 Plaquette" << "Plaquette" << VersionVerdict::Full;
    QTest::newRow("untranslated under a translation") << "5 Plaquette" << translated << VersionVerdict::Full;
    // Matching the display name is not enough: this text equals "5 " plus that name and is still
    // rejected, whereas the untranslated text above passes under the same translation.
    QTest::newRow("own translated text lacks the name") << "5 " + translated << translated << VersionVerdict::Rejected;
    QTest::newRow("another translation") << "5 Plakette" << "Plaquette" << VersionVerdict::Rejected;
    QTest::newRow("other revision") << "4 Plaquette" << "Plaquette" << VersionVerdict::Rejected;
    QTest::newRow("other revision, untranslated") << "6 Plaquette" << translated << VersionVerdict::Rejected;
    QTest::newRow("trailing blank") << "5 Plaquette " << "Plaquette" << VersionVerdict::Rejected;
    QTest::newRow("empty") << "" << "Plaquette" << VersionVerdict::Rejected;
    // The longer name matches the display name and starts with the expected word, yet earns only
    // the middle verdict.
    QTest::newRow("name with more words") << "5 Plaquette Beta" << "Plaquette Beta" << VersionVerdict::SizeOnly;
    // Ties the writer to the judge: what versionText() produces must be accepted in full.
    QTest::newRow("written form") << versionText(QStringLiteral("Plaquette")) << "Plaquette" << VersionVerdict::Full;
}

void TstCardXmlValues::versions()
{
    QFETCH(QString, version);
    QFETCH(QString, displayName);
    QFETCH(VersionVerdict, verdict);
    QCOMPARE(judgeVersion(version, displayName), verdict);
}

void TstCardXmlValues::shapeTypes()
{
    const int expected[] = {-9, 1, 2, 2, 2, 0, 0, 0, 3, 4, 4, 3, 3, 3, 3, -2, 3}; // index = shapeType; -9 none
    for (int shape = 0; shape <= 16; ++shape) {
        // -9 is not among the real results, which include 0 and -2, so finding it afterwards
        // proves that a refused shape left the output untouched.
        int objType = -9;
        QCOMPARE(objTypeOfShape(shape, &objType), expected[shape] != -9);
        QCOMPARE(objType, expected[shape]);
    }
    // Values just outside both ends of the table, 0 to 16, and one far beyond it.
    for (int shape : {-1, 17, 1000}) {
        int objType = -9;
        QVERIFY(!objTypeOfShape(shape, &objType));
    }
}

QTEST_MAIN(TstCardXmlValues)
#include "tst_card_xml_values.moc"
