// Setting groups read, checked and written back through the JSON entry of
// the real library; the bytes written are read back from the simulated
// printer and compared with Python's struct.
#include "status_env.h"

namespace statustest {
namespace {

using Bytes = std::vector<uint8_t>;
using Keys_ = std::vector<std::string>;

// struct.pack(fmt, value) as hex, by Python.
std::string PyPack(const std::string& fmt, const std::string& value) {
  const std::string cmd = Python() + " -c \"import struct;print(struct.pack('" + fmt + "', " + value + ").hex().upper())\"";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

std::string Hex(const Bytes& b) {
  static const char* d = "0123456789ABCDEF";
  std::string s;
  for (uint8_t c : b) s += std::string{d[c >> 4], d[c & 15]};
  return s;
}

// The field's bytes as the printer now answers the group's read.
std::string Get(const vtsim::PrinterSim& sim, const std::string& cmd, const std::string& fill) {
  Bytes b;
  if (!sim.AnswerField(cmd, fill, &b)) return "<none>";
  return Hex(b);
}

void AnswerWithNothing(vtsim::PrinterSim& sim, const char* cmd) {
  vtsim::CommandScript s;
  s.useData = true;
  sim.Script(cmd, s);
}

std::vector<std::string> Detail(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (auto& l : lines)
    if (l.rfind("RtnDetail|", 0) == 0) out.push_back(l.substr(10));
  return out;
}

std::string Req(const std::string& cmd, const std::string& mode, const std::string& params = "") {
  std::string r = R"({"Cmd":")" + cmd + R"(","Mode":")" + mode + "\"";
  if (!params.empty()) r += R"(,"Params":)" + params;
  return r + "}";
}

struct WriteCase {
  std::string params;  // the "Params" object
  int rc;
  std::string detail;                                          // "" none expected
  std::vector<std::pair<std::string, std::string>> written;    // fill, hex after the call
  bool sent;                                                   // a write went out
};

// One table of writes on one printer: result, detail, bytes, whether written.
void RunWrites(vtsim::PrinterSim& sim, const std::string& cmd, const std::vector<WriteCase>& cases,
               const std::string& extra = "") {
  for (auto& c : cases) {
    const size_t before = sim.Requests(cmd + "_1").size();
    std::string req = Req(cmd, "1", c.params);
    if (!extra.empty()) req.insert(req.size() - 1, "," + extra);
    const Reply r = Call(req);
    EXPECT_EQ(r.rc, c.rc) << cmd << " " << c.params << " " << r.text;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "DetailMsg"), c.detail.empty() ? "<none>" : c.detail) << c.params;
    if (c.rc == 0) EXPECT_EQ(Keys(lines), (Keys_{"Cmd", "RsltMsg"})) << c.params;
    EXPECT_EQ(sim.Requests(cmd + "_1").size() - before, c.sent ? 1u : 0u) << c.params;
    for (auto& w : c.written) EXPECT_EQ(Get(sim, cmd + "_0", w.first), w.second) << c.params << " " << w.first;
  }
}

TEST_F(StatusTest, ModeCheckedBeforeAnything) {
  vtsim::PrinterSim& sim = Open(1);
  for (const char* cmd : {"RWRbnAndFilmSettings", "RWMaintenanceSettings4"}) {
    Reply r = Call(std::string(R"({"Cmd":")") + cmd + "\"}");
    EXPECT_EQ(r.rc, 10402);
    r = Call(Req(cmd, "2"));
    EXPECT_EQ(r.rc, 10700);
    EXPECT_EQ(Val(PyRead(r.text), "Cmd"), cmd);
  }
  EXPECT_EQ(sim.RequestCount(), 0u);
}

TEST_F(StatusTest, RibbonAndFilmThresholds) {
  {
    vtsim::PrinterSim& sim = Open(1);
    sim.SetState("RbnType", 2);
    sim.SetState("FilmType", 2);
    sim.SetState("RbnEnd", 10);
    sim.SetState("FilmEnd", 20);
    const Reply r = Call(Req("RWRbnAndFilmSettings", "0"));
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"RbnType_Desc\tYMCKK", "FilmType_Desc\tHolographic film",
                                             "RbnNearEnd\t10", "FilmNearEnd\t20"}));
    RunWrites(sim, "RWRbnAndFilmSettings",
              {{R"({"RbnNearEnd":"100"})", 0, "", {{"RbnEnd", PyPack("<B", "100")}}, true},
               {R"({"RbnNearEnd":"99.6","FilmNearEnd":"4.6"})", 0, "",
                {{"RbnEnd", "64"}, {"FilmEnd", PyPack("<B", "5")}}, true},
               {R"({"RbnNearEnd":"101"})", 10700, "The key[RbnNearEnd]:value[101] out of range.", {{"RbnEnd", "64"}},
                false},
               {R"({"RbnNearEnd":"-1"})", 10700, "The key[RbnNearEnd]:value[-1] out of range.", {}, false},
               {R"({"RbnNearEnd":"ab"})", 10700, "The key[RbnNearEnd]:value[ab] json field is not a number.", {},
                false},
               // A bad second value stops the first as well.
               {R"({"RbnNearEnd":"7","FilmNearEnd":"101"})", 10700, "The key[FilmNearEnd]:value[101] out of range.",
                {{"RbnEnd", "64"}, {"FilmEnd", "05"}}, false},
               {R"({})", 0, "", {}, false}});
  }
  vtsim::PrinterSim& sim = Open(2);
  sim.SetState("RbnType", 9);
  sim.SetState("RbnEnd", 3);
  const Reply r = Call(Req("RWRbnAndFilmSettings", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"RbnType_Desc\t", "RbnNearEnd\t3"}));
  // Outside T710 the film value is neither checked nor stored, but the write goes.
  RunWrites(sim, "RWRbnAndFilmSettings",
            {{R"({"FilmNearEnd":"500"})", 0, "", {{"RbnEnd", "03"}, {"FilmEnd", "00"}}, true}});
}

TEST_F(StatusTest, MaintenanceCounters) {
  vtsim::PrinterSim& sim = Open(4);
  sim.SetState("IssueNum", (1 << 24) + 5);
  sim.SetState("ErrorPrtNum", 77);
  Reply r = Call(Req("RWMaintenanceSettings1", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"PrintTotalSinceError\t77", "CardIssuedTotal\t5"}));
  // No write form: read, then an unknown command.
  r = Call(Req("RWMaintenanceSettings1", "1"));
  EXPECT_EQ(r.rc, 10102);
  EXPECT_TRUE(r.untouched);
  EXPECT_EQ(sim.Requests("RWMaintenanceSettings1").size(), 2u);
}

TEST_F(StatusTest, ReaderPositionsBehindThePassword) {
  const std::string pw = R"("Password":"Svc-42")";
  {
    vtsim::PrinterSim& sim = Open(2);
    sim.SetFieldBytes("Password", {'S', 'v', 'c', '-', '4', '2'});
    for (const char* wrong : {R"("Password":"svc-42")", R"("Password":"Svc-4")", R"("Other":"")"}) {
      for (const char* mode : {"0", "1"}) {
        std::string req = Req("RWMaintenanceSettings3", mode, R"({"ContactRWPos":"1"})");
        req.insert(req.size() - 1, std::string(",") + wrong);
        const Reply r = Call(req);
        EXPECT_EQ(r.rc, 10341) << wrong;
        const auto lines = PyRead(r.text);
        EXPECT_EQ(Keys(lines), (Keys_{"Cmd", "RsltMsg", "DetailMsg"}));
        EXPECT_EQ(Val(lines, "DetailMsg"), "Failed to verify service mode password, please check password");
      }
    }
    EXPECT_EQ(sim.Requests("RWMaintenanceSettings3_0").size(), 0u);
    RunWrites(sim, "RWMaintenanceSettings3",
              {{R"({"ContactlessRWPos":"12.345"})", 0, "", {{"ContactlessRWPos", PyPack("<h", "1235")}}, true},
               {R"({"ContactlessRWPos":"-12.345","ContactRWPos":"-0.004"})", 0, "",
                {{"ContactlessRWPos", PyPack("<h", "-1235")}, {"ContactRWPos", "0000"}}, true},
               {R"({"ContactRWPos":"10"})", 0, "", {{"ContactRWPos", PyPack("<h", "1000")}}, true},
               {R"({"ContactRWPos":"10.01"})", 10700, "The key[ContactRWPos]:value[10.01] out of range.", {}, false},
               {R"({"ContactlessRWPos":"-50.5"})", 10700, "The key[ContactlessRWPos]:value[-50.5] out of range.",
                {{"ContactlessRWPos", "2DFB"}}, false},
               {R"({})", 0, "", {}, false}},
              pw);
    std::string req = Req("RWMaintenanceSettings3", "0");
    req.insert(req.size() - 1, "," + pw);
    const Reply r = Call(req);
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"ContactlessRWPos\t-12.35", "ContactRWPos\t10.00"}));
    // Without the password field the printer's answer is refused.
    AnswerWithNothing(sim, "GetPrtServiceModePassword");
    const Reply missing = Call(req);
    EXPECT_EQ(missing.rc, 10605);
    EXPECT_EQ(Val(PyRead(missing.text), "DetailMsg").rfind("Cannot find field. Failed to parse field. [pPassword]", 0),
              0u);
  }
  for (int s : {0, 1}) {
    vtsim::PrinterSim& sim = Open(s);
    std::string req = Req("RWMaintenanceSettings3", "0");
    req.insert(req.size() - 1, "," + pw);
    const Reply r = Call(req);
    EXPECT_EQ(r.rc, 10102);
    EXPECT_TRUE(r.untouched);
    EXPECT_EQ(sim.RequestCount(), 0u);
  }
}

TEST_F(StatusTest, ModulesAndMaintenanceGroups) {
  {
    vtsim::PrinterSim& sim = Open(1);
    sim.SetState("WaitTime", 12);
    sim.SetState("PrtBoxEx", 0);
    Reply r = Call(Req("RWMaintenanceSettings4", "0"));
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"3In1Reader\t1", "ContactCardRW\t1", "ContactlessCardRW\t1",
                                             "RightFeeder\t0", "RetransferWaitTime\t12"}));
    RunWrites(sim, "RWMaintenanceSettings4",
              {{R"({"RetransferWaitTime":"30"})", 0, "",
                {{"WaitTime", PyPack("<H", "30")}, {"3In1Reader", "01"}, {"PrtBoxEx", "00"}}, true},
               {R"({"RetransferWaitTime":"61"})", 10700, "The key[RetransferWaitTime]:value[61] out of range.",
                {{"WaitTime", "1E00"}}, false},
               {R"({"RetransferWaitTime":""})", 0, "", {}, false}});
    RunWrites(sim, "RWMaintenanceSettings5",
              {{R"({"BufferEmpty":"1","HeaterFanOpen":"0"})", 0, "", {{"BufferEmpty", "01"}, {"HeaterFanOpen", "00"}},
                true},
               {R"({"NoCardEjectOnInit":"2"})", 10700, "The key[NoCardEjectOnInit]:value[2] out of range.", {}, false}});
    RunWrites(sim, "RWMaintenanceSettings6",
              {{R"({"MagneticCardRW":"0"})", 0, "", {{"MagneticCardRW", "00"}}, true},
               {R"({"MagneticCardRW":""})", 0, "", {}, false}});
    r = Call(Req("RWMaintenanceSettings6", "0"));
    EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"MagneticCardRW\t0"}));
  }
  {
    vtsim::PrinterSim& sim = Open(2);
    sim.SetState("EncryptPrintTotal", 3);
    sim.SetState("PreHeatBeginTmp", 12);
    sim.SetState("PreHeatEndTmp", 30);
    Reply r = Call(Req("RWMaintenanceSettings4", "0"));
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"RbnInfoUpdate\t0", "EncryptPrintTotal\t3", "EncryptReprintOffset\t0",
                                             "InitializeIgnRbn\t0"}));
    RunWrites(sim, "RWMaintenanceSettings4",
              {{R"({"EncryptReprintOffset":"100","RbnInfoUpdate":"1"})", 0, "",
                {{"EncryptReprintOffset", PyPack("<H", "100")}, {"RbnInfoUpdate", "01"}, {"FlipModule", "01"}}, true},
               {R"({"EncryptPrintTotal":"0"})", 10700, "The key[EncryptPrintTotal]:value[0] out of range.", {}, false},
               {R"({"RbnInfoUpdate":"2"})", 10700, "The key[RbnInfoUpdate]:value[2] out of range.", {}, false}});
    RunWrites(sim, "RWMaintenanceSettings5",
              {// The integer part of the hundredfold, whatever the double's last bit makes of 0.29.
               {R"({"HoidingCardPosAdj":"1.257"})", 0, "", {{"HoidingCardPosAdj", PyPack("<h", "125")}}, true},
               {R"({"HoidingCardPosAdj":"-1.257"})", 0, "", {{"HoidingCardPosAdj", PyPack("<h", "-125")}}, true},
               {R"({"HoidingCardPosAdj":"0.29"})", 0, "", {{"HoidingCardPosAdj", PyPack("<h", "29")}}, true},
               {R"({"HoidingCardPosAdj":"-4.35"})", 0, "", {{"HoidingCardPosAdj", PyPack("<h", "-435")}}, true},
               {R"({"HoidingCardPosAdj":"-1.25"})", 0, "", {{"HoidingCardPosAdj", PyPack("<h", "-125")}}, true},
               {R"({"HoidingCardPosAdj":"20.01"})", 10700, "The key[HoidingCardPosAdj]:value[20.01] out of range.",
                {}, false},
               {R"({"PreHeat":{"Open":"1","BeginTemp":"15","EndTemp":"40"}})", 0, "",
                {{"PreHeat", "01"}, {"PreHeatBeginTmp", "0F"}, {"PreHeatEndTmp", "28"}}, true},
               // Without temperatures the values read stay (0 is outside both ranges).
               {R"({"PreHeat":{"Open":"1"}})", 0, "", {{"PreHeatBeginTmp", "0F"}, {"PreHeatEndTmp", "28"}}, true},
               {R"({"PreHeat":{"Open":"0","BeginTemp":"99"}})", 0, "", {{"PreHeat", "00"}, {"PreHeatBeginTmp", "0F"}},
                true},
               {R"({"PreHeat":{"Open":"1","BeginTemp":"9"}})", 10700, "The key[BeginTemp]:value[9] out of range.",
                {{"PreHeat", "00"}}, false},
               {R"({"PreHeat":{"BeginTemp":"12","EndTemp":"30"}})", 0, "", {}, false}});
    r = Call(Req("RWMaintenanceSettings5", "0"));
    ASSERT_EQ(r.rc, 0) << r.text;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "RtnDetail|HoidingCardPosAdj"), "-1.25");
    EXPECT_EQ(Keys(lines), (Keys_{"Cmd", "RsltMsg", "RtnDetail|HoldingCardOnExit", "RtnDetail|RecvCardBoxFullCheck_F",
                                  "RtnDetail|HoidingCardPosAdj", "RtnDetail|PreHeat|Open", "RtnDetail|PreHeat|BeginTemp",
                                  "RtnDetail|PreHeat|EndTemp"}));
    EXPECT_EQ(Val(lines, "RtnDetail|PreHeat|EndTemp"), "40");
    RunWrites(sim, "RWMaintenanceSettings6",
              {{R"({"CustomBalance":"1"})", 0, "", {{"CustomBalance", "01"}, {"NoCardEjectOnInit", "00"}}, true}});
  }
  // Series without the group: read, then an unknown command.
  struct {
    int series;
    const char* cmd;
  } none[] = {{4, "RWMaintenanceSettings6"}, {0, "RWMaintenanceSettings4"}, {0, "RWMaintenanceSettings5"},
              {0, "RWMaintenanceSettings6"}};
  for (auto& c : none) {
    vtsim::PrinterSim& sim = Open(c.series);
    const Reply r = Call(Req(c.cmd, "0"));
    EXPECT_EQ(r.rc, 10102) << c.cmd;
    EXPECT_TRUE(r.untouched);
    EXPECT_EQ(sim.Requests(std::string(c.cmd) + "_0").size(), 1u) << c.cmd;
  }
  // A group whose answer lacks a field the handler needs.
  vtsim::PrinterSim& sim = Open(3);
  AnswerWithNothing(sim, "RWMaintenanceSettings4_0");
  const Reply r = Call(Req("RWMaintenanceSettings4", "1", R"({"RbnInfoUpdate":"1"})"));
  EXPECT_EQ(r.rc, 10605);
  const auto lines = PyRead(r.text);
  EXPECT_EQ(Val(lines, "DetailMsg").rfind("Cmd field is null! p3In1Reader(", 0), 0u);
  EXPECT_EQ(Val(lines, "RtnDetail|HexRev"), "");
  EXPECT_EQ(sim.Requests("RWMaintenanceSettings4_1").size(), 0u);
}

TEST_F(StatusTest, OptionConsumableCounterAndHeadQueries) {
  {
    vtsim::PrinterSim& sim = Open(0);
    sim.SetState("ExternalFeeder", 1);
    sim.SetState("WithLaminator_L", 1);
    sim.SetState("ImgResolution", 600);
    sim.SetState("RbnType", 1);
    sim.SetState("FilmType", 1);
    sim.SetState("RbnRemain", 250);
    sim.SetState("PrintHeadTotal", 1200);
    sim.SetState("PrintTotal", 5000);
    sim.SetFieldBytes("PrtHeadSN", {'H', '1'});
    Reply r = Call(R"({"Cmd":"GetPrtOptionInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Detail(PyRead(r.text)),
              (Keys_{"UpperFeeder\t1", "ContactCardRW\t1", "ContactlessCardRW\t1", "RightFeeder\t1",
                     "MagneticCardRW\t1", "Laminator_L\t1", "DuplexPrint\t0", "ImgResolution\t600", "PrintSpeed\t0"}));
    r = Call(R"({"Cmd":"GetPrtRbnAndFilmInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Detail(PyRead(r.text)),
              (Keys_{"RbnRemain\t250", "FilmRemain\t0", "RbnType_Desc\tYMCKO", "FilmType_Desc\tClear film"}));
    r = Call(R"({"Cmd":"GetCountInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"CardIssuedTotal\t0", "PrintTotal\t5000", "PrintHead_PrintTotal\t1200",
                                             "ErrorPrintTotal\t0", "PrintTotalSinceClean\t0", "ContactRWTotal\t0"}));
    r = Call(R"({"Cmd":"GetPrtHeadInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"PrintTotal\t5000", "PrtHeadSN\tH1", "PrintHead_PrintTotal\t5000"}));
    // Every field of the direct commands is required.
    AnswerWithNothing(sim, "GetPrtOptionInfo");
    r = Call(R"({"Cmd":"GetPrtOptionInfo"})");
    EXPECT_EQ(r.rc, 10605);
    EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"HexSrc\t", "HexRev\t"}));
  }
  {
    vtsim::PrinterSim& sim = Open(1);
    sim.SetFieldBytes("Option7", {1});
    sim.SetFieldBytes("MagneticCardRW", {0});  // the maintenance group's value wins
    sim.SetState("ImgResolution", 300);
    sim.SetState("IssueNum", 42);
    sim.SetFieldBytes("PrtHeadPrintNum", {0x10, 0x27});
    sim.SetFieldBytes("HN", {'H', 'N', '7'});
    sim.SetState("FilmType", 2);
    Reply r = Call(R"({"Cmd":"GetPrtOptionInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Detail(PyRead(r.text)),
              (Keys_{"3In1Reader\t1", "ContactCardRW\t1", "ContactlessCardRW\t1", "MagneticCardRW\t0", "DuplexPrint\t0",
                     "ImgResolution\t300", "PrintSpeed\t0", "RightFeeder\t0", "Laminator_Left\t0", "Laminator_Right\t0"}));
    r = Call(R"({"Cmd":"GetCountInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"CardIssuedTotal\t42", "PrintTotal\t0", "PrintHead_PrintTotal\t10000"}));
    r = Call(R"({"Cmd":"GetPrtHeadInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"PrintTotal\t10000", "PrintHead_PrintTotal\t10000", "PrtHeadSN\tHN7"}));
    r = Call(R"({"Cmd":"GetPrtRbnAndFilmInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Detail(PyRead(r.text)),
              (Keys_{"RbnRemain\t0", "RbnType_Desc\t", "FilmRemain\t0", "FilmType_Desc\tHolographic film"}));
  }
  {
    // The M420 family: no performance values; the head's serial from GetSN's SerialNumber.
    vtsim::PrinterSim& sim = Open(3);
    sim.SetFieldBytes("SerialNum", {'S', '9'});
    Reply r = Call(R"({"Cmd":"GetPrtOptionInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "RtnDetail|DuplexPrint"), "<none>");
    EXPECT_EQ(Val(lines, "RtnDetail|NetWork"), "0");
    r = Call(R"({"Cmd":"GetPrtHeadInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Val(PyRead(r.text), "RtnDetail|PrtHeadSN"), "S9");
    EXPECT_EQ(sim.Requests("GetSN").back().Field("Type"), 5);
    r = Call(R"({"Cmd":"GetPrtRbnAndFilmInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Keys(PyRead(r.text)), (Keys_{"Cmd", "RsltMsg", "RtnDetail|RbnRemain", "RtnDetail|RbnType_Desc",
                                           "RtnDetail|RbnThickness"}));
  }
  // One failing sub-command each: its reply under the query's name, later ones unsent.
  struct {
    int series;
    const char* query;
    const char* faulted;
    const char* unsent;
  } cases[] = {
      {1, "GetPrtOptionInfo", "GetPrtPerformanceInfo", "RWMaintenanceSettings6_0"},
      {1, "GetPrtOptionInfo", "RWMaintenanceSettings6_0", ""},
      {2, "GetPrtRbnAndFilmInfo", "GetPrtInfo4", "RWRbnAndFilmSettings_0"},
      {4, "GetCountInfo", "RWMaintenanceSettings1", ""},
      {1, "GetPrtHeadInfo", "GetPrtInfo1", "GetSN"},
  };
  for (auto& c : cases) {
    vtsim::PrinterSim& sim = Open(c.series);
    vtsim::FaultSpec f;
    f.fault = vtsim::Fault::BadDataSum;
    sim.QueueFaultFor(c.faulted, f);
    const Reply r = Call(std::string(R"({"Cmd":")") + c.query + "\"}");
    EXPECT_NE(r.rc, 0) << c.query << " " << c.faulted;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "Cmd"), c.query);
    EXPECT_EQ(Val(lines, "RtnDetail|HexRev"), "") << r.text;
    if (*c.unsent) EXPECT_EQ(sim.Requests(c.unsent).size(), 0u) << c.query;
  }
}

TEST_F(StatusTest, CardSettingsWrittenOnChange) {
  {
    vtsim::PrinterSim& sim = Open(1);
    sim.SetState("LoadCardMode", 1);
    sim.SetState("ExitForStdCard", 1);
    sim.SetState("DecurlTime_F", 2);
    Reply r = Call(Req("RWCardSettings", "0"));
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Detail(PyRead(r.text)),
              (Keys_{"LoadCardMode\t1", "LoadCardMode_Desc\tManual feed", "ExitForStdCard\t1",
                     "ExitForStdCard_Desc\tEject to the rear", "ExitForErrorCard\t0",
                     "ExitForErrorCard_Desc\tEject to the front", "CardType\t0", "CardType_Desc\tStandard card",
                     "CardEjectSide\t0", "CardEjectSide_Desc\tFront side up", "DecurlTime_F\t2", "DecurlTime_B\t0"}));
    RunWrites(sim, "RWCardSettings",
              {// Every value as read: nothing goes.
               {R"({"LoadCardMode":"1","ExitForStdCard":"1","ExitForErrorCard":"0","CardType":"0",)"
                R"("CardEjectSide":"0","DecurlTime_F":"2","DecurlTime_B":"0"})",
                0, "", {}, false},
               {R"({})", 0, "", {}, false},
               // Compared as text: 01 is a change and writes 1.
               {R"({"LoadCardMode":"01","DecurlTime_B":"4.6"})", 0, "",
                {{"LoadCardMode", PyPack("<H", "1")}, {"DecurlTime_B", "05"}, {"ExitForStdCard", "0100"}}, true},
               {R"({"DecurlTime_F":"5.5","LoadCardMode":"9"})", 10700,
                "The key[DecurlTime_F]:value[5.5] out of range.", {{"DecurlTime_F", "02"}}, false},
               {R"({"DecurlTime_F":"-0.1"})", 10700, "The key[DecurlTime_F]:value[-0.1] out of range.", {}, false},
               {R"({"CardEjectSide":"1.0"})", 10700, "The key[CardEjectSide]:value[1.0] out of range.", {}, false},
               {R"({"CardEjectSide":"2","ExitForErrorCard":"3"})", 0, "",
                {{"CardEjectSide", "02"}, {"ExitForErrorCard", "03"}}, true}});
  }
  {
    vtsim::PrinterSim& sim = Open(3);
    Reply r = Call(Req("RWCardSettings", "0"));
    ASSERT_EQ(r.rc, 0) << r.text;
    EXPECT_EQ(Detail(PyRead(r.text)).size(), 8u);
    RunWrites(sim, "RWCardSettings",
              {{R"({"CardEjectSide":"7","DecurlTime_F":"9"})", 0, "", {}, false},
               {R"({"CardType":"6"})", 10700, "The key[CardType]:value[6] out of range.", {}, false},
               {R"({"CardType":"5","ExitForStdCard":"1"})", 0, "",
                {{"CardType", "05"}, {"ExitForStdCard", PyPack("<H", "1")}}, true}});
  }
  vtsim::PrinterSim& sim = Open(0);
  Reply r = Call(Req("RWCardSettings", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  const auto lines = PyRead(r.text);
  EXPECT_EQ(Keys(lines).size(), 10u);
  EXPECT_EQ(Val(lines, "RtnDetail|LoadCardMode"), "");
  r = Call(Req("RWCardSettings", "1", R"({"LoadCardMode":"1"})"));
  EXPECT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(sim.Requests("RWCardSettings_1").size(), 0u);
}

// A read answer that lacks the group's fields ends with 10605 before anything
// is written; only some groups show the marks of that read in their reply.
TEST_F(StatusTest, MissingFieldsRefuseTheGroup) {
  struct Case {
    int series;
    const char* cmd;
    const char* mode;
    const char* params;
    const char* detail;  // start of the DetailMsg
    bool marks;          // HexSrc and HexRev in the reply
  } cases[] = {
      {1, "RWCardSettings", "0", "", "Cmd field is null! [pLoadCardMode(", false},
      {1, "RWCardSettings", "1", R"({"CardType":"1"})", "Cmd field is null! [pLoadCardMode(", false},
      {2, "RWCardSettings", "0", "", "Cmd field is null! [pLoadCardMode(", false},
      {1, "RWPrtSettings2", "0", "", "Cmd field is null![ pLanguage(", true},
      {2, "RWPrtSettings2", "0", "", "Cmd field is null![ pLanguage(", false},
      {1, "RWRbnAndFilmSettings", "0", "", "Cmd field is null![ RbnType(", false},
      {4, "RWPrtNetworkSettings1", "0", "", "Cmd field is null![ pPrtID(", false},
      {1, "RWColorBalanceSettings2", "0", "", "Cmd field is null![ pYBalance(", true},
      {1, "RWMaintenanceSettings5", "0", "", "Cmd field is null![ pHoldingCard(", true},
      {2, "RWMaintenanceSettings5", "0", "", "Cmd field is null![ pHoldingCard(", false},
      {1, "RWMaintenanceSettings6", "0", "", "Cmd field is null![ pCardPreHeat(", false},
      {1, "RWHoldCardSettings", "0", "", "Cmd field is null![pIsHold_Exit(", false},
      {1, "RWHoldCardSettings", "1", R"([{"Port":"Exit2","Enable":"1"}])", "Cmd field is null! [ pCardClip(", true},
  };
  for (const Case& c : cases) {
    vtsim::PrinterSim& sim = Open(c.series);
    AnswerWithNothing(sim, (std::string(c.cmd) + "_0").c_str());
    const Reply r = Call(Req(c.cmd, c.mode, c.params));
    EXPECT_EQ(r.rc, 10605) << c.cmd << " " << r.text;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "DetailMsg").rfind(c.detail, 0), 0u) << c.cmd << " " << r.text;
    EXPECT_EQ(Val(lines, "RtnDetail|HexSrc"), c.marks ? "" : "<none>") << c.cmd << " " << c.series;
    EXPECT_EQ(Val(lines, "RtnDetail|HexRev"), c.marks ? "" : "<none>") << c.cmd << " " << c.series;
    EXPECT_EQ(sim.Requests(std::string(c.cmd) + "_1").size(), 0u) << c.cmd;
  }
}

// Addresses from Python's ipaddress: the field holds the little-endian image
// of the number whose most significant byte is the first part.
std::string PyAddr(const std::string& text) {
  return PyPack("<I", "int(__import__('ipaddress').IPv4Address('" + text + "'))");
}

TEST_F(StatusTest, NetworkSettings) {
  vtsim::PrinterSim& sim = Open(4);
  RunWrites(sim, "RWPrtNetworkSettings1",
            {{R"({"PrinterID":"15","IPAllocType":"1","IPAddress":"192.168.1.300","DefaultGateway":"10.1",)"
              R"("SubnetMask":"255.255.255.0"})",
              0, "",
              {{"PrtID", "0F"}, {"IpType", "80"}, {"SIpAddr", PyAddr("192.168.1.44")},
               {"GIpAddr", PyAddr("10.1.0.0")}, {"Mask", PyAddr("255.255.255.0")}},
              true},
             {R"({"PrinterID":"16"})", 10700, "The key[PrinterID]:value[16] out of range.", {{"PrtID", "0F"}}, false},
             // A good value before a bad one is not written either.
             {R"({"PrinterID":"3","IPAllocType":"2"})", 10700, "The key[IPAllocType]:value[2] out of range.",
              {{"PrtID", "0F"}}, false},
             {R"({"IPAllocType":"0"})", 0, "", {{"IpType", "00"}}, true},
             {R"({})", 0, "", {}, false}});
  sim.SetState("IpType", 5);
  Reply r = Call(Req("RWPrtNetworkSettings1", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"PrinterID\t15", "IPAllocType\t1", "IPAddress\t192.168.1.44",
                                           "DefaultGateway\t10.1.0.0", "SubnetMask\t255.255.255.0"}));
  sim.SetState("MacAddr", 0x0A1100334455);  // a zero byte inside
  sim.SetState("Timeout", 300);
  RunWrites(sim, "RWPrtNetworkSettings2",
            {{R"({"NetTimeout":"32767","MACAddress":"00:00:00:00:00:00"})", 0, "",
              {{"Timeout", PyPack("<I", "32767")}, {"MacAddr", "5544330011" "0A"}}, true},
             {R"({"NetTimeout":"32768"})", 10700, "The key[NetTimeout]:value[32768] out of range.", {}, false},
             {R"({"NetTimeout":"-1"})", 10700, "The key[NetTimeout]:value[-1] out of range.", {}, false},
             {R"({"NetTimeout":"0"})", 0, "", {{"Timeout", "00000000"}}, true},
             {R"({"MACAddress":"01:02:03:04:05:06"})", 0, "", {}, false}});
  r = Call(Req("RWPrtNetworkSettings2", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"MACAddress\t0A:11:00:33:44:55", "NetTimeout\t0"}));
}

TEST_F(StatusTest, BuzzerSleepAndPanelSettings) {
  {
    vtsim::PrinterSim& sim = Open(1);
    RunWrites(sim, "RWPrtSettings1",
              {{R"({"Buzzer":"1","DelayOffTime":"7","SleepCountdown":"120"})", 0, "",
                {{"Buzzer", "01"}, {"DelayOffTime", "07"}, {"SleepTime", "78"}}, true},
               {R"({"SleepCountdown":"121"})", 10700, "The key[SleepCountdown]:value[121] out of range.", {}, false},
               {R"({"Buzzer":"2"})", 10700, "The key[Buzzer]:value[2] out of range.", {}, false}});
    Reply r = Call(Req("RWPrtSettings1", "0"));
    EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"Buzzer\t1", "DelayOffTime\t7", "SleepCountdown\t120"}));
    RunWrites(sim, "RWPrtSettings2",
              {{R"({"Language":"2","LCDContrast":"255","PrintMode":"1","FrontCardFeederEmptyCheck":"1"})", 0, "",
                {{"Language", "02"}, {"LCDContrast", "FF"}, {"PrintMode", "01"}, {"LackCardCheck", "00"}}, true},
               {R"({"PrintMode":"0"})", 0, "", {{"PrintMode", "00"}}, true},
               {R"({"Language":"3"})", 10700, "The key[Language]:value[3] out of range.", {}, false},
               {R"({"Language":"-1"})", 10700, "The key[Language]:value[-1] out of range.", {}, false},
               {R"({"LCDContrast":"256"})", 10700, "The key[LCDContrast]:value[256] out of range.", {}, false},
               {R"({"FrontCardFeederEmptyCheck":"1"})", 0, "", {}, false}});
    r = Call(Req("RWPrtSettings2", "0"));
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Keys(lines).size(), 10u);
    EXPECT_EQ(Val(lines, "RtnDetail|PrintMode"), "<none>");
    EXPECT_EQ(Val(lines, "RtnDetail|UpperCardFeederEmptyCheck"), "0");
  }
  {
    vtsim::PrinterSim& sim = Open(2);
    sim.SetState("SleepMode", 1);
    sim.SetState("SleepTime", 30);
    RunWrites(sim, "RWPrtSettings1",
              {{R"({"SleepCountdown":"0"})", 0, "", {{"SleepMode", "00"}, {"SleepTime", "0000"}}, true},
               {R"({"SleepCountdown":"4"})", 10700, "The key[SleepCountdown]:value[4] out of range.", {}, false},
               {R"({"SleepCountdown":"121"})", 10700, "The key[SleepCountdown]:value[121] out of range.", {}, false},
               {R"({"SleepCountdown":"5"})", 0, "", {{"SleepMode", "01"}, {"SleepTime", PyPack("<H", "5")}}, true},
               {R"({"DelayOffTime":"9"})", 0, "", {}, false}});
    const Reply r = Call(Req("RWPrtSettings1", "0"));
    EXPECT_EQ(Detail(PyRead(r.text)), (Keys_{"Buzzer\t0", "SleepCountdown\t5"}));
    RunWrites(sim, "RWPrtSettings2",
              {{R"({"FrontCardFeederEmptyCheck":"1","UpperCardFeederEmptyCheck":"0"})", 0, "",
                {{"LackCardCheck", "01"}}, true},
               {R"({"LCDLight":"1","MagICCardPos":"1","CardThickness":"1","PrintMode":"1"})", 0, "", {}, false}});
  }
  vtsim::PrinterSim& sim = Open(0);
  for (const char* cmd : {"RWPrtSettings1", "RWPrtSettings2"})
    for (const char* mode : {"0", "1"}) {
      const Reply r = Call(Req(cmd, mode, R"({"Buzzer":"1","Language":"1"})"));
      EXPECT_EQ(r.rc, 10102) << cmd << mode;
      EXPECT_TRUE(r.untouched);
      EXPECT_EQ(sim.Requests(std::string(cmd) + "_1").size(), 0u);
    }
}

// The "RtnDetail" array of a reply, one line of "key=value" pairs an item
// (cJSON keeps member order); "!" when the reply has no such array.
std::vector<std::string> ArrayItems(const std::string& json) {
  std::vector<std::string> out;
  cJSON* root = cJSON_Parse(json.c_str());
  const cJSON* arr = root ? cJSON_GetObjectItemCaseSensitive(root, "RtnDetail") : nullptr;
  if (!cJSON_IsArray(arr)) out.push_back("!");
  for (const cJSON* it = arr ? arr->child : nullptr; it; it = it->next) {
    std::string line;
    for (const cJSON* m = it->child; m; m = m->next)
      line += std::string(line.empty() ? "" : " ") + m->string + "=" + (cJSON_IsString(m) ? m->valuestring : "!");
    out.push_back(line);
  }
  cJSON_Delete(root);
  return out;
}

TEST_F(StatusTest, HoldingAndHeaterItems) {
  vtsim::PrinterSim& sim = Open(1);
  sim.SetState("IsHold_Exit1", 1);
  sim.SetState("Speed3", 11);
  sim.SetState("Temp3", -22);  // 180
  Reply r = Call(Req("RWHoldCardSettings", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(ArrayItems(r.text), (Keys_{"Port=Exit1 Enable=1"}));
  RunWrites(sim, "RWHoldCardSettings",
            {{R"([{"Port":"Exit2","Enable":"1"}])", 0, "",
              {{"IsHold_Exit2", "01"}, {"IsHold_Exit1", "01"}, {"IsHold_Entrance1", "00"}}, true},
             {R"([{"Port":"Exit1","Enable":"true"},{"Port":"Exit2","Enable":"01"},{"Port":"exit1","Enable":"1"}])", 0,
              "", {{"IsHold_Exit1", "00"}, {"IsHold_Exit2", "00"}}, true},
             {R"({"Port":"Entrance1","Enable":"1"})", 0, "", {{"IsHold_Entrance1", "01"}}, true},
             {R"([{"Port":"Exit3","Enable":"1"}])", 0, "", {}, true},
             {R"([{"Port":"Entrance2","Enable":1}])", 0, "", {{"IsHold_Entrance2", "00"}}, true},
             {R"([])", 0, "", {}, false}});
  r = Call(Req("RWHoldCardSettings", "1"));
  EXPECT_EQ(r.rc, 0);
  r = Call(Req("RWHeaterSettings", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(ArrayItems(r.text).at(3), "Name=Card1 Speed=11 Temp=180");
  RunWrites(sim, "RWHeaterSettings",
            {{R"([{"Name":"Card1","Speed":"20","Temp":"180"},{"Name":"Card2","Temp":"152"},)"
              R"({"Name":"Card5","Temp":"212"},{"Name":"PVC","Speed":"1"}])",
              0, "",
              {{"Speed3", "14"}, {"Temp3", PyPack("<b", "180-202")}, {"Temp4", "CE"}, {"Temp7", "0A"},
               {"Speed0", "00"}},
              true},
             {R"([{"Name":"Card2","Temp":"151"}])", 10700, "The key[Temp]:value[151] out of range.", {{"Temp4", "CE"}},
              false},
             {R"([{"Name":"Card1","Speed":"5"},{"Name":"Card3","Temp":"213"}])", 10700,
              "The key[Temp]:value[213] out of range.", {{"Speed3", "14"}}, false},
             {R"([{"Name":"Card3","Speed":"ab"}])", 10700, "The key[Speed]:value[ab] json field is not a number.", {},
              false},
             {R"([{"Name":"PET","Speed":"5"}])", 0, "", {}, true},
             {R"([])", 0, "", {}, false}});
  r = Call(Req("RWHeaterSettings", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(ArrayItems(r.text),
            (Keys_{"Name=PVC Speed=0 Temp=202", "Name=PET Speed=0 Temp=202", "Name=PET-G Speed=0 Temp=202",
                   "Name=Card1 Speed=20 Temp=180", "Name=Card2 Speed=0 Temp=152", "Name=Card3 Speed=0 Temp=202"}));
}

TEST_F(StatusTest, ColourBalances) {
  {
    vtsim::PrinterSim& sim = Open(1);
    sim.SetState("KBalance", -3);
    RunWrites(sim, "RWColorBalanceSettings1",
              {{R"({"YellowBalance":"-64"})", 0, "", {{"YBalance", "C0"}, {"KBalance", PyPack("<b", "-3")}}, true},
               {R"({"YellowBalance":"65"})", 10700, "The key[YellowBalance]:value[65] out of range.", {}, false},
               {R"({"BlackBalance":"33"})", 10700, "The key[BlackBalance]:value[33] out of range.", {}, false},
               {R"({})", 0, "", {}, false}});
    Reply r = Call(Req("RWColorBalanceSettings1", "0"));
    EXPECT_EQ(Detail(PyRead(r.text)),
              (Keys_{"YellowBalance\t-64", "MagentaBalance\t0", "CyanBalance\t0", "BlackBalance\t-3"}));
    sim.SetState("E_IMAGE_P", 9);
    RunWrites(sim, "RWColorBalanceSettings2",
              {{R"({"OverCoatBalance":"-5"})", 0, "", {{"E_IMAGE_O", "FB"}, {"E_IMAGE_P", "09"}}, true},
               {R"({"Black2Balance":"33"})", 10700, "The key[Black2Balance]:value[33] out of range.", {}, false},
               {R"({"SilverBalance":"64","YellowBalance":"x"})", 10700,
                "The key[YellowBalance]:value[x] json field is not a number.", {{"E_IMAGE_S", "00"}}, false}});
    r = Call(Req("RWColorBalanceSettings2", "0"));
    EXPECT_EQ(Keys(PyRead(r.text)),
              (Keys_{"Cmd", "RsltMsg", "RtnDetail|YellowBalance", "RtnDetail|MagentaBalance", "RtnDetail|CyanBalance",
                     "RtnDetail|BlackBalance", "RtnDetail|Black2Balance", "RtnDetail|HeatSealBalance",
                     "RtnDetail|OverCoatBalance", "RtnDetail|IntervalBalance", "RtnDetail|SilverBalance"}));
    // T710's front command has its own fields: the per-side handler lacks them.
    const Reply side = Call(R"({"Cmd":"RWColorBalanceSettings","Mode":"0","ImageSide":"Front"})");
    EXPECT_EQ(side.rc, 10605);
    EXPECT_EQ(Val(PyRead(side.text), "DetailMsg").rfind("Cmd field is null! Side:Front [ pYBalance(", 0), 0u);
  }
  vtsim::PrinterSim& sim = Open(2);
  struct {
    const char* side;  // nullptr: no key
    int rc;
    const char* detail;
  } refused[] = {{"front", 10700, "The key[ImageSide]:value[front] out of range."}, {nullptr, 10700, ""}};
  for (auto& c : refused) {
    std::string req = R"({"Cmd":"RWColorBalanceSettings","Mode":"0")";
    if (c.side) req += std::string(R"(,"ImageSide":")") + c.side + "\"";
    const Reply r = Call(req + "}");
    EXPECT_EQ(r.rc, c.rc);
    EXPECT_EQ(Val(PyRead(r.text), "DetailMsg"), *c.detail ? c.detail : "<none>");
  }
  EXPECT_EQ(sim.RequestCount(), 0u);
  const std::string back = R"({"Cmd":"RWColorBalanceSettings","Mode":"1","ImageSide":"Back","Params":{"YellowBalance":"-32"}})";
  Reply r = Call(back);
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(Get(sim, "RWColorBalanceSettings2_0", "E_IMAGE_Y"), "E0");
  EXPECT_EQ(sim.Requests("RWColorBalanceSettings1_0").size(), 0u);
  r = Call(R"({"Cmd":"RWColorBalanceSettings","Mode":"1","ImageSide":"Front","Params":{"YellowBalance":"33"}})");
  EXPECT_EQ(r.rc, 10700);
  EXPECT_EQ(sim.Requests("RWColorBalanceSettings1_1").size(), 0u);
  r = Call(R"({"Cmd":"RWColorBalanceSettings","Mode":"0","ImageSide":"Back"})");
  EXPECT_EQ(Detail(PyRead(r.text)).size(), 5u);
}

}  // namespace
}  // namespace statustest
