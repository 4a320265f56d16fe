#pragma once

#include "database/external/SqlProtocol.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>

#include <memory>

class QElapsedTimer;
class QSqlError;
class QSqlQuery;
class QSqlQueryModel;
class QSqlRecord;
class QThread;
class QtDBTabelModel;

// The external database back end over Qt SQL: "MySQL", "ODBC", "SQLite3"
// and "Oracle". Every data request asks the database anew; a value read
// fetches only the row it needs.
//
// A Qt SQL connection serves only the thread that made it, and a bound card
// is read from the print worker as well as from the GUI thread. So each
// other thread that reads gets a clone of the named connection, made on its
// first read and removed when that thread finishes or the source closes.
// open, close and tableModel belong to the opening thread.
//
// A server's connection is opened on a thread of its own, the first time
// and whenever the opening thread (the GUI's) finds it lost: a server that
// takes the connection but never answers holds the caller no longer than
// the time-out. A reopen that comes too late comes into use on a later
// check; an open given up is removed by close. The drivers are told the
// time-out too, so the thread ends by it.
class SqlQtDatabase : public QObject, public SqlProtocol
{
    Q_OBJECT

public:
    SqlQtDatabase();
    ~SqlQtDatabase() override;

    QString open() override;
    void close() override;
    // A ping where the dialect has one; a lost connection is opened again.
    QString checkConnection() override;
    QString readError() const override;
    void forgetRefusedReads() override;
    QStringList tableNames() override;
    QStringList textFieldNames(const QString &table) override;
    QStringList binaryFieldNames(const QString &table) override;
    QVector<QPair<QString, int>> fieldTypes(const QString &table) override;
    QStringList loadTable(const QString &table) override;
    QStringList rowValues(const QString &table, const int &fieldCount, int row) override;
    QList<QStringList> rowBlock(const QString &table, int fieldCount, int first, int count) override;
    QStringList columnValuesCounted(const QString &table, const QString &column) override;
    QStringList columnValues(const QString &table, const QString &column, int *count) override;
    int countColumnValues(const QString &table, const QString &column) override;
    bool dropTable() override;
    bool createTable(const QString &table, const QStringList &columns) override;
    bool insertRecord(const QString &table, const QStringList &columns, const QStringList &values) override;
    QString databaseKind() override;
    // The connection of the calling thread: the named one on the opening
    // thread, that thread's own clone elsewhere.
    QString connectionName() override;
    bool execute(const QString &statement) override;
    int rowCount(const QString &table) override;
    QVariant value(const QString &table, const QString &column, int row) override;
    QVariant imageValue(const QString &table, const QString &column, int row) override;
    QHash<QString, QString> rowTexts(const QString &table, int row) override;
    QAbstractTableModel *tableModel(const QString &table) override;
    void *reservedOperation(const QVariant &first, const QVariant &second, const QVariant &third) override;
    // True only when the database took the statement.
    bool updateValue(const QString &table, const QString &keyColumn, const QVariant &keyValue,
                     const QString &column, const QVariant &newValue) override;
    QString checkKeyColumn(const QString &table, const QString &column) override;
    QString checkColumn(const QString &table, const QString &column, QList<QVariant> &values) override;

    // The dialect ("MySQL", "Microsoft Excel", "Microsoft Access" or
    // "Microsoft SQL Server") of an ODBC data source whose driver has this
    // name; it decides quoting, row limits and time-outs alike.
    static QString odbcDialect(const QString &driverName);

    // The statement that reads a whole table in the dialect of the
    // effective kind; empty when the name cannot be written safely.
    static QString wholeTableStatement(const QString &effectiveKind, const QString &table);

    // Clones made for other threads and still registered (for tests).
    int threadConnectionCount() const;
    // Threads of every source still opening a connection aside (for tests).
    static int openingThreads();

signals:
    // On the opening thread, before its connection is closed or replaced:
    // a model made on it reads nothing after that, so it lets go of it now.
    void connectionClosing();
    // On the opening thread, once its connection was opened again (under
    // connectionName()).
    void connectionReopened();

private:
    bool onOwnerThread() const;
    bool usable() const { return isOpen && registered; }
    // Open and not found lost on the calling thread: a read may ask.
    bool readable();
    // A read that failed makes the connection lost for its thread until it
    // answers again; reads meanwhile fail at once instead of waiting.
    void noteLost(const QString &connection, const QString &reason);
    bool isLost(const QString &connection) const;
    // The calling thread's connection, empty when it made none; under threadLock.
    QString callersConnection() const;
    // Whether the database answers a statement that needs no table; true
    // where the dialect has none to send.
    bool answers(QSqlDatabase &db, const QString &effectiveKind);
    QString reopen(const QString &connection);
    // What every connection of the source is made from, on the thread that
    // uses it.
    struct Settings
    {
        QString driver;
        QString options;
        QString hostName;
        int port = -1;
        QString databaseName;
        QString userName;
        QString password;
    };
    static QSqlDatabase addConnection(const Settings &settings, const QString &name);
    struct ReopenAttempt;
    // Opens a connection from the settings under the name on a thread of
    // its own and hands it to the opening thread.
    std::shared_ptr<ReopenAttempt> startAside(const QString &connection);
    // Whether the attempt ended within the time-out.
    static bool waitAside(const std::shared_ptr<ReopenAttempt> &attempt);
    // The first open, made aside; empty on success, else why not.
    QString openAside();
    // The opening thread's reopen: made on a thread of its own, waited for
    // no longer than the time-out.
    QString reopenAside();
    void adopt(const QString &connection);
    void abandonReopen();
    void statementFailed(QSqlDatabase &db, const QSqlError &error, const QElapsedTimer &took);
    // The tables (and views) the database lists; an empty list is checked
    // with a ping, so a failed listing is a lost connection, not no tables.
    QStringList listedTables(QSqlDatabase &db, QSql::TableType type, const QString &effectiveKind);
    static QString reasonOf(const QSqlError &error);
    QString threadConnectionName();
    QSqlDatabase handle();
    void dropThreadConnection(QThread *thread);
    void dropThreadConnections();
    // The table as it goes into a statement: for SQLite and MySQL a name
    // the database lists, quoted by its driver; the dialect's quoting
    // otherwise. Empty when the name cannot be used.
    QString tableTarget(QSqlDatabase &db, const QString &table, const QString &effectiveKind);
    // Runs the whole-table statement forward only; false when it failed.
    bool selectWholeTable(QSqlQuery &query, const QString &table, const QString &effectiveKind);
    // The fields of one row in the order of the whole-table statement;
    // false when the row is not there or the read failed.
    bool readRow(const QString &table, int row, QSqlRecord *out, const QString &effectiveKind);
    QString textOf(const QVariant &value, const QString &effectiveKind) const;
    void removeConnection();

    QString m_connectionName = QStringLiteral("vortan_db_session");
    std::unique_ptr<QSqlQueryModel> queryModel;
    QPointer<QtDBTabelModel> activeTableModel;
    QThread *owner = nullptr;
    bool registered = false;

    struct ThreadConnection
    {
        QString name;
        QMetaObject::Connection finishedHook;
    };
    mutable QMutex threadLock;
    QHash<QThread *, ThreadConnection> threadConnections;
    QSet<QString> knownTables;
    // Connections (by name) found lost, with the driver's reason.
    QHash<QString, QString> lostConnections;
    // Statements the database refused on a connection that answers, with
    // its reason; cleared by the next check.
    QHash<QString, QString> refusedReads;
    // The name open gave, from which reopened connections take theirs.
    QString baseName;
    // Set by open; under threadLock.
    Settings m_settings;
    std::shared_ptr<ReopenAttempt> pendingReopen;
};
