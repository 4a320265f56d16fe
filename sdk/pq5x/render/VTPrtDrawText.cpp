// Text elements: FreeType glyphs, monochrome, laid out glyph by glyph in a box
// (DrawText) or as one run (DrawTextInString).
#define VT_LOG_SOURCE "VTPrtDrawImpl"
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/ImageCommUtils.h"
#include "render/VTFontList.h"
#include "render/VTPrtDrawImpl.h"
#include "render/VTTempImage.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return -1;
    const int64_t p = static_cast<int64_t>(a) * b;
    // Rounded half away from zero, as the Windows call does.
    const int64_t q = (p >= 0) == (c > 0) ? (std::llabs(p) + std::llabs(c) / 2) / std::llabs(c)
                                          : -((std::llabs(p) + std::llabs(c) / 2) / std::llabs(c));
    return static_cast<int32_t>(q);
}

int32_t RoundAway(double v) { return static_cast<int32_t>(v < 0 ? v - 0.5 : v + 0.5); }

int32_t StrokeWidthForWeight(int32_t weight) {
    switch (weight) {
    case 700: return 1;
    case 800: return 2;
    case 900: return 3;
    default: return 0;
    }
}

int32_t CharSpacingToPixels(const CanvasContext* c, bool inString) {
    const double v = c->m_dCharSpacing;
    const int32_t d = c->m_iTextDPI;
    switch (c->m_iCharSpacingUnit) {
    case -1:
        return inString ? static_cast<int32_t>(v) : MulDiv(static_cast<int32_t>(v * 100), d, 72) / 100;
    case 1: return RoundAway(MulDiv(static_cast<int32_t>(v * 100), d, 72) / 100.0);
    case 2: return RoundAway(v * 100 * d / 25.4 / 100);
    default: return RoundAway(v);
    }
}

struct FtLibrary {
    FT_Library lib = nullptr;
    FtLibrary() { FT_Init_FreeType(&lib); }
    ~FtLibrary() { if (lib) FT_Done_FreeType(lib); }
};

// One font for one drawing: face, pixel size, synthetic styles, and the
// device context state (extra spacing, mapping) that the layout needs.
class TextRaster {
public:
    ~TextRaster() {
        if (m_stroker) FT_Stroker_Done(m_stroker);
        if (m_face) FT_Done_Face(m_face);
    }

    VTRESULT Open(const CanvasContext* c, FT_Library lib) {
        std::u16string face = c->m_wsFontName;
        if (c->m_iIsLayDown) {
            // No vertical ("@") faces here: the plain face stands in.
            std::string name;
            VTUnicodeToUtf8(face, name);
            VT_LOG_DEBUG("Lay-down face [@%s] is not installed; the plain face is used", name.c_str());
        }
        std::string file;
        int index = 0;
        if (!VTFindFontFile(face, file, index) && !VTFindFontFile(u"sans-serif", file, index)) {
            VT_DETAIL_ERROR("CreateCompatibleDC failed! [Sys Error Code:0]",
                            static_cast<VTRESULT>(PRTDRAW_ERROR_CREATE_COMPATIBLE_DC_FAILED));
            return PRTDRAW_ERROR_CREATE_COMPATIBLE_DC_FAILED;
        }
        if (FT_New_Face(lib, file.c_str(), index, &m_face) != 0) {
            m_face = nullptr;
            VT_DETAIL_ERROR("CreateCompatibleDC failed! [Sys Error Code:0]",
                            static_cast<VTRESULT>(PRTDRAW_ERROR_CREATE_COMPATIBLE_DC_FAILED));
            return PRTDRAW_ERROR_CREATE_COMPATIBLE_DC_FAILED;
        }
        std::string selected = m_face->family_name ? m_face->family_name : "";
        VT_LOG_DEBUG("DrawText font name is : [%s]!", selected.c_str());
        const int32_t lfHeight = -(MulDiv(static_cast<int32_t>(c->m_fFontSize * 100), c->m_iTextDPI, 72) / 100);
        m_pixels = std::max(1, -lfHeight);
        FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(m_pixels));
        m_weight = c->m_iFontWeight == -10 ? (c->m_iIsStrong ? 700 : 400) : c->m_iFontWeight;
        m_stroke = c->m_iFontWeight == -10 ? 0 : StrokeWidthForWeight(m_weight);
        m_italic = (c->m_iIsItalic & 0xFF) != 0;
        m_underline = (c->m_iIsUnderline & 0xFF) != 0;
        if (m_stroke > 0 && FT_Stroker_New(lib, &m_stroker) == 0)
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
        return 0;
    }

    int32_t TmHeight() const { return m_tmHeight; }
    int32_t External() const { return m_external; }
    int32_t Stroke() const { return m_stroke; }
    void SetExtra(int32_t e) { m_extra = e; }
    int32_t Extra() const { return m_extra; }
    void SetScale(double sx, double sy) {
        m_sx = sx;
        m_sy = sy;
    }

    // Advance of one code point in box units, without extra spacing.
    int32_t Advance(char32_t cp) {
        if (!m_face) return 0;
        FT_UInt gi = FT_Get_Char_Index(m_face, cp);
        if (gi == 0 && (cp == 0x6548 || cp == 0x4E00)) return m_pixels;  // a reference glyph the face lacks
        if (FT_Load_Glyph(m_face, gi, FT_LOAD_TARGET_MONO) != 0) return 0;
        int32_t a = static_cast<int32_t>((m_face->glyph->advance.x + 32) >> 6);
        if (m_weight >= 600 && !(m_face->style_flags & FT_STYLE_FLAG_BOLD)) a += std::max(1, m_pixels / 24);
        return a;
    }

    // Extent of a run in box units (GetTextExtentPoint: extra spacing after every character).
    int32_t RunWidth(const std::u32string& s) {
        int32_t w = 0;
        for (char32_t cp : s) w += Advance(cp) + m_extra;
        return w;
    }

    // Draws cp with its cell's top-left at (x, y) box units into img.
    void Draw(CxImage& img, int32_t x, int32_t y, char32_t cp, int32_t color, bool underline, int32_t cellW) {
        const int32_t dx = static_cast<int32_t>(std::lround(x * m_sx));
        const int32_t baseline = static_cast<int32_t>(std::lround((y + m_ascent) * m_sy));
        FT_UInt gi = FT_Get_Char_Index(m_face, cp);
        FT_Matrix mat;
        mat.xx = static_cast<FT_Fixed>(m_sx * 0x10000);
        mat.xy = m_italic ? static_cast<FT_Fixed>(0.2 * m_sx * 0x10000) : 0;
        mat.yx = 0;
        mat.yy = static_cast<FT_Fixed>(m_sy * 0x10000);
        FT_Set_Transform(m_face, &mat, nullptr);
        if (FT_Load_Glyph(m_face, gi, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) == 0 &&
            m_face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            if (m_weight >= 600 && !(m_face->style_flags & FT_STYLE_FLAG_BOLD))
                FT_Outline_Embolden(&m_face->glyph->outline, std::max<FT_Pos>(64, m_pixels * 64 / 24));
            FT_Glyph glyph = nullptr;
            if (FT_Get_Glyph(m_face->glyph, &glyph) == 0) {
                BlitGlyph(img, glyph, dx, baseline, color);
                if (m_stroker) {
                    FT_Glyph stroked = nullptr;
                    if (FT_Get_Glyph(m_face->glyph, &stroked) == 0) {
                        if (FT_Glyph_Stroke(&stroked, m_stroker, 1) == 0) BlitGlyph(img, stroked, dx, baseline, color);
                        FT_Done_Glyph(stroked);
                    }
                }
                FT_Done_Glyph(glyph);
            }
        }
        FT_Set_Transform(m_face, nullptr, nullptr);
        if (underline) {
            const int32_t top = baseline + static_cast<int32_t>(std::lround(m_ulPos * m_sy));
            const int32_t th = std::max(1, static_cast<int32_t>(std::lround(m_ulThick * m_sy)));
            Fill(img, dx, top, dx + static_cast<int32_t>(std::lround(cellW * m_sx)), top + th, color);
        }
    }

    bool Underline() const { return m_underline; }

private:
    static void Fill(CxImage& img, int32_t l, int32_t t, int32_t r, int32_t b, int32_t rgb) {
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

    static void BlitGlyph(CxImage& img, FT_Glyph glyph, int32_t dx, int32_t baseline, int32_t rgb) {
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

    FT_Face m_face = nullptr;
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
};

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

struct Surface {
    std::unique_ptr<CxImage> img;
    int32_t boxW = 0, boxH = 0;
    int32_t xs = 1, ys = 1;  // device pixels per box unit
};

VTRESULT MakeSurface(const CanvasContext* c, int32_t boxW, int32_t boxH, TextRaster& raster, Surface& s) {
    s.boxW = boxW;
    s.boxH = boxH;
    if (c->m_iXScale == 2 && c->m_iYScale == 2) {
        s.boxW *= 2;
        s.boxH *= 2;
    } else if (!(c->m_iXScale == 1 && c->m_iYScale == 1)) {
        s.xs = c->m_iXScale;
        s.ys = c->m_iYScale;
        raster.SetScale(s.xs, s.ys);
    }
    return 0;
}

VTRESULT MakeBitmap(Surface& s) {
    s.img = std::make_unique<CxImage>();
    const int64_t w = static_cast<int64_t>(std::max(1, s.boxW)) * s.xs, h = static_cast<int64_t>(std::max(1, s.boxH)) * s.ys;
    if (w * h > CxImage::kMaxPixels || !s.img->Create(static_cast<int32_t>(w), static_cast<int32_t>(h), 24)) {
        VT_DETAIL_ERROR("CreateCompatibleBitmap failed! [Error Code:0]",
                        static_cast<VTRESULT>(PRTDRAW_ERROR_CREATE_COMPATIBLE_BITMAP_FAILED));
        return PRTDRAW_ERROR_CREATE_COMPATIBLE_BITMAP_FAILED;
    }
    s.img->Clear(0xFF);
    return 0;
}

// Crop to the used area, drop blank margins on request, white to transparent.
VTRESULT Finish(const CanvasContext* c, Surface& s, int32_t usedW, int32_t usedH, std::unique_ptr<CxImage>& out) {
    CxImage& img = *s.img;
    const int32_t r = std::min(img.GetWidth(), std::max(1, usedW * s.xs));
    const int32_t b = std::min(img.GetHeight(), std::max(1, usedH * s.ys));
    img.Crop(0, 0, r, b);
    if (c->m_iIsPadding) {
        int32_t left = 0, top = 0;
        RemoveTextPaddingArea(&img, (c->m_iIsPadding & 1) ? &left : nullptr, (c->m_iIsPadding & 2) ? &top : nullptr);
        if (left > 0 || top > 0) img.Crop(left, top, img.GetWidth(), img.GetHeight());
    }
    WhiteColor2Transparent(&img);
    out = std::move(s.img);
    return 0;
}

}  // namespace

// ---------------------------------------------------------------- setters

VTRESULT DrawContextImpl::SetTextFont(CanvasContext* canvas, const char* szFontName, float fFontSize) {
    if (!szFontName) {
        VT_DETAIL_ERROR("The pointer of szFontName is null.", static_cast<VTRESULT>(COMM_ERROR_CODE_NULL_POINT));
        return COMM_ERROR_CODE_NULL_POINT;
    }
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    if (!VTIsUtf8String(szFontName)) {
        VT_DETAIL_ERROR("Font name is not UTF8 string.", static_cast<VTRESULT>(COMM_ERROR_CODE_NOT_UTF8_STRING));
        return COMM_ERROR_CODE_NOT_UTF8_STRING;
    }
    std::u16string wide;
    if (VTRESULT r = VTUtf8ToUnicode(szFontName, wide)) {
        std::string msg = VTFormatString(
            "[VTUtf8ToUnicode] Failed to convert utf-8 to unicode. FontName:%s, Sys code:%d.", szFontName,
            static_cast<int>(VTResultSysErr(r)));
        VT_DETAIL_ERROR(msg.c_str(), r);
        return r;
    }
    canvas->m_fFontSize = fFontSize;
    VTMutexLock lock(VTFontListLock());
    const auto& names = VTFontNames();
    if (!std::binary_search(names.begin(), names.end(), wide)) {
        std::string msg = VTFormatString("Can't find the font [%s]", szFontName);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_FONT_NOT_FOUND));
        return PRTDRAW_ERROR_FONT_NOT_FOUND;
    }
    canvas->m_wsFontName = wide;
    return 0;
}

VTRESULT DrawContextImpl::SetTextColor(CanvasContext* canvas, int32_t r, int32_t g, int32_t b) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    canvas->m_iTextColor = ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
    return 0;
}

VTRESULT DrawContextImpl::SetTextFontWeight(CanvasContext* canvas, int32_t iFontWeight) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    const int32_t w = (iFontWeight >= 1 && iFontWeight <= 5) ? iFontWeight : 1;
    canvas->m_iFontWeight = (w + 4) * 100;
    return 0;
}

VTRESULT DrawContextImpl::SetTextDecorate(CanvasContext* canvas, int32_t iIsLandScape, int32_t iIsReverse,
                                          int32_t iIsAutoLineFeed, int32_t iIsLayDown) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    canvas->m_iIsLandScape = iIsLandScape;
    canvas->m_iIsReverse = iIsReverse;
    canvas->m_iIsAutoLineFeed = iIsAutoLineFeed;
    canvas->m_iIsLayDown = iIsLayDown;
    return 0;
}

// ---------------------------------------------------------------- renderers

namespace {

VTRESULT RenderBox(const CanvasContext* c, int32_t boxW, int32_t boxH, const std::u16string& text,
                   std::unique_ptr<CxImage>& out) {
    FtLibrary ft;  // one per call: a FreeType library is not shared across threads
    if (!ft.lib) return PRTDRAW_ERROR_GET_DC_FAILED;
    TextRaster raster;
    if (VTRESULT r = raster.Open(c, ft.lib)) return r;
    Surface s;
    MakeSurface(c, boxW, boxH, raster, s);
    if (c->m_iIsItalic) s.boxW += static_cast<int32_t>(0.5 * raster.Advance(0x6548));
    if (VTRESULT r = MakeBitmap(s)) return r;
    const int32_t color = c->m_iTextColor;
    const int32_t lineH = raster.TmHeight() + raster.External();
    const int32_t ref = raster.Advance(0x6548);
    const int32_t e = CharSpacingToPixels(c, false);
    const bool horizontal = c->m_iIsLandScape && s.boxH >= raster.TmHeight() - 3;
    if (!horizontal && s.boxH < lineH) {
        std::string msg = VTFormatString(
            "The font height [%d] is large than the draw height [%d], ExternalLeading is [%d]!", lineH, s.boxH,
            raster.External());
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(COMM_ERROR_CODE_OUT_OF_RANGE));
        return COMM_ERROR_CODE_OUT_OF_RANGE;
    }
    std::vector<bool> pairs;
    const std::u32string cps = ToCodePoints(text, &pairs);
    int32_t usedW = 1, usedH = 1, lastCx = -1;
    const int32_t boxW2 = s.boxW, boxH2 = s.boxH;
    if (horizontal) {
        raster.SetExtra(e);
        int32_t x = 0, y = 0, acc = 0;
        bool wrapped = false;
        for (size_t i = 0; i < cps.size(); ++i) {
            int32_t cx = raster.Advance(cps[i]) + e;
            if (pairs[i]) cx = std::max(cx - e, raster.Advance(0x4E00));
            const int32_t cy = raster.TmHeight();
            lastCx = cx;
            bool stop = false;
            auto newLine = [&]() {
                y += static_cast<int32_t>(lineH * c->m_dLineSpacing);
                wrapped = true;
                return (y + lineH) - raster.External() * c->m_dLineSpacing - 3 > boxH2;
            };
            if (!c->m_iIsReverse) {
                if (x + cx > boxW2) {
                    if (!c->m_iIsAutoLineFeed) break;
                    x = 0;
                    if (newLine()) break;
                }
                raster.Draw(*s.img, x, y, cps[i], color, raster.Underline(), pairs[i] ? cx : cx);
                x += cx;
                usedW = wrapped ? boxW2 + 2 * ref : x;
            } else {
                acc += cx;
                x = boxW2 - acc;
                if (x < 0) {
                    if (!c->m_iIsAutoLineFeed) stop = true;
                    else {
                        acc = cx;
                        x = boxW2 - cx;
                        if (x < 0 || newLine()) stop = true;
                    }
                }
                if (stop) break;
                raster.Draw(*s.img, x, y, cps[i], color, raster.Underline(), cx);
                usedW = boxW2 + 2 * ref;
            }
            usedH = y + cy;
        }
    } else {
        int32_t x = 0, y = 0, acc = 0;
        bool wrapped = false;
        for (size_t i = 0; i < cps.size(); ++i) {
            const int32_t cy = pairs[i] ? raster.TmHeight() : raster.TmHeight() + e;
            bool stop = false;
            auto nextColumn = [&]() {
                x += static_cast<int32_t>(ref * c->m_dLineSpacing);
                wrapped = true;
                return x + ref > boxW2;
            };
            if (!c->m_iIsReverse) {
                if (y + cy > boxH2) {
                    if (!c->m_iIsAutoLineFeed) break;
                    y = 0;
                    if (cy > boxH2 || nextColumn()) break;
                }
                raster.Draw(*s.img, x, y, cps[i], color, false, 0);
                y += cy;
                usedW = std::min(x + 2 * ref, boxW2);
                usedH = wrapped ? boxH2 : y;
            } else {
                acc += cy;
                y = boxH2 - acc;
                if (y < 0 && c->m_iIsAutoLineFeed) {
                    acc = cy;
                    y = boxH2 - cy;
                    if (y < 0 || nextColumn()) stop = true;
                }
                if (stop) break;
                raster.Draw(*s.img, x, y, cps[i], color, false, 0);
                if (x + 2 * ref <= boxW2) usedW = x + 2 * ref;
                usedH = boxH2;
            }
        }
    }
    if (c->m_iIsItalic) {
        const int32_t add = lastCx >= 0 ? lastCx : ref;
        usedW = usedW + add < s.boxW ? usedW + add : std::max(usedW, s.boxW);
    }
    if (c->m_dCharSpacing < 0) usedW += static_cast<int32_t>(0.7 * ref);
    return Finish(c, s, usedW, usedH, out);
}

VTRESULT RenderRun(const CanvasContext* c, int32_t boxW, int32_t boxH, const std::u16string& text,
                   std::unique_ptr<CxImage>& out) {
    FtLibrary ft;
    if (!ft.lib) return PRTDRAW_ERROR_GET_DC_FAILED;
    TextRaster raster;
    if (VTRESULT r = raster.Open(c, ft.lib)) return r;
    Surface s;
    MakeSurface(c, boxW, boxH, raster, s);
    if (VTRESULT r = MakeBitmap(s)) return r;
    if (c->m_dCharSpacing != 0) raster.SetExtra(CharSpacingToPixels(c, true));
    const std::u32string cps = ToCodePoints(text, nullptr);
    int32_t w = 0;
    if ((c->m_iIsItalic || c->m_dCharSpacing < 0) && !text.empty()) w = raster.Advance(text.back());
    int32_t usedW = raster.RunWidth(cps) + static_cast<int32_t>(0.7 * w);
    if (c->m_fFontSize <= 6.0f) usedW += static_cast<int32_t>(0.7 * w);
    const int32_t usedH = raster.TmHeight();
    int32_t x = 0;
    for (char32_t cp : cps) {
        const int32_t cx = raster.Advance(cp) + raster.Extra();
        raster.Draw(*s.img, x, 0, cp, c->m_iTextColor, raster.Underline(), cx);
        x += cx;
    }
    return Finish(c, s, usedW, usedH, out);
}

}  // namespace

VTRESULT DrawContextImpl::DrawTextCommon(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                                         int32_t iHeight, const char* szText, int32_t* pImageIndex, bool inString) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    const char* op = inString ? "DrawTextInString" : "DrawText";
    if (!VTInCanvasRange(canvas, iX, iY)) {
        std::string msg = VTFormatString("[%s] Out of range. x:%d, xoffset:%d, y:%d, yoffset:%d, Width:%d, Height:%d.",
                                         op, iX, canvas->m_iXOffSet, iY, canvas->m_iYOffSet, canvas->m_iWidth,
                                         canvas->m_iHeight);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_OUT_OF_REGION));
        return PRTDRAW_ERROR_OUT_OF_REGION;
    }
    if (!szText || !VTIsUtf8String(szText)) {
        std::string msg = VTFormatString("Text content is not utf-8 string. szText:%s.", szText ? szText : "\"null\"");
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_NOT_UTF8_STRING));
        return PRTDRAW_ERROR_NOT_UTF8_STRING;
    }
    std::u16string wide;
    if (VTRESULT r = VTUtf8ToUnicode(szText, wide)) {
        std::string msg = VTFormatString("[VTUtf8ToUnicode] Failed to convert utf-8 to unicode. szText:%s, Sys code:%d.",
                                         szText, static_cast<int>(VTResultSysErr(r)));
        VT_DETAIL_ERROR(msg.c_str(), r);
        return r;
    }
    std::unique_ptr<CxImage> img;
    VTRESULT r = inString ? RenderRun(canvas, iWidth, iHeight, wide, img) : RenderBox(canvas, iWidth, iHeight, wide, img);
    if (r) {
        VT_LOG_ERROR(inString ? "DrawTextInStringInner failed![SysErr:%d ErrCode:%d]"
                              : "DrawTextInner failed![SysErr:%d ErrCode:%d]",
                     static_cast<int>(VTResultSysErr(r)), static_cast<int>(VTResultCode(r)));
        return r;
    }
    tDrawElement e;
    e.iDrawX = (canvas->m_iXOffSet + iX) * canvas->m_iXScale;
    e.iDrawY = (canvas->m_iYOffSet + iY) * canvas->m_iYScale;
    e.iDrawW = img->GetWidth();
    e.iDrawH = img->GetHeight();
    e.iDrawType = VT_DRAW_TEXT;
    if (std::fabs(canvas->m_dRotation) > 1e-6) {
        if ((r = RotateImage(img, canvas->m_iRotateCenterType, &e.iDrawX, &e.iDrawY, &e.iDrawW, &e.iDrawH,
                             canvas->m_iRotateMethod, canvas->m_dRotation))) {
            VT_LOG_ERROR("RotateImage failed![SysErr:%d ErrCode:%d]", 0, static_cast<int>(VTResultCode(r)));
            return r;
        }
    }
    CxImage* kept = img.get();
    e.pImage = std::move(img);
    canvas->m_vecDrawElemets.push_back(std::move(e));
    if (pImageIndex) *pImageIndex = static_cast<int32_t>(canvas->m_vecDrawElemets.size()) - 1;
    if (VTGetSaveTempImage()) SaveTempImage(kept, op, szText, iX, iY, iWidth, iHeight, nullptr);
    return 0;
}

VTRESULT DrawContextImpl::DrawText(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth, int32_t iHeight,
                                   const char* szText, int32_t* pImageIndex) {
    return DrawTextCommon(canvas, iX, iY, iWidth, iHeight, szText, pImageIndex, false);
}

VTRESULT DrawContextImpl::DrawTextInString(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                                           int32_t iHeight, const char* szText, int32_t* pImageIndex) {
    return DrawTextCommon(canvas, iX, iY, iWidth, iHeight, szText, pImageIndex, true);
}

}  // namespace vtpq5x
