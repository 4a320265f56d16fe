// A host thread drawing a face through the exports while another releases
// the library and initialises it again: every call either runs on a library
// that stays whole until it returns, or finds it not initialised. Built with
// the library's objects on the test clock, so the release's pauses take no
// time.
#include <gtest/gtest.h>

#include <set>

#include "ClearRace.h"
#include "VTDirect420QeApp.h"
#include "render/T710LayerStore.h"
#include "runtime/VTClock.h"

namespace {

constexpr long long kNotInit = 0x80000B;

void DrawPass(std::set<long long>& codes) {
    // No printer is selected: the canvas is made all the same and only the
    // resolution the printer is told fails.
    codes.insert(M420QePrepareCanvas(0, 0));
    codes.insert(M420QeSetFont(L"Arial", 12));
    codes.insert(M420QeDrawText(5, 5, 40, 10, L"Race", 0));
    codes.insert(M420QeSetBarCodePara(20, 0, 0));
    codes.insert(M420QeDrawBarCode(5, 20, 40, 10, "4711", 0));
    char name[128] = {};
    int len = sizeof name;
    codes.insert(M420QeCommitCanvas(name, &len));
    codes.insert(M420QeClearCanvas());
}

TEST(M420ClearRace, DrawingThreadAgainstReleaseAndInitialisation) {
    vtpq5x::VTTestClock clock(true);
    vtpq5x::VTSetClock(&clock);
    ASSERT_EQ(M420QeLibInit(), 0u);
    std::set<long long> lifecycle;
    const clearrace::Result r = clearrace::Run(
        150, DrawPass, [&] { lifecycle.insert(M420QeLibClear()); }, [&] { lifecycle.insert(M420QeLibInit()); });
    EXPECT_EQ(lifecycle, std::set<long long>{0});
    EXPECT_GE(r.passes, 150);
    // A pass that ran whole, and one that met the released library.
    EXPECT_EQ(r.codes.count(0), 1u);
    EXPECT_EQ(r.codes.count(kNotInit), 1u);
    // After the race the thread draws as before.
    std::set<long long> after;
    DrawPass(after);
    EXPECT_EQ(after.count(kNotInit), 0u);
    EXPECT_EQ(M420QeLibClear(), 0u);
    EXPECT_EQ(t710::VTDRAW::RegisteredLayerStores(), 0u);
    vtpq5x::VTSetClock(nullptr);
}

}  // namespace
