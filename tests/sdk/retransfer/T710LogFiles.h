// The retransfer library's log as its files hold it, for tests that check
// the lines a call leaves there. The shipped settings put the log under the
// per-user temp root ("%temp%" followed by "T710Log/").
#pragma once

#include <ftw.h>


#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/T710Log.h"

namespace vtpq5x {
// The runtime's per-user temp root, ending in "/" (its header's codes would
// clash with the library's in a test).
std::string VTGetUserTempRoot();
}  // namespace vtpq5x

namespace t710test {

// Every log file with its text.
inline std::map<std::string, std::string> T710LogFiles() {
    static std::vector<std::string>* paths;
    std::vector<std::string> found;
    paths = &found;
    const std::string root = vtpq5x::VTGetUserTempRoot() + "T710Log";
    nftw(
        root.c_str(),
        [](const char* path, const struct stat*, int type, FTW*) {
            if (type == FTW_F) paths->push_back(path);
            return 0;
        },
        8, FTW_PHYS);
    std::map<std::string, std::string> files;
    for (const std::string& p : found) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        files[p] = s.str();
    }
    return files;
}

// What the log files gained since the mark was taken (a day's new file
// counts whole).
class LogMark {
public:
    LogMark() {
        for (const auto& f : T710LogFiles()) sizes_[f.first] = f.second.size();
    }
    std::string Since() const {
        std::string text;
        for (const auto& f : T710LogFiles()) {
            const auto it = sizes_.find(f.first);
            const size_t from = it == sizes_.end() ? 0 : it->second;
            if (f.second.size() > from) text += f.second.substr(from);
        }
        return text;
    }

private:
    std::map<std::string, size_t> sizes_;
};

// The lines of a text that contain what.
inline std::vector<std::string> LinesWith(const std::string& text, const std::string& what) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(what) != std::string::npos) out.push_back(line);
    return out;
}

// Parameters reach the entry lines from level 3 on; the shipped settings
// say 2. Held for the object's life.
class LogLevel {
public:
    explicit LogLevel(int level) : old_(t710::PrtLogMaxLevel()) { t710::PrtLogSetMaxLevel(level); }
    ~LogLevel() { t710::PrtLogSetMaxLevel(old_); }

private:
    int old_;
};

}  // namespace t710test
