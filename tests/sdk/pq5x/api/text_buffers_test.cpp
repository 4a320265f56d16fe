// Texts the library hands to a caller's buffer, at capacities around the
// text's length, with a canary behind and inside the buffer: code, status
// and enumeration texts are copied up to the capacity with no zero, the
// library information is cut before its zero, JSON texts go whole or not at
// all; a cut never ends inside a UTF-8 character, and nothing is written
// past what the call copies.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "OwnNetns.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"
#include "private_lib.h"

namespace {

constexpr char kCanary = 'Z';
constexpr int kCanarySize = 16;

// The longest start of text of at most max bytes that ends on a character
// boundary.
size_t WholeCharacters(const std::string& text, int max) {
  if (max <= 0) return 0;
  size_t n = std::min(text.size(), static_cast<size_t>(max));
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

using Call = std::function<int(char*, int*)>;

struct Filled {
  int rc;
  int len;
  std::vector<char> buf;  // the capacity's bytes, then the canary
};

// The call on a buffer of capacity bytes and a canary behind it, all canary
// to begin with; *pLen starts at lenIn.
Filled Fill(const Call& call, int capacity, int lenIn) {
  Filled r{0, lenIn, std::vector<char>(static_cast<size_t>(std::max(capacity, 0) + kCanarySize), kCanary)};
  r.rc = call(r.buf.data(), &r.len);
  return r;
}
Filled Fill(const Call& call, int capacity) { return Fill(call, capacity, capacity); }

// Every byte from `from` on is still the canary.
bool CanaryFrom(const Filled& r, size_t from) {
  for (size_t i = from; i < r.buf.size(); ++i)
    if (r.buf[i] != kCanary) return false;
  return true;
}

std::string Head(const Filled& r, size_t n) { return std::string(r.buf.data(), n); }

// The library in a private copy, started, with a simulated printer opened
// and bound to this thread.
struct Session {
  apitest::PrivateLib lib;
  vtsim::PrinterSim sim;
  std::unique_ptr<vtsim::SimTcpServer> server;
  VTPQ5x_HANDLE dev = 0;
  unsigned mainStatus = 0;

  explicit Session(const std::string& library = "", bool start = true) : lib({}, apitest::LibraryFile{library}) {
    if (start) Start();
  }
  void Start() {
    if (!lib.so) return;
    char msg[256] = {};
    int len = sizeof msg;
    EXPECT_EQ(Fn<decltype(&::VTPQ5x_Lib_Init)>("VTPQ5x_Lib_Init")("|LogInit:2|", 11, msg, &len), 0u) << msg;
  }
  void OpenPrinter() {
    sim.SetSeries("VQ4100");
    sim.SetInUse(true);
    server = std::make_unique<vtsim::SimTcpServer>(sim);
    const std::string at = "127.0.0.1:" + std::to_string(server->Port());
    ASSERT_EQ(Fn<decltype(&::VTPQ5x_ConnNetworkDev)>("VTPQ5x_ConnNetworkDev")(0, at.c_str(), &dev), 0);
    double t1 = 0, t2 = 0, t3 = 0;
    unsigned error = 0, warning = 0;
    ASSERT_EQ(Fn<decltype(&::VTPQ5x_GetPrtStatus)>("VTPQ5x_GetPrtStatus")(dev, &t1, &t2, &t3, &mainStatus, &error,
                                                                           &warning),
              0);  // binds the thread to the printer
  }
  ~Session() {
    if (!lib.so) return;
    if (dev) Fn<decltype(&::VTPQ5x_DisconnDev)>("VTPQ5x_DisconnDev")(dev);
    EXPECT_EQ(Fn<decltype(&::VTPQ5x_Lib_Clear)>("VTPQ5x_Lib_Clear")(), 0u);
  }
  template <class F>
  F Fn(const char* name) const {
    return lib.Sym<F>(name);
  }
};

#define VT(name) s.Fn<decltype(&::name)>(#name)

TEST(TextBuffers, CodeAndStatusTextsAreCopiedToTheCapacityWithNoZero) {
  simnet::OwnNetworkNamespace();
  Session s;
  ASSERT_TRUE(s.lib.so);
  s.OpenPrinter();
  ASSERT_FALSE(HasFatalFailure());
  auto code = [&](int language, unsigned c) -> Call {
    return [&, language, c](char* b, int* n) {
      EXPECT_EQ(VT(VTPQ5x_SetLibLang)(language), 0);
      return VT(VTPQ5x_ApiRtnCodeToMsg)(c, b, n);
    };
  };
  const Call status = [&](char* b, int* n) { return VT(VTPQ5x_PrtRtnCodeToMsg)(s.mainStatus, b, n); };

  // English 113, whose text is 21 bytes; Chinese 113, three bytes a
  // character; the bound printer's main status.
  struct Family {
    const char* what;
    Call call;
  };
  const Family families[] = {{"code in English", code(1, 113)}, {"code in Chinese", code(0, 113)}, {"status", status}};
  for (const Family& f : families) {
    SCOPED_TRACE(f.what);
    const Filled full = Fill(f.call, 4096);
    ASSERT_EQ(full.rc, 0);
    ASSERT_GT(full.len, 0);
    const std::string text = Head(full, static_cast<size_t>(full.len));
    EXPECT_TRUE(CanaryFrom(full, text.size())) << "a zero or more behind the text";
    const int size = static_cast<int>(text.size());
    for (int capacity : {1, 2, 4, 5, size - 1, size, size + 1, 64}) {
      SCOPED_TRACE("capacity " + std::to_string(capacity));
      const Filled r = Fill(f.call, capacity);
      const size_t n = WholeCharacters(text, capacity);
      EXPECT_EQ(r.rc, 0);
      EXPECT_EQ(r.len, static_cast<int>(n));
      EXPECT_EQ(Head(r, n), text.substr(0, n));
      EXPECT_TRUE(CanaryFrom(r, n)) << "written behind the copied bytes";
    }
  }
  // The texts themselves, and a Chinese text cut inside its second character.
  const Filled english = Fill(code(1, 113), 5);
  EXPECT_EQ(Head(english, 5), "The h");
  EXPECT_EQ(english.len, 5);
  const Filled exact = Fill(code(1, 113), 21);
  EXPECT_EQ(exact.rc, 0);
  EXPECT_EQ(Head(exact, 21), "The handle is invalid");
  const Filled chinese = Fill(code(0, 113), 5);
  EXPECT_EQ(chinese.len, 3);
  EXPECT_GE(static_cast<unsigned char>(chinese.buf[0]), 0xE0u);
  EXPECT_TRUE(CanaryFrom(chinese, 3));
  const Filled unknown = Fill(code(1, 987654), 64);
  EXPECT_EQ(Head(unknown, static_cast<size_t>(unknown.len)), "unknown error");

  // No text, or no room: the result is 0, the buffer and *pLen unchanged.
  std::string otherThread;
  struct Untouched {
    const char* what;
    Call call;
    int lenIn;
  };
  const Untouched none[] = {
      {"code 0", code(1, 0), 7},
      {"main status 0", [&](char* b, int* n) { return VT(VTPQ5x_PrtRtnCodeToMsg)(0, b, n); }, 7},
      {"a status no series describes", [&](char* b, int* n) { return VT(VTPQ5x_PrtRtnCodeToMsg)(0x7FFF, b, n); }, 7},
      {"a status on a thread bound to no printer",
       [&](char* b, int* n) {
         int rc = -1;
         std::thread([&] { rc = VT(VTPQ5x_PrtRtnCodeToMsg)(s.mainStatus, b, n); }).join();
         return rc;
       },
       7},
      {"capacity 0", code(1, 113), 0},
      {"capacity -1", code(1, 113), -1},
  };
  for (const Untouched& u : none) {
    SCOPED_TRACE(u.what);
    const Filled r = Fill(u.call, 7, u.lenIn);
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.len, u.lenIn);
    EXPECT_TRUE(CanaryFrom(r, 0));
  }
  int len = 64;
  EXPECT_EQ(VT(VTPQ5x_ApiRtnCodeToMsg)(113, nullptr, &len), 0);
  EXPECT_EQ(len, 64);
  char desc[8];
  EXPECT_EQ(VT(VTPQ5x_ApiRtnCodeToMsg)(113, desc, nullptr), 0);
}

TEST(TextBuffers, LibraryInformationIsCutBeforeItsZero) {
  simnet::OwnNetworkNamespace();
  Session s;
  ASSERT_TRUE(s.lib.so);
  const Call info = [&](char* b, int* n) { return VT(VTPQ5x_GetLibInfo)(b, n); };
  const Filled full = Fill(info, 4096);
  ASSERT_EQ(full.rc, 0);
  const std::string text = Head(full, static_cast<size_t>(full.len));
  EXPECT_EQ(text.find("Version: 1.3.0.0\n"), 0u);
  const int size = static_cast<int>(text.size());
  for (int capacity : {1, 10, size, size + 1, size + 8}) {
    SCOPED_TRACE("capacity " + std::to_string(capacity));
    const Filled r = Fill(info, capacity);
    const size_t n = WholeCharacters(text, capacity - 1);
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.len, static_cast<int>(n));
    EXPECT_EQ(Head(r, n), text.substr(0, n));
    EXPECT_EQ(r.buf[n], '\0');
    EXPECT_TRUE(CanaryFrom(r, n + 1)) << "written behind the zero";
  }
  EXPECT_EQ(Head(Fill(info, 10), 10), std::string("Version: ", 10));
  // No room for the zero: nothing written.
  for (int capacity : {0, -1}) {
    const Filled r = Fill(info, 4, capacity);
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.len, capacity);
    EXPECT_TRUE(CanaryFrom(r, 0));
  }
  char buf[8];
  EXPECT_EQ(VT(VTPQ5x_GetLibInfo)(buf, nullptr), 100);
}

TEST(TextBuffers, EnumerationListsAreCopiedToTheCapacityWithNoZero) {
  simnet::OwnNetworkNamespace();
  {
    // This machine's bus: with no printer on it the buffer and its size stay.
    Session s;
    ASSERT_TRUE(s.lib.so);
    int num = -1;
    const Filled r = Fill([&](char* b, int* n) { return VT(VTPQ5x_EnumDev)(1, b, n, &num); }, 16);
    EXPECT_EQ(r.rc, 0);
    if (num == 0) {
      EXPECT_EQ(r.len, 16);
      EXPECT_TRUE(CanaryFrom(r, 0));
    }
  }
  // The library with one simulated printer on USB.
  Session s(PQ5X_GUI_SIM_LIBRARY);
  ASSERT_TRUE(s.lib.so);
  int num = -1;
  auto enumerate = [&](int type) -> Call {
    return [&, type](char* b, int* n) {
      num = -1;
      return VT(VTPQ5x_EnumDev)(type, b, n, &num);
    };
  };
  const Filled full = Fill(enumerate(1), 4096);
  ASSERT_EQ(full.rc, 0);
  ASSERT_EQ(num, 1);
  const std::string list = Head(full, static_cast<size_t>(full.len));
  EXPECT_EQ(list.find("usb://"), 0u) << list;
  EXPECT_TRUE(CanaryFrom(full, list.size()));
  const int size = static_cast<int>(list.size());
  for (int capacity : {1, 6, size - 1, size, size + 1}) {
    SCOPED_TRACE("capacity " + std::to_string(capacity));
    const Filled r = Fill(enumerate(1), capacity);
    const size_t n = WholeCharacters(list, capacity);
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.len, static_cast<int>(n));
    EXPECT_EQ(Head(r, n), list.substr(0, n));
    EXPECT_TRUE(CanaryFrom(r, n));
    EXPECT_EQ(num, 1) << "the count covers the whole list";
  }
  // A capacity of 0 copies nothing and still counts; another type does nothing.
  const Filled empty = Fill(enumerate(1), 4, 0);
  EXPECT_EQ(empty.rc, 0);
  EXPECT_EQ(empty.len, 0);
  EXPECT_TRUE(CanaryFrom(empty, 0));
  EXPECT_EQ(num, 1);
  for (int type : {0, 3}) {
    const Filled r = Fill(enumerate(type), 16);
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.len, 16);
    EXPECT_TRUE(CanaryFrom(r, 0));
    EXPECT_EQ(num, -1);
  }
}

TEST(TextBuffers, JsonTextsGoWholeOrNotAtAll) {
  simnet::OwnNetworkNamespace();
  Session s;
  ASSERT_TRUE(s.lib.so);
  VTPQ5x_HANDLE json = 0, value = 0, number = 0;
  int type = -1;
  ASSERT_EQ(VT(VTPQ5x_Json_LoadString)("{\"k\":\"\xE5\x8F\x82\xE6\x95\xB0\xE5\x80\xBC\",\"n\":12}", &json), 0);
  ASSERT_EQ(VT(VTPQ5x_Json_GetChildItem)(json, "k", &value, &type), 0);
  ASSERT_EQ(VT(VTPQ5x_Json_GetChildItem)(json, "n", &number, &type), 0);
  struct Family {
    const char* what;
    Call call;
    std::string text;  // empty: the printed document, as a large buffer takes it
  };
  const Family families[] = {
      {"item string", [&](char* b, int* n) { return VT(VTPQ5x_Json_GetItemVal)(value, b, n); },
       "\xE5\x8F\x82\xE6\x95\xB0\xE5\x80\xBC"},
      {"item number", [&](char* b, int* n) { return VT(VTPQ5x_Json_GetItemVal)(number, b, n); }, "12"},
      {"document", [&](char* b, int* n) { return VT(VTPQ5x_Json_OutputStr)(json, b, n); }, ""},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(f.what);
    std::string text = f.text;
    if (text.empty()) {
      const Filled full = Fill(f.call, 4096);
      ASSERT_EQ(full.rc, 0);
      text = Head(full, static_cast<size_t>(full.len));
      EXPECT_NE(text.find("\"k\""), std::string::npos) << text;
    }
    const int size = static_cast<int>(text.size());
    // Shorter than the text: 105, a size of 0, nothing written (a Chinese
    // text is not cut either).
    for (int capacity : {0, 1, size - 1}) {
      SCOPED_TRACE("capacity " + std::to_string(capacity));
      const Filled r = Fill(f.call, capacity);
      EXPECT_EQ(r.rc, 105);
      EXPECT_EQ(r.len, 0);
      EXPECT_TRUE(CanaryFrom(r, 0));
    }
    // Exactly as long: the text and no zero. Longer: the capacity zero-filled.
    for (int capacity : {size, size + 1, size + 5}) {
      SCOPED_TRACE("capacity " + std::to_string(capacity));
      const Filled r = Fill(f.call, capacity);
      EXPECT_EQ(r.rc, 0);
      EXPECT_EQ(r.len, size);
      EXPECT_EQ(Head(r, text.size()), text);
      EXPECT_EQ(std::string(r.buf.data() + size, static_cast<size_t>(capacity - size)),
                std::string(static_cast<size_t>(capacity - size), '\0'));
      EXPECT_TRUE(CanaryFrom(r, static_cast<size_t>(capacity)));
    }
  }
  VT(VTPQ5x_Json_DeleteRoot)(json);
}

// Texts cut to the buffer before their zero: JSON replies and preview paths,
// as much as fits, on a character boundary.
TEST(TextBuffers, RepliesAndPathsAreCutOnACharacterBoundary) {
  simnet::OwnNetworkNamespace();
  Session s("", false);
  ASSERT_TRUE(s.lib.so);
  // Preview paths then hold three-byte characters.
  const std::string previews = s.lib.dir + "/tmp/\xE5\x8F\x82\xE6\x95\xB0";
  std::filesystem::create_directories(previews);
  setenv("TMPDIR", previews.c_str(), 1);
  s.Start();
  s.OpenPrinter();
  ASSERT_FALSE(HasFatalFailure());
  VTPQ5x_HANDLE face = 0;
  ASSERT_EQ(VT(VTPQ5x_CreateCardFaceContext)(0, 0, &face), 0);
  ASSERT_EQ(VT(VTPQ5x_DrawRectangle)(face, "K", 5, 5, 10, 10), 0);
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
    const size_t end = strnlen(full.buf.data(), 4096);
    ASSERT_LT(end, 4096u);
    const std::string text = Head(full, end);
    const size_t wide = text.find_first_of("\xC3\xE5");
    ASSERT_NE(wide, std::string::npos) << text;
    const int at = static_cast<int>(wide), size = static_cast<int>(text.size());
    std::vector<int> capacities = {8, 16, at + 1, at + 2, at + 3};
    if (c.sameEachTime) capacities.insert(capacities.end(), {size, size + 1});
    for (int capacity : capacities) {
      SCOPED_TRACE("capacity " + std::to_string(capacity));
      const Filled r = Fill(c.call, capacity);
      EXPECT_EQ(r.rc, full.rc);
      const size_t n = WholeCharacters(text, capacity - 1);
      EXPECT_EQ(r.len, static_cast<int>(n));
      EXPECT_EQ(Head(r, n), text.substr(0, n));
      EXPECT_EQ(std::string(r.buf.data() + n, static_cast<size_t>(capacity) - n),
                std::string(static_cast<size_t>(capacity) - n, '\0'));
      EXPECT_TRUE(CanaryFrom(r, static_cast<size_t>(capacity)));
    }
  }
  EXPECT_EQ(VT(VTPQ5x_DeleteCardFaceContext)(face), 0);
}

#undef VT

}  // namespace
