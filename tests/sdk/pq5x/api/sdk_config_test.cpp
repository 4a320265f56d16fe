// The configuration document VTPQ5x_Cfg and the command table VTPQ5x_Img
// as the loader reads them, and the lookups they feed.
#include "api_test_env.h"
#include "io/ImgScramble.h"
#include "runtime/VTDescTables.h"
#include "runtime/VTLog.h"

using namespace vtpq5x;

namespace {

// Writes small or shipped documents into the fixture's folder, loads them through the library's
// own loader and checks result codes, detail texts and lookups. The helpers wrap a body into a
// loadable document, so a test spells out just the elements it is about. Loaded tables land in
// state shared through g_commData, while the printer series comes from the calling thread's
// parameters. Description lookups depend on both, so language and series have to be set before a
// text is asked for.
class SdkConfig : public apitest::ContextEnv {
protected:
    // The loader expects the stored form, so the text gets CR LF line ends first and is scrambled
    // last. Type 2 selects the configuration document, type 1 the command table.
    VTRESULT LoadCfg(const std::string& xml) {
        apitest::WriteFile(m_dir + "/VTPQ5x_Cfg", img::Scramble(img::ToCrLf(xml)));
        return InitVTPQ5xFileAt(m_dir, "VTPQ5x_Cfg", 2);
    }
    static std::string Doc(const std::string& body) {
        return "<?xml version=\"1.0\"?><VTSDKCONFIG>" + body + "</VTSDKCONFIG>";
    }
    // A SettingsInit block that loads without error. Dropping LinuxUsbnod or PrtVidPidList from it
    // would make the load return 10208, as the failure cases show.
    static std::string Settings() {
        return "<SettingsInit><LinuxUsbnod>%auto%</LinuxUsbnod><SeriesInfo/><PrtVidPidList/></SettingsInit>";
    }
};

TEST_F(SdkConfig, ShippedDocumentFeedsTheLookups) {
    ASSERT_EQ(LoadCfg(apitest::ReadFile(PQ5X_CFG_SOURCE)), 0u) << VTGetDetailMsg();
    EXPECT_EQ(VTGetConfiguredSeries(), (std::vector<std::string>{"VQ4100", "T710", "M420Qe", "VQ3900", "M420C"}));
    // The printer name sits between '@' and '$', here "T710 Pro", and still resolves to the series
    // T710.
    EXPECT_EQ(GetSeriesByPrtName("usb://Maker@T710 Pro$1"), "T710");
    g_commData->m_language = 1;
    EXPECT_EQ(api::StatusDesc(1, VT_STATUS_SYSTEM), "");  // this thread has bound no printer
    GetTlsThreadParam(0)->m_strSeries = "VQ4100";
    EXPECT_EQ(api::StatusDesc(1, VT_STATUS_SYSTEM), "Ready");
    EXPECT_EQ(api::StatusDesc(3, VT_STATUS_ERROR), "Cover open");
    // An unknown code gives an empty text, not an error.
    EXPECT_EQ(api::StatusDesc(77, VT_STATUS_ERROR), "");
    EXPECT_EQ(g_commData->m_pCardEditList->GetDesc("VQ4100", "1", 1), "Eject to the rear");
    EXPECT_EQ(GetRibbonNameByType(2), "YMCKK");
    EXPECT_EQ(VTRibbonTypeTable().size(), 4u);
    EXPECT_EQ(VTSliceTable().size(), 7u);  // K, O, F, Y, M, C, K2
    EXPECT_EQ(GetFilmDescByType(2), "Holographic film");
    EXPECT_TRUE(FunCheckSlice("YMCKO"));
    // One letter without a slice row, X here, is enough to refuse the whole string.
    EXPECT_FALSE(FunCheckSlice("YMCX"));
    int32_t dpi = 0, w = 0, h = 0;
    double cw = 0, ch = 0;
    // A separate parameter block, because this thread is still bound to VQ4100.
    CThreadParam t710;
    t710.m_strSeries = "T710";
    GetCardEditInfo(&t710, &dpi, &w, &h, &cw, &ch);
    EXPECT_EQ(dpi, 300);
    // At 300 dpi, 1036 by 664 dots is about 87.7 by 56.2 mm.
    EXPECT_EQ(w, 1036);
    EXPECT_EQ(h, 664);
}

TEST_F(SdkConfig, StructureFailures) {
    struct {
        std::string xml;
        uint32_t code;
        const char* detail;
    } cases[] = {
        {"<?xml version=\"1.0\"?><OTHER/>", 10207, "Cannot find the <VTSDKCONFIG> root element in the VTPQ5x_Cfg file"},
        {Doc("<Unexpected/>"), 10208, "Cannot find the <Unexpected> element in the VTPQ5x_Cfg file"},
        {Doc("<CardEditCfg><Item/></CardEditCfg>"), 10208, "Cannot find card edit item element."},
        {Doc("<SettingsInit><SeriesInfo/><PrtVidPidList/></SettingsInit>"), 10208,
         "Cannot find the <LinuxUsbnod> element in the VTPQ5x_Cfg file"},
        {Doc("<SettingsInit><LinuxUsbnod/><SeriesInfo/></SettingsInit>"), 10208,
         "Cannot find the <PrtWhiteIds> element in the VTPQ5x_Cfg file"},
        {Doc(""), 0, ""},
        {"<<< not xml", 0, ""},
    };
    for (const auto& c : cases) {
        // The result is dropped on purpose: fetching the text before the load keeps an earlier
        // case's detail from being taken for this one's.
        VTGetDetailMsg();
        EXPECT_EQ(LoadCfg(c.xml), c.code) << c.xml;
        // An empty root and a text that is not XML both load with 0, and for them the detail is
        // not compared.
        if (c.code) EXPECT_EQ(VTGetDetailMsg(), c.detail);
    }
    // A failure ends the loop: nothing after it is loaded.
    EXPECT_EQ(LoadCfg(Doc("<Bad/><SeriesList><Prtlist Series=\"VQ4100\" PrtName=\"Q\"/></SeriesList>")), 10208u);
    // No document loaded earlier in this test holds a SeriesList, so a name found here could come
    // just from the row after the bad element.
    EXPECT_TRUE(g_commData->m_seriesNames.empty());
}

TEST_F(SdkConfig, RowsAndValuesAsTheParsersReadThem) {
    const std::string xml = Doc(
        "<SeriesList><Prtlist Series=\"VQ4100\" PrtName=\"Alpha\"/><Prtlist Series=\"T710\" PrtName=\"Al\"/>"
        "<Other Series=\"M420C\" PrtName=\"Alpha\"/></SeriesList>"
        "<PrintingAssociatedCommand><ErrorStatus><Item Series=\"VQ4100,T710\" FWActVal=\"4D10\" Meaning_En=\"a\"/>"
        "<Item Series=\"VQ4100\" FWActVal=\"104D\" Meaning_En=\"b\"/><Item Series=\"VQ4100\" FWActVal=\"10D\" "
        "Meaning_En=\"c\"/><Item FWActVal=\"01\" Meaning_En=\"none\"/></ErrorStatus></PrintingAssociatedCommand>"
        "<RibbonCfg><Ribbon><G><Type id=\"7\" Serial=\"S\" RibbonOpt=\"ABCDE\" XSliceDrawType=\"x\"/></G><S>"
        "<slice id=\"K\" name=\"Black\" n=\"4\"/><slice id=\"Q\" label=\"x\"/><slice id=\"TOOLONGID1\" name=\"n\"/>"
        "</S></Ribbon></RibbonCfg>" +
        Settings());
    ASSERT_EQ(LoadCfg(xml), 0u) << VTGetDetailMsg();
    // Three rows were written, but the one named Other does not count, although its attributes
    // match those of a Prtlist row.
    ASSERT_EQ(g_commData->m_seriesNames.size(), 2u);
    EXPECT_EQ(GetSeriesByPrtName("tcp://m@Alpha$IP"), "VQ4100");  // first row written wins
    g_commData->m_language = 1;
    GetTlsThreadParam(0)->m_strSeries = "VQ4100";
    // FWActVal is read low byte first: "4D10" is the bytes 4D, 10 and so the code 0x104D, while
    // "104D" answers to 0x4D10. The row's series list "VQ4100,T710" serves both series.
    EXPECT_EQ(api::StatusDesc(0x104D, VT_STATUS_ERROR), "a");
    EXPECT_EQ(api::StatusDesc(0x4D10, VT_STATUS_ERROR), "b");
    // "10D" has an odd number of digits and ends up under code 0.
    EXPECT_EQ(api::StatusDesc(0, VT_STATUS_ERROR), "c");
    EXPECT_EQ(api::StatusDesc(1, VT_STATUS_ERROR), "");  // no series: serves none
    ASSERT_EQ(VTRibbonTypeTable().size(), 1u);
    // A RibbonOpt that is too long is cut, "ABCDE" to "AB", and a draw type that is no number
    // reads as 0.
    EXPECT_STREQ(VTRibbonTypeTable()[0].RibbonOpt, "AB");
    EXPECT_EQ(VTRibbonTypeTable()[0].XSliceDrawType, 0);
    ASSERT_EQ(VTSliceTable().size(), 2u);  // "Q" has no name; the long id keeps its name
    EXPECT_EQ(VTSliceTable()[0].number, 4);
    // Unlike RibbonOpt, an overlong slice id is not cut: the ten characters of "TOOLONGID1" leave
    // the id empty while the row stays.
    EXPECT_STREQ(VTSliceTable()[1].id, "");
}

TEST_F(SdkConfig, DataFileFailures) {
    EXPECT_EQ(InitVTPQ5xFileAt(m_dir, nullptr, 1), 100u);
    EXPECT_EQ(InitVTPQ5xFileAt(m_dir, "VTPQ5x_Cfg", 3), 103u);
    EXPECT_EQ(VTGetDetailMsg(), "The Parameter of 'Type' out of range![3]");
    // Must run before the loop below, which creates this file.
    EXPECT_NE(InitVTPQ5xFileAt(m_dir, "VTPQ5x_Img", 1), 0u);  // missing
    // Comparing with position 0 makes this a starts-with check, so whatever follows the fixed part
    // is left open.
    EXPECT_EQ(VTGetDetailMsg().find("Failed to init VTPQ5x_Img file. Failed to call func [VTReadFileData]."), 0u);
    // A text that yields no table is no failure of the load: the table stays
    // absent, and every printer command fails later.
    const std::string noTable[] = {
        img::Scramble("some table\r\n"),
        img::Scramble("{<FN:Cmd;DT:Hex;DL:4><FN:SeqNo;DT:String;DL:800000000><FN:DataLen;DT:I4>}\r\n"
                      "{VQ4100_S_GetPrtStatus#A:0#C:10.01.00.00#[FN:DataLen;DT:I4]}\r\n"),
        apitest::ReadFile(PQ5X_CFG_SOURCE),  // not in stored form
    };
    for (const std::string& stored : noTable) {
        apitest::WriteFile(m_dir + "/VTPQ5x_Img", stored);
        EXPECT_EQ(InitVTPQ5xFileAt(m_dir, "VTPQ5x_Img", 1), 0u);
        // The loader's 0 does not tell whether there is a table; the null pointer does. The second
        // text shows that one unusable header field discards a table even when it lists a command.
        EXPECT_FALSE(g_commData->m_pCmdParseAll);
    }
}

}  // namespace
