// What the tests of customers' programs share: a program run in a network
// namespace (its output caught), the planes a packet printer received turned
// into grey images, and zbarimg's reading of an image.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace simnet {

struct ProgramRun {
    int exitCode = -1;
    std::string out;
};

namespace detail {
// Runs argv[0] with its arguments in folder `dir`, in namespace `ns` unless
// that is empty, with `env` added to its environment; its standard output is
// caught, and its standard error with it when `withErrors`.
inline ProgramRun Run(const std::string& ns, const std::vector<std::string>& args, const std::string& dir,
                      const std::vector<std::string>& env, bool withErrors) {
    ProgramRun run;
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The environment is made before the fork: the child only execs.
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const auto& add : env)
            replaced = replaced || entry.compare(0, add.find('=') + 1, add, 0, add.find('=') + 1) == 0;
        if (!replaced) envp.push_back(*e);
    }
    for (const auto& add : env) envp.push_back(const_cast<char*>(add.c_str()));
    envp.push_back(nullptr);
    const std::string nsPath = "/var/run/netns/" + ns;
    int p[2];
    if (pipe2(p, O_CLOEXEC) != 0) return run;
    const pid_t pid = fork();
    if (pid == 0) {
        if (!ns.empty()) {
            const int fd = open(nsPath.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || setns(fd, CLONE_NEWNET) != 0) _exit(126);
        }
        if (chdir(dir.c_str()) != 0) _exit(126);
        dup2(p[1], 1);
        if (withErrors) dup2(p[1], 2);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(p[1]);
    std::array<char, 4096> buf;
    ssize_t n;
    while ((n = read(p[0], buf.data(), buf.size())) > 0) run.out.append(buf.data(), static_cast<size_t>(n));
    close(p[0]);
    int st = 0;
    if (pid > 0 && waitpid(pid, &st, 0) == pid && WIFEXITED(st)) run.exitCode = WEXITSTATUS(st);
    return run;
}
}  // namespace detail

// Runs argv[0] with its arguments in folder `dir` and namespace `ns`.
inline ProgramRun RunInNamespace(const std::string& ns, const std::vector<std::string>& args, const std::string& dir) {
    return detail::Run(ns, args, dir, {}, false);
}

// Runs argv[0] with its arguments in folder `dir`, with `env` ("NAME=value")
// added to its environment; standard output and error are caught together.
inline ProgramRun RunInFolder(const std::vector<std::string>& args, const std::string& dir,
                              const std::vector<std::string>& env) {
    return detail::Run("", args, dir, env, true);
}

inline std::string Capture(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    return out;
}

// Every symbol zbarimg reads in an image, one "type:text" a line.
inline std::string Zbar(const std::string& image) {
    return Capture("zbarimg -q '" + image + "' 2>/dev/null");
}

// A plane's body after its 32 head bytes, unpacked by python3-lzo when the
// head says compressed; `size` is the unpacked size.
inline std::vector<uint8_t> PlaneBody(const std::vector<uint8_t>& packet, size_t size, const std::string& dir) {
    if (packet.size() < 32) return {};
    if (packet[25] == 0) return std::vector<uint8_t>(packet.begin() + 32, packet.end());
    const std::string in = dir + "/plane.lzo", out = dir + "/plane.raw";
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(packet.data() + 32),
                                              static_cast<std::streamsize>(packet.size() - 32));
    Capture("/usr/bin/python3 -c \"import lzo; d=open('" + in + "','rb').read(); open('" + out +
            "','wb').write(lzo.decompress(d, False, " + std::to_string(size) + "))\"");
    std::ifstream f(out, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// A plane as a grey image, ink black: rows of `per` bytes, `lines` of them,
// or, transposed, `lines` bytes for each of `per` columns.
inline bool WritePgm(const std::vector<uint8_t>& body, int per, int lines, bool transposed, const std::string& path) {
    if (body.size() < static_cast<size_t>(per) * static_cast<size_t>(lines)) return false;
    std::ofstream f(path, std::ios::binary);
    if (transposed) {
        f << "P5\n" << lines << " " << per << "\n255\n";
        for (int i = 0; i < per; ++i)
            for (int j = 0; j < lines; ++j) f.put(body[static_cast<size_t>(j) * per + i] ? '\0' : '\xFF');
    } else {
        f << "P5\n" << per << " " << lines << "\n255\n";
        for (int y = 0; y < lines; ++y)
            for (int x = 0; x < per; ++x) f.put(body[static_cast<size_t>(y) * per + x] ? '\0' : '\xFF');
    }
    return static_cast<bool>(f);
}

}  // namespace simnet
