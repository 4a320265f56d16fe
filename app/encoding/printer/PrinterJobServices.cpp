#include "encoding/printer/PrinterJobServices.h"

#include "encoding/printer/MagneticService.h"
#include "encoding/printer/PrinterPortInfo.h"
#include "encoding/printer/PrinterSDKService.h"

#include <memory>

namespace {

// Runs `then` once, on the receiver's thread, at the next emission of the
// service's signal.
template <typename Service, typename Signal, typename Then>
void once(Service* service, Signal signal, QObject* receiver, Then then)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(service, signal, receiver, [connection, then] {
        QObject::disconnect(*connection);
        then();
    });
}

} // namespace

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
    once(MagneticService::instance(), &MagneticService::writeAndPrintMagneticCardCompleted, this,
         [this] { emit writeAndPrintMagneticCardCompleted(); });
    MagneticService::writeAndPrintMagneticCard(entity);
}

void PrinterJobServices::readNonContactUID(PrinterJobRequest* request, QString* uid)
{
    if (request)
        request->info = request->portName;
    once(PrinterSDKService::instance(), &PrinterSDKService::readNonContactUIDCompleted, this,
         [this] { emit readNonContactUIDCompleted(); });
    PrinterSDKService::readNonContactUID(request, uid);
}

void PrinterJobServices::outCard(PrinterJobRequest* request)
{
    once(PrinterSDKService::instance(), &PrinterSDKService::outCardCompleted, this,
         [this] { emit outCardCompleted(); });
    PrinterSDKService::outCard(request);
}

bool PrinterJobServices::resolvePort(const QString& printerName, QString* portName)
{
    return PrinterPortInfo::resolve(printerName, portName);
}

int PrinterJobServices::printerQueueJobCount(const QString& printerName)
{
    return ::printerQueueJobCount(printerName);
}
