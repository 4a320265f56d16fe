// The import and export job on the pool, run without the wait dialog, over
// a real PLDB.ac1, workbooks made by openpyxl/xlwt and a SQLite source made
// by the sqlite3 command; exported workbooks are read back by openpyxl/xlrd.
#include "LocalStoreFixture.h"
#include "StatementCounter.h"
#include "StatementGate.h"
#include "WorkbookFixture.h"

#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoTableService.h"
#include "database/transfer/DatabaseRunnable.h"
#include "database/transfer/InfoTabConnections.h"
#include "database/external/SqlProtocol.h"

#include <QPointer>
#include <QThreadPool>

#include <memory>

// Each test starts on a store opened by init() and closed by cleanup(), runs one or more jobs,
// then checks the job's result code, the InfoTabConnections it used and the data left behind. Mode
// 1 imports and mode 0 exports. The codes expected below are 0 for success, 20 for a source that
// does not open, 21 for a refused name, 23 for a clashing column and 24 for an export that failed
// or had nothing to write.
class TstDatabaseTransfer : public QObject
{
    Q_OBJECT

private:
    LocalStoreFixture store;
    // One directory serves the whole test object, so a file made by one test is still there in the
    // next. That is why paths are removed before they are written again.
    QTemporaryDir files;

    // Makes a workbook of the given kind and returns its full path. A failure ends the program
    // through qFatal, because QVERIFY holds a bare return and cannot stand in a function that
    // returns a value.
    QString fixture(const QString &kind, const QString &name)
    {
        const QString path = files.filePath(name);
        QFile::remove(path);
        if (!workbook::make(kind, path))
            qFatal("cannot make %s", qPrintable(name));
        return path;
    }

    // Runs a job on the global pool and waits for its end.
    static std::unique_ptr<DatabaseRunnable> run(int mode, const QString &path, InfoTabConnections &tabs,
                                                 const QStringList &tabTexts = {})
    {
        // The caller owns the job through the unique_ptr while the pool works on the raw pointer.
        // This needs a runnable whose autoDelete is off, since the pool would otherwise delete it
        // a second time.
        auto job = std::make_unique<DatabaseRunnable>(mode, path, &tabs, tabTexts);
        QThreadPool::globalInstance()->start(job.get());
        // Blocks until the job is done, so callers can read its counters and names, and what it
        // left in tabs, without racing the pool thread.
        job->waitForFinished();
        return job;
    }

    // Tables are not stored under their visible names, so direct SQL has to ask for the storage
    // name first. The DAO lives for this one call.
    QString storageOf(const QString &name)
    {
        return std::unique_ptr<InfoSummaryDAO>(createInfoSummaryDAO())->physicalTableName(name);
    }

    // Returns the cells as the sqlite3 output prints them: "|" between cells, a newline between
    // records. NULL and empty text both print as nothing, so a test that must tell them apart asks
    // for typeof instead.
    QString rows(const QString &name, const QString &columns)
    {
        return store.sqlite3(QStringLiteral("SELECT %1 FROM %2 ORDER BY id").arg(columns, storageOf(name)));
    }

private slots:
    // A failed check here makes Qt Test skip the test function, so no job runs on a store that did
    // not open.
    void init() { QVERIFY(store.setUp()); }
    void cleanup() { store.tearDown(); }

    void sourceKindsIgnoreCase_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        QTest::newRow("xls") << "a.xls" << "Microsoft Excel";
        QTest::newRow("XLS") << "a.XLS" << "Microsoft Excel";
        QTest::newRow("xlsx") << "a.xlsx" << "Microsoft Excel";
        QTest::newRow("accdb") << "a.ACCDB" << "Microsoft Access";
        QTest::newRow("sqlite") << "a.sqlite" << "SQLite3";
        // An extension that is not recognised falls through to SQL Server. openersAndSettings()
        // relies on this when it imports "server.db".
        QTest::newRow("other") << "a.db" << "Microsoft SQL Server";
    }

    // Only the path text decides the kind; none of these files exists.
    void sourceKindsIgnoreCase()
    {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        QCOMPARE(DatabaseRunnable::sourceKindOf(path), kind);
    }

    void importsEverySheet()
    {
        // The extension is in capitals on purpose, so the case rule is also tried on a real import
        // and not just in sourceKindOf().
        const QString book = fixture(QStringLiteral("staff-xls"), QStringLiteral("STAFF.XLS"));
        InfoTabConnections tabs;
        const QString before = store.sqlite3(QStringLiteral("PRAGMA synchronous"));
        // The two texts stand for tabs that are already open; they decide the position of the
        // first new table, checked below.
        auto job = run(1, book, tabs, {"one", "two"});
        QCOMPARE(job->result(), 0);
        QCOMPARE(job->tableNames(), (QStringList{"Staff", "Second"}));
        QVERIFY(job->isStarted() && job->isFinished() && !job->isFailed());
        // Counts data rows over all sheets, without the headings: three from Staff and one from
        // Second.
        QCOMPARE(job->total(), 4);
        QCOMPARE(job->currentCount(), 4);
        QVERIFY(tabs.sqlProtocol() == nullptr); // closed and deleted on the pool thread
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        QCOMPARE(service->columnNames("Staff"), (QStringList{"id", "Name", "Age", "Joined", "Note"}));
        // The tabs "one" and "two" take positions 0 and 1, so the first imported table comes at 2.
        QCOMPARE(service->tableRecord("Staff").tableSort(), 2);
        // Bob's missing note prints as an empty cell, and the quote in O'Neil shows that a value
        // cannot break the insert.
        QCOMPARE(rows("Staff", "Name, Age, Note"), QStringLiteral("Ann|31|first\nBob|42|\nO'Neil|27|quote"));
        QCOMPARE(store.sqlite3(QStringLiteral("PRAGMA synchronous")), before);

        // The same names again: "_" in front, then "__".
        QCOMPARE(run(1, book, tabs)->tableNames(), (QStringList{"_Staff", "_Second"}));
        // By now both Staff and _Staff are taken, so one underscore is not enough and the prefix
        // grows until the name is free.
        QCOMPARE(run(1, book, tabs)->tableNames(), (QStringList{"__Staff", "__Second"}));
    }

    // Five workbooks go into the same store one after another, so the table counts and names
    // checked later include what the earlier runs left. A refused name or column ends its run, but
    // tables finished before it stay; a cancelled import, in contrast, keeps none.
    void namesAreChecked()
    {
        InfoTabConnections tabs;
        // A sheet named with digits, a column beginning with one.
        auto digits = run(1, fixture(QStringLiteral("digits-xlsx"), QStringLiteral("d.xlsx")), tabs);
        QCOMPARE(digits->result(), 0);
        // Both the table 2024 and the column 1st get an underscore, since neither may begin with a
        // digit. The rows show that the data went in under the changed names.
        QCOMPARE(digits->tableNames(), QStringList{"_2024"});
        QCOMPARE(rows("_2024", "_1st, Name"), QStringLiteral("a|b\nc|d"));

        // A keyword column stops the run; the table before stays, the
        // half-made one goes.
        const QString tablesBefore = store.sqlite3(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE 'Info#_%' ESCAPE '#'"));
        auto keyword = run(1, fixture(QStringLiteral("keyword-xlsx"), QStringLiteral("k.xlsx")), tabs);
        QCOMPARE(keyword->result(), 21);
        // tableNames() lists finished tables only, so the half-made one is not reported.
        QCOMPARE(keyword->tableNames(), QStringList{"Good"});
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        QVERIFY(!service->tableNames().contains(QStringLiteral("Bad")));
        // The metadata must go together with the storage table; a row left here would still list a
        // table that has no storage.
        QCOMPARE(store.sqlite3(QStringLiteral("SELECT count(*) FROM InfoSummary WHERE infoName = 'Bad'")), QStringLiteral("0"));
        // The underscore is escaped because LIKE takes a bare one as any character, and
        // InfoSummary and InfoSort would then be counted too. Before the run there was one storage
        // table, for _2024; Good makes it two, and a leftover from Bad would make it three.
        QCOMPARE(store.sqlite3(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE 'Info#_%' ESCAPE '#'")),
                 QString::number(tablesBefore.toInt() + 1));

        // Two columns equal after the prefix: refused before any row, as a
        // name the table already has; no table is left.
        auto clash = run(1, fixture(QStringLiteral("prefix-xlsx"), QStringLiteral("c.xlsx")), tabs);
        QCOMPARE(clash->result(), 23);
        // The name is reported as it would be stored, after the prefix: a heading 1a becomes _1a
        // and can then meet another _1a.
        QCOMPARE(clash->duplicateColumn(), QStringLiteral("_1a"));
        QVERIFY(!service->tableNames().contains(QStringLiteral("Clash")));

        // A column named like the key: said so, and no table is left.
        auto id = run(1, fixture(QStringLiteral("idcolumn-xlsx"), QStringLiteral("i.xlsx")), tabs);
        QCOMPARE(id->result(), 23);
        // SQLite compares column names without case, so ID clashes with the store's own id. It is
        // reported in the spelling of the sheet.
        QCOMPARE(id->duplicateColumn(), QStringLiteral("ID"));
        QCOMPARE(id->tableNames(), QStringList{"People"});
        QVERIFY(!service->tableNames().contains(QStringLiteral("Badges")));
        QCOMPARE(store.sqlite3(QStringLiteral("SELECT count(*) FROM InfoSummary WHERE infoName = 'Badges'")), QStringLiteral("0"));

        // A sheet name with a blank ends the whole run.
        auto spaced = run(1, fixture(QStringLiteral("spaced-xlsx"), QStringLiteral("s.xlsx")), tabs);
        // The same code as for the keyword column: both are names the store refuses.
        QCOMPARE(spaced->result(), 21);
        QCOMPARE(spaced->tableNames(), QStringList{"First"});
    }

    // Covers two sheets that could be misread: one with a filter set on it, and one with headings
    // but no rows.
    void filterRangeAndEmptySheet()
    {
        InfoTabConnections tabs;
        // Staff carries an autofilter; Monthly Data then fails the name check.
        auto staff = run(1, fixture(QStringLiteral("staff-xlsx"), QStringLiteral("f.xlsx")), tabs);
        QCOMPARE(staff->result(), 21);
        // The filter must not show up as a table of its own, nor shorten the data: the three rows
        // below are all there.
        QCOMPARE(staff->tableNames(), QStringList{"Staff"});
        QCOMPARE(rows("Staff", "Name"), QStringLiteral("Ann\nBob\nO'Neil"));

        auto empty = run(1, fixture(QStringLiteral("empty-xlsx"), QStringLiteral("e.xlsx")), tabs);
        // A sheet without data rows is a success, not an error. Its table is made with the
        // headings as columns and stays empty.
        QCOMPARE(empty->result(), 0);
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        QCOMPARE(service->columnNames("Empty"), (QStringList{"id", "Name", "City"}));
        QCOMPARE(service->rowCount("Empty"), 0);
    }

    // A source that cannot be opened must leave no trace: no table, and no file at the path.
    void sourcesThatDoNotOpen()
    {
        InfoTabConnections tabs;
        auto missing = run(1, files.filePath(QStringLiteral("none.xlsx")), tabs);
        // The job carries only the code; the text for the user stays in tabs and is read from
        // there after the run.
        QCOMPARE(missing->result(), 20);
        QVERIFY(tabs.lastError().startsWith(QLatin1String("Please try the following.")));
        // Some database drivers create a missing file when they open it, so the path is checked
        // again after the failure.
        QVERIFY(!QFile::exists(files.filePath(QStringLiteral("none.xlsx"))));
        QVERIFY(missing->tableNames().isEmpty());
    }

    // Imports from SQLite files made on the spot: first quotes, NULL, empty and non-ASCII texts,
    // then a table too long for one fetch.
    void importsSqliteFile()
    {
        const QString path = files.filePath(QStringLiteral("people.sqlite"));
        QFile::remove(path);
        QProcess p;
        p.start(QStringLiteral("/usr/bin/sqlite3"),
                {path, QStringLiteral("CREATE TABLE people(name TEXT, city TEXT); INSERT INTO people VALUES('Li','Xi''an'),('Wu',NULL),"
                                      "('Ma',''),('Zh','\u00e9\u4e2d');")});
        // waitForFinished() is also true for a command that ended with an error, so the exit code
        // is checked as well.
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
        // Opened in the same second as the local database: the two
        // connections keep apart.
        store.tearDown();
        QVERIFY(store.setUp());
        InfoTabConnections tabs;
        auto job = run(1, path, tabs);
        QCOMPARE(job->result(), 0);
        QCOMPARE(job->tableNames(), QStringList{"people"});
        // The records of Wu and Ma look alike here, since NULL and empty text both print as
        // nothing; the typeof check that follows separates them.
        QCOMPARE(rows("people", "name, city"), QString::fromUtf8("Li|Xi'an\nWu|\nMa|\nZh|\u00e9\u4e2d"));
        // A missing value stays missing, an empty text stays a text.
        QCOMPARE(store.sqlite3(QStringLiteral("SELECT group_concat(typeof(city)) FROM (SELECT city FROM %1 ORDER BY id)")
                                   .arg(storageOf("people"))),
                 QStringLiteral("text,null,text,text"));

        // More rows than the Qt model fetches at once.
        const QString many = files.filePath(QStringLiteral("many.sqlite"));
        QFile::remove(many);
        p.start(QStringLiteral("/usr/bin/sqlite3"),
                {many, QStringLiteral("CREATE TABLE many(v TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                      "WHERE i < 300) INSERT INTO many SELECT 'v' || i FROM n;")});
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
        // Qt's query model fetches 256 rows at a time, so 300 rows need a second fetch. An import
        // that trusted the first row count would stop at 256.
        auto big = run(1, many, tabs);
        QCOMPARE(big->result(), 0);
        // The leading v is cut off and the rest compared as a number, because as text v99 would
        // come after v300. A count and a highest value of 300 show that the last row arrived.
        QCOMPARE(store.sqlite3(QStringLiteral("SELECT COUNT(*), MAX(CAST(substr(v, 2) AS INTEGER)) FROM %1").arg(storageOf("many"))),
                 QStringLiteral("300|300"));
    }

    // The source is read in blocks and the store in one statement per table,
    // never a statement for every row (each of which walked the table to its
    // row): what a transfer runs on them stays the same as the rows grow.
    void readsDoNotGrowWithRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("xlsx import") << "xlsx";
        QTest::newRow("SQLite file import") << "sqlite";
        QTest::newRow("xls export") << "xls";
    }

    // Moves 300 rows in one of three ways and counts the SELECT statements. The limit of 20 leaves
    // room for metadata reads and a few blocks, while one read per row would give at least 300.
    void readsDoNotGrowWithRows()
    {
        QFETCH(QString, kind);
        const int count = 300;
        const QString book = files.filePath(QStringLiteral("wide.xlsx"));
        QFile::remove(book);
        // The two extra arguments are the number of rows and of columns. The cells are named by
        // place, such as r0c0, so a mixed-up row or column shows at once.
        QVERIFY(workbook::make(QStringLiteral("wide-xlsx"), book, {QString::number(count), QStringLiteral("3")}));
        QString source = book;
        // Builds the same content as a SQLite table. The recursion starts at 0 and ends at count -
        // 1, which gives the 300 rows r0 to r299.
        if (kind == QLatin1String("sqlite")) {
            source = files.filePath(QStringLiteral("wide.sqlite"));
            QFile::remove(source);
            QProcess p;
            p.start(QStringLiteral("/usr/bin/sqlite3"),
                    {source, QStringLiteral("CREATE TABLE Data(c0 TEXT, c1 TEXT, c2 TEXT); WITH RECURSIVE n(i) AS "
                                            "(SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) INSERT INTO Data "
                                            "SELECT 'r' || i || 'c0', 'r' || i || 'c1', 'r' || i || 'c2' FROM n;")
                                 .arg(count - 1)});
            QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
        }
        InfoTabConnections tabs;
        if (kind == QLatin1String("xls")) {
            // The export needs a filled table, so the workbook is imported first. The counter is
            // made after this, which keeps the import's statements out of the count.
            QCOMPARE(run(1, book, tabs)->result(), 0);
            const QString out = files.filePath(QStringLiteral("wide.xls"));
            QFile::remove(out);
            StatementCounter counter;
            QCOMPARE(run(0, out, tabs, {"Data"})->result(), 0);
            QVERIFY2(counter.count(store.file(), QStringLiteral("SELECT")) < 20,
                     qPrintable(QString::number(counter.count(store.file(), QStringLiteral("SELECT")))));
            const QStringList lines = workbook::dump(out).split(QLatin1Char('\n'));
            // Two lines come on top of the records, the sheet title and the headings, so 300
            // records give 302 lines and the first record is at index 2.
            QCOMPARE(lines.size(), count + 2);
            QCOMPARE(lines.at(2), QStringLiteral("r0c0|r0c1|r0c2"));
            QCOMPARE(lines.last(), QStringLiteral("r299c0|r299c1|r299c2"));
            // What follows checks an import, which this kind has already done as its preparation.
            return;
        }
        StatementCounter counter;
        auto job = run(1, source, tabs);
        QCOMPARE(job->result(), 0);
        const QString read = kind == QLatin1String("sqlite") ? source : QString();
        QVERIFY2(counter.count(read, QStringLiteral("SELECT")) < 20,
                 qPrintable(QString::number(counter.count(read, QStringLiteral("SELECT")))));
        // MIN and MAX compare text here, so the largest c2 is r9c2 and not r299c2: after r9 comes
        // c, which sorts behind any digit.
        QCOMPARE(store.sqlite3(QStringLiteral("SELECT COUNT(*), MIN(c0), MAX(c2) FROM %1").arg(storageOf("Data"))),
                 QStringLiteral("300|r0c0|r9c2"));
        // section() counts from 0, so field 299 is the 300th record. It shows that the order of
        // the source was kept.
        QCOMPARE(rows("Data", "c0, c1, c2").section(QLatin1Char('\n'), 299, 299), QStringLiteral("r299c0|r299c1|r299c2"));
    }

    void exportsEveryTab_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "out.xls";
        QTest::newRow("xlsx") << "out.xlsx";
    }

    // Exports two tables made by hand and reads the workbook back, then exports one of them to the
    // same path.
    void exportsEveryTab()
    {
        QFETCH(QString, file);
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        for (const char *name : {"First", "Second"}) {
            InfoSummaryRecord record;
            record.setInfoName(QString::fromLatin1(name));
            // The summary row whose column is id stands for the table itself; the other columns
            // get rows of their own from addColumn().
            record.setColumnName(QStringLiteral("id"));
            record.setTableSort(0);
            QVERIFY(service->createTable(record));
            QVERIFY(service->addColumn(QString::fromLatin1(name), QStringLiteral("Name"), QStringLiteral(" VARCHAR(30)")));
            QVERIFY(service->addColumn(QString::fromLatin1(name), QStringLiteral("City"), QStringLiteral(" VARCHAR(30)")));
            const QString storage = storageOf(QString::fromLatin1(name));
            // The quote in O'b is doubled for the SQL text only; the cell holds one.
            QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 (Name, City) VALUES ('a1','c1'),('a2','c2'),('O''b','c3')").arg(storage)));
        }
        // A deleted record leaves a gap in the ids.
        QVERIFY(LocalStoreFixture::exec(QStringLiteral("DELETE FROM %1 WHERE id = 2").arg(storageOf("First"))));
        const QString path = files.filePath(file);
        QFile::remove(path);
        InfoTabConnections tabs;
        auto job = run(0, path, tabs, {"First", "Second"});
        QCOMPARE(job->result(), 0);
        // Two records are left in First and three are in Second; headings are not counted.
        QCOMPARE(job->total(), 5);
        // The sheets stand in reverse order of the tabs, and the id column is left out. First has
        // no blank line where record 2 was, so the export follows the records there are and not
        // the run of ids.
        QCOMPARE(workbook::dump(path), QStringLiteral("Second:\nName|City\na1|c1\na2|c2\nO'b|c3\n"
                                                      "First:\nName|City\na1|c1\nO'b|c3"));
        // Exported again over the old file.
        QCOMPARE(run(0, path, tabs, {"First"})->result(), 0);
        // The sheet Second is gone, so the old workbook was replaced and not added to.
        QCOMPARE(workbook::dump(path), QStringLiteral("First:\nName|City\na1|c1\nO'b|c3"));
    }

    // Each failing export must give 24 and leave what is at the path as it was. The same QFile is
    // used for all checks, so it is closed before a job runs and opened again afterwards.
    void exportFailuresLeaveTheOldFile()
    {
        InfoTabConnections tabs;
        QCOMPARE(run(0, files.filePath(QStringLiteral("no/such/dir.xls")), tabs)->result(), 24);
        const QString locked = files.filePath(QStringLiteral("locked.xls"));
        QFile f(locked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        QFile::setPermissions(locked, QFile::ReadOwner);
        QCOMPARE(run(0, locked, tabs)->result(), 24);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
        f.close();
        // A tab naming no table makes no sheet: 24, and the old file stays.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(run(0, locked, tabs, {"Nothing"})->result(), 24);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
        // Names that begin with a dot are left out of a listing unless QDir::Hidden is set, so
        // without it a side file could go unseen.
        QCOMPARE(QDir(files.path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".part")), QStringList());
        // No tab at all: nothing exported is no success either.
        f.close();
        QCOMPARE(run(0, locked, tabs, {})->result(), 24);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));

        // A sheet the .xls format cannot hold (name past 31 characters)
        // fails the write: 24, the old file stays and no side file is left.
        const QString longName = QStringLiteral("AVeryLongTableNameOfThirtyTwoChs");
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        InfoSummaryRecord record;
        record.setInfoName(longName);
        record.setColumnName(QStringLiteral("id"));
        QVERIFY(service->createTable(record));
        // The table exists and has a column, so this run gets past the case of a tab without a
        // table and fails only when the sheet is written.
        QVERIFY(service->addColumn(longName, QStringLiteral("Name"), QStringLiteral(" VARCHAR(30)")));
        f.close();
        QCOMPARE(run(0, locked, tabs, {longName})->result(), 24);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
        f.close();
        // The filter has a leading dot, so it finds a hidden side file named after the target but
        // not locked.xls itself.
        QCOMPARE(QDir(files.path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".locked")), QStringList());
    }

    // Drives InfoTabConnections directly, without a job, then checks how the settings for server
    // sources are read, and last runs a job that depends on them.
    void openersAndSettings()
    {
        InfoTabConnections tabs;
        const QString book = fixture(QStringLiteral("staff-xlsx"), QStringLiteral("o.xlsx"));
        QVERIFY(tabs.openExcelSource(book));
        // A QPointer turns null when its object is deleted, which is how the test sees that the
        // first source is gone. The dynamic_cast is needed to get from the SqlProtocol interface
        // to the QObject behind it.
        QPointer<QObject> first(dynamic_cast<QObject *>(tabs.sqlProtocol()));
        QVERIFY(first);
        QVERIFY(tabs.openExcelSource(book));
        QVERIFY(!first); // closed and deleted before the new one
        QCOMPARE(tabs.sqlProtocol()->tableNames().size(), 2);
        tabs.closeConnection();
        QVERIFY(tabs.sqlProtocol() == nullptr);

        // There is no such file, so each value comes from the built-in defaults.
        const ImportSourceSettings defaults = ImportSourceSettings::read(files.filePath(QStringLiteral("none.ini")));
        QCOMPARE(defaults.mySqlHost, QStringLiteral("127.0.0.1"));
        QCOMPARE(defaults.mySqlPort, 3307);
        QCOMPARE(defaults.mySqlUser, QStringLiteral("root"));
        QVERIFY(defaults.mySqlPassword.isEmpty());
        QCOMPARE(defaults.mySqlDatabase, QStringLiteral("new_schema"));
        QVERIFY(defaults.sqlServerHost.isEmpty());
        QCOMPARE(defaults.sqlServerPort, 1433);
        QCOMPARE(defaults.sqlServerDatabase, QStringLiteral("trunk_debug"));
        const QString ini = files.filePath(QStringLiteral("s.ini"));
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[importSourceSettings]\nmySqlPassword=secret\nsqlServerHost=db.local\n");
        f.close();
        const ImportSourceSettings set = ImportSourceSettings::read(ini);
        QCOMPARE(set.mySqlPassword, QStringLiteral("secret"));
        QCOMPARE(set.sqlServerHost, QStringLiteral("db.local"));
        // The file names only two keys; a key it leaves out keeps its default.
        QCOMPARE(set.mySqlUser, QStringLiteral("root"));

        // A SQL Server source with no host does not open: 20 and its error.
        tabs.setSettingsFile(files.filePath(QStringLiteral("none.ini")));
        // The .db extension selects SQL Server, and the file itself need not exist. With the
        // settings file missing the host is empty, so opening has to fail.
        auto job = run(1, files.filePath(QStringLiteral("server.db")), tabs);
        QCOMPARE(job->result(), 20);
        QVERIFY(!tabs.lastError().isEmpty());
    }

    // Stopped between blocks of rows, after a first table went in whole and
    // while the second is half read: the import's one transaction is rolled
    // back, so neither table, nor a summary row, nor a storage table stays.
    void stoppedImportLeavesTheStoreAsItWas()
    {
        // Alpha is small enough to finish before the stop, while Bulk needs 20 blocks of 2000 rows
        // and is certainly still being read.
        const int small = 10;
        const int big = 40000;
        const QString source = files.filePath(QStringLiteral("two.sqlite"));
        QFile::remove(source);
        QProcess p;
        // Bulk is filled first so that Alpha can copy its first 10 rows, but Alpha is created
        // first and is also first by name.
        p.start(QStringLiteral("/usr/bin/sqlite3"),
                {source, QStringLiteral("CREATE TABLE Alpha(c0 TEXT, c1 TEXT, c2 TEXT); CREATE TABLE Bulk(c0 TEXT, c1 TEXT, "
                                        "c2 TEXT); WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                        "INSERT INTO Bulk SELECT 'r' || i || 'c0', 'r' || i || 'c1', 'r' || i || 'c2' FROM n; "
                                        "INSERT INTO Alpha SELECT * FROM Bulk LIMIT %2;")
                             .arg(big - 1)
                             .arg(small)});
        QVERIFY(p.waitForFinished(120000) && p.exitCode() == 0);
        // A table of the operator's, which must come through untouched.
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        InfoSummaryRecord kept;
        kept.setInfoName(QStringLiteral("Kept"));
        kept.setColumnName(QStringLiteral("id"));
        QVERIFY(service->createTable(kept));
        QVERIFY(service->addColumn(QStringLiteral("Kept"), QStringLiteral("Name"), QStringLiteral(" VARCHAR(30)")));
        QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 (Name) VALUES ('a'),('b')").arg(storageOf("Kept"))));
        // Takes the schema, both metadata tables, the records of Kept and sqlite_sequence. The
        // last holds the AUTOINCREMENT counters, so even an id used up by an undone insert would
        // show.
        const auto snapshot = [this] {
            return store.sqlite3(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name;"
                                                "SELECT * FROM InfoSummary ORDER BY id; SELECT * FROM InfoSort ORDER BY id;"
                                                "SELECT * FROM sqlite_sequence ORDER BY name;"))
                + store.sqlite3(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(storageOf("Kept")));
        };
        const QString before = snapshot();

        // Held in the second table's third block: Alpha's 10 rows go in one
        // by one, Bulk's by runs of 50, 40 to a block.
        StatementGate gate(store.file(), "INSERT INTO [Info_", small + 2 * 40 + 1);
        InfoTabConnections tabs;
        // run() would wait for an end that cannot come while the gate is shut, so the job is
        // started by hand. It lives on the stack and must be finished before this function
        // returns.
        DatabaseRunnable job(1, source, &tabs, {"Kept"});
        QThreadPool::globalInstance()->start(&job);
        // The job is held at matching insert 91: 10 for Alpha, 80 for Bulk's first two blocks at
        // 50 rows a statement, then the first of block three.
        QVERIFY(gate.waitUntilHeld(120000));
        // The request is made while the job is held, so it is surely there when the block ends.
        // Opening the gate first would let the job run on by an unknown number of blocks.
        job.requestCancel();
        gate.open();
        QVERIFY(job.waitForFinished(120000));
        QVERIFY(job.isCancelled());
        QVERIFY(!job.isFailed());
        QCOMPARE(job.total(), small + big);
        // It stopped at the end of that block.
        QCOMPARE(job.currentCount(), small + 3 * 2000);
        // Alpha had been complete, but the rollback took it away, so it may not be reported.
        QVERIFY(job.tableNames().isEmpty());
        QVERIFY(tabs.sqlProtocol() == nullptr);
        QCOMPARE(snapshot(), before);
        QCOMPARE(store.sqlite3(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        // No write transaction was left open on the job's connection.
        QVERIFY(LocalStoreFixture::exec(QStringLiteral("BEGIN IMMEDIATE")));
        // BEGIN IMMEDIATE asks for the write lock at once and would fail if the job still held it.
        // The rollback gives the lock back.
        QVERIFY(LocalStoreFixture::exec(QStringLiteral("ROLLBACK")));
    }

    // Stopped between blocks of rows: no workbook is written, an older one
    // at the path stays byte for byte, no side file is left.
    void stoppedExportKeepsTheOldFile()
    {
        // Ten blocks of 2000 rows, so a stop after the second leaves most of the table unread.
        const int rows = 20000;
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        InfoSummaryRecord record;
        record.setInfoName(QStringLiteral("Many"));
        record.setColumnName(QStringLiteral("id"));
        QVERIFY(service->createTable(record));
        for (const char *column : {"Name", "City"})
            QVERIFY(service->addColumn(QStringLiteral("Many"), QString::fromLatin1(column), QStringLiteral(" VARCHAR(30)")));
        QVERIFY(LocalStoreFixture::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                       "WHERE i < %1) INSERT INTO %2 (Name, City) SELECT 'n' || i, 'c' || i FROM n")
                                            .arg(rows)
                                            .arg(storageOf("Many"))));
        const QString path = files.filePath(QStringLiteral("kept.xlsx"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old workbook");
        old.close();

        // Held as it reads the second block of rows.
        StatementGate gate(store.file(), "ORDER BY id LIMIT ? OFFSET ?", 2);
        InfoTabConnections tabs;
        DatabaseRunnable job(0, path, &tabs, {"Many"});
        QThreadPool::globalInstance()->start(&job);
        QVERIFY(gate.waitUntilHeld(120000));
        // While the second read is held only the first block has been counted. The request then
        // waits for the end of block two, which gives the 4000 checked below.
        QCOMPARE(job.currentCount(), 2000);
        job.requestCancel();
        gate.open();
        QVERIFY(job.waitForFinished(120000));
        QVERIFY(job.isCancelled());
        QVERIFY(!job.isFailed());
        QCOMPARE(job.currentCount(), 4000);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the old workbook"));
        old.close();
        QCOMPARE(QDir(files.path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".part")), QStringList());
        QCOMPARE(service->rowCount(QStringLiteral("Many")), rows);
    }

    // A mode that is neither import nor export never counts as started, yet it must report its
    // end, or run() would wait for ever.
    void otherModesDoNothing()
    {
        InfoTabConnections tabs;
        auto job = run(7, QStringLiteral("x.xls"), tabs);
        QCOMPARE(job->result(), 0);
        QVERIFY(!job->isStarted());
        QVERIFY(job->isFinished());
    }
};

QTEST_GUILESS_MAIN(TstDatabaseTransfer)
#include "tst_database_transfer.moc"
