// Injection, moves, ejection, holding and recycling and the hold flag
// against the card channel, every pause on the test clock.
#include <cstring>
#include <string>
#include <vector>

#include "CardFixture.h"
#include "ops/M420EjectOps.h"
#include "ops/M420InjectOps.h"
#include "ops/M420MoveOps.h"
#include "ops/M420ReaderOps.h"

using namespace m420;

namespace {

// The tests call the card operations directly and judge them by four things: the return code, the
// simulator's list of moves, the position it ends at and the time slept on the test clock. Moves
// are compared as short strings in the order they were received, so a missing, extra or swapped
// command shows up. Moves, requests and slept time add up over a test, so each check first empties
// the list or notes the value before the call.
class Card : public CardFixture {
protected:
    // Looks for a request starting 1C 41 50 among those still recorded. Call TakeRequests before
    // the operation, or an older request gives a false match.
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
        // The row before left a card inside, and injection refuses that with 0x808003, so the
        // printer is emptied each time.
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
    // 131 polls with a pause of 500 ms after each make 65,500 ms, the last poll included.
    EXPECT_EQ(clock_->SleptMs() - before, 131u * 500);
}

TEST_F(Card, CrossingMoveFromTheReaderBackToAStation) {
    prt_->SetModules(1, true, true, true, true);
    Configure3In1(true);
    // The reader hands the card back; the printer then reports it at the print position.
    prt_->SetPosition(1);
    dcSetup_("nocard");
    // The card goes from 6 to 2. Here 2 leads to the I2 commands and position 4, the same station
    // that injection reaches with destination 6.
    EXPECT_EQ(M420QeCardMoveCrossing(6, 2), 0);
    const std::string log = ReaderLog();
    // The first and the last match share an index, so the log does not hold a second open.
    EXPECT_EQ(log.find("dc_init("), log.rfind("dc_init(")) << "one open for the whole move";
    EXPECT_NE(log.find("dc_SelfServiceDeviceSensorStatus()"), std::string::npos);
    EXPECT_EQ(prt_->TakeMoves(), "E0 I2.0 I2.1");
    EXPECT_EQ(prt_->Position(), 4);
}

// The rows show the order of the checks: a missing module is refused from the module data without
// a status request, while a card inside, set-up mode and a full box are found only after the
// status was asked.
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
        // The arguments run contactless, turner, encoder, whereas the table lists the turner
        // first.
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
    // Destinations 1 to 4 need the 3-in-1 reader and fail without it; destination 0 below still
    // works with the same settings.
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
    // The routine is called without its pre-check, which would see the reader already holding a
    // card after the reset.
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
    // Destination 5 is no reader destination and is refused with a code of its own.
    EXPECT_EQ(M420QePrtInjInn3In1(5), 0x800001u);
}

// Destinations are numbered differently from injection: 2 gives the I2 commands here and 6 gives
// I3, where injection uses 6 and 8. A card at a station leaves it first, so 5 to 2 is E0 E1 and
// then I2.0 I2.1. Destination 7 is accepted from position 9 but refused from 1 and 7.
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
    // Destination 0 from position 1 succeeds without a move when the printer is ready, yet a held
    // card makes it fail like the others.
    for (uint8_t dest : {0, 1, 2, 6}) EXPECT_EQ(M420QeCardMoveImprOrg(dest), 0x808019u) << int(dest);
    prt_->SetStatus(kReady);
    // The second argument takes away the station behind destination 2, which then fails with
    // 0x808017.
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
    // Destination 0 is refused here with a card at position 1, while the improved move accepts the
    // same pair as already done.
    EXPECT_EQ(M420QeCardMoveOrg(0), 0x808003u);
    prt_->TakeMoves();
    const uint64_t before = clock_->SleptMs();
    EXPECT_EQ(M420QeCardMoveOrg(5), 0);
    EXPECT_EQ(prt_->TakeMoves(), "I0.0 I0.1");
    // Only a lower bound is checked, as against the exact pauses in the injection tests.
    EXPECT_GE(clock_->SleptMs() - before, 1500u);
}

TEST_F(Card, EjectWaysWriteTheExitPositionForOneEjectOnly) {
    // The exit setting is changed only if it differs from what the way needs, but ways 0 and 1
    // write it back afterwards in any case. Way 0 with the setting at 1 gives W X W, two writes;
    // with the setting already 0 it gives X W, one write. Way 2 leaves the setting alone.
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
        // The printer must end with the settings it started with, whatever the way did in between.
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
    // Two writes with no X between them: the setting was changed, the eject never went out and the
    // old value was still restored.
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
    // Position 10 and position 0 get separate codes, so a caller can tell an unknown position from
    // an empty printer.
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
    // There is no pause after the last of the 200 polls, hence 199 times 300, or 59,700 ms.
    EXPECT_EQ(clock_->SleptMs() - before, 199u * 300);
    g_commData->stepCardEject = 0;
    prt_->TakeRequests();
    // With the confirmation step off, the wait reports success at once and sends nothing to the
    // printer.
    EXPECT_EQ(M420QeCardEjectSync(), 0);
    EXPECT_TRUE(prt_->Requests().empty());
}

TEST_F(Card, HoldRecyclePayloadsAndWait) {
    // Starting from 9, a value the call does not return in this test, shows that the result was
    // really written.
    unsigned char ret = 9;
    prt_->SetPosition(0);
    // An empty printer counts as success: the flag becomes 1 and no command is sent.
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
    // The result pointer may be null. The 61 pauses of 200 ms add up to 12,200 ms before the wait
    // gives up.
    EXPECT_EQ(M420QeCardHoldRecycleOrg(5, nullptr), 0x800006u);
    EXPECT_EQ(prt_->TakeMoves(), "");
    EXPECT_EQ(clock_->SleptMs() - before, 61u * 200);
    // Position 10 is the unknown position; 7 is the swipe position.
    prt_->SetPosition(10);
    EXPECT_EQ(M420QeCardHoldRecycleOrg(0, &ret), 0x80800Eu);
    prt_->SetPosition(1);
    prt_->SetStatus(kReady);
    // The meaning of the status is reversed from ejection: here the printer must be holding a
    // card, and a ready one gives 0x808019.
    EXPECT_EQ(M420QeCardHoldRecycleOrg(0, &ret), 0x808019u);
    prt_->SetStatus(kHolding, 0x03040045);
    EXPECT_EQ(M420QeCardHoldRecycleOrg(0, &ret), 0x808006u);
    prt_->SetStatus(kHolding);
    Configure3In1(true);
    EXPECT_EQ(M420QeCardHoldRecycleOrg(0, &ret), 0x80800Fu);
}

TEST_F(Card, RecyclingTable) {
    // Bits 19 and 29 of the sensor word. In the table hold 0 goes through with the rear bit and
    // hold 1 with the front bit; the wrong one gives 0x808010 for hold 0 and 0x80801A for hold 1.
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
        // Keeps the simulated card where the row put it, so the position under test stays as set.
        prt_->SetCardMoves(false);
        EXPECT_EQ(M420QeCardRecyclingOrg(c.hold, c.turn, c.where, c.box), c.code)
            << int(c.hold) << int(c.turn) << int(c.where) << " pos " << int(c.pos);
        EXPECT_EQ(prt_->TakeMoves(), c.moves);
    }
    prt_->SetPosition(1);
    Configure3In1(true);
    // A configured 3-in-1 reader rules recycling out, even for arguments that the first row
    // accepts.
    EXPECT_EQ(M420QeCardRecyclingOrg(0, 0, 0, 0), 0x80800Fu);
}

TEST_F(Card, HoldFlagInBlockFiveKeepsThePrintersOtherValues) {
    // The first word is the hold flag; the other two are arbitrary values that the write has to
    // carry through unchanged.
    prt_->SetHold(0, 0x1234, 0x0056);
    unsigned char flag = 1;
    // Mode 1 writes the flag and mode 0 reads it into the same variable.
    ASSERT_EQ(M420QeIsClipCardRWOrg(1, &flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(prt_->Hold(), (std::vector<uint16_t>{1, 0x1234, 0x0056}));
    EXPECT_EQ(prt_->TakeMoves(), "C C") << "the write goes out twice";
    // Set to the opposite of the stored value, so the 1 expected below can only come from the
    // read.
    flag = 0;
    ASSERT_EQ(M420QeIsClipCardRWOrg(0, &flag), 0);
    EXPECT_EQ(flag, 1);
    prt_->TakeRequests();
    flag = 5;
    // The flag's value is checked on a read too, and before any exchange, so callers must set it
    // to a valid value first.
    EXPECT_EQ(M420QeIsClipCardRWOrg(0, &flag), 0x80000Au);
    EXPECT_TRUE(prt_->Requests().empty());
    flag = 0;
    EXPECT_EQ(M420QeIsClipCardRWOrg(2, &flag), 0x800001u);
    EXPECT_EQ(M420QeIsClipCardRWOrg(0, nullptr), 0x800000u);
}

}  // namespace
