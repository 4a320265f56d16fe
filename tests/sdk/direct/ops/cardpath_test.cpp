// Positions, the status query and gate, block 4, the sensors, the step
// confirmation and the completion wait against the direct-to-card printer.
#include <vector>

#include "DirectFixture.h"
#include "ops/M420CardPath.h"
#include "ops/M420StatusOps.h"

using namespace m420;

namespace {

class CardPath : public DirectFixture {};

}  // namespace

TEST_F(CardPath, PositionByteAndDerivedPositions) {
    for (uint8_t byte : {1, 3, 4, 5, 7, 9, 10}) {
        prt_->SetCard(byte, 1);
        int pos = -1;
        ASSERT_EQ(M420QeGetCardPosOrg(&pos), 0) << int(byte);
        EXPECT_EQ(pos, byte);
    }
    struct { uint32_t main; int pos; } cases[] = {{0x030B004D, 8}, {kReady, 0}, {0x0209004D, 0}};
    prt_->SetCard(0, 1);
    for (const auto& c : cases) {
        prt_->SetStatus(c.main, 0, 0x45, 0x57);
        int pos = -1;
        ASSERT_EQ(M420QeGetCardPosOrg(&pos), 0);
        EXPECT_EQ(pos, c.pos) << std::hex << c.main;
    }
    EXPECT_EQ(M420QeGetCardPosOrg(nullptr), 0x800000);
    // A reply cut below the position byte is refused, not read stale.
    prt_->QueueFault({vtsim::PacketFault::ShortReply, 2});
    int pos = -1;
    EXPECT_EQ(M420QeGetCardPosOrg(&pos), 0x6000001);
    EXPECT_EQ(pos, -1);
}

TEST_F(CardPath, StatusQueryFillsOnlyGivenWordsAndTranslates) {
    prt_->SetStatus(kReady, 0x11223344, 0x45, 0x57);
    prt_->SetStatusCodes(0x12, 0x34);
    uint32_t error = 0;
    ASSERT_EQ(M420QeCheckStatusOrg(nullptr, nullptr, nullptr, nullptr, &error, nullptr, nullptr, nullptr, nullptr, 0,
                                   nullptr), 0);
    EXPECT_EQ(error, 0x45u);
    EXPECT_EQ(prt_->StatusQueries(), 1u);
    int16_t chassis = 0, head = 0;
    uint32_t main = 0, sub = 0, warn = 0;
    uint8_t mc = 0, sc = 0;
    ASSERT_EQ(M420QeCheckStatusOrg(&chassis, &head, &main, &sub, &error, &warn, &mc, &sc, nullptr, 1, nullptr), 0);
    EXPECT_EQ(chassis, 25);
    EXPECT_EQ(head, 40);
    EXPECT_EQ(main, 1000u);
    EXPECT_EQ(sub, 0x11223344u);  // never translated
    EXPECT_EQ(warn, 2000u);
    EXPECT_EQ(error, 3000u);
    EXPECT_EQ(mc, 0x12);
    EXPECT_EQ(sc, 0x34);
    // A main word without an entry stops the translation before the others.
    prt_->SetStatus(0x7777004D, 0, 0x45, 0x57);
    EXPECT_EQ(M420QeCheckStatusOrg(nullptr, nullptr, &main, nullptr, &error, &warn, nullptr, nullptr, nullptr, 1,
                                   nullptr), 0x80800A);
    EXPECT_EQ(main, 0x7777004Du);
    EXPECT_EQ(warn, 0x57u);
    EXPECT_EQ(error, 0x45u);
    EXPECT_EQ(M420QeCheckStatusOrg(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                                   nullptr), 0x800000);
}

TEST_F(CardPath, StatusGate) {
    struct { uint32_t main, error; int code; } cases[] = {
        {kReady, 0x45, 0}, {0x0000104D, 0x45, 0x808009}, {kReady, 0x01050045, 0x808000}, {0x0000104D, 0x02050045, 0x808000}};
    for (const auto& c : cases) {
        prt_->SetStatus(c.main, 0, c.error, 0x57);
        M420RawStatus st;
        EXPECT_EQ(M420QeStatusGate(&st), c.code) << std::hex << c.main << " " << c.error;
        EXPECT_EQ(st.errorStatus, c.error);
    }
    EXPECT_TRUE(M420IsCardJamError(0x04050045));
    EXPECT_FALSE(M420IsCardJamError(0x45));
}

TEST_F(CardPath, Block4AndSensors) {
    std::vector<uint8_t> block(32, 0);
    for (int offset : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 28, 31, 34, 35, 38}) block[offset - 8] = uint8_t(offset);
    prt_->SetMaintenance(4, block);
    uint8_t o[12] = {};
    uint16_t w = 0;
    uint8_t last = 0;
    ASSERT_EQ(M420QePrtUphold4Org(7, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], &o[9], &o[10],
                                  &o[11], &w, &last), 0);
    EXPECT_EQ(std::vector<uint8_t>(o, o + 12), (std::vector<uint8_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 28, 31}));
    EXPECT_EQ(w, 34 | 35 << 8);
    EXPECT_EQ(last, 38);
    const size_t before = prt_->RequestCount();
    EXPECT_EQ(M420QePrtUphold4Org(0, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], nullptr, &o[9], &o[10],
                                  &o[11], &w, &last), 0x800000);
    EXPECT_EQ(prt_->RequestCount(), before);

    // Sensors 1-7 read bits 28, 29, 17, 18, 19, 26, 15; sensor 8 is bit 20 inverted.
    const int bits[8] = {28, 29, 17, 18, 19, 26, 15, 20};
    for (int sensor = 1; sensor <= 8; ++sensor) {
        for (uint32_t set : {0u, 1u}) {
            prt_->SetSensorWord(set << bits[sensor - 1] | (set ? 0u : 0xFFFFFFFFu & ~(1u << bits[sensor - 1])));
            uint8_t state = 9;
            ASSERT_EQ(M420QeGetSensorPosStatusOrg(uint8_t(sensor), &state), 0);
            EXPECT_EQ(state, sensor == 8 ? 1 - set : set) << sensor;
        }
    }
    uint8_t state = 0;
    EXPECT_EQ(M420QeGetSensorPosStatusOrg(0, &state), 0x80000A);
    EXPECT_EQ(M420QeGetSensorPosStatusOrg(9, &state), 0x80000A);
    EXPECT_EQ(M420QeGetSensorPosStatusOrg(1, nullptr), 0x800000);
    // Below the sensor reply's 10 bytes (the 13-byte answer cut by 4).
    prt_->QueueFault({vtsim::PacketFault::ShortReply, 4});
    EXPECT_EQ(M420QeGetSensorPosStatusOrg(1, &state), 0x6000001);
}

TEST_F(CardPath, StepConfirmationCodesPerTargetAfter131Polls) {
    struct { uint8_t target; int code; } cases[] = {{1, 0x808012}, {3, 0x808016}, {4, 0x808013}, {5, 0x808014},
                                                    {6, 0x808015}, {7, 0x80801D}, {9, 0x80801C}, {2, 0x800006}};
    prt_->SetCard(10, 1);  // the card never arrives
    for (const auto& c : cases) {
        const size_t queries = prt_->StatusQueries();
        const uint64_t slept = clock_->SleptMs();
        EXPECT_EQ(M420QeSyncCardChnlMoveRst(c.target), c.code) << int(c.target);
        EXPECT_EQ(prt_->StatusQueries() - queries, 131u);
        EXPECT_EQ(clock_->SleptMs() - slept, 131u * 500u);
    }
}

TEST_F(CardPath, StepConfirmationArrivesStopsOnErrorAndCanBeOff) {
    prt_->QueueCardPositions({10, 10, 4});
    EXPECT_EQ(M420QeSyncCardChnlMoveRst(4), 0);
    EXPECT_EQ(prt_->StatusQueries(), 3u);

    prt_->SetStatus(kReady, 0, 0x03030045, 0x57);
    EXPECT_EQ(M420QeSyncCardChnlMoveRst(4), 0x808000);

    g_commData->stepCardInject = 0;
    const size_t requests = prt_->RequestCount();
    EXPECT_EQ(M420QeSyncCardChnlMoveRst(4), 0);
    EXPECT_EQ(prt_->RequestCount(), requests);  // no exchange at all
}

TEST_F(CardPath, CompletionWait) {
    // Two step-end words 200 ms apart end the wait.
    prt_->SetStatus(0x0106004D, 0, 0x45, 0x57);
    prt_->QueueMainWords({0x0106004D, 0x0106004D, kReady, kReady});
    uint64_t slept = clock_->SleptMs();
    EXPECT_EQ(M420QeCardMoveWaitDone(), 0);
    EXPECT_EQ(clock_->SleptMs() - slept, 3u * 200u);

    prt_->QueueMainWords({0x0106004D, 0x0000104D});
    EXPECT_EQ(M420QeCardMoveWaitDone(), 0x808009);
    prt_->SetStatus(0x0209004D, 0, 0x45, 0x57);
    EXPECT_EQ(M420QeCardMoveWaitDone(), 0);
    prt_->SetStatus(0x0106004D, 0, 0x45, 0x57);
    prt_->QueueMainWords({0x0106004D, 0x0106004D});
    prt_->SetStatus(0x0106004D, 0, 0x03040045, 0x57);
    EXPECT_EQ(M420QeCardMoveWaitDone(), 0x808000);

    // A printer that never settles: the wait ends at its bound.
    prt_->SetStatus(0x0106004D, 0, 0x45, 0x57);
    const size_t queries = prt_->StatusQueries();
    EXPECT_EQ(M420QeCardMoveWaitDone(), 0x800006);
    EXPECT_EQ(prt_->StatusQueries() - queries, size_t(kCardMoveWaitPolls));
}
