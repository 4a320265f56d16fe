// "camera_storage.ini" as the employee card dialog reads it: any bytes give
// two texts, each empty or naming an existing directory, never a crash.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>

#include "clientinfo/employee/UpdateEmpInfoDialog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  static int run = 0;
  if (!dir.isValid()) return 0;
  // A new name each time: the settings cache keys on the path.
  const QString path = dir.filePath(QStringLiteral("camera_storage_%1.ini").arg(run++ % 64));
  QFile::remove(path);
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  QSettings settings(path, QSettings::IniFormat);
  const UpdateEmpInfoDialog::StoredDirectories dirs = UpdateEmpInfoDialog::readDirectories(settings);
  for (const QString& d : {dirs.camera, dirs.storage}) {
    if (!d.isEmpty() && !QDir(d).exists()) __builtin_trap();
  }
  return 0;
}
