// The folder commands: restore every log file or saved image of one folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vtextra {

// Lists the entries of a folder: sub-folders, and everything else (links
// included, listed as files and never followed). 0, 80100 no path, 102 not
// UTF-8, 80104 the folder cannot be opened.
uint32_t VTListDir(const char *path, std::vector<std::string> *folders, std::vector<std::string> *files);
uint32_t VTListDirAt(int dirfd, std::vector<std::string> *folders, std::vector<std::string> *files);

// Each takes the command's arguments (the first is the folder) and prints a
// summary line; 0 after it, -1 without arguments or memory.
int Oper_HandleCmdDecryptLogFiles(const std::vector<std::string> &vecArgs);
int Oper_HandleCmdDecompressDecryptLogFiles(const std::vector<std::string> &vecArgs);
int Oper_HandleCmdRevertImgFiles(const std::vector<std::string> &vecArgs);

} // namespace vtextra
