// UDP discovery inside network namespaces made by the test: two namespaces
// joined by a veth pair, a responder on port 1901 in one, the library in the
// other. Skipped where namespaces cannot be made.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "SimTransports.h"
#include "io_test_env.h"

using namespace iotest;

namespace {

int Run(const std::vector<std::string>& args) {
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int st = 0;
  waitpid(pid, &st, 0);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

class Namespaces {
 public:
  Namespaces() {
    const std::string tag = std::to_string(getpid());
    host = "pq5xh" + tag;
    prt = "pq5xp" + tag;
    const std::string ip = "/usr/sbin/ip";
    if (access(ip.c_str(), X_OK) != 0) return;
    ok = Run({ip, "netns", "add", host}) == 0 && Run({ip, "netns", "add", prt}) == 0 &&
         Run({ip, "-n", host, "link", "add", "vh0", "type", "veth", "peer", "name", "vp0", "netns", prt}) == 0 &&
         Run({ip, "-n", host, "addr", "add", "10.77.0.1/24", "dev", "vh0"}) == 0 &&
         Run({ip, "-n", prt, "addr", "add", "10.77.0.2/24", "dev", "vp0"}) == 0 &&
         Run({ip, "-n", host, "link", "set", "vh0", "up"}) == 0 &&
         Run({ip, "-n", prt, "link", "set", "vp0", "up"}) == 0 &&
         Run({ip, "-n", host, "link", "set", "lo", "up"}) == 0 &&
         Run({ip, "-n", host, "route", "add", "default", "dev", "vh0"}) == 0;
  }
  ~Namespaces() {
    Run({"/usr/sbin/ip", "netns", "del", host});
    Run({"/usr/sbin/ip", "netns", "del", prt});
  }
  // Moves the calling thread into a namespace.
  static bool Enter(const std::string& name) {
    int fd = open(("/var/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool r = setns(fd, CLONE_NEWNET) == 0;
    close(fd);
    return r;
  }
  bool ok = false;
  std::string host, prt;
};

}  // namespace

TEST(Discovery, FindsPrintersOnAPrivateNetwork) {
  Namespaces ns;
  if (!ns.ok) GTEST_SKIP() << "network namespaces are not available";
  const uint8_t ip[4] = {10, 77, 0, 2};
  const uint8_t mac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
  // The same printer twice (kind 1 and kind 2) and a record with a bad checksum.
  std::vector<uint8_t> reply = vtsim::DiscoveryRecord(1, ip, mac, 7, "CardPrinter");
  auto again = vtsim::DiscoveryRecord(2, ip, mac, 7, "CardPrinter");
  auto bad = vtsim::DiscoveryRecord(1, ip, mac, 7, "Broken", false);
  reply.insert(reply.end(), again.begin(), again.end());
  reply.insert(reply.end(), bad.begin(), bad.end());

  std::atomic<bool> ready{false}, done{false};
  bool responderOk = false, entered = false;
  std::thread printer([&] {
    if (!Namespaces::Enter(ns.prt)) {
      ready = true;
      return;
    }
    entered = true;
    vtsim::SimDiscoveryResponder r("10.77.0.2", reply);
    responderOk = r.Ok();
    ready = true;
    while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  });
  while (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!entered) {
    done = true;
    printer.join();
    GTEST_SKIP() << "cannot enter the network namespace";
  }
  if (!responderOk) {
    done = true;
    printer.join();
    FAIL() << "the discovery responder could not bind";
  }

  std::string list;
  int32_t count = -1;
  uint32_t rc = 1;
  bool hostEntered = false;
  std::thread host([&] {
    if (!Namespaces::Enter(ns.host)) return;
    hostEntered = true;
    PrtCommSetIsNeedWhiteListCheck();
    char buf[4096] = {0};
    int32_t size = sizeof buf;
    rc = VTEnumTcpPrt(buf, &size, &count);
    if (rc == 0) list.assign(buf, size);
    // Selecting a discovered printer takes its transport info.
    if (rc == 0) {
      EXPECT_EQ(VTSelectPrt(list.c_str(), nullptr, nullptr), 0u);
    }
    VTDeleteAllTls();
  });
  host.join();
  done = true;
  printer.join();
  if (!hostEntered) GTEST_SKIP() << "cannot enter the network namespace";
  EXPECT_EQ(rc, 0u);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(list, "tcp://001122334455@CardPrinter$IP10.77.0.2X9100FIRE7.");
}

TEST(Discovery, NoPrinterAnywhere) {
  Namespaces ns;
  if (!ns.ok) GTEST_SKIP() << "network namespaces are not available";
  uint32_t rc = 0;
  int32_t count = -1;
  bool entered = false;
  std::thread host([&] {
    if (!Namespaces::Enter(ns.host)) return;
    entered = true;
    char buf[64];
    int32_t size = sizeof buf;
    rc = VTEnumTcpPrt(buf, &size, &count);
  });
  host.join();
  if (!entered) GTEST_SKIP() << "cannot enter the network namespace";
  EXPECT_EQ(rc, 20401u);
  EXPECT_EQ(count, 0);
}
