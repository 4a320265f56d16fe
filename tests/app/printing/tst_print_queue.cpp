// Whole jobs of the print controller on queues of a scheduler started by the
// test; each queue writes what it gets into a PDF that pdfimages reads.
#include <QComboBox>
#include <QImage>
#include <QPrinter>
#include <QtTest>

#include "common/dialogs/MessageDialogs.h"
#include "common/settings/ConfigSettings.h"
#include "cups_server.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "face_fixture.h"
#include "pavo/PavoComboBox.h"
#include "print_fixture.h"
#include "printing/PrintDialog_Design.h"
#include "printing/PrintWidget_Print.h"
#include "printing/PrinterProcess.h"
#include "pavo/PavoCheckBox.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "sqlite_source.h"

#include <QSignalSpy>
#include <QSpinBox>

namespace {

// The colour column of each image pdfimages lists.
QStringList imageColours(const QString& pdf)
{
    // Expects the table of pdfimages, which has two header lines and then a row per image with
    // page, number, type, width, height and colour. Rows of another type, such as masks, are left
    // out, so the result holds one entry for every drawn image.
    QStringList colours;
    const QStringList lines = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'));
    for (int i = 2; i < lines.size(); ++i) {
        // Simplifying first turns the padding between the columns into single spaces; otherwise
        // the split would give empty cells and shift the indexes. The blank last line fails the
        // size check.
        const QStringList cells = lines.at(i).simplified().split(QLatin1Char(' '));
        if (cells.size() > 5 && cells.at(2) == QLatin1String("image"))
            colours << cells.at(5);
    }
    return colours;
}

} // namespace

// One scheduler serves the whole run, so queues and output files outlive a single test and those
// that print remove their PDF at the end. The controller and its fakes are built anew in each
// test: the sheet plays the operator's options, while message boxes are replaced by a function
// that records the text and answers. A job is then judged by the PDF its queue wrote and by the
// state the controller left behind.
class TestPrintQueue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Runs before every test and every data row, so a setting changed by one job does not reach
    // the next.
    void init() { programSettings = ConfigSettings(); }
    void colourFollowsTheQueue_data();
    void colourFollowsTheQueue();
    void newQueuesAreListed();
    void refusedRecordOfARange_data();
    void refusedRecordOfARange();
    void jobTheSpoolerRefusesKeepsTheStartRecord();

private:
    // Created in initTestCase and kept until the test object goes, since the later tests use its
    // queues.
    std::unique_ptr<CupsServer> server;
};

void TestPrintQueue::initTestCase()
{
    initLayerTypeLetters();
    // A skip in initTestCase skips the tests that follow as well, so they do not run with a null
    // server.
    if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd")))
        QSKIP("cups-daemon is not installed");
    server = std::make_unique<CupsServer>();
    const QString error = server->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // addQueue returns its error text, so an empty string means success. The device address names
    // the PDF the queue writes, which gives each of these queues a file of its own.
    QCOMPARE(server->addQueue(QStringLiteral("Card_Colour"),
                              QStringLiteral("pdfout:") + server->path(QStringLiteral("out/colour.pdf")), CupsServer::Colour),
             QString());
    // No colour argument: this queue tells nothing about colour, which the data rows below call
    // Unknown.
    QCOMPARE(server->addQueue(QStringLiteral("Card_Raw"),
                              QStringLiteral("pdfout:") + server->path(QStringLiteral("out/raw.pdf"))),
             QString());
    QCOMPARE(server->addQueue(QStringLiteral("Card_Mono"),
                              QStringLiteral("pdfout:") + server->path(QStringLiteral("out/mono.pdf")), CupsServer::GreyOnly),
             QString());
    // A queue that is there but takes no job.
    QCOMPARE(server->addQueue(QStringLiteral("Card_Refusing"),
                              QStringLiteral("pdfout:") + server->path(QStringLiteral("out/refusing.pdf"))),
             QString());
    // Starts at -1, so that the 0 checked below has to come from the command itself.
    int code = -1;
    CupsServer::run(QStringLiteral("cupsreject"), {QStringLiteral("Card_Refusing")}, &code);
    QCOMPARE(code, 0);
}

void TestPrintQueue::colourFollowsTheQueue_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("chosen"); // what the options sheet's colour box wrote; empty: left alone
    QTest::addColumn<int>("says");      // what the sheet was told of the queue
    QTest::addColumn<QString>("colour");
    using printspool::ColourSupport;
    QTest::newRow("colour queue") << QStringLiteral("Card_Colour") << QStringLiteral("out/colour.pdf") << QString()
                                  << int(ColourSupport::Colour) << QStringLiteral("rgb");
    // A raw queue says nothing: the card's colour goes out unless the
    // operator chose grey.
    QTest::newRow("raw queue, left alone") << QStringLiteral("Card_Raw") << QStringLiteral("out/raw.pdf") << QString()
                                           << int(ColourSupport::Unknown) << QStringLiteral("rgb");
    QTest::newRow("raw queue, colour ticked") << QStringLiteral("Card_Raw") << QStringLiteral("out/raw.pdf")
                                              << QStringLiteral("color") << int(ColourSupport::Unknown)
                                              << QStringLiteral("rgb");
    // Where the queue is silent, the operator's choice decides: "monochrome" turns the output
    // grey, while "color" and no choice both keep it in colour.
    QTest::newRow("raw queue, colour unticked") << QStringLiteral("Card_Raw") << QStringLiteral("out/raw.pdf")
                                                << QStringLiteral("monochrome") << int(ColourSupport::Unknown)
                                                << QStringLiteral("gray");
    // The queue outranks the choice here: "color" was chosen, but a queue that prints only grey
    // gets grey.
    QTest::newRow("grey-only queue") << QStringLiteral("Card_Mono") << QStringLiteral("out/mono.pdf")
                                     << QStringLiteral("color") << int(ColourSupport::GreyOnly) << QStringLiteral("gray");
}

void TestPrintQueue::colourFollowsTheQueue()
{
    QFETCH(QString, queue);
    QFETCH(QString, file);
    QFETCH(QString, chosen);
    QFETCH(int, says);
    QFETCH(QString, colour);
    PrintEnvironment env;
    // The sheet, clock and services are handed over as bare pointers. They are declared before the
    // controller, so they are destroyed after it.
    FakeSheet sheet;
    sheet.setCopies = 1;
    sheet.setColourMode = chosen;
    FakeClock clock;
    FakeServices services;
    PrinterProcess controller(nullptr, nullptr, &sheet);
    QStringList messages;
    // Takes the place of the message boxes, so nothing waits for a click. Returning true agrees to
    // whatever is asked, and the recorded texts must turn out empty.
    controller.setMessageFunction([&messages](const QString& title, const QString& detail, int, bool) {
        messages << title + QStringLiteral(": ") + detail;
        return true;
    });
    controller.setJobServices(&services);
    controller.setClock(&clock);
    CardType card;
    card.setSize(QSizeF(85.6, 53.98));
    card.setOrientation(0);
    // The scene has ten units for one unit of card size, 85.6 to 856, and the two sizes have to
    // keep that ratio.
    card.setSceneSize(QSizeF(856, 539.8));
    auto* photo = qobject_cast<ScenixPicture*>(makeObject(card.frontCanvas(), OBJ_PICTURE, SHAPE_PICTURE_FILE,
                                                          QRectF(5, 5, 30, 40)));
    QVERIFY(photo);
    card.frontCanvas()->objManage()->registerItem(photo);
    card.frontCanvas()->addItem(photo);
    // 120 by 160 has the same 3 to 4 shape as the 30 by 40 frame, so the photo fits without
    // cropping or margins.
    QImage red(120, 160, QImage::Format_RGB32);
    red.fill(QColor(220, 20, 30));
    photo->setPictureImage(red);
    photo->updatePictureDisplayRect();
    controller.setPrinter(&card);
    controller.printWidget()->printerBox()->setCurrentText(queue);
    QCOMPARE(controller.printWidget()->printerName(), queue);
    // Advanced Options on the queue, as the operator opens them.
    controller.printDialog()->onSelectChange_PrinterName(queue);
    controller.printDialog()->onClicked_AdvOptions(true);
    // Comparing whole lists also proves that the sheet was opened exactly once.
    QCOMPARE(sheet.shownColour, QList<printspool::ColourSupport>{printspool::ColourSupport(says)});

    QVERIFY(controller.prepareJob(&card, QStringLiteral("/cards/Photo card.plx"), false, 1, false));
    QCOMPARE(controller.printer()->printerName(), queue);
    const QString pdf = server->path(file);
    // The job being handed over does not mean the file is written, as the queue works in processes
    // of its own. Both conditions are needed: a queue may look idle before the file has content,
    // and a file may have content while the job still runs. A new QFileInfo on each try avoids a
    // cached size.
    QTRY_VERIFY_WITH_TIMEOUT(server->idle(queue) && QFileInfo(pdf).size() > 0, 60000);
    QCOMPARE(messages, QStringList());
    // One-sided: one page, and the photo as the queue prints it.
    QVERIFY(runTool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    QCOMPARE(imageColours(pdf), QStringList{colour});
    // The three rows of the raw queue write to the same path. If the file stayed, the wait of the
    // next row could end at once on the old output.
    QFile::remove(pdf);
}

void TestPrintQueue::newQueuesAreListed()
{
    PrintEnvironment env;
    FakeSheet sheet;
    PrinterProcess controller(nullptr, nullptr, &sheet);
    QComboBox* dialogBox = controller.printDialog()->printerBox();
    QVERIFY(dialogBox->findText(QStringLiteral("Card_Colour")) >= 0);
    // Shows that the queue is not known yet, so finding it later can only come from asking the
    // spooler again.
    QCOMPARE(dialogBox->findText(QStringLiteral("Card_Late")), -1);
    QCOMPARE(server->addQueue(QStringLiteral("Card_Late"), QStringLiteral("file:///dev/null")), QString());
    // Opening the dialog asks the spooler again; the panel follows.
    controller.printDialog()->show();
    // Checked right after show with no event loop in between, so the list must have been refreshed
    // by the time show returns.
    QVERIFY(dialogBox->findText(QStringLiteral("Card_Late")) >= 0);
    QVERIFY(controller.printWidget()->printerBox()->findText(QStringLiteral("Card_Late")) >= 0);
    controller.printDialog()->hide();
    // So does the panel's refresh button.
    QCOMPARE(server->addQueue(QStringLiteral("Card_Later"), QStringLiteral("file:///dev/null")), QString());
    controller.printWidget()->onclickedRefresh();
    QVERIFY(controller.printWidget()->printerBox()->findText(QStringLiteral("Card_Later")) >= 0);
    // The refresh reaches the dialog's box too, although the dialog is hidden by now.
    QVERIFY(dialogBox->findText(QStringLiteral("Card_Later")) >= 0);
}

void TestPrintQueue::refusedRecordOfARange_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("no") << false << QStringList();
    // The refused record still takes its page: record 2 comes out as a page with no readable code,
    // and record 3 keeps its place as the third page.
    QTest::newRow("yes") << true << QStringList{"P1", "", "P3"};
}

// Records 1 to 3 of an SQLite file to a queue, record 1 on screen and record
// 2 too long for any QR Code: asked before the job; "no" sends the queue
// nothing, "yes" the job as it goes without the question.
void TestPrintQueue::refusedRecordOfARange()
{
    QFETCH(bool, answer);
    QFETCH(QStringList, pages);
    PrintEnvironment env;
    FakeSheet sheet;
    FakeClock clock;
    FakeServices services;
    PrinterProcess controller(nullptr, nullptr, &sheet);
    QStringList messages;
    controller.setMessageFunction([&](const QString& title, const QString& detail, int kind, bool) {
        messages << title + QStringLiteral(": ") + detail;
        // The row's answer goes to the question alone; any other kind of message is simply
        // acknowledged.
        return kind == Question ? answer : true;
    });
    controller.setJobServices(&services);
    controller.setClock(&clock);
    const QString file = env.path(QStringLiteral("people.db"));
    // The name of record 2 is 5000 lower-case letters. The largest QR Code holds 2953 bytes, so no
    // size or error correction level could take it.
    sqlite3(file, QStringLiteral("CREATE TABLE people (id TEXT, name TEXT); INSERT INTO people VALUES ('k1', 'P1'), "
                                 "('k2', '%1'), ('k3', 'P3');")
                      .arg(QString(5000, QLatin1Char('x'))));
    std::unique_ptr<SqlQtDatabase> db = openSqlite(file);
    QVERIFY(db);
    CardType card;
    card.setSize(QSizeF(85.6, 53.98));
    card.setOrientation(0);
    card.setSceneSize(QSizeF(856, 539.8));
    auto* code = qobject_cast<ScenixBarcode*>(makeObject(card.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_2D,
                                                         QRectF(5, 5, 30, 30)));
    QVERIFY(code);
    card.frontCanvas()->objManage()->registerItem(code);
    card.frontCanvas()->addItem(code);
    code->setTextScource(3);
    code->setTable(QStringLiteral("people"));
    code->setField(QStringLiteral("name"));
    card.setExternalSource(db.get());
    // Source, table, field and database must be set before this call, which fills the code from
    // the current row.
    QVERIFY(card.refreshRecord());
    controller.setDataSource(db.get(), false);
    controller.setPrinter(&card);
    PrintWidget_Print* panel = controller.printWidget();
    panel->printerBox()->setCurrentText(QStringLiteral("Card_Raw"));
    // With the current-record box off, the job takes a range. The start of 1 goes in with
    // prepareJob, and the end box makes it three records.
    panel->currentRecordBox()->setChecked(false);
    panel->endRecordBox()->setValue(3);
    const QString pdf = server->path(QStringLiteral("out/raw.pdf"));
    // The "no" case proves by the file's absence that nothing was printed, so a file left by an
    // earlier test must go first.
    QFile::remove(pdf);

    QCOMPARE(controller.prepareJob(&card, QStringLiteral("/cards/People.plx"), false, 1, false), answer);
    // The refusal is asked once, in a single message, and no other message follows it.
    QCOMPARE(messages.size(), 1);
    // The record has a line of its own in the question, with its number counted from 1 and the
    // object's id.
    QVERIFY2(messages.first().contains(QStringLiteral("\nRecord 2: %1: ").arg(code->objID())), qPrintable(messages.first()));
    QVERIFY2(!messages.first().contains(QStringLiteral("Record 1")), qPrintable(messages.first()));
    if (answer) {
        QTRY_VERIFY_WITH_TIMEOUT(server->idle(QStringLiteral("Card_Raw")) && QFileInfo(pdf).size() > 0, 60000);
        QStringList codes;
        // One entry per page, empty ones included, so the comparison covers the order and the
        // number of pages as well as the codes.
        for (int page = 1; page <= pdfPageCount(pdf); ++page)
            codes << pdfPageCodes(pdf, page, env.dir.path());
        QCOMPARE(codes, pages);
        QFile::remove(pdf);
    } else {
        QVERIFY(server->idle(QStringLiteral("Card_Raw")));
        QVERIFY(!QFileInfo::exists(pdf));
        // After "no" the card must show the record it showed before the check of the range: "P1",
        // which is row 0 of the database.
        QCOMPARE(code->contentText(), QStringLiteral("P1"));
        QCOMPARE(db->currentRow, 0);
    }
    db->close();
}

// Records 2 to 4 of an SQLite file to a queue that refuses the job: no card
// reached the spooler, so the card stays on record 2, nothing counts as
// printed, and the same range printed next starts there: P2 P3 P4.
void TestPrintQueue::jobTheSpoolerRefusesKeepsTheStartRecord()
{
    PrintEnvironment env;
    FakeSheet sheet;
    FakeClock clock;
    FakeServices services;
    PrinterProcess controller(nullptr, nullptr, &sheet);
    QStringList messages;
    controller.setMessageFunction([&](const QString& title, const QString& detail, int, bool) {
        messages << title + QStringLiteral(": ") + detail;
        return true;
    });
    controller.setJobServices(&services);
    controller.setClock(&clock);
    const QString file = env.path(QStringLiteral("people.db"));
    sqlite3(file, QStringLiteral("CREATE TABLE people (id TEXT, name TEXT); INSERT INTO people VALUES ('k1', 'P1'), "
                                 "('k2', 'P2'), ('k3', 'P3'), ('k4', 'P4'), ('k5', 'P5');"));
    std::unique_ptr<SqlQtDatabase> db = openSqlite(file);
    QVERIFY(db);
    CardType card;
    card.setSize(QSizeF(85.6, 53.98));
    card.setOrientation(0);
    card.setSceneSize(QSizeF(856, 539.8));
    auto* code = qobject_cast<ScenixBarcode*>(makeObject(card.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_2D,
                                                         QRectF(5, 5, 30, 30)));
    QVERIFY(code);
    card.frontCanvas()->objManage()->registerItem(code);
    card.frontCanvas()->addItem(code);
    code->setTextScource(3);
    code->setTable(QStringLiteral("people"));
    code->setField(QStringLiteral("name"));
    card.setExternalSource(db.get());
    // The database counts rows from 0 and the panel counts records from 1, so row 1 here and the
    // start value 2 below are the same record.
    db->currentRow = 1;
    QVERIFY(card.refreshRecord());
    QCOMPARE(code->contentText(), QStringLiteral("P2"));
    controller.setDataSource(db.get(), false);
    controller.setPrinter(&card);
    // The record mover of the page, as the shell connects it.
    QObject::connect(&controller, &PrinterProcess::NextRecordClick, &card, [&card] { card.nextRecord(); });
    // The range is set once, ahead of the loop. The second job has to work with what the refused
    // one left in these boxes.
    PrintWidget_Print* panel = controller.printWidget();
    panel->currentRecordBox()->setChecked(false);
    panel->startRecordBox()->setValue(2);
    panel->endRecordBox()->setValue(4);

    // The order matters: the refusing queue goes first, so the job on the raw queue shows whether
    // the refusal moved the card on.
    for (const QString& queue : {QStringLiteral("Card_Refusing"), QStringLiteral("Card_Raw")}) {
        panel->printerBox()->setCurrentText(queue);
        messages.clear();
        const QString pdf = server->path(queue == QLatin1String("Card_Raw") ? QStringLiteral("out/raw.pdf")
                                                                            : QStringLiteral("out/refusing.pdf"));
        QFile::remove(pdf);
        // Set up before prepareJob, because the job may finish while that call is still running.
        QSignalSpy finished(&controller, &PrinterProcess::jobFinished);
        // The Print Card page's Print: the panel's start goes with the request.
        QVERIFY(controller.prepareJob(&card, QStringLiteral("/cards/People.plx"), false, panel->startRecord(), false));
        // wait sees just the signals that come after it starts, so one that has already arrived
        // must be looked for first.
        QVERIFY(finished.count() > 0 || finished.wait(120000));
        if (queue == QLatin1String("Card_Refusing")) {
            // A refused job still counts as finished and prepareJob still returns true; the
            // operator learns of the refusal from this one message.
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.first().startsWith(QStringLiteral("Tips: The printer refused the print job: "))
                         && messages.first().contains(QStringLiteral("not accepting jobs")),
                     qPrintable(messages.first()));
            QCOMPARE(controller.printCount(), 0);
            // Row, shown code and both boxes must be as they were before the job. Had the card
            // moved on by one record, the next job would not begin with "P2".
            QCOMPARE(db->currentRow, 1);
            QCOMPARE(code->contentText(), QStringLiteral("P2"));
            QCOMPARE(panel->startRecordBox()->value(), 2);
            QCOMPARE(panel->endRecordBox()->value(), 4);
            QVERIFY(server->idle(queue));
            QVERIFY(!QFileInfo::exists(pdf));
            continue;
        }
        QCOMPARE(messages, QStringList());
        // The finished signal speaks for the controller, not for the queue, so the PDF needs a
        // wait of its own.
        QTRY_VERIFY_WITH_TIMEOUT(server->idle(queue) && QFileInfo(pdf).size() > 0, 60000);
        QStringList codes;
        for (int page = 1; page <= pdfPageCount(pdf); ++page)
            codes << pdfPageCodes(pdf, page, env.dir.path());
        // Records 2 to 4 of five: "P1" and "P5" lie outside the range and must not appear.
        QCOMPARE(codes, (QStringList{"P2", "P3", "P4"}));
        QFile::remove(pdf);
    }
    db->close();
}

QTEST_MAIN(TestPrintQueue)
#include "tst_print_queue.moc"
