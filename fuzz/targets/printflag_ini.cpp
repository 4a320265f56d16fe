// "printflag.ini" as the card document reads it: any bytes in the file give
// a map (possibly empty), never a crash.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "design/document/CardType.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  if (!dir.isValid()) return 0;
  const QString path = dir.filePath(QStringLiteral("printflag.ini"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  const QMap<QString, QString> settings = readPrintFlagSettings(path);
  for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
    // Values are cut at the comment marker and trimmed.
    if (it.value().contains(QStringLiteral("//")) || it.value() != it.value().trimmed()) __builtin_trap();
  }
  return 0;
}
