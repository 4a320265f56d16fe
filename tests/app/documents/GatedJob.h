#pragma once

#include "common/jobs/RunnablePrototype.h"

#include <QSemaphore>

#include <atomic>

// A test job whose steps the test releases one gate at a time, so each state
// the test looks at is held until the test has seen it.
class GatedJob : public RunnablePrototype
{
public:
    struct Plan {
        bool callBase = true;      // sets started
        bool totalBeforeStart = false;
        int total = 0;             // published when >= 0
        bool publishCounter = true;
        int stepsBeforeGate = 0;   // counted, then the job waits at the gate
        int stepsAfterGate = 0;
        bool fail = false;
        bool stopOnCancel = false;
        // The gate also opens when the job is asked to stop, as a job
        // waiting on its input would look at the request now and then.
        bool gateOpensOnCancel = false;
    };

    // Counts destructions; wait on `gone` for one that happens on another thread.
    struct Tracker {
        std::atomic<int> count{0};
        QSemaphore gone;
    };

    explicit GatedJob(Plan plan, Tracker *tracker = nullptr)
        : m_plan(plan)
        , m_tracker(tracker)
    {
    }
    ~GatedJob() override
    {
        if (m_tracker) {
            m_tracker->count.fetch_add(1);
            m_tracker->gone.release();
        }
    }

    // Released once the job sits at its gate.
    QSemaphore atGate;
    // The test releases this to let the job past its gate.
    QSemaphore gate;
    std::atomic<bool> sawCancel{false};

protected:
    void doWork() override
    {
        if (m_plan.totalBeforeStart && m_plan.total >= 0)
            setTotal(m_plan.total);
        if (m_plan.callBase)
            RunnablePrototype::doWork();
        m_counter.store(0);
        if (!m_plan.totalBeforeStart && m_plan.total >= 0)
            setTotal(m_plan.total);
        if (m_plan.publishCounter)
            setCurrent(&m_counter);
        for (int i = 0; i < m_plan.stepsBeforeGate; ++i)
            m_counter.fetch_add(1);
        atGate.release();
        if (m_plan.gateOpensOnCancel) {
            while (!gate.tryAcquire(1, 5) && !isCancelRequested()) {
            }
        } else {
            gate.acquire();
        }
        if (m_plan.stopOnCancel && isCancelRequested()) {
            sawCancel = true;
            setCancelled();
            return;
        }
        for (int i = 0; i < m_plan.stepsAfterGate; ++i)
            m_counter.fetch_add(1);
        if (m_plan.fail)
            setFailed(true);
    }

private:
    Plan m_plan;
    Tracker *m_tracker;
    std::atomic<int> m_counter{0};
};
