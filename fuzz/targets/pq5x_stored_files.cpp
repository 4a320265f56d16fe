// The printer library's own stored files as its start reads them from the
// library folder: the command table VTPQ5x_Img and the configuration
// VTPQ5x_Cfg, both scrambled. First byte: bit 0 picks the file, bit 1 stores
// the rest as it is instead of scrambling it (the stored bytes themselves);
// the rest is the file. The lookups the configuration feeds then run.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "api/PrtFun.h"
#include "io/ImgScramble.h"
#include "io/comm/ConnManager.h"
#include "fuzz_env.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTThreadParam.h"

namespace {

std::string g_dir;

void Store(const char* name, const std::string& bytes) {
  const std::string path = g_dir + "/" + name;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) std::abort();
  for (size_t at = 0; at < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + at, bytes.size() - at);
    if (n <= 0) std::abort();
    at += static_cast<size_t>(n);
  }
  close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_dir = fuzzenv::PrivateTempDir() + "/library";
  if (mkdir(g_dir.c_str(), 0700) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  using namespace vtpq5x;
  const bool table = data[0] & 1;
  const bool raw = data[0] & 2;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const char* name = table ? "VTPQ5x_Img" : "VTPQ5x_Cfg";
  Store(name, raw ? text : img::Scramble(text));
  g_commData = new CPrtFunCommData();
  if (InitVTPQ5xFileAt(g_dir, name, table ? 1 : 2) == 0 && !table) {
    // What the rows feed, for every series and value the file named.
    CThreadParam thread;
    for (const std::string& series : VTGetConfiguredSeries()) {
      thread.m_strSeries = series;
      int32_t dpi, w, h;
      double cw, ch;
      GetCardEditInfo(&thread, &dpi, &w, &h, &cw, &ch);
      GetIcmSharpFirst(&thread);
      GetSeriesByPrtName(("usb://Maker@" + series + "$1").c_str());
    }
    for (const RibbonTypeRow& r : VTRibbonTypeTable()) {
      GetRibbonNameByType(r.id);
      GetFilmDescByType(r.id);
    }
    FunCheckSlice("YMCKO");
    for (const SliceRow& r : VTSliceTable()) FunCheckSlice(r.id);
  }
  delete g_commData;
  g_commData = nullptr;
  ClearRibbonTypeTables();
  ConnResetLists();
  return 0;
}
