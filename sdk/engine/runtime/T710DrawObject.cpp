#include "runtime/T710DrawObject.h"

namespace t710 {
namespace VTDRAW {
namespace {

// The engine's settings mutex and what it guards: the printer profile and
// the rotation, and the values that change together (the print area, the
// colour adjustment). They are copied in or out under it; it is never held
// across drawing work.
struct EngineSettings {
    std::mutex mutex;
    std::string icmFileName = "M420CCLR_V2_2.icm";
    bool rotate180 = false;
    PrintArea area;
    ColorAdjust colorAdjust;
};

EngineSettings& Engine() {
    static EngineSettings settings;
    return settings;
}

}  // namespace

int VTDirectDraw::SetIcmFileName(const std::string& name) {
    std::lock_guard<std::mutex> lock(Engine().mutex);
    Engine().icmFileName = name;
    return 0;
}

std::string VTDirectDraw::IcmFileName() {
    std::lock_guard<std::mutex> lock(Engine().mutex);
    return Engine().icmFileName;
}

int VTDirectDraw::SetPrtRotate180(int flag) {
    std::lock_guard<std::mutex> lock(Engine().mutex);
    Engine().rotate180 = flag != 0;
    return 0;
}

bool VTDirectDraw::PrtRotate180() {
    std::lock_guard<std::mutex> lock(Engine().mutex);
    return Engine().rotate180;
}

namespace {
DrawObjectHooks g_drawHooks;
}  // namespace

void SetDrawObjectHooks(const DrawObjectHooks& hooks) { g_drawHooks = hooks; }

VTDirectDraw* MakeDrawObject() { return g_drawHooks.make ? g_drawHooks.make() : new VTDirectDraw(); }

void FreeAllDrawStores() {
    if (g_drawHooks.freeAll) g_drawHooks.freeAll();
}

PrintArea SharedPrintArea() {
    std::lock_guard<std::mutex> lock(Engine().mutex);
    return Engine().area;
}

void SetSharedPrintArea(const PrintArea& area) {
    std::lock_guard<std::mutex> lock(Engine().mutex);
    Engine().area = area;
}

void SetSharedPrintOffset(int x, int y) {
    std::lock_guard<std::mutex> lock(Engine().mutex);
    Engine().area.offsetX = x;
    Engine().area.offsetY = y;
}

void SetSharedPrintCardSize(int width, int height) {
    std::lock_guard<std::mutex> lock(Engine().mutex);
    Engine().area.width = width;
    Engine().area.height = height;
}

namespace {
std::atomic<bool> g_mirrorOutput{false};
std::atomic<int> g_sharpenMode{0};
}  // namespace

bool SharedMirrorOutput() { return g_mirrorOutput.load(); }
void SetSharedMirrorOutput(bool on) { g_mirrorOutput.store(on); }
int SharedSharpenMode() { return g_sharpenMode.load(); }
void SetSharedSharpenMode(int mode) { g_sharpenMode.store(mode); }

PrintArea VTDirectDraw::PrintAreaInUse() const {
    if (!ownCardArea) return SharedPrintArea();
    PrintArea own;
    own.offsetX = cardOffsetX;
    own.offsetY = cardOffsetY;
    own.width = cardWidth;
    own.height = cardHeight;
    return own;
}

ColorAdjust SharedColorAdjust() {
    std::lock_guard<std::mutex> lock(Engine().mutex);
    return Engine().colorAdjust;
}

void SetSharedColorAdjust(int contrast, int lightness, int saturation) {
    std::lock_guard<std::mutex> lock(Engine().mutex);
    ColorAdjust& c = Engine().colorAdjust;
    c.contrast = contrast;
    c.lightness = lightness;
    c.saturation = saturation;
    c.set = true;
}

EngineConfig& SharedEngineConfig() {
    static EngineConfig config;
    return config;
}

}  // namespace VTDRAW
}  // namespace t710
