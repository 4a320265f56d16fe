#pragma once
#include "communication/communication_global.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace communication {

// One opened USB printer: a bulk pipe out and a bulk pipe in.
class COMMUNICATION_EXPORT UsbLink
{
public:
    virtual ~UsbLink();
    virtual quint16 vendorId() const = 0;
    virtual quint16 productId() const = 0;
    virtual int write(const QByteArray& data, int timeoutMs) = 0;
    virtual QByteArray read(int timeoutMs) = 0;
};

// One opened HID device exchanging fixed-size reports (no report id byte).
class COMMUNICATION_EXPORT HidLink
{
public:
    virtual ~HidLink();
    virtual int write(const QByteArray& report) = 0;
    // False on a device error; true with an empty report when none came in time.
    virtual bool read(QByteArray* report, int timeoutMs) = 0;
};

// Opens the USB printer behind a printer name; null when there is none.
using UsbProvider = std::function<std::unique_ptr<UsbLink>(const QString& printerName)>;
// Opens the HID device with these ids; null when there is none.
using HidProvider = std::function<std::unique_ptr<HidLink>(quint16 vendorId, quint16 productId)>;

// Replace the process-wide providers (simulated devices); an empty function
// restores the real one. Set them before ports are opened.
COMMUNICATION_EXPORT void setUsbProvider(UsbProvider provider);
COMMUNICATION_EXPORT void setHidProvider(HidProvider provider);

// The real providers: libusb for printers named in CUPS, hidapi for HID.
COMMUNICATION_EXPORT std::unique_ptr<UsbLink> openSystemUsbPrinter(const QString& printerName);
COMMUNICATION_EXPORT std::unique_ptr<HidLink> openSystemHidDevice(quint16 vendorId, quint16 productId);

// The parts of a CUPS "usb://Make/Model?serial=...&interface=..." device URI.
struct COMMUNICATION_EXPORT UsbDeviceUri
{
    bool valid = false;
    QString make;
    QString model;
    QString serial;
    int interfaceNumber = -1;
};
COMMUNICATION_EXPORT UsbDeviceUri parseUsbDeviceUri(const QString& uri);

} // namespace communication
