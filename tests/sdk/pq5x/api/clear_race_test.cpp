// A host thread drawing, previewing and printing a face on its own simulated
// printer while another releases the real library and initialises it again:
// every call either runs on state that lives until it returns, or finds the
// library cleared (10323) or its printer closed by the release; a release
// while calls run is refused (10321) and tried again.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "ClearRace.h"
#include "OwnNetns.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"

namespace {

TEST(ClearRace, DrawingThreadAgainstReleaseAndInitialisation) {
  simnet::OwnNetworkNamespace();
  char tmpl[] = "/tmp/pq5x_race_XXXXXX";
  ASSERT_TRUE(mkdtemp(tmpl));
  setenv("TMPDIR", tmpl, 1);
  void* so = dlopen((std::string(PQ5X_LIBDIR) + "/libVTPQ5x.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_TRUE(so) << dlerror();
#define VT(name) reinterpret_cast<decltype(&::name)>(dlsym(so, #name))
  const auto init = [&] {
    char msg[256] = {};
    int len = sizeof msg;
    return VT(VTPQ5x_Lib_Init)("|LogInit:2|", 11, msg, &len);
  };
  ASSERT_EQ(init(), 0u);
  vtsim::PrinterSim sim;
  sim.SetSeries("VQ4100");
  sim.SetInUse(true);  // a ribbon in it
  vtsim::SimTcpServer server(sim);
  const std::string ipPort = "127.0.0.1:" + std::to_string(server.Port());

  const auto pass = [&](std::set<long long>& codes) {
    VTPQ5x_HANDLE dev = 0, face = 0;
    codes.insert(VT(VTPQ5x_ConnNetworkDev)(0, ipPort.c_str(), &dev));
    char ribbon[64] = {}, film[64] = {};
    int ribbonLeft = 0, filmLeft = 0;
    codes.insert(VT(VTPQ5x_GetPrtConsumableInfo)(dev, ribbon, &ribbonLeft, film, &filmLeft));
    codes.insert(VT(VTPQ5x_CreateCardFaceContext)(0, 0, &face));
    codes.insert(VT(VTPQ5x_CFCDraw_SetTextFontName)(face, 0, "DejaVu Sans"));
    codes.insert(VT(VTPQ5x_CFCDraw_SetTextFontSize)(face, 0, 12));
    codes.insert(VT(VTPQ5x_DrawText)(face, "K", 5, 5, 40, 10, "Race"));
    codes.insert(VT(VTPQ5x_DrawBarCode)(face, "K", 5, 20, 40, 10, 20, "4711"));
    char path[1024] = {};
    int len = sizeof path;
    codes.insert(VT(VTPQ5x_PreviewCFC)(face, 0, path, &len));
    len = sizeof path;
    codes.insert(VT(VTPQ5x_PreviewCFC)(face, 1, path, &len));
    codes.insert(VT(VTPQ5x_PrintCFC)(dev, face, 0, 0, 0, 0));
    if (face) VT(VTPQ5x_DeleteCardFaceContext)(face);
    if (dev) VT(VTPQ5x_DisconnDev)(dev);
  };
  std::set<unsigned long long> lifecycle;
  const auto clear = [&] {
    uint64_t r;
    while ((r = VT(VTPQ5x_Lib_Clear)()) == 10321) std::this_thread::yield();
    lifecycle.insert(r);
  };
  const clearrace::Result r = clearrace::Run(40, pass, clear, [&] { lifecycle.insert(init()); });
  EXPECT_EQ(lifecycle, std::set<unsigned long long>{0});
  EXPECT_EQ(r.codes.count(0), 1u);
  EXPECT_EQ(r.codes.count(10323), 1u);
  // The thread prints as before.
  std::set<long long> after;
  pass(after);
  EXPECT_EQ(after, std::set<long long>{0});
  EXPECT_EQ(VT(VTPQ5x_Lib_Clear)(), 0u);
#undef VT
  std::string rm = std::string("rm -rf '") + tmpl + "'";
  EXPECT_EQ(std::system(rm.c_str()), 0);
}

}  // namespace
