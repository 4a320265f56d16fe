// The open cards of a page: found, shown and closed by exact key, and the
// tool bar requests passed to the current card's work space.
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include "cards/CardProperty.h"
#include "common/dialogs/DialogAnswers.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/view/CanvasView.h"
#include "design/view/PrintCanvasView.h"
#include "design/widgets/CardWidget.h"
#include "design/widgets/CardWorkSpace.h"
#include "design/workspace/WorkSpace.h"
#include "encoding/MagStripeBatchDlg.h"
#include "encoding/MagStripeDlg.h"
#include "encoding/NoContactDlg.h"
#include "encoding/RFIDSettings.h"
#include "printing/BottomToolPagePrint.h"
#include "printing/ObjListWidget.h"
#include "printing/PrintPagePanels.h"
#include "printing/PrinterProcess.h"
#include "properties/PropertyBar_Print.h"

namespace {

// Empties the faces of a card that a test is finished with; a null card is accepted and ignored.
// Tests call it while the card widget still exists, because the card type is reached through its
// work space.
void tearDownCard(CardType* card)
{
    if (!card)
        return;
    for (Canvas* face : card->allFaces()) {
        // The undo history goes first, while the objects its commands were built with still exist.
        // Then the live objects are cleared, and last the ones set aside as removed are deleted.
        face->objManage()->clearUndoStack();
        face->objManage()->clearAll();
        face->objManage()->deleteRemovedItems();
    }
}

} // namespace

class TestCardWorkSpace : public QObject
{
    Q_OBJECT

private:
    // The print page's own parts, as that page built them.
    static PrinterProcess* printer(const CardWorkSpace& cws)
    {
        // Gives null when the page has no printer process, as in design mode, so callers either
        // run in print mode or check cws.printerProcess() first.
        return qobject_cast<PrinterProcess*>(cws.printerProcess());
    }
    static BottomToolPagePrint* zoomBar(const CardWorkSpace& cws)
    {
        return qobject_cast<BottomToolPagePrint*>(cws.bottomToolPage());
    }

    // Opens a design card as the page controller does.
    CardWidget* openDesign(CardWorkSpace& cws, RFIDSettings* rfid, const QString& key)
    {
        // openCard() returns the card's index in the stack, which serves both to fetch the widget
        // and to make it current below. The key is passed twice, so path and name are the same
        // text here.
        const int index = cws.openCard(QString(), key, key, true, rfid);
        auto* card = qobject_cast<CardWidget*>(cws.stack()->widget(index));
        // The layout is built before the card becomes current, so the tests meet a card with a
        // finished design work space. This helper needs a page in mode 1.
        card->designWorkSpace()->buildLayout({});
        cws.setCurrentIndex(index);
        return card;
    }

    // The print counterpart of openDesign(), for a page in mode 0. Both faces are initialised,
    // since the zoom test reads the view of each.
    CardWidget* openPrint(CardWorkSpace& cws, RFIDSettings* rfid, const QString& key)
    {
        const int index = cws.openCard(QString(), key, key, true, rfid);
        auto* card = qobject_cast<CardWidget*>(cws.stack()->widget(index));
        card->printFrontWorkSpace()->initCard({}, false);
        card->printBackWorkSpace()->initCard({}, false);
        // Files the object list in the print bar under the card's key; the closing checks later
        // look it up with bar.objectList(key).
        card->showObjectList(key);
        cws.setCurrentIndex(index);
        return card;
    }

private Q_SLOTS:
    // Runs once, before the first test. The mode 0 tests expect printerProcess() and
    // bottomToolPage() to be non-null.
    void initTestCase() { installPrintPagePanels(); }

    void noCardMeansNoOp_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("design") << 1;
        QTest::newRow("print") << 0;
    }

    // Sends the page's requests while no card is open, once per mode. Each accessor has to give
    // null or an empty path, and each request has to return without touching the chooser or the
    // printer.
    void noCardMeansNoOp()
    {
        QFETCH(int, mode);
        // The bar and the settings are declared before the page because locals are destroyed in
        // reverse order: the page goes first, while the objects it was given still exist.
        PropertyBar_Print bar;
        RFIDSettings rfid;
        // Only the print page gets a property bar; the design page is built with null in its
        // place.
        CardWorkSpace cws(mode == 0 ? &bar : nullptr, &rfid, nullptr, mode);
        QCOMPARE(cws.mode(), mode);
        QCOMPARE(cws.printerProcess() != nullptr, mode == 0);
        QCOMPARE(cws.bottomToolPage() != nullptr, mode == 0);
        QVERIFY(!cws.currentCardWidget());
        QVERIFY(!cws.currentWorkSpace());
        QVERIFY(!cws.currentFrontWorkSpace());
        QVERIFY(!cws.currentBackWorkSpace());
        QVERIFY(!cws.currentCardType());
        QCOMPARE(cws.currentCardPath(), QString());
        cws.onZoomInRequested();
        cws.onZoomOutRequested();
        cws.onZoomAutoRequested();
        cws.onFirstRecordRequested();
        cws.onPreviousRecordRequested();
        cws.onNextRecordRequested();
        cws.onLastRecordRequested();
        cws.setVernierValue(3);
        cws.onPrintRequested();
        cws.onRFIDRequested(); // would block in the dialog if it ran
        cws.onRefreshRequested();
        cws.refreshAllBindings();
        cws.showPrinterProcess();
        emit rfid.showUHFDialogRequest();
        if (cws.bottomToolPage())
            emit cws.bottomToolPage()->onchangedZoomValue(QStringLiteral("150"));
        QVERIFY(!rfid.cardType()); // the chooser was not prepared
        // onPrintRequested() ran above, yet a request without a card must not even count as
        // prepared.
        if (cws.printerProcess())
            QCOMPARE(printer(cws)->preparedCount(), 0);
    }

    // Follows two cards through opening, showing and closing. Lookups must match the key in full,
    // including letter case and trailing spaces.
    void cardsByExactKey()
    {
        RFIDSettings rfid;
        CardWorkSpace cws(nullptr, &rfid, nullptr, 1);
        // The open count is a number of its own, not the size of the stack. It starts at 1 and
        // becomes 2 by the explicit increment; opening two cards and closing one leaves it at 2,
        // as the end of the test checks.
        QCOMPARE(cws.openCount(), 1);
        cws.incrementOpenCount();
        QCOMPARE(cws.openCount(), 2);

        CardWidget* a = openDesign(cws, &rfid, QStringLiteral("cards/a"));
        CardWidget* b = openDesign(cws, &rfid, QStringLiteral("cards/b"));
        QCOMPARE(cws.currentCardWidget(), b);
        QCOMPARE(cws.currentCardPath(), QStringLiteral("cards/b"));
        QCOMPARE(cws.currentWorkSpace(), b->designWorkSpace());
        QVERIFY(!cws.currentFrontWorkSpace());
        QCOMPARE(cws.currentCardType(), b->designWorkSpace()->cardType());

        QCOMPARE(cws.findCard(QStringLiteral("cards/a")), a);
        QVERIFY(!cws.findCard(QStringLiteral("cards/A")));
        QVERIFY(!cws.findCard(QStringLiteral("cards/a ")));
        // A key that matches no card leaves the current card as it was, so b stays in front.
        cws.showCard(QStringLiteral("CARDS/A"));
        QCOMPARE(cws.currentCardWidget(), b);
        cws.showCard(QStringLiteral("cards/a"));
        QCOMPARE(cws.currentCardWidget(), a);

        // Card widgets' commands reach the page's one signal.
        QSignalSpy codes(&cws, &CardWorkSpace::signalType);
        // At this point a is the current card, so the signal from b also shows that cards in the
        // background are forwarded.
        emit b->signalType(MENU_SIGNAL_TYPE(53));
        QCOMPARE(codes.count(), 1);

        tearDownCard(a->designWorkSpace()->cardType());
        // QPointer turns null when the widget is destroyed, which lets the test tell "taken out of
        // the stack" from "deleted".
        QPointer<CardWidget> closed(a);
        cws.closeCard(QStringLiteral("cards/a"));
        QVERIFY(closed); // deleted later, not at once
        QCOMPARE(cws.stack()->count(), 1);
        QVERIFY(!cws.findCard(QStringLiteral("cards/a")));
        // The deferred delete needs a running event loop, which QTRY_VERIFY provides while it
        // waits.
        QTRY_VERIFY(!closed);
        // Closing an unknown key changes nothing: one card remains.
        cws.closeCard(QStringLiteral("nothing"));
        QCOMPARE(cws.stack()->count(), 1);
        QCOMPARE(cws.openCount(), 2);
        tearDownCard(b->designWorkSpace()->cardType());
    }

    void designZoomAndEncoding()
    {
        RFIDSettings rfid;
        CardWorkSpace cws(nullptr, &rfid, nullptr, 1);
        CardWidget* card = openDesign(cws, &rfid, QStringLiteral("k"));
        WorkSpace* ws = card->designWorkSpace();
        // m11 is the horizontal scale factor of the view, so a larger value means a closer view.
        const double before = ws->designView()->transform().m11();
        cws.onZoomInRequested();
        QVERIFY(ws->designView()->transform().m11() > before);
        cws.onUpdateDesignWorkSpaceRequest(CardProperty(QStringLiteral("CR79"), 0, 83.9, 51));
        QCOMPARE(ws->cardSize(), QSizeF(83.9, 51));

        // The settings run modally; close them as soon as they show.
        QTimer::singleShot(0, &rfid, [&rfid] {
            // This runs inside the dialog's own event loop, since onRFIDRequested() does not
            // return until the dialog closes. It therefore has to be scheduled before that call.
            // The zero timer may fire before the dialog is visible, hence the wait.
            QTRY_VERIFY(rfid.isVisible());
            rfid.reject();
        });
        cws.onRFIDRequested();
        // The card and work space handed over before the dialog opened are still set after it
        // closes, in the settings and in the three encoding dialogs alike.
        QCOMPARE(rfid.cardType(), ws->cardType());
        QCOMPARE(rfid.magStripeBatchDialog()->workSpace(), ws);
        QCOMPARE(rfid.magStripeDialog()->workSpace(), ws);
        QCOMPARE(rfid.noContactDialog()->workSpace(), ws);
        // Closing wrote the single magnetic page back into the card.
        QCOMPARE(ws->cardType()->m_magneticEntity.operation, 2);
        QCOMPARE(ws->cardType()->encodeFlag(), 0);
        tearDownCard(ws->cardType());
    }

    void printPageDrivesBothFaces()
    {
        PropertyBar_Print bar;
        RFIDSettings rfid;
        CardWorkSpace cws(&bar, &rfid, nullptr, 0);
        CardWidget* card = openPrint(cws, &rfid, QStringLiteral("p"));
        WorkSpace* front = card->printFrontWorkSpace();
        WorkSpace* back = card->printBackWorkSpace();
        // With two faces on the page, the front one counts as the current work space.
        QCOMPARE(cws.currentWorkSpace(), front);
        QCOMPARE(cws.currentFrontWorkSpace(), front);
        QCOMPARE(cws.currentBackWorkSpace(), back);

        // Zoom is compared by value only. The first request has to move both faces, and the bar
        // has to show the resulting value.
        const int frontZoom = front->view()->zoomValue();
        const int backZoom = back->view()->zoomValue();
        cws.onZoomInRequested();
        QVERIFY(front->view()->zoomValue() != frontZoom);
        QVERIFY(back->view()->zoomValue() != backZoom);
        QCOMPARE(zoomBar(cws)->zoomValue(), back->view()->zoomValue());

        // Zooming the front alone drives the faces apart. Without this step the next check would
        // pass even if the bar's value reached neither face.
        front->printZoomIn();
        QVERIFY(front->view()->zoomValue() != back->view()->zoomValue());
        // The value carries its percent sign here, while the test without a card sends a bare
        // number.
        emit cws.bottomToolPage()->onchangedZoomValue(QStringLiteral("140%"));
        QCOMPARE(front->view()->zoomValue(), back->view()->zoomValue());

        // No printer here: the request is prepared, then refused in one box.
        DialogAnswers::clear();
        // One answer is queued for the one box expected; the list of titles asked then proves that
        // no second box appeared.
        DialogAnswers::queue(true);
        cws.onPrintRequested();
        QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Tips")});
        DialogAnswers::clear();
        // A refused print still counts as prepared, with the front's card and the card's path
        // recorded.
        QCOMPARE(printer(cws)->preparedCount(), 1);
        QCOMPARE(printer(cws)->preparedCard(), front->cardType());
        QCOMPARE(printer(cws)->preparedCardPath(), QStringLiteral("p"));

        // The card's signal carries a table name to the printer process. No data source was
        // opened, so that one stays null.
        emit card->itemVernier(QStringLiteral("people"));
        QCOMPARE(printer(cws)->tableName(), QStringLiteral("people"));
        QVERIFY(!printer(cws)->dataSource());

        // The print bar's page goes with its key, also without a card.
        bar.addObjectList(new ObjListWidget(QStringLiteral("List of objects"), QStringLiteral("orphan")));
        // No card was ever opened under this key, yet its list page must go, and the page of "p"
        // must stay.
        cws.closeCard(QStringLiteral("orphan"));
        QTRY_VERIFY(!bar.objectList(QStringLiteral("orphan")));
        QVERIFY(bar.objectList(QStringLiteral("p")));
        tearDownCard(front->cardType());
        cws.closeCard(QStringLiteral("p"));
        QTRY_VERIFY(!bar.objectList(QStringLiteral("p")));
        // Closing the last card leaves the page with no current card.
        QVERIFY(!cws.currentCardWidget());
    }
};

QTEST_MAIN(TestCardWorkSpace)
#include "tst_cardworkspace.moc"
