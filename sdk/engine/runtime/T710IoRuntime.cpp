// The I/O seam of the shared device layer, supplied by this library: its log
// and its clock.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "io/IoRuntime.h"
#include "runtime/T710Log.h"
#include "runtime/VTClock.h"

namespace vtpq5x {
namespace iort {

// The transports' lines as their texts stand, without the place they come from.
void Log(int level, const char* /*file*/, const char* /*func*/, int /*line*/, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    char buf[1024];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    const int ours = level <= kError ? t710::kLogError : level == kWarn ? t710::kLogWarning : t710::kLogInfo;
    t710::PrtLogPrintf(ours, "%s", buf);
}

// Every line goes to this library's log, which sorts by its own level.
bool LogWanted(int /*level*/) { return true; }

std::string Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(&out[0], out.size() + 1, fmt, args);
    va_end(args);
    return out;
}

std::string BinToHex(const uint8_t* data, int64_t len) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    if (data == nullptr || len <= 0) return out;
    out.reserve(static_cast<size_t>(len) * 2);
    for (int64_t i = 0; i < len; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

void SleepMs(int64_t ms) {
    if (ms > 0) VTGetClock().SleepMs(static_cast<uint32_t>(ms));
}

int64_t NowMs() { return static_cast<int64_t>(VTTickCount()); }

}  // namespace iort
}  // namespace vtpq5x
