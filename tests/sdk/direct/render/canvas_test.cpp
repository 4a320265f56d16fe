// The card canvas in process: the mode and preset tables, scaled element
// rectangles, pictures from memory, stretched text and its repair, the draw
// API's clamps and shared flags, and the card job settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/M420DrawApi.h"
#include "render/T710CanvasEngine.h"
#include "render/T710CardJobParam.h"
#include "render/T710LayerStore.h"
#include "runtime/T710DrawObject.h"

using namespace t710::VTDRAW;
using cximage::CxImage;

namespace {

constexpr int kCanvasBuildFail = 0x5808000, kPointerNull = 0x580800D, kPortraitFail = 0x5808019;

// The profile, the mirror switch and the rotation are shared by all engines, so each test sets
// known values first and puts the profile and rotation back at its end. Declare it before the
// engines: it is then destroyed after them.
struct Settings {
    Settings() {
        SetSharedMirrorOutput(false);
        SharedEngineProfile() = EngineProfile{};
        SharedEngineProfile().sharpenAfterConversion = true;
        VTDirectDraw::SetPrtRotate180(0);
    }
    ~Settings() {
        SharedEngineProfile() = EngineProfile{};
        VTDirectDraw::SetPrtRotate180(0);
    }
};

// Returns a reference into the calling thread's layer list. The list must not be empty, so check
// that the draw succeeded first, and read the element before another draw can move it.
const LayerElement& LastColour() { return GetTLSLayerStore()->colourList.back(); }
const LayerElement& LastK() { return GetTLSLayerStore()->kList.back(); }

// Bitmap fixtures: rows as strings, top row first, '#' ink.
CxImage Bitmap(const std::vector<std::string>& rows) {
    CxImage img;
    img.Create(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 24);
    // The image starts all white, so only ink has to be written. Its width comes from the first
    // row; no other row may be longer.
    img.Clear(0xFF);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == '#') {
                // Image rows count from the bottom: with four strings, the top one (r = 0) goes to
                // image row 3. Each pixel takes three bytes.
                uint8_t* p = img.GetBits(static_cast<int>(rows.size() - 1 - r)) + 3 * c;
                p[0] = p[1] = p[2] = 0;
            }
    return img;
}

// The reverse of Bitmap, so a result can be compared with a fixture as text. A pixel counts as
// white only if its first two bytes are 255, so a grey left by a repair would show as ink.
std::vector<std::string> Rows(const CxImage& img) {
    std::vector<std::string> out;
    for (int r = img.GetHeight() - 1; r >= 0; --r) {
        std::string row;
        const uint8_t* p = img.GetBits(r);
        for (int c = 0; c < img.GetWidth(); ++c) row += p[3 * c] == 255 && p[3 * c + 1] == 255 ? '.' : '#';
        out.push_back(row);
    }
    return out;
}

// A row of background with ink in columns from to from + n - 1, which must lie within the width:
// InkRun(41, 30, 80) inks columns 41 to 70.
std::string InkRun(int from, int n, int width) {
    std::string s(width, '.');
    for (int i = 0; i < n; ++i) s[from + i] = '#';
    return s;
}

}  // namespace

TEST(CardCanvas, ModesAndPresetsAsOneTable) {
    Settings settings;
    // After the inputs come the sizes of the colour canvas, the K canvas and the space callers
    // draw in, then the resolution and the print area's offset and size.
    struct Case {
        int colour, k, portrait;
        bool offsetPosition, rotate;
        int cw, ch, kw, kh, spaceW, spaceH, dpi, mx, my, areaW, areaH;
    };
    // In the 300 dpi rows the drawing space stays 1016 x 656 whatever the canvases are. Colour
    // mode 1 doubles both sides and mode 3 the long side only; K modes 2 and 3 stretch the long
    // side by 2 and 4. So 1/3 in portrait gives 1312 x 2032 and 656 x 4064. Portrait print areas
    // are not always the landscape ones swapped: with rotation alone the long side is 1016 in
    // landscape and 1011 in portrait.
    const Case cases[] = {
        {2, 1, 0, false, false, 1016, 656, 1016, 656, 1016, 656, 300, 0, 0, 1016, 656},
        {1, 3, 1, false, false, 1312, 2032, 656, 4064, 656, 1016, 300, 0, 0, 656, 1016},
        {3, 2, 0, false, false, 2032, 656, 2032, 656, 1016, 656, 300, 0, 0, 1016, 656},
        {3, 2, 1, false, false, 656, 2032, 656, 2032, 656, 1016, 300, 0, 0, 656, 1016},
        {0, 0, 0, false, false, 2112, 1324, 2112, 1324, 2112, 1324, 600, 45, 25, 2022, 1275},
        {2, 1, 0, true, true, 1016, 656, 1016, 656, 1016, 656, 300, 2, 9, 1011, 638},
        {2, 1, 0, true, false, 1016, 656, 1016, 656, 1016, 656, 300, 3, 9, 1011, 638},
        {2, 1, 0, false, true, 1016, 656, 1016, 656, 1016, 656, 300, 6, 18, 1016, 638},
        {2, 1, 1, true, true, 656, 1016, 656, 1016, 656, 1016, 300, 9, 2, 638, 1011},
        {2, 1, 1, false, true, 656, 1016, 656, 1016, 656, 1016, 300, 18, 6, 638, 1011},
        {0, 0, 1, true, true, 1324, 2112, 1324, 2112, 1324, 2112, 600, 25, 45, 1275, 2022},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colour << "/" << c.k << " portrait " << c.portrait << " offset "
                                        << c.offsetPosition << " rotate " << c.rotate);
        // The offset switch, the rotation and the portrait flag must be set before the canvas is
        // readied, because the sizes and the print area are worked out there.
        SharedEngineProfile().offsetPosition = c.offsetPosition;
        VTDirectDraw::SetPrtRotate180(c.rotate);
        VTDirectDrawEngine e;
        e.portrait = c.portrait;
        ASSERT_EQ(e.gdiReadyCanvas(c.colour, c.k), 0);
        EXPECT_EQ(e.canvasWidth(), c.cw);
        EXPECT_EQ(e.canvasHeight(), c.ch);
        EXPECT_EQ(e.kCanvasWidth(), c.kw);
        EXPECT_EQ(e.kCanvasHeight(), c.kh);
        int w = 0, h = 0;
        e.GetCanvasSize(w, h);
        EXPECT_EQ(w, c.spaceW);
        EXPECT_EQ(h, c.spaceH);
        EXPECT_EQ(e.dpi(), c.dpi);
        // The print area is shared, not held by the engine, so it is read before the next case
        // readies another canvas.
        const PrintArea area = SharedPrintArea();
        EXPECT_EQ(area.offsetX, c.mx);
        EXPECT_EQ(area.offsetY, c.my);
        EXPECT_EQ(area.width, c.areaW);
        EXPECT_EQ(area.height, c.areaH);
        EXPECT_TRUE(e.canvasCreatedFlag());
    }
}

TEST(CardCanvas, BadModeLeavesTheColourCanvasAndNoCanvas) {
    Settings settings;
    VTDirectDrawEngine e;
    // Colour mode 2 is valid and K mode 7 is not. The colour size is already set when the call
    // fails, so a plausible width does not mean there is a canvas; only the created flag tells.
    EXPECT_EQ(e.gdiReadyCanvas(2, 7), kCanvasBuildFail);
    EXPECT_EQ(e.canvasWidth(), 1016);
    EXPECT_EQ(e.canvasHeight(), 656);
    EXPECT_FALSE(e.canvasCreatedFlag());
    EXPECT_EQ(e.gdiReadyCanvas(4, 1), kCanvasBuildFail);
    EXPECT_FALSE(e.canvasCreatedFlag());
}

TEST(CardCanvas, ElementRectanglesScaleIntoEachCanvas) {
    Settings settings;
    VTDirectDrawEngine e;
    // Colour mode 3 doubles horizontal values and K mode 3 multiplies them by four, while y and
    // height stay. So x 100 and width 200 become 200 and 400 in colour, 400 and 800 in K.
    ASSERT_EQ(e.gdiReadyCanvas(3, 3), 0);
    e.codeColor[0] = 200;  // coloured: a colour element and its white K copy
    ASSERT_EQ(e.gdiDrawBarCode("12345678", 0, 100, 50, 200, 80), 0);
    const LayerElement& c = LastColour();
    EXPECT_EQ(std::vector<int>({c.x, c.y, c.w, c.h}), std::vector<int>({200, 50, 400, 80}));
    const LayerElement& k = LastK();
    EXPECT_EQ(std::vector<int>({k.x, k.y, k.w, k.h}), std::vector<int>({400, 50, 800, 80}));

    // Anti-aliased colour: everything doubled; text keeps its bitmap size.
    VTDirectDrawEngine aa;
    ASSERT_EQ(aa.gdiReadyCanvas(1, 1), 0);
    // A non-zero colour sends the text to the colour list. Only its position is scaled afterwards,
    // since the bitmap is already drawn at the canvas's scale.
    aa.textColor[0] = 255;
    ASSERT_EQ(aa.gdiDrawTextW(100, 50, 300, 100, u"Card", 0), 0);
    const LayerElement& t = LastColour();
    EXPECT_EQ(t.x, 200);
    EXPECT_EQ(t.y, 100);
    EXPECT_EQ(t.w, t.image->GetWidth());
    EXPECT_EQ(t.h, t.image->GetHeight());

    VTDirectDrawEngine k2;
    ASSERT_EQ(k2.gdiReadyCanvas(2, 2), 0);
    // The text colour is left at its default here and the element is looked for in the K list,
    // where x is doubled by K mode 2 and y is kept.
    ASSERT_EQ(k2.gdiDrawTextW(100, 50, 300, 100, u"Card", 0), 0);
    EXPECT_EQ(LastK().x, 200);
    EXPECT_EQ(LastK().y, 50);
}

TEST(CardCanvas, BufferPicturesAreCutToTheCardSpace) {
    Settings settings;
    CxImage src;
    src.Create(40, 20, 24);
    src.Clear(0x40);
    std::vector<uint8_t> png;
    ASSERT_TRUE(src.Encode(png, cximage::CXIMAGE_FORMAT_PNG));
    VTDirectDrawEngine e;
    ASSERT_EQ(e.gdiReadyCanvas(2, 1), 0);
    // The picture would reach from 1000 to 1100, but the space ends at 1016, so 16 columns remain.
    // The picture gets an element in each list, and both are cut alike.
    ASSERT_EQ(e.gdiDrawImageBuffer(png.data(), static_cast<unsigned>(png.size()), 4, 0, 1000, 10, 100, 50), 0);
    EXPECT_EQ(LastColour().w, 16);
    EXPECT_EQ(LastColour().x, 1000);
    EXPECT_EQ(LastK().w, 16);
    // The three failing calls below must leave the list as long as it is now: a null buffer, a PNG
    // cut off after 8 bytes, and a position at 2000 that lies wholly outside the space. Each has
    // its own code.
    const size_t before = GetTLSLayerStore()->colourList.size();
    EXPECT_EQ(e.gdiDrawImageBuffer(nullptr, 10, 4, 0, 10, 10, 100, 50), kPointerNull);
    EXPECT_EQ(e.gdiDrawImageBuffer(png.data(), 8, 4, 0, 10, 10, 100, 50),
              0x580800B);
    EXPECT_EQ(e.gdiDrawImageBuffer(png.data(), static_cast<unsigned>(png.size()), 4, 0, 2000, 10, 100, 50),
              0x580800C);
    EXPECT_EQ(GetTLSLayerStore()->colourList.size(), before);
    // A full picture takes each list's canvas.
    VTDirectDrawEngine f;
    ASSERT_EQ(f.gdiReadyCanvas(3, 3), 0);
    // The rectangle is all zeros and is not used: a full picture covers the whole canvas of each
    // list, 2 x 1016 wide in colour and 4 x 1016 in K.
    ASSERT_EQ(f.gdiDrawImageBuffer(png.data(), static_cast<unsigned>(png.size()), 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(LastColour().type, LAYER_FULLIMAGE);
    EXPECT_EQ(LastColour().w, 2032);
    EXPECT_EQ(LastK().w, 4064);
    // Turned by 90: both elements get the turned size.
    f.imageRotation = 90;
    // Turning swaps 100 x 50 to 50 x 100 before the stretch, so the widths are 50 times 2 and 50
    // times 4 while both heights are 100.
    ASSERT_EQ(f.gdiDrawImageBuffer(png.data(), static_cast<unsigned>(png.size()), 4, 0, 10, 10, 100, 50), 0);
    EXPECT_EQ(LastColour().w, 2 * 50);
    EXPECT_EQ(LastColour().h, 100);
    EXPECT_EQ(LastK().w, 4 * 50);
    EXPECT_EQ(LastK().h, 100);
}

TEST(CardCanvas, AntiAliasedCommitIsShrunk) {
    Settings settings;
    VTDirectDrawEngine e;
    // Colour mode 1 draws on 2032 x 1312 and the commit brings that down to 1016 x 656. The K
    // canvas of mode 2 is not shrunk: its mask stays 2032 wide.
    ASSERT_EQ(e.gdiReadyCanvas(1, 2), 0);
    e.codeColor[2] = 255;
    ASSERT_EQ(e.gdiDrawQRCode("card", 0, 10, 10, 200, 200), 0);
    char name[64];
    // The length passes in the room for the name. The name returned by the commit is then the key
    // under which the two layer images are found.
    int len = sizeof name;
    ASSERT_EQ(e.gdiCommitCanvas(name, &len), 0);
    CxImage* colour = nullptr;
    CxImage* mask = nullptr;
    ASSERT_EQ(e.LayerComps(name, colour, mask), 0);
    EXPECT_EQ(colour->GetWidth(), 1016);
    EXPECT_EQ(colour->GetHeight(), 656);
    EXPECT_EQ(mask->GetWidth(), 2032);
    EXPECT_EQ(mask->GetHeight(), 656);
}

TEST(CardText, StretchFollowsTheLongSide) {
    Settings settings;
    // Draws K text on a fresh engine and returns the bitmap's size, so the cases share no state.
    // Sizes are compared with each other rather than with fixed numbers, which would depend on the
    // font.
    auto size = [](int colour, int k, int portrait, std::u16string text, int rotation = 0) {
        VTDirectDrawEngine e;
        e.portrait = portrait;
        EXPECT_EQ(e.gdiReadyCanvas(colour, k), 0);
        e.textRotation = rotation;
        std::unique_ptr<CxImage> img;
        int w = 400, h = 100;
        EXPECT_EQ(e.drawTextW(text, w, h, true, img), 0);
        return std::make_pair(img->GetWidth(), img->GetHeight());
    };
    const auto one = size(2, 1, 0, u"HHHH");
    const auto two = size(2, 2, 0, u"HHHH");
    EXPECT_EQ(two.first, 2 * one.first);
    EXPECT_EQ(two.second, one.second);
    const auto upright1 = size(2, 1, 1, u"HHHH");
    const auto upright2 = size(2, 2, 1, u"HHHH");
    // In portrait the card's long side is vertical, so K mode 2 doubles the height and leaves the
    // width alone.
    EXPECT_EQ(upright2.first, upright1.first);
    EXPECT_EQ(upright2.second, 2 * upright1.second);
    // Turned by 90 in landscape the stretch stays horizontal: 2W x H becomes 2H x W.
    const auto turned = size(2, 2, 0, u"HHHH", 90);
    EXPECT_EQ(turned.first, 2 * one.second);
    EXPECT_EQ(turned.second, one.first);
}

TEST(CardText, ColourTextOnTheAntiAliasedCanvasIsTwiceAsLarge) {
    Settings settings;
    // The height passed in as 100 is overwritten with that of the drawn bitmap, and that is what
    // the lambda returns.
    auto height = [](int colour, bool kText) {
        VTDirectDrawEngine e;
        EXPECT_EQ(e.gdiReadyCanvas(colour, 1), 0);
        std::unique_ptr<CxImage> img;
        int w = 400, h = 100;
        EXPECT_EQ(e.drawTextW(u"HH", w, h, kText, img), 0);
        return h;
    };
    const int plain = height(2, false), k = height(1, true), aa = height(1, false);
    EXPECT_EQ(k, plain);
    // Text drawn at twice the size need not be exactly twice as high after rounding to whole
    // pixels, hence the margin of two. K text on the same engine keeps its plain size, because K
    // mode 1 has no stretch.
    EXPECT_GE(aa, 2 * plain - 2);
    EXPECT_LE(aa, 2 * plain + 2);
}

TEST(CardText, RepairFixtures) {
    const int W = 80;
    struct Case {
        const char* what;
        std::vector<std::string> in, out;
    };
    const std::string blank(W, '.');
    // In the first case columns 1 to 40 and 41 to 70 meet end to end one row apart; the upper run
    // moves down and the two form columns 1 to 70. Two runs of 10 meet in the same way but are
    // left alone.
    const Case cases[] = {
        {"40 then 30 one row higher becomes one 70 run",
         {blank, InkRun(41, 30, W), InkRun(1, 40, W), blank},
         {blank, blank, InkRun(1, 70, W), blank}},
        {"10 then 10 stays", {blank, InkRun(11, 10, W), InkRun(1, 10, W), blank},
         {blank, InkRun(11, 10, W), InkRun(1, 10, W), blank}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CxImage img = Bitmap(c.in);
        EXPECT_EQ(VTDirectDrawEngine::RepairSmallKText(img, 2), 0);
        EXPECT_EQ(Rows(img), c.out);
    }
    // A one-pixel diagonal, from column 12 in the top row to column 1 in the bottom row. It is all
    // steps between rows, so it shows that the repair does not flatten slanted strokes.
    std::vector<std::string> diagonal;
    for (int r = 0; r < 12; ++r) diagonal.push_back(InkRun(12 - r, 1, 20));
    CxImage d = Bitmap(diagonal);
    EXPECT_EQ(VTDirectDrawEngine::RepairSmallKText(d, 2), 0);
    EXPECT_EQ(Rows(d), diagonal);
    CxImage untouched = Bitmap(cases[0].in);
    // With 1 as the second argument the function returns 1 and does not touch the image. A return
    // of 0 does not mean that something changed: the cases above that stay as they were return 0
    // too.
    EXPECT_EQ(VTDirectDrawEngine::RepairSmallKText(untouched, 1), 1);
    EXPECT_EQ(Rows(untouched), cases[0].in);
}

TEST(CardDrawApi, ClampsMarkersAndSharedFlags) {
    Settings settings;
    auto* e = new VTDirectDrawEngine();
    // The handle is the engine's own address, so the test can look at the fields behind each call.
    // The engine is given up through DestroyPrtDraw at the end and must not be deleted here as
    // well.
    m420::PDHandle h = e;
    // Levels outside the range, 0 and 6, fall back to 500, the same weight as level 1.
    const std::pair<int, int> weights[] = {{0, 500}, {6, 500}, {3, 700}, {5, 900}, {1, 500}};
    for (auto [level, weight] : weights) {
        m420::PDSetTextFontWeight(h, level);
        EXPECT_EQ(e->textWeight, weight) << level;
    }
    // Turning strong text off stores the marker -10 in the weight field, so a reader of textWeight
    // cannot take every value as a real weight. The bold flag stays off.
    m420::PDSetTextIsStrong(h, 0);
    EXPECT_EQ(e->textWeight, -10);
    EXPECT_FALSE(e->bold);
    // Sharpness is held within 0 to 10: 12 becomes 10, -1 becomes 0 and 7 is kept.
    const std::pair<int, int> sharp[] = {{12, 10}, {-1, 0}, {7, 7}};
    for (auto [in, stored] : sharp) {
        m420::PDSetImgSharpLv(h, static_cast<int8_t>(in));
        EXPECT_EQ(e->sharpenLevel, stored) << in;
    }
    // Only the shared X offset changes; Y is passed back as it was. The last argument of the two
    // setters below decides which value the getter returns: 5 from the engine after false, the
    // shared 11 after true.
    SetSharedPrintOffset(11, SharedPrintArea().offsetY);
    EXPECT_EQ(m420::PDSetCommonElementOffsetEx(h, 5, 7, false), 0);
    EXPECT_EQ(m420::PDGetCommonElementOffsetXEx(h), 5);
    EXPECT_EQ(m420::PDSetCommonPrintRgnEx(h, 1000, 600, true), 0);
    EXPECT_EQ(m420::PDGetCommonElementOffsetXEx(h), 11);
    EXPECT_EQ(m420::PDGetPrintPortrait(nullptr), kPointerNull);
    EXPECT_EQ(m420::PDGetCommonElementOffsetYEx(nullptr), kPointerNull);
    EXPECT_EQ(m420::PDReadyCanvas(h, 2, 1), 0);
    // The orientation is fixed while a canvas exists, because its sizes were worked out from it.
    // Once the canvas is cleared the same call succeeds.
    EXPECT_EQ(m420::PDSetPrintPortrait(h, 1), kPortraitFail);
    m420::PDSetIfClearCanvas(h);
    EXPECT_EQ(m420::PDSetPrintPortrait(h, 1), 0);
    EXPECT_EQ(m420::PDGetPrintPortrait(h), 1);
    m420::PDSetPrintPortrait(h, 0);
    EXPECT_EQ(m420::PDReadyCanvas(h, 2, 1), 0);
    char name[64];
    // A commit without a length pointer is refused before it uses up the canvas, so the caller can
    // try again.
    EXPECT_EQ(m420::PDCommitCanvas(h, name, nullptr), kPointerNull);
    EXPECT_TRUE(e->canvasCreatedFlag());
    CxImage* c = nullptr;
    CxImage* m = nullptr;
    EXPECT_EQ(m420::PDLayerComps(h, nullptr, &c, &m), kPointerNull);
    EXPECT_STREQ(m420::PDGetCurrentKeyPath(h), "");
    EXPECT_STREQ(m420::PDGetCurrentKeyPath(nullptr), "");
    // The threshold comes in the same call as the algorithm number. When the algorithm is refused,
    // the threshold of 12 must not be stored either.
    const int threshold = e->waterMarkThreshold;
    EXPECT_NE(m420::PDSetWaterMarkHalftoneAlgorithm(h, 9, 12), 0);
    EXPECT_EQ(e->waterMarkThreshold, threshold);
    EXPECT_EQ(m420::PDSetTextDecorate(nullptr, 1, 1, 1, 1), kPointerNull);
    m420::PDSetTextColor(nullptr, 1, 2, 3);  // nothing happens
    // 0x1FF does not fit into a byte and is stored as 0xFF. Masking and clamping would both give
    // this, so the check does not tell them apart.
    m420::PDSetTextColor(h, 0x1FF, 2, 3);
    EXPECT_EQ(e->textColor[0], 0xFF);
    m420::DestroyPrtDraw(h);
}

TEST(CardJob, ResolutionTypesPerSide) {
    namespace card = t710::VTDRAW::card;
    // The pointer leads to the live settings, so the later calls show through it. The test does
    // not put side 1 or the half-panel offset back, so do not count on their defaults after it.
    ImgUtilJobParam* p = card::GetCardJobParam();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->colourLines, 1016);
    EXPECT_EQ(p->colourBytes, 656);
    EXPECT_EQ(p->overlayErase[0], 1);
    // A pair that is not found changes nothing: side 0 keeps its line count and its data mode.
    EXPECT_EQ(card::ImgUtilSetResolutionType(4, 1, 0), card::kJobResolutionNotFound);
    EXPECT_EQ(p->card[0].colourLines, 1016);
    EXPECT_EQ(p->card[0].colourDataMode, 1);
    // The last argument picks the side. Side 1 gets 2 x 1016 colour lines and 4 x 1016 black
    // lines, while side 0 keeps 1016.
    EXPECT_EQ(card::ImgUtilSetResolutionType(2, 4, 1), 0);
    EXPECT_EQ(p->card[1].colourLines, 2032);
    EXPECT_EQ(p->card[1].blackLines, 4064);
    EXPECT_EQ(p->card[1].blackDataMode, 4);
    EXPECT_EQ(p->card[0].blackLines, 1016);
    EXPECT_EQ(card::ImgUtilSetResolutionType(1, 3, 0), card::kJobResolutionNotFound);
    EXPECT_EQ(card::ImgUtilSetHalfFilmOffset(-1.0), card::kJobInvalidParameter);
    // The stored value agrees with 10 mm at 300 dots per inch: 10 / 25.4 x 300 is 118.1, kept as
    // 118.
    EXPECT_EQ(card::ImgUtilSetHalfFilmOffset(10.0), 0);
    EXPECT_EQ(p->halfPanelOffset, 118);
}

TEST(CardCanvas, SharpenedAfterTheConversionOnlyInTheColourMode) {
    Settings settings;
    CxImage src;
    src.Create(200, 100, 24);
    for (int y = 0; y < 100; ++y) {
        uint8_t* p = src.GetBits(y);
        // The picture has one vertical edge, 60 on the left and 200 on the right. Sharpening works
        // on differences between neighbouring pixels, so a flat picture could not show whether it
        // ran.
        for (int x = 0; x < 200; ++x) p[3 * x] = p[3 * x + 1] = p[3 * x + 2] = x < 100 ? 60 : 200;
    }
    std::vector<uint8_t> png;
    ASSERT_TRUE(src.Encode(png, cximage::CXIMAGE_FORMAT_PNG));
    // Runs a whole job, from canvas to commit, with one halftone mode and one sharpness level, and
    // returns the colour layer's bytes. They are copied out because the engine is gone when the
    // lambda returns.
    auto commit = [&](int halftone, int sharpness) {
        VTDirectDrawEngine e;
        EXPECT_EQ(e.gdiReadyCanvas(2, 1), 0);
        e.SetAddImageMode(halftone, 127);
        e.sharpenLevel = sharpness;
        EXPECT_EQ(e.gdiDrawImageBuffer(png.data(), static_cast<unsigned>(png.size()), 4, 1, 100, 100, 200, 100), 0);
        char name[64];
        int len = sizeof name;
        EXPECT_EQ(e.gdiCommitCanvas(name, &len), 0);
        CxImage* colour = nullptr;
        CxImage* mask = nullptr;
        EXPECT_EQ(e.LayerComps(name, colour, mask), 0);
        return std::vector<uint8_t>(colour->GetBits(0), colour->GetBits(0) + colour->GetSize());
    };
    // With halftone mode 0 a sharpness of 10 must change the bytes; with mode 3 it must change
    // none. Settings has switched on sharpening after the conversion, so both halves run with it
    // enabled.
    EXPECT_NE(commit(0, 0), commit(0, 10));
    EXPECT_EQ(commit(3, 0), commit(3, 10));
}
