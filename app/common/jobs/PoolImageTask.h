#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>

// Picture work for the object that owns it, done on the global thread pool
// so the window keeps turning: the work runs there and its result is handed
// back on the owner's thread. A newer request drops the results of an older
// one; the task going with its owner drops whatever is still out, and work
// not yet started is skipped.
class PoolImageTask : public QObject
{
    Q_OBJECT

public:
    explicit PoolImageTask(QObject *owner);
    ~PoolImageTask() override;

    // The owner's task, made on its first use.
    static PoolImageTask *of(QObject *owner);
    // Drops what the owner's task has out, if it has one: for a picture
    // set directly, which a read still out must not replace.
    static void cancelFor(QObject *owner);

    void request(std::function<QVariant()> work, std::function<void(const QVariant &)> apply);
    void requestImage(std::function<QImage()> work, std::function<void(const QImage &)> apply);
    // The colour transform of a picture file (Tools::transformImageColours).
    void requestColourTransform(const QString &path, std::function<void(const QImage &)> apply);
    // count images made one by one on the pool, handed back in small groups
    // in their order, so a long list fills while the window turns.
    void requestEach(int count, std::function<QImage(int)> work, std::function<void(int, const QImage &)> apply);

    // Drops the results of what is out.
    void cancel();
    bool isPending() const { return m_pending; }

Q_SIGNALS:
    // After the (last) result of a request was applied.
    void applied();

private:
    quint64 start();

    quint64 m_generation = 0;
    bool m_pending = false;
    std::shared_ptr<std::atomic<quint64>> m_wanted;
};
