#include <QSignalSpy>
#include <QtTest>

#include "design/document/CardType.h"
#include "design/face/AddCommand.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "design/view/CanvasView.h"
#include "design/workspace/WorkSpace.h"
#include "face_fixture.h"

namespace {

std::unique_ptr<WorkSpace> designSpace(const QString& folder = QString())
{
    bool landscape = true;
    auto ws = std::make_unique<WorkSpace>(nullptr, folder, QStringLiteral("card"), QStringLiteral("key"), 1, true,
                                          &landscape, nullptr, nullptr, nullptr);
    ws->buildLayout({{3, 1}});
    return ws;
}

} // namespace

class TestWorkSpace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initLayerTypeLetters(); }
    void unitsPerMm_data();
    void unitsPerMm();
    void fitsTheFrame();
    void savedState();
    void shortcuts_data();
    void shortcuts();
    void connectCanvasOnce();
    void navLayers();
};

void TestWorkSpace::unitsPerMm_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QSizeF>("face");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("k");
    const QSizeF card(89.41, 56.03);
    QTest::newRow("design 200") << 200 << card << 1 << 1;
    QTest::newRow("design 1000") << 1000 << card << 1 << 8;
    QTest::newRow("design portrait") << 1000 << card.transposed() << 1 << 6;
    QTest::newRow("square is portrait") << 1000 << QSizeF(50, 50) << 1 << 7;
    QTest::newRow("print wide") << 1000 << card << 0 << 4;
    QTest::newRow("print portrait") << 1000 << card.transposed() << 0 << 8;
    QTest::newRow("narrow print frame") << 100 << card << 0 << 1;
}

void TestWorkSpace::unitsPerMm()
{
    QFETCH(int, width);
    QFETCH(QSizeF, face);
    QFETCH(int, mode);
    QFETCH(int, k);
    QCOMPARE(WorkSpace::unitsPerMm(width, face, mode), k);
}

void TestWorkSpace::fitsTheFrame()
{
    auto ws = designSpace();
    ws->resize(200, 200);
    ws->fitSceneToFrame();
    QCOMPARE(ws->currentCanvas()->sceneRect().width(), 89.41);
    QCOMPARE(ws->cardType()->backOverlayer(0)->sceneRect().height(), 56.03);
    ws->resize(1000, 400);
    ws->fitSceneToFrame();
    QCOMPARE(ws->currentCanvas()->sceneRect().width(), 89.41 * 8);
    QCOMPARE(ws->designView()->horizontalRuler() != nullptr, true);
    ws->setCardOrientation(1);
    QCOMPARE(ws->currentCanvas()->sceneRect().width(), 56.03 * 6);
}

void TestWorkSpace::savedState()
{
    auto ws = designSpace();
    ws->resize(400, 300);
    ws->fitSceneToFrame();
    Canvas* face = ws->currentCanvas();
    ScenixPrototype* o = makeObject(face, OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 10, 10));
    face->objManage()->pushCommand(new AddCommand(o, face));
    QVERIFY(!ws->isSaved());
    ws->setSaved(true);
    QVERIFY(ws->isSaved());
    ws->undo();
    QVERIFY(!ws->isSaved()); // undo alone marks no object
    ws->redo();
    ws->setSaved(true);
    o->setSelected(true);
    ws->cut();
    QVERIFY(!ws->isSaved());
    ws->setSaved(true);
    QVERIFY(ws->isSaved());
    ws->cardType()->backOverlayer(0)->setChanged(true);
    QVERIFY(!ws->isSaved());
}

void TestWorkSpace::shortcuts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("isFront");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("emitted");
    QTest::newRow("design save") << 1 << true << QString() << int(Qt::Key_S) << "saveDesignSpaceShortCut" << true;
    QTest::newRow("design print") << 1 << true << QString() << int(Qt::Key_P) << "printDesignSpaceShortCut" << true;
    QTest::newRow("front print") << 0 << true << QString() << int(Qt::Key_P) << "printPrintSpaceShortCut" << true;
    QTest::newRow("front save, other folder") << 0 << true << "Mine" << int(Qt::Key_S) << "savePrintSpaceShortCut"
                                              << false;
    QTest::newRow("front save, user templates") << 0 << true << QString::fromUtf8("用户模板") << int(Qt::Key_S)
                                                << "savePrintSpaceShortCut" << true;
    QTest::newRow("back print") << 0 << false << QString() << int(Qt::Key_P) << "printPrintSpaceShortCut" << false;
    QTest::newRow("back save") << 0 << false << "User template" << int(Qt::Key_S) << "savePrintSpaceShortCut"
                               << false;
}

void TestWorkSpace::shortcuts()
{
    QFETCH(int, mode);
    QFETCH(bool, isFront);
    QFETCH(QString, folder);
    QFETCH(int, key);
    QFETCH(QString, signal);
    QFETCH(bool, emitted);
    bool landscape = true;
    CardType card;
    WorkSpace ws(mode == 0 ? &card : nullptr, folder, QStringLiteral("c"), QStringLiteral("k"), mode, isFront,
                 &landscape, nullptr, nullptr, nullptr);
    if (mode == 1)
        ws.buildLayout({});
    else
        ws.initCard({}, false);
    const QByteArray sig = QByteArray("2") + signal.toLatin1() + "()";
    QSignalSpy spy(&ws, sig.constData());
    ws.show();
    ws.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ws));
    QTest::keyClick(&ws, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(spy.size(), emitted ? 1 : 0);
}

void TestWorkSpace::connectCanvasOnce()
{
    auto ws = designSpace();
    CardType* card = ws->cardType();
    for (Canvas* face : card->allFaces())
        ws->connectCanvas(face);
    // Exactly one connection of each face's own signals, none from another face.
    for (Canvas* face : card->allFaces()) {
        QVERIFY(QObject::disconnect(face, &Canvas::requestReloadImg, ws.get(),
                                    &WorkSpace::onReloadFromDirectoryRequested));
        QVERIFY(!QObject::disconnect(face, &Canvas::requestReloadImg, ws.get(),
                                     &WorkSpace::onReloadFromDirectoryRequested));
        QVERIFY(QObject::disconnect(face->objManage(), &ObjManage::imageObjCropped, ws.get(),
                                    &WorkSpace::onImageObjCropped));
        QVERIFY(!QObject::disconnect(face->objManage(), &ObjManage::imageObjCropped, ws.get(),
                                     &WorkSpace::onImageObjCropped));
        QVERIFY(QObject::disconnect(face, &Canvas::requestExitCreateMode, ws.get(), &WorkSpace::sceneCreateModeExit));
        QVERIFY(!QObject::disconnect(face, &Canvas::requestExitCreateMode, ws.get(), &WorkSpace::sceneCreateModeExit));
    }
}

void TestWorkSpace::navLayers()
{
    auto ws = designSpace();
    QSignalSpy layerSpy(ws.get(), &WorkSpace::onChangedObjListLayer);
    QSignalSpy surface(ws.get(), &WorkSpace::surfaceChanged);
    ws->onNavLayerClicked(true, -1, true, 0);
    ws->onNavLayerClicked(false, 3, true, 1);
    ws->onNavLayerClicked(true, 9, true, 1);
    QCOMPARE(layerSpy.size(), 3);
    QCOMPARE(layerSpy.at(0).at(1).toString(), QStringLiteral("Content"));
    QCOMPARE(layerSpy.at(1).at(1).toString(), QStringLiteral("P_3"));
    QCOMPARE(layerSpy.at(2).at(1).toString(), QString());
    QCOMPARE(ws->currentCanvas(), static_cast<Canvas*>(ws->cardType()->backOverlayer(0)));
    QCOMPARE(surface.size(), 2);
    QSignalSpy eye(ws.get(), &WorkSpace::onChangedBackNavEyeVisiable);
    ws->onNavEyeClicked(false, 3, false, false);
    ws->onNavEyeClicked(false, 9, false, false);
    QCOMPARE(eye.size(), 2);
    QCOMPARE(eye.at(0).at(0).toInt(), 1);
    QCOMPARE(eye.at(1).at(0).toInt(), 0);
    QVERIFY(!ws->cardType()->backOverlayer(0)->isVisible());
    QSignalSpy front(ws.get(), &WorkSpace::frontCanvasShowed);
    ws->onShowCanvasToViewRequested(ws->cardType()->frontCanvas());
    QCOMPARE(front.size(), 1);
    QCOMPARE(ws->designView()->scene(), static_cast<QGraphicsScene*>(ws->cardType()->frontCanvas()));
}

QTEST_MAIN(TestWorkSpace)
#include "tst_workspace.moc"
