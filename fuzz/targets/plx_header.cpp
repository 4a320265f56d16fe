// Every header reader of the card document, on a record's content and on a
// file, as a folder page or an import hands them a stored document, and
// straight from a content device as a folder page reads the card store.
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
  const QString databaseName = source.databaseName(record);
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
  // The tile reads to the end of the root, as the database name does.
  if (whole.databaseName != databaseName) __builtin_trap();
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
  // The folder list's read of a stored card: a preview that is not small
  // stays in the store, at the size fitted to the box; it is none only where
  // the whole read has none. Through a content device the texts come
  // straight, with what the XML reader gives for a document it reads
  // without error (in ASCII, as the writer makes them).
  {
    QByteArray data = bytes;
    QBuffer device(&data);
    device.open(QIODevice::ReadOnly | QIODevice::Text);
    const CardDocumentHeader::Tile plain = CardDocumentHeader::tile(&device, QSize(25, 20), nullptr, true, 9);
    CardDocumentHeader::ContentBytes content(bytes);
    content.open(QIODevice::ReadOnly | QIODevice::Text | QIODevice::Unbuffered);
    const CardDocumentHeader::Tile direct = CardDocumentHeader::tile(&content, QSize(25, 20), nullptr, true, 9);
    if (plain.cardSize != whole.cardSize || direct.cardSize != whole.cardSize) __builtin_trap();
    for (const CardDocumentHeader::Preview* shot : {&plain.front, &plain.back, &direct.front, &direct.back}) {
      if (shot->size().width() > 25 || shot->size().height() > 20) __builtin_trap();
      if (shot->isStored() && (shot->cardId() != 9 || shot->heldBytes() != 0)) __builtin_trap();
    }
    if ((plain.front.isNull() && !whole.frontShot.isNull()) || (plain.back.isNull() && !whole.backShot.isNull()))
      __builtin_trap();
    bool ascii = true;
    for (const char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii && !plain.cutShort) {
      if (direct.databaseName != plain.databaseName || direct.cutShort) __builtin_trap();
      const CardDocumentHeader::Preview* pairs[][2] = {{&plain.front, &direct.front}, {&plain.back, &direct.back}};
      for (const auto& pair : pairs)
        if (pair[0]->isNull() != pair[1]->isNull() || pair[0]->isStored() != pair[1]->isStored() ||
            pair[0]->size() != pair[1]->size() || pair[0]->image() != pair[1]->image())
          __builtin_trap();
      const QVector<CardDocumentHeader::PreviewWant> wanted{{1, QSize(3, 4)}, {0, QSize(7, 5)}};
      device.seek(0);
      const QList<QImage> a = CardDocumentHeader::previewImages(&device, wanted);
      CardDocumentHeader::ContentBytes again(bytes);
      again.open(QIODevice::ReadOnly | QIODevice::Text | QIODevice::Unbuffered);
      const QList<QImage> b = CardDocumentHeader::previewImages(&again, wanted);
      if (a.size() != 2 || a != b) __builtin_trap();
    }
  }
  const CardDocumentHeader::Tile start = tileOf(bytes.left(bytes.size() / 2));
  // Qt's reader decodes its first 8 KB at once: a bad byte anywhere in them
  // fails the read at the root. The folder list's start (64 KB) always holds
  // that block; half of a small input may not, so a whole read that failed at
  // its root says nothing about the start. Likewise a bad byte in a later
  // block fails the whole read before it reaches what the start has.
  const bool wholeHasRoot = !whole.cardSize.isEmpty();
  if (wholeHasRoot && !start.cutShort && !whole.cutShort &&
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
