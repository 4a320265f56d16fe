// A host thread drawing a face through the exports while another releases
// the library and initialises it again: every call either runs on a library
// that stays whole until it returns, or finds it not initialised. Built with
// the library's objects on the test clock, so the release's pauses take no
// time.
#include <gtest/gtest.h>

#include <set>

#include "ClearRace.h"
#include "VTRetransfer710App.h"
#include "render/T710LayerStore.h"
#include "runtime/VTClock.h"

namespace {

constexpr long long kNotInit = 0x800011;

// Keeps drawing through the release: the layers of the canvas being drawn
// are what the release frees.
void DrawPass(std::set<long long>& codes) {
    codes.insert(T710PrepareCanvas(0, 0));
    codes.insert(T710SetFont(L"Arial", 12));
    codes.insert(T710DrawText(5, 5, 40, 10, L"Race", 0));
    codes.insert(T710SetBarCodePara(20, 0, 0));
    codes.insert(T710DrawBarCode(5, 20, 40, 10, "4711", 0));
    char name[128] = {};
    int len = sizeof name;
    codes.insert(T710CommitCanvas(name, &len));
    codes.insert(T710ClearCanvas());
}

TEST(T710ClearRace, DrawingThreadAgainstReleaseAndInitialisation) {
    vtpq5x::VTTestClock clock(true);
    vtpq5x::VTSetClock(&clock);
    ASSERT_EQ(T710LibInit(), 0);
    std::set<long long> lifecycle;
    const clearrace::Result r = clearrace::Run(
        150, DrawPass, [&] { lifecycle.insert(T710LibClear()); }, [&] { lifecycle.insert(T710LibInit()); });
    EXPECT_EQ(lifecycle, std::set<long long>{0});
    EXPECT_GE(r.passes, 150);
    EXPECT_EQ(r.codes.count(0), 1u);
    EXPECT_EQ(r.codes.count(kNotInit), 1u);
    std::set<long long> after;
    DrawPass(after);
    EXPECT_EQ(after.count(kNotInit), 0u);
    EXPECT_EQ(T710LibClear(), 0);
    EXPECT_EQ(t710::VTDRAW::RegisteredLayerStores(), 0u);
    vtpq5x::VTSetClock(nullptr);
}

}  // namespace
