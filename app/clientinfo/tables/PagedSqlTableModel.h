#pragma once

#include <QSqlTableModel>

// The model of a paged local table. A page is chosen by a filter ending in
// "limit offset,count"; an ORDER BY that QSqlTableModel would append after
// it breaks the statement, so the model itself never sorts. Sorting is done
// by a proxy over the rows of the shown page.
class PagedSqlTableModel : public QSqlTableModel
{
    Q_OBJECT
public:
    using QSqlTableModel::QSqlTableModel;
    void sort(int column, Qt::SortOrder order) override;
    void setSort(int column, Qt::SortOrder order) override;
};
