// The real main widget with a card bound to a table of a MariaDB server of
// the test's own, directly and through Debian's MariaDB ODBC driver, or of
// an SQLite file, while the table (or its column) is renamed or dropped: the
// card's step and a print from either page say once which table of which
// database is gone, the card shows what it showed and no job starts; once
// the table is back the card reads and prints its records again. A stored
// card opened while its table is away keeps its objects' columns, and a
// save writes them back. Every print is read back from its pages
// (pdftotext).
#include "MariaCardFixture.h"
#include "mariadb_fixture.h"
#include "print_fixture.h"

#include "clientinfo/chooser/DatabaseConnectDialog.h"
#include "clientinfo/wizard/SqlConnectDialog.h"
#include "clientinfo/wizard/SqlTypeWidget.h"
#include "pavo/PavoCheckBox.h"
#include "printing/PrintDialog_Design.h"
#include "printing/PrintWidget_Print.h"
#include "printing/PrinterProcess.h"

#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>

using namespace lifecycle;
using namespace mariacards;

namespace {

// The texts of each page of a job, in reading order, one line a page.
QStringList pageTexts(const QString &pdf)
{
    QStringList pages;
    for (int page = 1; page <= pdfPageCount(pdf); ++page)
        pages << runTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page),
                                                       QStringLiteral("-l"), QString::number(page), pdf,
                                                       QStringLiteral("-")})
                     .simplified();
    return pages;
}

// The bound card without its UHF RFID item, which would make every print a
// UHF job.
QByteArray printableContent(QByteArray bytes)
{
    const int start = bytes.indexOf("<item shapeType=\"16\">");
    const QByteArray end = "</item>";
    const int stop = bytes.indexOf(end, start);
    if (start < 0 || stop < 0)
        return QByteArray();
    bytes.remove(start, stop + end.size() - start);
    bytes.replace("<surface itemCount=\"1\" layerId=\"2\" surfaceId=\"back_UV\"",
                  "<surface itemCount=\"0\" layerId=\"2\" surfaceId=\"back_UV\"");
    return bytes;
}

QByteArray printableContent(quint16 mysqlPort) { return printableContent(boundContent(mysqlPort)); }

// The same card bound to an SQLite file.
QByteArray sqliteContent(const QString &file)
{
    QByteArray bytes = boundContent();
    bytes.replace("<DB_Name>MariaSource</DB_Name>", "<DB_Name>" + file.toUtf8() + "</DB_Name>");
    bytes.replace("<DB_Type>ODBC</DB_Type>", "<DB_Type>SQLite3</DB_Type>");
    return printableContent(bytes);
}

QString runSqlite(const QString &file, const QString &sql)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/sqlite3"), {file, sql});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString::fromUtf8(p.readAllStandardError()) + QStringLiteral(" (failed)");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

class TstCardMissingTable : public QObject, public CardLifecycleFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void aTableThatWentAway_data();
    void aTableThatWentAway();
    void openedWhileItsTableIsAway_data();
    void openedWhileItsTableIsAway();
    void cardFileOpenedWhileItsTableIsAway();
    void bindingANewSourceClearsWhatItLacks();

private:
    // Prints records first..last of the current card from its page: through
    // the print dialog on the design page (which is answered when it shows),
    // through the panel on the print page. Whether the dialog showed.
    bool print(bool fromDesign, int first, int last);
    // Runs SQL on the test's SQLite file; its output, or the error.
    QString sqlite(const QString &sql) const { return runSqlite(sqliteFile(), sql); }
    QString sqliteFile() const { return odbcDir.filePath(QStringLiteral("cards.db")); }

    std::unique_ptr<MariaDbServer> maria;
    QTemporaryDir odbcDir;
};

void TstCardMissingTable::initTestCase()
{
    QVERIFY(setUpStore());
    QVERIFY(odbcDir.isValid());
    // The SQLite cases need no server.
    if (!MariaDbServer::available() || !QFile::exists(QLatin1String(mariaOdbc())))
        return;
    maria = std::make_unique<MariaDbServer>();
    const QString started = maria->start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    QCOMPARE(maria->sql(QStringLiteral("CREATE DATABASE cards CHARACTER SET utf8mb4;"
                                       "CREATE USER 'op'@'127.0.0.1' IDENTIFIED BY 'secret';"
                                       "GRANT ALL ON cards.* TO 'op'@'127.0.0.1';"
                                       "SELECT 'made';")),
             QStringLiteral("made"));
    QVERIFY(writeOdbcFiles(odbcDir.path(), maria->port));
}

void TstCardMissingTable::cleanupTestCase()
{
    if (maria)
        maria->stop();
    tearDownStore();
}

void TstCardMissingTable::init()
{
    // "people" as the card reads it, and a larger table the card does not read.
    if (maria)
        QCOMPARE(maria->sql(QStringLiteral(
                     "DROP TABLE IF EXISTS cards.people, cards.people_old, cards.visits;"
                     "CREATE TABLE cards.people (id INT PRIMARY KEY, name VARCHAR(30));"
                     "INSERT INTO cards.people VALUES (1, 'P1'), (2, 'P2'), (3, 'P3'), (4, 'P4');"
                     "CREATE TABLE cards.visits (id INT PRIMARY KEY, note VARCHAR(30));"
                     "INSERT INTO cards.visits VALUES (1,'V1'),(2,'V2'),(3,'V3'),(4,'V4'),(5,'V5'),(6,'V6');"
                     "SELECT 'seeded';")),
                 QStringLiteral("seeded"));
    QFile::remove(sqliteFile());
    QCOMPARE(sqlite(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT);"
                                   "INSERT INTO people VALUES (1, 'P1'), (2, 'P2'), (3, 'P3'), (4, 'P4');"
                                   "CREATE TABLE visits (id INTEGER PRIMARY KEY, note TEXT);"
                                   "INSERT INTO visits VALUES (1,'V1'),(2,'V2'),(3,'V3'),(4,'V4'),(5,'V5'),(6,'V6');"
                                   "SELECT 'seeded';")),
             QStringLiteral("seeded"));
    QVERIFY(reseedStore());
    QVERIFY(openWidget());
}

void TstCardMissingTable::cleanup()
{
    if (m_widget)
        closeWidget();
}

bool TstCardMissingTable::print(bool fromDesign, int first, int last)
{
    PrinterProcess *process = printer();
    PrintWidget_Print *panel = process->printWidget();
    PrintDialog_Design *dialog = process->printDialog();
    bool shown = false;
    QTimer press;
    connect(&press, &QTimer::timeout, dialog, [&] {
        if (!dialog->isVisible())
            return;
        shown = true;
        dialog->currentRecordBox()->setChecked(false);
        dialog->startRecordBox()->setValue(first);
        dialog->endRecordBox()->setValue(last);
        dialog->onClicked_OK();
    });
    press.start(20);
    if (fromDesign) {
        dispatch(55);
    } else {
        panel->currentRecordBox()->setChecked(false);
        panel->startRecordBox()->setValue(first);
        panel->endRecordBox()->setValue(last);
        emit process->signalType(77);
    }
    return shown;
}

void TstCardMissingTable::aTableThatWentAway_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("fromDesign");
    for (const char *kind : {"MySQL", "ODBC"}) {
        for (const char *change : {"renamed", "dropped", "column dropped"}) {
            for (bool design : {true, false})
                QTest::addRow("%s, %s, %s page", kind, change, design ? "design" : "print")
                    << QString::fromLatin1(kind) << QString::fromLatin1(change) << design;
        }
    }
}

// A card shows record 1 of "people"; the table is renamed or dropped, or
// its column "name" dropped, on the server. A step says once, naming the
// table (or column) and the database, and the card stays on "P1", 1 of 4,
// rather than stepping through the larger table "visits" with empty
// fields. A print asks nothing, starts no job and says so once. With the
// table back, the card reads the next record and prints its records.
void TstCardMissingTable::aTableThatWentAway()
{
    QFETCH(QString, kind);
    QFETCH(QString, change);
    QFETCH(bool, fromDesign);
    if (!maria)
        QSKIP("MariaDB server or its ODBC driver not installed");
    const bool direct = kind == QLatin1String("MySQL");
    const QString database = direct ? QStringLiteral("cards") : QStringLiteral("MariaSource");
    const QByteArray content = printableContent(direct ? maria->port : 0);
    QVERIFY(!content.isEmpty());
    QVERIFY(storeCard(QStringLiteral("bound"), content));
    request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("bound"), fromDesign ? 2 : 0);
    WorkSpace *space = fromDesign ? designCard(QStringLiteral("bound")) : printSpace()->currentFrontWorkSpace();
    QVERIFY(space && space->externalSource());
    QVERIFY(!space->cardType()->uhfRfidItem());
    navigate(fromDesign ? QStringLiteral("Create_Card") : QStringLiteral("Print_Card"));
    ScenixText *text = boundText(space);
    QVERIFY(text);
    QCOMPARE(text->fontText(), QStringLiteral("P1"));
    QCOMPARE(space->recordCount(), 4);
    const QString pdf = odbcDir.filePath(QStringLiteral("job.pdf"));
    printer()->printer()->setOutputFileName(pdf);
    QFile::remove(pdf);

    const bool column = change == QLatin1String("column dropped");
    const QString away = change == QLatin1String("renamed") ? QStringLiteral("RENAME TABLE cards.people TO cards.people_old;")
        : column ? QStringLiteral("ALTER TABLE cards.people DROP COLUMN name;")
                 : QStringLiteral("DROP TABLE cards.people;");
    QCOMPARE(maria->sql(away + QStringLiteral("SELECT 'away';")), QStringLiteral("away"));
    // The box names what went, and where it was.
    auto namesIt = [&](const QString &box) {
        return box.contains(QStringLiteral("\"people\"")) && box.contains(QLatin1Char('"') + database + QLatin1Char('"'))
            && (!column || box.contains(QStringLiteral("\"name\"")));
    };
    {
        BoxCloser closer;
        QMetaObject::invokeMethod(channel(), "onNextRecordRequested", Qt::DirectConnection);
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(namesIt(closer.texts.first()), qPrintable(closer.texts.first()));
        QCOMPARE(text->fontText(), QStringLiteral("P1"));
        QCOMPARE(space->currentRecordNumber(), 1);
        QCOMPARE(space->recordCount(), 4);
    }
    {
        BoxCloser closer;
        const int prepared = printer()->preparedCount();
        QVERIFY2(!print(fromDesign, 1, 3), "the print dialog showed");
        QCOMPARE(printer()->preparedCount(), prepared + 1);
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(namesIt(closer.texts.first()), qPrintable(closer.texts.first()));
        QVERIFY(!printer()->isJobRunning());
        QVERIFY(!QFileInfo::exists(pdf));
        QCOMPARE(printer()->printCount(), 0);
        QCOMPARE(text->fontText(), QStringLiteral("P1"));
        QCOMPARE(space->currentRecordNumber(), 1);
    }

    const QString back = change == QLatin1String("renamed") ? QStringLiteral("RENAME TABLE cards.people_old TO cards.people;")
        : column ? QStringLiteral("ALTER TABLE cards.people ADD COLUMN name VARCHAR(30);"
                                  "UPDATE cards.people SET name = CONCAT('P', id);")
                 : QStringLiteral("CREATE TABLE cards.people (id INT PRIMARY KEY, name VARCHAR(30));"
                                  "INSERT INTO cards.people VALUES (1, 'P1'), (2, 'P2'), (3, 'P3'), (4, 'P4');");
    QCOMPARE(maria->sql(back + QStringLiteral("SELECT 'back';")), QStringLiteral("back"));
    BoxCloser closer;
    QMetaObject::invokeMethod(channel(), "onNextRecordRequested", Qt::DirectConnection);
    QCOMPARE(closer.texts, QStringList());
    QCOMPARE(text->fontText(), QStringLiteral("P2"));
    QCOMPARE(space->currentRecordNumber(), 2);
    QCOMPARE(space->recordCount(), 4);
    print(fromDesign, 2, 4);
    QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('|'))));
    QVERIFY2(QFileInfo::exists(pdf), "nothing was printed");
    // Front and back of each card.
    const QStringList pages = pageTexts(pdf);
    QCOMPARE(pages.size(), 6);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(pages.at(2 * i).split(QLatin1Char(' ')).contains(QStringLiteral("P%1").arg(i + 2)),
                 qPrintable(pages.join(QLatin1Char('|'))));
}

void TstCardMissingTable::openedWhileItsTableIsAway_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("column");
    QTest::addColumn<bool>("fromDesign");
    for (const char *kind : {"SQLite", "MySQL"}) {
        for (bool column : {false, true}) {
            for (bool design : {true, false})
                QTest::addRow("%s, %s, %s page", kind, column ? "column renamed" : "table renamed",
                              design ? "design" : "print")
                    << QString::fromLatin1(kind) << column << design;
        }
    }
}

// A stored card bound to column "name" of "people" opens while that table
// (or column) is renamed. The card says once which table (or column) of
// which database it misses and shows what it was stored with; its objects
// keep their columns, so a step and a print are refused as for a table that
// went while the card was open, and a save writes the columns back. With the
// table back, the card reads and prints its records.
void TstCardMissingTable::openedWhileItsTableIsAway()
{
    QFETCH(QString, kind);
    QFETCH(bool, column);
    QFETCH(bool, fromDesign);
    const bool file = kind == QLatin1String("SQLite");
    if (!file && !maria)
        QSKIP("MariaDB server not installed");
    const QByteArray content = file ? sqliteContent(sqliteFile()) : printableContent(maria->port);
    QVERIFY(!content.isEmpty());
    QVERIFY(storeCard(QStringLiteral("bound"), content));
    const auto run = [&](const QString &sql) {
        return file ? sqlite(sql + QStringLiteral("SELECT 'done';"))
                    : maria->sql(sql + QStringLiteral("SELECT 'done';"));
    };
    const QString away = file ? (column ? QStringLiteral("ALTER TABLE people RENAME COLUMN name TO fullname;")
                                        : QStringLiteral("ALTER TABLE people RENAME TO people_old;"))
                              : (column ? QStringLiteral("ALTER TABLE cards.people RENAME COLUMN name TO fullname;")
                                        : QStringLiteral("RENAME TABLE cards.people TO cards.people_old;"));
    const QString back = file ? (column ? QStringLiteral("ALTER TABLE people RENAME COLUMN fullname TO name;")
                                        : QStringLiteral("ALTER TABLE people_old RENAME TO people;"))
                              : (column ? QStringLiteral("ALTER TABLE cards.people RENAME COLUMN fullname TO name;")
                                        : QStringLiteral("RENAME TABLE cards.people_old TO cards.people;"));
    QCOMPARE(run(away), QStringLiteral("done"));
    const QString database = QStringLiteral("cards");
    auto namesIt = [&](const QString &box) {
        return box.split(QLatin1Char('\n')).contains(column ? QStringLiteral("Column not found!")
                                                            : QStringLiteral("Table not found!"))
            && box.contains(QStringLiteral("\"people\"")) && box.contains(QLatin1Char('"') + database + QLatin1Char('"'))
            && (!column || box.contains(QStringLiteral("\"name\"")));
    };
    const QString stored = QStringLiteral("姓名：张伟 编号 0042");

    WorkSpace *space = nullptr;
    ScenixText *text = nullptr;
    {
        BoxCloser closer;
        request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("bound"), fromDesign ? 2 : 0);
        space = fromDesign ? designCard(QStringLiteral("bound")) : printSpace()->currentFrontWorkSpace();
        QVERIFY(space && space->externalSource());
        navigate(fromDesign ? QStringLiteral("Create_Card") : QStringLiteral("Print_Card"));
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(namesIt(closer.texts.first()), qPrintable(closer.texts.first()));
        text = boundText(space);
        QVERIFY(text);
        QCOMPARE(text->fontTable(), QStringLiteral("people"));
        QCOMPARE(text->fontField(), QStringLiteral("name"));
        QCOMPARE(text->fontText(), stored);
        QVERIFY(space->isSaved());
    }
    const QString pdf = odbcDir.filePath(QStringLiteral("job.pdf"));
    printer()->printer()->setOutputFileName(pdf);
    QFile::remove(pdf);
    {
        BoxCloser closer;
        QMetaObject::invokeMethod(channel(), "onNextRecordRequested", Qt::DirectConnection);
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(namesIt(closer.texts.first()), qPrintable(closer.texts.first()));
        QCOMPARE(text->fontText(), stored);
        QVERIFY2(!print(fromDesign, 1, 3), "the print dialog showed");
        QCOMPARE(closer.texts.size(), 2);
        QVERIFY2(namesIt(closer.texts.last()), qPrintable(closer.texts.last()));
        QVERIFY(!printer()->isJobRunning());
        QVERIFY(!QFileInfo::exists(pdf));
        QCOMPARE(printer()->printCount(), 0);
    }
    {
        BoxCloser closer;
        markChanged(space);
        dispatch(fromDesign ? 53 : 89);
        QVERIFY(space->isSaved());
        QCOMPARE(closer.texts, QStringList());
        const QString saved =
            store(QStringLiteral("SELECT card_content FROM card_detail WHERE card_name='bound';"));
        for (const char *kept : {"<tableDB>people</tableDB>", "<columnDB>name</columnDB>"})
            QVERIFY2(saved.contains(QLatin1String(kept)), kept);
        QCOMPARE(saved.count(QStringLiteral("<sourceType>3</sourceType>")), 1);
    }

    QCOMPARE(run(back), QStringLiteral("done"));
    BoxCloser closer;
    QMetaObject::invokeMethod(channel(), "onNextRecordRequested", Qt::DirectConnection);
    QCOMPARE(closer.texts, QStringList());
    QCOMPARE(space->recordCount(), 4);
    // A card that could read no record steps to the first; one that shows
    // record 1 (its table was there, its column not) to the second.
    QCOMPARE(space->currentRecordNumber(), column ? 2 : 1);
    QCOMPARE(text->fontText(), QStringLiteral("P%1").arg(space->currentRecordNumber()));
    print(fromDesign, 1, 2);
    QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('|'))));
    QVERIFY2(QFileInfo::exists(pdf), "nothing was printed");
    const QStringList pages = pageTexts(pdf);
    QCOMPARE(pages.size(), 4);
    for (int i = 0; i < 2; ++i)
        QVERIFY2(pages.at(2 * i).split(QLatin1Char(' ')).contains(QStringLiteral("P%1").arg(i + 1)),
                 qPrintable(pages.join(QLatin1Char('|'))));
}

// A card file keeps its columns the same way, and is saved with them.
void TstCardMissingTable::cardFileOpenedWhileItsTableIsAway()
{
    QVERIFY(storeCard(QStringLiteral("bound"), sqliteContent(sqliteFile())));
    const QString path = writeCardFile(QStringLiteral("bound"), QStringLiteral("bound.plx"));
    QVERIFY(!path.isEmpty());
    QCOMPARE(sqlite(QStringLiteral("ALTER TABLE people RENAME TO people_old; SELECT 'away';")), QStringLiteral("away"));
    BoxCloser closer;
    DialogAnswers::queue(path);
    dispatch(57);
    WorkSpace *space = designCard(path);
    QVERIFY(space && space->externalSource());
    QCOMPARE(closer.texts.size(), 2);
    QCOMPARE(closer.texts.first(), QStringLiteral("Read successfully"));
    QVERIFY2(closer.texts.last().startsWith(QStringLiteral("Table not found!\n")), qPrintable(closer.texts.last()));
    ScenixText *text = boundText(space);
    QVERIFY(text);
    QCOMPARE(text->fontTable(), QStringLiteral("people"));

    QFile::remove(path);
    markChanged(space);
    dispatch(53);
    QVERIFY(space->isSaved());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.contains("<tableDB>people</tableDB>"));
    QVERIFY(bytes.contains("<columnDB>name</columnDB>"));
    QCOMPARE(closer.texts.size(), 2);
}

// Binding the card to another source (here through the wizard) is the
// operator's choice: the columns the new source lacks are let go, also
// those a card kept while its table was away.
void TstCardMissingTable::bindingANewSourceClearsWhatItLacks()
{
    QVERIFY(storeCard(QStringLiteral("bound"), sqliteContent(sqliteFile())));
    QCOMPARE(sqlite(QStringLiteral("ALTER TABLE people RENAME TO people_old; SELECT 'away';")), QStringLiteral("away"));
    const QString other = odbcDir.filePath(QStringLiteral("other.db"));
    QFile::remove(other);
    QCOMPARE(runSqlite(other, QStringLiteral("CREATE TABLE visits (id INTEGER, note TEXT);"
                                             "INSERT INTO visits VALUES (1, 'V1'); SELECT 'made';")),
             QStringLiteral("made"));
    WorkSpace *space = nullptr;
    {
        BoxCloser closer;
        request(QStringLiteral("User template"), QStringLiteral("U1"), QStringLiteral("bound"), 2);
        space = designCard(QStringLiteral("bound"));
        QVERIFY(space);
        QVERIFY(closer.oneWith(QStringLiteral("Table not found!")));
    }
    navigate(QStringLiteral("Create_Card"));
    ScenixText *text = boundText(space);
    QVERIFY(text);
    QCOMPARE(text->fontTable(), QStringLiteral("people"));

    BoxCloser closer;
    channel()->setDialogRunner([&](QDialog *d) {
        if (auto *chooser = qobject_cast<DatabaseConnectDialog *>(d)) {
            chooser->newRadio()->click();
            chooser->okButton()->click();
            return chooser->result();
        }
        auto *wizard = qobject_cast<SqlConnectDialog *>(d);
        if (!wizard)
            return 0;
        QListWidget *kinds = wizard->typePage()->list();
        for (int i = 0; i < kinds->count(); ++i)
            if (kinds->item(i)->text().startsWith(QStringLiteral("SQLite3")))
                kinds->setCurrentRow(i);
        wizard->nextButton()->click();
        wizard->setDatabaseName(other);
        wizard->nextButton()->click();
        return wizard->resultCode();
    });
    dispatch(52);
    QCOMPARE(space->databaseName(), QStringLiteral("other"));
    QCOMPARE(text->fontTable(), QString());
    QCOMPARE(text->fontField(), QString());
    QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('|'))));
}

QTEST_MAIN(TstCardMissingTable)
#include "tst_card_missing_table.moc"
