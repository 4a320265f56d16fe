#include "shell/EventChannel.h"

#include "shell/MainWidget.h"
#include "shell/NavigationBar.h"
#include "shell/ParentTabBar.h"
#include "shell/SubTabBar.h"
#include "shell/TabPageCardDesign.h"
#include "shell/TabPageSystemSettings.h"
#include "shell/Title.h"
#include "shell/ToolBar.h"

#include "cards/CardFolder.h"
#include "cards/CardManagementWidget.h"
#include "cards/CardPrintWidget.h"
#include "cards/FolderTabWidget.h"
#include "cards/HistoryRecord.h"
#include "cards/PickupCard.h"
#include "cards/TabPageCardManagementHead.h"
#include "cards/TemplateNames.h"
#include "cards/TempFolderWidget.h"
#include "clientinfo/browser/BrowseWidget.h"
#include "clientinfo/browser/InfoBrowseWidget.h"
#include "clientinfo/browser/InfoTabWidget.h"
#include "clientinfo/page/InfoWidget.h"
#include "clientinfo/page/TabPageClientsInfoEdit.h"
#include "clientinfo/tables/InfoTabPage.h"
#include "clientinfo/tables/ReportSearchDialog.h"
#include "clientinfo/chooser/DatabaseConnectDialog.h"
#include "clientinfo/wizard/SqlConnectDialog.h"
#include "common/dialogs/FileDialogs.h"
#include "common/dialogs/SettingsWidget.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "design/document/CardType.h"
#include "design/face/ObjManage.h"
#include "design/view/PrintCanvasView.h"
#include "design/widgets/CardFormatContainer.h"
#include "design/widgets/CardWidget.h"
#include "design/widgets/CardWorkSpace.h"
#include "design/workspace/WorkSpace.h"
#include "encoding/MagStripeBatchDlg.h"
#include "encoding/MagStripeDlg.h"
#include "encoding/NoContactDlg.h"
#include "encoding/RFIDSettings.h"
#include "printing/BottomToolPagePrint.h"
#include "printing/PrintThreadObject.h"
#include "printing/PrintWidget_Print.h"
#include "printing/PrinterProcess.h"
#include "properties/AttributeContainer.h"
#include "binding/CardInfoExpandable.h"
#include "binding/DatabaseInfoExpandable.h"
#include "properties/PropertyBar_Design.h"
#include "properties/PropertyBar_Print.h"
#include "properties/AlignmentBar.h"
#include "properties/BackgroundContainer.h"
#include "properties/ContentOverviewBar.h"
#include "properties/sources/PictureSourceDialogs.h"
#include "properties/sources/SimulatedSignaturePad.h"
#include "encoding/uhf/UHFRFIDDialog.h"
#include "shell/AppEnvironment.h"
#include "shell/HandOver.h"
#include "shell/KitFileDialogProvider.h"
#include "documents/FileDataStreamHandle.h"
#include "cards/Card.h"
#include "common/dialogs/TipsDialog.h"
#include "common/tools/Tools.h"
#include "design/face/Canvas.h"
#include "design/face/Overlayer.h"
#include "documents/XmlDatabaseSource.h"
#include "documents/XmlFileSource.h"
#include "shell/ApplicationInfo.h"

#include "common/dialogs/AboutDialog.h"


#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QUrl>

#include <map>

namespace {

const QString kPrintKey = QStringLiteral("Print_Card");
const QString kDesignKey = QStringLiteral("Create_Card");
const QString kDatabaseKey = QStringLiteral("Database");
const QString kSettingsKey = QStringLiteral("Settings");
const QString kHelpKey = QStringLiteral("Help");
const QString kTableIcon = QStringLiteral(":/Info/Edit/Images/Info_Table.svg");
const QString kExcelKind = QStringLiteral("Microsoft Excel");

EventChannel::HelpStarter &helpStarter()
{
    static EventChannel::HelpStarter starter;
    return starter;
}

// Tab name of a database: the file or database name without directory and
// without its last suffix.
QString tabNameOf(const QString &databaseName)
{
    return QFileInfo(databaseName).completeBaseName();
}

// The tab name of the external database a work space is bound to; empty
// when it is unbound or bound to the local database.
QString boundTabName(WorkSpace *ws)
{
    if (!ws || ws->isLocalDb() || ws->databaseName().isEmpty())
        return QString();
    const QString full = ws->cardType() ? ws->cardType()->databaseInfo().DB_Name : QString();
    return full.isEmpty() ? ws->databaseName() : tabNameOf(full);
}

bool isFileKind(const QString &kind)
{
    return kind == QLatin1String("Microsoft Excel") || kind == QLatin1String("Microsoft Access")
        || kind == QLatin1String("SQLite3");
}

} // namespace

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
    m_ptrPrinterProcess = qobject_cast<PrinterProcess *>(m_ptrPrintWorkSpace->printerProcess());
    m_ptrDesignPickupCard = m_ptrCardManagementWidget->pickupCard();
    m_ptrDesignFolderTabWidget = m_ptrDesignPickupCard->folderTabWidget();
    m_ptrDesignWorkSpace = m_ptrCardManagementWidget->cardWorkSpace();
    m_ptrSubTabBar = qobject_cast<SubTabBar *>(m_ptrInfoWidget->infoBrowseWidget()->subTabBar());
    m_ptrBrowseWidget = m_ptrInfoWidget->infoBrowseWidget()->browseWidget();
    m_ptrReportSearchDialog = m_ptrInfoWidget->searchDialog();

    connectAll();
}

void EventChannel::connectAll()
{
    // 1-6: the ribbon and title senders.
    connect(m_ptrTitle, &Title::signalType, this, &EventChannel::onToolBarToggled);
    connect(m_ptrToolBar->cardManagementHead, &TabPageCardManagementHead::signalType, this,
            &EventChannel::onToolBarToggled);
    connect(m_ptrToolBar->clientsInfoEdit, &TabPageClientsInfoEdit::signalType, this,
            &EventChannel::onToolBarToggled);
    if (auto *bottom = qobject_cast<BottomToolPagePrint *>(m_ptrBottomToolPagePrint))
        connect(bottom, &BottomToolPagePrint::signalType, this, &EventChannel::onToolBarToggled);
    connect(m_ptrToolBar->cardDesign, &TabPageCardDesign::signalType, this, &EventChannel::onToolBarToggled);
    connect(m_ptrToolBar->systemSettings, &TabPageSystemSettings::signalType, this,
            &EventChannel::onToolBarToggled);

    // 7-9: the database tab bar; only the two-argument close is connected.
    if (m_ptrSubTabBar) {
        connect(m_ptrSubTabBar, &SubTabBar::homeTabClicked, this, &EventChannel::onDbHomeTabClicked);
        connect(m_ptrSubTabBar, &SubTabBar::tabClicked, this, &EventChannel::onDbTabClicked);
        connect(m_ptrSubTabBar, &SubTabBar::tabAboutToClose, this, &EventChannel::onDBTabClose);
    }
    setLockStatus();

    // 10-16: the client-information page.
    connect(m_ptrInfoWidget, &InfoWidget::onFolderTabClicked, this, &EventChannel::setLockStatus);
    connect(m_ptrInfoWidget, &InfoWidget::saveTableShortCutRequested, this, [this] { m_ptrInfoWidget->onSaveTable(); });
    connect(m_ptrInfoWidget, &InfoWidget::generateCardRequested, this, &EventChannel::onGenerateCardFromDbTable);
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
    connect(m_ptrDesignPickupCard, &PickupCard::pasteCardRequested, this,
            [this] { onToolBarToggled(MENU_SIGNAL_TYPE(0)); });
    connect(m_ptrDesignPickupCard, &PickupCard::createFolderRequested, this,
            [this] { onToolBarToggled(MENU_SIGNAL_TYPE(3)); });
    connect(m_ptrDesignPickupCard, &PickupCard::onclickFolderTab, this, &EventChannel::onFolderTabClicked);
    if (m_ptrDesignFolderTabWidget->count() > 0)
        onFolderTabClicked(0);
    m_ptrPrintFolderTabWidget->setCurrentFolder(QStringLiteral("All"));
    connect(m_ptrPrintPickupCard, &PickupCard::cardRequestedDelegate, this, &EventChannel::onCardRequested);

    // 30-37: the encoding chooser and its dialogs. The chooser's own
    // requests exist only in its full form; they are connected when offered.
    if (m_ptrRFIDSettings) {
        connect(m_ptrRFIDSettings, &RFIDSettings::uhfPrintedRequest, this, &EventChannel::onChooserPrintRequested);
        connect(m_ptrRFIDSettings, &RFIDSettings::databaseConnectRequest, this, &EventChannel::showConnectDialogs);
        MagStripeBatchDlg *batch = m_ptrRFIDSettings->magStripeBatchPage();
        NoContactDlg *uid = m_ptrRFIDSettings->noContactPage();
        connect(batch, &MagStripeBatchDlg::databaseDisconnectRequest, this, &EventChannel::on_ClickUnConnectDatabase);
        connect(uid, &NoContactDlg::databaseDisconnectRequest, this, &EventChannel::on_ClickUnConnectDatabase);
        connect(batch, &MagStripeBatchDlg::recordChangedRequest, this, &EventChannel::onRecordChanged);
        connect(batch, &MagStripeBatchDlg::designPrintRequested, this, &EventChannel::onEncodingDialogPrintRequested);
        connect(uid, &NoContactDlg::designPrintRequested, this, &EventChannel::onEncodingDialogPrintRequested);
        connect(m_ptrRFIDSettings->magStripePage(), &MagStripeDlg::designPrintRequested, this,
                &EventChannel::onEncodingDialogPrintRequested);
        // The UHF dialog keeps off the port while a print job runs.
        if (m_ptrPrinterProcess && m_ptrRFIDSettings->uhfDialog()) {
            QPointer<PrinterProcess> process(m_ptrPrinterProcess);
            m_ptrRFIDSettings->uhfDialog()->setPrintJobQuery([process] { return process && process->isJobRunning(); });
        }
    }

    // 38-45: work spaces, the print controller and the settings page.
    connect(m_ptrDesignWorkSpace, &CardWorkSpace::signalType, this, &EventChannel::onToolBarToggled);
    if (m_ptrPrinterProcess) {
        connect(m_ptrPrinterProcess, &PrinterProcess::NextRecordClick, this, &EventChannel::onNextRecordRequested);
        connect(m_ptrPrinterProcess, &PrinterProcess::PreviousRecordClick, this,
                &EventChannel::onPreviousRecordRequested);
        connect(m_ptrPrinterProcess, &PrinterProcess::vernierSignals, this, &EventChannel::setVernierValue);
        connect(m_ptrPrinterProcess, &PrinterProcess::signalType, this,
                [this](int type) { onToolBarToggled(MENU_SIGNAL_TYPE(type)); });
        // Emitted on the print worker's thread: automatic means queued here.
        if (PrintThreadObject *worker = m_ptrPrinterProcess->printThreadObject())
            connect(worker, &PrintThreadObject::updateInfoTabPage, this, &EventChannel::updateLocalDatabase);
    }
    connect(m_ptrPrintWorkSpace, &CardWorkSpace::signalType, this, &EventChannel::onToolBarToggled);
    connect(m_ptrSettingsWidget, &SettingsWidget::signalType, this, &EventChannel::onSignalType);
}

// ------------------------------------------------------------- print requests

void EventChannel::onChooserPrintRequested()
{
    printRequest(false, false);
}

void EventChannel::onEncodingDialogPrintRequested()
{
    printRequest(true, true);
}

void EventChannel::printRequest(bool encoding, bool uniquePrintMode)
{
    Q_UNUSED(uniquePrintMode)
    if (m_ptrNavigationBar->currentNavigation() == kPrintKey) {
        if (m_ptrPrinterProcess && m_ptrPrinterProcess->printWidget())
            emit m_ptrPrinterProcess->printWidget()->printRequested();
        return;
    }
    if (encoding)
        onEncodingPrintRequested();
    else
        onDesignPrintRequested();
}

void EventChannel::onDesignPrintRequested()
{
    printCurrentDesignCard(false);
}

void EventChannel::onEncodingPrintRequested()
{
    printCurrentDesignCard(true);
}

void EventChannel::printCurrentDesignCard(bool isUniquePrintMode)
{
    if (!m_ptrPrinterProcess)
        return;
    const QSignalBlocker blocker(m_ptrPrintWorkSpace);
    WorkSpace *space = m_ptrDesignWorkSpace->currentWorkSpace();
    if (!space)
        return;
    // The job reads the records of this card's own source and table.
    setPrinterSource(space);
    m_ptrPrinterProcess->setPrinter(space->cardType());
    const int record = space->currentRecordNumber();
    const QString key = m_ptrDesignWorkSpace->currentCardPath();
    UHFRFIDDialog *uhf = m_ptrRFIDSettings ? m_ptrRFIDSettings->uhfDialog() : nullptr;
    if (m_ptrPrinterProcess->prepareJob(m_ptrDesignWorkSpace->currentCardType(), key, true, record, uhf,
                                        isUniquePrintMode))
        space->advanceCounters(m_ptrPrinterProcess->printCount());
}

QString EventChannel::proposedSaveAsPath(const QString &desktop, const QString &key)
{
    // A key is a card name or a card file's path: only its last part names
    // the file, and a name of dots alone is no name.
    QString name = key;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.contains(QLatin1Char('/'))) {
        name = name.section(QLatin1Char('/'), -1);
        if (name.endsWith(QLatin1String(".plx"), Qt::CaseInsensitive))
            name.chop(4);
    }
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("card");
    return desktop + QLatin1Char('/') + name + QStringLiteral(".plx");
}

void EventChannel::saveAs(WorkSpace *space, const QString &caption)
{
    if (!space)
        return;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString path = saveFileDialog(nullptr, caption, proposedSaveAsPath(desktop, space->cardPath()),
                                        tr("Card File(*.plx)"));
    if (path.isEmpty())
        return;
    space->setFilePath(path);
    space->saveCardToFile();
}

void EventChannel::onDesignSaveAsRequested()
{
    saveAs(m_ptrDesignWorkSpace->currentWorkSpace(), tr("Save as"));
}

void EventChannel::onPrintSaveAsRequested()
{
    saveAs(m_ptrPrintWorkSpace->currentFrontWorkSpace(), tr("Save As"));
}

// --------------------------------------------------------- search and store

void EventChannel::onSearchInfo(bool isPrecise, QString content)
{
    m_ptrInfoWidget->onSearchInfoContent(isPrecise, content);
}

void EventChannel::onReplaceReportContent(QString searchContent, QString replaceContent)
{
    m_ptrInfoWidget->onReplaceInfoContent(searchContent, replaceContent);
}

void EventChannel::onReplaceReportAllContent(bool isAllColumns, QString columnName, QString searchContent,
                                             QString replaceContent)
{
    m_ptrInfoWidget->onReplaceInfoAllContent(isAllColumns, columnName, searchContent, replaceContent);
}

void EventChannel::setLockStatus()
{
    InfoTabWidget *tabs = m_ptrBrowseWidget->currentInfoTabWidget();
    if (!tabs)
        return;
    InfoTabPage *page = tabs->currentInfoTabPage();
    if (!page)
        return;
    m_ptrToolBar->clientsInfoEdit->setLockButton(page->isLocked());
}

void EventChannel::onShowAboutDialog()
{
    AboutDialog dialog(ApplicationInfo::productIdentifier(), nullptr);
    dialog.exec();
}

void EventChannel::setHelpStarter(HelpStarter starter)
{
    helpStarter() = std::move(starter);
}

QString EventChannel::instructionBookPath(const QString &appDir, int languageIndex)
{
    // The help is HTML, opened in the desktop's browser: one folder of
    // pages per book, entered through its contents page.
    QString book = QStringLiteral("PL_English");
    if (languageIndex == 1)
        book = QStringLiteral("PL_Chinese");
    else if (languageIndex == 2)
        book = QStringLiteral("PL_Japanese");
    return appDir + QStringLiteral("/instructions/") + book + QStringLiteral("/index.html");
}

void EventChannel::onOpenInstructionBook()
{
    const QString path = instructionBookPath(AppEnvironment::appDirPath(), AppEnvironment::languageIndex());
    bool opened = false;
    if (QFileInfo(path).isFile()) {
        if (helpStarter())
            opened = helpStarter()(path);
        else
            opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    if (!opened)
        showMessageDialog(QObject::tr("The help could not be opened:"), QDir::toNativeSeparators(path), Warning,
                          false, 416, 188);
}

bool EventChannel::refuseIfCardOpen(const QString &card)
{
    if (!m_ptrDesignTab->containsCard(card) && !m_ptrPrintTab->containsCard(card))
        return false;
    showMessageDialog(QObject::tr("The operation could not be completed. \nBecause the %1 card is opening.").arg(card),
                      QString(), Tips, false, 416, 188);
    return true;
}

BaseDictionaryRecord EventChannel::cardFolderRecord(const QString &card)
{
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    const int folderId = cards->folderIdOfCard(card);
    std::unique_ptr<FolderService> folders(createFolderService());
    return folders->folderById(folderId);
}

bool EventChannel::deleteCardFromDb(QString folder, QString card, bool isTopping)
{
    Q_UNUSED(folder)
    Q_UNUSED(isTopping)
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    return cards->deleteCard(card);
}

bool EventChannel::renameCardFromDb(QString oldCard, QString newCard)
{
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    return cards->renameCard(oldCard, newCard);
}

bool EventChannel::pasteCutCardFromDb(QString cardName)
{
    BaseDictionaryRecord record;
    if (TempFolderWidget *group = m_ptrDesignFolderTabWidget->currentTempFolderWidget()) {
        if (CardFolder *folder = group->currentFolder()) {
            const QList<BaseDictionary> records = folder->folderRecords();
            if (!records.isEmpty())
                record = records.first();
        }
    }
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    return cards->moveCardToFolder(record, cardName, false);
}

// ----------------------------------------------------------------- switching

void EventChannel::onNavigationTextChanged(QString objectName)
{
    if (m_ptrNavigationBar->previousNavigation() == kDatabaseKey && m_ptrSubTabBar
        && m_ptrSubTabBar->currentIndex() == 0)
        m_ptrInfoWidget->confirmLeave();
    if (objectName == kPrintKey)
        showPrintPage();
    else if (objectName == kDesignKey)
        showDesignPage();
    else if (objectName == kDatabaseKey)
        showDatabasePage();
    else if (objectName == kSettingsKey)
        showSettingsPage();
    else if (objectName == kHelpKey)
        onOpenInstructionBook();
}

void EventChannel::showPrintPage()
{
    if (m_ptrPrintTab->currentIndex() == 0) {
        onPrintHomeTabClicked();
        return;
    }
    m_ptrDesignTab->hide();
    m_ptrPrintTab->show();
    m_ptrPrintBarWidget->show();
    m_ptrTitle->setPageMode(1);
    m_ptrMainWidget->setCurrentPage(0);
    m_ptrCardPrintWidget->switchPage(1);
    onPrintTabClicked(m_ptrPrintTab->tabText(m_ptrPrintTab->currentIndex()));
}

void EventChannel::showDesignPage()
{
    m_ptrToolBar->show();
    m_ptrDesignTab->show();
    m_ptrPrintBarWidget->hide();
    if (m_ptrDesignTab->currentIndex() != 0) {
        m_ptrPrintTab->hide();
        m_ptrTitle->setPageMode(3);
        m_ptrToolBar->setCurrentPage(1);
        m_ptrCardManagementWidget->switchPage(1);
        m_ptrMainWidget->setCurrentPage(1);
    } else {
        onDesignHomeTabClicked();
    }
}

void EventChannel::showDatabasePage()
{
    m_ptrDesignTab->hide();
    m_ptrPrintBarWidget->hide();
    m_ptrTitle->setPageMode(4);
    m_ptrToolBar->show();
    m_ptrPrintTab->hide();
    m_ptrToolBar->setCurrentPage(3);
    m_ptrMainWidget->setCurrentPage(2);
    m_ptrReportSearchDialog->reset(true);
}

void EventChannel::showSettingsPage()
{
    m_ptrDesignTab->hide();
    m_ptrPrintTab->hide();
    m_ptrPrintBarWidget->hide();
    m_ptrTitle->setPageMode(5);
    m_ptrToolBar->show();
    m_ptrMainWidget->setCurrentPage(3);
    m_ptrToolBar->setCurrentPage(4);
}

void EventChannel::onPrintHomeTabClicked()
{
    int mode = 0;
    if (m_ptrPrintTab->currentIndex() != 0) {
        m_ptrToolBar->show();
        mode = 1;
    } else {
        m_ptrToolBar->hide();
    }
    m_ptrTitle->setPageMode(mode);
    m_ptrDesignTab->hide();
    m_ptrPrintTab->show();
    m_ptrPrintBarWidget->hide();
    m_ptrPrintTab->showHomeTab();
    m_ptrMainWidget->setCurrentPage(0);
    m_ptrCardPrintWidget->switchPage(0);
}

void EventChannel::onDesignHomeTabClicked()
{
    if (m_ptrDesignTab->currentIndex() != 0) {
        m_ptrToolBar->setCurrentPage(1);
        m_ptrTitle->setPageMode(3);
    } else {
        m_ptrTitle->setPageMode(2);
        m_ptrToolBar->setCurrentPage(0);
    }
    m_ptrPrintTab->hide();
    m_ptrDesignTab->show();
    m_ptrDesignTab->showHomeTab();
    m_ptrMainWidget->setCurrentPage(1);
    m_ptrCardManagementWidget->switchPage(0);
}

void EventChannel::setNoPrinterSource()
{
    if (m_ptrPrinterProcess)
        m_ptrPrinterProcess->setDataSource(nullptr, false);
}

void EventChannel::setPrinterSource(WorkSpace *space)
{
    if (!m_ptrPrinterProcess || !space)
        return;
    if (space->databaseName().isEmpty())
        m_ptrPrinterProcess->setDataSource(nullptr, false);
    else if (space->isLocalDb())
        m_ptrPrinterProcess->setDataSource(nullptr, true);
    else
        m_ptrPrinterProcess->setDataSource(space->externalSource(), false);
}

void EventChannel::onPrintTabClicked(const QString &card)
{
    m_ptrTitle->setPageMode(1);
    m_ptrToolBar->hide();
    m_ptrPrintBarWidget->show();
    m_ptrMainWidget->setCurrentPage(0);
    if (!m_ptrPrintTab->containsCard(card))
        return;
    m_ptrPrintTab->setCurrentCardTab(card);
    m_ptrCardPrintWidget->switchPage(1);
    m_ptrPrintWorkSpace->showCard(card);
    if (CardWidget *widget = m_ptrPrintWorkSpace->currentCardWidget())
        widget->switchPrintBarPage(card);
    WorkSpace *front = m_ptrPrintWorkSpace->currentFrontWorkSpace();
    if (!front)
        return;
    front->syncRecordCursor();
    if (front->view() && m_ptrBottomToolPagePrint)
        m_ptrBottomToolPagePrint->setZoomValue(front->view()->zoomValue());
    if (m_ptrPropertyBarPrint) {
        m_ptrPropertyBarPrint->setWorkSpace(front, m_printCardLayers.value(card), false);
        m_ptrPropertyBarPrint->setDataSource(front->externalSource(), front->isLocalDb());
    }
    if (auto *bottom = qobject_cast<BottomToolPagePrint *>(m_ptrBottomToolPagePrint))
        bottom->setSaveButtonVisible(isUserTemplateFolderName(front->cardName()));
    setPrinterSource(front);
    // The panel lists this card's table, or the one picked for it.
    if (m_ptrPrinterProcess)
        m_ptrPrinterProcess->setPrinter(front->cardType());
}

void EventChannel::onDesignTabClicked(const QString &card)
{
    m_ptrTitle->setPageMode(3);
    m_ptrToolBar->show();
    m_ptrToolBar->setCurrentPage(1);
    m_ptrMainWidget->setCurrentPage(1);
    if (!m_ptrDesignTab->containsCard(card)) {
        qDebug() << "design tab of a card not open:" << card;
        return;
    }
    m_ptrDesignTab->setCurrentCardTab(card);
    m_ptrCardManagementWidget->switchPage(1);
    m_ptrDesignWorkSpace->showCard(card);
    WorkSpace *space = m_ptrDesignWorkSpace->currentWorkSpace();
    if (!space)
        return;
    space->syncRecordCursor();
    setPrinterSource(space);
    updateUhfToolState(space);
}

void EventChannel::activatePrintTab(const QString &card)
{
    m_ptrTitle->setPageMode(1);
    m_ptrToolBar->hide();
    m_ptrMainWidget->setCurrentPage(0);
    if (!m_ptrPrintTab->containsCard(card))
        return;
    m_ptrPrintTab->setCurrentCardTab(card);
    m_ptrCardPrintWidget->switchPage(1);
    m_ptrPrintWorkSpace->showCard(card);
}

void EventChannel::updateUhfToolState(WorkSpace *space)
{
    if (!space || !space->cardType())
        return;
    m_ptrToolBar->cardDesign->setToolBarEnabled(space->cardType()->uhfRfidItem() == nullptr);
}

void EventChannel::onFolderTabClicked(int index)
{
    if (index < m_ptrDesignFolderTabWidget->count())
        m_ptrDesignFolderTabWidget->setCurrentIndex(index);
    const QString text = m_ptrDesignFolderTabWidget->tabText(index);
    if (text == QStringLiteral("User template") || text == QStringLiteral("用户模板")
        || text == QStringLiteral("ユーザーテンプレート"))
        m_ptrToolBar->cardManagementHead->showUserTemplateSections();
    else
        m_ptrToolBar->cardManagementHead->showSystemTemplateSections();
}

void EventChannel::onDbHomeTabClicked(const QString &title)
{
    Q_UNUSED(title)
    if (m_ptrSubTabBar)
        m_ptrSubTabBar->showHomeTab();
    m_ptrBrowseWidget->setCurrentIndex(0);
    m_ptrToolBar->clientsInfoEdit->showLocalSections();
}

void EventChannel::onDbTabClicked(const QString &title)
{
    if (!m_ptrSubTabBar)
        return;
    if (m_ptrSubTabBar->containsTable(title)) {
        m_ptrSubTabBar->setCurrentTableTab(title);
        m_ptrBrowseWidget->showConnection(title);
    } else {
        m_ptrSubTabBar->addTableTab(title, kTableIcon);
    }
    m_ptrToolBar->clientsInfoEdit->showExternalSections();
}

// ------------------------------------------------------------------- binding

bool EventChannel::showExternalDB(SQL_INFO sqlInfo)
{
    const QString name = tabNameOf(sqlInfo.DB_Name);
    if (!m_ptrSubTabBar)
        return false;
    if (m_ptrSubTabBar->containsTable(name)) {
        m_ptrSubTabBar->setCurrentTableTab(name);
        m_ptrBrowseWidget->showConnection(name);
        return true;
    }
    {
        const QSignalBlocker blocker(m_ptrSubTabBar);
        m_ptrSubTabBar->addTableTab(name, kTableIcon);
    }
    const int index = m_ptrBrowseWidget->addInfoTabWidget(name, name, sqlInfo);
    m_ptrBrowseWidget->setCurrentIndex(index);
    InfoTabWidget *page = m_ptrBrowseWidget->currentInfoTabWidget();
    if (!page || page->connectResult() == 19) {
        const int language = AppEnvironment::languageIndex();
        const bool wide = language == 4 || language == 5;
        showMessageDialog(QObject::tr("Failed to connect!"), page ? page->lastError() : QString(), Warning, false,
                          506, wide ? 298 : 248);
        closeAndRemoveConnection(name);
        return false;
    }
    m_ptrToolBar->clientsInfoEdit->showExternalSections();
    return true;
}

bool EventChannel::setUpPrintWorkSpace(WorkSpace *space, bool load, const QList<QPair<int, int>> &layers,
                                       WorkSpace *boundLike)
{
    if (!space)
        return false;
    space->initCard(layers, true);
    if (load && !space->loadCard())
        return false;
    if (space->objManage())
        space->objManage()->setPaintMode(1);
    if (!load) {
        if (CardWidget *widget = m_ptrPrintWorkSpace->currentCardWidget())
            widget->showObjectList(space->cardPath());
    }
    if (boundLike)
        shareBinding(space, boundLike);
    else
        bindCardDatabase(space);
    space->showObjectLists(layers);
    if (m_ptrPrinterProcess)
        m_ptrPrinterProcess->setPrinter(space->cardType());
    space->setSaved(true);
    return true;
}

void EventChannel::shareBinding(WorkSpace *space, WorkSpace *bound)
{
    // The two faces of a print tab share one card: the other face takes the
    // binding the first one made, without asking or warning again.
    const SQL_INFO info = space->cardType() ? space->cardType()->databaseInfo() : SQL_INFO();
    if (bound->databaseName().isEmpty())
        space->unbindDatabase();
    else if (bound->isLocalDb())
        space->bindLocalDatabase(info);
    else
        space->bindExternalSource(info, bound->externalSource());
}

QStringList EventChannel::cardListByConnectDB(bool isPrintTabBar, CardWorkSpace *space, QString dbName)
{
    QStringList result;
    ParentTabBar *bar = isPrintTabBar ? m_ptrPrintTab : m_ptrDesignTab;
    if (!space)
        return result;
    for (int i = 1; i < bar->count(); ++i) {
        // A card without a widget or work space is passed over, not the end.
        CardWidget *widget = space->findCard(bar->tabText(i));
        if (!widget)
            continue;
        WorkSpace *ws = space->mode() == 1 ? widget->designWorkSpace() : widget->printFrontWorkSpace();
        if (!ws)
            continue;
        // Both sides as tab names, so a file's suffix never hides it.
        if (!dbName.isEmpty() && boundTabName(ws) == dbName)
            result << ws->cardPath();
    }
    return result;
}

QString EventChannel::unConnectTips(QStringList list, QString byTips)
{
    if (list.isEmpty())
        return QString();
    QString joined;
    for (const QString &card : list)
        joined += card + QStringLiteral("  ");
    return byTips + tr("card: %1").arg(joined);
}

void EventChannel::disconnectDBFromAllCards(QString dbName, bool isLocal)
{
    auto matches = [&](WorkSpace *ws) {
        return (isLocal && ws->isLocalDb()) || (!dbName.isEmpty() && boundTabName(ws) == dbName);
    };
    // A card without a work space is skipped, so later cards still let go.
    for (int i = 1; i < m_ptrPrintTab->count(); ++i) {
        CardWidget *widget = m_ptrPrintWorkSpace->findCard(m_ptrPrintTab->tabText(i));
        if (!widget || !widget->printFrontWorkSpace())
            continue;
        WorkSpace *ws = widget->printFrontWorkSpace();
        if (!matches(ws))
            continue;
        ws->unbindDatabase();
        setNoPrinterSource();
        updatePropertyInfo(widget);
    }
    for (int i = 1; i < m_ptrDesignTab->count(); ++i) {
        CardWidget *widget = m_ptrDesignWorkSpace->findCard(m_ptrDesignTab->tabText(i));
        if (!widget || !widget->designWorkSpace())
            continue;
        WorkSpace *ws = widget->designWorkSpace();
        if (!matches(ws))
            continue;
        ws->unbindDatabase();
        updatePropertyInfo(widget);
    }
}

void EventChannel::updatePropertyInfo(CardWidget *widget)
{
    if (!widget)
        return;
    if (widget->mode() == 1)
        widget->dbConnectionChanged();
    if (WorkSpace *ws = widget->workSpace())
        ws->clearAllSelections();
}

void EventChannel::closeDatabaseTab(const QString &name)
{
    onDbTabClicked(name);
    closeAndRemoveConnection(name);
}

void EventChannel::closeAndRemoveConnection(const QString &name)
{
    // The table pages read through the connection (an OLE DB page keeps the
    // connection's record set): they go before it closes, as when the
    // database page itself is destroyed.
    if (InfoTabWidget *page = m_ptrBrowseWidget->infoTabWidgetByName(name)) {
        const QSignalBlocker pageBlocker(page);
        while (page->count() > 0)
            page->removeTabAt(page->count() - 1);
        page->closeConnection();
    }
    if (m_ptrSubTabBar) {
        // The bar would otherwise announce the next current tab.
        const QSignalBlocker blocker(m_ptrSubTabBar);
        m_ptrSubTabBar->removeTableTab(name);
    }
    m_ptrBrowseWidget->removeConnection(name);
}

void EventChannel::tellChooserUnbound()
{
    if (m_ptrRFIDSettings)
        m_ptrRFIDSettings->onDatabaseUnbound();
}

void EventChannel::tellChooserBound()
{
    if (m_ptrRFIDSettings)
        m_ptrRFIDSettings->onDatabaseBound();
}

void EventChannel::on_ClickUnConnectDatabase()
{
    WorkSpace *space = m_ptrDesignWorkSpace->currentWorkSpace();
    const bool local = space && space->isLocalDb();
    const QString dbName = local ? space->databaseName() : boundTabName(space);
    const QStringList printList = cardListByConnectDB(true, m_ptrPrintWorkSpace, dbName);
    const QStringList designList = cardListByConnectDB(false, m_ptrDesignWorkSpace, dbName);
    // The card itself stands in the design list: any other card bound to the
    // same database, on either page, keeps the connection open.
    const QString key = space ? space->cardPath() : QString();
    const int others = printList.size() + designList.size() - (designList.contains(key) ? 1 : 0);
    auto unbindThisCard = [&] {
        if (space) {
            space->unbindDatabase();
            setNoPrinterSource();
        }
        if (CardWidget *widget = m_ptrDesignWorkSpace->currentCardWidget())
            widget->dbConnectionChanged();
        tellChooserUnbound();
    };
    if (others <= 0 || local) {
        if (!local && !dbName.isEmpty())
            closeDatabaseTab(dbName);
        unbindThisCard();
        return;
    }
    const QString text = tr("The database to which the following cards ") + QLatin1Char('\n')
        + tr(" are connected will be disconnected at the same time:") + unConnectTips(printList, tr("Print"))
        + QLatin1Char('\n') + unConnectTips(designList, tr("Design"));
    switch (askDisconnectDatabase(text)) {
    case 0:
        closeDatabaseTab(dbName);
        disconnectDBFromAllCards(dbName, local);
        tellChooserUnbound();
        break;
    case 1:
        unbindThisCard();
        break;
    default:
        if (CardWidget *widget = m_ptrDesignWorkSpace->currentCardWidget())
            widget->dbConnectionChanged();
        break;
    }
}

bool EventChannel::onDBTabClose(QString dbName, bool isLocal)
{
    m_ptrNavigationBar->setCurrentNavigation(kDatabaseKey);
    onNavigationTextChanged(kDatabaseKey);
    onDbTabClicked(dbName);
    const QString printText = unConnectTips(cardListByConnectDB(true, m_ptrPrintWorkSpace, dbName), tr("Print"));
    const QString designText = unConnectTips(cardListByConnectDB(false, m_ptrDesignWorkSpace, dbName), tr("Design"));
    if (!showMessageDialog(QObject::tr("Close Current Database table: %1").arg(dbName),
                           tr("Are You Sure Disconnect The Database Link ? \n") + printText + QLatin1Char('\n')
                               + designText,
                           Tips, true, 516, 248))
        return false;
    closeAndRemoveConnection(dbName);
    disconnectDBFromAllCards(dbName, isLocal);
    return true;
}

void EventChannel::updateLocalDatabase(bool islocaldatabase, QString tableName)
{
    if (!islocaldatabase) {
        m_ptrBrowseWidget->refreshExternalPage();
        return;
    }
    InfoTabWidget *local = m_ptrBrowseWidget->infoTabWidgetAt(0);
    if (!local)
        return;
    if (InfoTabPage *page = local->infoTabPageByName(tableName))
        page->onclickedGoto();
}

CardWorkSpace *EventChannel::recordWorkSpace() const
{
    const QString key = m_ptrNavigationBar->currentNavigation();
    if (key == kDesignKey)
        return m_ptrDesignWorkSpace;
    if (key == kPrintKey)
        return m_ptrPrintWorkSpace;
    return nullptr;
}

void EventChannel::onPreviousRecordRequested()
{
    if (CardWorkSpace *space = recordWorkSpace())
        space->onPreviousRecordRequested();
}

void EventChannel::onNextRecordRequested()
{
    if (CardWorkSpace *space = recordWorkSpace())
        space->onNextRecordRequested();
}

void EventChannel::setVernierValue(int value)
{
    if (CardWorkSpace *space = recordWorkSpace())
        space->setVernierValue(value);
}

void EventChannel::onRecordChanged(int vernier)
{
    CardWidget *widget = m_ptrDesignWorkSpace->currentCardWidget();
    if (!widget || !widget->propertyBar() || !widget->propertyBar()->attributeContainer())
        return;
    if (DatabaseInfoExpandable *panel = widget->propertyBar()->attributeContainer()->databaseInfoExpandable())
        panel->setRowSilently(vernier);
}

// ---------------------------------------------------------------- dispatcher

void EventChannel::rebindAfterImport()
{
    m_ptrDesignWorkSpace->refreshAllBindings();
    CardWidget *widget = m_ptrDesignWorkSpace->currentCardWidget();
    if (!widget || !m_ptrDesignWorkSpace->rfidSettings() || !m_ptrRFIDSettings)
        return;
    WorkSpace *space = widget->workSpace();
    m_ptrRFIDSettings->magStripeBatchPage()->setWorkSpace(space);
    m_ptrRFIDSettings->setCardType(space ? space->cardType() : nullptr);
    tellChooserBound();
}

void EventChannel::onToolBarToggled(MENU_SIGNAL_TYPE type)
{
    using Action = void (*)(EventChannel &);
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
             if (c.m_ptrInfoWidget->checkTables())
                 c.m_ptrBrowseWidget->exportToExcel();
         }},
        {26, [](EventChannel &c) {
             if (c.m_ptrBrowseWidget->importFromFile())
                 c.rebindAfterImport();
         }},
        {27, [](EventChannel &c) { c.m_ptrInfoWidget->onCreateNewFolder(); }},
        {28, [](EventChannel &c) { c.m_ptrInfoWidget->onCopyTable(); }},
        {29, [](EventChannel &c) { c.m_ptrInfoWidget->onMenuDeleteFolder(); }},
        {30, [](EventChannel &c) { c.m_ptrInfoWidget->onMenuRenameFolder(); }},
        {31, [](EventChannel &c) {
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
        {77, [](EventChannel &c) {
             // The counters advance only for a job that ran.
             WorkSpace *front = c.m_ptrPrintWorkSpace->currentFrontWorkSpace();
             if (!front || !c.m_ptrPrinterProcess)
                 return;
             UHFRFIDDialog *uhf = c.m_ptrRFIDSettings ? c.m_ptrRFIDSettings->uhfDialog() : nullptr;
             c.m_ptrPrinterProcess->setPrinter(front->cardType());
             // The panel's start record follows the record on screen.
             const int start = c.m_ptrPrinterProcess->printWidget() ? c.m_ptrPrinterProcess->printWidget()->startRecord()
                                                                     : front->currentRecordNumber();
             if (c.m_ptrPrinterProcess->prepareJob(front->cardType(), c.m_ptrPrintWorkSpace->currentCardPath(),
                                                   false, start, uhf, false))
                 front->advanceCounters(c.m_ptrPrinterProcess->printCount());
         }},
        {78, [](EventChannel &c) { c.onDesignFromPrintRequested(); }},
        {79, [](EventChannel &c) { c.m_ptrPrintWorkSpace->onZoomInRequested(); }},
        {80, [](EventChannel &c) { c.m_ptrPrintWorkSpace->onZoomOutRequested(); }},
        {87, [](EventChannel &c) { c.m_ptrDesignWorkSpace->onRFIDRequested(); }},
        {88, [](EventChannel &c) {
             if (c.m_ptrPrinterProcess)
                 c.m_ptrPrinterProcess->showEmpInfoDialog();
         }},
        {89, [](EventChannel &c) { c.onPrintSaveRequested(); }},
        {90, [](EventChannel &c) { c.onPrintSaveAsRequested(); }},
        {95, [](EventChannel &c) { c.onShowAboutDialog(); }},
    };
    const auto it = table.find(int(type));
    if (it != table.end())
        it->second(*this);
}

// ----------------------------------------------------------- closing, quit

Save_Dlg_Choices EventChannel::onDesignTabClose(QString card)
{
    m_ptrNavigationBar->setCurrentNavigation(kDesignKey);
    onNavigationTextChanged(kDesignKey);
    onDesignTabClicked(card);
    CardWidget *widget = m_ptrDesignWorkSpace->findCard(card);
    WorkSpace *space = widget ? widget->designWorkSpace() : nullptr;
    Save_Dlg_Choices answer = DontSave_Choice;
    if (space && !space->isSaved()) {
        switch (askSaveChanges()) {
        case 0:
            // A save that failed or whose name was not given keeps the tab:
            // closing it now would lose the card.
            if (!saveDesignCard())
                return Cancel_Choice;
            answer = Save_Choice;
            break;
        case 1:
            answer = DontSave_Choice;
            break;
        default:
            return Cancel_Choice;
        }
    }
    // The batch dialog lets go of the work space only when the tab goes.
    if (m_ptrDesignWorkSpace->rfidSettings() && m_ptrRFIDSettings)
        m_ptrRFIDSettings->magStripeBatchPage()->detachWorkSpace();
    m_ptrDesignTab->removeCardTab(card);
    m_ptrDesignWorkSpace->closeCard(card);
    return answer;
}

Save_Dlg_Choices EventChannel::onPrintTabClose(QString card)
{
    m_ptrNavigationBar->setCurrentNavigation(kPrintKey);
    onNavigationTextChanged(kPrintKey);
    activatePrintTab(card);
    CardWidget *widget = m_ptrPrintWorkSpace->findCard(card);
    WorkSpace *front = widget ? widget->printFrontWorkSpace() : nullptr;
    WorkSpace *back = widget ? widget->printBackWorkSpace() : nullptr;
    Save_Dlg_Choices answer = DontSave_Choice;
    const bool frontChanged = front && !front->isSaved();
    const bool backChanged = back && !back->isSaved();
    if (frontChanged || backChanged) {
        switch (askSaveChanges()) {
        case 0:
            if (!savePrintCard())
                return Cancel_Choice;
            answer = Save_Choice;
            break;
        case 1:
            answer = DontSave_Choice;
            break;
        default:
            return Cancel_Choice;
        }
    }
    m_ptrPrintTab->removeCardTab(card);
    m_ptrPrintWorkSpace->closeCard(card);
    return answer;
}

bool EventChannel::canQuit()
{
    if (m_ptrSubTabBar && m_ptrNavigationBar->currentNavigation() == kDatabaseKey
        && m_ptrSubTabBar->currentIndex() == 0)
        m_ptrInfoWidget->confirmLeave();
    const QStringList designCards = m_ptrDesignTab->cardNames();
    for (const QString &card : designCards) {
        if (onDesignTabClose(card) == Cancel_Choice)
            return false;
    }
    const QStringList printCards = m_ptrPrintTab->cardNames();
    for (const QString &card : printCards) {
        if (onPrintTabClose(card) == Cancel_Choice)
            return false;
    }
    return true;
}

// ------------------------------------------------- wiring a design card

int EventChannel::runDialog(QDialog *dialog)
{
    return m_dialogRunner ? m_dialogRunner(dialog) : dialog->exec();
}

void EventChannel::connectDesignSpace(WorkSpace *space)
{
    TabPageCardDesign *designPage = m_ptrToolBar->cardDesign;
    connect(designPage, &TabPageCardDesign::toolChanged, space, &WorkSpace::onToolChanged, Qt::UniqueConnection);
    connect(space, &WorkSpace::sceneCreateModeExit, designPage, &TabPageCardDesign::backToSelector,
            Qt::UniqueConnection);
    connect(space, &WorkSpace::saveDesignSpaceShortCut, this, &EventChannel::onDesignSaveRequested,
            Qt::UniqueConnection);
    connect(space, &WorkSpace::printDesignSpaceShortCut, this, &EventChannel::onDesignPrintRequested,
            Qt::UniqueConnection);
    // The faces ask the work space, which asks the print controller.
    if (m_ptrPrinterProcess)
        connect(space, &WorkSpace::currentPrinterResolution, m_ptrPrinterProcess, &PrinterProcess::printerResolution,
                Qt::UniqueConnection);
}

AttributeContainer *EventChannel::attributesOf(CardWidget *widget) const
{
    return widget && widget->propertyBar() ? widget->propertyBar()->attributeContainer() : nullptr;
}

void EventChannel::connectObjectManagers(CardType *type)
{
    if (!type)
        return;
    CardWidget *widget = m_ptrDesignWorkSpace->currentCardWidget();
    AttributeContainer *attributes = attributesOf(widget);
    TabPageCardDesign *designPage = m_ptrToolBar->cardDesign;
    QList<Canvas *> faces{type->frontCanvas(), type->backCanvas()};
    for (int i = 0; i < type->overlayerIds().size(); ++i)
        faces << type->frontOverlayer(i) << type->backOverlayer(i);
    for (Canvas *face : faces) {
        if (!face || !face->objManage())
            continue;
        if (attributes)
            connect(face->objManage(), &ObjManage::selectedObjChanged, attributes,
                    &AttributeContainer::onSelectedObjChanged, Qt::UniqueConnection);
        connect(face->objManage(), &ObjManage::UHFObjEnableChanged, designPage, &TabPageCardDesign::setToolBarEnabled,
                Qt::UniqueConnection);
    }
}

void EventChannel::handToPropertyBar(WorkSpace *space, CardWidget *widget)
{
    if (AttributeContainer *attributes = attributesOf(widget))
        attributes->setWorkSpace(space);
    if (PropertyBar_Design *bar = widget->propertyBar()) {
        if (bar->alignmentBar())
            bar->alignmentBar()->setWorkSpace(space);
        if (bar->backgroundContainer())
            bar->backgroundContainer()->setWorkSpace(space);
        if (bar->contentOverviewBar())
            bar->contentOverviewBar()->setCardType(space->cardType());
    }
    space->setPictureSources(
        PictureSourceDialogs::withDialogs(PictureSources::standard(), SimulatedSignaturePad::systemFactory()));
}

// ------------------------------------------------------------ opening cards

void EventChannel::bindCardDatabase(WorkSpace *space)
{
    const SQL_INFO info = space->cardType() ? space->cardType()->databaseInfo() : SQL_INFO();
    if (info.DB_Name.isEmpty()) {
        space->unbindDatabase();
        setNoPrinterSource();
    } else if (info.isLocalDB) {
        space->bindLocalDatabase(info);
        if (m_ptrPrinterProcess)
            m_ptrPrinterProcess->setDataSource(nullptr, true);
    } else if (isFileKind(info.DB_Type) && !QFileInfo::exists(info.DB_Name)) {
        // Only a file can be missing; a server's name is no path.
        space->unbindDatabase();
        setNoPrinterSource();
        showMessageDialog(QObject::tr("Database file:%1 does not exist!").arg(info.DB_Name), QString(), Tips, false,
                          416, 188);
    } else if (!showExternalDB(info)) {
        space->unbindDatabase();
        setNoPrinterSource();
    } else {
        SqlProtocol *source = m_ptrBrowseWidget->sqlProtocolByName(tabNameOf(info.DB_Name));
        space->bindExternalSource(info, source);
        if (m_ptrPrinterProcess)
            m_ptrPrinterProcess->setDataSource(source, false);
    }
}

QString EventChannel::realFolderOf(const QString &folder, const QString &card)
{
    if (folder != QLatin1String("All"))
        return folder;
    const BaseDictionaryRecord record = cardFolderRecord(card);
    return record.itemName().isEmpty() ? folder : record.itemName();
}

void EventChannel::showDesignCard(const QString &temp, const QString &folder, const QString &card, bool fromStore)
{
    if (m_ptrPrintTab->containsCard(card) && onPrintTabClose(card) == Cancel_Choice)
        return;
    m_ptrNavigationBar->setCurrentNavigation(kDesignKey);
    onNavigationTextChanged(kDesignKey);
    m_ptrTitle->setPageMode(3);
    m_ptrToolBar->show();
    m_ptrToolBar->setCurrentPage(1);
    m_ptrMainWidget->setCurrentPage(1);
    m_ptrCardManagementWidget->switchPage(1);
    m_ptrDesignWorkSpace->showCard(card);
    const QString realFolder = fromStore ? realFolderOf(folder, card) : folder;
    if (m_ptrDesignTab->containsCard(card))
        m_ptrDesignTab->setCurrentCardTab(card);
    else
        openCard(temp, realFolder, card, fromStore);
}

void EventChannel::showPrintCard(const QString &temp, const QString &folder, const QString &card)
{
    if (m_ptrDesignTab->containsCard(card) && onDesignTabClose(card) == Cancel_Choice)
        return;
    m_ptrNavigationBar->setCurrentNavigation(kPrintKey);
    onNavigationTextChanged(kPrintKey);
    m_ptrTitle->setPageMode(1);
    m_ptrToolBar->hide();
    m_ptrMainWidget->setCurrentPage(0);
    m_ptrCardPrintWidget->switchPage(1);
    m_ptrPrintWorkSpace->showCard(card);
    const QString realFolder = realFolderOf(folder, card);
    if (m_ptrPrintTab->containsCard(card))
        m_ptrPrintTab->setCurrentCardTab(card);
    else
        openPrintCard(temp, realFolder, card);
    // The navigation above came from the home tab, which hides the print
    // side panel; a card tab is current now, so the panel belongs on screen.
    if (m_ptrPrintTab->containsCard(card))
        m_ptrPrintBarWidget->show();
}

bool EventChannel::openCard(const QString &temp, const QString &folder, const QString &card, bool fromStore)
{
    // The header first: a card that is not there opens no tab.
    bool landscape = true;
    QList<QPair<int, int>> layers;
    if (fromStore) {
        XmlDatabaseSource header(card, 0);
        const CardDetailRecord record = header.cardNamesWithDatabase(card);
        landscape = header.isLandscape(record);
        layers = header.layerNames();
    } else {
        XmlFileSource header(card);
        if (header.fileKind() == 27) {
            showMessageDialog(tr("Read failed"), card, Tips, false, 416, 188);
            return false;
        }
        landscape = header.isLandscape();
        layers = header.layerNames();
    }
    const int index = m_ptrDesignWorkSpace->openCard(folder, temp, card, landscape, m_ptrDesignWorkSpace->rfidSettings());
    m_ptrDesignWorkSpace->setCurrentIndex(index);
    WorkSpace *space = m_ptrDesignWorkSpace->currentWorkSpace();
    CardWidget *widget = m_ptrDesignWorkSpace->currentCardWidget();
    if (!space || !widget)
        return false;
    space->buildLayout(layers);
    space->setFromStore(fromStore);
    space->setCardPath(card);
    if (!space->loadCard()) {
        // Nothing was read: the card's widget goes, no tab is left.
        m_ptrDesignWorkSpace->closeCard(card);
        showMessageDialog(tr("Read failed"), card, Tips, false, 416, 188);
        return false;
    }
    {
        const QSignalBlocker blocker(m_ptrDesignTab);
        m_ptrDesignTab->show();
        m_ptrDesignTab->addCardTab(folder, card);
        m_ptrDesignTab->setCurrentCardTab(card);
    }
    m_ptrCardManagementWidget->switchPage(1);
    if (!fromStore)
        showMessageDialog(tr("Read successfully"), QString(), Tips, false, 416, 188);
    widget->refreshDatabasePanel(space);
    if (CardFormatContainer *format = widget->cardFormatContainer())
        format->refreshLayerStack(false);
    updateUhfToolState(space);
    connectDesignSpace(space);

    bindCardDatabase(space);

    if (space->objManage())
        space->objManage()->setPaintMode(0);
    connectObjectManagers(space->cardType());
    space->setSaved(true);
    handToPropertyBar(space, widget);
    widget->cardSizeChanged();
    widget->orientationChanged();
    widget->dbConnectionChanged();
    if (CardInfoExpandable *panel = widget->cardInfoPanel())
        panel->expand();
    if (m_ptrHistoryRecord)
        m_ptrHistoryRecord->addRecord(temp, folder, card);
    return true;
}

bool EventChannel::openPrintCard(const QString &temp, const QString &folder, const QString &card)
{
    XmlDatabaseSource header(card, 0);
    const CardDetailRecord record = header.cardNamesWithDatabase(card);
    const bool landscape = header.isLandscape(record);
    const QList<QPair<int, int>> layers = header.layerNames();
    const int index =
        m_ptrPrintWorkSpace->openCard(folder, temp, card, landscape, m_ptrDesignWorkSpace->rfidSettings());
    m_ptrPrintWorkSpace->setCurrentIndex(index);
    {
        const QSignalBlocker blocker(m_ptrPrintTab);
        m_ptrPrintTab->addCardTab(folder, card);
        m_ptrPrintTab->setCurrentCardTab(card);
    }
    m_ptrCardPrintWidget->switchPage(1);
    if (auto *bottom = qobject_cast<BottomToolPagePrint *>(m_ptrBottomToolPagePrint))
        bottom->setSaveButtonVisible(isUserTemplateFolderName(temp));
    WorkSpace *front = m_ptrPrintWorkSpace->currentFrontWorkSpace();
    if (!setUpPrintWorkSpace(front, true, layers)) {
        // Nothing was read: no empty tab is left, and the operator is told.
        {
            const QSignalBlocker blocker(m_ptrPrintTab);
            m_ptrPrintTab->removeCardTab(card);
        }
        m_ptrPrintWorkSpace->closeCard(card);
        showMessageDialog(tr("Read failed"), card, Tips, false, 416, 188);
        return false;
    }
    setUpPrintWorkSpace(m_ptrPrintWorkSpace->currentBackWorkSpace(), false, layers, front);
    m_printCardLayers.insert(card, layers);
    if (front) {
        m_ptrPropertyBarPrint->setWorkSpace(front, layers, true);
        m_ptrPropertyBarPrint->setDataSource(front->externalSource(), front->isLocalDb());
    }
    if (m_ptrHistoryRecord)
        m_ptrHistoryRecord->addRecord(temp, folder, card);
    return true;
}

QString EventChannel::openHandedOverFile(const std::function<void(const QString &)> &received)
{
    QString path;
    if (!readOpenFileHandOver(&path)) {
        showMessageDialog(tr("Temporary file creation failed!"), QString(), Tips, false, 416, 188);
        return QString();
    }
    if (path.isEmpty()) {
        showMessageDialog(tr("Card name cannot be empty!"), QString(), Tips, false, 416, 188);
        return QString();
    }
    // The hand-over is consumed before the card opens: the opening may ask
    // questions, and the sender must not wait for them.
    QFile::remove(handOverFilePath());
    if (received)
        received(path);
    showDesignCard(QString(), QString(), path, false);
    return path;
}

void EventChannel::onOpenOutSideCardRequested()
{
    const QString path =
        openFileDialog(nullptr, tr("Open Template"), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                        tr("Cards File(*.plx)"));
    if (!path.isEmpty())
        showDesignCard(QString(), QString(), path, false);
}

void EventChannel::onDesignFromPrintRequested()
{
    WorkSpace *front = m_ptrPrintWorkSpace->currentFrontWorkSpace();
    if (!front)
        return;
    const QString card = front->cardPath();
    const QString temp = front->cardName();
    const QString folder = front->cardFolder();
    if (onPrintTabClose(card) == Cancel_Choice)
        return;
    showDesignCard(temp, folder, card, true);
}

void EventChannel::onCardRequested(QString temp, QString folder, QString Card, int option)
{
    switch (option) {
    case 0: showPrintCard(temp, folder, Card); break;
    case 2: showDesignCard(temp, folder, Card, true); break;
    case 4: onCopyCardRequested(); break;
    case 5: onCutCardRequested(); break;
    case 6: onRenameCardByQuickBarRequested(temp, folder, Card); break;
    case 8: onDeleteCardRequested(); break;
    case 9: showCardSizeDialog(GenerateCardInfo(), false); break;
    case 10: onExportCardRequested(); break;
    case 11: onToppingRequested(); break;
    case 12: onUnToppingRequested(); break;
    default: break;
    }
}

// ------------------------------------------------------------- saving cards

bool EventChannel::saveDesignCard()
{
    WorkSpace *space = m_ptrDesignWorkSpace->currentWorkSpace();
    if (!space)
        return false;
    if (!space->isFromStore())
        return saveCardInPlace(space);
    if (space->isNewCard())
        return createNewCard(space, false);
    if (isUserTemplateFolderName(space->cardName()))
        return saveCardInPlace(space);
    return createNewCard(space, true);
}

void EventChannel::onDesignSaveRequested()
{
    saveDesignCard();
}

bool EventChannel::createNewCard(WorkSpace *space, bool chooseFolder)
{
    // The name question runs until a free name is given or it is cancelled.
    for (;;) {
        QString folder = space->cardFolder();
        const bool offerFolders = chooseFolder || folder == QLatin1String("All");
        QStringList folders;
        if (offerFolders) {
            if (TempFolderWidget *group =
                    m_ptrDesignFolderTabWidget->tempFolderWidgetByName(Tools::userTemplateFolderName()))
                folders = group->folderNames();
        }
        const EDIT_DLG_DATA answer = showColumnEditDialog(
            QStringLiteral(":/CardManagement/Head/Images/CardManagement_RenameCard.svg"), tr("Card Name"),
            tr("Create New Card"), m_ptrDesignTab->tabText(m_ptrDesignTab->currentIndex()), offerFolders, folders);
        if (!answer.accepted)
            return false;
        const QString name = answer.text;
        if (name.isEmpty()) {
            showMessageDialog(tr("Failed to New Card!"),
                              tr("New Card name should contain Chinese characters, \nEnglish letters, Digits, "
                                 "underline only, \nand not be empty!"),
                              Warning, false, 416, 188);
            return false;
        }
        if (m_ptrDesignPickupCard->cardExists(name)) {
            showMessageDialog(tr("%1 already exists.").arg(name), QString(), Tips, false, 416, 188);
            continue;
        }
        if (offerFolders && !answer.choiceText.isEmpty())
            folder = answer.choiceText;

        const QString oldKey = space->cardPath();
        const QString oldFolder = space->cardFolder();
        const QString oldTemp = space->cardName();
        space->setCardFolder(folder);
        space->setCardName(Tools::userTemplateFolderName());
        space->setCardPath(name);
        if (!space->saveCardToStore()) {
            // Nothing was written: the card keeps its name and stays unsaved.
            space->setCardFolder(oldFolder);
            space->setCardName(oldTemp);
            space->setCardPath(oldKey);
            showMessageDialog(tr("Save failed"), QString(), Tips, false, 416, 188);
            return false;
        }
        m_ptrDesignTab->renameCardTab(oldKey, name);
        addSavedCardTiles(folder, name);
        space->setSaved(true);
        space->setIsNewCard(false);
        return true;
    }
}

void EventChannel::addSavedCardTiles(const QString &folder, const QString &card)
{
    addCardTiles(Tools::userTemplateFolderName(), folder, card, false);
}

void EventChannel::addCardTiles(const QString &temp, const QString &folder, const QString &card, bool focusPrint)
{
    XmlDatabaseSource header(card, 0);
    const CardDetailRecord record = header.cardNamesWithDatabase(card);
    const QPixmap front = header.screenShot(record, QStringLiteral("frontScreenShot"));
    const QPixmap back = header.screenShot(record, QStringLiteral("backScreenShot"));
    const QString size = header.cardSize(record);
    const QString db = header.databaseName(record);
    const auto add = [&](PickupCard *list, const QString &name, bool focus) {
        TempFolderWidget *group = list->folderTabWidget()->tempFolderWidgetByName(temp);
        CardFolder *page = group ? group->folderByName(name) : nullptr;
        if (!page)
            return; // a folder the list does not show is skipped
        Card *tile = page->addCard(card, size, db, front, back, false);
        // The "All" page places the new tile among its folder's tiles.
        if (name == QLatin1String("All"))
            page->placeNewCard(folder);
        page->uncheckCard();
        if (focus && tile)
            list->focusCardLater(tile);
    };
    add(m_ptrDesignPickupCard, QStringLiteral("All"), false);
    if (folder != QLatin1String("All"))
        add(m_ptrDesignPickupCard, folder, true);
    add(m_ptrPrintPickupCard, QStringLiteral("All"), false);
    if (folder != QLatin1String("All"))
        add(m_ptrPrintPickupCard, folder, focusPrint);
}

bool EventChannel::saveCardInPlace(WorkSpace *space)
{
    bool written = false;
    if (space->isFromStore()) {
        written = space->saveCardToStore();
        if (written)
            refreshCardTiles(space->cardName(), space->cardFolder(), space->cardPath());
    } else {
        space->setFilePath(space->cardPath());
        written = space->saveCardToFile();
    }
    if (!written) {
        // The card keeps its changes, so closing it still asks.
        showMessageDialog(tr("Save failed"), QString(), Tips, false, 416, 188);
        return false;
    }
    space->setSaved(true);
    return true;
}

void EventChannel::onPrintSaveRequested()
{
    savePrintCard();
}

bool EventChannel::savePrintCard()
{
    WorkSpace *front = m_ptrPrintWorkSpace->currentFrontWorkSpace();
    if (!front)
        return false;
    if (!isUserTemplateFolderName(front->cardName())) {
        showMessageDialog(tr("Save failed"), tr("System template cannot be changed!"), Tips, false, 416, 188);
        return false;
    }
    if (!front->saveCardToStore()) {
        showMessageDialog(tr("Save failed"), QString(), Tips, false, 416, 188);
        return false;
    }
    refreshCardTiles(front->cardName(), front->cardFolder(), front->cardPath());
    front->setSaved(true);
    if (WorkSpace *back = m_ptrPrintWorkSpace->currentBackWorkSpace())
        back->setSaved(true);
    return true;
}

void EventChannel::refreshCardTiles(const QString &temp, const QString &folder, const QString &card)
{
    XmlDatabaseSource header(card, 0);
    const CardDetailRecord record = header.cardNamesWithDatabase(card);
    const QPixmap front = header.screenShot(record, QStringLiteral("frontScreenShot"));
    const QPixmap back = header.screenShot(record, QStringLiteral("backScreenShot"));
    const QString size = header.cardSize(record);
    const QString db = header.databaseName(record);
    for (PickupCard *list : {m_ptrDesignPickupCard, m_ptrPrintPickupCard}) {
        TempFolderWidget *group = list->folderTabWidget()->tempFolderWidgetByName(temp);
        if (!group)
            continue;
        for (const QString &name : {QStringLiteral("All"), folder}) {
            CardFolder *page = group->folderByName(name);
            Card *tile = page ? page->findCard(card) : nullptr;
            if (!tile)
                continue;
            tile->updateCard(front, back, db, size);
            page->uncheckCard();
        }
    }
    if (m_ptrHistoryRecord)
        m_ptrHistoryRecord->refresh();
}

// ---------------------------------------------------------- closing, close all

void EventChannel::closeAllTabs(bool design)
{
    if (!showMessageDialog(tr("Close All Card Labels"), tr("Are You Sure You Want To Continue?"), Tips, true, 416,
                           188))
        return;
    const QStringList cards = (design ? m_ptrDesignTab : m_ptrPrintTab)->cardNames();
    for (const QString &card : cards) {
        if (design)
            onDesignTabClose(card);
        else
            onPrintTabClose(card);
    }
}

void EventChannel::onPrintTabCloseAll() { closeAllTabs(false); }
void EventChannel::onDesignTabCloseAll() { closeAllTabs(true); }
// ------------------------------------------------- new card, size, orientation

QString EventChannel::newCardName()
{
    const auto nameOf = [this] { return tr("New Card_") + QString::number(m_ptrDesignWorkSpace->openCount()); };
    QString name = nameOf();
    while (m_ptrDesignPickupCard->cardExists(name)) {
        m_ptrDesignWorkSpace->incrementOpenCount();
        name = nameOf();
    }
    return name;
}

bool EventChannel::isCardExists(QString Card)
{
    if (!m_ptrDesignPickupCard->cardExists(Card))
        return false;
    showMessageDialog(tr("%1 already exists.").arg(Card), QString(), Tips, false, 416, 188);
    return true;
}

TempFolderWidget *EventChannel::groupWithFolders(const QString &noFolderText)
{
    // A group's folder names leave its "All" page out: none means only "All".
    TempFolderWidget *group = m_ptrDesignFolderTabWidget->currentTempFolderWidget();
    if (!group)
        return nullptr;
    if (group->folderNames().isEmpty()) {
        showMessageDialog(noFolderText, QString(), Tips, false, 416, 188);
        return nullptr;
    }
    return group;
}

void EventChannel::showCardSizeDialog(GenerateCardInfo info, bool isShowByDatabase)
{
    TempFolderWidget *group = groupWithFolders(tr("There is no card folder currently.\nPlease create a new card folder."));
    if (!group)
        return;
    NewCardByDefine dialog(true, true);
    dialog.setCardName(newCardName());
    // The dialog asks before it takes a name; true refuses it.
    connect(&dialog, &NewCardByDefine::checkExistName, this, &EventChannel::isCardExists, Qt::DirectConnection);
    connect(&dialog, &NewCardByDefine::onclickedNewOk, this, [this, &dialog, info, isShowByDatabase] {
        QList<QPair<int, Layer_Type>> layers;
        const QList<QPair<int, QString>> chosen = dialog.overlayerSettings();
        const QList<int> types = dialog.overlayerTypeCodes();
        for (int i = 0; i < chosen.size(); ++i)
            layers << qMakePair(chosen.at(i).first, i < types.size() ? types.at(i) : layerTypeOfLetter(chosen.at(i).second));
        const ORIENT_TYPE orientation = dialog.isPortrait() ? ORIENT_PORTRAIT : ORIENT_LANDSCAPE;
        onCreateDesignSpace(dialog.cardSizeMm(), dialog.cardName(), orientation, layers, info, isShowByDatabase);
    });
    runDialog(&dialog);
}

void EventChannel::onCreateDesignSpace(QSizeF size, QString newName, ORIENT_TYPE orientation,
                                       QList<QPair<int, Layer_Type>> layerTypeList, GenerateCardInfo info,
                                       bool isShowByDatabase)
{
    const QString folder = m_ptrDesignFolderTabWidget->currentFolderName();
    const QString temp = m_ptrDesignFolderTabWidget->currentTabText();
    m_ptrTitle->setPageMode(3);
    m_ptrToolBar->show();
    m_ptrToolBar->setCurrentPage(1);
    m_ptrMainWidget->setCurrentPage(1);
    {
        const QSignalBlocker blocker(m_ptrDesignTab);
        m_ptrDesignTab->show();
        m_ptrDesignTab->addCardTab(folder, newName);
        m_ptrDesignTab->setCurrentCardTab(newName);
    }
    m_ptrDesignWorkSpace->incrementOpenCount();
    const int index = m_ptrDesignWorkSpace->openCard(folder, temp, newName, orientation == ORIENT_LANDSCAPE,
                                                     m_ptrDesignWorkSpace->rfidSettings());
    m_ptrDesignWorkSpace->setCurrentIndex(index);
    m_ptrCardManagementWidget->switchPage(1);
    WorkSpace *space = m_ptrDesignWorkSpace->currentWorkSpace();
    CardWidget *widget = m_ptrDesignWorkSpace->currentCardWidget();
    if (!space || !widget)
        return;
    space->buildLayout(layerTypeList);
    space->setFromStore(true);
    space->setCardPath(newName);
    space->setIsNewCard(true);

    const SQL_INFO &sql = info.databaseInfo;
    if (!isShowByDatabase) {
        space->unbindDatabase();
        setNoPrinterSource();
    } else if (sql.isLocalDB) {
        space->addObjsByLocalDbRowContent(info.tableName, info.faceFields);
        space->bindLocalDatabase(sql);
        if (m_ptrPrinterProcess)
            m_ptrPrinterProcess->setDataSource(nullptr, true);
    } else if (!showExternalDB(sql)) {
        // The failed connection has been reported; the card opens unbound.
        space->unbindDatabase();
        setNoPrinterSource();
    } else {
        space->addObjsByExternalDbRowContent(info.tableName, info.faceFields);
        SqlProtocol *source = m_ptrBrowseWidget->sqlProtocolByName(tabNameOf(sql.DB_Name));
        space->bindExternalSource(sql, source);
        if (m_ptrPrinterProcess)
            m_ptrPrinterProcess->setDataSource(source, false);
    }

    widget->setCardSizeByDefine(size);
    widget->setCardOrientation(orientation);
    widget->refreshDatabasePanel(space);
    if (CardFormatContainer *format = widget->cardFormatContainer())
        format->refreshLayerStack(false);
    widget->cardSizeChanged();
    widget->orientationChanged();
    widget->dbConnectionChanged();

    connectDesignSpace(space);
    if (space->objManage())
        space->objManage()->setPaintMode(0);
    handToPropertyBar(space, widget);
    connectObjectManagers(space->cardType());
    space->setSaved(false);
    m_ptrToolBar->cardDesign->setToolBarEnabled(true);
    if (CardInfoExpandable *panel = widget->cardInfoPanel()) {
        if (isShowByDatabase)
            panel->setRecordValue(info.rowCursor);
        panel->expand();
    }
}

void EventChannel::onChangedDesignSpace(QSizeF size, ORIENT_TYPE orientation)
{
    CardWidget *widget = m_ptrDesignWorkSpace->currentCardWidget();
    if (!widget)
        return;
    widget->setCardSizeByDefine(size);
    widget->setCardOrientation(orientation);
    widget->cardSizeChanged();
    widget->orientationChanged();
    if (WorkSpace *space = m_ptrDesignWorkSpace->currentWorkSpace())
        space->setSaved(false);
}

void EventChannel::onChangedSizeOrient()
{
    CardType *type = m_ptrDesignWorkSpace->currentCardType();
    CardWidget *widget = m_ptrDesignWorkSpace->currentCardWidget();
    WorkSpace *space = m_ptrDesignWorkSpace->currentWorkSpace();
    if (!type || !widget || !space)
        return;
    NewCardByDefine dialog(type->orientation() == ORIENT_LANDSCAPE, false);
    dialog.setCardSize(type->cardSize());
    QList<QPair<int, QString>> layers;
    for (int i = 0; i < type->overlayerIds().size(); ++i) {
        const int id = type->overlayerIdAt(i);
        if (id == -1)
            continue;
        layers << qMakePair(id, overlayerLetter(type->frontOverlayer(i)));
    }
    dialog.setOverlayerSelection(layers);
    if (runDialog(&dialog) != 1)
        return;

    QList<QPair<int, int>> chosen;
    const QList<QPair<int, QString>> settings = dialog.overlayerSettings();
    const QList<int> types = dialog.overlayerTypeCodes();
    for (int i = 0; i < settings.size(); ++i)
        chosen << qMakePair(settings.at(i).first, i < types.size() ? types.at(i) : layerTypeOfLetter(settings.at(i).second));
    type->syncOverlayers(chosen);
    if (CardFormatContainer *format = widget->cardFormatContainer())
        format->refreshLayerStack(true);
    onChangedDesignSpace(dialog.cardSizeMm(), dialog.isPortrait() ? ORIENT_PORTRAIT : ORIENT_LANDSCAPE);
    // Connections are unique and connectCanvas drops its old ones first:
    // layers that were there keep one connection each, new ones get theirs.
    connectObjectManagers(type);
    for (int i = 0; i < type->overlayerIds().size(); ++i) {
        space->connectCanvas(type->frontOverlayer(i));
        space->connectCanvas(type->backOverlayer(i));
    }
}

void EventChannel::onGenerateCardFromDbTable(GenerateCardInfo info)
{
    m_ptrNavigationBar->setCurrentNavigation(kDesignKey);
    onNavigationTextChanged(kDesignKey);
    showCardSizeDialog(info, true);
}

// --------------------------------------------------------- import and export

namespace {

const char kNoCardFolder[] =
    QT_TRANSLATE_NOOP("EventChannel", "There is no card folder currently.\nPlease create a new card folder.");

std::unique_ptr<FileDataStreamHandle> newFileHandle()
{
    auto handle = std::make_unique<FileDataStreamHandle>();
    handle->setDialogProvider(std::make_unique<KitFileDialogProvider>());
    return handle;
}

void fadeTip(int kind, const QString &text)
{
    TipsDialog tip(kind, text);
    tip.setAttribute(Qt::WA_ShowModal);
    tip.startFadeAnimation();
    tip.exec();
}

} // namespace

void EventChannel::onImportCardRequested()
{
    TempFolderWidget *group = groupWithFolders(tr(kNoCardFolder));
    if (!group)
        return;
    const QString temp = m_ptrDesignFolderTabWidget->currentTabText();
    QString folder = m_ptrDesignFolderTabWidget->currentFolderName();
    if (folder == QLatin1String("All")) {
        QStringList names = group->folderNames();
        names.removeAll(QStringLiteral("All"));
        if (names.size() == 1) {
            folder = names.first();
        } else {
            const InputDialogResult chosen = showNameInputDialog(
                QStringLiteral(":/CardManagement/Head/Images/CardManagement_Import.svg"), tr("Select card folder"),
                names);
            if (!chosen.accepted || !names.contains(chosen.choiceText))
                return;
            folder = chosen.choiceText;
        }
        if (CardFolder *page = group->folderByName(folder))
            group->setCurrentFolder(page);
    }
    const std::unique_ptr<FileDataStreamHandle> handle = newFileHandle();
    const QStringList paths = handle->selectImportFiles();
    for (const QString &path : paths)
        importCardFile(path, temp, folder, handle.get());
}

QString EventChannel::importCardFile(const QString &path, const QString &temp, const QString &folder,
                                     FileDataStreamHandle *handle)
{
    const QString name = QFileInfo(path).completeBaseName();
    handle->setFilePath(path);
    if (handle->filePath().isEmpty())
        return QString();
    if (m_ptrDesignPickupCard->cardExists(name)) {
        // An open card is never replaced under its tab.
        if (refuseIfCardOpen(name))
            return QString();
        const bool system = m_ptrDesignPickupCard->isSystemTemplateCard(name);
        const QString text = system ? tr("The same card already exists\n in the system template: %1").arg(name)
                                    : tr("The same card already exists: %1").arg(name);
        const int answer = askReplaceOrRename(text, !system);
        if (answer == 0 && !system) {
            const QString stored = cardFolderRecord(name).itemName();
            return importReplacingCard(temp, folder, name, folder == stored, stored, handle) ? name : QString();
        }
        if (answer == 3)
            return importCardUnderNewName(temp, folder, name, handle);
        return QString();
    }
    if (!handle->importCard(temp, folder, name, 5))
        return QString();
    addImportedCardTiles(temp, folder, name);
    return name;
}

bool EventChannel::importReplacingCard(const QString &temp, const QString &folder, const QString &name,
                                       bool sameFolder, const QString &oldFolder, FileDataStreamHandle *handle)
{
    const int mode = sameFolder ? 1 : 2;
    if (!handle->importCard(temp, folder, name, mode))
        return false;
    if (mode == 1) {
        refreshCardTiles(temp, folder, name);
        return true;
    }
    m_ptrDesignPickupCard->deleteCard(temp, oldFolder, name);
    m_ptrPrintPickupCard->deleteCard(temp, oldFolder, name);
    addImportedCardTiles(temp, folder, name);
    return true;
}

QString EventChannel::importCardUnderNewName(const QString &temp, const QString &folder, const QString &name,
                                             FileDataStreamHandle *handle)
{
    for (;;) {
        const EDIT_DLG_DATA answer =
            showColumnEditDialog(QStringLiteral(":/CardManagement/Head/Images/CardManagement_RenameCard.svg"),
                                 tr("Card Name"), tr("Rename Card"), name, false, QStringList());
        if (!answer.accepted)
            return QString();
        const QString newName = answer.text;
        if (newName.isEmpty()) {
            showMessageDialog(tr("Failed to rename card!"),
                              tr("Card name should contain Chinese characters, \nEnglish letters, Digits, "
                                 "underline only, \nand not be empty!"),
                              Warning, false, 416, 188);
            continue;
        }
        if (m_ptrDesignPickupCard->cardExists(newName)) {
            showMessageDialog(tr("%1 already exists.").arg(newName), QString(), Tips, false, 416, 188);
            continue;
        }
        if (handle->importCard(temp, folder, newName, 3)) {
            addImportedCardTiles(temp, folder, newName);
            return newName;
        }
    }
}

void EventChannel::addImportedCardTiles(const QString &temp, const QString &folder, const QString &card)
{
    addCardTiles(temp, folder, card, true);
}

void EventChannel::onExportCardRequested()
{
    TempFolderWidget *group = groupWithFolders(tr(kNoCardFolder));
    if (!group)
        return;
    CardFolder *page = group->currentFolder();
    if (!page)
        return;
    QList<Card *> tiles = page->markedCards();
    if (tiles.isEmpty() && page->checkedCard())
        tiles << page->checkedCard();
    if (tiles.isEmpty()) {
        fadeTip(1, tr("Please select card"));
        return;
    }
    QStringList names;
    for (Card *tile : qAsConst(tiles)) {
        m_ptrDesignPickupCard->ensureCardVisible(tile);
        names << tile->cardName();
    }
    if (newFileHandle()->exportCards(names))
        fadeTip(2, tr("Exported successfully"));
    else
        showMessageDialog(tr("Card export failed."), tr("Please select the target Card and then \nclick export."),
                          Warning, false, 416, 188);
}

void EventChannel::onExportFolderRequested()
{
    const QString user = Tools::userTemplateFolderName();
    const QString system = Tools::systemTemplateFolderName();
    const InputDialogResult chosen =
        showNameInputDialog(QStringLiteral(":/CardManagement/Head/Images/CardManagement_Export.svg"),
                            tr("Please choose the exported folder"), {user, system, tr("All")});
    if (!chosen.accepted)
        return;
    const QString code = chosen.choiceText == user     ? QStringLiteral("003")
                         : chosen.choiceText == system ? QStringLiteral("002")
                                                       : QStringLiteral("001");
    newFileHandle()->exportFolder(code);
}

// ------------------------------------------- database connection of a card

bool EventChannel::bindToOpenConnection(WorkSpace *space, const SQL_INFO &info, bool bindCard)
{
    if (!showExternalDB(info)) {
        if (space) {
            space->unbindDatabase();
            setNoPrinterSource();
        }
        return false;
    }
    // A connection made from another page connects the tab only.
    if (space && bindCard && m_ptrNavigationBar->currentNavigation() == kDesignKey) {
        SqlProtocol *source = m_ptrBrowseWidget->sqlProtocolByName(tabNameOf(info.DB_Name));
        space->bindExternalSource(info, source);
        if (m_ptrPrinterProcess)
            m_ptrPrinterProcess->setDataSource(source, false);
    }
    return true;
}

bool EventChannel::connectExternalSqlList()
{
    WorkSpace *space = m_ptrDesignWorkSpace->currentWorkSpace();
    SqlConnectDialog wizard;
    runDialog(&wizard);
    if (wizard.resultCode() != 0)
        return false;
    return bindToOpenConnection(space, wizard.connectionInfo(), true);
}

void EventChannel::refreshChooserBinding(CardWidget *widget)
{
    widget->dbConnectionChanged();
    if (!m_ptrDesignWorkSpace->rfidSettings() || !m_ptrRFIDSettings)
        return;
    WorkSpace *space = widget->workSpace();
    m_ptrRFIDSettings->magStripeBatchPage()->setWorkSpace(space);
    m_ptrRFIDSettings->setCardType(space ? space->cardType() : nullptr);
    m_ptrRFIDSettings->noContactPage()->setWorkSpace(space);
    m_ptrRFIDSettings->onDatabaseBound();
}

void EventChannel::showConnectDialogs()
{
    WorkSpace *space = m_ptrDesignWorkSpace->currentWorkSpace();
    CardWidget *widget = m_ptrDesignWorkSpace->currentCardWidget();
    if (!space || !widget)
        return;
    space->clearAllSelections();
    SQL_INFO info;
    DatabaseConnectDialog chooser;
    chooser.setConnectionNames(m_ptrSubTabBar ? m_ptrSubTabBar->tableNames() : QStringList());
    if (runDialog(&chooser) != QDialog::Accepted)
        return;
    switch (chooser.choice()) {
    case DatabaseConnectDialog::LocalDatabase:
        info.DB_Name = QStringLiteral("Local Database");
        info.DB_Type = QStringLiteral("SQLite3");
        info.isLocalDB = true;
        space->bindLocalDatabase(info);
        if (m_ptrPrinterProcess)
            m_ptrPrinterProcess->setDataSource(nullptr, true);
        break;
    case DatabaseConnectDialog::ConnectedDatabase: {
        InfoTabWidget *page = m_ptrBrowseWidget->infoTabWidgetByName(chooser.selectedConnectionName());
        if (!page) {
            space->unbindDatabase();
            setNoPrinterSource();
            break;
        }
        info = page->connectionSettings();
        bindToOpenConnection(space, info, true);
        break;
    }
    case DatabaseConnectDialog::NewDatabase:
        if (!connectExternalSqlList())
            return;
        break;
    default:
        return;
    }
    refreshChooserBinding(widget);
}


// ------------------------------------------------------- folders and pinning

bool EventChannel::verifyFolderName(EDIT_DLG_DATA dlgData)
{
    struct Reserved
    {
        QStringList names;
        const char *message;
    };
    static const Reserved rows[] = {
        {{QString()}, QT_TR_NOOP("Folder name must not be empty.")},
        {{QStringLiteral("All"), QStringLiteral("全部")}, QT_TR_NOOP("Folder cannot be named all.")},
        {{QStringLiteral("User Template"), QStringLiteral("ユーザーテンプレート"), QStringLiteral("用户模板")},
         QT_TR_NOOP("Folder cannot be named User Template.")},
        {{QStringLiteral("System Template"), QStringLiteral("システムテンプレート"), QStringLiteral("系统模板")},
         QT_TR_NOOP("Folder cannot be named System Template.")},
    };
    const QString name = dlgData.text;
    for (const Reserved &row : rows) {
        const bool hit = row.names.first().isNull() ? name.isEmpty() : row.names.contains(name);
        if (hit) {
            showMessageDialog(tr(row.message), QString(), Warning, false, 416, 188);
            return false;
        }
    }
    return true;
}

void EventChannel::onCreateNewFolderRequested()
{
    for (;;) {
        const EDIT_DLG_DATA answer =
            showColumnEditDialog(QStringLiteral(":/CardManagement/Head/Images/CardManagement_NewFolder.svg"),
                                 tr("Folder Name"), tr("Create folder"), QString(), false, QStringList());
        if (!answer.accepted)
            return;
        if (!verifyFolderName(answer))
            continue;
        // True when a folder of that name is already there.
        if (m_ptrDesignPickupCard->createFolderRecord(answer.text)) {
            showMessageDialog(tr("Folder name already exist."), QString(), Warning, false, 416, 188);
            continue;
        }
        const QString temp = m_ptrDesignFolderTabWidget->currentTabText();
        m_ptrDesignPickupCard->createFolder(temp, answer.text);
        m_ptrPrintPickupCard->createFolder(temp, answer.text);
        return;
    }
}

bool EventChannel::folderHasOpenCard(CardFolder *folder, bool printSide)
{
    if (!folder)
        return false;
    const QStringList cards = (printSide ? m_ptrPrintTab : m_ptrDesignTab)->cardNames();
    for (const QString &tab : cards) {
        QString name = tab;
        if (printSide)
            name.remove(tr("Temp-"));
        if (folder->findChild<QObject *>(name)) {
            showMessageDialog(tr("%1 contains %2 which is opened!").arg(folder->folderName(), name), QString(),
                              Tips, false, 416, 188);
            return true;
        }
    }
    return false;
}

bool EventChannel::isFolderInUse(TempFolderWidget *designGroup, TempFolderWidget *printGroup)
{
    const QString name = m_ptrDesignFolderTabWidget->currentFolderName();
    if (designGroup && folderHasOpenCard(designGroup->folderByName(name), false))
        return true;
    return printGroup && folderHasOpenCard(printGroup->folderByName(name), true);
}

bool EventChannel::chooseFolderOfGroup(int indxOfTab, bool rename, TempFolderWidget **designGroup,
                                       TempFolderWidget **printGroup)
{
    TempFolderWidget *current = m_ptrDesignFolderTabWidget->currentTempFolderWidget();
    if (!current)
        return false;
    if (current->folderNames().isEmpty()) {
        showMessageDialog(tr("There is no card folder currently.\nPlease create a new card folder."), QString(), Tips,
                          false, 416, 188);
        return false;
    }
    *designGroup = m_ptrDesignFolderTabWidget->tempFolderWidgetAt(indxOfTab);
    if (!*designGroup)
        return false;
    *printGroup = m_ptrPrintFolderTabWidget->tempFolderWidgetByName((*designGroup)->templateName());
    if (m_ptrDesignFolderTabWidget->currentFolderName() == QLatin1String("All")) {
        QStringList names = (*designGroup)->folderNames();
        names.removeAll(QStringLiteral("All"));
        const InputDialogResult chosen = showNameInputDialog(
            rename ? QStringLiteral(":/CardManagement/Head/Images/CardManagement_RenameFolder.svg")
                   : QStringLiteral(":/CardManagement/Head/Images/CardManagement_DeleteFolder.svg"),
            rename ? tr("Rename Folder") : tr("Delete folder"), names);
        if (!chosen.accepted || chosen.choiceText.isEmpty())
            return false;
        if (CardFolder *page = (*designGroup)->folderByName(chosen.choiceText))
            (*designGroup)->setCurrentFolder(page);
    }
    return !isFolderInUse(*designGroup, *printGroup);
}

void EventChannel::onRenameFolderRequested(int indxOfTab)
{
    TempFolderWidget *group = nullptr;
    TempFolderWidget *printGroup = nullptr;
    if (!chooseFolderOfGroup(indxOfTab, true, &group, &printGroup))
        return;
    const QString oldName = m_ptrDesignFolderTabWidget->currentFolderName();
    for (;;) {
        const EDIT_DLG_DATA answer =
            showColumnEditDialog(QStringLiteral(":/CardManagement/Head/Images/CardManagement_RenameFolder.svg"),
                                 tr("Folder Name"), tr("Rename Folder"), oldName, false, QStringList());
        if (!answer.accepted)
            return;
        if (!verifyFolderName(answer))
            continue;
        if (m_ptrDesignPickupCard->folderExists(answer.text)) {
            showMessageDialog(tr("Folder name already exist."), QString(), Warning, false, 416, 188);
            continue;
        }
        if (onRenameFolderFromDb(oldName, answer.text)) {
            m_ptrDesignPickupCard->renameFolder(group->templateName(), oldName, answer.text);
            m_ptrPrintPickupCard->renameFolder(group->templateName(), oldName, answer.text);
        }
        return;
    }
}

void EventChannel::onRenameCurrentFolderRequested()
{
    onRenameFolderRequested(m_ptrDesignFolderTabWidget->currentIndex());
}

bool EventChannel::onRenameFolderFromDb(QString oldFolder, QString newFolder)
{
    std::unique_ptr<FolderService> folders(createFolderService());
    return folders->renameFolder(oldFolder, newFolder);
}

void EventChannel::onDeleteFolderRequested(int indxOfTab)
{
    TempFolderWidget *group = nullptr;
    TempFolderWidget *printGroup = nullptr;
    if (!chooseFolderOfGroup(indxOfTab, false, &group, &printGroup))
        return;
    const QString folder = m_ptrDesignFolderTabWidget->currentFolderName();
    if (!showMessageDialog(tr("Delete %1 ?").arg(folder),
                           tr("After deleting the card folder, the card folder \ncannot be recovered!"), Tips, true,
                           416, 188))
        return;
    if (deleteFolderFromDb(folder)) {
        m_ptrDesignPickupCard->deleteFolder(group->templateName(), folder, false);
        m_ptrPrintPickupCard->deleteFolder(group->templateName(), folder, true);
    }
}

void EventChannel::onDeleteCurrentFolderRequested()
{
    onDeleteFolderRequested(m_ptrDesignFolderTabWidget->currentIndex());
}

bool EventChannel::deleteFolderFromDb(QString folder)
{
    TempFolderWidget *group = m_ptrDesignFolderTabWidget->currentTempFolderWidget();
    CardFolder *page = group ? group->folderByName(folder) : nullptr;
    if (!page || page->folderRecords().isEmpty())
        return false; // no record: nothing the store could be asked to delete
    const int id = page->folderRecords().first().id();
    if (id < 0)
        return false;
    std::unique_ptr<FolderService> folders(createFolderService());
    return folders->deleteFolder(id);
}

void EventChannel::setTopping(bool topping)
{
    const bool fromDesign = m_ptrNavigationBar->currentNavigation() == kDesignKey;
    PickupCard *source = fromDesign ? m_ptrDesignPickupCard : m_ptrPrintPickupCard;
    PickupCard *mirror = fromDesign ? m_ptrPrintPickupCard : m_ptrDesignPickupCard;
    TempFolderWidget *group = source->folderTabWidget()->currentTempFolderWidget();
    CardFolder *page = group ? group->currentFolder() : nullptr;
    Card *tile = page ? page->checkedCard() : nullptr;
    if (!tile)
        return;
    const QString card = tile->cardName();
    const QString folder = tile->folderName();
    source->setCardTopping(topping, card, folder);
    mirror->setCardToppingIn(topping, card, folder, source->folderTabWidget()->currentTabText());
}

void EventChannel::onToppingRequested() { setTopping(true); }
void EventChannel::onUnToppingRequested() { setTopping(false); }

void EventChannel::synchronizatePrint(bool isTopping, QString card, QString foldername, QString tempname)
{
    m_ptrPrintPickupCard->setCardToppingIn(isTopping, card, foldername, tempname);
}

void EventChannel::synchronizateDesign(bool isTopping, QString card, QString foldername, QString tempname)
{
    m_ptrDesignPickupCard->setCardToppingIn(isTopping, card, foldername, tempname);
}

// ------------------------------------------------ clipboard, rename, delete

namespace {

const char kNoFolder[] = QT_TRANSLATE_NOOP("EventChannel",
                                           "There is no card folder currently.\nPlease create a new card folder.");

void showTip(int kind, const QString &text)
{
    TipsDialog tip(kind, text);
    tip.setAttribute(Qt::WA_ShowModal);
    tip.startFadeAnimation();
    tip.exec();
}

} // namespace

ClipboardCard EventChannel::clipboardRecordOf(Card *tile, const QString &folder, bool cut)
{
    ClipboardCard record;
    record.isCut = cut;
    record.templateName = tile->templateName();
    record.folderName = realFolderOf(folder, tile->cardName());
    record.cardName = tile->cardName();
    record.cardSize = tile->cardSize();
    record.databaseName = tile->databaseName();
    record.frontScreenShot = tile->frontScreenShot();
    record.backScreenShot = tile->backScreenShot();
    record.topping = tile->isTopping() ? 1 : 0;
    return record;
}

void EventChannel::onCopyCardRequested()
{
    const QString folder = m_ptrDesignFolderTabWidget->currentFolderName();
    if (folder.isEmpty()) {
        showMessageDialog(tr(kNoFolder), QString(), Tips, false, 416, 188);
        return;
    }
    Card *tile = m_ptrDesignFolderTabWidget->checkedCard();
    if (!tile) {
        showTip(1, tr("Please select card"));
        return;
    }
    m_ptrDesignFolderTabWidget->clearCardSelection();
    m_ptrDesignPickupCard->setClipboardCard(clipboardRecordOf(tile, folder, false));
    m_ptrDesignFolderTabWidget->setCardsCheckable(true);
    showTip(2, tr("Copied"));
}

void EventChannel::onCutCardRequested()
{
    if (m_ptrDesignFolderTabWidget->currentTabText().isEmpty()) {
        showMessageDialog(tr(kNoFolder), QString(), Tips, false, 416, 188);
        return;
    }
    Card *tile = m_ptrDesignFolderTabWidget->checkedCard();
    if (!tile) {
        showTip(1, tr("Please select card"));
        return;
    }
    if (refuseIfCardOpen(tile->cardName()))
        return;
    m_ptrDesignFolderTabWidget->clearCardSelection();
    tile->setCutDimmed(true);
    m_ptrDesignPickupCard->setClipboardCard(clipboardRecordOf(tile, tile->folderName(), true));
    m_ptrDesignFolderTabWidget->setCardsCheckable(true);
}

void EventChannel::onPasteCardRequested()
{
    TempFolderWidget *group = groupWithFolders(tr(kNoFolder));
    if (!group)
        return;
    const QString target = group->currentFolder() ? group->currentFolder()->folderName() : QString();
    ClipboardCard record = m_ptrDesignPickupCard->clipboardCard();
    qDebug().noquote() << record.cardName << ":onPasteCardRequested";
    if (target == QLatin1String("All")) {
        showMessageDialog(tr("Please select subfile paste."), QString(), Tips, false, 416, 188);
        return;
    }
    if (record.folderName.isEmpty() || record.cardName.isEmpty())
        return;
    if (record.isCut) {
        if (target == record.folderName) {
            showMessageDialog(tr("Source template name conflicts with destinate."), QString(), Tips, false, 416,
                              188);
            return;
        }
        if (!pasteCutCardFromDb(record.cardName)) {
            showMessageDialog(tr("Paste failed!"), QString(), Tips, false, 416, 188);
            return;
        }
        ClipboardCard moved = record;
        moved.folderName = target;
        m_ptrDesignPickupCard->moveCutCard(record, moved, false);
        m_ptrPrintPickupCard->moveCutCard(record, moved, true);
        m_ptrDesignPickupCard->clearClipboardCard();
        m_ptrDesignFolderTabWidget->clearCardSelection();
        m_ptrDesignFolderTabWidget->setCardsCheckable(false);
        return;
    }
    if (m_ptrDesignPickupCard->pasteCard(record))
        m_ptrPrintPickupCard->pasteCardTile(m_ptrDesignPickupCard->clipboardCard());
}

void EventChannel::onRenameCardByToolBarRequested()
{
    Card *current = m_ptrDesignPickupCard->currentCard();
    if (m_ptrDesignFolderTabWidget->checkedCard() && current)
        renameCard(Tools::userTemplateFolderName(), m_ptrDesignFolderTabWidget->currentFolderName(),
                   current->cardName());
    else
        showTip(1, tr("Please select card"));
}

void EventChannel::onRenameCardByQuickBarRequested(QString temp, QString folder, QString card)
{
    if (m_ptrDesignPickupCard->currentCard())
        renameCard(temp, folder, card);
    else
        showTip(1, tr("Please select card"));
}

void EventChannel::renameCard(const QString &temp, const QString &folder, const QString &card)
{
    TempFolderWidget *group = m_ptrDesignFolderTabWidget->tempFolderWidgetByName(temp);
    if (!group || group->folderNames().isEmpty()) {
        showMessageDialog(tr(kNoFolder), QString(), Tips, false, 416, 188);
        return;
    }
    if (folder.isEmpty() || card.isEmpty()) {
        showTip(1, tr("Please select card"));
        return;
    }
    if (refuseIfCardOpen(card))
        return;
    const QString ownFolder = realFolderOf(folder, card);
    QList<Card *> tiles;
    const auto collect = [&tiles, &card](TempFolderWidget *g, const QString &name) {
        CardFolder *page = g ? g->folderByName(name) : nullptr;
        if (Card *tile = page ? page->findCard(card) : nullptr)
            tiles << tile;
    };
    Card *current = m_ptrDesignPickupCard->currentCard();
    if (current)
        tiles << current;
    collect(group, folder == QLatin1String("All") ? ownFolder : QStringLiteral("All"));
    TempFolderWidget *printGroup =
        m_ptrPrintFolderTabWidget->tempFolderWidgetByName(Tools::userTemplateFolderName());
    collect(printGroup, QStringLiteral("All"));
    collect(printGroup, ownFolder);
    if (current)
        m_ptrDesignPickupCard->ensureCardVisible(current);
    for (;;) {
        const EDIT_DLG_DATA answer =
            showColumnEditDialog(QStringLiteral(":/CardManagement/Head/Images/CardManagement_RenameCard.svg"),
                                 tr("Card Name"), tr("Rename Card"), card, false, QStringList());
        if (!answer.accepted)
            return;
        const QString name = answer.text;
        if (name.isEmpty()) {
            showMessageDialog(tr("Failed to rename card!"),
                              tr("Card name should contain Chinese characters, \nEnglish letters, Digits, "
                                 "underline only, \nand not be empty!"),
                              Warning, false, 416, 188);
            continue;
        }
        if (name == card)
            return;
        if (m_ptrDesignPickupCard->cardExists(name)) {
            showMessageDialog(tr("%1 already exists.").arg(name), QString(), Tips, false, 416, 188);
            continue;
        }
        if (!renameCardFromDb(card, name)) {
            showMessageDialog(tr("%1 rename failed.").arg(name), QString(), Tips, false, 416, 188);
            return;
        }
        for (Card *tile : qAsConst(tiles))
            tile->setCardName(name);
        if (m_ptrHistoryRecord)
            m_ptrHistoryRecord->updateCardEntry(temp, card, folder, temp, name, folder);
        return;
    }
}

void EventChannel::onDeleteCardRequested()
{
    TempFolderWidget *group = groupWithFolders(tr(kNoFolder));
    if (!group)
        return;
    Card *tile = m_ptrDesignFolderTabWidget->checkedCard();
    if (!tile) {
        showTip(1, tr("Please select card"));
        return;
    }
    if (!showMessageDialog(tr("Delete %1 ?").arg(tile->cardName()),
                           tr("After deleting the card, the card cannot be \nrecovered!"), Tips, true, 416, 188))
        return;
    qDebug() << ":Delete card: ShowCard";
    m_ptrDesignPickupCard->ensureCardVisible(tile);
    const QString card = tile->cardName();
    const QString temp = tile->templateName();
    const bool pinned = tile->isTopping();
    qDebug() << ":Delete card: AllFolder getDictItemName";
    const QString folder = realFolderOf(tile->folderName(), card);
    qDebug() << ":Delete card: Check isCardOpened";
    if (refuseIfCardOpen(card))
        return;
    qDebug() << ":Delete card: setCurrentTempFolderByName";
    m_ptrPrintPickupCard->showTemplateTab(temp);
    qDebug() << ":Delete card: deleteCardFromDb";
    if (!deleteCardFromDb(folder, card, pinned)) {
        showMessageDialog(tr("Failed to delete!"), QString(), Warning, false, 416, 188);
        return;
    }
    qDebug() << ":Delete card: deleteCardFromUI(design)";
    m_ptrDesignPickupCard->deleteCard(temp, folder, card);
    qDebug() << ":Delete card: deleteCardFromUI(print)";
    m_ptrPrintPickupCard->deleteCard(temp, folder, card);
}
