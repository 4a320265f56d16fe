#include "ops/M420LibOps.h"

#include "ops/M420CardBase.h"
#include "ops/M420MagOps.h"
#include "readers/M420CardReader.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "draw/M420DrawApi.h"
#include "io/T710Comm.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Config.h"
#include "runtime/M420Error.h"
#include "runtime/M420Images.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/VTClock.h"
#include "transport/M420Worker.h"

namespace m420 {
namespace {

std::mutex g_initMutex;
int32_t g_initCount = 0;
bool g_initialised = false;

void DropContext() { ReplaceContext(nullptr); }

}  // namespace

bool LibraryInitialised() { return g_initialised; }

int M420QeInitLibraryOrg() {
    t710::T710OpFrame frame("M420QeInitLibraryOrg");
    if (frame.status() != 0) return frame.status();
    std::lock_guard<std::mutex> lock(g_initMutex);
    if (g_initCount != 0) return t710::PrtLogFail(SDK_libVTDirect420_COMM_LibraryRepeatInit, "\xB6\xAF\xCC\xAC\xBF\xE2\xD2\xD1\xB3\xF5\xCA\xBC\xBB\xAF\xA3\xAC\xCE\xDE\xD0\xE8\xD4\xD9\xB3\xF5\xCA\xBC\xBB\xAF");
    // A context left by a refused attempt goes before the new one.
    ReplaceContext(new CPrtFunCommData());
    SystemStatusTable.clear();
    WarningStatusTable.clear();
    ErrorStatusTable.clear();
    SubCpuStatusTable.clear();
    int code = InitXmlFile(*g_commData);
    if (code != 0) {
        DropContext();
        return t710::PrtLogFail(code, "\xBC\xD3\xD4\xD8" "Direct420Qe_SDKCfg.xml\xCA\xA7\xB0\xDC\xA3\xA1");
    }
    // Both images are read, the message names the first that failed.
    const int imgCode = load_config(*g_commData, kIdentityImage, 1);
    const int cfgCode = load_config(*g_commData, kConfigImage, 0);
    if (imgCode != 0 || cfgCode != 0) {
        DropContext();
        if (imgCode != 0) return t710::PrtLogFail(imgCode, "\xBC\xD3\xD4\xD8M420.img\xB3\xF6\xB4\xED!");
        return t710::PrtLogFail(cfgCode, "\xBC\xD3\xD4\xD8M420_Cfg\xB3\xF6\xB4\xED!");
    }
    const std::string& series = g_commData->prtSeries;
    if (series == "M420Qe") {
        g_commData->colourProfile = "M420QeCLR_V2_2.icm";
    } else if (series == "M420C") {
        g_commData->colourProfile = "M420CCLR_V2_2.icm";
    } else {
        char message[128];
        std::snprintf(message, sizeof message, "VT\xBB\xFA\xC6\xF7\xB2\xBB\xB4\xE6\xD4\xDA\xB8\xC3\xCF\xB5\xC1\xD0:%s", series.c_str());
        // The refused context is freed so that a later initialisation starts afresh.
        DropContext();
        return t710::PrtLogFail(SDK_libVTDirect420_COMM_IsBeyondParameter, message);
    }
    ApplyCanvasSettings();
    g_initCount = 1;
    g_initialised = true;
    if (int code = M420QeMagInit()) return t710::PrtLogFail(code, Local("加载磁条库失败！").c_str());
    StartOddJobWorker();
    return t710::PrtLogFail(0, "");
}

int M420QeExitLibraryOrg() {
    t710::T710OpFrame frame("M420QeExitLibraryOrg");
    if (frame.status() != 0) return frame.status();
    std::lock_guard<std::mutex> lock(g_initMutex);
    if (!g_initialised) return t710::PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, "\xB6\xAF\xCC\xAC\xBF\xE2\xCE\xB4\xB3\xF5\xCA\xBC\xBB\xAF");
    if (g_initCount == 0) return 0;
    --g_initCount;
    if (g_commData == nullptr) return t710::PrtLogFail(SDK_libVTDirect420_COMM_LibraryNotInit, "g_commData \xCE\xAA\xBF\xD5\xD6\xB8\xD5\xEB");
    // A failed reader release is reported, but the library is released all
    // the same: a context left behind would keep a later start-up from running.
    int code = 0;
    if (g_commData->readerLoaded) code = VTFreeCardReaderLib();
    // The worker reads the context: it ends (a job in progress at its next
    // pass) before the context goes.
    StopOddJobWorker();
    for (const std::string& conn : g_commData->usbList) t710::VTCloseUsbPrt(conn.c_str());
    g_commData->usbList.clear();
    DropContext();
    ReleaseCanvasStores();
    g_initialised = false;
    vtpq5x::VTGetClock().SleepMs(300);
    return t710::PrtLogFail(code, "");
}

}  // namespace m420
