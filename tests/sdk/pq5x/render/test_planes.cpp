// Panel planes (column by column), trimming and widening, and the three
// binarisations, the error diffusion and dither against a Python reference.
#include "render_test_util.h"

#include <fstream>
#include <numeric>

#include <utility>

#include "render/AlgorithmUtils.h"
#include "render/DiffusionRows.h"
#include "render/PlaneWorkers.h"

using namespace rtest;

class Planes : public DrawTest {};

TEST_F(Planes, YmcAndKPlanesAreColumnMajor) {
    void* c = Committed(4, 3);
    CxImage& img = *C(c)->m_pCanvas;
    Put(img, 1, 2, Rgb{10, 20, 30});
    Put(img, 2, 0, Rgb{253, 253, 253});
    Put(img, 3, 0, Rgb{252, 253, 253});
    // A plane holds one byte for each pixel, 4 * 3 = 12. Each length goes in as the capacity and
    // comes back as the bytes written.
    std::vector<char> y(12), m(12), cy(12), k(12);
    int yl = 12, ml = 12, cl = 12, kl = 12, x = 0, w = 0;
    // The region values are all 0, which asks for the whole canvas.
    ASSERT_EQ(m_draw.GetYMCData(c, y.data(), &yl, m.data(), &ml, cy.data(), &cl, x, 0, w, 0, 0), 0u);
    EXPECT_EQ(yl, 12);
    // column 1, row 2 is at 1 * 3 + 2
    EXPECT_EQ(static_cast<uint8_t>(y[5]), 255 - 30);
    // Each ink is the complement of one channel: yellow of blue, magenta of green, cyan of red.
    // The pixel (10, 20, 30) gives 225, 235 and 245.
    EXPECT_EQ(static_cast<uint8_t>(m[5]), 255 - 20);
    EXPECT_EQ(static_cast<uint8_t>(cy[5]), 255 - 10);
    EXPECT_EQ(static_cast<uint8_t>(y[0]), 0);
    ASSERT_EQ(m_draw.GetKData(c, k.data(), &kl, x, 0, w, 0, 0), 0u);
    // Black is all or nothing: the dark pixel gives 255, not a shade. The two near-white tests
    // below are at column 2, row 0, offset 2 * 3 = 6, and column 3, row 0, offset 9.
    EXPECT_EQ(static_cast<uint8_t>(k[5]), 255);
    EXPECT_EQ(static_cast<uint8_t>(k[6]), 0);    // (253,253,253) is near white
    EXPECT_EQ(static_cast<uint8_t>(k[9]), 255);  // (252,253,253) is not
}

TEST_F(Planes, TrimToTheInkedColumns) {
    void* c = Committed(200, 10);
    Put(*C(c)->m_pCanvas, 100, 4, Rgb{255, 0, 0});
    std::vector<char> y(2000), m(2000), cy(2000);
    int yl = 2000, ml = 2000, cl = 2000, x = 0, w = 0;
    ASSERT_EQ(m_draw.GetYMCData(c, y.data(), &yl, m.data(), &ml, cy.data(), &cl, x, 0, w, 0, 1), 0u);
    // One red pixel at column 100 is the only ink, so the start moves there, the width becomes 1
    // and each plane shrinks to the 10 bytes of that column.
    EXPECT_EQ(x, 100);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(yl, 10);
    // Red has a full red channel, so cyan is 255 - 255 = 0, while magenta and yellow are 255.
    EXPECT_EQ(static_cast<uint8_t>(cy[4]), 0);
    EXPECT_EQ(static_cast<uint8_t>(m[4]), 255);
    EXPECT_EQ(static_cast<uint8_t>(y[4]), 255);

    void* blank = Committed(20, 5);
    int kl = 100;
    // Values that a real trim of this canvas would not give: if nothing is inked the length
    // becomes 0, and x and w must come back as they went in.
    x = 3;
    w = 7;
    std::vector<char> k(100);
    ASSERT_EQ(m_draw.GetKData(blank, k.data(), &kl, x, 0, w, 5, 1), 0u);
    EXPECT_EQ(kl, 0);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(w, 7);
}

TEST_F(Planes, WideningOfThinLines) {
    void* c = Committed(100, 4);
    for (int yy = 0; yy < 4; ++yy) {
        Put(*C(c)->m_pCanvas, 50, yy, kBlack);
        Put(*C(c)->m_pCanvas, 70, yy, kBlack);  // two adjacent columns: not widened
        Put(*C(c)->m_pCanvas, 71, yy, kBlack);
    }
    std::vector<char> k(400);
    int kl = 400, x = 0, w = 0;
    ASSERT_EQ(m_draw.GetKDataEx(c, k.data(), &kl, x, 0, w, 0, 0), 0u);
    // Columns follow one another with 4 rows each, so column 49, row 2 is at 49 * 4 + 2 = 198.
    auto at = [&](int col, int row) { return static_cast<uint8_t>(k[col * 4 + row]); };
    // The single black column gets a neighbour of 250 on each side and keeps its own 255. The
    // value 250 tells added columns from drawn ones.
    EXPECT_EQ(at(49, 2), 250);
    EXPECT_EQ(at(50, 2), 255);
    EXPECT_EQ(at(51, 2), 250);
    EXPECT_EQ(at(69, 2), 0);
    EXPECT_EQ(at(72, 2), 0);
    x = 0;
    // The region ends before the pair at 70 and 71, leaving the thin line as its only ink.
    w = 60;
    kl = 400;
    ASSERT_EQ(m_draw.GetKDataEx(c, k.data(), &kl, x, 0, w, 4, 1), 0u);
    // The added columns count as ink for the trim: columns 49 to 51 remain, so the start is 49,
    // the width 3 and the first byte 250.
    EXPECT_EQ(x, 49);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(static_cast<uint8_t>(k[0]), 250);
}

// Every plane, mirrored or not, trimmed or not, over canvases and regions
// whose sides are and are not multiples of the 16-pixel blocks, against a
// pixel-by-pixel reading of the canvas.
TEST_F(Planes, BlocksAndLeftoversMatchAPixelByPixelReading) {
    struct Case {
        int W, H, x, y, w, h;  // canvas, then the region asked for (all 0: the whole canvas)
    };
    const Case cases[] = {{16, 16, 0, 0, 0, 0},  {37, 45, 0, 0, 0, 0},   {70, 83, 3, 5, 50, 66},
                          {200, 20, 0, 0, 0, 0}, {12, 40, 0, 0, 0, 0},   {90, 140, 0, 0, 0, 0},
                          {64, 64, 17, 16, 33, 48},  {150, 210, 5, 7, 140, 200}, {300, 140, 37, 3, 250, 130},
                          {64, 200, 0, 0, 0, 0},     {1, 70, 0, 0, 0, 0},    {129, 1, 0, 0, 0, 0},
                          // large enough to be read in parts at once
                          {1300, 310, 5, 3, 1290, 305}};
    uint32_t seed = 12345;
    // A fixed seed makes the pictures the same on every run. The upper bits are used because the
    // low bits of such a generator repeat after a short period. The comma runs the update first
    // and then returns the new bits.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (const Case& k : cases) {
        void* c = Committed(k.W, k.H);
        cximage::CxImage& img = *C(c)->m_pCanvas;
        // Ink only between two columns; white, near white and barely-not-white elsewhere.
        const int inkFrom = static_cast<int>(next() % k.W),
                  inkTo = std::min(k.W, inkFrom + 1 + static_cast<int>(next() % std::max(20, k.W / 2)));
        for (int yy = 0; yy < k.H; ++yy)
            for (int xx = 0; xx < k.W; ++xx) {
                const unsigned pick = next() % 16;
                Rgb v = kWhite;
                // Inside the inked band about half the pixels get a random colour. The near-white
                // and barely-not-white pixels also fall outside it, so they can decide where a
                // trim begins and ends.
                if (xx >= inkFrom && xx < inkTo && pick < 8)
                    v = Rgb{static_cast<int>(next() % 256), static_cast<int>(next() % 256), static_cast<int>(next() % 256)};
                else if (xx % 7 == 3 && pick == 9)
                    v = Rgb{253, 255, 254};  // inked for colour, near white for black
                else if (xx % 5 == 1 && pick == 10)
                    v = Rgb{255, 252, 255};  // just not near white
                Put(img, xx, yy, v);
            }
        // A width of 0 marks the whole-canvas cases, for which the reference needs the real origin
        // and size.
        const int x0 = k.w ? k.x : 0, y0 = k.w ? k.y : 0;
        const int w = k.w ? std::min(k.w, k.W - x0) : k.W, h = k.w ? std::min(k.h, k.H - y0) : k.H;
        const size_t n = static_cast<size_t>(w) * h;
        for (int mirror = 0; mirror < 2; ++mirror) {
            // The reference planes, column by column, and the inked columns of each.
            std::vector<uint8_t> ry(n), rm(n), rc(n), rk(n), rh(n);
            std::vector<bool> inkYmc(w), inkK(w);
            for (int xx = 0; xx < w; ++xx)
                for (int yy = 0; yy < h; ++yy) {
                    // The region is cut from the mirrored canvas, not mirrored within itself. With
                    // width 64 and x0 = 17, the first column comes from 64 - 1 - 17 = 46.
                    const int sx = mirror ? k.W - 1 - (x0 + xx) : x0 + xx;
                    const Rgb p = Pix(img, sx, y0 + yy);
                    const size_t o = static_cast<size_t>(xx) * h + yy;
                    ry[o] = static_cast<uint8_t>(255 - p.b);
                    rm[o] = static_cast<uint8_t>(255 - p.g);
                    rc[o] = static_cast<uint8_t>(255 - p.r);
                    // All three channels must be above 252. The pixel (253, 255, 254) is therefore
                    // blank for black but still gives cyan 255 - 253 = 2.
                    const bool nearWhite = p.r > 252 && p.g > 252 && p.b > 252;
                    rk[o] = nearWhite ? 0 : 255;
                    // Heating has no near-white allowance: a pixel that is not pure white gets the
                    // value asked for, 77 here.
                    rh[o] = p == kWhite ? 0 : 77;
                    // The colour planes share one list of inked columns, so they are cut alike and
                    // keep equal lengths. Black has its own, because a near-white column is inked
                    // for colour and blank for black.
                    if (!(p == kWhite)) inkYmc[xx] = true;
                    if (!nearWhite) inkK[xx] = true;
                }
            for (int trim = 0; trim < 2; ++trim) {
                SCOPED_TRACE(::testing::Message() << k.W << "x" << k.H << " region " << x0 << "," << y0 << " " << w
                                                  << "x" << h << " mirror " << mirror << " trim " << trim);
                // What trimming leaves of a reference plane: its first to last inked column.
                auto trimmed = [&](const std::vector<uint8_t>& plane, const std::vector<bool>& inked, int& tx,
                                   int& tw) {
                    tx = x0;
                    tw = w;
                    if (!trim) return plane;
                    int first = -1, last = -1;
                    for (int i = 0; i < w; ++i)
                        if (inked[i]) {
                            if (first < 0) first = i;
                            last = i;
                        }
                    // With no inked column the plane is empty, and tx and tw keep the region's own
                    // values. That is why x and the width are compared further down only if
                    // something is left.
                    if (first < 0) return std::vector<uint8_t>();
                    tx = x0 + first;
                    tw = last - first + 1;
                    // Columns lie one after the other, so the cut is a single range of bytes. With
                    // h = 20, columns 3 to 5 are bytes 60 up to 120.
                    return std::vector<uint8_t>(plane.begin() + static_cast<std::ptrdiff_t>(first) * h,
                                                plane.begin() + static_cast<std::ptrdiff_t>(last + 1) * h);
                };
                std::vector<char> y(n + 1), m(n + 1), cy(n + 1), kp(n + 1), hp(n + 1);
                int yl = static_cast<int>(n), ml = yl, cl = yl, kl = yl, hl = yl;
                // The readers overwrite x and the width when they trim, so both are set afresh
                // before each reader. Otherwise the next one would start from the trimmed region.
                int x = k.x, ww = k.w;
                // The sums the readers give of their planes' bytes.
                auto sumOf = [](const std::vector<uint8_t>& v) { return std::accumulate(v.begin(), v.end(), uint64_t{0}); };
                // The sums start at 1, so a reader that does not write them is caught even when
                // the plane is empty and the right sum is 0.
                uint64_t sums[3] = {1, 1, 1}, ksum = 1, hsum = 1;
                ASSERT_EQ(m_draw.GetYMCData(c, y.data(), &yl, m.data(), &ml, cy.data(), &cl, x, k.y, ww, k.h, trim,
                                            mirror, sums),
                          0u);
                int tx = 0, tw = 0;
                const std::vector<uint8_t> ey = trimmed(ry, inkYmc, tx, tw), em = trimmed(rm, inkYmc, tx, tw),
                                           ec = trimmed(rc, inkYmc, tx, tw);
                // Has to stop the test on a mismatch: the comparisons below run over the expected
                // length and would otherwise judge bytes the reader did not write.
                ASSERT_EQ(yl, static_cast<int>(ey.size()));
                EXPECT_EQ(ml, yl);
                EXPECT_EQ(cl, yl);
                if (trim && !ey.empty()) {
                    EXPECT_EQ(x, tx);
                    EXPECT_EQ(ww, tw);
                }
                EXPECT_TRUE(std::equal(ey.begin(), ey.end(), reinterpret_cast<const uint8_t*>(y.data())));
                EXPECT_TRUE(std::equal(em.begin(), em.end(), reinterpret_cast<const uint8_t*>(m.data())));
                EXPECT_TRUE(std::equal(ec.begin(), ec.end(), reinterpret_cast<const uint8_t*>(cy.data())));
                EXPECT_EQ(sums[0], sumOf(ey));
                EXPECT_EQ(sums[1], sumOf(em));
                EXPECT_EQ(sums[2], sumOf(ec));

                x = k.x;
                ww = k.w;
                ASSERT_EQ(m_draw.GetKData(c, kp.data(), &kl, x, k.y, ww, k.h, trim, mirror, &ksum), 0u);
                // Trimmed by the black list, so the start and width can differ from those of the
                // colour planes of the same picture.
                const std::vector<uint8_t> ek = trimmed(rk, inkK, tx, tw);
                ASSERT_EQ(kl, static_cast<int>(ek.size()));
                if (trim && !ek.empty()) {
                    EXPECT_EQ(x, tx);
                    EXPECT_EQ(ww, tw);
                }
                EXPECT_TRUE(std::equal(ek.begin(), ek.end(), reinterpret_cast<const uint8_t*>(kp.data())));
                EXPECT_EQ(ksum, sumOf(ek));

                if (trim) continue;  // heating planes are never trimmed
                x = k.x;
                ww = k.w;
                ASSERT_EQ(m_draw.GetHeatingData(c, hp.data(), &hl, 77, x, k.y, ww, k.h, mirror, &hsum), 0u);
                ASSERT_EQ(hl, static_cast<int>(n));
                EXPECT_TRUE(std::equal(rh.begin(), rh.end(), reinterpret_cast<const uint8_t*>(hp.data())));
                EXPECT_EQ(hsum, sumOf(rh));
            }
        }
    }
}

TEST_F(Planes, HeatingCapacityAndRange) {
    void* c = Committed(5, 2);
    // One step below white in a single channel is already enough to be heated.
    Put(*C(c)->m_pCanvas, 0, 0, Rgb{254, 255, 255});
    std::vector<char> d(10);
    int len = 9, x = 0, w = 0;
    // The picture needs 5 * 2 = 10 bytes; a capacity of 9 is refused, not filled in part.
    EXPECT_EQ(m_draw.GetHeatingData(c, d.data(), &len, 200, x, 0, w, 0), 30118u);
    len = 10;
    ASSERT_EQ(m_draw.GetHeatingData(c, d.data(), &len, 200, x, 0, w, 0), 0u);
    EXPECT_EQ(static_cast<uint8_t>(d[0]), 200);
    EXPECT_EQ(static_cast<uint8_t>(d[1]), 0);
    EXPECT_EQ(m_draw.GetHeatingData(c, nullptr, &len, 200, x, 0, w, 0), 30117u);
    // Column 6 lies beyond the width of 5.
    x = 6;
    w = 1;
    EXPECT_EQ(m_draw.GetHeatingData(c, d.data(), &len, 200, x, 0, w, 2), 30101u);
    // A width of 0 with a height of 2 does not mean the whole canvas; the request is out of range.
    x = 0;
    w = 0;
    EXPECT_EQ(m_draw.GetHeatingData(c, d.data(), &len, 200, x, 0, w, 2), 30101u);
    // From column 3 of 5 there are 2 columns left, and 2 columns of 2 rows give the 4 bytes
    // expected.
    x = 3;
    w = 10;  // clipped to the picture: 2 columns
    len = 10;
    ASSERT_EQ(m_draw.GetHeatingData(c, d.data(), &len, 200, x, 0, w, 2), 0u);
    EXPECT_EQ(len, 4);
    void* raw = Canvas(5, 2);
    EXPECT_EQ(m_draw.GetHeatingData(raw, d.data(), &len, 200, x, 0, w, 0), 30115u);
}

TEST_F(Planes, ThresholdExtremes) {
    void* c = Committed(3, 1);
    Put(*C(c)->m_pCanvas, 0, 0, Rgb{0, 0, 0});
    Put(*C(c)->m_pCanvas, 1, 0, Rgb{100, 150, 200});
    // With threshold 0 even black turns white, since no value is below 0. With 256 further down
    // even white turns black, since 255 is below it.
    ASSERT_EQ(m_draw.ImageProcessingAlgorithm(c, 3, 0), 0u);
    EXPECT_EQ(Pix(c, 0, 0), kWhite);
    Put(*C(c)->m_pCanvas, 1, 0, Rgb{255, 255, 255});
    ASSERT_EQ(m_draw.ImageProcessingAlgorithm(c, 3, 256), 0u);
    EXPECT_EQ(Pix(c, 1, 0), kBlack);
    // Algorithms 1 to 3 are the ones used in these tests; the numbers on either side, 0 and 4, are
    // refused.
    EXPECT_EQ(m_draw.ImageProcessingAlgorithm(c, 0, 0), 30117u);
    EXPECT_EQ(m_draw.ImageProcessingAlgorithm(c, 4, 0), 30117u);
    EXPECT_EQ(m_draw.ImageProcessingAlgorithm(c, 0, 1, 0), 30116u);  // element form, no elements
}

namespace {
// A grey test plane: gradients and a few sharp edges.
uint8_t Grey(int x, int y) { return static_cast<uint8_t>((x * 7 + y * 3 + ((x / 9 + y / 5) % 2) * 60) % 256); }
}  // namespace

// Joins the canvas helpers with a test parameter, the mode name, which is handed to the Python
// script and also picks the algorithm number.
class HalftoneReference : public DrawTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HalftoneReference, MatchesThePythonFormulas) {
    const std::string mode = GetParam();
    // The command line below repeats these sizes as the text 64 40, so both places must be changed
    // together.
    const int W = 64, H = 40;
    void* c = Committed(W, H);
    std::vector<uint8_t> plane(static_cast<size_t>(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint8_t v = Grey(x, y);
            plane[static_cast<size_t>(y) * W + x] = v;
            Put(*C(c)->m_pCanvas, x, y, Rgb{v, v, v});
        }
    const std::string in = m_dir + "/in.raw", out = m_dir + "/out.raw";
    // The temporary stream closes at the end of the statement, so the script finds the complete
    // file.
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(plane.data()), plane.size());
    // The environment variable must be set, because a string cannot be built from the null that
    // getenv returns otherwise.
    const std::string script = std::string(std::getenv("PLAQUETTE_SOURCE_DIR")) +
                               "/tests/sdk/pq5x/render/data/halftone_ref.py";
    ASSERT_EQ(RunTool("/usr/bin/python3 '" + script + "' " + mode + " 64 40 '" + in + "' '" + out + "'"), 0);
    const std::vector<uint8_t> ref = ReadFile(out);
    // Checked before the loop, which reads the reference at every pixel's offset.
    ASSERT_EQ(ref.size(), plane.size());
    // The mode name maps to algorithm 1 for the error diffusion and 2 for the dither.
    ASSERT_EQ(m_draw.ImageProcessingAlgorithm(c, mode == "ed" ? 1 : 2, 0), 0u);
    int diff = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Rgb p = Pix(c, x, y);
            EXPECT_TRUE(p.r == p.g && p.g == p.b);
            // Differences are counted and reported once, not as up to 64 * 40 = 2560 separate
            // failures.
            if (p.r != ref[static_cast<size_t>(y) * W + x]) ++diff;
        }
    EXPECT_EQ(diff, 0);
}
INSTANTIATE_TEST_SUITE_P(Modes, HalftoneReference, ::testing::Values("ed", "dither"));

TEST_F(Planes, ErrorDiffusionOnOddSizesGivesBlocks) {
    // Both sides are odd: half of 101 x 51 is 50 x 25, and doubled again that covers columns 0 to
    // 99 and rows 0 to 49. Column 100 and row 50 have no half-size pixel behind them and must come
    // out white.
    void* c = Committed(101, 51);
    for (int y = 0; y < 51; ++y)
        for (int x = 0; x < 101; ++x) Put(*C(c)->m_pCanvas, x, y, Rgb{Grey(x, y), Grey(x, y), Grey(x, y)});
    ASSERT_EQ(m_draw.ImageProcessingAlgorithm(c, 1, 0), 0u);
    const CxImage& img = *C(c)->m_pCanvas;
    ASSERT_EQ(img.GetWidth(), 101);
    ASSERT_EQ(img.GetHeight(), 51);
    for (int y = 0; y < 51; ++y) {
        EXPECT_EQ(Pix(c, 0, y), kWhite);   // first column of the half picture
        EXPECT_EQ(Pix(c, 100, y), kWhite); // last column
        for (int x = 0; x < 101; ++x) {
            const Rgb p = Pix(c, x, y);
            EXPECT_TRUE(p == kWhite || p == kBlack);
        }
    }
    for (int x = 0; x < 101; ++x) EXPECT_EQ(Pix(c, x, 50), kWhite);  // bottom row
}

TEST_F(Planes, DitherBounds) {
    void* c = Committed(5, 5);
    // Rows 0 to 2 are a flat light grey, the rest is black. The checks take the outer rows, which
    // must come out wholly white and wholly black.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) Put(*C(c)->m_pCanvas, x, y, y < 3 ? Rgb{176, 176, 176} : kBlack);
    ASSERT_EQ(m_draw.ImageProcessingAlgorithm(c, 2, 0), 0u);
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(Pix(c, x, 0), kWhite);
        EXPECT_EQ(Pix(c, x, 4), kBlack);
    }
}

namespace {

// Pictures the error diffusion is pinned on: the benchmark's 600-dpi plane,
// the grey test plane above, and a photo-like colour plane (smooth colour
// fields, edges and a little noise, nearly every pixel its own colour).
uint8_t BenchGrey(int x, int y) { return static_cast<uint8_t>((x / 3 + y / 2 + ((x / 40 + y / 40) % 2) * 50) % 256); }

Rgb PhotoLike(int x, int y) {
    // The casts come before the products so that they wrap as unsigned numbers; signed overflow
    // would be undefined. The noise depends on the position alone, so the picture is the same on
    // every run, as the pinned digests need.
    uint32_t n = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    n ^= n >> 13;
    n *= 0x5bd1e995u;
    n ^= n >> 15;
    // Four bits less 8 give noise from -8 to 7.
    const int noise = static_cast<int>(n & 15) - 8;
    const int edge = ((x / 97 + y / 61) % 3) * 40;
    // Needed because the sums leave the byte range: green can reach 199 + 80 + 7 = 286.
    auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
    return Rgb{clamp((x * 5 / 17 + y / 9) % 256 + noise), clamp(((x + 2 * y) / 13) % 200 + edge + noise),
               clamp(255 - (y * 3 / 7) % 256 + noise / 2)};
}

// The values are printed as numbers in the trace of a failing case: 0, 1 and 2.
enum class Kind { Bench, Test, Photo };

// The picture of a case: 24-bit, or 8-bit with a colour palette; with an
// alpha plane when asked.
cximage::CxImage Picture(Kind kind, int w, int h, bool alpha, bool indexed) {
    cximage::CxImage img;
    EXPECT_TRUE(img.Create(w, h, indexed ? 8 : 24));
    if (indexed) {
        std::vector<cximage::RGBQUAD> pal(256);
        for (int i = 0; i < 256; ++i) {
            // The palette is coloured, not a grey ramp, so code that took an index for a grey
            // value would give a different digest. The entries are stored blue first.
            const Rgb c = PhotoLike(i * 7, i * 3);
            pal[i] = cximage::RGBQUAD{static_cast<uint8_t>(c.b), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.r), 0};
        }
        img.SetPalette(pal);
    }
    for (int y = 0; y < h; ++y) {
        // Rows are stored from the bottom up, so picture row y is memory row h - 1 - y.
        uint8_t* row = img.GetBits(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const uint8_t g = kind == Kind::Bench ? BenchGrey(x, y) : Grey(x, y);
            const Rgb c = kind == Kind::Photo ? PhotoLike(x, y) : Rgb{g, g, g};
            if (indexed) {
                // Any byte is a valid index, as the palette has all 256 entries. The exclusive or
                // merely spreads the pixels over them.
                row[x] = static_cast<uint8_t>(c.r ^ c.b);
            } else {
                row[3 * x] = static_cast<uint8_t>(c.b);
                row[3 * x + 1] = static_cast<uint8_t>(c.g);
                row[3 * x + 2] = static_cast<uint8_t>(c.r);
            }
        }
    }
    if (alpha) {
        EXPECT_TRUE(img.AlphaCreate());
        // The alpha values vary from pixel to pixel, so a plane that is lost, shifted or flipped
        // changes the digest.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) img.AlphaSet(x, y, static_cast<uint8_t>((x * 11 + y * 5) % 256));
    }
    return img;
}

// FNV-1a over the result code, the size, the pixel bytes row by row (not the
// row padding) and the alpha plane.
uint64_t PictureDigest(uint32_t code, const cximage::CxImage& img) {
    uint64_t d = 14695981039346656037ull;
    auto mix = [&](const void* p, size_t n) {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        // The byte is mixed in first and the product taken after, which is the FNV-1a order.
        // Changing it would change every pinned value.
        for (size_t i = 0; i < n; ++i) d = (d ^ b[i]) * 1099511628211ull;
    };
    // The four numbers are hashed as they lie in memory, in fixed 32-bit width, so the pinned
    // digests hold for one byte order.
    const int32_t head[4] = {static_cast<int32_t>(code), img.GetWidth(), img.GetHeight(), img.GetBpp()};
    mix(head, sizeof head);
    // A picture without pixels is told by its code and size alone.
    if (!img.IsValid()) return d;
    // Only the pixel bytes count: 101 pixels of 24 bits are 303 bytes, and the padding byte that
    // fills the row to 304 is left out.
    for (int y = 0; y < img.GetHeight(); ++y) mix(img.GetBits(y), static_cast<size_t>(img.GetWidth()) * img.GetBpp() / 8);
    if (img.AlphaIsValid()) mix(img.AlphaGetPointer(), static_cast<size_t>(img.GetWidth()) * img.GetHeight());
    return d;
}

}  // namespace

// The error diffusion's bytes as the half-resolution reading of earlier
// versions made them, on the fixture planes, the benchmark's 600-dpi plane,
// a photo-like plane, odd and tiny sizes, alpha and palette pictures.
TEST(ErrorDiffusionBytes, KeepTheirBytes) {
    struct Case {
        Kind kind;
        int w, h;
        bool alpha, indexed;
        uint64_t digest;
    };
    // The digests cover the input pictures too: a change to BenchGrey, Grey, PhotoLike, Picture or
    // PictureDigest breaks them even if the diffusion is unchanged. The sizes mix even and odd
    // sides, large pictures and ones of a few pixels.
    const Case cases[] = {
        {Kind::Bench, 2112, 1324, false, false, 0x661c2e7b07c98caull},
        {Kind::Photo, 2112, 1324, false, false, 0x73037e3d76dd70eeull},
        {Kind::Test, 64, 40, false, false, 0xef472ad5e22aa969ull},
        {Kind::Test, 101, 51, false, false, 0x60cfc1f4fbc2ab10ull},
        {Kind::Photo, 1013, 637, false, false, 0xb2cc87bef09a2d49ull},
        {Kind::Photo, 333, 211, true, false, 0x86e3d054b34341ffull},
        {Kind::Photo, 334, 212, false, true, 0xc105e28c41c99dd0ull},
        {Kind::Photo, 57, 33, true, true, 0x4b36f11470d1938ull},
        {Kind::Test, 1, 1, false, false, 0xab2ae398a8400b54ull},
        {Kind::Test, 1, 9, false, false, 0x707244bb6c0b329cull},
        {Kind::Test, 2, 2, false, false, 0x5c0ca7066488b241ull},
        {Kind::Test, 3, 2, false, false, 0xd30595d67c3a1612ull},
        {Kind::Test, 2, 3, false, false, 0xabc8bf914690d842ull},
        {Kind::Test, 5, 3, false, false, 0x1c5b432564731070ull},
        {Kind::Test, 6, 7, false, false, 0x30535d4428186c02ull},
    };
    PlaneWorkers workers(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.w) + "x" + std::to_string(c.h) +
                     (c.alpha ? " alpha" : "") + (c.indexed ? " indexed" : ""));
        cximage::CxImage img = Picture(c.kind, c.w, c.h, c.alpha, c.indexed);
        // The diffusion overwrites its picture, so the run with helpers needs a copy of the input
        // taken beforehand.
        const cximage::CxImage before = img;
        const VTRESULT r = ErrorDiffusion(&img);
        // The result code is part of the digest, so a size that is refused is pinned just like one
        // that is diffused.
        const uint64_t d = PictureDigest(static_cast<uint32_t>(r), img);
        EXPECT_EQ(d, c.digest) << std::hex << "0x" << d << "ull";
        // With helpers, whose rows run pipelined on a large picture.
        cximage::CxImage again = before;
        const VTRESULT r2 = ErrorDiffusion(&again, &workers);
        // The helpers must not show in the result: the same digest is expected with and without
        // them.
        EXPECT_EQ(PictureDigest(static_cast<uint32_t>(r2), again), c.digest);
        // A refused picture need not be black and white, so its pixels are looked at only on
        // success.
        if (r == 0) {
            for (int y = 0; y < img.GetHeight(); ++y)
                for (int x = 0; x < img.GetWidth(); ++x) {
                    const Rgb p = Pix(img, x, y);
                    ASSERT_TRUE(p == kWhite || p == kBlack) << x << "," << y;
                }
        }
    }
}

// The rows diffused two at a time give the bytes of the plain reading of
// the arithmetic (one row, one column after the other, in place), on grey
// values and on values across the whole 16-bit range, at sizes from the
// smallest with a decided column up.
TEST(ErrorDiffusionBytes, TwoRowsAtATimeMatchThePlainReading) {
    // The buffer is taken by value because the diffusion changes it in place, and the caller's
    // values must stay as they are.
    auto plain = [](std::vector<int16_t> buf, int w, int h) {
        // The 7 is neither of the two results, so cells that are not decided remain recognisable.
        // DiffuseRows starts from the same filling and must leave the same cells alone.
        std::vector<uint8_t> out(buf.size(), 7);
        // Sums are cut to 16 bits and wrap round, without being held at the limits: 40000 becomes
        // 40000 - 65536 = -25536. The wide values below exercise this.
        auto wrap = [](int v) { return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)); };
        // The last row and the first and last columns are not decided, since the error needs a row
        // below and a column on each side to go to.
        for (int y = 0; y + 1 < h; ++y)
            for (int x = 1; x + 1 < w; ++x) {
                int16_t* row = &buf[static_cast<size_t>(y) * w];
                int16_t* next = row + w;
                const int v = row[x];
                out[static_cast<size_t>(y) * w + x] = v < 0 ? 0 : 255;
                // The sign decides: 100 gives 255 and an error of 100 - 255 = -155. The divisions
                // cut towards zero, so the shares are -67, -29, -48 and -9, in all -153. The 2
                // lost in rounding are part of the expected bytes, and a shift in place of the
                // division would round negative values differently.
                const int e = v - (v < 0 ? 0 : 255);
                // This cell is the next one the loop reads, so a row cannot simply be split into
                // independent columns.
                row[x + 1] = wrap(row[x + 1] + 7 * e / 16);
                next[x - 1] = wrap(next[x - 1] + 3 * e / 16);
                next[x] = wrap(next[x] + 5 * e / 16);
                next[x + 1] = wrap(next[x + 1] + e / 16);
            }
        return out;
    };
    // 3 x 2 is the smallest size with a decided cell, one in all. The largest is half of the 2112
    // x 1324 picture pinned above. Odd and even heights both appear, so a last row without a
    // partner is covered.
    const std::pair<int, int> sizes[] = {{3, 2}, {3, 3}, {4, 3}, {5, 4}, {3, 7}, {6, 5}, {37, 23}, {200, 101}, {1056, 662}};
    uint32_t seed = 99;
    for (const auto& size : sizes)
        for (int wide = 0; wide < 2; ++wide) {
            const int w = size.first, h = size.second;
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (wide ? " 16-bit" : " grey"));
            std::vector<int16_t> values(static_cast<size_t>(w) * h);
            for (int16_t& v : values) {
                seed = seed * 1103515245u + 12345u;
                // The wide run takes the upper 16 bits as they are, negative values included; the
                // grey run stays within 0 to 255.
                v = wide ? static_cast<int16_t>(seed >> 16) : static_cast<int16_t>((seed >> 16) % 256);
            }
            // DiffuseRows works on this copy, so the plain reading afterwards still gets the
            // untouched values.
            std::vector<int16_t> buf = values;
            std::vector<uint8_t> out(buf.size(), 7);
            DiffuseRows<uint8_t>(buf.data(), out.data(), w, h, 0, 255);
            EXPECT_TRUE(out == plain(values, w, h));
        }
}
