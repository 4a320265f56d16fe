// Helpers of the VTExtraFunc tests: a private copy of the tool, runs of it
// with a given standard input, and file access.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ef {

class TempDir
{
public:
    TempDir()
    {
        char tmpl[] = "/tmp/extrafunc-XXXXXX";
        const char *p = mkdtemp(tmpl);
        path_ = p ? p : "";
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string &path() const { return path_; }
    std::string operator/(const std::string &name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::string ReadFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteFile(const std::string &path, const std::string &data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

inline bool Exists(const std::string &path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

inline std::vector<std::string> Entries(const std::string &dir)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto &e : std::filesystem::directory_iterator(dir, ec))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs a shell command line and gives its exit status.
inline int Shell(const std::string &cmd)
{
    const int st = std::system(cmd.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

inline std::string Capture(const std::string &cmd)
{
    std::string out;
    FILE *p = popen(cmd.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    pclose(p);
    return out;
}

inline std::string Hex(const unsigned char *p, size_t n)
{
    static const char d[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += d[p[i] >> 4];
        s += d[p[i] & 15];
    }
    return s;
}

// A copy of the tool in dir, so that its "cmdfile/" is dir's own.
inline std::string InstallTool(const std::string &dir)
{
    const std::string target = dir + "/VTExtraFunc";
    std::filesystem::copy_file(EXTRAFUNC_TOOL, target, std::filesystem::copy_options::overwrite_existing);
    return target;
}

struct ToolRun
{
    int status = -1;
    std::string out;
    // What the tool printed after each prompt: [0] the banner, [1] the reply
    // to the first line, ...
    std::vector<std::string> replies;
};

constexpr const char *kPrompt = "Please input>>";

// Feeds input to the tool's standard input; a tool that does not end within
// 30 s is killed (status 124).
// env: "NAME=value" words put before the command.
inline ToolRun RunTool(const std::string &tool, const std::string &input, const std::string &redirect = "",
                       const std::string &env = "")
{
    ToolRun run;
    const std::string dir = tool.substr(0, tool.rfind('/'));
    const std::string in = dir + "/stdin.txt", out = dir + "/stdout.txt";
    WriteFile(in, input);
    const std::string source = redirect.empty() ? "< '" + in + "'" : redirect;
    run.status = Shell(env + " timeout 30 '" + tool + "' " + source + " > '" + out + "' 2>&1");
    run.out = ReadFile(out);
    size_t pos = 0;
    for (;;) {
        const size_t p = run.out.find(kPrompt, pos);
        run.replies.push_back(run.out.substr(pos, p == std::string::npos ? std::string::npos : p - pos));
        if (p == std::string::npos)
            break;
        pos = p + std::strlen(kPrompt);
    }
    return run;
}

} // namespace ef
