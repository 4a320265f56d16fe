/*
 * Exercises the application's SQLite layer on real files in a temporary directory that stands in
 * for the application directory during each test. Some tests drive a QTConnection directly; the
 * others go through Tools::openLocalDatabase and then reach the shared database by
 * LocalDatabase::handle() or a DAOProtocol. What was written is often read back by a separate
 * sqlite3 process, so a result does not depend on the connection that made it. The last two tests
 * use worker threads, with semaphores fixing the order of opens, closes and writes between them
 * and the test thread.
 */
#include "common/tools/Tools.h"
#include "database/local/DAOProtocol.h"
#include "database/local/LocalDatabase.h"
#include "database/local/QTConnection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <memory>
#include <thread>

namespace {

// The user tables of a file, without the client-information metadata that
// every open creates.
const char userTables[] = "SELECT group_concat(name, ' ') FROM sqlite_master WHERE type = 'table' "
                          "AND name NOT LIKE 'sqlite_%' AND name NOT IN ('InfoSummary', 'InfoSort')";

// The sqlite3 command is the independent reader of the file.
QString sqlite3(const QString &file, const QString &sql)
{
    // The arguments go to the process as a list, without a shell, so the quotes and percent signs
    // in userTables need no escaping. Only standard output is returned: a program that cannot
    // start gives an empty string, and an SQL error message does not appear in the result.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/sqlite3"), {file, sql});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The smallest usable DAO: only table creation is its own, while tableExists, database and
// runInTransaction come from the base class.
class SampleDao : public DAOProtocol
{
public:
    bool createTable(const QString &key) override
    {
        QSqlQuery query(database(key));
        // There is no IF NOT EXISTS, so a second call returns false. tableExistsAndCreate relies
        // on that.
        return query.exec(QStringLiteral(
            "CREATE TABLE card_detail (id INTEGER PRIMARY KEY AUTOINCREMENT, card_name VARCHAR(100))"));
    }
};

// Counts through the connection of the calling thread. A failed query gives -1, which no COUNT can
// return, so a missing table is never mistaken for an empty one.
int rowCount(const QString &table)
{
    QSqlQuery q(LocalDatabase::handle());
    // A table name cannot be a bound parameter, so it is joined into the statement; callers pass
    // fixed names.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !q.next())
        return -1;
    return q.value(0).toInt();
}

} // namespace

class TestLocalDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sqliteOpenCreatesFile();
    void unknownKindFails();
    void serverFailureGivesItsText();
    void closeForgetsSettings();
    void namesAreUniqueWithinOneSecond();
    void openLocalDatabase();
    void openLocalDatabaseFailure();
    void tableExistsAndCreate();
    void transactions();
    void eachThreadHasItsOwnConnection();
    void closeEndsThreadConnections();

private:
    // Made anew for each test, so no test sees a database file left by another.
    std::unique_ptr<QTemporaryDir> dir;
    // Tools::applicationDirectory is global to the process, so its value is kept here and put back
    // by cleanup.
    QString savedAppDir;
};

void TestLocalDatabase::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    savedAppDir = Tools::applicationDirectory;
    Tools::applicationDirectory = dir->path();
}

// Runs after a failed test too, where a QVERIFY has returned early and left the database open. The
// close comes before dir.reset() because the open file lies in that directory. Tests that have
// already closed the database get a second close here, which has to be harmless.
void TestLocalDatabase::cleanup()
{
    Tools::closeLocalDatabase();
    Tools::applicationDirectory = savedAppDir;
    dir.reset();
}

void TestLocalDatabase::sqliteOpenCreatesFile()
{
    QTConnection c;
    ConnectionSettings s;
    s.kind = QStringLiteral("SQLite3");
    s.databaseName = dir->filePath("new.db");
    c.setSettings(s);
    // open() reports by text: an empty string is success, anything else is the error.
    QCOMPARE(c.open(), QString());
    QVERIFY(c.isOpen());
    QVERIFY(c.database().isOpen());
    // The option is in milliseconds: a statement that meets another connection's lock waits up to
    // three seconds before it fails as busy.
    QVERIFY(c.database().connectOptions().contains("QSQLITE_BUSY_TIMEOUT=3000"));
    QVERIFY(QSqlQuery(c.database()).exec("CREATE TABLE x (a)"));
    QVERIFY(QFile::exists(dir->filePath("new.db")));
    // The list is exactly x, so an open through QTConnection adds no tables of its own. Files
    // opened through Tools have metadata tables and are read with the userTables filter.
    QCOMPARE(sqlite3(dir->filePath("new.db"), ".tables"), QStringLiteral("x"));
    c.close();
}

void TestLocalDatabase::unknownKindFails()
{
    // The kind is matched exactly: "SQLite3" works in the other tests, while the same word in
    // lower case is refused just like an unknown or an empty kind.
    for (const QString &kind : {QStringLiteral("Access"), QStringLiteral("sqlite3"), QString()}) {
        QTConnection c;
        ConnectionSettings s;
        s.kind = kind;
        s.databaseName = dir->filePath("x.db");
        c.setSettings(s);
        QCOMPARE(c.open(), QStringLiteral("Driver not loaded"));
        QVERIFY(!c.isOpen());
    }
    // The refusal comes before any file is touched.
    QVERIFY(!QFile::exists(dir->filePath("x.db")));
}

void TestLocalDatabase::serverFailureGivesItsText()
{
    // A port on the loopback address that nothing listens on.
    quint16 port = 0;
    {
        // Listening without a port number lets the system pick a free one. The probe is destroyed
        // at the end of the block, which closes the port again, so the connection below is
        // refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    QTConnection c;
    ConnectionSettings s;
    s.kind = QStringLiteral("MySQL");
    s.hostName = QStringLiteral("127.0.0.1");
    s.port = port;
    s.databaseName = QStringLiteral("cards");
    s.userName = QStringLiteral("operator");
    s.password = QStringLiteral("wrong");
    c.setSettings(s);
    const QString error = c.open();
    // The text is not compared, as it depends on the driver and the server library; it only has to
    // be there.
    QVERIFY2(!error.isEmpty(), "a failed login must not read as success");
    QVERIFY(!c.isOpen());
    // The option stays readable after the failed open. It limits the wait for an unreachable
    // server to three seconds.
    QVERIFY(c.database().connectOptions().contains("MYSQL_OPT_CONNECT_TIMEOUT=3"));
}

void TestLocalDatabase::closeForgetsSettings()
{
    // Closing a connection that was never opened is allowed, and an unset port reads as -1.
    QTConnection never;
    never.close();
    QVERIFY(!never.isOpen());
    QCOMPARE(never.settingsPort(), -1);

    QTConnection c;
    ConnectionSettings s;
    s.kind = QStringLiteral("SQLite3");
    s.databaseName = dir->filePath("a.db");
    s.userName = "u";
    s.password = "p";
    s.hostName = "h";
    s.port = 5;
    c.setSettings(s);
    QCOMPARE(c.open(), QString());
    c.close();
    QVERIFY(!c.isOpen());
    QVERIFY(!c.database().isOpen());
    // close() wipes the password and all other settings, so setSettings has to be called again
    // before another open.
    QVERIFY(c.settingsDatabaseName().isEmpty() && c.settingsKind().isEmpty() && c.settingsUserName().isEmpty()
            && c.settingsPassword().isEmpty() && c.settingsHostName().isEmpty());
    QCOMPARE(c.settingsPort(), -1);
    // The Qt connection stays registered.
    QVERIFY(QSqlDatabase::contains(c.name()));
    // A second close changes nothing.
    c.close();
    QVERIFY(!c.isOpen());
}

void TestLocalDatabase::namesAreUniqueWithinOneSecond()
{
    QTConnection a, b;
    ConnectionSettings s;
    s.kind = QStringLiteral("SQLite3");
    s.databaseName = dir->filePath("a.db");
    a.setSettings(s);
    // The same settings object is changed and used again. The first connection must hold its own
    // copy, or both would open b.db and the file checks below would fail.
    s.databaseName = dir->filePath("b.db");
    b.setSettings(s);
    b.setConnectionName(QStringLiteral("excelexport"));
    // ISO text has a fixed width with the largest unit first, so comparing strings compares times.
    // Taking the time on both sides of the opens allows for a second that ticks over between them.
    const QString before = QDateTime::currentDateTime().toString(Qt::ISODate);
    QCOMPARE(a.open(), QString());
    QCOMPARE(b.open(), QString());
    const QString after = QDateTime::currentDateTime().toString(Qt::ISODate);
    QVERIFY(a.name() != b.name());
    // Named by the time of the open, whatever name was set before.
    for (const QString &name : {a.name(), b.name()}) {
        // The part before '#' is the time stamp; two opens within one second share it, so the rest
        // of the name has to tell them apart.
        const QString stamp = name.section('#', 0, 0);
        QVERIFY2(stamp >= before && stamp <= after, qPrintable(name));
    }
    // Two connections, two files.
    QVERIFY(QSqlQuery(a.database()).exec("CREATE TABLE only_a (x)"));
    QVERIFY(QSqlQuery(b.database()).exec("CREATE TABLE only_b (x)"));
    QCOMPARE(sqlite3(dir->filePath("a.db"), ".tables"), QStringLiteral("only_a"));
    QCOMPARE(sqlite3(dir->filePath("b.db"), ".tables"), QStringLiteral("only_b"));
    a.close();
    b.close();
    QVERIFY(QSqlDatabase::contains(a.name()));
    QVERIFY(QSqlDatabase::contains(b.name()));
}

void TestLocalDatabase::openLocalDatabase()
{
    QCOMPARE(Tools::openLocalDatabase(), QString());
    QVERIFY(LocalDatabase::isOpen());
    const QString file = dir->filePath("PLDB.ac1");
    QCOMPARE(LocalDatabase::path(), file);
    QVERIFY(QFile::exists(file));
    // WAL mode is recorded in the file itself, so another process sees it. Most other journal
    // modes belong to one connection and would not show here.
    QCOMPARE(sqlite3(file, "PRAGMA journal_mode"), QStringLiteral("wal"));
    QCOMPARE(LocalDatabase::handle().connectionName(), LocalDatabase::connection().name());
    Tools::closeLocalDatabase();
    QVERIFY(!LocalDatabase::isOpen());
    // After a close the handle is an invalid QSqlDatabase, on which statements simply fail.
    QVERIFY(!LocalDatabase::handle().isValid());
    // Reopening works; the file keeps its contents.
    QCOMPARE(Tools::openLocalDatabase(), QString());
    QVERIFY(QSqlQuery(LocalDatabase::handle()).exec("CREATE TABLE kept (x)"));
    Tools::closeLocalDatabase();
    QCOMPARE(sqlite3(file, userTables), QStringLiteral("kept"));
}

void TestLocalDatabase::openLocalDatabaseFailure()
{
    // A directory where the file should be: the driver's text, nothing open.
    QVERIFY(QDir(dir->path()).mkdir("PLDB.ac1"));
    const QString error = Tools::openLocalDatabase();
    QVERIFY(!error.isEmpty());
    QVERIFY(!LocalDatabase::isOpen());
    QVERIFY(!LocalDatabase::connection().isOpen());
    QVERIFY(!LocalDatabase::handle().isValid());
    SampleDao dao;
    QVERIFY(!dao.tableExists("card_detail"));
    // With no valid handle the CREATE statement cannot run, so the DAO reports false.
    QVERIFY(!dao.createTable("PLDB.ac1"));
    Tools::closeLocalDatabase();

    // A missing application directory fails the same way.
    Tools::applicationDirectory = dir->filePath("no/such/dir");
    QVERIFY(!Tools::openLocalDatabase().isEmpty());
    // SQLite creates a missing file but not missing directories, and nothing else may create them
    // on the way.
    QVERIFY(!QFileInfo::exists(dir->filePath("no")));
}

void TestLocalDatabase::tableExistsAndCreate()
{
    QCOMPARE(Tools::openLocalDatabase(), QString());
    SampleDao dao;
    QVERIFY(!dao.tableExists("card_detail"));
    QVERIFY(dao.createTable("PLDB.ac1"));
    QVERIFY(dao.tableExists("card_detail"));
    // Exact name only.
    QVERIFY(!dao.tableExists("CARD_DETAIL"));
    // The quote must be taken as part of the name. Were it pasted into the query, OR 1=1 would
    // match any table and the answer would be true.
    QVERIFY(!dao.tableExists("card_detail' OR 1=1 --"));
    // A second create fails and leaves the rows alone.
    QVERIFY(QSqlQuery(dao.database("PLDB.ac1")).exec("INSERT INTO card_detail (card_name) VALUES ('a')"));
    QVERIFY(!dao.createTable("PLDB.ac1"));
    QCOMPARE(rowCount("card_detail"), 1);
    // Any key reaches the local database.
    QCOMPARE(dao.database("other.db").connectionName(), LocalDatabase::connection().name());
    Tools::closeLocalDatabase();
    QCOMPARE(sqlite3(dir->filePath("PLDB.ac1"), userTables), QStringLiteral("card_detail"));
    QCOMPARE(sqlite3(dir->filePath("PLDB.ac1"), "SELECT card_name FROM card_detail"), QStringLiteral("a"));
}

void TestLocalDatabase::transactions()
{
    QCOMPARE(Tools::openLocalDatabase(), QString());
    QSqlQuery setup(LocalDatabase::handle());
    QVERIFY(setup.exec("CREATE TABLE parent (id INTEGER PRIMARY KEY)"));
    // A deferred key is checked at COMMIT instead of at the INSERT, which lets the third case
    // below fail in the commit alone.
    QVERIFY(setup.exec("CREATE TABLE child (pid INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)"));
    QVERIFY(setup.exec("PRAGMA foreign_keys = ON"));

    auto insert = [](QSqlDatabase &db, const QString &sql) { return QSqlQuery(db).exec(sql); };

    QVERIFY(DAOProtocol::runInTransaction([&](QSqlDatabase &db) {
        return insert(db, "INSERT INTO parent VALUES (1)") && insert(db, "INSERT INTO child VALUES (1)");
    }));
    QCOMPARE(rowCount("child"), 1);

    // A failing step: everything before it is rolled back.
    QVERIFY(!DAOProtocol::runInTransaction([&](QSqlDatabase &db) {
        return insert(db, "INSERT INTO parent VALUES (2)") && insert(db, "INSERT INTO nowhere VALUES (1)");
    }));
    QCOMPARE(rowCount("parent"), 1);

    // The steps succeed but the commit fails (a deferred key is violated):
    // rolled back, false.
    QVERIFY(!DAOProtocol::runInTransaction([&](QSqlDatabase &db) {
        // No parent has the id 99, yet both inserts succeed. SQLite leaves the transaction open
        // when such a commit fails, so runInTransaction has to roll back explicitly.
        return insert(db, "INSERT INTO parent VALUES (3)") && insert(db, "INSERT INTO child VALUES (99)");
    }));
    QCOMPARE(rowCount("parent"), 1);
    QCOMPARE(rowCount("child"), 1);
    // Nothing is left open: a new transaction starts.
    QVERIFY(LocalDatabase::handle().transaction());
    QVERIFY(LocalDatabase::handle().rollback());

    // Closed database: the transaction cannot start and no step runs.
    Tools::closeLocalDatabase();
    bool ran = false;
    QVERIFY(!DAOProtocol::runInTransaction([&](QSqlDatabase &) { ran = true; return true; }));
    QVERIFY(!ran);
}

void TestLocalDatabase::eachThreadHasItsOwnConnection()
{
    QCOMPARE(Tools::openLocalDatabase(), QString());
    QVERIFY(QSqlQuery(LocalDatabase::handle()).exec("CREATE TABLE t (v INTEGER)"));
    const QString guiName = LocalDatabase::handle().connectionName();

    // The GUI thread holds a read transaction open; a writer on another
    // thread still gets through (WAL), and the reader keeps its snapshot.
    QSqlDatabase gui = LocalDatabase::handle();
    QVERIFY(gui.transaction());
    QSqlQuery read(gui);
    // SQLite takes the snapshot at the first read, not at BEGIN, so this count has to run before
    // the worker writes.
    QVERIFY(read.exec("SELECT COUNT(*) FROM t") && read.next());
    QCOMPARE(read.value(0).toInt(), 0);
    // Ends the statement but not the transaction, so the snapshot stays.
    read.finish();

    QString workerName;
    QString workerNameAgain;
    bool workerOk = false;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        SampleDao dao;
        QSqlDatabase db = dao.database("PLDB.ac1");
        workerName = db.connectionName();
        workerOk = QSqlQuery(db).exec("INSERT INTO t VALUES (42)");
        workerNameAgain = LocalDatabase::handle().connectionName();
    }));
    worker->start();
    QVERIFY(worker->wait(20000));
    QVERIFY(workerOk);
    QVERIFY(!workerName.isEmpty());
    QVERIFY(workerName != guiName);
    QCOMPARE(workerNameAgain, workerName); // reused within the thread
    // The worker's connection ended with its thread.
    QTRY_VERIFY(!QSqlDatabase::contains(workerName)); // thread-local clean-up runs as the thread exits

    // Still 0 although the worker's row is committed; the new row becomes visible only after the
    // commit below, where the count is 1.
    QVERIFY(read.exec("SELECT COUNT(*) FROM t") && read.next());
    QCOMPARE(read.value(0).toInt(), 0);
    read.finish();
    QVERIFY(gui.commit());
    QCOMPARE(rowCount("t"), 1);

    // Pool threads: several jobs at once, each on its own connection.
    QThreadPool::globalInstance()->setMaxThreadCount(qMax(4, QThreadPool::globalInstance()->maxThreadCount()));
    QMutex mutex;
    QSet<QString> names;
    // A meeting point for the jobs: each adds one permit and then asks for three, so none passes
    // until all three hold a connection. Whoever passes returns the three permits for the next. It
    // needs three pool threads at once, hence the minimum of four above.
    QSemaphore together;
    constexpr int jobs = 3;
    for (int i = 0; i < jobs; ++i) {
        QThreadPool::globalInstance()->start([&, i] {
            QSqlDatabase db = LocalDatabase::handle();
            together.release();
            together.acquire(jobs); // hold every connection at the same time
            together.release(jobs);
            QSqlQuery q(db);
            q.prepare("INSERT INTO t VALUES (?)");
            q.addBindValue(i);
            const bool ok = q.exec();
            QMutexLocker lock(&mutex);
            if (ok)
                names.insert(db.connectionName());
        });
    }
    QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
    QCOMPARE(names.size(), jobs);
    QVERIFY(!names.contains(guiName));
    QCOMPARE(rowCount("t"), 1 + jobs);
}

void TestLocalDatabase::closeEndsThreadConnections()
{
    QCOMPARE(Tools::openLocalDatabase(), QString());
    // A worker that stays alive across the close, as an idle pool thread does.
    QSemaphore opened, release;
    QString workerName;
    // A plain std::thread without an event loop, so the close cannot rely on the worker handling
    // an event.
    std::thread worker([&] {
        workerName = LocalDatabase::handle().connectionName();
        opened.release();
        release.acquire();
        // Reopened meanwhile on another file: the worker follows it.
        QSqlQuery(LocalDatabase::handle()).exec("CREATE TABLE in_second (x)");
        opened.release();
        release.acquire();
    });
    opened.acquire();
    QVERIFY(QSqlDatabase::contains(workerName));

    Tools::closeLocalDatabase();
    // The connection is gone although its thread is still running and blocked on the semaphore.
    QVERIFY(!QSqlDatabase::contains(workerName));

    QVERIFY(QDir(dir->path()).mkdir("second"));
    Tools::applicationDirectory = dir->filePath("second");
    QCOMPARE(Tools::openLocalDatabase(), QString());
    release.release();
    opened.acquire();
    Tools::closeLocalDatabase();
    release.release();
    worker.join();
    QCOMPARE(sqlite3(dir->filePath("second/PLDB.ac1"), userTables), QStringLiteral("in_second"));
    // The first file has no user tables, so the worker's late statement did not reach the database
    // it had first opened.
    QCOMPARE(sqlite3(dir->filePath("PLDB.ac1"), userTables), QString());
}

QTEST_MAIN(TestLocalDatabase)
#include "tst_local_database.moc"
