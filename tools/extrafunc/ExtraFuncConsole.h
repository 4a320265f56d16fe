// The interactive loop of VTExtraFunc: one command line at a time from
// standard input, every outcome printed on standard output.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace vtextra {

// Runs until "quit" or the end of the input; the exit code (always 0).
int RunConsole(std::FILE *in);

// One command line (line end already removed); false for "quit".
bool RunCommandLine(const std::string &line);

void ShowGeneralHelp();
void ShowSpecCmdHelp(const std::string &command);

int HandleCmdEnumUSB(const std::vector<std::string> &vecArgs);
int HandleCmdEnumTCP(const std::vector<std::string> &vecArgs);
int HandleCmdSetLogEncryption(const std::vector<std::string> &vecArgs);
int HandleCmdSetTmpImgSavingMode(const std::vector<std::string> &vecArgs);
int HandleCmdDecryptLogFiles(const std::vector<std::string> &vecArgs);
int HandleCmdDecompressDecryptLogFiles(const std::vector<std::string> &vecArgs);
int HandleCmdRevertImgFiles(const std::vector<std::string> &vecArgs);
int HandleCmdSetLogLevel(const std::vector<std::string> &vecArgs);

} // namespace vtextra
