#include "io/basic/iosock.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <list>
#include <mutex>
#include <set>

#define PQ5X_IO_FILE "iosock"
#include "io/IoRuntime.h"

namespace vtpq5x {

namespace {

// Lives as long as the process: a host thread may still be in a call while
// the process exits without the clear export.
std::mutex& g_netListLock = *new std::mutex();
std::list<NetDevEntry>& g_netList = *new std::list<NetDevEntry>();

void CloseFd(int& fd) {
  if (fd >= 0) {
    shutdown(fd, SHUT_RDWR);
    close(fd);
  }
  fd = -1;
}

bool ToAddr(const char* ip, int port, sockaddr_in& a) {
  std::memset(&a, 0, sizeof a);
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  return ip && inet_pton(AF_INET, ip, &a.sin_addr) == 1;
}

bool SetNonBlocking(int fd) {
  int fl = fcntl(fd, F_GETFL, 0);
  return fl >= 0 && fcntl(fd, F_SETFL, fl | O_NONBLOCK) == 0;
}

}  // namespace

std::string TcpConnString(const std::string& mac, const std::string& name, const std::string& ip, int port,
                          uint32_t value) {
  return iort::Format("tcp://%s@%s$IP%sX%dFIRE%d.", mac.c_str(), name.c_str(), ip.c_str(), port,
                      static_cast<int>(value));
}

// Connection strings of printers added by address (_net_add_device).
constexpr const char kAddedByAddress[] = "tcp://ADDLINK@";

static bool IsAddedByAddress(const std::string& conn) { return conn.rfind(kAddedByAddress, 0) == 0; }

void NetInfoSet(uint8_t* info, int32_t tcpPort, int32_t udpPort, const char* ip) {
  std::memset(info, 0, kTransportInfoSize);
  std::memcpy(info, &tcpPort, 4);
  std::memcpy(info + 4, &udpPort, 4);
  if (ip) std::strncpy(reinterpret_cast<char*>(info + 8), ip, 15);
}

int32_t NetInfoPort(const uint8_t* info) {
  int32_t p;
  std::memcpy(&p, info, 4);
  return p;
}

std::string NetInfoIp(const uint8_t* info) {
  return std::string(reinterpret_cast<const char*>(info + 8), strnlen(reinterpret_cast<const char*>(info + 8), 15));
}

void _net_free(NetHandle* h) {
  if (!h) return;
  io_comm::_net_close(h);
  delete h;
}

namespace io_comm {

bool _net_connect_2(NetHandle* h, int mode, const char* ip, int port) {
  if (!h || !ip) return false;
  bool connected = false;
  if (mode == 1) {
    for (int attempt = 0; attempt < 2 && !connected; ++attempt) {
      int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (fd < 0) {
        PQ5X_LOG(iort::kError, "[Call]:socket failed [ip]:%s [port]:%d [nCall]:%d [SysErr]:%u", ip, port, attempt,
                 errno);
        break;
      }
      sockaddr_in a;
      if (!ToAddr(ip, port, a)) {
        close(fd);
        break;
      }
      if (!SetNonBlocking(fd)) {
        PQ5X_LOG(iort::kError, "[Call]:ioctlsocket failed [ip]:%s [port]:%d [nCall]:%d [SysErr]:%u", ip, port,
                 attempt, errno);
        CloseFd(fd);
        iort::SleepMs(10);
        break;
      }
      int r = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
      if (r == 0) {
        PQ5X_LOG(iort::kInfo, "[Call]:connect succeed immediatly [ip]:%s [port]:%d [nCall]:%d [SysErr]:%u", ip,
                 port, attempt, 0u);
        connected = true;
      } else if (errno == EINPROGRESS) {
        // poll, not select: a descriptor number past FD_SETSIZE is common in
        // hosts with many files open.
        pollfd w{fd, POLLOUT, 0};
        int s = poll(&w, 1, 200);
        int soErr = 0;
        socklen_t sl = sizeof soErr;
        if (s > 0 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &soErr, &sl) == 0 && soErr == 0) {
          connected = true;
        } else if (s < 0) {
          PQ5X_LOG(iort::kError, "[Call]:select failed [ip]:%s [port]:%d [nCall]:%d [SysErr]:%u", ip, port, attempt,
                   static_cast<unsigned>(errno));
          CloseFd(fd);
          iort::SleepMs(10);
          break;
        } else if (s == 0) {
          CloseFd(fd);
          PQ5X_LOG(iort::kWarn, "[Call]:select timeout [ip]:%s [port]:%d [nCount]:%d [SysErr]:%u", ip, port,
                   1 - attempt, 0u);
          if (attempt == 0) iort::SleepMs(3000);
          continue;
        } else {
          PQ5X_LOG(iort::kError, "[Call]:connect failed [ip]:%s [port]:%d [nCall]:%d [SysErr]:%u", ip, port,
                   attempt, static_cast<unsigned>(soErr ? soErr : errno));
          CloseFd(fd);
          iort::SleepMs(10);
          break;
        }
      } else {
        PQ5X_LOG(iort::kError, "[Call]:connect failed [ip]:%s [port]:%d [nCall]:%d [SysErr]:%u", ip, port, attempt,
                 errno);
        CloseFd(fd);
        iort::SleepMs(10);
        break;
      }
      if (connected) {
        int sz = 65536;
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &sz, sizeof sz);
        setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sz, sizeof sz);
        h->mode = 1;
        h->tcp = fd;
        h->peer = a;
      }
    }
  } else if (mode == 3) {
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd >= 0) {
      int on = 1;
      sockaddr_in a;
      if (setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) {
        PQ5X_LOG(iort::kError, "[Call]:setsockopt for 'SO_BROADCAST' failed [ip]:%s [port]:%d [nCall]:%d [SysErr]:%u",
                 ip, port, 0, errno);
      } else if (setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on), !ToAddr(ip, port, a) ||
                 bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        PQ5X_LOG(iort::kError, "[Call]:bind failed [ip]:%s [port]:%d [nCall]:%d [SysErr]:%u", ip, port, 0, errno);
      } else if (SetNonBlocking(fd)) {
        h->mode = 3;
        h->udp = fd;
        h->local = a;
        connected = true;
      }
      if (!connected) {
        close(fd);
        iort::SleepMs(10);
      }
    }
  }
  PQ5X_LOG(iort::kInfo, "[mode]:%d [ip]:%s [port]:%d [nConnected]:%d", mode, ip, port, connected ? 1 : 0);
  return connected;
}

bool _net_peer_gone(const NetHandle* h) {
  if (!h || h->mode != 1 || h->tcp < 0) return false;
  pollfd p{h->tcp, POLLIN, 0};
  if (poll(&p, 1, 0) < 0) return false;
  if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) return true;
  if (!(p.revents & POLLIN)) return false;
  char c;
  const ssize_t r = recv(h->tcp, &c, 1, MSG_PEEK | MSG_DONTWAIT);
  return r == 0 || (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

bool _net_select_2(NetHandle* h, int direction, int64_t sec, int64_t usec) {
  if (!h) return false;
  int fd = h->mode == 1 ? h->tcp : (h->mode == 3 || h->mode == 2) ? h->udp : -1;
  if (fd < 0) {
    PQ5X_LOG(iort::kWarn, "[mode]:%d is Unknown", h->mode);
    return false;
  }
  // Whole milliseconds, a part one rounded up, so a short wait is not 0.
  const int64_t ms = sec * 1000 + (usec + 999) / 1000;
  const short want = direction == 1 ? POLLIN : POLLOUT;
  pollfd p{fd, want, 0};
  int r;
  do {
    r = poll(&p, 1, static_cast<int>(std::min<int64_t>(std::max<int64_t>(ms, 0), INT32_MAX)));
  } while (r < 0 && errno == EINTR);
  const char* rw = direction == 1 ? "R" : "W";
  if (r == 0) {
    PQ5X_LOG(iort::kWarn, "[mode]:%d [RWMode]:%s [nRet]:%d [sock]:%d [nSelected]:%d [nIsSet]:%d [SysErr]:%u",
             h->mode, rw, r, fd, r, 0, 0u);
    return false;
  }
  if (r < 0) {
    PQ5X_LOG(iort::kError, "[mode]:%d [RWMode]:%s [sock]:%d [nSelected]:%d [SysErr]:%u", h->mode, rw, fd, r, errno);
    return false;
  }
  // An error or hang-up is ready as select has it: the next call reports it.
  const bool ready = (p.revents & (want | POLLERR | POLLHUP)) != 0;
  PQ5X_LOG(iort::kInfo, "[mode]:%d [RWMode]:%s [nRet]:%d [sock]:%d [nSelected]:%d [nIsSet]:%d", h->mode, rw, r, fd,
           r, ready ? 1 : 0);
  return ready;
}

int64_t _net_send_2(NetHandle* h, const uint8_t* data, int64_t len, int64_t timeoutMs, const char* ip,
                    uint32_t* sysErr) {
  if (!h || !data || len <= 0) return 0;
  NetTimeout t = timeoutMs < 0 ? NetSendTimeout() : MsToNetTimeout(timeoutMs);
  int64_t sent = 0;
  int turns = 0;
  // The time-out bounds how long the peer may take no bytes, counted from the
  // start or the last bytes it took: a peer that stopped reading is given up
  // after that time, not after eight waits of it. Turns count the calls that
  // came back at once (errors, interrupted or refused sends).
  const auto idle = std::chrono::seconds(t.sec) + std::chrono::microseconds(t.usec);
  auto lastTaken = std::chrono::steady_clock::now();
  // A stream socket is written at once; it is waited for only when its
  // buffer was full (the send would block).
  bool tryNow = h->mode == 1;
  while (sent < len && turns < 8) {
    ++turns;
    if (!tryNow) {
      int64_t left =
          std::chrono::duration_cast<std::chrono::microseconds>(lastTaken + idle - std::chrono::steady_clock::now())
              .count();
      if (left <= 0) {
        if (turns > 1) break;
        left = 0;  // a time-out of 0 still looks once
      }
      if (!_net_select_2(h, 2, left / 1000000, left % 1000000)) continue;
    }
    tryNow = false;
    ssize_t r;
    if (h->mode == 1) {
      r = send(h->tcp, data + sent, static_cast<size_t>(len - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
    } else {
      sockaddr_in to = h->mode == 2 ? h->peer : h->local;
      if (h->mode == 3) to.sin_addr.s_addr = htonl(INADDR_BROADCAST);
      r = sendto(h->udp, data + sent, static_cast<size_t>(len - sent), MSG_NOSIGNAL,
                 reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
    if (r < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
      PQ5X_LOG(iort::kError, "[mode]:%d [Call]:%s failed [ip]:%s [nCall]:%d [SysErr]:%u", h->mode,
               h->mode == 1 ? "send" : "sendto", ip ? ip : "", turns, errno);
      if (sysErr) *sysErr = static_cast<uint32_t>(errno);
      break;
    }
    sent += r;
    lastTaken = std::chrono::steady_clock::now();
    turns = 0;
  }
  if (sent > 0)
    PQ5X_LOG(iort::kInfo, "[mode]:%d [Written]:%d [Data]:%s", h->mode, static_cast<int>(sent),
             VTHexDumpStr(data, sent, 128).c_str());
  else
    PQ5X_LOG(iort::kInfo, "[mode]:%d [Written]:%d", h->mode, 0);
  return sent;
}

int64_t _net_recv_2(NetHandle* h, uint8_t* buf, int64_t len, int idleTurns, int64_t timeoutMs, const char* ip,
                    uint32_t* sysErr) {
  if (!h || !buf || len <= 0) return 0;
  NetTimeout t = timeoutMs < 0 ? NetRecvTimeout() : MsToNetTimeout(timeoutMs);
  int64_t got = 0;
  int empty = 0;
  do {
    if (!_net_select_2(h, 1, t.sec, t.usec)) {
      ++empty;
      continue;
    }
    ssize_t r;
    if (h->mode == 1) {
      r = recv(h->tcp, buf + got, static_cast<size_t>(len - got), 0);
    } else {
      sockaddr_in from{};
      socklen_t fl = sizeof from;
      r = recvfrom(h->udp, buf + got, static_cast<size_t>(len - got), 0, reinterpret_cast<sockaddr*>(&from), &fl);
      if (r > 0 && h->mode == 3) {
        char a[INET_ADDRSTRLEN] = {0};
        inet_ntop(AF_INET, &from.sin_addr, a, sizeof a);
        PQ5X_LOG(iort::kInfo, "[mode]:%d [Call]:recvfrom succeed from [ip]:%s [nLen]:%d", h->mode, a,
                 static_cast<int>(r));
      }
    }
    if (r < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
        ++empty;
        continue;
      }
      PQ5X_LOG(iort::kError, "[mode]:%d [Call]:%s failed [ip]:%s [nCall]:%d [SysErr]:%u", h->mode,
               h->mode == 1 ? "recv" : "recvfrom", ip ? ip : "", empty, errno);
      if (sysErr) *sysErr = static_cast<uint32_t>(errno);
      break;
    }
    if (r == 0) break;
    got += r;
    if (got >= len) break;
    t = NetTimeout{0, 50000};
    empty = 0;
  } while (empty < idleTurns);
  if (got > 0)
    PQ5X_LOG(iort::kInfo, "[mode]:%d [Read]:%d [Data]:%s", h->mode, static_cast<int>(got),
             VTHexDumpStr(buf, got, 128).c_str());
  else
    PQ5X_LOG(iort::kInfo, "[mode]:%d [Read]:%d", h->mode, 0);
  return got;
}

void _net_close(NetHandle* h) {
  if (!h) return;
  CloseFd(h->tcp);
  CloseFd(h->udp);
  CloseFd(h->third);
}

bool _net_open_device(const uint8_t* info, NetHandle** out, int32_t portOverride) {
  if (!info || !out) return false;
  *out = nullptr;
  NetHandle* h = new (std::nothrow) NetHandle();
  std::string ip = NetInfoIp(info);
  if (!h) {
    PQ5X_LOG(iort::kError, "[Call]:calloc failed [ip]:%s [SysErr]:%u", ip.c_str(), errno);
    return false;
  }
  int port = NetInfoPort(info);
  if (portOverride > 0) {
    port = portOverride;
    PQ5X_LOG(iort::kInfo, "ip:%s, TcpPortEx:%d", ip.c_str(), portOverride);
  }
  if (!_net_connect_2(h, 1, ip.c_str(), port)) {
    PQ5X_LOG(iort::kError, "[Call]:_net_connect_2 failed [ip]:%s [nCall]:%d", ip.c_str(), 1);
    delete h;
    return false;
  }
  *out = h;
  return true;
}

int _net_write(const uint8_t* info, NetHandle* h, const uint8_t* data, int64_t len, int64_t* written,
               int64_t timeoutMs, uint32_t* sysErr) {
  std::string ip = info ? NetInfoIp(info) : std::string();
  int64_t n = _net_send_2(h, data, len, timeoutMs, ip.c_str(), sysErr);
  if (written) *written = n;
  return n > 0 ? 0 : -1;
}

int _net_read(const uint8_t* info, NetHandle* h, uint8_t* buf, int64_t len, int64_t* received, int idleTurns,
              int64_t timeoutMs, uint32_t* sysErr) {
  std::string ip = info ? NetInfoIp(info) : std::string();
  int64_t n = _net_recv_2(h, buf, len, idleTurns, timeoutMs, ip.c_str(), sysErr);
  if (received) *received = n;
  return n > 0 ? 0 : -1;
}

bool _net_get_local_ips(std::vector<std::string>& out) {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  for (ifaddrs* p = list; p; p = p->ifa_next) {
    if (!p->ifa_addr || p->ifa_addr->sa_family != AF_INET) continue;
    char a[INET_ADDRSTRLEN] = {0};
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(p->ifa_addr)->sin_addr, a, sizeof a);
    if (std::strcmp(a, "0.0.0.0") != 0) out.push_back(a);
  }
  freeifaddrs(list);
  return !out.empty();
}

bool _net_is_need_to_enum(const std::string&) {
  // The address filter list is never filled: every address takes part.
  return true;
}

std::vector<DiscoveryRecord> ParseDiscoveryReply(const uint8_t* data, size_t len) {
  std::vector<DiscoveryRecord> out;
  static const uint8_t kTag1[3] = {0xFF, 0x21, 0x01};
  static const uint8_t kTag2[3] = {0xFF, 0x24, 0x01};
  auto isTag = [&](size_t i) {
    return i + 3 <= len && (std::memcmp(data + i, kTag1, 3) == 0 || std::memcmp(data + i, kTag2, 3) == 0);
  };
  for (int kind = 1; kind <= 2; ++kind) {
    const uint8_t* tag = kind == 1 ? kTag1 : kTag2;
    for (size_t i = 0; i + 3 <= len; ++i) {
      if (std::memcmp(data + i, tag, 3) != 0) continue;
      size_t end = len;
      for (size_t j = i + 3; j + 3 <= len; ++j)
        if (isTag(j)) {
          end = j;
          break;
        }
      size_t rl = end - i;
      if (rl > 36) rl = 36;
      uint8_t rec[36] = {0};
      std::memcpy(rec, data + i, rl);
      // The record's last byte is its checksum.
      uint8_t sum = 0;
      for (size_t k = 0; k + 1 < rl; ++k) sum = static_cast<uint8_t>(sum + rec[k]);
      uint8_t want = kind == 1 ? sum : static_cast<uint8_t>(-static_cast<int>(sum));
      if (rl < 2 || rec[rl - 1] != want) {
        i += 2;
        continue;
      }
      uint8_t chk = rec[rl - 1];
      if (rl < 36) rec[rl - 1] = 0;  // the checksum is no field
      DiscoveryRecord r;
      char ip[32];
      if (kind == 1) std::snprintf(ip, sizeof ip, "%u.%u.%u.%u", rec[8], rec[7], rec[6], rec[5]);
      else std::snprintf(ip, sizeof ip, "%u.%u.%u.%u", rec[5], rec[6], rec[7], rec[8]);
      r.ip = ip;
      r.mac = VTHexMacText(rec + 9);
      r.value = static_cast<uint32_t>(rec[15]) | (static_cast<uint32_t>(rec[16]) << 8) |
                (static_cast<uint32_t>(rec[17]) << 16) | (static_cast<uint32_t>(rec[18]) << 24);
      const char* nm = reinterpret_cast<const char*>(rec + 19);
      size_t nl = strnlen(nm, 16);
      if (nl > 0 && nm[0] == ';') r.name.assign(nm + 1, strnlen(nm + 1, 15));
      else r.name.assign(nm, nl);
      (void)chk;
      out.push_back(r);
      i += 2;
    }
  }
  return out;
}

std::string _net_enum_device(int32_t* count, WhiteListFn whiteList) {
  if (count) *count = 0;
  std::vector<std::string> ips;
  _net_get_local_ips(ips);
  std::lock_guard<std::mutex> g(g_netListLock);
  // Discovery replaces what discovery found. Printers added by address are
  // never found by it (their names differ), and a host may hold them open.
  g_netList.erase(std::remove_if(g_netList.begin(), g_netList.end(),
                                 [](const NetDevEntry& e) { return !IsAddedByAddress(e.conn); }),
                  g_netList.end());
  PQ5X_LOG(iort::kInfo, "Local ip list size:%d", static_cast<int>(ips.size()));
  std::string result;
  std::set<std::string> answered;
  for (const std::string& local : ips) {
    if (!_net_is_need_to_enum(local)) continue;
    NetHandle h;
    if (!_net_connect_2(&h, 3, local.c_str(), 1901)) continue;
    const uint8_t req[4] = {0xFF, 0x01, 0x01, 0x02};
    uint8_t reply[1024];
    int64_t got = 0;
    if (_net_send_2(&h, req, 4, 500, local.c_str(), nullptr) > 0)
      got = _net_recv_2(&h, reply, sizeof reply, 8, 100, local.c_str(), nullptr);
    if (got >= 7) {
      for (const DiscoveryRecord& r : ParseDiscoveryReply(reply, static_cast<size_t>(got))) {
        if (answered.count(r.ip)) {
          PQ5X_LOG(iort::kWarn, "[setPrtIpResp.size]:%d [ip]:%s already exist", static_cast<int>(answered.size()),
                   r.ip.c_str());
          continue;
        }
        answered.insert(r.ip);
        std::string conn = TcpConnString(r.mac, r.name, r.ip, 9100, r.value);
        NetHandle t;
        if (!_net_connect_2(&t, 1, r.ip.c_str(), 9100)) continue;
        _net_close(&t);
        if (count) ++*count;
        NetDevEntry e;
        e.conn = conn;
        NetInfoSet(e.info, 9100, 1901, r.ip.c_str());
        if (whiteList && !whiteList("net", conn.c_str(), &e.factory, &e.series, &e.machine, &e.name)) continue;
        result += conn + "\n";
        bool dup = false;
        for (auto& x : g_netList) dup = dup || x.conn == conn;
        if (!dup) g_netList.push_back(e);
      }
    }
    _net_close(&h);
    PQ5X_LOG(iort::kInfo, "%s", std::string(75, '-').c_str());
  }
  if (!result.empty()) result.pop_back();
  return result;
}

int _net_add_device(const char* ip, int port, char* out, int64_t outSize) {
  if (!ip || !out) return 254;
  std::string conn = TcpConnString("ADDLINK", "VORTAN", ip, port, 100001);
  auto locker = _get_devs_locker(conn);
  int lr = locker->Lock();
  NetDevEntry e;
  e.conn = conn;
  std::string shortIp(ip, strnlen(ip, 15));
  NetInfoSet(e.info, port, 0, shortIp.c_str());
  NetHandle h;
  int result;
  if (!_net_connect_2(&h, 1, shortIp.c_str(), port)) {
    result = 0;
  } else if (conn.size() >= 8192 || static_cast<int64_t>(conn.size()) >= outSize) {
    result = 255;
  } else {
    {
      std::lock_guard<std::mutex> g(g_netListLock);
      g_netList.push_back(e);
    }
    std::memcpy(out, conn.c_str(), conn.size() + 1);
    result = 1;
  }
  _net_close(&h);
  if (lr == 0) locker->Unlock();
  return result;
}

bool _net_find_device(const std::string& conn, uint8_t* info) {
  std::lock_guard<std::mutex> g(g_netListLock);
  for (auto& e : g_netList) {
    if (e.conn == conn) {
      if (info) std::memcpy(info, e.info, kTransportInfoSize);
      return true;
    }
  }
  return false;
}

}  // namespace io_comm

namespace {

// The calling thread's connection opened ahead of its exchange: an exchange
// runs on the caller's thread from its pause to its end.
struct Ahead {
  bool set = false;
  bool opened = false;
  NetHandle* h = nullptr;
  uint8_t info[kTransportInfoSize] = {};
};
thread_local Ahead t_ahead;

// Hands over the connection opened ahead for this printer (or that its
// connect failed); false when there is none for it.
bool TakeAhead(const uint8_t* info, int32_t portOverride, NetHandle** h, bool* opened) {
  Ahead& a = t_ahead;
  if (!a.set || portOverride > 0 || std::memcmp(a.info, info, kTransportInfoSize) != 0) return false;
  *h = a.h;
  *opened = a.opened;
  a = Ahead();
  return true;
}

}  // namespace

void NetOpenAhead() {
  NetDropAhead();
  TlsPkg* pkg = TlsPkgGet(nullptr);
  if (!pkg || pkg->kind != "tcp") return;
  Ahead& a = t_ahead;
  std::memcpy(a.info, pkg->info, kTransportInfoSize);
  a.opened = io_comm::_net_open_device(a.info, &a.h, -1);
  a.set = true;
}

void NetDropAhead() {
  Ahead& a = t_ahead;
  if (a.h) _net_free(a.h);
  a = Ahead();
}

uint32_t NetExchange(TlsPkg* pkg, const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen, int32_t* rLen,
                     const PortReadInfo* info, int32_t* wLen, int32_t recvMs, int32_t sendMs, uint32_t* sysErr,
                     bool waitAfterWrite) {
  const int po = pkg->portOverride;
  const bool keptUsable = pkg->netFd && (po < 1 || po == 9100 || po == 1901);
  if (info && info->kind == 3) {
    if (pkg->netFd) _net_free(pkg->netFd);
    pkg->netFd = nullptr;
    return 0;
  }
  NetHandle* h = keptUsable ? pkg->netFd : nullptr;
  bool oneShot = false;
  if (!h) {
    bool opened;
    if (TakeAhead(pkg->info, po, &h, &opened)) {
      if (!opened) return 20804;
    } else if (!io_comm::_net_open_device(pkg->info, &h, po)) {
      return 20804;
    }
    if (info && info->kind == 2) {
      if (pkg->netFd) _net_free(pkg->netFd);
      pkg->netFd = h;
    } else {
      oneShot = true;
    }
  }
  auto finish = [&](uint32_t code) {
    if (oneShot) _net_free(h);
    return code;
  };
  const int64_t sendT = sendMs >= 1 ? sendMs : -1;
  const int64_t recvT = recvMs >= 1 ? recvMs : -1;
  if (in && inLen > 0) {
    int64_t w = 0;
    io_comm::_net_write(pkg->info, h, in, inLen, &w, sendT, sysErr);
    if (wLen) *wLen = static_cast<int32_t>(w);
    // A part of the request is no request: report it as a failed send.
    if (w < inLen) return finish(20805);
    if (!out || !rLen) {
      if (waitAfterWrite) iort::SleepMs(10);
      return finish(0);
    }
  } else if (!out || !rLen) {
    return finish(20804);
  }
  if (outLen > 0) {
    int64_t got = 0;
    // The caller knows how much it wants: no idle turn after the data; the
    // exchange asks again for what its answer still lacks.
    io_comm::_net_read(pkg->info, h, out, outLen, &got, 0, recvT, sysErr);
    if (got <= 0) return finish(20812);
    *rLen = static_cast<int32_t>(got);
    return finish(0);
  }
  // Answer of unknown length: header, then the length it announces.
  *rLen = 0;
  if (!info || info->kind == 1 || info->headerLen <= 0 || info->lenPos < 1 || info->bufSize < info->headerLen ||
      info->lenPos + info->lenWidth - 1 > info->headerLen ||
      (info->lenWidth != 1 && info->lenWidth != 2 && info->lenWidth != 4)) {
    return finish(20812);
  }
  int64_t got = 0;
  io_comm::_net_read(pkg->info, h, out, info->headerLen, &got, 0, recvT, sysErr);
  if (got < info->lenPos + info->lenWidth - 1) return finish(20812);
  *rLen = static_cast<int32_t>(got);
  const uint8_t* lp = out + info->lenPos - 1;
  int64_t body = info->lenWidth == 1 ? static_cast<int8_t>(lp[0])
                 : info->lenWidth == 2 ? static_cast<int16_t>(lp[0] | (lp[1] << 8))
                                       : static_cast<int32_t>(lp[0] | (lp[1] << 8) | (lp[2] << 16) |
                                                              (static_cast<uint32_t>(lp[3]) << 24));
  // The caller states no size in this mode; refuse what no answer can need.
  if (body < 0 || body > static_cast<int64_t>(info->bufSize) - got) {
    *rLen = 0;
    return finish(20812);
  }
  if (body > 0) {
    int64_t more = 0;
    io_comm::_net_read(pkg->info, h, out + got, body, &more, static_cast<int>(body / 128), recvT, sysErr);
    if (more <= 0) {
      *rLen = 0;
      return finish(20812);
    }
    *rLen += static_cast<int32_t>(more);
  }
  return finish(0);
}

}  // namespace vtpq5x
