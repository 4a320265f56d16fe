// The settings file VTPQ5x.xml: defaults, the values stored, the checks of
// every element and the accepted-printer list.
#include "api_test_env.h"
#include "runtime/VTLog.h"

using namespace vtpq5x;

namespace {

// Feeds edited copies of the shipped settings text to the library's reader and checks the result
// code, the detail message and what is stored. Edits are plain text replacements, so a pattern has
// to spell an element as the shipped file does, its value included. Load puts the text into the
// test's directory and has it read from there; the values land in the global g_commData, the lists
// in the object behind VTGetSeriesInfoLists. Both outlast a single Load, so a test that loads
// repeatedly has to reckon with what earlier loads stored.
class SettingsFile : public apitest::ContextEnv {
protected:
    VTRESULT Load(const std::string& text) {
        apitest::WriteFile(m_dir + "/VTPQ5x.xml", text);
        return InitXmlFileAt(m_dir);
    }
    std::string Shipped() { return apitest::ReadFile(PQ5X_XML_SOURCE); }
};

// The fields are looked at before and after the load. The log level going from 1 to 3 shows that
// the file was really read; m_keepImgData and m_prtTcpPortEx hold the same value both times and
// cannot show that.
TEST_F(SettingsFile, ShippedFileAndItsDefaults) {
    CPrtFunCommData* d = g_commData;
    EXPECT_EQ(d->m_logLevel, 1);
    EXPECT_EQ(d->m_keepImgData, 1);
    EXPECT_EQ(d->m_prtTcpPortEx, -1);
    ASSERT_EQ(Load(Shipped()), 0u) << VTGetDetailMsg();
    EXPECT_EQ(d->m_logLevel, 3);
    EXPECT_EQ(d->m_logClearDay, 7);
    EXPECT_EQ(d->m_keepImgData, 1);
    EXPECT_EQ(d->m_prtTcpPortEx, -1);
    // The keep-connection setting is one bit of a shared option word, so it is masked out;
    // comparing the whole word would also depend on the other options.
    EXPECT_EQ(d->m_options.load() & VT_OPT_TCP_CONNECT_KEEP, 0u);
    EXPECT_STREQ(d->m_szLogPath, "");
}

// Each replacement differs from the shipped value, so a field left at its old value fails its
// check.
TEST_F(SettingsFile, ValuesWrittenAreTheValuesStored) {
    std::string t = Shipped();
    t = apitest::Replace(t, "<Level>3</Level>", "<Level>5</Level>");
    t = apitest::Replace(t, "<OutputIORaw>0</OutputIORaw>", "<OutputIORaw>1</OutputIORaw>");
    t = apitest::Replace(t, "<WriteMode>0</WriteMode>", "<WriteMode>1</WriteMode>");
    t = apitest::Replace(t, "<LogPath></LogPath>", "<LogPath>/var/tmp/vt logs</LogPath>");
    t = apitest::Replace(t, "<WlIsOpen>0</WlIsOpen>", "<WlIsOpen>1</WlIsOpen>");
    t = apitest::Replace(t, "<WlTop>0</WlTop>", "<WlTop>25</WlTop>");
    // A leading plus is accepted here and stored as plain 3.
    t = apitest::Replace(t, "<WlDown>0</WlDown>", "<WlDown>+3</WlDown>");
    // Leading zeros do not make the number octal: the digits give 45, where an octal reading would
    // give 37.
    t = apitest::Replace(t, "<WlLeft>0</WlLeft>", "<WlLeft>0000000000045</WlLeft>");
    t = apitest::Replace(t, "<WlRight>0</WlRight>", "<WlRight>+45</WlRight>");
    t = apitest::Replace(t, "<PrtTcpPortEx>-1</PrtTcpPortEx>", "<PrtTcpPortEx>9200</PrtTcpPortEx>");
    t = apitest::Replace(t, "<Tcp_ConnectKeep>0</Tcp_ConnectKeep>", "<Tcp_ConnectKeep>1</Tcp_ConnectKeep>");
    t = apitest::Replace(t, "<KeepImgData>1</KeepImgData>", "<KeepImgData>0</KeepImgData>");
    t = apitest::Replace(t, "<IsDisable32BitBmpAlpha>0<", "<IsDisable32BitBmpAlpha>1<");
    ASSERT_EQ(Load(t), 0u) << VTGetDetailMsg();
    CPrtFunCommData* d = g_commData;
    EXPECT_EQ(d->m_logLevel, 5);
    EXPECT_EQ(d->m_outputIORaw, 1);
    EXPECT_EQ(d->m_logWriteMode, 1);
    EXPECT_STREQ(d->m_szLogPath, "/var/tmp/vt logs");
    EXPECT_EQ(d->m_wlIsOpen, 1);
    EXPECT_EQ(d->m_wlTop, 25);
    EXPECT_EQ(d->m_wlDown, 3);
    EXPECT_EQ(d->m_wlLeft, 45);
    EXPECT_EQ(d->m_wlRight, 45);
    EXPECT_EQ(d->m_prtTcpPortEx, 9200);
    EXPECT_NE(d->m_options.load() & VT_OPT_TCP_CONNECT_KEEP, 0u);
    EXPECT_EQ(d->m_keepImgData, 0);
    EXPECT_EQ(d->m_disable32BitBmpAlpha, 1);
}

TEST_F(SettingsFile, ElementChecks) {
    // Each row holds the text to replace, its replacement and the expected code: 0 accepted, 10204
    // illegal value, 10203 missing element. The huge numbers catch wrap-around: 4294967321 is 2^32
    // + 25 and would pass as 25 if cut to 32 bits, and -18446744073709551616 is -2^64, which would
    // wrap to 0. Rows with an empty replacement remove the element and so tell optional ones from
    // required ones. Limits and accepted spellings belong to the element: 25 passes for WlTop but
    // not for WlDown, and SetLogClearDay refuses a plus sign.
    struct {
        const char* from;
        const char* to;
        uint32_t code;
    } cases[] = {
        {"<WlDown>0</WlDown>", "<WlDown>25</WlDown>", 10204},
        {"<WlTop>0</WlTop>", "<WlTop>26</WlTop>", 10204},
        {"<WlLeft>0</WlLeft>", "<WlLeft>4x</WlLeft>", 10204},
        {"<WlLeft>0</WlLeft>", "<WlLeft>-</WlLeft>", 0},
        {"<WlLeft>0</WlLeft>", "<WlLeft>-1</WlLeft>", 10204},
        // Values by value, however many digits write them.
        {"<WlTop>0</WlTop>", "<WlTop>0000000025</WlTop>", 0},
        {"<WlTop>0</WlTop>", "<WlTop>+00000000000000000000025</WlTop>", 0},
        {"<WlTop>0</WlTop>", "<WlTop>-0000000000</WlTop>", 0},
        {"<WlTop>0</WlTop>", "<WlTop>0000000026</WlTop>", 10204},
        {"<WlTop>0</WlTop>", "<WlTop>4294967321</WlTop>", 10204},
        {"<WlTop>0</WlTop>", "<WlTop>99999999999999999999</WlTop>", 10204},
        {"<WlDown>0</WlDown>", "<WlDown>-18446744073709551616</WlDown>", 10204},
        {"<WlRight>0</WlRight>", "<WlRight>00000000000045</WlRight>", 0},
        {"<SetLogClearDay>7</SetLogClearDay>", "<SetLogClearDay>0000000000007</SetLogClearDay>", 0},
        {"<SetTcpMtuSize>0</SetTcpMtuSize>", "<SetTcpMtuSize>1400</SetTcpMtuSize>", 0},
        {"<SetTcpMtuSize>0</SetTcpMtuSize>", "<SetTcpMtuSize>1399</SetTcpMtuSize>", 10204},
        {"<SetTcpMtuSize>0</SetTcpMtuSize>", "<SetTcpMtuSize>-1400</SetTcpMtuSize>", 10204},
        {"<SetTcpMtuSize>0</SetTcpMtuSize>", "<SetTcpMtuSize>2147483647</SetTcpMtuSize>", 0},
        {"<SetTcpMtuSize>0</SetTcpMtuSize>", "<SetTcpMtuSize>00000000000001400</SetTcpMtuSize>", 0},
        {"<SetTcpMtuSize>0</SetTcpMtuSize>", "<SetTcpMtuSize>2147483648</SetTcpMtuSize>", 10204},
        {"<SetTcpMtuSize>0</SetTcpMtuSize>", "<SetTcpMtuSize>99999999999999999999</SetTcpMtuSize>", 10204},
        {"<Level>3</Level>", "<Level>0</Level>", 10204},
        {"<Level>3</Level>", "<Level>6</Level>", 10204},
        {"<Level>3</Level>", "<Level></Level>", 0},
        {"<WriteMode>0</WriteMode>", "<WriteMode>2</WriteMode>", 10204},
        {"<SetLogClearDay>7</SetLogClearDay>", "<SetLogClearDay>+7</SetLogClearDay>", 10204},
        {"<PrtTcpPortEx>-1</PrtTcpPortEx>", "", 0},
        {"<Tcp_ConnectKeep>0</Tcp_ConnectKeep>", "", 0},
        {"<KeepImgData>1</KeepImgData>", "", 0},
        {"<IsDisable32BitBmpAlpha>0</IsDisable32BitBmpAlpha>", "", 10203},
        {"<WlRight>0</WlRight>", "", 10203},
        {"<LogPath></LogPath>", "", 10203},
    };
    // Each row starts from a fresh shipped text, so edits do not add up; only the code is
    // compared, because g_commData carries over from row to row.
    for (const auto& c : cases) {
        EXPECT_EQ(VTResultCode(Load(apitest::Replace(Shipped(), c.from, c.to))), c.code) << c.from << " -> " << c.to;
    }
}

TEST_F(SettingsFile, FailuresTellWhatAndWhere) {
    const std::string shipped = Shipped();
    const size_t a = shipped.find("    <TcpOpt>");
    // The closing tag has nine characters, so 10 also removes the one after it.
    const size_t b = shipped.find("</TcpOpt>") + 10;
    EXPECT_EQ(Load(shipped.substr(0, a) + shipped.substr(b)), 10203u);
    EXPECT_EQ(VTGetDetailMsg(), "Missing <TcpOpt> element. Please check the VTPQ5x.xml file.");
    EXPECT_EQ(Load(apitest::Replace(shipped, "<WlDown>0<", "<WlDown>25<")), 10204u);
    EXPECT_EQ(VTGetDetailMsg(),
              "Illegal XML configuration value! <WlDown>25</WlDown>. Please check the VTPQ5x.xml file.");
    // Values read before the failure stay stored.
    EXPECT_EQ(g_commData->m_logLevel, 3);
    // Half the file leaves the root element unclosed; this parse failure shares code 10201 with a
    // file that cannot be opened.
    EXPECT_EQ(Load(shipped.substr(0, shipped.size() / 2)), 10201u);
    EXPECT_EQ(VTGetDetailMsg(), "Failed to init VTPQ5x.xml file. Init path:" + m_dir + "/VTPQ5x.xml.");
    // A directory where the file should be cannot be opened either.
    apitest::WriteFile(m_dir + "/x", "");
    // The file from the last Load has to go before a directory can take its name.
    VTRemovePath(m_dir + "/VTPQ5x.xml");
    VTCreateDir(m_dir + "/VTPQ5x.xml");
    // Called directly, since Load would first try to write a file at this path.
    EXPECT_EQ(InitXmlFileAt(m_dir), 10201u);
    g_commData->m_logLevel = 1;
    delete g_commData;
    // Without the reset the reader would be handed a pointer to freed memory instead of null.
    g_commData = nullptr;
    // The directory is still in the file's place, so 100 instead of 10201 shows that the missing
    // object takes precedence over the open failure.
    EXPECT_EQ(InitXmlFileAt(m_dir), 100u);
    // Puts an object back so that code running after this test does not meet a null global.
    g_commData = new CPrtFunCommData();
}

TEST_F(SettingsFile, AcceptedPrinterListAndProfiles) {
    // No list has been loaded yet, so any printer name passes.
    EXPECT_TRUE(IsPrtInSeriesList("tcp://mac@Anything$IP1X2FIRE3"));
    std::string t = apitest::Replace(Shipped(), "</VTPQ5x>",
                                     "<PrtSeriesList><P factory=\"F\" name=\"N\" series=\"S\"/></PrtSeriesList>"
                                     "<SeriesInfo><I Series=\"VQ4100\" IcmFile=\"a.icm\" IcmSharpFirst=\"2\"/>"
                                     "<I Series=\"T710\"/></SeriesInfo></VTPQ5x>");
    ASSERT_EQ(Load(t), 0u) << VTGetDetailMsg();
    // The name between @ and $ has to equal the factory and name joined without a space (FN) or
    // the name alone (N). Case counts, an empty name is refused, and so is a string without these
    // separators.
    struct {
        const char* conn;
        bool accepted;
    } cases[] = {{"tcp://m@FN$IP1", true},  {"tcp://m@N$IP1", true}, {"tcp://m@F N$IP1", false},
                 {"tcp://m@n$IP1", false},  {"tcp://m@$IP1", false}, {"tcp://mFN", false}};
    for (const auto& c : cases) EXPECT_EQ(IsPrtInSeriesList(c.conn), c.accepted) << c.conn;
    SeriesInfoLists* lists = VTGetSeriesInfoLists();
    ASSERT_TRUE(lists);
    // Two items were written but one is kept: T710 carries nothing besides its Series.
    ASSERT_EQ(lists->xmlSeriesInfo.size(), 1u);
    EXPECT_EQ(lists->xmlSeriesInfo[0].icmFile, "a.icm");
    EXPECT_EQ(lists->xmlSeriesInfo[0].icmSharpFirst, 2);
    // An attribute the item leaves out reads as 0, or as an empty text like machine below.
    EXPECT_EQ(lists->xmlSeriesInfo[0].dpi, 0);
    ASSERT_EQ(lists->prtSeries.size(), 1u);
    EXPECT_EQ(lists->prtSeries[0].series, "S");
    EXPECT_EQ(lists->prtSeries[0].machine, "");
    // Read again (a set-up after a failed one): the lists are those of the
    // file, not the last reading's items twice; without them every printer
    // is accepted again.
    ASSERT_EQ(Load(t), 0u) << VTGetDetailMsg();
    // The pointer fetched before the second load is used again, so this also relies on the lists
    // being refilled in place. Appending would give 2 here.
    EXPECT_EQ(lists->prtSeries.size(), 1u);
    EXPECT_EQ(lists->xmlSeriesInfo.size(), 1u);
    // The shipped text brings no printer list, so the earlier F/N entry has to be dropped; if it
    // stayed, the name Other would be refused.
    ASSERT_EQ(Load(Shipped()), 0u) << VTGetDetailMsg();
    EXPECT_TRUE(IsPrtInSeriesList("tcp://m@Other$IP1"));
}

}  // namespace
