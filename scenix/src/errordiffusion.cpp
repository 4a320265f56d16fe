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

void pauseOrYield(int& spins)
{
    if (++spins < kSpins) {
#if defined(__x86_64__) || defined(__i386__)
        _mm_pause();
#endif
    } else {
        spins = 0;
        std::this_thread::yield();
    }
}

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
    int handOverAfter = -1;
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
            (*done)(worker, y, black.data());
            if (rowsDone.fetch_add(1, std::memory_order_acq_rel) + 1 == h) {
                QMutexLocker l(&lock);
                finished.wakeAll();
            }
            if (worker == 0 && (yielded > kCrowded || --handOverAfter == 0)) {
                crowded.store(true, std::memory_order_relaxed);
                return;
            }
        }
    }
};

// The errors carried on one thread, the work around them shared: the grey
// levels are made ahead of the carrying thread and the results taken behind
// it in bands of rows, by the pool's helpers or, where none has taken a band
// yet, by the carrying thread itself.
struct Pipeline
{
    static constexpr int kBandRows = 4;
    // Rows first .. h - 1; the errors the row before first left.
    int w = 0, h = 0, first = 0, bands = 0;
    std::vector<int> startErrors;
    const RowLevels* levels = nullptr;
    const RowDone* done = nullptr;
    std::unique_ptr<uchar[]> levelPlane, blackPlane;
    std::vector<const uchar*> levelRows;
    std::unique_ptr<std::atomic<bool>[]> prepared;
    std::atomic<int> nextPrepare{0};
    std::atomic<int> nextFinish{0};
    std::atomic<int> carried{0};
    std::atomic<int> finished{0};
    std::atomic<int> nextWorker{1};
    QMutex lock;
    QWaitCondition allFinished;

    int bandStart(int b) const { return first + b * kBandRows; }
    int bandEnd(int b) const { return std::min(h, first + (b + 1) * kBandRows); }
    uchar* planeRow(const std::unique_ptr<uchar[]>& plane, int y) const
    {
        return plane.get() + size_t(y - first) * size_t(w);
    }

    bool prepareNext(int worker)
    {
        const int b = nextPrepare.fetch_add(1, std::memory_order_relaxed);
        if (b >= bands)
            return false;
        for (int y = bandStart(b); y < bandEnd(b); ++y)
            levelRows[size_t(y - first)] = (*levels)(worker, y, planeRow(levelPlane, y));
        prepared[size_t(b)].store(true, std::memory_order_release);
        return true;
    }

    // Takes the next band to finish once the errors have passed it.
    bool finishNext(int worker)
    {
        int b = nextFinish.load(std::memory_order_relaxed);
        while (b < bands && bandEnd(b) <= carried.load(std::memory_order_acquire)) {
            if (!nextFinish.compare_exchange_weak(b, b + 1, std::memory_order_relaxed))
                continue;
            for (int y = bandStart(b); y < bandEnd(b); ++y)
                (*done)(worker, y, planeRow(blackPlane, y));
            if (finished.fetch_add(1, std::memory_order_acq_rel) + 1 == bands) {
                QMutexLocker l(&lock);
                allFinished.wakeAll();
            }
            return true;
        }
        return false;
    }

    void help(int worker)
    {
        int spins = 0;
        while (nextFinish.load(std::memory_order_relaxed) < bands) {
            if (finishNext(worker) || prepareNext(worker))
                spins = 0;
            else
                pauseOrYield(spins);
        }
    }

    void carry()
    {
        std::vector<int> errors(2 * size_t(w), 0);
        std::copy(startErrors.begin(), startErrors.end(), errors.begin());
        int* above = errors.data();
        int* below = errors.data() + w;
        for (int y = first; y < h; ++y) {
            // Made here when no helper has taken the band, waited for when
            // one is making it.
            const int b = (y - first) / kBandRows;
            for (int spins = 0; !prepared[size_t(b)].load(std::memory_order_acquire);) {
                if (!prepareNext(0))
                    pauseOrYield(spins);
            }
            RowState s;
            diffuseSpan(levelRows[size_t(y - first)], above, below, planeRow(blackPlane, y), 0, w, s);
            below[w - 1] = s.pendingLeft;
            std::swap(above, below);
            carried.store(y + 1, std::memory_order_release);
        }
    }
};

void runPipeline(int w, int h, int first, std::vector<int> startErrors, const RowLevels& levels, const RowDone& done,
                 QThreadPool* pool, int helpers)
{
    if (first >= h)
        return;
    auto pipe = std::make_shared<Pipeline>();
    pipe->w = w;
    pipe->h = h;
    pipe->first = first;
    pipe->startErrors = std::move(startErrors);
    pipe->bands = (h - first + Pipeline::kBandRows - 1) / Pipeline::kBandRows;
    pipe->levels = &levels;
    pipe->done = &done;
    pipe->levelPlane.reset(new uchar[size_t(w) * size_t(h - first)]);
    pipe->blackPlane.reset(new uchar[size_t(w) * size_t(h - first)]);
    pipe->levelRows.resize(size_t(h - first));
    pipe->carried.store(first, std::memory_order_relaxed);
    pipe->prepared.reset(new std::atomic<bool>[size_t(pipe->bands)]);
    for (int b = 0; b < pipe->bands; ++b)
        pipe->prepared[size_t(b)].store(false, std::memory_order_relaxed);
    helpers = pool ? std::max(0, std::min(helpers, pipe->bands)) : 0;
    for (int i = 0; i < helpers; ++i) {
        std::shared_ptr<Pipeline> keep = pipe;
        pool->start(std::function<void()>([keep] {
            // A helper that starts after the last band was taken finds none.
            keep->help(keep->nextWorker.fetch_add(1, std::memory_order_relaxed));
        }));
    }
    pipe->carry();
    while (pipe->finishNext(0)) {
    }
    QMutexLocker l(&pipe->lock);
    while (pipe->finished.load(std::memory_order_acquire) < pipe->bands)
        pipe->allFinished.wait(&pipe->lock);
}

} // namespace

bool diffuse(int w, int h, const RowLevels& levels, const RowDone& done, QThreadPool* pool, int helpers, int step,
             int handOverAfter)
{
    if (w <= 0 || h <= 0)
        return false;
    auto wave = std::make_shared<Wavefront>();
    wave->w = w;
    wave->h = h;
    wave->step = std::max(1, step);
    wave->levels = &levels;
    wave->done = &done;
    wave->handOverAfter = handOverAfter;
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
    if (wave->crowded.load(std::memory_order_relaxed)) {
        // No row is taken after this; the ones taken are on their way. The
        // rest goes on with the errors on this thread.
        const int stop = std::min(h, wave->nextRow.exchange(h, std::memory_order_relaxed));
        for (int spins = 0; wave->rowsDone.load(std::memory_order_acquire) < stop;)
            pauseOrYield(spins);
        std::vector<int> errors(size_t(w), 0);
        if (stop > 0) {
            const int* last = wave->ring.data() + size_t((stop - 1) % wave->ringRows) * size_t(w);
            std::copy(last, last + w, errors.begin());
        }
        runPipeline(w, h, stop, std::move(errors), levels, done, pool, helpers);
        return true;
    }
    QMutexLocker l(&wave->lock);
    while (wave->rowsDone.load(std::memory_order_acquire) < h)
        wave->finished.wait(&wave->lock);
    return false;
}

void diffuseBehind(int w, int h, const RowLevels& levels, const RowDone& done, QThreadPool* pool, int helpers)
{
    if (w <= 0 || h <= 0)
        return;
    runPipeline(w, h, 0, std::vector<int>(size_t(w), 0), levels, done, pool, helpers);
}

} // namespace errordiffusion
