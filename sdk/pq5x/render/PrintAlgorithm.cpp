// Region settings before the commit and the canvas algorithms after it:
// tone changes, sharpening and the ICC conversion touch only the colour
// slice "YMC"; halftoning and content copies apply to any slice.
#include <set>

#include "render/PrintJob.h"
#include "render/VTPrtDraw.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "transport/ToolFunction.h"

namespace vtpq5x {

namespace {

VTRESULT NullPointers(CThreadParam* thread, DrawContext* draw, void* canvas, const CReqDoc* doc) {
    const VTRESULT r = VTMakeResult(100);
    const std::string m = VTFormatString("The pointer is null. pTParam:%p, pDrawContext:%p, pHCanvas:%p, pPJson:%p",
                                         static_cast<void*>(thread), static_cast<void*>(draw), canvas,
                                         static_cast<const void*>(doc));
    VT_DETAIL_ERROR(m.c_str(), r);
    return r;
}

VTRESULT LogOnly(uint32_t code, const char* text) {
    const VTRESULT r = VTMakeResult(code);
    VT_LOG_ERROR_CODE(text, r);
    return r;
}

// Packs "r,g,b" into one number, the first part highest: "255,128,0" gives 0xFF8000. Any count of
// parts but three gives 0, the same as black, and % 256 wraps 256 to 0.
int32_t ColorValue(const std::string& text) {
    std::vector<std::string> parts;
    VTSplitString(text, ",", &parts);
    if (parts.size() != 3) return 0;
    return ((VTStrToInt(parts[0]) % 256) << 16) | ((VTStrToInt(parts[1]) % 256) << 8) | (VTStrToInt(parts[2]) % 256);
}

// Slice name of a canvas in the thread's list; false when none.
bool SliceOf(CThreadParam* thread, void* canvas, std::string* name) {
    VTMutexLock lock(thread->m_lock);
    for (const auto& s : thread->m_slices)
        if (s->canvas == canvas) {
            *name = s->sliceName;
            return true;
        }
    return false;
}

}  // namespace

// Checks one region entry, converts its box from millimetres to dots and adds it to the canvas as
// a keep region (Add) or an erase region (Sub). All checks, the colours' included, come before the
// first draw call, so a refused entry leaves the canvas as it was.
VTRESULT RgnSettings(CThreadParam* thread, DrawContext* draw, void* canvas, const CReqDoc* item, int32_t firstErase) {
    if (!thread || !draw || !canvas || !item) return NullPointers(thread, draw, canvas, item);
    const std::string x = item->Value("x"), y = item->Value("y"), w = item->Value("w"), h = item->Value("h");
    const std::string type = item->Value("Type");
    const std::pair<const char*, const std::string*> box[] = {
        {"RibbonEdit.Rgn.x", &x}, {"RibbonEdit.Rgn.y", &y}, {"RibbonEdit.Rgn.w", &w}, {"RibbonEdit.Rgn.h", &h}};
    for (const auto& b : box)
        if (IsCheckStrErrorAndFieldLog(*b.second, b.first, 1)) return LogOnly(10402, "Parameter Rgn->x,y,w,h is null");
    if (IsXYWHOutOfRange(thread, thread->m_portrait == 1 ? 1 : 0, x, y, w, h))
        return LogOnly(10405, "Parameter Rgn->x,y,w,h out of range");
    if (type != "Add" && type != "Sub") return LogOnly(103, "Parameter Rgn->sType out of range [Add or Sub]");
    const int32_t dpi = thread->m_resolution;
    const int32_t ix = VTMmToDots(dpi, VTStrToDouble(x)), iy = VTMmToDots(dpi, VTStrToDouble(y));
    const int32_t iw = VTMmToDots(dpi, VTStrToDouble(w)), ih = VTMmToDots(dpi, VTStrToDouble(h));
    ReqDocs colors;
    item->Items("ColorExclude", colors);
    // Entries after the fifteenth are neither checked nor passed on; a null entry is checked as an
    // empty text.
    const size_t n = std::min<size_t>(colors.size(), 15);
    std::vector<int32_t> values(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const std::string c = colors[i] ? colors[i]->Value("Color") : std::string();
        if (IsValueOutOfRange(47, c, "RibbonEdit.Rgn.ColorExclude.Color")) return LogOnly(10700, "Key Value Out of Range");
        values[i] = ColorValue(c);
    }
    int32_t* p = n ? values.data() : nullptr;
    if (type == "Add") return draw->AddKeepRegion(canvas, ix, iy, iw, ih, n ? 1 : 0, p, static_cast<int32_t>(n));
    // The first erase of a slice is preceded by a keep call with an all-zero box and no colours;
    // an error there stops the erase.
    if (firstErase == 1) {
        const VTRESULT r = draw->AddKeepRegion(canvas, 0, 0, 0, 0, 0, nullptr, 0);
        if (r) return r;
    }
    return draw->AddEraseRegion(canvas, ix, iy, iw, ih, p, static_cast<int32_t>(n));
}

VTRESULT FunRgnSettings(CThreadParam* thread, DrawContext* draw, const ReqDocs& items) {
    VTLogStackHelper scope(VT_LOG_LEVEL_DEBUG, "FunRgnSettings");
    scope.Enter();
    std::set<std::string> seen;
    for (const auto& item : items) {
        if (!item) continue;
        const std::string slice = item->Value("Slice");
        void* canvas = thread ? thread->GetCanvas(slice) : nullptr;
        if (!canvas) continue;
        int32_t first = 0;
        // Only the entry that first names a slice can set the flag: Sub, Sub gives 1, 0, while
        // Add, Sub gives 0, 0. Entries without a canvas are skipped above and do not count as
        // first.
        if (seen.insert(slice).second) first = item->Value("Type") == "Sub" ? 1 : 0;
        const VTRESULT r = RgnSettings(thread, draw, canvas, item.get(), first);
        if (r) return r;
    }
    return 0;
}

// Gives the source and target profile paths and the transform type: 1 with a source profile, -1
// without one, when *src is empty. The result is 0 on every path.
VTRESULT GetIcmFilePaths(CThreadParam* thread, std::string* src, std::string* dst, int32_t* transType) {
    std::string s, d;
    int32_t t = -1;
    if (g_commData) {
        GetSeriesIcmFiles(thread, &s, &d, &t);
        t = s.empty() ? -1 : 1;
    }
    // A source without a target is dropped too, so the fixed target file goes with an empty source
    // and type -1.
    if (d.empty()) {
        t = -1;
        s.clear();
        d = "DODO710DOV.dat";
    }
    // Paths stay UTF-8: the file system takes them as they are.
    const std::string dir = VTGetModuleDir();
    *src = s.empty() ? std::string() : dir + s;
    *dst = dir + d;
    *transType = t;
    return 0;
}

// Applies one entry to a canvas in a fixed order: tone changes, early sharpening, then either
// halftoning or the ICC conversion with late sharpening, and last the copies to other slices. The
// values are checked before the first step; a step that fails ends the call, and the steps before
// it stay done.
VTRESULT CanvasAlgorithm(CThreadParam* thread, DrawContext* draw, void* canvas, const CReqDoc* item) {
    if (!g_commData || !thread || !draw || !canvas || !item) return NullPointers(thread, draw, canvas, item);
    const std::string method = item->Value("HalftoneMethod"), threshold = item->Value("ThresholdValue");
    const std::string sharp = item->Value("ImgSharpLv"), contrast = item->Value("Contrast");
    const std::string light = item->Value("Lightness"), sat = item->Value("Saturation");
    const std::string icm = item->Value("IcmFileManage");
    const std::string moveType = item->Value("ContentMove|Type"), moveTo = item->Value("ContentMove|To");
    const struct {
        int32_t rule;
        const std::string* v;
        const char* name;
    } checks[] = {{24, &method, "RibbonEdit.ImgAlgorithm.HalftoneMethod"},
                  {25, &sharp, "RibbonEdit.ImgAlgorithm.ImgSharpLv"},
                  {26, &contrast, "RibbonEdit.ImgAlgorithm.Contrast"},
                  {27, &light, "RibbonEdit.ImgAlgorithm.Lightness"},
                  {28, &sat, "RibbonEdit.ImgAlgorithm.Saturation"},
                  {49, &threshold, "RibbonEdit.ImgAlgorithm.ThresholdValue"},
                  {50, &moveType, "RibbonEdit.ImgAlgorithm.ContentMove.Type"}};
    for (const auto& c : checks)
        if (IsValueOutOfRange(c.rule, *c.v, c.name)) return LogOnly(10700, "Key Value Out of Range");
    // Only the exact text "0" turns the conversion off; an empty value leaves it on.
    const bool icmOn = icm != "0";
    const int32_t iSharp = VTStrToInt(sharp), iContrast = VTStrToInt(contrast), iLight = VTStrToInt(light);
    const int32_t iSat = VTStrToInt(sat), iMethod = VTStrToInt(method);
    const int32_t iThreshold = threshold.empty() ? 175 : VTStrToInt(threshold);
    std::string own;
    // A canvas that is not in the thread's list is passed over with success.
    if (!SliceOf(thread, canvas, &own)) return 0;
    const bool colour = own == "YMC";
    const int32_t sharpFirst = GetSeriesIcmSharpFirst(thread);
    VTRESULT r = 0;
// Stores the result in r and leaves CanvasAlgorithm at the first failure. The do-while makes it
// one statement, so it can follow an if without braces.
#define VT_STEP(expr)          \
    do {                       \
        r = (expr);            \
        if (r) return r;       \
    } while (0)
    if (iMethod == 0 && colour) {
        if (iLight != 0) VT_STEP(draw->ModifyBrightness(canvas, iLight));
        if (iContrast != 0) VT_STEP(draw->ModifyContrast(canvas, iContrast));
        if (iSat != 0) VT_STEP(draw->ModifySaturation(canvas, iSat));
    }
    // sharpFirst 0 sharpens before halftoning or the conversion, 1 after the conversion; any other
    // value sharpens in neither place. Level 5 is passed on as 0.5.
    if (colour && iSharp != 0 && sharpFirst == 0)
        VT_STEP(draw->UnsharpMask(canvas, 2.5f, static_cast<float>(iSharp) / 10.0f, 0));
    // Any method but 0 halftones the canvas and excludes the tone changes, the ICC conversion and
    // the late sharpening.
    if (iMethod != 0) {
        VT_STEP(draw->ImageProcessingAlgorithm(canvas, iMethod, iThreshold));
    } else {
        if (colour && icmOn) {
            std::string src, dst;
            int32_t t = -1;
            GetIcmFilePaths(thread, &src, &dst, &t);
            // An empty source path goes on as a null pointer, together with type -1.
            VT_STEP(draw->DoTransformIcmToIcm(canvas, src.empty() ? nullptr : src.c_str(), dst.c_str(), t));
        }
        if (colour && iSharp != 0 && sharpFirst == 1)
            VT_STEP(draw->UnsharpMask(canvas, 2.5f, static_cast<float>(iSharp) / 10.0f, 0));
    }
#undef VT_STEP
    if (moveType.empty() || moveTo.empty() || moveTo == "none") return 0;
    std::vector<std::string> names;
    VTSplitString(moveTo, ",", &names);
    std::vector<void*> targets;
    {
        // The lock covers the lookup only; the copies run after it is let go.
        VTMutexLock lock(thread->m_lock);
        for (const std::string& n : names) {
            bool match = false;
            for (const auto& s : thread->m_slices)
                if (!n.empty() && s->sliceName == n && s->sliceName != own) {
                    targets.push_back(s->canvas);
                    match = true;
                    break;
                }
            // Every name has to match before the first copy: with "K,X" and no slice X nothing is
            // copied to K. The slice itself and an empty name count as missing.
            if (!match) {
                const VTRESULT f = VTMakeResult(10407);
                VT_DETAIL_ERROR(VTFormatString("Image MoveTo failed, missing canvas ID<%s>", n.c_str()).c_str(), f);
                return f;
            }
        }
    }
    // A type that passed rule 50 but is neither of the two named here gives 2.
    const int32_t mode = moveType == "CreateMask" ? 0 : moveType == "CopyBlackOnly" ? 1 : 2;
    for (void* t : targets) {
        if (!t) continue;
        r = draw->CopyCanvasImg(canvas, t, mode);
        if (r) return r;
    }
    return 0;
}

// Runs the first entry of each slice that has a canvas; later entries for that slice are logged
// and skipped. A slice joins the set only after its run succeeded, and a failure ends the whole
// pass.
VTRESULT FunCanvasAlgorithm(CThreadParam* thread, DrawContext* draw, const ReqDocs& items) {
    VTLogStackHelper scope(VT_LOG_LEVEL_DEBUG, "FunCanvasAlgorithm");
    scope.Enter();
    std::set<std::string> done;
    for (const auto& item : items) {
        if (!item) continue;
        const std::string slice = item->Value("Slice");
        if (done.count(slice)) {
            VT_LOG_WARN("CanvasAlgorithm Slice<%s> Is Repeat", slice.c_str());
            continue;
        }
        void* canvas = thread ? thread->GetCanvas(slice) : nullptr;
        if (!canvas) continue;
        const VTRESULT r = CanvasAlgorithm(thread, draw, canvas, item.get());
        if (r) return r;
        done.insert(slice);
    }
    return 0;
}

}  // namespace vtpq5x
