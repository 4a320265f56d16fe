// The scrambled configuration images beside the library and the information
// block appended to the library file, and the tables they fill.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/T710CommData.h"
#include "runtime/T710TextHelpers.h"

namespace t710 {

struct StatusCodeItem {
    int32_t Index = 0;
    int32_t FWActVal = 0;
    std::string Meaning;  // GBK
};
struct RibbonTypeItem {
    int32_t id = 0;
    char Serial[20] = {};
    char RibbonOpt[3] = {};
    int32_t XSliceDrawType = 0;
};
struct RibbonSliceItem {
    char id[9] = {};
    char name[9] = {};
    int32_t value = 0;
};

// Filled at initialisation and kept until unload; a later initialisation
// appends to them.
extern std::vector<StatusCodeItem> SystemStatusTable, WarningStatusTable, ErrorStatusTable, SubCpuStatusTable;
extern std::vector<RibbonTypeItem> RibbonTypeTable;
extern std::vector<RibbonSliceItem> RibbonSliceTable;

constexpr const char kLibraryFile[] = "libVTRetransfer710App.so";

// Reads, restores and parses one image of moduleDir (type 1 T710.img, 2 T710_Cfg).
int load_config(CPrtFunCommData& ctx, const char* name, int type);
// The sections of a restored document (for the fuzz target and tests).
int on_xml_load_text(CPrtFunCommData& ctx, const std::string& text, int type);

int ReadAppendedTrailer(const char* path, char* out /* 8192 bytes */);
int GetAppendedPublicInfo(const char* path, const char* item, char* out, int capacity);
// The version text of the library in dir (the loader's folder when empty).
int ReadAppendedVersionInfo(std::string& version, const std::string& dir = std::string());

int T710GetDLibVersionOrg(char* pVersion, int* pVersionLen);
int T710GetDynamicLibInfoOrg(void* pDLibInfo, int* pLen);

}  // namespace t710
