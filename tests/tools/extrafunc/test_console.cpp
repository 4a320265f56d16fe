// The console loop, its command table and argument checks, driven through
// the real program's standard input.
#include <gtest/gtest.h>

#include "ef_test_util.h"
#include "runtime/EnumThread.h"

namespace {

// Runs the installed console tool as a separate process, feeds it lines on standard input, and
// compares what it prints after each prompt with the exact expected text. Each test gets its own
// folder holding a copy of the tool, so the "cmdfile" folder the tool writes beside itself belongs
// to that test alone. RunTool splits the output at the prompts: replies[0] is the banner,
// replies[1] answers the first line, and N prompts give N + 1 replies. Tests of commands that
// write an instruction then decipher the debug-control file and compare its text.
class ConsoleTest : public ::testing::Test
{
protected:
    std::string DbgFile() const { return dir / "cmdfile/VtPrtDbgCtrl"; }
    // The instruction in the debug-control file, as the library deciphers it.
    std::string Instruction() const { return vtpq5x::VTDecryptFileToStr(DbgFile().c_str()); }

    // Must stay declared before tool: members are initialised in declaration order, and tool's
    // initialiser copies the program into this folder. Its destructor removes the folder with
    // everything the runs left there.
    ef::TempDir dir;
    std::string tool = ef::InstallTool(dir.path());
};

// Compared with everything printed before the first prompt, standard error included, since RunTool
// merges the two streams.
const char *const kBanner = "Welcome to use this program. Please input '--help' to get help.\n"
                            "*Notice*:The file path cannot contain spaces!\n";
// The same reply serves every command that writes an instruction, so it does not tell which one
// was written; that takes a look at Instruction().
const char *const kWritten = "[Func]:WriteToDbgCtrl [Info]:create file successfully \n";

TEST_F(ConsoleTest, StartsWithTheBannerAndEndsOnQuitOrEndOfInput)
{
    struct Case
    {
        const char *input;
        // When empty, input reaches the tool through a file; otherwise this shell redirection
        // replaces that file and input is not read.
        const char *redirect;
        // Prompts the tool shows before it ends. Two empty lines give 3: one at the start and one
        // after each line, the last of which meets the end of input.
        size_t prompts;
    } cases[] = {
        {"quit\n", "", 1},
        {"quit now\n", "", 1},
        {"quit\r\n", "", 1}, // a console line end
        {"quit", "", 1},     // no line end at all
        {"", "", 1},         // end of input ends the program
        {"\n\n", "", 3},     // empty lines only show the prompt again
        {"", "<&-", 1},      // no standard input at all
        {"", "< /dev/null", 1},
    };
    for (const Case &c : cases) {
        // A run that hangs is killed after 30 s with status 124, so status 0 also shows that the
        // tool ended by itself.
        const ef::ToolRun run = ef::RunTool(tool, c.input, c.redirect);
        EXPECT_EQ(run.status, 0) << c.input;
        ASSERT_EQ(run.replies.size(), c.prompts + 1) << c.input << run.out;
        EXPECT_EQ(run.replies[0], kBanner);
        // Covers the replies between two prompts. With prompts = 1 there are none; with 3 it
        // checks replies[1] and replies[2], leaving replies[3] as the last.
        for (size_t i = 1; i < c.prompts; ++i)
            EXPECT_EQ(run.replies[i], "") << c.input;
        // quit ends without a message; end of input only closes the line.
        const std::string last = run.replies.back();
        EXPECT_TRUE(last == "" || last == "\n") << c.input << ": " << last;
    }
}

// The expected replies pin how a line is split and read. Each single blank separates, so two
// blanks make an empty first argument and a leading blank an empty command. Names are
// case-sensitive. A lone "-" passes as a number and reads as 0, and 99999999999 is held at
// 2147483647 before the range check.
TEST_F(ConsoleTest, ArgumentChecksAndMessages)
{
    struct Case
    {
        std::string line;
        std::string reply;
    } cases[] = {
        {"EnumUSB", "[Func]:HandleCmdEnumUSB [Err]:0 == vecArgs.size() \n"},
        {"EnumUSB  Start", "[Func]:HandleCmdEnumUSB [Err]:0 == vecArgs[0].length() \n"},
        {"EnumUSB start", "[Func]:HandleCmdEnumUSB [Err]:unrecognized argument: 'start'\n"},
        {"EnumTCP Begin", "[Func]:HandleCmdEnumTCP [Err]:unrecognized argument: 'Begin'\n"},
        {"SetLogEncryption on", "[Func]:HandleCmdSetLogEncryption [Err]:unrecognized argument: 'on'\n"},
        {"SetTmpImgSavingMode Raw",
         "[Func]:HandleCmdSetTmpImgSavingMode [Err]:unrecognized argument: 'Raw'\n"},
        {"DecryptLogFiles", "[Func]:HandleCmdDecryptLogFiles [Err]:0 == vecArgs.size() \n"},
        {"DecryptLogFilesEx  x",
         "[Func]:HandleCmdDecompressDecryptLogFiles [Err]:0 == vecArgs[0].length() \n"},
        {"RevertImgFiles", "[Func]:HandleCmdRevertImgFiles [Err]:0 == vecArgs.size() \n"},
        {"SetLogLevel", "[Func]:HandleCmdSetLogLevel [Err]:0 == vecArgs.size() \n"},
        {" EnumUSB Start", "[Func]:main [Err]:unrecognized command: ''\n"},
        {"enumusb Start", "[Func]:main [Err]:unrecognized command: 'enumusb'\n"},
        {"--version", "[Func]:main [Err]:unrecognized command: '--version'\n"},
        {"SetLogLevel 0", "[Func]:HandleCmdSetLogLevel [Err]:nLevel is out of [1, 5] [nLevel]:0 \n"},
        {"SetLogLevel 6", "[Func]:HandleCmdSetLogLevel [Err]:nLevel is out of [1, 5] [nLevel]:6 \n"},
        {"SetLogLevel -", "[Func]:HandleCmdSetLogLevel [Err]:nLevel is out of [1, 5] [nLevel]:0 \n"},
        {"SetLogLevel -3", "[Func]:HandleCmdSetLogLevel [Err]:nLevel is out of [1, 5] [nLevel]:-3 \n"},
        {"SetLogLevel 99999999999",
         "[Func]:HandleCmdSetLogLevel [Err]:nLevel is out of [1, 5] [nLevel]:2147483647 \n"},
        {"SetLogLevel 3.0",
         "[Func]:HandleCmdSetLogLevel [Err]:vecArgs[0] is not a valid number string [Str]:3.0 \n"},
        {"SetLogLevel x3",
         "[Func]:HandleCmdSetLogLevel [Err]:vecArgs[0] is not a valid number string [Str]:x3 \n"},
    };
    for (const Case &c : cases) {
        const ef::ToolRun run = ef::RunTool(tool, c.line + "\nquit\n");
        // Banner, reply to the line, and the rest after quit. ASSERT stops here because the next
        // check indexes replies.
        ASSERT_EQ(run.replies.size(), 3u) << c.line << run.out;
        EXPECT_EQ(run.replies[1], c.reply) << c.line;
        // A refused line must leave no instruction behind. The rows share one folder, so a file
        // written by one row would fail the later rows too.
        EXPECT_FALSE(ef::Exists(DbgFile())) << c.line;
    }
}

TEST_F(ConsoleTest, SwitchAndLevelCommandsWriteTheirInstruction)
{
    struct Case
    {
        const char *line;
        const char *instruction;
    } cases[] = {
        {"EnumUSB Start", "StartUSBEnum"},
        {"EnumUSB Start ", "StartUSBEnum"}, // a trailing blank gives an ignored empty word
        {"EnumUSB Start Stop", "StartUSBEnum"},
        {"EnumUSB Stop", "StopUSBEnum"},
        {"EnumTCP Start", "StartTCPEnum"},
        {"EnumTCP Stop", "StopTCPEnum"},
        {"SetLogEncryption Off", "SetLogEncryptionOff"},
        {"SetLogEncryption On", "SetLogEncryptionOn"},
        {"SetTmpImgSavingMode Original", "SaveTmpImgInOrgMode"},
        {"SetTmpImgSavingMode Normal", "SaveTmpImgInNorMode"},
        {"SetLogLevel 3", "SetLogLevel 3"},
        {"SetLogLevel +3", "SetLogLevel +3"},
        {"SetLogLevel 3-", "SetLogLevel 3-"}, // the level as typed, not as read
        {"SetLogLevel 5 9", "SetLogLevel 5"},
    };
    for (const Case &c : cases) {
        const ef::ToolRun run = ef::RunTool(tool, std::string(c.line) + "\nquit\n");
        ASSERT_EQ(run.replies.size(), 3u) << c.line << run.out;
        EXPECT_EQ(run.replies[1], kWritten) << c.line;
        EXPECT_EQ(Instruction(), c.instruction) << c.line;
        // Neighbouring rows expect the same instruction, such as the first three with
        // StartUSBEnum; without the removal a row that wrote nothing could pass on the file of the
        // row before.
        std::remove(DbgFile().c_str());
    }
}

TEST_F(ConsoleTest, HelpTexts)
{
    const ef::ToolRun general = ef::RunTool(tool, "--help more words\nquit\n");
    ASSERT_EQ(general.replies.size(), 3u);
    // Compared byte for byte, so the spelling and column padding here must match the tool's output
    // exactly.
    EXPECT_EQ(general.replies[1],
              "Usage:[--version] [--help] <command> [<args>]\n"
              "The available commands are listed bellow:\n"
              "EnumUSB                    - enum usb printer.\n"
              "EnumTCP                    - enum network printer.\n"
              "SetLogEncryption           - set log encrytion on/off.\n"
              "SetTmpImgSavingMode        - set the temperary image and print data saving mode.\n"
              "DecryptLogFiles            - decrypt the log file(s).\n"
              "DecryptLogFilesEx          - decompress and decrypt the log file(s).\n"
              "RevertImgFiles             - revert the image file(s).\n"
              "To see arguments of each command please input <command> --help. e.g. 'EnumUSB --help'.\n"
              "*Notice*:The file path cannot contain spaces!\n"
              "Press 'quit' to exit the program.\n");

    struct Case
    {
        const char *command;
        const char *first;
        // Line ends in the whole reply, the first line included: SetLogLevel has 6, its heading
        // plus five levels.
        size_t lines;
    } cases[] = {
        {"EnumUSB", "arg[0]                   - action type. valid value:'Start/Stop'.\n", 3},
        {"EnumTCP", "arg[0]                   - action type. valid value:'Start/Stop'.\n", 3},
        {"SetLogEncryption", "arg[0]                   - action type. valid value:'On/Off'.\n", 3},
        {"SetTmpImgSavingMode", "arg[0]                   - saving mode. valid value:Original/Normal.\n", 3},
        {"DecryptLogFiles", "arg[0]                   - path including encrypted log file(s).\n", 1},
        {"DecryptLogFilesEx",
         "arg[0]                   - path including decompress and encrypted log file(s).\n", 1},
        {"RevertImgFiles", "arg[0]                   - path including customized processed image file(s).\n",
         1},
        {"SetLogLevel", "arg[0]                   - log level. valid value range:[1,5]\n", 6},
    };
    for (const Case &c : cases) {
        const ef::ToolRun run = ef::RunTool(tool, std::string(c.command) + " --help\nquit\n");
        ASSERT_EQ(run.replies.size(), 3u) << c.command;
        const std::string &reply = run.replies[1];
        EXPECT_EQ(reply.substr(0, std::strlen(c.first)), c.first) << c.command;
        EXPECT_EQ(static_cast<size_t>(std::count(reply.begin(), reply.end(), '\n')), c.lines) << c.command;
        EXPECT_FALSE(ef::Exists(DbgFile())) << c.command;
    }
    // The loop checks only the first line and the line count; here the level list is compared in
    // full.
    const ef::ToolRun level = ef::RunTool(tool, "SetLogLevel --help\nquit\n");
    EXPECT_EQ(level.replies[1], "arg[0]                   - log level. valid value range:[1,5]\n"
                                "1                        - <disable>.\n"
                                "2                        - <error>.\n"
                                "3                        - <warning>.\n"
                                "4                        - <info>.\n"
                                "5                        - <debug>.\n");
}

// 3000 characters arrive as 2047 and then 953, and each piece is run as a command of its own. With
// quit that makes three prompts, hence four replies.
TEST_F(ConsoleTest, LongLineIsReadInPiecesOf2047Bytes)
{
    const std::string word(3000, 'x');
    const ef::ToolRun run = ef::RunTool(tool, word + "\nquit\n");
    ASSERT_EQ(run.replies.size(), 4u) << run.out.size();
    EXPECT_EQ(run.replies[1], "[Func]:main [Err]:unrecognized command: '" + word.substr(0, 2047) + "'\n");
    EXPECT_EQ(run.replies[2], "[Func]:main [Err]:unrecognized command: '" + word.substr(2047) + "'\n");
}

TEST_F(ConsoleTest, EveryCommandReturnsToThePrompt)
{
    // Failures and successes in one session: the loop goes on after each.
    const ef::ToolRun run = ef::RunTool(tool, "EnumUSB\n"
                                              "DecryptLogFiles /nonexistent/folder\n"
                                              "EnumUSB Stop\n"
                                              "bogus\n"
                                              "SetLogLevel 4\n"
                                              "quit\n"
                                              "EnumUSB Start\n");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.replies.size(), 7u) << run.out;
    // A folder that does not exist is reported as a finished run with zero files, not as an error.
    EXPECT_EQ(
        run.replies[2],
        "[Func]:Oper_HandleCmdDecryptLogFiles [Info]:log files have been decrypted [Total]:0 [Success]:0 "
        "[Failed]:0.\n");
    EXPECT_EQ(run.replies[3], kWritten);
    EXPECT_EQ(run.replies[5], kWritten);
    // Sixth prompt, answered by quit. The file then holds only the level instruction: it replaced
    // the earlier StopUSBEnum, and a run of the last line would have left StartUSBEnum.
    EXPECT_EQ(run.replies[6], "");
    // The line after quit is never run.
    EXPECT_EQ(Instruction(), "SetLogLevel 4");
}

} // namespace
