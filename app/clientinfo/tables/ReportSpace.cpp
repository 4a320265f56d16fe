/*
 * Shows one page of a local table at a time, with a pager bar, sorting, searching and replacing.
 * The fields pageOffset, pageRowCount, pageSize, currentPage, pageCount and totalRows describe the
 * page; the pager handlers change them and updateTableModel turns them into the model's filter and
 * loads the rows. Sorting puts a proxy between view and model, so indexes from the view pass
 * through toModel before they are used on the model. setupUi must run before createModel, because
 * attaching the model needs the view.
 */
#include "clientinfo/tables/ReportSpace.h"

#include "clientinfo/ClientInfoResources.h"
#include "clientinfo/tables/ImageViewDelegate.h"
#include "clientinfo/tables/PagedSqlTableModel.h"
#include "clientinfo/tables/ReportHeaderView.h"
#include "clientinfo/tables/ReportTableView.h"
#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "database/local/InfoTableService.h"
#include "database/local/LocalDatabase.h"

#include "pavo/LenConverter.h"
#include "pavo/PavoInputs.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QItemDelegate>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSqlField>
#include <QSqlRecord>
#include <QStyleOption>
#include <QVBoxLayout>

#include <memory>

// Creates nothing yet: the derived page calls setupUi and createModel itself, since virtual calls
// made from here would not reach its overrides.
ReportSpace::ReportSpace(QWidget *parent) : QWidget(parent) {}

ReportSpace::~ReportSpace()
{
    // The view must not paint through delegates that are gone.
    if (view)
        view->setModel(nullptr);
    // The delegates were created without a parent, and a view does not own its delegates, so they
    // are deleted here.
    delete pictureDelegate;
    delete plainDelegate;
}

// A QWidget subclass does not draw its style sheet background by itself; drawing PE_Widget does
// it.
void ReportSpace::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

// Moving the focus to the view makes an open cell editor commit its text, so an edit still being
// typed counts as a change too.
bool ReportSpace::isDirty()
{
    if (view)
        view->setFocus(Qt::OtherFocusReason);
    return model && model->isDirty();
}

void ReportSpace::setupUi()
{
    initClientInfoResources();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setObjectName(QStringLiteral("tableView"));
    setStyleSheet(QStringLiteral("QWidget#tableView{background:#ffffff;}"));

    view = new ReportTableView(this);
    view->setSortingEnabled(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);

    verticalHeader = new ReportHeaderView(false, Qt::Vertical, this);
    verticalHeader->setPage(this);
    verticalHeader->setMinimumSectionSize(LenConverter::iniRemToPx(40));
    view->setVerticalHeader(verticalHeader);
    view->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{border:none;background:white;margin:0px;padding:0px;width:0.83em;}"
        "QScrollBar::handle:vertical{min-height:20px;background:#ffffff;border:1px solid #d3d3d3;border-right:none;}"
        "QScrollBar::handle:vertical:hover{background:#f7f7f7;}"
        "QScrollBar::handle:vertical:pressed{background:#e8e8e8;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical,QScrollBar::up-arrow:vertical,"
        "QScrollBar::down-arrow:vertical,QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical"
        "{width:0px;height:0px;background:none;}"));

    horizontalHeader = new ReportHeaderView(false, Qt::Horizontal, this);
    horizontalHeader->setPage(this);
    view->setHorizontalHeader(horizontalHeader);
    // Dragging a section moves it in the view only; InfoTabPage listens to sectionMoved and
    // records the new order.
    horizontalHeader->setSectionsMovable(true);
    view->setStyleSheet(view->styleSheet()
                        + QStringLiteral("QTableView{gridline-color:#B6B9C1;font-size:14px;color:#404040;"
                                         "selection-color:white;selection-background-color:rgb(77,77,77);"
                                         "border:1px solid #D9D9D9;}"));
    applyFontHinting(view);
    applyFontHinting(verticalHeader);
    applyFontHinting(horizontalHeader);
    layout->addWidget(view);

    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setAlignment(Qt::AlignRight);
    row->addStretch();
    auto label = [](const QString &text, const QString &colour) {
        auto *l = new QLabel(text);
        applyLabelStyle(l, 14, colour);
        applyFontHinting(l);
        return l;
    };
    row->addWidget(label(tr("total"), QStringLiteral("#404040")));
    totalLabel = label(QStringLiteral("0"), QStringLiteral("#404040"));
    row->addWidget(totalLabel);
    row->addWidget(label(tr("item"), QStringLiteral("#404040")));
    const int gap = LenConverter::iniRemToPx(10);
    row->addSpacing(gap);
    countPerPageBox = new PavoComboBox(0);
    countPerPageBox->addItems({tr("20 items/page"), tr("50 items/page"), tr("100 items/page"), tr("All")});
    const bool wide = Tools::languageIndex >= 3 && Tools::languageIndex <= 5;
    countPerPageBox->setFixedSize(LenConverter::iniRemToPxSz(wide ? 190 : 150, 30));
    row->addWidget(countPerPageBox);
    row->addSpacing(gap);
    auto imageButton = [](const QString &stem) {
        auto *b = new QPushButton;
        b->setFixedSize(LenConverter::iniRemToPxSz(30, 30));
        const QString base = QStringLiteral(":/Info/Edit/Images/Info_Page_%1_%2.svg");
        applyImageButtonStyle(b, base.arg(stem, QStringLiteral("Normal")), base.arg(stem, QStringLiteral("Horver")),
                              base.arg(stem, QStringLiteral("Press")), 0, 0);
        return b;
    };
    previousBtn = imageButton(QStringLiteral("Preview"));
    row->addWidget(previousBtn);
    pageLabel = label(QStringLiteral("1"), QStringLiteral("#08a274"));
    row->addWidget(pageLabel);
    nextBtn = imageButton(QStringLiteral("Next"));
    row->addWidget(nextBtn);
    row->addSpacing(gap);
    gotoBox = new QDoubleSpinBox;
    // Without decimals the box's text is a plain whole number such as "3"; "3.00" would make the
    // toInt() calls on it return 0.
    gotoBox->setDecimals(0);
    applyDoubleSpinBoxStyle(gotoBox);
    gotoBox->setFixedSize(LenConverter::iniRemToPxSz(50, 28));
    row->addWidget(gotoBox);
    row->addWidget(label(tr("Page"), QStringLiteral("#404040")));
    gotoBtn = createColouredButton(90, 30, 14, tr("Go to"), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                   QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 4);
    row->addWidget(gotoBtn);
    layout->addWidget(bar);

    // The name comes from the model the view shows at that moment, with or without a sort layer.
    connect(horizontalHeader, &ReportHeaderView::modifyColumnSignal, this, [this](int section) {
        emit modifyColumnSignal(view->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString());
    });
    // The header sends this on the press, before its base class handles it, so the layer is there
    // when the view sorts.
    connect(horizontalHeader, &ReportHeaderView::sortColumnSignal, this, &ReportSpace::installSortLayer);
    connect(countPerPageBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ReportSpace::onchangedCountPerPageCbx);
    connect(previousBtn, &QPushButton::clicked, this, &ReportSpace::onclickedPreview);
    connect(nextBtn, &QPushButton::clicked, this, &ReportSpace::onclickedNext);
    connect(gotoBtn, &QPushButton::clicked, this, &ReportSpace::onclickedGoto);
}

void ReportSpace::installSortLayer()
{
    // A fresh layer per announced sort, over the model's shown rows only.
    sortLayer = new QSortFilterProxyModel(this);
    sortLayer->setSourceModel(model);
    // Putting the layer into the view makes it the receiver of the sort; the table model ignores
    // sort calls.
    view->setModel(sortLayer);
    view->hideColumn(0);
}

void ReportSpace::createModel()
{
    model = new PagedSqlTableModel(this, LocalDatabase::handle());
    // Edits stay in the model's cache until submitAll, which lets a save put them all into one
    // transaction.
    model->setEditStrategy(QSqlTableModel::OnManualSubmit);
    // Both delegates must exist before attachModel, which hands them to the columns.
    pictureDelegate = new ImageViewDelegate;
    plainDelegate = new QItemDelegate;
    attachModel();
}

// Binds the model to storageTableName from scratch, and is run again after a column is added,
// renamed or deleted. The steps depend on each other: setTable reads the present columns, the
// delegates are chosen from them, and resetPaging loads the first rows.
void ReportSpace::attachModel()
{
    // This also throws away edits that were not submitted.
    model->clear();
    model->setTable(storageTableName);
    // With the layer forgotten, toModel and toView return indexes as they are, which fits a view
    // that shows the model directly.
    sortLayer = nullptr;
    view->setModel(model);
    view->hideColumn(0);
    assignColumnDelegates();
    resetPaging();
}

// Each column gets a delegate, plain ones included: the view remembers delegates by column number,
// so after a deletion a text column could otherwise take over the picture delegate of its old
// neighbour.
void ReportSpace::assignColumnDelegates()
{
    for (int c = 0; c < model->columnCount(); ++c) {
        if (isBlobColumn(c))
            view->setItemDelegateForColumn(c, pictureDelegate);
        else
            view->setItemDelegateForColumn(c, plainDelegate);
    }
}

bool ReportSpace::isBlobColumn(int column) const
{
    // A negative column is allowed and answers false, which covers the -1 that indexOf gives for
    // an unknown name.
    if (!model || column < 0 || column >= model->record().count())
        return false;
    return model->record().field(column).type() == QVariant::ByteArray;
}

bool ReportSpace::isBlobColumnByName(const QString &name) const
{
    return model && isBlobColumn(model->record().indexOf(name));
}

// Returns 0 when no column has this header. Column 0 is hidden and not searched here, so 0 can
// stand for "none"; replaceAll relies on that.
int ReportSpace::columnIndexByName(const QString &name) const
{
    if (!model)
        return 0;
    for (int c = 1; c < model->columnCount(); ++c) {
        if (model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == name)
            return c;
    }
    return 0;
}

// Returns to page 1 at 20 rows a page with a newly read row count. 45 rows give 3 pages, 40 give
// 2, and an empty table gives 0 pages and loads 0 rows.
void ReportSpace::resetPaging()
{
    {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        totalRows = service->rowCount(tableName);
    }
    pageSize = 20;
    currentPage = 1;
    pageOffset = 0;
    pageRowCount = qMin(20, totalRows);
    pageCount = totalRows / 20 + (totalRows % 20 ? 1 : 0);
    if (countPerPageBox) {
        // Setting the index would otherwise call onchangedCountPerPageCbx and load the page twice.
        const QSignalBlocker block(countPerPageBox);
        countPerPageBox->setCurrentIndex(0);
    }
    updateTableModel();
}

QString ReportSpace::filterText() const
{
    // The text is placed after WHERE, so it needs a true condition before the limit. arg() fills
    // the lowest marker first: page 3 at 20 a page gives " 1=1 limit 40,20", which skips 40 rows
    // and takes 20.
    return QStringLiteral(" 1=1 limit %2,%3").arg(pageOffset).arg(pageRowCount);
}

// Loads the page that the paging fields describe and brings the bar up to date; whoever changes
// those fields calls this afterwards.
void ReportSpace::updateTableModel()
{
    showCurrentPage();
    showTotalRows();
    // The lower end stays 1 even for an empty table, whose pageCount is 0.
    if (gotoBox)
        gotoBox->setRange(1, qMax(1, pageCount));
    model->setFilter(filterText());
    // select() reverts edits that were not submitted.
    model->select();
    view->hideColumn(0);
    fitRowHeader();
    prefetchRows();
}

void ReportSpace::showCurrentPage()
{
    if (pageLabel)
        pageLabel->setText(QString::number(currentPage));
}

void ReportSpace::showTotalRows()
{
    if (totalLabel)
        totalLabel->setText(QString::number(totalRows));
}

void ReportSpace::fitRowHeader()
{
    if (!verticalHeader)
        return;
    // The number's width follows the screen's scale; the 30 pixels of room
    // beside it do not.
    const int text = view->fontMetrics().horizontalAdvance(QString::number(totalRows));
    verticalHeader->setFixedWidth(LenConverter::iniRemToPx(text) + 30);
}

void ReportSpace::prefetchRows()
{
    if (!view || !model)
        return;
    // The SQL model hands rows over in blocks; take the whole page now so
    // that scrolling never stalls.
    while (model->canFetchMore())
        model->fetchMore();
}

void ReportSpace::onchangedCountPerPageCbx(int indx)
{
    switch (indx) {
    case 0: pageSize = 20; break;
    case 1: pageSize = 50; break;
    case 2: pageSize = 100; break;
    // "All" is a single page as long as the table: 120 rows give a page size of 120 and one page.
    case 3: pageSize = totalRows; break;
    default: break;
    }
    pageOffset = 0;
    currentPage = 1;
    // The page size is 0 here, and going on would divide by it below.
    if (indx == 3 && totalRows == 0) {
        pageRowCount = 0;
        return;
    }
    // A table shorter than the page still counts as one page. Otherwise a remainder adds a page:
    // 120 rows at 50 a page give 3.
    if (pageSize > totalRows) {
        pageRowCount = totalRows;
        pageCount = 1;
    } else {
        pageRowCount = pageSize;
        pageCount = totalRows / pageSize + (totalRows % pageSize ? 1 : 0);
    }
    if (gotoBox && gotoBox->text().toInt() > pageCount)
        gotoBox->setValue(pageCount);
    updateTableModel();
}

void ReportSpace::onclickedPreview()
{
    if (pageOffset == 0 || totalRows <= 0 || currentPage <= 1)
        return;
    currentPage -= 1;
    // A page that has another one after it is full, so the count is the page size and not a
    // remainder.
    pageRowCount = pageSize;
    pageOffset -= pageSize;
    updateTableModel();
}

void ReportSpace::onclickedNext()
{
    // A page with fewer rows than the page size is the last one, so there is nothing to move to.
    if (pageRowCount < pageSize || totalRows < pageSize || totalRows <= 0 || currentPage == pageCount)
        return;
    pageOffset += pageSize;
    currentPage += 1;
    // The last page may be short: with 45 rows at 20 a page, going from page 2 to 3 gives offset
    // 40 and min(20, 5) = 5 rows.
    pageRowCount = qMin(pageSize, totalRows - pageOffset);
    updateTableModel();
}

void ReportSpace::onclickedGoto()
{
    if (totalRows <= 0)
        return;
    // The box's range ends at pageCount, as set by updateTableModel, which keeps the offset inside
    // the table.
    const int page = gotoBox->text().toInt();
    if (page <= 0)
        return;
    currentPage = page;
    pageOffset = pageSize * (currentPage - 1);
    pageRowCount = qMin(pageSize, totalRows - pageOffset);
    updateTableModel();
}

// Prepares the place for a row to be appended and loads nothing; appendRow reloads through its
// save and restores the old values if that fails.
void ReportSpace::onclickedLast()
{
    if (countPerPageBox && countPerPageBox->currentIndex() == 3) {
        pageOffset = 0;
        currentPage = 1;
        return;
    }
    if (pageSize <= 0)
        return;
    // With 45 rows at 20 a page the offset becomes 40 on page 3. With 40 rows the last page is
    // full, so a page is added and the offset 40 points at its still empty start.
    const int rest = totalRows % pageSize;
    pageOffset = totalRows - rest;
    if (rest == 0)
        pageCount += 1;
    currentPage = pageCount;
}

// Only an index of the current sort layer is mapped; one that already belongs to the model comes
// back unchanged.
QModelIndex ReportSpace::toModel(const QModelIndex &viewIndex) const
{
    if (sortLayer && viewIndex.model() == sortLayer)
        return sortLayer->mapToSource(viewIndex);
    return viewIndex;
}

// The reverse of toModel, needed to show a cell found in the model while the view is sorted.
QModelIndex ReportSpace::toView(const QModelIndex &modelIndex) const
{
    if (sortLayer && view->model() == sortLayer)
        return sortLayer->mapFromSource(modelIndex);
    return modelIndex;
}

// Looks for the next match on the loaded page, starting at the search cursor, in the model's row
// order even when the view is sorted. A precise search compares the whole cell with case;
// otherwise part of the cell is enough and case is ignored. False means that the end of the page
// was reached, with or without a match in the last cell.
bool ReportSpace::searchNext(bool isPrecise, const QString &text)
{
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    if (searchRow >= rows)
        return false;
    for (int r = searchRow; r < rows; ++r) {
        // The start column is read anew for each row. Only the first row may start in the middle,
        // because the cursor is set back to column 1 at the end of a row.
        for (int c = searchColumn; c < columns; ++c) {
            const QString cell = model->index(r, c).data(Qt::DisplayRole).toString();
            const bool match = isPrecise ? cell == text : cell.contains(text, Qt::CaseInsensitive);
            // The cursor moves before the match is returned, so the next call goes on after it and
            // does not find the same cell again.
            advanceSearchCursor(r, c, match);
            if (match) {
                const QModelIndex shown = toView(model->index(r, c));
                // Select adds the match to the selection and does not clear what was selected
                // before.
                view->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::Select);
                // The last cell is the end of the page: it is shown, and the
                // search reports the end so the next one starts at the top.
                return !(r == rows - 1 && c == columns - 1);
            }
        }
    }
    return false;
}

// After a match the cursor goes to the following cell. With 5 columns, a match at row 2, column 2
// leads to row 2, column 3, and one at row 2, column 4 leads to row 3, column 1. After the page's
// last cell it returns to the top.
void ReportSpace::advanceSearchCursor(int row, int column, bool found)
{
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    if (found) {
        if (column + 1 < columns) {
            searchRow = row;
            searchColumn = column + 1;
        } else if (row + 1 < rows) {
            searchRow = row + 1;
            searchColumn = 1;
        } else {
            searchRow = 0;
            searchColumn = 1;
        }
        return;
    }
    if (column + 1 < columns) {
        searchColumn = column;
        return;
    }
    searchColumn = 1;
    // Nothing was found up to the end of the page, so the next search starts at the top.
    if (row + 1 >= rows)
        searchRow = 0;
}

// Replaces every occurrence in the current cell, ignoring case, and leaves the edit pending until
// a save. Returns false when there is no current cell or nothing to replace.
bool ReportSpace::replaceCurrent(const QString &before, const QString &after)
{
    const QModelIndex current = toModel(view->selectionModel()->currentIndex());
    // An empty text is contained in every string, and replacing it would insert the new text
    // between all characters.
    if (!current.isValid() || before.isEmpty())
        return false;
    QString text = current.data(Qt::DisplayRole).toString();
    if (!text.contains(before, Qt::CaseInsensitive))
        return false;
    text.replace(before, after, Qt::CaseInsensitive);
    return model->setData(current, text, Qt::EditRole);
}

// Works on the loaded page only. In whole-column mode each cell of the named column is overwritten
// with the new text and the search text plays no part; otherwise matches are replaced inside the
// cells of all text columns.
bool ReportSpace::replaceAll(bool wholeColumn, const QString &columnName, const QString &before, const QString &after)
{
    const int rows = model->rowCount();
    bool answer = false;
    if (wholeColumn) {
        const int c = columnIndexByName(columnName);
        // 0 means that no column has this name.
        if (c == 0 || rows == 0)
            return false;
        for (int r = 0; r < rows; ++r)
            answer = model->setData(model->index(r, c), after, Qt::EditRole);
        return answer;
    }
    if (rows == 0 || before.isEmpty())
        return false;
    bool matched = false;
    for (int r = 0; r < rows; ++r) {
        for (int c = 1; c < model->columnCount(); ++c) {
            // Turning picture bytes into text and back would damage them.
            if (isBlobColumn(c))
                continue;
            const QModelIndex cell = model->index(r, c);
            QString text = cell.data(Qt::DisplayRole).toString();
            if (!text.contains(before, Qt::CaseInsensitive))
                continue;
            matched = true;
            text.replace(before, after, Qt::CaseInsensitive);
            answer = model->setData(cell, text, Qt::EditRole);
        }
    }
    // False when no cell contained the text, so the caller can tell that nothing was changed.
    return matched && answer;
}
