// The browser stack and the connection tabs: external tables of a real
// SQLite file (directly and through unixODBC), the settings each kind gets
// (a recording back end), and the transfers through the real pool job.

#include "ClientInfoFixture.h"
#include "../database/StatementGate.h"
#include "../database/WorkbookFixture.h"

#include "clientinfo/browser/BrowseWidget.h"
#include "clientinfo/browser/ExInfoTabPage.h"
#include "clientinfo/browser/InfoBrowseWidget.h"
#include "clientinfo/browser/InfoTabWidget.h"
#include "clientinfo/generate/ExternalTableView.h"
#include "clientinfo/page/InfoWidget.h"
#include "clientinfo/tables/ImportDialog.h"
#include "clientinfo/tables/InfoTabPage.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/tools/Tools.h"
#include "database/external/SqlProtocol.h"
#include "documents/DeliveredClientTable.h"
#include "documents/WaitProgressDlg.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {
// Settings as a back end received them; opens only when told to.
class RecordingProtocol : public SqlProtocol
{
public:
    // Static, because the widget under test gets the instance from a factory: a test sets the
    // answer before the instance exists and reads the log from outside. init() clears both between
    // tests.
    static inline QStringList log;
    static inline QString answer;
    QString open() override
    {
        // The joined line is what the rows of settingsPerKind_data compare with. Recording happens
        // in open(), so the line holds the settings as they stand when the connection is tried.
        log << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                   .arg(kind, databaseName, userName, password, hostName)
                   .arg(port)
                   .arg(integratedSecurity);
        // An empty answer counts as connected. Any other text is the error that the widget
        // reports.
        return answer;
    }
    void close() override {}
    // No tables means no pages, so a test with this back end sees only how the connection was
    // made.
    QStringList tableNames() override { return {}; }
    QStringList textFieldNames(const QString &) override { return {}; }
    QStringList binaryFieldNames(const QString &) override { return {}; }
    QVector<QPair<QString, int>> fieldTypes(const QString &) override { return {}; }
    QStringList loadTable(const QString &) override { return {}; }
    QStringList rowValues(const QString &, const int &, int) override { return {}; }
    QStringList columnValuesCounted(const QString &, const QString &) override { return {}; }
    QStringList columnValues(const QString &, const QString &, int *) override { return {}; }
    int countColumnValues(const QString &, const QString &) override { return 0; }
    bool dropTable() override { return false; }
    bool createTable(const QString &, const QStringList &) override { return false; }
    bool insertRecord(const QString &, const QStringList &, const QStringList &) override { return false; }
    QString databaseKind() override { return kind; }
    QString connectionName() override { return QString(); }
    bool execute(const QString &) override { return false; }
    int rowCount(const QString &) override { return 0; }
    QVariant value(const QString &, const QString &, int) override { return {}; }
    QVariant imageValue(const QString &, const QString &, int) override { return {}; }
    QAbstractTableModel *tableModel(const QString &) override { return nullptr; }
    void *reservedOperation(const QVariant &, const QVariant &, const QVariant &) override { return nullptr; }
    bool updateValue(const QString &, const QString &, const QVariant &, const QString &, const QVariant &) override
    {
        return false;
    }
    QString checkKeyColumn(const QString &, const QString &) override { return {}; }
    QString checkColumn(const QString &, const QString &, QList<QVariant> &) override { return {}; }
};

// Fills in every setting whatever the kind, so that a value missing from the recorded line was
// left out by the widget and not by the test.
DatabaseInfo settingsOf(const QString &kind)
{
    DatabaseInfo d;
    d.DB_Type = kind;
    d.DB_Name = QStringLiteral("db");
    d.usr = QStringLiteral("u");
    d.passwd = QStringLiteral("secret");
    d.server = QStringLiteral("10.0.0.5");
    d.portCopy = 3307;
    d.loginAuthOption = false;
    return d;
}

// Runs the SQL in a process of its own, so the source files are not made by the code under test.
// False means that sqlite3 did not start, did not end within 60 seconds or reported an error.
bool runSqlite(const QString &file, const QString &sql)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/sqlite3"), {file, sql});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

// Answers the next modal dialog of type T once it is up.
template <typename T>
void whenModal(std::function<void(T *)> act)
{
    // Must be called before the code that opens the dialog, because a modal dialog blocks its
    // caller. The timer then fires inside the dialog's own event loop.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        // A modal widget of another type is passed over and the polling goes on, so dialogs that
        // come earlier in the flow do no harm.
        if (auto *d = qobject_cast<T *>(QApplication::activeModalWidget())) {
            // Stopped before act runs, since act may itself run an event loop, in which the timer
            // would fire a second time. deleteLater is needed because this code is running from
            // the timer's own signal.
            poll->stop();
            poll->deleteLater();
            act(d);
        }
    });
    poll->start(5);
}

// Reads one column as display text in the model's own row order, so the same call shows the sorted
// order on the view's model and the stored order on the source.
QStringList column(QAbstractItemModel *m, int c)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, c).data().toString();
    return out;
}
} // namespace

// Each test starts from a new local store and empty dialog queues. Dialogs are answered in two
// ways: DialogAnswers holds replies prepared in order for file choices and messages, while
// whenModal drives a real dialog once it is up. Both must be prepared before the call that leads
// to the dialog.
class TestBrowser : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(fx.setUp());
        DialogAnswers::clear();
        RecordingProtocol::log.clear();
        RecordingProtocol::answer.clear();
    }
    void cleanup()
    {
        // A reply still queued means that an expected dialog never came. Tests that leave one on
        // purpose call clear() themselves before they end.
        QCOMPARE(DialogAnswers::queuedCount(), 0);
        DialogAnswers::clear();
        fx.tearDown();
    }

    void settingsPerKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("received");
        // kind|name|user|password|server|port|integrated
        QTest::newRow("ODBC") << "ODBC" << "ODBC|db|u|secret||-1|1";
        // MySQL takes the server and the port 3307 as given.
        QTest::newRow("MySQL") << "MySQL" << "MySQL|db|u|secret|10.0.0.5|3307|1";
        // SQLite3 gets only the name: user, password and server stay empty, and the port is -1 in
        // place of 3307.
        QTest::newRow("SQLite3") << "SQLite3" << "SQLite3|db||||-1|1";
        QTest::newRow("Access") << "Microsoft Access" << "Microsoft Access|db|u|secret||-1|1";
        QTest::newRow("Excel") << "Microsoft Excel" << "Microsoft Excel|db||||-1|1";
        // SQL Server gets 1433 although the settings say 3307. It and Oracle are the kinds here
        // that record 0 in the last field.
        QTest::newRow("SQL Server") << "Microsoft SQL Server" << "Microsoft SQL Server|db|u|secret|10.0.0.5|1433|0";
        QTest::newRow("Oracle") << "Oracle" << "Oracle|db|u|secret|10.0.0.5|3307|0";
    }
    void settingsPerKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, received);
        QStringList made;
        // Notes each kind asked for, so the test can tell that the widget asks once and passes the
        // kind on unchanged.
        auto factory = [&made](const QString &k) {
            made << k;
            return new RecordingProtocol;
        };
        // A message handler is a plain function pointer, so the lambda below cannot capture
        // anything and needs a static list. The list outlives each data row and is therefore
        // cleared first.
        static QStringList logged;
        logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { logged << text; });
        InfoTabWidget w(QStringLiteral("db"), 1, settingsOf(kind), nullptr, factory);
        // The handler is in place only while the widget is built, since the constructor is what
        // connects and logs.
        qInstallMessageHandler(previous);
        // The log line names the connection, never its password.
        QVERIFY(logged.filter(":sqlserver").size() == 1);
        // "secret" is the password from settingsOf, so one log line that contained it would fail
        // here.
        QVERIFY(logged.filter("secret").isEmpty());
        QCOMPARE(made, QStringList{kind});
        QCOMPARE(RecordingProtocol::log, QStringList{received});
        QCOMPARE(w.connectResult(), 0);
        QCOMPARE(w.count(), 0); // no tables
    }

    void failedAndUnknownConnections()
    {
        // Set before the widget is made, because the constructor already opens the connection.
        RecordingProtocol::answer = QStringLiteral("refused");
        auto factory = [](const QString &) { return new RecordingProtocol; };
        InfoTabWidget failed(QStringLiteral("db"), 1, settingsOf(QStringLiteral("MySQL")), nullptr, factory);
        // 19 stands both for a refused connection and for an unknown kind. They differ in what
        // remains: a refused one keeps its protocol and the error text, an unknown kind has
        // neither.
        QCOMPARE(failed.connectResult(), 19);
        QCOMPARE(failed.lastError(), QStringLiteral("refused"));
        QVERIFY(failed.sqlProtocol());
        QCOMPARE(failed.sqlProtocol()->lastError(), QStringLiteral("refused"));

        // Drops the line of the refused attempt, so that the empty log below shows that nothing
        // was opened for "Paradox".
        RecordingProtocol::log.clear();
        InfoTabWidget unknown(QStringLiteral("db"), 1, settingsOf(QStringLiteral("Paradox")), nullptr, factory);
        QCOMPARE(unknown.connectResult(), 19);
        QVERIFY(unknown.lastError().isEmpty());
        QVERIFY(!unknown.sqlProtocol());
        QVERIFY(RecordingProtocol::log.isEmpty());
    }

    void externalSqliteTabsAndSortedCardRequest()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("shop.sqlite");
        // The names are stored out of order on purpose: only then do the row in the sorted view
        // and the stored record differ.
        QVERIFY(runSqlite(file, "CREATE TABLE people(Name TEXT, Dept TEXT);"
                                "INSERT INTO people VALUES ('Carl','B'),('Anna','A'),('Bert','C');"
                                "CREATE TABLE rooms(Nr INTEGER);"));
        BrowseWidget browse;
        QSignalSpy requests(&browse, &BrowseWidget::generateCardRequested);
        DatabaseInfo info;
        info.DB_Type = QStringLiteral("SQLite3");
        info.DB_Name = file;
        // Index 0 is the local page, so the first connection lands at 1.
        const int index = browse.addInfoTabWidget("shop", "shop", info);
        QCOMPARE(index, 1);
        QCOMPARE(browse.currentIndex(), 0); // added, not shown
        InfoTabWidget *tabs = browse.infoTabWidgetByName("shop");
        QVERIFY(tabs);
        QCOMPARE(tabs->connectResult(), 0);
        QCOMPARE(tabs->tabTitles(), QStringList({"people", "rooms"}));
        QCOMPARE(browse.sqlProtocolByName("shop"), tabs->sqlProtocol());
        QVERIFY(!browse.sqlProtocolByName("none"));
        // An unknown name leaves the current page as it is.
        browse.showConnection("none");
        QCOMPARE(browse.currentIndex(), 0);
        browse.showConnection("shop");
        QCOMPARE(browse.currentIndex(), 1);

        ExInfoTabPage *page = tabs->exInfoTabPageAt(0);
        QVERIFY(page);
        QCOMPARE(page->tableView()->editTriggers(), QAbstractItemView::NoEditTriggers);
        page->tableView()->sortByColumn(0, Qt::AscendingOrder);
        // This is the model the view shows, already sorted, and not the page's source model. Rows
        // given to the page count in this one.
        QAbstractItemModel *shown = page->tableView()->model();
        QCOMPARE(column(shown, 0), QStringList({"Anna", "Bert", "Carl"}));
        // The source keeps its order; the request names the record shown.
        QCOMPARE(column(page->sourceModel(), 0), QStringList({"Carl", "Anna", "Bert"}));
        // Row 0 of the view is "Anna", the second stored record. rowCursor counts stored records
        // from 1, hence 2.
        GenerateCardInfo made = page->cardRequest(0, {"Name"}, {"Dept"});
        QCOMPARE(made.rowCursor, 2);
        // The first list given to cardRequest comes back under true and the second under false,
        // each key being a number, "_" and the column name.
        QCOMPARE(made.faceFields.value(true).value("0_Name"), QStringLiteral(" VARCHAR(30)"));
        QCOMPARE(made.faceFields.value(false).value("1_Dept"), QStringLiteral(" VARCHAR(30)"));

        // Through the dialog, the tab widget fills in its settings.
        whenModal<QDialog>([](QDialog *d) {
            auto *gen = d->findChildren<QListWidget *>().first();
            gen->item(0)->setSelected(true);
            // The button is found by its tool tip, and only the first match is pressed. Name was
            // selected beforehand, so it is the column that gets added.
            for (QPushButton *b : d->findChildren<QPushButton *>()) {
                if (b->toolTip() == "Add column Object") {
                    b->click();
                    break;
                }
            }
            // Pressed last: the dialog must have its column before it closes, and the emit below
            // returns only once it has closed.
            for (QPushButton *b : d->findChildren<QPushButton *>()) {
                if (b->text() == "Ok")
                    b->click();
            }
        });
        // Stands in for the operator's choice on row 2 of the sorted view, which is "Carl". The
        // dialog runs inside this call, so the request can be checked straight afterwards.
        emit page->tableView()->generateCard(shown->index(2, 0));
        QCOMPARE(requests.size(), 1);
        const auto sent = requests.first().first().value<GenerateCardInfo>();
        QCOMPARE(sent.rowCursor, 1); // "Carl" is the first stored record
        QCOMPARE(sent.tableName, QStringLiteral("people"));
        QVERIFY(!sent.databaseInfo.isLocalDB);
        QCOMPARE(sent.databaseInfo.DB_Name, file);
        // Only Name was added in the dialog, so Dept must not appear.
        QCOMPARE(sent.faceFields.value(true).keys(), QStringList{"0_Name"});

        // Refresh re-reads the shown table.
        QVERIFY(runSqlite(file, "INSERT INTO people VALUES ('Dora','D');"));
        browse.refreshExternalPage();
        // The page is fetched again and not taken from the earlier pointer, so the check also
        // holds if a refresh makes new pages. Three rows and "Dora" make 4.
        QCOMPARE(tabs->exInfoTabPageAt(0)->sourceModel()->rowCount(), 4);

        // Closing ends the connection but keeps its page, so tabs can still be asked here. Only
        // removeConnection takes the page away, which leaves the local one.
        browse.closeCurrentConnection();
        QVERIFY(!tabs->sqlProtocol());
        browse.setCurrentIndex(0);
        browse.refreshExternalPage(); // the local page: nothing
        browse.removeConnection("shop");
        QCOMPARE(browse.count(), 1);
    }

    void externalThroughUnixOdbc()
    {
        // The path is that of a Debian-like x86_64 system. Without the driver the test fails; it
        // is not skipped.
        const QString driver = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so");
        QVERIFY2(QFile::exists(driver), "libsqliteodbc is needed");
        QTemporaryDir dir;
        const QString file = dir.filePath("odbc.sqlite");
        QVERIFY(runSqlite(file, "CREATE TABLE t1(a TEXT); INSERT INTO t1 VALUES ('x'); CREATE TABLE t2(b TEXT);"));
        QFile inst(dir.filePath("odbcinst.ini"));
        QVERIFY(inst.open(QIODevice::WriteOnly));
        // The driver is registered as "SQLite3" here, and the data source below refers to it by
        // that name, so the two must match.
        inst.write(("[SQLite3]\nDriver=" + driver + "\n").toUtf8());
        inst.close();
        QFile ini(dir.filePath("odbc.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(("[shopdsn]\nDriver=SQLite3\nDatabase=" + file + "\n").toUtf8());
        ini.close();
        // ODBCSYSINI names the folder that holds odbcinst.ini, while ODBCINI names the file
        // itself. Both are set before the first ODBC call, and the odbcinst process inherits them.
        qputenv("ODBCSYSINI", dir.path().toUtf8());
        qputenv("ODBCINI", dir.filePath("odbc.ini").toUtf8());

        QProcess q;
        // unixODBC's own tool lists the sources in brackets, which gives a second opinion on the
        // names that Tools returns.
        q.start("odbcinst", {"-q", "-s"});
        QVERIFY(q.waitForFinished(30000));
        const QString listed = QString::fromUtf8(q.readAllStandardOutput());
        const QStringList names = Tools::odbcDataSourceNames(0);
        for (const QString &n : names)
            QVERIFY2(listed.contains("[" + n + "]"), qPrintable(n));
        QVERIFY(names.contains("shopdsn"));

        DatabaseInfo info;
        info.DB_Type = QStringLiteral("ODBC");
        info.DB_Name = QStringLiteral("shopdsn");
        // No factory is passed, so the widget makes its real back end.
        InfoTabWidget tabs("shopdsn", 1, info);
        QCOMPARE(tabs.connectResult(), 0);
        QCOMPARE(tabs.tabTitles(), QStringList({"t1", "t2"}));
        QCOMPARE(tabs.exInfoTabPageAt(0)->sourceModel()->index(0, 0).data().toString(), QStringLiteral("x"));
        // The environment belongs to the whole process, so later tests would otherwise look in a
        // folder that is deleted with dir.
        qunsetenv("ODBCSYSINI");
        qunsetenv("ODBCINI");
    }

    void importAppendAndCover()
    {
        // "people" clashes with the table in the source file and "Old" does not, so the test
        // covers both a renamed import and a table that is merely replaced.
        QVERIFY(ClientInfoFixture::makeTable("people", {"Name"}, 1, 0));
        QVERIFY(ClientInfoFixture::makeTable("Old", {"Name"}, 1, 1));
        QTemporaryDir dir;
        const QString file = dir.filePath("src.sqlite");
        QVERIFY(runSqlite(file, "CREATE TABLE people(Name TEXT, Dept TEXT);"
                                "INSERT INTO people VALUES ('Anna','A'),('Bert','B');"));
        InfoWidget w;
        BrowseWidget *browse = w.infoBrowseWidget()->browseWidget();
        InfoTabWidget *local = w.infoBrowseWidget()->localInfoTabWidget();

        // Cancelling the file dialog or the mode dialog starts nothing.
        DialogAnswers::queue(QString());
        QVERIFY(!browse->importFromFile());
        // The file choice is answered from the queue, but the mode dialog is a real one and needs
        // whenModal.
        DialogAnswers::queue(file);
        whenModal<ImportDialog>([](ImportDialog *d) { d->cancelButton()->click(); });
        QVERIFY(!browse->importFromFile());
        QCOMPARE(local->count(), 2);

        // Append: the clashing name gets "_", both stay.
        DialogAnswers::queue(file);
        whenModal<ImportDialog>([](ImportDialog *d) { d->okButton()->click(); });
        QVERIFY(browse->importFromFile());
        QCOMPARE(local->tabTitles(), QStringList({"people", "Old", "_people"}));
        // The rows are read back from the physical table with sqlite3, so the check does not rest
        // on what the page shows.
        QCOMPARE(fx.sqlite3("SELECT group_concat(Name) FROM " + ClientInfoFixture::storage("_people")),
                 QStringLiteral("Anna,Bert"));

        // Cover: the import lands, then every older table goes.
        DialogAnswers::queue(file);
        // "people" and "_people" both still exist while the import picks its name, so it gets a
        // second "_". The older tables go only afterwards, and the new one keeps "__people".
        whenModal<ImportDialog>([](ImportDialog *d) { d->coverButton()->click(); });
        QVERIFY(browse->importFromFile());
        QCOMPARE(local->tabTitles(), QStringList{"__people"});
        QCOMPARE(fx.sqlite3("SELECT group_concat(DISTINCT infoName) FROM InfoSummary"), QStringLiteral("__people"));
    }

    void importFailures()
    {
        QTemporaryDir dir;
        // A folder under a database name does not open.
        const QString bad = dir.filePath("bad.sqlite");
        QVERIFY(QDir().mkpath(bad));
        const QString keyword = dir.filePath("kw.sqlite");
        // This file opens, unlike the folder above, but its table is named with an SQL keyword.
        // The failure therefore comes while the table is being read, not at the connection.
        QVERIFY(runSqlite(keyword, "CREATE TABLE [select](a TEXT); INSERT INTO [select] VALUES ('x');"));
        InfoWidget w;
        BrowseWidget *browse = w.infoBrowseWidget()->browseWidget();
        struct Case
        {
            QString file;
            QString message;
        };
        const QList<Case> cases{{bad, "Failed to import!"}, {keyword, "Failed to import!"}};
        for (const Case &c : cases) {
            DialogAnswers::clear();
            DialogAnswers::queue(c.file);
            // Answers the failure message that follows the import.
            DialogAnswers::queue(true);
            whenModal<ImportDialog>([](ImportDialog *d) { d->okButton()->click(); });
            // True says only that the job ran; the message is what tells that it failed.
            QVERIFY(browse->importFromFile()); // the job ran to its end
            QCOMPARE(DialogAnswers::asked().last(), c.message);
        }
        // A failed import must leave neither a page nor an entry in InfoSummary.
        QCOMPARE(w.infoBrowseWidget()->localInfoTabWidget()->count(), 0);
        QCOMPARE(fx.sqlite3("SELECT count(*) FROM InfoSummary"), QStringLiteral("0"));
        // An empty list gives 14, not 0.
        QCOMPARE(browse->addImportedTablePages({}), 14);

        // A kind the import does not read (typed into the dialog): said so
        // before anything starts, no mode dialog, no table.
        const QString csv = dir.filePath("people.csv");
        QFile text(csv);
        QVERIFY(text.open(QIODevice::WriteOnly));
        // The content is sound CSV, so the refusal can only come from the kind of file.
        text.write("Name,City\nAnn,Xi'an\n");
        text.close();
        DialogAnswers::clear();
        DialogAnswers::queue(csv);
        DialogAnswers::queue(true);
        // False here, where the failed jobs above gave true, because no job was started.
        QVERIFY(!browse->importFromFile());
        QCOMPARE(DialogAnswers::asked().last(), QStringLiteral("Failed to import!"));
        QCOMPARE(fx.sqlite3("SELECT count(*) FROM InfoSummary"), QStringLiteral("0"));
    }

    // The README names what the import reads, and the import reads just
    // that: a kind it names opens the import's question, any other is
    // refused before anything starts.
    void readmeNamesWhatTheImportReads()
    {
        // PLAQUETTE_SOURCE_DIR must point at the source tree. simplified() below turns line breaks
        // into single spaces, so the sentence is found however the README wraps it.
        QFile readme(qEnvironmentVariable("PLAQUETTE_SOURCE_DIR") + QStringLiteral("/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll()).simplified();
        const QRegularExpressionMatch sentence =
            QRegularExpression(QStringLiteral("import of (.*?) into local tables")).match(text);
        QVERIFY2(sentence.hasMatch(), "the README does not say what the import reads");
        QStringList named;
        // Takes the file endings written in backquotes with a dot: `.xlsx` would give "xlsx".
        // Words without that form are not counted as kinds.
        QRegularExpressionMatchIterator kinds = QRegularExpression(QStringLiteral("`\\.(\\w+)`")).globalMatch(sentence.captured(1));
        while (kinds.hasNext())
            named << kinds.next().captured(1);
        QVERIFY(!named.isEmpty());
        QVERIFY2(!text.contains(QLatin1String("CSV"), Qt::CaseInsensitive), "the README promises CSV");

        QTemporaryDir dir;
        InfoWidget w;
        BrowseWidget *browse = w.infoBrowseWidget()->browseWidget();
        for (const QString &kind : named + QStringList{"csv", "txt", "mdb", "db"}) {
            DialogAnswers::clear();
            // No such file is made. The decision must rest on the ending alone and fall before the
            // file is opened.
            DialogAnswers::queue(dir.filePath(QStringLiteral("people.") + kind));
            bool asked = false;
            // The poll is armed only for kinds that will open the dialog. For the others it would
            // go on running after this round and hold a reference to an asked that is gone.
            if (named.contains(kind)) {
                whenModal<ImportDialog>([&asked](ImportDialog *d) {
                    asked = true;
                    d->reject();
                });
            } else {
                DialogAnswers::queue(true);
            }
            // False either way, as a rejected question and a refused kind both start nothing. The
            // two checks below tell them apart.
            QVERIFY(!browse->importFromFile());
            QVERIFY2(asked == named.contains(kind), qPrintable(kind));
            QCOMPARE(DialogAnswers::asked().contains(QStringLiteral("Failed to import!")), !named.contains(kind));
        }
        DialogAnswers::clear();
    }

    // The operator closes the wait dialog, or the program quits, while an
    // import is half way: the flow returns once the job has ended, says
    // nothing, adds no page, and the store is as it was.
    void stoppedImportSaysNothingAndKeepsTheStore_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::newRow("wait dialog closed") << false;
        QTest::newRow("program quits") << true;
    }

    void stoppedImportSaysNothingAndKeepsTheStore()
    {
        QFETCH(bool, quit);
        QVERIFY(ClientInfoFixture::makeTable("people", {"Name"}, 2, 0));
        QTemporaryDir dir;
        const QString file = dir.filePath("big.sqlite");
        // The recursive query makes 40000 rows, i running from 0 to 39999, so the import is far
        // from done when it is stopped.
        QVERIFY(runSqlite(file, "CREATE TABLE Bulk(c0 TEXT, c1 TEXT, c2 TEXT); WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL "
                                "SELECT i + 1 FROM n WHERE i < 39999) INSERT INTO Bulk SELECT 'r' || i, 'r' || i, 'r' || i FROM n;"));
        // Lists both the names in the schema and the summary entries, so a table left behind
        // without an entry would show as well.
        const QString tables = QStringLiteral("SELECT name FROM sqlite_master ORDER BY name; SELECT * FROM InfoSummary ORDER BY id;");
        const QString before = fx.sqlite3(tables);
        // Held in the third block of rows (runs of 50, 40 to a block).
        StatementGate gate(fx.file(), "INSERT INTO [Info_", 2 * 40 + 1);
        InfoWidget w;
        BrowseWidget *browse = w.infoBrowseWidget()->browseWidget();
        InfoTabWidget *local = w.infoBrowseWidget()->localInfoTabWidget();
        QCOMPARE(local->count(), 1);

        DialogAnswers::queue(file);
        DialogAnswers::queue(true); // for a message, which must not come
        // The second poll is armed from within the first, after Ok, so it is waiting when the
        // import goes on to open its wait dialog.
        whenModal<ImportDialog>([&](ImportDialog *d) {
            d->okButton()->click();
            whenModal<WaitProgressDlg>([&](WaitProgressDlg *wait) {
                // At this point 80 runs of 50 rows, 4000 in all, have gone through, so there is
                // work to undo when the stop comes.
                QVERIFY(gate.waitUntilHeld(120000));
                if (quit)
                    QCoreApplication::quit();
                else
                    QTest::keyClick(wait, Qt::Key_Escape);
                // Opened only after the stop was asked for. Earlier, the job might run to its end;
                // without it, the job would stay held and the flow would never return.
                gate.open();
            });
        });
        // As the program runs it: the flow inside the application's loop.
        bool imported = true;
        // The flow starts once exec() runs, so quitting meets a running application loop as in the
        // program. imported begins as true, so the false checked below must come from
        // importFromFile.
        QTimer::singleShot(0, [&] {
            imported = browse->importFromFile();
            // Ends exec() when only the wait dialog was closed, since nothing else would.
            QCoreApplication::quit();
        });
        qApp->exec();
        QVERIFY(!imported);
        // The reply queued for a message is still there, which proves that no message was asked.
        QCOMPARE(DialogAnswers::queuedCount(), 1);
        QVERIFY(!DialogAnswers::asked().contains(QStringLiteral("Failed to import!")));
        DialogAnswers::clear();
        QCOMPARE(local->count(), 1);
        // Waits for the pool, so that nothing can still be writing when the store is compared.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(120000));
        QCOMPARE(fx.sqlite3(tables), before);
    }

    void exportKeepsThePath()
    {
        QVERIFY(ClientInfoFixture::makeTable("people", {"Name"}, 2, 0));
        QVERIFY(ClientInfoFixture::makeTable("rooms", {"Nr"}, 1, 1));
        QTemporaryDir dir;
        // The folder "out" has to exist for the ".." to resolve, so it is made below. The workbook
        // must land beside it as all.xlsx.
        const QString target = dir.filePath("out/../all.xlsx");
        QDir().mkpath(dir.filePath("out"));
        InfoWidget w;
        // The replies are used in the order they are asked for: first the path, then whether to
        // open the finished file.
        DialogAnswers::queue(target);
        DialogAnswers::queue(false); // do not open it
        w.infoBrowseWidget()->browseWidget()->exportToExcel();
        QCOMPARE(DialogAnswers::asked().last(), QStringLiteral("Carry Out"));
        QVERIFY(QFile::exists(dir.filePath("all.xlsx")));
        QProcess py;
        // openpyxl reads the workbook independently of the export code. The names are sorted, so
        // the check is for one sheet per table, in whatever order.
        py.start("/usr/bin/python3", {"-c", "import openpyxl,sys; print(','.join(sorted(openpyxl.load_workbook(sys.argv[1]).sheetnames)))",
                             dir.filePath("all.xlsx")});
        QVERIFY(py.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(py.readAllStandardOutput()).trimmed(), QStringLiteral("people,rooms"));
        DialogAnswers::clear();
        // An empty path stands for a cancelled file dialog. No further reply is queued, because
        // none should be needed.
        DialogAnswers::queue(QString()); // cancelled: nothing
        w.infoBrowseWidget()->browseWidget()->exportToExcel();
    }

    void exportLeavesPicturesOut_data()
    {
        QTest::addColumn<QString>("file");
        // Both formats must give the same content, so one expected dump serves the two rows.
        QTest::newRow("xls") << "clients.xls";
        QTest::newRow("xlsx") << "clients.xlsx";
    }

    void exportLeavesPicturesOut()
    {
        // The delivered client table: three text columns and a photo column.
        QFETCH(QString, file);
        // The import returns an error text, empty on success, so a failure prints its reason.
        // PLAQUETTE_DELIVERY_DIR must point at the delivered files.
        QCOMPARE(DeliveredClientTable::import(qEnvironmentVariable("PLAQUETTE_DELIVERY_DIR")
                                              + QStringLiteral("/Templates/Sample clients.csv")),
                 QString());
        QTemporaryDir dir;
        const QString target = dir.filePath(file);
        InfoWidget w;
        // Only the path is queued, so the closing message comes up as a real dialog whose labels
        // can be read.
        DialogAnswers::queue(target);
        // The closing message, as the operator reads it.
        QString said;
        // whenModal<QDialog> will not do here: it would take the wait dialog, which is a QDialog
        // too, for the closing message.
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, &said] {
            // The wait dialog, even while it is being made, is not it.
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d || qobject_cast<RunnableWaitDialogPrototype *>(d))
                return;
            poll->stop();
            poll->deleteLater();
            QStringList texts;
            for (QLabel *label : d->findChildren<QLabel *>())
                texts << label->text();
            // The text is kept before the dialog is rejected, and the checks come after the export
            // has returned.
            said = texts.join(QLatin1Char('\n'));
            d->reject(); // do not open it
        });
        poll->start(5);
        w.infoBrowseWidget()->browseWidget()->exportToExcel();
        // The message names what was left out.
        QVERIFY2(said.contains(QStringLiteral("Carry Out")), qPrintable(said));
        // The column is named together with its table, so the operator can tell which pictures are
        // missing when several tables are exported.
        QVERIFY2(said.contains(QStringLiteral("Photo (Sample clients)")), qPrintable(said));
        // Pictures are not text: their cells stay empty, the rest is whole.
        QCOMPARE(workbook::dump(target), QStringLiteral("Sample clients:\n"
                                                        "Name|Number|Department|Photo\n"
                                                        "Anna Schmidt|EMP-0001|Sales|\n"
                                                        "Jean Dupont|EMP-0002|Logistics|\n"
                                                        "María García|EMP-0003|Reception|\n"
                                                        "Wang Fang|EMP-0004|Finance|"));
    }

private:
    // One object for all tests, set up anew by init() and taken down by cleanup() around each test
    // and each data row.
    ClientInfoFixture fx;
};

QTEST_MAIN(TestBrowser)
#include "tst_browser.moc"
