// Connection texts as the printer library and the program take them apart:
// the library's serial "com://port,baud,data bits,stop bits,parity" and a
// CUPS queue's "usb://Make/Model?serial=...&interface=..." device URI. The
// whole input goes through both.
#include <QString>
#include <cstdint>
#include <string>

#include "communication/UsbDevice.h"
#include "io/basic/iocom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  vtpq5x::ComSettings com;
  if (vtpq5x::ParseComConn(text, &com)) {
    if (com.port.empty() || com.port.size() > 62 || com.stopBits.empty() || com.baud == 0 || com.dataBits == 0)
      __builtin_trap();
    const std::string path = vtpq5x::ComDevicePath(com.port);
    if (path != com.port && path != "/dev/" + com.port) __builtin_trap();
  }
  const communication::UsbDeviceUri uri =
      communication::parseUsbDeviceUri(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
  if (uri.valid != (!uri.make.isEmpty() || !uri.serial.isEmpty())) __builtin_trap();
  if (uri.interfaceNumber < -1 || uri.interfaceNumber > 255) __builtin_trap();
  return 0;
}
