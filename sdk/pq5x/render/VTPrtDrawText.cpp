// Text elements: FreeType glyphs, monochrome, laid out glyph by glyph in a box
// (DrawText) or as one run (DrawTextInString).
#define VT_LOG_SOURCE "VTPrtDrawImpl"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "render/ImageCommUtils.h"
#include "render/VTPrtDrawImpl.h"
#include "render/VTTempImage.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "textsurface/VTFontList.h"
#include "textsurface/VTGlyphRaster.h"

namespace vtpq5x {

namespace {

// A size or spacing no 32-bit value holds is held at the nearest one, so a
// huge value draws as the largest instead of converting undefined.
int32_t Saturated(double v) {
    // NaN is the one value that differs from itself; it would pass both range tests below and
    // reach the cast, which is undefined for it, so it becomes 0.
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// The product is formed in 64 bits, so it can't overflow before the division. Half of the divisor
// is added to the magnitude and the sign is put back afterwards: MulDiv(-5, 1, 2) computes (5 + 1)
// / 2 = 3 and returns -3. A zero divisor gives -1, and a quotient beyond 32 bits is held at the
// nearest limit.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return -1;
    const int64_t p = static_cast<int64_t>(a) * b;
    // Rounded half away from zero, as the Windows call does.
    const int64_t q = (p >= 0) == (c > 0) ? (std::llabs(p) + std::llabs(c) / 2) / std::llabs(c)
                                          : -((std::llabs(p) + std::llabs(c) / 2) / std::llabs(c));
    return static_cast<int32_t>(std::clamp<int64_t>(q, INT32_MIN, INT32_MAX));
}

int32_t RoundAway(double v) { return Saturated(v < 0 ? v - 0.5 : v + 0.5); }

// Extra stroke for the weights SetTextFontWeight can store, 500 to 900. The two lightest, 500 and
// 600, fall to the default and get none.
int32_t StrokeWidthForWeight(int32_t weight) {
    switch (weight) {
    case 700: return 1;
    case 800: return 2;
    case 900: return 3;
    default: return 0;
    }
}

// Converts the canvas spacing by its unit. Units -1 (box text) and 1 take points through
// hundredths of a pixel: 1.6 at 300 DPI gives MulDiv(160, 300, 72) = 667, which unit -1 cuts to 6
// and unit 1 rounds to 7. Unit 2 takes millimetres, so 1 at 300 DPI is 11.81 and becomes 12. For a
// run, unit -1 uses the value as pixels, cut toward zero, as does no other unit.
int32_t CharSpacingPixels(const CanvasContext* c, bool inString) {
    const double v = c->m_dCharSpacing;
    const int32_t d = c->m_iTextDPI;
    switch (c->m_iCharSpacingUnit) {
    case -1:
        return inString ? Saturated(v) : MulDiv(Saturated(v * 100), d, 72) / 100;
    case 1: return RoundAway(MulDiv(Saturated(v * 100), d, 72) / 100.0);
    case 2: return RoundAway(v * 100 * d / 25.4 / 100);
    default: return RoundAway(v);
    }
}

// Spacing far wider than any card draws as that width, so that the glyph
// positions it adds up stay within 32 bits.
constexpr int32_t kWidestSpacing = 1 << 20;

// Both renderers take their spacing from here rather than from CharSpacingPixels, so the limit
// holds in either direction, for negative spacing too.
int32_t CharSpacingToPixels(const CanvasContext* c, bool inString) {
    return std::clamp(CharSpacingPixels(c, inString), -kWidestSpacing, kWidestSpacing);
}

// The step from one line (or column) to the next: its height times the
// line spacing, held to the widest spacing.
int32_t LineStep(int32_t height, double spacing) {
    // The fraction is cut, not rounded: a height of 45 at spacing 1.5 steps 67.
    return std::clamp(Saturated(height * spacing), -kWidestSpacing, kWidestSpacing);
}

// The face of one drawing through the shared glyph raster; logs as the
// device-context calls it stands in for.
VTRESULT OpenRaster(const CanvasContext* c, vttext::GlyphRaster& raster) {
    if (c->m_iIsLayDown) {
        // No vertical ("@") faces here: the plain face stands in.
        std::string name;
        // The name is converted for the log line alone; the request below uses the stored face
        // name without an "@".
        VTUnicodeToUtf8(c->m_wsFontName, name);
        VT_LOG_DEBUG("Lay-down face [@%s] is not installed; the plain face is used", name.c_str());
    }
    vttext::FontRequest request;
    request.face = c->m_wsFontName;
    // Points become pixels through hundredths, and the rest is cut: 10.5 points at 300 DPI give
    // MulDiv(1050, 300, 72) = 4375, so 43 pixels.
    const int32_t lfHeight = -(MulDiv(Saturated(c->m_fFontSize * 100.0), c->m_iTextDPI, 72) / 100);
    // A zero, negative or tiny font size still asks for one pixel.
    request.pixels = std::max(1, -lfHeight);
    // A weight of -10 leaves the choice to m_iIsStrong, 700 or 400, and adds no stroke. A weight
    // set explicitly goes through as it is, so an explicit 700 gets a stroke of 1 while a 700 from
    // m_iIsStrong gets 0.
    request.weight = c->m_iFontWeight == -10 ? (c->m_iIsStrong ? 700 : 400) : c->m_iFontWeight;
    request.stroke = c->m_iFontWeight == -10 ? 0 : StrokeWidthForWeight(request.weight);
    request.italic = (c->m_iIsItalic & 0xFF) != 0;
    request.underline = (c->m_iIsUnderline & 0xFF) != 0;
    if (!raster.Open(request)) {
        VT_DETAIL_ERROR("CreateCompatibleDC failed! [Sys Error Code:0]",
                        static_cast<VTRESULT>(PRTDRAW_ERROR_CREATE_COMPATIBLE_DC_FAILED));
        return PRTDRAW_ERROR_CREATE_COMPATIBLE_DC_FAILED;
    }
    VT_LOG_DEBUG("DrawText font name is : [%s]!", raster.SelectedFamily().c_str());
    return 0;
}

using vttext::ToCodePoints;
using TextRaster = vttext::GlyphRaster;

// Working state of one drawing. The box and all layout positions are in box units; multiplied by
// xs and ys they give bitmap pixels. The image is empty until MakeBitmap and is handed on by
// Finish.
struct Surface {
    std::unique_ptr<CxImage> img;
    int32_t boxW = 0, boxH = 0;
    int32_t xs = 1, ys = 1;  // device pixels per box unit
};

// Scale 2 by 2 enlarges the box itself and leaves xs and ys at 1; any other scale but 1 by 1 keeps
// the box and scales the raster. A 100 x 50 box becomes 200 x 100 units at 2 by 2, but at 3 by 1
// it stays 100 x 50 units on a 300 x 50 bitmap. Must run before MakeBitmap, which reads these
// sizes.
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
    // Widened before multiplying so that the pixel limit is tested on the full size, not on a
    // wrapped 32-bit one. An empty or negative box still yields one unit each way.
    const int64_t w = static_cast<int64_t>(std::max(1, s.boxW)) * s.xs, h = static_cast<int64_t>(std::max(1, s.boxH)) * s.ys;
    if (w * h > CxImage::kMaxPixels || !s.img->Create(static_cast<int32_t>(w), static_cast<int32_t>(h), 24)) {
        VT_DETAIL_ERROR("CreateCompatibleBitmap failed! [Error Code:0]",
                        static_cast<VTRESULT>(PRTDRAW_ERROR_CREATE_COMPATIBLE_BITMAP_FAILED));
        return PRTDRAW_ERROR_CREATE_COMPATIBLE_BITMAP_FAILED;
    }
    // Pixels no glyph touches have to be white, because Finish turns white into transparency.
    s.img->Clear(0xFF);
    return 0;
}

// Crop to the used area, drop blank margins on request, white to transparent.
VTRESULT Finish(const CanvasContext* c, Surface& s, int32_t usedW, int32_t usedH, std::unique_ptr<CxImage>& out) {
    CxImage& img = *s.img;
    // The used size arrives in box units and may exceed the box, as RenderBox reports on purpose
    // after a wrap; it is scaled, then held between 1 and the bitmap size. A used width of 80 at
    // xs = 3 keeps 240 pixels.
    const int32_t r = std::min(img.GetWidth(), std::max(1, usedW * s.xs));
    const int32_t b = std::min(img.GetHeight(), std::max(1, usedH * s.ys));
    img.Crop(0, 0, r, b);
    if (c->m_iIsPadding) {
        int32_t left = 0, top = 0;
        // Bit 1 asks for the left margin, bit 2 for the top, 3 for both. A side not asked for
        // passes null and its margin stays 0, so the second crop leaves that edge alone.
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
    // Stored before the lookup, so a valid name that isn't in the font list still changes the size
    // while the previous face stays.
    canvas->m_fFontSize = fFontSize;
    // Held until return, since names refers to the shared list and is searched below.
    VTMutexLock lock(VTFontListLock());
    const auto& names = VTFontNames();
    // Relies on the list being sorted by UTF-16 code unit. The match is exact, upper and lower
    // case included.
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
    // Packed as 0xRRGGBB: 255, 128, 0 gives 0xFF8000. Only the low byte of a component counts, so
    // 300 becomes 44 and is not held at 255.
    canvas->m_iTextColor = ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
    return 0;
}

VTRESULT DrawContextImpl::SetTextFontWeight(CanvasContext* canvas, int32_t iFontWeight) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    // Levels 1 to 5 map to 500 to 900, and a level outside that range counts as 1. The result is
    // never -10, so from here on OpenRaster ignores m_iIsStrong.
    const int32_t w = (iFontWeight >= 1 && iFontWeight <= 5) ? iFontWeight : 1;
    canvas->m_iFontWeight = (w + 4) * 100;
    return 0;
}

// The flags are stored unchecked. RenderBox reads the first three for its layout; RenderRun
// ignores them, and the lay-down flag only leads to a log line in OpenRaster.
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

// Lays the text out in rows or in columns, from the near edge or, when reversed, from the far one.
// Each glyph is placed before it is drawn, and usedW and usedH follow along so that Finish can
// crop to what was laid out.
VTRESULT RenderBox(const CanvasContext* c, int32_t boxW, int32_t boxH, const std::u16string& text,
                   std::unique_ptr<CxImage>& out) {
    TextRaster raster;
    if (VTRESULT r = OpenRaster(c, raster)) return r;
    Surface s;
    MakeSurface(c, boxW, boxH, raster, s);
    // Room for the slant. It has to be added before MakeBitmap, and since the wrap limit is taken
    // from the same field, italic rows also wrap at the wider box.
    if (c->m_iIsItalic) s.boxW += static_cast<int32_t>(0.5 * raster.Advance(0x6548));
    if (VTRESULT r = MakeBitmap(s)) return r;
    const int32_t color = c->m_iTextColor;
    const int32_t lineH = raster.TmHeight() + raster.External();
    const int32_t ref = raster.Advance(0x6548);
    const int32_t e = CharSpacingToPixels(c, false);
    // Rows tolerate a box up to 3 units lower than the glyph height: at height 40 a box of 37
    // still passes. A lower box drops to the column case, where the check below normally rejects
    // it.
    const bool horizontal = c->m_iIsLandScape && s.boxH >= raster.TmHeight() - 3;
    if (!horizontal && s.boxH < lineH) {
        std::string msg = VTFormatString(
            "The font height [%d] is large than the draw height [%d], ExternalLeading is [%d]!", lineH, s.boxH,
            raster.External());
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(COMM_ERROR_CODE_OUT_OF_RANGE));
        return COMM_ERROR_CODE_OUT_OF_RANGE;
    }
    std::vector<bool> pairs;
    // pairs runs parallel to the code points and is read with the same index; a flagged entry gets
    // its own cell size below.
    const std::u32string cps = ToCodePoints(text, &pairs);
    int32_t usedW = 1, usedH = 1, lastCx = -1;
    const int32_t boxW2 = s.boxW, boxH2 = s.boxH;
    if (horizontal) {
        raster.SetExtra(e);
        int32_t x = 0, y = 0, acc = 0;
        bool wrapped = false;
        for (size_t i = 0; i < cps.size(); ++i) {
            int32_t cx = raster.Advance(cps[i]) + e;
            // A flagged code point drops the spacing and is at least as wide as U+4E00: with
            // advance 20, spacing 4 and 40 for U+4E00 the cell is 40, not 24.
            if (pairs[i]) cx = std::max(cx - e, raster.Advance(0x4E00));
            const int32_t cy = raster.TmHeight();
            lastCx = cx;
            bool stop = false;
            // Moves down one line and returns true when that line no longer fits. y moves even
            // then, because usedH is taken from it. With line height 44, leading 4, spacing 1 and
            // a box of 84, the second line tests 44 + 44 - 4 - 3 = 81 and fits; the third tests
            // 125 and stops.
            auto newLine = [&]() {
                y += LineStep(lineH, c->m_dLineSpacing);
                wrapped = true;
                return (y + lineH) - raster.External() * c->m_dLineSpacing - 3 > boxH2;
            };
            if (!c->m_iIsReverse) {
                if (x + cx > boxW2) {
                    if (!c->m_iIsAutoLineFeed) stop = true;
                    else {
                        x = 0;
                        stop = newLine();
                    }
                }
            } else {
                // acc is the width taken from the right edge, this cell included. In a box of 100
                // with cells of 30, x runs 70, 40, 10; the fourth would be -20, so acc restarts at
                // 30 and x at 70 on the next line.
                acc += cx;
                x = boxW2 - acc;
                if (x < 0) {
                    if (!c->m_iIsAutoLineFeed) stop = true;
                    else {
                        acc = cx;
                        x = boxW2 - cx;
                        // A cell wider than the whole box ends the text before newLine runs, so y
                        // stays on the current line.
                        if (x < 0 || newLine()) stop = true;
                    }
                }
            }
            // The height counts the glyph measured last, also the one whose
            // new line no longer fits: a line feed that stops at the box's
            // bottom leaves the picture as high as the box.
            usedH = y + cy;
            if (stop) break;
            raster.Draw(*s.img, x, y, cps[i], color, raster.Underline(), cx);
            if (!c->m_iIsReverse) {
                x += cx;
                // After a wrap an earlier line may reach further right than x, so a width beyond
                // the box is reported and Finish holds it to the bitmap.
                usedW = wrapped ? boxW2 + 2 * ref : x;
            } else {
                usedW = boxW2 + 2 * ref;
            }
        }
    } else {
        int32_t x = 0, y = 0, acc = 0;
        bool wrapped = false;
        for (size_t i = 0; i < cps.size(); ++i) {
            // In a column the spacing lengthens the step downwards, so it is added to the height
            // and not given to the raster as extra width.
            const int32_t cy = pairs[i] ? raster.TmHeight() : raster.TmHeight() + e;
            // The glyph's own width: italic text widens its picture by it.
            lastCx = pairs[i] ? std::max(raster.Advance(cps[i]), raster.Advance(0x4E00)) : raster.Advance(cps[i]);
            bool stop = false;
            // Columns advance to the right. Returns true when a whole reference width no longer
            // fits in the box.
            auto nextColumn = [&]() {
                x += LineStep(ref, c->m_dLineSpacing);
                wrapped = true;
                return x + ref > boxW2;
            };
            if (!c->m_iIsReverse) {
                if (y + cy > boxH2) {
                    if (!c->m_iIsAutoLineFeed) break;
                    y = 0;
                    // The box is at least one line high here, so a cell can exceed it only through
                    // its spacing; no further column would help, and the text ends.
                    if (cy > boxH2 || nextColumn()) break;
                }
                raster.Draw(*s.img, x, y, cps[i], color, false, 0);
                y += cy;
                usedW = std::min(x + 2 * ref, boxW2);
                // Once a column has been left, the picture keeps the full box height, since the
                // current column may be shorter than the earlier one.
                usedH = wrapped ? boxH2 : y;
            } else {
                // Stacks upwards from the bottom edge: in a box of 100 with cells of 40, y runs 60
                // and 20; the next would be -20, so with line feed on it restarts at 60 in the
                // next column.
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
        // Adds the last measured glyph's width so that its slant isn't cropped; lastCx is still -1
        // for empty text, and ref steps in. The sum stops at the box without shrinking a larger
        // usedW: 100 + 30 in a box of 120 gives 120.
        const int32_t add = lastCx >= 0 ? lastCx : ref;
        usedW = usedW + add < s.boxW ? usedW + add : std::max(usedW, s.boxW);
    }
    // Negative spacing makes cells narrower than their glyphs, so the last glyph reaches past the
    // counted width.
    if (c->m_dCharSpacing < 0) usedW += static_cast<int32_t>(0.7 * ref);
    return Finish(c, s, usedW, usedH, out);
}

// One line from the left edge, with no wrapping and no check against the box, which only sizes the
// bitmap. The kept height is the glyph height, whatever the box.
VTRESULT RenderRun(const CanvasContext* c, int32_t boxW, int32_t boxH, const std::u16string& text,
                   std::unique_ptr<CxImage>& out) {
    TextRaster raster;
    if (VTRESULT r = OpenRaster(c, raster)) return r;
    Surface s;
    MakeSurface(c, boxW, boxH, raster, s);
    if (VTRESULT r = MakeBitmap(s)) return r;
    if (c->m_dCharSpacing != 0) raster.SetExtra(CharSpacingToPixels(c, true));
    const std::u32string cps = ToCodePoints(text, nullptr);
    int32_t w = 0;
    // back() is undefined on an empty string, hence the test; w then stays 0 and adds nothing.
    if ((c->m_iIsItalic || c->m_dCharSpacing < 0) && !text.empty()) w = raster.Advance(text.back());
    int32_t usedW = raster.RunWidth(cps) + static_cast<int32_t>(0.7 * w);
    // Small text gets the allowance twice: a run of 100 with w = 15 becomes 110, and 120 at 6
    // points or less.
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

// Checks, renders, rotates and only then appends, so a failure at any step returns with the
// canvas's element list unchanged.
VTRESULT DrawContextImpl::DrawTextCommon(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                                         int32_t iHeight, const char* szText, int32_t* pImageIndex, bool inString) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    const char* op = inString ? "DrawTextInString" : "DrawText";
    // Only the starting point is tested; the box size isn't part of the check.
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
    // The image is already in device pixels, so only the position is scaled: offset 10 plus x 5 at
    // scale 2 gives 30.
    e.iDrawX = (canvas->m_iXOffSet + iX) * canvas->m_iXScale;
    e.iDrawY = (canvas->m_iYOffSet + iY) * canvas->m_iYScale;
    e.iDrawW = img->GetWidth();
    e.iDrawH = img->GetHeight();
    e.iDrawType = VT_DRAW_TEXT;
    // Angles this close to 0 skip the rotation. Position and size go in by pointer and must be
    // filled in beforehand.
    if (std::fabs(canvas->m_dRotation) > 1e-6) {
        if ((r = RotateImage(img, canvas->m_iRotateCenterType, &e.iDrawX, &e.iDrawY, &e.iDrawW, &e.iDrawH,
                             canvas->m_iRotateMethod, canvas->m_dRotation))) {
            VT_LOG_ERROR("RotateImage failed![SysErr:%d ErrCode:%d]", 0, static_cast<int>(VTResultCode(r)));
            return r;
        }
    }
    // Taken before the image is moved away. Ownership passes to the element in the list, and the
    // image itself stays at the same address, so the pointer still serves SaveTempImage.
    CxImage* kept = img.get();
    e.pImage = std::move(img);
    canvas->m_vecDrawElemets.push_back(std::move(e));
    // Zero-based position of the element just appended; a caller that doesn't need it passes null.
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
