// The legacy card stream's records, read from fixtures that an independent
// Python writer lays out byte by byte: every version's fields, the
// rejections, and every cut of a file refused without a crash.
#include "documents/LegacyCardStream.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace LegacyCardStream;

// Checks LegacyCardStream's reader by comparing decoded cards with values known in advance. Setup
// serializes one font and starts an external writer that fills a temporary directory, and the
// tests then read those files or altered copies of their bytes. Header parsing and the kind table
// are checked without files. The reading tests cover accepted cards field by field, refused ones
// by result code, and damaged ones by truncation or by replacing the embedded font. The tests
// share the directory and the font, so setup has to succeed first.
Q_DECLARE_METATYPE(LegacyCardStream::OwnBlock)

class TstLegacyCardStream : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase before everything else and pairs each test with the slot of the
    // same name ending in _data. Any other private slot would run as a test, which is why the
    // helpers below sit outside this section.
    void initTestCase();
    void versionOfHeader_data();
    void versionOfHeader();
    void kindLayouts_data();
    void kindLayouts();
    void version3CarriesGeometryTextExtrasAndBarcodeColours();
    void version4CarriesScalesAndTheSymbolBlock();
    void version2And0ReadWithoutExtras_data();
    void version2And0ReadWithoutExtras();
    void rejected_data();
    void rejected();
    void everyCutIsRefused_data();
    void everyCutIsRefused();
    void symbolFontFamilies_data();
    void symbolFontFamilies();

private:
    // Only builds the path and does not check that the file exists. The "no such file" row depends
    // on that.
    QString fixture(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name + ".pl"; }
    CardFile readOk(const QString &name);
    QTemporaryDir m_dir;
    // Kept after setup so that the version 4 test can compare the decoded font with it and the
    // families test can derive a variant from it.
    QFont m_font;
    // The exact bytes given to the writer. symbolFontFamilies searches for them in the version 4
    // file, so they must not change after setup.
    QByteArray m_fontBytes;
};

void TstLegacyCardStream::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The one field the Python writer cannot lay out itself: a QFont in
    // stream form, made by Qt at the default stream version.
    m_font = QFont(QStringLiteral("DejaVu Sans"), 9);
    m_font.setBold(true);
    QByteArray &fontBytes = m_fontBytes;
    {
        // The scope ends the stream before the bytes are used.
        QDataStream out(&fontBytes, QIODevice::WriteOnly);
        out << m_font;
    }
    QProcess writer;
    // The font goes over as hex because a command-line argument cannot carry the zero bytes of a
    // binary stream. PYTHON can name another interpreter; LEGACY_STREAM_WRITER has to name the
    // script.
    writer.start(qEnvironmentVariable("PYTHON", QStringLiteral("python3")),
                 {qEnvironmentVariable("LEGACY_STREAM_WRITER"), m_dir.path(), QString::fromLatin1(fontBytes.toHex())});
    // Also false if the interpreter could not be started, so a missing Python fails here instead
    // of in every later read.
    QVERIFY(writer.waitForFinished(60000));
    QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
}

// QCOMPARE returns without a value when it fails, so it cannot be used in a function that returns
// a card. A failed read is logged instead and yields an empty CardFile, and the caller's first
// comparisons then fail. The partly filled card is dropped on purpose, since a failed read can
// leave records in it.
CardFile TstLegacyCardStream::readOk(const QString &name)
{
    CardFile card;
    QString error;
    const int result = readFile(fixture(name), &card, &error);
    if (result != ReadOk)
        qWarning() << name << result << error;
    return result == ReadOk ? card : CardFile{};
}

void TstLegacyCardStream::versionOfHeader_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("3") << "Plaquette 3" << "3" << 3;
    // The name is removed wherever it occurs, not just once at the start: "PlaquettePlaquette 4"
    // leaves " 4", which is trimmed to "4".
    QTest::newRow("every occurrence") << "PlaquettePlaquette 4" << "4" << 4;
    QTest::newRow("name alone") << "Plaquette" << "" << 0;
    QTest::newRow("beta") << "Plaquette Beta" << "Beta" << 0;
    QTest::newRow("blanks") << "  Plaquette  12 " << "12" << 12;
    // Text that is not wholly a number gives 0, even with a digit in it. An empty text gives 0 as
    // well, so the number alone cannot tell these cases apart.
    QTest::newRow("not a number") << "Plaquette x3" << "x3" << 0;
}

void TstLegacyCardStream::versionOfHeader()
{
    QFETCH(QString, header);
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(versionText(header), text);
    QCOMPARE(versionNumber(versionText(header)), number);
}

void TstLegacyCardStream::kindLayouts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("objType");
    QTest::addColumn<int>("shape");
    QTest::addColumn<OwnBlock>("own");
    // The table is spelled out because shape has no fixed offset from kind: kind 5 gives 4, kind 7
    // gives 5, kind 14 gives 11 and kind 15 gives 13. Kind 6 is known although it has no object
    // type (-1), because its record must still be read to reach the next one.
    const struct {
        int kind, objType, shape;
        OwnBlock own;
    } rows[] = {
        {2, 1, 1, OwnBlock::None},       {3, 2, 2, OwnBlock::None},       {4, 2, 3, OwnBlock::None},
        {5, 2, 4, OwnBlock::None},       {6, -1, 0, OwnBlock::Discarded}, {7, 0, 5, OwnBlock::Text},
        {8, 0, 6, OwnBlock::Text},       {9, 0, 7, OwnBlock::Text},       {10, 3, 8, OwnBlock::Picture},
        {11, 4, 9, OwnBlock::Barcode},   {12, 4, 10, OwnBlock::Barcode},  {14, 3, 11, OwnBlock::Picture},
        {15, 3, 13, OwnBlock::Picture},  {16, 3, 14, OwnBlock::Picture},
    };
    for (const auto &r : rows)
        QTest::addRow("kind %d", r.kind) << r.kind << true << r.objType << r.shape << r.own;
    // 13 is a gap inside the known range, 1 and 17 lie just outside it, and the others are far off
    // or negative. The zeros and None are placeholders that the test never compares.
    for (int kind : {0, 1, 13, 17, -1, 1000})
        QTest::addRow("kind %d", kind) << kind << false << 0 << 0 << OwnBlock::None;
}

void TstLegacyCardStream::kindLayouts()
{
    QFETCH(int, kind);
    QFETCH(bool, known);
    KindLayout layout;
    QCOMPARE(layoutOfKind(kind, &layout), known);
    // For an unknown kind only the return value is checked; the contents of layout are left
    // unspecified.
    if (!known)
        return;
    QFETCH(int, objType);
    QFETCH(int, shape);
    QFETCH(OwnBlock, own);
    QCOMPARE(layout.objType, objType);
    QCOMPARE(layout.shape, shape);
    QCOMPARE(layout.own, own);
}

void TstLegacyCardStream::version3CarriesGeometryTextExtrasAndBarcodeColours()
{
    const CardFile card = readOk(QStringLiteral("v3"));
    QCOMPARE(card.frontPreview.size(), QSize(4, 3));
    QCOMPARE(card.frontPreview.pixelColor(0, 0), QColor(10, 20, 30));

    const FaceRecord &front = card.front;
    QCOMPARE(front.version, 3);
    QVERIFY(front.landscape);
    QCOMPARE(front.size, QSizeF(85.6, 53.98));
    QCOMPARE(front.background, Background::Colour);
    QCOMPARE(front.color, QColor(0x11, 0x22, 0x33));
    QCOMPARE(front.itemCount, 5);
    // This also guards the indexing below: on a shorter list the test stops here. The dropped
    // record leaves no gap, so items[3] is the barcode although five records were counted.
    QCOMPARE(front.items.size(), 4); // the kind-6 record is read and dropped

    const ItemRecord &line = front.items[0];
    QCOMPARE(line.layout.shape, 1);
    QCOMPARE(line.common.objId, QStringLiteral("line1"));
    QCOMPARE(line.common.opacity, 200);
    QVERIFY(line.common.isProtect);
    QCOMPARE(line.common.notPrinted, 7);
    QCOMPARE(line.common.iniAngle, 45);
    // Compared as a whole ARGB value so that alpha counts too: 0x80ff0000 is red at alpha 128.
    QCOMPARE(quint32(line.common.borderColor), 0x80ff0000u);
    QCOMPARE(line.common.borderWidth, 0.5);
    QCOMPARE(quint32(line.common.brushColor), 0xff00ff00u);
    QCOMPARE(line.common.alignment, 132);
    QCOMPARE(line.common.polygonStartAngle, 30);
    QCOMPARE(line.common.ovalYRadius, 2.5);
    QCOMPARE(line.common.zValue, 12.0);
    QCOMPARE(quint32(line.common.gradientFromColor), 0xff0000ffu);
    QCOMPARE(quint32(line.common.gradientToColor), 0xffffff00u);
    QCOMPARE(line.common.gradientBrushStyle, 15);
    QVERIFY(line.common.isLinear);
    QCOMPARE(line.common.gradientY2, 0.4);
    QCOMPARE(line.common.gradientAngle, 33.0);
    QCOMPARE(line.common.x, 10.0);
    QCOMPARE(line.common.y, 5.0);
    // The line is placed by its end point, while the text item below is checked by width and
    // height.
    QCOMPARE(line.common.endX, 30.0);
    QCOMPARE(line.common.endY, 5.0);

    const ItemRecord &text = front.items[1];
    QCOMPARE(text.layout.own, OwnBlock::Text);
    QCOMPARE(text.common.width, 20.0);
    QCOMPARE(text.common.height, 8.0);
    QCOMPARE(text.text.fontFamily, QStringLiteral("DejaVu Sans"));
    QCOMPARE(text.text.fontPointSize, 11.5);
    QCOMPARE(quint32(text.text.fontColor), 0xff102030u);
    QVERIFY(text.text.isBold && text.text.isUnderline && !text.text.isItalic);
    QCOMPARE(text.text.text, QStringLiteral("Hello 你好"));
    QCOMPARE(text.text.dateFormat, QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(text.text.counter, 42);
    QCOMPARE(text.text.maxValue, 999);
    QCOMPARE(text.text.digitsNum, 5);
    QCOMPARE(text.text.field, QStringLiteral("name"));
    QCOMPARE(text.text.spacingType, 1);
    QCOMPARE(text.text.spacing, 120.0);
    QCOMPARE(text.text.stretch, 90);
    QVERIFY(text.text.isOverline && text.text.isStrikeOut);
    QCOMPARE(text.text.xScale, 1.0); // version 4 only
    QCOMPARE(text.text.formatType, 0);

    const ItemRecord &picture = front.items[2];
    QCOMPARE(picture.picture.image.size(), QSize(2, 2));
    QCOMPARE(picture.picture.image.pixelColor(1, 1), QColor(255, 0, 0));
    QCOMPARE(picture.picture.scaleRect, QRectF(1, 2, 3, 4));
    QCOMPARE(picture.picture.displayImage.size(), QSize(3, 1));
    QVERIFY(picture.picture.isKeepRatio && picture.picture.isFlipHorizontal && picture.picture.isGray);
    QCOMPARE(picture.picture.sourceType, 3);
    QCOMPARE(picture.picture.field, QStringLiteral("photo"));

    const BarcodeBlock &bar = front.items[3].barcode;
    QCOMPARE(bar.format, 20);
    QCOMPARE(bar.contentText, QStringLiteral("12345678"));
    // In version 3 the barcode block itself holds the two colours. In version 4 this flag is false
    // and the colours come with the symbol block.
    QVERIFY(bar.blockColors);
    QCOMPARE(bar.fgColor, QColor(0x11, 0x22, 0x33));
    QCOMPARE(bar.bgColor, QColor(0xaa, 0xbb, 0xcc));
    QCOMPARE(bar.textSource, 3);
    QCOMPARE(bar.maxValue, 100);
    QCOMPARE(bar.dateFormat, QStringLiteral("HH:mm"));
    QCOMPARE(quint32(bar.gradientToColor), 0xff040506u);
    QCOMPARE(bar.gradientRadiusOrAngle, 45.0);
    QVERIFY(!bar.hasSymbol);

    // The back has its own orientation, size and background, none of them inherited from the
    // front.
    QVERIFY(!card.back.landscape);
    QCOMPARE(card.back.size, QSizeF(54, 86));
    QCOMPARE(card.back.background, Background::Image);
    QCOMPARE(card.back.image.size(), QSize(5, 4));
    QVERIFY(card.back.items.isEmpty());

    QVERIFY(card.hasDatabaseBlock);
    QCOMPARE(card.database.name, QStringLiteral("staff.db"));
    QCOMPARE(card.database.type, QStringLiteral("SQLite"));
    QCOMPARE(card.database.password, QStringLiteral("pw"));
    QCOMPARE(card.database.server, QStringLiteral("10.0.0.1"));
    QCOMPARE(card.database.port, 1433);
    QVERIFY(!card.database.loginOption);
    QCOMPARE(card.database.codec, QStringLiteral("UTF-8"));
}

void TstLegacyCardStream::version4CarriesScalesAndTheSymbolBlock()
{
    const CardFile card = readOk(QStringLiteral("v4"));
    QCOMPARE(card.front.versionText, QStringLiteral("4"));
    QCOMPARE(card.front.items.size(), 4);
    const TextBlock &text = card.front.items[1].text;
    QCOMPARE(text.stretch, 90);
    QCOMPARE(text.xScale, 1.25);
    QCOMPARE(text.yScale, 0.75);
    QCOMPARE(text.formatType, 2);

    const BarcodeBlock &bar = card.front.items[3].barcode;
    // Without colours in the block, fgColor keeps its black default. The real colours are checked
    // on the symbol further down.
    QVERIFY(!bar.blockColors);
    QCOMPARE(bar.fgColor, QColor(Qt::black));
    QCOMPARE(bar.gradientRadiusOrAngle, 45.0);
    QVERIFY(bar.hasSymbol);
    const SymbolBlock &s = bar.symbol;
    QCOMPARE(s.fontPointSize, 8.0);
    QCOMPARE(s.symbology, 58);
    QCOMPARE(s.inputMode, 3);
    QCOMPARE(s.modY, 15.0);
    // The font is checked by family, size and weight, the three properties that setup chose.
    QCOMPARE(s.readableTextFont.family(), m_font.family());
    QCOMPARE(s.readableTextFont.pointSize(), 9);
    QVERIFY(s.readableTextFont.bold());
    QCOMPARE(s.primaryData, QByteArray("[01]123"));
    QCOMPARE(QString::fromUtf8(s.encodeData), QStringLiteral("数据"));
    QCOMPARE(s.fgColor, QColor(0x12, 0x34, 0x56));
    // The fourth argument is alpha, so a translucent background must survive the read.
    QCOMPARE(s.bgColor, QColor(0xfe, 0xdc, 0xba, 0x80));
    QVERIFY(s.hasReadableText && s.hasQuietIndicator && s.hasCheckDigitCode2of5);
    QCOMPARE(s.textOffset, 1.5);
    QCOMPARE(s.guardBarSize, 5.0);
    QCOMPARE(s.rowHeightRatio, 1);
    QCOMPARE(s.dataMatrixSquareRectOpt, 11);
    QCOMPARE(s.componentType, 21);
    QCOMPARE(s.msiPlesseyCheckDigitOpt, 26);

    QCOMPARE(card.back.background, Background::White);
    QCOMPARE(card.back.color, QColor(0xff, 0xff, 0xff));
    // A file may end after its two faces. The missing database block is reported by this flag and
    // is not an error.
    QVERIFY(!card.hasDatabaseBlock);
}

void TstLegacyCardStream::version2And0ReadWithoutExtras_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("barcodeColours");
    QTest::newRow("v2") << "v2" << true;
    QTest::newRow("v0") << "v0" << false;
}

void TstLegacyCardStream::version2And0ReadWithoutExtras()
{
    QFETCH(QString, name);
    QFETCH(bool, barcodeColours);
    const CardFile card = readOk(name);
    QCOMPARE(card.front.items.size(), 4);
    for (const ItemRecord &item : card.front.items) {
        // These versions store no geometry, so position and size stay at zero, while the gradient
        // angle is still read from the file.
        QCOMPARE(item.common.x, 0.0);
        QCOMPARE(item.common.endX, 0.0);
        QCOMPARE(item.common.width, 0.0);
        QCOMPARE(item.common.gradientAngle, 33.0);
    }
    const TextBlock &text = card.front.items[1].text;
    QCOMPARE(text.field, QStringLiteral("name"));
    // 100 is the default for both spacing and stretch. The version 3 fixture stores 120 and 90, so
    // a default cannot be mistaken for a stored value there.
    QCOMPARE(text.spacing, 100.0);
    QCOMPARE(text.stretch, 100);
    QCOMPARE(text.yScale, 1.0);
    const BarcodeBlock &bar = card.front.items[3].barcode;
    // Version 2 has colours in the barcode block and version 0 does not, which is the one
    // difference between the two rows in this test.
    QCOMPARE(bar.blockColors, barcodeColours);
    QCOMPARE(bar.fgColor, barcodeColours ? QColor(0x11, 0x22, 0x33) : QColor(Qt::black));
    QCOMPARE(bar.dateFormat, QStringLiteral("HH:mm"));
    QVERIFY(!bar.hasSymbol);
    if (name == QLatin1String("v2")) {
        // A database block with an empty name still reads.
        QVERIFY(card.hasDatabaseBlock);
        QVERIFY(card.database.name.isEmpty());
        QCOMPARE(card.database.codec, QStringLiteral("UTF-8"));
    }
}

void TstLegacyCardStream::rejected_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("tooOld");
    QTest::newRow("header case") << "lowercase" << int(FaceFailed) << false;
    QTest::newRow("beta") << "beta" << int(FaceFailed) << true;
    QTest::newRow("version 1") << "v1" << int(FaceFailed) << true;
    QTest::newRow("back face too old") << "back_too_old" << int(FaceFailed) << true;
    QTest::newRow("kind 13 after an item") << "kind13" << int(FaceFailed) << false;
    QTest::newRow("kind 0") << "kind0" << int(FaceFailed) << false;
    QTest::newRow("kind 17") << "kind17" << int(FaceFailed) << false;
    QTest::newRow("count far past the data") << "huge_count" << int(FaceFailed) << false;
    QTest::newRow("picture declared too large") << "huge_image" << int(FaceFailed) << false;
    // No fixture has this name, so opening fails and the result is NotOpened, distinct from a file
    // that opens but cannot be decoded.
    QTest::newRow("no such file") << "missing" << int(NotOpened) << false;
}

void TstLegacyCardStream::rejected()
{
    QFETCH(QString, name);
    QFETCH(int, result);
    QFETCH(bool, tooOld);
    // This is a check as well as a filter: Qt Test fails the row if the expected message never
    // appears. It must be registered before the read that prints it.
    if (tooOld)
        QTest::ignoreMessage(QtDebugMsg, ":failure! current version is too old!");
    CardFile card;
    QString error;
    QCOMPARE(readFile(fixture(name), &card, &error), result);
    QVERIFY(!error.isEmpty());
    // In these rows the front list has to stay empty, including the row where the back face is the
    // one that is too old.
    if (tooOld || name == QLatin1String("lowercase"))
        QVERIFY(card.front.items.isEmpty());
    // A failed read does not clear the card, so callers must go by the result code and not by
    // whether items are present.
    if (name == QLatin1String("kind13")) {
        // The record before the unknown kind was whole; nothing after it.
        QCOMPARE(card.front.items.size(), 1);
        QCOMPARE(card.front.items[0].common.objId, QStringLiteral("first"));
    }
}

void TstLegacyCardStream::everyCutIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("v3") << "v3";
    QTest::newRow("v4") << "v4";
}

void TstLegacyCardStream::everyCutIsRefused()
{
    QFETCH(QString, name);
    QFile file(fixture(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    QFile faces(m_dir.path() + QLatin1Char('/') + name + ".faces");
    QVERIFY(faces.open(QIODevice::ReadOnly));
    // The writer stores the offset where both faces end as decimal text. toInt gives 0 for
    // anything unreadable, which the next check catches. The offset may equal the file size when
    // nothing follows the faces.
    const int facesEnd = faces.readAll().toInt();
    QVERIFY(facesEnd > 0 && facesEnd <= whole.size());

    // Both ends are included: 0 is an empty file and whole.size() the complete one.
    for (int cut = 0; cut <= whole.size(); ++cut) {
        QByteArray bytes = whole.left(cut);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        CardFile card;
        const int result = readDevice(&buffer, &card);
        // Exactly two lengths may succeed: the end of the faces and the full file. A cut inside
        // the database block gives FaceFailed too, even though both faces are complete by then.
        const int expected = cut == facesEnd || cut == whole.size() ? int(ReadOk) : int(FaceFailed);
        // Compared by hand so that the failure message can name the cut position.
        if (result != expected)
            QFAIL(qPrintable(QStringLiteral("cut at %1 of %2 gave %3").arg(cut).arg(whole.size()).arg(result)));
        if (cut == facesEnd)
            QVERIFY(!card.hasDatabaseBlock);
    }
}

// The symbol's font record ends in a family list whose count the file gives.
void TstLegacyCardStream::symbolFontFamilies_data()
{
    QTest::addColumn<QByteArray>("font");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("families");
    const QStringList two{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")};
    QFont withFamilies = m_font;
    withFamilies.setFamilies(two);
    QByteArray listed;
    {
        QDataStream out(&listed, QIODevice::WriteOnly);
        out << withFamilies;
    }
    QTest::newRow("two families") << listed << int(ReadOk) << two;
    // The default font's list is empty: its count is the record's last field.
    QVERIFY(m_fontBytes.endsWith(QByteArray(4, '\0')));
    QByteArray huge = m_fontBytes;
    // Overwrites the zero count with 2147483647 while no family names follow it.
    huge.replace(huge.size() - 4, 4, QByteArray::fromHex("7fffffff"));
    QTest::newRow("count far past the data") << huge << int(FaceFailed) << QStringList();
    QByteArray oneMore = listed;
    // Finds the count from the end. Each name is a 4-byte length plus two bytes per character, and
    // the names have 11 and 12 characters, so the list takes 8 + 46 = 54 bytes and the count
    // starts 58 bytes before the end. It changes from 2 to 3, one name more than the record holds.
    oneMore.replace(oneMore.size() - 4 - 2 * 4 - 2 * (11 + 12), 4, QByteArray::fromHex("00000003"));
    QTest::newRow("count one past the list") << oneMore << int(FaceFailed) << QStringList();
    QByteArray capital = m_fontBytes;
    // The capitalization byte sits just before the 4-byte count, hence 5 from the end.
    capital[capital.size() - 5] = char(0x7f);
    QTest::newRow("capitalization out of range") << capital << int(FaceFailed) << QStringList();
}

void TstLegacyCardStream::symbolFontFamilies()
{
    QFETCH(QByteArray, font);
    QFETCH(int, result);
    QFETCH(QStringList, families);
    QFile file(fixture(QStringLiteral("v4")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    const int at = bytes.indexOf(m_fontBytes);
    // The font must occur exactly once, or the replacement could hit the wrong bytes or none.
    // indexOf gives -1 when nothing is found, which the first half rejects.
    QVERIFY(at > 0 && bytes.indexOf(m_fontBytes, at + 1) < 0);
    // The new font may be longer than the old one, and no other byte is adjusted for it.
    bytes.replace(at, m_fontBytes.size(), font);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    CardFile card;
    QString error;
    QCOMPARE(readDevice(&buffer, &card, &error), result);
    if (result != ReadOk) {
        QVERIFY(!error.isEmpty());
        return;
    }
    const SymbolBlock &s = card.front.items[3].barcode.symbol;
    QCOMPARE(s.readableTextFont.families(), families);
    QVERIFY(s.readableTextFont.bold());
    // These fields show that reading continued at the right place after a font record of a
    // different length.
    QCOMPARE(s.primaryData, QByteArray("[01]123"));
    QCOMPARE(s.msiPlesseyCheckDigitOpt, 26);
}

// Supplies main with an application object and runs the slots. The moc include below is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TstLegacyCardStream)
#include "tst_legacy_card_stream.moc"
