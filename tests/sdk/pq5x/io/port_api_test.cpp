// Port API argument checks, the port-layer helpers, accepted-device lists,
// discovery records and the stored command table.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "io/ImgScramble.h"
#include "io/basic/iosock.h"
#include "io/comm/ConnManager.h"
#include "io/incIoctl.h"
#include "io_test_env.h"
#include "runtime/VTLog.h"
#include "SimTransports.h"

using namespace iotest;

TEST(PortApi, ArgumentsAndThreadsWithoutPrinter) {
  uint8_t b[4] = {0};
  int32_t r = 0, w = 0;
  std::thread([&] {
    EXPECT_EQ(VTPortWriteAndRead(b, 4, b, 4, &r, nullptr, nullptr, &w, nullptr, 0, nullptr, nullptr, -1), 20504u);
    EXPECT_EQ(VTPortLock(), 20511u);
    EXPECT_EQ(VTPortUnlock(), 20511u);
  }).join();
  EXPECT_EQ(VTPortWriteAndRead(b, 4, b, 4, &r, nullptr, nullptr, &w, nullptr, 2, nullptr, nullptr, -1), 20601u);
  EXPECT_EQ(VTPortWriteAndRead(b, -1, b, 4, &r, nullptr, nullptr, &w, nullptr, 0, nullptr, nullptr, -1), 20601u);
  EXPECT_EQ(VTSelectPrt("ftp://x", nullptr, nullptr), 20500u);
  EXPECT_EQ(VTSelectPrt(nullptr, nullptr, nullptr), 20601u);
  EXPECT_EQ(VTSelectPrt("tcp://unknown@x$IP1.2.3.4X9100FIRE1.", nullptr, nullptr), 20401u);
  EXPECT_EQ(VTTcpSetMut(1, 2), 0u);
  EXPECT_EQ(VTAddTcpPrt(nullptr, 9100, nullptr), 20502u);
  char out[8192];
  EXPECT_EQ(VTAddTcpPrt("127.0.0.1", 1, out), 20804u);  // nothing listens on port 1
  EXPECT_EQ(VTGetNewConnType(nullptr), 0);
  EXPECT_EQ(VTGetNewConnType("tcp://x"), 0);
  VTDeleteAllTls();
}

// Each port function writes its arguments on entry and its result on exit,
// under its own name, as a support engineer reads them in the log.
TEST(PortApi, FunctionsLogTheirArgumentsAndResult) {
  std::string dir = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/port_log_XXXXXX";
  ASSERT_TRUE(mkdtemp(&dir[0]));
  VTLogConfig cfg;
  cfg.level = 5;
  cfg.basePath = dir.c_str();
  cfg.cipherMode = VT_LOG_CIPHER_OFF;
  cfg.decorations = VT_LOG_DECO_FUNCTION;
  ASSERT_EQ(VTLogInit(&cfg), 0u);
  int32_t readT = 0, writeT = 0;
  uint8_t answer[16] = {0};
  int32_t got = 0, sent = 0;
  struct Case {
    const char* function;
    std::function<uint32_t()> call;
    uint32_t result;
    std::vector<std::string> lines;
  } cases[] = {
      {"VTUsbGetTimeOut", [&] { return VTUsbGetTimeOut(&readT, &writeT); }, 0,
       {"[VTUsbGetTimeOut]read_t:0x", ", write_t:0x", "[VTUsbGetTimeOut][Rtn]:0 [Msg]:\n"}},
      {"EnumWhiteIsNotPass", [] { return EnumWhiteIsNotPass("usb", "usb://refused"); }, 0,
       {"[EnumWhiteIsNotPass]mode:usb, device:usb://refused\n",
        "[EnumWhiteIsNotPass]this deivce not in white list:[usb://refused]\n",
        "[EnumWhiteIsNotPass][Rtn]:0 [Msg]:\n"}},
      // A thread that never selected a printer has no lock to take.
      {"VTPortLock",
       [] {
         uint32_t r = 0;
         std::thread([&r] { r = VTPortLock(); }).join();
         return r;
       },
       20511, {"[VTPortLock][Rtn]:20511, [Msg]:\n"}},
      {"VTPortUnlock",
       [] {
         uint32_t r = 0;
         std::thread([&r] { r = VTPortUnlock(); }).join();
         return r;
       },
       20511, {"[VTPortUnlock][Rtn]:20511, [Msg]:\n"}},
      {"VTGetNewConnType", [] { return static_cast<uint32_t>(VTGetNewConnType("tcp://none._New")); }, 0,
       {"[VTGetNewConnType][Rtn]:0 [Msg]:\n"}},
      {"VTTcpSetMut", [] { return VTTcpSetMut(1400, 20); }, 0,
       {"[VTTcpSetMut]size:1400, us:20\n", "[VTTcpSetMut][Rtn]:0 [Msg]:\n"}},
      // A network device object that was never made (or is closed already).
      {"_VTTcp_WriteAndRead",
       [&] {
         return io_comm2::_VTTcp_WriteAndRead("tcp://ADDLINK@VORTAN$IP10.0.0.9X9100FIRE100001._New", nullptr, 0,
                                              answer, sizeof answer, &got, nullptr, &sent, nullptr, 0, nullptr);
       },
       20403, {"[_VTTcp_WriteAndRead]SDK_COMM_TCP_PointerIsNull, (pObj == NULL || pObj->m_pNet_fd == NULL)\n"}},
  };
  for (auto& c : cases) EXPECT_EQ(c.call(), c.result) << c.function;
  const std::string logDir = VTLogGetLogDirStr();
  VTLogUnInit();
  std::string all;
  for (const auto& e : std::filesystem::recursive_directory_iterator(logDir)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    all += std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::filesystem::remove_all(dir);
  for (const auto& c : cases)
    for (const auto& line : c.lines) EXPECT_NE(all.find(line), std::string::npos) << c.function << ": " << line;
}

TEST(PortApi, DeviceLocksRefuseASecondTake) {
  auto a = _get_devs_locker("usb://lock-test");
  auto b = _get_devs_locker("usb://lock-test");
  EXPECT_EQ(a, b);
  ASSERT_EQ(a->Lock(), 0);
  EXPECT_NE(a->Lock(), 0);  // the same thread may not take it twice
  EXPECT_EQ(a->Unlock(), 0);
  // A record that another caller still holds, or that is locked, stays: a
  // fresh one would let a second thread onto the printer.
  VTDevLockerRemove("usb://lock-test");
  EXPECT_EQ(_get_devs_locker("usb://lock-test"), a);
  std::weak_ptr<DevLocker> w = a;
  a.reset();
  b.reset();
  ASSERT_EQ(_get_devs_locker("usb://lock-test")->Lock(), 0);  // as VTPortLock leaves it
  VTDevLockerRemove("usb://lock-test");
  EXPECT_FALSE(w.expired());
  EXPECT_EQ(_get_devs_locker("usb://lock-test")->Unlock(), 0);
  VTDevLockerRemove("usb://lock-test");
  EXPECT_TRUE(w.expired());
  VTDevLockerRemove("usb://lock-test");
}

TEST(PortApi, ConnectionRecords) {
  auto* first = new TlsPkg();
  first->conn = "tcp://rec";
  auto* second = new TlsPkg();
  second->conn = "tcp://rec";
  EXPECT_TRUE(TlsPkgAdd(first));
  EXPECT_FALSE(TlsPkgAdd(second));
  delete second;
  EXPECT_EQ(TlsPkgGet("tcp://rec"), first);
  EXPECT_EQ(TlsPkgGet(nullptr), first);
  // Another thread's slot is its own.
  std::thread([] { EXPECT_EQ(TlsPkgGet(nullptr), nullptr); }).join();
  TlsPkgDeleteByOwner("tcp://rec", 12345);  // another owner: stays
  EXPECT_EQ(TlsPkgFind("tcp://rec"), first);
  TlsPkgDelete("tcp://rec");
  EXPECT_EQ(TlsPkgFind("tcp://rec"), nullptr);
  EXPECT_EQ(TlsPkgGet(nullptr), nullptr);
}

TEST(PortSupport, HexDumpTimeoutsAndText) {
  const uint8_t five[5] = {1, 2, 3, 4, 5};
  char buf[12];
  EXPECT_EQ(VTHexDump(five, 5, buf, 12), 11);
  EXPECT_STREQ(buf, "01020304 05");
  EXPECT_EQ(VTHexDump(five, 5, buf, 11), -2);
  EXPECT_EQ(VTHexDump(five, 0, buf, 12), -1);
  char four[10];
  EXPECT_EQ(VTHexDump(five, 4, four, 10), 9);
  EXPECT_STREQ(four, "01020304 ");

  NetTimeout a = MsToNetTimeout(1000), b = MsToNetTimeout(2500);
  EXPECT_EQ(a.sec, 0);
  EXPECT_EQ(a.usec, 1000000);
  EXPECT_EQ(b.sec, 2);
  EXPECT_EQ(b.usec, 500000);

  const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0xFF, 0x10, 0x09};
  EXPECT_EQ(VTHexMacText(mac), "001A2BFF1009");
  EXPECT_EQ(VTHexMacText(nullptr), "error buffer poiter!");
  char mid[8];
  int64_t n = 0;
  EXPECT_TRUE(VTStrBetween("[", "x[ab]y", "]", mid, sizeof mid, &n));
  EXPECT_STREQ(mid, "ab");
  EXPECT_FALSE(VTStrBetween("[", "x[abcdefgh]y", "]", mid, sizeof mid, &n));
  std::vector<std::string> parts;
  EXPECT_EQ(VTStrSplit("a,,b", ",", parts), 3);
  parts.clear();
  EXPECT_EQ(VTStrSplit("a,b,", ",", parts), 2);
  parts.clear();
  EXPECT_EQ(VTStrSplit("", ",", parts), 0);
  const uint8_t hay[] = {9, 8, 7, 6};
  const uint8_t pat[] = {7, 6};
  EXPECT_EQ(VTMemFind(hay, 4, pat, 2), 2);
  EXPECT_EQ(VTMemFind(hay, 4, pat, 0), -1);
}

TEST(AcceptedDevices, WhiteListsAndVidPid) {
  ConnResetLists();
  EXPECT_EQ(ConnVidPidCheck("1a2b", "180c"), 2);
  ASSERT_EQ(VTCommVidPidList("<1A2B|180C>"), 0u);
  EXPECT_EQ(ConnVidPidCheck("1a2b", "180c"), 0);
  EXPECT_EQ(ConnVidPidCheck("1a2b", "1807"), 1);
  ASSERT_EQ(VTCommVidPidList("<1A2B|1807>,<0001|0002>"), 0u);
  EXPECT_EQ(ConnVidPidCheck("1a2b", "1807"), 0);
  EXPECT_EQ(VTCommVidPidList(nullptr), 20601u);

  ASSERT_EQ(VTCommWhiteList("net", "name:<any> series:<VQ4100> factory:<F> machine:<M>\n"), 0u);
  std::string f, s, m, n;
  EXPECT_EQ(ConnWhiteListMatch("net", "tcp://001122334455@Office$IP10.0.0.2X9100FIRE1.", &f, &s, &m, &n), 1);
  EXPECT_EQ(s, "VQ4100");
  EXPECT_EQ(f, "F");
  EXPECT_EQ(ConnWhiteListMatch("net", "tcp://no-at-sign", &f, &s, &m, &n), 0);
  ASSERT_EQ(VTCommWhiteList("usb", "CardPrinter\n\nOther"), 0u);
  EXPECT_EQ(ConnWhiteListMatch("usb", "usb://MC1@CardPrinter$V1P2M00C$S.", &f, &s, &m, &n), 1);
  EXPECT_EQ(ConnWhiteListMatch("usb", "usb://MC1@Unknown$V1P2M00C$S.", &f, &s, &m, &n), 0);
  EXPECT_EQ(ConnWhiteListMatch("hid", "usb://MC1@CardPrinter$V1P2M00C$S.", &f, &s, &m, &n), 0);
  EXPECT_EQ(VTCommWhiteList("usb"), 0u);  // empty list text: the list is emptied
  EXPECT_EQ(ConnWhiteListMatch("usb", "usb://MC1@CardPrinter$V1P2M00C$S.", &f, &s, &m, &n), 0);
  EXPECT_EQ(VTCommWhiteList("ftp"), 20603u);
  ConnResetLists();
}

TEST(Discovery, ReplyRecords) {
  const uint8_t ip[4] = {192, 168, 1, 200};
  const uint8_t mac[6] = {0xAA, 0xBB, 0xCC, 0x01, 0x02, 0x03};
  std::vector<uint8_t> reply = vtsim::DiscoveryRecord(1, ip, mac, 42, "Desk");
  auto second = vtsim::DiscoveryRecord(2, ip, mac, 42, ";Semi");
  auto broken = vtsim::DiscoveryRecord(2, ip, mac, 1, "Broken", false);
  reply.insert(reply.end(), second.begin(), second.end());
  reply.insert(reply.end(), broken.begin(), broken.end());
  auto recs = io_comm::ParseDiscoveryReply(reply.data(), reply.size());
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0].ip, "192.168.1.200");
  EXPECT_EQ(recs[0].mac, "AABBCC010203");
  EXPECT_EQ(recs[0].name, "Desk");
  EXPECT_EQ(recs[0].value, 42u);
  // The same bytes read in network order by a kind 2 record.
  EXPECT_EQ(recs[1].ip, "192.168.1.200");
  EXPECT_EQ(recs[1].name, "Semi");
  const uint8_t raw[] = {0xFF, 0x21, 0x01, 0, 0, 0xC8, 0x01, 0xA8, 0xC0};
  std::vector<uint8_t> k1(raw, raw + sizeof raw), k2 = k1;
  k2[1] = 0x24;
  auto sum = [](std::vector<uint8_t>& r, int kind) {
    uint8_t s = 0;
    for (uint8_t b : r) s = static_cast<uint8_t>(s + b);
    r.push_back(kind == 1 ? s : static_cast<uint8_t>(-static_cast<int>(s)));
  };
  sum(k1, 1);
  sum(k2, 2);
  EXPECT_EQ(io_comm::ParseDiscoveryReply(k1.data(), k1.size()).at(0).ip, "192.168.1.200");
  EXPECT_EQ(io_comm::ParseDiscoveryReply(k2.data(), k2.size()).at(0).ip, "200.1.168.192");
}

TEST(StoredTable, DescramblesAndParses) {
  std::ifstream in(PQ5X_CMDTABLE_OUTPUT, std::ios::binary);
  std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(stored.size(), 0u);
  EXPECT_EQ(stored.find("GetPrtStatus"), std::string::npos);  // not readable as stored
  std::string text;
  int64_t len = 0;
  ASSERT_EQ(DescrambleCmdFile(reinterpret_cast<const uint8_t*>(stored.data()), static_cast<int64_t>(stored.size()),
                              &text, &len),
            0u);
  EXPECT_EQ(len, static_cast<int64_t>(text.size()));
  EXPECT_NE(text.find("\r\n"), std::string::npos);
  std::unique_ptr<CmdParseAll, void (*)(CmdParseAll*)> t(
      InitCmdParse("CmdParse", text.data(), static_cast<int64_t>(text.size())), FreeCmdParseAll);
  ASSERT_TRUE(t);
  const char* names[] = {"VQ4100_S_GetPrtStatus", "VQ4100_R_GetCardStatus", "VQ4100_S_MoveCard",
                         "VQ4100_S_DirectTransmitCmd", "VQ4100_S_MagCardWrite", "VQ4100_R_MagCardRead",
                         "T710_S_RawStatus", "T710_S_GetPrtStatus"};
  for (const char* n : names) EXPECT_TRUE(t->FindCmd(n)) << n;
  EXPECT_TRUE(t->FindCmd("VQ4100_S_GetPrtStatus")->HasHeader());
  EXPECT_FALSE(t->FindCmd("T710_S_RawStatus")->HasHeader());
  EXPECT_TRUE(t->FindCmd("T710_S_GetPrtStatus")->HasHeader());
  EXPECT_EQ(t->FindCmd("VQ4100_S_GetPrtStatus")->GetHeaderFieldLen(""), 20);

  // The stored file is the readable source with CR LF line ends, byte for
  // byte through the table, and the step is its own inverse.
  std::ifstream src(PQ5X_CMDTABLE_SOURCE, std::ios::binary);
  const std::string source((std::istreambuf_iterator<char>(src)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, img::ToCrLf(source));
  EXPECT_EQ(stored.size(), text.size());
  EXPECT_EQ(img::Scramble(text), stored);
  const uint8_t one[2] = {0, 0xFF};
  std::string two;
  ASSERT_EQ(DescrambleCmdFile(one, 2, &two, nullptr), 0u);
  EXPECT_EQ(static_cast<uint8_t>(two[0]), static_cast<uint8_t>(vtsecret::kCmdImgTable[0] - 1));
  EXPECT_EQ(static_cast<uint8_t>(two[1]), static_cast<uint8_t>(vtsecret::kCmdImgTable[1]));
  EXPECT_EQ(DescrambleCmdFile(nullptr, 5, &text, nullptr), 100u);
  EXPECT_EQ(DescrambleCmdFile(reinterpret_cast<const uint8_t*>("x"), 0, &text, nullptr), 107u);
}

namespace {

// A peer on 127.0.0.1 that sends fixed bytes to whoever connects.
class FixedPeer : public vtsim::LoopbackPeer {
 public:
  explicit FixedPeer(std::vector<uint8_t> bytes)
      : LoopbackPeer([bytes = std::move(bytes)](int c) {
          send(c, bytes.data(), bytes.size(), MSG_NOSIGNAL);
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }) {}
};

}  // namespace

TEST(NetworkRead, UnknownLengthAnswersStayInTheCallersBuffer) {
  // Header AB CD, a 2-byte length at position 3, then the body.
  const std::vector<uint8_t> fits = {0xAB, 0xCD, 0x03, 0x00, 1, 2, 3};
  const std::vector<uint8_t> tooLong = {0xAB, 0xCD, 0x00, 0x10, 1, 2, 3};
  struct Case {
    const std::vector<uint8_t>* bytes;
    PortReadInfo info;
    uint32_t code;
    int32_t rLen;
  } cases[] = {
      {&fits, {2, 4, 3, 2, 64}, 0, 7},
      {&tooLong, {2, 4, 3, 2, 64}, 20812, 0},   // 4096 announced, 64 at hand
      {&fits, {2, 4, 3, 2, 3}, 20812, 0},       // not even the header fits
      {&fits, {1, 4, 3, 2, 64}, 20812, 0},      // kind 1 refuses the framed read
      {&fits, {2, 4, 4, 2, 64}, 20812, 0},      // length field beyond the header
  };
  for (const Case& c : cases) {
    FixedPeer peer(*c.bytes);
    TlsPkg pkg;
    pkg.kind = "tcp";
    NetInfoSet(pkg.info, peer.Port(), 0, "127.0.0.1");
    uint8_t out[64];
    std::memset(out, 0xEE, sizeof out);
    int32_t rLen = -1;
    // Every answer ends with the peer's hang-up: the read waits for the
    // bytes and the close, and its time-out is a bound only a hung peer meets.
    EXPECT_EQ(NetExchange(&pkg, nullptr, 0, out, 0, &rLen, &c.info, nullptr, 60000, 60000, nullptr, false), c.code);
    EXPECT_EQ(rLen, c.rLen);
    if (c.code != 0) {
      EXPECT_EQ(out[c.info.bufSize < 64 ? c.info.bufSize : 63], 0xEE);
    }
  }
  // Kind 3 on a record without a kept connection moves nothing and succeeds.
  TlsPkg none;
  none.kind = "tcp";
  PortReadInfo close{3, 0, 0, 0, 0};
  EXPECT_EQ(NetExchange(&none, nullptr, 0, nullptr, 0, nullptr, &close, nullptr, 0, 0, nullptr, false), 0u);
}

TEST(PortApi, BusyRecordsRefuseASecondExchange) {
  LibraryEnv env;
  char path[] = "/tmp/pq5x_busy_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  const std::string conn = std::string("lpt://") + path;
  ASSERT_EQ(VTSelectPrt(conn.c_str(), nullptr, nullptr), 0u);
  TlsPkg* mine = FindConnByInfo(nullptr);
  ASSERT_TRUE(mine);
  const uint8_t b[1] = {1};
  mine->busy = 1;
  EXPECT_EQ(VTPortWriteAndRead(b, 1, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, -1),
            21205u);
  EXPECT_EQ(ConnWriteAndRead(mine, b, 1, nullptr, 0, nullptr), 20509u);  // not a network record
  mine->busy = 0;
  EXPECT_EQ(VTPortWriteAndRead(b, 1, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, -1),
            0u);
  EXPECT_EQ(ConnWriteAndRead(nullptr, b, 1, nullptr, 0, nullptr), 20509u);
  // A lock held through VTPortLock is not taken again by an exchange with lockflag 0.
  ASSERT_EQ(VTPortLock(), 0u);
  EXPECT_EQ(VTPortWriteAndRead(b, 1, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, -1),
            20510u);
  EXPECT_EQ(VTPortWriteAndRead(b, 1, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 1, nullptr, nullptr, -1),
            0u);
  EXPECT_EQ(VTPortUnlock(), 0u);
  unlink(path);
}

// Only a lock flag above 1 is refused; any other flag but 0 leaves the
// device lock to the caller, as 1 does.
TEST(PortApi, LockFlagsOtherThanZeroLeaveTheLockToTheCaller) {
  LibraryEnv env;
  char path[] = "/tmp/pq5x_lockflag_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  const uint8_t b[1] = {1};
  const auto exchange = [&](int32_t lockflag) {
    return VTPortWriteAndRead(b, 1, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, lockflag, nullptr,
                              nullptr, -1);
  };
  // No printer selected on this thread: the flag is checked first.
  std::thread([&] {
    EXPECT_EQ(exchange(2), 20601u);
    EXPECT_EQ(exchange(-1), 20504u);
    EXPECT_EQ(exchange(INT32_MIN), 20504u);
  }).join();
  ASSERT_EQ(VTSelectPrt((std::string("lpt://") + path).c_str(), nullptr, nullptr), 0u);
  ASSERT_EQ(VTPortLock(), 0u);
  const struct {
    int32_t lockflag;
    uint32_t code;
  } cases[] = {{0, 20510u}, {1, 0u}, {-1, 0u}, {INT32_MIN, 0u}, {2, 20601u}, {INT32_MAX, 20601u}};
  for (const auto& c : cases) EXPECT_EQ(exchange(c.lockflag), c.code) << c.lockflag;
  EXPECT_EQ(VTPortUnlock(), 0u);
  EXPECT_EQ(exchange(-1), 0u);
  unlink(path);
}
