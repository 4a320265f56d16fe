// Injection, moves, ejection, holding and recycling, the hold flag, the
// reader operations' checks and the maintenance operations against the
// card channel, every pause on the test clock.
#include <cstring>
#include <string>
#include <vector>

#include "CardFixture.h"
#include "VTDirect420QeApp.h"
#include "ops/M420EjectOps.h"
#include "ops/M420InjectOps.h"
#include "ops/M420MagOps.h"
#include "ops/M420MaintenanceOps.h"
#include "ops/M420MoveOps.h"
#include "ops/M420ReaderOps.h"

using namespace m420;

namespace {

class Card : public CardFixture {
protected:
    bool AskedStatus() {
        for (const auto& r : prt_->Requests())
            if (r.size() >= 3 && r[0] == 0x1C && r[1] == 0x41 && r[2] == 0x50) return true;
        return false;
    }
};

TEST_F(Card, InjectionRoutinesByDestination) {
    struct Case {
        uint8_t dest;
        const char* moves;
        uint8_t endPos;
        uint64_t pausesMs;
    } cases[] = {
        {0, "B0", 1, 0}, {7, "B1", 1, 0}, {5, "B0 I0.0 I0.1", 5, 1300}, {6, "B0 I2.0 I2.1", 4, 1300},
        {8, "B0 I3.0 I3.1", 9, 500},
    };
    for (const Case& c : cases) {
        prt_->SetPosition(0);
        prt_->TakeMoves();
        const uint64_t before = clock_->SleptMs();
        EXPECT_EQ(M420QePrintInjectNewOrg(c.dest), 0) << int(c.dest);
        EXPECT_EQ(prt_->TakeMoves(), c.moves) << int(c.dest);
        EXPECT_EQ(prt_->Position(), c.endPos) << int(c.dest);
        EXPECT_EQ(clock_->SleptMs() - before, c.pausesMs) << int(c.dest);
    }
}

TEST_F(Card, StepConfirmationGivesUpAfter131Polls) {
    prt_->SetPosition(0);
    prt_->SetCardMoves(false);  // the card never arrives
    const uint64_t before = clock_->SleptMs();
    EXPECT_EQ(M420QePrintInjectNewOrg(0), 0x808012u);
    EXPECT_EQ(clock_->SleptMs() - before, 131u * 500);
}

TEST_F(Card, CrossingMoveFromTheReaderBackToAStation) {
    prt_->SetModules(1, true, true, true, true);
    Configure3In1(true);
    // The reader hands the card back; the printer then reports it at the print position.
    prt_->SetPosition(1);
    dcSetup_("nocard");
    EXPECT_EQ(M420QeCardMoveCrossing(6, 2), 0);
    const std::string log = ReaderLog();
    EXPECT_EQ(log.find("dc_init("), log.rfind("dc_init(")) << "one open for the whole move";
    EXPECT_NE(log.find("dc_SelfServiceDeviceSensorStatus()"), std::string::npos);
    EXPECT_EQ(prt_->TakeMoves(), "E0 I2.0 I2.1");
    EXPECT_EQ(prt_->Position(), 4);
}

TEST_F(Card, InjectionPreCheckRefusals) {
    struct Case {
        const char* what;
        uint8_t dest;
        uint8_t turner, contactless, encoder;
        uint32_t main, warning;
        uint8_t pos;
        unsigned code;
        bool statusAsked;
    } cases[] = {
        {"no turn-over unit", 7, 0, 1, 1, kReady, 0x57, 0, 0x80C001, false},
        {"no contactless station", 5, 1, 0, 1, kReady, 0x57, 0, 0x808018, false},
        {"no encoder", 8, 1, 1, 0, kReady, 0x57, 0, 0x80801B, false},
        {"a card inside", 0, 1, 1, 1, kReady, 0x57, 1, 0x808003, true},
        {"set-up mode", 6, 1, 1, 1, 0x0000104D, 0x57, 0, 0x808009, true},
        {"receiving box full", 0, 1, 1, 1, kReady, 0x02050057, 0, 0x808008, true},
    };
    for (const Case& c : cases) {
        prt_->SetModules(0, true, c.contactless, c.turner, c.encoder);
        prt_->SetStatus(c.main, 0x45, c.warning);
        prt_->SetPosition(c.pos);
        prt_->TakeRequests();
        EXPECT_EQ(M420QePrintInjectNewOrg(c.dest), c.code) << c.what;
        EXPECT_EQ(AskedStatus(), c.statusAsked) << c.what;
        EXPECT_EQ(prt_->TakeMoves(), "") << c.what;
    }
    prt_->TakeRequests();
    EXPECT_EQ(M420QePrintInjectNewOrg(9), 0x80000Au);
    EXPECT_TRUE(prt_->Requests().empty()) << "refused before any exchange";
    // The 3-in-1 reader configured but not attached.
    prt_->SetModules(0, true, true, true, true);
    prt_->SetStatus(kReady);
    prt_->SetPosition(0);
    Configure3In1(true);
    for (uint8_t dest : {1, 2, 3, 4}) EXPECT_EQ(M420QePrintInjectNewOrg(dest), 0x808011u) << int(dest);
    EXPECT_EQ(M420QePrintInjectNewOrg(0), 0);
}

TEST_F(Card, InjectionIntoTheThreeInOneReader) {
    prt_->SetModules(1, true, true, true, true);
    Configure3In1(true);
    dcSetup_("nocard");
    // The reader is empty for the pre-check; once the card is in, it reports it.
    EXPECT_EQ(M420QePrtInjectPreCheck(4), 0);
    dcSetup_("reset");
    prt_->SetPosition(0);
    prt_->TakeMoves();
    const uint64_t before = clock_->SleptMs();
    EXPECT_EQ(M420QePrtInjInn3In1(4), 0);
    EXPECT_EQ(prt_->TakeMoves(), "B0 I1.0 I1.1");
    EXPECT_EQ(clock_->SleptMs() - before, 600u);
    const std::string log = ReaderLog();
    EXPECT_NE(log.find("dc_SelfServiceDeviceCardInject()\n"), std::string::npos);
    EXPECT_NE(log.find("dc_SelfServiceDeviceCardMove(3,0)"), std::string::npos);
    EXPECT_NE(log.rfind("dc_exit()"), std::string::npos) << "closed after the routine";
    // Destination 1 does not move the card inside the reader.
    dcSetup_("");
    EXPECT_EQ(M420QePrtInjInn3In1(1), 0);
    EXPECT_EQ(ReaderLog().find("dc_SelfServiceDeviceCardMove"), std::string::npos);
    // With the confirmation off a refused take-in is still reported.
    g_commData->stepCardInject = 0;
    dcSetup_("inject=-3");
    EXPECT_EQ(M420QePrtInjInn3In1(1), 0x6800005u);
    EXPECT_EQ(M420QePrtInjInn3In1(5), 0x800001u);
}

TEST_F(Card, ImprovedMovesByPositionAndDestination) {
    struct Case {
        uint8_t pos, dest;
        unsigned code;
        const char* moves;
    } cases[] = {
        {1, 0, 0, ""},
        {1, 7, 0x80801E, ""},
        {7, 7, 0x80801E, ""},
        {5, 2, 0, "E0 E1 I2.0 I2.1"},
        {4, 1, 0, "E0 E1 I0.0 I0.1"},
        {1, 6, 0, "I3.0 I3.1"},
        {9, 7, 0, "I4.0 I4.1"},
        {9, 0, 0, "I4.0 I4.1 E0 E1"},
        {7, 6, 0, "I3.0 I3.1"},
        {3, 0, 0, "I0.0 I0.1"},
        {0, 1, 0x808005, ""},
        {1, 3, 0x810007, ""},
        {1, 8, 0x80000A, ""},
    };
    for (const Case& c : cases) {
        prt_->SetPosition(c.pos);
        prt_->TakeMoves();
        // A card at the turner taken to the print position: the printer reports 1 after the step.
        if (c.pos == 3) prt_->QueuePosition({3, 5, 1});
        EXPECT_EQ(M420QeCardMoveImprOrg(c.dest), c.code) << int(c.pos) << "->" << int(c.dest);
        EXPECT_EQ(prt_->TakeMoves(), c.moves) << int(c.pos) << "->" << int(c.dest);
    }
    prt_->SetPosition(1);
    prt_->SetStatus(kHolding);
    for (uint8_t dest : {0, 1, 2, 6}) EXPECT_EQ(M420QeCardMoveImprOrg(dest), 0x808019u) << int(dest);
    prt_->SetStatus(kReady);
    prt_->SetModules(0, false, true, true, true);
    EXPECT_EQ(M420QeCardMoveImprOrg(2), 0x808017u);
}

TEST_F(Card, OlderMovesAndTheirCompletionWait) {
    EXPECT_EQ(M420QeCardMoveOrg(8), 0x80000Au);
    prt_->SetPosition(0);
    EXPECT_EQ(M420QeCardMoveOrg(5), 0x808005u);
    dcSetup_("nocard");
    EXPECT_EQ(M420QeCardMoveOrg(0), 0x808007u);
    prt_->SetPosition(1);
    EXPECT_EQ(M420QeCardMoveOrg(0), 0x808003u);
    prt_->TakeMoves();
    const uint64_t before = clock_->SleptMs();
    EXPECT_EQ(M420QeCardMoveOrg(5), 0);
    EXPECT_EQ(prt_->TakeMoves(), "I0.0 I0.1");
    EXPECT_GE(clock_->SleptMs() - before, 1500u);
}

TEST_F(Card, EjectWaysWriteTheExitPositionForOneEjectOnly) {
    struct Case {
        uint8_t way;
        uint16_t stdExit;
        const char* moves;
        int writes;
    } cases[] = {
        {2, 1, "X", 0},
        {2, 0, "X", 0},
        {0, 1, "W X W", 2},
        {1, 0, "W X W", 2},
        {0, 0, "X W", 1},
    };
    for (const Case& c : cases) {
        prt_->SetCardSettings(1, c.stdExit, 0, 2);
        prt_->SetPosition(1);
        const int writesBefore = prt_->CardSettingWrites();
        prt_->TakeMoves();
        EXPECT_EQ(M420QePrintEjectNewOrg(c.way), 0) << int(c.way);
        EXPECT_EQ(prt_->TakeMoves(), c.moves) << int(c.way);
        EXPECT_EQ(prt_->CardSettingWrites() - writesBefore, c.writes) << int(c.way);
        EXPECT_EQ(prt_->CardSettings(), (std::vector<uint16_t>{1, c.stdExit, 0, 2})) << int(c.way);
        EXPECT_EQ(prt_->Position(), 0);
    }
    // From a station: leave it first.
    prt_->SetPosition(5);
    EXPECT_EQ(M420QePrintEjectNewOrg(2), 0);
    EXPECT_EQ(prt_->TakeMoves(), "E0 E1 X");
    EXPECT_EQ(M420QePrintEjectNewOrg(3), 0x800001u);
}

TEST_F(Card, FailedEjectStillRestoresTheExitPosition) {
    prt_->SetModules(1, true, true, true, true);
    Configure3In1(true);
    prt_->SetCardSettings(1, 0, 0, 2);
    prt_->SetPosition(1);
    dcSetup_("clear");  // the reader cannot be opened: the reader path fails
    EXPECT_EQ(M420QePrintEjectNewOrg(1), 0x6800004u);
    EXPECT_EQ(prt_->TakeMoves(), "W W");
    EXPECT_EQ(prt_->CardSettings()[1], 0);
    // The reader path when it works: print end, take-in, reader eject mode 2.
    dcSetup_("reset");
    EXPECT_EQ(M420QeCardEjectFromChnl(1, 1), 0);
    EXPECT_EQ(prt_->TakeMoves(), "W X W");
    EXPECT_NE(ReaderLog().find("dc_SelfServiceDeviceCardInject()\ndc_SelfServiceDeviceCardEject()"), std::string::npos);
}

TEST_F(Card, EjectPreCheckAndConfirmation) {
    prt_->SetPosition(1);
    // Set-up mode is tested before the error word.
    prt_->SetStatus(0x0000104D, 0x01050045);
    EXPECT_EQ(M420QePrintEjectNewOrg(0), 0x808009u);
    prt_->SetStatus(kHolding);
    EXPECT_EQ(M420QePrintEjectNewOrg(0), 0x808019u);
    prt_->SetStatus(kReady, 0x01050045);
    EXPECT_EQ(M420QePrintEjectNewOrg(0), 0x808000u);
    prt_->SetStatus(kReady);
    prt_->SetPosition(10);
    EXPECT_EQ(M420QePrintEjectNewOrg(0), 0x80800Eu);
    prt_->SetPosition(0);
    EXPECT_EQ(M420QePrintEjectNewOrg(0), 0x808005u);
    // The printer keeps the card at the exit.
    prt_->SetPosition(1);
    prt_->SetHoldOnEject(true);
    EXPECT_EQ(M420QePrintEjectNewOrg(2), 0x808019u);
    // A printer that never reports the end: 200 polls, 300 ms apart.
    prt_->SetHoldOnEject(false);
    prt_->SetStatus(0x0101004D);
    const uint64_t before = clock_->SleptMs();
    EXPECT_EQ(M420QeCardEjectSync(), 0x800006u);
    EXPECT_EQ(clock_->SleptMs() - before, 199u * 300);
    g_commData->stepCardEject = 0;
    prt_->TakeRequests();
    EXPECT_EQ(M420QeCardEjectSync(), 0);
    EXPECT_TRUE(prt_->Requests().empty());
}

TEST_F(Card, HoldRecyclePayloadsAndWait) {
    unsigned char ret = 9;
    prt_->SetPosition(0);
    EXPECT_EQ(M420QeCardHoldRecycleOrg(0, &ret), 0);
    EXPECT_EQ(ret, 1);
    EXPECT_EQ(prt_->TakeMoves(), "");
    struct Case {
        uint8_t way;
        const char* moves;
    } cases[] = {{0, "H200"}, {1, "H116"}, {2, "H210"}};
    for (const Case& c : cases) {
        prt_->SetPosition(1);
        prt_->SetStatus(kHolding);
        ret = 9;
        EXPECT_EQ(M420QeCardHoldRecycleOrg(c.way, &ret), 0) << int(c.way);
        EXPECT_EQ(ret, 0);
        EXPECT_EQ(prt_->TakeMoves(), c.moves);
    }
    // Way 5: no command, but the wait for the printer; it gives up after 61 pauses.
    prt_->SetPosition(1);
    prt_->SetStatus(kHolding);
    const uint64_t before = clock_->SleptMs();
    EXPECT_EQ(M420QeCardHoldRecycleOrg(5, nullptr), 0x800006u);
    EXPECT_EQ(prt_->TakeMoves(), "");
    EXPECT_EQ(clock_->SleptMs() - before, 61u * 200);
    // Position 10 is the unknown position; 7 is the swipe position.
    prt_->SetPosition(10);
    EXPECT_EQ(M420QeCardHoldRecycleOrg(0, &ret), 0x80800Eu);
    prt_->SetPosition(1);
    prt_->SetStatus(kReady);
    EXPECT_EQ(M420QeCardHoldRecycleOrg(0, &ret), 0x808019u);
    prt_->SetStatus(kHolding, 0x03040045);
    EXPECT_EQ(M420QeCardHoldRecycleOrg(0, &ret), 0x808006u);
    prt_->SetStatus(kHolding);
    Configure3In1(true);
    EXPECT_EQ(M420QeCardHoldRecycleOrg(0, &ret), 0x80800Fu);
}

TEST_F(Card, RecyclingTable) {
    constexpr uint32_t kRear = 1u << 19, kFront = 1u << 29;
    struct Case {
        uint8_t hold, turn, where, box;
        uint32_t sensors, main;
        uint8_t pos;
        unsigned code;
        const char* moves;
    } cases[] = {
        {0, 0, 0, 0, kRear, kHolding, 1, 0, "H200"},
        {0, 0, 1, 0, kRear, kHolding, 1, 0x800002, ""},
        {0, 1, 0, 0, kRear, kHolding, 1, 0x800002, ""},
        {0, 0, 2, 0, kRear, kHolding, 1, 0x80000A, ""},
        {0, 0, 0, 0, kFront, kHolding, 1, 0x808010, ""},
        {0, 0, 0, 0, kRear, kReady, 1, 0x808010, ""},
        {1, 0, 2, 1, kFront, kHolding, 1, 0, "H210"},
        {1, 0, 3, 0, kFront, kHolding, 1, 0x80000A, ""},
        {1, 1, 0, 0, kFront, kHolding, 1, 0x800002, ""},
        {1, 0, 0, 0, kRear, kHolding, 1, 0x80801A, ""},
        {2, 0, 0, 0, kRear, kHolding, 1, 0x80000A, ""},
        {0, 0, 17, 0, kRear, kHolding, 1, 0x80000A, ""},
        {0, 0, 0, 0, kRear, kHolding, 10, 0x80800E, ""},
        {0, 0, 0, 0, kRear, kHolding, 0, 0x808005, ""},
    };
    for (const Case& c : cases) {
        prt_->SetSensorWord(c.sensors);
        prt_->SetStatus(c.main);
        prt_->SetPosition(c.pos);
        prt_->SetCardMoves(false);
        EXPECT_EQ(M420QeCardRecyclingOrg(c.hold, c.turn, c.where, c.box), c.code)
            << int(c.hold) << int(c.turn) << int(c.where) << " pos " << int(c.pos);
        EXPECT_EQ(prt_->TakeMoves(), c.moves);
    }
    prt_->SetPosition(1);
    Configure3In1(true);
    EXPECT_EQ(M420QeCardRecyclingOrg(0, 0, 0, 0), 0x80800Fu);
}

TEST_F(Card, HoldFlagInBlockFiveKeepsThePrintersOtherValues) {
    prt_->SetHold(0, 0x1234, 0x0056);
    unsigned char flag = 1;
    ASSERT_EQ(M420QeIsClipCardRWOrg(1, &flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(prt_->Hold(), (std::vector<uint16_t>{1, 0x1234, 0x0056}));
    EXPECT_EQ(prt_->TakeMoves(), "C C") << "the write goes out twice";
    flag = 0;
    ASSERT_EQ(M420QeIsClipCardRWOrg(0, &flag), 0);
    EXPECT_EQ(flag, 1);
    prt_->TakeRequests();
    flag = 5;
    EXPECT_EQ(M420QeIsClipCardRWOrg(0, &flag), 0x80000Au);
    EXPECT_TRUE(prt_->Requests().empty());
    flag = 0;
    EXPECT_EQ(M420QeIsClipCardRWOrg(2, &flag), 0x800001u);
    EXPECT_EQ(M420QeIsClipCardRWOrg(0, nullptr), 0x800000u);
}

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
}

TEST_F(Card, ApduExportWithAOneByteReplyLength) {
    dcSetup_("apdu_len=20");
    unsigned char apdu[5] = {0, 0x84, 0, 0, 8};
    char answer[32] = {};
    unsigned char len = 16;
    ASSERT_EQ(M420QeCPUCardExchangeAPDU(0, apdu, 5, answer, &len), 0u);
    EXPECT_EQ(len, 16);
    EXPECT_EQ(answer[15], 15);
    EXPECT_EQ(answer[16], 0) << "no more than the caller's room";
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
