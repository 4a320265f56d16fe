// The "history" file as the print page's history panel reads it: any bytes
// give a list of entries (possibly empty), never a crash, and the list
// written back reads as the same list.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "cards/HistoryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
  const QList<HistoryEntry> entries = HistoryFile::fromBytes(bytes);
  // Every entry takes at least one byte of the input; only the last, which
  // the input ends inside, takes fewer than four.
  if (qint64(entries.size()) > qint64(size)) __builtin_trap();
  if (entries.size() > 1 && qint64(entries.size() - 1) * 4 > qint64(size)) __builtin_trap();
  if (HistoryFile::fromBytes(HistoryFile::toBytes(entries)) != entries) __builtin_trap();

  static QTemporaryDir dir;
  if (!dir.isValid()) return 0;
  const QString path = dir.filePath(QStringLiteral("history"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(bytes);
  }
  QList<HistoryEntry> loaded;
  if (!HistoryFile::load(path, &loaded) || loaded != entries) __builtin_trap();
  return 0;
}
