// Shared services of the port layer: per-device locks, per-thread connection
// records, time-out defaults, text and byte helpers, the comm log line.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vtpq5x {

struct NetHandle;

using PortCallback = void (*)(const char* conn, int32_t value, const char* factory, const char* series,
                              const char* machine, const char* name, const char* list);

// Size of the transport info block of a connection record.
constexpr size_t kTransportInfoSize = 256;
// A USB interface path must end before the miss counter at bytes 252-255.
constexpr size_t kUsbPathMax = 251;

// The per-thread connection record.
// A number no other record of this process had: a thread's slot names its
// record by address and number, so an address reused after a delete on
// another thread is not taken for the old record.
uint64_t TlsPkgNextSerial();

struct TlsPkg {
  const uint64_t serial = TlsPkgNextSerial();
  std::string conn;
  std::string kind;  // "usb", "tcp", "com" or "lpt"
  uint8_t info[kTransportInfoSize] = {};
  PortCallback openCb = nullptr;
  PortCallback closeCb = nullptr;
  std::atomic<uint8_t> portOpen{0};
  std::atomic<uint8_t> busy{0};
  NetHandle* netFd = nullptr;  // the kept network connection
  uint16_t usbReadSize = 0;
  int32_t portOverride = -1;
  uint64_t owner = 0;  // id of the creating thread

  ~TlsPkg();
};

uint64_t CurrentThreadId();

// A plain lock that refuses a second take on the same thread.
class DevLocker {
 public:
  explicit DevLocker(std::string conn);
  ~DevLocker();
  DevLocker(const DevLocker&) = delete;
  DevLocker& operator=(const DevLocker&) = delete;
  // 0, or the error number (EDEADLK when this thread holds it already).
  int Lock();
  int Unlock();
  // 0, or EBUSY while any thread (this one included) holds it.
  int TryLock();
  const std::string& Conn() const { return m_conn; }

 private:
  std::string m_conn;
  pthread_mutex_t m_mutex;
};

std::shared_ptr<DevLocker> _get_devs_locker(const std::string& conn);
void VTDevLockerRemove(const std::string& conn);

void TlsPkgInit();
void TlsPkgUninit();
bool TlsPkgSetCurrent(TlsPkg* pkg);
TlsPkg* TlsPkgGet(const char* conn);
TlsPkg* TlsPkgFind(const char* conn);
bool TlsPkgAdd(TlsPkg* pkg);
void TlsPkgDelete(const char* conn);
void TlsPkgDeleteByOwner(const char* conn, uint64_t owner);
void TlsPkgDeleteAll();

// Time-out defaults.
struct NetTimeout {
  int64_t sec;
  int64_t usec;
};
void _net_set_timeout(int32_t recvMs, int32_t sendMs);
NetTimeout NetRecvTimeout();
NetTimeout NetSendTimeout();
NetTimeout MsToNetTimeout(int64_t ms);
void UsbSetTimeouts(int32_t recvMs, int32_t sendMs);
void UsbGetTimeouts(int32_t* recvMs, int32_t* sendMs);

int VTHexDump(const uint8_t* data, int64_t len, char* buf, int64_t bufSize);
std::string VTHexDumpStr(const uint8_t* data, int64_t len, int64_t maxBytes);
std::string VTHexMacText(const uint8_t* mac);
bool VTStrBetween(const char* begin, const char* src, const char* end, char* buf, int64_t bufSize,
                  int64_t* len);
int64_t VTMemFind(const uint8_t* data, int64_t len, const uint8_t* pat, int64_t patLen);
int VTStrSplit(const std::string& text, const std::string& sep, std::vector<std::string>& out);
std::string VTStrRemoveSpaces(const std::string& text);
void VTCommTimeStamp(std::string* date, std::string* time, std::string* ms);
const char* VTCommLevelName(int level);
void VTCommLog(int level, int console, const char* func, int line, const char* fmt, ...)
    __attribute__((format(printf, 5, 6)));

}  // namespace vtpq5x
