// The fast pixel operations against straightforward versions of the same
// computation, on the fixtures and on card-sized patterns: every byte within
// one level, whatever the cut into stripes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "CxImage.h"

using namespace cximage;

namespace {

// A missing file gives an empty vector; Pictures() then leaves that fixture out if Decode refuses
// it.
std::vector<uint8_t> ReadFixture(const std::string& name) {
    const char* dir = std::getenv("CXIMAGE_TEST_DATA");
    std::ifstream in(std::string(dir ? dir : ".") + "/" + name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The limits are tested before the cast because converting a float outside the range of uint8_t is
// undefined. In between it rounds to nearest, halves upwards.
uint8_t RefClamp8(float v) {
    if (v <= 0.0f) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<uint8_t>(v + 0.5f);
}

// Unsharp mask written out sample by sample: Gaussian of sigma = radius cut
// at 3 sigma, edges repeated, rows then columns.
void RefUnsharp(CxImage& im, float radius, float amount, int threshold) {
    // A radius of 2.5 reaches 8 samples each way and makes a kernel of 17; 0.4 reaches 2 and makes
    // 5.
    const int r = std::max(1, static_cast<int>(std::ceil(radius * 3.0f)));
    std::vector<float> k(2 * r + 1);
    float sum = 0;
    for (int i = -r; i <= r; ++i) {
        k[i + r] = std::exp(-(i * i) / (2.0f * radius * radius));
        sum += k[i + r];
    }
    // The weights are divided by their sum so that a flat area keeps its level in spite of the cut
    // tails.
    for (auto& v : k) v /= sum;
    const int W = im.GetWidth(), H = im.GetHeight();
    // The blur stays in float between the two passes. Rounding to bytes after the rows would add
    // an error of its own to the one level the tests allow. Both buffers are packed, without the
    // row padding of the picture.
    std::vector<float> tmp(static_cast<size_t>(W) * H * 3), blur(tmp.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                float acc = 0;
                for (int i = -r; i <= r; ++i)
                    acc += k[i + r] * im.GetBits(y)[3 * std::max(0, std::min(W - 1, x + i)) + c];
                tmp[(static_cast<size_t>(y) * W + x) * 3 + c] = acc;
            }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                float acc = 0;
                for (int i = -r; i <= r; ++i)
                    acc += k[i + r] * tmp[(static_cast<size_t>(std::max(0, std::min(H - 1, y + i))) * W + x) * 3 + c];
                blur[(static_cast<size_t>(y) * W + x) * 3 + c] = acc;
            }
    // The picture is written only here, after the row pass has read all of it; sharpening a sample
    // earlier would feed the changed value to the blur of its neighbours.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                uint8_t* d = im.GetBits(y) + 3 * x + c;
                const float v = *d, diff = v - blur[(static_cast<size_t>(y) * W + x) * 3 + c];
                // The difference is doubled before the comparison, so a threshold of 10 lets
                // through differences of 5 levels and more, and 0 lets through all.
                if (std::fabs(diff) * 2.0f >= threshold) *d = RefClamp8(v + amount * diff);
            }
}

// Grey steps, a checker and colour noise: edges in every direction.
CxImage Pattern(int w, int h) {
    CxImage im;
    im.Create(w, h, 24);
    uint32_t seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            // A slow ramp with 50 added on alternate squares of 40 pixels: in row 0, column 39
            // gives 13 and column 40 gives 63. The wrap at 256 adds further hard edges.
            const uint8_t g = static_cast<uint8_t>((x / 3 + y / 2 + ((x / 40 + y / 40) % 2) * 50) % 256);
            // Blue is the ramp, red its opposite and green the ramp mixed with noise, so swapped
            // channels do not pass as equal.
            im.SetPixelColor(x, y, RGBQUAD{g, static_cast<uint8_t>(g ^ (seed >> 24)), static_cast<uint8_t>(255 - g), 0});
        }
    return im;
}

std::vector<CxImage> Pictures() {
    std::vector<CxImage> out;
    for (const char* name : {"rgb.png", "rgb.jpg", "alpha.png", "rgb24.bmp"}) {
        std::vector<uint8_t> data = ReadFixture(name);
        CxImage im;
        if (im.Decode(data.data(), data.size(), CxImage::DetectType(data.data(), data.size()))) out.push_back(im);
    }
    out.push_back(Pattern(331, 207));
    out.push_back(Pattern(5, 40));  // narrower than the kernel
    return out;
}

// Parts on threads of their own, as the draw contexts run them.
void ThreadRunner(int32_t n, const std::function<void(int32_t)>& part) {
    std::vector<std::thread> t;
    // Each thread gets its own copy of the function object, but whatever that captured by
    // reference is still shared, so parts may write only to data of their own.
    for (int32_t i = 0; i < n; ++i) t.emplace_back(part, i);
    // All parts are finished before this returns; the caller's next step reads what they wrote,
    // and their captured references end with the caller.
    for (auto& x : t) x.join();
}

int MaxDiff(const CxImage& a, const CxImage& b) {
    // A size mismatch gives 1000, more than two bytes can differ, so it fails any limit used here.
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) return 1000;
    int worst = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth() * 3; ++x)
            worst = std::max(worst, std::abs(a.GetBits(y)[x] - b.GetBits(y)[x]));
    return worst;
}

}  // namespace

TEST(CxImageExact, UnsharpMaskMatchesTheReference) {
    const std::vector<CxImage> pics = Pictures();
    ASSERT_GE(pics.size(), 4u);
    struct Case { float radius, amount; int threshold, parts; } cases[] = {
        {2.5f, 0.5f, 0, 1}, {2.5f, 0.5f, 0, 7}, {5.0f, 1.0f, 0, 3}, {5.0f, 0.3f, 0, 29},
        {1.0f, 2.0f, 10, 4}, {0.4f, 1.0f, 0, 2},
    };
    for (const Case& c : cases)
        for (size_t i = 0; i < pics.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "picture " << i << " radius " << c.radius << " parts " << c.parts);
            CxImage ref(pics[i]), fast(pics[i]);
            // Only the reference copy is widened, since RefUnsharp reads three bytes a pixel.
            // UnsharpMask gets the picture as it was decoded.
            if (ref.GetBpp() != 24) ref.IncreaseBpp(24);
            RefUnsharp(ref, c.radius, c.amount, c.threshold);
            ASSERT_TRUE(fast.UnsharpMask(c.radius, c.amount, c.threshold, ThreadRunner, c.parts));
            EXPECT_LE(MaxDiff(ref, fast), 1);
        }
}

TEST(CxImageExact, UnsharpMaskWithNoAmountKeepsEveryByte) {
    for (const CxImage& pic : Pictures()) {
        CxImage im(pic);
        if (im.GetBpp() != 24) im.IncreaseBpp(24);
        CxImage before(im);
        // With amount 0 the sharpened value is the sample itself, so no level of tolerance is
        // given, even though radius and stripes are the same as for real work.
        ASSERT_TRUE(im.UnsharpMask(5.0f, 0.0f, 0, ThreadRunner, 4));
        EXPECT_EQ(MaxDiff(before, im), 0);
    }
}

// The row hook sees each row once, on its stripe, with its final bytes, and
// what it then does to the row stays: no stripe reads the row again. Also
// with no amount.
TEST(CxImageExact, UnsharpMaskHandsEachFinishedRowOnce) {
    for (const CxImage& pic : Pictures()) {
        for (const auto& [amount, parts] : {std::pair<float, int>{0.5f, 1}, {0.5f, 5}, {1.0f, 29}, {0.0f, 3}}) {
            SCOPED_TRACE(testing::Message() << pic.GetWidth() << "x" << pic.GetHeight() << " amount " << amount
                                            << " parts " << parts);
            CxImage im(pic), plain(pic);
            if (im.GetBpp() != 24) im.IncreaseBpp(24), plain.IncreaseBpp(24);
            const int h = im.GetHeight();
            const size_t rowLen = static_cast<size_t>(im.GetWidth()) * 3;
            // One slot per row, sized beforehand. Threads write different elements and never
            // resize the outer vectors, so the hook needs no lock.
            std::vector<std::vector<uint8_t>> seen(static_cast<size_t>(h));
            std::vector<int> count(static_cast<size_t>(h), 0), stripe(static_cast<size_t>(h), -1);
            ASSERT_TRUE(im.UnsharpMask(5.0f, amount, 0, ThreadRunner, parts, [&](int32_t part, int32_t y) {
                ++count[static_cast<size_t>(y)];
                stripe[static_cast<size_t>(y)] = part;
                uint8_t* row = im.GetBits(y);
                seen[static_cast<size_t>(y)].assign(row, row + rowLen);
                // Inverting the row makes any later use visible: a stripe that read it again for
                // its blur, or wrote it again, would no longer match the plain run below.
                for (size_t i = 0; i < rowLen; ++i) row[i] = static_cast<uint8_t>(~row[i]);
            }));
            ASSERT_TRUE(plain.UnsharpMask(5.0f, amount, 0, ThreadRunner, parts));
            // There are never more stripes than rows; 29 parts on 3 rows become 3.
            const int cut = std::min(parts, h);
            auto stripeOf = [&](int y) {  // rows h * p / cut up to h * (p + 1) / cut
                int p = 0;
                while (static_cast<int64_t>(h) * (p + 1) / cut <= y) ++p;
                return p;
            };
            for (int y = 0; y < h; ++y) {
                EXPECT_EQ(count[static_cast<size_t>(y)], 1) << y;
                EXPECT_EQ(stripe[static_cast<size_t>(y)], stripeOf(y)) << y;
                std::vector<uint8_t> inverted(plain.GetBits(y), plain.GetBits(y) + rowLen);
                // At this point the vector still holds the plain result, despite its name. It is
                // inverted next, to match what the hook left in the picture.
                EXPECT_TRUE(seen[static_cast<size_t>(y)] == inverted) << y;
                for (uint8_t& v : inverted) v = static_cast<uint8_t>(~v);
                EXPECT_EQ(std::memcmp(im.GetBits(y), inverted.data(), rowLen), 0) << y;
            }
        }
    }
}

// The rotation's output is not cleared before it is written: the bytes
// past each row's pixels are still zero, also in memory a freed picture
// of other bytes leaves behind.
TEST(CxImageExact, RotationRowEndsAreZero) {
    for (const auto& [w, h, angle] : {std::tuple<int, int, float>{331, 207, 10.0f}, {61, 37, 20.0f}, {5, 3, 45.0f}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h << " by " << angle);
        CxImage src = Pattern(w, h);
        for (InterpolationMethod m : {IM_BSPLINE, IM_BILINEAR}) {
            {
                // The inner scope frees this picture before Rotate2 allocates, so that the output
                // may land on memory full of 0xAB. Padding left unwritten would then show.
                CxImage junk;
                junk.Create(w * 2, h * 2, 24);
                junk.Clear(0xAB);
            }
            CxImage out;
            ASSERT_TRUE(src.Rotate2(angle, &out, m, OM_COLOR));
            const size_t used = static_cast<size_t>(out.GetWidth()) * 3;
            // Guards the test itself: without padding the loop below would check nothing. 331 x
            // 207 turned by 10 degrees is 362 wide, which is 1086 bytes of pixels in a row of
            // 1088.
            ASSERT_LT(used, static_cast<size_t>(out.GetEffWidth()));  // rows with bytes past their pixels
            for (int y = 0; y < out.GetHeight(); ++y)
                for (size_t i = used; i < static_cast<size_t>(out.GetEffWidth()); ++i)
                    ASSERT_EQ(out.GetBits(y)[i], 0) << "row " << y << " byte " << i;
        }
    }
}

namespace {

// Rotation by the picture's centre, each output pixel the kernel's weighted
// mean of the source pixels it reaches; outside the source the given colour
// (transparent for OM_TRANSPARENT), the nearest edge pixel, the picture
// repeated or mirrored.
CxImage RefRotate(const CxImage& src, float angle, InterpolationMethod m, OverflowMethod o, float radius) {
    const RGBQUAD repl{255, 255, 255, 0};
    const double rad = angle * 3.14159265358979323846 / 180.0, cs = std::cos(rad), sn = std::sin(rad);
    const int W = src.GetWidth(), H = src.GetHeight();
    // The size is that of the turned picture's bounding box. The small subtraction keeps a
    // rounding residue in the sine or cosine from pushing an exact size up by one.
    const int nw = std::max(1, static_cast<int>(std::ceil(std::fabs(W * cs) + std::fabs(H * sn) - 1e-6)));
    const int nh = std::max(1, static_cast<int>(std::ceil(std::fabs(W * sn) + std::fabs(H * cs) - 1e-6)));
    CxImage out;
    out.Create(nw, nh, 24);
    const bool alpha = src.AlphaIsValid() || o == OM_TRANSPARENT;
    if (alpha) out.AlphaCreate();
    auto fold = [o](int v, int n) {
        if (o == OM_REPEAT) return std::max(0, std::min(n - 1, v));
        // The remainder of a negative number is negative in C++, hence the added n. With n = 4, -1
        // wraps to 3; mirrored, -1 gives 0 and 4 gives 3, so the edge pixel appears twice. A
        // coordinate inside the picture comes back unchanged.
        if (o == OM_WRAP) return ((v % n) + n) % n;
        const int m = ((v % (2 * n)) + 2 * n) % (2 * n);  // mirror
        return m < n ? m : 2 * n - 1 - m;
    };
    const bool repeats = o == OM_REPEAT || o == OM_WRAP || o == OM_MIRROR;
    for (int ty = 0; ty < nh; ++ty)
        for (int tx = 0; tx < nw; ++tx) {
            // Measured from the centre of the output to the centre of the pixel, hence the half.
            // ty counts from the top here.
            const double px = tx + 0.5 - nw / 2.0, py = ty + 0.5 - nh / 2.0;
            const float fx = static_cast<float>(px * cs + py * sn + W / 2.0 - 0.5);
            // The rotation is worked out top-down, while the picture's rows count from the bottom,
            // so the source row is turned round here and the output row when it is stored.
            const float fy = static_cast<float>(H - 1 - (-px * sn + py * cs + H / 2.0 - 0.5));
            // The whole-numbered samples within the radius. The radius given must cover the
            // kernel's full reach, or samples that carry weight would be missed.
            const int x0 = static_cast<int>(std::ceil(fx - radius)), x1 = static_cast<int>(std::floor(fx + radius));
            const int y0 = static_cast<int>(std::ceil(fy - radius)), y1 = static_cast<int>(std::floor(fy + radius));
            float sb = 0, sg = 0, sr = 0, sa = 0, sw = 0;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const float w = CxImage::KernelValue(m, fx - x) * CxImage::KernelValue(m, fy - y);
                    if (w == 0.0f) continue;
                    RGBQUAD c = repl;
                    // A sample outside the source still counts with its full weight: white in the
                    // colour sums, and for OM_TRANSPARENT alpha 0, so the edges fade out.
                    float a = o == OM_TRANSPARENT ? 0 : 255;
                    const bool inside = x >= 0 && y >= 0 && x < W && y < H;
                    if (inside || repeats) {
                        const int cx = fold(x, W), cy = fold(y, H);
                        c = src.GetPixelColor(cx, cy, false);
                        a = src.AlphaIsValid() ? src.AlphaGet(cx, cy) : 255;
                    }
                    sb += w * c.rgbBlue;
                    sg += w * c.rgbGreen;
                    sr += w * c.rgbRed;
                    sa += w * a;
                    sw += w;
                }
            const int ox = tx, oy = nh - 1 - ty;
            // Dividing by the summed weights makes it a true mean, even where the kernel's samples
            // do not add up to exactly one.
            out.SetPixelColor(ox, oy, RGBQUAD{RefClamp8(sb / sw), RefClamp8(sg / sw), RefClamp8(sr / sw), 0});
            if (alpha) out.AlphaSet(ox, oy, RefClamp8(sa / sw));
        }
    return out;
}

}  // namespace

TEST(CxImageExact, RotationMatchesTheReference) {
    // The radius is handed to RefRotate only; Rotate2 has to know the reach of its kernels itself.
    struct Case { InterpolationMethod m; float radius; OverflowMethod o; float angle; } cases[] = {
        {IM_BSPLINE, 2.0f, OM_COLOR, 7.5f}, {IM_BSPLINE, 2.0f, OM_REPEAT, -33.0f},
        {IM_BSPLINE, 2.0f, OM_MIRROR, 45.0f}, {IM_BSPLINE, 2.0f, OM_WRAP, 271.0f},
        {IM_BSPLINE, 2.0f, OM_TRANSPARENT, 0.3f}, {IM_BSPLINE, 2.0f, OM_COLOR, 179.9f},
        {IM_BILINEAR, 1.0f, OM_COLOR, 12.0f}, {IM_BICUBIC, 2.0f, OM_REPEAT, 100.0f},
    };
    std::vector<CxImage> pics = Pictures();
    pics.push_back(Pattern(700, 420));  // large enough to be cut into stripes
    // Smaller than the kernel: every pixel near an edge.
    pics.push_back(Pattern(1, 1));
    pics.push_back(Pattern(3, 2));
    CxImage seeThrough = Pattern(61, 37);
    seeThrough.AlphaCreate();
    // Alpha that changes from pixel to pixel, so a shift or a swap of the axes in the alpha plane
    // shows up.
    for (int y = 0; y < 37; ++y)
        for (int x = 0; x < 61; ++x) seeThrough.AlphaSet(x, y, static_cast<uint8_t>((x * 7 + y * 13) % 256));
    pics.push_back(seeThrough);
    for (const Case& c : cases)
        for (size_t i = 0; i < pics.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "picture " << i << " kernel " << c.m << " angle " << c.angle);
            CxImage src(pics[i]);
            if (src.GetBpp() != 24) src.IncreaseBpp(24);
            const CxImage ref = RefRotate(src, c.angle, c.m, c.o, c.radius);
            CxImage fast;
            ASSERT_TRUE(src.Rotate2(c.angle, &fast, c.m, c.o));
            EXPECT_LE(MaxDiff(ref, fast), 1);
            // Besides the values, the presence of the plane must agree: OM_TRANSPARENT creates one
            // even for a source without alpha.
            ASSERT_EQ(fast.AlphaIsValid(), ref.AlphaIsValid());
            for (int y = 0; ref.AlphaIsValid() && y < ref.GetHeight(); ++y)
                for (int x = 0; x < ref.GetWidth(); ++x)
                    ASSERT_LE(std::abs(ref.AlphaGet(x, y) - fast.AlphaGet(x, y)), 1) << x << "," << y;
        }
}

// A picture's alpha takes the sampler's general path; the colours must come
// out byte for byte as without it.
TEST(CxImageExact, RotationColoursDoNotDependOnAlpha) {
    for (const float angle : {7.5f, -33.0f, 100.0f}) {
        SCOPED_TRACE(angle);
        CxImage plain = Pattern(700, 420), withAlpha = plain;
        withAlpha.AlphaCreate();
        CxImage a, b;
        ASSERT_TRUE(plain.Rotate2(angle, &a, IM_BSPLINE, OM_COLOR));
        ASSERT_TRUE(withAlpha.Rotate2(angle, &b, IM_BSPLINE, OM_COLOR));
        // No tolerance here, unlike the comparison with the reference: both paths must do the same
        // arithmetic on the colours, rounding included.
        EXPECT_EQ(MaxDiff(a, b), 0);
    }
}
