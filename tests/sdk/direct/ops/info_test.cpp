// The reader operations' checks, device information, the tunnel's receive
// bound and the maintenance and information operations against the card
// channel, on the test clock.
#include <cstring>
#include <string>
#include <vector>

#include "CardFixture.h"
#include "VTDirect420QeApp.h"
#include "ops/M420MagOps.h"
#include "ops/M420MaintenanceOps.h"
#include "ops/M420ReaderOps.h"

using namespace m420;

namespace {

class Card : public CardFixture {};

TEST_F(Card, ReaderArgumentsAreCheckedBeforeTheReaderOpens) {
    dcSetup_("");
    EXPECT_EQ(M420QeM1VerifyCardOrg(1, 1, 0, "FFFFFFFFFFFF"), 0x80000Au);
    EXPECT_EQ(M420QeM1VerifyCardOrg(2, 0, 0, "FFFFFFFFFFFF"), 0x80000Au);
    char info[128];
    unsigned char len = 128;
    EXPECT_EQ(M420QeCPUResetUserCardOrg(16, nullptr, &len, nullptr, nullptr), 0x800000u);
    EXPECT_EQ(M420QeCPUResetUserCardOrg(16, info, &len, nullptr, nullptr), 0x80000Au);
    unsigned char apdu[5] = {0, 0x84, 0, 0, 8};
    unsigned int rlen = 16;
    EXPECT_EQ(M420QeCPUExchangeAPDUOrg(16, apdu, 5, apdu, &rlen), 0x80000Au);
    EXPECT_EQ(M420QeM1CardNumOrg(2, apdu), 0x80000Au);
    EXPECT_EQ(ReaderLog(), "") << "nothing reached the reader";
    // Accepted ones open the reader and close it again.
    EXPECT_EQ(M420QeM1VerifyCardOrg(1, 4, 1, "FFFFFFFFFFFF"), 0);
    int type = -1;
    EXPECT_EQ(M420QeGetCardTypeOrg(&type), 0);
    EXPECT_EQ(type, 1);
    unsigned char answer[32];
    rlen = sizeof answer;
    EXPECT_EQ(M420QeCPUExchangeAPDUOrg(0, apdu, 5, answer, &rlen), 0);
    EXPECT_EQ(rlen, 10u);
    EXPECT_EQ(M420QeContactCPUPowerOffOrg(), 0);
    const std::string log = ReaderLog();
    int opens = 0, exits = 0;
    for (size_t p = log.find("dc_init("); p != std::string::npos; p = log.find("dc_init(", p + 1)) ++opens;
    for (size_t p = log.find("dc_exit("); p != std::string::npos; p = log.find("dc_exit(", p + 1)) ++exits;
    EXPECT_EQ(opens, 4);
    EXPECT_EQ(exits, 4);
    EXPECT_NE(log.find("dc_cpudown()"), std::string::npos);
}

TEST_F(Card, DeviceInformationJoinsReaderAndEncoderVersions) {
    mag_.AnswerData("A1", "MAG V1.07");
    prt_->SetModules(0, true, false, false, true);
    unsigned char buf[64];
    unsigned int len = sizeof buf;
    ASSERT_EQ(M420QeCardRWGetDevInfoOrg(0, buf, &len), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), len), "DC-RF32 V3.2\nMAG V1.07\n");
    len = 8;
    mag_.AnswerData("A1", "MAG V1.07");
    EXPECT_EQ(M420QeCardRWGetDevInfoOrg(0, buf, &len), 0x800007u);
    EXPECT_EQ(len, 8u);
    len = sizeof buf;
    std::memset(buf, 0x55, sizeof buf);
    EXPECT_EQ(M420QeCardRWGetDevInfoOrg(1, buf, &len), 0x800002u);
    EXPECT_EQ(std::vector<unsigned char>(buf, buf + sizeof buf), std::vector<unsigned char>(sizeof buf, 0));
    prt_->SetModules(0, false, false, false, false);
    std::memset(buf, 0x55, sizeof buf);
    EXPECT_EQ(M420QeCardRWGetDevInfoOrg(0, buf, &len), 0);
    EXPECT_EQ(std::vector<unsigned char>(buf, buf + sizeof buf), std::vector<unsigned char>(sizeof buf, 0));
}

TEST_F(Card, MaintenanceQueries) {
    std::vector<uint8_t> info = {0x1C, 0x72, 0x4D, 0x01, 32, 0, 0, 0};
    info.resize(40, 0);
    info[17] = 0x44, info[18] = 0x33, info[19] = 0x22, info[20] = 0x11;
    prt_->SetAnswer({0x1C, 0x72, 0x4D, 0x01}, info);
    unsigned int issue = 0;
    ASSERT_EQ(M420QePrtGetCardInfoOrg(&issue), 0);
    EXPECT_EQ(issue, 0x223344u);
    unsigned char model[12] = {};
    ASSERT_EQ(M420QePrtGetModelIDOrg(model), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(model), "MODELID-420");
    prt_->SetAnswer({0x1C, 0x72, 0x81}, std::vector<uint8_t>(16, 0x1C));
    EXPECT_EQ(M420QePrtGetModelIDOrg(model), 0x6000001u);
    std::vector<uint8_t> boot = {0x1C, 0x72, 0x49, 0x02, 32, 0, 0, 0};
    boot.resize(40, 0);
    boot[12] = 1, boot[20] = 2, boot[28] = 3;
    prt_->SetAnswer({0x1C, 0x72, 0x49}, boot);
    unsigned int b1 = 0, b2 = 0, b3 = 0;
    ASSERT_EQ(M420QeGetCardPrtBootOrg(&b1, &b2, &b3), 0);
    EXPECT_EQ(b1, 1u);
    EXPECT_EQ(b2, 3u);
    EXPECT_EQ(b3, 2u);
    std::vector<uint8_t> clean = {0x1D, 0x52, 0x89};
    clean.resize(133, 0);
    clean[21] = 7;
    const uint32_t nine = 123456789;
    std::memcpy(&clean[37], &nine, 4);
    prt_->SetAnswer({0x1D, 0x52, 0x89}, clean);
    unsigned int cnt = 0, mx = 0, prev = 0, idx = 0;
    unsigned char table[90];
    std::memset(table, '#', sizeof table);
    ASSERT_EQ(M420QeGetPrtCleanInfoOrg(&cnt, &mx, &prev, &idx, table), 0);
    EXPECT_EQ(cnt, 7u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(table), 27), "12345678\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
    unsigned char record[2048] = {};
    ASSERT_EQ(M420QePrtRecordErrCodeOrg(record), 0);
    EXPECT_EQ(record[0], 0x1D);
    EXPECT_EQ(record[63], 61);
    prt_->TakeRequests();
    ASSERT_EQ(M420QePrintTestOrg(), 0);
    ASSERT_TRUE(prt_->WaitRequests(1)) << "the test card command reaches the printer";
    ASSERT_EQ(M420QeEnterCleanModeOrg(), 0);
    const auto sent = prt_->TakeRequests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 24u);
    EXPECT_EQ(sent[0][2], 0x04);
    EXPECT_EQ(sent[1][2], 0x87);
}

TEST_F(Card, NetworkSettingsReadAndWrite) {
    std::vector<uint8_t> eth = {0x1C, 0x72, 0x45, 0, 32, 0, 0, 0, 'I', 3, 'F', 0x80, 'S', 20, 1, 168, 192,
                                'G', 1, 1, 168, 192, 'M', 0, 255, 255, 255};
    eth.resize(40, 0);
    prt_->SetAnswer({0x1C, 0x72, 0x45}, eth);
    unsigned char id = 0, type = 0;
    unsigned int ip = 0, gw = 0, mask = 0;
    ASSERT_EQ(M420QeEthernetSetupOrg(0, &id, &type, &ip, &gw, &mask), 0);
    EXPECT_EQ(id, 3);
    EXPECT_EQ(type, 0x80);
    EXPECT_EQ(ip, 0xC0A80114u);
    EXPECT_EQ(gw, 0xC0A80101u);
    EXPECT_EQ(mask, 0xFFFFFF00u);
    prt_->TakeRequests();
    type = 0x55;
    EXPECT_EQ(M420QeEthernetSetupOrg(0, &id, &type, &ip, &gw, &mask), 0x800001u);
    EXPECT_TRUE(prt_->Requests().empty());
    type = 0;
    ASSERT_EQ(M420QeEthernetSetupOrg(1, &id, &type, &ip, &gw, &mask), 0);
    const auto sent = prt_->TakeRequests();
    ASSERT_EQ(sent.size(), 2u) << "the write goes out twice";
    EXPECT_EQ(sent[0], sent[1]);
    EXPECT_EQ(sent[0].size(), 40u);
    EXPECT_EQ(sent[0][12], 'S');
    EXPECT_EQ(sent[0][13], 0x14);
    EXPECT_EQ(M420QeEthernetSetupOrg(2, &id, &type, &ip, &gw, &mask), 0x800001u);
}

TEST_F(Card, LibraryValuesAndOptions) {
    EXPECT_EQ(M420QeOprRetryCtrlOrg(0, 5), 0);
    EXPECT_EQ(g_commData->readRetry, 0);
    EXPECT_EQ(g_commData->writeRetry, 0);
    EXPECT_EQ(M420QeOprRetryCtrlOrg(3, 4), 0);
    EXPECT_EQ(g_commData->readRetry, 1);
    EXPECT_EQ(g_commData->readRetryCount, 4);
    EXPECT_EQ(g_commData->writeRetryCount, 4);
    EXPECT_EQ(M420QeOprRetryCtrlOrg(2, 0), 0);
    EXPECT_EQ(g_commData->writeRetry, 1) << "no call switches a retry off";
    char version[32];
    int vlen = sizeof version;
    ASSERT_EQ(M420QeGetDLibVersionOrg(version, &vlen), 0);
    EXPECT_STREQ(version, "1.0.0.1");
    EXPECT_EQ(vlen, 7);
    vlen = 7;
    EXPECT_EQ(M420QeGetDLibVersionOrg(version, &vlen), 0x800007u);
    EXPECT_EQ(M420QeGetDLibVersionOrg(nullptr, &vlen), 0x800000u);
    char infoText[256];
    int ilen = sizeof infoText;
    ASSERT_EQ(M420QeGetDLibInfoOrg(infoText, &ilen), 0);
    EXPECT_GT(ilen, 0);
    char value[8] = "300";
    EXPECT_EQ(M420QeSetFilmOptOrg(true, 1, value, 4), 0x80000Au);
    EXPECT_EQ(M420QeSetFilmOptOrg(true, 3, value, 4), 0x80000Au);
    std::strcpy(value, "20");
    EXPECT_EQ(M420QeSetFilmOptOrg(true, 1, value, 1), 0x80000Au);
    EXPECT_EQ(M420QeSetFilmOptOrg(true, 1, nullptr, 4), 0x800000u);
    // The overlay value's range is checked on whatever the buffer holds, read
    // as a decimal number: a read into an empty buffer (0) is no refusal.
    ASSERT_EQ(M420QeSetFilmOptOrg(true, 1, value, 4), 0);
    char back[8] = {};
    EXPECT_EQ(M420QeSetFilmOptOrg(false, 1, back, sizeof back), 0);
    EXPECT_STREQ(back, "20");
    std::strcpy(back, "x");
    EXPECT_EQ(M420QeSetFilmOptOrg(false, 1, back, sizeof back), 0);
    EXPECT_STREQ(back, "20");
}

TEST_F(Card, ApduExportWithAOneByteReplyLength) {
    dcSetup_("apdu_len=20");
    unsigned char apdu[5] = {0, 0x84, 0, 0, 8};
    char answer[32] = {};
    unsigned char len = 20;
    ASSERT_EQ(M420QeCPUCardExchangeAPDU(0, apdu, 5, answer, &len), 0u);
    EXPECT_EQ(len, 20);
    EXPECT_EQ(answer[19], 19);
    EXPECT_EQ(answer[20], 0) << "no more than the answer";
    // A longer answer than the room is refused whole, not cut: the caller's
    // bytes and length stay as they were, in both forms.
    std::memset(answer, 0x5A, sizeof answer);
    len = 16;
    EXPECT_EQ(M420QeCPUCardExchangeAPDU(0, apdu, 5, answer, &len), 0x800007u);
    EXPECT_EQ(len, 16);
    unsigned char wide[32];
    std::memset(wide, 0x5A, sizeof wide);
    unsigned int wideLen = 19;
    EXPECT_EQ(M420QeCPUCardExchangeAPDUImpr(11, apdu, 5, wide, &wideLen), 0x800007u);
    EXPECT_EQ(wideLen, 19u);
    for (size_t i = 0; i < sizeof answer; ++i) {
        ASSERT_EQ(answer[i], 0x5A) << i;
        ASSERT_EQ(wide[i], 0x5A) << i;
    }
    EXPECT_EQ(M420QeCPUCardExchangeAPDU(0, apdu, 5, answer, nullptr), 0x800000u);
    int flag = -1;
    ASSERT_EQ(M420QeReaderHaveCard(&flag), 0u);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(M420QeReaderHaveCard(nullptr), 0x800000u);
}

TEST_F(Card, TunnelReceiveAsksForAtMost1016Bytes) {
    prt_->TakeRequests();
    uint8_t buf[2048];
    uint32_t count = 2000;
    ASSERT_EQ(MagRecvData(buf, &count, 0), 0);
    EXPECT_EQ(count, 0u) << "nothing came";
    const auto sent = prt_->TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(sent[0][8] | sent[0][9] << 8, 1016);
    EXPECT_EQ(MagRecvData(nullptr, &count, 0), 0x800000u);
}

}  // namespace
