// Network device objects: kept connections opened, used and closed by their
// own connection-info strings.
#include <cstring>

#include "io/comm/ConnManager.h"
#include "io/incIoctl.h"

#define PQ5X_IO_FILE "comm2"
#include "io/IoRuntime.h"

namespace vtpq5x {
namespace io_comm2 {

uint32_t _VTTcp_ConnDev(const char* szIp, int32_t nPort, char* szConnInfo) {
  if (!szIp || nPort == 0 || !szConnInfo) {
    PQ5X_LOG(iort::kError, "SDK_COMM_TCP_PointerIsNull, (szIp == NULL || nPort == 0 || szConnInfo == NULL)");
    return 20403;
  }
  std::string ip(szIp, strnlen(szIp, 15));
  std::string conn = (TcpConnString("ADDLINK", "VORTAN", ip, nPort, 100001) + "_New").substr(0, 127);
  auto copyOut = [&] {
    size_t n = std::min<size_t>(conn.size(), 1023);
    std::memcpy(szConnInfo, conn.data(), n);
    szConnInfo[n] = 0;
  };
  if (TlsPkgFind(conn.c_str())) {
    copyOut();
    return 0;
  }
  uint8_t info[kTransportInfoSize];
  NetInfoSet(info, nPort, 0, ip.c_str());
  NetHandle* h = nullptr;
  if (!io_comm::_net_open_device(info, &h, -1)) {
    PQ5X_LOG(iort::kError, "SDK_libVTPrtIO_Tcp_SocketNoOpen, (bOpen == false)");
    return 20804;
  }
  TlsPkg* obj = new (std::nothrow) TlsPkg();
  if (!obj) {
    _net_free(h);
    PQ5X_LOG(iort::kError, "SDK_COMM_Error_LockSourceError, (pObj == NULL)");
    return 20510;
  }
  obj->owner = CurrentThreadId();
  obj->conn = conn;
  if (!TlsPkgAdd(obj)) {
    _net_free(h);
    delete obj;
    return 20510;
  }
  auto locker = _get_devs_locker(conn);
  int lr = locker->Lock();
  std::memcpy(obj->info, info, kTransportInfoSize);
  obj->kind = "tcp";
  obj->netFd = h;
  if (lr == 0) locker->Unlock();
  copyOut();
  return 0;
}

uint32_t _VTTcp_CloseDev(const char* szConnInfo) {
  TlsPkg* obj = TlsPkgFind(szConnInfo);
  if (!obj) {
    PQ5X_LOG(iort::kError, "SDK_COMM_TCP_PointerIsNull, (pObj == NULL)");
    return 20403;
  }
  auto locker = _get_devs_locker(szConnInfo);
  int lr = locker ? locker->Lock() : -1;
  if (!locker) PQ5X_LOG(iort::kWarn, "_get_devs_locker(%s) fail", szConnInfo);
  if (obj->netFd) _net_free(obj->netFd);
  obj->netFd = nullptr;
  std::string conn = szConnInfo;
  // Freed while the device lock is held: an exchange that found the object
  // before the close either finished or sees it gone.
  TlsPkgDelete(conn.c_str());
  if (lr == 0) locker->Unlock();
  return 0;
}

uint32_t _FD_VTTcp_WriteAndRead(TlsPkg* obj, const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen,
                                int32_t* rLen, const PortReadInfo* info, int32_t* wLen, const int32_t* timeOut,
                                uint32_t* sysErr) {
  if (!obj) {
    PQ5X_LOG(iort::kError, "SDK_COMM_TCP_PointerIsNull, (obj == NULL)");
    return 20509;
  }
  if (obj->kind == "usb" || obj->kind == "com" || obj->kind == "lpt") return 20509;
  if (obj->kind != "tcp") return 21205;
  // Without a connection (a failed one was given up) the exchange makes one.
  uint8_t expected = 0;
  if (!obj->busy.compare_exchange_strong(expected, 1)) return 20509;
  // The kept connection is used and stays open.
  PortReadInfo keep{2, info ? info->headerLen : 0, info ? info->lenPos : 0, info ? info->lenWidth : 0,
                    info ? info->bufSize : 0};
  const int32_t recvT = timeOut && timeOut[0] >= 1 ? timeOut[0] : 0;
  const int32_t sendT = timeOut && timeOut[1] >= 1 ? timeOut[1] : 0;
  int32_t override = obj->portOverride;
  obj->portOverride = -1;
  uint32_t r = NetExchange(obj, in, inLen, out, outLen, rLen, &keep, wLen, recvT, sendT, sysErr, false);
  if (r != 0 && obj->netFd && io_comm::_net_peer_gone(obj->netFd)) {
    // The printer dropped the kept connection: the next exchange connects anew.
    PQ5X_LOG(iort::kWarn, "kept connection lost [conn]:%s", obj->conn.c_str());
    _net_free(obj->netFd);
    obj->netFd = nullptr;
  }
  obj->portOverride = override;
  obj->busy = 0;
  return r;
}

uint32_t _VTTcp_WriteAndRead(const char* szConnInfo, const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen,
                             int32_t* rLen, const PortReadInfo* info, int32_t* wLen, const int32_t* timeOut,
                             int32_t lockflag, uint32_t* sysErr) {
  TlsPkg* obj = TlsPkgFind(szConnInfo);
  if (!obj) {
    PQ5X_LOG(iort::kError, "SDK_COMM_TCP_PointerIsNull, (pObj == NULL || pObj->m_pNet_fd == NULL)");
    return 20403;
  }
  // The caller holds the device lock: a close waits for it.
  if (lockflag == 1) return _FD_VTTcp_WriteAndRead(obj, in, inLen, out, outLen, rLen, info, wLen, timeOut, sysErr);
  if (lockflag != 0) return 0;
  auto locker = _get_devs_locker(szConnInfo);
  if (!locker || locker->Lock() != 0) return 20510;
  // Found again under the device lock: a close on another thread frees the
  // record under the same lock, so the one found before may be gone.
  obj = TlsPkgFind(szConnInfo);
  uint32_t r = 20403;
  if (obj) r = _FD_VTTcp_WriteAndRead(obj, in, inLen, out, outLen, rLen, info, wLen, timeOut, sysErr);
  else PQ5X_LOG(iort::kError, "SDK_COMM_TCP_PointerIsNull, (pObj == NULL || pObj->m_pNet_fd == NULL)");
  locker->Unlock();
  return r;
}

}  // namespace io_comm2
}  // namespace vtpq5x
