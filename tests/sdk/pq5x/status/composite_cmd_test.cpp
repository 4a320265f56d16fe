// The UCL block, the composite version and device queries and the sensor
// status through the JSON entry of the real library.
#include "status_env.h"

namespace statustest {
namespace {

using Bytes = std::vector<uint8_t>;
using Keys_ = std::vector<std::string>;

// Low byte first, as the version and model fields below are laid out: 0x0A0B0C0D becomes 0D 0C 0B
// 0A.
Bytes Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
// The characters alone, with no terminating zero added.
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// An answer carrying only these data bytes (fields past them are missing).
void AnswerWith(vtsim::PrinterSim& sim, const char* cmd, Bytes data) {
  vtsim::CommandScript s;
  // The flag is needed besides the data: with it an empty vector means an answer without any
  // bytes, which several tests below use. The script stays in force until another one is set for
  // the command.
  s.useData = true;
  s.data = std::move(data);
  sim.Script(cmd, s);
}

std::vector<std::string> Detail(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  // The prefix is ten characters long, and what remains is the key, a tab and the value, in the
  // order of the reply.
  for (auto& l : lines)
    if (l.rfind("RtnDetail|", 0) == 0) out.push_back(l.substr(10));
  return out;
}

// The shape of a reply when parsing fails: a detail message, and the two hex entries in place of
// the decoded values. The order is part of the comparison.
const Keys_ kFailKeys = {"Cmd", "RsltMsg", "DetailMsg", "RtnDetail|HexSrc", "RtnDetail|HexRev"};

TEST_F(StatusTest, UclBlockOptional) {
  vtsim::PrinterSim& sim = Open(2);
  sim.SetFieldBytes("UCL", {7});
  Reply r = Call(R"({"Cmd":"GetPrtUCL"})");
  ASSERT_EQ(r.rc, 0) << r.text;
  auto lines = PyRead(r.text);
  // The key list is compared whole, so this also shows that a normal reply has no DetailMsg.
  EXPECT_EQ(Keys(lines), (Keys_{"Cmd", "RsltMsg", "RtnDetail|UCL"}));
  EXPECT_EQ(Val(lines, "RtnDetail|UCL"), "7");
  // Without the field: success, an empty value and the message.
  AnswerWith(sim, "GetPrtUCL", {});
  r = Call(R"({"Cmd":"GetPrtUCL"})");
  ASSERT_EQ(r.rc, 0) << r.text;
  lines = PyRead(r.text);
  EXPECT_EQ(Keys(lines), (Keys_{"Cmd", "RsltMsg", "DetailMsg", "RtnDetail|UCL"}));
  EXPECT_EQ(Val(lines, "RsltMsg"), "succeed");
  EXPECT_EQ(Val(lines, "RtnDetail|UCL"), "");
  const std::string d = Val(lines, "DetailMsg");
  // The text between the parentheses is not fixed, so the message is matched in two pieces around
  // it.
  EXPECT_EQ(d.rfind("Cannot find the 'UCL'(", 0), 0u) << d;
  EXPECT_NE(d.find(") field. Failed to parse field. Rtn code: 10605"), std::string::npos) << d;
  // The message went with that reply only.
  sim.Script("GetPrtUCL", {});
  // The empty script has put the printer's normal answer back, and the message must not linger
  // from the call before.
  EXPECT_EQ(Val(PyRead(Call(R"({"Cmd":"GetPrtUCL"})").text), "DetailMsg"), "<none>");
}

// This series has a command of its own for the versions, so one request is enough; the next test
// covers the series that gather them from three.
TEST_F(StatusTest, VersionInfoDirectSeries) {
  vtsim::PrinterSim& sim = Open(0);
  // The version bytes are printed in hex in the order they are stored, so 0x0A0B0C0D, low byte
  // first, appears as 0D.0C.0B.0A.
  sim.SetFieldBytes("MainFWVer", Le32(0x0A0B0C0D));
  sim.SetFieldBytes("MainFWBOOT", Le32(0x01020304));
  sim.SetFieldBytes("FPGAVer", Le32(1));
  sim.SetFieldBytes("LCDVer", Le32(0xFFFFFFFF));
  Reply r = Call(R"({"Cmd":"GetPrtVersionInfo"})");
  ASSERT_EQ(r.rc, 0) << r.text;
  auto lines = PyRead(r.text);
  // The FPGA version is returned under two spellings of the key with the same value, and both must
  // stay in the reply.
  EXPECT_EQ(Detail(lines), (Keys_{"MainFWVer\t0D.0C.0B.0A", "FPAGVer\t01.00.00.00", "FPGAVer\t01.00.00.00",
                                   "MainFWBOOT\t04.03.02.01", "LCDVer\tFF.FF.FF.FF"}));
  EXPECT_EQ(sim.RequestCount(), 1u);
  // Every field is required: without LCDVer the message names all four.
  AnswerWith(sim, "GetPrtVersionInfo", Bytes(12, 1));
  // Twelve bytes hold three versions of four bytes each, so the fourth, LCDVer, is the one
  // missing. The call fails as a whole instead of returning the three it has.
  r = Call(R"({"Cmd":"GetPrtVersionInfo"})");
  EXPECT_EQ(r.rc, 10605);
  lines = PyRead(r.text);
  EXPECT_EQ(Keys(lines), kFailKeys);
  const std::string d = Val(lines, "DetailMsg");
  // The digits after each "0x" vary, so the message is checked by its beginning and by the label
  // of each further field.
  EXPECT_EQ(d.rfind("Cannot find field. Failed to parse field. [pMainFWVer]:0x", 0), 0u) << d;
  for (const char* f : {", [pMainFWBOOT]:0x", ", [pFPGAVer]:0x", ", [pLCDVer]:0x"})
    EXPECT_NE(d.find(f), std::string::npos) << d;
}

TEST_F(StatusTest, VersionInfoGathered) {
  struct {
    int series;
    Keys_ detail;
  } cases[] = {
      {1, {"MainFWVer\tV7.1", "MainFWBOOT\t01.02.03.04", "FPGAVer\t1.2.3", "SubFWVer\t04.03.02.01",
           "SubBoot1\t00.00.00.00", "SubBoot2\t09.00.00.00"}},
      // The M420 family's blocks have no sub-processor values.
      {2, {"MainFWVer\tV7.1", "MainFWBOOT\t01.02.03.04", "FPGAVer\t03.02.01.00"}},
      {4, {"MainFWVer\tV7.1", "MainFWBOOT\t01.02.03.04", "FPGAVer\t03.02.01.00"}},
  };
  for (auto& c : cases) {
    vtsim::PrinterSim& sim = Open(c.series);
    sim.SetFieldBytes("Version", Text("V7.1"));
    sim.SetFieldBytes("MainBoot", {1, 2, 3, 4});
    sim.SetFieldBytes("FPGAVer", {3, 2, 1, 0});
    sim.SetFieldBytes("SubVer", {4, 3, 2, 1});
    sim.SetFieldBytes("subBoot2", {9});
    const Reply r = Call(R"({"Cmd":"GetPrtVersionInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "Cmd"), "GetPrtVersionInfo");
    EXPECT_EQ(Detail(lines), c.detail) << kSeries[c.series];
    // Each of the three blocks is read once, although a block supplies more than one value, and
    // the direct command of the other series is not tried first.
    for (const char* sub : {"GetPrtInfo3", "GetPrtInfo1", "GetPrtInfo4"})
      EXPECT_EQ(sim.Requests(sub).size(), 1u) << sub;
    EXPECT_EQ(sim.Requests("GetPrtVersionInfo").size(), 0u);
  }
}

// A failing sub-call: its reply under the query's name, later ones unsent.
TEST_F(StatusTest, CompositeStopsAtTheFailingSubCall) {
  // The sub-calls run in a fixed order: GetPrtInfo3, GetPrtInfo1, GetPrtInfo4 for the versions,
  // and GetPrtModelID before GetPrtUCL for the device. The list unsent names those after the
  // faulted one and is empty where the fault hits the last.
  struct {
    int series;
    const char* query;
    const char* faulted;
    std::vector<const char*> unsent;
  } cases[] = {
      {2, "GetPrtVersionInfo", "GetPrtInfo4", {}},
      {1, "GetPrtVersionInfo", "GetPrtInfo3", {"GetPrtInfo1", "GetPrtInfo4"}},
      {3, "GetPrtDeviceInfo", "GetPrtModelID", {"GetPrtUCL"}},
      {4, "GetPrtDeviceInfo", "GetPrtUCL", {}},
  };
  for (auto& c : cases) {
    vtsim::PrinterSim& sim = Open(c.series);
    vtsim::FaultSpec f;
    f.fault = vtsim::Fault::BadDataSum;
    // The fault is meant for one named command, so sub-calls ahead of it still succeed.
    sim.QueueFaultFor(c.faulted, f);
    const Reply direct = Call(std::string(R"({"Cmd":")") + c.faulted + "\"}");
    // The direct call has used up the first fault, so it is queued a second time for the composed
    // query.
    sim.QueueFaultFor(c.faulted, f);
    const Reply r = Call(std::string(R"({"Cmd":")") + c.query + "\"}");
    const std::string at = std::string(kSeries[c.series]) + " " + c.query + " " + c.faulted;
    EXPECT_EQ(r.rc, direct.rc) << at;
    EXPECT_NE(r.rc, 0) << at;
    const auto lines = PyRead(r.text);
    const auto want = PyRead(direct.text);
    EXPECT_EQ(Val(lines, "Cmd"), c.query) << at;
    // Apart from the name in "Cmd", the reply has the shape and the message of the direct one; no
    // values gathered before the failure appear in it.
    EXPECT_EQ(Keys(lines), Keys(want)) << at;
    EXPECT_EQ(Val(lines, "RsltMsg"), Val(want, "RsltMsg")) << at;
    EXPECT_EQ(Val(lines, "RtnDetail|HexRev"), "") << at;
    // Nothing earlier in this case has sent these commands, so the plain count must be 0.
    for (const char* u : c.unsent) EXPECT_EQ(sim.Requests(u).size(), 0u) << at << " " << u;
    // The same query succeeds right after, so a failure leaves nothing behind that would disturb
    // the next call.
    EXPECT_EQ(Call(std::string(R"({"Cmd":")") + c.query + "\"}").rc, 0) << at;
  }
}

// The first block uses the series with its own device command, the second one that gathers the
// values. They differ when UCL is missing: the first keeps the key with an empty value, the second
// drops it.
TEST_F(StatusTest, DeviceInfoBothWays) {
  {
    vtsim::PrinterSim& sim = Open(0);
    sim.SetFieldBytes("Model", Text("VQ-4100"));
    sim.SetFieldBytes("PrtSN", Text("SN1"));
    sim.SetFieldBytes("ModelID", Le32(4100));
    sim.SetFieldBytes("UCL", {2});
    Reply r = Call(R"({"Cmd":"GetPrtDeviceInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    auto lines = PyRead(r.text);
    // Fields that were not set come back as empty values with their keys in place. ModelID is four
    // bytes, low byte first, shown as a decimal number.
    EXPECT_EQ(Detail(lines), (Keys_{"Model\tVQ-4100", "Factory\t", "PrtSN\tSN1", "Date\t", "PNPID\t",
                                     "ModelID\t4100", "UCL\t2"}));
    // No field is required: without UCL the key stays, empty.
    AnswerWith(sim, "GetPrtDeviceInfo", Bytes(16 * 4 + 12 + 4, 0x41));
    r = Call(R"({"Cmd":"GetPrtDeviceInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "RtnDetail|UCL"), "");
    // Nine keys are Cmd, RsltMsg and the seven details, so there is no DetailMsg about the missing
    // field, unlike in the reply of GetPrtUCL itself.
    EXPECT_EQ(Keys(lines).size(), 9u);
  }
  {
    vtsim::PrinterSim& sim = Open(3);
    sim.SetFieldBytes("MachineName", Text("VQ-3900"));
    sim.SetFieldBytes("Manufacturer", Text("Maker"));
    // On this series the model number goes with a length field; 4 matches the four bytes that Le32
    // gives.
    sim.SetFieldBytes("ModelIDDataLen", {4});
    sim.SetFieldBytes("ModelID", Le32(3900));
    sim.SetFieldBytes("UCL", {5});
    Reply r = Call(R"({"Cmd":"GetPrtDeviceInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    auto lines = PyRead(r.text);
    EXPECT_EQ(Detail(lines), (Keys_{"Model\tVQ-3900", "Factory\tMaker", "PrtSN\t", "Date\t", "PNPID\t",
                                     "ModelID\t3900", "UCL\t5"}));
    // An empty UCL is skipped; the block's message stays with its own reply.
    AnswerWith(sim, "GetPrtUCL", {});
    r = Call(R"({"Cmd":"GetPrtDeviceInfo"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    lines = PyRead(r.text);
    EXPECT_EQ(Val(lines, "RtnDetail|UCL"), "<none>");
    EXPECT_EQ(Val(lines, "DetailMsg"), "<none>");
    // The values gathered before the empty UCL are still returned, so skipping it is not treated
    // as a failure.
    EXPECT_EQ(Val(lines, "RtnDetail|ModelID"), "3900");
  }
}

TEST_F(StatusTest, SensorStatusDecoded) {
  // The two series share the first six sensors and differ after them: two more on series 2, one
  // other on series 3. The order is that of the reply.
  const Keys_ qeKeys = {"FrontFeederSen", "FliperSen",    "RearExitSen",    "FrontRecvSen",
                        "PrintSen",       "ICCardSen",    "CardNearEndSen", "FrontFeederExitSen"};
  const Keys_ vqKeys = {"FrontFeederSen", "FliperSen", "RearExitSen",    "FrontRecvSen",
                        "PrintSen",       "ICCardSen", "HorzFeedCardSen"};
  // The member ones lists the sensors that must read "1", separated by spaces; the others must
  // read "0". On series 2 FrontRecvSen is inverted: with bit 12 set it reads 0, and with a word of
  // all zeros it is the one sensor that reads 1. In 0x00801A34 bit 12 is set too, so it is missing
  // from that list.
  struct {
    int series;
    Bytes word;  // SensorVal as sent, most significant byte first
    std::string ones;
  } cases[] = {
      {2, {0, 0, 0x10, 0}, ""},  // bit 12 only
      {2, {0, 0, 0, 0}, "FrontRecvSen"},
      {2, {0x00, 0x80, 0x1A, 0x34}, "FrontFeederSen PrintSen FrontFeederExitSen FliperSen RearExitSen "
                                    "CardNearEndSen"},
      {3, {0, 0, 0x04, 0}, "RearExitSen FrontRecvSen ICCardSen"},  // bit 10
      {3, {0, 0, 0x0C, 0x0C}, "FrontFeederSen HorzFeedCardSen RearExitSen FrontRecvSen PrintSen ICCardSen"},
  };
  for (auto& c : cases) {
    vtsim::PrinterSim& sim = Open(c.series);
    sim.SetFieldBytes("SensorVal", c.word);
    const Reply r = Call(R"({"Cmd":"GetPrtSensorStatus"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    const auto lines = PyRead(r.text);
    const Keys_& keys = c.series == 2 ? qeKeys : vqKeys;
    Keys_ want = {"Cmd", "RsltMsg"};
    for (auto& k : keys) want.push_back("RtnDetail|" + k);
    EXPECT_EQ(Keys(lines), want);
    for (auto& k : keys) {
      // The spaces around both texts make only whole names match, also at the beginning and end of
      // the list.
      const bool one = (" " + c.ones + " ").find(" " + k + " ") != std::string::npos;
      EXPECT_EQ(Val(lines, "RtnDetail|" + k), one ? "1" : "0") << kSeries[c.series] << " " << k;
    }
  }
  // The other series are asked but reply nothing: an unknown command.
  for (int s : {0, 1, 4}) {
    vtsim::PrinterSim& sim = Open(s);
    const Reply r = Call(R"({"Cmd":"GetPrtSensorStatus"})");
    EXPECT_EQ(r.rc, 10102) << kSeries[s];
    EXPECT_TRUE(r.untouched);
    // The request does go out once, so the command is not turned down before the printer is asked.
    EXPECT_EQ(sim.Requests("GetPrtSensorStatus").size(), 1u);
  }
  vtsim::PrinterSim& sim = Open(2);
  AnswerWith(sim, "GetPrtSensorStatus", {});
  const Reply r = Call(R"({"Cmd":"GetPrtSensorStatus"})");
  // Here the command is known to the series but its answer lacks the word, which gives the parse
  // error 10605 and not the unknown command 10102.
  EXPECT_EQ(r.rc, 10605);
  const auto lines = PyRead(r.text);
  EXPECT_EQ(Keys(lines), kFailKeys);
  EXPECT_EQ(Val(lines, "DetailMsg").rfind("Cannot find field. Failed to parse field. [pSensorVal]:0x", 0), 0u);
}

}  // namespace
}  // namespace statustest
