// What the tests that load a shipped printer library against a simulated
// printer in the other half of a NetnsPair share: the discovery answer, the
// servers made in the printer's namespace, running code in a namespace, and
// the SDK folder copied to a folder of its own.
#pragma once

#include <dlfcn.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "NetnsPair.h"
#include "SimTransports.h"

namespace simnet {

inline void Sh(const std::string& cmd) { ASSERT_EQ(system(cmd.c_str()), 0) << cmd; }

// Runs fn on a thread of its own moved into the namespace.
inline void InNs(const std::string& ns, const std::function<void()>& fn) {
    std::thread([&] {
        ASSERT_TRUE(NetnsPair::Enter(ns));
        fn();
    }).join();
}

// Answers every discovery datagram on port 1901 with the given bytes (the
// printer's TCP port stays free for the simulated printer).
class UdpResponder {
public:
    explicit UdpResponder(std::vector<uint8_t> reply) : reply_(std::move(reply)) {
        fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        int on = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(1901);
        ok = bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        thread_ = std::thread([this] {
            while (!stop_) {
                pollfd p{fd_, POLLIN, 0};
                if (poll(&p, 1, 20) <= 0) continue;
                uint8_t buf[64];
                sockaddr_in from{};
                socklen_t fl = sizeof from;
                const ssize_t n = recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fl);
                if (n == 4 && buf[0] == 0xFF && buf[1] == 0x01)
                    sendto(fd_, reply_.data(), reply_.size(), 0, reinterpret_cast<sockaddr*>(&from), fl);
            }
        });
    }
    ~UdpResponder() {
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    UdpResponder(const UdpResponder&) = delete;
    UdpResponder& operator=(const UdpResponder&) = delete;
    bool ok = false;

private:
    int fd_ = -1;
    std::vector<uint8_t> reply_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The simulated printer on ip:9100 and the discovery answer, made and
// stopped in the printer's namespace: sockets belong to the namespace of the
// thread that makes them. Declared after the device, so it stops first.
class NetnsServers {
public:
    NetnsServers(const NetnsPair& ns, vtsim::SimDevice& device, const std::string& ip, std::vector<uint8_t> record)
        : ns_(ns) {
        InNs(ns_.prt, [&] {
            tcp_ = std::make_unique<vtsim::SimTcpServer>(device, ip, 9100);
            udp_ = std::make_unique<UdpResponder>(std::move(record));
            ASSERT_TRUE(udp_->ok);
        });
    }
    ~NetnsServers() { Stop(); }
    NetnsServers(const NetnsServers&) = delete;
    NetnsServers& operator=(const NetnsServers&) = delete;

    void Stop() {
        if (!tcp_ && !udp_) return;
        InNs(ns_.prt, [&] {
            udp_.reset();
            tcp_.reset();
        });
    }

private:
    const NetnsPair& ns_;
    std::unique_ptr<vtsim::SimTcpServer> tcp_;
    std::unique_ptr<UdpResponder> udp_;
};

// The SDK folder copied to a folder of its own (made from the mkdtemp
// pattern; prepare may change the copy), the library loaded from it; the
// folder goes at the end.
class LibCopy {
public:
    LibCopy(const std::string& sdk, const std::string& library, std::string pattern,
            const std::function<void(const std::string& dir)>& prepare = {}) {
        dir = mkdtemp(&pattern[0]);
        Sh("cp '" + sdk + "'/* '" + dir + "/'");
        if (prepare) prepare(dir);
        so = dlopen((dir + "/" + library).c_str(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(so, nullptr) << dlerror();
    }
    ~LibCopy() {
        if (so) dlclose(so);
        Sh("rm -rf '" + dir + "'");
    }
    LibCopy(const LibCopy&) = delete;
    LibCopy& operator=(const LibCopy&) = delete;
    template <class F>
    F* Fn(const char* name) {
        void* sym = dlsym(so, name);
        EXPECT_NE(sym, nullptr) << name;
        return reinterpret_cast<F*>(sym);
    }
    std::string dir;
    void* so = nullptr;
};

}  // namespace simnet
