/*
 * Tests the printspool code against a real scheduler that CupsServer starts for this run. Settings
 * go from a DevMode record through applyToPrinter into a QPrinter, a painter sends the job, and
 * the test reads back what the scheduler holds. One server serves the whole class, so the state of
 * its queues passes from one test function to the next and their order matters. Jobs meant to be
 * inspected go to a stopped queue, where they wait. The last tests cover colour support and the
 * options dialog.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "printspool/PrinterSettings.h"
#include "printspool/Spooler.h"

#include "cups_server.h"

namespace {

QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    return CupsServer::run(program, args, exitCode);
}

// The attributes that ipptool is told to display. One that is not named here would be absent from
// the output whatever the job carries, so a check that something was not sent proves nothing
// unless its name is in this list.
const QStringList kShown{QStringLiteral("copies"), QStringLiteral("print-black-panel"),
                         QStringLiteral("print-overlay"), QStringLiteral("print-color-mode")};

} // namespace

// The slots run in this order and lean on it: destinationsByName expects exactly two queues, so it
// has to come before colourQueues adds two more. Card_A refuses jobs from rejectingQueue onwards,
// and the later tests only read its settings or pass its name on.
class TestPrintSpool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void destinationsByName();
    void stoppedQueueHoldsThePoll();
    void jobOptionsReachTheScheduler();
    void rejectingQueue();
    void laterRecordsReachLaterJobs();
    void colourQueues();
    void sheetColourBox_data();
    void sheetColourBox();

private:
    // Created in initTestCase, after the check that cupsd is installed, and kept until the test
    // object goes, which stops the daemon.
    std::unique_ptr<CupsServer> server;
};

// A skip or failure here keeps the other test functions from running, so they may use server
// without checking it for null.
void TestPrintSpool::initTestCase()
{
    if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd")))
        QSKIP("cups-daemon is not installed");
    server = std::make_unique<CupsServer>();
    const QString error = server->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QString& queue : {QStringLiteral("Card_A"), QStringLiteral("Card_B")}) {
        // Preset to -1 because run leaves it alone when lpadmin cannot be started; such a failure
        // then shows as a non-zero code.
        int code = -1;
        const QString out = run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-v"),
                                                             QStringLiteral("file:///dev/null"), QStringLiteral("-E")}, &code);
        QVERIFY2(code == 0, qPrintable(out));
    }
}

void TestPrintSpool::destinationsByName()
{
    printspool::CupsSpooler spooler;
    // lpstat serves as an independent witness of the queue names. Only its list is sorted here, so
    // printerNames has to return its names in sorted order by itself.
    QStringList listed = run(QStringLiteral("lpstat"), {QStringLiteral("-e")}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    listed.sort();
    QCOMPARE(spooler.printerNames(), listed);
    // Guards the comparison before it, which two empty lists would pass as well.
    QCOMPARE(listed, (QStringList{QStringLiteral("Card_A"), QStringLiteral("Card_B")}));

    QString error;
    QVERIFY(spooler.open(QStringLiteral("Card_A"), &error));
    QVERIFY(!spooler.open(QStringLiteral("No_Such_Queue"), &error));
    QVERIFY(!error.isEmpty());

    // A fresh queue yields one copy, with the flag set that marks the field as filled in. The
    // queue's description, such as device-uri, must stay out of the options, since these are sent
    // along with jobs.
    printspool::DevMode mode;
    QVERIFY(spooler.settings(QStringLiteral("Card_A"), &mode));
    QCOMPARE(mode.dmCopies, qint16(1));
    QVERIFY(mode.dmFields & printspool::DevMode::FieldCopies);
    QVERIFY(!mode.options.contains(QStringLiteral("device-uri")));
    QVERIFY(!spooler.settings(QStringLiteral("No_Such_Queue"), &mode));
    // A raw queue names no resolution; the program then prints at 300 dpi.
    QCOMPARE(spooler.resolution(QStringLiteral("Card_A")), 0);
}

void TestPrintSpool::stoppedQueueHoldsThePoll()
{
    printspool::CupsSpooler spooler;
    // A disabled queue still accepts jobs but does not print them, so the job below stays
    // countable. Refusing jobs is a separate switch, used in rejectingQueue.
    run(QStringLiteral("cupsdisable"), {QStringLiteral("Card_B")});
    QFile file(server->path(QStringLiteral("page.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("card\n");
    // Closed before lp reads the file by name, or the text could still sit in the buffer.
    file.close();
    QCOMPARE(spooler.queuedJobCount(QStringLiteral("Card_B")), 0);
    run(QStringLiteral("lp"), {QStringLiteral("-d"), QStringLiteral("Card_B"), file.fileName()});
    QCOMPARE(spooler.queuedJobCount(QStringLiteral("Card_B")), 1);
    run(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("Card_B")});
    // Cancelling may take the scheduler a moment, so the count is polled for up to 30 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(spooler.queuedJobCount(QStringLiteral("Card_B")), 0, 30000);
    // An unknown queue gives -1, which a caller can tell from the 0 of an empty one.
    QCOMPARE(spooler.queuedJobCount(QStringLiteral("No_Such_Queue")), -1);
}

void TestPrintSpool::jobOptionsReachTheScheduler()
{
    // The queue is stopped, so the job waits there to be read back.
    run(QStringLiteral("cupsdisable"), {QStringLiteral("Card_B")});
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QStringLiteral("Card_B"));
    // Reading the name back shows that Qt has taken the queue; otherwise the job could go
    // elsewhere and the failure would surface far from its cause.
    QCOMPARE(printer.printerName(), QStringLiteral("Card_B"));
    printspool::DevMode mode;
    mode.dmCopies = 2;
    mode.blackPanel = false;
    // The record is applied after the printer name is set and before the painter begins, so that
    // the job is opened with these options.
    printspool::applyToPrinter(&mode, &printer);
    QVERIFY(!printspool::blackCheck(&printer));
    QPainter painter;
    QVERIFY(painter.begin(&printer));
    painter.drawRect(QRectF(10, 10, 100, 50));
    // Ending the painter hands the job over, so the scheduler can be asked about it only after
    // this line.
    QVERIFY(painter.end());
    const QString attributes = server->jobAttributes(QStringLiteral("Card_B"), kShown);
    QVERIFY2(attributes.contains(QStringLiteral("copies (integer) = 2")), qPrintable(attributes));
    // An unticked option is not sent at all.
    QVERIFY2(!attributes.contains(QStringLiteral("print-black-panel")), qPrintable(attributes));
    // Card_B is used again by laterRecordsReachLaterJobs, which reads the attributes of all
    // unfinished jobs; one left behind here would be mixed into its text.
    run(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("Card_B")});
}

void TestPrintSpool::rejectingQueue()
{
    // The queue now turns new jobs away, though it is still enabled.
    run(QStringLiteral("cupsreject"), {QStringLiteral("Card_A")});
    printspool::CupsSpooler spooler;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QStringLiteral("Card_A"));
    QPainter painter;
    QVERIFY(painter.begin(&printer));
    painter.drawRect(QRectF(10, 10, 100, 50));
    // The painter calls the job done; the scheduler's answer says otherwise.
    QVERIFY(painter.end());
    // The scheduler's reason is kept outside the printer and the painter, and a caller has to ask
    // for it after end(), since the result of end() is true even for a refused job.
    QVERIFY2(printspool::lastSubmissionError().contains(QStringLiteral("not accepting jobs")),
             qPrintable(printspool::lastSubmissionError()));
    // Nothing was queued.
    QCOMPARE(spooler.queuedJobCount(QStringLiteral("Card_A")), 0);
    // Preset to 0, the value that fails the check below, so an lp that could not be run is not
    // mistaken for one that was refused.
    int code = 0;
    const QString out = run(QStringLiteral("lp"), {QStringLiteral("-d"), QStringLiteral("Card_A"), QStringLiteral("/dev/null")}, &code);
    QVERIFY(code != 0);
    QVERIFY2(out.contains(QStringLiteral("not accepting")), qPrintable(out));
}

void TestPrintSpool::laterRecordsReachLaterJobs()
{
    // One printer for the program's life: each job goes out with the record
    // applied last, not with the first value an option ever had.
    run(QStringLiteral("cupsdisable"), {QStringLiteral("Card_B")});
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QStringLiteral("Card_B"));
    // The same printer object is used for both rounds: a value stored at the first applyToPrinter
    // and not replaced by the second would show up as "front" in the second job.
    for (const QString& value : {QStringLiteral("front"), QStringLiteral("both")}) {
        printspool::DevMode mode;
        mode.blackPanel = true;
        mode.options.insert(QStringLiteral("print-overlay"), value);
        printspool::applyToPrinter(&mode, &printer);
        QVERIFY(printspool::blackCheck(&printer));
        QPainter painter;
        QVERIFY(painter.begin(&printer));
        painter.drawRect(QRectF(10, 10, 100, 50));
        QVERIFY(painter.end());
        const QString attributes = server->jobAttributes(QStringLiteral("Card_B"), kShown);
        // The scheduler may report the value as a keyword or as a name, depending on how it was
        // typed on the way, so either form counts. The same goes for the black panel as keyword or
        // boolean.
        QVERIFY2(attributes.contains(QStringLiteral("print-overlay (keyword) = ") + value)
                     || attributes.contains(QStringLiteral("print-overlay (nameWithoutLanguage) = ") + value),
                 qPrintable(attributes));
        QVERIFY2(attributes.contains(QStringLiteral("print-black-panel (keyword) = true"))
                     || attributes.contains(QStringLiteral("print-black-panel (boolean) = true")),
                 qPrintable(attributes));
        run(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("Card_B")});
        // Waits until the first job is gone. Otherwise its print-black-panel line would still be
        // in the text and could satisfy the check meant for the second job.
        QTRY_VERIFY_WITH_TIMEOUT(server->idle(QStringLiteral("Card_B")), 30000);
    }
}

void TestPrintSpool::colourQueues()
{
    using printspool::ColourSupport;
    QCOMPARE(server->addQueue(QStringLiteral("Card_Colour"), QStringLiteral("file:///dev/null"), CupsServer::Colour),
             QString());
    QCOMPARE(server->addQueue(QStringLiteral("Card_Mono"), QStringLiteral("file:///dev/null"), CupsServer::GreyOnly),
             QString());
    printspool::CupsSpooler spooler;
    QCOMPARE(spooler.colourSupport(QStringLiteral("Card_Colour")), ColourSupport::Colour);
    QCOMPARE(spooler.colourSupport(QStringLiteral("Card_Mono")), ColourSupport::GreyOnly);
    // A raw queue says nothing of the printer behind it.
    QCOMPARE(spooler.colourSupport(QStringLiteral("Card_A")), ColourSupport::Unknown);
    // An unknown queue is treated like one that says nothing, so callers need no separate error
    // case.
    QCOMPARE(spooler.colourSupport(QStringLiteral("No_Such_Queue")), ColourSupport::Unknown);
    // Nor does its record: the scheduler's stock grey for such a queue is
    // no choice of the operator's. The queues that say keep their default.
    const struct
    {
        const char* queue;
        const char* recorded;
    } defaults[] = {{"Card_A", ""}, {"Card_Colour", "color"}, {"Card_Mono", "monochrome"}};
    for (const auto& d : defaults) {
        printspool::DevMode mode;
        QVERIFY(spooler.settings(QString::fromLatin1(d.queue), &mode));
        QCOMPARE(mode.options.value(QStringLiteral("print-color-mode")), QString::fromLatin1(d.recorded));
    }

    // The record's choice unless the queue prints grey only.
    const struct
    {
        // Null stands for a record without the option, which is not the same as an empty value.
        const char* recorded;
        ColourSupport queue;
        bool colour;
    } cases[] = {
        {nullptr, ColourSupport::Colour, true},       {nullptr, ColourSupport::Unknown, true},
        {nullptr, ColourSupport::GreyOnly, false},    {"color", ColourSupport::Unknown, true},
        {"monochrome", ColourSupport::Unknown, false}, {"monochrome", ColourSupport::Colour, false},
        {"bi-level", ColourSupport::Unknown, false},  {"color", ColourSupport::GreyOnly, false},
    };
    // A grey-only queue wins over the record, so "color" on it still gives false. Elsewhere a
    // missing option means colour, and a recorded value other than "color", such as "bi-level",
    // means grey.
    for (const auto& c : cases) {
        printspool::DevMode mode;
        if (c.recorded)
            mode.options.insert(QStringLiteral("print-color-mode"), QString::fromLatin1(c.recorded));
        QVERIFY2(printspool::wantsColor(&mode, c.queue) == c.colour, c.recorded ? c.recorded : "none");
    }
    // A null record behaves like one with no choice in it, so the queue alone decides.
    QVERIFY(printspool::wantsColor(nullptr, ColourSupport::Unknown));
    QVERIFY(!printspool::wantsColor(nullptr, ColourSupport::GreyOnly));
}

void TestPrintSpool::sheetColourBox_data()
{
    // The enum travels through the table as an int, so it needs no registration as a metatype; the
    // test casts it back. An empty recorded text means that the option is left out of the record.
    QTest::addColumn<int>("support");
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("afterClick");
    using printspool::ColourSupport;
    QTest::newRow("raw queue, nothing chosen") << int(ColourSupport::Unknown) << QString() << true << true
                                               << QStringLiteral("monochrome");
    // ticked is the state before the click and afterClick the record after it, so a grey choice
    // starts unticked and ends as "color".
    QTest::newRow("raw queue, grey chosen") << int(ColourSupport::Unknown) << QStringLiteral("monochrome") << false
                                            << true << QStringLiteral("color");
    QTest::newRow("colour queue") << int(ColourSupport::Colour) << QStringLiteral("color") << true << true
                                  << QStringLiteral("monochrome");
    // Disabled: the click changes nothing, and the record says grey.
    QTest::newRow("grey-only queue") << int(ColourSupport::GreyOnly) << QStringLiteral("color") << false << false
                                     << QStringLiteral("monochrome");
}

void TestPrintSpool::sheetColourBox()
{
    QFETCH(int, support);
    QFETCH(QString, recorded);
    QFETCH(bool, ticked);
    QFETCH(bool, enabled);
    QFETCH(QString, afterClick);
    printspool::DevMode mode;
    if (!recorded.isEmpty())
        mode.options.insert(QStringLiteral("print-color-mode"), recorded);
    // What the sheet shows, read while it is up; checked once it has closed.
    bool seen = false, boxTicked = false, boxEnabled = false;
    // This start value survives only if the dialog has no reason label at all. A label that exists
    // but is hidden gives "<hidden>", so the rows with an enabled box require it to be absent.
    QString reason = QStringLiteral("<none>");
    QTimer poll;
    // exec blocks until the dialog closes, so the timer does the looking from inside its event
    // loop. The first ticks may find no dialog and return; seen keeps a later tick from clicking
    // the box a second time. The checks wait until afterwards because a failing QVERIFY in here
    // would leave just the lambda, with the dialog still open.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!sheet || seen)
            return;
        seen = true;
        if (auto* box = sheet->findChild<QCheckBox*>(QStringLiteral("colourBox"))) {
            boxTicked = box->isChecked();
            boxEnabled = box->isEnabled();
            box->click(); // as a click does: nothing while disabled
        }
        if (auto* why = sheet->findChild<QLabel*>(QStringLiteral("colourReason")))
            reason = why->isVisibleTo(sheet) ? why->text() : QStringLiteral("<hidden>");
        // Accepting closes the dialog, which lets exec return true and the choice reach the
        // record.
        sheet->accept();
    });
    poll.start(5);
    printspool::OptionsSheetDialog dialog;
    QVERIFY(dialog.exec(nullptr, QStringLiteral("Card_A"), printspool::ColourSupport(support), &mode));
    QVERIFY(seen);
    QCOMPARE(boxTicked, ticked);
    QCOMPARE(boxEnabled, enabled);
    // The reason stands beside a box that cannot be ticked, and only there.
    QCOMPARE(reason, enabled ? QStringLiteral("<none>") : QStringLiteral("This printer prints in grey only."));
    // On the grey-only row the click has no effect, yet the record changes from "color" to
    // "monochrome": accepting writes what the box shows, even if it was not touched.
    QCOMPARE(mode.options.value(QStringLiteral("print-color-mode")), afterClick);
}

QTEST_MAIN(TestPrintSpool)
#include "test_printspool.moc"
