// Text helpers the engine's magnetic-module protocol calls; each library that
// links the engine defines them in its own runtime.
#pragma once

#include <string>

namespace t710 {

bool IsUtf8String(const char* text);
std::string BytesToHexString(const unsigned char* data, int length);

}  // namespace t710
