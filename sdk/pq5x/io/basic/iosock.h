// TCP transport, UDP discovery and the network device list.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <string>
#include <vector>

#include "io/basic/iosupport.h"

namespace vtpq5x {

struct PortReadInfo {
  int32_t kind;  // 1 framed read refused, 2 keep the connection, 3 close the kept connection
  int32_t headerLen;
  int32_t lenPos;    // counted from 1
  int32_t lenWidth;  // 1, 2 or 4
  // Size of the caller's buffer for a read of unknown length (outLen 0): the
  // header and the length it announces must fit, or the read is refused.
  int32_t bufSize;
};

struct NetHandle {
  int mode = 0;  // 1 TCP, 2 UDP to one peer, 3 UDP broadcast
  int tcp = -1;
  int udp = -1;
  int third = -1;
  sockaddr_in peer{};
  sockaddr_in local{};
};

struct NetDevEntry {
  std::string conn;
  uint8_t info[kTransportInfoSize] = {};
  std::string machine, series, factory, name;
};

using WhiteListFn = int (*)(const char* kind, const char* conn, std::string* factory, std::string* series,
                            std::string* machine, std::string* name);

namespace io_comm {

bool _net_connect_2(NetHandle* h, int mode, const char* ip, int port);
int64_t _net_send_2(NetHandle* h, const uint8_t* data, int64_t len, int64_t timeoutMs, const char* ip,
                    uint32_t* sysErr);
int64_t _net_recv_2(NetHandle* h, uint8_t* buf, int64_t len, int idleTurns, int64_t timeoutMs,
                    const char* ip, uint32_t* sysErr);
// True when the peer has closed the TCP connection or it failed.
bool _net_peer_gone(const NetHandle* h);
bool _net_select_2(NetHandle* h, int direction, int64_t sec, int64_t usec);
void _net_close(NetHandle* h);
bool _net_open_device(const uint8_t* info, NetHandle** out, int32_t portOverride);
int _net_write(const uint8_t* info, NetHandle* h, const uint8_t* data, int64_t len, int64_t* written,
               int64_t timeoutMs, uint32_t* sysErr);
int _net_read(const uint8_t* info, NetHandle* h, uint8_t* buf, int64_t len, int64_t* received,
              int idleTurns, int64_t timeoutMs, uint32_t* sysErr);
bool _net_get_local_ips(std::vector<std::string>& out);
bool _net_is_need_to_enum(const std::string& ip);
std::string _net_enum_device(int32_t* count, WhiteListFn whiteList);
int _net_add_device(const char* ip, int port, char* out, int64_t outSize);
bool _net_find_device(const std::string& conn, uint8_t* info);

// Cuts discovery records out of a reply: the printers' connection strings and
// their addresses, in the order found (for tests and the enumeration).
struct DiscoveryRecord {
  std::string ip;
  std::string mac;
  std::string name;
  uint32_t value = 0;
};
std::vector<DiscoveryRecord> ParseDiscoveryReply(const uint8_t* data, size_t len);

}  // namespace io_comm

void _net_free(NetHandle* h);

// An exchange on a connection of its own may open it before its pause, so
// the printer's side is ready when the request comes: NetOpenAhead connects
// the calling thread's network printer, and the thread's next exchange that
// would connect takes that connection (or its failure) instead. NetDropAhead
// closes one not taken.
void NetOpenAhead();
void NetDropAhead();

// Transport info layout of a network record.
void NetInfoSet(uint8_t* info, int32_t tcpPort, int32_t udpPort, const char* ip);
int32_t NetInfoPort(const uint8_t* info);
std::string NetInfoIp(const uint8_t* info);

// The network branch of an exchange on a connection record.
uint32_t NetExchange(TlsPkg* pkg, const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen,
                     int32_t* rLen, const PortReadInfo* info, int32_t* wLen, int32_t recvMs, int32_t sendMs,
                     uint32_t* sysErr, bool waitAfterWrite);

std::string TcpConnString(const std::string& mac, const std::string& name, const std::string& ip, int port,
                          uint32_t value);

}  // namespace vtpq5x
