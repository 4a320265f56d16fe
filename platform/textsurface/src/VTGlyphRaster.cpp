#include "textsurface/VTGlyphRaster.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "textsurface/VTFontList.h"

namespace vttext {

namespace {
int32_t RoundAway(double v) { return static_cast<int32_t>(v < 0 ? v - 0.5 : v + 0.5); }
}  // namespace

GlyphRaster::~GlyphRaster() {
    if (m_stroker) FT_Stroker_Done(m_stroker);
    for (auto& f : m_fallbackFiles)
        if (f.second) FT_Done_Face(f.second);
    if (m_face) FT_Done_Face(m_face);
    if (m_lib) FT_Done_FreeType(m_lib);
}

bool GlyphRaster::Open(const FontRequest& request) {
    if (!m_lib && FT_Init_FreeType(&m_lib) != 0) {
        m_lib = nullptr;
        return false;
    }
    std::string file;
    int index = 0;
    if (!VTFindFontFile(request.face, file, index) && !VTFindFontFile(u"sans-serif", file, index)) return false;
    if (FT_New_Face(m_lib, file.c_str(), index, &m_face) != 0) {
        m_face = nullptr;
        return false;
    }
    m_pixels = std::max(1, request.pixels);
    m_family = request.face;
    FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(m_pixels));
    m_weight = request.weight;
    m_stroke = request.stroke;
    m_italic = request.italic;
    m_underline = request.underline;
    if (m_stroke > 0 && FT_Stroker_New(m_lib, &m_stroker) == 0)
        FT_Stroker_Set(m_stroker, m_stroke * 32, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    const FT_Size_Metrics& m = m_face->size->metrics;
    m_ascent = static_cast<int32_t>((m.ascender + 63) >> 6);
    m_descent = static_cast<int32_t>((-m.descender + 63) >> 6);
    m_tmHeight = m_ascent + m_descent;
    m_external = std::max<int32_t>(0, static_cast<int32_t>((m.height + 32) >> 6) - m_tmHeight);
    if (m_face->units_per_EM) {
        const double k = static_cast<double>(m_pixels) / m_face->units_per_EM;
        m_ulPos = RoundAway(-m_face->underline_position * k);
        m_ulThick = std::max(1, RoundAway(m_face->underline_thickness * k));
    } else {
        m_ulPos = std::max(1, m_descent / 2);
        m_ulThick = 1;
    }
    return true;
}

std::string GlyphRaster::SelectedFamily() const {
    return m_face && m_face->family_name ? m_face->family_name : "";
}

FT_Face GlyphRaster::FaceFor(char32_t cp, FT_UInt* glyph) {
    *glyph = FT_Get_Char_Index(m_face, cp);
    // Only CJK and other wide characters come from another face, as the
    // system's font linking gives them; the reference glyphs keep the face's
    // own measure.
    if (*glyph != 0 || !IsWide(cp) || cp == 0x6548 || cp == 0x4E00) return m_face;
    auto known = m_fallbackFor.find(cp);
    FT_Face face = nullptr;
    if (known != m_fallbackFor.end()) {
        face = known->second;
    } else {
        std::string file;
        int index = 0;
        if (VTFindFallbackFont(cp, m_family, file, index)) {
            const std::string key = file + "#" + std::to_string(index);
            auto open = m_fallbackFiles.find(key);
            if (open != m_fallbackFiles.end()) {
                face = open->second;
            } else {
                if (FT_New_Face(m_lib, file.c_str(), index, &face) != 0) face = nullptr;
                if (face) FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(m_pixels));
                m_fallbackFiles[key] = face;
            }
        }
        m_fallbackFor[cp] = face;
    }
    const FT_UInt gi = face ? FT_Get_Char_Index(face, cp) : 0;
    if (gi == 0) return m_face;
    *glyph = gi;
    return face;
}

int32_t GlyphRaster::Advance(char32_t cp) {
    if (!m_face) return 0;
    FT_UInt gi = 0;
    FT_Face face = FaceFor(cp, &gi);
    if (gi == 0 && (cp == 0x6548 || cp == 0x4E00)) return m_pixels;
    if (FT_Load_Glyph(face, gi, FT_LOAD_TARGET_MONO) != 0) return 0;
    int32_t a = static_cast<int32_t>((face->glyph->advance.x + 32) >> 6);
    if (m_weight >= 600 && !(face->style_flags & FT_STYLE_FLAG_BOLD)) a += std::max(1, m_pixels / 24);
    return a;
}

bool GlyphRaster::IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

int32_t GlyphRaster::RunWidth(const std::u32string& s) {
    int32_t w = 0;
    for (char32_t cp : s) w += Advance(cp) + m_extra;
    return w;
}

void GlyphRaster::Draw(cximage::CxImage& img, int32_t x, int32_t y, char32_t cp, int32_t color, bool underline,
                       int32_t cellW) {
    if (!m_face) return;
    const int32_t dx = static_cast<int32_t>(std::lround(x * m_sx));
    const int32_t baseline = static_cast<int32_t>(std::lround((y + m_ascent) * m_sy));
    FT_UInt gi = 0;
    FT_Face face = FaceFor(cp, &gi);
    FT_Matrix mat;
    mat.xx = static_cast<FT_Fixed>(m_sx * 0x10000);
    mat.xy = m_italic ? static_cast<FT_Fixed>(0.2 * m_sx * 0x10000) : 0;
    mat.yx = 0;
    mat.yy = static_cast<FT_Fixed>(m_sy * 0x10000);
    FT_Vector shift = {0, 0};
    if (m_layDown && IsWide(cp)) {
        // (x, y) -> (-y, x), then back into the cell: left edge at the
        // ascent, the advance centred on the cell's height.
        const int32_t adv = Advance(cp);
        mat.xx = 0;
        mat.xy = static_cast<FT_Fixed>(-m_sx * 0x10000);
        mat.yx = static_cast<FT_Fixed>(m_sy * 0x10000);
        mat.yy = 0;
        shift.x = static_cast<FT_Pos>(m_ascent * m_sx * 64);
        shift.y = static_cast<FT_Pos>((m_ascent - m_descent - adv) / 2.0 * m_sy * 64);
    }
    FT_Set_Transform(face, &mat, &shift);
    if (FT_Load_Glyph(face, gi, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) == 0 &&
        face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (m_weight >= 600 && !(face->style_flags & FT_STYLE_FLAG_BOLD))
            FT_Outline_Embolden(&face->glyph->outline, std::max<FT_Pos>(64, m_pixels * 64 / 24));
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(face->glyph, &glyph) == 0) {
            BlitGlyph(img, glyph, dx, baseline, color);
            if (m_stroker) {
                FT_Glyph stroked = nullptr;
                if (FT_Get_Glyph(face->glyph, &stroked) == 0) {
                    if (FT_Glyph_Stroke(&stroked, m_stroker, 1) == 0) BlitGlyph(img, stroked, dx, baseline, color);
                    FT_Done_Glyph(stroked);
                }
            }
            FT_Done_Glyph(glyph);
        }
    }
    FT_Set_Transform(face, nullptr, nullptr);
    if (underline) {
        const int32_t top = baseline + static_cast<int32_t>(std::lround(m_ulPos * m_sy));
        const int32_t th = std::max(1, static_cast<int32_t>(std::lround(m_ulThick * m_sy)));
        Fill(img, dx, top, dx + static_cast<int32_t>(std::lround(cellW * m_sx)), top + th, color);
    }
}

void GlyphRaster::Fill(cximage::CxImage& img, int32_t l, int32_t t, int32_t r, int32_t b, int32_t rgb) {
    const int32_t W = img.GetWidth(), H = img.GetHeight();
    for (int32_t y = std::max(0, t); y < std::min(H, b); ++y) {
        uint8_t* p = img.GetBits(H - 1 - y);
        for (int32_t x = std::max(0, l); x < std::min(W, r); ++x) {
            p[3 * x] = rgb & 0xFF;
            p[3 * x + 1] = (rgb >> 8) & 0xFF;
            p[3 * x + 2] = (rgb >> 16) & 0xFF;
        }
    }
}

void GlyphRaster::BlitGlyph(cximage::CxImage& img, FT_Glyph glyph, int32_t dx, int32_t baseline, int32_t rgb) {
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_MONO, nullptr, 0) != 0) return;  // a new glyph: ours to free
    auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bm = bg->bitmap;
    const int32_t W = img.GetWidth(), H = img.GetHeight();
    for (unsigned r = 0; r < bm.rows; ++r) {
        const int32_t y = baseline - bg->top + static_cast<int32_t>(r);
        if (y < 0 || y >= H) continue;
        uint8_t* row = img.GetBits(H - 1 - y);
        const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
        for (unsigned c = 0; c < bm.width; ++c) {
            if (!(src[c >> 3] & (0x80 >> (c & 7)))) continue;
            const int32_t x = dx + bg->left + static_cast<int32_t>(c);
            if (x < 0 || x >= W) continue;
            row[3 * x] = rgb & 0xFF;
            row[3 * x + 1] = (rgb >> 8) & 0xFF;
            row[3 * x + 2] = (rgb >> 16) & 0xFF;
        }
    }
    FT_Done_Glyph(glyph);
}

std::u32string ToCodePoints(const std::u16string& s, std::vector<bool>* pairs) {
    std::u32string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char16_t u = s[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            out.push_back(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (s[i + 1] - 0xDC00));
            if (pairs) pairs->push_back(true);
            ++i;
        } else {
            out.push_back(u);
            if (pairs) pairs->push_back(false);
        }
    }
    return out;
}

}  // namespace vttext
