// The card store's start-up job against a real PLDB.ac1 in a temporary
// application directory: a template delivery written by Python (tree and
// config.ini with hex group names), rows and folders read with sqlite3, pin
// counts, a name already stored, a linked directory pointing outside, a
// second start, a store failure that keeps only the refused template (and
// its pin) for the next, an unreadable file that is reported while the rest
// is taken in once, and
// later deliveries that never replace a card the operator changed.
#include "documents/ReadSaveCardsIntializeRunnable.h"

#include "documents/FileDataStreamHandle.h"
#include "documents/WaitProgressDlg.h"

#include "LocalStoreFixture.h"
#include "StatementCounter.h"
#include "StatementGate.h"
#include "common/tools/Tools.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QJsonDocument>
#include <QThreadPool>
#include <QtTest>

#include <csignal>

class TstReadSaveCardsInitialize : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_fx.tearDown(); }
    void withoutDelivery();
    void delivery();
    void failedStoreKeepsTheDelivery();
    void unreadableFileIsReportedAndChangedCardsKept();
    void unreadableTablesAreShownWithWhy();
    void laterDeliveryRefreshesOnlyUntouchedCards();
    void killedImportCompletesNextStart();
    void deliveryInFewTransactions();
    void stoppedDeliveryLeavesTheRestForTheNextStart_data();
    void stoppedDeliveryLeavesTheRestForTheNextStart();

private:
    void deliver(const QVariantMap &tree, const QVariant &pins = QVariant());
    bool runJob()
    {
        ReadSaveCardsIntializeRunnable job;
        QThreadPool::globalInstance()->start(&job);
        return job.waitForFinished(120000);
    }
    QString sql(const QString &q) const { return m_fx.sqlite3(q); }
    QString app(const QString &p) const { return Tools::applicationDirectory + QLatin1Char('/') + p; }

    LocalStoreFixture m_fx;
};

void TstReadSaveCardsInitialize::init()
{
    QVERIFY(m_fx.setUp());
    Tools::setSystemTemplateFolderName(QStringLiteral("System template"));
    Tools::setUserTemplateFolderName(QStringLiteral("User template"));
}

void TstReadSaveCardsInitialize::deliver(const QVariantMap &tree, const QVariant &pins)
{
    QVariantMap layout{{"tree", tree}};
    if (pins.isValid())
        layout.insert("pins", pins);
    QProcess writer;
    writer.start(QStringLiteral(PYTHON), {QStringLiteral(TREE_WRITER), Tools::applicationDirectory,
                                          QString::fromUtf8(QJsonDocument::fromVariant(layout).toJson())});
    QVERIFY(writer.waitForFinished(60000));
    QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
}

void TstReadSaveCardsInitialize::withoutDelivery()
{
    QFile config(app(QStringLiteral("config.ini")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[x]\nTop_Number=1\n");
    config.close();
    QVERIFY(runJob());
    QCOMPARE(sql("SELECT name FROM sqlite_master WHERE type='table' AND name IN ('card_detail','base_dictionary')"
                 " ORDER BY name;"),
             QStringLiteral("base_dictionary\ncard_detail"));
    QVERIFY(QFile::exists(app(QStringLiteral("config.ini"))));
}

void TstReadSaveCardsInitialize::delivery()
{
    // A stored card and a folder that the delivery names already.
    ReadSaveCardsIntializeRunnable().ensureCardTable();
    {
        std::unique_ptr<FolderService> folders(createFolderService());
        QVERIFY(folders->createTable(QStringLiteral("PLDB.ac1")));
        BaseDictionaryRecord existing, root;
        existing.setItemName(QStringLiteral("Existing"));
        root.setItemName(QStringLiteral("Other root"));
        QVERIFY(folders->createUserFolder({existing}));
        QVERIFY(folders->createRootFolders({root}));
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        QVERIFY(cards->insertCard(QStringLiteral("Staff"), folders->folderByName(QStringLiteral("Other root")),
                                  folders->folderByName(QStringLiteral("Existing")), "old", 1));
    }
    QTemporaryDir outside;
    QVERIFY(QDir().mkpath(outside.filePath(QStringLiteral("linked"))));
    QFile z(outside.filePath(QStringLiteral("linked/z.plx")));
    QVERIFY(z.open(QIODevice::WriteOnly));
    z.write("<PlaquetteDoc/>");
    z.close();

    deliver(QVariantMap{{"System template", QVariantMap{}},
                        {"User template",
                         QVariantMap{{"Mine", QStringList{"a", "B", "c"}},
                                     {"Absent", QStringList{"p"}},
                                     {"Empty", QStringList{"q"}},
                                     {"Junk", QStringList{"r"}},
                                     {"Existing", QStringList{"Staff"}}}}},
            QVariantMap{{"Print_User templateMine", "2"},
                        {"Print_User templateEmpty", ""},
                        {"Print_User templateJunk", "two"}});
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("linked")), app(QStringLiteral("Templates/User template/Linked"))));
    QCOMPARE(ReadSaveCardsIntializeRunnable().countTemplateFiles(), 8);

    QVERIFY(runJob());
    const QString rows = QStringLiteral(
        "SELECT c.card_name, d.dict_item_name, h.dict_item_name, c.is_topping FROM card_detail c"
        " JOIN base_dictionary d ON d.id = c.secondary_folder_id JOIN base_dictionary h ON h.id = c.home_folder_id"
        " ORDER BY c.card_name COLLATE NOCASE;");
    const QString expected = QStringLiteral("a|Mine|User template|1\n"
                                            "B|Mine|User template|1\n"
                                            "c|Mine|User template|0\n"
                                            "p|Absent|User template|0\n"
                                            "q|Empty|User template|0\n"
                                            "r|Junk|User template|0\n"
                                            "Staff|Existing|Other root|1\n"
                                            "z|Linked|User template|0");
    QCOMPARE(sql(rows), expected);
    // A stored card that no delivery made is the operator's: kept as it is.
    QCOMPARE(sql("SELECT card_content FROM card_detail WHERE card_name='Staff';"), QStringLiteral("old"));
    // The newer of a pinned pair sorts below the older one.
    QCOMPARE(sql("SELECT group_concat(card_name) FROM (SELECT card_name FROM card_detail WHERE is_topping=1 AND"
                 " card_name IN ('a','B') ORDER BY card_sort DESC);"),
             QStringLiteral("a,B"));
    QCOMPARE(sql("SELECT dict_type_code, dict_item_name FROM base_dictionary WHERE dict_item_name IN"
                 " ('System template','User template','Existing') ORDER BY dict_item_name;"),
             QStringLiteral("003|Existing\n001|System template\n001|User template"));
    QCOMPARE(sql("SELECT count(*) FROM base_dictionary WHERE dict_item_name='Existing';"), QStringLiteral("1"));

    // Consumed: tree and settings gone, the link's target untouched.
    QVERIFY(!QFileInfo::exists(app(QStringLiteral("Templates"))));
    QVERIFY(!QFile::exists(app(QStringLiteral("config.ini"))));
    QVERIFY(QFile::exists(outside.filePath(QStringLiteral("linked/z.plx"))));
    QVERIFY(QDir(Tools::applicationDirectory).exists());

    // A second start stores nothing more.
    QVERIFY(runJob());
    QCOMPARE(sql(rows), expected);
}

void TstReadSaveCardsInitialize::failedStoreKeepsTheDelivery()
{
    // The store refuses b, the second of two pinned cards: the rest of the
    // delivery is consumed, b stays with its pin for the next start.
    ReadSaveCardsIntializeRunnable().ensureCardTable();
    deliver(QVariantMap{{"User template", QVariantMap{{"Mine", QStringList{"a", "b", "c"}}, {"Other", QStringList{"d"}}}}},
            QVariantMap{{"Print_User templateMine", "2"}, {"Print_User templateOther", "1"}});
    QVERIFY(LocalStoreFixture::exec(QStringLiteral(
        "CREATE TRIGGER no_b BEFORE INSERT ON card_detail WHEN NEW.card_name = 'b' BEGIN SELECT RAISE(ABORT, 'x'); END;")));
    const QString b = app(QStringLiteral("Templates/User template/Mine/b.plx"));
    const QString rows = QStringLiteral("SELECT card_name, is_topping FROM card_detail ORDER BY card_name;");
    for (int start = 0; start < 2; ++start) {
        ReadSaveCardsIntializeRunnable job;
        QVERIFY(!job.importTemplates());
        QCOMPARE(job.refusedFiles(), QStringList{b});
        QCOMPARE(sql(rows), QStringLiteral("a|1\nc|0\nd|1"));
        // Only b is left to take in, so a later start does not read the
        // whole delivery again.
        QCOMPARE(QDir(app(QStringLiteral("Templates"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("User template")});
        QCOMPARE(QDir(app(QStringLiteral("Templates/User template"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Mine")});
        QCOMPARE(QDir(app(QStringLiteral("Templates/User template/Mine"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("b.plx")});
        QCOMPARE(ReadSaveCardsIntializeRunnable::pinCount(QStringLiteral("User template"), QStringLiteral("Mine")), 1);
        QCOMPARE(ReadSaveCardsIntializeRunnable::pinCount(QStringLiteral("User template"), QStringLiteral("Other")), 0);
    }

    // The next start completes the delivery: each template stored once,
    // b pinned as delivered.
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("DROP TRIGGER no_b;")));
    QVERIFY(runJob());
    QCOMPARE(sql(rows), QStringLiteral("a|1\nb|1\nc|0\nd|1"));
    QVERIFY(!QFileInfo::exists(app(QStringLiteral("Templates"))));
    QVERIFY(!QFile::exists(app(QStringLiteral("config.ini"))));

    // A refused card that was not to be pinned leaves no pin count behind.
    deliver(QVariantMap{{"User template", QVariantMap{{"Mine", QStringList{"e", "f"}}}}},
            QVariantMap{{"Print_User templateMine", "1"}});
    QVERIFY(LocalStoreFixture::exec(QStringLiteral(
        "CREATE TRIGGER no_f BEFORE INSERT ON card_detail WHEN NEW.card_name = 'f' BEGIN SELECT RAISE(ABORT, 'x'); END;")));
    QVERIFY(runJob());
    QVERIFY(!QFile::exists(app(QStringLiteral("Templates/User template/Mine/e.plx"))));
    QVERIFY(QFile::exists(app(QStringLiteral("Templates/User template/Mine/f.plx"))));
    QVERIFY(!QFile::exists(app(QStringLiteral("config.ini"))));
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("DROP TRIGGER no_f;")));
    QVERIFY(runJob());
    QCOMPARE(sql("SELECT card_name, is_topping FROM card_detail WHERE card_name IN ('e','f') ORDER BY card_name;"),
             QStringLiteral("e|1\nf|0"));
}

void TstReadSaveCardsInitialize::unreadableFileIsReportedAndChangedCardsKept()
{
    deliver(QVariantMap{{"User template", QVariantMap{{"Mine", QStringList{"a", "c"}}}}},
            QVariantMap{{"Print_User templateMine", "1"}});
    // b opens but cannot be read (a root test process reads any file the
    // permission bits forbid).
    const QString b = app(QStringLiteral("Templates/User template/Mine/b.plx"));
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), b));
    auto report = std::make_shared<QList<UnreadableFile>>();
    const auto reported = [&report] {
        QStringList lines;
        for (const UnreadableFile &file : qAsConst(*report))
            lines << file.path + QStringLiteral(": ") + file.reason;
        return lines;
    };
    const QString unreadable = b + QStringLiteral(": the file cannot be read (Input/output error)");
    {
        ReadSaveCardsIntializeRunnable job(report);
        QThreadPool::globalInstance()->start(&job);
        QVERIFY(job.waitForFinished(120000));
    }
    QCOMPARE(reported(), QStringList{unreadable});
    QCOMPARE(sql("SELECT card_name, is_topping FROM card_detail ORDER BY card_name;"), QStringLiteral("a|1\nc|0"));
    // What was imported is consumed; the unreadable file stays, alone.
    QVERIFY(QFileInfo(b).isSymLink());
    QVERIFY(!QFile::exists(app(QStringLiteral("Templates/User template/Mine/a.plx"))));
    QVERIFY(!QFile::exists(app(QStringLiteral("Templates/User template/Mine/c.plx"))));
    QVERIFY(!QFile::exists(app(QStringLiteral("config.ini"))));

    // The operator changes a; the next start reports b again and leaves a.
    {
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        QVERIFY(cards->saveCardContent(QStringLiteral("a"), "edited"));
    }
    report->clear();
    {
        ReadSaveCardsIntializeRunnable job(report);
        QThreadPool::globalInstance()->start(&job);
        QVERIFY(job.waitForFinished(120000));
    }
    QCOMPARE(reported(), QStringList{unreadable});
    QCOMPARE(sql("SELECT card_name, card_content FROM card_detail WHERE card_name='a';"), QStringLiteral("a|edited"));
    QCOMPARE(sql("SELECT count(*) FROM card_detail;"), QStringLiteral("2"));

    // Once it can be read it is taken in, and the delivery is gone.
    QVERIFY(QFile::remove(b));
    QFile readable(b);
    QVERIFY(readable.open(QIODevice::WriteOnly));
    readable.write("<PlaquetteDoc/>");
    readable.close();
    QVERIFY(runJob());
    QCOMPARE(sql("SELECT group_concat(card_name) FROM (SELECT card_name FROM card_detail ORDER BY card_name);"),
             QStringLiteral("a,b,c"));
    QVERIFY(!QFileInfo::exists(app(QStringLiteral("Templates"))));
}

void TstReadSaveCardsInitialize::unreadableTablesAreShownWithWhy()
{
    // Client tables of a delivery that the start-up cannot take in; the
    // message beside each names what is wrong with it.
    const struct
    {
        const char *file;
        QByteArray text;
        const char *reason;
    } tables[] = {
        {"Header.csv", "Name,City\n", "the first line must name the columns and the second give their kinds"},
        {"Keyed.csv", "ID,Name\ntext,text\n1,Ann\n", "a column is named \"ID\", a name the program keeps for its own key"},
        {"Kinds.csv", "Name,Photo\ntext,image\n", "line 2: the kind \"image\" is neither text nor picture"},
        {"Lines.csv", "Name,City\ntext,text\n\"Ann\nSmith\",Lyon\n", "line 3: a quoted cell does not end on its line"},
        {"Narrow.csv", "Name,City\ntext\n",
         "line 2 gives a different number of kinds (1) than the first line has columns (2)"},
        {"Ragged.csv", "Name,City\ntext,text\nAnn,Lyon\nBob\n",
         "line 4 has a different number of cells (1) than the first line has columns (2)"},
        {"Twice.csv", "Name,Name\ntext,text\n", "the column name \"Name\" appears twice"},
    };
    QVERIFY(QDir().mkpath(app(QStringLiteral("Templates"))));
    QStringList expected, paths;
    for (const auto &t : tables) {
        QFile file(app(QStringLiteral("Templates/") + QLatin1String(t.file)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(t.text);
        file.close();
        paths << file.fileName();
        expected << QDir::toNativeSeparators(file.fileName()) + QStringLiteral(": ") + QLatin1String(t.reason);
    }
    QFile good(app(QStringLiteral("Templates/Good.csv")));
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write("Name,City\ntext,text\nAnn,Lyon\n");
    good.close();

    // The first start's message, as the operator sees it.
    QString title, detail;
    QStringList reported;
    const auto start = [&] {
        title.clear();
        detail.clear();
        reported = QStringList{QStringLiteral("not run")};
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || qobject_cast<WaitProgressDlg *>(dialog))
                return;
            poll.stop();
            for (QLabel *label : dialog->findChildren<QLabel *>()) {
                if (label->text().startsWith(QLatin1String("These delivered")))
                    title = label->text();
                else if (label->text().contains(QLatin1String(".csv")))
                    detail = label->text();
            }
            dialog->reject();
        });
        poll.start(5);
        QTimer::singleShot(0, [&] {
            reported = FileDataStreamHandle().initializeCardStore();
            QCoreApplication::quit();
        });
        qApp->exec();
    };
    start();
    QCOMPARE(reported, paths);
    QCOMPARE(title, QStringLiteral("These delivered files could not be read and were not imported:"));
    QCOMPARE(detail.split(QLatin1Char('\n')), expected);
    // The good one is in, the others stay for the operator to mend.
    QCOMPARE(sql("SELECT DISTINCT infoName FROM InfoSummary ORDER BY infoName;"), QStringLiteral("Good"));
    for (const QString &path : qAsConst(paths))
        QVERIFY(QFile::exists(path));

    // More than a box shows: the first ones whole, the rest counted; every
    // one is reported.
    for (int i = 0; i < 40; ++i) {
        QFile file(app(QStringLiteral("Templates/Z%1.csv").arg(i, 2, 10, QLatin1Char('0'))));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Name\n");
        file.close();
        paths << file.fileName();
    }
    start();
    QCOMPARE(reported, paths);
    const QStringList shown = detail.split(QLatin1Char('\n'));
    QVERIFY2(shown.size() > expected.size() && shown.size() < paths.size(), qPrintable(detail));
    QCOMPARE(shown.mid(0, expected.size()), expected);
    QCOMPARE(shown.last(), QStringLiteral("... and %1 more.").arg(paths.size() - (shown.size() - 1)));
}

void TstReadSaveCardsInitialize::laterDeliveryRefreshesOnlyUntouchedCards()
{
    deliver(QVariantMap{{"User template", QVariantMap{{"Mine", QStringList{"kept", "refreshed"}}}}});
    QVERIFY(runJob());
    {
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        QVERIFY(cards->saveCardContent(QStringLiteral("kept"), "the operator's"));
    }
    // A new delivery of both: the card left alone takes the new document,
    // the changed one stays the operator's.
    deliver(QVariantMap{{"User template", QVariantMap{{"Mine", QStringList{"kept", "refreshed"}}}}});
    for (const QString &name : {QStringLiteral("kept"), QStringLiteral("refreshed")}) {
        QFile f(app(QStringLiteral("Templates/User template/Mine/") + name + QStringLiteral(".plx")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<PlaquetteDoc>v2</PlaquetteDoc>");
    }
    QVERIFY(runJob());
    QCOMPARE(sql("SELECT card_name || '=' || card_content FROM card_detail ORDER BY card_name;"),
             QStringLiteral("kept=the operator's\nrefreshed=<PlaquetteDoc>v2</PlaquetteDoc>"));
    QVERIFY(!QFileInfo::exists(app(QStringLiteral("Templates"))));
}

void TstReadSaveCardsInitialize::killedImportCompletesNextStart()
{
    QVariantMap folders;
    for (int f = 0; f < 4; ++f) {
        QStringList names;
        for (int i = 0; i < 500; ++i)
            names << QStringLiteral("t%1_%2").arg(f).arg(i);
        folders.insert(QStringLiteral("F%1").arg(f), names);
    }
    deliver(QVariantMap{{"User template", folders}}, QVariantMap{{"Print_User templateF1", "3"}});
    ReadSaveCardsIntializeRunnable().ensureCardTable();
    Tools::closeLocalDatabase(); // the child process has the store to itself

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("IMPORT_CHILD_DIR"), m_fx.dir->path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted(60000));
    // Killed once it has stored part of the delivery (it waits there).
    const QString file = m_fx.file();
    const auto stored = [&file]() {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/sqlite3"), {file, QStringLiteral("SELECT count(*) FROM card_detail;")});
        p.waitForFinished(60000);
        return p.readAllStandardOutput().trimmed().toInt();
    };
    QTRY_VERIFY_WITH_TIMEOUT(stored() >= 300 || child.state() == QProcess::NotRunning, 120000);
    QVERIFY2(child.state() == QProcess::Running, "the import ended before it could be killed");
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(stored(), 300);
    QCOMPARE(m_fx.sqlite3("PRAGMA integrity_check;"), QStringLiteral("ok"));
    QVERIFY(QFileInfo::exists(m_fx.dir->filePath(QStringLiteral("Templates"))));

    // The next start completes it: every template once, pins as delivered.
    QVERIFY(Tools::openLocalDatabase().isEmpty());
    QVERIFY(runJob());
    QCOMPARE(m_fx.sqlite3("SELECT count(*), count(DISTINCT card_name) FROM card_detail;"), QStringLiteral("2000|2000"));
    QCOMPARE(m_fx.sqlite3("SELECT group_concat(card_name) FROM (SELECT card_name FROM card_detail WHERE is_topping=1"
                          " ORDER BY card_name);"),
             QStringLiteral("t1_0,t1_1,t1_10"));
    QVERIFY(!QFileInfo::exists(m_fx.dir->filePath(QStringLiteral("Templates"))));
}

// Run as the child of killedImportCompletesNextStart: imports the delivery
// of that directory and is held at its 301st card, three batches stored,
// until the kill; however fast the machine, it never gets further.
static int importChild(const QString &dir, int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Tools::applicationDirectory = dir;
    Tools::setSystemTemplateFolderName(QStringLiteral("System template"));
    Tools::setUserTemplateFolderName(QStringLiteral("User template"));
    StatementGate gate(QDir(dir).filePath(QStringLiteral("PLDB.ac1")), "INSERT INTO card_detail", 301);
    if (!Tools::openLocalDatabase().isEmpty())
        return 2;
    ReadSaveCardsIntializeRunnable job;
    job.run();
    return 0;
}

int main(int argc, char **argv)
{
    const QByteArray child = qgetenv("IMPORT_CHILD_DIR");
    if (!child.isEmpty())
        return importChild(QString::fromLocal8Bit(child), argc, argv);
    QApplication app(argc, argv);
    TstReadSaveCardsInitialize test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_read_save_cards_initialize.moc"

// A commit per card writes the journal at every card, and a look-up of the
// card table per card reads it whole each time: a delivery is stored in a
// few transactions, with the card table read once per folder.
void TstReadSaveCardsInitialize::deliveryInFewTransactions()
{
    QVariantMap folders;
    for (int f = 0; f < 4; ++f) {
        QStringList names;
        for (int i = 0; i < 10; ++i)
            names << QStringLiteral("card%1_%2").arg(f).arg(i);
        folders.insert(QStringLiteral("Folder %1").arg(f), names);
    }
    deliver(QVariantMap{{"User template", folders}}, QVariantMap{{"Print_User templateFolder 1", "3"}});
    StatementCounter counter;
    QVERIFY(runJob());
    QCOMPARE(sql("SELECT count(*), sum(is_topping) FROM card_detail;"), QStringLiteral("40|3"));
    QCOMPARE(sql("SELECT group_concat(card_name) FROM (SELECT card_name FROM card_detail c JOIN base_dictionary d"
                 " ON d.id = c.secondary_folder_id WHERE d.dict_item_name = 'Folder 1' AND is_topping = 1"
                 " ORDER BY card_sort DESC);"),
             QStringLiteral("card1_0,card1_1,card1_2"));
    QVERIFY(!QFileInfo::exists(app(QStringLiteral("Templates"))));
    QVERIFY2(counter.commits(m_fx.file()) < 10, qPrintable(QString::number(counter.commits(m_fx.file()))));
    const int reads = counter.count(m_fx.file(), QStringLiteral("FROM card_detail"));
    QVERIFY2(reads < 20, qPrintable(QString::number(reads)));
    // Each card's statements are prepared once, not at every card.
    for (const QString &part : {QStringLiteral("INSERT INTO card_detail"), QStringLiteral("INSERT OR REPLACE INTO"),
                                QStringLiteral("SAVEPOINT service_step"), QStringLiteral("RELEASE service_step")}) {
        const int runs = counter.count(m_fx.file(), part);
        const int reruns = counter.reruns(m_fx.file(), part);
        QVERIFY2(runs >= 40 && reruns >= runs - 8,
                 qPrintable(QStringLiteral("%1: %2 runs, %3 prepared before").arg(part).arg(runs).arg(reruns)));
    }
}

// The start-up delivery of 1,000 templates, its wait dialog closed or the
// program quitting while it runs: the start goes on (or ends) at once,
// nothing is reported, every template is either stored or still delivered,
// never both, and the next start completes it with the pins as delivered.
void TstReadSaveCardsInitialize::stoppedDeliveryLeavesTheRestForTheNextStart_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("wait dialog closed") << false;
    QTest::newRow("program quits") << true;
}

void TstReadSaveCardsInitialize::stoppedDeliveryLeavesTheRestForTheNextStart()
{
    QFETCH(bool, quit);
    QVariantMap folders;
    QStringList all;
    for (int f = 0; f < 4; ++f) {
        QStringList names;
        for (int i = 0; i < 250; ++i)
            names << QStringLiteral("t%1_%2").arg(f).arg(i, 3, 10, QLatin1Char('0'));
        folders.insert(QStringLiteral("F%1").arg(f), names);
        all << names;
    }
    // F0's pins reach past the point where the stop comes, F2's do not.
    deliver(QVariantMap{{"User template", folders}},
            QVariantMap{{"Print_User templateF0", "240"}, {"Print_User templateF2", "3"}});
    ReadSaveCardsIntializeRunnable().ensureCardTable();
    const auto delivered = [this] {
        QStringList names;
        QDirIterator it(app(QStringLiteral("Templates")), {QStringLiteral("*.plx")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            names << QFileInfo(it.next()).completeBaseName();
        names.sort();
        return names;
    };
    const auto stored = [this] {
        const QString rows = sql("SELECT card_name FROM card_detail ORDER BY card_name;");
        return rows.isEmpty() ? QStringList() : rows.split(QLatin1Char('\n'));
    };

    {
        // Held as it stores the 151st template, past its first commit.
        StatementGate gate(m_fx.file(), "INSERT INTO card_detail", 151);
        QTimer::singleShot(0, [&] {
            auto *poll = new QTimer;
            QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
                auto *dialog = qobject_cast<WaitProgressDlg *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                poll->stop();
                poll->deleteLater();
                QVERIFY(gate.waitUntilHeld(120000));
                if (quit)
                    QCoreApplication::quit();
                else
                    dialog->close();
                gate.open();
            });
            poll->start(5);
        });
        QStringList reported{QStringLiteral("not run")};
        QTimer::singleShot(0, [&] {
            FileDataStreamHandle cardStore;
            reported = cardStore.initializeCardStore();
            QCoreApplication::quit();
        });
        qApp->exec();
        QVERIFY(reported.isEmpty());
        QVERIFY(QThreadPool::globalInstance()->waitForDone(120000));
    }

    const QStringList in = stored();
    const QStringList left = delivered();
    // The card held at the gate went in; the dialog asked at once, a quit
    // as its loop ended.
    if (!quit)
        QCOMPARE(in.size(), 151);
    QVERIFY2(in.size() >= 151 && in.size() < 1000, qPrintable(QString::number(in.size())));
    QCOMPARE(in.size() + left.size(), 1000);
    QStringList both = in + left;
    both.sort();
    QCOMPARE(both, all);
    QCOMPARE(sql("SELECT count(*) FROM delivered_template;"), QString::number(in.size()));
    QCOMPARE(sql("PRAGMA integrity_check;"), QStringLiteral("ok"));

    // The next start takes in the rest: each template once, pinned as an
    // uninterrupted delivery pins them.
    QVERIFY(runJob());
    QCOMPARE(stored(), all);
    QVERIFY(!QFileInfo::exists(app(QStringLiteral("Templates"))));
    QCOMPARE(sql("SELECT count(*), min(card_name), max(card_name) FROM card_detail WHERE is_topping = 1 AND"
                 " card_name LIKE 't0#_%' ESCAPE '#';"),
             QStringLiteral("240|t0_000|t0_239"));
    QCOMPARE(sql("SELECT group_concat(card_name) FROM (SELECT card_name FROM card_detail WHERE is_topping = 1 AND"
                 " card_name NOT LIKE 't0#_%' ESCAPE '#' ORDER BY card_name);"),
             QStringLiteral("t2_000,t2_001,t2_002"));
}
