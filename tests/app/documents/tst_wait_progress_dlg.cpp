// The wait dialog against real pool jobs. Each test waits for the bar or the
// dialog to show the state it checks (a signal), never for a time.
#include "GatedJob.h"

#include "documents/WaitProgressDlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {
// Drives WaitProgressDlg with jobs on the global thread pool and checks its bar, the result of
// exec() and who deletes the job. The usual path is to build the dialog round a job, hook the bar
// with onBarValue(), start the job and enter exec(). The hook runs in the dialog's event loop,
// notes what the bar shows and opens the job's gate, which lets the job end and exec() return. A
// finished job is deleted along with its dialog, so jobs are made with new and must not be touched
// after the dialog's scope.
QProgressBar *barOf(QDialog &dlg)
{
    return dlg.findChild<QProgressBar *>();
}

// Runs f once, the first time the bar's value satisfies pred.
void onBarValue(QProgressBar *bar, std::function<bool(int)> pred, std::function<void()> f)
{
    // The lambda captures by value and its captures are const, so the flag that has to change
    // lives behind a shared pointer.
    auto fired = std::make_shared<bool>(false);
    QObject::connect(bar, &QProgressBar::valueChanged, bar, [=](int value) {
        // The flag is set before f() runs, so a value change that f() itself brings about cannot
        // call it a second time.
        if (!*fired && pred(value)) {
            *fired = true;
            f();
        }
    });
}
} // namespace

class TstWaitProgressDlg : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void builtAsAModalFramelessBox();
    void jobEndedBeforeExecGivesItsResult_data();
    void jobEndedBeforeExecGivesItsResult();
    void barFollowsTheCounterWithTheFirstTotal();
    void totalPublishedLateKeepsTheBusyIndicator();
    void counterNotPublishedShowsZero();
    void jobThatNeverStartsLeavesTheBarAlone();
    void escapeAndCloseAskTheJobToStopAndWaitForIt_data();
    void escapeAndCloseAskTheJobToStopAndWaitForIt();
    void quitWhileTheJobRunsWaitsForItsEnd();
    void dialogGoneBeforeExecTakesBackAQueuedJob();
    void dialogGoneWhileTheJobRunsLeavesItToEndAndDeleteItself();
};

void TstWaitProgressDlg::cleanup()
{
    // Runs after each test function and data row. The pool is shared by the whole program, so its
    // jobs are waited out first, and then the thread limit, which one test lowers to 1, is put
    // back.
    QThreadPool::globalInstance()->waitForDone();
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}

void TstWaitProgressDlg::builtAsAModalFramelessBox()
{
    GatedJob::Tracker tracker;
    auto *job = new GatedJob({}, &tracker);
    {
        WaitProgressDlg dlg(job, nullptr);
        // The constructor already shows the dialog; exec() has not been called.
        QVERIFY(dlg.isVisible());
        QVERIFY(dlg.isModal());
        // The mask strips the hint bits, so this compares the window type alone.
        QCOMPARE(dlg.windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);
        QCOMPARE(dlg.size(), QSize(200, 50));
        QCOMPARE(dlg.styleSheet(),
                 QStringLiteral("WaitProgressDlg{background-color: white; border: 1px solid black;}"));
        auto *label = dlg.findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Handling ..."));
        QCOMPARE(label->font().hintingPreference(), QFont::PreferNoHinting);
        QProgressBar *bar = barOf(dlg);
        QVERIFY(bar);
        QCOMPARE(bar->minimumWidth(), 180);
        QCOMPARE(bar->maximumWidth(), 180);
        QCOMPARE(bar->font().hintingPreference(), QFont::PreferNoHinting);
        auto *layout = qobject_cast<QVBoxLayout *>(dlg.layout());
        QVERIFY(layout);
        // The label is item 1, a spacer 5 high is item 2 and the bar is item 3; items 0 and 4 lie
        // outside them.
        QCOMPARE(layout->count(), 5);
        QCOMPARE(layout->itemAt(1)->widget(), label);
        QCOMPARE(layout->itemAt(3)->widget(), bar);
        QCOMPARE(layout->itemAt(2)->spacerItem()->sizeHint().height(), 5);
        QCOMPARE(layout->itemAt(3)->alignment(), Qt::AlignHCenter);
        QCOMPARE(tracker.count.load(), 0);
    }
    // Never handed to the pool, so nothing was taken back: the job is left
    // to delete itself when it runs, never deleted under a possible runner.
    QCOMPARE(tracker.count.load(), 0);
    // Reading the job here is valid because the count above has shown it is still alive. The
    // request came from the dialog as it was destroyed.
    QVERIFY(job->isCancelRequested());
    job->gate.release();
    // Runs on this thread, hence the gate opened first. The job deletes itself at the end, so the
    // pointer is dead after this line.
    job->run();
    QCOMPARE(tracker.count.load(), 1);
}

void TstWaitProgressDlg::jobEndedBeforeExecGivesItsResult_data()
{
    QTest::addColumn<bool>("fail");
    QTest::addColumn<int>("result");
    QTest::newRow("finished") << false << 1;
    QTest::newRow("failed") << true << -1;
}

void TstWaitProgressDlg::jobEndedBeforeExecGivesItsResult()
{
    QFETCH(bool, fail);
    QFETCH(int, result);
    GatedJob::Plan plan;
    plan.total = 2;
    plan.stepsAfterGate = 2;
    plan.fail = fail;
    GatedJob::Tracker tracker;
    auto *job = new GatedJob(plan, &tracker);
    job->gate.release();
    {
        WaitProgressDlg dlg(job, nullptr);
        QThreadPool::globalInstance()->start(job, 0);
        // The job is over before exec() is entered, so the dialog has to notice an end that came
        // before its event loop.
        QVERIFY(job->waitForFinished());
        QCOMPARE(dlg.exec(), result);
        QVERIFY(!dlg.isVisible());
        // Giving the result does not release the job; it goes when the dialog does, as the count
        // after the scope shows.
        QCOMPARE(tracker.count.load(), 0);
    }
    QCOMPARE(tracker.count.load(), 1);
}

void TstWaitProgressDlg::barFollowsTheCounterWithTheFirstTotal()
{
    GatedJob::Plan plan;
    plan.totalBeforeStart = true; // the first tick after started sees it
    plan.total = 10;
    plan.stepsBeforeGate = 4;
    plan.stepsAfterGate = 6;
    auto *job = new GatedJob(plan);
    WaitProgressDlg dlg(job, nullptr);
    QProgressBar *bar = barOf(dlg);
    int maximumSeen = -1;
    // The four steps before the gate bring the bar to rest at 4. The maximum is read before the
    // gate opens, and without that release exec() would not return.
    onBarValue(bar, [](int v) { return v == 4; }, [&] {
        maximumSeen = bar->maximum();
        job->gate.release();
    });
    QThreadPool::globalInstance()->start(job, 0);
    QCOMPARE(dlg.exec(), 1);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(maximumSeen, 10);
}

void TstWaitProgressDlg::totalPublishedLateKeepsTheBusyIndicator()
{
    // Holds the job between started and its total until the bar has taken
    // its range (0: the busy indicator), then lets it publish a total of 10
    // and count: the range is taken once, so the indicator stays.
    class LateTotalJob : public RunnablePrototype
    {
    public:
        // gate holds the job before it publishes anything; gate2 keeps it from ending before the
        // bar has shown 3.
        QSemaphore gate, gate2;
        // A member, because setCurrent() publishes its address to the dialog's thread; a local of
        // doWork() would be gone once the function returns.
        std::atomic<int> counter{0};

    protected:
        void doWork() override
        {
            // The base call marks the job as started. Until then the dialog leaves the bar alone,
            // and the first hook would not fire.
            RunnablePrototype::doWork();
            gate.acquire();
            setCurrent(&counter);
            setTotal(10);
            counter.store(3);
            gate2.acquire();
        }
    };
    auto *job = new LateTotalJob;
    WaitProgressDlg dlg(job, nullptr);
    QProgressBar *bar = barOf(dlg);
    int maximumAtZero = -1, maximumAtThree = -1;
    // A new QProgressBar stands at -1, so the first tick that sets 0 is a change of value and
    // fires this hook.
    onBarValue(bar, [](int v) { return v == 0; }, [&] {
        maximumAtZero = bar->maximum();
        job->gate.release();
    });
    onBarValue(bar, [](int v) { return v == 3; }, [&] {
        maximumAtThree = bar->maximum();
        job->gate2.release();
    });
    QThreadPool::globalInstance()->start(job, 0);
    QCOMPARE(dlg.exec(), 1);
    QCOMPARE(maximumAtZero, 0);
    QCOMPARE(maximumAtThree, 0);
    QCOMPARE(bar->minimum(), 0);
}

void TstWaitProgressDlg::counterNotPublishedShowsZero()
{
    GatedJob::Plan plan;
    plan.totalBeforeStart = true;
    plan.total = 4;
    plan.publishCounter = false;
    plan.stepsBeforeGate = 3;
    auto *job = new GatedJob(plan);
    WaitProgressDlg dlg(job, nullptr);
    QProgressBar *bar = barOf(dlg);
    int maximumSeen = -1;
    // Accepts the first value the bar takes, whatever it is, so a wrong count meets the check
    // instead of being waited past.
    onBarValue(bar, [](int v) { return v >= 0; }, [&] {
        QCOMPARE(bar->value(), 0);
        maximumSeen = bar->maximum();
        job->gate.release();
    });
    QThreadPool::globalInstance()->start(job, 0);
    QCOMPARE(dlg.exec(), 1);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(maximumSeen, 4);
}

void TstWaitProgressDlg::jobThatNeverStartsLeavesTheBarAlone()
{
    GatedJob::Plan plan;
    // Without the base call the job never reads as started, although it runs and ends.
    plan.callBase = false;
    plan.total = 5;
    plan.stepsBeforeGate = 2;
    auto *job = new GatedJob(plan);
    // Opened in advance, because no change of the bar will come to release it.
    job->gate.release();
    WaitProgressDlg dlg(job, nullptr);
    QProgressBar *bar = barOf(dlg);
    const int value = bar->value(), maximum = bar->maximum();
    QSignalSpy changes(bar, &QProgressBar::valueChanged);
    QThreadPool::globalInstance()->start(job, 0);
    // The end of the wait depends on the job having finished and not on its having started.
    QCOMPARE(dlg.exec(), 1);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(bar->value(), value);
    QCOMPARE(bar->maximum(), maximum);
}

void TstWaitProgressDlg::escapeAndCloseAskTheJobToStopAndWaitForIt_data()
{
    QTest::addColumn<bool>("stops");
    QTest::addColumn<int>("result");
    // The result follows what the job did: the same key press gives Cancelled if the job stopped
    // and Finished if it ran on to its end.
    QTest::newRow("a job that stops") << true << int(RunnableWaitDialogPrototype::Cancelled);
    QTest::newRow("a job that runs on") << false << int(RunnableWaitDialogPrototype::Finished);
}

void TstWaitProgressDlg::escapeAndCloseAskTheJobToStopAndWaitForIt()
{
    QFETCH(bool, stops);
    QFETCH(int, result);
    GatedJob::Plan plan;
    plan.totalBeforeStart = true;
    plan.total = 1;
    plan.stepsAfterGate = 1;
    plan.stopOnCancel = stops;
    GatedJob::Tracker tracker;
    auto *job = new GatedJob(plan, &tracker);
    WaitProgressDlg dlg(job, nullptr);
    bool stayed = false;
    onBarValue(barOf(dlg), [](int v) { return v == 0; }, [&] {
        QTest::keyClick(&dlg, Qt::Key_Escape);
        // close() returns false when the close event is refused. Escape, close() and reject() are
        // all tried while the job is held at its gate.
        const bool closed = dlg.close();
        dlg.reject();
        // Asked to stop, and up until the job has ended.
        stayed = !closed && dlg.isVisible() && tracker.count.load() == 0 && job->isCancelRequested();
        job->gate.release();
    });
    QThreadPool::globalInstance()->start(job, 0);
    QCOMPARE(dlg.exec(), result);
    QVERIFY(stayed);
    QVERIFY(!dlg.isVisible());
}

void TstWaitProgressDlg::quitWhileTheJobRunsWaitsForItsEnd()
{
    // The application quits while the job is at its gate: every event loop
    // ends, and exec returns only once the job has, asked to stop.
    GatedJob::Plan plan;
    plan.stopOnCancel = true;
    // No line of this test releases the gate. The job can go on just because the dialog asks it to
    // cancel after the quit.
    plan.gateOpensOnCancel = true;
    GatedJob::Tracker tracker;
    auto *job = new GatedJob(plan, &tracker);
    int answer = 7;
    bool endedFirst = false, stopped = false;
    {
        WaitProgressDlg dlg(job, nullptr);
        QThreadPool::globalInstance()->start(job, 0);
        // Fires once qApp->exec() runs, so the dialog's loop is nested in the application's, and
        // the quit has two loops to end.
        QTimer::singleShot(0, [&] {
            // Runs in the dialog's loop.
            QTimer::singleShot(0, [&] {
                // Waits until the job is at its gate, so that the quit falls in the middle of a
                // run.
                job->atGate.acquire();
                QCoreApplication::quit();
            });
            answer = dlg.exec();
            endedFirst = job->isFinished();
            stopped = job->sawCancel;
            // Makes sure the outer loop ends too, whatever brought exec() back.
            QCoreApplication::quit();
        });
        qApp->exec();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(tracker.count.load(), 0);
    }
    QCOMPARE(answer, int(RunnableWaitDialogPrototype::Cancelled));
    QVERIFY(endedFirst);
    QVERIFY(stopped);
    QCOMPARE(tracker.count.load(), 1);
}

void TstWaitProgressDlg::dialogGoneBeforeExecTakesBackAQueuedJob()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    // With one thread, held by the blocker, the second job has to stay in the queue.
    pool->setMaxThreadCount(1);
    auto *blocker = new GatedJob({});
    pool->start(blocker);
    // The blocker must hold the thread before the other job is queued.
    blocker->atGate.acquire();

    GatedJob::Tracker tracker;
    auto *queued = new GatedJob({}, &tracker);
    {
        // The gate of this job is never opened. If it ran, it would occupy the one thread and
        // waitForDone() would not return.
        WaitProgressDlg dlg(queued, nullptr);
        pool->start(queued, 0);
    }
    // Taken out of the queue and deleted, never run.
    QCOMPARE(tracker.count.load(), 1);

    blocker->gate.release();
    QVERIFY(blocker->waitForFinished());
    pool->waitForDone();
    // No dialog ever had the blocker, so it is the test's to delete.
    delete blocker;
}

void TstWaitProgressDlg::dialogGoneWhileTheJobRunsLeavesItToEndAndDeleteItself()
{
    GatedJob::Plan plan;
    plan.stopOnCancel = true;
    GatedJob::Tracker tracker;
    auto *job = new GatedJob(plan, &tracker);
    {
        WaitProgressDlg dlg(job, nullptr);
        QThreadPool::globalInstance()->start(job, 0);
        // The job is now certainly running, so the dialog cannot take it back from the queue when
        // it goes.
        job->atGate.acquire();
    }
    QCOMPARE(tracker.count.load(), 0);
    QVERIFY(job->isCancelRequested());
    job->gate.release();
    // The job deletes itself on the pool thread, so the test waits for the tracker and no longer
    // touches the pointer.
    tracker.gone.acquire();
    QCOMPARE(tracker.count.load(), 1);
}

QTEST_MAIN(TstWaitProgressDlg)
#include "tst_wait_progress_dlg.moc"
