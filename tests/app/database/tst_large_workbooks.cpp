// Client tables as large as a workbook holds, exported and read back whole by
// xlrd (and LibreOffice where it is installed) and by the program's own
// import; larger ones refused before anything is written. One program for
// the big cases, so the suite runs them once.
#include "LocalStoreFixture.h"
#include "WorkbookFixture.h"

#include "clientinfo/browser/BrowseWidget.h"
#include "clientinfo/browser/InfoBrowseWidget.h"
#include "clientinfo/page/InfoWidget.h"
#include "common/dialogs/DialogAnswers.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoTableService.h"
#include "database/transfer/DatabaseRunnable.h"
#include "database/transfer/InfoTabConnections.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

#include <memory>

// Builds tables in which a cell's text gives its own row and column, exports them through a pool
// job, and checks the workbook with outside readers and then by importing it into a store emptied
// of the table. Because the contents are a formula, the checks recompute what each cell should
// read and need no second copy of the data. Tables past a sheet's limits must instead leave the
// target path untouched, both when the job runs directly and when the export starts from the page
// widget. The store is set up and torn down around each data row, while the directory for exported
// workbooks lasts as long as the test object.
class TstLargeWorkbooks : public QObject
{
    Q_OBJECT

private:
    LocalStoreFixture store;
    QTemporaryDir files;

    // SQL written by hand must use the physical name; the service and the export job take the
    // displayed one.
    static QString storage(const QString &name)
    {
        return std::unique_ptr<InfoSummaryDAO>(createInfoSummaryDAO())->physicalTableName(name);
    }

    // A table of columns c0.. whose cells read "r<row>c<column>", rows
    // counted from 0, made in one statement.
    static bool makeTable(const QString &name, int rows, int columns)
    {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        InfoSummaryRecord record;
        record.setInfoName(name);
        record.setColumnName(QStringLiteral("id"));
        if (!service->createTable(record))
            return false;
        QStringList names, cells;
        for (int c = 0; c < columns; ++c) {
            names << QStringLiteral("c%1").arg(c);
            cells << QStringLiteral("'r' || i || 'c%1'").arg(c);
            if (!service->addColumn(name, names.last(), QStringLiteral(" VARCHAR(30)")))
                return false;
        }
        // The recursion starts at 0 and stops at rows - 1, so 3 rows give i = 0, 1, 2. Row 0 comes
        // from the seed SELECT, which means rows must be at least 1: a 0 would still insert one
        // row. The id column is left out of the insert list, so the store has to fill it.
        return LocalStoreFixture::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                                                      "WHERE i < %1) INSERT INTO %2 (%3) SELECT %4 FROM n")
                                           .arg(rows - 1)
                                           .arg(storage(name), names.join(QLatin1Char(',')), cells.join(QLatin1Char(','))));
    }

    // Mode 0 exports the tables named in tabTexts and mode 1 imports the workbook at path. The
    // call blocks until the job ends, so a caller can read its result at once. The returned
    // pointer owns the job, which requires that the pool does not delete it after running.
    static std::unique_ptr<DatabaseRunnable> run(int mode, const QString &path, InfoTabConnections &tabs,
                                                 const QStringList &tabTexts = {})
    {
        auto job = std::make_unique<DatabaseRunnable>(mode, path, &tabs, tabTexts);
        QThreadPool::globalInstance()->start(job.get());
        job->waitForFinished();
        return job;
    }

    // xlrd's view of a sheet: data rows, columns, and cells that are not
    // what makeTable wrote (the header included).
    static QString xlrdCheck(const QString &path, const QString &sheet)
    {
        // Sheet row 0 is the header, so sheet row i must hold table row i - 1: the second cell of
        // sheet row 5 reads "r4c1". A sound sheet of 30000 rows by 10 columns prints "30000 10 0".
        const QString code = QStringLiteral(R"(
import sys, xlrd
ws = xlrd.open_workbook(sys.argv[1]).sheet_by_name(sys.argv[2])
bad = sum(1 for j, v in enumerate(ws.row_values(0)) if v != 'c%d' % j)
for i in range(1, ws.nrows):
    bad += sum(1 for j, v in enumerate(ws.row_values(i)) if v != 'r%dc%d' % (i - 1, j))
print(ws.nrows - 1, ws.ncols, bad)
)");
        QProcess p;
        p.start(workbook::python(), {QStringLiteral("-c"), code, path, sheet});
        // The limit is ten minutes. A failure returns Python's error text, which can't equal the
        // expected numbers, so the caller's QCOMPARE fails and shows the reason.
        if (!p.waitForFinished(600000) || p.exitCode() != 0)
            return QStringLiteral("<xlrd: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // The same of the table as the store holds it: rows, the rows whose
    // first cell names each row once, and cells that are not as made.
    QString storeCheck(const QString &name, int columns) const
    {
        QStringList wrong;
        // IS NOT counts a NULL cell as wrong, where <> would yield NULL and drop out of the sum.
        for (int c = 0; c < columns; ++c)
            wrong << QStringLiteral("c%1 IS NOT 'r' || n || 'c%1'").arg(c);
        // n is recovered from the first cell: "r12c0" loses its "r" and the cast keeps the leading
        // digits, 12. If the count and the distinct count both equal rows, with n running from 0
        // to rows - 1, no row is missing or doubled. For 30000 sound rows the output is
        // "30000|30000|0|29999|0".
        return store.sqlite3(QStringLiteral("SELECT count(*), count(DISTINCT n), min(n), max(n), "
                                            "sum(%1) FROM (SELECT *, CAST(substr(c0, 2) AS INTEGER) AS n FROM %2);")
                                 .arg(wrong.join(QStringLiteral(") + (")).prepend(QLatin1Char('(')).append(QLatin1Char(')')),
                                      storage(name)));
    }

private slots:
    void init() { QVERIFY(store.setUp()); }
    void cleanup() { store.tearDown(); }

    // Past 109 FAT sectors (about 7 MB) the workbook's compound file lists
    // its FAT in DIFAT sectors; the largest tables need several.
    void exportsAndReadsBackWhole_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("30,000 x 10") << 30000 << 10;
        QTest::newRow("65,535 x 10, every row a sheet holds") << 65535 << 10;
        QTest::newRow("2,000 x 256, every column a sheet holds") << 2000 << 256;
    }

    void exportsAndReadsBackWhole()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QVERIFY(makeTable(QStringLiteral("Big"), rows, columns));
        const QString path = files.filePath(QStringLiteral("big.xls"));
        // The data rows share this path, so a workbook left by the previous one could otherwise
        // satisfy the size and content checks.
        QFile::remove(path);
        InfoTabConnections tabs;
        const auto exported = run(0, path, tabs, {QStringLiteral("Big")});
        QCOMPARE(exported->result(), 0);
        // A compound file's header lists 109 FAT sectors, each with 128 entries for sectors of 512
        // bytes: 7,143,424 bytes. A smaller file would pass the reads without touching the DIFAT.
        QVERIFY(QFileInfo(path).size() > 109 * 128 * 512);
        QCOMPARE(xlrdCheck(path, QStringLiteral("Big")), QStringLiteral("%1 %2 0").arg(rows).arg(columns));

        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (!soffice.isEmpty()) {
            QTemporaryDir out;
            QProcess p;
            // A profile of its own keeps the conversion apart from any LibreOffice the user has
            // open.
            p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + out.filePath(QStringLiteral("profile")),
                              QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv"),
                              QStringLiteral("--outdir"), out.path(), path});
            QVERIFY(p.waitForFinished(600000));
            QFile csv(out.filePath(QStringLiteral("big.csv")));
            QVERIFY(csv.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = csv.readAll().trimmed().split('\n');
            // One line more than rows, for the header. Plain splitting works because the cells
            // hold no commas, quotes or line breaks.
            QCOMPARE(lines.size(), rows + 1);
            QCOMPARE(lines.last().trimmed().split(',').size(), columns);
            QCOMPARE(lines.last().split(',').first(), QByteArray("r") + QByteArray::number(rows - 1) + "c0");
        }

        // The program's own reader takes the workbook back in whole.
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        // With the original gone, the rows checked below can only have come from the workbook.
        QVERIFY(service->deleteTable(QStringLiteral("Big")));
        const auto imported = run(1, path, tabs);
        QCOMPARE(imported->result(), 0);
        QCOMPARE(imported->tableNames(), QStringList{QStringLiteral("Big")});
        QCOMPARE(storeCheck(QStringLiteral("Big"), columns),
                 QStringLiteral("%1|%1|0|%2|0").arg(rows).arg(rows - 1));
    }

    // A table past what a sheet holds is said before anything is written:
    // the workbook at the path stays as it was, and no side file is left.
    void largerTablesAreRefusedBeforeWriting_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("70,000 rows to .xls") << "kept.xls" << 70000 << 10;
        // The header takes one of the 65,536 rows of an .xls sheet, so this is the smallest count
        // that must be refused. The .xlsx case below is likewise one over, its sheets having
        // 1,048,576 rows.
        QTest::newRow("65,536 rows to .xls") << "kept.xls" << 65536 << 1;
        QTest::newRow("257 columns to .xls") << "kept.xls" << 1 << 257;
        QTest::newRow("1,048,576 rows to .xlsx") << "kept.xlsx" << 1048576 << 1;
    }

    void largerTablesAreRefusedBeforeWriting()
    {
        QFETCH(QString, file);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QVERIFY(makeTable(QStringLiteral("Small"), 3, 2));
        // Small fits and is listed first in the export, so a job that wrote tables as it reached
        // them would already have changed the file by the time it met Huge.
        QVERIFY(makeTable(QStringLiteral("Huge"), rows, columns));
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the operator's old workbook");
        old.close();
        // Hidden files are listed too, so that a leftover temporary file with a dotted name would
        // show in the comparison.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);

        InfoTabConnections tabs;
        const auto job = run(0, path, tabs, {QStringLiteral("Small"), QStringLiteral("Huge")});
        QCOMPARE(job->result(), 25);
        QCOMPARE(job->oversizedTable(), QStringLiteral("Huge"));
        QCOMPARE(job->oversizedSize().records, rows);
        // The size counts the data columns without id; were id included, the 256-column export
        // above would not fit.
        QCOMPARE(job->oversizedSize().columns, columns);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the operator's old workbook"));
        old.close();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
        // The largest table the kind holds still goes.
        if (rows == 65536) {
            // Removing the highest id leaves 65535 records, which with the header fill the sheet
            // exactly. It has to be the last row, since xlrdCheck expects the numbering to run on
            // without a gap.
            QVERIFY(LocalStoreFixture::exec(QStringLiteral("DELETE FROM %1 WHERE id = (SELECT max(id) FROM %1)")
                                                .arg(storage(QStringLiteral("Huge")))));
            QCOMPARE(run(0, path, tabs, {QStringLiteral("Huge")})->result(), 0);
            QCOMPARE(xlrdCheck(path, QStringLiteral("Huge")), QStringLiteral("65535 1 0"));
        }
    }

    // The operator's export from the client-information page says which
    // table is too large and what the file holds.
    void refusalSaysWhy()
    {
        QVERIFY(makeTable(QStringLiteral("Members"), 70000, 10));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("members.xls"));
        InfoWidget w;
        DialogAnswers::clear();
        // The path is queued before the export starts, to stand in for the operator's choice of
        // file.
        DialogAnswers::queue(path);
        QString title, detail;
        QTimer poll;
        // The export call does not return while its modal dialog is open, so the dialog is read
        // and closed from a timer that fires inside the dialog's own event loop.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->findChild<QLabel *>())
                return;
            const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
            for (QLabel *label : labels) {
                if (label->text() == QLatin1String("Failed to export database!"))
                    title = label->text();
                else if (label->text().contains(QLatin1String("Members")))
                    detail = label->text();
            }
            // Other modal dialogs are left alone until one bears the failure title. If none
            // appears, title stays empty and the comparison below fails.
            if (title.isEmpty())
                return;
            poll.stop();
            dialog->reject();
        });
        poll.start(5);
        w.infoBrowseWidget()->browseWidget()->exportToExcel();
        DialogAnswers::clear();
        QCOMPARE(title, QStringLiteral("Failed to export database!"));
        QCOMPARE(detail, QStringLiteral("The table \"Members\" has 70000 records in 10 columns; a sheet of an .xls file "
                                        "holds at most 65535 records in 256 columns. Nothing was written."));
        QVERIFY(!QFileInfo::exists(path));
    }
};

// The widgets need a QApplication, which this main creates. The moc file is included below because
// the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TstLargeWorkbooks)
#include "tst_large_workbooks.moc"
