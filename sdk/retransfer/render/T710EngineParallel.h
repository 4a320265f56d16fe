// Row loops over whole canvases, in parallel on the processors this process
// may run on, at most a few: more threads than that only wait for a processor
// on a busy machine. Every row is independent, so the result is the
// sequential one whatever the count.
#pragma once

#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <thread>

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

template <class F>
void ParallelRows(int32_t rows, F&& body) {
#pragma omp parallel for num_threads(EngineThreads()) schedule(static)
    for (int32_t y = 0; y < rows; ++y) body(y);
}

}  // namespace VTDRAW
}  // namespace t710
