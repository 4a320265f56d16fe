// Messages are written here in UTF-8 and logged, like every message of this
// library, in the local code page (GBK).
#pragma once

#include <iconv.h>

#include <cstdio>
#include <string>

namespace m420 {

inline std::string Gbk(const std::string& utf8) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return utf8;
    std::string out(utf8.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size(), outLeft = out.size();
    char* o = &out[0];
    const size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1)) return utf8;
    out.resize(out.size() - outLeft);
    return out;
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
