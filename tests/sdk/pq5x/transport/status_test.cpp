// Status words, card position, sensors, the status gate and the card-status
// poll, against the simulated printer's state.
#include "transport_env.h"

using namespace transtest;

namespace {

using Status = TransportEnv;

TEST_F(Status, TwelveWordsInOrder) {
  sim.SetState("PrtTem", 2512);
  sim.SetState("HeadTem", -150);
  sim.SetState("MainStatus", 0x0102004D);
  sim.SetState("CardStatus", 0x280);
  CKeyDoc doc;
  doc.Set("Stale", "x");
  ASSERT_EQ(ParsePrtStatus(thread, "", &doc, &hs, &hr), 0u);
  ASSERT_EQ(doc.Items().size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(doc.Items()[i].first, kPrtStatusWords[i]);
  EXPECT_EQ(doc.Get("PrtTem"), "25.12");
  EXPECT_EQ(doc.Get("HeadTem"), "-1.50");
  EXPECT_EQ(doc.Get("MainStatus"), std::to_string(0x0102004D));
  EXPECT_EQ(doc.Get("ErrorStatus"), "69");
  EXPECT_EQ(doc.Get("CardStatus"), "640");
  EXPECT_EQ(doc.Get("Stale"), "");
}

TEST_F(Status, GateRefusesInOrder) {
  struct Case {
    const char* series;
    int32_t kind;
    int64_t main, error, buff, warning, mainEx;
    uint32_t code;
  } cases[] = {
      {"VQ4100", 0, 0x104D, 70, 1, 0, 0, 10308},          // setting mode before the error
      {"VQ4100", 0, 0, 0, 1, 0, 0, 10309},                // 0 is an error too
      {"VQ4100", 1, 0, 69, 0, 0, 0, 10325},
      {"VQ4100", 0, 0, 69, 0, 0, 0, 0},                   // the buffer counts for prints only
      {"T710", 4, 0x0209004D, 69, 1, 0, 0, 0},
      {"M420C", 4, 0x0209004D, 69, 1, 0, 0, 10328},
      {"T710", 3, 0x0309004D, 69, 1, 0, 0, 10328},
      {"VQ4100", 5, 0, 69, 1, 0, 0, 0},
      {"T710", 5, 0, 69, 1, 0, 0, 10339},
      {"T710", 5, 0, 69, 1, 0, 0x0309004D, 0},
      {"M420Qe", 5, 0x0209004D, 69, 1, 0x02050057, 0, 10338},
      {"VQ3900", 5, 0, 69, 1, 0, 0, 10339},
      {"VQ3900", 5, 0x0209004D, 69, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Bind(c.series);
    sim.SetState("MainStatus", c.main);
    sim.SetState("ErrorStatus", c.error);
    sim.SetState("PrintBuff", c.buff);
    sim.SetState("WarningStatus", c.warning);
    sim.SetState("MainExStatus", c.mainEx);
    sim.SetState("CardPos", 2);
    EXPECT_EQ(VTResultCode(CheckPrtStatusOK(thread, &hs, &hr, c.kind)), c.code) << c.series << " kind " << c.kind;
    const std::string detail = VTGetDetailMsg();
    EXPECT_EQ(detail.empty(), c.code == 0) << detail;
  }
  // The error word's description goes into the message.
  Bind("VQ4100");
  sim.SetState("MainStatus", 0);
  sim.SetState("ErrorStatus", 0x46);
  EXPECT_EQ(CheckPrtStatusOK(thread, &hs, &hr, 0), 10309u);
  EXPECT_EQ(VTGetDetailMsg(), "Printer error, Error msg is: Card jam");
  // A kind-5 check on a VQ4100 reads no card position.
  sim.SetState("ErrorStatus", 69);
  const size_t before = sim.RequestCount();
  EXPECT_EQ(CheckPrtStatusOK(thread, &hs, &hr, 5), 0u);
  EXPECT_EQ(sim.RequestCount(), before + 1);
}

TEST_F(Status, PrintBuffMissingPassesPrintCheck) {
  // An answer without the field: the status text is empty, not "0".
  sim.Script("GetPrtStatus", {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x45, 0, 0, 0}});
  CKeyDoc doc;
  ASSERT_EQ(ParsePrtStatus(thread, "", &doc, &hs, &hr), 0u);
  EXPECT_EQ(doc.Get("PrintBuff"), "");
  EXPECT_EQ(CheckPrtStatusOK(thread, &hs, &hr, 1), 0u);
}

TEST_F(Status, CardPositionPerSeriesAndTheReaderProbe) {
  sim.SetState("CardPos", 3);
  sim.SetState("RCardBox", 255);
  int32_t pos = -1, upper = -1, right = -1;
  ASSERT_EQ(FunGetCardPos(thread, &pos, &upper, &right, &hs, &hr, 0), 0u);
  EXPECT_EQ(pos, 3);
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(right, 255);

  Bind("M420Qe");
  ASSERT_EQ(FunGetCardPos(thread, &pos, &upper, &right, &hs, &hr, 1), 0u);
  EXPECT_EQ(upper, 0);
  EXPECT_EQ(right, 0);

  // T710: a card in the three-in-one reader is position 4; without a
  // reader, or with the probe off, the printer's position stands.
  Bind("T710");
  FakeReader reader;
  reader.present = {1};
  reader.Install();
  sim.SetState("CardPos", 1);
  ASSERT_EQ(FunGetCardPos(thread, &pos, nullptr, nullptr, &hs, &hr, 1), 0u);
  EXPECT_EQ(pos, 4);
  EXPECT_EQ(reader.opened, 1);
  EXPECT_EQ(reader.closed, 1);
  const size_t before = sim.RequestCount();
  ASSERT_EQ(FunGetCardPos(thread, &pos, nullptr, nullptr, &hs, &hr, 0), 0u);
  EXPECT_EQ(pos, 1);
  EXPECT_EQ(sim.RequestCount(), before + 1);  // no settings read
  sim.SetState("3In1Reader", 0);
  ASSERT_EQ(FunGetCardPos(thread, &pos, nullptr, nullptr, &hs, &hr, 1), 0u);
  EXPECT_EQ(pos, 1);
  EXPECT_EQ(reader.opened, 1);
}

TEST_F(Status, FrontFeederSensorBySeries) {
  struct Case {
    const char* series;
    int64_t value;
    const char* feeder;
  } cases[] = {{"M420C", 4, "0"}, {"M420Qe", 4, "1"}, {"M420C", 0, "1"}, {"VQ4100", 0, "0"}};
  for (const Case& c : cases) {
    Bind(c.series);
    sim.SetState("SensorVal", c.value);
    CKeyDoc doc;
    ASSERT_EQ(GetSensorValue(thread, "", &doc, &hs, &hr), 0u);
    EXPECT_EQ(doc.Get("CardFeeder_F"), c.feeder) << c.series;
  }
}

TEST_F(Status, CardStatusPollConsumesTheListInOrder) {
  sim.QueueState("CardStatus", {0x280, 0x200, 0x280, 0x280});
  std::list<uint32_t> want{0x200, 0x280};
  ASSERT_EQ(CheckCardStatus(thread, &want, &hs, &hr), 0u);
  EXPECT_EQ(sim.Requests("GetPrtStatus").size(), 4u);
  size_t pauses = 0;
  for (auto& sl : clock->Sleeps()) pauses += sl.second == 200;
  EXPECT_EQ(pauses, 3u);

  std::list<uint32_t> none;
  const size_t before = sim.RequestCount();
  EXPECT_EQ(CheckCardStatus(thread, &none, &hs, &hr), 0u);
  EXPECT_EQ(sim.RequestCount(), before);
  EXPECT_EQ(CheckCardStatus(thread, nullptr, &hs, &hr), 100u);
  VTGetDetailMsg();

  // Never seen: 100 reads, then the time-out with what is left.
  sim.SetState("CardStatus", 0x100);
  std::list<uint32_t> never{0x200};
  EXPECT_EQ(CheckCardStatus(thread, &never, &hs, &hr), 10326u);
  EXPECT_EQ(VTGetDetailMsg(), "Failed to get card status timeout. [CurrStatus]:256, [ListStatusSize]:1.");
}

TEST_F(Status, RibbonTypeFromThePrinter) {
  struct Case {
    const char* series;
    int64_t type;
    uint32_t code;
    int32_t out;
  } cases[] = {{"VQ4100", 7, 0, 7}, {"T710", 0, 0, 0}, {"M420C", 0xFFFF, 10507, 99}};
  for (const Case& c : cases) {
    Bind(c.series);
    sim.SetState("RbnType", c.type);
    int32_t type = 99;
    EXPECT_EQ(GetRibbonTypeByPrt(thread, &type, &hs, &hr), c.code) << c.series;
    EXPECT_EQ(type, c.out);
  }
  Bind("Q1");
  EXPECT_EQ(GetRibbonTypeByPrt(thread, nullptr, &hs, &hr), 10602u);
}

}  // namespace
