// The device operations against the direct-to-card printer on 127.0.0.1.
#include <cstring>
#include <string>
#include <vector>

#include "DirectFixture.h"
#include "VTDirect420QeApp.h"
#include "ops/M420DeviceOps.h"

using namespace m420;

namespace {

class DeviceOps : public DirectFixture {
protected:
    // The last request the printer received, whole.
    std::vector<uint8_t> LastRequest() {
        const auto all = prt_->Requests();
        return all.empty() ? std::vector<uint8_t>() : all.back().bytes;
    }
};

}  // namespace

TEST_F(DeviceOps, SelectionNeedsTheEnumerationLists) {
    EXPECT_EQ(M420QeSelectPrtOrg(device_.c_str()), 0x804000);
    EXPECT_EQ(M420QeSelectPrtOrg(nullptr), 0x800000);
    g_commData->netList.push_back(device_);
    EXPECT_EQ(M420QeSelectPrtOrg(device_.c_str()), 0);
    EXPECT_EQ(M420QeSelectPrtOrg((device_ + "x").c_str()), 0x804000);  // compared exactly
}

TEST_F(DeviceOps, IdentityAndSerial) {
    prt_->SetIdentity("M420Qe;VTMaker;SN42;2026-05-01;PNP420;V2.0.1");
    char name[32], maker[32], serial[32], date[32], fw[32], pnp[32];
    int nameLen = 32, makerLen = 32, serialLen = 32, dateLen = 32, fwLen = 32, pnpLen = 32;
    ASSERT_EQ(M420QeGetPrtInfoEXOrg(name, &nameLen, maker, &makerLen, serial, &serialLen, date, &dateLen, fw, &fwLen,
                                    pnp, &pnpLen), 0);
    EXPECT_STREQ(name, "M420Qe");
    EXPECT_STREQ(maker, "VTMaker");
    EXPECT_STREQ(serial, "SN42");
    EXPECT_STREQ(date, "2026-05-01");
    EXPECT_STREQ(fw, "V2.0.1");
    EXPECT_STREQ(pnp, "PNP420");
    EXPECT_EQ(fwLen, 6);
    // A reply head that differs from the command's mapped head is not refused.
    prt_->QueueFault({vtsim::PacketFault::WrongHead});
    nameLen = 32;
    EXPECT_EQ(M420QeGetPrtInfoOrg(name, &nameLen, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr), 0);
    EXPECT_STREQ(name, "M420Qe");
    // Only the serial asked for; a buffer too small reports the length needed.
    serialLen = 32;
    ASSERT_EQ(M420QeGetPrtInfoOrg(nullptr, nullptr, nullptr, nullptr, serial, &serialLen, nullptr, nullptr, nullptr,
                                  nullptr), 0);
    EXPECT_STREQ(serial, "SN42");
    nameLen = 3;
    EXPECT_EQ(M420QeGetPrtInfoOrg(name, &nameLen, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr), 0x6000001);
    EXPECT_EQ(nameLen, 6);
    EXPECT_EQ(M420QeGetPrtInfoOrg(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr), 0x800000);
    EXPECT_EQ(M420QeGetPrtInfoEXOrg(name, &nameLen, maker, &makerLen, serial, &serialLen, date, &dateLen, fw, &fwLen,
                                    pnp, nullptr), 0x800000);
    prt_->SetIdentity("M420Qe;VTMaker;SN42");
    nameLen = 32;
    EXPECT_EQ(M420QeGetPrtInfoOrg(name, &nameLen, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr), 0x6000002);

    prt_->SetSerial("QE-000123");
    char sn[64];
    int snLen = sizeof sn;
    ASSERT_EQ(M420QeGetSNOrg(2, sn, &snLen), 0);
    EXPECT_STREQ(sn, "QE-000123");
    EXPECT_EQ(snLen, 9);
    EXPECT_EQ(LastRequest(), (std::vector<uint8_t>{0x1D, 0x52, 0x09, 0x02}));
    snLen = sizeof sn;
    ASSERT_EQ(M420QeGetSNOrg(5, sn, &snLen), 0);
    EXPECT_EQ(LastRequest().back(), 5);
    const size_t sent = prt_->RequestCount();
    EXPECT_EQ(M420QeGetSNOrg(3, sn, &snLen), 0x80000A);
    EXPECT_EQ(M420QeGetSNOrg(2, nullptr, &snLen), 0x800000);
    EXPECT_EQ(prt_->RequestCount(), sent);  // nothing sent
}

TEST_F(DeviceOps, VersionValuesAndTheFpgaBySeries) {
    std::vector<uint8_t> block(32, 0);  // answer bytes 8-39
    block[1] = 0x10;                    // head count at 9
    block[5] = 0x20;                    // card count at 13
    block[9] = 0x30;                    // main firmware at 17
    block[25] = 0x01, block[26] = 0x02, block[27] = 0x03, block[28] = 0x04;  // FPGA at 33
    prt_->SetVersionBlock(block);
    uint32_t head = 0, cards = 0, fw = 0, fpga = 0;
    ASSERT_EQ(M420QeGetVerInfoOrg(&head, &cards, &fw, &fpga), 0);
    EXPECT_EQ(head, 0x10u);
    EXPECT_EQ(cards, 0x20u);
    EXPECT_EQ(fw, 0x30u);
    EXPECT_EQ(fpga, 0x04030201u);
    g_commData->prtSeries = "M420C";
    ASSERT_EQ(M420QeGetVerInfoOrg(nullptr, nullptr, nullptr, &fpga), 0);
    EXPECT_EQ(fpga, 0x030201u);
    EXPECT_EQ(M420QeGetVerInfoOrg(nullptr, nullptr, nullptr, nullptr), 0x800000);
}

TEST_F(DeviceOps, RawDataTransfer) {
    const uint8_t cmd[8] = {0x1C, 0x41, 0x50, 0x00, 0, 0, 0, 0};
    char reply[64];
    std::memset(reply, 'x', sizeof reply);
    int len = 39;  // one byte short of the 40-byte answer
    EXPECT_EQ(M420QeDataTransmitOrg(cmd, 8, reply, &len), 0x800007);
    EXPECT_EQ(reply[0], 'x');  // nothing copied
    len = 40;
    ASSERT_EQ(M420QeDataTransmitOrg(cmd, 8, reply, &len), 0);
    EXPECT_EQ(len, 40);
    EXPECT_EQ(static_cast<uint8_t>(reply[0]), 0x1C);
    // No command bytes: a pure read, which the silent printer lets time out.
    ASSERT_EQ(VTTcpSetTimeOutOrg(50, 50), 0);
    EXPECT_EQ(M420QeDataTransmitOrg(nullptr, 0, reply, &len), 0x180800C);
    EXPECT_EQ(M420QeDataTransmitOrg(cmd, 8, nullptr, &len), 0x800000);
    EXPECT_EQ(M420QeDataTransmitOrg(cmd, 8, reply, nullptr), 0x800000);
}

TEST_F(DeviceOps, RibbonAndPrinterSettings) {
    int16_t type = 0;
    uint16_t nearEnd = 150;
    const size_t sent = prt_->RequestCount();
    EXPECT_EQ(M420QePrtFilmRWOrg(0, &type, &nearEnd), 0x800001);  // checked before anything is sent
    nearEnd = 20;
    EXPECT_EQ(M420QePrtFilmRWOrg(2, &type, &nearEnd), 0x800001);
    EXPECT_EQ(prt_->RequestCount(), sent);
    ASSERT_EQ(M420QePrtFilmRWOrg(0, &type, &nearEnd), 0);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(nearEnd, 10);
    // A write sends the printer's own ribbon type with the caller's near-end value.
    type = 7;
    nearEnd = 30;
    ASSERT_EQ(M420QePrtFilmRWOrg(1, &type, &nearEnd), 0);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(nearEnd, 30);
    const std::vector<uint8_t> block = prt_->Block(0x52);
    EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.begin() + 8),
              (std::vector<uint8_t>{'R', 'T', 1, 0, 'R', 'N', 30, 0}));

    uint16_t cardType = 4, stdExit = 0, errExit = 0, inject = 0;
    EXPECT_EQ(M420QeSetCardOrg(1, &cardType, &stdExit, &errExit, &inject), 0x80000A);
    EXPECT_EQ(M420QeSetCardOrg(2, &cardType, nullptr, nullptr, nullptr), 0x80000A);
    cardType = 3, stdExit = 1, errExit = 1, inject = 2;
    ASSERT_EQ(M420QeSetCardOrg(1, &cardType, &stdExit, &errExit, &inject), 0);
    uint16_t readType = 0, readInject = 0;
    ASSERT_EQ(M420QeSetCardOrg(0, &readType, nullptr, nullptr, &readInject), 0);
    EXPECT_EQ(readType, 3);
    EXPECT_EQ(readInject, 2);

    uint8_t buzzer = 1, psm = 0, mode = 0;
    uint16_t duration = 0;
    int16_t y = 0, m = 0, c = 0, k = 0;
    EXPECT_EQ(M420QeAdvancedConfigRWOrg(1, &buzzer, &psm, nullptr, &y, &m, &c, &k, 0, 0, &mode), 0x800000);
    EXPECT_EQ(M420QeAdvancedConfigRWOrg(3, &buzzer, &psm, &duration, &y, &m, &c, &k, 0, 0, &mode), 0x800001);
    y = -3, m = 2, c = 1, k = 5;
    ASSERT_EQ(M420QeAdvancedConfigRWOrg(1, &buzzer, &psm, &duration, &y, &m, &c, &k, 1, 0, &mode), 0);
    y = m = c = k = 0;
    ASSERT_EQ(M420QeAdvancedConfigRWOrg(0, &buzzer, &psm, &duration, &y, &m, &c, &k, 1, 0, &mode), 0);
    EXPECT_EQ(buzzer, 1);
    EXPECT_EQ(y, -3);
    EXPECT_EQ(k, 5);
}

TEST_F(DeviceOps, RibbonRemainingNeedsAReadyPrinter) {
    std::vector<uint8_t> answer(27, 0);
    answer[0] = 0x1C, answer[1] = 0x41, answer[2] = 0x4F, answer[26] = 77;
    prt_->SetAnswer({0x1C, 0x41, 0x4F}, answer);
    int16_t remaining = 0;
    ASSERT_EQ(M420QeRibbonSurplusOrg(&remaining), 0);
    EXPECT_EQ(remaining, 77);
    prt_->SetStatus(0x0106004D, 0, 0x45, 0x57);
    EXPECT_EQ(M420QeRibbonSurplusOrg(&remaining), 0x808001);
    prt_->SetStatus(kReady, 0, 0x02050045, 0x57);
    EXPECT_EQ(M420QeRibbonSurplusOrg(&remaining), 0x808000);
}

TEST_F(DeviceOps, FeederBySeriesAndSimpleCommands) {
    std::vector<uint8_t> block(32, 0);
    prt_->SetMaintenance(4, block);  // reply byte 16 is 0: not empty, no sensor read
    int empty = 5;
    ASSERT_EQ(M420QeIsFeederEmptyOrg(&empty), 0);
    EXPECT_EQ(empty, 0);
    block[16 - 8] = 1;
    prt_->SetMaintenance(4, block);
    struct { const char* series; uint32_t sensor; int empty; } cases[] = {
        {"M420Qe", 0, 1}, {"M420Qe", 0x04000000, 0}, {"M420C", 0, 0}, {"M420C", 0x04000000, 1}, {"Other", 0, 9}};
    for (const auto& c : cases) {
        g_commData->prtSeries = c.series;
        prt_->SetSensorWord(c.sensor);
        empty = 9;
        ASSERT_EQ(M420QeIsFeederEmptyOrg(&empty), 0);
        EXPECT_EQ(empty, c.empty) << c.series << " " << c.sensor;
    }

    prt_->SetCard(5, 1);
    uint8_t flag = 0;
    ASSERT_EQ(M420QePrtHaveCardOrg(&flag), 0);
    EXPECT_EQ(flag, 5);
    prt_->TakeRequests();
    ASSERT_EQ(M420QeResetOrg(), 0);
    ASSERT_EQ(M420QeReversalOrg(), 0);
    ASSERT_EQ(M420QePrintBeginOrg(3), 0);
    ASSERT_EQ(M420QeRFIDInjectOrg(0x12, 0x34), 0);
    ASSERT_EQ(M420QeRFIDEjectOrg(0x56), 0);
    const auto sent = prt_->TakeRequests();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].bytes, (std::vector<uint8_t>{0x1B, 0x49, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sent[1].bytes.size(), 16u);
    EXPECT_EQ(sent[1].bytes[1], 0x52);
    EXPECT_EQ(sent[2].bytes[2], 3);
    std::vector<uint8_t> inject = {0x1C, 0xAA, 0x80, 0, 16, 0, 0, 0};
    for (char ch : std::string("RFID Find Card")) inject.push_back(static_cast<uint8_t>(ch));
    inject.push_back(0x12);
    inject.push_back(0x34);
    EXPECT_EQ(sent[3].bytes, inject);
    EXPECT_EQ(sent[4].bytes.back(), 0x56);
}

TEST_F(DeviceOps, TurnOverNeedsItsOwnWholeAnswer) {
    // One wait for a first answer, as a host that set its time-outs gets;
    // the configured ones come back at the end.
    ASSERT_EQ(VTTcpSetTimeOutOrg(2000, 3500), 0);
    struct Restore {
        ~Restore() { t710::VTTcpSetTimeOut(3500, 3500, false); }
    } restore;
    struct Case {
        const char* name;
        vtsim::PacketFaultSpec fault;
        unsigned code;
    } cases[] = {{"whole answer", {}, 0},
                 {"no answer", {vtsim::PacketFault::NoReply}, 0x180800C},
                 {"zero head", {vtsim::PacketFault::FirstZero}, 0x6000000},
                 {"short", {vtsim::PacketFault::ShortReply, 4}, 0x6000001},
                 {"foreign head", {vtsim::PacketFault::WrongHead}, 0x5010005}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prt_->TakeRequests();
        prt_->QueueFaultFor({0x1B, 0x52, 0x00}, c.fault);
        EXPECT_EQ(M420QeCardTurnover(), c.code);
        const auto sent = prt_->TakeRequests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].bytes, (std::vector<uint8_t>{0x1B, 0x52, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(DeviceOps, TurnOverOnAParallelPortIsTakenOnTrust) {
    // The port never answers: nothing to check the turn-over by.
    ASSERT_EQ(t710::VTSelectPrt("lpt:///dev/null", nullptr, nullptr), 0);
    EXPECT_EQ(M420QeCardTurnover(), 0u);
}
