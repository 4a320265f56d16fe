// Card moves and magnetic stripes against the packet printer with its card
// state and its magnetic module, every pause on the test clock.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MagModuleSim.h"
#include "OpsFixture.h"
#include "SimTransports.h"
#include "T710LogFiles.h"
#include "VTRetransfer710App.h"
#include "ops/T710MagOps.h"
#include "ops/T710MoveOps.h"
#include "ops/T710Ops.h"
#include "ops/T710PrintOps.h"
#include "ops/T710SettingsOps.h"
#include "ops/T710StatusOps.h"
#include "readers/T710CardReader.h"
#include "runtime/T710CommData.h"
#include "runtime/T710Error.h"
#include "runtime/VTClock.h"

using namespace t710;

namespace {

class Moves : public OpsFixture {
protected:
    void SetUp() override {
        OpsFixture::SetUp();
        clock_ = std::make_unique<vtpq5x::VTTestClock>(true);
        vtpq5x::VTSetClock(clock_.get());
        prt_->SetStatus(kMainReady1, 0, kErrNone, kErrNone);
        prt_->SetCardMoves(true);
        prt_->AttachMagModule(&mag_);
        prt_->SetMaintenance(4, {0, 0, 0, 1, 1});  // contact and contactless readers, no three-in-one
        g_commData->isThreeInOneReader = false;
        g_commData->stepFunctionForCardInject = 1;
        g_commData->stepFunctionForCardEject = 1;
    }
    void TearDown() override {
        vtpq5x::VTSetClock(nullptr);
        OpsFixture::TearDown();
    }
    // Station (I) and stop (E) commands "I<station>.<step>", print begin
    // "B", end "X", recycling "R<step>"; queries left out.
    std::string Moved() {
        std::string out;
        for (const auto& r : prt_->TakeRequests()) {
            const auto& b = r.bytes;
            std::string t;
            if (b[0] == 0x1C && b[1] == 0xAA && (b[2] == 0x80 || b[2] == 0x82) && b.size() == 24)
                t = std::string(b[2] == 0x80 ? "I" : "E") + std::to_string(b[22]) + "." + std::to_string(b[23]);
            else if (b[0] == 0x1B && b[1] == 0x50)
                t = "B";
            else if (b[0] == 0x1B && b[1] == 0x45)
                t = "X";
            else if (b[0] == 0x1C && b[1] == 0xAA && b[2] == 0x91)
                t = "R" + std::to_string(b[9]) + std::to_string(b[10]);
            if (!t.empty()) out += (out.empty() ? "" : " ") + t;
        }
        return out;
    }
    vtsim::MagModuleSim mag_;
    std::unique_ptr<vtpq5x::VTTestClock> clock_;
};

TEST_F(Moves, ImprovedMoveMatrix) {
    struct Case {
        uint8_t raw;  // card position byte of the printer
        uint8_t arg;
        int code;
        const char* sent;
        uint8_t rawAfter;
    } cases[] = {
        {2, 0, 0, "", 2},
        {2, 1, 0, "I0.0 I0.1", 1},
        {2, 2, 0, "I2.0 I2.1", 1},
        {2, 6, 0, "I3.0 I3.1", 5},
        {2, 0x81, 0, "I16.0 I16.1", 1},
        {3, 0, 0, "I0.0 I0.1", 2},
        {1, 0, 0, "E0.0 E0.1", 2},
        {1, 1, 0, "", 1},
        {1, 6, 0, "E0.0 E0.1 I3.0 I3.1", 5},
        {1, 0x80, 0, "E4.0 E4.1", 2},
        {5, 7, 0, "I4.0 I4.1", 6},
        {5, 6, 0, "", 5},
        {6, 6, 0, "I3.0 I3.1", 5},
        {6, 1, 0, "E0.0 E0.1 I0.0 I0.1", 1},
        {5, 0x87, SDK_libVTRetransfer710_Status_CardMoveAbnormalOperation, "", 5},
        {2, 7, SDK_libVTRetransfer710_Status_CardMoveAbnormalOperation, "", 2},
        {2, 3, SDK_libVTRetransfer710_XML_NoSet3In1ReaderInConfig, "", 2},
        {2, 0x88, SDK_libVTRetransfer710_COMM_IsParBeyond, "", 2},
        {0, 1, SDK_libVTRetransfer710_Status_PrinterNotHadCard, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.raw) + " -> " + std::to_string(c.arg));
        prt_->SetCard(c.raw, 1);
        prt_->TakeRequests();
        EXPECT_EQ(T710CardMoveImprOrg(c.arg), c.code);
        EXPECT_EQ(Moved(), c.sent);
        int pos = -1;
        ASSERT_EQ(T710GetCardPosExOrg(&pos), 0);
        const int want = c.rawAfter == 4 ? 8 : c.rawAfter == 5 ? 6 : c.rawAfter == 6 ? 7 : c.rawAfter;
        EXPECT_EQ(pos, want);
    }
}

// Each scope logs its result once: a failure that a check without a scope
// of its own found (the status test, the set-up-mode check, the print's
// pre-check) is not logged a second time, and the named steps of a move or
// an injection log theirs in scopes of their own.
TEST_F(Moves, ResultsAreLoggedOncePerScope) {
    unsigned short v[7] = {};
    const unsigned kErrRibbon = 0x03A00045;
    struct Case {
        const char* what;
        uint32_t main, error;
        uint8_t raw;
        std::function<int()> call;
        int code;
        std::vector<std::string> scopes;  // "name" at "depth", each with one result
    } cases[] = {
        {"move, printer error", kMainReady1, kErrRibbon, 2, [] { return T710CardMoveOrg(0); },
         SDK_libVTRetransfer710_Status_Error, {"1 T710CardMoveOrg"}},
        {"move, set-up mode", kMainSetupMode, kErrNone, 2, [] { return T710CardMoveOrg(4); },
         SDK_libVTRetransfer710_Status_SetMode, {"1 T710CardMoveOrg"}},
        {"eject, set-up mode", kMainSetupMode, kErrNone, 2, [] { return T710PrintEjectOrg(4); },
         SDK_libVTRetransfer710_Status_SetMode, {"1 T710PrintEjectOrg"}},
        {"card settings, set-up mode", kMainSetupMode, kErrNone, 2,
         [&] { return T710SetCardOrg(0, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]); },
         SDK_libVTRetransfer710_Status_SetMode, {"1 T710SetCardOrg"}},
        {"print, printer error", kMainReady1, kErrRibbon, 2, [] { return T710PrintImageNewOrg("1", nullptr); },
         SDK_libVTRetransfer710_Status_Error, {"1 T710PrintImageNewOrg"}},
        {"print, no card", kMainReady1, kErrNone, 0, [] { return T710PrintImageNewOrg("1", nullptr); },
         SDK_libVTRetransfer710_Status_PrinterNotHadCard, {"1 T710PrintImageNewOrg"}},
        {"improved move, printer error", kMainReady1, kErrRibbon, 2, [] { return T710CardMoveImprOrg(1); },
         SDK_libVTRetransfer710_Status_Error, {"1 T710CardMoveImprOrg", "2 T710CardMovePreCheck"}},
        {"improved move", kMainReady1, kErrNone, 2, [] { return T710CardMoveImprOrg(1); }, 0,
         {"1 T710CardMoveImprOrg", "2 T710CardMovePreCheck", "2 T710CardMoveInsideChnl",
          "3 T710SyncCardChnlMoveRst"}},
        {"plain move", kMainReady1, kErrNone, 1, [] { return T710CardMoveOrg(4); }, 0,
         {"1 T710CardMoveOrg", "2 WaitCardPosition"}},
        {"injection", kMainReady1, kErrNone, 0, [] { return T710PrintInjectNewOrg(0); }, 0,
         {"1 T710PrintInjectNewOrg", "2 T710PrtInjectPreCheck", "2 T710PrtInjInnPrtPos",
          "3 T710SyncCardChnlMoveRst"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prt_->SetStatus(c.main, 0, c.error, kErrNone);
        prt_->SetCard(c.raw, 1);
        const t710test::LogMark mark;
        EXPECT_EQ(c.call(), c.code);
        const std::string log = mark.Since();
        for (const std::string& scope : c.scopes) {
            const auto exits = t710test::LinesWith(log, "{<< " + scope + "}");
            ASSERT_EQ(exits.size(), 1u) << scope << "\n" << log;
            size_t results = 0;
            for (size_t at = exits[0].find("ret:"); at != std::string::npos; at = exits[0].find("ret:", at + 1))
                ++results;
            EXPECT_EQ(results, 1u) << exits[0];
        }
    }
    prt_->SetStatus(kMainReady1, 0, kErrNone, kErrNone);
}

TEST_F(Moves, PositionsAndTheirMapping) {
    for (auto c : {std::pair<int, int>{4, 8}, {5, 6}, {6, 7}, {0xFF, 5}, {3, 3}, {0, 0}}) {
        prt_->SetCard(static_cast<uint8_t>(c.first), 1);
        int pos = -1;
        ASSERT_EQ(T710GetCardPosExOrg(&pos), 0);
        EXPECT_EQ(pos, c.second) << c.first;
    }
    prt_->SetCard(0, 1);
    prt_->SetStatus(0x030B004D, 0, kErrNone, kErrNone);
    int pos = -1;
    ASSERT_EQ(T710GetCardPosExOrg(&pos), 0);
    EXPECT_EQ(pos, 5);
    EXPECT_EQ(T710GetCardPosExOrg(nullptr), static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
}

TEST_F(Moves, WaitsTimeOutOnTheClock) {
    // The card never arrives: 131 polls of 400 ms after the station command.
    prt_->SetCardMoves(false);
    prt_->SetCard(2, 1);
    uint64_t before = clock_->SleptMs();
    EXPECT_EQ(T710CardMoveImprOrg(1), static_cast<int>(SDK_libVTRetransfer710_Status_WaitForPrtContactPosTimeout));
    const uint64_t slept = clock_->SleptMs() - before;
    EXPECT_GE(slept, 1500u + 130u * 400u);
    EXPECT_LT(slept, 1500u + 131u * 400u + 5000u);  // plus the 5 ms before each exchange
    // An error status ends the synchronisation at its first poll.
    prt_->SetCardMoves(true);
    prt_->TakeRequests();
    before = clock_->SleptMs();
    g_commData->stepFunctionForCardInject = 1;
    prt_->SetCard(0, 1);
    prt_->SetStatus(kMainReady1, 0, kErrNone, kErrNone);
    ASSERT_EQ(T710PrintInjectNewOrg(0), 0);
    EXPECT_EQ(Moved(), "B");
    // The plain move's wait: 51 turns of 100 + 400 ms.
    prt_->SetCardMoves(false);
    prt_->SetCard(1, 1);
    before = clock_->SleptMs();
    EXPECT_EQ(T710CardMoveOrg(4), static_cast<int>(SDK_libVTRetransfer710_COMM_CardMovePrtPosTimeout));
    EXPECT_GE(clock_->SleptMs() - before, 1500u + 51u * 500u);
}

TEST_F(Moves, InjectionChecks) {
    struct Case {
        const char* name;
        uint8_t raw, feeder, dest;
        std::vector<uint8_t> upkeep;
        int code;
        const char* sent;
    } cases[] = {
        {"print position", 0, 1, 0, {0, 0, 0, 1, 1}, 0, "B"},
        {"turned over", 0, 1, 7, {0, 0, 0, 1, 1}, 0, "B"},
        {"contactless", 0, 1, 5, {0, 0, 0, 1, 1}, 0, "I0.0 I0.1"},
        {"contact", 0, 1, 6, {0, 0, 0, 1, 1}, 0, "I2.0 I2.1"},
        {"pre-swipe", 0, 1, 8, {0, 0, 0, 1, 1}, 0, "I3.0 I3.1"},
        {"nothing moved", 0, 1, 9, {0, 0, 0, 1, 1}, 0, ""},
        {"no contactless reader", 0, 1, 5, {0, 0, 0, 1, 0}, SDK_libVTRetransfer710_Status_NoContactlessReader, ""},
        {"no contact reader", 0, 1, 6, {0, 0, 0, 0, 1}, SDK_libVTRetransfer710_Status_NoContactReader, ""},
        {"card inside", 2, 1, 0, {0, 0, 0, 1, 1}, SDK_libVTRetransfer710_Status_PrinterAlreadyHadCard, ""},
        {"feeder empty", 0, 0, 0, {0, 0, 0, 1, 1}, SDK_libVTRetransfer710_Status_CardFeederEmpty, ""},
        {"out of range", 0, 1, 10, {0, 0, 0, 1, 1}, SDK_libVTRetransfer710_COMM_IsParBeyond, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prt_->SetCard(c.raw, c.feeder);
        prt_->SetMaintenance(4, c.upkeep);
        prt_->TakeRequests();
        const t710test::LogMark mark;
        EXPECT_EQ(T710PrintInjectNewOrg(c.dest), c.code);
        EXPECT_EQ(Moved(), c.sent);
        // The pre-check reads maintenance block 4 through its own operation.
        if (c.dest <= 9) {
            EXPECT_EQ(t710test::LinesWith(mark.Since(), "{>> 3 T710PrtUphold4Org}").size(), 1u);
        }
    }
    auto sent = prt_->TakeRequests();
    prt_->SetCard(0, 1);
    ASSERT_EQ(T710PrintInjectNewOrg(7), 0);
    for (const auto& r : prt_->TakeRequests())
        if (r.bytes[0] == 0x1B && r.bytes[1] == 0x50) EXPECT_EQ(r.bytes[2], 1);  // turned over
}

TEST_F(Moves, EjectPutsTheExitPositionBack) {
    const std::vector<uint8_t> card = {'C', 'T', 1, 0, 'D', 'F', 1, 0, 'D', 'B', 1, 0, 'S', 'E', 1, 0,
                                       'E', 'E', 0, 0, 'S', 'S', 0, 0, 'C', 'S', 0, 0};
    prt_->SetBlock(0x43, card);
    prt_->SetCard(1, 1);
    ASSERT_EQ(T710PrintEjectOrg(2), 0);
    EXPECT_EQ(Moved(), "E0.0 E0.1 X");
    std::vector<uint8_t> want = card;
    want.resize(32, 0);
    EXPECT_EQ(prt_->Block(0x43), want);
    // The print end gets no answer: the eject fails, the exit position is put back all the same.
    ASSERT_EQ(VTTcpSetTimeOutOrg(300, 300), 0);
    prt_->SetCard(2, 1);
    for (int i = 0; i < 6; ++i) prt_->QueueFault({vtsim::PacketFault::None});
    prt_->QueueFault({vtsim::PacketFault::NoReply});
    prt_->TakeRequests();
    EXPECT_NE(T710PrintEjectOrg(3), 0);
    ASSERT_EQ(VTTcpSetTimeOutOrg(3500, 3500), 0);  // the connection layer's default again
    EXPECT_EQ(prt_->Block(0x43), want);
    int writes = 0;
    bool ended = false;
    for (const auto& r : prt_->TakeRequests()) {
        writes += r.bytes[0] == 0x1C && r.bytes[1] == 0x77 && r.bytes[2] == 0x43;
        ended = ended || (r.bytes[0] == 0x1B && r.bytes[1] == 0x45);
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(writes, 2);  // the exit position 3, then the one read
    prt_->SetCard(0, 1);
    EXPECT_EQ(T710PrintEjectOrg(2), static_cast<int>(SDK_libVTRetransfer710_Status_PrinterNotHadCard));
    prt_->SetCard(0xFF, 1);
    EXPECT_EQ(T710PrintEjectOrg(0), static_cast<int>(SDK_libVTRetransfer710_Status_CardPosUnknow));
    EXPECT_EQ(T710PrintEjectOrg(5), static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidParameter));
    prt_->SetCard(2, 1);
    prt_->SetStatus(kMainSetupMode, 0, 0x03A00045, kErrNone);  // set-up mode is tested first here
    EXPECT_EQ(T710PrintEjectOrg(4), static_cast<int>(SDK_libVTRetransfer710_Status_SetMode));
}

TEST_F(Moves, RecyclingAndOptionalInjections) {
    g_commData->enableCardRecycling = 0;
    EXPECT_EQ(T710CardRecyclingOrg(1, 0, 0), static_cast<int>(SDK_libVTRetransfer710_Status_FunctionNotSupport));
    g_commData->enableCardRecycling = 1;
    prt_->TakeRequests();
    // Each recycling command runs in a scope of its own name.
    struct Case {
        unsigned char holding, turnover, recycling;
        const char* moved;
        size_t left, right;  // scopes of the two commands
    } cases[] = {{1, 0, 0, "R30 R31", 2, 0}, {0, 1, 0, "", 0, 0}, {0, 0, 0, "R40", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        const t710test::LogMark mark;
        EXPECT_EQ(T710CardRecyclingOrg(c.holding, c.turnover, c.recycling), 0);
        EXPECT_EQ(Moved(), c.moved);
        const std::string log = mark.Since();
        EXPECT_EQ(t710test::LinesWith(log, "{>> 2 T710LeftRecoverToRightEjectCardOrg}").size(), c.left) << log;
        EXPECT_EQ(t710test::LinesWith(log, "{>> 2 T710RightRecoverToLeftEjectCardOrg}").size(), c.right) << log;
    }
    EXPECT_EQ(T710CardRecyclingOrg(2, 0, 0), static_cast<int>(SDK_libVTRetransfer710_COMM_IsParBeyond));
    g_commData->enableCardInjectPlus = 0;
    EXPECT_EQ(T710CardInjectPlusOrg(3, 0), static_cast<int>(SDK_libVTRetransfer710_Status_FunctionNotSupport));
    g_commData->enableCardInjectPlus = 1;
    EXPECT_EQ(T710CardInjectPlusOrg(3, 0), static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidParameter));
    prt_->SetCard(0, 1);
    EXPECT_EQ(T710CardInjectPlusOrg(1, 1), 0);
    for (const auto& r : prt_->TakeRequests())
        if (r.bytes[0] == 0x1B) EXPECT_EQ(r.bytes, (std::vector<uint8_t>{0x1B, 0x50, 1, 0, 8, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Moves, TurnOverNeedsItsOwnWholeAnswer) {
    // One wait for a first answer, as a host that set its time-outs gets;
    // the configured ones come back at the end.
    ASSERT_EQ(VTTcpSetTimeOutOrg(2000, 3500), 0);
    struct Restore {
        ~Restore() { VTTcpSetTimeOut(3500, 3500, false); }
    } restore;
    struct Case {
        const char* name;
        vtsim::PacketFaultSpec fault;
        int code;
    } cases[] = {{"whole answer", {}, 0},
                 {"no answer", {vtsim::PacketFault::NoReply}, SDK_libVTPrtIO_Tcp_RecvFail},
                 {"zero head", {vtsim::PacketFault::FirstZero}, 0x6000000},
                 {"short", {vtsim::PacketFault::ShortReply, 4}, 0x6000001},
                 {"foreign head", {vtsim::PacketFault::WrongHead}, 0x5010005}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prt_->TakeRequests();
        prt_->QueueFaultFor({0x1B, 0x52, 0x00}, c.fault);
        EXPECT_EQ(T710CardTurnover(), c.code);
        const auto sent = prt_->TakeRequests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].bytes, (std::vector<uint8_t>{0x1B, 0x52, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
    // A parallel port never answers: nothing to check the turn-over by.
    vtsim::SimParallelPort port;
    ASSERT_EQ(VTSelectPrt(port.ConnString().c_str(), nullptr, nullptr), 0);
    EXPECT_EQ(T710CardTurnover(), 0);
}

TEST_F(Moves, MagneticWriteVerifiedAndReadThroughTheTunnel) {
    g_commData->isOpenMag = true;
    g_commData->magWriteRetries = 2;
    prt_->SetCard(2, 1);
    unsigned char t1[] = "%B1234?";
    unsigned char t2[] = ";5678?";
    ASSERT_EQ(T710MAGCardWriteOrg(t1, sizeof t1, t2, sizeof t2, nullptr, 0), 0);
    EXPECT_EQ(mag_.card[0], "%B1234?");
    EXPECT_EQ(mag_.card[1], ";5678?");
    unsigned char r1[128] = {}, r2[128] = {};
    unsigned int l1 = 0, l2 = 0;
    ASSERT_EQ(T710MAGCardReadOrg(0, r1, &l1, r2, &l2, nullptr, nullptr, true), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(r1), l1), "%B1234?");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(r2), l2), ";5678?");

    // A track that never reads back as written: with two retries the write
    // goes out three times, then the retry failure; only that track is rewritten.
    for (int i = 0; i < 3; ++i) mag_.AnswerData("62", ";0000?");
    mag_.commands.clear();
    EXPECT_EQ(T710MAGCardWriteOrg(t1, sizeof t1, t2, sizeof t2, nullptr, 0),
              static_cast<int>(SDK_libVTRetransfer710_CardReader_MagCardRetryWriteFail));
    int writes = 0, direct2 = 0;
    for (const std::string& c : mag_.commands) writes += c == "79" || c == "72", direct2 += c == "72";
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(direct2, 2);  // the retries write only track 2, directly
    // With no retries a mismatch is only logged.
    g_commData->magWriteRetries = 0;
    mag_.AnswerData("62", ";0000?");
    EXPECT_EQ(T710MAGCardWriteOrg(t1, sizeof t1, t2, sizeof t2, nullptr, 0), 0);
}

TEST_F(Moves, MagneticArgumentChecks) {
    g_commData->isOpenMag = true;
    unsigned char longTrack[80];
    std::memset(longTrack, 'A', 77);
    longTrack[77] = 0;
    EXPECT_EQ(T710MAGCardWriteOrg(longTrack, 80, nullptr, 0, nullptr, 0), static_cast<int>(SDK_libVTRetransfer710_COMM_IsBeyondParameter));
    unsigned char ten[] = "0123456789";
    EXPECT_EQ(T710MAGCardWriteOrg(ten, 9, nullptr, 0, nullptr, 0), static_cast<int>(SDK_libVTRetransfer710_COMM_BufferTooLow));
    EXPECT_EQ(T710MAGCardWriteOrg(nullptr, 0, nullptr, 0, nullptr, 0), static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
    // Sizes alone select nothing: refused before any move.
    prt_->TakeRequests();
    EXPECT_EQ(T710MAGCardWriteOrg(nullptr, 5, nullptr, 5, nullptr, 0), static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
    EXPECT_EQ(Moved(), "");
    unsigned char buf[16];
    unsigned int len = 0;
    EXPECT_EQ(T710MAGCardReadOrg(0, buf, nullptr, nullptr, nullptr, nullptr, nullptr, true),
              static_cast<int>(SDK_libVTRetransfer710_COMM_IsInvalidPointer));
    (void)len;
    // The tunnel refuses a receive its buffer cannot hold.
    std::vector<uint8_t> big(2048);
    uint32_t count = 1017;
    EXPECT_EQ(MagRecvData(big.data(), &count, 0), static_cast<int>(SDK_libVTRetransfer710_COMM_IsParBeyond));
    EXPECT_EQ(count, 0u);
}

TEST_F(Moves, ThreeInOneHandOverOpensAndClosesTheReaderInside) {
    ASSERT_EQ(VTLoadCardReaderLib("DeCard"), 0);
    void* sim = dlopen((LibraryDir() + "libdcrf32.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(sim, nullptr);
    auto setup = reinterpret_cast<int (*)(const char*)>(dlsym(sim, "dcsim_setup"));
    auto log = reinterpret_cast<int (*)(char*, int)>(dlsym(sim, "dcsim_log"));
    ASSERT_TRUE(setup && log);
    auto Log = [&] {
        std::vector<char> buf(1 << 16);
        log(buf.data(), static_cast<int>(buf.size()));
        return std::string(buf.data());
    };
    auto Count = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
        return n;
    };
    g_commData->isThreeInOneReader = true;
    prt_->SetMaintenance(4, {0, 0, 1, 1, 1});
    setup("reset");  // the reader reports a card from the hand-over on
    prt_->SetCard(2, 1);
    prt_->TakeRequests();
    ASSERT_EQ(T710CardMoveImprOrg(3), 0);
    EXPECT_EQ(Moved(), "I1.0 I1.1");
    std::string calls = Log();
    EXPECT_NE(calls.find("dc_SelfServiceDeviceCardInject"), std::string::npos);
    EXPECT_NE(calls.find("dc_SelfServiceDeviceCardMove(3,1)"), std::string::npos) << calls;
    EXPECT_EQ(Count(calls, "dc_init("), Count(calls, "dc_exit("));
    int pos = 0;
    ASSERT_EQ(T710GetCardPosExOrg(&pos), 0);
    EXPECT_EQ(pos, 4);
    // A move inside the reader turns nothing over.
    EXPECT_EQ(T710CardMoveImprOrg(0x84), static_cast<int>(SDK_libVTRetransfer710_Status_CardMoveAbnormalOperation));
    // A failing reader call still closes the reader.
    setup("reset;fail=dc_SelfServiceDeviceCardMove");
    EXPECT_EQ(T710CardMoveImprOrg(4), static_cast<int>(SDK_CARD_READER_FunctionError));
    calls = Log();
    EXPECT_EQ(Count(calls, "dc_init("), Count(calls, "dc_exit("));
    // An eject asks the reader first: a reader that cannot tell ends the
    // eject with its code before the printer lets a card out.
    setup("reset;fail=dc_SelfServiceDeviceSensorStatus");
    prt_->SetCard(2, 1);
    prt_->TakeRequests();
    EXPECT_EQ(T710PrintEjectOrg(4), static_cast<int>(SDK_CARD_READER_FunctionError));
    EXPECT_EQ(Moved(), "");
    // No reader fitted: refused before any hand-over.
    prt_->SetMaintenance(4, {0, 0, 0, 1, 1});
    prt_->SetCard(2, 1);
    prt_->TakeRequests();
    EXPECT_EQ(T710CardMoveImprOrg(3), static_cast<int>(SDK_libVTRetransfer710_Status_No3In1Reader));
    EXPECT_EQ(Moved(), "");
    dlclose(sim);
    EXPECT_EQ(VTFreeCardReaderLib(), 0);
}

}  // namespace
