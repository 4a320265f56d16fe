// The retransfer library's settings file as its initialisation reads it.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_env.h"
#include "runtime/T710Config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = fuzzenv::PrivateTempDir() + "/";
  FILE* f = std::fopen((dir + "Retransfer710_SDKCfg.xml").c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  t710::CPrtFunCommData ctx;
  ctx.moduleDir = dir;
  t710::InitXmlFile(ctx);
  return 0;
}
