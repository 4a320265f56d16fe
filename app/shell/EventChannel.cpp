/*
 * Joins the signals of the title, ribbon, tab bars, card lists, encoding pages and print
 * controller to the code that answers them. Menu senders give a number that onToolBarToggled looks
 * up in a table; the card lists give an option number of a different scheme, sorted out by
 * onCardRequested. The handlers below those two pass their arguments on to one of five
 * collaborators: printing, page switching, database binding, card storage and card lifecycle.
 * These are built in order of dependence, and the signals are connected last because connecting
 * already calls into them.
 */
#include "shell/EventChannel.h"

#include "cards/CardManagementWidget.h"
#include "cards/CardPrintWidget.h"
#include "cards/HistoryEntry.h"
#include "cards/PickupCard.h"
#include "cards/TabPageCardManagementHead.h"
#include "clientinfo/browser/BrowseWidget.h"
#include "clientinfo/browser/InfoBrowseWidget.h"
#include "clientinfo/page/InfoWidget.h"
#include "clientinfo/page/TabPageClientsInfoEdit.h"
#include "clientinfo/tables/ReportSearchDialog.h"
#include "common/dialogs/AboutDialog.h"
#include "common/dialogs/SettingsWidget.h"
#include "cards/FolderTabWidget.h"
#include "design/widgets/CardWorkSpace.h"
#include "design/workspace/WorkSpace.h"
#include "encoding/RFIDSettings.h"
#include "encoding/pages/MagStripeBatchDlg.h"
#include "encoding/pages/MagStripeDlg.h"
#include "encoding/pages/NoContactDlg.h"
#include "encoding/uhf/UHFRFIDDialog.h"
#include "printing/BottomToolPagePrint.h"
#include "printing/PrintThreadObject.h"
#include "printing/PrintWidget_Print.h"
#include "printing/PrinterProcess.h"
#include "shell/AppEnvironment.h"
#include "shell/ApplicationInfo.h"
#include "shell/CardLifecycle.h"
#include "shell/CardStoreActions.h"
#include "shell/DatabaseBinding.h"
#include "shell/MainWidget.h"
#include "shell/NavigationBar.h"
#include "shell/PageSwitcher.h"
#include "shell/ParentTabBar.h"
#include "shell/PrintRequests.h"
#include "shell/SubTabBar.h"
#include "shell/TabPageCardDesign.h"
#include "shell/TabPageSystemSettings.h"
#include "shell/Title.h"
#include "shell/ToolBar.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

#include <map>

namespace {

// One starter for the whole process, made on first use, so it can be set before any channel
// exists. Until setHelpStarter gives it a target it tests false, and the help goes to the desktop
// instead.
EventChannel::HelpStarter &helpStarter()
{
    static EventChannel::HelpStarter starter;
    return starter;
}

} // namespace

// Fetches the inner widgets from the pages, builds the collaborators and then connects everything.
// The print, management and information pages are dereferenced without a test, so they must be
// complete by now. The encoding chooser may be null, and the print controller and database tab bar
// may come out null from their casts.
EventChannel::EventChannel(MainWidget *parent, ParentTabBar *designTab, ParentTabBar *printTab, ToolBar *toolBar,
                           RFIDSettings *rfidSettings, CardPrintWidget *printWidget,
                           CardManagementWidget *managementWidget, InfoWidget *infoWidget,
                           NavigationBar *navigationBar, SettingsWidget *settingsWidget, Title *title)
    : QObject(parent)
    , m_ptrMainWidget(parent)
    , m_ptrDesignTab(designTab)
    , m_ptrPrintTab(printTab)
    , m_ptrToolBar(toolBar)
    , m_ptrNavigationBar(navigationBar)
    , m_ptrRFIDSettings(rfidSettings)
    , m_ptrCardPrintWidget(printWidget)
    , m_ptrCardManagementWidget(managementWidget)
    , m_ptrInfoWidget(infoWidget)
    , m_ptrSettingsWidget(settingsWidget)
    , m_ptrTitle(title)
{
    // Fetch order: print page, design page, client-information page.
    m_ptrPrintPickupCard = m_ptrCardPrintWidget->pickupCard();
    m_ptrPrintFolderTabWidget = m_ptrPrintPickupCard->folderTabWidget();
    m_ptrHistoryRecord = m_ptrPrintPickupCard->historyRecord();
    m_ptrPrintWorkSpace = m_ptrCardPrintWidget->cardWorkSpace();
    m_ptrPropertyBarPrint = m_ptrCardPrintWidget->propertyBarPrint();
    m_ptrPrintBarWidget = m_ptrCardPrintWidget->printBarWidget();
    m_ptrBottomToolPagePrint = m_ptrPrintWorkSpace->bottomToolPage();
    // The work space hands this out under another type, and the cast yields null if the object is
    // not a PrinterProcess. Later uses therefore test the pointer first.
    m_ptrPrinterProcess = qobject_cast<PrinterProcess *>(m_ptrPrintWorkSpace->printerProcess());
    m_ptrDesignPickupCard = m_ptrCardManagementWidget->pickupCard();
    m_ptrDesignFolderTabWidget = m_ptrDesignPickupCard->folderTabWidget();
    m_ptrDesignWorkSpace = m_ptrCardManagementWidget->cardWorkSpace();
    // Null when the bar is not a SubTabBar; connectAll then leaves out the database tab
    // connections.
    m_ptrSubTabBar = qobject_cast<SubTabBar *>(m_ptrInfoWidget->infoBrowseWidget()->subTabBar());
    m_ptrBrowseWidget = m_ptrInfoWidget->infoBrowseWidget()->browseWidget();
    m_ptrReportSearchDialog = m_ptrInfoWidget->searchDialog();

    // Holds the channel and not the runner itself, so m_dialogRunner is looked up at the moment a
    // dialog is run. A runner installed after construction still applies to the binding and the
    // lifecycle.
    const auto dialogs = [this](QDialog *dialog) { return runDialog(dialog); };

    PrintRequests::Pages printPages;
    printPages.navigationBar = m_ptrNavigationBar;
    printPages.designWorkSpace = m_ptrDesignWorkSpace;
    printPages.printWorkSpace = m_ptrPrintWorkSpace;
    printPages.printerProcess = m_ptrPrinterProcess;
    printPages.rfidSettings = m_ptrRFIDSettings;
    printPages.historyRecord = m_ptrHistoryRecord;
    // Built first because the page switcher, the binding and the lifecycle are each given a
    // reference to it.
    m_print = new PrintRequests(printPages, this);

    PageSwitcher::Pages switcherPages;
    switcherPages.mainWidget = m_ptrMainWidget;
    switcherPages.navigationBar = m_ptrNavigationBar;
    switcherPages.title = m_ptrTitle;
    switcherPages.toolBar = m_ptrToolBar;
    switcherPages.designTab = m_ptrDesignTab;
    switcherPages.printTab = m_ptrPrintTab;
    switcherPages.cardManagementWidget = m_ptrCardManagementWidget;
    switcherPages.designFolderTabWidget = m_ptrDesignFolderTabWidget;
    switcherPages.designWorkSpace = m_ptrDesignWorkSpace;
    switcherPages.cardPrintWidget = m_ptrCardPrintWidget;
    switcherPages.printBarWidget = m_ptrPrintBarWidget;
    switcherPages.printWorkSpace = m_ptrPrintWorkSpace;
    switcherPages.bottomToolPagePrint = m_ptrBottomToolPagePrint;
    switcherPages.propertyBarPrint = m_ptrPropertyBarPrint;
    switcherPages.printerProcess = m_ptrPrinterProcess;
    switcherPages.infoWidget = m_ptrInfoWidget;
    switcherPages.subTabBar = m_ptrSubTabBar;
    switcherPages.browseWidget = m_ptrBrowseWidget;
    switcherPages.reportSearchDialog = m_ptrReportSearchDialog;
    // The switcher opens the help through this callback and so needs no knowledge of the channel.
    const auto openHelp = [this] { onOpenInstructionBook(); };
    m_switcher = new PageSwitcher(switcherPages, *m_print, openHelp, this);

    // These pointers default to null and the binding keeps its own const copy of the struct, so a
    // page forgotten here stays null for the binding's whole life.
    DatabaseBinding::Pages bindingPages;
    bindingPages.navigationBar = m_ptrNavigationBar;
    bindingPages.toolBar = m_ptrToolBar;
    bindingPages.designTab = m_ptrDesignTab;
    bindingPages.printTab = m_ptrPrintTab;
    bindingPages.designWorkSpace = m_ptrDesignWorkSpace;
    bindingPages.printWorkSpace = m_ptrPrintWorkSpace;
    bindingPages.printerProcess = m_ptrPrinterProcess;
    bindingPages.rfidSettings = m_ptrRFIDSettings;
    bindingPages.infoWidget = m_ptrInfoWidget;
    bindingPages.subTabBar = m_ptrSubTabBar;
    bindingPages.browseWidget = m_ptrBrowseWidget;
    // The binding stores the print requests and the switcher as references. Both must exist before
    // this line, must outlive the binding, and cannot be exchanged later.
    m_binding = new DatabaseBinding(bindingPages, *m_print, *m_switcher, dialogs, this);

    CardStoreActions::Pages storePages;
    storePages.navigationBar = m_ptrNavigationBar;
    storePages.designTab = m_ptrDesignTab;
    storePages.printTab = m_ptrPrintTab;
    storePages.designPickupCard = m_ptrDesignPickupCard;
    storePages.designFolderTabWidget = m_ptrDesignFolderTabWidget;
    storePages.printPickupCard = m_ptrPrintPickupCard;
    storePages.printFolderTabWidget = m_ptrPrintFolderTabWidget;
    storePages.historyRecord = m_ptrHistoryRecord;
    // Takes no other collaborator, so its place is free as long as it comes before the lifecycle.
    m_store = new CardStoreActions(storePages, this);

    CardLifecycle::Pages lifecyclePages;
    lifecyclePages.mainWidget = m_ptrMainWidget;
    lifecyclePages.navigationBar = m_ptrNavigationBar;
    lifecyclePages.title = m_ptrTitle;
    lifecyclePages.toolBar = m_ptrToolBar;
    lifecyclePages.designTab = m_ptrDesignTab;
    lifecyclePages.printTab = m_ptrPrintTab;
    lifecyclePages.cardManagementWidget = m_ptrCardManagementWidget;
    lifecyclePages.designPickupCard = m_ptrDesignPickupCard;
    lifecyclePages.designFolderTabWidget = m_ptrDesignFolderTabWidget;
    lifecyclePages.designWorkSpace = m_ptrDesignWorkSpace;
    lifecyclePages.cardPrintWidget = m_ptrCardPrintWidget;
    lifecyclePages.printBarWidget = m_ptrPrintBarWidget;
    lifecyclePages.printWorkSpace = m_ptrPrintWorkSpace;
    lifecyclePages.bottomToolPagePrint = m_ptrBottomToolPagePrint;
    lifecyclePages.propertyBarPrint = m_ptrPropertyBarPrint;
    lifecyclePages.printerProcess = m_ptrPrinterProcess;
    lifecyclePages.rfidSettings = m_ptrRFIDSettings;
    lifecyclePages.historyRecord = m_ptrHistoryRecord;
    lifecyclePages.infoWidget = m_ptrInfoWidget;
    lifecyclePages.subTabBar = m_ptrSubTabBar;
    lifecyclePages.browseWidget = m_ptrBrowseWidget;
    // Last of the five, since it dereferences the other four here.
    m_lifecycle =
        new CardLifecycle(lifecyclePages, {*m_switcher, *m_print, *m_binding, *m_store}, dialogs, this);

    // Must stay after the collaborators: connectAll calls setLockStatus and
    // onNavigationTextChanged at once, and these go straight through m_binding and m_switcher.
    connectAll();
}

// Qt calls the slots of one signal in the order they were connected, so the numbered order below
// is part of the behaviour. The direct calls between the groups bring the pages to their first
// state; moving one changes which signals are already being heard when it runs.
void EventChannel::connectAll()
{
    // 1-6: the ribbon and title senders.
    connect(m_ptrTitle, &Title::signalType, this, &EventChannel::onToolBarToggled);
    connect(m_ptrToolBar->cardManagementHead, &TabPageCardManagementHead::signalType, this,
            &EventChannel::onToolBarToggled);
    connect(m_ptrToolBar->clientsInfoEdit, &TabPageClientsInfoEdit::signalType, this,
            &EventChannel::onToolBarToggled);
    // The bar is held under a more general type, so it is cast to reach its signal. A bar of
    // another type is left unconnected.
    if (auto *bottom = qobject_cast<BottomToolPagePrint *>(m_ptrBottomToolPagePrint))
        connect(bottom, &BottomToolPagePrint::signalType, this, &EventChannel::onToolBarToggled);
    connect(m_ptrToolBar->cardDesign, &TabPageCardDesign::signalType, this, &EventChannel::onToolBarToggled);
    connect(m_ptrToolBar->systemSettings, &TabPageSystemSettings::signalType, this,
            &EventChannel::onToolBarToggled);

    // 7-9: the database tab bar; only the two-argument close is connected.
    if (m_ptrSubTabBar) {
        connect(m_ptrSubTabBar, &SubTabBar::homeTabClicked, this, &EventChannel::onDbHomeTabClicked);
        connect(m_ptrSubTabBar, &SubTabBar::tabClicked, this, &EventChannel::onDbTabClicked);
        // This is the signal of QTabBar itself and carries an index, whereas the two connections
        // above carry the tab's title. Qt gives -1 when the press hits no tab.
        connect(m_ptrSubTabBar, &QTabBar::tabBarClicked, this, &EventChannel::onDbTabPressed);
        connect(m_ptrSubTabBar, &SubTabBar::tabAboutToClose, this, &EventChannel::onDBTabClose);
    }
    // Called once by hand, because the connection below brings the lock state up to date only
    // after a folder tab is clicked.
    setLockStatus();

    // 10-16: the client-information page.
    connect(m_ptrInfoWidget, &InfoWidget::onFolderTabClicked, this, &EventChannel::setLockStatus);
    // The channel is the context object of the lambda, so the connection ends when the channel is
    // destroyed.
    connect(m_ptrInfoWidget, &InfoWidget::saveTableShortCutRequested, this, [this] { m_ptrInfoWidget->onSaveTable(); });
    connect(m_ptrInfoWidget, &InfoWidget::generateCardRequested, this, &EventChannel::onGenerateCardFromDbTable);
    // The browse widget offers the same request as the page around it; both end in one handler.
    connect(m_ptrBrowseWidget, &BrowseWidget::generateCardRequested, this, &EventChannel::onGenerateCardFromDbTable);
    connect(m_ptrReportSearchDialog, &ReportSearchDialog::doSearchContent, this, &EventChannel::onSearchInfo);
    connect(m_ptrReportSearchDialog, &ReportSearchDialog::doReplaceContent, this,
            &EventChannel::onReplaceReportContent);
    connect(m_ptrReportSearchDialog, &ReportSearchDialog::doReplaceAllContent, this,
            &EventChannel::onReplaceReportAllContent);

    // 17-22: the card tab bars.
    connect(m_ptrPrintTab, &ParentTabBar::homeTabClicked, this, &EventChannel::onPrintHomeTabClicked);
    connect(m_ptrPrintTab, &ParentTabBar::tabClicked, this, &EventChannel::onPrintTabClicked);
    connect(m_ptrPrintTab, &ParentTabBar::tabAboutToClose, this, &EventChannel::onPrintTabClose);
    connect(m_ptrDesignTab, &ParentTabBar::homeTabClicked, this, &EventChannel::onDesignHomeTabClicked);
    connect(m_ptrDesignTab, &ParentTabBar::tabClicked, this, &EventChannel::onDesignTabClicked);
    connect(m_ptrDesignTab, &ParentTabBar::tabAboutToClose, this, &EventChannel::onDesignTabClose);

    // The pages match the entry shown at start, before any later connection.
    onNavigationTextChanged(m_ptrNavigationBar->currentNavigation());

    // 23-29: navigation and the card lists.
    connect(m_ptrNavigationBar, &NavigationBar::navigationTextChanged, this, &EventChannel::onNavigationTextChanged);
    connect(m_ptrDesignPickupCard, &PickupCard::addTabTrigger, this, &EventChannel::onCreateNewFolderRequested);
    connect(m_ptrDesignPickupCard, &PickupCard::cardRequestedDelegate, this, &EventChannel::onCardRequested);
    // Pasting and creating a folder go through the dispatcher under their menu numbers, so the
    // list and the ribbon share one route. For example, 0 finds the table entry that calls
    // onPasteCardRequested.
    connect(m_ptrDesignPickupCard, &PickupCard::pasteCardRequested, this,
            [this] { onToolBarToggled(MENU_SIGNAL_TYPE(0)); });
    connect(m_ptrDesignPickupCard, &PickupCard::createFolderRequested, this,
            [this] { onToolBarToggled(MENU_SIGNAL_TYPE(3)); });
    connect(m_ptrDesignPickupCard, &PickupCard::onclickFolderTab, this, &EventChannel::onFolderTabClicked);
    // Shows the first folder without waiting for a click. With no folders there is no index 0 to
    // select, so the call is left out.
    if (m_ptrDesignFolderTabWidget->count() > 0)
        onFolderTabClicked(0);
    m_ptrPrintFolderTabWidget->setCurrentFolder(QStringLiteral("All"));
    // The print list has just this one connection here; the folder and paste signals are taken
    // from the design list.
    connect(m_ptrPrintPickupCard, &PickupCard::cardRequestedDelegate, this, &EventChannel::onCardRequested);

    // 30-37: the encoding chooser and its dialogs. The chooser's own
    // requests exist only in its full form; they are connected when offered.
    if (m_ptrRFIDSettings) {
        // From the chooser itself, while the three encoding pages below print through
        // onEncodingDialogPrintRequested.
        connect(m_ptrRFIDSettings, &RFIDSettings::uhfPrintedRequest, this, &EventChannel::onChooserPrintRequested);
        connect(m_ptrRFIDSettings, &RFIDSettings::databaseConnectRequest, this, &EventChannel::showConnectDialogs);
        MagStripeBatchDlg *batch = m_ptrRFIDSettings->magStripeBatchPage();
        NoContactDlg *uid = m_ptrRFIDSettings->noContactPage();
        // Both encoding pages let go of the database by the same handler as menu number 50.
        connect(batch, &MagStripeBatchDlg::databaseDisconnectRequest, this, &EventChannel::on_ClickUnConnectDatabase);
        connect(uid, &NoContactDlg::databaseDisconnectRequest, this, &EventChannel::on_ClickUnConnectDatabase);
        // Record moves made on the batch page arrive here; those of the print controller come by
        // its own three signals further down.
        connect(batch, &MagStripeBatchDlg::recordChangedRequest, this, &EventChannel::onRecordChanged);
        connect(batch, &MagStripeBatchDlg::designPrintRequested, this, &EventChannel::onEncodingDialogPrintRequested);
        connect(uid, &NoContactDlg::designPrintRequested, this, &EventChannel::onEncodingDialogPrintRequested);
        connect(m_ptrRFIDSettings->magStripePage(), &MagStripeDlg::designPrintRequested, this,
                &EventChannel::onEncodingDialogPrintRequested);
        // The UHF dialog keeps off the port while a print job runs.
        if (m_ptrPrinterProcess && m_ptrRFIDSettings->uhfDialog()) {
            // The query is handed to the dialog and may be asked after the controller is gone.
            // QPointer turns null on destruction, so the answer is then that no job is running; a
            // plain pointer would dangle.
            QPointer<PrinterProcess> process(m_ptrPrinterProcess);
            m_ptrRFIDSettings->uhfDialog()->setPrintJobQuery([process] { return process && process->isJobRunning(); });
        }
    }

    // 38-45: work spaces, the print controller and the settings page.
    connect(m_ptrDesignWorkSpace, &CardWorkSpace::signalType, this, &EventChannel::onToolBarToggled);
    // Without a controller there is no record cursor and no worker to listen to, and the rest of
    // the connections still go ahead.
    if (m_ptrPrinterProcess) {
        connect(m_ptrPrinterProcess, &PrinterProcess::NextRecordClick, this, &EventChannel::onNextRecordRequested);
        connect(m_ptrPrinterProcess, &PrinterProcess::PreviousRecordClick, this,
                &EventChannel::onPreviousRecordRequested);
        connect(m_ptrPrinterProcess, &PrinterProcess::vernierSignals, this, &EventChannel::setVernierValue);
        // The controller emits a plain int, so the number is cast before it enters the dispatcher.
        // The other menu senders connect to the slot directly.
        connect(m_ptrPrinterProcess, &PrinterProcess::signalType, this,
                [this](int type) { onToolBarToggled(MENU_SIGNAL_TYPE(type)); });
        // Emitted on the print worker's thread: automatic means queued here.
        if (PrintThreadObject *worker = m_ptrPrinterProcess->printThreadObject())
            connect(worker, &PrintThreadObject::updateInfoTabPage, this, &EventChannel::updateLocalDatabase);
    }
    connect(m_ptrPrintWorkSpace, &CardWorkSpace::signalType, this, &EventChannel::onToolBarToggled);
    // Numbers from the settings page go to onSignalType and not through the menu table.
    connect(m_ptrSettingsWidget, &SettingsWidget::signalType, this, &EventChannel::onSignalType);
}

// Uses no state of the channel; the path is worked out from the two arguments by a static function
// of the lifecycle.
QString EventChannel::proposedSaveAsPath(const QString &desktop, const QString &key)
{
    return CardLifecycle::proposedSaveAsPath(desktop, key);
}

// Blocks until the box is closed. It runs the dialog by its own exec, not through runDialog, so
// m_dialogRunner has no part in it. Menu numbers 47 and 95 both lead here.
void EventChannel::onShowAboutDialog()
{
    AboutDialog dialog(ApplicationInfo::productIdentifier(), nullptr);
    dialog.exec();
}

// Replaces the starter for every channel in the process. Passing an empty one brings back opening
// through the desktop.
void EventChannel::setHelpStarter(HelpStarter starter)
{
    helpStarter() = std::move(starter);
}

// Puts the path together without looking at the disk. With "/opt/app" and index 2 the result is
// "/opt/app/instructions/PL_Japanese/index.html". The folder is given without a closing slash, as
// one is added here.
QString EventChannel::instructionBookPath(const QString &appDir, int languageIndex)
{
    // The help is HTML, opened in the desktop's browser: one folder of
    // pages per book, entered through its contents page.
    QString book = QStringLiteral("PL_English");
    // 1 and 2 have books of their own; any other index, including a negative one, keeps the
    // English book set above.
    if (languageIndex == 1)
        book = QStringLiteral("PL_Chinese");
    else if (languageIndex == 2)
        book = QStringLiteral("PL_Japanese");
    return appDir + QStringLiteral("/instructions/") + book + QStringLiteral("/index.html");
}

// Reads the language at each call, so a change of language takes effect the next time the help is
// opened. The page switcher also comes here through the callback given to its constructor.
void EventChannel::onOpenInstructionBook()
{
    const QString path = instructionBookPath(AppEnvironment::appDirPath(), AppEnvironment::languageIndex());
    bool opened = false;
    // The desktop may accept a request for a page that does not exist, so a missing file is caught
    // here and ends in the message below.
    if (QFileInfo(path).isFile()) {
        // An installed starter has the final word: when it returns false the message appears and
        // the desktop is not tried as well.
        if (helpStarter())
            opened = helpStarter()(path);
        else
            opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    // Reached with false both when the page is missing and when opening it failed. The message
    // names the path in either case.
    if (!opened)
        showMessageDialog(QObject::tr("The help could not be opened:"), QDir::toNativeSeparators(path), Warning,
                          false, 416, 188);
}

// ---------------------------------------------------------------- dispatcher

void EventChannel::onToolBarToggled(MENU_SIGNAL_TYPE type)
{
    using Action = void (*)(EventChannel &);
    // Built once, on the first call, and shared by all channels. The lambdas capture nothing,
    // which lets them become plain function pointers, so the channel is passed in as an argument.
    // Tracing number 8: the lookup finds its entry, which calls showCardSizeDialog on this channel
    // with an empty GenerateCardInfo and false. Some numbers share an action, as 8 and 56 do,
    // because different senders use them.
    static const std::map<int, Action> table = {
        {0, [](EventChannel &c) { c.onPasteCardRequested(); }},
        {1, [](EventChannel &c) { c.onCutCardRequested(); }},
        {2, [](EventChannel &c) { c.onCopyCardRequested(); }},
        {3, [](EventChannel &c) { c.onCreateNewFolderRequested(); }},
        {4, [](EventChannel &c) { c.onDeleteCurrentFolderRequested(); }},
        {6, [](EventChannel &c) { c.onRenameCurrentFolderRequested(); }},
        {8, [](EventChannel &c) { c.showCardSizeDialog(GenerateCardInfo(), false); }},
        {9, [](EventChannel &c) { c.onDeleteCardRequested(); }},
        {10, [](EventChannel &c) { c.onRenameCardByToolBarRequested(); }},
        {14, [](EventChannel &c) { c.onExportCardRequested(); }},
        {15, [](EventChannel &c) { c.onExportFolderRequested(); }},
        {16, [](EventChannel &c) { c.onImportCardRequested(); }},
        {18, [](EventChannel &c) { c.m_ptrInfoWidget->onSaveTable(); }},
        {19, [](EventChannel &c) { c.m_ptrInfoWidget->onRevertTable(); }},
        {25, [](EventChannel &c) {
             // The export goes ahead only when checkTables agrees; otherwise nothing is written.
             if (c.m_ptrInfoWidget->checkTables())
                 c.m_ptrBrowseWidget->exportToExcel();
         }},
        {26, [](EventChannel &c) {
             // An import can change what the cards are bound to, so the binding is renewed, but
             // not when importFromFile reports false.
             if (c.m_ptrBrowseWidget->importFromFile())
                 c.m_binding->rebindAfterImport();
         }},
        {27, [](EventChannel &c) { c.m_ptrInfoWidget->onCreateNewFolder(); }},
        {28, [](EventChannel &c) { c.m_ptrInfoWidget->onCopyTable(); }},
        {29, [](EventChannel &c) { c.m_ptrInfoWidget->onMenuDeleteFolder(); }},
        {30, [](EventChannel &c) { c.m_ptrInfoWidget->onMenuRenameFolder(); }},
        {31, [](EventChannel &c) {
             // Zero is the result after which the lock display is refreshed; any other leaves it
             // as it is.
             if (c.m_ptrInfoWidget->onMenuLockFolder() == 0)
                 c.setLockStatus();
         }},
        {32, [](EventChannel &c) { c.m_ptrInfoWidget->onMenuCreateColumn(); }},
        {33, [](EventChannel &c) { c.m_ptrInfoWidget->onMenuModifyColumnName(); }},
        {34, [](EventChannel &c) { c.m_ptrInfoWidget->onMenuDeleteColumn(); }},
        {36, [](EventChannel &c) { c.m_ptrInfoWidget->onMenuCreateRow(); }},
        {37, [](EventChannel &c) { c.m_ptrInfoWidget->onMenuPasteRow(); }},
        {38, [](EventChannel &c) { c.m_ptrInfoWidget->onMenuCopyRow(); }},
        {39, [](EventChannel &c) { c.m_ptrInfoWidget->onMenuDeleteRow(); }},
        {43, [](EventChannel &c) {
             // The dialog is told its table before it is shown, since the current table may have
             // changed since the last search.
             c.m_ptrReportSearchDialog->setTableName(c.m_ptrInfoWidget->currentTableName());
             c.m_ptrReportSearchDialog->show();
         }},
        {46, [](EventChannel &c) { c.m_ptrSettingsWidget->onClickedLanguage(); }},
        {47, [](EventChannel &c) { c.onShowAboutDialog(); }},
        {48, [](EventChannel &c) { c.onOpenInstructionBook(); }},
        {49, [](EventChannel &c) { c.connectExternalSqlList(); }},
        {50, [](EventChannel &c) { c.on_ClickUnConnectDatabase(); }},
        {51, [](EventChannel &c) { c.m_ptrBrowseWidget->refreshExternalPage(); }},
        {52, [](EventChannel &c) { c.showConnectDialogs(); }},
        {53, [](EventChannel &c) { c.onDesignSaveRequested(); }},
        {54, [](EventChannel &c) { c.onDesignSaveAsRequested(); }},
        {55, [](EventChannel &c) { c.onDesignPrintRequested(); }},
        {56, [](EventChannel &c) { c.showCardSizeDialog(GenerateCardInfo(), false); }},
        {57, [](EventChannel &c) { c.onOpenOutSideCardRequested(); }},
        {58, [](EventChannel &c) { c.onChangedSizeOrient(); }},
        {72, [](EventChannel &c) {
             // There is no current work space while no card is in front, so the pointer is tested.
             // Note the order of the numbers: 72 is redo and 73 is undo.
             if (WorkSpace *space = c.m_ptrDesignWorkSpace->currentWorkSpace())
                 space->redo();
         }},
        {73, [](EventChannel &c) {
             if (WorkSpace *space = c.m_ptrDesignWorkSpace->currentWorkSpace())
                 space->undo();
         }},
        {74, [](EventChannel &c) { c.m_ptrDesignWorkSpace->onZoomInRequested(); }},
        {75, [](EventChannel &c) { c.m_ptrDesignWorkSpace->onZoomOutRequested(); }},
        {76, [](EventChannel &c) { c.m_ptrDesignWorkSpace->onZoomAutoRequested(); }},
        {77, [](EventChannel &c) { c.m_print->onPrintPagePrintRequested(); }},
        {78, [](EventChannel &c) { c.onDesignFromPrintRequested(); }},
        {79, [](EventChannel &c) { c.m_ptrPrintWorkSpace->onZoomInRequested(); }},
        {80, [](EventChannel &c) { c.m_ptrPrintWorkSpace->onZoomOutRequested(); }},
        {87, [](EventChannel &c) { c.m_ptrDesignWorkSpace->onRFIDRequested(); }},
        {88, [](EventChannel &c) {
             // The controller may be null, and the request is then dropped without a message.
             if (c.m_ptrPrinterProcess)
                 c.m_ptrPrinterProcess->showEmpInfoDialog();
         }},
        {89, [](EventChannel &c) { c.onPrintSaveRequested(); }},
        {90, [](EventChannel &c) { c.onPrintSaveAsRequested(); }},
        {95, [](EventChannel &c) { c.onShowAboutDialog(); }},
    };
    // Numbers without an entry, such as 5 or 7, end the search at end() and have no effect. A new
    // menu number therefore does nothing until it has a row in the table.
    const auto it = table.find(int(type));
    if (it != table.end())
        it->second(*this);
}

// Gives back the result of the runner if one is set, otherwise that of exec. The dialog is not
// deleted here, so that stays with the caller.
int EventChannel::runDialog(QDialog *dialog)
{
    return m_dialogRunner ? m_dialogRunner(dialog) : dialog->exec();
}

// The option numbers are not the menu numbers, though both start at 0 and overlap. Option 4 copies
// the card while menu number 4 deletes the current folder, and option 9 asks for a card size while
// menu number 9 deletes a card. Passing one kind to the other handler compiles after a cast and
// does the wrong thing.
void EventChannel::onCardRequested(QString temp, QString folder, QString Card, int option)
{
    switch (option) {
    case 0: showPrintCard(temp, folder, Card); break;
    // A card file of the History opens from its file.
    case 2: showDesignCard(temp, folder, Card, !isCardFileEntry(temp, folder, Card)); break;
    // The tile's names are not passed on for copying, and the same holds for cut, delete, export
    // and topping. Only opening and renaming receive them.
    case 4: onCopyCardRequested(); break;
    case 5: onCutCardRequested(); break;
    case 6: onRenameCardByQuickBarRequested(temp, folder, Card); break;
    case 8: onDeleteCardRequested(); break;
    case 9: showCardSizeDialog(GenerateCardInfo(), false); break;
    case 10: onExportCardRequested(); break;
    case 11: onToppingRequested(); break;
    case 12: onUnToppingRequested(); break;
    // Options with no case, such as 1, 3 and 7, are ignored.
    default: break;
    }
}

// The concerns below are each handled by a collaborator of their own.

// ---------------------------------------------------------- print requests

void EventChannel::onChooserPrintRequested()
{
    // Connected only when there is an encoding chooser.
    m_print->onChooserPrintRequested();
}

// Shared by the stripe, batch and contactless pages, so the handler is not told by an argument
// which of them asked.
void EventChannel::onEncodingDialogPrintRequested()
{
    m_print->onEncodingDialogPrintRequested();
}

// Menu number 55, the print request of the design page; the print page has 77, which goes to
// m_print without a method here.
void EventChannel::onDesignPrintRequested()
{
    m_print->onDesignPrintRequested();
}

void EventChannel::onEncodingPrintRequested()
{
    m_print->onEncodingPrintRequested();
}

// ------------------------------------------------------------ card lifecycle

void EventChannel::onDesignSaveAsRequested()
{
    m_lifecycle->onDesignSaveAsRequested();
}

void EventChannel::onPrintSaveAsRequested()
{
    m_lifecycle->onPrintSaveAsRequested();
}

// The choice made in the lifecycle is returned unchanged, so a caller can tell how the closing was
// settled.
Save_Dlg_Choices EventChannel::onDesignTabClose(QString card)
{
    return m_lifecycle->onDesignTabClose(card);
}

Save_Dlg_Choices EventChannel::onPrintTabClose(QString card)
{
    return m_lifecycle->onPrintTabClose(card);
}

// Asks the lifecycle for the decision; the channel adds no condition of its own.
bool EventChannel::canQuit()
{
    return m_lifecycle->canQuit();
}

// The last argument tells whether the card comes from the card store. A History entry that is a
// card file arrives with false, because onCardRequested negates isCardFileEntry.
void EventChannel::showDesignCard(const QString &temp, const QString &folder, const QString &card, bool fromStore)
{
    m_lifecycle->showDesignCard(temp, folder, card, fromStore);
}

void EventChannel::showPrintCard(const QString &temp, const QString &folder, const QString &card)
{
    m_lifecycle->showPrintCard(temp, folder, card);
}

// Takes the same arguments as showDesignCard but reports success, for callers that must know
// whether the card opened.
bool EventChannel::openCard(const QString &temp, const QString &folder, const QString &card, bool fromStore)
{
    return m_lifecycle->openCard(temp, folder, card, fromStore);
}

// The state is kept in the lifecycle, under the shorter name isOpening.
bool EventChannel::isOpeningDesignCard(const QString &card) const
{
    return m_lifecycle->isOpening(card);
}

bool EventChannel::openPrintCard(const QString &temp, const QString &folder, const QString &card)
{
    return m_lifecycle->openPrintCard(temp, folder, card);
}

// The callback is passed on untouched, so when and whether it is called is decided in the
// lifecycle.
QString EventChannel::openHandedOverFile(const std::function<void(const QString &)> &received)
{
    return m_lifecycle->openHandedOverFile(received);
}

void EventChannel::onOpenOutSideCardRequested()
{
    m_lifecycle->onOpenOutSideCardRequested();
}

void EventChannel::onDesignFromPrintRequested()
{
    m_lifecycle->onDesignFromPrintRequested();
}

// Returns whether the save worked, which onDesignSaveRequested, the form used by menu number 53,
// cannot do.
bool EventChannel::saveDesignCard()
{
    return m_lifecycle->saveDesignCard();
}

void EventChannel::onDesignSaveRequested()
{
    m_lifecycle->onDesignSaveRequested();
}

bool EventChannel::createNewCard(WorkSpace *space, bool chooseFolder)
{
    return m_lifecycle->createNewCard(space, chooseFolder);
}

bool EventChannel::saveCardInPlace(WorkSpace *space)
{
    return m_lifecycle->saveCardInPlace(space);
}

void EventChannel::onPrintSaveRequested()
{
    m_lifecycle->onPrintSaveRequested();
}

bool EventChannel::savePrintCard()
{
    return m_lifecycle->savePrintCard();
}

void EventChannel::onPrintTabCloseAll()
{
    m_lifecycle->onPrintTabCloseAll();
}

void EventChannel::onDesignTabCloseAll()
{
    m_lifecycle->onDesignTabCloseAll();
}

QString EventChannel::newCardName()
{
    return m_lifecycle->newCardName();
}

bool EventChannel::isCardExists(QString Card)
{
    return m_lifecycle->isCardExists(Card);
}

// Menu numbers 8 and 56 and card option 9 call this with an empty info and false, meaning a card
// not started from a database table.
void EventChannel::showCardSizeDialog(GenerateCardInfo info, bool isShowByDatabase)
{
    m_lifecycle->showCardSizeDialog(info, isShowByDatabase);
}

void EventChannel::onCreateDesignSpace(QSizeF size, QString newName, ORIENT_TYPE orientation, QList<QPair<int, Layer_Type>> layerTypeList, GenerateCardInfo info, bool isShowByDatabase)
{
    m_lifecycle->onCreateDesignSpace(size, newName, orientation, layerTypeList, info, isShowByDatabase);
}

void EventChannel::onChangedDesignSpace(QSizeF size, ORIENT_TYPE orientation)
{
    m_lifecycle->onChangedDesignSpace(size, orientation);
}

void EventChannel::onChangedSizeOrient()
{
    m_lifecycle->onChangedSizeOrient();
}

// Both the information page and its browse widget lead here, with the table's data in info.
void EventChannel::onGenerateCardFromDbTable(GenerateCardInfo info)
{
    m_lifecycle->onGenerateCardFromDbTable(info);
}

// ---------------------------------------------------------- database binding

void EventChannel::onSearchInfo(bool isPrecise, QString content)
{
    m_binding->onSearchInfo(isPrecise, content);
}

void EventChannel::onReplaceReportContent(QString searchContent, QString replaceContent)
{
    m_binding->onReplaceReportContent(searchContent, replaceContent);
}

// The search and the replacement text are both strings, so swapping them would compile and replace
// in the wrong direction. They keep the order in which the search dialog sends them.
void EventChannel::onReplaceReportAllContent(bool isAllColumns, QString columnName, QString searchContent, QString replaceContent)
{
    m_binding->onReplaceReportAllContent(isAllColumns, columnName, searchContent, replaceContent);
}

// Runs at three moments: while connecting, after a click on a folder tab of the information page,
// and after menu number 31 returns zero.
void EventChannel::setLockStatus()
{
    m_binding->setLockStatus();
}

bool EventChannel::showExternalDB(SQL_INFO sqlInfo)
{
    return m_binding->showExternalDB(sqlInfo);
}

// The order of the front and back calls is up to the caller. The result must be passed up, as
// false means the card was not read.
bool EventChannel::setUpPrintWorkSpace(WorkSpace *space, bool load, const QList<QPair<int, int>> &layers, WorkSpace *boundLike)
{
    return m_binding->setUpPrintWorkSpace(space, load, layers, boundLike);
}

void EventChannel::shareBinding(WorkSpace *space, WorkSpace *bound)
{
    m_binding->shareBinding(space, bound);
}

QStringList EventChannel::cardListByConnectDB(bool isPrintTabBar, CardWorkSpace *space, QString dbName)
{
    return m_binding->cardListByConnectDB(isPrintTabBar, space, dbName);
}

QString EventChannel::unConnectTips(QStringList list, QString byTips)
{
    return m_binding->unConnectTips(list, byTips);
}

void EventChannel::disconnectDBFromAllCards(QString dbName, bool isLocal)
{
    m_binding->disconnectDBFromAllCards(dbName, isLocal);
}

void EventChannel::updatePropertyInfo(CardWidget *widget)
{
    m_binding->updatePropertyInfo(widget);
}

// Called for menu number 50 and by the batch and contactless pages.
void EventChannel::on_ClickUnConnectDatabase()
{
    m_binding->on_ClickUnConnectDatabase();
}

// Connected to the tab bar's closing signal, and also callable directly. The result is that of the
// binding.
bool EventChannel::onDBTabClose(QString dbName, bool isLocal)
{
    return m_binding->onDBTabClose(dbName, isLocal);
}

// Emitted by the print worker but run in the channel's own thread, where widgets may be touched.
// Since the call is queued, the worker does not wait for it and may already be further on in the
// job.
void EventChannel::updateLocalDatabase(bool islocaldatabase, QString tableName)
{
    m_binding->updateLocalDatabase(islocaldatabase, tableName);
}

void EventChannel::onPreviousRecordRequested()
{
    m_binding->onPreviousRecordRequested();
}

void EventChannel::onNextRecordRequested()
{
    m_binding->onNextRecordRequested();
}

// Takes a record position from the print controller, whereas onRecordChanged takes one from the
// batch page.
void EventChannel::setVernierValue(int value)
{
    m_binding->setVernierValue(value);
}

void EventChannel::onRecordChanged(int vernier)
{
    m_binding->onRecordChanged(vernier);
}

// The result is for direct callers; the table entry for menu number 49 drops it.
bool EventChannel::connectExternalSqlList()
{
    return m_binding->connectExternalSqlList();
}

// Used by menu number 52 and by the chooser's own connect request.
void EventChannel::showConnectDialogs()
{
    m_binding->showConnectDialogs();
}

// -------------------------------------------------------- card store actions

bool EventChannel::refuseIfCardOpen(const QString &card)
{
    return m_store->refuseIfCardOpen(card);
}

BaseDictionaryRecord EventChannel::cardFolderRecord(const QString &card)
{
    return m_store->cardFolderRecord(card);
}

// Folder comes before card here, and both are strings, so the compiler will not notice an
// exchange.
bool EventChannel::deleteCardFromDb(QString folder, QString card, bool isTopping)
{
    return m_store->deleteCardFromDb(folder, card, isTopping);
}

bool EventChannel::renameCardFromDb(QString oldCard, QString newCard)
{
    return m_store->renameCardFromDb(oldCard, newCard);
}

bool EventChannel::pasteCutCardFromDb(QString cardName)
{
    return m_store->pasteCutCardFromDb(cardName);
}

void EventChannel::onImportCardRequested()
{
    m_store->onImportCardRequested();
}

// The handle is passed through as it came; it is neither kept nor freed at this level.
QString EventChannel::importCardFile(const QString &path, const QString &temp, const QString &folder, FileDataStreamHandle *handle)
{
    return m_store->importCardFile(path, temp, folder, handle);
}

bool EventChannel::importReplacingCard(const QString &temp, const QString &folder, const QString &name, bool sameFolder, const QString &oldFolder, FileDataStreamHandle *handle)
{
    return m_store->importReplacingCard(temp, folder, name, sameFolder, oldFolder, handle);
}

QString EventChannel::importCardUnderNewName(const QString &temp, const QString &folder, const QString &name, FileDataStreamHandle *handle)
{
    return m_store->importCardUnderNewName(temp, folder, name, handle);
}

void EventChannel::addImportedCardTiles(const QString &temp, const QString &folder, const QString &card)
{
    m_store->addImportedCardTiles(temp, folder, card);
}

void EventChannel::refreshCardTiles(const QString &temp, const QString &folder, const QString &card)
{
    m_store->refreshCardTiles(temp, folder, card);
}

void EventChannel::onExportCardRequested()
{
    m_store->onExportCardRequested();
}

void EventChannel::onExportFolderRequested()
{
    m_store->onExportFolderRequested();
}

bool EventChannel::verifyFolderName(EDIT_DLG_DATA dlgData)
{
    return m_store->verifyFolderName(dlgData);
}

// The design list reaches this directly by addTabTrigger, and by way of menu number 3 when it asks
// for a new folder.
void EventChannel::onCreateNewFolderRequested()
{
    m_store->onCreateNewFolderRequested();
}

// Works on the tab with the given index, while onRenameCurrentFolderRequested, menu number 6,
// takes no index.
void EventChannel::onRenameFolderRequested(int indxOfTab)
{
    m_store->onRenameFolderRequested(indxOfTab);
}

void EventChannel::onRenameCurrentFolderRequested()
{
    m_store->onRenameCurrentFolderRequested();
}

bool EventChannel::onRenameFolderFromDb(QString oldFolder, QString newFolder)
{
    return m_store->onRenameFolderFromDb(oldFolder, newFolder);
}

void EventChannel::onDeleteFolderRequested(int indxOfTab)
{
    m_store->onDeleteFolderRequested(indxOfTab);
}

// Menu number 4. As with renaming, the form with an index is separate.
void EventChannel::onDeleteCurrentFolderRequested()
{
    m_store->onDeleteCurrentFolderRequested();
}

bool EventChannel::deleteFolderFromDb(QString folder)
{
    return m_store->deleteFolderFromDb(folder);
}

// Topping and its reverse are offered only as card options 11 and 12; the menu table has no number
// for them.
void EventChannel::onToppingRequested()
{
    m_store->onToppingRequested();
}

void EventChannel::onUnToppingRequested()
{
    m_store->onUnToppingRequested();
}

// The names run card, folder, temp, the reverse of the temp, folder, card order used by
// refreshCardTiles and the opening methods. As all three are strings, a wrong order goes unnoticed
// until run time. synchronizateDesign follows the same order.
void EventChannel::synchronizatePrint(bool isTopping, QString card, QString foldername, QString tempname)
{
    m_store->synchronizatePrint(isTopping, card, foldername, tempname);
}

void EventChannel::synchronizateDesign(bool isTopping, QString card, QString foldername, QString tempname)
{
    m_store->synchronizateDesign(isTopping, card, foldername, tempname);
}

// Reached by menu number 2 and by card option 4; cutting has 1 and 5 in the same way.
void EventChannel::onCopyCardRequested()
{
    m_store->onCopyCardRequested();
}

void EventChannel::onCutCardRequested()
{
    m_store->onCutCardRequested();
}

void EventChannel::onPasteCardRequested()
{
    m_store->onPasteCardRequested();
}

void EventChannel::onRenameCardByToolBarRequested()
{
    m_store->onRenameCardByToolBarRequested();
}

// Card option 6 names the card to rename through its three arguments, while the ribbon's form,
// menu number 10, passes none.
void EventChannel::onRenameCardByQuickBarRequested(QString temp, QString folder, QString card)
{
    m_store->onRenameCardByQuickBarRequested(temp, folder, card);
}

void EventChannel::onDeleteCardRequested()
{
    m_store->onDeleteCardRequested();
}

// ------------------------------------------------------------ page switching

void EventChannel::onNavigationTextChanged(QString objectName)
{
    // Takes the key of a navigation entry. connectAll calls it once with the current entry, and
    // after that it follows each change reported by the navigation bar.
    m_switcher->onNavigationTextChanged(objectName);
}

void EventChannel::showPrintPage()
{
    m_switcher->showPrintPage();
}

void EventChannel::showDesignPage()
{
    m_switcher->showDesignPage();
}

void EventChannel::showDatabasePage()
{
    m_switcher->showDatabasePage();
}

void EventChannel::showSettingsPage()
{
    m_switcher->showSettingsPage();
}

void EventChannel::onPrintHomeTabClicked()
{
    m_switcher->onPrintHomeTabClicked();
}

void EventChannel::onDesignHomeTabClicked()
{
    m_switcher->onDesignHomeTabClicked();
}

// Receives the card's name from the tab, not an index, so it does not depend on the order of the
// tabs.
void EventChannel::onPrintTabClicked(const QString &card)
{
    m_switcher->onPrintTabClicked(card);
}

void EventChannel::onDesignTabClicked(const QString &card)
{
    m_switcher->onDesignTabClicked(card);
}

void EventChannel::activatePrintTab(const QString &card)
{
    m_switcher->activatePrintTab(card);
}

void EventChannel::updateUhfToolState(WorkSpace *space)
{
    m_switcher->updateUhfToolState(space);
}

// Index into the folders of the design list. connectAll passes 0 at the start, provided there is a
// folder.
void EventChannel::onFolderTabClicked(int index)
{
    m_switcher->onFolderTabClicked(index);
}

void EventChannel::onDbHomeTabClicked(const QString &title)
{
    m_switcher->onDbHomeTabClicked(title);
}

void EventChannel::onDbTabClicked(const QString &title)
{
    m_switcher->onDbTabClicked(title);
}

// May receive -1 for a press beside the tabs, and passes it on without a test.
void EventChannel::onDbTabPressed(int index)
{
    m_switcher->onDbTabPressed(index);
}
