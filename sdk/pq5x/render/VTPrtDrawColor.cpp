// Colour profiles, tone adjustments and the halftoning entry points.
#define VT_LOG_SOURCE "VTPrtDrawImpl"
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>

#include "render/AlgorithmUtils.h"
#include "render/ImageCommUtils.h"
#include "render/LCMSUtils.h"
#include "render/LcmsRowConverter.h"
#include "render/VTPrtDrawImpl.h"
#include "render/VTTempImage.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

// Recolours, adjusts and halftones pictures in place, mostly the committed canvas picture.
// NeedCommitted guards the calls that work on that picture and gives separate codes for a null
// canvas and an uncommitted one. Brightness and contrast go through a 256-entry table, saturation
// through a luma and chroma round trip, and profile conversion through a cache of transforms
// shared by all contexts. Large pictures may be split among the helpers that HelpersFor returns,
// with a single-threaded path when there are none. One halftoning overload works on a queued
// element instead and so needs no commit.
VTRESULT NeedCommitted(CanvasContext* canvas) {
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

// Cuts the fraction off and then limits to 0..255: 236.5 gives 236, -3.2 gives 0 and 270.5 gives
// 255. Callers that want rounding add 0.5 beforehand.
uint8_t ClampByte(float v) {
    int i = static_cast<int>(v);  // trunc toward zero
    return static_cast<uint8_t>(i < 0 ? 0 : (i > 255 ? 255 : i));
}

// Runs every colour byte through the same table, so the image must have three bytes a pixel.
// Working by row leaves alone any padding past W * 3.
void ApplyTable(CxImage& img, const uint8_t table[256]) {
    const int32_t W = img.GetWidth(), H = img.GetHeight();
    for (int32_t y = 0; y < H; ++y) {
        uint8_t* p = img.GetBits(y);
        for (int32_t x = 0; x < W * 3; ++x) p[x] = table[p[x]];
    }
}

// Contrast c scales the distance from 128 by (c + 100) / 100, then brightness b is added. With b =
// 0 and c = 50, 200 becomes 72 * 1.5 + 128.5 = 236.5, stored as 236. With both 0 the table maps
// each value to itself, and c = -100 flattens everything to 128 + b.
void LightTable(int32_t b, int32_t c, uint8_t table[256]) {
    for (int i = 0; i < 256; ++i)
        table[i] = ClampByte(static_cast<float>(i - 128) * static_cast<float>(c + 100) / 100.0f +
                             static_cast<float>(b) + 128.0f + 0.5f);
}

// Made transforms by their profile files, as they were when read: building
// one costs more than applying it to a card, and a face is converted with
// the same pair again and again. A transform only reads its tables, so the
// stripes of a picture and other callers may apply it at once.
class IcmTransformCache {
public:
    using Transform = std::shared_ptr<void>;
    // Returns a shared transform, or null with *result set when it cannot be made. Failures are
    // not kept, so the next call tries again. Callers must hold the returned pointer while they
    // use it, since the cache may drop its own reference at any time.
    Transform Get(const char* from, const char* to, int32_t intent, VTRESULT* result) {
        *result = 0;
        const std::string key = Key(from, to, intent);
        // Held while a transform is built as well, so two callers wanting the same new pair build
        // it once. The cost is that callers with other pairs wait too.
        std::lock_guard<std::mutex> g(m_lock);
        for (auto it = m_items.begin(); !key.empty() && it != m_items.end(); ++it) {
            if (it->first != key) continue;
            // Moves the hit to the front, which keeps the list ordered by last use. splice relinks
            // the node without copying it, so the iterator is still good on the next line.
            m_items.splice(m_items.begin(), m_items, it);
            return it->second;
        }
        VTColorTransform t = nullptr;
        *result = LcmsGetTransform(from, LcmsFormatBGR8(), to, intent, &t);
        if (*result) return nullptr;
        // The deleter runs when the last holder lets go, which may be long after the cache has
        // evicted the item.
        Transform made(t, [](void* x) { LcmsDeleteTransform(x); });
        if (key.empty()) return made;  // a file that cannot be stated is read every time
        m_items.emplace_front(key, made);
        // Drops the pair unused for longest once a ninth is added. A conversion still running with
        // it keeps its own reference and is not disturbed.
        if (m_items.size() > kKept) m_items.pop_back();
        return made;
    }

private:
    static constexpr size_t kKept = 8;
    // Joins the intent with the path, size, modification time and inode of both files. A profile
    // rewritten or replaced under the same path thus gets a new key and is read afresh, while the
    // old entry ages out. If either file cannot be stated the key is empty, which makes Get skip
    // both lookup and storing.
    static std::string Key(const char* from, const char* to, int32_t intent) {
        std::string key = std::to_string(intent);
        for (const char* path : {from, to}) {
            struct stat st {};
            if (stat(path, &st) != 0) return std::string();
            key += '\n' + std::string(path) + '\n' + std::to_string(st.st_size) + ':' +
                   std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec) + ':' +
                   std::to_string(st.st_ino);
        }
        return key;
    }
    std::mutex m_lock;
    std::list<std::pair<std::string, Transform>> m_items;
};

IcmTransformCache& IcmTransforms() {
    // Created on first use, which the language makes safe between threads, and never deleted, so
    // no transform in it is torn down while the process exits.
    static IcmTransformCache* cache = new IcmTransformCache();  // outlives every draw context
    return *cache;
}

}  // namespace

VTRESULT DrawContextImpl::DoTransformIcmToIcm(CanvasContext* canvas, const char* szFromIcm, const char* szToIcm,
                                              int32_t iTransType) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    // from may point into this buffer, so it has to stay in scope until the transform has been
    // fetched.
    char sys[2048] = {0};
    const char* from = szFromIcm;
    if (!from || !*from) {
        int32_t size = sizeof sys;
        if (VTRESULT r = GetSysIcmFile(sys, &size)) {
            VT_LOG_ERROR("GetSysIcmFile failed![SysErr:%d ErrCode:%d]", static_cast<int>(VTResultSysErr(r)),
                         static_cast<int>(VTResultCode(r)));
            return r;
        }
        VT_LOG_INFO("szSysIcmBuffer : %s", sys);
        from = sys;
    }
    // Reached for null and for empty alike; the logged length tells them apart, -1 for null and 0
    // for empty.
    if (!szToIcm || !*szToIcm) {
        std::string msg = VTFormatString("The parameter of szToIcm is wrong. szToIcm:%p, ToIcmLen:%d.",
                                         static_cast<const void*>(szToIcm), szToIcm ? 0 : -1);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_WRONG_PARAMETER));
        return PRTDRAW_ERROR_WRONG_PARAMETER;
    }
    if (VTRESULT r = NeedCommitted(canvas)) return r;
    VTRESULT r = 0;
    // t holds a reference for the rest of the call, so eviction by another thread cannot free the
    // transform while the rows are being converted.
    const IcmTransformCache::Transform t = IcmTransforms().Get(from, szToIcm, iTransType, &r);
    if (r) {
        VT_LOG_ERROR("LcmsGetTransform failed![SysErr:%d ErrCode:%d]", static_cast<int>(VTResultSysErr(r)),
                     static_cast<int>(VTResultCode(r)));
        VT_LOG_ERROR("DoTransformIcmToIcmInner failed![SysErr:%d ErrCode:%d]", static_cast<int>(VTResultSysErr(r)),
                     static_cast<int>(VTResultCode(r)));
        return r;
    }
    CxImage& img = *canvas->m_pCanvas;
    const int32_t H = img.GetHeight();
    // Converts rows y0 up to but not including y1 in place. Each call makes its own
    // LcmsRowConverter, so stripes running side by side share only the transform.
    auto rows = [&](int32_t y0, int32_t y1) {
        LcmsRowConverter convert(t.get());
        for (int32_t y = y0; y < y1; ++y) convert.Row(img.GetBits(y), static_cast<uint32_t>(img.GetWidth()));
    };
    if (PlaneWorkers* helpers = HelpersFor(img.GetWidth(), H)) {
        // Several parts a helper: on a busy machine a helper that waits for
        // a processor leaves the parts it has not taken to the others.
        const int n = std::max(1, std::min(4 * helpers->Parts(), H / 16));
        // Each part ends where the next begins, so no row is missed or done twice. With H = 1000
        // and Parts() = 4, n is min(16, 62) = 16: part 0 takes rows 0 to 61, part 1 rows 62 to
        // 124, and part 15 ends at 999. A height below 16 gives H / 16 = 0, which the lower limit
        // lifts to one part. The product is taken in 64 bits so that a tall picture cannot
        // overflow it.
        helpers->Run(n, [&](int i) {
            rows(static_cast<int32_t>(static_cast<int64_t>(H) * i / n),
                 static_cast<int32_t>(static_cast<int64_t>(H) * (i + 1) / n));
        });
    } else {
        rows(0, H);
    }
    return 0;
}

// Shifts all three channels by the same amount. Clipping is final: 230 raised by 50 becomes 255,
// and lowering by 50 afterwards gives 205.
VTRESULT DrawContextImpl::ModifyBrightness(CanvasContext* canvas, int32_t iBrightness) {
    if (VTRESULT r = NeedCommitted(canvas)) return r;
    uint8_t table[256];
    LightTable(iBrightness, 0, table);
    ApplyTable(*canvas->m_pCanvas, table);
    return 0;
}

VTRESULT DrawContextImpl::ModifyContrast(CanvasContext* canvas, int32_t iContrast) {
    if (VTRESULT r = NeedCommitted(canvas)) return r;
    uint8_t table[256];
    LightTable(0, iContrast, table);
    ApplyTable(*canvas->m_pCanvas, table);
    return 0;
}

VTRESULT DrawContextImpl::ModifySaturation(CanvasContext* canvas, int32_t iSaturation) {
    if (VTRESULT r = NeedCommitted(canvas)) return r;
    uint8_t table[256];
    // Scales chroma around its neutral value 128: at iSaturation 50, 148 becomes 20 * 1.5 + 128.5
    // = 158.5, stored as 158. At -100 every entry is 128, which leaves only luma and turns the
    // picture grey.
    for (int j = 0; j < 256; ++j)
        table[j] = ClampByte(static_cast<float>(j - 128) * static_cast<float>(iSaturation + 100) / 100.0f + 128.5f);
    CxImage& img = *canvas->m_pCanvas;
    const int32_t W = img.GetWidth(), H = img.GetHeight();
    for (int32_t y = 0; y < H; ++y) {
        uint8_t* p = img.GetBits(y);
        for (int32_t x = 0; x < W; ++x, p += 3) {
            // Pixels lie blue, green, red. Luma and chroma are cut to whole bytes on the way, so
            // the round trip is not exact even at iSaturation 0: pure blue 255 gives Y 29 and U
            // 255 and comes back as 253.
            const float R = p[2], G = p[1], B = p[0];
            const uint8_t Y = ClampByte(0.299f * R + 0.587f * G + 0.114f * B);
            uint8_t U = ClampByte((B - Y) * 0.565f + 128.0f);
            uint8_t V = ClampByte((R - Y) * 0.713f + 128.0f);
            U = table[U];
            V = table[V];
            p[2] = ClampByte(Y + 1.403f * (V - 128.0f));
            p[1] = ClampByte(Y - 0.344f * (U - 128.0f) - 0.714f * (V - 128.0f));
            p[0] = ClampByte(Y + 1.770f * (U - 128.0f));
        }
    }
    return 0;
}

VTRESULT DrawContextImpl::UnsharpMask(CanvasContext* canvas, float fRadius, float fAmount, int32_t iThreshold) {
    if (VTRESULT r = NeedCommitted(canvas)) return r;
    CxImage& img = *canvas->m_pCanvas;
    PlaneWorkers* helpers = HelpersFor(img.GetWidth(), img.GetHeight());
    CxImage::PartRunner run;
    // Without helpers run stays empty and the part count passed below is 1.
    if (helpers) run = [helpers](int32_t n, const std::function<void(int32_t)>& part) { helpers->Run(n, part); };
    if (!img.UnsharpMask(fRadius, fAmount, iThreshold, run, helpers ? helpers->Parts() : 1)) {
        std::string msg = VTFormatString("CxImage unsharpmask failed! fRadius:%f, fAmount:%f, iThreshold:%d",
                                         static_cast<double>(fRadius), static_cast<double>(fAmount), iThreshold);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_MODIFY_UNSHARPMASK_FAILED));
        return PRTDRAW_ERROR_CXIMAGE_MODIFY_UNSHARPMASK_FAILED;
    }
    return 0;
}

namespace {
// Both callers have limited mode to 1..3, so default stands for mode 3. Only error diffusion is
// given the workers, and threshold matters only to mode 3. name is the format string of the
// failure log, so each text must keep its two %d.
VTRESULT RunAlgorithm(CxImage* img, int32_t mode, int32_t threshold, PlaneWorkers* workers) {
    VTRESULT r = 0;
    const char* name = "";
    switch (mode) {
    case 1: r = ErrorDiffusion(img, workers); name = "EDFProcess failed![SysErr:%d ErrCode:%d]"; break;
    case 2: r = Dither(img); name = "OrderDitherProcess failed![SysErr:%d ErrCode:%d]"; break;
    default: r = ThresholdProcess(img, threshold); name = "ThresholdProcess failed![SysErr:%d ErrCode:%d]"; break;
    }
    if (r) VTLogError(VT_LOG_SOURCE, "DrawContextImpl::ImageProcessingAlgorithm", __LINE__, name,
                      static_cast<int>(VTResultSysErr(r)), static_cast<int>(VTResultCode(r)));
    return r;
}
}  // namespace

VTRESULT DrawContextImpl::ImageProcessingAlgorithm(CanvasContext* canvas, int32_t iMode, int32_t iValueThreshold) {
    if (VTRESULT r = NeedCommitted(canvas)) return r;
    if (iMode < 1 || iMode > 3) {
        std::string msg = VTFormatString("The parameter of iMode(%d) is wrong. Range is [1, 3].", iMode);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_WRONG_PARAMETER));
        return PRTDRAW_ERROR_WRONG_PARAMETER;
    }
    CxImage* img = canvas->m_pCanvas.get();
    return RunAlgorithm(img, iMode, iValueThreshold, HelpersFor(img->GetWidth(), img->GetHeight()));
}

// Works on an element still in the queue, using the index a draw call reported. The index is
// checked before the mode, so with both wrong the index error is returned.
VTRESULT DrawContextImpl::ImageProcessingAlgorithm(CanvasContext* canvas, int32_t iImageIndex, int32_t iMode,
                                                   int32_t iValueThreshold) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("CanvasContext is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    const int32_t count = static_cast<int32_t>(canvas->m_vecDrawElemets.size());
    if (iImageIndex < 0 || iImageIndex >= count) {
        std::string msg = VTFormatString("Can't found the draw index. iImageIndex:%d, DrawElemets:%d.", iImageIndex,
                                         count);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_NOT_FOUND_DRAW_INDEX));
        return PRTDRAW_ERROR_NOT_FOUND_DRAW_INDEX;
    }
    if (iMode < 1 || iMode > 3) {
        std::string msg = VTFormatString("The parameter of iMode is wrong. The range is [1, 3]. iMode:%d.", iMode);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_WRONG_PARAMETER));
        return PRTDRAW_ERROR_WRONG_PARAMETER;
    }
    tDrawElement& e = canvas->m_vecDrawElemets[iImageIndex];
    // An element without a picture has nothing to halftone and counts as success.
    if (!e.pImage) return 0;
    CxImage* img = e.pImage.get();
    if (VTRESULT r = RunAlgorithm(img, iMode, iValueThreshold, HelpersFor(img->GetWidth(), img->GetHeight()))) return r;
    if (VTGetSaveTempImage()) {
        // Indexed directly by iMode, which starts at 1; the empty first entry keeps the labels in
        // step, and a new mode needs its label here.
        static const char* kLabels[] = {"", "EDFProcess", "OrderDitherProcess", "ThresholdProcess"};
        SaveTempImage(e.pImage.get(), "", kLabels[iMode], e.iDrawX, e.iDrawY, e.iDrawW, e.iDrawH, "");
    }
    return 0;
}

}  // namespace vtpq5x
