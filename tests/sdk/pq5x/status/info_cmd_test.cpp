// The printer information blocks through the JSON entry of the real library.
#include "status_env.h"

namespace statustest {
namespace {

using Bytes = std::vector<uint8_t>;

// Independent readings of the field bytes as the answer carries them.
uint32_t Le32(const Bytes& b) {
  uint32_t v = 0;
  for (size_t i = 0; i < b.size() && i < 4; ++i) v |= static_cast<uint32_t>(b[i]) << (8 * i);
  return v;
}

std::string DottedHexOf(const Bytes& b) {
  char t[32];
  std::snprintf(t, sizeof t, "%02X.%02X.%02X.%02X", b.at(0), b.at(1), b.at(2), b.at(3));
  return t;
}

struct InfoCase {
  int series;
  const char* cmd;
  std::vector<std::pair<std::string, Bytes>> fields;     // answer field bytes
  std::vector<std::pair<std::string, std::string>> out;  // every key behind RtnDetail|, in order
};

TEST_F(StatusTest, InfoBlocksPerSeries) {
  const Bytes total = {0x05, 0x00, 0x00, 0x01};  // 24 bits kept: 5
  const Bytes head = {0x56, 0x34, 0x12, 0x00};
  const Bytes fpga = {0x03, 0x02, 0x01, 0x00};
  const Bytes sub = {0x01, 0x02, 0x03, 0x04};
  const InfoCase cases[] = {
      {0, "GetPrtInfo1", {{"PrintTotalNum", total}, {"PrtHeadPrintNum", head}},
       {{"PrintHead_PrintTotal", "1193046"}, {"PrintTotal", "5"}}},
      {1, "GetPrtInfo1", {{"PrintTotalNum", total}, {"PrtHeadPrintNum", head}, {"FPGAVer", fpga}, {"SubVer", sub}},
       {{"PrintHead_PrintTotal", "1193046"}, {"PrintTotal", "5"}, {"SubFWVer", "01.02.03.04"}, {"FPGAVer", "1.2.3"}}},
      {2, "GetPrtInfo1", {{"PrintTotalNum", total}, {"FPGAVer", fpga}},
       {{"PrintHead_PrintTotal", "0"}, {"PrintTotal", "5"}, {"FPGAVer", "03.02.01.00"}}},
      {4, "GetPrtInfo1", {{"FPGAVer", sub}}, {{"PrintHead_PrintTotal", "0"}, {"PrintTotal", "0"}, {"FPGAVer", "01.02.03.04"}}},
      {0, "GetPrtInfo4", {{"MainBoot", sub}}, {{"MainBoot", "01.02.03.04"}}},
      {1, "GetPrtInfo4", {{"MainBoot", sub}, {"subBoot1", fpga}},
       {{"MainBoot", "01.02.03.04"}, {"SubBoot1", "03.02.01.00"}, {"SubBoot2", "00.00.00.00"}}},
      {3, "GetPrtInfo4", {{"RbnThin", {0xC8}}}, {{"MainBoot", "00.00.00.00"}, {"RbnThickness", "200"}}},
      {0, "GetPrtInfo2", {}, {}},
      {1, "GetPrtInfo2", {{"Option7", {1}}, {"RbnRemain", {0x2C, 0x01}}, {"ICWithContact", {0}}},
       {{"3In1Reader", "1"}, {"ContactCardRW", "0"}, {"ContactlessCardRW", "1"}, {"RightFeeder", "0"},
        {"Laminator_Left", "0"}, {"Laminator_Right", "0"}, {"MagneticCardRW", "1"}, {"RbnRemain", "300"},
        {"FilmRemain", "0"}}},
      {4, "GetPrtInfo2", {{"NetWork", {1}}, {"MagneticCardRW", {0}}},
       {{"3In1Reader", "1"}, {"ContactCardRW", "1"}, {"ContactlessCardRW", "1"}, {"FlipModule", "1"},
        {"Laminator", "0"}, {"M420RWPrt", "0"}, {"FrontCardFeeder", "0"}, {"FrontRecvCardBox", "0"},
        {"MagneticCardRW", "0"}, {"RearRecvCardBox", "0"}, {"UHFCardReader", "0"}, {"ConcaveModule", "0"},
        {"NetWork", "1"}, {"RbnRemain", "0"}}},
      // No length field: the identifier is read; a length of 0: none.
      {0, "GetPrtModelID", {{"ModelID", {0x39, 0x30, 0, 0}}}, {{"ModelID", "12345"}}},
      {2, "GetPrtModelID", {{"ModelIDDataLen", {0}}, {"ModelID", {0x39, 0x30, 0, 0}}}, {{"ModelID", ""}}},
      {3, "GetPrtModelID", {{"ModelIDDataLen", {4}}, {"ModelID", {0x39, 0x30, 0, 0}}}, {{"ModelID", "12345"}}},
  };
  for (const InfoCase& c : cases) {
    vtsim::PrinterSim& sim = Open(c.series);
    for (auto& f : c.fields) sim.SetFieldBytes(f.first, f.second);
    const Reply r = Call(std::string(R"({"Cmd":")") + c.cmd + "\"}");
    const std::string at = std::string(kSeries[c.series]) + " " + c.cmd;
    ASSERT_EQ(r.rc, 0) << at << r.text;
    const auto lines = PyRead(r.text);
    std::vector<std::string> keys = {"Cmd", "RsltMsg"};
    for (auto& o : c.out) keys.push_back("RtnDetail|" + o.first);
    EXPECT_EQ(Keys(lines), keys) << at;
    for (auto& o : c.out) EXPECT_EQ(Val(lines, "RtnDetail|" + o.first), o.second) << at << " " << o.first;
    // The same texts by an independent reading of what the printer sent.
    Bytes b;
    if (c.series == 1 && std::string(c.cmd) == "GetPrtInfo1") {
      ASSERT_TRUE(sim.AnswerField(c.cmd, "SubVer", &b));
      EXPECT_EQ(Val(lines, "RtnDetail|SubFWVer"), DottedHexOf(b));
      ASSERT_TRUE(sim.AnswerField(c.cmd, "PrintTotalNum", &b));
      EXPECT_EQ(Val(lines, "RtnDetail|PrintTotal"), std::to_string(Le32(b) & 0xFFFFFF));
    }
  }
}

TEST_F(StatusTest, InfoTextsSameKeysOnEverySeries) {
  for (int s = 0; s < 5; ++s) {
    vtsim::PrinterSim& sim = Open(s);
    const std::string model = std::string("Model-") + kSeries[s];
    sim.SetFieldBytes("MachineName", Bytes(model.begin(), model.end()));
    const std::string ver = "V1.2.3";
    sim.SetFieldBytes("Version", Bytes(ver.begin(), ver.end()));
    const Reply r = Call(R"({"Cmd":"GetPrtInfo3"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Keys(lines), (std::vector<std::string>{"Cmd", "RsltMsg", "RtnDetail|Model", "RtnDetail|Factory",
                                                     "RtnDetail|PrtSN", "RtnDetail|Date", "RtnDetail|PNPID",
                                                     "RtnDetail|MainFWVer"}));
    EXPECT_EQ(Val(lines, "RtnDetail|Model"), model);
    EXPECT_EQ(Val(lines, "RtnDetail|MainFWVer"), ver);
    EXPECT_EQ(Val(lines, "RtnDetail|PrtSN"), "");
  }
}

TEST_F(StatusTest, InfoFailedExchangeHasNoValues) {
  vtsim::PrinterSim& sim = Open(1);
  for (const char* cmd : {"GetPrtInfo1", "GetPrtInfo3", "GetPrtInfo4"}) {
    vtsim::FaultSpec f;
    f.fault = vtsim::Fault::BadDataSum;
    sim.QueueFaultFor(cmd, f);
    const std::string req = std::string(R"({"Cmd":")") + cmd + "\"}";
    const Reply bad = Call(req);
    EXPECT_NE(bad.rc, 0) << cmd;
    const auto lines = PyRead(bad.text);
    EXPECT_EQ(Keys(lines), (std::vector<std::string>{"Cmd", "RsltMsg", "DetailMsg", "RtnDetail|HexSrc",
                                                     "RtnDetail|HexRev"}))
        << bad.text;
    EXPECT_EQ(Call(req).rc, 0) << cmd;
  }
}

TEST_F(StatusTest, SerialNumbers) {
  {
    // VQ4100 has no such query: nothing sent, no reply, an unknown command.
    vtsim::PrinterSim& sim = Open(0);
    const size_t before = sim.RequestCount();
    const Reply r = Call(R"({"Cmd":"GetSN","Type":"1"})");
    EXPECT_EQ(r.rc, 10102);
    EXPECT_TRUE(r.untouched);
    EXPECT_EQ(sim.RequestCount(), before);
  }
  {
    vtsim::PrinterSim& sim = Open(1);
    const std::string sn = "T7-0001", hn = "HEAD-9";
    sim.SetFieldBytes("SN", Bytes(sn.begin(), sn.end()));
    sim.SetFieldBytes("HN", Bytes(hn.begin(), hn.end()));
    const Reply r = Call(R"({"Cmd":"GetSN"})");
    ASSERT_EQ(r.rc, 0) << r.text;
    const auto lines = PyRead(r.text);
    EXPECT_EQ(Keys(lines), (std::vector<std::string>{"Cmd", "RsltMsg", "RtnDetail|PrtSN", "RtnDetail|PrtHeadSN"}));
    EXPECT_EQ(Val(lines, "RtnDetail|PrtSN"), sn);
    EXPECT_EQ(Val(lines, "RtnDetail|PrtHeadSN"), hn);
  }
  const struct {
    const char* request;
    int64_t type;
  } cases[] = {
      {R"({"Cmd":"GetSN","Type":"1"})", 5}, {R"({"Cmd":"GetSN","Type":"2"})", 2},
      {R"({"Cmd":"GetSN","Type":"0"})", 2}, {R"({"Cmd":"GetSN"})", 2},
  };
  for (int s : {2, 3, 4}) {
    vtsim::PrinterSim& sim = Open(s);
    const std::string sn = std::string("SN-") + kSeries[s];
    sim.SetFieldBytes("SerialNum", Bytes(sn.begin(), sn.end()));
    for (auto& c : cases) {
      const Reply r = Call(c.request);
      ASSERT_EQ(r.rc, 0) << r.text;
      const auto lines = PyRead(r.text);
      EXPECT_EQ(Keys(lines), (std::vector<std::string>{"Cmd", "RsltMsg", "RtnDetail|SerialNumber"}));
      EXPECT_EQ(Val(lines, "RtnDetail|SerialNumber"), sn);
      const auto sent = sim.Requests("GetSN");
      ASSERT_FALSE(sent.empty());
      EXPECT_EQ(sent.back().Field("Type"), c.type) << kSeries[s] << " " << c.request;
    }
  }
}

}  // namespace
}  // namespace statustest
