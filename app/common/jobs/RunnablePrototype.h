#pragma once

#include <QRunnable>

#include <atomic>
#include <condition_variable>
#include <mutex>

// Base of every thread-pool job. Not a QObject: the job and whoever waits for
// it share only the progress block below, which has one writer (the job's
// thread) and any number of readers. Every field is atomic, so a reader never
// sees a torn value and needs no lock.
//
// Automatic deletion is off: the pool never deletes a job. Its owner does,
// after it has seen isFinished(), or hands it to dispose().
class RunnablePrototype : public QRunnable
{
public:
    RunnablePrototype();
    ~RunnablePrototype() override;

    RunnablePrototype(const RunnablePrototype &) = delete;
    RunnablePrototype &operator=(const RunnablePrototype &) = delete;

    // Calls doWork, then sets finished. A job runs once.
    void run() override;

    bool isStarted() const;
    bool isFinished() const;
    bool isFailed() const;
    int total() const;
    // The job's own step counter, 0 while the job has not published it.
    int currentCount() const;

    // Asks the job to stop at its next step. Jobs that can stop early poll
    // isCancelRequested(); the others run to their end. A cancelled job still
    // sets finished, and says through failed whether it ended in failure.
    void requestCancel();
    bool isCancelRequested() const;
    // True when the job stopped early at a request, which is no failure:
    // what it did then is undone or kept as the job's class says.
    bool isCancelled() const;

    // Blocks until finished is set; false when msecs (-1: no limit) ran out.
    // Never call it on the thread that runs the job.
    bool waitForFinished(int msecs = -1) const;

    // Deletes the job now when it has finished, otherwise when its run ends,
    // on the thread that runs it. For an owner that must go away before its
    // job is done. A job that will never run must not be handed here: take it
    // back from its pool first (QThreadPool::tryTake) and delete it.
    static void dispose(RunnablePrototype *job);

protected:
    // The work step. The base only sets started; a job calls it first, then
    // publishes its counter (zero it, setTotal, setCurrent), counts its steps
    // and calls setFailed before it returns when it failed.
    virtual void doWork();

    void setTotal(int total);
    void addTotal(int steps);
    // The counter must already hold its first value (0) when it is published.
    void setCurrent(std::atomic<int> *counter);
    void setFailed(bool failed);
    // Called by a job that saw the request and stopped before its end.
    void setCancelled();

private:
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_total{0};
    std::atomic<std::atomic<int> *> m_current{nullptr};
    std::atomic<bool> m_cancelRequested{false};
    std::atomic<bool> m_cancelled{false};

    // Guards the hand-over between the end of run and dispose/waitForFinished.
    mutable std::mutex m_endMutex;
    mutable std::condition_variable m_endCondition;
    bool m_orphaned = false;
};
