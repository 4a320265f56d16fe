// Print-data throughput to the simulated printer over loopback, against a
// plain socket copy of the same bytes; frames built and checked per second.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <thread>

#include "../CmdTableLoad.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "io/CmdImg.h"
#include "io/IoRuntime.h"
#include "io/VTCmd.h"
#include "io/WriteAndReadData.h"
#include "io/incIoctl.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTThreadParam.h"

using namespace vtpq5x;

namespace {

constexpr size_t kPrintBytes = 20u << 20;

void LoadLibrary() {
  LoadCommandTable();
}

// A sink on 127.0.0.1 that reads everything and, per count bytes, sends the
// given answer: one byte for the plain copy, the printer's own framed answer
// for the library. It does no more work per byte than a plain reader, so a
// library exchange against it shows the library's share alone.
class Sink {
 public:
  Sink(size_t count, std::vector<uint8_t> answer)
      : m_peer([count, answer = std::move(answer)](int c) {
          std::vector<char> buf(1 << 16);
          size_t got = 0;
          ssize_t n;
          while ((n = recv(c, buf.data(), buf.size(), 0)) > 0) {
            got += static_cast<size_t>(n);
            if (got >= count) {
              send(c, answer.data(), answer.size(), MSG_NOSIGNAL);
              got = 0;
            }
          }
        }) {}
  int Port() const { return m_peer.Port(); }

 private:
  vtsim::LoopbackPeer m_peer;
};

double PlainCopySeconds(int port, const std::vector<uint8_t>& data) {
  auto t0 = std::chrono::steady_clock::now();
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  size_t off = 0;
  while (off < data.size()) {
    ssize_t n = send(fd, data.data() + off, data.size() - off, MSG_NOSIGNAL);
    if (n <= 0) break;
    off += static_cast<size_t>(n);
  }
  char k;
  recv(fd, &k, 1, 0);
  close(fd);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// One colour-data exchange of the library with the printer at port.
double LibrarySendSeconds(const std::string& conn, CVTCmd* cmd, const uint8_t* frame, int32_t len, uint64_t* r) {
  CThreadParam* t = GetTlsThreadParam(0);
  t->m_strPrtName = conn;
  t->m_strSeries = "VQ4100";
  auto t0 = std::chrono::steady_clock::now();
  CWriteAndReadData x(frame, len, cmd->AnswerLength(), cmd, t);
  *r = x.SendDataToPrt();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

std::string AddPrinter(int port) {
  char out[8192] = {0};
  VTAddTcpPrt("127.0.0.1", port, out);
  VTSelectPrt(out, nullptr, nullptr);
  return out;
}

// ratio_to_plain_copy: the library with the simulated printer against a plain
// socket copy of the same frame bytes; library_ratio: the library against a
// bare sink that gives the printer's answer, i.e. the library's own share
// (what the first ratio has beyond it is the simulator's share).
void BM_PrintDataTransfer(benchmark::State& state) {
  LoadLibrary();
  vtsim::PrinterSim sim;
  vtsim::SimTcpServer server(sim);
  const std::string simConn = AddPrinter(server.Port());
  CThreadParam* t = GetTlsThreadParam(0);
  t->m_strPrtName = simConn;
  t->m_strSeries = "VQ4100";
  CVTCmd* cmd = FindPrtCmd(t, "SendColorData", 1);
  std::vector<uint8_t> payload(kPrintBytes, 0x3C);
  CCustomData data;
  data.SetData("PrintData", payload.data(), static_cast<int32_t>(payload.size()), true, false);
  CustomDataList fill{&data};
  uint8_t* frame = nullptr;
  int32_t len = 0;
  cmd->GenerateCmdHexStr(&fill, &frame, &len, false);
  std::vector<uint8_t> plain(frame, frame + len);
  // The printer's answer to this frame, for the bare sink.
  std::vector<uint8_t> answer;
  {
    vtsim::PrinterSim once;
    for (const vtsim::Output& o : once.Feed(frame, static_cast<size_t>(len)))
      answer.insert(answer.end(), o.bytes.begin(), o.bytes.end());
  }
  Sink plainSink(plain.size(), {'k'});
  Sink framedSink(plain.size(), answer);
  const std::string sinkConn = AddPrinter(framedSink.Port());
  // Per turn the three transfers run back to back; the medians over the turns
  // keep one turn that a busy machine slowed from deciding the figures.
  std::vector<double> framed, raw, lib, simRatio, libRatio;
  for (auto _ : state) {
    uint64_t r = 0;
    const double s = LibrarySendSeconds(simConn, cmd, frame, len, &r);
    if (r != 0) state.SkipWithError("exchange failed");
    const double l = LibrarySendSeconds(sinkConn, cmd, frame, len, &r);
    if (r != 0) state.SkipWithError("exchange with the sink failed");
    const double p = PlainCopySeconds(plainSink.Port(), plain);
    framed.push_back(s);
    lib.push_back(l);
    raw.push_back(p);
    simRatio.push_back(p > 0 ? s / p : 0);
    libRatio.push_back(p > 0 ? l / p : 0);
    state.SetIterationTime(s);
  }
  delete[] frame;
  auto median = [](std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * len);
  state.counters["ratio_to_plain_copy"] = median(simRatio);
  state.counters["library_ratio"] = median(libRatio);
  state.counters["plain_copy_ms"] = median(raw) * 1000;
  state.counters["library_to_sink_ms"] = median(lib) * 1000;
  state.counters["library_to_printer_ms"] = median(framed) * 1000;
  server.Stop();
  VTDeleteAllTls();
}
BENCHMARK(BM_PrintDataTransfer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_FrameBuildAndCheck(benchmark::State& state) {
  LoadLibrary();
  vtsim::PrinterSim sim;
  CThreadParam* t = GetTlsThreadParam(0);
  t->m_strSeries = "VQ4100";
  CVTCmd* cmd = FindPrtCmd(t, "Echo", 1);
  std::vector<uint8_t> payload(static_cast<size_t>(state.range(0)), 0x42);
  for (auto _ : state) {
    CCustomData v;
    v.SetData("Payload", payload.data(), static_cast<int32_t>(payload.size()), true, false);
    CustomDataList fill{&v};
    uint8_t* frame = nullptr;
    int32_t len = 0;
    std::string req = cmd->GenerateCmdHexStr(&fill, &frame, &len, true);
    std::vector<uint8_t> code(frame + 4, frame + 8);
    uint32_t seq = frame[8];
    std::vector<uint8_t> ans = sim.BuildFramedAnswer(code, seq, 0, payload);
    std::string ansHex = iort::BinToHex(ans.data(), static_cast<int64_t>(ans.size()));
    uint16_t rc = 0;
    benchmark::DoNotOptimize(cmd->CheckCmdHexDataOk(req, ansHex, &rc));
    delete[] frame;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameBuildAndCheck)->Arg(16)->Arg(1024);

}  // namespace
