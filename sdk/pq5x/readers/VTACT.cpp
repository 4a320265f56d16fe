// Wraps the steps of the magnetic-encoder module, turning its plain return codes into library
// words and logging failures. ACTInit receives the IO table; reads and writes then pass the
// caller's raw byte buffer on as a MagTracksData. The module's own error word travels separately
// through pUnErrCode, beside the result.
#define VT_LOG_SOURCE "VTACT"
#include "readers/VTACT.h"

#include <mutex>

#include "runtime/VTLog.h"

namespace vtpq5x {

namespace {
// A function-local static is built on first use, and C++ makes that thread-safe, so no start-up
// order matters.
std::mutex& LanguageLock() {
    static std::mutex m;
    return m;
}
// Keeps the low 16 bits and exchanges their two bytes: 0x1234 becomes 0x3412.
unsigned Swapped(uint32_t code) {
    const uint16_t c = static_cast<uint16_t>(code & 0xFFFF);
    return static_cast<unsigned>(((c & 0xFF) << 8) | (c >> 8));
}
}  // namespace

VTRESULT VT_ACTMag_InitLib(const ACTMagIO* io) {
    const uint32_t rc = ACTInit(io);
    if (rc != 0) VT_LOG_ERROR_CODE("Call Init failed", VTMakeResult(rc));
    return VTMakeResult(rc);
}

// pBuf is reinterpreted, not copied, so it must be aligned and large enough for a whole
// MagTracksData.
VTRESULT VT_ACTMag_ReadTracksData(uint32_t unTracks, uint8_t* pBuf, uint32_t* pUnErrCode, uint32_t unTimeout) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "VT_ACTMag_ReadTracksData", VT_ARG(unTracks),
                "pBuf", static_cast<void*>(pBuf), "pUnErrCode", static_cast<void*>(pUnErrCode), VT_ARG(unTimeout));
    // The module's timings are fixed; the time-out is only logged.
    const uint32_t rc = ACTMagReadTracksData(unTracks, reinterpret_cast<MagTracksData*>(pBuf), pUnErrCode);
    if (rc != 0)
        VT_LOG_ERROR("Failed to call 'MagReadTracksData' function for read magnetic stripe information, RtnCode: %lld",
                     static_cast<long long>(rc));
    // The log entry gets the bare module code; the caller gets the library word.
    vtlog.SetResult(rc);
    return VTMakeResult(rc);
}

VTRESULT VT_ACTMag_WriteTracksData(uint32_t unTracks, uint8_t* pBuf, uint32_t* pUnErrCode, uint32_t unTimeout) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "VT_ACTMag_WriteTracksData", VT_ARG(unTracks),
                "pBuf", static_cast<void*>(pBuf), "pUnErrCode", static_cast<void*>(pUnErrCode), VT_ARG(unTimeout));
    const uint32_t rc = ACTMagWriteTracksData(unTracks, reinterpret_cast<MagTracksData*>(pBuf), pUnErrCode);
    if (rc != 0)
        VT_LOG_ERROR(
            "Failed to call 'MagWriteTracksData' function for write magnetic stripe information, RtnCode: %lld",
            static_cast<long long>(rc));
    vtlog.SetResult(rc);
    return VTMakeResult(rc);
}

VTRESULT VT_ACTMag_SetMagCardOpt(uint8_t mode) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "VT_ACTMag_SetMagCardOpt", VT_ARG(mode));
    uint32_t errCode = 0;
    const uint32_t rc = ACTWriteTrackOpt(mode, &errCode);
    // The module reports twice here, by rc and by errCode. Both are logged, but the returned word
    // follows rc alone.
    if (rc != 0 || errCode != 0)
        VT_LOG_ERROR("Failed to set magnetic card; RtnCode:%lld; ErrCode:0x%04x", static_cast<long long>(rc),
                     (errCode & 0xFFFF) ? Swapped(errCode) : 0u);
    vtlog.SetResult(rc);
    return VTMakeResult(rc);
}

VTRESULT VT_ACTMag_SetMagCardLang(int32_t language) {
    VT_LOG_FUNC(vtlog, VT_LOG_LEVEL_DEBUG, "VT_ACTMag_SetMagCardLang", VT_ARG(language));
    // Keeps two threads from changing the module's language at the same moment.
    std::lock_guard<std::mutex> lock(LanguageLock());
    ACTSetLanguage(language);
    return 0;
}

}  // namespace vtpq5x
