// One open card: the design panels it feeds, and in print mode the two faces
// wired to the print property bar, to each other and to the front work space.
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtTest>

#include "design/document/CardType.h"
#include "design/face/AddCommand.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "design/widgets/CardFormatContainer.h"
#include "design/widgets/CardWidget.h"
#include "design/workspace/WorkSpace.h"
#include "face_fixture.h"
#include "pavo/PavoButton.h"
#include "printing/LanscapeBar.h"
#include "printing/ObjListWidget.h"
#include "printing/FieldListWidget.h"
#include "printing/PrintPagePanels.h"
#include "printing/page/MoveRecordWidget.h"
#include "pavo/PavoSpinbox.h"
#include <QLabel>
#include <QListWidget>
#include "properties/AttributeContainer.h"
#include "properties/ContentOverviewBar.h"
#include "properties/PropertyBar_Design.h"
#include "properties/PropertyBar_Print.h"
#include "properties/SwitcherBar.h"
#include "scenix/scenixpicture.h"

namespace {

QImage filled(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

// Puts an object on the face as the editor does, through a command, then empties the stack. The
// object stays, and a test can count from 0 the commands it causes itself.
ScenixPrototype* add(Canvas* face, int type, int shape, const QRectF& mm)
{
    ScenixPrototype* o = makeObject(face, type, shape, mm);
    face->objManage()->pushCommand(new AddCommand(o, face));
    face->objManage()->clearUndoStack();
    return o;
}

// Empties all faces of the card while they still exist. The commands go first, because they were
// built with pointers to the objects that the next two calls take away.
void tearDownCard(CardType* card)
{
    for (Canvas* face : card->allFaces()) {
        face->objManage()->clearUndoStack();
        face->objManage()->clearAll();
        face->objManage()->deleteRemovedItems();
    }
}

// Counts the timer events a widget receives.
struct TimerEvents : QObject
{
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        // False lets the event go on to the widget, so counting does not disturb its timers.
        return false;
    }
};

// A print card with one overlay pair, its faces set up as the page does.
struct PrintCard
{
    // Declared before the card, so it is built first and destroyed last: the card widget is given
    // its address in the constructor.
    PropertyBar_Print bar;
    std::unique_ptr<CardWidget> card;

    // Builds a card in print mode, the 0 among the arguments; the design tests pass 1. With
    // wiredByWorkSpaces each face is also connected to both work spaces, the state in which a
    // request could be answered more than once.
    explicit PrintCard(bool landscape = true, bool wiredByWorkSpaces = false)
        : card(std::make_unique<CardWidget>(&bar, 0, QString(), QStringLiteral("card"), QStringLiteral("key"),
                                            landscape, nullptr, nullptr))
    {
        bar.setPrintPanel(new QWidget, printSideBarHooks(nullptr));
        CardType* type = front()->cardType();
        // Id 1 and type 3: the front and the back each get a layer that is found by id 1.
        type->addOverlayer(1, 3);
        front()->initCard({}, false);
        back()->initCard({}, false);
        if (wiredByWorkSpaces) {
            for (Canvas* face : type->allFaces()) {
                front()->connectCanvas(face);
                back()->connectCanvas(face);
            }
        }
    }
    // Runs before the members are destroyed, so the faces can still be reached through the front
    // work space.
    ~PrintCard() { tearDownCard(front()->cardType()); }

    WorkSpace* front() const { return card->printFrontWorkSpace(); }
    WorkSpace* back() const { return card->printBackWorkSpace(); }
    CardType* type() const { return front()->cardType(); }
};

} // namespace

class TestCardWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this once before the first test, so the panels are installed before any print
    // card is built.
    void initTestCase() { installPrintPagePanels(); }

    void designPanelsFollowTheCard()
    {
        CardWidget card(nullptr, 1, QString(), QStringLiteral("card"), QStringLiteral("key"), true, nullptr, nullptr);
        WorkSpace* ws = card.designWorkSpace();
        QVERIFY(ws);
        QCOMPARE(card.workSpace(), ws);
        // A design card has a single work space; the two print work spaces stay null.
        QVERIFY(!card.printFrontWorkSpace() && !card.printBackWorkSpace());
        ws->buildLayout({});
        card.refreshDatabasePanel(ws);
        // The second call repeats the first on purpose: refreshing a panel that is already filled
        // has to work too.
        card.refreshDatabasePanel(ws);

        card.setCardSizeByDefine(QSizeF(85.6, 53.98));
        // Setting the size and telling the panels are two calls, and the text is read after the
        // second. The orientation below works the same way, with 1 for portrait and 0 for
        // landscape.
        card.cardSizeChanged();
        QCOMPARE(card.cardFormatContainer()->sizeText(), QStringLiteral("85.60 x 53.98"));
        card.setCardOrientation(1);
        card.orientationChanged();
        QCOMPARE(card.cardFormatContainer()->orientationText(), QStringLiteral("Portrait"));
        card.setCardOrientation(0);
        card.orientationChanged();
        QCOMPARE(card.cardFormatContainer()->orientationText(), QStringLiteral("Landscape"));
        QCOMPARE(card.cardInfoPanel()->cardType(), ws->cardType());

        // The overview shows a face in the work space; the work space's face
        // reaches the switcher.
        SwitcherBar* switcher = card.propertyBar()->switcherBar();
        // The signals are emitted by hand in place of clicks, so the test covers the wiring
        // between the panels and not the panels' own handling of the mouse.
        emit card.propertyBar()->contentOverviewBar()->showCanvasToView(ws->cardType()->backCanvas());
        QCOMPARE(ws->currentCanvas(), ws->cardType()->backCanvas());
        emit ws->frontCanvasShowed();
        QCOMPARE(switcher->shown(), SwitcherBar::Front);
        emit ws->backOverlayerCanvasShowed();
        QCOMPARE(switcher->shown(), SwitcherBar::BackOverlayer);

        card.dbConnectionChanged();
        AttributeContainer* attributes = card.propertyBar()->attributeContainer();
        // After the notice the panel has no binding, and neither the card information nor the
        // picture part counts as connected.
        QCOMPARE(attributes->databaseInfoExpandable()->binding(), DatabaseInfoExpandable::None);
        QVERIFY(!attributes->cardInfoExpandable()->isConnected());
        QVERIFY(!attributes->picturePart()->isConnected());
        tearDownCard(ws->cardType());
    }

    void designPanelRequestsBecomeCodes()
    {
        CardWidget card(nullptr, 1, QString(), QStringLiteral("card"), QStringLiteral("key"), true, nullptr, nullptr);
        QSignalSpy codes(&card, &CardWidget::signalType);
        CardInfoExpandable* info = card.cardInfoPanel();
        emit info->databaseConnectRequest();
        emit info->databaseDisconnectRequest();
        emit info->cardSizeClicked();
        emit info->orientationClicked();
        card.cardFormatContainer()->cardSizeButton()->click();
        QList<int> seen;
        for (const auto& args : codes)
            seen << args.at(0).value<MENU_SIGNAL_TYPE>();
        // Connect gives 52 and disconnect 50. Size, orientation and the button of the format panel
        // all end in the same code, 58, each sent once and in the order of the requests.
        QCOMPARE(seen, (QList<int>{52, 50, 58, 58, 58}));
        // No print bar in design mode: the print-only requests do nothing.
        card.switchPrintBarPage(QStringLiteral("key"));
        card.showObjectList(QStringLiteral("key"));
        // The card has no object list after the call, so callers must expect null here.
        QVERIFY(!card.objectList());
    }

    void printFacesAreLaidOutByOrientation()
    {
        PrintCard wide(true);
        // The cast gives null for any other kind of layout, so it checks the direction as well: a
        // landscape card stacks its faces, front above back.
        auto* column = qobject_cast<QVBoxLayout*>(wide.front()->parentWidget()->layout());
        QVERIFY(column);
        QVERIFY(column->indexOf(wide.front()) < column->indexOf(wide.back()));
        QCOMPARE(wide.card->workSpace(), wide.front());
        // The design panels do not exist in print mode, and both getters return null.
        QVERIFY(!wide.card->propertyBar() && !wide.card->cardInfoPanel());

        PrintCard tall(false);
        auto* row = qobject_cast<QHBoxLayout*>(tall.front()->parentWidget()->layout());
        QVERIFY(row);
        // Portrait faces stand side by side, and equal stretch gives them the same share of the
        // width.
        QCOMPARE(row->stretch(row->indexOf(tall.front())), 1);
        QCOMPARE(row->stretch(row->indexOf(tall.back())), 1);
        // Both work spaces show one and the same card, so a face found through either of them is
        // the same object.
        QCOMPARE(tall.front()->cardType(), tall.back()->cardType());
    }

    // Every face's crop is answered once, on the stack of the face holding
    // the picture, even where the work spaces had wired the faces to
    // themselves.
    void faceRequestsAreAnsweredOnce_data()
    {
        QTest::addColumn<bool>("wired");
        QTest::newRow("plain") << false;
        QTest::newRow("work spaces wired first") << true;
    }

    void faceRequestsAreAnsweredOnce()
    {
        QFETCH(bool, wired);
        PrintCard pc(true, wired);
        pc.card->showObjectList(QStringLiteral("key"));
        QList<Canvas*> faces{pc.type()->frontCanvas(), pc.type()->backCanvas(), pc.type()->frontOverlayerById(1),
                             pc.type()->backOverlayerById(1)};
        for (Canvas* face : faces) {
            // The cast is unchecked and relies on the type and shape arguments, which must stay
            // those of a picture.
            auto* p = static_cast<ScenixPicture*>(add(face, OBJ_PICTURE, SHAPE_PICTURE_FILE, QRectF(5, 5, 20, 20)));
            p->setPictureImage(filled(30, 30));
            emit face->objManage()->imageObjCropped(p, filled(10, 10));
            // A second listener answering the same crop would leave two commands on the stack.
            QCOMPARE(face->objManage()->undoStack()->count(), 1);
            QCOMPARE(p->pictureImage().size(), QSize(10, 10));
        }
        // Counts again after all four crops, since a later crop must not have reached the stack of
        // a face handled before.
        for (Canvas* face : faces)
            QCOMPARE(face->objManage()->undoStack()->count(), 1);

        // The file request of the back face reaches the front work space.
        int frontAsked = 0, backAsked = 0;
        PictureSources front = PictureSources::standard();
        front.chooseFile = [&](QWidget*, const QString&, const QString&, const QString&) {
            ++frontAsked;
            return QString();
        };
        // The copy differs from the front's sources in the file choice alone, so the two counters
        // tell which work space was asked.
        PictureSources back = front;
        back.chooseFile = [&](QWidget*, const QString&, const QString&, const QString&) {
            ++backAsked;
            return QString();
        };
        pc.front()->setPictureSources(front);
        pc.back()->setPictureSources(back);
        auto* p = static_cast<ScenixPicture*>(
            add(pc.type()->backCanvas(), OBJ_PICTURE, SHAPE_PICTURE_FILE, QRectF(30, 5, 20, 20)));
        // The back face asks, but the front work space answers, and does so once.
        emit pc.type()->backCanvas()->requestOpenFileDlg(p);
        QCOMPARE(frontAsked, 1);
        QCOMPARE(backAsked, 0);
    }

    void selectionKeepsTheLeadingItem()
    {
        PrintCard pc;
        Canvas* frontFace = pc.type()->frontCanvas();
        Canvas* backFace = pc.type()->backCanvas();
        ScenixPrototype* onFront = add(frontFace, OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 10, 10));
        // Three boxes of 10 mm starting at 5, 20 and 35 mm, so they do not overlap.
        for (int i = 0; i < 3; ++i)
            add(backFace, OBJ_SHAPE, SHAPE_RECT, QRectF(5 + 15 * i, 5, 10, 10));
        // The list is made after the objects and has to pick up those already on the faces, as the
        // three back items show.
        pc.card->showObjectList(QStringLiteral("key"));
        auto* list = qobject_cast<ObjListWidget*>(pc.card->objectList());
        QVERIFY(list);
        QCOMPARE(pc.bar.currentObjectList(), static_cast<ObjectListPanel*>(list));
        QCOMPARE(list->title(), QStringLiteral("List of objects"));
        QCOMPARE(list->backItems().size(), 3);

        onFront->setSelected(true);
        // The row is looked up by the object's id, so the test does not depend on the order of the
        // list. True asks for the front half, false for the back.
        QCOMPARE(list->currentRow(true), list->frontItems().indexOf(onFront->objID()));

        // Selecting all on the back face ends with one object: the leading item stays selected,
        // the other two are released, and the selection on the front is dropped. The two faces
        // thus share a single selection.
        backFace->objManage()->onSelectAllRequested();
        ScenixPrototype* leading = backFace->objManage()->leadingItem();
        QVERIFY(leading);
        QCOMPARE(backFace->selectedItems(), (QList<QGraphicsItem*>{leading}));
        QVERIFY(frontFace->selectedItems().isEmpty());
        QCOMPARE(list->currentRow(false), list->backItems().indexOf(leading->objID()));
        QCOMPARE(list->currentLayer(false), pc.back()->currentLayerName());

        backFace->clearSelection();
        // With nothing selected on the face, the list has no current row.
        QCOMPARE(list->currentRow(false), -1);

        // Choosing an id in the list selects that object on its face.
        emit list->selectBackItem(list->backItems().at(2));
        QCOMPARE(backFace->objManage()->objectById(list->backItems().at(2))->isSelected(), true);
        // A shape reads no field: the field list is emptied.
        QCOMPARE(static_cast<FieldListWidget*>(pc.bar.fieldListWidget())->valueList()->count(), 0);
    }

    void bothFacesFollowOneRecord()
    {
        PrintCard pc;
        pc.card->showObjectList(QStringLiteral("key"));
        // The signal and the box count records from 1, the work spaces from 0: record 3 of 5 shows
        // as 3 and "/5", while the other work space stands at index 2.
        emit pc.front()->currentRecordChanged(5, 3, false);
        auto* mover = static_cast<MoveRecordWidget*>(pc.bar.recordMover());
        QCOMPARE(mover->countLabel()->text(), QStringLiteral("/5"));
        QCOMPARE(mover->recordBox()->value(), 3);
        QCOMPARE(pc.back()->currentRecord(), 2);
        // The same from the other side: record 4 announced by the back moves the front to index 3.
        emit pc.back()->currentRecordChanged(5, 4, false);
        QCOMPARE(mover->recordBox()->value(), 4);
        QCOMPARE(pc.front()->currentRecord(), 3);
    }

    void listNavigatesTheLayers()
    {
        PrintCard pc;
        pc.card->showObjectList(QStringLiteral("key"));
        auto* list = qobject_cast<ObjListWidget*>(pc.card->objectList());
        Overlayer* layer = pc.type()->frontOverlayerById(1);
        // An overlay layer is named by its id, while -1 stands for the face itself, under the name
        // "Content".
        emit list->showFrontScenceByLayerId(1);
        QCOMPARE(pc.front()->currentCanvas(), static_cast<Canvas*>(layer));
        emit list->showFrontScenceByLayerId(-1);
        QCOMPARE(pc.front()->currentCanvas(), pc.type()->frontCanvas());
        emit list->showBackSceneByLayerId(1);
        QCOMPARE(pc.back()->currentCanvas(), static_cast<Canvas*>(pc.type()->backOverlayerById(1)));

        // The last argument is the visibility, so false hides the layer with this id and leaves
        // the others alone.
        emit list->showFrontNavLayer(1, QStringLiteral("UV"), false);
        QVERIFY(!layer->isVisible());
        emit list->showBackNavLayer(-1, QStringLiteral("Content"), false);
        QVERIFY(!pc.type()->backCanvas()->isVisible());
        // No layer has the id 7. The request must pass without harm, and the test simply carries
        // on.
        emit list->showFrontNavLayer(7, QStringLiteral("none"), false);

        QSignalSpy codes(pc.card.get(), &CardWidget::signalType);
        emit pc.front()->printPrintSpaceShortCut();
        emit pc.front()->savePrintSpaceShortCut();
        // The two shortcuts of the work space are translated, into 77 and 89, while a code from
        // the bar is passed on unchanged.
        emit pc.bar.signalType(MENU_SIGNAL_TYPE(55));
        QCOMPARE(codes.count(), 3);
        QCOMPARE(codes.at(0).at(0).value<MENU_SIGNAL_TYPE>(), MENU_SIGNAL_TYPE(77));
        QCOMPARE(codes.at(1).at(0).value<MENU_SIGNAL_TYPE>(), MENU_SIGNAL_TYPE(89));
        QCOMPARE(codes.at(2).at(0).value<MENU_SIGNAL_TYPE>(), MENU_SIGNAL_TYPE(55));

        pc.bar.removeObjectList(QStringLiteral("key"));
        // Polls the pointer while events are processed, so the list need not be gone the moment
        // the call returns.
        QTRY_VERIFY(!pc.card->objectList());
    }

    // The object list steers each face's layer bar: a layer chosen there
    // checks the bar's button, and the list's eye follows the checked layer.
    void listDrivesTheLayerBars()
    {
        initLayerTypeLetters();
        PrintCard pc;
        // The pair is id and type, matching the overlay that the print card was built with.
        pc.front()->showObjectLists({{1, 3}});
        pc.back()->showObjectLists({{1, 3}});
        pc.card->showObjectList(QStringLiteral("key"));
        auto* list = qobject_cast<ObjListWidget*>(pc.card->objectList());
        auto* frontBar = qobject_cast<LanscapeBar*>(pc.front()->navigationBar());
        auto* backBar = qobject_cast<LanscapeBar*>(pc.back()->navigationBar());
        QVERIFY(list && frontBar && backBar);
        // The text joins the letter of the type and the id of the layer: type 3 with id 1 reads
        // "UV_1". Button 0 belongs to the face itself.
        QCOMPARE(frontBar->button(1)->text(), QStringLiteral("UV_1"));

        emit list->showFrontNavLayer(1, QStringLiteral("UV"), true);
        QVERIFY(frontBar->button(1)->isChecked());
        // Choosing a layer on the front leaves the back bar on its first button.
        QVERIFY(backBar->button(0)->isChecked());
        // Checking a button does not change the face on show: the work space still has the front
        // face as its current one.
        QCOMPARE(pc.front()->currentCanvas(), pc.type()->frontCanvas());

        Overlayer* layer = pc.type()->frontOverlayerById(1);
        QSignalSpy told(pc.front(), &WorkSpace::onChangedFrontNavEyeVisiable);
        // The eye carries no layer id, so the work space uses the button checked in its bar. Here
        // that is layer 1, which goes from visible to hidden while the face below stays visible.
        emit list->onChangedFrontObjListEyeVisiable();
        QVERIFY(!layer->isVisible());
        QVERIFY(pc.type()->frontCanvas()->isVisible());
        // The change came from the list, so the work space must not report it back.
        QCOMPARE(told.size(), 0);

        emit list->showBackNavLayer(1, QStringLiteral("UV"), true);
        // Going back to -1 checks button 0 again, so the eye below now hides the back face and not
        // the overlay chosen before.
        emit list->showBackNavLayer(-1, QStringLiteral("Content"), true);
        QVERIFY(backBar->button(0)->isChecked());
        emit list->onChangedBackObjListEyeVisiable();
        QVERIFY(!pc.type()->backCanvas()->isVisible());
        QVERIFY(pc.type()->backOverlayerById(1)->isVisible());
    }

    void repaintsOnlyWhileShown()
    {
        PrintCard pc;
        TimerEvents timers;
        // The filter sits on the card widget itself, so timers of its children are not counted.
        pc.card->installEventFilter(&timers);
        QCOMPARE(timers.count, 0);
        pc.card->show();
        // Waits up to 10 seconds for the first timer event, so the test does not depend on the
        // exact interval.
        QTRY_VERIFY_WITH_TIMEOUT(timers.count > 0, 10000);
        pc.card->hide();
        // Starts from 0 again after hiding, so the events counted next must come from a timer
        // running once the card is shown a second time.
        timers.count = 0;
        pc.card->show();
        QTRY_VERIFY_WITH_TIMEOUT(timers.count > 0, 10000);
    }
};

QTEST_MAIN(TestCardWidget)
#include "tst_cardwidget.moc"
