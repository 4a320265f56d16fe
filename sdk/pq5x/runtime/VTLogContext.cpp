#include "runtime/VTLogContext.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include "runtime/VTClock.h"
#include "runtime/VTLogCipher.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

void VTLogTlsDestructor(void* p);

namespace {

const char* LevelName(int32_t level) {
    switch (level) {
        case VT_LOG_LEVEL_ERROR: return "ERROR";
        case VT_LOG_LEVEL_WARN: return "WARN";
        case VT_LOG_LEVEL_INFO: return "INFO";
        case VT_LOG_LEVEL_DEBUG: return "DEBUG";
        default: return "";
    }
}

std::string DropTrailingSep(std::string s) {
    if (!s.empty() && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s;
}

std::string Head(const char* levelName) {
    return VTFormatString("[%-6s][%-6s][%-5s]\t\t", VTGetProcessIdStr().c_str(),
                          VTGetThreadIdStr().c_str(), levelName);
}

std::string OsName() {
    struct utsname u;
    if (uname(&u) != 0) return "unknown OperatingSystem.";
    return std::string(u.sysname) + " " + u.release;
}

}  // namespace

VTLogContext& VTLogContext::Instance() {
    // Never destroyed: threads may still log while the process unloads.
    static VTLogContext* ctx = new VTLogContext();
    return *ctx;
}

void VTLogTlsDestructor(void* p) {
    VTLogContext& ctx = VTLogContext::Instance();
    VTLogTlsContext* tls = static_cast<VTLogTlsContext*>(p);
    VTMutexLock lock(ctx.m_listLock);
    for (auto it = ctx.m_tlsList.begin(); it != ctx.m_tlsList.end(); ++it) {
        // A restart may have freed this thread's state and handed the same
        // address to another thread: only the owner's own state goes.
        if (*it == tls && tls->m_ownerTid == VTGetThreadId()) {
            ctx.m_tlsList.erase(it);
            delete tls;
            return;
        }
    }
}

std::string VTLogContext::TempRoot() {
    std::shared_lock<std::shared_mutex> state(m_stateLock);
    return m_tempRoot;
}

std::string VTLogContext::LogDir() {
    {
        std::shared_lock<std::shared_mutex> state(m_stateLock);
        if (!m_logDir.empty()) return m_logDir;
    }
    // Before the first start the log directory is the temp directory.
    char temp[256];
    int32_t len = sizeof temp;
    return VTGetTempPath(temp, &len) == 0 ? std::string(temp) : std::string();
}

VTRESULT VTLogContext::ApplyConfig(const VTLogConfig* config) {
    char temp[256];
    int32_t len = sizeof temp;
    const VTRESULT tr = VTGetTempPath(temp, &len);
    if (tr) return tr;
    std::string base = temp;
    std::string dirName = "VTLog/";
    if (!config) {
        m_level = 5;
        m_writeMode = 1;
        m_compressAge = 3;
        m_deleteAge = 10;
        m_outputs = 2;
        m_decorations = 0;
        m_cipherMode = 1;
        m_callTrace = 0;
    } else {
        m_level = config->level == 0 ? 5 : config->level;
        // An empty base path means "not configured": the per-user default.
        if (config->basePath && config->basePath[0]) base = config->basePath;
        m_writeMode = config->writeMode == 0 ? 1 : config->writeMode;
        m_compressAge = config->compressAge < 1 ? 3 : config->compressAge;
        m_deleteAge = config->deleteAge < 1 ? 10 : config->deleteAge;
        if (m_deleteAge < m_compressAge) std::swap(m_deleteAge, m_compressAge);
        m_outputs = config->outputs == 0 ? 2 : config->outputs;
        m_decorations = config->decorations;
        m_cipherMode = config->cipherMode;
        m_callTrace = config->callTrace;
        if (config->dirName) {
            dirName = config->dirName;
            if (dirName.empty() || dirName.back() != '/') dirName += "/";
        }
    }
    if (base.size() >= 6 && strncasecmp(base.c_str(), "%temp%", 6) == 0) {
        base = DropTrailingSep(temp) + base.substr(6);
    } else if (base.size() >= 9 && strncasecmp(base.c_str(), "%Current%", 9) == 0) {
        base = DropTrailingSep(VTGetModuleDir()) + base.substr(9);
    }
    base = VTReplaceAll(base, "\\", "/");
    if (base.empty() || base.back() != '/') base += "/";
    m_tempRoot = base + "VTSDKTemp/";
    m_logDir = m_tempRoot + dirName;
    return 0;
}

VTRESULT VTLogContext::Init(const VTLogConfig* config) {
    VTMutexLock initLock(m_initLock);
    if (m_inited) return 0;
    if (config && config->basePath && config->basePath[0] && !VTIsUtf8String(config->basePath))
        return COMM_ERROR_CODE_NOT_UTF8_STRING;
    std::unique_lock<std::shared_mutex> state(m_stateLock);
    VTRESULT r = ApplyConfig(config);
    if (r) return r;
    {
        const char* setting = std::getenv("VTSDK_DEBUG_OUTPUT");
        m_debugOutputSetting = setting && std::strcmp(setting, "1") == 0;
        m_debuggerChecked = false;
    }
    if (m_outputs & VT_LOG_OUT_FILE) {
        // A configured folder that cannot be made or written fails the start:
        // the host asked for its logs there.
        const VTRESULT made = VTCreateDir(m_logDir, 0700);
        if (made) return made;
        if (VTIsPathWritable(m_logDir) != 0) return PRTLOGGER_ERROR_PATH_NO_PRIVILEGE;
    }
    if (pthread_key_create(&m_tlsKey, &VTLogTlsDestructor) != 0)
        return VTMakeSysResult(PRTTOOLS_ERROR_TLS_ALLOC_FAILED);
    m_tlsKeyValid = true;
    std::unique_ptr<VTClearLogThread> thread(new (std::nothrow) VTClearLogThread());
    if (!thread) {
        pthread_key_delete(m_tlsKey);
        m_tlsKeyValid = false;
        return PRTLOGGER_ERROR_ALLOC_MEMORY_FAILED;
    }
    thread->SetTickCallback(config ? config->tickCallback : nullptr);
    if (!thread->Start(m_logDir, m_compressAge, m_deleteAge)) {
        pthread_key_delete(m_tlsKey);
        m_tlsKeyValid = false;
        return PRTLOGGER_ERROR_START_CLEAR_LOG_THREAD_FAILED;
    }
    m_clearThread = std::move(thread);
    m_inited = true;
    return 0;
}

VTRESULT VTLogContext::UnInit() {
    VTMutexLock initLock(m_initLock);
    if (!m_inited) return 0;
    m_inited = false;
    // The clean-up thread may itself be logging: stop it before taking the
    // state lock alone.
    if (m_clearThread) m_clearThread->Stop();
    std::unique_lock<std::shared_mutex> state(m_stateLock);
    {
        VTMutexLock lock(m_listLock);
        for (VTLogTlsContext* tls : m_tlsList) delete tls;
        m_tlsList.clear();
    }
    if (m_tlsKeyValid) {
        pthread_key_delete(m_tlsKey);
        m_tlsKeyValid = false;
    }
    m_clearThread.reset();
    {
        VTMutexLock lock(m_sharedFileLock);
        if (m_sharedFile) std::fclose(m_sharedFile);
        m_sharedFile = nullptr;
        m_sharedDate.clear();
    }
    return 0;
}

VTLogTlsContext* VTLogContext::GetTlsContext() {
    std::shared_lock<std::shared_mutex> state(m_stateLock);
    return GetTlsContextLocked();
}

bool VTLogContext::EnterScope() {
    std::shared_lock<std::shared_mutex> state(m_stateLock);
    VTLogTlsContext* tls = GetTlsContextLocked();
    if (!tls) return false;
    tls->m_depth++;
    return true;
}

bool VTLogContext::ScopeDepth(int32_t* depth) {
    std::shared_lock<std::shared_mutex> state(m_stateLock);
    VTLogTlsContext* tls = GetTlsContextLocked();
    if (!tls) return false;
    *depth = tls->m_depth;
    return true;
}

void VTLogContext::LeaveScope() {
    std::shared_lock<std::shared_mutex> state(m_stateLock);
    VTLogTlsContext* tls = GetTlsContextLocked();
    if (tls && tls->m_depth > -1) tls->m_depth--;
}

VTLogTlsContext* VTLogContext::GetTlsContextLocked() {
    if (!m_tlsKeyValid) return nullptr;
    auto* tls = static_cast<VTLogTlsContext*>(pthread_getspecific(m_tlsKey));
    if (tls) return tls;
    tls = new (std::nothrow) VTLogTlsContext();
    if (!tls) return nullptr;
    tls->m_ownerTid = VTGetThreadId();
    if (pthread_setspecific(m_tlsKey, tls) != 0) {
        delete tls;
        return nullptr;
    }
    VTMutexLock lock(m_listLock);
    m_tlsList.push_back(tls);
    return tls;
}

std::string VTLogContext::FormatLine(const char* file, const char* function, int line,
                                     const char* format, va_list args, int32_t level,
                                     VTLogTlsContext* tls, VTRESULT& result) {
    std::string out = VTGetDateTimeText();
    out += Head(LevelName(level));
    if (m_callTrace && tls && tls->m_depth > 0) out.append(static_cast<size_t>(tls->m_depth), '\t');
    if (m_decorations & VT_LOG_DECO_FUNCTION) {
        out += "[";
        out += function ? function : "";
        out += "]";
    }
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) {
        result = VTMakeResult(PRTLOGGER_ERROR_VSNPRINTF_FAILED, static_cast<uint32_t>(errno));
        return std::string();
    }
    std::string msg(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(&msg[0], msg.size(), format, args);
    msg.resize(static_cast<size_t>(n));
    out += msg;
    if ((m_decorations & VT_LOG_DECO_FILE) && file && *file) {
        const char* base = file;
        for (const char* p = file; *p; ++p)
            if (*p == '\\' || *p == '/') base = p + 1;
        out += "[";
        out += base;
        out += "]";
    }
    if ((m_decorations & VT_LOG_DECO_LINE) && line >= 0) out += "[" + std::to_string(line) + "]";
    result = 0;
    return out;
}

VTRESULT VTLogContext::Write(const char* file, const char* function, int line, const char* format,
                             va_list args, int32_t level) {
    if (!m_inited) return PRTLOGGER_ERROR_LOG_HAD_NOT_INITED;
    if (!format || level < 1 || level > 5) return PRTLOGGER_ERROR_PARAMETER_INVALID;
    if (m_level < level) return 0;
    std::shared_lock<std::shared_mutex> state(m_stateLock);
    if (!m_inited) return PRTLOGGER_ERROR_LOG_HAD_NOT_INITED;
    VTLogTlsContext* tls = GetTlsContextLocked();
    VTRESULT r = 0;
    std::string text = FormatLine(file, function, line, format, args, level, tls, r);
    if (r) return r;
    text += "\n";
    return Output(text, tls);
}

VTRESULT VTLogContext::Output(const std::string& line, VTLogTlsContext* tls) {
    VTRESULT result = 0;
    if (m_outputs & VT_LOG_OUT_CONSOLE) {
        std::fputs(line.c_str(), stdout);
        std::fflush(stdout);
    }
    if (m_outputs & VT_LOG_OUT_FILE) {
        switch (m_writeMode) {
            case 1: result = WriteShared(line, tls, 1); break;
            case 2: result = WriteMulti(line, tls); break;
            case 3: result = WriteShared(line, tls, 3); break;
            default: break;
        }
    }
    // Stand-in for the debugger output: the standard error stream.
    if ((m_outputs & VT_LOG_OUT_DEBUGGER) && DebuggerOutputWanted()) std::fputs(line.c_str(), stderr);
    return result;
}

bool VTLogContext::DebuggerOutputWanted() {
    if (m_debugOutputSetting) return true;
    const uint64_t now = VTGetClock().MonotonicMs();
    if (!m_debuggerChecked.load() || now - m_debuggerCheckedMs.load() >= 1000) {
        m_debuggerAttached = VTIsDebuggerAttached();
        m_debuggerCheckedMs = now;
        m_debuggerChecked = true;
    }
    return m_debuggerAttached.load();
}

VTRESULT VTLogContext::WriteRecord(FILE* fp, const std::string& text) {
    if (text.empty()) return 0;
    if (m_cipherMode == VT_LOG_CIPHER_OFF) {
        if (std::fwrite(text.data(), 1, text.size(), fp) != text.size())
            return VTMakeSysResult(PRTLOGGER_ERROR_FWRITE_FAILED);
        return 0;
    }
    if (text.size() > static_cast<size_t>(INT32_MAX / 2)) return PRTLOGGER_ERROR_PARAMETER_INVALID;
    const int64_t size = VTLogCipherEncodedSize(static_cast<int64_t>(text.size()));
    std::unique_ptr<unsigned char[]> buf(new (std::nothrow) unsigned char[static_cast<size_t>(size)]);
    if (!buf) return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    int32_t cap = static_cast<int32_t>(size);
    const VTRESULT r = VTLogCipherEncode(reinterpret_cast<const unsigned char*>(text.data()),
                                         static_cast<int32_t>(text.size()), buf.get(), &cap);
    if (r) return r;
    if (std::fwrite(buf.get(), 1, static_cast<size_t>(cap), fp) != static_cast<size_t>(cap))
        return VTMakeSysResult(PRTLOGGER_ERROR_FWRITE_FAILED);
    return 0;
}

VTRESULT VTLogContext::OpenLogFile(const std::string& date, int32_t mode, FILE** out) {
    *out = nullptr;
    if (VTIsPathExist(m_logDir) != 0) return PRTLOGGER_ERROR_PATH_NOT_EXISTS;
    if (VTIsPathWritable(m_logDir) != 0) return PRTLOGGER_ERROR_PATH_NO_PRIVILEGE;
    std::string dir = m_logDir;
    if (mode == 1 || mode == 2) {
        dir += date + "-pid" + VTGetProcessIdStr() + "/";
        if (VTIsPathExist(dir) != 0) VTCreateDir(dir, 0700);
        if (VTIsPathWritable(dir) != 0) return PRTLOGGER_ERROR_PATH_NO_PRIVILEGE;
    }
    const std::string path =
        dir + date + (mode == 2 ? "-tid" + VTGetThreadIdStr() : std::string()) + ".txt";
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return VTMakeSysResult(PRTLOGGER_ERROR_FOPEN_FAILED);
    FILE* fp = fdopen(fd, "ab");
    if (!fp) {
        close(fd);
        return VTMakeSysResult(PRTLOGGER_ERROR_FOPEN_FAILED);
    }
    static const std::string bom("\xEF\xBB\xBF");
    if (WriteRecord(fp, bom) != 0 || std::fflush(fp) != 0) {
        std::fclose(fp);
        return PRTLOGGER_ERROR_FWRITE_FAILED;
    }
    *out = fp;
    return 0;
}

VTRESULT VTLogContext::WriteSystemInfo(FILE* fp, VTLogTlsContext* tls) {
    char module[4096], exe[4096];
    int32_t ml = sizeof module, el = sizeof exe;
    VTRESULT r = VTGetModulePath(module, &ml);
    if (r) return r;
    r = VTGetExePath(exe, &el);
    if (r) return r;
    // " X64|" marks a 32-bit process on a 64-bit system, as the format always has.
    bool wow = false;
    struct utsname u;
    if (sizeof(void*) == 4 && uname(&u) == 0) wow = std::strstr(u.machine, "64") != nullptr;
    std::string line = VTGetDateTimeText() + Head("NOLVL") + OsName() + (wow ? " X64|" : " X32|") +
                       module + "|" + exe + "\n";
    r = WriteRecord(fp, line);
    if (r) return VTResultCode(r) == COMM_ERROR_CODE_ALLOC_MEMORY_FAILED ? r : VTMakeResult(PRTLOGGER_ERROR_FWRITE_FAILED, VTResultSysErr(r));
    if (tls) tls->m_sysInfoCount++;
    return 0;
}

VTRESULT VTLogContext::WriteShared(const std::string& line, VTLogTlsContext* tls, int32_t mode) {
    VTMutexLock lock(m_sharedFileLock);
    std::string date, time;
    VTGetDateAndTime(date, time);
    if (m_sharedFile && m_sharedDate != date) {
        std::fclose(m_sharedFile);
        m_sharedFile = nullptr;
    }
    if (!m_sharedFile) {
        const VTRESULT r = OpenLogFile(date, mode, &m_sharedFile);
        if (r) return r;
        m_sharedDate = date;
    }
    if (!tls || tls->m_sysInfoCount == 0) {
        const VTRESULT r = WriteSystemInfo(m_sharedFile, tls);
        if (r) return r;
    }
    const VTRESULT r = WriteRecord(m_sharedFile, line);
    std::fflush(m_sharedFile);
    if (VTResultCode(r) == COMM_ERROR_CODE_ALLOC_MEMORY_FAILED) NoteLostLine(m_sharedFile);
    return r;
}

void VTLogContext::NoteLostLine(FILE* fp) {
    // The line is lost; say so in the file with the library's
    // allocation-failure line (writing it through the level writers would
    // come back here under the same lock).
    const std::string note = VTGetDateTimeText() + Head(LevelName(VT_LOG_LEVEL_ERROR)) +
                             VTFormatString("[%llu,Alloc memory failed.][%s,%d]\n", 101ULL, __FILE__,
                                            __LINE__);
    WriteRecord(fp, note);
    std::fflush(fp);
}

VTRESULT VTLogContext::WriteMulti(const std::string& line, VTLogTlsContext* tls) {
    if (!tls) return PRTLOGGER_ERROR_ALLOC_MEMORY_FAILED;
    std::string date, time;
    VTGetDateAndTime(date, time);
    if (tls->m_file && tls->m_date != date) {
        std::fclose(tls->m_file);
        tls->m_file = nullptr;
    }
    if (!tls->m_file) {
        const VTRESULT r = OpenLogFile(date, 2, &tls->m_file);
        if (r) return r;
        tls->m_date = date;
    }
    if (tls->m_sysInfoCount == 0) {
        const VTRESULT r = WriteSystemInfo(tls->m_file, tls);
        if (r) return r;
    }
    const VTRESULT r = WriteRecord(tls->m_file, line);
    std::fflush(tls->m_file);
    if (VTResultCode(r) == COMM_ERROR_CODE_ALLOC_MEMORY_FAILED) NoteLostLine(tls->m_file);
    return r;
}

// ---- public functions
VTRESULT VTLogInit(const VTLogConfig* config) { return VTLogContext::Instance().Init(config); }
VTRESULT VTLogUnInit() { return VTLogContext::Instance().UnInit(); }
bool VTLogIsInited() { return VTLogContext::Instance().Inited(); }
std::string VTLogGetTempDir() { return VTLogContext::Instance().TempRoot(); }
std::string VTLogGetLogDirStr() { return VTLogContext::Instance().LogDir(); }

VTRESULT VTLogGetLogDir(char* buffer, int32_t* length) {
    if (!buffer || !length || *length < 1) return PRTLOGGER_ERROR_PARAMETER_INVALID;
    const std::string dir = VTLogContext::Instance().LogDir();
    std::memset(buffer, 0, static_cast<size_t>(*length));
    const size_t n = std::min(dir.size(), static_cast<size_t>(*length) - 1);
    std::memcpy(buffer, dir.data(), n);
    *length = static_cast<int32_t>(n);
    return 0;
}

void VTLogSetLevel(int32_t level) { VTLogContext::Instance().m_level = level; }
int32_t VTLogGetLevel() { return VTLogContext::Instance().m_level; }
void VTLogSetCipherMode(int32_t mode) { VTLogContext::Instance().m_cipherMode = mode; }
int32_t VTLogGetCipherMode() { return VTLogContext::Instance().m_cipherMode; }
int32_t VTLogGetCallTrace() { return VTLogContext::Instance().m_callTrace; }

#define VT_DEFINE_WRITER(name, level)                                                   \
    VTRESULT name(const char* file, const char* function, int line, const char* format, ...) { \
        va_list args;                                                                   \
        va_start(args, format);                                                         \
        const VTRESULT r =                                                              \
            VTLogContext::Instance().Write(file, function, line, format, args, level);  \
        va_end(args);                                                                   \
        return r;                                                                       \
    }
VT_DEFINE_WRITER(VTLogError, VT_LOG_LEVEL_ERROR)
VT_DEFINE_WRITER(VTLogWarn, VT_LOG_LEVEL_WARN)
VT_DEFINE_WRITER(VTLogInfo, VT_LOG_LEVEL_INFO)
VT_DEFINE_WRITER(VTLogDebug, VT_LOG_LEVEL_DEBUG)
#undef VT_DEFINE_WRITER

VTRESULT VTLogWrite(int32_t level, const char* file, const char* function, int line,
                    const char* format, ...) {
    va_list args;
    va_start(args, format);
    const VTRESULT r = VTLogContext::Instance().Write(file, function, line, format, args, level);
    va_end(args);
    return r;
}

}  // namespace vtpq5x
