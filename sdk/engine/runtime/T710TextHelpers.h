// Text helpers the engine's magnetic-module protocol calls; each library that
// links the engine defines them in its own runtime.
#pragma once

#include <string>

namespace t710 {

bool IsUtf8String(const char* text);
std::string BytesToHexString(const unsigned char* data, int length);
// UTF-8 to the library's local code page; empty when the text cannot be converted.
std::string Utf8ToAnsi(const std::string& text);

}  // namespace t710
