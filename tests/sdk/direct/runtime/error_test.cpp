// The direct-to-card library's code table: its own module 1, the shared
// modules' rows with this library's changes, and the two text lookups.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "runtime/M420Error.h"

using namespace m420;

TEST(M420ErrorTable, ModulesHoldTheirRowCountsAndModuleOneIsOurs) {
    const auto& table = t710::SdkErrorTable();
    EXPECT_EQ(table.size(), 270u);
    std::map<int, int> rows;
    std::set<uint32_t> codes;
    for (const auto& item : table) {
        ++rows[item.module];
        EXPECT_TRUE(codes.insert(item.code).second) << std::hex << item.code;
        EXPECT_EQ(item.code, t710::MakeSdkCode(item.module, item.group, item.index));
        if (item.module == 1) {
            EXPECT_EQ(item.macroName.rfind("SDK_libVTDirect420", 0), 0u) << item.macroName;
        }
    }
    const std::map<int, int> expected{{1, 76}, {2, 12}, {3, 53}, {9, 14}, {10, 29},
                                      {11, 40}, {12, 5}, {13, 22}, {15, 19}};
    EXPECT_EQ(rows, expected);
    // Module 1 comes first, the added image-utility row right after its predecessor.
    EXPECT_EQ(table.front().code, 0x800000u);
    for (size_t i = 1; i < table.size(); ++i)
        if (table[i].code == 0x1000003u) {
            EXPECT_EQ(table[i - 1].code, 0x1000002u);
        }
    // Codes only the retransfer library has.
    for (uint32_t code : {0x800011u, 0x800014u, 0x810011u, 0x800015u})
        EXPECT_EQ(t710::FindSdkError(code), nullptr) << std::hex << code;
}

TEST(M420ErrorTable, ChangedAndSpecialRows) {
    struct Row { uint32_t code; const char* symbol; const char* message; const char* outer; };
    const Row rows[] = {
        {0x80000B, "SDK_libVTDirect420_COMM_LibraryNotInit",
         "Dynamic link library is not initialized, please initialize first.",
         "Dynamic link library is not initialized, please initialize first."},
        {0x808006, "SDK_libVTDirect420_Status_CardGetStuck", "Card jam.", "Card jam. "},
        {0x800000, "SDK_libVTDirect420_COMM_IsInvalidPointer",
         "The address of the incoming parameter is empty.", "The incoming pointer is null."},
        {0x818000, "SDK_libVTDirect420Qe_Mutex_OpenDecRepeat",
         "A program based on this dynamic link library is already running.",
         "A program based on this dynamic link library is already running."},
        {0x1000000, "SDK_libVTImgUtils_COMM_NOIMPLEMENT",
         "Invalid function caused by incorrect resolution", "Invalid function"},
        {0x1000003, "SDK_libVTImgUtils_COMM_IsInvalidPointer", "The pointer is null", "The pointer is null"},
        {0x1008002, "SDK_libVTImgUtils_COMM_GetFilmExtSettingReturnIsNull",
         "The ribbon extension setting structure returns null", "FilmExtSettingreturns null"},
        {0x6000003, "SDK_VQPL_Cmd_IsNoMatch", "Command hearder of send and receive mismatch",
         "Command hearder of send and receive mismatch"},
        {0x6000004, "SDK_VQPL_IsInvalidPointer", "The pointer is null", "The pointer is null"},
    };
    for (const Row& row : rows) {
        const t710::SdkErrorItem* item = t710::FindSdkError(row.code);
        ASSERT_NE(item, nullptr) << std::hex << row.code;
        EXPECT_EQ(item->macroName, row.symbol);
        EXPECT_EQ(item->errorInfo, row.message);
        EXPECT_EQ(item->outerInfo, row.outer);
    }
    // An unchanged shared row keeps the shared text.
    const t710::SdkErrorItem* shared = t710::FindSdkError(0x6000000);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->macroName, "SDK_VQPL_IsEmpty");
    EXPECT_EQ(static_cast<uint32_t>(SDK_libVTDirect420_COMM_LibraryNotInit), 0x80000Bu);
}

TEST(M420ErrorLookup, OppositeConventionsOfTheTwoLookups) {
    const std::string notInit = "Dynamic link library is not initialized, please initialize first.";
    struct Case {
        const char* name; bool outer; uint32_t code; int capacity; bool nullBuffer;
        int result; int capacityAfter; const char* text;
    };
    const int big = 300;
    const Case cases[] = {
        {"inner null buffer", false, 0x80000B, big, true, 1, big, nullptr},
        {"outer null buffer", true, 0x80000B, big, true, 1, big, nullptr},
        {"inner known small", false, 0x80000B, 4, false, 0, int(notInit.size()) + 1, ""},
        {"inner known fits", false, 0x80000B, int(notInit.size()) + 1, false, 1, int(notInit.size()) + 1, notInit.c_str()},
        {"outer known small", true, 0x80000B, 4, false, 0, int(notInit.size()) + 1, ""},
        {"outer known fits", true, 0x80000B, big, false, 0, int(notInit.size()), notInit.c_str()},
        {"inner unknown small", false, 0x800011, 16, false, 0, 28, nullptr},
        {"inner unknown fits", false, 0x800011, 28, false, 0, 28, "There is no such error code"},
        {"outer unknown small", true, 0x800011, 16, false, 0, 28, nullptr},
        {"outer unknown fits", true, 0x800011, 28, false, 1, 28, "There is no such error code"},
        {"outer negative capacity", true, 0x80000B, -1, false, 0, int(notInit.size()) + 1, nullptr},
    };
    for (const Case& c : cases) {
        char buffer[big];
        std::memset(buffer, 'x', sizeof buffer);
        int capacity = c.capacity;
        char* out = c.nullBuffer ? nullptr : buffer;
        const int result = c.outer ? M420QeGetErrorOuterInfoByCode(c.code, out, &capacity)
                                   : M420QeGetErrorInfoByCode(c.code, out, &capacity);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(capacity, c.capacityAfter) << c.name;
        if (c.text) {
            EXPECT_STREQ(buffer, c.text) << c.name;
        }
    }
    EXPECT_EQ(M420QeGetErrorInfoByCode(0x80000B, nullptr, nullptr), 1);
}
