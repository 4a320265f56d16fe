/*
 * Declares the openers that choose between an installed provider and the system one.
 */
#pragma once
#include "communication/UsbDevice.h"

namespace communication {
std::unique_ptr<UsbLink> openUsbPrinter(const QString& printerName);
std::unique_ptr<HidLink> openHidDevice(quint16 vendorId, quint16 productId);
} // namespace communication
