// The re-entrant lock of every process-wide table of the library.
#pragma once

#include <mutex>

namespace vtpq5x {

class VTMutex {
public:
    VTMutex() = default;
    virtual ~VTMutex() = default;
    VTMutex(const VTMutex&) = delete;
    VTMutex& operator=(const VTMutex&) = delete;
    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }
    // For std::lock_guard / std::unique_lock.
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    bool try_lock() { return m_mutex.try_lock(); }

private:
    std::recursive_mutex m_mutex;
};

class VTMutexLock {
public:
    explicit VTMutexLock(VTMutex* mutex) : m_mutex(mutex) {
        if (m_mutex) m_mutex->Lock();
    }
    explicit VTMutexLock(VTMutex& mutex) : VTMutexLock(&mutex) {}
    ~VTMutexLock() {
        if (m_mutex) m_mutex->Unlock();
    }
    VTMutexLock(const VTMutexLock&) = delete;
    VTMutexLock& operator=(const VTMutexLock&) = delete;

private:
    VTMutex* m_mutex;
};

}  // namespace vtpq5x
