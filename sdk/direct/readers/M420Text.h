// Messages are written here in UTF-8 and logged, like every message of this
// library, in the local code set (GBK under a Chinese code-page locale).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "runtime/T710LocalText.h"

namespace m420 {

inline std::string LocalText(const std::string& utf8) {
    const std::string local = t710::Utf8ToAnsi(utf8);
    return local.empty() ? utf8 : local;
}

template <class... A>
std::string Fmt(const char* format, A... args) {
    char text[1024];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

// The module's 16-bit error word as the messages show it: bytes swapped.
inline unsigned SwappedWord(uint16_t code) { return static_cast<unsigned>(((code & 0xFF) << 8) | (code >> 8)); }

}  // namespace m420
