// The real main widget with a MariaDB server of the test's own, reached
// through Debian's MariaDB ODBC driver under a data source of the test's
// own, while the server is frozen: the wizard's bind, a stored card's open,
// a print from either page and a quit after steps, an unbind and a bind
// again each end while the server stays frozen, and an operator's action
// waits for it once. A thawer lets the server go after a long while, so a
// wait for the server fails the test instead of holding it. The database
// browser's table of a bound card's source, directly and through ODBC,
// after the server was killed and started again, and while it is frozen.
#include "MariaCardFixture.h"

#include "binding/CardInfoExpandable.h"
#include "clientinfo/browser/BrowseWidget.h"
#include "clientinfo/browser/ExInfoTabPage.h"
#include "clientinfo/browser/InfoBrowseWidget.h"
#include "clientinfo/browser/InfoTabWidget.h"
#include "clientinfo/generate/ExternalTableView.h"
#include "clientinfo/chooser/DatabaseConnectDialog.h"
#include "clientinfo/page/InfoWidget.h"
#include "clientinfo/wizard/SqlConnectDialog.h"
#include "clientinfo/wizard/SqlSettingODBC.h"
#include "clientinfo/wizard/SqlSettingWidget.h"
#include "clientinfo/wizard/SqlTypeWidget.h"
#include "database/external/SqlQtDatabase.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "mariadb_fixture.h"
#include "pavo/PavoCheckBox.h"
#include "printing/PrintDialog_Design.h"
#include "printing/PrintWidget_Print.h"
#include "printing/PrinterProcess.h"
#include "scenix/scenixtext.h"
#include "shell/ChannelShared.h"
#include "shell/SubTabBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>

using namespace lifecycle;
using namespace mariacards;

namespace {

const QString failed = QStringLiteral("Failed to connect!");
const QString saveQuestion = QStringLiteral("Do you want to save the changes \nmade to the document?");

// Fills in the wizard for the ODBC data source with its login and clicks
// OK; the wizard's result after OK goes to the counter, and a wizard that
// stayed open is cancelled.
void fillOdbcWizard(SqlConnectDialog *wizard, int *resultAfterOk)
{
    QListWidget *kinds = wizard->typePage()->list();
    for (int i = 0; i < kinds->count(); ++i)
        if (kinds->item(i)->text() == QLatin1String("ODBC"))
            kinds->setCurrentRow(i);
    wizard->nextButton()->click();
    SqlSettingODBC *page = wizard->settingsPage()->odbcPage();
    page->userButton()->click();
    const QList<QListWidgetItem *> found = page->sourceList()->findItems(QStringLiteral("MariaSource"),
                                                                        Qt::MatchExactly);
    if (found.isEmpty()) {
        wizard->cancelButton()->click();
        return;
    }
    page->sourceList()->setCurrentItem(found.first());
    page->loginBox()->setChecked(true);
    emit page->loginBox()->clicked(true);
    page->userEdit()->setText(QStringLiteral("op"));
    page->passwordEdit()->setText(QStringLiteral("secret"));
    wizard->nextButton()->click();
    *resultAfterOk = wizard->resultCode();
    if (wizard->resultCode() != 0)
        wizard->cancelButton()->click();
}

// The chooser's new database and the wizard, filled in as above; with
// exec, the wizard runs its own event loop as in the program.
EventChannel::DialogRunner odbcWizard(int *resultAfterOk, bool exec = false)
{
    return [resultAfterOk, exec](QDialog *d) {
        if (auto *chooser = qobject_cast<DatabaseConnectDialog *>(d)) {
            chooser->newRadio()->click();
            chooser->okButton()->click();
            return chooser->result();
        }
        auto *wizard = qobject_cast<SqlConnectDialog *>(d);
        if (!wizard)
            return 0;
        if (!exec) {
            fillOdbcWizard(wizard, resultAfterOk);
            return wizard->resultCode();
        }
        QTimer::singleShot(0, wizard, [wizard, resultAfterOk] { fillOdbcWizard(wizard, resultAfterOk); });
        wizard->exec();
        return wizard->resultCode();
    };
}

// What a table page shows, as the operator reads it: each row's cells
// joined by "|", in sorted order.
QStringList shownRows(ExInfoTabPage *page)
{
    QStringList rows;
    QAbstractItemModel *shown = page->tableView()->model();
    for (int r = 0; shown && r < shown->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < shown->columnCount(); ++c)
            cells << shown->index(r, c).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    rows.sort();
    return rows;
}

const QStringList people{QStringLiteral("1|P1"), QStringLiteral("2|P2"), QStringLiteral("3|P3"),
                         QStringLiteral("4|P4")};

// The note over a table page's cells while its table cannot be read.
QLabel *unreadNote(ExInfoTabPage *page)
{
    return page->findChild<QLabel *>(QStringLiteral("unreadNote"));
}

} // namespace

class TstCardFrozenSource : public QObject, public CardLifecycleFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void wizardBindWhileTheServerIsFrozen();
    void storedCardOpenedWhileTheServerIsFrozen();
    void storedCardOverAnOpenSourceWaitsOnce();
    void bindToAnOpenSourceWaitsOnce_data();
    void bindToAnOpenSourceWaitsOnce();
    void printWaitsOnce_data();
    void printWaitsOnce();
    void quitAfterStepsUnbindAndBindAgain_data();
    void quitAfterStepsUnbindAndBindAgain();
    void quitWithBoundCardsWaitsOnce_data();
    void quitWithBoundCardsWaitsOnce();
    void tabChangeWaitsOnceAndSaysWhy_data();
    void tabChangeWaitsOnceAndSaysWhy();
    void browserReadsAfterTheServerCameBack_data();
    void browserReadsAfterTheServerCameBack();
    void browserRefreshWhileTheServerIsFrozen_data();
    void browserRefreshWhileTheServerIsFrozen();
    void browserRefreshWhileTheServerIsDown_data();
    void browserRefreshWhileTheServerIsDown();
    void databaseTabShownAgain_data();
    void databaseTabShownAgain();

private:
    SubTabBar *tabs() const
    {
        return qobject_cast<SubTabBar *>(m_widget->infoPage()->infoBrowseWidget()->subTabBar());
    }
    // No thread of the program still waits on the frozen server, nor holds
    // a connection to it.
    bool noThreadWaits() const
    {
        return QTest::qWaitFor(
            [this] { return SqlQtDatabase::openingThreads() == 0 && maria->clientConnections() == 0; }, 45000);
    }

    // Cards "bound" and "second" opened on the design page (the second on
    // the print page with `secondOnPrintPage`), both bound to the source.
    bool openTwoBoundCards(const QString &kind, bool secondOnPrintPage);

    InfoTabWidget *sourceTabs(const QString &source) const
    {
        return m_widget->infoPage()->infoBrowseWidget()->browseWidget()->infoTabWidgetByName(source);
    }
    // A card bound to the source opened on the design page, and the
    // source's table page shown in the database browser with the rows.
    ExInfoTabPage *browseBoundSource(const QString &kind, WorkSpace **space);

    std::unique_ptr<MariaDbServer> maria;
    QTemporaryDir odbcDir;
};

void TstCardFrozenSource::initTestCase()
{
    QVERIFY(setUpStore());
    if (!MariaDbServer::available() || !QFile::exists(QLatin1String(mariaOdbc())))
        QSKIP("MariaDB server or its ODBC driver not installed");
    maria = std::make_unique<MariaDbServer>();
    const QString started = maria->start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    QCOMPARE(maria->sql(QStringLiteral("CREATE DATABASE cards CHARACTER SET utf8mb4;"
                                       "CREATE USER 'op'@'127.0.0.1' IDENTIFIED BY 'secret';"
                                       "GRANT ALL ON cards.* TO 'op'@'127.0.0.1';"
                                       "CREATE TABLE cards.people (id INT PRIMARY KEY, name VARCHAR(30));"
                                       "INSERT INTO cards.people VALUES (1, 'P1'), (2, 'P2'), (3, 'P3'), (4, 'P4');"
                                       "SELECT 'made';")),
             QStringLiteral("made"));
    // The ODBC driver manager reads these files of the test's own.
    QVERIFY(odbcDir.isValid());
    QVERIFY(writeOdbcFiles(odbcDir.path(), maria->port));
}

void TstCardFrozenSource::cleanupTestCase()
{
    if (maria)
        maria->stop();
    tearDownStore();
}

void TstCardFrozenSource::init()
{
    if (maria && maria->frozen)
        maria->thaw();
    // A test that failed midway leaves the server and its rows as they were.
    if (maria && maria->server.state() == QProcess::NotRunning)
        QCOMPARE(maria->launch(), QString());
    if (maria)
        QCOMPARE(maria->sql(QStringLiteral("DELETE FROM cards.people WHERE id > 4; SELECT 'seeded';")),
                 QStringLiteral("seeded"));
    QVERIFY(reseedStore());
    QVERIFY(openWidget());
}

void TstCardFrozenSource::cleanup()
{
    if (m_widget)
        closeWidget();
    // Nothing opened aside outlives a test, whatever it did.
    if (maria)
        maria->thaw();
    QVERIFY(QTest::qWaitFor([] { return SqlQtDatabase::openingThreads() == 0; }, 60000));
}

// The wizard's connection to a source whose server takes it and never
// answers is refused over the wizard, which stays open; the card stays
// unbound.
void TstCardFrozenSource::wizardBindWhileTheServerIsFrozen()
{
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("a2"), 2);
    WorkSpace *space = designCard(QStringLiteral("a2"));
    QVERIFY(space);
    int afterOk = -1;
    channel()->setDialogRunner(odbcWizard(&afterOk));
    maria->freeze();
    {
        Thawer thawer(*maria, 90000);
        DialogAnswers::queue(true);
        dispatch(52);
        QVERIFY2(!thawer.fired(), "the wizard waited for the server");
        QCOMPARE(DialogAnswers::asked(), QStringList{failed});
        QCOMPARE(afterOk, 27);
        QVERIFY(tabs()->tableNames().isEmpty());
        QVERIFY(!space->externalSource());
        QVERIFY(noThreadWaits());
        QVERIFY2(!thawer.fired(), "a thread waited for the server");
    }
    // Once the server answers, the same wizard binds the card.
    maria->thaw();
    DialogAnswers::clear();
    dispatch(52);
    QCOMPARE(afterOk, 0);
    QCOMPARE(tabs()->tableNames(), QStringList{QStringLiteral("MariaSource")});
    QVERIFY(space->externalSource());
}

// A stored card bound to the source opens unbound on screen with the
// message; its stored document keeps the source and the bindings.
void TstCardFrozenSource::storedCardOpenedWhileTheServerIsFrozen()
{
    QVERIFY(storeCard(QStringLiteral("bound"), boundContent()));
    maria->freeze();
    WorkSpace *space = nullptr;
    {
        Thawer thawer(*maria, 90000);
        DialogAnswers::queue(true);
        request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("bound"), 2);
        QVERIFY2(!thawer.fired(), "the card's open waited for the server");
        space = designCard(QStringLiteral("bound"));
        QVERIFY(space);
        QCOMPARE(DialogAnswers::asked(), QStringList{failed});
        QVERIFY(!space->externalSource());
        QVERIFY(tabs()->tableNames().isEmpty());
        QVERIFY(!designSpace()->currentCardWidget()->cardInfoPanel()->isConnected());
        QVERIFY(noThreadWaits());
        QVERIFY2(!thawer.fired(), "a thread waited for the server");
    }
    maria->thaw();
    DialogAnswers::clear();
    markChanged(space);
    dispatch(53);
    QVERIFY(space->isSaved());
    const QString stored = store(QStringLiteral("SELECT card_content FROM card_detail WHERE card_name='bound';"));
    for (const char *kept : {"<DB_Type>ODBC</DB_Type>", "<DB_Name>MariaSource</DB_Name>", "<tableDB>people</tableDB>",
                             "<columnDB>name</columnDB>"})
        QVERIFY2(stored.contains(QLatin1String(kept)), kept);
    QCOMPARE(stored.count(QStringLiteral("<sourceType>3</sourceType>")), 1);
}

// A stored card bound to the source while the source is open on the
// database page (another card opened it), the server frozen since: the open
// waits for the server once, says so once, and the card opens unbound on
// screen; its stored document keeps the source and the bindings.
void TstCardFrozenSource::storedCardOverAnOpenSourceWaitsOnce()
{
    for (const char *name : {"bound", "second", "third"})
        QVERIFY(storeCard(QLatin1String(name), boundContent()));
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("bound"), 2);
    QVERIFY(designCard(QStringLiteral("bound")) && designCard(QStringLiteral("bound"))->externalSource());
    QCOMPARE(tabs()->tableNames(), QStringList{QStringLiteral("MariaSource")});
    // The same open while the server answers, for the time the open itself takes.
    QElapsedTimer took;
    took.start();
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("second"), 2);
    const qint64 answered = took.elapsed();
    QVERIFY(designCard(QStringLiteral("second")) && designCard(QStringLiteral("second"))->externalSource());

    maria->freeze();
    WorkSpace *space = nullptr;
    {
        Thawer thawer(*maria, 90000);
        const int unread = maria->unreadRequests();
        // Answers for more boxes than should come, so that extra ones are counted.
        DialogAnswers::queue(true);
        DialogAnswers::queue(true);
        took.restart();
        request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("third"), 2);
        const qint64 frozen = took.elapsed();
        qInfo() << "the open took" << frozen << "ms frozen," << answered << "ms answered";
        QVERIFY2(!thawer.fired(), "the card's open waited for the server");
        QVERIFY2(waitedOnce(*maria, unread), "the server was asked more than once");
        space = designCard(QStringLiteral("third"));
        QVERIFY(space);
        QCOMPARE(DialogAnswers::asked(), QStringList{failed});
        QVERIFY(!space->externalSource());
        QVERIFY(!designSpace()->currentCardWidget()->cardInfoPanel()->isConnected());
        // The source's tab stays for the cards that use it.
        QCOMPARE(tabs()->tableNames(), QStringList{QStringLiteral("MariaSource")});
    }
    maria->thaw();
    DialogAnswers::clear();
    markChanged(space);
    dispatch(53);
    QVERIFY(space->isSaved());
    const QString stored = store(QStringLiteral("SELECT card_content FROM card_detail WHERE card_name='third';"));
    for (const char *kept : {"<DB_Type>ODBC</DB_Type>", "<DB_Name>MariaSource</DB_Name>", "<tableDB>people</tableDB>",
                             "<columnDB>name</columnDB>"})
        QVERIFY2(stored.contains(QLatin1String(kept)), kept);
}

void TstCardFrozenSource::bindToAnOpenSourceWaitsOnce_data()
{
    QTest::addColumn<bool>("wizard");
    QTest::newRow("chooser's connected database") << false;
    // The wizard finds the source's tab open and takes it as connected.
    QTest::newRow("wizard") << true;
}

// A card bound on the design page to the source another card keeps open in
// the database browser, the server frozen since: the bind asks the server
// once, says "Failed to connect!" once with the driver's reason, and leaves
// the card unbound and the print controller without source; the tab stays
// for the other card. Once the server answers, the same bind binds.
void TstCardFrozenSource::bindToAnOpenSourceWaitsOnce()
{
    QFETCH(bool, wizard);
    QVERIFY(storeCard(QStringLiteral("bound"), boundContent()));
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("bound"), 2);
    QVERIFY(designCard(QStringLiteral("bound")) && designCard(QStringLiteral("bound"))->externalSource());
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("a2"), 2);
    WorkSpace *space = designCard(QStringLiteral("a2"));
    QVERIFY(space && !space->cardType()->isDbBound());
    navigate(QStringLiteral("Create_Card"));
    int afterOk = -1;
    if (wizard) {
        channel()->setDialogRunner(odbcWizard(&afterOk));
    } else {
        channel()->setDialogRunner([](QDialog *d) {
            auto *chooser = qobject_cast<DatabaseConnectDialog *>(d);
            if (!chooser)
                return 0;
            chooser->connectedRadio()->click();
            chooser->connectionCombo()->setCurrentText(QStringLiteral("MariaSource"));
            chooser->okButton()->click();
            return chooser->result();
        });
    }

    maria->freeze();
    {
        Thawer thawer(*maria, 90000);
        const int unread = maria->unreadRequests();
        // The real box, so that its text is read as the operator reads it.
        BoxCloser closer;
        QElapsedTimer took;
        took.start();
        dispatch(52);
        qInfo() << "the bind took" << took.elapsed() << "ms";
        QVERIFY2(!thawer.fired(), "the bind waited for the server");
        QVERIFY2(waitedOnce(*maria, unread), "the server was asked more than once");
        QCOMPARE(closer.texts.size(), 1);
        const QStringList lines = closer.texts.first().split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(failed), qPrintable(closer.texts.first()));
        QVERIFY2(closer.texts.first().contains(QStringLiteral("Lost connection")), qPrintable(closer.texts.first()));
        if (wizard)
            QCOMPARE(afterOk, 0);
        QVERIFY(!space->externalSource());
        QVERIFY(!space->cardType()->isDbBound());
        QVERIFY(space->databaseName().isEmpty());
        QVERIFY(!designSpace()->currentCardWidget()->cardInfoPanel()->isConnected());
        QVERIFY(!printer()->dataSource());
        QCOMPARE(tabs()->tableNames(), QStringList{QStringLiteral("MariaSource")});
    }
    maria->thaw();
    BoxCloser closer;
    dispatch(52);
    QCOMPARE(closer.texts, QStringList());
    QVERIFY(space->externalSource());
    QCOMPARE(printer()->dataSource(), space->externalSource());
    QVERIFY(designSpace()->currentCardWidget()->cardInfoPanel()->isConnected());
}

void TstCardFrozenSource::printWaitsOnce_data()
{
    QTest::addColumn<bool>("fromDesign");
    QTest::addColumn<bool>("afterAStep");
    QTest::newRow("print page's panel") << false << false;
    QTest::newRow("design page's dialog") << true << false;
    // A step found the server frozen already: the print tries it once more.
    QTest::newRow("print page's panel after a step") << false << true;
    QTest::newRow("design page's dialog after a step") << true << true;
}

// Records 1 to 3 of a bound card printed after the server stopped
// answering: the request waits for the server once and ends with one
// "Failed to connect!" and the driver's reason; no dialog shows, nothing is
// printed, and neither the record on screen nor a counter moves.
void TstCardFrozenSource::printWaitsOnce()
{
    QFETCH(bool, fromDesign);
    QFETCH(bool, afterAStep);
    QVERIFY(storeCard(QStringLiteral("bound"), boundContent()));
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("bound"), fromDesign ? 2 : 0);
    WorkSpace *space = fromDesign ? designCard(QStringLiteral("bound")) : printSpace()->currentFrontWorkSpace();
    QVERIFY(space && space->externalSource());
    navigate(fromDesign ? QStringLiteral("Create_Card") : QStringLiteral("Print_Card"));
    ScenixText *text = boundText(space);
    ScenixText *counter = counterText(space);
    QVERIFY(text && counter);
    QCOMPARE(text->fontText(), QStringLiteral("P1"));
    const QString count = counter->fontCounter();
    PrinterProcess *process = printer();
    QVERIFY(process);
    const QString pdf = odbcDir.filePath(QStringLiteral("job.pdf"));
    process->printer()->setOutputFileName(pdf);
    PrintWidget_Print *panel = process->printWidget();
    panel->currentRecordBox()->setChecked(false);
    panel->endRecordBox()->setValue(3);
    QCOMPARE(panel->endRecordBox()->value(), 3);
    // A print dialog that shows is printed from, as the operator would.
    PrintDialog_Design *dialog = process->printDialog();
    bool dialogShown = false;
    QTimer press;
    connect(&press, &QTimer::timeout, dialog, [&] {
        if (!dialog->isVisible())
            return;
        dialogShown = true;
        dialog->onClicked_OK();
    });
    press.start(20);
    const int prepared = process->preparedCount();

    maria->freeze();
    Thawer thawer(*maria, 90000);
    if (afterAStep) {
        DialogAnswers::queue(true);
        QMetaObject::invokeMethod(channel(), "onNextRecordRequested", Qt::DirectConnection);
        QCOMPARE(DialogAnswers::asked(), QStringList{failed});
        DialogAnswers::clear();
    }
    const int unread = maria->unreadRequests();
    DialogAnswers::queue(true);
    DialogAnswers::queue(true);
    QElapsedTimer took;
    took.start();
    if (fromDesign)
        dispatch(55);
    else
        emit process->signalType(77);
    const qint64 ms = took.elapsed();
    qInfo() << "the print ended after" << ms << "ms";
    QVERIFY2(!thawer.fired(), "the print waited for the server");
    QVERIFY2(waitedOnce(*maria, unread), "the server was asked more than once");
    QCOMPARE(process->preparedCount(), prepared + 1);
    // The one box of a source that does not answer.
    QCOMPARE(DialogAnswers::asked(), QStringList{failed});
    QVERIFY2(process->lastErrorText().startsWith(failed + QLatin1Char('\n')), qPrintable(process->lastErrorText()));
    QVERIFY2(process->lastErrorText().contains(QStringLiteral("Lost connection")), qPrintable(process->lastErrorText()));
    QVERIFY(!dialogShown);
    QVERIFY(!process->isJobRunning());
    QVERIFY(!QFileInfo::exists(pdf));
    QCOMPARE(process->printCount(), 0);
    QCOMPARE(text->fontText(), QStringLiteral("P1"));
    QCOMPARE(space->currentRecordNumber(), 1);
    QCOMPARE(counter->fontCounter(), count);
}

void TstCardFrozenSource::quitAfterStepsUnbindAndBindAgain_data()
{
    QTest::addColumn<bool>("realBoxes");
    QTest::addColumn<bool>("unbind");
    QTest::newRow("answered boxes") << false << true;
    // Each box runs its own event loop while the source is being opened
    // again aside.
    QTest::newRow("real boxes") << true << true;
    // The quit finds the card bound and its reopen pending.
    QTest::newRow("quit while bound") << true << false;
}

// Steps against the frozen server, the card unbound, a bind again through
// the wizard, and the main widget quit with reopens pending: each ends
// while the server stays frozen, and the quit tears everything down.
void TstCardFrozenSource::quitAfterStepsUnbindAndBindAgain()
{
    QFETCH(bool, realBoxes);
    QFETCH(bool, unbind);
    QVERIFY(storeCard(QStringLiteral("bound"), boundContent()));
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("bound"), 2);
    WorkSpace *space = designCard(QStringLiteral("bound"));
    QVERIFY(space);
    QVERIFY(space->externalSource());
    ScenixText *text = boundText(space);
    QVERIFY(text);
    QCOMPARE(text->fontText(), QStringLiteral("P1"));
    navigate(QStringLiteral("Create_Card"));
    // The object selected: its database panel reads the source too.
    space->cardType()->frontCanvas()->clearSelection();
    text->setSelected(true);
    QMetaObject::invokeMethod(channel(), "onNextRecordRequested", Qt::DirectConnection);
    QCOMPARE(text->fontText(), QStringLiteral("P2"));

    BoxCloser closer;
    // Queued answers, or the real box closed once it shows.
    auto answered = [&](const QVariant &answer) {
        DialogAnswers::clear();
        closer.texts.clear();
        if (!realBoxes)
            DialogAnswers::queue(answer);
    };
    auto askedOnly = [&](const QString &question) {
        if (!realBoxes)
            return DialogAnswers::asked() == QStringList{question};
        return closer.texts.size() == 1 && closer.texts.first().split(QLatin1Char('\n')).contains(question);
    };

    maria->freeze();
    Thawer thawer(*maria, 120000);
    for (int step = 1; step <= 3; ++step) {
        answered(true);
        QMetaObject::invokeMethod(channel(), "onNextRecordRequested", Qt::DirectConnection);
        QVERIFY2(!thawer.fired(), qPrintable(QStringLiteral("step %1 waited for the server").arg(step)));
        QVERIFY2(askedOnly(failed), qPrintable(closer.texts.join(QLatin1Char(';'))));
        QCOMPARE(text->fontText(), QStringLiteral("P2"));
    }
    if (unbind) {
        answered(true);
        dispatch(50);
        QVERIFY(askedOnly(QStringLiteral("Unbind the card from its database?")));
        QVERIFY(!space->externalSource());
        QVERIFY(tabs()->tableNames().isEmpty());

        int afterOk = -1;
        channel()->setDialogRunner(odbcWizard(&afterOk, realBoxes));
        answered(true);
        dispatch(52);
        QVERIFY2(!thawer.fired(), "the wizard waited for the server");
        QVERIFY(askedOnly(failed));
        QCOMPARE(afterOk, 27);
        QVERIFY(!space->externalSource());
    }

    // The program's quit, the changed card answered "Don't Save".
    markChanged(space);
    DialogAnswers::clear();
    DialogAnswers::queue(int(DontSave_Choice));
    QVERIFY(m_widget->canClose());
    QCOMPARE(DialogAnswers::asked().size(), 1);
    m_widget.reset();
    QVERIFY2(!thawer.fired(), "the quit waited for the server");
    QVERIFY(noThreadWaits());
    QVERIFY2(!thawer.fired(), "a thread waited for the server");
}

bool TstCardFrozenSource::openTwoBoundCards(const QString &kind, bool secondOnPrintPage)
{
    const QByteArray content = boundContent(kind == QLatin1String("MySQL") ? maria->port : 0);
    if (!storeCard(QStringLiteral("bound"), content) || !storeCard(QStringLiteral("second"), content))
        return false;
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("bound"), 2);
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("second"), secondOnPrintPage ? 0 : 2);
    WorkSpace *first = designCard(QStringLiteral("bound"));
    WorkSpace *second = secondOnPrintPage ? printSpace()->currentFrontWorkSpace() : designCard(QStringLiteral("second"));
    return first && second && first->externalSource() && second->externalSource()
        && boundText(first)->fontText() == QLatin1String("P1") && boundText(second)->fontText() == QLatin1String("P1");
}

void TstCardFrozenSource::quitWithBoundCardsWaitsOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("secondOnPrintPage");
    QTest::addColumn<bool>("closeAll");
    for (const char *kind : {"MySQL", "ODBC"}) {
        QTest::addRow("%s, two design cards", kind) << QString::fromLatin1(kind) << false << false;
        QTest::addRow("%s, a design and a print card", kind) << QString::fromLatin1(kind) << true << false;
        // "Close all" on the design tab bar: one action as well.
        QTest::addRow("%s, two design cards closed all", kind) << QString::fromLatin1(kind) << false << true;
    }
}

// Quitting (or "close all") with two changed cards bound to a server that
// stopped answering: the cards closing on the way out ask the server
// nothing, or once in all, and a wait says why; the save questions come and
// every card closes. Counted by the requests the frozen server never read,
// not by time.
void TstCardFrozenSource::quitWithBoundCardsWaitsOnce()
{
    QFETCH(QString, kind);
    QFETCH(bool, secondOnPrintPage);
    QFETCH(bool, closeAll);
    QVERIFY(openTwoBoundCards(kind, secondOnPrintPage));
    markChanged(designCard(QStringLiteral("bound")));
    markChanged(secondOnPrintPage ? printSpace()->currentFrontWorkSpace() : designCard(QStringLiteral("second")));

    maria->freeze();
    Thawer thawer(*maria, 90000);
    const int unread = maria->unreadRequests();
    // The real boxes, each running its own event loop as the operator's do.
    BoxCloser closer;
    closer.press.insert(saveQuestion, QStringLiteral("Don't Save"));
    QElapsedTimer took;
    took.start();
    if (closeAll)
        QMetaObject::invokeMethod(channel(), "onDesignTabCloseAll", Qt::DirectConnection);
    else
        QVERIFY(m_widget->canClose());
    qInfo() << "the closes took" << took.elapsed() << "ms";
    QVERIFY2(!thawer.fired(), "the quit waited for the server");
    QVERIFY2(waitedOnce(*maria, unread), "the server was asked more than once");
    QCOMPARE(closer.texts.filter(saveQuestion).size(), 2);
    const QStringList others = closer.texts.filter(
        QRegularExpression(QStringLiteral("^(?!Do you want to save|Close All Card Labels)")));
    QVERIFY2(others.size() <= 1, qPrintable(others.join(QLatin1Char('|'))));
    for (const QString &box : others)
        QVERIFY2(box.split(QLatin1Char('\n')).contains(failed), qPrintable(box));
    QVERIFY(designBar()->cardNames().isEmpty());
    QVERIFY(printBar()->cardNames().isEmpty());
}

void TstCardFrozenSource::tabChangeWaitsOnceAndSaysWhy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("action");
    for (const char *kind : {"MySQL", "ODBC"}) {
        for (const char *action : {"a click on a design tab", "a design tab closed", "the print page chosen"})
            QTest::addRow("%s, %s", kind, action) << QString::fromLatin1(kind) << QString::fromLatin1(action);
    }
}

// A card tab that becomes current hands its card's source to the print
// controller, which asks the server: on a frozen server a click on a tab,
// the close of a changed card (the next card becomes current) and the print
// page chosen with a card each wait for it once and say why in one "Failed
// to connect!" box.
void TstCardFrozenSource::tabChangeWaitsOnceAndSaysWhy()
{
    QFETCH(QString, kind);
    QFETCH(QString, action);
    const bool printPage = action == QLatin1String("the print page chosen");
    QVERIFY(openTwoBoundCards(kind, printPage));
    navigate(QStringLiteral("Create_Card"));
    if (action == QLatin1String("a design tab closed"))
        markChanged(designCard(QStringLiteral("bound")));

    maria->freeze();
    Thawer thawer(*maria, 90000);
    const int unread = maria->unreadRequests();
    BoxCloser closer;
    closer.press.insert(saveQuestion, QStringLiteral("Don't Save"));
    QElapsedTimer took;
    took.start();
    if (action == QLatin1String("a click on a design tab")) {
        int tab = -1;
        for (int i = 1; i < designBar()->count(); ++i)
            if (designBar()->tabText(i) == QLatin1String("bound"))
                tab = i;
        QVERIFY(tab > 0 && designBar()->currentIndex() != tab);
        QTest::mouseClick(designBar(), Qt::LeftButton, Qt::NoModifier, designBar()->tabRect(tab).center());
        QCOMPARE(designBar()->currentIndex(), tab);
    } else if (action == QLatin1String("a design tab closed")) {
        QCOMPARE(closeDesign(QStringLiteral("bound")), DontSave_Choice);
        QCOMPARE(designBar()->cardNames(), QStringList{QStringLiteral("second")});
    } else {
        navigate(QStringLiteral("Print_Card"));
        QCOMPARE(printBar()->cardNames(), QStringList{QStringLiteral("second")});
    }
    qInfo() << action << "took" << took.elapsed() << "ms";
    QVERIFY2(!thawer.fired(), "the tab waited for the server");
    QVERIFY2(waitedOnce(*maria, unread), "the server was asked more than once");
    const QStringList others = closer.texts.filter(QRegularExpression(QStringLiteral("^(?!Do you want to save)")));
    QCOMPARE(others.size(), 1);
    QVERIFY2(others.first().split(QLatin1Char('\n')).contains(failed), qPrintable(others.first()));
    QVERIFY2(others.first().contains(QStringLiteral("Lost connection")), qPrintable(others.first()));
}

ExInfoTabPage *TstCardFrozenSource::browseBoundSource(const QString &kind, WorkSpace **space)
{
    const bool direct = kind == QLatin1String("MySQL");
    const QString source = direct ? QStringLiteral("cards") : QStringLiteral("MariaSource");
    if (!storeCard(QStringLiteral("bound"), boundContent(direct ? maria->port : 0)))
        return nullptr;
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("bound"), 2);
    *space = designCard(QStringLiteral("bound"));
    if (!*space || !(*space)->externalSource() || boundText(*space)->fontText() != QLatin1String("P1"))
        return nullptr;
    navigate(channel::kDatabaseKey);
    QMetaObject::invokeMethod(channel(), "onDbTabClicked", Qt::DirectConnection, Q_ARG(QString, source));
    InfoTabWidget *tabs = sourceTabs(source);
    if (!tabs || tabs->count() != 1)
        return nullptr;
    ExInfoTabPage *page = tabs->exInfoTabPageAt(0);
    if (!page || !page->isVisible() || shownRows(page) != people)
        return nullptr;
    return page;
}

void TstCardFrozenSource::browserReadsAfterTheServerCameBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("action");
    for (const char *kind : {"MySQL", "ODBC"}) {
        for (const char *action : {"Refresh", "a click on the sheet", "a card's step"})
            QTest::addRow("%s, %s", kind, action) << QString::fromLatin1(kind) << QString::fromLatin1(action);
    }
}

// The server behind a bound card's source, whose table the database browser
// shows, is killed and started again, and a row is added meanwhile. A
// Refresh, or a click on the sheet, finds the connection lost, opens it
// again and reads the rows with their values; a step of the card opens it
// again under the page, which shows no row of empty cells and, seen again,
// reads the table on the new connection. No message: the server answers.
void TstCardFrozenSource::browserReadsAfterTheServerCameBack()
{
    QFETCH(QString, kind);
    QFETCH(QString, action);
    WorkSpace *space = nullptr;
    ExInfoTabPage *page = browseBoundSource(kind, &space);
    QVERIFY(page);

    maria->server.kill();
    QVERIFY(maria->server.waitForFinished(60000));
    QCOMPARE(maria->launch(), QString());
    QCOMPARE(maria->sql(QStringLiteral("INSERT INTO cards.people VALUES (5, 'P5'); SELECT 'added';")),
             QStringLiteral("added"));
    const QStringList added = people + QStringList{QStringLiteral("5|P5")};
    BoxCloser closer;
    if (action == QLatin1String("a card's step")) {
        navigate(QStringLiteral("Create_Card"));
        QMetaObject::invokeMethod(channel(), "onNextRecordRequested", Qt::DirectConnection);
        QCOMPARE(boundText(space)->fontText(), QStringLiteral("P2"));
        // Out of sight meanwhile: rows of the connection that went are no data.
        for (const QString &row : shownRows(page))
            QVERIFY2(!row.endsWith(QLatin1Char('|')), qPrintable(shownRows(page).join(QLatin1Char(';'))));
        navigate(channel::kDatabaseKey);
        QVERIFY(page->isVisible());
        QVERIFY2(QTest::qWaitFor([&] { return shownRows(page) == added; }, 30000),
                 qPrintable(shownRows(page).join(QLatin1Char(';'))));
    } else if (action == QLatin1String("a click on the sheet")) {
        QTabBar *sheets = sourceTabs(kind == QLatin1String("MySQL") ? QStringLiteral("cards")
                                                                     : QStringLiteral("MariaSource"))
                              ->tabBar();
        QTest::mouseClick(sheets, Qt::LeftButton, Qt::NoModifier, sheets->tabRect(0).center());
        QVERIFY2(QTest::qWaitFor([&] { return shownRows(page) == added; }, 30000),
                 qPrintable(shownRows(page).join(QLatin1Char(';'))));
    } else {
        dispatch(51);
        QCOMPARE(shownRows(page), added);
    }
    QVERIFY(!unreadNote(page)->isVisible());
    QCOMPARE(closer.texts, QStringList());
    // Read on the live connection: the next Refresh reads the table again.
    QCOMPARE(maria->sql(QStringLiteral("DELETE FROM cards.people WHERE id = 5; SELECT 'removed';")),
             QStringLiteral("removed"));
    dispatch(51);
    QCOMPARE(shownRows(page), people);
    QCOMPARE(closer.texts, QStringList());
}

void TstCardFrozenSource::browserRefreshWhileTheServerIsFrozen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("MySQL") << "MySQL";
    QTest::newRow("ODBC") << "ODBC";
}

// Refresh of the browser's table page while the server is frozen: each
// Refresh asks the server once and ends, with one "Failed to connect!" and
// the driver's reason, while the server stays frozen. The first (whose ping
// runs into the time-out) leaves the page as it was; the second opens the
// connection again aside, so the source closes the lost one, and the page
// shows no row and says why. Once the server answers, a click on the sheet
// reads the table.
void TstCardFrozenSource::browserRefreshWhileTheServerIsFrozen()
{
    QFETCH(QString, kind);
    WorkSpace *space = nullptr;
    ExInfoTabPage *page = browseBoundSource(kind, &space);
    QVERIFY(page);

    maria->freeze();
    {
        Thawer thawer(*maria, 90000);
        for (int refresh = 1; refresh <= 2; ++refresh) {
            const int unread = maria->unreadRequests();
            BoxCloser closer;
            QElapsedTimer took;
            took.start();
            dispatch(51);
            qInfo() << "Refresh" << refresh << "took" << took.elapsed() << "ms";
            QVERIFY2(!thawer.fired(), "the Refresh waited for the server");
            QVERIFY2(waitedOnce(*maria, unread), "the server was asked more than once");
            QCOMPARE(closer.texts.size(), 1);
            const QString box = closer.texts.first();
            QVERIFY2(box.split(QLatin1Char('\n')).contains(failed), qPrintable(box));
            QVERIFY2(box.contains(QStringLiteral("Lost connection")), qPrintable(box));
            if (refresh == 1) {
                QCOMPARE(shownRows(page), people);
                QVERIFY(!unreadNote(page)->isVisible());
            } else {
                QCOMPARE(shownRows(page), QStringList());
                QCOMPARE(page->tableView()->model()->columnCount(), 2);
                QVERIFY(unreadNote(page)->isVisible());
                QVERIFY2(unreadNote(page)->text().contains(QStringLiteral("Lost connection")),
                         qPrintable(unreadNote(page)->text()));
            }
        }
    }
    maria->thaw();
    // The reopen the second Refresh began may still be ending by its
    // time-out: the sheet is clicked until the table is read.
    BoxCloser closer;
    QTabBar *sheets = sourceTabs(kind == QLatin1String("MySQL") ? QStringLiteral("cards")
                                                                 : QStringLiteral("MariaSource"))
                          ->tabBar();
    QVERIFY(QTest::qWaitFor([&] {
        QTest::mouseClick(sheets, Qt::LeftButton, Qt::NoModifier, sheets->tabRect(0).center());
        return shownRows(page) == people;
    }, 60000));
    QVERIFY(!unreadNote(page)->isVisible());
    QCOMPARE(boundText(space)->fontText(), QStringLiteral("P1"));
}

void TstCardFrozenSource::browserRefreshWhileTheServerIsDown_data()
{
    browserRefreshWhileTheServerIsFrozen_data();
}

// Refresh of the browser's table page while the server is down: one
// "Failed to connect!" with the driver's reason, and the page shows the
// table's columns without a row and says why. Once the server is up again,
// a Refresh reads the rows.
void TstCardFrozenSource::browserRefreshWhileTheServerIsDown()
{
    QFETCH(QString, kind);
    WorkSpace *space = nullptr;
    ExInfoTabPage *page = browseBoundSource(kind, &space);
    QVERIFY(page);

    maria->server.kill();
    QVERIFY(maria->server.waitForFinished(60000));
    {
        BoxCloser closer;
        // The note behind the box gives the box's reason.
        QString noteBehind;
        closer.onBox = [&] { noteBehind = unreadNote(page)->isVisible() ? unreadNote(page)->text() : QString(); };
        dispatch(51);
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(noteBehind.contains(QStringLiteral("Can't connect")), qPrintable(noteBehind));
        const QString box = closer.texts.first();
        QVERIFY2(box.split(QLatin1Char('\n')).contains(failed), qPrintable(box));
        QVERIFY2(box.contains(QStringLiteral("Can't connect")), qPrintable(box));
        QCOMPARE(shownRows(page), QStringList());
        QCOMPARE(page->tableView()->model()->columnCount(), 2);
        QVERIFY(unreadNote(page)->isVisible());
        QVERIFY2(unreadNote(page)->text().contains(QStringLiteral("Can't connect")),
                 qPrintable(unreadNote(page)->text()));
    }
    QCOMPARE(maria->launch(), QString());
    BoxCloser closer;
    dispatch(51);
    QCOMPARE(closer.texts, QStringList());
    QCOMPARE(shownRows(page), people);
    QVERIFY(!unreadNote(page)->isVisible());
}

void TstCardFrozenSource::databaseTabShownAgain_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("frozen");
    for (const char *kind : {"MySQL", "ODBC"}) {
        QTest::addRow("%s tab, server restarted", kind) << QString::fromLatin1(kind) << false;
        QTest::addRow("%s tab, server frozen", kind) << QString::fromLatin1(kind) << true;
    }
}

// Two database tabs of the server, one straight ("cards") and one through
// ODBC ("MariaSource"), each showing its table. The server is killed and
// started again three times, a row added each time, while the other tab is
// refreshed. A click on the tab brings its page back: its source is asked
// as by a click on its sheet, so the connection that went is opened again
// and the table read with the added rows, no message. On a frozen server
// the click waits for it once, says so once and leaves the rows as they were.
void TstCardFrozenSource::databaseTabShownAgain()
{
    QFETCH(QString, kind);
    QFETCH(bool, frozen);
    QVERIFY(storeCard(QStringLiteral("bound"), boundContent(maria->port)));
    QVERIFY(storeCard(QStringLiteral("second"), boundContent(0)));
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("bound"), 2);
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("second"), 2);
    QVERIFY(designCard(QStringLiteral("bound"))->externalSource());
    QVERIFY(designCard(QStringLiteral("second"))->externalSource());
    navigate(channel::kDatabaseKey);
    const QString shown = kind == QLatin1String("MySQL") ? QStringLiteral("cards") : QStringLiteral("MariaSource");
    const QString other = kind == QLatin1String("MySQL") ? QStringLiteral("MariaSource") : QStringLiteral("cards");
    // A click on a database tab, as the operator makes it; the page reads
    // once the click has been handled.
    auto click = [&](const QString &name) {
        int index = -1;
        for (int i = 1; i < tabs()->count(); ++i)
            if (tabs()->tabText(i) == name)
                index = i;
        QTest::mouseClick(tabs(), Qt::LeftButton, Qt::NoModifier, tabs()->tabRect(index).center());
        QCoreApplication::processEvents();
        return tabs()->currentIndex() == index;
    };
    QVERIFY(click(shown));
    ExInfoTabPage *page = sourceTabs(shown)->exInfoTabPageAt(0);
    QVERIFY(page && page->isVisible());
    QCOMPARE(shownRows(page), people);
    QVERIFY(click(other));

    BoxCloser closer;
    if (frozen) {
        maria->freeze();
        Thawer thawer(*maria, 90000);
        const int unread = maria->unreadRequests();
        QVERIFY(click(shown));
        QVERIFY2(!thawer.fired(), "the click waited for the server");
        QVERIFY2(waitedOnce(*maria, unread), "the server was asked more than once");
        QVERIFY2(closer.oneWith(failed), qPrintable(closer.texts.join(QLatin1Char('|'))));
        QCOMPARE(shownRows(page), people);
        return;
    }
    QStringList added = people;
    for (int restart = 5; restart <= 7; ++restart) {
        maria->server.kill();
        QVERIFY(maria->server.waitForFinished(60000));
        QCOMPARE(maria->launch(), QString());
        QCOMPARE(maria->sql(QStringLiteral("INSERT INTO cards.people VALUES (%1, 'R%1'); SELECT 'added';").arg(restart)),
                 QStringLiteral("added"));
        added << QStringLiteral("%1|R%1").arg(restart);
        dispatch(51);
    }
    QVERIFY(click(shown));
    QVERIFY2(QTest::qWaitFor([&] { return shownRows(page) == added; }, 30000),
             qPrintable(shownRows(page).join(QLatin1Char(';'))));
    QCOMPARE(closer.texts, QStringList());
    QVERIFY(!unreadNote(page)->isVisible());
}

QTEST_MAIN(TstCardFrozenSource)
#include "tst_card_frozen_source.moc"
