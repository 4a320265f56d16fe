// The packet printer in a process of its own, serving ip:9100 and the
// discovery answer in the printer half of a NetnsPair: a printer that can be
// frozen whole (SIGSTOP, see PacketPrinterSim::StopAtPlane) while the
// library runs on in the test's own process. Make it before the library is
// loaded or any thread is started: it forks.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NetnsServers.h"
#include "PacketPrinterSim.h"
#include "SimTransports.h"

namespace simnet {

class ForkedPrinter {
public:
    using Clock = std::chrono::steady_clock;

    ForkedPrinter(const NetnsPair& ns, const std::string& ip, std::vector<uint8_t> record,
                  const std::function<void(vtsim::PacketPrinterSim&)>& setup) {
        int p[2];
        if (pipe2(p, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(p[0]);
            char c = 'e';
            if (NetnsPair::Enter(ns.prt)) {
                vtsim::PacketPrinterSim prt;
                setup(prt);
                vtsim::SimTcpServer tcp(prt, ip, 9100);
                UdpResponder udp(std::move(record));
                c = udp.ok ? 'r' : 'e';
                if (write(p[1], &c, 1) != 1) _exit(3);
                for (;;) pause();  // ended by SIGKILL
            }
            if (write(p[1], &c, 1) != 1) _exit(3);
            _exit(2);
        }
        close(p[1]);
        char c = 0;
        ok = pid_ > 0 && read(p[0], &c, 1) == 1 && c == 'r';
        close(p[0]);
        if (pid_ <= 0) return;
        watcher_ = std::thread([this] {
            int st = 0;
            while (waitpid(pid_, &st, WUNTRACED) == pid_) {
                std::lock_guard<std::mutex> g(lock_);
                if (WIFSTOPPED(st)) {
                    stopped_ = true;
                    stoppedAt_ = Clock::now();
                    cv_.notify_all();
                    continue;
                }
                ended_ = true;
                cv_.notify_all();
                break;
            }
        });
    }
    ~ForkedPrinter() {
        if (pid_ > 0) kill(pid_, SIGKILL);
        if (watcher_.joinable()) watcher_.join();
    }
    ForkedPrinter(const ForkedPrinter&) = delete;
    ForkedPrinter& operator=(const ForkedPrinter&) = delete;

    // When the printer stopped; false when it has not (within the guard).
    bool StoppedAt(Clock::time_point* at, int guardMs = 120000) {
        std::unique_lock<std::mutex> g(lock_);
        if (!cv_.wait_for(g, std::chrono::milliseconds(guardMs), [&] { return stopped_ || ended_; }) || !stopped_)
            return false;
        *at = stoppedAt_;
        return true;
    }
    bool Stopped() {
        std::lock_guard<std::mutex> g(lock_);
        return stopped_;
    }

    bool ok = false;

private:
    pid_t pid_ = -1;
    std::thread watcher_;
    std::mutex lock_;
    std::condition_variable cv_;
    bool stopped_ = false, ended_ = false;
    Clock::time_point stoppedAt_;
};

}  // namespace simnet
