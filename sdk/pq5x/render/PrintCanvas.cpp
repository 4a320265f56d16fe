// Slice canvases of a print job: the thread's canvas geometry from the
// series' card-edit row, the slice-name check, and one canvas per slice.
#include <cmath>

#include "render/PrintJob.h"
#include "render/VTPrtDraw.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

// Margin that centres the card on the canvas, a half dot rounded up: 1324 and 1275 differ by 49,
// and 24.5 + 0.5 gives 25.
int32_t Half(int32_t canvas, int32_t card) { return static_cast<int32_t>((canvas - card) * 0.5 + 0.5); }

// A resolution text as a scale of the thread's dpi: 1, 2 or 4, else 1.
int32_t ScaleOf(const std::string& res, int32_t dpi, const char* warning) {
    if (res.empty()) return 1;
    // Whole division: 1200 at 600 dpi gives 2; 300 at 600 gives 0, which is warned about and
    // becomes 1; 700 gives 1 without a warning.
    int32_t s = dpi > 0 ? VTStrToInt(res, 1) / dpi : 1;
    if (s != 1 && s != 2 && s != 4) {
        VT_LOG_WARN("%s", warning);
        s = 1;
    }
    return s;
}

}  // namespace

// Reads the card-edit data and gives canvas size, card size and centring margins in dots. Without
// g_commData it returns -1 and leaves the outputs untouched, so callers set them beforehand.
int32_t GetPrtCanvasGeometry(CThreadParam* thread, int32_t orientation, int32_t* dpi, int32_t* canvasW,
                             int32_t* canvasH, int32_t* offX, int32_t* offY, int32_t* cardW, int32_t* cardH) {
    if (!g_commData) return -1;
    int32_t d = 600, w = 2112, h = 1324;
    double wmm = 85.6, hmm = 53.98;
    GetCardEditInfo(thread, &d, &w, &h, &wmm, &hmm);
    int32_t cw, ch, kw, kh;
    // Portrait swaps canvas and card sides together, so each margin still belongs to its own axis.
    if (orientation == 1) {
        cw = h;
        ch = w;
        kw = VTMmToDots(d, hmm);
        kh = VTMmToDots(d, wmm);
    } else {
        cw = w;
        ch = h;
        kw = VTMmToDots(d, wmm);
        kh = VTMmToDots(d, hmm);
    }
    *dpi = d;
    *canvasW = cw;
    *canvasH = ch;
    *offX = Half(cw, kw);
    *offY = Half(ch, kh);
    *cardW = kw;
    *cardH = kh;
    return 0;
}

void InitCanvasDefaultParam(CThreadParam* thread, int32_t orientation) {
    if (!thread) return;
    // The result of the call below is not looked at: when it fails, these values stand, with zero
    // margins and a zero printable area.
    int32_t dpi = 600, cw = 2022, ch = 1275, ox = 0, oy = 0, kw = 0, kh = 0;
    GetPrtCanvasGeometry(thread, orientation, &dpi, &cw, &ch, &ox, &oy, &kw, &kh);
    // FunCreateCanvas and the draw steps read these fields, so they have to be set before either
    // runs.
    thread->m_canvasWidth = cw;
    thread->m_canvasHeight = ch;
    thread->m_resolution = dpi;
    thread->m_marginX = ox;
    thread->m_marginY = oy;
    thread->m_printableWidth = kw;
    thread->m_printableHeight = kh;
    thread->m_xScale = 1;
    thread->m_yScale = 1;
    thread->m_portrait = orientation;
}

VTRESULT FunCheckSlice(CThreadParam* thread, const ReqDocs& items, const std::vector<SliceEntry>& slices) {
    if (!thread || items.empty()) return 0;
    for (const auto& item : items) {
        // A null entry counts as an empty name and is refused.
        const std::string name = item ? item->Value("Slice") : std::string();
        bool legal = !name.empty();
        if (legal && name != "YMC") {
            int32_t count = 0;
            legal = false;
            for (char c : name) {
                // The first character other than Y, M and C decides, and the rest is not read:
                // "K2" passes if an entry has the one-character id K. "YM" has no such character
                // and is refused.
                if (c == 'Y' || c == 'M' || c == 'C') continue;
                for (const SliceEntry& e : slices)
                    if (e.id.size() == 1 && e.id[0] == c) ++count;
                legal = count != 0;
                break;
            }
        }
        if (!legal) {
            const VTRESULT r = VTMakeResult(10102);
            const std::string m =
                VTFormatString("The Key value of RibbonEdit.CanvasCreation.Slice[%s] is illegal", name.c_str());
            VT_DETAIL_ERROR(m.c_str(), r);
            return r;
        }
    }
    return 0;
}

VTRESULT FunCreateCanvas(CThreadParam* thread, DrawContext* draw, const ReqDocs& items) {
    VTLogStackHelper scope(VT_LOG_LEVEL_DEBUG, "FunCreateCanvas");
    scope.Enter();
    if (!thread) return VTMakeResult(100);
    if (!draw) draw = static_cast<DrawContext*>(thread->m_pDrawContext.get());
    for (const auto& item : items) {
        if (!item) continue;
        const std::string slice = item->Value("Slice");
        const std::string prn = item->Value("PrnDirRes");
        const std::string vtc = item->Value("VtcDirRes");
        int32_t xs = ScaleOf(prn, thread->m_resolution, "if (1 != iXScale && 2 != iXScale && 4 != iXScale)");
        if (slice == "YMC" && xs == 4) {
            VT_LOG_WARN("YMC ribbon only supports resolutions of 300 and 600");
            xs = 1;
        }
        if (!prn.empty()) {
            thread->m_xScale = xs;
            // Kept before the portrait swap, so this is the scale of PrnDirRes and not always the
            // canvas's x scale.
            thread->m_sliceScales.emplace(slice, xs);
        }
        int32_t ys = ScaleOf(vtc, thread->m_resolution, "if (1 != iYScale && 2 != iYScale && 4 != iYScale)");
        if (thread->m_portrait == 1) std::swap(xs, ys);
        thread->m_xScale = xs;
        thread->m_yScale = ys;
        // A slice named twice keeps its first canvas, though the thread's scales above already
        // follow the later entry.
        if (thread->GetCanvas(slice)) continue;
        void* canvas = draw ? draw->CreateCanvas(thread->m_canvasWidth, thread->m_canvasHeight, xs, ys,
                                                 thread->m_resolution, thread->m_marginX, thread->m_marginY,
                                                 thread->m_printableWidth, thread->m_printableHeight)
                            : nullptr;
        // Also reached with no draw context at all; canvases made for earlier entries stay in the
        // thread.
        if (!canvas) {
            const VTRESULT r = VTMakeResult(10401);
            VT_DETAIL_ERROR(VTFormatString("Create canvas <%s> is null", slice.c_str()).c_str(), r);
            return r;
        }
        // DrawContent passes this flag on with the rotation of texts and barcodes.
        if (slice == "K" || slice == "K2") thread->m_kPanel = 1;
        thread->SetCanvas(slice, canvas);
        VT_LOG_DEBUG("Create canvas <%s>", slice.c_str());
    }
    return 0;
}

}  // namespace vtpq5x
