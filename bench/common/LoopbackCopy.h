// The baseline of the card benchmarks: the best of three runs of moving a
// number of bytes through a plain TCP connection on 127.0.0.1 to a reader
// that drops them.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace benchsupport {

inline double LoopbackCopySeconds(uint64_t bytes) {
    double best = 1e30;
    for (int round = 0; round < 3; ++round) {
        const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            listen(listener, 1) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
            if (listener >= 0) close(listener);
            return 0;
        }
        const int out = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (connect(out, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close(out);
            close(listener);
            return 0;
        }
        const int in = accept(listener, nullptr, nullptr);
        close(listener);
        std::thread sink([in] {
            std::vector<char> buf(1 << 16);
            while (read(in, buf.data(), buf.size()) > 0) {
            }
        });
        const std::vector<char> chunk(1 << 16, 'Z');
        const auto t0 = std::chrono::steady_clock::now();
        for (uint64_t left = bytes; left > 0;) {
            const ssize_t n = write(out, chunk.data(), static_cast<size_t>(std::min<uint64_t>(left, chunk.size())));
            if (n <= 0) break;
            left -= static_cast<uint64_t>(n);
        }
        shutdown(out, SHUT_WR);
        sink.join();  // the reader has seen the end: every byte is through
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        close(out);
        close(in);
    }
    return best;
}

}  // namespace benchsupport
