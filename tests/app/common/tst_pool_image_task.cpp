// Picture work on the pool for an owner: the work off the GUI thread, the
// result on it, a newer request winning, the owner going dropping results,
// and a long list handed back in order.
#include "common/jobs/PoolImageTask.h"

#include "pool_hold.h"

#include <QPointer>
#include <QThread>
#include <QtTest>

#include <atomic>

class TestPoolImageTask : public QObject
{
    Q_OBJECT
private slots:
    void workOnThePoolResultOnTheGuiThread();
    void newerRequestWins();
    void ownerGoingDropsResults();
    void eachInOrder();
};

namespace {
// The width serves as the image's identity: the tests read it back to tell which request a result
// came from.
QImage sized(int w)
{
    QImage image(w, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}
} // namespace

void TestPoolImageTask::workOnThePoolResultOnTheGuiThread()
{
    QObject owner;
    PoolImageTask *task = PoolImageTask::of(&owner);
    // Asking again for the same owner returns the same task, so separate callers share one queue
    // of requests.
    QCOMPARE(PoolImageTask::of(&owner), task);
    QThread *workThread = nullptr;
    QThread *applyThread = nullptr;
    QImage got;
    // The spy has to exist before the request so that it can't miss the signal.
    QSignalSpy applied(task, &PoolImageTask::applied);
    task->requestImage(
        [&] {
            workThread = QThread::currentThread();
            return sized(7);
        },
        [&](const QImage &image) {
            applyThread = QThread::currentThread();
            got = image;
        });
    QVERIFY(task->isPending());
    QVERIFY(applied.wait());
    QVERIFY(workThread && workThread != QThread::currentThread());
    QCOMPARE(applyThread, QThread::currentThread());
    QCOMPARE(got.width(), 7);
    QVERIFY(!task->isPending());
}

void TestPoolImageTask::newerRequestWins()
{
    QObject owner;
    PoolImageTask *task = PoolImageTask::of(&owner);
    std::atomic<int> made{0};
    QList<int> applied;
    {
        // The hold keeps the pool from starting work until all three requests have been made; the
        // count of 1 below rests on that.
        PoolHold hold;
        // w is captured by value because the work runs after the loop has moved on.
        for (int w : {1, 2, 3})
            task->requestImage([&made, w] { ++made; return sized(w); },
                               [&applied](const QImage &image) { applied << image.width(); });
        QVERIFY(hold.release());
    }
    // Results arrive through this thread's event loop, so a spy created here still sees the signal
    // once wait() runs that loop.
    QSignalSpy spy(task, &PoolImageTask::applied);
    QVERIFY(spy.wait());
    // Gives a stale result the chance to arrive and show up in the list.
    QCoreApplication::processEvents();
    QCOMPARE(applied, QList<int>{3});
    // The older ones were skipped before their work started.
    QCOMPARE(made.load(), 1);
    // A request cancelled after its work ran is not applied either.
    {
        PoolHold hold;
        task->requestImage([] { return sized(4); }, [&applied](const QImage &image) { applied << image.width(); });
        QVERIFY(hold.release());
    }
    // The finished image 4 is still waiting for the event loop here, so cancel has to come before
    // processEvents.
    task->cancel();
    QCoreApplication::processEvents();
    QCOMPARE(applied, QList<int>{3});
}

void TestPoolImageTask::ownerGoingDropsResults()
{
    bool appliedAfterGone = false;
    std::atomic<int> made{0};
    {
        PoolHold hold;
        auto owner = std::make_unique<QObject>();
        QPointer<PoolImageTask> task = PoolImageTask::of(owner.get());
        task->requestImage([&made] { ++made; return sized(5); }, [&](const QImage &) { appliedAfterGone = true; });
        // The owner goes while the work is still held back. The task goes with it, which clears
        // the QPointer, and the work is never run.
        owner.reset();
        QVERIFY(!task);
        QVERIFY(hold.release());
    }
    QCoreApplication::processEvents();
    QVERIFY(!appliedAfterGone);
    QCOMPARE(made.load(), 0);
}

void TestPoolImageTask::eachInOrder()
{
    QObject owner;
    PoolImageTask *task = PoolImageTask::of(&owner);
    QList<int> order;
    QSignalSpy spy(task, &PoolImageTask::applied);
    task->requestEach(
        40, [](int i) { return sized(i + 1); },
        [&order](int i, const QImage &image) {
            // Index i must come with width i + 1; a mismatched pair is left out and makes the
            // count fall short of 40.
            if (image.width() == i + 1)
                order << i;
        });
    QVERIFY(spy.wait());
    QCOMPARE(order.size(), 40);
    for (int i = 0; i < 40; ++i)
        QCOMPARE(order.at(i), i);
    // The signal marks the end of the whole list, not of each image.
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestPoolImageTask)
#include "tst_pool_image_task.moc"
