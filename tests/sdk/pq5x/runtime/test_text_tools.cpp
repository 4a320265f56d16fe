#include <gtest/gtest.h>

#include <cmath>

#include <cstring>

#include "rt_test_util.h"
#include "runtime/VTTools.h"

using namespace vtpq5x;

TEST(CodePage, BufferConversionsFollowTheSizeProtocol) {
    int32_t len = 0;
    ASSERT_EQ(VTUtf8ToUnicodeBuf("ab", nullptr, &len), 0u);
    EXPECT_EQ(len, 6);  // three UTF-16 units with the terminator
    char16_t wide[3] = {u'x', u'x', u'x'};
    len = 6;
    ASSERT_EQ(VTUtf8ToUnicodeBuf("ab", wide, &len), 0u);
    EXPECT_EQ(len, 4);
    EXPECT_EQ(wide[0], u'a');
    EXPECT_EQ(wide[1], u'b');
    EXPECT_EQ(wide[2], 0);

    char one[1] = {'x'};
    len = 1;
    ASSERT_EQ(VTUnicodeToUtf8Buf(u"", one, &len), 0u);
    EXPECT_EQ(one[0], 0);
    EXPECT_EQ(len, 0);

    EXPECT_EQ(VTUtf8ToGB2312("汉字", nullptr, nullptr), 0u);
    EXPECT_EQ(VTUtf8ToGB2312(nullptr, nullptr, &len), 80100u);
    EXPECT_EQ(VTUtf8ToUnicodeBuf(nullptr, wide, &len), 80100u);
}

TEST(CodePage, TooSmallBufferIsAnErrorAndNothingIsWritten) {
    char16_t wide[2] = {u'q', u'q'};
    int32_t len = 4;
    EXPECT_EQ(VTUtf8ToUnicodeBuf("abc", wide, &len), 105u);
    EXPECT_EQ(len, 8);  // the size needed
    EXPECT_EQ(wide[0], u'q');
    char narrow[3] = {'q', 'q', 'q'};
    len = 3;
    EXPECT_EQ(VTUtf8ToGB2312("汉字", narrow, &len), 105u);
    EXPECT_EQ(narrow[0], 'q');
}

TEST(CodePage, InvalidInputGivesTheConversionCodesWithTheSystemError) {
    std::u16string w;
    const VTRESULT r = VTUtf8ToUnicode("\xC3", w);
    EXPECT_EQ(VTResultCode(r), 80401u);
    EXPECT_NE(VTResultSysErr(r), 0u);
    const char16_t lone[] = {0xD800, 0};
    std::string s;
    EXPECT_EQ(VTResultCode(VTUnicodeToUtf8(lone, s)), 80400u);
    EXPECT_EQ(VTUnicodeToUtf8(static_cast<const char16_t*>(nullptr), s), 80100u);
    ASSERT_EQ(VTUtf8ToUnicode("", w), 0u);
    EXPECT_TRUE(w.empty());
}

TEST(CodePage, Cp936AgreesWithIconv) {
    const std::string text = "打印机状态：卡片已就绪 ABC-123 ￥";
    const std::string expected =
        rt::Capture("printf '%s' '" + text + "' | iconv -f UTF-8 -t CP936 | od -An -tx1 | tr -d ' \\n'");
    ASSERT_FALSE(expected.empty());
    char gbk[256];
    int32_t len = sizeof gbk;
    ASSERT_EQ(VTUtf8ToGB2312(text.c_str(), gbk, &len), 0u);
    std::string hex = rt::Hex(std::string(gbk, len));
    for (auto& c : hex) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(hex, expected);
    char back[256];
    int32_t blen = sizeof back;
    ASSERT_EQ(VTGB2312ToUtf8(gbk, back, &blen), 0u);
    EXPECT_EQ(std::string(back, blen), text);
    std::u16string w;
    ASSERT_EQ(VTGB2312ToUnicodeStr(gbk, w), 0u);
    std::string again;
    ASSERT_EQ(VTUnicodeToGB2312Str(w.c_str(), again), 0u);
    EXPECT_EQ(again, std::string(gbk, len));
}

TEST(Utf8Test, Cases) {
    struct {
        const char* text;
        bool ok;
    } cases[] = {{"", true},           {"plain", true},       {"\xC3\xA9", true},
                 {"\xC0\x80", true},   {"\xED\xA0\x80", false}, {"\xC3", false},
                 {"\xE4\xB8", false},  {"\x80", false},       {"\xF8\x88\x80\x80\x80", false},
                 {"\xF0\x9F\x98\x80", true}, {"\xED", false}};
    for (const auto& c : cases) EXPECT_EQ(VTIsUtf8String(c.text), c.ok) << rt::Hex(c.text);
    EXPECT_FALSE(VTIsUtf8String(static_cast<const char*>(nullptr)));
    // Code page 936 pairs are not taken as UTF-8 by the extended test.
    EXPECT_FALSE(VTIsUtf8StringEx("\xC4\xE3\xBA\xC3"));  // neither pairs nor UTF-8
    EXPECT_FALSE(VTIsUtf8StringEx("\xC4\xE3"));
    EXPECT_TRUE(VTIsUtf8StringEx("ascii"));
    EXPECT_TRUE(VTIsUtf8StringEx("\xE4\xB8\xAD"));
}

TEST(Hex, TextBytesAndIntegers) {
    unsigned char out[4] = {};
    int32_t cap = 0;
    EXPECT_EQ(VTHexStrToBin("0A1b", nullptr, nullptr), 2);
    cap = 1;
    EXPECT_EQ(VTHexStrToBin("0A1b", out, &cap), -3);
    cap = 2;
    EXPECT_EQ(VTHexStrToBin("0A1b", out, &cap), 2);
    EXPECT_EQ(out[0], 0x0A);
    EXPECT_EQ(out[1], 0x1B);
    EXPECT_EQ(VTHexStrToBin(nullptr, out, &cap), -1);
    EXPECT_EQ(VTHexStrToBin("ABC", out, &cap), -2);
    cap = 4;
    EXPECT_EQ(VTHexStrToBin("1GG1 1-1", out, &cap), 4);
    EXPECT_EQ(out[0], 0x01);
    EXPECT_EQ(out[1], 0x00);
    EXPECT_EQ(out[2], 0x01);
    EXPECT_EQ(out[3], 0xFF);

    EXPECT_EQ(VTHexStrToInt("FF"), 255);
    EXPECT_EQ(VTHexStrToInt("0001"), 256);
    EXPECT_EQ(VTHexStrToInt("1234"), 0x3412);
    EXPECT_EQ(VTHexStrToInt("ABC"), 0);
    EXPECT_EQ(VTHexStrToInt(""), 0);
    EXPECT_EQ(VTUShortToHexStr(0x1234), "3412");
    EXPECT_EQ(VTUIntToHexStr(1), "01000000");
    const unsigned char b[] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
    EXPECT_EQ(VTBinToHexStr(b, 3), "123456");
    EXPECT_EQ(VTBinToHexStr(b, 0), "");
    EXPECT_EQ(VTBytesToInt(b, 2, true), 0x3412u);
    EXPECT_EQ(VTBytesToInt(b, 2, false), 0x1234u);
    EXPECT_EQ(VTBytesToInt(b, 4, false), 0x12345678u);
    EXPECT_EQ(VTBytesToInt(b, 8, true), 0x78563412u);
    EXPECT_EQ(VTBytesToInt(b, 8, false), 0x9ABCDEF0u);
    EXPECT_EQ(VTBytesToInt(b, 3, true), 0x12u);
    EXPECT_EQ(VTBytesToInt(b, 0, true), 0u);
}

TEST(Buffers, CopiesStayInsideTheirBuffers) {
    unsigned char dst[4] = {};
    const unsigned char src[] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(VTMemCopy(dst, 4, src, 6, false), 0);
    EXPECT_EQ(dst[0], 4);
    EXPECT_EQ(dst[3], 1);
    EXPECT_EQ(VTMemCopy(dst, 0, src, 6, true), -1);
    EXPECT_EQ(VTMemCopy(nullptr, 4, src, 6, true), -1);
    int32_t cap = 4;
    EXPECT_EQ(VTCopyToBuf(dst, &cap, src, 6), 0);
    EXPECT_EQ(cap, 4);
    EXPECT_EQ(VTCopyToBuf(dst, &cap, src, 0), -1);
    char buf[4];
    cap = 4;
    EXPECT_EQ(VTCopyStrToBuf(buf, &cap, "abcdef"), 0);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(cap, 3);
    EXPECT_EQ(VTCopyStrToBuf(buf, &cap, ""), -1);
}

TEST(Base64, EncodeDecodeAndErrors) {
    char out[16];
    int32_t cap = sizeof out;
    ASSERT_EQ(VTBase64Encode(reinterpret_cast<const unsigned char*>("abc"), 3, out, &cap), 0u);
    EXPECT_STREQ(out, "YWJj");
    EXPECT_EQ(cap, 4);
    cap = 4;
    EXPECT_EQ(VTBase64Encode(reinterpret_cast<const unsigned char*>("a"), 1, out, &cap), 103u);
    cap = 5;
    ASSERT_EQ(VTBase64Encode(reinterpret_cast<const unsigned char*>("ab"), 2, out, &cap), 0u);
    EXPECT_STREQ(out, "YWI=");
    EXPECT_EQ(VTBase64Encode(nullptr, 1, out, &cap), 100u);

    struct {
        const char* text;
        VTRESULT rc;
        std::string bytes;
    } cases[] = {{"YQ==", 0, "a"},         {"YQ", 0, ""},          {"Y===", 103, ""},
                 {"YWJj\r\nYWI=", 0, "abcab"}, {"YW*j", 103, ""},  {"YWJjYQ==YWJj", 0, "abcaabc"}};
    for (const auto& c : cases) {
        unsigned char dec[32];
        int32_t n = sizeof dec;
        EXPECT_EQ(VTBase64Decode(c.text, dec, &n), c.rc) << c.text;
        if (c.rc == 0) EXPECT_EQ(std::string(reinterpret_cast<char*>(dec), n), c.bytes) << c.text;
    }
    unsigned char small[2];
    int32_t n = 2;
    EXPECT_EQ(VTBase64Decode("YWJj", small, &n), 105u);  // never past the buffer
    n = -1;
    EXPECT_EQ(VTBase64Decode("YWJj", small, &n), 103u);
}

TEST(Numbers, TextToNumberRules) {
    struct {
        const char* text;
        int32_t def;
        int32_t value;
    } ints[] = {{"", 7, 7},      {"12abc", 0, 12}, {"-0.5", 0, -1}, {"2.5", 0, 3}, {"-2.5", 0, -3},
                {"2.4", 0, 2},   {"-2.4", 0, -2},  {" -2.5", 0, -2}, {"abc", 5, 0},
                {"99999999999", 0, INT32_MAX}};
    for (const auto& c : ints) EXPECT_EQ(VTStrToInt(c.text, c.def), c.value) << c.text;
    EXPECT_EQ(VTStrToUInt("2.5"), 3u);
    EXPECT_EQ(VTStrToUInt(""), 0u);
    EXPECT_EQ(VTStrToUInt("-64") & 0xFF, 0xC0u);
    // Past 32 bits a value stops at the largest one, as a 32-bit strtoul does:
    // it never wraps into a small number that a range would admit.
    struct {
        const char* text;
        uint32_t value;
    } wide[] = {{"4294967295", UINT32_MAX}, {"4294967296", UINT32_MAX}, {"4294967297", UINT32_MAX},
                {"18446744073709551617", UINT32_MAX}, {"4294967297.2", UINT32_MAX}, {"4294967294.6", UINT32_MAX},
                {"-4294967297", UINT32_MAX}, {"-4294967295", 1u}, {"0000000000015", 15u}, {" 7", 7u}};
    for (const auto& c : wide) EXPECT_EQ(VTStrToUInt(c.text), c.value) << c.text;
    EXPECT_EQ(VTStrToUInt64("12345678901"), 12345678901ull);
    EXPECT_DOUBLE_EQ(VTStrToDouble("", 1.5), 1.5);
    EXPECT_DOUBLE_EQ(VTStrToDouble("3.25x", 0), 3.25);
    struct {
        const char* text;
        bool value;
    } bools[] = {{"", false}, {"false", false}, {"FALSE", false}, {"true", true},
                 {"TRUE", true}, {"True", false}, {"2", true},     {"0", false}};
    for (const auto& c : bools) EXPECT_EQ(VTStrToBool(c.text), c.value) << c.text;
    EXPECT_EQ(VTDoubleToStr(3.14159), "3.14");
    EXPECT_EQ(VTDoubleToStr(987654.32), "987654.31");
    EXPECT_EQ(VTDoubleToStr(5000000.01), "5000000.00");
    // Beyond a float: an infinity, not an overflowing conversion; a large
    // float is written whole.
    EXPECT_EQ(VTDoubleToStr(1e300), "inf");
    EXPECT_EQ(VTDoubleToStr(-HUGE_VAL), "-inf");
    EXPECT_EQ(VTDoubleToStr(std::nan("")), "nan");
    const std::string big = VTDoubleToStr(1e30);
    EXPECT_EQ(big.size(), 34u) << big;
    EXPECT_EQ(big.substr(big.size() - 3), ".00");
    EXPECT_EQ(VTIntToStr(-42), "-42");
    EXPECT_EQ(VTInt64ToStr(-9000000000LL), "-9000000000");
    EXPECT_EQ(VTMmToDots(600, 85.6), 2022);
    EXPECT_EQ(VTMmToDots(600, 53.98), 1275);
    EXPECT_EQ(VTMmToDots(300, -1.0), -12);
    EXPECT_EQ(VTMmToDots(600, 0), 0);
}

TEST(TextTests, IntegerDigitAndNumberTexts) {
    EXPECT_EQ(VTIsIntegerStr("-", true), 0);
    EXPECT_EQ(VTIsIntegerStr("", true), -1);
    EXPECT_EQ(VTIsIntegerStr("1.0", true), -2);
    EXPECT_EQ(VTIsIntegerStr("-1", false), -2);
    EXPECT_EQ(VTIsDigitText("+-09", 4), 0);
    EXPECT_EQ(VTIsDigitText("3a", 2), -2);
    EXPECT_EQ(VTIsDigitText(nullptr, 2), -1);
    EXPECT_EQ(VTIsDigitText("1", 0), -1);
    EXPECT_TRUE(VTIsNumberStr(""));
    EXPECT_TRUE(VTIsNumberStr("-1,234.5"));
    EXPECT_FALSE(VTIsNumberStr("1e5"));
}

TEST(TextOps, SplitReplaceTrimMid) {
    struct {
        const char* text;
        int32_t count;
        std::vector<std::string> pieces;
    } cases[] = {{"a,b", 2, {"a", "b"}},
                 {",a", 2, {"", "a"}},
                 {"a,b,", 2, {"a", "b", ""}},
                 {"a,,b", 3, {"a", "", "b"}},
                 {"", 0, {}}};
    for (int type : {0, 1, 2}) {
        for (const auto& c : cases) {
            std::vector<std::string> out;
            EXPECT_EQ(VTSplitString(c.text, ",", &out, type), c.count) << c.text << " type " << type;
            EXPECT_EQ(out, c.pieces) << c.text;
        }
    }
    std::vector<std::string> out;
    EXPECT_EQ(VTSplitString("甲，乙", "，", &out, 1), 2);
    EXPECT_EQ(out, (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(VTSplitString("a", ",", nullptr), 0);
    EXPECT_EQ(VTReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(VTReplaceAll("a\\b\\c", "\\", "/"), "a/b/c");
    EXPECT_EQ(VTTrimSpace("  a b  "), "a b");
    EXPECT_EQ(VTTrimSpace("   "), "");
    EXPECT_EQ(VTTrimSpace("\ta "), "\ta");
    EXPECT_EQ(VTToUpper("abZ1"), "ABZ1");
    EXPECT_EQ(VTFormatString("%s-%d", "x", 5), "x-5");
    EXPECT_EQ(VTFormatString("%s", std::string(5000, 'y').c_str()).size(), 5000u);

    char buf[8];
    int32_t len = -1;
    EXPECT_EQ(VTGetMidStr("x[ab]y", 6, "[", "]", buf, sizeof buf, &len), 0);
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(len, 2);
    EXPECT_EQ(VTGetMidStr("x[]y", 4, "[", "]", buf, sizeof buf, &len), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(VTGetMidStr("x[", 2, "[", nullptr, buf, sizeof buf, &len), -1);
    EXPECT_EQ(VTGetMidStr("x[abcdefgh]", 11, "[", "]", buf, sizeof buf, &len), -1);
    EXPECT_EQ(VTGetMidStr("x[ab", 4, "{", nullptr, buf, sizeof buf, &len), -1);
}
