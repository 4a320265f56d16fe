// Row loops over whole canvases, in parallel on twice the processors less
// one; every row is independent, so the result is the sequential one.
#pragma once

#include <cstdint>
#include <thread>

namespace t710 {
namespace VTDRAW {

inline int EngineThreads() {
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(2 * n - 1);
}

template <class F>
void ParallelRows(int32_t rows, F&& body) {
#pragma omp parallel for num_threads(EngineThreads()) schedule(static)
    for (int32_t y = 0; y < rows; ++y) body(y);
}

}  // namespace VTDRAW
}  // namespace t710
