/*
 * Checks the Qt SQL connection object and its table model against a small SQLite database that
 * init() builds anew before a test runs. Tests open it through openSqlite(), act through the
 * class, and then often ask the separate sqlite3 program what really landed in the file, so a
 * wrong answer cannot confirm itself. Connections live as local variables whose deleter closes
 * them, which puts the closing before cleanup() removes the directory. Two tests read from other
 * threads and rely on a message handler to catch the warnings Qt SQL gives when a connection
 * crosses threads.
 */
#include "common/tools/Tools.h"
#include "database/external/AccessPicture.h"
#include "database/external/QtDBTabelModel.h"
#include "database/external/SqlQtDatabase.h"

#include <QBuffer>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>
#include <thread>

namespace {

// PNG keeps pixels without loss, so a test may compare the colour read back from the database
// exactly.
QByteArray pngOf(const QColor &colour)
{
    // The sides differ (3 by 2), so a swapped width and height would show in the size check.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Lets a unique_ptr close the connection before deleting it, on an early return from a failed
// check too. close() may therefore run a second time on an object the test has already closed, or
// on one that was never opened.
struct Closer
{
    void operator()(SqlProtocol *p) const
    {
        p->close();
        delete p;
    }
};
using Connection = std::unique_ptr<SqlProtocol, Closer>;

// Collects every Qt warning while it lives; Qt SQL refuses a connection of
// another thread, or removes one still in use, only with a warning.
class WarningTrap
{
public:
    WarningTrap()
    {
        // Set before the handler goes in, so the first warning already finds its trap. The pointer
        // is static, so just one trap may live at a time.
        active = this;
        previous = qInstallMessageHandler(&WarningTrap::handle);
    }
    ~WarningTrap()
    {
        // The reverse order of the constructor: the old handler is back before the trap stops
        // being the active one.
        qInstallMessageHandler(previous);
        active = nullptr;
    }
    QStringList seen() const
    {
        // Warnings may be added from a worker thread, so reading the list takes the same lock as
        // handle().
        QMutexLocker lock(&mutex);
        return texts;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // Debug and info texts go on to the earlier handler. What is caught is not printed, but a
        // failed comparison of seen() with an empty list shows it.
        if (type != QtDebugMsg && type != QtInfoMsg && active) {
            QMutexLocker lock(&active->mutex);
            active->texts << text;
        } else if (previous) {
            previous(type, context, text);
        }
    }
    // Static because Qt takes a plain function as message handler and passes it no object to work
    // on.
    static inline WarningTrap *active = nullptr;
    static inline QtMessageHandler previous = nullptr;
    // Mutable so that the const seen() can lock it.
    mutable QMutex mutex;
    QStringList texts;
};

// Runs a job on a thread with its own event loop and waits for it to end.
void runOn(QThread &thread, const std::function<void()> &job)
{
    // The context object decides where the job runs: a queued call is carried out on the thread
    // its receiver belongs to. That thread must be running an event loop and must not be the
    // caller's own, or the blocking call would never return.
    QObject context;
    context.moveToThread(&thread);
    QMetaObject::invokeMethod(&context, job, Qt::BlockingQueuedConnection);
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() before and cleanup() after a
// test function, and once more per data row. A test can thus change or break the tables without
// affecting the next one.
class TestSqlQtDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void freshObjectAnswersEmpty();
    void openFailure();
    void schemaAndValues();
    void quotedNamesStayOneIdentifier();
    void updateValueAnswersWhetherTaken();
    void checks();
    void closeResetsAndRemovesConnection();
    void otherThreadsReadOnConnectionsOfTheirOwn();
    void threadConnectionsEndWithThreadOrClose();
    void singleRowReads_data();
    void singleRowReads();
    void tableModelIsReplaced();

    void accessPictureScan();

    void modelStatements();
    void modelEditsAndCheckStates();
    void modelFailedWritesAnswerFalse();
    void modelInsertsOneRecord();

private:
    Connection openSqlite();
    // Asks the file through another program rather than through the class under test. Only
    // standard output is returned, so a failing statement gives an empty text or whatever was
    // printed before it failed, not an error message.
    QString sqlite3(const QString &sql) const
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/sqlite3"), {file, sql});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // Held by pointer so that cleanup() can delete the directory and init() can make a new one.
    std::unique_ptr<QTemporaryDir> dir;
    QString file;
};

void TestSqlQtDatabase::init()
{
    // A new directory means a new database file, with row numbers starting again at 1.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    file = dir->filePath(QStringLiteral("people.sqlite"));
    const QString hexRed = QString::fromLatin1(pngOf(Qt::red).toHex());
    // The rows cover different cases: Ann has a real picture and a date, Bob has NULL in both, and
    // Cy has a one-byte photo that is no picture. AUTOINCREMENT also makes SQLite add its own
    // table sqlite_sequence, which the table list in schemaAndValues() expects.
    sqlite3(QStringLiteral(
        "CREATE TABLE person (id INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(30), photo BLOB, born DATETIME);"
        "INSERT INTO person VALUES (1, 'Ann', x'%1', '2024-05-01 08:15:00');"
        "INSERT INTO person VALUES (2, 'Bob', NULL, NULL);"
        "INSERT INTO person VALUES (3, 'Cy', x'00', NULL);"
        "CREATE TABLE empty (id INTEGER PRIMARY KEY, v TEXT);"
        "CREATE TABLE codes (code TEXT, v TEXT); INSERT INTO codes VALUES ('A1', 'x');"
        "CREATE VIEW names AS SELECT name FROM person;")
                .arg(hexRed));
    // sqlite3() reports no errors, so this count is what shows that the people were really
    // inserted.
    QCOMPARE(sqlite3(QStringLiteral("SELECT count(*) FROM person")), QStringLiteral("3"));
}

void TestSqlQtDatabase::cleanup()
{
    dir.reset();
}

// Does not check the result itself: open() answers an empty text on success, and that answer is
// stored as the last error for the calling test to look at.
Connection TestSqlQtDatabase::openSqlite()
{
    Connection c(new SqlQtDatabase);
    c->kind = QStringLiteral("SQLite3");
    c->databaseName = file;
    const QString error = c->open();
    c->setLastError(error);
    return c;
}

// Before open() reads answer empty, execute() and updateValue() answer false and there is no
// model, so callers need not test for an open connection first.
void TestSqlQtDatabase::freshObjectAnswersEmpty()
{
    Connection c(new SqlQtDatabase);
    QCOMPARE(c->connectionName(), QStringLiteral("vortan_db_session"));
    QCOMPARE(c->lastError(), QStringLiteral(""));
    // A null QString compares equal to an empty one, so the line above cannot tell them apart.
    // This one asks for an empty text that is not null.
    QVERIFY(!c->lastError().isNull());
    QVERIFY(c->tableNames().isEmpty());
    QVERIFY(c->fieldTypes(QStringLiteral("person")).isEmpty());
    QVERIFY(c->columnValues(QStringLiteral("person"), QStringLiteral("name"), nullptr).isEmpty());
    QVERIFY(c->value(QStringLiteral("person"), QStringLiteral("name"), 0).toString().isNull());
    QVERIFY(c->imageValue(QStringLiteral("person"), QStringLiteral("photo"), 0).value<QImage>().isNull());
    QCOMPARE(c->rowCount(QStringLiteral("person")), 0);
    QVERIFY(!c->execute(QStringLiteral("SELECT 1")));
    QVERIFY(!c->updateValue(QStringLiteral("person"), "id", 1, "name", "x"));
    QVERIFY(c->tableModel(QStringLiteral("person")) == nullptr);
    // This check answers with a message, so a closed connection is reported as such and not as a
    // bad key.
    QCOMPARE(c->checkKeyColumn(QStringLiteral("person"), QStringLiteral("id")), QStringLiteral("DataBase open fail."));
    QVERIFY(c->reservedOperation(1, 2, 3) == nullptr);
    // The statements the Qt SQL back end leaves to the other back end.
    QVERIFY(c->dropTable() && c->createTable("t", {"a"}) && c->insertRecord("t", {"a"}, {"1"}));
    QCOMPARE(c->countColumnValues("t", "a"), 0);
    QVERIFY(c->loadTable("t").isEmpty());
}

void TestSqlQtDatabase::openFailure()
{
    Connection c(new SqlQtDatabase);
    c->kind = QStringLiteral("Oracle");
    c->databaseName = QStringLiteral("orcl");
    // The driver is not packaged: its open fails with the driver's text.
    QCOMPARE(c->open(), QStringLiteral("Driver not loaded"));
    QVERIFY(!c->isOpen);
    // Taken before close() because the last check needs the name under which the failed open()
    // registered its connection. Even a failed open must be closed, or that entry would stay in
    // Qt's list.
    const QString name = c->connectionName();
    QVERIFY(QSqlDatabase::contains(name));
    c->close();
    QVERIFY(!QSqlDatabase::contains(name));

    Connection d(new SqlQtDatabase);
    d->kind = QStringLiteral("SQLite3");
    // SQLite would create a missing file but not the missing directories above it, so this open
    // has to fail.
    d->databaseName = dir->filePath(QStringLiteral("missing/dir/x.sqlite"));
    QVERIFY(!d->open().isEmpty());
    // The label is filled in although the open failed.
    QCOMPARE(d->driverLabel, QStringLiteral("SQLite3"));
}

void TestSqlQtDatabase::schemaAndValues()
{
    Connection c = openSqlite();
    QCOMPARE(c->lastError(), QString());
    QVERIFY(c->isOpen);
    QCOMPARE(c->databaseKind(), QStringLiteral("SQLite3"));
    // An opened connection gets a name of its own in place of the default one.
    QVERIFY(c->connectionName() != QStringLiteral("vortan_db_session"));
    // Sorted because the order in which the driver lists tables is not part of what is checked.
    QStringList tables = c->tableNames();
    tables.sort();
    // The view appears beside the tables, and so does SQLite's own sqlite_sequence.
    QCOMPARE(tables, QStringList({"codes", "empty", "names", "person", "sqlite_sequence"}));

    const auto types = c->fieldTypes(QStringLiteral("person"));
    QCOMPARE(types.size(), 4);
    // The schema gives Int for this column, but its values arrive as 64-bit integers, which is why
    // checkKeyColumn() turns the same column down in checks().
    QCOMPARE(types.at(0), qMakePair(QStringLiteral("id"), int(QVariant::Int)));
    QCOMPARE(types.at(2), qMakePair(QStringLiteral("photo"), int(QVariant::ByteArray)));
    // Every field counts as a text field; only byte arrays as pictures.
    QCOMPARE(c->textFieldNames(QStringLiteral("person")), QStringList({"id", "name", "photo", "born"}));
    QCOMPARE(c->binaryFieldNames(QStringLiteral("person")), QStringList({"photo"}));

    QCOMPARE(c->rowCount(QStringLiteral("person")), 3);
    // An unknown table counts as having no rows and is no special error for the caller.
    QCOMPARE(c->rowCount(QStringLiteral("nothing")), 0);
    // Rows are counted from 0, so 1 is Bob. In the next two lines, 3 lies one past the last row
    // and Bob's date is NULL; both read as an empty text.
    QCOMPARE(c->value(QStringLiteral("person"), QStringLiteral("name"), 1), QVariant(QStringLiteral("Bob")));
    QCOMPARE(c->value(QStringLiteral("person"), QStringLiteral("name"), 3), QVariant(QStringLiteral("")));
    QCOMPARE(c->value(QStringLiteral("person"), QStringLiteral("born"), 1), QVariant(QStringLiteral("")));
    QCOMPARE(c->columnValuesCounted(QStringLiteral("person"), QStringLiteral("name")), QStringList({"Ann", "Bob", "Cy"}));
    // The first number is how many fields to read, the second is the row: two fields of row 2 give
    // "3" and "Cy".
    QCOMPARE(c->rowValues(QStringLiteral("person"), 2, 2), QStringList({"3", "Cy"}));
    QVERIFY(c->rowValues(QStringLiteral("person"), 0, 0).isEmpty());
    // Row 7 does not exist, yet two empty texts come back, so the list keeps the length asked for.
    QCOMPARE(c->rowValues(QStringLiteral("person"), 2, 7), QStringList({"", ""}));

    const QImage red = c->imageValue(QStringLiteral("person"), QStringLiteral("photo"), 0).value<QImage>();
    QCOMPARE(red.size(), QSize(3, 2));
    QCOMPARE(QColor(red.pixel(1, 1)), QColor(Qt::red));
    // Bob's photo is NULL and Cy's is a single byte that cannot be decoded. Both end as a null
    // image.
    QVERIFY(c->imageValue(QStringLiteral("person"), QStringLiteral("photo"), 1).value<QImage>().isNull());
    QVERIFY(c->imageValue(QStringLiteral("person"), QStringLiteral("photo"), 2).value<QImage>().isNull());

    QVERIFY(c->execute(QStringLiteral("INSERT INTO person (name) VALUES ('Dee')")));
    QVERIFY(!c->execute(QStringLiteral("INSERT INTO nowhere VALUES (1)")));
    // Dee was added, and the refused statement left no trace.
    QCOMPARE(sqlite3(QStringLiteral("SELECT group_concat(name) FROM person")), QStringLiteral("Ann,Bob,Cy,Dee"));
}

void TestSqlQtDatabase::quotedNamesStayOneIdentifier()
{
    // The name holds both a backtick and a closing bracket, the characters that end a quoted name
    // in MySQL and in SQL Server.
    sqlite3(QStringLiteral("CREATE TABLE \"we`ird]\" (\"a`b\" TEXT); INSERT INTO \"we`ird]\" VALUES ('ok');"));
    // Only the character that would close the quoting is doubled. Here the backtick becomes two
    // and the bracket stays as it is.
    QCOMPARE(SqlQtDatabase::wholeTableStatement(QStringLiteral("MySQL"), QStringLiteral("we`ird]")),
             QStringLiteral("SELECT * FROM `we``ird]`"));
    // Now the bracket is the closing character: the name's own one is doubled and a third ends the
    // quoting.
    QCOMPARE(SqlQtDatabase::wholeTableStatement(QStringLiteral("Microsoft SQL Server"), QStringLiteral("we`ird]")),
             QStringLiteral("SELECT * FROM [we`ird]]]"));
    QCOMPARE(SqlQtDatabase::wholeTableStatement(QStringLiteral("Oracle"), QStringLiteral("PEOPLE")),
             QStringLiteral("SELECT * FROM PEOPLE "));
    // Oracle names stand bare: anything but a plain identifier is refused.
    QVERIFY(SqlQtDatabase::wholeTableStatement(QStringLiteral("Oracle"), QStringLiteral("x; DROP TABLE y")).isEmpty());

    Connection c = openSqlite();
    QCOMPARE(c->value(QStringLiteral("we`ird]"), QStringLiteral("a`b"), 0), QVariant(QStringLiteral("ok")));
    // Taken whole, this text is the name of no table, so the count is 0.
    QCOMPARE(c->rowCount(QStringLiteral("person` WHERE 0 --")), 0);
    // The key column is also the column being changed: the row is found by the old value "ok" and
    // then holds "fine".
    QVERIFY(c->updateValue(QStringLiteral("we`ird]"), QStringLiteral("a`b"), "ok", QStringLiteral("a`b"), "fine"));
    QCOMPARE(sqlite3(QStringLiteral("SELECT * FROM \"we`ird]\"")), QStringLiteral("fine"));
}

// The answer tells whether the database accepted the statement, not whether a row was changed.
// Unknown or empty table and column names give false.
void TestSqlQtDatabase::updateValueAnswersWhetherTaken()
{
    Connection c = openSqlite();
    QVERIFY(c->updateValue(QStringLiteral("person"), QStringLiteral("id"), 2, QStringLiteral("name"), "Bobby"));
    QCOMPARE(sqlite3(QStringLiteral("SELECT name FROM person WHERE id = 2")), QStringLiteral("Bobby"));
    // A key that no row holds: taken, nothing changed.
    QVERIFY(c->updateValue(QStringLiteral("person"), QStringLiteral("id"), 99, QStringLiteral("name"), "x"));
    QVERIFY(!c->updateValue(QStringLiteral("person"), QStringLiteral("id"), 2, QStringLiteral("nope"), "x"));
    QVERIFY(!c->updateValue(QStringLiteral("nowhere"), QStringLiteral("id"), 2, QStringLiteral("name"), "x"));
    QVERIFY(!c->updateValue(QString(), QStringLiteral("id"), 2, QStringLiteral("name"), "x"));
    QVERIFY(!c->updateValue(QStringLiteral("person"), QStringLiteral("id"), 2, QString(), "x"));
    // Only the first update left its mark; the key 99 matched no row and the others were refused.
    QCOMPARE(sqlite3(QStringLiteral("SELECT group_concat(name) FROM person")), QStringLiteral("Ann,Bobby,Cy"));
}

void TestSqlQtDatabase::checks()
{
    Connection c = openSqlite();
    QList<QVariant> values;
    // An empty answer means the column passed, and its values are handed back through the last
    // argument.
    QCOMPARE(c->checkColumn(QStringLiteral("person"), QStringLiteral("name"), values), QString());
    QCOMPARE(values, QList<QVariant>({"Ann", "Bob", "Cy"}));
    QCOMPARE(c->checkColumn(QStringLiteral("empty"), QStringLiteral("v"), values), QStringLiteral("DataBase record is empty."));
    QCOMPARE(c->checkKeyColumn(QStringLiteral("empty"), QStringLiteral("id")), QStringLiteral("DataBase record is empty."));
    // "A1" is text, not a number. An unknown column, checked next, gets the same message.
    QCOMPARE(c->checkKeyColumn(QStringLiteral("codes"), QStringLiteral("code")),
             QStringLiteral("Primatykey record formal error."));
    QCOMPARE(c->checkKeyColumn(QStringLiteral("person"), QStringLiteral("missing")),
             QStringLiteral("Primatykey record formal error."));
    // SQLite hands integers out as 64-bit values: not a key of type 2.
    QCOMPARE(c->checkKeyColumn(QStringLiteral("person"), QStringLiteral("id")),
             QStringLiteral("Primatykey record formal error."));
}

void TestSqlQtDatabase::closeResetsAndRemovesConnection()
{
    Connection c = openSqlite();
    // A QPointer turns null when its object is deleted, which is how the test sees that close()
    // destroys the model.
    QPointer<QAbstractTableModel> model = c->tableModel(QStringLiteral("person"));
    QVERIFY(model);
    // Kept beforehand, so that the check after close() asks for the connection that was really
    // open.
    const QString name = c->connectionName();
    c->close();
    QVERIFY(!model);
    QVERIFY(!QSqlDatabase::contains(name));
    QVERIFY(!c->isOpen);
    QVERIFY(c->kind.isEmpty() && c->databaseName.isEmpty() && c->driverLabel.isEmpty());
    // Settings return to their starting values, so they must be set again before the object is
    // opened anew.
    QCOMPARE(c->port, -1);
    QVERIFY(c->integratedSecurity);
    // The reset kind is looked up as an ODBC data source without a driver.
    QCOMPARE(c->databaseKind(), QStringLiteral("Microsoft SQL Server"));
    // The closed object can still be called and answers as one that was never opened.
    QCOMPARE(c->rowCount(QStringLiteral("person")), 0);
    QVERIFY(!c->updateValue(QStringLiteral("person"), "id", 1, "name", "x"));
}

// A bound card is read on the print worker too: every read there answers
// as on the opening thread, without a warning, and the worker's connection
// goes when the worker finishes.
void TestSqlQtDatabase::otherThreadsReadOnConnectionsOfTheirOwn()
{
    Connection c = openSqlite();
    // openSqlite() creates a SqlQtDatabase, so the cast holds. It gives access to
    // threadConnectionCount().
    auto *source = static_cast<SqlQtDatabase *>(c.get());
    // Counted after opening, so the opening thread's connection is included.
    const int before = QSqlDatabase::connectionNames().size();
    const QString guiName = c->connectionName();
    WarningTrap trap;
    // The worker only fills this in, and the test thread compares afterwards, because a failing
    // QCOMPARE inside the lambda would leave just the lambda. The starting values differ from the
    // expected ones, so a step that did not run is noticed.
    struct Seen
    {
        int rows = -1;
        QString name, missing, workerName;
        QStringList row, column, tables;
        QHash<QString, QString> texts;
        bool picture = false, updated = false, checked = false;
        int clones = -1, types = -1;
    } seen;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        seen.rows = c->rowCount(QStringLiteral("person"));
        seen.name = c->value(QStringLiteral("person"), QStringLiteral("name"), 2).toString();
        seen.missing = c->value(QStringLiteral("person"), QStringLiteral("name"), 3).toString();
        seen.row = c->rowValues(QStringLiteral("person"), 2, 1);
        seen.column = c->columnValuesCounted(QStringLiteral("person"), QStringLiteral("name"));
        seen.texts = c->rowTexts(QStringLiteral("person"), 0);
        seen.picture = !c->imageValue(QStringLiteral("person"), QStringLiteral("photo"), 0).value<QImage>().isNull();
        seen.tables = c->tableNames();
        seen.types = c->fieldTypes(QStringLiteral("person")).size();
        // Writes from the worker as well. checkColumn() below must then already read "Bo" in the
        // second row.
        seen.updated = c->updateValue(QStringLiteral("person"), QStringLiteral("id"), 2, QStringLiteral("name"), "Bo");
        QList<QVariant> values;
        seen.checked = c->checkColumn(QStringLiteral("person"), QStringLiteral("name"), values).isEmpty()
            && values == QList<QVariant>({"Ann", "Bo", "Cy"});
        // Asked on the worker itself, because the name depends on the calling thread.
        seen.workerName = c->connectionName();
        // One connection is expected after all the calls above, so they share it and do not open
        // one apiece.
        seen.clones = source->threadConnectionCount();
    }));
    worker->start();
    // The results may be read only after the worker has ended.
    QVERIFY(worker->wait());
    QCOMPARE(trap.seen(), QStringList());
    QCOMPARE(seen.rows, 3);
    QCOMPARE(seen.name, QStringLiteral("Cy"));
    QCOMPARE(seen.missing, QString(""));
    QCOMPARE(seen.row, QStringList({"2", "Bob"}));
    QCOMPARE(seen.column, QStringList({"Ann", "Bob", "Cy"}));
    QCOMPARE(seen.texts.value(QStringLiteral("name")), QStringLiteral("Ann"));
    QCOMPARE(seen.texts.value(QStringLiteral("born")), QStringLiteral("2024-05-01 08:15:00"));
    QVERIFY(seen.picture);
    QVERIFY(seen.tables.contains(QStringLiteral("person")));
    QCOMPARE(seen.types, 4);
    QVERIFY(seen.updated);
    QVERIFY(seen.checked);
    QCOMPARE(sqlite3(QStringLiteral("SELECT name FROM person WHERE id = 2")), QStringLiteral("Bo"));
    QCOMPARE(seen.clones, 1);
    QVERIFY(seen.workerName != guiName);
    // Gone with the worker; the opening thread keeps its own.
    QCOMPARE(source->threadConnectionCount(), 0);
    QVERIFY(!QSqlDatabase::contains(seen.workerName));
    QCOMPARE(QSqlDatabase::connectionNames().size(), before);
    QCOMPARE(c->connectionName(), guiName);
    // The opening thread sees what the worker wrote through its separate connection.
    QCOMPARE(c->value(QStringLiteral("person"), QStringLiteral("name"), 1), QVariant(QStringLiteral("Bo")));
}

// A print worker that lives on runs job after job on one connection, and
// closing the source removes it; a thread Qt did not start drops its own
// when it ends.
void TestSqlQtDatabase::threadConnectionsEndWithThreadOrClose()
{
    Connection c = openSqlite();
    auto *source = static_cast<SqlQtDatabase *>(c.get());
    const int before = QSqlDatabase::connectionNames().size();
    // Declared after the connection and so destroyed before it: the trap does not cover what the
    // deleter does at the end.
    WarningTrap trap;
    QThread printer;
    printer.start();
    QStringList names;
    for (int job = 0; job < 3; ++job) {
        // runOn() returns when the job is done, so the lambda may hold job and names by reference.
        // The three jobs read rows 0, 1 and 2.
        runOn(printer, [&] { names << c->value(QStringLiteral("person"), QStringLiteral("name"), job).toString(); });
        // Stays at 1 through the three jobs, so the thread's connection is used again.
        QCOMPARE(source->threadConnectionCount(), 1);
    }
    QCOMPARE(names, QStringList({"Ann", "Bob", "Cy"}));
    // Joined before names is read. This thread has no Qt event loop or finished signal of ours to
    // hook its clean-up on.
    std::thread plain([&] { names << c->value(QStringLiteral("codes"), QStringLiteral("code"), 0).toString(); });
    plain.join();
    QCOMPARE(names.last(), QStringLiteral("A1"));
    // The one left belongs to the printer thread, which is still running.
    QCOMPARE(source->threadConnectionCount(), 1);
    QCOMPARE(QSqlDatabase::connectionNames().size(), before + 1);

    c->close();
    QCOMPARE(source->threadConnectionCount(), 0);
    // Before close() there were before + 1 connections. The printer's and the opening thread's own
    // both go, which leaves before - 1.
    QCOMPARE(QSqlDatabase::connectionNames().size(), before - 1);
    // After close the worker finds nothing and makes nothing.
    int rows = -1;
    runOn(printer, [&] { rows = c->rowCount(QStringLiteral("person")); });
    QCOMPARE(rows, 0);
    QCOMPARE(source->threadConnectionCount(), 0);
    // The event loop must end and the thread finish before the QThread object is destroyed, as Qt
    // aborts on destroying a running thread.
    printer.quit();
    QVERIFY(printer.wait());
    QCOMPARE(trap.seen(), QStringList());
}

// One-row reads answer as the whole-table read did: rows by position in the
// table's own order, names checked against the schema.
void TestSqlQtDatabase::singleRowReads_data()
{
    // A row gives table, column and position with the text expected. An empty text stands for
    // whatever cannot be read: a missing row, column or table, or a NULL.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first") << "person" << "name" << 0 << "Ann";
    QTest::newRow("last") << "person" << "name" << 2 << "Cy";
    QTest::newRow("past the end") << "person" << "name" << 3 << "";
    QTest::newRow("negative") << "person" << "name" << -1 << "";
    QTest::newRow("null field") << "person" << "born" << 1 << "";
    QTest::newRow("unknown column") << "person" << "nope" << 0 << "";
    QTest::newRow("unknown table") << "nothing" << "name" << 0 << "";
    QTest::newRow("view") << "names" << "name" << 1 << "Bob";
    QTest::newRow("name in other case") << "PERSON" << "name" << 1 << "Bob";
    // The rows go in with the keys 9, 5, 1, and SQLite keeps them by integer key as 1, 5, 9.
    // Position 1 is therefore key 5, "second".
    QTest::newRow("position, not key") << "shuffled" << "v" << 1 << "second";
    QTest::newRow("table made after open") << "later" << "v" << 0 << "new";
    // Quotes in a name are part of the name, so neither this nor the next one finds the table
    // person.
    QTest::newRow("statement in a name") << "person\" WHERE 0 --" << "name" << 0 << "";
    QTest::newRow("quoted name") << "\"person\"" << "name" << 0 << "";
}

void TestSqlQtDatabase::singleRowReads()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(int, row);
    QFETCH(QString, expected);
    sqlite3(QStringLiteral("CREATE TABLE shuffled (id INTEGER PRIMARY KEY, v TEXT);"
                           "INSERT INTO shuffled VALUES (9, 'third'), (5, 'second'), (1, 'first');"));
    Connection c = openSqlite();
    // Reads once before the table "later" exists. Tables made after the first read must still be
    // found, so a list remembered from then would not do.
    QCOMPARE(c->rowCount(QStringLiteral("person")), 3);
    sqlite3(QStringLiteral("CREATE TABLE later (v TEXT); INSERT INTO later VALUES ('new');"));
    QCOMPARE(c->value(table, column, row), QVariant(expected));
    // The whole-row read has to agree with the single value. A row or column that is not there
    // gives no entry, which value() turns into an empty text.
    const QHash<QString, QString> texts = c->rowTexts(table, row);
    QCOMPARE(texts.value(column), expected);
    QCOMPARE(sqlite3(QStringLiteral("SELECT count(*) FROM person")), QStringLiteral("3"));
}

void TestSqlQtDatabase::tableModelIsReplaced()
{
    Connection c = openSqlite();
    // The connection holds one model at a time and deletes it when another is asked for, so a
    // caller must not keep the old pointer. An empty table name gives no model but still deletes
    // the previous one.
    QPointer<QAbstractTableModel> first = c->tableModel(QStringLiteral("person"));
    QVERIFY(first);
    QCOMPARE(first->columnCount(), 4);
    QCOMPARE(first->rowCount(), 3);
    QPointer<QAbstractTableModel> second = c->tableModel(QStringLiteral("codes"));
    QVERIFY(!first);
    QVERIFY(second);
    QVERIFY(c->tableModel(QString()) == nullptr);
    QVERIFY(!second);
}

void TestSqlQtDatabase::accessPictureScan()
{
    QImage green(6, 3, QImage::Format_RGB32);
    green.fill(Qt::green);
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(green.save(&buffer, "BMP"));
    }
    // An OLE header of 78 bytes (holding a stray "BM" whose size lies past
    // the end) before the bitmap.
    QByteArray ole(78, '\x20');
    // The size after this stray "BM" is stored low byte first and reads 65535, far more than the
    // data holds, so the scan must go on to the next "BM". The length 6 is given because the bytes
    // include zeros.
    ole.replace(10, 6, QByteArray("BM\xff\xff\x00\x00", 6));
    const QByteArray wrapped = ole + bmp + QByteArray("trailer");
    // The cut must end where the bitmap's own size says, so that the trailer is left out.
    const QByteArray cut = accessOleBitmapBytes(wrapped);
    QCOMPARE(cut, bmp);
    // Brought to one pixel format first, as the decoder may pick another one than the image was
    // made with.
    QCOMPARE(imageFromAccessOleBytes(wrapped).convertToFormat(QImage::Format_RGB32), green);
    // The outside reader names what was cut out.
    QFile out(dir->filePath(QStringLiteral("cut.bmp")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(cut);
    // Closing writes the buffered bytes out before the other program opens the file.
    out.close();
    QProcess file;
    file.start(QStringLiteral("file"), {QStringLiteral("-b"), out.fileName()});
    QVERIFY(file.waitForFinished(30000));
    QVERIFY(file.readAll().startsWith("PC bitmap"));

    const QList<QByteArray> none = {
        QByteArray(),
        QByteArray("B"),
        QByteArray("xxBM"),            // the signature at the very end
        QByteArray("xxBM\x10\x00"),    // size bytes past the end
        ole + bmp.left(bmp.size() - 1), // the bitmap is one byte short of its size
        QByteArray(200, '\0'),
        // 70 bytes whose header declares 2 x 67,108,862 rows (top-down).
        QByteArray::fromHex("78424d4600000000000000360000002800000002000000020000fc010018000000000010000000130b"
                            "0000130b000000000000000000000000ff0000ff00000000ff0000ff0000"),
    };
    // The two functions must agree: without a complete bitmap there is neither a picture nor any
    // bytes.
    for (const QByteArray &bytes : none) {
        QVERIFY(imageFromAccessOleBytes(bytes).isNull());
        QVERIFY(accessOleBitmapBytes(bytes).isEmpty());
    }
}

void TestSqlQtDatabase::modelStatements()
{
    Connection c = openSqlite();
    // The false keeps Qt from opening the connection again. The handle and the models come after
    // c, so they are gone before c removes the connection, which Qt would warn about if it were
    // still in use.
    const QSqlDatabase db = QSqlDatabase::database(c->connectionName(), false);
    // SQLite reads the bracket form too, so the SQL Server dialect runs here.
    QtDBTabelModel server(QStringLiteral("Microsoft SQL Server"), db);
    QVERIFY(server.setTable(QStringLiteral("codes")));
    server.sort(1, Qt::DescendingOrder);
    // The text is compared to the letter, including the two spaces before DESC and the one after
    // it.
    QCOMPARE(server.selectStatement(), QStringLiteral("SELECT [code], [v] FROM [codes] ORDER BY [v]  DESC "));
    QCOMPARE(server.rowCount(), 1);

    // SQLite accepts backticks as well, so the MySQL form also runs on this file.
    QtDBTabelModel mysql(QStringLiteral("MySQL"), db);
    QVERIFY(mysql.setTable(QStringLiteral("person")));
    mysql.sort(0, Qt::AscendingOrder);
    QCOMPARE(mysql.selectStatement(),
             QStringLiteral("SELECT `id`, `name`, `photo`, `born` FROM `person` ORDER BY `id` ASC "));
    QSqlRecord r = db.record(QStringLiteral("person"));
    // The id is left out, here and in the update below, so the database numbers the new row. The
    // values stand as question marks to be bound later.
    QCOMPARE(mysql.insertStatement(r, true), QStringLiteral("INSERT INTO `person` (`name`, `photo`, `born`) VALUES (?, ?, ?)"));

    QtDBTabelModel oracle(QStringLiteral("Oracle"), db);
    QVERIFY(oracle.setTable(QStringLiteral("person")));
    // Oracle names are written without quotes.
    QCOMPARE(oracle.selectStatement(), QStringLiteral("SELECT id, name, photo, born FROM person"));
    QCOMPARE(oracle.updateStatement(r, true), QStringLiteral("UPDATE person SET name=?, photo=?, born=?"));

    QtDBTabelModel missing(QStringLiteral("SQLite3"), db);
    QVERIFY(!missing.setTable(QStringLiteral("nothing")));
    QCOMPARE(missing.lastError().driverText(), QStringLiteral("Unable to find table nothing"));
    QCOMPARE(missing.rowCount(), 0);
}

void TestSqlQtDatabase::modelEditsAndCheckStates()
{
    Connection c = openSqlite();
    QtDBTabelModel model(QStringLiteral("SQLite3"), QSqlDatabase::database(c->connectionName(), false));
    QVERIFY(model.setTable(QStringLiteral("person")));
    // States are the numbers of Qt::CheckState: 0 is unchecked and 2 is checked. A row outside the
    // table gives -1, as the last check shows.
    QCOMPARE(model.checkState(0), 0);
    // The first column takes the check mark and can be ticked; the name column can be edited but
    // not ticked.
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
    QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsUserCheckable));
    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(!model.data(model.index(0, 0), Qt::CheckStateRole).isValid());
    QVERIFY(!model.data(model.index(0, 1), Qt::ToolTipRole).isValid());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The value the cell holds: true, nothing written.
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("Ann")));
    QCOMPARE(changed.count(), 0);
    QVERIFY(model.setData(model.index(1, 1), QStringLiteral("Bea")));
    QCOMPARE(changed.count(), 1);
    // The edit is in the file at once, without a separate submit step.
    QCOMPARE(sqlite3(QStringLiteral("SELECT group_concat(name) FROM person")), QStringLiteral("Ann,Bea,Cy"));
    QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("Bea"));

    QVERIFY(model.setData(model.index(2, 0), 2, Qt::CheckStateRole));
    QCOMPARE(model.checkState(2), 2);
    // The model listens to its own signals, so emitting one from outside works on the rows: row 2
    // goes from 2 to 0 and row 0 from 0 to 2.
    emit model.signalToggleSelect();
    QCOMPARE(model.checkState(2), 0);
    QCOMPARE(model.checkState(0), 2);
    emit model.signalSelectNone(false);
    QCOMPARE(model.checkState(0), 0);
    emit model.signalSelectAll(true);
    QCOMPARE(model.checkState(1), 2);
    // The same table keeps the check states; another one clears them.
    QVERIFY(model.setTable(QStringLiteral("person")));
    QCOMPARE(model.checkState(1), 2);
    QVERIFY(model.setTable(QStringLiteral("codes")));
    QCOMPARE(model.checkState(0), 0);
    // The table codes has a single row, so row 1 no longer exists.
    QCOMPARE(model.checkState(1), -1);
}

void TestSqlQtDatabase::modelFailedWritesAnswerFalse()
{
    // The triggers make the database itself refuse well-formed statements, so the failure comes
    // while writing and not from a wrong name.
    sqlite3(QStringLiteral("CREATE TRIGGER no_write BEFORE UPDATE ON person BEGIN SELECT RAISE(ABORT, 'read only'); END;"
                           "CREATE TRIGGER no_add BEFORE INSERT ON person BEGIN SELECT RAISE(ABORT, 'no add'); END;"));
    Connection c = openSqlite();
    QtDBTabelModel model(QStringLiteral("SQLite3"), QSqlDatabase::database(c->connectionName(), false));
    QVERIFY(model.setTable(QStringLiteral("person")));
    QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("Zed")));
    QVERIFY(model.lastError().text().contains(QStringLiteral("read only")));
    QVERIFY(!model.insertRows(model.rowCount(), 1));
    QVERIFY(model.lastError().text().contains(QStringLiteral("no add")));
    // Neither the refused edit nor the refused row reached the table.
    QCOMPARE(sqlite3(QStringLiteral("SELECT group_concat(name) FROM person")), QStringLiteral("Ann,Bob,Cy"));
    // A negative position and a count of zero are both refused.
    QVERIFY(!model.insertRows(-1, 1));
    QVERIFY(!model.insertRows(0, 0));
}

void TestSqlQtDatabase::modelInsertsOneRecord()
{
    Connection c = openSqlite();
    QtDBTabelModel model(QStringLiteral("SQLite3"), QSqlDatabase::database(c->connectionName(), false));
    QVERIFY(model.setTable(QStringLiteral("person")));
    // Three rows are asked for, but a call adds one record, so the table grows from 3 to 4.
    QVERIFY(model.insertRows(model.rowCount(), 3));
    QCOMPARE(sqlite3(QStringLiteral("SELECT count(*) FROM person")), QStringLiteral("4"));
    // quote() prints a NULL as NULL and an empty text as two quote marks, so the new name is empty
    // and not NULL.
    QCOMPARE(sqlite3(QStringLiteral("SELECT id, quote(name) FROM person WHERE id = 4")), QStringLiteral("4|''"));
    QCOMPARE(model.rowCount(), 4);
}

// Gives the tests an application object without a window system, which is enough for SQL drivers,
// event loops and QImage. The moc file is included below because the class is declared in this
// source file.
QTEST_GUILESS_MAIN(TestSqlQtDatabase)
#include "tst_sql_qt_database.moc"
