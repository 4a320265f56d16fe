// Keep-connection ("Tcp_ConnectKeep" 1) end to end: a private copy of the
// library with the option on talks to the simulated printer through the
// device-handle exports over one kept connection, and after the printer drops
// it the next call connects anew.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "OwnNetns.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"
#include "private_lib.h"

namespace {

TEST(KeepConnection, DeviceExportsRunOverTheKeptConnectionAndReconnectAfterADrop) {
  simnet::OwnNetworkNamespace();
  apitest::PrivateLib lib({std::make_pair(std::string("<Tcp_ConnectKeep>0</Tcp_ConnectKeep>"),
                                         std::string("<Tcp_ConnectKeep>1</Tcp_ConnectKeep>"))});
  ASSERT_TRUE(lib.so);
#define VT(name) lib.Sym<decltype(&::name)>(#name)
  char msg[256] = {};
  int len = sizeof msg;
  ASSERT_EQ(VT(VTPQ5x_Lib_Init)("|LogInit:2|", 11, msg, &len), 0u) << msg;
  vtsim::PrinterSim sim;
  sim.SetSeries("VQ4100");
  vtsim::SimTcpServer server(sim);
  const std::string ipPort = "127.0.0.1:" + std::to_string(server.Port());
  VTPQ5x_HANDLE h = 0;
  ASSERT_EQ(VT(VTPQ5x_ConnNetworkDev)(0, ipPort.c_str(), &h), 0);
  const auto pos = VT(VTPQ5x_GetCardPos);
  const auto status = VT(VTPQ5x_GetPrtStatus);
  double a = 0, b = 0, c = 0;
  unsigned int mainStatus = 0, err = 0, warn = 0;
  int p = -1;
  sim.SetState("CardPos", 2);
  ASSERT_EQ(pos(h, &p), 0);
  EXPECT_EQ(p, 2);
  const int accepted = server.Accepted();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(status(h, &a, &b, &c, &mainStatus, &err, &warn), 0) << i;
    EXPECT_EQ(pos(h, &p), 0) << i;
  }
  // Eight exchanges, no new connection: they all went over the kept one.
  EXPECT_EQ(server.Accepted(), accepted);
  EXPECT_EQ(sim.Requests("GetPrtStatus").size(), 4u);

  // The printer drops the connection instead of answering: that call fails,
  // the next one connects again and is answered.
  vtsim::FaultSpec drop;
  drop.fault = vtsim::Fault::Drop;
  sim.QueueFaultFor("GetPrtStatus", drop);
  EXPECT_NE(status(h, &a, &b, &c, &mainStatus, &err, &warn), 0);
  EXPECT_EQ(status(h, &a, &b, &c, &mainStatus, &err, &warn), 0);
  EXPECT_GT(server.Accepted(), accepted);
  // And the new connection is kept in turn.
  const int again = server.Accepted();
  EXPECT_EQ(pos(h, &p), 0);
  EXPECT_EQ(status(h, &a, &b, &c, &mainStatus, &err, &warn), 0);
  EXPECT_EQ(server.Accepted(), again);

  EXPECT_EQ(VT(VTPQ5x_DisconnDev)(h), 0);
  EXPECT_EQ(pos(h, &p), 113);
  EXPECT_EQ(VT(VTPQ5x_Lib_Clear)(), 0u);
#undef VT
}

}  // namespace
