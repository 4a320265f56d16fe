// The thread's print-job settings through the operations: region mapping
// onto the mirrored planes, erase modes, the half-panel offset, ribbon
// options, the registry of ended threads.
#include <stdlib.h>

#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "ops/T710CanvasOps.h"
#include "ops/T710Ops.h"
#include "render/T710CanvasEngine.h"
#include "render/T710JobParam.h"
#include "render/T710PanelPlanes.h"
#include "render/T710PlaneOutput.h"

#include <lzo/lzo1x.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include "runtime/T710Error.h"

using namespace t710;
using namespace t710::VTDRAW;

class JobParam : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/t710jobXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        setenv("TMPDIR", tmpl, 1);
        ASSERT_EQ(T710InitLibraryOrg(), 0);
        ASSERT_EQ(T710ClearCanvasOrg(), 0);
        ASSERT_EQ(T710ReadyCanvasOrg(0, 0), 0);
        p_ = GetTLSImgUtil(false);
        ASSERT_NE(p_, nullptr);
    }
    void TearDown() override {
        ImgUtilIsNeedRotate180(0);
        VTDirectDraw::SetPrtRotate180(0);
        EXPECT_EQ(T710ExitLibraryOrg(), 0);
    }
    ImgUtilJobParam* p_ = nullptr;
};

TEST_F(JobParam, RegionsMapOntoTheMirroredPlane) {
    struct { bool rotate; int line, byte; } cases[] = {{false, 1831, 25}, {true, 45, 1063}};
    for (const auto& c : cases) {
        ImgUtilIsNeedRotate180(c.rotate ? 1 : 0);
        ASSERT_EQ(T710SetKRgnOrg(0, 0, 10, 10, 1, 1), 0);
        ASSERT_EQ(p_->blackRegions[0].size(), 1u);
        const PrintRegion& r = p_->blackRegions[0].back();
        EXPECT_EQ(r.firstLine, c.line) << c.rotate;
        EXPECT_EQ(r.firstByte, c.byte);
        EXPECT_EQ(r.lineCount, 236);
        EXPECT_EQ(r.byteCount, 236);
        ASSERT_EQ(T710SetKRgnOrg(0, 0, 0, 0, 1, 1), 0);  // all zero: the list empties
        EXPECT_TRUE(p_->blackRegions[0].empty());
    }
    ImgUtilIsNeedRotate180(0);
    // Reaching line 2112 fails and leaves the list.
    ASSERT_EQ(T710SetCoatRgnOrg(5, 5, 10, 10, 0, 0), 0);
    EXPECT_EQ(T710SetCoatRgnOrg(-2, 0, 10, 10, 0, 0), static_cast<int>(SDK_libVTImgUtils_COMM_InvalidParameter));
    EXPECT_EQ(T710SetCoatRgnOrg(0, 0, 90, 10, 0, 0), static_cast<int>(SDK_libVTImgUtils_COMM_InvalidParameter));
    EXPECT_EQ(p_->overlayRegions[1].size(), 1u);
    // A fill region on an erase list empties it first; the switch follows.
    ASSERT_EQ(T710SetYmcRgnOrg(1, 1, 5, 5, 1, 1, 1), 0);
    ASSERT_EQ(T710SetYmcRgnOrg(2, 2, 5, 5, 1, 1, 0), 0);
    EXPECT_EQ(p_->colourRegions[0].size(), 2u);
    EXPECT_EQ(p_->colourBlackRemoval[0], 0);
    ASSERT_EQ(T710SetYmcRgnOrg(3, 3, 5, 5, 1, 0, 1), 0);
    EXPECT_EQ(p_->colourRegions[0].size(), 1u);
    EXPECT_EQ(p_->colourErase[0], 0);
    EXPECT_EQ(p_->colourBlackRemoval[0], 1);
    EXPECT_EQ(T710SetYmcRgnOrg(3, 3, 5, 5, 2, 0, 1), static_cast<int>(SDK_libVTRetransfer710_COMM_IsParBeyond));
    // The canvas clear empties the six lists.
    ASSERT_EQ(T710ClearCanvasOrg(), 0);
    for (int s = 0; s < 2; ++s)
        EXPECT_TRUE(p_->overlayRegions[s].empty() && p_->colourRegions[s].empty() && p_->blackRegions[s].empty());
}

TEST_F(JobParam, OffsetAndRibbonOptions) {
    struct { double mm; int code, px; } offsets[] = {
        {43.0106, 0, 1016}, {43.0107, static_cast<int>(SDK_libVTImgUtils_CombinePrint_HalfFilmOffsetIsInvalid), 1016},
        {-1.0, 0, -24}};
    for (const auto& c : offsets) {
        EXPECT_EQ(T710SetHalfRibbonOffsetOrg(c.mm), c.code) << c.mm;
        EXPECT_EQ(p_->halfPanelOffset, c.px) << c.mm;
    }
    char buf[8];
    std::strcpy(buf, "256");
    EXPECT_EQ(T710SetFilmOptOrg(1, 1, buf, sizeof buf), static_cast<int>(SDK_libVTRetransfer710_COMM_IsParBeyond));
    std::strcpy(buf, "abc");
    EXPECT_EQ(T710SetFilmOptOrg(1, 1, buf, sizeof buf), 0);  // no number reads as 0
    EXPECT_EQ(T710SetFilmOptOrg(1, 0, buf, 1), static_cast<int>(SDK_libVTRetransfer710_COMM_IsParBeyond));
    EXPECT_EQ(T710SetFilmOptOrg(0, 2, buf, sizeof buf), static_cast<int>(SDK_libVTImgUtils_CombinePrint_FilmOptKeyNotSet));
    EXPECT_EQ(T710SetFilmOptOrg(0, 3, buf, sizeof buf), static_cast<int>(SDK_libVTRetransfer710_COMM_IsParBeyond));
    EXPECT_EQ(ImgUtilSetFilmOpt(0, 5, buf, sizeof buf), static_cast<int>(SDK_libVTImgUtils_CombinePrint_FilmOptKeyNotSet));
    std::strcpy(buf, "xyz");
    ASSERT_EQ(T710SetFilmOptOrg(1, 2, buf, sizeof buf), 0);
    char three[3];
    EXPECT_EQ(T710SetFilmOptOrg(0, 2, three, sizeof three), static_cast<int>(SDK_libVTImgUtils_COMM_InvalidParameter));
    char four[4];
    ASSERT_EQ(T710SetFilmOptOrg(0, 2, four, sizeof four), 0);
    EXPECT_STREQ(four, "xyz");
    // An unterminated buffer is read no further than its length.
    char raw[300];
    std::memset(raw, 'a', sizeof raw);
    EXPECT_EQ(ImgUtilSetFilmOpt(1, 2, raw, sizeof raw), static_cast<int>(SDK_libVTImgUtils_COMM_InvalidParameter));
    EXPECT_EQ(ImgUtilSetFilmOpt(1, 2, raw, 260), 0);
}

TEST_F(JobParam, EndedThreadsStayUntilTheRegistryHoldsMoreThanTwenty) {
    for (int i = 0; i < 25; ++i) std::thread([] { ASSERT_NE(GetTLSImgUtil(false), nullptr); }).join();
    // Each creation purges once the registry holds more than 20: never more than 21 stay.
    EXPECT_LE(RegisteredImgUtils(), 21u);
    EXPECT_GE(RegisteredImgUtils(), 2u);
}

namespace {

cximage::CxImage Canvas(uint8_t b, uint8_t g, uint8_t r) {
    cximage::CxImage img;
    img.Create(2112, 1324, 24);
    for (int y = 0; y < 1324; ++y) {
        uint8_t* p = img.GetBits(y);
        for (int x = 0; x < 2112; ++x) p[3 * x] = b, p[3 * x + 1] = g, p[3 * x + 2] = r;
    }
    return img;
}

// Plane byte (line j, byte i) is image pixel (column j, row i from the top).
uint8_t At(std::vector<uint8_t>& plane, int j, int i) { return PanelPlanes::Body(plane)[static_cast<size_t>(j) * 1324 + i]; }

}  // namespace

TEST_F(JobParam, PlanesFromTheCommittedImages) {
    struct { uint8_t b, g, r, y, m, c; } colours[] = {
        {255, 255, 255, 0, 0, 0}, {0, 0, 0, 255, 255, 255}, {0, 0, 255, 255, 255, 0}};
    PanelPlanes planes;
    for (const auto& c : colours) {
        cximage::CxImage img = Canvas(c.b, c.g, c.r);
        ASSERT_EQ(FillYmcInsData(planes, &img, true, *p_), 0);
        EXPECT_EQ(At(planes.yellow, 100, 100), c.y);
        EXPECT_EQ(At(planes.magenta, 2111, 1323), c.m);
        EXPECT_EQ(At(planes.cyan, 0, 0), c.c);
    }
    cximage::CxImage img = Canvas(255, 255, 255);
    EXPECT_EQ(FillYmcInsData(planes, &img, false, *p_), 1);  // no colour content: not sent
    EXPECT_TRUE(planes.yellow.empty());

    // One kind-1 fill region with black removal: black inside gives 0, other
    // pixels 254 AND the inverted channel, everything outside 0.
    ASSERT_EQ(T710SetYmcRgnOrg(0, 0, 10, 10, 1, 0, 1), 0);
    const PrintRegion r = p_->colourRegions[0].back();
    cximage::CxImage mixed = Canvas(255, 255, 255);
    mixed.GetBits(1323 - r.firstByte)[3 * r.firstLine] = 0;  // a grey-blue pixel at the region's first corner
    uint8_t* black = mixed.GetBits(1323 - (r.firstByte + 1)) + 3 * (r.firstLine + 1);
    black[0] = black[1] = black[2] = 0;
    ASSERT_EQ(FillYmcInsData(planes, &mixed, true, *p_), 0);
    EXPECT_EQ(At(planes.yellow, r.firstLine, r.firstByte), 254);
    EXPECT_EQ(At(planes.magenta, r.firstLine, r.firstByte), 0);
    EXPECT_EQ(At(planes.cyan, r.firstLine + 1, r.firstByte + 1), 0);
    EXPECT_EQ(At(planes.yellow, r.firstLine + 1, r.firstByte + 1), 0);
    EXPECT_EQ(At(planes.yellow, r.firstLine - 1, r.firstByte), 0);
    EXPECT_EQ(p_->colourBlackRemoval[0], 0);  // cleared by the fill

    // A mask black everywhere prints black everywhere.
    cximage::CxImage mask = Canvas(0, 0, 0);
    ASSERT_EQ(FillKInsData(planes, &mask, true, *p_), 0);
    EXPECT_EQ(At(planes.black, 7, 9), 255);
    // A watermark of the wrong size is refused; no watermark with the erase
    // switch on gives the overlay value outside the regions.
    cximage::CxImage narrow;
    narrow.Create(2111, 1324, 24);
    EXPECT_EQ(FillOInsData(planes, &narrow, *p_, "HeatSeal"),
              static_cast<int>(SDK_libVTImgUtils_COMM_InvalidParameter));
    EXPECT_TRUE(planes.overlay.empty());
    EXPECT_EQ(FillOInsData(planes, nullptr, *p_, "HeatSeal"), 0);  // nothing to print on the overlay
    EXPECT_TRUE(planes.overlay.empty());
    ASSERT_EQ(T710SetCoatRgnOrg(0, 0, 10, 10, 1, 1), 0);
    ASSERT_EQ(FillOInsData(planes, nullptr, *p_, "HeatSeal"), 0);
    const PrintRegion o = p_->overlayRegions[0].back();
    EXPECT_EQ(At(planes.overlay, 0, 0), 200);
    EXPECT_EQ(At(planes.overlay, o.firstLine, o.firstByte), 0);
    cximage::CxImage wm;
    wm.Create(2112, 1324, 8);
    wm.Clear(0x55);
    ASSERT_EQ(T710SetCoatRgnOrg(0, 0, 0, 0, 1, 1), 0);
    ASSERT_EQ(FillOInsData(planes, &wm, *p_, "HeatSeal"), 0);
    EXPECT_EQ(At(planes.overlay, 3, 3), static_cast<uint8_t>(~0x55) & 200);  // a bitwise AND, not a scale
}

TEST_F(JobParam, WhiteLineFixStretchesTheCardEdgesForThisJobOnly) {
    EngineConfig& cfg = SharedEngineConfig();
    const bool savedOn = cfg.whiteLineOn;
    const int saved[4] = {cfg.whiteTop, cfg.whiteDown, cfg.whiteLeft, cfg.whiteRight};
    cfg.whiteLineOn = true;
    cfg.whiteTop = 10;
    cfg.whiteRight = 45;
    cfg.whiteLeft = 0;
    cfg.whiteDown = 0;
    cximage::CxImage img;
    img.Create(2112, 1324, 24);
    for (int y = 0; y < 1324; ++y) {
        uint8_t* p = img.GetBits(1323 - y);
        for (int x = 0; x < 2112; ++x) p[3 * x] = static_cast<uint8_t>(y), p[3 * x + 1] = static_cast<uint8_t>(x);
    }
    ASSERT_EQ(FixWhiteLineProc(img), 0);
    for (int y = 15; y <= 34; ++y) EXPECT_EQ(img.GetBits(1323 - y)[3 * 500], 25 + (y - 15) / 2) << y;
    EXPECT_EQ(img.GetBits(1323 - 14)[3 * 500], 14);  // above the band: untouched
    // The left margin takes the first 45 card columns, each twice.
    for (int x : {0, 1, 88, 89}) EXPECT_EQ(img.GetBits(1323 - 600)[3 * x + 1], static_cast<uint8_t>(45 + x / 2)) << x;
    // A card at x offset 0 gets no left stretch; the setting stays for later jobs.
    ASSERT_EQ(T710SetPrintRgnAndOffsetOrg(0, 25, 2022, 1275, 0), 0);
    cximage::CxImage again = img;
    ASSERT_EQ(FixWhiteLineProc(again), 0);
    EXPECT_EQ(cfg.whiteRight, 45);
    EXPECT_EQ(again.GetBits(1323 - 600)[3 * 0 + 1], img.GetBits(1323 - 600)[3 * 0 + 1]);
    cfg.whiteLineOn = savedOn;
    cfg.whiteTop = saved[0];
    cfg.whiteDown = saved[1];
    cfg.whiteLeft = saved[2];
    cfg.whiteRight = saved[3];
}

TEST_F(JobParam, PlanesCompressBehindTheirHeadAndDumpAsWritten) {
    std::vector<uint8_t> plane(2112 * 1324 + 32, 0);
    for (int i = 0; i < 32; ++i) plane[i] = static_cast<uint8_t>(0xA0 + i);
    for (size_t i = 32; i < plane.size(); i += 977) plane[i] = static_cast<uint8_t>(i);
    std::vector<uint8_t> out;
    ASSERT_EQ(CompressPlane(plane, out), 0);
    ASSERT_LT(out.size(), plane.size() / 10);
    const uint32_t count = out[4] | (out[5] << 8) | (out[6] << 16);
    EXPECT_EQ(count, out.size() - 32 + 24);
    EXPECT_EQ(out[7], plane[7]);
    for (int i : {0, 3, 8, 31}) EXPECT_EQ(out[i], plane[i]) << i;
    // The body decompresses to the plane bytes.
    std::vector<uint8_t> back(plane.size() - 32);
    lzo_uint n = back.size();
    ASSERT_EQ(lzo1x_decompress_safe(out.data() + 32, out.size() - 32, back.data(), &n, nullptr), LZO_E_OK);
    ASSERT_EQ(n, back.size());
    EXPECT_TRUE(std::equal(back.begin(), back.end(), plane.begin() + 32));

    // The dump appends each buffer as written, in order, under the layer name.
    SharedEngineConfig().prnOutput = true;
    const std::string path = PrnOutputPath();
    ASSERT_FALSE(path.empty());
    unlink(path.c_str());
    const uint8_t a[3] = {1, 2, 3}, b[2] = {9, 8};
    ASSERT_EQ(PrnOutput(a, sizeof a), 0);
    ASSERT_EQ(PrnOutput(b, sizeof b), 0);
    SharedEngineConfig().prnOutput = false;
    ASSERT_EQ(PrnOutput(a, sizeof a), 0);  // off: nothing written
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    uint8_t got[8] = {};
    EXPECT_EQ(std::fread(got, 1, sizeof got, f), 5u);
    std::fclose(f);
    EXPECT_EQ(std::vector<uint8_t>(got, got + 5), (std::vector<uint8_t>{1, 2, 3, 9, 8}));
}
