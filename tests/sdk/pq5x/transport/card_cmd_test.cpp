// The card transport commands, the raw pass-through and the status-code
// export through the real libVTPQ5x.so, against the simulated printer on
// 127.0.0.1. Replies are read with Python's json.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cjson/cJSON.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "OwnNetns.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"

namespace {

// Runs card, pass-through and export commands through the library's C interface and checks both
// the JSON reply and the requests that reached the simulated printer. The fixture loads the
// library into g_lib, and each test opens printers, sends requests with Call and picks fields out
// with Fields. Call also collects non-empty replies in g_replies, which TearDown compares with
// Python's reading before it disconnects. Handles and library are shut down before the servers,
// and the servers before the simulators they were built on.
struct Lib {
  void* so = nullptr;
  decltype(&::VTPQ5x_Lib_Init) init = nullptr;
  decltype(&::VTPQ5x_Lib_Clear) clear = nullptr;
  decltype(&::VTPQ5x_Prt_Func) func = nullptr;
  decltype(&::VTPQ5x_ConnNetworkDev) conn = nullptr;
  decltype(&::VTPQ5x_DisconnDev) disconn = nullptr;
  decltype(&::VTPQ5x_Export_File) exportFiles = nullptr;
};
Lib g_lib;

using simnet::OwnNetworkNamespace;

struct Reply {
  int rc = 0;
  std::string text;
};

// The fields a test reads: "<none>" when absent, "<invalid>" for no JSON.
std::map<std::string, std::string> Fields(const std::string& json) {
  std::map<std::string, std::string> out;
  cJSON* root = cJSON_Parse(json.c_str());
  if (!root) return {{"Cmd", "<invalid>"}};
  auto get = [](const cJSON* o, const char* k) {
    const cJSON* n = o ? cJSON_GetObjectItemCaseSensitive(o, k) : nullptr;
    return n && cJSON_IsString(n) ? std::string(n->valuestring) : std::string("<none>");
  };
  for (const char* k : {"Cmd", "RsltMsg", "DetailMsg"}) out[k] = get(root, k);
  const cJSON* d = cJSON_GetObjectItemCaseSensitive(root, "RtnDetail");
  for (const char* k : {"HexSrc", "HexRev"}) out[k] = get(d, k);
  cJSON_Delete(root);
  return out;
}

// Every reply of a test, read once more by Python's json at the end of the
// test: each must be JSON and give the same fields.
std::vector<std::string> g_replies;

void CheckRepliesWithPython() {
  if (g_replies.empty()) return;
  char dir[] = "/tmp/pq5x_replies_XXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  for (size_t i = 0; i < g_replies.size(); ++i) {
    std::ofstream(std::string(dir) + "/" + std::to_string(i) + ".json", std::ios::binary) << g_replies[i];
  }
  // Python prints one line per reply with five fields joined by the control character 0x1F. The
  // order of the fields must stay the same as in the expected text built below.
  const std::string cmd = std::string("python3 -c \"import json,sys,os\n"
                                      "d=sys.argv[1]\n"
                                      "for i in range(len(os.listdir(d))):\n"
                                      " t=json.load(open(os.path.join(d,str(i)+'.json'),encoding='utf-8'))\n"
                                      " r=t.get('RtnDetail',{})\n"
                                      " print('\\x1f'.join([str(t.get(k,'<none>')) for k in ['Cmd','RsltMsg','DetailMsg']]+"
                                      "[str(r.get(k,'<none>')) for k in ['HexSrc','HexRev']]))\" ") +
                          dir;
  std::vector<std::string> lines;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char line[65536];
    while (fgets(line, sizeof line, p)) {
      std::string l(line);
      if (!l.empty() && l.back() == '\n') l.pop_back();
      lines.push_back(l);
    }
    pclose(p);
  }
  // A reply that is not JSON ends the script with an exception, so fewer lines come back than
  // replies were stored. The count must match before the lines are compared by index.
  ASSERT_EQ(lines.size(), g_replies.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    auto f = Fields(g_replies[i]);
    const std::string want = f["Cmd"] + "\x1f" + f["RsltMsg"] + "\x1f" + f["DetailMsg"] + "\x1f" + f["HexSrc"] +
                             "\x1f" + f["HexRev"];
    EXPECT_EQ(lines[i], want) << g_replies[i];
  }
  std::string rm = std::string("rm -rf ") + dir;
  EXPECT_EQ(std::system(rm.c_str()), 0);
  g_replies.clear();
}

Reply Call(const std::string& request) {
  std::vector<char> buf(65536, 0);
  int len = static_cast<int>(buf.size()) - 1;
  Reply r;
  r.rc = g_lib.func(request.c_str(), static_cast<int>(request.size()), buf.data(), &len);
  r.text.assign(buf.data(), strnlen(buf.data(), buf.size()));
  // Some refused requests give a return code and no text, and an empty text would not parse as
  // JSON, so it is left out of the Python check.
  if (!r.text.empty()) {
    static std::mutex lock;
    // Call is also used from a second thread, and the list is shared by all of them.
    std::lock_guard<std::mutex> g(lock);
    g_replies.push_back(r.text);
  }
  return r;
}

class CardCmd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    OwnNetworkNamespace();
    const std::string path = std::string(PQ5X_LIBDIR) + "/libVTPQ5x.so";
    g_lib.so = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(g_lib.so) << dlerror();
    g_lib.init = reinterpret_cast<decltype(g_lib.init)>(dlsym(g_lib.so, "VTPQ5x_Lib_Init"));
    g_lib.clear = reinterpret_cast<decltype(g_lib.clear)>(dlsym(g_lib.so, "VTPQ5x_Lib_Clear"));
    g_lib.func = reinterpret_cast<decltype(g_lib.func)>(dlsym(g_lib.so, "VTPQ5x_Prt_Func"));
    g_lib.conn = reinterpret_cast<decltype(g_lib.conn)>(dlsym(g_lib.so, "VTPQ5x_ConnNetworkDev"));
    g_lib.disconn = reinterpret_cast<decltype(g_lib.disconn)>(dlsym(g_lib.so, "VTPQ5x_DisconnDev"));
    g_lib.exportFiles = reinterpret_cast<decltype(g_lib.exportFiles)>(dlsym(g_lib.so, "VTPQ5x_Export_File"));
    ASSERT_TRUE(g_lib.init && g_lib.clear && g_lib.func && g_lib.conn && g_lib.disconn && g_lib.exportFiles);
  }
  void SetUp() override {
    ASSERT_TRUE(g_lib.so);
    char msg[256] = {};
    int len = sizeof msg;
    // 11 is the length of the option text without its terminating zero.
    ASSERT_EQ(g_lib.init("|LogInit:2|", 11, msg, &len), 0u) << msg;
    // The tests compare English texts, so the language is set before each test body. The call
    // needs an initialised library and therefore follows init.
    Call(R"({"Cmd":"SetLanguage","Language":"1"})");
  }
  void TearDown() override {
    // The check only reads stored texts and needs no open printer, so it can run before the
    // handles are closed.
    CheckRepliesWithPython();
    for (auto h : handles) g_lib.disconn(h);
    handles.clear();
    EXPECT_EQ(g_lib.clear(), 0u);
    servers.clear();
    sims.clear();
  }
  // A simulated printer of the series (0 VQ4100, 1 T710, 2 M420Qe, 3 VQ3900, 4 M420C), opened.
  vtsim::PrinterSim& Open(int series) {
    static const char* kNames[] = {"VQ4100", "T710", "M420Qe", "VQ3900", "M420C"};
    // A test may hold the reference from an earlier Open while a further printer is added. The
    // pointer keeps the simulator at its address when the vector grows.
    sims.push_back(std::make_unique<vtsim::PrinterSim>());
    sims.back()->SetSeries(kNames[series]);
    servers.push_back(std::make_unique<vtsim::SimTcpServer>(*sims.back()));
    const std::string ipPort = "127.0.0.1:" + std::to_string(servers.back()->Port());
    VTPQ5x_HANDLE h = 0;
    // EXPECT is used because ASSERT needs a function that returns void, and this one returns a
    // reference.
    EXPECT_EQ(g_lib.conn(series, ipPort.c_str(), &h), 0);
    handles.push_back(h);
    return *sims.back();
  }
  std::vector<std::unique_ptr<vtsim::PrinterSim>> sims;
  std::vector<std::unique_ptr<vtsim::SimTcpServer>> servers;
  std::vector<VTPQ5x_HANDLE> handles;
};

struct ParamCase {
  const char* request;
  int rc;
  const char* detail;
};

TEST_F(CardCmd, ParameterErrorsSendNothing) {
  vtsim::PrinterSim& sim = Open(0);
  // Counted after Open, so that requests sent while connecting are not charged to the refused
  // commands.
  const size_t before = sim.RequestCount();
  const ParamCase cases[] = {
      {R"({"Cmd":"LoadCard","Params":{}})", 10402, "The [DestPos] josn field is Empty."},
      {R"({"Cmd":"LoadCard","Params":{"DestPos":13}})", 10700, "The key[DestPos]:value[13.000] out of range."},
      {R"({"Cmd":"MoveCard","Params":{"DestPos":"ab"}})", 10700,
       "The key[DestPos]:value[ab] json field is not a number."},
      {R"({"Cmd":"LoadCard","Params":{"DestPos":1,"Turnover":2}})", 10700,
       "The key[Turnover]:value[2.000] out of range."},
      // Numbers read with three decimals, so a rule of texts refuses them.
      {R"({"Cmd":"LoadCard","Params":{"DestPos":1,"Turnover":1}})", 10700,
       "The key[Turnover]:value[1.000] out of range."},
      {R"({"Cmd":"MoveCard","Params":{"DestPos":1,"Turnover":true}})", 10700,
       "The key[Turnover]:value[true] json field is not a number."},
      {R"({"Cmd":"EjectCard","Params":{"CardEjectAction":2}})", 10700,
       "The key[CardEjectAction]:value[2.000] out of range."},
      {R"({"Cmd":"EjectCard","Params":{"CardEjectSide":3}})", 10700, "The key[CardEjectSide]:value[3.000] out of range."},
      {R"({"Cmd":"TakebackCard","Params":{"Action":"2"}})", 10700, "The key[Action]:value[2] out of range."},
  };
  for (const ParamCase& c : cases) {
    const Reply r = Call(c.request);
    EXPECT_EQ(r.rc, c.rc) << c.request;
    auto f = Fields(r.text);
    // The message shows the value as it was read: the JSON number 13 appears as 13.000, while the
    // strings "ab" and "2" appear unchanged.
    EXPECT_EQ(f["DetailMsg"], c.detail) << c.request;
    EXPECT_EQ(f["RsltMsg"], c.rc == 10402 ? "The JSON field is invalid or null. Please check the input JSON carefully"
                                          : "The Value Out of Range");
    EXPECT_EQ(f["HexSrc"], "<none>");
  }
  // An unchanged count proves that every case was refused before anything went to the printer, the
  // position and status reads included.
  EXPECT_EQ(sim.RequestCount(), before);
}

TEST_F(CardCmd, Vq4100LoadWaitsForTheCardThenMoves) {
  vtsim::PrinterSim& sim = Open(0);
  // The status check and the position read see 0x100; the load then shows 0x200 and 0x280.
  sim.QueueState("CardStatus", {0x100, 0x100, 0x200, 0x280});
  sim.SetState("CardPos", 0);
  // An empty Turnover is accepted and sent as 0, unlike the numeric 1 that the parameter test sees
  // refused. LoadCardMethod 3 travels as LoadCardSource 3, and DestPos 4 becomes a separate
  // MoveCard after the load.
  const Reply r = Call(R"({"Cmd":"LoadCard","Params":{"DestPos":4,"LoadCardMethod":3,"Turnover":""}})");
  ASSERT_EQ(r.rc, 0) << r.text;
  auto f = Fields(r.text);
  EXPECT_EQ(f["RsltMsg"], "succeed");
  EXPECT_EQ(f["HexSrc"], "<none>");
  auto load = sim.Requests("LoadCard");
  ASSERT_EQ(load.size(), 1u);
  EXPECT_EQ(load[0].Field("LoadCardSource"), 3);
  EXPECT_EQ(load[0].Field("Turnover"), 0);
  auto moves = sim.Requests("MoveCard");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].Field("MovePos"), 4);

  // DestPos 2.5 reads as 2.500 and is used as 3.
  const Reply m = Call(R"({"Cmd":"MoveCard","Params":{"DestPos":2.5}})");
  EXPECT_EQ(m.rc, 0) << m.text;
  moves = sim.Requests("MoveCard");
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[1].Field("MovePos"), 3);
  EXPECT_EQ(Fields(m.text)["HexSrc"], "<none>");
}

TEST_F(CardCmd, T710LoadSettingIsRestoredAlsoWhenTheLoadFails) {
  vtsim::PrinterSim& sim = Open(1);
  std::vector<int64_t> during;
  // The hook records the mode at the moment the load command arrives, which the state read after
  // the call could not show because the setting has been put back by then.
  sim.OnCommand("LoadCard", [&](vtsim::SimState& s, const vtsim::Request&) { during.push_back(s["LoadCardMode"]); });
  ASSERT_EQ(Call(R"({"Cmd":"LoadCard","Params":{"DestPos":1,"LoadCardMethod":3}})").rc, 0);
  sim.SetState("CardPos", 0);
  // Makes the printer answer the load with status 0x0001, which the caller sees as 60100.
  sim.Script("LoadCard", {0x0001, {}});
  const Reply failed = Call(R"({"Cmd":"LoadCard","Params":{"DestPos":1,"LoadCardMethod":3}})");
  EXPECT_EQ(failed.rc, 60100);
  auto f = Fields(failed.text);
  EXPECT_NE(f["HexSrc"], "<none>");  // a failed flow shows its last exchange
  EXPECT_NE(f["DetailMsg"].find("[ResultDesc]:"), std::string::npos) << f["DetailMsg"];
  // LoadCardMethod 3 is written as mode 2, and both the good and the failed load ran under it.
  EXPECT_EQ(during, (std::vector<int64_t>{2, 2}));
  EXPECT_EQ(sim.State("LoadCardMode"), 0);
  // Each of the two loads writes the setting twice, once to change it and once to restore it.
  EXPECT_EQ(sim.Requests("RWCardSettings_1").size(), 4u);

  // Already the asked mode: nothing written at the start or the end.
  sim.Script("LoadCard", {});
  sim.SetState("CardPos", 0);
  // LoadCardMethod 2 corresponds to mode 1, so the printer is already set as asked and the count
  // of writes stays at 4.
  sim.SetState("LoadCardMode", 1);
  ASSERT_EQ(Call(R"({"Cmd":"LoadCard","Params":{"DestPos":1,"LoadCardMethod":2}})").rc, 0);
  EXPECT_EQ(sim.Requests("RWCardSettings_1").size(), 4u);
}

TEST_F(CardCmd, T710EjectHoldsAtTheExitAndRestoresBoth) {
  vtsim::PrinterSim& sim = Open(1);
  sim.SetState("CardPos", 2);
  // Both settings start at 0 and must read 1 during the eject, so the change and the return to 0
  // are each visible.
  sim.SetState("ExitForStdCard", 0);
  sim.SetState("HoldingCardOnExit", 0);
  std::vector<int64_t> during;
  sim.OnCommand("EjectCard", [&](vtsim::SimState& s, const vtsim::Request&) {
    during = {s["ExitForStdCard"], s["HoldingCardOnExit"]};
  });
  const Reply r = Call(R"({"Cmd":"EjectCard","Params":{"CardEjectAction":4,"ExitForStdCard":2}})");
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(during, (std::vector<int64_t>{1, 1}));
  EXPECT_EQ(sim.State("ExitForStdCard"), 0);
  EXPECT_EQ(sim.State("HoldingCardOnExit"), 0);
  // ExitForStdCard goes back first.
  std::vector<std::string> order;
  // Requests come back in the order of arrival. Filtering out the rest leaves four writes: two
  // before the eject and two after it, in the same order and not reversed.
  for (auto& q : sim.Requests())
    if (q.name == "RWCardSettings_1" || q.name == "RWMaintenanceSettings5_1") order.push_back(q.name);
  EXPECT_EQ(order, (std::vector<std::string>{"RWCardSettings_1", "RWMaintenanceSettings5_1", "RWCardSettings_1",
                                             "RWMaintenanceSettings5_1"}));
}

TEST_F(CardCmd, TakebackPerSeries) {
  vtsim::PrinterSim& t710 = Open(1);
  // No card held at the exit: the status check refuses, with hex.
  Reply r = Call(R"({"Cmd":"TakebackCard","Params":{"Action":"1","WhereToPlace":"0"}})");
  EXPECT_EQ(r.rc, 10339);
  auto f = Fields(r.text);
  EXPECT_EQ(f["DetailMsg"], "Currently is not in card clamping state");
  EXPECT_NE(f["HexSrc"], "<none>");
  // With this status the clamping check no longer refuses. It stays set for the calls that follow,
  // so their results depend on the parameters.
  t710.SetState("MainExStatus", 0x0309004D);
  r = Call(R"({"Cmd":"TakebackCard","Params":{"Action":"0"}})");
  // On this series Action 0 is refused although a card is held, and the reply carries no frames.
  EXPECT_EQ(r.rc, 10102);
  EXPECT_EQ(Fields(r.text)["HexSrc"], "<none>");
  // The hook sets the position to 0 when the command arrives, so a read of the position after it
  // finds the card gone.
  t710.OnCommand("TakebackCard", [](vtsim::SimState& s, const vtsim::Request&) { s["CardPos"] = 0; });
  r = Call(R"({"Cmd":"TakebackCard","Params":{"Action":"1","WhereToPlace":"1","SyncType":2,"Timeout":5000}})");
  ASSERT_EQ(r.rc, 0) << r.text;
  auto tb = t710.Requests("TakebackCard");
  // One request in total also shows that neither of the two refused calls sent the command.
  ASSERT_EQ(tb.size(), 1u);
  // WhereToPlace 1 is translated for this series and reaches the printer as 4.
  EXPECT_EQ(tb[0].Field("WhereToPlace"), 4);
}

TEST_F(CardCmd, TakebackOnVq4100) {
  vtsim::PrinterSim& sim = Open(0);
  Reply r = Call(R"({"Cmd":"TakebackCard","Params":{"Action":"0","WhereToPlace":"7"}})");
  EXPECT_EQ(r.rc, 10700);  // WhereToPlace is checked first by its rule
  r = Call(R"({"Cmd":"TakebackCard","Params":{"Action":"0"}})");
  ASSERT_EQ(r.rc, 0) << r.text;
  auto tb = sim.Requests("TakebackCard");
  ASSERT_EQ(tb.size(), 1u);
  // The values sent are not the ones given: Action 0 goes out as Act 1 with Ctrl 0, and further
  // down Action 1 with WhereToPlace 2 goes out as Act 2 with Ctrl 3.
  EXPECT_EQ(tb[0].Field("Act"), 1);
  EXPECT_EQ(tb[0].Field("Ctrl"), 0);
  // Action 1 needs a WhereToPlace, while Action 0 was accepted without one just before.
  r = Call(R"({"Cmd":"TakebackCard","Params":{"Action":"1"}})");
  EXPECT_EQ(r.rc, 10102);
  r = Call(R"({"Cmd":"TakebackCard","Params":{"Action":"1","WhereToPlace":"2"}})");
  ASSERT_EQ(r.rc, 0);
  tb = sim.Requests("TakebackCard");
  ASSERT_EQ(tb.size(), 2u);
  EXPECT_EQ(tb[1].Field("Act"), 2);
  EXPECT_EQ(tb[1].Field("Ctrl"), 3);
}

TEST_F(CardCmd, TurnoverChecksFlipModuleBeforeTheCard) {
  vtsim::PrinterSim& m420 = Open(2);
  m420.SetState("FlipModule", 0);
  // Both conditions are wrong at once, a missing flip module and position 0, so the code returned
  // tells which is reported first. With the module present, the same position gives 10311.
  m420.SetState("CardPos", 0);
  Reply r = Call(R"({"Cmd":"TurnoverCard"})");
  EXPECT_EQ(r.rc, 10331);
  EXPECT_EQ(Fields(r.text)["RsltMsg"], "The printer has no flip module");
  m420.SetState("FlipModule", 1);
  r = Call(R"({"Cmd":"TurnoverCard"})");
  EXPECT_EQ(r.rc, 10311);
  // The card position is read first, the flip module after it: the reply
  // carries the module read's frames.
  std::vector<std::string> names;
  for (auto& q : m420.Requests()) names.push_back(q.name);
  // The last two names are taken by iterator arithmetic, which needs at least two elements.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
            (std::vector<std::string>{"GetCardStatus", "RWMaintenanceSettings4_0"}));
  // Two hex digits make a byte, so this skips the first four bytes of the frame and compares the
  // next four.
  EXPECT_EQ(Fields(r.text)["HexSrc"].substr(8, 8), "60030000");
}

TEST_F(CardCmd, TurnoverOnVq4100MovesToOneFirst) {
  vtsim::PrinterSim& sim = Open(0);
  // The card starts at position 4, so a MoveCard has to come before the flip. The last two
  // requests must be exactly these two in this order.
  sim.SetState("CardPos", 4);
  const Reply r = Call(R"({"Cmd":"TurnoverCard"})");
  ASSERT_EQ(r.rc, 0) << r.text;
  std::vector<std::string> names;
  for (auto& q : sim.Requests()) names.push_back(q.name);
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()),
            (std::vector<std::string>{"MoveCard", "TurnoverCard"}));
  auto f = Fields(r.text);
  EXPECT_EQ(f["HexSrc"].substr(8, 8), "20040000");  // the flip command's code
  EXPECT_NE(f["HexRev"], "<none>");
  // Each of these positions is refused with a code of its own: 8 gives 10328, 255 gives 10312 and
  // 0 gives 10311.
  for (int pos : {8, 255, 0}) {
    sim.SetState("CardPos", pos);
    EXPECT_EQ(Call(R"({"Cmd":"TurnoverCard"})").rc, pos == 8 ? 10328 : pos == 255 ? 10312 : 10311);
  }
}

TEST_F(CardCmd, PrtTransferHexOnlyOnFailure) {
  vtsim::PrinterSim& sim = Open(3);
  Reply r = Call(R"({"Cmd":"PrtTransfer"})");
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(Fields(r.text)["HexSrc"], "<none>");
  // The same command is repeated with a failing answer, so the frames in the second reply can only
  // come from the changed outcome.
  sim.Script("PrtTransfer", {0x0001, {}});
  r = Call(R"({"Cmd":"PrtTransfer"})");
  EXPECT_EQ(r.rc, 60100);
  auto f = Fields(r.text);
  EXPECT_NE(f["HexSrc"], "<none>");
  EXPECT_NE(f["HexRev"], "<none>");
}

TEST_F(CardCmd, TwoOpenPrintersAndNoneChosen) {
  Open(0);
  Open(1);
  for (const char* req : {R"({"Cmd":"LoadCard","Params":{"DestPos":1}})", R"({"Cmd":"PrtTransfer"})",
                          R"({"Cmd":"DirectTransmitCmd","CmdHex":"00"})", R"({"Cmd":"TakebackCard"})"}) {
    // A thread of its own has chosen neither.
    Reply r;
    // Joined at once, so the reply is complete before it is read and the requests do not overlap.
    // TakebackCard comes without Params and still gives 10304: the missing printer is reported
    // ahead of missing parameters.
    std::thread([&] { r = Call(req); }).join();
    EXPECT_EQ(r.rc, 10304) << req;
    auto f = Fields(r.text);
    EXPECT_EQ(f["RsltMsg"], "The current thread has not selected a printer");
    EXPECT_EQ(f["HexSrc"], "<none>");
  }
}

TEST_F(CardCmd, DirectTransmit) {
  vtsim::PrinterSim& sim = Open(0);
  // The dots only separate the digits; the printer receives the four bytes 1B 50 00 00.
  Reply r = Call(R"({"Cmd":"DirectTransmitCmd","CmdHex":"1B.50.00.00"})");
  ASSERT_EQ(r.rc, 0) << r.text;
  auto sent = sim.Requests("DirectTransmitCmd");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].data, (std::vector<uint8_t>{0x1B, 0x50, 0x00, 0x00}));
  auto f = Fields(r.text);
  EXPECT_NE(f["HexSrc"].find("1B500000"), std::string::npos);
  EXPECT_NE(f["HexRev"].find("1B500000"), std::string::npos);

  // Three digits do not make whole bytes. The request ends with a code and leaves the reply text
  // empty.
  r = Call(R"({"Cmd":"DirectTransmitCmd","CmdHex":"1B5"})");
  EXPECT_EQ(r.rc, 10603);
  EXPECT_TRUE(r.text.empty());

  char dir[] = "/tmp/pq5x_direct_XXXXXX";
  ASSERT_TRUE(mkdtemp(dir));
  const std::string file = std::string(dir) + "/cmd.bin";
  { std::ofstream(file, std::ios::binary) << std::string("\x01\x02\x03", 3); }
  // Both sources are given and the file wins: the printer gets 01 02 03 and not FF FF.
  r = Call(std::string(R"({"Cmd":"DirectTransmitCmd","CmdHex":"FFFF","CmdFile":")") + file + "\"}");
  ASSERT_EQ(r.rc, 0) << r.text;
  sent = sim.Requests("DirectTransmitCmd");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].data, (std::vector<uint8_t>{1, 2, 3}));
  // For data from a file the reply shows only dots in place of the frame sent.
  EXPECT_EQ(Fields(r.text)["HexSrc"], "...");

  const std::string empty = std::string(dir) + "/empty.bin";
  { std::ofstream(empty, std::ios::binary); }
  // An empty file gives the same code as malformed hex text.
  EXPECT_EQ(Call(std::string(R"({"Cmd":"DirectTransmitCmd","CmdFile":")") + empty + "\"}").rc, 10603);
  // Only a regular file is sent: not a directory, a FIFO or a link.
  const std::string fifo = std::string(dir) + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string link = std::string(dir) + "/link";
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  // The link comes last on purpose of the check below: the stored message names the path of the
  // latest failure.
  for (const std::string& p : {std::string(dir), fifo, link}) {
    r = Call(std::string(R"({"Cmd":"DirectTransmitCmd","CmdFile":")") + p + "\"}");
    EXPECT_EQ(r.rc, 109) << p;
    EXPECT_TRUE(r.text.empty());
  }
  // The stored detail message shows in this thread's next reply.
  r = Call(R"({"Cmd":"PrtTransfer"})");
  EXPECT_EQ(Fields(r.text)["DetailMsg"], "Failed to call func [VTReadFileData]. Path:" + link);
  // Still the two requests from before, so none of the refused paths reached the printer.
  EXPECT_EQ(sim.Requests("DirectTransmitCmd").size(), 2u);
  std::string rm = std::string("rm -rf ") + dir;
  EXPECT_EQ(std::system(rm.c_str()), 0);
}

// Returns the command's standard output with its newline, so expected texts end in "\n". If the
// shell cannot be started the result is empty and the comparison fails.
std::string Shell(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

TEST_F(CardCmd, StatusCodeExport) {
  ASSERT_EQ(g_lib.exportFiles(), 0);
  const std::string dir = std::string(PQ5X_LIBDIR) + "/";
  for (const char* name : {"VTPQ5x_StatusCode_en-US.txt", "VTPQ5x_StatusCode_zh-CN.txt"}) {
    const std::string path = dir + name;
    // The first three bytes must be the UTF-8 byte order mark, printed by xxd as plain hex.
    EXPECT_EQ(Shell("xxd -l 3 -p '" + path + "'"), "efbbbf\n") << name;
    // Converting from UTF-8 to UTF-8 changes nothing but stops at an invalid sequence, and "ok" is
    // then not printed.
    EXPECT_EQ(Shell("iconv -f UTF-8 -t UTF-8 '" + path + "' >/dev/null 2>&1 && echo ok"), "ok\n") << name;
  }
  std::ifstream in(dir + "VTPQ5x_StatusCode_en-US.txt", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string rule(69, '-');
  // The search starts behind the three bytes of the mark.
  size_t at = 3;
  for (const char* group : {"SystemStatus", "WarningStatus", "ErrorStatus", "CardStatus", "PrintStatus"}) {
    const size_t h = text.find(rule + group + rule + "\n", at);
    EXPECT_NE(h, std::string::npos) << group;
    // Each search begins at the heading found before, so the groups must appear in this order.
    // After a miss the position stays, and the remaining groups are still looked for.
    if (h != std::string::npos) at = h;
  }
  EXPECT_EQ(text.find("SubCPU"), std::string::npos);
  // Each line as the configuration holds it: the value text, the value, the meaning.
  std::ifstream cfg(PQ5X_CFG_SOURCE);
  const std::string xml((std::istreambuf_iterator<char>(cfg)), std::istreambuf_iterator<char>());
  // Confirms that the configuration still holds the entry on which the next expectation rests, so
  // a changed source shows up as such and not as an export error.
  EXPECT_NE(xml.find("FWActVal=\"0300\" Meaning=\"错误\" Meaning_En=\"Error\""), std::string::npos);
  EXPECT_NE(text.find("|0300|3|Error|\n"), std::string::npos);
  EXPECT_NE(text.find("|0100|1|Card jam|\n"), std::string::npos);
}

}  // namespace
