// The process context of the library and its lifecycle state.
#pragma once

#include <pthread.h>

#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/T710DrawObject.h"

namespace t710 {

class CPrtFunCommData {
public:
    CPrtFunCommData();
    ~CPrtFunCommData();
    CPrtFunCommData(const CPrtFunCommData&) = delete;
    CPrtFunCommData& operator=(const CPrtFunCommData&) = delete;

    pthread_key_t tlsIndex{};
    bool tlsValid = false;
    std::map<VTDRAW::VTDirectDraw*, bool> threadCanvases;
    std::mutex threadMapMutex;
    std::mutex purgeMutex;
    std::list<std::string> usbPrinterList;
    std::list<std::string> netPrinterList;
    std::mutex printerListMutex;
    bool isThreeInOneReader = false;
    bool isReaderLibLoaded = false;
    std::string moduleDir;  // the library's own directory, ending in "/"
    std::string logPath;
    int entireRotate180 = 0;
    int saveTempPic = 0;
    int logLevel = 1;
    int outputIORaw = 0;
    int logWriteMode = 0;
    std::string readerVendor;
    std::string readerModel;
    int cmbnPrtDebug = 0;
    int enableCardRecycling = 0, enableCardInjectStop = 0, enableCardInjectPlus = 0,
        enableCardEjectHoldingSettingsRW = 0, enablePreCardInject = 0, enablePrePrintDraw = 0;
    int stepFunctionForCardInject = 1, stepFunctionForPrintDraw = 1, stepFunctionForCardEject = 1;
    int logClearDays = 0;
    bool usbWhiteListOn = true, netWhiteListOn = true;
    int isCloseBeep = 1;
    bool isOpenMag = false;
    uint8_t magReadRetries = 2;
    uint8_t magWriteRetries = 2;
};

extern CPrtFunCommData* g_commData;
// Sets the context and deletes the one it replaces after; a thread's end,
// which marks its canvas object in the context, never meets a half-deleted one.
void ReplaceContext(CPrtFunCommData* ctx);
extern std::mutex g_initMutex;
extern int g_initCount;
extern std::atomic<bool> g_isLibInit;

// The library's own directory from the loader, ending in "/"; needs no context.
std::string LibraryDir();

// The calling thread's canvas object; with lookupOnly only an existing one.
VTDRAW::VTDirectDraw* GetTLSDrawObject(bool lookupOnly);

void SplitString(std::string text, std::string separator, std::vector<std::string>& pieces);
int MmToPixel600(double mm);

}  // namespace t710
