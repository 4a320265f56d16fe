// The one clock of libVTPQ5x. Every wait and sleep of the library goes through
// it, so tests can swap in VTTestClock and run timed loops in milliseconds.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace vtpq5x {

class VTClock {
public:
    virtual ~VTClock() = default;
    // Milliseconds of a steady clock (intervals, time-outs).
    virtual uint64_t MonotonicMs() = 0;
    // Milliseconds since 1970-01-01 UTC (dates, time stamps, ages).
    virtual int64_t WallMs() = 0;
    virtual void SleepMs(uint32_t ms) = 0;
    // Microseconds of the same steady clock, for deadlines finer than a
    // millisecond.
    virtual uint64_t MonotonicUs() { return MonotonicMs() * 1000; }
    // Sleeps until MonotonicUs() reaches deadlineUs, in sleeps of the whole
    // milliseconds left (rounded up): one, unless a sleep ends early.
    virtual void SleepUntilUs(uint64_t deadlineUs) {
        for (uint64_t now = MonotonicUs(); now < deadlineUs; now = MonotonicUs()) {
            const uint64_t ms = (deadlineUs - now + 999) / 1000;
            SleepMs(ms > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(ms));
        }
    }
    // One bounded wait on cv for at most remainingMs of this clock's time.
    // May return early; callers re-check their predicate and the deadline.
    virtual void WaitSlice(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                           uint64_t remainingMs) = 0;
};

class VTSystemClock : public VTClock {
public:
    uint64_t MonotonicMs() override;
    int64_t WallMs() override;
    void SleepMs(uint32_t ms) override;
    uint64_t MonotonicUs() override;
    // To the deadline itself, not a timer slack later.
    void SleepUntilUs(uint64_t deadlineUs) override;
    void WaitSlice(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                   uint64_t remainingMs) override;
};

// A clock under a test's control. In auto-advance mode every sleep or wait
// moves the time on by its length and returns at once. In manual mode time
// moves only through Advance(); sleepers wake when their deadline is reached
// (and at least every few real milliseconds, so stop flags are still seen).
class VTTestClock : public VTClock {
public:
    explicit VTTestClock(bool autoAdvance, int64_t wallStartMs = 1700000000000LL);
    uint64_t MonotonicMs() override;
    int64_t WallMs() override;
    void SleepMs(uint32_t ms) override;
    void WaitSlice(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                   uint64_t remainingMs) override;

    void Advance(uint64_t ms);
    void SetWallMs(int64_t wallMs);
    uint64_t SleptMs() const { return m_slept.load(); }
    uint64_t SleepCalls() const { return m_sleepCalls.load(); }

private:
    const bool m_auto;
    std::atomic<uint64_t> m_mono{0};
    std::atomic<int64_t> m_wall;
    std::atomic<uint64_t> m_slept{0};
    std::atomic<uint64_t> m_sleepCalls{0};
    std::mutex m_mutex;
    std::condition_variable m_cv;
};

// The clock in force (the system clock unless a test set another).
VTClock& VTGetClock();
// Install a clock; null restores the system clock. Returns the previous one
// (null when it was the system clock). The caller keeps ownership.
VTClock* VTSetClock(VTClock* clock);

inline void VTSleep(uint32_t ms) { VTGetClock().SleepMs(ms); }
inline uint64_t VTTickCount() { return VTGetClock().MonotonicMs(); }

// Wait on cv until pred() holds or timeoutMs of clock time passed.
// Returns the final value of pred(). lock must hold cv's mutex.
template <class Pred>
bool VTWaitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, uint32_t timeoutMs,
               Pred pred) {
    VTClock& clock = VTGetClock();
    const uint64_t deadline = clock.MonotonicMs() + timeoutMs;
    while (!pred()) {
        const uint64_t now = clock.MonotonicMs();
        if (now >= deadline) return pred();
        clock.WaitSlice(cv, lock, deadline - now);
    }
    return true;
}

// Windows-style event: auto-reset or manual-reset, waits through the clock.
class VTEvent {
public:
    explicit VTEvent(bool manualReset = false, bool initialState = false)
        : m_manual(manualReset), m_set(initialState) {}
    void Set();
    void Reset();
    // True when the event was signalled within timeoutMs (auto-reset events
    // are reset by a successful wait).
    bool Wait(uint32_t timeoutMs);
    bool IsSet();

private:
    const bool m_manual;
    bool m_set;
    std::mutex m_mutex;
    std::condition_variable m_cv;
};

}  // namespace vtpq5x
