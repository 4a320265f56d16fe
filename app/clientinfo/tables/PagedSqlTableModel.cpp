/*
 * Swallows sort requests, so select() builds its statement without ORDER BY.
 */
#include "clientinfo/tables/PagedSqlTableModel.h"

void PagedSqlTableModel::sort(int, Qt::SortOrder) {}
void PagedSqlTableModel::setSort(int, Qt::SortOrder) {}
