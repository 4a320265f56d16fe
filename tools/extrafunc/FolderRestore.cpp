#include "FolderRestore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "LogImgRestore.h"
#include "runtime/VTTools.h"

namespace vtextra {

using namespace vtpq5x;

namespace {

bool EndsWith(const std::string &s, const char *suffix)
{
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

bool IsLogName(const std::string &path)
{
    return EndsWith(path, ".txt") || EndsWith(path, ".TXT");
}

bool IsImgName(const std::string &path)
{
    return EndsWith(path, ".png") || EndsWith(path, ".PNG") || EndsWith(path, ".prn") ||
           EndsWith(path, ".PRN");
}

bool IsDir(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder of the command and its listing. The folder is opened as typed;
// every file in it is then reached through this handle only.
struct Folder
{
    std::string path;
    int fd = -1;
    std::vector<std::string> files;
    ~Folder()
    {
        if (fd >= 0)
            close(fd);
    }
};

// Common preparation; false (after the message) when the command must end.
bool Prepare(const char *func, const std::vector<std::string> &vecArgs, Folder &folder)
{
    if (vecArgs.empty()) {
        std::printf("[Func]:%s [Err]:%s \n", func, "0 == vecArgs.size()");
        return false;
    }
    folder.path = vecArgs[0];
    // A path that is not UTF-8 was typed in code page 936, unless a folder
    // of exactly those bytes exists: names on disk are taken as they are.
    if (!VTIsUtf8StringEx(folder.path.c_str()) && !IsDir(folder.path)) {
        const size_t size = 4 * folder.path.size() + 1;
        std::unique_ptr<char[]> buf(new (std::nothrow) char[size]());
        if (!buf) {
            std::printf("[Func]:%s [Err]:%s [%d].\n", func, "fail to new char", static_cast<int>(size));
            return false;
        }
        int32_t len = static_cast<int32_t>(size - 1);
        if (VTGB2312ToUtf8(folder.path.c_str(), buf.get(), &len) == 0)
            folder.path.assign(buf.get(), len);
    }
    folder.fd = open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.fd >= 0)
        VTListDirAt(folder.fd, nullptr, &folder.files);
    return true;
}

int Summary(const char *func, int total, int success, int failed)
{
    std::printf("[Func]:%s [Info]:%s [Total]:%d [Success]:%d [Failed]:%d.\n", func,
                "log files have been decrypted", total, success, failed);
    return 0;
}

struct Tally
{
    int total = 0;
    int success = 0;
    int failed = 0;
};

// One folder command: every file of the folder goes to step(folder, name,
// full path, tally), which counts it (or not) and returns false to end the
// run early; the summary follows.
template <class Step>
int ForEachFile(const char *func, const std::vector<std::string> &vecArgs, Step step)
{
    Folder folder;
    if (!Prepare(func, vecArgs, folder))
        return -1;
    Tally tally;
    tally.total = static_cast<int>(folder.files.size());
    for (const std::string &name : folder.files) {
        if (!step(folder, name, folder.path + "/" + name, tally))
            break;
    }
    return Summary(func, tally.total, tally.success, tally.failed);
}

} // namespace

uint32_t VTListDirAt(int dirfd, std::vector<std::string> *folders, std::vector<std::string> *files)
{
    const int fd = dup(dirfd);
    if (fd < 0)
        return PRTTOOLS_ERROR_OPEN_DIR_FAILED;
    DIR *d = fdopendir(fd);
    if (!d) {
        close(fd);
        return PRTTOOLS_ERROR_OPEN_DIR_FAILED;
    }
    rewinddir(d);
    while (struct dirent *e = readdir(d)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, ".."))
            continue;
        bool isDir = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN) {
            struct stat st;
            if (fstatat(dirfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            isDir = S_ISDIR(st.st_mode);
        }
        std::vector<std::string> *list = isDir ? folders : files;
        if (list)
            list->push_back(e->d_name);
    }
    closedir(d);
    return 0;
}

uint32_t VTListDir(const char *path, std::vector<std::string> *folders, std::vector<std::string> *files)
{
    if (!path)
        return PRTTOOLS_ERROR_PARAMETER_INVALID;
    if (!VTIsUtf8StringEx(path))
        return COMM_ERROR_CODE_NOT_UTF8_STRING;
    const int fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return PRTTOOLS_ERROR_OPEN_DIR_FAILED;
    const uint32_t r = VTListDirAt(fd, folders, files);
    close(fd);
    return r;
}

int Oper_HandleCmdDecryptLogFiles(const std::vector<std::string> &vecArgs)
{
    return ForEachFile("Oper_HandleCmdDecryptLogFiles", vecArgs,
                       [](const Folder &folder, const std::string &name, const std::string &full, Tally &t) {
                           if (full.size() >= 4 && IsLogName(full) && VTLogDecodeAt(folder.fd, name, full) == 0)
                               ++t.success;
                           else
                               ++t.failed;
                           return true;
                       });
}

int Oper_HandleCmdDecompressDecryptLogFiles(const std::vector<std::string> &vecArgs)
{
    return ForEachFile(
        "Oper_HandleCmdDecompressDecryptLogFiles", vecArgs,
        [](const Folder &folder, const std::string &name, const std::string &full, Tally &t) {
            if (full.size() < 4) {
                ++t.failed;
                return true;
            }
            if (!EndsWith(full, ".ex")) {
                if (IsLogName(full) && VTLogDecodeAt(folder.fd, name, full) == 0)
                    ++t.success;
                else
                    ++t.failed;
                return true;
            }
            const std::string inner = full.substr(0, full.size() - 3);
            if (IsLogName(inner)) {
                // Unpacked in memory and deciphered straight into the "_dec"
                // file: a file of the unpacked name already in the folder is
                // neither replaced nor removed.
                std::vector<unsigned char> records;
                if (name.size() > 3 && UnpackLogFileAt(folder.fd, name, records) == 0 &&
                    VTLogDecodeBytesAt(folder.fd, records, inner) == 0)
                    ++t.success;
                else
                    ++t.failed;
                return true;
            }
            // Not a log inside: the unpacked file is what is left of it.
            char nameBuf[2048] = {};
            DecompressLogFileAt(folder.fd, name, full, nameBuf, sizeof nameBuf);
            ++t.failed;
            return true;
        });
}

int Oper_HandleCmdRevertImgFiles(const std::vector<std::string> &vecArgs)
{
    return ForEachFile(
        "Oper_HandleCmdRevertImgFiles", vecArgs,
        [](const Folder &folder, const std::string &name, const std::string &full, Tally &t) {
            if (full.size() < 4)
                return true;
            if (!IsImgName(full)) {
                ++t.failed;
                return true;
            }
            std::u16string wide;
            const bool utf8 = VTIsUtf8StringEx(full.c_str());
            const VTRESULT conv = utf8 ? VTUtf8ToUnicode(full, wide) : VTGB2312ToUnicode(full.c_str(), wide);
            if (conv != 0) {
                std::printf(utf8 ? "error! [VTUtf8ToUnicode error]\n" : "error! [VTGB2312ToUnicode error]\n");
                t.failed = t.total - t.success;
                return false;
            }
            if (RevertImgFileAt(folder.fd, name, full) == 0)
                ++t.success;
            else
                ++t.failed;
            return true;
        });
}

} // namespace vtextra
