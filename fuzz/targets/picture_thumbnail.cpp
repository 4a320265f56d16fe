// Picture files as the background panel's thumbnail read takes them: any
// bytes, read row by row where they look like a PNG or JPEG. A read that
// succeeds gives exactly the thumbnail size, and for pictures of a sane size
// exactly the pixels of the whole read scaled the same way.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstdint>

#include "common/tools/PictureThumbnail.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
  const QSize thumbnail(16, 12);
  QBuffer device(&bytes);
  if (!device.open(QIODevice::ReadOnly)) return 0;
  QImage got;
  if (!PictureThumbnail::readStreamed(device, thumbnail, nullptr, &got)) return 0;
  if (got.size() != thumbnail) __builtin_trap();
  // The whole read, where its picture is small enough to make.
  QBuffer again(&bytes);
  again.open(QIODevice::ReadOnly);
  QImageReader reader(&again);
  const QSize whole = reader.size();
  if (!whole.isValid() || qint64(whole.width()) * whole.height() > 4 * 1024 * 1024) return 0;
  const QImage image = QImage::fromData(bytes);
  if (image.isNull()) return 0;
  const QImage expected = image.scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (expected.convertToFormat(QImage::Format_ARGB32) != got.convertToFormat(QImage::Format_ARGB32))
    __builtin_trap();
  return 0;
}
