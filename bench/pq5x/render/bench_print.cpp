// Print data of a whole 600-dpi YMCKO face: panels and frames against a bare
// copy of the same bytes, LZO1X-1 of one plane against lzop -1, sending the
// face to the simulated printer against socat moving the same bytes (its
// start taken out, a plain in-process socket copy beside it), and the
// saved-job drain. Each figure is a ratio to its baseline of the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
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
#include "render/PrintJob.h"
#include "render/VTPrtDraw.h"
#include "render/VTPrtPrnDataAux.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTClock.h"
#include "transport/ToolFunction.h"

using namespace vtpq5x;

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

void LoadLibrary() {
  LoadCommandTable();
  VTTcpSetTimeOut(20000, 20000);
}

RibbonConfig Ymcko() {
  RibbonConfig cfg;
  cfg.slices = {{"Y", "Yellow", 0}, {"M", "Magenta", 0}, {"C", "Cyan", 0}, {"K", "Black", 0}, {"O", "Overlay", 255}};
  cfg.ribbons = {{1, "YMCKO", "Y,M,C,K,O", "", ""}};
  return cfg;
}

// A thread context with committed YMC, K and O canvases of a drawn face.
struct Face {
  CThreadParam t;
  DrawContext* draw = nullptr;
  explicit Face(const char* series = "VQ4100") {
    t.m_strSeries = series;
    InitCanvasDefaultParam(&t, 0);
    auto d = std::make_unique<DrawContext>();
    draw = d.get();
    t.SetDrawContext(std::move(d), 0, 0);
    for (const char* s : {"YMC", "K", "O"}) {
      void* c = draw->CreateCanvas(t.m_canvasWidth, t.m_canvasHeight, 1, 1, t.m_resolution, t.m_marginX,
                                   t.m_marginY, t.m_printableWidth, t.m_printableHeight);
      t.SetCanvas(s, c);
      int idx = -1;
      draw->SetRectangle(c, std::string(s) == "YMC" ? 0xC03020 : 0, 1, 0, 1);
      draw->DrawRectangle(c, 100, 100, 900, 500, &idx);
      draw->CommitCanvas(c);
    }
  }
};

void BM_FaceToFrames(benchmark::State& state) {
  LoadLibrary();
  Face face;
  CVTCmd* cmd = FindPrtCmd(&face.t, "PrintCard", 1);
  if (!cmd) return state.SkipWithError("no PrintCard command");
  CFilmParam p;
  p.ribbonType = 1;
  double ours = 0, copy = 0, fresh = 0, planes = 0;
  size_t bytes = 0;
  // Baseline: one memcpy pass over the job's output bytes into a buffer kept
  // warm across the run, so no allocator or page-fault state enters it.
  std::vector<uint8_t> warm;
  // Likewise one job runs untimed first: it maps the buffers that later jobs
  // of the process find kept for them.
  {
    CFilmFactory f;
    SendItems items;
    if (f.SetFilmRibbonInfo(&face.t, &p, Ymcko()) || f.MakeColorData(&face.t) ||
        FunGetSendData(&face.t, "PrintCard", cmd, &f, items))
      return state.SkipWithError("panel data failed");
  }
  for (auto _ : state) {
    auto t0 = Clock::now();
    CFilmFactory f;
    SendItems items;
    if (f.SetFilmRibbonInfo(&face.t, &p, Ymcko()) || f.MakeColorData(&face.t))
      return state.SkipWithError("panel data failed");
    planes += Seconds(t0);
    if (FunGetSendData(&face.t, "PrintCard", cmd, &f, items)) return state.SkipWithError("frames failed");
    ours += Seconds(t0);
    bytes = 0;
    for (auto& i : items) bytes += i->data.size();
    if (warm.size() < bytes) warm.assign(bytes, 1);
    t0 = Clock::now();
    size_t at = 0;
    for (auto& i : items) {
      std::memcpy(warm.data() + at, i->data.data(), i->data.size());
      at += i->data.size();
    }
    benchmark::DoNotOptimize(warm.data());
    benchmark::ClobberMemory();
    copy += Seconds(t0);
    // For reference only: the same copy into fresh memory, page faults included.
    t0 = Clock::now();
    {
      std::unique_ptr<uint8_t[]> dst(new uint8_t[bytes]);
      at = 0;
      for (auto& i : items) {
        std::memcpy(dst.get() + at, i->data.data(), i->data.size());
        at += i->data.size();
      }
      benchmark::DoNotOptimize(dst.get());
      benchmark::ClobberMemory();
    }
    fresh += Seconds(t0);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["ours_ms"] = 1000 * ours / n;
  state.counters["memcpy_ms"] = 1000 * copy / n;
  state.counters["planes_ms"] = 1000 * planes / n;  // of ours: the panel planes, before the frames
  state.counters["ratio_to_memcpy"] = copy > 0 ? ours / copy : 0;
  state.counters["ratio_to_fresh_memcpy"] = fresh > 0 ? ours / fresh : 0;
}
// A hundred jobs: the first few of a process run slower while the memory
// they reuse settles (seen for some 30 jobs), which twenty jobs let weigh
// on the mean.
BENCHMARK(BM_FaceToFrames)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_CompressPlane(benchmark::State& state) {
  LoadLibrary();
  Face face;
  CFilmParam p;
  p.ribbonType = 1;
  CFilmFactory f;
  if (f.SetFilmRibbonInfo(&face.t, &p, Ymcko()) || f.MakeColorData(&face.t))
    return state.SkipWithError("panel data failed");
  const auto& plane = f.m_colorData[0]->m_cmdData;  // Y
  const int32_t n = static_cast<int32_t>(plane.size()) - kPanelHeaderLen;
  std::vector<uint8_t> out(static_cast<size_t>(n + n / 16 + 67) + kPanelHeaderLen);
  const std::string file = "/tmp/pq5x_plane_" + std::to_string(getpid()) + ".bin";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(plane.data()) + kPanelHeaderLen, n);
  double ours = 0, lzop = 0;
  int32_t len = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    if (GetCompressDataEx(n, plane.data(), out.data(), n + n / 16 + 67, &len)) return state.SkipWithError("lzo");
    ours += Seconds(t0);
    t0 = Clock::now();
    if (std::system(("lzop -1 -f -q -o " + file + ".lzo " + file).c_str()) != 0)
      return state.SkipWithError("lzop missing");
    lzop += Seconds(t0);
  }
  std::remove(file.c_str());
  std::remove((file + ".lzo").c_str());
  state.counters["compressed"] = len;
  state.counters["ratio_to_lzop"] = lzop > 0 ? ours / lzop : 0;
}
BENCHMARK(BM_CompressPlane)->Unit(benchmark::kMillisecond)->Iterations(5);

// The system clock that counts the real time its sleeps take on the
// measuring thread (an exchange's pause may be slept in two parts).
struct PauseCounter : VTSystemClock {
    void SleepMs(uint32_t ms) override {
        if (std::this_thread::get_id() != measured) return VTSystemClock::SleepMs(ms);
        const auto t0 = Clock::now();
        VTSystemClock::SleepMs(ms);
        Count(t0);
    }
    void SleepUntilUs(uint64_t deadlineUs) override {
        if (std::this_thread::get_id() != measured) return VTSystemClock::SleepUntilUs(deadlineUs);
        const auto t0 = Clock::now();
        VTSystemClock::SleepUntilUs(deadlineUs);
        Count(t0);
    }
    void Count(Clock::time_point t0) { slept += Seconds(t0); }
    std::thread::id measured = std::this_thread::get_id();
    double slept = 0;
};

// The library's exchanges pause 5 ms before each request.
constexpr double kPauseSeconds = 0.005;

void BM_SendFaceToPrinter(benchmark::State& state) {
    LoadLibrary();
    vtsim::PrinterSim sim;
    sim.SetSeries("VQ4100");
    vtsim::SimTcpServer server(sim);
    char out[8192] = {0};
    VTAddTcpPrt("127.0.0.1", server.Port(), out);
    const std::string conn = out;
    VTSelectPrt(conn.c_str(), nullptr, nullptr);
    CThreadParam* thread = GetTlsThreadParam(0);
    thread->m_strPrtName = conn;
    thread->m_strSeries = "VQ4100";
    Face face;
    CVTCmd* cmd = FindPrtCmd(thread, "PrintCard", 1);
    CFilmParam p;
    p.ribbonType = 1;
    CFilmFactory f;
    SendItems items;
    if (!cmd || f.SetFilmRibbonInfo(&face.t, &p, Ymcko()) || f.MakeColorData(&face.t) ||
        FunGetSendData(&face.t, "PrintCard", cmd, &f, items))
        return state.SkipWithError("panel data failed");
    size_t bytes = 0;
    for (auto& i : items) bytes += i->data.size();
    PauseCounter clock;
    VTClock* previous = VTSetClock(&clock);
    // One send first: the connection's first use and the printer's start.
    if (FunSendDataToPrint(thread, cmd, items, nullptr, true)) return state.SkipWithError("send failed");
    clock.slept = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (FunSendDataToPrint(thread, cmd, items, nullptr, true)) return state.SkipWithError("send failed");
        seconds += Seconds(t0);
    }
    VTSetClock(previous);
    const double n = static_cast<double>(state.iterations());
    const double ours = seconds / n;
    // What the send costs beyond the pauses its exchanges must make, one
    // exchange a panel.
    const double pauses = kPauseSeconds * static_cast<double>(items.size());
    const double rest = ours - pauses;
    const benchsupport::ToolFigure socat = benchsupport::SocatSeconds(bytes);
    const double copy = benchsupport::LoopbackCopySeconds(bytes);
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["pauses_ms"] = pauses * 1e3;
    state.counters["slept_ms"] = clock.slept / n * 1e3;
    state.counters["rest_ms"] = rest * 1e3;
    state.counters["socat_ms"] = socat.seconds * 1e3;
    state.counters["socat_start_ms"] = socat.start * 1e3;
    state.counters["loopback_copy_ms"] = copy * 1e3;
    // Below 1: faster than socat; the goal is at most 1.1.
    state.counters["ratio_to_socat"] = socat.seconds > 0 ? rest / socat.seconds : 0;
    state.counters["ratio_to_loopback_copy"] = copy > 0 ? rest / copy : 0;
}
// Ten faces: a face's five exchanges each connect, send and close.
BENCHMARK(BM_SendFaceToPrinter)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SavedJobDrain(benchmark::State& state) {
  LoadLibrary();
  char tmpl[] = "/tmp/pq5x_drain_XXXXXX";
  if (!mkdtemp(tmpl)) return state.SkipWithError("mkdtemp");
  DrawContext::SetPreViewPath((std::string(tmpl) + "/").c_str());
  g_commData->m_keepImgData = 1;
  g_commData->m_savePrnFile = &SavePrnFileHook;
  double drain = 0, queue = 0;
  for (auto _ : state) {
    Face face;
    CVTCmd* cmd = FindPrtCmd(&face.t, "PrintCard", 1);
    CFilmParam p;
    p.ribbonType = 1;
    CFilmFactory f;
    SendItems items;
    f.SetFilmRibbonInfo(&face.t, &p, Ymcko());
    f.MakeColorData(&face.t);
    FunGetSendData(&face.t, "PrintCard", cmd, &f, items);
    auto t0 = Clock::now();
    SaveTmpImgAndPrnData(&face.t, items);
    queue += Seconds(t0);
    t0 = Clock::now();
    ProcessPrintCardDrawObjQueue(0, 1);
    drain += Seconds(t0);
  }
  std::system(("rm -rf " + std::string(tmpl)).c_str());
  DrawContext::SetPreViewPath(nullptr);
  state.counters["hand_over_ms"] = 1000 * queue / state.iterations();
  state.counters["save_ms"] = 1000 * drain / state.iterations();
  // Jobs per second the clean-up thread can save against its one-a-turn rate (20/s).
  state.counters["ratio_to_turn_rate"] = drain > 0 ? (state.iterations() / drain) / 20.0 : 0;
}
BENCHMARK(BM_SavedJobDrain)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
