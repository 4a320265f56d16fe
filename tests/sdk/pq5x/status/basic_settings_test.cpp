// The basic settings groups through the JSON entry of the real library: the
// VQ4100's own group command (bytes written read back from the simulated
// printer), and the composed groups of the other series against the replies
// of their single setting commands.
#include <map>

#include "status_env.h"

namespace statustest {
namespace {

using Bytes = std::vector<uint8_t>;
using Strings = std::vector<std::string>;

std::string Hex(const Bytes& b) {
  static const char* d = "0123456789ABCDEF";
  std::string s;
  for (uint8_t c : b) s += std::string{d[c >> 4], d[c & 15]};
  return s;
}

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

std::string Get(const vtsim::PrinterSim& sim, const std::string& cmd, const std::string& fill) {
  Bytes b;
  if (!sim.AnswerField(cmd, fill, &b)) return "<none>";
  return Hex(b);
}

std::string Req(const std::string& cmd, const std::string& mode, const std::string& params = "",
                const std::string& extra = "") {
  std::string r = R"({"Cmd":")" + cmd + R"(","Mode":")" + mode + "\"";
  if (!params.empty()) r += R"(,"Params":)" + params;
  if (!extra.empty()) r += "," + extra;
  return r + "}";
}

Strings Detail(const Strings& lines) {
  Strings out;
  for (auto& l : lines)
    if (l.rfind("RtnDetail|", 0) == 0) out.push_back(l.substr(10));
  return out;
}

// The reply's "RtnDetail" read by Python: "key=value" in document order, a
// list as its items "Name/Speed/Temp" joined by ",".
Strings PyDetail(const std::string& json) {
  char path[] = "/tmp/pq5x_groups_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return {"<no temp file>"};
  if (write(fd, json.data(), json.size()) != static_cast<ssize_t>(json.size())) return {"<short write>"};
  close(fd);
  const std::string cmd = std::string("python3 -c \"import json,sys\n"
                                      "d=json.load(open(sys.argv[1]),object_pairs_hook=lambda p:p)\n"
                                      "for k,v in dict(d)['RtnDetail']:\n"
                                      " if isinstance(v,str): print(k+'='+v)\n"
                                      " else: print(k+'='+','.join(dict(i)['Name']+'/'+dict(i)['Speed']+'/'+dict(i)['Temp'] for i in v))\" ") +
                          path;
  Strings out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char line[4096];
    while (fgets(line, sizeof line, p)) {
      std::string l(line);
      if (!l.empty() && l.back() == '\n') l.pop_back();
      out.push_back(l);
    }
    pclose(p);
  }
  unlink(path);
  return out;
}

std::string Desc(const std::string& json, const std::string& key) {
  const std::string v = Val(Lines(json), "RtnDetail|" + key);
  return v == "<none>" ? "" : v;
}

struct WriteCase {
  std::string params;
  int rc;
  std::string detail;                                        // "" none expected
  std::vector<std::pair<std::string, std::string>> written;  // field, hex after the call
  bool sent;
};

void RunWrites(vtsim::PrinterSim& sim, const std::string& cmd, const std::vector<WriteCase>& cases) {
  for (auto& c : cases) {
    const size_t before = sim.Requests(cmd + "_1").size();
    const Reply r = Call(Req(cmd, "1", c.params));
    EXPECT_EQ(r.rc, c.rc) << cmd << " " << c.params << " " << r.text;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "DetailMsg"), c.detail.empty() ? "<none>" : c.detail) << c.params;
    if (c.rc == 0) EXPECT_EQ(Keys(lines), (Strings{"Cmd", "RsltMsg"})) << c.params;
    EXPECT_EQ(sim.Requests(cmd + "_1").size() - before, c.sent ? 1u : 0u) << c.params;
    for (auto& w : c.written) EXPECT_EQ(Get(sim, cmd + "_0", w.first), w.second) << c.params << " " << w.first;
  }
}

TEST_F(StatusTest, FunctionGroupOwnCommand) {
  vtsim::PrinterSim& sim = Open(0);
  const std::pair<const char*, int> state[] = {{"Language", 1},  {"Buzzer", 1},   {"SleepTime", 30},
                                               {"LCDLight", 50}, {"CheckCard", 0}, {"CardFull", 1},
                                               {"HoldingCardOnExit", 0}, {"ResetCardEject", 1}};
  for (auto& s : state) sim.SetState(s.first, s.second);
  const Reply r = Call(Req("BasicSettings_Func", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(Detail(PyRead(r.text)),
            (Strings{"Language\t1", "Buzzer\t1", "SleepCountdown\t30", "LCDLight\t50", "UpperCardFeederEmptyCheck\t0",
                     "RightCardReciverFullCheck\t1", "HoldingCardOnExit\t0", "NoCardEjectOnInit\t1"}));
  RunWrites(sim, "BasicSettings_Func",
            {{R"({"SleepCountdown":"121"})", 10700, "The key[SleepCountdown]:value[121] out of range.", {}, false},
             // A bad value stops the valid ones as well.
             {R"({"Buzzer":"0","Language":"3"})", 10700, "The key[Language]:value[3] out of range.",
              {{"Buzzer", "01"}}, false},
             {R"({"Buzzer":"1.0"})", 10700, "The key[Buzzer]:value[1.0] out of range.", {}, false},
             {R"({"Buzzer":"x"})", 10700, "The key[Buzzer]:value[x] json field is not a number.", {}, false},
             {R"({"SleepCountdown":"60"})", 0, "",
              {{"SleepTime", PyPack("<B", "60")}, {"Language", "01"}, {"CardFull", "01"}, {"ResetCardEject", "01"}},
              true},
             {R"({"Language":"1.6"})", 0, "", {{"Language", "02"}}, true},
             // Every key as it stands: nothing goes out.
             {R"({"Language":"2","Buzzer":"1","SleepCountdown":"60","LCDLight":"50","UpperCardFeederEmptyCheck":"0",)"
              R"("RightCardReciverFullCheck":"1","HoldingCardOnExit":"0","NoCardEjectOnInit":"1"})",
              0, "", {}, false},
             // No key at all: the values just read go back.
             {R"({})", 0, "", {{"SleepTime", "3C"}}, true}});
}

TEST_F(StatusTest, CardGroupOwnCommand) {
  vtsim::PrinterSim& sim = Open(0);
  sim.SetState("LoadCardMode", 2);
  sim.SetState("DecurlTime_F", 25);
  sim.SetState("DecurlTime_B", 7);
  sim.SetState("CardType", 1);
  for (int i = 0; i < 8; ++i) {
    sim.SetState("TP" + std::to_string(2 * i), 10 + i);
    sim.SetState("TP" + std::to_string(2 * i + 1), i == 0 ? -50 : i);
  }
  const Reply r = Call(Req("BasicSettings_Card", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  // Keys in order, and the heater list's items, as Python reads them.
  EXPECT_EQ(PyDetail(r.text),
            (Strings{"LoadCardMode=2", "ExitForStdCard=0", "ExitForErrorCard=0", "CardEjectSide=0", "DecurlTime_F=2.5",
                     "DecurlTime_B=0.7", "CardType=1",
                     "CardTypePara=PVC/10/152,PET/11/203,PET-G/12/204,Card1/13/205,Card2/14/206,Card3/15/207,"
                     "Card4/16/208,Card5/17/209",
                     "CardThickness=0", "AccurateTempCtrl=0", "LoadCardMode_Desc=" + Desc(r.text, "LoadCardMode_Desc"),
                     "ExitForStdCard_Desc=" + Desc(r.text, "ExitForStdCard_Desc"),
                     "ExitForErrorCard_Desc=" + Desc(r.text, "ExitForErrorCard_Desc"),
                     "CardEjectSide_Desc=" + Desc(r.text, "CardEjectSide_Desc"),
                     "CardType_Desc=" + Desc(r.text, "CardType_Desc")}));
  EXPECT_EQ(Desc(r.text, "ExitForStdCard_Desc"), "Eject to the front");

  const std::string same =
      R"("LoadCardMode":"2","ExitForStdCard":"0","ExitForErrorCard":"0","CardEjectSide":"0","DecurlTime_F":"25",)"
      R"("DecurlTime_B":"7","CardType":"1","CardThickness":"0","AccurateTempCtrl":"0")";
  RunWrites(sim, "BasicSettings_Card",
            {{R"({"DecurlTime_F":"5.1"})", 10700, "The key[DecurlTime_F]:value[5.1] out of range.", {}, false},
             {R"({"CardTypePara":[{"Name":"Card1","Temp":"151"}]})", 10700, "The key[Temp]:value[151] out of range.",
              {}, false},
             {R"({"CardTypePara":[{"Name":"Card2","Speed":"51"}]})", 10700, "The key[Speed]:value[51] out of range.",
              {}, false},
             // The raw field texts (decurl in tenths) as they stand: nothing sent.
             {"{" + same + "}", 0, "", {}, false},
             // The same with a heater item that changes a field: sent, the
             // nine kept as they are.
             {"{" + same + R"(,"CardTypePara":[{"Name":"Card2","Speed":"40"}]})", 0, "",
              {{"TP8", "28"}, {"DecurlTime_F", "19"}, {"DecurlTime_B", "07"}}, true},
             // ... and with heater items that change nothing: not sent.
             {"{" + same + R"(,"CardTypePara":[{"Name":"Card2","Speed":"40","Temp":"206"}]})", 0, "", {}, false},
             {R"({"DecurlTime_F":"2.5","CardTypePara":[{"Name":"PVC","Speed":"1"},{"Speed":"2"},)"
              R"({"Name":"Card1","Speed":"30","Temp":"200"}]})",
              0, "",
              {{"DecurlTime_F", PyPack("<B", "25")}, {"TP0", "0A"}, {"TP6", PyPack("<B", "30")},
               {"TP7", PyPack("<b", "-2")}},
              true},
             // One object counts as a list of one.
             {R"({"CardTypePara":{"Name":"Card5","Speed":"0","Temp":"212"}})", 0, "",
              {{"TP14", "00"}, {"TP15", PyPack("<b", "10")}}, true}});
  const Reply back = Call(Req("BasicSettings_Card", "0"));
  EXPECT_EQ(PyDetail(back.text)[4], "DecurlTime_F=2.5");
}

TEST_F(StatusTest, RibbonImageAndInterfaceGroupsOwnCommand) {
  vtsim::PrinterSim& sim = Open(0);
  sim.SetState("RibbonType", 99);
  sim.SetState("RbnNearEnd", 10);
  sim.SetState("FilmNearEnd", 30);
  Reply r = Call(Req("BasicSettings_RibbonAndFilm", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  Strings got = Detail(PyRead(r.text));
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(Strings(got.begin(), got.begin() + 3), (Strings{"RbnNearEnd\t10", "FilmNearEnd\t30", "RbnType_Desc\t"}));
  EXPECT_EQ(got[3].rfind("FilmType_Desc\t", 0), 0u);
  RunWrites(sim, "BasicSettings_RibbonAndFilm",
            {{R"({"RbnNearEnd":"101"})", 10700, "The key[RbnNearEnd]:value[101] out of range.", {}, false},
             {R"({"RbnNearEnd":"20"})", 0, "", {{"RbnNearEnd", "14"}, {"FilmNearEnd", "1E"}}, true},
             {R"({"RbnNearEnd":"20","FilmNearEnd":"30"})", 0, "", {}, false}});

  RunWrites(sim, "BasicSettings_Image",
            {{R"({"YellowBalance":"-64","OverCoatBalance":"7"})", 0, "",
              {{"YBalance", PyPack("<b", "-64")}, {"OBalance", "07"}}, true},
             {R"({"YellowBalance":"-65"})", 10700, "The key[YellowBalance]:value[-65] out of range.", {}, false},
             {R"({"ColorBrightness":"4"})", 10700, "The key[ColorBrightness]:value[4] out of range.", {}, false},
             // The balances are checked before the brightness.
             {R"({"ColorBrightness":"9","CyanBalance":"70"})", 10700, "The key[CyanBalance]:value[70] out of range.",
              {}, false}});
  r = Call(Req("BasicSettings_Image", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(Detail(PyRead(r.text)),
            (Strings{"ColorBrightness\t0", "YellowBalance\t-64", "MagentaBalance\t0", "CyanBalance\t0", "BlackBalance\t0",
                     "Black2Balance\t0", "HeatSealBalance\t0", "IntervalBalance\t0", "SilverBalance\t0",
                     "WhiteBalance\t0", "FluorBalance\t0", "OverCoatBalance\t7"}));

  sim.SetFieldBytes("MACAddress", {0x56, 0x34, 0x12, 0xEF, 0xCD, 0xAB});
  RunWrites(sim, "BasicSettings_Interface",
            {{R"({"IPAllocType":"1","IPAddress":"192.168.1.10","NetTimeout":"32767"})", 0, "",
              {{"IPType", "80"}, {"IPAddress", PyPack("<I", "int(__import__('ipaddress').ip_address('192.168.1.10'))")}, {"NetTimeout", PyPack("<I", "32767")}},
              true},
             {R"({"IPAllocType":"2"})", 10700, "The key[IPAllocType]:value[2] out of range.", {}, false},
             {R"({"PrinterID":"16"})", 10700, "The key[PrinterID]:value[16] out of range.", {}, false},
             {R"({"NetTimeout":"32768"})", 10700, "The key[NetTimeout]:value[32768] out of range.", {}, false},
             // The address is not a write key.
             {R"({"MACAddress":"00-00-00-00-00-01"})", 0, "", {{"MACAddress", "563412EFCDAB"}}, true},
             // "1" never equals the field's raw 128: sent although nothing changes.
             {R"({"PrinterID":"0","USBID":"0","IPAllocType":"1","IPAddress":"192.168.1.10","SubnetMask":"0.0.0.0",)"
              R"("DefaultGateway":"0.0.0.0","NetTimeout":"32767"})",
              0, "", {{"IPType", "80"}}, true},
             {R"({"PrinterID":"0","USBID":"0","IPAllocType":"128","IPAddress":"192.168.1.10","SubnetMask":"0.0.0.0",)"
              R"("DefaultGateway":"0.0.0.0","NetTimeout":"32767"})",
              0, "", {}, false}});
  r = Call(Req("BasicSettings_Interface", "0"));
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(Detail(PyRead(r.text)),
            (Strings{"PrinterID\t0", "USBID\t0", "IPAllocType\t1", "IPAddress\t192.168.1.10", "SubnetMask\t0.0.0.0",
                     "DefaultGateway\t0.0.0.0", "MACAddress\tAB-CD-EF-12-34-56", "NetTimeout\t32767"}));
  // Zero bytes in the address are its bytes too.
  sim.SetFieldBytes("MACAddress", {0x00, 0x00, 0x00, 0x00, 0x00, 0x01});
  r = Call(Req("BasicSettings_Interface", "0"));
  EXPECT_EQ(Val(PyRead(r.text), "RtnDetail|MACAddress"), "01-00-00-00-00-00");
}

// A composed read answers what the single commands answer, in the group's
// order; each sub-command was read once.
TEST_F(StatusTest, ComposedReadsGatherTheSingleCommands) {
  struct Case {
    int series;
    const char* group;
    std::vector<std::pair<const char*, Strings>> subs;  // command, keys the group takes from it
    Strings order;                                      // the group's keys, "?" marks only-when-set
  };
  const std::vector<Case> cases = {
      {2,
       "BasicSettings_Func",
       {{"RWPrtSettings1", {"Buzzer", "DelayOffTime", "SleepCountdown"}},
        {"RWPrtSettings2", {"Language", "LCDContrast", "LCDLight", "UpperCardFeederEmptyCheck",
                            "FrontCardFeederEmptyCheck"}},
        {"RWMaintenanceSettings4", {"RetransferWaitTime"}},
        {"RWMaintenanceSettings5", {"BufferEmpty", "HeaterFanOpen", "HoldingCardOnExit", "RecvCardBoxFullCheck_F",
                                    "PreHeat|Open", "PreHeat|BeginTemp", "PreHeat|EndTemp"}},
        {"RWMaintenanceSettings6", {"NoCardEjectOnInit"}}},
       {"Language", "Buzzer", "SleepCountdown", "LCDLight", "UpperCardFeederEmptyCheck", "HoldingCardOnExit",
        "NoCardEjectOnInit", "DelayOffTime", "LCDContrast", "?RetransferWaitTime", "?BufferEmpty", "?HeaterFanOpen",
        "FrontCardFeederEmptyCheck", "RecvCardBoxFullCheck_F", "PreHeat|Open", "PreHeat|BeginTemp",
        "PreHeat|EndTemp"}},
      {1,
       "BasicSettings_Func",
       {{"RWPrtSettings1", {"Buzzer", "DelayOffTime", "SleepCountdown"}},
        {"RWPrtSettings2", {"Language", "LCDContrast", "LCDLight", "UpperCardFeederEmptyCheck",
                            "FrontCardFeederEmptyCheck"}},
        {"RWMaintenanceSettings4", {"RetransferWaitTime"}},
        {"RWMaintenanceSettings5", {"BufferEmpty", "HeaterFanOpen", "HoldingCardOnExit", "NoCardEjectOnInit",
                                    "RecvCardBoxFullCheck_F", "PreHeat|Open", "PreHeat|BeginTemp",
                                    "PreHeat|EndTemp"}}},
       {"Language", "Buzzer", "SleepCountdown", "LCDLight", "UpperCardFeederEmptyCheck", "HoldingCardOnExit",
        "NoCardEjectOnInit", "DelayOffTime", "LCDContrast", "?RetransferWaitTime", "?BufferEmpty", "?HeaterFanOpen",
        "FrontCardFeederEmptyCheck", "RecvCardBoxFullCheck_F", "PreHeat|Open", "PreHeat|BeginTemp",
        "PreHeat|EndTemp"}},
      {4,
       "BasicSettings_Card",
       {{"RWCardSettings", {"LoadCardMode", "ExitForStdCard", "ExitForErrorCard", "CardType", "CardEjectSide",
                            "DecurlTime_F", "DecurlTime_B", "LoadCardMode_Desc", "ExitForStdCard_Desc",
                            "ExitForErrorCard_Desc", "CardType_Desc", "CardEjectSide_Desc"}},
        {"RWPrtSettings2", {"MagICCardPos", "CardThickness"}},
        {"RWMaintenanceSettings5", {"HoidingCardPosAdj"}}},
       {"LoadCardMode", "ExitForStdCard", "ExitForErrorCard", "CardType", "?CardEjectSide", "?DecurlTime_F",
        "?DecurlTime_B", "?MagICCardPos", "?CardThickness", "?HoidingCardPosAdj", "LoadCardMode_Desc",
        "ExitForStdCard_Desc", "ExitForErrorCard_Desc", "CardType_Desc", "?CardEjectSide_Desc"}},
      {3,
       "BasicSettings_RibbonAndFilm",
       {{"RWRbnAndFilmSettings", {"RbnNearEnd", "FilmNearEnd", "RbnType_Desc", "FilmType_Desc"}},
        {"RWMaintenanceSettings4", {"EncryptPrintTotal", "EncryptReprintOffset", "InitializeIgnRbn"}}},
       {"RbnNearEnd", "FilmNearEnd", "RbnType_Desc", "FilmType_Desc", "?EncryptPrintTotal", "?EncryptReprintOffset",
        "?InitializeIgnRbn"}},
      {1,
       "BasicSettings_Image",
       {{"RWColorBalanceSettings2", {"YellowBalance", "MagentaBalance", "CyanBalance", "BlackBalance", "Black2Balance",
                                     "HeatSealBalance", "IntervalBalance", "SilverBalance", "OverCoatBalance"}},
        {"RWPrtSettings2", {"ColorBrightness"}},
        {"RWMaintenanceSettings6", {"CustomBalance"}}},
       {"YellowBalance", "MagentaBalance", "CyanBalance", "BlackBalance", "?Black2Balance", "?HeatSealBalance",
        "?IntervalBalance", "?SilverBalance", "?OverCoatBalance", "ColorBrightness", "?CustomBalance"}},
      {1,
       "BasicSettings_Interface",
       {{"RWPrtNetworkSettings1", {"PrinterID", "IPAllocType", "IPAddress", "DefaultGateway", "SubnetMask"}},
        {"RWPrtNetworkSettings2", {"MACAddress", "NetTimeout"}},
        {"RWPrtSettings2", {"USBID"}}},
       {"PrinterID", "USBID", "IPAllocType", "IPAddress", "SubnetMask", "DefaultGateway", "MACAddress",
        "NetTimeout"}},
  };
  for (const Case& c : cases) {
    vtsim::PrinterSim& sim = Open(c.series);
    sim.SetState("Buzzer", 1);
    sim.SetState("NoCardEjectOnInit", 1);
    sim.SetState("Language", 2);
    std::map<std::string, std::string> want;
    for (auto& s : c.subs) {
      const Reply sub = Call(Req(s.first, "0", "", std::string(s.first) == "RWColorBalanceSettings"
                                                       ? R"("ImageSide":"Front")" : ""));
      ASSERT_EQ(sub.rc, 0) << s.first << " " << sub.text;
      const auto lines = PyRead(sub.text);
      for (auto& k : s.second) want[k] = Val(lines, "RtnDetail|" + k) == "<none>" ? "" : Val(lines, "RtnDetail|" + k);
    }
    Strings expected;
    for (std::string k : c.order) {
      const bool optional = k[0] == '?';
      if (optional) k = k.substr(1);
      if (!optional || !want[k].empty()) expected.push_back(k + "\t" + want[k]);
    }
    std::map<std::string, size_t> before;
    for (auto& s : c.subs) before[s.first] = sim.Requests(std::string(s.first) + "_0").size();
    const Reply r = Call(Req(c.group, "0"));
    ASSERT_EQ(r.rc, 0) << c.group << " " << r.text;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Detail(lines), expected) << c.group << " on " << kSeries[c.series];
    EXPECT_EQ(Val(lines, "RtnDetail|HexSrc"), "<none>");
    for (auto& s : c.subs)
      if (std::string(s.first).find("ColorBalance") == std::string::npos)
        EXPECT_EQ(sim.Requests(std::string(s.first) + "_0").size() - before[s.first], 1u) << s.first;
  }
}

TEST_F(StatusTest, ComposedGroupsSeriesRulesAndFailures) {
  {
    // T710 never asks the sixth maintenance command; its card group takes
    // the heater list.
    vtsim::PrinterSim& sim = Open(1);
    Reply r = Call(Req("BasicSettings_Func", "0"));
    ASSERT_EQ(r.rc, 0) << r.text;
    PyRead(r.text);
    EXPECT_EQ(sim.Requests("RWMaintenanceSettings6_0").size(), 0u);
    const Reply heater = Call(Req("RWHeaterSettings", "0"));
    ASSERT_EQ(heater.rc, 0) << heater.text;
    r = Call(Req("BasicSettings_Card", "0"));
    ASSERT_EQ(r.rc, 0) << r.text;
    cJSON* h = cJSON_Parse(heater.text.c_str());
    cJSON* g = cJSON_Parse(r.text.c_str());
    ASSERT_TRUE(h && g);
    char* a = cJSON_PrintUnformatted(cJSON_GetObjectItem(h, "RtnDetail"));
    char* b = cJSON_PrintUnformatted(cJSON_GetObjectItem(cJSON_GetObjectItem(g, "RtnDetail"), "CardTypePara"));
    ASSERT_TRUE(a && b);
    EXPECT_STREQ(a, b);
    EXPECT_FALSE(cJSON_GetObjectItem(cJSON_GetObjectItem(g, "RtnDetail"), "HoidingCardPosAdj"));
    cJSON_free(a);
    cJSON_free(b);
    cJSON_Delete(h);
    cJSON_Delete(g);
    // A write hands the heater items over as the heater command's "Params".
    const size_t heaterWrites = sim.Requests("RWHeaterSettings_1").size();
    r = Call(Req("BasicSettings_Card", "1", R"({"CardTypePara":[{"Name":"Card1","Speed":"31","Temp":"190"}]})"));
    ASSERT_EQ(r.rc, 0) << r.text;
    PyRead(r.text);
    EXPECT_EQ(sim.Requests("RWHeaterSettings_1").size() - heaterWrites, 1u);
    EXPECT_EQ(Get(sim, "RWHeaterSettings_0", "Speed3"), PyPack("<B", "31"));
    EXPECT_EQ(Get(sim, "RWHeaterSettings_0", "Temp3"), PyPack("<b", "-12"));
  }
  {
    // M420C: the front side unless the request names one.
    vtsim::PrinterSim& sim = Open(4);
    Reply r = Call(Req("BasicSettings_Image", "0"));
    ASSERT_EQ(r.rc, 0) << r.text;
    PyRead(r.text);
    EXPECT_EQ(sim.Requests("RWColorBalanceSettings1_0").size(), 1u);
    EXPECT_EQ(sim.Requests("RWColorBalanceSettings2_0").size(), 0u);
    r = Call(Req("BasicSettings_Image", "0", "", R"("ImageSide":"Back")"));
    ASSERT_EQ(r.rc, 0) << r.text;
    PyRead(r.text);
    EXPECT_EQ(sim.Requests("RWColorBalanceSettings2_0").size(), 1u);
  }
  {
    // A failing sub-command stops a composed write; what came before stays.
    vtsim::PrinterSim& sim = Open(1);
    vtsim::CommandScript fail;
    fail.resultCode = 0x0101;
    sim.Script("RWPrtSettings2_0", fail);
    const Reply direct = Call(Req("RWPrtSettings2", "0"));
    ASSERT_NE(direct.rc, 0);
    const Reply r = Call(Req("BasicSettings_Func", "1", R"({"Buzzer":"1","Language":"1"})"));
    EXPECT_EQ(r.rc, direct.rc) << r.text;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "Cmd"), "BasicSettings_Func");
    EXPECT_EQ(Val(lines, "RsltMsg"), Val(PyRead(direct.text), "RsltMsg"));
    EXPECT_NE(Val(lines, "RtnDetail|HexSrc"), "<none>");
    EXPECT_EQ(Get(sim, "RWPrtSettings1_0", "Buzzer"), "01");
    EXPECT_EQ(sim.Requests("RWMaintenanceSettings4_0").size(), 0u);
  }
}

}  // namespace
}  // namespace statustest
