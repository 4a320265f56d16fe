#pragma once

#include <QAbstractTableModel>
#include <QMap>
#include <QSqlError>
#include <QSqlRecord>
#include <QVector>

#include <functional>

class QAxObject;

// An editable model over one table reached through an ADO connection. Rows
// are read from the recordset of the last SELECT, edits are written back as
// UPDATE statements keyed by the primary key (or by every field when none is
// known), and column 0 carries a check state per row.
class OLEDBTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    OLEDBTableModel(const QString &kind, QAxObject *connection, QObject *parent = nullptr);
    ~OLEDBTableModel() override;

    bool setTable(const QString &name);
    void clearRecords() {}
    bool select();
    bool exec(const QString &statement);
    // kind: 0 where, 1 select, 2 update, 3 insert, 4 delete.
    QString sqlStatement(int kind, const QString &table, const QSqlRecord &record) const;
    bool insertRecord(const QSqlRecord &record);
    bool updateRow(const QModelIndex &index, const QSqlRecord &record);
    bool deleteRow(const QModelIndex &index);
    bool submitStatement(int kind, const QModelIndex &index, const QSqlRecord &record);
    QSqlRecord record(const QModelIndex &index);
    QSqlRecord primaryValues(int row);
    bool removeCheckedRows();
    QSqlError lastError() const { return lastSqlError; }
    int totalRows() const { return rowTotal; }
    int totalColumns() const { return columnTotal; }
    QString primaryKeyName() const { return primaryKey; }
    QString errorString() const { return errorText; }
    QString execError() const { return execErrorText; }
    int checkState(int row) const { return checkStates.value(row, 0); }
    QSqlRecord columns() const { return columnRecord; }

    static QVariant::Type valueTypeOf(int adoType);
    static QVariant typedValue(int adoType, const QVariant &value, bool initial);
    static QVariant displayValue(int adoType, const QVariant &value);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void signalSelectAll(bool all);
    void signalSelectNone(bool all);
    void signalToggleSelect();

public slots:
    void on_CheckedSelectAllOrNone(bool all);
    void on_CheckedToggleSelect();
    void onAxObjException(int code, const QString &source, const QString &description, const QString &help);

private:
    bool guarded(const std::function<void()> &steps, const char *criticalLine);
    // Runs an INSERT, UPDATE or DELETE; the rows of the last SELECT stay.
    bool write(const QString &statement);
    // The WHERE of a key record; empty, with the error set, for an empty record.
    QString whereOf(const QSqlRecord &key);
    bool deleteByKey(const QSqlRecord &key);
    void setColumns(const QString &table);
    void readPrimaryKey();
    void setRows();
    // The fields of row r of the recordset; the caller deletes it.
    QAxObject *fieldsOfRow(int row) const;
    QString literal(const QVariant &value) const;
    QString selectTableName() const;

    QString dataSourceKind;
    QSqlError lastSqlError;
    QAxObject *connection;
    QString tableName;
    bool tableChanged = false;
    bool sortActive = false;
    int sortColumn = -1;
    QString sortOrder;
    QString errorText;
    QString execErrorText;
    int rowTotal = 0;
    int columnTotal = 0;
    QSqlRecord columnRecord;
    QString primaryKey;
    QVector<QString> columnNames;
    QAxObject *recordset = nullptr;
    QMap<int, int> checkStates;
};
