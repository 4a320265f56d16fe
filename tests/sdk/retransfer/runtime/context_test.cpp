// The process context's helpers, the per-thread canvas objects and the call
// gate that keeps release apart from running calls.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ops/T710Ops.h"
#include "runtime/T710CallGate.h"
#include "runtime/T710CommData.h"

using namespace t710;

TEST(T710Helpers, MmToPixel600) {
    struct { double mm; int px; } cases[] = {{85.6, 2022}, {54.0, 1276}, {-1.0, -24}, {0.0, 0}, {-0.02, 0}};
    for (const auto& c : cases) EXPECT_EQ(MmToPixel600(c.mm), c.px) << c.mm;
}

TEST(T710Helpers, SplitString) {
    using V = std::vector<std::string>;
    struct { const char* text; const char* sep; V want; } cases[] = {
        {"a;b", ";", {"a", "b"}},       {"a;b;", ";", {"a", "b", ""}}, {";a", ";", {"", "a"}},
        {"", ";", {}},                  {"a||b", "||", {"a", "b"}},    {"abc", "", {"abc"}},
        {";", ";", {"", ""}},
    };
    for (const auto& c : cases) {
        V got;
        SplitString(c.text, c.sep, got);
        EXPECT_EQ(got, c.want) << c.text;
    }
}

class T710Context : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/t710ctxXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        setenv("TMPDIR", tmpl, 1);
        ASSERT_EQ(T710InitLibraryOrg(), 0);
    }
    void TearDown() override { EXPECT_EQ(T710ExitLibraryOrg(), 0); }
};

TEST_F(T710Context, LookupOnlyCreatesNothing) {
    std::thread([] {
        EXPECT_EQ(GetTLSDrawObject(true), nullptr);
        VTDRAW::VTDirectDraw* made = GetTLSDrawObject(false);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(GetTLSDrawObject(true), made);
        EXPECT_EQ(made->symbology, 20);
        EXPECT_EQ(made->waterMarkThreshold, 170);
    }).join();
}

TEST_F(T710Context, EndedThreadsArePurgedPastTwenty) {
    // Reading the ribbon configuration gave the initialising thread its own.
    VTDRAW::VTDirectDraw* initial = GetTLSDrawObject(true);
    ASSERT_NE(initial, nullptr);
    for (int i = 0; i < 19; ++i) std::thread([] { ASSERT_NE(GetTLSDrawObject(false), nullptr); }).join();
    {
        std::lock_guard<std::mutex> lock(g_commData->threadMapMutex);
        ASSERT_EQ(g_commData->threadCanvases.size(), 20u);
        for (const auto& e : g_commData->threadCanvases) EXPECT_EQ(e.second, e.first == initial);  // true: still alive
    }
    // The 21st object triggers the purge of the ended ones; the live stay.
    std::thread([initial] {
        VTDRAW::VTDirectDraw* mine = GetTLSDrawObject(false);
        std::lock_guard<std::mutex> lock(g_commData->threadMapMutex);
        ASSERT_EQ(g_commData->threadCanvases.size(), 2u);
        EXPECT_EQ(g_commData->threadCanvases.count(mine), 1u);
        EXPECT_EQ(g_commData->threadCanvases.count(initial), 1u);
    }).join();
}

TEST_F(T710Context, InitDefaults) {
    EXPECT_EQ(VTDRAW::VTDirectDraw::IcmFileName(), "VTRCPCLR_44_V2_1.icm");
    const VTDRAW::PrintArea area = VTDRAW::SharedPrintArea();
    EXPECT_EQ(area.offsetX, 45);
    EXPECT_EQ(area.offsetY, 25);
    EXPECT_EQ(area.width, 2022);
    EXPECT_EQ(area.height, 1275);
    EXPECT_TRUE(VTDRAW::SharedMirrorOutput());
    EXPECT_EQ(g_commData->magReadRetries, 2);
    EXPECT_EQ(g_commData->moduleDir.back(), '/');
}

TEST_F(T710Context, RetryCounts) {
    struct { unsigned mode; unsigned char times; int read; int write; } cases[] = {
        {3, 5, 5, 5}, {1, 0, 0, 5}, {2, 7, 0, 7}, {0, 9, 0, 7}, {4, 9, 0, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(T710OprRetryCtrlOrg(c.mode, c.times), 0);
        EXPECT_EQ(g_commData->magReadRetries, c.read) << c.mode;
        EXPECT_EQ(g_commData->magWriteRetries, c.write) << c.mode;
    }
}

TEST(T710ContextBeforeInit, RetryCountsNeedInit) { EXPECT_EQ(T710OprRetryCtrlOrg(3, 1), 0x800011); }

// The call gate: a release waits for the calls that entered before it, calls
// arriving meanwhile wait for it, and a thread inside a call cannot start
// one (it would wait for itself). Ordering is seen through flags set before
// each hand-over, never through time.
TEST(T710CallGate, ChangesWaitForCallsAndHoldLaterOnesOff) {
    CallGate& gate = CallGate::Instance();
    std::mutex m;
    std::condition_variable cv;
    bool callIn = false, leaving = false, changeHeld = false, ending = false;
    std::atomic<bool> changeReturned{false}, laterCallIn{false};
    std::thread call([&] {
        CallPass pass;
        {
            std::lock_guard<std::mutex> g(m);
            callIn = true;
        }
        cv.notify_all();
        // A nested call passes; a change from inside a call is refused.
        CallPass nested;
        EXPECT_FALSE(gate.BeginChange());
        std::unique_lock<std::mutex> g(m);
        cv.wait(g, [&] { return leaving; });
    });
    {
        std::unique_lock<std::mutex> g(m);
        cv.wait(g, [&] { return callIn; });
    }
    std::thread change([&] {
        ASSERT_TRUE(gate.BeginChange());
        changeReturned = true;
        {
            std::lock_guard<std::mutex> g(m);
            changeHeld = true;
        }
        cv.notify_all();
        std::unique_lock<std::mutex> g(m);
        cv.wait(g, [&] { return ending; });
        EXPECT_FALSE(laterCallIn.load());  // held off while the change runs
        gate.EndChange();
    });
    // The change cannot have begun: the call holds its pass until told.
    EXPECT_FALSE(changeReturned.load());
    {
        std::lock_guard<std::mutex> g(m);
        leaving = true;
    }
    cv.notify_all();
    call.join();
    {
        std::unique_lock<std::mutex> g(m);
        cv.wait(g, [&] { return changeHeld; });
    }
    std::thread later([&] {
        CallPass pass;
        laterCallIn = true;
    });
    {
        std::lock_guard<std::mutex> g(m);
        ending = true;
    }
    cv.notify_all();
    change.join();
    later.join();
    EXPECT_TRUE(laterCallIn.load());
}
