// Box shrink, anisotropic scale, HSL saturation, threshold and the standard
// palette of the image class.
#include <algorithm>
#include <cmath>

#include "CxImage.h"

namespace cximage {

namespace {
uint8_t Clamp(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }
}  // namespace

// Averages whole source boxes into each destination pixel, so it refuses to enlarge in either
// direction. All reading is done from a 24-bit copy, since palette indices cannot be averaged, and
// the result replaces dst or this image only at the very end. A failure on the way therefore
// leaves both as they were.
bool CxImage::QIShrink(int32_t newWidth, int32_t newHeight, CxImage* dst) {
    if (!IsValid() || newWidth <= 0 || newHeight <= 0 || newWidth > m_width || newHeight > m_height) return false;
    CxImage src(*this);
    if (src.m_bpp != 24 && !src.IncreaseBpp(24)) return false;
    CxImage out;
    if (!out.Create(newWidth, newHeight, 24, m_type)) return false;
    const bool alpha = src.AlphaIsValid();
    if (alpha) out.AlphaCreate();
    // Rows and columns of the source each destination pixel averages:
    // [d * W / w, (d + 1) * W / w), never empty when shrinking.
    for (int32_t dy = 0; dy < newHeight; ++dy) {
        // The product is taken in 64 bits because row times height can exceed 32. For height 10
        // shrunk to 4 the row ranges are 0-1, 2-4, 5-6 and 7-9: neighbours share no row and none
        // is skipped.
        const int32_t y0 = static_cast<int32_t>(static_cast<int64_t>(dy) * m_height / newHeight);
        const int32_t y1 = std::max(y0 + 1, static_cast<int32_t>(static_cast<int64_t>(dy + 1) * m_height / newHeight));
        uint8_t* orow = out.GetBits(dy);
        for (int32_t dx = 0; dx < newWidth; ++dx) {
            const int32_t x0 = static_cast<int32_t>(static_cast<int64_t>(dx) * m_width / newWidth);
            const int32_t x1 = std::max(x0 + 1, static_cast<int32_t>(static_cast<int64_t>(dx + 1) * m_width / newWidth));
            uint64_t b = 0, g = 0, r = 0, a = 0;
            for (int32_t y = y0; y < y1; ++y) {
                const uint8_t* row = src.GetBits(y);
                for (int32_t x = x0; x < x1; ++x) {
                    b += row[3 * x];
                    g += row[3 * x + 1];
                    r += row[3 * x + 2];
                    if (alpha) a += src.AlphaGet(x, y);
                }
            }
            // n is the number of source pixels in the box; adding n / 2 before the division rounds
            // to nearest, so a sum of 10 over 4 pixels gives 3, not 2.
            const uint64_t n = static_cast<uint64_t>(y1 - y0) * (x1 - x0);
            orow[3 * dx] = static_cast<uint8_t>((b + n / 2) / n);
            orow[3 * dx + 1] = static_cast<uint8_t>((g + n / 2) / n);
            orow[3 * dx + 2] = static_cast<uint8_t>((r + n / 2) / n);
            if (alpha) out.AlphaSet(dx, dy, static_cast<uint8_t>((a + n / 2) / n));
        }
    }
    if (dst) *dst = std::move(out);
    else *this = std::move(out);
    return true;
}

bool CxImage::Scale(double sx, double sy, CxImage* dst) {
    // Written as !(sx > 0) rather than sx <= 0 so that NaN is turned away too.
    if (!IsValid() || !(sx > 0) || !(sy > 0)) return false;
    const double w = std::trunc(m_width * sx), h = std::trunc(m_height * sy);
    if (w * h > static_cast<double>(kMaxPixels)) return false;
    // Truncated sides are raised to at least 1: a width of 10 scaled by 0.05 gives 0 and becomes
    // 1.
    return Resample(std::max(1, static_cast<int32_t>(w)), std::max(1, static_cast<int32_t>(h)), 1, dst);
}

// The result reuses RGBQUAD as a carrier: hue in rgbRed, saturation in rgbGreen, lightness in
// rgbBlue. HSLtoRGB expects the same placement. Rounding to bytes means a round trip need not give
// back the exact colour.
RGBQUAD CxImage::RGBtoHSL(RGBQUAD rgb) {
    // Integer HSL on 0..255 with hue in sixths of 255.
    const int r = rgb.rgbRed, g = rgb.rgbGreen, b = rgb.rgbBlue;
    const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const int l = (mx + mn + 1) / 2;
    int h = 0, s = 0;
    // Greys skip this block and keep hue and saturation 0. For the rest, mx != mn keeps d, mx + mn
    // and 510 - mx - mn above zero, so none of the divisions can fail.
    if (mx != mn) {
        const int d = mx - mn;
        s = l <= 127 ? (d * 255 + (mx + mn) / 2) / (mx + mn) : (d * 255 + (510 - mx - mn) / 2) / (510 - mx - mn);
        double hf;
        if (mx == r) hf = static_cast<double>(g - b) / d;
        else if (mx == g) hf = 2.0 + static_cast<double>(b - r) / d;
        else hf = 4.0 + static_cast<double>(r - g) / d;
        // Hues on the blue side of red come out negative and wrap to the top of the circle: red
        // 255, green 0, blue 128 gives -0.50, then 5.50, stored as 234.
        if (hf < 0) hf += 6.0;
        h = static_cast<int>(std::lround(hf * 255.0 / 6.0)) % 256;
    }
    RGBQUAD out;
    out.rgbRed = static_cast<uint8_t>(h);
    out.rgbGreen = Clamp(s);
    out.rgbBlue = Clamp(l);
    return out;
}

RGBQUAD CxImage::HSLtoRGB(RGBQUAD hsl) {
    const double h = hsl.rgbRed * 6.0 / 255.0, s = hsl.rgbGreen / 255.0, l = hsl.rgbBlue / 255.0;
    RGBQUAD out;
    if (hsl.rgbGreen == 0) {
        out.rgbRed = out.rgbGreen = out.rgbBlue = hsl.rgbBlue;
        return out;
    }
    // c is the spread between the largest and smallest channel, x the middle channel before the
    // shift, and m the amount added to all three to reach the wanted lightness.
    const double c = (1.0 - std::fabs(2.0 * l - 1.0)) * s;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    const double m = l - c / 2.0;
    double r = 0, g = 0, b = 0;
    // A stored hue of 255 maps to exactly 6.0, and the modulo folds it back to sector 0, where x
    // is 0, so 255 and 0 both mean pure red.
    switch (static_cast<int>(h) % 6) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    out.rgbRed = Clamp(static_cast<int>(std::lround((r + m) * 255.0)));
    out.rgbGreen = Clamp(static_cast<int>(std::lround((g + m) * 255.0)));
    out.rgbBlue = Clamp(static_cast<int>(std::lround((b + m) * 255.0)));
    return out;
}

bool CxImage::Saturate(int32_t delta) {
    if (!IsValid()) return false;
    auto apply = [delta](uint8_t* bgr) {
        RGBQUAD c;
        c.rgbBlue = bgr[0];
        c.rgbGreen = bgr[1];
        c.rgbRed = bgr[2];
        RGBQUAD hsl = RGBtoHSL(c);
        // delta moves saturation on the 0..255 scale and is clamped there: 200 plus 100 stays at
        // 255, and -255 turns any colour grey.
        hsl.rgbGreen = Clamp(hsl.rgbGreen + delta);
        const RGBQUAD back = HSLtoRGB(hsl);
        bgr[0] = back.rgbBlue;
        bgr[1] = back.rgbGreen;
        bgr[2] = back.rgbRed;
    };
    // An 8-bit picture is changed through its palette alone; the pixel indices stay as they are.
    if (m_bpp == 8) {
        for (auto& p : m_palette) {
            uint8_t bgr[3] = {p.rgbBlue, p.rgbGreen, p.rgbRed};
            apply(bgr);
            p.rgbBlue = bgr[0];
            p.rgbGreen = bgr[1];
            p.rgbRed = bgr[2];
        }
        return true;
    }
    for (int32_t y = 0; y < m_height; ++y) {
        uint8_t* row = GetBits(y);
        for (int32_t x = 0; x < m_width; ++x) apply(row + 3 * x);
    }
    return true;
}

bool CxImage::Threshold(int32_t level) {
    if (!IsValid()) return false;
    if (m_bpp != 24 && !IncreaseBpp(24)) return false;
    for (int32_t y = 0; y < m_height; ++y) {
        uint8_t* row = GetBits(y);
        for (int32_t x = 0; x < m_width; ++x) {
            uint8_t* p = row + 3 * x;
            // The weights add up to 1024, so the shift by 10 is the division and white stays
            // exactly 255. A grey equal to level becomes white; level 0 makes everything white and
            // 256 everything black.
            const int grey = (p[1] * 601 + p[2] * 306 + p[0] * 117) >> 10;
            p[0] = p[1] = p[2] = grey < level ? 0 : 255;
        }
    }
    return true;
}

const std::vector<RGBQUAD>& CxImage::StandardPalette() {
    // 16 fixed entries at the ends (black first, white last) around a
    // 6 x 6 x 6 colour cube and a grey ramp.
    static const std::vector<RGBQUAD> palette = [] {
        std::vector<RGBQUAD> p(256);
        auto set = [&p](int i, int r, int g, int b) {
            p[i].rgbRed = static_cast<uint8_t>(r);
            p[i].rgbGreen = static_cast<uint8_t>(g);
            p[i].rgbBlue = static_cast<uint8_t>(b);
        };
        static const int low[10][3] = {{0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},
                                       {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240}};
        static const int high[10][3] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},
                                        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255}};
        for (int i = 0; i < 10; ++i) set(i, low[i][0], low[i][1], low[i][2]);
        int i = 10;
        // The cube fills indices 10 to 225, at 10 + 36 * r + 6 * g + b with steps of 51 per
        // channel.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b) set(i++, r * 51, g * 51, b * 51);
        // Twenty greys, 8 to 160 in steps of 8, fill indices 226 to 245; the loop stops where the
        // ten closing entries begin.
        for (int k = 0; i < 246; ++k) {
            const int v = 8 + k * 8;
            set(i++, v, v, v);
        }
        for (int k = 0; k < 10; ++k) set(246 + k, high[k][0], high[k][1], high[k][2]);
        return p;
    }();
    return palette;
}

bool CxImage::DecreaseBpp8Std() {
    if (!IsValid()) return false;
    // A picture that is already 8-bit keeps its own palette; it is not mapped to the standard one.
    if (m_bpp == 8) return true;
    const std::vector<RGBQUAD>& pal = StandardPalette();
    CxImage out;
    if (!out.Create(m_width, m_height, 8, m_type)) return false;
    out.SetPalette(pal);
    // Nearest palette entry of each colour, remembered per colour.
    std::vector<int16_t> cache(1 << 15, -1);
    for (int32_t y = 0; y < m_height; ++y) {
        const uint8_t* row = GetBits(y);
        uint8_t* orow = out.GetBits(y);
        for (int32_t x = 0; x < m_width; ++x) {
            const int b = row[3 * x], g = row[3 * x + 1], r = row[3 * x + 2];
            int best = -1;
            // Exact black and white bypass the cache, because their cell is shared: (7, 7, 7) is
            // nearest to grey 8 at index 226, and black would inherit that answer if it came
            // later.
            const bool pure = (b == 0 || b == 255) && b == g && g == r;
            // The key keeps the top five bits of each channel, giving 32768 cells. The first
            // colour met in a cell decides the entry for all others in it, which trades some
            // accuracy for one palette search per cell.
            const int key = ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
            if (pure) {
                best = b == 0 ? 0 : 255;
            } else if (cache[key] >= 0) {
                best = cache[key];
            } else {
                int bestD = 1 << 30;
                for (int i = 0; i < 256; ++i) {
                    const int dr = pal[i].rgbRed - r, dg = pal[i].rgbGreen - g, db = pal[i].rgbBlue - b;
                    const int d = dr * dr + dg * dg + db * db;
                    // The strict comparison keeps the lowest index when several entries are
                    // equally near.
                    if (d < bestD) {
                        bestD = d;
                        best = i;
                    }
                }
                cache[key] = static_cast<int16_t>(best);
            }
            orow[x] = static_cast<uint8_t>(best);
        }
    }
    // The alpha plane has to move into out before the assignment below, which replaces this whole
    // object.
    out.m_alpha = std::move(m_alpha);
    *this = std::move(out);
    return true;
}

}  // namespace cximage
