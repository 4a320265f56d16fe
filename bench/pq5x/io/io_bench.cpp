// Print-data throughput to the simulated printer over loopback, against a
// plain socket copy of the same bytes; frames built and checked per second.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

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
  if (g_commData) return;
  g_commData = new CPrtFunCommData();
  std::ifstream in(PQ5X_CMDTABLE_OUTPUT, std::ios::binary);
  std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string text;
  DescrambleCmdFile(reinterpret_cast<const uint8_t*>(stored.data()), static_cast<int64_t>(stored.size()), &text,
                    nullptr);
  g_commData->m_pCmdParseAll.reset(InitCmdParse("CmdParse", text.data(), static_cast<int64_t>(text.size())));
}

// A sink on 127.0.0.1 that reads everything and answers one byte per count bytes.
class Sink {
 public:
  Sink()
      : m_peer([](int c) {
          std::vector<char> buf(1 << 16);
          size_t got = 0;
          ssize_t n;
          while ((n = recv(c, buf.data(), buf.size(), 0)) > 0) {
            got += static_cast<size_t>(n);
            if (got >= kPrintBytes) {
              send(c, "k", 1, 0);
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

void BM_PrintDataTransfer(benchmark::State& state) {
  LoadLibrary();
  vtsim::PrinterSim sim;
  vtsim::SimTcpServer server(sim);
  Sink sink;
  char out[8192] = {0};
  VTAddTcpPrt("127.0.0.1", server.Port(), out);
  VTSelectPrt(out, nullptr, nullptr);
  CThreadParam* t = GetTlsThreadParam(0);
  t->m_strPrtName = out;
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
  double framed = 0, raw = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    CWriteAndReadData x(frame, len, cmd->AnswerLength(), cmd, t);
    uint64_t r = x.SendDataToPrt();
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (r != 0) state.SkipWithError("exchange failed");
    framed += s;
    raw += PlainCopySeconds(sink.Port(), plain);
    state.SetIterationTime(s);
  }
  delete[] frame;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * len);
  state.counters["ratio_to_plain_copy"] = raw > 0 ? framed / raw : 0;
  server.Stop();
  VTDeleteAllTls();
}
BENCHMARK(BM_PrintDataTransfer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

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
