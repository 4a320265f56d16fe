#include "encoding/printer/PrinterSDKThread.h"

#include "encoding/printer/CardPrinterPQ5X.h"
#include "encoding/printer/PrinterJobClock.h"
#include "encoding/printer/PrinterJobStatus.h"
#include "encoding/printer/SINCardReaderInternal.h"

#include <QCoreApplication>

PrinterSDKThread::PrinterSDKThread(int job, PrinterJobStatus* status, QObject* parent)
    : QThread(parent)
    , job(job)
    , status(status)
{
}

PrinterSDKThread::PrinterSDKThread(int job, PrinterJobStatus* status, QString* result1, QObject* parent)
    : QThread(parent)
    , job(job)
    , status(status)
    , result1(result1)
{
}

PrinterSDKThread::PrinterSDKThread(int job, PrinterJobStatus* status, QString* result1, QString* result2)
    : job(job)
    , status(status)
    , result1(result1)
    , result2(result2)
{
}

PrinterSDKThread::PrinterSDKThread(int job, PrinterJobStatus* status, const QString& command, QString* result1)
    : job(job)
    , status(status)
    , command(command)
    , result1(result1)
{
}

bool PrinterSDKThread::fail()
{
    if (status)
        status->errorText = CardPrinterPQ5X::instance()->lastError();
    return false;
}

// Open, ready, then the card to the station: moved when one is inside,
// fed otherwise.
bool PrinterSDKThread::openAndBring(int destination, bool settle)
{
    CardPrinterPQ5X* printer = CardPrinterPQ5X::instance();
    bool ready = false;
    int position = 0;
    if (!printer->open() || !printer->queryPrtStatus(&ready) || !ready || !printer->getCardPos(&position))
        return fail();
    const bool moved = position != 0 ? printer->moveCard(destination, 0) : printer->feedCard(0, destination);
    if (!moved)
        return fail();
    if (settle)
        PrinterJobClock::current()->sleep(kSettleMs);
    return true;
}

bool PrinterSDKThread::readUid()
{
    SINCardReaderInternal* reader = SINCardReaderInternal::instance();
    if (!reader->openDevice())
        return false;
    QString response;
    if (!reader->sendContactlessApdu(QStringLiteral("FFCA000000"), &response)) {
        reader->closeDevice();
        return false;
    }
    if (!response.endsWith(QLatin1String("9000"))) {
        if (status)
            status->errorText = QCoreApplication::translate("PrinterSDKThread", "read error:") + response;
    } else if (result1) {
        *result1 = response.left(response.size() - 4);
    }
    return reader->closeDevice();
}

void PrinterSDKThread::run()
{
    CardPrinterPQ5X* printer = CardPrinterPQ5X::instance();
    switch (job) {
    case 0:
        if (!printer->open() || !printer->ejectCard(0))
            fail();
        else
            printer->closeAll();
        break;
    case 1:
        openAndBring(1, true);
        break;
    case 2:
        if (!openAndBring(1, true))
            break;
        if (!readUid()) {
            if (status)
                status->errorText = SINCardReaderInternal::instance()->lastError();
            break;
        }
        if (!printer->moveCard(0, 0))
            fail();
        break;
    case 3:
        openAndBring(2, false);
        break;
    case 4:
        if (!printer->open() || !printer->contactCpuReset(result1))
            fail();
        break;
    case 5:
        if (!printer->contactApdu(command, result1))
            fail();
        break;
    case 6:
        if (!printer->open() || !printer->contactlessCpuReset(result1, result2))
            fail();
        break;
    case 7:
        if (!printer->contactlessApdu(command, result1))
            fail();
        break;
    default:
        break;
    }
    emit completed();
}
