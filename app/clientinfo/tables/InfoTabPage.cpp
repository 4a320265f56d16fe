/*
 * Runs one information table as an editable page on top of the paging and searching of
 * ReportSpace. Setup goes from the widgets to the storage name, the model and the lock state, in
 * that order. Cell and row edits gather in the model until saveChanges submits them in one
 * transaction, while column commands go straight to the table service and then reattach the model.
 * Dragged columns are only noted in columnOrder until saveColumnOrder passes them on.
 */
#include "clientinfo/tables/InfoTabPage.h"

#include "clientinfo/generate/GenerateCardDialog.h"
#include "clientinfo/tables/ReportHeaderView.h"
#include "clientinfo/tables/ReportTableView.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoTableService.h"

#include "pavo/PavoInputs.h"

#include <QDebug>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlTableModel>

#include <memory>

namespace {
// Takes ownership of a new service on each call; in the one-line uses below it lives until the end
// of the statement.
std::unique_ptr<InfoTableService> service() { return std::unique_ptr<InfoTableService>(createInfoTableService()); }
} // namespace

InfoTabPage::InfoTabPage(const QString &name, QWidget *parent) : ReportSpace(parent), infoName(name)
{
    // Called here and not in the base constructor, where the virtual call would not reach this
    // class's override.
    setupUi();
}

InfoTabPage::~InfoTabPage()
{
    // The model goes while the view still exists, so the view is detached first.
    if (view)
        view->setModel(nullptr);
    delete model;
    model = nullptr;
}

void InfoTabPage::setupUi()
{
    ReportSpace::setupUi();
    connect(horizontalHeader, &QHeaderView::sectionMoved, this, &InfoTabPage::onSectionMoved);
    // The returned value answers the view's question; asking about a locked table also raises the
    // tip.
    connect(view, &ReportTableView::isProtected, this, [this] {
        if (locked)
            emit showLockedTip();
        return locked;
    });
    connect(view, &ReportTableView::isblobType, this, [this](int column) { return isBlobColumn(column); });
    // The index may belong to the sort layer, so it is mapped before writing. The bytes stay
    // pending until a save.
    connect(view, &ReportTableView::imageArrayData, this, [this](const QModelIndex &index, const QByteArray &bytes) {
        model->setData(toModel(index), bytes, Qt::EditRole);
    });
    // A cleared picture is SQL NULL, so the menu offers "Insert" again.
    connect(view, &ReportTableView::clearCurrentImage, this, [this](const QModelIndex &index) {
        model->setData(toModel(index), QVariant(), Qt::EditRole);
    });
    connect(view, &ReportTableView::generateCard, this, &InfoTabPage::onGenerateCard);
    createModel();
    loadLockState();
    resetSearchCursor();
    prefetchRows();
}

void InfoTabPage::createModel()
{
    // The base class attaches the model by storageTableName and counts rows by tableName, so both
    // must be set first.
    resolveStorageName();
    ReportSpace::createModel();
}

void InfoTabPage::resolveStorageName()
{
    std::unique_ptr<InfoSummaryDAO> dao(createInfoSummaryDAO());
    storageTableName = dao->physicalTableName(infoName);
    ReportSpace::tableName = infoName;
}

// Changes the names only: the model keeps its old table until it is attached again.
void InfoTabPage::setTableName(const QString &name)
{
    infoName = name;
    resolveStorageName();
}

void InfoTabPage::setLocked(bool isLocked)
{
    locked = isLocked;
    view->setEditTriggers(locked ? QAbstractItemView::NoEditTriggers : QAbstractItemView::DoubleClicked);
}

void InfoTabPage::loadLockState() { setLocked(service()->isTableProtected(ReportSpace::tableName)); }

void InfoTabPage::resetSearchCursor()
{
    // Column 0 is hidden in the view, so a search starts at column 1.
    searchRow = 0;
    searchColumn = 1;
}

// Returns 0 once the edits are stored, and 17 when the transaction cannot start or the submit
// fails. After a rollback the edits are still in the model and can be submitted again.
int InfoTabPage::saveChanges()
{
    const QModelIndex current = view->currentIndex();
    const int row = current.row();
    // Taking the focus from an open cell editor makes it commit its text to the model first.
    view->setFocus(Qt::OtherFocusReason);
    QSqlDatabase db = model->database();
    if (!db.transaction())
        return 17;
    int result = 17;
    if (model->submitAll()) {
        db.commit();
        updateTableModel();
        result = 0;
    } else {
        db.rollback();
    }
    // The reload loses the selection, so the same view row is selected again.
    if (current.isValid())
        view->selectRow(row);
    return result;
}

void InfoTabPage::revertChanges() { model->revertAll(); }

// Moves the paging to the last page, inserts after the rows now loaded and lets the save load that
// page. With 40 rows at 20 a page, onclickedLast goes to offset 40 and page 3.
bool InfoTabPage::appendRow()
{
    const int savedOffset = pageOffset, savedPage = currentPage, savedCount = pageCount;
    const int savedRows = pageRowCount;
    onclickedLast();
    const int row = model->rowCount();
    if (!model->insertRow(row))
        return false;
    // Gives the new row a value to store; a row with no field set yields no insert statement.
    model->setData(model->index(row, 1), QString(""), Qt::EditRole);
    totalRows += 1;
    // The last page holds the remainder, or a full page when there is none: at 20 a page, 41 rows
    // give 1 and 60 give 20.
    if (countPerPageBox->currentIndex() == 3)
        pageRowCount = totalRows;
    else
        pageRowCount = pageSize > 0 && totalRows % pageSize ? totalRows % pageSize : pageSize;
    if (saveChanges() != 0) {
        // The row was not stored: do not count it, and keep the page as it
        // was so a retry starts from the same place.
        model->revertRow(row);
        totalRows -= 1;
        pageOffset = savedOffset;
        currentPage = savedPage;
        pageCount = savedCount;
        pageRowCount = savedRows;
        showTotalRows();
        return false;
    }
    view->scrollToBottom();
    return true;
}

bool InfoTabPage::deleteSelectedRows()
{
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return false;
    QList<int> modelRows;
    for (const QModelIndex &i : rows)
        modelRows << toModel(i).row();
    // Highest rows first, so that taking one out cannot shift a row still to be removed.
    std::sort(modelRows.begin(), modelRows.end(), std::greater<int>());
    for (int r : modelRows)
        model->removeRow(r);
    if (saveChanges() != 0)
        return false;
    totalRows -= modelRows.size();
    if (model->rowCount() > 0) {
        showTotalRows();
    } else {
        // The page is empty now: with 41 rows at 20 a page, deleting the only row of page 3 steps
        // back to page 2.
        pageCount -= 1;
        onclickedPreview();
        showTotalRows();
    }
    return true;
}

bool InfoTabPage::copySelectedRows()
{
    // Keeps the cells, not their values: pasteRows reads the data when it pastes.
    copiedCells.clear();
    for (const QModelIndex &i : view->selectionModel()->selection().indexes())
        copiedCells << toModel(i);
    return !copiedCells.isEmpty();
}

// Overwrites existing rows from the first selected one on. It adds none, and drops what would pass
// the end of the page.
bool InfoTabPage::pasteRows()
{
    const QModelIndexList selected = view->selectionModel()->selectedRows();
    if (copiedCells.isEmpty() || selected.isEmpty())
        return false;
    int target = toModel(selected.first()).row();
    bool written = false;
    for (const QModelIndex &cell : copiedCells) {
        // Column 0 marks the start of a copied row and is not pasted. The first one leaves the
        // target alone because nothing is written yet; later ones move it down a row.
        if (cell.column() == 0) {
            if (written)
                target += 1;
            continue;
        }
        if (target >= model->rowCount())
            break;
        model->setData(model->index(target, cell.column()), cell.data(Qt::DisplayRole), Qt::EditRole);
        written = true;
    }
    return true;
}

QString InfoTabPage::currentColumnName()
{
    // Without a current cell, the column carrying the sort indicator is taken.
    int column = view->currentIndex().isValid() ? toModel(view->currentIndex()).column()
                                                : horizontalHeader->sortIndicatorSection();
    QString name = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    // A header beginning with a digit names a column "F..." unless a column
    // of exactly the header text exists (an imported "2019").
    if (!name.isEmpty() && name.at(0).isDigit() && !columnExists(name))
        name.prepend(QLatin1Char('F'));
    qDebug().noquote() << "current column" << column << name;
    return name;
}

bool InfoTabPage::columnExists(const QString &name) { return service()->columnExists(ReportSpace::tableName, name); }

bool InfoTabPage::addColumn(const QString &name, const QString &type)
{
    // A pending drag order lists columns by their present names, so it is stored before the
    // columns change.
    saveColumnOrder();
    if (!service()->addColumn(ReportSpace::tableName, name, type))
        return false;
    // Reattaching reads the new columns; it also drops unsaved edits and returns to page 1.
    attachModel();
    return true;
}

bool InfoTabPage::renameColumn(QString oldName, const QString &newName)
{
    saveColumnOrder();
    if (oldName.isEmpty())
        oldName = currentColumnName();
    if (!service()->renameColumn(infoName, oldName, newName))
        return false;
    attachModel();
    return true;
}

bool InfoTabPage::deleteCurrentColumn()
{
    saveColumnOrder();
    if (!service()->deleteColumn(ReportSpace::tableName, currentColumnName()))
        return false;
    attachModel();
    return true;
}

bool InfoTabPage::hasUserColumns() const { return model->columnCount() > 1; }

void InfoTabPage::onSectionMoved(int logical, int, int newVisual)
{
    columnOrderChanged = true;
    // The first move since the last save starts from the model's own order; each move is then
    // replayed on the list.
    if (columnOrder.isEmpty()) {
        for (int c = 0; c < model->columnCount(); ++c)
            columnOrder << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    const QString moved = model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
    columnOrder.removeOne(moved);
    // The bound uses the list after the removal: in ID, A, B, C, moving A to visual 3 leaves ID,
    // B, C and puts A at the end.
    columnOrder.insert(qBound(0, newVisual, columnOrder.size()), moved);
}

void InfoTabPage::saveColumnOrder()
{
    if (!columnOrderChanged)
        return;
    service()->modifyColumn(ReportSpace::tableName, columnOrder);
    columnOrder.clear();
    columnOrderChanged = false;
}

GenerateCardInfo InfoTabPage::cardRequest(int viewRow, const QStringList &front, const QStringList &back) const
{
    GenerateCardInfo info;
    info.databaseInfo.DB_Type = QStringLiteral("SQLite3");
    info.databaseInfo.DB_Name = QStringLiteral("Local Database");
    info.databaseInfo.isLocalDB = true;
    // A request from the empty area below the rows names no row: the current
    // cell's row then, else the page's first, never a row of another page.
    int row = viewRow;
    if (row < 0 || !view->model() || row >= view->model()->rowCount())
        row = view->currentIndex().isValid() ? view->currentIndex().row() : 0;
    // The position sent is that of the unsorted row, so a sorted row is mapped back.
    if (sortLayer && view->model() == sortLayer)
        row = sortLayer->mapToSource(sortLayer->index(row, 0)).row();
    // One-based position in the whole table: row 4 on page 3 at 20 a page is 4 + 1 + 40 = 45.
    info.rowCursor = row + 1 + (pageLabel->text().toInt() - 1) * pageSize;
    info.tableName = ReportSpace::tableName;
    info.faceFields = GenerateCardInfo::makeFaceFields(front, back, [this](const QString &c) {
        return isBlobColumnByName(c) ? QStringLiteral(" blob") : QStringLiteral(" VARCHAR(30)");
    });
    return info;
}

void InfoTabPage::onGenerateCard(const QModelIndex &index)
{
    QStringList columns;
    for (int c = 1; c < model->columnCount(); ++c)
        columns << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    GenerateCardDialog dialog(this);
    dialog.setColumns(columns);
    if (dialog.exec() != QDialog::Accepted)
        return;
    emit generateCardSignal(cardRequest(index.row(), dialog.frontColumns(), dialog.backColumns()));
}
