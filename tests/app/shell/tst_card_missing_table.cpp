// The real main widget with a card bound to a table of a MariaDB server of
// the test's own, directly and through Debian's MariaDB ODBC driver, while
// the table (or its column) is renamed or dropped on the server: the card's
// step and a print from either page say once which table of which database
// is gone, the card shows what it showed and no job starts; once the table
// is back the card reads and prints its records again. Every print is read
// back from its pages (pdftotext).
#include "MariaCardFixture.h"
#include "mariadb_fixture.h"
#include "print_fixture.h"

#include "pavo/PavoCheckBox.h"
#include "printing/PrintDialog_Design.h"
#include "printing/PrintWidget_Print.h"
#include "printing/PrinterProcess.h"

#include <QPrinter>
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
QByteArray printableContent(quint16 mysqlPort)
{
    QByteArray bytes = boundContent(mysqlPort);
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

private:
    PrinterProcess *printer() const { return qobject_cast<PrinterProcess *>(printSpace()->printerProcess()); }
    // Prints records first..last of the current card from its page: through
    // the print dialog on the design page (which is answered when it shows),
    // through the panel on the print page. Whether the dialog showed.
    bool print(bool fromDesign, int first, int last);

    std::unique_ptr<MariaDbServer> maria;
    QTemporaryDir odbcDir;
};

void TstCardMissingTable::initTestCase()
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
                                       "SELECT 'made';")),
             QStringLiteral("made"));
    QVERIFY(odbcDir.isValid());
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

QTEST_MAIN(TstCardMissingTable)
#include "tst_card_missing_table.moc"
