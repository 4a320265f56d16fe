#include "encoding/printer/PrinterJobServices.h"

#include "design/document/MagneticEntity.h"
#include "encoding/printer/MagneticService.h"
#include "encoding/printer/PrinterPortInfo.h"
#include "encoding/printer/PrinterSDKService.h"

#include "printspool/Spooler.h"

#include <QCoreApplication>

QString PrinterJobServices::releaseMagneticPrinter()
{
    return MagneticService::releasePrinter();
}

QString PrinterJobServices::releaseSdkPrinter()
{
    return PrinterSDKService::releasePrinter();
}

void PrinterJobServices::writeAndPrintMagneticCard(MagneticEntity* entity)
{
    MagneticService::writeAndPrintMagneticCard(entity);
    emit writeAndPrintMagneticCardCompleted();
}

void PrinterJobServices::readNonContactUID(PrinterJobRequest* request, QString* uid)
{
    PrinterSDKService::readNonContactUID(request, uid);
    emit readNonContactUIDCompleted();
}

void PrinterJobServices::outCard(PrinterJobRequest* request)
{
    PrinterSDKService::outCard(request);
    emit outCardCompleted();
}

bool PrinterJobServices::resolvePort(const QString& printerName, QString* portName)
{
    return PrinterPortInfo::resolve(printerName, portName);
}

int PrinterJobServices::printerQueueJobCount(const QString& printerName)
{
    return ::printerQueueJobCount(printerName);
}

QString MagneticService::releasePrinter()
{
    return QString();
}

void MagneticService::writeAndPrintMagneticCard(MagneticEntity* entity)
{
    if (entity)
        entity->errorText = QCoreApplication::translate("MagneticService", "No magnetic encoder is connected.");
}

QString PrinterSDKService::releasePrinter()
{
    return QString();
}

void PrinterSDKService::readNonContactUID(PrinterJobRequest* request, QString* uid)
{
    if (uid)
        uid->clear();
    if (request)
        request->errorText = QCoreApplication::translate("PrinterSDKService", "No contactless reader is connected.");
}

void PrinterSDKService::outCard(PrinterJobRequest* request)
{
    if (request)
        request->errorText = QCoreApplication::translate("PrinterSDKService", "No card printer is connected.");
}

bool PrinterPortInfo::resolve(const QString& printerName, QString* portName)
{
    Q_UNUSED(printerName)
    if (portName)
        portName->clear();
    return false;
}

int printerQueueJobCount(const QString& printerName)
{
    return printspool::systemSpooler()->queuedJobCount(printerName);
}

bool isPrinterQueueEmpty(const QString& printerName)
{
    return printerQueueJobCount(printerName) == 0;
}
