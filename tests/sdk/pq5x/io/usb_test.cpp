// USB transport through the fake backend, driven by the simulated printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "PrinterSim.h"
#include "SimTransports.h"
#include "io/basic/iousb.h"
#include "io/comm/ConnManager.h"
#include "io_test_env.h"

using namespace iotest;

namespace {

UsbDeviceDesc Desc(const char* pid, const char* serial) {
  UsbDeviceDesc d;
  d.path = std::string("usb#vid_1a2b&pid_") + pid + "&mi_00#1-" + serial + "#{28d78fad-5a12-11d1-ae5b-0000f803a8c2}";
  d.portDescription = "Card Printer";
  d.serialNumber = std::string("SN ") + serial;
  d.deviceInstance = "1-3";
  return d;
}

int g_closeCalls = 0;
std::vector<std::pair<int32_t, std::string>> g_opens;
void OnOpen(const char*, int32_t newly, const char*, const char*, const char*, const char*, const char* list) {
  g_opens.emplace_back(newly, list ? list : "");
}
void OnClose(const char*, int32_t, const char*, const char*, const char*, const char*, const char*) { ++g_closeCalls; }

class UsbExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    ConnResetLists();
    SetUsbBackend(&backend);
    backend.AddDevice(Desc("180c", "1"), &sim);
    backend.AddDevice(Desc("1900", "2"), &other);
    VTUsbSetTimeOut(250, 250);
  }
  void TearDown() override {
    UsbShutdown();
    SetUsbBackend(nullptr);
    VTUsbSetTimeOut(10000, 10000);
    ConnResetLists();
  }
  std::vector<std::string> Enum() {
    char buf[4096] = {0};
    int32_t size = sizeof buf, count = 0;
    EXPECT_EQ(VTEnumUsbPrt(buf, &size, &count, 1), 0u);
    std::vector<std::string> out;
    VTStrSplit(std::string(buf, size), "\n", out);
    EXPECT_EQ(count, static_cast<int32_t>(out.size()));
    return out;
  }
  LibraryEnv env;
  vtsim::PrinterSim sim, other;
  vtsim::SimUsbBackend backend;
};

}  // namespace

TEST_F(UsbExchange, EnumerationNamesAndFiltersDevices) {
  ConnDisableWhiteListChecks();
  auto list = Enum();
  ASSERT_EQ(list.size(), 2u);
  const UsbDeviceDesc d = Desc("180c", "1");
  const int32_t mc = UsbIdentityChecksum(d.path + "CardPrinter" + "SN1");
  EXPECT_EQ(list[0], "usb://MC" + std::to_string(mc) + "@CardPrinter$V1a2bP180cM00C$SN1.");

  // Only listed vendor|product pairs stay.
  ASSERT_EQ(VTCommVidPidList("<1A2B|180C>"), 0u);
  EXPECT_EQ(Enum().size(), 1u);

  // Buffer sizes: exactly the text fits without a terminator; one less is refused.
  char buf[512];
  std::memset(buf, '#', sizeof buf);
  int32_t size = static_cast<int32_t>(list[0].size()), count = 0;
  EXPECT_EQ(VTEnumUsbPrt(buf, &size, &count, 0), 0u);
  EXPECT_EQ(std::string(buf, size), list[0]);
  EXPECT_EQ(buf[size], '#');
  std::memset(buf, '#', sizeof buf);
  size = static_cast<int32_t>(list[0].size()) - 1;
  EXPECT_EQ(VTEnumUsbPrt(buf, &size, &count, 0), 20506u);
  EXPECT_EQ(buf[0], '#');
  EXPECT_EQ(VTEnumUsbPrt(nullptr, &size, &count, 0), 20103u);
}

TEST_F(UsbExchange, WhiteListDecidesWhileTheCheckIsOn) {
  // Checks on (as at load) and an empty list: every printer is counted, none listed.
  char buf[4096];
  int32_t size = sizeof buf, count = 0;
  EXPECT_EQ(VTEnumUsbPrt(buf, &size, &count, 1), 20101u);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(VTCommWhiteList("usb", "name:<CardPrinter> series:<VQ4100>"), 0u);
  size = sizeof buf;
  EXPECT_EQ(VTEnumUsbPrt(buf, &size, &count, 1), 0u);
  EXPECT_EQ(std::count(buf, buf + size, '\n'), 1);  // both, one line feed between
}

TEST_F(UsbExchange, PathsThatWouldReachTheMissCounterAreLeftOut) {
  ConnDisableWhiteListChecks();
  UsbDeviceDesc longOne = Desc("1809", std::string(240, 'x').c_str());
  ASSERT_GT(longOne.path.size(), kUsbPathMax);
  backend.AddDevice(longOne, &sim);
  EXPECT_EQ(Enum().size(), 2u);
}

TEST_F(UsbExchange, FramedExchangeLateDataAndUnplug) {
  ConnDisableWhiteListChecks();
  auto list = Enum();
  const std::string conn = list[0];
  ASSERT_EQ(VTSelectPrt(conn.c_str(), nullptr, &OnClose), 0u);
  BindThread(conn, "VQ4100");
  sim.Script("GetCardStatus", {0, {3, 1, 0, 0, 0}});
  CmdResult r;
  RunCmd("GetCardStatus", nullptr, r);
  ASSERT_EQ(r.send, 0u);
  ASSERT_EQ(r.check, 0u);
  EXPECT_EQ(Value(r, "CardPos"), "3");
  // A listed product id streams in 512-byte pieces, another in 64.
  EXPECT_EQ(backend.ReadSizeSeen(Desc("180c", "1").path), 512u);

  // An answer that comes after the reader gave up is dropped before the next request.
  sim.Script("GetCardStatus", {0, {4, 0, 0, 0, 0}, false, true, 800});
  CmdResult late;
  RunCmd("GetCardStatus", nullptr, late);
  EXPECT_NE(late.send, 0u);
  // The receive thread has taken the late answer once the port holds nothing.
  WaitUntil([&] { return backend.Undelivered(Desc("180c", "1").path) == 0; });
  sim.Script("GetCardStatus", {0, {5, 0, 0, 0, 0}});
  CmdResult next;
  RunCmd("GetCardStatus", nullptr, next);
  ASSERT_EQ(next.send, 0u);
  ASSERT_EQ(next.check, 0u);
  EXPECT_EQ(Value(next, "CardPos"), "5");

  // The printer leaves the bus: the receive thread closes it and reports it.
  backend.Unplug(Desc("180c", "1").path);
  WaitUntil([&] { return !UsbIsOpen(conn); });
  EXPECT_FALSE(UsbIsOpen(conn));
  EXPECT_GE(g_closeCalls, 2);
  CmdResult gone;
  RunCmd("GetCardStatus", nullptr, gone);
  EXPECT_EQ(gone.send & 0xFFFFFFFFu, 20700u);
}

TEST_F(UsbExchange, SelectBeforeEnumerationAndReadSizes) {
  ConnDisableWhiteListChecks();
  EXPECT_EQ(VTSelectPrt("usb://MC1@X$V1a2bP9999M00C$Z.", nullptr, nullptr), 20101u);
  auto list = Enum();
  // The first selection opens the printer; the second finds it open.
  g_opens.clear();
  ASSERT_EQ(VTSelectPrt(list[0].c_str(), &OnOpen, nullptr), 0u);
  ASSERT_EQ(VTSelectPrt(list[1].c_str(), &OnOpen, nullptr), 0u);
  ASSERT_EQ(VTSelectPrt(list[0].c_str(), &OnOpen, nullptr), 0u);
  ASSERT_EQ(g_opens.size(), 3u);
  EXPECT_EQ(g_opens[0].first, 1);
  EXPECT_EQ(g_opens[0].second, "list_usb:");
  EXPECT_EQ(g_opens[1].first, 1);
  EXPECT_EQ(g_opens[1].second, "list_usb:" + Desc("180c", "1").path + "|");
  EXPECT_EQ(g_opens[2].first, 0);
  ASSERT_EQ(VTSelectPrt(list[1].c_str(), nullptr, nullptr), 0u);
  BindThread(list[1], "VQ4100");
  CmdResult r;
  RunCmd("GetPrtStatus", nullptr, r);
  EXPECT_EQ(r.send, 0u);
  EXPECT_EQ(backend.ReadSizeSeen(Desc("1900", "2").path), 64u);
  EXPECT_EQ(VTCloseUsbPrt(list[1].c_str()), 0u);
  WaitUntil([&] { return !UsbIsOpen(list[1]); });
  EXPECT_FALSE(UsbIsOpen(list[1]));
}

TEST_F(UsbExchange, SlicedWritesCarryTheWholeRequest) {
  ConnDisableWhiteListChecks();
  auto list = Enum();
  ASSERT_EQ(VTSelectPrt(list[0].c_str(), nullptr, nullptr), 0u);
  BindThread(list[0], "T710");
  const std::string path = Desc("180c", "1").path;
  struct Case {
    size_t total;
    bool force;
    size_t slice, last;
  } cases[] = {{3145729, false, 31457, 29}, {3145800, false, 31458, 0}, {1050, true, 10, 50}};
  for (const Case& c : cases) {
    // The printer answers once the whole request is in.
    sim.Script("RawEcho", {0, {0xEE}, false, true, 0, c.total});
    size_t before = backend.WriteSizes(path).size();
    CustomDataList fill{Bytes("Payload", std::vector<uint8_t>(c.total - 3, 0x11))};
    CmdResult r;
    RunCmd("RawEcho", &fill, r, c.force);
    FreeCustomDataList(fill);
    EXPECT_EQ(r.send, 0u);
    EXPECT_EQ(r.ansHex, "1C4543EE");
    auto sizes = backend.WriteSizes(path);
    sizes.erase(sizes.begin(), sizes.begin() + static_cast<long>(before));
    ASSERT_EQ(sizes.size(), c.last ? 101u : 100u) << c.total;
    EXPECT_EQ(sizes[0], c.slice);
    EXPECT_EQ(sizes[99], c.slice);
    if (c.last) {
      EXPECT_EQ(sizes[100], c.last);
    }
  }
}

TEST_F(UsbExchange, PartialWritesAreNeverSuccess) {
  ConnDisableWhiteListChecks();
  auto list = Enum();
  const std::string path = Desc("180c", "1").path;
  ASSERT_EQ(VTSelectPrt(list[0].c_str(), nullptr, nullptr), 0u);

  // The port way reports the failed write, whatever part went out.
  BindThread(list[0], "T710");
  backend.FailNextWrite(path, 2);
  CmdResult r;
  RunCmd("RawStatus", nullptr, r);
  EXPECT_EQ(r.send & 0xFFFFFFFFu, 20702u);
  EXPECT_TRUE(r.ansHex.empty());

  // The framed way writes the rest again and the printer gets the whole frame.
  BindThread(list[0], "VQ4100");
  sim.Script("GetCardStatus", {0, {6, 0, 0, 0, 0}});
  size_t before = backend.WriteSizes(path).size();
  backend.FailNextWrite(path, 5);
  CmdResult f;
  RunCmd("GetCardStatus", nullptr, f);
  ASSERT_EQ(f.send, 0u);
  EXPECT_EQ(Value(f, "CardPos"), "6");
  auto sizes = backend.WriteSizes(path);
  ASSERT_EQ(sizes.size(), before + 2);
  EXPECT_EQ(sizes[before + 1], f.reqHex.size() / 2 - 5);
}

TEST_F(UsbExchange, NoReceiveThreadOutlivesShutdown) {
  ConnDisableWhiteListChecks();
  auto list = Enum();
  // A slow close: a shutdown that only waited for the open list would return
  // while the thread is still closing the handle.
  backend.SetCloseDelay(150);
  ASSERT_EQ(VTSelectPrt(list[0].c_str(), nullptr, &OnClose), 0u);
  ASSERT_EQ(VTSelectPrt(list[1].c_str(), nullptr, &OnClose), 0u);
  EXPECT_EQ(backend.OpenHandles(), 2);
  UsbShutdown();
  EXPECT_EQ(backend.OpenHandles(), 0);

  // A printer closed and used again at once is opened anew once the old
  // thread has let go of it.
  ASSERT_EQ(VTSelectPrt(list[0].c_str(), nullptr, nullptr), 0u);
  BindThread(list[0], "VQ4100");
  EXPECT_EQ(VTCloseUsbPrt(list[0].c_str()), 0u);
  sim.Script("GetCardStatus", {0, {2, 0, 0, 0, 0}});
  CmdResult r;
  RunCmd("GetCardStatus", nullptr, r);
  EXPECT_EQ(r.send, 0u);
  EXPECT_EQ(Value(r, "CardPos"), "2");
  EXPECT_EQ(backend.OpenHandles(), 1);
  backend.SetCloseDelay(0);
}
