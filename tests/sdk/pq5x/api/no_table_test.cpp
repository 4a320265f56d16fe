// A command table file that yields no table, in a private copy of the
// library folder: set-up succeeds, the JSON helpers and texts work, and every
// printer command fails with 10602 and says which command it lacks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "OwnNetns.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"
#include "io/ImgScramble.h"
#include "private_lib.h"

namespace {

namespace img = vtpq5x::img;

std::string Widened(std::string table) {
  // A header field no frame can be built with refuses the whole table.
  const std::string from = "<FN:SeqNo;DT:Hex;DL:4>";
  const size_t at = table.find(from);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) table.replace(at, from.size(), "<FN:SeqNo;DT:String;DL:800000000>");
  return table;
}

TEST(NoTable, SetUpSucceedsAndEveryPrinterCommandSaysWhatItLacks) {
  struct Case {
    const char* what;
    std::string (*table)(std::string shipped);
    int command;  // what a printer command then answers
  };
  const Case cases[] = {
      {"the shipped table", [](std::string t) { return t; }, 0},
      {"a text without a command", [](std::string) { return std::string("some table\r\n"); }, 10602},
      {"a table with a header field too wide", Widened, 10602},
  };
  simnet::OwnNetworkNamespace();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    apitest::PrivateLib lib({});
    ASSERT_TRUE(lib.so);
    const std::string file = lib.dir + "/lib/VTPQ5x_Img";
    const std::string shipped = img::Scramble(apitest::ReadAll(file));  // the step is its own inverse
    ASSERT_NE(shipped.find("GetCardStatus"), std::string::npos);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << img::Scramble(c.table(shipped));
#define VT(name) lib.Sym<decltype(&::name)>(#name)
    char msg[256] = {};
    int len = sizeof msg;
    ASSERT_EQ(VT(VTPQ5x_Lib_Init)("|LogInit:2|", 11, msg, &len), 0u) << msg;

    vtsim::PrinterSim sim;
    sim.SetSeries("VQ4100");
    vtsim::SimTcpServer server(sim);
    VTPQ5x_HANDLE dev = 0;
    ASSERT_EQ(VT(VTPQ5x_ConnNetworkDev)(0, ("127.0.0.1:" + std::to_string(server.Port())).c_str(), &dev), 0);
    int pos = -1;
    EXPECT_EQ(VT(VTPQ5x_GetCardPos)(dev, &pos), c.command);
    char reply[2048] = {};
    len = sizeof reply;
    const std::string status = R"({"Cmd":"GetPrtStatus"})";
    EXPECT_EQ(VT(VTPQ5x_Prt_Func)(status.c_str(), static_cast<int>(status.size()), reply, &len), c.command);
    if (c.command) EXPECT_NE(std::string(reply).find("Cannot find <GetPrtStatus> command"), std::string::npos) << reply;

    // What needs no printer command works.
    char desc[128] = {};
    len = sizeof desc;
    ASSERT_EQ(VT(VTPQ5x_SetLibLang)(1), 0);
    EXPECT_EQ(VT(VTPQ5x_ApiRtnCodeToMsg)(10602, desc, &len), 0);
    EXPECT_EQ(std::string(desc, static_cast<size_t>(len)),
              "Cannot find corresponding series of instruction in 'VTPQ5x_Img' file");
    VTPQ5x_HANDLE json = 0;
    EXPECT_EQ(VT(VTPQ5x_Json_LoadString)("{\"a\":1}", &json), 0);
    EXPECT_EQ(VT(VTPQ5x_Json_DeleteRoot)(json), 0);
    EXPECT_EQ(VT(VTPQ5x_DisconnDev)(dev), 0);
    EXPECT_EQ(VT(VTPQ5x_Lib_Clear)(), 0u);
#undef VT
  }
}

}  // namespace
