// The debug-control file as the tool writes it and the library reads it.
// This test's program has a folder of its own: the tool is installed beside
// it, where the library's reader looks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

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

    // A write that fails is reported, not taken as written.
    rmdir((dir / "cmdfile/VtPrtDbgCtrl").c_str());
    ASSERT_EQ(symlink("/dev/full", (dir / "cmdfile/VtPrtDbgCtrl").c_str()), 0);
    run = ef::RunTool(tool, "EnumUSB Start\nquit\n");
    EXPECT_EQ(run.replies[1],
              "[Func]:WriteToDbgCtrl [Err]:fail to call 'VTWriteFiledata' on [File]: " + dir.path() +
                  "/cmdfile/VtPrtDbgCtrl [Ret]:-3 [SysErr]:" + std::to_string(ENOSPC) + "\n");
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
