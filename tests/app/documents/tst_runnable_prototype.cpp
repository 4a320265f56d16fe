// The job base on real pool threads, without a dialog: the progress block as
// another thread reads it, failure, cancel, and ownership at the end of a run.
#include "GatedJob.h"

#include <QThreadPool>
#include <QtTest>

#include <memory>
#include <vector>

// Runs gated jobs on private thread pools and checks what the owning thread can read of them and
// who deletes them. A job signals atGate when it reaches its gate and then waits for gate, so a
// test can hold a run half way: acquire atGate, check, release gate, waitForFinished(). Ownership
// tests pass a Tracker, whose count rises with a deletion and whose gone semaphore lets the test
// wait for one that happens on a pool thread. After waitForDone() no pool thread is inside a job
// any more.
class TstRunnablePrototype : public QObject
{
    Q_OBJECT
private slots:
    void freshJobIsClearAndNotAutoDeleted();
    void progressIsVisibleFromAnotherThread_data();
    void progressIsVisibleFromAnotherThread();
    void counterNotPublishedReadsZero();
    void waitForFinishedTimesOutWhileRunning();
    void cancelIsSeenByAJobThatPollsIt();
    void disposeOfARunningJobDeletesItAtTheEndOfItsRun();
    void disposeOfAFinishedJobDeletesItAtOnce();
    void disposeRacingTheEndOfRunDeletesEachJobOnce();
    void ownerDeletesAJobAsSoonAsItSeesItFinished();
};

void TstRunnablePrototype::freshJobIsClearAndNotAutoDeleted()
{
    GatedJob job({});
    QVERIFY(!job.isStarted());
    QVERIFY(!job.isFinished());
    QVERIFY(!job.isFailed());
    QCOMPARE(job.total(), 0);
    QCOMPARE(job.currentCount(), 0);
    QVERIFY(!job.isCancelRequested());
    QVERIFY(!job.isCancelled());
    // QRunnable turns autoDelete on by default. Left on, the pool would delete the job after run()
    // while its owner may still be polling it.
    QVERIFY(!job.autoDelete());
}

void TstRunnablePrototype::progressIsVisibleFromAnotherThread_data()
{
    QTest::addColumn<bool>("fail");
    QTest::newRow("succeeds") << false;
    QTest::newRow("fails") << true;
}

void TstRunnablePrototype::progressIsVisibleFromAnotherThread()
{
    QFETCH(bool, fail);
    GatedJob::Plan plan;
    plan.total = 10;
    plan.stepsBeforeGate = 4;
    plan.stepsAfterGate = 6;
    plan.fail = fail;
    GatedJob::Tracker tracker;
    auto *job = new GatedJob(plan, &tracker);

    QThreadPool pool;
    pool.start(job);
    // Before this returns the worker may be anywhere ahead of its gate. After it, exactly 4 of the
    // 10 steps are counted, so the values below are fixed.
    job->atGate.acquire();
    QVERIFY(job->isStarted());
    QVERIFY(!job->isFinished());
    QVERIFY(!job->isFailed());
    QCOMPARE(job->total(), 10);
    QCOMPARE(job->currentCount(), 4);

    job->gate.release();
    QVERIFY(job->waitForFinished());
    // 4 steps before the gate and 6 after it make 10 in both rows: a failing job still counts its
    // steps.
    QCOMPARE(job->currentCount(), 10);
    QCOMPARE(job->isFailed(), fail);

    // The pool keeps its hands off the job once its run is over.
    pool.waitForDone();
    QCOMPARE(tracker.count.load(), 0);
    delete job;
    QCOMPARE(tracker.count.load(), 1);
}

void TstRunnablePrototype::counterNotPublishedReadsZero()
{
    GatedJob::Plan plan;
    plan.total = 3;
    plan.publishCounter = false;
    plan.stepsBeforeGate = 2;
    GatedJob job(plan);
    QThreadPool pool;
    pool.start(&job);
    job.atGate.acquire();
    QVERIFY(job.isStarted());
    // The job has taken two steps, but without a published counter there is nothing to read, so
    // the answer is 0 and not 2.
    QCOMPARE(job.currentCount(), 0);
    job.gate.release();
    QVERIFY(job.waitForFinished());
    pool.waitForDone();
}

void TstRunnablePrototype::waitForFinishedTimesOutWhileRunning()
{
    GatedJob job({});
    QThreadPool pool;
    pool.start(&job);
    job.atGate.acquire();
    // The job is held at its gate, so the 20 ms run out however fast or slow the machine is.
    QVERIFY(!job.waitForFinished(20));
    job.gate.release();
    QVERIFY(job.waitForFinished());
    // A finished job answers a zero wait with true, also after an earlier wait has succeeded:
    // waiting does not use the state up.
    QVERIFY(job.waitForFinished(0));
    pool.waitForDone();
}

void TstRunnablePrototype::cancelIsSeenByAJobThatPollsIt()
{
    GatedJob::Plan plan;
    plan.total = 5;
    plan.stepsAfterGate = 5;
    plan.stopOnCancel = true;
    GatedJob job(plan);
    QThreadPool pool;
    pool.start(&job);
    job.atGate.acquire();
    // Asked while the job stands before its five steps, so it stops with a count of exactly 0.
    job.requestCancel();
    QVERIFY(job.isCancelRequested());
    job.gate.release();
    QVERIFY(job.waitForFinished());
    QVERIFY(job.sawCancel.load());
    // Stopped at a request: cancelled, which is no failure.
    QVERIFY(job.isCancelled());
    QVERIFY(!job.isFailed());
    QCOMPARE(job.currentCount(), 0);
    pool.waitForDone();
}

void TstRunnablePrototype::disposeOfARunningJobDeletesItAtTheEndOfItsRun()
{
    GatedJob::Tracker tracker;
    auto *job = new GatedJob({}, &tracker);
    QThreadPool pool;
    pool.start(job);
    job->atGate.acquire();
    // Ownership passes to the job here. The pointer stays usable just until the gate opens,
    // because the run cannot end before that.
    RunnablePrototype::dispose(job);
    QCOMPARE(tracker.count.load(), 0);
    job->gate.release();
    tracker.gone.acquire();
    pool.waitForDone();
    QCOMPARE(tracker.count.load(), 1);
}

void TstRunnablePrototype::disposeOfAFinishedJobDeletesItAtOnce()
{
    GatedJob::Tracker tracker;
    auto *job = new GatedJob({}, &tracker);
    // run() is called on this thread, so the gate must be open beforehand or the test would block
    // itself.
    job->gate.release();
    job->run();
    QVERIFY(job->isFinished());
    RunnablePrototype::dispose(job);
    QCOMPARE(tracker.count.load(), 1);
    RunnablePrototype::dispose(nullptr);
}

void TstRunnablePrototype::disposeRacingTheEndOfRunDeletesEachJobOnce()
{
    constexpr int jobs = 200;
    GatedJob::Tracker tracker;
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (int i = 0; i < jobs; ++i) {
        auto *job = new GatedJob({}, &tracker);
        // With the gate open in advance the job runs straight through, so dispose() can meet it
        // queued, running or ended.
        job->gate.release();
        pool.start(job);
        RunnablePrototype::dispose(job);
    }
    tracker.gone.acquire(jobs);
    pool.waitForDone();
    QCOMPARE(tracker.count.load(), jobs);
}

// What the wait dialogs do: poll isFinished() and delete the job the moment
// it says so, while its pool thread is still leaving run().
void TstRunnablePrototype::ownerDeletesAJobAsSoonAsItSeesItFinished()
{
    constexpr int jobs = 500;
    GatedJob::Tracker tracker;
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (int i = 0; i < jobs; ++i) {
        auto *job = new GatedJob({}, &tracker);
        job->gate.release();
        pool.start(job);
        // Yielding instead of sleeping keeps the gap between the flag and the delete short, which
        // gives the 500 rounds a chance to hit the end of run().
        while (!job->isFinished())
            QThread::yieldCurrentThread();
        delete job;
    }
    pool.waitForDone();
    QCOMPARE(tracker.count.load(), jobs);
}

QTEST_GUILESS_MAIN(TstRunnablePrototype)
#include "tst_runnable_prototype.moc"
