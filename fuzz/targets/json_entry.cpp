// The JSON entry of the printer library, loaded the way hosts load it: any
// request text, any claimed length within the text, a result buffer of the
// size the input asks for.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_env.h"

namespace {

using InitFn = uint64_t (*)(const char*, int, char*, int*);
using FuncFn = int (*)(const char*, int, char*, int*);
InitFn g_init = nullptr;
FuncFn g_func = nullptr;

// Starts the library; a refusal ends the run, which would otherwise spend
// every input on it.
void Start() {
  char msg[256] = {};
  int len = sizeof msg;
  if (const uint64_t r = g_init("|LogInit:2|", 11, msg, &len)) {
    std::fprintf(stderr, "the library did not start (%llu): %s\n", static_cast<unsigned long long>(r), msg);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!fuzzenv::OwnNetwork()) {
    // Discovery would broadcast on the machine's real networks.
    std::fprintf(stderr, "no network namespace of our own: not running the JSON entry\n");
    std::exit(fuzzenv::kSkip);
  }
  if (!fuzzenv::PrivateSdkFolders()) {
    std::fprintf(stderr, "no lock directory of our own: not running the JSON entry\n");
    std::exit(fuzzenv::kSkip);
  }
  void* so = dlopen(PQ5X_LIBDIR "/libVTPQ5x.so", RTLD_NOW | RTLD_LOCAL);
  if (!so) {
    std::fprintf(stderr, "%s\n", dlerror());
    std::exit(1);
  }
  g_init = reinterpret_cast<InitFn>(dlsym(so, "VTPQ5x_Lib_Init"));
  g_func = reinterpret_cast<FuncFn>(dlsym(so, "VTPQ5x_Prt_Func"));
  static uint64_t (*clear)() = reinterpret_cast<uint64_t (*)()>(dlsym(so, "VTPQ5x_Lib_Clear"));
  if (!g_init || !g_func || !clear) std::exit(1);
  Start();
  // The library's threads end before the temp root goes.
  std::atexit([] { clear(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // First byte: result capacity (0 gives a null buffer); the rest the request.
  if (size < 1) return 0;
  const int capacity = data[0] * 32;
  std::string request(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<char> out(static_cast<size_t>(capacity) + 1, 'Z');
  int len = capacity;
  g_func(request.c_str(), static_cast<int>(request.size()), capacity ? out.data() : nullptr, &len);
  // A request that ended the library (or the entry refusing to run) leaves
  // it started again for the next input.
  std::vector<char> probe(256);
  int plen = static_cast<int>(probe.size());
  static const char kInfo[] = R"({"Cmd":"GetLibInfo"})";
  if (g_func(kInfo, sizeof kInfo - 1, probe.data(), &plen) == 10323) Start();
  return 0;
}
