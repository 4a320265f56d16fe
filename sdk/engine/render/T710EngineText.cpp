// Text elements: the installed font list, setFont, and the box layout of
// drawTextW on the shared glyph raster (non-anti-aliased: a pixel is the text
// colour or white).
#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>

#include "render/T710CanvasEngine.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/T710LocalText.h"
#include "textsurface/VTFontList.h"
#include "textsurface/VTGlyphRaster.h"

namespace t710 {
namespace VTDRAW {

namespace {

// One mutex for the process, made on first use, so that it exists whenever an engine asks for it.
// It serialises the font enumeration between engines.
std::mutex& FontMutex() {
    static std::mutex m;
    return m;
}

// Computes a * b / c rounded to nearest, halves away from zero, for a positive c: 5 * 1 / 2 gives
// 3 and -5 * 1 / 2 gives -3. The product is taken in 64 bits, since two ints can overflow 32.
int MulDiv(int a, int b, int c) {
    const int64_t p = static_cast<int64_t>(a) * b;
    const int64_t q = p >= 0 ? (p + c / 2) / c : (p - c / 2) / c;
    return static_cast<int>(q);
}

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Packs the first byte highest: {255, 128, 0} becomes 0xFF8000.
int32_t Rgb(const uint8_t c[3]) { return (c[0] << 16) | (c[1] << 8) | c[2]; }

}  // namespace

void VTDirectDrawEngine::InitDefaultFont() {
    {
        std::lock_guard<std::mutex> lock(FontMutex());
        m_fonts = vttext::VTEnumerateFontFamilies();
    }
    // The list must stay sorted, because both the search below and the one in setFont are binary
    // searches.
    std::sort(m_fonts.begin(), m_fonts.end());
    m_fonts.erase(std::unique(m_fonts.begin(), m_fonts.end()), m_fonts.end());
    // The faces are tried in order of preference and the first one installed wins. Without any of
    // them the first name in sort order is used, and with an empty list fontName keeps its value.
    for (const char16_t* face : {u"宋体", u"仿宋", u"微软雅黑", u"新宋体"}) {
        if (std::binary_search(m_fonts.begin(), m_fonts.end(), std::u16string(face))) {
            fontName = face;
            return;
        }
    }
    if (!m_fonts.empty()) fontName = m_fonts.front();
}

int VTDirectDrawEngine::setFont(float size, const std::u16string& face) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::setFont");
    if (frame.status() != 0) return frame.status();
    // Written as a negated comparison so that NaN is refused too. Both checks come before the
    // assignments, so a failed call changes neither size nor face.
    if (!(size > 0.0f) || size > 62.0f) return PrtLogFail(SDK_libVTPrtDraw_GDI_FontSizeFail, "\xD7\xD6\xBA\xC5\xB7\xB6\xCE\xA7(0,62]");
    if (!std::binary_search(m_fonts.begin(), m_fonts.end(), face)) {
        // The face name in the log's own code set, as its other texts are.
        std::string name;
        if (!Utf16ToLocal(face, name)) name = vttext::ToUtf8(face);
        return PrtLogFail(SDK_libVTPrtDraw_GDI_HaveNotFont, name.c_str());
    }
    fontSize = size;
    fontName = face;
    return PrtLogFail(0, "\xC9\xE8\xD6\xC3\xD7\xD6\xCC\xE5\xB3\xC9\xB9\xA6");
}

// boxW and boxH come in as the box in card space and go out as the size of the cropped picture
// before textRotation is applied. On an error they and out are left alone.
int VTDirectDrawEngine::drawTextW(const std::u16string& text, int& boxW, int& boxH, bool kText,
                                  std::unique_ptr<cximage::CxImage>& out) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::drawTextW");
    if (frame.status() != 0) return frame.status();
    // Colour text on the anti-aliased canvas is drawn at twice the card
    // space; the finer long side of the other canvases stretches the text.
    const bool aa = !kText && m_colourResType == 1;
    const int fontDpi = aa ? 2 * m_dpi : m_dpi, spacingDpi = aa ? 600 : m_dpi;
    int sx = 1, sy = 1;
    // The factor goes to the height in portrait and to the width otherwise, while the other one
    // stays 1. With kText, m_kResType 3 and no portrait, sx is 4 and sy is 1.
    const int along = kText ? (m_kResType == 2 ? 2 : m_kResType == 3 ? 4 : 1) : (m_colourResType == 3 ? 2 : 1);
    (portrait == 1 ? sy : sx) = along;
    const bool stretched = sx != 1 || sy != 1;
    const int W = aa ? 2 * boxW : boxW, H = aa ? 2 * boxH : boxH;
    vttext::FontRequest request;
    // No vertical-writing ("@" + name) twins here: the plain face with its
    // wide glyphs turned stands in for one.
    request.face = fontName;
    // The size is handled in hundredths of a point to keep its fraction, then cut to whole pixels:
    // 10.5 at 300 dpi gives 1050 * 300 / 72 = 4375, hence 43. Tiny sizes still get one pixel.
    request.pixels = std::max(1, MulDiv(static_cast<int>(fontSize * 100), fontDpi, 72) / 100);
    // A textWeight of -10 means that no number is set, and the bold flag decides.
    const bool numericWeight = textWeight != -10;
    request.weight = numericWeight ? textWeight : (bold ? 700 : 400);
    // Only numeric weights are stroked: 700 gives 1, 800 gives 2, and 900 or more gives 3. Text
    // made bold by the flag has weight 700 but stroke 0.
    request.stroke = numericWeight && request.weight >= 700 ? std::min(3, (request.weight - 600) / 100) : 0;
    request.italic = italic;
    request.underline = underline;
    vttext::GlyphRaster raster;
    raster.SetLayDown(layDown);
    if (!raster.Open(request)) return PrtLogFail(SDK_libVTPrtDraw_GDI_CreateCompatibleDCError, "\xB4\xB4\xBD\xA8XXX\xBC\xE6\xC8\xDD" "DC\xCA\xA7\xB0\xDC");
    // Laid out in box units, drawn sx times wider and sy times higher.
    raster.SetScale(sx, sy);
    // Italic text gets a bitmap twice as wide, leaving room for the slant beyond the box. The
    // sizes are 64-bit so that a product such as 50000 * 50000 can be compared with kMaxPixels
    // instead of overflowing an int.
    const int64_t bmpW = static_cast<int64_t>(std::max(1, W)) * (italic ? 2 : 1) * sx;
    const int64_t bmpH = static_cast<int64_t>(std::max(1, H)) * sy;
    auto img = std::make_unique<cximage::CxImage>();
    if (bmpW * bmpH > cximage::CxImage::kMaxPixels ||
        !img->Create(static_cast<int32_t>(bmpW), static_cast<int32_t>(bmpH), 24))
        return PrtLogFail(SDK_libVTPrtDraw_GDI_CreateCompatibleBitmapError, "\xB4\xB4\xBD\xA8XXX\xBC\xE6\xC8\xDD\xCE\xBB\xCD\xBC\xCA\xA7\xB0\xDC");
    img->Clear(0xFF);
    const int32_t color = Rgb(textColor);
    // Spacing in points becomes pixels the same way as the font size: 2 points at 300 dpi give 833
    // / 100 = 8.
    const int extra = MulDiv(static_cast<int>(charSpacing * 100), spacingDpi, 72) / 100;
    const int lineH = raster.TmHeight() + raster.External();
    // The advance of one wide Chinese character serves as the column width of vertical text and as
    // the margin in the result widths. The other, with spacing, is the least advance of a
    // surrogate pair in horizontal text.
    const int base = raster.Advance(0x6548);
    const int one = raster.Advance(0x4E00) + extra;
    // These start values remain if the text is empty or the box is lower than one line: the call
    // then succeeds with a white block of one box unit.
    int resultW = 1, resultH = 1;
    int lastAdvance = 0;
    if (H >= lineH) {
        const size_t n = text.size();
        if (landscape) {
            int x = reverseSequence ? W : 0, y = 0, r = 0;
            bool broke = false;
            for (size_t i = 0; i < n; ++i) {
                // Two UTF-16 units form one character: D83D DE00 gives 0x10000 + (0x3D << 10) +
                // 0x200 = 0x1F600. A surrogate without its partner is passed on as it is.
                const bool pair = IsHigh(text[i]) && i + 1 < n && IsLow(text[i + 1]);
                const char32_t cp = pair ? 0x10000 + ((static_cast<char32_t>(text[i]) - 0xD800) << 10) +
                                               (text[i + 1] - 0xDC00)
                                         : text[i];
                const int cx = pair ? std::max(raster.Advance(cp), one) : raster.Advance(cp) + extra;
                if (!reverseSequence) {
                    // The fit is tested before drawing. With W 100 and advances of 30, three
                    // characters stand at 0, 30 and 60, and the fourth would end at 120, so it
                    // wraps, or ends the text if autoLineFeed is off. Text that finds no further
                    // line is dropped without an error.
                    if (x + cx > W) {
                        if (!autoLineFeed) break;
                        x = 0;
                        y += static_cast<int>(lineH * lineSpacing);
                        broke = true;
                        if (y + lineH > H) break;
                    }
                } else {
                    // r is the width used up from the right edge. It grows before drawing because
                    // x is a left edge: with W 100 and advances of 30, x runs 70, 40, 10, and then
                    // -20 forces a wrap back to 70.
                    r += cx;
                    x = W - r;
                    if (x < 0) {
                        if (!autoLineFeed) break;
                        x = W - cx;
                        r = cx;
                        if (x < 0) break;
                        y += static_cast<int>(lineH * lineSpacing);
                        if (y + lineH > H) break;
                    }
                }
                // The underline spans the character's whole advance, spacing
                // included; text stroked as outlines is drawn once, without
                // the spacing, so its underline stops with the glyph's advance.
                raster.Draw(*img, x, y, cp, color, underline, request.stroke > 0 && !pair ? cx - extra : cx);
                lastAdvance = cx;
                if (!reverseSequence) {
                    x += cx;
                    // After a wrap the width is deliberately more than the box; the crop below
                    // limits it to the bitmap. Upright text thus ends at W, while italic text,
                    // with its doubled bitmap, keeps up to 2 * base for the slant.
                    resultW = broke ? W + 2 * base : x;
                } else {
                    resultW = W + 2 * base;
                }
                resultH = y + raster.TmHeight();
                if (pair) ++i;
            }
        } else {
            // Vertical text: characters run down the column, or up from the bottom with
            // reverseSequence, but new columns are added to the right in both cases.
            int x = 0, y = reverseSequence ? H : 0, r = 0;
            bool broke = false;
            for (size_t i = 0; i < n; ++i) {
                const bool pair = IsHigh(text[i]) && i + 1 < n && IsLow(text[i + 1]);
                const char32_t cp = pair ? 0x10000 + ((static_cast<char32_t>(text[i]) - 0xD800) << 10) +
                                               (text[i + 1] - 0xDC00)
                                         : text[i];
                // Every unit is fitted as measured alone, spacing included; a
                // pair then advances by its own height, without the spacing.
                const int cy = raster.TmHeight() + extra;
                const int advance = pair ? raster.TmHeight() : cy;
                if (!reverseSequence) {
                    if (y + cy > H) {
                        if (!autoLineFeed) break;
                        y = 0;
                        if (cy > H) break;
                        x += static_cast<int>(base * lineSpacing);
                        broke = true;
                        if (x + base > W) break;
                    }
                } else {
                    r += cy;
                    y = H - r;
                    if (y < 0 && autoLineFeed) {
                        y = H - cy;
                        r = cy;
                        if (y < 0) break;
                        x += static_cast<int>(base * lineSpacing);
                        if (x + base > W) break;
                    }
                }
                raster.Draw(*img, x, y, cp, color, false, 0);
                if (!reverseSequence) {
                    y += advance;
                    resultH = broke ? H : y;
                } else {
                    resultH = H;
                }
                // Two column widths are kept from the left edge of the current column, but no more
                // than the box.
                resultW = std::min(x + 2 * base, W);
                if (pair) ++i;
            }
        }
        // Room for the slant of the last glyph: with W 200 and an advance of 30, a width of 90
        // becomes 120 and one of 180 becomes 200. A width already past W stays. Vertical text
        // never sets lastAdvance, so this adds nothing there.
        if (italic) {
            if (resultW + lastAdvance < W) resultW += lastAdvance;
            else if (resultW < W) resultW = W;
        }
    }
    // The results are in box units and the bitmap in stretched pixels, so they are scaled before
    // being limited.
    const int cw = std::max(1, std::min(resultW * sx, img->GetWidth()));
    const int ch = std::max(1, std::min(resultH * sy, img->GetHeight()));
    img->Crop(0, 0, cw, ch);
    // Must run before any turn, while the stretch still lies along the picture's width, as sx
    // describes it.
    if (kText && fontSize < 10.0f && portrait != 1 && stretched && (sx == 2 || sx == 4) && sy == 1)
        RepairSmallKText(*img, sx);
    boxW = img->GetWidth();
    boxH = img->GetHeight();
    if (textRotation == 180) {
        img->Rotate180();
    } else if ((textRotation == 90 || textRotation == 270) && !stretched) {
        if (textRotation == 90) img->Rotate90();
        else img->RotateLeft();
    } else if (textRotation == 90 || textRotation == 270) {
        // Square the pixels, turn, then squeeze the new height back so that
        // the stretch stays along the canvas's horizontal axis.
        const int rw = std::max(1, cw / sx), rh = std::max(1, ch / sy);
        // With sx 2, a crop of 200 by 50 stands for 100 by 50 units. It becomes 200 by 100, turns
        // to 100 by 200 and is squeezed to 100 by 100: 50 units across at double width, 100 units
        // down.
        img->Resample(sx * rw, sx * rh, 1);
        if (textRotation == 90) img->Rotate90();
        else img->RotateLeft();
        img->Resample(img->GetWidth(), std::max(1, img->GetHeight() / sx), 1);
    }
    out = std::move(img);
    return PrtLogFail(0, "\xC9\xFA\xB3\xC9\xCE\xC4\xB1\xBE\xCD\xBC\xBF\xE9");
}

int VTDirectDrawEngine::gdiDrawTextW(int x, int y, int w, int h, const std::u16string& text, int noAbsoluteBlack) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::gdiDrawTextW");
    if (frame.status() != 0) return frame.status();
    if (int r = CheckPlacement(x, y, "gdiDrawTextW"))
        return PrtLogFail(r, r == static_cast<int>(SDK_libVTPrtDraw_GDI_IsNotBegain) ? "\xBB\xAD\xB2\xBC\xC3\xBB\xD3\xD0\xB4\xB4\xBD\xA8"
                                                                                : "\xD4\xAA\xCB\xD8x\xBB\xF2y\xB6\xA8\xCE\xBB\xB3\xAC\xB3\xF6\xB4\xF2\xD3\xA1\xC7\xF8\xD3\xF2");
    // Only pure black with noAbsoluteBlack 0 is laid out as K text; other text takes the
    // resolution of the colour canvas.
    const bool black = textColor[0] == 0 && textColor[1] == 0 && textColor[2] == 0;
    std::unique_ptr<cximage::CxImage> img;
    int bw = w, bh = h;
    if (int r = drawTextW(text, bw, bh, noAbsoluteBlack == 0 && black, img)) return PrtLogFail(r, "\xC9\xFA\xB3\xC9\xCE\xC4\xB1\xBE\xCD\xBC\xC6\xAC");
    // Needs the size before the turn, which drawTextW left in bw and bh. fw and fh below are the
    // size after it.
    if (textRotation != 0) GetRotatedOrigin(x, y, bw, bh, textRotation, x, y);
    // The block is white around the glyphs; made transparent, it does not cover what lies beneath.
    MakeWhiteTransparent(*img);
    // Read before the call, because img is moved away in the same argument list.
    const int fw = img->GetWidth(), fh = img->GetHeight();
    if (int r = RecordByColour(std::move(img), LAYER_TEXT, 1, textColor, noAbsoluteBlack, x, y, fw, fh))
        return PrtLogFail(r, "");
    return PrtLogFail(0, "\xCC\xED\xBC\xD3\xCE\xC4\xB1\xBE\xCD\xBC\xC6\xAC");
}

}  // namespace VTDRAW
}  // namespace t710
