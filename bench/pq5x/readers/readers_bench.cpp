// The magnetic-encoder module protocol.
//  - BM_MagWriteRead/<ms>: a two-track write and a read-back of the module
//    behind transfer functions that take <ms> for every printer command (0
//    and 5 ms simulated round trip). Reports the printer commands and the
//    wall time of one write and read, and the ratio of that wall time to
//    what the protocol's own pauses (measured on the clock) and the round
//    trips add up to in the same run: near 1 means nothing else costs.
//  - BM_FrameCrc: request frames (CRC-16/XMODEM) of 200 random bytes
//    against python3's binascii.crc_hqx over the same bytes, as a ratio.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "MagModuleSim.h"
#include "readers/ACTMagRW.h"
#include "runtime/VTClock.h"

using namespace vtpq5x;

namespace {

// The system clock, counting what the protocol sleeps.
class CountingClock : public VTSystemClock {
 public:
  void SleepMs(uint32_t ms) override {
    slept += ms;
    VTSystemClock::SleepMs(ms);
  }
  std::atomic<uint64_t> slept{0};
};

vtsim::MagModuleSim* g_mag = nullptr;
int g_rttMs = 0;
std::atomic<uint64_t> g_commands{0};

void RoundTrip() {
  ++g_commands;
  if (g_rttMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(g_rttMs));
}

uint32_t Send(const uint8_t* data, uint32_t count, int32_t) {
  RoundTrip();
  g_mag->Feed(data, count);
  return 0;
}

uint32_t Recv(uint8_t* buffer, uint32_t* count, uint32_t) {
  RoundTrip();
  *count = static_cast<uint32_t>(g_mag->Read(buffer, *count));
  return 0;
}

uint32_t Swipe() {
  RoundTrip();
  g_mag->Swipe();
  return 0;
}

void BM_MagWriteRead(benchmark::State& state) {
  vtsim::MagModuleSim mag;
  g_mag = &mag;
  g_rttMs = static_cast<int>(state.range(0));
  static const ACTMagIO io{Send, Recv, Swipe};
  ACTInit(&io);
  CountingClock clock;
  VTClock* previous = VTSetClock(&clock);
  const std::string t1 = "%B1234567890123456^CARDHOLDER/TEST^2512101?";
  const std::string t2 = ";1234567890123456=25121010000000000?";
  double wall = 0;
  uint64_t commands = 0, slept = 0;
  for (auto _ : state) {
    MagTracksData w;
    std::memset(&w, 0, sizeof w);
    std::memcpy(w.track1, t1.data(), t1.size());
    w.track1Len = static_cast<uint16_t>(t1.size());
    std::memcpy(w.track2, t2.data(), t2.size());
    w.track2Len = static_cast<uint16_t>(t2.size());
    const uint64_t c0 = g_commands, s0 = clock.slept;
    const auto t0 = std::chrono::steady_clock::now();
    uint32_t err = 0;
    MagTracksData r;
    std::memset(&r, 0, sizeof r);
    if (ACTMagWriteTracksData(3, &w, &err) != 0 || ACTMagReadTracksData(3, &r, &err) != 0 ||
        std::string(reinterpret_cast<char*>(r.track1), r.track1Len) != t1) {
      state.SkipWithError("module operation failed");
      break;
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    commands += g_commands - c0;
    slept += clock.slept - s0;
  }
  VTSetClock(previous);
  const double n = static_cast<double>(state.iterations());
  state.counters["printer_commands"] = static_cast<double>(commands) / n;
  state.counters["wall_ms"] = wall * 1000 / n;
  const double floorMs = (static_cast<double>(slept) + static_cast<double>(commands) * g_rttMs) / n;
  state.counters["pause_and_round_trip_ms"] = floorMs;
  state.counters["ratio_to_pauses_and_round_trips"] = floorMs > 0 ? wall * 1000 / n / floorMs : 0;
}

// Nanoseconds per crc_hqx call of python3 over the payloads in the file.
double PythonCrcNs(const std::string& file, size_t frames) {
  const std::string cmd =
      "python3 -c \"import binascii,sys,time\n"
      "d=open(sys.argv[1],'rb').read()\n"
      "n=int(sys.argv[2]); s=len(d)//n\n"
      "p=[d[i*s:(i+1)*s] for i in range(n)]\n"
      "best=1e9\n"
      "for r in range(5):\n"
      " t=time.perf_counter()\n"
      " for x in p: binascii.crc_hqx(x,0)\n"
      " best=min(best,(time.perf_counter()-t)/n)\n"
      "print(best*1e9)\" " +
      file + " " + std::to_string(frames);
  double ns = 0;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    if (std::fscanf(p, "%lf", &ns) != 1) ns = 0;
    pclose(p);
  }
  return ns;
}

void BM_FrameCrc(benchmark::State& state) {
  constexpr size_t kFrames = 4096, kPayload = 200;
  std::mt19937 rng(7);
  std::vector<uint8_t> payloads(kFrames * kPayload);
  for (auto& b : payloads) b = static_cast<uint8_t>(rng());
  const std::string file = "/tmp/pq5x_crc_bench_" + std::to_string(getpid()) + ".bin";
  if (FILE* f = std::fopen(file.c_str(), "wb")) {
    std::fwrite(payloads.data(), 1, payloads.size(), f);
    std::fclose(f);
  }
  const double pythonNs = PythonCrcNs(file, kFrames);
  std::remove(file.c_str());
  uint8_t frame[ACT_FRAME_MAX];
  uint64_t check = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (size_t i = 0; i < kFrames; ++i) {
      uint32_t len = sizeof frame;
      PackData(frame, &len, 'C', '7', payloads.data() + i * kPayload, kPayload);
      check += frame[len - 1];
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  benchmark::DoNotOptimize(check);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kFrames));
  const double frameNs = seconds * 1e9 / static_cast<double>(state.iterations() * kFrames);
  state.counters["frame_ns"] = frameNs;
  state.counters["python_crc_hqx_ns"] = pythonNs;
  state.counters["ratio_to_python"] = pythonNs > 0 ? frameNs / pythonNs : 0;
}

}  // namespace

BENCHMARK(BM_MagWriteRead)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FrameCrc)->Unit(benchmark::kMicrosecond);
