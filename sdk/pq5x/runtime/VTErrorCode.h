// Result words and the error-code registry of libVTPQ5x.
#pragma once

#include <cerrno>
#include <cstdint>
#include <map>
#include <string>

#include "VTPQ5x_ErrorCode.h"

namespace vtpq5x {

// Low 32 bits: library code; high 32 bits: the system error number (errno)
// when the failure came from a system call. 0 is success.
using VTRESULT = uint64_t;

constexpr VTRESULT VTMakeResult(uint32_t code, uint32_t sysErr = 0) {
    return (static_cast<uint64_t>(sysErr) << 32) | code;
}
// The word for a failed system call: the code with the current errno.
inline VTRESULT VTMakeSysResult(uint32_t code) {
    return VTMakeResult(code, static_cast<uint32_t>(errno));
}
constexpr uint32_t VTResultCode(VTRESULT r) { return static_cast<uint32_t>(r & 0xFFFFFFFFu); }
constexpr uint32_t VTResultSysErr(VTRESULT r) { return static_cast<uint32_t>(r >> 32); }

struct VTErrorCodeItem {
    uint32_t code = 0;
    int32_t moduleBase = 0;
    int32_t group = 0;
    int32_t index = 0;
    std::string zhText;
    std::string enText;
    std::string symbol;
};

using VTErrorCodeMap = std::map<uint32_t, VTErrorCodeItem>;

// The registry; null before the first registration and after the last removal.
extern VTErrorCodeMap* g_errorCodeMap;

class VTErrorCodeHelper {
public:
    VTErrorCodeHelper(uint32_t code, int32_t moduleBase, int32_t group, int32_t index,
                      const char* zhText, const char* enText, const char* symbol);
    virtual ~VTErrorCodeHelper();
    VTErrorCodeHelper(const VTErrorCodeHelper&) = delete;
    VTErrorCodeHelper& operator=(const VTErrorCodeHelper&) = delete;

private:
    uint32_t m_code;
};

// Copy a code's text into buffer; *length is capacity in, bytes copied out.
// No terminator is written. 80100 bad buffer/length, 80107 unknown code.
VTRESULT VTGetErrorEnglishInfo(uint32_t code, char* buffer, int32_t* length);
VTRESULT VTGetErrorOutInfo(uint32_t code, char* buffer, int32_t* length);

// Convenience for callers that only want the text ("" for unknown codes).
std::string VTGetErrorText(uint32_t code, int32_t language);

// Write "|code|text|\n" lines after a UTF-8 BOM; language 0 Chinese, else English.
VTRESULT VTExportErrorCodeFile(const char* path, int32_t language);
inline VTRESULT ExportErrorCodeTable(const char* path, int32_t language) {
    return VTExportErrorCodeFile(path, language);
}

}  // namespace vtpq5x
