#pragma once

#include <QDialog>

class RunnablePrototype;

// Base of the modal dialog that waits for one job. The dialog owns the job and
// deletes it when the dialog goes; it never waits on the job, it only polls
// the job's progress block on a 300 ms timer that exec starts. A subclass's
// timerEvent ends the dialog through finish() once it has seen the job's
// finished flag; until then Escape and close requests are ignored, since
// ending early would delete a running job.
class RunnableWaitDialogPrototype : public QDialog
{
    Q_OBJECT
public:
    explicit RunnableWaitDialogPrototype(RunnablePrototype *job, QWidget *parent = nullptr);
    ~RunnableWaitDialogPrototype() override;

public slots:
    // Starts the polling timer, then runs the modal loop; 1 when the job
    // finished, -1 when it failed.
    int exec() override;

public:
    void reject() override;

protected:
    RunnablePrototype *job() const { return m_job; }
    int pollTimerId() const { return m_timerId; }
    // Ends the dialog with 1 or -1 from the job's failed flag. Only after
    // the job's finished flag was seen.
    void finish();

    void closeEvent(QCloseEvent *event) override;

private:
    RunnablePrototype *m_job = nullptr;
    int m_timerId = 0;
    bool m_ended = false;
};
