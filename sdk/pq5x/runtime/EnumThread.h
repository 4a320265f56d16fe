// The background enumeration and debug-control thread, the debug-control
// file and the crash handler.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "runtime/VTErrorCode.h"
#include "runtime/VTThread.h"

namespace vtpq5x {

enum VTDbgCtrlCode : int32_t {
    VT_DBG_NONE = 0,
    VT_DBG_UNKNOWN = -1,
    VT_DBG_START_USB_ENUM = 1,
    VT_DBG_STOP_USB_ENUM = 2,
    VT_DBG_START_TCP_ENUM = 3,
    VT_DBG_STOP_TCP_ENUM = 4,
    VT_DBG_LOG_ENCRYPTION_OFF = 5,
    VT_DBG_LOG_ENCRYPTION_ON = 6,
    VT_DBG_TMPIMG_ORG_MODE = 7,
    VT_DBG_TMPIMG_NOR_MODE = 8,
    VT_DBG_SET_LOG_LEVEL = 9,
};

// What the enumeration jobs call in the port and print layers; installed by
// those layers at start-up. A missing enumerator makes its job report 202.
struct VTEnumHooks {
    // Fills list (capacity *length) with the connection strings; result word.
    VTRESULT (*enumUsb)(char* list, int32_t* length) = nullptr;
    VTRESULT (*enumTcp)(char* list, int32_t* length) = nullptr;
    // Appends a line to the day's text file of dir; null: the runtime's own.
    void (*appendDailyTextLog)(const char* dir, const char* line) = nullptr;
    // Empties the queue of saved print jobs without saving them.
    void (*clearPrintCardDrawObjQueue)() = nullptr;
};
VTEnumHooks& VTGetEnumHooks();

// Appends line + "\n" to dir/YYYY-MM-DD.txt (plain text).
void VTAppendDailyTextLog(const std::string& dir, const std::string& line);

class CEnumThread : public VTThread {
public:
    CEnumThread() = default;
    ~CEnumThread() override;

    bool Start();
    void Stop();
    void Run() override;

    void ApplyDbgCtrlCmd(int32_t code, const char* arg);
    void RunEnumJobs(uint32_t turn);
    int32_t DoEnumJob(uint32_t turn, int32_t type);

    std::atomic<bool> m_stop{true};
    std::atomic<uint32_t> m_jobs{0};
    std::string m_enumLogDir;
    std::atomic<uint32_t> m_turns{0};
};

// Path of the debug-control file ("cmdfile/VtPrtDbgCtrl" in the library's directory).
std::string VTGetDbgCtrlFilePath();
int32_t FunGetPrtDbgCtrlInfo(int32_t* code, char* args);
int32_t GetDbgCtrlCipherMode();
int32_t VTDecryptFileToBuf(const char* path, char* buffer, int32_t* length);
std::string VTDecryptFileToStr(const char* path);

// Crash handler: installs signal handlers that write "Dp-YYYYMMDDhhmmss.dp"
// (a small user-only text report) into the host's current directory, or
// into the per-user crash directory where that one cannot be written, then
// let the default action run.
void VTInstallCrashHandler();
// The per-user crash directory (mode 0700) that takes the reports the
// current directory cannot.
std::string VTGetCrashDir();
// Writes one report for sig now (used by the handler and by tests).
int32_t DllUnHdlExptFlt(int sig);

}  // namespace vtpq5x
