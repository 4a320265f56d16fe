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

#include "NetnsPair.h"
#include "SimTransports.h"
#include "io_test_env.h"

using namespace iotest;

namespace {

struct Namespaces : simnet::NetnsPair {
  Namespaces() : simnet::NetnsPair("pq5x", "10.77.0") {}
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
