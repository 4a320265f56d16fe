// The settings groups of the printer library as a host reaches them: any
// request text through the JSON entry, on a thread bound to one of two
// simulated printers on the loopback (the VQ4100's own group commands, the
// T710's composed groups). First byte: which printer; the rest the request.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "PrinterSim.h"
#include "SimTransports.h"
#include "fuzz_env.h"

namespace {

using InitFn = uint64_t (*)(const char*, int, char*, int*);
using FuncFn = int (*)(const char*, int, char*, int*);
InitFn g_init = nullptr;
FuncFn g_func = nullptr;
std::vector<std::unique_ptr<vtsim::PrinterSim>> g_sims;
std::vector<std::unique_ptr<vtsim::SimTcpServer>> g_servers;
std::vector<std::string> g_names;

int Run(const std::string& request, std::string* reply = nullptr) {
  std::vector<char> out(8192, 0);
  int len = static_cast<int>(out.size());
  const int rc = g_func(request.c_str(), static_cast<int>(request.size()), out.data(), &len);
  if (reply) reply->assign(out.data());
  return rc;
}

// Starts the library; a refusal ends the run, which would otherwise spend
// every input on it.
void Init() {
  char msg[256] = {};
  int len = sizeof msg;
  if (const uint64_t r = g_init("|LogInit:2|", 11, msg, &len)) {
    std::fprintf(stderr, "the library did not start (%llu): %s\n", static_cast<unsigned long long>(r), msg);
    std::abort();
  }
}

// Starts the library and opens both printers; their names as opened.
void Start() {
  Init();
  g_names.clear();
  const char* series[] = {"VQ4100", "T710"};
  for (size_t i = 0; i < g_servers.size(); ++i) {
    std::string reply;
    Run(std::string(R"({"Cmd":"OpenPrinter","PrinterSeries":")") + series[i] + R"(","ServerIpPort":"127.0.0.1:)" +
            std::to_string(g_servers[i]->Port()) + "\"}",
        &reply);
    const std::string key = "\"PrinterName\":";
    size_t at = reply.find(key);
    std::string name;
    if (at != std::string::npos && (at = reply.find('"', at + key.size())) != std::string::npos)
      name = reply.substr(at + 1, reply.find('"', at + 1) - at - 1);
    g_names.push_back(name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!fuzzenv::OwnNetwork()) {
    std::fprintf(stderr, "no network namespace of our own: not running the settings groups\n");
    std::exit(fuzzenv::kSkip);
  }
  if (!fuzzenv::PrivateSdkFolders()) {
    std::fprintf(stderr, "no lock directory of our own: not running the settings groups\n");
    std::exit(fuzzenv::kSkip);
  }
  void* so = dlopen(PQ5X_LIBDIR "/libVTPQ5x.so", RTLD_NOW | RTLD_LOCAL);
  if (!so) {
    std::fprintf(stderr, "%s\n", dlerror());
    std::exit(1);
  }
  g_init = reinterpret_cast<InitFn>(dlsym(so, "VTPQ5x_Lib_Init"));
  g_func = reinterpret_cast<FuncFn>(dlsym(so, "VTPQ5x_Prt_Func"));
  if (!g_init || !g_func) std::exit(1);
  // The library's own threads end before anything static goes away: one
  // start and clear first makes its statics, then the clear at exit is
  // registered after them and runs before they are destroyed.
  static uint64_t (*clear)() = reinterpret_cast<uint64_t (*)()>(dlsym(so, "VTPQ5x_Lib_Clear"));
  if (!clear) std::exit(1);
  Init();
  clear();
  std::atexit([] { clear(); });
  for (const char* s : {"VQ4100", "T710"}) {
    g_sims.push_back(std::make_unique<vtsim::PrinterSim>());
    g_sims.back()->SetSeries(s);
    g_servers.push_back(std::make_unique<vtsim::SimTcpServer>(*g_sims.back()));
  }
  Start();
  for (const std::string& n : g_names)
    if (n.empty()) {
      std::fprintf(stderr, "a simulated printer did not open\n");
      std::exit(1);
    }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string& name = g_names[data[0] % g_names.size()];
  if (Run(R"({"Cmd":"UseConnection","PrinterName":")" + name + "\"}") == 10323) {
    Start();
    return 0;
  }
  Run(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
#if !PLAQUETTE_FUZZING
  if (std::getenv("PQ5X_FUZZ_TRACE"))
    std::fprintf(stderr, "requests so far: %zu %zu\n", g_sims[0]->RequestCount(), g_sims[1]->RequestCount());
#endif
  // A request that closed a printer or ended the library: start again.
  if (Run(R"({"Cmd":"UseConnection","PrinterName":")" + name + "\"}") != 0) {
    Run(R"({"Cmd":"ClosePrinter","PrinterName":")" + g_names[0] + "\"}");
    Run(R"({"Cmd":"ClosePrinter","PrinterName":")" + g_names[1] + "\"}");
    Start();
  }
  return 0;
}
