// The OLE DB back end, its table model and the factory, on real workbooks
// written by openpyxl and xlwt and read back by openpyxl and xlrd.
#include "../WorkbookFixture.h"

#include "common/tools/Tools.h"
#include "database/external/OLEDBTableModel.h"
#include "database/external/SqlOLEDB.h"
#include "database/external/SqlProtocolFactory.h"
#include "database/external/SqlQtDatabase.h"

#include <AdoConnectionString.h>
#include <QAxObject.h>

#include <QFile>
#include <QSqlField>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Drives the OLE DB back end from connection string to file on disk, with each workbook test
// starting from a freshly written workbook. A test sets kind and database name, opens, works
// through the back end or the table model it hands out, and closes. Tests that check what was
// stored then read the file back through a separate Python process. Result checks lean on each
// other: an empty string from open means success, and isOpen, kind and errorText together show how
// a failed call left the connection. The temporary directory is the one thing the tests share, so
// a file name reused by several data rows has to be built anew.
class TstSqlOledb : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and is deleted with it, so files left by one test are still
    // there for the later ones.
    QTemporaryDir dir;

    // Ends the whole run through qFatal when the writer fails, since no check on a missing
    // workbook would mean anything. Callers therefore get a path that needs no further test.
    QString fixture(const QString &kind, const QString &name)
    {
        const QString path = dir.filePath(name);
        // Data-driven tests ask for the same name once per row, as with fault.xlsx. Removing the
        // old file keeps the edits of one row from reaching the next.
        QFile::remove(path);
        if (!workbook::make(kind, path))
            qFatal("cannot make %s", qPrintable(name));
        return path;
    }

    // Hands the back end over even when open failed, with the reason only logged. A caller that
    // depends on the connection finds out from isOpen or from its first failing check.
    std::unique_ptr<SqlOLEDB> openBook(const QString &path)
    {
        auto db = std::make_unique<SqlOLEDB>();
        // Must be set before open, because the provider and its properties are chosen from the
        // kind.
        db->kind = QStringLiteral("Microsoft Excel");
        db->databaseName = path;
        const QString error = db->open();
        if (!error.isEmpty())
            qWarning() << error;
        return db;
    }

private slots:
    // Each row gives the exact text expected, so a change in quoting, in the order of keywords or
    // in the choice of provider shows up here.
    void connectionStrings_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("integrated");
        QTest::addColumn<QString>("expected");
        const QString ace = QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=");
        const QString jet = QStringLiteral("Provider='Microsoft.JET.OLEDB.4.0';Data Source=");
        QTest::newRow("xlsx") << "Microsoft Excel" << "staff.xlsx" << "" << "" << true
                              << ace + "staff.xlsx;Extended Properties=\"Excel 12.0 Xml;HDR=YES;IMEX=2\"";
        // The suffix is compared by case: staff.xlsx gets the ACE provider with Excel 12.0 Xml,
        // while staff.XLSX falls through to Jet with Excel 8.0, just as xlsm does below.
        QTest::newRow("XLSX") << "Microsoft Excel" << "staff.XLSX" << "" << "" << true
                              << jet + "staff.XLSX;Extended Properties=\"Excel 8.0;HDR=YES;IMEX=2\"";
        QTest::newRow("xlsm") << "Microsoft Excel" << "staff.xlsm" << "" << "" << true
                              << jet + "staff.xlsm;Extended Properties=\"Excel 8.0;HDR=YES;IMEX=2\"";
        // The password keyword is written even when the password is empty. For Access too, only
        // the lower-case suffix selects ACE.
        QTest::newRow("accdb") << "Microsoft Access" << "club.accdb" << "" << "" << true
                               << "Provider='Microsoft.ACE.OLEDB.12.0';Data Source=club.accdb;Jet OLEDB:Database Password=";
        QTest::newRow("ACCDB") << "Microsoft Access" << "club.ACCDB" << "" << "pw" << true
                               << jet + "club.ACCDB;Jet OLEDB:Database Password=pw";
        // An empty result means no connection string could be made. An empty name gives it, and so
        // does a kind that differs from the known ones by case or spelling, as in the next two
        // rows.
        QTest::newRow("empty name") << "Microsoft Excel" << "" << "" << "" << true << "";
        QTest::newRow("kind by case") << "microsoft excel" << "staff.xlsx" << "" << "" << true << "";
        QTest::newRow("other kind") << "SqlOLEDB" << "staff.xlsx" << "" << "" << true << "";
        // With integrated security the user and password are left out although both are filled in.
        QTest::newRow("sql integrated") << "Microsoft SQL Server" << "db" << "sa" << "pw" << true
                                        << "Provider=SQLOLEDB;Data Source=srv;Initial Catalog=db;Integrated Security=SSPI;";
        // A semicolon would end the value, so p;w is wrapped in double quotes. The plain user name
        // stays bare.
        QTest::newRow("sql login") << "Microsoft SQL Server" << "db" << "sa" << "p;w" << false
                                   << "Provider=SQLOLEDB;Data Source=srv;Initial Catalog=db;User ID=sa;Password=\"p;w\";";
        // A name that looks like a QString::arg placeholder has to come through unchanged. Filling
        // the text by chained arg calls would put the user into the %1 or %2 of an earlier value.
        QTest::newRow("placeholder kept") << "Microsoft SQL Server" << "%2" << "%1" << "x" << false
                                          << "Provider=SQLOLEDB;Data Source=srv;Initial Catalog=%2;User ID=%1;Password=x;";
        // A quote inside a quoted value is doubled: a"b;c becomes "a""b;c", with the outer quotes
        // there to hold the semicolon.
        QTest::newRow("quote and semicolon") << "Microsoft Excel" << "/t/a\"b;c.xlsx" << "" << "" << true
                                             << ace + "\"/t/a\"\"b;c.xlsx\";Extended Properties=\"Excel 12.0 Xml;HDR=YES;IMEX=2\"";
        // A leading blank also forces quotes, as it could be trimmed otherwise. The quoted
        // password keeps ;Provider=y inside its own value, so it cannot add a second Provider.
        QTest::newRow("edge blank") << "Microsoft Access" << " club.mdb" << "" << "x;Provider=y" << true
                                    << jet + "\" club.mdb\";Jet OLEDB:Database Password=\"x;Provider=y\"";
    }

    // Only builds and parses text: nothing is opened, so the file names in the rows need not
    // exist.
    void connectionStrings()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, integrated);
        QFETCH(QString, expected);
        SqlOLEDB db;
        db.kind = kind;
        db.databaseName = name;
        db.userName = user;
        db.password = password;
        db.hostName = QStringLiteral("srv");
        db.integratedSecurity = integrated;
        const QString text = SqlOLEDB::connectionString(db);
        QCOMPARE(text, expected);
        // The stand-in reads the values back whole.
        if (!text.isEmpty()) {
            const auto pairs = ado::parseConnectionString(text);
            // The database name travels as Initial Catalog for the server kind and as Data Source
            // for the file kinds. Comparing it with the input proves that the quoting can be
            // undone.
            QCOMPARE(ado::connectionStringKeyword(pairs, kind.contains("SQL") ? "Initial Catalog" : "Data Source"), name);
            if (kind == QLatin1String("Microsoft Access"))
                QCOMPARE(ado::connectionStringKeyword(pairs, "Jet OLEDB:Database Password"), password);
            QCOMPARE(ado::connectionStringKeyword(pairs, "Provider").isEmpty(), false);
        }
    }

    // The factory compares names exactly: MySQL gives the Qt back end, while mysql, an empty name
    // and any other name tried here give the OLE DB one.
    void factoryPicksByExactKind()
    {
        for (const char *k : {"MySQL", "ODBC", "SQLite3", "Oracle"}) {
            std::unique_ptr<SqlProtocol> p(createSqlProtocol(QString::fromLatin1(k)));
            QVERIFY2(dynamic_cast<SqlQtDatabase *>(p.get()), k);
            // The factory uses the kind to pick the class but does not store it in the Qt back
            // end, so the caller has to set the field.
            QVERIFY(p->kind.isEmpty());
        }
        for (const char *k : {"mysql", "Microsoft Excel", "SqlOLEDB", ""}) {
            std::unique_ptr<SqlProtocol> p(createSqlProtocol(QString::fromLatin1(k)));
            QVERIFY2(dynamic_cast<SqlOLEDB *>(p.get()), k);
            QCOMPARE(p->driverLabel, QStringLiteral("ole db"));
        }
        // Another kind has no connection string: ADO's own error.
        std::unique_ptr<SqlProtocol> p(createSqlProtocol(QStringLiteral("microsoft excel")));
        p->kind = QStringLiteral("microsoft excel");
        // A real, writable workbook gets past the file check, which leaves the missing connection
        // string as the reason for the failure.
        p->databaseName = fixture(QStringLiteral("staff-xlsx"), QStringLiteral("other.xlsx"));
        QVERIFY(p->open().contains(QLatin1String("Data source name not found")));
        QVERIFY(!p->isOpen);
    }

    // Runs every call on a back end that was never opened. Each must answer with an empty or false
    // result and must not crash.
    void closedBackEndAnswersEmpty()
    {
        SqlOLEDB db;
        db.kind = QStringLiteral("Microsoft Excel");
        db.databaseName = QStringLiteral("kept.xlsx");
        QList<QVariant> values;
        QVERIFY(db.tableNames().isEmpty());
        QVERIFY(db.fieldTypes("Staff$").isEmpty());
        QVERIFY(db.textFieldNames("Staff$").isEmpty());
        QVERIFY(db.value("Staff$", "Name", 0).toString().isEmpty());
        QVERIFY(db.imageValue("Staff$", "Name", 0).value<QImage>().isNull());
        QCOMPARE(db.rowCount("Staff$"), 0);
        // The order matters from here: the error text is read straight after the empty name, and
        // again after a count on a named sheet, to tell the two paths apart.
        QCOMPARE(db.rowCount(""), 0);
        QVERIFY(db.errorText().isEmpty()); // no ADO call for an empty name
        QCOMPARE(db.countColumnValues("Staff$", "Name"), 0);
        QVERIFY(!db.errorText().isEmpty()); // ADO: the connection is closed
        QVERIFY(!db.updateValue("Staff$", "Name", "x", "Note", "y"));
        QVERIFY(!db.createTable("T", {"a"}));
        QVERIFY(!db.execute("SELECT 1"));
        // The check methods report by text, where an empty string means the column passed, so a
        // closed connection needs a message of its own.
        QCOMPARE(db.checkKeyColumn("Staff$", "Age"), QStringLiteral("DataBase open fail."));
        QCOMPARE(db.checkColumn("Staff$", "Age", values), QStringLiteral("DataBase open fail."));
        QVERIFY(db.tableModel("Staff$") == nullptr);
        QVERIFY(db.rowValues("Staff$", 0, 0).isEmpty());
        db.close();
        // Closing a back end that was never open leaves the database name in place.
        QCOMPARE(db.databaseName, QStringLiteral("kept.xlsx"));
    }

    // Opening checks the file first. A driver that creates missing databases would otherwise leave
    // an empty file behind and report success.
    void fileCheckCreatesNothing()
    {
        SqlOLEDB excel;
        excel.kind = QStringLiteral("Microsoft Excel");
        // With no file name at all, Excel gets a different text, a hint about the file format.
        QVERIFY(excel.open().contains(QLatin1String("'xlsx' as 'xls'")));
        const QString missing = dir.filePath(QStringLiteral("missing.xlsx"));
        excel.databaseName = missing;
        QVERIFY(excel.open().startsWith(QLatin1String("Please try the following.")));
        QVERIFY(!QFile::exists(missing));
        QVERIFY(!excel.isOpen);

        const QString readOnly = fixture(QStringLiteral("staff-xlsx"), QStringLiteral("ro.xlsx"));
        // Takes the write permission away, so that an existing file that cannot be written gets
        // the same advice as a missing one.
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup);
        excel.databaseName = readOnly;
        QVERIFY(excel.open().startsWith(QLatin1String("Please try the following.")));

        SqlOLEDB access;
        access.kind = QStringLiteral("Microsoft Access");
        access.databaseName = missing;
        // The Access text is compared whole.
        QCOMPARE(access.open(), QStringLiteral("Please try the following.\n.Disconnect other connections to the "
                                              "database file and close.\n.Ensure database file attributes are not read-only."));
    }

    // Sheets are listed under their names with a trailing $, and the order in the list is part of
    // what is checked.
    void workbookSchemaAndReads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("tables");
        QTest::newRow("xlsx") << "staff-xlsx" << "staff.xlsx" << QStringList{"Staff$", "Monthly Data$"};
        QTest::newRow("xls") << "staff-xls" << "staff.xls" << QStringList{"Staff$", "Second$"};
    }

    void workbookSchemaAndReads()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(QStringList, tables);
        auto db = openBook(fixture(kind, file));
        QVERIFY(db->isOpen);
        QCOMPARE(db->tableNames(), tables);
        // The header row is not counted, as the connection string has HDR=YES: Ann, Bob and O'Neil
        // make three.
        QCOMPARE(db->rowCount("Staff$"), 3);
        QCOMPARE(db->countColumnValues("Staff$", "Note"), 3); // the empty cell counts
        QCOMPARE(db->textFieldNames("Staff$"), (QStringList{"Name", "Age", "Joined", "Note"}));
        QVERIFY(db->binaryFieldNames("Staff$").isEmpty());
        // A negative row is taken as row 0, so -5 answers Ann. Rows past the end are not pulled
        // back in the same way: row 3 of three is already empty.
        QCOMPARE(db->value("Staff$", "Name", -5).toString(), QStringLiteral("Ann"));
        QCOMPARE(db->value("Staff$", "Name", 2).toString(), QStringLiteral("O'Neil"));
        QCOMPARE(db->value("Staff$", "Name", 3).toString(), QString());
        // Further past the end there is no row either, never record 0's.
        QCOMPARE(db->value("Staff$", "Name", 4).toString(), QString());
        QCOMPARE(db->value("Staff$", "Name", 40).toString(), QString());
        // The arguments are the number of columns, then the row. So 2, 1 below gives the first two
        // cells of Bob's row, and asking for 0 columns gives nothing.
        QVERIFY(db->rowValues("Staff$", 2, 4).isEmpty());
        QVERIFY(db->rowValues("Staff$", 2, 3).isEmpty());
        QCOMPARE(db->value("Staff$", "Age", 1).toString(), QStringLiteral("42"));
        QCOMPARE(db->value("Staff$", "Joined", 0).toString(),
                 Tools::dateTimeText(QDateTime(QDate(2024, 3, 5), QTime(0, 0))));
        // An empty cell reads as an empty string, the same answer as a row that does not exist.
        // Callers who need to tell them apart must check rowCount.
        QCOMPARE(db->value("Staff$", "Note", 1).toString(), QString());
        QCOMPARE(db->rowValues("Staff$", 2, 1), (QStringList{"Bob", "42"}));
        QVERIFY(db->rowValues("Staff$", 0, 1).isEmpty());
        QCOMPARE(db->loadTable("Staff$").size(), 9);
        QCOMPARE(db->columnValuesCounted("Staff$", "Name"), (QStringList{"Ann", "Bob", "O'Neil"}));
        // Asks for four values from a sheet of three rows. The answer is an empty list, not the
        // three that exist.
        int tooMany = 4;
        QVERIFY(db->columnValues("Staff$", "Name", &tooMany).isEmpty());
        // Numbers are accepted as a key column and text is not, so Age passes and Name is refused.
        QCOMPARE(db->checkKeyColumn("Staff$", "Age"), QString());
        QCOMPARE(db->checkKeyColumn("Staff$", "Name"), QStringLiteral("PrimaryKey record format error."));
        QList<QVariant> values;
        // checkColumn adds to the list it is given and does not clear it: two calls over three
        // rows leave 6 values. A caller reusing a list has to empty it first.
        db->checkColumn("Staff$", "Age", values);
        db->checkColumn("Staff$", "Age", values);
        QCOMPARE(values.size(), 6);
        QCOMPARE(db->readColumnTypes("SELECT [Name], [Age] FROM [Staff$]").size(), 3);
        QVERIFY(db->databaseKind().isEmpty());
        db->close();
        // Closing an open connection also resets kind and port, so both must be set again before
        // the same object is opened for another source.
        QVERIFY(db->kind.isEmpty());
        QCOMPARE(db->port, -1);
    }

    // Covers sheet names that need care inside brackets: a blank in the middle works, a leading
    // blank is refused with an error text, for reading and for writing.
    void quotedSheetsAndBlanks()
    {
        auto db = openBook(fixture(QStringLiteral("staff-xlsx"), QStringLiteral("names.xlsx")));
        QCOMPARE(db->rowCount("Monthly Data$"), 2);
        QCOMPARE(db->value("Monthly Data$", "Total", 1).toString(), QStringLiteral("12.5"));
        QCOMPARE(db->rowCount(" Staff$"), 0); // written ['  Staff$']: no such sheet
        QVERIFY(!db->errorText().isEmpty());
        QVERIFY(!db->createTable(" Lead", {"a"}));
        QVERIFY(!db->errorText().isEmpty());
        QVERIFY(!db->insertRecord(" Lead", {"a"}, {"1"}));
        QVERIFY(!db->errorText().isEmpty());
        // A bracket in a name cannot end the name early.
        QCOMPARE(db->rowCount("Staff$] ; DROP TABLE [Staff$"), 0);
        // The full count shows that the DROP in the name before was read as part of one odd sheet
        // name and never ran.
        QCOMPARE(db->rowCount("Staff$"), 3);
        db->close();
    }

    void writesGoBackToTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::newRow("xlsx") << "staff-xlsx" << "write.xlsx";
        QTest::newRow("xls") << "staff-xls" << "write.xls";
    }

    // Makes every kind of write through the back end, then judges them by the file itself, so a
    // change kept only in memory would fail.
    void writesGoBackToTheFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        const QString path = fixture(kind, file);
        auto db = openBook(path);
        // The apostrophe stands both in the key and in the new value, so each has to be escaped in
        // the statement.
        QVERIFY(db->updateValue("Staff$", "Name", QStringLiteral("O'Neil"), "Note", QStringLiteral("it's")));
        // The key is passed as a number and has to match the numeric Age cell. 42 is Bob's row.
        QVERIFY(db->updateValue("Staff$", "Age", 42, "Note", QStringLiteral("numeric key")));
        // Starts from a row number out of range to show that even an update that fails sets
        // currentRow back to 0.
        db->currentRow = -3;
        QVERIFY(!db->updateValue("Staff$", "Name", "Ann", "NoSuchColumn", "x"));
        QCOMPARE(db->currentRow, 0);
        QCOMPARE(db->value("Staff$", "Note", 2).toString(), QStringLiteral("it's"));
        QVERIFY(db->createTable("New", {"a", "b"}));
        QVERIFY(db->insertRecord("New", {"a", "b"}, {"1", "x'y"}));
        // dropTable takes no name and works on Sheet1 alone, so it fails until the next line
        // creates that sheet.
        QVERIFY(!db->dropTable()); // no Sheet1 here
        QVERIFY(db->createTable("Sheet1", {"gone"}));
        QVERIFY(db->dropTable());
        QVERIFY(db->execute("UPDATE [Staff$] SET [Note] = 'all'  WHERE [Name] = 'Ann'"));
        QVERIFY(!db->execute("UPDATE [Nothing$] SET [x] = 1"));
        // The Python reader is another process and sees only what is on disk, so the connection is
        // closed before the dump.
        db->close();
        const QString text = workbook::dump(path);
        QVERIFY2(text.contains(QLatin1String("O'Neil|27")) && text.contains(QLatin1String("it's")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("numeric key")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("New:\na|b\n1|x'y")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("Sheet1:")), qPrintable(text));
        // Note is the last column, so its text follows a separator in the dumped line.
        QVERIFY2(text.contains(QLatin1String("|all")), qPrintable(text));
    }

    // Follows one model through reading, sorting, editing, inserting and a refused write,
    // comparing it with what the back end reads from the sheet.
    void tableModelOverASheet()
    {
        auto db = openBook(fixture(QStringLiteral("staff-xlsx"), QStringLiteral("model.xlsx")));
        auto *model = qobject_cast<OLEDBTableModel *>(db->tableModel("Staff$"));
        QVERIFY(model);
        QCOMPARE(model->columnCount(), 4);
        QCOMPARE(model->rowCount(), 3);
        // An empty key name means the sheet has no primary key, which decides how the edits below
        // find their row.
        QVERIFY(model->primaryKeyName().isEmpty());
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Joined"));
        QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
        QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Ann"));
        QCOMPARE(model->data(model->index(0, 2)).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        // Sorting by Age downwards puts Bob, 42, in model row 0, while he stays in row 1 of the
        // sheet. That is why the edit goes to index 0 and is read back from row 1.
        model->sort(1, Qt::DescendingOrder);
        QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("Bob"));
        // No key: the row is found by every field, the empty note as IS NULL.
        QVERIFY(model->setData(model->index(0, 3), QStringLiteral("edited"), Qt::EditRole));
        QCOMPARE(db->value("Staff$", "Note", 1).toString(), QStringLiteral("edited"));
        QVERIFY(model->setData(model->index(0, 3), QStringLiteral("edited"), Qt::EditRole)); // unchanged
        // The new row is stored at once with filler values: "/" for text, 0 for numbers and a
        // filled date. It comes last in the sheet, as row 3.
        QVERIFY(model->insertRows(0, 1));
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(db->value("Staff$", "Name", 3).toString(), QStringLiteral("/"));
        QCOMPARE(db->value("Staff$", "Age", 3).toString(), QStringLiteral("0"));
        const QDateTime stamped = QDateTime::fromString(
            db->readColumnTypes("SELECT [Joined] FROM [Staff$]").last().toStringList().first(), Qt::ISODate);
        Q_UNUSED(stamped);
        QVERIFY(!db->value("Staff$", "Joined", 3).toString().isEmpty());
        // A write the provider refuses is answered false.
        db->adoConnection()->raiseFaultOn(QStringLiteral("Execute(QString)"));
        QVERIFY(!model->setData(model->index(1, 3), QStringLiteral("lost"), Qt::EditRole));
        QCOMPARE(model->rowCount(), 4);
        // Replaced by the next call, gone with close.
        QVERIFY(db->tableModel(QString()) == nullptr);
        db->close();
        QVERIFY(db->tableModel("Staff$") == nullptr);
    }

    // Builds its own table, since the sheets of the fixture have no primary key, and checks what
    // the model does differently once there is one.
    void modelWithKeyAndDefaults()
    {
        auto db = openBook(fixture(QStringLiteral("staff-xlsx"), QStringLiteral("keyed.xlsx")));
        QVERIFY(db->execute("CREATE TABLE [K] ([id] INTEGER PRIMARY KEY, [v] TEXT DEFAULT 'dflt', [n] DOUBLE, [w] TEXT)"));
        QVERIFY(db->execute("INSERT INTO [K] ([id], [v], [n], [w]) VALUES (7, 'a', 1.5, 'x')"));
        auto *model = qobject_cast<OLEDBTableModel *>(db->tableModel("K$"));
        QVERIFY(model);
        QCOMPARE(model->primaryKeyName(), QStringLiteral("id"));
        QCOMPARE(model->columnCount(), 4);
        // The key is left out of the insert; the default, 0 and "/" go in.
        QVERIFY(model->insertRows(1, 1));
        QCOMPARE(model->rowCount(), 2);
        // The new row's key is not known to the test, so the row is found as the one that is not
        // 7.
        QCOMPARE(db->readColumnTypes("SELECT [v], [n], [w] FROM [K$] WHERE [id] <> 7").value(0).toStringList(),
                 (QStringList{"dflt", "0", "/"}));
        // Edits are keyed by the primary key alone.
        QVERIFY(model->setData(model->index(0, 3), QStringLiteral("y'z"), Qt::EditRole));
        QCOMPARE(db->readColumnTypes("SELECT [w] FROM [K$] WHERE [id] = 7").value(0).toStringList(), QStringList{"y'z"});
        // Checked rows are deleted, sorting clears the marks.
        emit model->signalSelectAll(true);
        QCOMPARE(model->checkState(0), 2);
        model->sort(0, Qt::AscendingOrder);
        QCOMPARE(model->checkState(0), 0);
        // Marks just the second row, the one inserted above, so the row with key 7 must be what
        // remains in both the model and the table.
        QVERIFY(model->setData(model->index(1, 0), 2, Qt::CheckStateRole));
        QVERIFY(model->removeCheckedRows());
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(db->rowCount("K$"), 1);
        db->close();
    }

    // Writes one after another on a keyless sheet: each hits only its own row,
    // and a write whose row cannot be told apart from none is refused.
    void keylessWritesHitTheirRowOnly_data()
    {
        QTest::addColumn<bool>("editFirst");
        QTest::addColumn<QString>("expected");
        // Model row 0 turns r1 into r1e, then row 2 is deleted, which is r3. The edited row must
        // still be known by its new values for the later write to leave it alone.
        QTest::newRow("edit 1, delete 3") << true << "F:\na|b\nr1e|1\nr2|2\nr4|4\nr5|5";
        // After r1 is deleted the rows move up, so model row 3 is now r5, not r4. A model still
        // holding the old positions would change the wrong row.
        QTest::newRow("delete 1, edit 4") << false << "F:\na|b\nr2|2\nr3|3\nr4|4\nr5e|5";
    }

    void keylessWritesHitTheirRowOnly()
    {
        QFETCH(bool, editFirst);
        QFETCH(QString, expected);
        const QString path = fixture(QStringLiteral("staff-xlsx"), QStringLiteral("keyless.xlsx"));
        auto db = openBook(path);
        QVERIFY(db->execute("CREATE TABLE [F] ([a] TEXT, [b] DOUBLE)"));
        for (int i = 1; i <= 5; ++i)
            QVERIFY(db->execute(QStringLiteral("INSERT INTO [F] ([a], [b]) VALUES ('r%1', %1)").arg(i)));
        auto *model = qobject_cast<OLEDBTableModel *>(db->tableModel("F$"));
        QVERIFY(model);
        QCOMPARE(model->rowCount(), 5);
        if (editFirst) {
            QVERIFY(model->setData(model->index(0, 0), QStringLiteral("r1e"), Qt::EditRole));
            // Statement type 4 is the delete, the same number that gives DELETE FROM in
            // modelStatements.
            QVERIFY(model->submitStatement(4, model->index(2, 0), QSqlRecord()));
        } else {
            QVERIFY(model->submitStatement(4, model->index(0, 0), QSqlRecord()));
            QVERIFY(model->setData(model->index(3, 0), QStringLiteral("r5e"), Qt::EditRole));
        }
        QCOMPARE(model->rowCount(), 4);
        // No row's key record: the write is refused, the sheet untouched.
        QVERIFY(!model->deleteRow(model->index(9, 0)));
        QSqlRecord values = model->record(model->index(0, 0));
        QVERIFY(!model->updateRow(model->index(9, 0), values));
        db->close();
        // Cuts away the sheets dumped before F and puts back the heading that the cut removed, so
        // the comparison covers this one sheet exactly.
        QCOMPARE(workbook::dump(path).section(QStringLiteral("\nF:"), 1).prepend("F:"), expected);
    }

    // Checked rows go by the records they had when checked, so rows that
    // match twice or never do not shift the rest.
    void checkedRowsGoByTheirRecords()
    {
        const QString path = fixture(QStringLiteral("staff-xlsx"), QStringLiteral("checked.xlsx"));
        auto db = openBook(path);
        QVERIFY(db->execute("CREATE TABLE [C] ([a] TEXT)"));
        for (const char *v : {"x", "x", "y", "z", "w"})
            QVERIFY(db->execute(QStringLiteral("INSERT INTO [C] ([a]) VALUES ('%1')").arg(QLatin1String(v))));
        auto *model = qobject_cast<OLEDBTableModel *>(db->tableModel("C$"));
        QVERIFY(model);
        // Rows 0 and 3 hold x and z. Deleting by the record x removes both x rows and leaves y, z,
        // w, where position 3 no longer exists. Going by the saved record still finds z, so y and
        // w remain.
        for (int r : {0, 3})
            QVERIFY(model->setData(model->index(r, 0), 2, Qt::CheckStateRole));
        QVERIFY(model->removeCheckedRows());
        db->close();
        QCOMPARE(workbook::dump(path).section(QStringLiteral("\nC:"), 1).prepend("C:"), QStringLiteral("C:\na\ny\nw"));
    }

    // Needs no connection: the model gets a null back end, and only the building of statements and
    // the type helpers are used.
    void modelStatements()
    {
        // The kind decides how dates are written. For Access they stand between # signs.
        OLEDBTableModel model(QStringLiteral("Microsoft Access"), nullptr);
        QSqlRecord record;
        record.append(QSqlField(QStringLiteral("Name"), QVariant::String));
        record.setValue(0, QStringLiteral("O'Neil"));
        QSqlField when(QStringLiteral("When"), QVariant::DateTime);
        when.setValue(QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
        record.append(when);
        // A field with no value must become IS NULL, because a comparison with = NULL matches no
        // row in SQL.
        QSqlField none(QStringLiteral("Gone"), QVariant::String);
        record.append(none);
        QCOMPARE(model.sqlStatement(0, "T", record),
                 QStringLiteral("WHERE [Name] = 'O''Neil' AND [When] = #2024-01-02 00:00:00# AND [Gone] IS NULL"));
        QCOMPARE(model.sqlStatement(1, " T", QSqlRecord()), QStringLiteral("SELECT * FROM [' T']"));
        // With an empty record the delete has no WHERE and would empty the table, so a caller has
        // to supply the condition. The closing bracket in the name is doubled to keep it inside
        // the identifier.
        QCOMPARE(model.sqlStatement(4, "a]b", QSqlRecord()), QStringLiteral("DELETE FROM [a]]b]"));
        QVERIFY(model.sqlStatement(2, "T", QSqlRecord()).isEmpty());
        // With the last argument true, a null value becomes the filler used for new rows: "/" for
        // type code 130 and 0 for type code 3.
        QCOMPARE(OLEDBTableModel::typedValue(130, QVariant(), true), QVariant(QStringLiteral("/")));
        QCOMPARE(OLEDBTableModel::typedValue(3, QVariant(), true), QVariant(0));
        QCOMPARE(OLEDBTableModel::valueTypeOf(135), QVariant::DateTime);
        QCOMPARE(OLEDBTableModel::valueTypeOf(20), QVariant::String);
    }

    void faultsEndClosed_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("operation");
        // The position of a name is the operation number used by the switch in faultsEndClosed, so
        // the list, the loop bound and the cases have to change together.
        const char *names[] = {"tableNames", "fieldTypes", "rowCount", "countColumnValues", "columnValues",
                               "loadTable", "createTable", "insertRecord", "dropTable", "execute"};
        for (int i = 0; i < 10; ++i)
            QTest::newRow(names[i]) << (i == 0 ? "OpenSchema(int)" : "Execute(QString)") << i;
        // The exception comes while loadTable walks through its records, after the statement
        // itself has succeeded.
        QTest::newRow("property inside") << "EOF" << 5;
    }

    // An exception in any operation has to give that operation's empty answer, close the
    // connection and keep the error text. The same object must then be able to open again.
    void faultsEndClosed()
    {
        QFETCH(QString, member);
        QFETCH(int, operation);
        auto db = openBook(fixture(QStringLiteral("staff-xlsx"), QStringLiteral("fault.xlsx")));
        QVERIFY(db->isOpen);
        // Set only after open has succeeded, so that the exception hits the operation under test.
        db->adoConnection()->raiseFaultOn(member);
        // Matches the three rows of the sheet. Any other number would give an empty list for that
        // reason alone and hide the effect of the exception.
        int three = 3;
        // Starts false, so an operation number without a case fails the check below.
        bool emptyResult = false;
        switch (operation) {
        case 0: emptyResult = db->tableNames().isEmpty(); break;
        case 1: emptyResult = db->fieldTypes("Staff$").isEmpty(); break;
        case 2: emptyResult = db->rowCount("Staff$") == 0; break;
        case 3: emptyResult = db->countColumnValues("Staff$", "Name") == 0; break;
        case 4: emptyResult = db->columnValues("Staff$", "Name", &three).isEmpty(); break;
        case 5: emptyResult = db->loadTable("Staff$").isEmpty(); break;
        case 6: emptyResult = !db->createTable("T", {"a"}); break;
        case 7: emptyResult = !db->insertRecord("Staff$", {"Name"}, {"x"}); break;
        case 8: emptyResult = !db->dropTable(); break;
        case 9: emptyResult = !db->execute("SELECT 1"); break;
        }
        QVERIFY(emptyResult);
        QVERIFY(!db->isOpen);
        QVERIFY(db->kind.isEmpty());
        // The text has to survive the close that the exception caused, or the user would never see
        // the reason.
        QCOMPARE(db->errorText(), QStringLiteral("Ole db exception fault"));
        QVERIFY(db->adoConnection()->isNull());
        // Open takes the control again.
        db->kind = QStringLiteral("Microsoft Excel");
        db->databaseName = dir.filePath(QStringLiteral("fault.xlsx"));
        QCOMPARE(db->open(), QString());
        QCOMPARE(db->rowCount("Staff$"), 3);
    }

    void faultInsideOpen()
    {
        SqlOLEDB db;
        db.kind = QStringLiteral("Microsoft Excel");
        db.databaseName = fixture(QStringLiteral("staff-xlsx"), QStringLiteral("openfault.xlsx"));
        // Names the exact signature of the call and is set before open, so the exception comes
        // from inside open itself.
        db.adoConnection()->raiseFaultOn(QStringLiteral("Open(QString,QString,QString,int)"));
        QCOMPARE(db.open(), QStringLiteral("Ole db exception fault"));
        QVERIFY(!db.isOpen);
        QCOMPARE(db.kind, QStringLiteral("Microsoft Excel")); // open does not close
    }

    // Gets past the back end's own checks on purpose, so that the errors seen come from the
    // database drivers.
    void accessAndServerErrorsComeFromTheirDrivers()
    {
        const QString notAccess = dir.filePath(QStringLiteral("club.accdb"));
        QFile f(notAccess);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file exists and can be written, which satisfies the file check, but its content is
        // no database.
        f.write("this is not an Access database\n");
        f.close();
        SqlOLEDB access;
        access.kind = QStringLiteral("Microsoft Access");
        access.databaseName = notAccess;
        const QString accessError = access.open();
        QVERIFY2(!accessError.isEmpty(), "MDB Tools opened a text file");
        QVERIFY(!access.isOpen);

        // A port nobody listens on: take one and give it back.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // Has to be read before close, as a QTcpServer that no longer listens reports port 0.
        const quint16 port = server.serverPort();
        server.close();
        SqlOLEDB sql;
        sql.kind = QStringLiteral("Microsoft SQL Server");
        // SQL Server takes the port after a comma in the host name.
        sql.hostName = QStringLiteral("127.0.0.1,%1").arg(port);
        sql.databaseName = QStringLiteral("trunk_debug");
        // Selects the form of the connection string that carries a user and password.
        sql.integratedSecurity = false;
        sql.userName = QStringLiteral("sa");
        const QString sqlError = sql.open();
        QVERIFY2(!sqlError.isEmpty(), "FreeTDS reported no error");
        QVERIFY(!sql.isOpen);
    }
};

// Runs the private slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstSqlOledb)
#include "tst_sql_oledb.moc"
