/*
 * Builds cards in memory and checks how their two base faces and the layers above them are sized,
 * paired, numbered and copied. Objects go onto a face through addTo, which registers them before
 * they join the scene. The copy tests fill a source card, call copyFrom on a second card of the
 * same scene size and compare the two. One of them copies and renders on a worker thread while a
 * message handler gathers Qt warnings in a shared list, which is cleared before the thread starts
 * and read after it has ended. That test also needs the zbarimg command.
 */
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "face_fixture.h"
#include "face_text.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"

namespace {

QList<Canvas*> faces(const CardType& card) { return card.allFaces(); }

// Registration comes before addItem, and the id tests read the ids the objects have after both
// steps. A layer can be passed as the face too, since an Overlayer converts to a Canvas.
ScenixPrototype* addTo(Canvas* face, int type, int shape, const QRectF& mm)
{
    ScenixPrototype* o = makeObject(face, type, shape, mm);
    face->objManage()->registerItem(o);
    face->addItem(o);
    return o;
}

// Filled by failOnWarnings on whatever thread logs the message. There is no lock, so the test
// reads the list after the worker has been joined.
QStringList failures;
QtMessageHandler previousHandler = nullptr;
void failOnWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Debug and info messages do not count. Fatal ones need no entry, because Qt ends the program
    // once the handler returns.
    if (type == QtWarningMsg || type == QtCriticalMsg)
        failures.append(text);
    previousHandler(type, context, text);
}

} // namespace

class TestCardType : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, ahead of the tests that compare surface ids. Those are a letter by layer type and
    // the id: type 1 with id 3 gives P_3, type 2 with id 5 gives O_5, type 6 with id 7 gives S_7.
    void initTestCase() { initLayerTypeLetters(); }
    void sizes_data();
    void sizes();
    void addAndSyncPairs();
    void idsOverBothFaces();
    void layerIdsOwnList();
    void uhfItemOnLayer();
    void copyOnWorkerThread();
    void copyShowsWhatTheEyesHide();
};

void TestCardType::sizes_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("oversize");
    QTest::addColumn<QSizeF>("faceSize");
    QTest::newRow("new card") << QSizeF() << 0 << true << QSizeF(89.41, 56.03);
    QTest::newRow("standard") << QSizeF(85.6, 53.98) << 0 << false << QSizeF(85.6, 53.98);
    // The width lies 1e-11 above 89.41 and still has to count as oversize; an exact comparison
    // with 89.41 would say no.
    QTest::newRow("fuzzy oversize") << QSizeF(89.41000000001, 56.03) << 0 << true << QSizeF(89.41000000001, 56.03);
    // Turning the card swaps the sides: 89.41 by 56.03 becomes 56.03 by 89.41.
    QTest::newRow("portrait") << QSizeF() << 1 << true << QSizeF(56.03, 89.41);
}

void TestCardType::sizes()
{
    QFETCH(QSizeF, size);
    QFETCH(int, orientation);
    QFETCH(bool, oversize);
    QFETCH(QSizeF, faceSize);
    CardType card;
    // Added before the size and orientation are set, so that both setters meet a card that already
    // has a layer.
    card.addOverlayer(3, 1);
    QVERIFY(card.isLocalDb());
    QVERIFY(!card.isDbBound());
    // A default QSizeF is invalid, so the rows that carry one keep the size the card was built
    // with.
    if (size.isValid())
        card.setSize(size);
    card.setOrientation(orientation);
    QCOMPARE(card.frontCanvas()->isOversize(), oversize);
    QCOMPARE(card.backCanvas()->isOversize(), card.frontCanvas()->isOversize());
    for (Canvas* face : faces(card)) {
        QCOMPARE(face->cardSize(), faceSize);
        QCOMPARE(face->isLandscape(), orientation == 0);
    }
}

// A layer is a pair, one on the front and one on the back, under one id. The arguments of
// addOverlayer are the id and then the type; layerPosition counts from 0 at the base face, while
// layerIndex gives the id.
void TestCardType::addAndSyncPairs()
{
    CardType card;
    card.addOverlayer(3, 1);
    QCOMPARE(card.overlayerSurfaceIds(), QStringList{QStringLiteral("P_3")});
    for (Overlayer* l : {card.frontOverlayer(0), card.backOverlayer(0)}) {
        QCOMPARE(l->layerPosition(), 0);
        QCOMPARE(l->layerIndex(), 3);
    }
    QCOMPARE(card.frontOverlayer(0)->underLayer(), card.frontCanvas());
    QCOMPARE(card.backOverlayer(0)->underLayer(), card.backCanvas());
    // A position past the end gives -1 or null, and an unknown id gives null.
    QCOMPARE(card.overlayerIdAt(1), -1);
    QVERIFY(!card.frontOverlayer(1));
    QVERIFY(!card.backOverlayerById(9));

    card.addOverlayer(4, 3);
    Overlayer* three = card.frontOverlayerById(3);
    // The list is the whole wanted stack, lowest first. Id 5 is new, 3 stays and 4 is missing from
    // the list, so it goes. The kept layer must be the same object as before, moved from position
    // 0 to 1.
    card.syncOverlayers({{5, 2}, {3, 1}});
    QCOMPARE(card.overlayerIds(), (QList<int>{5, 3}));
    QCOMPARE(card.overlayerSurfaceIds(), (QStringList{QStringLiteral("O_5"), QStringLiteral("P_3")}));
    QVERIFY(!card.frontOverlayerById(4));
    QCOMPARE(card.frontOverlayerById(3), three);
    QCOMPARE(card.frontOverlayer(0)->layerPosition(), 0);
    QCOMPARE(card.frontOverlayer(1)->layerPosition(), 1);
    QCOMPARE(card.frontOverlayer(0)->underLayer(), card.frontCanvas());
    // Each side is linked within itself: 3 lay on the base face and now lies on the 5 of its own
    // side.
    QCOMPARE(card.frontOverlayerById(3)->underLayer(), card.frontOverlayerById(5));
    QCOMPARE(card.backOverlayerById(3)->underLayer(), card.backOverlayerById(5));

    card.syncOverlayers({});
    QVERIFY(card.overlayerIds().isEmpty());
    QVERIFY(card.overlayerSurfaceIds().isEmpty());
    QVERIFY(!card.frontOverlayerById(5));
    QCOMPARE(card.allFaces().size(), 2);
}

void TestCardType::idsOverBothFaces()
{
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    ScenixPrototype* a = addTo(card.frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 20, 6));
    ScenixPrototype* b = addTo(card.backCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 20, 6));
    QCOMPARE(a->objID(), QStringLiteral("SimpleText_0"));
    QCOMPARE(b->objID(), QStringLiteral("SimpleText_1"));
    QVERIFY(card.checkIsBothSideControlIdExist(QStringLiteral("SimpleText_1")));
    // The lookup of a single id minds the case, while the listing by control name further down
    // does not.
    QVERIFY(!card.checkIsBothSideControlIdExist(QStringLiteral("simpletext_1")));
    QCOMPARE(card.calculateBothSideListOfControl(QStringLiteral("simpletext")),
             (QStringList{QStringLiteral("SimpleText_0"), QStringLiteral("SimpleText_1")}));
}

void TestCardType::layerIdsOwnList()
{
    // A layer keeps its own ids apart, apart from the base faces'.
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    card.addOverlayer(2, 1);
    // Uses up Rect_0 on the base face, so a layer that shared the numbering would start at Rect_1.
    addTo(card.frontCanvas(), OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 10, 10));
    Overlayer* layer = card.frontOverlayer(0);
    ScenixPrototype* a = addTo(layer, OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 10, 10));
    ScenixPrototype* b = addTo(layer, OBJ_SHAPE, SHAPE_RECT, QRectF(20, 5, 10, 10));
    QCOMPARE(a->objID(), QStringLiteral("Rect_0"));
    QCOMPARE(b->objID(), QStringLiteral("Rect_1"));
    // The id is taken by a, so the change is refused and b can still be found under its old id.
    QVERIFY(!layer->objManage()->changeObjectId(a->objID(), b));
    QCOMPARE(layer->objManage()->objectById(b->objID()), b);
}

void TestCardType::uhfItemOnLayer()
{
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    QVERIFY(!card.uhfRfidItem());
    card.addOverlayer(1, 2);
    card.addOverlayer(2, 1);
    // Placed on the back of the second layer, so a search that stops at the base faces or the
    // front side misses it.
    ScenixPrototype* uhf = addTo(card.backOverlayer(1), OBJ_PICTURE, SHAPE_UHF_RFID, QRectF(5, 5, 10, 10));
    QCOMPARE(static_cast<ScenixPrototype*>(card.uhfRfidItem()), uhf);
}

void TestCardType::copyOnWorkerThread()
{
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    card.addOverlayer(4, 2);
    card.addOverlayer(7, 6);
    CanvasBackground bg;
    bg.bgColor = QColor(200, 220, 240);
    card.backCanvas()->setBackground(bg);
    addTo(card.frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 40, 30, 6))->setObjID(QStringLiteral("Emp_Name"));
    auto* code = qobject_cast<ScenixBarcode*>(
        addTo(card.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 5, 60, 25)));
    QVERIFY(code);
    code->setContentText(QStringLiteral("PQ12345"));
    code->updateBarcodeWithContent();
    code->setObjID(QStringLiteral("Emp_ID"));
    addTo(card.backCanvas(), OBJ_SHAPE, SHAPE_RECT, QRectF(10, 10, 20, 10));
    addTo(card.frontOverlayer(1), OBJ_SHAPE, SHAPE_ELLIPSE, QRectF(10, 10, 20, 10));
    card.m_trackField2 = QStringLiteral("T2");
    card.m_uidKeyValues = {1, 2};

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("front.png"));
    QStringList copiedFaces;
    QList<int> ids;
    QStringList surfaces;
    QList<int> types;
    QColor backColour;
    QString track;

    failures.clear();
    previousHandler = qInstallMessageHandler(failOnWarnings);
    QThread* worker = QThread::create([&] {
        // Made and destroyed on the worker, so the objects created for the copy belong to that
        // thread. Results leave through captured locals and are compared after the join.
        CardType copy;
        copy.setSceneSize(QSizeF(856, 539.8));
        copy.copyFrom(&card);
        for (Canvas* face : copy.allFaces())
            copiedFaces.append(faceText(face));
        ids = copy.overlayerIds();
        surfaces = copy.overlayerSurfaceIds();
        for (int i = 0; i < ids.size(); ++i)
            types.append(copy.frontOverlayer(i)->layerType());
        backColour = copy.backCanvas()->backgroundColor();
        track = copy.m_trackField2;
        QImage image(1011, 638, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        copy.frontCanvas()->renderToPainter(&painter, QRectF(0, 0, 1011, 638));
        // The painter is still in scope, so it has to be ended by hand before the image is saved.
        painter.end();
        image.save(png);
    });
    worker->start();
    QVERIFY(worker->wait(120000));
    delete worker;
    qInstallMessageHandler(previousHandler);
    QCOMPARE(failures, QStringList());

    QStringList originalFaces;
    for (Canvas* face : card.allFaces())
        originalFaces.append(faceText(face));
    QCOMPARE(copiedFaces, originalFaces);
    QVERIFY(copiedFaces.first().contains(QStringLiteral("Emp_ID")));
    QCOMPARE(ids, (QList<int>{4, 7}));
    QCOMPARE(surfaces, (QStringList{QStringLiteral("O_4"), QStringLiteral("S_7")}));
    QCOMPARE(types, (QList<int>{2, 6}));
    QCOMPARE(backColour, QColor(200, 220, 240));
    QCOMPARE(track, QStringLiteral("T2"));

    QProcess zbar;
    // With --raw the command prints the decoded text without the barcode type in front, so the
    // trimmed output is the content alone.
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), png});
    QVERIFY(zbar.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), QStringLiteral("PQ12345"));
}

// A face or layer hidden on screen by its eye is printed all the same: the
// print copy's objects are shown whatever the source's eyes say.
void TestCardType::copyShowsWhatTheEyesHide()
{
    CardType card;
    card.setSceneSize(QSizeF(856, 539.8));
    card.addOverlayer(4, 2);
    addTo(card.frontCanvas(), OBJ_SHAPE, SHAPE_RECT, QRectF(10, 10, 20, 10));
    addTo(card.frontOverlayer(0), OBJ_SHAPE, SHAPE_ELLIPSE, QRectF(10, 10, 20, 10));
    card.frontCanvas()->setIsVisible(false);
    card.frontOverlayer(0)->setIsVisible(false);
    CardType copy;
    copy.setSceneSize(QSizeF(856, 539.8));
    copy.copyFrom(&card);
    // The cast gives both list entries the type Canvas*, without which the loop could not deduce
    // the list's type.
    for (Canvas* face : {copy.frontCanvas(), static_cast<Canvas*>(copy.frontOverlayer(0))}) {
        QCOMPARE(face->objManage()->objList().size(), 1);
        QVERIFY(face->objManage()->objList().first()->isVisible());
    }
}

QTEST_MAIN(TestCardType)
#include "tst_cardtype.moc"
