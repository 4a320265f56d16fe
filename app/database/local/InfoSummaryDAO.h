#pragma once

#include "database/local/DAOProtocol.h"
#include "database/local/InfoSummaryRecord.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariant>

#include <memory>

// One record's values by column name, read by one query.
struct RecordValues
{
    QStringList columns;
    QVariantList values;
    // As the per-cell read gives it: null for a column the record has not
    // (names compare as SQLite's do, ASCII letters without case).
    QVariant value(const QString &column) const;
};

// Metadata (InfoSummary, InfoSort) and storage tables of the
// client-information tables, on the calling thread's local handle.
class InfoSummaryDAO : public DAOProtocol
{
    Q_OBJECT

public:
    InfoSummaryDAO();
    ~InfoSummaryDAO() override;

    // Creates InfoSummary itself.
    bool createTable(const QString &key) override;

    // --- metadata reads
    QStringList tableNames();
    QString tableId(const QString &infoName);
    QString physicalTableName(const QString &infoName);
    QString columnId(const QString &infoName, const QString &column);
    InfoSummaryRecord tableRecord(const QString &infoName);
    QStringList columnNames(const QString &infoName);
    bool columnExists(const QString &infoName, const QString &column);
    int columnCount(const QString &infoName);
    bool isTableProtected(const QString &infoName);
    QStringList textColumnNames(const QString &infoName);
    QStringList blobColumnNames(const QString &infoName);
    QMap<QString, QString> columnTypes(const QString &infoName);
    QMap<QString, QString> columnTypes(const QString &infoName, const QStringList &columns);

    // --- table operations, each one transaction
    bool createInfoTable(InfoSummaryRecord record);
    bool copyTable(const QString &storage, const QString &source, const QString &newName, int &position);
    bool renameTable(const QString &oldName, const QString &newName);
    bool deleteTable(const QString &storage, const QString &infoName);
    bool setProtected(const QString &infoName, bool protect, const QString &column);
    bool moveTable(int a, int b, int spare);
    bool saveTableOrder(const QList<InfoSummaryRecord> &order);
    bool insertRecords(const QList<InfoSummaryRecord> &records);

    // --- column operations, each one transaction
    bool addColumn(const QString &infoName, const QString &column, const QString &type);
    bool renameColumn(const QString &infoName, const QString &oldName, const QString &newName);
    bool deleteColumn(const QString &infoName, const QString &column);
    bool modifyColumn(const QString &infoName, const QStringList &order);
    bool setColumnNames(const QString &infoName, const QStringList &names);

    // --- record values
    QList<QVariant> columnValues(const QString &infoName, const QString &column);
    QString columnValuesById(const QString &infoName, const QString &column, QList<QVariant> &values);
    QVariant value(const QString &infoName, const QString &column, const int &index);
    // Every column of the record whose id is index + 1; empty when there is
    // no such record or table.
    RecordValues recordValues(const QString &infoName, int index);
    QStringList rowValues(const QString &infoName, const QStringList &columns, int &offset);
    QList<QStringList> rowBlock(const QString &infoName, const QStringList &columns, int offset, int count);
    int rowCount(const QString &infoName);
    QString updateValue(const QString &infoName, const QString &keyColumn, const QVariant &keyValue,
                        const QString &column, const QVariant &value);
    int getIdByTableAndAllCols(const QString &infoName, const QStringList &columns, const QStringList &values);

private:
    bool insertSummaryRows(const QList<InfoSummaryRecord> &records);
    // The storage name formed from the id of the table row ("Info_0" when
    // there is none).
    QString storageById(const QString &infoName);

    // value() is what a walk over a table calls at every cell: its two
    // statements are prepared once for the DAO, on the connection (and
    // thread) that prepared them, instead of being parsed at every cell.
    struct ValueStatements;
    ValueStatements *freshStatements(const QSqlDatabase &db);
    std::unique_ptr<ValueStatements> m_valueStatements;
};

InfoSummaryDAO *createInfoSummaryDAO();
