// Panel planes of a committed canvas: one byte a pixel, column by column.
#define VT_LOG_SOURCE "VTPrtDrawImpl"
#include <algorithm>
#include <cstring>

#include "render/AlgorithmUtils.h"
#include "render/ImageCommUtils.h"
#include "render/VTPrtDrawImpl.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

// Rows are walked in bands and columns in tiles, so the column-major writes
// stay within a few cache lines per band.
constexpr int32_t kTile = 64;

struct Rect {
    int32_t x0, y0, w, h;
};

VTRESULT CheckCanvas(CanvasContext* canvas) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    if (!canvas->m_pCanvas) {
        VT_LOG_ERROR_CODE("The canvas had not commit", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NOT_COMMITED));
        return PRTDRAW_ERROR_CANVAS_NOT_COMMITED;
    }
    return 0;
}

VTRESULT ExtractRect(CxImage* img, int32_t iX, int32_t iY, int32_t iW, int32_t iH, Rect& r) {
    int32_t W = 0, H = 0;
    if (VTRESULT e = GetImageSize(img, &W, &H)) {
        VT_LOG_ERROR("GetImageSize failed![SysErr:%d ErrCode:%d]", 0, static_cast<int>(VTResultCode(e)));
        return e;
    }
    if (iX == 0 && iY == 0 && iW == 0 && iH == 0) {
        r = Rect{0, 0, W, H};
        return 0;
    }
    const VTRESULT bad = PRTDRAW_ERROR_OUT_OF_REGION;
    r.x0 = std::max(iX, 0);
    if (r.x0 > W) {
        {
            const std::string msg = VTFormatString("Out of canvas region. iGetX:%d, iWidth:%d.", r.x0, W);
            VT_DETAIL_ERROR(msg.c_str(), bad);
        }
        return bad;
    }
    r.y0 = std::max(iY, 0);
    if (r.y0 > H) {
        {
            const std::string msg = VTFormatString("Out of canvas region. iGetY:%d, iHeight:%d.", r.y0, H);
            VT_DETAIL_ERROR(msg.c_str(), bad);
        }
        return bad;
    }
    if (iW <= 0 || iH <= 0) {
        {
            const std::string msg = VTFormatString("Out of canvas region. iW:%d, iH:%d.", iW, iH);
            VT_DETAIL_ERROR(msg.c_str(), bad);
        }
        return bad;
    }
    r.w = std::min(iW, W - r.x0);
    r.h = std::min(iH, H - r.y0);
    return 0;
}

// Byte offset of column x in a row, of the image or of its mirror.
struct Columns {
    int32_t width;
    bool mirror;
    size_t operator()(int32_t x) const { return 3 * static_cast<size_t>(mirror ? width - 1 - x : x); }
};

// A blocked transpose of r: per band of kTile rows, column after column,
// so each column's bytes are written in one run while the band's rows stay
// in the cache. strip(x, yTop, n, rows, off) gets the band's n row starts
// and the byte offset of column x in them; it returns whether any of those
// n pixels is inked, which marks the column in `inked`.
template <class Strip>
void ForEachStrip(CxImage& img, const Rect& r, bool mirror, std::vector<char>& inked, Strip&& strip) {
    const int32_t H = img.GetHeight();
    const Columns col{img.GetWidth(), mirror};
    const uint8_t* rows[kTile];
    for (int32_t by = r.y0; by < r.y0 + r.h; by += kTile) {
        const int32_t n = std::min(kTile, r.y0 + r.h - by);
        for (int32_t i = 0; i < n; ++i) rows[i] = img.GetBits(H - 1 - (by + i));
        for (int32_t x = r.x0; x < r.x0 + r.w; ++x)
            if (strip(x, by, n, rows, col(x))) inked[x - r.x0] = 1;
    }
}

bool NearWhite(const uint8_t* p) { return (p[0] > 252) & (p[1] > 252) & (p[2] > 252); }
bool White(const uint8_t* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }

// Moves the planes so the first inked column starts at offset 0.
void Trim(const std::vector<char>& inked, const Rect& r, int32_t& iX, int32_t& iW,
          std::initializer_list<std::pair<char*, int32_t*>> planes) {
    int32_t first = -1, last = -1;
    for (int32_t i = 0; i < r.w; ++i)
        if (inked[i]) {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) {
        for (auto& p : planes) *p.second = 0;
        return;
    }
    iX = r.x0 + first;
    iW = last - first + 1;
    const size_t len = static_cast<size_t>(iW) * r.h;
    for (auto& p : planes) {
        if (first > 0) std::memmove(p.first, p.first + static_cast<size_t>(first) * r.h, len);
        *p.second = static_cast<int32_t>(len);
    }
}

}  // namespace

VTRESULT DrawContextImpl::GetYMCData(CanvasContext* canvas, char* pY, int32_t* pYLen, char* pM,
                                     int32_t* pMLen, char* pC, int32_t* pCLen, int32_t& iX, int32_t iY,
                                     int32_t& iW, int32_t iH, int32_t bTrim, int32_t bMirror) {
    if (VTRESULT r = CheckCanvas(canvas)) return r;
    if (!pY || !pYLen || !pM || !pMLen || !pC || !pCLen) {
        std::string msg = VTFormatString(
            "The parameter is wrong. pYData:%p, pYDataLen:%p, pMData:%p, pMDataLen:%p, pCData:%p, pCDataLen:%p.",
            static_cast<void*>(pY), static_cast<void*>(pYLen), static_cast<void*>(pM), static_cast<void*>(pMLen),
            static_cast<void*>(pC), static_cast<void*>(pCLen));
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_WRONG_PARAMETER));
        return PRTDRAW_ERROR_WRONG_PARAMETER;
    }
    Rect r{};
    if (VTRESULT e = ExtractRect(canvas->m_pCanvas.get(), iX, iY, iW, iH, r)) return e;
    const int64_t need = static_cast<int64_t>(r.w) * r.h;
    if (*pYLen < need || *pMLen < need || *pCLen < need) {
        std::string msg = VTFormatString(
            "Not Enough buffer, iDataLen = %lld (%d * %d) [*pYDataLen: %d] [*pMDataLen : %d] [*pCDataLen : %d]",
            static_cast<long long>(need), r.w, r.h, *pYLen, *pMLen, *pCLen);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_NOT_ENOUGH_BUFFER));
        return PRTDRAW_ERROR_NOT_ENOUGH_BUFFER;
    }
    std::vector<char> inked(static_cast<size_t>(std::max(r.w, 0)), 0);
    ForEachStrip(*canvas->m_pCanvas, r, bMirror == 1, inked,
                 [&](int32_t x, int32_t by, int32_t n, const uint8_t* const* rows, size_t off) {
                     const size_t o = static_cast<size_t>(x - r.x0) * r.h + (by - r.y0);
                     uint8_t* y = reinterpret_cast<uint8_t*>(pY) + o;
                     uint8_t* m = reinterpret_cast<uint8_t*>(pM) + o;
                     uint8_t* c = reinterpret_cast<uint8_t*>(pC) + o;
                     unsigned ink = 0;  // not 0 once a pixel is not pure white
                     for (int32_t i = 0; i < n; ++i) {
                         const uint8_t* p = rows[i] + off;
                         y[i] = static_cast<uint8_t>(255 - p[0]);
                         m[i] = static_cast<uint8_t>(255 - p[1]);
                         c[i] = static_cast<uint8_t>(255 - p[2]);
                         ink |= (p[0] & p[1] & p[2]) ^ 255u;
                     }
                     return ink != 0;
                 });
    if (bTrim == 1) {
        Trim(inked, r, iX, iW, {{pY, pYLen}, {pM, pMLen}, {pC, pCLen}});
    } else {
        *pYLen = *pMLen = *pCLen = static_cast<int32_t>(need);
    }
    return 0;
}

VTRESULT DrawContextImpl::GetKDataCommon(CanvasContext* canvas, char* pK, int32_t* pKLen, int32_t& iX,
                                         int32_t iY, int32_t& iW, int32_t iH, int32_t bTrim, bool widen,
                                         bool mirror) {
    if (VTRESULT r = CheckCanvas(canvas)) return r;
    if (!pK || !pKLen) {
        std::string msg = VTFormatString("The parameter is wrong! pKData:%p, pKDataLen:%p.", static_cast<void*>(pK),
                                         static_cast<void*>(pKLen));
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_WRONG_PARAMETER));
        return PRTDRAW_ERROR_WRONG_PARAMETER;
    }
    Rect r{};
    CxImage& img = *canvas->m_pCanvas;
    if (VTRESULT e = ExtractRect(&img, iX, iY, iW, iH, r)) return e;
    const int64_t need = static_cast<int64_t>(r.w) * r.h;
    if (*pKLen < need) {
        std::string msg = VTFormatString("Not Enough buffer,iDataLen = %lld (%d * %d) [*pKDataLen: %d]",
                                         static_cast<long long>(need), r.w, r.h, *pKLen);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_NOT_ENOUGH_BUFFER));
        return PRTDRAW_ERROR_NOT_ENOUGH_BUFFER;
    }
    std::vector<char> inked(static_cast<size_t>(std::max(r.w, 0)), 0);
    ForEachStrip(img, r, mirror, inked,
                 [&](int32_t x, int32_t by, int32_t n, const uint8_t* const* rows, size_t off) {
                     uint8_t* k = reinterpret_cast<uint8_t*>(pK) + static_cast<size_t>(x - r.x0) * r.h + (by - r.y0);
                     unsigned ink = 0;
                     for (int32_t i = 0; i < n; ++i) {
                         const uint8_t* p = rows[i] + off;
                         const uint8_t v = NearWhite(p) ? 0 : 255;
                         k[i] = v;
                         ink |= v;
                     }
                     return ink != 0;
                 });
    if (widen) {
        // An isolated dark pixel between two white ones gets its neighbours at 250.
        const int32_t W = img.GetWidth(), H = img.GetHeight();
        const Columns col{W, mirror};
        for (int32_t y = r.y0; y < r.y0 + r.h; ++y) {
            const uint8_t* row = img.GetBits(H - 1 - y);
            for (int32_t x = r.x0; x < r.x0 + r.w; ++x) {
                if (x < 1 || x + 1 >= W) continue;
                const uint8_t* p = row + col(x);
                if (NearWhite(p) || !White(row + col(x - 1)) || !White(row + col(x + 1))) continue;
                auto put = [&](int32_t col, uint8_t v) {
                    if (col < r.x0 || col >= r.x0 + r.w) return;
                    pK[static_cast<size_t>(col - r.x0) * r.h + (y - r.y0)] = static_cast<char>(v);
                    inked[col - r.x0] = 1;
                };
                put(x - 1, 250);
                put(x, 255);
                put(x + 1, 250);
                ++x;
            }
        }
    }
    if (bTrim == 1) Trim(inked, r, iX, iW, {{pK, pKLen}});
    else *pKLen = static_cast<int32_t>(need);
    return 0;
}

VTRESULT DrawContextImpl::GetKData(CanvasContext* canvas, char* pK, int32_t* pKLen, int32_t& iX, int32_t iY,
                                   int32_t& iW, int32_t iH, int32_t bTrim, int32_t bMirror) {
    return GetKDataCommon(canvas, pK, pKLen, iX, iY, iW, iH, bTrim, false, bMirror == 1);
}

VTRESULT DrawContextImpl::GetKDataEx(CanvasContext* canvas, char* pK, int32_t* pKLen, int32_t& iX, int32_t iY,
                                     int32_t& iW, int32_t iH, int32_t bTrim, int32_t bMirror) {
    return GetKDataCommon(canvas, pK, pKLen, iX, iY, iW, iH, bTrim, true, bMirror == 1);
}

VTRESULT DrawContextImpl::GetHeatingData(CanvasContext* canvas, char* pData, int32_t* pLen, int32_t iValue,
                                         int32_t& iX, int32_t iY, int32_t& iW, int32_t iH, int32_t bMirror) {
    if (VTRESULT r = CheckCanvas(canvas)) return r;
    if (!pData || !pLen) {
        std::string msg = VTFormatString("The parameter is wrong. pData:%p, pDataLen:%p.", static_cast<void*>(pData),
                                         static_cast<void*>(pLen));
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_WRONG_PARAMETER));
        return PRTDRAW_ERROR_WRONG_PARAMETER;
    }
    Rect r{};
    if (VTRESULT e = ExtractRect(canvas->m_pCanvas.get(), iX, iY, iW, iH, r)) return e;
    const int64_t need = static_cast<int64_t>(r.w) * r.h;
    if (*pLen < need) {
        std::string msg = VTFormatString("Not Enough buffer,iDataLen = %lld (%d * %d) [*pDataLen: %d]",
                                         static_cast<long long>(need), r.w, r.h, *pLen);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_NOT_ENOUGH_BUFFER));
        return PRTDRAW_ERROR_NOT_ENOUGH_BUFFER;
    }
    const uint8_t value = static_cast<uint8_t>(iValue & 0xFF);
    std::vector<char> unused(static_cast<size_t>(std::max(r.w, 0)), 0);
    ForEachStrip(*canvas->m_pCanvas, r, bMirror == 1, unused,
                 [&](int32_t x, int32_t by, int32_t n, const uint8_t* const* rows, size_t off) {
                     uint8_t* d = reinterpret_cast<uint8_t*>(pData) + static_cast<size_t>(x - r.x0) * r.h + (by - r.y0);
                     for (int32_t i = 0; i < n; ++i) {
                         const uint8_t* p = rows[i] + off;
                         d[i] = (p[0] & p[1] & p[2]) == 255 ? 0 : value;
                     }
                     return false;
                 });
    *pLen = static_cast<int32_t>(need);
    return 0;
}

}  // namespace vtpq5x
