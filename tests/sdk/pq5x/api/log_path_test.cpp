// The settings file's LogPath moves the library's whole temporary folder: a
// private copy of the library logging under a configured folder keeps the
// previews and print files of a face there too, and nothing under $TMPDIR.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "OwnNetns.h"
#include "PrinterSim.h"
#include "SimTransports.h"
#include "VTPQ5x.h"
#include "private_lib.h"

namespace {

namespace fs = std::filesystem;

// Every regular file below dir.
std::vector<std::string> FilesBelow(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file()) out.push_back(it->path().string());
  return out;
}

bool Below(const std::string& path, const std::string& dir) { return path.compare(0, dir.size(), dir) == 0; }

TEST(LogPath, PreviewsAndPrintFilesFollowTheConfiguredLogFolder) {
  simnet::OwnNetworkNamespace();
  char tmpl[] = "/tmp/pq5x_logpath_XXXXXX";
  ASSERT_TRUE(mkdtemp(tmpl));
  const std::string logBase = std::string(tmpl) + "/logs";
  ASSERT_TRUE(std::filesystem::create_directory(logBase));
  // Level 4 writes the calls' lines, so the log has files to show.
  apitest::PrivateLib lib({std::make_pair(std::string("<LogPath></LogPath>"), "<LogPath>" + logBase + "</LogPath>"),
                           std::make_pair(std::string("<Level>3</Level>"), std::string("<Level>4</Level>"))});
  ASSERT_TRUE(lib.so);
#define VT(name) lib.Sym<decltype(&::name)>(#name)
  char msg[256] = {};
  int len = sizeof msg;
  ASSERT_EQ(VT(VTPQ5x_Lib_Init)("|LogInit:2|", 11, msg, &len), 0u) << msg;
  vtsim::PrinterSim sim;
  sim.SetSeries("VQ4100");
  sim.SetInUse(true);  // a ribbon in it
  vtsim::SimTcpServer server(sim);
  VTPQ5x_HANDLE dev = 0;
  ASSERT_EQ(VT(VTPQ5x_ConnNetworkDev)(0, ("127.0.0.1:" + std::to_string(server.Port())).c_str(), &dev), 0);
  // The print file is made for the ribbon the printer reports.
  char ribbon[64] = {}, film[64] = {};
  int ribbonLeft = 0, filmLeft = 0;
  ASSERT_EQ(VT(VTPQ5x_GetPrtConsumableInfo)(dev, ribbon, &ribbonLeft, film, &filmLeft), 0);
  VTPQ5x_HANDLE face = 0;
  ASSERT_EQ(VT(VTPQ5x_CreateCardFaceContext)(0, 0, &face), 0);
  ASSERT_EQ(VT(VTPQ5x_DrawRectangle)(face, "K", 5, 5, 20, 10), 0);

  const std::string temp = logBase + "/VTSDKTemp/DrawImg/";
  char path[1024] = {};
  len = sizeof path;
  ASSERT_EQ(VT(VTPQ5x_PreviewCFC)(face, 0, path, &len), 0);
  const std::string preview(path, static_cast<size_t>(len));
  len = sizeof path;
  ASSERT_EQ(VT(VTPQ5x_PreviewCFC)(face, 1, path, &len), 0);
  const std::string prn(path, static_cast<size_t>(len));
  EXPECT_TRUE(Below(preview, temp) && fs::is_regular_file(preview)) << preview;
  EXPECT_TRUE(Below(prn, temp) && fs::is_regular_file(prn) && fs::path(prn).extension() == ".prn") << prn;
  EXPECT_EQ(VT(VTPQ5x_PrintCFC)(dev, face, 0, 0, 0, 0), 0);
  EXPECT_GE(sim.Requests("PrintCard").size(), 1u);

  VT(VTPQ5x_DeleteCardFaceContext)(face);
  VT(VTPQ5x_DisconnDev)(dev);
  EXPECT_EQ(VT(VTPQ5x_Lib_Clear)(), 0u);
  // The log went there as well; the temp directory holds no picture and no
  // print data of the card.
  bool logged = false;
  for (const std::string& f : FilesBelow(logBase)) logged |= Below(f, logBase + "/VTSDKTemp/VTPQ5xLog/");
  EXPECT_TRUE(logged);
  for (const std::string& f : FilesBelow(lib.dir + "/tmp"))
    EXPECT_TRUE(f.find("/DrawImg/") == std::string::npos && fs::path(f).extension() != ".prn") << f;
#undef VT
  std::error_code ec;
  fs::remove_all(tmpl, ec);
}

TEST(LogPath, AFolderThatCannotBeMadeFailsTheStart) {
  simnet::OwnLockDirectory();
  char tmpl[] = "/tmp/pq5x_logpath_XXXXXX";
  ASSERT_TRUE(mkdtemp(tmpl));
  // A file stands where the log tree's first folder must go.
  const std::string blocked = std::string(tmpl) + "/afile";
  { std::FILE* f = std::fopen(blocked.c_str(), "w"); ASSERT_TRUE(f); std::fclose(f); }
  apitest::PrivateLib lib({std::make_pair(std::string("<LogPath></LogPath>"), "<LogPath>" + blocked + "</LogPath>")});
  ASSERT_TRUE(lib.so);
#define VT(name) lib.Sym<decltype(&::name)>(#name)
  char msg[256] = {};
  int len = sizeof msg;
  const uint64_t r = VT(VTPQ5x_Lib_Init)("", 0, msg, &len);
  EXPECT_EQ(r, (static_cast<uint64_t>(ENOTDIR) << 32) | 80105u);
  EXPECT_EQ(std::string(msg, static_cast<size_t>(len)),
            "Failed to call VTLogInit. Lib error code:80105. System error code:" + std::to_string(ENOTDIR) + ".");
  VT(VTPQ5x_Lib_Clear)();
#undef VT
  std::error_code ec;
  fs::remove_all(tmpl, ec);
}

}  // namespace
