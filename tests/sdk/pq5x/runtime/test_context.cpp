/*
 * Checks the shared printing context behind g_commData and what hangs from it: the context of each
 * thread and its registry, opened printers, command and series lookups, canvases, and the hooks
 * for ports and card readers. The fixture creates g_commData for a test and deletes it afterwards,
 * while other tests need it to be null. Fakes write each call into a list in order, and comparing
 * that list shows which calls were made and in what sequence. Hooks are plain function pointers,
 * so their records are globals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "runtime/PrtFunCommData.h"
#include "runtime/VTDescTables.h"
#include "runtime/VTLog.h"
#include "runtime/VTTools.h"

using namespace vtpq5x;

namespace vtpq5x {
// Has to sit in vtpq5x to be the very type that VTCmdTable names. Its address is all that matters,
// so it needs no members.
class CVTCmd {};  // stand-in command for the lookups
}

namespace {

// Answers from the set of stored keys and notes each key asked for. Every hit returns the same
// object, so a test learns which key matched from tried and not from the result.
class FakeTable : public VTCmdTable {
public:
    CVTCmd* FindCmd(const std::string& key) const override {
        tried.push_back(key);
        return stored.count(key) ? const_cast<CVTCmd*>(&cmd) : nullptr;
    }
    size_t CmdCount() const override { return stored.empty() ? 0 : stored.size(); }
    std::set<std::string> stored;
    // Mutable because FindCmd is const in the interface yet has to record the key.
    mutable std::vector<std::string> tried;
    CVTCmd cmd;
};

// Records what the thread context asks of its draw context.
class FakeDraw : public VTDrawContextBase {
public:
    void SetSaveTempImage(int32_t) override { calls.push_back("save-flag"); }
    void DisableBmpAlpha(int32_t d) override { calls.push_back("alpha " + std::to_string(d)); }
    VTRESULT ClearCanvas(VTCanvasHandle c) override {
        calls.push_back("clear " + Name(c));
        return 0;
    }
    VTRESULT SaveAllTmpImgs(VTCanvasHandle c, const char* slice, const char*, const char*) override {
        calls.push_back(std::string("saveimg ") + slice + " " + Name(c));
        return 0;
    }
    VTRESULT MergeCanvas(VTCanvasHandle main, VTCanvasHandle* others, int32_t count, char* buf,
                         int32_t* len, int32_t rotation) override {
        std::string c = "merge " + Name(main) + " +" + std::to_string(count);
        for (int i = 0; i < count; ++i) c += " " + Name(others[i]);
        calls.push_back(c + " rot " + std::to_string(rotation));
        // len arrives as the size of buf, so the path is cut to fit rather than written past the
        // end.
        std::snprintf(buf, static_cast<size_t>(*len), "/tmp/Merge_1.png");
        return 0;
    }
    VTRESULT FixWhiteEdge(VTCanvasHandle c, int32_t l, int32_t t, int32_t r, int32_t b) override {
        // The four edges are joined without separators, so left 1, top 3, right 2, bottom 4 reads
        // "1324". This works for single digits.
        calls.push_back("fix " + Name(c) + " " + std::to_string(l) + std::to_string(t) +
                        std::to_string(r) + std::to_string(b));
        return 0;
    }
    VTRESULT RotateImageWithBackground(VTCanvasHandle c, double) override {
        calls.push_back("rot " + Name(c));
        // Lets a test make one chosen canvas fail. With failOn left null, the made-up nonzero
        // handles all succeed.
        return c == failOn ? 30505 : 0;
    }
    VTRESULT RotateImageWithBackgroundNoChangeCanvasSize(VTCanvasHandle c, double) override {
        calls.push_back("rotkeep " + Name(c));
        return 0;
    }
    static std::string Name(VTCanvasHandle c) { return std::to_string(reinterpret_cast<uintptr_t>(c)); }
    std::vector<std::string> calls;
    VTCanvasHandle failOn = nullptr;
};

// Turns a small number into a handle that can be recognised in the call list. The fakes never
// dereference it, so no real canvas is needed.
VTCanvasHandle H(uintptr_t v) { return reinterpret_cast<VTCanvasHandle>(v); }

// Language 1 is set on g_commData before any context exists, so a context made in the test takes
// it over. TearDown also sets the pointer to null, because ContextMissing asserts that and may run
// after these tests.
class ContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_commData = new CPrtFunCommData();
        g_commData->m_language = 1;
    }
    void TearDown() override {
        delete g_commData;
        g_commData = nullptr;
    }
};

}  // namespace

TEST(ContextMissing, LookupsFailQuietly) {
    ASSERT_EQ(g_commData, nullptr);
    VTGetDetailMsg();
    // Without g_commData each lookup has its own quiet answer: null, -2, 0, -1 or an empty string.
    // This one also leaves a detail message.
    EXPECT_EQ(GetTlsThreadParam(0), nullptr);
    EXPECT_EQ(VTGetDetailMsg(), "The 'g_commData' pointer is null.");
    EXPECT_EQ(CPrtFunCommData::ReleaseThreadParam(), -2);
    EXPECT_EQ(VTGetMessageLanguage(), 0);
    CPrtFunCommData::SetThreadLanguage(1);
    EXPECT_EQ(AddOpenedPrinter("usb://x", nullptr), -1);
    EXPECT_EQ(GetSeriesByConnStr("usb://a@VQ4100$b"), "");
}

TEST_F(ContextTest, ThreadContextIsCreatedOnceAndMarkedEndedWithItsThread) {
    // -1 means that this thread has no context, as opposed to -2 when g_commData itself is
    // missing.
    EXPECT_EQ(CPrtFunCommData::ReleaseThreadParam(), -1);
    // Argument 1 only looks up and creates nothing, as the empty registry shows; argument 0
    // creates the context when there is none.
    EXPECT_EQ(GetTlsThreadParam(1), nullptr);
    EXPECT_TRUE(g_commData->m_mapTlsObj.empty());
    CThreadParam* mine = GetTlsThreadParam(0);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(GetTlsThreadParam(0), mine);
    EXPECT_EQ(GetTlsThreadParam(1), mine);
    EXPECT_EQ(mine->m_language, 1);
    EXPECT_EQ(mine->GetPrtSeries(), "VQ4100");
    EXPECT_EQ(mine->m_strTid, VTGetThreadIdStr());

    // Sized before the threads start, so each thread writes its own element and no lock is needed.
    std::vector<CThreadParam*> others(4);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back([&others, i] { others[i] = GetTlsThreadParam(0); });
    for (auto& t : threads) t.join();
    std::set<CThreadParam*> distinct(others.begin(), others.end());
    distinct.insert(mine);
    // Four threads and this one make 5. The addresses can only be sure to differ if a context
    // outlives its thread instead of being freed and its memory used again.
    EXPECT_EQ(distinct.size(), 5u);
    // The registry maps a context to whether its thread still runs. at() throws if the entry is
    // gone, so this also checks that the ended contexts are still listed.
    for (CThreadParam* p : others) EXPECT_FALSE(g_commData->m_mapTlsObj.at(p)) << "ended thread";
    EXPECT_TRUE(g_commData->m_mapTlsObj.at(mine));
    EXPECT_EQ(CPrtFunCommData::ReleaseThreadParam(), 0);
    EXPECT_FALSE(g_commData->m_mapTlsObj.at(mine));
    // The released context is left to the pruning; this thread gets a new one.
    EXPECT_EQ(GetTlsThreadParam(1), nullptr);
    CThreadParam* fresh = GetTlsThreadParam(0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(g_commData->m_mapTlsObj.at(fresh));
}

TEST_F(ContextTest, ManyShortThreadsKeepTheRegistryBounded) {
    for (int round = 0; round < 40; ++round) {
        std::thread t([] { ASSERT_NE(GetTlsThreadParam(0), nullptr); });
        // Joined before the next one starts, so an ended context is left behind in each round.
        // Unpruned, they would add up to 40.
        t.join();
    }
    EXPECT_LE(g_commData->m_mapTlsObj.size(), 12u);
}

TEST_F(ContextTest, PruningFollowsTheRegistryOrder) {
    // 12 entries; numbers 1, 3, 11 and 12 ended and without a connection.
    std::vector<CThreadParam*> ctx;
    for (int i = 0; i < 12; ++i) ctx.push_back(new CThreadParam());
    for (CThreadParam* c : ctx) g_commData->m_mapTlsObj[c] = true;
    std::vector<CThreadParam*> ordered;
    // The map is sorted by pointer value, not by creation, so the positions have to be read back
    // from it.
    for (auto& e : g_commData->m_mapTlsObj) ordered.push_back(e.first);
    for (int n : {1, 3, 11, 12}) g_commData->m_mapTlsObj[ordered[n - 1]] = false;
    // Of the ended entries 1, 3, 11 and 12, the third and eleventh go. The first stays although it
    // has ended, and the twelfth stays once 10 are left. Pointers to pruned contexts serve below
    // as map keys only and must not be dereferenced.
    EXPECT_EQ(VTPruneThreadRegistry(g_commData), 2);
    EXPECT_EQ(g_commData->m_mapTlsObj.size(), 10u);
    EXPECT_EQ(g_commData->m_mapTlsObj.count(ordered[0]), 1u);
    EXPECT_EQ(g_commData->m_mapTlsObj.count(ordered[2]), 0u);
    EXPECT_EQ(g_commData->m_mapTlsObj.count(ordered[10]), 0u);
    EXPECT_EQ(g_commData->m_mapTlsObj.count(ordered[11]), 1u);

    // One ended context that names a printer is kept.
    for (int i = 0; i < 2; ++i) g_commData->m_mapTlsObj[new CThreadParam()] = true;
    ordered.clear();
    for (auto& e : g_commData->m_mapTlsObj) {
        // Marks all as running again, otherwise the ended entries that survived the first round
        // would count in this one too.
        e.second = true;
        ordered.push_back(e.first);
    }
    for (int n : {2, 4, 5}) {
        g_commData->m_mapTlsObj[ordered[n - 1]] = false;
        ordered[n - 1]->m_strPrtName = "usb://p";
        ordered[n - 1]->m_strSeries = "T710";
    }
    // Entries 2, 4 and 5 have ended and all name a printer. One of them, the second, is kept, so
    // two are pruned.
    EXPECT_EQ(VTPruneThreadRegistry(g_commData), 2);
    EXPECT_EQ(g_commData->m_mapTlsObj.count(ordered[1]), 1u);
}

TEST_F(ContextTest, LanguageOfEveryContext) {
    CThreadParam* mine = GetTlsThreadParam(0);
    CPrtFunCommData::SetThreadLanguage(0);
    EXPECT_EQ(mine->m_language, 0);
    EXPECT_EQ(VTGetMessageLanguage(), 0);
    // -1 drops the thread's own choice and brings back 1, the language SetUp gave to g_commData.
    CPrtFunCommData::SetThreadLanguage(-1);
    EXPECT_EQ(mine->m_language, 1);
}

TEST_F(ContextTest, OpenedPrinters) {
    CThreadParam* mine = GetTlsThreadParam(0);
    mine->m_strSeries = "T710";
    EXPECT_EQ(AddOpenedPrinter("", mine), -1);
    // Returns the number of opened printers after adding, so 1 here and 2 for the next new name.
    // An empty name or one already listed gives -1 and adds nothing.
    EXPECT_EQ(AddOpenedPrinter("usb://a", mine), 1);
    EXPECT_EQ(mine->m_strPrtName, "usb://a");
    EXPECT_EQ(AddOpenedPrinter("usb://a", nullptr), -1);
    EXPECT_EQ(AddOpenedPrinter("tcp://b", nullptr), 2);
    EXPECT_EQ(g_commData->m_openedPrinters.size(), 2u);
    EXPECT_TRUE(g_commData->IsPrtOpened("usb://a"));
    EXPECT_EQ(GetOpenedPrinterSeries("usb://a"), "T710");
    // Added without a context, so there was no series to store with it.
    EXPECT_EQ(GetOpenedPrinterSeries("tcp://b"), "");
    RemoveOpenedPrinter("usb://a");
    EXPECT_FALSE(g_commData->IsPrtOpened("usb://a"));
    // Removing a printer also clears its name in the context that had it open.
    EXPECT_EQ(mine->m_strPrtName, "");
    RemoveOpenedPrinter("");
    EXPECT_EQ(g_commData->m_openedPrinters.size(), 1u);
}

TEST_F(ContextTest, CommandLookupKeys) {
    // The raw pointer is kept for looking inside; m_pCmdParseAll owns the table from the next line
    // on.
    auto* table = new FakeTable();
    g_commData->m_pCmdParseAll.reset(table);
    CThreadParam* t = GetTlsThreadParam(0);
    EXPECT_EQ(FindPrtCmd(t, "X", 0), nullptr);  // empty table: not even asked
    EXPECT_TRUE(table->tried.empty());
    // Makes the count nonzero, so that the lookup goes on to ask for keys.
    table->stored = {"unrelated"};
    t->m_strPrtName = "usb://dev";
    EXPECT_EQ(FindPrtCmd(t, "X", 0), nullptr);
    EXPECT_EQ(table->tried, (std::vector<std::string>{"VQ4100_R_X", "usb_VQ4100_R_X"}));
    table->tried.clear();
    table->stored.insert("tcp_T710_S_Y");
    t->m_strSeries = "T710";
    t->m_strPrtName = "tcp://1.2.3.4";
    // Only the key with the tcp prefix is stored at this point, so the hit comes from the second
    // try.
    EXPECT_NE(FindPrtCmd(t, "Y", 1), nullptr);
    table->stored.insert("T710_S_Y");
    table->tried.clear();
    EXPECT_NE(FindPrtCmd(t, "Y", 1), nullptr);
    EXPECT_EQ(table->tried.size(), 1u);  // the series-wide definition wins
    table->tried.clear();
    t->m_strPrtName = "hid";
    EXPECT_EQ(FindPrtCmd(t, "Z", 0), nullptr);
    // The bare name "hid" gives no prefix to add, so one key is all that is tried.
    EXPECT_EQ(table->tried.size(), 1u);
    table->tried.clear();
    table->stored.insert("hid[3]_T710_R_Z");
    t->m_strPrtName = "hid[3]x";
    EXPECT_NE(FindPrtCmd(t, "Z", 0), nullptr);
    // The last prefix tried runs up to and including the closing bracket, so "hid[3]x" gives
    // "hid[3]". It is the fourth key, after three misses.
    EXPECT_EQ(table->tried.back(), "hid[3]_T710_R_Z");
    EXPECT_EQ(table->tried.size(), 4u);
    EXPECT_EQ(FindPrtCmd(nullptr, "Z", 0), nullptr);
}

TEST_F(ContextTest, SeriesSettingsLookups) {
    int32_t dpi, w, h;
    double wm, hm;
    // Without a configuration the call reports -1 but still fills in default values, so the
    // outputs are set even on failure.
    EXPECT_EQ(GetCardEditInfo(nullptr, &dpi, &w, &h, &wm, &hm), -1);
    EXPECT_EQ(dpi, 600);
    EXPECT_EQ(w, 2112);
    EXPECT_EQ(h, 1324);
    EXPECT_DOUBLE_EQ(wm, 85.6);
    EXPECT_DOUBLE_EQ(hm, 53.98);
    g_commData->m_pConfig.reset(new VTConfigRecord());
    VTSeriesInfo xml{"T710", "src.icc", "dst.icc", 1, 300, 1, 1, 1, 1};
    VTSeriesInfo cfg{"VQ4100", "", "cfg.dat", 0, 300, 1011, 638, 85.5, 54.0};
    g_commData->m_pConfig->xmlSeriesInfo.push_back(xml);
    g_commData->m_pConfig->cfgSeriesInfo.push_back(cfg);
    // A null context is looked up as VQ4100, which is in cfgSeriesInfo.
    EXPECT_EQ(GetCardEditInfo(nullptr, &dpi, &w, &h, &wm, &hm), 0);
    EXPECT_EQ(dpi, 300);
    EXPECT_EQ(w, 1011);
    CThreadParam* t = GetTlsThreadParam(0);
    t->m_strSeries = "T710";
    EXPECT_EQ(GetCardEditInfo(t, &dpi, &w, &h, &wm, &hm), -1);  // only the file's list counts
    EXPECT_EQ(GetIcmSharpFirst(t), 1);
    std::string src = "untouched", dst;
    int32_t flag = 0;
    GetSeriesIcmFiles(t, &src, &dst, &flag);
    EXPECT_EQ(src, "src.icc");
    EXPECT_EQ(dst, "dst.icc");
    EXPECT_EQ(flag, 1);
    t->m_strSeries = "M420C";
    // Set again so that the check below can tell "left alone" from "written": an unknown series
    // leaves the source name, but does set the target name and the flag.
    src = "untouched";
    GetSeriesIcmFiles(t, &src, &dst, &flag);
    EXPECT_EQ(src, "untouched");
    EXPECT_EQ(dst, "DODO710DOV.dat");
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(GetIcmSharpFirst(t), -1);
    // An empty series counts as VQ4100 again, so the target comes from the cfg entry. The flag is
    // still -1, although that entry holds 0 in its place.
    t->m_strSeries.clear();
    GetSeriesIcmFiles(t, &src, &dst, &flag);
    EXPECT_EQ(dst, "cfg.dat");
    EXPECT_EQ(flag, -1);
}

TEST_F(ContextTest, SeriesFromConnectionString) {
    // Each pair is a series and the text to look for. "My VT-T710 printer" contains "VT-T710" and
    // so gives T710.
    g_commData->m_seriesNames = {{"T710", "VT-T710"}, {"VQ4100", "VQ41"}};
    EXPECT_EQ(GetSeriesByConnStr("usb://port@My VT-T710 printer$path"), "T710");
    EXPECT_EQ(GetSeriesByConnStr("usb://port@VQ4100$x"), "VQ4100");
    // The text is there, but without an "@" there is no place to search, so the result is empty.
    EXPECT_EQ(GetSeriesByConnStr("usb://no-at$VT-T710"), "");
    EXPECT_EQ(GetSeriesByConnStr(nullptr), "");
    // An empty text is contained in any name, so this entry matches "other" when the two before it
    // do not.
    g_commData->m_seriesNames.push_back({"ANY", ""});
    EXPECT_EQ(GetSeriesByConnStr("tcp://x@other$"), "ANY");
}

// Letter case matters, and "usb:" alone gives 0, so the first three characters are needed but not
// enough.
TEST(ConnType, FromTheFirstThreeCharacters) {
    struct {
        const char* text;
        int32_t type;
    } cases[] = {{"usb://x", 1}, {"tcp://1", 2}, {"com1:96", 3}, {"hid[1]", 4}, {"lpt1:x", 5},
                 {"usb:", 0},    {"USB://x", 0}, {"", 0},        {"xyz://a", 0}};
    for (const auto& c : cases) EXPECT_EQ(GetConnTypeByName(c.text), c.type) << c.text;
}

TEST(ThreadParam, CanvasSlicesAndDrawing) {
    CThreadParam t;
    // The raw pointer stays valid because t owns the object and refuses to replace it.
    auto* draw = new FakeDraw();
    ASSERT_EQ(t.SetDrawContext(std::unique_ptr<VTDrawContextBase>(draw), 1, 1), 0u);
    EXPECT_EQ(draw->calls, (std::vector<std::string>{"save-flag", "alpha 1"}));
    EXPECT_EQ(t.SetDrawContext(std::make_unique<FakeDraw>(), 1, 0), 100u);  // first one stays
    EXPECT_EQ(VTGetDetailMsg(), "The m_pDrawContext pointer is null.");
    // SetCanvas returns 0 when it adds a slice and 1 when the name is there already. Adding K also
    // sets m_kPanel.
    EXPECT_EQ(t.SetCanvas("K", H(1)), 0);
    EXPECT_EQ(t.m_kPanel, 1);
    // A slice is added even without a canvas, and the later call with H(2) fills it.
    EXPECT_EQ(t.SetCanvas("YMC", nullptr), 0);
    EXPECT_EQ(t.SetCanvas("YMC2", H(3)), 0);
    EXPECT_EQ(t.SetCanvas("YMC", H(2)), 1);  // existing without canvas takes the new one
    EXPECT_EQ(t.SetCanvas("K", H(9)), 1);    // existing with canvas keeps its own
    std::vector<std::string> order;
    for (auto& s : t.m_slices) order.push_back(s->sliceName);
    // YMC is placed before K although it was added after it. The order matters below, because the
    // first slice is the main canvas for merging.
    EXPECT_EQ(order, (std::vector<std::string>{"YMC", "K", "YMC2"}));
    EXPECT_EQ(t.GetCanvas("K"), H(1));
    EXPECT_EQ(t.GetCanvas("none"), nullptr);

    draw->calls.clear();
    // A first argument of 0 switches the correction off, so the draw context is not called.
    EXPECT_EQ(t.FixWhiteEdge(0, 1, 2, 3, 4), 0u);
    EXPECT_TRUE(draw->calls.empty());
    EXPECT_EQ(t.FixWhiteEdge(1, 1, 2, 3, 4), 0u);
    // The arguments 1, 2, 3, 4 arrive as 1, 3, 2, 4: the caller passes left, right, top, bottom,
    // and the draw context takes left, top, right, bottom.
    EXPECT_EQ(draw->calls.front(), "fix 2 1324");  // left, top, right, bottom

    draw->calls.clear();
    t.m_portrait = 1;
    std::string path;
    ASSERT_EQ(t.MergeCanvas(path), 0u);
    EXPECT_EQ(path, "/tmp/Merge_1.png");
    // The second call is answered from the stored path, so the list below holds a single merge. It
    // has canvas 2 as main, 1 and 3 as the others, and 90 degrees from m_portrait.
    ASSERT_EQ(t.MergeCanvas(path), 0u);
    EXPECT_EQ(draw->calls, (std::vector<std::string>{"merge 2 +2 1 3 rot 90"}));

    draw->calls.clear();
    draw->failOn = H(1);
    // Rotation follows the slice order 2, 1, 3 and stops at the first error, so canvas 3 is never
    // reached and the error code is passed on.
    EXPECT_EQ(t.CanvasRotate(180, false), 30505u);
    EXPECT_EQ(draw->calls, (std::vector<std::string>{"rot 2", "rot 1"}));

    const std::string tag = t.GetJobTag();
    // The tag is made once and then kept, until ClearCanvas empties it.
    EXPECT_EQ(t.GetJobTag(), tag);
    EXPECT_GE(tag.size(), 18u);
    draw->calls.clear();
    EXPECT_EQ(t.ClearCanvas(), 0u);
    EXPECT_EQ(draw->calls.size(), 3u);
    EXPECT_TRUE(t.m_slices.empty());
    EXPECT_TRUE(t.m_strMergePath.empty());
    EXPECT_TRUE(t.m_strJobTag.empty());
    EXPECT_EQ(t.m_kPanel, 1);  // never cleared
}

namespace {
std::vector<std::string> g_portCalls;
VTRESULT Select(const char* c) {
    g_portCalls.push_back(std::string("select ") + c);
    // Returns a nonzero result on purpose; the closing below goes on regardless.
    return 5;
}
VTRESULT CloseUsb(const char* c) {
    g_portCalls.push_back(std::string("close ") + c);
    return 0;
}
VTRESULT Recover(const char* c) {
    g_portCalls.push_back(std::string("recover ") + c);
    return 0;
}
// 2 is also what GetConnTypeByName gives for a tcp name.
int32_t NewType(const char*) { return 2; }
VTRESULT TcpClose(const char* c) {
    g_portCalls.push_back(std::string("tcpclose ") + c);
    return 0;
}
}  // namespace

TEST_F(ContextTest, CloseAllClosesOpenedUsbPrintersAndKeptNetworkOnes) {
    g_commData->m_portHooks = VTPortHooks{&Select, &CloseUsb, &Recover, &NewType, &TcpClose};
    g_commData->m_usbEnumList = {"usb://a", "usb://b"};
    g_commData->m_netEnumList = {"tcp://n"};
    AddOpenedPrinter("usb://b", nullptr);
    // With this option network connections are kept open between uses, so closing all has to close
    // them explicitly.
    g_commData->m_options = VT_OPT_TCP_CONNECT_KEEP;
    EXPECT_EQ(g_commData->CloseAllPrt(), 0);
    EXPECT_EQ(g_portCalls, (std::vector<std::string>{"select usb://b", "close usb://b", "recover usb://b",
                                                     "tcpclose tcp://n"}));
    EXPECT_TRUE(g_commData->m_usbEnumList.empty());
    // Closing empties the USB enumeration but does not take the printer off the opened list.
    EXPECT_EQ(g_commData->m_openedPrinters.size(), 1u);
}

namespace {
struct FakeModule {};
FakeModule g_module;
// Never reset, so the counts below hold as long as a single test uses these hooks.
int g_loads = 0, g_destroyed = 0;
VTRESULT Load(const char*, const char*, VTReaderModule** out) {
    ++g_loads;
    *out = reinterpret_cast<VTReaderModule*>(&g_module);
    return 0;
}
// The module is a static object, so there is nothing to release.
VTRESULT Free(VTReaderModule*) { return 0; }
VTRESULT Create(VTReaderModule*, VTReaderContext** out) {
    *out = reinterpret_cast<VTReaderContext*>(new int(0));
    return 0;
}
VTRESULT Open(VTReaderContext*, const char*) { return 0; }
VTRESULT Close(VTReaderContext*) { return 0; }
VTRESULT Destroy(VTReaderContext* c) {
    delete reinterpret_cast<int*>(c);
    ++g_destroyed;
    return 0;
}
}  // namespace

TEST_F(ContextTest, ReaderModuleLoadedOnceAndGuardCloses) {
    VTReaderHooks h;
    h.loadReaderModule = &Load;
    h.freeReaderModule = &Free;
    h.createCardReader = &Create;
    h.openCardReader = &Open;
    h.closeCardReader = &Close;
    h.destroyCardReader = &Destroy;
    g_commData->m_readerHooks = h;
    // An unknown name is refused before the load hook runs, since g_loads is still 1 after the two
    // calls that follow.
    EXPECT_EQ(GetReaderModule("OTHER"), nullptr);
    EXPECT_NE(GetReaderModule("DECARD"), nullptr);
    EXPECT_NE(GetReaderModule("DECARD"), nullptr);
    EXPECT_EQ(g_loads, 1);
    {
        // The inner block ends the guard's life before the last check, so its destructor accounts
        // for the second destroy.
        CReaderGuard guard;
        EXPECT_NE(guard.OpenReader(), nullptr);
        EXPECT_NE(guard.OpenReader(), nullptr);  // the first is closed before
        EXPECT_EQ(g_destroyed, 1);
    }
    EXPECT_EQ(g_destroyed, 2);
}

TEST_F(ContextTest, SavedPrintJobSavesImagesAndClears) {
    CPrintCardDrawObj job;
    auto* draw = new FakeDraw();
    job.m_pDrawContext.reset(draw);
    // The slice is built with braces first, because make_unique uses parentheses, which do not
    // initialise a plain aggregate before C++20.
    job.m_slices.push_back(std::make_unique<CVTCanvasSlice>(CVTCanvasSlice{"YMC", H(4)}));
    job.m_slices.push_back(std::make_unique<CVTCanvasSlice>(CVTCanvasSlice{"K", nullptr}));
    EXPECT_EQ(job.SaveFiles(), 0);
    // Must be checked before Clear, which destroys the draw context that draw points to. The K
    // slice has no canvas and is skipped.
    EXPECT_EQ(draw->calls, (std::vector<std::string>{"saveimg YMC 4"}));
    job.Clear();
    EXPECT_EQ(job.m_pDrawContext, nullptr);
    EXPECT_TRUE(job.m_slices.empty());
}
