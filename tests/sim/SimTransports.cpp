/*
 * Carries bytes between a host and a simulated device over TCP, a fake USB backend and a
 * pseudo-terminal, and also answers discovery queries. Each carrier that has a device hands what
 * it receives to Feed and plays the returned outputs back in order, honouring their delays. TCP
 * and serial do this on threads of their own. USB has none: Write calls Feed on the caller's
 * thread and queues the answers with a due time, and Read collects them later. The thread loops
 * that poll wait at most 20 ms at a time, so a stop flag is noticed soon and the destructors can
 * join.
 */
#include "SimTransports.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace vtsim {

namespace {

int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A single send may take only part of the buffer, hence the loop. MSG_NOSIGNAL turns a write to a
// closed peer into a false return; otherwise SIGPIPE would end the test program.
bool WriteAll(int fd, const uint8_t* p, size_t n) {
  while (n > 0) {
    ssize_t w = send(fd, p, n, MSG_NOSIGNAL);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

}  // namespace

// ---- TCP ----

LoopbackPeer::LoopbackPeer(std::function<void(int)> serve) : m_serve(std::move(serve)) {
  m_fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  listen(m_fd, 4);
  // The port was left at 0, so the kernel picked a free one; getsockname reads back which.
  socklen_t l = sizeof a;
  getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &l);
  m_port = ntohs(a.sin_port);
  m_thread = std::thread([this] {
    for (;;) {
      int c = accept(m_fd, nullptr, nullptr);
      if (c < 0) return;
      // Connections are served one at a time on this thread. The descriptor belongs to this loop,
      // which closes it once the callback returns.
      m_serve(c);
      close(c);
    }
  });
}

LoopbackPeer::~LoopbackPeer() {
  // The shutdown wakes the blocked accept, which then fails and ends the thread. The join also
  // waits for a callback still running, so that callback has to return.
  shutdown(m_fd, SHUT_RDWR);
  close(m_fd);
  m_thread.join();
}

SimTcpServer::SimTcpServer(SimDevice& sim, const std::string& ip, int port) : m_sim(sim) {
  m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int on = 1;
  setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, ip.c_str(), &a.sin_addr);
  if (bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(m_listen, 16) != 0)
    throw std::runtime_error("simulated printer: cannot listen on " + ip);
  socklen_t l = sizeof a;
  getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &l);
  m_port = ntohs(a.sin_port);
  m_acceptThread = std::thread(&SimTcpServer::AcceptLoop, this);
}

SimTcpServer::~SimTcpServer() { Stop(); }

void SimTcpServer::Stop() {
  // Only the first call does the work; the destructor's call after an explicit Stop returns here.
  if (m_stop.exchange(true)) return;
  shutdown(m_listen, SHUT_RDWR);
  close(m_listen);
  if (m_acceptThread.joinable()) m_acceptThread.join();
  // The accept thread has ended: no thread is started or joined but here.
  std::map<int64_t, std::thread> workers;
  {
    std::lock_guard<std::mutex> g(m_lock);
    // Wakes workers waiting for input. Their threads are moved out under the lock but joined after
    // it, because Serve takes the same lock on its way out and would otherwise never finish.
    for (int fd : m_fds) shutdown(fd, SHUT_RDWR);
    workers.swap(m_workers);
    m_ended.clear();
  }
  for (auto& w : workers) w.second.join();
}

// Joins the threads whose connection has ended, so their stacks do not
// pile up over a long run (thousands of connections).
void SimTcpServer::JoinEnded() {
  std::vector<std::thread> ended;
  {
    std::lock_guard<std::mutex> g(m_lock);
    for (int64_t id : m_ended) {
      auto it = m_workers.find(id);
      if (it == m_workers.end()) continue;
      ended.push_back(std::move(it->second));
      m_workers.erase(it);
    }
    m_ended.clear();
  }
  for (auto& t : ended) t.join();
}

void SimTcpServer::AcceptLoop() {
  while (!m_stop) {
    // Runs on every pass, so ended threads are collected even while no new connection comes in.
    JoinEnded();
    pollfd p{m_listen, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    int fd = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    int on = 1;
    // Without Nagle's algorithm a small second output leaves at once instead of waiting for the
    // first to be acknowledged, which keeps the timing of split answers.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ++m_accepted;
    // Workers are known by a running id because the kernel reuses descriptor numbers as soon as
    // they are closed.
    const int64_t id = ++m_connIds;
    // Held over both entries: a connection that ends at once must wait for this lock before it can
    // remove its descriptor and report its id, so both are listed by then.
    std::lock_guard<std::mutex> g(m_lock);
    m_fds.push_back(fd);
    m_workers.emplace(id, std::thread(&SimTcpServer::Serve, this, fd, id));
  }
}

void SimTcpServer::Serve(int fd, int64_t id) {
  ++m_open;
  std::vector<uint8_t> buf(1 << 16);
  bool alive = true;
  while (alive && !m_stop) {
    pollfd p{fd, POLLIN, 0};
    int r = poll(&p, 1, 20);
    if (r <= 0) continue;
    ssize_t n = recv(fd, buf.data(), buf.size(), 0);
    if (n <= 0) break;
    // A new connection starts clean; one that closes later must not cut the
    // request another connection is sending meanwhile.
    if (m_lastFeeder.exchange(id) != id) m_sim.ResetStream();
    // Delays add up, since each output waits for the one before: delays of 0 and 50 send the
    // second 50 ms after the first. Nothing more is read from this connection meanwhile.
    for (const Output& o : m_sim.Feed(buf.data(), static_cast<size_t>(n))) {
      if (o.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(o.delayMs));
      // A drop discards its own bytes and all outputs after it, then closes the connection.
      if (o.drop) {
        alive = false;
        break;
      }
      if (!WriteAll(fd, o.bytes.data(), o.bytes.size())) {
        alive = false;
        break;
      }
    }
  }
  // Resets the device only if this connection was the last to feed it. If 3 fed, then 4, and 3
  // closes, the value is 4 and the request of 4 survives. A copy is passed because a failed
  // exchange overwrites it.
  int64_t mine = id;
  if (m_lastFeeder.compare_exchange_strong(mine, 0)) m_sim.ResetStream();
  {
    // Out of the list before it is closed, so Stop never shuts a reused
    // number; the accept thread may join this thread from here on.
    std::lock_guard<std::mutex> g(m_lock);
    m_fds.erase(std::remove(m_fds.begin(), m_fds.end(), fd), m_fds.end());
    m_ended.push_back(id);
  }
  close(fd);
  --m_open;
}

// ---- USB ----

void SimUsbBackend::AddDevice(const vtpq5x::UsbDeviceDesc& desc, SimDevice* sim) {
  std::lock_guard<std::mutex> g(m_lock);
  m_devices.push_back(Device{desc, sim});
}

void SimUsbBackend::Unplug(const std::string& path) {
  std::lock_guard<std::mutex> g(m_lock);
  m_devices.erase(std::remove_if(m_devices.begin(), m_devices.end(),
                                 [&](const Device& d) { return d.desc.path == path; }),
                  m_devices.end());
  auto it = m_ports.find(path);
  // The port stays allocated for whoever holds the handle. Reads and writes on it now give
  // -ENODEV, even with answers still queued, and the notify wakes a waiting Read.
  if (it != m_ports.end()) it->second->gone = true;
  m_cv.notify_all();
}

size_t SimUsbBackend::ReadSizeSeen(const std::string& path) {
  std::lock_guard<std::mutex> g(m_lock);
  auto it = m_ports.find(path);
  return it == m_ports.end() ? 0 : it->second->lastReadSize;
}

// Every handle the printer was opened with, in order: another thread of the
// host may open it again after the writes a test looks for.
std::vector<size_t> SimUsbBackend::WriteSizes(const std::string& path) {
  std::lock_guard<std::mutex> g(m_lock);
  std::vector<size_t> all;
  for (auto& p : m_allPorts)
    if (p->path == path) all.insert(all.end(), p->writes.begin(), p->writes.end());
  return all;
}

// Write records the size and the timeout together, so entry i here belongs to entry i of
// WriteSizes.
std::vector<uint32_t> SimUsbBackend::WriteTimeOuts(const std::string& path) {
  std::lock_guard<std::mutex> g(m_lock);
  std::vector<uint32_t> all;
  for (auto& p : m_allPorts)
    if (p->path == path) all.insert(all.end(), p->writeTimeOuts.begin(), p->writeTimeOuts.end());
  return all;
}

std::vector<vtpq5x::UsbDeviceDesc> SimUsbBackend::Enumerate() {
  std::lock_guard<std::mutex> g(m_lock);
  std::vector<vtpq5x::UsbDeviceDesc> out;
  for (auto& d : m_devices) out.push_back(d.desc);
  return out;
}

int SimUsbBackend::Open(const std::string& path, void** handle) {
  std::lock_guard<std::mutex> g(m_lock);
  for (auto& d : m_devices) {
    if (d.desc.path != path) continue;
    auto p = std::make_shared<Port>();
    p->path = path;
    p->sim = d.sim;
    // Opening a path again replaces the entry that the calls by path act on. The earlier handle
    // stays valid because m_allPorts also holds its port.
    m_ports[path] = p;
    m_allPorts.push_back(p);
    ++m_openHandles;
    *handle = p.get();
    return 0;
  }
  return ENOENT;
}

int SimUsbBackend::Write(void* handle, const uint8_t* data, size_t len, size_t* written, uint32_t timeoutMs) {
  auto* p = static_cast<Port*>(handle);
  *written = 0;
  size_t take = len;
  bool fail = false;
  {
    std::lock_guard<std::mutex> g(m_lock);
    if (p->gone) return -ENODEV;
    p->writes.push_back(len);
    p->writeTimeOuts.push_back(timeoutMs);
    // An armed failure works once. With 30 accepted and a write of 100, the device gets 30 bytes,
    // the caller sees 30 written and -EIO, and the recorded size is still 100.
    if (p->failAfter >= 0) {
      take = std::min(len, static_cast<size_t>(p->failAfter));
      p->failAfter = -1;
      fail = true;
    }
  }
  // Called without m_lock, so a Read on another thread is not held up while the device works.
  std::vector<Output> out = p->sim->Feed(data, take);
  *written = take;
  std::lock_guard<std::mutex> g(m_lock);
  // Due times accumulate: delays of 0, 50 and 30 fall due after 0, 50 and 80 ms. A dropped output
  // queues nothing, but its delay still counts for those behind it.
  int64_t due = SteadyMs();
  for (const Output& o : out) {
    due += o.delayMs;
    if (!o.drop && !o.bytes.empty()) p->in.push_back(Pending{due, o.bytes});
  }
  m_cv.notify_all();
  return fail ? -EIO : 0;
}

// Returns 0 with data, 1 when the wait ran out, and otherwise an error. A wait of 0 checks once.
int SimUsbBackend::Read(void* handle, uint8_t* buf, size_t len, size_t* got, uint32_t waitMs) {
  auto* p = static_cast<Port*>(handle);
  *got = 0;
  std::unique_lock<std::mutex> g(m_lock);
  p->lastReadSize = len;
  // Real time, capped: the device side of the test does not follow the
  // library's clock.
  const int64_t end = SteadyMs() + std::min<uint32_t>(waitMs, 20);
  for (;;) {
    if (p->gone) return -ENODEV;
    // Injected errors come before data; queued bytes stay for the reads after them.
    if (p->readErrCount > 0) {
      --p->readErrCount;
      return p->readErr;
    }
    int64_t now = SteadyMs();
    // Only the front is looked at, so answers keep their order even if a later one is due sooner.
    if (!p->in.empty() && p->in.front().due <= now) {
      Pending& f = p->in.front();
      // A short buffer takes part of an answer: 64 of 100 bytes leaves 36 at the front for the
      // next read.
      size_t n = std::min(len, f.bytes.size());
      std::memcpy(buf, f.bytes.data(), n);
      f.bytes.erase(f.bytes.begin(), f.bytes.begin() + static_cast<long>(n));
      if (f.bytes.empty()) p->in.pop_front();
      *got = n;
      return 0;
    }
    if (now >= end) return 1;
    int64_t until = end;
    if (!p->in.empty()) until = std::min(until, p->in.front().due);
    // Sleeps until the front falls due or the wait ends, whichever is first. The lock is released
    // meanwhile so Write can queue, and its notify causes a new look.
    m_cv.wait_for(g, std::chrono::milliseconds(std::max<int64_t>(1, until - now)));
  }
}

// Affects the port open under that path now; with none open it does nothing.
void SimUsbBackend::FailNextWrite(const std::string& path, size_t accepted) {
  std::lock_guard<std::mutex> g(m_lock);
  auto it = m_ports.find(path);
  if (it != m_ports.end()) it->second->failAfter = static_cast<int64_t>(accepted);
}

void SimUsbBackend::FailNextReads(const std::string& path, int err, int count) {
  std::lock_guard<std::mutex> g(m_lock);
  auto it = m_ports.find(path);
  if (it == m_ports.end()) return;
  it->second->readErr = err;
  it->second->readErrCount = count;
}

// Also counts bytes whose due time has not come yet.
size_t SimUsbBackend::Undelivered(const std::string& path) {
  std::lock_guard<std::mutex> g(m_lock);
  auto it = m_ports.find(path);
  size_t n = 0;
  if (it != m_ports.end())
    for (const Pending& f : it->second->in) n += f.bytes.size();
  return n;
}

int SimUsbBackend::OpenHandles() {
  std::lock_guard<std::mutex> g(m_lock);
  return m_openHandles;
}

void SimUsbBackend::Close(void* handle) {
  auto* p = static_cast<Port*>(handle);
  // Sleeps before taking the lock, so a slow close does not block other ports.
  if (int ms = m_closeDelayMs.load()) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  std::lock_guard<std::mutex> g(m_lock);
  if (p) --m_openHandles;
  for (auto it = m_ports.begin(); it != m_ports.end(); ++it) {
    // Compares the port itself, not its path: closing an older handle leaves the entry of a newer
    // one in place.
    if (it->second.get() == p) {
      m_ports.erase(it);
      break;
    }
  }
}

// ---- serial ----

SimSerial::SimSerial(SimDevice& sim) : m_sim(sim) {
  m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  // The slave side can be opened only after grantpt and unlockpt.
  if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
    throw std::runtime_error("simulated printer: no pseudo-terminal");
  char name[128];
  if (ptsname_r(m_master, name, sizeof name) != 0) throw std::runtime_error("simulated printer: no pty name");
  m_slave = name;
  m_thread = std::thread(&SimSerial::Loop, this);
}

SimSerial::~SimSerial() {
  m_stop = true;
  if (m_thread.joinable()) m_thread.join();
  // Closed after the join, as the loop still polls it until then.
  close(m_master);
}

SimParallelPort::SimParallelPort() {
  m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
    throw std::runtime_error("simulated parallel port: no pseudo-terminal");
  char name[128];
  if (ptsname_r(m_master, name, sizeof name) != 0) throw std::runtime_error("simulated parallel port: no pty name");
  m_slave = name;
  m_thread = std::thread(&SimParallelPort::Loop, this);
}

SimParallelPort::~SimParallelPort() {
  m_stop = true;
  if (m_thread.joinable()) m_thread.join();
  close(m_master);
}

// Reads and discards, so that a writer does not block on a full terminal buffer.
void SimParallelPort::Loop() {
  uint8_t buf[4096];
  while (!m_stop) {
    pollfd p{m_master, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    // With the slave closed, poll reports the hang-up at once each time; without the pause the
    // loop would spin.
    if (p.revents & (POLLHUP | POLLERR)) {
      // No slave open at present.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    if (read(m_master, buf, sizeof buf) < 0 && errno != EAGAIN && errno != EINTR) break;
  }
}

std::string SimSerial::ConnString(const std::string& settings) const { return "com://" + m_slave + "," + settings; }

void SimSerial::Loop() {
  uint8_t buf[4096];
  while (!m_stop) {
    pollfd p{m_master, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    if (p.revents & (POLLHUP | POLLERR)) {
      // No slave open at present.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    ssize_t n = read(m_master, buf, sizeof buf);
    if (n <= 0) continue;
    for (const Output& o : m_sim.Feed(buf, static_cast<size_t>(n))) {
      if (o.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(o.delayMs));
      // A terminal has no connection to cut, so a drop is just silence and the loop goes on.
      if (!o.drop && !o.bytes.empty()) {
        ssize_t w = write(m_master, o.bytes.data(), o.bytes.size());
        (void)w;
      }
    }
  }
}

// ---- discovery ----

std::vector<uint8_t> DiscoveryRecord(int kind, const uint8_t ip[4], const uint8_t mac[6], uint32_t value,
                                     const std::string& name, bool goodChecksum) {
  std::vector<uint8_t> r(36, 0);
  r[0] = 0xFF;
  r[1] = kind == 1 ? 0x21 : 0x24;
  r[2] = 0x01;
  for (int i = 0; i < 4; ++i) r[5 + i] = kind == 1 ? ip[3 - i] : ip[i];
  std::memcpy(&r[9], mac, 6);
  for (int i = 0; i < 4; ++i) r[15 + i] = static_cast<uint8_t>(value >> (8 * i));
  // A shorter name is padded by the zeros already there; one of 16 bytes or more fills the field
  // without a terminator.
  std::memcpy(&r[19], name.data(), std::min<size_t>(16, name.size()));
  uint8_t sum = 0;
  for (int i = 0; i < 35; ++i) sum = static_cast<uint8_t>(sum + r[i]);
  // Kind 1 stores the plain sum of the first 35 bytes. Others store its negative, so that all 36
  // add up to 0 modulo 256: a sum of 0x30 gives 0xD0.
  r[35] = kind == 1 ? sum : static_cast<uint8_t>(-static_cast<int>(sum));
  if (!goodChecksum) r[35] ^= 0xFF;
  return r;
}

SimDiscoveryResponder::SimDiscoveryResponder(const std::string& ip, std::vector<uint8_t> reply)
    : m_reply(std::move(reply)) {
  m_udp = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  m_tcp = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int on = 1;
  setsockopt(m_udp, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  setsockopt(m_udp, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
  setsockopt(m_tcp, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in u{};
  u.sin_family = AF_INET;
  u.sin_port = htons(1901);
  // Bound to all addresses because a socket bound to one unicast address would not receive
  // broadcasts on Linux.
  u.sin_addr.s_addr = htonl(INADDR_ANY);
  sockaddr_in t{};
  t.sin_family = AF_INET;
  t.sin_port = htons(9100);
  inet_pton(AF_INET, ip.c_str(), &t.sin_addr);
  m_ok = bind(m_udp, reinterpret_cast<sockaddr*>(&u), sizeof u) == 0 &&
         bind(m_tcp, reinterpret_cast<sockaddr*>(&t), sizeof t) == 0 && listen(m_tcp, 8) == 0;
  // If a bind or the listen fails, no thread starts and m_ok stays false; the destructor allows
  // for that with joinable.
  if (m_ok) m_thread = std::thread(&SimDiscoveryResponder::Loop, this);
}

SimDiscoveryResponder::~SimDiscoveryResponder() {
  m_stop = true;
  if (m_thread.joinable()) m_thread.join();
  close(m_udp);
  close(m_tcp);
}

void SimDiscoveryResponder::Loop() {
  while (!m_stop) {
    pollfd p[2] = {{m_udp, POLLIN, 0}, {m_tcp, POLLIN, 0}};
    if (poll(p, 2, 20) <= 0) continue;
    if (p[0].revents & POLLIN) {
      uint8_t buf[64];
      sockaddr_in from{};
      socklen_t fl = sizeof from;
      ssize_t n = recvfrom(m_udp, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fl);
      if (n == 4 && buf[0] == 0xFF && buf[1] == 0x01 && buf[2] == 0x01 && buf[3] == 0x02) {
        ++m_queries;
        sendto(m_udp, m_reply.data(), m_reply.size(), 0, reinterpret_cast<sockaddr*>(&from), fl);
      }
    }
    if (p[1].revents & POLLIN) {
      // A connection is accepted and closed at once: the host sees that the port answers, but no
      // data is exchanged.
      int fd = accept4(m_tcp, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) close(fd);
    }
  }
}

}  // namespace vtsim
