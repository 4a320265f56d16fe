// The simulated printer's TCP server over thousands of connections, as a
// long fuzzing run makes them: a connection's thread is joined once the
// connection ends, so the process's threads and mappings (every thread's
// stack) stay as they were.
#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

#include "PrinterSim.h"
#include "SimTransports.h"

namespace {

size_t Tasks() {
  size_t n = 0;
  if (DIR* d = opendir("/proc/self/task")) {
    while (const dirent* e = readdir(d))
      if (e->d_name[0] != '.') ++n;
    closedir(d);
  }
  return n;
}

size_t Mappings() {
  std::ifstream in("/proc/self/maps");
  size_t n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

// One connection from start to end: nothing sent, and the server's close
// awaited, after which its thread has only its end left.
bool OneConnection(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  timeval bound{30, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  bool closed = false;
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && shutdown(fd, SHUT_WR) == 0) {
    char c;
    closed = recv(fd, &c, 1, 0) == 0;
  }
  close(fd);
  return closed;
}

// Waits for the condition, with a bound only a hung server reaches.
template <class F>
bool WaitFor(F done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST(SimTcpServer, EndedConnectionsLeaveNoThreadNorStack) {
  vtsim::PrinterSim sim;
  vtsim::SimTcpServer server(sim);
  // A first round brings the thread library's stack cache and the
  // allocators to their working size.
  constexpr int kWarmUp = 64, kConnections = 3000;
  const size_t idle = Tasks();  // this thread and the accept thread
  for (int i = 0; i < kWarmUp; ++i) ASSERT_TRUE(OneConnection(server.Port()));
  ASSERT_TRUE(WaitFor([&] { return Tasks() <= idle; }));
  const size_t maps = Mappings();

  for (int i = 0; i < kConnections; ++i) ASSERT_TRUE(OneConnection(server.Port())) << i;
  EXPECT_EQ(server.Accepted(), kWarmUp + kConnections);
  EXPECT_TRUE(WaitFor([&] { return Tasks() <= idle; })) << Tasks() << " threads, " << idle << " before";
  // Unjoined, every ended thread would keep its stack and guard page: two
  // mappings apiece, 6000 here. Joined, they go (a few stay cached).
  size_t now = 0;
  EXPECT_TRUE(WaitFor([&] { return (now = Mappings()) <= maps + 64; })) << now << " mappings, " << maps << " before";
}

}  // namespace
