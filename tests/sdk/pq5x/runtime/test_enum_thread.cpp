/*
 * Tests the debug command file, the enumeration thread and the crash handler against the real file
 * system. Tests encode a command into the control file, then either call a reader directly or let
 * a running CEnumThread pick the file up and change its job bits. The thread test also swaps the
 * clock, TMPDIR and the enumeration hooks, which are process-wide and have to be put back before
 * the next test. The crash tests fork, because the crashing process has to die by its signal; the
 * parent then examines what the child left on disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include "../EreMatch.h"
#include <string>
#include <thread>
#include <vector>

#include "rt_test_util.h"
#include "runtime/EnumThread.h"
#include "runtime/VTClearLogThread.h"
#include "runtime/VTClock.h"
#include "runtime/VTLog.h"
#include "runtime/VTLogCipher.h"
#include "runtime/VTTools.h"
#include "TmpDirAtStart.h"

using namespace vtpq5x;

namespace {

// Encodes the text and puts it at the path the readers look at, making the parent folder first.
// ASSERT_EQ returns from this helper only, so after a failed encode the calling test goes on
// without a new command file.
void WriteCommand(const std::string& text) {
    const std::string path = VTGetDbgCtrlFilePath();
    VTCreateDir(path.substr(0, path.rfind('/')), 0700);
    std::vector<unsigned char> out(text.size() + 32);
    // Goes in as the room of the buffer and comes back as the encoded length, which may be larger
    // than the text; only that many bytes are written to the file.
    int32_t cap = static_cast<int32_t>(out.size());
    ASSERT_EQ(VTDbgCtrlEncode(reinterpret_cast<const unsigned char*>(text.data()),
                              static_cast<int32_t>(text.size()), out.data(), &cap),
              0u);
    rt::WriteFileAtomic(path, std::string(reinterpret_cast<char*>(out.data()), cap));
}

// Polls until done; the bound only keeps a broken build from hanging the suite.
bool WaitFor(const std::function<bool()>& done) {
    // The steady clock is used because tests replace the library's clock, and a change of the
    // system time must not shorten or stretch the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!done() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Asked once more, so a condition that came true just as the time ran out still counts.
    return done();
}

}  // namespace

// A known word with an unusable argument gives 0, an unknown word gives -1. "SetLogLevel 7" is
// therefore 0, while "setloglevel 3" is -1 because the words are case-sensitive. Extra text after
// a word that takes no argument is dropped: "StopTCPEnum extra" gives 4 and an empty argument.
TEST(DbgCtrlFile, CommandWordsAndTheirArguments) {
    struct {
        const char* text;
        int32_t code;
        const char* arg;
    } cases[] = {{"StartUSBEnum", 1, ""},        {"StopUSBEnum", 2, ""},
                 {"StartTCPEnum", 3, ""},        {"StopTCPEnum extra", 4, ""},
                 {"SetLogEncryptionOff", 5, ""}, {"SetLogEncryptionOn", 6, ""},
                 {"SaveTmpImgInOrgMode", 7, ""}, {"SaveTmpImgInNorMode", 8, ""},
                 {"SetLogLevel 3", 9, "3"},      {"SetLogLevel", 0, ""},
                 {"SetLogLevel x", 0, ""},       {"SetLogLevel 7", 0, ""},
                 {"setloglevel 3", -1, ""},      {"Unknown", -1, ""}};
    for (const auto& c : cases) {
        WriteCommand(c.text);
        // No case expects 99, so a match below proves that the call stored a code.
        int32_t code = 99;
        char args[128] = {};
        EXPECT_EQ(FunGetPrtDbgCtrlInfo(&code, args), 0);
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_STREQ(args, c.arg) << c.text;
        // Reading removes the file whatever it held, unknown words included; otherwise the same
        // command would be read again at the next poll.
        EXPECT_FALSE(rt::Exists(VTGetDbgCtrlFilePath())) << "consumed: " << c.text;
    }
    // The code pointer is required, while the argument buffer may be null, as the next call shows.
    EXPECT_EQ(FunGetPrtDbgCtrlInfo(nullptr, nullptr), -1);
    int32_t code = 99;
    EXPECT_EQ(FunGetPrtDbgCtrlInfo(&code, nullptr), 0);
    EXPECT_EQ(code, 0);  // no file
    // A file that is not whole cipher blocks counts as no command and goes away.
    rt::WriteFile(VTGetDbgCtrlFilePath(), std::string(17, 'x'));
    EXPECT_EQ(FunGetPrtDbgCtrlInfo(&code, nullptr), 0);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(rt::Exists(VTGetDbgCtrlFilePath()));
}

// This reader answers 2 for off, 1 for on and 0 for anything else. It also uses up a command that
// has nothing to do with the cipher: StartTCPEnum gives 0 and its file is gone, so a later reader
// will not see it. The last call finds no file and gives 0 too.
TEST(DbgCtrlFile, CipherModeAtStart) {
    WriteCommand("SetLogEncryptionOff");
    EXPECT_EQ(GetDbgCtrlCipherMode(), 2);
    WriteCommand("SetLogEncryptionOn");
    EXPECT_EQ(GetDbgCtrlCipherMode(), 1);
    WriteCommand("StartTCPEnum");
    EXPECT_EQ(GetDbgCtrlCipherMode(), 0);
    EXPECT_FALSE(rt::Exists(VTGetDbgCtrlFilePath()));
    EXPECT_EQ(GetDbgCtrlCipherMode(), 0);
}

// The thread is not started here; commands are applied directly on the test's own thread. USB is
// job bit 1 and TCP is bit 2, so starting both gives 1 | 2 = 3, and stopping USB leaves 2.
TEST(EnumThread, CommandsChangeTheLogAndTheJobs) {
    CEnumThread t;
    // The level belongs to the whole process, so it is saved here and put back for the tests that
    // follow.
    const int32_t level = VTLogGetLevel();
    t.ApplyDbgCtrlCmd(VT_DBG_SET_LOG_LEVEL, "3");
    EXPECT_EQ(VTLogGetLevel(), 3);
    VTLogSetLevel(level);
    t.ApplyDbgCtrlCmd(VT_DBG_LOG_ENCRYPTION_OFF, "");
    EXPECT_EQ(VTLogGetCipherMode(), 2);
    t.ApplyDbgCtrlCmd(VT_DBG_LOG_ENCRYPTION_ON, "");
    EXPECT_EQ(VTLogGetCipherMode(), 1);
    t.ApplyDbgCtrlCmd(VT_DBG_TMPIMG_ORG_MODE, "");
    EXPECT_TRUE(VTGetKeepTmpImgAsWritten());
    t.ApplyDbgCtrlCmd(VT_DBG_TMPIMG_NOR_MODE, "");
    EXPECT_FALSE(VTGetKeepTmpImgAsWritten());
    t.ApplyDbgCtrlCmd(VT_DBG_START_USB_ENUM, "");
    t.ApplyDbgCtrlCmd(VT_DBG_START_TCP_ENUM, "");
    EXPECT_EQ(t.m_jobs.load(), 3u);
    t.ApplyDbgCtrlCmd(VT_DBG_STOP_USB_ENUM, "");
    EXPECT_EQ(t.m_jobs.load(), 2u);
    EXPECT_EQ(t.DoEnumJob(1, 7), -1);
}

namespace {
VTRESULT FailingUsb(char*, int32_t*) { return 20101; }
// len goes in as the room of the list and comes out as the text length without the terminator,
// which is what snprintf returns.
VTRESULT TwoTcp(char* list, int32_t* len) {
    *len = std::snprintf(list, static_cast<size_t>(*len), "tcp://10.0.0.5:9100;tcp://10.0.0.6:9100");
    return 0;
}
}  // namespace

TEST(EnumThread, FileIsReadEveryHundredTurnsAndJobsWriteTheEnumerationLog) {
    rt::TempDir dir;
    setenv("TMPDIR", dir.path().c_str(), 1);
    VTTestClock clock(true);
    VTSetClock(&clock);
    // Undone on every way out, so no library thread outlives the test clock.
    struct Restore {
        // The log is stopped first, while the test clock is still set. Because restore is declared
        // after clock and dir, this runs before either of them is destroyed.
        ~Restore() {
            VTLogUnInit();
            VTGetEnumHooks() = VTEnumHooks();
            VTSetClock(nullptr);
            simtmp::RestoreTmpDir();
        }
    } restore;
    VTLogConfig cfg;
    cfg.basePath = dir.path().c_str();
    cfg.cipherMode = VT_LOG_CIPHER_OFF;
    ASSERT_EQ(VTLogInit(&cfg), 0u);
    // The hooks are set before Start, so the thread cannot run a job with the default ones.
    VTGetEnumHooks().enumUsb = &FailingUsb;
    VTGetEnumHooks().enumTcp = &TwoTcp;
    WriteCommand("StartUSBEnum");
    // Declared after restore and so destroyed before it: on an early return the thread object goes
    // while log, hooks and clock are still in place.
    CEnumThread t;
    ASSERT_TRUE(t.Start());
    ASSERT_TRUE(WaitFor([&] { return t.m_jobs.load() == 1u; }));
    // The command file was there before Start, yet its bit may show only once the hundredth turn
    // has read the file.
    EXPECT_GE(t.m_turns.load(), 100u);
    const std::string enumDir = VTLogGetLogDirStr() + VTGetTodayText() + "-pid" + VTGetProcessIdStr() + "-EnumLog/";
    // The clock runs ten milliseconds a turn with no real pause, so a slow
    // machine can carry it past midnight: the lines then go on in the next
    // day's file. Read every day file of the folder, in date order.
    const auto enumLog = [&] {
        std::vector<std::string> dirs, files;
        VTGetDirEntries(enumDir.c_str(), &dirs, &files);
        std::sort(files.begin(), files.end());
        std::string text;
        for (const auto& f : files) text += rt::ReadFile(enumDir + f);
        return text;
    };
    ASSERT_TRUE(WaitFor([&] { return enumLog().size() > 0; }));
    WriteCommand("StartTCPEnum");
    ASSERT_TRUE(WaitFor([&] { return enumLog().find("Tcp succeed") != std::string::npos; }));
    // Both jobs run by now (1 | 2 = 3), so taking USB away has to leave exactly 2.
    WriteCommand("StopUSBEnum");
    ASSERT_TRUE(WaitFor([&] { return t.m_jobs.load() == 2u; }));
    // Stopped before the final read, so the file no longer grows while it is checked.
    t.Stop();
    const std::string log = enumLog();
    const std::string usb = "\\[[0-9]+][0-9]{4}-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9][.][0-9]{3}  Usb error!< 20101 >\n";
    EXPECT_TRUE(eretest::EreSearch(log, usb)) << log.substr(0, 200);
    EXPECT_NE(log.find("  Tcp succeed!< tcp://10.0.0.5:9100;tcp://10.0.0.6:9100 >\n"), std::string::npos);
}

// Where the current directory cannot be written (it is gone), the report
// goes to the private crash directory.
TEST(CrashHandler, AbortWritesAReportIntoThePrivateCrashDirectory) {
    rt::TempDir dir;
    setenv("TMPDIR", dir.path().c_str(), 1);
    const std::string gone = dir / "gone";
    ASSERT_EQ(mkdir(gone.c_str(), 0700), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Removing its own current directory leaves the child no place to create a file there.
        // Exit code 126 marks a failed setup; the parent then sees a normal exit and the
        // WIFSIGNALED check fails.
        if (chdir(gone.c_str()) != 0 || rmdir(gone.c_str()) != 0) _exit(126);
        VTInstallCrashHandler();
        std::abort();
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    // Writing a report must not swallow the crash: the process still has to end by the original
    // signal.
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
    const std::string crashDir = VTGetUserTempRoot() + "VTSDKTemp/CrashDump/";
    std::vector<std::string> dirs, files;
    ASSERT_EQ(VTGetDirEntries(crashDir.c_str(), &dirs, &files), 0u);
    // TMPDIR is fresh for this test, so the one file found can only come from this child.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(eretest::EreMatch(files[0], "Dp-[0-9]{14}[.]dp")) << files[0];
    const std::string report = rt::ReadFile(crashDir + files[0]);
    EXPECT_NE(report.find("signal: 6\n"), std::string::npos);
    EXPECT_NE(report.find("pid: " + std::to_string(child)), std::string::npos);
    struct stat st;
    ASSERT_EQ(stat(crashDir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    simtmp::RestoreTmpDir();
}

// A report is a new user-only file in the current directory: a link that
// stands under its name is replaced, and what it points to stays as it was.
TEST(CrashHandler, AReportNeverGoesThroughALink) {
    rt::TempDir dir;
    setenv("TMPDIR", dir.path().c_str(), 1);
    const std::string cwd = dir / "host", victim = dir / "victim";
    ASSERT_EQ(mkdir(cwd.c_str(), 0700), 0);
    rt::WriteFileAtomic(victim, "keep");
    // A link under every name the next ten minutes can give the report.
    const time_t start = time(nullptr);
    // The name carries the time to the second, and the parent cannot know in which second the
    // child will crash. It therefore plants 601 links, from one second before the start up to 599
    // after it.
    for (time_t t = start - 1; t < start + 600; ++t) {
        struct tm lt;
        ASSERT_TRUE(localtime_r(&t, &lt));
        char name[32];
        std::strftime(name, sizeof name, "Dp-%Y%m%d%H%M%S.dp", &lt);
        ASSERT_EQ(symlink(victim.c_str(), (cwd + "/" + name).c_str()), 0);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (chdir(cwd.c_str()) != 0) _exit(126);
        VTInstallCrashHandler();
        std::abort();
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(rt::ReadFile(victim), "keep");
    std::vector<std::string> dirs, files;
    ASSERT_EQ(VTGetDirEntries(cwd.c_str(), &dirs, &files), 0u);
    std::vector<std::string> reports;
    for (const auto& f : files) {
        struct stat st;
        // lstat looks at the entry itself. With stat, each remaining link would be followed to the
        // victim and counted as a regular file.
        ASSERT_EQ(lstat((cwd + "/" + f).c_str(), &st), 0);
        if (S_ISREG(st.st_mode)) {
            reports.push_back(f);
            EXPECT_EQ(st.st_mode & 0777, 0600u);
        }
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(rt::ReadFile(cwd + "/" + reports[0]).find("pid: " + std::to_string(child)), std::string::npos);
    simtmp::RestoreTmpDir();
}

// A stop that comes right after the start must end the thread, however late
// its body begins to run.
TEST(EnumThread, StopRightAfterStartEndsTheThread) {
    // Whether the body is already running when Stop arrives varies from round to round, so many
    // rounds with a new object each time cover both orders.
    for (int i = 0; i < 300; ++i) {
        CEnumThread t;
        ASSERT_TRUE(t.Start());
        t.Stop();
        EXPECT_FALSE(t.IsStarted());
    }
}
