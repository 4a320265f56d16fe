// Status queries through the JSON entry of the real library against the
// simulated printer on loopback: GetPrtStatus as a ratio to a bare framed
// exchange of the same command, and GetPrtVersionInfo on a T710 (three
// sub-calls) as a ratio to a VQ4100 (one command of its own).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"
#include "io/CmdImg.h"
#include "io/VTCmd.h"

namespace {

// Loads the SDK library at run time and times JSON requests against a simulated printer served
// over loopback TCP. The library is loaded and initialised once, on first use, and its entry
// points are shared by the whole process. Each benchmark opens a printer for its own duration,
// sends requests through one common call helper, and divides its mean time by a baseline that is
// measured once and then kept.
struct Lib {
  void* so = nullptr;
  decltype(&::VTPQ5x_Lib_Init) init = nullptr;
  decltype(&::VTPQ5x_Prt_Func) func = nullptr;
  decltype(&::VTPQ5x_ConnNetworkDev) conn = nullptr;
  decltype(&::VTPQ5x_DisconnDev) disconn = nullptr;
};

Lib& TheLib() {
  static Lib l;
  if (!l.so) {
    l.so = dlopen((std::string(PQ5X_LIBDIR) + "/libVTPQ5x.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!l.so) return l;
    l.init = reinterpret_cast<decltype(l.init)>(dlsym(l.so, "VTPQ5x_Lib_Init"));
    l.func = reinterpret_cast<decltype(l.func)>(dlsym(l.so, "VTPQ5x_Prt_Func"));
    l.conn = reinterpret_cast<decltype(l.conn)>(dlsym(l.so, "VTPQ5x_ConnNetworkDev"));
    l.disconn = reinterpret_cast<decltype(l.disconn)>(dlsym(l.so, "VTPQ5x_DisconnDev"));
    char msg[256];
    int len = sizeof msg;
    // The 11 is the length of the option string without its terminator. This runs once, straight
    // after loading, so it precedes every connect and request.
    l.init("|LogInit:0|", 11, msg, &len);
  }
  return l;
}

// A simulated printer of one series, opened for this thread.
struct Printer {
  explicit Printer(int series, const char* name) {
    sim.SetSeries(name);
    // The series is set before the server starts, and the server must be up before its port can be
    // read for the address.
    server = std::make_unique<vtsim::SimTcpServer>(sim);
    const std::string at = "127.0.0.1:" + std::to_string(server->Port());
    TheLib().conn(series, at.c_str(), &handle);
  }
  ~Printer() { TheLib().disconn(handle); }
  // Declared before the server, so it is destroyed after it; the disconnect in the destructor body
  // comes before both.
  vtsim::PrinterSim sim;
  std::unique_ptr<vtsim::SimTcpServer> server;
  VTPQ5x_HANDLE handle = 0;
};

bool Call(const std::string& req) {
  // Kept between calls so that no timed request pays for allocating 64 KiB. Each reply overwrites
  // the last, and callers learn only whether the return code was 0.
  static std::vector<char> buf(65536);
  int len = static_cast<int>(buf.size());
  return TheLib().func(req.c_str(), static_cast<int>(req.size()), buf.data(), &len) == 0;
}

double SecondsPer(const std::string& req, int n) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) Call(req);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
}

// One GetPrtStatus frame written on a fresh connection and its answer read,
// nothing else: the floor under the entry.
double BareExchangeSeconds(const Printer& p) {
  // Google Benchmark may run a benchmark function several times to settle its iteration count; the
  // kept value spares repeating the 200 exchanges.
  static double best = 0;
  if (best > 0) return best;
  vtpq5x::CVTCmd* cmd = p.sim.Table()->FindCmd("VQ4100_S_GetPrtStatus");
  uint8_t* frame = nullptr;
  int32_t frameLen = 0;
  cmd->GenerateCmdHexStr(nullptr, &frame, &frameLen, false);
  // Frees the generated array on return; the loop goes on using the raw pointer.
  std::unique_ptr<uint8_t[]> owned(frame);
  const int n = 200;
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Turns off Nagle's delay, so the small frame leaves at once and no coalescing wait enters the
    // baseline.
    int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(p.server->Port()));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    send(fd, frame, static_cast<size_t>(frameLen), 0);
    uint8_t head[20];
    size_t got = 0;
    // TCP may deliver the 20 header bytes in pieces, so reading goes on until they are all in or
    // the connection ends.
    while (got < sizeof head) {
      ssize_t r = recv(fd, head + got, sizeof head - got, 0);
      if (r <= 0) break;
      got += static_cast<size_t>(r);
    }
    // The length of the rest of the answer, low byte first: 2C 01 00 00 gives 44 + 256 = 300 bytes
    // still to read.
    size_t left = head[12] | (head[13] << 8) | (head[14] << 16) | (static_cast<size_t>(head[15]) << 24);
    std::vector<uint8_t> rest(left);
    got = 0;
    while (got < left) {
      ssize_t r = recv(fd, rest.data() + got, left - got, 0);
      if (r <= 0) break;
      got += static_cast<size_t>(r);
    }
    close(fd);
  }
  best = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
  return best;
}

void BM_GetPrtStatusEntry(benchmark::State& state) {
  Printer p(0, "VQ4100");
  const std::string req = R"({"Cmd":"GetPrtStatus"})";
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    if (!Call(req)) state.SkipWithError("GetPrtStatus failed");
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  // The baseline is taken after the loop, outside the timed span, while the printer is still up.
  // At 300 us per request and 100 us per bare exchange, the counter reads 3.
  state.counters["ratio_to_bare_exchange"] = seconds / state.iterations() / BareExchangeSeconds(p);
}

double Vq4100VersionSeconds() {
  static double s = 0;
  if (s > 0) return s;
  Printer p(0, "VQ4100");
  // One untimed request first, so that any first-query cost stays out of the mean of 100.
  Call(R"({"Cmd":"GetPrtVersionInfo"})");
  s = SecondsPer(R"({"Cmd":"GetPrtVersionInfo"})", 100);
  return s;
}

void BM_VersionInfoVQ4100(benchmark::State& state) {
  Printer p(0, "VQ4100");
  for (auto _ : state)
    if (!Call(R"({"Cmd":"GetPrtVersionInfo"})")) state.SkipWithError("GetPrtVersionInfo failed");
}

void BM_VersionInfoT710(benchmark::State& state) {
  // Must come before the T710 is opened: requests name no handle, and the VQ4100 used here is
  // disconnected again by the time this returns.
  const double base = Vq4100VersionSeconds();
  Printer p(1, "T710");
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    if (!Call(R"({"Cmd":"GetPrtVersionInfo"})")) state.SkipWithError("GetPrtVersionInfo failed");
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["ratio_to_vq4100"] = seconds / state.iterations() / base;
}

}  // namespace

BENCHMARK(BM_GetPrtStatusEntry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VersionInfoVQ4100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VersionInfoT710)->Unit(benchmark::kMicrosecond);
