/*
 * Keeps the shared state behind printer exchanges: one lock per connection string, the list of
 * connection records, the timeouts, and a set of text, hex and log helpers. A caller takes a lock
 * object from the registry and holds its shared pointer while using it, which keeps the entry from
 * being removed. Connection records are owned by one process-wide list, and each thread remembers
 * its current record in a thread-local slot. That slot is checked against the list before use,
 * because another thread may have deleted the record meanwhile.
 */
#include "io/basic/iosupport.h"

#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <list>
#include <mutex>

#include "io/basic/iosock.h"

#define PQ5X_IO_FILE "iosupport"
#include "io/IoRuntime.h"
#include "runtime/VTTools.h"

namespace vtpq5x {

// Deleting a record also releases its network handle, so the delete functions below need no
// separate close.
TlsPkg::~TlsPkg() {
  if (netFd) _net_free(netFd);
  netFd = nullptr;
}

// Counts from 1, which leaves 0 free to mean "no record" in a thread's slot.
uint64_t TlsPkgNextSerial() {
  static std::atomic<uint64_t> serial{0};
  return ++serial;
}

uint64_t CurrentThreadId() { return static_cast<uint64_t>(syscall(SYS_gettid)); }

// The error-checking type makes a second Lock by the owning thread return an error instead of
// hanging, and an Unlock by a thread that doesn't own the mutex fail. Callers therefore have to
// look at the returned code.
DevLocker::DevLocker(std::string conn) : m_conn(std::move(conn)) {
  pthread_mutexattr_t a;
  pthread_mutexattr_init(&a);
  pthread_mutexattr_settype(&a, PTHREAD_MUTEX_ERRORCHECK);
  pthread_mutex_init(&m_mutex, &a);
  pthread_mutexattr_destroy(&a);
}
DevLocker::~DevLocker() { pthread_mutex_destroy(&m_mutex); }
int DevLocker::Lock() { return pthread_mutex_lock(&m_mutex); }
int DevLocker::Unlock() { return pthread_mutex_unlock(&m_mutex); }
int DevLocker::TryLock() { return pthread_mutex_trylock(&m_mutex); }

namespace {

// The tables live as long as the process: a host thread may still be in a
// call while the process exits without the clear export.
std::mutex& g_lockRegistryLock = *new std::mutex();
std::list<std::shared_ptr<DevLocker>>& g_lockRegistry = *new std::list<std::shared_ptr<DevLocker>>();

std::recursive_mutex& g_tlsLock = *new std::recursive_mutex();
// Owns the records: they are freed through the delete functions, under g_tlsLock.
std::list<TlsPkg*>& g_tlsList = *new std::list<TlsPkg*>();
// The calling thread's current record and its serial.
struct TlsSlot {
  TlsPkg* pkg = nullptr;
  uint64_t serial = 0;
  // Copies the serial while the record is alive, so a later check can compare it with whatever
  // then lies at that address.
  TlsSlot& operator=(TlsPkg* p) {
    pkg = p;
    serial = p ? p->serial : 0;
    return *this;
  }
};
thread_local TlsSlot t_tlsSlot;

std::mutex g_timeoutLock;
NetTimeout g_netRecv{3, 500000};
NetTimeout g_netSend{3, 500000};
std::atomic<int32_t> g_usbRecv{10000};
std::atomic<int32_t> g_usbSend{10000};

std::mutex g_commLogLock;

// Compares addresses only and never reads through p, so it can be asked about a record that was
// already deleted. The caller must hold g_tlsLock.
bool Listed(TlsPkg* p) {
  for (TlsPkg* q : g_tlsList)
    if (q == p) return true;
  return false;
}

}  // namespace

// Finds or creates under one lock, so two threads asking for the same new connection get the same
// object. The returned shared pointer raises the use count that VTDevLockerRemove checks.
std::shared_ptr<DevLocker> _get_devs_locker(const std::string& conn) {
  std::lock_guard<std::mutex> g(g_lockRegistryLock);
  for (auto& r : g_lockRegistry)
    if (r->Conn() == conn) return r;
  auto r = std::make_shared<DevLocker>(conn);
  g_lockRegistry.push_back(r);
  return r;
}

void VTDevLockerRemove(const std::string& conn) {
  std::lock_guard<std::mutex> g(g_lockRegistryLock);
  for (auto it = g_lockRegistry.begin(); it != g_lockRegistry.end(); ++it) {
    if ((*it)->Conn() == conn) {
      // A record that someone holds or waits for stays: a fresh record made
      // for the next caller would let two threads onto one printer at once.
      if (it->use_count() > 1 || (*it)->TryLock() != 0) return;
      (*it)->Unlock();
      // The probe lock was released first because destroying a locked mutex is undefined, and
      // erasing drops the last reference.
      g_lockRegistry.erase(it);
      return;
    }
  }
}

void TlsPkgInit() {}

void TlsPkgUninit() { TlsPkgDeleteAll(); }

// Makes pkg current for the calling thread and lists it if needed. Unlike TlsPkgAdd, it doesn't
// look for another record with the same connection string. A null pkg leaves the slot as it was.
bool TlsPkgSetCurrent(TlsPkg* pkg) {
  std::lock_guard<std::recursive_mutex> g(g_tlsLock);
  if (!pkg) return false;
  t_tlsSlot = pkg;
  if (!Listed(pkg)) g_tlsList.push_back(pkg);
  return true;
}

TlsPkg* TlsPkgGet(const char* conn) {
  std::lock_guard<std::recursive_mutex> g(g_tlsLock);
  // Null asks for the thread's current record. Listed must come before the serial is read, as the
  // pointer may be stale; the serial then catches a new record allocated at the address of a
  // deleted one.
  if (!conn)
    return t_tlsSlot.pkg && Listed(t_tlsSlot.pkg) && t_tlsSlot.pkg->serial == t_tlsSlot.serial ? t_tlsSlot.pkg
                                                                                                 : nullptr;
  for (TlsPkg* p : g_tlsList)
    if (p->conn == conn) return p;
  return nullptr;
}

TlsPkg* TlsPkgFind(const char* conn) {
  if (!conn) return nullptr;
  return TlsPkgGet(conn);
}

// On success the list takes ownership and the record becomes current. On false, for a null, listed
// or duplicate connection, ownership stays with the caller.
bool TlsPkgAdd(TlsPkg* pkg) {
  std::lock_guard<std::recursive_mutex> g(g_tlsLock);
  if (!pkg || Listed(pkg)) return false;
  for (TlsPkg* p : g_tlsList)
    if (p->conn == pkg->conn) return false;
  g_tlsList.push_back(pkg);
  t_tlsSlot = pkg;
  return true;
}

void TlsPkgDelete(const char* conn) {
  std::lock_guard<std::recursive_mutex> g(g_tlsLock);
  if (!conn) return;
  for (auto it = g_tlsList.begin(); it != g_tlsList.end(); ++it) {
    if ((*it)->conn == conn) {
      delete *it;
      g_tlsList.erase(it);
      break;
    }
  }
  // Clears the calling thread's slot even if nothing matched or its current record was a different
  // one. Slots of other threads are untouched and rely on the check in TlsPkgGet.
  t_tlsSlot = nullptr;
}

void TlsPkgDeleteByOwner(const char* conn, uint64_t owner) {
  std::lock_guard<std::recursive_mutex> g(g_tlsLock);
  if (!conn) return;
  for (auto it = g_tlsList.begin(); it != g_tlsList.end(); ++it) {
    // A record for the same connection with a different owner is left alone.
    if ((*it)->conn == conn && (*it)->owner == owner) {
      delete *it;
      g_tlsList.erase(it);
      break;
    }
  }
  t_tlsSlot = nullptr;
}

void TlsPkgDeleteAll() {
  std::lock_guard<std::recursive_mutex> g(g_tlsLock);
  for (TlsPkg* p : g_tlsList) delete p;
  g_tlsList.clear();
  t_tlsSlot = nullptr;
}

NetTimeout MsToNetTimeout(int64_t ms) {
  if (ms <= 1000) return NetTimeout{0, ms * 1000};
  // Splits into whole seconds and the rest in microseconds: 3500 ms gives {3, 500000}.
  return NetTimeout{ms / 1000, (ms % 1000) * 1000};
}

void _net_set_timeout(int32_t recvMs, int32_t sendMs) {
  // Both values change under one lock, though the getters each fetch only one of them.
  std::lock_guard<std::mutex> g(g_timeoutLock);
  g_netRecv = MsToNetTimeout(recvMs);
  g_netSend = MsToNetTimeout(sendMs);
}

NetTimeout NetRecvTimeout() {
  std::lock_guard<std::mutex> g(g_timeoutLock);
  return g_netRecv;
}

NetTimeout NetSendTimeout() {
  std::lock_guard<std::mutex> g(g_timeoutLock);
  return g_netSend;
}

void UsbSetTimeouts(int32_t recvMs, int32_t sendMs) {
  g_usbRecv = recvMs;
  g_usbSend = sendMs;
}

void UsbGetTimeouts(int32_t* recvMs, int32_t* sendMs) {
  if (recvMs) *recvMs = g_usbRecv;
  if (sendMs) *sendMs = g_usbSend;
}

// Returns the characters written without the terminator, -1 for bad input or -2 for a short
// buffer.
int VTHexDump(const uint8_t* data, int64_t len, char* buf, int64_t bufSize) {
  if (!data || len <= 0 || !buf) return -1;
  // Two digits a byte, a space after every fourth byte, and the terminator: 5 bytes need 10 + 1 +
  // 1 = 12.
  const int64_t need = len * 2 + len / 4 + 1;
  if (bufSize < need) return -2;
  static const char kHex[] = "0123456789ABCDEF";
  int64_t o = 0;
  for (int64_t i = 0; i < len; ++i) {
    buf[o++] = kHex[data[i] >> 4];
    buf[o++] = kHex[data[i] & 15];
    if ((i + 1) % 4 == 0) buf[o++] = ' ';
  }
  buf[o] = 0;
  return static_cast<int>(o);
}

std::string VTHexDumpStr(const uint8_t* data, int64_t len, int64_t maxBytes) {
  if (!data || len <= 0) return std::string();
  // Frames of a secret exchange show their size only.
  if (VTSecretExchangeDepth() > 0) return "***(" + std::to_string(len) + " bytes)";
  // Only the first maxBytes bytes are shown, with no mark that the rest was cut.
  int64_t n = len < maxBytes ? len : maxBytes;
  std::string s(static_cast<size_t>(n * 2 + n / 4 + 1), '\0');
  int w = VTHexDump(data, n, &s[0], static_cast<int64_t>(s.size()));
  s.resize(w > 0 ? static_cast<size_t>(w) : 0);
  return s;
}

std::string VTHexMacText(const uint8_t* mac) {
  if (!mac) return "error buffer poiter!";
  char t[13];
  std::snprintf(t, sizeof t, "%02X%02X%02X%02X%02X%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
  return t;
}

bool VTStrBetween(const char* begin, const char* src, const char* end, char* buf, int64_t bufSize,
                  int64_t* len) {
  if (len) *len = 0;
  if (!begin || !src || !end || !buf || bufSize < 1) return false;
  const char* b = std::strstr(src, begin);
  if (!b) return false;
  b += std::strlen(begin);
  // The end mark is searched for after the begin mark, so an earlier one is ignored: "a=12;"
  // between "a=" and ";" gives "12" and length 2.
  const char* e = std::strstr(b, end);
  if (!e) return false;
  int64_t n = e - b;
  // Equal is refused too, since the terminator needs a byte: "12" needs a bufSize of 3.
  if (n >= bufSize) return false;
  std::memcpy(buf, b, static_cast<size_t>(n));
  buf[n] = 0;
  if (len) *len = n;
  return true;
}

int64_t VTMemFind(const uint8_t* data, int64_t len, const uint8_t* pat, int64_t patLen) {
  if (!data || !pat || len <= 0 || patLen <= 0 || patLen > len) return -1;
  for (int64_t i = 0; i + patLen <= len; ++i)
    if (std::memcmp(data + i, pat, static_cast<size_t>(patLen)) == 0) return i;
  return -1;
}

// Appends to out without clearing it and returns the number added. Empty pieces in the middle are
// kept but a trailing one is dropped: "a,,b," on "," adds "a", "" and "b".
int VTStrSplit(const std::string& text, const std::string& sep, std::vector<std::string>& out) {
  if (text.empty() || sep.empty()) return 0;
  int n = 0;
  size_t start = 0;
  for (;;) {
    size_t p = text.find(sep, start);
    if (p == std::string::npos) {
      if (start < text.size()) {
        out.push_back(text.substr(start));
        ++n;
      }
      break;
    }
    out.push_back(text.substr(start, p - start));
    ++n;
    start = p + sep.size();
  }
  return n;
}

std::string VTStrRemoveSpaces(const std::string& text) {
  std::string r;
  for (char c : text)
    if (c != ' ') r += c;
  return r;
}

void VTCommTimeStamp(std::string* date, std::string* time, std::string* ms) {
  struct timeval tv;
  // One clock reading serves all three parts, so they can't straddle a change of second or day.
  gettimeofday(&tv, nullptr);
  struct tm t;
  localtime_r(&tv.tv_sec, &t);
  char b[64];
  if (date) {
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    *date = b;
  }
  if (time) {
    std::snprintf(b, sizeof b, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    *time = b;
  }
  if (ms) {
    std::snprintf(b, sizeof b, "%03d", static_cast<int>(tv.tv_usec / 1000));
    *ms = b;
  }
}

const char* VTCommLevelName(int level) {
  switch (level) {
    case 1: return "Debug";
    case 2: return "Info";
    case 3: return "Warning";
    case 4: return "Error";
    default: return "Unknown";
  }
}

void VTCommLog(int level, int console, const char* func, int line, const char* fmt, ...) {
  if (level <= 0 || !fmt) return;
  std::lock_guard<std::mutex> g(g_commLogLock);
  std::string date, time, ms;
  VTCommTimeStamp(&date, &time, &ms);
  char buf[4096];
  int o = std::snprintf(buf, sizeof buf, "%s %s.%s\t[%d]\t[%llu]\t[%s]\t", date.c_str(), time.c_str(),
                        ms.c_str(), line, static_cast<unsigned long long>(CurrentThreadId()),
                        VTCommLevelName(level));
  if (func && o > 0 && o < static_cast<int>(sizeof buf)) o += std::snprintf(buf + o, sizeof buf - o, "[%s]\t", func);
  if (o < 0 || o >= static_cast<int>(sizeof buf)) return;
  va_list ap, ap2;
  va_start(ap, fmt);
  // Measuring uses up ap, so the real formatting needs its own copy.
  va_copy(ap2, ap);
  int need = std::vsnprintf(nullptr, 0, fmt, ap);
  va_end(ap);
  size_t remaining = sizeof buf - static_cast<size_t>(o);
  // The 2 covers the newline and the terminator: a 10-character text needs 12 bytes left. A longer
  // message is dropped whole, with a notice on the console, rather than cut.
  if (need < 0 || static_cast<size_t>(need) + 2 > remaining) {
    std::printf("There isn't enough memery size to format the log string. Remaining LogBufSize is:%u but "
                "needed ArgsFmtLen:%u \n",
                static_cast<unsigned>(remaining), static_cast<unsigned>(need));
    va_end(ap2);
    return;
  }
  std::vsnprintf(buf + o, remaining, fmt, ap2);
  va_end(ap2);
  std::strcat(buf, "\n");
  // No comm log file is opened by the library: the line reaches the console only.
  if (console == 1) std::fputs(buf, stdout);
}

}  // namespace vtpq5x
