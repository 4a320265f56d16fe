// Base of the library's own threads.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "runtime/VTClock.h"

namespace vtpq5x {

class VTThread {
public:
    VTThread() = default;
    virtual ~VTThread();
    VTThread(const VTThread&) = delete;
    VTThread& operator=(const VTThread&) = delete;

    virtual void Run() = 0;

    // Starts the thread and waits up to waitMs for its start event; false
    // only when the thread cannot be created.
    bool StartThread(uint32_t waitMs = 1000);
    // Waits for the thread to end, without a time limit.
    void Join();
    bool IsStarted() const { return m_thread.joinable(); }

protected:
    std::thread m_thread;
    VTEvent m_startEvent;  // auto-reset, not signalled
};

// Scoped interlocked decrement of a counter (the JSON entry's call count).
class VTInterlockedDecGuard {
public:
    explicit VTInterlockedDecGuard(std::atomic<int32_t>* counter) : m_counter(counter) {}
    ~VTInterlockedDecGuard() {
        if (m_counter) m_counter->fetch_sub(1);
    }
    void Release() { m_counter = nullptr; }
    VTInterlockedDecGuard(const VTInterlockedDecGuard&) = delete;
    VTInterlockedDecGuard& operator=(const VTInterlockedDecGuard&) = delete;

private:
    std::atomic<int32_t>* m_counter;
};

}  // namespace vtpq5x
