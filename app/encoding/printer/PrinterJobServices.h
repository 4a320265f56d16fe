#pragma once

#include "encoding/printer/PrinterJobStatus.h"

#include <QObject>
#include <QString>

struct MagneticEntity;

// Everything the print worker asks of the card printer beside the spooler:
// the magnetic and printer-job services, the port of a printer and its
// queue. The print worker reaches them only through this object, so a test
// puts fakes in its place. Completion signals may come from any thread.
class PrinterJobServices : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // MagneticService::releasePrinter and PrinterSDKService::releasePrinter:
    // empty on success.
    virtual QString releaseMagneticPrinter();
    virtual QString releaseSdkPrinter();
    // Starts one magnetic job for the entity; writeAndPrintMagneticCardCompleted
    // follows, with the entity's error text set.
    virtual void writeAndPrintMagneticCard(MagneticEntity* entity);
    // Reads the contactless UID of the card in the printer into uid;
    // readNonContactUIDCompleted follows.
    virtual void readNonContactUID(PrinterJobRequest* request, QString* uid);
    // Ejects the card; outCardCompleted follows.
    virtual void outCard(PrinterJobRequest* request);
    // The port of a printer by its name; false when it cannot be found.
    virtual bool resolvePort(const QString& printerName, QString* portName);
    // Jobs still in the printer's queue; -1 when the queue cannot be read.
    virtual int printerQueueJobCount(const QString& printerName);

Q_SIGNALS:
    void writeAndPrintMagneticCardCompleted();
    void readNonContactUIDCompleted();
    void outCardCompleted();
};
