// The exchange's answer reader against a printer on 127.0.0.1 that answers
// every request with the input's bytes and hangs up: framed answers cut,
// resynchronised, too long or never finished, and plain answers matched to
// their request.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cmd_table_env.h"
#include "fuzz_env.h"
#include "loopback_peer.h"
#include "io/WriteAndReadData.h"
#include "io/incIoctl.h"
#include "runtime/VTClock.h"
#include "runtime/VTThreadParam.h"

namespace {

using namespace vtpq5x;

std::vector<CVTCmd*> g_cmds;
std::string g_conn;

// What the printer sends for the next request: the answer, and whether its
// first 12 bytes take the request's magic, code and sequence number (with the
// header checksum made to fit), so inputs reach the checks past the header.
std::mutex g_lock;
std::vector<uint8_t> g_answer;
bool g_fixHeader = false;

void Serve(int c) {
  std::vector<uint8_t> req;
  uint8_t buf[4096];
  // The library writes a small request in one piece; the probe connection
  // of the printer's registration sends nothing.
  ssize_t n = recv(c, buf, sizeof buf, 0);
  if (n <= 0) return;
  req.assign(buf, buf + n);
  std::vector<uint8_t> ans;
  bool fix;
  {
    std::lock_guard<std::mutex> g(g_lock);
    ans = g_answer;
    fix = g_fixHeader;
  }
  if (fix && ans.size() >= 20 && req.size() >= 12) {
    std::memcpy(ans.data(), req.data(), 12);
    uint32_t sum = 0;
    for (int i = 0; i < 16; ++i) sum += ans[i];
    ans[16] = static_cast<uint8_t>(sum);
    ans[17] = static_cast<uint8_t>(sum >> 8);
  }
  fuzzenv::SendAllAndHangUp(c, ans.data(), ans.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzenv::PrivateTempDir();
  g_commData = new CPrtFunCommData();
  const std::string text = fuzzenv::StoredCmdTableText();
  CmdParseAll* table = InitCmdParse("CmdParse", text.data(), static_cast<int64_t>(text.size()));
  if (table)
    for (auto& kv : table->m_vtCmdParse) g_cmds.push_back(kv.second.get());
  g_commData->m_pCmdParseAll.reset(table);
  // Sleeps of the library pass at once; socket waits stay real and short.
  static VTTestClock clock(true);
  VTSetClock(&clock);
  VTTcpSetTimeOut(200, 200);
  const int port = fuzzenv::StartLoopbackPeer(Serve);
  char out[8192] = {0};
  if (port <= 0 || VTAddTcpPrt("127.0.0.1", port, out) != 0) std::abort();
  g_conn = out;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || g_cmds.empty()) return 0;
  CVTCmd* cmd = g_cmds[data[0] % g_cmds.size()];
  {
    std::lock_guard<std::mutex> g(g_lock);
    g_fixHeader = data[1] & 1;
    g_answer.assign(data + 2, data + size);
  }
  if (VTSelectPrt(g_conn.c_str(), nullptr, nullptr) != 0) return 0;
  CThreadParam* t = GetTlsThreadParam(0);
  if (!t) return 0;
  t->m_strPrtName = g_conn;
  t->m_strSeries = "VQ4100";
  uint8_t* frame = nullptr;
  int32_t len = 0;
  const std::string reqHex = cmd->GenerateCmdHexStr(nullptr, &frame, &len, true);
  if (!frame || len < 1) {
    delete[] frame;
    return 0;
  }
  {
    CWriteAndReadData x(frame, len, cmd->AnswerLength(), cmd, t);
    if (x.SendDataToPrt() == 0) {
      uint16_t rc = 0;
      cmd->CheckCmdHexDataOk(reqHex, x.GetRevHexStr(), &rc);
    }
  }
  delete[] frame;
  return 0;
}
