// HID report descriptors as sysfs hands them out: any bytes give a usage
// page in 0..65535 or -1, never a crash or a read past the end.
#include <QByteArray>
#include <cstdint>

#include "common/tools/HidReportDescriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
  const int page = HidReportDescriptor::topLevelUsagePage(bytes);
  if (page < -1 || page > 0xFFFF) __builtin_trap();
  return 0;
}
