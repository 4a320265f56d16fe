// The retransfer library's stored files as initialisation reads them: the
// first byte picks T710.img, T710_Cfg or the library file with its appended
// block; the rest is the file as stored.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_env.h"
#include "runtime/T710Images.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = fuzzenv::PrivateTempDir() + "/";
  if (size < 1) return 0;
  const int kind = data[0] % 3;
  const std::string name = kind == 0 ? "T710.img" : kind == 1 ? "T710_Cfg" : t710::kLibraryFile;
  FILE* f = std::fopen((dir + name).c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data + 1, 1, size - 1, f);
  std::fclose(f);
  t710::CPrtFunCommData ctx;
  ctx.moduleDir = dir;
  if (kind == 2) {
    char out[1024];
    t710::GetAppendedPublicInfo((dir + name).c_str(), "MatchKey", out, sizeof out);
    std::string version;
    t710::ReadAppendedVersionInfo(version, dir);
  } else {
    t710::load_config(ctx, name.c_str(), kind + 1);
  }
  // The tables only grow in the library; keep the run's memory flat.
  t710::SystemStatusTable.clear();
  t710::WarningStatusTable.clear();
  t710::ErrorStatusTable.clear();
  t710::SubCpuStatusTable.clear();
  t710::RibbonTypeTable.clear();
  t710::RibbonSliceTable.clear();
  return 0;
}
