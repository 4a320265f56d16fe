// Printing committed faces against the packet printer: the black plane the
// printer received decodes with zbarimg, the pre-checks refuse before any
// plane, the stepwise waits run on the test clock, and a turn-over the
// printer does not confirm ends a two-sided print before the back.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <lzo/lzo1x.h>

#include "OpsFixture.h"
#include "ops/T710CanvasOps.h"
#include "ops/T710PrintOps.h"
#include "ops/T710StatusOps.h"
#include "render/T710JobParam.h"
#include "runtime/T710Error.h"
#include "runtime/VTClock.h"

using namespace t710;
using Bytes = std::vector<uint8_t>;

namespace {

class Print : public OpsFixture {
protected:
    void SetUp() override {
        OpsFixture::SetUp();
        prt_->KeepPlaneBodies(true);
        prt_->SetStatus(kMainReady1, 0, kErrNone, kErrNone);
        prt_->SetCard(2, 1);
        SetRibbon(10);  // black only
        g_commData->stepFunctionForPrintDraw = 0;
    }
    void TearDown() override {
        if (clock_) vtpq5x::VTSetClock(nullptr);
        if (restoreTimeOuts_) VTTcpSetTimeOut(3500, 3500, false);
        OpsFixture::TearDown();
    }
    void SetRibbon(uint8_t type) {
        prt_->SetBlock(0x52, {'R', 'T', type, 0, 'F', 'T', 1, 0, 'R', 'N', 10, 0, 'F', 'N', 10});
    }
    // A QR face drawn and committed on this thread; its name.
    std::string CommitQr(const char* text) {
        EXPECT_EQ(T710ReadyCanvasOrg(0, 0), 0);
        EXPECT_EQ(T710DrawQRCodeOrg(20, 10, 30, 30, text, 0), 0);
        char name[64] = {};
        int len = sizeof name;
        EXPECT_EQ(T710CommitCanvasOrg(name, &len), 0);
        return name;
    }
    std::vector<std::string> Tokens() {
        std::vector<std::string> out;
        for (const auto& r : prt_->TakeRequests()) {
            const Bytes& b = r.bytes;
            if (b.size() > 32 && b[0] == 0x1B && b[1] == 0x44) {
                out.push_back(std::string(reinterpret_cast<const char*>(&b[8]), strnlen(reinterpret_cast<const char*>(&b[8]), 8)));
                planes_.push_back(b);
            } else {
                char h[12];
                std::snprintf(h, sizeof h, "%02X%02X%02X%02X", b[0], b[1], b[2], b.size() > 3 ? b[3] : 0);
                out.push_back(h);
            }
        }
        return out;
    }
    // The host's own time-outs for a while: one wait of 2 s for a first
    // answer. The configured ones come back with the fixture.
    void HostTimeOuts() {
        ASSERT_EQ(VTTcpSetTimeOutOrg(2000, 3500), 0);
        restoreTimeOuts_ = true;
    }
    // The requests after the last turn-over (1B 52 00 00), and whether one came.
    static std::vector<vtsim::PacketRequest> AfterTurnOver(const std::vector<vtsim::PacketRequest>& all, bool* seen) {
        auto it = std::find_if(all.rbegin(), all.rend(), [](const vtsim::PacketRequest& r) {
            return r.head == Bytes{0x1B, 0x52, 0x00, 0x00};
        });
        *seen = it != all.rend();
        return std::vector<vtsim::PacketRequest>(it.base(), all.end());
    }
    void UseTestClock() {
        clock_ = std::make_unique<vtpq5x::VTTestClock>(true);
        vtpq5x::VTSetClock(clock_.get());
    }
    std::vector<Bytes> planes_;
    std::unique_ptr<vtpq5x::VTTestClock> clock_;
    bool restoreTimeOuts_ = false;
};

// Answers to the turn-over that do not say the card was turned, and their codes.
struct BadTurnOver {
    const char* name;
    vtsim::PacketFaultSpec fault;
    Bytes answer;  // the same as the whole answer of a printer that did not turn the card
    int code;
};
const BadTurnOver kBadTurnOvers[] = {
    {"no answer", {vtsim::PacketFault::NoReply}, {}, SDK_libVTPrtIO_Tcp_RecvFail},
    {"foreign head", {vtsim::PacketFault::WrongHead}, {0x1B, 0x52, 0x01, 0, 0, 0, 0, 0}, SDK_COMM_Error_CmdHeadUnFind},
    {"zero head", {vtsim::PacketFault::FirstZero}, {0x00, 0x52, 0x00, 0, 0, 0, 0, 0}, SDK_VQPL_IsEmpty},
    {"short", {vtsim::PacketFault::ShortReply, 4}, {0x1B, 0x52, 0x00, 0x00}, SDK_VQPL_LengthIsTooLow},
};

Bytes Body(const Bytes& packet) {
    if (packet[25] == 0) return Bytes(packet.begin() + 32, packet.end());
    Bytes out(2112 * 1324 + 64);
    lzo_uint n = out.size();
    if (lzo1x_decompress_safe(packet.data() + 32, packet.size() - 32, out.data(), &n, nullptr) != LZO_E_OK) return {};
    out.resize(n);
    return out;
}

// The plane (lines of 1324 bytes) as a grey image, ink black, in any of the
// orientations the printer's mirroring may give; the text zbarimg read.
std::string Decode(const Bytes& body, const std::string& dir) {
    const int lines = 2112, per = 1324;
    if (body.size() < static_cast<size_t>(lines) * per) return "short plane";
    for (int mirror = 0; mirror < 2; ++mirror) {
        for (int invert = 0; invert < 2; ++invert) {
            const std::string path = dir + "/plane.pgm";
            std::ofstream f(path, std::ios::binary);
            f << "P5\n" << per << " " << lines << "\n255\n";
            for (int y = 0; y < lines; ++y)
                for (int x = 0; x < per; ++x) {
                    uint8_t v = body[static_cast<size_t>(y) * per + (mirror ? per - 1 - x : x)];
                    f.put(static_cast<char>(invert ? 255 - v : v));
                }
            f.close();
            FILE* p = popen(("zbarimg -q --raw '" + path + "' 2>/dev/null").c_str(), "r");
            std::string out;
            char buf[256];
            while (p && fgets(buf, sizeof buf, p)) out += buf;
            if (p) pclose(p);
            while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
            if (!out.empty()) return out;
        }
    }
    return "";
}

TEST_F(Print, QrFaceReachesTheBlackPlaneAndDecodes) {
    char tmpl[] = "/tmp/t710printXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string face = CommitQr("PLAQUETTE-0042");
    prt_->TakeRequests();
    ASSERT_EQ(T710PrintImageNewOrg(face.c_str(), nullptr), 0);
    const auto tokens = Tokens();
    // Status, card, the ribbon read (with its own set-up check), then the
    // plane and the transfer.
    ASSERT_GE(tokens.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(tokens.begin(), tokens.begin() + 4),
              (std::vector<std::string>{"1C415000", "1CAA8C00", "1C415000", "1C725200"}));
    const auto plane = std::find(tokens.begin(), tokens.end(), "Black");
    ASSERT_NE(plane, tokens.end());
    EXPECT_NE(std::find(plane, tokens.end(), "1B540000"), tokens.end());
    ASSERT_EQ(planes_.size(), 1u);
    EXPECT_EQ(Decode(Body(planes_[0]), tmpl), "PLAQUETTE-0042");
    // A face can be printed again; compressed planes decode the same.
    VTDRAW::SharedEngineConfig().compressPanels = true;
    planes_.clear();
    ASSERT_EQ(T710PrintImageNewOrg(face.c_str(), ""), 0);
    VTDRAW::SharedEngineConfig().compressPanels = false;
    Tokens();
    ASSERT_EQ(planes_.size(), 1u);
    EXPECT_EQ(planes_[0][25], 1);
    EXPECT_EQ(Decode(Body(planes_[0]), tmpl), "PLAQUETTE-0042");
    std::system(("rm -rf '" + std::string(tmpl) + "'").c_str());
}

TEST_F(Print, RefusalsComeBeforeAnyPlane) {
    const std::string face = CommitQr("X");
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::function<int()> call;
        int code;
    } cases[] = {
        {"unknown ribbon", [&] { SetRibbon(3); }, [&] { return T710PrintImageNewOrg(face.c_str(), nullptr); },
         SDK_libVTRetransfer710_CombinePrint_FilmTypeNoImplement},
        {"set-up mode", [&] { prt_->SetStatus(kMainSetupMode, 0, kErrNone, kErrNone); },
         [&] { return T710PrintImageNewOrg(face.c_str(), nullptr); }, SDK_libVTRetransfer710_Status_SetMode},
        {"set-up mode, test card", [&] { prt_->SetStatus(kMainSetupMode, 0, kErrNone, kErrNone); },
         [&] { return T710PrintTestCardOrg(); }, SDK_libVTRetransfer710_Status_SetMode},
        {"set-up mode, single side", [&] { prt_->SetStatus(kMainSetupMode, 0, kErrNone, kErrNone); },
         [&] { return T710PrintImageImprOrg(face.c_str()); }, SDK_libVTRetransfer710_Status_SetMode},
        {"error status", [&] { prt_->SetStatus(kMainReady1, 0, 0x03A00045, kErrNone); },
         [&] { return T710PrintTechTestCardOrg(); }, SDK_libVTRetransfer710_Status_Error},
        {"no card", [&] { prt_->SetCard(0, 1); }, [&] { return T710PrintImageNewOrg(face.c_str(), nullptr); },
         SDK_libVTRetransfer710_Status_PrinterNotHadCard},
        {"null front, valid back", [] {}, [&] { return T710PrintImageNewOrg(nullptr, face.c_str()); },
         SDK_libVTPrtDraw_GDI_HaveNoImgIndex},
        {"unknown face", [] {}, [&] { return T710PrintImageNewOrg("nosuchface", nullptr); },
         SDK_libVTPrtDraw_GDI_HaveNoImgIndex},
        {"single side, ribbon not configured", [&] { SetRibbon(10); },
         [&] { return T710PrintImageImprOrg(face.c_str()); }, SDK_libVTRetransfer710_XML_T710CfgXXXRibbonNotFound},
        {"both null", [] {}, [&] { return T710PrintImageNewOrg(nullptr, nullptr); },
         SDK_libVTRetransfer710_COMM_IsInvalidPointer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prt_->SetStatus(kMainReady1, 0, kErrNone, kErrNone);
        prt_->SetCard(2, 1);
        SetRibbon(10);
        c.setup();
        prt_->TakeRequests();
        EXPECT_EQ(c.call(), c.code);
        for (const std::string& t : Tokens()) EXPECT_TRUE(t.rfind("1B", 0) != 0 && t.rfind("1D54", 0) != 0) << t;
        EXPECT_TRUE(planes_.empty());
    }
    // Pre-print is switched off by default, whatever the arguments.
    g_commData->enablePrePrintDraw = 0;
    EXPECT_EQ(T710PrePrintImageOrg(nullptr, nullptr), static_cast<int>(SDK_libVTRetransfer710_Status_FunctionNotSupport));
}

TEST_F(Print, TestCardsAndPrintBeginEndBytes) {
    ASSERT_EQ(T710PrintTestCardOrg(), 0);
    ASSERT_EQ(T710PrintBeginOrg(1), 0);
    ASSERT_EQ(T710PrintEndOrg(), 0);
    ASSERT_EQ(T710PrintTechTestCardOrg(), 0);
    ASSERT_TRUE(prt_->WaitRequests(6));
    std::vector<Bytes> sent;
    for (const auto& r : prt_->TakeRequests())
        if (r.bytes[0] != 0x1C || r.bytes[1] != 0x41) sent.push_back(r.bytes);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], (Bytes{0x1C, 0x77, 0x54, 0, 8, 0, 0, 0, 'T', 'E', 'S', 'T', 'P', 0, 0, 0}));
    EXPECT_EQ(sent[1], (Bytes{0x1B, 0x50, 1, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sent[2], (Bytes{0x1B, 0x45, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sent[3], (Bytes{0x1D, 0x54, 0x04, 0x00}));
}

TEST_F(Print, StepwisePrintWaitsOnTheClock) {
    const std::string front = CommitQr("F");
    const std::string back = CommitQr("B");
    g_commData->stepFunctionForPrintDraw = 1;
    UseTestClock();
    prt_->SetPrintSteps(true);
    prt_->TakeRequests();
    ASSERT_EQ(T710PrintImageNewOrg(front.c_str(), back.c_str()), 0);
    std::string seq;
    for (const std::string& t : Tokens())
        if (t != "1C415000" && t != "1CAA8C00" && t != "1C725200") seq += (seq.empty() ? "" : " ") + t;
    EXPECT_EQ(seq, "Black 1B540000 1B520000 Black 1B540000");
    // Each wait slept 400 ms per poll on the test clock.
    EXPECT_GE(clock_->SleptMs(), 4u * 400u);

    // A status that never comes: 300 polls of 400 ms, then the time-out.
    prt_->SetPrintSteps(false);
    prt_->SetStatus(0x0105004D, 0, kErrNone, kErrNone);
    const uint64_t before = clock_->SleptMs();
    EXPECT_EQ(T710CheckStatus(0x0106004D), static_cast<int>(SDK_libVTRetransfer710_COMM_WaitForPrtReadyTimeout));
    EXPECT_GE(clock_->SleptMs() - before, 300u * 400u);
    // An error status ends the wait at the first poll.
    prt_->SetStatus(0x0105004D, 0, 0x03A00045, kErrNone);
    prt_->TakeRequests();
    EXPECT_EQ(T710CheckStatus(0x0106004D), static_cast<int>(SDK_libVTRetransfer710_Status_Error));
    EXPECT_EQ(Tokens(), (std::vector<std::string>{"1CAA8C00", "1C415000"}));
}

TEST_F(Print, UnconfirmedTurnOverEndsTheOneGoPrintBeforeTheBack) {
    // A face with a black code and one in the colour panels: every ribbon
    // prints some plane of it.
    EXPECT_EQ(T710ReadyCanvasOrg(0, 0), 0);
    EXPECT_EQ(T710DrawQRCodeOrg(5, 10, 20, 20, "K", 0), 0);
    EXPECT_EQ(T710DrawQRCodeOrg(40, 10, 20, 20, "YMC", 1), 0);
    char name[64] = {};
    int len = sizeof name;
    ASSERT_EQ(T710CommitCanvasOrg(name, &len), 0);
    const std::string front = name, back = name;
    HostTimeOuts();
    // Every ribbon object with a two-sided procedure of its own; the step
    // switch is off (set by the fixture).
    for (uint8_t ribbon : {0, 1, 5, 10, 24}) {
        SetRibbon(ribbon);
        for (const BadTurnOver& t : kBadTurnOvers) {
            char trace[64];
            std::snprintf(trace, sizeof trace, "ribbon %d, %s", ribbon, t.name);
            SCOPED_TRACE(trace);
            prt_->TakeRequests();
            prt_->QueueFaultFor({0x1B, 0x52, 0x00}, t.fault);
            EXPECT_EQ(T710PrintImageNewOrg(front.c_str(), back.c_str()), t.code);
            const std::vector<vtsim::PacketRequest> all = prt_->TakeRequests();
            bool turned = false;
            // The front went out with its transfer; nothing after the turn-over.
            EXPECT_TRUE(AfterTurnOver(all, &turned).empty());
            EXPECT_TRUE(turned);
            ASSERT_GE(all.size(), 2u);
            EXPECT_EQ(all[all.size() - 2].head, (Bytes{0x1B, 0x54, 0x00, 0x00}));
            EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const vtsim::PacketRequest& r) {
                return r.head[0] == 0x1B && r.head[1] == 0x44;
            }));
        }
    }
}

TEST_F(Print, UnconfirmedTurnOverEndsTheStepwisePrintWithoutWaiting) {
    const std::string front = CommitQr("F");
    const std::string back = CommitQr("B");
    g_commData->stepFunctionForPrintDraw = 1;
    UseTestClock();
    HostTimeOuts();
    prt_->SetPrintSteps(true);
    for (const BadTurnOver& t : kBadTurnOvers) {
        SCOPED_TRACE(t.name);
        // The printer answers so and does not turn the card: its status stays.
        prt_->SetAnswer({0x1B, 0x52, 0x00}, t.answer);
        prt_->SetStatus(kMainReady1, 0, kErrNone, kErrNone);
        prt_->TakeRequests();
        EXPECT_EQ(T710PrintImageNewOrg(front.c_str(), back.c_str()), t.code);
        const std::vector<vtsim::PacketRequest> all = prt_->TakeRequests();
        bool turned = false;
        const std::vector<vtsim::PacketRequest> after = AfterTurnOver(all, &turned);
        EXPECT_TRUE(turned);
        // No status poll after it (the status, 1C 41 50, or the extended
        // status the waits read, 1C AA 8C), and no back plane.
        EXPECT_EQ(std::count_if(after.begin(), after.end(), [](const vtsim::PacketRequest& r) {
                      const Bytes h(r.head.begin(), r.head.begin() + 3);
                      return h == Bytes{0x1C, 0x41, 0x50} || h == Bytes{0x1C, 0xAA, 0x8C};
                  }), 0);
        EXPECT_TRUE(after.empty());
    }
}

}  // namespace
