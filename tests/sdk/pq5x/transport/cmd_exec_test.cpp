// Running named commands: look-up, answer check, result-code texts, answer
// split, the field accessors and the raw piece writer.
#include "runtime/EnumThread.h"
#include "transport_env.h"

using namespace transtest;

namespace {

using CmdExec = TransportEnv;

TEST_F(CmdExec, MissingCommandNamesItAndLeavesHexEmpty) {
  hs = "old", hr = "old";
  EXPECT_EQ(FunGenerateCmdSendToPrt(thread, nullptr, "NoSuchCmd", &hs, &hr, 1, 0), 10602u);
  EXPECT_EQ(VTGetDetailMsg(), "Cannot find <NoSuchCmd> command");
  EXPECT_TRUE(hs.empty());
  EXPECT_TRUE(hr.empty());
  EXPECT_EQ(sim.RequestCount(), 0u);
}

TEST_F(CmdExec, ResultCodeKeysAreByteSwapped) {
  struct Case {
    uint16_t code;
    const char* desc;
  } cases[] = {{0x0102, "Unknown Error"}, {0x0001, "Command error"}};
  for (const Case& c : cases) {
    sim.Script("GetPrtStatus", {c.code, {}});
    EXPECT_EQ(FunGenerateCmdSendToPrt(thread, nullptr, "GetPrtStatus", &hs, &hr, 1, 0), 60100u);
    const std::string detail = VTGetDetailMsg();
    EXPECT_NE(detail.find("The execution of the issued operation request failed!"), std::string::npos) << detail;
    EXPECT_NE(detail.find(std::string(" [ResultDesc]:") + c.desc), std::string::npos) << detail;
    // The answer still shows in the hex outputs.
    EXPECT_FALSE(hs.empty());
    EXPECT_FALSE(hr.empty());
  }
}

TEST_F(CmdExec, CommandWithoutAnswerIsNotChecked) {
  EXPECT_EQ(FunGenerateCmdSendToPrt(thread, nullptr, "Notify", &hs, &hr, 1, 0), 0u);
  EXPECT_FALSE(hs.empty());
  EXPECT_TRUE(hr.empty());
  // Without the want-hex flag no request text is given out.
  EXPECT_EQ(FunGenerateCmdSendToPrt(thread, nullptr, "Notify", &hs, &hr, 0, 0), 0u);
  EXPECT_TRUE(hs.empty());
}

TEST_F(CmdExec, AnswerFaultsAddNoDescription) {
  sim.QueueFault({vtsim::Fault::BadDataSum});
  EXPECT_EQ(FunGenerateCmdSendToPrt(thread, nullptr, "GetPrtStatus", &hs, &hr, 1, 0), 60105u);
  EXPECT_EQ(VTGetDetailMsg().find("[ResultDesc]"), std::string::npos);
}

TEST_F(CmdExec, SendAndParseWithWantedNames) {
  sim.SetState("MainStatus", 0x0309004D);
  CustomDataList answer;
  const WantedNames one{"MainStatus"};
  ASSERT_EQ(FunSendCmdAndParse(thread, nullptr, "GetPrtStatus", &hs, &hr, answer, &one), 0u);
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(GetCmdFieldValueStr(answer, "MainStatus"), std::to_string(0x0309004D));
  EXPECT_EQ(GetCmdFieldValueStr(answer, "Nothing"), "");
  EXPECT_EQ(GetCustomData("Nothing", answer), nullptr);
  FreeCustomDataList(answer);

  // A wanted field the answer lacks: 10604, empty list, hex kept.
  const WantedNames two{"MainStatus", "NotInAnswer"};
  EXPECT_EQ(FunSendCmdAndParse(thread, nullptr, "GetPrtStatus", &hs, &hr, answer, &two), 10604u);
  EXPECT_TRUE(answer.empty());
  EXPECT_FALSE(hs.empty());
  EXPECT_FALSE(hr.empty());
}

TEST_F(CmdExec, IntValuesTakeTheFieldWidth) {
  Bind("T710");
  CustomDataList answer;
  ASSERT_EQ(FunSendCmdAndParse(thread, nullptr, "RWCardSettings_0", nullptr, nullptr, answer, nullptr), 0u);
  struct Case {
    const char* field;
    std::vector<uint8_t> bytes;
  } cases[] = {{"CardType", {0x2C}}, {"LoadCardMode", {0x2C, 0x01}}};
  for (const Case& c : cases) {
    CCustomData* item = GetCustomData(c.field, answer);
    ASSERT_TRUE(item) << c.field;
    const CCmdDataField* def = item->m_pField;
    SetCmdFieldIntValue(item, c.field, "300");
    EXPECT_EQ(std::vector<uint8_t>(item->m_pData, item->m_pData + item->m_nLen), c.bytes) << c.field;
    EXPECT_EQ(item->m_pField, def);
  }
  FreeCustomDataList(answer);
  // A field of another type gets no bytes.
  Bind("VQ4100");
  ASSERT_EQ(FunSendCmdAndParse(thread, nullptr, "GetDevInfo", nullptr, nullptr, answer, nullptr), 0u);
  CCustomData* text = GetCustomData("SerialNo", answer);
  ASSERT_TRUE(text);
  SetCmdFieldIntValue(text, "SerialNo", "300");
  EXPECT_EQ(text->m_nLen, 0);
  FreeCustomDataList(answer);
}

TEST_F(CmdExec, MovePosCommandCarriesOneByte) {
  ASSERT_EQ(FunSendMovePosCmd(thread, "MoveCard", 4, &hs, &hr), 0u);
  auto moves = sim.Requests("MoveCard");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].Field("MovePos"), 4);
  EXPECT_EQ(sim.State("CardPos"), 4);
}

TEST_F(CmdExec, RecoverWithoutConnectionKeepsTimeouts) {
  int32_t r0 = 0, w0 = 0, r1 = 0, w1 = 0;
  VTUsbGetTimeOut(&r0, &w0);
  EXPECT_EQ(RecoverRecvData(nullptr), 0u);
  VTUsbGetTimeOut(&r1, &w1);
  EXPECT_EQ(r0, r1);
  EXPECT_EQ(w0, w1);
  // An unknown connection fails and the time-outs still come back.
  EXPECT_NE(RecoverRecvData("usb://nobody$1"), 0u);
  VTUsbGetTimeOut(&r1, &w1);
  EXPECT_EQ(r0, r1);
  EXPECT_EQ(w0, w1);
  InstallTransportHooks(g_commData);
  EXPECT_TRUE(g_commData->m_portHooks.recoverRecvData);
  EXPECT_TRUE(VTGetEnumHooks().appendDailyTextLog);
  VTGetEnumHooks().appendDailyTextLog = nullptr;
}

}  // namespace
