#include "runtime/T710Error.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "runtime/T710LocalText.h"

namespace t710 {
namespace {

// "没有该错误码"; 16 bytes hold it in GBK with room to spare.
const char kNoSuchCode[] = "没有该错误码";
constexpr int kNoSuchCodeCapacity = 16;

// The text of a record into the caller's buffer; the capacity is only
// changed when the text does not fit.
bool CopyText(const std::string& text, char* buffer, int* capacity) {
    if (*capacity > 0) std::memset(buffer, 0, static_cast<size_t>(*capacity));
    const int needed = static_cast<int>(text.size()) + 1;
    if (*capacity < needed) {
        *capacity = needed;
        return false;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

// In the local code set: UTF-8 needs more than the 16 bytes, and says so.
void CopyNoSuchCode(char* buffer, int* capacity) {
    std::string text = Utf8ToAnsi(kNoSuchCode);
    if (text.empty()) text = kNoSuchCode;
    const int needed = std::max(kNoSuchCodeCapacity, static_cast<int>(text.size()) + 1);
    if (*capacity >= needed)
        std::memcpy(buffer, text.c_str(), text.size() + 1);
    else
        *capacity = needed;
}

// Left-aligned in a width of bytes; a longer text is written whole.
void Field(std::string& line, const std::string& text, size_t width) {
    line += text;
    if (text.size() < width) line.append(width - text.size(), ' ');
}

}  // namespace

const std::vector<SdkErrorItem>& SdkErrorTable() {
    static const std::vector<SdkErrorItem> table = LibraryErrorTable();
    return table;
}

// Filled at load, before any export can run.
static const bool g_tableLoaded = !SdkErrorTable().empty();

const SdkErrorItem* FindSdkError(uint32_t code) {
    for (const SdkErrorItem& item : SdkErrorTable())
        if (item.code == code) return &item;
    return nullptr;
}

int T710GetErrorInfoByCode(unsigned int code, char* buffer, int* capacity) {
    if (buffer == nullptr || capacity == nullptr) return 0;
    if (const SdkErrorItem* item = FindSdkError(code))
        return CopyText(GbkToLocal(item->errorInfo), buffer, capacity) ? 1 : 0;
    CopyNoSuchCode(buffer, capacity);
    return 0;
}

int T710GetErrorOuterInfoByCode(unsigned int code, char* buffer, int* capacity) {
    if (buffer == nullptr || capacity == nullptr) return 1;
    if (const SdkErrorItem* item = FindSdkError(code)) {
        CopyText(GbkToLocal(item->outerInfo), buffer, capacity);
        return 0;
    }
    CopyNoSuchCode(buffer, capacity);
    return 1;
}

int T710GenErrFileWrite(const char* fileName) {
    if (fileName == nullptr) return -1;
    FILE* file = std::fopen(fileName, "wb");
    if (file == nullptr) return -1;
    // The header words in GBK: 库编号, 功能编号, 16进制错误码, 10进制错误码,
    // 错误信息, 对外错误信息, 错误宏名称.
    std::string line;
    Field(line, "\xBF\xE2\xB1\xE0\xBA\xC5", 10);
    Field(line, "\xB9\xA6\xC4\xDC\xB1\xE0\xBA\xC5", 10);
    Field(line, "16\xBD\xF8\xD6\xC6\xB4\xED\xCE\xF3\xC2\xEB", 15);
    Field(line, "10\xBD\xF8\xD6\xC6\xB4\xED\xCE\xF3\xC2\xEB", 15);
    line += "     ";
    Field(line, "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2", 100);
    Field(line, "\xB6\xD4\xCD\xE2\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2", 100);
    Field(line, "\xB4\xED\xCE\xF3\xBA\xEA\xC3\xFB\xB3\xC6", 100);
    // Text mode on the original platform: lines end in CR LF.
    line += "\r\n";
    std::fwrite(line.data(), 1, line.size(), file);
    for (const SdkErrorItem& item : SdkErrorTable()) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%08x", item.code);
        line.clear();
        Field(line, std::to_string(item.module), 10);
        Field(line, std::to_string(item.group), 10);
        line += hex;
        line += "     ";
        Field(line, std::to_string(item.code), 15);
        line += "     ";
        Field(line, item.errorInfo, 100);
        Field(line, item.outerInfo, 100);
        Field(line, item.macroName, 100);
        line += "\r\n";
        std::fwrite(line.data(), 1, line.size(), file);
    }
    std::fclose(file);
    return 0;
}

}  // namespace t710
