// Card transport against the simulated printer on loopback: a 20 MiB print
// data request through the command runner (sliced above 3 MiB, and forced
// into 100 slices) and through the raw piece writer, each as a ratio to
// socat moving the same file over loopback in the same run, socat's own
// start taken out (goal: 0.8 or more), with a plain in-process socket copy
// beside it; and one status round trip beside a raw echo.
// The ".../kept" forms run on a kept device connection (Tcp_ConnectKeep with
// a network device object); the ".../test_clock" forms put the exchanges'
// own pauses (5 ms before each exchange, 10 ms after a write-only one) on an
// auto-advancing test clock, which shows what everything else costs. The
// round trips show what a call costs beyond the pause its exchange must make
// ("rest_us": the round trip less 5 ms on the system clock, less the real
// time of the skipped sleeps on the test clock; "slept_us" the real time
// slept), beside the median of many raw echoes with the same simulated
// printer on a kept connection ("rest_ratio_to_sim_echo", the goal: at most
// 3), beside a bare echo peer's median, and beside the same request sent raw
// to the same printer on a connection of the same kind, after the same pause
// when the pauses are slept ("rest_ratio_to_same_printer_raw": the connect,
// the printer's own work and the wake-up after a pause are in both). On the
// system clock they also give the medians of the call's parts (to its
// pause, the pause's lateness, from the wake to the return) beside a bare
// loop making the same exchange the same way: sleep to the deadline, one
// send, poll and read ("rest_median_ratio_to_bare_loop").
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/prctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../../common/LoopbackCopy.h"
#include "../../common/OutsideTools.h"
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

// socat moving the bytes, its start taken out, measured once a run.
const benchsupport::ToolFigure& Socat() {
  static const benchsupport::ToolFigure figure = benchsupport::SocatSeconds(kBytes);
  return figure;
}

// Socat's figures and a plain in-process socket copy beside ours (seconds
// for kBytes).
void ReportCopy(benchmark::State& state, double seconds) {
  const double copy = benchsupport::LoopbackCopySeconds(kBytes);
  state.counters["socat_ms"] = Socat().seconds * 1e3;
  state.counters["socat_start_ms"] = Socat().start * 1e3;
  state.counters["loopback_copy_ms"] = copy * 1e3;
  state.counters["ours_ms"] = seconds * 1e3;
  // Rates: above 1 is faster than the baseline.
  state.counters["ratio_to_socat"] = seconds > 0 ? Socat().seconds / seconds : 0;
  state.counters["ratio_to_loopback_copy"] = seconds > 0 ? copy / seconds : 0;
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
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kBytes));
  ReportCopy(state, seconds / static_cast<double>(state.iterations()));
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
  void SleepUntilUs(uint64_t deadlineUs) override {
    if (std::this_thread::get_id() != measured) return VTSystemClock::SleepUntilUs(deadlineUs);
    const auto t0 = std::chrono::steady_clock::now();
    VTSystemClock::SleepUntilUs(deadlineUs);
    const auto t1 = std::chrono::steady_clock::now();
    slept += std::chrono::duration<double>(t1 - t0).count();
    pauseStart = t0;
    pauseEnd = t1;
    deadline = deadlineUs;
  }
  std::thread::id measured = std::this_thread::get_id();
  double slept = 0;  // seconds
  // The last pause on the measuring thread: when it began and ended, and
  // the deadline it slept to (microseconds of the monotonic clock).
  std::chrono::steady_clock::time_point pauseStart, pauseEnd;
  uint64_t deadline = 0;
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
  explicit RunMode(int64_t mode, int port, CThreadParam* t) : thread(t), testClock((mode & 2) != 0) {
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
  // Round trip, pause and the rest of one call (one exchange, one pause),
  // and the rest beside the raw echoes and beside the same request sent raw
  // to the same printer over a connection of the same kind (one-shot or
  // kept), when measured.
  void Report(benchmark::State& state, double seconds, double simEcho, double samePrinterRaw = 0) const {
    const double n = static_cast<double>(state.iterations());
    state.counters["round_trip_us"] = seconds * 1e6 / n;
    state.counters["pause_us"] = (testClock ? Skipped() / n : kPauseMs / 1000.0) * 1e6;
    state.counters["slept_us"] = (counting.slept + clock.slept) * 1e6 / n;
    const double rest = testClock ? (seconds - clock.slept) / n : seconds / n - kPauseMs / 1000.0;
    state.counters["rest_us"] = rest * 1e6;
    const double echo = RawEchoSeconds();
    state.counters["raw_echo_us"] = echo * 1e6;
    state.counters["rest_ratio_to_raw_echo"] = echo > 0 ? rest / echo : 0;
    state.counters["sim_echo_us"] = simEcho * 1e6;
    state.counters["rest_ratio_to_sim_echo"] = simEcho > 0 ? rest / simEcho : 0;
    if (samePrinterRaw > 0) state.counters["rest_ratio_to_same_printer_raw"] = rest / samePrinterRaw;
  }
  CThreadParam* thread;
  const bool testClock;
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
  ReportCopy(state, seconds / static_cast<double>(state.iterations()));
}

// The median of n timed request and answer exchanges of `request` on the
// connected socket fd, each read until `answer` bytes are in.
double MedianExchange(int fd, const uint8_t* request, size_t len, size_t answer, int n) {
  std::vector<double> t;
  t.reserve(static_cast<size_t>(n));
  std::vector<uint8_t> buf(std::max<size_t>(answer, 512));
  for (int i = 0; i < n; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    if (send(fd, request, len, MSG_NOSIGNAL) != static_cast<ssize_t>(len)) return 0;
    size_t got = 0;
    while (got < answer) {
      const ssize_t r = recv(fd, buf.data() + got, buf.size() - got, 0);
      if (r <= 0) return 0;
      got += static_cast<size_t>(r);
    }
    t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  std::nth_element(t.begin(), t.begin() + n / 2, t.end());
  return t[static_cast<size_t>(n / 2)];
}

int ConnectLoopback(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    if (fd >= 0) close(fd);
    return -1;
  }
  return fd;
}

// The command's request frame as the library sends it; empty when the
// command is not known or makes none.
std::vector<uint8_t> RawRequest(Printer& p, const char* command) {
  CVTCmd* cmd = FindPrtCmd(p.thread, command, 1);
  if (!cmd) return {};
  uint8_t* frame = nullptr;
  int32_t len = 0;
  cmd->GenerateCmdHexStr(nullptr, &frame, &len, false);
  std::unique_ptr<uint8_t[]> owned(frame);
  if (!frame || len <= 0) return {};
  return std::vector<uint8_t>(frame, frame + len);
}

// A bare echo peer: the median of many 20-byte requests and their echoes on
// a kept loopback connection, measured anew on each call.
double RawEchoSeconds() {
  vtsim::LoopbackPeer echo([](int c) {
    char b[512];
    ssize_t n;
    while ((n = recv(c, b, sizeof b, 0)) > 0) send(c, b, static_cast<size_t>(n), MSG_NOSIGNAL);
  });
  const int fd = ConnectLoopback(echo.Port());
  if (fd < 0) return 0;
  const uint8_t req[20] = {};
  const double median = MedianExchange(fd, req, sizeof req, sizeof req, 2000);
  close(fd);
  return median;
}

// The raw echo with the same simulated printer: the median of many of the
// command's requests and answers, sent raw on a kept connection.
double SimEchoSeconds(Printer& p, const char* command) {
  const std::vector<uint8_t> request = RawRequest(p, command);
  if (request.empty()) return 0;
  const uint8_t* frame = request.data();
  const int32_t len = static_cast<int32_t>(request.size());
  const int fd = ConnectLoopback(p.server->Port());
  if (fd < 0) return 0;
  // The answer's length, from one exchange.
  uint8_t ans[512];
  send(fd, frame, static_cast<size_t>(len), MSG_NOSIGNAL);
  const ssize_t answer = recv(fd, ans, sizeof ans, 0);
  const double median = answer > 0 ? MedianExchange(fd, frame, static_cast<size_t>(len), static_cast<size_t>(answer), 2000) : 0;
  close(fd);
  return median;
}

// One status request and its answer on a connection of its own, straight
// to the simulated printer: what the printer side of a one-shot exchange
// costs (the simulator starts a thread per connection).
// With pauseMs, each exchange comes that long after the last one (the pause
// not timed), as the library's exchanges do on the system clock.
double OneShotRawSeconds(Printer& p, const char* command = "GetPrtStatus", int pauseMs = 0) {
  const std::vector<uint8_t> request = RawRequest(p, command);
  if (request.empty()) return 0;
  const uint8_t* frame = request.data();
  const int32_t len = static_cast<int32_t>(request.size());
  const int n = 200;
  double s = 0;
  for (int i = 0; i < n; ++i) {
    if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    const auto t0 = std::chrono::steady_clock::now();
    const int fd = ConnectLoopback(p.server->Port());
    if (fd < 0) return 0;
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
  const std::vector<uint8_t> request = RawRequest(p, command);
  if (request.empty()) return 0;
  const uint8_t* frame = request.data();
  const int32_t len = static_cast<int32_t>(request.size());
  const int fd = ConnectLoopback(p.server->Port());
  if (fd < 0) return 0;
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

// What a bare loop pays beyond the pause for the exchange the library must
// make, against the same simulated printer on the same kind of connection:
// (a one-shot connection opened first, as the library opens it ahead of the
// pause,) a sleep to the pause's deadline with the timer slack narrowed as
// the library narrows it, the request in one send, a poll for the answer and
// its reads until it is whole, (the one-shot connection closed). Medians of
// n exchanges: the whole less the pause, how late the sleep woke after its
// deadline, and from the wake to the whole answer.
struct PausedParts {
  double rest = 0, late = 0, answer = 0;
};
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}
double Seconds(const timespec& a, const timespec& b) {
  return static_cast<double>(b.tv_sec - a.tv_sec) + static_cast<double>(b.tv_nsec - a.tv_nsec) * 1e-9;
}
PausedParts PausedRawExchange(Printer& p, const char* command, bool kept, int n) {
  const std::vector<uint8_t> request = RawRequest(p, command);
  if (request.empty()) return {};
  const uint8_t* frame = request.data();
  const int32_t len = static_cast<int32_t>(request.size());
  uint8_t buf[512];
  size_t answer = 0;
  {
    const int fd = ConnectLoopback(p.server->Port());
    if (fd < 0) return {};
    send(fd, frame, static_cast<size_t>(len), MSG_NOSIGNAL);
    const ssize_t r = recv(fd, buf, sizeof buf, 0);
    close(fd);
    if (r <= 0) return {};
    answer = static_cast<size_t>(r);
  }
  int fd = kept ? ConnectLoopback(p.server->Port()) : -1;
  if (kept && fd < 0) return {};
  const int slack = prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
  std::vector<double> rest, late, answerWait;
  bool ok = true;
  for (int i = 0; i < n && ok; ++i) {
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    timespec deadline = start;
    deadline.tv_nsec += kPauseMs * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
      deadline.tv_sec += 1;
      deadline.tv_nsec -= 1000000000L;
    }
    if (!kept && (fd = ConnectLoopback(p.server->Port())) < 0) break;
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
    prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slack), 0, 0, 0);
    timespec woke{};
    clock_gettime(CLOCK_MONOTONIC, &woke);
    ok = send(fd, frame, static_cast<size_t>(len), MSG_NOSIGNAL) == len;
    for (size_t got = 0; ok && got < answer;) {
      pollfd pf{fd, POLLIN, 0};
      ssize_t r = poll(&pf, 1, 20000) == 1 ? recv(fd, buf + got, sizeof buf - got, 0) : -1;
      ok = r > 0;
      if (ok) got += static_cast<size_t>(r);
    }
    if (!kept) close(fd);
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!ok) break;
    rest.push_back(Seconds(start, end) - kPauseMs / 1000.0);
    late.push_back(Seconds(deadline, woke));
    answerWait.push_back(Seconds(woke, end));
  }
  if (kept) close(fd);
  if (!ok) return {};
  return {Median(rest), Median(late), Median(answerWait)};
}

// Medians of the library's exchanges on the system clock: the whole call
// less the pause, from the call to its pause, how late the pause woke after
// its deadline, and from the wake to the call's return.
struct CallParts {
  std::vector<double> rest, before, late, after;
  void Add(std::chrono::steady_clock::time_point t0, std::chrono::steady_clock::time_point t1,
           const CountingClock& c) {
    using std::chrono::duration;
    rest.push_back(duration<double>(t1 - t0).count() - kPauseMs / 1000.0);
    before.push_back(duration<double>(c.pauseStart - t0).count());
    const double end = duration<double>(c.pauseEnd.time_since_epoch()).count();
    late.push_back(end - static_cast<double>(c.deadline) * 1e-6);
    after.push_back(duration<double>(t1 - c.pauseEnd).count());
  }
  // With the bare loop's medians beside them, when it ran.
  void Report(benchmark::State& state, const PausedParts& bare) const {
    if (rest.empty()) return;
    const double r = Median(rest);
    state.counters["rest_median_us"] = r * 1e6;
    state.counters["before_pause_us"] = Median(before) * 1e6;
    state.counters["late_us"] = Median(late) * 1e6;
    state.counters["after_wake_us"] = Median(after) * 1e6;
    if (bare.rest <= 0) return;
    state.counters["bare_loop_us"] = bare.rest * 1e6;
    state.counters["bare_loop_late_us"] = bare.late * 1e6;
    state.counters["bare_loop_answer_us"] = bare.answer * 1e6;
    state.counters["rest_median_ratio_to_bare_loop"] = r / bare.rest;
  }
};

void BM_GetPrtStatusRoundTrip(benchmark::State& state) {
  Printer p;
  RunMode mode(state.range(0), p.server->Port(), p.thread);
  if (!mode.Ok(state.range(0))) state.SkipWithError("no kept connection");
  const bool slept = !(state.range(0) & 2);
  CKeyDoc doc;
  std::string hs, hr;
  double seconds = 0;
  CallParts parts;
  mode.Mark();
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    if (ParsePrtStatus(p.thread, "", &doc, &hs, &hr) != 0) state.SkipWithError("status failed");
    const auto t1 = std::chrono::steady_clock::now();
    seconds += std::chrono::duration<double>(t1 - t0).count();
    if (slept) parts.Add(t0, t1, mode.counting);
  }
  double raw = 0;
  const int pause = slept ? kPauseMs : 0;
  if (!(state.range(0) & 1)) {
    raw = OneShotRawSeconds(p, "GetPrtStatus", pause);
    state.counters["one_shot_raw_us"] = raw * 1e6;
  } else {
    raw = KeptRawSeconds(p, "GetPrtStatus", pause);
    state.counters["kept_raw_us"] = raw * 1e6;
  }
  parts.Report(state, slept ? PausedRawExchange(p, "GetPrtStatus", state.range(0) & 1, 400) : PausedParts{});
  mode.Report(state, seconds, SimEchoSeconds(p, "GetPrtStatus"), raw);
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
  const bool slept = !(state.range(0) & 2);
  std::string hs, hr;
  double seconds = 0;
  CallParts parts;
  mode.Mark();
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    if (FunGenerateCmdSendToPrt(p.thread, nullptr, "RawStatus", &hs, &hr, 1, 0) != 0)
      state.SkipWithError("raw status failed");
    const auto t1 = std::chrono::steady_clock::now();
    seconds += std::chrono::duration<double>(t1 - t0).count();
    if (slept) parts.Add(t0, t1, mode.counting);
  }
  const int pause = slept ? kPauseMs : 0;
  const double raw =
      state.range(0) & 1 ? KeptRawSeconds(p, "RawStatus", pause) : OneShotRawSeconds(p, "RawStatus", pause);
  state.counters[state.range(0) & 1 ? "kept_raw_us" : "one_shot_raw_us"] = raw * 1e6;
  const double simEcho = SimEchoSeconds(p, "RawStatus");
  parts.Report(state, slept ? PausedRawExchange(p, "RawStatus", state.range(0) & 1, 400) : PausedParts{});
  p.thread->m_strSeries = "VQ4100";
  mode.Report(state, seconds, simEcho, raw);
}

}  // namespace

BENCHMARK(BM_PrintDataSlicedAbove3MiB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintDataForced100Slices)->Unit(benchmark::kMillisecond)->Iterations(3);
// Argument: bit 0 kept connection, bit 1 pauses on the test clock.
BENCHMARK(BM_SendDataInPieces)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GetPrtStatusRoundTrip)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PortWayRoundTrip)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
