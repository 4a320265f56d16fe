// The port API: the flat face of the printer I/O layer. Every function
// returns 0 or a port-layer code.
#pragma once

#include <cstdint>

#include "io/basic/iosock.h"
#include "io/basic/iosupport.h"

namespace vtpq5x {

uint32_t VTLinuxUsbRootConfig(const char* root);
uint32_t VTEnumUsbPrt(char* enumlist, int32_t* size, int32_t* count, int32_t wlog);
uint32_t VTUsbSetTimeOut(int32_t read_t, int32_t write_t);
uint32_t VTUsbGetTimeOut(int32_t* read_t, int32_t* write_t);
uint32_t VTEnumTcpPrt(char* enumlist, int32_t* size, int32_t* count);
// out holds 8192 bytes.
uint32_t VTAddTcpPrt(const char* ip, int32_t port, char* out);
uint32_t VTTcpSetTimeOut(int32_t read_t, int32_t write_t);
uint32_t VTTcpSetMut(int32_t size, int32_t us);
// timeOut: receive then send time-out in ms (values below 1: the defaults).
uint32_t VTPortWriteAndRead(const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen, int32_t* rLen,
                            const PortReadInfo* info, void* getConn, int32_t* wLen, const int32_t* timeOut,
                            int32_t lockflag, const char* devLabel, uint32_t* sysErr, int32_t iPrtTcpPortEx,
                            bool netWaitAfterWrite = true);
uint32_t VTPortLock();
uint32_t VTPortUnlock();
uint32_t VTSelectPrt(const char* device, PortCallback open_cb, PortCallback close_cb);
uint32_t VTCloseUsbPrt(const char* conn);
// Rebuilds the accepted-device list named by mode ("usb..." or "net...") from
// list, one item a line ("name:<..> series:<..> factory:<..> machine:<..>" or a
// bare name); no list empties it.
uint32_t VTCommWhiteList(const char* mode, const char* list = nullptr);
uint32_t VTCommVidPidList(const char* list);
uint32_t PrtCommSetIsNeedWhiteListCheck();
uint32_t EnumWhiteIsNotPass(const char* mode, const char* device);
uint32_t VTDeleteAllTls();
uint32_t VTDeleteTls(const char* conn, uint64_t owner);
// szConnInfo holds 1024 bytes.
uint32_t VTTcp_ConnDev(const char* szIp, int32_t nPort, char* szConnInfo);
uint32_t VTTcp_CloseDev(const char* szConnInfo);
uint32_t VTWriteAndRead_New(const char* szConnInfo, const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen,
                            int32_t* rLen, const PortReadInfo* info, void* getConn, int32_t* wLen,
                            const int32_t* timeOut, int32_t lockflag, const char* devLabel, uint32_t* sysErr);
int32_t VTGetNewConnType(const char* szConnInfo);

// The connection record of a connection text (null: the calling thread's),
// and one exchange on it.
TlsPkg* FindConnByInfo(const char* conn);
uint32_t ConnWriteAndRead(TlsPkg* pkg, const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen,
                          int32_t* rLen);

// Fills the library context's port hooks with this layer's functions (the
// drain of pending answers belongs to the card-transport layer).
class CPrtFunCommData;
void InstallPortHooks(CPrtFunCommData* data);
// Gives the background thread's enumeration jobs this layer's USB (without
// its own logging) and network enumerations.
void InstallEnumHooks();

namespace io_comm2 {
uint32_t _VTTcp_ConnDev(const char* szIp, int32_t nPort, char* szConnInfo);
uint32_t _VTTcp_CloseDev(const char* szConnInfo);
uint32_t _VTTcp_WriteAndRead(const char* szConnInfo, const uint8_t* in, int32_t inLen, uint8_t* out,
                             int32_t outLen, int32_t* rLen, const PortReadInfo* info, int32_t* wLen,
                             const int32_t* timeOut, int32_t lockflag, uint32_t* sysErr);
uint32_t _FD_VTTcp_WriteAndRead(TlsPkg* obj, const uint8_t* in, int32_t inLen, uint8_t* out, int32_t outLen,
                                int32_t* rLen, const PortReadInfo* info, int32_t* wLen, const int32_t* timeOut,
                                uint32_t* sysErr);
}  // namespace io_comm2

}  // namespace vtpq5x
