/*
 * Holds the tables of one data source as tabs. Each page sits inside a scroll area, so lookups by
 * index go through pageAt instead of casting the tab's widget directly. For source kind 1, setup
 * opens the connection and adds a page with a lock icon for each table; otherwise the pages are
 * added from outside. External pages borrow the connection owned here, which is why the destructor
 * removes them before closing it. Requests to rename or delete a table leave as signals for the
 * owner to carry out.
 */
#include "clientinfo/browser/InfoTabWidget.h"

#include "clientinfo/ClientInfoResources.h"
#include "clientinfo/browser/ExInfoTabPage.h"
#include "clientinfo/tables/InfoTabPage.h"
#include "common/style/StyleSheets.h"
#include "common/style/UIFormat.h"
#include "database/external/SqlProtocol.h"
#include "database/external/SqlProtocolFactory.h"

#include <QContextMenuEvent>
#include <QDebug>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QStyleOption>
#include <QTabBar>
#include <QTimer>

InfoTabWidget::InfoTabWidget(const QString &name, int kind, const DatabaseInfo &settings, QWidget *parent,
                             ProtocolFactory factory)
    : QTabWidget(parent), name(name), sourceKind(kind), settings(settings), factory(std::move(factory))
{
    // The member is tested, not the parameter of the same name, which has just been moved from. It
    // has to be filled before setupUi, which may already open the connection.
    if (!this->factory)
        this->factory = [](const QString &k) { return createSqlProtocol(k); };
    setupUi();
    connect(tabBar(), &QTabBar::tabMoved, this, &InfoTabWidget::folderTabMoved);
    // The operator's click on a sheet, the current one too; handled once the
    // click is, since it may ask the server and say why it does not answer.
    connect(tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        // Null for a local page and for a click beside the tabs, where the index is -1. With the
        // page as the timer's context, the call is dropped if the page is deleted first.
        if (ExInfoTabPage *page = exInfoTabPageAt(index))
            QTimer::singleShot(0, page, &ExInfoTabPage::showSheet);
    });
}

InfoTabWidget::InfoTabWidget(const QString &name, int kind, QWidget *parent)
    : QTabWidget(parent), name(name), sourceKind(kind)
{
    setupUi();
    connect(tabBar(), &QTabBar::tabMoved, this, &InfoTabWidget::folderTabMoved);
    // currentChanged also fires when code switches the tab or the first one is added, so this
    // signal is not limited to clicks.
    connect(this, &QTabWidget::currentChanged, this, [this] { emit foldetTabClicked(); });
}

InfoTabWidget::~InfoTabWidget()
{
    // The pages use the connection: they go first, without telling the
    // owner (which may be going too) about the tab changes.
    blockSignals(true);
    // Counting down from the last tab keeps the remaining indexes valid.
    while (count() > 0)
        removeTabAt(count() - 1);
    closeConnection();
}

void InfoTabWidget::setupUi()
{
    initClientInfoResources();
    setMovable(true);
    setTabPosition(QTabWidget::South);
    tabBar()->setDrawBase(true);
    setStyleSheet(styleSheet()
                  + QStringLiteral("QTabWidget{background:#E4E6E8;border:none;}QTabWidget::pane{border:none;}"
                                   "QTabBar{font-size:12px;}"
                                   "QTabBar::tab{background:#E4E6E8;color:#404040;padding:5px 10px 3px 10px;"
                                   "margin:0px;}"
                                   "QTabBar::tab:selected{background:#FFFFFF;border-bottom:2px solid #1d643c;"
                                   "border-top:none;border-left:1px solid #B6B9C1;border-right:1px solid #B6B9C1;}"));
    applyFontHinting(this);
    if (sourceKind == 1)
        loadExternalTables();
}

void InfoTabWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QTabWidget::paintEvent(event);
}

// Returns false without setting error when the kind is unknown or the factory gives nothing; only
// a failed open leaves a text. Pages keep a raw pointer to the connection, so those built on an
// earlier one must be gone before this runs again.
bool InfoTabWidget::openConnection()
{
    closeConnection();
    const QString &kind = settings.DB_Type;
    static const QStringList known{QStringLiteral("ODBC"),
                                   QStringLiteral("MySQL"),
                                   QStringLiteral("SQLite3"),
                                   QStringLiteral("Microsoft Access"),
                                   QStringLiteral("Microsoft Excel"),
                                   QStringLiteral("Microsoft SQL Server"),
                                   QStringLiteral("Oracle")};
    if (!known.contains(kind))
        return false;
    // The factory's result is owned from here on and is released by closeConnection or the next
    // reset.
    connection.reset(factory(kind));
    if (!connection)
        return false;
    SqlProtocol &c = *connection;
    // SQLite3 and Excel sources are files and get no user name or password.
    const bool login = kind != QLatin1String("SQLite3") && kind != QLatin1String("Microsoft Excel");
    if (login) {
        c.userName = settings.usr;
        c.password = settings.passwd;
    }
    // Host and port are set just for the server kinds below. MySQL, for example, gets the login,
    // host and configured port but no integratedSecurity; ODBC and Access get the login and the
    // database name alone.
    if (kind == QLatin1String("MySQL") || kind == QLatin1String("Oracle")) {
        c.hostName = settings.server;
        c.port = settings.portCopy;
    } else if (kind == QLatin1String("Microsoft SQL Server")) {
        c.hostName = settings.server;
        // 1433 is the default TCP port of SQL Server; the port in the settings is not used for
        // this kind.
        c.port = 1433;
    }
    if (kind == QLatin1String("Microsoft SQL Server") || kind == QLatin1String("Oracle"))
        c.integratedSecurity = settings.loginAuthOption;
    c.kind = kind;
    c.databaseName = settings.DB_Name;
    // Never the password.
    qDebug().noquote() << settings.server << settings.usr << (settings.loginAuthOption ? "true" : "false")
                       << settings.DB_Name << kind << ":sqlserver";
    // open reports by text, and an empty text means that it succeeded.
    const QString text = c.open();
    c.setLastError(text);
    // The failed object is kept, with its last error, until closeConnection runs.
    if (!text.isEmpty()) {
        error = text;
        return false;
    }
    return true;
}

void InfoTabWidget::loadExternalTables()
{
    // A failure is left in result and adds no tab; nothing is shown to the operator from here.
    if (!openConnection()) {
        result = 19;
        return;
    }
    const QStringList tables = connection->tableNames();
    for (const QString &t : tables) {
        auto *page = new ExInfoTabPage(t, connection.get(), settings.DB_Type);
        const int index = addExInfoTabPage(page);
        setLockedIcon(index);
        connect(page, &ExInfoTabPage::generateCardSignal, this, [this](GenerateCardInfo info) {
            // The page knows only its table and row. The connection settings are added to this
            // by-value copy, and isLocalDB is forced to false so that the request is marked as
            // external.
            info.databaseInfo = settings;
            info.databaseInfo.isLocalDB = false;
            emit generateCardSignal(info);
        });
    }
}

// Does nothing when there is no connection, so openConnection can call it first without a test.
void InfoTabWidget::closeConnection()
{
    if (!connection)
        return;
    connection->close();
    connection.reset();
}

namespace {
QScrollArea *wrap(QWidget *page, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    // The area takes ownership of the page, so deleting the area, as removeTabAt does, deletes the
    // page too.
    area->setWidget(page);
    area->setAlignment(Qt::AlignHCenter);
    UIFormat::applyScrollAreaStyle(area);
    return area;
}
} // namespace

// The title is copied when the tab is added; renameTableTab is what keeps title and table name in
// step later.
int InfoTabWidget::addInfoTabPage(InfoTabPage *page) { return addTab(wrap(page, this), page->tableName()); }

int InfoTabWidget::addExInfoTabPage(ExInfoTabPage *page) { return addTab(wrap(page, this), page->tableName()); }

QString InfoTabWidget::tabTitle(int index) const { return tabBar()->tabText(index); }

QStringList InfoTabWidget::tabTitles() const
{
    QStringList titles;
    for (int i = 0; i < count(); ++i)
        titles << tabTitle(i);
    return titles;
}

void InfoTabWidget::removeTabAt(int index)
{
    QWidget *area = widget(index);
    if (!area)
        return;
    // removeTab only detaches the widget. Without the delete the area and its page would live on,
    // still pointing at the connection.
    removeTab(index);
    delete area;
}

void InfoTabWidget::renameTableTab(int index, const QString &text)
{
    setTabText(index, text);
    // On an external page the cast gives null, and only the tab text changes.
    if (InfoTabPage *page = infoTabPageAt(index))
        page->setTableName(text);
}

// An index out of range gives null, which the casts below pass on, so callers have to test just
// the final pointer.
QWidget *InfoTabWidget::pageAt(int index) const
{
    auto *area = qobject_cast<QScrollArea *>(widget(index));
    return area ? area->widget() : nullptr;
}

InfoTabPage *InfoTabWidget::infoTabPageAt(int index) const { return qobject_cast<InfoTabPage *>(pageAt(index)); }
ExInfoTabPage *InfoTabWidget::exInfoTabPageAt(int index) const { return qobject_cast<ExInfoTabPage *>(pageAt(index)); }
InfoTabPage *InfoTabWidget::currentInfoTabPage() const { return infoTabPageAt(currentIndex()); }

// Compares the page's own table name, not the tab text, and returns the first match; external
// pages are skipped.
InfoTabPage *InfoTabWidget::infoTabPageByName(const QString &text) const
{
    for (int i = 0; i < count(); ++i) {
        InfoTabPage *page = infoTabPageAt(i);
        if (page && page->tableName() == text)
            return page;
    }
    return nullptr;
}

int InfoTabWidget::saveCurrentTable()
{
    InfoTabPage *page = currentInfoTabPage();
    // Gives 0 when the current tab is not a local table, otherwise the page's own result.
    return page ? page->saveChanges() : 0;
}

void InfoTabWidget::revertCurrentTable()
{
    if (InfoTabPage *page = currentInfoTabPage())
        page->revertChanges();
}

void InfoTabWidget::setLockedIcon(int index) { setTabIcon(index, QIcon(QStringLiteral(":/common/Images/lock.svg"))); }

void InfoTabWidget::updateLockIcon(int index)
{
    InfoTabPage *page = infoTabPageAt(index);
    // A tab without a local page counts as unlocked and gets the open lock.
    const bool isLocked = page && page->isLocked();
    setTabIcon(index, QIcon(isLocked ? QStringLiteral(":/common/Images/lock.svg")
                                     : QStringLiteral(":/common/Images/unlock.svg")));
}

void InfoTabWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // The event position is relative to this widget, while tabAt expects the tab bar's
    // coordinates. The bar sits at the bottom, so without the mapping the wrong spot would be
    // tested. Outside the tabs the result is -1 and no menu opens.
    const int index = tabBar()->tabAt(tabBar()->mapFrom(this, event->pos()));
    if (index >= 0)
        showTabMenu(index, event->globalPos());
    QTabWidget::contextMenuEvent(event);
}

void InfoTabWidget::showTabMenu(int index, const QPoint &globalPos)
{
    // Only sources of kind 0 offer renaming and deleting.
    if (sourceKind != 0)
        return;
    QMenu menu(this);
    QFont f = menu.font();
    f.setHintingPreference(QFont::PreferVerticalHinting);
    menu.setFont(f);
    QAction *rename = menu.addAction(tr("Rename"));
    QAction *remove = menu.addAction(tr("Delete"));
    // exec blocks until the menu closes and returns null when it is dismissed, which matches
    // neither action, so nothing is emitted.
    QAction *chosen = menu.exec(globalPos);
    if (chosen == rename)
        emit folderNameRenameClicked(index);
    else if (chosen == remove)
        emit folderDeleteClicked(index);
}
