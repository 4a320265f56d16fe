#include "errordiffusion.h"

#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace errordiffusion {

void diffuseInOrder(int w, int h, const RowLevels& levels, const RowDone& done)
{
    if (w <= 0 || h <= 0)
        return;
    std::vector<int> lineBuffer(2 * size_t(w));
    std::vector<uchar> scratch(static_cast<size_t>(w)), black(static_cast<size_t>(w));
    int* line1 = lineBuffer.data();
    int* line2 = lineBuffer.data() + w;
    const uchar* first = levels(0, 0, scratch.data());
    for (int x = 0; x < w; ++x)
        line2[x] = first[x];
    for (int y = 0; y < h; ++y) {
        std::swap(line1, line2);
        if (y < h - 1) {
            const uchar* next = levels(0, y + 1, scratch.data());
            for (int x = 0; x < w; ++x)
                line2[x] = next[x];
        }
        const int* cur = line1;
        int* next = line2;
        // The error to the right rides in a register, the three below in
        // two pending sums; the last row's go to a row never read.
        int carry = 0, pendingLeft = 0, pendingHere = 0;
        for (int x = 0; x < w; ++x) {
            const int v = cur[x] + carry;
            const bool isBlack = v < 128;
            const int err = isBlack ? v : v - 255;
            black[size_t(x)] = uchar(isBlack);
            const int e7 = ((err * 7) + 8) >> 4;
            const int e5 = ((err * 5) + 8) >> 4;
            const int e3 = ((err * 3) + 8) >> 4;
            const int e1 = err - (e7 + e5 + e3);
            carry = e7;
            if (x > 0)
                next[x - 1] += pendingLeft + e3;
            pendingLeft = pendingHere + e5;
            pendingHere = e1;
        }
        next[w - 1] += pendingLeft;
        done(0, y, black.data());
    }
}

namespace {

struct alignas(64) Progress
{
    // How many of the row's errors for the row below are final, from the left.
    std::atomic<int> ready{0};
};

// Where a row stands between two spans.
struct RowState
{
    int carry = 0, pendingLeft = 0, pendingHere = 0;
};

// Pixels x0 .. x1 - 1 of a row: above holds the errors the row above left
// (zeros for the first row), below takes this row's for the next; each of
// below's entries is written once, below[x - 1] at pixel x, the last at the
// row's end.
inline void diffuseSpan(const uchar* lv, const int* above, int* below, uchar* black, int x0, int x1, RowState& s)
{
    int carry = s.carry, pendingLeft = s.pendingLeft, pendingHere = s.pendingHere;
    for (int x = x0; x < x1; ++x) {
        const int v = lv[x] + above[x] + carry;
        const bool isBlack = v < 128;
        const int err = isBlack ? v : v - 255;
        black[x] = uchar(isBlack);
        const int e7 = ((err * 7) + 8) >> 4;
        const int e5 = ((err * 5) + 8) >> 4;
        const int e3 = ((err * 3) + 8) >> 4;
        const int e1 = err - (e7 + e5 + e3);
        carry = e7;
        if (x > 0)
            below[x - 1] = pendingLeft + e3;
        pendingLeft = pendingHere + e5;
        pendingHere = e1;
    }
    s.carry = carry;
    s.pendingLeft = pendingLeft;
    s.pendingHere = pendingHere;
}

// Spins a short while, then lets other threads run: the row above may be on
// a thread the machine has put aside.
constexpr int kSpins = 2000;

// The time the caller may lose that way before the helpers take no more
// rows: on a machine that busy, threads put aside hold the rows after theirs
// up longer than their help saves, and the caller does better alone.
constexpr std::chrono::microseconds kCrowded(3000);

int waitFor(const std::atomic<int>& ready, int need, std::chrono::nanoseconds& yielded)
{
    int seen = ready.load(std::memory_order_acquire);
    for (int spins = 0; seen < need && spins < kSpins; ++spins) {
#if defined(__x86_64__) || defined(__i386__)
        _mm_pause();
#endif
        seen = ready.load(std::memory_order_acquire);
    }
    if (seen >= need)
        return seen;
    const auto start = std::chrono::steady_clock::now();
    while ((seen = ready.load(std::memory_order_acquire)) < need)
        std::this_thread::yield();
    yielded += std::chrono::steady_clock::now() - start;
    return seen;
}

struct Wavefront
{
    int w = 0, h = 0, step = 64, ringRows = 2;
    const RowLevels* levels = nullptr;
    const RowDone* done = nullptr;
    // Rows' errors for the row below, ringRows rows round: a row's slot is
    // written again only by a row that trails, through the chain of waits,
    // the row reading it.
    std::vector<int> ring;
    std::vector<int> zeros;
    std::unique_ptr<Progress[]> progress;
    std::atomic<int> nextRow{0};
    std::atomic<int> nextWorker{1};
    std::atomic<int> rowsDone{0};
    std::atomic<bool> crowded{false};
    QMutex lock;
    QWaitCondition finished;

    void run(int worker)
    {
        std::vector<uchar> scratch, black;
        std::chrono::nanoseconds yielded(0);
        for (;;) {
            if (worker != 0 && crowded.load(std::memory_order_relaxed))
                return;
            const int y = nextRow.fetch_add(1, std::memory_order_relaxed);
            if (y >= h)
                return;
            if (scratch.empty()) {
                scratch.resize(size_t(w));
                black.resize(size_t(w));
            }
            // The levels are made while the row above is still on its way.
            const uchar* lv = (*levels)(worker, y, scratch.data());
            const int* above = y > 0 ? ring.data() + size_t((y - 1) % ringRows) * size_t(w) : zeros.data();
            int* below = ring.data() + size_t(y % ringRows) * size_t(w);
            Progress& mine = progress[size_t(y)];
            int seen = y > 0 ? 0 : w;
            RowState s;
            for (int x0 = 0; x0 < w; x0 += step) {
                const int x1 = std::min(w, x0 + step);
                // Pixel x reads above[x]: the row above has passed x.
                if (seen < x1)
                    seen = waitFor(progress[size_t(y) - 1].ready, x1, yielded);
                diffuseSpan(lv, above, below, black.data(), x0, x1, s);
                if (x1 == w) {
                    below[w - 1] = s.pendingLeft;
                    mine.ready.store(w, std::memory_order_release);
                } else {
                    mine.ready.store(x1 - 1, std::memory_order_release);
                }
            }
            if (worker == 0 && yielded > kCrowded)
                crowded.store(true, std::memory_order_relaxed);
            (*done)(worker, y, black.data());
            if (rowsDone.fetch_add(1, std::memory_order_acq_rel) + 1 == h) {
                QMutexLocker l(&lock);
                finished.wakeAll();
            }
        }
    }
};

} // namespace

void diffuse(int w, int h, const RowLevels& levels, const RowDone& done, QThreadPool* pool, int helpers, int step)
{
    if (w <= 0 || h <= 0)
        return;
    auto wave = std::make_shared<Wavefront>();
    wave->w = w;
    wave->h = h;
    wave->step = std::max(1, step);
    wave->levels = &levels;
    wave->done = &done;
    helpers = pool ? std::max(0, std::min(helpers, h - 1)) : 0;
    wave->ringRows = std::max(2, std::min(h, 2 * (helpers + 1)));
    wave->ring.assign(size_t(wave->ringRows) * size_t(w), 0);
    wave->zeros.assign(size_t(w), 0);
    wave->progress.reset(new Progress[size_t(h)]);
    for (int i = 0; i < helpers; ++i) {
        std::shared_ptr<Wavefront> keep = wave;
        pool->start(std::function<void()>([keep] {
            // A helper that starts after the last row was taken finds none.
            keep->run(keep->nextWorker.fetch_add(1, std::memory_order_relaxed));
        }));
    }
    wave->run(0);
    QMutexLocker l(&wave->lock);
    while (wave->rowsDone.load(std::memory_order_acquire) < h)
        wave->finished.wait(&wave->lock);
}

} // namespace errordiffusion
