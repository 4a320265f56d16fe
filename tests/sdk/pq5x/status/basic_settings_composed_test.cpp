// The composed basic settings groups of the T710, M420Qe, VQ3900 and M420C
// through the JSON entry of the real library, against the replies of their
// single setting commands.
#include "groups_env.h"

namespace statustest {
namespace {

using namespace groups;

// A composed read answers what the single commands answer, in the group's
// order; each sub-command was read once.
TEST_F(StatusTest, ComposedReadsGatherTheSingleCommands) {
  // A key with a bar in it is a path into a nested object, so "PreHeat|Open" is the member Open of
  // PreHeat. The key's text must be the same in subs and in order, apart from the "?" mark,
  // because the two are joined through it.
  struct Case {
    int series;
    const char* group;
    std::vector<std::pair<const char*, Strings>> subs;  // command, keys the group takes from it
    Strings order;                                      // the group's keys, "?" marks only-when-set
  };
  // One row is one series and group. The same group differs by series: on series 2
  // NoCardEjectOnInit comes from RWMaintenanceSettings6, on series 1 from RWMaintenanceSettings5,
  // while the resulting key order is the same for both.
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
    // Set before the single reads, so that both ways of reading see the same printer. Values other
    // than 0 show up a key that is filled from the wrong field.
    sim.SetState("Buzzer", 1);
    sim.SetState("NoCardEjectOnInit", 1);
    sim.SetState("Language", 2);
    std::map<std::string, std::string> want;
    for (auto& s : c.subs) {
      // The single command is the reference: the expected values are not written down here but
      // taken from its reply on the same printer.
      const Reply sub = Call(Req(s.first, "0", "", std::string(s.first) == "RWColorBalanceSettings"
                                                       ? R"("ImageSide":"Front")" : ""));
      ASSERT_EQ(sub.rc, 0) << s.first << " " << sub.text;
      const auto lines = PyRead(sub.text);
      for (auto& k : s.second) want[k] = Val(lines, "RtnDetail|" + k) == "<none>" ? "" : Val(lines, "RtnDetail|" + k);
    }
    // The expected list follows the group's order, not the order of the single commands. A plain
    // key is expected even when its value is empty; a "?" key drops out then. If the single
    // command has no BufferEmpty, "?BufferEmpty" adds nothing, but an empty Language would still
    // add "Language" with an empty value.
    Strings expected;
    // The key is a copy because the mark is cut off it; the table stays as it is for the messages
    // and the next use.
    for (std::string k : c.order) {
      const bool optional = k[0] == '?';
      if (optional) k = k.substr(1);
      if (!optional || !want[k].empty()) expected.push_back(k + "\t" + want[k]);
    }
    // The direct calls above have already left read requests at the printer, so the counts are
    // taken after them and just before the composed call. The difference is then the composed
    // call's own share.
    std::map<std::string, size_t> before;
    for (auto& s : c.subs) before[s.first] = sim.Requests(std::string(s.first) + "_0").size();
    const Reply r = Call(Req(c.group, "0"));
    ASSERT_EQ(r.rc, 0) << c.group << " " << r.text;
    const auto lines = PyRead(r.text);
    // The lists are compared as a whole: a key too many, a key missing or two keys swapped fails
    // as well as a wrong value.
    EXPECT_EQ(Detail(lines), expected) << c.group << " on " << kSeries[c.series];
    // A reply that succeeds carries no HexSrc; the failing write in the next test does carry one.
    EXPECT_EQ(Val(lines, "RtnDetail|HexSrc"), "<none>");
    // The suffix "_0" is the read form of a command and "_1" the write form. Colour balance
    // commands are left out of this count.
    for (auto& s : c.subs)
      if (std::string(s.first).find("ColorBalance") == std::string::npos)
        EXPECT_EQ(sim.Requests(std::string(s.first) + "_0").size() - before[s.first], 1u) << s.first;
  }
}

// The blocks do not build on each other; each opens its printer and sets up what it needs. The
// first two cover rules of one series, the last the way a composed write ends when a step fails.
TEST_F(StatusTest, ComposedGroupsSeriesRulesAndFailures) {
  {
    // T710 never asks the sixth maintenance command; its card group takes
    // the heater list.
    vtsim::PrinterSim& sim = Open(1);
    Reply r = Call(Req("BasicSettings_Func", "0"));
    ASSERT_EQ(r.rc, 0) << r.text;
    PyRead(r.text);
    EXPECT_EQ(sim.Requests("RWMaintenanceSettings6_0").size(), 0u);
    // The heater list is read on its own first and serves as the reference for the CardTypePara
    // that the card group returns.
    const Reply heater = Call(Req("RWHeaterSettings", "0"));
    ASSERT_EQ(heater.rc, 0) << heater.text;
    r = Call(Req("BasicSettings_Card", "0"));
    ASSERT_EQ(r.rc, 0) << r.text;
    // The flat key lines do not suit a list of objects, so both replies are parsed and the two
    // subtrees compared as printed text. Order of items and members counts in that comparison.
    cJSON* h = cJSON_Parse(heater.text.c_str());
    cJSON* g = cJSON_Parse(r.text.c_str());
    ASSERT_TRUE(h && g);
    // The printed strings are allocated by cJSON and must be freed. The items found by name belong
    // to their trees, so only the two roots are deleted below.
    char* a = cJSON_PrintUnformatted(cJSON_GetObjectItem(h, "RtnDetail"));
    char* b = cJSON_PrintUnformatted(cJSON_GetObjectItem(cJSON_GetObjectItem(g, "RtnDetail"), "CardTypePara"));
    ASSERT_TRUE(a && b);
    EXPECT_STREQ(a, b);
    // The key is optional in the card group: the M420C row above lists it with "?", and here on
    // the T710 it must be absent.
    EXPECT_FALSE(cJSON_GetObjectItem(cJSON_GetObjectItem(g, "RtnDetail"), "HoidingCardPosAdj"));
    cJSON_free(a);
    cJSON_free(b);
    cJSON_Delete(h);
    cJSON_Delete(g);
    // A write hands the heater items over as the heater command's "Params".
    const size_t heaterWrites = sim.Requests("RWHeaterSettings_1").size();
    // The list names a single card type. Card1 is at index 3 of the heater list, after PVC, PET
    // and PET-G, so its values land in Speed3 and Temp3.
    r = Call(Req("BasicSettings_Card", "1", R"({"CardTypePara":[{"Name":"Card1","Speed":"31","Temp":"190"}]})"));
    ASSERT_EQ(r.rc, 0) << r.text;
    PyRead(r.text);
    EXPECT_EQ(sim.Requests("RWHeaterSettings_1").size() - heaterWrites, 1u);
    EXPECT_EQ(Get(sim, "RWHeaterSettings_0", "Speed3"), PyPack("<B", "31"));
    // The temperature is held as a signed byte relative to 202: 190 - 202 = -12.
    EXPECT_EQ(Get(sim, "RWHeaterSettings_0", "Temp3"), PyPack("<b", "-12"));
  }
  {
    // M420C: the front side unless the request names one.
    vtsim::PrinterSim& sim = Open(4);
    Reply r = Call(Req("BasicSettings_Image", "0"));
    ASSERT_EQ(r.rc, 0) << r.text;
    PyRead(r.text);
    // Both counts together show which side was read: Settings1 is the front, Settings2 the back. A
    // reply alone would not tell, as both sides could hold equal values.
    EXPECT_EQ(sim.Requests("RWColorBalanceSettings1_0").size(), 1u);
    EXPECT_EQ(sim.Requests("RWColorBalanceSettings2_0").size(), 0u);
    // ImageSide stands beside "Params" at the top level of the request, not inside it, hence the
    // fourth argument.
    r = Call(Req("BasicSettings_Image", "0", "", R"("ImageSide":"Back")"));
    ASSERT_EQ(r.rc, 0) << r.text;
    PyRead(r.text);
    EXPECT_EQ(sim.Requests("RWColorBalanceSettings2_0").size(), 1u);
  }
  {
    // A failing sub-command stops a composed write; what came before stays.
    vtsim::PrinterSim& sim = Open(1);
    vtsim::CommandScript fail;
    // The result code is set on the read form, so the write fails at the read that precedes it,
    // before any new Language value goes out.
    fail.resultCode = 0x0101;
    sim.Script("RWPrtSettings2_0", fail);
    // The failing command is called directly to learn its return code and message; the composed
    // write must hand on both.
    const Reply direct = Call(Req("RWPrtSettings2", "0"));
    ASSERT_NE(direct.rc, 0);
    // The two keys belong to different sub-commands: Buzzer to RWPrtSettings1, which works, and
    // Language to RWPrtSettings2, which fails.
    const Reply r = Call(Req("BasicSettings_Func", "1", R"({"Buzzer":"1","Language":"1"})"));
    EXPECT_EQ(r.rc, direct.rc) << r.text;
    const auto lines = PyRead(r.text);
    // The reply carries the group's name, although code and message come from the sub-command.
    EXPECT_EQ(Val(lines, "Cmd"), "BasicSettings_Func");
    EXPECT_EQ(Val(lines, "RsltMsg"), Val(PyRead(direct.text), "RsltMsg"));
    EXPECT_NE(Val(lines, "RtnDetail|HexSrc"), "<none>");
    // The first step is not rolled back: the Buzzer value is at the printer even though the call
    // as a whole failed.
    EXPECT_EQ(Get(sim, "RWPrtSettings1_0", "Buzzer"), "01");
    // The third sub-command was not even read, so the sequence ended at the second.
    EXPECT_EQ(sim.Requests("RWMaintenanceSettings4_0").size(), 0u);
  }
}

}  // namespace
}  // namespace statustest
