// The employee workbook lookup on workbooks written by xlwt, and the
// employee print record files read back by Python's csv module.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "clientinfo/employee/EmployeePrintRecord.h"
#include "clientinfo/employee/SqlGetInfoFromUID.h"
#include "clientinfo/employee/UpdateEmpInfoDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QThread>

namespace {

bool makeWorkbook(const QString& path, const QString& kind)
{
    QProcess p;
    const QString script = qEnvironmentVariable("PLAQUETTE_SOURCE_DIR") +
                           QStringLiteral("/tests/app/clientinfo/make_employee_workbook.py");
    p.start(QStringLiteral("/usr/bin/python3"), {script, path, kind});
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Answers the next message box, noting its title; the test waits on the
// answer itself, never on time.
struct BoxAnswerer
{
    QStringList titles;
    QTimer timer;
    BoxAnswerer()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                titles << box->windowTitle();
                box->accept();
            }
        });
        timer.start();
    }
};

QStringList row(const QString& id, const QString& name, const QString& dept)
{
    return {id, name, dept};
}
} // namespace

class TestEmployeeLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statementQuotes();
    void lookupRows();
    void lookupFailures();
    void recordFieldsQuoted_data();
    void recordFieldsQuoted();
    void recordFileBytes();
    void plainFileNames();
    void dialogRecords();
    void failedWriteLeavesTheFile();
};

void TestEmployeeLookup::statementQuotes()
{
    QCOMPARE(SqlGetInfoFromUID::statement(QStringLiteral("Staff$"), false, QStringLiteral("0000012345")),
             QStringLiteral("SELECT [工号],[姓名],[部门名称] FROM [Staff$] WHERE [ID卡号]='0000012345'"));
    QCOMPARE(SqlGetInfoFromUID::statement(QStringLiteral("Staff$"), true, QStringLiteral("a' OR '1'='1")),
             QStringLiteral("SELECT [工号],[姓名],[部门名称] FROM [Staff$] WHERE [工号]='a'' OR ''1''=''1'"));
}

void TestEmployeeLookup::lookupRows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("employeeData.xls"));
    QVERIFY(makeWorkbook(path, QStringLiteral("full")));
    BoxAnswerer boxes;
    SqlGetInfoFromUID lookup;
    QVERIFY(lookup.workbookPath().endsWith(QStringLiteral("/EmployDataFile/employeeData.xls")));
    lookup.setWorkbookPath(path);

    struct Case
    {
        bool byId;
        QString uid;
        QString id;
        QList<QVariant> rows;
    };
    const QList<Case> cases = {
        {false, "0000012345", "E002",
         {QVariant(row("E001", "张三", "Sales")), QVariant(row("E004", "Ann", "Works"))}},
        {false, "0000099999", "", {QVariant(row("E002", "Bob", "Store"))}},
        {false, "0000000000", "E001", {}},
        {true, "0000012345", "E002", {QVariant(row("E002", "Bob", "Store"))}},
        {true, "", "O'Neil", {QVariant(row("O'Neil", "Quote", "Office"))}},
        {true, "", "O'Neil' OR '1'='1", {}},
    };
    for (const Case& c : cases) {
        lookup.byEmployeeId = c.byId;
        lookup.cardUid = c.uid;
        lookup.employeeId = c.id;
        QCOMPARE(lookup.getEmployeeInfo(), c.rows);
    }
    QCOMPARE(boxes.titles, QStringList());
}

void TestEmployeeLookup::lookupFailures()
{
    QTemporaryDir dir;
    BoxAnswerer boxes;
    SqlGetInfoFromUID lookup;

    // No "ID卡号" title: the statement fails, no rows and no box.
    const QString noUid = dir.filePath(QStringLiteral("nouid.xls"));
    QVERIFY(makeWorkbook(noUid, QStringLiteral("nouid")));
    lookup.setWorkbookPath(noUid);
    lookup.cardUid = QStringLiteral("0000012345");
    QVERIFY(lookup.getEmployeeInfo().isEmpty());
    QCOMPARE(boxes.titles, QStringList());

    // A damaged workbook stands for one held open elsewhere: the Tips box.
    const QString damaged = dir.filePath(QStringLiteral("damaged.xls"));
    {
        QFile f(damaged);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is no workbook");
    }
    lookup.setWorkbookPath(damaged);
    QVERIFY(lookup.getEmployeeInfo().isEmpty());
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Tips")});

    // Once the file is sound again the next lookup finds the rows.
    QVERIFY(QFile::remove(damaged));
    QVERIFY(makeWorkbook(damaged, QStringLiteral("full")));
    QCOMPARE(lookup.getEmployeeInfo().size(), 2);
    QCOMPARE(boxes.titles.size(), 1);
}

void TestEmployeeLookup::recordFieldsQuoted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Smith Jo" << "Smith Jo";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("comma") << "Smith, Jo" << "\"Smith, Jo\"";
    QTest::newRow("quote") << "Jo \"J\" S" << "\"Jo \"\"J\"\" S\"";
    QTest::newRow("line break") << "a\nb" << "\"a\nb\"";
    QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"";
    QTest::newRow("spaces kept") << "  x " << "  x ";
}

void TestEmployeeLookup::recordFieldsQuoted()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(EmployeePrintRecord::csvField(text), field);
}

void TestEmployeeLookup::recordFileBytes()
{
    QTemporaryDir dir;
    const QDate day(2026, 12, 17);
    const QDateTime before(day, QTime(23, 59, 58));
    const QDateTime after(day.addDays(1), QTime(0, 0, 1));
    QCOMPARE(EmployeePrintRecord::fileNameFor(day), QStringLiteral("EmployeeCardRecord_2026.12.17.csv"));

    // The dialog's record (with the UID) before the job's (without).
    QVERIFY(EmployeePrintRecord::append(
        dir.path(), before.date(),
        {EmployeePrintRecord::make(QStringLiteral("0000012345"), QStringLiteral("E001"), QStringLiteral("Smith, Jo"),
                                   before)}));
    QVERIFY(EmployeePrintRecord::append(
        dir.path(), before.date(),
        {EmployeePrintRecord::make(QString(), QStringLiteral("E001"), QStringLiteral("张三"), before)}));
    QVERIFY(EmployeePrintRecord::append(
        dir.path(), after.date(),
        {EmployeePrintRecord::make(QString(), QStringLiteral("E2"), QStringLiteral("Bob"), after)}));

    QFile first(dir.filePath(QStringLiteral("EmployeeCardRecord_2026.12.17.csv")));
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray bytes = first.readAll();
    QCOMPARE(bytes, QByteArray("Employee ID, Employee Name, Card UID, PrintDateTime\r\n"
                               "E001,\"Smith, Jo\",0000012345,23:59:58\r\n"
                               "E001,") + QStringLiteral("张三").toUtf8() +
                        QByteArray(",,23:59:58\r\n"));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));

    // Python's csv module sees one "Smith, Jo" field and the header once.
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import csv,sys\nrows=list(csv.reader(open(sys.argv[1],newline='',encoding='utf-8')))\n"
                             "print(len(rows));print(rows[1][1]);print(len(rows[1]));"
                             "print(sum(1 for r in rows if r and r[0]=='Employee ID'))"),
              first.fileName()});
    QVERIFY(py.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{"3", "Smith, Jo", "4", "1"}));

    // After midnight a new file with its own header.
    QFile second(dir.filePath(QStringLiteral("EmployeeCardRecord_2026.12.18.csv")));
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), QByteArray("Employee ID, Employee Name, Card UID, PrintDateTime\r\nE2,Bob,,00:00:01\r\n"));

    // A record file that cannot be opened reports failure and writes nothing.
    QVERIFY(!EmployeePrintRecord::append(dir.filePath(QStringLiteral("missing/dir")), day,
                                         {EmployeePrintRecord::make({}, {}, {}, before)}));
}

void TestEmployeeLookup::plainFileNames()
{
    for (const char* bad : {"", "../x", "a/b", "/abs", "a\\b", "..", "x..y"})
        QVERIFY2(!UpdateEmpInfoDialog::isPlainFileName(QString::fromLatin1(bad)), bad);
    for (const char* good : {"E001", "0000012345", "Smith Jo", ".hidden", "a.b"})
        QVERIFY2(UpdateEmpInfoDialog::isPlainFileName(QString::fromLatin1(good)), good);
}

void TestEmployeeLookup::dialogRecords()
{
    QTemporaryDir dir;
    QDateTime now(QDate(2026, 12, 17), QTime(9, 30, 0));
    UpdateEmpInfoDialog dlg(dir.filePath(QStringLiteral("camera_storage.ini")));
    dlg.setClock([&now] { return now; });
    dlg.setRecordDirectory(dir.path());
    dlg.show();
    dlg.editIdCheckBox()->setChecked(true);
    QVERIFY(!dlg.employeeIdEdit()->isReadOnly());
    QVERIFY(dlg.lookup()->byEmployeeId);
    dlg.showEmployee({QVariant(QStringList{"E001", "Smith, Jo", "Sales"})});
    QCOMPARE(dlg.employeeName(), QStringLiteral("Smith, Jo"));

    // The dialog's record before the job's, the job's asked for from a
    // worker thread and carried out queued, in order.
    dlg.addDialogPrintRecord();
    QThread worker;
    QObject context;
    context.moveToThread(&worker);
    worker.start();
    QMetaObject::invokeMethod(&context, [&dlg] {
        dlg.addPrintRecord(QStringLiteral("E001"), QStringLiteral("first"));
        dlg.addPrintRecord(QStringLiteral("E002"), QStringLiteral("second"));
    }, Qt::BlockingQueuedConnection);
    worker.quit();
    QVERIFY(worker.wait());
    const QString path = dir.filePath(QStringLiteral("EmployeeCardRecord_2026.12.17.csv"));
    QTRY_COMPARE(QFileInfo(path).size(), qint64(QByteArray("Employee ID, Employee Name, Card UID, PrintDateTime\r\n"
                                                            "E001,\"Smith, Jo\",,09:30:00\r\n"
                                                            "E001,first,,09:30:00\r\nE002,second,,09:30:00\r\n")
                                                     .size()));

    // Unchecked box or hidden dialog: the job's cards leave no record.
    dlg.recordCheckBox()->click();
    dlg.addPrintRecord(QStringLiteral("E3"), QStringLiteral("no"));
    dlg.recordCheckBox()->click();
    dlg.hide();
    dlg.addPrintRecord(QStringLiteral("E4"), QStringLiteral("no"));
    dlg.show();

    // A record file that cannot be made: the warning, Cancel keeps the
    // record for the next write.
    dlg.setRecordDirectory(dir.filePath(QStringLiteral("missing")));
    BoxAnswerer boxes;
    dlg.addDialogPrintRecord();
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Warning")});
    QCOMPARE(dlg.pendingRecordCount(), 1);
    dlg.setRecordDirectory(dir.path());
    now = now.addSecs(60);
    QVERIFY(dlg.writePrintRecords());
    QCOMPARE(dlg.pendingRecordCount(), 0);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.endsWith("E002,second,,09:30:00\r\nE001,\"Smith, Jo\",,09:30:00\r\n"));
    QCOMPARE(bytes.count("Employee ID"), 1);
    QVERIFY(!bytes.contains("E3") && !bytes.contains("E4"));
}

void TestEmployeeLookup::failedWriteLeavesTheFile()
{
    // A file-size limit cuts the write short, as a full disk would: the
    // file stays as it was, and the retry adds the batch once.
    QTemporaryDir dir;
    const QDate day(2026, 12, 17);
    const QDateTime at(day, QTime(8, 0, 0));
    QVERIFY(EmployeePrintRecord::append(dir.path(), day, {EmployeePrintRecord::make({}, "E1", "Ann", at)}));
    const QString path = dir.filePath(EmployeePrintRecord::fileNameFor(day));
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray kept = before.readAll();
    before.close();
    const QList<EmployeePrintRecord> batch{EmployeePrintRecord::make({}, "E2", "Bob", at),
                                           EmployeePrintRecord::make({}, "E3", "Cy", at)};

    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit cut = saved;
    cut.rlim_cur = rlim_t(kept.size() + 5);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &cut), 0);
    const bool written = EmployeePrintRecord::append(dir.path(), day, batch);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!written);
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), kept);
    after.close();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{EmployeePrintRecord::fileNameFor(day)});

    QVERIFY(EmployeePrintRecord::append(dir.path(), day, batch));
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), kept + "E2,Bob,,08:00:00\r\nE3,Cy,,08:00:00\r\n");
}

QTEST_MAIN(TestEmployeeLookup)
#include "tst_employee_lookup.moc"
