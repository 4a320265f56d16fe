// The C functions that take a device handle, through the real library
// against the simulated printer: their outputs against the JSON reply of the
// same command (read back by Python), the settings they write as the bytes
// the printer holds, and the handle checks.
#include <functional>
#include <map>

#include "status_env.h"

namespace statustest {
namespace {

using Strings = std::vector<std::string>;

// Looks the name up in the already loaded library, so the tests call what the library exports. A
// missing name fails the expectation, but that does not stop the test: the null pointer is still
// returned and the call through it would crash.
template <class F>
F Sym(const char* name) {
  F f = reinterpret_cast<F>(dlsym(TheLib().so, name));
  EXPECT_TRUE(f) << name;
  return f;
}
// Type and symbol string come from the same token, so a pointer cannot be cast to another
// function's signature. The leading :: takes the declaration from the global namespace.
#define VT_SYM(name) Sym<decltype(&::name)>(#name)

// Joins the texts without escaping, so cmd and mode must hold no quotes or backslashes. An empty
// mode leaves the Mode key out altogether.
std::string Req(const std::string& cmd, const std::string& mode = "") {
  return mode.empty() ? R"({"Cmd":")" + cmd + "\"}" : R"({"Cmd":")" + cmd + R"(","Mode":")" + mode + "\"}";
}

// A value of the JSON reply of cmd on the thread's printer, as Python reads it.
std::string Replied(const std::string& cmd, const std::string& key) {
  // rfind with start 0 can match only at the beginning, so it is a prefix test: the BasicSettings
  // commands get Mode "0", the others none. Each call sends a fresh request, so the printer's
  // state must not change between an export and the reply it is compared with.
  const Reply r = Call(Req(cmd, cmd.rfind("BasicSettings", 0) == 0 ? "0" : ""));
  EXPECT_EQ(r.rc, 0) << cmd << " " << r.text;
  return Val(PyRead(r.text), "RtnDetail|" + key);
}

// Two hex digits a byte, the bytes in text order from the least significant.
unsigned int LsbFirst(const std::string& hex) {
  // i counts hex digits, two a byte, so the shift of 4 * i moves each byte by 8 bits. The limit of
  // 8 digits keeps the largest shift at 24, inside a 32-bit word, and a lone last digit is
  // ignored.
  unsigned int v = 0;
  for (size_t i = 0; i + 1 < hex.size() && i < 8; i += 2)
    v |= static_cast<unsigned int>(std::stoul(hex.substr(i, 2), nullptr, 16)) << (4 * i);
  return v;
}

// Upper case without separators, which is the form the expected strings below must have.
std::string Hex(const std::vector<uint8_t>& b) {
  static const char* d = "0123456789ABCDEF";
  std::string s;
  // The braces build a string of two characters; with parentheses the first digit would be taken
  // as a repeat count.
  for (uint8_t c : b) s += std::string{d[c >> 4], d[c & 15]};
  return s;
}

std::string Field(const vtsim::PrinterSim& sim, const std::string& cmd, const std::string& fill) {
  std::vector<uint8_t> b;
  return sim.AnswerField(cmd, fill, &b) ? Hex(b) : "<none>";
}

// A buffer of 79 filler bytes and a zero (a read request carries the
// caller's texts, up to their zero).
struct Buf {
  char b[80];
  // The filler shows exactly which bytes an export wrote, including whether it added a terminator.
  // Declaring a fresh Buf before each call keeps earlier output from passing as new.
  Buf() {
    std::memset(b, '#', sizeof b);
    b[79] = 0;
  }
  std::string Text() const { return std::string(b, strnlen(b, sizeof b)); }
};

// What a Buf holds after a text output of value: at most 64 bytes of it,
// then the filler.
std::string Copied(const std::string& value) {
  // A key the reply lacks counts as an empty text, so the expected buffer is then all filler.
  // After the cut v has at most 64 characters, which keeps 79 - v.size() below from wrapping. For
  // "SN42" the result is 4 characters, 75 fillers and the zero, 80 bytes in all.
  const std::string v = value == "<none>" ? "" : value.substr(0, 64);
  return v + std::string(79 - v.size(), '#') + std::string(1, '\0');
}

// Runs each function with three wrong handles: zero, one already disconnected, and one of another
// kind. The requests counted at the printer show that a refusal happens before anything is sent.
TEST_F(StatusTest, HandleChecksOfEveryDeviceFunction) {
  vtsim::PrinterSim& sim = Open(1);
  VTPQ5x_HANDLE stale = 0;
  {
    // The second printer lives only in this block. The handle is connected and disconnected while
    // its server still runs, so stale is a value the library really issued and then gave up, not
    // an invented number.
    vtsim::PrinterSim other;
    other.SetSeries("T710");
    vtsim::SimTcpServer server(other);
    const std::string ipPort = "127.0.0.1:" + std::to_string(server.Port());
    ASSERT_EQ(TheLib().conn(1, ipPort.c_str(), &stale), 0);
    ASSERT_EQ(TheLib().disconn(stale), 0);
  }
  // A live handle that belongs to a card face, not to a device. It is also the valid second
  // argument of PrintCFC in the table, so there the device handle is what gets refused.
  VTPQ5x_HANDLE face = 0;
  ASSERT_EQ(VT_SYM(VTPQ5x_CreateCardFaceContext)(0, 0, &face), 0);
  // The lambdas share these outputs by reference. That works because the calls are expected to
  // fail, and no value in them is looked at.
  int i = 0;
  unsigned u = 0;
  double d = 0;
  char t[80] = {};
  const std::vector<std::pair<const char*, std::function<int(VTPQ5x_HANDLE)>>> calls = {
      {"FeedCard", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_FeedCard)(h, 0, 0, 0, 0, 0, 0); }},
      {"MoveCard", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_MoveCard)(h, 0, 0, 0, 0); }},
      {"EjectCard", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_EjectCard)(h, 0, 0, 0, 0, 0); }},
      {"FlipCard", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_FlipCard)(h, 0, 0); }},
      {"TakebackCard", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_TakebackCard)(h, 1, 0, 0, 0); }},
      {"GetCardPos", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_GetCardPos)(h, &i); }},
      {"GetPrtStatus", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_GetPrtStatus)(h, &d, &d, &d, &u, &u, &u); }},
      {"GetPrtVersionInfo", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_GetPrtVersionInfo)(h, t, t, t, t, t); }},
      {"GetPrtDeviceInfo", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_GetPrtDeviceInfo)(h, t, t, t, t, t, t); }},
      {"GetPrtCountInfo", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_GetPrtCountInfo)(h, &i, &i, &i, &i, &i, &i); }},
      {"GetPrtHeadInfo", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_GetPrtHeadInfo)(h, &i, t); }},
      {"GetPrtOptionInfo",
       [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_GetPrtOptionInfo)(h, &i, &i, &i, &i, &i, &i, &i); }},
      {"GetPrtConsumableInfo", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_GetPrtConsumableInfo)(h, t, &i, t, &i); }},
      {"GetPrtCardFeederStatus", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_GetPrtCardFeederStatus)(h, 0, &i); }},
      {"GetPrtSensorStatus", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_GetPrtSensorStatus)(h, 0, &i); }},
      {"RWPrtCardSettings", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_RWPrtCardSettings)(h, 0, &u, &u, &u, &u); }},
      {"RWPrtInterfaceSettings",
       [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_RWPrtInterfaceSettings)(h, 0, &u, &u, &u, t, t, t, &u); }},
      {"RWPrtFuncSettings", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_RWPrtFuncSettings)(h, 0, &u, &u, &u, &u, &u); }},
      {"RWPrtCardFeederSettings",
       [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_RWPrtCardFeederSettings)(h, 0, 0, 0, &i); }},
      {"RWPrtCardReceiverSettings",
       [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_RWPrtCardReceiverSettings)(h, 0, 0, 0, &i); }},
      {"RWPrtCardKeepingSettings",
       [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_RWPrtCardKeepingSettings)(h, 0, 0, &i); }},
      {"RWPrtImageSettings",
       [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_RWPrtImageSettings)(h, 0, &i, &i, &i, &i, &i, &i); }},
      {"RWPrtConsumableSettings", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_RWPrtConsumableSettings)(h, 0, &u, &u); }},
      {"RWPrtConsumableSettingsEx",
       [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_RWPrtConsumableSettingsEx)(h, 0, 0, &u); }},
      {"RWPrtImageSettingsEx", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_RWPrtImageSettingsEx)(h, 0, 0, t, 8); }},
      {"RWPrtMaintenanceSettings",
       [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_RWPrtMaintenanceSettings)(h, "pw", 0, 0, t, 8); }},
      {"RWPrtCardSettingsEx", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_RWPrtCardSettingsEx)(h, 0, 0, t, 8); }},
      {"PrintCFC", [&](VTPQ5x_HANDLE h) { return VT_SYM(VTPQ5x_PrintCFC)(h, face, 0, 0, 0, 0); }},
  };
  // Taken after the set-up, so the connection's own requests are not counted.
  const size_t before = sim.RequestCount();
  for (auto& c : calls) {
    // The decurl item function names a handle of 0 a missing argument.
    const int zero = std::string(c.first) == "RWPrtCardSettingsEx" ? 100 : 106;
    // The label tells which table entry failed, since the expectations do not stop the loop.
    EXPECT_EQ(c.second(0), zero) << c.first;
    EXPECT_EQ(c.second(stale), 113) << c.first;
    EXPECT_EQ(c.second(face), 113) << c.first;
  }
  // The feeder and sensor reads want their output before the handle.
  EXPECT_EQ(VT_SYM(VTPQ5x_GetPrtCardFeederStatus)(0, 0, nullptr), 100);
  // Both the handle and the output are wrong here. The answer 100 instead of 106 is what proves
  // the order of the two checks.
  EXPECT_EQ(VT_SYM(VTPQ5x_GetPrtSensorStatus)(0, 0, nullptr), 100);
  EXPECT_EQ(VT_SYM(VTPQ5x_RWPrtCardFeederSettings)(0, 0, 0, 0, nullptr), 100);
  // A good device handle is used, so the negative length is the only thing left to refuse.
  EXPECT_EQ(VT_SYM(VTPQ5x_RWPrtCardSettingsEx)(handles[0], 0, 0, t, -1), 104);
  EXPECT_EQ(VT_SYM(VTPQ5x_RWPrtImageSettingsEx)(handles[0], 0, 0, t, -1), 104);
  // Take-back's series test comes before the binding, feed's index after it.
  EXPECT_EQ(VT_SYM(VTPQ5x_TakebackCard)(handles[0], 0, 0, 0, 0), 202);
  // Has to stand before the FeedCard call: that one gets past the binding before its index is
  // refused, so it is held only to sending no LoadCard.
  EXPECT_EQ(sim.RequestCount(), before);
  EXPECT_EQ(VT_SYM(VTPQ5x_FeedCard)(handles[0], 0, 0, 0, 8, 0, 0), 103);
  EXPECT_EQ(sim.Requests("LoadCard").size(), 0u);
  // Freed last, because the PrintCFC entry and the wrong-kind checks need it alive.
  EXPECT_EQ(VT_SYM(VTPQ5x_DeleteCardFaceContext)(face), 0);
}

TEST_F(StatusTest, StatusAndInformationOutputsFollowTheirReplies) {
  vtsim::PrinterSim& sim = Open(0);
  sim.SetState("MainStatus", 0x45);
  // Identity texts longer than a reply buffer of 2048 bytes in all.
  const std::string longText(500, 'M');
  // Five texts of 500 characters make 2500. PrtSN is shortened afterwards, so this order matters:
  // setting it before the loop would lose the short text.
  for (const char* f : {"Model", "Factory", "PrtSN", "Date", "PNPID"})
    sim.SetFieldBytes(f, std::vector<uint8_t>(longText.begin(), longText.end()));
  sim.SetFieldBytes("PrtSN", {'S', 'N', '4', '2'});

  // Start values the replies are not expected to hold, so an output that was never written shows
  // up in the comparisons.
  double temps[3] = {-1, -1, -1};
  unsigned words[3] = {7, 7, 7};
  ASSERT_EQ(VT_SYM(VTPQ5x_GetPrtStatus)(handles[0], &temps[0], &temps[1], &temps[2], &words[0], &words[1], &words[2]),
            0);
  EXPECT_DOUBLE_EQ(temps[0], std::stod(Replied("GetPrtStatus", "ChassisTemp")));
  EXPECT_DOUBLE_EQ(temps[1], std::stod(Replied("GetPrtStatus", "PrintHeadTemp")));
  EXPECT_DOUBLE_EQ(temps[2], std::stod(Replied("GetPrtStatus", "HeaterTemp")));
  // An empty status text (a value the status table lacks) leaves the word.
  const char* wordKeys[] = {"MainStatus_Hex", "ErrorStatus_Hex", "WarningStatus_Hex"};
  for (int k = 0; k < 3; ++k) {
    const std::string hex = Replied("GetPrtStatus", wordKeys[k]);
    // Hex text and word are compared through LsbFirst, so "0000" must turn the 7 into 0, while a
    // missing or empty text must leave the 7 standing.
    EXPECT_EQ(words[k], hex.empty() || hex == "<none>" ? 7u : LsbFirst(hex)) << wordKeys[k];
  }
  EXPECT_EQ(Replied("GetPrtStatus", "WarningStatus_Hex"), "0000");  // no warning, from the table
  // Checks the helper itself: the same byte 45 gives 69 when it comes first, and 69 shifted by 24
  // bits, 1157627904, when it comes fourth.
  EXPECT_EQ(LsbFirst("4500"), 69u);
  EXPECT_EQ(LsbFirst("00000045"), 1157627904u);
  // Null outputs are skipped; the query still runs.
  const size_t sent = sim.Requests("GetPrtStatus").size();
  EXPECT_EQ(VT_SYM(VTPQ5x_GetPrtStatus)(handles[0], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  // Exactly one more request shows that the call with null outputs neither returned early nor
  // asked twice.
  EXPECT_EQ(sim.Requests("GetPrtStatus").size(), sent + 1);

  // The whole reply is read: 64 bytes of each long text, no terminator; a
  // shorter text writes its own bytes only.
  Buf model, factory, sn, date, pnp, id;
  ASSERT_EQ(VT_SYM(VTPQ5x_GetPrtDeviceInfo)(handles[0], model.b, factory.b, sn.b, date.b, pnp.b, id.b), 0);
  const Reply info = Call(Req("GetPrtDeviceInfo"));
  ASSERT_EQ(info.rc, 0);
  // Guards the premise of this part: with a smaller reply the comparisons would pass without
  // showing that a reply above 2048 bytes is read whole.
  ASSERT_GT(info.text.size(), 2048u);
  const auto lines = PyRead(info.text);
  // The explicit length of 80 compares the filler too, so one byte written past the text, such as
  // a terminator, would fail.
  EXPECT_EQ(std::string(model.b, 80), Copied(Val(lines, "RtnDetail|Model")));
  EXPECT_EQ(std::string(pnp.b, 64), Val(lines, "RtnDetail|PNPID").substr(0, 64));
  EXPECT_EQ(std::string(sn.b, 6), "SN42##");
  EXPECT_EQ(std::string(id.b, 80), Copied(Val(lines, "RtnDetail|ModelID")));

  Buf mainVer, subVer, boot, fpga, lcd;
  ASSERT_EQ(VT_SYM(VTPQ5x_GetPrtVersionInfo)(handles[0], mainVer.b, subVer.b, boot.b, fpga.b, lcd.b), 0);
  const Buf* versions[] = {&mainVer, &subVer, &boot, &fpga, &lcd};
  const char* versionKeys[] = {"MainFWVer", "SubFWVer", "MainFWBOOT", "FPGAVer", "LCDVer"};
  // Buffers and keys are paired by index, so both arrays must follow the parameter order of the
  // export.
  for (int k = 0; k < 5; ++k)
    EXPECT_EQ(std::string(versions[k]->b, 80), Copied(Replied("GetPrtVersionInfo", versionKeys[k]))) << versionKeys[k];

  int counts[6] = {-5, -5, -5, -5, -5, -5};
  ASSERT_EQ(VT_SYM(VTPQ5x_GetPrtCountInfo)(handles[0], &counts[0], &counts[1], &counts[2], &counts[3], &counts[4],
                                           &counts[5]),
            0);
  const char* countKeys[] = {"CardIssuedTotal", "PrintTotal", "PrintHead_PrintTotal", "ErrorPrintTotal",
                             "PrintTotalSinceClean", "ContactRWTotal"};
  // The JSON command is GetCountInfo, without the Prt of the export's name. The starting -5 makes
  // a skipped output visible.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(counts[k], std::stoi(Replied("GetCountInfo", countKeys[k]))) << countKeys[k];

  int opts[7] = {-5, -5, -5, -5, -5, -5, -5};
  ASSERT_EQ(VT_SYM(VTPQ5x_GetPrtOptionInfo)(handles[0], &opts[0], &opts[1], &opts[2], &opts[3], &opts[4], &opts[5],
                                            &opts[6]),
            0);
  const char* optKeys[] = {"3In1Reader", "ContactCardRW", "ContactlessCardRW", "MagneticCardRW", "DuplexPrint",
                           "ImgResolution", "PrintSpeed"};
  for (int k = 0; k < 7; ++k) {
    const std::string v = Replied("GetPrtOptionInfo", optKeys[k]);
    // A key the reply lacks leaves the caller's value.
    EXPECT_EQ(opts[k], v == "<none>" || v.empty() ? -5 : std::stoi(v)) << optKeys[k];
  }

  Buf rbn, film;
  int remain[2] = {-5, -5};
  ASSERT_EQ(VT_SYM(VTPQ5x_GetPrtConsumableInfo)(handles[0], rbn.b, &remain[0], film.b, &remain[1]), 0);
  // The export's texts are the descriptions of ribbon and film, found under the JSON command
  // GetPrtRbnAndFilmInfo.
  EXPECT_EQ(std::string(rbn.b, 80), Copied(Replied("GetPrtRbnAndFilmInfo", "RbnType_Desc")));
  EXPECT_EQ(std::string(film.b, 80), Copied(Replied("GetPrtRbnAndFilmInfo", "FilmType_Desc")));
  EXPECT_EQ(remain[0], std::stoi(Replied("GetPrtRbnAndFilmInfo", "RbnRemain")));
  EXPECT_EQ(remain[1], std::stoi(Replied("GetPrtRbnAndFilmInfo", "FilmRemain")));

  int headTotal = -5;
  Buf headSn;
  ASSERT_EQ(VT_SYM(VTPQ5x_GetPrtHeadInfo)(handles[0], &headTotal, headSn.b), 0);
  EXPECT_EQ(headTotal, std::stoi(Replied("GetPrtHeadInfo", "PrintTotal")));
  EXPECT_EQ(std::string(headSn.b, 80), Copied(Replied("GetPrtHeadInfo", "PrtHeadSN")));

  int pos = -5;
  ASSERT_EQ(VT_SYM(VTPQ5x_GetCardPos)(handles[0], &pos), 0);
  // The position export has its counterpart in GetCardStatus, the same reply that supplies the
  // upper feeder's status below.
  EXPECT_EQ(pos, std::stoi(Replied("GetCardStatus", "CardPos")));
  EXPECT_EQ(VT_SYM(VTPQ5x_GetCardPos)(handles[0], nullptr), 0);
  // Feeder items without a path give 0.
  for (unsigned item : {0u, 1u, 2u, 5u}) {
    int v = -5;
    ASSERT_EQ(VT_SYM(VTPQ5x_GetPrtCardFeederStatus)(handles[0], item, &v), 0);
    // Item 0 alone is compared with the reply. For 1, 2 and 5 a real 0 must replace the -5, so
    // leaving the output untouched would fail.
    const std::string want = item == 0 ? Replied("GetCardStatus", "UpperFeederStatus") : "0";
    EXPECT_EQ(v, want == "<none>" ? -5 : std::stoi(want)) << item;
  }
}

TEST_F(StatusTest, SensorItemsFollowTheirReply) {
  Open(2);
  // The index in this array is the sensor item number, so the order must not change.
  const char* keys[] = {"FrontFeederSen", "FliperSen",          "RearExitSen",    "FrontRecvSen", "PrintSen",
                        "ICCardSen",      "CardNearEndSen",     "FrontFeederExitSen", "HorzFeedCardSen"};
  // Runs one past the nine keys: item 9 has no sensor, yet the call succeeds and writes 0. A known
  // item whose key is missing from the reply keeps -5 instead.
  for (unsigned item = 0; item <= 9; ++item) {
    int v = -5;
    ASSERT_EQ(VT_SYM(VTPQ5x_GetPrtSensorStatus)(handles[0], item, &v), 0) << item;
    const std::string want = item < 9 ? Replied("GetPrtSensorStatus", keys[item]) : "0";
    EXPECT_EQ(v, want == "<none>" || want.empty() ? -5 : std::stoi(want)) << item;
  }
}

TEST_F(StatusTest, SettingsExportsWriteReadAndHoldTheBytes) {
  vtsim::PrinterSim& sim = Open(0);
  const VTPQ5x_HANDLE h = handles[0];
  // Function group: written, then read back; the printer holds the bytes.
  unsigned lang = 1, buzz = 1, sleep = 45, lcd = 80, eject = 1;
  // The second argument picks the direction in these exports: 1 writes the values, 0 reads them
  // back into the same parameters.
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtFuncSettings)(h, 1, &lang, &buzz, &sleep, &lcd, &eject), 0);
  // Sleep time 45 is 2D in hex.
  EXPECT_EQ(Field(sim, "BasicSettings_Func_0", "SleepTime"), "2D");
  EXPECT_EQ(Field(sim, "BasicSettings_Func_0", "ResetCardEject"), "01");
  // None of the written values is 9, so an output the read skips cannot look right by accident.
  unsigned r5[5] = {9, 9, 9, 9, 9};
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtFuncSettings)(h, 0, &r5[0], &r5[1], &r5[2], &r5[3], &r5[4]), 0);
  EXPECT_EQ(std::vector<unsigned>(r5, r5 + 5), (std::vector<unsigned>{1, 1, 45, 80, 1}));
  // A refused value comes back as the handler's code, nothing written.
  sleep = 121;
  // Null marks the settings this write leaves alone. The refused 121 must leave the earlier 45 in
  // the printer, which the next line confirms.
  EXPECT_EQ(VT_SYM(VTPQ5x_RWPrtFuncSettings)(h, 1, nullptr, nullptr, &sleep, nullptr, nullptr), 10700);
  EXPECT_EQ(Field(sim, "BasicSettings_Func_0", "SleepTime"), "2D");

  int v = 1;
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtCardFeederSettings)(h, 1, 0, 0, &v), 0);
  EXPECT_EQ(Field(sim, "BasicSettings_Func_0", "CheckCard"), "01");
  v = 7;
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtCardFeederSettings)(h, 0, 1, 0, &v), 0);
  EXPECT_EQ(v, 7);  // feeder 1 reads nothing
  // Feeder 0 is read after feeder 1 with the same variable, so the change from 7 to 1 shows the
  // setting was there and that only the feeder number made the difference.
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtCardFeederSettings)(h, 0, 0, 0, &v), 0);
  EXPECT_EQ(v, 1);
  v = 1;
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtCardReceiverSettings)(h, 1, 0, 0, &v), 0);
  EXPECT_EQ(Field(sim, "BasicSettings_Func_0", "CardFull"), "01");
  v = 1;
  // The write passes 99 as its third argument and the read passes 0, yet both reach
  // HoldingCardOnExit.
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtCardKeepingSettings)(h, 1, 99, &v), 0);
  EXPECT_EQ(Field(sim, "BasicSettings_Func_0", "HoldingCardOnExit"), "01");
  v = 5;
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtCardKeepingSettings)(h, 0, 0, &v), 0);
  EXPECT_EQ(v, 1);

  unsigned load = 3, exitStd = 1, exitErr = 2, side = 1;
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtCardSettings)(h, 1, &load, &exitStd, &exitErr, &side), 0);
  // Four one-byte fields joined in parameter order: 3, 1, 2, 1 become 03010201.
  EXPECT_EQ(Field(sim, "BasicSettings_Card_0", "LoadCardMode") + Field(sim, "BasicSettings_Card_0", "ExitForStdCard") +
                Field(sim, "BasicSettings_Card_0", "ExitForErrorCard") + Field(sim, "BasicSettings_Card_0", "CardEjectSide"),
            "03010201");
  unsigned c4[4] = {0, 0, 0, 0};
  // The second output is null, so its slot keeps 0 although the printer holds 1; the other three
  // are filled as usual.
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtCardSettings)(h, 0, &c4[0], nullptr, &c4[2], &c4[3]), 0);
  EXPECT_EQ(std::vector<unsigned>(c4, c4 + 4), (std::vector<unsigned>{3, 0, 2, 1}));

  // Decurl times: the export's rule, then the group's; the read keeps room
  // for a terminator.
  struct Decurl {
    const char* text;
    int rc;
  } decurls[] = {{"5", 0}, {"2.5", 0}, {"5.00002", 10700}, {"0", 10700}, {"ab", 10700}, {"", 0}};
  for (auto& dc : decurls) {
    char buf[16] = {};
    std::strcpy(buf, dc.text);
    // The rows run in order against one printer, and the byte checked after the loop depends on
    // it: the last text that is stored must be "2.5".
    EXPECT_EQ(VT_SYM(VTPQ5x_RWPrtCardSettingsEx)(h, 1, 0, buf, 16), dc.rc) << dc.text;
  }
  // 19 hex is 25, so 2.5 is held in tenths. The refused texts after it changed nothing, and
  // neither did the empty one, although it returns 0.
  EXPECT_EQ(Field(sim, "BasicSettings_Card_0", "DecurlTime_F"), "19");
  char three[3] = {'#', '#', '#'};
  // Of a buffer of n bytes the read writes n - 1, the last of them zero. With 3 that leaves room
  // for "2" and its zero, and the third byte stays as it was; with 8 below, "2.5" fits, zeros
  // follow up to the seventh byte, and the eighth is untouched.
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtCardSettingsEx)(h, 0, 0, three, 3), 0);
  EXPECT_EQ(std::string(three, 3), std::string("2\0#", 3));
  char wide[8] = {'#', '#', '#', '#', '#', '#', '#', '#'};
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtCardSettingsEx)(h, 0, 0, wide, 8), 0);
  EXPECT_EQ(std::string(wide, 8), std::string("2.5\0\0\0\0#", 8));

  unsigned rbnAlarm = 20, filmAlarm = 0;
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtConsumableSettings)(h, 1, &rbnAlarm, nullptr), 0);
  EXPECT_EQ(Field(sim, "BasicSettings_RibbonAndFilm_0", "RbnNearEnd"), "14");
  // Despite its name, filmAlarm here receives the ribbon value: it is passed in the first
  // position, so it must read back the 20 just written.
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtConsumableSettings)(h, 0, &filmAlarm, nullptr), 0);
  EXPECT_EQ(filmAlarm, 20u);

  int img[6] = {2, -2, 0, 64, -64, 7};
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtImageSettings)(h, 1, &img[0], &img[1], &img[2], &img[3], &img[4], &img[5]), 0);
  // Negative values are held as one byte in two's complement: -2 is FE. The read further down must
  // restore the sign.
  EXPECT_EQ(Field(sim, "BasicSettings_Image_0", "YBalance"), "FE");
  EXPECT_EQ(Field(sim, "BasicSettings_Image_0", "OBalance"), "07");
  int back[6] = {9, 9, 9, 9, 9, 9};
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtImageSettings)(h, 0, &back[0], &back[1], &back[2], &back[3], &back[4], &back[5]), 0);
  EXPECT_EQ(std::vector<int>(back, back + 6), std::vector<int>(img, img + 6));

  unsigned id = 3, usb = 1, type = 1, timeout = 300;
  char ip[16] = "10.20.30.40", mask[16] = "255.255.0.0", gw[16] = "10.20.0.1";
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtInterfaceSettings)(h, 1, &id, &usb, &type, ip, mask, gw, &timeout), 0);
  // Type 1 is not stored as 01 but as 80 hex, and the read below turns it back into 1.
  EXPECT_EQ(Field(sim, "BasicSettings_Interface_0", "IPType"), "80");
  unsigned i4[4] = {0, 0, 0, 0};
  Buf ipOut, maskOut;
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtInterfaceSettings)(h, 0, &i4[0], &i4[1], &i4[2], ipOut.b, maskOut.b, nullptr, &i4[3]), 0);
  // The timeout of 300 does not fit in one byte, so it also shows that the wider value survives
  // the round trip.
  EXPECT_EQ(std::vector<unsigned>(i4, i4 + 4), (std::vector<unsigned>{3, 1, 1, 300}));
  // Eleven characters, and the caller's own bytes after them.
  EXPECT_EQ(std::string(ipOut.b, 12), "10.20.30.40#");
  EXPECT_EQ(std::string(maskOut.b, 12), "255.255.0.0#");

  // An item the group does not answer leaves the caller's value.
  unsigned enc = 77;
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtConsumableSettingsEx)(h, 0, 0, &enc), 0);
  EXPECT_EQ(enc, 77u);
}

TEST_F(StatusTest, ItemTextsAndThePasswordOnComposedSeries) {
  vtsim::PrinterSim& sim = Open(2);
  const VTPQ5x_HANDLE h = handles[0];
  // Only the first nItemValLen bytes are sent.
  char value[8] = "10";
  // With a length of 1 only the "1" of "10" counts, so the printer holds 01. The same buffer given
  // with length 8 is refused.
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtImageSettingsEx)(h, 1, 0, value, 1), 0);
  EXPECT_EQ(Field(sim, "RWMaintenanceSettings6_0", "CustomBalance"), "01");
  EXPECT_EQ(VT_SYM(VTPQ5x_RWPrtImageSettingsEx)(h, 1, 0, value, 8), 10700);
  // Set directly in the simulator, to have three digits for the read to cut.
  sim.SetState("CustomBalance", 123);
  char three[3] = {'#', '#', '#'};
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtImageSettingsEx)(h, 0, 0, three, 3), 0);
  // Two digits and a zero fill all three bytes. This differs from the decurl read, which leaves
  // the last byte of its buffer alone.
  EXPECT_EQ(std::string(three, 3), std::string("12\0", 3));
  // Another item: nothing sent under it, nothing read.
  char other[4] = {'#', '#', '#', '#'};
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtImageSettingsEx)(h, 0, 1, other, 4), 0);
  EXPECT_EQ(std::string(other, 4), "####");

  // The service-mode password guards the reader positions.
  const std::string pw = "Pass-1234";
  sim.SetFieldBytes("Password", std::vector<uint8_t>(pw.begin(), pw.end()));
  char pos[8] = {};
  // The refusal must also leave pos untouched, so that no position leaks out with the error code.
  EXPECT_EQ(VT_SYM(VTPQ5x_RWPrtMaintenanceSettings)(h, "wrong", 0, 1, pos, 8), 10341);
  EXPECT_EQ(std::string(pos, 8), std::string(8, '\0'));
  ASSERT_EQ(VT_SYM(VTPQ5x_RWPrtMaintenanceSettings)(h, pw.c_str(), 0, 1, pos, 8), 0);
  const Reply direct = Call(R"({"Cmd":"RWMaintenanceSettings3","Mode":"0","Password":")" + pw + "\"}");
  ASSERT_EQ(direct.rc, 0) << direct.text;
  // The same item is fetched through the JSON entry with the same password. pos is read as a C
  // string, which relies on the zeros it was initialised with.
  EXPECT_EQ(std::string(pos), Val(PyRead(direct.text), "RtnDetail|ContactRWPos"));
}

}  // namespace
}  // namespace statustest
