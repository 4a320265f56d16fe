// Network discovery: one broadcast from every local IPv4 address but the
// loopback, the replies cut into records, each printer tried on port 9100.
#include <arpa/inet.h>
#include <sys/socket.h>

#include <cstring>
#include <mutex>
#include <vector>

#include "io/T710Comm.h"
#include "io/basic/iosock.h"

namespace t710 {
namespace {

using namespace vtpq5x;

constexpr int kTcpPort = 9100;
constexpr int kUdpPort = 1901;

struct NetDeviceInfo {
    std::string device;
    uint8_t address[kTransportInfoSize] = {};
    std::string machine, series, factory, name;
};

std::mutex g_netLock;
std::vector<NetDeviceInfo> g_netDevices;

// Replies to one request: up to 800 ms for the first, then 50 ms waits,
// seven in a row without a datagram ending the wait.
size_t Collect(NetHandle& h, uint8_t* buf, size_t cap) {
    size_t got = 0;
    int idle = 0;
    while (got < cap) {
        const int64_t usec = got == 0 ? 800000 : 50000;
        if (!io_comm::_net_select_2(&h, 1, usec / 1000000, usec % 1000000)) {
            if (got == 0 || ++idle >= 7) break;
            continue;
        }
        ssize_t n = recvfrom(h.udp, buf + got, cap - got, 0, nullptr, nullptr);
        if (n <= 0) {
            if (got == 0 || ++idle >= 7) break;
            continue;
        }
        got += static_cast<size_t>(n);
        idle = 0;
    }
    return got;
}

void AddressFor(uint8_t* address, const std::string& ip, int port) { NetInfoSet(address, port, kUdpPort, ip.c_str()); }

}  // namespace

std::string NetEnumDevice(int32_t* count, bool (*accept)(const char*, const char*, std::string*, std::string*,
                                                          std::string*, std::string*)) {
    if (count) *count = 0;
    std::vector<std::string> ips, all;
    io_comm::_net_get_local_ips(all);
    for (const std::string& ip : all)
        if (ip.compare(0, 4, "127.") != 0) ips.push_back(ip);
    if (ips.empty()) return std::string();
    std::lock_guard<std::mutex> g(g_netLock);
    g_netDevices.clear();
    std::string result;
    // Every address is asked, also after one that stayed silent.
    for (const std::string& local : ips) {
        NetHandle h;
        if (!io_comm::_net_connect_2(&h, 3, local.c_str(), kUdpPort)) continue;
        const uint8_t request[4] = {0xFF, 0x01, 0x01, 0x02};
        uint8_t reply[4096];
        size_t got = 0;
        if (io_comm::_net_send_2(&h, request, 4, -1, local.c_str(), nullptr) > 0)
            got = Collect(h, reply, sizeof reply);
        io_comm::_net_close(&h);
        if (got < 7) continue;
        for (const io_comm::DiscoveryRecord& r : io_comm::ParseDiscoveryReply(reply, got)) {
            NetHandle test;
            if (!io_comm::_net_connect_2(&test, 1, r.ip.c_str(), kTcpPort)) continue;
            io_comm::_net_close(&test);
            if (count) ++*count;
            NetDeviceInfo info;
            info.device = TcpConnString(r.mac, r.name, r.ip, kTcpPort, r.value);
            if (accept && !accept("net", info.device.c_str(), &info.factory, &info.series, &info.machine, &info.name))
                continue;
            AddressFor(info.address, r.ip, kTcpPort);
            result += info.device + "\n";
            g_netDevices.push_back(info);
        }
    }
    if (!result.empty()) result.pop_back();
    return result;
}

bool NetSelectDevice(const std::string& device, uint8_t* address) {
    if (device.empty() || !address) return false;
    std::memset(address, 0, kTransportInfoSize);
    std::lock_guard<std::mutex> g(g_netLock);
    for (const NetDeviceInfo& d : g_netDevices) {
        if (d.device != device) continue;
        std::memcpy(address, d.address, kTransportInfoSize);
        return true;
    }
    return false;
}

std::string NetAddDiscovered(const std::string& mac, const std::string& name, const std::string& ip, int port,
                             uint32_t value) {
    NetDeviceInfo info;
    info.device = TcpConnString(mac, name, ip, port, value);
    AddressFor(info.address, ip, port);
    std::lock_guard<std::mutex> g(g_netLock);
    g_netDevices.push_back(info);
    return info.device;
}

}  // namespace t710
