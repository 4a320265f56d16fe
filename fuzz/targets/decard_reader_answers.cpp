// What the desktop card reader's dcrf32 library answers the encoding pages'
// reader: MIFARE blocks and Ultralight pages, the selection answers, and a
// resident identity card's texts and photo, which the page then shows.
//
// First byte: bit 0 the identity card, else the MIFARE and Ultralight
// reads; the other bits pick the block and page. The rest is what the
// reader says, the opening's answer first. This program's own dcrf32
// entry points stand in for the linked library's.
#include <QByteArray>
#include <QImage>
#include <cstdint>

#include "answering_dcrf32.h"
#include "encoding/reader/Card_Encoder_DeCard.h"
#include "encoding/reader/IdCardInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  answering_dcrf32_feed(data + 1, size - 1);
  {
    Card_Encoder_DeCard reader;
    if (reader.openReader(100, 0)) {
      if (data[0] & 1) {
        IdCardInfo info;
        if (reader.findIdCard() && reader.readIdCard(info)) {
          if (info.photo.size() > Card_Encoder_DeCard::kPhotoCapacity) __builtin_trap();
          // What the identity page does with the photo.
          QImage photo;
          photo.loadFromData(info.photo);
        }
      } else {
        if (reader.findCard() && reader.readBlock(data[0] >> 1) && reader.data().size() != 16) __builtin_trap();
        if (reader.selectUltralight() && reader.readPage(data[0] >> 2) && reader.data().size() != 4)
          __builtin_trap();
      }
      reader.closeReader();
    }
  }
  answering_dcrf32_feed(nullptr, 0);
  return 0;
}
