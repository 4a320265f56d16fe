// Every header reader of the card document, on a record's content and on a
// file, as a folder page or an import hands them a stored document.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

#include "design/face/Overlayer.h"
#include "documents/CardDocumentHeader.h"
#include "documents/CardXmlValues.h"
#include "documents/XmlDatabaseSource.h"
#include "documents/XmlFileSource.h"

namespace {
std::unique_ptr<QTemporaryDir> g_dir;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  initLayerTypeLetters();
  g_dir = std::make_unique<QTemporaryDir>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));

  CardDetailRecord record;
  record.setCardContent(bytes);
  const XmlDatabaseSource source(QString(), 1);
  source.isLandscape(record);
  const QString sizeText = source.cardSize(record);
  source.databaseName(record);
  for (const char* which : {"frontScreenShot", "backScreenShot"}) {
    const QImage image = source.screenShotImage(record, QString::fromLatin1(which));
    if (qint64(image.width()) * image.height() > CardXmlValues::MaxImagePixels) __builtin_trap();
  }
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly | QIODevice::Text);
  const bool isCard = CardDocumentHeader::isCardDocument(&buffer);
  // Only a card document has a size text.
  if (isCard == sizeText.isNull()) __builtin_trap();

  // The folder list's one pass, the previews shared; a read of the start
  // alone that was not cut short gives what the whole gives.
  CardDocumentHeader::SharedPreviews shared;
  const auto tileOf = [&shared](QByteArray data) {
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly | QIODevice::Text);
    return CardDocumentHeader::tile(&device, QSize(25, 20), &shared);
  };
  const CardDocumentHeader::Tile whole = tileOf(bytes);
  if (whole.cardSize != sizeText) __builtin_trap();
  for (const QImage* shot : {&whole.frontShot, &whole.backShot})
    if (shot->width() > 25 || shot->height() > 20) __builtin_trap();
  // The compact read keeps small previews as stored: the same sizes, and
  // what they decode to fits the box.
  {
    QByteArray data = bytes;
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly | QIODevice::Text);
    const CardDocumentHeader::Tile compact = CardDocumentHeader::tile(&device, QSize(25, 20), &shared, true);
    if (compact.cardSize != whole.cardSize || compact.databaseName != whole.databaseName) __builtin_trap();
    for (const CardDocumentHeader::Preview* shot : {&compact.front, &compact.back}) {
      if (shot->size().width() > 25 || shot->size().height() > 20) __builtin_trap();
      const QImage image = shot->image();
      if (!image.isNull() && image.size() != shot->size()) __builtin_trap();
    }
    if (compact.front.isNull() && !whole.frontShot.isNull()) __builtin_trap();
    if (compact.back.isNull() && !whole.backShot.isNull()) __builtin_trap();
  }
  const CardDocumentHeader::Tile start = tileOf(bytes.left(bytes.size() / 2));
  // Qt's reader decodes its first 8 KB at once: a bad byte anywhere in them
  // fails the read at the root. The folder list's start (64 KB) always holds
  // that block; half of a small input may not, so a whole read that failed at
  // its root says nothing about the start.
  const bool wholeHasRoot = !whole.cardSize.isEmpty();
  if (wholeHasRoot && !start.cutShort &&
      (start.cardSize != whole.cardSize || start.databaseName != whole.databaseName ||
       start.frontShot.cacheKey() != whole.frontShot.cacheKey() ||
       start.backShot.cacheKey() != whole.backShot.cacheKey()))
    __builtin_trap();

  const QString path = g_dir->filePath(QStringLiteral("input.plx"));
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    file.write(bytes);
    file.close();
    const XmlFileSource fileSource(path);
    const int kind = fileSource.fileKind();
    if (kind != (isCard ? 0 : 25)) __builtin_trap();
    fileSource.isLandscape();
    fileSource.layerNames();
  }
  return 0;
}
