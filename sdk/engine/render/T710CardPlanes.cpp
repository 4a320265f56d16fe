/*
 * Turns decoded pictures into byte planes for one card side: each picture column becomes a plane
 * line, and each picture row one byte in it. The colour and K parsers fill the job's regions first
 * and then let the picture clear or mask those bytes, so what a plane holds on entry decides where
 * ink can appear; the watermark parser overwrites its plane outright. When tracking is on, the
 * parsers report the first used line and the number of lines, which is the form CutPlane takes to
 * shorten a headed plane. A range left at its defaults makes that cut do nothing.
 */
#include "render/T710CardPlanes.h"

#include <algorithm>
#include <cstring>

#include "render/T710CardJobParam.h"
#include "render/T710PanelPlanes.h"
#include "runtime/T710ExportFrame.h"

namespace t710 {
namespace VTDRAW {
namespace card {

namespace {

const char kAllWhite[] = "\xC8\xAB\xB2\xBF\xCE\xAA\xB0\xD7\xC9\xAB\xCA\xFD\xBE\xDD";

// Low byte first, and bits above 16 are dropped: 1016 (0x3F8) is stored as F8 03.
void Put16(uint8_t* p, int v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// Top-down row i of a picture.
const uint8_t* Row(const cximage::CxImage& img, int i) { return img.GetBits(img.GetHeight() - 1 - i); }

}  // namespace

void FillRegion(uint8_t* plane, int L, int P, const PrintRegion& r, uint8_t value) {
    const int l0 = std::max(0, r.firstLine), l1 = std::min(L, r.firstLine + r.lineCount);
    const int b0 = std::max(0, r.firstByte), b1 = std::min(P, r.firstByte + r.byteCount);
    for (int j = l0; j < l1; ++j)
        if (b0 < b1) std::memset(plane + static_cast<size_t>(j) * P + b0, value, static_cast<size_t>(b1 - b0));
}

// With regions and no erase the plane starts at 0, so only the region fills open it to ink. With
// erase regions and black removal it starts at 254, the mark the colour parser looks for. Without
// regions the result is 255, whatever the flags say.
uint8_t ColourInitValue(const ImgUtilJobParam& job, int side) {
    const bool regions = !job.colourRegions[side].empty();
    return (!job.colourErase[side] && regions) ? 0 : (regions && job.colourBlackRemoval[side]) ? 254 : 255;
}

uint8_t BlackInitValue(const ImgUtilJobParam& job, int side) {
    return (!job.blackErase[side] && !job.blackRegions[side].empty()) ? 0 : 255;
}

int ParseCxImage2YmcData(const cximage::CxImage& image, uint8_t* Y, uint8_t* M, uint8_t* C, ImgUtilJobParam& job,
                         bool track, LineRange& range) {
    T710OpFrame frame("ParseCxImage2YmcData");
    if (frame.status() != 0) return frame.status();
    const int side = job.side ? 1 : 0;
    const ImgUtilJobParam::CardSide& s = job.card[side];
    const int L = s.colourLines, P = kPlaneBytes;
    const int m = s.colourRegionFirst * s.colourDataMode;
    // The width check covers L columns from column 0, but reading starts at column m, so the loop
    // still has to handle columns past the right edge.
    if (!Y || !M || !C || image.GetBpp() != 24 || image.GetWidth() < L || image.GetHeight() < P)
        return PrtLogFail(kJobInvalidParameter, "");
    const bool erase = job.colourErase[side] != 0;
    for (const PrintRegion& r : job.colourRegions[side]) {
        if (r.firstLine + r.lineCount <= m) continue;
        PrintRegion cut = r;
        cut.lineCount = r.lineCount - m;
        // A 0 blocks ink in an erased region, 255 lets the picture through, and 254 also marks the
        // bytes where pure black is to be removed.
        const uint8_t v = erase ? 0 : (r.kind == 1 ? 254 : 255);
        FillRegion(Y, L, P, cut, v);
        FillRegion(M, L, P, cut, v);
        FillRegion(C, L, P, cut, v);
    }
    const bool removal = job.colourBlackRemoval[side] != 0;
    const int width = image.GetWidth();
    int lowest = -1, highest = -1;
    for (int j = 0; j < L; ++j) {
        const int col = m + j;
        bool ink = false;
        for (int i = 0; i < P; ++i) {
            const size_t at = static_cast<size_t>(j) * P + i;
            if (col >= width) {
                Y[at] = M[at] = C[at] = 0;  // beyond the picture: white
                continue;
            }
            const uint8_t* px = Row(image, i) + 3 * col;
            // Testing C alone is enough for the region fills, since they write the same value to
            // all three planes.
            if (removal && px[0] == 0 && px[1] == 0 && px[2] == 0 && C[at] == 254) {
                Y[at] = M[at] = C[at] = 0;
            } else {
                // Pixels are blue, green, red, and their inverses are the yellow, magenta and cyan
                // amounts. The AND keeps blocked bytes at 0: blue 40 gives 215, or 214 where the
                // plane held 254.
                Y[at] &= static_cast<uint8_t>(~px[0]);
                M[at] &= static_cast<uint8_t>(~px[1]);
                C[at] &= static_cast<uint8_t>(~px[2]);
            }
            ink = ink || Y[at] || M[at] || C[at];
        }
        if (ink) {
            if (lowest < 0) lowest = j;
            highest = j;
        }
    }
    // The flag is used up by a successful parse, which is why job is not const; a second parse of
    // this side removes no black unless it is set again.
    job.colourBlackRemoval[side] = 0;
    if (track) {
        if (lowest < 0) {
            PrtLogPrintf(kLogInfo, "%s", kAllWhite);
        } else {
            range.lineCount = highest - lowest + 1;
            range.firstLine = lowest;
        }
    }
    return PrtLogFail(0, "");
}

int ParseMaskView2KData(const cximage::CxImage& mask, uint8_t* K, const ImgUtilJobParam& job, bool track,
                        LineRange& range) {
    T710OpFrame frame("ParseMaskView2KData");
    if (frame.status() != 0) return frame.status();
    const int side = job.side ? 1 : 0;
    const int L = job.card[side].blackLines, P = kPlaneBytes;
    if (!K || mask.GetWidth() < L || mask.GetHeight() < P) return PrtLogFail(kJobInvalidParameter, "");
    for (const PrintRegion& r : job.blackRegions[side]) FillRegion(K, L, P, r, job.blackErase[side] ? 0 : 255);
    // Depths below 8 bits would give a step of 0, so at least one byte is used.
    const int bpp = std::max(1, mask.GetBpp() / 8);
    auto first = [&](const uint8_t* row, int col) { return row[static_cast<size_t>(col) * bpp]; };
    for (int i = 0; i < P; ++i) {
        const uint8_t* row = Row(mask, i);
        for (int j = 0; j < L; ++j) {
            const size_t at = static_cast<size_t>(j) * P + i;
            if (first(row, j) != 0) {
                K[at] = 0;
                continue;
            }
            // A lone black pixel along the line direction prints three wide.
            if (j > 0 && j + 1 < L && first(row, j - 1) == 255 && first(row, j + 1) == 255) {
                // Both neighbours must be exactly 255 in the mask. The extra ++j skips the right
                // neighbour, whose white pixel would otherwise clear the 250 just written there.
                K[at - P] = 250;
                K[at + P] = 250;
                ++j;
            }
        }
    }
    if (track) {
        int lowest = -1, highest = -1;
        for (int j = 0; j < L; ++j) {
            const uint8_t* line = K + static_cast<size_t>(j) * P;
            // Only a 255 makes a line count as used; the 250 of a widened stroke does not.
            if (std::find(line, line + P, 255) == line + P) continue;
            if (lowest < 0) lowest = j;
            highest = j;
        }
        if (lowest < 0) {
            PrtLogPrintf(kLogInfo, "%s", kAllWhite);
        } else {
            range.lineCount = highest - lowest + 1;
            range.firstLine = lowest;
        }
    }
    return PrtLogFail(0, "");
}

int ParseMaskView2WaterMark(const cximage::CxImage& wm, uint8_t* O, const ImgUtilJobParam& job) {
    T710OpFrame frame("ParseMaskView2WaterMark");
    if (frame.status() != 0) return frame.status();
    if (!O) return PrtLogFail(kJobInvalidPointer, "\xCB\xAE\xD3\xA1\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    if (wm.GetWidth() != job.waterMarkWidth || wm.GetHeight() != job.waterMarkHeight || wm.GetWidth() < kPlaneLines ||
        wm.GetHeight() < kPlaneBytes)
        return PrtLogFail(kJobInvalidParameter, "\xCB\xAE\xD3\xA1\xCD\xBC\xC6\xAC\xBF\xED\xB8\xDF\xB3\xDF\xB4\xE7\xD4\xBD\xBD\xE7");
    int v = FilmOptionNumber(job, 2, 200);
    // The number serves as a bit mask on the inverted picture byte, so it must fit a byte. With
    // 200, white gives 0, black gives 200 and grey 128 gives 127 & 200 = 72.
    if (v < 0 || v > 255) v = 200;
    const uint8_t value = static_cast<uint8_t>(v);
    const int bpp = std::max(1, wm.GetBpp() / 8);
    for (int i = 0; i < kPlaneBytes; ++i) {
        const uint8_t* row = Row(wm, i);
        for (int j = 0; j < kPlaneLines; ++j)
            O[static_cast<size_t>(j) * kPlaneBytes + i] = static_cast<uint8_t>(~row[static_cast<size_t>(j) * bpp]) & value;
    }
    return PrtLogFail(0, "");
}

void CutPlane(std::vector<uint8_t>& plane, const LineRange& range, int remainder) {
    if (range.lineCount <= 0 || plane.size() < kPlaneHead) return;
    const size_t P = kPlaneBytes;
    const size_t from = kPlaneHead + static_cast<size_t>(range.firstLine) * P;
    const size_t n = static_cast<size_t>(range.lineCount) * P;
    // This test comes before the head is written, so a range that runs past the plane leaves it
    // wholly unchanged.
    if (from + n > plane.size()) return;
    Put16(&plane[19], range.lineCount);
    Put16(&plane[23], remainder);
    const uint32_t count = static_cast<uint32_t>(n + 24);
    for (int i = 0; i < 4; ++i) plane[4 + i] = static_cast<uint8_t>(count >> (8 * i));
    // Source and target overlap when firstLine is smaller than lineCount, hence memmove; the
    // resize must follow it, or the lines would be cut off before they move.
    std::memmove(plane.data() + kPlaneHead, plane.data() + from, n);
    plane.resize(kPlaneHead + n);
}

}  // namespace card
}  // namespace VTDRAW
}  // namespace t710
