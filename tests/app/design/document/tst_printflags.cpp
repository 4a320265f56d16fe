/*
 * Checks that a card passes over records already marked as printed and writes the mark back after
 * printing, on a SQLite file and on a workbook. Before each test init makes a temporary folder and
 * points the program's application directory at it; writeIni puts printflag.ini there, the test
 * fills and opens a source, and the card under test gets that source. The settings have to be on
 * disk before the card method that uses them is called. Two tests repeat the work on a worker
 * thread, with Qt warnings gathered through a message handler. The sqlite3 and python3 commands
 * must be installed.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "common/tools/Tools.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "face_fixture.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixtext.h"
#include "sqlite_source.h"
#include "WorkbookFixture.h"
#include "database/external/SqlOLEDB.h"

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Writes printflag.ini with Python's configparser (UTF-8), one group.
bool writeIni(const QString& dir, const QList<QPair<QString, QString>>& entries)
{
    // The pairs travel as one JSON argument, a list of two-item lists, which keeps their order and
    // spares any quoting inside the script.
    QJsonArray pairs;
    for (const auto& e : entries)
        pairs.append(QJsonArray{e.first, e.second});
    // Setting optionxform to str keeps the case of the keys, which configparser would otherwise
    // lower, and without interpolation a percent sign is plain text. The group "other" is written
    // first, so a reader has to find its group by name; reading() checks that the key "a" does not
    // come through.
    const QString script = QStringLiteral(
        "import configparser,json,sys\n"
        "c=configparser.ConfigParser(interpolation=None)\nc.optionxform=str\n"
        "c['other']={'a':'1'}\ng=sys.argv[2]\nc[g]={}\n"
        "for k,v in json.loads(sys.argv[3]): c[g][k]=v\n"
        "with open(sys.argv[1],'w',encoding='utf-8') as f: c.write(f)\n");
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, dir + QStringLiteral("/printflag.ini"),
                                        u("打印标识"),
                                        QString::fromUtf8(QJsonDocument(pairs).toJson(QJsonDocument::Compact))});
    // False if python3 could not be started or ran out of time, and also if the script stopped
    // with an error, which gives an exit code other than 0.
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

// The order matters to the callers: skipping() takes the first n entries, writeBackRejectsNames()
// changes the second and writeBackOff() the last. The mark carries a note after two slashes, which
// the reader has to cut, so that only Y is left.
QList<QPair<QString, QString>> fullSettings()
{
    return {{u("打印标识表"), QStringLiteral("P")},     {u("存储标识字段"), QStringLiteral("printed")},
            {u("已打印标记"), QStringLiteral("Y // printed mark, set by us")},
            {u("打印标识字段"), QStringLiteral("id")}, {u("打印时间"), QStringLiteral("at")},
            {u("打印完成回写数据库"), QStringLiteral("1")}};
}

// Points at a local list of the running test while it collects, and is null otherwise. It has to
// be null again before that list goes out of scope.
QStringList* warnings = nullptr;
QtMessageHandler previousHandler = nullptr;
void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Without a list the message is only passed on to the handler that was there before.
    if ((type == QtWarningMsg || type == QtCriticalMsg) && warnings)
        warnings->append(text);
    previousHandler(type, context, text);
}

} // namespace

class TestPrintFlags : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void reading();
    void skipping_data();
    void skipping();
    void writeBack();
    void writeBackOff();
    void writeBackRejectsNames();
    void writeBackOnAWorkbook();
    void uidGoesToThePrintedRecord();
    void writeBackOnThePrintThread();
    void printThreadReadsTheSharedSource();

private:
    void makeRows(const QString& marks);
    // Holds both the settings file and the database, so it is deleted last, once the source on the
    // database is closed.
    std::unique_ptr<QTemporaryDir> dir;
    // The application directory is a static of the whole process; its old value waits here until
    // cleanup puts it back.
    QString savedAppDir;
    QString file;
    // Stays null in tests that open no SQLite source, such as reading() and
    // writeBackOnAWorkbook(), which is why cleanup checks it.
    std::unique_ptr<SqlQtDatabase> db;
};

void TestPrintFlags::init()
{
    dir = std::make_unique<QTemporaryDir>();
    savedAppDir = Tools::applicationDirectory;
    Tools::applicationDirectory = dir->path();
    // Only a path so far; the file comes into being when the sqlite3 command first writes to it.
    file = dir->filePath(QStringLiteral("ext.db"));
}

// Qt Test calls this after a failed test too, so the next test does not start with this one's
// directory or source.
void TestPrintFlags::cleanup()
{
    if (db)
        db->close();
    db.reset();
    Tools::applicationDirectory = savedAppDir;
    dir.reset();
}

// Makes one row per letter, with the keys k0, k1 and so on: "YN" gives k0 the mark and k1 an empty
// one. The mark is stored with a blank on either side, so the skip scan passes only if it trims
// the value before comparing.
void TestPrintFlags::makeRows(const QString& marks)
{
    QString sql = QStringLiteral("CREATE TABLE P (id TEXT, printed TEXT, at TEXT);");
    for (int i = 0; i < marks.size(); ++i)
        sql += QStringLiteral("INSERT INTO P VALUES ('k%1', '%2', NULL);")
                   .arg(i)
                   .arg(marks.at(i) == QLatin1Char('Y') ? QStringLiteral(" Y ") : QString());
    sqlite3(file, sql);
    // Opened after the rows are in, and left in the member so that cleanup can close it.
    db = openSqlite(file);
    QVERIFY(db);
}

void TestPrintFlags::reading()
{
    auto entries = fullSettings();
    // Both the note after the slashes and what follows the comma have to go, so this reads as Y.
    entries.append({u("强制打印"), QStringLiteral("Y, N // x")});
    QVERIFY(writeIni(dir->path(), entries));
    CardType card;
    const auto s = card.printFlagSettings();
    // The six full settings and the one appended above; the entry of the other group is not
    // counted.
    QCOMPARE(s.size(), 7);
    QCOMPARE(s.value(u("打印标识表")), QStringLiteral("P"));
    QCOMPARE(s.value(u("已打印标记")), QStringLiteral("Y"));
    QCOMPARE(s.value(u("强制打印")), QStringLiteral("Y"));
    QVERIFY(!s.contains(QStringLiteral("a")));
    // A file that does not exist gives no settings instead of an error.
    QVERIFY(readPrintFlagSettings(dir->filePath(QStringLiteral("missing.ini"))).isEmpty());
}

void TestPrintFlags::skipping_data()
{
    QTest::addColumn<QString>("marks");
    QTest::addColumn<int>("entries"); // first n of the full settings
    QTest::addColumn<QString>("force");
    QTest::addColumn<int>("row");
    // The row is the zero-based one the cursor must end on. Rows 0 to 3 carry the mark here, so
    // the scan stops at 4.
    QTest::newRow("0 to 3 marked: the last row") << QStringLiteral("YYYYN") << 6 << QString() << 4;
    QTest::newRow("0 and 1 marked") << QStringLiteral("YYNNN") << 6 << QString() << 2;
    // With no unmarked row to stop at, the cursor is left on row 0.
    QTest::newRow("all marked: stays") << QStringLiteral("YYYYY") << 6 << QString() << 0;
    // The entry left out is the last, the write-back switch, which the skip scan does not need.
    QTest::newRow("five entries are enough") << QStringLiteral("YYNNN") << 5 << QString() << 2;
    // Row 0 is marked, but the force setting has it printed again, so the cursor does not move.
    QTest::newRow("forced") << QStringLiteral("YYNNN") << 6 << QStringLiteral("1") << 0;
    // The number is 3 because skipping() adds a fourth entry with a foreign key. Table, mark field
    // and mark are all present, yet four entries in total do not switch skipping on.
    QTest::newRow("four entries: off") << QStringLiteral("YYNNN") << 3 << QString() << 0;
}

void TestPrintFlags::skipping()
{
    QFETCH(int, entries);
    QFETCH(QString, force);
    auto settings = fullSettings().mid(0, entries);
    if (entries == 3)
        settings.append({QStringLiteral("other"), QStringLiteral("x")}); // four, all its own keys present
    if (!force.isEmpty())
        settings.append({u("强制打印"), force});
    QFETCH(QString, marks);
    QFETCH(int, row);
    QVERIFY(writeIni(dir->path(), settings));
    makeRows(marks);
    CardType card;
    card.setExternalSource(db.get());
    card.skipPrintedRecords();
    QCOMPARE(db->currentRow, row);
}

void TestPrintFlags::writeBack()
{
    QVERIFY(writeIni(dir->path(), fullSettings()));
    makeRows(QStringLiteral("NNN"));
    CardType card;
    card.setExternalSource(db.get());
    // Row 1 is k1, so k0 and k2 must come out unmarked.
    db->currentRow = 1;
    // The stored time has whole seconds. A mark written at 12:00:00.7 reads back as 12:00:00,
    // which would lie before a start of 12:00:00.5, hence the second taken off.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QCOMPARE(card.writeBackPrintFlag(), QString());
    // In SQL, joining text with NULL gives NULL; ifnull keeps the key readable for a row without a
    // mark.
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT id || '=' || ifnull(printed, '') FROM P ORDER BY id")),
             QStringLiteral("k0=\nk1=Y\nk2="));
    const QDateTime at = QDateTime::fromString(sqlite3(file, QStringLiteral("SELECT at FROM P WHERE id = 'k1'")),
                                               QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QVERIFY(at.isValid());
    QVERIFY(at >= before);
}

void TestPrintFlags::writeBackOff()
{
    auto settings = fullSettings();
    // The last entry is the write-back switch. With it at 0 the call returns an empty string, just
    // as it does after a successful write, so the table has to be looked at as well.
    settings.last().second = QStringLiteral("0");
    QVERIFY(writeIni(dir->path(), settings));
    makeRows(QStringLiteral("NN"));
    CardType card;
    card.setExternalSource(db.get());
    QCOMPARE(card.writeBackPrintFlag(), QString());
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT count(*) FROM P WHERE printed = 'Y'")), QStringLiteral("0"));
    // An empty key value sends nothing either.
    QVERIFY(writeIni(dir->path(), fullSettings()));
    sqlite3(file, QStringLiteral("UPDATE P SET id = '' WHERE id = 'k0'"));
    // A second card, so that nothing the first one may have kept of the settings takes part.
    CardType card2;
    card2.setExternalSource(db.get());
    QCOMPARE(card2.writeBackPrintFlag(), QString());
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT count(*) FROM P WHERE printed = 'Y'")), QStringLiteral("0"));
}

void TestPrintFlags::writeBackRejectsNames()
{
    auto settings = fullSettings();
    // This entry names the mark's column. Put into an UPDATE as it stands, it would set printed to
    // 'Z' and go on with id, so the card has to answer with an error and leave the rows alone.
    settings[1].second = QStringLiteral("printed = 'Z', id");
    QVERIFY(writeIni(dir->path(), settings));
    makeRows(QStringLiteral("NN"));
    CardType card;
    card.setExternalSource(db.get());
    QVERIFY(!card.writeBackPrintFlag().isEmpty());
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT count(*) FROM P WHERE printed IS NOT NULL AND printed != ''")),
             QStringLiteral("0"));
}

void TestPrintFlags::writeBackOnAWorkbook()
{
    // An OLE DB sheet has no Qt connection: the marks go through the source.
    const QString book = dir->filePath(QStringLiteral("staff.xlsx"));
    QVERIFY(workbook::make(QStringLiteral("staff-xlsx"), book));
    QVERIFY(writeIni(dir->path(), {{u("打印标识表"), QStringLiteral("Staff$")},
                                   {u("存储标识字段"), QStringLiteral("Note")},
                                   {u("已打印标记"), QStringLiteral("Y")},
                                   {u("打印标识字段"), QStringLiteral("Name")},
                                   {u("打印时间"), QStringLiteral("Joined")},
                                   {u("打印完成回写数据库"), QStringLiteral("1")}}));
    SqlOLEDB sheet;
    sheet.kind = QStringLiteral("Microsoft Excel");
    sheet.databaseName = book;
    QCOMPARE(sheet.open(), QString());
    CardType card;
    card.setExternalSource(&sheet);
    // Row 0 is Ann and row 1 is Bob, so only Bob's date and note may change.
    sheet.currentRow = 1;
    QCOMPARE(card.writeBackPrintFlag(), QString());
    // Writing through the source must leave its cursor on the record the card shows.
    QCOMPARE(sheet.currentRow, 1);
    // Closed first, so that the dump reads the file after the source has let go of it.
    sheet.close();
    const QString text = workbook::dump(book);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QVERIFY2(text.contains(QStringLiteral("Ann|31|2024-03-05 00:00:00|first")), qPrintable(text));
    // The day is checked exactly, while the time of day may be anything made of digits, colons and
    // blanks.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Bob\\|42\\|") + today + QStringLiteral("[ 0-9:]*\\|Y"))),
             qPrintable(text));
}

void TestPrintFlags::uidGoesToThePrintedRecord()
{
    // The write table lists its keys in its own order; the card shows
    // "people". The UID goes to the row of the record on the card.
    sqlite3(file, QStringLiteral("CREATE TABLE people (id TEXT, name TEXT);"
                                 "INSERT INTO people VALUES ('k1', 'Ann'), ('k2', 'Bob'), ('k3', 'Cy');"
                                 "CREATE TABLE cards (id TEXT, uid TEXT);"
                                 "INSERT INTO cards VALUES ('k3', NULL), ('k1', NULL), ('k2', NULL);"));
    db = openSqlite(file);
    QVERIFY(db);
    CardType card;
    auto* text = qobject_cast<ScenixText*>(makeObject(card.frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 30, 8)));
    card.frontCanvas()->objManage()->registerItem(text);
    card.frontCanvas()->addItem(text);
    // Source 3 with a table and a field makes the text follow the record: refreshRecord fills it
    // from the source's current row.
    text->setTextSource(3);
    text->setFontTable(QStringLiteral("people"));
    text->setFontField(QStringLiteral("name"));
    card.setExternalSource(db.get());
    card.m_uidTable = QStringLiteral("cards");
    card.m_uidKeyField = QStringLiteral("id");
    card.m_uidField = QStringLiteral("uid");
    QList<QVariant> keys;
    QCOMPARE(db->checkColumn(QStringLiteral("cards"), QStringLiteral("id"), keys), QString());
    // The keys arrive in the order of cards: k3, k1, k2. The card shows row 1 of people, which is
    // k2, while entry 1 of this list is k1, so a write by position would hit the wrong row.
    card.m_uidKeyValues = keys;
    db->currentRow = 1;
    card.refreshRecord();
    QCOMPARE(text->fontText(), QStringLiteral("Bob"));
    QCOMPARE(card.writeUidToRecord(QStringLiteral("00AA")), QString());
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT id FROM cards WHERE uid = '00AA'")), QStringLiteral("k2"));
    // Written into its own table, the card goes by the list's order.
    card.m_uidTable = QStringLiteral("people");
    QCOMPARE(sqlite3(file, QStringLiteral("ALTER TABLE people ADD COLUMN uid TEXT")), QString());
    // Here the list is in the order of the shown table, so row 1 and entry 1 both mean k2.
    card.m_uidKeyValues = {QStringLiteral("k1"), QStringLiteral("k2"), QStringLiteral("k3")};
    QCOMPARE(card.writeUidToRecord(QStringLiteral("00BB")), QString());
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT id FROM people WHERE uid = '00BB'")), QStringLiteral("k2"));
}

// The print job marks its records from its worker thread, on its own copy of
// the card that shares the edited card's connection.
void TestPrintFlags::writeBackOnThePrintThread()
{
    QVERIFY(writeIni(dir->path(), fullSettings()));
    makeRows(QStringLiteral("NNN"));
    db->currentRow = 2;
    QStringList seen;
    warnings = &seen;
    previousHandler = qInstallMessageHandler(collectWarnings);
    // An empty string means success, so the start value must not be empty; otherwise a worker that
    // did nothing would pass.
    QString result = QStringLiteral("not run");
    QThread* worker = QThread::create([this, &result] {
        CardType copy;
        copy.setExternalSource(db.get());
        result = copy.writeBackPrintFlag();
    });
    worker->start();
    QVERIFY(worker->wait());
    delete worker;
    qInstallMessageHandler(previousHandler);
    // Cleared after the old handler is back, so no late message can reach the list.
    warnings = nullptr;
    QCOMPARE(seen, QStringList());
    QCOMPARE(result, QString());
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT id || '=' || ifnull(printed, '') FROM P ORDER BY id")),
             QStringLiteral("k0=\nk1=\nk2=Y"));
    // The source's own connection still serves the GUI thread.
    QCOMPARE(db->value(QStringLiteral("P"), QStringLiteral("printed"), 2).toString(), QStringLiteral("Y"));
}

// The print job's copy of the card reads the edited card's source from the
// worker: the skip scan, the refill of bound objects and the magnetic fill
// all see the table's values, with no Qt warning, and the worker leaves no
// connection behind.
void TestPrintFlags::printThreadReadsTheSharedSource()
{
    QVERIFY(writeIni(dir->path(), fullSettings()));
    // Rows 0 and 1 are marked, the second with blanks around the mark, so the scan has to end on
    // row 2. The name there has blanks to trim, and the values differ in each row, so one taken
    // from the wrong row shows up.
    sqlite3(file, QStringLiteral("CREATE TABLE P (id TEXT, printed TEXT, at TEXT, name TEXT, t1 TEXT, t2 TEXT);"
                                 "INSERT INTO P VALUES ('k0', 'Y', NULL, 'Ann', '%A0', '00'),"
                                 " ('k1', ' Y ', NULL, 'Bob', '%B1', '11'), ('k2', NULL, NULL, ' Cy ', '%C2', '22'),"
                                 " ('k3', NULL, NULL, 'Dee', '%D3', '33');"));
    db = openSqlite(file);
    QVERIFY(db);
    // Counted with the source already open, so its own connection is included and one left behind
    // by the worker would raise the number.
    const int connections = QSqlDatabase::connectionNames().size();
    QStringList seen;
    warnings = &seen;
    previousHandler = qInstallMessageHandler(collectWarnings);
    // Written by the worker and read after the join. The start values -1 and "not run" are ones
    // that a good run does not leave.
    struct
    {
        int row = -1;
        QString text, barcode, nextText;
        MagneticEntity magnetic;
        QString writeBack = QStringLiteral("not run");
    } out;
    QThread* worker = QThread::create([this, &out] {
        CardType copy;
        copy.setSceneSize(QSizeF(856, 539.8));
        copy.setExternalSource(db.get());
        auto* text = qobject_cast<ScenixText*>(
            makeObject(copy.frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 40, 6)));
        text->setTextSource(3);
        text->setFontTable(QStringLiteral("P"));
        text->setFontField(QStringLiteral("name"));
        copy.frontCanvas()->objManage()->registerItem(text);
        copy.frontCanvas()->addItem(text);
        auto* barcode = qobject_cast<ScenixBarcode*>(
            makeObject(copy.backCanvas(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 5, 40, 10)));
        barcode->setTextScource(3);
        barcode->setTable(QStringLiteral("P"));
        barcode->setField(QStringLiteral("t2"));
        copy.backCanvas()->objManage()->registerItem(barcode);
        copy.backCanvas()->addItem(barcode);
        // This one call runs the skip scan and then fills the objects, so it moves the shared
        // cursor from 0 to 2.
        copy.refreshRecord();
        out.row = db->currentRow;
        out.text = text->fontText();
        out.barcode = barcode->contentText();
        copy.m_magneticTable = QStringLiteral("P");
        copy.m_trackField1 = QStringLiteral("t1");
        // Track 2 gets no field, so its flag has to stay false after the magnetic fill.
        copy.m_trackField3 = QStringLiteral("t2");
        copy.applyMagneticData(&out.magnetic);
        out.writeBack = copy.writeBackPrintFlag();
        // Moves on to row 3 after the mark is written; had the order been turned round, k3 would
        // be marked instead of k2.
        copy.nextRecord();
        out.nextText = text->fontText();
        // The source belongs to the test, so the copy lets go of it before it is destroyed at the
        // end of the worker.
        copy.setExternalSource(nullptr);
    });
    worker->start();
    QVERIFY(worker->wait());
    delete worker;
    qInstallMessageHandler(previousHandler);
    warnings = nullptr;
    QCOMPARE(seen, QStringList());
    QCOMPARE(out.row, 2); // rows 0 and 1 are printed
    QCOMPARE(out.text, QStringLiteral("Cy"));
    QCOMPARE(out.barcode, QStringLiteral("22"));
    QVERIFY(out.magnetic.track1 && !out.magnetic.track2 && out.magnetic.track3);
    QCOMPARE(out.magnetic.trackData1, QStringLiteral("%C2"));
    QCOMPARE(out.magnetic.trackData3, QStringLiteral("22"));
    QCOMPARE(out.writeBack, QString());
    QCOMPARE(out.nextText, QStringLiteral("Dee"));
    // The comparison is exact, so k1 with its blanks is not listed: k0 was marked from the start
    // and k2 is the new one.
    QCOMPARE(sqlite3(file, QStringLiteral("SELECT id FROM P WHERE printed = 'Y'")), QStringLiteral("k0\nk2"));
    QCOMPARE(QSqlDatabase::connectionNames().size(), connections);
    QCOMPARE(db->threadConnectionCount(), 0);
}

QTEST_MAIN(TestPrintFlags)
#include "tst_printflags.moc"
