// The card-face functions of the real library, judged by the requests that
// reach its JSON entry: a private copy of the library folder logs at level 4
// in plain text, and each "[Json Info]" request is compared by Python with
// an object built there independently (member order kept, Base64 by Python).
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <cjson/cJSON.h>

#include "OwnNetns.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// A file that cannot be read gives an empty string. In the suite set-up that surfaces as the level
// tag not being found.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The loaded copy and its folder. There is one for the whole process, filled by the suite set-up
// and shared by every test of the fixture.
struct Library {
  std::string dir;  // the private copy, logging under dir + "/tmp"
  void* so = nullptr;
  template <class F>
  F Sym(const char* name) {
    // dlsym knows nothing of types, so the caller names the function type. A name the library does
    // not export is reported here by that name.
    F f = reinterpret_cast<F>(dlsym(so, name));
    EXPECT_TRUE(f) << name;
    return f;
  }
};

// A function-local static, so the object exists at its first use. Its handle is null until the
// suite set-up has loaded the library.
Library& Lib() {
  static Library lib;
  return lib;
}

// The header's declaration gives only the type: inside decltype it is never evaluated, so the test
// needs no link against the library. The address comes from the private copy through dlsym. Using
// VT with a function the header does not declare therefore fails at compile time.
#define VT(name) Lib().Sym<decltype(&::name)>(#name)

// Each test starts with an initialised library, an empty log folder and a fresh card face. It
// makes its calls, then asks Requests() for what was sent. That call shuts the library down to
// complete the log, so it has to come after the last library call of a test.
class CardFace : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    simnet::OwnNetworkNamespace();
    Library& l = Lib();
    if (l.so) return;
    char tmpl[] = "/tmp/pq5x_face_XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    l.dir = tmpl;
    fs::create_directories(l.dir + "/lib");
    fs::create_directories(l.dir + "/tmp");
    // Only the regular files at the top of the folder are taken; the iterator does not go into
    // subfolders. The copy leaves the configuration in the build folder as it is when the level is
    // changed below.
    for (const auto& e : fs::directory_iterator(PQ5X_LIBDIR))
      if (e.is_regular_file()) fs::copy_file(e.path(), l.dir + "/lib/" + e.path().filename().string());
    const std::string xml = l.dir + "/lib/VTPQ5x.xml";
    std::string text = ReadFile(xml);
    // The level is changed by plain text search, so the tag must stand in the XML exactly like
    // this. Both tags have 16 characters, the count handed to replace. If the default level in the
    // XML changes, the assertion below stops the suite instead of letting it run without request
    // lines.
    const size_t at = text.find("<Level>3</Level>");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 16, "<Level>4</Level>");
    std::ofstream(xml, std::ios::binary | std::ios::trunc) << text;
    // Set before the library is loaded, so its log goes below the private folder from the start,
    // where ClearLogs and LogText look for it.
    setenv("TMPDIR", (l.dir + "/tmp").c_str(), 1);
    // RTLD_NOW makes an unresolved symbol fail here, with the text of dlerror, and not in the
    // middle of some test. RTLD_LOCAL keeps the library's symbols out of the global scope, which
    // is enough because each call goes through dlsym.
    l.so = dlopen((l.dir + "/lib/libVTPQ5x.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(l.so) << dlerror();
  }
  static void TearDownTestSuite() {
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the suite.
    std::error_code ec;
    fs::remove_all(Lib().dir, ec);
  }
  void SetUp() override {
    ASSERT_TRUE(Lib().so);
    // Cleared before the initialisation, so that the log read at the end holds this test's
    // requests alone. Left-over lines of an earlier test would upset the counts.
    ClearLogs();
    char msg[256] = {};
    int len = sizeof msg;
    // The 11 is the length of the option text without its closing zero. The flag below is set only
    // once this call has succeeded, so TearDown does not clear a library that never came up.
    ASSERT_EQ(VT(VTPQ5x_Lib_Init)("|LogInit:2|", 11, msg, &len), 0u) << msg;
    inited = true;
    ASSERT_EQ(VT(VTPQ5x_CreateCardFaceContext)(0, 0, &face), 0);
  }
  void TearDown() override {
    // Whatever LogText has already released is skipped here: it leaves the device list empty, the
    // face 0 and the flag false. The servers go after the library is cleared, because its
    // connections lead to them, and before the simulators, because each server was built on a
    // reference to one.
    if (face) VT(VTPQ5x_DeleteCardFaceContext)(face);
    for (auto h : devices) VT(VTPQ5x_DisconnDev)(h);
    if (inited) EXPECT_EQ(VT(VTPQ5x_Lib_Clear)(), 0u);
    servers.clear();
    sims.clear();
  }
  static void ClearLogs() {
    std::error_code ec;
    // Removes what is in the folder but not the folder itself, since TMPDIR goes on pointing to
    // it.
    for (const auto& e : fs::directory_iterator(Lib().dir + "/tmp", ec)) fs::remove_all(e.path(), ec);
  }
  // Clears the library (its log is then complete) and gives the log text.
  std::string LogText() {
    // Releases in another order than TearDown, devices before the face, and resets each member as
    // it goes, so that TearDown does not release anything a second time.
    for (auto h : devices) VT(VTPQ5x_DisconnDev)(h);
    devices.clear();
    if (face) VT(VTPQ5x_DeleteCardFaceContext)(face);
    face = 0;
    EXPECT_EQ(VT(VTPQ5x_Lib_Clear)(), 0u);
    inited = false;
    std::string log;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(Lib().dir + "/tmp", ec))
      if (e.is_regular_file() && e.path().extension() == ".txt") log += ReadFile(e.path().string());
    return log;
  }
  // The requests the JSON entry received, in order.
  Strings Requests() {
    // The text is kept in log_ because a test may search it again afterwards. A second LogText
    // would clear a library that is already cleared.
    log_ = LogText();
    const std::string& log = log_;
    Strings out;
    const std::string mark = "[Json Info]: ";
    // Each request is the text between the mark and the length that follows it. From "[Json Info]:
    // {"Cmd":"X"}, nCmdLen:11" the search steps over the 13 characters of the mark, finds the end
    // and keeps {"Cmd":"X"}. It resumes at that end, so the next mark found belongs to the next
    // request.
    for (size_t at = log.find(mark); at != std::string::npos; at = log.find(mark, at)) {
      at += mark.size();
      const size_t end = log.find(", nCmdLen:", at);
      // A last request without its length is dropped, not kept cut off, and so shows up as a wrong
      // count.
      if (end == std::string::npos) break;
      out.push_back(log.substr(at, end - at));
      at = end;
    }
    return out;
  }
  // The requests whose "Cmd" is cmd ("" for those without one).
  static Strings WithCmd(const Strings& all, const std::string& cmd) {
    Strings out;
    for (const auto& r : all) {
      cJSON* root = cJSON_Parse(r.c_str());
      const cJSON* c = root ? cJSON_GetObjectItem(root, "Cmd") : nullptr;
      // Copied into a string before the tree is deleted, because valuestring belongs to the tree.
      // A missing or non-text member gives "", which is how a caller asks for requests without a
      // command. Text that does not parse is left out even then, by the check of root below.
      const std::string name = cJSON_IsString(c) ? c->valuestring : "";
      if (root && name == cmd) out.push_back(r);
      cJSON_Delete(root);
    }
    return out;
  }
  // Unlike WithCmd this keeps one entry for every request, "-" where there is no command or the
  // text does not parse, so positions in the result are positions in the order of sending.
  static Strings Cmds(const Strings& all) {
    Strings out;
    for (const auto& r : all) {
      cJSON* root = cJSON_Parse(r.c_str());
      const cJSON* c = root ? cJSON_GetObjectItem(root, "Cmd") : nullptr;
      out.push_back(cJSON_IsString(c) ? c->valuestring : "-");
      cJSON_Delete(root);
    }
    return out;
  }
  VTPQ5x_HANDLE Open(const char* series, int n) {
    // Both are held by pointer, so a simulator stays where it is when the vector grows and the
    // server's reference to it remains valid. After the call sims.back() is the simulator of this
    // printer, which a test can use to change its state.
    sims.push_back(std::make_unique<vtsim::PrinterSim>());
    sims.back()->SetSeries(series);
    servers.push_back(std::make_unique<vtsim::SimTcpServer>(*sims.back()));
    const std::string ipPort = "127.0.0.1:" + std::to_string(servers.back()->Port());
    VTPQ5x_HANDLE h = 0;
    EXPECT_EQ(VT(VTPQ5x_ConnNetworkDev)(n, ipPort.c_str(), &h), 0);
    devices.push_back(h);
    return h;
  }

  VTPQ5x_HANDLE face = 0;
  bool inited = false;
  std::string log_;  // the log read by Requests()
  std::vector<VTPQ5x_HANDLE> devices;
  std::vector<std::unique_ptr<vtsim::PrinterSim>> sims;
  std::vector<std::unique_ptr<vtsim::SimTcpServer>> servers;
};

// Python compares each request with the object its expression builds; the
// expressions see "b64" (base64 of bytes, as text). An object with a key
// twice is refused. Prints "ok" or what differs, one line a request.
Strings PyCompare(const Strings& requests, const Strings& expressions) {
  char dir[] = "/tmp/pq5x_facecmp_XXXXXX";
  // The failure is returned as a result line that is not "ok", so the caller's comparison fails
  // and shows the reason.
  if (!mkdtemp(dir)) return {"<no temp dir>"};
  for (size_t i = 0; i < requests.size(); ++i)
    std::ofstream(std::string(dir) + "/" + std::to_string(i) + ".json", std::ios::binary) << requests[i];
  // The requests lie in files named by their index, 0.json, 1.json and so on, and the script pairs
  // each with the expression at the same index.
  std::ofstream script(std::string(dir) + "/cmp.py");
  script << "import base64, json, sys, os\n"
            "def b64(b): return base64.b64encode(b).decode()\n"
            "def pairs(p):\n"
            "  keys=[k for k,_ in p]\n"
            "  if len(keys)!=len(set(keys)): raise ValueError('duplicate key')\n"
            "  return dict(p)\n"
            "want=[\n";
  // An expression goes in as Python source, which is why the tests write single quotes and may
  // call b64. A C++ "\\x89" arrives as \x89 and is turned into the byte by Python.
  for (const auto& e : expressions) script << "  " << e << ",\n";
  // The two sides are compared as dumped text, because Python dictionaries are equal whatever the
  // order of their members: {'a':1,'b':2} and {'b':2,'a':1} would pass as equal but dump
  // differently. The loop runs over the expressions, so a missing request is printed as unreadable
  // while a surplus one goes unnoticed. Callers check the count first for that reason.
  script << "]\n"
            "d=sys.argv[1]\n"
            "for i,w in enumerate(want):\n"
            "  try:\n"
            "    g=json.load(open(os.path.join(d,str(i)+'.json'),encoding='utf-8'),object_pairs_hook=pairs)\n"
            "  except Exception as x:\n"
            "    print('unreadable',i,x); continue\n"
            "  a,b=json.dumps(g),json.dumps(w)\n"
            "  print('ok' if a==b else 'got '+a+' want '+b)\n";
  // Closed before Python starts; otherwise part of the script could still be in the stream's
  // buffer.
  script.close();
  Strings out;
  const std::string cmd = std::string("python3 ") + dir + "/cmp.py " + dir;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    // A longer line would arrive as several entries. Only a mismatch prints that much, and the
    // result then still differs from the expected list.
    char line[1 << 16];
    while (fgets(line, sizeof line, p)) {
      std::string l(line);
      if (!l.empty() && l.back() == '\n') l.pop_back();
      out.push_back(l);
    }
    pclose(p);
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return out;
}

// Comparing the whole list with this one, and not counting successes, makes a failing test print
// the differing objects.
Strings Oks(size_t n) { return Strings(n, "ok"); }

// The request members around "RibbonEdit" for a preview of type 0.
std::string Face(const std::string& ribbonEdit, const std::string& cmd = "PrintCard", const std::string& head = "") {
  // An empty command leaves the member out altogether, as in a request without one. The head goes
  // between Rotate and RibbonEdit and has to bring its own leading comma. Places matter here,
  // because member order is part of the comparison.
  return "{" + (cmd.empty() ? std::string() : "'Cmd':'" + cmd + "',") +
         "'Orientation':'','Action':'DrawOnly','Rotate':''" + head + ",'RibbonEdit':" + ribbonEdit + "}";
}

std::string Film(const std::string& erase = "0", const std::string& extra = "") {
  // The extra members follow EraseMode inside the object and start with a comma. In these tests
  // previews carry erase mode 0, the direct prints 1.
  return "'RibbonFilm':{'ColorSplit':'','DataCompress':'','FilmOffset':'','ImageOffset':'','EraseMode':'" + erase +
         "'" + extra + "}";
}

TEST_F(CardFace, TextElementsTakePendingStylesOnce) {
  auto draw = VT(VTPQ5x_DrawText);
  // The second argument of the setters decides how long a value lasts: 1 makes it pending for the
  // next element, 0 keeps it for all later ones. So the first text is drawn in 0x10, 0x20, 0x30,
  // sent as "16,32,48" with the top byte dropped, and the following ones in "255,255,255",
  // although the lasting colour was set second.
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextColor)(face, 1, static_cast<int>(0xFF102030u)), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextColor)(face, 0, 0x00FFFFFF), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextFontSize)(face, 0, 12.5), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextFontSize)(face, 1, 8), 0);
  // This fixes both the value and the unit, which is sent as "2". The next call replaces only the
  // value, so the texts carry 0.35 and not 0.20 with that unit still in place.
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextCharSpacingByMM)(face, 0, 0.2), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextCharSpacing)(face, 0, 0.35), 0);  // keeps the unit
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextLineSpacing)(face, 1, 1.5), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextRotation)(face, 0, 90, 4), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextBold)(face, 1, 1), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextAutoLineFeed)(face, 0, 1), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextStrMode)(face, 0, 2), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextNoPadding)(face, 1, 3), 0);
  ASSERT_EQ(draw(face, "K", 1, 2, 0, 0, "first %s"), 0);
  // A pending spacing in pixels is consumed by the next text only.
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextCharSpacingByPx)(face, 1, 3), 0);
  // Pixels go out without decimals and with unit "0", hence ",3" here, and the third text is back
  // at ",0.35" with unit "2". The part before the comma is the line spacing, which only the first
  // text had pending.
  ASSERT_EQ(draw(face, "K", 10, 2, 30, 4, "second"), 0);
  // A width or height of 0 leaves its member out of a text: this one has 'w' but no 'h', the first
  // has neither, the second has both.
  ASSERT_EQ(draw(face, "K", 0, 0, 5, 0, "third"), 0);
  // A null text changes nothing, the pending style included.
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextItalic)(face, 1, 1), 0);
  // The refused call must not use up the italic style, which is why the fourth text, and only that
  // one, is expected with IsItalic "1".
  EXPECT_EQ(draw(face, "K", 0, 0, 0, 0, nullptr), 100);
  ASSERT_EQ(draw(face, "K", 0, 0, 0, 0, "fourth"), 0);
  char path[512] = {};
  int len = sizeof path;
  // The result is not checked, because no printer is bound in this test. The request is logged all
  // the same, and that is what the test judges.
  VT(VTPQ5x_PreviewCFC)(face, 0, path, &len);
  const Strings got = WithCmd(Requests(), "PrintCard");
  ASSERT_EQ(got.size(), 1u);
  // The parameters are the members that differ between the four texts. The fixed ones, such as the
  // rotation 90 with anchor 4, come from lasting setters and have to be the same in each of them.
  // The "%s" in the first text shows that the text is not taken as a format.
  auto text = [](const std::string& xy, const std::string& color, const std::string& size,
                 const std::string& spacing, const std::string& unit, const std::string& bold,
                 const std::string& pad, const std::string& italic, const std::string& data) {
    return "{'Type':'Text','Slice':'K'," + xy + ",'Color':'" + color + "','FontName':'','FontSize':'" + size +
           "','Spacing':'" + spacing + "','CharSpacingUnit':'" + unit + "','Rotate':'90','AnchorPoint':'4','IsBold':'" +
           bold + "','IsItalic':'" + italic + "','Decorate':'0,1','StrMode':'Char','NoPadding':'" + pad +
           "','Data':'" + data + "','ContentMove':{'Type':'','To':''}}";
  };
  const std::string want = Face(
      "{'CanvasCreation':[{'Slice':'K','PrnDirRes':''}],'Draw':[" +
      text("'x':'1.00','y':'2.00'", "16,32,48", "8.00", "1.50,0.35", "2", "1", "3", "", "first %s") + "," +
      text("'x':'10.00','y':'2.00','w':'30.00','h':'4.00'", "255,255,255", "12.50", ",3", "0", "", "", "", "second") +
      "," + text("'x':'0.00','y':'0.00','w':'5.00'", "255,255,255", "12.50", ",0.35", "2", "", "", "", "third") + "," +
      text("'x':'0.00','y':'0.00'", "255,255,255", "12.50", ",0.35", "2", "", "", "1", "fourth") +
      "],'ImgAlgorithm':['']," + Film() + "}");
  EXPECT_EQ(PyCompare(got, {want}), Oks(1));
}

TEST_F(CardFace, CodesImagesRectanglesAndRegions) {
  // The low byte is the last of the three numbers sent, so 0x0000FF becomes "0,0,255". Being a
  // lasting value, it appears in all three codes.
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetCodeColor)(face, 0, 0x0000FF), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetBarCodeEcLvl)(face, 1, 2), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetBarCodeExpl)(face, 1, 1), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetCodeRotation)(face, 1, 180, 1), 0);
  auto code = VT(VTPQ5x_DrawBarCode);
  // The 1D code takes the pending explanation and leaves the level; the 2D
  // code then takes the level.
  ASSERT_EQ(code(face, "K", 0, 0, 0, 0, 20, "123"), 0);
  // The types used here fall on both sides: 20 is sent as a 1D code, 58 and 84 as 2D codes. The
  // pending rotation of 180 was already used by the first code, so both 2D codes are expected
  // without one.
  ASSERT_EQ(code(face, "K", 1, 1, 10, 10, 58, "qr"), 0);
  ASSERT_EQ(code(face, "K", 1, 1, 10, 10, 84, "qr2"), 0);

  // Images: a pending content move and rotation go to the first image only;
  // a rectangle consumes a pending rotation of the image style.
  const std::string bytes("\x89PNG\r\n\x1a\n\x00\x01", 10);
  // The target canvas "M" enters the canvas list through this call alone. Nothing is drawn on it,
  // yet the list expects K, M, YMC, in the order in which they were first named.
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetImageContentMove)(face, 1, "M", 2), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetImageHalftoneAlgo)(face, 0, 1, 128), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetImageRotation)(face, 1, 90, 2), 0);
  auto image = VT(VTPQ5x_DrawImage);
  // The length is passed because the bytes contain a zero, at which a text would end. Width and
  // height both -1 are sent as empty texts, while the next image, with only the width at -1, sends
  // "-1.00" and "5.00".
  ASSERT_EQ(image(face, "YMC", 1, 2, -1, -1, 0, 1, bytes.data(), static_cast<unsigned>(bytes.size())), 0);
  // The argument before the data chooses how it is sent: 0 as a local path, 1 as bytes to be
  // encoded, 2 as text that is Base64 already, and 3 sends no image member. A scale goes out only
  // when above 0, so 1.5 gives "1.50" while 0 and -1 leave the member out.
  ASSERT_EQ(image(face, "YMC", 1, 2, -1, 5, 1.5, 0, "/tmp/a.png", 0), 0);
  ASSERT_EQ(image(face, "YMC", 0, 0, 3, 3, -1, 2, "QUJD", 0), 0);
  ASSERT_EQ(image(face, "YMC", 0, 0, 3, 3, 0, 3, "ignored", 0), 0);
  // No byte is refused (100) and one byte too, its four characters not fitting
  // the encoder's three times its size (103); both consume. Two bytes encode.
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetImageRotation)(face, 1, 270, 3), 0);
  // The pending rotation of 270 is used up by this refused call. Two bytes also need four
  // characters, but against a limit of six, so the "AB" image is accepted, and it is expected
  // without a rotation.
  EXPECT_EQ(image(face, "YMC", 0, 0, 3, 3, 0, 1, "A", 0), 100);
  EXPECT_EQ(image(face, "YMC", 0, 0, 3, 3, 0, 1, "A", 1), 103);
  ASSERT_EQ(image(face, "YMC", 0, 0, 3, 3, 0, 1, "AB", 2), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetImageRotation)(face, 1, 45, 5), 0);
  ASSERT_EQ(VT(VTPQ5x_DrawRectangle)(face, "K", 1, 1, -1, -1), 0);
  // Sent as a rectangle whose position and size are all "0.00". The rotation of 45 went to the
  // rectangle before it, so this one has none.
  ASSERT_EQ(VT(VTPQ5x_FullCoverPrint)(face, "K"), 0);

  auto rgn = VT(VTPQ5x_CFCRgn_SetPrintable);
  // The third argument gives "Add" for 1 and "Sub" for 0. The excluded colour is sent with the
  // added region only: the last call passes 0x123456, yet its region is expected without a
  // ColorExclude member.
  ASSERT_EQ(rgn(face, "YMC", 1, 0, 0, 10, 10, static_cast<int>(0xFF102030u)), 0);
  ASSERT_EQ(rgn(face, "YMC", 0, 1, 1, 2, 2, -1), 0);
  ASSERT_EQ(rgn(face, "K", 0, 1, 1, 2, 2, 0x123456), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCImg_SetICM)(face, 0), 0);
  // Effect 1 is sent as the contrast, here "-5". The unknown effect 4 below returns 0 as well, so
  // the proof that it did nothing is the expected request, where 9 does not appear.
  ASSERT_EQ(VT(VTPQ5x_CFCImg_SetImageEffects)(face, 1, -5), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCImg_SetImageEffects)(face, 4, 9), 0);  // no such effect
  // Sent with two decimals, so 1.234 becomes "1.23".
  ASSERT_EQ(VT(VTPQ5x_CFCPrn_SetRbnOffset)(face, 1.234), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCPrn_SetRbnSplit)(face, 1), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCPrn_SetPrnRotation)(face, 1), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCPrn_SetPrnRotation)(face, 0), 0);  // stays "180"
  // The zero handle is accepted here, unlike in the calls of the handle test, which answer it with
  // 106.
  ASSERT_EQ(VT(VTPQ5x_CFCPrn_SetReprint)(0, 0, 0), 0);
  char path[512] = {};
  int len = sizeof path;
  VT(VTPQ5x_PreviewCFC)(face, 0, path, &len);
  const Strings got = WithCmd(Requests(), "PrintCard");
  ASSERT_EQ(got.size(), 1u);
  const std::string none = "'ContentMove':{'Type':'','To':''}";
  const std::string want =
      "{'Cmd':'PrintCard','Orientation':'','Action':'DrawOnly','Rotate':'180','RibbonEdit':{"
      "'CanvasCreation':[{'Slice':'K','PrnDirRes':''},{'Slice':'M','PrnDirRes':''},{'Slice':'YMC','PrnDirRes':''}],"
      "'Draw':["
      "{'Type':'1D-Barcode','Slice':'K','x':'0.00','y':'0.00','w':'0.00','h':'0.00','Color':'0,0,255',"
      "'CodeType':'20','Rotate':'180','AnchorPoint':'1','NeedExplain':'1','Data':'123'," + none + "},"
      "{'Type':'2D-Barcode','Slice':'K','x':'1.00','y':'1.00','w':'10.00','h':'10.00','Color':'0,0,255',"
      "'CodeType':'58','Rotate':'','AnchorPoint':'','ErrorCorrectLevel':'2','Data':'qr'," + none + "},"
      "{'Type':'2D-Barcode','Slice':'K','x':'1.00','y':'1.00','w':'10.00','h':'10.00','Color':'0,0,255',"
      "'CodeType':'84','Rotate':'','AnchorPoint':'','ErrorCorrectLevel':'','Data':'qr2'," + none + "},"
      "{'Type':'Image','Slice':'YMC','x':'1.00','y':'2.00','w':'','h':'','WhiteTransparent':'','HalftoneMethod':'1',"
      "'ThresholdValue':'128','Rotate':'90','AnchorPoint':'2','ImgBase64':b64(b'\\x89PNG\\r\\n\\x1a\\n\\x00\\x01'),"
      "'ContentMove':{'Type':'CopyBlackOnly','To':'M'}},"
      "{'Type':'Image','Slice':'YMC','x':'1.00','y':'2.00','w':'-1.00','h':'5.00','Scale':'1.50',"
      "'WhiteTransparent':'','HalftoneMethod':'1','ThresholdValue':'128','Rotate':'','AnchorPoint':'',"
      "'ImgLocal':'/tmp/a.png'," + none + "},"
      "{'Type':'Image','Slice':'YMC','x':'0.00','y':'0.00','w':'3.00','h':'3.00','WhiteTransparent':'',"
      "'HalftoneMethod':'1','ThresholdValue':'128','Rotate':'','AnchorPoint':'','ImgBase64':'QUJD'," + none + "},"
      "{'Type':'Image','Slice':'YMC','x':'0.00','y':'0.00','w':'3.00','h':'3.00','WhiteTransparent':'',"
      "'HalftoneMethod':'1','ThresholdValue':'128','Rotate':'','AnchorPoint':''," + none + "},"
      "{'Type':'Image','Slice':'YMC','x':'0.00','y':'0.00','w':'3.00','h':'3.00','WhiteTransparent':'',"
      "'HalftoneMethod':'1','ThresholdValue':'128','Rotate':'','AnchorPoint':'','ImgBase64':b64(b'AB')," + none + "},"
      "{'Type':'Rectangle','Slice':'K','x':'1.00','y':'1.00','w':'','h':'','WhiteTransparent':'','Rotate':'45',"
      "'AnchorPoint':'5'," + none + "},"
      "{'Type':'Rectangle','Slice':'K','x':'0.00','y':'0.00','w':'0.00','h':'0.00','WhiteTransparent':'',"
      "'Rotate':'','AnchorPoint':''," + none + "}],"
      "'Rgn':[{'Slice':'YMC','Type':'Add','x':'0.00','y':'0.00','w':'10.00','h':'10.00',"
      "'ColorExclude':[{'Color':'16,32,48'}]},"
      "{'Slice':'YMC','Type':'Sub','x':'1.00','y':'1.00','w':'2.00','h':'2.00'},"
      "{'Slice':'K','Type':'Sub','x':'1.00','y':'1.00','w':'2.00','h':'2.00'}],"
      "'ImgAlgorithm':[{'Slice':'YMC','IcmFileManage':'0','HalftoneMethod':'','ThresholdValue':'','ImgSharpLv':'',"
      "'Contrast':'-5','Lightness':'','Saturation':''}],"
      "'RibbonFilm':{'ColorSplit':'1','DataCompress':'','FilmOffset':'1.23','ImageOffset':'','EraseMode':'0'}}}";
  EXPECT_EQ(PyCompare(got, {want}), Oks(1));
}

TEST_F(CardFace, CanvasesModesAndRepeatedPrints) {
  // The multiple 2 is sent as "600" and the 3 given to canvas "C" as an empty resolution. Canvas
  // "K" is named by the rectangle, which comes too early for the multiple set after it.
  ASSERT_EQ(VT(VTPQ5x_CFCRes_SetPrnDirMultiple)(face, "YMC", 2), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCRes_SetPrnDirMultiple)(face, "YMC", 4), 0);  // the first wins
  ASSERT_EQ(VT(VTPQ5x_CFCRes_SetPrnDirMultiple)(face, "C", 3), 0);
  ASSERT_EQ(VT(VTPQ5x_DrawRectangle)(face, "K", 0, 0, 1, 1), 0);
  ASSERT_EQ(VT(VTPQ5x_CFCRes_SetPrnDirMultiple)(face, "K", 1), 0);  // named already: no effect
  // Only the two requests that print carry this value; the previews are expected without it.
  ASSERT_EQ(VT(VTPQ5x_SetTransferMode)(face, 2), 0);
  char path[512] = {};
  int len = sizeof path;
  // Type 3 is refused before anything is sent; null outputs and a buffer too
  // short for the path still send the request (the customer program checks
  // their results against a printer).
  EXPECT_EQ(VT(VTPQ5x_PreviewCFC)(face, 3, path, &len), 110);
  VT(VTPQ5x_PreviewCFC)(face, 0, nullptr, nullptr);
  char shortPath[10] = {};
  int shortLen = sizeof shortPath;
  EXPECT_NE(VT(VTPQ5x_PreviewCFC)(face, 0, shortPath, &shortLen), 105);
  VT(VTPQ5x_PreviewCFC)(face, 0, path, &len);
  // The length is both input and output: the call may have put the length of the path there, so it
  // is set to the full size again before the next one.
  len = sizeof path;
  VT(VTPQ5x_PreviewCFC)(face, 1, path, &len);
  ASSERT_EQ(VT(VTPQ5x_SetPrintMode)(face, 3), 0);
  // Print mode 3 turns the command into "RibbonErase". The last two arguments arrive as SyncType
  // "1" and Timeout "500".
  VT(VTPQ5x_PrintCFC)(0, face, 2, 0, 1, 500);
  ASSERT_EQ(VT(VTPQ5x_SetPrintMode)(face, 1), 0);
  len = sizeof path;
  // In print mode 1 the request goes out without a "Cmd" member, which is why it is collected
  // below under the empty command.
  EXPECT_EQ(VT(VTPQ5x_PreviewCFC)(face, 0, path, &len), 10101);
  ASSERT_EQ(VT(VTPQ5x_SetPrintMode)(face, 2), 0);
  // Neither this call nor the one after it may send anything. The count of seven requests below
  // would show it: four previews that are answered in mode 0 or 1 of the type, one without a
  // command, one erase and one print.
  EXPECT_EQ(VT(VTPQ5x_PrintCFC)(0, face, 0, 0, 0, 0), 106);  // to a printer without one
  EXPECT_EQ(VT(VTPQ5x_PrintCFC)(0, face, 3, 0, 0, 0), 110);
  VT(VTPQ5x_PrintCFC)(0, face, 2, 0, 0, 0);
  const Strings all = Requests();
  // Collected by command and not by time: the five "PrintCard" requests first, then the erase,
  // then the one without a command. The expected list follows the same order.
  Strings got = WithCmd(all, "PrintCard");
  for (auto& r : WithCmd(all, "RibbonErase")) got.push_back(r);
  for (auto& r : WithCmd(all, "")) got.push_back(r);
  // Each canvas once per request, also on the second and later prints.
  const std::string canvases =
      "'CanvasCreation':[{'Slice':'YMC','PrnDirRes':'600'},{'Slice':'C','PrnDirRes':''},"
      "{'Slice':'K','PrnDirRes':''}],'Draw':[{'Type':'Rectangle','Slice':'K','x':'0.00','y':'0.00','w':'1.00',"
      "'h':'1.00','WhiteTransparent':'','Rotate':'','AnchorPoint':'','ContentMove':{'Type':'','To':''}}],"
      "'ImgAlgorithm':[{'Slice':'YMC','IcmFileManage':'','HalftoneMethod':'','ThresholdValue':'','ImgSharpLv':'',"
      "'Contrast':'','Lightness':'','Saturation':''}],";
  // Changes the first occurrence only. The text to be replaced must be present, since replace
  // throws on the position find returns for a missing one.
  auto with = [](std::string s, const std::string& from, const std::string& to) {
    return s.replace(s.find(from), from.size(), to);
  };
  const std::string preview = Face("{" + canvases + Film() + "}");
  const Strings want = {
      preview, preview, preview, with(preview, "DrawOnly", "ToPrnFile"),
      // Printing: SyncType and Timeout, and the transfer mode.
      Face("{" + canvases + Film("1", ",'TransferMode':'2'") + "}", "PrintCard", ",'SyncType':'0','Timeout':'0'"),
      Face("{" + canvases + Film("1", ",'TransferMode':'2'") + "}", "RibbonErase", ",'SyncType':'1','Timeout':'500'"),
      Face("{" + canvases + Film() + "}", ""),
  };
  // The sizes are compared first because PyCompare would not notice a surplus request.
  ASSERT_EQ(got.size(), want.size()) << all.size();
  EXPECT_EQ(PyCompare(got, want), Oks(want.size()));
}

// Every finite value a setter is handed is kept for the print handler: any
// rotation but 0 turns the face, a multiple other than 1, 2 and 4 names its
// canvas at the default resolution, a font size of 0 or below is sent as it is.
TEST_F(CardFace, SettersKeepEveryFiniteValue) {
  auto rotate = [&](std::vector<int> values) {
    // The inner lambda copies what it needs. It is run later from the table, when the parameters
    // of the outer one no longer exist.
    return [=](VTPQ5x_HANDLE h) {
      for (int v : values) EXPECT_EQ(VT(VTPQ5x_CFCPrn_SetPrnRotation)(h, v), 0) << v;
    };
  };
  auto multiple = [&](int m) {
    return [=](VTPQ5x_HANDLE h) { EXPECT_EQ(VT(VTPQ5x_CFCRes_SetPrnDirMultiple)(h, "YMC", m), 0) << m; };
  };
  auto size = [&](double points) {
    return [=](VTPQ5x_HANDLE h) { EXPECT_EQ(VT(VTPQ5x_CFCDraw_SetTextFontSize)(h, 0, points), 0) << points; };
  };
  // One setter under test and the three members expected after it. All three are checked in every
  // row, so a setter that disturbs another member is found too.
  struct Case {
    const char* what;
    std::function<void(VTPQ5x_HANDLE)> set;
    const char* rotate;
    const char* resolution;
    const char* fontSize;
  };
  const Case cases[] = {
      {"rotation 2", rotate({2}), "180", "", "12.00"},
      {"rotation -1", rotate({-1}), "180", "", "12.00"},
      {"rotation 90", rotate({90}), "180", "", "12.00"},
      {"rotation 2 then 0", rotate({2, 0}), "180", "", "12.00"},
      {"rotation 0", rotate({0}), "", "", "12.00"},
      {"multiple 3", multiple(3), "", "", "12.00"},
      {"multiple 0", multiple(0), "", "", "12.00"},
      {"multiple -4", multiple(-4), "", "", "12.00"},
      {"multiple 2", multiple(2), "", "600", "12.00"},
      {"font size 0", size(0), "", "", "0.00"},
      {"font size -1", size(-1), "", "", "-1.00"},
  };
  for (const Case& c : cases) {
    // A new face for each row, so no value carries over to the next. Each row sends exactly one
    // preview, which is what lets request i be compared with row i further down.
    VTPQ5x_HANDLE f = 0;
    ASSERT_EQ(VT(VTPQ5x_CreateCardFaceContext)(0, 0, &f), 0);
    // A lasting size of 12 goes in first. A later 0 or -1 that was ignored would then show as
    // "12.00" and not as the "0.00" or "-1.00" the rows expect.
    ASSERT_EQ(VT(VTPQ5x_CFCDraw_SetTextFontSize)(f, 0, 12), 0);
    c.set(f);
    ASSERT_EQ(VT(VTPQ5x_DrawText)(f, "YMC", 1, 1, 20, 5, "x"), 0) << c.what;
    char path[512] = {};
    int len = sizeof path;
    VT(VTPQ5x_PreviewCFC)(f, 0, path, &len);
    EXPECT_EQ(VT(VTPQ5x_DeleteCardFaceContext)(f), 0);
  }
  const Strings got = WithCmd(Requests(), "PrintCard");
  ASSERT_EQ(got.size(), std::size(cases));
  auto text = [](const cJSON* node) { return std::string(cJSON_IsString(node) ? node->valuestring : "<none>"); };
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    cJSON* root = cJSON_Parse(got[i].c_str());
    ASSERT_TRUE(root) << got[i];
    const cJSON* edit = cJSON_GetObjectItem(root, "RibbonEdit");
    EXPECT_EQ(text(cJSON_GetObjectItem(root, "Rotate")), cases[i].rotate);
    const cJSON* canvas = cJSON_GetArrayItem(cJSON_GetObjectItem(edit, "CanvasCreation"), 0);
    EXPECT_EQ(text(cJSON_GetObjectItem(canvas, "Slice")), "YMC");
    EXPECT_EQ(text(cJSON_GetObjectItem(canvas, "PrnDirRes")), cases[i].resolution);
    const cJSON* element = cJSON_GetArrayItem(cJSON_GetObjectItem(edit, "Draw"), 0);
    EXPECT_EQ(text(cJSON_GetObjectItem(element, "FontSize")), cases[i].fontSize);
    cJSON_Delete(root);
  }
}

TEST_F(CardFace, HandleChecksAndTheFontCheck) {
  // Two kinds of wrong handle are needed: this one belonged to a face that has been deleted, and
  // the device handle below is in use but names something that is not a card face.
  VTPQ5x_HANDLE gone = 0;
  ASSERT_EQ(VT(VTPQ5x_CreateCardFaceContext)(1, 1, &gone), 0);
  ASSERT_EQ(VT(VTPQ5x_DeleteCardFaceContext)(gone), 0);
  EXPECT_EQ(VT(VTPQ5x_DeleteCardFaceContext)(gone), 113);
  const VTPQ5x_HANDLE dev = Open("T710", 1);
  char buf[64] = {};
  int len = sizeof buf;
  // Each entry has valid arguments apart from the handle, so the returned code can only speak of
  // the handle.
  const std::vector<std::pair<const char*, std::function<int(VTPQ5x_HANDLE)>>> calls = {
      {"SetPrnDirMultiple", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_CFCRes_SetPrnDirMultiple)(h, "K", 1); }},
      {"SetTextFontName", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_CFCDraw_SetTextFontName)(h, 0, "x"); }},
      {"SetTextFontSize", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_CFCDraw_SetTextFontSize)(h, 0, 1); }},
      {"SetTextColor", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_CFCDraw_SetTextColor)(h, 0, 1); }},
      {"SetTextCharSpacingByPt", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_CFCDraw_SetTextCharSpacingByPt)(h, 0, 1); }},
      {"SetCodeRotation", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_CFCDraw_SetCodeRotation)(h, 0, 1, 1); }},
      {"SetImageContentMove", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_CFCDraw_SetImageContentMove)(h, 0, "K", 1); }},
      {"SetPrintable", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_CFCRgn_SetPrintable)(h, "K", 1, 0, 0, 1, 1, -1); }},
      {"SetICM", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_CFCImg_SetICM)(h, 1); }},
      {"SetImageOffset", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_CFCPrn_SetImageOffset)(h, 1); }},
      {"SetPrnDataCompress", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_CFCPrn_SetPrnDataCompress)(h, 1); }},
      {"SetPrintMode", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_SetPrintMode)(h, 1); }},
      {"DrawText", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_DrawText)(h, "K", 0, 0, 0, 0, "t"); }},
      {"DrawBarCode", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_DrawBarCode)(h, "K", 0, 0, 0, 0, 20, "1"); }},
      {"DrawImage", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_DrawImage)(h, "K", 0, 0, 0, 0, 0, 0, "p", 0); }},
      {"FullCoverPrint", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_FullCoverPrint)(h, "K"); }},
      {"PreviewCFC", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_PreviewCFC)(h, 0, buf, &len); }},
      {"PrintCFCFace", [&](VTPQ5x_HANDLE h) { return VT(VTPQ5x_PrintCFC)(0, h, 2, 0, 0, 0); }},
  };
  for (auto& c : calls) {
    // Zero means no handle at all and gives 106, while a deleted handle and one of another kind
    // both give 113.
    EXPECT_EQ(c.second(0), 106) << c.first;
    EXPECT_EQ(c.second(gone), 113) << c.first;
    EXPECT_EQ(c.second(dev), 113) << c.first;
  }
  // Missing texts before the handle.
  EXPECT_EQ(VT(VTPQ5x_CFCDraw_SetTextFontName)(0, 0, nullptr), 100);
  // With the zero handle and a null text together, the answer is 100 and not 106, so the text is
  // examined first.
  EXPECT_EQ(VT(VTPQ5x_DrawBarCode)(0, "K", 0, 0, 0, 0, 20, nullptr), 100);
  EXPECT_EQ(VT(VTPQ5x_CFCRgn_SetPrintable)(0, nullptr, 1, 0, 0, 1, 1, -1), 100);
  // The font is checked by the entry; a refused font is not kept.
  EXPECT_EQ(VT(VTPQ5x_CFCDraw_SetTextFontName)(face, 0, ""), 10402);
  ASSERT_EQ(VT(VTPQ5x_DrawText)(face, "K", 0, 0, 0, 0, "t"), 0);
  VT(VTPQ5x_PreviewCFC)(face, 0, buf, &len);
  const Strings all = Requests();
  const Strings fonts = WithCmd(all, "DrawText_SetFont");
  // One request only, although the font setter was called five times. The calls with a wrong
  // handle or a null name were refused before anything was sent.
  ASSERT_EQ(fonts.size(), 1u);
  EXPECT_EQ(PyCompare(fonts, {"{'Cmd':'DrawText_SetFont','FontName':'','FontSize':''}"}), Oks(1));
  const Strings prints = WithCmd(all, "PrintCard");
  ASSERT_EQ(prints.size(), 1u);
  cJSON* root = cJSON_Parse(prints[0].c_str());
  ASSERT_TRUE(root);
  const cJSON* draw = cJSON_GetArrayItem(cJSON_GetObjectItem(cJSON_GetObjectItem(root, "RibbonEdit"), "Draw"), 0);
  const cJSON* font = cJSON_GetObjectItem(draw, "FontName");
  ASSERT_TRUE(cJSON_IsString(font));
  EXPECT_STREQ(font->valuestring, "");
  cJSON_Delete(root);
}

TEST_F(CardFace, PrintControlModesRunTheCardFunctions) {
  const VTPQ5x_HANDLE dev = Open("VQ4100", 0);
  // Mode 3 feeds a card first: it prints on a printer with none inside,
  // whose ribbon the configuration knows.
  const VTPQ5x_HANDLE empty = Open("VQ4100", 0);
  // The simulator opened last belongs to the printer named empty, so the other one is left as it
  // was.
  sims.back()->SetInUse(true);
  ASSERT_EQ(VT(VTPQ5x_DrawRectangle)(face, "K", 0, 0, 1, 1), 0);
  // The card functions' own requests: destination indexes mapped.
  VT(VTPQ5x_FeedCard)(dev, 1, 0, 0, 4, 0, 0);
  // The destination index is translated differently by the two functions. Feeding sends 4 as
  // position 7, 7 as 10 and 0 as 1; moving sends 3 as 5, and both 5 and -1 as 0. The results are
  // not checked, only the requests.
  VT(VTPQ5x_FeedCard)(dev, 1, 0, 0, 7, 0, 0);
  VT(VTPQ5x_MoveCard)(dev, 3, 1, 0, 0);
  VT(VTPQ5x_MoveCard)(dev, 5, 1, 0, 0);
  VT(VTPQ5x_MoveCard)(dev, -1, 1, 0, 0);
  VT(VTPQ5x_EjectCard)(dev, 1, 2, 0, 1, 100);
  VT(VTPQ5x_TakebackCard)(dev, 0, 1, 0, 0);
  VT(VTPQ5x_FlipCard)(dev, 1, 50);
  // The reader positions behind a password that no log may show.
  char pos[8] = {};
  VT(VTPQ5x_RWPrtMaintenanceSettings)(dev, "Secret-4711", 0, 0, pos, 8);
  EXPECT_EQ(VT(VTPQ5x_PrintCFC)(empty, face, 0, 3, 0, 0), 0);
  const Strings all = Requests();
  // Grouping by command puts the feed made by the print third, behind the two direct ones,
  // although it was sent after all the other card functions.
  Strings moves = WithCmd(all, "LoadCard");
  for (auto& r : WithCmd(all, "MoveCard")) moves.push_back(r);
  const Strings ejects = WithCmd(all, "EjectCard");
  // The card function's eject; the print's own comes last.
  if (!ejects.empty()) moves.push_back(ejects.front());
  for (auto& r : WithCmd(all, "TakebackCard")) moves.push_back(r);
  for (auto& r : WithCmd(all, "TurnoverCard")) moves.push_back(r);
  // Needed before the first nine are cut out below, as the iterator would otherwise run past the
  // end. Nine is three feeds, three moves, one eject, one takeback and one turnover.
  ASSERT_GE(moves.size(), 9u);
  const Strings want = {
      "{'Cmd':'LoadCard','Params':{'LoadCardMethod':'1','Turnover':'0','PretendLoad':'0','DestPos':'7','SyncType':'0',"
      "'Timeout':'0'}}",
      "{'Cmd':'LoadCard','Params':{'LoadCardMethod':'1','Turnover':'0','PretendLoad':'0','DestPos':'10',"
      "'SyncType':'0','Timeout':'0'}}",
      // The print's own feed: every argument 0, index 0 is position 1.
      "{'Cmd':'LoadCard','Params':{'LoadCardMethod':'0','Turnover':'0','PretendLoad':'0','DestPos':'1',"
      "'SyncType':'0','Timeout':'0'}}",
      "{'Cmd':'MoveCard','Params':{'DestPos':'5','Turnover':'1','SyncType':'0','Timeout':'0'}}",
      "{'Cmd':'MoveCard','Params':{'DestPos':'0','Turnover':'1','SyncType':'0','Timeout':'0'}}",
      "{'Cmd':'MoveCard','Params':{'DestPos':'0','Turnover':'1','SyncType':'0','Timeout':'0'}}",
      "{'Cmd':'EjectCard','Params':{'ExitForStdCard':'1','CardEjectAction':'2','CardEjectSide':'0','SyncType':'1',"
      "'Timeout':'100'}}",
      "{'Cmd':'TakebackCard','Params':{'Action':'0','WhereToPlace':'1','SyncType':'0','Timeout':'0'}}",
      "{'Cmd':'TurnoverCard','Params':{'SyncType':'1','Timeout':'50'}}",
  };
  const Strings head(moves.begin(), moves.begin() + 9);
  EXPECT_EQ(PyCompare(head, want), Oks(9));
  // Mode 3: feed, print, eject, each card function binding again.
  const Strings cmds = Cmds(all);
  // The search runs backwards to the last maintenance request, the last call before the print. The
  // base of a reverse iterator points one past the element found, so the slice starts with the
  // first request of the print and stops before the connection is closed.
  const auto last = std::find(cmds.rbegin(), cmds.rend(), "RWMaintenanceSettings3");
  ASSERT_NE(last, cmds.rend());
  const Strings after(last.base(), std::find(last.base(), cmds.end(), "ClosePrinter"));
  EXPECT_EQ(after, Strings({"UseConnection", "UseConnection", "LoadCard", "PrintCard", "UseConnection", "EjectCard"}));
  // The first eject is the direct call and the last the print's own, which waits up to a Timeout
  // of "30000" although the print was given 0.
  ASSERT_EQ(ejects.size(), 2u);
  EXPECT_EQ(PyCompare({ejects.back()}, {"{'Cmd':'EjectCard','Params':{'ExitForStdCard':'0','CardEjectAction':'0',"
                                        "'CardEjectSide':'0','SyncType':'1','Timeout':'30000'}}"}),
            Oks(1));
  // The absence of the password proves something only if the call was logged, which the next line
  // makes sure of.
  EXPECT_EQ(log_.find("Secret-4711"), std::string::npos);
  EXPECT_NE(log_.find("RWMaintenanceSettings3"), std::string::npos);
}

TEST_F(CardFace, PreviewHandsOverThePathOrTheImage) {
  // A preview draws on the thread's printer context: bind one first.
  const VTPQ5x_HANDLE dev = Open("VQ4100", 0);
  int pos = 0;
  // Only called to bind the printer to this thread; the position itself is not used.
  ASSERT_EQ(VT(VTPQ5x_GetCardPos)(dev, &pos), 0);
  ASSERT_EQ(VT(VTPQ5x_DrawRectangle)(face, "YMC", 0, 0, 0, 0), 0);
  auto preview = VT(VTPQ5x_PreviewCFC);
  char path[1024];
  // The filling shows how far the library writes: with a size of 4, index 3 must hold the zero and
  // index 4 must still be '#'.
  std::memset(path, '#', sizeof path);
  int len = 4;
  // A path that does not fit is cut: its first three bytes and a zero.
  ASSERT_EQ(preview(face, 0, path, &len), 0);
  // The length is changed from 4 to 3 when a path was cut. Still finding 4 means no path was
  // handed over, which deserves its own message.
  ASSERT_NE(len, 4) << "the drawing gave no image path";
  ASSERT_EQ(len, 3);
  EXPECT_EQ(path[3], '\0');
  EXPECT_EQ(path[4], '#');
  const std::string head(path, 3);
  len = sizeof path;
  ASSERT_EQ(preview(face, 0, path, &len), 0);
  EXPECT_EQ(path[len], '\0');
  const std::string file(path, static_cast<size_t>(len));
  // Ties the cut path to the full one. Only the start is compared, as the two previews need not
  // give the same file.
  EXPECT_EQ(file.substr(0, 3), head);
  ASSERT_TRUE(fs::exists(file)) << file;
  // Type 2: the image itself as Base64, as Python encodes the file.
  std::vector<char> b64(8 << 20, '#');
  int b64len = static_cast<int>(b64.size());
  ASSERT_EQ(preview(face, 2, b64.data(), &b64len), 0);
  const std::string text(b64.data(), static_cast<size_t>(b64len));
  EXPECT_EQ(b64[static_cast<size_t>(b64len)], '\0');
  std::string py;
  if (FILE* p = popen(("python3 -c \"import base64,sys;sys.stdout.write(base64.b64encode(open(sys.argv[1],'rb')"
                       ".read()).decode())\" " + file).c_str(), "r")) {
    char chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, p)) > 0) py.append(chunk, n);
    pclose(p);
  }
  // Without this check a failed Python run and an empty answer would count as equal.
  EXPECT_FALSE(py.empty());
  EXPECT_EQ(text, py);
  // Too small for the encoding: refused.
  int tiny = 8;
  // The same code as for the single byte that DrawImage could not encode: an encoding that does
  // not fit is refused, whereas a path is cut.
  EXPECT_EQ(preview(face, 2, b64.data(), &tiny), 103);
}

}  // namespace
