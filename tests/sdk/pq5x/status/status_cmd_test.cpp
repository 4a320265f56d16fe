// Printer status, card status and the maintenance commands through the JSON
// entry of the real library.
#include "status_env.h"

namespace statustest {
namespace {

const char* const kBusyDetail = "[ResultDesc]:Printer busy";

struct StateCase {
  const char* state;
  const char* cmd;
  int rc;
  const char* detail;  // "" none; a text ending in "*" is a prefix
  size_t sent;         // requests of the command itself
};

bool DetailMatches(const std::string& got, const std::string& want) {
  if (want.empty()) return got == "<none>";
  if (want.back() == '*') return got.compare(0, want.size() - 1, want, 0, want.size() - 1) == 0;
  return got == want;
}

TEST_F(StatusTest, StatesTimesCommands) {
  const char* const kEmpty = "The printer device is cache is empty. Please issue the print task later.";
  const StateCase cases[] = {
      {"ready", "GetPrtStatus", 0, "", 1},
      {"ready", "GetCardStatus", 0, "", 1},
      {"ready", "ResetPrt", 0, "", 1},
      {"ready", "ClearPrtCache", 0, "", 1},
      {"ready", "PrintTestCard", 0, "", 1},
      {"ready", "PrintSelfCheckCard", 0, "", 1},
      {"paper-out", "GetPrtStatus", 0, "", 1},
      {"paper-out", "PrintTestCard", 10309, "Printer error, Error msg is: Card feeder empty", 0},
      {"paper-out", "ResetPrt", 0, "", 1},
      {"ribbon-end", "PrintSelfCheckCard", 10309, "Printer error, Error msg is: Ribbon out", 0},
      {"ribbon-end", "ClearPrtCache", 0, "", 1},
      {"card-jam", "PrintTestCard", 10309, "Printer error, Error msg is: Card jam", 0},
      {"card-jam", "ResetPrt", 0, "", 1},
      {"cover-open", "PrintSelfCheckCard", 10309, "Printer error, Error msg is: Cover open", 0},
      {"busy", "GetPrtStatus", 0, "", 1},
      {"busy", "GetCardStatus", 0, "", 1},
      {"busy", "PrintTestCard", 10325, kEmpty, 0},
      {"busy", "ResetPrt", 60100, "The execution of the issued operation request failed! [ResultCode]:0x0002*", 1},
      {"busy", "ClearPrtCache", 60100, "The execution of the issued operation request failed! [ResultCode]:0x0002*", 1},
      {"setting-mode", "PrintSelfCheckCard", 10308, "In setting mode, please exit", 0},
      {"setting-mode", "PrintTestCard", 10308, "In setting mode, please exit", 0},
      {"setting-mode", "ResetPrt", 0, "", 1},
  };
  vtsim::PrinterSim& sim = Open(0);
  for (const StateCase& c : cases) {
    ASSERT_TRUE(sim.SetNamedState(c.state));
    const size_t before = sim.Requests(c.cmd).size();
    const Reply r = Call(std::string(R"({"Cmd":")") + c.cmd + "\"}");
    const std::string at = std::string(c.state) + " " + c.cmd;
    EXPECT_EQ(r.rc, c.rc) << at << " " << r.text;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "Cmd"), c.cmd) << at;
    EXPECT_TRUE(DetailMatches(Val(lines, "DetailMsg"), c.detail)) << at << " " << Val(lines, "DetailMsg");
    EXPECT_EQ(sim.Requests(c.cmd).size() - before, c.sent) << at;
    if (c.rc == 0) {
      EXPECT_EQ(Val(lines, "RsltMsg"), "succeed") << at;
      EXPECT_EQ(Val(lines, "RtnDetail|HexSrc"), "<none>") << at;
    } else {
      // A failed exchange shows that frames went, never their bytes.
      EXPECT_EQ(Val(lines, "RtnDetail|HexSrc"), "") << at;
      EXPECT_EQ(Val(lines, "RtnDetail|HexRev"), "") << at;
    }
    if (std::string(c.cmd).rfind("Get", 0) != 0 && c.rc == 0) EXPECT_EQ(Keys(lines).size(), 2u) << at << r.text;
    for (auto& l : lines) EXPECT_NE(l.rfind("!", 0), 0u) << at << " " << l;
  }
  const std::string busy = Val(PyRead(Call(R"({"Cmd":"ResetPrt"})").text), "DetailMsg");
  EXPECT_EQ(busy, "<none>") << "the busy state was left behind";
  sim.SetNamedState("busy");
  const std::string d = Val(PyRead(Call(R"({"Cmd":"ResetPrt"})").text), "DetailMsg");
  ASSERT_GE(d.size(), std::strlen(kBusyDetail));
  EXPECT_EQ(d.substr(d.size() - std::strlen(kBusyDetail)), kBusyDetail);
}

TEST_F(StatusTest, PrtStatusStatesDescribed) {
  struct {
    const char* state;
    const char* main;
    const char* error;
    const char* errorHex;
    const char* buff;
  } cases[] = {
      {"ready", "Ready", "No error", "4500", "01"},         {"paper-out", "Ready", "Card feeder empty", "0400", "01"},
      {"ribbon-end", "Ready", "Ribbon out", "0200", "01"},  {"card-jam", "Error", "Card jam", "0100", "01"},
      {"cover-open", "Ready", "Cover open", "0300", "01"},  {"busy", "Printing", "No error", "4500", "00"},
      {"setting-mode", "", "No error", "4500", "01"},
  };
  vtsim::PrinterSim& sim = Open(1);
  for (auto& c : cases) {
    sim.SetNamedState(c.state);
    const Reply r = Call(R"({"Cmd":"GetPrtStatus"})");
    ASSERT_EQ(r.rc, 0) << c.state << r.text;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "RtnDetail|MainStatus_Desc"), c.main) << c.state;
    EXPECT_EQ(Val(lines, "RtnDetail|ErrorStatus_Desc"), c.error) << c.state;
    EXPECT_EQ(Val(lines, "RtnDetail|ErrorStatus_Hex"), c.errorHex) << c.state;
    EXPECT_EQ(Val(lines, "RtnDetail|PrintBuff_Hex"), c.buff) << c.state;
  }
}

// Independent decoders of the answer's field bytes.
int16_t Le16(const std::vector<uint8_t>& b) { return static_cast<int16_t>(b.at(0) | (b.at(1) << 8)); }

TEST_F(StatusTest, PrtStatusKeysAndTextForms) {
  const std::vector<std::string> kCommon = {"Cmd", "RsltMsg", "RtnDetail|ChassisTemp", "RtnDetail|PrintHeadTemp"};
  const std::vector<std::string> kTail = {"RtnDetail|MainStatus_Hex",  "RtnDetail|ErrorStatus_Hex",
                                          "RtnDetail|WarningStatus_Hex"};
  for (int series : {0, 1, 2}) {
    vtsim::PrinterSim& sim = Open(series);
    sim.SetState("PrtTem", 3550);
    sim.SetState("HeadTem", -1234);
    sim.SetState("RodTem", 7);
    sim.SetState("MainCode", 0x1A2);
    sim.SetState("SubCode", 5);
    sim.SetState("WarningStatus", 9);
    sim.SetState("CardStatus", 1);
    sim.SetState("PrintStatus", 1);
    const Reply r = Call(R"({"Cmd":"GetPrtStatus"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    const auto lines = PyRead(r.text);
    std::vector<std::string> want = kCommon;
    if (series != 2) want.push_back("RtnDetail|HeaterTemp");
    want.insert(want.end(), kTail.begin(), kTail.end());
    if (series == 0) want.insert(want.end(), {"RtnDetail|CardStatus_Hex", "RtnDetail|PrintStatus_Hex"});
    want.insert(want.end(), {"RtnDetail|MainCode_Hex", "RtnDetail|SubCode_Hex", "RtnDetail|PrintBuff_Hex",
                             "RtnDetail|MainStatus_Desc", "RtnDetail|ErrorStatus_Desc", "RtnDetail|WarningStatus_Desc"});
    if (series == 0) want.insert(want.end(), {"RtnDetail|CardStatus_Desc", "RtnDetail|PrintStatus_Desc"});
    EXPECT_EQ(Keys(lines), want) << kSeries[series] << "\n" << r.text;

    std::vector<uint8_t> b;
    ASSERT_TRUE(sim.AnswerField("GetPrtStatus", "PrtTem", &b));
    char t[32];
    std::snprintf(t, sizeof t, "%.2f", Le16(b) / 100.0);
    EXPECT_EQ(Val(lines, "RtnDetail|ChassisTemp"), t);
    EXPECT_EQ(Val(lines, "RtnDetail|ChassisTemp"), "35.50");
    ASSERT_TRUE(sim.AnswerField("GetPrtStatus", "HeadTem", &b));
    std::snprintf(t, sizeof t, "%.2f", Le16(b) / 100.0);
    EXPECT_EQ(Val(lines, "RtnDetail|PrintHeadTemp"), t);
    EXPECT_EQ(Val(lines, "RtnDetail|MainCode_Hex"), "1A2");
    EXPECT_EQ(Val(lines, "RtnDetail|SubCode_Hex"), "05");
    if (series == 0) {
      // No item for 9: the bits' own items, and the word least significant byte first.
      EXPECT_EQ(Val(lines, "RtnDetail|WarningStatus_Hex"), "09000000");
      EXPECT_EQ(Val(lines, "RtnDetail|WarningStatus_Desc"), "Ribbon near end,");
      EXPECT_EQ(Val(lines, "RtnDetail|CardStatus_Desc"), "Card present");
    } else {
      EXPECT_EQ(Val(lines, "RtnDetail|WarningStatus_Hex"), "");
      EXPECT_EQ(Val(lines, "RtnDetail|WarningStatus_Desc"), "");
    }
  }
}

TEST_F(StatusTest, Vq4100WarningBitsJoined) {
  struct {
    int64_t word;
    const char* desc;
    const char* hex;
  } cases[] = {
      {1, "Ribbon near end", "0100"},
      {3, "Ribbon near end,Card hopper near empty", "03000000"},
      // Items for 1 and 2 only: a set bit without one still adds its ",".
      {9, "Ribbon near end,", "09000000"},
      {0x12, "Card hopper near empty,", "12000000"},
      {0x0B, "Ribbon near end,Card hopper near empty,", "0B000000"},
      {0x16, "Card hopper near empty,,", "16000000"},
      {0x18, "", "18000000"},
      {0x80000000LL, "", "00000080"},
      {0, "No warning", "0000"},  // the table's own entry for no warning
  };
  vtsim::PrinterSim& sim = Open(0);
  for (auto& c : cases) {
    sim.SetState("WarningStatus", c.word);
    const auto lines = PyRead(Call(R"({"Cmd":"GetPrtStatus"})").text);
    EXPECT_EQ(Val(lines, "RtnDetail|WarningStatus_Desc"), c.desc) << c.word;
    EXPECT_EQ(Val(lines, "RtnDetail|WarningStatus_Hex"), c.hex) << c.word;
  }
}

TEST_F(StatusTest, CardStatusPerSeries) {
  struct {
    int series;
    const char* state;
    std::vector<std::string> keys;  // behind RtnDetail|
    std::vector<std::string> values;
  } cases[] = {
      {0, "ready", {"CardPos", "UpperFeederStatus", "RightFeederStatus", "RightFeederNear_E", "RightRecvBoxStatus", "CardPos_Desc"},
       {"0", "1", "1", "0", "0", "No card"}},
      {0, "paper-out", {"CardPos", "UpperFeederStatus", "RightFeederStatus", "RightFeederNear_E", "RightRecvBoxStatus", "CardPos_Desc"},
       {"0", "0", "0", "0", "0", "No card"}},
      {1, "ready", {"CardPos", "UpperFeederStatus", "MainExStatus_Hex", "MainExStatus_Desc", "CardPos_Desc"},
       {"0", "1", "", "", "No card"}},
      {2, "ready", {"CardPos", "FrontFeederStatus", "CardPos_Desc"}, {"0", "1", "No card"}},
      {2, "paper-out", {"CardPos", "FrontFeederStatus", "CardPos_Desc"}, {"0", "0", "No card"}},
      {3, "ready", {"CardPos", "FrontFeederStatus", "CardPos_Desc"}, {"0", "1", "No card"}},
      // The same sensor bit means the opposite on an M420C.
      {4, "ready", {"CardPos", "FrontFeederStatus", "CardPos_Desc"}, {"0", "0", "No card"}},
      {4, "paper-out", {"CardPos", "FrontFeederStatus", "CardPos_Desc"}, {"0", "1", "No card"}},
  };
  for (auto& c : cases) {
    vtsim::PrinterSim& sim = Open(c.series);
    sim.SetNamedState(c.state);
    const Reply r = Call(R"({"Cmd":"GetCardStatus"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    const auto lines = PyRead(r.text);
    std::vector<std::string> want = {"Cmd", "RsltMsg"};
    for (auto& k : c.keys) want.push_back("RtnDetail|" + k);
    EXPECT_EQ(Keys(lines), want) << kSeries[c.series] << " " << c.state;
    for (size_t i = 0; i < c.keys.size(); ++i)
      EXPECT_EQ(Val(lines, "RtnDetail|" + c.keys[i]), c.values[i]) << kSeries[c.series] << " " << c.keys[i];
    const size_t sensor = sim.Requests("GetPrtSensorStatus").size();
    EXPECT_EQ(sensor, c.series >= 2 ? 1u : 0u);
  }
}

TEST_F(StatusTest, CardStatusTextsAndT710Extended) {
  vtsim::PrinterSim& sim = Open(1);
  sim.SetState("CardPos", 2);
  sim.SetState("MainExStatus", 2);
  const auto lines = PyRead(Call(R"({"Cmd":"GetCardStatus"})").text);
  EXPECT_EQ(Val(lines, "RtnDetail|CardPos"), "2");
  EXPECT_EQ(Val(lines, "RtnDetail|CardPos_Desc"), "Card at the print position");
  EXPECT_EQ(Val(lines, "RtnDetail|MainExStatus_Hex"), "0200");
  EXPECT_EQ(Val(lines, "RtnDetail|MainExStatus_Desc"), "Printing");
}

TEST_F(StatusTest, FaultsFailOnceThenRecover) {
  struct {
    vtsim::Fault fault;
    bool thenGood;
    const char* cmd;
    const char* faulted;  // the command the fault hits
    bool fails;
  } cases[] = {
      {vtsim::Fault::BadDataSum, false, "GetPrtStatus", "GetPrtStatus", true},
      {vtsim::Fault::BadDataSum, false, "GetCardStatus", "GetCardStatus", true},
      // The sensor read of an M420Qe fails: the card position is not reported.
      {vtsim::Fault::BadDataSum, false, "GetCardStatus", "GetPrtSensorStatus", true},
      {vtsim::Fault::BadDataSum, false, "PrintTestCard", "GetPrtStatus", true},
      {vtsim::Fault::StaleSeq, true, "GetPrtStatus", "GetPrtStatus", false},
  };
  for (auto& c : cases) {
    vtsim::PrinterSim& sim = Open(2);
    vtsim::FaultSpec f;
    f.fault = c.fault;
    f.thenGood = c.thenGood;
    sim.QueueFaultFor(c.faulted, f);
    const std::string req = std::string(R"({"Cmd":")") + c.cmd + "\"}";
    const Reply bad = Call(req);
    const auto lines = PyRead(bad.text);
    EXPECT_EQ(bad.rc != 0, c.fails) << c.cmd << " " << bad.text;
    EXPECT_EQ(Val(lines, "Cmd"), c.cmd);
    if (c.fails) {
      EXPECT_EQ(Val(lines, "RtnDetail|HexSrc"), "") << bad.text;
      EXPECT_EQ(Val(lines, "RtnDetail|CardPos"), "<none>") << bad.text;
      EXPECT_EQ(Val(lines, "RtnDetail|ChassisTemp"), "<none>") << bad.text;
    }
    if (std::string(c.cmd) == "PrintTestCard") EXPECT_EQ(sim.Requests("PrintTestCard").size(), 0u);
    const Reply good = Call(req);
    EXPECT_EQ(good.rc, 0) << c.cmd << " " << good.text;
  }
}

TEST_F(StatusTest, WithoutPrinterNothingIsSent) {
  for (const char* cmd : {"GetPrtStatus", "GetCardStatus", "ResetPrt", "PrintTestCard"}) {
    const Reply r = Call(std::string(R"({"Cmd":")") + cmd + "\"}");
    EXPECT_TRUE(r.rc == 10304 || r.rc == 10305) << cmd << " " << r.rc;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "Cmd"), cmd);
    EXPECT_EQ(Val(lines, "RtnDetail|HexSrc"), "<none>");
  }
}

TEST_F(StatusTest, CommandsNotBuiltStayUnknown) {
  Open(0);
  // Reached only by the composite queries, never dispatched.
  for (const char* cmd : {"GetPrtPerformanceInfo"}) {
    const Reply r = Call(std::string(R"({"Cmd":")") + cmd + "\"}");
    EXPECT_EQ(r.rc, 10102) << cmd;
    EXPECT_TRUE(r.untouched) << cmd;
  }
}

TEST_F(StatusTest, EachSeriesOnce) {
  for (int s = 0; s < 5; ++s) {
    vtsim::PrinterSim& sim = Open(s);
    for (const char* cmd : {"GetPrtStatus", "GetCardStatus", "ResetPrt", "ClearPrtCache", "PrintTestCard",
                            "PrintSelfCheckCard"}) {
      const Reply r = Call(std::string(R"({"Cmd":")") + cmd + "\"}");
      EXPECT_EQ(r.rc, 0) << kSeries[s] << " " << cmd << " " << r.text;
      EXPECT_EQ(sim.Requests(cmd).size(), 1u) << kSeries[s] << " " << cmd;
    }
  }
}

}  // namespace
}  // namespace statustest
