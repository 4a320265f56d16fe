// Log throughput and old-log compression of the SDK runtime.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "runtime/VTClearLogThread.h"
#include "runtime/VTLog.h"
#include "runtime/VTLogCipher.h"
#include "runtime/VTTools.h"

using namespace vtpq5x;

namespace {

// Times two parts of the logging with Google Benchmark: writing lines through the live logger, and
// compressing a block of log text in memory. The first brackets its loop with logger init and
// un-init, working in a scratch directory that lasts for one benchmark call. The second writes no
// files: it builds its text, enciphers it if asked, and gives the compressor the same bytes on
// each pass.
struct LogDir {
    LogDir() {
        char tmpl[] = "/tmp/pq5xbench-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~LogDir() { VTRemoveDir(path); }
    std::string path;
};

// Lines per second at a configured level (3 or 5) with the cipher on (1)
// or off (2). Half of the lines are DEBUG lines, which level 3 refuses.
void BM_LogLines(benchmark::State& state) {
    // Declared before cfg, which borrows its path pointer, and destroyed after VTLogUnInit has
    // run, so the directory outlasts the logger.
    LogDir dir;
    VTLogConfig cfg;
    cfg.basePath = dir.path.c_str();
    cfg.level = static_cast<int32_t>(state.range(0));
    cfg.cipherMode = static_cast<int32_t>(state.range(1));
    cfg.dirName = "VTPQ5xLog";
    if (VTLogInit(&cfg) != 0) {
        state.SkipWithError("log init failed");
        return;
    }
    int64_t n = 0;
    for (auto _ : state) {
        VTLogWarn("VTPQ5xFun", "VTPQ5x_GetPrtStatus", 120, "%s [SysErr:%d ErrCode:%d]",
                  "Failed to read the printer status", 0, 20705);
        VTLogDebug("", ">>VTPQ5x_GetPrtStatus", -1, "%s", "(const char * szPrtName@usb://VQ4100-0001)");
        // Counts calls, not lines written: a DEBUG line refused at level 3 still adds one.
        n += 2;
    }
    state.SetItemsProcessed(n);
    VTLogUnInit();
}
BENCHMARK(BM_LogLines)->ArgsProduct({{3, 5}, {1, 2}})->ArgNames({"level", "cipher"});

// One MiB of plain log text (or enciphered records) compressed into ".ex" form.
void BM_ExCompressPerMiB(benchmark::State& state) {
    std::string text;
    int i = 0;
    while (text.size() < (1u << 20)) {
        text += VTFormatString("2024-03-05 09:%02d:%02d.%03d[12345 ][12346 ][DEBUG]\t\t>>VTPQ5x_PrintCard"
                               "(const char * szJson@{\"Cmd\":\"PrintCard\",\"Seq\":%d},int nLen:%d)\n",
                               i / 60 % 60, i % 60, i % 1000, i, 100 + i % 50);
        ++i;
    }
    // The loop overshoots by part of a line; the cut gives exactly 1048576 bytes and may end
    // mid-line.
    text.resize(1u << 20);
    std::string data = text;
    if (state.range(0)) {
        std::vector<unsigned char> enc(static_cast<size_t>(VTLogCipherEncodedSize(text.size())));
        int32_t cap = static_cast<int32_t>(enc.size());
        VTLogCipherEncode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int32_t>(text.size()),
                          enc.data(), &cap);
        data.assign(reinterpret_cast<char*>(enc.data()), cap);
    }
    std::vector<unsigned char> out(data.size() * 2);
    uint32_t len = 0;
    for (auto _ : state) {
        // Holds the room going in and the compressed size coming out, so it must be reset on each
        // pass.
        len = static_cast<uint32_t>(out.size());
        VTLzmaCompressBuf(reinterpret_cast<const unsigned char*>(data.data()), static_cast<uint32_t>(data.size()),
                          out.data(), &len);
        benchmark::DoNotOptimize(len);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
    // Compressed over input size, so lower is better; with the cipher on, the divisor is the
    // enciphered size.
    state.counters["ratio"] = static_cast<double>(len) / static_cast<double>(data.size());
}
BENCHMARK(BM_ExCompressPerMiB)->Arg(0)->Arg(1)->ArgName("enciphered")->Unit(benchmark::kMillisecond);

}  // namespace
