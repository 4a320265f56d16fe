#pragma once

#include <QList>
#include <QString>

#include <functional>

// A present printer-class USB interface as the system lists it.
struct PrinterUsbInterface
{
    QString node;         // device node the printer is opened through
    QString serial;       // the device's serial number; empty when it has none
    QString manufacturer; // the device's maker and product texts
    QString model;
};

// A printer's port by its spooler name: the queue's device URI, and whether
// the encoding paths can use it. A USB queue must have its printer present:
// its interface is found (serial number, else maker and model) and opened.
// Stateless; any thread.
class PrinterPortInfo
{
public:
    // True when the port is usable. The port name is handed out as the
    // scheme decides (see the source); callers read it only on true.
    static bool resolve(const QString& printerName, QString* portName);

    // The URI schemes of the maker's network backend: their queues are not
    // usable. From the setting "Encoding/MakerNetworkSchemes" (comma
    // separated), "vtnet" by default.
    static QStringList makerNetworkSchemes();

    // Whether a queue's usb:// device URI names this interface: by serial
    // number when the URI has one, else by maker and model.
    static bool matchesInterface(const QString& deviceUri, const PrinterUsbInterface& usbInterface);

    // The one seam for tests: the present interfaces (null: udev's).
    using InterfaceLister = std::function<QList<PrinterUsbInterface>()>;
    static void setInterfaceLister(InterfaceLister lister);
    static QList<PrinterUsbInterface> presentInterfaces();
};

// Jobs in the printer's spooler queue; -1 when the queue cannot be read
// (a printer that vanished, say).
int printerQueueJobCount(const QString& printerName);
// True when the printer's queue can be read and holds no job.
bool isPrinterQueueEmpty(const QString& printerName);
