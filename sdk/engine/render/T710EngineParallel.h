// Row loops over whole canvases, in parallel on the processors this process
// may run on, at most a few: more threads than that only wait for a processor
// on a busy machine. Every row is independent, so the result is the
// sequential one whatever the count.
#pragma once

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

namespace t710 {
namespace VTDRAW {

constexpr int kMaxEngineThreads = 8;

// Read on every call: the affinity may change while the process runs.
inline int EngineThreads() {
    int n = 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) n = CPU_COUNT(&set);
    if (n <= 0) n = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, std::min(n, kMaxEngineThreads));
}

// Runs of rows on threads that end with the loop: idle helpers that keep
// spinning for the next loop take the processors a busy machine needs for
// the rest of the commit. Each thread takes the next run as it comes free,
// so a thread that waits for a processor holds up no fixed share.
template <class F>
void ParallelRows(int32_t rows, F&& body) {
    const int32_t parts = std::max(1, std::min(rows, EngineThreads()));
    const int32_t run = std::max(1, rows / (4 * parts));
    std::atomic<int32_t> next{0};
    auto stripe = [&](int32_t) {
        for (int32_t y0 = next.fetch_add(run); y0 < rows; y0 = next.fetch_add(run)) {
            const int32_t y1 = std::min(rows, y0 + run);
            for (int32_t y = y0; y < y1; ++y) body(y);
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<size_t>(parts - 1));
    for (int32_t part = 1; part < parts; ++part) {
        try {
            helpers.emplace_back(stripe, part);
        } catch (const std::system_error&) {
            stripe(part);  // no thread to be had: this one does it
        }
    }
    stripe(0);
    for (std::thread& t : helpers) t.join();
}

}  // namespace VTDRAW
}  // namespace t710
