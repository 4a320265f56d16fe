// The card ribbon objects with the exchange taken in process: command and
// plane order, heads byte for byte, step sets after a failed write, the back
// only after the turn-over's own answer, the two overlays of the YMCKOO
// ribbon, and the plane tables (thin-line widening, the special-print cut,
// the watermark overlay).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SimTransports.h"
#include "io/T710Comm.h"
#include "render/T710CanvasEngine.h"
#include "render/T710CardFilm.h"
#include "render/T710CardJobParam.h"
#include "render/T710CardPlanes.h"
#include "render/T710PlaneOutput.h"
#include "runtime/M420CommData.h"
#include "runtime/T710DrawObject.h"
#include "transport/M420Port.h"

using namespace t710::VTDRAW;
using namespace t710::VTDRAW::card;
using Bytes = std::vector<uint8_t>;
using cximage::CxImage;

namespace {

struct Recorder {
    std::vector<Bytes> sent;
    int failAt = -1;  // index of the exchange that fails
    int calls = 0;
    Bytes turnOverAnswer;  // in place of the printer's own answer to 1B 52 when not empty
} g_rec;

// The printer's answer: the command's head and a count of 0.
int Record(const void* in, int inLen, void* out, int outCap, int* outLen, int* written) {
    const int n = g_rec.calls++;
    if (n == g_rec.failAt) {
        if (outLen) *outLen = 0;
        if (written) *written = 0;
        return 0x5020003;
    }
    if (written) *written = inLen;
    const uint8_t* b = static_cast<const uint8_t*>(in);
    g_rec.sent.emplace_back(b, b + inLen);
    Bytes answer(8, 0);
    std::memcpy(answer.data(), b, std::min(inLen, 3));
    if (inLen >= 2 && b[1] == 0x52 && !g_rec.turnOverAnswer.empty()) answer = g_rec.turnOverAnswer;
    if (out && outCap > 0) {
        std::memset(out, 0, static_cast<size_t>(outCap));
        std::memcpy(out, answer.data(), std::min(answer.size(), static_cast<size_t>(outCap)));
    }
    if (outLen) *outLen = static_cast<int>(answer.size());
    return 0;
}

// The library's own port call on the thread's connection, recorded.
int PortExchange(const void* in, int inLen, void* out, int outCap, int* outLen, int* written) {
    const uint8_t* b = static_cast<const uint8_t*>(in);
    g_rec.sent.emplace_back(b, b + inLen);
    return m420::VTPortWriteAndRead(in, inLen, out, outCap, outLen, nullptr, written, nullptr);
}

std::string Token(const Bytes& b) {
    if (b.size() > 32 && b[1] == 0x44) return std::string(reinterpret_cast<const char*>(&b[8]), strnlen(reinterpret_cast<const char*>(&b[8]), 8));
    if (b.size() == 32 && b[1] == 0x43) return "rgnC";
    if (b.size() == 32 && b[1] == 0x4D) return "rgnK";
    if (b.size() == 32 && b[1] == 0x4B) return "rgnO";
    if (b.size() == 16 && b[1] == 0x52) return "R";
    return "?";
}

std::string Tokens() {
    std::string s;
    for (const Bytes& b : g_rec.sent) s += (s.empty() ? "" : " ") + Token(b);
    return s;
}

CxImage Uniform(int w, int h, uint8_t v) {
    CxImage img;
    img.Create(w, h, 24);
    img.Clear(v);
    return img;
}

void SetPixel(CxImage& img, int x, int yTop, uint8_t v) {
    uint8_t* p = img.GetBits(img.GetHeight() - 1 - yTop) + 3 * x;
    p[0] = p[1] = p[2] = v;
}

Bytes ExpectedHead(const char* name, uint32_t count, int lines, int type, int remainder) {
    Bytes h(32, 0);
    h[0] = 0x1B, h[1] = 0x44;
    for (int i = 0; i < 4; ++i) h[4 + i] = static_cast<uint8_t>(count >> (8 * i));
    std::strncpy(reinterpret_cast<char*>(&h[8]), name, 8);
    h[16] = 0xFF;
    h[17] = 656 & 0xFF, h[18] = 656 >> 8;
    h[19] = static_cast<uint8_t>(lines), h[20] = static_cast<uint8_t>(lines >> 8);
    h[21] = static_cast<uint8_t>(type);
    h[23] = static_cast<uint8_t>(remainder), h[24] = static_cast<uint8_t>(remainder >> 8);
    return h;
}

class CardFilm : public ::testing::Test {
protected:
    void SetUp() override {
        ctx_ = std::make_unique<m420::CPrtFunCommData>();
        m420::g_commData = ctx_.get();
        ASSERT_NE(GetTLSEngine(false), nullptr);
        job_ = GetCardJobParam();
        ASSERT_NE(job_, nullptr);
        *job_ = ImgUtilJobParam{};
        job_ = GetCardJobParam();
        SetCardExchange(&Record);
        g_rec = Recorder{};
        SetRibbonSpePrint(0);
    }
    void TearDown() override {
        SetCardExchange(nullptr);
        SetRibbonSpePrint(0);
        m420::g_commData = nullptr;
        ctx_.reset();
    }
    std::unique_ptr<FilmFactory> Film(int type) {
        job_->ribbonType = type;
        return std::unique_ptr<FilmFactory>(FilmFactoryCreate());
    }
    std::unique_ptr<m420::CPrtFunCommData> ctx_;
    ImgUtilJobParam* job_ = nullptr;
};

}  // namespace

TEST_F(CardFilm, OneSidedYmckoSendsEveryPanelWithItsRegion) {
    CxImage colour = Uniform(1016, 656, 0x40), mask = Uniform(1016, 656, 0);
    auto film = Film(4);
    ASSERT_EQ(film->procedure(&colour, &mask, nullptr, nullptr), 0);
    EXPECT_EQ(Tokens(), "rgnC Yellow Magenta Cyan rgnK Black rgnO OverCort");
    ASSERT_EQ(g_rec.sent.size(), 8u);
    for (int i : {1, 2, 3, 5, 7}) EXPECT_EQ(g_rec.sent[i].size(), 1016u * 656 + 32) << i;
    EXPECT_EQ(Bytes(g_rec.sent[1].begin(), g_rec.sent[1].begin() + 32), ExpectedHead("Yellow", 666520, 1016, 4, 0));
    EXPECT_EQ(Bytes(g_rec.sent[5].begin(), g_rec.sent[5].begin() + 32), ExpectedHead("Black", 666520, 1016, 4, 0));
    EXPECT_EQ(Bytes(g_rec.sent[7].begin(), g_rec.sent[7].begin() + 32), ExpectedHead("OverCort", 666520, 1016, 4, 0));
    const Bytes& rgn = g_rec.sent[0];
    EXPECT_EQ(rgn[12] | rgn[13] << 8, 656);
    EXPECT_EQ(rgn[14] | rgn[15] << 8, 1016);
    EXPECT_EQ(rgn[17], 1);
    uint32_t front = 0, back = 0;
    film->SetPrtProcStatus(&front, &back);
    EXPECT_EQ(front, 0x1Fu);
    EXPECT_EQ(back, 0u);
    EXPECT_EQ(g_rec.sent[1][32], 0xFF & ~0x40);  // yellow from blue
    EXPECT_EQ(g_rec.sent[7][32], 200);           // overlay erase on: the whole body
}

TEST_F(CardFilm, BlackTypeFourHeadAndBackSide) {
    ASSERT_EQ(card::ImgUtilSetResolutionType(1, 4, 0), 0);
    CxImage colour = Uniform(1016, 656, 0xFF), mask = Uniform(4064, 656, 0);
    auto film = Film(4);
    ASSERT_EQ(film->procedure(&colour, &mask, &colour, &mask), 0);
    const Bytes& k = g_rec.sent[5];
    EXPECT_EQ(Bytes(k.begin() + 4, k.begin() + 8), (Bytes{0x18, 0xAE, 0x28, 0x00}));
    EXPECT_EQ(k[19] | k[20] << 8, 4064);
    EXPECT_EQ(k.size(), 4064u * 656 + 32);
    EXPECT_EQ(film->SideByte(), 1);
    uint32_t front = 0, back = 0;
    film->SetPrtProcStatus(&front, &back);
    EXPECT_EQ(front, 0x1Fu);
    // The back's default K type is 1: a 4064-wide mask still covers it.
    EXPECT_EQ(back, 0x1Fu);
    EXPECT_NE(Tokens().find("OverCort R rgnC"), std::string::npos);
}

TEST_F(CardFilm, FailedMagentaWriteLeavesOnlyYellow) {
    CxImage colour = Uniform(1016, 656, 0x40), mask = Uniform(1016, 656, 0);
    auto film = Film(4);
    g_rec.failAt = 2;  // region, yellow, magenta
    EXPECT_EQ(film->procedure(&colour, &mask, nullptr, nullptr), 0x5020003);
    uint32_t front = 0, back = 0;
    film->SetPrtProcStatus(&front, &back);
    EXPECT_EQ(front, 0x01u);
    EXPECT_EQ(Tokens(), "rgnC Yellow");
}

TEST_F(CardFilm, TransferSendsNothing) {
    auto film = Film(4);
    EXPECT_EQ(film->BeginTransfer(), 0);
    EXPECT_TRUE(g_rec.sent.empty());
    EXPECT_EQ(film->SideByte(), 0);
    EXPECT_EQ(film->BeginReversal(), 0);
    EXPECT_EQ(film->SideByte(), 1);
    EXPECT_FALSE(Film(7)->IsImplemented());
}

TEST_F(CardFilm, BackWaitsForTheTurnOversOwnAnswer) {
    CxImage colour = Uniform(1016, 656, 0x40), mask = Uniform(1016, 656, 0);
    struct Answer {
        Bytes bytes;
        bool exchangeFails;
        int code;
    } answers[] = {{{}, true, 0x5020003},
                   {{0x1B, 0x52, 0x01, 0, 0, 0, 0, 0}, false, 0x5010005},
                   {{0, 0x52, 0x00, 0, 0, 0, 0, 0}, false, 0x6000000},
                   {{0x1B, 0x52, 0x00, 0}, false, 0x6000001}};
    // Every ribbon object with a two-sided procedure; the front's traffic.
    struct Ribbon {
        int type;
        const char* front;
    } ribbons[] = {{10, "rgnK Black"},
                   {4, "rgnC Yellow Magenta Cyan rgnK Black rgnO OverCort"},
                   {12, "rgnC Yellow Magenta Cyan rgnK Black rgnO OverCort"},
                   {19, "rgnC Yellow Magenta Cyan rgnK Black rgnO OverCort rgnO OverCort"}};
    for (const Ribbon& r : ribbons)
        for (const Answer& a : answers) {
            char trace[48];
            std::snprintf(trace, sizeof trace, "ribbon %d, code 0x%x", r.type, a.code);
            SCOPED_TRACE(trace);
            auto film = Film(r.type);
            g_rec = Recorder{};
            g_rec.turnOverAnswer = a.bytes;
            // The turn-over is the exchange after the front's.
            if (a.exchangeFails) g_rec.failAt = static_cast<int>(std::count(r.front, r.front + std::strlen(r.front), ' ')) + 1;
            EXPECT_EQ(film->procedure(&colour, &mask, &colour, &mask), a.code);
            EXPECT_EQ(Tokens(), a.exchangeFails ? std::string(r.front) : std::string(r.front) + " R");
            EXPECT_EQ(film->SideByte(), 0);
            uint32_t front = 0, back = 0;
            film->SetPrtProcStatus(&front, &back);
            EXPECT_EQ(back, 0u);
        }
}

TEST_F(CardFilm, ParallelPortTakesTheTurnOverOnTrust) {
    // The port answers nothing by design: the back goes out all the same.
    CxImage colour = Uniform(1016, 656, 0x40), mask = Uniform(1016, 656, 0);
    vtsim::SimParallelPort port;
    ASSERT_EQ(t710::VTSelectPrt(port.ConnString().c_str(), nullptr, nullptr), 0);
    SetCardExchange(&PortExchange);
    auto film = Film(10);
    EXPECT_EQ(film->procedure(&colour, &mask, &colour, &mask), 0);
    EXPECT_EQ(Tokens(), "rgnK Black R rgnK Black");
    t710::VTCloseSelectPrt();
}

TEST_F(CardFilm, TwoOverlaysInTheOrderOfTheFilmOption) {
    CxImage colour = Uniform(1016, 656, 0x40), mask = Uniform(1016, 656, 0);
    job_->filmOptions[2] = "100";
    struct Case {
        const char* option0;
        uint8_t firstBody, secondBody;
    };
    for (const Case& c : {Case{nullptr, 100, 200}, Case{"1", 200, 100}}) {
        SCOPED_TRACE(c.option0 ? c.option0 : "absent");
        if (c.option0) job_->filmOptions[0] = c.option0;
        g_rec = Recorder{};
        auto film = Film(19);
        ASSERT_EQ(film->procedureEx(&colour, &mask, nullptr, nullptr, false), 0);
        EXPECT_EQ(Tokens(), "rgnC Yellow Magenta Cyan rgnK Black rgnO OverCort rgnO OverCort");
        EXPECT_EQ(g_rec.sent[7][32], c.firstBody);
        EXPECT_EQ(g_rec.sent[9][32], c.secondBody);
        uint32_t f = 0, f2 = 0, b = 0, b2 = 0;
        film->SetPrtProcStatusEx(&f, &f2, &b, &b2);
        EXPECT_EQ(f, 0x1Fu);
        EXPECT_EQ(f2, 0x10u);
        EXPECT_EQ(b | b2, 0u);
    }
}

TEST_F(CardFilm, WatermarkOverlayTable) {
    Bytes plane(1016 * 656);
    CxImage wm = Uniform(1016, 655, 0);
    EXPECT_EQ(card::ParseMaskView2WaterMark(wm, plane.data(), *job_), kJobInvalidParameter);
    EXPECT_EQ(card::ParseMaskView2WaterMark(wm, nullptr, *job_), kJobInvalidPointer);
    CxImage good = Uniform(1016, 656, 0);
    // The option is read by its value: outside 0-255 gives 200.
    const std::pair<const char*, int> values[] = {{"300", 200}, {"4294967296", 200}, {"-4294967196", 200},
                                                  {"00000000100", 100}};
    for (const auto& [text, value] : values) {
        job_->filmOptions[2] = text;
        EXPECT_EQ(card::ParseMaskView2WaterMark(good, plane.data(), *job_), 0);
        EXPECT_EQ(plane[0], value) << text;
    }
    job_->filmOptions[2] = "300";
    CxImage colour = Uniform(1016, 656, 0xFF), mask = Uniform(1016, 656, 0xFF);
    auto film = Film(19);
    ASSERT_EQ(film->procedureEx(&colour, &mask, nullptr, nullptr, false), 0);
    // No watermark: the watermark overlay (first by default) is the option's value, 200 here.
    ASSERT_EQ(Tokens(), "rgnC Yellow Magenta Cyan rgnK Black rgnO OverCort rgnO OverCort");
    EXPECT_EQ(g_rec.sent[7][32], 200);
    EXPECT_EQ(g_rec.sent[1][32], 0);  // white prints no colour
}

TEST_F(CardFilm, ThinBlackLinesAreWidened) {
    CxImage mask = Uniform(1016, 656, 255);
    SetPixel(mask, 500, 10, 0);
    Bytes k(1016 * 656, 255);
    LineRange range;
    ASSERT_EQ(card::ParseMaskView2KData(mask, k.data(), *job_, false, range), 0);
    EXPECT_EQ(k[499 * 656 + 10], 250);
    EXPECT_EQ(k[500 * 656 + 10], 255);
    EXPECT_EQ(k[501 * 656 + 10], 250);
    EXPECT_EQ(k[502 * 656 + 10], 0);
    EXPECT_EQ(k[500 * 656 + 11], 0);
}

TEST_F(CardFilm, SpecialPrintCutsToTheInkedLines) {
    CxImage colour = Uniform(1016, 656, 0xFF), mask = Uniform(1016, 656, 0xFF);
    for (int x = 100; x < 200; ++x)
        for (int y = 0; y < 656; ++y) SetPixel(colour, x, y, 0x80);
    for (int removal : {0, 1}) {
        for (int spe : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "removal " << removal << " special " << spe);
            SetRibbonSpePrint(spe);
            job_->colourBlackRemoval[0] = static_cast<uint8_t>(removal);
            g_rec = Recorder{};
            auto film = Film(4);
            ASSERT_EQ(film->procedure(&colour, &mask, nullptr, nullptr), 0);
            const Bytes& y = g_rec.sent[1];
            if (spe) {
                EXPECT_EQ(y[19] | y[20] << 8, 100);
                EXPECT_EQ(y[23] | y[24] << 8, 816);
                EXPECT_EQ(y.size(), 100u * 656 + 32);
                EXPECT_EQ(y[32], 0x7F);
            } else {
                EXPECT_EQ(y[19] | y[20] << 8, 1016);
                EXPECT_EQ(y.size(), 1016u * 656 + 32);
            }
        }
    }
}

TEST_F(CardFilm, HalfPanelChangesAreUndone) {
    ASSERT_EQ(card::ImgUtilSetHalfFilmOffset(2.54), 0);  // 30 pixels
    {
        auto film = Film(13);
        EXPECT_EQ(job_->card[0].colourLines, 508);
        EXPECT_EQ(job_->card[0].colourRegionFirst, 30);
        EXPECT_EQ(job_->card[1].halfRemainder, 508 - 30);
    }
    EXPECT_EQ(job_->card[0].colourLines, 1016);
    EXPECT_EQ(job_->card[0].colourRegionFirst, 0);
}

TEST_F(CardFilm, YmckokOptionGivesTheBackOneBlackPanel) {
    CxImage colour = Uniform(1016, 656, 0x40), mask = Uniform(1016, 656, 0);
    // Any value but 0, also one past 32 bits.
    for (const char* option : {"1", "4294967296"}) {
        SCOPED_TRACE(option);
        job_->filmOptions[3] = option;
        g_rec = Recorder{};
        auto film = Film(12);
        ASSERT_EQ(film->procedure(&colour, &mask, &colour, &mask), 0);
        EXPECT_EQ(Tokens(), "rgnC Yellow Magenta Cyan rgnK Black rgnO OverCort R rgnK Black2");
        EXPECT_EQ(g_rec.sent.back()[22], 1);  // the two-black marker
        uint32_t front = 0, back = 0;
        film->SetPrtProcStatus(&front, &back);
        EXPECT_EQ(back, 0x08u);
    }
    // Without the option both sides get every panel.
    job_->filmOptions.erase(3);
    g_rec = Recorder{};
    ASSERT_EQ(Film(12)->procedure(&colour, &mask, &colour, &mask), 0);
    EXPECT_EQ(Tokens(), "rgnC Yellow Magenta Cyan rgnK Black rgnO OverCort R rgnC Yellow Magenta Cyan rgnK Black rgnO OverCort");
}

// The print-data dump of the card library never stops a print: a dump file
// that cannot be opened leaves the planes going out as without the dump.
TEST_F(CardFilm, DumpFileThatCannotBeOpenedDoesNotStopThePrint) {
    char tmpl[] = "/tmp/m420dumpXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old ? old : "";
    setenv("TMPDIR", tmpl, 1);
    const bool dumped = SharedEngineConfig().prnOutput;
    ASSERT_EQ(card::ImgUtilIsNeedPrnOutput(1), 0);
    const std::string path = PrnOutputPath();
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(mkdir(path.substr(0, path.rfind('/')).c_str(), 0700), 0);
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);  // a folder where the file would go
    CxImage colour = Uniform(1016, 656, 0x40), mask = Uniform(1016, 656, 0);
    auto film = Film(4);
    EXPECT_EQ(film->procedure(&colour, &mask, nullptr, nullptr), 0);
    EXPECT_EQ(Tokens(), "rgnC Yellow Magenta Cyan rgnK Black rgnO OverCort");
    SharedEngineConfig().prnOutput = dumped;
    if (old) setenv("TMPDIR", saved.c_str(), 1);
    else unsetenv("TMPDIR");
    std::system(("rm -rf '" + std::string(tmpl) + "'").c_str());
}
