// File, path, time and system utilities.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <locale.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#include "runtime/VTClock.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

namespace {

VTRESULT CopyPathOut(const std::string& text, char* buffer, int32_t* length) {
    std::string s = VTReplaceAll(text, "\\", "/");
    if (s.size() + 1 > static_cast<size_t>(*length)) {
        const int32_t need = static_cast<int32_t>(s.size() + 1);
        *length = need;
        return COMM_ERROR_CODE_BUFFER_LEN_NOT_ENOUGH;
    }
    std::memcpy(buffer, s.c_str(), s.size() + 1);
    *length = static_cast<int32_t>(s.size());
    return 0;
}

bool CheckBuffer(char* buffer, int32_t* length) {
    if (!buffer || !length || *length < 1) return false;
    std::memset(buffer, 0, static_cast<size_t>(*length));
    return true;
}

// A directory that only this user may use: created 0700, or an existing one
// that is a real directory (not a link) owned by us, tightened to 0700.
bool EnsurePrivateDir(const std::string& dir) {
    if (mkdir(dir.c_str(), 0700) == 0) return true;
    if (errno != EEXIST) return false;
    struct stat st;
    if (lstat(dir.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
        errno = EPERM;
        return false;
    }
    if ((st.st_mode & 077) != 0 && chmod(dir.c_str(), 0700) != 0) return false;
    return true;
}

}  // namespace

VTRESULT VTLoadLibrary(const char* utf8Path, void** module) {
    if (!utf8Path || !module) return COMM_ERROR_CODE_NULL_POINT;
    if (!VTIsUtf8String(utf8Path)) return COMM_ERROR_CODE_NOT_UTF8_STRING;
    void* h = dlopen(utf8Path, RTLD_NOW | RTLD_LOCAL);
    if (!h) return VTMakeResult(PRTTOOLS_ERROR_LOAD_LIBRARY_FAILED, ENOENT);
    *module = h;
    return 0;
}

VTRESULT VTGetProcAddress(void* module, const char* name, void** address) {
    if (!address) return COMM_ERROR_CODE_NULL_POINT;
    if (!module || !name) return VTMakeResult(PRTTOOLS_ERROR_GET_PROC_ADDR_FAILED, EINVAL);
    dlerror();
    void* p = dlsym(module, name);
    if (!p) return VTMakeResult(PRTTOOLS_ERROR_GET_PROC_ADDR_FAILED, ENOENT);
    *address = p;
    return 0;
}

VTRESULT VTFreeLibrary(void* module) {
    if (!module) return COMM_ERROR_CODE_NULL_POINT;
    if (dlclose(module) != 0) return VTMakeResult(PRTTOOLS_ERROR_FREE_LIBRARY_FAILED, EINVAL);
    return 0;
}

VTRESULT VTTlsFree(uint32_t slot) {
    const int rc = pthread_key_delete(static_cast<pthread_key_t>(slot));
    if (rc != 0) return VTMakeResult(PRTTOOLS_ERROR_TLS_FREE_FAILED, static_cast<uint32_t>(rc));
    return 0;
}

std::string VTGetUserTempRoot() {
    const char* env = std::getenv("TMPDIR");
    std::string base = (env && env[0] == '/') ? env : "/tmp";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    std::string dir = base + "/vtsdk-" + std::to_string(static_cast<unsigned long>(geteuid()));
    if (!EnsurePrivateDir(dir)) return std::string();
    return dir + "/";
}

VTRESULT VTGetTempPath(char* buffer, int32_t* length) {
    if (!CheckBuffer(buffer, length)) return PRTTOOLS_ERROR_PARAMETER_INVALID;
    const std::string dir = VTGetUserTempRoot();
    if (dir.empty()) return VTMakeSysResult(PRTTOOLS_ERROR_GET_TEMP_PATH_FAILED);
    return CopyPathOut(dir, buffer, length);
}

VTRESULT VTGetExePath(char* buffer, int32_t* length) {
    if (!CheckBuffer(buffer, length)) return PRTTOOLS_ERROR_PARAMETER_INVALID;
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return VTMakeSysResult(PRTTOOLS_ERROR_GET_MODULE_FILE_NAME_FAILED);
    path[n] = 0;
    return CopyPathOut(path, buffer, length);
}

VTRESULT VTGetModulePath(char* buffer, int32_t* length) {
    if (!CheckBuffer(buffer, length)) return PRTTOOLS_ERROR_PARAMETER_INVALID;
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&VTGetModulePath), &info) == 0)
        return VTMakeResult(PRTTOOLS_ERROR_GET_SELF_MODULE_FAILED, ENOENT);
    if (!info.dli_fname || !*info.dli_fname)
        return VTMakeResult(PRTTOOLS_ERROR_GET_MODULE_FILE_NAME_FAILED, ENOENT);
    std::string path = info.dli_fname;
    // The main program's own objects give argv[0]-style names: resolve them.
    char real[4096];
    if (realpath(path.c_str(), real)) path = real;
    return CopyPathOut(path, buffer, length);
}

uintptr_t VTGetSelfModuleBase() {
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&VTGetSelfModuleBase), &info) == 0) return 0;
    return reinterpret_cast<uintptr_t>(info.dli_fbase);
}

std::string VTGetModuleDir() {
    char buf[10240];
    int32_t len = sizeof buf;
    if (VTGetModulePath(buf, &len) != 0) return "/";
    std::string path(buf);
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return slash == 0 ? "/" : path;
    return path.substr(0, slash + 1);
}

VTRESULT VTGetLastErrorString(uint32_t errorNumber, char* buffer, int32_t* length) {
    if (!CheckBuffer(buffer, length)) return PRTTOOLS_ERROR_PARAMETER_INVALID;
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (!c) return PRTTOOLS_ERROR_GET_ERROR_MESSAGE_FAILED;
    std::string text = strerror_l(static_cast<int>(errorNumber), c);
    freelocale(c);
    if (text.empty() || text.compare(0, 13, "Unknown error") == 0)
        return PRTTOOLS_ERROR_GET_ERROR_MESSAGE_FAILED;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return CopyPathOut(text, buffer, length);
}

// ---- dates and times
namespace {
struct LocalNow {
    struct tm tm;
    int ms;
    bool ok;
};
LocalNow Now() {
    LocalNow n{};
    const int64_t wall = VTGetClock().WallMs();
    time_t secs = static_cast<time_t>(wall / 1000);
    n.ms = static_cast<int>(wall % 1000);
    if (n.ms < 0) {
        n.ms += 1000;
        --secs;
    }
    n.ok = localtime_r(&secs, &n.tm) != nullptr;
    return n;
}
}  // namespace

void VTGetDateAndTime(std::string& date, std::string& time) {
    const LocalNow n = Now();
    date = VTFormatString("%02d-%02d-%02d", n.tm.tm_year + 1900, n.tm.tm_mon + 1, n.tm.tm_mday);
    time = VTFormatString("%02d:%02d:%02d:%03d", n.tm.tm_hour, n.tm.tm_min, n.tm.tm_sec, n.ms);
}

std::string VTGetTimeStrings(std::string& date, std::string& time) {
    const LocalNow n = Now();
    const int y = n.tm.tm_year + 1900, mo = n.tm.tm_mon + 1, d = n.tm.tm_mday;
    date = VTFormatString("%02d-%02d-%02d", y, mo, d);
    time = VTFormatString("%02d:%02d:%02d.%03d", n.tm.tm_hour, n.tm.tm_min, n.tm.tm_sec, n.ms);
    return VTFormatString("%02d%02d%02d%02d%02d%02d%03d", y, mo, d, n.tm.tm_hour, n.tm.tm_min,
                          n.tm.tm_sec, n.ms);
}

std::string VTGetDateTimeText() {
    const LocalNow n = Now();
    return VTFormatString("%02d-%02d-%02d ", n.tm.tm_year + 1900, n.tm.tm_mon + 1, n.tm.tm_mday) +
           VTFormatString("%02d:%02d:%02d.%03d", n.tm.tm_hour, n.tm.tm_min, n.tm.tm_sec, n.ms);
}

int32_t VTGetTimeText(char* date, int32_t* dateCapacity, char* time, int32_t* timeCapacity,
                      int32_t mode) {
    if (!date || !dateCapacity || !time || !timeCapacity) return -1;
    const LocalNow n = Now();
    if (!n.ok) return -2;
    const int y = n.tm.tm_year + 1900, mo = n.tm.tm_mon + 1, d = n.tm.tm_mday;
    std::string ds, ts;
    if (mode == 2) {
        ds = VTFormatString("%04d%02d%02d", y, mo, d);
        ts = VTFormatString("%02d%02d%02d%03d", n.tm.tm_hour, n.tm.tm_min, n.tm.tm_sec, n.ms);
    } else {
        ds = VTFormatString("%04d-%02d-%02d", y, mo, d);
        ts = VTFormatString("%02d:%02d:%02d.%03d", n.tm.tm_hour, n.tm.tm_min, n.tm.tm_sec, n.ms);
    }
    // A capacity that does not exceed the text's length is refused whole.
    if (*dateCapacity <= static_cast<int32_t>(ds.size()) ||
        *timeCapacity <= static_cast<int32_t>(ts.size()))
        return -3;
    std::memcpy(date, ds.c_str(), ds.size() + 1);
    std::memcpy(time, ts.c_str(), ts.size() + 1);
    return 0;
}

std::string VTGetTimeStamp() {
    char d[64], t[64];
    int32_t dc = 63, tc = 63;
    if (VTGetTimeText(d, &dc, t, &tc, 2) != 0) return std::string();
    return std::string(d) + t;
}

std::string VTGetTodayText() {
    const LocalNow n = Now();
    return VTFormatString("%04d-%02d-%02d", n.tm.tm_year + 1900, n.tm.tm_mon + 1, n.tm.tm_mday);
}

int32_t VTDaysBetween(const std::string& from, const std::string& to) {
    int y1, m1, d1, y2, m2, d2;
    if (std::sscanf(from.c_str(), "%d-%d-%d", &y1, &m1, &d1) != 3) return -1;
    if (std::sscanf(to.c_str(), "%d-%d-%d", &y2, &m2, &d2) != 3) return -1;
    struct tm a{}, b{};
    a.tm_year = y1 - 1900;
    a.tm_mon = m1 - 1;
    a.tm_mday = d1;
    a.tm_isdst = 0;
    b.tm_year = y2 - 1900;
    b.tm_mon = m2 - 1;
    b.tm_mday = d2;
    b.tm_isdst = 0;
    const time_t ta = mktime(&a);
    const time_t tb = mktime(&b);
    if (ta == static_cast<time_t>(-1) || tb == static_cast<time_t>(-1)) return -1;
    if (ta > tb) return -1;
    return static_cast<int32_t>((tb - ta) / 24 / 3600);
}

// ---- file system
VTRESULT VTIsPathExist(const std::string& path) {
    if (!VTIsUtf8String(path)) return COMM_ERROR_CODE_NOT_UTF8_STRING;
    struct stat st;
    if (path.empty()) return VTMakeResult(PRTTOOLS_ERROR_ACCESS_FAILED, ENOENT);
    if (lstat(path.c_str(), &st) != 0) return VTMakeSysResult(PRTTOOLS_ERROR_ACCESS_FAILED);
    return 0;
}

VTRESULT VTIsPathWritable(const std::string& path) {
    if (!VTIsUtf8String(path)) return COMM_ERROR_CODE_NOT_UTF8_STRING;
    std::string p = VTReplaceAll(path, "\\", "/");
    if (p.empty()) return PRTTOOLS_ERROR_EMPTY_STRING;
    if (p.find('/') == std::string::npos) p = "./" + p;
    if (access(p.c_str(), R_OK | W_OK) != 0) return PRTTOOLS_ERROR_ACCESS_FAILED;
    return 0;
}

VTRESULT VTCreateDir(const std::string& path, unsigned mode) {
    if (!VTIsUtf8String(path)) return COMM_ERROR_CODE_NOT_UTF8_STRING;
    const std::string p = VTReplaceAll(path, "\\", "/");
    if (p.empty() || p.find('/') == std::string::npos) return PRTTOOLS_ERROR_PARAMETER_INVALID;
    for (size_t pos = p.find('/'); pos != std::string::npos; pos = p.find('/', pos + 1)) {
        const std::string part = p.substr(0, pos);
        if (part.empty() || VTIsPathExist(part) == 0) continue;
        if (mkdir(part.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST)
            return VTMakeSysResult(PRTTOOLS_ERROR_MAKE_DIR_FAILED);
    }
    if (VTIsPathExist(p) != 0 && mkdir(p.c_str(), static_cast<mode_t>(mode)) != 0 &&
        errno != EEXIST)
        return VTMakeSysResult(PRTTOOLS_ERROR_MAKE_DIR_FAILED);
    struct stat st;
    if (stat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return PRTTOOLS_ERROR_MAKE_DIR_FAILED;
    return 0;
}

uint32_t VTGetDirEntries(const char* path, std::vector<std::string>* dirs,
                         std::vector<std::string>* files) {
    if (!path) return PRTTOOLS_ERROR_PARAMETER_INVALID;
    if (!VTIsUtf8String(path)) return COMM_ERROR_CODE_NOT_UTF8_STRING;
    const int fd = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return PRTTOOLS_ERROR_OPEN_DIR_FAILED;
    DIR* d = fdopendir(fd);
    if (!d) {
        close(fd);
        return PRTTOOLS_ERROR_OPEN_DIR_FAILED;
    }
    while (struct dirent* e = readdir(d)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
        }
        // Links and special files are neither: nothing here follows them.
        if (type == DT_DIR && dirs) dirs->push_back(e->d_name);
        else if (type == DT_REG && files) files->push_back(e->d_name);
    }
    closedir(d);
    return 0;
}

namespace {
// Removes everything under the directory open as dirfd, without following links.
void RemoveTreeAt(int dirfd) {
    DIR* d = fdopendir(dirfd);
    if (!d) {
        close(dirfd);
        return;
    }
    while (struct dirent* e = readdir(d)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
        struct stat st;
        if (fstatat(dirfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            const int sub = openat(dirfd, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0) RemoveTreeAt(sub);
            unlinkat(dirfd, e->d_name, AT_REMOVEDIR);
        } else {
            unlinkat(dirfd, e->d_name, 0);
        }
    }
    closedir(d);
}
}  // namespace

VTRESULT VTRemoveDir(const std::string& path) {
    if (!VTIsUtf8String(path)) return COMM_ERROR_CODE_NOT_UTF8_STRING;
    const std::string p = VTReplaceAll(path, "\\", "/");
    const int fd = open(p.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return VTMakeSysResult(PRTTOOLS_ERROR_OPEN_DIR_FAILED);
    RemoveTreeAt(fd);
    rmdir(p.c_str());
    return 0;
}

VTRESULT VTRemovePath(const std::string& path) {
    if (!VTIsUtf8String(path)) return COMM_ERROR_CODE_NOT_UTF8_STRING;
    const std::string p = VTReplaceAll(path, "\\", "/");
    struct stat st;
    if (p.empty() || lstat(p.c_str(), &st) != 0)
        return VTMakeResult(PRTTOOLS_ERROR_OPEN_DIR_FAILED, p.empty() ? ENOENT : errno);
    std::string name = p;
    while (name.size() > 1 && name.back() == '/') name.pop_back();
    const size_t slash = name.rfind('/');
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    if (S_ISDIR(st.st_mode) && base != "." && base != "..") return VTRemoveDir(p);
    unlink(p.c_str());
    return 0;
}

// ---- ids
std::string VTGetProcessIdStr() {
    return VTFormatString("%lld", static_cast<long long>(getpid()));
}

bool VTIsDebuggerAttached() {
    FILE* f = std::fopen("/proc/self/status", "re");
    if (!f) return false;
    char line[256];
    long tracer = 0;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "TracerPid:", 10) == 0) {
            tracer = std::strtol(line + 10, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return tracer != 0;
}

uint64_t VTGetThreadId() {
    static thread_local uint64_t tid = static_cast<uint64_t>(syscall(SYS_gettid));
    return tid;
}

std::string VTGetThreadIdStr() {
    return VTFormatString("%lld", static_cast<long long>(VTGetThreadId()));
}

// ---- files
namespace {
// Opens a regular file for reading; -1 when it is missing, not a regular
// file or unreadable. size gets its length.
int OpenRegular(const char* path, off_t& size) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = EISDIR;
        return -1;
    }
    size = st.st_size;
    return fd;
}

ssize_t ReadAll(int fd, unsigned char* buf, size_t n) {
    size_t got = 0;
    while (got < n) {
        const ssize_t r = read(fd, buf + got, n - got);
        if (r < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (r == 0) break;
        got += static_cast<size_t>(r);
    }
    return static_cast<ssize_t>(got);
}
}  // namespace

VTRESULT VTReadFileData(const char* path, unsigned char** data, int32_t* length) {
    if (!path || !data || !length) return COMM_ERROR_CODE_NULL_POINT;
    *data = nullptr;
    off_t size = 0;
    const int fd = OpenRegular(path, size);
    if (fd < 0) return PRTTOOLS_ERROR_OPEN_FILE_FAILED;
    if (size < 1) {
        close(fd);
        return COMM_ERROR_CODE_FILE_DATA_EMPTY;
    }
    if (size >= INT32_MAX) {
        close(fd);
        return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    }
    unsigned char* buf = static_cast<unsigned char*>(std::calloc(static_cast<size_t>(size) + 1, 1));
    if (!buf) {
        close(fd);
        return COMM_ERROR_CODE_ALLOC_MEMORY_FAILED;
    }
    const ssize_t got = ReadAll(fd, buf, static_cast<size_t>(size));
    close(fd);
    // A short or failed read is no file's data: a cut image must not pass.
    if (got != static_cast<ssize_t>(size)) {
        std::free(buf);
        *length = 0;
        return got == 0 ? COMM_ERROR_CODE_FILE_DATA_EMPTY : PRTTOOLS_ERROR_OPEN_FILE_FAILED;
    }
    *data = buf;
    *length = static_cast<int32_t>(got);
    return 0;
}

int32_t VTReadWholeFile(const char* path, unsigned char** data) {
    if (!path || !data) return -1;
    *data = nullptr;
    off_t size = 0;
    const int fd = OpenRegular(path, size);
    if (fd < 0) return -2;
    if (size <= 0 || size >= INT32_MAX) {
        close(fd);
        return size <= 0 ? 0 : -3;
    }
    unsigned char* buf = static_cast<unsigned char*>(std::calloc(static_cast<size_t>(size) + 1, 1));
    if (!buf) {
        close(fd);
        return -3;
    }
    const ssize_t got = ReadAll(fd, buf, static_cast<size_t>(size));
    close(fd);
    *data = buf;
    return static_cast<int32_t>(got < 0 ? 0 : got);
}

int32_t VTGetSystemLanguage() {
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* v : vars) {
        const char* s = std::getenv(v);
        if (s && *s) return (s[0] == 'z' && s[1] == 'h') ? 0 : 1;
    }
    return 1;
}

int& VTSecretExchangeDepth() {
    thread_local int depth = 0;
    return depth;
}

}  // namespace vtpq5x
