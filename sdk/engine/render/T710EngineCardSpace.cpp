// The card library's canvas geometry: canvases of 300, 600 and 1200 dpi
// along the card's long side over one 300-dpi card space, the margin presets
// of its printer, the scaling of element rectangles into the canvases, and
// pictures decoded from memory. Mode 0 is the 600-dpi geometry of the
// retransfer canvas, which keeps its own gdiReadyCanvas().
#include <algorithm>
#include <cstdlib>

#include "render/T710CanvasEngine.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"

namespace t710 {
namespace VTDRAW {

// One profile serves the whole process and is built on first use. The reference is writable, so a
// change affects the print area of later canvases and the sharpening order of later commits.
EngineProfile& SharedEngineProfile() {
    static EngineProfile profile;
    return profile;
}

namespace {

struct Size {
    int w, h;
};

// Landscape sizes by mode; portrait swaps them.
constexpr Size kColourModes[4] = {{2112, 1324}, {2032, 1312}, {1016, 656}, {2032, 656}};
// The same number means different sizes in the two tables: mode 1 is 2032 x 1312 for colour but
// 1016 x 656 for K, so a colour mode must not be used as an index here.
constexpr Size kKModes[4] = {{2112, 1324}, {1016, 656}, {2032, 656}, {4064, 656}};

struct Preset {
    int mx, my, cw, ch;
};

// The order of the tests sets the priority: colour mode 0 ignores both flags, and offsetPosition
// wins over rotate180, which then only picks an offset of 2 or 3 along the long side.
Preset CardPreset(bool upright, int colourMode, bool offsetPosition, bool rotate180) {
    if (upright) {
        if (colourMode == 0) return {25, 45, 1275, 2022};
        if (offsetPosition) return {9, rotate180 ? 2 : 3, 638, 1011};
        if (rotate180) return {18, 6, 638, 1011};
        return {0, 0, 656, 1016};
    }
    if (colourMode == 0) return {45, 25, 2022, 1275};
    if (offsetPosition) return {rotate180 ? 2 : 3, 9, 1011, 638};
    if (rotate180) return {6, 18, 1016, 638};
    return {0, 0, 1016, 656};
}

const char kBuildFail[] = "\xBB\xAD\xB2\xBC\xB4\xB4\xBD\xA8\xCA\xA7\xB0\xDC";

}  // namespace

// Sets up sizes and print area for both canvases. The colour mode is stored before the K mode is
// checked, so a bad K mode leaves the new colour size in place, but canvasCreated is false again
// and drawing is refused. Portrait swaps the table's sides: colour mode 3 becomes 656 x 2032.
int VTDirectDrawEngine::gdiReadyCanvas(int colourMode, int kMode) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::gdiReadyCanvas");
    if (frame.status() != 0) return frame.status();
    const bool upright = portrait == 1;
    if (colourMode < 0 || colourMode > 3) {
        canvasCreated = false;
        return PrtLogFail(SDK_libVTPrtDraw_GDI_CanvasBuilFail, kBuildFail);
    }
    const Size c = kColourModes[colourMode];
    m_colourW = upright ? c.h : c.w;
    m_colourH = upright ? c.w : c.h;
    m_colourResType = colourMode;
    m_dpi = colourMode == 0 ? 600 : 300;
    if (colourMode == 0) waterMarkMirror = true;
    canvasCreated = true;
    if (kMode < 0 || kMode > 3) {
        canvasCreated = false;
        return PrtLogFail(SDK_libVTPrtDraw_GDI_CanvasBuilFail, kBuildFail);
    }
    const Size k = kKModes[kMode];
    m_kW = upright ? k.h : k.w;
    m_kH = upright ? k.w : k.h;
    m_kResType = kMode;
    // The K mode has the last word on the resolution: colour mode 0 with K mode 1 ends at 300.
    m_dpi = kMode == 0 ? 600 : 300;
    const Preset p = CardPreset(upright, colourMode, SharedEngineProfile().offsetPosition, PrtRotate180());
    PrintArea area;
    area.offsetX = p.mx;
    area.offsetY = p.my;
    area.width = p.cw;
    area.height = p.ch;
    SetSharedPrintArea(area);
    gdiClearCanvas();
    ReleaseWaterMarkDC();
    return PrtLogFail(0, "\xBB\xAD\xB2\xBC\xB4\xB4\xBD\xA8\xB3\xC9\xB9\xA6");
}

// Gives the size in card space, undoing the enlargement of modes 1 and 3: landscape mode 3 is 2032
// x 656 and reports 1016 x 656. Mode 0 is reported in its own pixels.
void VTDirectDrawEngine::GetCanvasSize(int& w, int& h) const {
    w = m_colourW;
    h = m_colourH;
    if (m_colourResType == 1) {
        w /= 2;
        h /= 2;
    } else if (m_colourResType == 3) {
        if (portrait == 1) h /= 2;
        else w /= 2;
    }
}

// Maps a card-space box to canvas pixels, the reverse of GetCanvasSize. Full pictures are skipped
// because their box already is the canvas size, and text only has its position scaled. In
// landscape mode 3 a picture at 100,50 of 200 x 80 goes to 200,50 with 400 x 80.
void VTDirectDrawEngine::ScaleColourRect(LayerType type, int& x, int& y, int& w, int& h) const {
    if (type == LAYER_FULLIMAGE) return;
    const bool text = type == LAYER_TEXT;
    if (m_colourResType == 1) {
        x *= 2;
        y *= 2;
        if (!text) {
            w *= 2;
            h *= 2;
        }
    } else if (m_colourResType == 3) {
        if (portrait == 1) {
            y *= 2;
            if (!text) h *= 2;
        } else {
            x *= 2;
            if (!text) w *= 2;
        }
    }
}

void VTDirectDrawEngine::ScaleKRect(LayerType type, int& x, int& y, int& w, int& h) const {
    if (type == LAYER_FULLIMAGE) return;
    // The K canvas is only enlarged along the card's long side, by 2 or 4: in landscape mode 3, x
    // 100 becomes 400 and y stays.
    const int f = m_kResType == 2 ? 2 : m_kResType == 3 ? 4 : 1;
    if (f == 1) return;
    const bool text = type == LAYER_TEXT;
    if (portrait == 1) {
        y *= f;
        if (!text) h *= f;
    } else {
        x *= f;
        if (!text) w *= f;
    }
}

int VTDirectDrawEngine::gdiDrawImageBuffer(const uint8_t* data, unsigned length, int format, int noAbsoluteBlack,
                                           int x, int y, int w, int h) {
    T710OpFrame frame("VTDRAW::VTDirectDraw::gdiDrawImageBuffer");
    if (frame.status() != 0) return frame.status();
    if (!canvasCreated) return PrtLogFail(SDK_libVTPrtDraw_GDI_IsNotBegain, "\xBB\xAD\xB2\xBC\xC3\xBB\xD3\xD0\xB4\xB4\xBD\xA8");
    if (imageScale > 0) {
        w = static_cast<int>(w * imageScale);
        h = static_cast<int>(h * imageScale);
    }
    // CheckPlacement works on copies, so the clipping and the full-picture test below still see
    // the caller's x and y.
    int px = x, py = y;
    if (CheckPlacement(px, py, "gdiDrawImageBuffer") != 0)
        return PrtLogFail(SDK_libVTPrtDraw_GDI_OutOfPrintRegion, "\xD4\xAA\xCB\xD8x\xBB\xF2y\xB6\xA8\xCE\xBB\xB3\xAC\xB3\xF6\xB4\xF2\xD3\xA1\xC7\xF8\xD3\xF2");
    int W = 0, H = 0;
    GetCanvasSize(W, H);
    // Cuts the box at the canvas edge: on a 1016 wide canvas, x 900 with w 200 leaves 116.
    if (x + w > W) w = W - std::abs(x);
    if (y + h > H) h = H - std::abs(y);
    // Four zeros ask for the whole canvas. Its size is given in canvas pixels, which suits
    // LAYER_FULLIMAGE because the Scale methods leave that type alone.
    const bool full = x == 0 && y == 0 && w == 0 && h == 0;
    LayerType type = full ? LAYER_FULLIMAGE : LAYER_IMAGE;
    int rx = full ? 0 : px, ry = full ? 0 : py, rw = full ? m_colourW : w, rh = full ? m_colourH : h;
    if (!data) return PrtLogFail(SDK_libVTPrtDraw_GDI_PointerIsNull, "\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    auto img = std::make_unique<cximage::CxImage>();
    if (!img->Decode(data, length, format))
        return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgTypeNoMatchSuffix, "\xCD\xBC\xC6\xAC\xC0\xE0\xD0\xCD\xD3\xEB\xBA\xF3\xD7\xBA\xB2\xBB\xC6\xA5\xC5\xE4");
    if (!img->IsValid() || img->GetWidth() <= 0 || img->GetHeight() <= 0)
        return PrtLogFail(SDK_libVTPrtDraw_GDI_ImgLoadFailure, "\xCD\xBC\xC6\xAC\xBC\xD3\xD4\xD8\xCA\xA7\xB0\xDC");
    // Format 0 means the caller does not know it, so the type found by the decoder is used.
    const int id = format != 0 ? format : img->GetType();
    if (id == cximage::CXIMAGE_FORMAT_GIF || (id == cximage::CXIMAGE_FORMAT_PNG && img->GetBpp() < 24))
        MakePaletteTransparent(img);
    if (int r = PlaceImageElement(std::move(img), noAbsoluteBlack, type, rx, ry, rw, rh))
        return PrtLogFail(r, "\xB4\xA6\xC0\xED\xCD\xBC\xC6\xAC\xCA\xA7\xB0\xDC");
    return PrtLogFail(0, "\xCC\xED\xBC\xD3\xBB\xBA\xB3\xE5\xC7\xF8\xCD\xBC\xC6\xAC\xB3\xC9\xB9\xA6");
}

}  // namespace VTDRAW
}  // namespace t710
