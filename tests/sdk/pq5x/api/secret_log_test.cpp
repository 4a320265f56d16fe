// Passwords never reach a log file: a private copy of the library logs at
// level 5 with the raw port bytes, runs every command that carries one
// against the simulated printer, and no file it wrote holds a password's
// bytes as text or as hex (upper or lower case, the dump's blanks ignored).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "OwnNetns.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"
#include "private_lib.h"

namespace {

std::string Hex(const std::string& bytes, bool upper) {
  static const char* u = "0123456789ABCDEF";
  static const char* l = "0123456789abcdef";
  const char* d = upper ? u : l;
  std::string s;
  for (unsigned char c : bytes) s += std::string{d[c >> 4], d[c & 15]};
  return s;
}

TEST(SecretLog, NoPasswordBytesInAnyLogFileAtLevelFive) {
  simnet::OwnNetworkNamespace();
  apitest::PrivateLib lib({{"<Level>3</Level>", "<Level>5</Level>"},
                           {"<OutputIORaw>0</OutputIORaw>", "<OutputIORaw>1</OutputIORaw>"}});
  ASSERT_TRUE(lib.so);
#define VT(name) lib.Sym<decltype(&::name)>(#name)
  char msg[256] = {};
  int len = sizeof msg;
  ASSERT_EQ(VT(VTPQ5x_Lib_Init)("|LogInit:2|", 11, msg, &len), 0u) << msg;

  const std::string service = "Svc-Q7x!";
  const std::string network = "NetPw#93";
  std::vector<std::unique_ptr<vtsim::PrinterSim>> sims;
  std::vector<std::unique_ptr<vtsim::SimTcpServer>> servers;
  for (int series : {1, 2}) {
    sims.push_back(std::make_unique<vtsim::PrinterSim>());
    vtsim::PrinterSim& sim = *sims.back();
    sim.SetSeries(series == 1 ? "T710" : "M420Qe");
    sim.SetFieldBytes("Password", std::vector<uint8_t>(service.begin(), service.end()));
    sim.SetFieldBytes("PassWord", std::vector<uint8_t>(network.begin(), network.end()));
    servers.push_back(std::make_unique<vtsim::SimTcpServer>(sim));
    const std::string ipPort = "127.0.0.1:" + std::to_string(servers.back()->Port());
    VTPQ5x_HANDLE h = 0;
    ASSERT_EQ(VT(VTPQ5x_ConnNetworkDev)(series, ipPort.c_str(), &h), 0);
    char pos[8] = {};
    // The right password (the printer's answer carries it) and a wrong one.
    VT(VTPQ5x_RWPrtMaintenanceSettings)(h, service.c_str(), 0, 1, pos, 8);
    VT(VTPQ5x_RWPrtMaintenanceSettings)(h, (service + "x").c_str(), 0, 1, pos, 8);
    // The network group: read, then written back with the password it holds.
    for (const std::string& req : std::vector<std::string>{R"({"Cmd":"RWPrtNetworkSettings2","Mode":"0"})",
                                  R"({"Cmd":"RWPrtNetworkSettings2","Mode":"1","Params":{"NetTimeout":"30"}})",
                                  R"({"Cmd":"RWMaintenanceSettings3","Mode":"0","Password":")" + service + "\"}"}) {
      std::vector<char> out(65536, 0);
      int outLen = static_cast<int>(out.size()) - 1;
      VT(VTPQ5x_Prt_Func)(req.c_str(), static_cast<int>(req.size()), out.data(), &outLen);
    }
    VT(VTPQ5x_DisconnDev)(h);
  }
  ASSERT_EQ(VT(VTPQ5x_Lib_Clear)(), 0u);
  servers.clear();
  sims.clear();
#undef VT

  size_t files = 0;
  const std::string logs = lib.Written(&files);
  ASSERT_GT(files, 0u);
  // The raw bytes were logged as hex at all (else the check proves nothing).
  EXPECT_NE(logs.find("[Data]:"), std::string::npos);
  std::string bare;
  std::copy_if(logs.begin(), logs.end(), std::back_inserter(bare), [](char c) { return c != ' '; });
  for (const std::string& pw : {service, network}) {
    EXPECT_EQ(logs.find(pw), std::string::npos) << pw;
    EXPECT_EQ(bare.find(Hex(pw, true)), std::string::npos) << pw;
    EXPECT_EQ(bare.find(Hex(pw, false)), std::string::npos) << pw;
  }
}

}  // namespace
