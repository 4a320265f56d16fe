// Canvas life, rectangles, regions and commit, and element scaling and turning.
#define VT_LOG_SOURCE "VTPrtDrawImpl"
#include "render/VTPrtDrawImpl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "render/ImageCommUtils.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "textsurface/VTFontList.h"

namespace vtpq5x {

// One lock for the whole process, made on first use; C++ guarantees that two threads arriving
// together construct it once.
VTMutex& VTFontListLock() {
    static VTMutex lock;
    return lock;
}
// Returns the shared list without locking. Hold VTFontListLock for as long as the reference is
// used, as InitFontList and CreateCanvas do.
std::vector<std::u16string>& VTFontNames() {
    static std::vector<std::u16string> names;
    return names;
}

namespace {

// Returns the error code so that a null check fits in one statement. The function name is passed
// in, because the log would otherwise not tell which entry point was called.
VTRESULT CanvasNull(const char* function) {
    VTLogError(VT_LOG_SOURCE, function, __LINE__, "%s [SysErr:%d ErrCode:%d]", "CanvasContext is NULL!", 0,
               PRTDRAW_ERROR_CANVAS_NULL);
    return PRTDRAW_ERROR_CANVAS_NULL;
}

// Reports the caller's coordinates and the offsets separately, since the failed check comes before
// they are added together.
void OutOfRange(const char* op, const CanvasContext* c, int32_t x, int32_t y) {
    std::string msg = VTFormatString(
        "[%s] Out of range. x:%d, xoffset:%d, y:%d, yoffset:%d, Width:%d, Height:%d.", op, x,
        c->m_iXOffSet, y, c->m_iYOffSet, c->m_iWidth, c->m_iHeight);
    VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_OUT_OF_REGION));
}

// Fills the top-down rectangle [l, r) x [t, b) of a 24-bit picture.
void FillRect(CxImage& img, int32_t l, int32_t t, int32_t r, int32_t b, int32_t rgb) {
    // Clipping to the picture keeps the writes below inside the rows: on a width of 100, a span
    // from -5 to 120 becomes 0 to 100. A rectangle fully outside ends with l >= r or t >= b, and
    // the loops don't run.
    const int32_t W = img.GetWidth(), H = img.GetHeight();
    l = std::max(0, l);
    t = std::max(0, t);
    r = std::min(W, r);
    b = std::min(H, b);
    // The colour is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
    const uint8_t red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    for (int32_t y = t; y < b; ++y) {
        // Row 0 of a CxImage is the bottom one, so with H = 100 the top line y = 0 is stored in
        // row 99.
        uint8_t* p = img.GetBits(H - 1 - y);
        for (int32_t x = l; x < r; ++x) {
            p[3 * x] = blue;
            p[3 * x + 1] = green;
            p[3 * x + 2] = red;
        }
    }
}

}  // namespace

// ---------------------------------------------------------------- canvas life

DrawContextImpl::DrawContextImpl() {
    InitFontList();
}

// The first DrawContextImpl fills the list and later ones find it ready. If the enumeration
// returned nothing, the next object tries again.
void DrawContextImpl::InitFontList() {
    VTMutexLock lock(VTFontListLock());
    if (!VTFontNames().empty()) return;
    // CreateCanvas looks names up with binary_search, so the names must arrive sorted in the order
    // of u16string's operator<.
    VTFontNames() = vttext::VTEnumerateFontFamilies();
}

// Makes a canvas that the caller owns and gives back through ClearCanvas. It has no pixels yet:
// the draw calls only queue elements, and CommitCanvas creates the surface.
CanvasContext* DrawContextImpl::CreateCanvas(int32_t iWidth, int32_t iHeight, int32_t iXScale,
                                             int32_t iYScale, int32_t iTextDPI, int32_t iXOffSet,
                                             int32_t iYOffSet, int32_t iCenterWidth,
                                             int32_t iCenterHeight) {
    // The nothrow form returns null when memory runs out, which is what the check below depends
    // on.
    auto* c = new (std::nothrow) CanvasContext();
    if (!c) {
        std::string msg = VTFormatString("Create CanvasContext failed! Value of pCanvasContext is 0x%p.",
                                         static_cast<void*>(c));
        VTSetDetailMsg(msg.c_str());
        VT_LOG_ERROR("%s", msg.c_str());
        return nullptr;
    }
    c->m_iWidth = iWidth;
    c->m_iHeight = iHeight;
    c->m_iXScale = iXScale;
    c->m_iYScale = iYScale;
    c->m_iTextDPI = iTextDPI;
    c->m_iXOffSet = iXOffSet;
    c->m_iYOffSet = iYOffSet;
    // Without a given size the centre is the canvas less the offset on both sides: a width of 600
    // with an offset of 20 leaves 560.
    c->m_iCenterWidth = iCenterWidth > 0 ? iCenterWidth : iWidth - 2 * iXOffSet;
    c->m_iCenterHeight = iCenterHeight > 0 ? iCenterHeight : iHeight - 2 * iYOffSet;
    {
        // Held only for the search; the inner block releases the lock before the log call.
        VTMutexLock lock(VTFontListLock());
        const auto& names = VTFontNames();
        // The first installed face wins, so the order of this list is the order of preference. If
        // none is installed, m_wsFontName keeps its default.
        for (const char16_t* face : {u"宋体", u"仿宋", u"微软雅黑", u"新宋体"}) {
            if (std::binary_search(names.begin(), names.end(), std::u16string(face))) {
                c->m_wsFontName = face;
                break;
            }
        }
    }
    VT_LOG_DEBUG("Create canvas (0x%p)", static_cast<void*>(c));
    return c;
}

// Hands out a white 24-bit picture, sized in surface pixels. out is empty after a failure.
VTRESULT DrawContextImpl::CreateSurface(int32_t width, int32_t height, std::unique_ptr<CxImage>& out) {
    out.reset();
    auto img = std::make_unique<CxImage>();
    if (!img->Create(width, height, 24)) {
        std::string msg = VTFormatString("CreateCompatibleBitmap failed! [Error Code:%d]", 0);
        VTSetDetailMsg(msg.c_str());
        VT_LOG_ERROR_CODE(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_CREATE_COMPATIBLE_BITMAP_FAILED));
        return PRTDRAW_ERROR_CREATE_COMPATIBLE_BITMAP_FAILED;
    }
    // White stands for "nothing drawn" elsewhere too: region handling blanks with it and
    // CopyCanvasImg skips it.
    img->Clear(0xFF);
    out = std::move(img);
    return 0;
}

// Destroys the canvas itself with its elements, not just its content. The pointer must not be used
// afterwards, nor passed here a second time.
VTRESULT DrawContextImpl::ClearCanvas(CanvasContext* canvas) {
    if (!canvas) return CanvasNull("DrawContextImpl::ClearCanvas");
    canvas->m_vecDrawElemets.clear();
    delete canvas;
    return 0;
}

// Stamps the picture of one committed canvas onto another of equal size, leaving out white and
// fully transparent pixels. Type 1 takes pure black pixels only, type 2 also blanks them in src,
// and type 0 paints nothing. Other values take the picture unfiltered.
VTRESULT DrawContextImpl::CopyCanvasImg(CanvasContext* src, CanvasContext* dst, int32_t type) {
    if (!src) {
        VT_LOG_ERROR_CODE("Source canvas context is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    if (!dst) {
        VT_LOG_ERROR_CODE("Distination canvas context is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    if (!src->m_pCanvas || !dst->m_pCanvas) {
        VT_LOG_ERROR_CODE("The canvas had not commit", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NOT_COMMITED));
        return PRTDRAW_ERROR_CANVAS_NOT_COMMITED;
    }
    std::unique_ptr<CxImage> made;
    try {
        // The filters below work on this copy, so src is left alone except for type 2, which
        // writes to it on purpose.
        made = std::make_unique<CxImage>(*src->m_pCanvas);
    } catch (const std::bad_alloc&) {
        VT_LOG_ERROR_CODE("Create cximage failed", static_cast<VTRESULT>(COMM_ERROR_CODE_ALLOC_MEMORY_FAILED));
        return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    }
    CxImage& copy = *made;
    if (!copy.GetBits()) {
        VT_LOG_ERROR_CODE(" pImage->GetBits() failed", static_cast<VTRESULT>(PRTDRAW_ERROR_CAIRO_GET_SURFACE_DATA_FAILED));
        return PRTDRAW_ERROR_CAIRO_GET_SURFACE_DATA_FAILED;
    }
    const int32_t W = copy.GetWidth(), H = copy.GetHeight();
    const int32_t bpp = GetImageBytesPerPixel(&copy);
    CxImage& source = *src->m_pCanvas;
    if (type == 1 || type == 2) {
        for (int32_t y = 0; y < H; ++y) {
            uint8_t* p = copy.GetBits(y);
            uint8_t* s = source.GetBits(y);
            for (int32_t x = 0; x < W; ++x) {
                uint8_t* px = p + static_cast<size_t>(x) * bpp;
                // Only exact 0, 0, 0 counts as black; a pixel of 1, 0, 0 turns white and is not
                // copied.
                bool black = px[0] == 0 && px[1] == 0 && px[2] == 0;
                if (!black) px[0] = px[1] = px[2] = 0xFF;
                // Any partial alpha becomes full, so a pixel is either taken or skipped and
                // nothing is blended.
                if (copy.AlphaIsValid() && copy.AlphaGet(x, y) != 0) copy.AlphaSet(x, y, 255);
                if (type == 2) {
                    // A source without an alpha channel counts as opaque, so its black pixels are
                    // blanked as well.
                    uint8_t a = source.AlphaIsValid() ? source.AlphaGet(x, y) : 255;
                    uint8_t* sp = s + static_cast<size_t>(x) * bpp;
                    if (sp[0] == 0 && sp[1] == 0 && sp[2] == 0 && a == 255) sp[0] = sp[1] = sp[2] = 0xFF;
                }
            }
        }
        // The result isn't needed here, because the final loop skips white pixels whether or not
        // they were made transparent.
        WhiteColor2Transparent(&copy);
    } else if (type == 0) {
        // A mask is not defined yet: the copy turns white and nothing is painted.
        copy.Clear(0xFF);
        if (copy.AlphaIsValid())
            for (int32_t y = 0; y < H; ++y)
                for (int32_t x = 0; x < W; ++x)
                    if (copy.AlphaGet(x, y) != 0) copy.AlphaSet(x, y, 255);
    }
    CxImage& d = *dst->m_pCanvas;
    // The final loop uses one W and H for both pictures, so a target of another size or row length
    // has to be refused here.
    if (copy.GetWidth() != d.GetWidth() || copy.GetHeight() != d.GetHeight() ||
        copy.GetEffWidth() != d.GetEffWidth()) {
        VT_LOG_ERROR_CODE("Create cximage failed", static_cast<VTRESULT>(COMM_ERROR_CODE_ALLOC_MEMORY_FAILED));
        return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    }
    VT_LOG_DEBUG("Create Image MoveTo DstImage");
    const int32_t dbpp = GetImageBytesPerPixel(&d);
    for (int32_t y = 0; y < H; ++y) {
        const uint8_t* p = copy.GetBits(y);
        uint8_t* o = d.GetBits(y);
        for (int32_t x = 0; x < W; ++x) {
            // Skipped pixels leave the target as it was. White in the source therefore never
            // covers anything in dst.
            if (copy.AlphaIsValid() && copy.AlphaGet(x, y) == 0) continue;
            const uint8_t* px = p + static_cast<size_t>(x) * bpp;
            if (px[0] == 0xFF && px[1] == 0xFF && px[2] == 0xFF) continue;
            // Each side steps by its own pixel size, but just the three colour bytes are copied; a
            // fourth byte or an alpha plane in dst is untouched.
            std::memcpy(o + static_cast<size_t>(x) * dbpp, px, 3);
        }
    }
    return 0;
}

// Gives the size of the committed picture, not of the canvas: a width of 600 with an x scale of 2
// reads as 1200. Before the first successful commit there is nothing to measure and the call
// fails.
VTRESULT DrawContextImpl::GetCanvasSize(CanvasContext* canvas, int32_t& width, int32_t& height) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("Canvas context is NULL!", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    if (!canvas->m_pCanvas) {
        VT_LOG_ERROR_CODE("The canvas had not commit", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NOT_COMMITED));
        return PRTDRAW_ERROR_CANVAS_NOT_COMMITED;
    }
    return GetImageSize(canvas->m_pCanvas.get(), &width, &height);
}

// ---------------------------------------------------------------- rectangles and regions

VTRESULT DrawContextImpl::SetRectangle(CanvasContext* canvas, int32_t iColor, int32_t iIsFill,
                                       int32_t iLineType, int32_t iLineWidth) {
    // The values wait on the canvas until DrawRectangle copies the ones it needs into an element.
    // Call this first; rectangles already queued keep their old look.
    if (!canvas) return CanvasNull("DrawContextImpl::SetRectangle");
    canvas->m_iRectColor = iColor;
    canvas->m_iRectIsFill = iIsFill;
    canvas->m_iRectLineType = iLineType;
    canvas->m_iRectLineWidth = iLineWidth;
    return 0;
}

// Queues a rectangle in canvas units; scaling and painting happen in CommitCanvas. The returned
// index counts all queued elements, pictures included.
VTRESULT DrawContextImpl::DrawRectangle(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                                        int32_t iHeight, int32_t* pImageIndex) {
    if (!canvas) return CanvasNull("DrawContextImpl::DrawRectangle");
    tDrawElement e;
    // Four zeros select the whole canvas. The offsets aren't added then, and the position keeps
    // the defaults of tDrawElement.
    if (iX == 0 && iY == 0 && iWidth == 0 && iHeight == 0) {
        e.iDrawW = canvas->m_iWidth;
        e.iDrawH = canvas->m_iHeight;
    } else {
        if (!VTInCanvasRange(canvas, iX, iY)) {
            OutOfRange("DrawRectangle", canvas, iX, iY);
            return PRTDRAW_ERROR_OUT_OF_REGION;
        }
        e.iDrawX = canvas->m_iXOffSet + iX;
        e.iDrawY = canvas->m_iYOffSet + iY;
        e.iDrawW = iWidth;
        e.iDrawH = iHeight;
    }
    e.iDrawType = VT_DRAW_RECTANGLE;
    // Copied now, so that a later SetRectangle affects only later rectangles.
    e.iColor = canvas->m_iRectColor;
    e.iLineWidth = canvas->m_iRectLineWidth;
    e.iIsFill = canvas->m_iRectIsFill;
    canvas->m_vecDrawElemets.push_back(std::move(e));
    if (pImageIndex) *pImageIndex = static_cast<int32_t>(canvas->m_vecDrawElemets.size()) - 1;
    return 0;
}

namespace {
// Shared by the two region calls, with type 1 for erase and 2 for keep. Positions are stored in
// canvas units with the offset added, and ProcessRegionsSelf multiplies by the scale at commit.
// The caller has already checked canvas for null.
VTRESULT AddRegion(CanvasContext* canvas, const char* op, int32_t type, int32_t iX, int32_t iY,
                   int32_t iWidth, int32_t iHeight, int32_t iRemove, const int32_t* pColor,
                   int32_t iColorCount) {
    tDrawRegion r;
    if (iX == 0 && iY == 0 && iWidth == 0 && iHeight == 0) {
        r.iWidth = canvas->m_iWidth;
        r.iHeight = canvas->m_iHeight;
    } else {
        if (!VTInCanvasRange(canvas, iX, iY)) {
            OutOfRange(op, canvas, iX, iY);
            return PRTDRAW_ERROR_OUT_OF_REGION;
        }
        r.iX = canvas->m_iXOffSet + iX;
        r.iY = canvas->m_iYOffSet + iY;
        r.iWidth = iWidth;
        r.iHeight = iHeight;
    }
    // Limits the memcpy into aColors below, so it has to stay ahead of that copy.
    if (iColorCount > 16) {
        OutOfRange(op, canvas, iX, iY);
        return PRTDRAW_ERROR_OUT_OF_REGION;
    }
    r.iRegionType = type;
    r.iRemove = iRemove;
    // A null pColor or a count of 0 or less stores no colours, and iColorCount keeps its default.
    if (iColorCount > 0 && pColor) {
        std::memcpy(r.aColors, pColor, sizeof(int32_t) * iColorCount);
        r.iColorCount = iColorCount;
    }
    canvas->m_vecRegions.push_back(r);
    return 0;
}
}  // namespace

// The colours name what survives: ProcessRegionsSelf puts matching pixels back and turns the rest
// of the rectangle white. Nothing changes on the picture until the next commit.
VTRESULT DrawContextImpl::AddEraseRegion(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                                         int32_t iHeight, const int32_t* pColor, int32_t iColorCount) {
    if (!canvas) return CanvasNull("DrawContextImpl::AddEraseRegion");
    return AddRegion(canvas, "AddEraseRegion", 1, iX, iY, iWidth, iHeight, 0, pColor, iColorCount);
}

// With iRemove at 0 the whole rectangle is kept and the colours play no part. Otherwise pixels
// matching a listed colour turn white and the others are kept.
VTRESULT DrawContextImpl::AddKeepRegion(CanvasContext* canvas, int32_t iX, int32_t iY, int32_t iWidth,
                                        int32_t iHeight, int32_t iRemove, const int32_t* pColor,
                                        int32_t iColorCount) {
    if (!canvas) return CanvasNull("DrawContextImpl::AddKeepRegion");
    return AddRegion(canvas, "AddKeepRegion", 2, iX, iY, iWidth, iHeight, iRemove, pColor, iColorCount);
}

// ---------------------------------------------------------------- commit

VTRESULT DrawContextImpl::CommitCanvas(CanvasContext* canvas) {
    if (!canvas) return CanvasNull("DrawContextImpl::CommitCanvas");
    // Builds a fresh surface and replays the queue onto it. The elements stay queued, so a canvas
    // can take more of them and be committed again.
    const int32_t xs = canvas->m_iXScale, ys = canvas->m_iYScale;
    std::unique_ptr<CxImage> surface;
    // The surface is in scaled pixels: 600 x 400 with both scales at 2 gives 1200 x 800.
    if (VTRESULT r = CreateSurface(canvas->m_iWidth * xs, canvas->m_iHeight * ys, surface)) {
        VT_LOG_ERROR("CreateCanvas failed![SysErr:%d ErrCode:%d]", static_cast<int>(VTResultSysErr(r)),
                     static_cast<int>(VTResultCode(r)));
        return r;
    }
    // Elements are painted in the order they were queued, so later ones cover earlier ones.
    for (const tDrawElement& e : canvas->m_vecDrawElemets) {
        if (e.pImage) {
            int32_t x = e.iDrawX, y = e.iDrawY, w = e.iDrawW, h = e.iDrawH;
            // Text pictures are used with their stored position and size, which must therefore
            // already be in surface pixels. Other elements are in canvas units and are multiplied
            // here.
            if (e.iDrawType != VT_DRAW_TEXT) {
                x *= xs;
                w *= xs;
                y *= ys;
                h *= ys;
            }
            if (!e.pImage->Draw(*surface, x, y, w, h, e.iDrawType == VT_DRAW_IMAGE)) {
                std::string msg = VTFormatString(
                    "CxImage draw function failed at commit canvas. iX:%d, iY:%d, iWidth:%d, iHeight:%d, "
                    "DrawElementType:%d", x, y, w, h, e.iDrawType);
                VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_COMMIT_CANVAS_ERROR));
                // The new surface is still local at this point, so an earlier commit's picture
                // stays in m_pCanvas when an element fails.
                return PRTDRAW_ERROR_COMMIT_CANVAS_ERROR;
            }
        } else if (e.iDrawType == VT_DRAW_RECTANGLE) {
            // Edges are scaled, not sizes: x = 10 and width 50 at scale 2 give 20 and 120, with
            // the right edge excluded.
            const int32_t l = e.iDrawX * xs, t = e.iDrawY * ys;
            const int32_t r = (e.iDrawX + e.iDrawW) * xs, b = (e.iDrawY + e.iDrawH) * ys;
            if (e.iIsFill) {
                FillRect(*surface, l, t, r, b, e.iColor);
            } else {
                // The outline lies inside the rectangle, iLineWidth pixels wide.
                const int32_t lw = std::max(1, e.iLineWidth);
                // The min and max stop thick lines at the far edge: for t = 10, b = 14 and lw = 10
                // the top strip covers 10 to 14 and doesn't run on to 20.
                FillRect(*surface, l, t, r, std::min(b, t + lw), e.iColor);
                FillRect(*surface, l, std::max(t, b - lw), r, b, e.iColor);
                FillRect(*surface, l, t, std::min(r, l + lw), b, e.iColor);
                FillRect(*surface, std::max(l, r - lw), t, r, b, e.iColor);
            }
        }
    }
    // Installed before the regions are applied, because ProcessRegionsSelf edits the picture in
    // m_pCanvas.
    canvas->m_pCanvas = std::move(surface);
    if (VTRESULT r = ProcessRegionsSelf(canvas)) {
        VT_LOG_ERROR_CODE("ProcessRegionsSelf failed", r);
        // Dropping the picture makes the canvas count as not committed, so GetCanvasSize and
        // CopyCanvasImg refuse it instead of using a half-processed one.
        canvas->m_pCanvas.reset();
        return r;
    }
    return 0;
}

// Rebuilds the committed picture from its regions: it keeps a copy, blanks the original and puts
// back what each region allows.
VTRESULT DrawContextImpl::ProcessRegionsSelf(CanvasContext* canvas) {
    if (!canvas) {
        VT_LOG_ERROR_CODE("The canvas is 0", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NULL));
        return PRTDRAW_ERROR_CANVAS_NULL;
    }
    if (!canvas->m_pCanvas) {
        VT_LOG_ERROR_CODE("The canvas had not commit", static_cast<VTRESULT>(PRTDRAW_ERROR_CANVAS_NOT_COMMITED));
        return PRTDRAW_ERROR_CANVAS_NOT_COMMITED;
    }
    // Must come before the blanking below: without regions the picture stays complete.
    if (canvas->m_vecRegions.empty()) return 0;
    CxImage& img = *canvas->m_pCanvas;
    int32_t W = 0, H = 0;
    if (VTRESULT r = GetImageSize(&img, &W, &H)) {
        VT_LOG_ERROR("GetImageSize failed![SysErr:%d ErrCode:%d]", 0, static_cast<int>(VTResultCode(r)));
        return r;
    }
    const int32_t bpp = GetImageBytesPerPixel(&img);
    // Regions read from this copy, so overlapping ones all see the original pixels and not each
    // other's output.
    const CxImage snapshot(img);
    // With at least one region present, whatever lies outside all of them ends up white.
    img.Clear(0xFF);
    for (const tDrawRegion& rg : canvas->m_vecRegions) {
        int32_t x = std::max(0, rg.iX * canvas->m_iXScale);
        int32_t y = std::max(0, rg.iY * canvas->m_iYScale);
        int32_t w = rg.iWidth * canvas->m_iXScale, h = rg.iHeight * canvas->m_iYScale;
        // The first test drops empty regions. After the trimming a second is needed for those
        // starting past the edge: x = 120 and w = 10 on a width of 100 trims w to -20.
        if (w <= 0 || h <= 0) continue;
        if (x + w > W) w = W - x;
        if (y + h > H) h = H - y;
        if (w <= 0 || h <= 0) continue;
        for (int32_t ty = y; ty < y + h; ++ty) {
            // Regions count lines from the top while rows are stored from the bottom, hence H - 1
            // - ty. The same row is used in both pictures.
            uint8_t* o = img.GetBits(H - 1 - ty) + static_cast<size_t>(x) * bpp;
            const uint8_t* s = snapshot.GetBits(H - 1 - ty) + static_cast<size_t>(x) * bpp;
            // A plain keep region needs no look at colours, so whole rows are copied at once.
            if (rg.iRegionType == 2 && !rg.iRemove) {
                std::memcpy(o, s, static_cast<size_t>(w) * bpp);
                continue;
            }
            if (rg.iRegionType == 1 && rg.iColorCount == 0) continue;  // stays white
            for (int32_t i = 0; i < w; ++i) {
                const uint8_t* sp = s + static_cast<size_t>(i) * bpp;
                // Pixels are stored blue first, so the bytes are passed in reverse to give red,
                // green, blue.
                bool match = IsColorMatched(sp[2], sp[1], sp[0], rg.aColors, rg.iColorCount);
                // The colour list has opposite meanings: for an erase region a match is kept, for
                // a keep region with iRemove a match is removed.
                bool copyBack = rg.iRegionType == 1 ? match : !match;
                uint8_t* op = o + static_cast<size_t>(i) * bpp;
                // The white branch matters when regions overlap, because an earlier one may
                // already have put this pixel back; the later region decides.
                if (copyBack) std::memcpy(op, sp, 3);
                else op[0] = op[1] = op[2] = 0xFF;
            }
        }
    }
    return 0;
}

// ---------------------------------------------------------------- element scaling and turning

VTRESULT DrawContextImpl::ScaleImage(std::unique_ptr<CxImage>& img, int32_t iXSize, int32_t iYSize,
                                     int32_t mode) {
    // Resamples into a separate picture, so img is unchanged if that fails. The result is then
    // moved into the existing object; its address stays the same, and the kept pointers in
    // DrawImage and DrawImageFromMemory rely on that.
    CxImage out;
    if (!img || !img->Resample(iXSize, iYSize, mode, &out)) {
        std::string msg = VTFormatString("Failed to call CxImage::Resample at ScaleImage. iXSize:%d, iYSize:%d.",
                                         iXSize, iYSize);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED));
        return PRTDRAW_ERROR_CXIMAGE_RESAMPLE_FAILED;
    }
    *img = std::move(out);
    return 0;
}

namespace {
// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. A bare cast would cut towards zero
// and shift negative positions.
int32_t RoundAway(double v) {
    if (v < 0) return static_cast<int32_t>(v - 0.5);
    if (v > 0) return static_cast<int32_t>(v + 0.5);
    return 0;
}
// The position in the table is the method number, so entries can't be reordered without changing
// what callers get. Numbers outside 0 to 17 fall back to B-spline, the same as 0.
cximage::InterpolationMethod MethodFor(int32_t rotateMethod) {
    static const cximage::InterpolationMethod kTable[18] = {
        cximage::IM_BSPLINE,  cximage::IM_NEAREST_NEIGHBOUR, cximage::IM_BILINEAR, cximage::IM_BICUBIC,
        cximage::IM_BICUBIC2, cximage::IM_LANCZOS,           cximage::IM_BOX,      cximage::IM_HERMITE,
        cximage::IM_HAMMING,  cximage::IM_SINC,              cximage::IM_BLACKMAN, cximage::IM_BESSEL,
        cximage::IM_GAUSSIAN, cximage::IM_QUADRATIC,         cximage::IM_MITCHELL, cximage::IM_CATROM,
        cximage::IM_HANNING,  cximage::IM_POWER};
    if (rotateMethod < 0 || rotateMethod > 17) return cximage::IM_BSPLINE;
    return kTable[rotateMethod];
}
}  // namespace

// Finds the top-left corner of the box around a W x H element after a turn, so that its pivot
// stays in place. The pivot is the top-left corner for type 0, the middle of the left edge for 1,
// the bottom-left corner for 2 and the centre for 3. Positive angles turn clockwise, with y
// growing downwards.
void RotatedBoxPlacement(int32_t centreType, int32_t x, int32_t y, int32_t W, int32_t H, int32_t W2,
                         int32_t H2, double angle, int32_t* outX, int32_t* outY) {
    // The centre needs only the two sizes: W = 100, W2 = 140 and x = 10 give 50 - 70 + 10 = -10.
    // W2 and H2 are not used by the other types.
    if (centreType == 3) {
        *outX = W / 2 - W2 / 2 + x;
        *outY = H / 2 - H2 / 2 + y;
        return;
    }
    if (centreType < 0 || centreType > 2) {
        VT_LOG_WARN("Unkonwn rotate center type!");
        centreType = 0;
    }
    // Brought into 0 to 360 by whole turns, so -30 becomes 330. Exactly 360 stays and falls in
    // quadrant 3 with r = 0, which leaves the position as it was.
    double a = angle;
    while (a > 360) a -= 360;
    while (a < 0) a += 360;
    const double k = 3.14159265358979323846 / 180.0;
    int quadrant = a < 90 ? 0 : (a < 180 ? 1 : (a < 270 ? 2 : 3));
    // Folds the angle to at most 90 degrees, so sine and cosine are not negative and each quadrant
    // has its own signs in the formulas: 120 becomes 60, 200 becomes 20 and 330 becomes 30.
    double r = quadrant == 0 ? a : (quadrant == 1 ? 180 - a : (quadrant == 2 ? a - 180 : 360 - a));
    r *= k;
    const double s = std::sin(r), c = std::cos(r);
    double nx = x, ny = y;
    const double h2 = H / 2.0;
    const int32_t hi = H / 2;
    // Four cases per pivot type, one for each quadrant: type 1 at 200 degrees is 1 * 4 + 2 = 6.
    switch (centreType * 4 + quadrant) {
    // Turning by 30 degrees about the top-left corner swings the lower left corner out by sin 30 *
    // H. With H = 100 the box starts 50 further left and its top stays at y.
    case 0: nx = x - s * H; ny = y; break;
    case 1: nx = x - (s * H + c * W); ny = y - c * H; break;
    case 2: nx = x - c * W; ny = y - (s * W + c * H); break;
    case 3: nx = x; ny = y - s * W; break;
    case 4: nx = x - s * h2; ny = y + hi - c * h2; break;
    case 5: nx = x - (s * h2 + c * W); ny = y + (1 - c) * h2; break;
    // tan(r / 2) * sin(r) equals 1 - cos(r), so the last term is the same (1 - c) * half-height
    // correction as in case 5, written differently.
    case 6: nx = x - (c * W + s * h2); ny = y - (s * W - std::tan(r / 2) * hi * s); break;
    case 7: nx = x - s * h2; ny = y - (s * W - std::tan(r / 2) * h2 * s); break;
    case 8: nx = x; ny = y + H - c * H; break;
    case 9: nx = x - c * W; ny = y + H; break;
    case 10: nx = x - (c * W + s * H); ny = y + H - s * W; break;
    case 11: nx = x - s * H; ny = y + H - c * H - s * W; break;
    }
    *outX = RoundAway(nx);
    *outY = RoundAway(ny);
}

// x, y, w and h go in as the element's box and come out as the box around the turned picture. They
// are written only on success.
VTRESULT DrawContextImpl::RotateImage(std::unique_ptr<CxImage>& img, int32_t centreType, int32_t* x,
                                      int32_t* y, int32_t* w, int32_t* h, int32_t rotateMethod,
                                      double angle) {
    if (!img || !img->IsValid()) {
        VT_LOG_ERROR_CODE("Image handle is 0", static_cast<VTRESULT>(PRTDRAW_ERROR_IMAGE_HANDLE_NULL));
        return PRTDRAW_ERROR_IMAGE_HANDLE_NULL;
    }
    // Finds out whether the angle is a multiple of 90, within 1e-6. 270 is reduced to 90 and
    // counts as right, while 45 stays 45 and does not.
    double a = std::fabs(angle);
    bool right = a <= 1e-6;
    if (!right) {
        while (a > 90) a -= 90;
        right = !(a >= 1e-6 && std::fabs(a - 90) >= 1e-6);
    }
    // Saved now because the picture is replaced below and CornerClipping needs the size from
    // before the turn.
    const int32_t W0 = img->GetWidth(), H0 = img->GetHeight();
    CxImage out;
    // The corners that a slanted turn uncovers are filled with white, like the empty surface.
    cximage::RGBQUAD white{255, 255, 255, 0};
    if (!img->Rotate2(static_cast<float>(angle), &out, MethodFor(rotateMethod), cximage::OM_COLOR, &white)) {
        std::string msg = VTFormatString("CxImage rotate failed at RotateImage. iAngle:%.2f.", angle);
        VT_DETAIL_ERROR(msg.c_str(), static_cast<VTRESULT>(PRTDRAW_ERROR_CXIMAGE_ROTATE_FAILED));
        return PRTDRAW_ERROR_CXIMAGE_ROTATE_FAILED;
    }
    *img = std::move(out);
    // Right-angled turns uncover no corners and skip this step. A failure is only logged, and the
    // turned picture is used as it is.
    if (!right && W0 > 0 && H0 > 0) {
        if (CornerClipping(img.get(), W0, H0, angle))
            VT_LOG_ERROR("VTImageHandle rotate failed at CornerClipping");
    }
    const int32_t W2 = img->GetWidth(), H2 = img->GetHeight();
    int32_t nx = 0, ny = 0;
    // Works from the element's box as passed in, not from W0 and H0, because the pivot belongs to
    // the area the element takes up on the canvas.
    RotatedBoxPlacement(centreType, *x, *y, *w, *h, W2, H2, angle, &nx, &ny);
    *x = nx;
    *y = ny;
    *w = W2;
    *h = H2;
    return 0;
}

}  // namespace vtpq5x
