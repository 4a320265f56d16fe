/*
 * Tests the log from start to stop: directories and defaults, exact line format, enciphered
 * records, file modes, scoped function logs, debugger output and use from several threads, along
 * with the per-thread detail messages. Most tests adjust cfg, call VTLogInit, write some lines and
 * read the day file back. The fixture stops the clock at a fixed moment, so whole lines and file
 * names can be compared as text. The log is one per process, so it has to be stopped after each
 * test and before the test clock goes.
 */
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "rt_test_util.h"
#include "runtime/VTClock.h"
#include "runtime/VTLog.h"
#include "runtime/VTLogCipher.h"
#include "runtime/VTLogContext.h"
#include "runtime/VTTools.h"
#include "TmpDirAtStart.h"

using namespace vtpq5x;

namespace {

using rt::LocalMs;

// A log in a fresh directory at a fixed time; plain files unless asked.
class LogTest : public ::testing::Test {
protected:
    // Only prepares the settings; each test calls VTLogInit itself so that it can change cfg
    // first. basePath is a bare pointer into the member base, which therefore must not be changed
    // while cfg is in use.
    void SetUp() override {
        setenv("TMPDIR", tmp.path().c_str(), 1);
        clock.SetWallMs(LocalMs(2024, 3, 5, 9, 7, 2, 45));
        VTSetClock(&clock);
        cfg.basePath = base.c_str();
        cfg.cipherMode = VT_LOG_CIPHER_OFF;
        cfg.dirName = "VTPQ5xLog";
    }
    // The log is stopped first because its threads may still ask for the time, and the clock is a
    // member that dies soon after this.
    void TearDown() override {
        VTLogUnInit();
        VTSetClock(nullptr);
        simtmp::RestoreTmpDir();
    }
    // Valid only for the default write mode and the date set in SetUp; tests that use another mode
    // or day build their own paths.
    std::string DayFile() const {
        return VTLogGetLogDirStr() + "2024-03-05-pid" + VTGetProcessIdStr() + "/2024-03-05.txt";
    }
    // The level is padded to five characters, so WARN appears as "[WARN ]". The thread id is that
    // of the caller, so the result matches only lines written by the thread that asks for it.
    std::string Head(const char* level) const {
        return VTFormatString("2024-03-05 09:07:02.045[%-6s][%-6s][%-5s]\t\t", VTGetProcessIdStr().c_str(),
                              VTGetThreadIdStr().c_str(), level);
    }
    // The lines after the byte-order mark and the system information line.
    std::vector<std::string> Lines(const std::string& file) const {
        // The system information line is kept at index 0, so the first message is at index 1. A
        // file that is missing its mark gives an empty list, which makes the size checks in the
        // tests fail.
        const std::string data = rt::ReadFile(file);
        std::vector<std::string> lines;
        if (data.compare(0, 3, "\xEF\xBB\xBF") != 0) return lines;
        size_t pos = 3;
        while (pos < data.size()) {
            const size_t nl = data.find('\n', pos);
            // Without a final line feed nl is npos; substr then stops at the end of the data, and
            // the next step ends the loop.
            lines.push_back(data.substr(pos, nl - pos));
            pos = nl == std::string::npos ? data.size() : nl + 1;
        }
        return lines;
    }

    // Has to stay before base, which is built from its path; members are initialised in the order
    // of declaration.
    rt::TempDir tmp;
    std::string base = tmp.path() + "/base";
    VTTestClock clock{false};  // time stands still unless a test moves it
    VTLogConfig cfg;
};

}  // namespace

// Runs first in this program: nothing has started the log yet.
TEST(LogBeforeStart, LogDirectoryIsTheTempDirectoryAndTempRootIsEmpty) {
    // A temp root of its own: other test programs share the user's default one.
    rt::TempDir own;
    setenv("TMPDIR", own.path().c_str(), 1);
    struct Unset {
        // Puts TMPDIR back even when an ASSERT leaves the test early, since this test has no
        // fixture to do it.
        ~Unset() { simtmp::RestoreTmpDir(); }
    } unset;
    char temp[256];
    int32_t tl = sizeof temp;
    ASSERT_EQ(VTGetTempPath(temp, &tl), 0u);
    char buf[512];
    int32_t len = sizeof buf;
    ASSERT_EQ(VTLogGetLogDir(buf, &len), 0u);
    EXPECT_EQ(std::string(buf, len), std::string(temp));
    EXPECT_EQ(VTLogGetTempDir(), "");
}

// Fields left at zero stand for defaults: level 5, write mode 1, compression at 3, deletion at 10
// and output 2.
TEST_F(LogTest, ZeroRecordTakesTheDefaultsAndAgesAreOrdered) {
    VTLogConfig zero;
    zero.basePath = base.c_str();
    ASSERT_EQ(VTLogInit(&zero), 0u);
    VTLogContext& ctx = VTLogContext::Instance();
    EXPECT_EQ(VTLogGetLevel(), 5);
    EXPECT_EQ(ctx.WriteMode(), 1);
    EXPECT_EQ(ctx.CompressAge(), 3);
    EXPECT_EQ(ctx.DeleteAge(), 10);
    EXPECT_EQ(ctx.Outputs(), 2u);
    EXPECT_EQ(VTLogGetTempDir(), base + "/VTSDKTemp/");
    EXPECT_EQ(VTLogGetLogDirStr(), base + "/VTSDKTemp/VTLog/");
    struct stat st;
    ASSERT_EQ(stat(VTLogGetLogDirStr().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(VTLogInit(&cfg), 0u);  // already started: nothing changes
    EXPECT_EQ(VTLogGetLogDirStr(), base + "/VTSDKTemp/VTLog/");
    VTLogUnInit();

    cfg.compressAge = 12;
    cfg.deleteAge = 5;
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    // The two ages were given as 12 and 5 and come back exchanged, so files are never due for
    // deletion before they are due for compression.
    EXPECT_EQ(ctx.CompressAge(), 5);
    EXPECT_EQ(ctx.DeleteAge(), 12);
}

TEST_F(LogTest, BasePathForms) {
    char temp[256];
    int32_t len = sizeof temp;
    ASSERT_EQ(VTGetTempPath(temp, &len), 0u);
    std::string t = temp;
    // The temp path ends with a slash; it is dropped here so that joining it with "/logs" gives a
    // single one.
    t.pop_back();
    struct {
        const char* base;
        std::string logDir;
    } cases[] = {{"%TEMP%/logs", t + "/logs/VTSDKTemp/VTPQ5xLog/"},
                 {"%current%", VTGetModuleDir() + "VTSDKTemp/VTPQ5xLog/"},
                 {"", std::string(temp) + "VTSDKTemp/VTPQ5xLog/"}};
    cfg.outputs = VT_LOG_OUT_CONSOLE;  // no directories made
    for (const auto& c : cases) {
        cfg.basePath = c.base;
        ASSERT_EQ(VTLogInit(&cfg), 0u) << c.base;
        EXPECT_EQ(VTLogGetLogDirStr(), c.logDir) << c.base;
        // Needed in each round, because a start while the log is running succeeds without taking
        // the new base path.
        VTLogUnInit();
    }
    cfg.basePath = "\xC3\x28";
    EXPECT_EQ(VTLogInit(&cfg), 102u);
}

TEST_F(LogTest, UnusableBasePathFailsTheStart) {
    // A file where a folder of the tree must go: the folder cannot be made.
    rt::WriteFile(tmp / "afile", "x");
    const std::string blocked = tmp / "afile";
    cfg.basePath = blocked.c_str();
    const VTRESULT r = VTLogInit(&cfg);
    EXPECT_EQ(VTResultCode(r), static_cast<uint32_t>(PRTTOOLS_ERROR_MAKE_DIR_FAILED));
    // The system refuses to make a directory below a plain file with ENOTDIR, and that number has
    // to reach the caller beside the library's own code.
    EXPECT_EQ(VTResultSysErr(r), static_cast<uint32_t>(ENOTDIR));
    EXPECT_FALSE(VTLogIsInited());
    EXPECT_EQ(VTLogDebug("", "f", -1, "%s", "not logging"), static_cast<VTRESULT>(PRTLOGGER_ERROR_LOG_HAD_NOT_INITED));
    // Nothing went to the per-user default either.
    char temp[256];
    int32_t len = sizeof temp;
    ASSERT_EQ(VTGetTempPath(temp, &len), 0u);
    EXPECT_FALSE(rt::Exists(std::string(temp) + "VTSDKTemp/VTPQ5xLog"));
}

TEST_F(LogTest, PlainLineIsExactlyStampHeadMessage) {
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    ASSERT_EQ(VTLogDebug("src/a.cpp", "Func", 12, "value %d %s", 7, "x"), 0u);
    const auto lines = Lines(DayFile());
    ASSERT_EQ(lines.size(), 2u);
    // Only the head is compared in full; the rest of the system line depends on the machine.
    EXPECT_EQ(lines[0].substr(0, Head("NOLVL").size()), Head("NOLVL"));
    EXPECT_NE(lines[0].find(" X32|"), std::string::npos);
    EXPECT_NE(lines[0].find("pq5x_runtime_log|"), std::string::npos);
    EXPECT_EQ(lines[1], Head("DEBUG") + "value 7 x");
}

// At level 3 errors and warnings pass, while info and debug lines are dropped without a trace. The
// function name goes before the message, the file name and line number after it. Directories are
// cut off at either kind of slash, and a line number of -1 is left out, as in "[W]w[y.cpp]".
TEST_F(LogTest, DecorationsAndLevels) {
    cfg.level = 3;
    cfg.decorations = VT_LOG_DECO_FILE | VT_LOG_DECO_LINE | VT_LOG_DECO_FUNCTION;
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    VTLogError("C:\\src\\x.cpp", "E", 1, "e");
    VTLogWarn("/src/y.cpp", "W", -1, "w");
    VTLogInfo("z.cpp", "I", 3, "i");
    VTLogDebug("z.cpp", "D", 4, "d");
    const auto lines = Lines(DayFile());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], Head("ERROR") + "[E]e[x.cpp][1]");
    EXPECT_EQ(lines[2], Head("WARN") + "[W]w[y.cpp]");
    VTLogSetLevel(1);
    // Level 1 silences even errors, so the file stays at three lines.
    VTLogError("", "", -1, "none");
    EXPECT_EQ(Lines(DayFile()).size(), 3u);
}

TEST_F(LogTest, RefusalsBeforeStartAndForBadArguments) {
    EXPECT_EQ(VTLogDebug("", "", -1, "x"), 70100u);
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    EXPECT_EQ(VTLogWrite(6, "", "", -1, "x"), 70101u);
    EXPECT_EQ(VTLogWrite(0, "", "", -1, "x"), 70101u);
    char buf[8];
    int32_t len = 8;
    EXPECT_EQ(VTLogGetLogDir(nullptr, &len), 70101u);
    ASSERT_EQ(VTLogGetLogDir(buf, &len), 0u);
    // Eight bytes of room give seven characters and a terminating zero, and the returned length
    // leaves the zero out. The next check relies on that zero when it reads buf as a C string.
    EXPECT_EQ(len, 7);
    EXPECT_EQ(std::string(buf), VTLogGetLogDirStr().substr(0, 7));
}

// With cipherMode 0 the file is enciphered. Each record starts with its length in two bytes, low
// byte first: 16 and 0 for the mark, followed by 16 bytes of data. Its 3 bytes are padded to a
// full block, and 2 + 16 is the minimum of 18 checked here.
TEST_F(LogTest, EncipheredFileIsRecordsOnlyAndDecodes) {
    cfg.cipherMode = 0;
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    VTLogInfo("", "", -1, "secret-free line");
    const std::string data = rt::ReadFile(DayFile());
    ASSERT_GE(data.size(), 18u);
    EXPECT_EQ(data[0], 16);  // the byte-order mark is one record of L 16
    EXPECT_EQ(data[1], 0);
    std::string plain;
    ASSERT_TRUE(VTLogCipherDecodeRecords(reinterpret_cast<const unsigned char*>(data.data()), data.size(), plain));
    EXPECT_EQ(plain.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(plain.find(Head("INFO") + "secret-free line\n"), std::string::npos);
    EXPECT_EQ(data.find("secret-free"), std::string::npos);
    // Switching the cipher off applies from the next write on.
    VTLogSetCipherMode(VT_LOG_CIPHER_OFF);
    VTLogInfo("", "", -1, "now plain");
    EXPECT_NE(rt::ReadFile(DayFile()).find("now plain\n"), std::string::npos);
}

TEST_F(LogTest, NewDayGoesToANewFileWithMarkButNoSystemLine) {
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    VTLogInfo("", "", -1, "before");
    // Moving the clock past midnight does nothing by itself; it is the next line written that goes
    // to the new file.
    clock.SetWallMs(LocalMs(2024, 3, 6, 0, 0, 0, 5));
    VTLogInfo("", "", -1, "after");
    const std::string next =
        VTLogGetLogDirStr() + "2024-03-06-pid" + VTGetProcessIdStr() + "/2024-03-06.txt";
    const auto lines = Lines(next);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("after"), std::string::npos);
    EXPECT_EQ(Lines(DayFile()).size(), 2u);
}

// Mode 2 gives each thread its own file in the day folder, with its own system line. Mode 3 uses
// one file straight in the log directory, with no process id in its name, and a restarted log
// appends to it.
TEST_F(LogTest, ThreadAndDailyModes) {
    cfg.writeMode = 2;
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    std::string otherTid;
    std::thread t([&] {
        // Has to be taken inside the thread, since the file is named after the writer and not
        // after the test's thread.
        otherTid = VTGetThreadIdStr();
        VTLogInfo("", "", -1, "from thread");
    });
    t.join();
    const std::string dayDir = VTLogGetLogDirStr() + "2024-03-05-pid" + VTGetProcessIdStr() + "/";
    const auto lines = Lines(dayDir + "2024-03-05-tid" + otherTid + ".txt");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("from thread"), std::string::npos);
    VTLogUnInit();

    cfg.writeMode = 3;
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    VTLogInfo("", "", -1, "one");
    VTLogUnInit();
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    VTLogInfo("", "", -1, "two");
    const std::string daily = rt::ReadFile(VTLogGetLogDirStr() + "2024-03-05.txt");
    // Every opening starts with a byte-order mark.
    size_t marks = 0;
    // Each search starts three bytes behind the last hit, the length of the mark, so no mark is
    // counted twice.
    for (size_t p = daily.find("\xEF\xBB\xBF"); p != std::string::npos; p = daily.find("\xEF\xBB\xBF", p + 3)) ++marks;
    EXPECT_EQ(marks, 2u);
}

namespace {
int Inner(int x) {
    VT_LOG_FUNC(vtlog, 5, "Inner", VT_ARG(x));
    // The exit line is written when vtlog is destroyed, so the result has to be set before the
    // function returns.
    vtlog.SetResult(-1);
    return -1;
}
int Outer(int nPort, const char* szName, const char* szPwd) {
    // VT_ARG logs type, name and value, whereas VT_ARG_SECRET gives away no more than the length
    // in bytes.
    VT_LOG_FUNC(vtlog, 5, "Outer", VT_ARG(nPort), VT_ARG(szName), VT_ARG_SECRET(szPwd));
    Inner(3);
    vtlog.SetResult(0);
    return 0;
}
}  // namespace

// Each nested call is indented by one more tab, and its exit line lines up with its entry line. A
// result is shown signed and unsigned: -1 becomes 4294967295, which is 2^32 - 1.
TEST_F(LogTest, ScopedFunctionLogs) {
    // Asks for the exit lines. Without it a scoped logger writes its entry line only, as the line
    // count in ConcurrentWritersKeepRecordsWhole shows.
    cfg.callTrace = 1;
    cfg.decorations = VT_LOG_DECO_FUNCTION;
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    Outer(9100, "abc", "hunter2");
    const auto lines = Lines(DayFile());
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[1], Head("DEBUG") + "[>>Outer](int nPort:9100,const char * szName@abc,secret szPwd@***(7 bytes))");
    EXPECT_EQ(lines[2], Head("DEBUG") + "\t[>>Inner](int x:3)");
    EXPECT_EQ(lines[3], Head("DEBUG") + "\t[<<Inner] ret[(int)-1 (unsigned int)4294967295]");
    EXPECT_EQ(lines[4], Head("DEBUG") + "[<<Outer] ret[(int)0 (unsigned int)0]");
    EXPECT_EQ(lines[5], "\t");  // the empty line after an outermost call
    EXPECT_EQ(rt::ReadFile(DayFile()).find("hunter2"), std::string::npos);
}

// A const char text is shown after '@' only when it is neither null nor empty and shorter than 50
// characters; otherwise its address is shown. Each call appends to e and ends with a comma, so
// calls can be chained.
TEST_F(LogTest, ArgumentForms) {
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    std::string e;
    const char* empty = "";
    const char* null = nullptr;
    const std::string fifty(50, 'z');
    const char* longText = fifty.c_str();
    VTLogStackHelper::AddArg("a", empty, e);
    VTLogStackHelper::AddArg("b", null, e);
    VTLogStackHelper::AddArg("c", longText, e);
    // Empty, null and 50-character texts are shown as pointers.
    EXPECT_EQ(e.rfind("const char * a@0x", 0), 0u) << e;
    EXPECT_NE(e.find(",const char * b@0x"), std::string::npos) << e;
    EXPECT_NE(e.find(",const char * c@0x"), std::string::npos) << e;
    EXPECT_EQ(e.find("zzzz"), std::string::npos);
    e.clear();
    VTLogStackHelper::AddArg("u", 4294967295u, e);
    VTLogStackHelper::AddArg("s", static_cast<short>(-2), e);
    VTLogStackHelper::AddArg("c", static_cast<unsigned char>(200), e);
    VTLogStackHelper::AddArg("b", true, e);
    VTLogStackHelper::AddArg("d", 1.5, e);
    VTLogStackHelper::AddArg("l", -5LL, e);
    VTLogStackHelper::AddArg("t", std::string("txt"), e);
    EXPECT_EQ(e, "unsigned int u:4294967295,short s:-2,unsigned char c:200,bool b:true,double d:1.500000,"
                 "long long l:-5,string t:txt,");
    e.clear();
    struct Odd {} odd;
    VTLogStackHelper::AddArg("o", odd, e);
    EXPECT_EQ(e.rfind("unkonw type [", 0), 0u) << e;
    // The type may also come by name: a label of the table or typeid's name.
    e.clear();
    const int port = 9100;
    const char* szName = "abc";
    // In this form the value is handed over by address, so a text is passed as a pointer to the
    // char pointer. A type name that is not known leaves only that address to print.
    VTLogStackHelper::AddArg("nPort", "int", &port, e);
    VTLogStackHelper::AddArg("szName", typeid(const char*).name(), &szName, e);
    VTLogStackHelper::AddArg("x", "struct Foo", &port, e);
    // The two entries take 15 and 24 characters, 39 together.
    EXPECT_EQ(e.substr(0, 39), "int nPort:9100,const char * szName@abc,") << e;
    EXPECT_NE(e.find("unkonw type [struct Foo] x@0x"), std::string::npos) << e;
    VTLogStackHelper h(5, "X");
    h.SetResult(7);
}

// A pointer argument reads "@0x" and its hex digits once; a null one "@0x0".
TEST_F(LogTest, PointerArgumentsCarryTheirDigitsOnce) {
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    int value = 7;
    int* pValue = &value;
    unsigned char* pNone = nullptr;
    const char* szEmpty = "";
    const wchar_t* szWide = L"w";
    std::string text = "s";
    std::string* pText = &text;
    // The pointer is turned into an integer first: streaming a pointer itself may add a prefix of
    // its own, and null has to come out as plain "0".
    const auto hex = [](const void* p) {
        std::ostringstream s;
        s << std::hex << reinterpret_cast<uintptr_t>(p);
        return s.str();
    };
    struct Odd {} odd;
    // Wide text is not read and has a colon where the other pointers have '@'. The by-name case
    // receives &pValue but has to show the address held in pValue, while an unknown type shows the
    // very address that was passed.
    const struct {
        std::function<void(std::string&)> add;
        std::string want;
    } cases[] = {
        {[&](std::string& e) { VTLogStackHelper::AddArg("pValue", pValue, e); }, "int * pValue@0x" + hex(pValue) + ","},
        {[&](std::string& e) { VTLogStackHelper::AddArg("pNone", pNone, e); }, "unsigned char * pNone@0x0,"},
        {[&](std::string& e) { VTLogStackHelper::AddArg("szEmpty", szEmpty, e); },
         "const char * szEmpty@0x" + hex(szEmpty) + ","},
        {[&](std::string& e) { VTLogStackHelper::AddArg("szWide", szWide, e); },
         "const wchar_t * szWide:0x" + hex(szWide) + ","},
        {[&](std::string& e) { VTLogStackHelper::AddArg("pText", pText, e); }, "string * pText@0x" + hex(pText) + ","},
        {[&](std::string& e) { VTLogStackHelper::AddArg("pByName", "int *", &pValue, e); },
         "int * pByName@0x" + hex(pValue) + ","},
        {[&](std::string& e) { VTLogStackHelper::AddArg("odd", "struct Foo", &odd, e); },
         "unkonw type [struct Foo] odd@0x" + hex(&odd) + ","},
    };
    for (const auto& c : cases) {
        std::string e;
        c.add(e);
        EXPECT_EQ(e, c.want);
    }
}

// Output buffers are logged before the callee fills them: the log must not
// read them (ASan catches any read past these unterminated heap blocks).
TEST_F(LogTest, UnterminatedBuffersAreNotReadPast) {
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    std::unique_ptr<char[]> out(new char[8]);
    std::memset(out.get(), 'q', 8);
    std::unique_ptr<char[]> in(new char[50]);
    std::memset(in.get(), 'z', 50);
    // Exactly as large as "abc" with its terminator, so a reader that fetches a fixed 50 bytes is
    // caught as well.
    std::unique_ptr<char[]> shortIn(new char[4]);
    std::memcpy(shortIn.get(), "abc", 4);
    std::string e;
    char* szOut = out.get();
    const char* szIn = in.get();
    const char* szShort = shortIn.get();
    VTLogStackHelper::AddArg("szOut", szOut, e);
    VTLogStackHelper::AddArg("szOut2", "char *", &szOut, e);
    VTLogStackHelper::AddArg("szIn", szIn, e);
    VTLogStackHelper::AddArg("szShort", szShort, e);
    EXPECT_EQ(e.rfind("char * szOut@0x", 0), 0u) << e;
    EXPECT_NE(e.find(",char * szOut2@0x"), std::string::npos) << e;
    EXPECT_EQ(e.find("qqqq"), std::string::npos) << e;
    EXPECT_NE(e.find(",const char * szIn@0x"), std::string::npos) << e;
    EXPECT_NE(e.find(",const char * szShort@abc,"), std::string::npos) << e;
}

TEST_F(LogTest, EntryWithoutArgumentsAndOutermostExit) {
    cfg.callTrace = 1;
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    {
        VTLogStackHelper h(4, "P");
        // The caller opens the bracket and WriteEntry closes it, so without arguments the line
        // reads "()". The function name is absent because no decorations are set.
        std::string entry = "(";
        h.WriteEntry(entry);
        h.SetResult(0);
    }
    const auto lines = Lines(DayFile());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], Head("INFO") + "()");
    EXPECT_EQ(lines[2], Head("INFO") + " ret[(int)0 (unsigned int)0]");
}

namespace {
// What one log line at debugger output leaves on stderr; traced: the line is
// written by a child process that a tracer (this process) follows.
std::string StderrOfOneLine(const VTLogConfig& cfg, bool traced) {
    int fds[2];
    if (pipe(fds) != 0) return "<no pipe>";
    const pid_t child = fork();
    if (child < 0) return "<no fork>";
    if (child == 0) {
        close(fds[0]);
        dup2(fds[1], 2);
        if (traced && ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(3);
        if (VTLogInit(&cfg) != 0) _exit(2);
        VTLogWarn("", "Func", -1, "to the debugger");
        VTLogUnInit();
        // _exit skips the exit handlers and buffered output the child inherited from the test
        // program.
        _exit(0);
    }
    // As long as the parent holds a write end open, the read loop below would never see the end of
    // the data.
    close(fds[1]);
    int status = 0;
    // As tracer: every stop of the child is passed on until it ends.
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        // A SIGTRAP stop belongs to the tracing and is dropped by passing 0; any other signal is
        // handed on, so the child behaves as it would untraced.
        const int sig = WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status);
        ptrace(PTRACE_CONT, child, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(sig)));
    }
    std::string out;
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<child failed>";
    return out;
}
}  // namespace

// The debugger output never reaches the host's stderr unless a debugger
// follows the process or the setting asks for it.
TEST_F(LogTest, DebuggerOutputOnlyWithADebuggerOrTheSetting) {
    cfg.outputs = VT_LOG_OUT_DEBUGGER;
    // The variable may be set in the environment of whoever runs the tests, so it is cleared
    // before the default is checked.
    unsetenv("VTSDK_DEBUG_OUTPUT");
    EXPECT_EQ(StderrOfOneLine(cfg, false), "");
    const std::string traced = StderrOfOneLine(cfg, true);
    EXPECT_NE(traced.find("to the debugger\n"), std::string::npos) << traced;
    setenv("VTSDK_DEBUG_OUTPUT", "1", 1);
    const std::string asked = StderrOfOneLine(cfg, false);
    EXPECT_NE(asked.find("to the debugger\n"), std::string::npos) << asked;
    // The value "0" counts as not set; the mere presence of the variable is not enough.
    setenv("VTSDK_DEBUG_OUTPUT", "0", 1);
    EXPECT_EQ(StderrOfOneLine(cfg, false), "");
    unsetenv("VTSDK_DEBUG_OUTPUT");
}

// Each thread has one message: a new one replaces the old, and reading it also removes it. That is
// why the second read is empty and another thread sees nothing. Messages are cut to 4096 bytes.
TEST(DetailMsg, PerThreadTakeAndCut) {
    EXPECT_EQ(VTSetDetailMsg(nullptr), 1);
    ASSERT_EQ(VTSetDetailMsg("first"), 0);
    ASSERT_EQ(VTSetDetailMsg("second"), 0);
    std::string fromOther = "unset";
    std::thread t([&] { fromOther = VTGetDetailMsg(); });
    t.join();
    EXPECT_EQ(fromOther, "");
    EXPECT_EQ(VTGetDetailMsg(), "second");
    EXPECT_EQ(VTGetDetailMsg(), "");
    VTSetDetailMsg(std::string(5000, 'm').c_str());
    EXPECT_EQ(VTGetDetailMsg().size(), 4096u);
    EXPECT_EQ(VTGetDetailMsg(), "");
    // A message stored under another thread's id is taken by that id.
    VTSetThreadDetailMsg("for 42", 42);
    char buf[4];
    int32_t len = 4;
    ASSERT_EQ(VTTakeThreadDetailMsg(42, buf, &len), 0);
    // All four bytes are used for text, so there is no terminator. The part that did not fit is
    // dropped and not kept for the next call, which returns a length of 0.
    EXPECT_EQ(std::string(buf, len), "for ");
    len = 4;
    ASSERT_EQ(VTTakeThreadDetailMsg(42, buf, &len), 0);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(VTTakeThreadDetailMsg(42, nullptr, &len), 1);
    // The thread-id-first forms store under the same id.
    ASSERT_EQ(VTSetThreadDetailMsg(uint64_t{42}, 0, "abc"), 0);
    len = 4;
    ASSERT_EQ(VTTakeThreadDetailMsg(42, buf, &len), 0);
    EXPECT_EQ(std::string(buf, len), "abc");
}

TEST_F(LogTest, ConcurrentWritersKeepRecordsWhole) {
    // Enciphering makes the check strict: if two threads mixed their bytes, the record lengths
    // would no longer fit and decoding would fail.
    cfg.cipherMode = 0;
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    constexpr int kThreads = 6, kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                VT_LOG_FUNC(vtlog, 4, "Worker", VT_ARG(t), VT_ARG(i));
                // The message tail grows from 0 to 39 characters, so the records of the threads
                // differ in size. The temporary string lives until the call has ended.
                VTLogWarn("", "", -1, "thread %d line %d %s", t, i, std::string(static_cast<size_t>(i % 40), 'w').c_str());
            }
        });
    for (auto& th : threads) th.join();
    const std::string data = rt::ReadFile(DayFile());
    std::string plain;
    ASSERT_TRUE(VTLogCipherDecodeRecords(reinterpret_cast<const unsigned char*>(data.data()), data.size(), plain));
    for (int t = 0; t < kThreads; ++t)
        for (int i : {0, kLines / 2, kLines - 1})
            EXPECT_NE(plain.find(VTFormatString("thread %d line %d ", t, i)), std::string::npos) << t << " " << i;
    size_t lines = 0;
    for (char c : plain) lines += c == '\n';
    // Each worker: one system line, and per round an entry line and a warning.
    EXPECT_EQ(lines, static_cast<size_t>(kThreads * (1 + 2 * kLines)));
}

TEST_F(LogTest, PlantedLinkAtTheDayFileIsNotFollowed) {
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    rt::TempDir outside;
    rt::WriteFile(outside / "victim", "untouched");
    const std::string day = DayFile();
    // Starting the log does not create the day file, so the folder can be made here and the link
    // put in place ahead of the first line.
    ASSERT_EQ(VTCreateDir(day.substr(0, day.rfind('/')), 0700), 0u);
    ASSERT_EQ(symlink((outside / "victim").c_str(), day.c_str()), 0);
    EXPECT_EQ(VTResultCode(VTLogWarn("", "", -1, "line")), 70108u);
    EXPECT_EQ(rt::ReadFile(outside / "victim"), "untouched");
    // The next line tries again and succeeds once the link is gone.
    unlink(day.c_str());
    EXPECT_EQ(VTLogWarn("", "", -1, "line"), 0u);
    // One system line and one warning: the refused line is not kept for later.
    EXPECT_EQ(Lines(day).size(), 2u);
}

// Stopping and restarting the log while other threads are inside scoped
// loggers must not touch freed per-thread state (the sanitizer build checks).
TEST_F(LogTest, RestartWhileScopedLoggersRun) {
    cfg.callTrace = 1;
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&stop] {
            while (!stop) {
                VTLogStackHelper outer(5, "Outer");
                VTLogStackHelper inner(5, "Inner");
                inner.SetResult(1);
            }
        });
    for (int i = 0; i < 100; ++i) {
        VTLogUnInit();
        ASSERT_EQ(VTLogInit(&cfg), 0u);
    }
    stop = true;
    for (auto& th : threads) th.join();
    // The depth of this thread is back where it started.
    int32_t depth = 0;
    ASSERT_TRUE(VTLogContext::Instance().ScopeDepth(&depth));
    // With no scope open the depth is -1, so an outermost call has depth 0.
    EXPECT_EQ(depth, -1);
}

// After a start both texts come from the base path, in contrast to LogBeforeStart, where the log
// directory is the temp directory and the temp root is empty.
TEST_F(LogTest, LogDirectoryTextsAfterAStart) {
    char buf[512];
    int32_t len = sizeof buf;
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    len = sizeof buf;
    ASSERT_EQ(VTLogGetLogDir(buf, &len), 0u);
    EXPECT_EQ(std::string(buf, len), base + "/VTSDKTemp/VTPQ5xLog/");
    EXPECT_EQ(VTLogGetTempDir(), base + "/VTSDKTemp/");
}

namespace {
// Lines the clean-up thread's callback got into the log, counted under a lock
// so the test can wait for the next one.
std::mutex g_tickMutex;
std::condition_variable g_tickCv;
int g_tickLines = 0;
// A line the log refuses is not counted, so g_tickLines grows only by lines that were accepted.
// The line is written before the mutex is taken, so the mutex is not held during a log call.
void LoggingTick(int, int last) {
    if (VTLogInfo("", "Tick", -1, "tick %d", last) != 0) return;
    {
        std::lock_guard<std::mutex> g(g_tickMutex);
        ++g_tickLines;
    }
    g_tickCv.notify_all();
}
}  // namespace

// The clean-up thread's callback logs; stopping the log while it does must
// neither hang nor race (the last tick comes before the log goes away).
TEST_F(LogTest, StopWhileTheCleanUpThreadLogs) {
    cfg.tickCallback = &LoggingTick;
    for (int i = 0; i < 30; ++i) {
        int before;
        {
            std::lock_guard<std::mutex> g(g_tickMutex);
            // Taken before the log starts, so even the first tick of this cycle counts as new. The
            // counter is not reset between cycles; only the difference matters.
            before = g_tickLines;
        }
        ASSERT_EQ(VTLogInit(&cfg), 0u);
        std::thread writer([] {
            for (int k = 0; k < 20; ++k) VTLogWarn("", "", -1, "writer %d", k);
        });
        writer.join();
        // Stop only once the thread has logged in this cycle, so the stop
        // meets a thread that is ticking. The bound only keeps a broken
        // build from hanging the suite.
        {
            std::unique_lock<std::mutex> lock(g_tickMutex);
            // The predicate covers a tick that came before the wait began, whose notification
            // would otherwise be missed, and wake-ups without a new line.
            ASSERT_TRUE(g_tickCv.wait_for(lock, std::chrono::minutes(2),
                                          [&] { return g_tickLines > before; }))
                << "cycle " << i;
        }
        VTLogUnInit();
    }
}
