// The card document writer and reader on real cards: a golden file byte for
// byte (checked by xmllint and by an independent Python reader), save, load,
// save, the rejection and damage tables, layer matching, a write that the
// file-size limit breaks off, the card store through a real PLDB.ac1, a
// QR code that zbarimg still reads after two cycles, and a table of good,
// damaged and oddly encoded documents that libxml2 and QXmlStreamReader
// read alike.
#if __has_include("documents/CardXmlParse.h")
#include "documents/CardXmlParse.h"
// Set only if the header exists. It switches on the second pass in documentTable(), which reads
// every row again with the Qt parser.
#define HAVE_CARD_XML_PARSE 1
#endif
#include "documents/CardXmlSerializer.h"
#include "documents/CardXmlValues.h"

#include "LocalStoreFixture.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "face_fixture.h"
#include "face_text.h"

#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {
constexpr int kQrCode = 58;
// Used both as plain text and as the content of the QR code. It has no blanks at its ends, because
// run() trims the output of zbarimg before the two are compared.
const QString kChinese = QStringLiteral("姓名：张伟 编号 0042");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // An unreadable file gives a marker text instead of an empty array, so the failure message
    // shows what happened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QImage solid(int w, int h, QColor colour)
{
    // A new QImage holds undefined pixels until it is filled, and the bytes written from it would
    // then change from run to run.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Makes an object with its place in millimetres and puts it on a face. It needs both the manager,
// which objList() and objectById() ask, and the scene. The id is set first, so the object is
// registered under its final name.
ScenixPrototype *put(Canvas *face, int type, int shape, const QRectF &mm, const QString &id)
{
    ScenixPrototype *o = makeObject(face, type, shape, mm);
    o->setObjID(id);
    face->objManage()->registerItem(o);
    face->addItem(o);
    return o;
}

struct Card {
    CardType card;
    // The scene is ten times the 85.6 x 53.98 card that fill() sets, which makes ten scene units
    // to a millimetre.
    Card() { card.setSceneSize(QSizeF(856, 539.8)); }
};

// Every kind of object, layers P (type 1) and UV (type 3), a binding and
// both kinds of background; previews held by the faces (mode 1).
void fill(CardType &card)
{
    card.setSize(QSizeF(85.6, 53.98));
    // Orientation 0 is landscape: the file says isLandscape="true" for it. A document with "false"
    // is read back as 1.
    card.setOrientation(0);
    card.addOverlayer(1, 1);
    card.addOverlayer(2, 3);
    Canvas *front = card.frontCanvas();
    Canvas *back = card.backCanvas();
    CanvasBackground bg;
    // Unlike the colours of objects, a background colour keeps its alpha, and saveLoadSave()
    // expects the 128 back.
    bg.bgColor = QColor(10, 20, 30, 128);
    front->setBackground(bg);
    // With colour mode off the back face is written with its image and without bgColor. It is the
    // one face of the six for which this holds.
    back->setIsColorMode(false);
    back->setBackgroundImage(solid(8, 5, QColor(200, 100, 50)));
    // The two previews have swapped sizes, 26 x 15 and 15 x 26, so mixing up front and back would
    // show.
    front->setScreenshot(solid(26, 15, Qt::red));
    back->setScreenshot(solid(15, 26, Qt::blue));

    put(front, OBJ_LINE, SHAPE_LINE, QRectF(2, 2, 30, 0.5), QStringLiteral("Line_0"));
    // The width is stored with six significant digits and comes back as 12.3457.
    ScenixPrototype *rect = put(front, OBJ_SHAPE, SHAPE_RECT, QRectF(3, 4, 12.3456789, 8), QStringLiteral("Rect_0"));
    rect->setObjBrushColor(0x80ff0000u);
    // put() returns the base class. The qobject_cast gives the text class, and would give null if
    // the factory had made another kind.
    auto *text = qobject_cast<ScenixText *>(
        put(front, OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 30, 40, 6), QStringLiteral("SimpleText_0")));
    text->setFontText(kChinese);
    text->setIsAutoSize(true);
    auto *qr = qobject_cast<ScenixBarcode *>(
        put(front, OBJ_BARCODE, SHAPE_BARCODE_2D, QRectF(50, 5, 25, 25), QStringLiteral("QRCode_0")));
    qr->setSymbology(kQrCode);
    qr->setContentText(kChinese);
    // Comes after symbology and content are both set, so that the symbol is made from the two
    // together.
    qr->updateBarcodeWithContent();
    // The symbol fitted itself; its millimetres follow, as an edit leaves them.
    front->updatePhysicalFromScene(qr);
    auto *picture = qobject_cast<ScenixPicture *>(
        put(front, OBJ_PICTURE, SHAPE_PICTURE_FILE, QRectF(60, 35, 10, 12), QStringLiteral("Picture_0")));
    picture->setPictureImage(solid(4, 6, QColor(0, 128, 0)));
    put(back, OBJ_SHAPE, SHAPE_ELLIPSE, QRectF(10, 10, 20, 10), QStringLiteral("Ellipse_0"));
    put(back, OBJ_TEXT, SHAPE_COUNTER, QRectF(10, 30, 30, 6), QStringLiteral("Counter_0"));
    // The argument is the position in the list of layers, not the layer id: 0 is layer 1 (P), and
    // the 1 used below is layer 2 (UV).
    put(card.frontOverlayer(0), OBJ_SHAPE, SHAPE_ROUNDRECT, QRectF(1, 1, 5, 5), QStringLiteral("RoundRect_0"));
    auto *uhf = qobject_cast<ScenixPicture *>(
        put(card.backOverlayer(1), OBJ_PICTURE, SHAPE_UHF_RFID, QRectF(5, 5, 10, 10), QStringLiteral("UHF_0")));
    uhf->setEpcWriteArray(QByteArray::fromHex("e2801160"));

    DatabaseInfo info;
    info.DB_Type = QStringLiteral("QSQLITE");
    info.DB_Name = QStringLiteral("clients.db");
    info.DB_Seperator = QStringLiteral(",");
    // The binding has two parts, the connection data here and the flag below. writerFor() passes
    // both on to the serializer.
    card.setDatabaseInfo(info);
    card.setDbBound(true);
}

CardXmlSerializer writerFor(CardType &card, const QString &path, int mode = CardXmlSerializer::StoredPreviews)
{
    // The serializer gets a pointer to the card, so the card has to outlive it. The binding is
    // taken from the card at this moment; changes made to it later need a new writer.
    return CardXmlSerializer(&card, card.isDbBound(), card.databaseInfo(), path, QStringLiteral("Badge"),
                             QString(), QString(), mode);
}

bool readBytes(CardType &card, const QByteArray &bytes, std::atomic<int> *progress = nullptr)
{
    // QBuffer wants an array it may change, so the bytes are copied first.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    // Text mode makes the buffer treat line ends as a file opened as text does. The rows with
    // carriage returns and with UTF-16 in documentTable() depend on it.
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    // The binding passed in is empty, so database values found on the card after a read were taken
    // from the document.
    CardXmlSerializer reader(&card, card.isDbBound(), DatabaseInfo(), QString(), QString(), QString(), QString(),
                             CardXmlSerializer::RenderedPreviews);
    reader.setProgress(progress);
    return reader.readDocument(&buffer);
}

QByteArray writeBytes(CardType &card)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The path stays empty because the buffer is the target here.
    CardXmlSerializer writer = writerFor(card, QString());
    writer.writeDocument(&buffer);
    return bytes;
}

// Puts the objects into their scenes and then refreshes their geometry, for the two sides and all
// layers. This is the step a load makes after the reader, and it has to come before a card that
// was read is drawn.
void showInScenes(CardType &card)
{
    for (Canvas *face : card.allFaces()) {
        face->objManage()->addAllItemsToScene();
        face->objManage()->refreshItemsGeometry();
    }
}

// Counts what the managers hold, not what the scenes show, since the reader registers objects
// without adding them to a scene.
int objectCount(CardType &card)
{
    int n = 0;
    for (Canvas *face : card.allFaces())
        n += face->objManage()->objList().size();
    return n;
}

// The program's standard output; its errors go to the test log.
QString run(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    // A program that crashed gives -1, so it cannot pass for one that ended with code 0.
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    const QByteArray errors = p.readAllStandardError();
    if (!errors.isEmpty())
        qInfo("%s: %s", qPrintable(program), errors.constData());
    // Trimming removes the line end that command-line tools put after their output.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The first line where two texts differ, for a readable failure.
QString firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    // value() gives an empty array past the end of a list, so texts of different length can be
    // walked to the end of the longer one.
    for (int i = 0; i < qMax(a.size(), e.size()); ++i)
        if (a.value(i) != e.value(i))
            return QStringLiteral("line %1:\n  actual   %2\n  expected %3")
                .arg(i + 1)
                .arg(QString::fromUtf8(a.value(i).left(200)), QString::fromUtf8(e.value(i).left(200)));
    return QString();
}
// This is a macro because QVERIFY2 has to return from the test itself. Both arguments appear
// twice, so a call such as writeBytes() can run twice and must give the same bytes each time.
#define COMPARE_TEXT(actual, expected) QVERIFY2(actual == expected, qPrintable(firstDifference(actual, expected)))

// Start of a valid document for tests that write their own surfaces: 70 x 40, and not landscape,
// which reads as orientation 1.
const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                         "<PlaquetteDoc version=\"5 Plaquette\" width=\"70\" height=\"40\" isLandscape=\"false\">\n";
} // namespace

// The tests share a temporary directory, where each uses file names of its own, and the golden
// file, which several of them read as input. The cards themselves are built anew in every test.
class TstCardXmlSerializer : public QObject
{
    Q_OBJECT
private slots:
    void goldenDocument();
    void independentReader();
    void saveLoadSave();
    void rejected_data();
    void rejected();
    void damagedDocumentsFailWithoutHalfObjects();
    void itemsAndSurfacesTheReaderSkips();
    void failedWriteKeepsTheEarlierFile();
    void missingDirectory();
    void cardStore();
    void chineseQrSurvivesTwoCycles();
    void passwordThatCannotBeSealedSavesNothing();
    void translatedNameStillReads();
    void picturesAreWrittenBackAsRead();
    void documentTable_data();
    void documentTable();

private:
    // The directory and everything in it is removed when the test object is destroyed.
    QTemporaryDir m_dir;
    QString golden() const { return QStringLiteral(PLX_GOLDEN); }
    QString written() const { return m_dir.filePath(QStringLiteral("card.plx")); }
};

void TstCardXmlSerializer::goldenDocument()
{
    Card c;
    fill(c.card);
    std::atomic<int> progress{0};
    CardXmlSerializer writer = writerFor(c.card, written());
    QVERIFY(writer.writeToFile(&progress));
    // fill() makes nine objects, five on the front, two on the back and two on layers, and
    // progress goes up by one for each.
    QCOMPARE(progress.load(), 9);
    // With the variable set, the new output becomes the golden file and the comparison below holds
    // by itself. The old file is removed first because QFile::copy() does not overwrite.
    if (qEnvironmentVariableIsSet("PLX_UPDATE_GOLDEN"))
        QFile::remove(golden()), QFile::copy(written(), golden());
    COMPARE_TEXT(readAll(written()), readAll(golden()));

    int code = 0;
    // With --noout nothing but errors is printed, and run() sends those to the log. The exit code
    // decides.
    const QString lint = run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), written()}, &code);
    QVERIFY2(code == 0, qPrintable(lint));
}

void TstCardXmlSerializer::independentReader()
{
    const QString out = run(QStringLiteral(PYTHON), {QStringLiteral(PLX_SUMMARY), golden()});
    const QJsonObject doc = QJsonDocument::fromJson(out.toUtf8()).object();
    // Output that is not JSON gives an empty object, and the message then shows what the script
    // really printed.
    QVERIFY2(!doc.isEmpty(), qPrintable(out));
    // The order counts here: one layerInfo per layer, the previews, the database, and then the six
    // surfaces.
    QCOMPARE(doc.value("children").toArray().toVariantList(),
             (QVariantList{"layerInfo", "layerInfo", "screenShot", "DatabaseInfo", "surface", "surface", "surface",
                           "surface", "surface", "surface"}));
    // The attributes are compared as a list of pairs and not as a map, so their order is checked
    // too.
    QCOMPARE(doc.value("attributes").toArray().toVariantList(),
             (QVariantList{QVariantList{"version", "5 Plaquette"}, QVariantList{"width", "85.6"},
                           QVariantList{"height", "53.98"}, QVariantList{"isLandscape", "true"}}));
    QCOMPARE(doc.value("layers").toArray().toVariantList(),
             (QVariantList{QVariantList{"1", "P"}, QVariantList{"2", "UV"}}));
    QCOMPARE(doc.value("previews").toObject().toVariantMap(),
             (QVariantMap{{"frontScreenShot", QVariantList{26, 15}}, {"backScreenShot", QVariantList{15, 26}}}));

    // Children per kind: block C alone 32; texts +30, barcodes +55,
    // pictures +30, UHF items +30+20.
    const QMap<int, int> children = {{1, 32}, {2, 32}, {3, 32}, {4, 32}, {5, 62}, {6, 62},
                                     {8, 62}, {10, 87}, {16, 82}};
    // The three lists run in parallel, one entry per surface in file order. The sides themselves
    // have layer id -1, and their layers carry the id of the layer.
    const QStringList surfaceIds = {"front", "front_P", "front_UV", "back", "back_P", "back_UV"};
    const QStringList layerIds = {"-1", "1", "2", "-1", "1", "2"};
    const QList<QList<int>> shapes = {{1, 2, 5, 10, 8}, {3}, {}, {4, 6}, {}, {16}};
    const QJsonArray surfaces = doc.value("surfaces").toArray();
    QCOMPARE(surfaces.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QJsonObject s = surfaces.at(i).toObject();
        QCOMPARE(s.value("surfaceId").toString(), surfaceIds.at(i));
        QCOMPARE(s.value("layerId").toString(), layerIds.at(i));
        const QJsonArray items = s.value("items").toArray();
        // The itemCount attribute must agree with the number of items really there.
        QCOMPARE(s.value("itemCount").toInt(), items.size());
        QList<int> seen;
        for (const QJsonValue &item : items) {
            // Each item is a pair of the shape type and the number of its children. QR code 10,
            // for example, must have 32 + 55 = 87.
            const int shape = item.toArray().at(0).toInt();
            seen << shape;
            QCOMPARE(item.toArray().at(1).toInt(), children.value(shape));
        }
        QCOMPARE(seen, shapes.at(i));
        const QStringList attributes = s.value("attributes").toVariant().toStringList();
        // Index 3 is the back, the surface with an image. Each surface must have exactly one of
        // the two background attributes.
        const bool colour = i != 3;
        QCOMPARE(attributes.contains("bgColor"), colour);
        QCOMPARE(attributes.contains("bgImg"), !colour);
    }
}

void TstCardXmlSerializer::saveLoadSave()
{
    Card a;
    fill(a.card);
    const QByteArray first = writeBytes(a.card);

    Card b;
    // The reader does not create layers. A card without these pairs would lose the rounded
    // rectangle and the UHF item, because surfaces without a matching layer are skipped.
    b.card.addOverlayer(1, 1);
    b.card.addOverlayer(2, 3);
    std::atomic<int> progress{0};
    // A card written to memory must match the golden file as well, not only one written to disk.
    COMPARE_TEXT(first, readAll(golden()));
    {
        CardXmlSerializer counted(&b.card, false, DatabaseInfo(), golden(), QString(), QString(), QString(), 2);
        // Counting first and then reading with the same object must work, and the count must be
        // the value progress reaches.
        QCOMPARE(counted.countFileItems(), 9);
        QVERIFY(counted.readFromFile(&progress));
    }
    QCOMPARE(progress.load(), 9);
    QCOMPARE(b.card.cardSize(), QSizeF(85.6, 53.98));
    QCOMPARE(b.card.orientation(), 0);
    QCOMPARE(b.card.databaseInfo().DB_Name, QStringLiteral("clients.db"));
    // The name has to arrive in both places, in the connection data and in databaseName().
    QCOMPARE(b.card.databaseName(), QStringLiteral("clients.db"));
    QCOMPARE(b.card.frontCanvas()->backgroundColor(), QColor(10, 20, 30, 128));
    QCOMPARE(b.card.backCanvas()->backgroundImage().size(), QSize(8, 5));
    QCOMPARE(b.card.frontCanvas()->screenshot().size(), QSize(26, 15));
    // The objects are not put into a scene by the reader; a load does that
    // afterwards, as here.
    QVERIFY(b.card.frontCanvas()->items().isEmpty());
    showInScenes(b.card);
    QCOMPARE(objectCount(b.card), 9);
    auto *rect = b.card.frontCanvas()->objManage()->objectById(QStringLiteral("Rect_0"));
    QVERIFY(rect);
    QCOMPARE(rect->phyWidth(), 12.3457);
    // The brush was 0x80ff0000; object colours are stored without their alpha.
    QCOMPARE(rect->objBrushColor(), 0xffff0000u);
    QVERIFY(b.card.backOverlayer(1)->objManage()->objectById(QStringLiteral("UHF_0")));

    // writerFor() takes the flag from the card, so it is set here to give the second writing the
    // same binding as the first.
    b.card.setDbBound(true);
    const QByteArray second = writeBytes(b.card);
    // The picture's outline rectangle and display image are rebuilt from
    // its geometry when it is shown; every other line survives the cycle.
    const QList<QByteArray> lines1 = first.split('\n'), lines2 = second.split('\n');
    // The same number of lines means that no element was added or lost. The loop may then compare
    // line by line.
    QCOMPARE(lines1.size(), lines2.size());
    for (int i = 0; i < lines1.size(); ++i)
        if (lines1.at(i) != lines2.at(i))
            QVERIFY2(lines1.at(i).contains("<outLineRect>") || lines1.at(i).contains("<imgDispaly>"),
                     lines1.at(i).left(200).constData());

    // From then on a save, a load and a save give the same bytes.
    Card c;
    c.card.addOverlayer(1, 1);
    c.card.addOverlayer(2, 3);
    // This card starts from the second text, whose picture lines are already rebuilt, so from here
    // on no difference at all is allowed.
    QVERIFY(readBytes(c.card, second));
    showInScenes(c.card);
    c.card.setDbBound(true);
    COMPARE_TEXT(writeBytes(c.card), second);
}

void TstCardXmlSerializer::rejected_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // The blank after \x04 also ends the escape; a b directly behind it would be read as another
    // hex digit.
    QTest::newRow("not xml") << QByteArray("PK\x03\x04 binary");
    QTest::newRow("other root") << QByteArray("<Card version=\"5 Plaquette\" width=\"1\"/>");
    QTest::newRow("no version") << QByteArray("<PlaquetteDoc width=\"1\" height=\"2\"/>");
    QTest::newRow("older revision") << QByteArray("<PlaquetteDoc version=\"4 Plaquette\" width=\"1\"/>");
    QTest::newRow("other name") << QByteArray("<PlaquetteDoc version=\"5 Plakette\" width=\"1\"/>");
    // One blank too many is enough for a rejection, so the version has to match exactly.
    QTest::newRow("trailing blank") << QByteArray("<PlaquetteDoc version=\"5 Plaquette \" width=\"1\"/>");
    QTest::newRow("beta") << QByteArray("<PlaquetteDoc version=\"Beta Plaquette\" width=\"1\"/>");
}

void TstCardXmlSerializer::rejected()
{
    QFETCH(QByteArray, bytes);
    Card c;
    // The size and orientation set here are in none of the documents. Finding them unchanged
    // afterwards shows that a rejected document does not touch the card.
    c.card.setSize(QSizeF(33, 44));
    c.card.setOrientation(1);
    QVERIFY(!readBytes(c.card, bytes));
    QCOMPARE(c.card.cardSize(), QSizeF(33, 44));
    QCOMPARE(c.card.orientation(), 1);
    QCOMPARE(objectCount(c.card), 0);
}

void TstCardXmlSerializer::damagedDocumentsFailWithoutHalfObjects()
{
    const QByteArray whole = readAll(golden());
    const int end = whole.lastIndexOf("</PlaquetteDoc>");
    // A golden file that could not be read would give -1 here, and the loop below would run
    // without a single round.
    QVERIFY(end > 0);
    // Cuts at about forty places spread evenly over the file. The step is at least 1, so that the
    // loop moves on, and every cut lies before the closing root tag, so no part is a complete
    // document.
    for (int cut = 0; cut < end; cut += qMax(1, end / 41)) {
        Card c;
        c.card.addOverlayer(1, 1);
        c.card.addOverlayer(2, 3);
        const QByteArray part = whole.left(cut);
        QVERIFY2(!readBytes(c.card, part), qPrintable(QString::number(cut)));
        // Only items whose element closed before the cut exist.
        QCOMPARE(objectCount(c.card), part.count("</item>"));
    }
    // Not well-formed after the root start tag.
    Card c;
    QByteArray broken = whole;
    // XML names are case-sensitive, so the end tag no longer matches its start tag.
    broken.replace("</screenShot>", "</screenshot>");
    QVERIFY(!readBytes(c.card, broken));
}

void TstCardXmlSerializer::itemsAndSurfacesTheReaderSkips()
{
    // Unknown and unused kinds, nested unknown elements, a layer surface the
    // card has no pair for, surfaces in another order, repeated ids.
    const QByteArray doc = kHead +
                           "<surface itemCount=\"1\" layerId=\"-1\" surfaceId=\"back\" isColorMode=\"true\""
                           " bgColor=\"#80102030\">\n"
                           "  <item shapeType=\"2\"><id>Same</id><width>4</width></item>\n"
                           "</surface>\n"
                           "<surface itemCount=\"2\" layerId=\"3\" surfaceId=\"front_P\">\n"
                           "  <item shapeType=\"2\"><id>Lost</id></item><item shapeType=\"2\"/>\n"
                           "</surface>\n"
                           "<surface itemCount=\"5\" layerId=\"-1\" surfaceId=\"front\" isSelected=\"false\">\n"
                           "  <item shapeType=\"15\"><id>X</id></item>\n"
                           "  <item shapeType=\"99\"><x><y>deep</y></x></item>\n"
                           "  <note>kept apart</note>\n"
                           "  <item shapeType=\"3\"><id>Same</id><extra><z/></extra><x1>7.5</x1></item>\n"
                           "  <item shapeType=\"3\"><id>Same</id></item>\n"
                           "</surface>\n"
                           "<future><surface surfaceId=\"front\"><item shapeType=\"2\"/></surface></future>\n"
                           "</PlaquetteDoc>\n";
    Card c;
    // The card has layer 1 only, so the surface with layerId 3 has nowhere to go.
    c.card.addOverlayer(1, 1);
    std::atomic<int> progress{0};
    QByteArray copy = doc;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CardXmlSerializer reader(&c.card, false, DatabaseInfo(), QString(), QString(), QString(), QString(), 2);
    // The count covers the skipped layer surface too, so it is larger than the progress of 6 that
    // the read reaches.
    QCOMPARE(CardXmlSerializer::countItems(&buffer), 8);
    // Counting has moved the buffer to its end; the read must start from the beginning again.
    buffer.seek(0);
    reader.setProgress(&progress);
    QVERIFY(reader.readDocument(&buffer));
    QCOMPARE(c.card.cardSize(), QSizeF(70, 40));
    QCOMPARE(c.card.orientation(), 1);
    // Every child of the matched surfaces counts; the skipped surface's none.
    QCOMPARE(progress.load(), 1 + 5);

    const QList<ScenixPrototype *> front = c.card.frontCanvas()->objManage()->objList();
    // Shapes 15 and 99 give no object, which leaves the two ellipse-numbered items of type 3.
    // Their equal ids do not make one replace the other.
    QCOMPARE(front.size(), 2);
    QCOMPARE(front.at(0)->objID(), QStringLiteral("Same"));
    QCOMPARE(front.at(1)->objID(), QStringLiteral("Same"));
    // x1 stands after an unknown element with a child of its own. It arrives only if the reader
    // skips that whole element.
    QCOMPARE(front.at(0)->phyX(), 7.5);
    QVERIFY(!c.card.frontCanvas()->isSelected());
    QCOMPARE(c.card.backCanvas()->objManage()->objList().size(), 1);
    // The colour text has its alpha in front: #80102030 is alpha 80, red 10, green 20, blue 30.
    QCOMPARE(c.card.backCanvas()->backgroundColor(), QColor(0x10, 0x20, 0x30, 0x80));
    // The lost surface is called front_P, like this layer's own, but its layer id is 3 and not 1.
    // The name alone must not place it here.
    QCOMPARE(c.card.frontOverlayer(0)->objManage()->objList().size(), 0);
}

void TstCardXmlSerializer::failedWriteKeepsTheEarlierFile()
{
    const QString path = m_dir.filePath(QStringLiteral("limited.plx"));
    Card small;
    small.card.setSize(QSizeF(10, 10));
    QVERIFY(writerFor(small.card, path).writeToFile(nullptr));
    // Serves twice: as the content that must survive, and for the size that the limit below is
    // based on.
    const QByteArray before = readAll(path);

    Card big;
    fill(big.card);
    // The pixels change irregularly so that PNG cannot shrink them much and the document grows
    // past the limit. They are computed from x and y, so every run has the same picture.
    QImage noise(300, 300, QImage::Format_ARGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgba((x * 7919 + y * 104729) & 0xff, (x * y) & 0xff, (x ^ y) & 0xff, 255));
    big.card.frontCanvas()->setIsColorMode(false);
    big.card.frontCanvas()->setBackgroundImage(noise);

    struct rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with an error instead, and that is what the writer has to handle.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Only the soft limit goes down, so it can be raised again later. The small card plus 4096
    // bytes leaves room for a start, and the write breaks off partway.
    limited.rlim_cur = rlim_t(before.size() + 4096);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool ok = writerFor(big.card, path).writeToFile(nullptr);
    // Limit and signal hold for the whole process. They are put back before the checks, because a
    // failed check would leave the function and the later tests could not write their files.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!ok);
    QCOMPARE(readAll(path), before);
    // The temporary or half-written file of the failed attempt must be gone too, as long as its
    // name begins like the target's.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("limited*")}, QDir::Files),
             QStringList{QStringLiteral("limited.plx")});
}

void TstCardXmlSerializer::missingDirectory()
{
    Card c;
    const QString path = m_dir.filePath(QStringLiteral("none/card.plx"));
    QVERIFY(!writerFor(c.card, path).writeToFile(nullptr));
    // The writer must not create the missing directory on its own.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("none"))));
}

void TstCardXmlSerializer::cardStore()
{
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
        // The upper folder is created before the folder that belongs under it.
        QVERIFY(folders->createFirstLevelFolder({top}));
        QVERIFY(folders->createUserFolder({sub}));
    }
    // The id is asked from the database file directly, so the comparisons below do not rely on the
    // services under test.
    const QString mineId = fx.sqlite3("SELECT id FROM base_dictionary WHERE dict_item_name='Mine';");
    QVERIFY(!mineId.isEmpty());

    Card a;
    fill(a.card);
    CardXmlSerializer insert(&a.card, true, a.card.databaseInfo(), QString(), QStringLiteral("Badge"),
                             QStringLiteral("Mine"), QStringLiteral("User template"), 1);
    QVERIFY(insert.writeToStore(nullptr));
    // Checks one row with the right folder, not topped, and with the full length of the document,
    // so nothing was cut off on the way in.
    QCOMPARE(fx.sqlite3("SELECT count(*), secondary_folder_id, is_topping, length(card_content) FROM card_detail"
                        " WHERE card_name='Badge';"),
             QStringLiteral("1|%1|0|%2").arg(mineId).arg(insert.content().size()));
    // Store and file must hold the same bytes for the same card.
    QCOMPARE(insert.content(), readAll(golden()));

    // The same name replaces the content and keeps the folder.
    Card b;
    b.card.setSize(QSizeF(54, 86));
    CardXmlSerializer replace(&b.card, false, DatabaseInfo(), QString(), QStringLiteral("Badge"),
                              QStringLiteral("elsewhere"), QString(), 1);
    // The folder given this time, "elsewhere", does not exist. It must play no part, since the
    // card already has a row.
    QVERIFY(replace.writeToStore(nullptr));
    QCOMPARE(fx.sqlite3("SELECT count(*), secondary_folder_id, instr(card_content, 'width=\"54\"') > 0"
                        " FROM card_detail WHERE card_name='Badge';"),
             QStringLiteral("1|%1|1").arg(mineId));

    Card loaded;
    CardXmlSerializer reader(&loaded.card, false, DatabaseInfo(), QString(), QStringLiteral("Badge"), QString(),
                             QString(), 2);
    // This card has no objects, so 0 is the right count here and no sign of an error; the read
    // after it succeeds.
    QCOMPARE(reader.countStoreItems(), 0);
    QVERIFY(reader.readFromStore(nullptr));
    QCOMPARE(loaded.card.cardSize(), QSizeF(54, 86));
    CardXmlSerializer missing(&loaded.card, false, DatabaseInfo(), QString(), QStringLiteral("Nobody"), QString(),
                              QString(), 2);
    // A name that is not in the store makes the read fail.
    QVERIFY(!missing.readFromStore(nullptr));
    fx.tearDown();
}

void TstCardXmlSerializer::chineseQrSurvivesTwoCycles()
{
    Card a;
    fill(a.card);
    QByteArray bytes = writeBytes(a.card);
    // Holds the latest card beyond the loop, where it is drawn; each cycle replaces the one
    // before.
    std::unique_ptr<Card> last;
    for (int cycle = 0; cycle < 2; ++cycle) {
        last = std::make_unique<Card>();
        last->card.addOverlayer(1, 1);
        last->card.addOverlayer(2, 3);
        QVERIFY(readBytes(last->card, bytes));
        showInScenes(last->card);
        last->card.setDbBound(true);
        // The output of this cycle is the input of the next, so damage done in one would carry
        // over.
        bytes = writeBytes(last->card);
    }
    Canvas *front = last->card.frontCanvas();
    showInScenes(last->card);
    // The symbol object is as it was drawn.
    const auto qrPart = [](Canvas *face) {
        // Cuts the part about the QR code out of the face's text, from its own heading to the next
        // line that begins with "object". The other objects may then differ without any effect
        // here.
        const QString text = faceText(face);
        const int from = text.indexOf(QLatin1String("object QRCode_0"));
        return text.mid(from, text.indexOf(QLatin1String("\nobject"), from + 1) - from).toUtf8();
    };
    COMPARE_TEXT(qrPart(front), qrPart(a.card.frontCanvas()));
    // Everything else is hidden, so the picture given to zbarimg shows the symbol alone.
    for (ScenixPrototype *o : front->objManage()->objList())
        if (o->objID() != QLatin1String("QRCode_0"))
            o->setVisible(false);
    // Twice the scene size of 856 x 539.8, rounded up, so each scene unit gets about two pixels.
    QImage image(1712, 1080, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter has its own scope because it must be finished before the image is saved.
        QPainter painter(&image);
        // The front of the card has a half-transparent dark background, which is replaced by white
        // to set off the symbol.
        front->setIsColorMode(true);
        front->setBackgroundColor(Qt::white);
        front->renderToPainter(&painter, QRectF(0, 0, 1712, 1080));
    }
    const QString png = m_dir.filePath(QStringLiteral("qr.png"));
    QVERIFY(image.save(png));
    int code = 0;
    // With these options zbarimg prints just the decoded data, without a type in front, so the
    // output can be compared directly.
    const QString decoded = run(QStringLiteral("zbarimg"), {"-q", "--raw", png}, &code);
    QCOMPARE(decoded, kChinese);
}

void TstCardXmlSerializer::passwordThatCannotBeSealedSavesNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("sealed.plx"));
    Card c;
    fill(c.card);
    // Without a password the same card is saved without trouble, so the failure below comes from
    // the password.
    QVERIFY(writerFor(c.card, path).writeToFile(nullptr));
    const QByteArray before = readAll(path);

    // The key directory planted as a link cannot hold the key.
    QTemporaryDir data;
    QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("Plaquette"))));
    QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("elsewhere"))));
    QVERIFY(QFile::link(data.filePath(QStringLiteral("elsewhere")), data.filePath(QStringLiteral("Plaquette/protect"))));
    // The variable belongs to the whole process and is put back before the checks, which leave the
    // function when they fail. If it was not set it becomes empty, which means the same by the XDG
    // rules.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    DatabaseInfo info = c.card.databaseInfo();
    info.passwd = QStringLiteral("secret");
    c.card.setDatabaseInfo(info);
    // Made after the password is on the card, since writerFor() copies the database values when it
    // is called.
    CardXmlSerializer writer = writerFor(c.card, path);
    const bool ok = writer.writeToFile(nullptr);
    qputenv("XDG_DATA_HOME", saved);

    QVERIFY(!ok);
    QCOMPARE(writer.errorText(),
             QStringLiteral("The database password could not be protected, so the card was not saved."));
    // A save that is refused must leave the earlier file as it was, just like a write that breaks
    // off.
    QCOMPARE(readAll(path), before);
}

namespace {
// A translation whose program name does not hold the untranslated one.
class RenamingTranslator : public QTranslator
{
public:
    // Changes a single word in a single context. For all others it returns a null string, which
    // lets Qt go on to the source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QLatin1String(context) == QLatin1String("QObject") && QLatin1String(source) == QLatin1String("Plaquette")
            ? QStringLiteral("Plakette") : QString();
    }
    // The base class counts as empty when no file has been loaded, and installTranslator() returns
    // false for an empty translator.
    bool isEmpty() const override { return false; }
};
} // namespace

void TstCardXmlSerializer::translatedNameStillReads()
{
    RenamingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(CardXmlSerializer::displayName(), QStringLiteral("Plakette"));
    Card a;
    fill(a.card);
    const QString path = m_dir.filePath(QStringLiteral("translated.plx"));
    // Both results are only kept here and are checked once the translator is gone, so the checks
    // run with the usual name again.
    const bool written = writerFor(a.card, path).writeToFile(nullptr);
    Card b;
    CardXmlSerializer reader(&b.card, false, DatabaseInfo(), path, QString(), QString(), QString(), 2);
    const bool read = reader.readFromFile(nullptr);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(written);
    QVERIFY(read);
    QCOMPARE(b.card.databaseInfo().DB_Name, QStringLiteral("clients.db"));
    int code = 0;
    // The file must hold the untranslated name, which an installation in any language can read. A
    // version with "Plakette" is one of the rejected rows above.
    QCOMPARE(run(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), QStringLiteral("string(/PlaquetteDoc/@version)"), path}, &code),
             QStringLiteral("5 Plaquette"));
    QCOMPARE(code, 0);
}

// main() stands before the last tests. That works because it needs only the class declared above;
// the functions may be defined later.
QTEST_MAIN(TstCardXmlSerializer)
// A picture read from a document is written back as it was read, not
// encoded again: an encode costs more than all the rest of a write.
void TstCardXmlSerializer::picturesAreWrittenBackAsRead()
{
    QImage noise(24, 16, QImage::Format_ARGB32);
    // Fixed start value, so the noise is the same in every run. The multiplication wraps at 32
    // bits: 7 gives 3429651764 as the first value. Alpha is then forced to opaque.
    quint32 x = 7;
    for (int y = 0; y < noise.height(); ++y)
        for (int i = 0; i < noise.width(); ++i) {
            x = x * 1103515245u + 12345u;
            noise.setPixel(i, y, x | 0xff000000u);
        }
    // Stored without deflating, as another program may have written it.
    QByteArray png;
    {
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QImageWriter stored(&buffer, "png");
        stored.setQuality(100);
        QVERIFY(stored.write(noise));
    }
    const QByteArray text = png.toBase64();

    Card a;
    auto *picture = qobject_cast<ScenixPicture *>(
        put(a.card.frontCanvas(), OBJ_PICTURE, SHAPE_PICTURE_FILE, QRectF(5, 5, 10, 10), QStringLiteral("Picture_0")));
    QVERIFY(picture);
    picture->setPictureImage(noise);
    QByteArray document = writeBytes(a.card);
    // The text this program itself makes for the picture. It must differ from the foreign one, or
    // the test could not tell kept from encoded again.
    const QByteArray ours = CardXmlValues::imageText(noise).toLatin1();
    QVERIFY(ours != text);
    QVERIFY(document.contains("<img>" + ours + "</img>"));
    // Puts the foreign encoding in place of our own, which gives a document with the same picture
    // in other bytes.
    document.replace(ours, text);

    Card b;
    QVERIFY(readBytes(b.card, document));
    const QByteArray again = writeBytes(b.card);
    QVERIFY(again.contains("<img>" + text + "</img>"));
    // Both checks are needed: the foreign text must be there, and our own must not have come in
    // beside it.
    QVERIFY(!again.contains("<img>" + ours + "</img>"));
    // What was read is the picture itself.
    auto *read = qobject_cast<ScenixPicture *>(b.card.frontCanvas()->objManage()->objectById(QStringLiteral("Picture_0")));
    QVERIFY(read);
    // QImage compares the pixel format as well, and a decoded picture may have another one, so it
    // is converted before the comparison.
    QCOMPARE(read->pictureImage().convertToFormat(QImage::Format_ARGB32), noise);
}

#include "tst_card_xml_serializer.moc"

namespace {
// What every reader makes of a document: the counter, the check, then the
// card with its sizes, binding and objects per face.
QString readSummary(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    const int count = CardXmlSerializer::countItems(&buffer);
    // The check must start at the beginning again after the count has used up the buffer.
    buffer.seek(0);
    std::atomic<int> checked{0};
    // The check works without a card: it gets a null pointer and takes the layer ids as an
    // argument instead.
    CardXmlSerializer checker(nullptr, false, DatabaseInfo(), QString(), QString(), QString(), QString(), 2);
    checker.setProgress(&checked);
    // The check counts as the read does, for the layer pairs the card has.
    const bool checks = checker.checkDocument(&buffer, {1, 2});

    Card c;
    // None of the documents has this size, so "33x44" in a summary means that the read failed
    // before it reached the root's attributes.
    c.card.setSize(QSizeF(33, 44));
    c.card.addOverlayer(1, 1);
    c.card.addOverlayer(2, 3);
    std::atomic<int> progress{0};
    const bool ok = readBytes(c.card, bytes, &progress);
    QStringList faces;
    // Front and back come first and the four layers after them, which is not the order of the
    // surfaces in the file. An empty face leaves nothing between its bars.
    for (Canvas *face : c.card.allFaces()) {
        QStringList ids;
        for (ScenixPrototype *o : face->objManage()->objList())
            ids << o->objID();
        faces << ids.join(QLatin1Char(','));
    }
    // Results print as 1 or 0 with the progress behind them, so "check 0/5" is a check that failed
    // with five items counted.
    return QStringLiteral("count %1 check %2/%3 read %4/%5 size %6x%7 %8 db '%9' shot %10 objects %11")
        .arg(count)
        .arg(checks)
        .arg(checked.load())
        .arg(ok)
        .arg(progress.load())
        .arg(c.card.cardSize().width())
        .arg(c.card.cardSize().height())
        .arg(c.card.orientation())
        .arg(c.card.databaseName())
        .arg(c.card.frontCanvas()->screenshot().width())
        .arg(faces.join(QLatin1Char('|')));
}

// The two bytes after "Zo" are one letter in UTF-8 and two in Latin-1, so the id shows which
// encoding the reader used.
const QByteArray kLatinItem = "<surface itemCount=\"1\" layerId=\"-1\" surfaceId=\"front\">"
                              "<item shapeType=\"2\"><id>Zo\xc3\xab</id></item></surface></PlaquetteDoc>\n";
} // namespace

void TstCardXmlSerializer::documentTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    const QByteArray good = readAll(golden());
    const QString whole = QStringLiteral("count 9 check 1/9 read 1/9 size 85.6x53.98 0 db 'clients.db' shot 26 "
                                         "objects Line_0,Rect_0,SimpleText_0,QRCode_0,Picture_0|Ellipse_0,Counter_0|RoundRect_0|||UHF_0");
    QTest::newRow("good") << good << whole;
    QByteArray crlf = good;
    // replace() changes the array in place and returns it. The row must give the same result as
    // the file with plain line ends.
    QTest::newRow("carriage returns") << crlf.replace("\n", "\r\n") << whole;

    QByteArray broken = good;
    // Position of the fifth item end tag. Starting at -1 makes the first search begin at 0.
    const int fifth = [&] {
        int at = -1;
        for (int i = 0; i < 5; ++i)
            at = broken.indexOf("</item>", at + 1);
        return at;
    }();
    // The new tag is as long as the old one, so nothing else moves. The picture's item never
    // closes: five items are started and four objects exist, while the count, which needs the
    // whole document, gives 0.
    QTest::newRow("broken in the middle") << broken.replace(fifth, 7, "</itme>")
                                          << QStringLiteral("count 0 check 0/5 read 0/5 size 85.6x53.98 0 db 'clients.db' shot 26 "
                   "objects Line_0,Rect_0,SimpleText_0,QRCode_0|||||");

    QByteArray utf16 = good;
    utf16.replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\"");
    const QString text = QString::fromUtf8(utf16);
    // The byte order mark for little-endian text. utf16() gives the machine's own order, so the
    // two agree on a little-endian machine.
    QByteArray wide("\xff\xfe", 2);
    wide.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    // Text mode drops the 0x0d bytes of UTF-16 characters too (the QR
    // code's content has one): so it always did.
    QTest::newRow("UTF-16") << wide
                            << QStringLiteral("count 9 check 1/8 read 1/8 size 85.6x53.98 0 db 'clients.db' shot 26 "
                                              "objects Line_0,Rect_0,SimpleText_0,Picture_0|Ellipse_0,Counter_0|RoundRect_0|||UHF_0");

    // There is no isLandscape here, and the rows expect orientation 1, so a missing attribute
    // reads as not landscape.
    const QByteArray latinHead = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                 "<PlaquetteDoc version=\"5 Plaquette\" width=\"70\" height=\"40\">\n";
    // The declared encoding wins although the bytes would also be valid UTF-8, so the id has two
    // letters after "Zo".
    QTest::newRow("declared Latin-1") << latinHead + kLatinItem << QStringLiteral("count 1 check 1/1 read 1/1 size 70x40 1 db '' shot 0 "
                   "objects Zo\u00c3\u00ab|||||");
    QByteArray unknown = latinHead + kLatinItem;
    // With an encoding nobody knows, reading stops before the root element, and the card keeps its
    // 33 x 44.
    QTest::newRow("unknown encoding") << unknown.replace("ISO-8859-1", "x-none") << QStringLiteral("count 0 check 0/0 read 0/0 size 33x44 0 db '' shot 0 "
                   "objects |||||");

    // A byte that is no UTF-8 fails the 8 KB block it is in; the blocks
    // before it are read.
    QByteArray late = good;
    // The search starts at offset 20000 to get past the first blocks, and 4 is the length of
    // "<id>", so the byte replaces the first letter of an id.
    late[late.indexOf("<id>", 20000) + 4] = '\xe9';
    QTest::newRow("non-UTF-8 byte") << late << QStringLiteral("count 0 check 0/7 read 0/7 size 85.6x53.98 0 db 'clients.db' shot 26 "
                   "objects Line_0,Rect_0,SimpleText_0,QRCode_0,Picture_0||RoundRect_0|||");
    QByteArray lateCrlf = late;
    // The added carriage returns move every offset in the raw bytes, yet the result must be the
    // same as in the row before.
    QTest::newRow("carriage returns and a byte that is no UTF-8") << lateCrlf.replace("\n", "\r\n")
                                                                 << QStringLiteral("count 0 check 0/7 read 0/7 size 85.6x53.98 0 db 'clients.db' shot 26 "
                                                                                   "objects Line_0,Rect_0,SimpleText_0,QRCode_0,Picture_0||RoundRect_0|||");
    QByteArray early = good;
    early[early.indexOf("<id>") + 4] = '\xe9';
    // With the bad byte in the very first block not even the root is read, so neither size nor
    // progress changes.
    QTest::newRow("non-UTF-8 byte in the first block") << early << QStringLiteral("count 0 check 0/0 read 0/0 size 33x44 0 db '' shot 0 "
                   "objects |||||");
    // The stray byte comes after the root has closed and must not spoil a document that is
    // complete.
    QTest::newRow("half a character after the end") << good + "\xe9" << whole;

    const QByteArray entity = "<?xml version=\"1.0\"?>\n<!DOCTYPE PlaquetteDoc [<!ENTITY who \"Zoe\">]>\n"
                              "<PlaquetteDoc version=\"5 Plaquette\" width=\"70\" height=\"40\">\n"
                              "<surface itemCount=\"1\" layerId=\"-1\" surfaceId=\"front\">"
                              "<item shapeType=\"2\"><id>&who;</id></item></surface></PlaquetteDoc>\n";
    // The whole document is refused because of its DOCTYPE, before the root's size is taken.
    QTest::newRow("DOCTYPE with an entity") << entity << QStringLiteral("count 0 check 0/0 read 0/0 size 33x44 0 db '' shot 0 "
                   "objects |||||");
    QByteArray undeclared = entity;
    undeclared.replace("<!DOCTYPE PlaquetteDoc [<!ENTITY who \"Zoe\">]>\n", "");
    // Without the declaration the root is read, hence 70x40, and the failure comes inside the
    // item: one item counted, no object made.
    QTest::newRow("undeclared entity") << undeclared << QStringLiteral("count 0 check 0/1 read 0/1 size 70x40 1 db '' shot 0 "
                   "objects |||||");
}

void TstCardXmlSerializer::documentTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    const QString read = readSummary(bytes);
    QCOMPARE(read, expected);
#ifdef HAVE_CARD_XML_PARSE
    // QXmlStreamReader, which reads what libxml2 does not, reads the same.
    CardXmlParse::forceQtParser(true);
    const QString qt = readSummary(bytes);
    // The switch is global and is turned back before the comparison, because a failing QCOMPARE
    // leaves the function and the next rows would run with the wrong parser.
    CardXmlParse::forceQtParser(false);
    QCOMPARE(qt, read);
#endif
}
