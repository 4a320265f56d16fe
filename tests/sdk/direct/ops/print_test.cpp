// Canvas and print operations against the direct-to-card packet printer:
// the canvas and face checks as one table of codes, the print pre-checks,
// a YMCKO job with a black QR code read back by zbarimg, the preview, the
// two passes of ribbon 19, a turn-over the printer does not confirm, the step
// switch and the bounded wait.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "DirectFixture.h"
#include "ops/M420CanvasOps.h"
#include "ops/M420DeviceOps.h"
#include "ops/M420FaceOps.h"
#include "ops/M420PrintOps.h"
#include "render/T710CanvasEngine.h"
#include "render/T710CardJobParam.h"
#include "runtime/T710DrawObject.h"
#include "transport/M420Port.h"

using namespace m420;
using Bytes = std::vector<uint8_t>;

namespace {

std::string Shell(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    return out;
}

const char kQrText[] = "PLAQUETTE-CARD-0042";

class Print : public DirectFixture {
protected:
    void SetUp() override {
        DirectFixture::SetUp();
        t710::VTDRAW::SharedEngineConfig().compressPanels = false;
        prt_->KeepPlaneBodies(true);
        prt_->SetCard(1, 1);
        Ribbon(4);
        char tmpl[] = "/tmp/m420printXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp_ = tmpl;
    }
    void TearDown() override {
        g_commData->stepPrintDraw = 1;
        DirectFixture::TearDown();
        Shell("rm -rf '" + tmp_ + "'");
    }
    void Ribbon(int type) {
        Bytes block = {'R', 'T', static_cast<uint8_t>(type), 0, 'R', 'N', 10, 0};
        block.resize(32, 0);
        prt_->SetBlock(0x52, block);
    }
    void TurnOverUnit(bool present) {
        Bytes block(32, 0);
        block[5] = present ? 1 : 0;  // answer byte 13
        prt_->SetMaintenance(4, block);
    }
    // A committed face with a black QR code.
    std::string Face() {
        EXPECT_EQ(M420QeReadyCanvasOrg(0, 0), 0);
        EXPECT_EQ(M420QeDrawQRCodeOrg(10, 10, 30, 30, kQrText, false), 0);
        char name[64] = {};
        int len = sizeof name;
        EXPECT_EQ(M420QeCommitCanvasOrg(name, &len), 0);
        return name;
    }
    // Plane heads as names, region commands as rgnC/rgnK/rgnO, reversal R.
    std::vector<std::string> PrintTraffic(std::vector<Bytes>* planes = nullptr) {
        std::vector<std::string> out;
        for (const auto& r : prt_->TakeRequests()) {
            const Bytes& b = r.bytes;
            if (b.size() > 32 && b[0] == 0x1B && b[1] == 0x44) {
                out.emplace_back(reinterpret_cast<const char*>(&b[8]), strnlen(reinterpret_cast<const char*>(&b[8]), 8));
                if (planes) planes->push_back(b);
            } else if (b.size() == 32 && b[0] == 0x1B && (b[1] == 0x43 || b[1] == 0x4D || b[1] == 0x4B)) {
                out.push_back(b[1] == 0x43 ? "rgnC" : b[1] == 0x4D ? "rgnK" : "rgnO");
            } else if (b.size() >= 8 && b[0] == 0x1B && b[1] == 0x52) {
                out.push_back("R");
            }
        }
        return out;
    }
    std::string tmp_;
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(Print, CanvasAndFaceChecksAsOneTable) {
    const std::u16string text = u"Card";
    struct Case {
        const char* what;
        int (*call)(const std::u16string&);
        int code;
    };
    const Case cases[] = {
        {"text 86 x 55.5 landscape", [](const std::u16string& t) { return M420QeDrawTextOrg(0, 0, 86, 55.5, &t, false); }, 0},
        {"text too wide", [](const std::u16string& t) { return M420QeDrawTextOrg(0, 0, 86.1, 10, &t, false); }, 0x80000A},
        {"text x -0.2", [](const std::u16string& t) { return M420QeDrawTextOrg(-0.2, 0, 10, 10, &t, false); }, 0},
        {"text x -0.3", [](const std::u16string& t) { return M420QeDrawTextOrg(-0.3, 0, 10, 10, &t, false); }, 0x80000A},
        {"text null", [](const std::u16string&) { return M420QeDrawTextOrg(0, 0, 10, 10, nullptr, false); }, 0x800000},
        {"text size 0", [](const std::u16string& t) { return M420QeDrawTextOrg(0, 0, 0, 10, &t, false); }, 0x80000A},
        {"image 0 x 0 at origin", [](const std::u16string&) { return M420QeDrawImageOrg(0, 0, 0, 0, "/nonexistent.png", false); }, 0x5808006},
        {"image 0 x 0 at x 1", [](const std::u16string&) { return M420QeDrawImageOrg(1, 0, 0, 0, "/nonexistent.png", false); }, 0x80000A},
        {"image one side 0", [](const std::u16string&) { return M420QeDrawImageOrg(0, 0, 0, 5, "/nonexistent.png", false); }, 0x80000A},
        {"scale 1.0", [](const std::u16string&) { return M420QeSetImageParaOrg(false, 0, 1.0f); }, 0},
        {"scale 0.99", [](const std::u16string&) { return M420QeSetImageParaOrg(false, 0, 0.99f); }, 0x80000A},
        {"scale 3.01", [](const std::u16string&) { return M420QeSetImageParaOrg(false, 0, 3.01f); }, 0x80000A},
        {"image rotation 45", [](const std::u16string&) { return M420QeSetImageParaOrg(false, 45, 1.0f); }, 0x80000A},
        {"font 62", [](const std::u16string&) { std::u16string f = u"nosuchfont"; return M420QeSetFontOrg(&f, 62) == 0x80000A ? 1 : 0; }, 0},
        {"font 0", [](const std::u16string&) { std::u16string f = u"x"; return M420QeSetFontOrg(&f, 0); }, 0x80000A},
        {"font 62.5", [](const std::u16string&) { std::u16string f = u"x"; return M420QeSetFontOrg(&f, 62.5f); }, 0x80000A},
        {"print area 1016 x 656", [](const std::u16string&) { return M420QeSetPrintRgnAndOffsetOrg(0, 0, 1016, 656, true); }, 0},
        {"print area 1017 x 656", [](const std::u16string&) { return M420QeSetPrintRgnAndOffsetOrg(0, 0, 1017, 656, true); }, 0x800001},
        {"print area offset 1016", [](const std::u16string&) { return M420QeSetPrintRgnAndOffsetOrg(1016, 0, 1, 1, true); }, 0x800001},
        {"colour G 256", [](const std::u16string&) { return M420QeSetTextColorOrg(0, 256, 0); }, 0x80000A},
        {"qr level 5", [](const std::u16string&) { return M420QeSetQrCodeParaOrg(5); }, 0x80000A},
        {"sharpness 11", [](const std::u16string&) { return M420QeSetImgSharpLvOrg(11); }, 0x80000A},
        {"weight 6", [](const std::u16string&) { return M420QeSetTextFontWeightOrg(6); }, 0x80000A},
        {"halftone mode 4", [](const std::u16string&) { return M420QeSetAddImageModeOrg(4, 0); }, 0x80000A},
        {"threshold 251", [](const std::u16string&) { return M420QeSetAddImageModeOrg(1, 251); }, 0x80000A},
        {"barcode rotation 45", [](const std::u16string&) { return M420QeSetBarCodeParaOrg(20, false, 45); }, 0x80000A},
        {"barcode size 0", [](const std::u16string&) { return M420QeDrawBarCodeOrg(0, 0, 0, 5, "1", false); }, 0x80000A},
        {"ready colour 2", [](const std::u16string&) { return M420QeReadyCanvasOrg(2, 0); }, 0x80000A},
        {"ready black 3", [](const std::u16string&) { return M420QeReadyCanvasOrg(0, 3); }, 0x80000A},
        {"portrait 2", [](const std::u16string&) { return M420QeSetPrintPortraitOrg(2); }, 0x80000A},
        {"watermark halftone 0", [](const std::u16string&) { return M420QeSetWaterMarkHalftoneOrg(0, 100); }, 0x80000A},
        {"watermark threshold 256", [](const std::u16string&) { return M420QeSetWaterMarkHalftoneOrg(2, 256); }, 0x80000A},
        {"watermark rotation 45", [](const std::u16string&) { return M420QeSetWaterMarkParamOrg(45, 0); }, 0x80000A},
        {"watermark mirror 2", [](const std::u16string&) { return M420QeSetWaterMarkParamOrg(0, 2); }, 0x80000A},
        {"watermark x -0.2", [](const std::u16string&) { return M420QeDrawWaterMarkOrg(-0.2, 0, 10, 10, "/nonexistent.png"); }, 0x5808006},
        {"watermark x -0.3", [](const std::u16string&) { return M420QeDrawWaterMarkOrg(-0.3, 0, 10, 10, "/nonexistent.png"); }, 0x80000A},
        {"watermark size 0", [](const std::u16string&) { return M420QeDrawWaterMarkOrg(0, 0, 0, 10, "/nonexistent.png"); }, 0x80000A},
        {"watermark null", [](const std::u16string&) { return M420QeDrawWaterMarkOrg(0, 0, 10, 10, nullptr); }, 0x800000},
        {"rotate 180 by 2", [](const std::u16string&) { return M420QeIsEntireRotate180Org(2); }, 0x80000A},
        {"preview null", [](const std::u16string&) { return M420QeGetPreviewImgOrg("x", nullptr, nullptr); }, 0x800000},
        {"coat region too wide", [](const std::u16string&) { return M420QeSetCoatRgnOrg(0, 0, 87, 10, true, true); }, 0x80000A},
        {"coat region", [](const std::u16string&) { return M420QeSetCoatRgnOrg(1, 1, 20, 10, true, true); }, 0},
        {"commit null length", [](const std::u16string&) { char b[8]; return M420QeCommitCanvasOrg(b, nullptr); }, 0x800000},
    };
    ASSERT_EQ(M420QeReadyCanvasOrg(0, 0), 0);
    for (const Case& c : cases) EXPECT_EQ(c.call(text), c.code) << c.what;
    // Portrait after clearing: the same text box is refused, and x and y
    // swap their ranges: x from -0.8, y from -0.2.
    ASSERT_EQ(M420QeClearCanvasOrg(), 0);
    ASSERT_EQ(M420QeSetPrintPortraitOrg(1), 0);
    ASSERT_EQ(M420QeReadyCanvasOrg(0, 0), 0);
    EXPECT_EQ(M420QeDrawTextOrg(0, 0, 86, 55.5, &text, false), 0x80000A);
    EXPECT_EQ(M420QeDrawTextOrg(-0.3, 0, 10, 10, &text, false), 0);
    EXPECT_EQ(M420QeDrawTextOrg(-0.8, 0, 10, 10, &text, false), 0);
    EXPECT_EQ(M420QeDrawTextOrg(-0.9, 0, 10, 10, &text, false), 0x80000A);
    EXPECT_EQ(M420QeDrawTextOrg(0, -0.2, 10, 10, &text, false), 0);
    EXPECT_EQ(M420QeDrawTextOrg(0, -0.3, 10, 10, &text, false), 0x80000A);
    EXPECT_EQ(M420QeDrawWaterMarkOrg(0, 0, 55.5, 86, "/nonexistent.png"), 0x5808006);
    EXPECT_EQ(M420QeDrawWaterMarkOrg(0, 0, 55.6, 86, "/nonexistent.png"), 0x80000A);
    EXPECT_EQ(M420QeIsEntireRotate180Org(2), 0x80000A);
    EXPECT_FALSE(t710::VTDRAW::VTDirectDraw::PrtRotate180());
}

TEST_F(Print, ResolutionGoesToTheFrontFirstThenTheBack) {
    namespace card = t710::VTDRAW::card;
    t710::VTDRAW::ImgUtilJobParam* job = card::GetCardJobParam();
    ASSERT_EQ(M420QeClearCanvasOrg(), 0);
    ASSERT_EQ(M420QeReadyCanvasOrg(1, 2), 0);
    EXPECT_EQ(job->card[0].colourLines, 2032);
    EXPECT_EQ(job->card[0].blackLines, 4064);
    ASSERT_EQ(M420QeReadyCanvasOrg(0, 1), 0);
    EXPECT_EQ(job->card[1].blackLines, 2032);
    EXPECT_EQ(job->card[0].blackLines, 4064);
    ASSERT_EQ(M420QeClearCanvasOrg(), 0);
    ASSERT_EQ(M420QeReadyCanvasOrg(0, 0), 0);
    EXPECT_EQ(job->card[0].blackLines, 1016);
}

TEST_F(Print, PreChecksStopBeforeAnyData) {
    const std::string face = Face();
    struct Case {
        uint32_t main, error;
        uint8_t card;
        int code;
    } cases[] = {{0x0000104D, 0x45, 1, 0x808009},
                 {0x0209004D, 0x45, 1, 0x808019},
                 {kReady, 0x01050045, 1, 0x808000},
                 {kReady, 0x45, 0, 0x808005}};
    for (const Case& c : cases) {
        prt_->SetStatus(c.main, 0, c.error, 0x57);
        prt_->SetCard(c.card, 1);
        EXPECT_EQ(M420QePrintImageOrg(face.c_str(), nullptr), c.code) << std::hex << c.main;
        EXPECT_TRUE(PrintTraffic().empty());
    }
    prt_->SetStatus(kReady, 0, 0x45, 0x57);
    prt_->SetCard(1, 1);
    TurnOverUnit(false);
    EXPECT_EQ(M420QePrintImageOrg(face.c_str(), face.c_str()), 0x80C001);
    EXPECT_TRUE(PrintTraffic().empty());
    Ribbon(7);
    EXPECT_EQ(M420QePrintImageOrg(face.c_str(), nullptr), 0x80C002);
    Ribbon(4);
    EXPECT_NE(M420QePrintImageOrg("no such face", nullptr), 0);
}

TEST_F(Print, YmckoJobWithABlackQrCodeDecodes) {
    const std::string face = Face();
    prt_->QueueMainWords({kReady, 0x0405004D, 0x0605004D, 0x0106004D, kReady});  // the first for the pre-check
    ASSERT_EQ(M420QePrintImageOrg(face.c_str(), nullptr), 0);
    std::vector<Bytes> planes;
    EXPECT_EQ(PrintTraffic(&planes), (Strings{"rgnK", "Black", "rgnO", "OverCort"}));
    ASSERT_EQ(planes.size(), 2u);
    const Bytes& k = planes[0];
    EXPECT_EQ(Bytes(k.begin() + 4, k.begin() + 8), (Bytes{0x98, 0x2B, 0x0A, 0x00}));
    EXPECT_EQ(k[21], 4);
    ASSERT_EQ(k.size(), 1016u * 656 + 32);
    // The black plane back into a picture: line j is column j, byte i row i.
    const std::string pgm = tmp_ + "/black.pgm";
    {
        std::ofstream out(pgm, std::ios::binary);
        out << "P5\n1016 656\n255\n";
        for (int i = 0; i < 656; ++i)
            for (int j = 0; j < 1016; ++j) out.put(k[32 + static_cast<size_t>(j) * 656 + i] ? '\0' : '\xFF');
    }
    EXPECT_NE(Shell("zbarimg -q --raw '" + pgm + "' 2>/dev/null").find(kQrText), std::string::npos);
    // Not mirrored: the code drawn 10 mm from the left edge starts near line 118 plus the margin.
    int firstInk = -1;
    for (int j = 0; j < 1016 && firstInk < 0; ++j)
        for (int i = 0; i < 656; ++i)
            if (k[32 + static_cast<size_t>(j) * 656 + i] == 255) {
                firstInk = j;
                break;
            }
    EXPECT_GE(firstInk, 100);
    EXPECT_LT(firstInk, 160);
    EXPECT_FALSE(ResolutionSent());
    // The committed face's preview decodes too.
    char path[512] = {};
    int len = sizeof path;
    ASSERT_EQ(M420QeGetPreviewImgOrg(face.c_str(), path, &len), 0);
    EXPECT_NE(Shell(std::string("zbarimg -q --raw '") + path + "' 2>/dev/null").find(kQrText), std::string::npos);
}

TEST_F(Print, StepSwitchOffReturnsRightAfterTheData) {
    const std::string face = Face();
    g_commData->stepPrintDraw = 0;
    const size_t before = prt_->StatusQueries();
    ASSERT_EQ(M420QePrintImageOrg(face.c_str(), nullptr), 0);
    EXPECT_EQ(prt_->StatusQueries(), before + 1);  // the pre-check only
    EXPECT_EQ(PrintTraffic().size(), 4u);
}

TEST_F(Print, NeverReadyEndsWithTheWaitCode) {
    const std::string face = Face();
    prt_->SetStatus(0x0999004D, 0, 0x45, 0x57);
    const size_t before = prt_->StatusQueries();
    EXPECT_EQ(M420QePrintImageOrg(face.c_str(), nullptr), 0x800006);
    EXPECT_LE(prt_->StatusQueries() - before, static_cast<size_t>(kPrintWaitQueries) + 1);
    // All steps seen but never ready: the whole wait stays bounded as well.
    prt_->TakeRequests();
    ASSERT_EQ(M420QeReadyCanvasOrg(0, 0), 0);
    prt_->QueueMainWords({kReady, 0x0405004D, 0x0605004D, 0x0999004D});
    const size_t start = prt_->StatusQueries();
    EXPECT_EQ(M420QePrintImageOrg(face.c_str(), nullptr), 0x800006);
    EXPECT_LE(prt_->StatusQueries() - start, static_cast<size_t>(kPrintWaitQueries) + 1);
}

TEST_F(Print, RibbonNineteenTurnsTheCardAfterProgressTwo) {
    Ribbon(19);
    TurnOverUnit(true);
    const std::string front = Face();
    const std::string back = Face();
    prt_->QueueMainWords({kReady, 0x0405004D, 0x0405004D, 0x0405004D, 0x0605004D, kReady});
    prt_->QueueProgress({0, 0, 0, 2, 0});
    t710::VTUsbSetTimeOut(1234, 2345);
    ASSERT_EQ(M420QePrintImageOrg(front.c_str(), back.c_str()), 0);
    int readMs = 0, writeMs = 0;
    VTUsbGetTimeOut(&readMs, &writeMs);
    EXPECT_EQ(readMs, 1234);  // the long time-outs of this ribbon end with the print
    EXPECT_EQ(writeMs, 2345);
    EXPECT_EQ(PrintTraffic(), (Strings{"rgnK", "Black", "rgnO", "OverCort", "rgnO", "OverCort", "R", "rgnK", "Black",
                                       "rgnO", "OverCort", "rgnO", "OverCort"}));
    // An empty back key prints one side, also for this ribbon.
    prt_->QueueMainWords({kReady, 0x0605004D, kReady});
    ASSERT_EQ(M420QePrintImageOrg(front.c_str(), ""), 0);
    EXPECT_EQ(PrintTraffic(), (Strings{"rgnK", "Black", "rgnO", "OverCort", "rgnO", "OverCort"}));
}

TEST_F(Print, TurnOverWithoutItsAnswerEndsTheJobBeforeTheBack) {
    TurnOverUnit(true);
    const std::string front = Face();
    const std::string back = Face();
    // One wait for a first answer, as a host that set its time-outs gets;
    // the write time-out stays the configured one. The configured ones come
    // back at the end.
    ASSERT_EQ(VTTcpSetTimeOutOrg(2000, 3500), 0);
    struct Restore {
        ~Restore() { t710::VTTcpSetTimeOut(3500, 3500, false); }
    } restore;
    struct Fault {
        vtsim::PacketFaultSpec reply;
        int code;
    } faults[] = {{{vtsim::PacketFault::NoReply}, 0x180800C},
                  {{vtsim::PacketFault::WrongHead}, 0x5010005},
                  {{vtsim::PacketFault::FirstZero}, 0x6000000},
                  {{vtsim::PacketFault::ShortReply, 4}, 0x6000001}};
    for (int ribbon : {4, 19}) {
        Ribbon(ribbon);
        for (const Fault& f : faults) {
            char trace[48];
            std::snprintf(trace, sizeof trace, "ribbon %d, code 0x%x", ribbon, f.code);
            SCOPED_TRACE(trace);
            prt_->TakeRequests();
            // Ribbon 19 turns the card once the first poll reports the front done.
            if (ribbon == 19) prt_->QueueProgress({0, 2});
            prt_->QueueFaultFor({0x1B, 0x52, 0x00}, f.reply);
            EXPECT_EQ(M420QePrintImageOrg(front.c_str(), back.c_str()), f.code);
            const std::vector<vtsim::PacketRequest> all = prt_->Requests();
            ASSERT_FALSE(all.empty());
            // Nothing after the turn-over: no back plane and no other wait.
            EXPECT_EQ(Bytes(all.back().head.begin(), all.back().head.end()), (Bytes{0x1B, 0x52, 0x00, 0x00}));
            const Strings frontOnly = ribbon == 19 ? Strings{"rgnK", "Black", "rgnO", "OverCort", "rgnO", "OverCort", "R"}
                                                   : Strings{"rgnK", "Black", "rgnO", "OverCort", "R"};
            EXPECT_EQ(PrintTraffic(), frontOnly);
        }
    }
}

TEST_F(Print, RegionsAreCardPixelsBesideTheMargins) {
    namespace card = t710::VTDRAW::card;
    t710::VTDRAW::ImgUtilJobParam* job = card::GetCardJobParam();
    ASSERT_EQ(M420QeClearCanvasOrg(), 0);
    ASSERT_EQ(M420QeReadyCanvasOrg(0, 0), 0);  // the shipped settings place the card (3, 9)
    ASSERT_EQ(M420QeSetKRgnOrg(2.54, 5.08, 10, 5, true, false), 0);
    ASSERT_EQ(job->blackRegions[0].size(), 1u);
    const t710::VTDRAW::PrintRegion& r = job->blackRegions[0].back();
    EXPECT_EQ(std::vector<int>({r.firstLine, r.firstByte, r.lineCount, r.byteCount}),
              std::vector<int>({30 + 3, 60 + 9, 118, 59}));
    EXPECT_EQ(job->blackErase[0], 0);
    ASSERT_EQ(M420QeSetPrintRgnAndOffsetOrg(0, 0, 1016, 656, false), 0);  // the handle's own area
    EXPECT_EQ(M420QeSetYmcRgnOrg(-0.2, 0, 5, 5, true, true, false), 0x1000001);
    ASSERT_EQ(M420QeClearCanvasOrg(), 0);
    EXPECT_TRUE(job->blackRegions[0].empty());
}
