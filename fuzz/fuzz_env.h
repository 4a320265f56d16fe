// Set-up shared by the fuzz targets: a private temp root for the library's
// logs and a network of the process's own, so nothing an input asks for
// (discovery broadcasts, connections) leaves the loopback.
#pragma once

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzzenv {

// A temp root of its own for the whole run.
inline std::string PrivateTempDir() {
  char tmpl[] = "/tmp/plaquette-fuzz-XXXXXX";
  const char* dir = mkdtemp(tmpl);
  if (!dir) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  setenv("TMPDIR", dir, 1);
  return dir;
}

inline bool WriteFile(const char* path, const std::string& text) {
  int fd = open(path, O_WRONLY);
  if (fd < 0) return false;
  bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return ok;
}

// Moves the process into a new network namespace with only the loopback up.
// As root that is one call; otherwise a user namespace comes first. False when
// neither is allowed: the caller must then not run inputs that reach the network.
inline bool OwnNetwork() {
  if (unshare(CLONE_NEWNET) != 0) {
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
    WriteFile("/proc/self/setgroups", "deny");
    WriteFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1");
    WriteFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
  }
  int fd = socket(AF_INET, SOCK_DGRAM, 0);
  if (fd < 0) return false;
  ifreq ifr{};
  std::strncpy(ifr.ifr_name, "lo", IFNAMSIZ - 1);
  bool up = ioctl(fd, SIOCGIFFLAGS, &ifr) == 0;
  if (up) {
    ifr.ifr_flags |= IFF_UP;
    up = ioctl(fd, SIOCSIFFLAGS, &ifr) == 0;
  }
  close(fd);
  return up;
}

// Exit code by which ctest marks a replay as skipped.
constexpr int kSkip = 77;

}  // namespace fuzzenv
