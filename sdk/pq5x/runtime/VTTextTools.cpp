// Text and encoding utilities.
#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

constexpr const char* kUtf16 = "UTF-16LE";
constexpr const char* kUtf8 = "UTF-8";

// iconv name of code page 936.
const char* Cp936Name() {
    static const char* name = [] {
        iconv_t cd = iconv_open("UTF-8", "CP936");
        if (cd != reinterpret_cast<iconv_t>(-1)) {
            iconv_close(cd);
            return "CP936";
        }
        return "GBK";
    }();
    return name;
}

// Converts the whole input; false with errno-like err on failure.
bool IconvAll(const char* to, const char* from, const void* in, size_t inBytes, std::string& out,
              int& err) {
    out.clear();
    err = 0;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        err = errno ? errno : EINVAL;
        return false;
    }
    char* src = const_cast<char*>(static_cast<const char*>(in));
    size_t left = inBytes;
    std::string buf(inBytes * 4 + 16, '\0');
    size_t used = 0;
    bool ok = true;
    while (left > 0) {
        char* dst = &buf[used];
        size_t room = buf.size() - used;
        size_t r = iconv(cd, &src, &left, &dst, &room);
        used = buf.size() - room;
        if (r == static_cast<size_t>(-1)) {
            if (errno == E2BIG) {
                buf.resize(buf.size() * 2);
                continue;
            }
            err = errno;  // EILSEQ or EINVAL (truncated sequence)
            ok = false;
            break;
        }
    }
    if (ok) {
        // Flush shift state (none for these encodings, but keep iconv happy).
        char* dst = &buf[used];
        size_t room = buf.size() - used;
        iconv(cd, nullptr, nullptr, &dst, &room);
        used = buf.size() - room;
    }
    iconv_close(cd);
    if (!ok) return false;
    buf.resize(used);
    out.swap(buf);
    return true;
}

size_t U16Len(const char16_t* s) {
    size_t n = 0;
    while (s[n]) ++n;
    return n;
}

VTRESULT ConvertWhole(const char* to, const char* from, const void* in, size_t inBytes,
                      bool towardsWide, std::string& out) {
    int err = 0;
    if (!IconvAll(to, from, in, inBytes, out, err))
        return VTMakeResult(towardsWide ? PRTTOOLS_ERROR_MBTWC_FAILED : PRTTOOLS_ERROR_WCTMB_FAILED,
                            static_cast<uint32_t>(err));
    return 0;
}

// One step into a caller buffer: size query with a null buffer, otherwise the
// text plus a terminator of termBytes.
VTRESULT StoreConverted(const std::string& converted, size_t termBytes, void* out,
                        int32_t* length) {
    const size_t size = converted.size() + termBytes;
    if (size > static_cast<size_t>(INT32_MAX)) return COMM_ERROR_CODE_OUT_OF_RANGE;
    if (!out) {
        if (length) *length = static_cast<int32_t>(size);
        return 0;
    }
    if (!length) return PRTTOOLS_ERROR_PARAMETER_INVALID;
    if (*length < 0 || static_cast<size_t>(*length) < size) {
        *length = static_cast<int32_t>(size);
        return COMM_ERROR_CODE_BUFFER_LEN_NOT_ENOUGH;
    }
    std::memcpy(out, converted.data(), converted.size());
    std::memset(static_cast<char*>(out) + converted.size(), 0, termBytes);
    *length = static_cast<int32_t>(converted.size());
    return 0;
}

VTRESULT NarrowToWideBuf(const char* enc, const char* in, char16_t* out, int32_t* length) {
    if (!in) return PRTTOOLS_ERROR_PARAMETER_INVALID;
    std::string wide;
    VTRESULT r = ConvertWhole(kUtf16, enc, in, std::strlen(in), true, wide);
    if (r) return r;
    return StoreConverted(wide, 2, out, length);
}

VTRESULT WideToNarrowBuf(const char* enc, const char16_t* in, char* out, int32_t* length) {
    if (!in) return PRTTOOLS_ERROR_PARAMETER_INVALID;
    std::string narrow;
    VTRESULT r = ConvertWhole(enc, kUtf16, in, U16Len(in) * 2, false, narrow);
    if (r) return r;
    return StoreConverted(narrow, 1, out, length);
}

VTRESULT NarrowToWideStr(const char* enc, const char* in, std::u16string& out) {
    if (!in) return PRTTOOLS_ERROR_PARAMETER_INVALID;
    std::string wide;
    VTRESULT r = ConvertWhole(kUtf16, enc, in, std::strlen(in), true, wide);
    if (r) return r;
    out.assign(reinterpret_cast<const char16_t*>(wide.data()), wide.size() / 2);
    return 0;
}

VTRESULT WideToNarrowStr(const char* enc, const char16_t* in, std::string& out) {
    if (!in) return PRTTOOLS_ERROR_PARAMETER_INVALID;
    std::string narrow;
    VTRESULT r = ConvertWhole(enc, kUtf16, in, U16Len(in) * 2, false, narrow);
    if (r) return r;
    out = narrow;
    return 0;
}

VTRESULT TwoStep(const char* from, const char* to, const char* in, char* out, int32_t* length) {
    if (!in) return PRTTOOLS_ERROR_PARAMETER_INVALID;
    std::string wide;
    VTRESULT r = ConvertWhole(kUtf16, from, in, std::strlen(in), true, wide);
    if (r) return r;
    std::string narrow;
    r = ConvertWhole(to, kUtf16, wide.data(), wide.size(), false, narrow);
    if (r) return r;
    if (!out) {
        if (length) *length = static_cast<int32_t>(narrow.size() + 1);
        return 0;
    }
    return StoreConverted(narrow, 1, out, length);
}

}  // namespace

VTRESULT VTUnicodeToGB2312(const char16_t* in, char* out, int32_t* length) {
    return WideToNarrowBuf(Cp936Name(), in, out, length);
}
VTRESULT VTGB2312ToUnicode(const char* in, char16_t* out, int32_t* length) {
    return NarrowToWideBuf(Cp936Name(), in, out, length);
}
VTRESULT VTUnicodeToUtf8Buf(const char16_t* in, char* out, int32_t* length) {
    return WideToNarrowBuf(kUtf8, in, out, length);
}
VTRESULT VTUtf8ToUnicodeBuf(const char* in, char16_t* out, int32_t* length) {
    return NarrowToWideBuf(kUtf8, in, out, length);
}
VTRESULT VTUtf8ToGB2312(const char* in, char* out, int32_t* length) {
    return TwoStep(kUtf8, Cp936Name(), in, out, length);
}
VTRESULT VTGB2312ToUtf8(const char* in, char* out, int32_t* length) {
    return TwoStep(Cp936Name(), kUtf8, in, out, length);
}
VTRESULT VTUtf8ToUnicode(const char* in, std::u16string& out) {
    return NarrowToWideStr(kUtf8, in, out);
}
VTRESULT VTUnicodeToUtf8(const char16_t* in, std::string& out) {
    return WideToNarrowStr(kUtf8, in, out);
}
VTRESULT VTGB2312ToUnicodeStr(const char* in, std::u16string& out) {
    return NarrowToWideStr(Cp936Name(), in, out);
}
VTRESULT VTUnicodeToGB2312Str(const char16_t* in, std::string& out) {
    return WideToNarrowStr(Cp936Name(), in, out);
}

bool VTIsUtf8String(const char* text) {
    if (!text) return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char c = *p;
        int follow;
        if (c < 0x80) {
            ++p;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            follow = 1;
        } else if ((c & 0xF0) == 0xE0) {
            // An encoded UTF-16 surrogate.
            if (c == 0xED && p[1] && (p[1] & 0xA0) == 0xA0) return false;
            follow = 2;
        } else if ((c & 0xF8) == 0xF0) {
            follow = 3;
        } else {
            return false;
        }
        ++p;
        for (int i = 0; i < follow; ++i, ++p)
            if ((*p & 0xC0) != 0x80) return false;  // also catches the terminator
    }
    return true;
}

bool VTIsUtf8StringEx(const char* text) {
    if (!text) return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    bool allPairs = true;
    int pairs = 0;
    while (*p) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        if (*p >= 0xC0 && *p <= 0xDF && p[1] >= 0x40 && p[1] <= 0xFE) {
            ++pairs;
            p += 2;
            continue;
        }
        allPairs = false;
        break;
    }
    if (allPairs && pairs > 0) return false;  // reads as code page 936
    return VTIsUtf8String(text);
}

int32_t VTHexStrToBin(const char* hex, unsigned char* out, int32_t* capacity) {
    if (!hex) return -1;
    const size_t len = std::strlen(hex);
    if (len % 2) return -2;
    if (len / 2 > static_cast<size_t>(INT32_MAX)) return -3;
    const int32_t count = static_cast<int32_t>(len / 2);
    if (!out || !capacity) return count;
    if (static_cast<uint32_t>(*capacity) < static_cast<uint32_t>(count)) return -3;
    for (int32_t i = 0; i < count; ++i) {
        char pair[3] = {hex[2 * i], hex[2 * i + 1], 0};
        out[i] = static_cast<unsigned char>(std::strtol(pair, nullptr, 16) & 0xFF);
    }
    *capacity = count;
    return count;
}

std::string VTBinToHexStr(const unsigned char* bytes, int32_t count) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    if (!bytes || count <= 0) return out;
    out.resize(static_cast<size_t>(count) * 2);
    for (int32_t i = 0; i < count; ++i) {
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 0x0F];
    }
    return out;
}

std::string VTUShortToHexStr(uint16_t value) {
    const unsigned char b[2] = {static_cast<unsigned char>(value & 0xFF),
                                static_cast<unsigned char>(value >> 8)};
    return VTBinToHexStr(b, 2);
}

std::string VTUIntToHexStr(uint32_t value) {
    unsigned char b[4];
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(value >> (8 * i));
    return VTBinToHexStr(b, 4);
}

int32_t VTHexStrToInt(const std::string& hex) {
    if (hex.empty() || hex.size() % 2) return 0;
    const size_t n = hex.size() / 2;
    unsigned char* buf = new (std::nothrow) unsigned char[n + 1]();
    if (!buf) return -2;
    int32_t cap = static_cast<int32_t>(n);
    int32_t got = VTHexStrToBin(hex.c_str(), buf, &cap);
    int32_t value = got > 0 ? static_cast<int32_t>(VTBytesToInt(buf, got, true)) : 0;
    delete[] buf;
    return value;
}

uint32_t VTBytesToInt(const unsigned char* bytes, int32_t size, bool straight) {
    if (!bytes || size <= 0) return 0;
    if (size != 2 && size != 4 && size != 8) return bytes[0];
    uint64_t v = 0;
    for (int32_t i = 0; i < size; ++i) {
        const unsigned char b = straight ? bytes[i] : bytes[size - 1 - i];
        v |= static_cast<uint64_t>(b) << (8 * i);
    }
    return static_cast<uint32_t>(v);
}

int32_t VTMemCopy(void* dst, int32_t dstSize, const void* src, int32_t srcSize, bool straight) {
    if (!dst || dstSize < 1 || !src || srcSize < 0) return -1;
    const int32_t n = std::min(dstSize, srcSize);
    unsigned char* d = static_cast<unsigned char*>(dst);
    const unsigned char* s = static_cast<const unsigned char*>(src);
    if (straight) {
        std::memmove(d, s, static_cast<size_t>(n));
    } else {
        for (int32_t i = 0; i < n; ++i) d[i] = s[n - 1 - i];
    }
    return 0;
}

int32_t VTCopyToBuf(void* dst, int32_t* capacity, const void* src, int32_t srcSize) {
    if (!dst || !capacity || !src || srcSize <= 0 || *capacity < 1) return -1;
    const int32_t n = std::min(*capacity, srcSize);
    std::memmove(dst, src, static_cast<size_t>(n));
    *capacity = n;
    return 0;
}

int32_t VTCopyStrToBuf(char* buffer, int32_t* capacity, const std::string& text) {
    if (!buffer || !capacity || *capacity < 1 || text.empty()) return -1;
    std::memset(buffer, 0, static_cast<size_t>(*capacity));
    const size_t n = std::min(text.size(), static_cast<size_t>(*capacity) - 1);
    std::memcpy(buffer, text.data(), n);
    *capacity = static_cast<int32_t>(n);
    return 0;
}

// ---- Base64
namespace {
const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
int B64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    if (c == '=') return 64;
    return -1;
}
constexpr int32_t kB64MaxCapacity = 1073741822;
}  // namespace

VTRESULT VTBase64Encode(const unsigned char* bytes, int32_t count, char* out, int32_t* capacity) {
    if (!bytes || !out || !capacity || count <= 0) return COMM_ERROR_CODE_NULL_POINT;
    const int64_t need = (static_cast<int64_t>(count) + 2) / 3 * 4 + 1;
    if (*capacity > kB64MaxCapacity || *capacity < need) return COMM_ERROR_CODE_OUT_OF_RANGE;
    int32_t o = 0;
    int32_t i = 0;
    for (; i + 2 < count; i += 3) {
        const uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out[o++] = kB64[(v >> 18) & 63];
        out[o++] = kB64[(v >> 12) & 63];
        out[o++] = kB64[(v >> 6) & 63];
        out[o++] = kB64[v & 63];
    }
    if (count - i == 1) {
        const uint32_t v = bytes[i] << 16;
        out[o++] = kB64[(v >> 18) & 63];
        out[o++] = kB64[(v >> 12) & 63];
        out[o++] = '=';
        out[o++] = '=';
    } else if (count - i == 2) {
        const uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out[o++] = kB64[(v >> 18) & 63];
        out[o++] = kB64[(v >> 12) & 63];
        out[o++] = kB64[(v >> 6) & 63];
        out[o++] = '=';
    }
    out[o] = 0;
    *capacity = o;
    return 0;
}

VTRESULT VTBase64Decode(const char* text, unsigned char* out, int32_t* capacity) {
    if (!text || !out || !capacity) return COMM_ERROR_CODE_NULL_POINT;
    if (*capacity > kB64MaxCapacity || *capacity < 0) return COMM_ERROR_CODE_OUT_OF_RANGE;
    const int32_t cap = *capacity;
    int32_t o = 0;
    size_t i = 0;
    for (;;) {
        while (text[i] == '\r' || text[i] == '\n') ++i;
        if (!text[i] || !text[i + 1] || !text[i + 2] || !text[i + 3]) break;
        int v[4];
        for (int k = 0; k < 4; ++k) {
            v[k] = B64Value(text[i + k]);
            if (v[k] < 0) return COMM_ERROR_CODE_OUT_OF_RANGE;
        }
        if (v[0] == 64 || v[1] == 64) return COMM_ERROR_CODE_OUT_OF_RANGE;
        unsigned char group[3];
        int n = 1;
        group[0] = static_cast<unsigned char>((v[0] << 2) | (v[1] >> 4));
        if (v[2] != 64) {
            group[1] = static_cast<unsigned char>(((v[1] & 15) << 4) | (v[2] >> 2));
            n = 2;
            if (v[3] != 64) {
                group[2] = static_cast<unsigned char>(((v[2] & 3) << 6) | v[3]);
                n = 3;
            }
        }
        // Never write past the caller's buffer.
        if (o + n > cap) {
            *capacity = o;
            return COMM_ERROR_CODE_BUFFER_LEN_NOT_ENOUGH;
        }
        std::memcpy(out + o, group, static_cast<size_t>(n));
        o += n;
        i += 4;
    }
    *capacity = o;
    return 0;
}

// ---- numbers
std::string VTIntToStr(int32_t value) {
    char buf[22];
    std::snprintf(buf, sizeof buf, "%d", value);
    return buf;
}

std::string VTInt64ToStr(int64_t value) {
    char buf[22];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
    return buf;
}

std::string VTDoubleToStr(double value) {
    // The single-precision step is part of the result (987654.32 -> "987654.31").
    // Beyond what a float holds the step gives an infinity, as IEEE rounds.
    const double product = value * 100.0;
    volatile float hundredfold = std::fabs(product) > FLT_MAX ? (product > 0 ? HUGE_VALF : -HUGE_VALF)
                                                              : static_cast<float>(product);
    volatile float q = hundredfold / 100.0f;
    char buf[64];  // the largest float in full: 39 digits, sign and decimals
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(q));
    return buf;
}

namespace {
template <class T>
T ClampToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (d <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(d);
}
}  // namespace

int32_t VTStrToInt(const std::string& text, int32_t defaultValue) {
    if (text.empty()) return defaultValue;
    if (text.find('.') == std::string::npos) {
        const long long v = std::strtoll(text.c_str(), nullptr, 10);
        return static_cast<int32_t>(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, v)));
    }
    double d = std::strtod(text.c_str(), nullptr);
    d += (text[0] == '-') ? -0.5 : 0.5;
    return ClampToInt<int32_t>(d);
}

// Read as a 32-bit strtoul reads: a leading minus gives the two's-complement
// pattern, and a value whose size is past 32 bits stops at the largest one
// rather than wrap into a small number a range check would let through.
uint32_t VTStrToUInt(const std::string& text) {
    if (text.empty()) return 0;
    if (text.find('.') == std::string::npos) {
        const char* p = text.c_str();
        while (std::isspace(static_cast<unsigned char>(*p))) ++p;
        const bool minus = *p == '-';
        if (minus || *p == '+') ++p;
        if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
        const unsigned long long size = std::strtoull(p, nullptr, 10);  // saturates at its own maximum
        if (size > UINT32_MAX) return UINT32_MAX;
        const uint32_t v = static_cast<uint32_t>(size);
        return minus ? 0u - v : v;
    }
    const double d = std::trunc(std::strtod(text.c_str(), nullptr) + 0.5);
    if (std::isnan(d) || std::fabs(d) > static_cast<double>(UINT32_MAX)) return UINT32_MAX;
    return static_cast<uint32_t>(static_cast<int64_t>(d));
}

uint64_t VTStrToUInt64(const std::string& text) {
    if (text.empty()) return 0;
    if (text.find('.') == std::string::npos)
        return static_cast<uint64_t>(std::strtoull(text.c_str(), nullptr, 10));
    const double d = std::strtod(text.c_str(), nullptr) + 0.5;
    if (d < 0) return static_cast<uint64_t>(ClampToInt<int64_t>(d));
    if (d >= 18446744073709551615.0) return UINT64_MAX;
    return static_cast<uint64_t>(d);
}

double VTStrToDouble(const std::string& text, double defaultValue) {
    if (text.empty()) return defaultValue;
    return std::strtod(text.c_str(), nullptr);
}

bool VTStrToBool(const std::string& text) {
    if (text.empty() || text == "false" || text == "FALSE") return false;
    if (text == "true" || text == "TRUE") return true;
    return std::strtoll(text.c_str(), nullptr, 10) != 0;
}

int32_t VTIsIntegerStr(const std::string& text, bool allowSign) {
    if (text.empty()) return -1;
    size_t i = 0;
    if (allowSign && (text[0] == '+' || text[0] == '-')) i = 1;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return -2;
    return 0;
}

int32_t VTIsDigitText(const char* bytes, int32_t count) {
    if (!bytes || count <= 0) return -1;
    static const char table[12] = {'+', '-', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    for (int32_t i = 0; i < count; ++i)
        if (!std::binary_search(table, table + 12, bytes[i])) return -2;
    return 0;
}

bool VTIsNumberStr(const std::string& text) {
    for (char c : text)
        if (!(c == ',' || c == '.' || c == '+' || c == '-' || (c >= '0' && c <= '9'))) return false;
    return true;
}

// ---- splitting and text operations
namespace {
template <class S>
int32_t SplitBytes(const S& text, const S& sep, std::vector<S>& out) {
    if (text.empty()) return 0;
    if (sep.empty()) {
        out.push_back(text);
        return 1;
    }
    int32_t count = 0;
    size_t pos = 0;
    for (;;) {
        const size_t f = text.find(sep, pos);
        ++count;
        if (f == S::npos) {
            out.push_back(text.substr(pos));
            break;
        }
        out.push_back(text.substr(pos, f - pos));
        pos = f + sep.size();
        if (pos == text.size()) {
            out.push_back(S());  // not counted
            break;
        }
    }
    return count;
}
}  // namespace

int32_t VTSplitWString(const std::u16string& text, const std::u16string& separator,
                       std::vector<std::u16string>* out) {
    if (!out) return 0;
    return SplitBytes(text, separator, *out);
}

int32_t VTSplitString(const std::string& text, const std::string& separator,
                      std::vector<std::string>* out, int32_t type) {
    if (!out) return 0;
    if (type == 1 || type == 2) {
        const char* enc = type == 1 ? kUtf8 : Cp936Name();
        std::u16string wtext, wsep;
        if (NarrowToWideStr(enc, text.c_str(), wtext) == 0 &&
            NarrowToWideStr(enc, separator.c_str(), wsep) == 0) {
            std::vector<std::u16string> pieces;
            const int32_t n = SplitBytes(wtext, wsep, pieces);
            for (const auto& p : pieces) {
                std::string back;
                if (WideToNarrowStr(enc, p.c_str(), back) != 0) back.clear();
                out->push_back(back);
            }
            return n;
        }
    }
    return SplitBytes(text, separator, *out);
}

std::string VTFormatStringV(const char* format, va_list args) {
    if (!format) return std::string();
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(&out[0], out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string VTFormatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string s = VTFormatStringV(format, args);
    va_end(args);
    return s;
}

std::string VTTrimSpace(const std::string& text) {
    const size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) return std::string();
    const size_t e = text.find_last_not_of(' ');
    return text.substr(b, e - b + 1);
}

std::string VTReplaceAll(const std::string& text, const std::string& search,
                         const std::string& replacement) {
    if (search.empty()) return text;
    std::string out = text;
    size_t pos = 0;
    while ((pos = out.find(search, pos)) != std::string::npos) {
        out.replace(pos, search.size(), replacement);
        pos += replacement.size();
    }
    return out;
}

std::string VTToUpper(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

int32_t VTGetMidStr(const char* source, int32_t sourceLength, const char* startMarker,
                    const char* endMarker, char* out, int32_t capacity, int32_t* length) {
    if (!source || !startMarker || !out || sourceLength < 0) return -1;
    const std::string src(source, static_cast<size_t>(sourceLength));
    const size_t s = src.find(startMarker);
    if (s == std::string::npos) return -1;
    const size_t begin = s + std::strlen(startMarker);
    size_t end;
    if (endMarker) {
        end = src.find(endMarker, begin);
        if (end == std::string::npos) return -1;
    } else {
        end = src.size();
        if (end <= begin) return -1;
    }
    const size_t n = end - begin;
    if (capacity < 0 || n >= static_cast<size_t>(capacity)) return -1;
    std::memcpy(out, src.data() + begin, n);
    out[n] = 0;
    if (length) *length = static_cast<int32_t>(n);
    return 0;
}

int32_t VTMmToDots(int32_t dpi, double mm) {
    double d = dpi * mm / 25.4;
    d += (mm < 0) ? -0.5 : 0.5;
    return ClampToInt<int32_t>(d);
}

}  // namespace vtpq5x
