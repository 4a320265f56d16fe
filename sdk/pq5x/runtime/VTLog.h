// Logging of libVTPQ5x: the log context, level writers, scoped function logs
// and per-thread detail messages.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "runtime/VTErrorCode.h"

namespace vtpq5x {

enum VTLogLevel : int32_t {
    VT_LOG_LEVEL_NONE = 1,
    VT_LOG_LEVEL_ERROR = 2,
    VT_LOG_LEVEL_WARN = 3,
    VT_LOG_LEVEL_INFO = 4,
    VT_LOG_LEVEL_DEBUG = 5,
};

enum VTLogOutput : uint32_t {
    VT_LOG_OUT_CONSOLE = 1,
    VT_LOG_OUT_FILE = 2,
    VT_LOG_OUT_DEBUGGER = 4,
};

enum VTLogDecoration : uint32_t {
    VT_LOG_DECO_FILE = 1,
    VT_LOG_DECO_LINE = 2,
    VT_LOG_DECO_FUNCTION = 4,
};

// Cipher mode 2 writes plain text; any other value enciphers the files.
constexpr int32_t VT_LOG_CIPHER_ON = 1;
constexpr int32_t VT_LOG_CIPHER_OFF = 2;

using VTLogTickCallback = void (*)(int, int);

struct VTLogConfig {
    int32_t level = 0;             // 1..5; 0 gives 5
    const char* basePath = nullptr;  // UTF-8; "%temp%" / "%Current%" prefixes; null: temp dir
    int32_t writeMode = 0;         // 1 per day+process, 2 per day+thread, 3 per day; 0 gives 1
    int32_t compressAge = 0;       // days; < 1 gives 3
    int32_t deleteAge = 0;         // days; < 1 gives 10
    uint32_t outputs = 0;          // VTLogOutput bits; 0 gives file
    uint32_t decorations = 0;      // VTLogDecoration bits
    int32_t cipherMode = 0;        // 2 plain, else enciphered
    int32_t callTrace = 0;         // nesting tabs and exit lines
    int32_t reserved1 = 0;
    void* reserved2 = nullptr;
    VTLogTickCallback tickCallback = nullptr;  // called by the clean-up thread
    const char* dirName = nullptr;  // log directory inside the temp root; null: "VTLog/"
};

VTRESULT VTLogInit(const VTLogConfig* config);
VTRESULT VTLogUnInit();
bool VTLogIsInited();
std::string VTLogGetTempDir();
VTRESULT VTLogGetLogDir(char* buffer, int32_t* length);
std::string VTLogGetLogDirStr();

// Plain stores read by every writer; the debug-control file changes them.
void VTLogSetLevel(int32_t level);
int32_t VTLogGetLevel();
void VTLogSetCipherMode(int32_t mode);
int32_t VTLogGetCipherMode();
int32_t VTLogGetCallTrace();

VTRESULT VTLogError(const char* file, const char* function, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
VTRESULT VTLogWarn(const char* file, const char* function, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
VTRESULT VTLogInfo(const char* file, const char* function, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
VTRESULT VTLogDebug(const char* file, const char* function, int line, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
VTRESULT VTLogWrite(int32_t level, const char* file, const char* function, int line,
                    const char* format, ...) __attribute__((format(printf, 5, 6)));

// Source name used by the VT_LOG_* macros; a unit may define its own
// (e.g. "VTPQ5xFun") before including this header.
#ifndef VT_LOG_SOURCE
#define VT_LOG_SOURCE __FILE__
#endif

#define VT_LOG_ERROR(...) ::vtpq5x::VTLogError(VT_LOG_SOURCE, __func__, __LINE__, __VA_ARGS__)
#define VT_LOG_WARN(...) ::vtpq5x::VTLogWarn(VT_LOG_SOURCE, __func__, __LINE__, __VA_ARGS__)
#define VT_LOG_INFO(...) ::vtpq5x::VTLogInfo(VT_LOG_SOURCE, __func__, __LINE__, __VA_ARGS__)
#define VT_LOG_DEBUG(...) ::vtpq5x::VTLogDebug(VT_LOG_SOURCE, __func__, __LINE__, __VA_ARGS__)

// The library's error line: "%s [SysErr:%d ErrCode:%d]".
#define VT_LOG_ERROR_CODE(msg, result)                                                   \
    ::vtpq5x::VTLogError(VT_LOG_SOURCE, __func__, __LINE__, "%s [SysErr:%d ErrCode:%d]", \
                         (msg), static_cast<int>(::vtpq5x::VTResultSysErr(result)),      \
                         static_cast<int>(::vtpq5x::VTResultCode(result)))
// Same, also stored as the thread's detail message.
#define VT_DETAIL_ERROR(msg, result)         \
    do {                                     \
        const char* vt_msg_ = (msg);         \
        ::vtpq5x::VTSetDetailMsg(vt_msg_);   \
        VT_LOG_ERROR_CODE(vt_msg_, (result)); \
    } while (0)
// "[%llu,Alloc memory failed.][%s,%d]" with 101, the source and the line.
#define VT_LOG_ALLOC_FAILED()                                                             \
    ::vtpq5x::VTLogError(VT_LOG_SOURCE, __func__, __LINE__, "[%llu,Alloc memory failed.][%s,%d]", \
                         101ULL, __FILE__, __LINE__)

// ---- masked values: secrets never reach a log line in the clear.
// VTSecret wraps a password, key, track data or APDU payload for AddArg;
// VTMaskSecret gives the text written in their place.
std::string VTMaskSecret(const void* data, size_t length);
inline std::string VTMaskSecret(const std::string& s) { return VTMaskSecret(s.data(), s.size()); }
struct VTSecretArg {
    const void* data;
    size_t length;
};
inline VTSecretArg VTSecret(const char* text) {
    return VTSecretArg{text, text ? std::char_traits<char>::length(text) : 0};
}
inline VTSecretArg VTSecret(const std::string& text) { return VTSecretArg{text.data(), text.size()}; }
inline VTSecretArg VTSecret(const void* data, size_t length) { return VTSecretArg{data, length}; }
// While one is alive on a thread, the frames that thread exchanges carry a
// secret: log lines show their bytes masked (VTLogHex). Scopes nest.
class VTSecretExchange {
public:
    VTSecretExchange();
    ~VTSecretExchange();
    VTSecretExchange(const VTSecretExchange&) = delete;
    VTSecretExchange& operator=(const VTSecretExchange&) = delete;
    static bool Active();
};
// Frame bytes as hex for a log line, masked inside a VTSecretExchange.
std::string VTLogHex(const void* data, size_t length);

// ---- scoped function logging
class VTLogStackHelper {
public:
    VTLogStackHelper(int32_t level, const char* name);
    virtual ~VTLogStackHelper();
    VTLogStackHelper(const VTLogStackHelper&) = delete;
    VTLogStackHelper& operator=(const VTLogStackHelper&) = delete;

    void SetResult(int32_t value);
    void SetResult(uint32_t value) { SetResult(static_cast<int32_t>(value)); }
    void SetResult(uint64_t word) { SetResult(static_cast<int32_t>(VTResultCode(word))); }

    // Append one "type name:value," item (the run-time type decides the form).
    template <class T>
    static void AddArg(const char* name, const T& value, std::string& entry) {
        AddArgTyped(name, typeid(T), &value, entry);
    }
    static void AddArg(const char* name, const VTSecretArg& secret, std::string& entry);
    static void AddArgTyped(const char* name, const std::type_info& type, const void* value,
                            std::string& entry);
    // The same with the type given by name: a label of the argument table
    // ("int", "const char *", "string", ...) or typeid(T).name().
    static void AddArg(const char* name, const char* typeName, const void* value, std::string& entry);

    // Build "(args)" from name/value pairs and write the entry line.
    template <class... Args>
    void Enter(Args&&... nameValuePairs) {
        // A line the log would drop is not built: exchanges run this often.
        if (!Writes()) return;
        std::string entry = "(";
        AddPairs(entry, std::forward<Args>(nameValuePairs)...);
        WriteEntry(entry);
    }
    void WriteEntry(std::string& entry);
    // Whether the log takes lines of this scope's level now.
    bool Writes() const;

    bool Active() const { return m_active; }
    int32_t Level() const { return m_level; }
    const char* Name() const { return m_name; }

private:
    static void AddPairs(std::string&) {}
    template <class T, class... Rest>
    static void AddPairs(std::string& entry, const char* name, const T& value, Rest&&... rest) {
        AddArg(name, value, entry);
        AddPairs(entry, std::forward<Rest>(rest)...);
    }

    int32_t m_level;
    char m_name[128];
    int32_t m_result = 0;
    bool m_hasResult = false;
    bool m_active = false;
};

// VT_ARG(x) expands to the pair "x", x for VTLogStackHelper::Enter.
#define VT_ARG(x) #x, (x)
#define VT_ARG_SECRET(x) #x, ::vtpq5x::VTSecret(x)
// Scoped log of the enclosing function:
//   VT_LOG_FUNC(vtlog, 5, "CClass::Func", VT_ARG(nPort), VT_ARG(szName));
//   ...; vtlog.SetResult(rc);
#define VT_LOG_FUNC(var, level, name, ...)             \
    ::vtpq5x::VTLogStackHelper var((level), (name)); \
    var.Enter(__VA_ARGS__)

// ---- detail messages (the longer explanation of a thread's last failure)
int32_t VTSetThreadDetailMsg(const char* text, uint64_t threadId);
// The same with the thread id first, as other layers call it.
inline int32_t VTSetThreadDetailMsg(uint64_t threadId, const char* text) {
    return VTSetThreadDetailMsg(text, threadId);
}
inline int32_t VTSetThreadDetailMsg(uint64_t threadId, int32_t /*unused*/, const char* text) {
    return VTSetThreadDetailMsg(text, threadId);
}
int32_t VTSetDetailMsg(const char* text);
int32_t VTSetDetailMsgF(const char* format, ...) __attribute__((format(printf, 1, 2)));
int32_t VTTakeThreadDetailMsg(uint64_t threadId, char* buffer, int32_t* length);
std::string VTGetDetailMsg();

}  // namespace vtpq5x
