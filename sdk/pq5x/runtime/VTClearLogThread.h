// The log clean-up thread, the compressors of old logs and temporary files.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "runtime/VTErrorCode.h"
#include "runtime/VTLog.h"
#include "runtime/VTMutex.h"
#include "runtime/VTThread.h"

namespace vtpq5x {

// Seconds between two clean-up passes.
constexpr uint64_t VT_CLEAR_LOG_INTERVAL_S = 82800;

class VTClearLogThread : public VTThread {
public:
    VTClearLogThread() = default;
    ~VTClearLogThread() override;

    bool Start(const std::string& logDir, int32_t compressAge, int32_t deleteAge);
    // Sets the stop flag and waits for the thread to end.
    void Stop();
    void SetTickCallback(VTLogTickCallback cb) { m_tick = cb; }
    void Run() override;

    bool CompressFile(const std::string& path, bool isDir);
    void ClearLogFiles();
    void ClearTempImages();

    std::atomic<bool> m_stop{true};
    std::string m_logDir;
    int32_t m_compressAge = 3;
    int32_t m_deleteAge = 10;
    VTLogTickCallback m_tick = nullptr;
    std::atomic<uint64_t> m_passes{0};
};

// Age in days of a dated name ("YYYY-MM-DD..."), -1 for a name that is not
// one of the dated names the library makes or lies in the future.
int32_t VTDatedNameAge(const std::string& name);

// LZMA ".ex" container: 2-byte props size, 16 bytes props, 4-byte length, stream.
VTRESULT VTLzmaCompressBuf(const unsigned char* src, uint32_t srcLen, unsigned char* dst,
                           uint32_t* dstLen);
// Reverse of VTLzmaCompressBuf (for tools and tests); 201 for a bad container.
VTRESULT VTLzmaUncompressBuf(const unsigned char* src, uint32_t srcLen, std::string& out);
VTRESULT VTLzoCompressBuf(const unsigned char* src, uint32_t srcLen, unsigned char* dst,
                          uint32_t* dstLen);
// Replaces a temporary file by its scrambled LZO1X-1 form.
VTRESULT VT_LZO_Compress(const char16_t* path);
VTRESULT VT_LZO_CompressUtf8(const char* path);
// Undoes the scramble of the first 20 bytes (restoring side).
void VTLzoUnscramble(unsigned char* data, size_t n);
void VTLzoScramble(unsigned char* data, size_t n);

// Keep-as-written switch for temporary files (debug-control commands).
void VTSetKeepTmpImgAsWritten(bool on);
bool VTGetKeepTmpImgAsWritten();

// The preview directory (the renderer sets it) and the image directory under it.
void VTSetPreViewPath(const std::string& path);
std::string VTGetPreViewPath();
VTMutex& VTGetPreViewPathLock();
VTRESULT VTGetDrawImgDir(std::string& out);

}  // namespace vtpq5x
