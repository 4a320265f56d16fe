// Non-anti-aliased glyphs of one face on a white 24-bit picture: a pixel is the
// text colour or left as it was. FreeType draws; fontconfig finds the face.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "CxImage.h"

namespace vttext {

// What the font record of one text holds.
struct FontRequest {
    std::u16string face;
    int32_t pixels = 1;      // character height in pixels (-lfHeight)
    int32_t weight = 400;    // 100..900; 600 and up synthesise bold where the family has none
    int32_t stroke = 0;      // outline stroke width in pixels, 0 none
    bool italic = false;
    bool underline = false;
};

class GlyphRaster {
public:
    GlyphRaster() = default;
    GlyphRaster(const GlyphRaster&) = delete;
    GlyphRaster& operator=(const GlyphRaster&) = delete;
    ~GlyphRaster();

    // False when neither the face nor "sans-serif" can be opened.
    bool Open(const FontRequest& request);
    // Family name of the face actually opened.
    std::string SelectedFamily() const;

    int32_t TmHeight() const { return m_tmHeight; }
    int32_t External() const { return m_external; }
    int32_t Ascent() const { return m_ascent; }
    int32_t Stroke() const { return m_stroke; }
    bool Underline() const { return m_underline; }
    void SetExtra(int32_t e) { m_extra = e; }
    int32_t Extra() const { return m_extra; }
    // No vertical-writing ("@") twins of the installed faces: with lay-down
    // on, wide glyphs (CJK and full-width forms) are turned 90 degrees
    // counter-clockwise in their cell, as such a face lays them.
    void SetLayDown(bool on) { m_layDown = on; }
    static bool IsWide(char32_t cp);
    // Anisotropic device scale: box units to pixels.
    void SetScale(double sx, double sy) {
        m_sx = sx;
        m_sy = sy;
    }

    // Advance of one code point in box units, without extra spacing; a
    // reference glyph ("效", "一") the face lacks measures one em. A wide
    // (CJK) character the face lacks comes from an installed face that has it.
    int32_t Advance(char32_t cp);
    // Extent of a run in box units, extra spacing after every character.
    int32_t RunWidth(const std::u32string& s);
    // Draws cp with its cell's top-left at (x, y) box units; `color` is
    // 0xRRGGBB. With underline, a bar spans cellW box units.
    void Draw(cximage::CxImage& img, int32_t x, int32_t y, char32_t cp, int32_t color, bool underline,
              int32_t cellW);
    // Fills the top-down rectangle [l, r) x [t, b) of img with rgb.
    static void Fill(cximage::CxImage& img, int32_t l, int32_t t, int32_t r, int32_t b, int32_t rgb);

private:
    static void BlitGlyph(cximage::CxImage& img, FT_Glyph glyph, int32_t dx, int32_t baseline, int32_t rgb);
    // The face that draws cp and its glyph index there: the opened face, or
    // a fallback face at the same pixel size.
    FT_Face FaceFor(char32_t cp, FT_UInt* glyph);

    FT_Library m_lib = nullptr;  // one per raster: a FreeType library is not shared across threads
    FT_Face m_face = nullptr;
    std::u16string m_family;
    std::map<std::string, FT_Face> m_fallbackFiles;  // by file and index
    std::map<char32_t, FT_Face> m_fallbackFor;       // null: no face has it
    FT_Stroker m_stroker = nullptr;
    int32_t m_pixels = 1;
    int32_t m_weight = 400;
    int32_t m_stroke = 0;
    bool m_italic = false;
    bool m_underline = false;
    int32_t m_ascent = 0, m_descent = 0, m_tmHeight = 0, m_external = 0;
    int32_t m_ulPos = 1, m_ulThick = 1;
    int32_t m_extra = 0;
    double m_sx = 1.0, m_sy = 1.0;
    bool m_layDown = false;
};

// Code units to code points; a well-formed surrogate pair is one point
// (pairs, when given, marks which points came from a pair).
std::u32string ToCodePoints(const std::u16string& s, std::vector<bool>* pairs = nullptr);

}  // namespace vttext
