#include "runtime/T710DrawObject.h"

namespace t710 {
namespace VTDRAW {
namespace {

struct EngineSettings {
    std::mutex mutex;
    std::string icmFileName = "M420CCLR_V2_2.icm";
    bool rotate180 = false;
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

PrintAreaSettings& SharedPrintArea() {
    static PrintAreaSettings settings;
    return settings;
}

EngineConfig& SharedEngineConfig() {
    static EngineConfig config;
    return config;
}

}  // namespace VTDRAW
}  // namespace t710
