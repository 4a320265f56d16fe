// The update service's manifest, as the checker and the downloader read it
// from the network.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cstdint>

#include "novella/manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
  static const QUrl base(QStringLiteral("http://127.0.0.1:8000/updates/manifest.json"));
  novella::Manifest manifest;
  QString error;
  if (novella::parseManifest(bytes, base, &manifest, &error)) {
    // Whatever is accepted is complete and stays on the service.
    if (manifest.sha256.size() != 32 || manifest.size < 0 || manifest.fileName.isEmpty()
        || manifest.fileName.contains(QLatin1Char('/')) || manifest.packageUrl.host() != base.host()
        || manifest.packageUrl.port() != base.port())
      __builtin_trap();
    bool ok = false;
    novella::compareVersions(manifest.version, manifest.version, &ok);
    if (!ok) __builtin_trap();
  } else if (error.isEmpty()) {
    __builtin_trap();
  }
  return 0;
}
