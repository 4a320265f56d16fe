// Serial ports through a pseudo-terminal pair, and parallel ports on a file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "PrinterSim.h"
#include "SimTransports.h"
#include "io/basic/iocom.h"
#include "io_test_env.h"
#include "runtime/VTClock.h"

using namespace iotest;

TEST(SerialPort, ConnectionStrings) {
  ComSettings s;
  ASSERT_TRUE(ParseComConn("com://COM1,9600,8,1,N", &s));
  EXPECT_EQ(s.port, "COM1");
  EXPECT_EQ(s.baud, 9600);
  EXPECT_EQ(s.dataBits, 8);
  EXPECT_EQ(s.stopBits, "1");
  EXPECT_EQ(s.parity, 'N');
  const char* bad[] = {"com://COM1,9600,8,1", "com://COM1,0,8,1,N", "com://COM1,9600,0,1,N", "com://,9600,8,1,N",
                       "lpt://COM1,9600,8,1,N"};
  for (const char* b : bad) EXPECT_FALSE(ParseComConn(b, nullptr)) << b;
  EXPECT_FALSE(ParseComConn("com://" + std::string(63, 'P') + ",9600,8,1,N", nullptr));
  EXPECT_EQ(ComDevicePath("ttyS0"), "/dev/ttyS0");
  EXPECT_EQ(ComDevicePath("/dev/pts/3"), "/dev/pts/3");
}

TEST(SerialPort, ExchangeWithThePrinterOnAPty) {
  LibraryEnv env;
  vtsim::PrinterSim sim;
  vtsim::SimSerial serial(sim);
  // The 80 ms pauses before the first byte go through the library clock.
  vtpq5x::VTTestClock clock(true);
  vtpq5x::VTSetClock(&clock);
  const std::string conn = serial.ConnString();
  ASSERT_EQ(VTSelectPrt(conn.c_str(), nullptr, nullptr), 0u);
  BindThread(conn, "T710");
  sim.Script("RawStatus", {0, {2, 0x01, 0x00}});
  CmdResult r;
  RunCmd("RawStatus", nullptr, r);
  vtpq5x::VTSetClock(nullptr);
  ASSERT_EQ(r.send, 0u);
  EXPECT_EQ(r.ansHex, "1C415002" "0100");
  EXPECT_EQ(r.check, 0u);
  EXPECT_EQ(Value(r, "PrtStatus"), "2");

  // A port that does not exist keeps the earlier selection.
  EXPECT_EQ(VTSelectPrt("com://ttyNOPE9,9600,8,1,N", nullptr, nullptr), 20900u);
  EXPECT_EQ(VTSelectPrt("com://ttyNOPE9,9600,8,1", nullptr, nullptr), 20900u);
  EXPECT_EQ(TlsPkgGet(nullptr)->conn, conn);
}

TEST(SerialPort, ShortBufferTakesTheFirstBytes) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  char name[128];
  ASSERT_EQ(ptsname_r(master, name, sizeof name), 0);
  int fd = io_com::_com_open(std::string("com://") + name + ",115200,8,2,E");
  ASSERT_GE(fd, 0);
  const uint8_t ten[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  ASSERT_EQ(write(master, ten, 10), 10);
  uint8_t buf[4];
  int64_t count = 0;
  EXPECT_TRUE(io_com::_com_read(fd, buf, 4, &count));
  EXPECT_EQ(count, 4);
  EXPECT_EQ(buf[0], 1);
  EXPECT_EQ(buf[3], 4);
  io_com::_com_close(fd);
  close(master);
}

TEST(ParallelPort, WritesAndReadsNothing) {
  LibraryEnv env;
  char path[] = "/tmp/pq5x_lpt_XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  const std::string conn = std::string("lpt://") + path;
  ASSERT_EQ(VTSelectPrt(conn.c_str(), nullptr, nullptr), 0u);
  const uint8_t req[5] = {'H', 'E', 'L', 'L', 'O'};
  uint8_t out[16];
  int32_t rLen = 99, wLen = 0;
  EXPECT_EQ(VTPortWriteAndRead(req, 5, out, 16, &rLen, nullptr, nullptr, &wLen, nullptr, 0, nullptr, nullptr, -1), 0u);
  EXPECT_EQ(rLen, 0);
  EXPECT_EQ(wLen, 5);
  std::ifstream in(path, std::ios::binary);
  std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(got, "HELLO");
  unlink(path);
  EXPECT_EQ(VTSelectPrt("lpt:///nonexistent/lp9", nullptr, nullptr), 21000u);
}

// Serial and parallel ports are opened unshared: while another opener holds
// the port (here the test, as another program would), a selection and an
// exchange are refused as a port that cannot be opened, and a refused serial
// open leaves the holder's line settings alone. Once it lets go, both work.
TEST(Ports, HeldElsewhereIsRefused) {
  LibraryEnv env;
  // A serial string already selected is accepted without an open: the
  // second selection names the same port with other settings.
  struct Case {
    const char* scheme;
    const char* settings;
    const char* otherSettings;
    uint32_t refused;
  };
  for (const Case& c : {Case{"com", ",9600,8,1,N", ",4800,8,1,N", 20900u}, Case{"lpt", "", "", 21000u}}) {
    SCOPED_TRACE(c.scheme);
    vtsim::SimParallelPort port;
    const std::string conn = std::string(c.scheme) + "://" + port.DevicePath() + c.settings;
    const std::string other = std::string(c.scheme) + "://" + port.DevicePath() + c.otherSettings;
    ASSERT_EQ(VTSelectPrt(conn.c_str(), nullptr, nullptr), 0u);
    const int held = open(port.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    termios t{};
    ASSERT_EQ(tcgetattr(held, &t), 0);
    cfsetispeed(&t, B19200);
    cfsetospeed(&t, B19200);
    ASSERT_EQ(tcsetattr(held, TCSANOW, &t), 0);
    const uint8_t req[8] = {0x1C, 0x41, 0x50, 0x00};
    int32_t wLen = 0;
    const auto exchange = [&] {
      return VTPortWriteAndRead(req, 8, nullptr, 0, nullptr, nullptr, nullptr, &wLen, nullptr, 0, nullptr, nullptr,
                                -1);
    };
    EXPECT_EQ(exchange(), c.refused);
    EXPECT_EQ(wLen, 0);
    EXPECT_EQ(VTSelectPrt(other.c_str(), nullptr, nullptr), c.refused);
    ASSERT_EQ(tcgetattr(held, &t), 0);
    EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B19200)) << "the holder's settings kept";
    close(held);
    EXPECT_EQ(exchange(), 0u);
    EXPECT_EQ(wLen, 8);
    EXPECT_EQ(VTSelectPrt(other.c_str(), nullptr, nullptr), 0u);
  }
}
