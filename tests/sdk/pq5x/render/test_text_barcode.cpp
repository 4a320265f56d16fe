// Text and barcode elements: zbarimg reads what we draw, natural sizes equal
// the zint tool's, text advances equal PIL's on the pinned font.
#include "render_test_util.h"

#include "textsurface/VTFontList.h"

using namespace rtest;

class TextCode : public DrawTest {
protected:
    // Commits the canvas and writes its picture for the outside tools.
    std::string SaveCommitted(void* c, const char* name) {
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void. After a failure the path is still returned, and the tool that reads it
        // then reports its own error.
        EXPECT_EQ(m_draw.CommitCanvas(c), 0u);
        const std::string path = m_dir + "/" + name;
        EXPECT_TRUE(C(c)->m_pCanvas->Save(path.c_str(), 4));
        return path;
    }
};

// Each code is drawn at its natural size, asked for with -1 x -1, and checked twice: its
// dimensions against a picture the zint tool makes from the same data, and its content by scanning
// the committed canvas. Both command-line tools must be installed.
TEST_F(TextCode, ZbarReadsEachSymbologyAndSizesMatchTheZintTool) {
    struct Case { int symbology; const char* data; const char* zbarType; };
    const Case cases[] = {
        {8, "CODE39", "CODE-39"}, {20, "Card-128", "CODE-128"}, {25, "CODE93", "CODE-93"},
        {34, "01234567890", "UPC-A"}, {37, "0123456", "UPC-E"}, {58, "https://example.test/card?id=7", "QR-Code"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.zbarType);
        void* c = Canvas(600, 400);
        int idx = -1;
        ASSERT_EQ(m_draw.SetBarCode(c, tc.symbology, false, 0.0, 0), 0u);
        if (tc.symbology == 58) {
            ASSERT_EQ(m_draw.DrawQRCode(c, 40, 40, -1, -1, tc.data, &idx), 0u);
        } else {
            ASSERT_EQ(m_draw.DrawBarCode(c, 40, 40, -1, -1, tc.data, &idx), 0u);
        }
        const CxImage& code = *C(c)->m_vecDrawElemets[0].pImage;
        const std::string ref = m_dir + "/zint.png";
        // The reference must be made the way the element is drawn, or the sizes differ: four
        // pixels a module and level M for QR, one pixel a module and no caption for the bar codes.
        const std::string opts = tc.symbology == 58 ? " --scale=4 --secure=2" : " --scale=1 --notext";
        ASSERT_EQ(RunTool("zint -b " + std::to_string(tc.symbology) + opts + " -d '" + tc.data + "' -o '" + ref +
                          "' >/dev/null 2>&1"), 0);
        CxImage zimg;
        ASSERT_TRUE(zimg.Load(ref.c_str(), 4));
        EXPECT_EQ(code.GetWidth(), zimg.GetWidth());
        EXPECT_EQ(code.GetHeight(), zimg.GetHeight());
        const std::string path = SaveCommitted(c, "code.png");
        // The UPC decoders are switched on explicitly, so that zbarimg reports these codes under
        // their own types.
        const std::string out = Capture("zbarimg -q -Supca.enable -Supce.enable '" + path + "' 2>/dev/null");
        std::string want = std::string(tc.zbarType) + ":";
        EXPECT_EQ(out.rfind(want, 0), 0u) << out;
        // For the two UPC symbologies only the reported type is checked, not the digits.
        if (tc.symbology != 34 && tc.symbology != 37) EXPECT_NE(out.find(tc.data), std::string::npos) << out;
    }
}

TEST_F(TextCode, BarcodeSizesColourAndRefusals) {
    void* c = Canvas(400, 200, 1, 1, 5, 5);
    int idx = -1;
    // A positive size is exact, whatever the natural width of the bars would be.
    ASSERT_EQ(m_draw.DrawBarCode(c, 0, 0, 300, 80, "AB-12", &idx), 0u);
    const CxImage& img = *C(c)->m_vecDrawElemets[0].pImage;
    EXPECT_EQ(img.GetWidth(), 300);
    EXPECT_EQ(img.GetHeight(), 80);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 300; ++x) {
            const Rgb p = Pix(img, x, y);
            EXPECT_TRUE(p == kWhite || p == kBlack);  // hard edges
        }
    ASSERT_EQ(m_draw.SetCodeColor(c, 255, 0, 0), 0u);
    ASSERT_EQ(m_draw.DrawBarCode(c, 0, 0, -1, -1, "AB", &idx), 0u);
    // One red pixel in row 5 is enough, since the bars run through the height of the picture.
    bool red = false;
    const CxImage& r = *C(c)->m_vecDrawElemets[1].pImage;
    for (int x = 0; x < r.GetWidth(); ++x) red = red || Pix(r, x, 5) == Rgb{255, 0, 0};
    EXPECT_TRUE(red);
    ASSERT_EQ(m_draw.DrawQRCode(c, 0, 0, 200, 100, "QR", &idx), 0u);
    EXPECT_EQ(C(c)->m_vecDrawElemets[2].pImage->GetWidth(), 200);
    EXPECT_EQ(C(c)->m_vecDrawElemets[2].pImage->GetHeight(), 100);
    m_draw.SetBarCode(c, 34, false, 0.0, 0);
    // UPC-A takes digits only, so the encoder refuses letters, and its own return code ends up in
    // the detail message.
    EXPECT_EQ(m_draw.DrawBarCode(c, 0, 0, -1, -1, "ABC", &idx), 30301u);
    EXPECT_NE(VTGetDetailMsg().find("RtnCdoe code:"), std::string::npos);
    m_draw.SetBarCode(c, 9999, false, 0.0, 0);
    EXPECT_EQ(m_draw.DrawBarCode(c, 0, 0, -1, -1, "1", &idx), 30301u);
    // Symbology 9999 is still set here, yet the results are 30101 and 30104 instead of 30301:
    // position and text are checked before anything is encoded. The canvas offset of 5 counts
    // towards the position, so 396 + 5 = 401 lies beyond the width of 400.
    EXPECT_EQ(m_draw.DrawBarCode(c, 396, 0, -1, -1, "1", &idx), 30101u);
    EXPECT_EQ(m_draw.DrawBarCode(c, 0, 0, -1, -1, "\xc3", &idx), 30104u);
    // Only the three successful draws are stored; a refused code leaves no element behind.
    EXPECT_EQ(C(c)->m_vecDrawElemets.size(), 3u);
    // Rotation 90 about the top-left corner moves the box left by its height.
    void* t = Canvas(400, 200);
    m_draw.SetBarCode(t, 20, false, 90.0, 1);
    ASSERT_EQ(m_draw.DrawBarCode(t, 100, 10, 120, 30, "AB", &idx), 0u);
    // The 120 x 30 box starts at x 100, so after the turn it starts at 100 - 30 = 70 and is 30
    // wide.
    EXPECT_EQ(C(t)->m_vecDrawElemets[0].iDrawX, 70);
    EXPECT_EQ(C(t)->m_vecDrawElemets[0].iDrawW, 30);
    // QR levels out of range fall back to M.
    m_draw.SetQRCodeErrorLevel(t, 5);
    ASSERT_EQ(m_draw.DrawQRCode(t, 0, 0, -1, -1, "QR", &idx), 0u);
    m_draw.SetQRCodeErrorLevel(t, 2);
    ASSERT_EQ(m_draw.DrawQRCode(t, 0, 0, -1, -1, "QR", &idx), 0u);
    EXPECT_EQ(C(t)->m_vecDrawElemets[1].pImage->GetWidth(), C(t)->m_vecDrawElemets[2].pImage->GetWidth());
}

TEST_F(TextCode, QrCodeStretchesOnlyToASizeBothWays) {
    // A wanted size that differs from the width is a stretch; one the
    // resampling cannot make refuses the code.
    void* c = Canvas(400, 200);
    // Only -1 for both sides asks for the natural size. With -1 or 0 on a single side the call
    // counts as a stretch and fails, as {-1, 50} and {0, 100} show.
    struct Case {
        int w, h;
        VTRESULT result;
    } cases[] = {{200, 100, 0}, {120, 120, 0}, {-1, -1, 0}, {0, 100, 30508}, {-1, 50, 30508}, {80, 0, 30508}};
    for (const Case& k : cases) {
        int idx = -1;
        const size_t before = C(c)->m_vecDrawElemets.size();
        EXPECT_EQ(m_draw.DrawQRCode(c, 0, 0, k.w, k.h, "QR", &idx), k.result) << k.w << "x" << k.h;
        if (k.result) {
            EXPECT_EQ(C(c)->m_vecDrawElemets.size(), before);
            // The message carries the wanted sizes unchanged, -1 included, so it can be compared
            // in full.
            EXPECT_EQ(VTGetDetailMsg(), VTFormatString("Failed to call CxImage::Resample at ScaleImage. iXSize:%d, "
                                                       "iYSize:%d.", k.w, k.h));
        } else if (k.w > 0) {
            EXPECT_EQ(C(c)->m_vecDrawElemets.back().pImage->GetWidth(), k.w);
            EXPECT_EQ(C(c)->m_vecDrawElemets.back().pImage->GetHeight(), k.h);
        }
    }
}

TEST_F(TextCode, FontListAndSetters) {
    void* c = Canvas(100, 100);
    // The first of the default faces that is installed (through the aliases).
    EXPECT_EQ(C(c)->m_wsFontName, u"宋体");
    EXPECT_EQ(m_draw.SetTextFont(c, "Liberation Sans", 10.0f), 0u);
    EXPECT_EQ(m_draw.SetTextFont(c, "Arial", 11.0f), 0u);
    // A refused face keeps the old name but the new size is stored all the same: Arial stays,
    // while the size goes from 11 to 14.
    EXPECT_EQ(m_draw.SetTextFont(c, "No Such Face", 14.0f), 30121u);
    EXPECT_EQ(C(c)->m_wsFontName, u"Arial");
    EXPECT_EQ(C(c)->m_fFontSize, 14.0f);
    EXPECT_EQ(m_draw.SetTextFont(c, "liberation sans", 10.0f), 30121u);  // exact match only
    EXPECT_EQ(m_draw.SetTextFont(c, nullptr, 10.0f), 100u);
    EXPECT_EQ(m_draw.SetTextFont(c, "\xff", 10.0f), 102u);
    // Values outside the range, here 0 and 6, give the same 500 as weight 1 does.
    const int weights[][2] = {{0, 500}, {6, 500}, {1, 500}, {3, 700}, {5, 900}};
    for (const auto& w : weights) {
        ASSERT_EQ(m_draw.SetTextFontWeight(c, w[0]), 0u);
        EXPECT_EQ(C(c)->m_iFontWeight, w[1]);
    }
    ASSERT_EQ(m_draw.SetTextColor(c, 0x1FF, 2, 3), 0u);
    // Each component is cut to its low byte before packing, red highest: 0x1FF becomes 0xFF, which
    // with 2 and 3 makes 0xFF0203.
    EXPECT_EQ(C(c)->m_iTextColor, 0xFF0203);
    std::string file;
    int index = 0;
    // No file is named after SimSun here; the lookup is expected to end at an installed Noto font,
    // so the test depends on the fonts of the machine.
    EXPECT_TRUE(vttext::VTFindFontFile(u"SimSun", file, index));
    EXPECT_NE(file.find("Noto"), std::string::npos) << file;
}

TEST_F(TextCode, AdvancesMatchPilOnThePinnedFont) {
    std::string file;
    int index = 0;
    // PIL must measure the very file the renderer uses, so the path comes from the same lookup.
    ASSERT_TRUE(vttext::VTFindFontFile(u"Liberation Sans", file, index));
    void* c = Canvas(2000, 400);
    ASSERT_EQ(m_draw.SetTextFont(c, "Liberation Sans", 12.0f), 0u);  // 50 pixels at 300 dpi
    const char* text = "Plastic Card 42";
    int idx = -1;
    ASSERT_EQ(m_draw.DrawTextInString(c, 0, 0, 1500, 200, text, &idx), 0u);
    const int ours = C(c)->m_vecDrawElemets[0].iDrawW;
    const std::string out = Capture("/usr/bin/python3 -c \"from PIL import ImageFont; f = ImageFont.truetype('" +
                                    file + "', 50); print(f.getlength('" + text + "'))\"");
    const double pil = std::atof(out.c_str());
    // If Python or PIL is missing the output is empty and atof gives 0, so this stops the test
    // with a clear cause before the comparison.
    ASSERT_GT(pil, 100.0) << out;
    // The text has 15 characters, which allows a difference of 15 pixels.
    EXPECT_NEAR(ours, pil, std::strlen(text));  // within a pixel a glyph (hinted advances)
    // Monochrome: every pixel is the text colour or transparent white.
    const CxImage& img = *C(c)->m_vecDrawElemets[0].pImage;
    ASSERT_TRUE(img.AlphaIsValid());
    int ink = 0;
    for (int y = 0; y < img.GetHeight(); ++y)
        for (int x = 0; x < img.GetWidth(); ++x) {
            const Rgb p = Pix(img, x, y);
            const bool white = p == kWhite;
            EXPECT_TRUE(white || p == kBlack);
            // AlphaGet counts rows from the opposite end to Pix, hence the flipped y. Without the
            // flip, ink would be compared with the alpha of a mirrored row.
            EXPECT_EQ(img.AlphaGet(x, img.GetHeight() - 1 - y), white ? 0 : 255);
            ink += !white;
        }
    // A blank picture would pass the loop above, so some ink is required.
    EXPECT_GT(ink, 100);
}

TEST_F(TextCode, CharacterSpacingUnits) {
    void* c = Canvas(2000, 400);
    ASSERT_EQ(m_draw.SetTextFont(c, "Liberation Sans", 12.0f), 0u);
    int idx = -1;
    // The element count taken before the draw is the index of the new element, so the lambda
    // returns the width of the picture it has just added.
    auto width = [&](bool inString) {
        const size_t n = C(c)->m_vecDrawElemets.size();
        EXPECT_EQ(inString ? m_draw.DrawTextInString(c, 0, 0, 1500, 200, "ABC", &idx)
                           : m_draw.DrawText(c, 0, 0, 1500, 200, "ABC", &idx), 0u);
        return C(c)->m_vecDrawElemets[n].iDrawW;
    };
    // Both baselines must be measured before any spacing is set. The differences below are three
    // spacings for three glyphs, so the last glyph gets one as well.
    const int plainBox = width(false), plainRun = width(true);
    m_draw.SetTextSpacing(c, 0.0, 1.0);
    EXPECT_EQ(width(false) - plainBox, 3 * 4);  // MulDiv(100, 300, 72) / 100 = 4 a glyph
    EXPECT_EQ(width(true) - plainRun, 3 * 1);   // trunc(1.0) a glyph
    m_draw.SetTextCharSpacingUnit(c, 0);
    m_draw.SetTextSpacing(c, 0.0, 5.0);
    EXPECT_EQ(width(true) - plainRun, 3 * 5);
}

TEST_F(TextCode, BoxLayoutEdgeCases) {
    void* c = Canvas(1000, 400, 1, 1, 10, 10);
    ASSERT_EQ(m_draw.SetTextFont(c, "Liberation Sans", 12.0f), 0u);
    int idx = -1;
    // A line that does not fit: glyphs dropped, success.
    ASSERT_EQ(m_draw.DrawText(c, 0, 0, 60, 100, "WWWWWWWW", &idx), 0u);
    EXPECT_LE(C(c)->m_vecDrawElemets.back().iDrawW, 60);
    // An empty text gives a 1 x 1 transparent picture.
    ASSERT_EQ(m_draw.DrawText(c, 0, 0, 60, 100, "", &idx), 0u);
    EXPECT_EQ(C(c)->m_vecDrawElemets.back().pImage->GetWidth(), 1);
    EXPECT_EQ(C(c)->m_vecDrawElemets.back().pImage->AlphaGet(0, 0), 0);
    // Boxes lower than a line.
    m_draw.SetTextDecorate(c, 0, 0, 0, 0);
    EXPECT_EQ(m_draw.DrawText(c, 0, 0, 200, 10, "AB", &idx), 103u);
    m_draw.SetTextDecorate(c, 1, 0, 0, 0);
    EXPECT_EQ(m_draw.DrawText(c, 0, 0, 200, 10, "AB", &idx), 103u);
    // Limits of the position.
    EXPECT_EQ(m_draw.DrawText(c, -10, -10, 100, 100, "A", &idx), 0u);
    EXPECT_EQ(m_draw.DrawText(c, 990, 0, 100, 100, "A", &idx), 0u);
    EXPECT_EQ(m_draw.DrawText(c, 991, 0, 100, 100, "A", &idx), 30101u);
    EXPECT_EQ(m_draw.DrawText(c, 0, 0, 100, 100, "\xc3\x28", &idx), 30104u);
    EXPECT_EQ(m_draw.DrawText(c, 0, 0, 100, 100, nullptr, &idx), 30104u);
    // Position in device pixels.
    EXPECT_EQ(C(c)->m_vecDrawElemets[2].iDrawX, 0);
    EXPECT_EQ(C(c)->m_vecDrawElemets[3].iDrawX, 1000);
    // Vertical, reversed, wrapping columns keep the whole box height.
    m_draw.SetTextDecorate(c, 0, 1, 1, 0);
    m_draw.SetTextSpacing(c, 1.0, 0.0);
    ASSERT_EQ(m_draw.DrawText(c, 0, 0, 400, 120, "ABCDEFGH", &idx), 0u);
    EXPECT_EQ(C(c)->m_vecDrawElemets.back().iDrawH, 120);
    // Lay-down text uses the plain face; bold weights get an outline.
    m_draw.SetTextDecorate(c, 1, 0, 0, 1);
    m_draw.SetTextFontWeight(c, 5);
    m_draw.SetTextIsUnderline(c, 1);
    m_draw.SetTextIsItalic(c, 1);
    ASSERT_EQ(m_draw.DrawText(c, 0, 0, 400, 120, "Ab", &idx), 0u);
    ASSERT_EQ(m_draw.DrawTextInString(c, 0, 0, 400, 120, "Ab", &idx), 0u);
    // Scale 2 x 1 renders through the mapping; 2 x 2 doubles the box.
    void* s = Canvas(200, 100, 2, 1);
    m_draw.SetTextFont(s, "Liberation Sans", 12.0f);
    ASSERT_EQ(m_draw.DrawText(s, 0, 0, 200, 100, "A", &idx), 0u);
    void* d = Canvas(200, 100, 2, 2);
    m_draw.SetTextFont(d, "Liberation Sans", 12.0f);
    ASSERT_EQ(m_draw.DrawText(d, 0, 0, 200, 100, "A", &idx), 0u);
    // The 2 x 1 picture comes out about twice as wide as the 2 x 2 one, within four pixels.
    EXPECT_NEAR(C(s)->m_vecDrawElemets[0].iDrawW, 2 * C(d)->m_vecDrawElemets[0].iDrawW, 4);
    // The commit has to cope with the unusual elements too, such as the 1 x 1 picture and the one
    // starting at x 1000, right at the canvas edge.
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
}

TEST_F(TextCode, LineFeedStoppedAtTheBoxBottomKeepsTheBoxHeight) {
    // One "W" a line in a box 60 wide that holds one line and a half: the
    // second line feed no longer fits, yet its glyph was measured, so the
    // picture is as high as the box (and a rotation turns about its middle).
    void* c = Canvas(1000, 400);
    ASSERT_EQ(m_draw.SetTextFont(c, "Liberation Sans", 12.0f), 0u);
    m_draw.SetTextSpacing(c, 1.0, 0.0);
    int idx = -1;
    auto height = [&](const char* text, int boxH) {
        const size_t n = C(c)->m_vecDrawElemets.size();
        EXPECT_EQ(m_draw.DrawText(c, 0, 0, 60, boxH, text, &idx), 0u);
        return C(c)->m_vecDrawElemets[n].iDrawH;
    };
    const int line = height("W", 80);
    // These two checks guard the cases below: a box of 80 must hold one line but not two. With a
    // font of another height the line feed would not stop at the bottom and the expected values
    // would mean nothing.
    ASSERT_LT(line, 80);
    ASSERT_GT(2 * line, 80);
    // With wrapping the stopped second line still stretches the picture to 80; without it nothing
    // after the first line counts, and the height stays that of a single line.
    struct Case {
        int reverse, autoFeed, boxH, expected;
        const char* what;
    } cases[] = {
        {0, 1, 80, 80, "wrap stopped at the bottom"},
        {1, 1, 80, 80, "reversed wrap stopped at the bottom"},
        {0, 0, 80, line, "no line feed: the first line only"},
        {1, 0, 80, line, "reversed, no line feed"},
    };
    for (const Case& k : cases) {
        m_draw.SetTextDecorate(c, 1, k.reverse, k.autoFeed, 0);
        EXPECT_EQ(height("WWWW", k.boxH), k.expected) << k.what;
    }
    // A wrap that fits draws both lines and is as high as the two.
    m_draw.SetTextDecorate(c, 1, 0, 1, 0);
    const int two = height("WW", 400);
    // When nothing is cut off the picture shrinks to its lines and does not take the full box
    // height of 400.
    EXPECT_GT(two, line);
    EXPECT_LT(two, 400);
}

TEST_F(TextCode, ItalicPictureWidensByTheLastGlyph) {
    // Italic text's picture grows by the last glyph's width, in columns as in lines.
    void* c = Canvas(2000, 1000);
    ASSERT_EQ(m_draw.SetTextFont(c, "Liberation Sans", 12.0f), 0u);
    int idx = -1;
    auto width = [&](bool inString, const char* text) {
        const size_t n = C(c)->m_vecDrawElemets.size();
        EXPECT_EQ(inString ? m_draw.DrawTextInString(c, 0, 0, 1500, 200, text, &idx)
                           : m_draw.DrawText(c, 0, 0, 1000, 400, text, &idx), 0u);
        return C(c)->m_vecDrawElemets[n].iDrawW;
    };
    // Subtracting cancels everything the two runs share and leaves how much wider W is than i. It
    // must be measured before italic is switched on, since the italic widening would be counted in
    // it.
    const int advanceDiff = width(true, "W") - width(true, "i");
    ASSERT_GT(advanceDiff, 0);
    m_draw.SetTextIsItalic(c, 1);
    struct Case {
        int landscape;
        const char* what;
    } cases[] = {{1, "lines"}, {0, "columns"}};
    for (const Case& k : cases) {
        m_draw.SetTextDecorate(c, k.landscape, 0, 0, 0);
        // In lines the last glyph counts twice, once as its advance and once as the italic
        // widening; in columns the glyphs are stacked and only the widening differs. If W were 36
        // pixels wider than i, lines would differ by 72 and columns by 36.
        EXPECT_EQ(width(false, "AW") - width(false, "Ai"), k.landscape ? 2 * advanceDiff : advanceDiff) << k.what;
    }
}

TEST_F(TextCode, RotatedTextAndPaddingRemoval) {
    void* c = Canvas(1000, 400);
    ASSERT_EQ(m_draw.SetTextFont(c, "Liberation Sans", 12.0f), 0u);
    int idx = -1;
    ASSERT_EQ(m_draw.DrawTextInString(c, 100, 100, 400, 100, "Hi", &idx), 0u);
    const int w = C(c)->m_vecDrawElemets[0].iDrawW, h = C(c)->m_vecDrawElemets[0].iDrawH;
    m_draw.SetTextRotation(c, 90.0, 0);
    ASSERT_EQ(m_draw.DrawTextInString(c, 100, 100, 400, 100, "Hi", &idx), 0u);
    // A quarter turn swaps the sides of the unrotated picture exactly, with no extra margin.
    EXPECT_EQ(C(c)->m_vecDrawElemets[1].iDrawW, h);
    EXPECT_EQ(C(c)->m_vecDrawElemets[1].iDrawH, w);
    // Rotation goes back to 0 first; otherwise the height compared below would be the text's
    // width.
    m_draw.SetTextRotation(c, 0.0, 0);
    m_draw.SetTextNoPadding(c, 3);
    ASSERT_EQ(m_draw.DrawTextInString(c, 100, 100, 400, 100, "Hi", &idx), 0u);
    // With the padding removed the picture of the same text must be lower than the first one.
    EXPECT_LT(C(c)->m_vecDrawElemets[2].iDrawH, h);
    ASSERT_EQ(m_draw.CommitCanvas(c), 0u);
}
