// Baselines measured with outside tools, their process start taken out:
// ImageMagick's convert doing an operation, less the same command without
// it (reading the input, writing nothing), and socat moving a file over
// loopback, less socat moving an empty file the same way (its start, the
// connection and its end). Each figure is the best of a few runs.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace benchsupport {

struct ToolFigure {
    double seconds = 0;  // the work alone: the whole run less the start
    double start = 0;    // the same tool doing nothing of it
};

// A row's counters against ImageMagick's figure: ours and its time per run,
// its own start beside them, and how many times faster ours is ("ratio").
inline void ReportAgainstMagick(benchmark::State& state, double ours, const ToolFigure& tool) {
    const double each = ours / static_cast<double>(state.iterations());
    state.counters["ours_ms"] = each * 1e3;
    state.counters["im_ms"] = tool.seconds * 1e3;
    state.counters["im_start_ms"] = tool.start * 1e3;
    state.counters["ratio"] = each > 0 ? tool.seconds / each : 0;
}

inline double BestOf(int runs, const std::string& cmd) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        if (std::system((cmd + " >/dev/null 2>&1").c_str()) != 0) return 0;
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// convert <input> <operation> null: less convert <input> null:.
inline ToolFigure MagickSeconds(const std::string& input, const std::string& operation, int runs = 3) {
    ToolFigure f;
    const std::string tool = "/usr/bin/convert " + input + " ";
    f.start = BestOf(runs, tool + "null:");
    const double whole = BestOf(runs, tool + operation + " null:");
    f.seconds = whole > f.start ? whole - f.start : 0;
    return f;
}

inline int FreeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    close(fd);
    return ntohs(a.sin_port);
}

// Whether something listens on 127.0.0.1:port, read from the kernel's table
// (a probe connection would be the one a single-connection sink serves).
inline bool LoopbackListening(int port) {
    std::ifstream table("/proc/net/tcp");
    char want[32];
    std::snprintf(want, sizeof want, "0100007F:%04X", port);
    std::string line;
    while (std::getline(table, line)) {
        char local[64] = {}, remote[64] = {};
        unsigned state = 0;
        if (std::sscanf(line.c_str(), " %*d: %63s %63s %x", local, remote, &state) == 3 && state == 0x0A &&
            std::string(local) == want)
            return true;
    }
    return false;
}

// One socat sending `file` to a socat sink writing to /dev/null, timed from
// the sender's start to the sink's end (every byte through).
inline double SocatOnce(const std::string& file) {
    const int port = FreeLoopbackPort();
    const std::string listen = "TCP-LISTEN:" + std::to_string(port) + ",bind=127.0.0.1,reuseaddr";
    const pid_t sink = fork();
    if (sink == 0) {
        execlp("socat", "socat", "-u", listen.c_str(), "OPEN:/dev/null", static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int i = 0; i < 5000 && !LoopbackListening(port); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = std::system(("socat -u FILE:" + file + " TCP:127.0.0.1:" + std::to_string(port)).c_str());
    int status = 0;
    waitpid(sink, &status, 0);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return rc == 0 ? s : 0;
}

// socat moving `bytes` bytes, less socat moving none.
inline ToolFigure SocatSeconds(size_t bytes, int runs = 3) {
    ToolFigure f;
    const std::string base = "/tmp/bench_socat_" + std::to_string(getpid());
    const std::string full = base + ".bin", empty = base + ".empty";
    { std::ofstream(full, std::ios::binary) << std::string(bytes, '\x5A'); }
    { std::ofstream(empty, std::ios::binary); }
    double whole = 1e30, start = 1e30;
    for (int i = 0; i < runs; ++i) {
        const double s = SocatOnce(empty), w = SocatOnce(full);
        if (s > 0) start = std::min(start, s);
        if (w > 0) whole = std::min(whole, w);
    }
    std::remove(full.c_str());
    std::remove(empty.c_str());
    if (whole >= 1e30 || start >= 1e30) return f;
    f.start = start;
    f.seconds = whole > start ? whole - start : 0;
    return f;
}

}  // namespace benchsupport
