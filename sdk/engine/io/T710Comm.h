// The connection manager and communication API: one connection per thread,
// one lock per device string, the white lists, the reply-head check and the
// dispatch of each exchange to the transport of the device string's scheme.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "io/basic/iosock.h"
#include "io/basic/iosupport.h"

namespace t710 {

using vtpq5x::PortCallback;

struct PrtConnection {
    std::string device;
    std::string scheme;  // "usb", "tcp", "com" or "lpt"
    uint8_t address[vtpq5x::kTransportInfoSize] = {};
    int32_t lateCredit = 0;
    PortCallback openCb = nullptr;
    PortCallback closeCb = nullptr;
    std::atomic<uint8_t> busy{0};
    int64_t usbHandle = 0;
};

int VTLinuxUsbRootConfig(const char* root);
int VTEnumUsbPrt(char* enumlist, int* size, int* count);
int VTUsbSetTimeOut(int read_t, int write_t);
int VTEnumTcpPrt(char* enumlist, int* size, int* count);
// fromHost: the values come from the host's own call; from then on they
// bound each network exchange as a whole (VTTcpTimeOutFromHost).
int VTTcpSetTimeOut(int read_t, int write_t, bool fromHost = false);
bool VTTcpTimeOutFromHost();
int VTCommSetHeadMate(bool isopen);
int VTCommSetHeadContrast(const void* src, int src_size, const void* dst, int dst_size);
int VTPortWriteAndRead(const void* in, int inLen, void* out, int outLen, int* rLen, int* wLen = nullptr);
int VTSelectPrt(const char* device, PortCallback open_cb, PortCallback close_cb);
int VTGetSelectPrtConn(char* device);
int VTCloseSelectPrt();
int VTCloseUsbPrt(const char* conn);
int VTCommWhiteList(const char* conn, const char* mode);
int PrtCommSetIsNeedWhiteListCheck(bool usbopen, bool netopen);

// The calling thread's connection, or null.
PrtConnection* ConnRegistryGet();

// While it lives, the calling thread's USB exchanges use these time-outs
// (a probe's own); other threads and the process-wide values stay as they are.
class UsbExchangeTimeouts {
public:
    UsbExchangeTimeouts(int32_t readMs, int32_t writeMs);
    ~UsbExchangeTimeouts();
    UsbExchangeTimeouts(const UsbExchangeTimeouts&) = delete;
    UsbExchangeTimeouts& operator=(const UsbExchangeTimeouts&) = delete;
    // The calling thread's values while one lives; -1 each otherwise.
    static void OfThread(int32_t* readMs, int32_t* writeMs);

private:
    int32_t oldRead_, oldWrite_;
};

// Accepts (true) or refuses a device for a mode ("usb", "net" or "tcp");
// fills the texts of the matching entry.
bool WhiteListCheck(const char* mode, const char* device, std::string* factory, std::string* series,
                    std::string* machine, std::string* name);

// Network discovery and the discovered-device list.
std::string NetEnumDevice(int32_t* count, bool (*accept)(const char*, const char*, std::string*, std::string*,
                                                          std::string*, std::string*));
bool NetSelectDevice(const std::string& device, uint8_t* address);
// The printers' records in the replies to one discovery request: first those
// headed FF 21 01, then those headed FF 24 01, each in the order they came.
std::vector<vtpq5x::io_comm::DiscoveryRecord> ReadDiscoveryReply(const uint8_t* data, size_t len);
// Puts a printer on the discovered-device list as discovery would (for hosts
// that know their printer's address, and for tests on one machine).
std::string NetAddDiscovered(const std::string& mac, const std::string& name, const std::string& ip, int port,
                             uint32_t value);

// Opening serial and parallel ports: character devices only. A serial port
// is opened unshared, as LptOpenUnshared opens a parallel one.
int ComOpen(const std::string& device);
int LptOpen(const std::string& device);
// As LptOpen, and no sharing: while one opener holds the port (this process
// through another device string naming it, or another program), the open
// is refused.
int LptOpenUnshared(const std::string& device);
// One reply from a serial port: the first byte within 30 s (tried twice), the
// next ones within 50 ms each.
bool ComRead(int fd, uint8_t* buf, int64_t capacity, int64_t* count);

}  // namespace t710
