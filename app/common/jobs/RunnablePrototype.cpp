/*
 * Carries a job's state from the thread that runs it to its owner. Progress and flags are plain
 * atomic loads and stores, while the end of run, waitForFinished and dispose meet under one mutex,
 * which settles whether the owner's side or the job itself does the delete.
 */
#include "common/jobs/RunnablePrototype.h"

#include <chrono>

RunnablePrototype::RunnablePrototype()
{
    setAutoDelete(false);
}

RunnablePrototype::~RunnablePrototype() = default;

void RunnablePrototype::run()
{
    doWork();
    bool deleteSelf = false;
    {
        // Setting finished and reading the orphan mark form one step under the lock, so dispose
        // comes either before it, and run deletes, or after it, and dispose deletes.
        std::lock_guard<std::mutex> lock(m_endMutex);
        m_finished.store(true, std::memory_order_release);
        deleteSelf = m_orphaned;
        m_endCondition.notify_all();
    }
    // Nothing of the job may be touched after the lock is released: a waiter
    // that saw finished may delete it at once.
    if (deleteSelf)
        delete this;
}

void RunnablePrototype::doWork()
{
    m_started.store(true, std::memory_order_release);
}

bool RunnablePrototype::isStarted() const
{
    return m_started.load(std::memory_order_acquire);
}

bool RunnablePrototype::isFinished() const
{
    // Under the lock: run() sets finished before it wakes the waiters and
    // lets the lock go, and an owner that saw finished may delete the job.
    std::lock_guard<std::mutex> lock(m_endMutex);
    return m_finished.load(std::memory_order_acquire);
}

bool RunnablePrototype::isFailed() const
{
    return m_failed.load(std::memory_order_acquire);
}

int RunnablePrototype::total() const
{
    return m_total.load(std::memory_order_acquire);
}

int RunnablePrototype::currentCount() const
{
    // Null until setCurrent has published it; the acquire here pairs with the release there, so
    // the counter's first value is seen too.
    const std::atomic<int> *counter = m_current.load(std::memory_order_acquire);
    return counter ? counter->load(std::memory_order_acquire) : 0;
}

void RunnablePrototype::requestCancel()
{
    m_cancelRequested.store(true, std::memory_order_release);
}

bool RunnablePrototype::isCancelRequested() const
{
    return m_cancelRequested.load(std::memory_order_acquire);
}

bool RunnablePrototype::isCancelled() const
{
    return m_cancelled.load(std::memory_order_acquire);
}

bool RunnablePrototype::waitForFinished(int msecs) const
{
    std::unique_lock<std::mutex> lock(m_endMutex);
    const auto done = [this] { return m_finished.load(std::memory_order_acquire); };
    // Any negative value waits without limit; 0 just reports the present state.
    if (msecs < 0) {
        m_endCondition.wait(lock, done);
        return true;
    }
    return m_endCondition.wait_for(lock, std::chrono::milliseconds(msecs), done);
}

void RunnablePrototype::dispose(RunnablePrototype *job)
{
    if (!job)
        return;
    {
        std::lock_guard<std::mutex> lock(job->m_endMutex);
        if (!job->m_finished.load(std::memory_order_acquire)) {
            // From here run owns the job, and the caller must not use the pointer again.
            job->m_orphaned = true;
            return;
        }
    }
    // Outside the lock's scope, since the mutex is a member and must not be destroyed while held.
    delete job;
}

void RunnablePrototype::setTotal(int total)
{
    m_total.store(total, std::memory_order_release);
}

void RunnablePrototype::addTotal(int steps)
{
    m_total.fetch_add(steps, std::memory_order_acq_rel);
}

void RunnablePrototype::setCurrent(std::atomic<int> *counter)
{
    m_current.store(counter, std::memory_order_release);
}

void RunnablePrototype::setFailed(bool failed)
{
    m_failed.store(failed, std::memory_order_release);
}

void RunnablePrototype::setCancelled()
{
    // Says nothing about finished, which run sets once doWork returns.
    m_cancelled.store(true, std::memory_order_release);
}
