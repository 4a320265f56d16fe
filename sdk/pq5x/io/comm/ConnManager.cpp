#include "io/comm/ConnManager.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "io/basic/iocom.h"
#include "io/basic/iousb.h"
#include "io/incIoctl.h"

#define PQ5X_IO_FILE "comm"
#include "io/IoRuntime.h"

namespace vtpq5x {

namespace {

// Live as long as the process, like the port layer's device lists.
std::recursive_mutex& g_whiteLock = *new std::recursive_mutex();
std::vector<WhiteListItem>& g_usbWhite = *new std::vector<WhiteListItem>();
std::vector<WhiteListItem>& g_netWhite = *new std::vector<WhiteListItem>();
std::vector<std::string>& g_vidPid = *new std::vector<std::string>();
std::atomic<bool> g_usbCheck{true};
std::atomic<bool> g_netCheck{true};
std::atomic<bool> g_usbMatchInstalled{false};

std::string Between(const std::string& s, const std::string& a, const std::string& b, bool* found) {
  *found = false;
  size_t p = s.find(a);
  if (p == std::string::npos) return std::string();
  p += a.size();
  size_t e = s.find(b, p);
  if (e == std::string::npos) return std::string();
  *found = true;
  return s.substr(p, e - p);
}

std::string Marker(const std::string& line, const char* key) {
  size_t p = line.find(key);
  if (p == std::string::npos) return std::string();
  p += std::strlen(key);
  size_t e = line.find('>', p);
  std::string v = line.substr(p, e == std::string::npos ? std::string::npos : e - p);
  return v.substr(0, 255);
}

// Clears the busy flag on every way out of an exchange.
struct BusyGuard {
  TlsPkg* p;
  ~BusyGuard() { p->busy = 0; }
};

uint32_t OpenByScheme(const char* conn, PortCallback closeCb, TlsPkg* tmp, bool* newlyOpened, std::string* list) {
  *newlyOpened = false;
  std::string c = conn;
  std::string scheme = c.substr(0, 3);
  TlsPkg* mine = TlsPkgGet(nullptr);
  if (scheme == "usb") {
    if (!io_comm::_usb_open_by_conn(c, tmp->info, newlyOpened, closeCb, list)) return 20101;
  } else if (scheme == "tcp") {
    if (!io_comm::_net_find_device(c, tmp->info)) return 20401;
  } else if (scheme == "com" || scheme == "lpt") {
    if (scheme == "com" && TlsPkgFind(conn)) {
      // already known
    } else {
      bool wasOpen = mine && mine->portOpen;
      if (mine) mine->portOpen = 1;
      // Unshared: a port another opener holds fails the probe.
      int fd = scheme == "com" ? io_com::_com_open(c, true) : io_com::_lpt_open(c, true);
      if (mine && !wasOpen) mine->portOpen = 0;
      if (fd < 0) return wasOpen ? 21205 : (scheme == "com" ? 20900 : 21000);
      io_com::_com_close(fd);
    }
  } else {
    return 20500;
  }
  tmp->conn = c;
  tmp->kind = scheme;
  tmp->closeCb = closeCb;
  return 0;
}

}  // namespace

void ConnResetLists() {
  std::lock_guard<std::recursive_mutex> g(g_whiteLock);
  g_usbWhite.clear();
  g_netWhite.clear();
  g_vidPid.clear();
  g_usbCheck = true;
  g_netCheck = true;
  g_usbMatchInstalled = false;
}

int ConnVidPidCheck(const std::string& vid, const std::string& pid) {
  std::lock_guard<std::recursive_mutex> g(g_whiteLock);
  if (g_vidPid.empty()) return 2;
  std::string key = iort::Format("<%s|%s>", vid.c_str(), pid.c_str()).substr(0, 31);
  for (char& ch : key)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  for (auto& e : g_vidPid)
    if (e == key) return 0;
  return 1;
}

int ConnWhiteListMatch(const char* kindC, const char* connC, std::string* factory, std::string* series,
                       std::string* machine, std::string* name) {
  if (!kindC || !connC) return 0;
  std::string kind = kindC, conn = connC;
  std::lock_guard<std::recursive_mutex> g(g_whiteLock);
  const bool usb = kind == "usb";
  const bool net = kind == "net" || kind == "tcp";
  if (!usb && !net) return 0;
  const auto& list = usb ? g_usbWhite : g_netWhite;
  for (const WhiteListItem& it : list) {
    bool found = false;
    std::string cand = Between(conn, "@" + it.factory, usb ? "$V" : "$IP", &found);
    if (!found) cand = Between(conn, "@", usb ? "$V" : "$IP", &found);
    bool match = found && (cand == it.name || (net && (it.name == "any" || it.name == "9100" || it.name == "9200")));
    if (match) {
      if (factory) *factory = it.factory;
      if (series) *series = it.series;
      if (machine) *machine = it.machine;
      if (name) *name = it.name;
      return 1;
    }
  }
  if ((usb && g_usbCheck) || (net && g_netCheck)) EnumWhiteIsNotPass(kind.c_str(), conn.c_str());
  return 0;
}

uint32_t ConnSetWhiteList(const char* mode, const char* listText) {
  if (!mode) return 20601;
  std::string m(mode, strnlen(mode, 3));
  std::vector<WhiteListItem>* list = m == "usb" ? &g_usbWhite : m == "net" ? &g_netWhite : nullptr;
  if (!list) return 20603;
  std::string text = listText ? listText : "";
  if (text.empty() || text.back() != '\n') text += "\n";
  std::vector<std::string> lines;
  if (VTStrSplit(text, "\n", lines) < 1) return 20603;
  std::lock_guard<std::recursive_mutex> g(g_whiteLock);
  list->clear();
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    WhiteListItem it;
    if (line.find("name:<") != std::string::npos) {
      it.name = Marker(line, "name:<");
      it.series = Marker(line, "series:<");
      it.factory = Marker(line, "factory:<");
      it.machine = Marker(line, "machine:<");
    } else {
      it.name = line;
    }
    list->push_back(it);
  }
  return 0;
}

uint32_t ConnAddVidPid(const char* text) {
  if (!text) return 20601;
  std::vector<std::string> pieces;
  VTStrSplit(text, ",", pieces);
  std::lock_guard<std::recursive_mutex> g(g_whiteLock);
  for (auto& p : pieces) g_vidPid.push_back(p);
  return 0;
}

void ConnDisableWhiteListChecks() {
  g_usbCheck = false;
  g_netCheck = false;
}

std::string ConnEnumUsb(int32_t* count) {
  // Once an enumeration ran with the check on, the match stays installed.
  if (g_usbCheck) g_usbMatchInstalled = true;
  return io_comm::_usb_enum_device(count, g_usbMatchInstalled ? &ConnWhiteListMatch : nullptr, &ConnVidPidCheck);
}

std::string ConnEnumNet(int32_t* count) {
  return io_comm::_net_enum_device(count, g_netCheck ? &ConnWhiteListMatch : nullptr);
}

uint32_t ConnSelect(const char* conn, PortCallback openCb, PortCallback closeCb) {
  TlsPkg* mine = TlsPkgGet(nullptr);
  if (!mine) {
    mine = new (std::nothrow) TlsPkg();
    if (!mine) return 20511;
    mine->owner = CurrentThreadId();
    mine->portOverride = -1;
    if (!TlsPkgSetCurrent(mine)) {
      delete mine;
      return 20511;
    }
  }
  if (!conn) return 20601;
  TlsPkg tmp;
  bool newly = false;
  std::string list;
  uint32_t r = OpenByScheme(conn, closeCb, &tmp, &newly, &list);
  if (r != 0) return r;
  {
    auto locker = _get_devs_locker(tmp.conn);
    int lr = locker->Lock();
    std::memcpy(mine->info, tmp.info, kTransportInfoSize);
    mine->openCb = openCb;
    mine->closeCb = closeCb;
    mine->conn = conn;
    mine->kind = tmp.kind;
    mine->usbReadSize = 0;
    if (lr == 0) locker->Unlock();
  }
  if (openCb) {
    std::string factory, series, machine, name;
    ConnWhiteListMatch(tmp.kind == "tcp" ? "net" : tmp.kind.c_str(), conn, &factory, &series, &machine, &name);
    openCb(conn, newly ? 1 : 0, factory.c_str(), series.c_str(), machine.c_str(), name.c_str(),
           tmp.kind == "usb" ? list.c_str() : "");
  }
  return 0;
}

uint32_t ConnDispatch(TlsPkg* pkg, const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen, int32_t* rLen,
                      const PortReadInfo* info, int32_t* wLen, const int32_t* timeOut, uint32_t* sysErr,
                      bool netWaitAfterWrite) {
  uint8_t expected = 0;
  if (!pkg->busy.compare_exchange_strong(expected, 1)) return 21205;
  BusyGuard guard{pkg};
  const int32_t recvT = timeOut && timeOut[0] >= 1 ? timeOut[0] : 0;
  const int32_t sendT = timeOut && timeOut[1] >= 1 ? timeOut[1] : 0;
  const std::string& kind = pkg->kind;
  if (kind == "usb") {
    int64_t handle = 0;
    bool newly = false;
    std::string list;
    if (!io_comm::_usb_ensure_open(pkg->conn, pkg->info, &handle, &newly, pkg->closeCb, &list, sysErr,
                                   pkg->usbReadSize))
      return 20700;
    uint32_t result = 0;
    bool present = true;
    if (in && inLen > 0) {
      io_comm::UsbClearCachedData(pkg->conn.c_str(), handle);
      int64_t w = 0;
      int r = io_comm::_usb_write(handle, in, inLen, &w, &present, sendT, sysErr);
      if (wLen) *wLen = static_cast<int32_t>(w);
      if (r != 0) result = present && UsbIsOpen(pkg->conn) ? 20702 : 20709;
      if (result == 0 && out && rLen) {
        int64_t got = 0;
        r = io_comm::_usb_data_read(pkg->info, handle, out, outLen, &got, &present, recvT, sysErr);
        *rLen = static_cast<int32_t>(got);
        if (r != 0) result = present ? 20705 : 20709;
      }
    } else if (out && rLen) {
      int64_t got = 0;
      int r = io_comm::_usb_data_read(pkg->info, handle, out, outLen, &got, &present, recvT, sysErr);
      *rLen = static_cast<int32_t>(got);
      if (r != 0) result = present ? 20705 : 20709;
    } else {
      result = 20103;
    }
    if (newly && pkg->openCb) {
      std::string factory, series, machine, name;
      ConnWhiteListMatch("usb", pkg->conn.c_str(), &factory, &series, &machine, &name);
      pkg->openCb(pkg->conn.c_str(), 2, factory.c_str(), series.c_str(), machine.c_str(), name.c_str(), list.c_str());
    }
    return result;
  }
  if (kind == "com" || kind == "lpt") {
    const bool com = kind == "com";
    int fd = com ? io_com::_com_open(pkg->conn, true) : io_com::_lpt_open(pkg->conn, true);
    if (fd < 0) return pkg->portOpen ? 21205 : (com ? 20900 : 21000);
    pkg->portOpen = 1;
    uint32_t result = 0;
    if (in && inLen > 0) {
      int64_t w = 0;
      bool ok = io_com::_com_send(fd, in, inLen, &w);
      if (wLen) *wLen = static_cast<int32_t>(w);
      // A partial write is a failed write.
      if (!ok || w != inLen) result = com ? 20903 : 21002;
    }
    if (result == 0) {
      if (com) {
        if (out && rLen) {
          int64_t got = 0;
          if (!io_com::_com_read(fd, out, outLen, &got)) result = 20904;
          else *rLen = static_cast<int32_t>(got);
        } else if (!(in && inLen > 0)) {
          result = 20907;
        }
      } else {
        if (out && rLen) *rLen = 0;
        else if (!(in && inLen > 0)) result = 21008;
        if (result == 0 && recvT > 0) iort::SleepMs(recvT);
      }
    }
    io_com::_com_close(fd);
    pkg->portOpen = 0;
    return result;
  }
  if (kind == "tcp")
    return NetExchange(pkg, in, inLen, out, outLen, rLen, info, wLen, recvT, sendT, sysErr, netWaitAfterWrite);
  return 20500;
}

uint32_t ConnWriteAndReadOnThread(const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen, int32_t* rLen,
                                  const PortReadInfo* info, int32_t* wLen, const int32_t* timeOut, int32_t lockflag,
                                  uint32_t* sysErr, int32_t portOverride, bool netWaitAfterWrite) {
  // Only 0 takes the device lock; any other flag up to 1 means the caller holds it.
  if (inLen < 0 || outLen < 0 || lockflag > 1) return 20601;
  TlsPkg* pkg = TlsPkgGet(nullptr);
  if (!pkg) return 20504;
  std::shared_ptr<DevLocker> locker;
  if (lockflag == 0) {
    locker = _get_devs_locker(pkg->conn);
    if (locker->Lock() != 0) return 20510;
  }
  if (portOverride > 0) pkg->portOverride = portOverride;
  uint32_t r = ConnDispatch(pkg, in, inLen, out, outLen, rLen, info, wLen, timeOut, sysErr, netWaitAfterWrite);
  pkg->portOverride = -1;
  if (locker) locker->Unlock();
  return r;
}

uint32_t ConnCloseUsb(const char* conn) {
  if (!conn) return 0;
  auto locker = _get_devs_locker(conn);
  if (!locker) return 20510;
  int lr = locker->Lock();
  io_comm::_usb_close(conn);
  if (lr == 0) locker->Unlock();
  VTDevLockerRemove(conn);
  iort::SleepMs(30);
  return 0;
}

}  // namespace vtpq5x
