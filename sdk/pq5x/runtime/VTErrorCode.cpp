#include "runtime/VTErrorCode.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "runtime/VTTools.h"

namespace vtpq5x {

// Plain zero-initialised data, so registrations work in any unit order.
VTErrorCodeMap* g_errorCodeMap = nullptr;

VTErrorCodeHelper::VTErrorCodeHelper(uint32_t code, int32_t moduleBase, int32_t group,
                                     int32_t index, const char* zhText, const char* enText,
                                     const char* symbol)
    : m_code(code) {
    VTErrorCodeItem item;
    item.code = code;
    item.moduleBase = moduleBase;
    item.group = group;
    item.index = index;
    item.zhText = zhText ? zhText : "";
    item.enText = enText ? enText : "";
    item.symbol = symbol ? symbol : "";
    if (!g_errorCodeMap) {
        g_errorCodeMap = new (std::nothrow) VTErrorCodeMap();
        if (!g_errorCodeMap) return;
    }
    (*g_errorCodeMap)[code] = item;
}

VTErrorCodeHelper::~VTErrorCodeHelper() {
    if (!g_errorCodeMap) return;
    g_errorCodeMap->erase(m_code);
    if (g_errorCodeMap->empty()) {
        delete g_errorCodeMap;
        g_errorCodeMap = nullptr;
    }
}

namespace {

// One registration object per code of the table.
VTErrorCodeHelper g_errorCodeRegistrations[] = {
#define VT_ERROR_CODE(code, module, group, index, symbol, en, zh) \
    {code, module, group, index, zh, en, #symbol},
#include "runtime/VTErrorCodeTable.inc"
#undef VT_ERROR_CODE
};

VTRESULT CopyText(uint32_t code, char* buffer, int32_t* length, bool english) {
    if (!buffer || !length || *length < 1) return PRTTOOLS_ERROR_PARAMETER_INVALID;
    if (!g_errorCodeMap) return PRTTOOLS_ERROR_ERRCODE_NOT_EXISTS;
    auto it = g_errorCodeMap->find(code);
    if (it == g_errorCodeMap->end()) return PRTTOOLS_ERROR_ERRCODE_NOT_EXISTS;
    const std::string& text = english ? it->second.enText : it->second.zhText;
    size_t n = text.size();
    if (n >= static_cast<size_t>(*length)) n = static_cast<size_t>(*length) - 1;
    std::memcpy(buffer, text.data(), n);
    *length = static_cast<int32_t>(n);
    return 0;
}

}  // namespace

VTRESULT VTGetErrorEnglishInfo(uint32_t code, char* buffer, int32_t* length) {
    return CopyText(code, buffer, length, true);
}

VTRESULT VTGetErrorOutInfo(uint32_t code, char* buffer, int32_t* length) {
    return CopyText(code, buffer, length, false);
}

std::string VTGetErrorText(uint32_t code, int32_t language) {
    if (!g_errorCodeMap) return std::string();
    auto it = g_errorCodeMap->find(code);
    if (it == g_errorCodeMap->end()) return std::string();
    return language != 0 ? it->second.enText : it->second.zhText;
}

VTRESULT VTExportErrorCodeFile(const char* path, int32_t language) {
    if (!path || !*path) return PRTTOOLS_ERROR_PARAMETER_INVALID;
    if (!VTIsUtf8String(path)) return COMM_ERROR_CODE_NOT_UTF8_STRING;
    std::string file = VTReplaceAll(path, "\\", "/");
    const size_t slash = file.rfind('/');
    if (slash != std::string::npos && slash + 1 == file.size()) return 0;  // names no file
    VTRESULT result = 0;
    if (slash != std::string::npos) {
        const std::string dir = file.substr(0, slash);
        if (!dir.empty() && dir != "." && dir != ".." && VTIsPathExist(dir) != 0)
            result = VTCreateDir(dir);
    }
    FILE* fp = std::fopen(file.c_str(), "wb+");
    if (!fp) return VTMakeSysResult(PRTTOOLS_ERROR_OPEN_FILE_FAILED);
    static const unsigned char bom[3] = {0xEF, 0xBB, 0xBF};
    std::fwrite(bom, 1, sizeof bom, fp);
    std::fflush(fp);
    char* line = new (std::nothrow) char[2048];
    if (!line) {
        std::fclose(fp);
        return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    }
    if (g_errorCodeMap) {
        for (const auto& entry : *g_errorCodeMap) {
            std::memset(line, 0, 2048);
            const std::string& text =
                language != 0 ? entry.second.enText : entry.second.zhText;
            int n = std::snprintf(line, 2048, "|%u|%s|\n", entry.first, text.c_str());
            if (n < 0) continue;
            if (n > 2047) n = 2047;
            if (std::fwrite(line, 1, static_cast<size_t>(n), fp) != static_cast<size_t>(n)) {
                result = VTMakeSysResult(PRTTOOLS_ERROR_OPEN_FILE_FAILED);
                break;
            }
        }
    }
    if (std::fclose(fp) != 0 && result == 0) result = VTMakeSysResult(PRTTOOLS_ERROR_OPEN_FILE_FAILED);
    delete[] line;
    return result;
}

}  // namespace vtpq5x
