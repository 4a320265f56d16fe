// The optional plug-in library beside this one.
#pragma once

#include "runtime/T710CommData.h"

namespace t710 {

// 0 when no plug-in is installed.
int LoadPluginLib(CPrtFunCommData& ctx);
// Calls the plug-in's de-initialisation entry when asked, then unloads it.
void FreePluginLib(bool deinit);

}  // namespace t710
