#include "runtime/EnumThread.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "runtime/VTClearLogThread.h"
#include "runtime/VTLog.h"
#include "runtime/VTLogCipher.h"
#include "runtime/VTTools.h"

#undef VT_LOG_SOURCE
#define VT_LOG_SOURCE "EnumThread"

namespace vtpq5x {

VTEnumHooks& VTGetEnumHooks() {
    static VTEnumHooks hooks;
    return hooks;
}

void VTAppendDailyTextLog(const std::string& dir, const std::string& line) {
    if (VTGetEnumHooks().appendDailyTextLog) {
        VTGetEnumHooks().appendDailyTextLog(dir.c_str(), line.c_str());
        return;
    }
    std::string path = dir;
    if (!path.empty() && path.back() != '/') path += "/";
    path += VTGetTodayText() + ".txt";
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const std::string text = line + "\n";
    const ssize_t w = write(fd, text.data(), text.size());
    (void)w;
    close(fd);
}

// ---- debug-control file
std::string VTGetDbgCtrlFilePath() { return VTGetModuleDir() + "cmdfile/VtPrtDbgCtrl"; }

int32_t VTDecryptFileToBuf(const char* path, char* buffer, int32_t* length) {
    if (!path || !buffer || !length || *length < 1) return -1;
    unsigned char* data = nullptr;
    const int32_t n = VTReadWholeFile(path, &data);
    std::unique_ptr<unsigned char, void (*)(void*)> hold(data, &std::free);
    if (n <= 0 || !data) return -1;
    std::vector<unsigned char> plain(static_cast<size_t>(n));
    int32_t cap = n;
    if (VTLogCipherDecode(data, n, plain.data(), &cap) != 0) return -2;
    const size_t textLen = strnlen(reinterpret_cast<const char*>(plain.data()), static_cast<size_t>(cap));
    if (textLen == 0) return -3;
    const size_t copy = std::min(textLen, static_cast<size_t>(*length) - 1);
    std::memcpy(buffer, plain.data(), copy);
    buffer[copy] = 0;
    *length = static_cast<int32_t>(copy);
    return 0;
}

std::string VTDecryptFileToStr(const char* path) {
    char buf[256] = {};
    int32_t len = sizeof buf;
    if (VTDecryptFileToBuf(path, buf, &len) != 0) return std::string();
    return std::string(buf);
}

int32_t FunGetPrtDbgCtrlInfo(int32_t* code, char* args) {
    if (!code) return -1;
    *code = VT_DBG_NONE;
    const std::string path = VTGetDbgCtrlFilePath();
    const std::string text = VTDecryptFileToStr(path.c_str());
    if (!text.empty()) {
        std::vector<std::string> words;
        VTSplitString(text, " ", &words, -1);
        if (!words.empty()) {
            static const char* const names[] = {"StartUSBEnum",        "StopUSBEnum",
                                                "StartTCPEnum",        "StopTCPEnum",
                                                "SetLogEncryptionOff", "SetLogEncryptionOn",
                                                "SaveTmpImgInOrgMode", "SaveTmpImgInNorMode"};
            const std::string& w = words[0];
            *code = VT_DBG_UNKNOWN;
            for (int i = 0; i < 8; ++i)
                if (w == names[i]) *code = i + 1;
            if (w == "SetLogLevel") {
                *code = VT_DBG_NONE;
                if (words.size() < 2) {
                    std::printf("[Func]:%s [Err]:%s \n", "FunGetPrtDbgCtrlInfo", "vecCmdLine.size() < 2");
                } else if (!args) {
                    std::printf("[Func]:%s [Err]:%s \n", "FunGetPrtDbgCtrlInfo", "NULL == szArgs");
                } else if (VTIsDigitText(words[1].c_str(), static_cast<int32_t>(words[1].size())) != 0) {
                    std::printf("[Func]:%s [Err]:%s \n", "FunGetPrtDbgCtrlInfo",
                                "the level is not a decimal number");
                } else {
                    const int level = VTStrToInt(words[1], 0);
                    if (level < 1 || level > 5) {
                        std::printf("[Func]:%s [Err]:%s [nLevel]:%d \n", "FunGetPrtDbgCtrlInfo",
                                    "nLevel is out of [1, 5]", level);
                    } else {
                        *code = VT_DBG_SET_LOG_LEVEL;
                        const size_t n = std::min<size_t>(words[1].size(), 127);
                        std::memcpy(args, words[1].data(), n);
                        args[n] = 0;
                    }
                }
            }
        }
    }
    // Each command is applied once, whatever it held.
    VTRemovePath(path);
    return 0;
}

int32_t GetDbgCtrlCipherMode() {
    int32_t code = 0;
    char args[128] = {};
    FunGetPrtDbgCtrlInfo(&code, args);
    if (code == VT_DBG_LOG_ENCRYPTION_ON) return 1;
    if (code == VT_DBG_LOG_ENCRYPTION_OFF) return 2;
    return 0;
}

// ---- the thread
CEnumThread::~CEnumThread() {
    Stop();
    if (VTGetEnumHooks().clearPrintCardDrawObjQueue) VTGetEnumHooks().clearPrintCardDrawObjQueue();
}

bool CEnumThread::Start() {
    m_stop = false;
    if (!StartThread(1000)) {
        m_stop = true;
        return false;
    }
    return true;
}

void CEnumThread::Stop() {
    m_stop = true;
    Join();
}

void CEnumThread::ApplyDbgCtrlCmd(int32_t code, const char* arg) {
    switch (code) {
        case VT_DBG_START_USB_ENUM: m_jobs |= 1u; break;
        case VT_DBG_STOP_USB_ENUM: m_jobs &= ~1u; break;
        case VT_DBG_START_TCP_ENUM: m_jobs |= 2u; break;
        case VT_DBG_STOP_TCP_ENUM: m_jobs &= ~2u; break;
        case VT_DBG_LOG_ENCRYPTION_OFF: VTLogSetCipherMode(VT_LOG_CIPHER_OFF); break;
        case VT_DBG_LOG_ENCRYPTION_ON: VTLogSetCipherMode(VT_LOG_CIPHER_ON); break;
        case VT_DBG_TMPIMG_ORG_MODE: VTSetKeepTmpImgAsWritten(true); break;
        case VT_DBG_TMPIMG_NOR_MODE: VTSetKeepTmpImgAsWritten(false); break;
        case VT_DBG_SET_LOG_LEVEL:
            if (arg) VTLogSetLevel(VTStrToInt(arg, VTLogGetLevel()));
            break;
        default: break;
    }
}

void CEnumThread::RunEnumJobs(uint32_t turn) {
    if (m_jobs & 1u) DoEnumJob(turn, 1);
    if (m_jobs & 2u) DoEnumJob(turn, 2);
}

int32_t CEnumThread::DoEnumJob(uint32_t turn, int32_t type) {
    if (type != 1 && type != 2) return -1;
    if (m_enumLogDir.empty()) {
        char dir[1024] = {};
        int32_t len = sizeof dir;
        VTLogGetLogDir(dir, &len);
        const std::string path =
            VTFormatString("%s%s-pid%s-EnumLog/", dir, VTGetTodayText().c_str(), VTGetProcessIdStr().c_str());
        const VTRESULT r = VTCreateDir(path, 0700);
        if (r) {
            VTLogError(VT_LOG_SOURCE, "CEnumThread::DoEnumJob", __LINE__,
                       "\"Create EnumLog path fail!\" failed![SysErr:%d ErrCode:%d]",
                       static_cast<int>(VTResultSysErr(r)), static_cast<int>(VTResultCode(r)));
            return -1;
        }
        m_enumLogDir = path;
    }
    std::vector<char> list(2048, 0);
    int32_t len = 2047;
    const VTEnumHooks& hooks = VTGetEnumHooks();
    auto fn = type == 2 ? hooks.enumTcp : hooks.enumUsb;
    const VTRESULT r = fn ? fn(list.data(), &len) : VTRESULT(COMM_ERROR_AUXI_NO_SUCH_FUNCTION);
    list[2047] = 0;
    char date[64], time[64];
    int32_t dc = 63, tc = 63;
    if (VTGetTimeText(date, &dc, time, &tc, 1) != 0) date[0] = time[0] = 0;
    const char* label = type == 2 ? "Tcp" : "Usb";
    const std::string line =
        r ? VTFormatString("[%lu]%s %s  %s error!< %d >", static_cast<unsigned long>(turn), date, time,
                           label, static_cast<int>(VTResultCode(r)))
          : VTFormatString("[%lu]%s %s  %s succeed!< %s >", static_cast<unsigned long>(turn), date,
                           time, label, list.data());
    VTAppendDailyTextLog(m_enumLogDir, line);
    return 0;
}

void CEnumThread::Run() {
    // The stop flag was cleared by Start before the thread existed: clearing
    // it here would lose a Stop that came before the body began.
    uint32_t counter = 0;
    while (!m_stop) {
        if (++counter >= 4294967294u) counter = 0;
        m_turns = counter;
        int32_t code = 0;
        char args[128] = {};
        if (counter % 100 == 0) {
            FunGetPrtDbgCtrlInfo(&code, args);
            if (code != VT_DBG_NONE && code != VT_DBG_UNKNOWN) ApplyDbgCtrlCmd(code, args);
        }
        RunEnumJobs(counter);
        VTGetClock().SleepMs(10);
    }
}

// ---- crash handler
namespace {
char g_crashDir[4096];
char g_modulePath[4096];
long g_utcOffset = 0;
std::atomic<bool> g_crashInstalled{false};
std::atomic<bool> g_inCrash{false};

void AppendStr(char*& p, const char* end, const char* s) {
    while (*s && p < end) *p++ = *s++;
}
void AppendNum(char*& p, const char* end, unsigned long long v, int width) {
    char tmp[24];
    int n = 0;
    do {
        tmp[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && n < 24);
    while (n < width && n < 24) tmp[n++] = '0';
    while (n > 0 && p < end) *p++ = tmp[--n];
}

// Civil date from days since 1970 (async-signal-safe).
void CivilFromDays(long long z, int& y, unsigned& m, unsigned& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(yy + (m <= 2));
}

void CrashSignal(int sig, siginfo_t* info, void*) {
    if (!g_inCrash.exchange(true)) {
        DllUnHdlExptFlt(sig);
        if (info) {
            // Nothing more to add: the report names the signal and the stack.
        }
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

// Creates the report name in dir ("" for the current directory) for this
// user only, never through a link: an older file of that name is replaced,
// not written into. Async-signal-safe.
int OpenReport(const char* dir, const char* name) {
    char path[4200];
    char* p = path;
    const char* pend = path + sizeof path - 1;
    AppendStr(p, pend, dir);
    AppendStr(p, pend, name);
    *p = 0;
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = open(path, flags, 0600);
    if (fd < 0 && errno == EEXIST && unlink(path) == 0) fd = open(path, flags, 0600);
    return fd;
}
}  // namespace

std::string VTGetCrashDir() { return g_crashDir; }

int32_t DllUnHdlExptFlt(int sig) {
    const long long now = static_cast<long long>(time(nullptr)) + g_utcOffset;
    long long days = now / 86400, secs = now % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    int y;
    unsigned mo, d;
    CivilFromDays(days, y, mo, d);
    char name[64];
    char* p = name;
    const char* pend = name + sizeof name - 1;
    AppendStr(p, pend, "Dp-");
    AppendNum(p, pend, static_cast<unsigned long long>(y), 4);
    AppendNum(p, pend, mo, 2);
    AppendNum(p, pend, d, 2);
    AppendNum(p, pend, static_cast<unsigned long long>(secs / 3600), 2);
    AppendNum(p, pend, static_cast<unsigned long long>(secs / 60 % 60), 2);
    AppendNum(p, pend, static_cast<unsigned long long>(secs % 60), 2);
    AppendStr(p, pend, ".dp");
    *p = 0;
    // The host's current directory; the private crash directory only where
    // that one cannot be written.
    int fd = OpenReport("", name);
    if (fd < 0 && g_crashDir[0]) fd = OpenReport(g_crashDir, name);
    if (fd < 0) return COMM_ERROR_CODE_SYSTEMAPICALLFAIL;
    char text[1024];
    char* t = text;
    const char* tend = text + sizeof text - 1;
    AppendStr(t, tend, "signal: ");
    AppendNum(t, tend, static_cast<unsigned long long>(sig), 1);
    AppendStr(t, tend, "\npid: ");
    AppendNum(t, tend, static_cast<unsigned long long>(getpid()), 1);
    AppendStr(t, tend, "\ntid: ");
    AppendNum(t, tend, static_cast<unsigned long long>(VTGetThreadId()), 1);
    AppendStr(t, tend, "\nmodule: ");
    AppendStr(t, tend, g_modulePath);
    AppendStr(t, tend, "\nstack:\n");
    ssize_t w = write(fd, text, static_cast<size_t>(t - text));
    void* frames[64];
    const int n = backtrace(frames, 64);
    backtrace_symbols_fd(frames, n, fd);
    (void)w;
    close(fd);
    return 0;
}

void VTInstallCrashHandler() {
    if (g_crashInstalled.exchange(true)) return;
    std::string root = VTLogIsInited() ? VTLogGetTempDir() : std::string();
    if (root.empty()) root = VTGetUserTempRoot() + "VTSDKTemp/";
    const std::string dir = root + "CrashDump/";
    if (VTCreateDir(dir, 0700) == 0) std::snprintf(g_crashDir, sizeof g_crashDir, "%s", dir.c_str());
    int32_t len = sizeof g_modulePath;
    if (VTGetModulePath(g_modulePath, &len) != 0) g_modulePath[0] = 0;
    const time_t t = time(nullptr);
    struct tm lt;
    if (localtime_r(&t, &lt)) g_utcOffset = lt.tm_gmtoff;
    void* warm[1];
    backtrace(warm, 1);  // loads the unwinder now, not inside the handler
    struct sigaction sa {};
    sa.sa_sigaction = &CrashSignal;
    sa.sa_flags = SA_SIGINFO | SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        struct sigaction old {};
        // Keep a handler the host program installed itself.
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler != SIG_DFL) continue;
        sigaction(sig, &sa, nullptr);
    }
}

}  // namespace vtpq5x
