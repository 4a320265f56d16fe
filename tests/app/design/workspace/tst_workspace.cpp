/*
 * Checks the work space as a widget: its scale, saved state, shortcuts, layer navigation and the
 * wiring to faces and dialogs. Design work spaces (mode 1) are built without a card and use their
 * own, while print work spaces (mode 0) are given one and set up with initCard(). Most checks call
 * a slot or click a button, then compare the current canvas with what signal spies recorded. The
 * scale is a whole number of scene units per millimetre, so expected scene sizes are written as
 * millimetres times that factor.
 */
#include <QSignalSpy>
#include <QtTest>

#include "design/document/CardType.h"
#include "design/face/AddCommand.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "design/view/CanvasView.h"
#include "design/view/PrintCanvasView.h"
#include "design/workspace/WorkSpace.h"
#include "cards/CardProperty.h"
#include "design/widgets/EncodingDialogHooks.h"
#include "face_fixture.h"
#include "printing/LanscapeBar.h"
#include "printing/PortraitBar.h"
#include "printing/PrintPagePanels.h"

#include <QLayout>
#include <QToolButton>

namespace {

// A design work space with its layout built but no size set; tests that depend on the scale resize
// it themselves.
std::unique_ptr<WorkSpace> designSpace(const QString& folder = QString())
{
    bool landscape = true;
    auto ws = std::make_unique<WorkSpace>(nullptr, folder, QStringLiteral("card"), QStringLiteral("key"), 1, true,
                                          &landscape, nullptr, nullptr, nullptr);
    // The first number is the layer's number and the second its type: {3, 1} shows up as "P_3" in
    // the navigation, and {7, 2} further down as "O_7".
    ws->buildLayout({{3, 1}});
    return ws;
}

} // namespace

class TestWorkSpace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        initLayerTypeLetters();
        installPrintPagePanels();
    }
    void unitsPerMm_data();
    void unitsPerMm();
    void fitsTheFrame();
    void savedState();
    void shortcuts_data();
    void shortcuts();
    void connectCanvasOnce();
    void navLayers();
    void printLayerBar_data();
    void printLayerBar();
    void sizeFromRequest();
    void uhfDialogCloseResetsTheItem();
};

// The factor depends on the frame width, the shape of the face and the mode. A face counts as
// landscape only if it is wider than high, so a square one is treated as portrait. At a width of
// 1000 the landscape card gets 8 in design but 4 in print, and the portrait card 6 and 8.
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

// A frame 200 wide gives the factor 1, so the scene is as large as the card in millimetres. At
// 1000 the factor is 8 and the scene is 89.41 * 8 = 715.28 wide.
void TestWorkSpace::fitsTheFrame()
{
    auto ws = designSpace();
    ws->resize(200, 200);
    ws->fitSceneToFrame();
    QCOMPARE(ws->currentCanvas()->sceneRect().width(), 89.41);
    // The layers of the back follow the same scale as the face in view.
    QCOMPARE(ws->cardType()->backOverlayer(0)->sceneRect().height(), 56.03);
    ws->resize(1000, 400);
    ws->fitSceneToFrame();
    QCOMPARE(ws->currentCanvas()->sceneRect().width(), 89.41 * 8);
    QCOMPARE(ws->designView()->horizontalRuler() != nullptr, true);
    ws->setCardOrientation(1);
    // Turning the card rescales it without another fitSceneToFrame(): now 56.03 is the width, at 6
    // units each.
    QCOMPARE(ws->currentCanvas()->sceneRect().width(), 56.03 * 6);
}

// Saved means two things at once: the undo stack stands where it stood at the last save, and no
// face is marked as changed. The steps below move each of them on its own.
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
    // cut() works on the selection, so the object has to be selected first.
    o->setSelected(true);
    ws->cut();
    QVERIFY(!ws->isSaved());
    ws->undo(); // the cut taken back: the card is as it was saved
    QVERIFY(ws->isSaved());
    ws->redo();
    QVERIFY(!ws->isSaved());
    ws->setSaved(true);
    QVERIFY(ws->isSaved());
    // The mark of a single back layer is enough, although the undo stack has not moved since the
    // save.
    ws->cardType()->backOverlayer(0)->setChanged(true);
    QVERIFY(!ws->isSaved());
}

// A design work space reports Ctrl+S and Ctrl+P with its own pair of signals. In print mode only
// the front work space reports, and it reports a save only for the user templates folder.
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
    // Each mode has its own way to set up, and the keys are pressed only after it.
    if (mode == 1)
        ws.buildLayout({});
    else
        ws.initCard({}, false);
    // Builds at run time what the SIGNAL() macro would give: a "2" in front of the signature, as
    // in "2saveDesignSpaceShortCut()".
    const QByteArray sig = QByteArray("2") + signal.toLatin1() + "()";
    QSignalSpy spy(&ws, sig.constData());
    ws.show();
    ws.activateWindow();
    // Qt delivers shortcuts only to the active window, so the key press has to wait for that.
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

// Layers are addressed by number, with -1 for the face itself. A number that does not exist, 9
// here, still sends the signals, with an empty name or position 0, but changes nothing on the
// card.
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
    // The cast gives both sides the same type, which QCOMPARE needs. The last click named an
    // unknown front layer, so the back layer from the second click is still current.
    QCOMPARE(ws->currentCanvas(), static_cast<Canvas*>(ws->cardType()->backOverlayer(0)));
    // Three clicks but two changes of surface, since the unknown layer shows nothing.
    QCOMPARE(surface.size(), 2);
    QSignalSpy eye(ws.get(), &WorkSpace::onChangedBackNavEyeVisiable);
    ws->onNavEyeClicked(false, 3, false, false);
    ws->onNavEyeClicked(false, 9, false, false);
    QCOMPARE(eye.size(), 2);
    // Position 1 is the first layer after the content, which has position 0.
    QCOMPARE(eye.at(0).at(0).toInt(), 1);
    QCOMPARE(eye.at(1).at(0).toInt(), 0);
    QVERIFY(!ws->cardType()->backOverlayer(0)->isVisible());
    QSignalSpy front(ws.get(), &WorkSpace::frontCanvasShowed);
    // Showing a face by its canvas also announces it and puts its scene into the design view.
    ws->onShowCanvasToViewRequested(ws->cardType()->frontCanvas());
    QCOMPARE(front.size(), 1);
    QCOMPARE(ws->designView()->scene(), static_cast<QGraphicsScene*>(ws->cardType()->frontCanvas()));
}

void TestWorkSpace::printLayerBar_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("isFront");
    QTest::newRow("landscape front") << true << true;
    QTest::newRow("portrait back") << false << false;
}

// The bar beside a print face: its buttons come from the layer list, a click
// shows the layer, a selection from the list checks a button silently and the
// list's eye toggles the checked layer without being told back.
void TestWorkSpace::printLayerBar()
{
    QFETCH(bool, landscape);
    QFETCH(bool, isFront);
    CardType card;
    // Each layer exists on both faces, so the back row of the test finds the same numbers as the
    // front row.
    card.addOverlayer(3, 1);
    card.addOverlayer(7, 2);
    WorkSpace ws(&card, QString(), QStringLiteral("c"), QStringLiteral("k"), 0, isFront, &landscape, nullptr, nullptr,
                 nullptr);
    ws.initCard({}, false);
    auto* bar = qobject_cast<LanscapeBar*>(ws.navigationBar());
    QVERIFY(bar);
    // PortraitBar derives from LanscapeBar, so the cast above works for both, and only this one
    // tells them apart.
    QCOMPARE(qobject_cast<PortraitBar*>(bar) != nullptr, !landscape);
    QCOMPARE(bar->isFront(), isFront);
    // The bar comes before the view in the work space's layout.
    QCOMPARE(ws.layout()->indexOf(bar), 0);
    QCOMPARE(ws.layout()->indexOf(ws.view()), 1);

    ws.showObjectLists({{3, 1}, {7, 2}});
    // One button for the content and one for each of the two layers.
    QCOMPARE(bar->buttonCount(), 3);
    QCOMPARE(bar->button(0)->text(), QStringLiteral("Content"));
    QCOMPARE(bar->button(1)->text(), QStringLiteral("P_3"));
    QCOMPARE(bar->button(2)->text(), QStringLiteral("O_7"));
    QVERIFY(bar->button(0)->isChecked());

    // Button 0 is the face itself, so button 2 belongs to the layer with index 1.
    Overlayer* second = isFront ? card.frontOverlayer(1) : card.backOverlayer(1);
    Canvas* base = isFront ? card.frontCanvas() : card.backCanvas();
    QSignalSpy layers(&ws, &WorkSpace::onChangedObjListLayer);
    bar->button(2)->click();
    QCOMPARE(ws.currentCanvas(), static_cast<Canvas*>(second));
    QCOMPARE(layers.size(), 1);
    QCOMPARE(layers.at(0).at(0).toBool(), isFront);
    QCOMPARE(layers.at(0).at(1).toString(), QStringLiteral("O_7"));

    // A selection from the object list checks the button and shows nothing.
    isFront ? ws.onChangedFrontNavButton(QStringLiteral("Content")) : ws.onChangedBackNavButton(QStringLiteral("Content"));
    QVERIFY(bar->button(0)->isChecked());
    QCOMPARE(layers.size(), 1);
    QCOMPARE(ws.currentCanvas(), static_cast<Canvas*>(second));
    // The letter alone is enough to find "O_7". The front slot is called in the back row as well
    // and works there too, since the work space has a single bar.
    ws.onChangedFrontNavButton(QStringLiteral("O"));
    QVERIFY(bar->button(2)->isChecked());

    // The operator's eye reports its position to the list; the program's does not.
    QSignalSpy eyes(&ws, isFront ? &WorkSpace::onChangedFrontNavEyeVisiable : &WorkSpace::onChangedBackNavEyeVisiable);
    bar->eyeButton(2)->click();
    QVERIFY(!second->isVisible());
    QCOMPARE(eyes.size(), 1);
    QCOMPARE(eyes.at(0).at(0).toInt(), 2);
    // Shows the current layer again after its eye was closed; the count of eye signals stays at
    // one.
    ws.reactivateCurrentLayer();
    QVERIFY(second->isVisible());
    QCOMPARE(eyes.size(), 1);
    bar->eyeButton(0)->click();
    QVERIFY(!base->isVisible());
    QCOMPARE(eyes.at(1).at(0).toInt(), 0);
}

void TestWorkSpace::sizeFromRequest()
{
    auto ws = designSpace();
    ws->resize(1000, 400);
    const CardProperty preset(QStringLiteral("CR80"), 3.18, 85.6, 53.98);
    ws->setCardSizeFromRequest(preset);
    QCOMPARE(ws->cardSize(), QSizeF(85.6, 53.98));
    // The request rescales the scene by itself. The narrower card gets 9 units instead of 8 in the
    // same frame, which makes 770.4 by 485.82.
    QCOMPARE(ws->currentCanvas()->sceneRect().size(), QSizeF(85.6 * 9, 53.98 * 9));
}

namespace {
// Has just the signal the work space waits for.
struct FakeDialog : QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void closeDialog();
};
} // namespace

// The encoding page hands in the connection to its dialog's close; each work
// space resets the card's UHF item when the dialog closes, once per close.
void TestWorkSpace::uhfDialogCloseResetsTheItem()
{
    FakeDialog dialog;
    EncodingDialogHooks hooks;
    // The work space comes in as the context object of the connection, so Qt drops the connection
    // when the work space is destroyed.
    hooks.onDialogClosed = [&dialog](UHFRFIDDialog*, QObject* context, std::function<void()> slot) {
        QObject::connect(&dialog, &FakeDialog::closeDialog, context, slot);
    };
    EncodingDialogHooks::install(hooks);
    bool landscape = true;
    // The hook above ignores this pointer and connects to the fake dialog directly.
    auto* handle = reinterpret_cast<UHFRFIDDialog*>(&dialog);
    auto ws = std::make_unique<WorkSpace>(nullptr, QString(), QStringLiteral("c"), QStringLiteral("k"), 1, true,
                                          &landscape, nullptr, handle, nullptr);
    // The connection is made while the work space is constructed, so the hooks can be taken out
    // again at once and do not reach other tests.
    EncodingDialogHooks::install(EncodingDialogHooks());
    ws->buildLayout({});
    Canvas* face = ws->currentCanvas();
    ScenixPrototype* uhf = makeObject(face, OBJ_PICTURE, SHAPE_UHF_RFID, QRectF(20, 20, 30, 30));
    // Registered and added by hand, which leaves no undo step.
    face->objManage()->registerItem(uhf);
    face->addItem(uhf);
    emit dialog.closeDialog();
    // The item started at 20, 20 with 30 by 30; closing the dialog puts it back to its fixed place
    // and size.
    QCOMPARE(uhf->phyRect(), QRectF(-11, 4, 8, 8));
    ws.reset();
    emit dialog.closeDialog(); // the work space is gone: nothing is called
}

QTEST_MAIN(TestWorkSpace)
#include "tst_workspace.moc"
