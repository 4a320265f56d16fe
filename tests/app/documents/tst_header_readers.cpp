// The header readers on real files, on store records and through a real
// PLDB.ac1: file kinds, orientation, layers, database name, size, previews.
#include "documents/CardDocumentHeader.h"
#include "documents/CardXmlValues.h"
#include "documents/XmlDatabaseSource.h"
#include "documents/XmlFileSource.h"

#include "LocalStoreFixture.h"
#include "../NoiseImage.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "design/face/Overlayer.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using LayerPairs = QList<CardDocumentHeader::LayerPair>;

namespace {
// One flat colour compresses to a very short PNG, so these previews give the small texts, while
// noise() gives the long ones. A single colour also survives scaling, so tests can compare one
// pixel exactly.
QImage preview(int w, int h, QColor colour)
{
    // A QImage made from a size has undefined pixels until it is filled.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A card document as the writer lays it out, with the parts these readers
// look at.
QByteArray document(bool withLandscape = true)
{
    // The argument decides whether the isLandscape attribute is there at all, not its value: when
    // it is written it is always "false". The default document is therefore not landscape by its
    // attribute, and document(false) is the case with no attribute.
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                  "<PlaquetteDoc version=\"5 Plaquette\" width=\"85.6\" height=\"54\"%1>\n")
                       .arg(withLandscape ? QStringLiteral(" isLandscape=\"false\"") : QString());
    // The letter depends on the table that initTestCase() sets up, so document() must not be
    // called before that. Layer 1 reads back as type 3; "ZZ" names no known type and reads back as
    // 0.
    text += QStringLiteral("    <layerInfo id=\"1\" name=\"%1\"/>\n").arg(layerLetterOfType(3));
    text += QStringLiteral("    <layerInfo id=\"2\" name=\"ZZ\"/>\n");
    // Only the front has a preview, so a reader asked for the back of this document must give a
    // null image.
    text += QStringLiteral("    <screenShot>\n        <frontScreenShot>%1</frontScreenShot>\n    </screenShot>\n")
                .arg(CardXmlValues::imageText(preview(26, 15, QColor(1, 2, 3))));
    // The doubled backslashes are C++ escapes; the document holds single ones. The readers are
    // expected to cut the path down to clients.mdb.
    text += QStringLiteral("    <DatabaseInfo>\n        <DB_Type>QSQLITE</DB_Type>\n"
                           "        <DB_Name>D:\\data\\clients.mdb</DB_Name>\n    </DatabaseInfo>\n");
    text += QStringLiteral("    <surface itemCount=\"0\" layerId=\"-1\" surfaceId=\"front\"/>\n</PlaquetteDoc>\n");
    return text.toUtf8();
}

// Noise: its PNG is about three bytes a pixel, more than a tile keeps.
QImage noise(int w, int h, quint32 seed)
{
    // The product wraps modulo 2^32, and since the multiplier is odd, different seeds still give
    // different start values. Every caller passes its own seed, so no two rows share an image.
    return noiseImage(w, h, seed * 2654435761u + 1);
}

// Base64 is plain ASCII, so the conversion to Latin-1 loses nothing and the result can be joined
// with the byte literals in cardWith().
QByteArray base64Of(const QImage &image)
{
    return CardXmlValues::imageText(image).toLatin1();
}

// A stored card with the previews' texts given as they are to stand.
QByteArray cardWith(const QByteArray &front, const QByteArray &back)
{
    // The texts go in without escaping, which lets directText_data() place references, comments
    // and elements inside a preview. The rest is fixed: the size reads as 85.6mm*54mm and the
    // database as Staff, a name without a path.
    return "<PlaquetteDoc width=\"85.6\" height=\"54\"><screenShot><frontScreenShot>" + front +
           "</frontScreenShot><backScreenShot>" + back +
           "</backScreenShot></screenShot><DatabaseInfo><DB_Name>Staff</DB_Name></DatabaseInfo></PlaquetteDoc>";
}

// A content device that counts what it hands the XML reader.
class CountingContent : public CardDocumentHeader::ContentBytes
{
public:
    using ContentBytes::ContentBytes;
    // Counts only what passes through readData(). Text that the header code takes straight from
    // the content does not show up here, and directText() tells the two ways apart by that.
    qint64 served = 0;

protected:
    // The base class does the reading; this only adds up the result. A negative result, which
    // reports an error or the end of the data, must not lower the total, hence the lower bound of
    // 0.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = ContentBytes::readData(data, maxSize);
        served += qMax<qint64>(0, n);
        return n;
    }
};

// Only the content is set; the id and the name keep their defaults. That is enough for the readers
// that take a record, since they work on its content and ask no store.
CardDetailRecord recordWith(const QByteArray &content)
{
    CardDetailRecord record;
    record.setCardContent(content);
    return record;
}
} // namespace

// Qt Test runs the private slots in their declared order and pairs each _data slot with the test
// of the same name. The helpers below must stay outside the slots section, or they would be taken
// for tests.
class TstHeaderReaders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fileKinds_data();
    void fileKinds();
    void fileValues();
    void recordValues_data();
    void recordValues();
    void screenShots();
    void tileInOnePass();
    void storedCardPreviews_data();
    void storedCardPreviews();
    void directText_data();
    void directText();
    void previewImages();
    void storeFetches();

private:
    // Returns the path of the new file, or an empty string when it can't be opened or written in
    // full.
    QString write(const QString &name, const QByteArray &bytes);
    // Removed with its files when the test object is destroyed, so no test has to clean up after
    // write().
    QTemporaryDir m_dir;
};

// Qt Test calls this before any _data function, which matters because those already build
// documents with layer letters. If it fails, no test is run.
void TstHeaderReaders::initTestCase()
{
    initLayerTypeLetters();
    QVERIFY(m_dir.isValid());
}

QString TstHeaderReaders::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // A short write counts as a failure too, so that no test reads a cut file by mistake.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    // The local QFile flushes and closes as the function returns, so the caller finds all the
    // bytes when it opens the path.
    return path;
}

void TstHeaderReaders::fileKinds_data()
{
    QByteArray legacy;
    {
        // The stream writes 4 zero bytes, a 4-byte length, 11 characters of 2 bytes and 1 byte for
        // the bool, 31 bytes in all. Nothing in it starts an XML document.
        QDataStream out(&legacy, QIODevice::WriteOnly);
        out << qint32(0) << QStringLiteral("Plaquette 3") << true;
    }
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::newRow("card document") << document() << 0;
    // The root's start tag is complete, and that is enough for kind 0: a file damaged further on
    // still counts as a card document.
    QTest::newRow("broken after the root") << QByteArray("<PlaquetteDoc version=\"5 Plaquette\"><surface><") << 0;
    QTest::newRow("legacy stream") << legacy << 25;
    QTest::newRow("empty") << QByteArray() << 25;
    // Well-formed XML, but element names are case-sensitive, so this root is not the one looked
    // for.
    QTest::newRow("other root") << QByteArray("<?xml version=\"1.0\"?><plaquettedoc/>") << 25;
    QTest::newRow("plain text") << QByteArray("Plaquette 5") << 25;
}

void TstHeaderReaders::fileKinds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    // The row's tag serves as the file name, which gives each row its own file. A new tag must
    // therefore be unique and hold no path separator.
    const QString path = write(QString::fromLatin1(QTest::currentDataTag()), bytes);
    QVERIFY(!path.isEmpty());
    QCOMPARE(XmlFileSource(path).fileKind(), kind);
}

void TstHeaderReaders::fileValues()
{
    // A file that can't be found has a kind of its own, 27, apart from the 25 of a file that is
    // there but is no card document. The other readers fall back to landscape and no layers.
    const XmlFileSource missing(m_dir.filePath(QStringLiteral("no such file")));
    QCOMPARE(missing.fileKind(), 27);
    QVERIFY(missing.isLandscape());
    QVERIFY(missing.layerNames().isEmpty());

    const XmlFileSource card(write(QStringLiteral("card.plx"), document()));
    QVERIFY(!card.isLandscape());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. Each pair is the layer's id and its type.
    QCOMPARE(card.layerNames(), (LayerPairs{{1, 3}, {2, 0}}));

    // No attribute: not landscape; a file that is no card document: landscape.
    QVERIFY(!XmlFileSource(write(QStringLiteral("bare.plx"), document(false))).isLandscape());
    QVERIFY(XmlFileSource(write(QStringLiteral("text.plx"), "hello")).isLandscape());
}

void TstHeaderReaders::recordValues_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("database");
    QTest::newRow("card") << document() << false << "85.6mm*54mm" << "clients.mdb";
    // A card document without width and height has the size 0mm*0mm, not a null size; null is kept
    // for content that is no card document.
    QTest::newRow("root only") << QByteArray("<PlaquetteDoc/>") << false << "0mm*0mm" << "";
    // The size keeps six significant digits, so 12.3456789 becomes 12.3457. A path with forward
    // slashes is cut to its last part just as one with backslashes is.
    QTest::newRow("unix path")
        << QByteArray("<PlaquetteDoc isLandscape=\"true\" width=\"12.3456789\" height=\"1\"><DatabaseInfo>"
                      "<DB_Name>/srv/data/staff.db</DB_Name></DatabaseInfo></PlaquetteDoc>")
        << true << "12.3457mm*1mm" << "staff.db";
    // A name without a path stays whole, and of two DB_Name elements the last one counts.
    QTest::newRow("server database")
        << QByteArray("<PlaquetteDoc><DatabaseInfo><DB_Name>Clients</DB_Name><DB_Name>Later</DB_Name>"
                      "</DatabaseInfo></PlaquetteDoc>")
        << false << "0mm*0mm" << "Later";
    // With no card document to read, the result is landscape with a null size, the same as for a
    // foreign root.
    QTest::newRow("empty content") << QByteArray() << true << QString() << "";
    QTest::newRow("other root") << QByteArray("<Card width=\"1\"/>") << true << QString() << "";
}

void TstHeaderReaders::recordValues()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, landscape);
    QFETCH(QString, size);
    QFETCH(QString, database);
    // The source gets no card name because each call below is handed its record and needs nothing
    // from the store.
    const XmlDatabaseSource source(QString(), 1);
    const CardDetailRecord record = recordWith(content);
    QCOMPARE(source.isLandscape(record), landscape);
    QCOMPARE(source.cardSize(record), size);
    // QString treats a null and an empty string as equal, so the comparison above can't tell them
    // apart; this one can.
    QCOMPARE(source.cardSize(record).isNull(), size.isNull());
    QCOMPARE(source.databaseName(record), database);
}

void TstHeaderReaders::screenShots()
{
    const XmlDatabaseSource source(QString(), 1);
    const CardDetailRecord record = recordWith(document());
    const QImage front = source.screenShotImage(record, QStringLiteral("frontScreenShot"));
    QCOMPARE(front.size(), QSize(26, 15));
    // PNG is lossless, so the colour must come back exactly.
    QCOMPARE(front.pixelColor(3, 3), QColor(1, 2, 3));
    QCOMPARE(source.screenShot(record, QStringLiteral("frontScreenShot")).size(), QSize(26, 15));
    QVERIFY(source.screenShot(record, QStringLiteral("backScreenShot")).isNull());
    QVERIFY(source.screenShot(recordWith(QByteArray()), QStringLiteral("frontScreenShot")).isNull());
    // A later screenShot element is still looked at.
    const QByteArray split = "<PlaquetteDoc><screenShot><frontScreenShot/></screenShot><screenShot><backScreenShot>"
        + CardXmlValues::imageText(preview(4, 2, Qt::red)).toLatin1() + "</backScreenShot></screenShot></PlaquetteDoc>";
    // The back stands in the second screenShot element. A reader that stopped after the first
    // would find only the empty front and give null here.
    QCOMPARE(source.screenShotImage(recordWith(split), QStringLiteral("backScreenShot")).size(), QSize(4, 2));
    // An element that is there but holds no text gives a null image, the same as a missing one.
    QVERIFY(source.screenShotImage(recordWith(split), QStringLiteral("frontScreenShot")).isNull());
}

// The folder list's single read gives what the separate readers give, with
// the previews decoded to fit the tile.
void TstHeaderReaders::tileInOnePass()
{
    const XmlDatabaseSource source(QString(), 1);
    const QByteArray split = "<PlaquetteDoc width=\"10\" height=\"20\"><screenShot><frontScreenShot/></screenShot>"
                             "<screenShot><backScreenShot>"
        + CardXmlValues::imageText(preview(40, 20, Qt::red)).toLatin1() + "</backScreenShot></screenShot></PlaquetteDoc>";
    // A second DatabaseInfo after the surfaces names the database.
    QByteArray later = cardWith(base64Of(preview(4, 2, Qt::red)), base64Of(preview(2, 4, Qt::blue)));
    later.replace("</PlaquetteDoc>", "<DatabaseInfo><DB_Name>/srv/later.db</DB_Name></DatabaseInfo></PlaquetteDoc>");
    // Checked against a fixed value first: the loop below only compares the two readers with each
    // other and would pass if both took the first name, Staff.
    QCOMPARE(source.databaseName(recordWith(later)), QStringLiteral("later.db"));
    for (const QByteArray &content : {document(), document(false), split, later, QByteArray("not a card")}) {
        const CardDetailRecord record = recordWith(content);
        // An invalid box asks for the stored size, 13 by 13 forces the larger previews to shrink,
        // and 100 by 100 holds all of them as they are.
        for (const QSize &box : {QSize(), QSize(13, 13), QSize(100, 100)}) {
            // QBuffer works on the array it points to, so each pass gets its own array and a fresh
            // buffer that starts at position 0.
            QByteArray bytes = content;
            QBuffer buffer(&bytes);
            QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Text));
            const CardDocumentHeader::Tile tile = CardDocumentHeader::tile(&buffer, box);
            QCOMPARE(tile.cardSize, source.cardSize(record));
            QCOMPARE(tile.databaseName, source.databaseName(record));
            for (const auto &shot : {qMakePair(tile.frontShot, QStringLiteral("frontScreenShot")),
                                     qMakePair(tile.backShot, QStringLiteral("backScreenShot"))}) {
                const QImage stored = source.screenShotImage(record, shot.second);
                QCOMPARE(shot.first.isNull(), stored.isNull());
                if (stored.isNull())
                    continue;
                // A preview is only ever made smaller: 26 by 15 stays as it is in a 100 by 100
                // box. In the 13 by 13 box the width binds, and 13 * 15 / 26 rounds down to 7, so
                // it becomes 13 by 7.
                const bool fits = !box.isValid() || (stored.width() <= box.width() && stored.height() <= box.height());
                QCOMPARE(shot.first.size(), fits ? stored.size() : stored.size().scaled(box, Qt::KeepAspectRatio));
                // Each preview here has one flat colour, so scaling must leave the first pixel
                // unchanged.
                QCOMPARE(shot.first.pixelColor(0, 0), stored.pixelColor(0, 0));
            }
        }
    }
}

void TstHeaderReaders::storedCardPreviews_data()
{
    // One text is used for both faces of a card. The expected sizes are for a box of 250 by 207,
    // with the ratio kept and fractions dropped.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("form"); // stored, encoded, none
    QTest::addColumn<QSize>("size");
    const QByteArray flat = base64Of(preview(428, 270, Qt::red));
    // Very wide but flat, so its text is short. It is turned down for its side of 40000, not for
    // the amount of data.
    QImage big(40000, 10, QImage::Format_ARGB32);
    big.fill(Qt::blue);
    // The width binds: 250 * 270 / 428 is 157.7, which gives 250 by 157.
    QTest::newRow("small, flat") << flat << "encoded" << QSize(250, 157);
    QTest::newRow("photo, landscape") << base64Of(noise(260, 154, 1)) << "stored" << QSize(250, 148);
    // Here the height binds: 207 * 154 / 260 is 122.6, which gives 122 by 207.
    QTest::newRow("photo, portrait") << base64Of(noise(154, 260, 2)) << "stored" << QSize(122, 207);
    QTest::newRow("photo, within the box") << base64Of(noise(120, 80, 3)) << "stored" << QSize(120, 80);
    // 5600 pixels at about three bytes each make a PNG of some 16800 bytes. It fits the box
    // without scaling, so it is the amount of data that leaves it in the store.
    QTest::newRow("just over what a tile keeps") << base64Of(noise(80, 70, 4)) << "stored" << QSize(80, 70);
    QTest::newRow("photo, lines of base64")
        << base64Of(noise(260, 154, 5)).replace(QByteArray("A"), QByteArray("\r\nA")) << "stored" << QSize(250, 148);
    // Valid base64 that decodes to 30000 zero bytes. It is long enough to be left in the store,
    // but has no image header to take a size from, so it must show as none.
    QTest::newRow("not an image") << QByteArray(40000, 'A') << "none" << QSize();
    // The first 30000 characters decode to 22500 bytes, which include the PNG header. The size
    // comes from there, so the preview counts as stored although its pixels are incomplete.
    QTest::newRow("broken after the header") << base64Of(noise(260, 154, 6)).left(30000) << "stored" << QSize(250, 148);
    QTest::newRow("over the largest side") << base64Of(big) << "none" << QSize();
    QTest::newRow("empty") << QByteArray() << "none" << QSize();
}

// The folder list's read of a stored card: what a tile keeps as stored
// (small, shared), what it leaves in the store (the card's id and face at
// the size fitted to the box), what it shows as none; read through a
// buffer and straight from a content device alike.
void TstHeaderReaders::storedCardPreviews()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, form);
    QFETCH(QSize, size);
    const QByteArray content = cardWith(text, text);
    QByteArray bytes = content;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Text));
    CardDocumentHeader::ContentBytes direct(content);
    // Unbuffered, so that reads reach the content device itself instead of QIODevice's own
    // read-ahead buffer.
    QVERIFY(direct.open(QIODevice::ReadOnly | QIODevice::Text | QIODevice::Unbuffered));
    CardDocumentHeader::SharedPreviews shared;
    // Both devices use the same shared previews, so the second pass also covers texts that the
    // first one has already met.
    for (QIODevice *device : {static_cast<QIODevice *>(&buffer), static_cast<QIODevice *>(&direct)}) {
        const CardDocumentHeader::Tile tile = CardDocumentHeader::tile(device, QSize(250, 207), &shared, true, 42);
        QCOMPARE(tile.cardSize, QStringLiteral("85.6mm*54mm"));
        QCOMPARE(tile.databaseName, QStringLiteral("Staff"));
        for (const CardDocumentHeader::Preview &shot : {tile.front, tile.back}) {
            QCOMPARE(shot.isNull(), form == QLatin1String("none"));
            QCOMPARE(shot.isStored(), form == QLatin1String("stored"));
            QCOMPARE(shot.isEncoded(), form == QLatin1String("encoded"));
            if (!shot.isNull())
                QCOMPARE(shot.size(), size);
            // A stored preview carries only what is needed to fetch it later; its bytes stay in
            // the store.
            if (shot.isStored())
                QCOMPARE(shot.heldBytes(), 0);
        }
        if (tile.front.isStored()) {
            // The id is the one passed to tile(), and the face is 0 for the front and 1 for the
            // back.
            QCOMPARE(tile.front.cardId(), 42);
            QCOMPARE(tile.front.face(), 0);
            QCOMPARE(tile.back.face(), 1);
            // Both faces have the same card id and the same size here, so the key must include the
            // face, or one side's pixmap could be shown for the other.
            QVERIFY(tile.front.pixmapKey(QSize(5, 5)) != tile.back.pixmapKey(QSize(5, 5)));
        }
        if (tile.front.isEncoded())
            QCOMPARE(tile.front.heldData(), tile.back.heldData());
    }
    // Without a card id the list decodes them, as before.
    buffer.seek(0);
    const CardDocumentHeader::Tile decoded = CardDocumentHeader::tile(&buffer, QSize(250, 207), nullptr, true);
    QVERIFY(!decoded.front.isStored());
}

void TstHeaderReaders::directText_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("straight"); // the long text never goes through the XML reader
    const QByteArray front = base64Of(noise(300, 200, 7));
    const QByteArray back = base64Of(noise(200, 300, 8));
    const QByteArray small = base64Of(preview(20, 10, Qt::green));
    // Markup placed at this point has about half of the front's text, some 120000 characters,
    // before it, so a read that has to go through the XML reader is clearly visible in the count.
    const int middle = front.size() / 2;
    QTest::newRow("as written") << cardWith(front, back) << true;
    QTest::newRow("small back") << cardWith(front, small) << true;
    QTest::newRow("small front") << cardWith(small, back) << true;
    // Line breaks inside the text are no markup: the text is still taken straight, and the decoder
    // has to pass over them.
    QTest::newRow("lines of base64") << cardWith(QByteArray(front).replace("AB", "A\r\nB"), back) << true;
    // The XML reader turns the reference into the letter A. Copied raw, its characters would end
    // up in the base64, so this text must go through the reader.
    QTest::newRow("a reference in the text")
        << cardWith(front.left(middle) + "&#65;" + front.mid(middle), back) << false;
    QTest::newRow("a comment in the text")
        << cardWith(front.left(middle) + "<!-- x -->" + front.mid(middle), back) << false;
    QTest::newRow("a CDATA section in the text")
        << cardWith(front.left(middle) + "<![CDATA[AAAA]]>" + front.mid(middle), back) << false;
    QTest::newRow("an element in the text")
        << cardWith(front.left(middle) + "<b/>" + front.mid(middle), back) << false;
    QByteArray attribute = cardWith(front, back);
    attribute.replace("<frontScreenShot>", "<frontScreenShot a=\"1\">");
    QTest::newRow("an attribute on the start tag") << attribute << false;
    QByteArray spaced = cardWith(front, back);
    // XML allows white space before the closing bracket of an end tag, so this is still the right
    // end of the text.
    spaced.replace("</frontScreenShot>", "</frontScreenShot \n>");
    QTest::newRow("a space in the end tag") << spaced << true;
    QByteArray renamed = cardWith(front, back);
    renamed.replace("</frontScreenShot>", "</frontScreenShotX>");
    QTest::newRow("another end tag") << renamed << false;
    // The cut falls in the front's text, a little past its middle, so no end tag follows. Both
    // ways must then agree on what they give and on cutShort.
    QTest::newRow("cut in the text") << cardWith(front, back).left(middle + 200) << false;
    QByteArray twice = cardWith(small, back);
    // The long front comes after a small one and after the back. Being a repeated element, it is
    // left to the XML reader.
    twice.replace("</screenShot>", "<frontScreenShot>" + front + "</frontScreenShot></screenShot>");
    QTest::newRow("a second front") << twice << false;
    QByteArray empty = cardWith(front, back);
    empty.replace("<frontScreenShot>", "<frontScreenShot/><frontScreenShot>");
    QTest::newRow("an empty front first") << empty << false;
    QTest::newRow("not ASCII in the text")
        << cardWith(front.left(middle) + "\xc3\xa9" + front.mid(middle), back) << true;
}

// Taking a preview's text straight from a content device gives what the
// XML reader gives, and takes it only where nothing but the text lies
// between the element's tags.
void TstHeaderReaders::directText()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, straight);
    // The back is asked for first and the front twice, so the results must follow the order of the
    // request and not that of the document. The invalid size asks for the image as stored.
    const QVector<CardDocumentHeader::PreviewWant> wanted{{1, QSize(30, 40)}, {0, QSize()}, {0, QSize(25, 20)}};
    // The reference result: a plain QBuffer offers no direct way to the content, so everything
    // comes through the XML reader.
    const auto viaBuffer = [&](auto read) {
        QByteArray bytes = content;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly | QIODevice::Text);
        return read(static_cast<QIODevice *>(&buffer));
    };
    const auto viaContent = [&](auto read, qint64 *served = nullptr) {
        CountingContent device(content);
        device.open(QIODevice::ReadOnly | QIODevice::Text | QIODevice::Unbuffered);
        auto result = read(static_cast<QIODevice *>(&device));
        // The count must be taken before the device goes out of scope. The result itself is
        // returned by value and outlives it.
        if (served)
            *served = device.served;
        return result;
    };
    const auto images = [&](QIODevice *d) { return CardDocumentHeader::previewImages(d, wanted); };
    // With two noise previews the content is about 480000 characters, so the limit of an eighth is
    // about 60000. A reader that gets only the tags stays far below it, while one that reads to
    // the middle of the front is at about 120000.
    qint64 served = 0;
    const QList<QImage> plain = viaBuffer(images);
    const QList<QImage> direct = viaContent(images, &served);
    QCOMPARE(direct.size(), plain.size());
    for (int i = 0; i < plain.size(); ++i)
        QVERIFY2(direct.at(i) == plain.at(i), qPrintable(QString::number(i)));
    // Taken straight, the XML reader gets little of the long texts; else
    // it reads at least up to the middle of the front's.
    QCOMPARE(served < content.size() / 8, straight);
    // Compared with -1, the id of a record that was not found, and with a usable id, which lets
    // long previews stay in the store.
    for (int cardId : {-1, 5}) {
        const auto read = [&](QIODevice *d) { return CardDocumentHeader::tile(d, QSize(250, 207), nullptr, true, cardId); };
        const CardDocumentHeader::Tile a = viaBuffer(read);
        const CardDocumentHeader::Tile b = viaContent(read);
        QCOMPARE(b.cardSize, a.cardSize);
        QCOMPARE(b.databaseName, a.databaseName);
        QCOMPARE(b.cutShort, a.cutShort);
        for (const auto &pair : {qMakePair(a.front, b.front), qMakePair(a.back, b.back)}) {
            QCOMPARE(pair.second.isNull(), pair.first.isNull());
            QCOMPARE(pair.second.isStored(), pair.first.isStored());
            QCOMPARE(pair.second.size(), pair.first.size());
            QVERIFY(pair.second.image() == pair.first.image());
        }
    }
}

void TstHeaderReaders::previewImages()
{
    // Noise has no two areas alike, so a wrong scaling or a mixed-up face can't pass the exact
    // comparisons below.
    const QImage front = noise(60, 40, 9);
    const QImage back = preview(40, 60, Qt::yellow);
    QByteArray content = cardWith(base64Of(front), base64Of(back));
    QBuffer buffer(&content);
    QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Text));
    // In the order asked: stretched to each size, as stored when the size
    // is not valid, none at an empty one.
    const QList<QImage> got = CardDocumentHeader::previewImages(
        &buffer, {{1, QSize(10, 30)}, {0, QSize()}, {0, QSize(120, 20)}, {1, QSize(0, 5)}});
    QCOMPARE(got.size(), 4);
    QCOMPARE(got.at(0).size(), QSize(10, 30));
    QCOMPARE(got.at(0).pixelColor(5, 15), QColor(Qt::yellow));
    // The PNG decoder picks its own pixel format, and images of different formats don't compare as
    // equal, so it is converted first.
    QCOMPARE(got.at(1).convertToFormat(QImage::Format_ARGB32), front);
    // 60 by 40 is stretched to 120 by 20 without keeping its ratio, unlike the previews of a tile.
    QVERIFY(got.at(2) == front.scaled(120, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // A width of 0 makes the size empty but still valid in Qt's terms, so it does not mean "as
    // stored".
    QVERIFY(got.at(3).isNull());
    // No such face, nothing asked, no card document.
    QByteArray frontOnly = "<PlaquetteDoc><screenShot><frontScreenShot>" + base64Of(front) +
                           "</frontScreenShot></screenShot></PlaquetteDoc>";
    for (const QByteArray &bytes : {frontOnly, QByteArray("<other/>"), QByteArray()}) {
        QByteArray copy = bytes;
        QBuffer b(&copy);
        QVERIFY(b.open(QIODevice::ReadOnly | QIODevice::Text));
        const QList<QImage> none = CardDocumentHeader::previewImages(&b, {{1, QSize(4, 4)}});
        // The list keeps one entry for each request even when there is nothing to show, so a
        // caller can match them by index.
        QCOMPARE(none.size(), 1);
        QVERIFY(none.at(0).isNull());
    }
    // The buffer is at its end by now, which does not matter: with nothing asked, the list is
    // empty whatever the device holds.
    QVERIFY(CardDocumentHeader::previewImages(&buffer, {}).isEmpty());
}

void TstHeaderReaders::storeFetches()
{
    // The block below ends the life of the services and sources before tearDown() takes the store
    // away.
    LocalStoreFixture fx;
    QVERIFY(fx.setUp());
    {
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        std::unique_ptr<FolderService> folders(createFolderService());
        QVERIFY(cards->createTable(QStringLiteral("PLDB.ac1")));
        QVERIFY(folders->createTable(QStringLiteral("PLDB.ac1")));
        BaseDictionaryRecord top, sub;
        top.setItemName(QStringLiteral("User template"));
        sub.setItemName(QStringLiteral("Mine"));
        QVERIFY(folders->createFirstLevelFolder({top}));
        QVERIFY(folders->createUserFolder({sub}));
        // The records made above hold only a name. They are read back so that insertCard() gets
        // the folders as the store knows them.
        const BaseDictionaryRecord home = folders->folderByName(QStringLiteral("User template"));
        const BaseDictionaryRecord mine = folders->folderByName(QStringLiteral("Mine"));
        QVERIFY(cards->insertCard(QStringLiteral("Badge"), home, mine, document(), 0));
        // Inserted second, but with 1 as its last argument; that puts it before Badge in the
        // folder's list below.
        QVERIFY(cards->insertCard(QStringLiteral("Pinned"), home, mine, "<PlaquetteDoc/>", 1));

        const XmlDatabaseSource badge(QStringLiteral("Badge"), 1);
        const CardDetailRecord record = badge.cardNamesWithDatabase(QStringLiteral("Badge"));
        QVERIFY(record.id() > 0);
        QCOMPARE(record.cardName(), QStringLiteral("Badge"));
        QCOMPARE(record.cardContent(), document());
        // No record is passed here: the source fetches the card itself by the name it was
        // constructed with.
        QCOMPARE(badge.layerNames(), (LayerPairs{{1, 3}, {2, 0}}));
        QCOMPARE(badge.cardById(record.id()).cardName(), QStringLiteral("Badge"));

        const QList<int> ids = badge.cardIdsOfFolder(mine);
        QCOMPARE(ids.size(), 2);
        QCOMPARE(badge.cardById(ids.first()).cardName(), QStringLiteral("Pinned"));

        const XmlDatabaseSource nobody(QStringLiteral("Nobody"), 1);
        const CardDetailRecord none = nobody.cardNamesWithDatabase(QStringLiteral("Nobody"));
        // An unknown name gives a record with id -1 and empty content instead of an error, and the
        // readers must accept that record and give null or empty results.
        QCOMPARE(none.id(), -1);
        QVERIFY(none.cardContent().isEmpty());
        QVERIFY(nobody.screenShot(none, QStringLiteral("frontScreenShot")).isNull());
        QVERIFY(nobody.cardSize(none).isNull());
        QVERIFY(nobody.databaseName(none).isEmpty());
        QVERIFY(nobody.layerNames().isEmpty());
    }
    fx.tearDown();
}

// Creates the application object before the tests run. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstHeaderReaders)
#include "tst_header_readers.moc"
