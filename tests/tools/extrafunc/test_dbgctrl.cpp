// The debug-control file as the tool writes it and the library reads it.
// This test's program has a folder of its own: the tool is installed beside
// it, where the library's reader looks.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "ef_test_util.h"
#include "runtime/EnumThread.h"
#include "runtime/VTTools.h"
#include "runtime/vt_secret_defaults.h"

namespace {

std::string DirOf(const std::string &withSlash)
{
    return withSlash.substr(0, withSlash.size() - 1);
}

TEST(DbgCtrlFile, LibraryReaderActsOnWhatTheToolWrites)
{
    const std::string tool = ef::InstallTool(DirOf(vtpq5x::VTGetModuleDir()));
    std::filesystem::remove_all(vtpq5x::VTGetModuleDir() + "cmdfile");
    struct Case
    {
        const char *line;
        int32_t code;
        const char *arg;
    } cases[] = {
        {"EnumUSB Start", vtpq5x::VT_DBG_START_USB_ENUM, ""},
        {"EnumUSB Stop", vtpq5x::VT_DBG_STOP_USB_ENUM, ""},
        {"EnumTCP Start", vtpq5x::VT_DBG_START_TCP_ENUM, ""},
        {"EnumTCP Stop", vtpq5x::VT_DBG_STOP_TCP_ENUM, ""},
        {"SetLogEncryption Off", vtpq5x::VT_DBG_LOG_ENCRYPTION_OFF, ""},
        {"SetLogEncryption On", vtpq5x::VT_DBG_LOG_ENCRYPTION_ON, ""},
        {"SetTmpImgSavingMode Original", vtpq5x::VT_DBG_TMPIMG_ORG_MODE, ""},
        {"SetTmpImgSavingMode Normal", vtpq5x::VT_DBG_TMPIMG_NOR_MODE, ""},
        {"SetLogLevel 2", vtpq5x::VT_DBG_SET_LOG_LEVEL, "2"},
        {"SetLogLevel +5", vtpq5x::VT_DBG_SET_LOG_LEVEL, "+5"},
        {"SetLogLevel 3-", vtpq5x::VT_DBG_SET_LOG_LEVEL, "3-"},
    };
    for (const Case &c : cases) {
        const ef::ToolRun run = ef::RunTool(tool, std::string(c.line) + "\nquit\n");
        ASSERT_EQ(run.status, 0) << c.line;
        ASSERT_TRUE(ef::Exists(vtpq5x::VTGetDbgCtrlFilePath())) << c.line << run.out;
        int32_t code = 0;
        char args[128] = {};
        EXPECT_EQ(vtpq5x::FunGetPrtDbgCtrlInfo(&code, args), 0);
        EXPECT_EQ(code, c.code) << c.line;
        EXPECT_STREQ(args, c.arg) << c.line;
        EXPECT_FALSE(ef::Exists(vtpq5x::VTGetDbgCtrlFilePath())) << "consumed: " << c.line;
    }
    // Of two writes before the reader looks, the later one counts.
    ef::RunTool(tool, "EnumUSB Start\nSetTmpImgSavingMode Normal\nquit\n");
    int32_t code = 0;
    char args[128] = {};
    vtpq5x::FunGetPrtDbgCtrlInfo(&code, args);
    EXPECT_EQ(code, vtpq5x::VT_DBG_TMPIMG_NOR_MODE);
    std::remove(tool.c_str());
}

// Deciphered by openssl under the debug-control key, the file is the
// instruction and its padding, nothing else.
TEST(DbgCtrlFile, FileIsPaddedSm4EcbUnderTheDebugControlKey)
{
    unsigned char key[16];
    vtsecret::BuildDbgCtrlKey(vtsecret::LoadSecretSetting(), key);
    const std::string hexKey = ef::Hex(key, 16);
    struct Case
    {
        const char *line;
        std::string plain;
    } cases[] = {
        {"EnumUSB Start", "StartUSBEnum" + std::string(4, '\x04')},
        {"SetTmpImgSavingMode Original", "SaveTmpImgInOrgMode" + std::string(13, '\x0d')},
        {"SetLogLevel 0003", "SetLogLevel 0003" + std::string(16, '\x10')}, // 16 bytes: a whole padding block
    };
    for (const Case &c : cases) {
        ef::TempDir dir;
        const std::string tool = ef::InstallTool(dir.path());
        ef::RunTool(tool, std::string(c.line) + "\nquit\n");
        const std::string file = dir / "cmdfile/VtPrtDbgCtrl";
        EXPECT_EQ(ef::ReadFile(file).size(), c.plain.size()) << c.line;
        const std::string plain =
            ef::Capture("openssl enc -d -sm4-ecb -nopad -K " + hexKey + " -in '" + file + "'");
        EXPECT_EQ(plain, c.plain) << c.line;
    }
}

TEST(DbgCtrlFile, FolderOrFileThatCannotBeWritten)
{
    ef::TempDir dir;
    const std::string tool = ef::InstallTool(dir.path());
    // "cmdfile" is a file: the folder cannot be made.
    ef::WriteFile(dir / "cmdfile", "keep");
    ef::ToolRun run = ef::RunTool(tool, "EnumUSB Start\nquit\n");
    EXPECT_EQ(run.replies[1], "[Func]:WriteToDbgCtrl [Err]:fail to call 'VTCreateDir' under [Path]: " +
                                  dir.path() + "/cmdfile/ \n");
    EXPECT_EQ(ef::ReadFile(dir / "cmdfile"), "keep");

    // The file's place is a folder: it cannot be opened.
    std::remove((dir / "cmdfile").c_str());
    mkdir((dir / "cmdfile").c_str(), 0755);
    mkdir((dir / "cmdfile/VtPrtDbgCtrl").c_str(), 0755);
    run = ef::RunTool(tool, "EnumUSB Start\nquit\n");
    EXPECT_EQ(run.replies[1],
              "[Func]:WriteToDbgCtrl [Err]:fail to call 'VTWriteFiledata' on [File]: " + dir.path() +
                  "/cmdfile/VtPrtDbgCtrl [Ret]:-2 [SysErr]:" + std::to_string(EISDIR) + "\n");

    // A write that fails is reported, not taken as written; the file an
    // earlier write left stays whole and no side file is left behind.
    rmdir((dir / "cmdfile/VtPrtDbgCtrl").c_str());
    ASSERT_EQ(ef::RunTool(tool, "EnumTCP Stop\nquit\n").status, 0);
    const std::string before = ef::ReadFile(dir / "cmdfile/VtPrtDbgCtrl");
    ASSERT_EQ(before.size(), 16u);
    ef::WriteFile(dir / "stdin.txt", "EnumUSB Start\nquit\n");
    // No file may grow past 0 bytes; the ignored signal makes the write fail
    // with EFBIG instead of ending the tool. Output goes through a pipe.
    ef::Shell("(trap '' XFSZ; ulimit -f 0; exec '" + tool + "' < '" + (dir / "stdin.txt") + "' 2>&1) | cat > '" +
              (dir / "stdout.txt") + "'");
    const std::string out = ef::ReadFile(dir / "stdout.txt");
    EXPECT_NE(out.find("[Func]:WriteToDbgCtrl [Err]:fail to call 'VTWriteFiledata' on [File]: " + dir.path() +
                       "/cmdfile/VtPrtDbgCtrl [Ret]:-3 [SysErr]:" + std::to_string(EFBIG) + "\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(ef::ReadFile(dir / "cmdfile/VtPrtDbgCtrl"), before);
    EXPECT_FALSE(ef::Exists(dir / "cmdfile/VtPrtDbgCtrl.new"));
}

// Links at the file's name or at its side name are replaced, never written
// through; a stale side file does not stop the write.
TEST(DbgCtrlFile, LinksAndStaleSideFilesAreReplaced)
{
    ef::TempDir dir;
    const std::string tool = ef::InstallTool(dir.path());
    mkdir((dir / "cmdfile").c_str(), 0755);
    ef::WriteFile(dir / "victim", "keep");
    ASSERT_EQ(symlink((dir / "victim").c_str(), (dir / "cmdfile/VtPrtDbgCtrl").c_str()), 0);
    ASSERT_EQ(symlink((dir / "victim2").c_str(), (dir / "cmdfile/VtPrtDbgCtrl.new").c_str()), 0);
    const ef::ToolRun run = ef::RunTool(tool, "EnumUSB Stop\nquit\n");
    EXPECT_EQ(run.replies[1], "[Func]:WriteToDbgCtrl [Info]:create file successfully \n");
    EXPECT_EQ(ef::ReadFile(dir / "victim"), "keep");
    EXPECT_FALSE(ef::Exists(dir / "victim2"));
    struct stat st {};
    ASSERT_EQ(lstat((dir / "cmdfile/VtPrtDbgCtrl").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(vtpq5x::VTDecryptFileToStr((dir / "cmdfile/VtPrtDbgCtrl").c_str()), "StopUSBEnum");
    EXPECT_FALSE(ef::Exists(dir / "cmdfile/VtPrtDbgCtrl.new"));

    // Stale regular side file.
    ef::WriteFile(dir / "cmdfile/VtPrtDbgCtrl.new", "stale stale stale stale");
    ef::RunTool(tool, "EnumTCP Start\nquit\n");
    EXPECT_EQ(vtpq5x::VTDecryptFileToStr((dir / "cmdfile/VtPrtDbgCtrl").c_str()), "StartTCPEnum");
    EXPECT_FALSE(ef::Exists(dir / "cmdfile/VtPrtDbgCtrl.new"));
}

// A reader looking while the tool writes finds no file or a whole one,
// never an empty or short file it would consume and lose.
TEST(DbgCtrlFile, PollerNeverSeesAPartFile)
{
    ef::TempDir dir;
    const std::string tool = ef::InstallTool(dir.path());
    const std::string file = dir / "cmdfile/VtPrtDbgCtrl";
    std::string input;
    for (int i = 0; i < 300; ++i)
        input += i % 2 ? "EnumUSB Start\n" : "SetTmpImgSavingMode Original\n";
    input += "quit\n";
    std::atomic<bool> done{false};
    std::atomic<int> bad{0}, seen{0};
    std::thread poller([&] {
        while (!done) {
            const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            char buf[64];
            const ssize_t n = read(fd, buf, sizeof buf);
            close(fd);
            ++seen;
            if (n != 16 && n != 32)
                ++bad;
        }
    });
    const ef::ToolRun run = ef::RunTool(tool, input);
    done = true;
    poller.join();
    EXPECT_EQ(run.status, 0);
    EXPECT_GT(seen.load(), 0);
    EXPECT_EQ(bad.load(), 0) << "of " << seen.load() << " looks";
}

TEST(DbgCtrlFile, MissingFolderIsMadeAndAnOldFileReplacedWhole)
{
    ef::TempDir dir;
    const std::string tool = ef::InstallTool(dir.path());
    ASSERT_FALSE(ef::Exists(dir / "cmdfile"));
    ef::RunTool(tool, "SetTmpImgSavingMode Original\nquit\n");
    ASSERT_EQ(ef::ReadFile(dir / "cmdfile/VtPrtDbgCtrl").size(), 32u);
    ef::RunTool(tool, "EnumUSB Start\nquit\n");
    const std::string file = dir / "cmdfile/VtPrtDbgCtrl";
    EXPECT_EQ(ef::ReadFile(file).size(), 16u);
    EXPECT_EQ(vtpq5x::VTDecryptFileToStr(file.c_str()), "StartUSBEnum");
}

} // namespace
