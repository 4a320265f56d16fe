// A card document as a load hands it to the reader: first the item counter
// (the progress total), then the stream reader into a card with two layer
// pairs, objects created and registered but never put into a scene.
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "documents/CardXmlSerializer.h"
#include "documents/CardXmlValues.h"

namespace {
QApplication* g_app = nullptr;
}

// Text objects look their fonts up through fontconfig, whose pattern caches
// live for the whole process.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  g_app = new QApplication(*argc, *argv);
  initLayerTypeLetters();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly | QIODevice::Text);
  const int total = CardXmlSerializer::countItems(&buffer);
  if (total < 0) __builtin_trap();
  buffer.seek(0);

  CardType card;
  card.setSceneSize(QSizeF(856, 539.8));
  card.addOverlayer(1, 1);
  card.addOverlayer(2, 3);
  std::atomic<int> progress{0};
  CardXmlSerializer reader(&card, false, DatabaseInfo(), QString(), QString(), QString(), QString(),
                           CardXmlSerializer::RenderedPreviews);
  reader.setProgress(&progress);
  reader.readDocument(&buffer);
  for (Canvas* face : card.allFaces()) {
    if (!face->items().isEmpty()) __builtin_trap();
    const QImage bg = face->backgroundImage();
    if (qint64(bg.width()) * bg.height() > CardXmlValues::MaxImagePixels) __builtin_trap();
  }
  return 0;
}
