// Carriers of the simulated printer: a TCP server on 127.0.0.1, a fake USB
// backend for the library's USB transport, a pseudo-terminal serial port and
// a discovery responder.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PrinterSim.h"
#include "io/basic/iousb.h"

namespace vtsim {

// Serves the printer on 127.0.0.1 at an ephemeral port (or the given address
// and port), one thread per connection, joined once its connection ends.
class SimTcpServer {
 public:
  explicit SimTcpServer(SimDevice& sim, const std::string& ip = "127.0.0.1", int port = 0);
  ~SimTcpServer();
  int Port() const { return m_port; }
  int Accepted() const { return m_accepted; }
  int Open() const { return m_open; }
  void Stop();

 private:
  void AcceptLoop();
  void Serve(int fd, int64_t id);
  void JoinEnded();
  SimDevice& m_sim;
  int m_listen = -1;
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_accepted{0};
  std::atomic<int> m_open{0};
  std::atomic<int64_t> m_connIds{0};
  std::atomic<int64_t> m_lastFeeder{0};  // the connection whose bytes the printer holds
  std::thread m_acceptThread;
  std::mutex m_lock;
  std::map<int64_t, std::thread> m_workers;  // by connection id
  std::vector<int64_t> m_ended;              // connections whose thread is ending
  std::vector<int> m_fds;
};

// A bare peer on 127.0.0.1 at an ephemeral port for tests that need no
// printer: every connection goes to serve(fd) and is closed after it.
class LoopbackPeer {
 public:
  explicit LoopbackPeer(std::function<void(int fd)> serve);
  ~LoopbackPeer();
  int Port() const { return m_port; }

 private:
  int m_fd = -1;
  int m_port = 0;
  std::function<void(int)> m_serve;
  std::thread m_thread;
};

// A USB printer behind the library's transport interface.
class SimUsbBackend : public vtpq5x::UsbBackend {
 public:
  struct Device {
    vtpq5x::UsbDeviceDesc desc;
    SimDevice* sim = nullptr;
  };
  void AddDevice(const vtpq5x::UsbDeviceDesc& desc, SimDevice* sim);
  // The printer leaves the bus: every transfer fails from now on.
  void Unplug(const std::string& path);
  size_t ReadSizeSeen(const std::string& path);
  // The length of every write the printer received, in order, over all its handles.
  std::vector<size_t> WriteSizes(const std::string& path);
  // The time-out the host gave every write, in the same order.
  std::vector<uint32_t> WriteTimeOuts(const std::string& path);
  // The next write to the printer takes only `accepted` bytes and then fails.
  void FailNextWrite(const std::string& path, size_t accepted);
  // The next `count` reads on the printer's port fail with `err` (a negative errno).
  void FailNextReads(const std::string& path, int err, int count);
  // Closing a handle takes this long (real time), as a slow driver would.
  void SetCloseDelay(int ms) { m_closeDelayMs = ms; }
  // Handles opened and not yet closed.
  int OpenHandles();
  // Answer bytes queued for the printer's port and not yet read by the host.
  size_t Undelivered(const std::string& path);

  std::vector<vtpq5x::UsbDeviceDesc> Enumerate() override;
  int Open(const std::string& path, void** handle) override;
  int Write(void* handle, const uint8_t* data, size_t len, size_t* written, uint32_t timeoutMs) override;
  int Read(void* handle, uint8_t* buf, size_t len, size_t* got, uint32_t waitMs) override;
  void Close(void* handle) override;

 private:
  struct Pending {
    int64_t due;  // steady ms
    std::vector<uint8_t> bytes;
  };
  struct Port {
    std::string path;
    SimDevice* sim;
    bool gone = false;
    std::deque<Pending> in;
    size_t lastReadSize = 0;
    std::vector<size_t> writes;
    std::vector<uint32_t> writeTimeOuts;
    int64_t failAfter = -1;  // bytes the next write takes before failing
    int readErr = 0;
    int readErrCount = 0;
  };
  std::mutex m_lock;
  std::condition_variable m_cv;
  std::vector<Device> m_devices;
  std::map<std::string, std::shared_ptr<Port>> m_ports;
  // Every port ever opened stays allocated: a late call on a closed handle
  // reads a dead port, not freed memory.
  std::vector<std::shared_ptr<Port>> m_allPorts;
  std::atomic<int> m_closeDelayMs{0};
  int m_openHandles = 0;
};

// The printer on the master side of a pseudo-terminal pair.
class SimSerial {
 public:
  explicit SimSerial(SimDevice& sim);
  ~SimSerial();
  const std::string& SlavePath() const { return m_slave; }
  // "com://<slave path>,9600,8,1,N"
  std::string ConnString(const std::string& settings = "9600,8,1,N") const;

 private:
  void Loop();
  SimDevice& m_sim;
  int m_master = -1;
  std::string m_slave;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

// A parallel port of a test's own: the slave side of a pseudo-terminal pair,
// whose master takes and drops whatever is written. Unlike /dev/null, no
// other program on the machine opens it.
class SimParallelPort {
 public:
  SimParallelPort();
  ~SimParallelPort();
  const std::string& DevicePath() const { return m_slave; }
  // "lpt://<slave path>"
  std::string ConnString() const { return "lpt://" + m_slave; }

 private:
  void Loop();
  int m_master = -1;
  std::string m_slave;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

// Answers discovery datagrams on UDP port 1901 with the given reply bytes and
// accepts TCP connections on port 9100, both on the given address.
class SimDiscoveryResponder {
 public:
  SimDiscoveryResponder(const std::string& ip, std::vector<uint8_t> reply);
  ~SimDiscoveryResponder();
  bool Ok() const { return m_ok; }
  int Queries() const { return m_queries; }

 private:
  void Loop();
  int m_udp = -1;
  int m_tcp = -1;
  bool m_ok = false;
  std::vector<uint8_t> m_reply;
  std::atomic<bool> m_stop{false};
  std::atomic<int> m_queries{0};
  std::thread m_thread;
};

// A discovery record: kind 1 (address least significant octet first) or 2.
std::vector<uint8_t> DiscoveryRecord(int kind, const uint8_t ip[4], const uint8_t mac[6], uint32_t value,
                                     const std::string& name, bool goodChecksum = true);

}  // namespace vtsim
