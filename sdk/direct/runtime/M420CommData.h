// The process-wide context of the direct-to-card library and the state that
// initialisation and release keep beside it.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace m420 {

// Per-thread canvas objects come with the draw API; until then the map holds
// opaque objects that the library owns through a deleter.
using CanvasDeleter = void (*)(void*);

class CPrtFunCommData {
public:
    CPrtFunCommData();
    ~CPrtFunCommData();
    CPrtFunCommData(const CPrtFunCommData&) = delete;
    CPrtFunCommData& operator=(const CPrtFunCommData&) = delete;

    std::map<void*, bool> canvasMap;  // object -> live flag
    std::mutex mapLock;
    std::mutex purgeLock;
    std::vector<std::string> usbList;
    std::vector<std::string> netList;
    std::mutex listLock;
    uint8_t readerModelFlag = 0;
    uint8_t readerLoaded = 0;
    std::string moduleDir;  // ends in '/'
    std::string logDir;
    uint8_t entireRotate180 = 0;
    int32_t saveTempPic = 0;
    int32_t logLevel = 1;
    int32_t outputIORaw = 0;
    int32_t logWriteMode = 0;
    std::string readerVendor;
    std::string readerModel;
    int32_t cmbnPrtDebug = 0;
    int32_t antiAliasedYmc = 0;
    int32_t logClearDays = 0;
    int32_t stepCardInject = 1;
    int32_t stepPrintDraw = 1;
    int32_t stepCardEject = 1;
    uint8_t usbWhiteListCheck = 1;
    uint8_t netWhiteListCheck = 1;
    int32_t offsetPosition = 1;
    uint8_t readerBeepOff = 1;
    uint8_t openMag = 0;
    std::string prtSeries;
    std::vector<std::string> usbWhiteList;
    std::vector<std::string> netWhiteList;
    uint8_t speedPrint = 0;
    uint8_t readRetry = 0, readRetryCount = 2;
    uint8_t writeRetry = 0, writeRetryCount = 2;

    // Values kept for the canvas engine and the job settings until they
    // take them: the print-data switches and the colour adjustment.
    uint8_t prnOutput = 0;
    uint8_t printDataCompress = 0;
    uint8_t disable32BitAlpha = 0;
    int32_t contrast = 0, lightness = 0, saturation = 0;
    // The head mapping of "M420.img": pairs of source head and replacement.
    std::vector<std::pair<std::vector<uint8_t>, std::vector<uint8_t>>> headContrast;
    std::string colourProfile;

    void AddCanvas(void* object, CanvasDeleter deleter);
    void MarkCanvasEnded(void* object);
    // Destroys the ended objects once the map holds more than 20.
    void PurgeEnded();

private:
    std::map<void*, CanvasDeleter> deleters_;
};

// The folder of the file that holds this library's code, ending in '/'.
std::string ModuleFolder();

extern CPrtFunCommData* g_commData;
bool LibraryInitialised();
// Held while the context is set or dropped, and by a thread's end while it
// marks its canvas object in the context.
std::mutex& ContextLock();
// Sets the context under ContextLock and deletes the one it replaces after.
void ReplaceContext(CPrtFunCommData* ctx);

struct StatusCodeItem {
    int32_t Index = 0;
    uint32_t FWActVal = 0;
    std::string Meaning;  // GBK
};
// Filled by "M420_Cfg"; cleared when a new initialisation reads it again.
extern std::vector<StatusCodeItem> SystemStatusTable, WarningStatusTable, ErrorStatusTable, SubCpuStatusTable;

}  // namespace m420
