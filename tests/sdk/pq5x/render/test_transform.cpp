// Element turning and placement, canvas mirror and rotations, white edges,
// merge, copy to a tail canvas and the small image utilities.
#include "render_test_util.h"

#include <sys/stat.h>

#include "render/ImageCommUtils.h"
#include "runtime/VTTools.h"

using namespace rtest;

class Transform : public DrawTest {};

TEST(RotatedBox, PlacementTable) {
    struct Case { int type; double angle; int x, y; };
    const Case cases[] = {
        {0, 90, -30, 20}, {1, 90, -10, 40}, {2, 180, -90, 60}, {0, 360, 10, 20}, {0, -360, 10, 20},
        {2, 360, 10, 20}, {2, -360, 10, 20}, {7, 90, -30, 20},  // unknown type behaves as 0
        {0, 0, 10, 20}, {0, 270, 10, -80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.angle);
        int x = 0, y = 0;
        RotatedBoxPlacement(c.type, 10, 20, 100, 40, 40, 100, c.angle, &x, &y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    int x = 0, y = 0;
    RotatedBoxPlacement(3, 10, 20, 100, 40, 40, 100, 90, &x, &y);
    EXPECT_EQ(x + 40 / 2, 10 + 100 / 2);  // centres agree
    EXPECT_EQ(y + 100 / 2, 20 + 40 / 2);
}

TEST(RotateImage, TurnsAndClipsCorners) {
    auto img = std::make_unique<CxImage>();
    img->Create(100, 40, 24);
    img->Clear(0);
    int x = 10, y = 20, w = 100, h = 40;
    ASSERT_EQ(DrawContextImpl::RotateImage(img, 0, &x, &y, &w, &h, 0, 90.0), 0u);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 100);
    EXPECT_EQ(x, -30);
    EXPECT_FALSE(img->AlphaIsValid());  // right angles clip nothing
    auto img2 = std::make_unique<CxImage>();
    img2->Create(100, 40, 24);
    img2->Clear(0);
    x = 0, y = 0, w = 100, h = 40;
    ASSERT_EQ(DrawContextImpl::RotateImage(img2, 0, &x, &y, &w, &h, 99, 45.0), 0u);
    ASSERT_TRUE(img2->AlphaIsValid());
    EXPECT_EQ(img2->AlphaGet(0, img2->GetHeight() - 1), 0);  // top-left corner
    EXPECT_EQ(img2->AlphaGet(w / 2, h / 2), 255);
    std::unique_ptr<CxImage> none;
    EXPECT_EQ(DrawContextImpl::RotateImage(none, 0, &x, &y, &w, &h, 0, 45.0), 30113u);
}

TEST(ImageUtils, CornerClippingTriangles) {
    CxImage img;
    img.Create(300, 300, 24);
    ASSERT_EQ(CornerClipping(&img, 200, 100, 30.0), 0u);
    auto alphaTop = [&](int x, int yTop) { return img.AlphaGet(x, 299 - yTop); };
    EXPECT_EQ(alphaTop(49, 0), 0);    // 50 pixels in the top row: trunc(86.60 * tan 30)
    EXPECT_EQ(alphaTop(50, 0), 255);
    EXPECT_EQ(alphaTop(0, 84), 0);    // trunc(2.60 * tan 30) = 1 pixel
    EXPECT_EQ(alphaTop(1, 84), 255);
    EXPECT_EQ(alphaTop(0, 86), 255);  // trunc(0.60 * tan 30) = 0
    EXPECT_EQ(alphaTop(299, 98), 0);  // the rightmost column loses its top 99 pixels
    EXPECT_EQ(alphaTop(299, 99), 255);
    CxImage neg;
    neg.Create(50, 50, 24);
    EXPECT_EQ(CornerClipping(&neg, 40, 20, -30.0), 0u);
    EXPECT_EQ(CornerClipping(nullptr, 1, 1, 30.0), 30113u);
}

TEST(ImageUtils, TextPaddingAndHeaders) {
    CxImage img;
    img.Create(20, 20, 24);
    img.Clear(0xFF);
    int left = -1, top = -1;
    EXPECT_EQ(RemoveTextPaddingArea(&img, &left, &top), 0);
    EXPECT_EQ(left, -1);  // blank: unchanged
    Put(img, 2, 10, Rgb{255, 0, 0});  // pure red is never ink
    EXPECT_EQ(RemoveTextPaddingArea(&img, &left, &top), 0);
    EXPECT_EQ(left, -1);
    Put(img, 2, 10, kBlack);
    EXPECT_EQ(RemoveTextPaddingArea(&img, &left, &top), 0);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 9);
    Put(img, 2, 10, kWhite);
    Put(img, 10, 1, kBlack);
    EXPECT_EQ(RemoveTextPaddingArea(&img, &left, &top), 0);
    EXPECT_EQ(left, 9);
    EXPECT_EQ(top, 0);

    const uint8_t png[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    EXPECT_EQ(GetImageTypeFromFileHeader(png, 7), 0);
    EXPECT_EQ(GetImageTypeFromFileHeader(png, 8), 4);
    const uint8_t tif[8] = {0x49, 0x49, 0x2A, 0, 0, 0, 0, 0};
    EXPECT_EQ(GetImageTypeFromFileHeader(tif, 8), 6);

    CxImage m;
    m.Create(2, 1, 24);
    m.Clear(0xFF);
    Put(m, 1, 0, Rgb{255, 255, 254});
    m.AlphaCreate();
    m.AlphaSet(1, 0, 7);
    WhiteColor2Transparent(&m);
    EXPECT_EQ(m.AlphaGet(0, 0), 0);
    EXPECT_EQ(m.AlphaGet(1, 0), 7);
}

TEST_F(Transform, SmallFileTypeIsRefusedWithoutTouchingTheOutput) {
    const std::string path = m_dir + "/five.png";
    FILE* f = fopen(path.c_str(), "wb");
    fwrite("\x89PNG\r", 1, 5, f);
    fclose(f);
    int type = 42;
    EXPECT_EQ(GetCxImageTypeFromFile(path, &type), 30120u);
    EXPECT_EQ(type, 42);
    EXPECT_EQ(GetCxImageTypeFromFile(m_dir + "/missing.png", &type), 30107u);
}

TEST_F(Transform, MirrorAndRotations) {
    void* c = Committed(6, 3);
    Put(*C(c)->m_pCanvas, 0, 0, kBlack);
    ASSERT_EQ(m_draw.ImageMirror(c), 0u);
    EXPECT_EQ(Pix(c, 5, 0), kBlack);
    ASSERT_EQ(m_draw.ImageMirror(c), 0u);
    EXPECT_EQ(Pix(c, 0, 0), kBlack);
    ASSERT_EQ(m_draw.RotateImageWithBackground(c, 90), 0u);
    EXPECT_EQ(C(c)->m_pCanvas->GetWidth(), 3);
    EXPECT_EQ(C(c)->m_pCanvas->GetHeight(), 6);
    EXPECT_EQ(Pix(c, 2, 0), kBlack);  // top-left went to the top-right
    ASSERT_EQ(m_draw.RotateImageWithBackground(c, -90), 0u);
    ASSERT_EQ(m_draw.RotateImageWithBackground(c, 180), 0u);
    EXPECT_EQ(Pix(c, 5, 2), kBlack);
    EXPECT_EQ(m_draw.ImageMirror(Canvas(2, 2)), 30115u);
}

TEST_F(Transform, SizeKeepingRotationReappliesRegions) {
    void* c = Canvas(8, 4);
    int idx = -1;
    m_draw.SetRectangle(c, 0, 1, 0, 1);
    m_draw.DrawRectangle(c, 0, 0, 1, 1, &idx);
    m_draw.DrawRectangle(c, 7, 3, 1, 1, &idx);
    m_draw.AddKeepRegion(c, 0, 0, 4, 4, 0, nullptr, 0);
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
    EXPECT_EQ(Pix(c, 7, 3), kWhite);  // outside the kept half
    ASSERT_EQ(m_draw.RotateImageWithBackgroundNoChangeCanvasSize(c, 180), 0u);
    EXPECT_EQ(C(c)->m_pCanvas->GetWidth(), 8);
    EXPECT_EQ(Pix(c, 7, 3), kWhite);  // the black pixel turned into the right half, which is not kept
    ASSERT_EQ(m_draw.RotateImageWithBackgroundNoChangeCanvasSize(c, 90), 0u);
    EXPECT_EQ(C(c)->m_pCanvas->GetWidth(), 8);
    EXPECT_EQ(C(c)->m_pCanvas->GetHeight(), 4);
}

TEST_F(Transform, FixWhiteEdgeCopiesTheThirdRowAndColumn) {
    // 10 x 8 with margins 2 x 2, printable 6 x 4 at (2..7, 2..5).
    void* c = Canvas(10, 8, 1, 1, 2, 2);
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
    CxImage& img = *C(c)->m_pCanvas;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) Put(img, x, y, Rgb{x * 10, y * 10, 0});
    ASSERT_EQ(m_draw.FixWhiteEdge(c, 0, 0, 0, 0, 0, 0), 0u);
    EXPECT_EQ(Pix(c, 5, 3), (Rgb{50, 40, 0}));  // row YO+1 = 3 takes row YO+2 = 4
    EXPECT_EQ(Pix(c, 5, 2), (Rgb{50, 40, 0}));
    EXPECT_EQ(Pix(c, 5, 1), (Rgb{50, 10, 0}));  // margin untouched with amount 0
    EXPECT_EQ(Pix(c, 3, 4), (Rgb{40, 40, 0}));  // column 3 takes column 4
    EXPECT_EQ(Pix(c, 2, 4), (Rgb{40, 40, 0}));
    EXPECT_EQ(Pix(c, 1, 4), (Rgb{10, 40, 0}));
    // Larger than the margin: fills to the edge and stops there.
    ASSERT_EQ(m_draw.FixWhiteEdge(c, 5, 5, 5, 5, 0, 0), 0u);
    EXPECT_EQ(Pix(c, 5, 0), (Rgb{50, 40, 0}));
    EXPECT_EQ(Pix(c, 0, 4), (Rgb{40, 40, 0}));
    EXPECT_EQ(Pix(c, 9, 4), (Rgb{50, 40, 0}));
}

TEST_F(Transform, MergeWritesNumberedPrivateFiles) {
    void* main = Committed(6, 4);
    void* tail = Committed(6, 4);
    void* other = Committed(5, 4);
    Put(*C(tail)->m_pCanvas, 1, 1, kBlack);
    char buf[512];
    int len = sizeof buf;
    void* tails[2] = {tail, nullptr};
    ASSERT_EQ(m_draw.MergeCanvas(main, tails, 2, buf, &len, 0), 0u);
    const std::string first = buf;
    EXPECT_NE(first.find("/DrawImg/Merge_"), std::string::npos);
    // Merge_<thread id><n>.png, n counting the thread's merges.
    const std::string stem = first.substr(0, first.find("/DrawImg/Merge_") + 15) + VTGetThreadIdStr();
    ASSERT_EQ(first.compare(0, stem.size(), stem), 0) << first;
    ASSERT_EQ(first.substr(first.size() - 4), ".png");
    const int n = std::stoi(first.substr(stem.size(), first.size() - stem.size() - 4));
    CxImage back;
    ASSERT_TRUE(back.Load(first.c_str(), 0));
    EXPECT_EQ(Pix(back, 1, 1), kBlack);
    EXPECT_EQ(Pix(*C(main)->m_pCanvas, 1, 1), kWhite);  // canvases unchanged
    struct stat st;
    ASSERT_EQ(lstat(first.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(m_draw.MergeCanvas(main, nullptr, 0, buf, &len, 90), 0u);
    EXPECT_EQ(std::string(buf), stem + std::to_string(n + 1) + ".png");
    ASSERT_TRUE(back.Load(buf, 0));
    EXPECT_EQ(back.GetWidth(), 4);
    void* bad[1] = {other};
    EXPECT_EQ(m_draw.MergeCanvas(main, bad, 1, buf, &len, 0), 30123u);
    int small = 8;
    ASSERT_EQ(m_draw.MergeCanvas(main, nullptr, 0, buf, &small, 0), 0u);
    EXPECT_EQ(std::strlen(buf), 7u);
    int zero = 0;
    EXPECT_EQ(m_draw.MergeCanvas(main, nullptr, 0, buf, &zero, 0), 30117u);
}

TEST_F(Transform, MergeRefusesALinkedImageDirectory) {
    const std::string evil = m_dir + "/elsewhere";
    ASSERT_EQ(mkdir(evil.c_str(), 0700), 0);
    const std::string base = m_dir + "/linked/";
    ASSERT_EQ(mkdir(base.c_str(), 0700), 0);
    ASSERT_EQ(symlink(evil.c_str(), (base + "DrawImg").c_str()), 0);
    DrawContext::SetPreViewPath(base.c_str());
    void* main = Committed(4, 4);
    char buf[256];
    int len = sizeof buf;
    EXPECT_NE(m_draw.MergeCanvas(main, nullptr, 0, buf, &len, 0), 0u);
    EXPECT_NE(RunTool("ls '" + evil + "' | grep -q ."), 0);  // nothing written through the link
}

TEST_F(Transform, CopyImageToTailBlackOnly) {
    void* src = Canvas(10, 10);
    void* dst = Canvas(10, 10);
    int idx = -1;
    ASSERT_EQ(m_draw.DrawBarCode(src, 0, 0, 40, 10, "AB", &idx), 0u);
    // Type 0 on an empty destination does nothing.
    EXPECT_EQ(m_draw.CopyImageToTail(src, 0, dst, 0), 0u);
    EXPECT_TRUE(C(dst)->m_vecDrawElemets.empty());
    EXPECT_EQ(m_draw.CopyImageToTail(src, 5, dst, 1), 30116u);
    ASSERT_EQ(m_draw.CopyImageToTail(src, 0, dst, 2), 0u);
    ASSERT_EQ(C(dst)->m_vecDrawElemets.size(), 1u);
    const CxImage& s = *C(src)->m_vecDrawElemets[0].pImage;
    const CxImage& d = *C(dst)->m_vecDrawElemets[0].pImage;
    int black = 0;
    for (int y = 0; y < s.GetHeight(); ++y)
        for (int x = 0; x < s.GetWidth(); ++x) {
            const cximage::RGBQUAD a = s.GetPixelColor(x, y, false), b = d.GetPixelColor(x, y, false);
            EXPECT_FALSE(a.rgbRed == 0 && a.rgbGreen == 0 && a.rgbBlue == 0);  // cut from the source
            if (b.rgbRed == 0) {
                ++black;
                EXPECT_EQ(d.AlphaGet(x, y), 255);
            } else {
                EXPECT_EQ(d.AlphaGet(x, y), 0);
            }
        }
    EXPECT_GT(black, 0);
}
