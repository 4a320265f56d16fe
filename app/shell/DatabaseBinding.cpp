/*
 * Ties the cards open on the design and print pages to the databases shown as tabs on the database
 * page. A connection is opened or found again by showExternalDB; the card's work space is then
 * bound to that tab's source and the printer process is given the same one. The tab name made by
 * tabNameOf is the key that joins sub tab, browse page and card, so names are compared in that
 * form. Closing goes the other way: table pages first, then the connection, then its tab, while
 * cards that still use it are unbound.
 */
#include "shell/DatabaseBinding.h"

#include "binding/DatabaseInfoExpandable.h"
#include "clientinfo/browser/BrowseWidget.h"
#include "clientinfo/browser/InfoTabWidget.h"
#include "clientinfo/chooser/DatabaseConnectDialog.h"
#include "clientinfo/page/InfoWidget.h"
#include "clientinfo/page/TabPageClientsInfoEdit.h"
#include "clientinfo/tables/InfoTabPage.h"
#include "clientinfo/wizard/SqlConnectDialog.h"
#include "common/dialogs/MessageDialogs.h"
#include "database/external/SqlProtocol.h"
#include "design/document/CardType.h"
#include "design/face/ObjManage.h"
#include "design/widgets/CardWidget.h"
#include "design/widgets/CardWorkSpace.h"
#include "design/workspace/WorkSpace.h"
#include "encoding/RFIDSettings.h"
#include "encoding/pages/MagStripeBatchDlg.h"
#include "encoding/pages/NoContactDlg.h"
#include "printing/PrinterProcess.h"
#include "properties/AttributeContainer.h"
#include "properties/PropertyBar_Design.h"
#include "shell/NavigationBar.h"
#include "shell/PageSwitcher.h"
#include "shell/ParentTabBar.h"
#include "shell/PrintRequests.h"
#include "shell/SubTabBar.h"
#include "shell/ToolBar.h"

#include <QFileInfo>
#include <QSignalBlocker>

using namespace channel;

namespace {

// The tab name of the external database a work space is bound to; empty
// when it is unbound or bound to the local database.
QString boundTabName(WorkSpace *ws)
{
    // Unbound and local work spaces both give an empty name, so callers must rule out an empty
    // search name before comparing, or such cards would match it.
    if (!ws || ws->isLocalDb() || ws->databaseName().isEmpty())
        return QString();
    // The stored name may be a full path: "D:/lists/staff.xlsx" gives "staff", the form the tabs
    // use. Without a card type or stored name, the work space's own name is taken unchanged.
    const QString full = ws->cardType() ? ws->cardType()->databaseInfo().DB_Name : QString();
    return full.isEmpty() ? ws->databaseName() : tabNameOf(full);
}

bool isFileKind(const QString &kind)
{
    // For these kinds DB_Name is a path on disk, so bindCardDatabase can test whether it exists
    // before it tries to connect.
    return kind == QLatin1String("Microsoft Excel") || kind == QLatin1String("Microsoft Access")
           || kind == QLatin1String("SQLite3");
}

} // namespace

DatabaseBinding::DatabaseBinding(const Pages &pages, PrintRequests &print, PageSwitcher &switcher,
                                 DialogRunner runDialog, QObject *parent)
    : QObject(parent)
    , m_pages(pages)
    , m_print(print)
    , m_switcher(switcher)
    , m_runDialog(std::move(runDialog))
{
}

// --------------------------------------------------------- search and store

void DatabaseBinding::onSearchInfo(bool isPrecise, QString content)
{
    m_pages.infoWidget->onSearchInfoContent(isPrecise, content);
}

void DatabaseBinding::onReplaceReportContent(QString searchContent, QString replaceContent)
{
    m_pages.infoWidget->onReplaceInfoContent(searchContent, replaceContent);
}

void DatabaseBinding::onReplaceReportAllContent(bool isAllColumns, QString columnName, QString searchContent,
                                             QString replaceContent)
{
    m_pages.infoWidget->onReplaceInfoAllContent(isAllColumns, columnName, searchContent, replaceContent);
}

void DatabaseBinding::setLockStatus()
{
    // Copies the lock state of the table page in front to the tool bar button. With no database
    // page or no table page the button keeps its last state.
    InfoTabWidget *tabs = m_pages.browseWidget->currentInfoTabWidget();
    if (!tabs)
        return;
    InfoTabPage *page = tabs->currentInfoTabPage();
    if (!page)
        return;
    m_pages.toolBar->clientsInfoEdit->setLockButton(page->isLocked());
}

// ------------------------------------------------------------------- binding

bool DatabaseBinding::showExternalDB(SQL_INFO sqlInfo)
{
    const QString name = tabNameOf(sqlInfo.DB_Name);
    if (!m_pages.subTabBar)
        return false;
    // A tab that is already open is only brought to the front, without connecting again. True
    // therefore doesn't prove that the source still answers, which is why the binding methods ask
    // sourceAnswers afterwards.
    if (m_pages.subTabBar->containsTable(name)) {
        m_pages.subTabBar->setCurrentTableTab(name);
        m_pages.browseWidget->showConnection(name);
        return true;
    }
    {
        // Adding the tab would otherwise be announced before the browse widget has a page of that
        // name.
        const QSignalBlocker blocker(m_pages.subTabBar);
        m_pages.subTabBar->addTableTab(name, kTableIcon);
    }
    const int index = m_pages.browseWidget->addInfoTabWidget(name, name, sqlInfo);
    m_pages.browseWidget->setCurrentIndex(index);
    InfoTabWidget *page = m_pages.browseWidget->currentInfoTabWidget();
    // A missing page and result 19 both count as failure. The error text is read before the page
    // is removed, and the tab added above goes too, so a failed attempt leaves nothing behind.
    if (!page || page->connectResult() == 19) {
        reportFailedConnection(page ? page->lastError() : QString());
        closeAndRemoveConnection(name);
        return false;
    }
    m_pages.toolBar->clientsInfoEdit->showExternalSections();
    return true;
}

void DatabaseBinding::reportFailedConnection(const QString &reason)
{
    showFailedConnection(reason);
}

bool DatabaseBinding::sourceAnswers(SqlProtocol *source)
{
    // A tab opened before may stand on a source that stopped answering:
    // asked once here, it binds no card that would count and step on it.
    const QString lost = source ? source->checkConnection() : QString();
    // An empty text means the source answered. A null source also passes, since there is nothing
    // to ask, so true doesn't promise a non-null source.
    if (lost.isEmpty())
        return true;
    reportFailedConnection(lost);
    return false;
}

bool DatabaseBinding::setUpPrintWorkSpace(WorkSpace *space, bool load, const QList<QPair<int, int>> &layers,
                                       WorkSpace *boundLike)
{
    if (!space)
        return false;
    // The card is initialised before it is loaded, and loaded before the binding below, which
    // reads the database settings from the card type. A failed load returns early, leaving the
    // work space unbound and not marked saved.
    space->initCard(layers, true);
    if (load && !space->loadCard())
        return false;
    if (space->objManage())
        space->objManage()->setPaintMode(1);
    if (!load) {
        if (CardWidget *widget = m_pages.printWorkSpace->currentCardWidget())
            widget->showObjectList(space->cardPath());
    }
    // With boundLike given, the binding is taken over from that face without a new connection
    // attempt; otherwise bindCardDatabase may open a tab or show a message.
    if (boundLike)
        shareBinding(space, boundLike);
    else
        bindCardDatabase(space);
    space->showObjectLists(layers);
    if (m_pages.printerProcess)
        m_pages.printerProcess->setPrinter(space->cardType());
    // Comes last, so whatever the steps above did to the saved state, the card starts out as
    // saved.
    space->setSaved(true);
    return true;
}

void DatabaseBinding::shareBinding(WorkSpace *space, WorkSpace *bound)
{
    // The two faces of a print tab share one card: the other face takes the
    // binding the first one made, without asking or warning again.
    const SQL_INFO info = space->cardType() ? space->cardType()->databaseInfo() : SQL_INFO();
    // The order of the tests matters. An empty name on the first face while the card type still
    // counts as bound means its source could not be used, so this face keeps the same unreachable
    // binding. Tested after the plain empty name, that case would lose its stored settings.
    if (bound->databaseName().isEmpty() && space->cardType() && space->cardType()->isDbBound())
        space->keepUnreachableBinding(info);
    else if (bound->databaseName().isEmpty())
        space->unbindDatabase();
    else if (bound->isLocalDb())
        space->bindLocalDatabase(info);
    else
        space->bindExternalSource(info, bound->externalSource(), false, WorkSpace::BindingOrigin::Stored);
}

QStringList DatabaseBinding::cardListByConnectDB(bool isPrintTabBar, CardWorkSpace *space, QString dbName)
{
    QStringList result;
    ParentTabBar *bar = isPrintTabBar ? m_pages.printTab : m_pages.designTab;
    if (!space)
        return result;
    // Card tabs are counted from index 1, here and in disconnectDBFromAllCards; tab 0 is never
    // looked up as a card.
    for (int i = 1; i < bar->count(); ++i) {
        // A card without a widget or work space is passed over, not the end.
        CardWidget *widget = space->findCard(bar->tabText(i));
        if (!widget)
            continue;
        // The mode of the whole card work space picks the face: 1 reads the design work space, any
        // other value the front face of the print tab.
        WorkSpace *ws = space->mode() == 1 ? widget->designWorkSpace() : widget->printFrontWorkSpace();
        if (!ws)
            continue;
        // Both sides as tab names, so a file's suffix never hides it.
        if (!dbName.isEmpty() && boundTabName(ws) == dbName)
            result << ws->cardPath();
    }
    return result;
}

QString DatabaseBinding::unConnectTips(QStringList list, QString byTips)
{
    // An empty list adds no text, so a page without affected cards isn't mentioned. For the cards
    // "a" and "b" and the prefix "Print", the untranslated result is "Printcard: a  b  ".
    if (list.isEmpty())
        return QString();
    QString joined;
    for (const QString &card : list)
        joined += card + QStringLiteral("  ");
    return byTips + tr("card: %1").arg(joined);
}

void DatabaseBinding::disconnectDBFromAllCards(QString dbName, bool isLocal)
{
    // isLocal matches every card on the local database, whatever its name; external cards match by
    // tab name. The test for an empty dbName keeps unbound cards out, as their tab name is empty
    // too.
    auto matches = [&](WorkSpace *ws) {
        return (isLocal && ws->isLocalDb()) || (!dbName.isEmpty() && boundTabName(ws) == dbName);
    };
    // A card without a work space is skipped, so later cards still let go.
    for (int i = 1; i < m_pages.printTab->count(); ++i) {
        CardWidget *widget = m_pages.printWorkSpace->findCard(m_pages.printTab->tabText(i));
        if (!widget || !widget->printFrontWorkSpace())
            continue;
        WorkSpace *ws = widget->printFrontWorkSpace();
        if (!matches(ws))
            continue;
        // Unbinding comes before updatePropertyInfo, so the widget is refreshed from the new state
        // and not from the old binding.
        ws->unbindDatabase();
        m_print.setNoPrinterSource();
        updatePropertyInfo(widget);
    }
    for (int i = 1; i < m_pages.designTab->count(); ++i) {
        CardWidget *widget = m_pages.designWorkSpace->findCard(m_pages.designTab->tabText(i));
        if (!widget || !widget->designWorkSpace())
            continue;
        WorkSpace *ws = widget->designWorkSpace();
        if (!matches(ws))
            continue;
        ws->unbindDatabase();
        updatePropertyInfo(widget);
    }
}

void DatabaseBinding::updatePropertyInfo(CardWidget *widget)
{
    if (!widget)
        return;
    // Only a widget in mode 1 is told of the connection change; the selection is cleared in either
    // mode.
    if (widget->mode() == 1)
        widget->dbConnectionChanged();
    if (WorkSpace *ws = widget->workSpace())
        ws->clearAllSelections();
}

void DatabaseBinding::closeDatabaseTab(const QString &name)
{
    // Goes to the tab through the page switcher first, while the tab still exists.
    m_switcher.onDbTabClicked(name);
    closeAndRemoveConnection(name);
}

void DatabaseBinding::closeAndRemoveConnection(const QString &name)
{
    // The table pages read through the connection (an OLE DB page keeps the
    // connection's record set): they go before it closes, as when the
    // database page itself is destroyed.
    if (InfoTabWidget *page = m_pages.browseWidget->infoTabWidgetByName(name)) {
        const QSignalBlocker pageBlocker(page);
        // Removed from the last page back, so the indexes of the remaining pages don't shift.
        while (page->count() > 0)
            page->removeTabAt(page->count() - 1);
        page->closeConnection();
    }
    if (m_pages.subTabBar) {
        // The bar would otherwise announce the next current tab.
        const QSignalBlocker blocker(m_pages.subTabBar);
        m_pages.subTabBar->removeTableTab(name);
    }
    // The page found above is used until its connection is closed, so the browse widget drops the
    // entry only now. A name without a page skips the first block, but the tab and the entry are
    // still removed.
    m_pages.browseWidget->removeConnection(name);
}

void DatabaseBinding::tellChooserUnbound()
{
    if (m_pages.rfidSettings)
        m_pages.rfidSettings->onDatabaseUnbound();
}

void DatabaseBinding::tellChooserBound()
{
    if (m_pages.rfidSettings)
        m_pages.rfidSettings->onDatabaseBound();
}

void DatabaseBinding::on_ClickUnConnectDatabase()
{
    // Unbinds the current design card and settles what happens to the connection: closed when no
    // other card uses it, otherwise the user chooses. The names and lists are gathered first,
    // because unbinding would change what boundTabName and cardListByConnectDB answer.
    WorkSpace *space = m_pages.designWorkSpace->currentWorkSpace();
    const bool local = space && space->isLocalDb();
    const QString dbName = local ? space->databaseName() : boundTabName(space);
    const QStringList printList = cardListByConnectDB(true, m_pages.printWorkSpace, dbName);
    const QStringList designList = cardListByConnectDB(false, m_pages.designWorkSpace, dbName);
    // The card itself stands in the design list: any other card bound to the
    // same database, on either page, keeps the connection open.
    const QString key = space ? space->cardPath() : QString();
    // With one print card and two design cards listed, this one among them, others is 1 + 2 - 1 =
    // 2. If only this card is bound it is 0 + 1 - 1 = 0, and the connection can close without the
    // second question.
    const int others = printList.size() + designList.size() - (designList.contains(key) ? 1 : 0);
    // Works without a work space too: the widget and the chooser are still told, and only the
    // unbinding and the printer reset are skipped.
    auto unbindThisCard = [&] {
        if (space) {
            space->unbindDatabase();
            m_print.setNoPrinterSource();
        }
        if (CardWidget *widget = m_pages.designWorkSpace->currentCardWidget())
            widget->dbConnectionChanged();
        tellChooserUnbound();
    };
    // A local binding also takes this path, whatever the count: it unbinds just this card and
    // closes no tab.
    if (others <= 0 || local) {
        // Unbinding clears every column the card's objects were bound to:
        // asked first, and a No leaves the card bound as it was. With other
        // cards on the database the question below asks it.
        if (space && space->cardType() && !space->cardType()->boundTableName().isEmpty()
            && !showMessageDialog(tr("Unbind the card from its database?"),
                                  tr("The columns chosen for the card's objects will be cleared."),
                                  Question, true, 416, 188)) {
            // The binding is unchanged, yet the widget is notified here, as it is when the second
            // question is cancelled.
            if (CardWidget *widget = m_pages.designWorkSpace->currentCardWidget())
                widget->dbConnectionChanged();
            return;
        }
        // Reached only when no other listed card uses this external database, so its tab can go
        // together with the binding.
        if (!local && !dbName.isEmpty())
            closeDatabaseTab(dbName);
        unbindThisCard();
        return;
    }
    const QString text = tr("The database to which the following cards ") + QLatin1Char('\n')
                         + tr(" are connected will be disconnected at the same time:")
                         + unConnectTips(printList, tr("Print")) + QLatin1Char('\n')
                         + unConnectTips(designList, tr("Design"));
    // Answer 0 closes the tab and unbinds every matching card on both pages, this one included.
    // Answer 1 unbinds this card and leaves the tab to the others. Any other answer changes no
    // binding. A local card has already returned above, so local is false here.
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
        if (CardWidget *widget = m_pages.designWorkSpace->currentCardWidget())
            widget->dbConnectionChanged();
        break;
    }
}

bool DatabaseBinding::onDBTabClose(QString dbName, bool isLocal)
{
    // Brings the database page and the tab in question to the front before asking, so the user
    // sees what is about to be closed.
    m_switcher.navigateTo(kDatabaseKey);
    m_switcher.onDbTabClicked(dbName);
    const QString printText =
        unConnectTips(cardListByConnectDB(true, m_pages.printWorkSpace, dbName), tr("Print"));
    const QString designText =
        unConnectTips(cardListByConnectDB(false, m_pages.designWorkSpace, dbName), tr("Design"));
    // False means the user declined: the connection and all bindings stay as they were. True is
    // answered only after the tab is gone and the matching cards are unbound.
    if (!showMessageDialog(QObject::tr("Close Current Database table: %1").arg(dbName),
                           tr("Are You Sure Disconnect The Database Link ? \n") + printText
                               + QLatin1Char('\n') + designText,
                           Tips, true, 516, 248))
        return false;
    closeAndRemoveConnection(dbName);
    disconnectDBFromAllCards(dbName, isLocal);
    return true;
}

void DatabaseBinding::updateLocalDatabase(bool islocaldatabase, QString tableName)
{
    if (!islocaldatabase) {
        m_pages.browseWidget->refreshExternalPage();
        return;
    }
    // Page 0 of the browse widget is taken as the local database. A table without an open page
    // there needs no refresh and is passed over.
    InfoTabWidget *local = m_pages.browseWidget->infoTabWidgetAt(0);
    if (!local)
        return;
    if (InfoTabPage *page = local->infoTabPageByName(tableName))
        page->onclickedGoto();
}

CardWorkSpace *DatabaseBinding::recordWorkSpace() const
{
    // Decides which page the record buttons and the vernier act on. On any page other than design
    // or print it gives null, and the three callers below then do nothing.
    const QString key = m_pages.navigationBar->currentNavigation();
    if (key == kDesignKey)
        return m_pages.designWorkSpace;
    if (key == kPrintKey)
        return m_pages.printWorkSpace;
    return nullptr;
}

void DatabaseBinding::onPreviousRecordRequested()
{
    if (CardWorkSpace *space = recordWorkSpace())
        space->onPreviousRecordRequested();
}

void DatabaseBinding::onNextRecordRequested()
{
    if (CardWorkSpace *space = recordWorkSpace())
        space->onNextRecordRequested();
}

void DatabaseBinding::setVernierValue(int value)
{
    if (CardWorkSpace *space = recordWorkSpace())
        space->setVernierValue(value);
}

void DatabaseBinding::onRecordChanged(int vernier)
{
    CardWidget *widget = m_pages.designWorkSpace->currentCardWidget();
    // Each link down to the panel is checked, because the row is passed on only when the current
    // design card has the whole chain.
    if (!widget || !widget->propertyBar() || !widget->propertyBar()->attributeContainer())
        return;
    if (DatabaseInfoExpandable *panel = widget->propertyBar()->attributeContainer()->databaseInfoExpandable())
        panel->setRowSilently(vernier);
}

// ---------------------------------------------------------------- dispatcher

void DatabaseBinding::rebindAfterImport()
{
    // All design cards are refreshed first, so the work space handed to the encoding pages below
    // already has its renewed binding. Without a current card or encoding settings, only this step
    // runs.
    m_pages.designWorkSpace->refreshAllBindings();
    CardWidget *widget = m_pages.designWorkSpace->currentCardWidget();
    if (!widget || !m_pages.designWorkSpace->rfidSettings() || !m_pages.rfidSettings)
        return;
    WorkSpace *space = widget->workSpace();
    m_pages.rfidSettings->magStripeBatchPage()->setWorkSpace(space);
    m_pages.rfidSettings->setCardType(space ? space->cardType() : nullptr);
    // Sent last, once the pages hold the current work space and card type they are to show.
    tellChooserBound();
}

// ------------------------------------------------------------ opening cards

void DatabaseBinding::bindCardDatabase(WorkSpace *space)
{
    // Binds a card from its stored settings, going from the cheapest test to the real connection.
    // No name unbinds it; a source that is missing, refuses the connection or stops answering
    // leaves the settings kept as an unreachable binding. Without a card type the settings are
    // empty, which ends in the first case.
    const SQL_INFO info = space->cardType() ? space->cardType()->databaseInfo() : SQL_INFO();
    if (info.DB_Name.isEmpty()) {
        space->unbindDatabase();
        m_print.setNoPrinterSource();
    } else if (info.isLocalDB) {
        space->bindLocalDatabase(info);
        if (m_pages.printerProcess)
            m_pages.printerProcess->setDataSource(nullptr, true);
    } else if (isFileKind(info.DB_Type) && !QFileInfo::exists(info.DB_Name)) {
        // Only a file can be missing; a server's name is no path. The card
        // keeps its binding for when the source is back.
        space->keepUnreachableBinding(info);
        m_print.setNoPrinterSource();
        showMessageDialog(QObject::tr("Database file:%1 does not exist!").arg(info.DB_Name), QString(), Tips,
                          false, 416, 188);
    } else if (!showExternalDB(info)) {
        // No message here, as showExternalDB has already reported the failed connection.
        space->keepUnreachableBinding(info);
        m_print.setNoPrinterSource();
    } else {
        SqlProtocol *source = m_pages.browseWidget->sqlProtocolByName(tabNameOf(info.DB_Name));
        // Needed after showExternalDB succeeded, since a reused tab may stand on a dead source.
        // The tab stays open; only this card goes without a live source.
        if (!sourceAnswers(source)) {
            space->keepUnreachableBinding(info);
            m_print.setNoPrinterSource();
            return;
        }
        // The card's own binding, as it was stored: kept whole.
        space->bindExternalSource(info, source, true, WorkSpace::BindingOrigin::Stored);
        if (m_pages.printerProcess)
            m_pages.printerProcess->setDataSource(source, false);
    }
}

// ------------------------------------------- database connection of a card

bool DatabaseBinding::bindToOpenConnection(WorkSpace *space, const SQL_INFO &info, bool bindCard)
{
    // Answers whether the connection's tab is open, not whether the card was bound. Unlike
    // bindCardDatabase, a failure here unbinds the card and doesn't keep the settings for later.
    if (!showExternalDB(info)) {
        if (space) {
            space->unbindDatabase();
            m_print.setNoPrinterSource();
        }
        return false;
    }
    // A connection made from another page connects the tab only.
    if (space && bindCard && m_pages.navigationBar->currentNavigation() == kDesignKey) {
        SqlProtocol *source = m_pages.browseWidget->sqlProtocolByName(tabNameOf(info.DB_Name));
        // The tab stays for the cards that use it; this card binds to nothing.
        if (!sourceAnswers(source)) {
            space->unbindDatabase();
            m_print.setNoPrinterSource();
            return true;
        }
        space->bindExternalSource(info, source);
        if (m_pages.printerProcess)
            m_pages.printerProcess->setDataSource(source, false);
    }
    return true;
}

bool DatabaseBinding::connectExternalSqlList()
{
    WorkSpace *space = m_pages.designWorkSpace->currentWorkSpace();
    SqlConnectDialog wizard;
    // A connection that fails is reported over the wizard, which stays open
    // with everything as typed.
    wizard.setConnectionCheck([this](const DatabaseInfo &info) { return showExternalDB(info); });
    m_runDialog(&wizard);
    // Only result code 0 counts as a finished connection. Any other code returns before the card's
    // binding is touched.
    if (wizard.resultCode() != 0)
        return false;
    return bindToOpenConnection(space, wizard.connectionInfo(), true);
}

void DatabaseBinding::refreshChooserBinding(CardWidget *widget)
{
    // The widget must not be null. It is told first, even when there are no encoding settings and
    // the rest is skipped.
    widget->dbConnectionChanged();
    if (!m_pages.designWorkSpace->rfidSettings() || !m_pages.rfidSettings)
        return;
    WorkSpace *space = widget->workSpace();
    m_pages.rfidSettings->magStripeBatchPage()->setWorkSpace(space);
    m_pages.rfidSettings->setCardType(space ? space->cardType() : nullptr);
    // The pages get the work space before the bound notice below, so that they react to it with
    // the current card. A missing work space is passed on as null.
    m_pages.rfidSettings->noContactPage()->setWorkSpace(space);
    m_pages.rfidSettings->onDatabaseBound();
}

void DatabaseBinding::showConnectDialogs()
{
    WorkSpace *space = m_pages.designWorkSpace->currentWorkSpace();
    CardWidget *widget = m_pages.designWorkSpace->currentCardWidget();
    if (!space || !widget)
        return;
    // Done before the dialog opens, so the selection is gone even if the user cancels; the binding
    // itself is left alone until a choice is accepted.
    space->clearAllSelections();
    SQL_INFO info;
    DatabaseConnectDialog chooser;
    chooser.setConnectionNames(m_pages.subTabBar ? m_pages.subTabBar->tableNames() : QStringList());
    if (m_runDialog(&chooser) != QDialog::Accepted)
        return;
    switch (chooser.choice()) {
    case DatabaseConnectDialog::LocalDatabase:
        // The local database needs no connection or tab from here, so the settings are filled in
        // directly and the printer process gets no external source.
        info.DB_Name = QStringLiteral("Local Database");
        info.DB_Type = QStringLiteral("SQLite3");
        info.isLocalDB = true;
        space->bindLocalDatabase(info);
        if (m_pages.printerProcess)
            m_pages.printerProcess->setDataSource(nullptr, true);
        break;
    case DatabaseConnectDialog::ConnectedDatabase: {
        InfoTabWidget *page = m_pages.browseWidget->infoTabWidgetByName(chooser.selectedConnectionName());
        // The chosen name has no page, so there are no settings to bind with. The card is left
        // unbound, and the refresh at the end still runs to show that.
        if (!page) {
            space->unbindDatabase();
            m_print.setNoPrinterSource();
            break;
        }
        info = page->connectionSettings();
        // The answer isn't needed: on failure the card has already been unbound, and the refresh
        // below shows either outcome.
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
