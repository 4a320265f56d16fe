/*
 * Keeps one ImgUtilJobParam for each thread that asks and turns the setters' calls into changes of
 * it. A process-wide registry owns the settings; a thread slot holds only a raw pointer, valid
 * while its generation matches g_generation. Thread end marks an entry finished, and a later first
 * use by another thread frees such entries once enough have piled up. Regions arrive in
 * millimetres and are stored as plane lines and bytes, so the print area, the orientation and the
 * rotation switch must be set before a region is added.
 */
#include "render/T710JobParam.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

#include "render/T710CanvasEngine.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"

namespace t710 {
namespace VTDRAW {

namespace {

// purgeMutex is taken before mutex. An entry's key is the address its unique_ptr owns, and the
// bool is true until the thread that made it ends.
struct Registry {
    std::mutex mutex;
    std::mutex purgeMutex;  // only tried
    std::map<ImgUtilJobParam*, std::pair<std::unique_ptr<ImgUtilJobParam>, bool>> entries;
};

Registry& TheRegistry() {
    static Registry* r = new Registry();  // outlives thread exits at process end
    return *r;
}

std::atomic<uint64_t> g_generation{1};

// Thread end (ReleaseTLSImgUtil): the entry is marked finished.
struct Slot {
    ImgUtilJobParam* param = nullptr;
    uint64_t generation = 0;
    // The lookup compares addresses and never reads through param, which may have been freed
    // between the generation test and the lock.
    ~Slot() {
        if (!param || generation != g_generation.load()) return;
        Registry& r = TheRegistry();
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.entries.find(param);
        if (it != r.entries.end()) it->second.second = false;
    }
};
thread_local Slot t_slot;

constexpr size_t kPurgeAbove = 20;


int RoundMm(double mm) { return RoundDots(mm, 600.0); }

// Declares a local named frame and may return from the enclosing function, so it goes first in
// functions that return an int code.
#define JOB_SCOPE(name)                                  \
    T710OpFrame frame(name);                             \
    if (frame.status() != 0) return frame.status()

// The 600-dpi retransfer planes: lines run from the far edge, a portrait
// card turns within the job's colour plane.
void RetransferPlane(const ImgUtilJobParam& job, Panel, int, RegionPlane& out) {
    out.turnLines = job.colourLines;
    out.turnBytes = job.colourBytes;
    out.mirrorLines = true;
    out.lines = 2112;
    out.bytes = 1324;
}

ImgUtilJobParam* ThreadJob() { return GetTLSImgUtil(false); }

const RegionRules kRetransferRegions = {600.0,
                                        &ThreadJob,
                                        SDK_libVTImgUtils_COMM_VTDirectDrawIsNull,
                                        SDK_libVTImgUtils_COMM_GetFilmExtSettingReturnIsNull,
                                        SDK_libVTImgUtils_COMM_InvalidParameter,
                                        "",
                                        &RetransferPlane};

int AddRegion(Panel panel, uint8_t kind, double x, double y, double w, double h, uint8_t isFront,
              uint8_t isMeansErase) {
    return AddPrintRegion(kRetransferRegions, panel, kind, x, y, w, h, isFront, isMeansErase);
}

}  // namespace

int RoundDots(double mm, double dpi) {
    // Held within an int: a huge length is refused by the callers' bounds
    // rather than overflowing here.
    const double v = std::max(-1e9, std::min(1e9, mm * dpi / 25.4));
    // The cast cuts towards zero, so the added half does the rounding: 10 mm at 600 dpi is 236.22,
    // then 236.72, then 236.
    return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5);
}

int AddPrintRegion(const RegionRules& rules, Panel panel, uint8_t kind, double x, double y, double w, double h,
                   uint8_t isFront, uint8_t isMeansErase) {
    VTDirectDrawEngine* engine = GetTLSEngine(true);
    if (!engine) return PrtLogFail(rules.noEngine, "");
    ImgUtilJobParam* p = rules.settings();
    if (!p) return PrtLogFail(rules.noSettings, "");
    const int side = isFront ? 0 : 1;
    std::vector<PrintRegion>* list = panel == Panel::Overlay  ? &p->overlayRegions[side]
                                     : panel == Panel::Colour ? &p->colourRegions[side]
                                                              : &p->blackRegions[side];
    uint8_t* erase = panel == Panel::Overlay  ? &p->overlayErase[side]
                     : panel == Panel::Colour ? &p->colourErase[side]
                                              : &p->blackErase[side];
    // Comes before the rounding, since a NaN would leave the clamp in RoundDots as an ordinary
    // number.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h))
        return PrtLogFail(rules.invalid, rules.negativeText);
    if (x == 0 && y == 0 && w == 0 && h == 0) {
        list->clear();
        if (panel == Panel::Colour) p->colourBlackRemoval[side] = 0;
        return PrtLogFail(0, "");
    }
    const int px = RoundDots(x, rules.dpi), py = RoundDots(y, rules.dpi);
    const int pw = RoundDots(w, rules.dpi), ph = RoundDots(h, rules.dpi);
    const PrintArea area = engine->PrintAreaInUse();
    const int ox = area.offsetX, oy = area.offsetY;
    // 64 bits hold the sums and the lineFactor products of values that RoundDots lets reach 1e9.
    const int64_t ax = static_cast<int64_t>(px) + ox, ay = static_cast<int64_t>(py) + oy;
    if (ax < 0 || ay < 0 || pw < 0 || ph < 0) return PrtLogFail(rules.invalid, rules.negativeText);
    RegionPlane plane;
    rules.plane(*p, panel, side, plane);
    // Along the lines and across them; a portrait card turns a quarter.
    const bool portrait = engine->portrait == 1;
    int64_t fl = portrait ? ay : ax, lc = portrait ? ph : pw;
    int64_t fb = portrait ? plane.turnBytes - pw - ax : ay, bc = portrait ? pw : ph;
    if (plane.mirrorLines) fl = plane.turnLines - lc - fl;
    fl *= plane.lineFactor;
    lc *= plane.lineFactor;
    // Four zeros were handled above, so any other region without width or height is refused here.
    if (fl < 0 || fb < 0 || lc <= 0 || bc <= 0 || fl + lc > plane.lines || fb + bc > plane.bytes)
        return PrtLogFail(rules.invalid, "");
    // Follows the bounds check, so a refused region leaves the list and its erase meaning as they
    // were.
    if (*erase != isMeansErase) {
        list->clear();
        if (panel == Panel::Colour) p->colourBlackRemoval[side] = 0;
        *erase = isMeansErase;
    }
    if (SharedEngineConfig().rotate180) {
        fl = plane.lines - fl - lc;
        fb = plane.bytes - fb - bc;
    }
    PrintRegion r;
    r.firstLine = static_cast<int32_t>(fl);
    r.firstByte = static_cast<int32_t>(fb);
    r.lineCount = static_cast<int32_t>(lc);
    r.byteCount = static_cast<int32_t>(bc);
    r.kind = panel == Panel::Colour ? kind : 0;
    list->push_back(r);
    // With an erase meaning of 1 the latest kind decides; otherwise one region of kind 1 turns the
    // removal on and later ones of kind 0 leave it on.
    if (panel == Panel::Colour) {
        if (isMeansErase == 1) p->colourBlackRemoval[side] = kind;
        else if (kind == 1) p->colourBlackRemoval[side] = 1;
    }
    return PrtLogFail(0, "");
}

int HalfFilmOffsetRefused() {
    return PrtLogFail(SDK_libVTImgUtils_CombinePrint_HalfFilmOffsetIsInvalid,
                      "\xB0\xEB\xB8\xF1\xC9\xAB\xB4\xF8\xC6\xAB\xD2\xC6\xC1\xBF\xCE\xDE\xD0\xA7\xA3\xAC\xD0\xE8\xB2\xBB\xB4\xF3\xD3\xDA" "43.0106\xBA\xC1\xC3\xD7");
}

// The registry keeps ownership. The pointer must not be kept past the thread's end or a
// FreeAllTLSImgUtil; after the latter the next creating call starts again from the defaults.
ImgUtilJobParam* GetTLSImgUtil(bool noCreate) {
    if (t_slot.param && t_slot.generation == g_generation.load()) return t_slot.param;
    if (noCreate) return nullptr;
    auto p = std::make_unique<ImgUtilJobParam>();
    ImgUtilJobParam* raw = p.get();
    {
        Registry& r = TheRegistry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.entries.emplace(raw, std::make_pair(std::move(p), true));
    }
    t_slot.param = raw;
    t_slot.generation = g_generation.load();
    // Outside the block above because PurgeTLSImgUtil locks the same non-recursive mutex. The new
    // entry is marked in use and so survives.
    PurgeTLSImgUtil();
    return raw;
}

void PurgeTLSImgUtil() {
    Registry& r = TheRegistry();
    std::unique_lock<std::mutex> purge(r.purgeMutex, std::try_to_lock);
    if (!purge.owns_lock()) return;
    std::lock_guard<std::mutex> lock(r.mutex);
    // With 20 entries or fewer, finished ones stay; the 21st lets them all go.
    if (r.entries.size() <= kPurgeAbove) return;
    for (auto it = r.entries.begin(); it != r.entries.end();) {
        if (!it->second.second) it = r.entries.erase(it);
        else ++it;
    }
}

void FreeAllTLSImgUtil() {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.entries.clear();
    ++g_generation;
}

size_t RegisteredImgUtils() {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.entries.size();
}

// The configuration's EntireRotate180 and PrnOutput land in the same values.
bool ImgUtilRotate180() { return SharedEngineConfig().rotate180; }
int ImgUtilPrnOutput() { return SharedEngineConfig().prnOutput ? 1 : 0; }

int ImgUtilSetHalfFilmOffset(double mm) {
    JOB_SCOPE("ImgUtilSetHalfFilmOffset");
    ImgUtilJobParam* p = GetTLSImgUtil(false);
    if (!p) return PrtLogFail(SDK_libVTImgUtils_COMM_GetFilmExtSettingReturnIsNull, "");
    if (!std::isfinite(mm) || mm > kMaxHalfFilmOffsetMm) return HalfFilmOffsetRefused();
    // The largest accepted offset, 43.0106 mm, is 1015.998 dots and becomes 1016.
    p->halfPanelOffset = RoundMm(mm);
    return PrtLogFail(0, "");
}

int ImgUtilPrintRgnSet4O(double x, double y, double w, double h, uint8_t isFront, uint8_t isMeansErase) {
    JOB_SCOPE("ImgUtilPrintRgnSet4O");
    return AddRegion(Panel::Overlay, 0, x, y, w, h, isFront, isMeansErase);
}

int ImgUtilPrintRgnSet4YMC(uint8_t notPrintMixBlack, double x, double y, double w, double h, uint8_t isFront,
                           uint8_t isMeansErase) {
    JOB_SCOPE("ImgUtilPrintRgnSet4YMC");
    return AddRegion(Panel::Colour, notPrintMixBlack, x, y, w, h, isFront, isMeansErase);
}

int ImgUtilPrintRgnSet4K(double x, double y, double w, double h, uint8_t isFront, uint8_t isMeansErase) {
    JOB_SCOPE("ImgUtilPrintRgnSet4K");
    return AddRegion(Panel::Black, 0, x, y, w, h, isFront, isMeansErase);
}

int ImgUtilSetResolutionType() {
    JOB_SCOPE("ImgUtilSetResolutionType");
    ImgUtilJobParam* p = GetTLSImgUtil(false);
    if (!p) return PrtLogFail(SDK_libVTImgUtils_COMM_GetFilmExtSettingReturnIsNull, "");
    // 1 is the only mode FillYmcInsData and FillKInsData carry out.
    p->colourDataMode = p->blackDataMode = 1;
    return PrtLogFail(0, "");
}

int ImgUtilIsNeedRotate180(int flag) {
    JOB_SCOPE("ImgUtilIsNeedRotate180");
    PrtLogParam("flag", flag);
    // Shared by all threads. AddPrintRegion applies it while adding, so regions already stored
    // keep their place.
    SharedEngineConfig().rotate180 = flag != 0;
    return PrtLogFail(0, "");
}

int ImgUtilIsNeedPrnOutput(int flag) {
    JOB_SCOPE("ImgUtilIsNeedPrnOutput");
    SharedEngineConfig().prnOutput = flag != 0;
    return PrtLogFail(0, "");
}

int ImgUtilSetFilmOpt(uint8_t isWrite, unsigned key, char* value, unsigned valueLen) {
    JOB_SCOPE("ImgUtilSetFilmOpt");
    ImgUtilJobParam* p = GetTLSImgUtil(false);
    if (!p) return PrtLogFail(SDK_libVTImgUtils_COMM_GetFilmExtSettingReturnIsNull, "");
    if (!value) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, "");
    if (isWrite) {
        // Never past the caller's buffer, terminated or not.
        const size_t n = strnlen(value, std::min<size_t>(valueLen, 261));
        // The scan stops at 261 characters, so 261 here stands for any longer text; 260 is the
        // longest value stored.
        if (n > 260) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, "");
        p->filmOptions[key] = std::string(value, n);
        return PrtLogFail(0, "");
    }
    auto it = p->filmOptions.find(key);
    if (it == p->filmOptions.end()) return PrtLogFail(SDK_libVTImgUtils_CombinePrint_FilmOptKeyNotSet, "");
    // The terminator must fit too: a 3-character value needs a valueLen of at least 4.
    if (it->second.size() >= valueLen) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, "");
    std::memcpy(value, it->second.c_str(), it->second.size() + 1);
    return PrtLogFail(0, "");
}

int ImgUtilSetPrintJob(int uiPrtInfo) {
    JOB_SCOPE("ImgUtilSetPrintJob");
    PrtLogParam("uiPrtInfo", uiPrtInfo);
    ImgUtilJobParam* p = GetTLSImgUtil(false);
    if (!p) return PrtLogFail(SDK_libVTImgUtils_COMM_InvalidParameter, "fes \xB4\xAB\xC8\xEB\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    p->jobCounter = uiPrtInfo;
    return PrtLogFail(0, "");
}

int SetTcpMtu(int iMtuSize, int iMtuDelayus) {
    JOB_SCOPE("SetTcpMtu");
    PrtLogParam("iMtuSize", iMtuSize);
    PrtLogParam("iMtuDelayus", iMtuDelayus);
    return PrtLogFail(0, "");
}

}  // namespace VTDRAW
}  // namespace t710
