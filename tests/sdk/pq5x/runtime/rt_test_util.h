// Helpers shared by the runtime tests.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/VTTools.h"

namespace rt {

// A fresh directory, removed at the end.
class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/pq5xrt-XXXXXX";
        path_ = mkdtemp(tmpl);
    }
    ~TempDir() { vtpq5x::VTRemoveDir(path_); }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteFile(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

// Written whole under a side name and moved in place, so a thread that polls
// the file never reads it half written.
inline void WriteFileAtomic(const std::string& path, const std::string& data) {
    const std::string side = path + ".part";
    WriteFile(side, data);
    std::rename(side.c_str(), path.c_str());
}

inline bool Exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// Runs a command through the shell and gives its exit status.
inline int Run(const std::string& cmd) { return std::system(cmd.c_str()); }

// Milliseconds since the epoch of a local date and time.
inline int64_t LocalMs(int y, int mo, int d, int h, int mi, int s, int ms) {
    struct tm tm {};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&tm)) * 1000 + ms;
}

inline std::string Hex(const std::string& bytes) {
    return vtpq5x::VTBinToHexStr(reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<int32_t>(bytes.size()));
}

}  // namespace rt

namespace rt {
// Runs a command through the shell and gives what it printed.
inline std::string Capture(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}
}  // namespace rt
