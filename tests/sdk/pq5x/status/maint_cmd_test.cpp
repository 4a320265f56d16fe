// Firmware update, the named-command check and exchange faults through the
// JSON entry of the real library.
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "status_env.h"

namespace statustest {
namespace {

using Bytes = std::vector<uint8_t>;
using Keys_ = std::vector<std::string>;

class TempDir {
 public:
  TempDir() {
    char t[] = "/tmp/pq5x_fw_XXXXXX";
    if (mkdtemp(t)) m_dir = t;
  }
  ~TempDir() {
    if (!m_dir.empty()) EXPECT_EQ(std::system(("rm -rf " + m_dir).c_str()), 0);
  }
  std::string File(const std::string& name, const Bytes& b) const {
    const std::string p = m_dir + "/" + name;
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    return p;
  }
  std::string Path(const std::string& name) const { return m_dir + "/" + name; }

 private:
  std::string m_dir;
};

Bytes Image(size_t n) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i % 150 + 1);
  return b;
}

std::string FwRequest(const std::string& mode, const std::string& path) {
  return R"({"Cmd":"FWUpdate","Mode":")" + mode + R"(","FilePath":")" + path + "\"}";
}

// Raw pieces are not answered: the call is back once they are sent, and the
// printer's side may still be reading them.
bool ReceivedAtLeast(const vtsim::PrinterSim& sim, uint64_t count) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (sim.BytesReceived() < count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// The raw bytes the printer got outside any frame.
Bytes Unframed(const vtsim::PrinterSim& sim) {
  Bytes all;
  for (auto& r : sim.Requests(""))
    all.insert(all.end(), r.data.begin(), r.data.end());
  return all;
}

TEST_F(StatusTest, FirmwareFramed) {
  TempDir dir;
  vtsim::PrinterSim& sim = Open(2);
  const Bytes image = Image(1000);
  const Reply r = Call(FwRequest("0", dir.File("fw.bin", image)));
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(Keys(PyRead(r.text)), (Keys_{"Cmd", "RsltMsg"}));
  const auto sent = sim.Requests("FWUpdate");
  ASSERT_EQ(sent.size(), 1u);
  // DataLen of the frame is the file's size plus 16: F8 03 00 00.
  EXPECT_EQ(sent[0].length, 20u + 1016u);
  ASSERT_EQ(sent[0].data.size(), 1016u);
  EXPECT_EQ(Bytes(sent[0].data.begin(), sent[0].data.begin() + 16), Bytes(16, 0));
  EXPECT_EQ(Bytes(sent[0].data.begin() + 16, sent[0].data.end()), image);
  // A refused answer: the failure carries only the answer's mark.
  vtsim::FaultSpec f;
  f.fault = vtsim::Fault::BadDataSum;
  sim.QueueFaultFor("FWUpdate", f);
  const Reply bad = Call(FwRequest("0", dir.File("fw.bin", image)));
  EXPECT_NE(bad.rc, 0);
  const auto lines = PyRead(bad.text);
  EXPECT_EQ(Val(lines, "RtnDetail|HexSrc"), "<none>") << bad.text;
  EXPECT_EQ(Val(lines, "RtnDetail|HexRev"), "") << bad.text;
}

TEST_F(StatusTest, FirmwareRawPieces) {
  TempDir dir;
  for (size_t n : {250u, 300u, 37u, 1u}) {
    vtsim::PrinterSim& sim = Open(1);
    const Bytes image = Image(n);
    const uint64_t before = sim.BytesReceived();
    const Reply r = Call(FwRequest("1", dir.File("raw.bin", image)));
    ASSERT_EQ(r.rc, 0) << n << " " << r.text;
    EXPECT_EQ(Keys(PyRead(r.text)), (Keys_{"Cmd", "RsltMsg"}));
    // The pieces of one image go over one connection, so the printer gets
    // the whole file in order and nothing else.
    EXPECT_TRUE(ReceivedAtLeast(sim, before + n)) << n;
    EXPECT_EQ(sim.BytesReceived() - before, n);
    EXPECT_EQ(Unframed(sim), image) << n;
    EXPECT_EQ(sim.Requests("FWUpdate").size(), 0u);
  }
}

TEST_F(StatusTest, FirmwareRefusals) {
  TempDir dir;
  vtsim::PrinterSim& sim = Open(2);
  const std::string fifo = dir.Path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string empty = dir.File("empty.bin", {});
  static const char* const kShortFile = "/sys/devices/system/cpu/online";
  struct stat shortStat {};
  ASSERT_EQ(stat(kShortFile, &shortStat), 0);
  ASSERT_GT(shortStat.st_size, 64);
  struct {
    std::string request;
    int rc;
    std::string detail;  // "" none
  } cases[] = {
      {FwRequest("0", ""), 108, "The FW file path is empty"},
      {R"({"Cmd":"FWUpdate","Mode":"1"})", 108, "The FW file path is empty"},
      {FwRequest("0", empty), 107, "open file error![" + empty + "]"},
      // A FIFO would block the thread on open: refused as no file.
      {FwRequest("1", fifo), 80106, "open file error![" + fifo + "]"},
      {FwRequest("0", dir.Path("")), 80106, "open file error![" + dir.Path("") + "]"},
      {FwRequest("0", dir.Path("missing")), 80106, "open file error![" + dir.Path("missing") + "]"},
      {FwRequest("2", empty), 10700, ""},
      // A file that reads shorter than its stated size (a sysfs file states
      // a page) is no image: nothing of it is sent, in either mode.
      {FwRequest("0", kShortFile), 80106, std::string("open file error![") + kShortFile + "]"},
      {FwRequest("1", kShortFile), 80106, std::string("open file error![") + kShortFile + "]"},
      {R"({"Cmd":"FWUpdate","FilePath":"x"})", 10402, ""},
  };
  for (auto& c : cases) {
    const uint64_t before = sim.BytesReceived();
    const Reply r = Call(c.request);
    EXPECT_EQ(r.rc, c.rc) << c.request;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "Cmd"), "FWUpdate");
    if (!c.detail.empty()) EXPECT_EQ(Val(lines, "DetailMsg"), c.detail) << c.request;
    EXPECT_EQ(Val(lines, "RtnDetail|HexSrc"), "<none>");
    EXPECT_EQ(sim.BytesReceived(), before) << c.request;
  }
}

TEST_F(StatusTest, NamedCommandCheck) {
  vtsim::PrinterSim& sim = Open(4);
  struct {
    const char* request;
    int rc;
    const char* detail;  // "" none
  } cases[] = {
      {R"({"Cmd":"PrtCommonCmdParseAndSetting","PrtCmd":"RWCardSettings","Mode":"0"})", 0, ""},
      {R"({"Cmd":"PrtCommonCmdParseAndSetting","PrtCmd":"RWCardSettings","Mode":"1"})", 0, ""},
      {R"({"Cmd":"PrtCommonCmdParseAndSetting","PrtCmd":"RWCardSettings","Mode":"1",)"
       R"("Settings":{"LoadCardMode":2,"CardType":true,"ExitForErrorCard":null,"ExitForStdCard":"-1"}})",
       0, ""},
      // Only the suffixed name counts.
      {R"({"Cmd":"PrtCommonCmdParseAndSetting","PrtCmd":"GetPrtInfo1","Mode":"0"})", 10602,
       "Cannot find <GetPrtInfo1> command"},
      {R"({"Cmd":"PrtCommonCmdParseAndSetting","PrtCmd":"Nothing","Mode":"1"})", 10602,
       "Cannot find <Nothing> command"},
      {R"({"Cmd":"PrtCommonCmdParseAndSetting","Mode":"0"})", 10102, "Json key [PrtCmd] is empty"},
      {R"({"Cmd":"PrtCommonCmdParseAndSetting","PrtCmd":"","Mode":"1"})", 10102, "Json key [PrtCmd] is empty"},
      {R"({"Cmd":"PrtCommonCmdParseAndSetting","PrtCmd":"RWCardSettings","Mode":"2"})", 10700, ""},
      {R"({"Cmd":"PrtCommonCmdParseAndSetting","PrtCmd":"RWCardSettings"})", 10402, ""},
  };
  for (auto& c : cases) {
    const Reply r = Call(c.request);
    EXPECT_EQ(r.rc, c.rc) << c.request;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "Cmd"), "PrtCommonCmdParseAndSetting");
    if (*c.detail) EXPECT_EQ(Val(lines, "DetailMsg"), c.detail) << c.request;
    else EXPECT_EQ(Val(lines, "DetailMsg"), "<none>") << c.request;
    EXPECT_EQ(Val(lines, "RtnDetail|HexSrc"), "<none>");
  }
  EXPECT_EQ(sim.RequestCount(), 0u);
}

// Connection faults reach the caller as errors and the next call recovers.
TEST_F(StatusTest, ConnectionFaultsThenRecover) {
  vtsim::PrinterSim& sim = Open(3);
  ASSERT_EQ(Call(R"({"Cmd":"SetCommTimeout","CommType":"2","SendTimeout":"400","RecvTimeout":"400"})").rc, 0);
  struct {
    vtsim::Fault fault;
    int param;
    bool fails;
  } cases[] = {
      {vtsim::Fault::Drop, 0, true},
      {vtsim::Fault::NoAnswer, 0, true},
      {vtsim::Fault::LateAnswer, 1500, true},
      {vtsim::Fault::LateAnswer, 20, false},
  };
  for (const char* cmd : {"GetPrtStatus", "GetPrtInfo3", "GetPrtVersionInfo"}) {
    for (auto& c : cases) {
      vtsim::FaultSpec f;
      f.fault = c.fault;
      f.param = c.param;
      sim.QueueFaultFor(std::string(cmd) == "GetPrtVersionInfo" ? "GetPrtInfo1" : cmd, f);
      const std::string req = std::string(R"({"Cmd":")") + cmd + "\"}";
      const Reply r = Call(req);
      EXPECT_EQ(r.rc != 0, c.fails) << cmd << " " << static_cast<int>(c.fault) << " " << r.text;
      const auto lines = PyRead(r.text);
      EXPECT_EQ(Val(lines, "Cmd"), cmd);
      if (c.fails) EXPECT_EQ(Val(lines, "RtnDetail|MainFWVer"), "<none>");
      const Reply again = Call(req);
      EXPECT_EQ(again.rc, 0) << cmd << " " << again.text;
    }
  }
  Call(R"({"Cmd":"SetCommTimeout","CommType":"2","SendTimeout":"5000","RecvTimeout":"5000"})");
}

}  // namespace
}  // namespace statustest
