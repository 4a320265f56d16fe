/*
 * Cuts a job into numbered parts that a fixed set of helper threads and the calling thread run
 * together. Run publishes the job in the shared State under its mutex and wakes the helpers; they
 * and the caller then draw part numbers from one counter until none is left. The caller waits
 * until the count of unfinished parts is zero, so the job's function need only live as long as the
 * call.
 */
#include "render/PlaneWorkers.h"

#include <unistd.h>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace vtpq5x {

struct PlaneWorkers::State {
    std::mutex runLock;  // one job at a time
    std::mutex mutex;    // the job below
    std::condition_variable wake, done;
    const std::function<void(int)>* part = nullptr;
    int next = 0, end = 0, left = 0;
    std::exception_ptr failure;
    bool stop = false;
    std::vector<std::thread> threads;

    // Takes parts of the current job until none is left.
    void Work() {
        for (;;) {
            const std::function<void(int)>* run = nullptr;
            int i = 0;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (next >= end) return;
                i = next++;
                run = part;
            }
            std::exception_ptr failed;
            try {
                (*run)(i);
            } catch (...) {
                failed = std::current_exception();
            }
            // left counts parts that have not ended, not parts still to be taken, so it reaches
            // zero only with the last running part: with n = 3 the third part to end wakes the
            // caller.
            std::lock_guard<std::mutex> lock(mutex);
            if (failed && !failure) failure = failed;
            if (--left == 0) done.notify_all();
        }
    }

    void Loop() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stop || next < end; });
            if (stop) return;
            // Work takes the mutex itself, so holding it here would deadlock.
            lock.unlock();
            Work();
            lock.lock();
        }
    }
};

PlaneWorkers::PlaneWorkers(int helpers) : m_owner(getpid()), m_state(std::make_unique<State>()) {
    State* s = m_state.get();
    for (int i = 0; i < helpers; ++i) {
        try {
            s->threads.emplace_back([s] { s->Loop(); });
        } catch (const std::system_error&) {
            break;  // fewer helpers: the caller does more of each job
        }
    }
}

PlaneWorkers::~PlaneWorkers() {
    if (Forked()) {
        // Destroying State would destroy std::thread objects still marked joinable, which calls
        // std::terminate.
        m_state.release();  // NOLINT: left as it is, see m_state
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->stop = true;
    }
    m_state->wake.notify_all();
    for (std::thread& t : m_state->threads) t.join();
}

bool PlaneWorkers::Forked() const { return getpid() != m_owner; }

int PlaneWorkers::Parts() const { return Forked() ? 1 : static_cast<int>(m_state->threads.size()) + 1; }

void PlaneWorkers::Run(int n, const std::function<void(int)>& part) {
    State& s = *m_state;
    if (n <= 1 || s.threads.empty() || Forked()) {
        for (int i = 0; i < n; ++i) part(i);
        return;
    }
    // Held until the return, so a second caller cannot overwrite next, end and left of a running
    // job. A part must not call Run on the same object.
    std::lock_guard<std::mutex> one(s.runLock);
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.part = &part;
        s.next = 0;
        s.end = n;
        s.left = n;
        s.failure = nullptr;
    }
    s.wake.notify_all();
    s.Work();
    std::exception_ptr failure;
    {
        std::unique_lock<std::mutex> lock(s.mutex);
        s.done.wait(lock, [&s] { return s.left == 0; });
        s.part = nullptr;
        failure = s.failure;
        s.failure = nullptr;
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace vtpq5x
