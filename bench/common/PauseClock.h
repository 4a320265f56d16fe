// The system clock with the library's own pauses (its sleeps, not its waits
// for answers) on the benchmark's thread added up, so a card benchmark can
// show the pauses of a print apart from the work. Sleeps of the library's
// background threads (enumeration, log upkeep) delay no card and are left out.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "runtime/VTClock.h"

namespace benchsupport {

class PauseClock : public vtpq5x::VTClock {
public:
    uint64_t MonotonicMs() override { return m_system.MonotonicMs(); }
    int64_t WallMs() override { return m_system.WallMs(); }
    void SleepMs(uint32_t ms) override {
        if (std::this_thread::get_id() == m_watched.load()) m_slept += ms;
        m_system.SleepMs(ms);
    }
    void WaitSlice(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, uint64_t remainingMs) override {
        m_system.WaitSlice(cv, lock, remainingMs);
    }
    // Counts the calling thread's sleeps from now on, from zero.
    void Watch() {
        m_watched = std::this_thread::get_id();
        m_slept = 0;
    }
    // Milliseconds slept since the last call.
    uint64_t TakeSleptMs() { return m_slept.exchange(0); }

private:
    vtpq5x::VTSystemClock m_system;
    std::atomic<std::thread::id> m_watched{};
    std::atomic<uint64_t> m_slept{0};
};

}  // namespace benchsupport
