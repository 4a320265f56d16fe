#include "io/basic/iocom.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "io/basic/iosupport.h"

#define PQ5X_IO_FILE "iocom"
#include "io/IoRuntime.h"

namespace vtpq5x {

namespace {

speed_t BaudConstant(int baud) {
  switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 921600: return B921600;
    default: return 0;
  }
}

// Holds an open port exclusively; a port held elsewhere is closed and refused.
int LockedOrClosed(int fd) {
  if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool ParseComConn(const std::string& conn, ComSettings* out) {
  if (conn.size() >= 255 || conn.compare(0, 6, "com://") != 0) return false;
  std::vector<std::string> f;
  std::string rest = conn.substr(6);
  size_t start = 0;
  while (f.size() < 5) {
    size_t p = rest.find(',', start);
    std::string piece = rest.substr(start, p == std::string::npos ? std::string::npos : p - start);
    if (piece.size() > 62) return false;
    f.push_back(piece);
    if (p == std::string::npos) break;
    start = p + 1;
  }
  if (f.size() < 5) return false;
  for (auto& s : f)
    if (s.empty()) return false;
  ComSettings s;
  s.port = f[0];
  s.baud = std::atoi(f[1].c_str());
  s.dataBits = std::atoi(f[2].c_str());
  s.stopBits = f[3];
  s.parity = f[4][0];
  if (s.baud == 0 || s.dataBits == 0) return false;
  if (out) *out = s;
  return true;
}

std::string ComDevicePath(const std::string& port) {
  if (!port.empty() && port[0] == '/') return port;
  return "/dev/" + port;
}

namespace io_com {

int _com_open(const std::string& conn, bool locked) {
  ComSettings s;
  if (!ParseComConn(conn, &s)) return -1;
  std::string path = ComDevicePath(s.port);
  int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  // TIOCEXCL keeps out later opens by other users only; the lock also holds
  // against root and against a holder that opened the port first.
  if (locked && (fd = LockedOrClosed(fd)) < 0) return -1;
  // No sharing: a second opener of the port is refused.
  ioctl(fd, TIOCEXCL);
  termios t;
  if (tcgetattr(fd, &t) != 0) {
    close(fd);
    return -1;
  }
  cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  if (speed_t b = BaudConstant(s.baud)) {
    cfsetispeed(&t, b);
    cfsetospeed(&t, b);
  }
  t.c_cflag &= ~CSIZE;
  switch (s.dataBits) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    default: t.c_cflag |= CS8; break;
  }
  // "1.5" has no termios setting of its own; two stop bits come closest.
  if (s.stopBits == "1") t.c_cflag &= ~CSTOPB;
  else if (s.stopBits == "1.5" || s.stopBits == "2") t.c_cflag |= CSTOPB;
  switch (s.parity) {
    case 'N': case 'n': t.c_cflag &= ~(PARENB | CMSPAR); break;
    case 'O': case 'o': t.c_cflag |= PARENB | PARODD; t.c_cflag &= ~CMSPAR; break;
    case 'E': case 'e': t.c_cflag |= PARENB; t.c_cflag &= ~(PARODD | CMSPAR); break;
    case 'M': case 'm': t.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case 'S': case 's': t.c_cflag |= PARENB | CMSPAR; t.c_cflag &= ~PARODD; break;
    default: break;
  }
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSANOW, &t);
  return fd;
}

int _lpt_open(const std::string& conn, bool locked) {
  if (conn.compare(0, 6, "lpt://") != 0) return -1;
  std::string name = conn.substr(6);
  if (name.empty()) return -1;
  const int fd = open(name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  return locked ? LockedOrClosed(fd) : fd;
}

bool _com_send(int fd, const uint8_t* data, int64_t len, int64_t* written) {
  if (written) *written = 0;
  if (fd < 0 || !data || len < 1) return false;
  int64_t done = 0;
  const int64_t start = iort::NowMs();
  while (done < len) {
    ssize_t r = write(fd, data + done, static_cast<size_t>(len - done));
    if (r > 0) {
      done += r;
      continue;
    }
    if (r < 0 && errno != EAGAIN && errno != EINTR) break;
    int64_t left = 30000 - (iort::NowMs() - start);
    if (left <= 0) break;
    pollfd p{fd, POLLOUT, 0};
    if (poll(&p, 1, static_cast<int>(left < 100 ? left : 100)) < 0 && errno != EINTR) break;
  }
  if (written) *written = done;
  return done > 0;
}

bool _com_recv(int fd, uint8_t* byte, int64_t* received, int32_t waitMs) {
  if (received) *received = 0;
  if (fd < 0 || !byte) return false;
  pollfd p{fd, POLLIN, 0};
  int r = poll(&p, 1, waitMs);
  if (r <= 0) return false;
  ssize_t n = read(fd, byte, 1);
  if (n < 0 && errno != EAGAIN) {
    VTCommLog(4, 1, __func__, __LINE__, "Serial ReadFile exit [read_size]:%d [SysErr]:%lu", 0,
              static_cast<unsigned long>(errno));
    return false;
  }
  if (n == 1 && received) *received = 1;
  return n == 1;
}

bool _com_read(int fd, uint8_t* buf, int64_t len, int64_t* count) {
  if (fd < 0 || !buf || len < 1 || !count) return false;
  std::memset(buf, 0, static_cast<size_t>(len));
  *count = 0;
  int misses = 0;
  for (;;) {
    if (*count == 0) iort::SleepMs(80);
    uint8_t b = 0;
    int64_t got = 0;
    if (_com_recv(fd, &b, &got, *count == 0 ? 3000 : 6) && got == 1) {
      buf[(*count)++] = b;
      misses = 0;
      if (*count >= len) break;
      continue;
    }
    if (++misses >= 11) break;
    iort::SleepMs(5);
  }
  return *count > 0;
}

void _com_close(int fd) {
  if (fd >= 0) close(fd);
}

}  // namespace io_com
}  // namespace vtpq5x
