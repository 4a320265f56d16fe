// The driver hand-over keys as the start-up purge reads them: any bytes in
// the registry file remove at most job directories inside the overlay
// directory, never anything beside it, and never crash.
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

#include "common/tools/Tools.h"
#include "printing/PrinterDriverOverlayStore.h"
#include "winsys/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  if (!dir.isValid()) return 0;
  winsys::RegistryStore::setBaseDirectory(dir.filePath(QStringLiteral("registry")));
  QDir().mkpath(dir.filePath(QStringLiteral("registry")));
  Tools::overlayDirectory = dir.filePath(QStringLiteral("overlay/"));
  QDir().mkpath(Tools::overlayDirectory);
  const QString sentinel = dir.filePath(QStringLiteral("beside/keep.txt"));
  QDir().mkpath(dir.filePath(QStringLiteral("beside")));
  {
    QFile keep(sentinel);
    if (!keep.open(QIODevice::WriteOnly)) return 0;
    keep.write("keep");
  }
  const QString root = PrinterDriverOverlayStore::rootPath();
  const QString file = winsys::RegistryStore::rootFile(root.section(QLatin1Char('\\'), 0, 0));
  {
    QFile ini(file);
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    ini.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  cleanupDriverOverlayKeys(QDateTime(QDate(2026, 12, 17), QTime(12, 0)));
  if (!QFile::exists(sentinel) || !QFileInfo(dir.filePath(QStringLiteral("registry"))).isDir()) __builtin_trap();
  return 0;
}
