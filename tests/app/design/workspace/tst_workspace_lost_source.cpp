// A card bound to a MariaDB server (directly and through an ODBC data
// source) whose server stops or freezes under it, and comes back: the card
// keeps its record and bindings and says why, the window is held no longer
// than the connection's time-out, and the next step reconnects. A SQLite
// file that goes bad takes the same road. The ODBC data source uses the
// MariaDB driver under the name Debian registers it with.
#include <QLabel>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "StallProbe.h"
#include "clientinfo/browser/ExInfoTabPage.h"
#include "clientinfo/generate/ExternalTableView.h"
#include "common/dialogs/DialogAnswers.h"
#include "database/external/SqlQtDatabase.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "design/workspace/WorkSpace.h"
#include "face_fixture.h"
#include "mariadb_fixture.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixtext.h"
#include "sqlite_source.h"

namespace {

const char mariaOdbc[] = "/usr/lib/x86_64-linux-gnu/odbc/libmaodbc.so";
const char tdsOdbc[] = "/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so";

std::unique_ptr<WorkSpace> designSpace()
{
    bool landscape = true;
    auto ws = std::make_unique<WorkSpace>(nullptr, QString(), QStringLiteral("card"), QStringLiteral("key"), 1, true,
                                          &landscape, nullptr, nullptr, nullptr);
    ws->buildLayout({});
    ws->resize(400, 300);
    ws->fitSceneToFrame();
    return ws;
}

template <class T>
T* boundTo(Canvas* face, int type, int shape, const QString& table, const QString& field)
{
    ScenixPrototype* o = makeObject(face, type, shape, QRectF(5, 5, 30, 20));
    face->objManage()->registerItem(o);
    face->addItem(o);
    auto* item = qobject_cast<T*>(o);
    if (auto* text = qobject_cast<ScenixText*>(o)) {
        text->setTextSource(3);
        text->setFontTable(table);
        text->setFontField(field);
    } else if (auto* code = qobject_cast<ScenixBarcode*>(o)) {
        code->setTextScource(3);
        code->setTable(table);
        code->setField(field);
    }
    return item;
}

// Runs the step from the event loop and gives the longest time the loop
// stood still meanwhile, in milliseconds.
double longestStall(const std::function<void()>& step)
{
    benchsupport::StallProbe probe;
    bool done = false;
    QTimer::singleShot(0, [&] {
        probe.arm();
        step();
        done = true;
    });
    // Far longer than any time-out: the probe, not this wait, is the measure.
    if (!QTest::qWaitFor([&] { return done; }, 180000))
        return -1;
    probe.disarm();
    return probe.worstMs();
}

} // namespace

class TestWorkSpaceLostSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void aWorkerReadsWhileTheServerIsDown();
    void anOpenWhileTheServerIsFrozen_data();
    void anOpenWhileTheServerIsFrozen();
    void stepWhileTheServerIsGone_data();
    void stepWhileTheServerIsGone();
    void twoStepsWhileTheServerIsFrozen_data();
    void twoStepsWhileTheServerIsFrozen();
    void aTablePageWhileTheServerIsFrozen();
    void aReadTheServerRefuses_data();
    void aReadTheServerRefuses();
    void aTableTheCardDoesNotReadStopsNothing_data() { aReadTheServerRefuses_data(); }
    void aTableTheCardDoesNotReadStopsNothing();
    void aBindingMadeWhileTheServerIsDownKeepsTheColumns();
    void aSqliteFileThatGoesBad();

private:
    // To the database cards, or the one named.
    std::unique_ptr<SqlQtDatabase> connect(const QString& kind, const QString& database = QString());
    void serverBack(const QString& outage);

    std::unique_ptr<MariaDbServer> maria;
    QString mariaError;
    QTemporaryDir odbcDir;
    QTcpServer silent;
};

void TestWorkSpaceLostSource::initTestCase()
{
    initLayerTypeLetters();
    if (!MariaDbServer::available())
        QSKIP("MariaDB server not installed");
    maria = std::make_unique<MariaDbServer>();
    mariaError = maria->start();
    QVERIFY2(mariaError.isEmpty(), qPrintable(mariaError));
    const QString out = maria->sql(QStringLiteral(
        "CREATE DATABASE cards CHARACTER SET utf8mb4;"
        "CREATE USER 'op'@'127.0.0.1' IDENTIFIED BY 'secret';"
        "GRANT ALL ON cards.* TO 'op'@'127.0.0.1';"
        "CREATE TABLE cards.people (id INT PRIMARY KEY, name VARCHAR(30)) CHARACTER SET utf8mb4;"
        "INSERT INTO cards.people VALUES (1, 'P1'), (2, 'P2'), (3, 'P3'), (4, 'Zoë'), (5, 'P5');"
        "CREATE DATABASE spoiled CHARACTER SET utf8mb4;"
        "GRANT ALL ON spoiled.* TO 'op'@'127.0.0.1';"
        "CREATE TABLE spoiled.people (id INT PRIMARY KEY, name VARCHAR(30));"
        "INSERT INTO spoiled.people VALUES (1, 'S1'), (2, 'S2');"
        "CREATE TABLE spoiled.gone (name VARCHAR(30));"
        "CREATE VIEW spoiled.broken AS SELECT name FROM spoiled.gone;"
        "DROP TABLE spoiled.gone;"
        "SELECT 'made';"));
    QCOMPARE(out, QStringLiteral("made"));

    // Takes connections and never answers.
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    // The ODBC driver manager reads these files of the test's own.
    QVERIFY(odbcDir.isValid());
    QFile drivers(odbcDir.filePath(QStringLiteral("odbcinst.ini")));
    QVERIFY(drivers.open(QIODevice::WriteOnly));
    drivers.write(QStringLiteral("[MariaDB Unicode]\nDriver=%1\n\n[FreeTDS]\nDriver=%2\n")
                      .arg(QLatin1String(mariaOdbc), QLatin1String(tdsOdbc))
                      .toUtf8());
    drivers.close();
    QFile sources(odbcDir.filePath(QStringLiteral("odbc.ini")));
    QVERIFY(sources.open(QIODevice::WriteOnly));
    sources.write(QStringLiteral("[MariaSource]\nDriver=MariaDB Unicode\nServer=127.0.0.1\nPort=%1\n"
                                 "Database=cards\n\n"
                                 "[SpoiledSource]\nDriver=MariaDB Unicode\nServer=127.0.0.1\nPort=%1\n"
                                 "Database=spoiled\n\n"
                                 "[SilentSource]\nDriver=FreeTDS\nServer=127.0.0.1\nPort=%2\nDatabase=cards\n"
                                 "TDS_Version=7.3\n")
                      .arg(maria->port)
                      .arg(silent.serverPort())
                      .toUtf8());
    sources.close();
    qputenv("ODBCSYSINI", odbcDir.path().toUtf8());
    qputenv("ODBCINI", odbcDir.filePath(QStringLiteral("odbc.ini")).toUtf8());
}

void TestWorkSpaceLostSource::cleanupTestCase()
{
    if (maria)
        maria->stop();
}

void TestWorkSpaceLostSource::init()
{
    DialogAnswers::clear();
    // Whatever the last test did, the server answers again.
    if (maria && maria->frozen)
        maria->thaw();
    if (maria && maria->server.state() == QProcess::NotRunning)
        QCOMPARE(maria->launch(), QString());
}

std::unique_ptr<SqlQtDatabase> TestWorkSpaceLostSource::connect(const QString& kind, const QString& database)
{
    auto db = std::make_unique<SqlQtDatabase>();
    db->kind = kind;
    db->userName = QStringLiteral("op");
    db->password = QStringLiteral("secret");
    if (kind == QLatin1String("MySQL")) {
        db->hostName = QStringLiteral("127.0.0.1");
        db->port = maria->port;
        db->databaseName = database.isEmpty() ? QStringLiteral("cards") : database;
    } else {
        db->databaseName = database.isEmpty() ? QStringLiteral("MariaSource") : QStringLiteral("SpoiledSource");
    }
    const QString error = db->open();
    if (!error.isEmpty()) {
        qWarning().noquote() << kind << error;
        return nullptr;
    }
    return db;
}

void TestWorkSpaceLostSource::serverBack(const QString& outage)
{
    if (outage == QLatin1String("frozen"))
        maria->thaw();
    else
        QCOMPARE(maria->launch(), QString());
}

// The print worker's reads of a bound card: a server that is down is an
// error on the worker's own connection, never a crash in the driver.
void TestWorkSpaceLostSource::aWorkerReadsWhileTheServerIsDown()
{
    if (!QFile::exists(QLatin1String(mariaOdbc)))
        QSKIP("no ODBC driver for MariaDB");
    for (const QString& kind : {QStringLiteral("MySQL"), QStringLiteral("ODBC")}) {
        auto db = connect(kind);
        QVERIFY(db);
        QCOMPARE(db->rowCount(QStringLiteral("people")), 5);
        maria->stop();
        QStringList tables{QStringLiteral("not read")};
        int rows = -1;
        QString error;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            tables = db->tableNames();
            rows = db->rowCount(QStringLiteral("people"));
            error = db->readError();
        }));
        worker->start();
        QVERIFY(worker->wait(120000));
        QVERIFY(tables.isEmpty());
        QCOMPARE(rows, 0);
        QVERIFY2(!error.isEmpty(), qPrintable(kind));
        // A failed read is no empty table on the opening thread either.
        QCOMPARE(db->rowCount(QStringLiteral("people")), 0);
        QVERIFY(!db->readError().isEmpty());
        QVERIFY(!db->checkConnection().isEmpty());
        QCOMPARE(maria->launch(), QString());
        QCOMPARE(db->checkConnection(), QString());
        QCOMPARE(db->readError(), QString());
        QCOMPARE(db->rowCount(QStringLiteral("people")), 5);
        db->close();
    }
}

void TestWorkSpaceLostSource::anOpenWhileTheServerIsFrozen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("dsn");
    QTest::addColumn<QString>("driverFile");
    QTest::addColumn<QString>("reason");
    QTest::newRow("MySQL") << "MySQL" << QString() << QString() << "handshake";
    QTest::newRow("ODBC, MariaDB driver") << "ODBC" << "MariaSource" << mariaOdbc << "handshake";
    // Another driver, told the login time-out, on a port that takes the
    // connection and never answers.
    QTest::newRow("ODBC, FreeTDS driver") << "ODBC" << "SilentSource" << tdsOdbc << "Timeout expired";
}

// The first open of a source whose server takes the connection and never
// answers: it fails with the driver's reason while the server stays
// frozen, and no thread is left waiting on the server.
void TestWorkSpaceLostSource::anOpenWhileTheServerIsFrozen()
{
    QFETCH(QString, kind);
    QFETCH(QString, dsn);
    QFETCH(QString, driverFile);
    QFETCH(QString, reason);
    if (!driverFile.isEmpty() && !QFile::exists(driverFile))
        QSKIP("ODBC driver not installed");
    maria->freeze();
    // A freeze that did not take (no server of the fixture's running, or a
    // thread that never stopped) would let the open through below.
    QVERIFY2(maria->stopped(), qPrintable(maria->describe()));
    QString error;
    {
        // An open that waited for the server would end only by the thawer.
        Thawer thawer(*maria, 90000);
        SqlQtDatabase db;
        db.kind = kind;
        db.userName = QStringLiteral("op");
        db.password = QStringLiteral("secret");
        db.hostName = QStringLiteral("127.0.0.1");
        db.port = maria->port;
        db.databaseName = kind == QLatin1String("MySQL") ? QStringLiteral("cards") : dsn;
        error = db.open();
        QVERIFY2(!thawer.fired(), "the open waited for the server");
        QVERIFY2(!db.isOpen, qPrintable((maria->stopped() ? QStringLiteral("opened on a frozen server: ")
                                                          : QStringLiteral("the server went on meanwhile: "))
                                         + maria->describe()));
        db.close();
        // Nothing of the program waits on the server, nor holds a
        // connection to it.
        QVERIFY(QTest::qWaitFor(
            [&] { return SqlQtDatabase::openingThreads() == 0 && maria->clientConnections() == 0; }, 45000));
        QVERIFY2(!thawer.fired(), "a thread waited for the server");
    }
    qInfo().noquote() << kind << "open:" << error;
    // The driver's reason, or the give-up when it came too late.
    QVERIFY2(error.contains(reason) || error == QObject::tr("DataBase open fail."), qPrintable(error));
    maria->thaw();
}

void TestWorkSpaceLostSource::stepWhileTheServerIsGone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("outage");
    QTest::newRow("MySQL, server stopped") << "MySQL" << "stopped";
    QTest::newRow("MySQL, server frozen") << "MySQL" << "frozen";
    QTest::newRow("ODBC, server stopped") << "ODBC" << "stopped";
    QTest::newRow("ODBC, server frozen") << "ODBC" << "frozen";
}

void TestWorkSpaceLostSource::stepWhileTheServerIsGone()
{
    QFETCH(QString, kind);
    QFETCH(QString, outage);
    if (kind == QLatin1String("ODBC") && !QFile::exists(QLatin1String(mariaOdbc)))
        QSKIP("no ODBC driver for MariaDB");
    auto db = connect(kind);
    QVERIFY(db);
    auto ws = designSpace();
    auto* name = boundTo<ScenixText>(ws->cardType()->frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT,
                                     QStringLiteral("people"), QStringLiteral("name"));
    auto* code = boundTo<ScenixBarcode>(ws->cardType()->backCanvas(), OBJ_BARCODE, SHAPE_BARCODE_2D,
                                        QStringLiteral("people"), QStringLiteral("id"));
    SQL_INFO info;
    info.DB_Type = kind;
    info.DB_Name = db->databaseName;
    ws->bindExternalSource(info, db.get());
    QSignalSpy records(ws.get(), &WorkSpace::currentRecordChanged);
    ws->onNextRecord();
    QCOMPARE(name->fontText(), QStringLiteral("P2"));
    QCOMPARE(records.last().at(1).toInt(), 2);

    outage == QLatin1String("frozen") ? maria->freeze() : maria->stop();
    double stall = 0;
    {
        // Without read time-outs the step would wait for the server.
        Thawer thawer(*maria, 90000);
        DialogAnswers::queue(true);
        stall = longestStall([&] { ws->onNextRecord(); });
    }
    qInfo("longest stall of the step: %.0f ms", stall);
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Failed to connect!")});
    // The card shows the record it showed, bound as it was.
    QCOMPARE(name->fontText(), QStringLiteral("P2"));
    QCOMPARE(code->contentText(), QStringLiteral("2"));
    QCOMPARE(records.last().at(1).toInt(), 2);
    QCOMPARE(db->currentRow, 1);
    QCOMPARE(name->fontTable(), QStringLiteral("people"));
    QCOMPARE(name->fontField(), QStringLiteral("name"));
    QCOMPARE(name->textSource(), 3);
    QCOMPARE(code->field(), QStringLiteral("id"));
    QVERIFY(ws->cardType()->isDbBound());
    // The connection's time-out is 3 s; a read that waited for the server
    // would last until the thawer.
    if (outage == QLatin1String("frozen"))
        QVERIFY2(stall >= 0 && stall < 20000, qPrintable(QString::number(stall)));

    // Back: the next steps read again.
    serverBack(outage);
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    ws->onNextRecord();
    QCOMPARE(DialogAnswers::asked(), QStringList());
    QCOMPARE(name->fontText(), QStringLiteral("P3"));
    QCOMPARE(code->contentText(), QStringLiteral("3"));
    ws->onLastRecord();
    QCOMPARE(name->fontText(), QStringLiteral("P5"));
    QCOMPARE(records.last().at(1).toInt(), 5);
    ws->onPreviousRecord();
    QCOMPARE(name->fontText(), QString::fromUtf8("Zoë"));
    DialogAnswers::clear();
    db->close();
}

void TestWorkSpaceLostSource::twoStepsWhileTheServerIsFrozen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("MySQL") << "MySQL";
    QTest::newRow("ODBC") << "ODBC";
}

// The second step after the server froze opens the connection again: the
// server takes it and never answers, and the step still ends, with the
// error, while the server stays frozen.
void TestWorkSpaceLostSource::twoStepsWhileTheServerIsFrozen()
{
    QFETCH(QString, kind);
    if (kind == QLatin1String("ODBC") && !QFile::exists(QLatin1String(mariaOdbc)))
        QSKIP("no ODBC driver for MariaDB");
    auto db = connect(kind);
    QVERIFY(db);
    auto ws = designSpace();
    auto* name = boundTo<ScenixText>(ws->cardType()->frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT,
                                     QStringLiteral("people"), QStringLiteral("name"));
    SQL_INFO info;
    info.DB_Type = kind;
    info.DB_Name = db->databaseName;
    ws->bindExternalSource(info, db.get());
    ws->onNextRecord();
    QCOMPARE(name->fontText(), QStringLiteral("P2"));

    maria->freeze();
    {
        // A step that waited for the server would end only by the thawer.
        Thawer thawer(*maria, 60000);
        for (int step = 1; step <= 2; ++step) {
            DialogAnswers::clear();
            DialogAnswers::queue(true);
            ws->onNextRecord();
            QVERIFY2(!thawer.fired(), qPrintable(QStringLiteral("step %1 waited for the server").arg(step)));
            QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Failed to connect!")});
            QCOMPARE(name->fontText(), QStringLiteral("P2"));
            QCOMPARE(db->currentRow, 1);
        }
        // The reopen the second step began ends by the driver's time-out;
        // the lost connection was closed before it.
        QVERIFY(QTest::qWaitFor(
            [&] { return SqlQtDatabase::openingThreads() == 0 && maria->clientConnections() == 0; }, 30000));
        QVERIFY2(!thawer.fired(), "the reopen waited for the server");
        maria->thaw();
    }
    // Once the server answers, a step uses the connection made meanwhile.
    DialogAnswers::clear();
    QVERIFY(QTest::qWaitFor([&] {
        DialogAnswers::queue(true);
        ws->onNextRecord();
        return name->fontText() == QLatin1String("P3");
    }, 120000));
    ws->onLastRecord();
    QCOMPARE(name->fontText(), QStringLiteral("P5"));
    DialogAnswers::clear();
    db->close();
}

// The table page of a source whose connection was lost and is being opened
// again: showing it waits for the server no longer than the time-out, says
// why once, and shows no row of the connection that went.
void TestWorkSpaceLostSource::aTablePageWhileTheServerIsFrozen()
{
    if (!QFile::exists(QLatin1String(mariaOdbc)))
        QSKIP("no ODBC driver for MariaDB");
    auto db = connect(QStringLiteral("ODBC"));
    QVERIFY(db);
    auto page = std::make_unique<ExInfoTabPage>(QStringLiteral("people"), db.get(), QStringLiteral("ODBC"));
    QCOMPARE(page->sourceModel()->rowCount(), 5);
    maria->freeze();
    {
        Thawer thawer(*maria, 60000);
        // The first check finds the connection lost, the second opens it
        // again aside.
        QVERIFY(!db->checkConnection().isEmpty());
        QVERIFY(!db->checkConnection().isEmpty());
        DialogAnswers::queue(true);
        page->reload();
        QVERIFY2(!thawer.fired(), "the page waited for the server");
        QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Failed to connect!")});
        // No row of the connection that went; the note over the cells says why.
        QCOMPARE(page->tableView()->model()->rowCount(), 0);
        auto* note = page->findChild<QLabel*>(QStringLiteral("unreadNote"));
        QVERIFY(note && !note->isHidden());
        QVERIFY2(note->text().contains(QStringLiteral("Lost connection")), qPrintable(note->text()));
        maria->thaw();
    }
    QVERIFY(QTest::qWaitFor([&] { return db->checkConnection().isEmpty(); }, 120000));
    DialogAnswers::clear();
    page->reload();
    QCOMPARE(DialogAnswers::asked(), QStringList());
    QCOMPARE(page->tableView()->model()->rowCount(), 5);
    QVERIFY(page->findChild<QLabel*>(QStringLiteral("unreadNote"))->isHidden());
    page.reset();
    db->close();
}

void TestWorkSpaceLostSource::aReadTheServerRefuses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("MySQL") << "MySQL";
    QTest::newRow("ODBC") << "ODBC";
}

// A table the server lists and refuses to read (a view whose table is
// gone): the step says why, once, and the source stays usable.
void TestWorkSpaceLostSource::aReadTheServerRefuses()
{
    QFETCH(QString, kind);
    if (kind == QLatin1String("ODBC") && !QFile::exists(QLatin1String(mariaOdbc)))
        QSKIP("no ODBC driver for MariaDB");
    auto db = connect(kind, QStringLiteral("spoiled"));
    QVERIFY(db);
    auto ws = designSpace();
    boundTo<ScenixText>(ws->cardType()->frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QStringLiteral("people"),
                        QStringLiteral("name"));
    boundTo<ScenixText>(ws->cardType()->backCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QStringLiteral("broken"),
                        QStringLiteral("name"));
    SQL_INFO info;
    info.DB_Type = kind;
    info.DB_Name = db->databaseName;
    DialogAnswers::queue(true);
    DialogAnswers::queue(true);
    ws->bindExternalSource(info, db.get());
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Failed to connect!")});
    QVERIFY2(db->readError().contains(QLatin1String("broken")), qPrintable(db->readError()));
    // The source answers; a read of another table goes on.
    QCOMPARE(db->checkConnection(), QString());
    QCOMPARE(db->readError(), QString());
    QCOMPARE(db->rowCount(QStringLiteral("people")), 2);
    QCOMPARE(db->rowCount(QStringLiteral("broken")), 0);
    QVERIFY(!db->readError().isEmpty());
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    DialogAnswers::queue(true);
    ws->onNextRecord();
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Failed to connect!")});
    QCOMPARE(ws->currentRecord(), 0);
    DialogAnswers::clear();
    db->close();
}

// The same source with the card bound to its readable table only: the view
// it cannot read adds no records and no message.
void TestWorkSpaceLostSource::aTableTheCardDoesNotReadStopsNothing()
{
    QFETCH(QString, kind);
    if (kind == QLatin1String("ODBC") && !QFile::exists(QLatin1String(mariaOdbc)))
        QSKIP("no ODBC driver for MariaDB");
    auto db = connect(kind, QStringLiteral("spoiled"));
    QVERIFY(db);
    auto ws = designSpace();
    auto* text = boundTo<ScenixText>(ws->cardType()->frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT,
                                     QStringLiteral("people"), QStringLiteral("name"));
    SQL_INFO info;
    info.DB_Type = kind;
    info.DB_Name = db->databaseName;
    // Answers for a message that must not come, so a fault fails the test
    // rather than leaving it on the box.
    DialogAnswers::queue(true);
    DialogAnswers::queue(true);
    ws->bindExternalSource(info, db.get());
    QCOMPARE(DialogAnswers::asked(), QStringList());
    QCOMPARE(ws->recordCount(), 2);
    QCOMPARE(text->fontText(), QStringLiteral("S1"));
    ws->onNextRecord();
    QCOMPARE(DialogAnswers::asked(), QStringList());
    QCOMPARE(ws->currentRecord(), 1);
    QCOMPARE(text->fontText(), QStringLiteral("S2"));
    DialogAnswers::clear();
    db->close();
}

// Binding to a source that stopped answering clears no column choice.
void TestWorkSpaceLostSource::aBindingMadeWhileTheServerIsDownKeepsTheColumns()
{
    auto db = connect(QStringLiteral("MySQL"));
    QVERIFY(db);
    auto ws = designSpace();
    auto* name = boundTo<ScenixText>(ws->cardType()->frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT,
                                     QStringLiteral("people"), QStringLiteral("name"));
    maria->stop();
    SQL_INFO info;
    info.DB_Type = QStringLiteral("MySQL");
    info.DB_Name = QStringLiteral("cards");
    DialogAnswers::queue(true);
    ws->bindExternalSource(info, db.get());
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Failed to connect!")});
    QCOMPARE(name->fontTable(), QStringLiteral("people"));
    QCOMPARE(name->fontField(), QStringLiteral("name"));
    QCOMPARE(ws->currentRecord(), 0);
    QCOMPARE(maria->launch(), QString());
    DialogAnswers::clear();
    ws->onFirstRecord();
    QCOMPARE(name->fontText(), QStringLiteral("P1"));
    // Counted once the source answers.
    QCOMPARE(ws->recordCount(), 5);
    db->close();
}

// A file source whose file is overwritten: its failed reads are an error,
// not an empty table; the card keeps its record.
void TestWorkSpaceLostSource::aSqliteFileThatGoesBad()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("people.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE people (name TEXT); INSERT INTO people VALUES ('a'), ('b'), ('c');"));
    auto db = openSqlite(file);
    QVERIFY(db);
    auto ws = designSpace();
    auto* name = boundTo<ScenixText>(ws->cardType()->frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT,
                                     QStringLiteral("people"), QStringLiteral("name"));
    SQL_INFO info;
    info.DB_Type = QStringLiteral("SQLite3");
    info.DB_Name = file;
    ws->bindExternalSource(info, db.get());
    ws->onNextRecord();
    QCOMPARE(name->fontText(), QStringLiteral("b"));
    {
        QFile bad(file);
        QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(QByteArray(8192, 'x'));
    }
    DialogAnswers::queue(true);
    ws->onNextRecord();
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Failed to connect!")});
    QCOMPARE(name->fontText(), QStringLiteral("b"));
    QCOMPARE(ws->currentRecord(), 1);
    QCOMPARE(name->fontTable(), QStringLiteral("people"));
    db->close();
}

QTEST_MAIN(TestWorkSpaceLostSource)
#include "tst_workspace_lost_source.moc"
