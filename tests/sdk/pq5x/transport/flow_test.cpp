// Pre-checks per series and the load, eject and move flows.
#include "transport_env.h"

using namespace transtest;

namespace {

using Flows = TransportEnv;

TEST_F(Flows, LoadPreChecks) {
  struct Case {
    const char* series;
    int32_t dest, method;  // VQ4100: DestPos and LoadCardMethod; others: target and load mode
    uint8_t readerType;
    std::vector<std::pair<const char*, int64_t>> state;
    uint32_t code;
  } cases[] = {
      {"T710", 0, 2, 0, {{"UpperFeeder", 0}}, 0},
      {"T710", 0, -1, 0, {{"UpperFeeder", 0}, {"LoadCardMode", 1}}, 0},
      {"T710", 0, -1, 0, {{"UpperFeeder", 0}}, 10318},
      {"M420C", 0, 0, 0, {{"SensorVal", 4}}, 10330},
      {"M420Qe", 0, 0, 0, {{"SensorVal", 4}}, 0},
      {"VQ4100", 1, 9, 0, {{"RCardBox", 255}}, 10340},
      {"VQ4100", 1, 9, 0, {{"RCardBox", 0}}, 10327},
      {"VQ4100", 1, 3, 0, {{"RCardBox", 0}, {"UpperFeeder", 0}}, 0},
      {"VQ4100", 1, 0, 0, {{"UpperFeeder", 0}}, 10318},
      {"VQ4100", 4, 3, 0, {{"ContactCardRW", 0}}, 10315},
      {"T710", 6, 2, 0, {}, 10307},
      {"T710", 6, 2, 1, {{"3In1Reader", 0}}, 10316},
      {"T710", 6, 2, 1, {}, 10801},  // no reader layer to open
      {"T710", 3, 2, 0, {{"MagneticCardRW", 0}}, 10317},
      {"M420Qe", 1, 2, 0, {{"ICWithContactless", 0}}, 10314},
      {"T710", 0, 2, 0, {{"CardPos", 2}}, 10313},
  };
  for (const Case& c : cases) {
    vtsim::PrinterSim fresh;
    Bind(c.series);
    for (auto& kv : std::vector<std::pair<const char*, int64_t>>{{"CardPos", 0}, {"UpperFeeder", 1}, {"RCardBox", 1},
                                                                   {"SensorVal", 0}, {"LoadCardMode", 0},
                                                                   {"3In1Reader", 1}, {"MagneticCardRW", 1},
                                                                   {"ContactCardRW", 1}, {"ICWithContactless", 1}})
      sim.SetState(kv.first, kv.second);
    if (std::string(c.series) == "M420C") sim.SetState("SensorVal", 0);
    for (auto& kv : c.state) sim.SetState(kv.first, kv.second);
    int32_t pos = -1;
    VTRESULT r = 0;
    const std::string series = c.series;
    if (series == "VQ4100") r = T710VxLoadCardPreCheck(thread, &hs, &hr, c.dest, c.method, &pos);
    else if (series == "T710") r = T710LoadCardPreCheck(thread, &hs, &hr, c.dest, c.readerType, c.method, &pos, nullptr);
    else r = M420QeLoadCardPreCheck(thread, &hs, &hr, c.dest, c.readerType, c.method, &pos);
    EXPECT_EQ(VTResultCode(r), c.code) << c.series << " dest " << c.dest << " method " << c.method;
    const std::string detail = VTGetDetailMsg();
    if (c.code == 10313) EXPECT_EQ(detail, "The printer already has a card");
  }
  // DestPos 7 is refused before any printer traffic.
  Bind("VQ4100");
  const size_t before = sim.RequestCount();
  int32_t pos = 0;
  EXPECT_EQ(T710VxLoadCardPreCheck(thread, &hs, &hr, 7, 1, &pos), 10703u);
  EXPECT_EQ(T710VxMoveCardPreCheck(thread, &hs, &hr, 7, &pos), 10703u);
  EXPECT_EQ(sim.RequestCount(), before);
  EXPECT_EQ(VTGetDetailMsg(), "The function or option is not currently supported");
  EXPECT_EQ(T710VxLoadCardPreCheck(thread, nullptr, &hr, 1, 1, &pos), 100u);
}

TEST_F(Flows, MoveAndEjectPreChecks) {
  FakeReader reader;
  reader.Install();
  int32_t pos = -1;
  Bind("T710");
  sim.SetState("CardPos", 4);
  EXPECT_EQ(T710MoveCardPreCheck(thread, &hs, &hr, 0, 1, &pos, nullptr), 0u);
  EXPECT_EQ(pos, 4);
  EXPECT_EQ(reader.opened, 1);
  EXPECT_EQ(reader.closed, 1);
  sim.SetState("3In1Reader", 2);
  EXPECT_EQ(T710MoveCardPreCheck(thread, &hs, &hr, 0, 1, &pos, nullptr), 0u);
  EXPECT_EQ(reader.opened, 1);
  sim.SetState("3In1Reader", 1);
  EXPECT_EQ(T710MoveCardPreCheck(thread, &hs, &hr, 0, 0, &pos, nullptr), 10307u);

  Bind("M420Qe");
  sim.SetState("CardPos", 255);
  EXPECT_EQ(M420QeMoveCardPreCheck(thread, &hs, &hr, 0, 0, &pos), 0u);
  sim.SetState("CardPos", 10);
  EXPECT_EQ(M420QeEjectCardPreCheck(thread, &hs, &hr, &pos), 10312u);
  sim.SetState("CardPos", 0);
  EXPECT_EQ(M420QeMoveCardPreCheck(thread, &hs, &hr, 0, 0, &pos), 10311u);

  Bind("VQ4100");
  sim.SetState("CardPos", 8);
  EXPECT_EQ(T710VxEjectCardPreCheck(thread, &hs, &hr, &pos), 10328u);
  Bind("T710");
  pos = -1;
  EXPECT_EQ(T710EjectCardPreCheck(thread, &hs, &hr, &pos), 0u);
  EXPECT_EQ(pos, 8);
  sim.SetState("CardPos", 0);
  pos = -1;
  EXPECT_EQ(T710EjectCardPreCheck(thread, &hs, &hr, &pos), 10311u);
  EXPECT_EQ(pos, -1);  // 0 and 255 are not written
}

std::vector<std::string> Names(const std::vector<vtsim::Request>& reqs, size_t from) {
  std::vector<std::string> out;
  for (size_t i = from; i < reqs.size(); ++i) out.push_back(reqs[i].name);
  return out;
}

TEST_F(Flows, LoadCodesPerSeries) {
  struct Case {
    const char* series;
    int32_t turnover, pretend;
    int64_t field;
  } cases[] = {{"T710", 1, 1, 3}, {"T710", 1, 2, 0}, {"T710", 0, 1, 2}, {"M420Qe", 1, 0, 0},
               {"M420Qe", 0, 1, 1}, {"M420C", 1, 1, 0}};
  for (const Case& c : cases) {
    Bind(c.series);
    LoadCardParam p;
    p.DestPos = 1;
    p.Turnover = c.turnover;
    p.PretendLoad = c.pretend;
    p.SyncType = 2;
    ASSERT_EQ(FunLoadCard(thread, "LoadCard", &p, &hs, &hr), 0u);
    EXPECT_EQ(sim.Requests("LoadCard").back().Field("DestPos"), c.field) << c.series << c.turnover << c.pretend;
  }
  EXPECT_EQ(FunLoadCard(thread, "LoadCard", nullptr, &hs, &hr), 100u);
  EXPECT_EQ(VTGetDetailMsg(), "The pointer of pLoadCard is null");
  // LoadCardMethod 0 or 5: the setting is neither read nor written.
  Bind("T710");
  for (int method : {0, 5}) {
    const size_t from = sim.RequestCount();
    LoadCardParam p;
    p.DestPos = 1;
    p.LoadCardMethod = method;
    p.SyncType = 2;
    ASSERT_EQ(FunLoadCard(thread, "LoadCard", &p, &hs, &hr), 0u);
    EXPECT_EQ(Names(sim.Requests(), from), (std::vector<std::string>{"LoadCard"}));
  }
}

TEST_F(Flows, Vq4100LoadWithoutFollowUpStillWaits) {
  sim.SetState("CardPos", 0);
  sim.OnCommand("LoadCard", [](vtsim::SimState& s, const vtsim::Request&) {
    s["CardPos"] = 1;
    s["CardStatus"] = 0x280;
  });
  LoadCardParam p;
  p.DestPos = 1;
  p.LoadCardMethod = 3;
  p.SyncType = 1;
  p.Timeout = 1000;
  const size_t from = Mark();
  ASSERT_EQ(FunLoadCard(thread, "LoadCard", &p, &hs, &hr), 0u);
  EXPECT_EQ(Names(sim.Requests(), from), (std::vector<std::string>{"GetPrtStatus", "GetCardStatus", "LoadCard",
                                                                    "GetPrtStatus", "GetCardStatus"}));
}

TEST_F(Flows, EjectPreparesPerSeries) {
  // SyncType 2: no check, and a VQ4100 card goes to position 1 first.
  CardExitParam e;
  e.CardEjectAction = 4;
  e.SyncType = 2;
  size_t from = Mark();
  ASSERT_EQ(FunEjectCard(thread, "EjectCard", &e, &hs, &hr), 0u);
  EXPECT_EQ(Trace(from), (std::vector<std::string>{"MoveCard(1)", "EjectCard"}));
  EXPECT_EQ(sim.Requests("EjectCard").back().Field("CardExitAction"), 4);

  // T710 from the exit position 1: the station is cleared first.
  Bind("T710");
  sim.SetState("CardPos", 1);
  sim.SetState("3In1Reader", 0);
  e = CardExitParam();
  from = Mark();
  ASSERT_EQ(FunEjectCard(thread, "EjectCard", &e, &hs, &hr), 0u);
  EXPECT_EQ(Trace(from), (std::vector<std::string>{"GetPrtStatus", "GetCardStatus", "RWMaintenanceSettings4_0",
                                                   "RFIDEject(0,0)", "1500", "RFIDEject(0,1)", "EjectCard"}));
}

TEST_F(Flows, MovesPerSeries) {
  sim.SetState("CardPos", 3);
  sim.OnCommand("TurnoverCard", [](vtsim::SimState& s, const vtsim::Request&) { s["CardStatus"] = 0x380; });
  MoveCardParam m;
  m.DestPos = 1;
  m.Turnover = 1;
  m.Timeout = 1000;
  size_t from = Mark();
  ASSERT_EQ(FunMoveCard(thread, &m, &hs, &hr), 0u);
  EXPECT_EQ(Names(sim.Requests(), from), (std::vector<std::string>{"GetPrtStatus", "GetCardStatus", "MoveCard",
                                                                    "TurnoverCard", "GetPrtStatus"}));
  // M420: Turnover is ignored.
  Bind("M420Qe");
  sim.SetState("CardPos", 1);
  from = Mark();
  m.DestPos = 4;
  ASSERT_EQ(FunMoveCard(thread, &m, &hs, &hr), 0u);
  EXPECT_EQ(Trace(from), (std::vector<std::string>{"GetPrtStatus", "GetCardStatus", "RWMaintenanceSettings4_0",
                                                   "RFIDInject(2,0)", "200", "RFIDInject(2,1)"}));
  // A series of no family: nothing at all.
  Bind("Q1");
  from = Mark();
  EXPECT_EQ(FunMoveCard(thread, &m, &hs, &hr), 0u);
  EXPECT_EQ(sim.RequestCount(), from);
}

TEST_F(Flows, MoveFromTheReaderUsesTheReaderTheCheckOpened) {
  Bind("T710");
  FakeReader reader;
  reader.present = {1, 0};  // the probe sees the card, then it leaves the reader
  reader.Install();
  sim.SetState("CardPos", 1);
  MoveCardParam m;
  m.DestPos = 3;
  m.ReaderType = 1;
  const size_t from = Mark();
  ASSERT_EQ(FunMoveCard(thread, &m, &hs, &hr), 0u);
  auto t = Trace(from);
  ASSERT_GE(t.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(t.end() - 5, t.end()),
            (std::vector<std::string>{"RFIDEject(2,0)", "800", "RFIDInject(0,0)", "500", "RFIDInject(0,1)"}));
  EXPECT_EQ(reader.ejected, 1);
  EXPECT_EQ(reader.opened, reader.closed);
}

TEST_F(Flows, MoveToPrintPosition) {
  Bind("M420Qe");
  size_t from = Mark();
  ASSERT_EQ(MoveCardToPrnPos(thread, &hs, &hr), 0u);
  EXPECT_EQ(Trace(from), (std::vector<std::string>{"TurnoverCard"}));
  EXPECT_EQ(sim.Requests("TurnoverCard").back().Field("Action"), 1);

  Bind("VQ4100");
  sim.QueueState("CardPos", {5, 5, 2});
  sim.SetState("CardPos", 3);
  sim.SetState("CardStatus", 0x280);
  from = Mark();
  ASSERT_EQ(MoveCardToPrnPos(thread, &hs, &hr), 0u);
  auto names = Names(sim.Requests(), from);
  ASSERT_GE(names.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"GetCardStatus", "GetCardStatus", "GetCardStatus"}));
  EXPECT_EQ(sim.Requests("MoveCard").back().Field("MovePos"), 1);
  EXPECT_EQ(MoveCardToPrnPos(thread, nullptr, &hr), 100u);
}

TEST_F(Flows, CardSettingsEdges) {
  std::string old = "keep";
  EXPECT_EQ(PrtCardSettings(nullptr, 0, &old, "1"), 0u);
  EXPECT_EQ(old, "keep");
  Bind("T710");
  EXPECT_EQ(PrtCardSettings(thread, 2, &old, "1"), 10602u);
  VTGetDetailMsg();
  sim.SetState("LoadCardMode", 3);
  ASSERT_EQ(PrtCardSettings(thread, 0, &old, "258"), 0u);
  EXPECT_EQ(old, "3");
  EXPECT_EQ(sim.State("LoadCardMode"), 258);  // two bytes
}

}  // namespace
