// Calls per second of a cheap export through the whole frame (log open,
// traced scope, parameters, result line, block write) at log levels 4 and 0,
// in write modes 0 (one process file) and 1 (a file per thread).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <mutex>
#include <string>

#include "VTRetransfer710App.h"
#include "runtime/T710Log.h"

namespace {

std::string Root() {
    static const std::string root = [] {
        char tmpl[] = "/tmp/t710bench-XXXXXX";
        const char* dir = mkdtemp(tmpl);
        setenv("TMPDIR", dir, 1);
        return std::string(dir);
    }();
    return root;
}

// Args: level, write mode.
void BM_ErrorLookup(benchmark::State& state) {
    if (state.thread_index() == 0) {
        const std::string dir = Root() + "/m" + std::to_string(state.range(1));
        t710::setLogOpt(static_cast<int>(state.range(1)), dir.c_str());
        t710::PrtLogSetMaxLevel(static_cast<int>(state.range(0)));
    }
    char buf[128];
    for (auto _ : state) {
        int len = sizeof buf;
        benchmark::DoNotOptimize(T710GetErrorInfo(0x800011, buf, &len));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ErrorLookup)
    ->ArgsProduct({{4, 0}, {0, 1}})
    ->ArgNames({"level", "mode"})
    ->Threads(1)
    ->Threads(8)
    ->UseRealTime();

}  // namespace
