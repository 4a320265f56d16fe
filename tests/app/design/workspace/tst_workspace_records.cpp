/*
 * Checks how a WorkSpace steps a card through the records of a bound database and moves its
 * counters on. The record tests put text objects on the card's faces, bind an SQLite file or the
 * local store, step with the record slots, then compare the texts, the cursor and the last
 * currentRecordChanged signal. Cursors count from 0 and record numbers from 1, so row 2 is
 * reported as record 3. An external database's row is read from the database object, the local one
 * from the workspace. Cards are built anew by designSpace, so no test sees another's objects.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "LocalStoreFixture.h"
#include "binding/DecimalStrings.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoSummaryRecord.h"
#include "database/local/InfoTableService.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "design/workspace/WorkSpace.h"
#include "face_fixture.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixtext.h"
#include "sqlite_source.h"

namespace {

// T has to be the class makeObject builds for this type and shape. With any other the cast gives
// null, and the callers use the result without a check.
template <class T>
T* addTo(Canvas* face, int type, int shape, const QRectF& mm)
{
    ScenixPrototype* o = makeObject(face, type, shape, mm);
    face->objManage()->registerItem(o);
    face->addItem(o);
    return qobject_cast<T*>(o);
}

// Text source 3 marks a text as filled from a database field. Source 2 is typed text: a table name
// left on such an object binds nothing.
ScenixText* boundText(Canvas* face, const QString& table, const QString& field)
{
    auto* t = addTo<ScenixText>(face, OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 40, 6));
    t->setTextSource(3);
    t->setFontTable(table);
    t->setFontField(field);
    return t;
}

// A client table of the store with a column A holding v1, v2, ...
bool makeLocalTable(const QString& name, int rows)
{
    // Failure is handed back as false because QVERIFY expands to a plain return and so cannot
    // stand in a function with a result. The caller wraps the whole call in QVERIFY instead.
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    InfoSummaryRecord r;
    r.setInfoName(name);
    r.setColumnName(QStringLiteral("id"));
    if (!service->createTable(r) || !service->addColumn(name, QStringLiteral("A"), QStringLiteral(" VARCHAR(30)")))
        return false;
    // The rows go in by raw SQL, past the service, so the statement needs the table's name inside
    // the store and not the name the service was given.
    const QString s = InfoSummaryDAO().physicalTableName(name);
    for (int i = 1; i <= rows; ++i) {
        // Both %2 marks are replaced by the one arg(i), so row 3 becomes VALUES (3, 'v3'). No
        // columns are listed, so the values rely on the order of creation: id, then A.
        if (!LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 VALUES (%2, 'v%2')").arg(s).arg(i)))
            return false;
    }
    return true;
}

std::unique_ptr<WorkSpace> designSpace()
{
    bool landscape = true;
    auto ws = std::make_unique<WorkSpace>(nullptr, QString(), QStringLiteral("card"), QStringLiteral("key"), 1, true,
                                          &landscape, nullptr, nullptr, nullptr);
    ws->buildLayout({{3, 1}});
    // The tests never show the workspace, so it gets a size by hand, and does so before the scene
    // is fitted to the frame.
    ws->resize(400, 300);
    ws->fitSceneToFrame();
    return ws;
}

} // namespace

class TestWorkSpaceRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, ahead of the other slots, so it holds for all the workspaces built
    // later.
    void initTestCase() { initLayerTypeLetters(); }
    void decimalOrder_data();
    void decimalOrder();
    void counters();
    void excelReconcile_data();
    void excelReconcile();
    void externalNavigation();
    void localNavigation();
    void localCountFollowsTheCardsTables();
    void externalCountFollowsTheCardsTables();
    void steppingIsNoEditButAStepOfTheCountersIs();
};

void TestWorkSpaceRecords::decimalOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("greater");
    // As plain strings "10" sorts before "9"; as numbers the longer one is greater.
    QTest::newRow("length") << "10" << "9" << true;
    QTest::newRow("digits") << "12" << "13" << false;
    QTest::newRow("equal") << "7" << "7" << false;
    QTest::newRow("signs") << "-1" << "0" << false;
    // Below zero the order by length turns round: -10 has more digits and is the smaller.
    QTest::newRow("negatives") << "-2" << "-10" << true;
    // Length only counts once leading zeros are dropped: 007 has three characters against two, yet
    // 7 is below 10.
    QTest::newRow("leading zeros") << "007" << "10" << false;
    QTest::newRow("minus zero") << "-0" << "0" << false;
}

// The result is true only for strictly greater, so equal values give false. The "-0" row therefore
// shows that minus zero is not above zero, not that the two are equal.
void TestWorkSpaceRecords::decimalOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, greater);
    QCOMPARE(compareDecimalStrings(a, b), greater);
}

// The three counters sit on the front, on an overlayer and on the back, so one call to
// advanceCounters has to reach all of these places.
void TestWorkSpaceRecords::counters()
{
    auto ws = designSpace();
    auto* text = addTo<ScenixText>(ws->cardType()->frontCanvas(), OBJ_TEXT, SHAPE_COUNTER, QRectF(5, 5, 20, 6));
    text->setFontCounter(QStringLiteral("98"));
    // 98 + 5 would be 103, past the maximum of 100, so the counter stops at 100 and neither
    // overshoots nor wraps.
    text->setFontIncreaseValue(5);
    text->setFontMaxValue(QStringLiteral("100"));
    auto* down = addTo<ScenixText>(ws->cardType()->frontOverlayer(0), OBJ_TEXT, SHAPE_COUNTER, QRectF(5, 5, 20, 6));
    down->setFontCounter(QStringLiteral("3"));
    // A negative step counts down against the minimum: 3 - 5 would be -2, so the counter is held
    // at 1.
    down->setFontIncreaseValue(-5);
    down->setFontMinValue(QStringLiteral("1"));
    auto* code = addTo<ScenixBarcode>(ws->cardType()->backCanvas(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 5, 40, 20));
    // Source 0 makes the barcode follow its counter; source 1, used in the last test, makes it
    // follow the date.
    code->setTextScource(0);
    code->setCounter(QStringLiteral("2"));
    code->setMaxValue(QStringLiteral("10"));
    code->setMinValue(QStringLiteral("1"));
    code->setIncreaseValue(1);
    ws->advanceCounters(1);
    QCOMPARE(text->fontCounter(), QStringLiteral("100"));
    QCOMPARE(down->fontCounter(), QStringLiteral("1"));
    QCOMPARE(code->counter(), QStringLiteral("3")); // numeric order: 3 is below a maximum of 10
    // The argument is a number of steps, each of the object's own increase: 3 + 2 * 1 is 5, while
    // the text stays at its maximum.
    ws->advanceCounters(2);
    QCOMPARE(text->fontCounter(), QStringLiteral("100"));
    QCOMPARE(code->counter(), QStringLiteral("5"));
    // Ten steps at once would lead from 5 to 15 and are cut at 10 as single ones would be.
    ws->advanceCounters(10);
    QCOMPARE(code->counter(), QStringLiteral("10"));
}

void TestWorkSpaceRecords::excelReconcile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("staffTable");
    // Only the Excel kind matches a table named Staff with the sheet "Staff$". For MySQL the names
    // differ, so the binding is cleared.
    QTest::newRow("Excel") << "Microsoft Excel" << "Staff$";
    QTest::newRow("MySQL") << "MySQL" << "";
}

void TestWorkSpaceRecords::excelReconcile()
{
    QFETCH(QString, kind);
    QFETCH(QString, staffTable);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("book.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE \"Staff$\" (name TEXT); INSERT INTO \"Staff$\" VALUES ('Ann');"
                                 "CREATE TABLE \"Cards$\" (no TEXT);"));
    auto db = openSqlite(file);
    QVERIFY(db);
    auto ws = designSpace();
    ScenixText* staff = boundText(ws->cardType()->frontCanvas(), QStringLiteral("Staff"), QStringLiteral("name"));
    ScenixText* missing = boundText(ws->cardType()->backCanvas(), QStringLiteral("Other"), QStringLiteral("x"));
    ScenixText* layer = boundText(ws->cardType()->frontOverlayer(0), QStringLiteral("Other"), QStringLiteral("x"));
    SQL_INFO info;
    // Both rows open the same SQLite file; the kind given here is all that tells them apart.
    info.DB_Type = kind;
    info.DB_Name = file;
    ws->bindExternalSource(info, db.get());
    QCOMPARE(staff->fontTable(), staffTable);
    // The field goes together with its table: an object without a table keeps no field name.
    QCOMPARE(staff->fontField(), staffTable.isEmpty() ? QString() : QStringLiteral("name"));
    QCOMPARE(missing->fontTable(), QString());
    // Binding clears the unknown table but leaves the source at 3, so the object is still a
    // database text waiting for a table.
    QCOMPARE(missing->textSource(), 3);
    // Binding an external source leaves overlayer objects alone, even when their table does not
    // exist.
    QCOMPARE(layer->fontTable(), QStringLiteral("Other"));
    QCOMPARE(ws->databaseName(), QStringLiteral("book"));
    // Unbinding does reach the overlayer, and also turns the source back to typed text.
    ws->unbindDatabase();
    QCOMPARE(layer->fontTable(), QString());
    QCOMPARE(layer->textSource(), 2);
    QVERIFY(!ws->cardType()->isDbBound());
    db->close();
}

void TestWorkSpaceRecords::externalNavigation()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ext.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE P (name TEXT); INSERT INTO P VALUES ('a'), ('b'), ('c');"));
    auto db = openSqlite(file);
    QVERIFY(db);
    auto ws = designSpace();
    ScenixText* t = boundText(ws->cardType()->frontCanvas(), QStringLiteral("P"), QStringLiteral("name"));
    // The signal carries the record count, the record number and a flag, in this order. The spy is
    // set up before the binding so that it also catches what the binding emits.
    QSignalSpy spy(ws.get(), &WorkSpace::currentRecordChanged);
    SQL_INFO info;
    info.DB_Type = QStringLiteral("SQLite3");
    info.DB_Name = file;
    ws->bindExternalSource(info, db.get());
    QCOMPARE(ws->recordCount(), 3);
    // Binding alone already fills the text from the first record, with no step needed.
    QCOMPARE(t->fontText(), QStringLiteral("a"));
    ws->onLastRecord();
    QCOMPARE(t->fontText(), QStringLiteral("c"));
    ws->onNextRecord();
    QCOMPARE(db->currentRow, 2); // the refill clamps
    QCOMPARE(spy.last().at(1).toInt(), 3);
    // The argument is a record number: 2 means row 1, which holds 'b'. The flag in the signal is
    // true for a change asked for this way.
    ws->onChangedRecordByDesignSpace(2);
    QCOMPARE(t->fontText(), QStringLiteral("b"));
    QCOMPARE(spy.last().at(2).toBool(), true);
    db->close();
}

void TestWorkSpaceRecords::localNavigation()
{
    LocalStoreFixture fx;
    QVERIFY(fx.setUp());
    {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        InfoSummaryRecord r;
        r.setInfoName(QStringLiteral("T"));
        r.setColumnName(QStringLiteral("id"));
        QVERIFY(service->createTable(r));
        QVERIFY(service->addColumn(QStringLiteral("T"), QStringLiteral("A"), QStringLiteral(" VARCHAR(30)")));
        const QString s = InfoSummaryDAO().physicalTableName(QStringLiteral("T"));
        for (int i = 1; i <= 5; ++i)
            QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 VALUES (%2, 'v%2')").arg(s).arg(i)));
    }
    {
        // The workspace lives in a block of its own, so it is destroyed before tearDown takes the
        // store away.
        auto ws = designSpace();
        // No object names a table: the last record of the largest table.
        QSignalSpy spy(ws.get(), &WorkSpace::currentRecordChanged);
        ws->bindLocalDatabase(SQL_INFO());
        QCOMPARE(ws->recordCount(), 5);
        ws->onLastRecord();
        QCOMPARE(ws->localCursor(), 4);
        ws->onNextRecord();
        QCOMPARE(ws->localCursor(), 4);
        QCOMPARE(spy.last().at(0).toInt(), 5);
        QCOMPARE(spy.last().at(1).toInt(), 5);
        // currentRecord takes the 9 as it was passed, but the signal still names record 5, where
        // the cursor stands.
        ws->emitRecordChanged(9, false, false);
        QCOMPARE(ws->currentRecord(), 9);
        QCOMPARE(spy.last().at(1).toInt(), 5);

        ScenixText* gone = boundText(ws->cardType()->frontCanvas(), QStringLiteral("Nope"), QStringLiteral("A"));
        ScenixText* kept = boundText(ws->cardType()->frontCanvas(), QStringLiteral("T"), QStringLiteral("A"));
        // Both texts were added after the binding, so a refresh is what checks their tables
        // against the store.
        ws->refreshLocalRecords();
        QCOMPARE(gone->fontTable(), QString());
        // Here a missing table also resets the source to typed text, unlike an external binding,
        // which leaves it at 3.
        QCOMPARE(gone->textSource(), 2);
        QCOMPARE(kept->fontTable(), QStringLiteral("T"));
        ws->onFirstRecord();
        QCOMPARE(kept->fontText(), QStringLiteral("v1"));
        // Already on the first record, a step back stays at 0 and does not go negative.
        ws->onPreviousRecord();
        QCOMPARE(ws->localCursor(), 0);
    }
    fx.tearDown();
}

void TestWorkSpaceRecords::localCountFollowsTheCardsTables()
{
    // A larger table elsewhere in the store neither sets the count of a card
    // bound to a small one nor lets its cursor run past that table.
    LocalStoreFixture fx;
    QVERIFY(fx.setUp());
    QVERIFY(makeLocalTable(QStringLiteral("Small"), 5));
    QVERIFY(makeLocalTable(QStringLiteral("Big"), 12));
    {
        auto ws = designSpace();
        QSignalSpy spy(ws.get(), &WorkSpace::currentRecordChanged);
        ScenixText* name = boundText(ws->cardType()->frontCanvas(), QStringLiteral("Small"), QStringLiteral("A"));
        // A typed text that still names the big table is bound to nothing.
        ScenixText* typed = boundText(ws->cardType()->backCanvas(), QStringLiteral("Big"), QStringLiteral("A"));
        // This has to come before the binding: with source 3 the text would count, and the card
        // would have 12 records instead of 5.
        typed->setTextSource(2);
        ws->bindLocalDatabase(SQL_INFO());
        QCOMPARE(ws->recordCount(), 5);
        QCOMPARE(spy.last().at(0).toInt(), 5);
        ws->onLastRecord();
        QCOMPARE(ws->localCursor(), 4);
        QCOMPARE(name->fontText(), QStringLiteral("v5"));
        ws->onNextRecord();
        QCOMPARE(ws->localCursor(), 4);
        QCOMPARE(name->fontText(), QStringLiteral("v5"));
        QCOMPARE(spy.last().at(1).toInt(), 5);
        // After a job the print controller puts the cursor on the last card
        // printed and asks for the next record.
        ws->setLocalCursor(4);
        ws->onNextRecord();
        QCOMPARE(ws->localCursor(), 4);
        // The record number is the cursor plus one, 4 + 1, also when the cursor was set from
        // outside.
        QCOMPARE(ws->currentRecordNumber(), 5);
        // A record number typed in past the table: its last record.
        ws->onChangedRecordByDesignSpace(9);
        QCOMPARE(ws->localCursor(), 4);
        QCOMPARE(name->fontText(), QStringLiteral("v5"));
        QCOMPARE(spy.last().at(0).toInt(), 5);

        // A field bound after the binding counts from the next step on: the
        // largest of the card's own tables.
        typed->setTextSource(3);
        ws->onFirstRecord();
        QCOMPARE(ws->recordCount(), 12);
        ws->onLastRecord();
        QCOMPARE(ws->localCursor(), 11);
        QCOMPARE(typed->fontText(), QStringLiteral("v12"));
        // The cursor is at 11 but Small has only 5 rows, so its text goes blank instead of keeping
        // v5.
        QCOMPARE(name->fontText().trimmed(), QString());
    }
    {
        // Bound to no table, a card steps through the store's largest.
        auto ws = designSpace();
        ws->bindLocalDatabase(SQL_INFO());
        QCOMPARE(ws->recordCount(), 12);
        ws->onLastRecord();
        QCOMPARE(ws->localCursor(), 11);
        // One that names a table the store lacks has that binding cleared.
        ScenixText* gone = boundText(ws->cardType()->frontCanvas(), QStringLiteral("Nope"), QStringLiteral("A"));
        ws->refreshLocalRecords();
        QCOMPARE(gone->fontTable(), QString());
        // With its only binding cleared the card names no table again, so the count falls back to
        // the 12 records of Big.
        QCOMPARE(ws->recordCount(), 12);
    }
    fx.tearDown();
}

void TestWorkSpaceRecords::externalCountFollowsTheCardsTables()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ext.db"));
    QString sql = QStringLiteral("CREATE TABLE P (name TEXT); INSERT INTO P VALUES ('a'), ('b'), ('c');"
                                 "CREATE TABLE Q (name TEXT);");
    // Q is given more rows than P, 7 against 3, so a count taken from the wrong table shows up.
    for (int i = 1; i <= 7; ++i)
        sql += QStringLiteral("INSERT INTO Q VALUES ('q%1');").arg(i);
    sqlite3(file, sql);
    auto db = openSqlite(file);
    QVERIFY(db);
    SQL_INFO info;
    info.DB_Type = QStringLiteral("SQLite3");
    info.DB_Name = file;
    {
        auto ws = designSpace();
        ScenixText* t = boundText(ws->cardType()->frontCanvas(), QStringLiteral("P"), QStringLiteral("name"));
        QSignalSpy spy(ws.get(), &WorkSpace::currentRecordChanged);
        ws->bindExternalSource(info, db.get());
        QCOMPARE(ws->recordCount(), 3);
        QCOMPARE(spy.last().at(0).toInt(), 3);
        ws->onLastRecord();
        QCOMPARE(db->currentRow, 2);
        ws->onNextRecord();
        QCOMPARE(db->currentRow, 2);
        QCOMPARE(t->fontText(), QStringLiteral("c"));
        // Record 6 would be row 5, which Q has but P does not; the card is bound to P, so the row
        // stops at 2.
        ws->onChangedRecordByDesignSpace(6);
        QCOMPARE(db->currentRow, 2);
        QCOMPARE(t->fontText(), QStringLiteral("c"));
        QCOMPARE(ws->currentRecordNumber(), 3);
    }
    {
        auto ws = designSpace();
        ws->bindExternalSource(info, db.get());
        // No object here names a table, so the largest one, Q, sets the count.
        QCOMPARE(ws->recordCount(), 7);
        ws->onLastRecord();
        QCOMPARE(db->currentRow, 6);
    }
    db->close();
}

void TestWorkSpaceRecords::steppingIsNoEditButAStepOfTheCountersIs()
{
    // A saved card stays saved when another record is shown, and when a job
    // moved no counter; counters a job moved on are a change to be kept, or
    // the next session prints their values again. A real edit counts too.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ext.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE P (name TEXT); INSERT INTO P VALUES ('a'), ('b'), ('c');"));
    auto db = openSqlite(file);
    QVERIFY(db);
    auto ws = designSpace();
    ScenixText* t = boundText(ws->cardType()->frontCanvas(), QStringLiteral("P"), QStringLiteral("name"));
    auto* counter = addTo<ScenixText>(ws->cardType()->frontCanvas(), OBJ_TEXT, SHAPE_COUNTER, QRectF(5, 20, 20, 6));
    // Starting at its maximum, the counter has no room to move, which gives a job that changes
    // nothing.
    counter->setFontCounter(QStringLiteral("100"));
    counter->setFontIncreaseValue(1);
    counter->setFontMaxValue(QStringLiteral("100"));
    auto* date = addTo<ScenixBarcode>(ws->cardType()->backCanvas(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 5, 40, 20));
    date->setTextScource(1);
    date->setDateFormat(QStringLiteral("yyyyMMdd"));
    SQL_INFO info;
    info.DB_Type = QStringLiteral("SQLite3");
    info.DB_Name = file;
    ws->bindExternalSource(info, db.get());
    // Set by hand after the card is built and bound, so that only the steps below can clear it.
    ws->setSaved(true);
    ws->onNextRecord();
    QCOMPARE(t->fontText(), QStringLiteral("b"));
    QVERIFY(ws->isSaved());
    // Held at its maximum, the counter does not move; the date is refreshed.
    ws->advanceCounters(1);
    QCOMPARE(counter->fontCounter(), QStringLiteral("100"));
    QVERIFY(ws->isSaved());

    counter->setFontCounter(QStringLiteral("1"));
    // Setting the counter is itself an edit, so the card is marked saved again to leave
    // advanceCounters as the only possible cause.
    ws->setSaved(true);
    ws->advanceCounters(1);
    QCOMPARE(counter->fontCounter(), QStringLiteral("2"));
    QVERIFY(!ws->isSaved());
    // Showing another record must not hide a pending change either: an unsaved card stays unsaved.
    ws->onNextRecord();
    QVERIFY(!ws->isSaved());

    ws->setSaved(true);
    counter->setFontCounter(QStringLiteral("7"));
    // The edit was made straight on the object, and a record step that follows it must not pass it
    // off as its own refill.
    ws->onNextRecord();
    QVERIFY(!ws->isSaved());
    db->close();
}

// Provides main with the application object the workspaces need. The moc file is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestWorkSpaceRecords)
#include "tst_workspace_records.moc"
