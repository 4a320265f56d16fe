#include "io/incIoctl.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>

#include "io/basic/iousb.h"
#include "io/comm/ConnManager.h"
#include "runtime/EnumThread.h"
#include "runtime/PrtFunCommData.h"

#define PQ5X_IO_FILE "incIoctl"
#include "io/IoRuntime.h"

namespace vtpq5x {

namespace {

std::mutex g_rootLock;
std::string g_usbRoot = "/usr/local/major";

uint32_t Exit(const char* func, uint32_t r, const char* msg = "", bool sysErr = false) {
  if (!iort::LogWanted(r == 0 ? iort::kInfo : iort::kError)) return r;
  std::string m = msg;
  if (r != 0 && sysErr) m += iort::Format(", System Error Code:%ld", static_cast<long>(errno));
  if (r == 0)
    iort::Log(iort::kInfo, PQ5X_IO_FILE, func, __LINE__, "[Rtn]:%d [Msg]:%s", static_cast<int>(r), m.c_str());
  else
    iort::Log(iort::kError, PQ5X_IO_FILE, func, __LINE__, "[Rtn]:%d, [Msg]:%s", static_cast<int>(r), m.c_str());
  return r;
}

uint32_t CopyEnum(const std::string& text, char* enumlist, int32_t* size, uint32_t notFound) {
  if (text.empty()) return notFound;
  if (!size || *size < static_cast<int32_t>(text.size())) return 20506;
  std::memcpy(enumlist, text.data(), text.size());
  *size = static_cast<int32_t>(text.size());
  return 0;
}

}  // namespace

uint32_t VTLinuxUsbRootConfig(const char* root) {
  PQ5X_LOG(iort::kInfo, "root:%s", root ? root : "");
  std::lock_guard<std::mutex> g(g_rootLock);
  if (root) g_usbRoot = root;
  return Exit(__func__, 0);
}

uint32_t VTEnumUsbPrt(char* enumlist, int32_t* size, int32_t* count, int32_t wlog) {
  if (wlog) PQ5X_LOG(iort::kInfo, "enumlist:%s, size:%p, count:%p, wlog:%d", "", static_cast<void*>(size),
                     static_cast<void*>(count), wlog);
  if (!enumlist || !count) return wlog ? Exit(__func__, 20103, "枚举USB失败", true) : 20103;
  std::string text = ConnEnumUsb(count);
  uint32_t r = CopyEnum(text, enumlist, size, 20101);
  if (!wlog) return r;
  return Exit(__func__, r, r ? "枚举USB失败" : "", r != 0);
}

namespace {
// Hosts pass 0xFFFFFFFF (read as -1) for "wait forever": the longest wait the
// layer holds, about 24.8 days, where a negative wait would fail at once.
int32_t WaitMs(int32_t ms) { return ms < 0 ? INT32_MAX : ms; }
}  // namespace

uint32_t VTUsbSetTimeOut(int32_t read_t, int32_t write_t) {
  PQ5X_LOG(iort::kInfo, "read_t:%d, write_t:%d", read_t, write_t);
  UsbSetTimeouts(WaitMs(read_t), WaitMs(write_t));
  return Exit(__func__, 0);
}

uint32_t VTUsbGetTimeOut(int32_t* read_t, int32_t* write_t) {
  PQ5X_LOG(iort::kInfo, "read_t:%p, write_t:%p", static_cast<void*>(read_t), static_cast<void*>(write_t));
  UsbGetTimeouts(read_t, write_t);
  return Exit(__func__, 0);
}

uint32_t VTEnumTcpPrt(char* enumlist, int32_t* size, int32_t* count) {
  PQ5X_LOG(iort::kInfo, "enumlist:%p, size:%p, count:%p, tcp_port:%p, tcp_count:%d, udp_port:%d",
           static_cast<void*>(enumlist), static_cast<void*>(size), static_cast<void*>(count),
           reinterpret_cast<void*>(static_cast<intptr_t>(9100)), 0, 1901);
  if (!enumlist || !count) return Exit(__func__, 20403, "枚举网口失败");
  std::string text = ConnEnumNet(count);
  uint32_t r = CopyEnum(text, enumlist, size, 20401);
  return Exit(__func__, r, r ? "枚举网口失败" : "");
}

uint32_t VTAddTcpPrt(const char* ip, int32_t port, char* out) {
  PQ5X_LOG(iort::kInfo, "ip:%s, port:%d, out:%p, size:%d", ip ? ip : "", port, static_cast<void*>(out), 8192);
  int r = io_comm::_net_add_device(ip, port, out, 8192);
  switch (r) {
    case 1: return Exit(__func__, 0);
    case 254: return Exit(__func__, 20502, "目标机器不存在");
    case 255: return Exit(__func__, 20600, "目标机器不存在");
    default: return Exit(__func__, 20804, "目标机器不存在");
  }
}

uint32_t VTTcpSetTimeOut(int32_t read_t, int32_t write_t) {
  PQ5X_LOG(iort::kInfo, "read_t:%d, write_t:%d", read_t, write_t);
  _net_set_timeout(WaitMs(read_t), WaitMs(write_t));
  return Exit(__func__, 0);
}

uint32_t VTTcpSetMut(int32_t size, int32_t us) {
  PQ5X_LOG(iort::kInfo, "size:%d, us:%d", size, us);
  return Exit(__func__, 0);
}

uint32_t VTPortWriteAndRead(const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen, int32_t* rLen,
                            const PortReadInfo* info, void*, int32_t* wLen, const int32_t* timeOut, int32_t lockflag,
                            const char*, uint32_t* sysErr, int32_t iPrtTcpPortEx, bool netWaitAfterWrite) {
  PQ5X_LOG(iort::kInfo,
           "in:%p, inLen:%d, out:%p, outLen:%d, rLen:%p, info:%p, getConn:%p, wLen:%p, timeOut:%p, lockflag:%d, "
           "iPrtTcpPortEx:%d",
           static_cast<const void*>(in), inLen, static_cast<void*>(out), outLen, static_cast<void*>(rLen),
           static_cast<const void*>(info), nullptr, static_cast<void*>(wLen), static_cast<const void*>(timeOut),
           lockflag, iPrtTcpPortEx);
  uint32_t r = ConnWriteAndReadOnThread(in, inLen, out, outLen, rLen, info, wLen, timeOut, lockflag, sysErr,
                                        iPrtTcpPortEx, netWaitAfterWrite);
  return Exit(__func__, r);
}

uint32_t VTPortLock() {
  TlsPkg* p = TlsPkgGet(nullptr);
  if (!p) return Exit(__func__, 20511);
  auto l = _get_devs_locker(p->conn);
  if (!l) return Exit(__func__, 20512);
  return Exit(__func__, l->Lock() == 0 ? 0 : 20510);
}

uint32_t VTPortUnlock() {
  TlsPkg* p = TlsPkgGet(nullptr);
  if (!p) return Exit(__func__, 20511);
  auto l = _get_devs_locker(p->conn);
  if (!l) return Exit(__func__, 20512);
  return Exit(__func__, l->Unlock() == 0 ? 0 : 20510);
}

uint32_t VTSelectPrt(const char* device, PortCallback open_cb, PortCallback close_cb) {
  PQ5X_LOG(iort::kInfo, "[device]:%s [open_cb]:%p [close_cb]:%p", device ? device : "",
           reinterpret_cast<void*>(open_cb), reinterpret_cast<void*>(close_cb));
  uint32_t r = ConnSelect(device, open_cb, close_cb);
  return Exit(__func__, r, r ? "选择打印机失败" : "", r != 0);
}

uint32_t VTCloseUsbPrt(const char* conn) {
  PQ5X_LOG(iort::kInfo, "conn:%s cFlag:%d", conn ? conn : "", 1);
  return Exit(__func__, ConnCloseUsb(conn));
}

uint32_t VTCommWhiteList(const char* mode, const char* list) {
  PQ5X_LOG(iort::kInfo, "conn:%p, mode:%p", static_cast<const void*>(""), static_cast<const void*>(mode));
  uint32_t r = ConnSetWhiteList(mode, list);
  return Exit(__func__, r, r ? "设置打印机白名单失败" : "");
}

uint32_t VTCommVidPidList(const char* list) {
  PQ5X_LOG(iort::kInfo, "VidPidList:%s", list ? list : "");
  uint32_t r = ConnAddVidPid(list);
  return Exit(__func__, r, r ? "设置打印机VidPid白名单失败" : "");
}

uint32_t PrtCommSetIsNeedWhiteListCheck() {
  PQ5X_LOG(iort::kInfo, "usbopen:%d, netopen:%d", 0, 0);
  ConnDisableWhiteListChecks();
  return Exit(__func__, 0);
}

uint32_t EnumWhiteIsNotPass(const char* mode, const char* device) {
  PQ5X_LOG(iort::kInfo, "mode:%s, device:%s", mode ? mode : "", device ? device : "");
  PQ5X_LOG(iort::kInfo, "this deivce not in white list:[%s]", device ? device : "");
  return Exit(__func__, 0);
}

uint32_t VTDeleteAllTls() {
  PQ5X_LOG(iort::kInfo, "%s", "");
  TlsPkgDeleteAll();
  return Exit(__func__, 0);
}

uint32_t VTDeleteTls(const char* conn, uint64_t owner) {
  PQ5X_LOG(iort::kInfo, "ip:%s, port:%lld", conn ? conn : "", static_cast<long long>(owner));
  TlsPkgDeleteByOwner(conn, owner);
  return Exit(__func__, 0);
}

uint32_t VTTcp_ConnDev(const char* szIp, int32_t nPort, char* szConnInfo) {
  PQ5X_LOG(iort::kInfo, "szIp:%s ,nPort:%d ,szConnInfo:%p ,nConnInfoLen:%d", szIp ? szIp : "NULL", nPort,
           static_cast<void*>(szConnInfo), 1024);
  return Exit(__func__, io_comm2::_VTTcp_ConnDev(szIp, nPort, szConnInfo));
}

uint32_t VTTcp_CloseDev(const char* szConnInfo) {
  PQ5X_LOG(iort::kInfo, "szConnInfo:%s", szConnInfo ? szConnInfo : "NULL");
  return Exit(__func__, io_comm2::_VTTcp_CloseDev(szConnInfo));
}

uint32_t VTWriteAndRead_New(const char* szConnInfo, const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen,
                            int32_t* rLen, const PortReadInfo* info, void* getConn, int32_t* wLen,
                            const int32_t* timeOut, int32_t lockflag, const char* devLabel, uint32_t* sysErr) {
  PQ5X_LOG(iort::kInfo,
           "szConnInfo:%s, in:%p, inLen:%d, out:%p, outLen:%d, rLen:%p, info:%p, getConn:%p, wLen:%p, timeOut:%p, "
           "lockflag:%d, iPrtTcpPortEx:%d",
           szConnInfo ? szConnInfo : "", static_cast<const void*>(in), inLen, static_cast<void*>(out), outLen,
           static_cast<void*>(rLen), static_cast<const void*>(info), nullptr, static_cast<void*>(wLen),
           static_cast<const void*>(timeOut), lockflag, -1);
  int32_t r0 = 0, w0 = 0;
  int32_t* rl = rLen ? rLen : &r0;
  int32_t* wl = wLen ? wLen : &w0;
  uint32_t r;
  if (VTGetNewConnType(szConnInfo) == 2)
    r = io_comm2::_VTTcp_WriteAndRead(szConnInfo, in, inLen, out, outLen, rLen ? rl : nullptr, info, wl, timeOut,
                                      lockflag, sysErr);
  else
    r = VTPortWriteAndRead(in, inLen, out, outLen, rLen ? rl : nullptr, info, getConn, wl, timeOut, lockflag,
                           devLabel, sysErr, -1);
  return Exit(__func__, r);
}

namespace {
int32_t NewConnType(const char* szConnInfo) {
  if (!szConnInfo || !std::strstr(szConnInfo, "_New")) return 0;
  TlsPkg* p = TlsPkgFind(szConnInfo);
  if (!p) return 0;
  const std::string& k = p->kind;
  if (k == "usb") return 1;
  if (k == "tcp") return 2;
  if (k == "com") return 3;
  if (k == "hid") return 4;
  if (k == "lpt") return 5;
  return 0;
}
}  // namespace

int32_t VTGetNewConnType(const char* szConnInfo) {
  const int32_t type = NewConnType(szConnInfo);
  // A transport number is no failure: its exit line is the success form.
  if (iort::LogWanted(iort::kInfo))
    iort::Log(iort::kInfo, PQ5X_IO_FILE, __func__, __LINE__, "[Rtn]:%d [Msg]:%s", static_cast<int>(type), "");
  return type;
}

TlsPkg* FindConnByInfo(const char* conn) { return TlsPkgGet(conn); }

void InstallPortHooks(CPrtFunCommData* data) {
  if (!data) return;
  data->m_portHooks.selectPrt = [](const char* c) -> VTRESULT { return VTSelectPrt(c, nullptr, nullptr); };
  data->m_portHooks.closeUsbPrt = [](const char* c) -> VTRESULT { return VTCloseUsbPrt(c); };
  data->m_portHooks.getNewConnType = [](const char* c) -> int32_t { return VTGetNewConnType(c); };
  data->m_portHooks.tcpCloseDev = [](const char* c) -> VTRESULT { return VTTcp_CloseDev(c); };
}

void InstallEnumHooks() {
  VTEnumHooks& hooks = VTGetEnumHooks();
  hooks.enumUsb = [](char* list, int32_t* length) -> VTRESULT {
    int32_t count = 0;
    return VTEnumUsbPrt(list, length, &count, 0);
  };
  hooks.enumTcp = [](char* list, int32_t* length) -> VTRESULT {
    int32_t count = 0;
    return VTEnumTcpPrt(list, length, &count);
  };
}

uint32_t ConnWriteAndRead(TlsPkg* pkg, const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen,
                          int32_t* rLen) {
  return io_comm2::_FD_VTTcp_WriteAndRead(pkg, in, inLen, out, outLen, rLen, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace vtpq5x
