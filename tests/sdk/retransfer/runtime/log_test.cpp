// The log as written to disk: blocks, header per thread, the merged result
// line, levels, line ends by write mode, and retention.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "runtime/T710ExportFrame.h"
#include "runtime/T710Log.h"
#include "runtime/VTClock.h"

using namespace t710;

namespace {

// 2026-12-17 12:00:00 local time.
int64_t NoonMs(int y, int m, int d) {
    struct tm t {};
    // struct tm counts years from 1900 and months from 0, so 2026-12 is stored as 126 and 11.
    t.tm_year = y - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = d;
    t.tm_hour = 12;
    // Lets mktime work out whether daylight saving applies on that date; a fixed 0 or 1 could
    // shift the hour.
    t.tm_isdst = -1;
    // mktime gives seconds and the clock takes milliseconds. The cast comes first so that the
    // multiplication is done in 64 bits.
    return static_cast<int64_t>(mktime(&t)) * 1000;
}

// Binary mode matters here, since the tests tell CR LF from a bare LF. A log that does not exist
// reads as an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Moves on by one character after each hit, so overlapping matches count as well: "aa" is found
// twice in "aaa".
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Plays the part of a library call. The result goes to PrtLogFail while the frame is still open,
// which lets it be merged into that frame's exit line.
int Traced(const char* name, int code, bool withParam) {
    T710OpFrame frame(name);
    if (frame.status()) return frame.status();
    if (withParam) {
        frame.Param("nMode", 3);
        // The cast gives the null pointer a type, which the log prints in front of the name.
        frame.Param("szName", static_cast<const char*>(nullptr));
    }
    return PrtLogFail(code, code ? "bad" : "");
}

class T710LogTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the tests share one root and one TMPDIR, and each then
    // uses its own directory below it.
    static void SetUpTestSuite() {
        char tmpl[] = "/tmp/t710logXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        setenv("TMPDIR", tmpl, 1);
    }
    // The log names its directories and files after the clock's date, so the clock is fixed to
    // 2026-12-17. Level and retention are set again each time because they outlive a test, and
    // some tests change the level.
    void SetUp() override {
        clock_ = std::make_unique<vtpq5x::VTTestClock>(true, NoonMs(2026, 12, 17));
        vtpq5x::VTSetClock(clock_.get());
        dir_ = root_ + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        PrtLogSetMaxLevel(4);
        PrtLogSetRetentionDays(7);
    }
    // Must come before the fixture is destroyed: the library was given a raw pointer to the clock
    // that clock_ owns.
    void TearDown() override { vtpq5x::VTSetClock(nullptr); }
    // The file used in write mode 0: a directory named by date and process, and inside it one file
    // named by date.
    std::string ProcessFile() const {
        const std::string pid = std::to_string(getpid());
        return dir_ + "/2026-12-17-pid" + pid + "/2026-12-17.txt";
    }
    static std::string root_;
    std::unique_ptr<vtpq5x::VTTestClock> clock_;
    std::string dir_;
};
std::string T710LogTest::root_;

TEST_F(T710LogTest, BlockWithParamsHeaderAndMergedResult) {
    // Mode 0 puts the lines of all threads into one file, which is why the second thread's block
    // is found there too.
    ASSERT_EQ(setLogOpt(0, dir_.c_str()), 0);
    {
        T710OpFrame outer("T710Outer");
        ASSERT_EQ(outer.status(), 0);
        outer.Param("errcode", 5u);
        Traced("T710Inner", 0, false);
        // Called after the inner frame has ended, so the message belongs to the outer one.
        // 0x800011 is 8388625 in decimal, as the exit line prints it.
        PrtLogFail(0x800011, "msg");
    }
    EXPECT_EQ(Traced("T710Again", 0, true), 0);
    // Joined at once, so the thread's block is complete before the log is read.
    std::thread([] { Traced("T710OtherThread", 0, false); }).join();
    const std::string log = Slurp(ProcessFile());
    EXPECT_EQ(Count(log, "unknown OperatingSystem."), 2u);  // once per thread
    // Equal counts mean that no line feed stands without a carriage return before it.
    EXPECT_EQ(Count(log, "\n"), Count(log, "\r\n"));         // CR LF only
    EXPECT_NE(log.find("{>> 1 T710Outer} (unsigned int errcode:5)\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("    {>> 2 T710Inner} ()\r\n"), std::string::npos);
    EXPECT_NE(log.find("    {<< 2 T710Inner} ret:0\r\n"), std::string::npos);
    // The empty line after the exit line closes the outermost block; the inner exit line is
    // indented instead.
    EXPECT_NE(log.find("{<< 1 T710Outer} ret:8388625 FailInfo:msg\r\n\r\n"), std::string::npos) << log;
    // The number is the nesting depth, back at 1 once the outer frame has ended.
    EXPECT_NE(log.find("{>> 1 T710Again} (int nMode:3,const char * szName@0x"), std::string::npos);
    // Outer, Inner, Again and OtherThread give one result each.
    EXPECT_EQ(Count(log, "ret:"), 4u);  // every result merged into its exit line
    EXPECT_EQ(log.find("[Info]    ret:"), std::string::npos);
}

// Lines are written in the locale's code set: wide text and the library's
// own GBK messages become UTF-8 under a UTF-8 locale and stay GBK under a
// Chinese code-page one, where a character GBK lacks is refused.
TEST_F(T710LogTest, LinesInTheLocaleCodeSet) {
    struct Case {
        const char* locale;
        std::string zhongwen;  // 中文 as the log holds it
        int emoji;             // PrtLogPrintfW's result for U+1F600
    } cases[] = {
        {"zh_CN.GBK", "\xD6\xD0\xCE\xC4", 0x4810001},
        {"C.UTF-8", "\xE4\xB8\xAD\xE6\x96\x87", 0},
        {"zh_CN.UTF-8", "\xE4\xB8\xAD\xE6\x96\x87", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // LC_ALL overrides the other locale variables, so the row's code set holds whatever the
        // machine is set to.
        setenv("LC_ALL", c.locale, 1);
        // A separate directory for each locale keeps text in different encodings out of one file.
        const std::string dir = dir_ + "/" + c.locale;
        ASSERT_EQ(setLogOpt(0, dir.c_str()), 0);
        {
            T710OpFrame frame("T710Wide");
            ASSERT_EQ(frame.status(), 0);
            EXPECT_EQ(PrtLogPrintfW(kLogInfo, L"[param--szText]: %ls", L"\u4E2D\u6587 card"), 0);
            EXPECT_EQ(PrtLogPrintfW(kLogInfo, L"%ls", L"\U0001F600"), c.emoji);
            // A null format and a format that yields empty text are both refused, each with its
            // own code.
            EXPECT_EQ(PrtLogPrintfW(kLogInfo, nullptr), 0x480C000);
            EXPECT_EQ(PrtLogPrintfW(kLogInfo, L"%ls", L""), 0x480C001);
            EXPECT_EQ(PrtLogPrintfW(kLogInfo, L"%ls", std::wstring(5000, L'w').c_str()), 0);  // longer than a first try
            // These bytes are the same two characters as in the wide text above, so both must
            // appear in the log in the same form.
            PrtLogFail(0x800011, "\xD6\xD0\xCE\xC4");  // a message of the library's own, in GBK
        }
        // Taken back so that the locale does not reach later tests.
        unsetenv("LC_ALL");
        const std::string pid = std::to_string(getpid());
        const std::string log = Slurp(dir + "/2026-12-17-pid" + pid + "/2026-12-17.txt");
        EXPECT_NE(log.find("[param--szText]: " + c.zhongwen + " card"), std::string::npos) << log;
        EXPECT_NE(log.find(std::string(5000, 'w')), std::string::npos);
        EXPECT_NE(log.find("ret:8388625 FailInfo:" + c.zhongwen + "\r\n"), std::string::npos) << log;
    }
}

// A pointer argument reads "@0x" and its hex digits once; a null one "@0x0".
TEST_F(T710LogTest, PointerArgumentsCarryTheirDigitsOnce) {
    ASSERT_EQ(setLogOpt(0, dir_.c_str()), 0);
    int value = 7;
    const char16_t wide[] = u"w";
    // Gives the digits without a prefix; the expected text adds the "0x" itself.
    const auto hex = [](const void* p) {
        std::ostringstream s;
        s << std::hex << reinterpret_cast<uintptr_t>(p);
        return s.str();
    };
    {
        T710OpFrame frame("T710Pointers");
        ASSERT_EQ(frame.status(), 0);
        frame.Param("pValue", &value);
        frame.Param("pNone", static_cast<unsigned char*>(nullptr));
        // A char16_t pointer is logged as const wchar_t, with a colon before the address where
        // other pointers have "@".
        frame.Param("szWide", static_cast<const char16_t*>(wide));
        // A type the log has no name for. What it prints between the square brackets is left
        // unchecked; only the text around it is compared.
        frame.Param("odd", std::make_pair(1, 2));
        PrtLogFail(0, "");
    }
    const std::string log = Slurp(ProcessFile());
    const size_t at = log.find("{>> 1 T710Pointers} (");
    ASSERT_NE(at, std::string::npos) << log;
    // Cuts out the entry line alone, so the checks below cannot match text from another line.
    const std::string line = log.substr(at, log.find("\r\n", at) - at);
    EXPECT_NE(line.find("(int * pValue@0x" + hex(&value) + ",unsigned char * pNone@0x0,const wchar_t * szWide:0x" +
                        hex(wide) + ",unkonw type ["),
              std::string::npos)
        << line;
    EXPECT_NE(line.find("] odd@0x"), std::string::npos) << line;
    // glibc's %p writes its own "0x", and "(nil)" for null, so either text here would mean the
    // pointer had been printed that way.
    EXPECT_EQ(line.find("0x0x"), std::string::npos) << line;
    EXPECT_EQ(line.find("(nil)"), std::string::npos) << line;
}

TEST_F(T710LogTest, Levels) {
    ASSERT_EQ(setLogOpt(0, dir_.c_str()), 0);
    // At level 2 the entry and exit lines are written but the parameters are left out, hence the
    // empty brackets. At level 1 the call leaves no trace.
    PrtLogSetMaxLevel(2);
    Traced("T710LevelTwo", 0, true);
    PrtLogSetMaxLevel(1);
    Traced("T710LevelOne", 0, true);
    PrtLogSetMaxLevel(4);
    const std::string log = Slurp(ProcessFile());
    EXPECT_NE(log.find("{>> 1 T710LevelTwo} ()"), std::string::npos) << log;
    EXPECT_EQ(log.find("nMode"), std::string::npos);
    EXPECT_EQ(log.find("T710LevelOne"), std::string::npos);
    // The size is tested first because size() - 4 would wrap round on a shorter log and make
    // compare throw.
    EXPECT_TRUE(log.size() >= 4 && log.compare(log.size() - 4, 4, "\r\n\r\n") == 0);
}

TEST_F(T710LogTest, ThreadFilesUseLineFeeds) {
    ASSERT_EQ(setLogOpt(1, dir_.c_str()), 0);
    Traced("T710ThreadMode", 0x800002, false);
    // The name holds the kernel's thread number from gettid, not the pthread handle.
    const std::string file = dir_ + "/2026-12-17-pid" + std::to_string(getpid()) + "/2026-12-17-tid" +
                             std::to_string(static_cast<long>(gettid())) + ".txt";
    const std::string log = Slurp(file);
    ASSERT_FALSE(log.empty()) << file;
    EXPECT_EQ(log.find('\r'), std::string::npos);
    EXPECT_NE(log.find("{<< 1 T710ThreadMode} ret:8388610 FailInfo:bad\n"), std::string::npos) << log;
    // Back to the single file, so thread mode does not carry over into later tests.
    ASSERT_EQ(setLogOpt(0, dir_.c_str()), 0);
}

TEST_F(T710LogTest, ModesAndCuts) {
    ASSERT_EQ(setLogOpt(5, dir_.c_str()), 0);  // above 1 becomes 0
    // Names are cut to 250 characters: of these 300, a run of 250 is found in the log and a run of
    // 251 is not.
    const std::string longName(300, 'n');
    Traced(longName.c_str(), 0, false);
    const std::string log = Slurp(ProcessFile());
    EXPECT_NE(log.find("{>> 1 " + std::string(250, 'n') + "} ()"), std::string::npos);
    EXPECT_EQ(log.find(std::string(251, 'n')), std::string::npos);
    // The placeholder is matched without regard to case and stands for a directory per user below
    // TMPDIR. The directory is there as soon as setLogOpt returns, before any line is written.
    const std::string tempDir = std::string("%TeMp%/t710cfg");
    ASSERT_EQ(setLogOpt(0, tempDir.c_str()), 0);
    struct stat st {};
    EXPECT_EQ(stat((root_ + "/vtsdk-" + std::to_string(getuid()) + "/t710cfg").c_str(), &st), 0);
    // Unlike 5, which becomes 0, a negative mode is kept: setLogOpt still returns 0, and opening
    // the log then fails until a valid mode is set.
    ASSERT_EQ(setLogOpt(-1, dir_.c_str()), 0);
    EXPECT_EQ(PrtLogOpen(), static_cast<int>(0x4808000));
    ASSERT_EQ(setLogOpt(0, dir_.c_str()), 0);
    EXPECT_EQ(PrtLogOpen(), 0);
}

TEST_F(T710LogTest, RetentionLeavesLinksAndUndatedNames) {
    ASSERT_EQ(mkdir(dir_.c_str(), 0700), 0);
    const std::string outside = root_ + "/outside-2026-12-01";
    ASSERT_EQ(mkdir(outside.c_str(), 0700), 0);
    // With today at 2026-12-17 and seven days kept, the limit falls on 2026-12-10: that day goes
    // and 2026-12-11 stays. A later date stays, and so does a name that does not start with a
    // date.
    for (const char* d : {"2026-12-10-pid1", "2026-12-11-pid1", "xxxxxxxxxx-old", "2026-12-18-pid1"})
        ASSERT_EQ(mkdir((dir_ + "/" + d).c_str(), 0700), 0);
    std::ofstream(dir_ + "/2026-12-01.txt") << "old";
    // By its date the link is old enough to be removed, so its survival shows that links are left
    // alone.
    ASSERT_EQ(symlink(outside.c_str(), (dir_ + "/2026-12-02-pid9").c_str()), 0);
    // The old entries must exist before this call, because it starts the clearing that the checks
    // below look at.
    ASSERT_EQ(setLogOpt(0, dir_.c_str()), 0);
    struct { const char* name; bool kept; } cases[] = {
        {"2026-12-10-pid1", false}, {"2026-12-11-pid1", true}, {"xxxxxxxxxx-old", true},
        {"2026-12-18-pid1", true},  {"2026-12-01.txt", false}, {"2026-12-02-pid9", true},
    };
    for (const auto& c : cases) {
        struct stat st {};
        // lstat looks at the link itself; stat would follow it and report on the directory it
        // points to.
        EXPECT_EQ(lstat((dir_ + "/" + c.name).c_str(), &st) == 0, c.kept) << c.name;
    }
    struct stat st {};
    // The link's target must survive too, which shows that nothing was deleted through the link.
    EXPECT_EQ(stat(outside.c_str(), &st), 0);
}

}  // namespace
