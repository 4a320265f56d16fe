#include "runtime/M420Error.h"

#include <cstring>
#include <string>

#include "runtime/T710LocalText.h"

namespace m420 {
namespace {

const char kNoSuchCode[] = "There is no such error code";
constexpr unsigned kNoSuchCodeSize = sizeof kNoSuchCode;  // 28 with its zero

enum class Copy { Done, TooSmall };

Copy CopyText(const std::string& text, char* buffer, int* capacity) {
    // A negative capacity says nothing of the buffer: nothing is written.
    const unsigned cap = *capacity > 0 ? static_cast<unsigned>(*capacity) : 0u;
    if (cap > 0) std::memset(buffer, 0, cap);
    const unsigned need = static_cast<unsigned>(text.size()) + 1;
    if (cap < need) {
        *capacity = static_cast<int>(need);
        return Copy::TooSmall;
    }
    std::memcpy(buffer, text.c_str(), need);
    return Copy::Done;
}

// 0 when the text was written, -1 when the capacity was raised to 28.
int CopyNoSuchCode(char* buffer, int* capacity) {
    if (*capacity < 0 || static_cast<unsigned>(*capacity) < kNoSuchCodeSize) {
        *capacity = static_cast<int>(kNoSuchCodeSize);
        return -1;
    }
    std::memcpy(buffer, kNoSuchCode, kNoSuchCodeSize);
    return 0;
}

}  // namespace

unsigned char M420QeGetErrorInfoByCode(unsigned int code, char* buffer, int* capacity) {
    if (buffer == nullptr || capacity == nullptr) return 1;
    if (const t710::SdkErrorItem* item = t710::FindSdkError(code))
        return CopyText(t710::GbkToLocal(item->errorInfo), buffer, capacity) == Copy::Done ? 1 : 0;
    CopyNoSuchCode(buffer, capacity);
    return 0;
}

unsigned char M420QeGetErrorOuterInfoByCode(unsigned int code, char* buffer, int* capacity) {
    if (buffer == nullptr || capacity == nullptr) return 1;
    if (const t710::SdkErrorItem* item = t710::FindSdkError(code)) {
        const std::string text = t710::GbkToLocal(item->outerInfo);
        if (CopyText(text, buffer, capacity) == Copy::Done) *capacity = static_cast<int>(text.size());
        return 0;
    }
    return CopyNoSuchCode(buffer, capacity) == 0 ? 1 : 0;
}

}  // namespace m420
