/*
 * Turns canvas images into the byte planes of the ribbon panels. A plane is a head of kPlaneHead
 * bytes followed by one byte per dot, and a plane line is an image column, so dot (j, i) of the
 * body sits at j * P + i. The Fill functions size a plane and give it a start value. For colour
 * and black the Parse functions then lay the job's regions over it and take in the pixels, relying
 * on that start value; the overlay takes its pixels first and its regions last.
 */
#include "render/T710PanelPlanes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "render/T710CanvasEngine.h"
#include "render/T710EngineParallel.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"

namespace t710 {
namespace VTDRAW {

namespace {

int Side(const ImgUtilJobParam& job) { return job.side ? 1 : 0; }

// A region's bytes of a plane of P bytes a line, clipped to the plane.
void FillRegion(uint8_t* plane, int L, int P, const PrintRegion& r, uint8_t value) {
    const int l0 = std::max(0, r.firstLine), l1 = std::min(L, r.firstLine + r.lineCount);
    const int b0 = std::max(0, r.firstByte), b1 = std::min(P, r.firstByte + r.byteCount);
    if (l0 >= l1 || b0 >= b1) return;
    ParallelRows(l1 - l0, [&](int32_t k) {
        std::memset(plane + static_cast<size_t>(l0 + k) * P + b0, value, static_cast<size_t>(b1 - b0));
    });
}

// Top-down rows 0..P-1 of a plane: the last P rows of a taller image.
std::vector<const uint8_t*> ImageRows(const cximage::CxImage& img, int P) {
    // GetBits counts rows from the bottom, and the height cancels out: rows[i] is GetBits(P - 1 -
    // i), so a 1400-row image with P 1324 loses its top 76 rows. P must not exceed the height,
    // which the callers check.
    std::vector<const uint8_t*> rows(static_cast<size_t>(P));
    for (int i = 0; i < P; ++i) rows[i] = img.GetBits(img.GetHeight() - 1 - (img.GetHeight() - P + i));
    return rows;
}

// Plane lines are image columns: blocks of rows keep both the reads and the
// writes within a few cache lines (rows of a block run in parallel).
constexpr int kBlock = 32;

// Blocks run at the same time, so f may write only the byte of its own (j, i). With P 1324 there
// are 42 blocks, and the last holds rows 1312 to 1323.
template <class F>
void ForEachPixel(int L, int P, F&& f) {
    const int blocks = (P + kBlock - 1) / kBlock;
    ParallelRows(blocks, [&](int32_t b) {
        const int i0 = b * kBlock, i1 = std::min(P, i0 + kBlock);
        for (int j = 0; j < L; ++j)
            for (int i = i0; i < i1; ++i) f(j, i);
    });
}

}  // namespace

// Needs planes prepared by FillYmcInsData, because pixels are joined in by AND: a byte of 0 stays
// 0, and 255 takes the complement of the pixel's channel. The image itself is changed when the
// white-line fix is on.
int ParseCxImage2YmcData(cximage::CxImage& image, uint8_t* Y, uint8_t* M, uint8_t* C, ImgUtilJobParam& job) {
    T710OpFrame frame("ParseCxImage2YmcData");
    if (frame.status() != 0) return frame.status();
    if (!Y || !M || !C) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, "\xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    const int L = job.colourLines, P = job.colourBytes;
    if (image.GetBpp() != 24 || image.GetWidth() < L || image.GetHeight() < P)
        return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, "");
    if (SharedEngineConfig().whiteLineOn)
        if (int r = FixWhiteLineProc(image)) return PrtLogFail(r, "");
    const int side = Side(job);
    const bool erase = job.colourErase[side] != 0;
    for (const PrintRegion& r : job.colourRegions[side]) {
        if (r.firstLine + r.lineCount <= 0) continue;
        // 0 blanks an erase region. Otherwise the region opens a plane that started at 0, and 254
        // instead of 255 marks where pure black is to be kept out.
        const uint8_t v = erase ? 0 : (r.kind == 1 ? 254 : 255);
        FillRegion(Y, L, P, r, v);
        FillRegion(M, L, P, r, v);
        FillRegion(C, L, P, r, v);
    }
    const bool removal = job.colourBlackRemoval[side] != 0;
    const auto rows = ImageRows(image, P);
    ForEachPixel(L, P, [&](int j, int i) {
        const uint8_t* px = rows[i] + 3 * j;
        const size_t at = static_cast<size_t>(j) * P + i;
        // The three planes carry the mark alike, so testing cyan is enough. The test has to come
        // before the AND below alters the byte.
        if (removal && px[0] == 0 && px[1] == 0 && px[2] == 0 && C[at] == 254) {
            Y[at] = M[at] = C[at] = 0;
            return;
        }
        // CxImage stores blue, green, red, whose complements are yellow, magenta and cyan. Under
        // the mark the lowest bit is lost: a channel of 100 gives 155 & 254 = 154.
        Y[at] &= static_cast<uint8_t>(~px[0]);
        M[at] &= static_cast<uint8_t>(~px[1]);
        C[at] &= static_cast<uint8_t>(~px[2]);
    });
    // Used up by one conversion, so FillYmcInsData has to read it for the start value before it
    // calls this function.
    job.colourBlackRemoval[side] = 0;
    return PrtLogFail(0, "");
}

// Black mask dots keep what the plane holds, be it the start value or a region's; other dots are
// set to 0.
int ParseMaskView2KData(const cximage::CxImage& mask, uint8_t* K, const ImgUtilJobParam& job) {
    T710OpFrame frame("ParseMaskView2KData");
    if (frame.status() != 0) return frame.status();
    const int L = job.blackLines, P = job.blackBytes;
    if (!K || mask.GetWidth() < L || mask.GetHeight() < P) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, "");
    const int side = Side(job);
    for (const PrintRegion& r : job.blackRegions[side]) FillRegion(K, L, P, r, job.blackErase[side] ? 0 : 255);
    const int bpp = std::max(1, mask.GetBpp() / 8);
    const int shift = job.blackRegion[0] * job.blackDataMode;
    const int width = mask.GetWidth();
    const auto rows = ImageRows(mask, P);
    ForEachPixel(L, P, [&](int j, int i) {
        const int col = j + shift;
        if (col < 0 || col >= width) return;
        // An 8-bit mask reads its palette index: 0 is black in the standard palette.
        if (rows[i][static_cast<size_t>(col) * bpp] != 0) K[static_cast<size_t>(j) * P + i] = 0;
    });
    return PrtLogFail(0, "");
}

int ParseMaskView2WaterMark(const cximage::CxImage& wm, uint8_t* O, const ImgUtilJobParam& job) {
    T710OpFrame frame("ParseMaskView2WaterMark");
    if (frame.status() != 0) return frame.status();
    const int L = job.overlayRegion[2], P = job.overlayRegion[3];
    if (!O || wm.GetWidth() != job.waterMarkWidth || wm.GetHeight() != job.waterMarkHeight || wm.GetWidth() < L ||
        wm.GetHeight() < P)
        return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, "");
    uint8_t value = 200;
    auto it = job.filmOptions.find(1);
    if (it != job.filmOptions.end()) value = static_cast<uint8_t>(std::strtol(it->second.c_str(), nullptr, 10) & 0xFF);
    const int bpp = std::max(1, wm.GetBpp() / 8);
    const auto rows = ImageRows(wm, P);
    ForEachPixel(L, P, [&](int j, int i) {
        // The value is a bit mask, not a scale: with 200, black gives 200, white gives 0 and grey
        // 128 gives 127 & 200 = 72.
        O[static_cast<size_t>(j) * P + i] = static_cast<uint8_t>(~rows[i][static_cast<size_t>(j) * bpp]) & value;
    });
    return PrtLogFail(0, "");
}

int FillYmcInsData(PanelPlanes& planes, cximage::CxImage* colour, bool content, ImgUtilJobParam& job) {
    T710OpFrame frame("FilmFactory::FillYmcInsData");
    if (frame.status() != 0) return frame.status();
    if (!GetTLSEngine(true)) return PrtLogFail(SDK_libVTImgUtils_COMM_VTDirectDrawIsNull, "");
    if (!colour || !content) {
        planes.yellow.clear();
        planes.magenta.clear();
        planes.cyan.clear();
        char text[96];
        std::snprintf(text, sizeof text, "\xBB\xF1\xC8\xA1YMC\xC9\xAB\xCD\xBC\xB2\xE3\xCA\xA7\xB0\xDC, img:%p", static_cast<void*>(colour));
        return PrtLogFail(1, text);
    }
    if (job.colourDataMode != 1) return PrtLogFail(SDK_libVTImgUtils_COMM_NOIMPLEMENT, "");
    const int side = Side(job);
    const bool regions = !job.colourRegions[side].empty();
    // Printing regions are opened later in a plane of 0. Erase regions with black removal start
    // from 254, so that the plane outside them carries the mark. Everything else starts at 255.
    const uint8_t init = (!job.colourErase[side] && regions) ? 0 : (regions && job.colourBlackRemoval[side]) ? 254 : 255;
    const size_t n = static_cast<size_t>(job.colourLines) * job.colourBytes + kPlaneHead;
    for (auto* p : {&planes.yellow, &planes.magenta, &planes.cyan}) {
        p->assign(n, init);
        std::fill(p->begin(), p->begin() + kPlaneHead, 0);
    }
    return PrtLogFail(ParseCxImage2YmcData(*colour, PanelPlanes::Body(planes.yellow), PanelPlanes::Body(planes.magenta),
                                           PanelPlanes::Body(planes.cyan), job),
                      "");
}

int FillKInsData(PanelPlanes& planes, const cximage::CxImage* mask, bool content, const ImgUtilJobParam& job) {
    T710OpFrame frame("FilmFactory::FillKInsData");
    if (frame.status() != 0) return frame.status();
    if (!GetTLSEngine(true)) return PrtLogFail(SDK_libVTImgUtils_COMM_VTDirectDrawIsNull, "");
    if (!mask || !content) {
        planes.black.clear();
        char text[96];
        std::snprintf(text, sizeof text, "\xBB\xF1\xC8\xA1K\xC9\xAB\xCD\xBC\xB2\xE3\xCA\xA7\xB0\xDC, img:%p", static_cast<const void*>(mask));
        return PrtLogFail(1, text);
    }
    if (job.blackDataMode != 1) return PrtLogFail(SDK_libVTImgUtils_COMM_NOIMPLEMENT, "");
    const int side = Side(job);
    const uint8_t init = (!job.blackErase[side] && !job.blackRegions[side].empty()) ? 0 : 255;
    planes.black.assign(static_cast<size_t>(job.blackLines) * job.blackBytes + kPlaneHead, init);
    std::fill(planes.black.begin(), planes.black.begin() + kPlaneHead, 0);
    return PrtLogFail(ParseMaskView2KData(*mask, PanelPlanes::Body(planes.black), job), "");
}

int FillOInsData(PanelPlanes& planes, const cximage::CxImage* watermark, const ImgUtilJobParam& job,
                 const char* panel) {
    T710OpFrame frame("FilmFactory::FillOInsData");
    if (frame.status() != 0) return frame.status();
    if (!GetTLSEngine(true)) return PrtLogFail(SDK_libVTImgUtils_COMM_VTDirectDrawIsNull, "");
    const int side = Side(job);
    const bool erase = job.overlayErase[side] != 0;
    if (!watermark && !erase) {
        PrtLogPrintf(kLogInfo, "\xC3\xBB\xD5\xD2\xB5\xBD\xCB\xAE\xD3\xA1\xCA\xFD\xBE\xDD\xA3\xAC\xB2\xBB\xB7\xA2[%s]\xB2\xE3\xCA\xFD\xBE\xDD", panel ? panel : "");
        return PrtLogFail(0, "");
    }
    const int L = job.overlayRegion[2], P = job.overlayRegion[3];
    // Built apart, so a watermark refused below leaves planes.overlay as it was.
    std::vector<uint8_t> plane(static_cast<size_t>(L) * P + kPlaneHead, 0);
    const uint8_t value = static_cast<uint8_t>(job.overlayValue & 0xFF);
    if (watermark) {
        if (int r = ParseMaskView2WaterMark(*watermark, plane.data() + kPlaneHead, job)) return PrtLogFail(r, "");
    } else {
        std::fill(plane.begin() + kPlaneHead, plane.end(), value);
    }
    planes.overlay = std::move(plane);
    // Last, since regions go over the watermark as well: erase regions cut holes of 0, others are
    // filled with overlayValue even where the watermark left 0.
    for (const PrintRegion& r : job.overlayRegions[side])
        FillRegion(PanelPlanes::Body(planes.overlay), L, P, r, erase ? 0 : value);
    return PrtLogFail(0, "");
}

// Stretches the print area outwards into the margin on each side by doubling its edge rows and
// columns. With y0 10 and T 2, row 10 goes to rows 8 and 9, then row 11 to rows 10 and 11; the
// other three edges work the same way.
int FixWhiteLineProc(cximage::CxImage& image) {
    T710OpFrame frame("FixWhiteLineProc");
    if (frame.status() != 0) return frame.status();
    VTDirectDrawEngine* e = GetTLSEngine(true);
    if (!e) return PrtLogFail(SDK_libVTImgUtils_COMM_VTDirectDrawIsNull, "");
    const int W = image.GetWidth(), H = image.GetHeight();
    const PrintArea area = e->PrintAreaInUse();
    int x0 = area.offsetX, y0 = area.offsetY;
    const int cw = area.width, ch = area.height;
    const EngineConfig& cfg = SharedEngineConfig();
    const bool rotated = ImgUtilRotate180();
    // With the rotation on, the area is measured from the opposite corner and the margin settings
    // change sides with it.
    if (rotated) {
        x0 = W - x0 - cw;
        y0 = H - y0 - ch;
    }
    // Clamped for this job only: the settings keep what the configuration
    // says, so one narrow card does not turn the fix off for later jobs.
    const int T = std::max(0, std::min(rotated ? cfg.whiteDown : cfg.whiteTop, y0));
    const int B = std::max(0, std::min(rotated ? cfg.whiteTop : cfg.whiteDown, H - y0 - ch));
    const int Lm = std::max(0, std::min(rotated ? cfg.whiteLeft : cfg.whiteRight, x0));
    const int R = std::max(0, std::min(rotated ? cfg.whiteRight : cfg.whiteLeft, W - x0 - cw));
    // An image that does not fit these conditions is left unchanged and reported with 0, so the
    // colour conversion goes on.
    if (image.GetBpp() != 24 || x0 < 0 || y0 < 0 || x0 + cw > W || y0 + ch > H) return PrtLogFail(0, "");
    const size_t rowBytes = static_cast<size_t>(W) * 3;
    auto row = [&](int topDown) { return image.GetBits(H - 1 - topDown); };
    // Sources are read before they are overwritten: each copy goes outwards.
    for (int k = 0; k < T; ++k) {
        std::memmove(row(y0 - T + 2 * k), row(y0 + k), rowBytes);
        // In the last step source and target are the same row, which memmove allows and memcpy
        // does not.
        std::memmove(row(y0 - T + 2 * k + 1), row(y0 + k), rowBytes);
    }
    for (int k = 0; k < B; ++k) {
        std::memmove(row(y0 + ch + B - 1 - 2 * k), row(y0 + ch - 1 - k), rowBytes);
        std::memmove(row(y0 + ch + B - 2 - 2 * k), row(y0 + ch - 1 - k), rowBytes);
    }
    // Runs after the row copies and over the rows they added, so the corners are filled too.
    for (int y = y0 - T; y <= y0 + ch + B - 1; ++y) {
        uint8_t* p = row(y);
        for (int k = 0; k < Lm; ++k) {
            std::memmove(p + 3 * (x0 - Lm + 2 * k), p + 3 * (x0 + k), 3);
            std::memmove(p + 3 * (x0 - Lm + 2 * k + 1), p + 3 * (x0 + k), 3);
        }
        for (int k = 0; k < R; ++k) {
            std::memmove(p + 3 * (x0 + cw + R - 1 - 2 * k), p + 3 * (x0 + cw - 1 - k), 3);
            std::memmove(p + 3 * (x0 + cw + R - 2 - 2 * k), p + 3 * (x0 + cw - 1 - k), 3);
        }
    }
    return PrtLogFail(0, "");
}

}  // namespace VTDRAW
}  // namespace t710
