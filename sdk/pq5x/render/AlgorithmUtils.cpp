// Turns a picture into pure black and white in place, by one of three independent routes: a fixed
// threshold, error diffusion at half size, or a repeating 5 x 5 pattern. Diffusion takes a
// one-pass path when both halved sides are at least one pixel and the picture is or can be made
// 24-bit, and goes through the picture's own resampling otherwise. Both paths hand DiffuseRows
// 16-bit greys with the top row first, while the picture stores its bottom row first, hence the
// flipped row indexes. Workers share only the row loops before and after the diffusion, because
// each diffused row depends on the one above it.
#define VT_LOG_SOURCE "AlgorithmUtils"
#include "render/AlgorithmUtils.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "render/DiffusionRows.h"
#include "render/ImageCommUtils.h"
#include "render/PlaneWorkers.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

using cximage::CxImage;

namespace {
// Each number from 0 to 24 appears once and picks a row of Dither's decision table, so a value
// outside that range would read past the table. The lowest numbers sit in the middle and turn
// white first, so the white dot of a cell grows outwards from its centre as the grey gets lighter.
const int kDither[5][5] = {
    {21, 19, 11, 16, 22}, {13, 5, 3, 8, 20}, {9, 1, 0, 2, 10}, {18, 7, 4, 6, 14}, {24, 15, 12, 17, 23}};

void Detail(const std::string& msg, VTRESULT r) { VT_DETAIL_ERROR(msg.c_str(), r); }

}  // namespace

// All three bytes have to pass: 253, 253, 253 gives true, 253, 253, 252 gives false. A null
// pointer is logged and also gives false, so the caller can't tell it from a dark pixel.
bool CheckKData(const uint8_t* p) {
    if (!p) {
        VT_LOG_ERROR_CODE("pKData is NULL!", static_cast<VTRESULT>(COMM_ERROR_CODE_NULL_POINT));
        return false;
    }
    return p[0] > 252 && p[1] > 252 && p[2] > 252;
}

// Greys below the threshold become black and the threshold itself becomes white, so 0 or less
// turns the whole picture white and 256 or more turns it black.
VTRESULT ThresholdProcess(CxImage* image, int32_t threshold) {
    if (!image) {
        VT_LOG_ERROR_CODE("Image handle is 0!", static_cast<VTRESULT>(PRTDRAW_ERROR_IMAGE_HANDLE_NULL));
        return PRTDRAW_ERROR_IMAGE_HANDLE_NULL;
    }
    if (!image->IsValid()) {
        VT_LOG_ERROR_CODE("The cximage object is valid.", static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_NOT_VALID));
        return PRTDRAW_ERROR_CXIMAGE_NOT_VALID;
    }
    if (image->GetBpp() != 24) image->IncreaseBpp(24);
    const int32_t bpp = GetImageBytesPerPixel(image);
    if (bpp != 3) VT_LOG_ERROR("The cximage iBytespp is not 3");
    const int32_t W = image->GetWidth(), H = image->GetHeight();
    for (int32_t y = 0; y < H; ++y) {
        uint8_t* p = image->GetBits(y);
        for (int32_t x = 0; x < W; ++x, p += 3) {
            // The bytes lie blue, green, red. The weights add up to 1024, so the shift by 10
            // brings the sum back to 0..255 and white stays exactly 255. Blue 10, green 20, red 30
            // gives 22370 >> 10 = 21: black for a threshold of 22, white for 21.
            int grey = (306 * p[2] + 601 * p[1] + 117 * p[0]) >> 10;
            uint8_t v = grey < threshold ? 0 : 255;
            p[0] = p[1] = p[2] = v;
        }
    }
    return 0;
}

namespace {

// The source index of each of n nearest-neighbour samples of m, as the
// picture's resampling (mode 1) takes them.
std::vector<int32_t> NearestOf(int32_t m, int32_t n) {
    // Single precision and truncation are part of the result, since these indexes have to match
    // the resampling's. Five samples of 2 have a scale of 0.4 and give 0, 0, 0, 1, 1; two samples
    // of 5 give 0 and 2. The clamp to m - 1 guards against rounding past the end.
    const float scale = static_cast<float>(m) / n;
    std::vector<int32_t> at(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) at[static_cast<size_t>(i)] = std::min(m - 1, static_cast<int32_t>(i * scale));
    return at;
}

// Runs part(i) for i from 0 to n - 1 on the helpers, or here without them.
void Parts(PlaneWorkers* workers, int n, const std::function<void(int)>& part) {
    // Callers use the results as soon as this returns, so they rely on Run coming back only when
    // all parts are done. The parts may overlap in time, so each may write only its own rows.
    if (workers && n > 1) {
        workers->Run(n, part);
        return;
    }
    for (int i = 0; i < n; ++i) part(i);
}

// Rows from..to of the i-th of n runs of `rows`.
std::pair<int32_t, int32_t> RunOf(int32_t rows, int i, int n) {
    // The end is exclusive and equals the start of the next run, so the runs cover the rows
    // without gap or overlap: 10 rows in 3 runs are 0-3, 3-6 and 6-10. With more runs than rows
    // some are empty. The product is taken in 64 bits so that it can't overflow.
    return {static_cast<int32_t>(int64_t{rows} * i / n), static_cast<int32_t>(int64_t{rows} * (i + 1) / n)};
}

// The half-resolution diffusion in one pass over a 24-bit picture, without
// the pictures between the steps: what halving it (nearest), the grey of
// each pixel, the diffusion and doubling it back (nearest) give, byte for
// byte, alpha included.
void DiffuseHalved(CxImage& image, PlaneWorkers* workers) {
    // Needs a 24-bit picture with w and h above zero, which ErrorDiffusion checks first. An odd
    // side loses its last half: W = 5 gives w = 2, downX 0, 2 and upX 0, 0, 0, 1, 1.
    const int32_t W = image.GetWidth(), H = image.GetHeight(), w = W / 2, h = H / 2;
    const std::vector<int32_t> downX = NearestOf(W, w), downY = NearestOf(H, h);
    const std::vector<int32_t> upX = NearestOf(w, W), upY = NearestOf(h, H);
    const int parts = workers ? workers->Parts() : 1;
    // Rows top first; the picture's rows are kept bottom up.
    std::vector<int16_t> grey(static_cast<size_t>(w) * h);
    // Starts white because DiffuseRows leaves the first and last columns and the bottom row
    // undecided, and decides nothing at all when w is below 3 or h below 2.
    std::vector<uint8_t> ink(grey.size(), 255);
    Parts(workers, parts, [&](int i) {
        const auto run = RunOf(h, i, parts);
        for (int32_t ty = run.first; ty < run.second; ++ty) {
            // Row ty counts from the top, so it is flipped before the lookup. The greys are signed
            // 16-bit because the diffusion adds negative errors to them in place.
            const uint8_t* src = image.GetBits(downY[static_cast<size_t>(h - 1 - ty)]);
            int16_t* o = grey.data() + static_cast<size_t>(ty) * w;
            for (int32_t x = 0; x < w; ++x) {
                const uint8_t* p = src + 3 * static_cast<size_t>(downX[static_cast<size_t>(x)]);
                o[x] = static_cast<int16_t>((p[0] * 117 + p[1] * 601 + p[2] * 306) >> 10);
            }
        }
    });
    // Runs on this thread alone. All source pixels have been read into grey by now, so the picture
    // can be overwritten below.
    DiffuseRows<uint8_t>(grey.data(), ink.data(), w, h, 0, 255);
    // Alpha isn't diffused: it only goes through the halving and doubling, as two chained lookups.
    // It is built in a separate buffer because writing in place would overwrite rows that are
    // still to be read.
    std::vector<uint8_t> alpha;
    if (image.AlphaIsValid()) {
        const uint8_t* a = image.AlphaGetPointer();
        alpha.resize(static_cast<size_t>(W) * H);
        for (int32_t y = 0; y < H; ++y) {
            const uint8_t* from = a + static_cast<size_t>(downY[static_cast<size_t>(upY[static_cast<size_t>(y)])]) * W;
            uint8_t* to = alpha.data() + static_cast<size_t>(y) * W;
            for (int32_t x = 0; x < W; ++x) to[x] = from[downX[static_cast<size_t>(upX[static_cast<size_t>(x)])]];
        }
    }
    // An even width doubles each column: two pixels a value.
    bool doubled = W == 2 * w;
    // Confirms the float-derived indexes really are 0, 0, 1, 1, 2, 2 and so on before the faster
    // pair writer is used, which assumes exactly that layout.
    for (int32_t x = 0; doubled && x < W; ++x) doubled = upX[static_cast<size_t>(x)] == x / 2;
    Parts(workers, parts, [&](int i) {
        const auto run = RunOf(H, i, parts);
        std::vector<uint8_t> row(static_cast<size_t>(W));
        for (int32_t y = run.first; y < run.second; ++y) {
            uint8_t* d = image.GetBits(y);
            // Rows that double the same half row are copies of the first.
            if (y > run.first && upY[static_cast<size_t>(y)] == upY[static_cast<size_t>(y) - 1]) {
                std::memcpy(d, image.GetBits(y - 1), 3 * static_cast<size_t>(W));
                continue;
            }
            // upY counts from the bottom like the picture, ink from the top, so the half row is
            // flipped.
            const uint8_t* s = ink.data() + static_cast<size_t>(h - 1 - upY[static_cast<size_t>(y)]) * w;
            if (doubled) {
                GreyToPixelPairs(s, d, w);
                continue;
            }
            for (int32_t x = 0; x < W; ++x) row[static_cast<size_t>(x)] = s[upX[static_cast<size_t>(x)]];
            GreyToPixels(row.data(), d, W);
        }
    });
    if (!alpha.empty()) std::memcpy(image.AlphaGetPointer(), alpha.data(), alpha.size());
    // As a picture made anew by the resampling.
    image.SetTransIndex(-1);
    image.SetLastError(std::string());
}

}  // namespace

// Works in place, and an error return doesn't undo the steps already taken, so after a failure the
// picture may already be changed.
VTRESULT ErrorDiffusion(CxImage* image, PlaneWorkers* workers) {
    if (!image) {
        VT_LOG_ERROR_CODE("Image handle is 0!", static_cast<VTRESULT>(PRTDRAW_ERROR_IMAGE_HANDLE_NULL));
        return PRTDRAW_ERROR_IMAGE_HANDLE_NULL;
    }
    const int32_t W = image->GetWidth(), H = image->GetHeight();
    // The picture halved, made grey, diffused and doubled back, in one pass
    // where halving it cannot fail; the steps one by one otherwise.
    if (image->IsValid() && W / 2 > 0 && H / 2 > 0 && (image->GetBpp() == 24 || image->IncreaseBpp(24)) &&
        image->GetBpp() == 24) {
        DiffuseHalved(*image, workers);
        return 0;
    }
    if (!image->Resample(W / 2, H / 2, 1)) {
        Detail(VTFormatString("Failed to call CxImage::Resample at ErrorDiffusion. iWidth:%d, iHeight:%d.", W, H),
               PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED;
    }
    if (!image->GrayScale()) {
        Detail("CxImage gray scale failed!", PRTDRAW_ERROR_CXIMAGE_GRAY_SCALE_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_GRAY_SCALE_FAILED;
    }
    // The loops below address three bytes per pixel, so a picture of another depth after GrayScale
    // has to be raised to 24 bits first.
    if (image->GetBpp() != 24 && !image->IncreaseBpp(24)) {
        Detail("CxImage increase bpp failed!", PRTDRAW_ERROR_CXIMAGE_INCREASEBPP_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_INCREASEBPP_FAILED;
    }
    const int32_t w = image->GetWidth(), h = image->GetHeight();
    std::vector<int16_t> buf;
    try {
        buf.resize(static_cast<size_t>(w) * h);
    } catch (const std::bad_alloc&) {
        Detail(VTFormatString("The pointer of pInputImage is null. iWidth:%d, iHeight:%d.", w, h),
               COMM_ERROR_CODE_ALLOC_MEMORY_FAILED);
        return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    }
    for (int32_t ty = 0; ty < h; ++ty) {
        const uint8_t* p = image->GetBits(h - 1 - ty);
        int16_t* o = &buf[static_cast<size_t>(ty) * w];
        // The picture is grey by now, so its three bytes are equal and the first is enough.
        for (int32_t x = 0; x < w; ++x) o[x] = p[3 * x];
    }
    std::vector<uint8_t> ink(buf.size(), 255);
    DiffuseRows<uint8_t>(buf.data(), ink.data(), w, h, 0, 255);
    for (int32_t ty = 0; ty < h; ++ty) {
        uint8_t* p = image->GetBits(h - 1 - ty);
        const uint8_t* s = &ink[static_cast<size_t>(ty) * w];
        for (int32_t x = 0; x < w; ++x) p[3 * x] = p[3 * x + 1] = p[3 * x + 2] = s[x];
    }
    // Back to the size taken before halving, with the same nearest mode 1, so that no greys appear
    // between black and white.
    if (!image->Resample(W, H, 1)) {
        Detail(VTFormatString("Failed to call CxImage::Resample at ErrorDiffusion. iOrgWidth:%d, iOrgHeight:%d.", W, H),
               PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED;
    }
    return 0;
}

// Makes the picture grey, then compares each pixel with the matrix entry at its position, the 5 x
// 5 cell repeating from the top left corner. Pixels don't influence each other, unlike in
// ErrorDiffusion.
VTRESULT Dither(CxImage* image) {
    if (!image) {
        VT_LOG_ERROR_CODE("Image handle is 0!", static_cast<VTRESULT>(PRTDRAW_ERROR_IMAGE_HANDLE_NULL));
        return PRTDRAW_ERROR_IMAGE_HANDLE_NULL;
    }
    if (!image->GrayScale()) {
        Detail("Failed to call cximage GrayScale.", PRTDRAW_ERROR_CXIMAGE_GRAY_SCALE_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_GRAY_SCALE_FAILED;
    }
    if (!image->IncreaseBpp(24)) {
        Detail("Failed to call cximage IncreaseBpp.", PRTDRAW_ERROR_CXIMAGE_INCREASEBPP_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_INCREASEBPP_FAILED;
    }
    if (!image->Light(0, 0)) {
        Detail("Failed to call cximage Light.", PRTDRAW_ERROR_CXIMAGE_LIGHT_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_LIGHT_FAILED;
    }
    // The float test per grey level and matrix entry, computed once: the
    // same comparisons as per pixel, without a division in the loop.
    uint8_t decide[25][256];
    // A pixel is white where v / 7.3 exceeds the matrix entry. Grey 100 gives 13.7, so entries 0
    // to 13 turn white, 14 of the 25 in a cell. Grey 0 is black everywhere, since 0 > 0 fails, and
    // from 176 (24.1) upwards all entries are white.
    for (int k = 0; k < 25; ++k)
        for (int v = 0; v < 256; ++v)
            decide[k][v] = static_cast<float>(v) / 7.3f > static_cast<float>(k) ? 255 : 0;
    const int32_t w = image->GetWidth(), h = image->GetHeight();
    for (int32_t ty = 0; ty < h; ++ty) {
        // Rows are taken from the top, so the pattern is anchored at the top edge whatever the
        // height; counting stored rows would shift it with h % 5.
        uint8_t* p = image->GetBits(h - 1 - ty);
        const int* m = kDither[ty % 5];
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t out = decide[m[x % 5]][p[3 * x]];
            p[3 * x] = p[3 * x + 1] = p[3 * x + 2] = out;
        }
    }
    return 0;
}

}  // namespace vtpq5x
