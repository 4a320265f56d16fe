// The printer library's settings file VTPQ5x.xml as its start reads it from
// the library folder; the accepted-printer check it feeds then runs.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "api/PrtFun.h"
#include "fuzz_env.h"
#include "runtime/PrtFunCommData.h"

namespace {

std::string g_dir;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_dir = fuzzenv::PrivateTempDir() + "/library";
  if (mkdir(g_dir.c_str(), 0700) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vtpq5x;
  FILE* f = std::fopen((g_dir + "/VTPQ5x.xml").c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  g_commData = new CPrtFunCommData();
  if (InitXmlFileAt(g_dir) == 0) {
    IsPrtInSeriesList("tcp://MakerVQ4100@VQ4100$192.168.0.2");
    IsPrtInSeriesList("usb://@$1");
  }
  delete g_commData;
  g_commData = nullptr;
  return 0;
}
