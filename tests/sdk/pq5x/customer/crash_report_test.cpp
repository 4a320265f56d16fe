// A host program that starts the library and then aborts: its crash report
// lies in the program's current directory, user-only, and nowhere else.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OwnNetns.h"

namespace fs = std::filesystem;

namespace {

struct HostRun {
    pid_t pid = -1;
    int signal = 0;  // the signal that ended it, 0 when it exited
    std::string out;
};

// Runs the host program with its current directory dir and temp root tmp.
HostRun RunHost(const std::string& dir, const std::string& tmp) {
    HostRun run;
    const std::string env = "TMPDIR=" + tmp;
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("TMPDIR=", 0) != 0) envp.push_back(*e);
    envp.push_back(const_cast<char*>(env.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(PQ5X_CRASH_HOST), nullptr};
    int p[2];
    if (pipe2(p, O_CLOEXEC) != 0) return run;
    run.pid = fork();
    if (run.pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        dup2(p[1], 1);
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    close(p[1]);
    std::array<char, 512> buf;
    ssize_t n;
    while ((n = read(p[0], buf.data(), buf.size())) > 0) run.out.append(buf.data(), static_cast<size_t>(n));
    close(p[0]);
    int st = 0;
    if (run.pid > 0 && waitpid(run.pid, &st, 0) == run.pid && WIFSIGNALED(st)) run.signal = WTERMSIG(st);
    return run;
}

std::vector<fs::path> Entries(const std::string& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) out.push_back(e.path());
    return out;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class CrashReport : public ::testing::Test {
protected:
    static void SetUpTestSuite() { simnet::OwnLockDirectory(); }
    void SetUp() override {
        char tmpl[] = "/tmp/pq5x_crash_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        cwd_ = root_ + "/host";
        tmp_ = root_ + "/tmp";
        ASSERT_TRUE(fs::create_directories(cwd_));
        ASSERT_TRUE(fs::create_directories(tmp_));
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // The library's private crash directory under the host's temp root,
    // for reports the current directory cannot take.
    std::string PrivateDir() const {
        return tmp_ + "/vtsdk-" + std::to_string(geteuid()) + "/VTSDKTemp/CrashDump";
    }
    // The one report in dir, checked: its name, a user-only regular file,
    // the signal and the process it names.
    void ExpectOneReport(const std::string& dir, const HostRun& run) {
        const auto entries = Entries(dir);
        ASSERT_EQ(entries.size(), 1u) << dir;
        const fs::path& report = entries[0];
        EXPECT_TRUE(std::regex_match(report.filename().string(), std::regex("Dp-[0-9]{14}[.]dp"))) << report;
        struct stat st {};
        ASSERT_EQ(lstat(report.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        const std::string text = ReadAll(report);
        EXPECT_NE(text.find("signal: 6\n"), std::string::npos) << text;
        EXPECT_NE(text.find("pid: " + std::to_string(run.pid) + "\n"), std::string::npos) << text;
    }
    std::string root_, cwd_, tmp_;
};

}  // namespace

TEST_F(CrashReport, LiesInTheHostProgramsCurrentDirectory) {
    const HostRun run = RunHost(cwd_, tmp_);
    ASSERT_EQ(run.out, "started\n");
    EXPECT_EQ(run.signal, SIGABRT);
    ExpectOneReport(cwd_, run);
    EXPECT_TRUE(Entries(PrivateDir()).empty());
}
