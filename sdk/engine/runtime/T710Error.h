// The library's table of result codes: one record per code, filled while the
// library loads and read-only afterwards, so lookups work before T710LibInit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace t710 {

constexpr uint32_t MakeSdkCode(uint32_t module, uint32_t group, uint32_t index) {
    return index + (group << 14) + (module << 23);
}

enum SdkCode : uint32_t {
#define T710_ERR(m, g, i, sym, err, outer) sym = MakeSdkCode(m, g, i),
#include "runtime/T710ErrorTable.inc"
#undef T710_ERR
};

struct SdkErrorItem {
    int32_t module;
    int32_t group;
    int32_t index;
    uint32_t code;
    std::string errorInfo;
    std::string outerInfo;
    std::string macroName;
};

// One row of a table as constant data (the compiler lays it out, nothing
// runs until the table is built at load).
struct SdkErrorRow {
    int32_t module;
    int32_t group;
    int32_t index;
    const char* macroName;
    const char* errorInfo;
    const char* outerInfo;
};

struct SdkErrorRows {
    const SdkErrorRow* rows;
    size_t count;
};

// The registry's rows in registration order: modules 1, 2, 10, 3, 9, 11, 12, 13, 15.
SdkErrorRows SharedErrorRows();
SdkErrorItem MakeSdkErrorItem(const SdkErrorRow& row);

// The table of the library these objects are linked into: each library
// defines it from the shared rows and its own.
std::vector<SdkErrorItem> LibraryErrorTable();

// Built once from LibraryErrorTable().
const std::vector<SdkErrorItem>& SdkErrorTable();
const SdkErrorItem* FindSdkError(uint32_t code);

// 1 when the error text was written, else 0.
int T710GetErrorInfoByCode(unsigned int code, char* buffer, int* capacity);
// 0 when the code is known, 1 when it is not or a pointer is null.
int T710GetErrorOuterInfoByCode(unsigned int code, char* buffer, int* capacity);
// 0 when written, -1 for a null name or a file that cannot be opened.
int T710GenErrFileWrite(const char* fileName);

}  // namespace t710
