// Texts the library hands to a caller's buffer, at capacities around the
// text's length, with a canary behind the buffer: nothing is written past
// the capacity, the text always ends with a zero inside it and never inside
// a UTF-8 character, and a text that does not fit says what it needs.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "OwnNetns.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"
#include "private_lib.h"

namespace {

constexpr char kCanary = 'Z';
constexpr size_t kCanarySize = 16;

// The longest start of text that fits before a zero in capacity bytes and
// ends on a character boundary.
size_t CutLength(const std::string& text, int capacity) {
  size_t n = std::min(text.size(), static_cast<size_t>(capacity - 1));
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

using Call = std::function<int(char*, int*)>;

struct Filled {
  int rc;
  int len;
  std::vector<char> buf;  // capacity bytes, then the canary
};

Filled Fill(const Call& call, int capacity) {
  Filled r{0, capacity, std::vector<char>(static_cast<size_t>(std::max(capacity, 0)) + kCanarySize, kCanary)};
  r.rc = call(r.buf.data(), &r.len);
  return r;
}

// The text up to its zero, which must lie inside the capacity.
std::string Text(const Filled& r, int capacity) {
  const size_t cap = static_cast<size_t>(std::max(capacity, 0));
  const size_t n = strnlen(r.buf.data(), cap);
  EXPECT_LT(n, cap) << "no zero inside the buffer";
  return std::string(r.buf.data(), n);
}

bool CanaryIntact(const Filled& r, int capacity) {
  for (size_t i = static_cast<size_t>(std::max(capacity, 0)); i < r.buf.size(); ++i)
    if (r.buf[i] != kCanary) return false;
  return true;
}

TEST(TextBuffers, TextsEndInsideTheBufferAndTellWhatTheyNeed) {
  simnet::OwnNetworkNamespace();
  apitest::PrivateLib lib({});
  ASSERT_TRUE(lib.so);
  // Preview paths then hold three-byte characters.
  const std::string root = lib.dir + "/tmp/\xE5\x8F\x82\xE6\x95\xB0";
  std::filesystem::create_directories(root);
  setenv("TMPDIR", root.c_str(), 1);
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
  double t1 = 0, t2 = 0, t3 = 0;
  unsigned mainStatus = 0, error = 0, warning = 0;
  ASSERT_EQ(VT(VTPQ5x_GetPrtStatus)(dev, &t1, &t2, &t3, &mainStatus, &error, &warning), 0);

  auto message = [&](int language, unsigned code) -> Call {
    return [&, language, code](char* b, int* n) {
      VT(VTPQ5x_SetLibLang)(language);
      return VT(VTPQ5x_ApiRtnCodeToMsg)(code, b, n);
    };
  };
  VTPQ5x_HANDLE json = 0, item = 0;
  int type = -1;
  ASSERT_EQ(VT(VTPQ5x_Json_LoadString)("{\"k\":\"\xE5\x8F\x82\xE6\x95\xB0\xE5\x80\xBC\"}", &json), 0);
  ASSERT_EQ(VT(VTPQ5x_Json_GetChildItem)(json, "k", &item, &type), 0);
  VTPQ5x_HANDLE face = 0;
  ASSERT_EQ(VT(VTPQ5x_CreateCardFaceContext)(0, 0, &face), 0);
  ASSERT_EQ(VT(VTPQ5x_DrawRectangle)(face, "K", 5, 5, 10, 10), 0);

  // The whole text or none of it, and the capacity it needs.
  struct Whole {
    const char* what;
    Call call;
  };
  const Whole whole[] = {
      {"ApiRtnCodeToMsg in Chinese", message(0, 110)},
      {"ApiRtnCodeToMsg in English", message(1, 113)},
      {"PrtRtnCodeToMsg", [&](char* b, int* n) { return VT(VTPQ5x_PrtRtnCodeToMsg)(mainStatus, b, n); }},
      {"GetLibInfo", [&](char* b, int* n) { return VT(VTPQ5x_GetLibInfo)(b, n); }},
      {"Json_GetItemVal", [&](char* b, int* n) { return VT(VTPQ5x_Json_GetItemVal)(item, b, n); }},
      {"Json_OutputStr", [&](char* b, int* n) { return VT(VTPQ5x_Json_OutputStr)(json, b, n); }},
  };
  for (const Whole& w : whole) {
    SCOPED_TRACE(w.what);
    const Filled full = Fill(w.call, 4096);
    ASSERT_EQ(full.rc, 0);
    const std::string text = Text(full, 4096);
    ASSERT_EQ(full.len, static_cast<int>(text.size()));
    ASSERT_FALSE(text.empty());
    const int size = static_cast<int>(text.size());
    for (int capacity : {0, 1, 8, 16, size, size + 1}) {
      SCOPED_TRACE("capacity " + std::to_string(capacity));
      const Filled r = Fill(w.call, capacity);
      EXPECT_TRUE(CanaryIntact(r, capacity));
      if (capacity > size) {
        EXPECT_EQ(r.rc, 0);
        EXPECT_EQ(r.len, size);
        EXPECT_EQ(Text(r, capacity), text);
      } else {
        EXPECT_EQ(r.rc, 105);
        EXPECT_EQ(r.len, size + 1);
        if (capacity > 0) EXPECT_EQ(Text(r, capacity), "");
      }
    }
  }

  // Texts that are cut to the buffer: as much as fits, on a character boundary.
  const std::string reqText = "{\"Cmd\":\"TranslateRtnCode\",\"FuncRtnCode\":\"110\"}";
  const Call reply = [&](char* b, int* n) {
    VT(VTPQ5x_SetLibLang)(0);
    return VT(VTPQ5x_Prt_Func)(reqText.c_str(), static_cast<int>(reqText.size()), b, n);
  };
  // A request that does not parse is answered with the part that failed.
  const std::string broken = "{\"Cmd\":\"GetLibInfo\",\xC3\xA9\xC3\xA9}";
  const Call refusal = [&](char* b, int* n) {
    return VT(VTPQ5x_Prt_Func)(broken.c_str(), static_cast<int>(broken.size()), b, n);
  };
  const Call preview = [&](char* b, int* n) { return VT(VTPQ5x_PreviewCFC)(face, 0, b, n); };
  struct Cut {
    const char* what;
    Call call;
    bool sameEachTime;  // each preview names a file of its own
  };
  const Cut cuts[] = {{"Prt_Func", reply, true}, {"Prt_Func refusal", refusal, true}, {"PreviewCFC", preview, false}};
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.what);
    const Filled full = Fill(c.call, 4096);
    const std::string text = Text(full, 4096);
    const size_t wide = text.find_first_of("\xC3\xE5");
    ASSERT_NE(wide, std::string::npos) << text;
    const int at = static_cast<int>(wide), size = static_cast<int>(text.size());
    std::vector<int> capacities = {8, 16, at + 1, at + 2, at + 3};
    if (c.sameEachTime) capacities.insert(capacities.end(), {size, size + 1});
    for (int capacity : capacities) {
      SCOPED_TRACE("capacity " + std::to_string(capacity));
      const Filled r = Fill(c.call, capacity);
      EXPECT_EQ(r.rc, full.rc);
      EXPECT_TRUE(CanaryIntact(r, capacity));
      const size_t n = CutLength(text, capacity);
      EXPECT_EQ(r.len, static_cast<int>(n));
      EXPECT_EQ(Text(r, capacity), text.substr(0, n));
    }
  }
  EXPECT_EQ(VT(VTPQ5x_DeleteCardFaceContext)(face), 0);
  VT(VTPQ5x_Json_DeleteRoot)(json);
  VT(VTPQ5x_DisconnDev)(dev);
  EXPECT_EQ(VT(VTPQ5x_Lib_Clear)(), 0u);
#undef VT
}

}  // namespace
