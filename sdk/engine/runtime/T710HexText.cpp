/*
 * Decodes hex text two digits at a time, stopping at the first bad pair.
 */
#include "runtime/T710HexText.h"

namespace t710 {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

int HexTextToBytes(const char* hex, int length, unsigned char* out) {
    if (!hex || !out || length < 6 || length > 64) return 0;
    int n = 0;
    for (int i = 0; i + 1 < length; i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) break;
        // "1F" gives 1 * 16 + 15 = 31; an odd last digit is not read.
        out[n++] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return n;
}

}  // namespace t710
