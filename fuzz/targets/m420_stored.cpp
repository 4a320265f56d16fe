// The direct-to-card library's stored files as start-up reads them: the
// first byte picks the settings file, "M420.img", "M420_Cfg" or the library
// file with its appended block; the rest is the file as stored. A log folder
// the settings name outside the run's temp root is pointed inside it first.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_env.h"
#include "log_paths_inside.h"
#include "runtime/M420Config.h"
#include "runtime/M420Images.h"
#include "runtime/T710Log.h"
#include "runtime/VTTools.h"
#include "runtime/VTXmlText.h"

namespace {

// Text that is not UTF-8 leaves the library's folder empty, and an empty
// one is "M420Log" in the current folder.
fuzzenv::LogText DirectLogText(const std::string& text) {
  return text.empty() || !vtpq5x::VTIsUtf8String(text) ? fuzzenv::LogText::CurrentFolder : fuzzenv::LogText::Taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string root = [] {
    const std::string r = fuzzenv::PrivateTempDir();
    // The library named its log folder for the time before any settings as
    // it was loaded, under the temp root the process started with; named
    // again, it lies in the private one.
    t710::PrtLogSetDefaultFolder("M420Log/");
    return r;
  }();
  static const std::string dir = root + "/";
  if (size < 1) return 0;
  const int kind = data[0] % 4;
  std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  m420::CPrtFunCommData ctx;
  ctx.moduleDir = dir;
  if (kind == 0) {
    const fuzzenv::SettingsRead read = [&body](TiXmlDocument& doc) {
      return vtpq5x::XmlParseText(doc, body, TIXML_ENCODING_UTF8);
    };
    const std::string inside = fuzzenv::LogPathsPointedInside(read, root, DirectLogText);
    if (!inside.empty()) {
      body = inside;
      if (!fuzzenv::LogPathsStayInside(read, root, DirectLogText)) return 0;
    }
    m420::InitXmlText(ctx, body);
    return 0;
  }
  const std::string name = kind == 1 ? m420::kIdentityImage : kind == 2 ? m420::kConfigImage : m420::kLibraryFile;
  FILE* f = std::fopen((dir + name).c_str(), "wb");
  if (!f) return 0;
  std::fwrite(body.data(), 1, body.size(), f);
  std::fclose(f);
  if (kind == 3) {
    char out[1024];
    m420::GetAppendedPublicInfo((dir + name).c_str(), "Public", out, sizeof out);
  } else {
    m420::load_config(ctx, name.c_str(), kind == 1 ? 1 : 0);
  }
  m420::SystemStatusTable.clear();
  m420::WarningStatusTable.clear();
  m420::ErrorStatusTable.clear();
  m420::SubCpuStatusTable.clear();
  return 0;
}
