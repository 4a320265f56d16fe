#pragma once

#include "documents/RunnableWaitDialogPrototype.h"

class QProgressBar;

// The wait dialog of the pool jobs: "Handling ..." over a progress bar that
// follows the job's counter and total.
class WaitProgressDlg : public RunnableWaitDialogPrototype
{
    Q_OBJECT
public:
    explicit WaitProgressDlg(RunnablePrototype *job, QWidget *parent = nullptr);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QProgressBar *m_progressBar = nullptr;
    bool m_rangeSet = false;
};
