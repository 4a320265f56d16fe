// Canvas life, the facade's checks, rectangles, regions, commit and the
// canvas-to-canvas copy, checked pixel by pixel on small canvases.
#include "render_test_util.h"

#include <sys/stat.h>

using namespace rtest;

class CanvasOps : public DrawTest {};

// Margins are taken off both sides: 2112 - 2 * 45 = 2022 and 1324 - 2 * 25 = 1274. The 10 x 10
// canvas with offsets of 6 comes to 10 - 12 = -2, hence the check for a centre at or below 0.
TEST_F(CanvasOps, CreateKeepsGeometryAndPrintableSize) {
    CanvasContext* c = C(Canvas(2112, 1324, 1, 1, 45, 25));
    EXPECT_EQ(c->m_iCenterWidth, 2022);
    EXPECT_EQ(c->m_iCenterHeight, 1274);
    // The last two arguments give the centre size outright and win over the derived one: the
    // height stays 1275 although the margins alone would leave 1274.
    CanvasContext* d = C(m_draw.CreateCanvas(2112, 1324, 1, 1, 600, 45, 25, 2022, 1275));
    m_canvases.push_back(d);
    EXPECT_EQ(d->m_iCenterHeight, 1275);
    // Offsets beyond half the size are accepted as given.
    EXPECT_LE(C(Canvas(10, 10, 1, 1, 6, 6))->m_iCenterWidth, 0);
    // Defaults the drawing code relies on.
    EXPECT_EQ(c->m_iSymbology, 20);
    EXPECT_EQ(c->m_iFontWeight, 400);
    EXPECT_EQ(c->m_iIsLandScape, 1);
    EXPECT_EQ(c->m_iCharSpacingUnit, -1);
}

TEST_F(CanvasOps, MissingImplementationAndNullCanvas) {
    DrawContext broken;
    broken.DropImplForTest();
    int idx = -1, w = 0, h = 0;
    EXPECT_EQ(broken.CreateCanvas(10, 10, 1, 1, 300, 0, 0, 0, 0), nullptr);
    // The address 1 is no canvas, so the call may answer 30103 only if the implementation is
    // checked before the pointer is read.
    EXPECT_EQ(broken.CommitCanvas(reinterpret_cast<void*>(1)), 30103u);
    // A null canvas still gives 30103 here, not the 30100 expected below: the missing
    // implementation is reported first.
    EXPECT_EQ(broken.DrawRectangle(nullptr, 0, 0, 1, 1, &idx), 30103u);
    EXPECT_EQ(broken.GetCanvasSize(nullptr, w, h), 30103u);
    EXPECT_EQ(broken.SetTextIsStrong(nullptr, 1), 30103u);
    broken.SetSaveTempImage(0);  // answers nothing, changes nothing

    // With the implementation in place, the same kind of call reports the null canvas as 30100.
    EXPECT_EQ(m_draw.SetTextIsStrong(nullptr, 1), 30100u);
    EXPECT_EQ(m_draw.SetTextFont(nullptr, "Liberation Sans", 10.0f), 30100u);
    EXPECT_EQ(m_draw.CommitCanvas(nullptr), 30100u);
    EXPECT_EQ(m_draw.DrawRectangle(nullptr, 0, 0, 1, 1, &idx), 30100u);
    EXPECT_EQ(m_draw.ClearCanvas(nullptr), 30100u);
    EXPECT_EQ(m_draw.GetCanvasSize(nullptr, w, h), 30100u);

    void* c = Canvas(10, 10);
    EXPECT_EQ(m_draw.SetTextIsStrong(c, 0), 0u);
    // Switching strong text off stores a weight of -10. It does not bring back the 400 that a new
    // canvas starts with.
    EXPECT_EQ(C(c)->m_iFontWeight, -10);
}

TEST_F(CanvasOps, PreviewPathDefaultsToTheUsersOwnDirectory) {
    DrawContext::SetPreViewPath(nullptr);
    const std::string p = DrawContext::GetPreViewPath();
    EXPECT_FALSE(p.empty());
    EXPECT_EQ(p.find('\\'), std::string::npos);
    struct stat st;
    // The last character, the closing slash, is cut off so that lstat looks at the entry itself.
    // With the slash kept, a symbolic link would be followed and the directory behind it checked
    // instead.
    ASSERT_EQ(lstat(p.substr(0, p.size() - 1).c_str(), &st), 0) << p;
    // The mask 077 covers the group and other bits: mode 0700 leaves 0 and passes, mode 0755
    // leaves 055 and fails.
    EXPECT_EQ(st.st_mode & 077, 0u);
    DrawContext::SetPreViewPath((m_dir + "/").c_str());
    // The path is static and shared by the contexts, so building another one must not put the
    // default back.
    DrawContext second;  // a set path stays
    EXPECT_EQ(DrawContext::GetPreViewPath(), m_dir + "/");
}

TEST_F(CanvasOps, EmptyCommitIsWhiteAtTheScaledSize) {
    void* c = Canvas(6, 4, 2, 1);
    int w = 0, h = 0;
    // Before the first commit there is no picture to measure or change, so both calls answer
    // 30115. After the commit the size is 6 * 2 = 12 by 4 * 1 = 4.
    EXPECT_EQ(m_draw.GetCanvasSize(c, w, h), 30115u);
    EXPECT_EQ(m_draw.ModifyBrightness(c, 10), 30115u);
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
    ASSERT_EQ(m_draw.GetCanvasSize(c, w, h), 0u);
    EXPECT_EQ(w, 12);
    EXPECT_EQ(h, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x) EXPECT_EQ(Pix(c, x, y), kWhite);
}

TEST_F(CanvasOps, RectangleFillsTheScaledDeviceRectangle) {
    void* c = Canvas(40, 20, 2, 1);
    ASSERT_EQ(m_draw.SetRectangle(c, 0x102030, 1, 0, 1), 0u);
    int idx = -1;
    ASSERT_EQ(m_draw.DrawRectangle(c, 10, 5, 20, 10, &idx), 0u);
    EXPECT_EQ(idx, 0);
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 80; ++x) {
            // The scale applies to x alone: columns 10 * 2 = 20 up to, not including, (10 + 20) *
            // 2 = 60. Rows stay at 5 up to 15.
            const bool in = x >= 20 && x < 60 && y >= 5 && y < 15;
            EXPECT_EQ(Pix(c, x, y), in ? (Rgb{0x10, 0x20, 0x30}) : kWhite) << x << "," << y;
        }
}

TEST_F(CanvasOps, RectangleRangeAndWholeCanvas) {
    // Positions count from the margins of 3 and 2, so x = -3 is canvas column 0. The upper bound
    // is inclusive: 17 + 3 = 20 equals the width and is accepted, while 18 + 3 = 21 is refused.
    void* c = Canvas(20, 10, 1, 1, 3, 2);
    int idx = -1;
    EXPECT_EQ(m_draw.DrawRectangle(c, -3, -2, 1, 1, &idx), 0u);            // canvas corner
    EXPECT_EQ(m_draw.DrawRectangle(c, 20 - 3, 0, 1, 1, &idx), 0u);         // last accepted x
    EXPECT_EQ(m_draw.DrawRectangle(c, 20 - 3 + 1, 0, 1, 1, &idx), 30101u);
    EXPECT_EQ(m_draw.DrawRectangle(c, -4, 0, 1, 1, &idx), 30101u);
    // The two refused calls must leave no element behind.
    EXPECT_EQ(C(c)->m_vecDrawElemets.size(), 2u);
    EXPECT_EQ(m_draw.DrawRectangle(c, 0, 0, 0, 0, &idx), 0u);              // whole canvas, margins too
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
    EXPECT_EQ(Pix(c, 0, 0), kBlack);
    // This corner is what proves the whole-canvas rectangle, because the 1 x 1 rectangles do not
    // reach it. Black is the fill of a canvas on which SetRectangle was not called.
    EXPECT_EQ(Pix(c, 19, 9), kBlack);
}

TEST_F(CanvasOps, LaterElementsCoverEarlierOnes) {
    void* c = Canvas(10, 10);
    int idx = -1;
    m_draw.SetRectangle(c, 0xFF0000, 1, 0, 1);
    m_draw.DrawRectangle(c, 0, 0, 6, 6, &idx);
    // The colour is taken when a rectangle is drawn, not at commit, so this change leaves the red
    // rectangle red.
    m_draw.SetRectangle(c, 0x0000FF, 1, 0, 1);
    m_draw.DrawRectangle(c, 3, 3, 6, 6, &idx);
    m_draw.SetRectangle(c, 0x00FF00, 0, 0, 1);  // outline only
    // One row high, so its outline covers the whole of row 9 even without a fill.
    m_draw.DrawRectangle(c, 0, 9, 10, 1, &idx);
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
    EXPECT_EQ(Pix(c, 1, 1), (Rgb{255, 0, 0}));
    // Pixel (4,4) lies in both squares, 0 to 5 and 3 to 8, and shows the later one.
    EXPECT_EQ(Pix(c, 4, 4), (Rgb{0, 0, 255}));
    EXPECT_EQ(Pix(c, 5, 9), (Rgb{0, 255, 0}));
}

struct RegionCase {
    const char* name;
    std::vector<tDrawRegion> regions;
    // expected at the black pixel (1,1), the red pixel (2,1) and the black pixel (7,1)
    Rgb at11, at21, at71;
};

// The result starts out white, and what no keep region copies stays white. That is why (7,1) is
// white after a keep of columns 0 to 3. The colour list has two meanings: for an erase (type 1) it
// names the colours that survive, for a keep with removal (type 2, iRemove 1) the colours that are
// dropped.
TEST_F(CanvasOps, RegionsTable) {
    auto region = [](int type, int x, int y, int w, int h, int remove, std::vector<int> colours) {
        tDrawRegion r;
        r.iRegionType = type;
        r.iX = x; r.iY = y; r.iWidth = w; r.iHeight = h; r.iRemove = remove;
        // The count is not checked against the array; the cases below pass one colour at most.
        for (size_t i = 0; i < colours.size(); ++i) r.aColors[i] = colours[i];
        r.iColorCount = static_cast<int>(colours.size());
        return r;
    };
    const Rgb red{255, 0, 0};
    const RegionCase cases[] = {
        {"one erase without colours whitens everything", {region(1, 0, 0, 4, 4, 0, {})}, kWhite, kWhite, kWhite},
        {"keep region copies back whole", {region(2, 0, 0, 4, 4, 0, {})}, kBlack, red, kWhite},
        {"whole keep then erase of black keeps black", {region(2, 0, 0, 10, 4, 0, {}), region(1, 0, 0, 4, 4, 0, {0})},
         kBlack, kWhite, kBlack},
        {"keep with removal and no colours drops only black", {region(2, 0, 0, 10, 4, 1, {})}, kWhite, red, kWhite},
        {"keep with removal of red", {region(2, 0, 0, 10, 4, 1, {0xFF0000})}, kBlack, kWhite, kBlack},
        {"negative origin is raised to 0, oversize clipped", {region(2, -5, -5, 100, 100, 0, {})}, kBlack, red, kBlack},
        {"zero size is skipped", {region(2, 0, 0, 0, 4, 0, {})}, kWhite, kWhite, kWhite},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        void* c = Committed(10, 4);
        // The pixels are put in after the commit, since another commit would draw the canvas anew
        // from its elements and lose them.
        Put(*C(c)->m_pCanvas, 1, 1, kBlack);
        Put(*C(c)->m_pCanvas, 2, 1, red);
        Put(*C(c)->m_pCanvas, 7, 1, kBlack);
        // The regions are set directly, past the checks of AddKeepRegion and AddEraseRegion, so
        // that negative, oversized and empty ones reach the processing as they stand.
        C(c)->m_vecRegions = tc.regions;
        ASSERT_EQ(DrawContextImpl().ProcessRegionsSelf(C(c)), 0u);
        EXPECT_EQ(Pix(c, 1, 1), tc.at11);
        EXPECT_EQ(Pix(c, 2, 1), tc.at21);
        EXPECT_EQ(Pix(c, 7, 1), tc.at71);
    }
}

TEST_F(CanvasOps, RegionColourListLimits) {
    void* c = Canvas(10, 10, 1, 1, 1, 1);
    int colours[17] = {0};
    // Sixteen colours are the most a region takes; 17 are refused for both kinds.
    EXPECT_EQ(m_draw.AddKeepRegion(c, 0, 0, 5, 5, 1, colours, 17), 30101u);
    EXPECT_EQ(m_draw.AddEraseRegion(c, 0, 0, 5, 5, colours, 17), 30101u);
    EXPECT_EQ(m_draw.AddKeepRegion(c, 0, 0, 5, 5, 1, colours, 16), 0u);
    // A null list counts as no colours, whatever count comes with it: the stored count is 0, not
    // 3.
    EXPECT_EQ(m_draw.AddKeepRegion(c, 0, 0, 5, 5, 1, nullptr, 3), 0u);
    // With the margin, 10 + 1 = 11 lies beyond the width of 10. The refusal adds nothing, so two
    // regions are stored.
    EXPECT_EQ(m_draw.AddEraseRegion(c, 10, 0, 5, 5, colours, 1), 30101u);
    ASSERT_EQ(C(c)->m_vecRegions.size(), 2u);
    EXPECT_EQ(C(c)->m_vecRegions[0].iX, 1);  // margins added
    EXPECT_EQ(C(c)->m_vecRegions[0].iColorCount, 16);
    EXPECT_EQ(C(c)->m_vecRegions[1].iColorCount, 0);
    // All zeros mean the whole canvas: the stored width is the full 10, not the 8 between the
    // margins.
    EXPECT_EQ(m_draw.AddEraseRegion(c, 0, 0, 0, 0, nullptr, 0), 0u);
    EXPECT_EQ(C(c)->m_vecRegions[2].iWidth, 10);
}

TEST_F(CanvasOps, RecommitLosesPostCommitChanges) {
    void* c = Canvas(4, 4);
    int idx = -1;
    m_draw.SetRectangle(c, 0x646464, 1, 0, 1);
    m_draw.DrawRectangle(c, 0, 0, 0, 0, &idx);
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
    ASSERT_EQ(m_draw.ModifyBrightness(c, 10), 0u);
    // 0x64 is 100, and brightness 10 adds 10 to each channel. The second commit redraws from the
    // elements, so the value is 100 again.
    EXPECT_EQ(Pix(c, 0, 0), (Rgb{110, 110, 110}));
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
    EXPECT_EQ(Pix(c, 0, 0), (Rgb{100, 100, 100}));
}

TEST_F(CanvasOps, ToneTables) {
    void* c = Committed(4, 1);
    CxImage& img = *C(c)->m_pCanvas;
    Put(img, 0, 0, Rgb{250, 0, 128});
    Put(img, 1, 0, Rgb{200, 100, 50});
    ASSERT_EQ(m_draw.ModifyBrightness(c, 10), 0u);
    // 250 + 10 is held at 255, while 0 and 128 simply rise by 10. The contrast and brightness
    // calls with 0 that follow must change nothing.
    EXPECT_EQ(Pix(c, 0, 0), (Rgb{255, 10, 138}));
    ASSERT_EQ(m_draw.ModifyContrast(c, 0), 0u);
    ASSERT_EQ(m_draw.ModifyBrightness(c, 0), 0u);
    EXPECT_EQ(Pix(c, 0, 0), (Rgb{255, 10, 138}));
    ASSERT_EQ(m_draw.ModifySaturation(c, -100), 0u);  // grey only
    const Rgb g = Pix(c, 1, 0);
    EXPECT_NEAR(g.r, g.g, 2);
    EXPECT_NEAR(g.g, g.b, 2);
    ASSERT_EQ(m_draw.ModifyContrast(c, -100), 0u);
    // Contrast -100 pulls every value to the middle, 128.
    EXPECT_EQ(Pix(c, 0, 0), (Rgb{128, 128, 128}));
    ASSERT_EQ(m_draw.UnsharpMask(c, 2.5f, 1.0f, 256), 0u);  // threshold above every difference
    EXPECT_EQ(Pix(c, 0, 0), (Rgb{128, 128, 128}));
}

TEST_F(CanvasOps, CopyCanvasImgTypes) {
    // Two 24-bit pixels take 6 bytes, and the row is padded to 8. Stride / width would give 4
    // bytes a pixel and read the second pixel from the wrong place.
    auto make = [&]() {
        void* src = Committed(2, 2);  // two pixels wide: 3 bytes a pixel, not stride / width
        void* dst = Committed(2, 2);
        Put(*C(src)->m_pCanvas, 0, 0, kBlack);
        Put(*C(src)->m_pCanvas, 1, 0, Rgb{255, 0, 0});
        Put(*C(dst)->m_pCanvas, 1, 1, Rgb{0, 0, 255});
        return std::make_pair(src, dst);
    };
    auto [s1, d1] = make();
    ASSERT_EQ(m_draw.CopyCanvasImg(s1, d1, 1), 0u);
    EXPECT_EQ(Pix(d1, 0, 0), kBlack);
    EXPECT_EQ(Pix(d1, 1, 0), kWhite);            // red is not copied by type 1
    EXPECT_EQ(Pix(d1, 1, 1), (Rgb{0, 0, 255}));  // kept
    EXPECT_EQ(Pix(s1, 0, 0), kBlack);            // source unchanged

    auto [s2, d2] = make();
    ASSERT_EQ(m_draw.CopyCanvasImg(s2, d2, 2), 0u);
    EXPECT_EQ(Pix(d2, 0, 0), kBlack);
    EXPECT_EQ(Pix(s2, 0, 0), kWhite);            // cut from the source
    EXPECT_EQ(Pix(s2, 1, 0), (Rgb{255, 0, 0}));

    auto [s3, d3] = make();
    ASSERT_EQ(m_draw.CopyCanvasImg(s3, d3, 7), 0u);  // any other type: every visible colour
    EXPECT_EQ(Pix(d3, 1, 0), (Rgb{255, 0, 0}));
    auto [s4, d4] = make();
    ASSERT_EQ(m_draw.CopyCanvasImg(s4, d4, 0), 0u);  // the mask copy changes nothing
    EXPECT_EQ(Pix(d4, 0, 0), kWhite);

    void* big = Committed(3, 2);
    // The sizes must agree: 2 x 2 into 3 x 2 is refused with 101 and the target stays untouched.
    EXPECT_EQ(m_draw.CopyCanvasImg(s1, big, 1), 101u);
    EXPECT_EQ(Pix(big, 0, 0), kWhite);
    void* raw = Canvas(2, 2);
    EXPECT_EQ(m_draw.CopyCanvasImg(raw, d1, 1), 30115u);
    EXPECT_EQ(m_draw.CopyCanvasImg(nullptr, d1, 1), 30100u);
}

TEST_F(CanvasOps, ClearCanvasFreesElementsAndCommittedImage) {
    // Leak checking (ASan) catches an element image that is not freed.
    void* c = m_draw.CreateCanvas(20, 20, 1, 1, 300, 0, 0, 0, 0);
    int idx = -1;
    m_draw.SetBarCode(c, 20, false, 0.0, 0);
    ASSERT_EQ(m_draw.DrawBarCode(c, 0, 0, 10, 10, "AB12", &idx), 0u);
    ASSERT_EQ(m_draw.DrawBarCode(c, 0, 0, 10, 10, "CD34", &idx), 0u);
    ASSERT_EQ(m_draw.DrawRectangle(c, 1, 1, 2, 2, &idx), 0u);
    // Indexes start at 0 and run on across the kinds of element: two barcodes take 0 and 1, the
    // rectangle 2.
    EXPECT_EQ(idx, 2);
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
    EXPECT_EQ(m_draw.ClearCanvas(c), 0u);
}

TEST_F(CanvasOps, ZeroSizeImageElementFailsTheCommit) {
    void* c = Canvas(10, 10);
    int idx = -1;
    ASSERT_EQ(m_draw.DrawBarCode(c, 0, 0, 5, 5, "X1", &idx), 0u);
    // The width is set to zero after the draw call, so that the commit itself meets the bad
    // element. It must then leave no picture behind, not a half-drawn one.
    C(c)->m_vecDrawElemets[0].iDrawW = 0;
    EXPECT_EQ(m_draw.CommitCanvas(c), 30122u);
    EXPECT_EQ(C(c)->m_pCanvas, nullptr);
}
