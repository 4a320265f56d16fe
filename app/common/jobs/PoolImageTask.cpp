/*
 * Runs a callable on the global thread pool and hands its result back through a queued call on the
 * application object's thread. Each request takes a new generation number; the worker and the
 * queued call compare their copy with the current number and drop out when it is stale. Workers
 * read that number through a shared atomic and leave the task itself to the queued call.
 */
#include "common/jobs/PoolImageTask.h"

#include "common/tools/Tools.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>

namespace {

class ImageRunnable : public QRunnable
{
public:
    explicit ImageRunnable(std::function<void()> body) : m_body(std::move(body)) { setAutoDelete(true); }
    void run() override { m_body(); }

private:
    std::function<void()> m_body;
};

// Results of one group handed to the GUI thread at once.
constexpr int kGroup = 16;

} // namespace

PoolImageTask::PoolImageTask(QObject *owner)
    : QObject(owner), m_wanted(std::make_shared<std::atomic<quint64>>(0))
{
    setObjectName(QStringLiteral("poolImageTask"));
}

PoolImageTask::~PoolImageTask()
{
    cancel();
}

PoolImageTask *PoolImageTask::of(QObject *owner)
{
    if (!owner)
        return nullptr;
    // Direct children only, or a task belonging to an object nested inside the owner could be
    // found and its requests dropped.
    auto *task = owner->findChild<PoolImageTask *>(QStringLiteral("poolImageTask"), Qt::FindDirectChildrenOnly);
    return task ? task : new PoolImageTask(owner);
}

void PoolImageTask::cancelFor(QObject *owner)
{
    if (!owner)
        return;
    if (auto *task = owner->findChild<PoolImageTask *>(QStringLiteral("poolImageTask"), Qt::FindDirectChildrenOnly))
        task->cancel();
}

quint64 PoolImageTask::start()
{
    // The atomic copy is for the pool threads: once 2 is stored here, a worker started with 1
    // finds the mismatch and stops.
    m_wanted->store(++m_generation);
    m_pending = true;
    return m_generation;
}

void PoolImageTask::request(std::function<QVariant()> work, std::function<void(const QVariant &)> apply)
{
    const quint64 generation = start();
    QPointer<PoolImageTask> self(this);
    // Shared ownership keeps the number readable for a worker that outlives the task.
    std::shared_ptr<std::atomic<quint64>> wanted = m_wanted;
    QThreadPool::globalInstance()->start(new ImageRunnable([self, wanted, generation, work, apply] {
        if (wanted->load() != generation)
            return;
        const QVariant result = work();
        if (wanted->load() != generation)
            return;
        // The application object is the context because the task may be gone by now; self is
        // looked at only when the call arrives.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, result, apply] {
                // Checked here, on the GUI thread, where the owner goes.
                if (!self || self->m_generation != generation)
                    return;
                // Cleared before apply runs, so a request made inside apply leaves the task
                // pending.
                self->m_pending = false;
                apply(result);
                Q_EMIT self->applied();
            },
            Qt::QueuedConnection);
    }));
}

void PoolImageTask::requestImage(std::function<QImage()> work, std::function<void(const QImage &)> apply)
{
    request([work] { return QVariant(work()); }, [apply](const QVariant &v) { apply(v.value<QImage>()); });
}

void PoolImageTask::requestColourTransform(const QString &path, std::function<void(const QImage &)> apply)
{
    requestImage([path] { return Tools::transformImageColours(path); }, std::move(apply));
}

void PoolImageTask::requestEach(int count, std::function<QImage(int)> work, std::function<void(int, const QImage &)> apply)
{
    const quint64 generation = start();
    QPointer<PoolImageTask> self(this);
    std::shared_ptr<std::atomic<quint64>> wanted = m_wanted;
    QThreadPool::globalInstance()->start(new ImageRunnable([self, wanted, generation, count, work, apply] {
        using Group = QList<QPair<int, QImage>>;
        Group group;
        const auto send = [&](bool last) {
            // The lambda copies group, so clearing it after the send leaves the posted images
            // alone.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, generation, group, apply, last] {
                    if (!self || self->m_generation != generation)
                        return;
                    for (const QPair<int, QImage> &one : group)
                        apply(one.first, one.second);
                    if (last) {
                        self->m_pending = false;
                        Q_EMIT self->applied();
                    }
                },
                Qt::QueuedConnection);
        };
        for (int i = 0; i < count; ++i) {
            if (wanted->load() != generation)
                return;
            group.append(qMakePair(i, work(i)));
            // A full group at the very end waits for the last send: 40 images go out as 16, 16 and
            // 8, 32 as 16 and 16, and a count of 0 sends one empty group that still emits applied.
            if (group.size() == kGroup && i + 1 < count) {
                send(false);
                group.clear();
            }
        }
        send(true);
    }));
}

void PoolImageTask::cancel()
{
    // A new number with no work behind it makes everything still out stale.
    m_wanted->store(++m_generation);
    m_pending = false;
}
