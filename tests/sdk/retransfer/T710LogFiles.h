// The retransfer library's log as its files hold it, for tests that check
// the lines a call leaves there, in process or through the shipped library.
// The shipped settings put the log under the per-user temp root ("%temp%"
// followed by "T710Log/"): the TMPDIR of the library's start (else /tmp)
// followed by "vtsdk-" and the user id.
#pragma once

#include <ftw.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace t710test {

inline std::string T710LogRoot() {
    const char* env = std::getenv("TMPDIR");
    std::string base = env && env[0] == '/' ? env : "/tmp";
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/vtsdk-" + std::to_string(static_cast<unsigned long>(geteuid())) + "/T710Log";
}

// Every log file with its text.
inline std::map<std::string, std::string> T710LogFiles() {
    static std::vector<std::string>* paths;
    std::vector<std::string> found;
    paths = &found;
    const std::string root = T710LogRoot();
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

// The lines of a text that contain what, without their line ends (process
// files end them with CR LF).
inline std::vector<std::string> LinesWith(const std::string& text, const std::string& what) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find(what) != std::string::npos) out.push_back(line);
    }
    return out;
}

}  // namespace t710test
