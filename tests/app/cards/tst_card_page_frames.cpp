// The card management and print page frames and the management page's
// ribbon page: stacks and page switching, the print bar, the hand-over of
// the print panel, the buttons' codes, the two layouts and the widths per
// interface language.
#include "cards/CardManagementWidget.h"
#include "cards/CardPrintWidget.h"
#include "cards/HistoryRecord.h"
#include "cards/PickupCard.h"
#include "cards/TabPageCardManagementHead.h"

#include "LocalStoreFixture.h"
#include "Salvia.h"
#include "common/tools/Tools.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "design/widgets/CardPagePanels.h"
#include "design/widgets/CardWorkSpace.h"
#include "design/widgets/PrintController.h"
#include "pavo/LenConverter.h"
#include "properties/PropertyBar_Print.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QThreadPool>
#include <QtTest>

#include <memory>

namespace {
// Turns the four calls below into no-ops, so the tests never run the real code behind them, while
// construction and all other behaviour still come from PrintController. The inherited constructor
// takes the parent that the factory in printFrame passes on.
class StubPrintController : public PrintController
{
public:
    using PrintController::PrintController;
    void setTableName(const QString &) override {}
    void setDataSource(SqlProtocol *, bool) override {}
    void preparePrint(CardType *, const QString &, bool, int, UHFRFIDDialog *, bool) override {}
    void showEmpInfoDialog() override {}
};

// The position of a name matters as much as its text: headCodes pairs entry i with code i and
// headWidths pairs it with width i. A name added or moved here needs the same change in the
// expected codes and in each widths row. "Create Folder" at index 4, for example, goes with code 3
// and, in German, with width 100.
const QStringList allButtons{"Paste",         "Cut",           "Copy",          "Big Copy",
                             "Create Folder", "Delete Folder", "Rename Folder", "Export folder",
                             "Create Template", "Open Template", "Delete Template", "Rename Template",
                             "Export",        "Import"};
} // namespace

class TstCardPageFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void managementFrame();
    void printFrame();
    void headCodes();
    void headLayouts();
    void headWidths_data();
    void headWidths();

private:
    // One store serves the whole run and is not reset between tests, so whatever one test writes
    // to it is still there for the next.
    LocalStoreFixture m_fx;
};

// Qt Test calls this once before the first test and skips the tests if a check here fails. The
// fixture has to come first because the tables are created in the store it sets up.
void TstCardPageFrames::initTestCase()
{
    QVERIFY(m_fx.setUp());
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    QVERIFY(cards->createTable(QStringLiteral("PLDB.ac1")));
    QVERIFY(folders->createTable(QStringLiteral("PLDB.ac1")));
}

void TstCardPageFrames::cleanupTestCase()
{
    // Pool tasks may still be running when the last test returns; waiting for them keeps the store
    // from being torn down underneath them.
    QThreadPool::globalInstance()->waitForDone();
    m_fx.tearDown();
}

void TstCardPageFrames::managementFrame()
{
    CardManagementWidget frame(nullptr);
    QCOMPARE(frame.stack()->count(), 2);
    QCOMPARE(frame.pickupCard()->mode(), 1);
    QVERIFY(!frame.pickupCard()->historyRecord());
    QCOMPARE(frame.cardWorkSpace()->mode(), 1);
    QCOMPARE(frame.stack()->currentWidget(), frame.pickupCard());
    // Each pair holds the page asked for and the index expected afterwards, and the steps build on
    // each other. Page 2 is asked for once from index 1 and once from index 0, which shows that an
    // out-of-range page keeps the current one instead of falling back to a fixed page.
    for (const auto &step : {qMakePair(1, 1), qMakePair(2, 1), qMakePair(-1, 1), qMakePair(0, 0), qMakePair(2, 0)}) {
        frame.switchPage(step.first);
        QCOMPARE(frame.stack()->currentIndex(), step.second);
    }
    QCOMPARE(frame.stack()->widget(1), frame.cardWorkSpace());
}

void TstCardPageFrames::printFrame()
{
    CardPagePanels panels;
    // The factory is process-wide and has to be installed before the frame is built. The
    // controller it returns belongs to the parent passed in, so nothing here deletes it.
    panels.printController = [](QObject *parent) -> PrintController * { return new StubPrintController(parent); };
    CardPagePanels::install(panels);
    // Declared outside the inner block because the frame's callback writes to both through
    // references.
    PrintController *handedController = nullptr;
    PropertyBar_Print *handedBar = nullptr;
    {
        CardPrintWidget frame(nullptr, nullptr, [&](PrintController *controller, PropertyBar_Print *bar) {
            handedController = controller;
            handedBar = bar;
        });
        // isHidden() reports the bar's own hide state. The frame is never shown here, so
        // isVisible() would be false whatever the bar's state.
        QVERIFY(frame.printBarWidget()->isHidden());
        QCOMPARE(frame.printBarWidget()->objectName(), QStringLiteral("printBarWidght"));
        QCOMPARE(frame.printBarWidget()->width(), LenConverter::iniRemToPx(330));
        QCOMPARE(frame.propertyBarPrint()->parentWidget(), frame.printBarWidget());
        auto *row = qobject_cast<QHBoxLayout *>(frame.layout());
        QVERIFY(row);
        QCOMPARE(row->itemAt(0)->widget(), frame.printBarWidget());
        QCOMPARE(row->itemAt(1)->widget(), frame.stack());
        QCOMPARE(frame.pickupCard()->mode(), 0);
        QVERIFY(frame.pickupCard()->historyRecord());
        QCOMPARE(frame.cardWorkSpace()->mode(), 0);
        QCOMPARE(frame.healthCardReader()->parent(), &frame);
        QVERIFY(handedController);
        // The callback has to hand over the work space's own controller, not a second one made by
        // the factory.
        QCOMPARE(handedController, frame.cardWorkSpace()->printerProcess());
        QCOMPARE(handedBar, frame.propertyBarPrint());
        QCOMPARE(frame.stack()->currentWidget(), frame.pickupCard());
        frame.switchPage(1);
        QCOMPARE(frame.stack()->currentWidget(), frame.cardWorkSpace());
        frame.switchPage(2);
        QCOMPARE(frame.stack()->currentWidget(), frame.cardWorkSpace());
    }
    // Puts the default panels back once the frame is gone, so the stub factory does not reach
    // later tests.
    CardPagePanels::install(CardPagePanels());
}

void TstCardPageFrames::headCodes()
{
    TabPageCardManagementHead head;
    QSignalSpy codes(&head, &TabPageCardManagementHead::signalType);
    // Copy and Big Copy share code 2, so a receiver cannot tell them apart by the code alone.
    const QList<int> expected{0, 1, 2, 2, 3, 4, 6, 15, 8, 57, 9, 10, 14, 16};
    for (const QString &name : allButtons) {
        QAbstractButton *b = head.button(name);
        QVERIFY2(b, qPrintable(name));
        b->click();
    }
    // Compared before the loop, since codes.at(i) would run past the end if a click had sent
    // nothing.
    QCOMPARE(codes.count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(codes.at(i).first().value<MENU_SIGNAL_TYPE>(), MENU_SIGNAL_TYPE(expected.at(i)));
    // The caption ends in a space and the tooltip does not.
    QCOMPARE(head.button(QStringLiteral("Rename Template"))->text(), QStringLiteral("Rename Template "));
    QCOMPARE(head.button(QStringLiteral("Rename Template"))->toolTip(), QStringLiteral("Rename Template"));
    // These keys are not the names button() accepts: "Export" is absent, the folder export is
    // spelt with a capital F, and "FolderEdit" and "sectionCardEdit" are extra. Sorting is
    // case-sensitive, which puts "sectionCardEdit" last.
    QStringList keys = head.widgets().keys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"Big Copy", "Copy", "Create Folder", "Create Template", "Cut", "Delete Folder",
                                "Delete Template", "Export Folder", "FolderEdit", "Import", "Open Template", "Paste",
                                "Rename Folder", "Rename Template", "sectionCardEdit"}));
}

void TstCardPageFrames::headLayouts()
{
    TabPageCardManagementHead head;
    head.show();
    // isVisibleTo() also counts a hidden section between the button and the head, so a button
    // disappears from the result when its whole section is hidden.
    const auto visible = [&head] {
        QStringList shown;
        for (const QString &name : allButtons)
            if (head.button(name)->isVisibleTo(&head))
                shown << name;
        return shown;
    };
    QStringList user = allButtons;
    user.removeAll(QStringLiteral("Big Copy"));
    QCOMPARE(visible(), user);
    head.showSystemTemplateSections();
    QCOMPARE(visible(), (QStringList{"Big Copy", "Export"}));
    QVERIFY(head.sections().at(1)->isHidden());
    QVERIFY(head.sections().at(2)->isHidden());
    // Going back has to restore just the set the head started with, which also shows that the user
    // layout is the default.
    head.showUserTemplateSections();
    QCOMPARE(visible(), user);
}

void TstCardPageFrames::headWidths_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QList<int>>("widths"); // in the order of allButtons
    QTest::newRow("English") << 0 << QList<int>{39, 70, 70, 64, 91, 91, 91, 110, 110, 110, 110, 110, 64, 64};
    QTest::newRow("Chinese") << 1 << QList<int>{39, 70, 70, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64};
    // An index of -1 gets the same widths as the Chinese row.
    QTest::newRow("none stored") << -1 << QList<int>{39, 70, 70, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64};
    QTest::newRow("Japanese") << 2 << QList<int>{80, 70, 70, 64, 80, 80, 110, 64, 110, 110, 110, 110, 80, 80};
    QTest::newRow("German") << 3 << QList<int>{80, 135, 135, 64, 100, 100, 135, 100, 100, 100, 100, 135, 100, 100};
    QTest::newRow("French") << 4 << QList<int>{70, 100, 100, 64, 100, 140, 140, 100, 140, 140, 140, 140, 70, 70};
    QTest::newRow("Spanish") << 5 << QList<int>{70, 100, 100, 64, 100, 130, 130, 100, 130, 130, 130, 130, 70, 70};
}

void TstCardPageFrames::headWidths()
{
    QFETCH(int, language);
    QFETCH(QList<int>, widths);
    // The head takes its widths from the language index while it is being constructed, so the
    // index is needed only around that line. It is put back before the checks because a failed
    // check returns at once and would leave the wrong language for later tests.
    const int saved = Tools::languageIndex;
    Tools::languageIndex = language;
    TabPageCardManagementHead head;
    Tools::languageIndex = saved;
    for (int i = 0; i < allButtons.size(); ++i)
        QVERIFY2(head.button(allButtons.at(i))->width() == LenConverter::iniRemToPx(widths.at(i)),
                 qPrintable(allButtons.at(i)));
}

QTEST_MAIN(TstCardPageFrames)
#include "tst_card_page_frames.moc"
