#pragma once

#include "common/tools/Tools.h"
#include "database/local/InfoSummaryDAO.h"

// The one entry to the client-information tables. Created per piece of work
// by createInfoTableService and deleted by the caller; runs on the caller's
// thread and its own local connection.
class InfoTableService
{
public:
    QStringList tableNames() { return dao.tableNames(); }
    InfoSummaryRecord tableRecord(const QString &infoName) { return dao.tableRecord(infoName); }
    bool isTableProtected(const QString &infoName) { return dao.isTableProtected(infoName); }
    QStringList columnNames(const QString &infoName) { return dao.columnNames(infoName); }
    bool columnExists(const QString &infoName, const QString &column) { return dao.columnExists(infoName, column); }
    int columnCount(const QString &infoName) { return dao.columnCount(infoName); }
    QStringList textColumnNames(const QString &infoName) { return dao.textColumnNames(infoName); }
    QStringList blobColumnNames(const QString &infoName) { return dao.blobColumnNames(infoName); }

    // Table operations, each one transaction.
    bool createTable(InfoSummaryRecord record) { return dao.createInfoTable(record); }
    bool copyTable(const QString &source, const QString &newName, int &position)
    {
        return dao.copyTable(dao.physicalTableName(source), source, newName, position);
    }
    bool renameTable(const QString &oldName, const QString &newName) { return dao.renameTable(oldName, newName); }
    bool deleteTable(const QString &infoName) { return dao.deleteTable(dao.physicalTableName(infoName), infoName); }
    bool setTableProtected(const QString &infoName, bool protect, const QString &column)
    {
        return dao.setProtected(infoName, protect, column);
    }
    // Swaps the tables at positions a and b through spare, a free position.
    bool moveTable(int a, int b, int spare) { return dao.moveTable(a, b, spare); }
    void setTableOrder(const InfoSummaryRecord &record) { orderList.append(record); }
    bool saveTableOrder() { return dao.saveTableOrder(orderList); }
    bool insertRecords() { return dao.insertRecords(orderList); }
    // The name the client-information pages use.
    void appendTableOrder(const InfoSummaryRecord &record) { setTableOrder(record); }

    // Column operations, each one transaction.
    bool addColumn(const QString &infoName, const QString &column, const QString &type)
    {
        return dao.addColumn(infoName, column, type);
    }
    bool renameColumn(const QString &infoName, const QString &oldName, const QString &newName)
    {
        return dao.renameColumn(infoName, oldName, newName);
    }
    bool deleteColumn(const QString &infoName, const QString &column) { return dao.deleteColumn(infoName, column); }
    bool modifyColumn(const QString &infoName, const QStringList &order) { return dao.modifyColumn(infoName, order); }

    // Record values.
    QList<QVariant> columnValues(const QString &infoName, const QString &column)
    {
        return dao.columnValues(infoName, column);
    }
    QString columnValuesById(const QString &infoName, const QString &column, QList<QVariant> &values)
    {
        return dao.columnValuesById(infoName, column, values);
    }
    // The record whose id is index + 1.
    QVariant value(const QString &infoName, const QString &column, const int &index)
    {
        return dao.value(infoName, column, index);
    }
    // Every column of that record by one read, as value() gives each.
    RecordValues recordValues(const QString &infoName, int index) { return dao.recordValues(infoName, index); }
    QStringList rowValues(const QString &infoName, const QStringList &columns, int &offset)
    {
        return dao.rowValues(infoName, columns, offset);
    }
    // The records at offset .. offset + count - 1 by one read.
    QList<QStringList> rowBlock(const QString &infoName, const QStringList &columns, int offset, int count)
    {
        return dao.rowBlock(infoName, columns, offset, count);
    }
    int rowCount(const QString &infoName) { return dao.rowCount(infoName); }
    QString updateValue(const QString &infoName, const QString &keyColumn, const QVariant &keyValue,
                        const QString &column, const QVariant &value)
    {
        return dao.updateValue(infoName, keyColumn, keyValue, column, value);
    }
    int getIdByTableAndAllCols(const QString &infoName, const QStringList &columns, const QStringList &values)
    {
        return dao.getIdByTableAndAllCols(infoName, columns, values);
    }

private:
    QList<InfoSummaryRecord> orderList;
    InfoSummaryDAO dao;
};

InfoTableService *createInfoTableService();

// The column lists of a table for Tools::textColumnsOfInfoTable and
// Tools::pictureColumnsOfInfoTable, read through a service made for the call.
InfoColumnLists infoColumnLists(const QString &infoName);
