// The configuration read at initialisation.
#pragma once

#include <string>

#include "runtime/T710CommData.h"

namespace t710 {

// Reads the settings file and the configuration images into the context.
int T710LoadConfiguration(CPrtFunCommData& ctx);

// Reads "Retransfer710_SDKCfg.xml" of ctx.moduleDir and applies it.
int InitXmlFile(CPrtFunCommData& ctx);
// The fallback log: "T710Log/" under the per-user temp root.
int InitLogPath();

bool IsUtf8String(const char* text);
std::string BytesToHexString(const unsigned char* data, int length);

}  // namespace t710
