// Exchanges with the simulated printer over 127.0.0.1: framed answers and
// their faults, the port way, slicing, kept connections and the colour lock.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "PrinterSim.h"
#include "SimTransports.h"
#include "io/IoRuntime.h"
#include "io/basic/iosupport.h"
#include "io_test_env.h"
#include "runtime/VTClock.h"
#include "runtime/VTLog.h"

using namespace iotest;
using vtsim::Fault;
using vtsim::FaultSpec;

namespace {

class TcpExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<vtsim::SimTcpServer>(sim);
    VTTcpSetTimeOut(300, 300);
    char out[8192] = {0};
    ASSERT_EQ(VTAddTcpPrt("127.0.0.1", server->Port(), out), 0u);
    conn = out;
    // The probe connection of VTAddTcpPrt is counted once accepted.
    WaitUntil([&] { return server->Accepted() >= 1; });
    ASSERT_EQ(VTSelectPrt(conn.c_str(), nullptr, nullptr), 0u);
    BindThread(conn, "VQ4100");
  }
  void TearDown() override {
    server->Stop();
    VTTcpSetTimeOut(3500, 3500);
  }
  LibraryEnv env;
  vtsim::PrinterSim sim;
  std::unique_ptr<vtsim::SimTcpServer> server;
  std::string conn;
};

}  // namespace

TEST_F(TcpExchange, FramedAnswerIsCheckedAndSplit) {
  EXPECT_EQ(conn, "tcp://ADDLINK@VORTAN$IP127.0.0.1X" + std::to_string(server->Port()) + "FIRE100001.");
  // PrtTem -5, HeadTem 7, RodTem 0, MainStatus 0x01020304.
  sim.Script("GetPrtStatus", {0, {0xFB, 0xFF, 7, 0, 0, 0, 4, 3, 2, 1}});
  CmdResult r;
  RunCmd("GetPrtStatus", nullptr, r);
  ASSERT_EQ(r.send, 0u);
  ASSERT_EQ(r.check, 0u);
  EXPECT_EQ(Value(r, "HeadTem"), "7");
  EXPECT_EQ(Value(r, "MainStatus"), "16909060");
  EXPECT_EQ(Value(r, "PrtTem"), "-5");
  auto reqs = sim.Requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].name, "GetPrtStatus");
  EXPECT_EQ(reqs[0].length, 20u);

  // A printer result code reaches the check.
  sim.Script("GetPrtStatus", {0x0102, {}});
  CmdResult e;
  RunCmd("GetPrtStatus", nullptr, e);
  EXPECT_EQ(e.send, 0u);
  EXPECT_EQ(e.check, 60100u);
  EXPECT_EQ(e.resultCode, 0x0102);
}

TEST_F(TcpExchange, AnswerFaultsMapToResults) {
  struct Case {
    FaultSpec fault;
    uint64_t send;
    uint64_t check;
  } cases[] = {
      {{Fault::StrayBytes, 3, false}, 0, 0},
      {{Fault::BadHeaderSum, 0, true}, 0, 0},    // discarded, the next answer is read
      {{Fault::StaleSeq, 0, true}, 0, 0},        // discarded, the next answer is read
      // Discarded answers with the right one in the same segment, or in a
      // later one: what is read past a discarded answer is kept, and a read
      // that brings part of what the frame needs asks again for the rest.
      {{Fault::StaleSeq, 0, true, -1}, 0, 0},
      {{Fault::BadHeaderSum, 0, true, -1}, 0, 0},
      {{Fault::StaleSeq, 0, true, 120}, 0, 0},
      {{Fault::BadHeaderSum, 0, true, 120}, 0, 0},
      {{Fault::StrayBytes, 3, false, 0}, 0, 0},
      {{Fault::Split, 10, false, 120}, 0, 0},    // the header in two segments
      {{Fault::Split, 24, false, 120}, 0, 0},    // the data in two segments
      {{Fault::LateAnswer, 150, false}, 0, 0},   // read retries bridge the delay
      {{Fault::BadDataSum, 0, false}, 0, 60105},
      {{Fault::BadHeaderSum, 0, false}, 20812, 0},  // nothing follows: reads run out
      {{Fault::StaleSeq, 0, false}, 20812, 0},
      {{Fault::ShortAnswer, 3, false}, 20812, 0},
      {{Fault::Oversized, 4194304, false}, 10702, 0},
      {{Fault::Drop, 0, false}, 20812, 0},
      {{Fault::NoAnswer, 0, false}, 20812, 0},
  };
  for (const Case& c : cases) {
    sim.ClearFaults();
    sim.QueueFault(c.fault);
    // An answer that comes, at once or later, is awaited well past its delay,
    // so that a loaded machine cannot make it late; the failing cases keep
    // the short time-outs whose retries they show.
    const bool answered = c.send == 0 && c.check == 0;
    if (answered || c.fault.laterMs > 0) VTTcpSetTimeOut(3000, 3000);
    else VTTcpSetTimeOut(300, 300);
    CustomDataList fill{Bytes("Payload", {1, 2, 3, 4, 5})};
    CmdResult r;
    RunCmd("Echo", &fill, r);
    FreeCustomDataList(fill);
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.fault.fault) << " later " << c.fault.laterMs);
    EXPECT_EQ(r.send & 0xFFFFFFFFu, c.send);
    EXPECT_EQ(r.check, c.check);
    if (answered) {
      EXPECT_EQ(Value(r, "Payload", 0), "0102030405");
    }
  }
  // A failed exchange leaves its text as the detail message.
  sim.QueueFault({Fault::Oversized, 4194304, false});
  CmdResult r;
  RunCmd("Echo", nullptr, r);
  EXPECT_NE(VTGetDetailMsg().find("unreasonable memory requirement"), std::string::npos);
}

TEST_F(TcpExchange, LargeAnswerUsesTheLargerBuffer) {
  std::vector<uint8_t> payload(5000);
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i * 7);
  CustomDataList fill{Bytes("Payload", payload)};
  CmdResult r;
  RunCmd("Echo", &fill, r);
  FreeCustomDataList(fill);
  ASSERT_EQ(r.send, 0u);
  ASSERT_EQ(r.check, 0u);
  EXPECT_EQ(r.ansHex.size(), (20 + 2 + payload.size()) * 2);
  EXPECT_EQ(Value(r, "Payload", 0), iort::BinToHex(payload.data(), 5000));
}

TEST_F(TcpExchange, ShortRequestsAndNoAnswerCommands) {
  CThreadParam* t = GetTlsThreadParam(0);
  CVTCmd* cmd = FindPrtCmd(t, "GetPrtStatus", 1);
  uint8_t shortReq[19] = {0};
  CWriteAndReadData x(shortReq, 19, 0, cmd, t);
  EXPECT_EQ(x.DataWriteAndRead(shortReq, 19, false), 10700u);
  EXPECT_EQ(VTGetDetailMsg(), "[nWDataLen]:19 < 20");
  EXPECT_EQ(x.DataWriteAndRead(nullptr, 30, false), 10700u);
  EXPECT_EQ(VTGetDetailMsg(), "pWData is NULL");

  // A command without answer is written and nothing is read.
  CustomDataList fill{Bytes("Value", {9, 0, 0, 0})};
  CmdResult r;
  RunCmd("Notify", &fill, r);
  FreeCustomDataList(fill);
  EXPECT_EQ(r.send, 0u);
  EXPECT_TRUE(r.ansHex.empty());
  WaitUntil([&] { return sim.RequestCount() != 0; });
  EXPECT_EQ(sim.RequestCount(), 1u);
}

// A framed exchange reads its answer right after the write; only a
// write-only exchange keeps the pause after it. Sleeps go through the clock.
TEST_F(TcpExchange, NoPauseBetweenAFramedWriteAndItsAnswer) {
  vtpq5x::VTTestClock clock(true);
  vtpq5x::VTSetClock(&clock);
  sim.Script("GetPrtStatus", {0, {0xFB, 0xFF, 7, 0, 0, 0, 4, 3, 2, 1}});
  uint64_t before = clock.SleptMs();
  CmdResult r;
  RunCmd("GetPrtStatus", nullptr, r);
  const uint64_t framedSleep = clock.SleptMs() - before;
  before = clock.SleptMs();
  CustomDataList fill{Bytes("Value", {9, 0, 0, 0})};
  CmdResult n;
  RunCmd("Notify", &fill, n);
  FreeCustomDataList(fill);
  const uint64_t writeOnlySleep = clock.SleptMs() - before;
  vtpq5x::VTSetClock(nullptr);
  EXPECT_EQ(r.send, 0u);
  EXPECT_EQ(r.check, 0u);
  EXPECT_EQ(Value(r, "HeadTem"), "7");
  // Other short waits of the connection come on top of both.
  EXPECT_LT(framedSleep, 10u);
  EXPECT_EQ(n.send, 0u);
  EXPECT_GE(writeOnlySleep, 10u);
}

TEST_F(TcpExchange, EachExchangeClosesItsConnectionUnlessKept) {
  const int base = server->Accepted();  // the probe of VTAddTcpPrt
  CmdResult a, b;
  RunCmd("GetPrtStatus", nullptr, a);
  RunCmd("GetPrtStatus", nullptr, b);
  EXPECT_EQ(a.send, 0u);
  EXPECT_EQ(b.send, 0u);
  EXPECT_EQ(server->Accepted(), base + 2);

  // Keep-connection: a device object carries every exchange on one connection.
  g_commData->m_options |= VT_OPT_TCP_CONNECT_KEEP;
  char info[1024] = {0};
  ASSERT_EQ(VTTcp_ConnDev("127.0.0.1", server->Port(), info), 0u);
  std::string obj = info;
  EXPECT_EQ(obj, "tcp://ADDLINK@VORTAN$IP127.0.0.1X" + std::to_string(server->Port()) + "FIRE100001._New");
  EXPECT_EQ(VTGetNewConnType(obj.c_str()), 2);
  BindThread(obj, "VQ4100");
  for (int i = 0; i < 3; ++i) {
    CmdResult k;
    RunCmd("GetPrtStatus", nullptr, k);
    EXPECT_EQ(k.send, 0u);
    EXPECT_EQ(k.check, 0u);
  }
  EXPECT_EQ(server->Accepted(), base + 3);
  // Opening the same object again gives the same string and no new connection.
  char again[1024] = {0};
  EXPECT_EQ(VTTcp_ConnDev("127.0.0.1", server->Port(), again), 0u);
  EXPECT_EQ(obj, again);
  EXPECT_EQ(server->Accepted(), base + 3);
  EXPECT_EQ(VTTcp_CloseDev(obj.c_str()), 0u);
  EXPECT_EQ(VTGetNewConnType(obj.c_str()), 0);
  EXPECT_EQ(VTTcp_CloseDev(obj.c_str()), 20403u);
  EXPECT_EQ(VTTcp_ConnDev("127.0.0.1", 0, again), 20403u);
}

// The pause before a request runs to its deadline, and an exchange on a
// connection of its own opens the connection first: the printer has it
// while the request still waits for the clock, and the exchange then uses it.
TEST_F(TcpExchange, AConnectionOfItsOwnIsOpenedWithinThePause) {
  vtpq5x::VTTestClock clock(false);  // time moves only when the test moves it
  vtpq5x::VTSetClock(&clock);
  const int base = server->Accepted();
  const uint64_t bytes = sim.BytesReceived();
  CmdResult r;
  std::thread exchange([&] {
    ASSERT_EQ(VTSelectPrt(conn.c_str(), nullptr, nullptr), 0u);
    BindThread(conn, "VQ4100");
    RunCmd("GetPrtStatus", nullptr, r);
    VTDeleteTls(conn.c_str(), CurrentThreadId());
  });
  ASSERT_TRUE(WaitUntil([&] { return server->Accepted() > base; }));
  // Two more turns of the pause's sleep with the connection open, or the
  // request: only the turns may come before the clock has moved.
  const uint64_t turns = clock.SleepCalls();
  WaitUntil([&] { return clock.SleepCalls() >= turns + 2 || sim.BytesReceived() != bytes; });
  EXPECT_EQ(sim.BytesReceived(), bytes);
  clock.Advance(5);
  exchange.join();
  vtpq5x::VTSetClock(nullptr);
  EXPECT_EQ(r.send, 0u);
  EXPECT_EQ(r.check, 0u);
  EXPECT_GT(sim.BytesReceived(), bytes);
  EXPECT_EQ(server->Accepted(), base + 1);
}

TEST_F(TcpExchange, PortWayFindsTheAnswerByItsCode) {
  BindThread(conn, "T710");
  sim.Script("RawStatus", {0, {5, 0x34, 0x12}});
  sim.QueueFault({Fault::StrayBytes, 2, false});
  CmdResult r;
  RunCmd("RawStatus", nullptr, r);
  ASSERT_EQ(r.send, 0u);
  EXPECT_EQ(r.ansHex, "1C4150053412");
  ASSERT_EQ(r.check, 0u);
  EXPECT_EQ(Value(r, "PrtStatus"), "5");
  EXPECT_EQ(Value(r, "ErrorCode"), "4660");
}

TEST_F(TcpExchange, PortWayReadsTheWholeAnswerAcrossSegments) {
  // The rest of an answer comes well after its first segment: the read asks
  // again for what the command's answer still lacks, and a stale framed
  // answer is passed over for the one behind it, in the same segment or a
  // later one.
  struct Case {
    const char* series;
    const char* cmd;
    FaultSpec fault;
  } cases[] = {
      {"T710", "RawStatus", {Fault::Split, 2, false, 120}},  // the code cut
      {"T710", "RawStatus", {Fault::Split, 4, false, 120}},  // the fields cut
      {"M420Qe", "GetPrtStatus", {Fault::Split, 10, false, 120}},
      {"M420Qe", "GetPrtStatus", {Fault::Split, 30, false, 120}},
      {"M420Qe", "GetPrtStatus", {Fault::StaleSeq, 0, true, 120}},
      {"M420Qe", "GetPrtStatus", {Fault::StaleSeq, 0, true, -1}},
      {"M420Qe", "GetPrtStatus", {Fault::StaleSeq, 0, true, 0}},
  };
  VTTcpSetTimeOut(3000, 3000);
  sim.Script("RawStatus", {0, {5, 0x34, 0x12}});
  sim.SetState("HeadTem", 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.series << " " << c.cmd << " " << static_cast<int>(c.fault.fault) << " "
                                      << c.fault.param << " later " << c.fault.laterMs);
    sim.SetSeries(c.series);
    BindThread(conn, c.series);
    sim.ClearFaults();
    sim.QueueFault(c.fault);
    CmdResult r;
    RunCmd(c.cmd, nullptr, r);
    ASSERT_EQ(r.send, 0u);
    EXPECT_EQ(r.check, 0u);
    if (std::string(c.cmd) == "RawStatus") {
      EXPECT_EQ(r.ansHex, "1C4150053412");
      EXPECT_EQ(Value(r, "ErrorCode"), "4660");
    } else {
      EXPECT_EQ(Value(r, "HeadTem"), "7");
    }
  }
}

TEST_F(TcpExchange, ColourDataHoldsOffOtherCommandsButNotStatus) {
  vtpq5x::VTTestClock clock(true);
  vtpq5x::VTSetClock(&clock);
  std::atomic<bool> locked{false}, done{false};
  CPrtLock* lock = nullptr;
  std::thread sender([&] {
    BindThread(conn, "VQ4100");
    CThreadParam* ctx = nullptr;
    lock = GetPrtLock(&ctx);
    lock->LockSendColor();
    locked = true;
    while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    lock->UnLockSendColor();
  });
  while (!locked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  uint64_t before = clock.SleptMs();
  CmdResult status;
  RunCmd("GetPrtStatus", nullptr, status);
  uint64_t statusWait = clock.SleptMs() - before;
  before = clock.SleptMs();
  CmdResult other;
  RunCmd("GetDevInfo", nullptr, other);
  uint64_t otherWait = clock.SleptMs() - before;
  done = true;
  sender.join();
  vtpq5x::VTSetClock(nullptr);
  EXPECT_EQ(status.send, 0u);
  EXPECT_EQ(other.send, 0u);  // goes ahead after the wait
  EXPECT_LT(statusWait, 1000u);
  EXPECT_GE(otherWait, 6000u);
}

TEST_F(TcpExchange, SeparateThreadsKeepTheirOwnAnswers) {
  // Two threads on one printer: the device lock keeps frames and answers apart.
  std::atomic<int> ok{0};
  auto worker = [&](uint8_t tag) {
    ASSERT_EQ(VTSelectPrt(conn.c_str(), nullptr, nullptr), 0u);
    BindThread(conn, "VQ4100");
    for (int i = 0; i < 10; ++i) {
      uint8_t b[2] = {tag, static_cast<uint8_t>(i)};
      CustomDataList fill{Bytes("Payload", {b[0], b[1]})};
      CmdResult r;
      RunCmd("Echo", &fill, r);
      FreeCustomDataList(fill);
      if (r.send == 0 && r.check == 0 && Value(r, "Payload", 0) == iort::BinToHex(b, 2)) ++ok;
    }
    VTDeleteTls(conn.c_str(), CurrentThreadId());
  };
  std::thread a(worker, 0xA1), b(worker, 0xB2);
  a.join();
  b.join();
  EXPECT_EQ(ok.load(), 20);
}

TEST_F(TcpExchange, AnExchangeLeavesTheCallersDeviceLockHeld) {
  // Several exchanges under one VTPortLock: none of them may let go of it.
  ASSERT_EQ(VTPortLock(), 0u);
  for (const char* series : {"VQ4100", "T710"}) {
    BindThread(conn, series);
    CmdResult r;
    RunCmd("GetPrtStatus", nullptr, r);
    EXPECT_EQ(r.send, 0u) << series;
  }
  std::atomic<bool> took{false};
  std::thread other([&] {
    auto l = _get_devs_locker(conn);
    took = l->TryLock() == 0;
    if (took) l->Unlock();
  });
  other.join();
  EXPECT_FALSE(took.load());
  EXPECT_EQ(VTPortUnlock(), 0u);
  EXPECT_EQ(VTPortUnlock(), 20510u);
}

TEST_F(TcpExchange, LargePrintDataReachesThePrinterWhole) {
  std::vector<uint8_t> data(2u << 20);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i % 251);
  CustomDataList fill{Bytes("Panel", {2}), Bytes("PrintData", data)};
  CmdResult r;
  RunCmd("SendColorData", &fill, r);
  FreeCustomDataList(fill);
  EXPECT_EQ(r.send, 0u);
  EXPECT_EQ(r.check, 0u);
  auto reqs = sim.Requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].name, "SendColorData");
  EXPECT_EQ(reqs[0].length, 20 + 1 + data.size());
  ASSERT_GE(reqs[0].data.size(), 3u);
  EXPECT_EQ(reqs[0].data[0], 2);  // the panel, then the print data
  EXPECT_EQ(reqs[0].data[2], 1);
  // The request hex of a large frame holds its first 80 bytes only.
  EXPECT_EQ(r.reqHex.size(), 160u);
}

// A host with more descriptors open than a select set holds still talks to
// the printer: every new connection's number lies past FD_SETSIZE.
TEST_F(TcpExchange, ExchangesWithElevenHundredDescriptorsOpen) {
  rlimit lim{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &lim), 0);
  if (lim.rlim_cur < 1200 && lim.rlim_max >= 1200) {
    lim.rlim_cur = std::min<rlim_t>(lim.rlim_max, 4096);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lim), 0);
  }
  if (lim.rlim_cur < 1200) GTEST_SKIP() << "descriptor limit below 1200";
  std::vector<int> fds;
  for (int i = 0; i < 1100; ++i) {
    const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    fds.push_back(fd);
  }
  EXPECT_GE(fds.back(), FD_SETSIZE);
  for (int turn = 0; turn < 3; ++turn) {
    sim.Script("GetPrtStatus", {0, {0xFB, 0xFF, 7, 0, 0, 0, 4, 3, 2, 1}});
    CmdResult r;
    RunCmd("GetPrtStatus", nullptr, r);
    EXPECT_EQ(r.send, 0u) << turn;
    EXPECT_EQ(r.check, 0u) << turn;
    EXPECT_EQ(Value(r, "MainStatus"), "16909060") << turn;
  }
  for (int fd : fds) close(fd);
}

TEST(PortWay, RawAnswerIsCutAtTheRequestsMagicAndSequence) {
  // A headed command of another series goes the port way; the answer is
  // found in what came back by magic and sequence number, the command skipped.
  const std::string text =
      "$<X>$\r\n{<FN:Magic;DA:A5.5A><FN:Cmd;DT:Hex;DL:2><FN:SeqNo;DT:Hex;DL:1><FN:DataLen;DT:I2>}\r\n"
      "{X_S_Q#A:0#C:01.02#[FN:DataLen;DT:I2]}\r\n";
  std::unique_ptr<CmdParseAll, void (*)(CmdParseAll*)> t(
      InitCmdParse("CmdParse", text.data(), static_cast<int64_t>(text.size())), FreeCmdParseAll);
  ASSERT_TRUE(t);
  CVTCmd* cmd = t->FindCmd("X_S_Q");
  const uint8_t req[] = {0xA5, 0x5A, 0x01, 0x02, 0x07, 0x00, 0x00};
  const uint8_t raw[] = {0x00, 0x00, 0xA5, 0x5A, 0xEE, 0xEE, 0x07, 0x02, 0x00, 0x00, 0x00};
  CWriteAndReadData x(req, sizeof req, 4, cmd, nullptr);
  x.MatchCmdHeadToCopyReadData(req, sizeof req, raw, sizeof raw);
  EXPECT_EQ(x.GetRevHexStr(), "A55AEEEE0702000000");
  // No match: the whole answer, into a buffer grown to fit.
  const uint8_t other[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  x.MatchCmdHeadToCopyReadData(req, sizeof req, other, sizeof other);
  EXPECT_EQ(x.GetRevHexStr(), "010203040506070809");
}

TEST_F(TcpExchange, RawInputOutputIsLoggedInShortHex) {
  char dir[] = "/tmp/pq5x_iolog_XXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  VTLogConfig cfg;
  cfg.level = 5;
  cfg.basePath = dir;
  cfg.cipherMode = VT_LOG_CIPHER_OFF;
  ASSERT_EQ(VTLogInit(&cfg), 0u);
  g_commData->m_outputIORaw = 1;
  CustomDataList fill{Bytes("Payload", std::vector<uint8_t>(80, 0xAB))};  // a 100-byte request
  CmdResult r;
  RunCmd("Echo", &fill, r);
  FreeCustomDataList(fill);
  g_commData->m_outputIORaw = 0;
  const std::string logDir = VTLogGetLogDirStr();
  VTLogUnInit();
  EXPECT_EQ(r.send, 0u);
  std::string all;
  for (const auto& e : std::filesystem::recursive_directory_iterator(logDir)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    all += std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  size_t at = all.find("OutputIORaw SendData:");
  ASSERT_NE(at, std::string::npos);
  std::string shown = all.substr(at + 21, 131);
  EXPECT_EQ(shown, r.reqHex.substr(0, 128) + "...");
  EXPECT_NE(all.find("OutputIORaw RevData:"), std::string::npos);
  EXPECT_NE(all.find("CmdTag: VQ4100_S_Echo"), std::string::npos);
  std::filesystem::remove_all(dir);
}

// The socket's lines with their hex dumps are written at the info level and
// above, and not below it.
TEST_F(TcpExchange, SocketLinesFollowTheLogLevel) {
  for (const int level : {VT_LOG_LEVEL_INFO, VT_LOG_LEVEL_WARN}) {
    SCOPED_TRACE(level);
    char dir[] = "/tmp/pq5x_socklog_XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    VTLogConfig cfg;
    cfg.level = level;
    cfg.basePath = dir;
    cfg.cipherMode = VT_LOG_CIPHER_OFF;
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    CmdResult r;
    RunCmd("GetPrtStatus", nullptr, r);
    const std::string logDir = VTLogGetLogDirStr();
    VTLogUnInit();
    EXPECT_EQ(r.send, 0u);
    std::string all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(logDir)) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      all += std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove_all(dir);
    std::vector<uint8_t> req, ans;
    ASSERT_TRUE(iort::HexToBin(r.reqHex, req));
    ASSERT_TRUE(iort::HexToBin(r.ansHex, ans));
    ASSERT_GE(ans.size(), 20u);
    // The framed reader takes the header, then the rest.
    const std::string written = "[mode]:1 [Written]:20 [Data]:" + VTHexDumpStr(req.data(), 20, 128);
    const std::string header = "[mode]:1 [Read]:20 [Data]:" + VTHexDumpStr(ans.data(), 20, 128);
    const std::string rest = "[Read]:" + std::to_string(ans.size() - 20) + " [Data]:" +
                             VTHexDumpStr(ans.data() + 20, static_cast<int64_t>(ans.size() - 20), 128);
    const bool shown = level >= VT_LOG_LEVEL_INFO;
    // The answer was waited for: the socket came ready for reading.
    EXPECT_EQ(all.find("[mode]:1 [RWMode]:R [nRet]:1 [sock]:") != std::string::npos, shown) << all;
    EXPECT_EQ(all.find(written) != std::string::npos, shown) << all;
    EXPECT_EQ(all.find(header) != std::string::npos, shown) << all;
    EXPECT_EQ(all.find(rest) != std::string::npos, shown) << all;
  }
}

TEST(SimProcess, ServesTheFramedProtocolFromItsOwnProcess) {
  LibraryEnv env;
  char self[4096] = {0};
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
  std::string exe = std::string(self);
  exe = exe.substr(0, exe.rfind('/')) + "/pq5x_printer_sim";
  int in[2], out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  char line[64] = {0};
  size_t n = 0;
  while (n < sizeof line - 1 && read(out[0], line + n, 1) == 1 && line[n] != '\n') ++n;
  int port = 0;
  ASSERT_EQ(std::sscanf(line, "port %d", &port), 1) << line;
  char conn[8192] = {0};
  ASSERT_EQ(VTAddTcpPrt("127.0.0.1", port, conn), 0u);
  ASSERT_EQ(VTSelectPrt(conn, nullptr, nullptr), 0u);
  BindThread(conn, "VQ4100");
  CustomDataList fill{Bytes("Payload", {0xCA, 0xFE})};
  CmdResult r;
  RunCmd("Echo", &fill, r);
  FreeCustomDataList(fill);
  close(in[1]);  // the simulator stops when its input closes
  int status = 0;
  waitpid(pid, &status, 0);
  close(out[0]);
  EXPECT_EQ(r.send, 0u);
  EXPECT_EQ(r.check, 0u);
  EXPECT_EQ(Value(r, "Payload", 0), "CAFE");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
