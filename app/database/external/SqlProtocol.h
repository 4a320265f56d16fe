#pragma once

#include <QHash>
#include <QImage>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QAbstractTableModel;

// The one interface to a user's own database. The caller creates a back
// end, fills the connection members, calls open, uses it, calls close and
// deletes it through this interface.
class SqlProtocol
{
public:
    virtual ~SqlProtocol() = default;

    // Connection members, filled by the caller before open.
    QString databaseName;
    QString kind;
    QString driverLabel;
    QString userName;
    QString password;
    QString hostName;
    int port = -1;
    bool integratedSecurity = true;
    bool isOpen = false;
    // Record cursor of a bound card.
    int currentRow = 0;

    void setLastError(const QString &text) { m_lastError = text; }
    QString lastError() const { return m_lastError; }

    virtual QString open() = 0;
    virtual void close() = 0;
    // Empty while the source answers the calling thread; otherwise why it
    // does not. A connection found lost is opened again first, so the call
    // after the source came back succeeds.
    virtual QString checkConnection() { return isOpen ? QString() : lastError(); }
    // Why the source stopped answering the calling thread, empty while it
    // answers: a read that failed is no empty table. Reads after a failure
    // answer nothing at once until checkConnection succeeds.
    virtual QString readError() const { return QString(); }
    // Forgets the reads the source refused on the calling thread's connection
    // (not a lost connection): the next refused read reports itself again.
    virtual void forgetRefusedReads() {}
    virtual QStringList tableNames() = 0;
    virtual QStringList textFieldNames(const QString &table) = 0;
    virtual QStringList binaryFieldNames(const QString &table) = 0;
    virtual QVector<QPair<QString, int>> fieldTypes(const QString &table) = 0;
    virtual QStringList loadTable(const QString &table) = 0;
    virtual QStringList rowValues(const QString &table, const int &fieldCount, int row) = 0;
    // Rows first .. first + count - 1, each as rowValues gives it; fewer where
    // the table ends. One read serves the whole block; back ends without a
    // block read answer row by row.
    virtual QList<QStringList> rowBlock(const QString &table, int fieldCount, int first, int count)
    {
        QList<QStringList> rows;
        for (int r = first; r < first + count; ++r)
            rows.append(rowValues(table, fieldCount, r));
        return rows;
    }
    virtual QStringList columnValuesCounted(const QString &table, const QString &column) = 0;
    virtual QStringList columnValues(const QString &table, const QString &column, int *count) = 0;
    virtual int countColumnValues(const QString &table, const QString &column) = 0;
    virtual bool dropTable() = 0;
    virtual bool createTable(const QString &table, const QStringList &columns) = 0;
    virtual bool insertRecord(const QString &table, const QStringList &columns, const QStringList &values) = 0;
    virtual QString databaseKind() = 0;
    virtual QString connectionName() = 0;
    virtual bool execute(const QString &statement) = 0;
    virtual int rowCount(const QString &table) = 0;
    virtual QVariant value(const QString &table, const QString &column, int row) = 0;
    virtual QVariant imageValue(const QString &table, const QString &column, int row) = 0;
    // Every text field of one row, by name, each as value() gives it: one
    // read serves all objects bound to the row. Back ends without a row
    // read answer field by field.
    virtual QHash<QString, QString> rowTexts(const QString &table, int row)
    {
        QHash<QString, QString> texts;
        for (const QString &field : textFieldNames(table))
            texts.insert(field, value(table, field, row).toString());
        return texts;
    }
    // Owned by the back end and replaced by the next call.
    virtual QAbstractTableModel *tableModel(const QString &table) = 0;
    virtual void *reservedOperation(const QVariant &first, const QVariant &second, const QVariant &third) = 0;
    virtual bool updateValue(const QString &table, const QString &keyColumn, const QVariant &keyValue,
                             const QString &column, const QVariant &newValue) = 0;
    virtual QString checkKeyColumn(const QString &table, const QString &column) = 0;
    virtual QString checkColumn(const QString &table, const QString &column, QList<QVariant> &values) = 0;

private:
    QString m_lastError = QStringLiteral("");
};
