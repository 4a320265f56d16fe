#include "clientinfo/page/InfoWidget.h"

#include "clientinfo/browser/InfoBrowseWidget.h"
#include "clientinfo/browser/InfoTabWidget.h"
#include "clientinfo/tables/InfoTabPage.h"
#include "clientinfo/tables/ReportSearchDialog.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/tools/Tools.h"
#include "database/local/InfoTableService.h"

#include <QPainter>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOption>
#include <QVBoxLayout>

#include <memory>

using namespace ErrorMessage;

namespace {
std::unique_ptr<InfoTableService> service() { return std::unique_ptr<InfoTableService>(createInfoTableService()); }

bool tips(const QString &head, const QString &detail = QString(), bool withCancel = false)
{
    return showMessageDialog(head, detail, Tips, withCancel, 416, 188);
}
void warning(const QString &head, const QString &detail = QString())
{
    showMessageDialog(head, detail, Warning, false, 416, 188);
}
} // namespace

InfoWidget::InfoWidget(QWidget *parent, QTabBar *sourceBar) : QWidget(parent)
{
    setStyleSheet(styleSheet() + QStringLiteral("InfoWidget{background-color: #FFFFFF;}"));
    layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    stack = new QStackedWidget(this);
    browser = new InfoBrowseWidget(stack, sourceBar);
    stack->addWidget(browser);
    layout->addWidget(stack);

    InfoTabWidget *local = browser->currentInfoTabWidget();
    connect(local, &InfoTabWidget::folderTabMoved, this, &InfoWidget::onFolderTabMoved);
    connect(local, &InfoTabWidget::folderDeleteClicked, this, &InfoWidget::onDeleteFolder);
    connect(local, &InfoTabWidget::folderNameRenameClicked, this, &InfoWidget::onRenameFolder);
    connect(local, &InfoTabWidget::foldetTabClicked, this, &InfoWidget::onFolderTabClicked);
    connect(browser, &InfoBrowseWidget::doSearch, this, &InfoWidget::onSearchInfoContent);

    auto *save = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_S), this);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, this, &InfoWidget::saveTableShortCutRequested);

    if (browser->currentConnectionIndex() == 0)
        loadTables();
    searchDlg = new ReportSearchDialog(this);
}

void InfoWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

void InfoWidget::loadTables()
{
    InfoTabWidget *local = browser->localInfoTabWidget();
    const QStringList names = service()->tableNames();
    for (const QString &name : names) {
        auto *page = new InfoTabPage(name);
        const int index = local->addInfoTabPage(page);
        local->updateLockIcon(index);
        connectTablePage(page);
    }
}

void InfoWidget::connectTablePage(InfoTabPage *page)
{
    connect(page, &ReportSpace::modifyColumnSignal, this, [this](const QString &name) { onModifyColumnName(name); });
    connect(page, &ReportSpace::showLockedTip, this,
            [] { tips(tr("Edit table data"), tr("If you want to edit the table data,\nplease unlock it.")); });
    connect(page, &ReportSpace::generateCardSignal, this, &InfoWidget::generateCardRequested);
}

InfoTabPage *InfoWidget::currentPage() const
{
    InfoTabWidget *w = browser->currentInfoTabWidget();
    return w ? w->currentInfoTabPage() : nullptr;
}

InfoTabPage *InfoWidget::checkTables()
{
    InfoTabPage *page = currentPage();
    if (!page)
        tips(tr("No info tables !"), tr("Please create info tables first !"));
    return page;
}

bool InfoWidget::checkColumns()
{
    InfoTabPage *page = currentPage();
    if (page && page->hasUserColumns())
        return true;
    tips(tr("No columns data!"), tr("Please create columns first!"));
    return false;
}

QString InfoWidget::currentTableName() const
{
    InfoTabPage *page = currentPage();
    return page ? page->tableName() : QString();
}

bool InfoWidget::confirmLeave() { return browser->confirmSaveLocalTables(); }

bool InfoWidget::tableExists(const QString &name) const { return service()->tableRecord(name).tableSort() != -1; }

bool InfoWidget::askName(NameKind kind, const QString &initial, const std::function<bool(const NameAnswer &)> &tryIt)
{
    const bool column = kind == NameKind::CreateColumn || kind == NameKind::ModifyColumn;
    QString icon, heading, emptyHead, takenHead;
    switch (kind) {
    case NameKind::CreateTable:
        icon = QStringLiteral(":/Info/Edit/Images/Info_CreateTable.svg");
        heading = tr("Create Table");
        emptyHead = tr("Failed to rename info !");
        break;
    case NameKind::CopyTable:
        icon = QStringLiteral(":/Info/Edit/Images/Info_CopyTable.svg");
        heading = tr("Copy Table");
        emptyHead = tr("Failed to copy Info !");
        break;
    case NameKind::RenameTable:
        icon = QStringLiteral(":/Info/Edit/Images/Info_RenameTable.svg");
        heading = tr("Rename Folder");
        emptyHead = tr("Failed to rename info !");
        break;
    case NameKind::CreateColumn:
        icon = QStringLiteral(":/Info/Edit/Images/Info_CreateColumn.svg");
        heading = tr("Create Column");
        emptyHead = tr("Failed to create column !");
        break;
    case NameKind::ModifyColumn:
        icon = QStringLiteral(":/Info/Edit/Images/Info_ModifyColumn.svg");
        heading = tr("Modify Column");
        emptyHead = tr("Failed to modify column name !");
        break;
    }
    takenHead = column ? tr("Column name already exist.") : tr("Info name already exist.");
    const QString emptyDetail =
        column ? tr("Column name should contain Chinese characters, \nEnglish letters, Digits, underline only, \nand "
                    "not be empty!")
               : tr("Info name should contain Chinese characters, \nEnglish letters, Digits, underline only, \nand "
                    "not be empty!");
    const QStringList types =
        kind == NameKind::CreateColumn ? QStringList{QObject::tr("Text"), QObject::tr("Picture")} : QStringList();
    for (;;) {
        const InputDialogResult r = showColumnEditDialog(icon, heading, column ? tr("Column Name") : tr("Info Name"),
                                                         initial, kind == NameKind::CreateColumn, types);
        if (!r.accepted)
            return false;
        QString name = Tools::checkFieldName(r.text);
        if (column && !name.isEmpty() && Tools::startsWithDigit(name))
            name.prepend(QLatin1Char('_'));
        if (name.isEmpty()) {
            warning(emptyHead, emptyDetail);
            continue;
        }
        InfoTabPage *page = currentPage();
        const bool taken = column ? (page && page->columnExists(name)) : tableExists(name);
        if (taken) {
            warning(takenHead);
            continue;
        }
        NameAnswer answer;
        answer.accepted = true;
        answer.name = name;
        answer.typeIndex = r.choiceIndex;
        if (tryIt(answer))
            return true;
    }
}

int InfoWidget::onCreateNewFolder()
{
    InfoTabWidget *local = browser->localInfoTabWidget();
    // A refused create asks again, so only Cancel leaves without a table;
    // no caller reads the answer.
    askName(NameKind::CreateTable, QString(), [&](const NameAnswer &a) {
        InfoSummaryRecord record;
        record.setInfoName(a.name);
        record.setColumnName(QStringLiteral("id"));
        record.setTableSort(local->count());
        if (!service()->createTable(record))
            return false; // the dialog again
        auto *page = new InfoTabPage(a.name);
        service()->setTableProtected(a.name, false, QString());
        page->setLocked(false);
        const int index = local->addInfoTabPage(page);
        local->setCurrentIndex(index);
        local->updateLockIcon(index);
        connectTablePage(page);
        return true;
    });
    return Success;
}

void InfoWidget::onCopyTable()
{
    InfoTabPage *source = checkTables();
    if (!source)
        return;
    source->prefetchRows();
    InfoTabWidget *local = browser->localInfoTabWidget();
    const QString from = source->tableName();
    askName(NameKind::CopyTable, from, [&](const NameAnswer &a) {
        int position = local->count();
        if (!service()->copyTable(from, a.name, position)) {
            tips(tr("Copy Info Table error !"), tr("Please try again !"));
            return true;
        }
        auto *page = new InfoTabPage(a.name);
        const int index = local->addInfoTabPage(page);
        local->setCurrentIndex(index);
        local->updateLockIcon(index);
        connectTablePage(page);
        return true;
    });
}

int InfoWidget::onRenameFolder(int indxOfTab)
{
    if (!checkTables())
        return Failed;
    InfoTabWidget *local = browser->localInfoTabWidget();
    const QString oldName = local->tabTitle(indxOfTab);
    askName(NameKind::RenameTable, oldName, [&](const NameAnswer &a) {
        if (service()->renameTable(oldName, a.name))
            local->renameTableTab(indxOfTab, a.name);
        return true;
    });
    return Success;
}

void InfoWidget::onMenuRenameFolder() { onRenameFolder(browser->currentInfoTabWidget()->currentIndex()); }

int InfoWidget::onDeleteFolder(int indxOfTab)
{
    InfoTabPage *page = checkTables();
    if (!page)
        return DeleteFailed;
    page->prefetchRows();
    InfoTabWidget *local = browser->localInfoTabWidget();
    const QString name = local->tabTitle(indxOfTab);
    if (!tips(tr("Delete %1 ?").arg(name), QString(), true))
        return DeleteFailed;
    auto s = service();
    if (!s->deleteTable(name)) {
        warning(tr("%1 delete error!").arg(name));
        return DeleteFailed;
    }
    local->removeTabAt(indxOfTab);
    for (int i = 0; i < local->count(); ++i) {
        InfoSummaryRecord r;
        r.setInfoName(local->tabTitle(i));
        r.setTableSort(i);
        s->appendTableOrder(r);
    }
    if (!s->saveTableOrder()) {
        warning(tr("%1 delete error!").arg(name));
        return DeleteFailed;
    }
    return Success;
}

void InfoWidget::onMenuDeleteFolder() { onDeleteFolder(browser->currentInfoTabWidget()->currentIndex()); }

int InfoWidget::onLockFolder(int indxOfTab)
{
    InfoTabPage *page = checkTables();
    if (!page)
        return Failed;
    InfoTabWidget *local = browser->localInfoTabWidget();
    const QString name = local->tabTitle(indxOfTab);
    const bool lock = !page->isLocked();
    if (!service()->setTableProtected(name, lock, QString())) {
        tips(tr("Lock Table error!"));
        return Failed;
    }
    page->setLocked(lock);
    local->updateLockIcon(indxOfTab);
    return Success;
}

int InfoWidget::onMenuLockFolder() { return onLockFolder(browser->currentInfoTabWidget()->currentIndex()); }

int InfoWidget::onFolderTabMoved(int from, int to)
{
    return service()->moveTable(from, to, browser->localInfoTabWidget()->count()) ? Success : Failed;
}

bool InfoWidget::askSaveBeforeChange()
{
    InfoTabPage *page = currentPage();
    if (page && page->isDirty() && tips(tr("Save modified data before refresh table?"), QString(), true))
        onSaveTable();
    return true;
}

int InfoWidget::onCreateColumn()
{
    InfoTabPage *page = checkTables();
    if (!page)
        return NoTable;
    askSaveBeforeChange();
    askName(NameKind::CreateColumn, QString(), [&](const NameAnswer &a) {
        return page->addColumn(a.name, a.typeIndex == 0 ? QStringLiteral(" VARCHAR(30)") : QStringLiteral(" blob"));
    });
    return Success;
}

void InfoWidget::onMenuCreateColumn() { onCreateColumn(); }

int InfoWidget::onModifyColumnName(const QString &oldColumnName)
{
    InfoTabPage *page = checkTables();
    if (!page)
        return NoTable;
    if (!checkColumns())
        return Failed;
    page->prefetchRows();
    askSaveBeforeChange();
    const QString oldName = oldColumnName.isEmpty() ? page->currentColumnName() : oldColumnName;
    askName(NameKind::ModifyColumn, oldName,
            [&](const NameAnswer &a) { return page->renameColumn(oldName, a.name); });
    return Success;
}

void InfoWidget::onMenuModifyColumnName() { onModifyColumnName(); }

int InfoWidget::onDeleteColumn()
{
    InfoTabPage *page = checkTables();
    if (!page)
        return NoTable;
    if (!checkColumns())
        return DeleteFailed;
    page->prefetchRows();
    askSaveBeforeChange();
    const QString name = page->currentColumnName();
    if (!tips(tr("Delete Field %1 ?").arg(name), QString(), true))
        return NoTable;
    if (page->deleteCurrentColumn()) {
        tips(tr("Delete Field success!"));
        return Success;
    }
    tips(tr("Delete Field error!"));
    return DeleteFailed;
}

void InfoWidget::onMenuDeleteColumn() { onDeleteColumn(); }

int InfoWidget::onCreateRow()
{
    InfoTabPage *page = checkTables();
    if (!page || !checkColumns())
        return NoTable;
    if (page->appendRow())
        return Success;
    warning(tr("Create row error !"), tr("Please try again !"));
    return NoTable;
}

void InfoWidget::onMenuCreateRow() { onCreateRow(); }

int InfoWidget::onDeleteRow()
{
    InfoTabPage *page = checkTables();
    if (!page)
        return NoTable;
    if (!checkColumns())
        return DeleteFailed;
    if (!tips(tr("Delete Rows ?"), QString(), true))
        return NoTable;
    if (page->deleteSelectedRows()) {
        tips(tr("Delete Rows success!"));
        return Success;
    }
    tips(tr("Delete Rows error!"));
    return DeleteFailed;
}

void InfoWidget::onMenuDeleteRow() { onDeleteRow(); }

int InfoWidget::onCopyRow()
{
    InfoTabPage *page = checkTables();
    if (!page)
        return NoTable;
    if (page->copySelectedRows())
        return Success;
    tips(tr("None Data copied!"));
    return CopyFailed;
}

void InfoWidget::onMenuCopyRow() { onCopyRow(); }

int InfoWidget::onPasteRow()
{
    InfoTabPage *page = checkTables();
    if (!page)
        return NoTable;
    if (page->pasteRows())
        return Success;
    tips(tr("Paste Data Error!"));
    return Failed;
}

void InfoWidget::onMenuPasteRow() { onPasteRow(); }

void InfoWidget::onSaveTable()
{
    if (!checkTables())
        return;
    const int result = browser->currentInfoTabWidget()->saveCurrentTable();
    if (result == Success)
        showMessageDialog(tr("Save modified data Success!"), QString(), Correct, false, 416, 188);
    else if (result == Failed)
        warning(tr("Save modified data error!"));
}

void InfoWidget::onRevertTable()
{
    InfoTabPage *page = checkTables();
    if (!page)
        return;
    if (page->isDirty() && tips(tr("Save modified data before refresh table ?"), QString(), true))
        onSaveTable();
    browser->currentInfoTabWidget()->revertCurrentTable();
}

void InfoWidget::onSearchInfoContent(bool isPrecise, const QString &searchContent)
{
    InfoTabPage *page = currentPage();
    if (!page)
        return;
    if (!searchContent.isEmpty() && page->searchNext(isPrecise, searchContent))
        return;
    page->resetSearchCursor();
    tips(tr("Your search term could not be found \nor the end of file was already reached"));
}

void InfoWidget::onReplaceInfoContent(const QString &searchContent, const QString &replaceContent)
{
    InfoTabPage *page = currentPage();
    if (!page)
        return;
    if (!page->replaceCurrent(searchContent, replaceContent))
        tips(tr("Can not find a match record!"));
}

void InfoWidget::onReplaceInfoAllContent(bool isAllColumns, const QString &columnName, const QString &searchContent,
                                         const QString &replaceContent)
{
    InfoTabPage *page = currentPage();
    if (!page)
        return;
    if (!page->replaceAll(isAllColumns, columnName, searchContent, replaceContent))
        tips(tr("Can not find a match record!"));
}
