// Card transport against the simulated printer on loopback: a 20 MiB print
// data request through the command runner (sliced above 3 MiB, and forced
// into 100 slices) and through the raw piece writer, each as a ratio to
// socat moving the same file over loopback in the same run (goal: 0.8 or
// more); and one status round trip as a ratio to a raw echo.
// The ".../kept" forms run on a kept device connection (Tcp_ConnectKeep with
// a network device object); the ".../test_clock" forms put the exchanges'
// own pauses (5 ms before each exchange, 10 ms after a write-only one) on an
// auto-advancing test clock, which shows what everything else costs. The
// round trips show the pauses apart ("pause_us": slept, or skipped by the
// test clock) and the rest of a call beside a raw echo, and beside the same
// request sent raw to the same printer on a connection of the same kind,
// after the same pause when the pauses are slept ("rest_ratio_to_same_printer_raw":
// the connect, the printer's own work and the wake-up after a pause are in both).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../CmdTableLoad.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "io/CmdImg.h"
#include "io/VTCmd.h"
#include "io/incIoctl.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTClock.h"
#include "transport/ToolFunction.h"

using namespace vtpq5x;

namespace {

constexpr size_t kBytes = 20u << 20;
// The pause before each exchange.
constexpr int kPauseMs = 5;

void LoadLibrary() {
  LoadCommandTable();
  VTTcpSetTimeOut(20000, 20000);
}

int FreePort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  close(fd);
  return ntohs(a.sin_port);
}

// Bytes per second of socat copying the file into a socat sink on loopback.
double SocatRate() {
  static double rate = 0;
  if (rate > 0) return rate;
  const std::string file = "/tmp/pq5x_bench_" + std::to_string(getpid()) + ".bin";
  { std::ofstream(file, std::ios::binary) << std::string(kBytes, '\x5A'); }
  double best = 0;
  for (int round = 0; round < 3; ++round) {
    const std::string port = std::to_string(FreePort());
    const pid_t sink = fork();
    if (sink == 0) {
      execlp("socat", "socat", "-u", ("TCP-LISTEN:" + port + ",bind=127.0.0.1,reuseaddr").c_str(), "OPEN:/dev/null",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the listener comes up
    const auto t0 = std::chrono::steady_clock::now();
    const std::string cmd = "socat -u FILE:" + file + " TCP:127.0.0.1:" + port;
    const int rc = std::system(cmd.c_str());
    int status = 0;
    waitpid(sink, &status, 0);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (rc == 0 && s > 0) best = std::max(best, kBytes / s);
  }
  std::remove(file.c_str());
  rate = best;
  return rate;
}

struct Printer {
  Printer() {
    LoadLibrary();
    server = std::make_unique<vtsim::SimTcpServer>(sim);
    char out[8192] = {0};
    VTAddTcpPrt("127.0.0.1", server->Port(), out);
    conn = out;
    VTSelectPrt(conn.c_str(), nullptr, nullptr);
    thread = GetTlsThreadParam(0);
    thread->m_strPrtName = conn;
    thread->m_strSeries = "VQ4100";
  }
  vtsim::PrinterSim sim;
  std::unique_ptr<vtsim::SimTcpServer> server;
  std::string conn;
  CThreadParam* thread = nullptr;
};

void PrintData(benchmark::State& state, uint8_t slice) {
  Printer p;
  const std::vector<uint8_t> data(kBytes - 32, 0x5A);
  auto* item = new CCustomData();
  item->SetData("PrintData", data.data(), static_cast<int32_t>(data.size()), true, false);
  CustomDataList fill{item};
  std::string hs, hr;
  double seconds = 0;
  for (auto _ : state) {
    item->m_bFillAlready = false;
    const auto t0 = std::chrono::steady_clock::now();
    if (FunGenerateCmdSendToPrt(p.thread, &fill, "SendColorData", &hs, &hr, 1, slice) != 0)
      state.SkipWithError("send failed");
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  FreeCustomDataList(fill);
  const double rate = state.iterations() * static_cast<double>(kBytes) / seconds;
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kBytes));
  state.counters["ratio_to_socat"] = rate / SocatRate();
}

void BM_PrintDataSlicedAbove3MiB(benchmark::State& state) { PrintData(state, 0); }
void BM_PrintDataForced100Slices(benchmark::State& state) { PrintData(state, 1); }

// A loopback peer that reads everything it gets.
struct Drain : vtsim::LoopbackPeer {
  Drain()
      : vtsim::LoopbackPeer([](int c) {
          std::vector<char> buf(1 << 16);
          while (recv(c, buf.data(), buf.size(), 0) > 0) {
          }
        }) {}
};

double RawEchoSeconds();

// The system clock that also counts the real time its sleeps took: the
// exchanges' own pauses, shown apart from the rest of a round trip.
// Only the measuring thread's sleeps count, not the library's own threads'.
struct CountingClock : VTSystemClock {
  void SleepMs(uint32_t ms) override {
    if (std::this_thread::get_id() != measured) return VTSystemClock::SleepMs(ms);
    const auto t0 = std::chrono::steady_clock::now();
    VTSystemClock::SleepMs(ms);
    slept += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  std::thread::id measured = std::this_thread::get_id();
  double slept = 0;  // seconds
};

// The auto-advancing test clock that counts the real time its skipped
// sleeps took on the measuring thread (a yield each): the pause's stand-in,
// not part of the rest.
struct CountingTestClock : VTTestClock {
  CountingTestClock() : VTTestClock(true) {}
  void SleepMs(uint32_t ms) override {
    if (std::this_thread::get_id() != measured) return VTTestClock::SleepMs(ms);
    const auto t0 = std::chrono::steady_clock::now();
    VTTestClock::SleepMs(ms);
    slept += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  std::thread::id measured = std::this_thread::get_id();
  double slept = 0;  // real seconds
};

// Modes of a run: bit 0 a kept device connection, bit 1 the test clock.
struct RunMode {
  explicit RunMode(int64_t mode, int port, CThreadParam* t) : thread(t) {
    previous = VTSetClock(mode & 2 ? static_cast<VTClock*>(&clock) : &counting);
    clockSet = true;
    if (mode & 1) {
      g_commData->m_options |= VT_OPT_TCP_CONNECT_KEEP;
      char info[1024] = {0};
      if (VTTcp_ConnDev("127.0.0.1", port, info) == 0) {
        kept = info;
        saved = thread->m_strPrtName;
        thread->m_strPrtName = kept;
      }
    }
  }
  ~RunMode() {
    if (!kept.empty()) {
      thread->m_strPrtName = saved;
      VTTcp_CloseDev(kept.c_str());
    }
    g_commData->m_options &= ~static_cast<uint32_t>(VT_OPT_TCP_CONNECT_KEEP);
    if (clockSet) VTSetClock(previous);  // null: the system clock again
  }
  bool Ok(int64_t mode) const { return !(mode & 1) || !kept.empty(); }
  // The pauses of the exchanges: real seconds slept on the system clock, or
  // what the test clock skipped.
  // Call right before the measured loop.
  void Mark() {
    counting.slept = 0;
    clock.slept = 0;
    skippedAtMark = clock.SleptMs();
  }
  double Skipped() const { return (clock.SleptMs() - skippedAtMark) / 1000.0; }
  // Round trip, pause and the rest of one call, and the rest beside a raw echo
  // and beside the same request sent raw to the same printer over a
  // connection of the same kind (one-shot or kept), when measured.
  void Report(benchmark::State& state, double seconds, double samePrinterRaw = 0) const {
    const double n = static_cast<double>(state.iterations());
    state.counters["pause_us"] = (counting.slept + Skipped()) * 1e6 / n;
    const double rest = (seconds - counting.slept - clock.slept) / n;
    state.counters["rest_us"] = rest * 1e6;
    state.counters["rest_ratio_to_raw_echo"] = rest / RawEchoSeconds();
    if (samePrinterRaw > 0) state.counters["rest_ratio_to_same_printer_raw"] = rest / samePrinterRaw;
  }
  CThreadParam* thread;
  CountingClock counting;
  CountingTestClock clock;
  uint64_t skippedAtMark = 0;
  VTClock* previous = nullptr;
  bool clockSet = false;
  std::string kept, saved;
};

void BM_SendDataInPieces(benchmark::State& state) {
  LoadLibrary();
  Drain drain;
  char out[8192] = {0};
  VTAddTcpPrt("127.0.0.1", drain.Port(), out);
  const std::string conn = out;
  VTSelectPrt(conn.c_str(), nullptr, nullptr);
  CThreadParam* t = GetTlsThreadParam(0);
  t->m_strPrtName = conn;
  RunMode mode(state.range(0), drain.Port(), t);
  if (!mode.Ok(state.range(0))) state.SkipWithError("no kept connection");
  const std::vector<uint8_t> data(kBytes, 0x5A);
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    if (SendDataInPieces(data.data(), static_cast<int32_t>(data.size())) != 0) state.SkipWithError("send failed");
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kBytes));
  state.counters["ratio_to_socat"] = state.iterations() * static_cast<double>(kBytes) / seconds / SocatRate();
  state.counters["wall_ms"] = seconds * 1000 / state.iterations();
}

// One raw request and answer on a kept loopback connection: the baseline.
double RawEchoSeconds() {
  static double best = 0;
  if (best > 0) return best;
  vtsim::LoopbackPeer echo([](int c) {
    char b[512];
    ssize_t n;
    while ((n = recv(c, b, sizeof b, 0)) > 0) send(c, b, static_cast<size_t>(n), 0);
  });
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(echo.Port()));
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return 1;
  char req[20] = {}, ans[64];
  const int n = 2000;
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) {
    send(fd, req, sizeof req, 0);
    recv(fd, ans, sizeof ans, 0);
  }
  best = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
  close(fd);
  return best;
}

// One status request and its answer on a connection of its own, straight
// to the simulated printer: what the printer side of a one-shot exchange
// costs (the simulator starts a thread per connection).
// With pauseMs, each exchange comes that long after the last one (the pause
// not timed), as the library's exchanges do on the system clock.
double OneShotRawSeconds(Printer& p, const char* command = "GetPrtStatus", int pauseMs = 0) {
  CVTCmd* cmd = FindPrtCmd(p.thread, command, 1);
  if (!cmd) return 0;
  uint8_t* frame = nullptr;
  int32_t len = 0;
  cmd->GenerateCmdHexStr(nullptr, &frame, &len, false);
  std::unique_ptr<uint8_t[]> owned(frame);
  if (!frame || len <= 0) return 0;
  const int n = 200;
  double s = 0;
  for (int i = 0; i < n; ++i) {
    if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    const auto t0 = std::chrono::steady_clock::now();
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(p.server->Port()));
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      close(fd);
      return 0;
    }
    send(fd, frame, static_cast<size_t>(len), 0);
    uint8_t ans[512];
    recv(fd, ans, sizeof ans, 0);
    close(fd);
    s += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  return s / n;
}

// The same request and answer on one kept connection to the simulated
// printer: what the printer side of a kept exchange costs.
double KeptRawSeconds(Printer& p, const char* command = "GetPrtStatus", int pauseMs = 0) {
  CVTCmd* cmd = FindPrtCmd(p.thread, command, 1);
  if (!cmd) return 0;
  uint8_t* frame = nullptr;
  int32_t len = 0;
  cmd->GenerateCmdHexStr(nullptr, &frame, &len, false);
  std::unique_ptr<uint8_t[]> owned(frame);
  if (!frame || len <= 0) return 0;
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(p.server->Port()));
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(fd);
    return 0;
  }
  const int n = pauseMs > 0 ? 200 : 1000;
  double s = 0;
  for (int i = 0; i < n; ++i) {
    if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    const auto t0 = std::chrono::steady_clock::now();
    send(fd, frame, static_cast<size_t>(len), 0);
    uint8_t ans[512];
    recv(fd, ans, sizeof ans, 0);
    s += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  close(fd);
  return s / n;
}

void BM_GetPrtStatusRoundTrip(benchmark::State& state) {
  Printer p;
  RunMode mode(state.range(0), p.server->Port(), p.thread);
  if (!mode.Ok(state.range(0))) state.SkipWithError("no kept connection");
  CKeyDoc doc;
  std::string hs, hr;
  double seconds = 0;
  mode.Mark();
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    if (ParsePrtStatus(p.thread, "", &doc, &hs, &hr) != 0) state.SkipWithError("status failed");
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  // Above 1: how many raw echoes one status exchange costs.
  state.counters["ratio_to_raw_echo"] = seconds / state.iterations() / RawEchoSeconds();
  state.counters["round_trip_us"] = seconds * 1e6 / state.iterations();
  state.counters["raw_echo_us"] = RawEchoSeconds() * 1e6;
  double raw = 0;
  const int pause = state.range(0) & 2 ? 0 : kPauseMs;
  if (!(state.range(0) & 1)) {
    raw = OneShotRawSeconds(p, "GetPrtStatus", pause);
    state.counters["one_shot_raw_us"] = raw * 1e6;
  } else {
    raw = KeptRawSeconds(p, "GetPrtStatus", pause);
    state.counters["kept_raw_us"] = raw * 1e6;
    // Above 1: how many raw kept exchanges with the same printer one costs.
    if (raw > 0) state.counters["ratio_to_kept_raw"] = seconds / state.iterations() / raw;
  }
  mode.Report(state, seconds, raw);
}

// The same for a command of the raw port way (a series without the framed
// reader), whose answer is shorter than the area it is read into: the read
// ends with the data at hand, with no idle turn after it.
void BM_PortWayRoundTrip(benchmark::State& state) {
  Printer p;
  p.sim.SetSeries("T710");
  p.sim.Script("RawStatus", {0, {5, 0x34, 0x12}});
  p.thread->m_strSeries = "T710";
  RunMode mode(state.range(0), p.server->Port(), p.thread);
  if (!mode.Ok(state.range(0))) state.SkipWithError("no kept connection");
  std::string hs, hr;
  double seconds = 0;
  mode.Mark();
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    if (FunGenerateCmdSendToPrt(p.thread, nullptr, "RawStatus", &hs, &hr, 1, 0) != 0)
      state.SkipWithError("raw status failed");
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["ratio_to_raw_echo"] = seconds / state.iterations() / RawEchoSeconds();
  state.counters["round_trip_us"] = seconds * 1e6 / state.iterations();
  const int pause = state.range(0) & 2 ? 0 : kPauseMs;
  const double raw =
      state.range(0) & 1 ? KeptRawSeconds(p, "RawStatus", pause) : OneShotRawSeconds(p, "RawStatus", pause);
  state.counters[state.range(0) & 1 ? "kept_raw_us" : "one_shot_raw_us"] = raw * 1e6;
  p.thread->m_strSeries = "VQ4100";
  mode.Report(state, seconds, raw);
}

}  // namespace

BENCHMARK(BM_PrintDataSlicedAbove3MiB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintDataForced100Slices)->Unit(benchmark::kMillisecond)->Iterations(3);
// Argument: bit 0 kept connection, bit 1 pauses on the test clock.
BENCHMARK(BM_SendDataInPieces)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GetPrtStatusRoundTrip)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PortWayRoundTrip)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
