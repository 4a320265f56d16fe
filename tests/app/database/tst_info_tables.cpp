/*
 * Tests the service and DAO classes that keep user-made tables in the local SQLite store. A
 * visible table is a storage table named Info_ plus a number, together with InfoSummary rows: one
 * with the column name id for the table itself and one for each further column. Most tests change
 * a table through the service and then compare metadata, schema and cells by direct SQL, since the
 * three have to change together or not at all. Later tests count statements, and read from a
 * second thread, to check that kept statements follow the table and the connection in use.
 */
#include "LocalStoreFixture.h"
#include "StatementCounter.h"

#include "database/local/InfoSortDAO.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoTableService.h"

#include <memory>
#include <thread>

namespace {

// Builds the row that stands for a table, the one whose column name is id. It carries the table's
// position among the tabs and its lock.
InfoSummaryRecord tableRow(const QString &name, int sort, bool locked = false)
{
    InfoSummaryRecord r;
    r.setInfoName(name);
    r.setColumnName(QStringLiteral("id"));
    r.setTableSort(sort);
    r.setIsProtected(locked);
    return r;
}

// Column kinds are passed with their leading blank, because they are set directly behind the
// quoted column name; columnTypes() returns them in the same spelling.
const QString text = QStringLiteral(" VARCHAR(30)");
const QString blob = QStringLiteral(" blob");

} // namespace

class TestInfoTables : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createAndReads();
    void createTakenNameChangesNothing();
    void tableOrder();
    void deleteTable();
    void lockFlag();
    void addColumn();
    void deleteColumnRenumbers();
    void renameColumnKeepsIdsAndKind();
    void modifyColumnReorders();
    void modifyColumnRefusesBadOrders_data();
    void modifyColumnRefusesBadOrders();
    void failedRebuildChangesNothing();
    void copyTable();
    void renameTable();
    void values();
    void valueWalkPreparesOnce();
    void recordReadGivesTheCellReads();
    void blockReadGivesTheCellTexts();
    void failedCommitChangesNothing();
    void otherThreadReadsOnItsOwnConnection();

private:
    // Asks for the number anew at each call, so it stays right when a table is deleted and made
    // again. A name without a table gives the bare "Info_".
    QString storage(const QString &name) { return InfoSummaryDAO().physicalTableName(name); }
    // Table T with text columns A, B, C and picture column P.
    void makePeople();
    // Every cell of the storage table, "id:A,B,C" per record.
    QString dump(const QString &name, const QString &columns = QStringLiteral("A, B, C"));
    // Gives the column names in the order of their row ids, which is the column order the metadata
    // claims. The inner SELECT sorts first, so that group_concat joins them in that order.
    QString summary(const QString &name)
    {
        return fx.sqlite3(QStringLiteral("SELECT group_concat(columnName, ',') FROM (SELECT columnName FROM InfoSummary "
                                         "WHERE infoName = '%1' ORDER BY id)").arg(name));
    }
    // Gives the columns that SQLite itself reports for the storage table. Read next to summary(),
    // it shows whether metadata and schema still agree.
    QString tableInfo(const QString &name)
    {
        return fx.sqlite3(QStringLiteral("SELECT group_concat(name || ' ' || type, ',') FROM pragma_table_info('%1')")
                              .arg(storage(name)));
    }

    LocalStoreFixture fx;
    std::unique_ptr<InfoTableService> service;
};

void TestInfoTables::init()
{
    QVERIFY(fx.setUp());
    service.reset(createInfoTableService());
}

// The service goes first: it can keep prepared statements, and these should be gone before the
// store they read is closed.
void TestInfoTables::cleanup()
{
    service.reset();
    fx.tearDown();
}

// The ids 2, 5 and 9 have gaps on purpose. An operation that rebuilds the table numbers the
// records 1, 2, 3, so the ids alone show whether a rebuild took place. B, C and P each hold one
// NULL, so a value that slips into a neighbouring column is seen as well.
void TestInfoTables::makePeople()
{
    QVERIFY(service->createTable(tableRow(QStringLiteral("T"), 0)));
    QVERIFY(service->addColumn(QStringLiteral("T"), QStringLiteral("A"), text));
    QVERIFY(service->addColumn(QStringLiteral("T"), QStringLiteral("B"), text));
    QVERIFY(service->addColumn(QStringLiteral("T"), QStringLiteral("C"), text));
    QVERIFY(service->addColumn(QStringLiteral("T"), QStringLiteral("P"), blob));
    const QString s = storage(QStringLiteral("T"));
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 VALUES (2, 'a2', 'b2', NULL, x'0102')").arg(s)));
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 VALUES (5, 'a5', 'b5', 'c5', NULL)").arg(s)));
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 VALUES (9, 'a9', NULL, 'c9', x'09')").arg(s)));
}

// Joins each record into one text, for example "2:a2,b2," where C is NULL. The columns may be
// expressions such as hex(P), as long as ", " stands only between them.
QString TestInfoTables::dump(const QString &name, const QString &columns)
{
    QStringList cells;
    // Without ifnull a single NULL would make the whole joined text NULL, and group_concat would
    // then drop the record without a sign.
    for (const QString &c : columns.split(QStringLiteral(", ")))
        cells << QStringLiteral("ifnull(%1, '')").arg(c);
    return fx.sqlite3(QStringLiteral("SELECT group_concat(r, ';') FROM (SELECT id || ':' || %1 AS r "
                                     "FROM %2 ORDER BY id)").arg(cells.join(QStringLiteral(" || ',' || ")), storage(name)));
}

// Walks through the life of one table: the answers for a name that does not exist, the rows and
// the SQL a new table gets, then the reads after a text and a picture column were added.
void TestInfoTables::createAndReads()
{
    // A name without a table row.
    InfoSummaryDAO dao;
    QVERIFY(dao.tableId(QStringLiteral("none")).isEmpty());
    QCOMPARE(dao.physicalTableName(QStringLiteral("none")), QStringLiteral("Info_"));
    QCOMPARE(dao.columnId(QStringLiteral("none"), QStringLiteral("x")), QStringLiteral("0"));
    // An unknown table counts as locked. This fits the rule in lockFlag(), where one unlocked row
    // is needed to open a table.
    QVERIFY(service->isTableProtected(QStringLiteral("none")));
    QVERIFY(service->columnNames(QStringLiteral("none")).isEmpty());
    QCOMPARE(service->tableRecord(QStringLiteral("none")).tableSort(), -1);

    QVERIFY(service->createTable(tableRow(QStringLiteral("People"), 0, true)));
    const QString id = dao.tableId(QStringLiteral("People"));
    // The storage name is the prefix plus the id of the table's own summary row.
    QCOMPARE(storage(QStringLiteral("People")), QStringLiteral("Info_") + id);
    // The -1 values are the unset width and sort of the column. The 1 is the lock asked for above,
    // and the 0 behind it is the table's position.
    QCOMPARE(fx.sqlite3("SELECT infoName, columnName, isShow, isReiterated, columnWidth, columnSort, isProtected, "
                        "tableSort, isClassify FROM InfoSummary"),
             QStringLiteral("People|id|0|0|-1|-1|1|0|0"));
    // AUTOINCREMENT keeps SQLite from giving a deleted record's id to a new one.
    QCOMPARE(fx.sqlite3(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Info_%1'").arg(id)),
             QStringLiteral("CREATE TABLE 'Info_%1' ( id INTEGER PRIMARY KEY AUTOINCREMENT )").arg(id));

    QCOMPARE(service->columnNames(QStringLiteral("People")), QStringList{QStringLiteral("id")});
    // The count includes id, but the text and picture lists below leave it out.
    QCOMPARE(service->columnCount(QStringLiteral("People")), 1);
    QVERIFY(service->textColumnNames(QStringLiteral("People")).isEmpty());
    QVERIFY(service->blobColumnNames(QStringLiteral("People")).isEmpty());
    QVERIFY(service->columnExists(QStringLiteral("People"), QStringLiteral("id")));
    // The metadata tables exist from the open on; a second create fails.
    QVERIFY(!dao.createTable(QStringLiteral("PLDB.ac1")));
    QVERIFY(!InfoSortDAO().createTable(QStringLiteral("PLDB.ac1")));
    // The two refused creates must not have emptied or replaced the existing table.
    QCOMPARE(fx.sqlite3("SELECT count(*) FROM InfoSummary"), QStringLiteral("1"));
    const InfoSummaryRecord row = service->tableRecord(QStringLiteral("People"));
    QCOMPARE(row.infoName(), QStringLiteral("People"));
    QCOMPARE(row.tableSort(), 0);

    QVERIFY(service->addColumn(QStringLiteral("People"), QStringLiteral("Name"), text));
    QVERIFY(service->addColumn(QStringLiteral("People"), QStringLiteral("Photo"), blob));
    QCOMPARE(service->textColumnNames(QStringLiteral("People")), QStringList{QStringLiteral("Name")});
    QCOMPARE(service->blobColumnNames(QStringLiteral("People")), QStringList{QStringLiteral("Photo")});
    const QMap<QString, QString> types =
        dao.columnTypes(QStringLiteral("People"), {QStringLiteral("id"), QStringLiteral("Photo"), QStringLiteral("Gone")});
    // Only a picture column is told apart. The id column and a name that is not there both come
    // back as text, so the answer does not prove that a column exists.
    QCOMPARE(types.value(QStringLiteral("id")), text);
    QCOMPARE(types.value(QStringLiteral("Photo")), blob);
    QCOMPARE(types.value(QStringLiteral("Gone")), text);
}

// The second create asks for another position, so only the name can be the reason for its refusal.
// Both counts are compared because a row or a storage table could be left alone.
void TestInfoTables::createTakenNameChangesNothing()
{
    QVERIFY(service->createTable(tableRow(QStringLiteral("People"), 0)));
    const QString before = fx.sqlite3("SELECT count(*) FROM InfoSummary; SELECT count(*) FROM sqlite_master");
    QVERIFY(!service->createTable(tableRow(QStringLiteral("People"), 1)));
    QCOMPARE(fx.sqlite3("SELECT count(*) FROM InfoSummary; SELECT count(*) FROM sqlite_master"), before);
}

void TestInfoTables::tableOrder()
{
    // The positions run against the order of creation: T0 gets 3 and T3 gets 0.
    for (int i = 0; i < 4; ++i)
        QVERIFY(service->createTable(tableRow(QStringLiteral("T%1").arg(i), 3 - i)));
    // Listed by position, not by creation.
    QCOMPARE(service->tableNames(), QStringList({"T3", "T2", "T1", "T0"}));
    // Swaps positions 2 and 1, so T1 and T2 change places. The 4 is the number of tables and so a
    // position that none of them holds.
    QVERIFY(service->moveTable(2, 1, 4));
    QCOMPARE(service->tableNames(), QStringList({"T3", "T1", "T2", "T0"}));
    // No row may be left at position 4, which lies outside the valid range 0 to 3.
    QCOMPARE(fx.sqlite3("SELECT count(*) FROM InfoSummary WHERE tableSort = 4"), QStringLiteral("0"));
    // A move onto its own place succeeds and changes nothing.
    QVERIFY(service->moveTable(3, 3, 4));
    QCOMPARE(service->tableNames(), QStringList({"T3", "T1", "T2", "T0"}));
}

// Deleting a table has to remove its storage, its summary rows and its saved sort, and must leave
// the other tables alone.
void TestInfoTables::deleteTable()
{
    for (int i = 0; i < 4; ++i)
        QVERIFY(service->createTable(tableRow(QStringLiteral("T%1").arg(i), i)));
    QVERIFY(service->addColumn(QStringLiteral("T1"), QStringLiteral("A"), text));
    // The storage name is fetched before the delete, because it cannot be looked up once the
    // summary row is gone.
    const QString gone = storage(QStringLiteral("T1"));
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 (A) VALUES ('x')").arg(gone)));
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO InfoSort (infoName, columnID, sortStatement) "
                                                   "VALUES ('T1', 1, 'A DESC')")));
    QVERIFY(service->deleteTable(QStringLiteral("T1")));
    QCOMPARE(fx.sqlite3(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = '%1'").arg(gone)), "0");
    QCOMPARE(fx.sqlite3("SELECT count(*) FROM InfoSummary WHERE infoName = 'T1'; SELECT count(*) FROM InfoSort"),
             QStringLiteral("0\n0"));
    // The pages renumber the remaining tabs.
    const QStringList remaining = service->tableNames();
    // The new positions are only collected here; saveTableOrder() writes them. With T1 gone, T2
    // moves from 2 to 1 and T3 from 3 to 2.
    for (int i = 0; i < remaining.size(); ++i)
        service->appendTableOrder(tableRow(remaining.at(i), i));
    QVERIFY(service->saveTableOrder());
    // Each entry is a name followed by its position, so T21 reads as T2 at 1.
    QCOMPARE(fx.sqlite3("SELECT group_concat(infoName || tableSort) FROM (SELECT * FROM InfoSummary "
                        "WHERE columnName = 'id' ORDER BY tableSort)"),
             QStringLiteral("T00,T21,T32"));

    // No table row: the storage name is the bare prefix and nothing changes.
    const QString before = fx.sqlite3("SELECT count(*) FROM InfoSummary");
    QVERIFY(!service->deleteTable(QStringLiteral("none")));
    QCOMPARE(fx.sqlite3("SELECT count(*) FROM InfoSummary"), before);
}

// A table counts as locked only while none of its rows is unlocked. The test moves the id row and
// the column rows apart and checks the answer after each step.
void TestInfoTables::lockFlag()
{
    QVERIFY(service->createTable(tableRow(QStringLiteral("T"), 0)));
    QVERIFY(!service->isTableProtected(QStringLiteral("T")));
    // A new column row is written locked; the older row keeps the table open.
    QVERIFY(service->addColumn(QStringLiteral("T"), QStringLiteral("A"), text));
    QVERIFY(!service->isTableProtected(QStringLiteral("T")));
    // A null column name reaches the id row as well. It was the only open one, so the table is now
    // locked.
    QVERIFY(service->setTableProtected(QStringLiteral("T"), true, QString()));
    QVERIFY(service->isTableProtected(QStringLiteral("T")));
    QVERIFY(service->addColumn(QStringLiteral("T"), QStringLiteral("B"), text));
    QVERIFY(service->isTableProtected(QStringLiteral("T")));
    // An empty but non-null column name writes no row.
    QVERIFY(service->setTableProtected(QStringLiteral("T"), false, QStringLiteral("")));
    // Null and empty names differ in QString: the empty one is taken as the name of a column,
    // matches no row, and the lock stays.
    QVERIFY(service->isTableProtected(QStringLiteral("T")));
    QVERIFY(service->setTableProtected(QStringLiteral("T"), false, QStringLiteral("A")));
    // Only A was opened. One open row is enough, although id and B are still locked.
    QCOMPARE(fx.sqlite3("SELECT group_concat(columnName || isProtected) FROM InfoSummary"), QStringLiteral("id1,A0,B1"));
    QVERIFY(!service->isTableProtected(QStringLiteral("T")));
}

void TestInfoTables::addColumn()
{
    QVERIFY(service->createTable(tableRow(QStringLiteral("T"), 0)));
    QVERIFY(service->addColumn(QStringLiteral("T"), QStringLiteral("Name"), text));
    // A column row is written locked and with position -1, since a position belongs to the table's
    // own row.
    QCOMPARE(fx.sqlite3("SELECT isProtected, tableSort, columnWidth FROM InfoSummary WHERE columnName = 'Name'"),
             QStringLiteral("1|-1|-1"));
    // This is the first table in the store, hence number 1. SQLite appends the text of an added
    // column to the stored CREATE statement, so the quotes around the name are visible here.
    QCOMPARE(fx.sqlite3(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(storage("T"))),
             QStringLiteral("CREATE TABLE 'Info_1' ( id INTEGER PRIMARY KEY AUTOINCREMENT , 'Name' VARCHAR(30))"));
    const QString before = summary(QStringLiteral("T")) + tableInfo(QStringLiteral("T"));
    // SQLite compares column names without case: the second one fails and
    // takes its metadata row back.
    QVERIFY(!service->addColumn(QStringLiteral("T"), QStringLiteral("name"), text));
    QVERIFY(!service->addColumn(QStringLiteral("T"), QStringLiteral("Name"), blob));
    // Names and kinds that would change the statement are refused.
    QVERIFY(!service->addColumn(QStringLiteral("T"), QStringLiteral("x' blob, 'y"), text));
    QVERIFY(!service->addColumn(QStringLiteral("T"), QStringLiteral("Other"), QStringLiteral(" blob); DROP TABLE x")));
    QVERIFY(!service->addColumn(QStringLiteral("none"), QStringLiteral("Other"), text));
    // Both sides are compared at once: a refused column may leave neither a metadata row nor a
    // column in the storage table.
    QCOMPARE(summary(QStringLiteral("T")) + tableInfo(QStringLiteral("T")), before);
    QCOMPARE(fx.sqlite3("SELECT count(*) FROM InfoSummary"), QStringLiteral("2"));
}

// Dropping a column rebuilds the storage table through the work table Info_temp, and the records
// are numbered again on the way.
void TestInfoTables::deleteColumnRenumbers()
{
    makePeople();
    QVERIFY(service->deleteColumn(QStringLiteral("T"), QStringLiteral("B")));
    QCOMPARE(summary(QStringLiteral("T")), QStringLiteral("id,A,C,P"));
    // The ids 2, 5 and 9 have become 1, 2 and 3, while each record kept its values. Pictures are
    // compared through hex(), which gives an empty text for NULL.
    QCOMPARE(dump(QStringLiteral("T"), QStringLiteral("A, C, hex(P)")), QStringLiteral("1:a2,,0102;2:a5,c5,;3:a9,c9,09"));
    QCOMPARE(tableInfo(QStringLiteral("T")), QStringLiteral("id INTEGER,A VARCHAR(30),C VARCHAR(30),P BLOB"));
    // The work table must be gone, because a leftover would make the next rebuild fail, as
    // failedRebuildChangesNothing() shows.
    QCOMPARE(fx.sqlite3("SELECT count(*) FROM sqlite_master WHERE name = 'Info_temp'"), QStringLiteral("0"));
    // The table row is not a column.
    QVERIFY(!service->deleteColumn(QStringLiteral("T"), QStringLiteral("id")));
    // The refused delete of id must not have touched the other columns.
    QCOMPARE(summary(QStringLiteral("T")), QStringLiteral("id,A,C,P"));
    QCOMPARE(fx.sqlite3("PRAGMA integrity_check"), QStringLiteral("ok"));
}

// A renamed column keeps its place, its kind and its values. The records keep their ids too,
// unlike after deleting or reordering columns.
void TestInfoTables::renameColumnKeepsIdsAndKind()
{
    makePeople();
    QVERIFY(service->renameColumn(QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("Photo")));
    QVERIFY(service->renameColumn(QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("姓名")));
    QCOMPARE(summary(QStringLiteral("T")), QStringLiteral("id,姓名,B,C,Photo"));
    QCOMPARE(tableInfo(QStringLiteral("T")),
             QStringLiteral("id INTEGER,姓名 VARCHAR(30),B VARCHAR(30),C VARCHAR(30),Photo BLOB"));
    // The kind has to follow the new name; otherwise the pictures would be handled as text from
    // now on.
    QCOMPARE(service->blobColumnNames(QStringLiteral("T")), QStringList{QStringLiteral("Photo")});
    QCOMPARE(dump(QStringLiteral("T"), QStringLiteral("姓名, B, C, hex(Photo)")),
             QStringLiteral("2:a2,b2,,0102;5:a5,b5,c5,;9:a9,,c9,09"));

    const QString before = summary(QStringLiteral("T")) + tableInfo(QStringLiteral("T"));
    // The source column has to exist; the cases after it have a valid source and a bad target.
    QVERIFY(!service->renameColumn(QStringLiteral("T"), QStringLiteral("Missing"), QStringLiteral("New")));
    // Onto a name the table has (in any case), and onto the id column.
    QVERIFY(!service->renameColumn(QStringLiteral("T"), QStringLiteral("B"), QStringLiteral("c")));
    QVERIFY(!service->renameColumn(QStringLiteral("T"), QStringLiteral("B"), QStringLiteral("C")));
    QVERIFY(!service->renameColumn(QStringLiteral("T"), QStringLiteral("B"), QStringLiteral("id")));
    QVERIFY(!service->renameColumn(QStringLiteral("T"), QStringLiteral("B"), QStringLiteral("x'y")));
    QCOMPARE(summary(QStringLiteral("T")) + tableInfo(QStringLiteral("T")), before);
}

// Reordering takes the full list of names with id in front, and rebuilds the storage table in that
// order.
void TestInfoTables::modifyColumnReorders()
{
    makePeople();
    QVERIFY(service->modifyColumn(QStringLiteral("T"), {"id", "C", "A", "B", "P"}));
    QCOMPARE(summary(QStringLiteral("T")), QStringLiteral("id,C,A,B,P"));
    // The kinds move with their names. Had only the names been exchanged, P could end up on a text
    // column.
    QCOMPARE(tableInfo(QStringLiteral("T")),
             QStringLiteral("id INTEGER,C VARCHAR(30),A VARCHAR(30),B VARCHAR(30),P BLOB"));
    // Every value stays under its own name; records are numbered anew.
    QCOMPARE(dump(QStringLiteral("T"), QStringLiteral("C, A, B, hex(P)")),
             QStringLiteral("1:,a2,b2,0102;2:c5,a5,b5,;3:c9,a9,,09"));
    // The column rows keep their ids: only the names moved.
    QCOMPARE(fx.sqlite3("SELECT group_concat(id || columnName) FROM InfoSummary"), QStringLiteral("1id,2C,3A,4B,5P"));
    // Reading by name gives the same values as before, though A is now the third column.
    QCOMPARE(service->columnValues(QStringLiteral("T"), QStringLiteral("A")),
             QList<QVariant>({QStringLiteral("a2"), QStringLiteral("a5"), QStringLiteral("a9")}));
    // A swap of two neighbours, as one header drag gives it.
    QVERIFY(service->modifyColumn(QStringLiteral("T"), {"id", "A", "C", "B", "P"}));
    QCOMPARE(summary(QStringLiteral("T")), QStringLiteral("id,A,C,B,P"));
    // The records were already numbered 1 to 3, so this second rebuild leaves the ids as they are.
    QCOMPARE(dump(QStringLiteral("T"), QStringLiteral("A, C, B")), QStringLiteral("1:a2,,b2;2:a5,c5,b5;3:a9,c9,"));
}

// The order must name each column exactly once, with id first. Each row here breaks that rule in
// another way.
void TestInfoTables::modifyColumnRefusesBadOrders_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::newRow("missing name") << QStringList{"id", "C", "A", "B"};
    QTest::newRow("surplus name") << QStringList{"id", "C", "A", "B", "P", "Q"};
    // Five names, as many as the table has, but C comes twice and P is missing. Comparing the
    // counts alone would let it through, and the rebuild would lose P.
    QTest::newRow("repeated name") << QStringList{"id", "C", "C", "A", "B"};
    QTest::newRow("id not first") << QStringList{"C", "id", "A", "B", "P"};
    QTest::newRow("unknown name") << QStringList{"id", "C", "A", "B", "Q"};
    QTest::newRow("empty") << QStringList{};
}

void TestInfoTables::modifyColumnRefusesBadOrders()
{
    QFETCH(QStringList, order);
    makePeople();
    // Metadata, schema and cells in one text. The ids in dump() would turn from 2, 5, 9 into 1, 2,
    // 3 if a rebuild had run after all.
    const QString before = summary(QStringLiteral("T")) + tableInfo(QStringLiteral("T")) + dump(QStringLiteral("T"));
    QVERIFY(!service->modifyColumn(QStringLiteral("T"), order));
    QCOMPARE(summary(QStringLiteral("T")) + tableInfo(QStringLiteral("T")) + dump(QStringLiteral("T")), before);
}

// Makes a rebuild fail early, at its work table, and then late, in the metadata. Both must leave
// the table as it was, since half a rebuild would put values under the wrong names.
void TestInfoTables::failedRebuildChangesNothing()
{
    makePeople();
    const QString before = summary(QStringLiteral("T")) + tableInfo(QStringLiteral("T")) + dump(QStringLiteral("T"));
    // A stale work table fails every rebuild at its first statement.
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("CREATE TABLE Info_temp (x)")));
    QVERIFY(!service->deleteColumn(QStringLiteral("T"), QStringLiteral("B")));
    QVERIFY(!service->renameColumn(QStringLiteral("T"), QStringLiteral("B"), QStringLiteral("B2")));
    QVERIFY(!service->modifyColumn(QStringLiteral("T"), {"id", "C", "B", "A", "P"}));
    QCOMPARE(summary(QStringLiteral("T")) + tableInfo(QStringLiteral("T")) + dump(QStringLiteral("T")), before);
    // The stale table has to go, or the second half would fail at the same early step and never
    // reach the metadata.
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("DROP TABLE Info_temp")));

    // The rebuild succeeds but the metadata rewrite fails: all rolled back.
    QVERIFY(LocalStoreFixture::exec(QStringLiteral(
        "CREATE TRIGGER no_rename BEFORE UPDATE OF columnName ON InfoSummary BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    // By now the storage table has been rebuilt inside the transaction, and the trigger refuses
    // the first change of a column name. Only a rollback over both brings the old order back.
    QVERIFY(!service->modifyColumn(QStringLiteral("T"), {"id", "C", "B", "A", "P"}));
    QVERIFY(!service->renameColumn(QStringLiteral("T"), QStringLiteral("B"), QStringLiteral("B2")));
    QCOMPARE(summary(QStringLiteral("T")) + tableInfo(QStringLiteral("T")) + dump(QStringLiteral("T")), before);
    // The work table was made in the same transaction, so the rollback must remove it as well.
    QCOMPARE(fx.sqlite3("SELECT count(*) FROM sqlite_master WHERE name = 'Info_temp'"), QStringLiteral("0"));
}

// A copy gets storage of its own, with the same columns, records, lock and saved sort, under a new
// name and position.
void TestInfoTables::copyTable()
{
    makePeople();
    QVERIFY(service->setTableProtected(QStringLiteral("T"), true, QString()));
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO InfoSort (infoName, columnID, sortStatement) "
                                                   "VALUES ('T', 3, 'B ASC')")));
    int position = 1;
    QVERIFY(service->copyTable(QStringLiteral("T"), QStringLiteral("Copy"), position));
    QVERIFY(storage(QStringLiteral("Copy")) != storage(QStringLiteral("T")));
    QCOMPARE(dump(QStringLiteral("Copy"), QStringLiteral("A, B, C, hex(P)")),
             dump(QStringLiteral("T"), QStringLiteral("A, B, C, hex(P)")));
    // The copied records keep the ids 2, 5 and 9, so a copy does not renumber them as a rebuild
    // does.
    QCOMPARE(dump(QStringLiteral("Copy")), QStringLiteral("2:a2,b2,;5:a5,b5,c5;9:a9,,c9"));
    QCOMPARE(tableInfo(QStringLiteral("Copy")), tableInfo(QStringLiteral("T")));
    // Each entry is the column name, the position and the lock: id11 is id at position 1, locked,
    // and A-11 is A with no position, locked. Only the id row takes the new position.
    QCOMPARE(fx.sqlite3("SELECT group_concat(columnName || tableSort || isProtected) FROM InfoSummary "
                        "WHERE infoName = 'Copy'"),
             QStringLiteral("id11,A-11,B-11,C-11,P-11"));
    QVERIFY(service->isTableProtected(QStringLiteral("Copy")));
    // Reads as table Copy, column 3, sort "B ASC". The column number is taken over unchanged.
    QCOMPARE(fx.sqlite3("SELECT infoName || columnID || sortStatement FROM InfoSort WHERE infoName = 'Copy'"),
             QStringLiteral("Copy3B ASC"));

    const QString before = fx.sqlite3("SELECT count(*) FROM InfoSummary; SELECT count(*) FROM sqlite_master");
    QVERIFY(!service->copyTable(QStringLiteral("none"), QStringLiteral("Other"), position));
    QCOMPARE(fx.sqlite3("SELECT count(*) FROM InfoSummary; SELECT count(*) FROM sqlite_master"), before);
}

// Renaming changes only the metadata. The storage table keeps its name, so no record has to be
// moved.
void TestInfoTables::renameTable()
{
    QVERIFY(service->createTable(tableRow(QStringLiteral("A"), 0)));
    makePeople();
    const QString s = storage(QStringLiteral("T"));
    QVERIFY(service->renameTable(QStringLiteral("T"), QStringLiteral("People")));
    QCOMPARE(storage(QStringLiteral("People")), s);
    // Both tables have position 0, and the renamed one stays behind A, where it was before.
    QCOMPARE(service->tableNames(), QStringList({"A", "People"}));
    QCOMPARE(service->rowCount(QStringLiteral("People")), 3);
}

// Goes through the single reads and writes of cells. Some address a record by id and some by its
// place in the result, a difference that matters as soon as the ids have gaps.
void TestInfoTables::values()
{
    makePeople();
    const QString t = QStringLiteral("T");
    // Index i reads the record with id i + 1 (here ids are 2, 5, 9).
    QVERIFY(!service->value(t, QStringLiteral("A"), 0).isValid());
    QCOMPARE(service->value(t, QStringLiteral("A"), 1), QVariant(QStringLiteral("a2")));
    // Index 8 is the record with id 9, whose picture is the single byte 09.
    QCOMPARE(service->value(t, QStringLiteral("P"), 8).toByteArray(), QByteArray("\x09"));
    QVERIFY(service->deleteColumn(t, QStringLiteral("C")));
    // Deleting C numbered the records again, so index 0, which found nothing above, now reads id 1
    // with a2.
    QCOMPARE(service->value(t, QStringLiteral("A"), 0), QVariant(QStringLiteral("a2")));
    QVERIFY(service->value(t, QStringLiteral("B"), 2).isNull());
    // The ids end at 3, and index 3 would be id 4. A missing record gives an invalid value.
    QVERIFY(!service->value(t, QStringLiteral("A"), 3).isValid());

    QCOMPARE(service->rowCount(t), 3);
    QCOMPARE(service->rowCount(QStringLiteral("none")), 0);
    int offset = 1;
    // Here the number is an offset into the sorted records and not an id: offset 1 is the second
    // record. The cells come in the order of the names asked for.
    QCOMPARE(service->rowValues(t, {"B", "A"}, offset), QStringList({"b5", "a5"}));
    offset = 3;
    // There are three records, so offset 3 is just past the last one.
    QVERIFY(service->rowValues(t, {"A"}, offset).isEmpty());

    QList<QVariant> column;
    // The return value is the error text, so an empty one means success; the cells come back
    // through the last argument.
    QCOMPARE(service->columnValuesById(t, QStringLiteral("A"), column), QString());
    QCOMPARE(column.size(), 3);
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("CREATE TABLE empty_probe (x)")));
    QVERIFY(service->createTable(tableRow(QStringLiteral("E"), 1)));
    QVERIFY(service->addColumn(QStringLiteral("E"), QStringLiteral("A"), text));
    QCOMPARE(service->columnValuesById(QStringLiteral("E"), QStringLiteral("A"), column), QStringLiteral("Empty Data."));
    // The list still held three values from the call before. It has to be emptied, or a caller
    // would take them for cells of the empty table.
    QVERIFY(column.isEmpty());

    QCOMPARE(service->updateValue(t, QStringLiteral("A"), QStringLiteral("a5"), QStringLiteral("B"), "new"), QString());
    // A key that matches no record changes nothing and is still not reported as an error.
    QCOMPARE(service->updateValue(t, QStringLiteral("A"), QStringLiteral("nobody"), QStringLiteral("B"), "x"), QString());
    QCOMPARE(dump(t, QStringLiteral("A, B")), QStringLiteral("1:a2,b2;2:a5,new;3:a9,"));
    QCOMPARE(service->updateValue(t, QStringLiteral("A"), "a5", QStringLiteral("Missing"), "x"),
             QStringLiteral("Database query fail."));
    QCOMPARE(service->updateValue(t, QStringLiteral("A"), "a5", QStringLiteral("B = 1 --"), "x"),
             QStringLiteral("Database query fail."));

    // Returns the id of the record in which all the given columns match, and 0 when there is none.
    QCOMPARE(service->getIdByTableAndAllCols(t, {"A", "B"}, {"a5", "new"}), 2);
    QCOMPARE(service->getIdByTableAndAllCols(t, {"A", "B"}, {"a5", "b5"}), 0);
    // One name but two values: lists of unequal length find nothing, although a5 alone would
    // match.
    QCOMPARE(service->getIdByTableAndAllCols(t, {"A"}, {"a5", "x"}), 0);
    // Names are never written into a statement unchecked.
    QVERIFY(service->columnValues(t, QStringLiteral("A] FROM sqlite_master --")).isEmpty());

    // An all-digit column name is a name in every statement, not a number.
    QVERIFY(service->addColumn(t, QStringLiteral("2024"), text));
    // In SQL a bare 2024 is a number, so the name has to be put in brackets. The update gives the
    // records the texts y1, y2 and y3.
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("UPDATE %1 SET [2024] = 'y' || id").arg(storage(t))));
    offset = 1;
    QCOMPARE(service->rowValues(t, {"2024", "A"}, offset), QStringList({"y2", "a5"}));
    // The same column serves as key and as target: the record holding y3 gets z. Read as the
    // number 2024, the key would match no record.
    QCOMPARE(service->updateValue(t, QStringLiteral("2024"), QStringLiteral("y3"), QStringLiteral("2024"), "z"), QString());
    QCOMPARE(service->updateValue(t, QStringLiteral("A"), QStringLiteral("a2"), QStringLiteral("2024"), "w"), QString());
    QCOMPARE(dump(t, QStringLiteral("A, [2024]")), QStringLiteral("1:a2,w;2:a5,y2;3:a9,z"));
    QCOMPARE(service->getIdByTableAndAllCols(t, {"2024", "A"}, {"y2", "a5"}), 2);
}

// A walk over a table reads a cell per call: parsing two statements at
// every cell cost far more than the reads. The statements kept for it follow
// the table and the connection they read.
void TestInfoTables::valueWalkPreparesOnce()
{
    makePeople();
    const QString t = QStringLiteral("T");
    // A second service does the reading while the changes go through the member service, so it
    // gets no direct notice when a table is rebuilt, renamed or deleted.
    std::unique_ptr<InfoTableService> walker(createInfoTableService());
    QStringList cells;
    {
        // Traced from the connection's next open.
        StatementCounter counter;
        // The connection is already open from init(), so it is closed and opened again with the
        // counter in place; otherwise its statements would not be traced.
        Tools::closeLocalDatabase();
        QVERIFY(Tools::openLocalDatabase().isEmpty());
        // Twenty rounds over three records make 60 reads. The indexes 1, 4 and 8 stand for the ids
        // 2, 5 and 9.
        for (int round = 0; round < 20; ++round)
            for (int i : {1, 4, 8})
                cells << walker->value(t, QStringLiteral("A"), i).toString();
        // Each cell read looks up the table's metadata once. That lookup is not saved; only its
        // preparation is.
        QCOMPARE(counter.count(fx.file(), QStringLiteral("FROM InfoSummary")), 60);
        // Of 60 runs only the first may prepare the statement, which leaves at least 59 repeats.
        // The same is then asked of the statement that reads the cell itself.
        QVERIFY2(counter.reruns(fx.file(), QStringLiteral("FROM InfoSummary")) >= 59,
                 qPrintable(QString::number(counter.reruns(fx.file(), QStringLiteral("FROM InfoSummary")))));
        QVERIFY2(counter.reruns(fx.file(), QStringLiteral("[A]")) >= 59,
                 qPrintable(QString::number(counter.reruns(fx.file(), QStringLiteral("[A]")))));
    }
    QCOMPARE(cells.mid(0, 3), QStringList({"a2", "a5", "a9"}));
    QCOMPARE(cells.count(QStringLiteral("a5")), 20);

    // Rebuilt, renamed, deleted and made again under the old name: each read
    // is of the table as it is now.
    QCOMPARE(walker->value(t, QStringLiteral("B"), 4), QVariant(QStringLiteral("b5")));
    QVERIFY(service->deleteColumn(t, QStringLiteral("C")));
    // The rebuild turned id 5 into id 2, so b5 is now found at index 1. A kept statement for the
    // old table must not answer here.
    QCOMPARE(walker->value(t, QStringLiteral("B"), 1), QVariant(QStringLiteral("b5")));
    QVERIFY(service->renameTable(t, QStringLiteral("People")));
    // The old name has to stop working at once, though the storage table behind it is the same.
    QVERIFY(!walker->value(t, QStringLiteral("B"), 1).isValid());
    QCOMPARE(walker->value(QStringLiteral("People"), QStringLiteral("B"), 1), QVariant(QStringLiteral("b5")));
    QVERIFY(service->deleteTable(QStringLiteral("People")));
    QVERIFY(!walker->value(QStringLiteral("People"), QStringLiteral("B"), 1).isValid());
    QVERIFY(service->createTable(tableRow(QStringLiteral("People"), 0)));
    QVERIFY(service->addColumn(QStringLiteral("People"), QStringLiteral("B"), text));
    QVERIFY(LocalStoreFixture::exec(
        QStringLiteral("INSERT INTO %1 (B) VALUES ('fresh')").arg(storage(QStringLiteral("People")))));
    // The new People has its own storage table, numbered from 1. The single record is at index 0,
    // and nothing of the deleted table shows through.
    QCOMPARE(walker->value(QStringLiteral("People"), QStringLiteral("B"), 0), QVariant(QStringLiteral("fresh")));

    // The local database closed and opened again under the same service.
    Tools::closeLocalDatabase();
    // With the database closed, a kept statement must not be run; the read gives an invalid value.
    QVERIFY(!walker->value(QStringLiteral("People"), QStringLiteral("B"), 0).isValid());
    QVERIFY(Tools::openLocalDatabase().isEmpty());
    QCOMPARE(walker->value(QStringLiteral("People"), QStringLiteral("B"), 0), QVariant(QStringLiteral("fresh")));

    // The same service from another thread reads on that thread's connection.
    QVariant fromWorker;
    // The worker writes into a variable of this function, so it is joined before the result is
    // read. A Qt database connection may be used only in the thread that made it, so statements
    // kept for this thread are of no use there.
    std::thread worker([&] { fromWorker = walker->value(QStringLiteral("People"), QStringLiteral("B"), 0); });
    worker.join();
    QCOMPARE(fromWorker, QVariant(QStringLiteral("fresh")));
    // Back on the first thread, to show that the worker's read did not leave the service tied to
    // the other connection.
    QCOMPARE(walker->value(QStringLiteral("People"), QStringLiteral("B"), 0), QVariant(QStringLiteral("fresh")));
}

// A card's objects read one record: all its cells come by one query, each
// as the cell read gives it, also for missing records, nulls, pictures,
// names of another case, and columns or tables that are not there.
void TestInfoTables::recordReadGivesTheCellReads()
{
    makePeople();
    std::unique_ptr<InfoTableService> reader(createInfoTableService());
    // Beside the real columns there is another case of A, a name the table lacks, an empty name,
    // and one with a bracket that would end a quoted name too soon.
    const QStringList columns{"id", "A", "B", "C", "P", "a", "Z", "", "A]"};
    const auto compareAll = [&](const QString &table, const QStringList &names) {
        // Index -1 to 10 stands for id 0 to 11, so the walk meets the three records, the gaps
        // between them and both ends.
        for (int index = -1; index <= 10; ++index) {
            const RecordValues record = reader->recordValues(table, index);
            for (const QString &column : names) {
                const QVariant cell = reader->value(table, column, index);
                const QVariant fromRecord = record.value(column);
                const QString where = QStringLiteral("%1 %2 [%3]").arg(table).arg(index).arg(column);
                // Value, null and valid are compared one by one, because a NULL cell and a missing
                // record are different answers that look the same as text.
                QVERIFY2(fromRecord == cell && fromRecord.isNull() == cell.isNull()
                             && fromRecord.isValid() == cell.isValid(),
                         qPrintable(where + QStringLiteral(": ") + fromRecord.toString() + QStringLiteral(" / ")
                                    + cell.toString()));
            }
        }
    };
    compareAll(QStringLiteral("T"), columns);
    compareAll(QStringLiteral("none"), columns);
    // Index 4 is the record with id 5, and its five values are id, A, B, C and P.
    QCOMPARE(reader->recordValues(QStringLiteral("T"), 4).values.size(), 5);
    // Index 3 would be id 4, which does not exist. A missing record has no columns at all, so a
    // caller can tell it from a record full of NULLs.
    QVERIFY(reader->recordValues(QStringLiteral("T"), 3).columns.isEmpty());

    {
        // One statement a record, prepared once for the walk.
        StatementCounter counter;
        Tools::closeLocalDatabase();
        QVERIFY(Tools::openLocalDatabase().isEmpty());
        // Ten rounds over three records make 30 reads. The expected counts are 30 record queries
        // and 30 metadata lookups, however many columns the table has.
        for (int round = 0; round < 10; ++round)
            for (int i : {1, 4, 8})
                QCOMPARE(reader->recordValues(QStringLiteral("T"), i).columns.size(), 5);
        QCOMPARE(counter.count(fx.file(), QStringLiteral("SELECT * FROM")), 30);
        QVERIFY(counter.reruns(fx.file(), QStringLiteral("SELECT * FROM")) >= 29);
        QCOMPARE(counter.count(fx.file(), QStringLiteral("FROM InfoSummary")), 30);
    }

    // A column added or dropped after a read shows in the next one.
    QVERIFY(service->addColumn(QStringLiteral("T"), QStringLiteral("D"), text));
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("UPDATE %1 SET D = 'd5' WHERE id = 5").arg(storage("T"))));
    // The record statement is a SELECT *, so a kept one must not go on giving the old set of
    // columns.
    QCOMPARE(reader->recordValues(QStringLiteral("T"), 4).value(QStringLiteral("D")), QVariant(QStringLiteral("d5")));
    compareAll(QStringLiteral("T"), columns + QStringList{"D"});
    // The rebuild numbers the records again from 1.
    QVERIFY(service->deleteColumn(QStringLiteral("T"), QStringLiteral("B")));
    // Former record 5 is now id 2 and is read by index 1. B is missing from the columns, and D
    // stays at the end.
    QCOMPARE(reader->recordValues(QStringLiteral("T"), 1).columns, QStringList({"id", "A", "C", "P", "D"}));
    compareAll(QStringLiteral("T"), columns + QStringList{"D"});
    QVERIFY(service->renameTable(QStringLiteral("T"), QStringLiteral("People")));
    QVERIFY(reader->recordValues(QStringLiteral("T"), 1).columns.isEmpty());
    // The lower-case c finds column C, just as SQLite would.
    QCOMPARE(reader->recordValues(QStringLiteral("People"), 1).value(QStringLiteral("c")), QVariant(QStringLiteral("c5")));

    // From another thread, on that thread's connection.
    RecordValues fromWorker;
    std::thread worker([&] { fromWorker = reader->recordValues(QStringLiteral("People"), 2); });
    worker.join();
    // After the rebuild index 2 is id 3, the former record 9.
    QCOMPARE(fromWorker.value(QStringLiteral("A")), QVariant(QStringLiteral("a9")));
    QCOMPARE(fromWorker.value(QStringLiteral("P")), QVariant(QByteArray("\x09")));
}

// The block read that exports use gives each cell's text as the cell read
// does, whatever SQLite holds in it.
void TestInfoTables::blockReadGivesTheCellTexts()
{
    makePeople();
    const QString s = storage(QStringLiteral("T"));
    // A, B and C are VARCHAR, so SQLite turns the numbers put there into text, while the picture
    // column keeps integers and reals as they are. 9007199254740993 is 2^53 + 1, which a double
    // cannot hold, so a detour through one would change its last digit.
    QVERIFY(LocalStoreFixture::exec(QStringLiteral(
        "INSERT INTO %1 VALUES (11, 12, 2.5, -0.1, 9007199254740993), (12, x'c3a9', 1e300, '\u00e9\u4e2d', 0.1),"
        " (13, 1.0, 3, '', x'00ff'), (14, 'x', NULL, 'z', 1e300)").arg(s)));
    const QStringList columns{"A", "B", "C", "P"};
    const QList<QStringList> block = service->rowBlock(QStringLiteral("T"), columns, 0, 100);
    QCOMPARE(block.size(), 7);
    // The block is addressed by offset and value() by id - 1, so the ids are listed here to match
    // the two.
    const int ids[] = {2, 5, 9, 11, 12, 13, 14};
    for (int r = 0; r < block.size(); ++r)
        for (int c = 0; c < columns.size(); ++c)
            QCOMPARE(block.at(r).at(c), service->value(QStringLiteral("T"), columns.at(c), ids[r] - 1).toString());
    // Offset 3 skips the ids 2, 5 and 9 and gives 11 and 12. The B of record 12 was stored as text
    // by SQLite and reads 1.0e+300.
    QCOMPARE(service->rowBlock(QStringLiteral("T"), {"P", "B"}, 3, 2),
             QList<QStringList>({{"9007199254740993", "2.5"}, {"0.1", "1.0e+300"}}));
    // Offset 6 leaves one of the seven records, so a block may be shorter than asked for. The same
    // 1e300 is a real in P and is written by Qt, hence 1e+300 without the .0, and the NULL in B
    // gives an empty text.
    QCOMPARE(service->rowBlock(QStringLiteral("T"), {"P", "B"}, 6, 5), QList<QStringList>({{"1e+300", ""}}));
    // Shows that P really held different storage classes, so the comparison above covered more
    // than texts.
    QCOMPARE(fx.sqlite3(QStringLiteral("SELECT group_concat(typeof(P)) FROM %1 WHERE id > 10").arg(s)),
             QStringLiteral("integer,real,blob,real"));
    // An unknown column gives no block at all rather than rows with an empty cell.
    QVERIFY(service->rowBlock(QStringLiteral("T"), {"Z"}, 0, 10).isEmpty());
}

// Makes COMMIT itself fail after all statements before it have succeeded. The trigger adds a guard
// row that points to parent 7, which does not exist, and because the key is deferred SQLite checks
// it only at the commit.
void TestInfoTables::failedCommitChangesNothing()
{
    makePeople();
    // SQLite keeps this switch for each connection and ignores it inside a transaction, so it is
    // set on the open connection before the service begins one.
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("PRAGMA foreign_keys = ON")));
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("CREATE TABLE parent(id INTEGER PRIMARY KEY)")));
    QVERIFY(LocalStoreFixture::exec(QStringLiteral(
        "CREATE TABLE guard(p INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)")));
    QVERIFY(LocalStoreFixture::exec(QStringLiteral(
        "CREATE TRIGGER dangling AFTER INSERT ON InfoSummary BEGIN INSERT INTO guard VALUES (7); END")));
    // Taken after the guard tables and the trigger were made, as they count in sqlite_master too.
    const QString before = fx.sqlite3("SELECT count(*) FROM InfoSummary; SELECT count(*) FROM sqlite_master")
        + tableInfo(QStringLiteral("T"));
    // SQLite leaves the transaction open when such a commit fails, so each of the three calls has
    // to roll back by itself; otherwise the next one could not begin its own.
    QVERIFY(!service->createTable(tableRow(QStringLiteral("New"), 1)));
    QVERIFY(!service->addColumn(QStringLiteral("T"), QStringLiteral("D"), text));
    int position = 1;
    QVERIFY(!service->copyTable(QStringLiteral("T"), QStringLiteral("Copy"), position));
    QCOMPARE(fx.sqlite3("SELECT count(*) FROM InfoSummary; SELECT count(*) FROM sqlite_master")
                 + tableInfo(QStringLiteral("T")),
             before);
}

void TestInfoTables::otherThreadReadsOnItsOwnConnection()
{
    makePeople();
    // The name of this thread's connection, kept to compare with the one the worker gets.
    const QString guiConnection = LocalDatabase::handle().connectionName();
    QString value, connection;
    int count = 0;
    // The print worker reads values while the GUI thread waits for it.
    std::thread worker([&] {
        // The service is made inside the thread. Its reads find the same records: index 4 is id 5,
        // with a5 in column A.
        std::unique_ptr<InfoTableService> s(createInfoTableService());
        value = s->value(QStringLiteral("T"), QStringLiteral("A"), 4).toString();
        count = s->rowCount(QStringLiteral("T"));
        connection = LocalDatabase::handle().connectionName();
    });
    worker.join();
    QCOMPARE(value, QStringLiteral("a5"));
    QCOMPARE(count, 3);
    // Without this, a worker that got no connection would also pass the comparison that follows.
    QVERIFY(!connection.isEmpty());
    QVERIFY(connection != guiConnection);
}

QTEST_GUILESS_MAIN(TestInfoTables)
#include "tst_info_tables.moc"
