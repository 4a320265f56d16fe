// The <CardReader> group of VTPQ5x.xml: shipped defaults, values read, and
// values that do not parse keeping their defaults.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "api/PrtFun.h"
#include "runtime/PrtFunCommData.h"
#include "runtime/VTTools.h"

using namespace vtpq5x;

namespace {

std::string Shipped() {
    std::ifstream in(PQ5X_SHIPPED_XML, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

TEST(ReaderSettings, GroupOfTheSettingsFile) {
    struct Case {
        std::string xml;
        std::string cl, cnt;
        uint8_t key0, pin0;
    };
    const std::string base = Shipped();
    const Case cases[] = {
        {base, "CL", "CNT", 0xFF, 0x20},
        {Replace(Replace(Replace(Replace(base, ">CL<", ">PICC<"), ">CNT<", ">ICC<"), ">FFFFFFFFFFFF<", ">A0A1A2A3A4A5<"),
                 ">200000000000000000<", ">011122334455667788<"),
         "PICC", "ICC", 0xA0, 0x01},
        {Replace(Replace(base, ">FFFFFFFFFFFF<", ">A0A1<"), ">200000000000000000<", ">zz<"), "CL", "CNT", 0xFF, 0x20},
    };
    for (const Case& c : cases) {
        char tmpl[] = "/tmp/pq5x_rdcfg_XXXXXX";
        ASSERT_TRUE(mkdtemp(tmpl));
        std::ofstream(std::string(tmpl) + "/VTPQ5x.xml", std::ios::binary) << c.xml;
        g_commData = new CPrtFunCommData();
        EXPECT_EQ(InitXmlFileAt(tmpl), 0u);
        EXPECT_EQ(g_commData->m_pcscContactlessName, c.cl);
        EXPECT_EQ(g_commData->m_pcscContactName, c.cnt);
        EXPECT_EQ(g_commData->m_pcscPaddingKey.at(0), c.key0);
        EXPECT_EQ(g_commData->m_pcscPaddingKey.size(), 6u);
        EXPECT_EQ(g_commData->m_pcscPinVerify.at(0), c.pin0);
        delete g_commData;
        g_commData = nullptr;
        VTRemoveDir(tmpl);
    }
}

}  // namespace
