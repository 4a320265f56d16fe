// The settings file: one table of fixtures made from the shipped file, each
// checked by xmllint where it is meant to be well-formed, then read.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/T710Config.h"
#include "runtime/T710HexText.h"
#include "runtime/T710Log.h"

using namespace t710;

namespace {

// A file that cannot be opened gives an empty string and no error, so callers assert on the
// result. Binary mode keeps the bytes as they are on disk.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Changes the first match only, so a search text that occurs more than once must carry enough
// context to hit the right place. A search text that is absent fails the test but returns the
// input unchanged; a fatal ASSERT cannot be used in a function that returns a value.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// One row: how the shipped text is changed, what InitXmlFile must return for it, and what the
// context must then hold.
struct Case {
    const char* name;
    std::function<std::string(const std::string&)> edit;  // null: no file at all
    unsigned code;
    // Compared with xmllint's verdict only when a file is written, so it plays no part in the row
    // without one.
    bool wellFormed;
    // Null where the return code alone is compared.
    std::function<void(const CPrtFunCommData&)> check;
};

TEST(T710Settings, Table) {
    char tmpl[] = "/tmp/t710cfgXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    // Set before any settings are read: the shipped log path is %temp%, which resolves below
    // TMPDIR, so the logs stay inside this test's directory.
    setenv("TMPDIR", tmpl, 1);
    const std::string shipped = Slurp(T710_SETTINGS_SOURCE);
    ASSERT_FALSE(shipped.empty());
    // Builds an edit that swaps one piece of text. The returned lambda copies the two pointers,
    // which stay valid because the rows pass string literals.
    auto set = [](const char* from, const char* to) {
        return [=](const std::string& s) { return Replace(s, from, to); };
    };
    // Neighbouring rows pin the limits: Level 4 passes and 5 is refused, WlTop 25 passes and 26 is
    // refused. They also pin how numbers are read: SetLogClearDay takes the leading 10 of
    // "10days", while Contrast refuses "5x". A whole MagReader group may be absent, but a group
    // without its IsOpenMag value gives 0x810002. Search texts that span lines must match the
    // shipped file's indentation exactly. The row with its own log path stays last, because the
    // check after the loop depends on it.
    const Case cases[] = {
        {"shipped", [](const std::string& s) { return s; }, 0, true,
         [](const CPrtFunCommData& c) {
             EXPECT_EQ(c.logLevel, 2);
             EXPECT_EQ(c.logClearDays, 7);
             EXPECT_EQ(c.readerVendor, "none");
             // Vendor "none" succeeds without any back-end being loaded.
             EXPECT_FALSE(c.isReaderLibLoaded);
             EXPECT_EQ(c.isCloseBeep, 1);
             EXPECT_EQ(c.stepFunctionForPrintDraw, 1);
         }},
        {"missing file", nullptr, 0x810000, true, nullptr},
        {"not xml", [](const std::string&) { return std::string("<Retransfer710><Log></Retransfer710>"); }, 0x810000,
         false, nullptr},
        {"no root", [](const std::string&) { return std::string("<?xml version=\"1.0\"?>\n"); }, 0x810001, false,
         nullptr},
        {"level 5", set("<Level>2<", "<Level>5<"), 0x81000a, true, nullptr},
        {"level 4", set("<Level>2<", "<Level>4<"), 0, true,
         [](const CPrtFunCommData& c) { EXPECT_EQ(c.logLevel, 4); }},
        {"white line top 26", set("<WlTop>0<", "<WlTop>26<"), 0x81000a, true, nullptr},
        {"white line top 25", set("<WlTop>0<", "<WlTop>25<"), 0, true, nullptr},
        {"no print group",
         [](const std::string& s) { return Replace(Replace(s, "<Print>", "<Printx>"), "</Print>", "</Printx>"); },
         0x810002, true, nullptr},
        {"empty write mode", set("<WriteMode>0</WriteMode>", "<WriteMode></WriteMode>"), 0x810002, true, nullptr},
        {"clear days 0", set("<SetLogClearDay>7<", "<SetLogClearDay>0<"), 0x81000a, true, nullptr},
        {"clear days leading", set("<SetLogClearDay>7<", "<SetLogClearDay>10days<"), 0, true,
         [](const CPrtFunCommData& c) { EXPECT_EQ(c.logClearDays, 10); }},
        {"flag 2", set("<OutputIORaw>0<", "<OutputIORaw>2<"), 0x81000a, true, nullptr},
        {"mtu 1000", set("<SetTcpMtuSize>0<", "<SetTcpMtuSize>1000<"), 0x81000a, true, nullptr},
        {"mtu 1400", set("<SetTcpMtuSize>0<", "<SetTcpMtuSize>1400<"), 0, true, nullptr},
        {"contrast signed", set("<Contrast>0<", "<Contrast> -100<"), 0, true, nullptr},
        {"contrast trailing", set("<Contrast>0<", "<Contrast>5x<"), 0x81000a, true, nullptr},
        {"lightness 256", set("<Lightness>0<", "<Lightness>256<"), 0x81000a, true, nullptr},
        {"vendor acme", set("<Vendor>none<", "<Vendor>acme<"), 0x810005, true, nullptr},
        {"vendor 0 without reader", set("<Vendor>none<", "<Vendor>0<"), 0x6800001, true, nullptr},
        {"no mag group", set("<MagReader>\n    <IsOpenMag>0</IsOpenMag>\n  </MagReader>", ""), 0, true,
         [](const CPrtFunCommData& c) { EXPECT_FALSE(c.isOpenMag); }},
        {"mag leading", set("<IsOpenMag>0<", "<IsOpenMag>1x<"), 0, true,
         [](const CPrtFunCommData& c) { EXPECT_TRUE(c.isOpenMag); }},
        {"mag value missing", set("<IsOpenMag>0</IsOpenMag>", ""), 0x810002, true, nullptr},
        {"no head mate", set("<CommandHeadMate>\n    <Model>0</Model>\n  </CommandHeadMate>", ""), 0, true, nullptr},
        {"log path not utf-8", set("<LogPath>%temp%<", "<LogPath>\xFF\xFE<"), 0x800008, false, nullptr},
        {"log path of its own", set("<LogPath>%temp%<", "<LogPath>LOGDIR<"), 0, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's index names its directory, which works only while c is a reference into the
        // array. A directory per row keeps an earlier row's file from being found by the row that
        // has none. The closing slash is part of the form moduleDir takes.
        const std::string dir = std::string(tmpl) + "/" + std::to_string(&c - cases) + "/";
        ASSERT_EQ(system(("mkdir -p '" + dir + "'").c_str()), 0);
        const std::string file = dir + "Retransfer710_SDKCfg.xml";
        if (c.edit) {
            std::string text = c.edit(shipped);
            // The table is built before the row's directory is known, so LOGDIR marks where the
            // path goes; 6 is the length of that marker.
            const size_t at = text.find("LOGDIR");
            if (at != std::string::npos) text.replace(at, 6, dir + "logs");
            // The temporary stream is destroyed at the end of this statement, which flushes and
            // closes the file before xmllint and InitXmlFile open it.
            std::ofstream(file, std::ios::binary) << text;
            // The result is 0 only if xmllint ran and accepted the file. Without xmllint installed
            // the shell reports a failure, and the rows marked well-formed fail.
            const int lint = system(("xmllint --noout '" + file + "' 2>/dev/null").c_str());
            EXPECT_EQ(lint == 0, c.wellFormed);
        }
        // A fresh context for each row, so no value read by an earlier row can satisfy a check.
        CPrtFunCommData ctx;
        ctx.moduleDir = dir;
        EXPECT_EQ(static_cast<unsigned>(InitXmlFile(ctx)), c.code);
        if (c.check) c.check(ctx);
    }
    // A log path of its own: the log now lives under it.
    EXPECT_EQ(PrtLogOpen(), 0);
}

// The desktop reader's model: 0 the three-in-one reader, 1 and 2 the
// others; any other model is refused after the back-end has loaded.
TEST(T710Settings, ReaderModels) {
    char tmpl[] = "/tmp/t710modelXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    setenv("TMPDIR", tmpl, 1);
    const std::string shipped = Slurp(T710_SETTINGS_SOURCE);
    // Static, so the hook below can count without capturing anything.
    static int loads = 0;
    // The hooks are shared by the whole process; this copy is put back at the end so that later
    // tests see the earlier ones.
    const ReaderLoadHooks saved = ReaderHooks();
    // Takes the place of the real loading, so no reader library is needed. Keys other than these
    // two get 0x6800001, the code the table above expects for vendor 0 without a reader.
    ReaderHooks().load = [](const char* key) -> int {
        ++loads;
        return std::string(key) == "DeCard" || std::string(key) == "none" ? 0 : 0x6800001;
    };
    const struct {
        // Kept as text, because the spelling matters: "0" is accepted but "00" is refused,
        // although both are zero as numbers.
        const char* model;
        unsigned code;
        bool threeInOne;
    } cases[] = {
        {"0", 0, true}, {"1", 0, false}, {"2", 0, false},
        {"3", 0x81000a, false}, {"00", 0x81000a, false}, {"-1", 0x81000a, false}, {"x", 0x81000a, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const std::string dir = std::string(tmpl) + "/" + std::to_string(&c - cases) + "/";
        ASSERT_EQ(system(("mkdir -p '" + dir + "'").c_str()), 0);
        // The shipped vendor "none" loads no reader, so the vendor is changed to reach the load
        // and the model check after it.
        std::string text = Replace(shipped, "<Vendor>none<", "<Vendor>0<");
        // The CommandHeadMate group has a Model element too. Including the IsCloseBeep line that
        // follows makes the replacement hit the reader's model.
        text = Replace(text, "<Model>0</Model>\n    <IsCloseBeep>", std::string("<Model>") + c.model + "</Model>\n    <IsCloseBeep>");
        std::ofstream(dir + "Retransfer710_SDKCfg.xml", std::ios::binary) << text;
        CPrtFunCommData ctx;
        ctx.moduleDir = dir;
        loads = 0;
        EXPECT_EQ(static_cast<unsigned>(InitXmlFile(ctx)), c.code);
        // Exactly one load for each row, whether the model is accepted or refused.
        EXPECT_EQ(loads, 1);
        EXPECT_TRUE(ctx.isReaderLibLoaded);  // a refused model leaves the back-end loaded
        EXPECT_EQ(ctx.isThreeInOneReader, c.threeInOne);
    }
    ReaderHooks() = saved;
}

// The reader's beep is handed on as soon as it is read, so a later value that
// fails leaves it applied; a large leading integer is not cut to 0.
TEST(T710Settings, BeepAppliedBeforeALaterFailure) {
    char tmpl[] = "/tmp/t710beepXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    setenv("TMPDIR", tmpl, 1);
    const std::string shipped = Slurp(T710_SETTINGS_SOURCE);
    // The hook receives an unsigned char, 0 to 255, so -1 can only mean that it was not called.
    static int beep = -1;
    const ReaderLoadHooks saved = ReaderHooks();
    ReaderHooks().isCloseBeep = [](unsigned char b) -> int {
        beep = b;
        return 0;
    };
    // In the first row the beep value 0 arrives although the call ends with 0x810002. In the
    // second, 4294967296 is 2 to the power 32, whose low 32 bits are all zero: cutting it to 32
    // bits would hand on 0, and the row expects 1.
    const struct {
        const char* beepText;
        bool magValue;
        unsigned code;
        int beep;
    } cases[] = {{"0", false, 0x810002, 0}, {"4294967296", true, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beepText);
        const std::string dir = std::string(tmpl) + "/" + std::to_string(&c - cases) + "/";
        ASSERT_EQ(system(("mkdir -p '" + dir + "'").c_str()), 0);
        std::string text = Replace(shipped, "<IsCloseBeep>1<", std::string("<IsCloseBeep>") + c.beepText + "<");
        // Removes the value but leaves its MagReader group in place; dropping the whole group
        // would be accepted and cause no failure.
        if (!c.magValue) text = Replace(text, "<IsOpenMag>0</IsOpenMag>", "");
        std::ofstream(dir + "Retransfer710_SDKCfg.xml", std::ios::binary) << text;
        CPrtFunCommData ctx;
        ctx.moduleDir = dir;
        // Reset for each row, so a value left by the row before cannot pass for this one's.
        beep = -1;
        EXPECT_EQ(static_cast<unsigned>(InitXmlFile(ctx)), c.code);
        EXPECT_EQ(beep, c.beep);
    }
    ReaderHooks() = saved;
}

TEST(T710Settings, Utf8AndHex) {
    // The check looks at structure, a lead byte followed by the right number of continuation
    // bytes, and not at the code point. So 0xFE with five continuation bytes passes, while E4 B8,
    // one byte short, and C3 followed by a bracket fail.
    struct { const char* text; bool utf8; } cases[] = {
        {"", true}, {"abc", true}, {"\xE4\xB8\xAD", true}, {"\xC0\x80", true},  // overlong accepted
        {"\x80", false}, {"\xE4\xB8", false}, {"\xC3(", false}, {"\xFE\x80\x80\x80\x80", true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsUtf8String(c.text), c.utf8) << c.text;
    const unsigned char bytes[] = {0x1B, 0xAB, 0x00};
    // Each byte is followed by a space, the last one included. The zero byte is printed too, since
    // the length decides where the data ends.
    EXPECT_EQ(BytesToHexString(bytes, 3), "1B AB 00 ");
    EXPECT_EQ(BytesToHexString(nullptr, 3), "");
    EXPECT_EQ(BytesToHexString(bytes, 0), "");
    // Head mappings: 6 to 64 digits, either case; other lengths give nothing.
    const std::string max(64, 'f');
    // Seven digits give three bytes and the odd last digit is dropped. "1B49zz00" stops at the
    // first pair that is not hex, so two bytes come out and the final 00 is not reached. 64 digits
    // fill all 32 bytes; 66 give nothing.
    struct { std::string hex; std::vector<uint8_t> bytes; } hexCases[] = {
        {"1B4900", {0x1B, 0x49, 0x00}}, {"1b49aB", {0x1B, 0x49, 0xAB}}, {"1B49", {}}, {"1B490", {}},
        {"1B49001", {0x1B, 0x49, 0x00}}, {max, std::vector<uint8_t>(32, 0xFF)}, {max + "ff", {}},
        {"1B49zz00", {0x1B, 0x49}}, {"", {}},
    };
    for (const auto& c : hexCases) {
        unsigned char out[32];
        // A fill value that shows whether the function wrote anything when it returns no bytes.
        std::memset(out, 0xEE, sizeof out);
        const int n = HexTextToBytes(c.hex.c_str(), static_cast<int>(c.hex.size()), out);
        // A negative result is treated as zero, because a range that ends before its start would
        // be invalid.
        EXPECT_EQ(std::vector<uint8_t>(out, out + std::max(n, 0)), c.bytes) << c.hex;
        if (c.bytes.empty()) EXPECT_EQ(out[0], 0xEE) << c.hex;  // nothing written
    }
}

}  // namespace
