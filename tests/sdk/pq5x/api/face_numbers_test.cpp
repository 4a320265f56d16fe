// Numbers a card face's drawing functions take that no range admits (not a
// number, infinite, huge) are refused when the face is previewed, with the
// print handler's code, and nothing of the face is drawn; the drawing
// functions themselves only store them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "OwnNetns.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"
#include "private_lib.h"

namespace {

TEST(FaceNumbers, ValuesNoRangeAdmitsAreRefusedAtThePreview) {
  simnet::OwnNetworkNamespace();
  apitest::PrivateLib lib({});
  ASSERT_TRUE(lib.so);
#define VT(name) lib.Sym<decltype(&::name)>(#name)
  char msg[256] = {};
  int len = sizeof msg;
  ASSERT_EQ(VT(VTPQ5x_Lib_Init)("|LogInit:2|", 11, msg, &len), 0u) << msg;
  vtsim::PrinterSim sim;
  sim.SetSeries("VQ4100");
  sim.SetInUse(true);
  vtsim::SimTcpServer server(sim);
  VTPQ5x_HANDLE dev = 0;
  ASSERT_EQ(VT(VTPQ5x_ConnNetworkDev)(0, ("127.0.0.1:" + std::to_string(server.Port())).c_str(), &dev), 0);
  int pos = 0;
  ASSERT_EQ(VT(VTPQ5x_GetCardPos)(dev, &pos), 0);  // binds the thread to the printer

  const double nan = std::nan(""), inf = HUGE_VAL;
  using Face = VTPQ5x_HANDLE;
  auto text = [&](Face f, double x, double y, double w, double h) {
    return VT(VTPQ5x_DrawText)(f, "K", x, y, w, h, "x");
  };
  auto rect = [&](Face f, double x, double y, double w, double h) { return VT(VTPQ5x_DrawRectangle)(f, "K", x, y, w, h); };
  auto size = [&](Face f, double points) { return VT(VTPQ5x_CFCDraw_SetTextFontSize)(f, 0, points); };
  // The handler takes the spacings as a pair.
  auto spacings = [&](Face f, double line, double chars) {
    VT(VTPQ5x_CFCDraw_SetTextLineSpacing)(f, 0, line);
    return VT(VTPQ5x_CFCDraw_SetTextCharSpacing)(f, 0, chars);
  };
  struct Case {
    const char* what;
    std::function<void(Face)> draw;
    int preview;
  };
  const Case cases[] = {
      {"rectangle x nan", [&](Face f) { rect(f, nan, 5, 10, 10); }, 10405},
      {"rectangle y -nan", [&](Face f) { rect(f, 5, -nan, 10, 10); }, 10405},
      {"rectangle w inf", [&](Face f) { rect(f, 5, 5, inf, 10); }, 10405},
      {"rectangle h 1e300", [&](Face f) { rect(f, 5, 5, 10, 1e300); }, 10405},
      {"rectangle x -1e300", [&](Face f) { rect(f, -1e300, 5, 10, 10); }, 10405},
      {"text x nan", [&](Face f) { text(f, nan, 5, 40, 10); }, 10402},
      {"text w inf", [&](Face f) { text(f, 5, 5, inf, 10); }, 10402},
      {"font size nan", [&](Face f) { size(f, nan); text(f, 5, 5, 40, 10); }, 10402},
      {"font size inf", [&](Face f) { size(f, inf); text(f, 5, 5, 40, 10); }, 10402},
      {"font size 1e300", [&](Face f) { size(f, 1e300); text(f, 5, 5, 40, 10); }, 10402},
      {"line spacing nan", [&](Face f) { spacings(f, nan, 1); text(f, 5, 5, 40, 10); }, 10402},
      {"char spacing -inf", [&](Face f) { spacings(f, 1, -inf); text(f, 5, 5, 40, 10); }, 10402},
      {"spacings 1e300", [&](Face f) { spacings(f, 1e300, 1e300); text(f, 5, 5, 40, 10); }, 10402},
      {"barcode w nan", [&](Face f) { VT(VTPQ5x_DrawBarCode)(f, "K", 5, 5, nan, 10, 20, "4711"); }, 10402},
      {"region h inf", [&](Face f) { VT(VTPQ5x_CFCRgn_SetPrintable)(f, "K", 1, 0, 0, 10, inf, -1); rect(f, 5, 5, 10, 10); },
       10402},
      // No range is given for the size: a large one draws, within the box.
      {"font size 200", [&](Face f) { size(f, 200); text(f, 5, 5, 40, 10); }, 0},
      {"font size 1e6", [&](Face f) { size(f, 1e6); text(f, 5, 5, 40, 10); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Face face = 0;
    ASSERT_EQ(VT(VTPQ5x_CreateCardFaceContext)(0, 0, &face), 0);
    ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextFontName)(face, 0, "DejaVu Sans"), 0);
    ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextFontSize)(face, 0, 12), 0);
    c.draw(face);
    char path[1024] = {};
    len = sizeof path;
    EXPECT_EQ(VT(VTPQ5x_PreviewCFC)(face, 0, path, &len), c.preview);
    EXPECT_EQ(VT(VTPQ5x_DeleteCardFaceContext)(face), 0);
  }
  VT(VTPQ5x_DisconnDev)(dev);
  EXPECT_EQ(VT(VTPQ5x_Lib_Clear)(), 0u);
#undef VT
}

}  // namespace
