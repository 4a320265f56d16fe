// The two scrambled images beside the library ("M420.img" type 1, "M420_Cfg"
// type 0) and the information block appended to the library file.
#pragma once

#include <string>

#include "runtime/M420CommData.h"

namespace m420 {

constexpr const char kLibraryFile[] = "libVTDirect420QeApp.so";
constexpr const char kIdentityImage[] = "M420.img";
constexpr const char kConfigImage[] = "M420_Cfg";

// Reads, restores and applies one image of the context's module folder.
int load_config(CPrtFunCommData& ctx, const char* name, int type);
// The sections of a restored document (tests and the fuzz target).
int on_xml_load_text(CPrtFunCommData& ctx, const std::string& text, int type);

// The text of one item ("MatchKey", "Public") of the library file's block;
// its length, above 0 when found.
int GetAppendedPublicInfo(const char* path, const char* item, char* buffer, int capacity);

}  // namespace m420
