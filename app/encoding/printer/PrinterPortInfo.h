#pragma once

#include <QString>

// A printer's port by its spooler name. Least form until the printer
// binding is built: ports are not known, so resolve fails.
class PrinterPortInfo
{
public:
    static bool resolve(const QString& printerName, QString* portName);
};

// Jobs in the printer's spooler queue; -1 when the queue cannot be read.
int printerQueueJobCount(const QString& printerName);
// True when the printer's queue can be read and holds no job.
bool isPrinterQueueEmpty(const QString& printerName);
