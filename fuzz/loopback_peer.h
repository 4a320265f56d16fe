// A peer on 127.0.0.1 for fuzz targets that feed the library's readers
// through a real socket: it accepts for the whole run and hands each
// connection to the target's own serve function.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <thread>

namespace fuzzenv {

// Sends all of the bytes, hangs up the sending side and reads until the
// library closes, so it always sees the whole answer and its end.
inline void SendAllAndHangUp(int c, const uint8_t* data, size_t size) {
  size_t off = 0;
  while (off < size) {
    const ssize_t n = send(c, data + off, size - off, MSG_NOSIGNAL);
    if (n <= 0) break;
    off += static_cast<size_t>(n);
  }
  shutdown(c, SHUT_WR);
  uint8_t buf[4096];
  while (recv(c, buf, sizeof buf, 0) > 0) {
  }
}

// Listens on an ephemeral loopback port and gives its number, or -1.
// Connections are served one after another unless each needs its own thread.
inline int StartLoopbackPeer(void (*serve)(int), bool threadPerConnection = false) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 8) != 0) return -1;
  socklen_t l = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
  std::thread([fd, serve, threadPerConnection] {
    for (;;) {
      int c = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      if (threadPerConnection) {
        std::thread([c, serve] {
          serve(c);
          close(c);
        }).detach();
      } else {
        serve(c);
        close(c);
      }
    }
  }).detach();
  return ntohs(a.sin_port);
}

}  // namespace fuzzenv
