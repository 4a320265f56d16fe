// Access OLE-object fields as a linked database hands them over: any bytes,
// scanned for an embedded bitmap. The bitmap found always lies inside the
// field, and the image comes from exactly those bytes.
#include <QByteArray>
#include <QImage>
#include <cstdint>

#include "database/external/AccessPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
  const QByteArray bmp = accessOleBitmapBytes(bytes);
  const QImage image = imageFromAccessOleBytes(bytes);
  if (!bmp.isEmpty() && (!bmp.startsWith("BM") || !bytes.contains(bmp))) __builtin_trap();
  if (bmp.isEmpty() != image.isNull()) __builtin_trap();
  return 0;
}
