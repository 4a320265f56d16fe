// Network discovery: one broadcast from every local IPv4 address but the
// loopback, the replies cut into records, each printer tried on port 9100.
#include <arpa/inet.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "io/T710Comm.h"
#include "io/basic/iosock.h"
#include "io/basic/iosupport.h"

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

constexpr size_t kNone = static_cast<size_t>(-1);
constexpr size_t kRecordMax = 36;
const uint8_t kHeads[2][3] = {{0xFF, 0x21, 0x01}, {0xFF, 0x24, 0x01}};

size_t FindHead(const uint8_t* data, size_t len, const uint8_t* head, size_t from) {
    for (size_t at = from; at + 3 <= len; ++at)
        if (std::memcmp(data + at, head, 3) == 0) return at;
    return kNone;
}

// One record of a form: its last byte is the check byte of the bytes before
// it, the fields it does not reach read as zero.
bool ReadRecord(const uint8_t* bytes, size_t length, int form, io_comm::DiscoveryRecord* out) {
    uint8_t rec[kRecordMax] = {};
    std::memcpy(rec, bytes, length);
    uint8_t sum = 0;
    for (size_t k = 0; k + 1 < length; ++k) sum = static_cast<uint8_t>(sum + rec[k]);
    const uint8_t check = form == 0 ? sum : static_cast<uint8_t>(-sum);
    if (rec[length - 1] != check) return false;
    char ip[32];
    if (form == 0)
        std::snprintf(ip, sizeof ip, "%u.%u.%u.%u", rec[8], rec[7], rec[6], rec[5]);
    else
        std::snprintf(ip, sizeof ip, "%u.%u.%u.%u", rec[5], rec[6], rec[7], rec[8]);
    out->ip = ip;
    out->mac = VTHexMacText(rec + 9);
    out->value = static_cast<uint32_t>(rec[15]) | static_cast<uint32_t>(rec[16]) << 8 |
                 static_cast<uint32_t>(rec[17]) << 16 | static_cast<uint32_t>(rec[18]) << 24;
    // The name stops before the check byte.
    size_t nameEnd = length - 1 < 19 + 16 ? length - 1 : 19 + 16;
    size_t from = 19;
    if (from < nameEnd && rec[from] == ';') ++from;
    out->name.clear();
    for (size_t k = from; k < nameEnd && rec[k] != 0; ++k) out->name += static_cast<char>(rec[k]);
    return true;
}

}  // namespace

std::vector<io_comm::DiscoveryRecord> ReadDiscoveryReply(const uint8_t* data, size_t len) {
    std::vector<io_comm::DiscoveryRecord> out;
    if (!data) return out;
    for (int form = 0; form < 2; ++form) {
        for (size_t at = FindHead(data, len, kHeads[form], 0); at != kNone;
             at = FindHead(data, len, kHeads[form], at + 3)) {
            // The nearer next head ends the record; one directly after the
            // head ends nothing.
            size_t end = len;
            for (const uint8_t* head : kHeads) {
                const size_t next = FindHead(data, len, head, at + 3);
                if (next != kNone && next != at + 3 && next < end) end = next;
            }
            const size_t length = end - at < kRecordMax ? end - at : kRecordMax;
            io_comm::DiscoveryRecord r;
            if (ReadRecord(data + at, length, form, &r)) out.push_back(r);
        }
    }
    return out;
}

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
        for (const io_comm::DiscoveryRecord& r : ReadDiscoveryReply(reply, got)) {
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
