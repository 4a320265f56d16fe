#include "render/T710CanvasEngine.h"

#include <atomic>
#include <cmath>
#include <thread>

#include "render/T710EngineParallel.h"
#include "render/T710JobParam.h"
#include "runtime/T710CommData.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"

namespace t710 {
namespace VTDRAW {

namespace {

#define ENGINE_SCOPE(name)                                  \
    T710OpFrame frame("VTDRAW::VTDirectDraw::" name);       \
    if (frame.status() != 0) return frame.status()

VTDirectDraw* MakeEngine() { return new VTDirectDrawEngine(); }

void FreeEngineStores() {
    FreeAllLayerStores();
    FreeAllTLSImgUtil();
}

}  // namespace

void InstallCanvasEngine() {
    DrawObjectHooks hooks;
    hooks.make = &MakeEngine;
    hooks.freeAll = &FreeEngineStores;
    SetDrawObjectHooks(hooks);
}

namespace {
// The library's objects install the engine as they load.
const bool kInstalled = (InstallCanvasEngine(), true);
}  // namespace

VTDirectDrawEngine* GetTLSEngine(bool lookupOnly) {
    (void)kInstalled;
    return dynamic_cast<VTDirectDrawEngine*>(GetTLSDrawObject(lookupOnly));
}

VTDirectDrawEngine::VTDirectDrawEngine() { InitDefaultFont(); }

VTDirectDrawEngine::~VTDirectDrawEngine() = default;

int VTDirectDrawEngine::SetPrintPortrait(int value) {
    ENGINE_SCOPE("SetPrintPortrait");
    if (canvasCreated)
        return PrtLogFail(SDK_libVTPrtDraw_GDI_SetPrintPortraitFail, "\xC9\xE8\xD6\xC3\xCA\xFA\xC5\xC5\xCA\xA7\xB0\xDC\xA3\xAC\xBB\xAD\xB2\xBC\xD2\xD1\xB4\xB4\xBD\xA8");
    portrait = value;
    return PrtLogFail(0, "");
}

int VTDirectDrawEngine::gdiReadyCanvas() {
    ENGINE_SCOPE("gdiReadyCanvas");
    const bool upright = portrait == 1;
    m_colourW = m_kW = upright ? kCanvasShort : kCanvasLong;
    m_colourH = m_kH = upright ? kCanvasLong : kCanvasShort;
    m_dpi = 600;
    waterMarkMirror = true;
    canvasCreated = true;
    // The process-wide area of every thread that keeps none of its own.
    PrintArea area;
    area.offsetX = upright ? kMarginShort : kMarginLong;
    area.offsetY = upright ? kMarginLong : kMarginShort;
    area.width = upright ? kCardShort : kCardLong;
    area.height = upright ? kCardLong : kCardShort;
    SetSharedPrintArea(area);
    gdiClearCanvas();
    ReleaseWaterMarkDC();
    return PrtLogFail(0, "\xBB\xAD\xB2\xBC\xB4\xB4\xBD\xA8\xB3\xC9\xB9\xA6");
}

int VTDirectDrawEngine::gdiClearCanvas() {
    ENGINE_SCOPE("gdiClearCanvas");
    m_colourContent = m_kContent = false;
    deleteAllColorLayer();
    deleteAllKLayer();
    ClearXXXCanvas();
    return PrtLogFail(0, "");
}

int VTDirectDrawEngine::SetPrintOffset(int x, int y, int isGlobal) {
    ENGINE_SCOPE("SetPrintOffset");
    if (isGlobal) {
        SetSharedPrintOffset(x, y);
        ownCardArea = false;
    } else {
        cardOffsetX = x;
        cardOffsetY = y;
        ownCardArea = true;
    }
    return PrtLogFail(0, "");
}

int VTDirectDrawEngine::SetPrintCardSize(int w, int h, int isGlobal) {
    ENGINE_SCOPE("SetPrintCardSize");
    if (isGlobal) {
        SetSharedPrintCardSize(w, h);
        ownCardArea = false;
    } else {
        cardWidth = w;
        cardHeight = h;
        ownCardArea = true;
    }
    return PrtLogFail(0, "");
}

int VTDirectDrawEngine::SetAddImageMode(int mode, int threshold) {
    ENGINE_SCOPE("SetAddImageMode");
    m_edfMode = mode == 1;
    m_ditherMode = mode == 2;
    m_thresholdMode = mode == 3;
    halftoneMode = mode;
    halftoneThreshold = threshold;
    return PrtLogFail(0, "");
}

bool VTDirectDrawEngine::SetColorAdjust(int contrast, int lightness, int saturation) {
    if (contrast < -100 || contrast > 100 || lightness < -255 || lightness > 255 || saturation < -100 ||
        saturation > 100)
        return false;
    SetSharedColorAdjust(contrast, lightness, saturation);
    return true;
}

int VTDirectDrawEngine::CheckPlacement(int& x, int& y, const char* scope) {
    (void)scope;
    if (!canvasCreated) return SDK_libVTPrtDraw_GDI_IsNotBegain;
    const PrintArea area = PrintAreaInUse();
    const int mx = area.offsetX, my = area.offsetY;
    // Only the top-left corner is tested; the rest is cut off when composed.
    int cw = 0, ch = 0;
    GetCanvasSize(cw, ch);
    if (x < -mx || x > cw - mx || y < -my || y > ch - my) return SDK_libVTPrtDraw_GDI_OutOfPrintRegion;
    x += mx;
    y += my;
    return 0;
}

int VTDirectDrawEngine::updateColorLayerInfo(std::unique_ptr<cximage::CxImage> image, LayerType type, int value,
                                             int x, int y, int w, int h) {
    ENGINE_SCOPE("updateColorLayerInfo");
    DrawLayerStore* store = GetTLSLayerStore();
    if (!store) return PrtLogFail(SDK_libVTPrtDraw_GDI_PointerIsNull, "\xBB\xF1\xC8\xA1TLS\xB6\xD4\xCF\xF3\xCA\xA7\xB0\xDC");
    ScaleColourRect(type, x, y, w, h);
    LayerElement e;
    e.image = std::move(image);
    e.index = static_cast<int32_t>(store->colourList.size());
    e.type = type;
    e.value = value;
    e.x = x;
    e.y = y;
    e.w = w;
    e.h = h;
    store->colourList.push_back(std::move(e));
    return PrtLogFail(0, "\xB8\xFC\xD0\xC2\xB2\xCA\xC9\xAB\xCD\xBC\xB2\xE3");
}

namespace {
// The K copy: white flag 1 makes every pixel white (it erases earlier black
// where it is opaque); 0 keeps pure black and whitens the rest. Alpha stays.
void PrepareKCopy(cximage::CxImage& img, bool white) {
    if (img.GetBpp() != 24) img.IncreaseBpp(24);
    const int32_t h = img.GetHeight(), w = img.GetWidth();
    ParallelRows(h, [&](int32_t y) {
        uint8_t* row = img.GetBits(y);
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* p = row + 3 * x;
            if (white || p[0] || p[1] || p[2]) p[0] = p[1] = p[2] = 255;
        }
    });
}
}  // namespace

int VTDirectDrawEngine::updateKLayerInfo(std::unique_ptr<cximage::CxImage> image, LayerType type, int value,
                                         bool white, int x, int y, int w, int h) {
    ENGINE_SCOPE("updateKLayerInfo");
    DrawLayerStore* store = GetTLSLayerStore();
    if (!store) return PrtLogFail(SDK_libVTPrtDraw_GDI_PointerIsNull, "\xBB\xF1\xC8\xA1TLS\xB6\xD4\xCF\xF3\xCA\xA7\xB0\xDC");
    ScaleKRect(type, x, y, w, h);
    PrepareKCopy(*image, white);
    LayerElement e;
    e.image = std::move(image);
    e.index = static_cast<int32_t>(store->kList.size());
    e.type = type;
    e.value = value;
    e.x = x;
    e.y = y;
    e.w = w;
    e.h = h;
    store->kList.push_back(std::move(e));
    return PrtLogFail(0, "\xB8\xFC\xD0\xC2K\xC9\xAB\xCD\xBC\xB2\xE3");
}

int VTDirectDrawEngine::deleteAllColorLayer() {
    ENGINE_SCOPE("deleteAllColorLayer");
    DrawLayerStore* store = GetTLSLayerStore();
    if (!store || store->colourList.empty()) return PrtLogFail(0, "\xD7\xEE\xCF\xC2\xB2\xE3\xB2\xCA\xC9\xAB\xCD\xBC\xB2\xE3\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    store->colourList.clear();
    return PrtLogFail(0, "\xC9\xBE\xB3\xFD\xCB\xF9\xD3\xD0\xB2\xCA\xC9\xAB\xCD\xBC\xB2\xE3");
}

int VTDirectDrawEngine::deleteAllKLayer() {
    ENGINE_SCOPE("deleteAllKLayer");
    DrawLayerStore* store = GetTLSLayerStore();
    if (!store || store->kList.empty()) return PrtLogFail(0, "\xD7\xEE\xCF\xC2\xB2\xE3K\xC9\xAB\xCD\xBC\xB2\xE3\xD6\xB8\xD5\xEB\xCE\xAA\xBF\xD5");
    store->kList.clear();
    return PrtLogFail(0, "\xC9\xBE\xB3\xFD\xCB\xF9\xD3\xD0K\xC9\xAB\xCD\xBC\xB2\xE3");
}

int VTDirectDrawEngine::RecordByColour(std::unique_ptr<cximage::CxImage> image, LayerType type, int value,
                                       const uint8_t rgb[3], int noAbsoluteBlack, int x, int y, int w, int h) {
    const bool black = rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 0;
    if (black && noAbsoluteBlack == 0) {
        if (int r = updateKLayerInfo(std::move(image), type, value, false, x, y, w, h)) return r;
        m_kContent = true;
        return 0;
    }
    auto copy = std::make_unique<cximage::CxImage>(*image);
    if (int r = updateColorLayerInfo(std::move(image), type, value, x, y, w, h)) return r;
    if (int r = updateKLayerInfo(std::move(copy), type, value, true, x, y, w, h)) return r;
    m_colourContent = true;
    return 0;
}

void GetRotatedOrigin(int x, int y, int w, int h, double angle, int& outX, int& outY) {
    double a = std::fmod(angle, 360.0);
    if (a < 0) a += 360.0;
    const double k = 3.14159265358979323846 / 180.0;
    auto round = [](double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); };
    double nx = x, ny = y;
    if (a < 90) {
        nx = x - std::sin(a * k) * h;
    } else if (a < 180) {
        nx = x - (std::sin((180 - a) * k) * h + std::cos((180 - a) * k) * w);
        ny = y - std::cos((180 - a) * k) * h;
    } else if (a < 270) {
        nx = x - std::cos((a - 180) * k) * w;
        ny = y - (std::sin((a - 180) * k) * w + std::cos((a - 180) * k) * h);
    } else {
        ny = y - std::sin((360 - a) * k) * w;
    }
    outX = round(nx);
    outY = round(ny);
}

}  // namespace VTDRAW
}  // namespace t710
