// PrintCard and RibbonErase through the real libVTPQ5x.so, with and without
// the simulated printer on 127.0.0.1. Replies are read with Python's json,
// merged images with Python and zbarimg, .prn files with prn_frames.py.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "OwnNetns.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"

namespace {

struct Lib {
  void* so = nullptr;
  decltype(&::VTPQ5x_Lib_Init) init = nullptr;
  decltype(&::VTPQ5x_Lib_Clear) clear = nullptr;
  decltype(&::VTPQ5x_Prt_Func) func = nullptr;
  decltype(&::VTPQ5x_ConnNetworkDev) conn = nullptr;
  decltype(&::VTPQ5x_DisconnDev) disconn = nullptr;
};
Lib g_lib;

using simnet::OwnNetworkNamespace;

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

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string g_dir;

// The reply as Python's json reads it: Cmd, RsltMsg, DetailMsg, HexSrc,
// HexRev, LocalImg ("<none>" when absent).
std::map<std::string, std::string> Fields(const std::string& json) {
  const std::string file = g_dir + "/reply.json";
  std::ofstream(file, std::ios::binary) << json;
  const std::string out = Shell(
      "/usr/bin/python3 -c \"import json,sys\nt=json.load(open(sys.argv[1],encoding='utf-8'))\nr=t.get('RtnDetail',{})\n"
      "print('\\x1f'.join([str(t.get(k,'<none>')) for k in ['Cmd','RsltMsg','DetailMsg']]+"
      "[str(r.get(k,'<none>')) for k in ['HexSrc','HexRev','LocalImg']]))\" " +
      file);
  std::map<std::string, std::string> f;
  std::vector<std::string> parts;
  std::string cur;
  for (char c : out) {
    if (c == '\x1f' || c == '\n') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (parts.size() != 6) return {{"Cmd", "<invalid>"}};
  const char* keys[] = {"Cmd", "RsltMsg", "DetailMsg", "HexSrc", "HexRev", "LocalImg"};
  for (int i = 0; i < 6; ++i) f[keys[i]] = parts[i];
  return f;
}

struct Reply {
  int rc = 0;
  std::string text;
};

Reply Call(const std::string& request) {
  std::vector<char> buf(65536, 0);
  int len = static_cast<int>(buf.size()) - 1;
  Reply r;
  r.rc = g_lib.func(request.c_str(), static_cast<int>(request.size()), buf.data(), &len);
  r.text.assign(buf.data(), strnlen(buf.data(), buf.size()));
  return r;
}

// A request of the given action, slices and elements.
// extra: top-level members ("Key":"v",); film: RibbonFilm members.
std::string Job(const std::string& cmd, const std::string& action, const std::string& slices,
                const std::string& draw, const std::string& extra = "", const std::string& film = "") {
  return R"({"Cmd":")" + cmd + R"(","Action":")" + action + R"(",)" + extra + R"("RibbonEdit":{"CanvasCreation":)" +
         slices + R"(,"Draw":)" + draw + R"(,"RibbonFilm":{)" + film + "}}}";
}

const char* kYmcK = R"([{"Slice":"YMC"},{"Slice":"K"}])";
// A black 20 x 10 mm rectangle on K at (10, 10) and a red one on YMC at (40, 20).
const char* kRects =
    R"([{"Slice":"K","Type":"Rectangle","x":"10","y":"10","w":"20","h":"10","Color":"0,0,0"},)"
    R"({"Slice":"YMC","Type":"Rectangle","x":"40","y":"20","w":"10","h":"10","Color":"255,0,0"}])";

class PrintJob : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    OwnNetworkNamespace();
    char tmpl[] = "/tmp/pq5x_print_XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    g_dir = tmpl;
    setenv("TMPDIR", g_dir.c_str(), 1);
    const std::string path = std::string(PQ5X_LIBDIR) + "/libVTPQ5x.so";
    g_lib.so = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(g_lib.so) << dlerror();
    g_lib.init = reinterpret_cast<decltype(g_lib.init)>(dlsym(g_lib.so, "VTPQ5x_Lib_Init"));
    g_lib.clear = reinterpret_cast<decltype(g_lib.clear)>(dlsym(g_lib.so, "VTPQ5x_Lib_Clear"));
    g_lib.func = reinterpret_cast<decltype(g_lib.func)>(dlsym(g_lib.so, "VTPQ5x_Prt_Func"));
    g_lib.conn = reinterpret_cast<decltype(g_lib.conn)>(dlsym(g_lib.so, "VTPQ5x_ConnNetworkDev"));
    g_lib.disconn = reinterpret_cast<decltype(g_lib.disconn)>(dlsym(g_lib.so, "VTPQ5x_DisconnDev"));
    ASSERT_TRUE(g_lib.init && g_lib.clear && g_lib.func && g_lib.conn && g_lib.disconn);
  }
  static void TearDownTestSuite() { Shell("rm -rf " + g_dir); }
  void SetUp() override {
    ASSERT_TRUE(g_lib.so);
    char msg[256] = {};
    int len = sizeof msg;
    ASSERT_EQ(g_lib.init("|LogInit:2|", 11, msg, &len), 0u) << msg;
    Call(R"({"Cmd":"SetLanguage","Language":"1"})");
    // A job runs only on a thread that has its context: this call makes it.
    Call(R"({"Cmd":"DrawText_SetFont","FontName":"DejaVu Sans","FontSize":"10"})");
  }
  void TearDown() override {
    for (auto h : handles) g_lib.disconn(h);
    handles.clear();
    EXPECT_EQ(g_lib.clear(), 0u);
    servers.clear();
    sims.clear();
  }
  vtsim::PrinterSim& Open(int series) {
    static const char* kNames[] = {"VQ4100", "T710", "M420Qe", "VQ3900", "M420C"};
    sims.push_back(std::make_unique<vtsim::PrinterSim>());
    sims.back()->SetSeries(kNames[series]);
    sims.back()->SetState("RbnType", 1);  // YMCKO
    servers.push_back(std::make_unique<vtsim::SimTcpServer>(*sims.back()));
    const std::string ipPort = "127.0.0.1:" + std::to_string(servers.back()->Port());
    VTPQ5x_HANDLE h = 0;
    EXPECT_EQ(g_lib.conn(series, ipPort.c_str(), &h), 0);
    handles.push_back(h);
    return *sims.back();
  }
  // The frames of a file as prn_frames.py reads them.
  static std::vector<std::string> Frames(const std::string& path) {
    return Lines(Shell(std::string("/usr/bin/python3 ") + PRN_FRAMES + " '" + path + "' 2>&1"));
  }
  std::vector<std::unique_ptr<vtsim::PrinterSim>> sims;
  std::vector<std::unique_ptr<vtsim::SimTcpServer>> servers;
  std::vector<VTPQ5x_HANDLE> handles;
};

TEST_F(PrintJob, DrawOnlyMergesWithoutAPrinterAndTheCodesDecode) {
  const std::string draw =
      R"([{"Slice":"YMC","Type":"1D-Barcode","x":"5","y":"5","w":"60","h":"15","Data":"PLQ-4711","CodeType":"20"},)"
      R"({"Slice":"K","Type":"2D-Barcode","x":"50","y":"25","w":"25","Data":"card-0815","ErrorCorrectLevel":"2"},)"
      R"({"Slice":"K","Type":"Text","x":"5","y":"30","w":"40","h":"10","Data":"Hello","FontName":"DejaVu Sans","FontSize":"12"}])";
  const Reply r = Call(Job("PrintCard", "DrawOnly", kYmcK, draw));
  ASSERT_EQ(r.rc, 0) << r.text;
  auto f = Fields(r.text);
  EXPECT_EQ(f["RsltMsg"], "succeed");
  EXPECT_EQ(f["HexSrc"], "<none>");
  const std::string img = f["LocalImg"];
  ASSERT_FALSE(img.empty());
  struct stat st{};
  ASSERT_EQ(stat(img.c_str(), &st), 0) << img;
  EXPECT_EQ(st.st_mode & 0077, 0u);
  // The merged picture is a card-sized image Python opens.
  const std::string size = Shell("/usr/bin/python3 -c \"from PIL import Image;import sys;print(*Image.open(sys.argv[1]).size)\" '" +
                               img + "'");
  EXPECT_EQ(size, "2112 1324\n");
  const std::string codes = Shell("zbarimg -q '" + img + "' | sort");
  EXPECT_EQ(codes, "CODE-128:PLQ-4711\nQR-Code:card-0815\n");
}

struct RefusalCase {
  const char* request;
  int rc;
  const char* detail;
};

TEST_F(PrintJob, RefusalsCarryTheirCodesAndMessages) {
  const RefusalCase cases[] = {
      {R"({"Cmd":"PrintCard","Action":"Print"})", 10102, "Json key [Action:Print] is wrongful"},
      {R"({"Cmd":"PrintCard"})", 10304, "IsPrtConnection Fail"},
      {R"({"Cmd":"PrintCard","Action":"DrawOnly","RibbonEdit":{"RibbonFilm":{"FilmOffset":"43"}}})", 10405,
       "Parameter[RibbonEdit.RibbonFilm.FilmOffset] [43.00] is out of range[0,42.8]"},
      {R"({"Cmd":"PrintCard","Action":"DrawOnly","RibbonEdit":{"RibbonFilm":{"ImageOffset":"-1"}}})", 10405,
       "Parameter[RibbonEdit.RibbonFilm.ImageOffset] [-1.00] is out of range[0,42.8]"},
      {R"({"Cmd":"PrintCard","Action":"DrawOnly","Orientation":"Portrait"})", 10700,
       "Parameter[Orientation] Key Value Out of Range"},
      {R"({"Cmd":"PrintCard","Action":"DrawOnly","RibbonEdit":{"RibbonFilm":{"ColorSplit":"2"}}})", 10700,
       "Parameter[Rotate, ColorSplit, DataCompress] Key Value Out of Range"},
      {R"({"Cmd":"PrintCard","Action":"DrawOnly","RibbonEdit":{"CanvasCreation":[]}})", 10406,
       "No available canvas ID is found. Please check the field 'CanvasCreation'"},
      {R"({"Cmd":"PrintCard","Action":"DrawOnly","RibbonEdit":{"CanvasCreation":[{"Slice":"XK"}]}})", 10102,
       "The Key value of RibbonEdit.CanvasCreation.Slice[XK] is illegal"},
      {R"({"Cmd":"PrintCard","Action":"DrawOnly","RibbonEdit":{"CanvasCreation":[{"Slice":"K"}],"Draw":[]}})", 10400,
       "RibbonEdit has no elements"},
      {R"({"Cmd":"PrintCard","Action":"DrawOnly","RibbonEdit":{"CanvasCreation":[{"Slice":"K"}],)"
       R"("Draw":[{"Slice":"O","Type":"Rectangle"}]}})", 10401, "Create canvas <O> is null"},
      {R"({"Cmd":"PrintCard","Action":"DrawOnly","RibbonEdit":{"CanvasCreation":[{"Slice":"K"}],)"
       R"("Draw":[{"Slice":"K","Type":"Circle"}]}})", 10102, "Parameter out of range, illegal JSON key value passed in"},
      {R"({"Cmd":"PrintCard","Action":"DrawOnly","RibbonEdit":{"CanvasCreation":[{"Slice":"K"}],)"
       R"("Draw":[{"Slice":"K","Type":"Text","w":"10","h":"5","Data":"a","FontName":"DejaVu Sans","FontSize":"9"}]}})",
       10402, "The [RibbonEdit.Draw.Text.x] josn field is Empty."},
      {R"({"Cmd":"PrintCard","Action":"DrawOnly","RibbonEdit":{"CanvasCreation":[{"Slice":"K"}],)"
       R"("Draw":[{"Slice":"K","Type":"Text","Data":"a","FontName":"DejaVu Sans","FontSize":"9","IsBold":"6"}]}})",
       10700, "The key[RibbonEdit.Draw.Text.IsBold]:value[6] out of range."},
      {R"({"Cmd":"PrintCard","Action":"DrawOnly","RibbonEdit":{"CanvasCreation":[{"Slice":"K"}],)"
       R"("Draw":[{"Slice":"K","Type":"Image","x":"1","y":"1","w":"5","h":"5"}]}})", 10402,
       "Json Field 'RibbonEdit.Draw.Image.ImgBase64''RibbonEdit.Draw.Image.ImgLocal' is Empty"},
      {R"({"Cmd":"PrintCard","Action":"DrawOnly","RibbonEdit":{"CanvasCreation":[{"Slice":"K"}],)"
       R"("Draw":[{"Slice":"K","Type":"Rectangle","x":"1","y":"1","w":"2","h":"2",)"
       R"("ContentMove":{"Type":"CopyBlackOnly","To":"K"}}]}})", 10407,
       "Image Move to failed, please check [ContentMove|To] To<K>"},
      {R"({"Cmd":"PrintCard","Action":"DrawOnly","RibbonEdit":{"CanvasCreation":[{"Slice":"K"}],)"
       R"("Draw":[{"Slice":"K","Type":"Rectangle","x":"1","y":"1","w":"2","h":"2"}],)"
       R"("Rgn":[{"Slice":"K","Type":"add","x":"0","y":"0","w":"5","h":"5"}]}})", 103, ""},
      {R"({"Cmd":"PrintCard","Action":"DrawOnly","RibbonEdit":{"CanvasCreation":[{"Slice":"K"}],)"
       R"("Draw":[{"Slice":"K","Type":"Rectangle","x":"1","y":"1","w":"2","h":"2"}],)"
       R"("ImgAlgorithm":[{"Slice":"K","Lightness":"-256"}]}})", 10700,
       "The key[RibbonEdit.ImgAlgorithm.Lightness]:value[-256] out of range."},
  };
  for (const RefusalCase& c : cases) {
    const Reply r = Call(c.request);
    EXPECT_EQ(r.rc, c.rc) << c.request << "\n" << r.text;
    auto f = Fields(r.text);
    EXPECT_EQ(f["Cmd"], "PrintCard") << c.request;
    EXPECT_EQ(f["DetailMsg"], *c.detail ? std::string(c.detail) : std::string("<none>")) << c.request;
    EXPECT_EQ(f["LocalImg"], "") << c.request;
  }
}

TEST_F(PrintJob, BadRotateBuildsNoReplyAndTheNextReplyCarriesTheDetail) {
  const Reply r = Call(Job("PrintCard", "DrawOnly", kYmcK, kRects, R"("Rotate":"90",)"));
  EXPECT_EQ(r.rc, 10700);
  EXPECT_EQ(r.text, "");
  const Reply next = Call(R"({"Cmd":"DrawText_SetFont","FontName":"DejaVu Sans","FontSize":"10"})");
  EXPECT_EQ(next.rc, 0) << next.text;
  auto f = Fields(next.text);
  EXPECT_EQ(f["Cmd"], "DrawText_SetFont");
  EXPECT_EQ(f["DetailMsg"], "The key[Rotate]:value[90] out of range.");
  const Reply missing = Call(R"({"Cmd":"DrawText_SetFont","FontName":"No Such Face Anywhere","FontSize":"10"})");
  EXPECT_NE(missing.rc, 0);
  EXPECT_EQ(Call(R"({"Cmd":"DrawText_SetFont","FontSize":"10"})").rc, 10402);
}

// An empty font name says so in the reply and in the log.
TEST_F(PrintJob, EmptyFontNameIsNamedInTheReplyAndTheLog) {
  const auto logged = [] {
    return Lines(Shell("grep -rhE -- 'The font name is empty \\[SysErr:-?[0-9]+ ErrCode:10402\\]' '" + g_dir + "'"))
        .size();
  };
  const size_t before = logged();
  for (const char* request : {R"({"Cmd":"DrawText_SetFont","FontName":"","FontSize":"10"})",
                              R"({"Cmd":"DrawText_SetFont","FontSize":"10"})"}) {
    // Another detail first, so that an earlier one cannot stand in for this one.
    ASSERT_EQ(Call(R"({"Cmd":"PrintCard","Action":"Print"})").rc, 10102);
    const Reply r = Call(request);
    EXPECT_EQ(r.rc, 10402) << request;
    auto f = Fields(r.text);
    EXPECT_EQ(f["Cmd"], "DrawText_SetFont") << request;
    EXPECT_EQ(f["DetailMsg"], "The font name is empty") << request;
  }
  EXPECT_EQ(logged(), before + 2);
}

TEST_F(PrintJob, ToPrnFileFramesTheDrawnPanels) {
  Open(0);  // VQ4100: a mirror series
  // Where the rectangles are on the card: from the merged picture.
  const Reply d = Call(Job("PrintCard", "DrawOnly", R"([{"Slice":"K"}])",
                           R"([{"Slice":"K","Type":"Rectangle","x":"10","y":"10","w":"20","h":"10"}])"));
  ASSERT_EQ(d.rc, 0) << d.text;
  const std::string box = Shell(
      "/usr/bin/python3 -c \"from PIL import Image;import sys\nim=Image.open(sys.argv[1]).convert('L')\n"
      "b=im.point(lambda v:255 if v<128 else 0).getbbox();print(im.size[0],b[0],b[2]-1,b[1],b[3]-1)\" '" +
      Fields(d.text)["LocalImg"] + "'");
  int W = 0, x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  ASSERT_EQ(std::sscanf(box.c_str(), "%d %d %d %d %d", &W, &x0, &x1, &y0, &y1), 5) << box;

  for (const char* compress : {"0", "1"}) {
    const Reply r = Call(Job("PrintCard", "ToPrnFile", kYmcK, kRects,
                             "", std::string(R"("DataCompress":")") + compress + R"(","ColorSplit":"1")"));
    ASSERT_EQ(r.rc, 0) << r.text;
    auto f = Fields(r.text);
    EXPECT_EQ(f["RsltMsg"], "succeed");
    EXPECT_EQ(f["HexSrc"], "<none>");
    const std::string prn = f["LocalImg"];
    ASSERT_NE(prn.find("/DrawImg/VTPQ5x_pid"), std::string::npos) << prn;
    struct stat st{};
    ASSERT_EQ(lstat(prn.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const auto frames = Frames(prn);
    // Plain files grow job after job: the second job's frames follow the first's.
    ASSERT_EQ(frames.size(), compress[0] == '0' ? 4u : 8u) << Shell("/usr/bin/python3 " PRN_FRAMES " '" + prn + "' 2>&1");
    const size_t at = compress[0] == '0' ? 0 : 4;
    const char* names[] = {"Yellow", "Magenta", "Cyan", "Black"};
    for (size_t i = 0; i < 4; ++i) {
      std::istringstream in(frames[at + i]);
      std::string code, name;
      int h, w, split, x, comp, erase, type;
      in >> code >> name >> h >> w >> split >> x >> comp >> erase >> type;
      EXPECT_EQ(code, "80010000");
      EXPECT_EQ(name, names[i]);
      EXPECT_EQ(w, 2112);
      EXPECT_EQ(h, 1324);
      EXPECT_EQ(split, 1);
      EXPECT_EQ(x, 0);
      EXPECT_EQ(comp, compress[0] - '0');
      EXPECT_EQ(erase, 0);
      EXPECT_EQ(type, 1);
      if (i == 3) {
        // Mirrored before extraction: column c of the card is column W-1-c.
        int c0, c1, r0, r1, inked, mx;
        in >> c0 >> c1 >> r0 >> r1 >> inked >> mx;
        EXPECT_EQ(c0, W - 1 - x1);
        EXPECT_EQ(c1, W - 1 - x0);
        EXPECT_EQ(r0, y0);
        EXPECT_EQ(r1, y1);
        EXPECT_EQ(inked, (x1 - x0 + 1) * (y1 - y0 + 1));
      }
    }
    // The red rectangle is magenta and yellow, no cyan.
    EXPECT_EQ(frames[at].find("none"), std::string::npos) << frames[at];
    EXPECT_EQ(frames[at + 1].find("none"), std::string::npos) << frames[at + 1];
    EXPECT_NE(frames[at + 2].find("none"), std::string::npos) << frames[at + 2];
  }
}

TEST_F(PrintJob, M420QeSendsPrintModeBeforeEachPanelAndReleasesTheLockOnAFault) {
  vtsim::PrinterSim& sim = Open(2);
  const std::string slices = R"([{"Slice":"YMC","PrnDirRes":"600"},{"Slice":"K"}])";
  const Reply r = Call(Job("PrintCard", "ToPrinter", slices, kRects));
  ASSERT_EQ(r.rc, 0) << r.text;
  auto f = Fields(r.text);
  EXPECT_EQ(f["RsltMsg"], "succeed");
  EXPECT_EQ(f["HexSrc"], "<none>");
  std::vector<std::string> order;
  for (const auto& q : sim.Requests())
    if (q.name.find("Print") == 0 || q.name == "PrtTransfer" || q.name == "MoveCard") order.push_back(q.name);
  // Panels M and C match no slice name beginning with their id.
  const std::vector<std::string> want = {"PrintYMCSettings", "PrintCard", "PrintCard",
                                         "PrintCard",        "PrintKSettings", "PrintCard"};
  EXPECT_EQ(order, want);
  auto ymc = sim.Requests("PrintYMCSettings");
  ASSERT_EQ(ymc.size(), 1u);
  EXPECT_EQ(ymc[0].Field("ImageVerlLength"), 636);
  EXPECT_EQ(ymc[0].Field("ImageHorlLength"), 2024);
  EXPECT_EQ(ymc[0].Field("PrintMode"), 2);
  auto k = sim.Requests("PrintKSettings");
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0].Field("ImageHorlLength"), 1012);
  EXPECT_EQ(k[0].Field("PrintMode"), 1);
  // The direct series writes no erase value for black panels, and no PrtTransfer.
  EXPECT_TRUE(sim.Requests("PrtTransfer").empty());

  // The second frame's answer is damaged: the job ends with the check's
  // code, the third frame is not sent, and the lock is free again.
  sim.Reset();
  sim.SetState("RbnType", 1);
  sim.QueueFaultFor("PrintCard", {vtsim::Fault::None, 0, false});
  sim.QueueFaultFor("PrintCard", {vtsim::Fault::BadDataSum, 0, false});
  const Reply failed = Call(Job("PrintCard", "ToPrinter", slices, kRects));
  EXPECT_EQ(failed.rc, 60105) << failed.text;
  EXPECT_EQ(sim.Requests("PrintCard").size(), 2u);
  std::thread other([&] {
    const Reply s = Call(R"({"Cmd":"GetPrtStatus"})");
    EXPECT_EQ(s.rc, 0) << s.text;
  });
  other.join();
  EXPECT_EQ(Call(Job("PrintCard", "ToPrinter", slices, kRects)).rc, 0);
}

TEST_F(PrintJob, Vq4100TransfersAfterThePrint) {
  vtsim::PrinterSim& sim = Open(0);
  const Reply r = Call(Job("PrintCard", "ToPrinter", R"([{"Slice":"K"}])",
                           R"([{"Slice":"K","Type":"Rectangle","x":"1","y":"1","w":"5","h":"5"}])",
                           "", R"("TransferMode":"0","FilmOffset":"1")"));
  ASSERT_EQ(r.rc, 0) << r.text;
  std::vector<std::string> order;
  for (const auto& q : sim.Requests())
    if (q.name == "PrintCard" || q.name == "PrtTransfer") order.push_back(q.name);
  // One K panel of the YMCKO ribbon (no YMC slice, no O slice), then the transfer.
  EXPECT_EQ(order, (std::vector<std::string>{"PrintCard", "PrtTransfer"}));
  EXPECT_TRUE(sim.Requests("MoveCard").empty());  // TransferMode 0 moves nothing
}

// The card moves around the transfer and the wait for the end of the print,
// against a printer whose transfers, moves and prints finish by the next
// status read: no wait of the library has to poll twice.
struct TransferCase {
  int series;  // index of Open()
  const char* transferMode;
  std::vector<std::string> order;
};

// Print frames, transfers with their Action, moves with their MovePos, flips.
std::vector<std::string> CardSteps(const std::vector<vtsim::Request>& requests) {
  std::vector<std::string> out;
  for (const auto& q : requests) {
    if (q.name == "PrintCard") out.push_back("PrintCard");
    else if (q.name == "PrtTransfer") out.push_back("PrtTransfer(" + std::to_string(q.Field("Action")) + ")");
    else if (q.name == "MoveCard") out.push_back("MoveCard(" + std::to_string(q.Field("MovePos")) + ")");
    else if (q.name == "TurnoverCard") out.push_back("TurnoverCard(" + std::to_string(q.Field("Action")) + ")");
  }
  return out;
}

TEST_F(PrintJob, TransferModesMoveTheCardAroundThePrintAndTheJobWaitsForItsEnd) {
  const TransferCase cases[] = {
      // Empty transfer first, the card back to the print position, then the print.
      {0, "1", {"PrtTransfer(1)", "MoveCard(1)", "PrintCard", "PrintCard", "PrintCard", "PrintCard", "PrtTransfer(0)"}},
      // The print, the card back to the print position, then an empty transfer.
      {0, "2", {"PrintCard", "PrintCard", "PrintCard", "PrintCard", "PrtTransfer(0)", "MoveCard(1)", "PrtTransfer(1)"}},
      {0, "0", {"PrintCard", "PrintCard", "PrintCard", "PrintCard", "PrtTransfer(0)"}},
      // T710 turns the card over instead of moving it.
      {1, "1", {"PrtTransfer(1)", "TurnoverCard(1)", "PrintCard", "PrintCard", "PrintCard", "PrintCard", "PrtTransfer(0)"}},
      {1, "2", {"PrintCard", "PrintCard", "PrintCard", "PrintCard", "PrtTransfer(0)", "TurnoverCard(1)", "PrtTransfer(1)"}},
      // A direct printer prints as the panels come: no transfer, no move.
      {2, "1", {"PrintCard", "PrintCard", "PrintCard", "PrintCard"}},
  };
  for (const TransferCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.series) + " TransferMode " + c.transferMode);
    vtsim::PrinterSim& sim = Open(c.series);
    sim.SetState("CardPos", 1);  // a card waits at the print position
    const Reply r = Call(Job("PrintCard", "ToPrinter", kYmcK, kRects, R"("SyncType":"1","Timeout":"30000",)",
                             std::string(R"("TransferMode":")") + c.transferMode + R"(")"));
    ASSERT_EQ(r.rc, 0) << r.text;
    auto f = Fields(r.text);
    EXPECT_EQ(f["RsltMsg"], "succeed");
    EXPECT_EQ(f["HexSrc"], "<none>");
    const auto requests = sim.Requests();
    EXPECT_EQ(CardSteps(requests), c.order);
    // The print-end wait reads the status after the last step and finds it done.
    size_t last = 0;
    for (size_t i = 0; i < requests.size(); ++i)
      if (requests[i].name == "PrintCard" || requests[i].name == "PrtTransfer") last = i;
    ASSERT_LT(last + 1, requests.size());
    EXPECT_EQ(requests.back().name, "GetPrtStatus");
    EXPECT_EQ(sim.State("PrintBuff"), 2);
    EXPECT_EQ(sim.State("MainStatus"), 0x0102004D);
    if (c.series == 0) {
      // Every transfer ends with the card at position 2, the move's wait found it at 1.
      EXPECT_EQ(sim.State("CardPos"), 2);
      EXPECT_EQ(sim.State("CardStatus"), 0x280);
    }
    TearDown();
    SetUp();
  }
}

TEST_F(PrintJob, PrintEndWaitTimesOutWhileThePrinterIsStillPrinting) {
  for (int series : {0, 2}) {
    vtsim::PrinterSim& sim = Open(series);
    sim.SetActionReads(1000);  // the print does not end while the job looks
    const size_t before = sim.RequestCount();
    // A negative limit ends the wait after its first unfinished read.
    const Reply r = Call(Job("PrintCard", "ToPrinter", R"([{"Slice":"K"}])",
                             R"([{"Slice":"K","Type":"Rectangle","x":"1","y":"1","w":"5","h":"5"}])",
                             R"("SyncType":"1","Timeout":"-1",)"));
    EXPECT_EQ(r.rc, 10332) << r.text;
    auto f = Fields(r.text);
    EXPECT_NE(f["HexSrc"], "<none>") << r.text;  // the unfinished status read
    const auto requests = sim.Requests();
    ASSERT_GT(requests.size(), before);
    EXPECT_EQ(requests.back().name, "GetPrtStatus");
    EXPECT_EQ(requests[requests.size() - 2].name, series == 0 ? "PrtTransfer" : "PrintCard");
    EXPECT_EQ(sim.State("MainStatus"), 2);  // still printing
    // Without SyncType the job does not wait at all.
    sim.Reset();
    sim.SetState("RbnType", 1);
    const Reply nowait = Call(Job("PrintCard", "ToPrinter", R"([{"Slice":"K"}])",
                                  R"([{"Slice":"K","Type":"Rectangle","x":"1","y":"1","w":"5","h":"5"}])"));
    EXPECT_EQ(nowait.rc, 0) << nowait.text;
    EXPECT_NE(sim.Requests().back().name, "GetPrtStatus");
    TearDown();
    SetUp();
  }
}

TEST_F(PrintJob, T710EraseFramesCarryTheEraseCodeAndNamesOnly) {
  vtsim::PrinterSim& sim = Open(1);
  const Reply r = Call(Job("RibbonErase", "ToPrinter", kYmcK, kRects, R"("SyncType":"1",)"));
  ASSERT_EQ(r.rc, 0) << r.text;
  EXPECT_EQ(Fields(r.text)["Cmd"], "RibbonErase");
  std::vector<std::string> names;
  for (const auto& q : sim.Requests()) {
    if (q.code == std::vector<uint8_t>{0x1B, 0x44, 0x20, 0x00}) {
      ASSERT_GE(q.data.size(), 24u);
      names.push_back(std::string(reinterpret_cast<const char*>(q.data.data()), strnlen(reinterpret_cast<const char*>(q.data.data()), 8)));
      EXPECT_EQ(q.data[18], 1);  // an empty EraseMode erases with 1
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"EraseY", "EraseM", "EraseC", "EraseK"}));
  EXPECT_TRUE(sim.Requests("RibbonErase").empty());
  EXPECT_TRUE(sim.Requests("PrtTransfer").empty());

  // EraseMode 0 keeps the table's code; a print job afterwards too.
  const Reply plain = Call(Job("RibbonErase", "ToPrinter", kYmcK, kRects,
                               "", R"("EraseMode":"0")"));
  ASSERT_EQ(plain.rc, 0) << plain.text;
  EXPECT_EQ(sim.Requests("RibbonErase").size(), 4u);
  ASSERT_EQ(Call(Job("PrintCard", "ToPrinter", kYmcK, kRects)).rc, 0);
  EXPECT_EQ(sim.Requests("PrintCard").size(), 4u);
}

}  // namespace

namespace {

TEST_F(PrintJob, EraseAcceptsAnySliceAndImagesComeFromRegularFilesOnly) {
  // The erase job checks no slice names; DrawOnly still merges.
  const Reply e = Call(Job("RibbonErase", "DrawOnly", R"([{"Slice":"X"}])",
                           R"([{"Slice":"X","Type":"Rectangle","x":"1","y":"1","w":"5","h":"5"}])"));
  ASSERT_EQ(e.rc, 0) << e.text;
  auto f = Fields(e.text);
  EXPECT_EQ(f["Cmd"], "RibbonErase");
  EXPECT_FALSE(f["LocalImg"].empty());
  // A FIFO named like a picture is refused at once instead of blocking the job.
  const std::string fifo = g_dir + "/pipe.png";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const Reply p = Call(Job("PrintCard", "DrawOnly", R"([{"Slice":"K"}])",
                           R"([{"Slice":"K","Type":"Image","x":"1","y":"1","w":"5","h":"5","ImgLocal":")" + fifo +
                               R"("}])"));
  EXPECT_NE(p.rc, 0);
  EXPECT_NE(Fields(p.text)["DetailMsg"].find("can't be access"), std::string::npos) << p.text;
  unlink(fifo.c_str());
}

}  // namespace

namespace {

// A job the printer refuses carries the exchange that refused it, as the
// card commands do: the status check's frames, or the head of the panel
// frame whose answer refused it with that answer. Print and erase alike
// (an erase does not check its frames' answers).
TEST_F(PrintJob, RefusedJobsCarryTheRefusingExchangeInHex) {
  for (const char* cmd : {"PrintCard", "RibbonErase"}) {
    for (const char* state : {"cover-open", "busy", "refused-panel"}) {
      if (std::string(cmd) == "RibbonErase" && std::string(state) == "refused-panel") continue;
      vtsim::PrinterSim& sim = Open(1);
      if (std::string(state) == "refused-panel") {
        vtsim::FaultSpec f;
        f.fault = vtsim::Fault::BadDataSum;
        sim.QueueFaultFor(cmd, f);
      } else {
        ASSERT_TRUE(sim.SetNamedState(state));
      }
      const Reply r = Call(Job(cmd, "ToPrinter", kYmcK, kRects));
      EXPECT_NE(r.rc, 0) << cmd << " " << state << " " << r.text;
      auto f = Fields(r.text);
      EXPECT_EQ(f["Cmd"], cmd);
      EXPECT_NE(f["HexSrc"], "<none>") << cmd << " " << state << " " << r.text;
      EXPECT_NE(f["HexRev"], "<none>") << cmd << " " << state << " " << r.text;
      TearDown();
      SetUp();
    }
  }
}

}  // namespace
