#pragma once

#include "database/external/SqlProtocol.h"

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>

#include <memory>

class QSqlQueryModel;
class QThread;
class QtDBTabelModel;

// The external database back end over Qt SQL: "MySQL", "ODBC", "SQLite3"
// and "Oracle". Every data request reads the whole table anew.
//
// Used only on the thread that opened it: calls from any other thread get
// the empty results of a closed connection.
class SqlQtDatabase : public QObject, public SqlProtocol
{
    Q_OBJECT

public:
    SqlQtDatabase();
    ~SqlQtDatabase() override;

    QString open() override;
    void close() override;
    QStringList tableNames() override;
    QStringList textFieldNames(const QString &table) override;
    QStringList binaryFieldNames(const QString &table) override;
    QVector<QPair<QString, int>> fieldTypes(const QString &table) override;
    QStringList loadTable(const QString &table) override;
    QStringList rowValues(const QString &table, const int &fieldCount, int row) override;
    QStringList columnValuesCounted(const QString &table, const QString &column) override;
    QStringList columnValues(const QString &table, const QString &column, int *count) override;
    int countColumnValues(const QString &table, const QString &column) override;
    bool dropTable() override;
    bool createTable(const QString &table, const QStringList &columns) override;
    bool insertRecord(const QString &table, const QStringList &columns, const QStringList &values) override;
    QString databaseKind() override;
    QString connectionName() override;
    bool execute(const QString &statement) override;
    int rowCount(const QString &table) override;
    QVariant value(const QString &table, const QString &column, int row) override;
    QVariant imageValue(const QString &table, const QString &column, int row) override;
    QAbstractTableModel *tableModel(const QString &table) override;
    void *reservedOperation(const QVariant &first, const QVariant &second, const QVariant &third) override;
    // True only when the database took the statement.
    bool updateValue(const QString &table, const QString &keyColumn, const QVariant &keyValue,
                     const QString &column, const QVariant &newValue) override;
    QString checkKeyColumn(const QString &table, const QString &column) override;
    QString checkColumn(const QString &table, const QString &column, QList<QVariant> &values) override;

    // The statement that reads a whole table in the dialect of the
    // effective kind; empty when the name cannot be written safely.
    static QString wholeTableStatement(const QString &effectiveKind, const QString &table);

private:
    bool onOwnerThread() const;
    bool usable() const { return isOpen && onOwnerThread(); }
    QSqlDatabase handle() const;
    // Reads every row of the table into queryModel; false when it failed.
    bool readWholeTable(const QString &table);
    QString textOf(const QVariant &value, const QString &effectiveKind) const;
    void removeConnection();

    QString m_connectionName = QStringLiteral("vortan_db_session");
    std::unique_ptr<QSqlQueryModel> queryModel;
    QPointer<QtDBTabelModel> activeTableModel;
    QThread *owner = nullptr;
    bool registered = false;
};
