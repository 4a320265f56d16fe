#pragma once

#include <QDialog>

class RunnablePrototype;

// Base of the modal dialog that waits for one job. The dialog owns the job and
// deletes it when the dialog goes; it polls the job's progress block on a
// 300 ms timer that exec starts. A subclass's timerEvent ends the dialog
// through finish() once it has seen the job's finished flag. Escape and close
// requests ask the job to stop and leave the dialog up until it has: ending
// early would delete a running job.
class RunnableWaitDialogPrototype : public QDialog
{
    Q_OBJECT
public:
    // What exec gives back.
    enum Outcome { Failed = -1, Cancelled = 0, Finished = 1 };

    explicit RunnableWaitDialogPrototype(RunnablePrototype *job, QWidget *parent = nullptr);
    ~RunnableWaitDialogPrototype() override;

public slots:
    // Starts the polling timer, then runs the modal loop, and returns only
    // once the job has ended: Finished, Failed, or Cancelled when the job
    // stopped at a request. When the loop ends first (the application quits),
    // the job is asked to stop and waited for, so nothing it was lent goes
    // before it, and the answer is Cancelled whatever the job did. The job
    // must have been started on the global pool.
    int exec() override;

public:
    void reject() override;

protected:
    RunnablePrototype *job() const { return m_job; }
    int pollTimerId() const { return m_timerId; }
    // Ends the dialog with the job's outcome. Only after the job's finished
    // flag was seen.
    void finish();

    void closeEvent(QCloseEvent *event) override;

private:
    void askToStop();

    RunnablePrototype *m_job = nullptr;
    int m_timerId = 0;
    bool m_ended = false;
    // Taken back from the pool's queue before it ran.
    bool m_takenBack = false;
};
