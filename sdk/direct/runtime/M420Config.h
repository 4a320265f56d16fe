// The settings file "Direct420Qe_SDKCfg.xml" beside the library.
#pragma once

#include <string>

#include "runtime/M420CommData.h"

namespace m420 {

constexpr const char kSettingsFile[] = "Direct420Qe_SDKCfg.xml";

// Reads the file of the context's module folder into the context and the log.
int InitXmlFile(CPrtFunCommData& ctx);
// The same for a text already in memory (tests and the fuzz target).
int InitXmlText(CPrtFunCommData& ctx, const std::string& text);
// The temporary folder's "M420Log/" as the log folder, one file per process.
int InitLogPath();
// The folder the log takes for a LogPath value (the folder the context holds).
std::string LogDirFor(const std::string& logPath);

}  // namespace m420
