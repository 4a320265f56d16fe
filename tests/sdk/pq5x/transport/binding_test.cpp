// Thread binding, result texts and the small text and file tools.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "runtime/VTTools.h"
#include "transport_env.h"

using namespace transtest;

namespace {

using Binding = TransportEnv;

// Tests in-process transport functions on the TransportEnv fixture, which supplies the calling
// thread's parameter block, a simulator and the connection name of its printer. The binding tests
// add entries to the shared list of opened printers and watch which one a thread ends up with. The
// others call free functions for result texts, address conversion, log options and the daily text
// log, comparing them with fixed values, Python or the file system.
TEST_F(Binding, OneOpenPrinterIsTakenTwoAreRefused) {
  thread->m_strPrtName.clear();
  thread->m_strSeries.clear();
  EXPECT_EQ(CheckThreadPrinter(""), 10304u);
  g_commData->m_openedPrinters.emplace_back("T710", conn);
  EXPECT_EQ(CheckThreadPrinter(""), 0u);
  EXPECT_EQ(thread->m_strPrtName, conn);
  EXPECT_EQ(thread->m_strSeries, "T710");
  EXPECT_EQ(CheckThreadPrinter(conn), 0u);
  EXPECT_EQ(VTResultCode(CheckThreadPrinter("tcp://other")), 10305u);

  thread->m_strPrtName.clear();
  g_commData->m_openedPrinters.emplace_back("VQ4100", "tcp://second");
  EXPECT_EQ(CheckThreadPrinter(""), 10304u);
}

// The simulators report different MainStatus values and different series, so a thread that used
// the other's printer would show it in either half of its "status/series" text.
TEST_F(Binding, TwoThreadsKeepTheirOwnPrinters) {
  vtsim::PrinterSim other;
  other.SetSeries("T710");
  vtsim::SimTcpServer server2(other);
  char out[8192] = {0};
  ASSERT_EQ(VTAddTcpPrt("127.0.0.1", server2.Port(), out), 0u);
  const std::string conn2 = out;
  g_commData->m_openedPrinters.emplace_back("VQ4100", conn);
  g_commData->m_openedPrinters.emplace_back("T710", conn2);
  sim.SetState("MainStatus", 1);
  other.SetState("MainStatus", 2);
  auto run = [](const std::string& c, std::string* main) {
    CThreadParam* t = GetTlsThreadParam(0);
    // A failed ASSERT leaves only the lambda; the output string then stays empty and the
    // comparison after the join fails too.
    ASSERT_EQ(SelectPrinterInner(t, c), 0u);
    CKeyDoc doc;
    std::string s, r;
    ASSERT_EQ(ParsePrtStatus(t, "", &doc, &s, &r), 0u);
    *main = doc.Get("MainStatus") + "/" + t->GetPrtSeries();
  };
  std::string a, b;
  std::thread ta(run, conn, &a), tb(run, conn2, &b);
  ta.join();
  tb.join();
  EXPECT_EQ(a, "1/VQ4100");
  EXPECT_EQ(b, "2/T710");
  server2.Stop();
}

TEST_F(Binding, ResultTexts) {
  EXPECT_EQ(Fun_GetErrorInfo(0), "succeed");
  thread->m_language = 0;
  EXPECT_EQ(Fun_GetErrorInfo(0), "succeed");
  EXPECT_EQ(Fun_GetErrorInfo(999999), "unknown error");
  // The language is a field of the thread's block and not an argument, so the same call gives its
  // text by the value set here.
  thread->m_language = 1;
  EXPECT_EQ(Fun_GetErrorInfo(10304), "The current thread has not selected a printer");
  EXPECT_EQ(Fun_GetErrorInfo(10307), "Unreconized action command!");
}

TEST_F(Binding, IpTextsAgreeWithInetAton) {
  const char* ips[] = {"10.0.0.1", "192.168.1.20", "255.255.255.255", "1.2.3.4"};
  std::string list;
  for (const char* ip : ips) list += std::string(list.empty() ? "" : " ") + ip;
  const std::string cmd = "python3 -c \"import socket,struct,sys\n"
                          "for a in sys.argv[1:]: print(struct.unpack('>I',socket.inet_aton(a))[0])\" " +
                          list;
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_TRUE(p);
  for (const char* ip : ips) {
    char buf[64] = {};
    ASSERT_TRUE(fgets(buf, sizeof buf, p)) << ip;
    EXPECT_EQ(FunIpStrToInt(ip), std::strtoul(buf, nullptr, 10)) << ip;
  }
  pclose(p);
  // Kept as it always was: only the low byte of each part counts.
  EXPECT_EQ(FunIpStrToInt("256.1.1.1"), 0x00010101u);
  // A missing fourth part counts as zero: 192, 168 and 1 are C0, A8 and 01, followed by 00.
  EXPECT_EQ(FunIpStrToInt("192.168.1"), 0xC0A80100u);
}

TEST_F(Binding, InfoItemsAndLogMode) {
  struct Case {
    const char* info;
    int32_t expect;
  } cases[] = {{"|LogInit:2|", 2}, {"x|LogInit:1|", 7}, {"nothing", 7}, {"|LogInit:22|", 7}};
  for (const Case& c : cases) {
    // The preset 7 shows whether the function wrote at all. Text before the item or a second digit
    // leaves it as it was.
    int32_t mode = 7;
    GetLogInitMode(c.info, static_cast<int32_t>(std::strlen(c.info)), &mode);
    EXPECT_EQ(mode, c.expect) << c.info;
  }
  std::string item;
  EXPECT_EQ(GetInfoItem("a[b]c", 5, "[", "]", item), 0);
  EXPECT_EQ(item, "b");
  EXPECT_EQ(GetInfoItem("a[]c", 4, "[", "]", item), -1);
  GetLogInitMode(nullptr, 0, nullptr);
}

TEST_F(Binding, DailyTextLogAppendsPrivatelyAndFollowsNoLink) {
  const std::string root = VTGetUserTempRoot();
  ASSERT_FALSE(root.empty());
  const std::string dir = root + "transport-test-" + std::to_string(getpid()) + "/";
  const std::string prefix = dir + "Enum_";
  ASSERT_EQ(AppendDailyTextLog(prefix, "%s", "a"), 0);
  // The first text has no newline and the second has one, yet the file must read "a\nb\n": a line
  // end is added where it is missing and not doubled.
  ASSERT_EQ(AppendDailyTextLog(prefix, "%s\n", "b"), 0);
  EXPECT_EQ(AppendDailyTextLog(prefix, "%s", ""), -1);
  std::vector<std::string> dirs, files;
  // The function completes the file name after the prefix itself, so the test finds the file by
  // listing the directory.
  VTGetDirEntries(dir.c_str(), &dirs, &files);
  ASSERT_EQ(files.size(), 1u);
  const std::string path = dir + files[0];
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "a\nb\n");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // A link in the file's place is not written through.
  const std::string target = dir + "target";
  { std::ofstream(target) << "keep"; }
  ASSERT_EQ(unlink(path.c_str()), 0);
  ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
  EXPECT_EQ(AppendDailyTextLog(prefix, "%s", "c"), -3);
  std::ifstream t(target);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(t)), std::istreambuf_iterator<char>()), "keep");
  VTRemoveDir(dir);
}

}  // namespace
