// The process-wide log context (internal to the runtime).
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <list>
#include <memory>
#include <shared_mutex>
#include <string>

#include "runtime/VTClearLogThread.h"
#include "runtime/VTLog.h"
#include "runtime/VTMutex.h"

namespace vtpq5x {

class VTLogTlsContext {
public:
    virtual ~VTLogTlsContext() {
        if (m_file) std::fclose(m_file);
    }
    FILE* m_file = nullptr;   // write mode 2
    std::string m_date;
    int32_t m_sysInfoCount = 0;
    int32_t m_depth = -1;
    uint64_t m_ownerTid = 0;  // the thread whose slot holds it
};

class VTLogContext {
public:
    static VTLogContext& Instance();

    VTRESULT Init(const VTLogConfig* config);
    VTRESULT UnInit();
    VTRESULT Write(const char* file, const char* function, int line, const char* format,
                   va_list args, int32_t level);
    // The calling thread's log state (null while logging is stopped). The
    // pointer is only good until VTLogUnInit; scoped loggers use the three
    // calls below, which touch the state under the state lock.
    VTLogTlsContext* GetTlsContext();
    // Raises the calling thread's nesting depth; false when it has no state.
    bool EnterScope();
    // The calling thread's depth into *depth; false when it has no state.
    bool ScopeDepth(int32_t* depth);
    // Lowers the depth again (never below -1).
    void LeaveScope();

    std::string TempRoot();
    std::string LogDir();
    bool Inited() const { return m_inited.load(); }
    int32_t WriteMode() const { return m_writeMode; }
    int32_t CompressAge() const { return m_compressAge; }
    int32_t DeleteAge() const { return m_deleteAge; }
    uint32_t Outputs() const { return m_outputs; }

    std::atomic<int32_t> m_level{5};
    std::atomic<int32_t> m_cipherMode{1};
    std::atomic<int32_t> m_callTrace{0};

private:
    VTLogContext() = default;
    VTRESULT ApplyConfig(const VTLogConfig* config);
    std::string FormatLine(const char* file, const char* function, int line, const char* format,
                           va_list args, int32_t level, VTLogTlsContext* tls, VTRESULT& result);
    VTRESULT Output(const std::string& line, VTLogTlsContext* tls);
    void NoteLostLine(FILE* fp);
    // Whether the debugger output is written now (see Output).
    bool DebuggerOutputWanted();
    VTRESULT WriteShared(const std::string& line, VTLogTlsContext* tls, int32_t mode);
    VTRESULT WriteMulti(const std::string& line, VTLogTlsContext* tls);
    VTRESULT OpenLogFile(const std::string& date, int32_t mode, FILE** out);
    VTRESULT WriteRecord(FILE* fp, const std::string& text);
    VTRESULT WriteSystemInfo(FILE* fp, VTLogTlsContext* tls);
    VTLogTlsContext* GetTlsContextLocked();

    std::string m_logDir;
    std::string m_tempRoot;
    int32_t m_writeMode = 1;
    int32_t m_compressAge = 3;
    int32_t m_deleteAge = 10;
    uint32_t m_outputs = 2;
    uint32_t m_decorations = 0;
    // The debugger output goes to stderr only while a debugger follows the
    // process (looked at again at most once a second) or the setting
    // VTSDK_DEBUG_OUTPUT=1 asks for it; a host's own stderr stays its own.
    bool m_debugOutputSetting = false;
    std::atomic<bool> m_debuggerAttached{false};
    std::atomic<uint64_t> m_debuggerCheckedMs{0};
    std::atomic<bool> m_debuggerChecked{false};

    VTMutex m_initLock;
    std::atomic<bool> m_inited{false};
    // Writers hold it shared; start and stop hold it alone.
    std::shared_mutex m_stateLock;
    std::unique_ptr<VTClearLogThread> m_clearThread;

    VTMutex m_sharedFileLock;
    FILE* m_sharedFile = nullptr;
    std::string m_sharedDate;

    pthread_key_t m_tlsKey{};
    std::atomic<bool> m_tlsKeyValid{false};
    VTMutex m_listLock;
    std::list<VTLogTlsContext*> m_tlsList;
    friend void VTLogTlsDestructor(void*);
};

}  // namespace vtpq5x
