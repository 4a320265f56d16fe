/*
 * Collects log lines in memory per thread and writes them as one block when the thread's outermost
 * scope closes. PrtLogOpen readies the file, CMacroHelper raises and lowers the depth, PrtLogWrite
 * adds lines, and the flush at depth 0 sends them through Tidy to WriteFile. Mode 0 shares one
 * process file between the threads, mode 1 gives each thread its own. PrtLogOpen has to succeed
 * before a flush, since WriteFile opens nothing itself. A directory given to setLogOpt is taken up
 * by the next PrtLogOpen.
 */
#include "runtime/T710Log.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <memory>
#include <mutex>
#include <vector>

#include "runtime/T710Error.h"
#include "runtime/T710LocalText.h"
#include "runtime/VTClock.h"
#include "runtime/VTTools.h"

namespace t710 {
namespace {

// Slot 0 stays empty because the depth is raised before a name is stored, so depths 1 to 63 have
// names. Deeper scopes are still counted and logged, but their closing line has no name.
constexpr int kNameSlots = 64;
constexpr size_t kScopeCut = 255;
constexpr size_t kParamCut = 127;

std::string TempRoot();

// Process-wide settings and the shared file. logDir is the directory wanted, while openDir and
// openDate describe the process file that was last opened; PrtLogOpen compares them to see whether
// it must reopen. openDir is initialised from logDir, so logDir must stay declared before it.
struct LogGlobalInfo {
    LogGlobalInfo() : logDir(TempRoot() + "/"), openDir(logDir) {}
    virtual ~LogGlobalInfo() {
        if (processFile) std::fclose(processFile);
    }
    std::mutex fileMutex;
    FILE* processFile = nullptr;
    std::string processFolder;
    std::mutex dirMutex;
    std::string logDir;
    bool dirSet = false;
    std::string openDir;
    std::string openDate;
    std::string startupFolder;  // the folder written before any configuration
    int writeMode = 0;
    int maxLevel = 4;
    int retentionDays = 7;
};

LogGlobalInfo& Global() {
    static LogGlobalInfo info;
    return info;
}

std::mutex& OpenMutex() {
    static std::mutex m;
    return m;
}

// One thread's state: the number of open scopes, their names, the lines not yet flushed and, in
// mode 1, the file with the directory, date and folder it was opened for.
struct ThreadLogContext {
    ~ThreadLogContext() {
        if (threadFile) std::fclose(threadFile);
    }
    int depth = 0;
    int headerCount = 0;
    std::string names[kNameSlots];
    std::vector<std::string> lines;
    FILE* threadFile = nullptr;
    std::string fileDir;
    std::string fileDate;
    std::string fileFolder;
};

// Owns every thread's record until the library is unloaded.
struct TLSGlobal {
    virtual ~TLSGlobal() = default;
    std::mutex mutex;
    std::vector<std::unique_ptr<ThreadLogContext>> records;
};

TLSGlobal& Tls() {
    static TLSGlobal tls;
    return tls;
}

// Borrowed: the record belongs to Tls(), so a thread that ends does not destroy it or close its
// file.
thread_local ThreadLogContext* t_context = nullptr;

// The first call of a thread registers a record under the mutex; later calls return the cached
// pointer without locking. An exception while doing so becomes null, which callers report as
// SDK_libVTPrtLog_GET_TLS_FAILED or pass over.
ThreadLogContext* GetThreadLogContext() {
    if (t_context) return t_context;
    try {
        auto record = std::make_unique<ThreadLogContext>();
        std::lock_guard<std::mutex> lock(Tls().mutex);
        Tls().records.push_back(std::move(record));
        t_context = Tls().records.back().get();
    } catch (...) {
        return nullptr;
    }
    return t_context;
}

// Splits wall-clock milliseconds: 1700000000123 gives 1700000000 seconds, converted to local time,
// and 123 in millis.
struct tm LocalNow(int* millis) {
    const int64_t wall = vtpq5x::VTGetClock().WallMs();
    const time_t secs = static_cast<time_t>(wall / 1000);
    struct tm out {};
    localtime_r(&secs, &out);
    if (millis) *millis = static_cast<int>(wall % 1000);
    return out;
}

// This text starts the names of the dated folders, and DaysBetween parses the same layout when old
// ones are cleared.
std::string DateText() {
    struct tm t = LocalNow(nullptr);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return buf;
}

std::string TimeText() {
    int ms = 0;
    struct tm t = LocalNow(&ms);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d:%03d", t.tm_hour, t.tm_min, t.tm_sec, ms);
    return buf;
}

const char* LevelName(int level) {
    switch (level) {
    case kLogError: return "Error";
    case kLogWarning: return "Warning";
    case kLogInfo: return "Info";
    default: return "";
    }
}

// The per-user temp root, without its trailing slash.
std::string TempRoot() {
    std::string root = vtpq5x::VTGetUserTempRoot();
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root;
}

std::string Slashes(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

// lstat looks at a link itself, so a link to a directory does not count when the path has no slash
// at its end.
bool IsDir(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates the missing levels with mode 0700; false with the error number.
bool MakeDirs(const std::string& path, int* err) {
    *err = 0;
    const std::string p = Slashes(path);
    // A bare name is not created, and err stays 0. EnsureDir then leaves the answer to
    // DirWritable, which looks for the name in the working directory.
    if (p.empty() || p.find('/') == std::string::npos) return false;
    // The search starts at 1 to skip a leading slash: "/a/b/c" makes "/a" and "/a/b" here and the
    // last level after the loop. EEXIST is accepted because another thread or process may have
    // made the level in between.
    for (size_t at = p.find('/', 1); at != std::string::npos; at = p.find('/', at + 1)) {
        const std::string part = p.substr(0, at);
        if (!part.empty() && !IsDir(part) && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            *err = errno;
            return false;
        }
    }
    if (!IsDir(p) && mkdir(p.c_str(), 0700) != 0 && errno != EEXIST) {
        *err = errno;
        return false;
    }
    // EEXIST may also mean that something other than a directory has the name, so the result is
    // checked once more.
    return IsDir(p);
}

bool DirWritable(const std::string& path) {
    std::string p = Slashes(path);
    if (p.find('/') == std::string::npos) p = "./" + p;
    return IsDir(p) && access(p.c_str(), R_OK | W_OK) == 0;
}

// Every failure comes out as the one permission code, whether a level could not be made or the
// directory cannot be read and written.
int EnsureDir(const std::string& path) {
    int err = 0;
    if (!IsDir(path) && !MakeDirs(path, &err) && err == EACCES)
        return SDK_libVTPrtLog_PermissionDenied;
    return DirWritable(path) ? 0 : static_cast<int>(SDK_libVTPrtLog_PermissionDenied);
}

// Appends to a log file, never through a link, readable by the user alone.
FILE* OpenAppend(const std::string& path) {
    // O_APPEND puts each write at the current end of the file, and O_CLOEXEC keeps the descriptor
    // out of programs the host starts.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    FILE* f = fdopen(fd, "ab");
    // fdopen owns the descriptor only when it succeeds; otherwise it has to be closed here or it
    // leaks.
    if (!f) close(fd);
    return f;
}

// A library built from these sources may name its own folder (set at load).
std::string& DefaultFolderName() {
    static std::string name;
    return name;
}

// Without a set folder name, the host program names the folder: "/usr/bin/my.app" gives "myLog/"
// under the temp root. A leading dot is not taken for an extension, and "host" stands in when the
// link cannot be read.
std::string DefaultDir() {
    if (!DefaultFolderName().empty()) return TempRoot() + "/" + DefaultFolderName();
    char exe[4096];
    // readlink writes no terminator, so one byte is kept back for it.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string base = "host";
    if (n > 0) {
        exe[n] = '\0';
        base = exe;
        const size_t slash = base.rfind('/');
        if (slash != std::string::npos) base = base.substr(slash + 1);
        const size_t dot = base.rfind('.');
        if (dot != std::string::npos && dot > 0) base = base.substr(0, dot);
    }
    return TempRoot() + "/" + base + "Log/";
}

// The caller holds dirMutex. The closing slash is needed because PrtLogOpen appends the dated
// folder name directly. An empty directory stays empty, which makes PrtLogOpen choose DefaultDir.
void SetDirLocked(LogGlobalInfo& g, std::string dir) {
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
    g.logDir = dir;
    g.dirSet = true;
}

std::string HostPath() {
    char exe[1024];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return std::string();
    exe[n] = '\0';
    return exe;
}

std::string LibraryPath() {
    Dl_info info;
    const uintptr_t base = vtpq5x::VTGetSelfModuleBase();
    if (base == 0) return std::string();
    // dladdr on an address within this code names the module that contains it, which may be a
    // shared library and not the host program.
    if (dladdr(reinterpret_cast<void*>(&LibraryPath), &info) == 0 || !info.dli_fname) return std::string();
    return info.dli_fname;
}

std::string HeaderText() {
    // No Windows version to name here.
    std::string text = "unknown OperatingSystem.";
    text += sizeof(void*) == 8 ? " X64\n" : " X32\n";
    text += HostPath();
    text += "\n";
    text += LibraryPath();
    return text;
}

// Writes a finished block. A thread's own file needs no lock and keeps plain LF ends; the shared
// file is written under fileMutex, so blocks of different threads do not mix. Both are flushed at
// once, so the text has left the process's buffers when the call returns.
int WriteFile(const std::string& text) {
    LogGlobalInfo& g = Global();
    if (g.writeMode != 0) {
        ThreadLogContext* ctx = GetThreadLogContext();
        if (!ctx) return SDK_libVTPrtLog_GET_TLS_FAILED;
        if (!ctx->threadFile) return SDK_libVTPrtLog_FILE_NOT_OPENED;
        const bool ok = std::fwrite(text.data(), 1, text.size(), ctx->threadFile) == text.size();
        std::fflush(ctx->threadFile);
        return ok ? 0 : static_cast<int>(SDK_libVTPrtLog_WRITE_FILE_WRONG);
    }
    // The process file keeps the text-mode line ends of its origin: CR LF.
    std::string crlf;
    // Room for about one added CR per 32 characters; text with shorter lines only makes the string
    // grow.
    crlf.reserve(text.size() + text.size() / 32);
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    std::lock_guard<std::mutex> lock(g.fileMutex);
    if (!g.processFile) return SDK_libVTPrtLog_FILE_NOT_OPENED;
    const bool ok = std::fwrite(crlf.data(), 1, crlf.size(), g.processFile) == crlf.size();
    std::fflush(g.processFile);
    return ok ? 0 : static_cast<int>(SDK_libVTPrtLog_WRITE_FILE_WRONG);
}

// Finishes the lines of a block. An entry line with parameters gets its last comma turned into a
// parenthesis, as in "(int a:1,int b:2)", and one without any gets "()". A result line is moved to
// the end of the closing line of its scope.
void Tidy(std::vector<std::string>& lines, std::string& block) {
    std::vector<bool> dropped(lines.size(), false);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string& line = lines[i];
        const bool entry = line.find("{>>") != std::string::npos;
        if (entry && line.find('(') != std::string::npos && line.find(')') == std::string::npos &&
            !line.empty() && line.back() == ',')
            line.back() = ')';
        if (entry && line.find('(') == std::string::npos) line += "()";
        const size_t ret = line.find("ret:");
        if (ret != std::string::npos) {
            for (size_t j = i + 1; j < lines.size(); ++j) {
                // Result and closing line of one scope share the indentation, so "ret:" and "{<<"
                // start in the same column. This relies on equal prefixes: the same level name,
                // time width and depth. A result with no such closing line stays a line of its
                // own.
                if (lines[j].find("{<<") == ret) {
                    lines[j] += line.substr(ret);
                    dropped[i] = true;
                    break;
                }
            }
        }
    }
    // Moved lines are skipped in a second pass, so the indexes stay valid during the search above.
    // The blank line at the end separates blocks.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (dropped[i]) continue;
        block += lines[i];
        block += '\n';
    }
    block += '\n';
}

int Collect(int level, const std::string& scope, const std::string& text) {
    return PrtLogWrite(level, scope.c_str(), text.c_str(), false);
}

// Whole days from the date in a name to today: -2 when the name does not parse or a date cannot be
// converted, -1 when it lies in the future.
int DaysBetween(const std::string& name, const struct tm& today) {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(name.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3) return -2;
    struct tm then {};
    then.tm_year = y - 1900;
    then.tm_mon = m - 1;
    then.tm_mday = d;
    then.tm_isdst = -1;
    struct tm now = today;
    now.tm_hour = now.tm_min = now.tm_sec = 0;
    now.tm_isdst = -1;
    const time_t a = mktime(&then), b = mktime(&now);
    if (a == static_cast<time_t>(-1) || b == static_cast<time_t>(-1)) return -2;
    if (a > b) return -1;
    // Both times are local midnights, and the added hour covers a day shortened by summer time:
    // 82800 + 3600 gives 1 day, as does a normal 86400 + 3600.
    return static_cast<int>((b - a + 3600) / 86400);
}

// Removes dated entries of a folder that are at least `days` old; links are
// left where they are.
void ClearDated(const std::string& folder, int days) {
    std::vector<std::string> dirs, files;
    vtpq5x::VTGetDirEntries(folder.c_str(), &dirs, &files);
    const struct tm today = LocalNow(nullptr);
    std::vector<std::string> all(dirs);
    all.insert(all.end(), files.begin(), files.end());
    for (const std::string& name : all) {
        // The first ten characters hold the date, as in "2024-03-05" of "2024-03-05-pid77".
        const std::string head = name.substr(0, 10);
        if (head.find('2') == std::string::npos || head.find('-') == std::string::npos) continue;
        const int age = DaysBetween(head, today);
        // Today's, future and unreadable dates are kept whatever days is. With 7 days, an entry
        // aged 6 stays and one aged 7 goes.
        if (age <= 0 || age < days) continue;
        std::string path = folder;
        if (!path.empty() && path.back() != '/') path += '/';
        path += name;
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) continue;
        vtpq5x::VTRemovePath(path);
    }
}

void ClearOld() {
    LogGlobalInfo& g = Global();
    std::lock_guard<std::mutex> lock(g.dirMutex);
    ClearDated(g.logDir, g.retentionDays);
}

void ClearTempImages() {
    LogGlobalInfo& g = Global();
    std::lock_guard<std::mutex> lock(g.dirMutex);
    // Half the retention time, but at least 3 days: 7 gives 3 and 10 gives 5.
    const int days = g.retentionDays / 2 > 3 ? g.retentionDays / 2 : 3;
    ClearDated(TempRoot() + "/libVTPrtDrawImage/", days);
}

// A closed file's folder goes only when it is the start-up folder and the
// directory has changed: other folders may hold live logs of this process.
void DropFolderOnClose(LogGlobalInfo& g, const std::string& folder, bool dirChanged) {
    if (!dirChanged || folder.empty() || folder != g.startupFolder) return;
    vtpq5x::VTRemovePath(folder);
    g.startupFolder.clear();
}

}  // namespace

// Returns at once while the open file still fits the directory and the date, otherwise closes it
// and opens a new one, as on the first call after midnight. OpenMutex is held throughout, while
// dirMutex and fileMutex are taken one after the other and not nested, which keeps their order
// from mattering.
int PrtLogOpen() {
    std::lock_guard<std::mutex> open(OpenMutex());
    LogGlobalInfo& g = Global();
    if (g.writeMode != 0 && g.writeMode != 1) return SDK_libVTPrtLog_WRITE_MODE_WRONG;
    const std::string today = DateText();
    std::string dir;
    bool dirSet = false;
    {
        std::lock_guard<std::mutex> lock(g.dirMutex);
        dir = g.logDir;
        dirSet = g.dirSet;
        if (g.writeMode == 0 && g.processFile && g.openDir == g.logDir && g.openDate == today) return 0;
    }
    ThreadLogContext* ctx = nullptr;
    if (g.writeMode == 1) {
        ctx = GetThreadLogContext();
        if (!ctx) return SDK_libVTPrtLog_GET_TLS_FAILED;
        if (ctx->threadFile && ctx->fileDir == dir && ctx->fileDate == today) return 0;
        if (ctx->threadFile) {
            std::fclose(ctx->threadFile);
            ctx->threadFile = nullptr;
            // Only a changed directory counts here; a new date alone leaves the old folder in
            // place.
            DropFolderOnClose(g, ctx->fileFolder, ctx->fileDir != dir);
        }
    }
    {
        // Reached in both modes, so a switch from mode 0 to mode 1 also closes the shared file.
        std::lock_guard<std::mutex> lock(g.fileMutex);
        if (g.processFile) {
            std::fclose(g.processFile);
            g.processFile = nullptr;
            DropFolderOnClose(g, g.processFolder, g.openDir != dir);
        }
    }
    if (dir.empty()) {
        dir = DefaultDir();
        std::lock_guard<std::mutex> lock(g.dirMutex);
        SetDirLocked(g, dir);
        dirSet = true;
    }
    if (int code = EnsureDir(dir)) return code;
    const std::string folder = dir + today + "-pid" + vtpq5x::VTGetProcessIdStr() + "/";
    if (int code = EnsureDir(folder)) return code;
    if (g.writeMode == 1) {
        ctx->threadFile = OpenAppend(folder + today + "-tid" + vtpq5x::VTGetThreadIdStr() + ".txt");
        if (!ctx->threadFile) return SDK_libVTPrtLog_OPEN_THREAD_LOG_FAILED;
        ctx->fileDate = today;
        ctx->fileDir = dir;
        ctx->fileFolder = folder;
    } else {
        std::lock_guard<std::mutex> lock(g.fileMutex);
        g.processFile = OpenAppend(folder + today + ".txt");
        if (!g.processFile) return SDK_libVTPrtLog_OPEN_GLOBAL_LOG_FAILED;
        g.processFolder = folder;
    }
    // Recorded only after the file has opened; an earlier failure leaves no open file, so the next
    // call tries again.
    std::lock_guard<std::mutex> lock(g.dirMutex);
    if (g.writeMode == 0) {
        g.openDir = dir;
        g.openDate = today;
    }
    // Only a folder opened before a directory was set is remembered, and DropFolderOnClose may
    // remove just that one.
    if (!dirSet && g.startupFolder.empty()) g.startupFolder = folder;
    return 0;
}

CMacroHelper::CMacroHelper(const char* name) {
    ThreadLogContext* ctx = GetThreadLogContext();
    if (!ctx) {
        status_ = SDK_libVTPrtLog_GET_TLS_FAILED;
        return;
    }
    // Once per thread, and before the depth rises, so the header is not indented.
    if (ctx->headerCount == 0) {
        Collect(kLogInfo, "", HeaderText());
        ctx->headerCount = 1;
    }
    ++ctx->depth;
    if (ctx->depth < kNameSlots) ctx->names[ctx->depth] = name ? name : "";
    // PrtLogWrite puts a brace before this text, and Tidy recognises entry lines by the resulting
    // "{>>".
    std::string scope = ">> " + std::to_string(ctx->depth) + " " + (name ? name : "");
    if (scope.size() > kScopeCut) scope.resize(kScopeCut);
    Collect(kLogInfo, scope, "");
}

CMacroHelper::~CMacroHelper() {
    if (status_ != 0) return;
    ThreadLogContext* ctx = GetThreadLogContext();
    if (!ctx) return;
    const std::string& name = ctx->depth > 0 && ctx->depth < kNameSlots ? ctx->names[ctx->depth] : std::string();
    std::string scope = "<< " + std::to_string(ctx->depth) + " " + name;
    if (scope.size() > kScopeCut) scope.resize(kScopeCut);
    // Written before the depth falls, so the closing line has the indentation of its entry and
    // result lines, which Tidy needs to match them.
    Collect(kLogInfo, scope, "");
    if (ctx->depth > 0) --ctx->depth;
    // Level -1 passes the level test even when the maximum level is 0, so collected lines still go
    // out.
    if (ctx->depth == 0) PrtLogWrite(-1, "", "", true);
}

// Without flush, a line is only added to the thread's memory and no file is touched. A line above
// the maximum level is dropped and still returns 0.
int PrtLogWrite(int level, const char* scope, const char* text, bool flush) {
    ThreadLogContext* ctx = GetThreadLogContext();
    if (!ctx) return SDK_libVTPrtLog_GET_TLS_FAILED;
    if (level > Global().maxLevel) return 0;
    if (flush) {
        std::string block;
        Tidy(ctx->lines, block);
        // Cleared before the write, so a block that cannot be written is lost and does not come
        // back in the next one.
        ctx->lines.clear();
        return WriteFile(block);
    }
    std::string line = TimeText();
    line += " pid:" + vtpq5x::VTGetProcessIdStr();
    line += " tid:" + vtpq5x::VTGetThreadIdStr();
    line += " [";
    line += LevelName(level);
    line += "]";
    line.append(static_cast<size_t>(ctx->depth) * 4, ' ');
    if (scope && *scope) {
        line += "{";
        line += scope;
        line += "} ";
    }
    // The library's own Chinese messages are written in GBK: a UTF-8 locale
    // reads them in UTF-8.
    if (text) line += GbkToLocal(text);
    ctx->lines.push_back(std::move(line));
    return 0;
}

// Extends the thread's last line, so parameters have to be logged right after the scope opens,
// before another line is added. The parenthesis is opened once, by the first parameter.
void PrtLogParamText(const std::string& text) {
    ThreadLogContext* ctx = GetThreadLogContext();
    if (!ctx || ctx->lines.empty() || Global().maxLevel < 3) return;
    std::string& last = ctx->lines.back();
    if (last.find('(') == std::string::npos) last += "(";
    last += text.size() > kParamCut ? text.substr(0, kParamCut) : text;
}

namespace {
template <class... A>
void Param(const char* fmt, A... args) {
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, args...);
    PrtLogParamText(buf);
}
}  // namespace

// Each overload appends type, name and value with a closing comma, as in "int n:5,"; Tidy replaces
// the last comma of the line.
void PrtLogParam(const char* n, int v) { Param("%s %s:%d,", "int", n, v); }
void PrtLogParam(const char* n, unsigned int v) { Param("%s %s:%u,", "unsigned int", n, v); }
void PrtLogParam(const char* n, long v) { Param("%s %s:%ld,", "long", n, v); }
void PrtLogParam(const char* n, unsigned long v) { Param("%s %s:%lu,", "unsigned long", n, v); }
void PrtLogParam(const char* n, short v) { Param("%s %s:%d,", "short", n, static_cast<int>(v)); }
void PrtLogParam(const char* n, unsigned short v) { Param("%s %s:%u,", "unsigned short", n, static_cast<unsigned>(v)); }
void PrtLogParam(const char* n, char v) { Param("%s %s:%d,", "char", n, static_cast<int>(v)); }
void PrtLogParam(const char* n, unsigned char v) { Param("%s %s:%d,", "unsigned char", n, static_cast<int>(v)); }
void PrtLogParam(const char* n, bool v) { Param("%s %s:%s,", "bool", n, v ? "true" : "false"); }
void PrtLogParam(const char* n, char16_t v) { Param("%s %s:0x%x,", "wchar_t", n, static_cast<unsigned>(v)); }
void PrtLogParam(const char* n, float v) { Param("%s %s:%f,", "float", n, static_cast<double>(v)); }
void PrtLogParam(const char* n, double v) { Param("%s %s:%f,", "double", n, v); }
void PrtLogParam(const char* n, const std::string& v) {
    PrtLogParamText(std::string("string ") + n + ":" + v + ",");
}
// A pointer as its hex digits after the format's "0x" ("%p" would write a
// second "0x", and "(nil)" for null).
void PrtLogParam(const char* n, const char16_t* v) {
    Param("%s %s:0x%" PRIxPTR ",", "const wchar_t *", n, reinterpret_cast<uintptr_t>(v));
}
// Logs the address alone; what it points to is not read.
void PrtLogPointer(const char* label, const char* n, const void* p) {
    Param("%s %s@0x%" PRIxPTR ",", label, n, reinterpret_cast<uintptr_t>(p));
}

// Measures the text first, then writes it into a string of that size. The measuring pass uses a
// copy because vsnprintf consumes its argument list. Text that comes out empty counts as a format
// error.
int PrtLogPrintf(int level, const char* format, ...) {
    if (!format) return SDK_libVTPrtLog_INPUT_FORMAT_NULL;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) {
        va_end(args);
        return SDK_libVTPrtLog_FORMAT_ERROR;
    }
    std::string text(static_cast<size_t>(n), '\0');
    std::vsnprintf(&text[0], text.size() + 1, format, args);
    va_end(args);
    return PrtLogWrite(level, "", text.c_str(), false);
}

int PrtLogPrintfW(int level, const wchar_t* format, ...) {
    if (!format) return SDK_libVTPrtLog_INPUT_FORMAT_NULL;
    // vswprintf tells no length: the buffer grows until the text fits.
    std::vector<wchar_t> wide(256);
    int n = -1;
    for (;;) {
        va_list args;
        va_start(args, format);
        n = std::vswprintf(wide.data(), wide.size(), format, args);
        va_end(args);
        // Growing fourfold from 256, the buffer reaches the limit of 1048576 after six steps. A
        // format that can never succeed also returns a negative value, so the limit is what ends
        // the loop.
        if (n >= 0 || wide.size() >= (1u << 20)) break;
        wide.resize(wide.size() * 4);
    }
    if (n <= 0) return SDK_libVTPrtLog_FORMAT_ERROR;
    std::u16string utf16;
    for (int i = 0; i < n; ++i) {
        const uint32_t cp = static_cast<uint32_t>(wide[static_cast<size_t>(i)]);
        // Each wchar_t holds a whole character here, so a surrogate value on its own is an error.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return SDK_libVTPrtLog_UNICODE_2_ASII_FAILED;
        // 0x1F600 leaves 0xF600, whose upper bits 0x3D give D83D and whose lower ten bits 0x200
        // give DE00.
        if (cp >= 0x10000) {
            utf16 += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            utf16 += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            utf16 += static_cast<char16_t>(cp);
        }
    }
    std::string text;
    if (!Utf16ToLocal(utf16, text) || text.empty()) return SDK_libVTPrtLog_UNICODE_2_ASII_FAILED;
    return PrtLogWrite(level, "", text.c_str(), false);
}

int PrtLogText(int level, const char* text) {
    if (!text) return SDK_libVTPrtLog_INPUT_TEXT_NULL;
    return PrtLogWrite(level, "", text, false);
}

// The bytes 1F and A0 are logged as "(2): 1F A0 ". The cast to unsigned keeps bytes above 7F from
// giving a negative index.
int PrtLogHex(const char* bytes, int length) {
    if (!bytes || length <= 0) return SDK_libVTPrtLog_InvalidPointer;
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "(" + std::to_string(length) + "): ";
    for (int i = 0; i < length; ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        text += digits[b >> 4];
        text += digits[b & 15];
        text += ' ';
    }
    return PrtLogWrite(kLogInfo, "", text.c_str(), false);
}

namespace {
// The text has to start with "ret:", which Tidy searches for. Code 0 gives "ret:0" and drops the
// message.
std::string RetText(int code, const char* message) {
    std::string text = "ret:" + vtpq5x::VTIntToStr(code);
    if (code != 0) {
        text += " FailInfo:";
        if (message) text += message;
    }
    return text;
}
}  // namespace

// Gives the code back, so a caller can log and return in one statement. Failures are logged at the
// info level too, which keeps the column Tidy compares.
int PrtLogFail(int code, const char* message) {
    PrtLogWrite(kLogInfo, "", RetText(code, message).c_str(), false);
    return code;
}

int PrtLogFailDeep(int code, const char* message, int inner) {
    const std::string text = RetText(code, message) + " DeepRet:" + vtpq5x::VTIntToStr(inner);
    PrtLogWrite(kLogInfo, "", text.c_str(), false);
    return code;
}

int PrtLogFailSys(int code, const char* message, const char* systemText) {
    std::string text = RetText(code, message) + " SysErrInfo: ";
    if (systemText) text += systemText;
    PrtLogWrite(kLogInfo, "", text.c_str(), false);
    return code;
}

std::string PrtLogFailLine(const char* function, int line) {
    // Read first, since the calls below may change errno.
    const int err = errno;
    if (!function || line < 0 || err == 0) return std::string();
    std::string text = std::string(function) + " failed!";
    if (line > 0) text += "[Line: " + std::to_string(line) + "]";
    text += "[Code: " + std::to_string(err) + "]";
    char buf[256];
    int32_t len = sizeof buf;
    if (vtpq5x::VTGetLastErrorString(static_cast<uint32_t>(err), buf, &len) == 0) {
        std::string msg = buf;
        while (!msg.empty() && (msg.back() == ' ' || msg.back() == '\t' || msg.back() == '\r' || msg.back() == '\n'))
            msg.pop_back();
        if (!msg.empty() && msg.back() == '.') msg.back() = ']';
        else msg += "]";
        text += "[Msg: " + msg;
    }
    return text;
}

void PrtLogSetDefaultFolder(const char* name) {
    DefaultFolderName() = name ? name : "";
    LogGlobalInfo& g = Global();
    std::lock_guard<std::mutex> lock(g.dirMutex);
    // A directory that has already been set is kept; the name then serves only DefaultDir.
    if (!g.dirSet && !DefaultFolderName().empty()) g.logDir = TempRoot() + "/" + DefaultFolderName();
}

// Checks the directory before changing any setting, so a refused one leaves mode and directory as
// they were. The old image folders are cleared in either case.
int setLogOpt(int writeMode, const char* directory) {
    ClearTempImages();
    std::string dir = directory ? directory : "";
    // "%TEMP%/logs" in any case of letters becomes the temp root followed by "/logs".
    if (dir.size() >= 6 && strncasecmp(dir.c_str(), "%temp%", 6) == 0) dir = TempRoot() + dir.substr(6);
    dir = Slashes(dir);
    int err = 0;
    if (!IsDir(dir) && !MakeDirs(dir, &err) && err == EACCES) return SDK_libVTPrtLog_PermissionDenied;
    if (!DirWritable(dir)) return SDK_libVTPrtLog_PermissionDenied;
    LogGlobalInfo& g = Global();
    // Modes above 1 fall back to the shared file; a negative one is kept, and PrtLogOpen then
    // returns its mode error.
    g.writeMode = writeMode > 1 ? 0 : writeMode;
    {
        std::lock_guard<std::mutex> lock(g.dirMutex);
        SetDirLocked(g, dir);
    }
    // Runs after the directory is set, so the new directory is the one cleared.
    ClearOld();
    return 0;
}

// Applies to lines written from now on; lines already collected are still flushed.
void PrtLogSetMaxLevel(int level) { Global().maxLevel = level; }
// Takes effect at the next clearing, which setLogOpt starts.
void PrtLogSetRetentionDays(int days) { Global().retentionDays = days; }
int PrtLogMaxLevel() { return Global().maxLevel; }

}  // namespace t710
