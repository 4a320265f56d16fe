#pragma once

#include "clientinfo/generate/GenerateCardInfo.h"

#include <QModelIndexList>
#include <QStringList>
#include <QWidget>

class ImageViewDelegate;
class PavoComboBox;
class QDoubleSpinBox;
class QItemDelegate;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QSqlTableModel;
class ReportHeaderView;
class ReportTableView;

// One table of the local database shown a page at a time. The page is read
// by the model's filter " 1=1 limit offset,count", so the model never holds
// more than the shown rows; the total comes from a separate count. Sorting
// happens only through a proxy over the shown rows (see PagedSqlTableModel).
// Abstract: InfoTabPage supplies the table operations.
class ReportSpace : public QWidget
{
    Q_OBJECT
public:
    explicit ReportSpace(QWidget *parent = nullptr);
    ~ReportSpace() override;

    virtual bool isDirty();
    virtual bool columnExists(const QString &name) = 0;
    virtual bool addColumn(const QString &name, const QString &type) = 0;
    virtual bool deleteCurrentColumn() = 0;
    virtual void resetSearchCursor() = 0;
    // 0 saved, 17 failed.
    virtual int saveChanges() = 0;

    void prefetchRows();
    bool isBlobColumn(int column) const;
    bool isBlobColumnByName(const QString &name) const;
    int columnIndexByName(const QString &name) const;

    bool searchNext(bool isPrecise, const QString &text);
    void advanceSearchCursor(int row, int column, bool found);
    bool replaceCurrent(const QString &before, const QString &after);
    bool replaceAll(bool wholeColumn, const QString &columnName, const QString &before, const QString &after);

    // For the pages above and for tests.
    ReportTableView *tableView() const { return view; }
    QSqlTableModel *tableModel() const { return model; }
    ReportHeaderView *horizontalHeaderView() const { return horizontalHeader; }
    PavoComboBox *countPerPageCombo() const { return countPerPageBox; }
    QDoubleSpinBox *gotoSpinBox() const { return gotoBox; }
    QLabel *totalRowsLabel() const { return totalLabel; }
    QLabel *currentPageLabel() const { return pageLabel; }
    QPushButton *previousButton() const { return previousBtn; }
    QPushButton *nextButton() const { return nextBtn; }
    QPushButton *gotoButton() const { return gotoBtn; }
    int rowsInTable() const { return totalRows; }
    int rowsPerPage() const { return pageSize; }
    int shownPage() const { return currentPage; }
    int pages() const { return pageCount; }
    int firstRowOfPage() const { return pageOffset; }
    int rowsOfPage() const { return pageRowCount; }
    QPoint searchCursor() const { return QPoint(searchColumn, searchRow); }
    QString filterText() const;

    // A view index (through the sort proxy when one is in place) as an index
    // of the model, and back.
    QModelIndex toModel(const QModelIndex &viewIndex) const;
    QModelIndex toView(const QModelIndex &modelIndex) const;

signals:
    void showLockedTip();
    void modifyColumnSignal(QString name);
    void generateCardSignal(GenerateCardInfo info);

public slots:
    void onchangedCountPerPageCbx(int indx);
    void onclickedPreview();
    void onclickedNext();
    void onclickedLast();
    void updateTableModel();
    void onclickedGoto();

protected:
    void paintEvent(QPaintEvent *event) override;
    virtual void setupUi();
    virtual void createModel();
    void attachModel();
    void assignColumnDelegates();
    void resetPaging();
    void showCurrentPage();
    void showTotalRows();
    void fitRowHeader();
    void installSortLayer();

    ReportTableView *view = nullptr;
    ReportHeaderView *verticalHeader = nullptr;
    ReportHeaderView *horizontalHeader = nullptr;
    QSqlTableModel *model = nullptr;
    QSortFilterProxyModel *sortLayer = nullptr;
    QString storageTableName;
    QString tableName;
    QModelIndexList copiedCells;
    qint32 searchRow = 0;
    qint32 searchColumn = 0;
    bool locked = false;
    QLabel *totalLabel = nullptr;
    qint32 totalRows = 0;
    qint32 pageSize = 20;
    PavoComboBox *countPerPageBox = nullptr;
    QLabel *pageLabel = nullptr;
    qint32 currentPage = 1;
    qint32 pageCount = 1;
    QDoubleSpinBox *gotoBox = nullptr;
    qint32 pageOffset = 0;
    qint32 pageRowCount = 20;
    QStringList columnOrder;
    bool columnOrderChanged = false;
    ImageViewDelegate *pictureDelegate = nullptr;
    QItemDelegate *plainDelegate = nullptr;
    QPushButton *previousBtn = nullptr;
    QPushButton *nextBtn = nullptr;
    QPushButton *gotoBtn = nullptr;
};
