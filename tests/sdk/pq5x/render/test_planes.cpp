// Panel planes (column by column), trimming and widening, and the three
// binarisations, the error diffusion and dither against a Python reference.
#include "render_test_util.h"

#include <fstream>

#include "render/AlgorithmUtils.h"

using namespace rtest;

class Planes : public DrawTest {};

TEST_F(Planes, YmcAndKPlanesAreColumnMajor) {
    void* c = Committed(4, 3);
    CxImage& img = *C(c)->m_pCanvas;
    Put(img, 1, 2, Rgb{10, 20, 30});
    Put(img, 2, 0, Rgb{253, 253, 253});
    Put(img, 3, 0, Rgb{252, 253, 253});
    std::vector<char> y(12), m(12), cy(12), k(12);
    int yl = 12, ml = 12, cl = 12, kl = 12, x = 0, w = 0;
    ASSERT_EQ(m_draw.GetYMCData(c, y.data(), &yl, m.data(), &ml, cy.data(), &cl, x, 0, w, 0, 0), 0u);
    EXPECT_EQ(yl, 12);
    // column 1, row 2 is at 1 * 3 + 2
    EXPECT_EQ(static_cast<uint8_t>(y[5]), 255 - 30);
    EXPECT_EQ(static_cast<uint8_t>(m[5]), 255 - 20);
    EXPECT_EQ(static_cast<uint8_t>(cy[5]), 255 - 10);
    EXPECT_EQ(static_cast<uint8_t>(y[0]), 0);
    ASSERT_EQ(m_draw.GetKData(c, k.data(), &kl, x, 0, w, 0, 0), 0u);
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
    EXPECT_EQ(x, 100);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(yl, 10);
    EXPECT_EQ(static_cast<uint8_t>(cy[4]), 0);
    EXPECT_EQ(static_cast<uint8_t>(m[4]), 255);
    EXPECT_EQ(static_cast<uint8_t>(y[4]), 255);

    void* blank = Committed(20, 5);
    int kl = 100;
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
    auto at = [&](int col, int row) { return static_cast<uint8_t>(k[col * 4 + row]); };
    EXPECT_EQ(at(49, 2), 250);
    EXPECT_EQ(at(50, 2), 255);
    EXPECT_EQ(at(51, 2), 250);
    EXPECT_EQ(at(69, 2), 0);
    EXPECT_EQ(at(72, 2), 0);
    x = 0;
    w = 60;
    kl = 400;
    ASSERT_EQ(m_draw.GetKDataEx(c, k.data(), &kl, x, 0, w, 4, 1), 0u);
    EXPECT_EQ(x, 49);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(static_cast<uint8_t>(k[0]), 250);
}

TEST_F(Planes, HeatingCapacityAndRange) {
    void* c = Committed(5, 2);
    Put(*C(c)->m_pCanvas, 0, 0, Rgb{254, 255, 255});
    std::vector<char> d(10);
    int len = 9, x = 0, w = 0;
    EXPECT_EQ(m_draw.GetHeatingData(c, d.data(), &len, 200, x, 0, w, 0), 30118u);
    len = 10;
    ASSERT_EQ(m_draw.GetHeatingData(c, d.data(), &len, 200, x, 0, w, 0), 0u);
    EXPECT_EQ(static_cast<uint8_t>(d[0]), 200);
    EXPECT_EQ(static_cast<uint8_t>(d[1]), 0);
    EXPECT_EQ(m_draw.GetHeatingData(c, nullptr, &len, 200, x, 0, w, 0), 30117u);
    x = 6;
    w = 1;
    EXPECT_EQ(m_draw.GetHeatingData(c, d.data(), &len, 200, x, 0, w, 2), 30101u);
    x = 0;
    w = 0;
    EXPECT_EQ(m_draw.GetHeatingData(c, d.data(), &len, 200, x, 0, w, 2), 30101u);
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
    ASSERT_EQ(m_draw.ImageProcessingAlgorithm(c, 3, 0), 0u);
    EXPECT_EQ(Pix(c, 0, 0), kWhite);
    Put(*C(c)->m_pCanvas, 1, 0, Rgb{255, 255, 255});
    ASSERT_EQ(m_draw.ImageProcessingAlgorithm(c, 3, 256), 0u);
    EXPECT_EQ(Pix(c, 1, 0), kBlack);
    EXPECT_EQ(m_draw.ImageProcessingAlgorithm(c, 0, 0), 30117u);
    EXPECT_EQ(m_draw.ImageProcessingAlgorithm(c, 4, 0), 30117u);
    EXPECT_EQ(m_draw.ImageProcessingAlgorithm(c, 0, 1, 0), 30116u);  // element form, no elements
}

namespace {
// A grey test plane: gradients and a few sharp edges.
uint8_t Grey(int x, int y) { return static_cast<uint8_t>((x * 7 + y * 3 + ((x / 9 + y / 5) % 2) * 60) % 256); }
}  // namespace

class HalftoneReference : public DrawTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HalftoneReference, MatchesThePythonFormulas) {
    const std::string mode = GetParam();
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
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(plane.data()), plane.size());
    const std::string script = std::string(std::getenv("PLAQUETTE_SOURCE_DIR")) +
                               "/tests/sdk/pq5x/render/data/halftone_ref.py";
    ASSERT_EQ(RunTool("/usr/bin/python3 '" + script + "' " + mode + " 64 40 '" + in + "' '" + out + "'"), 0);
    const std::vector<uint8_t> ref = ReadFile(out);
    ASSERT_EQ(ref.size(), plane.size());
    ASSERT_EQ(m_draw.ImageProcessingAlgorithm(c, mode == "ed" ? 1 : 2, 0), 0u);
    int diff = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Rgb p = Pix(c, x, y);
            EXPECT_TRUE(p.r == p.g && p.g == p.b);
            if (p.r != ref[static_cast<size_t>(y) * W + x]) ++diff;
        }
    EXPECT_EQ(diff, 0);
}
INSTANTIATE_TEST_SUITE_P(Modes, HalftoneReference, ::testing::Values("ed", "dither"));

TEST_F(Planes, ErrorDiffusionOnOddSizesGivesBlocks) {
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
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) Put(*C(c)->m_pCanvas, x, y, y < 3 ? Rgb{176, 176, 176} : kBlack);
    ASSERT_EQ(m_draw.ImageProcessingAlgorithm(c, 2, 0), 0u);
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(Pix(c, x, 0), kWhite);
        EXPECT_EQ(Pix(c, x, 4), kBlack);
    }
}
