// This library's text helpers that the engine's magnetic-module protocol calls.
#include <string>

#include "runtime/T710TextHelpers.h"

namespace t710 {

bool IsUtf8String(const char* text) {
    if (!text) return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char lead = *p++;
        int more = 0;
        if (lead < 0x80) continue;
        if (lead < 0xC2) return false;
        if (lead <= 0xDF) more = 1;
        else if (lead <= 0xEF) more = 2;
        else if (lead <= 0xF4) more = 3;
        else return false;
        for (; more > 0; --more, ++p)
            if ((*p & 0xC0) != 0x80) return false;
    }
    return true;
}

std::string BytesToHexString(const unsigned char* data, int length) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    if (!data || length < 1) return out;
    for (int i = 0; i < length; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
        out += ' ';
    }
    return out;
}

}  // namespace t710
