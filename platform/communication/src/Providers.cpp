/*
 * Keeps the process-wide USB and HID providers and routes each open request to the installed one,
 * or to the system opener when none is set. One mutex guards both provider variables.
 */
#include "communication/UsbDevice.h"

#include <mutex>

namespace communication {

UsbLink::~UsbLink() = default;
HidLink::~HidLink() = default;

namespace {
std::mutex g_providerMutex;
UsbProvider g_usbProvider;
HidProvider g_hidProvider;
} // namespace

void setUsbProvider(UsbProvider provider)
{
    std::lock_guard<std::mutex> lock(g_providerMutex);
    g_usbProvider = std::move(provider);
}

void setHidProvider(HidProvider provider)
{
    std::lock_guard<std::mutex> lock(g_providerMutex);
    g_hidProvider = std::move(provider);
}

std::unique_ptr<UsbLink> openUsbPrinter(const QString& printerName)
{
    UsbProvider provider;
    {
        // The lock covers only the copy. The provider runs after it is released, so a slow open
        // holds up no other thread and a provider may itself call setUsbProvider.
        std::lock_guard<std::mutex> lock(g_providerMutex);
        provider = g_usbProvider;
    }
    return provider ? provider(printerName) : openSystemUsbPrinter(printerName);
}

std::unique_ptr<HidLink> openHidDevice(quint16 vendorId, quint16 productId)
{
    HidProvider provider;
    {
        std::lock_guard<std::mutex> lock(g_providerMutex);
        provider = g_hidProvider;
    }
    return provider ? provider(vendorId, productId) : openSystemHidDevice(vendorId, productId);
}

} // namespace communication
