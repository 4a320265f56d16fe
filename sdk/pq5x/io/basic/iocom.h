// Serial (termios) and parallel (/dev/lp*) ports.
#pragma once

#include <cstdint>
#include <string>

namespace vtpq5x {

struct ComSettings {
  std::string port;
  int baud = 0;
  int dataBits = 0;
  std::string stopBits;
  char parity = 0;
};

// Parses "com://port,baud,data bits,stop bits,parity"; false when a field is
// missing or empty, or baud or data bits are 0.
bool ParseComConn(const std::string& conn, ComSettings* out);
// The device a port name stands for: a path as given, else under /dev.
std::string ComDevicePath(const std::string& port);

namespace io_com {

// Handles are file descriptors; -1 is none.
// With `locked`, the port is also held with an exclusive flock, taken before
// a serial port's settings are touched: a port another opener holds is
// refused as it is.
int _com_open(const std::string& conn, bool locked = false);
int _lpt_open(const std::string& conn, bool locked = false);
bool _com_send(int fd, const uint8_t* data, int64_t len, int64_t* written);
bool _com_recv(int fd, uint8_t* byte, int64_t* received, int32_t waitMs);
bool _com_read(int fd, uint8_t* buf, int64_t len, int64_t* count);
void _com_close(int fd);

}  // namespace io_com
}  // namespace vtpq5x
