// Start-up and release in a folder laid out like the SDK folder, the
// settings file as fixtures, and the scrambled images through the host tool.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ops/M420LibOps.h"
#include "ops/M420StatusOps.h"
#include "runtime/M420CommData.h"
#include "runtime/M420Config.h"
#include "runtime/M420Images.h"
#include "render/T710CardJobParam.h"
#include "runtime/M420Scramble.h"
#include "runtime/T710CommData.h"
#include "runtime/T710DrawObject.h"
#include "runtime/VTClock.h"
#include "transport/M420Worker.h"

using namespace m420;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Shipped() { return ReadFile(std::string(M420_SETTINGS_SOURCE)); }

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct ClockGuard {
    vtpq5x::VTTestClock clock{true};
    vtpq5x::VTClock* old = vtpq5x::VTSetClock(&clock);
    ~ClockGuard() { vtpq5x::VTSetClock(old); }
};

}  // namespace

TEST(M420Lib, InitTwiceReleaseTwice) {
    ClockGuard clock;
    ASSERT_EQ(M420QeInitLibraryOrg(), 0);
    ASSERT_NE(g_commData, nullptr);
    EXPECT_EQ(g_commData->prtSeries, "M420Qe");
    EXPECT_EQ(g_commData->colourProfile, "M420QeCLR_V2_2.icm");
    EXPECT_FALSE(SystemStatusTable.empty());
    EXPECT_FALSE(g_commData->usbWhiteList.empty());
    EXPECT_EQ(g_commData->usbWhiteList.front(), "VTM420Qe\nVTM420C\n");
    ASSERT_EQ(g_commData->headContrast.size(), 1u);
    EXPECT_EQ(g_commData->headContrast[0].first, (std::vector<uint8_t>{0x1C, 0xAA, 0x83}));
    const size_t entries = SystemStatusTable.size();
    EXPECT_EQ(M420QeInitLibraryOrg(), 0x80000D);
    EXPECT_EQ(SystemStatusTable.size(), entries);  // the refused call changed nothing
    EXPECT_TRUE(LibraryInitialised());
    EXPECT_EQ(M420QeExitLibraryOrg(), 0);
    EXPECT_EQ(g_commData, nullptr);
    EXPECT_GE(clock.clock.SleptMs(), 300u);
    EXPECT_EQ(M420QeExitLibraryOrg(), 0x80000B);
    // A new start reads the tables afresh.
    ASSERT_EQ(M420QeInitLibraryOrg(), 0);
    EXPECT_EQ(SystemStatusTable.size(), entries);
    EXPECT_EQ(M420QeExitLibraryOrg(), 0);
}

// Threads whose canvas objects the release destroys end at the same time:
// their ends touch nothing of the context that goes.
TEST(M420Lib, ThreadsEndingDuringReleaseLeaveTheContextAlone) {
    ClockGuard clock;
    for (int round = 0; round < 40; ++round) {
        ASSERT_EQ(M420QeInitLibraryOrg(), 0);
        constexpr int kThreads = 8;
        std::mutex m;
        std::condition_variable cv;
        int ready = 0;
        bool go = false;
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&] {
                EXPECT_NE(t710::GetTLSDrawObject(false), nullptr);
                std::unique_lock<std::mutex> g(m);
                ++ready;
                cv.notify_all();
                cv.wait(g, [&] { return go; });
            });
        {
            std::unique_lock<std::mutex> g(m);
            cv.wait(g, [&] { return ready == kThreads; });
            go = true;
        }
        cv.notify_all();
        EXPECT_EQ(M420QeExitLibraryOrg(), 0);
        for (std::thread& t : threads) t.join();
    }
}

// A stop that comes while the worker is about to wait still ends it.
TEST(M420Worker, StopRightAfterStartAlwaysEndsTheWorker) {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread cycles([&] {
        for (int i = 0; i < 3000; ++i) {
            StartOddJobWorker();
            // The stop comes at a different point of the worker's start each time.
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(i % 100 * 3);
            while (std::chrono::steady_clock::now() < until) {
            }
            StopOddJobWorker();
        }
        std::lock_guard<std::mutex> g(m);
        done = true;
        cv.notify_all();
    });
    std::unique_lock<std::mutex> g(m);
    if (!cv.wait_for(g, std::chrono::minutes(2), [&] { return done; })) {
        ADD_FAILURE() << "a stop waits for the worker for ever";
        std::_Exit(1);
    }
    g.unlock();
    cycles.join();
    EXPECT_FALSE(OddJobWorkerRunning());
}

// "SpeedPrint" of the settings file reaches the ribbon objects' switch.
TEST(M420Lib, SpeedPrintReachesTheSpecialPrintSwitch) {
    ClockGuard clock;
    CPrtFunCommData probe;
    const std::string path = probe.moduleDir + kSettingsFile;
    const std::string shipped = ReadFile(path);
    ASSERT_NE(shipped.find("<SpeedPrint>0</SpeedPrint>"), std::string::npos);
    for (int value : {1, 0}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << Replace(shipped, "<SpeedPrint>0</SpeedPrint>", "<SpeedPrint>" + std::to_string(value) + "</SpeedPrint>");
        ASSERT_EQ(M420QeInitLibraryOrg(), 0);
        EXPECT_EQ(t710::VTDRAW::card::RibbonSpePrint(), value);
        EXPECT_EQ(M420QeExitLibraryOrg(), 0);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << shipped;
}

// The whole-print rotation of the settings turns both the images (canvas
// engine) and the print regions (job settings), as the rotation export does.
TEST(M420Lib, EntireRotate180ReachesTheEngineAndTheRegions) {
    ClockGuard clock;
    CPrtFunCommData probe;
    const std::string path = probe.moduleDir + kSettingsFile;
    const std::string shipped = ReadFile(path);
    const std::string line = "<EntireRotate180>0</EntireRotate180>";
    ASSERT_NE(shipped.find(line), std::string::npos);
    for (int value : {1, 0}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << Replace(shipped, line, "<EntireRotate180>" + std::to_string(value) + "</EntireRotate180>");
        ASSERT_EQ(M420QeInitLibraryOrg(), 0);
        EXPECT_EQ(t710::VTDRAW::VTDirectDraw::PrtRotate180(), value == 1) << value;
        EXPECT_EQ(t710::VTDRAW::SharedEngineConfig().rotate180.load(), value == 1) << value;
        EXPECT_EQ(M420QeExitLibraryOrg(), 0);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << shipped;
}

// The three image adjustments reach the engine together at every start-up,
// zeros included: a file set back to 0 does not keep the values of before.
TEST(M420Lib, ColourAdjustmentsReachTheEngineEvenWhenZero) {
    ClockGuard clock;
    CPrtFunCommData probe;
    const std::string path = probe.moduleDir + kSettingsFile;
    const std::string shipped = ReadFile(path);
    const std::string adjusted = Replace(Replace(Replace(shipped, "<Contrast>0", "<Contrast>20"), "<Lightness>0",
                                                 "<Lightness>-30"),
                                         "<Saturation>0", "<Saturation>5");
    struct Step { const std::string* file; int contrast, lightness, saturation; };
    for (const Step& step : {Step{&adjusted, 20, -30, 5}, Step{&shipped, 0, 0, 0}}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << *step.file;
        ASSERT_EQ(M420QeInitLibraryOrg(), 0);
        const t710::VTDRAW::ColorAdjust got = t710::VTDRAW::SharedColorAdjust();
        EXPECT_TRUE(got.set);
        EXPECT_EQ(got.contrast, step.contrast);
        EXPECT_EQ(got.lightness, step.lightness);
        EXPECT_EQ(got.saturation, step.saturation);
        EXPECT_EQ(M420QeExitLibraryOrg(), 0);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << shipped;
}

// A host that exits without the release: the worker, the context and the
// threads' canvas objects meet the statics' destruction without a fault.
TEST(M420LibDeathTest, HostExitingWithoutTheReleaseEndsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (M420QeInitLibraryOrg() != 0) std::_Exit(3);
            if (!t710::GetTLSDrawObject(false)) std::_Exit(4);
            std::thread([] { t710::GetTLSDrawObject(false); }).join();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(M420Lib, CanvasPurgeKeepsLiveObjects) {
    CPrtFunCommData ctx;
    static int destroyed;
    destroyed = 0;
    int objects[22];
    for (int i = 0; i < 22; ++i) ctx.AddCanvas(&objects[i], [](void*) { ++destroyed; });
    for (int i = 0; i < 5; ++i) ctx.MarkCanvasEnded(&objects[i]);
    ctx.PurgeEnded();
    EXPECT_EQ(destroyed, 5);
    EXPECT_EQ(ctx.canvasMap.size(), 17u);
    ctx.MarkCanvasEnded(&objects[5]);
    ctx.PurgeEnded();  // 17 entries: nothing purged
    EXPECT_EQ(destroyed, 5);
}

TEST(M420Settings, FixturesAsOneTable) {
    struct Case { const char* name; std::string text; int code; };
    const std::string s = Shipped();
    const Case cases[] = {
        {"shipped", s, 0},
        {"not xml", "<Direct420Qe><Log>", 0x810000},
        {"no element", "<?xml version=\"1.0\"?>", 0x810001},
        {"other root name", Replace(Replace(s, "<Direct420Qe>", "<Other>"), "</Direct420Qe>", "</Other>"), 0},
        {"log path without text", Replace(s, "<LogPath>%temp%</LogPath>", "<LogPath></LogPath>"), 0x810002},
        {"clear day 0", Replace(s, "<SetLogClearDay>7", "<SetLogClearDay>0"), 0x81000A},
        {"clear day 00", Replace(s, "<SetLogClearDay>7", "<SetLogClearDay>00"), 0},
        {"clear day sign", Replace(s, "<SetLogClearDay>7", "<SetLogClearDay>+7"), 0x81000A},
        // Numbers are refused by value, not by their count of digits.
        {"clear day leading zeros", Replace(s, "<SetLogClearDay>7", "<SetLogClearDay>00000000100"), 0},
        {"clear day int max", Replace(s, "<SetLogClearDay>7", "<SetLogClearDay>2147483647"), 0},
        {"clear day too large", Replace(s, "<SetLogClearDay>7", "<SetLogClearDay>2147483648"), 0x81000A},
        {"clear day far too large", Replace(s, "<SetLogClearDay>7", "<SetLogClearDay>99999999999999999999999"), 0x81000A},
        {"contrast leading zeros", Replace(s, "<Contrast>0", "<Contrast>+0000000000100"), 0},
        {"lightness leading zeros", Replace(s, "<Lightness>0", "<Lightness>-000000000000255"), 0},
        {"saturation many digits", Replace(s, "<Saturation>0", "<Saturation>-99999999999999999999"), 0x81000A},
        {"contrast +100", Replace(s, "<Contrast>0", "<Contrast>+100"), 0},
        {"contrast 101", Replace(s, "<Contrast>0", "<Contrast>101"), 0x81000A},
        {"contrast 1.5", Replace(s, "<Contrast>0", "<Contrast>1.5"), 0x81000A},
        {"lightness -255", Replace(s, "<Lightness>0", "<Lightness>-255"), 0},
        {"saturation empty sign", Replace(s, "<Saturation>0", "<Saturation>-"), 0x81000A},
        {"level 5", Replace(s, "<Level>2", "<Level>5"), 0x81000A},
        {"level -1", Replace(s, "<Level>2", "<Level>-1"), 0},
        {"flag with inner blank", Replace(s, "<PrnOutput>0", "<PrnOutput>0 1"), 0x81000A},
        {"flag 01", Replace(s, "<PrnOutput>0", "<PrnOutput>01"), 0x81000A},
        {"no speed print", Replace(s, "<SpeedPrint>0</SpeedPrint>", ""), 0x810002},
        {"speed print any integer", Replace(s, "<SpeedPrint>0", "<SpeedPrint>300"), 0},
        {"no card reader", Replace(Replace(s, "<CardReader>", "<X>"), "</CardReader>", "</X>"), 0x810002},
        {"vendor other", Replace(s, "<Vendor>none", "<Vendor>1"), 0x81000A},
        {"model 3", Replace(s, "<Model>0", "<Model>3"), 0x81000A},
        {"vendor none model 2", Replace(s, "<Model>0", "<Model>2"), 0},
    };
    for (const Case& c : cases) {
        CPrtFunCommData ctx;
        EXPECT_EQ(InitXmlText(ctx, c.text), c.code) << c.name;
    }
    CPrtFunCommData days;
    ASSERT_EQ(InitXmlText(days, Replace(Replace(s, "<SetLogClearDay>7", "<SetLogClearDay>00000000100"), "<Contrast>0",
                                        "<Contrast>+0000000000100")),
              0);
    EXPECT_EQ(days.logClearDays, 100);
    EXPECT_EQ(days.contrast, 100);
    CPrtFunCommData ctx;
    ASSERT_EQ(InitXmlText(ctx, Replace(s, "<SpeedPrint>0", "<SpeedPrint>300")), 0);
    EXPECT_EQ(ctx.speedPrint, 300 & 0xFF);
    EXPECT_EQ(ctx.readerLoaded, 0);
    EXPECT_EQ(ctx.readerModelFlag, 0);
    EXPECT_EQ(ctx.logDir, "%temp%");
    // A folder's name stays UTF-8, as file names are here: never the GBK of
    // a Windows code page.
    const std::string folder = std::string(std::getenv("TMPDIR")) + "/\xE5\x8D\xA1\xE7\x89\x87";
    CPrtFunCommData named;
    ASSERT_EQ(InitXmlText(named, Replace(s, "<LogPath>%temp%</LogPath>", "<LogPath>" + folder + "</LogPath>")), 0);
    EXPECT_EQ(named.logDir, folder);
    ASSERT_EQ(InitXmlText(named, s), 0);
}

TEST(M420Settings, LogFolderNames) {
    EXPECT_EQ(LogDirFor("/var/tmp/x"), "/var/tmp/x\\M420Log\\");
    EXPECT_EQ(LogDirFor("/var/tmp/x/"), "/var/tmp/x/M420Log\\");
    EXPECT_EQ(LogDirFor(""), "M420Log\\");
    const std::string temp = LogDirFor("%temp%");
    EXPECT_EQ(temp.substr(temp.size() - 8), "M420Log\\");
    EXPECT_NE(temp.rfind("/", 0), std::string::npos);
}

TEST(M420Images, HostToolScramblesReversibly) {
    const std::string dir = testing::TempDir();
    const std::string plain = dir + "/m420_plain.xml", scrambled = dir + "/m420_scrambled";
    const std::string text = "<VTSDKCONFIG><SettingsInit><PrtSeries>M420C</PrtSeries>"
                             "<OpenNetWriteList>0</OpenNetWriteList></SettingsInit></VTSDKCONFIG>";
    std::ofstream(plain, std::ios::binary) << text;
    const std::string cmd = std::string(M420_CFGTOOL) + " scramble 0 " + plain + " " + scrambled;
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string data = ReadFile(scrambled);
    ASSERT_EQ(data.size(), text.size());
    for (size_t i = 0; i < data.size(); ++i)
        ASSERT_EQ(static_cast<uint8_t>(data[i]),
                  static_cast<uint8_t>(kCfgTable[i % 64] - static_cast<uint8_t>(text[i]) - 1)) << i;
    RestoreImage(0, reinterpret_cast<uint8_t*>(&data[0]), data.size());
    EXPECT_EQ(data, text);
}

TEST(M420Images, SectionsAsOneTable) {
    struct Case { const char* name; int type; const char* text; int code; };
    const Case cases[] = {
        {"not xml", 0, "<VTSDKCONFIG>", 0x810004},
        {"wrong root", 0, "<Other><SettingsInit><PrtSeries>M420Qe</PrtSeries></SettingsInit></Other>", 0x81000B},
        {"no known section", 0, "<VTSDKCONFIG><Nothing/></VTSDKCONFIG>", 0x81000B},
        {"no net switch but series", 0, "<VTSDKCONFIG><SettingsInit><PrtSeries>M420Qe</PrtSeries></SettingsInit></VTSDKCONFIG>", 0},
        {"no series", 0, "<VTSDKCONFIG><SettingsInit><OpenNetWriteList>1</OpenNetWriteList></SettingsInit></VTSDKCONFIG>", 0x81000B},
        {"empty series and no net switch", 0, "<VTSDKCONFIG><SettingsInit><PrtSeries></PrtSeries></SettingsInit></VTSDKCONFIG>", 0x81000B},
        {"no status entries", 0, "<VTSDKCONFIG><PrintingAssociatedCommand><MainCPU><Other><Item Index=\"0\" FWActVal=\"1\"/></Other></MainCPU></PrintingAssociatedCommand></VTSDKCONFIG>", 0x810003},
        {"model without name first", 0, "<VTSDKCONFIG><UsbManufacturer><M actname=\"VT\"><a><b><model id=\"x\" name=\"M420Qe\"/></b></a></M></UsbManufacturer></VTSDKCONFIG>", 0x81000B},
        {"other series head mapping", 1, "<VTSDKCONFIG><UsbCommandContrast><T710><Item src_head=\"1C AA 83\" target_data=\"1C\"/></T710></UsbCommandContrast></VTSDKCONFIG>", 0},
        {"identity without version", 1, "<VTSDKCONFIG><SettingsInit><MatchKey>k</MatchKey></SettingsInit></VTSDKCONFIG>", 0x81000B},
    };
    for (const Case& c : cases) {
        CPrtFunCommData ctx;
        SystemStatusTable.clear();
        WarningStatusTable.clear();
        ErrorStatusTable.clear();
        SubCpuStatusTable.clear();
        EXPECT_EQ(on_xml_load_text(ctx, c.text, c.type), c.code) << c.name;
        EXPECT_TRUE(ctx.headContrast.empty()) << c.name;
    }
    // The status tables keep the document's order and read the value as hex.
    CPrtFunCommData ctx;
    SystemStatusTable.clear();
    ASSERT_EQ(on_xml_load_text(ctx, "<VTSDKCONFIG><PrintingAssociatedCommand><MainCPU><SystemStatus>"
                                    "<Item Index=\"7\" FWActVal=\"0A\" Meaning_En=\"B\"/>"
                                    "<Item Index=\"3\" FWActVal=\"01\" Meaning_En=\"A\"/>"
                                    "</SystemStatus></MainCPU></PrintingAssociatedCommand></VTSDKCONFIG>", 0), 0);
    ASSERT_EQ(SystemStatusTable.size(), 2u);
    EXPECT_EQ(SystemStatusTable[0].Index, 7);
    EXPECT_EQ(SystemStatusTable[0].FWActVal, 10u);
    EXPECT_EQ(SystemStatusTable[1].Meaning, "A");
}

TEST(M420Images, IdentityAgainstTheLibraryBlock) {
    // The test program's folder holds the library with its block.
    CPrtFunCommData ctx;
    char key[256] = {};
    const std::string lib = ctx.moduleDir + kLibraryFile;
    ASSERT_GT(GetAppendedPublicInfo(lib.c_str(), "MatchKey", key, sizeof key), 0);
    const std::string good = std::string("<VTSDKCONFIG><SettingsInit><MatchKey>") + key +
                             "</MatchKey><Version>" M420_VERSION "</Version></SettingsInit></VTSDKCONFIG>";
    EXPECT_EQ(on_xml_load_text(ctx, good, 1), 0);
    EXPECT_EQ(on_xml_load_text(ctx, Replace(good, key, "other"), 1), 0x81000F);
    EXPECT_EQ(on_xml_load_text(ctx, Replace(good, "<Version>" M420_VERSION, "<Version>9.9"), 1), 0x810010);
    EXPECT_EQ(GetAppendedPublicInfo((ctx.moduleDir + "M420_Cfg").c_str(), "MatchKey", key, sizeof key), 0);
}

TEST(M420Status, WordsAndTextsThroughTheShippedTables) {
    ClockGuard clock;
    EXPECT_EQ(M420QeGetCheckStatusMsgOrg(1000, nullptr, nullptr), 0x80000B);
    ASSERT_EQ(M420QeInitLibraryOrg(), 0);
    // Words as kept: little-endian values of the reply bytes 4D 00 02 01 and 45 00 00 00.
    uint32_t main = 0x0102004D, warning = 0x00000057, error = 0x00000045;
    ASSERT_EQ(TranslateStatusWords(&main, &warning, &error), 0);
    EXPECT_EQ(main, 1000u);
    EXPECT_EQ(warning, 2000u);
    EXPECT_EQ(error, 3000u);
    main = 0x0102004D;
    warning = 0x12345678;  // no entry
    error = 0x00000045;
    EXPECT_EQ(TranslateStatusWords(&main, &warning, &error), 0x80800B);
    EXPECT_EQ(main, 1000u);         // translated before the failure
    EXPECT_EQ(error, 0x00000045u);  // not reached
    EXPECT_EQ(TranslateStatusWords(nullptr, nullptr, &main), 0x80800C);

    struct Case { unsigned code; int capacity; int result; int after; const char* text; };
    const Case cases[] = {
        {1000, 64, 0, 14, "Ready to print"}, {3001, 64, 0, 8, "Card jam"}, {8001, 64, 0, 12, "Sub CPU busy"},
        {1000, 14, 0x800007, 14, nullptr},   {1000, 15, 0, 14, "Ready to print"},
        {1999, 64, 0x80800C, 64, nullptr},   {4000, 64, 0x80800C, 64, nullptr},
    };
    for (const Case& c : cases) {
        char buffer[64] = {};
        int capacity = c.capacity;
        EXPECT_EQ(M420QeGetCheckStatusMsgOrg(c.code, buffer, &capacity), c.result) << c.code;
        EXPECT_EQ(capacity, c.after) << c.code;
        if (c.text) {
            EXPECT_STREQ(buffer, c.text) << c.code;
        }
    }
    int capacity = 10;
    EXPECT_EQ(M420QeGetCheckStatusMsgOrg(1000, nullptr, &capacity), 0x800000);
    EXPECT_EQ(M420QeExitLibraryOrg(), 0);
}
