#include "database/external/SqlQtDatabase.h"

#include "common/tools/Tools.h"
#include "database/external/AccessPicture.h"
#include "database/external/QtDBTabelModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
std::atomic<quint64> openSequence{0};
std::atomic<quint64> threadSequence{0};
std::atomic<quint64> reopenSequence{0};

bool hasRowLimit(const QString &effectiveKind)
{
    return effectiveKind == QLatin1String("SQLite3") || effectiveKind == QLatin1String("MySQL");
}

// Seconds a connect, and each read or write of a server, may take: a server
// that stops answering holds the caller no longer.
constexpr int kTimeoutSeconds = 3;
// A ping that fails sooner was refused or dropped, not timed out.
constexpr qint64 kQuickFailureMs = 1000;
// A statement that fails later than this ran into the time-out.
constexpr qint64 kTimedOutMs = kTimeoutSeconds * 1000 * 2 / 3;
// How much longer than the time-out a caller waits for a connection made
// aside before it gives up.
constexpr int kGiveUpMarginMs = 900;

QString odbcDataSourceDialect(const QString &dsn)
{
    Tools::odbcDataSourceNames(0);
    return SqlQtDatabase::odbcDialect(Tools::dataSourceDriver(dsn));
}

// The statement that asks a database for nothing; empty where the dialect
// has none (workbooks and Access files through ODBC).
QString pingStatement(const QString &effectiveKind)
{
    // A file is read, so one that went bad does not answer.
    if (effectiveKind == QLatin1String("SQLite3"))
        return QStringLiteral("SELECT count(*) FROM sqlite_master");
    if (effectiveKind == QLatin1String("MySQL") || effectiveKind == QLatin1String("Microsoft SQL Server"))
        return QStringLiteral("SELECT 1");
    if (effectiveKind == QLatin1String("Oracle"))
        return QStringLiteral("SELECT 1 FROM DUAL");
    return QString();
}
} // namespace

SqlQtDatabase::SqlQtDatabase()
    : QObject(nullptr)
    , queryModel(std::make_unique<QSqlQueryModel>())
    , owner(QThread::currentThread())
{
}

SqlQtDatabase::~SqlQtDatabase()
{
    // Owners close first; a forgotten close still leaves no connection behind.
    if (registered)
        close();
}

bool SqlQtDatabase::onOwnerThread() const
{
    if (QThread::currentThread() == owner)
        return true;
    qWarning() << "SqlQtDatabase used from a thread that did not open it";
    return false;
}

QString SqlQtDatabase::threadConnectionName()
{
    QThread *current = QThread::currentThread();
    if (current == owner)
        return m_connectionName;
    QString source;
    Settings settings;
    ThreadConnection connection;
    {
        // The opening thread renames its connection when it reopens it.
        QMutexLocker lock(&threadLock);
        if (!registered)
            return m_connectionName;
        const auto found = threadConnections.constFind(current);
        if (found != threadConnections.constEnd())
            return found->name;
        source = m_connectionName;
        settings = m_settings;
    }
    connection.name = source + QStringLiteral("#thread") + QString::number(++threadSequence);
    QString failure;
    {
        // Made on this thread from the settings, so its driver belongs to
        // it and no other thread's connection is touched here; opened
        // without the lock, which the opening thread takes at every read.
        QSqlDatabase db = addConnection(settings, connection.name);
        if (!db.open()) {
            qInfo().noquote() << "external database: no connection for a worker thread:" << db.lastError().text();
            failure = reasonOf(db.lastError());
        }
    }
    QMutexLocker lock(&threadLock);
    // Its reads fail at once; a driver never lists the tables of a
    // connection that is not open.
    if (!failure.isNull())
        lostConnections.insert(connection.name, failure);
    // Removed on the finishing thread itself, before it ends.
    connection.finishedHook = QObject::connect(
        current, &QThread::finished, this, [this, current] { dropThreadConnection(current); },
        Qt::DirectConnection);
    threadConnections.insert(current, connection);
    return connection.name;
}

QSqlDatabase SqlQtDatabase::handle()
{
    return QSqlDatabase::database(threadConnectionName(), false);
}

void SqlQtDatabase::dropThreadConnection(QThread *thread)
{
    ThreadConnection connection;
    {
        QMutexLocker lock(&threadLock);
        const auto found = threadConnections.find(thread);
        if (found == threadConnections.end())
            return;
        connection = *found;
        threadConnections.erase(found);
        lostConnections.remove(connection.name);
        refusedReads.remove(connection.name);
    }
    QObject::disconnect(connection.finishedHook);
    QSqlDatabase::removeDatabase(connection.name);
}

void SqlQtDatabase::dropThreadConnections()
{
    QHash<QThread *, ThreadConnection> all;
    {
        QMutexLocker lock(&threadLock);
        all.swap(threadConnections);
        lostConnections.clear();
        refusedReads.clear();
    }
    for (const ThreadConnection &connection : qAsConst(all)) {
        QObject::disconnect(connection.finishedHook);
        QSqlDatabase::removeDatabase(connection.name);
    }
}

int SqlQtDatabase::threadConnectionCount() const
{
    QMutexLocker lock(&threadLock);
    return threadConnections.size();
}

QString SqlQtDatabase::open()
{
    owner = QThread::currentThread();
    QString driver;
    QString options;
    if (kind == QLatin1String("MySQL")) {
        driver = QStringLiteral("QMYSQL");
        driverLabel = QStringLiteral("MySQL Driver");
        options = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%1;MYSQL_OPT_WRITE_TIMEOUT=%1")
                      .arg(kTimeoutSeconds);
    } else if (kind == QLatin1String("ODBC")) {
        driver = QStringLiteral("QODBC3");
        driverLabel = QStringLiteral("ODBC Driver");
        options = QStringLiteral("SQL_ATTR_CONNECTION_TIMEOUT=%1;SQL_ATTR_LOGIN_TIMEOUT=%1").arg(kTimeoutSeconds);
    } else if (kind == QLatin1String("SQLite3")) {
        driver = QStringLiteral("QSQLITE");
        driverLabel = QStringLiteral("SQLite3");
        options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kTimeoutSeconds * 1000);
    } else if (kind == QLatin1String("Oracle")) {
        driver = QStringLiteral("QOCI");
    }
    if (registered)
        removeConnection();
    // The time of the open plus a sequence number: two opens in one second
    // never share a connection. "#ext" keeps the names apart from those of
    // QTConnection, which counts on its own (the local database's among them).
    {
        QMutexLocker lock(&threadLock);
        m_connectionName = QDateTime::currentDateTime().toString(Qt::ISODate) + QStringLiteral("#ext")
            + QString::number(++openSequence);
        baseName = m_connectionName;
    }
    Settings settings;
    settings.driver = driver;
    settings.options = options;
    settings.hostName = hostName;
    settings.port = port;
    settings.databaseName = databaseName;
    // The MySQL and MariaDB drivers of ODBC take their time-outs only from
    // the connection string (the login time-out never reaches the
    // handshake); a data source name that is plainly a name gets them
    // appended.
    static const QRegularExpression plainName(QStringLiteral("^[^;={}]+$"));
    if (kind == QLatin1String("ODBC") && plainName.match(databaseName).hasMatch()
        && odbcDataSourceDialect(databaseName) == QLatin1String("MySQL"))
        settings.databaseName =
            databaseName + QStringLiteral(";CONN_TIMEOUT=%1;READ_TIMEOUT=%1;WRITE_TIMEOUT=%1").arg(kTimeoutSeconds);
    settings.userName = userName;
    settings.password = password;
    {
        QMutexLocker lock(&threadLock);
        m_settings = settings;
    }
    QSqlDatabase db = addConnection(settings, m_connectionName);
    registered = true;
    // A server may take the connection and never answer, and not every
    // driver can be told a time-out: the open runs aside and the caller
    // waits no longer than the time-out. A file, or a driver that is not
    // there, answers at once.
    if (kind != QLatin1String("SQLite3") && QSqlDatabase::isDriverAvailable(driver)) {
        db = QSqlDatabase();
        const QString error = openAside();
        isOpen = error.isEmpty();
        return error;
    }
    isOpen = db.open();
    if (isOpen)
        return QString();
    QString error = db.lastError().databaseText();
    if (error.isEmpty())
        error = db.lastError().driverText();
    if (error.isEmpty())
        error = QStringLiteral("Driver not loaded");
    return error;
}

QSqlDatabase SqlQtDatabase::addConnection(const Settings &settings, const QString &name)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(settings.driver, name);
    if (!settings.options.isEmpty())
        db.setConnectOptions(settings.options);
    db.setHostName(settings.hostName);
    db.setPort(settings.port);
    db.setDatabaseName(settings.databaseName);
    db.setUserName(settings.userName);
    db.setPassword(settings.password);
    return db;
}

QString SqlQtDatabase::reasonOf(const QSqlError &error)
{
    QString reason = error.databaseText();
    if (reason.isEmpty())
        reason = error.driverText();
    if (reason.isEmpty())
        reason = QObject::tr("DataBase open fail.");
    return reason;
}

void SqlQtDatabase::noteLost(const QString &connection, const QString &reason)
{
    QMutexLocker lock(&threadLock);
    // The first reason stays: later reads only failed because of it.
    if (!lostConnections.contains(connection)) {
        qInfo().noquote() << "external database: connection lost:" << reason;
        lostConnections.insert(connection, reason);
    }
}

bool SqlQtDatabase::isLost(const QString &connection) const
{
    QMutexLocker lock(&threadLock);
    return lostConnections.contains(connection);
}

bool SqlQtDatabase::readable()
{
    return usable() && !isLost(threadConnectionName());
}

QString SqlQtDatabase::callersConnection() const
{
    QThread *current = QThread::currentThread();
    if (current == owner || !registered)
        return m_connectionName;
    const auto found = threadConnections.constFind(current);
    return found == threadConnections.constEnd() ? QString() : found->name;
}

QString SqlQtDatabase::readError() const
{
    QMutexLocker lock(&threadLock);
    const QString name = callersConnection();
    if (name.isEmpty())
        return QString();
    const auto lost = lostConnections.constFind(name);
    return lost != lostConnections.constEnd() ? *lost : refusedReads.value(name);
}

void SqlQtDatabase::forgetRefusedReads()
{
    QMutexLocker lock(&threadLock);
    const QString name = callersConnection();
    if (!name.isEmpty())
        refusedReads.remove(name);
}

bool SqlQtDatabase::answers(QSqlDatabase &db, const QString &effectiveKind)
{
    if (!db.isOpen()) {
        noteLost(db.connectionName(), reasonOf(db.lastError()));
        return false;
    }
    const QString ping = pingStatement(effectiveKind);
    if (ping.isEmpty())
        return true;
    QSqlQuery query(db);
    if (query.exec(ping) && query.next())
        return true;
    noteLost(db.connectionName(), reasonOf(query.lastError()));
    return false;
}

QString SqlQtDatabase::reopen(const QString &connection)
{
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    // Opening a missing file would make an empty database in its place.
    if (kind == QLatin1String("SQLite3") && !QFileInfo(databaseName).isFile())
        return QCoreApplication::translate("SqlConnectDialog", "Sqlite3 file is not exist");
    const bool ownersConnection = QThread::currentThread() == owner && connection == m_connectionName;
    if (ownersConnection)
        emit connectionClosing();
    db.close();
    if (!db.open()) {
        const QString reason = reasonOf(db.lastError());
        QMutexLocker lock(&threadLock);
        lostConnections.insert(connection, reason);
        return reason;
    }
    qInfo().noquote() << "external database: connection opened again";
    {
        QMutexLocker lock(&threadLock);
        lostConnections.remove(connection);
        knownTables.clear();
    }
    if (ownersConnection)
        emit connectionReopened();
    return QString();
}

QString SqlQtDatabase::checkConnection()
{
    if (!usable())
        return lastError().isEmpty() ? QObject::tr("DataBase open fail.") : lastError();
    const QString name = threadConnectionName();
    {
        // Each check asks anew whether the database takes the reads.
        QMutexLocker lock(&threadLock);
        refusedReads.remove(name);
    }
    if (!isLost(name)) {
        QElapsedTimer took;
        took.start();
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (answers(db, databaseKind()))
            return QString();
        // A refused or dropped connection is opened again at once; one
        // that timed out waits for the next call, so no call waits twice.
        if (took.elapsed() >= kQuickFailureMs)
            return readError();
    }
    // A file opens at once; a server may take the connection and never
    // answer.
    if (QThread::currentThread() == owner && kind != QLatin1String("SQLite3"))
        return reopenAside();
    return reopen(name);
}

struct SqlQtDatabase::ReopenAttempt
{
    std::mutex lock;
    std::condition_variable finished;
    // The connection it makes, registered under this name.
    QString name;
    QString reason;
    // Set together with the hand-over of the connection's driver.
    bool opened = false;
    // The connection was handed over or removed.
    bool done = false;
    // The source closed meanwhile: the connection is removed.
    bool abandoned = false;
};

namespace {
// Threads opening a connection aside that have not ended yet.
std::atomic<int> asideThreads{0};

// A thread whose open returns while the program ends leaves Qt SQL alone:
// its registry may be gone already. The quit waits only for a thread that
// is handing over or removing its connection, never for one in the driver.
std::mutex asideQuitLock;
bool asideQuitting = false;

void stopAsideHandOvers()
{
    std::lock_guard<std::mutex> hold(asideQuitLock);
    asideQuitting = true;
}

struct AsideQuitGuard
{
    AsideQuitGuard()
    {
        if (QCoreApplication::instance())
            qAddPostRoutine(stopAsideHandOvers);
    }
    // Made after Qt SQL's registry, so gone before it.
    ~AsideQuitGuard() { stopAsideHandOvers(); }
};
} // namespace

int SqlQtDatabase::openingThreads()
{
    return asideThreads.load();
}

std::shared_ptr<SqlQtDatabase::ReopenAttempt> SqlQtDatabase::startAside(const QString &connection)
{
    auto attempt = std::make_shared<ReopenAttempt>();
    attempt->name = connection;
    Settings settings;
    {
        QMutexLocker lock(&threadLock);
        settings = m_settings;
    }
    QThread *target = owner;
    static AsideQuitGuard quitGuard;
    ++asideThreads;
    // Detached: a server that never answers keeps only this thread, and the
    // driver's own time-out ends it. It touches nothing but the attempt and
    // the connection it makes, so the source may be gone meanwhile.
    std::thread([attempt, settings, target]() mutable {
        auto *db = new QSqlDatabase(addConnection(settings, attempt->name));
        const bool opened = db->open();
        std::lock_guard<std::mutex> quit(asideQuitLock);
        if (asideQuitting) {
            // Left to the end of the process, as the connection is.
            --asideThreads;
            return;
        }
        const QString reason = opened ? QString() : reasonOf(db->lastError());
        bool kept;
        {
            std::lock_guard<std::mutex> hold(attempt->lock);
            kept = opened && !attempt->abandoned;
            if (kept)
                db->driver()->moveToThread(target);
            attempt->opened = kept;
            attempt->reason = reason;
        }
        delete db;
        if (!kept)
            QSqlDatabase::removeDatabase(attempt->name);
        {
            std::lock_guard<std::mutex> hold(attempt->lock);
            attempt->done = true;
        }
        attempt->finished.notify_all();
        attempt.reset();
        --asideThreads;
    }).detach();
    return attempt;
}

bool SqlQtDatabase::waitAside(const std::shared_ptr<ReopenAttempt> &attempt)
{
    // The driver's own time-out ends the attempt first; the margin lets its
    // reason arrive.
    std::unique_lock<std::mutex> hold(attempt->lock);
    return attempt->finished.wait_for(hold, std::chrono::milliseconds(kTimeoutSeconds * 1000 + kGiveUpMarginMs),
                                      [&] { return attempt->done; });
}

QString SqlQtDatabase::openAside()
{
    const std::shared_ptr<ReopenAttempt> attempt =
        startAside(baseName + QStringLiteral("#open") + QString::number(++reopenSequence));
    if (!waitAside(attempt)) {
        // Given up: close abandons it.
        qInfo().noquote() << "external database: no answer to the open within the time-out";
        pendingReopen = attempt;
        return QObject::tr("DataBase open fail.");
    }
    {
        std::lock_guard<std::mutex> hold(attempt->lock);
        if (!attempt->opened)
            return attempt->reason;
    }
    adopt(attempt->name);
    return QString();
}

QString SqlQtDatabase::reopenAside()
{
    QString lost;
    {
        QMutexLocker lock(&threadLock);
        lost = lostConnections.value(m_connectionName);
    }
    emit connectionClosing();
    {
        // Nothing reads the lost connection any more.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    bool startNew = !pendingReopen;
    if (pendingReopen) {
        std::lock_guard<std::mutex> hold(pendingReopen->lock);
        // One that failed before this check began is tried again.
        startNew = pendingReopen->done && !pendingReopen->opened;
    }
    if (startNew)
        pendingReopen = startAside(baseName + QStringLiteral("#again") + QString::number(++reopenSequence));
    const std::shared_ptr<ReopenAttempt> attempt = pendingReopen;
    if (!waitAside(attempt))
        return lost.isEmpty() ? QObject::tr("DataBase open fail.") : lost;
    {
        std::lock_guard<std::mutex> hold(attempt->lock);
        if (!attempt->opened)
            return attempt->reason;
    }
    pendingReopen.reset();
    adopt(attempt->name);
    qInfo().noquote() << "external database: connection opened again";
    emit connectionReopened();
    return QString();
}

void SqlQtDatabase::adopt(const QString &connection)
{
    QString previous;
    {
        QMutexLocker lock(&threadLock);
        previous = m_connectionName;
        m_connectionName = connection;
        lostConnections.remove(previous);
        refusedReads.remove(previous);
        knownTables.clear();
    }
    // Queries and models still made on the old connection cease to work.
    QSqlDatabase::removeDatabase(previous);
}

void SqlQtDatabase::abandonReopen()
{
    if (!pendingReopen)
        return;
    const std::shared_ptr<ReopenAttempt> attempt = std::move(pendingReopen);
    std::unique_lock<std::mutex> hold(attempt->lock);
    attempt->abandoned = true;
    if (!attempt->opened)
        return;
    // Handed over already: it is this thread's to remove, and done follows
    // without another word to the server.
    attempt->finished.wait(hold, [&] { return attempt->done; });
    hold.unlock();
    QSqlDatabase::removeDatabase(attempt->name);
}

void SqlQtDatabase::statementFailed(QSqlDatabase &db, const QSqlError &error, const QElapsedTimer &took)
{
    // A statement that timed out, or whose connection no longer answers,
    // makes the connection lost; one the database refused on a connection
    // that answers (a table it lists but cannot read, a statement not in its
    // dialect) leaves it usable and is the read error until the next check.
    if (took.elapsed() >= kTimedOutMs || !answers(db, databaseKind())) {
        noteLost(db.connectionName(), reasonOf(error));
        return;
    }
    // Refused by a database that answers: an error of the read, not an
    // empty table.
    const QString reason = reasonOf(error);
    QMutexLocker lock(&threadLock);
    if (!refusedReads.contains(db.connectionName())) {
        qInfo().noquote() << "external database: read refused:" << reason;
        refusedReads.insert(db.connectionName(), reason);
    }
}

QStringList SqlQtDatabase::listedTables(QSqlDatabase &db, QSql::TableType type, const QString &effectiveKind)
{
    // A driver dereferences its handle when asked for the tables of a
    // connection that is not open.
    if (!db.isOpen()) {
        noteLost(db.connectionName(), reasonOf(db.lastError()));
        return {};
    }
    QElapsedTimer took;
    took.start();
    QStringList names;
    if (kind == QLatin1String("ODBC") && effectiveKind == QLatin1String("MySQL")) {
        // The MySQL and MariaDB drivers of ODBC list the views of other
        // databases too, which a statement here cannot name unqualified;
        // the server lists those of the source's own database.
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SHOW FULL TABLES"))) {
            while (query.next())
                names << query.value(0).toString();
        }
    } else if (type == QSql::AllTables) {
        names = db.tables(QSql::AllTables);
    } else {
        names = db.tables(QSql::Tables) + db.tables(QSql::Views);
    }
    // A listing that failed reads as no tables; one that timed out needs no
    // ping to wait for the server again.
    if (names.isEmpty() && took.elapsed() >= kTimedOutMs)
        noteLost(db.connectionName(), QObject::tr("DataBase open fail."));
    else if (names.isEmpty())
        answers(db, effectiveKind);
    return names;
}

void SqlQtDatabase::removeConnection()
{
    abandonReopen();
    dropThreadConnections();
    {
        QMutexLocker lock(&threadLock);
        knownTables.clear();
    }
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    registered = false;
}

void SqlQtDatabase::close()
{
    if (!onOwnerThread())
        return;
    if (isOpen) {
        // Models and queries first: the connection goes only when nothing
        // uses it any more.
        emit connectionClosing();
        delete activeTableModel.data();
        activeTableModel = nullptr;
        if (queryModel)
            queryModel->clear();
        queryModel.reset();
        isOpen = false;
        databaseName.clear();
        kind.clear();
        driverLabel.clear();
        userName.clear();
        password.clear();
        hostName.clear();
        port = -1;
        integratedSecurity = true;
    }
    if (registered)
        removeConnection();
}

QString SqlQtDatabase::odbcDialect(const QString &driverName)
{
    // The driver names (as the driver manager lists them for a source) that
    // tell the product, first match wins, case as written:
    //   "Microsoft Excel Driver (*.xls)" and the like     -> Microsoft Excel
    //   "Microsoft Access Driver (*.mdb, *.accdb)" and so  -> Microsoft Access
    //   "MySQL ODBC 8.0 Unicode Driver" and the like       -> MySQL
    //   "MariaDB Unicode" (Debian's odbc-mariadb),
    //   "MariaDB ODBC 3.1 Driver" and the like             -> MySQL
    // Any other name is taken for SQL Server.
    if (driverName.contains(QLatin1String("Microsoft Excel")))
        return QStringLiteral("Microsoft Excel");
    if (driverName.contains(QLatin1String("Microsoft Access")))
        return QStringLiteral("Microsoft Access");
    if (driverName.contains(QLatin1String("MySQL")) || driverName.contains(QLatin1String("MariaDB")))
        return QStringLiteral("MySQL");
    return QStringLiteral("Microsoft SQL Server");
}

QString SqlQtDatabase::databaseKind()
{
    if (kind == QLatin1String("MySQL") || kind == QLatin1String("SQLite3") || kind == QLatin1String("Oracle"))
        return kind;
    // An ODBC data source: its driver tells the dialect.
    return odbcDataSourceDialect(databaseName);
}

QString SqlQtDatabase::connectionName()
{
    return threadConnectionName();
}

QString SqlQtDatabase::wholeTableStatement(const QString &effectiveKind, const QString &table)
{
    const QString name = QtDBTabelModel::quoted(effectiveKind, table);
    if (name.isEmpty())
        return QString();
    if (effectiveKind == QLatin1String("Oracle"))
        return QStringLiteral("SELECT * FROM ") + name + QLatin1Char(' ');
    return QStringLiteral("SELECT * FROM ") + name;
}

QString SqlQtDatabase::tableTarget(QSqlDatabase &db, const QString &table, const QString &effectiveKind)
{
    if (table.isEmpty())
        return QString();
    if (!hasRowLimit(effectiveKind))
        return QtDBTabelModel::quoted(effectiveKind, table);
    // Both take table names without regard to case, as the whole-table
    // statement did.
    const QString key = table.toLower();
    bool known;
    {
        QMutexLocker lock(&threadLock);
        known = knownTables.contains(key);
    }
    if (!known) {
        // A miss asks the database again: tables made after the open count.
        QSet<QString> names;
        for (const QString &name : listedTables(db, QSql::Tables, effectiveKind))
            names.insert(name.toLower());
        QMutexLocker lock(&threadLock);
        knownTables = names;
        known = knownTables.contains(key);
    }
    if (!known || !db.driver())
        return QString();
    return db.driver()->escapeIdentifier(table, QSqlDriver::TableName);
}

bool SqlQtDatabase::selectWholeTable(QSqlQuery &query, const QString &table, const QString &effectiveKind)
{
    QSqlDatabase db = handle();
    const QString target = tableTarget(db, table, effectiveKind);
    if (target.isEmpty())
        return false;
    query = QSqlQuery(db);
    query.setForwardOnly(true);
    const QString sql = effectiveKind == QLatin1String("Oracle")
        ? QStringLiteral("SELECT * FROM ") + target + QLatin1Char(' ')
        : QStringLiteral("SELECT * FROM ") + target;
    QElapsedTimer took;
    took.start();
    if (query.exec(sql))
        return true;
    statementFailed(db, query.lastError(), took);
    return false;
}

bool SqlQtDatabase::readRow(const QString &table, int row, QSqlRecord *out, const QString &effectiveKind)
{
    if (row < 0)
        return false;
    QSqlDatabase db = handle();
    const QString target = tableTarget(db, table, effectiveKind);
    if (target.isEmpty())
        return false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QElapsedTimer took;
    took.start();
    if (hasRowLimit(effectiveKind)) {
        // The same scan as the whole-table statement, stopped at the row.
        if (!query.prepare(QStringLiteral("SELECT * FROM ") + target + QStringLiteral(" LIMIT 1 OFFSET ?"))) {
            statementFailed(db, query.lastError(), took);
            return false;
        }
        query.addBindValue(row);
        if (!query.exec()) {
            statementFailed(db, query.lastError(), took);
            return false;
        }
        if (!query.next())
            return false;
    } else {
        if (!selectWholeTable(query, table, effectiveKind))
            return false;
        for (int i = 0; i <= row; ++i) {
            if (!query.next()) {
                if (query.lastError().isValid())
                    statementFailed(db, query.lastError(), took);
                return false;
            }
        }
    }
    *out = query.record();
    return true;
}

QString SqlQtDatabase::textOf(const QVariant &value, const QString &effectiveKind) const
{
    if (value.type() == QVariant::DateTime
        && (effectiveKind == QLatin1String("Microsoft Excel") || effectiveKind == QLatin1String("Microsoft Access")))
        return Tools::dateTimeText(value.toDateTime());
    return value.toString();
}

QStringList SqlQtDatabase::tableNames()
{
    if (!readable())
        return {};
    QSqlDatabase db = handle();
    const QString effective = databaseKind();
    QStringList names =
        listedTables(db, effective == QLatin1String("Microsoft Excel") ? QSql::AllTables : QSql::Tables, effective);
    if (names.isEmpty() && kind == QLatin1String("Oracle")) {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("select table_name from user_tables"))) {
            while (q.next())
                names << q.value(0).toString();
        }
    }
    return names;
}

QVector<QPair<QString, int>> SqlQtDatabase::fieldTypes(const QString &table)
{
    QVector<QPair<QString, int>> types;
    if (!readable() || table.isEmpty())
        return types;
    QSqlDatabase db = handle();
    if (!db.isOpen()) {
        noteLost(db.connectionName(), reasonOf(db.lastError()));
        return types;
    }
    const QSqlRecord record = db.record(table);
    // No table has no columns: an empty record is an unknown table or a
    // failed read.
    if (record.isEmpty() && answers(db, databaseKind())) {
        // A table the source lists and will not describe: the server says why.
        const QString target = tableTarget(db, table, databaseKind());
        if (!target.isEmpty()) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            QElapsedTimer took;
            took.start();
            if (!query.exec(QStringLiteral("SELECT * FROM ") + target + QStringLiteral(" WHERE 1=0")))
                statementFailed(db, query.lastError(), took);
        }
    }
    for (int i = 0; i < record.count(); ++i)
        types.append(qMakePair(record.fieldName(i), int(record.field(i).type())));
    return types;
}

QStringList SqlQtDatabase::textFieldNames(const QString &table)
{
    QStringList names;
    for (const auto &field : fieldTypes(table))
        names << field.first;
    return names;
}

QStringList SqlQtDatabase::binaryFieldNames(const QString &table)
{
    QStringList names;
    for (const auto &field : fieldTypes(table)) {
        if (field.second == QVariant::ByteArray)
            names << field.first;
    }
    return names;
}

QStringList SqlQtDatabase::loadTable(const QString &)
{
    return {};
}

QStringList SqlQtDatabase::rowValues(const QString &table, const int &fieldCount, int row)
{
    QStringList values;
    if (!readable() || table.isEmpty())
        return values;
    QSqlRecord record;
    const QString effective = fieldCount > 0 ? databaseKind() : QString();
    if (fieldCount > 0)
        readRow(table, row, &record, effective);
    for (int column = 0; column < fieldCount; ++column)
        values << textOf(record.value(column), effective);
    return values;
}

QList<QStringList> SqlQtDatabase::rowBlock(const QString &table, int fieldCount, int first, int count)
{
    QList<QStringList> rows;
    if (!readable() || table.isEmpty() || first < 0 || count <= 0)
        return rows;
    const QString effective = databaseKind();
    QSqlDatabase db = handle();
    const QString target = tableTarget(db, table, effective);
    if (target.isEmpty())
        return rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    int skip = first;
    QElapsedTimer took;
    took.start();
    if (hasRowLimit(effective)) {
        if (!query.prepare(QStringLiteral("SELECT * FROM ") + target + QStringLiteral(" LIMIT ? OFFSET ?"))) {
            statementFailed(db, query.lastError(), took);
            return rows;
        }
        query.addBindValue(count);
        query.addBindValue(first);
        if (!query.exec()) {
            statementFailed(db, query.lastError(), took);
            return rows;
        }
        skip = 0;
    } else if (!selectWholeTable(query, table, effective)) {
        return rows;
    }
    for (; skip > 0; --skip)
        if (!query.next())
            return rows;
    const int width = query.record().count();
    while (rows.size() < count && query.next()) {
        QStringList values;
        for (int column = 0; column < fieldCount; ++column)
            values << (column < width ? textOf(query.value(column), effective) : QString());
        rows.append(values);
    }
    return rows;
}

QStringList SqlQtDatabase::columnValuesCounted(const QString &table, const QString &column)
{
    if (!readable() || table.isEmpty())
        return {};
    return columnValues(table, column, nullptr);
}

QStringList SqlQtDatabase::columnValues(const QString &table, const QString &column, int *)
{
    QStringList values;
    if (!readable() || table.isEmpty() || column.isEmpty())
        return values;
    const QString effective = databaseKind();
    QSqlQuery query;
    if (!selectWholeTable(query, table, effective))
        return values;
    const int field = query.record().indexOf(column);
    while (query.next())
        values << textOf(field < 0 ? QVariant() : query.value(field), effective);
    return values;
}

int SqlQtDatabase::countColumnValues(const QString &, const QString &)
{
    return 0;
}

bool SqlQtDatabase::dropTable()
{
    return true;
}

bool SqlQtDatabase::createTable(const QString &, const QStringList &)
{
    return true;
}

bool SqlQtDatabase::insertRecord(const QString &, const QStringList &, const QStringList &)
{
    return true;
}

bool SqlQtDatabase::execute(const QString &statement)
{
    if (!registered)
        return false;
    QSqlQuery q(handle());
    return q.exec(statement);
}

int SqlQtDatabase::rowCount(const QString &table)
{
    // After close there is nothing to ask; a lost connection answers at once.
    if (!registered || !queryModel || !readable())
        return 0;
    const QString effective = databaseKind();
    QSqlDatabase db = handle();
    const QString target = tableTarget(db, table, effective);
    if (target.isEmpty())
        return 0;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    QElapsedTimer took;
    took.start();
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + target) || !query.next()) {
        statementFailed(db, query.lastError(), took);
        return 0;
    }
    return query.value(0).toInt();
}

QVariant SqlQtDatabase::value(const QString &table, const QString &column, int row)
{
    if (!readable() || table.isEmpty() || column.isEmpty())
        return QVariant(QString());
    const QString effective = databaseKind();
    QSqlRecord record;
    if (!readRow(table, row, &record, effective))
        return QVariant(QStringLiteral(""));
    return QVariant(textOf(record.value(column), effective));
}

QHash<QString, QString> SqlQtDatabase::rowTexts(const QString &table, int row)
{
    QHash<QString, QString> texts;
    if (!readable() || table.isEmpty())
        return texts;
    const QString effective = databaseKind();
    QSqlRecord record;
    if (!readRow(table, row, &record, effective)) {
        // A row outside the table: every field reads as an empty text.
        for (const QString &field : textFieldNames(table))
            texts.insert(field, QStringLiteral(""));
        return texts;
    }
    for (int i = 0; i < record.count(); ++i)
        texts.insert(record.fieldName(i), textOf(record.value(i), effective));
    return texts;
}

QVariant SqlQtDatabase::imageValue(const QString &table, const QString &column, int row)
{
    if (!readable() || table.isEmpty() || column.isEmpty())
        return QVariant(QImage());
    QSqlRecord record;
    if (!readRow(table, row, &record, databaseKind()))
        return QVariant(QImage());
    const QByteArray bytes = record.value(column).toByteArray();
    QImage image;
    if (databaseKind() == QLatin1String("Microsoft Access"))
        image = imageFromAccessOleBytes(bytes);
    else
        image.loadFromData(bytes);
    return QVariant(image);
}

QAbstractTableModel *SqlQtDatabase::tableModel(const QString &table)
{
    if (!onOwnerThread())
        return nullptr;
    if (activeTableModel) {
        activeTableModel->clear();
        delete activeTableModel.data();
        activeTableModel = nullptr;
    }
    if (!isOpen || table.isEmpty())
        return nullptr;
    auto *model = new QtDBTabelModel(databaseKind(), handle(), this);
    activeTableModel = model;
    model->clear();
    model->setTable(table);
    qDebug() << "table model columns:" << model->columnCount();
    return model;
}

void *SqlQtDatabase::reservedOperation(const QVariant &, const QVariant &, const QVariant &)
{
    return nullptr;
}

bool SqlQtDatabase::updateValue(const QString &table, const QString &keyColumn, const QVariant &keyValue,
                                const QString &column, const QVariant &newValue)
{
    if (!usable() || table.isEmpty() || column.isEmpty())
        return false;
    const QString effective = databaseKind();
    const QString t = QtDBTabelModel::quoted(effective, table);
    const QString c = QtDBTabelModel::quoted(effective, column);
    const QString k = QtDBTabelModel::quoted(effective, keyColumn);
    if (t.isEmpty() || c.isEmpty() || k.isEmpty())
        return false;
    QSqlQuery q(handle());
    qDebug() << "lastError1:" << (queryModel ? queryModel->lastError().text() : QString());
    bool ok = q.prepare(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + c + QStringLiteral(" = ? WHERE ") + k
                        + QStringLiteral(" = ?"));
    if (ok) {
        q.addBindValue(newValue.toString());
        q.addBindValue(keyValue.toString());
        ok = q.exec();
    }
    qDebug() << "lastError2:" << q.lastError().text();
    return ok;
}

QString SqlQtDatabase::checkKeyColumn(const QString &table, const QString &column)
{
    if (!readable())
        return QObject::tr("DataBase open fail.");
    QSqlQuery query;
    if (!selectWholeTable(query, table, databaseKind()) || !query.next())
        return QObject::tr("DataBase record is empty.");
    do {
        if (query.record().value(column).type() != QVariant::Int)
            return QObject::tr("Primatykey record formal error.");
    } while (query.next());
    return QString();
}

QString SqlQtDatabase::checkColumn(const QString &table, const QString &column, QList<QVariant> &values)
{
    if (!readable())
        return QObject::tr("DataBase open fail.");
    QSqlQuery query;
    if (!selectWholeTable(query, table, databaseKind()) || !query.next())
        return QObject::tr("DataBase record is empty.");
    do
        values << query.record().value(column);
    while (query.next());
    return QString();
}
