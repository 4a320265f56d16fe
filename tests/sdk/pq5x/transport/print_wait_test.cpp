// The card moves around a transfer and the wait for the end of a print
// against a printer that is busy for a few status reads: every pause of the
// library's polls runs on the test clock.
#include "transport_env.h"

using namespace transtest;

namespace {

using Seq = std::vector<std::string>;
using PrintWaits = TransportEnv;

// A small print frame: the printer holds its panel for the transfer.
VTRESULT SendPanel(CThreadParam* thread, std::string* hs, std::string* hr) {
  const uint8_t panel[24] = {'B', 'l', 'a', 'c', 'k'};
  const int32_t len = sizeof panel;
  auto* dataLen = new CCustomData();
  dataLen->SetData("DataLen", reinterpret_cast<const uint8_t*>(&len), 4, true, false);
  auto* data = new CCustomData();
  data->SetData("ColorData", panel, len, true, false);
  CustomDataList fill{dataLen, data};
  const VTRESULT r = FunGenerateCmdSendToPrt(thread, &fill, "PrintCard", hs, hr, 1, 0);
  FreeCustomDataList(fill);
  return r;
}

TEST_F(PrintWaits, TransferMoveAndPrintEndPollUntilThePrinterHasFinished) {
  sim.SetActionReads(2);
  sim.SetState("CardPos", 1);
  // The empty transfer brings the card to position 2 after two busy reads,
  // the move to position 1 after two more.
  size_t from = Mark();
  ASSERT_EQ(EmptyTransfer(thread, &hs, &hr), 0u);
  ASSERT_EQ(MoveCardToPrnPos(thread, &hs, &hr), 0u);
  EXPECT_EQ(Trace(from), (Seq{"PrtTransfer", "GetCardStatus", "200", "GetCardStatus", "200", "GetCardStatus",
                              "GetPrtStatus", "GetCardStatus", "MoveCard(1)", "GetPrtStatus", "100", "GetPrtStatus",
                              "100", "GetPrtStatus", "GetCardStatus"}));
  EXPECT_EQ(sim.State("CardPos"), 1);
  EXPECT_EQ(sim.State("CardStatus"), 0x280);

  // The panel, the transfer that prints it, and the print-end wait.
  ASSERT_EQ(SendPanel(thread, &hs, &hr), 0u);
  ASSERT_EQ(FunGenerateCmdSendToPrt(thread, nullptr, "PrtTransfer", &hs, &hr, 1, 0), 0u);
  from = Mark();
  ASSERT_EQ(T710VxSyncWait(thread, &hs, &hr, 1, 0, 30000), 0u);
  EXPECT_EQ(Trace(from), (Seq{"GetPrtStatus", "100", "GetPrtStatus", "100", "GetPrtStatus"}));
  EXPECT_EQ(sim.State("PrintBuff"), 2);
  EXPECT_EQ(sim.State("CardPos"), 2);

  // An empty transfer prints nothing: the next print-end wait sees no new
  // print, and a printer that stays busy runs the wait into its time-out.
  sim.SetState("PrintBuff", 1);
  ASSERT_EQ(EmptyTransfer(thread, &hs, &hr), 0u);
  from = Mark();
  EXPECT_EQ(T710VxSyncWait(thread, &hs, &hr, 1, 0, 1000), 10332u);
  EXPECT_EQ(sim.Requests().size() - from, 11u);
  VTGetDetailMsg();

  // A direct printer prints as the panel comes.
  Bind("M420Qe");
  sim.SetActionReads(1);
  ASSERT_EQ(SendPanel(thread, &hs, &hr), 0u);
  from = Mark();
  ASSERT_EQ(SyncWait(thread, &hs, &hr, 1, 0, 30000), 0u);
  EXPECT_EQ(Trace(from), (Seq{"GetPrtStatus", "100", "GetPrtStatus"}));
  EXPECT_EQ(sim.State("MainStatus"), 0x0102004D);
}

}  // namespace
