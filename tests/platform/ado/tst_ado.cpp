/*
 * Drives the ADO-style objects (connection, command, recordset) by their call names and checks the
 * results against SQL, schema rowsets and the workbook files themselves. Tests that need a
 * workbook open or write one in a shared temporary directory, fill it by plain statements or by a
 * command with bound values, and read it back through a recordset or straight with the sheet
 * readers. Errors are followed through the exception signal, which a spy counts, as well as
 * through null or invalid results. Where a test reads the file back after writing it, the
 * connection is closed first, because the rows reach the workbook at close.
 */
#include "AdoEngine.h"
#include "Workbook.h"

#include <AdoConnectionString.h>
#include <QAxObject.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

// QtTest runs a slot named like a test with "_data" added before that test, and runs the test once
// for each row it gives. The tests share one object and one directory, but no open connection.
class TstAdo : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so a file made by one test is still there for the next.
    // Each test therefore uses file names of its own; a name used twice would open the earlier
    // workbook with its tables in it.
    QTemporaryDir dir;

    // A workbook engine on a new .xlsx, opened through the connection.
    std::unique_ptr<QAxObject> openBook(const QString &name)
    {
        // The path goes through connectionStringValue(), so a semicolon or a quote in it stays
        // part of the value. A spy can be set only on the returned object, so its count starts
        // after the open.
        auto c = std::make_unique<QAxObject>(QStringLiteral("ADODB.Connection"));
        c->dynamicCall("Open(QString,QString,QString,int)",
                       QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%1;Extended Properties=\"Excel 12.0 Xml;HDR=YES\"")
                           .arg(ado::connectionStringValue(dir.filePath(name))),
                       QString(), QString(), -1);
        return c;
    }

    // An .xlsx of one sheet "Data" with the given sheet and shared strings
    // parts (none when empty), zipped by Python.
    QString writeBook(const QString &name, const QString &sheet, const QString &strings)
    {
        // With the styles part left out, no cell of the book carries a number format.
        return writeSheets(name, {sheet}, strings, QString());
    }

    // An .xlsx of sheets "Data", "Data2", ... with their parts, and the
    // shared strings and styles parts (none when empty).
    QString writeSheets(const QString &name, const QStringList &sheets, const QString &strings, const QString &styles)
    {
        // The parts are taken as raw XML and written as they come, so a test can hand in cut or
        // unusual markup. The parent directory must exist; an existing file of that name is
        // replaced, since the script opens it with mode 'w'.
        const QString path = dir.filePath(name);
        // The sheets come last on the command line because their number varies: sys.argv[4:] takes
        // whatever follows the path, the strings and the styles. For two sheets the names are
        // 'Data' for i = 0 and 'Data2' for i = 1, and their relation ids are rId1 and rId2.
        const char *script =
            "import sys, zipfile\n"
            "path, strings, styles, sheets = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]\n"
            "ns = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'\n"
            "rel = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'\n"
            "names = ['Data' + (str(i + 1) if i else '') for i in range(len(sheets))]\n"
            "with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:\n"
            "    z.writestr('xl/workbook.xml', '<workbook xmlns=\"%s\" xmlns:r=\"%s\"><sheets>%s</sheets></workbook>' % (ns, rel,\n"
            "               ''.join('<sheet name=\"%s\" sheetId=\"%d\" r:id=\"rId%d\"/>' % (n, i + 1, i + 1) for i, n in enumerate(names))))\n"
            "    z.writestr('xl/_rels/workbook.xml.rels', '<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">%s</Relationships>'\n"
            "               % ''.join('<Relationship Id=\"rId%d\" Type=\"%s/worksheet\" Target=\"worksheets/sheet%d.xml\"/>' % (i + 1, rel, i + 1) for i in range(len(sheets))))\n"
            "    for i, sheet in enumerate(sheets):\n"
            "        z.writestr('xl/worksheets/sheet%d.xml' % (i + 1), sheet.encode('utf-8'))\n"
            "    if strings:\n"
            "        z.writestr('xl/sharedStrings.xml', strings.encode('utf-8'))\n"
            "    if styles:\n"
            "        z.writestr('xl/styles.xml', styles.encode('utf-8'))\n";
        // The arguments go to the process as a list with no shell between, so the XML needs no
        // quoting. Linux limits a single argument to 128 KiB, which bounds the size of one part.
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     QStringList{QStringLiteral("-c"), QString::fromLatin1(script), path, strings, styles} + sheets);
        // A Python that fails or takes over a minute is only reported here. The path is returned
        // either way, so it is the caller's own checks that fail the test.
        if (!python.waitForFinished(60000) || python.exitCode() != 0)
            qWarning() << python.readAllStandardError();
        return path;
    }

    // Names, types, row count and every value of each table of the open
    // workbook, read by "SELECT * FROM" (plain, or with a condition that
    // leaves no row out) through GetRows, as the import reads them.
    static QStringList readTables(QAxObject &c, bool plain)
    {
        // The names are collected first and the schema recordset is freed at the end of the inner
        // block, before a table is queried. If OpenSchema gives nothing, the list stays empty and
        // so does the result.
        QStringList tables;
        {
            std::unique_ptr<QAxObject> rs(c.querySubObject("OpenSchema(int)", 20));
            while (rs && !rs->property("EOF").toBool()) {
                tables.append(rs->querySubObject("Fields")->querySubObject("Item(QString)", QStringLiteral("TABLE_NAME"))
                                  ->property("Value").toString());
                rs->dynamicCall("MoveNext()");
            }
        }
        QStringList out;
        for (const QString &table : tables) {
            out.append(QStringLiteral("table ") + table);
            // The condition is true for every row, so both forms select the same data and differ
            // only in the statement's text. That difference is what sends the two reads down
            // different paths in heldSheetsReadAsStored().
            const QString from = QStringLiteral(" FROM [%1]").arg(table) + (plain ? QString() : QStringLiteral(" WHERE 1 = 1"));
            std::unique_ptr<QAxObject> count(c.querySubObject("Execute(QString)", QStringLiteral("SELECT COUNT(*)") + from));
            QAxObject *countField = count->querySubObject("Fields")->querySubObject("Item(int)", 0);
            // The type is recorded beside the value, so a count that is equal as text but of
            // another type still shows as a difference. The number is made a string first because
            // this form of arg() takes strings only.
            out.append(QStringLiteral("count %1 %2").arg(countField->property("Value").toString(),
                                                        QString::number(countField->property("Type").toInt())));
            std::unique_ptr<QAxObject> rs(c.querySubObject("Execute(QString)", QStringLiteral("SELECT *") + from));
            QAxObject *fields = rs->querySubObject("Fields");
            const int n = fields->property("Count").toInt();
            for (int i = 0; i < n; ++i) {
                QAxObject *f = fields->querySubObject("Item(int)", i);
                out.append(QStringLiteral("field %1 %2").arg(f->property("Name").toString(),
                                                            QString::number(f->property("Type").toInt())));
            }
            // In blocks, as the import reads.
            for (int first = 0; !rs->property("EOF").toBool(); first += 3) {
                // The move counts from the first record, not from where the last GetRows stopped.
                // With seven rows the blocks start at 0, 3 and 6, and the last one holds a single
                // record.
                rs->dynamicCall("Move(int,AdBookmarkFirst)", first);
                // GetRows at EOF raises an error, as getRowsTakesABlock() shows, and that would
                // spoil the caller's count of no exceptions.
                if (rs->property("EOF").toBool())
                    break;
                const QVariantList columns = rs->dynamicCall("GetRows(int)", 3).toList();
                // The outer list is by field, the inner by record, so a block is listed column by
                // column: 0,0 then 1,0 then 2,0 then 0,1. The order does not matter as long as
                // both reads use the same one.
                for (int col = 0; col < columns.size(); ++col) {
                    const QVariantList values = columns.at(col).toList();
                    // A text "x" in the first cell becomes "0,0 QString set x". The type name
                    // keeps a number apart from the same digits as text, and "null" or "set" keeps
                    // a missing value apart from an empty one, since both print as nothing. State
                    // and value are filled in by one arg() call, so a percent sign in the value is
                    // not taken for a place to fill.
                    for (int r = 0; r < values.size(); ++r)
                        out.append(QStringLiteral("%1,%2 %3 %4 %5")
                                       .arg(first + r)
                                       .arg(col)
                                       .arg(QString::fromLatin1(values.at(r).typeName()))
                                       .arg(values.at(r).isNull() ? QStringLiteral("null") : QStringLiteral("set"),
                                            values.at(r).toString()));
                }
            }
        }
        return out;
    }

private slots:
    void parsesByTheQuotingRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "A=1;B=two" << "B" << "two";
        // The keyword is asked for in lower case though the text has "Provider": the lookup must
        // ignore case.
        QTest::newRow("single quoted") << "Provider='Microsoft.JET.OLEDB.4.0';X=1" << "provider" << "Microsoft.JET.OLEDB.4.0";
        // Inside the quotes the semicolon and the equals sign belong to the value, so HDR is no
        // keyword of its own here.
        QTest::newRow("double quoted") << "E=\"Excel 8.0;HDR=YES\";F=2" << "E" << "Excel 8.0;HDR=YES";
        // Two double quotes inside a double-quoted value stand for one, and the value goes on
        // after them: a, quote, b, semicolon, c.
        QTest::newRow("doubled quote") << "P=\"a\"\"b;c\"" << "P" << "a\"b;c";
        // The first "Provider=" lies inside the quoted Data Source and must stay text; the lookup
        // has to find the real pair after it.
        QTest::newRow("no injection") << "Data Source=\"x;Provider=evil\";Provider=SQLOLEDB" << "Provider" << "SQLOLEDB";
        // A keyword that is not there gives a string equal to the empty one. QCOMPARE does not
        // tell a null QString from an empty one, so this row does not fix which of the two it is.
        QTest::newRow("missing") << "A=1" << "B" << "";
    }

    void parsesByTheQuotingRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, keyword);
        QFETCH(QString, value);
        QCOMPARE(ado::connectionStringKeyword(ado::parseConnectionString(text), keyword), value);
    }

    void quotingRoundTrips()
    {
        // The values are picked for what could break the text apart: a separator, either kind of
        // quote, outer spaces that must not be trimmed, and nothing at all.
        for (const QString &v : {QStringLiteral("plain"), QStringLiteral("a;b"), QStringLiteral("it's"),
                                 QStringLiteral("say \"x\""), QStringLiteral(" edge "), QString()}) {
            const auto pairs = ado::parseConnectionString(QStringLiteral("K=") + ado::connectionStringValue(v) + ";Z=1");
            QCOMPARE(ado::connectionStringKeyword(pairs, "K"), v);
            // The pair after the value shows that the quoting ends where it should. A quote left
            // open would swallow ";Z=1" even if K still looked right.
            QCOMPARE(ado::connectionStringKeyword(pairs, "Z"), QStringLiteral("1"));
        }
    }

    void rewritesOnlyWhatSqliteLacks_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        // In a bracketed name "]]" stands for one "]", so [a]]b] is the name a]b and not the name
        // a with something left over.
        QTest::newRow("brackets") << "SELECT [a]]b] FROM [Sheet1$]" << "SELECT \"a]b\" FROM \"Sheet1$\"";
        // The single quotes that a sheet name with spaces carries inside the brackets are dropped,
        // but the space at its front is part of the name and stays.
        QTest::newRow("quoted sheet") << "SELECT * FROM [' Sheet1$']" << "SELECT * FROM \" Sheet1$\"";
        // Sheet1 is known as "Sheet1$", so the bare name in the table's place gets the "$". The
        // brackets inside the text literal are data and are left alone.
        QTest::newRow("named range") << "INSERT INTO [Sheet1] ([a]) VALUES ('[x]')" << "INSERT INTO \"Sheet1$\" (\"a\") VALUES ('[x]')";
        // The column has the name of a known sheet but does not stand where a table does, so it
        // gets no "$".
        QTest::newRow("create") << "CREATE TABLE [T] ([Sheet1] TEXT)" << "CREATE TABLE \"T$\" (\"Sheet1\" TEXT)";
        // PURGE goes, while the blanks around it are kept; the expected text ends in one space for
        // that reason.
        QTest::newRow("purge") << "DROP TABLE [Sheet1$] PURGE " << "DROP TABLE \"Sheet1$\" ";
        // A date between "#" marks becomes a quoted text with "T" between day and time. The last
        // row of this table holds the other side: "#1#" inside a text literal is not touched.
        QTest::newRow("date") << "SELECT 1 WHERE d = #2024-01-02 03:04:05#" << "SELECT 1 WHERE d = '2024-01-02T03:04:05'";
        QTest::newRow("count literal") << "SELECT COUNT('c') FROM [T$]" << "SELECT COUNT('c') FROM \"T$\"";
        QTest::newRow("not a date") << "SELECT '#1#', 2" << "SELECT '#1#', 2";
    }

    void rewritesOnlyWhatSqliteLacks()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(ado::rewriteForSqlite(in, {QStringLiteral("Sheet1$"), QStringLiteral("T$")}), out);
    }

    // An INSERT's text literals become parameters; anything else, or a
    // statement with parameters of its own, keeps them.
    void insertValuesBecomeParameters_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QStringList>("values");
        // The literal's doubled quote is undone on the way out: 'O''b' is handed over as O'b,
        // because a bound value is taken as it is. The spaces around the commas are kept.
        QTest::newRow("insert") << "INSERT INTO [T] ([a] , [b]) VALUES ('x' , 'O''b')"
                                << "INSERT INTO \"T$\" (\"a\" , \"b\") VALUES (? , ?)" << QStringList{"x", "O'b"};
        // An empty literal still takes a parameter and an entry in the list. Leaving it out would
        // shift the values after it by one place.
        QTest::newRow("empty and brackets") << "INSERT INTO [T] ([a], [b]) VALUES ('', '[x]')"
                                            << "INSERT INTO \"T$\" (\"a\", \"b\") VALUES (?, ?)" << QStringList{"", "[x]"};
        QTest::newRow("select") << "SELECT 'x' FROM [T$]" << "SELECT 'x' FROM \"T$\"" << QStringList();
        // The caller binds values for its own marks only. Turning 'y' into one more "?" would
        // leave the statement with more marks than values.
        QTest::newRow("own parameter") << "INSERT INTO [T] ([a], [b]) VALUES (?, 'y')"
                                       << "INSERT INTO \"T$\" (\"a\", \"b\") VALUES (?, 'y')" << QStringList();
        // A literal that never closes is passed on as it stands, with no value taken from it, so
        // the error is left to whoever runs the statement.
        QTest::newRow("unterminated") << "INSERT INTO [T] ([a]) VALUES ('x"
                                      << "INSERT INTO \"T$\" (\"a\") VALUES ('x" << QStringList();
    }

    void insertValuesBecomeParameters()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(QStringList, values);
        QStringList literals;
        QCOMPARE(ado::rewriteForSqlite(in, {QStringLiteral("T$")}, nullptr, &literals), out);
        // Text and values have to be right together: the values are bound by position, so there
        // must be as many entries as new "?" marks, in the same order.
        QCOMPARE(literals, values);
    }

    void errorsArriveInsideTheCall()
    {
        auto c = openBook(QStringLiteral("errors.xlsx"));
        QSignalSpy spy(c.get(), &QAxObject::exception);
        // A failed statement shows twice, as a null result and as the signal. Callers must check
        // for null before they use the recordset.
        QVERIFY(c->querySubObject("Execute(QString)", QStringLiteral("SELECT * FROM [Nothing$]")) == nullptr);
        QCOMPARE(spy.count(), 1); // raised before the call returned
        QVERIFY(spy.at(0).at(2).toString().contains(QLatin1String("no such table")));
        // An error of a recordset reaches the connection's signal too.
        QAxObject *rs = c->querySubObject("Execute(QString)", QStringLiteral("CREATE TABLE [T] ([a] TEXT)"));
        // Even a statement that gives no rows returns an object, which is why the other tests
        // delete the result of their CREATE and INSERT calls.
        QVERIFY(rs);
        rs = c->querySubObject("Execute(QString)", QStringLiteral("SELECT * FROM [T]"));
        // A recordset without rows starts at EOF, so the MoveNext below is already one step too
        // far and raises the second error.
        QVERIFY(rs && rs->property("EOF").toBool());
        rs->dynamicCall("MoveNext()");
        QCOMPARE(spy.count(), 2);
        QVERIFY(spy.at(1).at(2).toString().startsWith(QLatin1String("Either BOF or EOF")));
        // A fault asked for comes out of the call as an exception.
        c->raiseFaultOn(QStringLiteral("Execute(QString)"));
        QVERIFY_EXCEPTION_THROWN(c->querySubObject("Execute(QString)", QStringLiteral("SELECT 1")), ado::StructuredException);
        // The fault asked for is used up by one call: the same statement works right after.
        QVERIFY(c->querySubObject("Execute(QString)", QStringLiteral("SELECT 1")) != nullptr);
        // One statement per call.
        QVERIFY(c->querySubObject("Execute(QString)", QStringLiteral("SELECT 1; DROP TABLE [T$]")) == nullptr);
    }

    // A block of records in one call, as ADO's GetRows: by field, then by
    // record, from the current record on, which moves past them.
    void getRowsTakesABlock()
    {
        auto c = openBook(QStringLiteral("rows.xlsx"));
        delete c->querySubObject("Execute(QString)", QStringLiteral("CREATE TABLE [T] ([a] TEXT , [b] TEXT)"));
        // Both "%1" in the text take the same number, so row i holds 'a' and 'b' with that digit
        // and a mixed-up record or column is easy to see.
        for (int i = 0; i < 5; ++i)
            delete c->querySubObject("Execute(QString)",
                                     QStringLiteral("INSERT INTO [T$] ([a] , [b]) VALUES ('a%1' , 'b%1')").arg(i));
        QSignalSpy spy(c.get(), &QAxObject::exception);
        std::unique_ptr<QAxObject> rs(c->querySubObject("Execute(QString)", QStringLiteral("SELECT * FROM [T$]")));
        QVERIFY(rs);
        // The offset counts from the first record, so 1 lands on the second row, a1. The three
        // rows taken are then a1 to a3, and a4 is current.
        rs->dynamicCall("Move(int,AdBookmarkFirst)", 1);
        QCOMPARE(rs->dynamicCall("GetRows(int)", 3).toList(),
                 (QVariantList{QVariantList{"a1", "a2", "a3"}, QVariantList{"b1", "b2", "b3"}}));
        QCOMPARE(rs->querySubObject("Fields")->querySubObject("Item(int)", 0)->property("Value").toString(),
                 QStringLiteral("a4"));
        // Fewer where the records end; then the current record is EOF.
        QCOMPARE(rs->dynamicCall("GetRows(int)", 10).toList(), (QVariantList{QVariantList{"a4"}, QVariantList{"b4"}}));
        QVERIFY(rs->property("EOF").toBool());
        // Asking for ten where one is left is no error. It is the next call, made when the
        // position is already EOF, that raises one and gives an invalid value.
        QCOMPARE(spy.count(), 0);
        QVERIFY(!rs->dynamicCall("GetRows(int)", 1).isValid());
        QCOMPARE(spy.count(), 1);
        QVERIFY(spy.at(0).at(2).toString().startsWith(QLatin1String("Either BOF or EOF")));
    }

    // A command prepared once runs row after row with the values bound to its
    // "?" marks: values are never read as SQL.
    void commandRunsWithParameters()
    {
        auto c = openBook(QStringLiteral("command.xlsx"));
        delete c->querySubObject("Execute(QString)", QStringLiteral("CREATE TABLE [T] ([a] TEXT , [b] TEXT)"));
        QAxObject command(QStringLiteral("ADODB.Command"));
        // A command raises its errors on its own signal, so the spy sits on the command and not on
        // the connection.
        QSignalSpy spy(&command, &QAxObject::exception);
        QVERIFY(command.setProperty("ActiveConnection", c->asVariant()));
        QVERIFY(command.setProperty("CommandText", QStringLiteral("INSERT INTO [T] ([a] , [b]) VALUES (? , ?)")));
        // The rows hold a quote, a lone "?", text that looks like the end of a statement, a null
        // and a number. The column is TEXT, so 2.5 is expected back as "2.5", while the null must
        // stay null and not become an empty text.
        const QVariantList rows[] = {{"it's", "?"}, {"'); DROP TABLE [T$]; --", QVariant()}, {2.5, "x"}};
        for (const QVariantList &row : rows)
            command.dynamicCall("Execute(QVariant&,QVariant&,int)", QVariant(), row, 128);
        QCOMPARE(spy.count(), 0);
        // A value missing or over is the call's error; nothing goes in.
        command.dynamicCall("Execute(QVariant&,QVariant&,int)", QVariant(), QVariantList{"one"}, 128);
        command.dynamicCall("Execute(QVariant&,QVariant&,int)", QVariant(), QVariantList{"1", "2", "3"}, 128);
        // One error for the row that is a value short and one for the row with a value too many.
        // The read below finds three rows, so neither of them left anything behind.
        QCOMPARE(spy.count(), 2);
        QVERIFY(spy.at(0).at(2).toString().startsWith(QLatin1String("No value given")));
        std::unique_ptr<QAxObject> rs(c->querySubObject("Execute(QString)", QStringLiteral("SELECT * FROM [T$]")));
        QVERIFY(rs);
        QCOMPARE(rs->dynamicCall("GetRows(int)", 10).toList(),
                 (QVariantList{QVariantList{"it's", "'); DROP TABLE [T$]; --", "2.5"}, QVariantList{"?", QVariant(), "x"}}));
        // A row refused takes back only itself; the rows around it are in the
        // workbook once the connection closes.
        delete c->querySubObject("Execute(QString)", QStringLiteral("CREATE TABLE [U] ([k] TEXT UNIQUE)"));
        QAxObject unique(QStringLiteral("ADODB.Command"));
        QSignalSpy uniqueSpy(&unique, &QAxObject::exception);
        unique.setProperty("ActiveConnection", c->asVariant());
        unique.setProperty("CommandText", QStringLiteral("INSERT INTO [U] ([k]) VALUES (?)"));
        for (const char *k : {"x", "x", "y"})
            unique.dynamicCall("Execute(QVariant&,QVariant&,int)", QVariant(), QVariantList{k}, 128);
        // Of "x", "x", "y" the second breaks the UNIQUE rule. The error must not stop the command,
        // as "y" still has to go in after it.
        QCOMPARE(uniqueSpy.count(), 1);
        // Without an open connection the command raises and runs nothing.
        c->dynamicCall("Close()");
        // The command still holds the connection it was given, but closing that connection makes
        // it unusable: the third error on this spy.
        command.dynamicCall("Execute(QVariant&,QVariant&,int)", QVariant(), rows[0], 128);
        QCOMPARE(spy.count(), 3);
        QAxObject loose(QStringLiteral("ADODB.Command"));
        QSignalSpy looseSpy(&loose, &QAxObject::exception);
        QVERIFY(!loose.setProperty("ActiveConnection", QVariant()));
        loose.dynamicCall("Execute(QVariant&,QVariant&,int)", QVariant(), QVariantList(), 128);
        // Two errors: the first from setting a connection that is no object, the second from
        // running without one. The message checked below is the second, at index 1.
        QCOMPARE(looseSpy.count(), 2);
        QVERIFY(looseSpy.at(1).at(2).toString().startsWith(QLatin1String("The connection cannot be used")));
        QVector<ado::Sheet> sheets;
        // The readers return an empty string when all went well and the error text otherwise. The
        // file is read here without a connection, so this sees what Close() really wrote.
        QCOMPARE(ado::readXlsx(dir.filePath(QStringLiteral("command.xlsx")), sheets), QString());
        QCOMPARE(sheets.size(), 2);
        QCOMPARE(sheets.at(0).rows.size(), 3);
        // The header is kept apart from the rows, so U has just the two accepted ones.
        QCOMPARE(sheets.at(1).rows, (QVector<QVector<QVariant>>{{"x"}, {"y"}}));
    }

    // Rows a command put into a new sheet are written at close from the rows
    // kept beside the table; the file is the one the table itself gives,
    // byte for byte, and a statement in between sees every row.
    void heldCommandRowsWriteTheSameWorkbook()
    {
        // Texts where a second way of writing could go astray: quotes, a null next to an empty
        // text, characters outside Latin-1 and outside the 16-bit range, texts that look like
        // numbers and must keep their form ("0012", "-0", "1e5"), a lone surrogate, and lengths of
        // 300 and 2000 characters.
        QVector<QVariantList> rows = {{"it's", "?"},
                                      {"\"quoted\"", QVariant()},
                                      {QString::fromUtf8("Zo\xC3\xAB \xE5\xBC\xA0\xE4\xBC\x9F \xF0\x9F\x98\x80"), ""},
                                      {"0012", "-0"},
                                      {"1e5", QString(300, QLatin1Char('x'))},
                                      {QString(QChar(0xD800)) + QStringLiteral("lone"), "x"},
                                      {QString(2000, QChar(0x4E2D)), "?; DROP TABLE [T$]"}};
        for (int i = 0; i < 40; ++i)
            rows.append({QString::number(i * 1.25), QStringLiteral("row %1").arg(i)});
        // Both runs take the same steps and differ in throughTable alone, so any difference
        // between the two files comes from the way the rows were written.
        auto write = [&](const QString &name, bool throughTable) {
            const QString path = dir.filePath(name);
            QAxObject c(QStringLiteral("ADODB.Connection"));
            QSignalSpy spy(&c, &QAxObject::exception);
            c.dynamicCall("Open(QString,QString,QString,int)",
                          QStringLiteral("Provider=Microsoft.JET.OLEDB.4.0;Data Source=%1;Extended Properties=\"Excel 8.0;HDR=YES\"")
                              .arg(ado::connectionStringValue(path)),
                          QString(), QString(), -1);
            // A first table with a refused row comes before the real one: the row turned down must
            // be missing from the file in both runs.
            delete c.querySubObject("Execute(QString)", QStringLiteral("CREATE TABLE [U] ([k] TEXT UNIQUE , [v] TEXT)"));
            QAxObject unique(QStringLiteral("ADODB.Command"));
            QSignalSpy uniqueSpy(&unique, &QAxObject::exception);
            unique.setProperty("ActiveConnection", c.asVariant());
            unique.setProperty("CommandText", QStringLiteral("INSERT INTO [U] ([k] , [v]) VALUES (? , ?)"));
            for (const char *k : {"x", "x", "y"})
                unique.dynamicCall("Execute(QVariant&,QVariant&,int)", QVariant(), QVariantList{k, "v"}, 128);
            delete c.querySubObject("Execute(QString)", QStringLiteral("CREATE TABLE [T] ([a] TEXT , [b] TEXT)"));
            QAxObject command(QStringLiteral("ADODB.Command"));
            command.setProperty("ActiveConnection", c.asVariant());
            // Named in the other order, so each value goes to its column.
            command.setProperty("CommandText", QStringLiteral("INSERT INTO [T] ([b] , [a]) VALUES (? , ?)"));
            for (int r = 0; r < rows.size(); ++r) {
                // The statement names b before a, so the pair is handed over swapped:
                // rows.at(r).at(1) for b, then at(0) for a.
                command.dynamicCall("Execute(QVariant&,QVariant&,int)", QVariant(),
                                    QVariantList{rows.at(r).at(1), rows.at(r).at(0)}, 128);
                // Rows 0 to 20 are in by now, so the count must be 21. The remaining rows go in
                // after this statement, so rows must still be taken correctly once a read has come
                // between them.
                if (r == 20) {
                    std::unique_ptr<QAxObject> rs(c.querySubObject("Execute(QString)", QStringLiteral("SELECT COUNT(*) FROM [T$]")));
                    // A failing QCOMPARE does a bare return, which does not compile in a lambda
                    // that returns a QByteArray. It therefore sits in a small void lambda; a
                    // failure is recorded, and the write goes on to its end.
                    [&] { QCOMPARE(rs->querySubObject("Fields")->querySubObject("Item(int)", 0)->property("Value").toInt(), 21); }();
                }
            }
            // A write of no rows: the table is then read back at close.
            if (throughTable)
                delete c.querySubObject("Execute(QString)", QStringLiteral("UPDATE [T$] SET [a] = [a] WHERE 1 = 0"));
            std::unique_ptr<QAxObject> rs(c.querySubObject("Execute(QString)", QStringLiteral("SELECT * FROM [T$]")));
            // The limit is well above the 47 rows there are, so one call fetches the whole table.
            const QVariantList columns = rs->dynamicCall("GetRows(int)", 1000).toList();
            [&] {
                QCOMPARE(columns.size(), 2);
                for (int r = 0; r < rows.size(); ++r)
                    for (int col = 0; col < 2; ++col) {
                        // As UTF-8, which a lone surrogate does not survive.
                        QCOMPARE(columns.at(col).toList().value(r).isNull(), rows.at(r).at(col).isNull());
                        QCOMPARE(columns.at(col).toList().value(r).toString().toUtf8(), rows.at(r).at(col).toString().toUtf8());
                    }
            }();
            // The recordset is let go before the close, so nothing is still reading the table
            // while the workbook is written.
            rs.reset();
            c.dynamicCall("Close()");
            [&] {
                QCOMPARE(uniqueSpy.count(), 1);
                QCOMPARE(spy.count(), 0);
            }();
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        };
        const QByteArray held = write(QStringLiteral("held.xls"), false);
        const QByteArray read = write(QStringLiteral("read.xls"), true);
        // Two files that could not be read would both be empty and so compare equal; this keeps
        // the next check from passing that way.
        QVERIFY(!held.isEmpty());
        QVERIFY(held == read);
    }

    // What an export writes, a later import reads: a workbook written through
    // one connection, read back through a new one. An empty text comes back
    // empty (a blank cell in .xls, as spreadsheets keep it).
    void writtenWorkbooksReadBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("properties");
        QTest::newRow("xls") << "back.xls" << "Provider=Microsoft.JET.OLEDB.4.0;Data Source=%1;Extended Properties=\"Excel 8.0;HDR=YES\"";
        QTest::newRow("xlsx") << "back.xlsx"
                              << "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%1;Extended Properties=\"Excel 12.0 Xml;HDR=YES\"";
    }
    void writtenWorkbooksReadBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, properties);
        // The second row starts with an empty text and the third ends in a null. Neither gap may
        // drop the row or move the other value to a different column.
        const QVector<QVariantList> rows = {{"Ann", ""},
                                            {"", "no first name"},
                                            {"Bob", QVariant()},
                                            {QString::fromUtf8("Zo\xC3\xAB \xF0\x9F\x98\x80"), "0012"},
                                            {QString(3000, QChar(0x4E2D)), "last"}};
        const QString open = properties.arg(ado::connectionStringValue(dir.filePath(name)));
        {
            // The block ends the first connection before the second one opens, so what is read
            // below can only come from the file.
            QAxObject c(QStringLiteral("ADODB.Connection"));
            QSignalSpy spy(&c, &QAxObject::exception);
            c.dynamicCall("Open(QString,QString,QString,int)", open, QString(), QString(), -1);
            delete c.querySubObject("Execute(QString)", QStringLiteral("CREATE TABLE [People] ([first] TEXT , [note] TEXT)"));
            QAxObject command(QStringLiteral("ADODB.Command"));
            command.setProperty("ActiveConnection", c.asVariant());
            command.setProperty("CommandText", QStringLiteral("INSERT INTO [People] ([first] , [note]) VALUES (? , ?)"));
            for (const QVariantList &row : rows)
                command.dynamicCall("Execute(QVariant&,QVariant&,int)", QVariant(), row, 128);
            c.dynamicCall("Close()");
            QCOMPARE(spy.count(), 0);
        }
        QAxObject c(QStringLiteral("ADODB.Connection"));
        QSignalSpy spy(&c, &QAxObject::exception);
        c.dynamicCall("Open(QString,QString,QString,int)", open, QString(), QString(), -1);
        std::unique_ptr<QAxObject> rs(c.querySubObject("Execute(QString)", QStringLiteral("SELECT * FROM [People$]")));
        // The spy is asked as well as the pointer, so that a failed open or select puts its own
        // message into the test's output.
        QVERIFY2(rs && spy.isEmpty(), spy.isEmpty() ? "no record set" : qPrintable(spy.first().at(2).toString()));
        const QVariantList columns = rs->dynamicCall("GetRows(int)", 100).toList();
        QCOMPARE(columns.size(), 2);
        for (int col = 0; col < 2; ++col) {
            const QVariantList values = columns.at(col).toList();
            QCOMPARE(values.size(), rows.size());
            // Compared as text, so a null and an empty text count as the same. That leaves room
            // for the blank cells of .xls without a separate list of expected rows for each
            // format.
            for (int r = 0; r < rows.size(); ++r)
                QCOMPARE(values.at(r).toString(), rows.at(r).at(col).toString());
        }
    }

    void schemaRowsetsAndFilter()
    {
        auto c = openBook(QStringLiteral("schema.xlsx"));
        delete c->querySubObject("Execute(QString)", QStringLiteral("CREATE TABLE [Monthly Data] ([a] TEXT , [b] TEXT)"));
        delete c->querySubObject("Execute(QString)", QStringLiteral("CREATE TABLE [Plain] ([c] TEXT)"));
        QAxObject *tables = c->querySubObject("OpenSchema(int)", 20);
        QStringList names;
        while (!tables->property("EOF").toBool()) {
            QAxObject *fields = tables->querySubObject("Fields");
            // Fields can be asked for by position, counted from 0, or by name; both ways are used
            // on the same record.
            names << fields->querySubObject("Item(int)", 2)->property("Value").toString()
                         + QLatin1Char('/') + fields->querySubObject("Item(QString)", "TABLE_TYPE")->property("Value").toString();
            tables->dynamicCall("MoveNext()");
        }
        // A sheet name with a space is listed with single quotes around it, a plain one without.
        // The "$" belongs to the name in both.
        QCOMPARE(names, (QStringList{"'Monthly Data$'/TABLE", "Plain$/TABLE"}));
        QAxObject *columns = c->querySubObject("OpenSchema(int)", 4);
        // The name itself contains single quotes, and inside the filter's literal each is doubled.
        // So the three quotes at either end are one that bounds the literal and two that stand for
        // the name's own.
        QVERIFY(columns->setProperty("Filter", QStringLiteral("TABLE_NAME='''Monthly Data$'''")));
        QStringList found;
        while (!columns->property("EOF").toBool()) {
            QAxObject *fields = columns->querySubObject("Fields");
            found << fields->querySubObject("Item(int)", 3)->property("Value").toString()
                         + QString::number(fields->querySubObject("Item(int)", 11)->property("Value").toInt());
            columns->dynamicCall("MoveNext()");
        }
        // Each entry is the column's name followed by its type number. The column c of Plain is
        // missing because the filter left it out.
        QCOMPARE(found, (QStringList{"a202", "b202"}));
        // A rowset with nothing to tell is still an object, at EOF from the start, so a caller may
        // loop over it without a null check.
        QVERIFY(c->querySubObject("OpenSchema(int)", 28)->property("EOF").toBool());
    }

    void oleStartsOncePerThread()
    {
        // The first start on a thread gives 0, a repeated one 1. Both count, and each needs its
        // own OleUninitialize().
        QCOMPARE(ado::OleInitialize(nullptr), 0L);
        QCOMPARE(ado::OleInitialize(nullptr), 1L);
        long other = -1;
        // The value starts at -1, which neither outcome gives, so a thread that never got as far
        // as the call would show. The new thread gets 0 although this one has already started
        // twice: the count is kept per thread. It is read after join(), when the thread can no
        // longer write it.
        std::thread t([&other] { other = ado::OleInitialize(nullptr); ado::OleUninitialize(); });
        t.join();
        QCOMPARE(other, 0L);
        ado::OleUninitialize();
        ado::OleUninitialize();
        // Two ends for two starts have brought the count back to nothing, so this start is a first
        // one again.
        QCOMPARE(ado::OleInitialize(nullptr), 0L);
        ado::OleUninitialize();
    }

    void unknownControlAndClosedCalls()
    {
        QAxObject other;
        // An unknown control name is refused by the return value, and the object stays null as it
        // was before.
        QVERIFY(!other.setControl(QStringLiteral("Excel.Application")));
        QVERIFY(other.isNull());
        QAxObject c(QStringLiteral("ADODB.Connection"));
        QSignalSpy spy(&c, &QAxObject::exception);
        QVERIFY(c.querySubObject("Execute(QString)", QStringLiteral("SELECT 1")) == nullptr);
        c.dynamicCall("Open(QString,QString,QString,int)", QStringLiteral("Provider=Nope"), QString(), QString(), -1);
        // The first error is from running a statement before any open, the second from the unknown
        // provider. That is why the message is looked up at index 1.
        QCOMPARE(spy.count(), 2);
        QVERIFY(spy.at(1).at(2).toString().startsWith(QLatin1String("Provider cannot be found")));
    }

    // A crafted .xls that overruns the system reader's stack: the read ends in
    // the import's error and this process goes on; a sound workbook still reads.
    void crashingXlsIsAnError()
    {
        // The directory comes in as a macro from the build, so the test does not depend on where
        // it is started.
        const QString corpus = QStringLiteral(ADO_XLS_CORPUS);
        QVector<ado::Sheet> sheets;
        QCOMPARE(ado::readXls(corpus + "/crash-f6ca64bc0c74ba1cda146af63edff272a7e1ec00", sheets),
                 QStringLiteral("External table is not in the expected format."));
        // An error must leave no half-read sheets behind for the caller to use.
        QVERIFY(sheets.isEmpty());
        QVERIFY(ado::readXls(corpus + "/staff-dates.xls", sheets).isEmpty());
        QVERIFY(!sheets.isEmpty());
        QVERIFY(!sheets.first().header.isEmpty());
        QVERIFY(!sheets.first().rows.isEmpty());
        sheets.clear();
        // A file that is not there gives the same text as one that cannot be read, so callers
        // cannot tell the two apart by the message.
        QCOMPARE(ado::readXls(dir.filePath("missing.xls"), sheets),
                 QStringLiteral("External table is not in the expected format."));
    }

    // Parts written by hand (any generator writes but one form): prefixed
    // names, references, CDATA, rich and phonetic runs, rows with gaps. A
    // document type, whose entities would be expanded, and a cut sheet are
    // not the expected format.
    // A sheet read whole by the import is answered from the rows the
    // reader gave, never put through SQLite: each table must read exactly as
    // it reads once the rows are in SQLite (any other statement puts them
    // there).
    void heldSheetsReadAsStored_data()
    {
        QTest::addColumn<QStringList>("sheets");
        QTest::addColumn<QString>("strings");
        QTest::addColumn<QString>("styles");
        const QString ns = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
        // Wraps the rows in the least markup a worksheet needs, so each case below shows just the
        // cells that matter to it.
        const auto sheet = [&](const QString &rows) {
            return QStringLiteral("<worksheet xmlns=\"%1\"><sheetData>%2</sheetData></worksheet>").arg(ns, rows);
        };
        // Cells point into this list by index from 0: name, an accented name, a text joined from
        // two runs with its spaces kept, an empty text, and one of 100000 characters. The long one
        // still fits into a single process argument, which is how writeSheets() passes it on; a
        // much longer one would not.
        const QString strings = QStringLiteral("<sst xmlns=\"%1\"><si><t>name</t></si><si><t>n&#xE4;me</t></si>"
                                               "<si><r><t>x</t></r><r><t xml:space=\"preserve\"> y </t></r></si>"
                                               "<si><t></t></si><si><t>%2</t></si></sst>")
                                    .arg(ns, QString(100000, QLatin1Char('L')));
        // Style 1 shows a date (built-in format 14), style 2 a custom date,
        // style 3 a plain number.
        const QString styles = QStringLiteral(
            "<styleSheet xmlns=\"%1\"><numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd hh:mm\"/></numFmts>"
            "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"2\"/></cellXfs>"
            "</styleSheet>").arg(ns);
        // The header row leaves out C1, so that column has no title. A1 and B1 differ only in
        // case, and F1 is a number: three kinds of title that both ways of reading must name
        // alike.
        const QString head = QStringLiteral(
            "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>Name</t></is></c>"
            "<c r=\"D1\" t=\"s\"><v>1</v></c><c r=\"E1\" t=\"str\"><v>e</v></c><c r=\"F1\"><v>7</v></c></row>");
        // There is no row 3, F4 points at string 99 of a list that has five, and F5 is an inline
        // string without text. Each is a place where a cell or a row could be counted one way and
        // not the other.
        QTest::newRow("shared and inline strings, unicode, gaps")
            << QStringList{sheet(head + QStringLiteral(
                   "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>2</v></c><c r=\"C2\" t=\"inlineStr\"><is><t>&#x4E2D;&#x6587; &#x1F600;</t></is></c>"
                   "<c r=\"E2\" t=\"s\"><v>3</v></c></row>"
                   "<row r=\"4\"><c r=\"B4\" t=\"inlineStr\"><is><t xml:space=\"preserve\">  </t></is></c><c r=\"F4\" t=\"s\"><v>99</v></c></row>"
                   "<row r=\"5\"><c r=\"D5\" t=\"s\"><v>4</v></c><c r=\"F5\" t=\"inlineStr\"><is/></c></row>"))}
            << strings << styles;
        // Cells without a type are numbers, yet some here hold "abc", "nan" or "inf", and one has
        // more digits than a double can keep. D3 puts a text into a column that otherwise holds a
        // number, so the column's type has to be settled alike on both sides.
        QTest::newRow("numbers, mixed and number columns")
            << QStringList{sheet(head + QStringLiteral(
                   "<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"B2\"><v>-0</v></c><c r=\"C2\"><v>0.1</v></c>"
                   "<c r=\"D2\"><v>1e300</v></c><c r=\"E2\"><v>12345678901234567890</v></c><c r=\"F2\" s=\"3\"><v>2.5</v></c></row>"
                   "<row r=\"3\"><c r=\"A3\"><v>-1.25E-7</v></c><c r=\"B3\"><v>nan</v></c><c r=\"C3\"><v>abc</v></c>"
                   "<c r=\"D3\" t=\"s\"><v>0</v></c><c r=\"E3\"><v>0.30000000000000004</v></c><c r=\"F3\"><v>inf</v></c></row>"
                   "<row r=\"4\"><c r=\"A4\"><v> 3 </v></c><c r=\"B4\"><v>-0.0</v></c><c r=\"C4\"><v>1.5</v></c></row>"
                   "<row r=\"5\"><c r=\"A5\"><v>-0</v></c><c r=\"F5\"><v>NaN</v></c></row>"))}
            << strings << styles;
        // With a date style the number counts days, and the fraction is the time: the .75 of B2 is
        // 18:00. The other dated cells test the edges: a value with no whole day, a negative one,
        // one far too large and one that is no number.
        QTest::newRow("dates, booleans, errors")
            << QStringList{sheet(head + QStringLiteral(
                   "<row r=\"2\"><c r=\"A2\" s=\"1\"><v>45292</v></c><c r=\"B2\" s=\"2\"><v>45292.75</v></c>"
                   "<c r=\"C2\" t=\"b\"><v>1</v></c><c r=\"D2\" s=\"1\"><v>3000000000</v></c><c r=\"E2\" t=\"e\"><v>#N/A</v></c>"
                   "<c r=\"F2\" s=\"1\"><v>1</v></c></row>"
                   "<row r=\"3\"><c r=\"A3\" s=\"1\"><v>0.5</v></c><c r=\"B3\" s=\"2\"><v>-1</v></c><c r=\"C3\" t=\"b\"><v>0</v></c>"
                   "<c r=\"D3\" s=\"1\"><v>x</v></c><c r=\"F3\"><v>2</v></c></row>"))}
            << strings << styles;
        // The sheets are named Data to Data5 in this order. The second has no rows, the third has
        // a header alone, the fourth begins at row 3, and the last repeats a title and ends in a
        // row without cells.
        QTest::newRow("many sheets, empty and header-only")
            << QStringList{sheet(head + QStringLiteral("<row r=\"2\"><c r=\"A2\"><v>1</v></c></row>")), sheet(QString()),
                           sheet(head), sheet(QStringLiteral("<row r=\"3\"><c r=\"C3\" t=\"s\"><v>4</v></c></row>")),
                           sheet(QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>0</v></c>"
                                                "<c r=\"C1\" t=\"inlineStr\"><is><t>NAME</t></is></c></row>"
                                                "<row r=\"2\"><c r=\"C2\" t=\"s\"><v>2</v></c></row><row r=\"9\"/>"))}
            << strings << QString();
        // The rows carry no number of their own and must be counted. B2 points into a string list
        // that does not exist, and without styles nothing marks 44000 as a date.
        QTest::newRow("no shared strings, no styles")
            << QStringList{sheet(QStringLiteral("<row><c r=\"A1\" t=\"inlineStr\"><is><t>a</t></is></c></row>"
                                                "<row><c r=\"A2\"><v>44000</v></c><c r=\"B2\" t=\"s\"><v>0</v></c></row>"))}
            << QString() << QString();
    }
    void heldSheetsReadAsStored()
    {
        QFETCH(QStringList, sheets);
        QFETCH(QString, strings);
        QFETCH(QString, styles);
        // The row's tag goes into the name, so each case gets a workbook of its own in the shared
        // directory.
        const QString name = QStringLiteral("held-%1.xlsx").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        writeSheets(name, sheets, strings, styles);
        auto c = openBook(name);
        QSignalSpy spy(c.get(), &QAxObject::exception);
        // The plain read has to come first. The second one puts the rows into SQLite, and a plain
        // read after it would no longer show what the held rows give.
        const QStringList held = readTables(*c, true);
        const QStringList stored = readTables(*c, false);
        QCOMPARE(spy.count(), 0);
        // Two empty lists would be equal as well. A book that was not written or not read fails
        // here, as every sheet has to bring more than its "table" and "count" lines on average.
        QVERIFY(held.size() > sheets.size() * 3);
        QCOMPARE(held, stored);
        // The rows the reader held went into the tables whole.
        std::unique_ptr<QAxObject> count(c->querySubObject("Execute(QString)", QStringLiteral("SELECT COUNT(*) FROM [Data$]")));
        // The second entry is the first table's count line, such as "count 4 3"; the part between
        // the spaces is the number. This relies on Data being listed first.
        QCOMPARE(count->querySubObject("Fields")->querySubObject("Item(int)", 0)->property("Value").toString(),
                 held.at(1).section(QLatin1Char(' '), 1, 1));
        c->dynamicCall("Close()");
    }

    void readsSheetPartsAsWritten()
    {
        const QString ns = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
        // Row 2 is missing and the row after 3 has no number, so it must be taken as row 4. The
        // widest rows reach column C, which the header row does not.
        const QString sheet = QStringLiteral(
            "<x:worksheet xmlns:x=\"%1\"><x:sheetData>"
            "<x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c>"
            "<x:c r=\"B1\" t=\"inlineStr\"><x:is><x:r><x:t>h&#x4E2D;</x:t></x:r><x:r><x:t xml:space=\"preserve\"> 2</x:t></x:r></x:is></x:c></x:row>"
            "<x:row r=\"3\"><x:c r=\"A3\" t=\"s\"><x:v>1</x:v></x:c><x:c r=\"B3\"><x:v> 2.5 </x:v></x:c></x:row>"
            "<x:row><x:c r=\"B4\" t=\"s\"><x:v>2</x:v></x:c><x:c r=\"C4\" t=\"b\"><x:v>1</x:v></x:c></x:row>"
            "<x:row r=\"5\"><x:c r=\"A5\" t=\"str\"><x:v>a &lt; b</x:v></x:c>"
            // Inline strings without text are no cells.
            "<x:c r=\"B5\" t=\"inlineStr\"><x:is><x:t></x:t></x:is></x:c><x:c r=\"C5\" t=\"inlineStr\"><x:is/></x:c></x:row>"
            "</x:sheetData></x:worksheet>").arg(ns);
        // The second entry is read as "xy": its two runs are joined and the phonetic text after
        // them is left out. In the third, the CDATA content is text, so "<c>" must not be taken
        // for a tag.
        const QString strings = QStringLiteral(
            "<sst xmlns=\"%1\"><si><t>A&amp;B</t></si>"
            "<si><r><t>x</t></r><r><t>y</t></r><rPh><t>ignored</t></rPh></si>"
            "<si><t><![CDATA[<c>]]></t></si></sst>").arg(ns);
        QVector<ado::Sheet> sheets;
        QCOMPARE(ado::readXlsx(writeBook(QStringLiteral("parts.xlsx"), sheet, strings), sheets), QString());
        QCOMPARE(sheets.size(), 1);
        // The header is filled up to the width of the sheet: C4 makes it three columns, and the
        // third gets an empty title.
        QCOMPARE(sheets[0].header, QStringList({QStringLiteral("A&B"), QString::fromUtf8("h\xe4\xb8\xad 2"), QString()}));
        QCOMPARE(sheets[0].rows.size(), 4);
        // Row 2 is not in the file but keeps its place as a row of nulls, so the rows after it do
        // not move up.
        QVERIFY(sheets[0].rows[0][0].isNull() && sheets[0].rows[0][1].isNull() && sheets[0].rows[0][2].isNull());
        // The blanks around 2.5 are dropped and the value is a number, while the cells of type "s"
        // give text.
        QCOMPARE(sheets[0].rows[1], (QVector<QVariant>{QStringLiteral("xy"), 2.5, QVariant()}));
        // A boolean cell comes out as the text "TRUE", not as the 1 the file holds.
        QCOMPARE(sheets[0].rows[2], (QVector<QVariant>{QVariant(), QStringLiteral("<c>"), QStringLiteral("TRUE")}));
        QCOMPARE(sheets[0].rows[3], (QVector<QVariant>{QStringLiteral("a < b"), QVariant(), QVariant()}));

        const QString notExpected = QStringLiteral("External table is not in the expected format.");
        // The entity b stands for ten times a, and a for ten letters, so an expanding reader would
        // see a cell of 100 characters. The refusal must come from the document type itself,
        // however small the result would be.
        const QString entities = QStringLiteral(
            "<!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
            "<worksheet xmlns=\"%1\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&b;</t></is></c></row>"
            "</sheetData></worksheet>").arg(ns);
        sheets.clear();
        QCOMPARE(ado::readXlsx(writeBook(QStringLiteral("doctype.xlsx"), entities, QString()), sheets), notExpected);
        sheets.clear();
        // Half of a sheet that reads well when whole. The rows before the cut must not be passed
        // off as the full table.
        QCOMPARE(ado::readXlsx(writeBook(QStringLiteral("cut.xlsx"), sheet.left(sheet.size() / 2), strings), sheets),
                 notExpected);
        sheets.clear();
        // A row may go without its number, as above, but a cell without a reference is refused.
        const QString noReference = QStringLiteral("<worksheet xmlns=\"%1\"><sheetData><row><c><v>1</v></c></row>"
                                                   "</sheetData></worksheet>").arg(ns);
        QCOMPARE(ado::readXlsx(writeBook(QStringLiteral("noref.xlsx"), noReference, QString()), sheets), notExpected);
        // A shared string past the table is no cell: it widens no row and
        // adds no row.
        sheets.clear();
        // The list has three strings, so the last valid index is 2. D1 and C2 point well past it
        // and B3 just one past it.
        const QString pastStrings = QStringLiteral(
            "<worksheet xmlns=\"%1\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c>"
            "<c r=\"D1\" t=\"s\"><v>7</v></c></row><row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v></c>"
            "<c r=\"C2\" t=\"s\"><v>9</v></c></row><row r=\"3\"><c r=\"B3\" t=\"s\"><v>3</v></c></row>"
            "</sheetData></worksheet>").arg(ns);
        QCOMPARE(ado::readXlsx(writeBook(QStringLiteral("past.xlsx"), pastStrings, strings), sheets), QString());
        QCOMPARE(sheets.size(), 1);
        // Had D1 counted as an empty cell, there would be four columns; had B3 counted, there
        // would be a second row.
        QCOMPARE(sheets[0].header, QStringList({QStringLiteral("A&B")}));
        QCOMPARE(sheets[0].rows, (QVector<QVector<QVariant>>{{QStringLiteral("xy")}}));
    }
};

// Runs on a QCoreApplication, so no display is needed. A test that uses widgets would need
// QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TstAdo)
#include "tst_ado.moc"
