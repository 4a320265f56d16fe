// Cost of one library-group request through the JSON entry, and of the
// document operations every request and reply goes through.
#include <benchmark/benchmark.h>

#include "api/PrtFun.h"
#include "runtime/PrtFunCommData.h"

using namespace vtpq5x;

namespace {

void BM_DispatchGetLibInfo(benchmark::State& state) {
    // Creates the common data and sets the initialised flag directly, so the request can be served
    // without running the library's set-up.
    g_commData = new CPrtFunCommData();
    VTSetLibInited(true);
    const std::string req = R"({"Cmd":"GetLibInfo","VTSDKJsonVer":"1.0"})";
    char reply[2048];
    for (auto _ : state) {
        // Set again for each call, as the entry receives it by pointer along with the reply
        // buffer.
        int len = sizeof reply;
        benchmark::DoNotOptimize(PQ5x_Prt_Func(req.c_str(), static_cast<int>(req.size()), reply, &len));
    }
    delete g_commData;
    // Cleared so that no later code in the process finds a pointer to the deleted data.
    g_commData = nullptr;
}
BENCHMARK(BM_DispatchGetLibInfo);

void BM_DocumentBuildAndRead(benchmark::State& state) {
    for (auto _ : state) {
        CJsonDoc d;
        d.BuildReply("GetPrtStatus", "succeed");
        // The bar separates the levels of the path, so all 16 keys sit under RtnDetail. Key15,
        // read below, is the last one written.
        for (int i = 0; i < 16; ++i) d.SetValue(0, "RtnDetail|Key" + std::to_string(i), "value");
        benchmark::DoNotOptimize(d.GetValue("RtnDetail|Key15"));
        benchmark::DoNotOptimize(d.GetValue(""));
    }
}
BENCHMARK(BM_DocumentBuildAndRead);

void BM_AppendDrawElements(benchmark::State& state) {
    for (auto _ : state) {
        // A new document each time, so an iteration covers growing the list from nothing to 10 or
        // 100 elements.
        CJsonDoc d;
        for (int i = 0; i < state.range(0); ++i)
            d.SetValue(0, "RibbonEdit|Draw", R"({"Type":"Text","Data":"hello"})", true);
        benchmark::DoNotOptimize(d.Root());
    }
}
BENCHMARK(BM_AppendDrawElements)->Arg(10)->Arg(100);

}  // namespace
