// The process-wide context of libVTPQ5x (g_commData), alive between library
// initialisation and clean-up.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/VTErrorCode.h"
#include "runtime/VTMutex.h"
#include "runtime/VTThreadParam.h"

namespace vtpq5x {

class CVTCmd;          // a printer command of the command table
class CPrtLock;        // per-printer exchange lock
class CCardEditList;   // setting-value descriptions
class CStatusTable;    // status descriptions
class CEnumThread;     // background enumeration / debug-control thread
struct SendDataItem;   // one item of print data
struct VTReaderContext;  // an open card-reader context
struct VTReaderModule;   // a loaded card-reader back-end

// The command table as the library context sees it; the command-table
// parser's CmdParseAll derives from it.
class VTCmdTable {
public:
    virtual ~VTCmdTable() = default;
    virtual CVTCmd* FindCmd(const std::string& key) const = 0;
    virtual size_t CmdCount() const = 0;
};

// One series settings record ("SeriesInfo").
struct VTSeriesInfo {
    std::string series;
    std::string srcIcmFile;
    std::string icmFile;
    int32_t icmSharpFirst = 0;
    int32_t dpi = 0;
    int32_t canvasPixW = 0;
    int32_t canvasPixH = 0;
    double cardW = 0.0;
    double cardH = 0.0;
};

// The configuration record: the settings readers fill its lists. Other
// device lists of the configuration live in derived records.
struct VTConfigRecord {
    virtual ~VTConfigRecord() = default;
    std::vector<VTSeriesInfo> xmlSeriesInfo;  // "SeriesInfo" of VTPQ5x.xml
    std::vector<VTSeriesInfo> cfgSeriesInfo;  // "SettingsInit/SeriesInfo" of VTPQ5x_Cfg
};

// Functions of the port layer and the reader facade that the context calls.
// The owning subsystems install them at start-up; a missing one is skipped.
struct VTPortHooks {
    VTRESULT (*selectPrt)(const char* connection) = nullptr;
    VTRESULT (*closeUsbPrt)(const char* connection) = nullptr;
    VTRESULT (*recoverRecvData)(const char* connection) = nullptr;
    int32_t (*getNewConnType)(const char* connection) = nullptr;
    VTRESULT (*tcpCloseDev)(const char* connection) = nullptr;
};
// The magnetic track record exchanged with the encoder.
struct VTMagTrackRecord {
    uint8_t data[3][128];
    uint16_t length[3];
    uint32_t status[3];
};
struct VTReaderHooks {
    VTRESULT (*loadReaderModule)(const char* vendor, const char* file, VTReaderModule** out) = nullptr;
    VTRESULT (*freeReaderModule)(VTReaderModule* module) = nullptr;
    VTRESULT (*createCardReader)(VTReaderModule* module, VTReaderContext** out) = nullptr;
    VTRESULT (*setConnMode)(VTReaderContext* ctx, int32_t mode) = nullptr;
    VTRESULT (*setReaderConfigure)(VTReaderContext* ctx, const uint8_t* config) = nullptr;
    VTRESULT (*openCardReader)(VTReaderContext* ctx, const char* device) = nullptr;
    VTRESULT (*closeCardReader)(VTReaderContext* ctx) = nullptr;
    VTRESULT (*destroyCardReader)(VTReaderContext* ctx) = nullptr;
    // The card in the reader, and the magnetic encoder behind it.
    VTRESULT (*haveCard)(VTReaderContext* ctx, int32_t* present) = nullptr;
    VTRESULT (*injectCard)(VTReaderContext* ctx) = nullptr;
    VTRESULT (*ejectCard)(VTReaderContext* ctx) = nullptr;
    VTRESULT (*magRead)(VTReaderContext* ctx, uint8_t mask, VTMagTrackRecord* record, uint32_t* error,
                        uint8_t timeout) = nullptr;
    VTRESULT (*magWrite)(VTReaderContext* ctx, uint8_t mask, VTMagTrackRecord* record, uint32_t* error,
                         uint8_t timeout) = nullptr;
    VTRESULT (*magSettings)(VTReaderContext* ctx, uint8_t mode, uint8_t timeout) = nullptr;
};
// Saves the print data of a job as a .prn file (the print-data layer's).
using VTSavePrnFileFn = VTRESULT (*)(const std::vector<std::shared_ptr<SendDataItem>>& items,
                                     int32_t mode, const char* pidText, const char* tidText);

enum VTCommOption : uint32_t {
    VT_OPT_INITED = 1u << 0,
    VT_OPT_TCP_CONNECT_KEEP = 1u << 1,
};

class CPrtFunCommData {
public:
    CPrtFunCommData();
    virtual ~CPrtFunCommData();
    CPrtFunCommData(const CPrtFunCommData&) = delete;
    CPrtFunCommData& operator=(const CPrtFunCommData&) = delete;

    static int32_t ReleaseThreadParam();
    static void SetThreadLanguage(int32_t language);
    bool IsPrtOpened(const std::string& connection);
    int32_t CloseAllPrt();
    // Names other layers use for the same operations.
    static void SetThreadsLanguage(int32_t language) { SetThreadLanguage(language); }
    static int32_t AddOpenedPrt(const std::string& connection, CThreadParam* thread);
    static void RemoveOpenedPrt(const std::string& connection);

    // Fields
    std::map<CThreadParam*, bool> m_mapTlsObj;  // context -> alive
    VTMutex m_tlsLock;
    std::list<std::string> m_usbEnumList;
    std::list<std::string> m_netEnumList;
    std::list<std::string> m_comEnumList;
    std::list<std::string> m_hidEnumList;
    std::list<std::string> m_lptEnumList;
    VTMutex m_enumLock;
    VTMutex m_openedLock;
    std::list<std::pair<std::string, std::string>> m_openedPrinters;  // (series, connection)
    char m_szModuleDir[5200] = {};
    char m_szLogPath[5200] = {};
    VTMutex m_readerHandleLock;
    // Each open reader, owned here and by the calls using it: a close while
    // a call runs closes the reader when that call returns.
    std::map<std::string, std::shared_ptr<VTReaderContext>> m_readerHandles;
    VTMutex m_readerModuleLock;
    std::map<std::string, VTReaderModule*> m_readerModules;
    VTMutex m_prtLockListLock;
    std::list<std::shared_ptr<CPrtLock>> m_prtLocks;
    int32_t m_keepImgData = 1;
    int32_t m_disable32BitBmpAlpha = 0;
    int32_t m_outputIORaw = 0;
    int32_t m_logClearDay = 0;
    int32_t m_logWriteMode = 0;
    int32_t m_logLevel = 1;
    int32_t m_prtTcpPortEx = -1;
    // PC/SC reader settings (<CardReader> of VTPQ5x.xml): the texts that pick
    // the contactless and the contact reader by name, the key bytes a short
    // MIFARE key is padded with, and the reader's PIN verification bytes.
    std::string m_pcscContactlessName = "CL";
    std::string m_pcscContactName = "CNT";
    std::vector<uint8_t> m_pcscPaddingKey = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::vector<uint8_t> m_pcscPinVerify = {0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    std::atomic<int32_t> m_language{0};
    std::atomic<uint32_t> m_options{0};
    std::list<std::pair<std::string, std::string>> m_seriesNames;  // (series, printer name)
    int32_t m_wlIsOpen = 0;
    int32_t m_wlLeft = 0;
    int32_t m_wlRight = 0;
    int32_t m_wlTop = 0;
    int32_t m_wlDown = 0;
    std::unique_ptr<VTCmdTable> m_pCmdParseAll;
    std::unique_ptr<VTConfigRecord> m_pConfig;
    std::unique_ptr<CCardEditList> m_pCardEditList;
    std::unique_ptr<CStatusTable> m_pStatusTable;
    std::unique_ptr<CEnumThread> m_pEnumThread;
    VTPortHooks m_portHooks;
    VTReaderHooks m_readerHooks;
    VTSavePrnFileFn m_savePrnFile = nullptr;
};

extern CPrtFunCommData* g_commData;

// The calling thread's context; created unless existingOnly is 1.
CThreadParam* GetTlsThreadParam(uint8_t existingOnly = 0);
// Prunes ended thread contexts when more than 10 are registered; gives the
// number removed (GetTlsThreadParam runs it after each creation).
int32_t VTPruneThreadRegistry(CPrtFunCommData* data);
// Language of a message: the thread's, else the library's, else 0.
int32_t VTGetMessageLanguage();

int32_t AddOpenedPrinter(const std::string& connection, CThreadParam* thread);
void RemoveOpenedPrinter(const std::string& connection);
std::string GetOpenedPrinterSeries(const std::string& connection);
std::string GetSeriesByConnStr(const char* connection);

inline int32_t CPrtFunCommData::AddOpenedPrt(const std::string& connection, CThreadParam* thread) {
    return AddOpenedPrinter(connection, thread);
}
inline void CPrtFunCommData::RemoveOpenedPrt(const std::string& connection) {
    RemoveOpenedPrinter(connection);
}
inline std::string GetSeriesByPrtName(const char* connection) { return GetSeriesByConnStr(connection); }

CVTCmd* FindPrtCmd(CThreadParam* thread, const std::string& name, uint8_t setFlag);
int32_t GetCardEditInfo(CThreadParam* thread, int32_t* dpi, int32_t* widthDots, int32_t* heightDots,
                        double* widthMm, double* heightMm);
int32_t GetIcmSharpFirst(CThreadParam* thread);
inline int32_t GetSeriesIcmSharpFirst(CThreadParam* thread) { return GetIcmSharpFirst(thread); }
void GetSeriesIcmFiles(CThreadParam* thread, std::string* srcProfile, std::string* dstProfile,
                       int32_t* flag);

VTReaderModule* GetReaderModule(const std::string& vendor);
void FreeReaderModules();
VTReaderContext* OpenBuiltInReader(const char* device);
VTRESULT CloseBuiltInReader(VTReaderContext* context);

class CReaderGuard {
public:
    CReaderGuard() = default;
    virtual ~CReaderGuard() { CloseReader(); }
    CReaderGuard(const CReaderGuard&) = delete;
    CReaderGuard& operator=(const CReaderGuard&) = delete;
    VTReaderContext* OpenReader();
    VTRESULT CloseReader();
    VTReaderContext* Get() const { return m_reader; }

private:
    VTReaderContext* m_reader = nullptr;
};

// A print job set aside for writing its images and print data to disk.
class CPrintCardDrawObj {
public:
    CPrintCardDrawObj() = default;
    virtual ~CPrintCardDrawObj() { Clear(); }
    void Clear();
    int32_t SaveFiles();

    std::string m_strPid;
    std::string m_strTid;
    std::unique_ptr<VTDrawContextBase> m_pDrawContext;
    std::list<std::unique_ptr<CVTCanvasSlice>> m_slices;
    std::vector<std::shared_ptr<SendDataItem>> m_sendItems;
};

}  // namespace vtpq5x
