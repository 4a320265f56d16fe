// The single-instance hand-over: one QString in QDataStream form, as a second
// instance (or anyone who reaches the socket) sends it, and as the running
// instance reads it back from the hand-over file in the user's runtime
// directory. The input is the bytes; its length picks how the file lies
// there: a plain file, a link to one, or a plain file grown past the largest
// hand-over.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "shell/HandOver.h"
#include "winsys/singleinstance.h"

namespace {

// The runtime directory of the process's own, removed at a normal exit.
char g_runtime[] = "/tmp/plaquette-fuzz-run-XXXXXX";

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!mkdtemp(g_runtime)) std::abort();
  setenv("XDG_RUNTIME_DIR", g_runtime, 1);
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(g_runtime, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
  QString text;
  const bool decoded = winsys::decodeHandOverString(bytes, &text);
  // What decodes must encode back to the same bytes.
  if (decoded && winsys::encodeHandOverString(text) != bytes) __builtin_trap();

  const QString file = handOverFilePath();
  if (file.isEmpty()) __builtin_trap();
  const int how = static_cast<int>(size % 4);
  const QString target = QString::fromLatin1(g_runtime) + QStringLiteral("/elsewhere");
  if (how == 3) {
    Write(target, bytes);
    QFile::remove(file);
    if (!QFile::link(target, file)) std::abort();
  } else if (how == 2) {
    Write(file, bytes + QByteArray(64 * 1024 + 1, '\0'));
  } else {
    Write(file, bytes);
  }
  QString read;
  const bool ok = readOpenFileHandOver(&read);
  // A link or an oversized file is refused; a plain file reads as its bytes
  // decode. Either way the hand-over file is gone.
  if (how >= 2 ? ok : (ok != decoded || (ok && read != text))) __builtin_trap();
  if (QFile::exists(file) || QFileInfo(file).isSymLink()) __builtin_trap();
  QFile::remove(target);
  return 0;
}
