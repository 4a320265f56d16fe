#include <QPrinter>
#include <QSpinBox>
#include <QtTest>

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
#include "printing/PrinterProcess.h"
#include "scenix/scenixtext.h"

namespace {

ScenixPrototype* addTo(Canvas* face, int type, int shape, const QRectF& mm)
{
    ScenixPrototype* o = makeObject(face, type, shape, mm);
    face->objManage()->registerItem(o);
    face->addItem(o);
    return o;
}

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
    QStringList events;

    ControllerRig()
    {
        controller = std::make_unique<PrinterProcess>(nullptr, &spooler, &sheet);
        // Questions are answered No.
        controller->setMessageFunction([this](const QString& title, const QString& detail, int kind, bool) {
            messages << title + QStringLiteral(": ") + detail;
            return kind != 2;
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
    void initTestCase() { initLayerTypeLetters(); }
    void init() { programSettings = ConfigSettings(); }
    void jobNameAndPageSize();
    void descendingLocalRange();
    void monitorTotals_data();
    void monitorTotals();
    void refusedWhileRunning();
    void errorsShownOnce();
    void employeeFill();
};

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
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
    QVERIFY(rig.controller->prepareJob(&rig.card, QStringLiteral("a.b.plx"), false, 1, false));
    QCOMPARE(rig.controller->lastJobName(), QStringLiteral("a.b_20210304050607"));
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
    // The employee print: one card, one copy, history lines offered.
    QSignalSpy history(rig.controller.get(), &PrinterProcess::printHistoryRequested);
    rig.controller->onClickedEmployeePrint();
    QCOMPARE(rig.controller->monitor()->total(), 1);
    QCOMPARE(history.count(), 1);
    QCOMPARE(history.first().at(0).toString(), QStringLiteral("ID:42"));
    QCOMPARE(history.first().at(1).toString(), QStringLiteral("Ada"));
}

QTEST_MAIN(TestPrintController)
#include "tst_print_controller.moc"
