// The job services first made on a worker thread that then ends: their
// completions still arrive, on the application's thread and on a worker
// that waits in its own event loop as the print worker does. No printer
// library is laid here, so every job fails at once with its text.
#include "encoding_fixture.h"

#include "design/document/MagneticEntity.h"
#include "encoding/printer/MagneticService.h"
#include "encoding/printer/PrinterJobServices.h"
#include "encoding/printer/PrinterSDKService.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

class TestPrinterServiceThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void servicesMadeOnAnEndedThreadStillComplete();
    void workerWaitingInItsOwnLoopGetsTheCompletion();
};

void TestPrinterServiceThread::servicesMadeOnAnEndedThreadStillComplete()
{
    QThread* maker = QThread::create([] {
        PrinterSDKService::instance();
        MagneticService::instance();
    });
    maker->start();
    QVERIFY(maker->wait(60000));
    delete maker; // the first caller's thread is gone
    QCOMPARE(PrinterSDKService::instance()->thread(), qApp->thread());
    QCOMPARE(MagneticService::instance()->thread(), qApp->thread());

    PrinterJobStatus status;
    QSignalSpy spy(PrinterSDKService::instance(), &PrinterSDKService::outCardCompleted);
    PrinterSDKService::outCard(&status);
    QVERIFY(spy.wait(60000));
    QVERIFY(!status.errorText.isEmpty());

    MagneticEntity entity;
    entity.operation = 3;
    QSignalSpy magSpy(MagneticService::instance(), &MagneticService::writeMagneticCardCompleted);
    MagneticService::writeMagneticCard(&entity);
    QVERIFY(magSpy.wait(60000));
    QVERIFY(!entity.errorText.isEmpty());
}

void TestPrinterServiceThread::workerWaitingInItsOwnLoopGetsTheCompletion()
{
    QString errorText;
    QString portSeen;
    bool completed = false;
    QThread* worker = QThread::create([&] {
        PrinterJobServices services;
        PrinterJobRequest request;
        request.portName = QStringLiteral("usb://Maker/Model");
        QEventLoop loop;
        QObject::connect(&services, &PrinterJobServices::outCardCompleted, &loop, &QEventLoop::quit);
        services.outCard(&request);
        loop.exec();
        // The port goes with the UID job in the record's first text.
        QString uid;
        QEventLoop uidLoop;
        QObject::connect(&services, &PrinterJobServices::readNonContactUIDCompleted, &uidLoop, &QEventLoop::quit);
        services.readNonContactUID(&request, &uid);
        portSeen = request.info;
        uidLoop.exec();
        completed = true;
        errorText = request.errorText;
    });
    worker->start();
    QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 60000);
    delete worker;
    QVERIFY(completed);
    QVERIFY(!errorText.isEmpty());
    QCOMPARE(portSeen, QStringLiteral("usb://Maker/Model"));
}

QTEST_MAIN(TestPrinterServiceThread)
#include "tst_printer_service_thread.moc"
