#include <string>
#include <thread>

#include "io/T710Comm.h"
#include "ops/T710MagOps.h"
#include "ops/T710Ops.h"
#include "ops/T710Plugin.h"
#include "readers/T710CardReader.h"
#include "runtime/T710CommData.h"
#include "runtime/T710Config.h"
#include "runtime/T710Images.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/VTClock.h"

namespace t710 {
namespace {

// "动态库未初始化"
const char kNotInit[] = "\xB6\xAF\xCC\xAC\xBF\xE2\xCE\xB4\xB3\xF5\xCA\xBC\xBB\xAF";
// "动态库已初始化，无需再初始化"
const char kRepeatInit[] =
    "\xB6\xAF\xCC\xAC\xBF\xE2\xD2\xD1\xB3\xF5\xCA\xBC\xBB\xAF\xA3\xAC\xCE\xDE\xD0\xE8\xD4\xD9"
    "\xB3\xF5\xCA\xBC\xBB\xAF";

// Deletes the context; the gate closes with it, so no operation ever sees
// an initialised library without a context.
void DropContext() {
    g_isLibInit = false;
    ReplaceContext(nullptr);
}

}  // namespace

int T710InitLibraryOrg() {
    T710OpFrame frame("T710InitLibraryOrg");
    if (frame.status() != 0) return frame.status();
    std::lock_guard<std::mutex> lock(g_initMutex);
    if (g_initCount != 0)
        return PrtLogFail(SDK_libVTRetransfer710_COMM_LibraryRepeatInit, kRepeatInit);
    // A context left by a failed attempt goes before the new one.
    ReplaceContext(new CPrtFunCommData());
    int code = T710LoadConfiguration(*g_commData);
    if (code != 0) {
        DropContext();
        return PrtLogFail(code, "");
    }
    // "加载T710.img失败!", "加载T710_Cfg失败!"
    code = load_config(*g_commData, "T710.img", 1);
    if (code != 0) {
        DropContext();
        return PrtLogFail(code, "\xBC\xD3\xD4\xD8T710.img\xCA\xA7\xB0\xDC!");
    }
    code = load_config(*g_commData, "T710_Cfg", 2);
    if (code != 0) {
        DropContext();
        return PrtLogFail(code, "\xBC\xD3\xD4\xD8T710_Cfg\xCA\xA7\xB0\xDC!");
    }
    VTDRAW::VTDirectDraw::SetIcmFileName("VTRCPCLR_44_V2_1.icm");
    g_initCount = 1;
    VTDRAW::PrintArea area;
    area.offsetX = 45;
    area.offsetY = 25;
    area.width = 2022;
    area.height = 1275;
    VTDRAW::SetSharedPrintArea(area);
    VTDRAW::SetSharedMirrorOutput(true);
    VTDRAW::SetSharedSharpenMode(0);
    g_isLibInit = true;
    // The magnetic module's tunnel: the callbacks are fixed, so this cannot fail.
    T710MagInit();
    code = LoadPluginLib(*g_commData);
    return PrtLogFail(code, "");
}

int T710ExitLibraryOrg() {
    T710OpFrame frame("T710ExitLibraryOrg");
    std::lock_guard<std::mutex> lock(g_initMutex);
    if (!g_isLibInit) return PrtLogFail(SDK_libVTRetransfer710_COMM_LibraryNotInit, kNotInit);
    if (g_initCount == 0) return 0;
    g_initCount = 0;
    if (g_commData == nullptr) return PrtLogFail(0, "");
    if (g_commData->isReaderLibLoaded) {
        // A reader back-end that cannot be let go stops the release here:
        // the library stays initialised with no use counted, so a further
        // release does nothing and an initialisation starts afresh.
        const int code = VTFreeCardReaderLib();
        if (code != 0) return PrtLogFail(code, "");
    }
    for (const std::string& device : g_commData->usbPrinterList) {
        const int code = VTCloseUsbPrt(device.c_str());
        if (code != 0) {
            // The gate closes with the context, so nothing sees a null context as initialised.
            DropContext();
            return PrtLogFail(code, "");
        }
    }
    g_commData->usbPrinterList.clear();
    DropContext();
    FreePluginLib(true);
    vtpq5x::VTSleep(100);
    return PrtLogFail(0, "");
}

int T710OprRetryCtrlOrg(unsigned int iMode, unsigned char cTryTimes) {
    T710OpFrame frame("T710OprRetryCtrlOrg");
    if (frame.status() != 0) return frame.status();
    if (!g_isLibInit) return PrtLogFail(SDK_libVTRetransfer710_COMM_LibraryNotInit, kNotInit);
    CPrtFunCommData* ctx = g_commData;
    // "g_commData对象为空"
    if (ctx == nullptr)
        return PrtLogFail(SDK_libVTRetransfer710_COMM_IsInvalidPointer, "g_commData\xB6\xD4\xCF\xF3\xCE\xAA\xBF\xD5");
    if (iMode & 1u) ctx->magReadRetries = cTryTimes;
    if (iMode & 2u) ctx->magWriteRetries = cTryTimes;
    return PrtLogFail(0, "");
}

}  // namespace t710
