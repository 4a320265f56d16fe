// The printer's own magnetic encoder end to end: the reader exports of the
// real libVTPQ5x.so, card transport's track flows and moves joined to the
// reader layer, the module protocol through "MagCardWrite"/"MagCardRead",
// against the simulated printer with its module on 127.0.0.1.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "OwnNetns.h"
#include "MagPrinter.h"
#include "SimTransports.h"
#include "VTPQ5x.h"

namespace {

struct Lib {
  void* so = nullptr;
  decltype(&::VTPQ5x_Lib_Init) init = nullptr;
  decltype(&::VTPQ5x_Lib_Clear) clear = nullptr;
  decltype(&::VTPQ5x_ConnNetworkDev) conn = nullptr;
  decltype(&::VTPQ5x_DisconnDev) disconn = nullptr;
  decltype(&::VTPQ5x_RW_Open) open = nullptr;
  decltype(&::VTPQ5x_RW_Close) close = nullptr;
  decltype(&::VTPQ5x_RW_Mag_Read) read = nullptr;
  decltype(&::VTPQ5x_RW_Mag_Write) write = nullptr;
  decltype(&::VTPQ5x_RW_Mag_SetImpedance) impedance = nullptr;
};
Lib g_lib;

using simnet::OwnNetworkNamespace;

template <typename F>
void Resolve(F& f, const char* name) {
  f = reinterpret_cast<F>(dlsym(g_lib.so, name));
}

class MagPrinter : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    OwnNetworkNamespace();
    const std::string path = std::string(PQ5X_LIBDIR) + "/libVTPQ5x.so";
    g_lib.so = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(g_lib.so) << dlerror();
    Resolve(g_lib.init, "VTPQ5x_Lib_Init");
    Resolve(g_lib.clear, "VTPQ5x_Lib_Clear");
    Resolve(g_lib.conn, "VTPQ5x_ConnNetworkDev");
    Resolve(g_lib.disconn, "VTPQ5x_DisconnDev");
    Resolve(g_lib.open, "VTPQ5x_RW_Open");
    Resolve(g_lib.close, "VTPQ5x_RW_Close");
    Resolve(g_lib.read, "VTPQ5x_RW_Mag_Read");
    Resolve(g_lib.write, "VTPQ5x_RW_Mag_Write");
    Resolve(g_lib.impedance, "VTPQ5x_RW_Mag_SetImpedance");
    ASSERT_TRUE(g_lib.init && g_lib.clear && g_lib.conn && g_lib.disconn && g_lib.open && g_lib.close &&
                g_lib.read && g_lib.write && g_lib.impedance);
  }
  void SetUp() override {
    ASSERT_TRUE(g_lib.so);
    char msg[256] = {};
    int len = sizeof msg;
    ASSERT_EQ(g_lib.init("|LogInit:2|", 11, msg, &len), 0u) << msg;
    vtsim::AttachMagModule(sim, mag);
    // A card in the printer; a finished move shows card status 0x280.
    sim.SetState("CardPos", 1);
    sim.SetState("CardStatus", 0x280);
    server = std::make_unique<vtsim::SimTcpServer>(sim);
    const std::string ipPort = "127.0.0.1:" + std::to_string(server->Port());
    ASSERT_EQ(g_lib.conn(0, ipPort.c_str(), &handle), 0);
    ASSERT_EQ(g_lib.open(1, 0, 0, nullptr, key), 0);
    ASSERT_GT(std::strlen(key), 0u);
  }
  void TearDown() override {
    if (key[0]) {
      EXPECT_EQ(g_lib.close(key), 0);
    }
    if (handle) g_lib.disconn(handle);
    EXPECT_EQ(g_lib.clear(), 0u);
    server.reset();
  }
  int Write(std::string t1, std::string t2, std::string t3) {
    auto p = [](std::string& s) { return s.empty() ? nullptr : reinterpret_cast<unsigned char*>(&s[0]); };
    return g_lib.write(key, 10, p(t1), static_cast<unsigned>(t1.size() + 1), p(t2),
                       static_cast<unsigned>(t2.size() + 1), p(t3), static_cast<unsigned>(t3.size() + 1));
  }
  // Module commands of one kind ("79": buffer to card, "61": fetch track 1, ...).
  size_t Count(const std::string& cp) const { return std::count(mag.commands.begin(), mag.commands.end(), cp); }
  std::vector<int64_t> MovePositions() const {
    std::vector<int64_t> out;
    for (const auto& r : sim.Requests("MoveCard")) out.push_back(r.Field("MovePos"));
    return out;
  }

  vtsim::PrinterSim sim;
  vtsim::MagModuleSim mag;
  std::unique_ptr<vtsim::SimTcpServer> server;
  VTPQ5x_HANDLE handle = 0;
  char key[64] = {};
};

TEST_F(MagPrinter, WriteThenReadBack) {
  ASSERT_EQ(Write("%B1234567890?", ";1234=5678?", ""), 0);
  EXPECT_EQ(mag.card[0], "%B1234567890?");
  EXPECT_EQ(mag.card[1], ";1234=5678?");
  EXPECT_EQ(mag.card[2], "");
  EXPECT_EQ(Count("79"), 1u) << "verified at once: one write";
  EXPECT_GE(mag.swipes, 2) << "one pass for the write, one for its read-back";
  // Every pass of the card starts at the encoder (5) and runs past the head (6).
  const std::vector<int64_t> moves = MovePositions();
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.front(), 5);
  EXPECT_NE(std::find(moves.begin(), moves.end(), vtsim::kMagSwipePos), moves.end());
  EXPECT_FALSE(sim.Requests("MagCardWrite").empty());
  EXPECT_FALSE(sim.Requests("MagCardRead").empty());

  mag.card[2] = "0123456789";
  unsigned char t1[128] = {}, t2[128] = {}, t3[128] = {};
  unsigned l1 = 127, l2 = 127, l3 = 127;
  ASSERT_EQ(g_lib.read(key, 10, t1, &l1, t2, &l2, t3, &l3), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(t1), l1), "%B1234567890?");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(t2), l2), ";1234=5678?");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(t3), l3), "0123456789");
}

TEST_F(MagPrinter, MismatchIsWrittenAgainThenGivesUp) {
  // Track 1 reads back wrong once: the second attempt writes track 1 alone
  // ("71", straight to the card) after the first wrote both through the
  // buffer ("76", "77", then "79").
  mag.AnswerData("61", "%BWRONG?");
  ASSERT_EQ(Write("%B1234567890?", ";1234=5678?", ""), 0);
  EXPECT_EQ(Count("76"), 1u);
  EXPECT_EQ(Count("77"), 1u);
  EXPECT_EQ(Count("79"), 1u);
  EXPECT_EQ(Count("71"), 1u) << "only the track that failed its check is written again";
  EXPECT_EQ(mag.card[0], "%B1234567890?");

  // Wrong on every read-back: each attempt fails its check (10804) and the
  // last one ends the write (10806).
  mag.commands.clear();
  for (int i = 0; i < 3; ++i) mag.AnswerData("61", "%BWRONG?");
  EXPECT_EQ(Write("%B1234567890?", "", ""), 10806);
  EXPECT_EQ(Count("71"), 3u) << "three attempts with the default two retries";
}

TEST_F(MagPrinter, ImpedanceModeReachesTheModule) {
  // Mode 0 sets the module's coercivity before each write; mode 1 (the
  // default) leaves the module as it is.
  mag.coercivity = 1;
  ASSERT_EQ(g_lib.impedance(key, 0), 0);
  ASSERT_EQ(Write("%BLOW?", "", ""), 0);
  EXPECT_EQ(mag.coercivity, 0);
  EXPECT_EQ(mag.card[0], "%BLOW?");
  mag.commands.clear();
  ASSERT_EQ(g_lib.impedance(key, 1), 0);
  ASSERT_EQ(Write("%BHIGH?", "", ""), 0);
  EXPECT_EQ(Count("70"), 0u);
  EXPECT_EQ(mag.card[0], "%BHIGH?");
  EXPECT_NE(g_lib.impedance(key, 2), 0) << "a mode out of range";
}

TEST_F(MagPrinter, ModuleFaultsAndRefusalsComeThrough) {
  // A refused card write: the encoder's failure ends the write at once.
  mag.Refuse("71", "26");
  EXPECT_NE(Write("%B1?", "", ""), 0);
  EXPECT_EQ(Count("71"), 1u) << "no retry after a failed encoder write";
  EXPECT_EQ(mag.card[0], "");
  // A NAK is answered by sending the frame again, and the write goes through.
  mag.commands.clear();
  mag.QueueFault({vtsim::MagFault::Nak});
  EXPECT_EQ(Write("%B2?", "", ""), 0);
  EXPECT_EQ(mag.card[0], "%B2?");
  // A module that refuses every card read: each attempt moves the card
  // again, and the caller's length stays as it was.
  mag.commands.clear();
  mag.Refuse("60", "26", 3);
  const size_t movesBefore = MovePositions().size();
  unsigned char t1[128] = {};
  unsigned l1 = 127;
  EXPECT_EQ(g_lib.read(key, 3, t1, &l1, nullptr, nullptr, nullptr, nullptr), 10805);
  EXPECT_EQ(l1, 127u);
  EXPECT_EQ(Count("60"), 3u);
  EXPECT_GE(MovePositions().size() - movesBefore, 3u);
}

TEST_F(MagPrinter, TracksReadComeBackWhenTheModuleRefusesAnother) {
  // All three tracks asked, as the encoding page asks; the card's third
  // track cannot be read on any pass. The two read are the answer.
  mag.card = {"%B1234567890?", ";1234=5678?", "0123456789"};
  mag.Refuse("63", "26", 3);
  unsigned char t1[128] = {}, t2[128] = {}, t3[128] = {};
  unsigned l1 = 127, l2 = 127, l3 = 127;
  EXPECT_EQ(g_lib.read(key, 10, t1, &l1, t2, &l2, t3, &l3), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(t1), l1), "%B1234567890?");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(t2), l2), ";1234=5678?");
  EXPECT_EQ(l3, 127u) << "the refused track is left as the caller gave it";
  EXPECT_EQ(t3[0], 0);
}

}  // namespace
