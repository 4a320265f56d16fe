#pragma once

#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

// Holds the global pool's only thread until released, so work handed to the
// pool is seen not to have run on the caller's thread, and what queued up
// meanwhile runs in its order afterwards.
class PoolHold
{
public:
    PoolHold()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        pool->waitForDone();
        m_threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        m_blocker.setAutoDelete(false);
        pool->start(&m_blocker);
        m_blocker.running.acquire();
    }
    ~PoolHold() { release(); }

    // Lets the pool go and waits until it has run what queued up.
    bool release()
    {
        if (m_released)
            return true;
        m_released = true;
        m_blocker.go.release();
        const bool done = QThreadPool::globalInstance()->waitForDone(60000);
        QThreadPool::globalInstance()->setMaxThreadCount(m_threads);
        return done;
    }

private:
    struct Blocker : QRunnable {
        QSemaphore running, go;
        void run() override
        {
            running.release();
            // The limit only ends a test that forgot to release.
            go.tryAcquire(1, 60000);
        }
    };
    Blocker m_blocker;
    int m_threads = 1;
    bool m_released = false;
};
