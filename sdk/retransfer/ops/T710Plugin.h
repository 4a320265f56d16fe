// The optional plug-in library beside this one.
#pragma once

#include <string>

#include "runtime/T710CommData.h"

namespace t710 {

constexpr const char kPluginFile[] = "libVTRetransfer710AppPlugin.so";

// 0 when no plug-in is installed (or one was refused); else the plug-in's
// own initialisation result.
int LoadPluginLib(CPrtFunCommData& ctx);
// Calls the plug-in's de-initialisation entry when asked, then unloads it.
void FreePluginLib(bool deinit);
int T710ExtFunctionOrg(const char* szCallInfo, unsigned int uiCallInfoLen, void* pOutData,
                       unsigned int* pUnOutDataLen);

// Whether a file may be loaded as code: a regular file whose real path lies in
// dir, owned by this user or root, writable by nobody else. Empty: fine.
std::string PluginRefusal(const std::string& dir, const std::string& file);

}  // namespace t710
