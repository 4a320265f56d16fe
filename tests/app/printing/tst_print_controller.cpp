#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include "AbstractUHFWorker.h"
#include <QPrinter>
#include <QSpinBox>
#include <QtTest>

#include "UhfSim.h"

#include "common/settings/ConfigSettings.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "face_fixture.h"
#include "print_fixture.h"
#include "printing/BatchPrintMonitorDialog.h"
#include "printing/PrintDialog_Design.h"
#include "printing/PrintThreadObject.h"
#include "printing/PrintWidget_Print.h"
#include "clientinfo/employee/UpdateEmpInfoDialog.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/dialogs/MessageDialogs.h"
#include "printing/PrinterProcess.h"
#include "encoding/uhf/UHFRFIDDialog.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/zintwrapper.h"
#include "mariadb_fixture.h"
#include "sqlite_source.h"
#include "LocalStoreFixture.h"
#include "database/local/InfoSummaryDAO.h"
#include "database/local/InfoSummaryRecord.h"
#include "database/local/InfoTableService.h"
#include "design/workspace/WorkSpace.h"
#include <QComboBox>
#include "pavo/PavoButton.h"
#include "pavo/PavoCheckBox.h"
#include "scenix/scenixtext.h"

namespace {

ScenixPrototype* addTo(Canvas* face, int type, int shape, const QRectF& mm)
{
    ScenixPrototype* o = makeObject(face, type, shape, mm);
    face->objManage()->registerItem(o);
    face->addItem(o);
    return o;
}

// A QR code on a face that reads column `field` of `table`.
ScenixBarcode* addRecordCode(Canvas* face, const QString& table, const QString& field,
                             const QRectF& mm = QRectF(5, 5, 30, 30))
{
    auto* code = qobject_cast<ScenixBarcode*>(addTo(face, OBJ_BARCODE, SHAPE_BARCODE_2D, mm));
    code->setTextScource(3);
    code->setTable(table);
    code->setField(field);
    return code;
}

// A table of the local store, its column "A" holding `values` (ids from 1).
bool addLocalTable(const QString& name, const QStringList& values)
{
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    InfoSummaryRecord r;
    r.setInfoName(name);
    r.setColumnName(QStringLiteral("id"));
    if (!service->createTable(r) || !service->addColumn(name, QStringLiteral("A"), QStringLiteral(" VARCHAR(30)")))
        return false;
    const QString physical = InfoSummaryDAO().physicalTableName(name);
    for (int i = 0; i < values.size(); ++i) {
        if (!LocalStoreFixture::exec(QStringLiteral("INSERT INTO %1 VALUES (%2, '%3')").arg(physical).arg(i + 1).arg(values.at(i))))
            return false;
    }
    return true;
}

// "P1" .. "P<n>".
QStringList numbered(int n)
{
    QStringList values;
    for (int i = 1; i <= n; ++i)
        values << QStringLiteral("P%1").arg(i);
    return values;
}

// The design page's work space of one 85.6 x 53.98 mm card.
struct CardSpace : WorkSpace
{
    CardSpace()
        : WorkSpace(nullptr, QString(), QStringLiteral("card"), QStringLiteral("key"), 1, true, nullptr, nullptr,
                    nullptr, nullptr)
    {
        buildLayout({});
        cardType()->setSize(QSizeF(85.6, 53.98));
        cardType()->setOrientation(0);
    }
    // Moves with a controller's records as the program wires it.
    void follow(PrinterProcess* controller)
    {
        QObject::connect(controller, &PrinterProcess::vernierSignals, this, &WorkSpace::setLocalCursor);
        QObject::connect(controller, &PrinterProcess::NextRecordClick, this, &WorkSpace::onNextRecord);
        QObject::connect(controller, &PrinterProcess::PreviousRecordClick, this, &WorkSpace::onPreviousRecord);
    }
};

// A controller on a 300 dpi PDF printer with fake spooler, services and
// clock; its message boxes are recorded.
struct ControllerRig
{
    PrintEnvironment env;
    FakeSpooler spooler;
    FakeSheet sheet;
    FakeClock clock;
    FakeServices services;
    std::unique_ptr<PrinterProcess> controller;
    CardType card;
    QStringList messages;
    // The kind of each box and whether it had its second button.
    QList<QPair<int, bool>> boxes;
    QStringList events;

    // Printers the spooler offers; the panel chooses the first.
    explicit ControllerRig(const QStringList& printers = {})
    {
        spooler.names = printers;
        spooler.defaultName = printers.value(0);
        controller = std::make_unique<PrinterProcess>(nullptr, &spooler, &sheet);
        // Questions are answered No.
        controller->setMessageFunction([this](const QString& title, const QString& detail, int kind, bool withCancel) {
            messages << title + QStringLiteral(": ") + detail;
            boxes << qMakePair(kind, withCancel);
            return kind != Question;
        });
        controller->setJobServices(&services);
        controller->setClock(&clock);
        controller->setNowFunction([] { return QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)); });
        QPrinter* printer = controller->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(env.path(QStringLiteral("job.pdf")));
        card.setSize(QSizeF(85.6, 53.98));
        card.setOrientation(0);
        card.setSceneSize(QSizeF(856, 539.8));
        addTo(card.frontCanvas(), OBJ_SHAPE, SHAPE_RECT, QRectF(5, 5, 20, 10));
        controller->setPrinter(&card);
        QObject::connect(controller.get(), &PrinterProcess::vernierSignals, controller.get(),
                         [this](int i) { events << QStringLiteral("V%1").arg(i); });
        QObject::connect(controller.get(), &PrinterProcess::NextRecordClick, controller.get(),
                         [this] { events << QStringLiteral("N"); });
        QObject::connect(controller.get(), &PrinterProcess::PreviousRecordClick, controller.get(),
                         [this] { events << QStringLiteral("P"); });
    }
};

} // namespace

class TestPrintController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init() { programSettings = ConfigSettings(); }
    void jobNameAndPageSize();
    void descendingLocalRange();
    void monitorTotals_data();
    void monitorTotals();
    void eachJobSendsTheCopiesItPrints_data();
    void eachJobSendsTheCopiesItPrints();
    void refusedWhileRunning();
    void requestThatStartsNothingCountsNothing_data();
    void requestThatStartsNothingCountsNothing();
    void errorsShownOnce();
    void employeeFill();
    void uhfRequestTakesTheDialog_data();
    void uhfRequestTakesTheDialog();
    void recordOnScreenAndBoundTable_data();
    void recordOnScreenAndBoundTable();
    void tableChoiceStaysWithTheCard();
    void refusedBarcodeStopsTheJob();
    void rangeAsksAboutTheRecordsItPrints_data();
    void rangeAsksAboutTheRecordsItPrints();
    void questionNamesTenRecords();
    void counterIsCheckedAtTheValueEachCardPrints();
    void localStoreRangeLeavesTheWorkSpaceOnItsRecord();
    void cursorStaysOnTheLastRecordPrinted_data();
    void cursorStaysOnTheLastRecordPrinted();
    void serverGoneUnderABoundCardPrintsNothing();
    void recordsTheCheckCannotReadEndTheRequest();
    void aTableTheSourceNoLongerHasPrintsNothing_data();
    void aTableTheSourceNoLongerHasPrintsNothing();
    void skipCardQuestionAsksYesOrNo();
    void frozenServerHoldsAPrintOnce_data();
    void frozenServerHoldsAPrintOnce();
    void uhfBatchWithoutAWorkingReaderSaysWhyAndCountsNothing_data();
    void uhfBatchWithoutAWorkingReaderSaysWhyAndCountsNothing();
    void magneticBatchEndedByThePrintersLoss_data();
    void magneticBatchEndedByThePrintersLoss();

private:
    // The server of the server-bound card, with "aaa" (empty) and "people".
    std::unique_ptr<MariaDbServer> maria;
    QString mariaError;
};

void TestPrintController::initTestCase()
{
    initLayerTypeLetters();
    if (!MariaDbServer::available()) {
        mariaError = QStringLiteral("MariaDB server not installed");
        return;
    }
    maria = std::make_unique<MariaDbServer>();
    mariaError = maria->start();
    if (mariaError.isEmpty()) {
        const QString out = maria->sql(QStringLiteral(
            "CREATE DATABASE cards;"
            "CREATE USER 'op'@'127.0.0.1' IDENTIFIED BY 'secret';"
            "GRANT ALL ON cards.* TO 'op'@'127.0.0.1';"
            "CREATE TABLE cards.aaa (x VARCHAR(10));"
            "CREATE TABLE cards.people (id VARCHAR(10), name VARCHAR(30));"
            "INSERT INTO cards.people VALUES ('k1', 'P1'), ('k2', 'P2'), ('k3', 'P3'), ('k4', 'P4'), ('k5', 'P5');"
            "SELECT 'made';"));
        if (out != QLatin1String("made"))
            mariaError = out;
    }
    QVERIFY2(mariaError.isEmpty(), qPrintable(mariaError));
}

void TestPrintController::jobNameAndPageSize()
{
    ControllerRig rig;
    QCOMPARE(Tools::cardPageWidth, 53.98);
    QCOMPARE(Tools::cardPageHeight, 85.6);
    QCOMPARE(rig.controller->printerResolution(), 300);
    QVERIFY(rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/Staff card.plx"), false, 1, false));
    QCOMPARE(rig.controller->lastJobName(), QStringLiteral("Staff card_20210304050607"));
    QCOMPARE(rig.controller->printer()->docName(), QStringLiteral("Staff card_20210304050607"));
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(rig.controller->printCount(), 1);
    QVERIFY(runTool(QStringLiteral("pdfinfo"), {rig.controller->printer()->outputFileName()})
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    QVERIFY(rig.controller->prepareJob(&rig.card, QStringLiteral("a.b.plx"), false, 1, false));
    QCOMPARE(rig.controller->lastJobName(), QStringLiteral("a.b_20210304050607"));
    // A "\\" of the file name would open a group in the driver's key.
    QVERIFY(rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/a\\b.plx"), false, 1, false));
    QCOMPARE(rig.controller->lastJobName(), QStringLiteral("a_b_20210304050607"));
    // The panel's Print asks the shell with code 77.
    QSignalSpy codes(rig.controller.get(), &PrinterProcess::signalType);
    rig.controller->printWidget()->onclickedPrint();
    QCOMPARE(codes.count(), 1);
    QCOMPARE(codes.first().first().toInt(), 77);
}

void TestPrintController::descendingLocalRange()
{
    ControllerRig rig;
    QVERIFY(Tools::openLocalDatabase().isEmpty());
    PrintDialog_Design* dialog = rig.controller->printDialog();
    rig.controller->setDataSource(nullptr, true);
    QVERIFY(dialog->hasDataSource());
    dialog->setStartRecord(10);
    dialog->setEndRecord(3);
    rig.controller->process(0);
    QVERIFY(rig.events.size() >= 3);
    QCOMPARE(rig.events.mid(0, 3), (QStringList{QStringLiteral("V8"), QStringLiteral("V10"), QStringLiteral("P")}));
    QCOMPARE(rig.controller->monitor()->total(), 8);
    QCOMPARE(rig.controller->printCount(), 8);

    rig.events.clear();
    dialog->setStartRecord(3);
    dialog->setEndRecord(10);
    dialog->setCurrentRecordOnly(true);
    rig.controller->process(0);
    QCOMPARE(rig.events.mid(0, 2), (QStringList{QStringLiteral("V1"), QStringLiteral("N")}));
    QCOMPARE(rig.controller->printCount(), 1);
    Tools::closeLocalDatabase();
}

void TestPrintController::monitorTotals_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("copyCount");
    QTest::newRow("mode 0") << 0 << 4 << 2;
    QTest::newRow("mode 6") << 6 << 8 << 1;
    QTest::newRow("mode 5") << 5 << 8 << 1;
    QTest::newRow("mode 7 counts copies") << 7 << 8 << 1;
}

void TestPrintController::monitorTotals()
{
    QFETCH(int, mode);
    QFETCH(int, total);
    QFETCH(int, copyCount);
    ControllerRig rig;
    rig.services.uidAnswers = QStringList{QStringLiteral("!no card")};
    PrintDialog_Design* dialog = rig.controller->printDialog();
    dialog->setDifferentCardsNum(4);
    dialog->setCopies(2);
    rig.controller->printer()->setCopyCount(1);
    rig.controller->process(mode);
    QCOMPARE(rig.controller->monitor()->total(), total);
    QCOMPARE(rig.controller->printer()->copyCount(), copyCount);
    QVERIFY(!rig.controller->isJobRunning());
    if (mode == 7)
        QCOMPARE(rig.messages.last(), QStringLiteral("Tips: Article 1 Record:no card"));
}

void TestPrintController::eachJobSendsTheCopiesItPrints_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("copyCount");
    QTest::newRow("plain print of 2 copies") << QStringLiteral("0") << 2;
    QTest::newRow("one stripe, then the cards") << QStringLiteral("4") << 1;
    QTest::newRow("stripe and print card by card") << QStringLiteral("5") << 1;
    QTest::newRow("UID and print card by card") << QStringLiteral("7") << 1;
    QTest::newRow("UHF card by card") << QStringLiteral("uhf") << 1;
    QTest::newRow("employee card") << QStringLiteral("employee") << 1;
}

// The copy count the printer carries from the driver's record or an earlier
// job is not sent with a job that makes its copies card by card, or prints
// one card: each of its print jobs would come out that many times, the
// copies after the first without their stripe, UID or tag.
void TestPrintController::eachJobSendsTheCopiesItPrints()
{
    QFETCH(QString, request);
    QFETCH(int, copyCount);
    ControllerRig rig;
    rig.services.uidAnswers = QStringList{QStringLiteral("04A1B2C3"), QStringLiteral("04D4E5F6")};
    rig.card.m_magneticEntity.track1 = true;
    rig.card.m_magneticEntity.trackData1 = QStringLiteral("ONCE");
    PrintDialog_Design* dialog = rig.controller->printDialog();
    dialog->setDifferentCardsNum(1);
    dialog->setCopies(request == QLatin1String("4") ? 1 : 2);
    rig.controller->printer()->setCopyCount(3);
    if (request == QLatin1String("uhf")) {
        rig.controller->setUhfJob(nullptr, false, false);
        rig.controller->UHFProcess();
    } else if (request == QLatin1String("employee")) {
        rig.controller->onClickedEmployeePrint();
    } else {
        rig.controller->process(request.toInt());
    }
    QVERIFY(!rig.controller->isJobRunning());
    QCOMPARE(rig.controller->printer()->copyCount(), copyCount);
}

void TestPrintController::refusedWhileRunning()
{
    ControllerRig rig;
    rig.controller->printDialog()->setDifferentCardsNum(3);
    QList<bool> answers;
    bool asked = false;
    QObject::connect(rig.controller->printThreadObject(), &PrintThreadObject::changedCurrentPrintRecord,
                     rig.controller.get(), [&](int) {
                         if (asked)
                             return;
                         asked = true;
                         answers << rig.controller->prepareJob(&rig.card, QStringLiteral("x.plx"), false, 1, false);
                     });
    rig.controller->process(0);
    QCOMPARE(answers, QList<bool>{false});
    QVERIFY(!rig.controller->isJobRunning());
    // Once finished, the next request runs.
    QVERIFY(rig.controller->prepareJob(&rig.card, QStringLiteral("x.plx"), false, 1, false));
}

void TestPrintController::requestThatStartsNothingCountsNothing_data()
{
    QTest::addColumn<bool>("noPrinter");
    QTest::addColumn<QString>("message");
    QTest::newRow("Print Card page, no printer") << true << QStringLiteral("Tips: No printer is available.");
    QTest::newRow("encoding request of no encoding kind") << false << QString();
}

// A request after a job that printed cards, which itself starts no job:
// it says why in the controller's own box where it refuses, and leaves no
// card count or counter steps for the shell to advance the card by.
void TestPrintController::requestThatStartsNothingCountsNothing()
{
    QFETCH(bool, noPrinter);
    QFETCH(QString, message);
    ControllerRig rig;
    auto* counter = qobject_cast<ScenixText*>(addTo(rig.card.frontCanvas(), OBJ_TEXT, SHAPE_COUNTER, QRectF(5, 20, 30, 8)));
    counter->setTextSource(0);
    counter->setFontCounter(QStringLiteral("1"));
    counter->setFontIncreaseValue(1);
    counter->setFontMinValue(QStringLiteral("0"));
    counter->setFontMaxValue(QStringLiteral("99"));
    rig.controller->printWidget()->cardCountBox()->setValue(3);
    QVERIFY(rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/Staff.plx"), false, 1, false));
    QCOMPARE(rig.controller->printCount(), 3);
    QVERIFY(!rig.controller->faceSteps().isEmpty());
    const QString pdf = rig.controller->printer()->outputFileName();
    QVERIFY(QFile::remove(pdf));

    bool started = false;
    if (noPrinter) {
        rig.controller->printer()->setOutputFileName(QString());
        started = rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/Staff.plx"), false, 1, false);
    } else {
        rig.card.setEncodeFlag(0);
        PrintDialog_Design* dialog = rig.controller->printDialog();
        QTimer::singleShot(0, dialog, [dialog] { dialog->onClicked_OK(); });
        started = rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/Staff.plx"), true, 1, true);
        // Nothing to refuse: the request ends as a request that matches no job.
        QVERIFY(started);
    }
    QVERIFY(!started || !noPrinter);
    QCOMPARE(rig.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(rig.controller->printCount(), 0);
    QCOMPARE(rig.controller->faceSteps(), QList<int>());
    QVERIFY(!QFileInfo::exists(pdf));
    QVERIFY(!rig.controller->isJobRunning());
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<QMessageBox*>(widget) || !widget->isVisible(), "a box of its own");
}

void TestPrintController::errorsShownOnce()
{
    ControllerRig rig;
    rig.controller->printer()->setOutputFileName(QString());
    rig.controller->printer()->setOutputFormat(QPrinter::PdfFormat);
    rig.controller->printer()->setOutputFileName(rig.env.path(QStringLiteral("missing/dir/job.pdf")));
    rig.controller->process(0);
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY2(rig.messages.first().startsWith(QStringLiteral("Tips: ")), qPrintable(rig.messages.first()));

    // A UHF card without a UHF worker: refused with a text, no log.
    rig.messages.clear();
    rig.controller->printer()->setOutputFileName(rig.env.path(QStringLiteral("job.pdf")));
    QStringList logs;
    rig.controller->setPrintLogFunction([&](const QString& text) { logs << text; });
    bool reloaded = false;
    rig.controller->setUhfJob(nullptr, false, true, [&] { reloaded = true; });
    rig.controller->UHFProcess();
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY(reloaded);
    QCOMPARE(logs, QStringList());
}

void TestPrintController::employeeFill()
{
    ControllerRig rig;
    auto* name = qobject_cast<ScenixText*>(addTo(rig.card.frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 20, 30, 6)));
    name->setObjID(QStringLiteral("Emp_Name"));
    auto* id = qobject_cast<ScenixText*>(addTo(rig.card.frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 30, 30, 6)));
    id->setObjID(QStringLiteral("Emp_ID"));
    auto* other = qobject_cast<ScenixText*>(addTo(rig.card.frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 40, 30, 6)));
    other->setObjID(QStringLiteral("Title"));
    other->setFontText(QStringLiteral("keep"));
    rig.controller->updateEmployeeInfo(QImage(), QStringLiteral("Ada"), QStringLiteral("R&D"), QStringLiteral("42"));
    QCOMPARE(name->fontText(), QStringLiteral("Ada"));
    QCOMPARE(id->fontText(), QStringLiteral("ID:42"));
    QCOMPARE(other->fontText(), QStringLiteral("keep"));
    // A print offers each card's employee texts to the print record.
    QSignalSpy history(rig.controller.get(), &PrinterProcess::printHistoryRequested);
    rig.controller->printDialog()->setDifferentCardsNum(1);
    rig.controller->process(0);
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.first().at(0).toString(), QStringLiteral("ID:42"));
    QCOMPARE(history.first().at(1).toString(), QStringLiteral("Ada"));
    // The employee print: one card, one copy; the dialog records it itself.
    rig.controller->onClickedEmployeePrint();
    QCOMPARE(rig.controller->monitor()->total(), 1);
    QCOMPARE(rig.controller->printCount(), 1);
    QCOMPARE(history.count(), 1);

    // The tool itself: made on first show, not modal, and its signals reach
    // the card and the job.
    QVERIFY(!rig.controller->employeeDialog());
    // Whatever the desktop reader says at show is answered here.
    for (int i = 0; i < 4; ++i)
        DialogAnswers::queue(true);
    rig.controller->showEmpInfoDialog();
    UpdateEmpInfoDialog* dialog = rig.controller->employeeDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    rig.controller->showEmpInfoDialog();
    QCOMPARE(rig.controller->employeeDialog(), dialog);
    emit dialog->signalUpdateEmpInfo();
    // An empty text stays a blank on the card.
    QCOMPARE(name->fontText().trimmed(), dialog->employeeName());
    QCOMPARE(id->fontText(), QStringLiteral("ID:") + dialog->employeeId());
    QTRY_VERIFY(!rig.controller->isJobRunning());
    // Its Print records the card once, with the card's UID, in the day's
    // print record: the job adds no second line for the same card.
    dialog->setRecordDirectory(rig.env.dir.path());
    dialog->setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(7, 0)); });
    if (!dialog->recordCheckBox()->isChecked())
        dialog->recordCheckBox()->click();
    dialog->employeeIdEdit()->setText(QStringLiteral("42"));
    emit dialog->signalClickPrint();
    QTRY_VERIFY(!rig.controller->isJobRunning());
    QCOMPARE(rig.controller->printCount(), 1);
    // A line of the job would have come before its end: one queue, in order.
    QFile record(rig.env.path(QStringLiteral("EmployeeCardRecord_2026.12.17.csv")));
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = record.readAll().split('\n');
    QStringList printed;
    for (const QByteArray& line : lines) {
        if (line.contains("07:00:00"))
            printed << QString::fromUtf8(line.trimmed());
    }
    QCOMPARE(printed.size(), 1);
    QVERIFY2(printed.first().startsWith(QStringLiteral("42,")), qPrintable(printed.first()));
    dialog->close();
    DialogAnswers::clear();
}

void TestPrintController::uhfRequestTakesTheDialog_data()
{
    QTest::addColumn<bool>("displayLog");
    QTest::newRow("log shown") << true;
    QTest::newRow("log off") << false;
}

// A print-page request for a card with a UHF item: the job runs on the UHF
// dialog's worker against the simulated in-printer reader, with the dialog's
// options, and the dialog reloads the counter the job advanced.
void TestPrintController::uhfRequestTakesTheDialog()
{
    QFETCH(bool, displayLog);
    const QString name = QStringLiteral("N5R Card Printer");
    uhfsim::Printer device(uhfsim::Kind::Direct);
    device.position = uhfsim::Position::Read;
    device.module.tagInField = true;
    uhfsim::Bench bench;
    bench.add(name, &device);
    Tools::currentPrinterName = name;

    ControllerRig rig({name});
    auto* item = qobject_cast<ScenixPicture*>(addTo(rig.card.frontCanvas(), OBJ_PICTURE, SHAPE_UHF_RFID,
                                                    QRectF(40, 20, 10, 10)));
    QVERIFY(item);
    item->setIsEpcCheck(true);
    item->setEpcSourceType(UHF_SOURCE_COUNTER);
    item->setEpcCounterText(QStringLiteral("7"));
    item->setEpcCounterDigits(4);
    item->setIsEpcCounterHexData(true);

    // The panel offers the printer, and the dialog finds its reader there.
    QCOMPARE(rig.controller->printWidget()->printerName(), name);
    Tools::currentPrinterName = name;
    UHFRFIDDialog dialog;
    QVERIFY(dialog.uhfWorker());
    QCOMPARE(int(dialog.uhfWorker()->getUHFPrinterType()), int(UHF_Direct));
    dialog.setUhfRfidItem(item);
    // A box left open would hold the job up: close it and say so.
    QStringList boxes;
    QTimer boxCloser;
    QObject::connect(&boxCloser, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    boxCloser.start(50);
    dialog.findChild<QCheckBox*>(QStringLiteral("uhfPrintFailureCard"))->setChecked(true);
    dialog.findChild<QCheckBox*>(QStringLiteral("uhfDisplayLogFile"))->setChecked(displayLog);
    QStringList logs;
    rig.controller->setPrintLogFunction([&](const QString& text) { logs << text; });

    QVERIFY(rig.controller->prepareJob(&rig.card, QStringLiteral("uhf.plx"), false, 1, &dialog, false));
    QCOMPARE(rig.controller->uhfWorker(), dialog.uhfWorker());
    QVERIFY(rig.controller->isPrintFailureCard());
    QCOMPARE(rig.controller->isDisplayLogFile(), displayLog);
    QCOMPARE(rig.controller->preparedUhfDialog(), &dialog);
    QVERIFY(!rig.controller->isJobRunning());
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(boxes, QStringList());

    // The tag got the counter, the card was printed, the counter moved on.
    QCOMPARE(device.module.tag.epc.mid(4, 2), QByteArray::fromHex("0007"));
    QCOMPARE(rig.controller->printCount(), 1);
    QCOMPARE(item->epcCounterText(), QStringLiteral("8"));
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("uhfEpcSourceCounterValue"))->text(), QStringLiteral("8"));
    QCOMPARE(logs.size(), displayLog ? 1 : 0);
    if (displayLog)
        QVERIFY2(logs.first().contains(QStringLiteral("Epc: Success")), qPrintable(logs.first()));

    // Without a dialog the next request has no worker and both options off.
    QVERIFY(rig.controller->prepareJob(&rig.card, QStringLiteral("uhf.plx"), false, 1, nullptr, false));
    QVERIFY(!rig.controller->uhfWorker());
    QVERIFY(!rig.controller->isPrintFailureCard());
    QVERIFY(!rig.controller->isDisplayLogFile());
    QCOMPARE(rig.messages.size(), 1);
    QCOMPARE(logs.size(), displayLog ? 1 : 0);
    Tools::currentPrinterName.clear();
}

namespace {

// A card bound to "people" (5 rows, a QR code of each name) of an external
// SQLite file whose first table is empty.
struct BoundRig : ControllerRig
{
    std::unique_ptr<SqlQtDatabase> db;
    ScenixBarcode* code = nullptr;

    // On an SQLite file, or on the given server connection.
    explicit BoundRig(std::unique_ptr<SqlQtDatabase> server = {})
    {
        if (server) {
            db = std::move(server);
        } else {
            const QString file = env.path(QStringLiteral("people.db"));
            QString sql = QStringLiteral("CREATE TABLE aaa (x TEXT); CREATE TABLE people (id TEXT, name TEXT);");
            for (int i = 1; i <= 5; ++i)
                sql += QStringLiteral("INSERT INTO people VALUES ('k%1', 'P%1');").arg(i);
            sqlite3(file, sql);
            db = openSqlite(file);
        }
        if (!db)
            return;
        // One-sided: the fixture's rectangle goes, the code is the front.
        card.frontCanvas()->objManage()->clearAll();
        code = addRecordCode(card.frontCanvas(), QStringLiteral("people"), QStringLiteral("name"));
        card.setExternalSource(db.get());
        card.refreshRecord();
        controller->setDataSource(db.get(), false);
        controller->setPrinter(&card);
    }
    ~BoundRig()
    {
        if (db)
            db->close();
    }

    QStringList pages()
    {
        const QString pdf = controller->printer()->outputFileName();
        QStringList codes;
        for (int page = 1; page <= pdfPageCount(pdf); ++page)
            codes << pdfPageCodes(pdf, page, env.dir.path());
        QFile::remove(pdf);
        return codes;
    }
};

} // namespace

void TestPrintController::recordOnScreenAndBoundTable_data()
{
    QTest::addColumn<bool>("server");
    QTest::newRow("SQLite file") << false;
    QTest::newRow("MariaDB server") << true;
}

void TestPrintController::recordOnScreenAndBoundTable()
{
    QFETCH(bool, server);
    std::unique_ptr<SqlQtDatabase> connection;
    if (server) {
        if (!maria)
            QSKIP(qPrintable(mariaError));
        connection = std::make_unique<SqlQtDatabase>();
        connection->kind = QStringLiteral("MySQL");
        connection->hostName = QStringLiteral("127.0.0.1");
        connection->port = maria->port;
        connection->userName = QStringLiteral("op");
        connection->password = QStringLiteral("secret");
        connection->databaseName = QStringLiteral("cards");
        QCOMPARE(connection->open(), QString());
    }
    BoundRig rig(std::move(connection));
    QVERIFY(rig.db);
    PrintWidget_Print* panel = rig.controller->printWidget();
    QCOMPARE(panel->sheetBox()->currentText(), QStringLiteral("people"));
    QCOMPARE(rig.controller->printDialog()->guideTableBox()->currentText(), QStringLiteral("people"));
    // A single print of record 3: record 3 only, whatever the panel showed.
    panel->currentRecordBox()->setChecked(true);
    QVERIFY(rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/People.plx"), false, 3, false));
    QCOMPARE(rig.pages(), QStringList{QStringLiteral("P3")});
    // A batch from 2 to 4 of the bound table, in order.
    panel->currentRecordBox()->setChecked(false);
    panel->endRecordBox()->setValue(4);
    QCOMPARE(panel->endRecordBox()->value(), 4);
    QVERIFY(rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/People.plx"), false, 2, false));
    QCOMPARE(rig.pages(), (QStringList{QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("P4")}));
    QCOMPARE(rig.messages, QStringList());
}

void TestPrintController::tableChoiceStaysWithTheCard()
{
    BoundRig rig;
    QVERIFY(rig.db);
    QComboBox* box = rig.controller->printDialog()->guideTableBox();
    const int other = box->findText(QStringLiteral("aaa"));
    QVERIFY(other >= 0);
    box->setCurrentIndex(other);
    emit box->activated(other);
    // Another request for the same card keeps the operator's table...
    rig.controller->setPrinter(&rig.card);
    rig.controller->printDialog()->refreshDataSource();
    QCOMPARE(box->currentText(), QStringLiteral("aaa"));
    // ...a second card prints from its own, and the first keeps its choice.
    CardType second;
    auto* text = qobject_cast<ScenixText*>(addTo(second.frontCanvas(), OBJ_TEXT, SHAPE_SIMPLE_TEXT, QRectF(5, 5, 30, 8)));
    text->setTextSource(3);
    text->setFontTable(QStringLiteral("people"));
    text->setFontField(QStringLiteral("name"));
    rig.controller->setPrinter(&second);
    QCOMPARE(box->currentText(), QStringLiteral("people"));
    QCOMPARE(rig.controller->printWidget()->sheetBox()->currentText(), QStringLiteral("people"));
    rig.controller->setPrinter(&rig.card);
    QCOMPARE(box->currentText(), QStringLiteral("aaa"));
}

void TestPrintController::refusedBarcodeStopsTheJob()
{
    BoundRig rig;
    QVERIFY(rig.db);
    auto* ean = qobject_cast<ScenixBarcode*>(addTo(rig.card.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(40, 5, 40, 20)));
    ean->setSymbology(13);
    ean->setContentText(QStringLiteral("12345ABC"));
    ean->updateBarcodeWithContent();
    QVERIFY(ean->zintWrapper()->isError());
    QVERIFY(!ean->zintWrapper()->errorText().isEmpty());
    const QString pdf = rig.controller->printer()->outputFileName();
    QFile::remove(pdf);
    // The question is answered No: nothing is printed.
    QVERIFY(!rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/People.plx"), false, 1, false));
    QCOMPARE(rig.messages.size(), 1);
    // A question, with "No" beside "Yes".
    QCOMPARE(rig.boxes, (QList<QPair<int, bool>>{{Question, true}}));
    QVERIFY2(rig.messages.first().contains(ean->objID()), qPrintable(rig.messages.first()));
    QVERIFY2(rig.messages.first().contains(ean->zintWrapper()->errorText()), qPrintable(rig.messages.first()));
    QVERIFY(!QFileInfo::exists(pdf));
    // Going on prints the card as it is.
    rig.controller->setMessageFunction([](const QString&, const QString&, int, bool) { return true; });
    QVERIFY(rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/People.plx"), false, 1, false));
    QVERIFY(QFileInfo::exists(pdf));
}

namespace {

// More than any QR Code holds.
const QString kTooLong(5000, QLatin1Char('x'));

// What the encoder says of kTooLong in a QR Code.
QString tooLongMessage()
{
    CardType scratch;
    auto* probe = qobject_cast<ScenixBarcode*>(addTo(scratch.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_2D, QRectF(5, 5, 30, 30)));
    probe->setContentText(kTooLong);
    probe->updateBarcodeWithContent();
    return probe->zintWrapper()->errorText();
}

ScenixBarcode* addBoundCode(Canvas* face, const QString& field)
{
    return addRecordCode(face, QStringLiteral("people"), field, QRectF(45, 5, 30, 30));
}

} // namespace

void TestPrintController::rangeAsksAboutTheRecordsItPrints_data()
{
    QTest::addColumn<QString>("where");     // the refused barcode: front, back or a chosen front layer
    QTest::addColumn<int>("onScreen");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");           // 0: the current-record option
    QTest::addColumn<QList<int>>("refused"); // rows whose value no QR Code holds
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QList<int>>("named");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<bool>("fromDialog"); // the design page's Card Printing dialog, else the print page's panel
    QTest::newRow("record not on screen, no") << "front" << 1 << 1 << 3 << QList<int>{2} << false << QList<int>{2}
                                              << QStringList() << false;
    QTest::newRow("record not on screen, yes") << "front" << 1 << 1 << 3 << QList<int>{2} << true << QList<int>{2}
                                               << QStringList{"P1", "", "P3"} << false;
    QTest::newRow("record not on screen, dialog, no") << "front" << 1 << 1 << 3 << QList<int>{3} << false
                                                      << QList<int>{3} << QStringList() << true;
    QTest::newRow("every record good, the one on screen refused") << "front" << 2 << 3 << 5 << QList<int>{2} << false
                                                                  << QList<int>() << QStringList{"P3", "P4", "P5"}
                                                                  << false;
    QTest::newRow("back face, descending") << "back" << 1 << 4 << 2 << QList<int>{3, 5} << false << QList<int>{3}
                                           << QStringList() << false;
    QTest::newRow("chosen front layer") << "layer" << 1 << 1 << 4 << QList<int>{4} << false << QList<int>{4}
                                        << QStringList() << false;
    QTest::newRow("current record, no") << "front" << 2 << 2 << 0 << QList<int>{2} << false << QList<int>{2}
                                        << QStringList() << false;
    QTest::newRow("current record, yes") << "front" << 2 << 2 << 0 << QList<int>{2} << true << QList<int>{2}
                                         << QStringList{""} << false;
}

// A print of a range checks the records it prints, filled from the table,
// not the card on screen; "no" prints nothing and moves no record.
void TestPrintController::rangeAsksAboutTheRecordsItPrints()
{
    QFETCH(QString, where);
    QFETCH(int, onScreen);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QList<int>, refused);
    QFETCH(bool, answer);
    QFETCH(QList<int>, named);
    QFETCH(QStringList, pages);
    QFETCH(bool, fromDialog);
    BoundRig rig;
    QVERIFY(rig.db);
    const QString file = rig.env.path(QStringLiteral("people.db"));
    ScenixBarcode* checked = rig.code;
    PrintWidget_Print* panel = rig.controller->printWidget();
    if (where == QLatin1String("back")) {
        checked = addBoundCode(rig.card.backCanvas(), QStringLiteral("id"));
    } else if (where == QLatin1String("layer")) {
        rig.card.addOverlayer(2, 3);
        checked = addBoundCode(rig.card.frontOverlayer(0), QStringLiteral("id"));
        panel->setLayerList({{2, 3}});
        panel->frontChecks()->box(1)->setChecked(true);
    }
    const QString field = where == QLatin1String("front") ? QStringLiteral("name") : QStringLiteral("id");
    for (int row : refused)
        sqlite3(file, QStringLiteral("UPDATE people SET %1 = '%2' WHERE rowid = %3").arg(field, kTooLong).arg(row));
    rig.db->currentRow = onScreen - 1;
    QVERIFY(rig.card.refreshRecord());
    const QString shown = rig.code->contentText();
    rig.controller->setMessageFunction([&](const QString& title, const QString& detail, int kind, bool) {
        rig.messages << title + QStringLiteral(": ") + detail;
        return kind == Question ? answer : true;
    });
    panel->currentRecordBox()->setChecked(end == 0);
    if (end > 0)
        panel->endRecordBox()->setValue(end);
    const QString pdf = rig.controller->printer()->outputFileName();
    QFile::remove(pdf);

    if (fromDialog) {
        // The range as the operator sets it in the dialog, then its Print button.
        PrintDialog_Design* dialog = rig.controller->printDialog();
        QTimer::singleShot(0, dialog, [dialog, end] {
            dialog->endRecordBox()->setValue(end);
            dialog->onClicked_OK();
        });
    }
    const bool printed = rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/People.plx"), fromDialog, start, false);

    QStringList expected;
    if (!named.isEmpty()) {
        const QString message = tooLongMessage();
        QVERIFY(!message.isEmpty());
        QStringList lines;
        for (int record : named) {
            const QString barcode = QStringLiteral("%1: %2").arg(checked->objID(), message);
            // The current-record print asks as it always did, with no record number.
            lines << (end == 0 ? barcode : QStringLiteral("Record %1: %2").arg(record).arg(barcode));
        }
        expected << QStringLiteral("Tips: These barcodes cannot be encoded:\n%1\nPrint anyway?").arg(lines.join('\n'));
    }
    QCOMPARE(rig.messages, expected);
    QCOMPARE(printed, !pages.isEmpty());
    if (pages.isEmpty()) {
        QVERIFY(!QFileInfo::exists(pdf));
        QCOMPARE(rig.controller->printCount(), 0);
        // The card stays on its record and nothing asked the window to move.
        QCOMPARE(rig.events, QStringList());
        QCOMPARE(rig.db->currentRow, onScreen - 1);
        QCOMPARE(rig.code->contentText(), shown);
    } else {
        QCOMPARE(rig.controller->printCount(), pages.size());
        QCOMPARE(rig.pages(), pages);
    }
}

// Twelve refused records: the question names the first ten and counts the rest.
void TestPrintController::questionNamesTenRecords()
{
    BoundRig rig;
    QVERIFY(rig.db);
    QString sql;
    for (int i = 6; i <= 17; ++i)
        sql += QStringLiteral("INSERT INTO people VALUES ('k%1', '%2');").arg(i).arg(kTooLong);
    sqlite3(rig.env.path(QStringLiteral("people.db")), sql);
    rig.controller->setDataSource(rig.db.get(), false);
    PrintWidget_Print* panel = rig.controller->printWidget();
    panel->endRecordBox()->setValue(17);
    QCOMPARE(panel->endRecordBox()->value(), 17);
    QVERIFY(!rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/People.plx"), false, 1, false));
    QCOMPARE(rig.messages.size(), 1);
    const QStringList lines = rig.messages.first().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 13);
    for (int i = 0; i < 10; ++i)
        QVERIFY2(lines.at(i + 1).startsWith(QStringLiteral("Record %1: %2: ").arg(i + 6).arg(rig.code->objID())),
                 qPrintable(lines.at(i + 1)));
    QCOMPARE(lines.at(11), QStringLiteral("Records not listed: 2"));
    QCOMPARE(rig.events, QStringList());
}

// A counter barcode is checked at the value each card of the range prints:
// an EAN-13 counting down from 1 cannot encode the "-1" of the third card.
void TestPrintController::counterIsCheckedAtTheValueEachCardPrints()
{
    BoundRig rig;
    QVERIFY(rig.db);
    auto* ean = qobject_cast<ScenixBarcode*>(addTo(rig.card.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(40, 5, 40, 20)));
    ean->setSymbology(13);
    ean->setTextScource(0);
    ean->setCounter(QStringLiteral("1"));
    ean->setIncreaseValue(-1);
    ean->setMinValue(QStringLiteral("-9"));
    ean->setMaxValue(QStringLiteral("9"));
    ean->setIsJustifyZero(false);
    ean->updateBarcodeWithContent();
    QVERIFY(!ean->zintWrapper()->isError());
    CardType scratch;
    auto* probe = qobject_cast<ScenixBarcode*>(addTo(scratch.frontCanvas(), OBJ_BARCODE, SHAPE_BARCODE_1D, QRectF(5, 5, 40, 20)));
    probe->setSymbology(13);
    probe->setContentText(QStringLiteral("-1"));
    probe->updateBarcodeWithContent();
    QVERIFY(probe->zintWrapper()->isError());
    PrintWidget_Print* panel = rig.controller->printWidget();
    panel->currentRecordBox()->setChecked(false);
    panel->endRecordBox()->setValue(3);
    QVERIFY(!rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/People.plx"), false, 1, false));
    QCOMPARE(rig.messages, QStringList{QStringLiteral("Tips: These barcodes cannot be encoded:\nRecord 3: %1: %2\nPrint anyway?")
                                           .arg(ean->objID(), probe->zintWrapper()->errorText())});
    // The window's card is not stepped by the check.
    QCOMPARE(ean->counter(), QStringLiteral("1"));
}

// The same on a card of the local store shown in a work space wired as the
// program wires it: record 3 of the range is refused, "no" keeps record 1.
void TestPrintController::localStoreRangeLeavesTheWorkSpaceOnItsRecord()
{
    ControllerRig rig;
    LocalStoreFixture store;
    QVERIFY(store.setUp());
    QVERIFY(addLocalTable(QStringLiteral("Small"), {"P1", "P2", kTooLong, "P4", "P5"}));
    {
        CardSpace ws;
        CardType* card = ws.cardType();
        ScenixBarcode* code = addRecordCode(card->frontCanvas(), QStringLiteral("Small"), QStringLiteral("A"));
        ws.bindLocalDatabase(SQL_INFO());
        PrinterProcess* controller = rig.controller.get();
        ws.follow(controller);
        controller->setDataSource(nullptr, true);
        controller->setPrinter(card);
        QCOMPARE(ws.currentRecordNumber(), 1);
        QCOMPARE(code->contentText(), QStringLiteral("P1"));
        PrintWidget_Print* panel = controller->printWidget();
        panel->currentRecordBox()->setChecked(false);
        panel->endRecordBox()->setValue(5);
        const QString pdf = controller->printer()->outputFileName();
        QFile::remove(pdf);
        QVERIFY(!controller->prepareJob(card, QStringLiteral("/cards/Small.plx"), false, 1, false));
        QCOMPARE(rig.messages.size(), 1);
        QVERIFY2(rig.messages.first().contains(QStringLiteral("\nRecord 3: %1: ").arg(code->objID())),
                 qPrintable(rig.messages.first()));
        QVERIFY2(!rig.messages.first().contains(QStringLiteral("Record 1")), qPrintable(rig.messages.first()));
        QVERIFY(!QFileInfo::exists(pdf));
        QCOMPARE(rig.events, QStringList());
        QCOMPARE(ws.localCursor(), 0);
        QCOMPARE(ws.currentRecordNumber(), 1);
        QCOMPARE(code->contentText(), QStringLiteral("P1"));
    }
    store.tearDown();
}

void TestPrintController::cursorStaysOnTheLastRecordPrinted_data()
{
    QTest::addColumn<bool>("fromDialog");
    QTest::newRow("print bar") << false;
    QTest::newRow("Card Printing dialog") << true;
}

void TestPrintController::cursorStaysOnTheLastRecordPrinted()
{
    // A card bound to a 5-row table of a store that also holds a 12-row one,
    // printed from record 1 to 5: after the job the work space shows record
    // 5 of 5, wired to the controller as the program wires it.
    QFETCH(bool, fromDialog);
    ControllerRig rig;
    LocalStoreFixture store;
    QVERIFY(store.setUp());
    QVERIFY(addLocalTable(QStringLiteral("Small"), numbered(5)));
    QVERIFY(addLocalTable(QStringLiteral("Big"), numbered(12)));
    {
        CardSpace ws;
        CardType* card = ws.cardType();
        ScenixBarcode* code = addRecordCode(card->frontCanvas(), QStringLiteral("Small"), QStringLiteral("A"));
        ws.bindLocalDatabase(SQL_INFO());
        PrinterProcess* controller = rig.controller.get();
        ws.follow(controller);
        rig.controller->setDataSource(nullptr, true);
        rig.controller->setPrinter(card);
        const QString pdf = rig.controller->printer()->outputFileName();
        if (fromDialog) {
            // The dialog's range as the operator types it, then the run its
            // Print button starts.
            PrintDialog_Design* dialog = rig.controller->printDialog();
            dialog->startRecordBox()->setValue(1);
            dialog->endRecordBox()->setValue(5);
            QCOMPARE(dialog->endRecord(), 5);
            rig.controller->process(0);
        } else {
            PrintWidget_Print* panel = rig.controller->printWidget();
            panel->currentRecordBox()->setChecked(false);
            panel->endRecordBox()->setValue(5);
            QCOMPARE(panel->endRecordBox()->value(), 5);
            QVERIFY(rig.controller->prepareJob(card, QStringLiteral("/cards/Small.plx"), false, 1, false));
        }
        QStringList codes;
        for (int page = 1; page <= pdfPageCount(pdf); ++page)
            codes << pdfPageCodes(pdf, page, rig.env.dir.path());
        QCOMPARE(codes, (QStringList{"P1", "P2", "P3", "P4", "P5"}));
        QCOMPARE(ws.localCursor(), 4);
        QCOMPARE(code->contentText(), QStringLiteral("P5"));
        QCOMPARE(ws.currentRecordNumber(), 5);
        QCOMPARE(ws.recordCount(), 5);
        QCOMPARE(rig.messages, QStringList());
    }
    store.tearDown();
}

// A print whose server went away under the bound card ends with the message
// and prints nothing; once the server is back the next print reads again.
void TestPrintController::serverGoneUnderABoundCardPrintsNothing()
{
    if (!maria)
        QSKIP(qPrintable(mariaError));
    auto connection = std::make_unique<SqlQtDatabase>();
    connection->kind = QStringLiteral("MySQL");
    connection->hostName = QStringLiteral("127.0.0.1");
    connection->port = maria->port;
    connection->userName = QStringLiteral("op");
    connection->password = QStringLiteral("secret");
    connection->databaseName = QStringLiteral("cards");
    QCOMPARE(connection->open(), QString());
    BoundRig rig(std::move(connection));
    QVERIFY(rig.db);
    PrintWidget_Print* panel = rig.controller->printWidget();
    panel->endRecordBox()->setValue(3);
    const QString pdf = rig.controller->printer()->outputFileName();
    QFile::remove(pdf);

    maria->stop();
    rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/People.plx"), false, 1, false);
    QVERIFY(!rig.controller->isJobRunning());
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY2(rig.messages.first().contains(QStringLiteral("Failed to connect!")), qPrintable(rig.messages.first()));
    QVERIFY(!QFileInfo::exists(pdf));
    QCOMPARE(rig.controller->printCount(), 0);
    // The window's card was not moved.
    QCOMPARE(rig.events, QStringList());

    QCOMPARE(maria->launch(), QString());
    rig.messages.clear();
    QVERIFY(rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/People.plx"), false, 1, false));
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(rig.pages(), (QStringList{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")}));
}

// The window's connection still reads the file that was removed, the job's
// own cannot open it: the check before the job finds it first and the
// request ends there with the job's words, no job queued and the window's
// card not moved.
void TestPrintController::recordsTheCheckCannotReadEndTheRequest()
{
    BoundRig rig;
    QVERIFY(rig.db);
    PrintWidget_Print* panel = rig.controller->printWidget();
    panel->currentRecordBox()->setChecked(false);
    panel->endRecordBox()->setValue(3);
    const QString pdf = rig.controller->printer()->outputFileName();
    QFile::remove(pdf);
    QVERIFY(QFile::remove(rig.db->databaseName));
    QSignalSpy started(rig.controller->printThreadObject(), &PrintThreadObject::finished);

    QVERIFY(!rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/People.plx"), false, 1, false));
    // The one box of a source that cannot serve the job: headline, reason.
    QCOMPARE(rig.messages, QStringList{QStringLiteral("Failed to connect!: Sqlite3 file is not exist")});
    QCOMPARE(rig.boxes, (QList<QPair<int, bool>>{{Warning, false}}));
    QCOMPARE(started.count(), 0);
    QCOMPARE(rig.events, QStringList());
    QCOMPARE(rig.controller->printCount(), 0);
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestPrintController::aTableTheSourceNoLongerHasPrintsNothing_data()
{
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("said");
    QTest::newRow("table dropped") << "DROP TABLE people;"
                                   << "CREATE TABLE people (id TEXT, name TEXT);"
                                      "INSERT INTO people VALUES ('k1','P1'),('k2','P2'),('k3','P3'),('k4','P4');"
                                   << "Table not found!: The database \"people\" has no table \"people\".";
    QTest::newRow("column dropped") << "ALTER TABLE people DROP COLUMN name;"
                                    << "ALTER TABLE people ADD COLUMN name TEXT; UPDATE people SET name = 'P' || substr(id, 2);"
                                    << "Column not found!: The table \"people\" of the database \"people\" has no column \"name\".";
}

// The card's QR code reads "people"."name" of an SQLite file; the table, or
// the column, goes. A print asks nothing, starts no job, moves no record and
// says once what went; with it back the next print prints the records.
void TestPrintController::aTableTheSourceNoLongerHasPrintsNothing()
{
    QFETCH(QString, away);
    QFETCH(QString, back);
    QFETCH(QString, said);
    BoundRig rig;
    QVERIFY(rig.db);
    PrintWidget_Print* panel = rig.controller->printWidget();
    panel->currentRecordBox()->setChecked(false);
    panel->endRecordBox()->setValue(3);
    const QString pdf = rig.controller->printer()->outputFileName();
    QFile::remove(pdf);
    QSignalSpy finished(rig.controller->printThreadObject(), &PrintThreadObject::finished);
    sqlite3(rig.db->databaseName, away);

    QVERIFY(!rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/People.plx"), false, 1, false));
    QCOMPARE(rig.messages, QStringList{said});
    QCOMPARE(rig.boxes, (QList<QPair<int, bool>>{{Warning, false}}));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(rig.events, QStringList());
    QCOMPARE(rig.controller->printCount(), 0);
    QVERIFY(!QFileInfo::exists(pdf));

    sqlite3(rig.db->databaseName, back);
    rig.messages.clear();
    QVERIFY(rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/People.plx"), false, 1, false));
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(rig.pages(), (QStringList{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")}));
}

// A card the contactless reader cannot read is asked about as a question,
// "No" beside "Yes": "Yes" ejects it and tries the next card, "No" ends the
// job with the read's error.
void TestPrintController::skipCardQuestionAsksYesOrNo()
{
    ControllerRig rig;
    rig.services.uidAnswers = QStringList{QStringLiteral("!no card in the field"), QStringLiteral("!reader gone")};
    int yes = 1;
    rig.controller->setMessageFunction([&](const QString& title, const QString& detail, int kind, bool withCancel) {
        rig.messages << title + QStringLiteral(": ") + detail;
        rig.boxes << qMakePair(kind, withCancel);
        return kind == Question && yes-- > 0;
    });
    rig.controller->process(7);
    QVERIFY(!rig.controller->isJobRunning());
    const QString question =
        QStringLiteral(":Do you want to skip this card,continue with the next card printing task?");
    QCOMPARE(rig.messages, (QStringList{QStringLiteral("Tips: no card in the field") + question,
                                        QStringLiteral("Tips: reader gone") + question,
                                        QStringLiteral("Tips: Article 1 Record:reader gone")}));
    QCOMPARE(rig.boxes, (QList<QPair<int, bool>>{{Question, true}, {Question, true}, {Warning, false}}));
    // The card "Yes" skipped went out of the printer; "No" ejected nothing.
    QCOMPARE(rig.services.ejects, 1);
    QCOMPARE(rig.controller->printCount(), 0);
}

void TestPrintController::frozenServerHoldsAPrintOnce_data()
{
    QTest::addColumn<bool>("fromDialog");
    QTest::newRow("print page's panel") << false;
    QTest::newRow("design page's dialog") << true;
}

// Records 1 to 3 of a card bound to the server, printed after the server
// stopped answering (SIGSTOP): the request waits for it once, the one
// message gives the driver's reason, no dialog shows an empty table list,
// nothing is printed and the card stays. Once the server answers again the
// next request prints.
void TestPrintController::frozenServerHoldsAPrintOnce()
{
    QFETCH(bool, fromDialog);
    if (!maria)
        QSKIP(qPrintable(mariaError));
    auto connection = std::make_unique<SqlQtDatabase>();
    connection->kind = QStringLiteral("MySQL");
    connection->hostName = QStringLiteral("127.0.0.1");
    connection->port = maria->port;
    connection->userName = QStringLiteral("op");
    connection->password = QStringLiteral("secret");
    connection->databaseName = QStringLiteral("cards");
    QCOMPARE(connection->open(), QString());
    BoundRig rig(std::move(connection));
    QVERIFY(rig.db);
    PrintWidget_Print* panel = rig.controller->printWidget();
    panel->currentRecordBox()->setChecked(false);
    panel->endRecordBox()->setValue(3);
    const QString pdf = rig.controller->printer()->outputFileName();
    QFile::remove(pdf);
    // A dialog that shows is printed from, as the operator would.
    PrintDialog_Design* dialog = rig.controller->printDialog();
    QStringList shownTables;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, dialog, [&] {
        if (!dialog->isVisible())
            return;
        shownTables << dialog->guideTableBox()->currentText();
        dialog->endRecordBox()->setValue(3);
        dialog->onClicked_OK();
    });
    press.start(20);
    auto print = [&] {
        // The design page hands the card's source over before it asks.
        if (fromDialog)
            rig.controller->setDataSource(rig.db.get(), false);
        return rig.controller->prepareJob(&rig.card, QStringLiteral("/cards/People.plx"), fromDialog, 1, false);
    };

    maria->freeze();
    // A failed check leaves no frozen server to the next row.
    const auto thawAtEnd = qScopeGuard([this] { maria->thaw(); });
    {
        Thawer thawer(*maria, 90000);
        const int unread = maria->unreadRequests();
        QElapsedTimer took;
        took.start();
        QVERIFY(!print());
        qInfo() << "the print ended after" << took.elapsed() << "ms";
        QVERIFY2(!thawer.fired(), "the print waited for the server");
        // One wait: one request the frozen server was sent and never read.
        QVERIFY2(waitedOnce(*maria, unread), "the server was asked more than once");
        QCOMPARE(rig.messages.size(), 1);
        QVERIFY2(rig.messages.first().startsWith(QStringLiteral("Failed to connect!: ")), qPrintable(rig.messages.first()));
        QVERIFY2(rig.messages.first().contains(QStringLiteral("Lost connection")), qPrintable(rig.messages.first()));
        QCOMPARE(rig.boxes, (QList<QPair<int, bool>>{{Warning, false}}));
        QCOMPARE(shownTables, QStringList());
        QVERIFY(!rig.controller->isJobRunning());
        QVERIFY(!QFileInfo::exists(pdf));
        QCOMPARE(rig.controller->printCount(), 0);
        QCOMPARE(rig.events, QStringList());
    }

    maria->thaw();
    rig.messages.clear();
    QVERIFY(print());
    QCOMPARE(rig.messages, QStringList());
    QCOMPARE(shownTables, fromDialog ? QStringList{QStringLiteral("people")} : QStringList());
    QCOMPARE(rig.pages(), (QStringList{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")}));
}

void TestPrintController::uhfBatchWithoutAWorkingReaderSaysWhyAndCountsNothing_data()
{
    // The design page's Print action, or the print page's.
    QTest::addColumn<bool>("designPage");
    QTest::addColumn<bool>("displayLog");
    // No reader at all, or one whose printer reports an error before a card
    // reaches it.
    QTest::addColumn<bool>("printerError");
    // Cards done before the printer reports its error.
    QTest::addColumn<int>("cardsDone");
    // The records from an SQLite file in place of the local store.
    QTest::addColumn<bool>("external");
    QTest::newRow("design page") << true << false << false << 0 << false;
    QTest::newRow("design page, log shown") << true << true << false << 0 << false;
    QTest::newRow("print page") << false << false << false << 0 << false;
    QTest::newRow("printer error, log off") << true << false << true << 0 << false;
    QTest::newRow("printer error before the second card") << true << false << true << 1 << false;
    QTest::newRow("printer error, external source") << true << false << true << 0 << true;
    QTest::newRow("printer error before the second card, external source") << true << false << true << 1 << true;
}

// A card of three records with a UHF object and magnetic tracks, on a
// printer whose UHF reader does not answer: a print request takes the UHF
// path, writes nothing, says why once, counts no card as done and leaves
// the work space on its record and the counter as it was. A printer error
// that stops the batch is said as well, the log shown or not, and only the
// cards before it count: the work space shows the first record not done.
void TestPrintController::uhfBatchWithoutAWorkingReaderSaysWhyAndCountsNothing()
{
    QFETCH(bool, designPage);
    QFETCH(bool, displayLog);
    QFETCH(bool, printerError);
    QFETCH(int, cardsDone);
    QFETCH(bool, external);
    const QString name = printerError ? QStringLiteral("N5R Card Printer") : QStringLiteral("Sim Card Printer");
    // The reader answers, but its printer is out of cards and in error; or
    // it takes one card and reports the error once that card is printing.
    uhfsim::Printer device(uhfsim::Kind::Direct);
    device.hopper = 0;
    device.errorStatus = 0x12;
    if (cardsDone) {
        device.hopper = 3;
        device.errorStatus = 0x45;
        device.answerFilter = [&device](const QByteArray&, const QByteArray& answer) {
            if (device.position == uhfsim::Position::Print)
                device.errorStatus = 0x12;
            return answer;
        };
    }
    const QByteArray epcBefore = device.module.tag.epc;
    uhfsim::Bench bench; // without the error, no printer of that name answers
    if (printerError)
        bench.add(name, &device);
    Tools::currentPrinterName = name;
    ControllerRig rig({name});
    LocalStoreFixture store;
    QVERIFY(store.setUp());
    QVERIFY(addLocalTable(QStringLiteral("Small"), numbered(3)));
    SQL_INFO info;
    info.DB_Type = QStringLiteral("SQLite3");
    info.DB_Name = rig.env.path(QStringLiteral("small.db"));
    sqlite3(info.DB_Name, QStringLiteral("CREATE TABLE Small (id TEXT, A TEXT);"
                                         "INSERT INTO Small VALUES ('1', 'P1'), ('2', 'P2'), ('3', 'P3');"));
    std::unique_ptr<SqlQtDatabase> db = openSqlite(info.DB_Name);
    QVERIFY(db);
    {
        CardSpace ws;
        CardType* card = ws.cardType();
        ScenixBarcode* code = addRecordCode(card->frontCanvas(), QStringLiteral("Small"), QStringLiteral("A"));
        auto* item = qobject_cast<ScenixPicture*>(addTo(card->frontCanvas(), OBJ_PICTURE, SHAPE_UHF_RFID,
                                                        QRectF(40, 20, 10, 10)));
        QVERIFY(item);
        item->setIsEpcCheck(true);
        item->setEpcSourceType(UHF_SOURCE_COUNTER);
        item->setEpcCounterText(QStringLiteral("7"));
        item->setEpcCounterDigits(4);
        item->setIsEpcCounterHexData(true);
        card->m_magneticTable = QStringLiteral("Small");
        card->m_magneticEntity.track1 = true;
        card->m_magneticEntity.trackData1 = QStringLiteral("TRACK");
        card->setEncodeFlag(3);
        if (external)
            ws.bindExternalSource(info, db.get());
        else
            ws.bindLocalDatabase(SQL_INFO());
        PrinterProcess* controller = rig.controller.get();
        ws.follow(controller);
        controller->setDataSource(external ? db.get() : nullptr, !external);
        controller->setPrinter(card);
        QCOMPARE(ws.currentRecordNumber(), 1);
        QCOMPARE(code->contentText(), QStringLiteral("P1"));

        // The printer chosen, as the panel and the dialog keep it.
        Tools::currentPrinterName = name;
        UHFRFIDDialog dialog;
        QVERIFY(dialog.uhfWorker());
        dialog.setUhfRfidItem(item);
        dialog.findChild<QCheckBox*>(QStringLiteral("uhfDisplayLogFile"))->setChecked(displayLog);
        QStringList logs;
        controller->setPrintLogFunction([&](const QString& text) { logs << text; });
        // The Card Printing dialog answered as the operator does: all three
        // records, then its Print button.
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
        PrintWidget_Print* panel = controller->printWidget();
        panel->currentRecordBox()->setChecked(false);
        panel->endRecordBox()->setValue(3);
        const QString pdf = controller->printer()->outputFileName();
        QFile::remove(pdf);

        controller->prepareJob(card, QStringLiteral("/cards/uhf.plx"), designPage, 1, &dialog, false);
        operatorHand.stop();
        QVERIFY(!controller->isJobRunning());
        QCOMPARE(rig.messages.size() + boxes.size(), 1);
        QCOMPARE(logs, QStringList());
        QCOMPARE(controller->printCount(), cardsDone);
        QCOMPARE(rig.services.writes.size(), 0);
        QCOMPARE(QFileInfo::exists(pdf), cardsDone > 0);
        QCOMPARE(device.module.tag.epc == epcBefore, cardsDone == 0);
        if (printerError) {
            QCOMPARE(boxes, QStringList{QStringLiteral("Printer error!")});
        } else {
            QVERIFY2(rig.messages.value(0).startsWith(
                         QStringLiteral("Tips: The UHF reader of the printer \"Sim Card Printer\" does not answer")),
                     qPrintable(rig.messages.value(0)));
        }
        // A record no card of which reached the reader is the next batch's
        // first, and its counter value is still to be written.
        QCOMPARE(ws.currentRecordNumber(), 1 + cardsDone);
        QCOMPARE(code->contentText(), QStringLiteral("P%1").arg(1 + cardsDone));
        QCOMPARE(item->epcCounterText(), QString::number(7 + cardsDone));
    }
    db->close();
    store.tearDown();
    Tools::currentPrinterName.clear();
}

void TestPrintController::magneticBatchEndedByThePrintersLoss_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QStringList>("magneticErrors");
    QTest::addColumn<QList<int>>("writtenBeforeError");
    QTest::addColumn<QStringList>("releaseErrors");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("firstJob"); // tracks written, and pages printed
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("secondJob");
    QTest::newRow("write and print: record 1 written, the printer lost before its print")
        << 5 << 1 << QStringList() << QList<int>() << QStringList{QStringLiteral("printer gone")}
        << QStringLiteral("Article 1 Record:printer gone") << QStringList{"T1"} << 1
        << QStringList{"T1", "P1", "T2", "P2", "T3", "P3"};
    QTest::newRow("write and print, 2 copies: lost on record 3's second copy")
        << 5 << 2 << QStringList() << QList<int>()
        << QStringList{QString(), QString(), QString(), QString(), QString(), QStringLiteral("printer gone")}
        << QStringLiteral("Article 6 Record:printer gone")
        << QStringList{"T1", "P1", "T1", "P1", "T2", "P2", "T2", "P2", "T3", "P3", "T3"} << 3
        << QStringList{"T3", "P3", "T3", "P3"};
    QTest::newRow("write only: the printer lost before its answer to record 1's eject")
        << 6 << 1 << QStringList{QStringLiteral("printer gone")} << QList<int>{0} << QStringList()
        << QStringLiteral("Article 2 Record:printer gone") << QStringList{"T1"} << 2 << QStringList{"T2", "T3"};
    QTest::newRow("write only: record 2's stripe not written")
        << 6 << 1 << QStringList{QString(), QStringLiteral("printer gone")} << QList<int>() << QStringList()
        << QStringLiteral("Article 2 Record:printer gone") << QStringList{"T1", "T2"} << 2 << QStringList{"T2", "T3"};
}

// A magnetic batch of records 1-3 that the printer's loss ends: the record
// whose card was not done is the one the message names and the window shows,
// and the next batch, from there, writes and prints every record once.
void TestPrintController::magneticBatchEndedByThePrintersLoss()
{
    QFETCH(int, mode);
    QFETCH(int, copies);
    QFETCH(QStringList, magneticErrors);
    QFETCH(QList<int>, writtenBeforeError);
    QFETCH(QStringList, releaseErrors);
    QFETCH(QString, error);
    QFETCH(QStringList, firstJob);
    QFETCH(int, screen);
    QFETCH(QStringList, secondJob);
    ControllerRig rig;
    SQL_INFO info;
    info.DB_Type = QStringLiteral("SQLite3");
    info.DB_Name = rig.env.path(QStringLiteral("people.db"));
    sqlite3(info.DB_Name, QStringLiteral("CREATE TABLE people (name TEXT, t1 TEXT);"
                                         "INSERT INTO people VALUES ('P1', 'T1'), ('P2', 'T2'), ('P3', 'T3');"));
    std::unique_ptr<SqlQtDatabase> db = openSqlite(info.DB_Name);
    QVERIFY(db);
    {
        CardSpace ws;
        CardType* card = ws.cardType();
        ScenixBarcode* code = addRecordCode(card->frontCanvas(), QStringLiteral("people"), QStringLiteral("name"));
        card->m_magneticTable = QStringLiteral("people");
        card->m_trackField1 = QStringLiteral("t1");
        card->m_magneticEntity.track1 = true;
        ws.bindExternalSource(info, db.get());
        PrinterProcess* controller = rig.controller.get();
        ws.follow(controller);
        controller->setDataSource(db.get(), false);
        controller->setPrinter(card);
        QCOMPARE(ws.currentRecordNumber(), 1);

        // What each job puts on its cards: a stripe written, a page printed
        // (each card is a print job of its own, read once the spooler has it).
        QStringList done;
        const QString pdf = controller->printer()->outputFileName();
        int tracksSeen = 0;
        const auto tracks = [&] {
            for (; tracksSeen < rig.services.writes.size(); ++tracksSeen)
                done << rig.services.writes.at(tracksSeen).trackData1;
        };
        const auto job = [&](int start) {
            done.clear();
            tracksSeen = 0;
            rig.services.writes.clear();
            PrintDialog_Design* dialog = controller->printDialog();
            dialog->setStartRecord(start);
            dialog->setEndRecord(3);
            dialog->setCopies(copies);
            rig.clock.onSleep = [&](int, int ms) {
                if (ms != 6000)
                    return;
                tracks();
                done << pdfPageCodes(pdf, 1, rig.env.dir.path());
            };
            controller->process(mode);
            tracks();
            return done;
        };
        rig.services.magneticErrors = magneticErrors;
        rig.services.writtenBeforeError = writtenBeforeError;
        rig.services.releaseErrors = releaseErrors;
        QCOMPARE(job(1), firstJob);
        QCOMPARE(rig.messages, QStringList{QStringLiteral("Tips: ") + error});
        QCOMPARE(ws.currentRecordNumber(), screen);

        // The printer back: the next batch from the record on screen.
        rig.messages.clear();
        rig.services.magneticErrors.clear();
        rig.services.writtenBeforeError.clear();
        rig.services.releaseErrors.clear();
        rig.services.releases = 0;
        QCOMPARE(job(ws.currentRecordNumber()), secondJob);
        QCOMPARE(rig.messages, QStringList());
    }
    db->close();
}

QTEST_MAIN(TestPrintController)
#include "tst_print_controller.moc"
