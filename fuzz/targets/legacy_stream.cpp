// A card file of the older stream format, as an import hands it to the
// reader: every face, item and block, pictures and fonts included (neither
// needs an application object to be read).
#include <QBuffer>
#include <QByteArray>
#include <cstdint>

#include "documents/LegacyCardStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  LegacyCardStream::CardFile card;
  const int result = LegacyCardStream::readDevice(&buffer, &card);
  if (result != LegacyCardStream::ReadOk && result != LegacyCardStream::FaceFailed) __builtin_trap();
  // Pictures that were decoded kept within the cap.
  for (const auto* face : {&card.front, &card.back})
    for (const auto& item : face->items)
      if (qint64(item.picture.image.width()) * item.picture.image.height() > LegacyCardStream::MaxImagePixels)
        __builtin_trap();
  return 0;
}
