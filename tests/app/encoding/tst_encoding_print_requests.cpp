// The encoding pages' print requests through the print controller to the
// printer: the test libVTPQ5x.so with its simulated printer and magnetic
// module, the simulated UHF printer with one tag, the faces into a PDF file.
// What each card carries is read from the simulators.
#include "encoding_fixture.h"

#include "UhfSim.h"
#include "face_fixture.h"
#include "print_fixture.h"
#include "sqlite_source.h"

#include "common/settings/ConfigSettings.h"
#include "common/tools/Tools.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/workspace/WorkSpace.h"
#include "encoding/printer/CardPrinterPQ5X.h"
#include "encoding/uhf/UHFRFIDDialog.h"
#include "pavo/PavoButton.h"
#include "pavo/PavoCheckBox.h"
#include "printing/PrintDialog_Design.h"
#include "printing/PrinterProcess.h"
#include "scenix/scenixpicture.h"

#include <QApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace encodingtest;

namespace {

const QString kPrinter = QStringLiteral("N5R Card Printer");

// The real magnetic and printer-job services. The spooler's queue, which a
// PDF file has not, is empty: the driver has printed the card waiting at the
// print position and put it out.
struct RealServices : PrinterJobServices
{
    const VTPQ5xSimControl* sim = nullptr;
    int printerQueueJobCount(const QString&) override
    {
        if (sim && sim->state("CardPos") != 0)
            sim->printCardOut();
        return 0;
    }
};

QByteArray cardOutTrack(const VTPQ5xSimControl* sim, int card, int track)
{
    char text[512];
    sim->cardOutTrack(card, track, text, sizeof text);
    return QByteArray(text);
}

// A card of three records of an SQLite file, tracks 1 and 2 bound to its
// columns, with a UHF object writing a counter into the EPC bank.
struct Rig
{
    PrintEnvironment env;
    FakeSpooler spooler;
    FakeSheet sheet;
    FakeClock clock;
    RealServices services;
    std::unique_ptr<PrinterProcess> controller;
    std::unique_ptr<SqlQtDatabase> db;
    std::unique_ptr<WorkSpace> ws;
    ScenixPicture* item = nullptr;
    QStringList messages;

    // The second record's track 1 may be given.
    Rig(const VTPQ5xSimControl* sim, bool withUhf, const QString& secondTrack1 = QStringLiteral("%A2?"))
    {
        services.sim = sim;
        spooler.names = QStringList{kPrinter};
        spooler.defaultName = kPrinter;
        controller = std::make_unique<PrinterProcess>(nullptr, &spooler, &sheet);
        controller->setMessageFunction([this](const QString& title, const QString& detail, int, bool) {
            messages << title + QStringLiteral(": ") + detail;
            return true;
        });
        controller->setJobServices(&services);
        controller->setClock(&clock);
        QPrinter* printer = controller->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(env.path(QStringLiteral("job.pdf")));

        SQL_INFO info;
        info.DB_Type = QStringLiteral("SQLite3");
        info.DB_Name = env.path(QStringLiteral("people.db"));
        sqlite3(info.DB_Name, QStringLiteral("CREATE TABLE people (id TEXT, t1 TEXT, t2 TEXT);"
                                             "INSERT INTO people VALUES ('1', '%A1?', ';11?'), ('2', '%1', ';22?'),"
                                             " ('3', '%A3?', ';33?');")
                                  .arg(secondTrack1));
        db = openSqlite(info.DB_Name);
        bool landscape = true;
        ws = std::make_unique<WorkSpace>(nullptr, QString(), QStringLiteral("card"), QStringLiteral("key"), 1, true,
                                         &landscape, nullptr, nullptr, nullptr);
        ws->buildLayout({});
        CardType* card = ws->cardType();
        card->setSize(QSizeF(85.6, 53.98));
        card->setOrientation(0);
        ScenixPrototype* rect = makeObject(card->frontCanvas(), OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 20, 10));
        card->frontCanvas()->objManage()->registerItem(rect);
        card->frontCanvas()->addItem(rect);
        if (withUhf) {
            item = qobject_cast<ScenixPicture*>(
                makeObject(card->frontCanvas(), OBJ_PICTURE, SHAPE_UHF_RFID, QRectF(40, 20, 10, 10)));
            card->frontCanvas()->objManage()->registerItem(item);
            card->frontCanvas()->addItem(item);
            item->setIsEpcCheck(true);
            item->setEpcSourceType(UHF_SOURCE_COUNTER);
            item->setEpcCounterText(QStringLiteral("7"));
            item->setEpcCounterDigits(4);
            item->setIsEpcCounterHexData(true);
        }
        card->m_magneticTable = QStringLiteral("people");
        card->m_trackField1 = QStringLiteral("t1");
        card->m_trackField2 = QStringLiteral("t2");
        if (db)
            ws->bindExternalSource(info, db.get());
        QObject::connect(controller.get(), &PrinterProcess::NextRecordClick, ws.get(), &WorkSpace::onNextRecord);
        QObject::connect(controller.get(), &PrinterProcess::PreviousRecordClick, ws.get(),
                         &WorkSpace::onPreviousRecord);
        controller->setDataSource(db.get(), false);
        controller->setPrinter(card);
    }
    ~Rig()
    {
        ws.reset();
        if (db)
            db->close();
    }

    // An encoding page's request of this kind, its print dialog answered
    // as the operator does: records 1 to 3, then its Print or Write button.
    // The message boxes that show are closed and recorded.
    QStringList request(int kind, UHFRFIDDialog* dialog)
    {
        CardType* card = ws->cardType();
        card->setEncodeFlag(kind);
        QStringList boxes;
        QTimer operatorHand;
        QObject::connect(&operatorHand, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* printDialog = qobject_cast<PrintDialog_Design*>(modal)) {
                printDialog->currentRecordBox()->setChecked(false);
                printDialog->startRecordBox()->setValue(1);
                printDialog->endRecordBox()->setValue(3);
                printDialog->printButton()->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxes << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        operatorHand.start(20);
        controller->prepareJob(card, QStringLiteral("/cards/staff.plx"), true, ws->currentRecordNumber(), dialog,
                               true);
        return boxes;
    }
};

} // namespace

class TestEncodingPrintRequests : public QObject
{
    Q_OBJECT

private:
    const VTPQ5xSimControl* sim = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(layPrinterLibrary());
        sim = printerSim();
        QVERIFY(sim);
    }
    void cleanupTestCase() { CardPrinterPQ5X::instance()->closeAll(); }
    void init()
    {
        programSettings = ConfigSettings();
        CardPrinterPQ5X::instance()->closeAll();
        sim->reset();
    }
    void cleanup() { Tools::currentPrinterName.clear(); }

    void magneticRequestOnACardWithAUhfObject_data();
    void magneticRequestOnACardWithAUhfObject();
    void trackSeparatorEndsTheBatchBeforeItsCard_data();
    void trackSeparatorEndsTheBatchBeforeItsCard();
};

void TestEncodingPrintRequests::magneticRequestOnACardWithAUhfObject_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("uhf");
    QTest::addColumn<bool>("refused");
    QTest::newRow("batch write") << 3 << true << false;
    QTest::newRow("batch print") << 2 << true << true;
    QTest::newRow("single stripe, then print") << 1 << true << true;
    QTest::newRow("contactless UID batch") << 4 << true << true;
    QTest::newRow("batch print, no UHF object") << 2 << false << false;
}

// A card with a UHF object and magnetic tracks, its UHF reader present: the
// batch write writes each record's tracks and prints no face; a request
// that would print the card is refused with one message before anything
// moves, since its print cannot also write the tag.
void TestEncodingPrintRequests::magneticRequestOnACardWithAUhfObject()
{
    QFETCH(int, kind);
    QFETCH(bool, uhf);
    QFETCH(bool, refused);
    uhfsim::Printer device(uhfsim::Kind::Direct);
    device.position = uhfsim::Position::Read;
    device.module.tagInField = true;
    // A printed card leaves the printer before the next is fed to the reader.
    device.answerFilter = [&device](const QByteArray& message, const QByteArray& answer) {
        if (message.contains("RFID Find Card") && device.position == uhfsim::Position::Print && device.hopper > 0) {
            --device.hopper;
            device.position = uhfsim::Position::Read;
        }
        return answer;
    };
    const QByteArray epcBefore = device.module.tag.epc;
    uhfsim::Bench bench;
    bench.add(kPrinter, &device);
    Tools::currentPrinterName = kPrinter;

    Rig rig(sim, uhf);
    QVERIFY(rig.db);
    QCOMPARE(rig.ws->currentRecordNumber(), 1);
    // The printer chosen, as the panel and the dialog keep it.
    Tools::currentPrinterName = kPrinter;
    UHFRFIDDialog dialog;
    QVERIFY(dialog.uhfWorker());
    if (rig.item)
        dialog.setUhfRfidItem(rig.item);
    CardType* card = rig.ws->cardType();

    card->m_magneticEntity.track1 = true;
    card->m_magneticEntity.trackData1 = QStringLiteral("%SINGLE?");
    card->m_magneticEntity.operation = 2;
    const QString pdf = rig.controller->printer()->outputFileName();

    const QStringList boxes = rig.request(kind, &dialog);
    QVERIFY(!rig.controller->isJobRunning());
    QCOMPARE(boxes, QStringList());
    // Whatever happened, the tag was not touched; only a batch print
    // without a UHF object printed faces (each card a job of its own into
    // the one file).
    QCOMPARE(device.module.tag.epc, epcBefore);
    if (rig.item)
        QCOMPARE(rig.item->epcCounterText(), QStringLiteral("7"));
    QCOMPARE(QFileInfo::exists(pdf), !refused && kind != 3);
    if (refused) {
        QCOMPARE(rig.messages.size(), 1);
        QVERIFY2(rig.messages.first().contains(QStringLiteral("UHF RFID object")), qPrintable(rig.messages.first()));
        QCOMPARE(rig.controller->printCount(), 0);
        QCOMPARE(sim->magRequestCount(), 0);
        QCOMPARE(sim->requestCount("LoadCard"), 0);
        QCOMPARE(sim->cardsOutCount(), 0);
        QCOMPARE(rig.ws->currentRecordNumber(), 1);
        return;
    }
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(rig.controller->printCount(), 3);
    // Each card left the printer with its record's tracks, in order.
    QCOMPARE(sim->cardsOutCount(), 3);
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(cardOutTrack(sim, n - 1, 1), QStringLiteral("%A%1?").arg(n).toLatin1());
        QCOMPARE(cardOutTrack(sim, n - 1, 2), QStringLiteral(";%1%1?").arg(n).toLatin1());
        QCOMPARE(cardOutTrack(sim, n - 1, 3), QByteArray());
    }
}

void TestEncodingPrintRequests::trackSeparatorEndsTheBatchBeforeItsCard_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("batch write") << 3;
    QTest::newRow("batch print") << 2;
}

// A record whose track holds the "~" that the module's read parts the
// tracks with: the batch ends there with a text naming the track, before
// that record's card is fed; the cards before it carry their tracks.
void TestEncodingPrintRequests::trackSeparatorEndsTheBatchBeforeItsCard()
{
    QFETCH(int, kind);
    Rig rig(sim, false, QStringLiteral("%MARIA ~{}?"));
    QVERIFY(rig.db);
    Tools::currentPrinterName = kPrinter;
    rig.request(kind, nullptr);
    QVERIFY(!rig.controller->isJobRunning());
    QCOMPARE(rig.messages,
             QStringList{QStringLiteral("Tips: Article 2 Record:Track 1 holds \"~\", which the magnetic encoder cannot "
                                        "read back (it parts the tracks with it): remove it from the track.")});
    QCOMPARE(rig.controller->printCount(), 1);
    QCOMPARE(sim->requestCount("LoadCard"), 1);
    QCOMPARE(sim->cardsOutCount(), 1);
    QCOMPARE(cardOutTrack(sim, 0, 1), QByteArray("%A1?"));
    QCOMPARE(cardOutTrack(sim, 0, 2), QByteArray(";11?"));
}

QTEST_MAIN(TestEncodingPrintRequests)
#include "tst_encoding_print_requests.moc"
