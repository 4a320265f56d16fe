// The canvas engine in process: placement and layer rules, the canvas life,
// commits and their queries, halftones against a Python reading of the
// arithmetic, text and picture loading.
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

#include <gif_lib.h>
#include <gtest/gtest.h>

#include "render/T710CanvasEngine.h"
#include "render/T710EngineParallel.h"
#include "runtime/T710Error.h"
#include "runtime/VTTools.h"

using namespace t710;
using namespace t710::VTDRAW;
using cximage::CxImage;

namespace {

// Tests the canvas engine by drawing, then reading the elements back from the calling thread's
// layer store, or by committing and fetching the composed colour image and mask by the name the
// commit returned. Drawing needs gdiReadyCanvas first, and a successful commit closes the canvas
// again. Mirroring, the profile name, the print area and the debug flag are shared beyond one
// engine object, so the fixture or the tests put them back. Expected results come from worked
// positions, from stored digests, or from outside tools started through Shell, which returns their
// output and exit code.
std::string Shell(const std::string& cmd, int* rc = nullptr) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    // When the pipe cannot be opened rc is left untouched, which is why callers that check it
    // start it at -1.
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int status = pclose(p);
    if (rc) *rc = WEXITSTATUS(status);
    return out;
}

// A top-down pixel of a 24-bit picture as 0xRRGGBB.
int Px(const CxImage& img, int x, int y) {
    // Rows are stored bottom-up, so the top row of a picture 10 high is GetBits(9), and a pixel's
    // bytes run blue, green, red. The factor 3 makes this usable for 24-bit pictures alone; an
    // 8-bit mask has to go through IncreaseBpp(24) first.
    const uint8_t* p = img.GetBits(img.GetHeight() - 1 - y) + 3 * x;
    return (p[2] << 16) | (p[1] << 8) | p[0];
}

std::unique_ptr<CxImage> Solid(int w, int h, uint8_t v) {
    auto img = std::make_unique<CxImage>();
    img->Create(w, h, 24);
    img->Clear(v);
    return img;
}

// The directory is shared by the whole suite, while the engine object is new for each test.
// Settings held outside the engine object survive from test to test.
class Engine : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array,
        // and tmp_ is copied from it afterwards.
        char tmpl[] = "/tmp/t710renderXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp_ = tmpl;
        // Tools started later through Shell inherit this directory too.
        setenv("TMPDIR", tmpl, 1);
    }
    static void TearDownTestSuite() { Shell("rm -rf '" + tmp_ + "'"); }
    void SetUp() override {
        // Shared by all engines, so set for each test. With the mirror on, what is drawn at the
        // left of the canvas appears at the right of a committed picture, and several pixel checks
        // below count on that.
        SetSharedMirrorOutput(true);
        VTDirectDraw::SetPrtRotate180(0);
        e_ = std::make_unique<VTDirectDrawEngine>();
    }
    std::string File(const std::string& name) const { return tmp_ + "/" + name; }
    // len goes in as the size of the buffer. The returned name is the key under which LayerComps
    // finds the committed pictures.
    std::string Commit() {
        char name[64];
        int len = sizeof name;
        EXPECT_EQ(e_->gdiCommitCanvas(name, &len), 0);
        return name;
    }
    static std::string tmp_;
    std::unique_ptr<VTDirectDrawEngine> e_;
};
std::string Engine::tmp_;

TEST_F(Engine, PlacementChecksTheTopLeftCornerAgainstTheMargins) {
    auto img = Solid(4, 4, 0);
    EXPECT_EQ(e_->gdiDrawQRCode("x", 0, 0, 0, 10, 10), static_cast<int>(SDK_libVTPrtDraw_GDI_IsNotBegain));
    ASSERT_EQ(e_->gdiReadyCanvas(), 0);
    EXPECT_EQ(e_->canvasWidth(), 2112);
    EXPECT_EQ(e_->canvasHeight(), 1324);
    // Positions are shifted by the margins, 45 across and 25 down, before they are checked against
    // the canvas. 2067 + 45 = 2112 and 1299 + 25 = 1324 are just accepted, and so is -45 + 45 = 0;
    // one step further on either side is refused. The far corner is not checked: the code at 2112
    // lies wholly beyond the canvas.
    struct { int x, y, code; } cases[] = {
        {2067, 1299, 0}, {2068, 0, static_cast<int>(SDK_libVTPrtDraw_GDI_OutOfPrintRegion)},
        {-45, -25, 0},   {-46, 0, static_cast<int>(SDK_libVTPrtDraw_GDI_OutOfPrintRegion)},
        {0, 1300, static_cast<int>(SDK_libVTPrtDraw_GDI_OutOfPrintRegion)},
        {0, -26, static_cast<int>(SDK_libVTPrtDraw_GDI_OutOfPrintRegion)},
    };
    for (const auto& c : cases) EXPECT_EQ(e_->gdiDrawQRCode("x", 0, c.x, c.y, 10, 10), c.code) << c.x << "," << c.y;
    const auto& k = GetTLSLayerStore()->kList;
    // Two of the six draws were accepted, and a refused one leaves no element behind.
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].x, 2112);
    EXPECT_EQ(k[0].y, 1324);
    EXPECT_EQ(k[1].x, 0);  // -45 lands on column 0
    EXPECT_EQ(k[1].y, 0);
}

TEST_F(Engine, ColourDecidesTheLayers) {
    ASSERT_EQ(e_->gdiReadyCanvas(), 0);
    DrawLayerStore* store = GetTLSLayerStore();
    // Pure black goes to the K list alone. Any other colour, even blue 1, goes to the colour list
    // and adds an entry to the K list as well; noAbsBlack sends pure black the same way.
    struct { uint8_t r, g, b; int noAbsBlack; size_t colour, k; } cases[] = {
        {0, 0, 0, 0, 0, 1}, {255, 0, 0, 0, 1, 1}, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 0, 1, 1}};
    for (const auto& c : cases) {
        // Emptied for each case, so that the list sizes count one draw.
        e_->gdiClearCanvas();
        e_->codeColor[0] = c.r, e_->codeColor[1] = c.g, e_->codeColor[2] = c.b;
        ASSERT_EQ(e_->gdiDrawQRCode("layers", c.noAbsBlack, 10, 10, 200, 200), 0);
        EXPECT_EQ(store->colourList.size(), c.colour) << int(c.r) << " " << c.noAbsBlack;
        EXPECT_EQ(store->kList.size(), c.k);
        const CxImage& kimg = *store->kList[0].image;
        bool anyBlack = false;
        for (int y = 0; y < kimg.GetHeight(); ++y)
            for (int x = 0; x < kimg.GetWidth(); ++x) anyBlack |= Px(kimg, x, y) == 0;
        // A knock-out copy is white where the code has ink; a K element keeps its black.
        EXPECT_EQ(anyBlack, c.colour == 0);
        EXPECT_EQ(e_->colourContent(), c.colour != 0);
    }
}

TEST(RotatedOrigin, TurnsAboutTheOldCorner) {
    // The box turns clockwise about (x, y), and the result is the top left corner of its new
    // bounding box. At 90 degrees the height of 20 reaches to the left, 100 - 20 = 80; at 180 both
    // sides go back, to 70 and 30; at 270 the width goes up, 50 - 30 = 20. At 45 degrees 100 - 20
    // * 0.7071 = 85.86 gives 86. Angles outside 0 to 360 wrap: -90 acts as 270 and 450 as 90.
    struct { int x, y, w, h; double a; int nx, ny; } cases[] = {
        {100, 50, 30, 20, 0, 100, 50},     {100, 50, 30, 20, 90, 80, 50},  {100, 50, 30, 20, 180, 70, 30},
        {100, 50, 30, 20, 270, 100, 20},   {100, 50, 30, 20, 360, 100, 50}, {100, 50, 30, 20, -90, 100, 20},
        {100, 50, 30, 20, 45, 86, 50},     {0, 0, 10, 10, 450, -10, 0},
    };
    for (const auto& c : cases) {
        int x = 0, y = 0;
        GetRotatedOrigin(c.x, c.y, c.w, c.h, c.a, x, y);
        EXPECT_EQ(x, c.nx) << c.a;
        EXPECT_EQ(y, c.ny) << c.a;
    }
}

TEST_F(Engine, PortraitOnlyBeforeTheCanvasAndCommitResetsIt) {
    ASSERT_EQ(e_->SetPrintPortrait(1), 0);
    ASSERT_EQ(e_->gdiReadyCanvas(), 0);
    EXPECT_EQ(e_->canvasWidth(), 1324);
    // Upright, the two margins change places along with the canvas sides.
    EXPECT_EQ(SharedPrintArea().offsetX, 25);
    EXPECT_EQ(SharedPrintArea().offsetY, 45);
    // With a canvas open the orientation is fixed: the call fails and the old value stays.
    EXPECT_EQ(e_->SetPrintPortrait(0), static_cast<int>(SDK_libVTPrtDraw_GDI_SetPrintPortraitFail));
    EXPECT_EQ(e_->portrait, 1);
    Commit();
    EXPECT_EQ(e_->portrait, 0);
    EXPECT_FALSE(e_->canvasCreatedFlag());
    EXPECT_EQ(e_->gdiDrawQRCode("x", 0, 0, 0, 10, 10), static_cast<int>(SDK_libVTPrtDraw_GDI_IsNotBegain));
}

TEST_F(Engine, AnotherThreadsCanvasRestoresTheSharedMargins) {
    ASSERT_EQ(e_->gdiReadyCanvas(), 0);
    // A last argument of 1 writes the margins every thread uses, 0 sets an area for the calling
    // thread.
    ASSERT_EQ(e_->SetPrintOffset(7, 9, 1), 0);
    EXPECT_EQ(SharedPrintArea().offsetX, 7);
    // Opening a canvas on any thread puts the shared margins back to 45 and 25, so this thread
    // loses its 7 and 9. The join makes sure that has happened before they are read.
    std::thread([] { VTDirectDrawEngine other; EXPECT_EQ(other.gdiReadyCanvas(), 0); }).join();
    EXPECT_EQ(SharedPrintArea().offsetX, 45);
    EXPECT_EQ(SharedPrintArea().offsetY, 25);
    // An own area counts only for its thread.
    ASSERT_EQ(e_->SetPrintOffset(0, 0, 0), 0);
    ASSERT_EQ(e_->gdiDrawQRCode("own", 0, 0, 0, 10, 10), 0);
    // The thread's own margin of 0 puts the element on column 0; the shared one would have put it
    // on 45.
    EXPECT_EQ(GetTLSLayerStore()->kList.back().x, 0);
}

TEST_F(Engine, CommitsKeepTheLastThreeAndNameThemByThreadAndCounter) {
    CxImage* c = nullptr;
    CxImage* m = nullptr;
    // Drops what earlier tests committed, so that the count of three starts from nothing.
    e_->gdiClearPrtImgPathList();
    EXPECT_EQ(e_->LayerComps("none", c, m), static_cast<int>(SDK_libVTPrtDraw_GDI_HaveNoImgIndex));
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(e_->gdiReadyCanvas(), 0);
        // Read before the commit, because the name is built from the value the counter has at that
        // moment: thread 4321 with counter 7 gives "43217".
        const uint64_t counter = VTDirectDrawEngine::CommitCounter();
        names.push_back(Commit());
        EXPECT_EQ(names.back(), std::to_string(gettid()) + std::to_string(counter));
    }
    // Four commits with room for three push out the oldest, so the first name is no longer known
    // while the other three still are.
    EXPECT_EQ(e_->LayerComps(names[0], c, m), static_cast<int>(SDK_libVTPrtDraw_GDI_HaveNoImgIndex));
    for (int i = 1; i < 4; ++i) EXPECT_EQ(e_->LayerComps(names[i], c, m), 0) << i;
    EXPECT_EQ(e_->currentLayerName(), names[3]);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetBpp(), 8);
    EXPECT_EQ(c->GetWidth(), 2112);
    bool col = false, k = false;
    // Nothing was drawn on this canvas, so neither the colour nor the K side has content.
    e_->getCurrentColorAndKCondition(c, nullptr, col, k);
    EXPECT_FALSE(col);
    EXPECT_FALSE(k);
    // The address 1 belongs to no committed picture. An unknown picture reports content on both
    // sides, and the lookup must compare the address without reading through it.
    e_->getCurrentColorAndKCondition(reinterpret_cast<void*>(1), nullptr, col, k);
    EXPECT_TRUE(col && k);

    // A short buffer: the length needed comes back, the canvas stays.
    ASSERT_EQ(e_->gdiReadyCanvas(), 0);
    ASSERT_EQ(e_->gdiDrawQRCode("kept", 0, 0, 0, 10, 10), 0);
    // Filled with 'x' so that the check below can tell whether the first byte was set to 0.
    char small[4] = {'x', 'x', 'x', 'x'};
    int len = sizeof small;
    EXPECT_EQ(e_->gdiCommitCanvas(small, &len), static_cast<int>(SDK_libVTPrtDraw_GDI_PathLenTooLow));
    EXPECT_GT(len, 4);
    EXPECT_EQ(small[0], 0);
    // Because the canvas and its element survive, the caller can commit again with a buffer of the
    // length that came back in len.
    EXPECT_TRUE(e_->canvasCreatedFlag());
    EXPECT_EQ(GetTLSLayerStore()->kList.size(), 1u);
}

// The commit sharpens the composed colour side and converts it to the
// printer's profile; the steps done apart on the same composition give the
// same bytes. The composition is taken from a commit with no sharpening and
// no printer profile to be found.
TEST_F(Engine, CommitSharpensAndConvertsAsTheStepsDoApart) {
    CxImage picture;
    // The rows below 60 are wide flat steps with hard edges, the others a fine pattern that
    // changes from byte to byte, so sharpening meets both.
    picture.Create(211, 133, 24);
    for (int y = 0; y < 133; ++y)
        for (int x = 0; x < 211 * 3; ++x)
            picture.GetBits(y)[x] = static_cast<uint8_t>(y < 60 ? (x / 30) * 40 + y / 20 * 30 : (x * 7 + y * 3) ^ y);
    const std::string path = File("sharpen.png");
    ASSERT_TRUE(picture.Save(path.c_str(), cximage::CXIMAGE_FORMAT_PNG));
    // Returns a copy, not the pointer from LayerComps: that picture stays with the engine, and
    // later commits can push it out. If the lookup failed the copy is an invalid image, which the
    // check after the first commit catches.
    auto commit = [&](int level) {
        e_->sharpenLevel = level;
        EXPECT_EQ(e_->gdiReadyCanvas(), 0);
        EXPECT_EQ(e_->gdiDrawImage(path.c_str(), 1, 0, 0, 0, 0), 0);
        const std::string name = Commit();
        CxImage* c = nullptr;
        CxImage* m = nullptr;
        EXPECT_EQ(e_->LayerComps(name, c, m), 0);
        return c ? *c : CxImage();
    };
    // With no profile file to be found the commit skips the conversion, and level 0 skips the
    // sharpening, so the bare composition comes out.
    VTDirectDraw::SetIcmFileName("no-such-profile.icm");
    CxImage want = commit(0);
    VTDirectDraw::SetIcmFileName("VTRCPCLR_44_V2_1.icm");
    ASSERT_TRUE(want.IsValid());
    // Radius 5, amount 0.7 and threshold 0 are what the commit does at level 7 below. Sharpening
    // has to come before the conversion, as swapping the two would give other bytes.
    ASSERT_TRUE(want.UnsharpMask(5.0f, 0.7f, 0));
    ASSERT_EQ(VTDirectDrawEngine::img2icm(want), 0);
    const CxImage got = commit(7);
    e_->sharpenLevel = 3;
    ASSERT_EQ(got.GetWidth(), want.GetWidth());
    ASSERT_EQ(got.GetHeight(), want.GetHeight());
    // Compares three bytes for each pixel, which leaves the row padding out.
    for (int y = 0; y < want.GetHeight(); ++y)
        ASSERT_EQ(std::memcmp(got.GetBits(y), want.GetBits(y), static_cast<size_t>(want.GetWidth()) * 3), 0) << y;
}

TEST_F(Engine, ThresholdModeMovesThePictureToTheMask) {
    ASSERT_EQ(e_->SetAddImageMode(3, 127), 0);
    ASSERT_EQ(e_->gdiReadyCanvas(), 0);
    // Left half grey 126, right half grey 128, drawn as images on the whole card.
    auto grey = std::make_unique<CxImage>();
    grey->Create(20, 10, 24);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            // One step either side of the threshold of 127: 126 must turn black on the mask, 128
            // must leave no mark at all.
            const uint8_t v = x < 10 ? 126 : 128;
            grey->SetPixelColor(x, y, cximage::RGBQUAD{v, v, v, 0});
        }
    const std::string path = File("grey.png");
    ASSERT_TRUE(grey->Save(path.c_str(), cximage::CXIMAGE_FORMAT_PNG));
    // A width and height of 0 make it a full-canvas picture, so the 20 x 10 pixels are stretched
    // to 2112 x 1324 and the margins play no part.
    ASSERT_EQ(e_->gdiDrawImage(path.c_str(), 1, 0, 0, 0, 0), 0);
    const std::string name = Commit();
    CxImage* c = nullptr;
    CxImage* m = nullptr;
    ASSERT_EQ(e_->LayerComps(name, c, m), 0);
    bool col = true, k = false;
    e_->getCurrentColorAndKCondition(c, nullptr, col, k);
    // The picture was moved to the mask as a whole, so the colour side counts as empty although an
    // image was drawn.
    EXPECT_FALSE(col);
    EXPECT_TRUE(k);
    // Mirrored for the film: the 126 half (black) is on the right of the print.
    CxImage mask = *m;
    // Works on a copy, because the mask has 8 bits a pixel and Px reads 24.
    mask.IncreaseBpp(24);
    EXPECT_EQ(Px(mask, 2111 - 100, 600), 0x000000);
    EXPECT_EQ(Px(mask, 100, 600), 0xFFFFFF);
    for (int x : {0, 500, 1500, 2111}) EXPECT_EQ(Px(*c, x, 600), 0xFFFFFF) << x;
    e_->SetAddImageMode(0, 127);
}

// The Python reading of the error diffusion and the dither, compared byte for byte.
TEST(Halftone, MatchesThePythonReadingOfTheArithmetic) {
    const int w = 37, h = 23;
    // The output starts out white, 1. The first and last columns and the last row are expected to
    // be 1 at the end, which the edge checks below rely on.
    std::vector<int16_t> in(w * h), out(w * h, 1);
    std::string values;
    for (int i = 0; i < w * h; ++i) {
        // Spreads the values over 0 to 255 with a shift of 11 from row to row: pixel 0 of row 1 is
        // (37 * 37 + 11) % 256 = 100.
        in[i] = static_cast<int16_t>((i * 37 + (i / w) * 11) % 256);
        values += std::to_string(in[i]) + " ";
    }
    FloydSteinbergDither(w, h, in, out);
    std::string mine;
    // Each output is a single digit, so the strings line up pixel by pixel with what the script
    // prints.
    for (int v : out) mine += std::to_string(v);
    const std::string script = std::string(T710_RENDER_SCRIPTS) + "/halftone_reference.py";
    int rc = -1;
    const std::string ref = Shell("echo '" + values + "' | /usr/bin/python3 '" + script + "' fs " + std::to_string(w) + " " +
                                  std::to_string(h), &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(mine, ref);
    // Edges stay white.
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(out[y * w], 1);
        EXPECT_EQ(out[y * w + w - 1], 1);
    }
    for (int x = 0; x < w; ++x) EXPECT_EQ(out[(h - 1) * w + x], 1);

    for (int v : {0, 73, 176, 255}) {
        CxImage img;
        img.Create(10, 10, 24);
        img.Clear(static_cast<uint8_t>(v));
        ASSERT_EQ(VTDirectDrawEngine::image2OrderDither(img), 0);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                // The 5 x 5 matrix repeats from the top left corner. A grey of 73 gives about 10,
                // so cells below that turn white and higher ones stay black; a cell equal to the
                // quotient stays black, as the comparison is strict. Both sides are float, because
                // double arithmetic could round such a tie differently.
                const bool white = static_cast<float>(v) / 7.3f > static_cast<float>(kOrderDitherMatrix[y % 5][x % 5]);
                EXPECT_EQ(Px(img, x, y), white ? 0xFFFFFF : 0) << v << " " << x << "," << y;
            }
    }
    // A uniform grey 128 diffuses to about half black dots of 2 x 2.
    CxImage g;
    g.Create(200, 100, 24);
    g.Clear(128);
    ASSERT_EQ(VTDirectDrawEngine::image2EDF(g), 0);
    int black = 0;
    for (int y = 0; y < 100; y += 2)
        for (int x = 0; x < 200; x += 2) {
            const int p = Px(g, x, y);
            // A dot is 2 x 2 pixels, so the opposite corner must match the first.
            EXPECT_EQ(Px(g, x + 1, y + 1), p);
            black += p == 0;
        }
    // 200 x 100 pixels hold 100 x 50 = 5000 dots, and half of them is 2500. The tolerance of 250
    // is needed because the white edges and the diffusion pattern shift the count.
    EXPECT_NEAR(black, 2500, 250);
    CxImage odd;
    // The diffusion works at half resolution, so an odd last column and row have no partner and
    // fall away: 21 x 9 becomes 20 x 8.
    odd.Create(21, 9, 24);
    odd.Clear(128);
    ASSERT_EQ(VTDirectDrawEngine::image2EDF(odd), 0);
    EXPECT_EQ(odd.GetWidth(), 20);
    EXPECT_EQ(odd.GetHeight(), 8);
}

namespace {

// Pictures the error diffusion is pinned on: the benchmark's 600-dpi plane,
// a grey test plane and a photo-like colour plane (smooth colour fields,
// edges and a little noise, nearly every pixel its own colour).
int BenchGrey(int x, int y) { return (x / 3 + y / 2 + ((x / 40 + y / 40) % 2) * 50) % 256; }
// A slope with a checkerboard of 9 x 5 cells added, wrapped at 256: at (9, 0) it is 63 + 60 = 123.
// The stored digests depend on these formulas, so a change here invalidates them.
int TestGrey(int x, int y) { return (x * 7 + y * 3 + ((x / 9 + y / 5) % 2) * 60) % 256; }

int PhotoLike(int x, int y) {
    // A hash of the position supplies the noise, so each run gives the same picture. The
    // arithmetic is unsigned and wraps by definition, which keeps the result the same everywhere.
    uint32_t n = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    n ^= n >> 13;
    n *= 0x5bd1e995u;
    n ^= n >> 15;
    // The low four bits minus 8 give -8 to 7. This can push a channel outside 0 to 255, hence the
    // clamp before the three are packed as 0xRRGGBB.
    const int noise = static_cast<int>(n & 15) - 8;
    const int edge = ((x / 97 + y / 61) % 3) * 40;
    auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
    return (clamp((x * 5 / 17 + y / 9) % 256 + noise) << 16) | (clamp(((x + 2 * y) / 13) % 200 + edge + noise) << 8) |
           clamp(255 - (y * 3 / 7) % 256 + noise / 2);
}

enum class Kind { Bench, Test, Photo };

// Builds a test plane of the wanted kind, either as 24-bit pixels or as 8-bit indexes into a
// palette of its own, with an alpha plane on request.
CxImage Picture(Kind kind, int w, int h, bool alpha, bool indexed) {
    CxImage img;
    EXPECT_TRUE(img.Create(w, h, indexed ? 8 : 24));
    if (indexed) {
        std::vector<cximage::RGBQUAD> pal(256);
        for (int i = 0; i < 256; ++i) {
            const int c = PhotoLike(i * 7, i * 3);
            // The low byte of the packed colour is blue, which is also the first field of the
            // palette entry.
            pal[i] = cximage::RGBQUAD{static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c >> 16), 0};
        }
        img.SetPalette(pal);
    }
    for (int y = 0; y < h; ++y) {
        // Turns the top-down y into the bottom-up row of the store.
        uint8_t* row = img.GetBits(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const int g = kind == Kind::Bench ? BenchGrey(x, y) : TestGrey(x, y);
            const int c = kind == Kind::Photo ? PhotoLike(x, y) : (g << 16) | (g << 8) | g;
            if (indexed) {
                // The cast keeps the low byte, red XOR blue. Any result is a valid index, as the
                // palette has 256 entries.
                row[x] = static_cast<uint8_t>((c >> 16) ^ c);
            } else {
                row[3 * x] = static_cast<uint8_t>(c);
                row[3 * x + 1] = static_cast<uint8_t>(c >> 8);
                row[3 * x + 2] = static_cast<uint8_t>(c >> 16);
            }
        }
    }
    if (alpha) {
        EXPECT_TRUE(img.AlphaCreate());
        // Alpha rows count from the bottom, and y is passed unflipped here, unlike in the pixel
        // loop above. The digests were taken with this orientation.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) img.AlphaSet(x, y, static_cast<uint8_t>((x * 11 + y * 5) % 256));
    }
    return img;
}

// FNV-1a over the size, the pixel bytes row by row (not the row padding)
// and the alpha plane.
uint64_t PictureDigest(const CxImage& img) {
    uint64_t d = 14695981039346656037ull;
    auto mix = [&](const void* p, size_t n) {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        for (size_t i = 0; i < n; ++i) d = (d ^ b[i]) * 1099511628211ull;
    };
    // The size goes in first, so two pictures with the same bytes but another shape differ.
    const int32_t head[3] = {img.GetWidth(), img.GetHeight(), img.GetBpp()};
    mix(head, sizeof head);
    // A picture that has shrunk to nothing is described by its size and depth alone.
    if (!img.IsValid()) return d;
    for (int y = 0; y < img.GetHeight(); ++y) mix(img.GetBits(y), static_cast<size_t>(img.GetWidth()) * img.GetBpp() / 8);
    if (img.AlphaIsValid()) mix(img.AlphaGetPointer(), static_cast<size_t>(img.GetWidth()) * img.GetHeight());
    return d;
}

}  // namespace

// The error diffusion's bytes as the half-resolution reading of earlier
// versions made them, on the fixture planes, the benchmark's 600-dpi plane,
// a photo-like plane, odd and tiny sizes, alpha and palette pictures; and
// the diffusion itself on values across the whole 16-bit range.
TEST(Halftone, ErrorDiffusionKeepsItsBytes) {
    struct Case {
        Kind kind;
        int w, h;
        bool alpha, indexed;
        uint64_t digest;
    };
    // The 3 x 2 and 2 x 3 planes share the digest of the 2 x 2 one: the odd column or row is
    // dropped, and what is left is the same four pixels.
    const Case cases[] = {
        {Kind::Bench, 2112, 1324, false, false, 0x769dbcf1b351b3daull},
        {Kind::Photo, 2112, 1324, false, false, 0xa4765738b9fdf7feull},
        {Kind::Test, 64, 40, false, false, 0x69958bc3ed967ff9ull},
        {Kind::Test, 101, 51, false, false, 0xade07dae79c2c7a3ull},
        {Kind::Photo, 1013, 637, false, false, 0x71af1122dbffb41eull},
        {Kind::Photo, 333, 211, true, false, 0xd590c42e2d6589f0ull},
        {Kind::Photo, 334, 212, false, true, 0xefc208745e6c3780ull},
        {Kind::Photo, 57, 33, true, true, 0x38a39c131ad32fb9ull},
        {Kind::Test, 1, 1, false, false, 0x12f0e85d2707347full},
        {Kind::Test, 1, 9, false, false, 0x602860f234cd6bc7ull},
        {Kind::Test, 2, 2, false, false, 0xc0346b58dc20f191ull},
        {Kind::Test, 3, 2, false, false, 0xc0346b58dc20f191ull},
        {Kind::Test, 2, 3, false, false, 0xc0346b58dc20f191ull},
        {Kind::Test, 5, 3, false, false, 0xfcb98af01d4db033ull},
        {Kind::Test, 6, 7, false, false, 0x31ca14e0570d931dull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.w) + "x" + std::to_string(c.h) +
                     (c.alpha ? " alpha" : "") + (c.indexed ? " indexed" : ""));
        CxImage img = Picture(c.kind, c.w, c.h, c.alpha, c.indexed);
        ASSERT_EQ(VTDirectDrawEngine::image2EDF(img), 0);
        const uint64_t d = PictureDigest(img);
        // On a mismatch the new value is printed in the form used in the table.
        EXPECT_EQ(d, c.digest) << std::hex << "0x" << d << "ull";
    }
    const struct {
        int w, h;
        uint64_t digest;
    } planes[] = {{1056, 662, 0xdcbbb23423b23689ull}, {3, 2, 0x70a8e5e967aa760bull}, {517, 3, 0x1a449bef32376959ull}};
    for (const auto& plane : planes) {
        const int w = plane.w, h = plane.h;
        std::vector<int16_t> in(static_cast<size_t>(w) * h), out(in.size(), 1);
        uint32_t seed = 7;
        // The generator wraps at 32 bits and its upper half is reinterpreted as signed, so the
        // input has negative values and values far above 255, which no grey picture would supply.
        for (int16_t& v : in) v = static_cast<int16_t>((seed = seed * 1103515245u + 12345u) >> 16);
        FloydSteinbergDither(w, h, in, out);
        uint64_t d = 14695981039346656037ull;
        // The digest takes one byte for each output value, not the two bytes of an int16_t.
        for (int16_t x : out) d = (d ^ static_cast<uint8_t>(x)) * 1099511628211ull;
        EXPECT_EQ(d, plane.digest) << w << "x" << h << std::hex << " 0x" << d << "ull";
    }
}

TEST_F(Engine, TextIsNonAntiAliasedAndFollowsTheBox) {
    ASSERT_EQ(e_->setFont(12.0f, u"Liberation Sans"), 0);
    // The size limit lies between 62 and 62.5 points, 0 is refused, and the face name must match
    // in case.
    EXPECT_EQ(e_->setFont(62.0f, u"Liberation Sans"), 0);
    EXPECT_EQ(e_->setFont(62.5f, u"Liberation Sans"), static_cast<int>(SDK_libVTPrtDraw_GDI_FontSizeFail));
    EXPECT_EQ(e_->setFont(0.0f, u"Liberation Sans"), static_cast<int>(SDK_libVTPrtDraw_GDI_FontSizeFail));
    EXPECT_EQ(e_->setFont(12.0f, u"liberation sans"), static_cast<int>(SDK_libVTPrtDraw_GDI_HaveNotFont));
    // Needed again, because the 62 points accepted above would otherwise still be in force.
    ASSERT_EQ(e_->setFont(12.0f, u"Liberation Sans"), 0);
    std::unique_ptr<CxImage> img;
    // The sizes go in as the box and come back as the size of the picture. A box too low for one
    // line is no error; it gives a picture of 1 x 1.
    int w = 2000, h = 80;  // below the 12-point line height
    ASSERT_EQ(e_->drawTextW(u"Text", w, h, false, img), 0);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    // Both hold 1 after the last call, so the box has to be set anew.
    w = 2000, h = 400;
    e_->textColor[0] = 200, e_->textColor[1] = 10, e_->textColor[2] = 30;
    ASSERT_EQ(e_->drawTextW(u"Hg\U0001F600x", w, h, false, img), 0);
    EXPECT_LT(w, 2000);  // cropped to the characters on one line
    int ink = 0;
    for (int y = 0; y < img->GetHeight(); ++y)
        for (int x = 0; x < img->GetWidth(); ++x) {
            const int p = Px(*img, x, y);
            // 0xC80A1E is the text colour 200, 10, 30. Any third colour would be a blended edge
            // pixel.
            ASSERT_TRUE(p == 0xFFFFFF || p == 0xC80A1E) << std::hex << p;
            ink += p != 0xFFFFFF;
        }
    EXPECT_GT(ink, 100);
    // Spacing of 1 point: 8 pixels after each of the four characters.
    int w2 = 2000, h2 = 400;
    e_->charSpacing = 1.0;
    ASSERT_EQ(e_->drawTextW(u"Hg\U0001F600x", w2, h2, false, img), 0);
    // The pair measures without spacing but at least "一" with it (the face lacks both: one em).
    EXPECT_EQ(w2 - w, 4 * 8);
    e_->charSpacing = 0.0;
    // Wrapping keeps the whole box width.
    int w3 = 300, h3 = 400;
    ASSERT_EQ(e_->drawTextW(u"HHHHHHHHHHHH", w3, h3, false, img), 0);
    // Unlike the single line above, wrapped text is not cropped to its characters.
    EXPECT_EQ(w3, 300);
    EXPECT_GT(h3, 200);
}

// The underline runs on across the character spacing, except under text
// stroked as outlines (weights 700 to 900 set as numbers), which is drawn
// once without the spacing.
TEST_F(Engine, UnderlineSpansTheSpacingUnlessTheTextIsStroked) {
    ASSERT_EQ(e_->setFont(12.0f, u"Liberation Sans"), 0);
    e_->underline = true;
    e_->charSpacing = 5.0;  // 41 pixels after each character
    struct Case {
        const char* what;
        int weight;
        bool gap;
    };
    // -10 is the value for the bold switch. The numeric weights show that the gap depends on the
    // weight: 500 has none, 700 and 900 do.
    for (const Case& c : {Case{"bold switch", -10, false}, Case{"weight 500", 500, false},
                          Case{"weight 700", 700, true}, Case{"weight 900", 900, true}}) {
        e_->textWeight = c.weight;
        std::unique_ptr<CxImage> img;
        int w = 2000, h = 400;
        // Two narrow letters leave the spacing between them clear of ink except for the underline.
        ASSERT_EQ(e_->drawTextW(u"II", w, h, false, img), 0) << c.what;
        // The underline is the row with the most ink.
        int best = -1, bestInk = -1;
        for (int y = 0; y < img->GetHeight(); ++y) {
            int ink = 0;
            for (int x = 0; x < img->GetWidth(); ++x) ink += Px(*img, x, y) != 0xFFFFFF;
            if (ink > bestInk) best = y, bestInk = ink;
        }
        int first = -1, last = -1, widestGap = 0, gap = 0;
        for (int x = 0; x < img->GetWidth(); ++x) {
            if (Px(*img, x, best) == 0xFFFFFF) {
                ++gap;
                continue;
            }
            // White before the first ink is not a gap, and white after the last one is not counted
            // either, because the widest gap is updated only when ink follows.
            if (first < 0) first = x;
            else widestGap = std::max(widestGap, gap);
            gap = 0;
            last = x;
        }
        ASSERT_GT(last, first) << c.what;
        // Asking for 30 and not 41 leaves room for the ink that reaches into the spacing.
        if (c.gap) EXPECT_GE(widestGap, 30) << c.what;
        else EXPECT_EQ(widestGap, 0) << c.what;
    }
    e_->underline = false;
    e_->charSpacing = 0.0;
    e_->textWeight = 400;
}

// Down a column, a character outside the BMP must fit with the spacing like
// any other: with the room for one plain character and a little more, it
// goes to the next column (or is dropped), in either order.
TEST_F(Engine, VerticalPairNeedsTheSpacingToFit) {
    ASSERT_EQ(e_->setFont(12.0f, u"Liberation Sans"), 0);
    // Off means that the text runs down the column.
    e_->landscape = false;
    std::unique_ptr<CxImage> img;
    // One character down the column: its height, and twice the base width.
    const auto one = [&](double spacing) {
        e_->charSpacing = spacing;
        int w = 2000, h = 2000;
        EXPECT_EQ(e_->drawTextW(u"A", w, h, false, img), 0);
        return std::make_pair(w, h);
    };
    const auto plain = one(0.0), spaced = one(1.0);
    // extra is the height that one point of spacing adds. The column widths expected below are
    // multiples of base.
    const int height = plain.second, extra = spaced.second - plain.second, base = plain.first / 2;
    ASSERT_EQ(extra, 8);
    ASSERT_GT(base, 0);
    // Room for two characters, one full spacing and half of another. After the first character and
    // its 8 pixels, height + 4 remain: enough for a bare character, too little for one with its
    // spacing, which needs height + 8.
    const int H = 2 * height + extra + extra / 2;
    struct Case {
        const char* what;
        bool reverse, wrap;
        int w, h;
    } cases[] = {
        {"dropped", false, false, 2 * base, height + extra},
        {"next column", false, true, 3 * base, H},
        {"reverse, next column", true, true, 3 * base, H},
    };
    for (const Case& c : cases) {
        e_->reverseSequence = c.reverse;
        e_->autoLineFeed = c.wrap;
        int w = 2000, h = H;
        ASSERT_EQ(e_->drawTextW(u"A\U0001F600", w, h, false, img), 0) << c.what;
        // A dropped pair leaves the size of the lone "A", two base widths by height + 8. A wrapped
        // one adds a third base width, and the picture then keeps the full box height.
        EXPECT_EQ(w, c.w) << c.what;
        EXPECT_EQ(h, c.h) << c.what;
    }
    e_->landscape = true;
    e_->reverseSequence = false;
    e_->autoLineFeed = true;
    e_->charSpacing = 0.0;
}

// "一" is a flat stroke: laid down it stands upright.
TEST_F(Engine, LayDownTurnsWideGlyphs) {
    ASSERT_EQ(e_->setFont(30.0f, u"Noto Sans CJK SC"), 0);
    auto box = [this](bool layDown) {
        e_->layDown = layDown;
        std::unique_ptr<CxImage> img;
        int w = 1000, h = 600;
        EXPECT_EQ(e_->drawTextW(u"\u4E00", w, h, false, img), 0);
        // The limits start beyond any pixel, so a picture without ink yields a negative width,
        // which the ASSERT_GT checks below turn into a failure.
        int x0 = 1 << 20, x1 = -1, y0 = 1 << 20, y1 = -1;
        for (int y = 0; y < img->GetHeight(); ++y)
            for (int x = 0; x < img->GetWidth(); ++x)
                if (Px(*img, x, y) != 0xFFFFFF) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        return std::make_pair(x1 - x0 + 1, y1 - y0 + 1);
    };
    const auto flat = box(false), upright = box(true);
    e_->layDown = false;
    ASSERT_GT(flat.first, 0);
    ASSERT_GT(upright.first, 0);
    // The ratio of 4 separates a flat stroke from an upright one and leaves room for differences
    // in the drawing.
    EXPECT_GT(flat.first, 4 * flat.second);
    EXPECT_GT(upright.second, 4 * upright.first);
}

TEST_F(Engine, PicturesAreCheckedAgainstTheirNames) {
    ASSERT_EQ(e_->gdiReadyCanvas(), 0);
    auto make = [this](const std::string& name, const std::string& magickArgs) {
        const std::string path = File(name);
        int rc = -1;
        Shell("convert " + magickArgs + " '" + path + "' 2>&1", &rc);
        EXPECT_EQ(rc, 0) << name;
        return path;
    };
    // A PNG under a .jpg name still loads, whereas a TGA under the same suffix is refused: the
    // content is looked at, and not every mismatch is an error.
    const std::string pngAsJpg = File("png.jpg");
    Shell("cp '" + make("real.png", "-size 40x30 xc:red") + "' '" + pngAsJpg + "'");
    const std::string tgaAsJpg = File("tga.jpg");
    Shell("cp '" + make("real.tga", "-size 40x30 xc:blue") + "' '" + tgaAsJpg + "'");
    const std::string tiny = File("tiny.png");
    // 63 bytes without a picture header count as a wrong type, not as a failed load; the load
    // error is for a file that is not there.
    std::ofstream(tiny) << std::string(63, 'x');
    const std::string gif = make("clear.gif", "-size 20x20 xc:none -fill black -draw 'rectangle 5,5 14,14'");
    const std::string cmyk = make("cmyk.jpg", "-size 32x32 xc:'cmyk(0,255,255,0)' -colorspace CMYK");
    const std::string cmykTif = make("cmyk.tif", "-size 32x32 xc:'cmyk(0,255,255,0)' -colorspace CMYK");
    // The first -profile attaches the source profile, the second converts to the other one and
    // leaves it embedded, so this file brings its own profile along.
    const std::string profiledTif = make("profiled.tif", "-size 32x32 xc:red -profile '" + vtpq5x::VTGetModuleDir() +
                                                          "sRGB Color Space Profile.icm' -profile '" +
                                                          vtpq5x::VTGetModuleDir() + "RSWOP.icm'");
    struct { std::string path; int code; } cases[] = {
        {pngAsJpg, 0},
        {tgaAsJpg, static_cast<int>(SDK_libVTPrtDraw_GDI_ImgTypeNoMatchSuffix)},
        {tiny, static_cast<int>(SDK_libVTPrtDraw_GDI_ImgTypeNoMatchSuffix)},
        {File("missing.png"), static_cast<int>(SDK_libVTPrtDraw_GDI_ImgLoadFailure)},
        {gif, 0},
        {cmyk, 0},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CxImage> img;
        EXPECT_EQ(e_->handleImage1(c.path.c_str(), img), c.code) << c.path;
    }
    std::unique_ptr<CxImage> g;
    ASSERT_EQ(e_->handleImage1(gif.c_str(), g), 0);
    EXPECT_EQ(g->GetBpp(), 24);
    EXPECT_EQ(g->AlphaGet(0, 0), 0);
    // (10, 10) lies inside the black square, which runs from 5 to 14 both ways, whichever end the
    // rows are counted from.
    EXPECT_EQ(g->AlphaGet(10, 10), 255);
    // CMYK red comes out red: JPEG and TIFF through the profile beside the
    // library, or the picture's own.
    for (const std::string& path : {cmyk, cmykTif, profiledTif}) {
        std::unique_ptr<CxImage> red;
        ASSERT_EQ(e_->handleImage1(path.c_str(), red), 0) << path;
        const int p = Px(*red, 16, 16);
        // The limits are wide, because the way through a CMYK profile does not give back an exact
        // 255, 0, 0.
        EXPECT_GT((p >> 16) & 0xFF, 180) << path << std::hex << " " << p;
        EXPECT_LT((p >> 8) & 0xFF, 90) << path;
    }
    // Full-canvas pictures ignore the margins; scale applies before the check.
    ASSERT_EQ(e_->gdiDrawImage(pngAsJpg.c_str(), 1, 0, 0, 0, 0), 0);
    EXPECT_EQ(GetTLSLayerStore()->colourList.back().type, LAYER_FULLIMAGE);
    EXPECT_EQ(GetTLSLayerStore()->colourList.back().w, 2112);
    e_->imageScale = 2.0f;
    // The scale applies to the size and not to the position: 100 x 50 becomes 200 x 100, while x
    // is still 10 + 45 = 55.
    ASSERT_EQ(e_->gdiDrawImage(pngAsJpg.c_str(), 1, 10, 10, 100, 50), 0);
    EXPECT_EQ(GetTLSLayerStore()->colourList.back().w, 200);
    EXPECT_EQ(GetTLSLayerStore()->colourList.back().h, 100);
    EXPECT_EQ(GetTLSLayerStore()->colourList.back().x, 55);
    e_->imageScale = 0.0f;
}

// A GIF whose screen is far larger than its one frame: red at the top left,
// the rest of the screen the transparent index.
bool WriteScreenGif(const std::string& path, int screen, int frame) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif) return false;
    GifColorType colours[2] = {{0, 0, 0}, {255, 0, 0}};
    ColorMapObject* map = GifMakeMapObject(2, colours);
    GraphicsControlBlock gcb{};
    // Index 0 is transparent, and the lines below are filled with index 1, red.
    gcb.TransparentColor = 0;
    GifByteType ext[4];
    const size_t n = EGifGCBToExtension(&gcb, ext);
    std::vector<GifPixelType> line(static_cast<size_t>(frame), 1);
    // The order is fixed by the format: the control extension applies to the image that follows
    // it, so it goes between the screen and the image descriptor. The chain stops at the first
    // call that fails.
    bool ok = EGifPutScreenDesc(gif, screen, screen, 1, 0, map) == GIF_OK &&
              EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, frame, frame, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < frame; ++y) ok = EGifPutLine(gif, line.data(), frame) == GIF_OK;
    // giflib keeps its own copy of the map, so this one is freed whether or not the writing
    // succeeded.
    GifFreeMapObject(map);
    // The close comes first in the expression, so the file is closed and its handle released even
    // when an earlier step failed.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

TEST_F(Engine, PalettePictureLargerThanAnyCanvasIsSampledDownFirst) {
    const std::string path = File("screen.gif");
    ASSERT_TRUE(WriteScreenGif(path, 9000, 1000));
    std::unique_ptr<CxImage> img;
    ASSERT_EQ(e_->handleImage1(path.c_str(), img), 0);
    const int64_t w = img->GetWidth(), h = img->GetHeight();
    // 9000 x 9000 is 81 million pixels against about 2.8 million on the canvas.
    EXPECT_LE(w * h, static_cast<int64_t>(kCanvasLong) * kCanvasShort);
    EXPECT_EQ(w, h);  // the proportions kept
    EXPECT_EQ(img->GetBpp(), 24);
    // Top-down: the frame's corner red and opaque, the screen's fill clear.
    const int inFrame = static_cast<int>(w / 20), outside = static_cast<int>(w / 2);
    EXPECT_EQ(Px(*img, inFrame, inFrame), 0xFF0000);
    // Alpha rows count from the bottom while Px counts from the top, hence the flip.
    EXPECT_EQ(img->AlphaGet(inFrame, static_cast<int>(h) - 1 - inFrame), 255);
    EXPECT_EQ(img->AlphaGet(outside, static_cast<int>(h) - 1 - outside), 0);
    // Drawn as any picture.
    ASSERT_EQ(e_->gdiReadyCanvas(), 0);
    EXPECT_EQ(e_->gdiDrawImage(path.c_str(), 1, 100, 100, 400, 400), 0);
}

// The colour conversion against Little CMS's own calculator, same profiles.
TEST(ColourConversion, PrinterProfileAgreesWithTransicc) {
    VTDirectDraw::SetIcmFileName("VTRCPCLR_44_V2_1.icm");  // as the library's initialisation sets it
    const int colours[][3] = {{255, 0, 0}, {10, 200, 30}, {0, 0, 255}, {128, 128, 128}, {250, 240, 10}, {3, 60, 90}};
    CxImage img;
    img.Create(6, 1, 24);
    std::string input;
    for (int i = 0; i < 6; ++i) {
        // The fields of RGBQUAD run blue, green, red, so the indexes go backwards.
        img.SetPixelColor(i, 0, cximage::RGBQUAD{static_cast<uint8_t>(colours[i][2]), static_cast<uint8_t>(colours[i][1]),
                                                 static_cast<uint8_t>(colours[i][0]), 0});
        input += std::to_string(colours[i][0]) + " " + std::to_string(colours[i][1]) + " " +
                 std::to_string(colours[i][2]) + "\n";
    }
    ASSERT_EQ(VTDirectDrawEngine::img2icm(img), 0);
    const std::string dir = vtpq5x::VTGetModuleDir();
    int rc = -1;
    const std::string out = Shell("printf '" + input + "' | transicc -n -t0 -i '" + dir +
                                  "sRGB Color Space Profile.icm' -o '" + dir + "VTRCPCLR_44_V2_1.icm' 2>/dev/null", &rc);
    ASSERT_EQ(rc, 0);
    std::istringstream lines(out);
    std::string line;
    int i = 0;
    while (std::getline(lines, line) && i < 6) {
        double r, g, b;
        // Lines that do not hold three numbers are passed over without moving i; the check after
        // the loop makes sure that all six colours were compared.
        if (std::sscanf(line.c_str(), "%lf %lf %lf", &r, &g, &b) != 3) continue;
        const cximage::RGBQUAD q = img.GetPixelColor(i, 0, false);
        auto clamp = [](double v) { return v < 0 ? 0.0 : (v > 255 ? 255.0 : v); };  // the calculator does not clamp
        r = clamp(r), g = clamp(g), b = clamp(b);
        // 1.5 allows for the engine's whole numbers against the calculator's fractions, plus one
        // step of difference.
        EXPECT_NEAR(q.rgbRed, r, 1.5) << i;
        EXPECT_NEAR(q.rgbGreen, g, 1.5) << i;
        EXPECT_NEAR(q.rgbBlue, b, 1.5) << i;
        ++i;
    }
    EXPECT_EQ(i, 6) << out;
    // Without the printer profile the picture stays as it was.
    VTDirectDraw::SetIcmFileName("missing.icm");
    // With no profile the call returns an error and must leave the pixels untouched, so callers
    // can go on with the unconverted picture.
    CxImage kept;
    kept.Create(2, 2, 24);
    kept.Clear(77);
    EXPECT_EQ(VTDirectDrawEngine::img2icm(kept), static_cast<int>(SDK_libVTPrtDraw_GDI_HaveNotICMPath));
    EXPECT_EQ(kept.GetPixelColor(0, 0, false).rgbRed, 77);
    VTDirectDraw::SetIcmFileName("VTRCPCLR_44_V2_1.icm");
}

// The converted picture follows the printer profile on disk: a profile
// replaced under the same name is read again, not taken from before.
TEST(ColourConversion, AReplacedPrinterProfileIsReadAgain) {
    const std::string dir = vtpq5x::VTGetModuleDir();
    // The process number keeps two runs in the same module directory apart.
    const std::string name = "replaced-" + std::to_string(getpid()) + ".icm";
    auto lay = [&](const std::string& from) {
        int rc = -1;
        // The copy is made under another name and then renamed, so the profile changes in one step
        // and a half-written file is not seen under its real name.
        Shell("cp '" + dir + from + "' '" + dir + name + ".new' && mv '" + dir + name + ".new' '" + dir + name + "'", &rc);
        return rc == 0;
    };
    auto convert = [](uint8_t r, uint8_t g, uint8_t b) {
        CxImage img;
        img.Create(1, 1, 24);
        img.SetPixelColor(0, 0, cximage::RGBQUAD{b, g, r, 0});
        EXPECT_EQ(VTDirectDrawEngine::img2icm(img), 0);
        const cximage::RGBQUAD q = img.GetPixelColor(0, 0, false);
        return std::make_tuple(int{q.rgbRed}, int{q.rgbGreen}, int{q.rgbBlue});
    };
    VTDirectDraw::SetIcmFileName(name);
    ASSERT_TRUE(lay("VTRCPCLR_44_V2_1.icm"));
    const auto printer = convert(10, 200, 30);
    EXPECT_EQ(convert(10, 200, 30), printer);
    ASSERT_TRUE(lay("sRGB Color Space Profile.icm"));
    const auto same = convert(10, 200, 30);
    // Going from sRGB to sRGB returns the colour almost unchanged, within 1. A result kept from
    // the earlier profile would equal printer and fail here.
    EXPECT_NE(same, printer);
    EXPECT_NEAR(std::get<0>(same), 10, 1);
    EXPECT_NEAR(std::get<1>(same), 200, 1);
    EXPECT_NEAR(std::get<2>(same), 30, 1);
    ASSERT_TRUE(lay("VTRCPCLR_44_V2_1.icm"));
    // Laying the first profile down again must bring the first result back, so the change is
    // noticed in both directions.
    EXPECT_EQ(convert(10, 200, 30), printer);
    std::remove((dir + name).c_str());
    VTDirectDraw::SetIcmFileName("VTRCPCLR_44_V2_1.icm");
}

// The row loops take the processors the process may run on, at most a few,
// and give the same bytes on one thread as on many.
TEST(EngineThreads, FollowTheProcessorsAllowedWithTheSameResult) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    // Follows the affinity mask, not the number of processors in the machine, and is capped by
    // kMaxEngineThreads.
    EXPECT_EQ(EngineThreads(), std::min(CPU_COUNT(&all), kMaxEngineThreads));
    CxImage picture;
    picture.Create(301, 97, 24);
    for (int y = 0; y < 97; ++y)
        for (int x = 0; x < 301 * 3; ++x) picture.GetBits(y)[x] = static_cast<uint8_t>((x * 7 + y * 13) % 256);
    auto commitSteps = [&picture] {
        // Each run starts from a fresh copy, because both steps work in place.
        CxImage img = picture;
        // The sharpening does not start threads by itself here: it is handed ParallelRows as its
        // row loop, along with the thread count.
        EXPECT_TRUE(img.UnsharpMask(5.0f, 0.5f, 0, [](int32_t n, const std::function<void(int32_t)>& part) {
            ParallelRows(n, part);
        }, EngineThreads()));
        EXPECT_EQ(VTDirectDrawEngine::img2icm(img), 0);
        // Takes the whole pixel store in one piece, row padding included, so the padding has to
        // agree too.
        return std::vector<uint8_t>(img.GetBits(0), img.GetBits(0) + static_cast<size_t>(img.GetEffWidth()) * 97);
    };
    VTDirectDraw::SetIcmFileName("VTRCPCLR_44_V2_1.icm");
    const std::vector<uint8_t> many = commitSteps();
    cpu_set_t one;
    CPU_ZERO(&one);
    // Picks the first processor from the allowed set; processor 0 may not be in it.
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &all)) {
            CPU_SET(c, &one);
            break;
        }
    // 0 means the calling thread, and threads it starts afterwards inherit the mask.
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int threads = EngineThreads();
    const std::vector<uint8_t> single = commitSteps();
    // The full set is restored before the results are judged, so a failed comparison does not
    // leave later tests on one processor.
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(threads, 1);
    EXPECT_TRUE(single == many);
}

TEST_F(Engine, Code128RefusesDoubleByteTextAndQrTakesIt) {
    ASSERT_EQ(e_->gdiReadyCanvas(), 0);
    // Two double-byte characters, all four bytes above 0x7F, which Code 128 refuses and the QR
    // code accepts.
    const char gbk[] = "\xD6\xD0\xCE\xC4";
    EXPECT_EQ(e_->gdiDrawBarCode(gbk, 0, 0, 0, 300, 100), static_cast<int>(SDK_libVTPrtDraw_Barcode_IsInvalidParameter));
    EXPECT_EQ(e_->gdiDrawQRCode(gbk, 0, 0, 0, 200, 200), 0);
    e_->barcodeRotation = 90;
    ASSERT_EQ(e_->gdiDrawBarCode("12345", 0, 5, 6, 300, 100), 0);
    const LayerElement& el = GetTLSLayerStore()->kList.back();
    // A quarter turn exchanges the sides, 300 x 100 to 100 x 300. The corner gets the usual
    // margin, 5 + 45 = 50.
    EXPECT_EQ(el.w, 100);
    EXPECT_EQ(el.h, 300);
    EXPECT_EQ(el.x, 50);
    e_->barcodeRotation = 0;
}

TEST_F(Engine, WatermarkAndSpecialPanelLayers) {
    EXPECT_EQ(e_->setWaterMarkThreshold(100), static_cast<int>(SDK_libVTPrtDraw_GDI_IsNotBegain));
    ASSERT_EQ(e_->gdiReadyCanvas(), 0);
    // A refused algorithm leaves the current one, 3, in place.
    EXPECT_EQ(e_->setWaterMarkHalftoneAlgorithm(0), static_cast<int>(SDK_libVTPrtDraw_GDI_InvalidParam));
    EXPECT_EQ(e_->waterMarkAlgorithm, 3);
    // 300 does not fit a grey value. The call still reports success, but the threshold in force
    // afterwards is 170.
    ASSERT_EQ(e_->setWaterMarkThreshold(300), 0);
    EXPECT_EQ(e_->waterMarkThreshold, 170);
    // Mirror on for the film: (0, 0) mirrors the layer like the print, (0, 1) does not.
    ASSERT_EQ(e_->setWaterMarkParam(0, 1), 0);
    EXPECT_FALSE(e_->waterMarkMirror);
    auto write = [this](const std::string& name, int w, int h, uint8_t v) {
        CxImage img;
        img.Create(w, h, 24);
        img.Clear(v);
        const std::string path = File(name);
        EXPECT_TRUE(img.Save(path.c_str(), cximage::CXIMAGE_FORMAT_PNG));
        return path;
    };
    // One step apart around the threshold of 170: a grey equal to it prints black, the next one up
    // stays white.
    const std::string g170 = write("g170.png", 10, 10, 170), g171 = write("g171.png", 10, 10, 171);
    ASSERT_EQ(e_->gdiDrawWaterMark(g170.c_str(), 0, 0, 100, 100), 0);
    ASSERT_EQ(e_->gdiDrawWaterMark(g171.c_str(), 50, 0, 100, 100), 0);  // drawn over the first
    e_->waterMarkRotation = 90;
    ASSERT_EQ(e_->gdiDrawWaterMark(g170.c_str(), 300, 300, 400, 200), 0);
    e_->waterMarkRotation = 0;
    ASSERT_EQ(e_->DrawXXXWaterMarkImpr(g170.c_str(), "b-panel", 0, 0, 50, 50), 0);
    ASSERT_EQ(e_->DrawXXXWaterMarkImpr(g170.c_str(), "a-panel", 0, 0, 60, 60), 0);
    std::unique_ptr<CxImage> layer;
    ASSERT_EQ(e_->GetWaterMarkFromHBitmap(layer), 0);
    layer->IncreaseBpp(24);
    EXPECT_EQ(Px(*layer, 45 + 10, 25 + 10), 0x000000);   // 170: black
    EXPECT_EQ(Px(*layer, 45 + 120, 25 + 10), 0xFFFFFF);  // 171 over it: white
    // The offset (150, 350) lies inside a box 200 wide and 400 high but outside one of 400 x 200,
    // and (250, 150) below is the reverse, so the two pixels together prove the turn.
    EXPECT_EQ(Px(*layer, 45 + 300 + 150, 25 + 300 + 350), 0);  // turned: 200 wide, 400 high
    EXPECT_EQ(Px(*layer, 45 + 300 + 250, 25 + 300 + 150), 0xFFFFFF);
    const std::string name = Commit();
    CxImage* c = nullptr;
    CxImage* m = nullptr;
    ASSERT_EQ(e_->LayerComps(name, c, m), 0);
    CxImage* a = nullptr;
    CxImage* b = nullptr;
    // Panels are looked up by the committed colour picture and the panel's name, so the order in
    // which they were drawn does not matter. Each comes back at canvas width, not at the size
    // drawn.
    e_->GetCurrentLayerXXXWatermark(c, "a-panel", a);
    e_->GetCurrentLayerXXXWatermark(c, "b-panel", b);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetWidth(), 2112);
    std::unique_ptr<CxImage> first, second;
    // Ownership moves to the caller with the first call, so the second finds nothing.
    e_->getCurrentLayerWatermark(c, first);
    e_->getCurrentLayerWatermark(c, second);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);  // handed out once
    EXPECT_TRUE(GetTLSLayerStore()->panels.empty());
}

// A watermark picture is drawn through its alpha: its clear parts leave the
// layer as it was, whatever colour their pixels carry.
TEST_F(Engine, WatermarkPicturesKeepTheirTransparency) {
    ASSERT_EQ(e_->gdiReadyCanvas(), 0);
    CxImage pic;
    pic.Create(10, 10, 24);
    // Clear pixels are black as well, so if the alpha were ignored the whole square would come out
    // black.
    pic.Clear(0);
    pic.AlphaCreate();
    for (int y = 0; y < 10; ++y)
        for (int x = 5; x < 10; ++x) pic.AlphaSet(x, y, 0);  // black, fully clear
    const std::string path = File("clear-half.png");
    ASSERT_TRUE(pic.Save(path.c_str(), cximage::CXIMAGE_FORMAT_PNG));
    ASSERT_EQ(e_->gdiDrawWaterMark(path.c_str(), 0, 0, 100, 100), 0);
    std::unique_ptr<CxImage> layer;
    ASSERT_EQ(e_->GetWaterMarkFromHBitmap(layer), 0);
    layer->IncreaseBpp(24);
    // Mirrored for the film: the opaque half is on the right of the layer.
    const int left = 2112 - 45 - 100;
    // left is 2112 - 45 - 100 = 1967. The picture's clear columns 5 to 9 are its right half, which
    // the mirror turns to the left, so 25 is clear and 75 is opaque.
    EXPECT_EQ(Px(*layer, left + 25, 25 + 50), 0xFFFFFF);  // the clear half
    EXPECT_EQ(Px(*layer, left + 75, 25 + 50), 0x000000);  // the opaque half
}

TEST_F(Engine, DebugImagesAreScrambledWithTheSharedSetting) {
    auto scrambled = [this](const char* setting) {
        if (setting) setenv("VTSDK_SECRET_SETTING", setting, 1);
        else unsetenv("VTSDK_SECRET_SETTING");
        // The file is written anew for each setting, because the scrambling changes it in place.
        const std::string path = File("scramble.bin");
        std::string bytes(60, '\0');
        for (int i = 0; i < 60; ++i) bytes[i] = static_cast<char>(i * 5);
        std::ofstream(path, std::ios::binary) << bytes;
        EXPECT_TRUE(ScrambleSavedImage(path));
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const auto& [setting, a, b] : {std::tuple<const char*, int, int>{nullptr, 0x5A, 0xA7},
                                        std::tuple<const char*, int, int>{"img=10,20", 0x10, 0x20}}) {
        const std::string out = scrambled(setting);
        ASSERT_EQ(out.size(), 60u);
        for (int i = 0; i < 60; ++i) {
            const uint8_t was = static_cast<uint8_t>(i * 5), now = static_cast<uint8_t>(out[i]);
            // The first two bytes become a plus the complement, bytes 32 to 49 become b minus the
            // byte, and the rest stay, all modulo 256. With the defaults byte 0 gives 0x5A + 0xFF
            // = 0x59, and byte 32, which was 0xA0, gives 0xA7 - 0xA0 = 0x07. The numbers of the
            // setting are read as hexadecimal.
            const uint8_t want = i < 2 ? static_cast<uint8_t>(a + static_cast<uint8_t>(~was))
                                 : (i >= 32 && i < 50) ? static_cast<uint8_t>(b - was) : was;
            EXPECT_EQ(now, want) << i;
        }
    }
    unsetenv("VTSDK_SECRET_SETTING");
    const std::string shortFile = File("short.bin");
    // 50 bytes would just hold the last scrambled position, 49, and are still refused, so the file
    // has to be longer than that.
    std::ofstream(shortFile) << std::string(50, 'x');
    EXPECT_FALSE(ScrambleSavedImage(shortFile));
    // With debug saving on, a commit writes its element and committed images.
    SharedEngineConfig().debug = true;
    ASSERT_EQ(e_->gdiReadyCanvas(), 0);
    ASSERT_EQ(e_->gdiDrawQRCode("debug", 0, 0, 0, 50, 50), 0);
    Commit();
    // The flag is shared, so it is switched off again or later commits would go on writing files.
    SharedEngineConfig().debug = false;
    const std::string listing = Shell("ls '" + EngineTempRoot() + "libVTPrtDrawImage/'");
    EXPECT_NE(listing.find("_K_1_"), std::string::npos) << listing;
    EXPECT_NE(listing.find("_ColorImg"), std::string::npos) << listing;
    EXPECT_NE(listing.find("_MaskView"), std::string::npos) << listing;
}

TEST(LayerStores, EndedThreadsArePurgedByALaterThreadEnd) {
    // Used for the null check alone: the store it points to is freed when the second thread ends,
    // so it must not be read after that.
    DrawLayerStore* first = nullptr;
    std::thread([&] { first = GetTLSLayerStore(); }).join();
    const size_t afterFirst = RegisteredLayerStores();  // the ended thread's store is still there
    ASSERT_NE(first, nullptr);
    std::thread([] { ASSERT_NE(GetTLSLayerStore(), nullptr); }).join();
    // The second end freed the first store and kept its own for a later purge.
    EXPECT_EQ(RegisteredLayerStores(), afterFirst);
}

}  // namespace
