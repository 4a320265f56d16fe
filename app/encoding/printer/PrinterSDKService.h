#pragma once

#include <QString>

struct PrinterJobRequest;

// The card printer's job service. Least form until the printer binding is
// built: no reader is reached, so reads and ejects fail with a clear text.
class PrinterSDKService
{
public:
    static QString releasePrinter();
    static void readNonContactUID(PrinterJobRequest* request, QString* uid);
    static void outCard(PrinterJobRequest* request);
};
