#include "documents/RunnableWaitDialogPrototype.h"

#include "common/jobs/RunnablePrototype.h"

#include <QCloseEvent>
#include <QThreadPool>

RunnableWaitDialogPrototype::RunnableWaitDialogPrototype(RunnablePrototype *job, QWidget *parent)
    : QDialog(parent)
    , m_job(job)
{
    setWindowFlags(Qt::SplashScreen);
    setModal(true);
    show();
}

RunnableWaitDialogPrototype::~RunnableWaitDialogPrototype()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    if (!m_job)
        return;
    if (m_job->isFinished()) {
        delete m_job;
        return;
    }
    // Gone before the job ended (the caller left without exec): a job still
    // queued is taken back and deleted; a running one is asked to stop and
    // deletes itself when its run ends.
    if (QThreadPool::globalInstance()->tryTake(m_job)) {
        delete m_job;
        return;
    }
    m_job->requestCancel();
    RunnablePrototype::dispose(m_job);
}

int RunnableWaitDialogPrototype::exec()
{
    if (m_timerId == 0)
        m_timerId = startTimer(300, Qt::CoarseTimer);
    return QDialog::exec();
}

void RunnableWaitDialogPrototype::reject()
{
    // Escape lands here; the dialog ends only through finish().
    if (m_ended)
        QDialog::reject();
}

void RunnableWaitDialogPrototype::finish()
{
    m_ended = true;
    done(m_job && !m_job->isFailed() ? 1 : -1);
}

void RunnableWaitDialogPrototype::closeEvent(QCloseEvent *event)
{
    if (m_ended)
        QDialog::closeEvent(event);
    else
        event->ignore();
}
