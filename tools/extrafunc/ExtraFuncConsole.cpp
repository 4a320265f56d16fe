#include "ExtraFuncConsole.h"

#include <cstring>

#include "DbgCtrlFile.h"
#include "FolderRestore.h"
#include "runtime/VTTools.h"

namespace vtextra {

namespace {

constexpr size_t kInputSize = 2048;

// The checks every handler makes first; true when the handler is done.
bool CommonChecks(const char *func, const char *command, const std::vector<std::string> &vecArgs)
{
    if (vecArgs.empty()) {
        std::printf("[Func]:%s [Err]:%s \n", func, "0 == vecArgs.size()");
        return true;
    }
    if (vecArgs[0].empty()) {
        std::printf("[Func]:%s [Err]:%s \n", func, "0 == vecArgs[0].length()");
        return true;
    }
    if (vecArgs[0] == "--help") {
        ShowSpecCmdHelp(command);
        return true;
    }
    return false;
}

int Switch(const char *func, const char *command, const std::vector<std::string> &vecArgs, const char *word1,
           const char *instruction1, const char *word2, const char *instruction2)
{
    if (CommonChecks(func, command, vecArgs))
        return 0;
    if (vecArgs[0] == word1)
        return WriteToDbgCtrl(instruction1);
    if (vecArgs[0] == word2)
        return WriteToDbgCtrl(instruction2);
    std::printf("[Func]:%s [Err]:%s '%s'\n", func, "unrecognized argument:", vecArgs[0].c_str());
    return 0;
}

using Handler = int (*)(const std::vector<std::string> &);

struct Command
{
    const char *word;
    Handler handler;
};

const Command kCommands[] = {
    {"EnumUSB", HandleCmdEnumUSB},
    {"EnumTCP", HandleCmdEnumTCP},
    {"SetLogEncryption", HandleCmdSetLogEncryption},
    {"SetTmpImgSavingMode", HandleCmdSetTmpImgSavingMode},
    {"DecryptLogFiles", HandleCmdDecryptLogFiles},
    {"DecryptLogFilesEx", HandleCmdDecompressDecryptLogFiles},
    {"RevertImgFiles", HandleCmdRevertImgFiles},
    {"SetLogLevel", HandleCmdSetLogLevel},
};

} // namespace

void ShowGeneralHelp()
{
    std::printf("Usage:[--version] [--help] <command> [<args>]\n");
    std::printf("The available commands are listed bellow:\n");
    std::printf("EnumUSB                    - enum usb printer.\n");
    std::printf("EnumTCP                    - enum network printer.\n");
    std::printf("SetLogEncryption           - set log encrytion on/off.\n");
    std::printf("SetTmpImgSavingMode        - set the temperary image and print data saving mode.\n");
    std::printf("DecryptLogFiles            - decrypt the log file(s).\n");
    std::printf("DecryptLogFilesEx          - decompress and decrypt the log file(s).\n");
    std::printf("RevertImgFiles             - revert the image file(s).\n");
    std::printf("To see arguments of each command please input <command> --help. e.g. 'EnumUSB --help'.\n");
    std::printf("*Notice*:The file path cannot contain spaces!\n");
    std::printf("Press 'quit' to exit the program.\n");
}

void ShowSpecCmdHelp(const std::string &command)
{
    if (command == "EnumUSB") {
        std::printf("arg[0]                   - action type. valid value:'Start/Stop'.\n");
        std::printf("Start                    - start to enumerate usb printer.\n");
        std::printf("Stop                     - stop enumerating usb printer.\n");
    } else if (command == "EnumTCP") {
        std::printf("arg[0]                   - action type. valid value:'Start/Stop'.\n");
        std::printf("Start                    - start to enumerate network printer.\n");
        std::printf("Stop                     - stop enumerating network printer.\n");
    } else if (command == "SetLogEncryption") {
        std::printf("arg[0]                   - action type. valid value:'On/Off'.\n");
        std::printf("On                       - print log without encryption.\n");
        std::printf("Off                      - print log under encryption.\n");
    } else if (command == "SetTmpImgSavingMode") {
        std::printf("arg[0]                   - saving mode. valid value:Original/Normal.\n");
        std::printf("Original                 - store image files as raw data.\n");
        std::printf("Normal                   - store image files in encrypted and compressed form.\n");
    } else if (command == "DecryptLogFiles") {
        std::printf("arg[0]                   - path including encrypted log file(s).\n");
    } else if (command == "DecryptLogFilesEx") {
        std::printf("arg[0]                   - path including decompress and encrypted log file(s).\n");
    } else if (command == "RevertImgFiles") {
        std::printf("arg[0]                   - path including customized processed image file(s).\n");
    } else if (command == "SetLogLevel") {
        std::printf("arg[0]                   - log level. valid value range:[1,5]\n");
        std::printf("1                        - <disable>.\n");
        std::printf("2                        - <error>.\n");
        std::printf("3                        - <warning>.\n");
        std::printf("4                        - <info>.\n");
        std::printf("5                        - <debug>.\n");
    }
}

int HandleCmdEnumUSB(const std::vector<std::string> &vecArgs)
{
    return Switch("HandleCmdEnumUSB", "EnumUSB", vecArgs, "Start", "StartUSBEnum", "Stop", "StopUSBEnum");
}

int HandleCmdEnumTCP(const std::vector<std::string> &vecArgs)
{
    return Switch("HandleCmdEnumTCP", "EnumTCP", vecArgs, "Start", "StartTCPEnum", "Stop", "StopTCPEnum");
}

int HandleCmdSetLogEncryption(const std::vector<std::string> &vecArgs)
{
    return Switch("HandleCmdSetLogEncryption", "SetLogEncryption", vecArgs, "Off", "SetLogEncryptionOff",
                  "On", "SetLogEncryptionOn");
}

int HandleCmdSetTmpImgSavingMode(const std::vector<std::string> &vecArgs)
{
    return Switch("HandleCmdSetTmpImgSavingMode", "SetTmpImgSavingMode", vecArgs, "Original",
                  "SaveTmpImgInOrgMode", "Normal", "SaveTmpImgInNorMode");
}

int HandleCmdDecryptLogFiles(const std::vector<std::string> &vecArgs)
{
    if (CommonChecks("HandleCmdDecryptLogFiles", "DecryptLogFiles", vecArgs))
        return 0;
    return Oper_HandleCmdDecryptLogFiles(vecArgs);
}

int HandleCmdDecompressDecryptLogFiles(const std::vector<std::string> &vecArgs)
{
    if (CommonChecks("HandleCmdDecompressDecryptLogFiles", "DecryptLogFilesEx", vecArgs))
        return 0;
    return Oper_HandleCmdDecompressDecryptLogFiles(vecArgs);
}

int HandleCmdRevertImgFiles(const std::vector<std::string> &vecArgs)
{
    if (CommonChecks("HandleCmdRevertImgFiles", "RevertImgFiles", vecArgs))
        return 0;
    return Oper_HandleCmdRevertImgFiles(vecArgs);
}

int HandleCmdSetLogLevel(const std::vector<std::string> &vecArgs)
{
    const char *func = "HandleCmdSetLogLevel";
    if (CommonChecks(func, "SetLogLevel", vecArgs))
        return 0;
    const std::string &arg = vecArgs[0];
    if (vtpq5x::VTIsDigitText(arg.c_str(), static_cast<int32_t>(arg.size())) != 0) {
        std::printf("[Func]:%s [Err]:%s [Str]:%s \n", func, "vecArgs[0] is not a valid number string",
                    arg.c_str());
        return 0;
    }
    // A sign, then the digits up to the first other character.
    const int32_t level = vtpq5x::VTStrToInt(arg, 0);
    if (level < 1 || level > 5) {
        std::printf("[Func]:%s [Err]:%s [nLevel]:%d \n", func, "nLevel is out of [1, 5]", level);
        return 0;
    }
    return WriteToDbgCtrl("SetLogLevel " + arg);
}

bool RunCommandLine(const std::string &line)
{
    if (line.empty())
        return true;
    std::vector<std::string> words;
    vtpq5x::VTSplitString(line, " ", &words, -1);
    if (words.empty())
        return true;
    const std::string &command = words[0];
    const std::vector<std::string> vecArgs(words.begin() + 1, words.end());
    for (const Command &c : kCommands) {
        if (command == c.word) {
            c.handler(vecArgs);
            return true;
        }
    }
    if (command == "--help") {
        ShowGeneralHelp();
        return true;
    }
    if (command == "quit")
        return false;
    std::printf("[Func]:%s [Err]:%s '%s'\n", "main", "unrecognized command:", command.c_str());
    return true;
}

int RunConsole(std::FILE *in)
{
    std::printf("Welcome to use this program. Please input '--help' to get help.\n");
    std::printf("*Notice*:The file path cannot contain spaces!\n");
    char buffer[kInputSize];
    for (;;) {
        std::memset(buffer, 0, sizeof buffer);
        std::printf("Please input>>");
        std::fflush(stdout);
        // No further input can come: end as "quit" does.
        if (!in || !std::fgets(buffer, sizeof buffer, in)) {
            std::printf("\n");
            std::fflush(stdout);
            return 0;
        }
        size_t len = std::strlen(buffer);
        if (len > 0 && buffer[len - 1] == '\n') {
            buffer[--len] = 0;
            // A console line end is carriage return and line feed.
            if (len > 0 && buffer[len - 1] == '\r')
                buffer[--len] = 0;
        }
        const bool more = RunCommandLine(std::string(buffer, len));
        std::fflush(stdout);
        if (!more)
            return 0;
    }
}

} // namespace vtextra
