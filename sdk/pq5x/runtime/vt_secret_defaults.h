// Cipher keys and scramble constant shared by libVTPQ5x and the console tool
// VTExtraFunc. They are the defaults of one setting, the environment variable
// VTSDK_SECRET_SETTING, read the same way by both sides:
//
//   VTSDK_SECRET_SETTING="log=<32 hex>;dbg=<8 hex>,<8 hex>,<8 hex>,<8 hex>;lzo=<2 hex>;img=<2 hex>,<2 hex>"
//
//   log  the 16 stored bytes of the log key (its 8-byte halves are exchanged
//        to form the SM4 key that enciphers log records);
//   dbg  the four 32-bit words of the debug-control key (laid out
//        little-endian, halves exchanged likewise);
//   lzo  the constant C of the temporary-file scramble: bytes 0..15 become
//        (~b + C) mod 256 and bytes 16..19 become ((C - 1) - b) mod 256, which
//        is the same step (~b + C) for all 20 bytes;
//   img  the constants A, B of the retransfer canvas's debug-image scramble:
//        bytes 0 and 1 become (A + ~b) mod 256, bytes 32..49 (B - b) mod 256.
//
// Any item may be left out; a missing or malformed item keeps its default.
// Sites that change the setting must give both sides the same value.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace vtsecret {

constexpr const char* kSettingName = "VTSDK_SECRET_SETTING";

constexpr uint8_t kLogKeyDefault[16] = {0x3A, 0x91, 0x5C, 0xE2, 0x07, 0xB4, 0x6D, 0x18,
                                        0xF3, 0x42, 0xA9, 0x7E, 0x25, 0xD0, 0x8B, 0x64};
constexpr uint32_t kDbgCtrlKeyDefault[4] = {0x6B1F29D4u, 0x0E73A5C8u, 0x94D2576Au, 0x3C8E01B7u};
constexpr uint8_t kLzoScrambleDefault = 0x5B;
constexpr uint8_t kDebugImageHeadDefault = 0x5A;
constexpr uint8_t kDebugImageBodyDefault = 0xA7;

// The table of the stored command table and configuration: stored byte i is
// (T[i mod 64] - text byte i - 1) mod 256, and the same step restores it.
// The build writes the stored files with it, so it is fixed, not a setting.
constexpr uint8_t kCmdImgTable[64] = {
    0x83, 0xA1, 0x40, 0x55, 0xBE, 0xE8, 0xE2, 0x4C, 0xE4, 0x4B, 0xCC, 0x30,
    0xE5, 0x9E, 0x05, 0xCE, 0xA1, 0xA6, 0xA4, 0x10, 0x64, 0x45, 0xEE, 0xB0,
    0xCD, 0xC5, 0xF4, 0xF0, 0x50, 0x10, 0x1F, 0x72, 0x79, 0x51, 0x1C, 0xE6,
    0xB2, 0xBE, 0x85, 0xF1, 0x1C, 0x09, 0x6D, 0xA9, 0xD8, 0x33, 0x43, 0x0B,
    0x99, 0x13, 0xE3, 0x29, 0x05, 0x72, 0x32, 0x79, 0xB1, 0xDB, 0xA4, 0xE2,
    0x7A, 0xE8, 0x5C, 0x08};

struct Secrets {
    uint8_t logKeyStored[16];
    uint32_t dbgCtrlWords[4];
    uint8_t lzoScramble;
    uint8_t debugImageHead;
    uint8_t debugImageBody;
};

namespace detail {
inline int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// Parses exactly n hex digits; false on anything else.
inline bool ParseHex(const char* s, size_t n, uint8_t* out) {
    for (size_t i = 0; i < n / 2; ++i) {
        const int hi = HexDigit(s[2 * i]), lo = HexDigit(s[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        out[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return true;
}
inline size_t ItemLength(const char* s) {
    size_t n = 0;
    while (s[n] && s[n] != ';') ++n;
    return n;
}
}  // namespace detail

// Parses a setting text over the defaults.
inline Secrets ParseSecretSetting(const char* text) {
    Secrets s;
    std::memcpy(s.logKeyStored, kLogKeyDefault, 16);
    std::memcpy(s.dbgCtrlWords, kDbgCtrlKeyDefault, sizeof s.dbgCtrlWords);
    s.lzoScramble = kLzoScrambleDefault;
    s.debugImageHead = kDebugImageHeadDefault;
    s.debugImageBody = kDebugImageBodyDefault;
    if (!text) return s;
    const char* p = text;
    while (*p) {
        const size_t n = detail::ItemLength(p);
        if (n == 4 + 32 && std::strncmp(p, "log=", 4) == 0) {
            uint8_t k[16];
            if (detail::ParseHex(p + 4, 32, k)) std::memcpy(s.logKeyStored, k, 16);
        } else if (n == 4 + 35 && std::strncmp(p, "dbg=", 4) == 0) {
            uint32_t w[4];
            bool ok = true;
            for (int i = 0; i < 4 && ok; ++i) {
                const char* q = p + 4 + 9 * i;
                uint8_t b[4];
                ok = detail::ParseHex(q, 8, b) && (i == 3 || q[8] == ',');
                w[i] = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
            }
            if (ok) std::memcpy(s.dbgCtrlWords, w, sizeof w);
        } else if (n == 4 + 2 && std::strncmp(p, "lzo=", 4) == 0) {
            uint8_t c;
            if (detail::ParseHex(p + 4, 2, &c)) s.lzoScramble = c;
        } else if (n == 4 + 5 && std::strncmp(p, "img=", 4) == 0 && p[6] == ',') {
            uint8_t a, b;
            if (detail::ParseHex(p + 4, 2, &a) && detail::ParseHex(p + 7, 2, &b)) {
                s.debugImageHead = a;
                s.debugImageBody = b;
            }
        }
        p += n;
        if (*p == ';') ++p;
    }
    return s;
}

inline Secrets LoadSecretSetting() { return ParseSecretSetting(std::getenv(kSettingName)); }

// The SM4 keys as both sides build them.
inline void BuildLogKey(const Secrets& s, uint8_t key[16]) {
    std::memcpy(key, s.logKeyStored + 8, 8);
    std::memcpy(key + 8, s.logKeyStored, 8);
}
inline void BuildDbgCtrlKey(const Secrets& s, uint8_t key[16]) {
    uint8_t laid[16];
    for (int i = 0; i < 4; ++i)
        for (int b = 0; b < 4; ++b) laid[4 * i + b] = static_cast<uint8_t>(s.dbgCtrlWords[i] >> (8 * b));
    std::memcpy(key, laid + 8, 8);
    std::memcpy(key + 8, laid, 8);
}

}  // namespace vtsecret
