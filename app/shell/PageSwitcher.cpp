/*
 * Brings the right page, tab bars, title mode and tool-bar page to the front for each navigation
 * entry and tab. A navigation key enters at onNavigationTextChanged(), which picks a show method;
 * for the print and design pages this goes on to the home tab or to the card in front. The card
 * tab handlers select the tab, show the card and finish with handToPrinter(). Two pieces of state
 * steer this: m_inTabChange keeps a tab selected here from starting the same work again, and
 * m_printHold postpones hand-overs until releasePrintHandOver().
 */
#include "shell/PageSwitcher.h"

#include "cards/CardManagementWidget.h"
#include "cards/CardPrintWidget.h"
#include "cards/FolderTabWidget.h"
#include "cards/TabPageCardManagementHead.h"
#include "cards/TemplateNames.h"
#include "clientinfo/browser/BrowseWidget.h"
#include "clientinfo/page/InfoWidget.h"
#include "clientinfo/page/TabPageClientsInfoEdit.h"
#include "clientinfo/tables/ReportSearchDialog.h"
#include "common/dialogs/MessageDialogs.h"
#include "design/document/CardType.h"
#include "design/view/PrintCanvasView.h"
#include "design/widgets/CardWidget.h"
#include "design/widgets/CardWorkSpace.h"
#include "design/widgets/ZoomBarPanel.h"
#include "design/workspace/WorkSpace.h"
#include "printing/BottomToolPagePrint.h"
#include "printing/PrinterProcess.h"
#include "properties/PropertyBar_Print.h"
#include "shell/ChannelShared.h"
#include "shell/MainWidget.h"
#include "shell/NavigationBar.h"
#include "shell/ParentTabBar.h"
#include "shell/PrintRequests.h"
#include "shell/SubTabBar.h"
#include "shell/TabPageCardDesign.h"
#include "shell/Title.h"
#include "shell/ToolBar.h"

#include <QDebug>
#include <QScopedValueRollback>
#include <QTimer>

using namespace channel;

// The Pages struct is copied, but its pointers and the PrintRequests reference are not owned, so
// those objects have to outlive their use here.
PageSwitcher::PageSwitcher(const Pages &pages, PrintRequests &print, std::function<void()> openHelp,
                           QObject *parent)
    : QObject(parent)
    , m_pages(pages)
    , m_print(print)
    , m_openHelp(std::move(openHelp))
{
}

void PageSwitcher::navigateTo(const QString &key)
{
    // onNavigationTextChanged() reads previousNavigation() from this bar, so the bar is set before
    // the handler runs.
    m_pages.navigationBar->setCurrentNavigation(key);
    onNavigationTextChanged(key);
}

void PageSwitcher::rememberPrintLayers(const QString &card, const QList<QPair<int, int>> &layers)
{
    // A card remembered twice keeps the later layers. One never remembered yields an empty list in
    // onPrintTabClicked().
    m_printCardLayers.insert(card, layers);
}

// ----------------------------------------------------------------- switching

void PageSwitcher::onNavigationTextChanged(QString objectName)
{
    // Runs before this method changes any page, and only when the database page is being left with
    // its home tab in front; a table tab in front skips it.
    if (m_pages.navigationBar->previousNavigation() == kDatabaseKey && m_pages.subTabBar
        && m_pages.subTabBar->currentIndex() == 0)
        m_pages.infoWidget->confirmLeave();
    // The help entry only calls its callback and leaves the current page in place. A key that
    // matches none of these changes nothing.
    if (objectName == kPrintKey)
        showPrintPage();
    else if (objectName == kDesignKey)
        showDesignPage();
    else if (objectName == kDatabaseKey)
        showDatabasePage();
    else if (objectName == kSettingsKey)
        showSettingsPage();
    else if (objectName == kHelpKey)
        m_openHelp();
}

void PageSwitcher::showPrintPage()
{
    if (m_pages.printTab->currentIndex() == 0) {
        onPrintHomeTabClicked();
        return;
    }
    m_pages.designTab->hide();
    m_pages.printTab->show();
    m_pages.printBarWidget->show();
    m_pages.title->setPageMode(1);
    m_pages.mainWidget->setCurrentPage(0);
    m_pages.cardPrintWidget->switchPage(1);
    // The tab is already current, so the tab bar reports no change; the handler is called directly
    // to refresh the card and hand it to the printer.
    onPrintTabClicked(m_pages.printTab->tabText(m_pages.printTab->currentIndex()));
}

void PageSwitcher::showDesignPage()
{
    m_pages.toolBar->show();
    m_pages.designTab->show();
    m_pages.printBarWidget->hide();
    // With a card tab in front only the surroundings are restored: the card is neither shown anew
    // nor handed to the print controller.
    if (m_pages.designTab->currentIndex() != 0) {
        m_pages.printTab->hide();
        m_pages.title->setPageMode(3);
        m_pages.toolBar->setCurrentPage(1);
        m_pages.cardManagementWidget->switchPage(1);
        m_pages.mainWidget->setCurrentPage(1);
    } else {
        onDesignHomeTabClicked();
    }
}

void PageSwitcher::showDatabasePage()
{
    m_pages.designTab->hide();
    m_pages.printBarWidget->hide();
    m_pages.title->setPageMode(4);
    m_pages.toolBar->show();
    m_pages.printTab->hide();
    m_pages.toolBar->setCurrentPage(3);
    m_pages.mainWidget->setCurrentPage(2);
    m_pages.reportSearchDialog->reset(true);
}

void PageSwitcher::showSettingsPage()
{
    m_pages.designTab->hide();
    m_pages.printTab->hide();
    m_pages.printBarWidget->hide();
    m_pages.title->setPageMode(5);
    m_pages.toolBar->show();
    m_pages.mainWidget->setCurrentPage(3);
    m_pages.toolBar->setCurrentPage(4);
}

void PageSwitcher::onPrintHomeTabClicked()
{
    // Title mode 0 goes with the print home tab and 1 with a print card; the design page uses 2
    // and 3 in the same way, the database page 4 and the settings page 5. The mode is taken from
    // the tab in front on entry, before showHomeTab() below moves to index 0.
    int mode = 0;
    if (m_pages.printTab->currentIndex() != 0) {
        m_pages.toolBar->show();
        mode = 1;
    } else {
        m_pages.toolBar->hide();
    }
    m_pages.title->setPageMode(mode);
    m_pages.designTab->hide();
    m_pages.printTab->show();
    m_pages.printBarWidget->hide();
    m_pages.printTab->showHomeTab();
    m_pages.mainWidget->setCurrentPage(0);
    m_pages.cardPrintWidget->switchPage(0);
}

void PageSwitcher::onDesignHomeTabClicked()
{
    if (m_pages.designTab->currentIndex() != 0) {
        m_pages.toolBar->setCurrentPage(1);
        m_pages.title->setPageMode(3);
    } else {
        m_pages.title->setPageMode(2);
        m_pages.toolBar->setCurrentPage(0);
    }
    m_pages.printTab->hide();
    m_pages.designTab->show();
    // If a card tab was in front, this changes the tab and the bar emits homeTabClicked while this
    // method is still running.
    m_pages.designTab->showHomeTab();
    m_pages.mainWidget->setCurrentPage(1);
    m_pages.cardManagementWidget->switchPage(0);
}

void PageSwitcher::holdPrintHandOver()
{
    // A count rather than a flag, so that holds can nest; each one needs its own release.
    ++m_printHold;
}

void PageSwitcher::releasePrintHandOver(bool handOver)
{
    // After two holds, the first release takes the count from 2 to 1 and returns, its argument
    // unused; the second reaches 0 and goes on.
    if (m_printHold > 0 && --m_printHold > 0)
        return;
    // The debt is cleared either way, so a release without `handOver` drops it and no later
    // release acts on it.
    const bool owed = m_handOverOwed;
    m_handOverOwed = false;
    if (!owed || !handOver)
        return;
    // The page and tab in front now decide, not those that were in front when the debt arose.
    // Index 0 is the home tab, which has no card, and the other pages hand over nothing.
    const QString page = m_pages.navigationBar->currentNavigation();
    if (page == kPrintKey && m_pages.printTab->currentIndex() > 0) {
        if (WorkSpace *front = m_pages.printWorkSpace->currentFrontWorkSpace())
            handToPrinter(front, true);
    } else if (page == kDesignKey && m_pages.designTab->currentIndex() > 0) {
        if (WorkSpace *space = m_pages.designWorkSpace->currentWorkSpace())
            handToPrinter(space, false);
    }
}

void PageSwitcher::handToPrinter(WorkSpace *space, bool printPage)
{
    if (m_printHold > 0) {
        m_handOverOwed = true;
        return;
    }
    PrinterProcess *printer = m_pages.printerProcess;
    // Sampled before the new source is set, so the check at the end reports only a source that
    // fell silent during this call. One that was silent already is not announced again.
    const bool silentBefore = printer && !printer->silentSource().isEmpty();
    m_print.setPrinterSource(space);
    // The panel lists this card's table, or the one picked for it.
    if (printPage && printer)
        printer->setPrinter(space->cardType());
    // Said once, where this hand-over found it.
    if (printer && !silentBefore && !printer->silentSource().isEmpty())
        showFailedConnection(printer->silentSource());
}

void PageSwitcher::onPrintTabClicked(const QString &card)
{
    // setCurrentCardTab() below makes the tab bar report the change, which leads back here; the
    // flag ends that inner call at once.
    if (m_inTabChange)
        return;
    m_pages.title->setPageMode(1);
    m_pages.toolBar->hide();
    m_pages.printBarWidget->show();
    m_pages.mainWidget->setCurrentPage(0);
    // For a card without a tab, the print page still comes up but the card in front stays as it
    // was.
    if (!m_pages.printTab->containsCard(card))
        return;
    {
        // The braces end the rollback right after the tab change, so the flag is restored before
        // the rest of the work.
        const QScopedValueRollback<bool> once(m_inTabChange, true);
        m_pages.printTab->setCurrentCardTab(card);
    }
    m_pages.cardPrintWidget->switchPage(1);
    m_pages.printWorkSpace->showCard(card);
    if (CardWidget *widget = m_pages.printWorkSpace->currentCardWidget())
        widget->switchPrintBarPage(card);
    WorkSpace *front = m_pages.printWorkSpace->currentFrontWorkSpace();
    if (!front)
        return;
    front->syncRecordCursor();
    if (front->view() && m_pages.bottomToolPagePrint)
        m_pages.bottomToolPagePrint->setZoomValue(front->view()->zoomValue());
    if (m_pages.propertyBarPrint) {
        m_pages.propertyBarPrint->setWorkSpace(front, m_printCardLayers.value(card), false);
        m_pages.propertyBarPrint->setDataSource(front->externalSource(), front->isLocalDb());
    }
    // The panel is held as a ZoomBarPanel, so the cast skips the save button if it is null or
    // another kind of panel.
    if (auto *bottom = qobject_cast<BottomToolPagePrint *>(m_pages.bottomToolPagePrint))
        bottom->setSaveButtonVisible(isUserTemplateFolderName(front->cardName()));
    // Comes last because the hand-over may wait on the card's source; by then the card and its
    // panels are already set up.
    handToPrinter(front, true);
}

void PageSwitcher::onDesignTabClicked(const QString &card)
{
    if (m_inTabChange)
        return;
    m_pages.title->setPageMode(3);
    m_pages.toolBar->show();
    m_pages.toolBar->setCurrentPage(1);
    m_pages.mainWidget->setCurrentPage(1);
    if (!m_pages.designTab->containsCard(card)) {
        qDebug() << "design tab of a card not open:" << card;
        return;
    }
    {
        const QScopedValueRollback<bool> once(m_inTabChange, true);
        m_pages.designTab->setCurrentCardTab(card);
    }
    m_pages.cardManagementWidget->switchPage(1);
    m_pages.designWorkSpace->showCard(card);
    WorkSpace *space = m_pages.designWorkSpace->currentWorkSpace();
    if (!space)
        return;
    space->syncRecordCursor();
    // With false, only the source is set; the printer's table is left as it is.
    handToPrinter(space, false);
    updateUhfToolState(space);
}

// Brings a print card to the front without refreshing the side bar, the zoom value or the printer
// itself. It does not set m_inTabChange, so the bar's own tabClicked is not held back.
void PageSwitcher::activatePrintTab(const QString &card)
{
    m_pages.title->setPageMode(1);
    m_pages.toolBar->hide();
    m_pages.mainWidget->setCurrentPage(0);
    if (!m_pages.printTab->containsCard(card))
        return;
    m_pages.printTab->setCurrentCardTab(card);
    m_pages.cardPrintWidget->switchPage(1);
    m_pages.printWorkSpace->showCard(card);
}

void PageSwitcher::updateUhfToolState(WorkSpace *space)
{
    if (!space || !space->cardType())
        return;
    // The tools are enabled only while the card has no item from uhfRfidItem(), so this has to run
    // again when such an item is added or removed.
    m_pages.toolBar->cardDesign->setToolBarEnabled(space->cardType()->uhfRfidItem() == nullptr);
}

void PageSwitcher::onFolderTabClicked(int index)
{
    if (index < m_pages.designFolderTabWidget->count())
        m_pages.designFolderTabWidget->setCurrentIndex(index);
    const QString text = m_pages.designFolderTabWidget->tabText(index);
    // The folder is recognised by its caption in three languages. A renamed or newly translated
    // caption has to be added here, or its tab gets the system template sections.
    if (text == QStringLiteral("User template") || text == QStringLiteral("用户模板")
        || text == QStringLiteral("ユーザーテンプレート"))
        m_pages.toolBar->cardManagementHead->showUserTemplateSections();
    else
        m_pages.toolBar->cardManagementHead->showSystemTemplateSections();
}

void PageSwitcher::onDbHomeTabClicked(const QString &title)
{
    Q_UNUSED(title)
    if (m_pages.subTabBar)
        m_pages.subTabBar->showHomeTab();
    m_pages.browseWidget->setCurrentIndex(0);
    m_pages.toolBar->clientsInfoEdit->showLocalSections();
}

void PageSwitcher::onDbTabPressed(int index)
{
    // Index 0 is the home tab and a negative index is no tab; neither has a table to ask.
    if (!m_pages.subTabBar || index <= 0)
        return;
    const QString title = m_pages.subTabBar->tabText(index);
    if (!m_pages.subTabBar->containsTable(title))
        return;
    // The press comes before the tab bar shows the tab's page.
    BrowseWidget *browse = m_pages.browseWidget;
    // The title is captured rather than the index, which may belong to another tab by the time the
    // timer fires. With `browse` as context, the call is dropped if that widget is gone by then.
    QTimer::singleShot(0, browse, [browse, title] { browse->showCurrentSheetOf(title); });
}

void PageSwitcher::onDbTabClicked(const QString &title)
{
    if (!m_pages.subTabBar)
        return;
    if (m_pages.subTabBar->containsTable(title)) {
        m_pages.subTabBar->setCurrentTableTab(title);
        m_pages.browseWidget->showConnection(title);
    } else {
        m_pages.subTabBar->addTableTab(title, kTableIcon);
    }
    m_pages.toolBar->clientsInfoEdit->showExternalSections();
}
