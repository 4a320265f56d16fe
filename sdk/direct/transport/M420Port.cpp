#include "transport/M420Port.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "io/IoRuntime.h"
#include "io/T710Comm.h"
#include "io/basic/iocom.h"
#include "io/basic/iosock.h"
#include "io/basic/iosupport.h"
#include "io/basic/iousb.h"
#include "runtime/M420CommData.h"
#include "runtime/T710Error.h"
#include "runtime/T710ExportFrame.h"
#include "runtime/VTClock.h"

namespace m420 {
namespace {

using namespace vtpq5x;

constexpr int kLptNoReadBuffer = 0x1810008;

// Close events of devices this library reopened during an exchange reach the
// record's close callback as the port layer's states (1 leaving, 0 closed,
// 3 failed wait, 2 failed read). Kept past unload: a receive thread may
// still report while the library goes.
struct ReopenCallbacks {
    std::mutex lock;
    std::map<std::string, PortCallback> byDevice;
};
ReopenCallbacks& Reopened() {
    static ReopenCallbacks* cbs = new ReopenCallbacks();
    return *cbs;
}

void ReopenTrampoline(const char* conn, int32_t value, const char* factory, const char* series, const char* machine,
                      const char* name, const char* list) {
    const int32_t state = value == kUsbCbLeaving      ? 1
                          : value == kUsbCbClosed     ? 0
                          : value == kUsbCbWaitFailed ? 3
                          : value < 0                 ? 2
                                                      : value;
    PortCallback cb = nullptr;
    {
        std::lock_guard<std::mutex> g(Reopened().lock);
        auto it = Reopened().byDevice.find(conn ? conn : "");
        if (it != Reopened().byDevice.end()) cb = it->second;
    }
    if (cb) cb(conn, state, factory, series, machine, name, list);
}

// The in-use flags of serial and parallel ports: a port one exchange holds is
// refused to another (whatever device string names it) until it is closed.
struct PortsInUse {
    std::mutex lock;
    std::set<std::string> held;
};
PortsInUse& InUse() {
    static PortsInUse* ports = new PortsInUse();
    return *ports;
}

// The port a "com://" or "lpt://" string names, as one name per device.
std::string PortKey(const std::string& device, bool com) {
    std::string path;
    if (com) {
        ComSettings s;
        path = ParseComConn(device, &s) ? ComDevicePath(s.port) : device;
    } else {
        path = device.substr(6);
    }
    char real[PATH_MAX];
    return realpath(path.c_str(), real) ? std::string(real) : path;
}

// Holds a port's in-use flag while it lives; held() is false when another
// exchange had it already.
class PortClaim {
public:
    explicit PortClaim(std::string key) : key_(std::move(key)) {
        std::lock_guard<std::mutex> g(InUse().lock);
        held_ = InUse().held.insert(key_).second;
    }
    ~PortClaim() {
        if (!held_) return;
        std::lock_guard<std::mutex> g(InUse().lock);
        InUse().held.erase(key_);
    }
    PortClaim(const PortClaim&) = delete;
    PortClaim& operator=(const PortClaim&) = delete;
    bool held() const { return held_; }

private:
    std::string key_;
    bool held_ = false;
};

struct BusyGuard {
    explicit BusyGuard(std::atomic<uint8_t>& f) : flag(f) {}
    ~BusyGuard() { flag = 0; }
    std::atomic<uint8_t>& flag;
};

uint32_t LeU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// True when the bytes read are the whole answer of one framed command: its
// head echoed and the count it announces.
bool OneAnswerComplete(const uint8_t* in, int inLen, const uint8_t* out, int64_t got) {
    if (!in || inLen < 3 || got < 8) return false;
    if (out[0] != in[0] || out[1] != in[1] || out[2] != in[2]) return false;
    return static_cast<uint64_t>(got) == 8 + uint64_t(LeU32(out + 4));
}

// The reply on a fresh socket: the first bytes within the read time-out,
// then 50 ms turns until three stay empty or the answer is whole.
int64_t ReadTcpReply(const uint8_t* address, NetHandle* h, const uint8_t* in, int inLen, uint8_t* out, int outLen,
                     int32_t readMs, uint32_t* sysErr) {
    int64_t got = 0;
    int empty = 0;
    // A time-out the host set bounds the wait for the first bytes.
    const int firstWaits = t710::VTTcpTimeOutFromHost() ? 1 : 3;
    while (got < outLen && empty < (got == 0 ? firstWaits : 3)) {
        int64_t n = 0;
        io_comm::_net_read(address, h, out + got, outLen - got, &n, 0, got > 0 ? 50 : readMs, sysErr);
        if (n <= 0) {
            ++empty;
            continue;
        }
        got += n;
        empty = 0;
        if (OneAnswerComplete(in, inLen, out, got)) break;
    }
    return got;
}

// One transfer by transport word with explicit time-outs (-1: configured).
int Transfer(t710::PrtConnection* c, const uint8_t* in, int inLen, uint8_t* out, int outLen, int* rLen, int* wLen,
             int32_t readMs, int32_t writeMs, bool* reopened, std::string* list) {
    const bool doRead = out && rLen;
    uint32_t sysErr = 0;
    if (c->scheme == "usb") {
        {
            std::lock_guard<std::mutex> g(Reopened().lock);
            Reopened().byDevice[c->device] = c->closeCb;
        }
        bool fresh = false;
        if (!io_comm::_usb_ensure_open(c->device, c->address, &c->usbHandle, &fresh, ReopenTrampoline, list, &sysErr,
                                       0))
            return t710::SDK_libVTPrtIO_USB_CreateFileFail;
        *reopened = fresh;
        if (!in && !doRead) return t710::SDK_COMM_USB_PointerIsNull;
        // Without time-outs of its own the exchange takes the thread's (a
        // print's), then the configured ones.
        int32_t threadRead = -1, threadWrite = -1;
        t710::UsbExchangeTimeouts::OfThread(&threadRead, &threadWrite);
        if (readMs < 0) readMs = threadRead;
        if (writeMs < 0) writeMs = threadWrite;
        bool present = true;
        if (in) {
            int64_t written = 0;
            const int r = io_comm::_usb_write(c->usbHandle, in, inLen, &written, &present, writeMs, &sysErr);
            if (wLen) *wLen = static_cast<int>(written);
            if (r != 0) return present ? t710::SDK_libVTPrtIO_USB_WriteFileFail : t710::SDK_libVTPrtIO_USB_DeviceIsDeaded;
        }
        if (doRead) {
            int64_t got = 0;
            const int r = io_comm::_usb_data_read(c->address, c->usbHandle, out, outLen, &got, &present, readMs, &sysErr);
            *rLen = static_cast<int>(got);
            if (r != 0) return present ? t710::SDK_libVTPrtIO_USB_ReadFileFail : t710::SDK_libVTPrtIO_USB_DeviceIsDeaded;
        }
        return 0;
    }
    if (c->scheme == "tcp") {
        NetHandle* h = nullptr;
        if (!io_comm::_net_open_device(c->address, &h, -1)) return t710::SDK_libVTPrtIO_Tcp_SocketNoOpen;
        std::unique_ptr<NetHandle, void (*)(NetHandle*)> own(h, _net_free);  // closed after every exchange
        if (!in && !doRead) return t710::SDK_libVTPrtIO_Tcp_SocketNoOpen;
        if (in) {
            int64_t written = 0;
            const int r = io_comm::_net_write(c->address, h, in, inLen, &written, writeMs, &sysErr);
            if (wLen) *wLen = static_cast<int>(written);
            // A printer that stopped reading takes part of the bytes only.
            if (r != 0 || written < inLen) return t710::SDK_libVTPrtIO_Tcp_SendFail;
        }
        if (doRead) {
            *rLen = 0;
            if (outLen == 0) return t710::SDK_libVTPrtIO_Tcp_RecvFail;
            const int64_t got = ReadTcpReply(c->address, h, in, inLen, out, outLen, readMs, &sysErr);
            *rLen = static_cast<int>(got);
            if (got <= 0) return t710::SDK_libVTPrtIO_Tcp_RecvFail;
        }
        return 0;
    }
    if (c->scheme == "com" || c->scheme == "lpt") {
        const bool com = c->scheme == "com";
        // Declared before the closer: the flag is cleared after the port is closed.
        PortClaim claim(PortKey(c->device, com));
        if (!claim.held()) return t710::sdk_cloud_device_is_busy;
        const int fd = com ? t710::ComOpen(c->device) : t710::LptOpen(c->device);
        if (fd < 0) return com ? t710::SDK_libVTPrtIO_Com_OpenDeviceError : t710::SDK_libVTPrtIO_Lpt_OpenDeviceError;
        struct Closer {
            int fd;
            ~Closer() { close(fd); }
        } closer{fd};
        if (!in && !doRead) return com ? static_cast<int>(t710::SDK_libVTPrtIO_Com_PointerIsNull) : kLptNoReadBuffer;
        int code = 0;
        if (in) {
            int64_t written = 0;
            const bool ok = inLen > 0 && io_com::_com_send(fd, in, inLen, &written);
            if (wLen) *wLen = static_cast<int>(written);
            if (!ok) code = com ? t710::SDK_libVTPrtIO_Com_WriteError : t710::SDK_libVTPrtIO_Lpt_WriteFileFail;
        }
        if (code == 0 && doRead) {
            if (com) {
                int64_t got = 0;
                const bool ok = t710::ComRead(fd, out, outLen, &got);
                *rLen = static_cast<int>(got);
                if (!ok) code = t710::SDK_libVTPrtIO_Com_ReadError;
            } else {
                *rLen = 0;
            }
        }
        // A parallel port gives no answer: the printer gets the read time-out to take the data in.
        if (!com && code == 0 && readMs >= 0) VTSleep(static_cast<uint32_t>(readMs));
        return code;
    }
    return t710::SDK_COMM_Error_PortIsUnknow;
}

void CallOpen(t710::PrtConnection* c, const std::string& list) {
    if (!c->openCb) return;
    std::string factory, series, machine, name;
    t710::WhiteListCheck(c->scheme == "usb" ? "usb" : "net", c->device.c_str(), &factory, &series, &machine, &name);
    char text[4096] = {};
    std::snprintf(text, sizeof text, "%s", list.c_str());
    c->openCb(c->device.c_str(), 2, factory.c_str(), series.c_str(), machine.c_str(), name.c_str(), text);
}

int32_t PairValue(const int* timeOuts, int i) { return timeOuts && timeOuts[i] > 0 ? timeOuts[i] : -1; }

std::string Hex(const void* data, int len) {
    std::string out;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    char b[4];
    for (int i = 0; p && i < len; ++i) {
        std::snprintf(b, sizeof b, "%02X ", p[i]);
        out += b;
    }
    return out;
}

}  // namespace

int VTDeviceExchange(t710::PrtConnection* dev, const void* in, int inLen, void* out, int outLen, int* rLen,
                     char* connText, int* wLen, const int* timeOuts) {
    if (!dev) return t710::SDK_COMM_Error_HandelIsNull;
    if (connText) {
        // The caller's buffer holds 256 bytes: a longer text is refused, not cut.
        if (dev->device.size() >= static_cast<size_t>(kConnTextSize)) return t710::SDK_libVTPrtIO_COMM_ParameterBufferTooLow;
        std::memcpy(connText, dev->device.c_str(), dev->device.size() + 1);
    }
    const int32_t readMs = PairValue(timeOuts, 0), writeMs = PairValue(timeOuts, 1);
    uint8_t expected = 0;
    if (!dev->busy.compare_exchange_strong(expected, 1)) return t710::sdk_cloud_device_is_busy;
    bool reopened = false;
    std::string list;
    int code;
    {
        BusyGuard guard(dev->busy);
        code = Transfer(dev, static_cast<const uint8_t*>(in), inLen, static_cast<uint8_t*>(out), outLen, rLen, wLen,
                        readMs, writeMs, &reopened, &list);
    }
    if (reopened) CallOpen(dev, list);
    return code;
}

int VTPortWriteAndRead(const void* in, int inLen, void* out, int outLen, int* rLen, char* connText, int* wLen,
                       const int* timeOuts) {
    t710::PrtLogPrintf(t710::kLogInfo,
                       "in:%p, inLen:%d, out:%p, outLen:%d, rLen:%p, info:%p, getConn:%p, wLen:%p, timeOut:%p, lockflag:%d",
                       in, inLen, out, outLen, static_cast<void*>(rLen), nullptr, static_cast<void*>(connText),
                       static_cast<void*>(wLen), static_cast<const void*>(timeOuts), 0);
    int code;
    t710::PrtConnection* c = nullptr;
    if (inLen < 0 || outLen < 0) {
        code = t710::SDK_libVTPrtIO_COMM_IsInvalidParameter;
    } else if (!(c = t710::ConnRegistryGet())) {
        code = t710::SDK_COMM_Error_ThreadNotSelectPrt;
    } else if (auto locker = _get_devs_locker(c->device)) {
        locker->Lock();
        code = VTDeviceExchange(c, in, inLen, out, outLen, rLen, connText, wLen, timeOuts);
        locker->Unlock();
    } else {
        code = t710::SDK_COMM_Error_ThreadNotSelectPrt;
    }
    if (code == 0) return t710::PrtLogFail(0, "");
    return t710::PrtLogFail(code, iort::Format(" [SysErr]:%ld", static_cast<long>(errno)).c_str());
}

int VTUsbGetTimeOut(int* read_t, int* write_t) {
    t710::PrtLogPrintf(t710::kLogInfo, "read_t:%p, write_t:%p", static_cast<void*>(read_t), static_cast<void*>(write_t));
    if (!read_t || !write_t) return t710::PrtLogFail(t710::SDK_libVTPrtIO_COMM_IsInvalidParameter, "");
    int32_t r = 0, w = 0;
    UsbGetTimeouts(&r, &w);
    *read_t = r;
    *write_t = w;
    return t710::PrtLogFail(0, "");
}

int VTPortWriteAndRead_EX(const void* cmd, int cmdLen, void* reply, int replyCap, int* replyLen,
                          const int* timeOuts) {
    t710::T710OpFrame frame("VTPortWriteAndRead_EX");
    if (frame.status() != 0) return frame.status();
    int written = 0;
    // A length left from before would log and hand out bytes never read.
    if (replyLen) *replyLen = 0;
    const int code = VTPortWriteAndRead(cmd, cmdLen, reply, replyCap, replyLen, nullptr, &written, timeOuts);
    if (g_commData && g_commData->outputIORaw) {
        const std::string sent = Hex(cmd, cmdLen);
        const std::string got = replyLen && *replyLen > 0 ? Hex(reply, *replyLen) : std::string();
        char line[1024];
        if (!sent.empty()) {
            std::snprintf(line, sizeof line, "    SendData[%d]\xA3\xBA%s", cmdLen, sent.c_str());
            t710::PrtLogText(t710::kLogInfo, line);
            if (!got.empty()) {
                std::snprintf(line, sizeof line, "    RecvData[%ld]\xA3\xBA%s", static_cast<long>(*replyLen), got.c_str());
                t710::PrtLogText(t710::kLogInfo, line);
            }
        }
    }
    const bool shortWrite = written < cmdLen;
    t710::PrtLogPrintf(shortWrite ? t710::kLogError : t710::kLogInfo, "%s:[ActuallyWriteLen:%d; ActuallyReadBytes:%d]",
                       shortWrite ? "LVL_ERROR" : "LVL_INFO", written, replyLen ? *replyLen : -1);
    if (code != 0) {
        if (reply && replyCap > 0) std::memset(reply, 0, static_cast<size_t>(replyCap));
        if (replyLen) *replyLen = 0;
    }
    return t710::PrtLogFail(code, "");
}

}  // namespace m420
