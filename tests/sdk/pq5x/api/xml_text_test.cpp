// The XML files beside the library as the readers hold them in memory, the
// text's own buffer ending at an unreadable page right after its terminator:
// a text that ends inside a character or a reference is refused, and nothing
// past the terminator is read.
#include "GuardedNew.h"
#include "api_test_env.h"
#include "io/ImgScramble.h"
#include "runtime/VTLog.h"

using namespace vtpq5x;

namespace {

const char* const kEndings[] = {"\xF1", "\xF0", "\xE4\xB8", "x\xF4\x8F", "<a b=\"\xF0", "<\xF0", "&\xF0",
                                "&#x\xF0", "<!--\xF0", "<![CDATA[\xF0"};

// Blanks after the declaration give the text a length no other allocation
// of the readers has.
std::string Padded(const std::string& xml) {
    const size_t at = xml.find("?>") + 2;
    return xml.substr(0, at) + std::string(3000, ' ') + xml.substr(at);
}

class XmlText : public apitest::ContextEnv {
protected:
    // The settings file read with its text at the page end.
    VTRESULT LoadSettings(const std::string& text) {
        apitest::WriteFile(m_dir + "/VTPQ5x.xml", text);
        guarded::ArmForSize(text.size() + 1);
        const VTRESULT r = InitXmlFileAt(m_dir);
        EXPECT_TRUE(guarded::ArmedSizeTaken()) << "the text was not held where the test put it";
        return r;
    }
    // The configuration document, restored at the page end.
    VTRESULT LoadCfg(const std::string& xml) {
        const std::string stored = img::Scramble(xml);
        apitest::WriteFile(m_dir + "/VTPQ5x_Cfg", stored);
        guarded::ArmForSize(stored.size() + 1);
        const VTRESULT r = InitVTPQ5xFileAt(m_dir, "VTPQ5x_Cfg", 2);
        EXPECT_TRUE(guarded::ArmedSizeTaken()) << "the text was not held where the test put it";
        return r;
    }
};

TEST_F(XmlText, SettingsFileEndingMidCharacterIsRefused) {
    const std::string shipped = Padded(apitest::ReadFile(PQ5X_XML_SOURCE));
    const std::string head = shipped.substr(0, shipped.find("<LogPath>") + 9) + "logs";
    for (const char* end : kEndings) {
        EXPECT_EQ(LoadSettings(head + end), 10201u) << end;
        EXPECT_EQ(g_commData->m_logLevel, 1) << end;  // nothing read
    }
    ASSERT_EQ(LoadSettings(shipped), 0u) << VTGetDetailMsg();
    EXPECT_EQ(g_commData->m_logLevel, 3);
}

TEST_F(XmlText, ConfigurationEndingMidCharacterLoadsNothing) {
    const std::string head =
        Padded("<?xml version=\"1.0\"?><VTSDKCONFIG><SeriesList><Prtlist Series=\"VQ4100\" PrtName=\"Q\"/>"
               "</SeriesList><CardEditCfg>");
    for (const char* end : kEndings) {
        EXPECT_EQ(LoadCfg(head + end), 0u) << end;
        EXPECT_TRUE(VTGetConfiguredSeries().empty()) << end;
    }
    ASSERT_EQ(LoadCfg(head + "<i Series=\"VQ4100\" Type=\"1\" Value=\"1\"/></CardEditCfg></VTSDKCONFIG>"), 0u)
        << VTGetDetailMsg();
    EXPECT_EQ(VTGetConfiguredSeries(), std::vector<std::string>{"VQ4100"});
}

}  // namespace
