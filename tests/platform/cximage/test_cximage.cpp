// The image class: decoders against fixtures written by PIL, damaged input,
// and the pixel operations on small pictures checked pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "CxImage.h"

using namespace cximage;

namespace {

struct Rgb { int r, g, b; };
// Indexed [row][column] with row 0 at the top of the picture, four wide and three tall. CxImage
// counts rows from the bottom, so tests go through At() or turn the row round themselves.
const Rgb kPixels[3][4] = {
    {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}},
    {{0, 0, 0}, {128, 64, 32}, {10, 20, 30}, {200, 100, 50}},
    {{255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {90, 90, 90}},
};
// Laid out like kPixels. Column 2 of the top row has alpha 0, yet its blue is still compared, so a
// decoder has to keep the colour of a fully transparent pixel.
const int kAlpha[3][4] = {{255, 128, 0, 255}, {255, 255, 64, 255}, {0, 255, 255, 200}};

// Reads from the directory in the environment variable, or from the current one when it is unset.
// A file that cannot be opened gives an empty vector, not an error, because the stream iterator
// starts at its end.
std::vector<uint8_t> ReadFixture(const std::string& name) {
    const char* dir = std::getenv("CXIMAGE_TEST_DATA");
    std::ifstream in(std::string(dir ? dir : ".") + "/" + name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Top-down pixel of a picture.
RGBQUAD At(const CxImage& im, int x, int yTop) { return im.GetPixelColor(x, im.GetHeight() - 1 - yTop); }

CxImage Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    CxImage im;
    im.Create(w, h, 24);
    // Row order does not matter for a flat picture. The quad is filled in the order blue, green,
    // red, reserved, so the arguments go in reversed.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) im.SetPixelColor(x, y, RGBQUAD{b, g, r, 0});
    return im;
}

}  // namespace

struct DecodeCase {
    const char* file;
    int type;
    // Largest difference allowed per channel: 0 for the formats that must return the exact bytes,
    // more for JPEG, which loses some in compression.
    int tolerance;
    bool alpha;
    // Palette index the decoder must report as transparent, or -1 when the picture has none.
    int transIndex;
};

TEST(CxImageDecode, FixturesGiveTheirPixels) {
    const DecodeCase cases[] = {
        {"rgb.png", CXIMAGE_FORMAT_PNG, 0, false, -1},
        {"alpha.png", CXIMAGE_FORMAT_PNG, 0, true, -1},
        {"rgb24.bmp", CXIMAGE_FORMAT_BMP, 0, false, -1},
        {"bgra32.bmp", CXIMAGE_FORMAT_BMP, 0, true, -1},
        {"rgb.tif", CXIMAGE_FORMAT_TIF, 0, false, -1},
        {"trans.gif", CXIMAGE_FORMAT_GIF, 0, false, 3},
        {"rgb.jpg", CXIMAGE_FORMAT_JPG, 12, false, -1},
        {"cmyk.jpg", CXIMAGE_FORMAT_JPG, 16, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<uint8_t> data = ReadFixture(c.file);
        ASSERT_FALSE(data.empty());
        // Detection sees only the bytes, never the file name, so it must work from the signature.
        EXPECT_EQ(CxImage::DetectType(data.data(), data.size()), c.type);
        CxImage im;
        ASSERT_TRUE(im.Decode(data.data(), data.size(), c.type)) << im.GetLastError();
        ASSERT_EQ(im.GetWidth(), 4);
        ASSERT_EQ(im.GetHeight(), 3);
        // Rows are padded to a multiple of four bytes. Code that walks the raw bits has to step by
        // GetEffWidth(), not by width times bytes per pixel.
        EXPECT_EQ(im.GetEffWidth() % 4, 0);
        EXPECT_EQ(im.AlphaIsValid(), c.alpha);
        EXPECT_EQ(im.GetTransIndex(), c.transIndex);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                RGBQUAD p = At(im, x, y);
                EXPECT_NEAR(p.rgbRed, kPixels[y][x].r, c.tolerance) << x << "," << y;
                EXPECT_NEAR(p.rgbGreen, kPixels[y][x].g, c.tolerance) << x << "," << y;
                EXPECT_NEAR(p.rgbBlue, kPixels[y][x].b, c.tolerance) << x << "," << y;
                if (c.alpha) {
                    // AlphaGet counts rows from the bottom like GetPixelColor, so top-down row y
                    // of a three-row picture is 2 - y: the top row, 0, is read at 2.
                    EXPECT_EQ(im.AlphaGet(x, 2 - y), kAlpha[y][x]);
                }
            }
    }
}

TEST(CxImageDecode, TruncatedAndDamagedInputIsRefused) {
    for (const char* name : {"rgb.png", "alpha.png", "rgb24.bmp", "bgra32.bmp", "trans.gif", "rgb.jpg",
                             "cmyk.jpg", "rgb.tif"}) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> data = ReadFixture(name);
        // Taken from the whole file, so that even a one-byte prefix is sent to the decoder of its
        // format and does not depend on detection.
        int type = CxImage::DetectType(data.data(), data.size());
        // Every cut short of the last few bytes must fail cleanly (JPEG and GIF
        // end markers and PNG's IEND may be cut without losing pixels).
        for (size_t len = 1; len + 16 < data.size(); ++len) {
            CxImage im;
            EXPECT_FALSE(im.Decode(data.data(), len, type)) << "length " << len;
            // A refused decode must leave no half-filled picture behind and must say why, whatever
            // the length of the cut.
            EXPECT_FALSE(im.IsValid());
            EXPECT_STRNE(im.GetLastError(), "");
        }
    }
}

TEST(CxImageDecode, HostileHeadersAreCappedBeforeAllocating) {
    std::vector<uint8_t> bmp = ReadFixture("rgb24.bmp");
    // 100000 x 100000 pixels declared in a 90-byte file.
    bmp[18] = 0xA0; bmp[19] = 0x86; bmp[20] = 0x01; bmp[21] = 0;
    // BMP holds the width at byte 18 and the height at byte 22, low byte first: A0 86 01 00 is
    // 0x000186A0, which is 100000.
    bmp[22] = 0xA0; bmp[23] = 0x86; bmp[24] = 0x01; bmp[25] = 0;
    CxImage im;
    EXPECT_FALSE(im.Decode(bmp.data(), bmp.size(), CXIMAGE_FORMAT_BMP));
    std::vector<uint8_t> png = ReadFixture("rgb.png");
    png[16] = 0x00; png[17] = 0x01; png[18] = 0x00; png[19] = 0x00;  // width 65536
    // PNG holds both sizes high byte first, from byte 16. 65536 times 65536 is 2 to the power 32,
    // a product that wraps to 0 in 32 bits, so a size check has to multiply in a wider type.
    png[20] = 0x00; png[21] = 0x01; png[22] = 0x00; png[23] = 0x00;  // height 65536
    EXPECT_FALSE(im.Decode(png.data(), png.size(), CXIMAGE_FORMAT_PNG));
    // The limit holds for a direct Create as well: 100000 by 100000 at three bytes a pixel would
    // be 30 GB.
    EXPECT_FALSE(im.Create(100000, 100000, 24));
}

TEST(CxImageEncode, BmpAndPngRoundTrip) {
    std::vector<uint8_t> data = ReadFixture("alpha.png");
    CxImage im;
    ASSERT_TRUE(im.Decode(data.data(), data.size(), CXIMAGE_FORMAT_PNG));
    // Both formats start from the same decoded picture, so the second pass also shows that Encode
    // left the first one's source usable.
    for (int type : {CXIMAGE_FORMAT_PNG, CXIMAGE_FORMAT_BMP}) {
        std::vector<uint8_t> out;
        ASSERT_TRUE(im.Encode(out, type));
        CxImage back;
        ASSERT_TRUE(back.Decode(out.data(), out.size(), type));
        ASSERT_EQ(back.GetWidth(), 4);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                // Red and blue are the two channels that trade places when a writer and a reader
                // disagree on byte order. Using the same y on both sides also catches a picture
                // stored upside down.
                EXPECT_EQ(back.GetPixelColor(x, y).rgbRed, im.GetPixelColor(x, y).rgbRed);
                EXPECT_EQ(back.GetPixelColor(x, y).rgbBlue, im.GetPixelColor(x, y).rgbBlue);
            }
        // The PNG writer keeps the alpha plane and the BMP writer drops it, although the BMP
        // reader does accept alpha, as bgra32.bmp shows in the decoding test.
        EXPECT_EQ(back.AlphaIsValid(), type == CXIMAGE_FORMAT_PNG);
    }
}

TEST(CxImageOps, MirrorCropAndRightAngleRotation) {
    std::vector<uint8_t> data = ReadFixture("rgb.png");
    CxImage im;
    ASSERT_TRUE(im.Decode(data.data(), data.size(), CXIMAGE_FORMAT_PNG));
    im.IncreaseBpp(24);

    CxImage m(im);
    ASSERT_TRUE(m.Mirror());
    EXPECT_EQ(At(m, 0, 0).rgbRed, 255);   // was the white top-right pixel
    EXPECT_EQ(At(m, 0, 0).rgbGreen, 255);
    EXPECT_EQ(At(m, 3, 0).rgbGreen, 0);   // the red pixel moved right

    CxImage c;
    // The rectangle is left, top, right, bottom, counted from the top, with right and bottom
    // exclusive. Columns 1 and 2 of rows 1 and 2 remain, so the result's (0, 0) is kPixels[1][1]
    // and its (1, 1) is kPixels[2][2].
    ASSERT_TRUE(im.Crop(1, 1, 3, 3, &c));
    ASSERT_EQ(c.GetWidth(), 2);
    ASSERT_EQ(c.GetHeight(), 2);
    EXPECT_EQ(At(c, 0, 0).rgbRed, 128);
    EXPECT_EQ(At(c, 1, 1).rgbBlue, 255);  // magenta
    EXPECT_TRUE(im.Crop(2, 1, 99, 99, &c));  // clamped to the picture
    EXPECT_EQ(c.GetWidth(), 2);
    // Left equals right, so the rectangle is empty. That is refused, not clamped to something that
    // holds a pixel.
    EXPECT_FALSE(im.Crop(3, 3, 3, 3, &c));

    // Clockwise as shown: the bottom-left pixel comes to the top-left.
    CxImage r;
    // A B-spline blurs when it samples, yet the corners below are expected at exactly 255 and 0. A
    // right angle therefore has to move whole pixels, whichever kernel is asked for, and the sizes
    // swap from 4 x 3 to 3 x 4.
    ASSERT_TRUE(im.Rotate2(90.0f, &r, IM_BSPLINE, OM_COLOR));
    ASSERT_EQ(r.GetWidth(), 3);
    ASSERT_EQ(r.GetHeight(), 4);
    EXPECT_EQ(At(r, 0, 0).rgbRed, 255);   // yellow (bottom-left of the source)
    EXPECT_EQ(At(r, 0, 0).rgbGreen, 255);
    EXPECT_EQ(At(r, 2, 0).rgbRed, 255);   // red (top-left of the source)
    EXPECT_EQ(At(r, 2, 0).rgbGreen, 0);
}

// Large pictures live on their own 2 MiB-aligned mapping (outside sanitizer
// builds): every byte of it is there, also past the last whole huge page,
// and a picture of that size copies, mirrors and crops like a small one.
TEST(CxImagePixels, LargePicturesKeepEveryByte) {
    constexpr size_t kHuge = size_t{2} << 20;
    // Two whole huge pages, one byte more, an uneven tail, and a block far smaller than one huge
    // page, which must be aligned just the same.
    for (size_t bytes : {2 * kHuge, 2 * kHuge + 1, 3 * kHuge + 12345, size_t{4096}}) {
        SCOPED_TRACE(bytes);
        auto* p = static_cast<uint8_t*>(MapPixels(bytes));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % kHuge, 0u);
        for (size_t i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(i * 131 + 7);
        // Mismatches are counted and checked once, since an expectation for each of several
        // million bytes would be slow and would flood the log on failure.
        size_t wrong = 0;
        for (size_t i = 0; i < bytes; ++i) wrong += p[i] != static_cast<uint8_t>(i * 131 + 7);
        EXPECT_EQ(wrong, 0u);
        // The size must be the one given to MapPixels; the pointer alone does not carry it.
        UnmapPixels(p, bytes);
    }
    // A request for no bytes throws instead of returning null, so callers need no null check for
    // it.
    EXPECT_THROW(MapPixels(0), std::bad_alloc);

    // A 600-dpi card face: well above the size that gets the mapping.
    CxImage im;
    // A row takes 2112 * 3 = 6336 bytes, already a multiple of four, and 1324 rows make 8388864
    // bytes. That is 256 more than four huge pages of 2 MiB, so the picture ends just past a whole
    // page.
    ASSERT_TRUE(im.Create(2112, 1324, 24));
    im.SetPixelColor(0, 0, RGBQUAD{1, 2, 3, 0});
    im.SetPixelColor(2111, 1323, RGBQUAD{4, 5, 6, 0});
    CxImage copy(im);
    EXPECT_EQ(copy.GetPixelColor(0, 0).rgbRed, 3);
    EXPECT_EQ(copy.GetPixelColor(2111, 1323).rgbBlue, 4);
    ASSERT_TRUE(copy.Mirror());
    // Mirroring sends column x to 2111 - x within its row, so the pixel set at (0, 0) is now in
    // the last column.
    EXPECT_EQ(copy.GetPixelColor(2111, 0).rgbGreen, 2);
    CxImage part;
    // The crop counts from the top and keeps the upper 1000 rows. Row 1323 of the copy becomes row
    // 999 of the part, and the mirror had already brought its marked pixel to column 0.
    ASSERT_TRUE(copy.Crop(0, 0, 2112, 1000, &part));
    EXPECT_EQ(part.GetPixelColor(0, part.GetHeight() - 1).rgbRed, 6);
    // Assigning over a picture of another size must replace both the pixels and the dimensions,
    // here from 1324 rows to 1000.
    im = part;
    EXPECT_EQ(im.GetHeight(), 1000);
    EXPECT_EQ(im.GetPixelColor(0, 999).rgbRed, 6);
}

TEST(CxImageOps, ResampleModes) {
    // 4 x 2 stripes black/white per column.
    CxImage im = Solid(4, 2, 255, 255, 255);
    for (int y = 0; y < 2; ++y) {
        im.SetPixelColor(0, y, RGBQUAD{0, 0, 0, 0});
        im.SetPixelColor(2, y, RGBQUAD{0, 0, 0, 0});
    }
    CxImage shrunk;
    // Each output pixel covers one black and one white column in both rows: (0 + 255) / 2 = 127.5,
    // which may land on either side, hence the tolerance of 1.
    ASSERT_TRUE(im.Resample(2, 1, 0, &shrunk));  // area average of pairs
    EXPECT_NEAR(shrunk.GetPixelColor(0, 0).rgbRed, 128, 1);
    EXPECT_NEAR(shrunk.GetPixelColor(1, 0).rgbRed, 128, 1);
    CxImage nearest;
    ASSERT_TRUE(im.Resample(8, 4, 1, &nearest));
    // Output column x takes source column x / 2: 0 and 1 are black, 2 and 3 white. Any blending at
    // the stripe edges would give a value between 0 and 255 and fail.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(nearest.GetPixelColor(x, 3).rgbRed, (x / 2) % 2 ? 255 : 0);
    CxImage grown;
    ASSERT_TRUE(im.Resample(8, 4, 0, &grown));
    EXPECT_EQ(grown.GetWidth(), 8);
    EXPECT_FALSE(im.Resample(0, 4, 0, &grown));
}

// The shrinking average, pixel by pixel over each output pixel's footprint,
// in the same float steps: the fast path must give the same bytes.
TEST(CxImageOps, ShrinkingAverageIsEachFootprintIntegrated) {
    CxImage im;
    ASSERT_TRUE(im.Create(37, 23, 24));
    ASSERT_TRUE(im.AlphaCreate());
    unsigned seed = 7;
    // A fixed seed gives the same picture on each run. Bits 16 to 23 are used because the low bits
    // of such a generator repeat after very few steps.
    auto next = [&seed] { seed = seed * 1103515245u + 12345u; return static_cast<uint8_t>(seed >> 16); };
    for (int y = 0; y < 23; ++y) {
        uint8_t* row = im.GetBits(y);
        for (int i = 0; i < 37 * 3; ++i) row[i] = next();
        for (int x = 0; x < 37; ++x) *im.AlphaGetPointer(x, y) = next();
    }
    // Rounds to nearest by adding a half and cutting. The comparison below is exact, so Resample
    // must round the same way.
    auto clamp8 = [](float v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v + 0.5f)); };
    // Besides ordinary sizes: one pixel less each way, a single pixel for the whole picture, and
    // shrinking in one direction only (12 x 23 keeps the height, 37 x 7 the width).
    for (auto [w, h] : std::vector<std::pair<int, int>>{{5, 4}, {36, 22}, {1, 1}, {12, 23}, {37, 7}, {16, 9}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        CxImage out;
        ASSERT_TRUE(im.Resample(w, h, 0, &out));
        const float sx = 37.0f / w, sy = 23.0f / h;
        for (int y = 0; y < h; ++y) {
            std::vector<float> acc(static_cast<size_t>(w) * 4, 0.0f);
            float y0 = y * sy, y1 = (y + 1) * sy, total = 0.0f;
            // Output row y covers source rows y0 to y1. With h = 4, sy is 5.75 and output row 1
            // covers 5.75 to 11.5: row 5 counts 0.25, rows 6 to 10 count 1 each, row 11 counts
            // 0.5. The test against 23 keeps a rounded-up y1 from reading past the last row.
            for (int yy = static_cast<int>(y0); yy < 23 && yy < y1; ++yy) {
                float wy = std::min<float>(yy + 1, y1) - std::max<float>(yy, y0);
                if (wy <= 0) continue;
                const uint8_t* s = im.GetBits(yy);
                for (int x = 0; x < w; ++x) {
                    float x0 = x * sx, x1 = (x + 1) * sx;
                    for (int xx = static_cast<int>(x0); xx < 37 && xx < x1; ++xx) {
                        // The order of the products and sums matters. Float arithmetic is not
                        // associative, so another grouping can change the last bits and tip a mean
                        // near a half to the neighbouring byte.
                        float wt = wy * (std::min<float>(xx + 1, x1) - std::max<float>(xx, x0));
                        if (wt <= 0) continue;
                        for (int c = 0; c < 3; ++c) acc[x * 4 + c] += wt * s[3 * xx + c];
                        acc[x * 4 + 3] += wt * im.AlphaGet(xx, yy);
                    }
                }
                total += wy;
            }
            const uint8_t* d = out.GetBits(y);
            for (int x = 0; x < w; ++x) {
                // The height used is the sum of the row weights actually added up, while the width
                // is the nominal sx. Swapping total for sy could change the last bits.
                const float area = total * sx;
                for (int c = 0; c < 3; ++c) ASSERT_EQ(d[3 * x + c], clamp8(acc[x * 4 + c] / area)) << x << "," << y;
                ASSERT_EQ(out.AlphaGet(x, y), clamp8(acc[x * 4 + 3] / area)) << x << "," << y;
            }
        }
    }
}

TEST(CxImageOps, EveryRotationKernelKeepsAFlatColour) {
    // Walks the enumerators by number, so a kernel added between the first and the last is covered
    // without a change here.
    for (int m = IM_NEAREST_NEIGHBOUR; m <= IM_POWER; ++m) {
        SCOPED_TRACE(m);
        CxImage im = Solid(20, 10, 40, 120, 200);
        CxImage out;
        // OM_REPEAT takes the nearest edge pixel outside the source, so no foreign colour enters.
        // A kernel whose weights do not add up to one then shows as a lighter or darker centre.
        ASSERT_TRUE(im.Rotate2(30.0f, &out, static_cast<InterpolationMethod>(m), OM_REPEAT));
        // Bounding box of the turned picture.
        EXPECT_EQ(out.GetWidth(), 23);
        EXPECT_EQ(out.GetHeight(), 19);
        RGBQUAD c = At(out, out.GetWidth() / 2, out.GetHeight() / 2);
        EXPECT_NEAR(c.rgbRed, 40, 1);
        EXPECT_NEAR(c.rgbGreen, 120, 1);
        EXPECT_NEAR(c.rgbBlue, 200, 1);
    }
}

TEST(CxImageOps, DrawHonoursAlphaAndTransparentIndex) {
    CxImage dst = Solid(4, 3, 255, 255, 255);
    std::vector<uint8_t> data = ReadFixture("alpha.png");
    CxImage src;
    ASSERT_TRUE(src.Decode(data.data(), data.size(), CXIMAGE_FORMAT_PNG));
    ASSERT_TRUE(src.Draw(dst, 0, 0, 4, 3, false));
    EXPECT_EQ(At(dst, 0, 0).rgbGreen, 0);      // opaque red
    EXPECT_EQ(At(dst, 2, 0).rgbRed, 255);      // alpha 0: white stays
    EXPECT_EQ(At(dst, 2, 0).rgbGreen, 255);
    // Alpha is 128 of 255: the green source adds no red, and the white below keeps 255 * 127 / 255
    // = 127.
    EXPECT_NEAR(At(dst, 1, 0).rgbRed, 127, 1); // half-transparent green on white

    CxImage dst2 = Solid(4, 3, 9, 9, 9);
    data = ReadFixture("trans.gif");
    // The same object held the alpha picture before. Had its alpha plane survived the decode, the
    // pixel at (2, 0) would still be transparent and the blue check below would find 9.
    ASSERT_TRUE(src.Decode(data.data(), data.size(), CXIMAGE_FORMAT_GIF));
    ASSERT_TRUE(src.Draw(dst2, 0, 0, 4, 3, false));
    EXPECT_EQ(At(dst2, 3, 0).rgbRed, 9);       // index 3 is transparent
    EXPECT_EQ(At(dst2, 2, 0).rgbBlue, 255);
    EXPECT_FALSE(src.Draw(dst2, 0, 0, 0, 3, false));
}

TEST(CxImageOps, GrayScaleLightAndUnsharpMask) {
    CxImage im = Solid(6, 6, 100, 100, 100);
    CxImage g = Solid(2, 2, 255, 0, 0);
    ASSERT_TRUE(g.GrayScale());
    EXPECT_EQ(g.GetBpp(), 8);
    EXPECT_EQ(g.GetPixelColor(0, 0).rgbRed, 76);  // 306 * 255 >> 10
    ASSERT_TRUE(g.IncreaseBpp(24));
    EXPECT_EQ(g.GetBpp(), 24);
    CxImage l(im);
    ASSERT_TRUE(l.Light(20, 0));
    EXPECT_EQ(l.GetPixelColor(3, 3).rgbRed, 120);
    // A flat picture has nothing to sharpen; an edge gets overshoot.
    CxImage u(im);
    ASSERT_TRUE(u.UnsharpMask(2.5f, 1.0f, 0));
    EXPECT_EQ(u.GetPixelColor(3, 3).rgbRed, 100);
    CxImage e = Solid(8, 1, 50, 50, 50);
    for (int x = 4; x < 8; ++x) e.SetPixelColor(x, 0, RGBQUAD{200, 200, 200, 0});
    // The blur raises the dark side of the step and lowers the bright one. Adding back the
    // difference from the blur pushes column 3 below 50 and column 4 above 200.
    ASSERT_TRUE(e.UnsharpMask(1.0f, 1.0f, 0));
    EXPECT_LT(e.GetPixelColor(3, 0).rgbRed, 50);
    EXPECT_GT(e.GetPixelColor(4, 0).rgbRed, 200);
}

namespace {

// Sets a one-value entry of the first directory of a little-endian TIFF.
void SetTiffTag(std::vector<uint8_t>& tif, uint16_t tag, uint32_t value) {
    auto u16 = [&](size_t at) { return static_cast<uint32_t>(tif[at] | tif[at + 1] << 8); };
    // The 32-bit offset of the first directory sits at byte 4. A directory is a 16-bit count
    // followed by entries of 12 bytes: tag, type, number of values, then the value itself at byte
    // 8.
    const size_t ifd = u16(4) | u16(6) << 16;
    for (uint32_t i = 0, n = u16(ifd); i < n; ++i) {
        const size_t e = ifd + 2 + 12 * i;
        if (u16(e) != tag) continue;
        const int bytes = u16(e + 2) == 3 ? 2 : 4;  // SHORT or LONG
        // Low byte first. A SHORT entry takes only the low 16 bits of the value, and the two bytes
        // after it stay as they were.
        for (int b = 0; b < bytes; ++b) tif[e + 8 + b] = static_cast<uint8_t>(value >> (8 * b));
        return;
    }
    ADD_FAILURE() << "no tag " << tag;
}

}  // namespace

// TIFFs of under 200 bytes that declare millions of pixels came back "decoded",
// blank, after seconds of work on pixels their data never held: a compression
// libtiff lacks, or strips past the one the file holds (libtiff read those at
// offset 0, the header's bytes, when they were short enough).
TEST(CxImageDecode, TiffDataMustHoldItsPicture) {
    const std::vector<uint8_t> good = ReadFixture("rgb.tif");
    ASSERT_EQ(good.size(), 176u);
    struct Case {
        const char* name;
        // The strip count follows from these: height divided by rowsPerStrip, rounded up. 3000000
        // rows at 3 to a strip declare a million strips of 4 * 3 * 3 = 36 bytes, while the file
        // holds one.
        uint32_t width, height, rowsPerStrip;
        uint16_t compression;
    } cases[] = {
        {"wide, strip of 36 bytes", 16449540, 3, 3, 1},
        {"wide, unknown compression", 16449540, 3, 3, 65025},
        {"unknown compression", 4, 3, 3, 65025},
        {"8192 strips, one in the file", 4096, 8192, 1, 1},
        {"a million strips reading the header", 4, 3000000, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> tif = good;
        // Tags 256 and 257 are width and height, 278 is rows per strip and 259 the compression,
        // where 1 means none. Everything else stays as in the good file, so the refusal comes from
        // these four.
        SetTiffTag(tif, 256, c.width);
        SetTiffTag(tif, 257, c.height);
        SetTiffTag(tif, 278, c.rowsPerStrip);
        SetTiffTag(tif, 259, c.compression);
        CxImage im;
        EXPECT_FALSE(im.Decode(tif.data(), tif.size(), CXIMAGE_FORMAT_TIF));
        EXPECT_FALSE(im.IsValid());
        EXPECT_EQ(im.GetWidth(), 0);
        EXPECT_STRNE(im.GetLastError(), "");
    }
}

// Damaged copies of every fixture (a fixed pseudo-random byte changed here and
// there) decode or fail, never read out of bounds (checked by the sanitizers).
TEST(CxImageDecode, MutatedFixturesNeverCrash) {
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (const char* name : {"rgb.png", "alpha.png", "rgb24.bmp", "bgra32.bmp", "trans.gif", "rgb.jpg",
                             "cmyk.jpg", "rgb.tif"}) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> good = ReadFixture(name);
        for (int round = 0; round < 300; ++round) {
            std::vector<uint8_t> bad = good;
            const int changes = 1 + static_cast<int>(next() % 4);
            // From C++17 on the right side of an assignment is evaluated first, so the new byte is
            // drawn before its position. Changing that order would give a different set of damaged
            // files.
            for (int i = 0; i < changes; ++i) bad[next() % bad.size()] = static_cast<uint8_t>(next());
            CxImage im;
            // The type comes from the undamaged file, so a copy with a broken signature still
            // reaches the decoder under test.
            if (im.Decode(bad.data(), bad.size(), CxImage::DetectType(good.data(), good.size()))) {
                EXPECT_GT(im.GetWidth(), 0);
                // A picture that does decode must agree with itself: the pixel buffer is exactly
                // row length times height.
                EXPECT_EQ(im.GetSize(), static_cast<size_t>(im.GetEffWidth()) * im.GetHeight());
            }
        }
    }
}

namespace {

CxImage Filled(int w, int h, RGBQUAD c) {
    CxImage img;
    img.Create(w, h, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.SetPixelColor(x, y, c);
    return img;
}

// From here on the plain name Rgb means this function, which hides the struct of the same name in
// this scope. The struct can still be reached as "struct Rgb".
RGBQUAD Rgb(int r, int g, int b) {
    RGBQUAD q;
    q.rgbRed = static_cast<uint8_t>(r);
    q.rgbGreen = static_cast<uint8_t>(g);
    q.rgbBlue = static_cast<uint8_t>(b);
    return q;
}

}  // namespace

TEST(CxImageAdjust, BoxShrinkAveragesEachBoxAlphaToo) {
    CxImage img = Filled(4, 2, Rgb(0, 0, 0));
    // The new plane starts opaque, which the alpha expected below relies on: only the pixel at (2,
    // 0) is then set to 0.
    img.AlphaCreate();
    img.SetPixelColor(0, 0, Rgb(200, 100, 40));
    img.SetPixelColor(1, 1, Rgb(100, 50, 20));
    img.AlphaSet(2, 0, 0);
    CxImage out;
    ASSERT_TRUE(img.QIShrink(2, 1, &out));
    EXPECT_EQ(out.GetWidth(), 2);
    EXPECT_EQ(out.GetHeight(), 1);
    const RGBQUAD left = out.GetPixelColor(0, 0, false);
    EXPECT_EQ(left.rgbRed, 75);  // (200 + 100) / 4
    // 150 / 4 = 37.5 rounds up.
    EXPECT_EQ(left.rgbGreen, 38);
    EXPECT_EQ(left.rgbBlue, 15);
    // 3 * 255 / 4 = 191.25.
    EXPECT_EQ(out.AlphaGet(1, 0), 191);  // three of four opaque
    // Five columns from four would enlarge, which this call refuses, as it does a size of zero.
    EXPECT_FALSE(img.QIShrink(5, 1, &out));
    EXPECT_FALSE(img.QIShrink(0, 1, &out));
    // Anisotropic scale: sizes truncate, at least one pixel each way.
    CxImage big = Filled(10, 10, Rgb(1, 2, 3));
    // 10 * 2.55 = 25.5 is cut to 25, and 10 * 0.05 = 0.5 is cut to 0 and then raised to 1. A
    // factor of exactly 0 is refused instead.
    ASSERT_TRUE(big.Scale(2.55, 0.05, &out));
    EXPECT_EQ(out.GetWidth(), 25);
    EXPECT_EQ(out.GetHeight(), 1);
    EXPECT_FALSE(big.Scale(0, 1, &out));
}

TEST(CxImageAdjust, SaturationThresholdAndTheStandardPalette) {
    struct { int r, g, b; int h, s, l; } hsl[] = {
        {255, 0, 0, 0, 255, 128}, {0, 255, 0, 85, 255, 128}, {0, 0, 255, 170, 255, 128},
        {128, 128, 128, 0, 0, 128}, {255, 255, 255, 0, 0, 255}, {0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : hsl) {
        // The result reuses the colour fields: hue in red, saturation in green, lightness in blue,
        // each scaled to a byte. A third of the hue circle is 85, so green is 85 and blue 170.
        const RGBQUAD q = CxImage::RGBtoHSL(Rgb(c.r, c.g, c.b));
        EXPECT_EQ(q.rgbRed, c.h) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(q.rgbGreen, c.s);
        EXPECT_EQ(q.rgbBlue, c.l);
    }
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 51) {
                // Hue, saturation and lightness of 8 bits each lose a few levels.
                const RGBQUAD back = CxImage::HSLtoRGB(CxImage::RGBtoHSL(Rgb(r, g, b)));
                EXPECT_NEAR(back.rgbRed, r, 4);
                EXPECT_NEAR(back.rgbGreen, g, 4);
                EXPECT_NEAR(back.rgbBlue, b, 4);
            }
    CxImage red = Filled(2, 2, Rgb(200, 40, 40));
    ASSERT_TRUE(red.Saturate(-255));
    const RGBQUAD grey = red.GetPixelColor(0, 0, false);
    EXPECT_EQ(grey.rgbRed, grey.rgbGreen);
    EXPECT_EQ(grey.rgbGreen, grey.rgbBlue);

    CxImage t = Filled(2, 1, Rgb(126, 126, 126));
    t.SetPixelColor(1, 0, Rgb(128, 128, 128));
    // The levels lie on either side of 127: 126 goes to black and 128 to white.
    ASSERT_TRUE(t.Threshold(127));
    EXPECT_EQ(t.GetPixelColor(0, 0, false).rgbRed, 0);
    EXPECT_EQ(t.GetPixelColor(1, 0, false).rgbRed, 255);

    const auto& pal = CxImage::StandardPalette();
    ASSERT_EQ(pal.size(), 256u);
    EXPECT_EQ(pal[0].rgbRed + pal[0].rgbGreen + pal[0].rgbBlue, 0);
    EXPECT_EQ(pal[255].rgbRed + pal[255].rgbGreen + pal[255].rgbBlue, 765);
    CxImage m = Filled(3, 1, Rgb(0, 0, 0));
    m.SetPixelColor(1, 0, Rgb(255, 255, 255));
    // Not a palette colour itself, so the conversion must choose the nearest entry, pure red.
    m.SetPixelColor(2, 0, Rgb(250, 5, 5));
    ASSERT_TRUE(m.DecreaseBpp8Std());
    EXPECT_EQ(m.GetBpp(), 8);
    EXPECT_EQ(m.GetPixelIndex(0, 0), 0);
    EXPECT_EQ(m.GetPixelIndex(1, 0), 255);
    const RGBQUAD near = m.GetPaletteColor(m.GetPixelIndex(2, 0));
    EXPECT_EQ(near.rgbRed, 255);
    EXPECT_EQ(near.rgbGreen, 0);
}
