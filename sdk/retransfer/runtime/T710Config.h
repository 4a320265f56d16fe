// The configuration read at initialisation.
#pragma once

#include <string>

#include "runtime/T710CommData.h"
#include "runtime/T710TextHelpers.h"

namespace t710 {

// Reads the settings file and the configuration images into the context.
int T710LoadConfiguration(CPrtFunCommData& ctx);

// Reads "Retransfer710_SDKCfg.xml" of ctx.moduleDir and applies it.
int InitXmlFile(CPrtFunCommData& ctx);
// The fallback log: "T710Log/" under the per-user temp root.
int InitLogPath();

// What the configuration asks of the card-reader layer, which sits above
// this one and installs itself; until then only "none" loads.
struct ReaderLoadHooks {
    int (*load)(const char* vendorKey);
    int (*isCloseBeep)(unsigned char beep);
};
ReaderLoadHooks& ReaderHooks();

}  // namespace t710
