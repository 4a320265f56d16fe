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
    };
    for (const char* e : expected) EXPECT_NE(log.find(e), std::string::npos) << e;
    for (const char* wrong : {"PrinterName@", "ServerIpPort@", "void * "})
        EXPECT_EQ(log.find(wrong), std::string::npos) << wrong << "\n" << log;
    unsetenv("TMPDIR");
    std::filesystem::remove_all(dir);
}
