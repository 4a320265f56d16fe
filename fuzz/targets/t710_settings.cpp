// The retransfer library's settings file as its initialisation reads it. A
// log folder the file names outside the run's temp root is pointed inside it
// first.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_env.h"
#include "log_paths_inside.h"
#include "runtime/T710Config.h"
#include "runtime/T710TextHelpers.h"
#include "runtime/VTXmlText.h"

namespace {

// An empty folder or one that is not UTF-8 fails the settings.
fuzzenv::LogText RetransferLogText(const std::string& text) {
  return text.empty() || !t710::IsUtf8String(text.c_str()) ? fuzzenv::LogText::Refused : fuzzenv::LogText::Taken;
}

bool Write(const std::string& path, const void* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string root = fuzzenv::PrivateTempDir();
  static const std::string dir = root + "/";
  const std::string path = dir + "Retransfer710_SDKCfg.xml";
  if (!Write(path, data, size)) return 0;
  const fuzzenv::SettingsRead read = [&path](TiXmlDocument& doc) {
    return vtpq5x::XmlLoadFile(doc, path, TIXML_ENCODING_UNKNOWN);
  };
  const std::string inside = fuzzenv::LogPathsPointedInside(read, root, RetransferLogText);
  if (!inside.empty() &&
      (!Write(path, inside.data(), inside.size()) || !fuzzenv::LogPathsStayInside(read, root, RetransferLogText)))
    return 0;
  t710::CPrtFunCommData ctx;
  ctx.moduleDir = dir;
  t710::InitXmlFile(ctx);
  return 0;
}
