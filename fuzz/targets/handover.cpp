// The single-instance hand-over bytes: one QString in QDataStream form, as a
// second instance (or anyone who reaches the socket) sends them.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "winsys/singleinstance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
  QString text;
  if (winsys::decodeHandOverString(bytes, &text)) {
    // What decodes must encode back to the same bytes.
    if (winsys::encodeHandOverString(text) != bytes) __builtin_trap();
  }
  return 0;
}
