// The entry lines of the translation layer: every parameter under the name
// and with the type label of the export it serves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "api/VTPQ5xTra.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"
#include "TmpDirAtStart.h"

using namespace vtpq5x;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(TraEntryLog, ParametersAreNamedAndLabelledAsTheExportsDeclareThem) {
    char tmpl[] = "/tmp/pq5x_tralog_XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    const std::string dir = tmpl;
    setenv("TMPDIR", dir.c_str(), 1);
    VTLogConfig cfg;
    const std::string base = dir + "/base";
    cfg.basePath = base.c_str();
    cfg.cipherMode = VT_LOG_CIPHER_OFF;
    cfg.level = 5;
    ASSERT_EQ(VTLogInit(&cfg), 0u);

    // The library is not set up: each call logs its entry, then the JSON
    // entry refuses it.
    VTPQ5x_HANDLE h = 0;
    char buf[64] = {};
    int len = sizeof buf, num = 0;
    TraConnEnumeratedDev(0, "usb://dev", &h);
    TraConnNetworkDev(0, "127.0.0.1:9100", &h);
    TraEnumDev(1, buf, &len, &num);
    TraTranslateSDKRtnCode(113, buf, &len);
    TraPrtRtnCodeToMsg(1, buf, &len);
    TraGetLibInfo(buf, &len);
    TraJson_GetItemVal(0, buf, &len);
    TraJson_OutputStr(0, buf, &len);
    TraJson_LoadString("{}", &h);
    TraJson_DeleteRoot(h);
    // The maintenance password is never written; the decurl item logs at INFO.
    char item[8] = {};
    TraRWPrtMaintenanceSettings(0, "Secret-0815", 0, 1, item, 8);
    TraRWPrtCardSettingsEx(0, 0, 0, item, 8);
    TraFeedCard(0, 1, 0, 0, 4, 1, 500);
    VTLogUnInit();

    std::string log;
    for (const auto& e : std::filesystem::recursive_directory_iterator(base))
        if (e.path().extension() == ".txt") log += ReadFile(e.path().string());
    const char* expected[] = {
        "(int nSeries:0,const char * szDevName@usb://dev,",
        "(int nSeries:0,const char * szIpPort@127.0.0.1:9100,",
        "(int nEnumType:1,char * szEnumList@0x",
        "(unsigned int unSDKErrCode:113,char * szDesc@0x",
        "(unsigned int unPrtCode:1,char * szDesc@0x",
        "(char * szLibInfo@0x",
        ",char * szItemVal@0x",
        ",char * szJsonOut@0x",
        "(const char * szJson@{},",
        "(unsigned long ullDevHdl:0,unsigned int unRWOprType:0,unsigned int unSettingItem:1,char * szItemVal@0x",
        ",int nFeedCardMode:1,int nIsFlip:0,int nIsPretend:0,int nDestPos:4,int nSyncType:1,int nTimeout:500",
        "COMM_ERROR_CODE_NULL_POINT, (0 == ullDevHdl || NULL == szItemVal || 0 == nItemValLen)",
    };
    for (const char* e : expected) EXPECT_NE(log.find(e), std::string::npos) << e;
    for (const char* wrong : {"PrinterName@", "ServerIpPort@", "void * ", "Secret-0815", "szPassword"})
        EXPECT_EQ(log.find(wrong), std::string::npos) << wrong << "\n" << log;
    simtmp::RestoreTmpDir();
    std::filesystem::remove_all(dir);
}
