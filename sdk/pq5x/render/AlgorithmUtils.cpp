#define VT_LOG_SOURCE "AlgorithmUtils"
#include "render/AlgorithmUtils.h"

#include <vector>

#include "render/ImageCommUtils.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

using cximage::CxImage;

namespace {
const int kDither[5][5] = {
    {21, 19, 11, 16, 22}, {13, 5, 3, 8, 20}, {9, 1, 0, 2, 10}, {18, 7, 4, 6, 14}, {24, 15, 12, 17, 23}};

void Detail(const std::string& msg, VTRESULT r) { VT_DETAIL_ERROR(msg.c_str(), r); }

int16_t Wrap16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)); }
}  // namespace

bool CheckKData(const uint8_t* p) {
    if (!p) {
        VT_LOG_ERROR_CODE("pKData is NULL!", static_cast<VTRESULT>(COMM_ERROR_CODE_NULL_POINT));
        return false;
    }
    return p[0] > 252 && p[1] > 252 && p[2] > 252;
}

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
            int grey = (306 * p[2] + 601 * p[1] + 117 * p[0]) >> 10;
            uint8_t v = grey < threshold ? 0 : 255;
            p[0] = p[1] = p[2] = v;
        }
    }
    return 0;
}

VTRESULT ErrorDiffusion(CxImage* image) {
    if (!image) {
        VT_LOG_ERROR_CODE("Image handle is 0!", static_cast<VTRESULT>(PRTDRAW_ERROR_IMAGE_HANDLE_NULL));
        return PRTDRAW_ERROR_IMAGE_HANDLE_NULL;
    }
    const int32_t W = image->GetWidth(), H = image->GetHeight();
    if (!image->Resample(W / 2, H / 2, 1)) {
        Detail(VTFormatString("Failed to call CxImage::Resample at ErrorDiffusion. iWidth:%d, iHeight:%d.", W, H),
               PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED;
    }
    if (!image->GrayScale()) {
        Detail("CxImage gray scale failed!", PRTDRAW_ERROR_CXIMAGE_GRAY_SCALE_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_GRAY_SCALE_FAILED;
    }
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
        for (int32_t x = 0; x < w; ++x) o[x] = p[3 * x];
    }
    for (int32_t ty = 0; ty < h; ++ty) {
        uint8_t* p = image->GetBits(h - 1 - ty);
        int16_t* row = &buf[static_cast<size_t>(ty) * w];
        for (int32_t x = 0; x < w; ++x) {
            uint8_t out;
            if (ty == h - 1 || x == 0 || x == w - 1) {
                out = 255;
            } else {
                const int32_t v = row[x];
                out = v < 0 ? 0 : 255;
                const int32_t e = v - out;
                int16_t* next = row + w;
                row[x + 1] = Wrap16(row[x + 1] + 7 * e / 16);
                next[x - 1] = Wrap16(next[x - 1] + 3 * e / 16);
                next[x] = Wrap16(next[x] + 5 * e / 16);
                next[x + 1] = Wrap16(next[x + 1] + e / 16);
            }
            p[3 * x] = p[3 * x + 1] = p[3 * x + 2] = out;
        }
    }
    if (!image->Resample(W, H, 1)) {
        Detail(VTFormatString("Failed to call CxImage::Resample at ErrorDiffusion. iOrgWidth:%d, iOrgHeight:%d.", W, H),
               PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED);
        return PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED;
    }
    return 0;
}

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
    for (int k = 0; k < 25; ++k)
        for (int v = 0; v < 256; ++v)
            decide[k][v] = static_cast<float>(v) / 7.3f > static_cast<float>(k) ? 255 : 0;
    const int32_t w = image->GetWidth(), h = image->GetHeight();
    for (int32_t ty = 0; ty < h; ++ty) {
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
