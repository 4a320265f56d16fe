// Set-up and clean-up of the library, its state word and the machine-wide
// claim on the printer.
#define VT_LOG_SOURCE "VTPQ5xFun"
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

#include "api/PrtFun.h"
#include "api/ReaderTransportJoin.h"
#include "api/TextOut.h"
#include "transport/ToolFunction.h"
#include "io/basic/iousb.h"
#include "io/incIoctl.h"
#include "readers/VTPQ5xFun.h"
#include "runtime/EnumThread.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTClock.h"
#include "runtime/VTDescTables.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "render/PrintJob.h"
#include "render/VTPrtDraw.h"

namespace vtpq5x {

std::atomic<int32_t> g_libState{-1};

namespace {

// The library lock: set-up and clean-up run one at a time.
std::mutex& LibLock() {
    static std::mutex* lock = new std::mutex();
    return *lock;
}

// The machine-wide claim the printer driver shares: a lock on a file named
// like the driver's mutex in the machine's lock directory. The kernel drops
// it with the process, so a crashed program never leaves the printer claimed.
constexpr const char kDriverMutexName[] = "VT_SDK_DRIVER_MUTEX_VQ4100";
int g_driverMutex = -1;
int g_driverMutexOwned = 1;

enum class ClaimResult { Claimed, Exists, Failed };

std::string DriverMutexPath() {
    struct stat st {};
    const char* dir = stat("/run/lock", &st) == 0 && S_ISDIR(st.st_mode) ? "/run/lock/" : "/tmp/";
    return std::string(dir) + kDriverMutexName;
}

ClaimResult ClaimDriverMutex(int* sysErr) {
    if (g_driverMutex >= 0 && g_driverMutexOwned == 1) return ClaimResult::Claimed;
    const std::string path = DriverMutexPath();
    // Never through a link; a file another user made is locked read-only.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EACCES) fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *sysErr = errno;
        return ClaimResult::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        close(fd);
        if (e == EWOULDBLOCK) {
            g_driverMutexOwned = 0;
            return ClaimResult::Exists;
        }
        *sysErr = e;
        return ClaimResult::Failed;
    }
    g_driverMutex = fd;
    g_driverMutexOwned = 1;
    return ClaimResult::Claimed;
}

void ReleaseDriverMutex() {
    if (g_driverMutexOwned == 1 && g_driverMutex >= 0) {
        close(g_driverMutex);
        g_driverMutex = -1;
    }
}

// "|LogInit:" within the first len bytes; its value runs to the next "|".
int32_t GetLogInitMode(const char* info, int len) {
    const std::string text(info, strnlen(info, static_cast<size_t>(len)));
    const std::string item = "|LogInit:";
    const size_t at = text.find(item);
    if (at == std::string::npos) return 0;
    const size_t start = at + item.size();
    const size_t end = text.find('|', start);
    const std::string value = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return value == "2" ? 2 : 0;
}

VTRESULT Fail(char* szResult, int* pResultLen, const std::string& message, const std::string& log,
              VTRESULT r) {
    VTEnsureLogging();
    VT_LOG_ERROR_CODE(log.c_str(), r);
    if (szResult && pResultLen && !message.empty()) CopyCutText(message, szResult, pResultLen);
    return r;
}

}  // namespace

void VTEnsureLogging() {
    if (!VTLogIsInited()) VTLogInit(nullptr);
}

void VTSetLibInited(bool on) {
    if (!g_commData) return;
    if (on)
        g_commData->m_options |= VT_OPT_INITED;
    else
        g_commData->m_options &= ~static_cast<uint32_t>(VT_OPT_INITED);
}

void VTSetTcpConnectKeep(bool on) {
    if (!g_commData) return;
    if (on)
        g_commData->m_options |= VT_OPT_TCP_CONNECT_KEEP;
    else
        g_commData->m_options &= ~static_cast<uint32_t>(VT_OPT_TCP_CONNECT_KEEP);
}

void InstallLayerHooks(CPrtFunCommData* data) {
    InstallPortHooks(data);
    VTInstallReaderHooks(data);
    InstallTransportHooks(data);
    InstallPrintHooks(data);
    // The reader layer's view of transport is process-wide, not per context.
    InstallReaderTransport();
}

bool VTIsLibInited() { return g_commData && (g_commData->m_options.load() & VT_OPT_INITED); }

VTRESULT InitLibrary(const char* pSzInitInfo, int nInitInfoLen, char* szResult, int* pResultLen) {
    if (g_libState.load() > 0)
        return Fail(szResult, pResultLen,
                    "Library re-initializing is not allowed while some functions are being called!",
                    "Library re-initializing is not allow while some functions are being called!",
                    VTMakeResult(10322));
    std::lock_guard<std::mutex> lock(LibLock());
    // The crash report handler comes with the first set-up rather than with
    // loading, so a host that only loads the library keeps its own handlers.
    VTInstallCrashHandler();
    if (VTIsLibInited())
        return Fail(szResult, pResultLen, "Dynamic library had been initialized!",
                    "Dynamic library had been initialized!", VTMakeResult(10300));
    int sysErr = 0;
    switch (ClaimDriverMutex(&sysErr)) {
        case ClaimResult::Exists: {
            const char* m = "There is already another program based on VTPQ5x-SDK or the printer driver running!";
            return Fail(szResult, pResultLen, m, m, VTMakeResult(10705));
        }
        case ClaimResult::Failed: {
            const std::string m =
                VTFormatString("Failed to call 'CreateMutexA' function. system error:[%d]", sysErr);
            return Fail(szResult, pResultLen, m, m, VTMakeResult(109, static_cast<uint32_t>(sysErr)));
        }
        case ClaimResult::Claimed: break;
    }
    // 1 enciphered, 2 plain, 0 as the log decides.
    int32_t cipherMode = GetDbgCtrlCipherMode();
    if (!g_commData) {
        g_commData = new (std::nothrow) CPrtFunCommData();
        if (!g_commData)
            return Fail(szResult, pResultLen, "Failed to new CPrtFunCommData", "Failed to new CPrtFunCommData",
                        VTMakeResult(101));
        InstallLayerHooks(g_commData);
        // The default reader back end; a missing dcrf32 only fails its readers.
        GetReaderModule("DECARD");
    }
    InstallEnumHooks();
    if (pSzInitInfo && nInitInfoLen > 0 && GetLogInitMode(pSzInitInfo, nInitInfoLen) == 2)
        cipherMode = VT_LOG_CIPHER_OFF;
    VTSetTcpConnectKeep(false);
    VTRESULT r = InitXmlFile();
    if (r != 0) return Fail(szResult, pResultLen, VTGetDetailMsg(), "Error initializing configuration XML", r);

    VTLogUnInit();
    VTLogConfig cfg;
    cfg.level = g_commData->m_logLevel;
    cfg.basePath = g_commData->m_szLogPath;
    cfg.writeMode = g_commData->m_logWriteMode == 1 ? 2 : 1;
    cfg.compressAge = g_commData->m_logClearDay;
    cfg.deleteAge = g_commData->m_logClearDay + 7;
    cfg.outputs = VT_LOG_OUT_FILE | VT_LOG_OUT_DEBUGGER;
    cfg.decorations = VT_LOG_DECO_FUNCTION;
    cfg.cipherMode = cipherMode;
    cfg.tickCallback = PrintJobTickCallback();
    cfg.callTrace = 1;
    cfg.dirName = "VTPQ5xLog";
    r = VTLogInit(&cfg);
    if (r != 0) {
        const std::string m = VTFormatString("Failed to call VTLogInit. Lib error code:%d. System error code:%d.",
                                             static_cast<int>(VTResultCode(r)), static_cast<int>(VTResultSysErr(r)));
        return Fail(szResult, pResultLen, m, "Failed to call VTLogInit.", r);
    }
    {
        VTLogStackHelper scope(VT_LOG_LEVEL_INFO, "InitLibrary");
        scope.Enter();
        VT_LOG_INFO("[library version:%s], [pSzInitInfo:%s], [PrtTcpPortEx:%d], [Tcp_ConnectKeep:%d]",
                    VT_LIB_VERSION, pSzInitInfo ? std::string(pSzInitInfo, strnlen(pSzInitInfo, 4096)).c_str() : "NULL",
                    g_commData->m_prtTcpPortEx, (g_commData->m_options.load() & VT_OPT_TCP_CONNECT_KEEP) ? 1 : 0);
        // Previews and print files follow the log's folder: a configured
        // LogPath moves them with it.
        const std::string temp = VTLogGetTempDir();
        DrawContext::SetPreViewPath(temp.empty() ? nullptr : temp.c_str());
        std::memset(g_commData->m_szLogPath, 0, sizeof g_commData->m_szLogPath);
        std::strncpy(g_commData->m_szLogPath, temp.c_str(), 5198);
        VT_LOG_INFO("SetLogPath(%s)", g_commData->m_szLogPath);

        const int32_t language = VTGetSystemLanguage();
        if (language == 0)
            VT_LOG_DEBUG("Chinese version[%d]", 936);
        else
            VT_LOG_DEBUG("English version[%d]", 65001);
        g_commData->m_language = language == 0 ? 0 : 1;

        r = InitVTPQ5xFile("VTPQ5x_Img", 1);
        if (r != 0) {
            scope.SetResult(r);
            return Fail(szResult, pResultLen, VTGetDetailMsg(), "Failed to init VTPQ5x_Img", r);
        }
        r = InitVTPQ5xFile("VTPQ5x_Cfg", 2);
        if (r != 0) {
            scope.SetResult(r);
            return Fail(szResult, pResultLen, VTGetDetailMsg(), "Failed to init VTPQ5x_Cfg", r);
        }
        if (!g_commData->m_pEnumThread) {
            g_commData->m_pEnumThread.reset(new (std::nothrow) CEnumThread());
            if (!g_commData->m_pEnumThread) VT_LOG_ERROR_CODE("Failed to new CEnumThread", VTMakeResult(101));
        }
        if (g_commData->m_pEnumThread && g_commData->m_pEnumThread->m_stop.load())
            g_commData->m_pEnumThread->Start();
        VTSetLibInited(true);
        if (szResult && pResultLen) *pResultLen = 0;
        scope.SetResult(0);
    }
    g_libState.exchange(0);  // still under the library lock
    return 0;
}

VTRESULT ExitLibrary() {
    // Held to the end: a set-up waiting for it must not publish a state word
    // of 0 over a context that this clean-up is about to destroy.
    std::lock_guard<std::mutex> libLock(LibLock());
    int32_t s = g_libState.load();
    do {
        if (s > 0) {
            VTEnsureLogging();
            VT_LOG_ERROR_CODE("Library clearing is not allowed while some functions are being called.",
                              VTMakeResult(10321));
            return VTMakeResult(10321);
        }
    } while (!g_libState.compare_exchange_weak(s, -1));
    {
        VTLogStackHelper scope(VT_LOG_LEVEL_INFO, "ExitLibrary");
        scope.Enter();
        ClearRibbonTypeTables();
        if (g_commData) {
            VTSetLibInited(false);
            if (g_commData->m_pEnumThread && !g_commData->m_pEnumThread->m_stop.load())
                g_commData->m_pEnumThread->Stop();
            g_commData->m_pEnumThread.reset();
            g_commData->CloseAllPrt();
        }
        ReleaseDriverMutex();
        VTDeleteAllTls();
        UsbShutdown();
        VTSleep(300);
        scope.SetResult(0);
    }
    // Readers still open are closed before their modules go.
    VTCloseOpenReaders(g_commData);
    VTLogUnInit();
    delete g_commData;
    g_commData = nullptr;
    VTSleep(50);
    return 0;
}

namespace {
// Marks the ending thread's context as ended, as the thread-detach hook of
// the library.
struct ThreadDetach {
    ~ThreadDetach() {
        // A clean-up on another thread may be destroying the context now.
        std::lock_guard<std::mutex> lock(LibLock());
        if (g_commData) CPrtFunCommData::ReleaseThreadParam();
    }
};
}  // namespace

void VTTouchThreadDetach() {
    thread_local ThreadDetach hook;
    (void)hook;
}

}  // namespace vtpq5x
