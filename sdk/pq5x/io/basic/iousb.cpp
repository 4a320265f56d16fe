#include "io/basic/iousb.h"

#include <libudev.h>
#include <libusb-1.0/libusb.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#define PQ5X_IO_FILE "iousb"
#include "io/IoRuntime.h"

namespace vtpq5x {

namespace {

const char kPrinterClassGuid[] = "28d78fad-5a12-11d1-ae5b-0000f803a8c2";

// ---- the system backend: udev for enumeration, libusb for transfers ----

// The last port of a sysfs name "bus-port.port...", 0 when there is none.
int HubPort(const char* sysname) {
  const char* dash = std::strchr(sysname, '-');
  if (!dash) return 0;
  const char* dot = std::strrchr(dash, '.');
  const char* num = dot ? dot + 1 : dash + 1;
  char* end = nullptr;
  long v = std::strtol(num, &end, 10);
  return end != num && *end == '\0' && v > 0 && v < 1000 ? static_cast<int>(v) : 0;
}

struct LibusbHandle {
  libusb_device_handle* dev = nullptr;
  int iface = 0;
  unsigned char epOut = 0, epIn = 0;
};

class SystemUsbBackend : public UsbBackend {
 public:
  std::vector<UsbDeviceDesc> Enumerate() override {
    std::vector<UsbDeviceDesc> out;
    udev* u = udev_new();
    if (!u) return out;
    udev_enumerate* e = udev_enumerate_new(u);
    udev_enumerate_add_match_subsystem(e, "usb");
    udev_enumerate_add_match_property(e, "DEVTYPE", "usb_interface");
    udev_enumerate_scan_devices(e);
    udev_list_entry* it;
    udev_list_entry_foreach(it, udev_enumerate_get_list_entry(e)) {
      udev_device* d = udev_device_new_from_syspath(u, udev_list_entry_get_name(it));
      if (!d) continue;
      const char* cls = udev_device_get_sysattr_value(d, "bInterfaceClass");
      const char* num = udev_device_get_sysattr_value(d, "bInterfaceNumber");
      udev_device* p = udev_device_get_parent_with_subsystem_devtype(d, "usb", "usb_device");
      if (cls && std::strcmp(cls, "07") == 0 && p) {
        const char* vid = udev_device_get_sysattr_value(p, "idVendor");
        const char* pid = udev_device_get_sysattr_value(p, "idProduct");
        const char* product = udev_device_get_sysattr_value(p, "product");
        const char* serial = udev_device_get_sysattr_value(p, "serial");
        const char* sysname = udev_device_get_sysname(p);
        if (vid && pid && sysname) {
          UsbDeviceDesc desc;
          desc.path = UsbInterfacePath(static_cast<uint16_t>(std::strtoul(vid, nullptr, 16)),
                                       static_cast<uint16_t>(std::strtoul(pid, nullptr, 16)),
                                       num ? static_cast<int>(std::strtol(num, nullptr, 16)) : 0, sysname);
          desc.portDescription = product ? product : "";
          desc.serialNumber = serial ? serial : "";
          desc.deviceInstance = sysname;
          desc.portNumber = HubPort(sysname);
          out.push_back(desc);
        }
      }
      udev_device_unref(d);
    }
    udev_enumerate_unref(e);
    udev_unref(u);
    return out;
  }

  int Open(const std::string& path, void** handle) override {
    std::lock_guard<std::mutex> g(m_lock);
    if (!m_ctx && libusb_init(&m_ctx) != 0) {
      m_ctx = nullptr;
      return EIO;
    }
    UsbPathFields f = UsbSplitPath(path);
    libusb_device** list = nullptr;
    ssize_t n = libusb_get_device_list(m_ctx, &list);
    int result = ENODEV;
    for (ssize_t i = 0; i < n && result == ENODEV; ++i) {
      libusb_device* dev = list[i];
      // The instance is the sysfs name "bus-port.port...".
      uint8_t ports[8];
      int np = libusb_get_port_numbers(dev, ports, 8);
      std::string name = std::to_string(libusb_get_bus_number(dev)) + "-";
      for (int k = 0; k < np; ++k) name += (k ? "." : "") + std::to_string(ports[k]);
      if (np <= 0 || name != f.instance) continue;
      libusb_device_handle* h = nullptr;
      if (libusb_open(dev, &h) != 0) {
        result = EACCES;
        break;
      }
      int iface = static_cast<int>(std::strtol(f.iface.c_str(), nullptr, 16));
      libusb_set_auto_detach_kernel_driver(h, 1);
      if (libusb_claim_interface(h, iface) != 0) {
        libusb_close(h);
        result = EBUSY;
        break;
      }
      auto* lh = new LibusbHandle{h, iface, 0, 0};
      libusb_config_descriptor* cfg = nullptr;
      if (libusb_get_active_config_descriptor(dev, &cfg) == 0) {
        for (int a = 0; a < cfg->bNumInterfaces; ++a) {
          const libusb_interface& itf = cfg->interface[a];
          for (int s = 0; s < itf.num_altsetting; ++s) {
            const libusb_interface_descriptor& id = itf.altsetting[s];
            if (id.bInterfaceNumber != iface) continue;
            for (int e = 0; e < id.bNumEndpoints; ++e) {
              const libusb_endpoint_descriptor& ep = id.endpoint[e];
              if ((ep.bmAttributes & 3) != LIBUSB_TRANSFER_TYPE_BULK) continue;
              if (ep.bEndpointAddress & LIBUSB_ENDPOINT_IN) lh->epIn = ep.bEndpointAddress;
              else lh->epOut = ep.bEndpointAddress;
            }
          }
        }
        libusb_free_config_descriptor(cfg);
      }
      if (!lh->epOut) {
        libusb_release_interface(h, iface);
        libusb_close(h);
        delete lh;
        result = ENODEV;
        break;
      }
      *handle = lh;
      result = 0;
    }
    if (list) libusb_free_device_list(list, 1);
    return result;
  }

  static int MapError(int r) {
    switch (r) {
      case LIBUSB_ERROR_NO_DEVICE: return -ENODEV;
      case LIBUSB_ERROR_PIPE: return -EPIPE;
      case LIBUSB_ERROR_TIMEOUT: return -ETIMEDOUT;
      default: return -EIO;
    }
  }

  int Write(void* handle, const uint8_t* data, size_t len, size_t* written, uint32_t timeoutMs) override {
    auto* h = static_cast<LibusbHandle*>(handle);
    *written = 0;
    while (*written < len) {
      int chunk = static_cast<int>(std::min<size_t>(len - *written, 1 << 20));
      int done = 0;
      int r = libusb_bulk_transfer(h->dev, h->epOut, const_cast<uint8_t*>(data + *written), chunk, &done, timeoutMs);
      *written += static_cast<size_t>(done);
      if (r != 0) return MapError(r);
    }
    return 0;
  }

  int Read(void* handle, uint8_t* buf, size_t len, size_t* got, uint32_t waitMs) override {
    auto* h = static_cast<LibusbHandle*>(handle);
    *got = 0;
    if (!h->epIn) {
      iort::SleepMs(waitMs);
      return 1;
    }
    int done = 0;
    int r = libusb_bulk_transfer(h->dev, h->epIn, buf, static_cast<int>(len), &done, waitMs ? waitMs : 1);
    *got = static_cast<size_t>(done);
    if (done > 0) return 0;
    if (r == LIBUSB_ERROR_TIMEOUT || r == 0) return 1;
    return MapError(r);
  }

  void Close(void* handle) override {
    auto* h = static_cast<LibusbHandle*>(handle);
    if (!h) return;
    libusb_release_interface(h->dev, h->iface);
    libusb_close(h->dev);
    delete h;
  }

 private:
  std::mutex m_lock;
  libusb_context* m_ctx = nullptr;
};

SystemUsbBackend& SystemBackend() {
  static SystemUsbBackend* b = new SystemUsbBackend();  // lives to process end
  return *b;
}

std::atomic<UsbBackend*> g_backend{nullptr};

// ---- device list and open printers ----

struct UsbDevEntry {
  std::string conn;
  uint8_t info[kTransportInfoSize] = {};
  std::string factory, series, machine, name;
  uint16_t readSize = 64;
  bool readAgain = false;
};

struct UsbPkg {
  size_t poit = 0;
  size_t length = 0;
  uint8_t data[256];
};

struct UsbOpenDev {
  std::string conn;
  uint8_t info[kTransportInfoSize] = {};
  int64_t writeHandle = 0;
  void* handle = nullptr;
  PortCallback closeCb = nullptr;
  uint16_t readSize = 0;
  bool readAgain = false;
  std::atomic<bool> started{false};
  std::atomic<bool> exit{false};
  std::mutex queueLock;
  std::deque<UsbPkg> queue;
  bool residual = false;
  int64_t residualTime = 0;
  std::mutex writeLock;
  std::string factory, series, machine, name;
  std::thread thread;
  std::atomic<bool> finished{false};
};

std::mutex g_devListLock;
std::list<UsbDevEntry> g_devList;
std::atomic<bool> g_enumerated{false};

std::mutex g_openLock;
std::condition_variable g_openCv;
std::list<std::shared_ptr<UsbOpenDev>> g_openList;
// Every printer whose receive thread has not been joined yet. A thread is
// joined before anything it reads may go: its record, the backend, the code.
std::list<std::shared_ptr<UsbOpenDev>> g_threads;
int64_t g_nextHandle = 1;
std::atomic<bool> g_unloading{false};

void JoinAll(std::list<std::shared_ptr<UsbOpenDev>>& devs) {
  for (auto& d : devs)
    if (d->thread.joinable() && d->thread.get_id() != std::this_thread::get_id()) d->thread.join();
    else if (d->thread.joinable()) d->thread.detach();
  devs.clear();
}

// Joins the threads that have finished; never called under g_openLock.
void ReapFinished() {
  std::list<std::shared_ptr<UsbOpenDev>> done;
  {
    std::lock_guard<std::mutex> g(g_openLock);
    for (auto it = g_threads.begin(); it != g_threads.end();) {
      if ((*it)->finished) {
        done.push_back(*it);
        it = g_threads.erase(it);
      } else {
        ++it;
      }
    }
  }
  JoinAll(done);
}

// Defined after every object the receive threads use, so it goes first when
// the library is unloaded: no thread is left running code or reading state
// that is about to go. Callbacks and log lines are skipped from then on.
struct UsbUnloadGuard {
  ~UsbUnloadGuard() {
    g_unloading = true;
    UsbShutdown();
  }
} g_usbUnloadGuard;

std::shared_ptr<UsbOpenDev> FindByHandle(int64_t h) {
  std::lock_guard<std::mutex> g(g_openLock);
  for (auto& d : g_openList)
    if (d->writeHandle == h) return d;
  return nullptr;
}

std::string OpenListLocked() {
  std::string s;
  for (auto& d : g_openList) s += std::string(reinterpret_cast<const char*>(d->info)) + "|";
  return s;
}

void RecvThread(std::shared_ptr<UsbOpenDev> dev) {
  if (!g_unloading) PQ5X_LOG(iort::kInfo, "[Func]:%s enter [Line]:%d\n", __func__, __LINE__);
  dev->started = true;
  UsbBackend& be = GetUsbBackend();
  const size_t readSize = dev->readSize ? dev->readSize : 2048;
  std::vector<uint8_t> buf(readSize);
  std::deque<UsbPkg> local;
  uint32_t wait = 100;
  int lastErr = 0;
  auto flush = [&] {
    if (local.empty()) return;
    std::lock_guard<std::mutex> g(dev->queueLock);
    for (auto& p : local) dev->queue.push_back(p);
    local.clear();
  };
  while (!dev->exit) {
    size_t got = 0;
    int r = be.Read(dev->handle, buf.data(), readSize, &got, wait);
    if (r == 1) {
      flush();
      wait = 100;
      continue;
    }
    if (r < 0) {
      lastErr = -r;
      flush();
      if (dev->readAgain && dev->closeCb && (r == -EIO || r == -EPIPE)) {
        if (!g_unloading)
          dev->closeCb(dev->conn.c_str(), kUsbCbWaitFailed, dev->factory.c_str(), dev->series.c_str(),
                       dev->machine.c_str(), dev->name.c_str(), "");
        // One wait step before the next read: a failing endpoint does not spin.
        if (!dev->exit) iort::SleepMs(wait);
        continue;
      }
      if (dev->closeCb && !g_unloading)
        dev->closeCb(dev->conn.c_str(), r, dev->factory.c_str(), dev->series.c_str(), dev->machine.c_str(),
                     dev->name.c_str(), "");
      break;
    }
    for (size_t off = 0; off < got; off += 256) {
      UsbPkg p;
      p.length = std::min<size_t>(256, got - off);
      std::memcpy(p.data, buf.data() + off, p.length);
      local.push_back(p);
    }
    if (got == readSize) {
      wait = 30;
    } else {
      flush();
      wait = 100;
    }
  }
  flush();
  const bool quiet = g_unloading;
  if (!quiet)
    PQ5X_LOG(iort::kInfo, "Before '_usb_recv_thread' exit [Dev]:%s [ExitFlag]:%d [SysErr]:%lu", dev->conn.c_str(),
           dev->exit ? 1 : 0, static_cast<unsigned long>(lastErr));
  std::string list;
  {
    std::lock_guard<std::mutex> g(g_openLock);
    g_openList.remove(dev);
    list = OpenListLocked();
  }
  {
    std::lock_guard<std::mutex> g(dev->queueLock);
    dev->queue.clear();
  }
  if (dev->closeCb && !quiet)
    dev->closeCb(dev->conn.c_str(), kUsbCbLeaving, dev->factory.c_str(), dev->series.c_str(), dev->machine.c_str(),
                 dev->name.c_str(), list.c_str());
  {
    std::lock_guard<std::mutex> g(dev->writeLock);
    be.Close(dev->handle);
    dev->handle = nullptr;
  }
  if (dev->closeCb && !quiet)
    dev->closeCb(dev->conn.c_str(), kUsbCbClosed, dev->factory.c_str(), dev->series.c_str(), dev->machine.c_str(),
                 dev->name.c_str(), list.c_str());
  std::lock_guard<std::mutex> g(g_openLock);
  dev->finished = true;
  g_openCv.notify_all();
}

// Takes queued data into buf; waits up to timeoutMs for the first byte.
bool TakeFromQueue(UsbOpenDev& dev, uint8_t* buf, int64_t len, int64_t timeoutMs, int64_t* done, bool* present,
                   int64_t writeHandle) {
  *done = 0;
  const int64_t start = iort::NowMs();
  for (;;) {
    if (!FindByHandle(writeHandle)) {
      *present = false;
      return *done > 0;
    }
    {
      std::lock_guard<std::mutex> g(dev.queueLock);
      while (!dev.queue.empty() && *done < len) {
        UsbPkg& p = dev.queue.front();
        size_t avail = p.length - p.poit;
        size_t want = static_cast<size_t>(len - *done);
        if (avail > want) {
          std::memcpy(buf + *done, p.data + p.poit, want);
          p.poit += want;
          *done += static_cast<int64_t>(want);
          return true;
        }
        std::memcpy(buf + *done, p.data + p.poit, avail);
        *done += static_cast<int64_t>(avail);
        dev.queue.pop_front();
      }
      if (*done > 0) return true;
    }
    if (iort::NowMs() - start >= timeoutMs) return false;
    iort::SleepMs(1);
  }
}

// The miss counter lives in bytes 252-255 of the transport info.
uint32_t GetMiss(const uint8_t* info) {
  uint32_t v;
  std::memcpy(&v, info + 252, 4);
  return v;
}
void SetMiss(uint8_t* info, uint32_t v) { std::memcpy(info + 252, &v, 4); }

}  // namespace

void SetUsbBackend(UsbBackend* backend) {
  // Handles of one backend mean nothing to another: close what is open first.
  UsbShutdown();
  g_backend = backend;
}

UsbBackend& GetUsbBackend() {
  UsbBackend* b = g_backend.load();
  return b ? *b : SystemBackend();
}

std::string UsbInterfacePath(uint16_t vid, uint16_t pid, int iface, const std::string& instance) {
  return iort::Format("usb#vid_%04x&pid_%04x&mi_%02x#%s#{%s}", vid, pid, iface, instance.c_str(),
                      kPrinterClassGuid);
}

UsbPathFields UsbSplitPath(const std::string& path) {
  UsbPathFields f;
  auto after = [&](const char* key) {
    size_t p = path.find(key);
    if (p == std::string::npos) return std::string();
    p += std::strlen(key);
    size_t e = path.find_first_of("&#", p);
    return path.substr(p, e == std::string::npos ? std::string::npos : e - p);
  };
  f.vid = after("vid_");
  f.pid = after("pid_");
  f.iface = after("&mi_");
  f.collection = after("&col");
  size_t v = path.find("vid_");
  if (v != std::string::npos) {
    size_t h1 = path.find('#', v);
    size_t h2 = h1 == std::string::npos ? std::string::npos : path.find('#', h1 + 1);
    if (h2 != std::string::npos) f.instance = path.substr(h1 + 1, h2 - h1 - 1);
  }
  size_t o = path.find('{'), c = path.find('}');
  if (o != std::string::npos && c != std::string::npos && c > o) f.cls = path.substr(o + 1, c - o - 1);
  return f;
}

int32_t UsbIdentityChecksum(const std::string& identity) {
  uint32_t sum = 0;
  for (size_t i = 0; i < identity.size(); ++i)
    sum += static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(identity[i])) * static_cast<int32_t>(i + 1));
  return static_cast<int32_t>(sum);
}

bool UsbEnumerated() { return g_enumerated; }

std::string UsbOpenList() {
  std::lock_guard<std::mutex> g(g_openLock);
  return OpenListLocked();
}

bool UsbIsOpen(const std::string& conn) {
  std::lock_guard<std::mutex> g(g_openLock);
  for (auto& d : g_openList)
    if (d->conn == conn) return true;
  return false;
}

void UsbShutdown() {
  std::list<std::shared_ptr<UsbOpenDev>> all;
  {
    std::lock_guard<std::mutex> g(g_openLock);
    for (auto& d : g_openList) d->exit = true;
    all.swap(g_threads);
  }
  // The receive threads notice their flag within one read wait; each is
  // joined, so none runs on once this returns.
  JoinAll(all);
}

namespace io_comm {

int GetBulkInReadSizeByVidPid(const char* vid, const char* pid, uint16_t* size) {
  if (!vid || !pid || !size) {
    PQ5X_LOG(iort::kError, "Invalid params");
    return -1;
  }
  // Our own printers stream in 512-byte pieces.
  static const char* const kTable[] = {
      "1a2b|1803", "1a2b|1805", "1a2b|1807", "1a2b|1809", "1a2b|180C", "1a2b|180c", "1a2b|1600", "1a2b|1606",
      "1a2b|1607", "1a2b|1608", "1a2b|1609", "1a2b|160A", "1a2b|160a", "1a2b|160B", "1a2b|160b", "1a2b|160C",
      "1a2b|160c"};
  std::string key = std::string(vid) + "|" + pid;
  *size = 64;
  for (const char* e : kTable)
    if (key == e) *size = 512;
  return 0;
}

std::string _usb_enum_device(int32_t* count, UsbWhiteListFn whiteList, VidPidCheckFn vidPid,
                             const UsbEnumStyle* style) {
  g_enumerated = true;
  if (count) *count = 0;
  std::vector<UsbDeviceDesc> devs = GetUsbBackend().Enumerate();
  std::lock_guard<std::mutex> g(g_devListLock);
  g_devList.clear();
  std::string result;
  for (const UsbDeviceDesc& d : devs) {
    if (d.path.empty() || d.path.size() > kUsbPathMax) continue;
    UsbPathFields f = UsbSplitPath(d.path);
    if (f.vid.empty() || f.pid.empty()) continue;
    if (vidPid && vidPid(f.vid, f.pid) == 1) continue;
    std::string conn;
    if (style && style->format) {
      conn = style->format(d, f);
      if (conn.empty()) continue;
    } else {
      std::string port = VTStrRemoveSpaces(d.portDescription);
      std::string last = VTStrRemoveSpaces(d.serialNumber.empty() ? d.deviceInstance : d.serialNumber);
      int32_t mc = UsbIdentityChecksum(d.path + port + last);
      conn = iort::Format("usb://MC%d@%s$V%sP%sM%sC%s$%s.", mc, port.c_str(), f.vid.c_str(), f.pid.c_str(),
                          f.iface.c_str(), f.collection.c_str(), last.c_str());
      conn = VTStrRemoveSpaces(conn);
      for (char& c : conn)
        if (c == '"' || c == '\'') c = '+';
      if (conn.size() >= 256) continue;
    }
    if (count) ++*count;
    UsbDevEntry e;
    e.conn = conn;
    std::memcpy(e.info, d.path.c_str(), d.path.size() + 1);
    if (whiteList && !whiteList("usb", conn.c_str(), &e.factory, &e.series, &e.machine, &e.name)) continue;
    GetBulkInReadSizeByVidPid(f.vid.c_str(), f.pid.c_str(), &e.readSize);
    e.readAgain = style && style->readAgainAfterWaitFailure;
    g_devList.push_back(e);
    result += conn + "\n";
  }
  if (!result.empty()) result.pop_back();
  return result;
}

bool _usb_open(const std::string& conn, const uint8_t* info, int64_t* writeHandle, bool* newlyOpened,
               PortCallback closeCb, std::string* list, uint32_t* sysErr, uint16_t readSize) {
  if (newlyOpened) *newlyOpened = false;
  ReapFinished();
  std::shared_ptr<UsbOpenDev> dev;
  {
    std::unique_lock<std::mutex> g(g_openLock);
    for (;;) {
      bool closing = false;
      for (auto& d : g_openList) {
        if (d->conn != conn || d->exit) continue;
        if (list) *list = "list_usb:" + OpenListLocked();
        *writeHandle = d->writeHandle;
        PQ5X_LOG(iort::kInfo, "device has been select");
        return true;
      }
      // A printer that is being closed is waited for: its thread still owns
      // the handle, and a new one must not meet the old one's data.
      for (auto& d : g_threads)
        if (d->conn == conn && !d->finished) closing = true;
      if (!closing) break;
      g_openCv.wait(g);
    }
    if (list) *list = "list_usb:" + OpenListLocked();
    std::string path(reinterpret_cast<const char*>(info), strnlen(reinterpret_cast<const char*>(info), kUsbPathMax));
    void* h = nullptr;
    int r = GetUsbBackend().Open(path, &h);
    if (r != 0) {
      PQ5X_LOG(iort::kError, "[Fail]:%s [For]:%s [SysErr]:%u", "CreateFile", "write", static_cast<unsigned>(r));
      if (sysErr) *sysErr = static_cast<uint32_t>(r);
      return false;
    }
    dev = std::make_shared<UsbOpenDev>();
    dev->conn = conn;
    std::memcpy(dev->info, info, kTransportInfoSize);
    dev->handle = h;
    dev->writeHandle = g_nextHandle++;
    dev->closeCb = closeCb;
    dev->readSize = readSize;
    {
      std::lock_guard<std::mutex> dl(g_devListLock);
      for (auto& e : g_devList)
        if (e.conn == conn) {
          dev->factory = e.factory;
          dev->series = e.series;
          dev->machine = e.machine;
          dev->name = e.name;
          dev->readAgain = e.readAgain;
        }
    }
    g_openList.push_back(dev);
    PQ5X_LOG(iort::kInfo, "[Func]:%s before 'CreateThread' [Line]:%d\n", __func__, __LINE__);
    try {
      dev->thread = std::thread(RecvThread, dev);
      g_threads.push_back(dev);
    } catch (...) {
      PQ5X_LOG(iort::kError, "[Fail]:%s [For]:%s [SysErr]:%u", "CreateThread", "read", 0u);
      g_openList.remove(dev);
      GetUsbBackend().Close(h);
      return false;
    }
    PQ5X_LOG(iort::kInfo, "[Func]:%s after 'CreateThread' [Line]:%d\n", __func__, __LINE__);
    *writeHandle = dev->writeHandle;
  }
  while (!dev->started) iort::SleepMs(10);
  iort::SleepMs(30);
  if (newlyOpened) *newlyOpened = true;
  return true;
}

bool _usb_ensure_open(const std::string& conn, const uint8_t* info, int64_t* writeHandle, bool* newlyOpened,
                      PortCallback closeCb, std::string* list, uint32_t* sysErr, uint16_t readSize) {
  bool fresh = false;
  if (!_usb_open(conn, info, writeHandle, &fresh, closeCb, list, sysErr, readSize)) return false;
  if (newlyOpened) *newlyOpened = fresh;
  if (fresh) {
    auto dev = FindByHandle(*writeHandle);
    uint8_t scratch[1024];
    int64_t n = 0;
    bool present = true;
    while (dev && TakeFromQueue(*dev, scratch, sizeof scratch, 1, &n, &present, *writeHandle) && n > 0) {
    }
  }
  return true;
}

bool _usb_open_by_conn(const std::string& conn, uint8_t* info, bool* newlyOpened, PortCallback closeCb,
                       std::string* list) {
  if (!g_enumerated) return false;
  uint16_t readSize = 0;
  bool found = false;
  {
    std::lock_guard<std::mutex> g(g_devListLock);
    for (auto& e : g_devList) {
      if (e.conn == conn) {
        std::memcpy(info, e.info, kTransportInfoSize);
        readSize = e.readSize;
        found = true;
        break;
      }
    }
  }
  if (!found) return false;
  int64_t h = 0;
  return _usb_open(conn, info, &h, newlyOpened, closeCb, list, nullptr, readSize);
}

int _usb_write(int64_t writeHandle, const uint8_t* data, int64_t len, int64_t* written, bool* present,
               int32_t timeoutMs, uint32_t* sysErr) {
  if (written) *written = 0;
  int32_t recvDef, sendDef;
  UsbGetTimeouts(&recvDef, &sendDef);
  const uint32_t t = static_cast<uint32_t>(timeoutMs >= 1 ? timeoutMs : sendDef);
  auto dev = FindByHandle(writeHandle);
  if (!dev) {
    if (present) *present = false;
    return -1;
  }
  if (present) *present = true;
  std::lock_guard<std::mutex> g(dev->writeLock);
  if (!dev->handle) {
    if (present) *present = false;
    return -1;
  }
  size_t done = 0;
  int r = GetUsbBackend().Write(dev->handle, data, static_cast<size_t>(len), &done, t);
  if (written) *written = static_cast<int64_t>(done);
  if (r != 0) {
    PQ5X_LOG(iort::kError, "[Dev]:%s [Call]:%s [Ret]:%u [SysErr]:%u", dev->conn.c_str(), "WriteFile",
             static_cast<unsigned>(-r), static_cast<unsigned>(-r));
    if (sysErr) *sysErr = static_cast<uint32_t>(-r);
    if (r == -ENODEV && present) *present = false;
  }
  PQ5X_LOG(iort::kInfo, "[Written]:%d [Data]:%s", static_cast<int>(done), VTHexDumpStr(data, static_cast<int64_t>(done), 128).c_str());
  return r == 0 && static_cast<int64_t>(done) == len ? 0 : -1;
}

namespace {

// How an answer's pieces spend the late-reply credit that reads which got
// nothing build up. libVTPQ5x lowers it on every piece and then tests what
// is left; the packet libraries test it first, so one earlier miss buys the
// next piece the long wait.
enum class CreditOrder { LowerThenTest, TestThenLower };

// One answer into buf: a fifth of the time-out for the first bytes (five
// times), then 25 ms for each further piece, or a fifth and 100 ms while the
// credit allows it.
int ReadAnswer(const std::shared_ptr<UsbOpenDev>& dev, int64_t writeHandle, uint8_t* buf, int64_t len,
               int64_t* received, bool* present, int64_t first, uint32_t* credit, CreditOrder order) {
  int64_t slice = first;
  int empty = 0;
  bool here = true;
  for (;;) {
    int64_t n = 0;
    TakeFromQueue(*dev, buf + *received, len - *received, slice, &n, &here, writeHandle);
    if (n > 0) {
      *received += n;
      if (order == CreditOrder::LowerThenTest) {
        if (*credit > 0) --*credit;
        if (*received >= len) return 0;
        slice = *credit > 0 ? first + 100 : 25;
      } else {
        if (*received >= len) return 0;
        if (*credit > 0) {
          --*credit;
          slice = first + 100;
        } else {
          slice = 25;
        }
      }
      continue;
    }
    if (*received > 0) return 0;
    if (!here) break;
    if (++empty >= 5) break;
  }
  if (present) *present = here;
  ++*credit;
  {
    std::lock_guard<std::mutex> g(dev->queueLock);
    dev->residual = true;
    dev->residualTime = iort::NowMs();
  }
  PQ5X_LOG(iort::kWarn, "[PrtName]:%s there isn't any data read then ResidualDataFlag has been set", dev->conn.c_str());
  return -1;
}

// The device an answer is read from, nothing received yet, and the wait
// for its first bytes (a fifth of the time-out, the configured one when none
// is given). No such device reads as absent.
std::shared_ptr<UsbOpenDev> BeginRead(int64_t writeHandle, int64_t* received, bool* present, int32_t timeoutMs,
                                      int64_t* first) {
  *received = 0;
  if (present) *present = true;
  int32_t recvDef, sendDef;
  UsbGetTimeouts(&recvDef, &sendDef);
  *first = (timeoutMs >= 1 ? timeoutMs : recvDef) / 5;
  auto dev = FindByHandle(writeHandle);
  if (!dev && present) *present = false;
  return dev;
}

}  // namespace

int _usb_data_read(uint8_t* info, int64_t writeHandle, uint8_t* buf, int64_t len, int64_t* received, bool* present,
                   int32_t timeoutMs, uint32_t* sysErr) {
  if (!info || !buf || len <= 0 || !received) return -2;
  int64_t first = 0;
  auto dev = BeginRead(writeHandle, received, present, timeoutMs, &first);
  if (!dev) return -1;
  uint32_t miss = GetMiss(info);
  const int r = ReadAnswer(dev, writeHandle, buf, len, received, present, first, &miss, CreditOrder::LowerThenTest);
  SetMiss(info, miss);
  return r;
}

int _usb_read(int32_t* lateCredit, int64_t writeHandle, uint8_t* buf, int64_t len, int64_t* received, bool* present,
              int32_t timeoutMs) {
  if (!lateCredit || !buf || len <= 0 || !received) return -2;
  int64_t first = 0;
  auto dev = BeginRead(writeHandle, received, present, timeoutMs, &first);
  if (!dev) return -1;
  uint32_t credit = *lateCredit > 0 ? static_cast<uint32_t>(*lateCredit) : 0;
  const int r = ReadAnswer(dev, writeHandle, buf, len, received, present, first, &credit, CreditOrder::TestThenLower);
  *lateCredit = static_cast<int32_t>(std::min<uint32_t>(credit, INT32_MAX));
  return r;
}

int UsbClearCachedData(const char* conn, int64_t writeHandle) {
  if (!conn) {
    PQ5X_LOG(iort::kError, "conn is NULL");
    return -1;
  }
  if (!writeHandle) {
    PQ5X_LOG(iort::kError, "[Conn]:%s fd is NULL", conn);
    return -1;
  }
  auto dev = FindByHandle(writeHandle);
  if (!dev) return 0;
  bool residual;
  int64_t since;
  {
    std::lock_guard<std::mutex> g(dev->queueLock);
    residual = dev->residual;
    since = dev->residualTime;
  }
  if (residual)
    while (iort::NowMs() - since < 600) iort::SleepMs(10);
  std::vector<uint8_t> dropped;
  bool any = false;
  {
    std::lock_guard<std::mutex> g(dev->queueLock);
    for (auto& p : dev->queue) {
      any = true;
      size_t n = p.length - p.poit;
      if (dropped.size() + n > 4096) {
        PQ5X_LOG(iort::kWarn,
                 "[PrtName]:%s buffer insufficient (nCpyTotal + _pkg->length - _pkg->poit):%d > "
                 "[unResidualDataBufSize]:%zu ",
                 conn, static_cast<int>(dropped.size() + n), static_cast<size_t>(4096));
        continue;
      }
      dropped.insert(dropped.end(), p.data + p.poit, p.data + p.length);
    }
    dev->queue.clear();
    if (any) dev->residual = false;
  }
  if (any) {
    PQ5X_LOG(iort::kInfo, "[PrtName]:%s ResidualDataFlag has been reset", conn);
    PQ5X_LOG(iort::kWarn, "[PrtName]:%s [ResidualLen]:%d [ResidualData]:%s", conn, static_cast<int>(dropped.size()),
             iort::BinToHex(dropped.data(), static_cast<int64_t>(dropped.size())).c_str());
  }
  return 0;
}

void _usb_close(const std::string& conn) {
  std::lock_guard<std::mutex> g(g_openLock);
  for (auto& d : g_openList)
    if (d->conn == conn) d->exit = true;
}

}  // namespace io_comm
}  // namespace vtpq5x
