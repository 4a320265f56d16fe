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
