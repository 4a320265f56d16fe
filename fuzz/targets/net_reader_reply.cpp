// Replies of the reader behind a network printer's extra port: a loopback
// service answers every request with the input's bytes and hangs up. The
// first byte picks the operation and whether it wants hex text or bytes; the
// rest is the reply, JSON or not, with codes, keys and hex of any size.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cmd_table_env.h"
#include "fuzz_env.h"
#include "loopback_peer.h"
#include "io/incIoctl.h"
#include "readers/VTNetReader.h"
#include "runtime/VTClock.h"
#include "runtime/VTThreadParam.h"

namespace {

using namespace vtpq5x;

std::string g_conn;
std::mutex g_lock;
std::vector<uint8_t> g_reply;

// One request in, the reply out; the registration's probe sends nothing.
void Serve(int c) {
  uint8_t buf[4096];
  if (recv(c, buf, sizeof buf, 0) <= 0) return;
  std::vector<uint8_t> reply;
  {
    std::lock_guard<std::mutex> g(g_lock);
    reply = g_reply;
  }
  fuzzenv::SendAllAndHangUp(c, reply.data(), reply.size());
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
  // The same service stands for the printer and for its reader port.
  const int port = fuzzenv::StartLoopbackPeer(Serve);
  char out[8192] = {0};
  if (port <= 0 || VTAddTcpPrt("127.0.0.1", port, out) != 0) std::abort();
  g_conn = out;
  g_commData->m_prtTcpPortEx = port;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  {
    std::lock_guard<std::mutex> g(g_lock);
    g_reply.assign(data + 1, data + size);
  }
  if (VTSelectPrt(g_conn.c_str(), nullptr, nullptr) != 0) return 0;
  CThreadParam* t = GetTlsThreadParam(0);
  if (!t) return 0;
  t->m_strPrtName = g_conn;
  t->m_strSeries = "VQ4100";
  const int hex = (data[0] >> 3) & 1;
  const char* key = "K";
  switch (data[0] & 7) {
    case 0: {
      char k[64] = {0};
      Marigold_TCP_RW_Open(0, 1, 1, nullptr, k);
      if (k[50]) __builtin_trap();
      break;
    }
    case 1:
      Marigold_TCP_RW_Close(key);
      break;
    case 2: {
      char snr[16];
      unsigned int len = sizeof snr;
      Marigold_TCP_RW_FindCard(key, 2, hex, 0, 'A', snr, &len);
      if (len > sizeof snr) __builtin_trap();
      break;
    }
    case 3: {
      char atr[8];
      unsigned char len = sizeof atr;
      Marigold_TCP_RW_CPU_Reset(key, hex, 'B', atr, &len);
      if (len > sizeof atr) __builtin_trap();
      break;
    }
    case 4: {
      unsigned char resp[32];
      unsigned int len = sizeof resp;
      const unsigned char apdu[] = "0084000008";
      Marigold_TCP_RW_CPU_APDU(key, hex, 1, apdu, 10, resp, &len);
      if (len > sizeof resp) __builtin_trap();
      break;
    }
    case 5: {
      const unsigned char pwd[] = "FFFFFFFFFFFF";
      Marigold_TCP_RW_M1_Verify(key, hex, 0x60, 4, pwd);
      break;
    }
    case 6: {
      char block[33] = {0};
      Marigold_TCP_RW_M1_Read(key, hex, 4, block);
      break;
    }
    default: {
      const char block[33] = "00112233445566778899AABBCCDDEEFF";
      Marigold_TCP_RW_M1_Write(key, hex, 4, block);
      break;
    }
  }
  return 0;
}
