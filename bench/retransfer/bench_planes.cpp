// Five print planes of 2,796,320 bytes each, one exchange apiece through the
// connection layer, to the packet printer on loopback; reported as a ratio
// to socat moving the same bytes over loopback in the same run:
// "ratio_to_socat" of the rates (above 1: faster than socat) and
// "time_ratio_to_socat" of the times (below 1: faster than socat).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PacketPrinterSim.h"
#include "SimTransports.h"
#include "io/T710Comm.h"

namespace {

constexpr size_t kPlane = 2796320;
constexpr int kPlanes = 5;
constexpr size_t kPacket = 32 + kPlane;
constexpr size_t kTotal = kPlanes * kPacket;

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

bool Listening(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(fd);
  return ok;
}

// Bytes per second of socat copying the planes' bytes into a socat sink.
double SocatRate() {
  static double rate = 0;
  if (rate > 0) return rate;
  const std::string file = "/tmp/t710_planes_" + std::to_string(getpid()) + ".bin";
  { std::ofstream(file, std::ios::binary) << std::string(kTotal, '\x5A'); }
  double best = 0;
  for (int round = 0; round < 3; ++round) {
    const std::string port = std::to_string(FreePort());
    // A sink that serves one connection after the readiness probe's.
    const pid_t sink = fork();
    if (sink == 0) {
      execlp("socat", "socat", "-u", ("TCP-LISTEN:" + port + ",bind=127.0.0.1,reuseaddr,fork").c_str(),
             "OPEN:/dev/null", static_cast<char*>(nullptr));
      _exit(127);
    }
    while (!Listening(std::stoi(port))) std::this_thread::yield();
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = std::system(("socat -u FILE:" + file + " TCP:127.0.0.1:" + port).c_str());
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    kill(sink, SIGTERM);
    int status = 0;
    waitpid(sink, &status, 0);
    if (rc == 0 && s > 0) best = std::max(best, kTotal / s);
  }
  std::remove(file.c_str());
  rate = best;
  return rate;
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
  const double rate = state.iterations() * static_cast<double>(kTotal) / seconds;
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kTotal));
  state.counters["ratio_to_socat"] = rate / SocatRate();
  state.counters["time_ratio_to_socat"] = SocatRate() / rate;
  state.counters["socat_ms"] = kTotal / SocatRate() * 1e3;
}

}  // namespace

BENCHMARK(BM_FivePlanesOverLoopback)->Unit(benchmark::kMillisecond)->UseRealTime();
