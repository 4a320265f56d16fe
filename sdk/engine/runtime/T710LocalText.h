// The code set of the texts the library returns and logs: GBK (GB18030 when
// the locale says so) under a Chinese code-page locale, else UTF-8, the
// encoding of every other locale here. Hosts rarely call setlocale, so the
// environment decides, as it does for the host's own terminal.
#pragma once

#include <string>

namespace t710 {

// "GBK" or "GB18030" for a Chinese code-page locale; null for UTF-8.
const char* LocalCodeset();
// UTF-8 text in the local code set; empty when it cannot be converted.
std::string Utf8ToAnsi(const std::string& text);
// A text written in GBK (the library's own Chinese messages) in the local
// code set: unchanged under a GBK locale or when it already reads as UTF-8,
// and kept as it is when it is not GBK either.
std::string GbkToLocal(const std::string& text);
// UTF-16 in the local code set; false when a unit cannot be converted.
bool Utf16ToLocal(const std::u16string& text, std::string& out);
// UTF-16 as one wchar_t per character (a pair as one), for wide log lines.
std::wstring Utf16ToWide(const std::u16string& text);

}  // namespace t710
