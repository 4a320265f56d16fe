// The per-series movers and the completion waits: command, field and sleep
// sequences on the injectable clock.
#include "transport_env.h"

using namespace transtest;

namespace {

using Moves = TransportEnv;
using Seq = std::vector<std::string>;

TEST_F(Moves, T710Mover) {
  Bind("T710");
  struct Case {
    int32_t cur, dest, flip;
    uint32_t code;
    Seq trace;
  } cases[] = {
      {0, 0, 0, 0, {}},
      {1, 1, 1, 0, {"RFIDEject(4,0)", "1000", "RFIDEject(4,1)", "RFIDInject(16,0)", "500", "RFIDInject(16,1)"}},
      {1, 3, 0, 0, {"RFIDEject(0,0)", "1500", "RFIDEject(0,1)", "RFIDInject(3,0)", "20", "RFIDInject(3,1)"}},
      {5, 0, 0, 0, {"RFIDInject(4,0)", "RFIDInject(4,1)", "RFIDEject(0,0)", "RFIDEject(0,0)"}},
      {5, 3, 0, 0, {}},
      {6, 1, 1, 0, {"RFIDEject(4,0)", "RFIDEject(4,0)", "RFIDInject(16,0)", "500", "RFIDInject(16,1)"}},
      {2, 6, 0, 10307, {}},
      {7, 1, 0, 10312, {}},
      {3, 4, 0, 0, {"RFIDInject(4,0)", "20", "RFIDInject(4,1)"}},
  };
  for (const Case& c : cases) {
    const size_t from = Mark();
    EXPECT_EQ(T710FunCardMoveInner(thread, c.cur, c.dest, c.flip, &hs, &hr, nullptr), c.code) << c.cur << c.dest;
    EXPECT_EQ(Trace(from), c.trace) << c.cur << "->" << c.dest;
  }
  // Every exchange overwrites both texts: they hold the last one.
  EXPECT_EQ(hs.substr(0, 8), "A55AC33C");
  EXPECT_FALSE(hr.empty());
}

TEST_F(Moves, M420Mover) {
  Bind("M420Qe");
  struct Case {
    int32_t cur, dest;
    uint32_t code;
    Seq trace;
  } cases[] = {
      {7, 2, 0, {"RFIDEject(0,0)", "200", "RFIDEject(0,1)", "RFIDInject(2,0)", "200", "RFIDInject(2,1)"}},
      {9, 3, 0, {}},
      {9, 0, 0, {"RFIDInject(4,0)", "RFIDInject(4,1)", "RFIDEject(0,0)", "RFIDEject(0,0)"}},
      {1, 4, 0, {"RFIDInject(4,0)", "100", "RFIDInject(4,1)"}},
      {7, 4, 0, {}},
      {1, 5, 10307, {}},
      {2, 1, 10312, {}},
  };
  for (const Case& c : cases) {
    const size_t from = Mark();
    EXPECT_EQ(M420QeFunCardMoveInner(thread, nullptr, c.cur, c.dest, &hs, &hr), c.code) << c.cur << c.dest;
    EXPECT_EQ(Trace(from), c.trace) << c.cur << "->" << c.dest;
  }
}

TEST_F(Moves, T710VxMover) {
  struct Case {
    int32_t cur, dest;
    uint32_t code;
    Seq trace;
  } cases[] = {{6, 6, 0, {}}, {6, 4, 0, {"MoveCard(4)"}}, {1, 7, 0, {"MoveCard(7)"}}, {1, 8, 10307, {}}};
  for (const Case& c : cases) {
    const size_t from = Mark();
    EXPECT_EQ(T710VxFunCardMoveInner(thread, c.cur, c.dest, &hs, &hr), c.code);
    EXPECT_EQ(Trace(from), c.trace) << c.cur << "->" << c.dest;
  }
}

TEST_F(Moves, ReaderLoop) {
  Bind("T710");
  FakeReader reader;
  reader.Install();
  CReaderGuard guard;
  ASSERT_TRUE(guard.OpenReader());
  // Without a handle the first reader step fails, after the card went out.
  size_t from = Mark();
  EXPECT_EQ(T710FunCardMoveInner(thread, 4, 1, 0, &hs, &hr, nullptr), 100u);
  EXPECT_EQ(Trace(from), (Seq{"RFIDEject(2,0)", "800"}));

  // The reader lets go at once: on with the final injection.
  reader.present = {0};
  reader.presentAt = 0;
  from = Mark();
  EXPECT_EQ(T710FunCardMoveInner(thread, 4, 1, 0, &hs, &hr, guard.Get()), 0u);
  EXPECT_EQ(Trace(from), (Seq{"RFIDEject(2,0)", "800", "RFIDInject(0,0)", "500", "RFIDInject(0,1)"}));
  EXPECT_EQ(reader.ejected, 1);

  // Stuck after two re-injections: 10310 with the card taken back.
  reader.present = {1};
  reader.presentAt = 0;
  reader.injected = 0;
  from = Mark();
  EXPECT_EQ(M420QeFunCardMoveInner(thread, guard.Get(), 6, 2, &hs, &hr), 10310u);
  EXPECT_EQ(Trace(from), (Seq{"RFIDEject(2,0)", "800", "RFIDInject(1,0)", "RFIDInject(0,0)", "RFIDEject(2,0)", "800",
                              "RFIDInject(1,0)", "RFIDInject(0,0)"}));
  EXPECT_EQ(reader.injected, 2);
}

TEST_F(Moves, FlipAndEmptyTransfer) {
  EXPECT_EQ(FlipCard(thread, &hs, &hr), 0u);
  EXPECT_EQ(EmptyTransfer(thread, &hs, &hr), 0u);
  auto t = sim.Requests("PrtTransfer");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Field("Action"), 1);
  EXPECT_EQ(sim.Requests("TurnoverCard").size(), 1u);
  EXPECT_EQ(FlipCard(thread, nullptr, &hr), 100u);
  EXPECT_EQ(EmptyTransfer(nullptr, &hs, &hr), 100u);
  EXPECT_EQ(SyncWait(thread, &hs, nullptr, 1, 0, 0), 100u);
  sim.Script("TurnoverCard", {0x0001, {}});
  EXPECT_EQ(FlipCard(thread, &hs, &hr), 60100u);
  VTGetDetailMsg();
}

TEST_F(Moves, Waits) {
  // SyncWait with an action it does not know: finished after one read.
  Bind("T710");
  size_t from = Mark();
  EXPECT_EQ(SyncWait(thread, &hs, &hr, 11, 0, 1000), 0u);
  EXPECT_EQ(Trace(from), (Seq{"GetPrtStatus"}));

  // A move that reaches its place on the third read.
  sim.QueueState("CardPos", {2, 2});
  sim.SetState("CardPos", 5);
  from = Mark();
  EXPECT_EQ(SyncWait(thread, &hs, &hr, 5, 5, 30000), 0u);
  EXPECT_EQ(Trace(from), (Seq{"GetPrtStatus", "GetCardStatus", "100", "GetPrtStatus", "GetCardStatus", "100",
                              "GetPrtStatus", "GetCardStatus"}));

  // Eject: held at the exit counts as done.
  sim.SetState("CardPos", 1);
  sim.SetState("MainExStatus", 0x0309004D);
  EXPECT_EQ(SyncWait(thread, &hs, &hr, 7, 0, 0), 0u);

  // Time-outs run on the clock: 1000 ms is eleven reads.
  sim.SetState("MainExStatus", 0);
  sim.SetState("CardPos", 3);
  from = Mark();
  EXPECT_EQ(SyncWait(thread, &hs, &hr, 9, 0, 1000), 10336u);
  EXPECT_EQ(sim.Requests().size() - from, 2u * 11u);
  // A negative limit ends after the first unfinished read.
  from = Mark();
  EXPECT_EQ(SyncWait(thread, &hs, &hr, 1, 0, -1), 10332u);
  EXPECT_EQ(sim.Requests().size() - from, 1u);

  // A printer error stops any wait at once.
  sim.SetState("ErrorStatus", 71);
  EXPECT_EQ(SyncWait(thread, &hs, &hr, 3, 1, 30000), 10309u);
  EXPECT_EQ(VTGetDetailMsg(), "Printer error, Error msg is: ");
  sim.SetState("ErrorStatus", 69);

  Bind("VQ4100");
  from = Mark();
  EXPECT_EQ(T710VxSyncWait(thread, &hs, &hr, 2, 0, 1000), 103u);
  EXPECT_EQ(Trace(from), (Seq{"GetPrtStatus"}));
  // The card status never reaches the moved state: no position read.
  sim.SetState("CardStatus", 0x200);
  const size_t positions = sim.Requests("GetCardStatus").size();
  from = Mark();
  EXPECT_EQ(T710VxSyncWait(thread, &hs, &hr, 5, 1, 300), 10334u);
  EXPECT_EQ(sim.Requests("GetCardStatus").size(), positions);
  EXPECT_EQ(sim.Requests().size() - from, 4u);
  sim.SetState("CardStatus", 0x380);
  EXPECT_EQ(T710VxSyncWait(thread, &hs, &hr, 11, 0, 0), 0u);
  sim.SetState("CardStatus", 0xA80);
  sim.SetState("CardPos", 4);
  EXPECT_EQ(T710VxSyncWait(thread, &hs, &hr, 3, 4, 0), 0u);
}

}  // namespace
