/*
 * Checks the error code registry, the lookups that copy its texts out, and the two text files
 * exported from it. At compile time the table is expanded against the public header, so a
 * differing number stops the build; at run time g_errorCodeMap has to hold the same codes. The
 * total of 339 is pinned in several tests, so a new code means changing those totals and the count
 * of its module. The map is global, so a test that registers codes of its own has to leave it at
 * its former size.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include "../EreMatch.h"
#include <sstream>

#include "VTPQ5x_ErrorCode.h"
#include "rt_test_util.h"
#include "runtime/VTErrorCode.h"
#include "runtime/VTTools.h"

using namespace vtpq5x;

// The public C header and the registered table name the same codes.
#define VT_ERROR_CODE(code, module, group, index, symbol, en, zh)              \
    static_assert(static_cast<unsigned>(::symbol) == code, #symbol);           \
    static_assert(code == module + group + index, #symbol " parts");           \
    static_assert(group >= 100 && group <= 1000 && group % 100 == 0, #symbol);
#include "runtime/VTErrorCodeTable.inc"
#undef VT_ERROR_CODE

// Counts the codes by module base; the ten expected counts add up to 339. When a code moves
// between modules the total stays right and only the per-module comparison fails.
TEST(ErrorRegistry, HoldsAllCodesOfTheTenModulesWithBothTexts) {
    ASSERT_NE(g_errorCodeMap, nullptr);
    EXPECT_EQ(g_errorCodeMap->size(), 339u);
    std::map<int, int> perModule;
    for (const auto& e : *g_errorCodeMap) {
        perModule[e.second.moduleBase]++;
        EXPECT_FALSE(e.second.enText.empty()) << e.first;
        EXPECT_FALSE(e.second.zhText.empty()) << e.first;
        EXPECT_TRUE(VTIsUtf8String(e.second.zhText)) << e.first;
    }
    const std::map<int, int> expected = {{0, 19},     {10000, 101}, {20000, 51}, {30000, 63},
                                         {40000, 10}, {50000, 38},  {60000, 7},  {70000, 9},
                                         {80000, 22}, {90000, 19}};
    EXPECT_EQ(perModule, expected);
    // Zero is the success result and has no entry, so looking it up counts as an unknown code.
    EXPECT_EQ(g_errorCodeMap->count(0), 0u);
    // The number is the sum of its parts: 10000 for the module, 300 for the group and 2 for the
    // index give 10302.
    EXPECT_EQ(g_errorCodeMap->at(10302).symbol, "PRTFUN_ERROR_IO_PRINTERNAMENOTFOUND");
    EXPECT_EQ(g_errorCodeMap->at(10302).group, 300);
    EXPECT_EQ(g_errorCodeMap->at(10302).index, 2);
}

// The English text of code 100 has 17 characters, and at most capacity - 1 of them are copied. A
// capacity of 18 still gives all 17, 17 gives 16, and 1 gives 0 and still succeeds. Callers must
// use the returned length, since the text is not ended with a zero.
TEST(ErrorRegistry, LookupCopiesWithoutTerminatorAndCutsToCapacityLessOne) {
    char buf[64];
    struct Case {
        int32_t capacity;
        int32_t copied;
    } cases[] = {{64, 17}, {18, 17}, {17, 16}, {5, 4}, {1, 0}};
    for (const Case& c : cases) {
        // Filling the buffer with 'x' makes a stray write just behind the copied text visible.
        std::memset(buf, 'x', sizeof buf);
        int32_t len = c.capacity;
        ASSERT_EQ(VTGetErrorEnglishInfo(100, buf, &len), 0u) << c.capacity;
        EXPECT_EQ(len, c.copied);
        EXPECT_EQ(std::string(buf, len), std::string("The point is null").substr(0, c.copied));
        EXPECT_EQ(buf[len], 'x') << "no terminator is written";
    }
    int32_t len = sizeof buf;
    ASSERT_EQ(VTGetErrorOutInfo(100, buf, &len), 0u);
    EXPECT_EQ(std::string(buf, len), "指针为空");
}

// Two kinds of refusal are kept apart: 80107 for a code that is not in the table and 80100 for an
// unusable buffer or count. The code 100 exists, so the later refusals come from the arguments
// alone.
TEST(ErrorRegistry, LookupErrorsLeaveBufferAndCountAlone) {
    char buf[8] = "keep";
    int32_t len = 8;
    EXPECT_EQ(VTGetErrorEnglishInfo(0, buf, &len), 80107u);
    EXPECT_EQ(VTGetErrorOutInfo(12345, buf, &len), 80107u);
    EXPECT_EQ(len, 8);
    EXPECT_STREQ(buf, "keep");
    len = 0;
    EXPECT_EQ(VTGetErrorEnglishInfo(100, buf, &len), 80100u);
    len = -3;
    EXPECT_EQ(VTGetErrorEnglishInfo(100, buf, &len), 80100u);
    EXPECT_EQ(VTGetErrorEnglishInfo(100, nullptr, &len), 80100u);
    EXPECT_EQ(VTGetErrorEnglishInfo(100, buf, nullptr), 80100u);
    EXPECT_STREQ(buf, "keep");
}

// A helper registers its code when built and removes it when destroyed. A second one with the same
// number replaces the whole record, text and symbol, and keeps no copy of the first to bring back.
TEST(ErrorRegistry, LaterRegistrationWinsAndDestructionRemoves) {
    {
        VTErrorCodeHelper a(99901, 90000, 900, 1, "甲", "first", "SYM_A");
        {
            VTErrorCodeHelper b(99901, 90000, 900, 1, "乙", "second", "SYM_B");
            EXPECT_EQ(VTGetErrorText(99901, 1), "second");
            EXPECT_EQ(g_errorCodeMap->at(99901).symbol, "SYM_B");
        }
        // The second helper removed the code; the first has nothing left to remove.
        EXPECT_EQ(g_errorCodeMap->count(99901), 0u);
    }
    EXPECT_EQ(g_errorCodeMap->size(), 339u);
}

TEST(ErrorExport, FileIsByteExact) {
    rt::TempDir dir;
    const std::string en = dir / "sub\\deeper/VTPQ5x_ErrorCode_en-US.txt";
    ASSERT_EQ(VTExportErrorCodeFile(en.c_str(), 1), 0u);
    // Backslashes are separators: the missing directories were created.
    const std::string data = rt::ReadFile(dir / "sub/deeper/VTPQ5x_ErrorCode_en-US.txt");
    ASSERT_GE(data.size(), 3u);
    EXPECT_EQ(data.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(data.find('\r'), std::string::npos);
    // The three bytes of the byte-order mark are skipped, or the first row would not match the
    // form.
    std::istringstream lines(data.substr(3));
    std::string line;
    std::vector<std::string> all;
    unsigned last = 0;
    const std::string form = "[|]([0-9]+)[|]([^|\n]*)[|]";
    while (std::getline(lines, line)) {
        std::vector<std::string> m;
        ASSERT_TRUE(eretest::EreMatch(line, form, &m)) << line;
        const unsigned code = static_cast<unsigned>(std::stoul(m[1]));
        // One strict comparison proves both ascending order and the absence of duplicates.
        EXPECT_GT(code, last);
        last = code;
        all.push_back(line);
    }
    ASSERT_EQ(all.size(), 339u);
    // getline gives the same last row with or without a line feed, so the final one is checked on
    // its own.
    EXPECT_EQ(data.back(), '\n');
    EXPECT_EQ(all.front(), "|100|The point is null|");
    EXPECT_EQ(all.back(), "|90309|Invalid track data. Please check the data|");
    // Texts go out as the table has them, typos included.
    EXPECT_NE(data.find("|30100|Canvas handle is emtpy|\n"), std::string::npos);
    EXPECT_NE(data.find("|40101|Failed to comperss print data|\n"), std::string::npos);
    EXPECT_NE(data.find("|10323|Functions calling is not allowed while library has been cleared.|\n"),
              std::string::npos);

    const std::string zh = dir / "VTPQ5x_ErrorCode_zh-CN.txt";
    ASSERT_EQ(VTExportErrorCodeFile(zh.c_str(), 0), 0u);
    const std::string zdata = rt::ReadFile(zh);
    const std::string head = "\xEF\xBB\xBF|100|指针为空|\n";
    EXPECT_EQ(zdata.substr(0, head.size()), head);
    EXPECT_NE(zdata.find("|90305|计算的CRC跟读回来的CRC不一致|\n"), std::string::npos);
}

TEST(ErrorExport, BadPathsAreRefused) {
    rt::TempDir dir;
    EXPECT_EQ(VTExportErrorCodeFile(nullptr, 1), 80100u);
    EXPECT_EQ(VTExportErrorCodeFile("", 1), 80100u);
    // The byte 0xC3 opens a two-byte UTF-8 sequence, but '(' cannot continue one, so the path is
    // refused as badly encoded.
    EXPECT_EQ(VTExportErrorCodeFile("\xC3(bad", 1), 102u);
    // A path that names no file writes nothing.
    EXPECT_EQ(VTExportErrorCodeFile((dir.path() + "/nofile/").c_str(), 1), 0u);
    // A trailing backslash counts as a separator too, so this path also has an empty file name and
    // still returns success.
    EXPECT_EQ(VTExportErrorCodeFile((dir.path() + "\\nofile2\\").c_str(), 1), 0u);
    EXPECT_FALSE(rt::Exists(dir / "nofile"));
    // A directory where the file should be cannot be opened.
    mkdir((dir / "isdir").c_str(), 0700);
    // The result carries the library's code together with the system's error number, so each part
    // is taken out before it is checked.
    const VTRESULT r = VTExportErrorCodeFile((dir / "isdir").c_str(), 1);
    EXPECT_EQ(VTResultCode(r), 80106u);
    EXPECT_NE(VTResultSysErr(r), 0u);
}

// The English export, byte for byte, against the reference file of the
// whole table; the Chinese export carries the fixed Chinese texts.
TEST(ErrorExport, EnglishFileMatchesTheReferenceAndChineseRowsAreFixed) {
    const char* src = std::getenv("PLAQUETTE_SOURCE_DIR");
    // The reference file is found through this variable, so the test fails when the environment
    // does not set it.
    ASSERT_NE(src, nullptr);
    const std::string reference =
        rt::ReadFile(std::string(src) + "/tests/sdk/pq5x/runtime/data/VTPQ5x_ErrorCode_en-US.txt");
    ASSERT_GT(reference.size(), 3u);
    rt::TempDir dir;
    ASSERT_EQ(VTExportErrorCodeFile((dir / "en.txt").c_str(), 7), 0u);  // any nonzero language is English
    // Compared with == inside EXPECT_TRUE, so a mismatch prints the short message and not both
    // whole files.
    EXPECT_TRUE(rt::ReadFile(dir / "en.txt") == reference) << "export differs from the reference table";

    ASSERT_EQ(VTExportErrorCodeFile((dir / "zh.txt").c_str(), 0), 0u);
    // Each row after a line feed, the first one after the byte-order mark.
    const std::string zh = "\n" + rt::ReadFile(dir / "zh.txt").substr(3);
    const struct {
        unsigned code;
        const char* text;
    } fixed[] = {{100, "指针为空"},
                 {101, "分配内存失败"},
                 {102, "字符串编码不是utf-8"},
                 {113, "句柄无效"},
                 {10300, "动态库已初始化"},
                 {10301, "动态库未初始化"},
                 {10321, "某些功能函数被调用过程中不允许清理动态库"},
                 {10705, "已经有一个基于VTPQ5x-SDK的程序或者打印机驱动程序正在运行！"},
                 {20709, "USB设备已断线"},
                 {60101, "请求和应答的幻数不匹配"},
                 {80107, "错误码不存在"},
                 {90305, "计算的CRC跟读回来的CRC不一致"}};
    for (const auto& f : fixed)
        EXPECT_NE(zh.find(VTFormatString("\n|%u|%s|\n", f.code, f.text)), std::string::npos) << f.code;
}
