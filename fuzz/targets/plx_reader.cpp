// A card document as a load hands it to the reader: first the item counter
// (the progress total), then the check, then the stream reader into a card
// with two layer pairs, objects created and registered but never put into a
// scene. A document libxml2 reads is read again through QXmlStreamReader,
// which must give the same counts, verdicts and objects.
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "documents/CardXmlParse.h"
#include "documents/CardXmlSerializer.h"
#include "documents/CardXmlValues.h"
#include "scenix/scenixprototype.h"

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

namespace {
QString readOnce(const QByteArray& bytes) {
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly | QIODevice::Text);
  const int total = CardXmlSerializer::countItems(&buffer);
  buffer.seek(0);
  std::atomic<int> checked{0};
  CardXmlSerializer checker(nullptr, false, DatabaseInfo(), QString(), QString(), QString(), QString(),
                            CardXmlSerializer::RenderedPreviews);
  checker.setProgress(&checked);
  const bool checks = checker.checkDocument(&buffer, {1, 2});
  buffer.seek(0);

  CardType card;
  card.setSceneSize(QSizeF(856, 539.8));
  card.addOverlayer(1, 1);
  card.addOverlayer(2, 3);
  std::atomic<int> progress{0};
  CardXmlSerializer reader(&card, false, DatabaseInfo(), QString(), QString(), QString(), QString(),
                           CardXmlSerializer::RenderedPreviews);
  reader.setProgress(&progress);
  const bool read = reader.readDocument(&buffer);
  // The load's bar counts on the check as the read counts.
  if (checks && read && checked.load() != progress.load()) __builtin_trap();
  QString summary = QStringLiteral("%1 %2 %3 %4 %5 %6x%7 %8 [%9] %10 %11")
                        .arg(total).arg(checks).arg(checked.load()).arg(read).arg(progress.load())
                        .arg(card.cardSize().width()).arg(card.cardSize().height()).arg(card.orientation())
                        .arg(card.databaseName()).arg(reader.databaseInfo().DB_Type)
                        .arg(reader.versionText());
  for (Canvas* face : card.allFaces()) {
    if (!face->items().isEmpty()) __builtin_trap();
    const QImage bg = face->backgroundImage();
    if (qint64(bg.width()) * bg.height() > CardXmlValues::MaxImagePixels) __builtin_trap();
    summary += QStringLiteral(" | %1 %2 %3x%4 %5").arg(face->isColorMode()).arg(face->backgroundColor().rgba())
                   .arg(bg.width()).arg(bg.height()).arg(face->screenshot().width());
    for (ScenixPrototype* o : face->objManage()->objList())
      summary += QStringLiteral(" %1:%2:%3").arg(o->objShape()).arg(o->objID()).arg(o->phyX());
  }
  return summary;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
  const QString natural = readOnce(bytes);
  if (CardXmlParse::parserFor(bytes) == CardXmlParse::Parser::LibXml) {
    CardXmlParse::forceQtParser(true);
    const QString qt = readOnce(bytes);
    CardXmlParse::forceQtParser(false);
    if (qt != natural) {
      fprintf(stderr, "libxml2: %s\nQt:      %s\n", qPrintable(natural), qPrintable(qt));
      __builtin_trap();
    }
  }
  return 0;
}
