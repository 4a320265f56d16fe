// The raw piece writer over the USB transport of the simulated printer,
// where every write's length is seen.
#include <gtest/gtest.h>

#include "PrinterSim.h"
#include "SimTransports.h"
#include "io/basic/iousb.h"
#include "io/comm/ConnManager.h"
#include "transport_env.h"

using namespace transtest;

namespace {

TEST(Pieces, HundredPiecesAndTheRest) {
  g_commData = new CPrtFunCommData();
  vtsim::PrinterSim sim;
  vtsim::SimUsbBackend backend;
  ConnResetLists();
  SetUsbBackend(&backend);
  UsbDeviceDesc d;
  d.path = "usb#vid_1a2b&pid_180c&mi_00#1-1#{28d78fad-5a12-11d1-ae5b-0000f803a8c2}";
  d.portDescription = "Card Printer";
  d.serialNumber = "SN 1";
  d.deviceInstance = "1-3";
  backend.AddDevice(d, &sim);
  ConnDisableWhiteListChecks();
  char buf[4096] = {0};
  int32_t size = sizeof buf, count = 0;
  ASSERT_EQ(VTEnumUsbPrt(buf, &size, &count, 1), 0u);
  std::string conn(buf, static_cast<size_t>(size));
  conn = conn.substr(0, conn.find('\n'));
  ASSERT_EQ(VTSelectPrt(conn.c_str(), nullptr, nullptr), 0u);
  GetTlsThreadParam(0)->m_strPrtName = conn;
  struct Case {
    int32_t length;
    size_t pieces, each, last;
  } cases[] = {{1050, 101, 10, 50}, {1000, 100, 10, 10}};
  for (const Case& c : cases) {
    const size_t before = backend.WriteSizes(d.path).size();
    const std::vector<uint8_t> data(static_cast<size_t>(c.length), 0x11);
    EXPECT_EQ(SendDataInPieces(data.data(), c.length), 0u);
    auto sizes = backend.WriteSizes(d.path);
    sizes.erase(sizes.begin(), sizes.begin() + static_cast<long>(before));
    ASSERT_EQ(sizes.size(), c.pieces) << c.length;
    EXPECT_EQ(sizes[0], c.each);
    EXPECT_EQ(sizes.back(), c.last);
  }
  UsbShutdown();
  SetUsbBackend(nullptr);
  ConnResetLists();
  VTDeleteAllTls();
  delete g_commData;
  g_commData = nullptr;
}

}  // namespace
