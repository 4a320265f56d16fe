// The real main widget over a temporary application directory: its pages and
// settings, the controller's switching table, its command dispatcher, the
// database binding of open cards on real sources, unbinding and the close.
#include "shell/AppEnvironment.h"
#include "shell/EventChannel.h"
#include "shell/MainWidget.h"
#include "shell/NavigationBar.h"
#include "shell/ParentTabBar.h"
#include "shell/SubTabBar.h"
#include "shell/TabPageCardDesign.h"
#include "shell/TabPageSystemSettings.h"
#include "shell/Title.h"
#include "shell/ToolBar.h"

#include "CardStoreSeed.h"
#include "face_fixture.h"
#include "WorkbookFixture.h"
#include "cards/CardManagementWidget.h"
#include "cards/CardPrintWidget.h"
#include "cards/TabPageCardManagementHead.h"
#include "common/ribbon/ToolBarToolButton.h"
#include "clientinfo/browser/BrowseWidget.h"
#include "clientinfo/browser/InfoBrowseWidget.h"
#include "clientinfo/browser/InfoTabWidget.h"
#include "clientinfo/page/InfoWidget.h"
#include "clientinfo/page/TabPageClientsInfoEdit.h"
#include "clientinfo/tables/ReportSearchDialog.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/dialogs/SettingsButton.h"
#include "common/dialogs/SettingsWidget.h"
#include "common/style/KitResources.h"
#include "database/local/LocalDatabase.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "scenix/scenixtext.h"
#include "design/widgets/CardWidget.h"
#include "design/widgets/CardWorkSpace.h"
#include "design/workspace/WorkSpace.h"
#include "encoding/RFIDSettings.h"
#include "printing/BottomToolPagePrint.h"
#include "printing/PrintPagePanels.h"
#include "printing/PrinterProcess.h"

#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

#include <memory>

// Outside any namespace, as Q_INIT_RESOURCE needs.
static void initShellResources()
{
    Q_INIT_RESOURCE(shell);
}

namespace {

// Fills in the kind and the name and leaves the other fields at their defaults. That is enough for
// a file source; the server case in bindingOnRealSources() adds port and user itself.
SQL_INFO sqlInfo(const QString &kind, const QString &name)
{
    SQL_INFO info;
    info.DB_Type = kind;
    info.DB_Name = name;
    return info;
}

// Closes whatever modal dialog opens next, from inside its own event loop,
// and names its class.
QString g_modalSeen;

// Has to be called before the signal that opens the dialog, because that signal does not return
// while the dialog is open. The zero timer waits for the next turn of an event loop, which is then
// the dialog's own.
void closeNextModal()
{
    // Emptied first, so that a dialog that fails to open leaves an empty name and not the one seen
    // by an earlier row.
    g_modalSeen.clear();
    QTimer::singleShot(0, [] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            g_modalSeen = QString::fromLatin1(w->metaObject()->className());
            w->close();
        }
    });
}

} // namespace

// Each test gets a new MainWidget, while the application directory and the seeded store are shared
// by all of them. The tests emit the signals that the title, ribbon, pages and tab bars send, and
// then read the state of the widgets. Questions are answered from a queue filled beforehand, so
// answers have to be queued before the signal is emitted.
class TstMainWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void builtInOrderWithItsPages();
    void settingsWrittenBackWithAndWithoutFile();
    void switching_data();
    void switching();
    void helpKeepsThePageAndRecordButtonsFollowThePage();
    void dispatcher_data();
    void dispatcher();
    void bindingOnRealSources();
    void unbindOneAndTwoBoundCards();
    void databaseTabCloseAsksAndCancelKeeps();
    void canCloseRefusedKeepsTheDatabase();
    void printCountersAdvanceOnlyForAJobThatRan();
    void cardTabsSetThePrintSource();

private:
    CardWidget *openPrintCard(const QString &key, const SQL_INFO &info);
    CardWidget *openDesignCard(const QString &key);
    void navigate(const QString &key);
    EventChannel *channel() const { return m_widget->eventChannel(); }
    // Looked up through m_widget on each call, since the main widget is replaced between tests and
    // a kept pointer would outlive its widget. The cast gives null if the work space holds another
    // type.
    PrinterProcess *printer() const
    {
        return qobject_cast<PrinterProcess *>(m_widget->printPage()->cardWorkSpace()->printerProcess());
    }

    // Declared before m_widget, so it is destroyed after it: members go in reverse order, and the
    // widget works on the directory held here.
    LocalStoreFixture m_fx;
    std::unique_ptr<MainWidget> m_widget;
    // Paths passed to the help starter, in the order of the attempts. init() empties the list, so
    // its size counts the attempts of one test.
    QStringList m_helpOpened;
};

void TstMainWidget::initTestCase()
{
    initShellResources();
    initKitResources();
    installPrintPagePanels();
    QVERIFY(m_fx.setUp());
    // The directory exists once the fixture is set up, and the path must be in place before the
    // first MainWidget is built, since the settings file and the help books are looked for there.
    AppEnvironment::setAppDirPath(m_fx.dir->path());
    QVERIFY(seedCardStore());
    // Help books to open; the starter below fails to start any.
    for (const QString &book : {QStringLiteral("PL_English"), QStringLiteral("PL_Chinese")}) {
        QVERIFY(QDir().mkpath(m_fx.dir->filePath(QStringLiteral("instructions/") + book)));
        QFile page(m_fx.dir->filePath(QStringLiteral("instructions/") + book + QStringLiteral("/index.html")));
        // Opening for writing creates an empty index.html. The book merely has to exist, as
        // nothing reads the page.
        QVERIFY(page.open(QIODevice::WriteOnly));
    }
    // Replaces the real start of the help for all tests, so none opens a browser. The lambda
    // records the path and returns false, which leads to the "could not be opened" notice that the
    // tests look for.
    EventChannel::setHelpStarter([this](const QString &path) {
        m_helpOpened << path;
        return false; // a start that fails
    });
}

void TstMainWidget::cleanupTestCase()
{
    // The starter is set on the class and holds a pointer to this object, so it is cleared before
    // the object goes.
    EventChannel::setHelpStarter({});
    // Jobs of the pages may still be reading the local database, so the pool must be empty before
    // the fixture is torn down.
    QThreadPool::globalInstance()->waitForDone();
    m_fx.tearDown();
}

void TstMainWidget::init()
{
    DialogAnswers::clear();
    m_helpOpened.clear();
    m_widget = std::make_unique<MainWidget>();
    m_widget->resize(1600, 1000);
    m_widget->show();
    // Some checks ask isVisible(), which needs a shown window. The wait gives up and fails the
    // test if the window does not appear.
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
}

void TstMainWidget::cleanup()
{
    // Nothing left open, so no save question when the widget goes.
    m_widget.reset();
    // Cleared after the widget is gone, so that answers left in the queue and questions asked
    // during its destruction do not reach the next test.
    DialogAnswers::clear();
}

// Folder, then template type, as the card work space takes them.
CardWidget *TstMainWidget::openPrintCard(const QString &key, const SQL_INFO &info)
{
    CardWorkSpace *space = m_widget->printPage()->cardWorkSpace();
    const int index = space->openCard(QStringLiteral("U1"), QStringLiteral("User template"), key, true,
                                      m_widget->rfidSettings());
    space->setCurrentIndex(index);
    {
        // With the tab bar's signals blocked, adding the tab does not set off the controller's own
        // reaction. The set-up call below is then the one place where this helper binds the card.
        const QSignalBlocker blocker(m_widget->printTabBar());
        m_widget->printTabBar()->addCardTab(key, key);
    }
    auto *card = space->currentCardWidget();
    // The source has to be on the work space before setUpPrintWorkSpace() runs, because that call
    // receives the work space and no separate source. A default SQL_INFO leaves the card unbound.
    card->printFrontWorkSpace()->setDbInfo(info);
    // The front face carries the binding; the back shares its card.
    channel()->setUpPrintWorkSpace(card->printFrontWorkSpace(), false, {});
    return card;
}

// Opens a card on the design page without binding it; tests that need a source call
// bindExternalSource() or bindLocalDatabase() afterwards. The card is taken from the stack by the
// index openCard() returned, and its layout is built before it becomes the current one.
CardWidget *TstMainWidget::openDesignCard(const QString &key)
{
    CardWorkSpace *space = m_widget->cardManagementPage()->cardWorkSpace();
    const int index = space->openCard(QStringLiteral("U1"), QStringLiteral("User template"), key, true,
                                      m_widget->rfidSettings());
    auto *card = qobject_cast<CardWidget *>(space->stack()->widget(index));
    card->designWorkSpace()->buildLayout({});
    space->setCurrentIndex(index);
    {
        const QSignalBlocker blocker(m_widget->designTabBar());
        m_widget->designTabBar()->addCardTab(key, key);
        // The new tab is the last one on the bar. It is selected inside the blocked scope, so the
        // controller does not hear of this change either.
        m_widget->designTabBar()->setCurrentIndex(m_widget->designTabBar()->count() - 1);
    }
    return card;
}

// As a click on a navigation row: the bar takes the key, then says so.
void TstMainWidget::navigate(const QString &key)
{
    // The key is set before the signal goes out, so a slot that asks the bar for its current entry
    // during the signal gets the new one.
    m_widget->navigationBar()->setCurrentNavigation(key);
    emit m_widget->navigationBar()->navigationTextChanged(key);
}

void TstMainWidget::builtInOrderWithItsPages()
{
    MainWidget &w = *m_widget;
    // These positions are the page numbers the other tests compare with: 0 print, 1 card
    // management, 2 client information, 3 settings.
    QCOMPARE(w.pageStack()->count(), 4);
    QCOMPARE(w.pageStack()->widget(0), static_cast<QWidget *>(w.printPage()));
    QCOMPARE(w.pageStack()->widget(1), static_cast<QWidget *>(w.cardManagementPage()));
    QCOMPARE(w.pageStack()->widget(2), static_cast<QWidget *>(w.infoPage()));
    QCOMPARE(w.pageStack()->widget(3), static_cast<QWidget *>(w.settingsPage()));
    QCOMPARE(w.pageStack()->currentIndex(), 0);
    QVERIFY(w.toolBar()->isHidden());
    QVERIFY(w.designTabBar() && w.printTabBar());
    // As children of the main widget, the RFID settings and the controller are deleted with it.
    QCOMPARE(w.rfidSettings()->parent(), &w);
    QCOMPARE(w.eventChannel()->parent(), &w);
    // The controller is the last child: every page existed before it.
    QCOMPARE(w.children().last(), static_cast<QObject *>(w.eventChannel()));
    // The database tabs have a single bar: the one the main widget hands out is the one inside the
    // client-information page. The cast gives both sides of the comparison the same type.
    QCOMPARE(w.infoPage()->infoBrowseWidget()->subTabBar(), static_cast<QTabBar *>(w.databaseTabBar()));
    QVERIFY(!w.isUpdateAvailableShown());
    w.showUpdateAvailable();
    QVERIFY(w.isUpdateAvailableShown());
    QCOMPARE(w.settingsPage()->updateButton()->iconPath(), QStringLiteral(":/Settings/Images/update_enable.svg"));
    // The path alone would match even if no such resource were built in. A pixmap that is not null
    // shows that the icon was really loaded.
    QVERIFY(!w.settingsPage()->updateButton()->iconLabel()->pixmap()->isNull());

    // The three window requests are relayed, nothing more.
    QSignalSpy close(&w, &MainWidget::onCloseRequest);
    QSignalSpy min(&w, &MainWidget::onMinRequest);
    QSignalSpy max(&w, &MainWidget::onMaxRequest);
    emit w.title()->onCloseClicked();
    emit w.title()->onMinClicked();
    emit w.title()->onMaxClicked();
    QCOMPARE(close.count() + min.count() + max.count(), 3);

    // The ribbon's pages and its page codes.
    ToolBar *bar = w.toolBar();
    // The codes are not positions in the ribbon: 2 and 3 both show the client-information page, 4
    // and 7 both the system settings.
    const QList<QPair<int, QWidget *>> pages{{0, bar->cardManagementHead}, {1, bar->cardDesign},
                                             {2, bar->clientsInfoEdit},    {3, bar->clientsInfoEdit},
                                             {4, bar->systemSettings},     {7, bar->systemSettings}};
    for (const auto &page : pages) {
        bar->setCurrentPage(page.first);
        QCOMPARE(bar->pageStack()->currentWidget(), page.second);
    }
}

void TstMainWidget::settingsWrittenBackWithAndWithoutFile()
{
    const QString ini = m_fx.dir->filePath(QStringLiteral("Sconfig.ini"));
    // The main widget writes its settings when it is destroyed. It must therefore go before the
    // file is removed, or its write would bring the file back.
    m_widget.reset();
    QFile::remove(ini);
    // Without a file: the defaults, all written at the end.
    {
        // The inner block ends the widget's life before the file is read below. That end is what
        // writes the defaults.
        MainWidget w;
        QCOMPARE(w.navigationBar()->currentNavigation(), QStringLiteral("Print_Card"));
    }
    QSettings written(ini, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("GROUP_NAVIGATION_LIST/Nav_List")).toStringList(),
             NavigationBar::defaultOrder());
    // With a file: its order is the navigation bar's, and it is kept.
    const QStringList order{"Database", "Print_Card", "Create_Card", "Settings", "Help"};
    {
        // Closing this scope destroys the QSettings object, which flushes the new order to the
        // file before the next widget reads it.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("GROUP_NAVIGATION_LIST/Nav_List"), order);
    }
    {
        MainWidget w;
        QCOMPARE(w.navigationBar()->currentNavigation(), QStringLiteral("Database"));
        // Its start entry decided the page shown.
        QCOMPARE(w.pageStack()->currentIndex(), 2);
    }
    QSettings again(ini, QSettings::IniFormat);
    // The widget wrote its settings again on destruction, and the custom order must come through
    // that unchanged.
    QCOMPARE(again.value(QStringLiteral("GROUP_NAVIGATION_LIST/Nav_List")).toStringList(), order);
    // Removed before the new widget is made, so that it starts from the defaults. Otherwise the
    // order with "Database" first would be loaded, written back, and become the start page of the
    // tests that follow.
    QFile::remove(ini);
    m_widget = std::make_unique<MainWidget>();
}

// One row for each pairing of navigation entry and open card that leads to its own state. The
// title mode counts through them: print 0 and 1, design 2 and 3, database 4, settings 5, where the
// higher number of a pair means that a card tab is current.
void TstMainWidget::switching_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("cardTab");
    QTest::addColumn<int>("titleMode");
    QTest::addColumn<bool>("toolBarShown");
    QTest::addColumn<int>("toolBarPage"); // -1: not looked at
    QTest::addColumn<int>("stackIndex");
    QTest::addColumn<int>("cardPageStack"); // of the print or design page, -1 none
    QTest::addColumn<bool>("printBarShown");
    QTest::addColumn<bool>("designTabShown");
    QTest::addColumn<bool>("printTabShown");

    QTest::newRow("print, home") << "Print_Card" << false << 0 << false << -1 << 0 << 0 << false << false << true;
    // Compared with the row before, a current card tab changes three values: the title mode from 0
    // to 1, the print page's inner stack from 0 to 1, and the print bar from hidden to shown. The
    // ribbon stays hidden on the print page in both.
    QTest::newRow("print, card") << "Print_Card" << true << 1 << false << -1 << 0 << 1 << true << false << true;
    QTest::newRow("design, home") << "Create_Card" << false << 2 << true << 0 << 1 << 0 << false << true << false;
    QTest::newRow("design, card") << "Create_Card" << true << 3 << true << 1 << 1 << 1 << false << true << false;
    QTest::newRow("database") << "Database" << false << 4 << true << 3 << 2 << -1 << false << false << false;
    // Expects the same as the row before, although both bars now have a card tab: open cards must
    // not bring a card tab bar onto the database page.
    QTest::newRow("database, cards open") << "Database" << true << 4 << true << 3 << 2 << -1 << false << false
                                          << false;
    QTest::newRow("settings") << "Settings" << true << 5 << true << 4 << 3 << -1 << false << false << false;
}

void TstMainWidget::switching()
{
    QFETCH(QString, key);
    QFETCH(bool, cardTab);
    QFETCH(int, titleMode);
    QFETCH(bool, toolBarShown);
    QFETCH(int, toolBarPage);
    QFETCH(int, stackIndex);
    QFETCH(int, cardPageStack);
    QFETCH(bool, printBarShown);
    QFETCH(bool, designTabShown);
    QFETCH(bool, printTabShown);

    MainWidget &w = *m_widget;
    if (cardTab) {
        for (ParentTabBar *bar : {w.designTabBar(), w.printTabBar()}) {
            // The tab is added and selected silently, so the state checked below comes from the
            // navigation alone. Index 1 is the first card, as the home tab sits at 0.
            const QSignalBlocker blocker(bar);
            bar->addCardTab(QStringLiteral("k"), QStringLiteral("k"));
            bar->setCurrentIndex(1);
        }
    }
    navigate(key);
    QCOMPARE(w.title()->pageMode(), titleMode);
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false for a
    // widget whose page is not the current one, and would mix up the two cases further down.
    QCOMPARE(!w.toolBar()->isHidden(), toolBarShown);
    // Indexed by the expected page code. Place 2 is a null filler that keeps 3 and 4 in position,
    // since no row expects code 2.
    const QList<QWidget *> ribbon{w.toolBar()->cardManagementHead, w.toolBar()->cardDesign, nullptr,
                                  w.toolBar()->clientsInfoEdit, w.toolBar()->systemSettings};
    if (toolBarPage >= 0)
        QCOMPARE(w.toolBar()->pageStack()->currentWidget(), ribbon.at(toolBarPage));
    QCOMPARE(w.pageStack()->currentIndex(), stackIndex);
    if (cardPageStack >= 0) {
        QStackedWidget *stack = key == QLatin1String("Print_Card") ? w.printPage()->stack()
                                                                   : w.cardManagementPage()->stack();
        QCOMPARE(stack->currentIndex(), cardPageStack);
    }
    QCOMPARE(!w.printPage()->printBarWidget()->isHidden(), printBarShown);
    QCOMPARE(!w.designTabBar()->isHidden(), designTabShown);
    QCOMPARE(!w.printTabBar()->isHidden(), printTabShown);
}

void TstMainWidget::helpKeepsThePageAndRecordButtonsFollowThePage()
{
    MainWidget &w = *m_widget;
    // Starts on a page other than the first, so that staying on page 3 with title mode 5 shows
    // that "Help" did not switch anything.
    navigate(QStringLiteral("Settings"));
    AppEnvironment::setLanguageIndex(3);
    DialogAnswers::queue(true);
    navigate(QStringLiteral("Help"));
    QCOMPARE(w.pageStack()->currentIndex(), 3);
    QCOMPARE(w.title()->pageMode(), 5);
    // German reads the English book; a failed start is reported.
    QCOMPARE(m_helpOpened, QStringList{m_fx.dir->path() + "/instructions/PL_English/index.html"});
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("The help could not be opened:")});
    DialogAnswers::clear();
    AppEnvironment::setLanguageIndex(1);
    DialogAnswers::queue(true);
    // The same help through a menu code instead of the navigation bar. With language index 1 it
    // has to pick the other book.
    emit w.title()->signalType(MENU_SIGNAL_TYPE(48));
    QCOMPARE(m_helpOpened.last(), m_fx.dir->path() + "/instructions/PL_Chinese/index.html");
    DialogAnswers::clear();
    // The language index is held by AppEnvironment and not by the widget, so it would carry over
    // into later tests if left at 1.
    AppEnvironment::setLanguageIndex(-1);

    // Record buttons move the print card's records on the print page only.
    const QString db = m_fx.dir->filePath(QStringLiteral("records.db"));
    // Three rows give the step forward somewhere to go. The exit code is compared with 0, since
    // execute() returns a negative value when the program cannot be started.
    QVERIFY(QProcess::execute(QStringLiteral("/usr/bin/sqlite3"),
                              {db, "CREATE TABLE t(name TEXT); INSERT INTO t VALUES('a'),('b'),('c');"})
            == 0);
    navigate(QStringLiteral("Print_Card"));
    CardWidget *card = openPrintCard(QStringLiteral("r1"), sqlInfo(QStringLiteral("SQLite3"), db));
    WorkSpace *front = card->printFrontWorkSpace();
    QVERIFY(front->externalSource());
    const int first = front->currentRecordNumber();
    for (const QString &key : {QStringLiteral("Database"), QStringLiteral("Settings")}) {
        navigate(key);
        // The printer still sends the signal while another page is shown. The record number must
        // not move, which shows that the current page decides and not the sender.
        emit printer()->NextRecordClick();
        QCOMPARE(front->currentRecordNumber(), first);
    }
    navigate(QStringLiteral("Print_Card"));
    emit printer()->NextRecordClick();
    // Exactly one step, and one step back afterwards: a signal connected twice would move the
    // record by two.
    QCOMPARE(front->currentRecordNumber(), first + 1);
    emit printer()->PreviousRecordClick();
    QCOMPARE(front->currentRecordNumber(), first);
}

// Each row names the object that sends the code, the code, the question it must raise and one
// further effect. The effect is either a short word that the test checks by hand, such as "search"
// or "counters", or the class name of the modal dialog that has to open.
void TstMainWidget::dispatcher_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("asked"); // the question the code leads to, empty for none
    QTest::addColumn<QString>("effect");

    // Codes outside the table, and codes whose target has nothing to act on.
    QTest::newRow("20 title") << "title" << 20 << "" << "";
    QTest::newRow("5 head") << "head" << 5 << "" << "";
    QTest::newRow("999 info page") << "info" << 999 << "" << "";
    QTest::newRow("72 no design card") << "title" << 72 << "" << "";
    QTest::newRow("73 no design card") << "title" << 73 << "" << "";
    QTest::newRow("74 design page") << "design" << 74 << "" << "";
    // The print request arrives with no card open. "counters" makes the test check that no job was
    // prepared, which silence alone would not show.
    QTest::newRow("77 no print card") << "printer" << 77 << "" << "counters";
    QTest::newRow("54 no design card") << "design" << 54 << "" << "";
    QTest::newRow("90 no print card") << "bottom" << 90 << "" << "";
    // This row and the next send the same code from two different objects: the settings page
    // itself and the system settings page of the ribbon.
    QTest::newRow("settings page 20") << "settings" << 20 << "" << "";
    QTest::newRow("system settings page 20") << "system" << 20 << "" << "";
    // Codes that reach the client-information page.
    QTest::newRow("25 no tables") << "info" << 25 << "No info tables !" << "";
    QTest::newRow("27 create table") << "title" << 27 << "Create Table" << "";
    QTest::newRow("43 find") << "info" << 43 << "" << "search";
    QTest::newRow("48 help") << "title" << 48 << "The help could not be opened:" << "help";
    QTest::newRow("47 about") << "title" << 47 << "" << "AboutDialog";
    QTest::newRow("95 about") << "settings" << 95 << "" << "AboutDialog";
    QTest::newRow("46 language") << "title" << 46 << "" << "LanguageSelectDlg";
    QTest::newRow("design work space 48") << "designSpace" << 48 << "The help could not be opened:" << "help";
    QTest::newRow("print work space 48") << "printSpace" << 48 << "The help could not be opened:" << "help";
}

void TstMainWidget::dispatcher()
{
    QFETCH(QString, sender);
    QFETCH(int, code);
    QFETCH(QString, asked);
    QFETCH(QString, effect);

    MainWidget &w = *m_widget;
    const auto type = MENU_SIGNAL_TYPE(code);
    // Page and title mode are noted before the code is sent and compared afterwards, because none
    // of the codes in the table may switch the page.
    const int page = w.pageStack()->currentIndex();
    const int mode = w.title()->pageMode();
    // Any question is declined.
    for (int i = 0; i < 4; ++i)
        DialogAnswers::queue(QVariant());
    // An effect that names a dialog class ends in "Dialog" or "Dlg"; the other effect words do
    // not. The timer for such a row is armed before the signal goes out, since the dialog would
    // otherwise block the test.
    const bool modal = effect.endsWith(QLatin1String("Dialog")) || effect.endsWith(QLatin1String("Dlg"));
    if (modal)
        closeNextModal();

    if (sender == QLatin1String("title"))
        emit w.title()->signalType(type);
    else if (sender == QLatin1String("head"))
        emit w.toolBar()->cardManagementHead->signalType(type);
    else if (sender == QLatin1String("info"))
        emit w.toolBar()->clientsInfoEdit->signalType(type);
    else if (sender == QLatin1String("design"))
        emit w.toolBar()->cardDesign->signalType(type);
    else if (sender == QLatin1String("system"))
        emit w.toolBar()->systemSettings->signalType(type);
    else if (sender == QLatin1String("settings"))
        emit w.settingsPage()->signalType(type);
    else if (sender == QLatin1String("designSpace"))
        emit w.cardManagementPage()->cardWorkSpace()->signalType(type);
    else if (sender == QLatin1String("printSpace"))
        emit w.printPage()->cardWorkSpace()->signalType(type);
    else if (sender == QLatin1String("bottom"))
        emit qobject_cast<BottomToolPagePrint *>(w.printPage()->cardWorkSpace()->bottomToolPage())->signalType(type);
    else if (sender == QLatin1String("printer"))
        emit printer()->signalType(code);

    // Read once, after the signal has returned and any modal dialog is closed.
    const QStringList questions = DialogAnswers::asked();
    // A row without a question demands an empty list. A row with one accepts others beside it, and
    // the failure text prints what was really asked.
    if (asked.isEmpty())
        QVERIFY2(questions.isEmpty(), qPrintable(questions.join(QLatin1Char('|'))));
    else
        QVERIFY2(questions.contains(asked), qPrintable(questions.join(QLatin1Char('|'))));
    // Without a table no export file is asked for.
    QVERIFY(!questions.contains(QStringLiteral("Save File")));
    QCOMPARE(w.pageStack()->currentIndex(), page);
    QCOMPARE(w.title()->pageMode(), mode);
    // The list was emptied in init(), so one entry means that this row started the help once, and
    // no entry means that it did not touch it.
    QCOMPARE(m_helpOpened.size(), effect == QLatin1String("help") ? 1 : 0);
    // The search window is not modal and stays open after the signal, so it can be looked at
    // directly. Rows with another effect must leave it closed.
    QCOMPARE(w.infoPage()->searchDialog()->isVisible(), effect == QLatin1String("search"));
    // Compared just for rows that armed the timer. In other rows the name may still be the one an
    // earlier row saw.
    if (modal)
        QCOMPARE(g_modalSeen, effect);
    if (effect == QLatin1String("counters"))
        QCOMPARE(printer()->preparedCount(), 0);
    w.infoPage()->searchDialog()->hide();
}

void TstMainWidget::bindingOnRealSources()
{
    MainWidget &w = *m_widget;
    SubTabBar *tabs = w.databaseTabBar();
    BrowseWidget *browse = w.infoPage()->infoBrowseWidget()->browseWidget();
    // Pages are counted relative to this number, so the test does not depend on how many the
    // browser has at the start.
    const int pagesAtStart = browse->count();

    // A SQLite file: one tab and one page for two cards.
    const QString db = m_fx.dir->filePath(QStringLiteral("people.db"));
    QVERIFY(QProcess::execute(QStringLiteral("/usr/bin/sqlite3"),
                              {db, "CREATE TABLE staff(name TEXT); INSERT INTO staff VALUES('Ann'),('Bob');"})
            == 0);
    CardWidget *first = openPrintCard(QStringLiteral("p1"), sqlInfo(QStringLiteral("SQLite3"), db));
    // The tab takes its name from the file and not from the table inside: people.db holds the
    // table staff and appears as "people".
    QVERIFY(tabs->containsTable(QStringLiteral("people")));
    SqlProtocol *connection = browse->sqlProtocolByName(QStringLiteral("people"));
    QVERIFY(connection);
    QCOMPARE(first->printFrontWorkSpace()->externalSource(), connection);
    // The printer has to follow the card just opened, and a source in a file does not count as the
    // local database.
    QCOMPARE(printer()->dataSource(), connection);
    QVERIFY(!printer()->isLocalDb());
    // Binding while a card is being opened must not mark it as changed, or closing it would raise
    // a save question.
    QVERIFY(first->printFrontWorkSpace()->isSaved());
    CardWidget *second = openPrintCard(QStringLiteral("p2"), sqlInfo(QStringLiteral("SQLite3"), db));
    // The same connection object, not a second one to the same file. The page count below agrees:
    // one more than at the start, not two.
    QCOMPARE(second->printFrontWorkSpace()->externalSource(), connection);
    QCOMPARE(browse->count(), pagesAtStart + 1);
    QCOMPARE(tabs->tableNames(), QStringList{QStringLiteral("people")});

    // A workbook: its own tab, reused by a second card.
    const QString book = m_fx.dir->filePath(QStringLiteral("staff.xlsx"));
    QVERIFY(workbook::make(QStringLiteral("staff-xlsx"), book));
    CardWidget *third = openPrintCard(QStringLiteral("x1"), sqlInfo(QStringLiteral("Microsoft Excel"), book));
    QVERIFY(third->printFrontWorkSpace()->externalSource());
    CardWidget *fourth = openPrintCard(QStringLiteral("x2"), sqlInfo(QStringLiteral("Microsoft Excel"), book));
    QCOMPARE(fourth->printFrontWorkSpace()->externalSource(), third->printFrontWorkSpace()->externalSource());
    // staff.xlsx adds "staff" behind "people", and the second card on the same workbook adds
    // nothing.
    QCOMPARE(tabs->tableNames(), (QStringList{QStringLiteral("people"), QStringLiteral("staff")}));
    QCOMPARE(browse->count(), pagesAtStart + 2);
    QVERIFY(DialogAnswers::asked().isEmpty());

    // A missing workbook: the file message, and the card stays unbound.
    DialogAnswers::queue(true);
    CardWidget *missing = openPrintCard(QStringLiteral("x3"), sqlInfo(QStringLiteral("Microsoft Excel"),
                                                                      m_fx.dir->filePath("gone.xlsx")));
    QVERIFY(DialogAnswers::asked().last().startsWith(QStringLiteral("Database file:")));
    QVERIFY(!missing->printFrontWorkSpace()->externalSource());
    // The card opened before this one was bound. The printer must drop that source, or the unbound
    // card would be printed with another card's records. The cast gives the null pointer the type
    // QCOMPARE needs.
    QCOMPARE(printer()->dataSource(), static_cast<SqlProtocol *>(nullptr));

    // A MariaDB address with no server: the failure, and no tab or page left.
    QTcpServer probe;
    // Listening without a port number lets the system pick a free one. Once the probe is closed
    // nothing listens there, so the connection attempt meets no server.
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    SQL_INFO maria = sqlInfo(QStringLiteral("MySQL"), QStringLiteral("nothing_here"));
    maria.port = port;
    maria.portCopy = port;
    maria.usr = QStringLiteral("nobody");
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    CardWidget *server = openPrintCard(QStringLiteral("m1"), maria);
    // The whole list is compared, so a single notice appears and no second message follows the
    // failure.
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Failed to connect!")});
    QVERIFY(!server->printFrontWorkSpace()->externalSource());
    QVERIFY(!tabs->containsTable(QStringLiteral("nothing_here")));
    // Still the two pages of people.db and staff.xlsx: a page begun for the failed connection must
    // not stay behind.
    QCOMPARE(browse->count(), pagesAtStart + 2);
    QVERIFY(!browse->infoTabWidgetByName(QStringLiteral("nothing_here")));
    // A server's name is never taken for a missing file.
    QVERIFY(!DialogAnswers::asked().join(QString()).contains(QStringLiteral("Database file:")));
}

void TstMainWidget::unbindOneAndTwoBoundCards()
{
    MainWidget &w = *m_widget;
    SubTabBar *tabs = w.databaseTabBar();
    BrowseWidget *browse = w.infoPage()->infoBrowseWidget()->browseWidget();
    const QString book = m_fx.dir->filePath(QStringLiteral("data.xlsx"));
    QVERIFY(workbook::make(QStringLiteral("staff-xlsx"), book));
    const SQL_INFO info = sqlInfo(QStringLiteral("Microsoft Excel"), book);

    // The print card opens the connection; a design card binds to it.
    openPrintCard(QStringLiteral("pr"), info);
    navigate(QStringLiteral("Create_Card"));
    CardWidget *design = openDesignCard(QStringLiteral("de"));
    WorkSpace *space = design->designWorkSpace();
    // Binds directly to the connection the print card opened, found under the file's base name
    // "data". From here on two cards share one source.
    space->bindExternalSource(info, browse->sqlProtocolByName(QStringLiteral("data")));
    QVERIFY(space->externalSource());

    // Two cards use it: asked, with both pages' cards under their labels.
    DialogAnswers::queue(2);
    // Code 50 unbinds the current card. The question has three answers, which this test goes
    // through in turn: 2 cancels, 1 lets this card go alone, 0 disconnects both cards. The code is
    // also sent from three places, here the ribbon, later the work space and the title.
    emit w.toolBar()->cardDesign->signalType(MENU_SIGNAL_TYPE(50));
    QCOMPARE(DialogAnswers::asked().size(), 1);
    QVERIFY(space->externalSource()); // cancelled: nothing changed
    QVERIFY(tabs->containsTable(QStringLiteral("data")));
    // "Don't Disconnect simultaneously": only this card lets go; the print
    // card keeps the tab and its connection.
    DialogAnswers::queue(1);
    emit w.cardManagementPage()->cardWorkSpace()->signalType(MENU_SIGNAL_TYPE(50));
    QVERIFY(!space->externalSource());
    QVERIFY(tabs->containsTable(QStringLiteral("data")));
    // The connection must outlive the design card's unbinding, because the print card still reads
    // through it.
    QVERIFY(browse->sqlProtocolByName(QStringLiteral("data")));

    // Bound again, now the only design card of a database the print card
    // no longer uses: unbinding closes the tab without a question.
    CardWidget *print = m_widget->printPage()->cardWorkSpace()->findCard(QStringLiteral("pr"));
    // Called on the work space itself and not through the controller, so the tab and the
    // connection stay. The design card needs that connection on the next step.
    print->printFrontWorkSpace()->unbindDatabase();
    space->bindExternalSource(info, browse->sqlProtocolByName(QStringLiteral("data")));
    DialogAnswers::clear();
    emit w.cardManagementPage()->cardWorkSpace()->signalType(MENU_SIGNAL_TYPE(50));
    QVERIFY(DialogAnswers::asked().isEmpty());
    QVERIFY(!space->externalSource());
    QVERIFY(!tabs->containsTable(QStringLiteral("data")));
    QVERIFY(!browse->infoTabWidgetByName(QStringLiteral("data")));

    // Two cards, "Disconnect": both let go and the tab goes.
    openPrintCard(QStringLiteral("pr2"), info);
    // The tab was closed above, so opening pr2 made a new connection. It is looked up again by
    // name, since the earlier one went with its page.
    space->bindExternalSource(info, browse->sqlProtocolByName(QStringLiteral("data")));
    CardWidget *print2 = m_widget->printPage()->cardWorkSpace()->findCard(QStringLiteral("pr2"));
    QVERIFY(print2->printFrontWorkSpace()->externalSource());
    DialogAnswers::queue(0);
    navigate(QStringLiteral("Create_Card"));
    // Opening pr2 worked on the print page. The design page and its card are made current again
    // before the title sends the code.
    m_widget->cardManagementPage()->cardWorkSpace()->showCard(QStringLiteral("de"));
    emit w.title()->signalType(MENU_SIGNAL_TYPE(50));
    QVERIFY(!space->externalSource());
    QVERIFY(!print2->printFrontWorkSpace()->externalSource());
    QVERIFY(!tabs->containsTable(QStringLiteral("data")));

    // A locally bound card never asks and never closes a tab.
    SQL_INFO local;
    local.isLocalDB = true;
    local.DB_Name = QStringLiteral("PLDB");
    space->bindLocalDatabase(local);
    DialogAnswers::clear();
    const QStringList before = tabs->tableNames();
    emit w.title()->signalType(MENU_SIGNAL_TYPE(50));
    QVERIFY(DialogAnswers::asked().isEmpty());
    // Silence alone could mean that the code did nothing. The cleared local flag shows that the
    // card was unbound.
    QVERIFY(!space->isLocalDb());
    QCOMPARE(tabs->tableNames(), before);
}

void TstMainWidget::databaseTabCloseAsksAndCancelKeeps()
{
    MainWidget &w = *m_widget;
    SubTabBar *tabs = w.databaseTabBar();
    const QString db = m_fx.dir->filePath(QStringLiteral("shop.db"));
    // A table without rows is enough here, as the test needs a source that opens and not its
    // records.
    QVERIFY(QProcess::execute(QStringLiteral("/usr/bin/sqlite3"), {db, "CREATE TABLE item(n TEXT);"}) == 0);
    CardWidget *card = openPrintCard(QStringLiteral("s1"), sqlInfo(QStringLiteral("SQLite3"), db));
    QVERIFY(card->printFrontWorkSpace()->externalSource());

    DialogAnswers::queue(false);
    // Sends what the tab bar sends when a tab is asked to close. The tab is still there at this
    // point, and the answer to the question decides whether it goes.
    emit tabs->tabAboutToClose(QStringLiteral("shop"), false);
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Close Current Database table: shop")});
    // The test began on the print page. The controller brings the database page forward for the
    // question and stays there even when the answer is no.
    QCOMPARE(w.navigationBar()->currentNavigation(), QStringLiteral("Database"));
    QCOMPARE(w.pageStack()->currentIndex(), 2);
    QVERIFY(tabs->containsTable(QStringLiteral("shop")));
    QVERIFY(card->printFrontWorkSpace()->externalSource());

    DialogAnswers::queue(true);
    // The same request, now confirmed: the tab goes, and the card that was bound through it must
    // let go of its source as well.
    emit tabs->tabAboutToClose(QStringLiteral("shop"), false);
    QVERIFY(!tabs->containsTable(QStringLiteral("shop")));
    QVERIFY(!card->printFrontWorkSpace()->externalSource());
}

void TstMainWidget::canCloseRefusedKeepsTheDatabase()
{
    MainWidget &w = *m_widget;
    navigate(QStringLiteral("Create_Card"));
    CardWidget *card = openDesignCard(QStringLiteral("changed"));
    // Marks the front face as changed, which is what makes canClose() ask about saving.
    card->designWorkSpace()->cardType()->frontCanvas()->setChanged(true);
    // Cancel in the save question refuses the close.
    DialogAnswers::queue(2);
    QVERIFY(!w.canClose());
    QVERIFY(LocalDatabase::isOpen());
    // A refused close must leave the card open with its tab, since the user goes on working with
    // it.
    QVERIFY(w.designTabBar()->containsCard(QStringLiteral("changed")));
    // "Don't Save" lets it go. The local database stays open: the pages'
    // jobs may read it until the pool has ended, and the program closes it
    // only then.
    DialogAnswers::queue(1);
    QVERIFY(w.canClose());
    QVERIFY(LocalDatabase::isOpen());
    // The card's tab is gone after the accepted close, so cleanup() can destroy the widget without
    // meeting another save question.
    QVERIFY(!w.designTabBar()->containsCard(QStringLiteral("changed")));
}

void TstMainWidget::printCountersAdvanceOnlyForAJobThatRan()
{
    navigate(QStringLiteral("Print_Card"));
    CardWidget *card = openPrintCard(QStringLiteral("counted"), SQL_INFO());
    Canvas *face = card->printFrontWorkSpace()->cardType()->frontCanvas();
    ScenixPrototype *made = makeObject(face, OBJ_TEXT, SHAPE_COUNTER, QRectF(5, 5, 20, 6));
    // The object is entered in the face's object manager and then added to the canvas.
    face->objManage()->registerItem(made);
    face->addItem(made);
    auto *counter = qobject_cast<ScenixText *>(made);
    QVERIFY(counter);
    counter->setFontCounter(QStringLiteral("7"));
    counter->setFontIncreaseValue(1);
    // The counter starts at 7 and grows by 1 for each card. The maximum of 100 leaves room, so the
    // sum expected at the end does not run into the limit.
    counter->setFontMaxValue(QStringLiteral("100"));

    // No printer takes the job: the request ran and was refused in one box
    // each time, the counter stays.
    const int prepared = printer()->preparedCount();
    DialogAnswers::queue(true);
    DialogAnswers::queue(true);
    emit printer()->signalType(77);
    emit printer()->signalType(77);
    QCOMPARE(DialogAnswers::asked(), (QStringList{QStringLiteral("Tips"), QStringLiteral("Tips")}));
    DialogAnswers::clear();
    // Both requests got as far as preparing a job, so the unchanged counter below is due to the
    // refusal and not to a request that was ignored.
    QCOMPARE(printer()->preparedCount(), prepared + 2);
    QCOMPARE(counter->fontCounter(), QStringLiteral("7"));

    // A job that runs (into a file) moves the counter by its card count.
    printer()->printer()->setOutputFileName(m_fx.dir->filePath(QStringLiteral("job.pdf")));
    // The spy is set up before the job starts, because the signal may come before the request
    // returns. The output file name set above makes QPrinter write a PDF, so no printer is needed.
    QSignalSpy finished(printer(), &PrinterProcess::jobFinished);
    emit printer()->signalType(77);
    QVERIFY(printer()->printCount() > 0);
    // The counter is text, so the expected value is turned into text too: for a job of 1 card it
    // reads "8".
    QCOMPARE(counter->fontCounter(), QString::number(7 + printer()->printCount()));
    // Accepts a signal that has already arrived, since waiting would then look for a second one.
    // Otherwise it waits up to two minutes, which also keeps the widget alive until the job is
    // done.
    QVERIFY(finished.count() > 0 || finished.wait(120000));
}

void TstMainWidget::cardTabsSetThePrintSource()
{
    MainWidget &w = *m_widget;
    const QString db = m_fx.dir->filePath(QStringLiteral("tabs.db"));
    QVERIFY(QProcess::execute(QStringLiteral("/usr/bin/sqlite3"), {db, "CREATE TABLE t(n TEXT);"}) == 0);
    navigate(QStringLiteral("Print_Card"));
    CardWidget *bound = openPrintCard(QStringLiteral("bound"), sqlInfo(QStringLiteral("SQLite3"), db));
    openPrintCard(QStringLiteral("plain"), SQL_INFO());
    auto *bottom = qobject_cast<BottomToolPagePrint *>(w.printPage()->cardWorkSpace()->bottomToolPage());

    // The card "plain" was opened last and is current, so this click has to change both the card
    // shown and the printer's source.
    emit w.printTabBar()->tabClicked(QStringLiteral("bound"));
    QCOMPARE(w.printPage()->cardWorkSpace()->currentCardWidget(), bound);
    QCOMPARE(printer()->dataSource(), bound->printFrontWorkSpace()->externalSource());
    // The comparison above would also hold if both sides were null, so the source is checked on
    // its own.
    QVERIFY(printer()->dataSource());
    // A user-template card offers "Save" on the print page.
    QVERIFY(bottom->isSaveButtonVisible());
    QCOMPARE(w.title()->pageMode(), 1);
    emit w.printTabBar()->tabClicked(QStringLiteral("plain"));
    QCOMPARE(printer()->dataSource(), static_cast<SqlProtocol *>(nullptr));
    QVERIFY(!printer()->isLocalDb());

    // A design card without binding: no source, not local; without a UHF
    // item its "UHF RFID" tool is offered.
    navigate(QStringLiteral("Database"));
    // Makes the printer's source a real one again while the database page is shown. Without this
    // it would still be null from "plain", and the null check for the design card would prove
    // nothing.
    emit w.printTabBar()->tabClicked(QStringLiteral("bound"));
    navigate(QStringLiteral("Create_Card"));
    // The tools are switched off first, so that the enabled button below is the work of the tab
    // click and not a state left from the start.
    w.toolBar()->cardDesign->setToolBarEnabled(false);
    openDesignCard(QStringLiteral("d1"));
    emit w.designTabBar()->tabClicked(QStringLiteral("d1"));
    QCOMPARE(printer()->dataSource(), static_cast<SqlProtocol *>(nullptr));
    QVERIFY(!printer()->isLocalDb());
    QVERIFY(w.toolBar()->cardDesign->uhfButton()->isEnabled());
    QCOMPARE(w.cardManagementPage()->stack()->currentIndex(), 1);
    // A tab of a card not open changes the page but selects nothing.
    emit w.designTabBar()->tabClicked(QStringLiteral("unknown"));
    // Title mode 3 means a design card is shown, although the key matches none. The tab of d1
    // stays the current one.
    QCOMPARE(w.title()->pageMode(), 3);
    QCOMPARE(w.designTabBar()->tabText(w.designTabBar()->currentIndex()), QStringLiteral("d1"));
}

// The generated main() creates the application object before any test runs, as the widgets need
// one.
QTEST_MAIN(TstMainWidget)
#include "tst_main_widget.moc"
