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
  const std::string cmd = "python3 -c \"import struct;print(struct.pack('" + fmt + "', " + value + ").hex().upper())\"";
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
              {{R"({"HoidingCardPosAdj":"-1.25"})", 0, "", {{"HoidingCardPosAdj", PyPack("<h", "-125")}}, true},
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

}  // namespace
}  // namespace statustest
