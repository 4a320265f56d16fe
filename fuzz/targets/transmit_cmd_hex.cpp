// The raw pass-through's "CmdHex" text: dotted or plain hex, odd lengths,
// non-hex characters and very long texts, turned into the bytes that go
// out. A loopback printer that echoes each request stands in for a real one.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <thread>

#include "api/JsonDoc.h"
#include "api/PrtFun.h"
#include "cmd_table_env.h"
#include "fuzz_env.h"
#include "loopback_peer.h"
#include "io/incIoctl.h"
#include "runtime/VTClock.h"
#include "runtime/VTThreadParam.h"

namespace {

using namespace vtpq5x;

std::string g_conn;

void Serve(int c) {
  uint8_t buf[4096];
  ssize_t n;
  while ((n = recv(c, buf, sizeof buf, 0)) > 0)
    if (send(c, buf, static_cast<size_t>(n), MSG_NOSIGNAL) != n) break;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzenv::PrivateTempDir();
  g_commData = new CPrtFunCommData();
  const std::string text = fuzzenv::StoredCmdTableText();
  g_commData->m_pCmdParseAll.reset(InitCmdParse("CmdParse", text.data(), static_cast<int64_t>(text.size())));
  static VTTestClock clock(true);
  VTSetClock(&clock);
  VTTcpSetTimeOut(200, 200);
  const int port = fuzzenv::StartLoopbackPeer(Serve, true);
  char out[8192] = {0};
  if (port <= 0 || VTAddTcpPrt("127.0.0.1", port, out) != 0) std::abort();
  g_conn = out;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (VTSelectPrt(g_conn.c_str(), nullptr, nullptr) != 0) return 0;
  CThreadParam* t = GetTlsThreadParam(0);
  if (!t) return 0;
  t->m_strPrtName = g_conn;
  t->m_strSeries = "VQ4100";
  CJsonDoc request;
  request.SetValue(1, "Cmd", "DirectTransmitCmd");
  request.SetValue(0, "CmdHex", std::string(reinterpret_cast<const char*>(data), size));
  std::string reply;
  DirectTransmitCmd(request, reply);
  return 0;
}
