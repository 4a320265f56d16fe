/*
 * Keeps a queue of preview reads in a State shared with the pool jobs, and sends the images back
 * as events posted to the application object. read() adds to the queue and starts a job while
 * fewer than readsAtOnce run, drain() works the queue off, and close() empties it for good. The
 * mutex guards the queue, the reader, the job count and the closed flag; the reading itself and
 * the callbacks run outside it.
 */
#include "cards/StoredPreviewReads.h"

#include "documents/CardFileHandleRunnable.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <deque>

// Jobs and posted callbacks hold this by shared_ptr, so it stays alive after the
// StoredPreviewReads that made it is destroyed.
struct StoredPreviewReads::State
{
    struct Read
    {
        int cardId = -1;
        QVector<CardDocumentHeader::PreviewWant> wanted;
        Live live;
        QPointer<QObject> receiver;
        Done done;
    };

    mutable QMutex mutex;
    std::deque<Read> reads;
    Reader reader;
    int running = 0;
    int readsAtOnce = 1;
    bool closed = false;

    // One pool job: reads until none is left or the reads are closed.
    void drain(const std::shared_ptr<State> &self)
    {
        for (;;) {
            Read next;
            Reader read;
            {
                QMutexLocker lock(&mutex);
                // The test and the decrement share one lock. Apart, read() could queue an entry in
                // between, still count this job as running and start none, and the entry would lie
                // there until the next read.
                if (closed || reads.empty()) {
                    --running;
                    return;
                }
                next = std::move(reads.front());
                reads.pop_front();
                // A copy, so that setReader may replace the reader while this read is under way.
                read = reader;
            }
            if (!next.live->load())
                continue;
            const QList<QImage> images =
                read ? read(next.cardId, next.wanted)
                     : CardFileHandleRunnable::readStoredPreviews(next.cardId, next.wanted);
            QCoreApplication *app = QCoreApplication::instance();
            if (!app)
                continue;
            // Posted to the application object, not to the receiver: the receiver may be destroyed
            // on the GUI thread at this moment, so its QPointer is tested only there.
            QMetaObject::invokeMethod(
                app,
                [self, live = next.live, receiver = next.receiver, done = std::move(next.done), images] {
                    {
                        // An event posted before close() can arrive after it, so closed is tested
                        // again. The lock ends before done runs, because done may call read() and
                        // the mutex is not recursive.
                        QMutexLocker lock(&self->mutex);
                        if (self->closed)
                            return;
                    }
                    if (receiver && live->load())
                        done(images);
                },
                Qt::QueuedConnection);
        }
    }
};

StoredPreviewReads::StoredPreviewReads(int readsAtOnce) : m_state(std::make_shared<State>())
{
    // With 0 the test in read() would never let a job start.
    m_state->readsAtOnce = qMax(1, readsAtOnce);
}

StoredPreviewReads::~StoredPreviewReads()
{
    close();
}

int StoredPreviewReads::defaultReadsAtOnce()
{
    // 16 threads give 8, cut to 4; 6 give 3; a single one gives 0, raised to 1.
    return qBound(1, QThread::idealThreadCount() / 2, 4);
}

void StoredPreviewReads::setReader(const Reader &reader)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->reader = reader;
}

QList<QImage> StoredPreviewReads::readNow(int cardId, const QVector<CardDocumentHeader::PreviewWant> &wanted) const
{
    Reader read;
    {
        QMutexLocker lock(&m_state->mutex);
        read = m_state->reader;
    }
    return read ? read(cardId, wanted) : CardFileHandleRunnable::readStoredPreviews(cardId, wanted);
}

void StoredPreviewReads::read(int cardId, const QVector<CardDocumentHeader::PreviewWant> &wanted, const Live &live,
                              QObject *receiver, Done done)
{
    // Such a request is dropped without a word: done is not called, not even with an empty list.
    if (!live || wanted.isEmpty())
        return;
    bool start = false;
    {
        QMutexLocker lock(&m_state->mutex);
        if (m_state->closed)
            return;
        m_state->reads.push_back({cardId, wanted, live, receiver, std::move(done)});
        // With readsAtOnce at 2, ten quick calls start two jobs, and those two work off the other
        // eight entries.
        if (m_state->running < m_state->readsAtOnce) {
            ++m_state->running;
            start = true;
        }
    }
    if (start) {
        const std::shared_ptr<State> state = m_state;
        QThreadPool::globalInstance()->start([state] { state->drain(state); });
    }
}

void StoredPreviewReads::close()
{
    // Declared outside the locked block, so the entries are destroyed after the mutex is released;
    // a callback's destructor that came back to this object would otherwise deadlock.
    std::deque<State::Read> dropped;
    {
        QMutexLocker lock(&m_state->mutex);
        m_state->closed = true;
        dropped.swap(m_state->reads);
    }
    // The reads' callbacks and receivers go here, on the closing thread.
}

int StoredPreviewReads::waiting() const
{
    QMutexLocker lock(&m_state->mutex);
    return int(m_state->reads.size());
}
