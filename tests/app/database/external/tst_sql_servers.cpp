/*
 * Runs the connection object against a real MariaDB server and against ODBC sources, both set up
 * for this test program alone. initTestCase() starts the server, fills it, writes the ODBC
 * configuration and points the driver manager at it, all before the first connection is opened. A
 * server that is missing or fails to start leaves its reason in a text, and the tests that need it
 * skip with a message. The tables are made once and shared, so a change made by one test is still
 * there for those after it.
 */
#include "common/tools/Tools.h"
#include "database/external/QtDBTabelModel.h"
#include "database/external/SqlQtDatabase.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// Closes before deleting whenever a test leaves, also when a failed check returns early.
struct Closer
{
    void operator()(SqlProtocol *p) const
    {
        p->close();
        delete p;
    }
};
using Connection = std::unique_ptr<SqlProtocol, Closer>;

// Returns standard output and error output together and trimmed, so a caller can compare the text
// and also show it as the reason of a failure.
QString run(const QString &program, const QStringList &args, const QByteArray &input = QByteArray(),
            int *exitCode = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // On this path exitCode is left untouched, so a caller should start it with a failing value.
    if (!p.waitForStarted(30000))
        return QStringLiteral("<not started>");
    if (!input.isEmpty())
        p.write(input);
    // Ends the program's input. A client that reads its statements from there would otherwise wait
    // for more.
    p.closeWriteChannel();
    p.waitForFinished(120000);
    // A crash gives -1, which keeps it apart from a normal end with code 0.
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll()).trimmed();
}

// Port 0 lets the system choose a free one. The probe stops listening on return, which leaves the
// port open for the server to take. The answer is 0 when no port could be had.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// A MariaDB server of the test's own: data directory and socket in a
// temporary directory, listening on a free loopback port.
class MariaDbServer
{
public:
    // Three programs are needed: the server, the tool that creates its data directory, and the
    // client used by sql().
    static bool available()
    {
        return QFile::exists(QStringLiteral("/usr/sbin/mariadbd"))
            && !QStandardPaths::findExecutable(QStringLiteral("mariadb-install-db")).isEmpty()
            && !QStandardPaths::findExecutable(QStringLiteral("mariadb")).isEmpty();
    }

    // Answers an empty text once the server can be used, otherwise the reason, which later becomes
    // the skip message.
    QString start()
    {
        if (!dir.isValid())
            return QStringLiteral("no temporary directory");
        // The server runs as the current system user, and sql() logs in under the same name
        // through the socket, without a password.
        osUser = run(QStringLiteral("id"), {QStringLiteral("-un")});
        const QString data = dir.filePath(QStringLiteral("data"));
        // Starts as a failure, since run() does not set it when the program cannot be started.
        int code = -1;
        const QString installed = run(QStringLiteral("mariadb-install-db"),
                                      {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                                       QStringLiteral("--user=") + osUser,
                                       QStringLiteral("--auth-root-authentication-method=socket"),
                                       QStringLiteral("--skip-test-db"), QStringLiteral("--tmpdir=") + tmp()},
                                      QByteArray(), &code);
        if (code != 0)
            return QStringLiteral("mariadb-install-db: ") + installed;
        port = freeLoopbackPort();
        server.setProcessChannelMode(QProcess::MergedChannels);
        // Without the default option files, a MariaDB configuration on the machine has no
        // influence, and the server listens on the loopback address alone.
        server.start(QStringLiteral("/usr/sbin/mariadbd"),
                     {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                      QStringLiteral("--socket=") + socket(), QStringLiteral("--port=") + QString::number(port),
                      QStringLiteral("--bind-address=127.0.0.1"), QStringLiteral("--user=") + osUser,
                      QStringLiteral("--pid-file=") + dir.filePath(QStringLiteral("mariadb.pid")),
                      QStringLiteral("--skip-log-bin"), QStringLiteral("--innodb-buffer-pool-size=16M"),
                      QStringLiteral("--tmpdir=") + tmp()});
        if (!server.waitForStarted(30000))
            return QStringLiteral("mariadbd did not start");
        // Ready once it accepts on its port (or gone when it failed).
        QElapsedTimer waited;
        waited.start();
        // Gives up after two minutes, or at once when the server process has ended.
        while (server.state() == QProcess::Running && waited.elapsed() < 120000) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            // Both ways in must be there: the tests connect through the port, sql() through the
            // socket file.
            if (probe.waitForConnected(1000) && QFile::exists(socket()))
                return QString();
            QThread::msleep(50);
        }
        return QStringLiteral("mariadbd: ") + QString::fromUtf8(server.readAll());
    }

    // The options leave out column headings and table borders, so the result is the bare values.
    // Error messages come back in the same text.
    QString sql(const QString &statements)
    {
        return run(QStringLiteral("mariadb"),
                   {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket(), QStringLiteral("-u") + osUser,
                    QStringLiteral("-N"), QStringLiteral("-B")},
                   statements.toUtf8());
    }

    // Asks the server to end and kills it only if that takes longer than a minute. Does nothing
    // when it is not running, so cleanupTestCase() and the destructor may both call it.
    void stop()
    {
        if (server.state() == QProcess::NotRunning)
            return;
        server.terminate();
        if (!server.waitForFinished(60000)) {
            server.kill();
            server.waitForFinished(10000);
        }
    }

    ~MariaDbServer() { stop(); }

    QString socket() const { return dir.filePath(QStringLiteral("mariadb.sock")); }
    // The server's own temporary files: servers of other tests (of other
    // process namespaces, with the same process numbers) share /tmp.
    QString tmp() const
    {
        // The directory is made on first use; mkpath() also succeeds when it already exists.
        const QString path = dir.filePath(QStringLiteral("tmp"));
        QDir().mkpath(path);
        return path;
    }

    // Declared before the process and so destroyed after it: the data directory outlives the
    // server that writes to it.
    QTemporaryDir dir;
    QProcess server;
    QString osUser;
    quint16 port = 0;
};

// The unequal sides (5 by 4) are checked after the picture has come back through the ODBC source.
QByteArray bmpOf(const QColor &colour)
{
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Fixed library paths. Where a driver is not installed there, the tests that need it are skipped.
const char sqliteOdbc[] = "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";
const char mariaOdbc[] = "/usr/lib/x86_64-linux-gnu/odbc/libmaodbc.so";

} // namespace

class TestSqlServers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void mysqlTablesAndValues();
    void mysqlReadsOnAWorkerThread();
    void mysqlWrongPassword();
    void mysqlModelEditWithoutPrimaryKey();
    void odbcEffectiveKinds_data();
    void odbcEffectiveKinds();
    void odbcAccessPicturesAndDates();

private:
    Connection openMysql(const QString &password = QStringLiteral("secret"));
    Connection openOdbc(const QString &dsn, const QString &user = QString(), const QString &password = QString());

    // Stays null when MariaDB is not installed, so tests look at mariaError before they use it.
    std::unique_ptr<MariaDbServer> maria;
    // Empty means the server runs and holds its tables. Any other text is why the tests skip.
    QString mariaError;
    QTemporaryDir odbcDir;
    QString sqliteFile;
};

void TestSqlServers::initTestCase()
{
    QVERIFY(odbcDir.isValid());
    sqliteFile = odbcDir.filePath(QStringLiteral("source.sqlite"));
    // 78 filler bytes take the place of the OLE header, so the picture can be found only by
    // searching for the bitmap behind them.
    QByteArray ole(78, '\x15');
    ole += bmpOf(Qt::blue);
    run(QStringLiteral("sqlite3"),
        {sqliteFile,
         QStringLiteral("CREATE TABLE person (id INTEGER PRIMARY KEY, name VARCHAR(30), photo BLOB, born TIMESTAMP);"
                        "INSERT INTO person VALUES (1, 'Ann', x'%1', '2024-05-01 00:00:00');"
                        "INSERT INTO person VALUES (2, 'Bob', NULL, '2024-05-01 08:15:00');")
             .arg(QString::fromLatin1(ole.toHex()))});

    if (MariaDbServer::available()) {
        maria = std::make_unique<MariaDbServer>();
        mariaError = maria->start();
        if (mariaError.isEmpty()) {
            const QString out = maria->sql(QStringLiteral(
                "CREATE DATABASE cards;"
                "CREATE USER 'op'@'127.0.0.1' IDENTIFIED BY 'secret';"
                "GRANT ALL ON cards.* TO 'op'@'127.0.0.1';"
                "CREATE TABLE cards.person (id INT PRIMARY KEY, name VARCHAR(30), photo BLOB);"
                "INSERT INTO cards.person VALUES (1, 'Ann', NULL), (2, 'Bob', NULL);"
                "CREATE TABLE cards.loose (name VARCHAR(30), note VARCHAR(30));"
                "INSERT INTO cards.loose VALUES ('Ann', NULL), ('Ann', 'x'), ('Bob', NULL);"
                "SELECT 'made';"));
            if (out != QLatin1String("made"))
                mariaError = out;
        }
    } else {
        mariaError = QStringLiteral("MariaDB server not installed");
    }

    // The ODBC driver manager reads these files of the test's own.
    QFile drivers(odbcDir.filePath(QStringLiteral("odbcinst.ini")));
    QVERIFY(drivers.open(QIODevice::WriteOnly));
    // Three of these names lead to the same SQLite driver and two to the MariaDB one. The database
    // kind is worked out from the driver's name, so the names are what the test varies.
    drivers.write(QStringLiteral("[Microsoft Access Driver (*.mdb, *.accdb)]\nDriver=%1\n\n"
                                 "[Microsoft Excel Driver (*.xls)]\nDriver=%1\n\n"
                                 "[SQLite3 Local]\nDriver=%1\n\n"
                                 "[MySQL ODBC Unicode Driver]\nDriver=%2\n\n"
                                 "[MariaDB Unicode]\nDriver=%2\n")
                      .arg(QLatin1String(sqliteOdbc), QLatin1String(mariaOdbc))
                      .toUtf8());
    drivers.close();
    QFile sources(odbcDir.filePath(QStringLiteral("odbc.ini")));
    QVERIFY(sources.open(QIODevice::WriteOnly));
    // A source names its driver by the section title written above, so the two files must agree.
    // Without a server the port is just filled with 1, as the tests that would use it are skipped.
    sources.write(QStringLiteral("[AccessSource]\nDriver=Microsoft Access Driver (*.mdb, *.accdb)\nDatabase=%1\n\n"
                                 "[ExcelSource]\nDriver=Microsoft Excel Driver (*.xls)\nDatabase=%1\n\n"
                                 "[PlainSource]\nDriver=SQLite3 Local\nDatabase=%1\n\n"
                                 "[MariaSource]\nDriver=MySQL ODBC Unicode Driver\nServer=127.0.0.1\nPort=%2\n"
                                 "Database=cards\n\n"
                                 "[MariaDebianSource]\nDriver=MariaDB Unicode\nServer=127.0.0.1\nPort=%2\n"
                                 "Database=cards\n")
                      .arg(sqliteFile)
                      .arg(maria ? maria->port : 1)
                      .toUtf8());
    sources.close();
    // The first variable names the directory holding odbcinst.ini, the second the file with the
    // sources. They must be set before a connection makes the driver manager read them.
    qputenv("ODBCSYSINI", odbcDir.path().toUtf8());
    qputenv("ODBCINI", odbcDir.filePath(QStringLiteral("odbc.ini")).toUtf8());
}

void TestSqlServers::cleanupTestCase()
{
    if (maria)
        maria->stop();
}

// A failed open is not an error here: its text is kept as the last error for the test to judge, as
// mysqlWrongPassword() does.
Connection TestSqlServers::openMysql(const QString &password)
{
    Connection c(new SqlQtDatabase);
    c->kind = QStringLiteral("MySQL");
    // Given as a number because the MySQL client library takes "localhost" to mean the Unix
    // socket, and then the port would not be used.
    c->hostName = QStringLiteral("127.0.0.1");
    c->port = maria->port;
    c->userName = QStringLiteral("op");
    c->password = password;
    c->databaseName = QStringLiteral("cards");
    c->setLastError(c->open());
    return c;
}

// The source name goes in as the database name; driver, server and port come from odbc.ini.
Connection TestSqlServers::openOdbc(const QString &dsn, const QString &user, const QString &password)
{
    Connection c(new SqlQtDatabase);
    c->kind = QStringLiteral("ODBC");
    c->databaseName = dsn;
    c->userName = user;
    c->password = password;
    c->setLastError(c->open());
    return c;
}

void TestSqlServers::mysqlTablesAndValues()
{
    if (!mariaError.isEmpty())
        QSKIP(qPrintable(mariaError));
    Connection c = openMysql();
    QCOMPARE(c->lastError(), QString());
    QCOMPARE(c->driverLabel, QStringLiteral("MySQL Driver"));
    QCOMPARE(c->databaseKind(), QStringLiteral("MySQL"));
    QStringList tables = c->tableNames();
    tables.sort();
    QCOMPARE(tables, QStringList({"loose", "person"}));
    QCOMPARE(c->binaryFieldNames(QStringLiteral("person")), QStringList{QStringLiteral("photo")});
    QCOMPARE(c->rowCount(QStringLiteral("person")), 2);
    QCOMPARE(c->value(QStringLiteral("person"), QStringLiteral("name"), 1), QVariant(QStringLiteral("Bob")));
    // MySQL's INT is a key of type 2.
    QCOMPARE(c->checkKeyColumn(QStringLiteral("person"), QStringLiteral("id")), QString());
    QCOMPARE(c->checkKeyColumn(QStringLiteral("person"), QStringLiteral("name")),
             QStringLiteral("Primatykey record formal error."));
    // This change stays in the shared server, so later tests find Bea and not Bob in the second
    // row.
    QVERIFY(c->updateValue(QStringLiteral("person"), QStringLiteral("id"), 2, QStringLiteral("name"), "Bea"));
    QVERIFY(!c->updateValue(QStringLiteral("person"), QStringLiteral("id"), 2, QStringLiteral("nope"), "x"));
    // Asked through the command-line client, so the check does not depend on the connection being
    // tested.
    QCOMPARE(maria->sql(QStringLiteral("SELECT GROUP_CONCAT(name ORDER BY id) FROM cards.person")),
             QStringLiteral("Ann,Bea"));
}

namespace {
// Kept outside the function because a Qt message handler is a plain function without an object of
// its own.
QStringList *workerWarnings = nullptr;
QtMessageHandler previousHandler = nullptr;
void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The list has no lock. That holds as long as the worker is the one thread giving warnings
    // while the test thread waits for it.
    if (type != QtDebugMsg && type != QtInfoMsg && workerWarnings)
        workerWarnings->append(text);
    else if (previousHandler)
        previousHandler(type, context, text);
}
} // namespace

// A bound card is read on the print worker: the server answers there on a
// connection of that thread, one row per value read.
void TestSqlServers::mysqlReadsOnAWorkerThread()
{
    if (!mariaError.isEmpty())
        QSKIP(qPrintable(mariaError));
    Connection c = openMysql();
    QVERIFY(c->isOpen);
    const int connections = QSqlDatabase::connectionNames().size();
    QStringList warnings;
    // Set before the handler is installed, so no warning finds the list missing.
    workerWarnings = &warnings;
    previousHandler = qInstallMessageHandler(collectWarnings);
    int rows = -1;
    QString second, past;
    QStringList column;
    QHash<QString, QString> texts;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        rows = c->rowCount(QStringLiteral("loose"));
        second = c->value(QStringLiteral("loose"), QStringLiteral("note"), 1).toString();
        past = c->value(QStringLiteral("loose"), QStringLiteral("name"), 3).toString();
        column = c->columnValuesCounted(QStringLiteral("loose"), QStringLiteral("name"));
        // Row 2 is Bob with a NULL note, which reads as an empty text further down.
        texts = c->rowTexts(QStringLiteral("loose"), 2);
    }));
    worker->start();
    QVERIFY(worker->wait());
    // Put back before the comparisons, since a failing one returns early and the handler would go
    // on using a list that no longer exists.
    qInstallMessageHandler(previousHandler);
    workerWarnings = nullptr;
    QCOMPARE(warnings, QStringList());
    QCOMPARE(rows, 3);
    QCOMPARE(second, QStringLiteral("x"));
    QCOMPARE(past, QString());
    QCOMPARE(column, QStringList({"Ann", "Ann", "Bob"}));
    QCOMPARE(texts.value(QStringLiteral("name")), QStringLiteral("Bob"));
    QCOMPARE(texts.value(QStringLiteral("note")), QString());
    // The worker's connection is gone, so the count is the same as before it started.
    QCOMPARE(QSqlDatabase::connectionNames().size(), connections);
}

void TestSqlServers::mysqlWrongPassword()
{
    if (!mariaError.isEmpty())
        QSKIP(qPrintable(mariaError));
    Connection c = openMysql(QStringLiteral("wrong"));
    QVERIFY(!c->isOpen);
    // The server's own message must reach the user of the class, not just the fact that opening
    // failed.
    QVERIFY2(c->lastError().contains(QStringLiteral("Access denied for user 'op'")), qPrintable(c->lastError()));
    QVERIFY(c->tableNames().isEmpty());
}

void TestSqlServers::mysqlModelEditWithoutPrimaryKey()
{
    if (!mariaError.isEmpty())
        QSKIP(qPrintable(mariaError));
    Connection c = openMysql();
    auto *model = qobject_cast<QtDBTabelModel *>(c->tableModel(QStringLiteral("loose")));
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 3);
    // Without a primary key every field is the key; a null one reads IS NULL.
    QVERIFY(model->setData(model->index(0, 1), QStringLiteral("y")));
    QCOMPARE(maria->sql(QStringLiteral("SELECT CONCAT(name, ':', IFNULL(note, '-')) FROM cards.loose")),
             QStringLiteral("Ann:y\nAnn:x\nBob:-"));
    // The row must now be found by the note "y" that the first edit wrote. A key remembered from
    // the first load would still look for NULL and match no row.
    QVERIFY(model->setData(model->index(0, 1), QStringLiteral("z")));
    QCOMPARE(maria->sql(QStringLiteral("SELECT CONCAT(name, ':', IFNULL(note, '-')) FROM cards.loose")),
             QStringLiteral("Ann:z\nAnn:x\nBob:-"));
}

// The kind follows from the driver's name. One that names neither Access, Excel nor a MySQL or
// MariaDB driver counts as SQL Server, as PlainSource shows.
void TestSqlServers::odbcEffectiveKinds_data()
{
    QTest::addColumn<QString>("dsn");
    QTest::addColumn<QString>("kind");
    QTest::newRow("Access") << "AccessSource" << "Microsoft Access";
    QTest::newRow("Excel") << "ExcelSource" << "Microsoft Excel";
    QTest::newRow("neither") << "PlainSource" << "Microsoft SQL Server";
    QTest::newRow("MySQL") << "MariaSource" << "MySQL";
    // The MariaDB driver as Debian's odbc-mariadb registers it.
    QTest::newRow("MariaDB") << "MariaDebianSource" << "MySQL";
}

void TestSqlServers::odbcEffectiveKinds()
{
    QFETCH(QString, dsn);
    QFETCH(QString, kind);
    if (!QFile::exists(QLatin1String(sqliteOdbc)))
        QSKIP("SQLite ODBC driver not installed");
    // The names of the two sources that need the server start with "Maria"; the others read the
    // SQLite file and need no login.
    const bool viaMaria = dsn.startsWith(QLatin1String("Maria"));
    if (viaMaria && (!mariaError.isEmpty() || !QFile::exists(QLatin1String(mariaOdbc))))
        QSKIP("MariaDB server or its ODBC driver not available");
    Connection c = viaMaria ? openOdbc(dsn, QStringLiteral("op"), QStringLiteral("secret")) : openOdbc(dsn);
    QCOMPARE(c->lastError(), QString());
    QCOMPARE(c->driverLabel, QStringLiteral("ODBC Driver"));
    QCOMPARE(c->databaseKind(), kind);
    // Opening the source has also entered it in this shared table of source drivers.
    QVERIFY(Tools::dataSourceDrivers.contains(dsn));
    QStringList tables = c->tableNames();
    tables.sort();
    // Only the source's own database, whose tables a statement can name.
    QCOMPARE(tables, viaMaria ? QStringList({"loose", "person"}) : QStringList{"person"});
    // Each kind reads the table in its own quoting, on a real driver.
    QCOMPARE(c->rowCount(QStringLiteral("person")), 2);
    QCOMPARE(c->value(QStringLiteral("person"), QStringLiteral("name"), 0), QVariant(QStringLiteral("Ann")));
    // Writes the value that is already there: the data rows share their databases, so the next one
    // must still find Ann.
    QVERIFY(c->updateValue(QStringLiteral("person"), QStringLiteral("id"), 1, QStringLiteral("name"), "Ann"));
    auto *model = qobject_cast<QtDBTabelModel *>(c->tableModel(QStringLiteral("person")));
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 2);
    // Compared with the other way of reading and not with a fixed name, as the second person is
    // Bob in the SQLite file but may be Bea on the server.
    QCOMPARE(model->data(model->index(1, 1)), c->value(QStringLiteral("person"), QStringLiteral("name"), 1));
}

void TestSqlServers::odbcAccessPicturesAndDates()
{
    if (!QFile::exists(QLatin1String(sqliteOdbc)))
        QSKIP("SQLite ODBC driver not installed");
    Connection c = openOdbc(QStringLiteral("AccessSource"));
    QCOMPARE(c->databaseKind(), QStringLiteral("Microsoft Access"));
    // The OLE header before the bitmap is skipped.
    const QImage blue = c->imageValue(QStringLiteral("person"), QStringLiteral("photo"), 0).value<QImage>();
    QCOMPARE(blue.size(), QSize(5, 4));
    QCOMPARE(QColor(blue.pixel(2, 2)), QColor(Qt::blue));
    // Bob has no photo, which gives a null image here too.
    QVERIFY(c->imageValue(QStringLiteral("person"), QStringLiteral("photo"), 1).value<QImage>().isNull());

    // Date-time cells of Access read as the date alone at midnight.
    const QVariant born = c->value(QStringLiteral("person"), QStringLiteral("born"), 0);
    // The expected text is built with the program's own date function, so the check does not
    // depend on how that function writes dates. Row 0 is at midnight; row 1, at 08:15, must keep
    // its time.
    QCOMPARE(born.toString(), Tools::dateTimeText(QDateTime(QDate(2024, 5, 1), QTime(0, 0))));
    QCOMPARE(c->value(QStringLiteral("person"), QStringLiteral("born"), 1).toString(),
             Tools::dateTimeText(QDateTime(QDate(2024, 5, 1), QTime(8, 15))));

    // A workbook source's rows carry the same date text, cell by cell or as a row.
    Connection book = openOdbc(QStringLiteral("ExcelSource"));
    // Opened while the Access connection is still alive, on the same SQLite file behind another
    // driver name.
    QCOMPARE(book->databaseKind(), QStringLiteral("Microsoft Excel"));
    const QString when = Tools::dateTimeText(QDateTime(QDate(2024, 5, 1), QTime(8, 15)));
    QCOMPARE(book->value(QStringLiteral("person"), QStringLiteral("born"), 1).toString(), when);
    // Four fields of row 1 are asked for. The NULL photo gives an empty text and keeps its place,
    // so the date stays the fourth entry.
    QCOMPARE(book->rowValues(QStringLiteral("person"), 4, 1), QStringList({"2", "Bob", "", when}));
}

QTEST_GUILESS_MAIN(TestSqlServers)
#include "tst_sql_servers.moc"
