// Two network namespaces joined by a veth pair, for tests whose broadcasts
// must never reach a real network: the host side on <subnet>.1, the
// printer side on <subnet>.2. `ok` is false where namespaces cannot be made.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace simnet {

// Runs a program with its output discarded; its exit code, or -1.
inline int RunQuiet(const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

class NetnsPair {
public:
    // prefix keeps parallel test programs apart; the pid keeps repeats apart.
    NetnsPair(const std::string& prefix, const std::string& subnet) {
        const std::string tag = std::to_string(getpid());
        host = prefix + "h" + tag;
        prt = prefix + "p" + tag;
        if (access(kIp, X_OK) != 0) return;
        ok = RunQuiet({kIp, "netns", "add", host}) == 0 && RunQuiet({kIp, "netns", "add", prt}) == 0 &&
             RunQuiet({kIp, "-n", host, "link", "add", "vh0", "type", "veth", "peer", "name", "vp0", "netns", prt}) ==
                 0 &&
             RunQuiet({kIp, "-n", host, "addr", "add", subnet + ".1/24", "dev", "vh0"}) == 0 &&
             RunQuiet({kIp, "-n", prt, "addr", "add", subnet + ".2/24", "dev", "vp0"}) == 0 &&
             RunQuiet({kIp, "-n", host, "link", "set", "vh0", "up"}) == 0 &&
             RunQuiet({kIp, "-n", prt, "link", "set", "vp0", "up"}) == 0 &&
             RunQuiet({kIp, "-n", host, "link", "set", "lo", "up"}) == 0 &&
             RunQuiet({kIp, "-n", host, "route", "add", "default", "dev", "vh0"}) == 0;
    }
    ~NetnsPair() {
        RunQuiet({kIp, "netns", "del", host});
        RunQuiet({kIp, "netns", "del", prt});
    }
    NetnsPair(const NetnsPair&) = delete;
    NetnsPair& operator=(const NetnsPair&) = delete;

    // Moves the calling thread into a namespace.
    static bool Enter(const std::string& name) {
        int fd = open(("/var/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        bool r = setns(fd, CLONE_NEWNET) == 0;
        close(fd);
        return r;
    }

    bool ok = false;
    std::string host, prt;

private:
    static constexpr const char* kIp = "/usr/sbin/ip";
};

}  // namespace simnet
