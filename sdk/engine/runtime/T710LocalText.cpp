/*
 * Converts texts to the local code set through one iconv helper. The environment is read again on
 * each call, so nothing is cached. The converters differ on failure: Utf8ToAnsi gives an empty
 * string, GbkToLocal gives back its input and Utf16ToLocal returns false.
 */
#include "runtime/T710LocalText.h"

#include <iconv.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "runtime/T710TextHelpers.h"

namespace t710 {
namespace {

// from -> to with iconv; false when any byte cannot be converted.
bool Convert(const char* to, const char* from, const char* data, size_t size, std::string& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // Four bytes out for each byte in leaves room for GBK's two-byte characters, which become
    // three bytes in UTF-8.
    std::string buf(size * 4 + 4, '\0');
    char* in = const_cast<char*>(data);
    size_t inLeft = size, outLeft = buf.size();
    char* o = &buf[0];
    const size_t r = iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    // out is still untouched here, so a failed conversion leaves the caller's string as it was.
    if (r == static_cast<size_t>(-1) || inLeft != 0) return false;
    buf.resize(buf.size() - outLeft);
    out.swap(buf);
    return true;
}

}  // namespace

const char* LocalCodeset() {
    // The first variable that is set and not empty decides alone: LC_ALL=C gives null even when
    // LANG names GBK.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        std::string l(v);
        for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // "zh_CN.GBK" yields "gbk"; a bare "zh_CN" has no set and counts as GBK, while
        // "zh_CN.UTF-8" ends in null.
        const size_t dot = l.find('.');
        const std::string set = dot == std::string::npos ? "" : l.substr(dot + 1);
        if (set.rfind("gb18030", 0) == 0) return "GB18030";
        if (set.rfind("gbk", 0) == 0 || set.rfind("gb2312", 0) == 0 || set.rfind("cp936", 0) == 0 ||
            set.rfind("euccn", 0) == 0 || (set.empty() && l.rfind("zh_cn", 0) == 0))
            return "GBK";
        return nullptr;
    }
    return nullptr;
}

std::string Utf8ToAnsi(const std::string& text) {
    const char* codeset = LocalCodeset();
    if (!codeset) return IsUtf8String(text.c_str()) ? text : std::string();
    std::string out;
    return Convert(codeset, "UTF-8", text.data(), text.size(), out) ? out : std::string();
}

std::string GbkToLocal(const std::string& text) {
    if (IsUtf8String(text.c_str()) || LocalCodeset()) return text;
    std::string out;
    return Convert("UTF-8", "GBK", text.data(), text.size(), out) ? out : text;
}

bool Utf16ToLocal(const std::u16string& text, std::string& out) {
    const char* codeset = LocalCodeset();
    return Convert(codeset ? codeset : "UTF-8", "UTF-16LE", reinterpret_cast<const char*>(text.data()),
                   text.size() * sizeof(char16_t), out);
}

std::wstring Utf16ToWide(const std::u16string& text) {
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t cp = text[i];
        // D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = 0x1F600; an unpaired surrogate is passed on
        // unchanged.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
        out += static_cast<wchar_t>(cp);
    }
    return out;
}

}  // namespace t710
