// Set-up shared by the fuzz targets: a private temp root for the libraries'
// logs and pictures, a lock directory and a network of the process's own, so
// nothing an input asks for (discovery broadcasts, connections, the printer
// claim) reaches beyond the run.
#pragma once

#include <fcntl.h>
#include <limits.h>
#include <ftw.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fuzzenv {

inline bool WriteFile(const char* path, const std::string& text) {
  int fd = open(path, O_WRONLY);
  if (fd < 0) return false;
  bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return ok;
}

// Removes a tree without following links.
inline void RemoveTree(const char* dir) {
  nftw(
      dir, [](const char* path, const struct stat*, int, FTW*) { return std::remove(path), 0; }, 16,
      FTW_DEPTH | FTW_PHYS);
}

// A temp root of its own for the whole run (the same one on every call),
// removed when the process that made it exits: a long run of a library that
// logs every call leaves nothing behind.
inline std::string PrivateTempDir() {
  static std::string dir;
  static pid_t owner = 0;
  if (!dir.empty()) return dir;
  const char* base = std::getenv("TMPDIR");
  std::string tmpl = std::string(base && base[0] == '/' ? base : "/tmp") + "/plaquette-fuzz-XXXXXX";
  if (!mkdtemp(tmpl.data())) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  // The canonical path: a target compares the folders an input names with
  // it as the libraries will resolve them.
  char real[PATH_MAX];
  dir = realpath(tmpl.c_str(), real) ? real : tmpl;
  owner = getpid();
  setenv("TMPDIR", dir.c_str(), 1);
  // A child made by fork and exiting leaves the tree to its parent.
  std::atexit([] {
    if (getpid() == owner) RemoveTree(dir.c_str());
  });
  return dir;
}

// Unshares `flags` inside a new user namespace that maps the caller's own
// ids, for a process without the right to unshare them directly.
inline bool UnshareAsUser(int flags) {
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  if (unshare(CLONE_NEWUSER | flags) != 0) return false;
  WriteFile("/proc/self/setgroups", "deny");
  WriteFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1");
  WriteFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
  return true;
}

// Moves the process into a new network namespace with only the loopback up.
// As root that is one call; otherwise a user namespace comes first. False when
// neither is allowed: the caller must then not run inputs that reach the network.
inline bool OwnNetwork() {
  if (unshare(CLONE_NEWNET) != 0 && !UnshareAsUser(CLONE_NEWNET)) return false;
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

// An empty /run/lock of the process's own. The printer library's
// machine-wide claim is a lock file there: another program on the machine
// holding it (Plaquette, a target run beside) then neither refuses this run
// nor is refused by it.
inline bool OwnLockDirectory() {
  if (unshare(CLONE_NEWNS) != 0 && !UnshareAsUser(CLONE_NEWNS)) return false;
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  return mount("tmpfs", "/run/lock", "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") == 0;
}

// What a target that starts a printer library needs before it does: the
// private temp root (PrivateTempDir) and the private lock directory. Call it
// first in LLVMFuzzerInitialize, before any thread exists. False when the
// lock directory cannot be made: the caller must then not start the library.
inline bool PrivateSdkFolders() {
  PrivateTempDir();
  return OwnLockDirectory();
}

// Folders outside every run's private root that corpus inputs name (as a
// log folder, a picture folder): a replay checks that nothing came there.
constexpr const char* kOutsideProbes[] = {"/plaquette-fuzz-outside", "/tmp/plaquette-fuzz-outside"};

// Exit code by which ctest marks a replay as skipped.
constexpr int kSkip = 77;

}  // namespace fuzzenv
