// Five print planes of 2,796,320 bytes each, one exchange apiece through the
// connection layer, to the packet printer on loopback; reported as a ratio
// to socat moving the same bytes over loopback in the same run, socat's own
// start taken out: "ratio_to_socat" of the rates (above 1: faster than
// socat) and "time_ratio_to_socat" of the times (below 1: faster than
// socat), with socat's figures and a plain in-process socket copy beside.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../common/LoopbackCopy.h"
#include "../common/OutsideTools.h"
#include "PacketPrinterSim.h"
#include "SimTransports.h"
#include "io/T710Comm.h"

namespace {

constexpr size_t kPlane = 2796320;
constexpr int kPlanes = 5;
constexpr size_t kPacket = 32 + kPlane;
constexpr size_t kTotal = kPlanes * kPacket;

// socat moving the planes' bytes, its start taken out, once a run.
const benchsupport::ToolFigure& Socat() {
  static const benchsupport::ToolFigure figure = benchsupport::SocatSeconds(kTotal);
  return figure;
}

std::vector<uint8_t> PlanePacket(uint8_t plane) {
  std::vector<uint8_t> p(kPacket, 0x5A);
  const uint32_t count = static_cast<uint32_t>(24 + kPlane);
  const uint8_t head[8] = {0x1B, 0x44, 0x00, 0x00, uint8_t(count), uint8_t(count >> 8), uint8_t(count >> 16),
                           uint8_t(count >> 24)};
  std::memcpy(p.data(), head, 8);
  std::memset(p.data() + 8, 0, 24);
  p[8] = plane;
  return p;
}

void BM_FivePlanesOverLoopback(benchmark::State& state) {
  vtsim::PacketPrinterSim prt;
  vtsim::SimTcpServer tcp(prt);
  t710::VTTcpSetTimeOut(20000, 20000);
  const std::string dev = t710::NetAddDiscovered("00AABBCCDDEE", "BENCH", "127.0.0.1", tcp.Port(), 1);
  if (t710::VTSelectPrt(dev.c_str(), nullptr, nullptr) != 0) {
    state.SkipWithError("select failed");
    return;
  }
  std::vector<std::vector<uint8_t>> planes;
  for (uint8_t i = 0; i < kPlanes; ++i) planes.push_back(PlanePacket(i));
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (const auto& p : planes) {
      uint8_t ack[8];
      int got = 0, written = 0;
      if (t710::VTPortWriteAndRead(p.data(), static_cast<int>(p.size()), ack, sizeof ack, &got, &written) != 0 ||
          written != static_cast<int>(p.size()))
        state.SkipWithError("plane not sent");
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  t710::VTCloseSelectPrt();
  const double ours = seconds / static_cast<double>(state.iterations());
  const double copy = benchsupport::LoopbackCopySeconds(kTotal);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kTotal));
  state.counters["ours_ms"] = ours * 1e3;
  state.counters["ratio_to_socat"] = ours > 0 ? Socat().seconds / ours : 0;
  state.counters["time_ratio_to_socat"] = Socat().seconds > 0 ? ours / Socat().seconds : 0;
  state.counters["socat_ms"] = Socat().seconds * 1e3;
  state.counters["socat_start_ms"] = Socat().start * 1e3;
  state.counters["loopback_copy_ms"] = copy * 1e3;
  state.counters["time_ratio_to_loopback_copy"] = copy > 0 ? ours / copy : 0;
}

}  // namespace

BENCHMARK(BM_FivePlanesOverLoopback)->Unit(benchmark::kMillisecond)->UseRealTime();
