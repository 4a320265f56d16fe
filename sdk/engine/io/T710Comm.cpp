#include "io/T710Comm.h"

#include <errno.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "io/IoRuntime.h"
#include "io/basic/iocom.h"
#include "io/basic/iosock.h"
#include "io/basic/iousb.h"
#include "runtime/T710Error.h"
#include "runtime/T710Log.h"
#include "runtime/VTClock.h"

namespace t710 {
namespace {

using namespace vtpq5x;

// ---- connection registry ----

// One slot per thread (a pthread key, not a C++ thread_local, which a
// library loaded and unloaded at run time does not keep well) and the list of
// every connection stored in a slot.
struct Registry {
    Registry() { keyValid = pthread_key_create(&key, nullptr) == 0; }
    std::mutex lock;
    std::list<std::unique_ptr<PrtConnection>> all;
    pthread_key_t key{};
    bool keyValid = false;
};
Registry& Conns() {
    static Registry* r = new Registry();  // outlives threads that end late
    return *r;
}

PrtConnection* CurrentConn() {
    Registry& r = Conns();
    return r.keyValid ? static_cast<PrtConnection*>(pthread_getspecific(r.key)) : nullptr;
}

void SetCurrentConn(PrtConnection* c) {
    Registry& r = Conns();
    if (r.keyValid) pthread_setspecific(r.key, c);
}

__attribute__((destructor)) void ConnRegistryFree() {
    Registry& r = Conns();
    std::lock_guard<std::mutex> g(r.lock);
    r.all.clear();
    if (r.keyValid) pthread_key_delete(r.key);
    r.keyValid = false;
}

PrtConnection* ConnRegistryAdd() {
    auto c = std::make_unique<PrtConnection>();
    PrtConnection* raw = c.get();
    if (!Conns().keyValid) return nullptr;
    std::lock_guard<std::mutex> g(Conns().lock);
    Conns().all.push_back(std::move(c));
    SetCurrentConn(raw);
    return raw;
}

void ConnRegistryDrop() {
    PrtConnection* c = CurrentConn();
    if (!c) return;
    SetCurrentConn(nullptr);
    std::lock_guard<std::mutex> g(Conns().lock);
    Conns().all.remove_if([c](const std::unique_ptr<PrtConnection>& p) { return p.get() == c; });
}

// ---- white lists, head mapping, switches ----

struct WhiteListEntry {
    std::string machine, series, factory, name;
};
std::mutex g_whiteLock;
std::vector<WhiteListEntry> g_usbWhite, g_netWhite;
std::atomic<bool> g_usbCheck{true}, g_netCheck{true};

struct HeadContrastEntry {
    uint8_t src[32] = {};
    int32_t srcLen = 0;
    uint8_t dst[32] = {};
    int32_t dstLen = 0;
};
std::mutex g_headLock;
std::vector<HeadContrastEntry> g_heads;
std::atomic<bool> g_headMate{false};
std::atomic<int32_t> g_defaultHeadLen{2};

// "name:<...>" and the like; absent when unterminated or 256 characters or more.
bool Tag(const std::string& text, const char* label, std::string* out) {
    size_t b = text.find(label);
    if (b == std::string::npos) return false;
    b += std::strlen(label);
    size_t e = text.find('>', b);
    if (e == std::string::npos || e - b >= 256) return false;
    *out = text.substr(b, e - b);
    return true;
}

// The model text of a device string for one entry: after "@" + factory, else
// after the first "@", up to the end mark.
bool ModelText(const std::string& device, const std::string& factory, const char* mark, std::string* out) {
    auto take = [&](size_t from) {
        if (from == std::string::npos) return false;
        size_t e = device.find(mark, from);
        if (e == std::string::npos || e - from >= 256) return false;
        *out = device.substr(from, e - from);
        return true;
    };
    size_t at = device.find("@" + factory);
    if (!factory.empty() && at != std::string::npos && take(at + 1 + factory.size())) return true;
    at = device.find('@');
    return take(at == std::string::npos ? at : at + 1);
}

void EnumWhiteIsNotPass(const char* mode, const char* device) {
    PrtLogPrintf(kLogInfo, "mode:%s, device:%s", mode, device);
    PrtLogPrintf(kLogInfo, "this deivce not in white list:[%s]", device);
}

// ---- helpers ----

std::string Scheme(const char* device) { return std::string(device, strnlen(device, 3)); }

bool IsCharDevice(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

// "枚举USB失败" and friends, GBK.
const char kEnumUsbFail[] = "\xC3\xB6\xBE\xD9USB\xCA\xA7\xB0\xDC";
const char kEnumNetFail[] = "\xC3\xB6\xBE\xD9\xCD\xF8\xBF\xDA\xCA\xA7\xB0\xDC";
const char kSelectFail[] = "\xD1\xA1\xD4\xF1\xB4\xF2\xD3\xA1\xBB\xFA\xCA\xA7\xB0\xDC";
const char kWhiteFail[] = "\xC9\xE8\xD6\xC3\xB4\xF2\xD3\xA1\xBB\xFA\xB0\xD7\xC3\xFB\xB5\xA5\xCA\xA7\xB0\xDC";

int FailSys(int code, const char* message) {
    if (code == 0) return PrtLogFail(0, "");
    const std::string m = std::string(message) + iort::Format(", System Error Code:%ld", static_cast<long>(errno));
    return PrtLogFail(code, m.c_str());
}

// The shared USB transport reports a read request that failed, a failed wait
// on a read, the leaving of the open list and the closed handles; the callers
// here know them as 2, 3, 1, 0.
// Kept past unload: a receive thread may still report while the library goes.
struct UsbCloseCbs {
    std::mutex lock;
    std::map<std::string, PortCallback> byDevice;
};
UsbCloseCbs& CloseCbs() {
    static UsbCloseCbs* cbs = new UsbCloseCbs();
    return *cbs;
}

void UsbCloseTrampoline(const char* conn, int32_t value, const char* factory, const char* series,
                        const char* machine, const char* name, const char* list) {
    const int32_t state = value == kUsbCbLeaving     ? 1
                          : value == kUsbCbClosed    ? 0
                          : value == kUsbCbWaitFailed ? 3
                          : value < 0                ? 2
                                                     : value;
    PortCallback cb = nullptr;
    {
        std::lock_guard<std::mutex> g(CloseCbs().lock);
        auto it = CloseCbs().byDevice.find(conn ? conn : "");
        if (it != CloseCbs().byDevice.end()) cb = it->second;
    }
    if (cb) cb(conn, state, factory, series, machine, name, list);
}

void SetUsbCloseCb(const std::string& device, PortCallback cb) {
    std::lock_guard<std::mutex> g(CloseCbs().lock);
    CloseCbs().byDevice[device] = cb;
}

// ---- opening a device string ----

int ConnOpen(std::unique_ptr<PrtConnection>* out, const char* device, PortCallback closeCb, bool* newlyOpened,
             std::string* list) {
    if (!out) return SDK_COMM_Error_HandelIsNull;
    if (!device) return SDK_libVTPrtIO_COMM_IsInvalidParameter;
    auto c = std::make_unique<PrtConnection>();
    const std::string scheme = Scheme(device);
    bool fresh = false;
    if (scheme == "usb") {
        SetUsbCloseCb(device, closeCb);
        if (!io_comm::_usb_open_by_conn(device, c->address, &fresh, UsbCloseTrampoline, list))
            return SDK_COMM_USB_PrtNotFound;
    } else if (scheme == "tcp") {
        if (!NetSelectDevice(device, c->address)) return SDK_COMM_TCP_PrtNotFound;
    } else if (scheme == "com") {
        int fd = ComOpen(device);
        if (fd < 0) return SDK_libVTPrtIO_Com_OpenDeviceError;
        io_com::_com_close(fd);
    } else if (scheme == "lpt") {
        int fd = LptOpenUnshared(device);
        if (fd < 0) return SDK_libVTPrtIO_Lpt_OpenDeviceError;
        close(fd);
    } else {
        return SDK_COMM_Error_PortIsUnknow;
    }
    c->closeCb = closeCb;
    c->device = device;
    c->scheme = scheme;
    if (newlyOpened) *newlyOpened = fresh;
    *out = std::move(c);
    return 0;
}

// ---- one transfer by scheme ----

// -1: the process-wide USB time-outs.
thread_local int32_t t_usbReadMs = -1, t_usbWriteMs = -1;

struct BusyGuard {
    explicit BusyGuard(std::atomic<uint8_t>& f) : flag(f) {}
    ~BusyGuard() { flag = 0; }
    std::atomic<uint8_t>& flag;
};

uint32_t LeU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// True when the request is one command and the bytes read are exactly its
// answer: the 8-byte head echoing the command, then the count it announces.
bool OnePacketAnswered(const uint8_t* in, int inLen, const uint8_t* out, int64_t got) {
    if (!in || inLen < 3 || got < 8) return false;
    if (in[0] == 0x1B || in[0] == 0x1C) {
        if (inLen < 8 || static_cast<uint64_t>(inLen) != 8 + uint64_t(LeU32(in + 4))) return false;
    } else if (in[0] == 0x1D) {
        // Short commands are 3 to 7 bytes; a second one could follow a 0x1D.
        if (inLen > 7) return false;
        for (int i = 3; i + 3 <= inLen; ++i)
            if (in[i] == 0x1D) return false;
    } else {
        return false;
    }
    if (out[0] != in[0] || out[1] != in[1] || out[2] != in[2]) return false;
    return static_cast<uint64_t>(got) == 8 + uint64_t(LeU32(out + 4));
}

std::atomic<bool> g_tcpTimeOutFromHost{false};

// The answer to one request: up to eight waits of the receive time-out for
// the first bytes (a busy printer answers late; one, when the host set the
// time-out: it bounds the wait), then 50 ms turns until three stay empty. A
// complete answer to a single command ends the read at once: waiting for
// silence after it only costs time.
int64_t ReadTcpAnswer(const uint8_t* address, NetHandle* h, const uint8_t* in, int inLen, uint8_t* out,
                      int outLen, uint32_t* sysErr) {
    int64_t got = 0;
    int empty = 0;
    while (got < outLen && empty < (got > 0 ? 3 : g_tcpTimeOutFromHost ? 1 : 8)) {
        int64_t n = 0;
        io_comm::_net_read(address, h, out + got, outLen - got, &n, 0, got > 0 ? 50 : -1, sysErr);
        if (n <= 0) {
            ++empty;
            continue;
        }
        got += n;
        empty = 0;
        if (OnePacketAnswered(in, inLen, out, got)) break;
    }
    return got;
}

int ConnTransfer(PrtConnection* c, const uint8_t* in, int inLen, uint8_t* out, int outLen, int* rLen, int* wLen,
                 bool* reopened, std::string* list) {
    if (!c) return SDK_COMM_Error_HandelIsNull;
    uint8_t expected = 0;
    if (!c->busy.compare_exchange_strong(expected, 1)) return sdk_cloud_device_is_busy;
    BusyGuard guard(c->busy);
    *reopened = false;
    const bool doRead = out && rLen;
    uint32_t sysErr = 0;
    if (c->scheme == "usb") {
        if (!in && !doRead) return SDK_COMM_USB_PointerIsNull;
        bool fresh = false;
        SetUsbCloseCb(c->device, c->closeCb);
        if (!io_comm::_usb_ensure_open(c->device, c->address, &c->usbHandle, &fresh, UsbCloseTrampoline, list,
                                       &sysErr, 0))
            return SDK_libVTPrtIO_USB_CreateFileFail;
        *reopened = fresh;
        bool present = true;
        if (in) {
            int64_t written = 0;
            int r = io_comm::_usb_write(c->usbHandle, in, inLen, &written, &present, t_usbWriteMs, &sysErr);
            if (wLen && written > 0) *wLen = static_cast<int>(written);
            if (r != 0) return present ? SDK_libVTPrtIO_USB_WriteFileFail : SDK_libVTPrtIO_USB_DeviceIsDeaded;
        }
        if (doRead) {
            int64_t got = 0;
            int r = io_comm::_usb_read(&c->lateCredit, c->usbHandle, out, outLen, &got, &present, t_usbReadMs);
            *rLen = static_cast<int>(got);
            if (r != 0) return present ? SDK_libVTPrtIO_USB_ReadFileFail : SDK_libVTPrtIO_USB_DeviceIsDeaded;
        }
        return 0;
    }
    if (c->scheme == "tcp") {
        NetHandle* h = nullptr;
        if (!io_comm::_net_open_device(c->address, &h, -1)) return SDK_libVTPrtIO_Tcp_SocketNoOpen;
        std::unique_ptr<NetHandle, void (*)(NetHandle*)> own(h, _net_free);
        if (!in && !doRead) return SDK_libVTPrtIO_Tcp_SocketNoOpen;
        if (in) {
            int64_t written = 0;
            int r = io_comm::_net_write(c->address, h, in, inLen, &written, -1, &sysErr);
            if (wLen) *wLen = static_cast<int>(written);
            // A printer that stopped reading takes part of the bytes only.
            if (r != 0 || written < inLen) return SDK_libVTPrtIO_Tcp_SendFail;
        }
        if (doRead) {
            *rLen = 0;
            if (outLen == 0) return SDK_libVTPrtIO_Tcp_RecvFail;
            const int64_t got = ReadTcpAnswer(c->address, h, in, inLen, out, outLen, &sysErr);
            *rLen = static_cast<int>(got);
            if (got <= 0) return SDK_libVTPrtIO_Tcp_RecvFail;
        }
        return 0;
    }
    if (c->scheme == "com" || c->scheme == "lpt") {
        const bool com = c->scheme == "com";
        int fd = com ? ComOpen(c->device) : LptOpenUnshared(c->device);
        if (fd < 0) return com ? SDK_libVTPrtIO_Com_OpenDeviceError : SDK_libVTPrtIO_Lpt_OpenDeviceError;
        struct Closer {
            int fd;
            ~Closer() { close(fd); }
        } closer{fd};
        if (!in && !doRead) return com ? SDK_libVTPrtIO_Com_PointerIsNull : 0x1810008;
        if (in) {
            int64_t written = 0;
            bool ok = inLen > 0 && io_com::_com_send(fd, in, inLen, &written);
            if (wLen) *wLen = static_cast<int>(written);
            if (!ok) return com ? SDK_libVTPrtIO_Com_WriteError : SDK_libVTPrtIO_Lpt_WriteFileFail;
        }
        if (doRead) {
            if (!com) {
                *rLen = 0;
                return 0;
            }
            int64_t got = 0;
            bool ok = ComRead(fd, out, outLen, &got);
            *rLen = static_cast<int>(got);
            if (!ok) return SDK_libVTPrtIO_Com_ReadError;
        }
        return 0;
    }
    return SDK_COMM_Error_PortIsUnknow;
}

void CallOpen(PortCallback cb, const std::string& device, const std::string& scheme, int32_t state,
              const std::string& list) {
    if (!cb) return;
    std::string factory, series, machine, name;
    // The scheme selects the list: serial and parallel ports have none.
    WhiteListCheck(scheme.c_str(), device.c_str(), &factory, &series, &machine, &name);
    cb(device.c_str(), state, factory.c_str(), series.c_str(), machine.c_str(), name.c_str(), list.c_str());
}

int ConnExchange(const uint8_t* in, int inLen, uint8_t* out, int outLen, int* rLen, int* wLen) {
    if (inLen < 0 || outLen < 0) return SDK_libVTPrtIO_COMM_IsInvalidParameter;
    PrtConnection* c = CurrentConn();
    if (!c) return SDK_COMM_Error_ThreadNotSelectPrt;
    auto locker = _get_devs_locker(c->device);
    if (!locker) return SDK_COMM_Error_ThreadNotSelectPrt;
    bool reopened = false;
    std::string list;
    int code;
    {
        locker->Lock();
        code = ConnTransfer(c, in, inLen, out, outLen, rLen, wLen, &reopened, &list);
        locker->Unlock();
    }
    // The callback sends commands of its own: no lock may be held.
    if (reopened && c->openCb) CallOpen(c->openCb, c->device, c->scheme, 2, list);
    return code;
}

// The reply head a command needs: the last matching mapping entry, else its
// first bytes.
std::vector<uint8_t> FindHeadContrast(const uint8_t* in, int inLen) {
    std::vector<uint8_t> head;
    {
        std::lock_guard<std::mutex> g(g_headLock);
        for (const HeadContrastEntry& e : g_heads)
            if (inLen >= e.srcLen && std::memcmp(in, e.src, static_cast<size_t>(e.srcLen)) == 0)
                head.assign(e.src, e.src + e.srcLen);
    }
    if (head.empty()) head.assign(in, in + std::min<int>(inLen, g_defaultHeadLen));
    return head;
}

}  // namespace

PrtConnection* ConnRegistryGet() { return CurrentConn(); }

bool VTTcpTimeOutFromHost() { return g_tcpTimeOutFromHost; }

UsbExchangeTimeouts::UsbExchangeTimeouts(int32_t readMs, int32_t writeMs)
    : oldRead_(t_usbReadMs), oldWrite_(t_usbWriteMs) {
    t_usbReadMs = readMs;
    t_usbWriteMs = writeMs;
}

UsbExchangeTimeouts::~UsbExchangeTimeouts() {
    t_usbReadMs = oldRead_;
    t_usbWriteMs = oldWrite_;
}

void UsbExchangeTimeouts::OfThread(int32_t* readMs, int32_t* writeMs) {
    if (readMs) *readMs = t_usbReadMs;
    if (writeMs) *writeMs = t_usbWriteMs;
}

bool WhiteListCheck(const char* mode, const char* device, std::string* factory, std::string* series,
                    std::string* machine, std::string* name) {
    if (!device || !mode) return false;
    const std::string m(mode, strnlen(mode, 3));
    const bool usb = m == "usb";
    const bool net = m == "net" || m == "tcp";
    if (!usb && !net) return false;
    {
        std::lock_guard<std::mutex> g(g_whiteLock);
        const std::vector<WhiteListEntry>& list = usb ? g_usbWhite : g_netWhite;
        for (const WhiteListEntry& e : list) {
            std::string model;
            if (!ModelText(device, e.factory, usb ? "$V" : "$IP", &model)) continue;
            const bool match =
                model == e.name || (net && (e.name == "any" || e.name == "9100" || e.name == "9200"));
            if (!match) continue;
            if (factory) *factory = e.factory;
            if (series) *series = e.series;
            if (machine) *machine = e.machine;
            if (name) *name = e.name;
            return true;
        }
    }
    if (usb ? g_usbCheck.load() : g_netCheck.load()) EnumWhiteIsNotPass(mode, device);
    return false;
}

int VTLinuxUsbRootConfig(const char* root) {
    PrtLogPrintf(kLogInfo, "root:%s", root ? root : "(null)");
    return PrtLogFail(0, "");
}

namespace {

int CopyEnumText(const std::string& text, char* enumlist, int* size, int notFound) {
    if (text.empty()) return notFound;
    if (*size < static_cast<int>(text.size())) return SDK_COMM_Error_BufferNotEnough;
    std::memcpy(enumlist, text.data(), text.size());
    *size = static_cast<int>(text.size());
    return 0;
}

bool AcceptNet(const char* mode, const char* device, std::string* f, std::string* s, std::string* m,
               std::string* n) {
    return WhiteListCheck(mode, device, f, s, m, n);
}

// "usb://MC%d@%s$V%sP%sM%sC%s$%s_USB%03d.": MC over path, port description and
// serial number, the texts without blanks as the system values come.
std::string UsbDeviceString(const UsbDeviceDesc& d, const UsbPathFields& f) {
    static const char* const kVendors[] = {"1a2b", "0483", "0471", "2a82", "08bd", "20d1"};
    bool known = false;
    for (const char* v : kVendors) known = known || f.vid.find(v) != std::string::npos;
    if (!known || f.pid.find("5101") != std::string::npos) return std::string();
    const std::string port = VTStrRemoveSpaces(d.portDescription);
    const std::string serial = VTStrRemoveSpaces(d.serialNumber);
    const int32_t mc = UsbIdentityChecksum(d.path + port + serial);
    char buf[512];
    snprintf(buf, sizeof buf, "usb://MC%d@%s$V%sP%sM%sC%s$%s_USB%03d.", mc, port.c_str(), f.vid.c_str(),
             f.pid.c_str(), f.iface.c_str(), f.collection.c_str(), serial.c_str(), d.portNumber);
    std::string out = VTStrRemoveSpaces(buf);
    for (char& c : out)
        if (c == '"' || c == '\'') c = '+';
    return out;
}

int AcceptUsb(const char* mode, const char* device, std::string* f, std::string* s, std::string* m, std::string* n) {
    return WhiteListCheck(mode, device, f, s, m, n) ? 1 : 0;
}

}  // namespace

int VTEnumUsbPrt(char* enumlist, int* size, int* count) {
    PrtLogPrintf(kLogInfo, "enumlist:%s, size:%p, count:%p, wlog:%d", enumlist ? "" : "(null)",
                 static_cast<void*>(size), static_cast<void*>(count), 1);
    if (!enumlist || !count || !size) return FailSys(SDK_COMM_USB_PointerIsNull, kEnumUsbFail);
    int32_t n = 0;
    UsbEnumStyle style;
    style.format = UsbDeviceString;
    style.readAgainAfterWaitFailure = true;
    const std::string text = io_comm::_usb_enum_device(&n, g_usbCheck ? AcceptUsb : nullptr, nullptr, &style);
    *count = n;
    return FailSys(CopyEnumText(text, enumlist, size, SDK_COMM_USB_PrtNotFound), kEnumUsbFail);
}

int VTUsbSetTimeOut(int read_t, int write_t) {
    PrtLogPrintf(kLogInfo, "read_t:%d, write_t:%d", read_t, write_t);
    UsbSetTimeouts(read_t, write_t);
    return PrtLogFail(0, "");
}

int VTEnumTcpPrt(char* enumlist, int* size, int* count) {
    PrtLogPrintf(kLogInfo, "enumlist:%p, size:%p, count:%p, tcp_port:%p, tcp_count:%d, udp_port:%d",
                 static_cast<void*>(enumlist), static_cast<void*>(size), static_cast<void*>(count),
                 reinterpret_cast<void*>(static_cast<intptr_t>(9100)), 0, 1901);
    if (!enumlist || !count || !size) return PrtLogFail(SDK_COMM_TCP_PointerIsNull, kEnumNetFail);
    int32_t n = 0;
    const std::string text = NetEnumDevice(&n, g_netCheck ? AcceptNet : nullptr);
    *count = n;
    const int code = CopyEnumText(text, enumlist, size, SDK_COMM_TCP_PrtNotFound);
    return PrtLogFail(code, code ? kEnumNetFail : "");
}

int VTTcpSetTimeOut(int read_t, int write_t, bool fromHost) {
    PrtLogPrintf(kLogInfo, "read_t:%d, write_t:%d", read_t, write_t);
    _net_set_timeout(read_t, write_t);
    if (fromHost) g_tcpTimeOutFromHost = true;
    return PrtLogFail(0, "");
}

int VTCommSetHeadMate(bool isopen) {
    PrtLogPrintf(kLogInfo, "isopen:%d, length:%d", isopen ? 1 : 0, 2);
    g_headMate = isopen;
    g_defaultHeadLen = 2;
    return PrtLogFail(0, "");
}

int VTCommSetHeadContrast(const void* src, int src_size, const void* dst, int dst_size) {
    PrtLogPrintf(kLogInfo, "src:%p, src_size:%d, dst:%p, dst_size:%d", src, src_size, dst, dst_size);
    // Sizes outside 1..32 or missing bytes add nothing.
    if (src && dst && src_size >= 1 && src_size <= 32 && dst_size >= 1 && dst_size <= 32) {
        HeadContrastEntry e;
        std::memcpy(e.src, src, static_cast<size_t>(src_size));
        e.srcLen = src_size;
        std::memcpy(e.dst, dst, static_cast<size_t>(dst_size));
        e.dstLen = dst_size;
        std::lock_guard<std::mutex> g(g_headLock);
        g_heads.push_back(e);
    }
    return PrtLogFail(0, "");
}

int VTPortWriteAndRead(const void* in, int inLen, void* out, int outLen, int* rLen, int* wLen) {
    PrtLogPrintf(kLogInfo,
                 "in:%p, inLen:%d, out:%p, outLen:%d, rLen:%p, info:%p, getConn:%p, wLen:%p, timeOut:%p, lockflag:%d",
                 in, inLen, out, outLen, static_cast<void*>(rLen), nullptr, nullptr, static_cast<void*>(wLen), nullptr,
                 0);
    const uint8_t* bin = static_cast<const uint8_t*>(in);
    uint8_t* bout = static_cast<uint8_t*>(out);
    // A call with nothing to do gets the code of its connection's scheme
    // from the transfer.
    int code = ConnExchange(bin, inLen, bout, outLen, rLen, wLen);
    if (code == 0 && g_headMate && in && rLen) {
        PrtConnection* c = CurrentConn();
        if (c && c->device.compare(0, 3, "usb") == 0) {
            const std::vector<uint8_t> head = FindHeadContrast(bin, inLen);
            if (*rLen < static_cast<int>(head.size()) || std::memcmp(bout, head.data(), head.size()) != 0)
                code = SDK_COMM_Error_CmdHeadUnFind;
        }
    }
    if (code == 0) return PrtLogFail(0, "");
    return PrtLogFail(code, iort::Format(" [SysErr]:%ld", static_cast<long>(errno)).c_str());
}

int VTSelectPrt(const char* device, PortCallback open_cb, PortCallback close_cb) {
    PrtLogPrintf(kLogInfo, "device:%p, open_cb:%p, close_cb:%p", static_cast<const void*>(device),
                 reinterpret_cast<void*>(open_cb), reinterpret_cast<void*>(close_cb));
    PrtConnection* c = CurrentConn();
    if (!c) c = ConnRegistryAdd();
    if (!c) return FailSys(SDK_COMM_Error_CreateTlsPkg, kSelectFail);
    std::unique_ptr<PrtConnection> fresh;
    bool newly = false;
    std::string list;
    int code = ConnOpen(&fresh, device, close_cb, &newly, &list);
    if (code != 0) return FailSys(code, kSelectFail);
    {
        auto locker = _get_devs_locker(device);
        if (locker) locker->Lock();
        std::memcpy(c->address, fresh->address, sizeof c->address);
        c->openCb = open_cb;
        c->closeCb = close_cb;
        c->device = device;
        c->scheme = fresh->scheme;
        c->lateCredit = 0;
        c->usbHandle = 0;
        if (locker) locker->Unlock();
    }
    fresh.reset();
    CallOpen(open_cb, c->device, c->scheme, newly ? 1 : 0, list);
    return PrtLogFail(0, "");
}

int VTGetSelectPrtConn(char* device) {
    PrtLogPrintf(kLogInfo, "device:%p, size:%d", static_cast<void*>(device), 256);
    if (!device) return PrtLogFail(SDK_libVTPrtIO_COMM_IsInvalidParameter, "");
    PrtConnection* c = CurrentConn();
    if (!c) return PrtLogFail(SDK_libVTPrtIO_COMM_IsInvalidParameter, "");
    auto locker = _get_devs_locker(c->device);
    if (!locker) return PrtLogFail(SDK_libVTPrtIO_COMM_IsInvalidParameter, "");
    locker->Lock();
    int code = 0;
    if (c->device.size() + 1 > 256) code = SDK_libVTPrtIO_COMM_ParameterBufferTooLow;
    else std::memcpy(device, c->device.c_str(), c->device.size() + 1);
    locker->Unlock();
    return PrtLogFail(code, "");
}

int VTCloseSelectPrt() {
    PrtConnection* c = CurrentConn();
    if (!c) return PrtLogFail(SDK_COMM_Error_ThreadNotSelectPrt, "");
    if (auto locker = _get_devs_locker(c->device)) {
        locker->Lock();
        if (c->scheme == "usb") io_comm::_usb_close(c->device);
        locker->Unlock();
    }
    VTSleep(250);
    ConnRegistryDrop();
    return PrtLogFail(0, "");
}

int VTCloseUsbPrt(const char* conn) {
    PrtLogPrintf(kLogInfo, "conn:%s", conn ? conn : "(null)");
    int code = 0;
    auto locker = conn ? _get_devs_locker(conn) : nullptr;
    if (!locker) {
        code = SDK_COMM_Error_LockSourceError;
    } else {
        locker->Lock();
        io_comm::_usb_close(conn);
        locker->Unlock();
    }
    VTSleep(250);
    return PrtLogFail(code, "");
}

int VTCommWhiteList(const char* conn, const char* mode) {
    PrtLogPrintf(kLogInfo, "conn:%p, mode:%p", static_cast<const void*>(conn), static_cast<const void*>(mode));
    if (!conn) return PrtLogFail(SDK_libVTPrtIO_COMM_IsInvalidParameter, kWhiteFail);
    const std::string m = mode ? std::string(mode, strnlen(mode, 3)) : std::string();
    // Other modes change no list.
    if (m != "usb" && m != "net") return PrtLogFail(0, "");
    std::string text = conn;
    if (text.empty() || text.back() != '\n') text += '\n';
    std::vector<WhiteListEntry> entries;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
        const std::string piece = text.substr(start, nl - start);
        if (piece.empty()) continue;
        WhiteListEntry e;
        if (Tag(piece, "name:<", &e.name)) {
            Tag(piece, "series:<", &e.series);
            Tag(piece, "factory:<", &e.factory);
            Tag(piece, "machine:<", &e.machine);
        } else {
            e.name = piece;
        }
        entries.push_back(e);
    }
    std::lock_guard<std::mutex> g(g_whiteLock);
    (m == "usb" ? g_usbWhite : g_netWhite) = std::move(entries);
    return PrtLogFail(0, "");
}

int PrtCommSetIsNeedWhiteListCheck(bool usbopen, bool netopen) {
    PrtLogPrintf(kLogInfo, "usbopen:%d, netopen:%d", usbopen ? 1 : 0, netopen ? 1 : 0);
    g_usbCheck = usbopen;
    g_netCheck = netopen;
    return PrtLogFail(0, "");
}

// ---- serial and parallel ports ----

int ComOpen(const std::string& whole) {
    if (whole.compare(0, 6, "com://") != 0) return -1;
    // The fields are read from the first 255 characters; what follows the
    // fifth is never looked at, however long.
    std::string device = whole.substr(0, 255);
    // A field of 63 characters or more ends the fields: nothing opens.
    size_t start = 6;
    for (int field = 0; field < 5; ++field) {
        size_t comma = device.find(',', start);
        size_t len = (comma == std::string::npos ? device.size() : comma) - start;
        if (len >= 63) return -1;
        if (comma == std::string::npos) break;
        if (field == 4) device.resize(comma);
        start = comma + 1;
    }
    ComSettings s;
    if (!ParseComConn(device, &s)) return -1;
    if (!IsCharDevice(ComDevicePath(s.port))) return -1;
    // Unshared, as the parallel port: refused while another opener holds it.
    return io_com::_com_open(device, true);
}

namespace {
int OpenLpt(const std::string& device, bool locked) {
    if (device.compare(0, 6, "lpt://") != 0 || !IsCharDevice(device.substr(6))) return -1;
    return io_com::_lpt_open(device, locked);
}
}  // namespace

int LptOpen(const std::string& device) { return OpenLpt(device, false); }

int LptOpenUnshared(const std::string& device) { return OpenLpt(device, true); }

bool ComRead(int fd, uint8_t* buf, int64_t capacity, int64_t* count) {
    if (fd < 0 || !buf || capacity <= 0 || !count) return false;
    std::memset(buf, 0, static_cast<size_t>(capacity));
    *count = 0;
    int32_t wait = 30000;
    int misses = 0;
    while (*count < capacity) {
        uint8_t b = 0;
        int64_t got = 0;
        if (io_com::_com_recv(fd, &b, &got, wait) && got == 1) {
            buf[(*count)++] = b;
            wait = 50;
            misses = 0;
            continue;
        }
        if (++misses >= 2) break;
        VTSleep(10);
    }
    return *count > 0;
}

}  // namespace t710
