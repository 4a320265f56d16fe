#include "printing/UhfJobMode.h"

#include "AbstractUHFWorker.h"

#include <QCoreApplication>

int uhfJobMode(AbstractUHFWorker *worker, const QString &printerName, QString *error)
{
    if (!worker) {
        *error =
            QCoreApplication::translate("PrintThreadObject", "No UHF reader is set up for this printer.");
        return -1;
    }
    // A reader that does not open is no job: its card loop would find no
    // reader, write nothing and still step records and counters.
    if (!worker->openDevicePort(printerName)) {
        const QString why = worker->errMsg().trimmed();
        *error = why.isEmpty()
                     ? QCoreApplication::translate("PrintThreadObject",
                                                   "The UHF reader of the printer \"%1\" does not answer.")
                           .arg(printerName)
                     : QCoreApplication::translate("PrintThreadObject",
                                                   "The UHF reader of the printer \"%1\" does not answer: %2")
                           .arg(printerName, why);
        worker->closePort();
        return -1;
    }
    const int type = worker->getUHFPrinterType();
    if (type == UHF_Erase)
        return 2;
    if (type == UHF_Direct)
        return 3;
    *error = QCoreApplication::translate("PrintThreadObject",
                                         "The UHF reader of this printer is of an unknown kind.");
    return -1;
}
