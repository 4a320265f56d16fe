#include "DbgCtrlFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>

#include "runtime/VTLogCipher.h"
#include "runtime/VTTools.h"

namespace vtextra {

// Beside the file, in the same folder, so the final rename stays on one file system.
const char *const kSideSuffix = ".new";

std::string VTGetModuleDir()
{
    char buf[4096];
    int32_t len = sizeof buf;
    // The executable itself: the library's own lookup reads the module name,
    // which for a program is only what it was started as.
    if (vtpq5x::VTGetExePath(buf, &len) != 0)
        return "/";
    const std::string path(buf);
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return "/";
    return path.substr(0, slash + 1);
}

int32_t VTWriteFiledata(const char *path, const unsigned char *data, int32_t len)
{
    if (!path || !data || len < 0)
        return -1;
    // The library's poller removes whatever it finds at the name, an empty
    // file too: the content is written under a side name and moved over the
    // name in one step, so the poller sees either no file or the whole one.
    const std::string side = std::string(path) + kSideSuffix;
    if (unlink(side.c_str()) != 0 && errno != ENOENT)
        return -2;
    const int fd = open(side.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return -2;
    size_t done = 0;
    while (done < static_cast<size_t>(len)) {
        const ssize_t w = write(fd, data + done, static_cast<size_t>(len) - done);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            if (w == 0)
                errno = ENOSPC;
            break;
        }
        done += static_cast<size_t>(w);
    }
    bool ok = done == static_cast<size_t>(len);
    int err = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        unlink(side.c_str());
        errno = err;
        return -3;
    }
    // rename replaces a link standing at the name instead of following it.
    if (rename(side.c_str(), path) != 0) {
        err = errno;
        unlink(side.c_str());
        errno = err;
        return -2;
    }
    return 0;
}

int WriteToDbgCtrl(std::string instruction)
{
    const std::string dir = VTGetModuleDir() + "cmdfile/";
    if (vtpq5x::VTCreateDir(dir) != 0) {
        std::printf("[Func]:%s [Err]:%s %s \n", "WriteToDbgCtrl",
                    "fail to call 'VTCreateDir' under [Path]:", dir.c_str());
        return -1;
    }
    const int32_t l = static_cast<int32_t>(instruction.size());
    int32_t size = (l / 16 + 1) * 16;
    std::unique_ptr<unsigned char[]> buf(new (std::nothrow) unsigned char[static_cast<size_t>(size) + 1]());
    if (!buf || vtpq5x::VTVerifyCryptoEncode(reinterpret_cast<const unsigned char *>(instruction.data()), l,
                                             buf.get(), &size) != 0) {
        std::printf("[Func]:%s [Err]:%s \n", "WriteToDbgCtrl", "fail to call 'VTVerifyCryptoEncode'");
        return -1;
    }
    const std::string file = dir + "VtPrtDbgCtrl";
    const int32_t r = VTWriteFiledata(file.c_str(), buf.get(), size);
    if (r != 0) {
        std::printf("[Func]:%s [Err]:%s %s [Ret]:%d [SysErr]:%d\n", "WriteToDbgCtrl",
                    "fail to call 'VTWriteFiledata' on [File]:", file.c_str(), r, errno);
        return -1;
    }
    std::printf("[Func]:%s [Info]:%s \n", "WriteToDbgCtrl", "create file successfully");
    return 0;
}

} // namespace vtextra
