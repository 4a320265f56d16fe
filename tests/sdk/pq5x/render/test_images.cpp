// Picture elements: decoders through the draw context, type sniffing, colour
// profiles (against transicc), Base64 and data URLs, SVG (against rsvg-convert).
#include "render_test_util.h"

#include <functional>
#include <sstream>

#include "render/ImageCommUtils.h"
#include "render/LCMSUtils.h"

using namespace rtest;

class Images : public DrawTest {};

namespace {
std::string Base64(const std::vector<uint8_t>& bytes) {
    // Base64 turns 3 bytes into 4 characters, and the 8 extra cover rounding and padding: 40 bytes
    // need 56 characters and get 160 / 3 + 8 = 61. The length goes in as the capacity and comes
    // back as the number of characters written.
    std::vector<char> out(bytes.size() * 4 / 3 + 8);
    int32_t len = static_cast<int32_t>(out.size());
    EXPECT_EQ(VTBase64Encode(bytes.data(), static_cast<int32_t>(bytes.size()), out.data(), &len), 0u);
    return std::string(out.data(), static_cast<size_t>(len));
}
// "R=133.0000 G=79.0000 B=56.0000"
bool ParseTransicc(const std::string& line, Rgb& out) {
    double r = 0, g = 0, b = 0;
    // All three numbers must be read, so an error message or an empty line from the tool fails
    // here and is not taken for a colour.
    if (std::sscanf(line.c_str(), " R=%lf G=%lf B=%lf", &r, &g, &b) != 3) return false;
    // Adding 0.5 before the cut rounds to the nearest whole value: 132.6 becomes 133.
    out = Rgb{static_cast<int>(r + 0.5), static_cast<int>(g + 0.5), static_cast<int>(b + 0.5)};
    return true;
}
}  // namespace

TEST_F(Images, FilesOfEachFormatDrawAtTheirPlace) {
    struct Case { const char* file; Rgb at00; Rgb at20; };
    // (2,0) is the transparent pixel in alpha.png and the blue one elsewhere.
    const Case cases[] = {
        {"alpha.png", Rgb{255, 0, 0}, kWhite},
        {"rgb.png", Rgb{255, 0, 0}, Rgb{0, 0, 255}},
        {"trans.gif", Rgb{255, 0, 0}, Rgb{0, 0, 255}},
        {"rgb24.bmp", Rgb{255, 0, 0}, Rgb{0, 0, 255}},
        {"bgra32.bmp", Rgb{255, 0, 0}, Rgb{0, 0, 255}},  // BMP alpha dropped by default
        {"rgb.tif", Rgb{255, 0, 0}, Rgb{0, 0, 255}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.file);
        // The margins of 1 shift the picture: its pixel (0,0) lands on (1,1) and (2,0) on (3,1),
        // while canvas pixel (0,0) stays outside it and white.
        void* c = Canvas(10, 10, 1, 1, 1, 1);
        int idx = -1;
        ASSERT_EQ(m_draw.DrawImage(c, 0, 0, 4, 3, Fixture(tc.file).c_str(), &idx), 0u);
        // Type 5 is a picture placed at a position; the whole-canvas picture in PlacementSizes
        // gets type 6.
        EXPECT_EQ(C(c)->m_vecDrawElemets[0].iDrawType, 5);
        ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
        EXPECT_EQ(Pix(c, 1, 1), tc.at00);
        EXPECT_EQ(Pix(c, 3, 1), tc.at20);
        EXPECT_EQ(Pix(c, 0, 0), kWhite);
    }
    // The transparent GIF index shows the canvas.
    void* g = Canvas(4, 3);
    int idx = -1;
    // A green ground is laid first, because on a white canvas a transparent pixel could not be
    // told from a white one.
    m_draw.SetRectangle(g, 0x00FF00, 1, 0, 1);
    m_draw.DrawRectangle(g, 0, 0, 0, 0, &idx);
    ASSERT_EQ(m_draw.DrawImage(g, 0, 0, 4, 3, Fixture("trans.gif").c_str(), &idx), 0u);
    ASSERT_EQ(m_draw.CommitCanvas(g), 0u);
    EXPECT_EQ(Pix(g, 3, 0), (Rgb{0, 255, 0}));
    // With BMP alpha kept, the transparent pixel lets the canvas through.
    m_draw.DisableBmpAlpha(0);
    void* b = Canvas(4, 3);
    ASSERT_EQ(m_draw.DrawImage(b, 0, 0, 4, 3, Fixture("bgra32.bmp").c_str(), &idx), 0u);
    ASSERT_EQ(m_draw.CommitCanvas(b), 0u);
    EXPECT_EQ(Pix(b, 2, 0), kWhite);
    // Puts back the setting the table above relies on, where BMP alpha is dropped.
    m_draw.DisableBmpAlpha(1);
}

TEST_F(Images, PlacementSizes) {
    void* c = Canvas(50, 40, 1, 1, 2, 3);
    int idx = -1;
    ASSERT_EQ(m_draw.DrawImage(c, 0, 0, 0, 0, Fixture("rgb.png").c_str(), &idx), 0u);
    // This reference is read only before the next DrawImage, since adding an element may move the
    // earlier ones in memory.
    const tDrawElement& bg = C(c)->m_vecDrawElemets[0];
    EXPECT_EQ(bg.iDrawType, 6);
    // With all four values 0 the picture covers the whole canvas, so the margin of 2 is not added
    // and the width is the full 50.
    EXPECT_EQ(bg.iDrawX, 0);
    EXPECT_EQ(bg.iDrawW, 50);
    ASSERT_EQ(m_draw.DrawImage(c, 1, 1, -1, 5, Fixture("rgb.png").c_str(), &idx), 0u);
    // A width of -1 asks for the picture's own size, 4 columns. The position still gets the
    // margin: 1 + 2 = 3.
    EXPECT_EQ(C(c)->m_vecDrawElemets[1].iDrawW, 4);  // its own size
    EXPECT_EQ(C(c)->m_vecDrawElemets[1].iDrawX, 3);
    ASSERT_EQ(m_draw.SetImage(c, false, 0.0, 2.0f), 0u);
    ASSERT_EQ(m_draw.DrawImage(c, 0, 0, 8, 6, Fixture("rgb.png").c_str(), &idx), 0u);
    // The factor 2.0 enlarges the stored picture: 8 columns asked for become 16.
    EXPECT_EQ(C(c)->m_vecDrawElemets[2].pImage->GetWidth(), 16);
    ASSERT_EQ(m_draw.SetImage(c, true, 90.0, 0.0f), 0u);
    ASSERT_EQ(m_draw.DrawImage(c, 10, 10, 8, 6, Fixture("rgb.png").c_str(), &idx), 0u);
    const tDrawElement& turned = C(c)->m_vecDrawElemets[3];
    // A quarter turn swaps the sides, 8 x 6 to 6 x 8, and moves the left edge back by the new
    // width: 10 + 2 - 6 = 6.
    EXPECT_EQ(turned.iDrawW, 6);
    EXPECT_EQ(turned.iDrawH, 8);
    EXPECT_EQ(turned.iDrawX, 12 - 6);
    EXPECT_TRUE(turned.pImage->AlphaIsValid());  // white made transparent
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
}

TEST_F(Images, RefusalsTable) {
    void* c = Canvas(10, 10);
    int idx = -1;
    const std::string missing = m_dir + "/none.png";
    struct Case { std::string path; uint64_t code; };
    // The order of the checks shows in the codes. The path ending in .abc is not created here
    // either, yet it answers 30500 for the suffix and not 30106 for the missing file. A name that
    // is nothing but a suffix counts as having none, and bytes that are not valid UTF-8 are
    // refused with 30104, like a null path.
    const Case cases[] = {
        {m_dir + "/nosuffix", 30105},
        {".png", 30105},
        {m_dir + "/x.abc", 30500},
        {missing, 30106},
        {"\xff\xfe.png", 30104},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.path);
        EXPECT_EQ(m_draw.DrawImage(c, 0, 0, 4, 4, tc.path.c_str(), &idx), tc.code);
    }
    EXPECT_EQ(m_draw.DrawImage(c, 0, 0, 4, 4, nullptr, &idx), 30104u);
    // On a canvas 10 wide without margins, x = 11 is out of range even though the file is good.
    EXPECT_EQ(m_draw.DrawImage(c, 11, 0, 4, 4, Fixture("rgb.png").c_str(), &idx), 30101u);
    // A truncated PNG file.
    std::vector<uint8_t> png = ReadFile(Fixture("rgb.png"));
    const std::string cut = m_dir + "/cut.png";
    FILE* f = fopen(cut.c_str(), "wb");
    // Half the file keeps the right suffix and the PNG signature, so it gets past the name checks
    // and fails in the decoder.
    fwrite(png.data(), 1, png.size() / 2, f);
    fclose(f);
    EXPECT_EQ(m_draw.DrawImage(c, 0, 0, 4, 4, cut.c_str(), &idx), 30501u);
    EXPECT_NE(VTGetDetailMsg().find("CxImage decode file failed"), std::string::npos);
    // None of the refusals may leave an element, or a later commit would draw it.
    EXPECT_TRUE(C(c)->m_vecDrawElemets.empty());
}

TEST_F(Images, JpegDataNamedPngIsReadAsJpeg) {
    void* c = Canvas(10, 10);
    int idx = -1;
    ASSERT_EQ(m_draw.DrawImage(c, 0, 0, 4, 3, RenderFixture("jpeg_named.PNG").c_str(), &idx), 0u);
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
    // JPEG is lossy, so pure red is matched within 12 and not exactly.
    EXPECT_NEAR(Pix(c, 0, 0).r, 255, 12);
    EXPECT_NEAR(Pix(c, 0, 0).g, 0, 12);
}

TEST_F(Images, EmbeddedProfileInChunksTwoOneThreeMatchesTransicc) {
    // The picture's own bytes, without colour management.
    CxImage raw;
    // Type 3 reads the file as JPEG, as 4 reads PNG further down. This path applies no profile, so
    // the pixel is the value to feed to transicc.
    ASSERT_TRUE(raw.Load(RenderFixture("icc_213.jpg").c_str(), 3));
    const Rgb in = Pix(raw, 8, 8);
    std::ostringstream cmd;
    cmd << "echo '" << in.r << " " << in.g << " " << in.b
        << "' | transicc -i/usr/share/color/icc/ghostscript/a98.icc -o'*sRGB' -t0 -s -q 2>/dev/null | tail -1";
    const std::string out = Capture(cmd.str());
    Rgb want{};
    ASSERT_TRUE(ParseTransicc(out, want)) << out;

    void* c = Canvas(16, 16);
    int idx = -1;
    ASSERT_EQ(m_draw.DrawImage(c, 0, 0, 16, 16, RenderFixture("icc_213.jpg").c_str(), &idx), 0u);
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
    const Rgb got = Pix(c, 8, 8);
    // Two separate runs of the conversion may round differently, hence the allowance of 1.
    EXPECT_NEAR(got.r, want.r, 1);
    EXPECT_NEAR(got.g, want.g, 1);
    EXPECT_NEAR(got.b, want.b, 1);
    // Without this check the test would also pass if the profile were ignored and the expected
    // colour happened to lie close to the input.
    EXPECT_FALSE(got == in);  // the profile did change the colour

    // A gap or a repeated chunk means no profile: the bytes as they are.
    for (const char* name : {"icc_gap.jpg", "icc_repeat.jpg"}) {
        SCOPED_TRACE(name);
        void* d = Canvas(16, 16);
        ASSERT_EQ(m_draw.DrawImage(d, 0, 0, 16, 16, RenderFixture(name).c_str(), &idx), 0u);
        ASSERT_EQ(m_draw.CommitCanvas(d), 0u);
        const Rgb p = Pix(d, 8, 8);
        // The tolerance is against the unconverted colour here, so applying a broken profile would
        // show as a shift.
        EXPECT_NEAR(p.r, in.r, 1);
        EXPECT_NEAR(p.g, in.g, 1);
    }
}

TEST_F(Images, CmykJpegGoesThroughTheCmykProfile) {
    void* c = Canvas(4, 3);
    int idx = -1;
    ASSERT_EQ(m_draw.DrawImage(c, 0, 0, 4, 3, Fixture("cmyk.jpg").c_str(), &idx), 0u);
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
    const Rgb red = Pix(c, 0, 0), blue = Pix(c, 2, 0);
    // The bounds are wide because the exact colours depend on the CMYK profile. They still catch
    // inverted inks or red and blue changed over.
    EXPECT_GT(red.r, 150);
    EXPECT_LT(red.g, 100);
    EXPECT_GT(blue.b, 100);
    EXPECT_LT(blue.r, 100);
}

TEST_F(Images, CanvasTransformMatchesTransicc) {
    void* c = Committed(2, 1);
    Put(*C(c)->m_pCanvas, 0, 0, Rgb{200, 120, 40});
    const std::string to = VTGetModuleDir() + "DODO710DOV.dat";
    EXPECT_EQ(m_draw.DoTransformIcmToIcm(c, "", "", 0), 30117u);
    EXPECT_EQ(m_draw.DoTransformIcmToIcm(c, "/nonexistent.icc", to.c_str(), 0), 30110u);
    // A canvas that was not committed has no pixels to convert, which gives 30115.
    EXPECT_EQ(m_draw.DoTransformIcmToIcm(Canvas(2, 1), nullptr, to.c_str(), 0), 30115u);
    // A null source profile stands for sRGB, which is also what transicc assumes when no input
    // profile is named. Intent -1 must give the same colours as the tool's -t0.
    ASSERT_EQ(m_draw.DoTransformIcmToIcm(c, nullptr, to.c_str(), -1), 0u);
    const std::string out =
        Capture("echo '200 120 40' | transicc -o'" + to + "' -t0 -s -q 2>/dev/null | tail -1");
    Rgb want{};
    ASSERT_TRUE(ParseTransicc(out, want)) << out;
    const Rgb got = Pix(c, 0, 0);
    EXPECT_NEAR(got.r, want.r, 1);
    EXPECT_NEAR(got.g, want.g, 1);
    EXPECT_NEAR(got.b, want.b, 1);
}

// A face large enough for the helpers, converted in stripes with the kept
// transform, against one transform made here and applied row by row, on
// pictures of many and of few colours; a profile file written anew at the
// same path is read again.
TEST_F(Images, CanvasTransformInStripesMatchesOneTransform) {
    char sys[2048];
    int32_t n = sizeof sys;
    void* probe = Committed(2, 1);
    const std::string dodo = VTGetModuleDir() + "DODO710DOV.dat";
    ASSERT_EQ(m_draw.DoTransformIcmToIcm(probe, nullptr, dodo.c_str(), 0), 0u);  // writes the sRGB file
    // Must come after the conversion above, because that is what writes the file whose path is
    // fetched here. The length goes in as the size of the buffer.
    ASSERT_EQ(GetSysIcmFile(sys, &n), 0u);
    const std::string to = m_dir + "/to.icc";
    auto copy = [&](const std::string& from) {
        const std::vector<uint8_t> bytes = ReadFile(from);
        // The stream is a temporary, so it is closed at the end of this statement and the whole
        // profile is on disk before anything reads it.
        std::ofstream(to, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                     static_cast<std::streamsize>(bytes.size()));
    };
    // Noise; flat blocks of a few colours; more colours than the converter
    // holds, rows of noise between rows of blocks (the converter's switches).
    auto noise = [](int x, int y) { return static_cast<uint8_t>((x * 7 + y * 3) ^ y); };
    // Here x counts bytes, so x / 3 is the pixel. The three bytes of a pixel get the same value,
    // which gives grey blocks of 40 x 25 pixels.
    auto blocks = [](int x, int y) { return static_cast<uint8_t>(((x / 3) / 40 * 37 + y / 25 * 91) % 256); };
    auto many = [](int x, int y) {  // 2 x 2 blocks, each its own colour
        const uint32_t v = static_cast<uint32_t>(x / 6) * 2654435761u + static_cast<uint32_t>(y / 2) * 40503u;
        // The byte's place in its pixel picks one of three bytes of v, so the channels differ
        // while the 2 x 2 block stays one colour.
        return static_cast<uint8_t>(v >> (8 * (x % 3)));
    };
    auto mixed = [&](int x, int y) { return (y / 9) % 2 ? noise(x, y) : blocks(x, y); };
    const std::vector<std::function<uint8_t(int, int)>> fills = {noise, blocks, many, mixed};
    // The profiles alternate at one and the same path. A transform kept by path alone would still
    // give the colours of the previous file in the second and third rounds.
    for (const std::string& profile : {dodo, std::string(sys), dodo})
    for (size_t fill = 0; fill < fills.size(); ++fill) {
        SCOPED_TRACE(testing::Message() << profile << " fill " << fill);
        copy(profile);
        void* c = Committed(700, 600);
        CxImage& img = *C(c)->m_pCanvas;
        for (int y = 0; y < img.GetHeight(); ++y)
            for (int x = 0; x < img.GetWidth() * 3; ++x) img.GetBits(y)[x] = fills[fill](x, y);
        // Copied before the canvas is converted, so both sides start from the same pixels.
        CxImage want(img);
        VTColorTransform t = nullptr;
        ASSERT_EQ(LcmsGetTransform(sys, LcmsFormatBGR8(), to.c_str(), 0, &t), 0u);
        for (int y = 0; y < want.GetHeight(); ++y)
            LcmsDoTransform(t, want.GetBits(y), want.GetBits(y), static_cast<uint32_t>(want.GetWidth()));
        LcmsDeleteTransform(t);
        for (int pass = 0; pass < 2; ++pass) {  // the second with the kept transform
            // The conversion works in place, so the unconverted picture is saved here and put back
            // at the end of the pass. Otherwise the second pass would convert colours already
            // converted.
            CxImage again(img);
            CxImage& face = *C(c)->m_pCanvas;
            ASSERT_EQ(m_draw.DoTransformIcmToIcm(c, nullptr, to.c_str(), 0), 0u);
            for (int y = 0; y < want.GetHeight(); ++y)
                ASSERT_EQ(std::memcmp(face.GetBits(y), want.GetBits(y), static_cast<size_t>(want.GetWidth()) * 3), 0)
                    << "pass " << pass << " row " << y;
            face = again;
        }
    }
}

TEST_F(Images, Base64AndDataUrls) {
    void* c = Canvas(10, 10);
    int idx = -1;
    const std::string b64 = Base64(ReadFile(Fixture("rgb.png")));
    EXPECT_EQ(m_draw.DrawImageFromBase64(c, 0, 0, 4, 3, b64.c_str(), 0, &idx), 0u);
    EXPECT_EQ(m_draw.DrawImageFromBase64(c, 0, 0, 4, 3, ("data:image/png;base64," + b64).c_str(), 0, &idx), 0u);
    // The header names GIF; the bytes say PNG and win.
    EXPECT_EQ(m_draw.DrawImageFromBase64(c, 0, 0, 4, 3, ("data:image/gif;base64," + b64).c_str(), 0, &idx), 0u);
    EXPECT_EQ(C(c)->m_vecDrawElemets.size(), 3u);
    // The part before the comma is 15 + 60 = 75 characters long. The string is refused as a whole,
    // and the message repeats it in full.
    const std::string longHeader = "data:image/png;" + std::string(60, 'x') + "," + b64;
    EXPECT_EQ(m_draw.DrawImageFromBase64(c, 0, 0, 4, 3, longHeader.c_str(), 0, &idx), 103u);
    EXPECT_EQ(VTGetDetailMsg(), "The string is not standard base64. Base64:" + longHeader + ".");
    // The star is not in the Base64 alphabet.
    EXPECT_EQ(m_draw.DrawImageFromBase64(c, 0, 0, 4, 3, "iVBO*w0K", 0, &idx), 103u);
    EXPECT_EQ(m_draw.DrawImageFromBase64(c, 0, 0, 4, 3, nullptr, 0, &idx), 100u);
    const std::vector<uint8_t> png = ReadFile(Fixture("rgb.png"));
    // Forty bytes hold the 8-byte signature and the 25-byte header chunk, 33 in all, and then
    // break off. The text is valid Base64, so the failure comes from the picture decoder.
    const std::string truncated = Base64(std::vector<uint8_t>(png.begin(), png.begin() + 40));
    EXPECT_EQ(m_draw.DrawImageFromBase64(c, 0, 0, 4, 3, truncated.c_str(), 4, &idx), 30501u);
    const std::string svg = Base64(ReadFile(RenderFixture("shape.svg")));
    EXPECT_EQ(m_draw.DrawImageFromBase64(c, 0, 0, 10, 5, ("data:image/svg+xml;base64," + svg).c_str(), 0, &idx), 0u);
    // Three PNG elements and this SVG; the refused strings in between added none.
    EXPECT_EQ(C(c)->m_vecDrawElemets.size(), 4u);
}

TEST_F(Images, SvgSizesMatchRsvgConvert) {
    for (float scale : {1.0f, 2.0f}) {
        uint8_t* png = nullptr;
        int32_t len = 0;
        // The last argument says what the first one is: 1 for a file path, 0 for the SVG text
        // itself, as in the broken markup below.
        ASSERT_EQ(SVG2PNG(RenderFixture("shape.svg").c_str(), &png, scale, &len, 1), 0u);
        CxImage ours;
        ASSERT_TRUE(ours.Decode(png, static_cast<size_t>(len), 4));
        SVG2PNGFree(&png);
        // Freeing also clears the caller's pointer.
        EXPECT_EQ(png, nullptr);
        const std::string out = m_dir + "/ref.png";
        ASSERT_EQ(RunTool("rsvg-convert -z " + std::to_string(scale) + " -o '" + out + "' '" +
                          RenderFixture("shape.svg") + "'"), 0);
        CxImage ref;
        ASSERT_TRUE(ref.Load(out.c_str(), 4));
        EXPECT_EQ(ours.GetWidth(), ref.GetWidth());
        EXPECT_EQ(ours.GetHeight(), ref.GetHeight());
        // The drawing is 100 wide, so the scales give 100 and 200. This holds our width to a fixed
        // number as well as to the tool's.
        EXPECT_EQ(ours.GetWidth(), static_cast<int>(100 * scale));
    }
    uint8_t* png = nullptr;
    int32_t len = 0;
    EXPECT_EQ(SVG2PNG("<svg", &png, 1.0f, &len, 0), 30502u);
    void* c = Canvas(120, 60);
    int idx = -1;
    ASSERT_EQ(m_draw.DrawImage(c, 0, 0, 100, 50, RenderFixture("shape.svg").c_str(), &idx), 0u);
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
    EXPECT_EQ(Pix(c, 10, 10), kBlack);
    EXPECT_EQ(Pix(c, 80, 10), kWhite);
}
