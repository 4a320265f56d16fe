#include "runtime/VTClock.h"

#include <sys/prctl.h>
#include <time.h>

#include <cerrno>
#include <thread>

namespace vtpq5x {

uint64_t VTSystemClock::MonotonicMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int64_t VTSystemClock::WallMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void VTSystemClock::SleepMs(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint64_t VTSystemClock::MonotonicUs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
}

void VTSystemClock::SleepUntilUs(uint64_t deadlineUs) {
    // A thread's timer slack (50 us unless set) would lengthen every pause;
    // the wait asks for none and gives the thread its own back.
    const int slack = prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
    const bool narrowed = slack > 1 && prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0) == 0;
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(deadlineUs / 1000000u);
    ts.tv_nsec = static_cast<long>(deadlineUs % 1000000u) * 1000;
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
    if (narrowed) prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slack), 0, 0, 0);
}

void VTSystemClock::WaitSlice(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                              uint64_t remainingMs) {
    cv.wait_for(lock, std::chrono::milliseconds(remainingMs));
}

namespace {
// Real time a manual-mode sleeper waits before it looks again.
constexpr auto kTestSlice = std::chrono::milliseconds(2);
}

VTTestClock::VTTestClock(bool autoAdvance, int64_t wallStartMs)
    : m_auto(autoAdvance), m_wall(wallStartMs) {}

uint64_t VTTestClock::MonotonicMs() { return m_mono.load(); }
int64_t VTTestClock::WallMs() { return m_wall.load(); }

void VTTestClock::Advance(uint64_t ms) {
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_mono += ms;
        m_wall += static_cast<int64_t>(ms);
    }
    m_cv.notify_all();
}

void VTTestClock::SetWallMs(int64_t wallMs) { m_wall.store(wallMs); }

void VTTestClock::SleepMs(uint32_t ms) {
    m_sleepCalls++;
    m_slept += ms;
    if (m_auto) {
        Advance(ms);
        std::this_thread::yield();
        return;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    const uint64_t deadline = m_mono.load() + ms;
    // One real slice at most: the caller loops and re-checks its own flags.
    if (m_mono.load() < deadline) m_cv.wait_for(lock, kTestSlice);
}

void VTTestClock::WaitSlice(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                            uint64_t remainingMs) {
    if (m_auto) {
        // Let a waker run first, then move time on by a small step.
        cv.wait_for(lock, std::chrono::microseconds(200));
        Advance(remainingMs < 10 ? remainingMs : 10);
        return;
    }
    cv.wait_for(lock, kTestSlice);
}

namespace {
std::atomic<VTClock*> g_clock{nullptr};

// Never destroyed: the library's threads still ask for the time while the
// process runs its exit-time destructors.
VTClock& SystemClock() {
    static VTClock* const clock = new VTSystemClock;
    return *clock;
}
}  // namespace

VTClock& VTGetClock() {
    VTClock* c = g_clock.load(std::memory_order_acquire);
    return c ? *c : SystemClock();
}

VTClock* VTSetClock(VTClock* clock) { return g_clock.exchange(clock, std::memory_order_acq_rel); }

void VTEvent::Set() {
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_set = true;
    }
    m_cv.notify_all();
}

void VTEvent::Reset() {
    std::lock_guard<std::mutex> g(m_mutex);
    m_set = false;
}

bool VTEvent::IsSet() {
    std::lock_guard<std::mutex> g(m_mutex);
    return m_set;
}

bool VTEvent::Wait(uint32_t timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    const bool ok = VTWaitFor(m_cv, lock, timeoutMs, [this] { return m_set; });
    if (ok && !m_manual) m_set = false;
    return ok;
}

}  // namespace vtpq5x
