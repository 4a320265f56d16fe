// The connection wizard driven through its pages and buttons; refusals are
// answered through the dialog seam, which also records their texts.

#include "clientinfo/wizard/SqlConnectDialog.h"
#include "clientinfo/wizard/SqlSettingMySQL.h"
#include "clientinfo/wizard/SqlSettingODBC.h"
#include "clientinfo/wizard/SqlSettingOLEDBSQLSERVER.h"
#include "clientinfo/wizard/SqlSettingSqlite.h"
#include "clientinfo/wizard/SqlSettingWidget.h"
#include "clientinfo/wizard/SqlTypeWidget.h"
#include "common/dialogs/DialogAnswers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {
// Chooses the kind on the type page and moves to its settings page.
void choose(SqlConnectDialog &w, const QString &entry)
{
    // The entry must be the exact text of a list row: with no match findItems() returns an empty
    // list, on which first() must not be called.
    QListWidget *list = w.typePage()->list();
    list->setCurrentItem(list->findItems(entry, Qt::MatchExactly).first());
    w.nextButton()->click();
}
using Fill = std::function<void(SqlConnectDialog &)>;
} // namespace

// Lets a Fill travel through a test table column and QFETCH. The macro has to stand at global
// scope, so it comes after the unnamed namespace.
Q_DECLARE_METATYPE(Fill)

class TestConnectWizard : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function and each data row. An answer still queued means a box that was
    // expected never asked; clearing also drops the recorded texts, so the next row starts with an
    // empty asked().
    void cleanup()
    {
        QCOMPARE(DialogAnswers::queuedCount(), 0);
        DialogAnswers::clear();
    }

    void finishChecks_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        // A null server leaves the field as the page built it; only a non-null one is written.
        auto mysql = [](const QString &server, const QString &db) {
            return Fill([=](SqlConnectDialog &w) {
                SqlSettingMySQL *p = w.settingsPage()->mySqlPage();
                if (!server.isNull()) {
                    // QLineEdit emits textChanged only when the text differs, so this first value
                    // makes sure the next setText() counts as a change whatever the field held.
                    p->serverEdit()->setText("typed");
                    p->serverEdit()->setText(server);
                }
                p->databaseEdit()->setText(db);
            });
        };
        // Server and database are fixed, so only the port can decide these rows.
        auto oracle = [](const QString &port) {
            return Fill([=](SqlConnectDialog &w) {
                SqlSettingMySQL *p = w.settingsPage()->oraclePage();
                p->serverEdit()->setText("db.host");
                p->databaseEdit()->setText("orcl");
                p->portEdit()->setText(port);
            });
        };
        auto file = [](const QString &path) {
            return Fill([=](SqlConnectDialog &w) { w.settingsPage()->filePage()->fileEdit()->setText(path); });
        };
        // One text covers several refusals: a cleared server, a missing database and a port that
        // is too low.
        const QString server = QStringLiteral("Server or Database is empty");
        QTest::newRow("MySQL, server untouched") << "MySQL" << mysql(QString(), "shop") << QString();
        QTest::newRow("MySQL, server cleared") << "MySQL" << mysql("", "shop") << server;
        // A single space passes, so the check does not trim the server.
        QTest::newRow("MySQL, blank server kept") << "MySQL" << mysql(" ", "shop") << QString();
        // 99 and 100 sit on either side of the lowest accepted port. The empty field below is
        // refused with them, as it reads as port 0.
        QTest::newRow("Oracle 99") << "Oracle" << oracle("99") << server;
        QTest::newRow("Oracle 100") << "Oracle" << oracle("100") << QString();
        QTest::newRow("Oracle empty port") << "Oracle" << oracle("") << server;
        // The trailing space belongs to the expected text, which is compared exactly.
        QTest::newRow("ODBC nothing chosen") << "ODBC" << Fill([](SqlConnectDialog &) {})
                                             << "Data Source Name is empty ";
        QTest::newRow("Excel missing") << "Microsoft Excel(OLE DB)" << file("/nonexistent/x.xls")
                                       << "Microsoft Excel file is not exist";
        QTest::newRow("SQLite empty") << "SQLite3" << file("") << "Sqlite3 file empty";
        QTest::newRow("SQL Server no db") << "Microsoft SQL Server(OLE DB)" << Fill([](SqlConnectDialog &w) {
            w.settingsPage()->sqlServerPage()->serverEdit()->setText("host");
        }) << server;
    }
    // Each row gets its own wizard: choose the kind, fill its page, press the button once, then
    // compare the result code and the recorded texts.
    void finishChecks()
    {
        QFETCH(QString, entry);
        QFETCH(Fill, fill);
        QFETCH(QString, refusal);
        SqlConnectDialog w;
        choose(w, entry);
        QCOMPARE(w.step(), 1);
        fill(w);
        // Queued before the click, because the box is opened and answered inside it. Accepted rows
        // queue nothing and must ask nothing.
        if (!refusal.isEmpty())
            DialogAnswers::queue(true);
        w.nextButton()->click();
        if (refusal.isEmpty()) {
            QCOMPARE(w.resultCode(), 0);
            QVERIFY(DialogAnswers::asked().isEmpty());
        } else {
            QCOMPARE(w.resultCode(), 27);
            QCOMPARE(DialogAnswers::asked(), QStringList{refusal});
            // A refused Finish still advances from step 1 to step 2; the wizard stays usable from
            // there.
            QCOMPARE(w.step(), 2);
        }
    }

    void retryBackAndCancel()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath("a.sqlite");
        QFile f(db);
        // Creates the file with no content, which is enough for the path to be accepted below.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        SqlConnectDialog w;
        choose(w, "SQLite3");
        QVERIFY(w.titleLabel()->text().contains("SQLite3"));
        QCOMPARE(w.nextButton()->text(), QStringLiteral("OK"));
        DialogAnswers::queue(true);
        w.nextButton()->click();
        QCOMPARE(DialogAnswers::asked(), QStringList{"Sqlite3 file empty"});
        w.settingsPage()->filePage()->fileEdit()->setText(db);
        // The same button runs the check again with the path now filled in, and the result code
        // becomes 0.
        w.nextButton()->click();
        QCOMPARE(w.resultCode(), 0);
        const DatabaseInfo info = w.connectionInfo();
        QCOMPARE(info.DB_Type, QStringLiteral("SQLite3"));
        QCOMPARE(info.DB_Name, db);
        QVERIFY(info.DB_Driver.isEmpty() && info.DB_Codec.isEmpty() && info.DB_Seperator.isEmpty());
        // A file path as source does not make the connection count as local.
        QVERIFY(!info.isLocalDB);
        QCOMPARE(info.port, info.portCopy);

        // Back from a refused Finish leads to the type page.
        SqlConnectDialog again;
        choose(again, "ODBC");
        DialogAnswers::queue(true);
        again.nextButton()->click();
        // One click goes from step 2 straight to step 0, not to step 1.
        again.backButton()->click();
        QCOMPARE(again.step(), 0);
        // The wizard is never shown here, so isVisible() would be false for every button;
        // isHidden() tells whether this one was hidden explicitly.
        QVERIFY(again.backButton()->isHidden());

        // Cancel after filling everything: 27.
        SqlConnectDialog cancelled;
        choose(cancelled, "MySQL");
        cancelled.settingsPage()->mySqlPage()->databaseEdit()->setText("shop");
        // Must be set up before exec(), which blocks: the timer fires once the dialog's own event
        // loop runs, and the click ends that loop.
        QTimer::singleShot(0, &cancelled, [&] { cancelled.cancelButton()->click(); });
        cancelled.exec();
        QCOMPARE(cancelled.resultCode(), 27);
    }

    // Oracle and MySQL have separate pages of the same class, each with its own port. The port in
    // connectionInfo() has to follow the chosen kind: 1521, 3306, 80, 0, then 1521 again.
    void portsAcrossSwitches()
    {
        SqlConnectDialog w;
        choose(w, "Oracle");
        QCOMPARE(w.settingsPage()->oraclePage()->portEdit()->text(), QStringLiteral("1521"));
        QCOMPARE(w.connectionInfo().port, 1521);
        w.backButton()->click();
        choose(w, "MySQL");
        QCOMPARE(w.settingsPage()->mySqlPage()->portEdit()->text(), QStringLiteral("3306"));
        QCOMPARE(w.connectionInfo().port, 3306);
        // Letters are refused; an emptied field is port 0.
        QLineEdit *port = w.settingsPage()->mySqlPage()->portEdit();
        port->clear();
        // Real key events are needed, since setText() does not go through the field's validator.
        // The "a" is dropped and "80" remains.
        QTest::keyClicks(port, "8a0");
        QCOMPARE(port->text(), QStringLiteral("80"));
        QCOMPARE(w.connectionInfo().port, 80);
        port->clear();
        QCOMPARE(w.connectionInfo().port, 0);
        w.backButton()->click();
        choose(w, "Oracle");
        // The 0 left on the MySQL page must not carry over to Oracle.
        QCOMPARE(w.connectionInfo().port, 1521);
    }

    void odbcLoginAndSqlServerAuthentication()
    {
        SqlConnectDialog w;
        choose(w, "ODBC");
        SqlSettingODBC *odbc = w.settingsPage()->odbcPage();
        odbc->fileButton()->click();
        odbc->fileEdit()->setText("/tmp/shop.dsn");
        QCOMPARE(w.connectionInfo().DB_Name, QStringLiteral("/tmp/shop.dsn"));
        odbc->loginBox()->setChecked(true);
        // setChecked() does not emit clicked(), so the signal a user's click would send is emitted
        // by hand.
        emit odbc->loginBox()->clicked(true);
        odbc->userEdit()->setText("u");
        odbc->passwordEdit()->setText("p");
        emit odbc->loginBox()->clicked(false);
        QVERIFY(!w.connectionInfo().userAuthentication);
        w.nextButton()->click();
        QCOMPARE(w.resultCode(), 0);
        // "u" and "p" were typed while the login was on; once it is off, neither may reach the
        // finished connection.
        QVERIFY(w.connectionInfo().usr.isEmpty());
        QVERIFY(w.connectionInfo().passwd.isEmpty());

        SqlConnectDialog s;
        choose(s, "Microsoft SQL Server(OLE DB)");
        SqlSettingOLEDBSQLSERVER *page = s.settingsPage()->sqlServerPage();
        QVERIFY(!page->userEdit()->isEnabled());
        page->sqlButton()->click();
        QVERIFY(page->userEdit()->isEnabled());
        // loginAuthOption is false for the SQL login and true for the Windows one, which also
        // disables the login fields.
        QVERIFY(!s.connectionInfo().loginAuthOption);
        page->userEdit()->setText("sa");
        page->windowsButton()->click();
        QVERIFY(!page->passwordEdit()->isEnabled());
        QVERIFY(s.connectionInfo().loginAuthOption);
        // Switching to Windows authentication keeps the typed user in the connection data.
        QCOMPARE(s.connectionInfo().usr, QStringLiteral("sa"));
    }

    // current() must point to the wizard exactly while one lives; the inner block ends its life
    // before the second check.
    void typePageAndThePointer()
    {
        QVERIFY(!SqlConnectDialog::current());
        {
            SqlConnectDialog w;
            QCOMPARE(SqlConnectDialog::current(), &w);
            QListWidget *list = w.typePage()->list();
            QCOMPARE(list->count(), 7);
            QCOMPARE(w.typePage()->selectedKind(), QStringLiteral("ODBC"));
            list->setCurrentRow(3);
            QCOMPARE(w.typePage()->selectedKind(), QStringLiteral("Microsoft SQL Server"));
            // Row 3 is still current while the signal carries item 5, so the kind must come from
            // the double-clicked item. The signal also does the work of the Next button.
            emit list->itemDoubleClicked(list->item(5));
            QCOMPARE(w.step(), 1);
            QCOMPARE(w.kind(), QStringLiteral("SQLite3"));
            // QCOMPARE needs both sides to have the same type, hence the cast to the base class.
            QCOMPARE(w.settingsPage()->currentPage(), static_cast<QWidget *>(w.settingsPage()->filePage()));
        }
        // Gone with its wizard: nothing writes into a dead one.
        QVERIFY(!SqlConnectDialog::current());
        // A settings page built with no wizard alive: the edit has no connection to write to and
        // only has to survive.
        SqlSettingMySQL orphan;
        orphan.serverEdit()->setText("x");
    }
};

// Supplies main() with a QApplication, which the widgets need.
QTEST_MAIN(TestConnectWizard)
#include "tst_connect_wizard.moc"
