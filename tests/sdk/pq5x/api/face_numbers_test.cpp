// Numbers a card face takes: one that is no number or infinite is refused
// by the call that is handed it; every finite one is kept, and one no range
// admits (huge) is refused when the face is previewed, with the print
// handler's code, and nothing of the face is drawn.
#include <gtest/gtest.h>

#include <array>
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

TEST(FaceNumbers, FiniteValuesAreJudgedAtThePreview) {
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
  // A text laid out glyph by glyph that runs over several lines.
  auto wrapped = [&](Face f, double line) {
    VT(VTPQ5x_CFCDraw_SetTextStrMode)(f, 0, 1);
    VT(VTPQ5x_CFCDraw_SetTextAutoLineFeed)(f, 0, 1);
    spacings(f, line, 0);
    VT(VTPQ5x_DrawText)(f, "K", 5, 5, 10, 40, std::string(60, 'x').c_str());
  };
  struct Case {
    const char* what;
    std::function<void(Face)> draw;
    int preview;
  };
  const Case cases[] = {
      {"rectangle h 1e300", [&](Face f) { rect(f, 5, 5, 10, 1e300); }, 10405},
      {"rectangle x -1e300", [&](Face f) { rect(f, -1e300, 5, 10, 10); }, 10405},
      {"font size 1e300", [&](Face f) { size(f, 1e300); text(f, 5, 5, 40, 10); }, 10402},
      {"spacings 1e300", [&](Face f) { spacings(f, 1e300, 1e300); text(f, 5, 5, 40, 10); }, 10402},
      // No range is given for the size: a large one draws, within the box,
      // one of 0 or below at the smallest size; a spacing far beyond the
      // card at the card's width.
      {"font size 200", [&](Face f) { size(f, 200); text(f, 5, 5, 40, 10); }, 0},
      {"font size 1e6", [&](Face f) { size(f, 1e6); text(f, 5, 5, 40, 10); }, 0},
      {"font size 0", [&](Face f) { size(f, 0); text(f, 5, 5, 40, 10); }, 0},
      {"font size -1", [&](Face f) { size(f, -1); text(f, 5, 5, 40, 10); }, 0},
      {"font size 1e30", [&](Face f) { size(f, 1e30); text(f, 5, 5, 40, 10); }, 0},
      {"font size -1e30", [&](Face f) { size(f, -1e30); text(f, 5, 5, 40, 10); }, 0},
      {"char spacing 1e30", [&](Face f) { spacings(f, 1, 1e30); text(f, 5, 5, 40, 10); }, 0},
      {"char spacing -1e30", [&](Face f) { spacings(f, 1, -1e30); text(f, 5, 5, 40, 10); }, 0},
      {"line spacing 1e30, lines laid out glyph by glyph", [&](Face f) { wrapped(f, 1e30); }, 0},
      {"line spacing -1e30, lines laid out glyph by glyph", [&](Face f) { wrapped(f, -1e30); }, 0},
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

TEST(FaceNumbers, OnlyNonFiniteNumbersAreRefusedByTheCall) {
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

  VTPQ5x_HANDLE face = 0;
  ASSERT_EQ(VT(VTPQ5x_CreateCardFaceContext)(0, 0, &face), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextFontName)(face, 0, "DejaVu Sans"), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextFontSize)(face, 0, 12), 0);
  using Args = std::array<double, 5>;
  struct Family {
    const char* what;
    Args good;
    int count;  // number arguments
    std::function<int(const Args&)> call;
  };
  auto one = [&](auto fn) { return [&, fn](const Args& a) { return fn(face, 1, a[0]); }; };
  const Family families[] = {
      {"SetTextFontSize", {12}, 1, one(VT(VTPQ5x_CFCDraw_SetTextFontSize))},
      {"SetTextLineSpacing", {1}, 1, one(VT(VTPQ5x_CFCDraw_SetTextLineSpacing))},
      {"SetTextCharSpacing", {1}, 1, one(VT(VTPQ5x_CFCDraw_SetTextCharSpacing))},
      {"SetTextCharSpacingByPt", {1}, 1, one(VT(VTPQ5x_CFCDraw_SetTextCharSpacingByPt))},
      {"SetTextCharSpacingByMM", {1}, 1, one(VT(VTPQ5x_CFCDraw_SetTextCharSpacingByMM))},
      {"SetRbnOffset", {0}, 1, [&](const Args& a) { return VT(VTPQ5x_CFCPrn_SetRbnOffset)(face, a[0]); }},
      {"SetImageOffset", {0}, 1, [&](const Args& a) { return VT(VTPQ5x_CFCPrn_SetImageOffset)(face, a[0]); }},
      {"SetPrintable", {0, 0, 10, 10}, 4,
       [&](const Args& a) { return VT(VTPQ5x_CFCRgn_SetPrintable)(face, "K", 1, a[0], a[1], a[2], a[3], -1); }},
      {"DrawText", {5, 5, 40, 10}, 4, [&](const Args& a) { return VT(VTPQ5x_DrawText)(face, "K", a[0], a[1], a[2], a[3], "x"); }},
      {"DrawBarCode", {5, 5, 40, 10}, 4,
       [&](const Args& a) { return VT(VTPQ5x_DrawBarCode)(face, "K", a[0], a[1], a[2], a[3], 20, "4711"); }},
      {"DrawImage", {5, 5, 10, 10, 1}, 5,
       [&](const Args& a) { return VT(VTPQ5x_DrawImage)(face, "YMC", a[0], a[1], a[2], a[3], a[4], 2, "QUJD", 0); }},
      {"DrawRectangle", {5, 5, 10, 10}, 4, [&](const Args& a) { return VT(VTPQ5x_DrawRectangle)(face, "K", a[0], a[1], a[2], a[3]); }},
  };
  const double bad[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
  for (const Family& f : families)
    for (int i = 0; i < f.count; ++i)
      for (double v : bad) {
        Args a = f.good;
        a[static_cast<size_t>(i)] = v;
        EXPECT_EQ(f.call(a), 110) << f.what << " argument " << i << " = " << v;
      }
  // Nothing of them was kept: the face with one text previews as its control does.
  ASSERT_EQ(VT(VTPQ5x_DrawText)(face, "K", 5, 5, 40, 10, "x"), 0);
  char path[1024] = {};
  len = sizeof path;
  EXPECT_EQ(VT(VTPQ5x_PreviewCFC)(face, 0, path, &len), 0);
  // Finite numbers are taken, and so is every value of a list or beyond it.
  for (const Family& f : families) EXPECT_EQ(f.call(f.good), 0) << f.what;
  for (double points : {0.0, -1.0, -1e30}) EXPECT_EQ(VT(VTPQ5x_CFCDraw_SetTextFontSize)(face, 0, points), 0) << points;
  for (int rotation : {0, 1, 2, 90, 180, -1}) EXPECT_EQ(VT(VTPQ5x_CFCPrn_SetPrnRotation)(face, rotation), 0) << rotation;
  for (int multiple : {1, 2, 3, 4, 0, -1}) EXPECT_EQ(VT(VTPQ5x_CFCRes_SetPrnDirMultiple)(face, "Y", multiple), 0) << multiple;
  EXPECT_EQ(VT(VTPQ5x_DeleteCardFaceContext)(face), 0);
  VT(VTPQ5x_DisconnDev)(dev);
  EXPECT_EQ(VT(VTPQ5x_Lib_Clear)(), 0u);
#undef VT
}

}  // namespace
