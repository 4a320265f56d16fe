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
    if (m_takenBack || m_job->isFinished()) {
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
    const int answer = QDialog::exec();
    if (m_ended || !m_job)
        return answer;
    // Every event loop ends when the application quits. A job still queued
    // never runs; a running one stops at its next step, which is short.
    if (QThreadPool::globalInstance()->tryTake(m_job)) {
        m_takenBack = true;
    } else {
        m_job->requestCancel();
        m_job->waitForFinished();
    }
    m_ended = true;
    hide();
    return Cancelled;
}

void RunnableWaitDialogPrototype::askToStop()
{
    if (m_job)
        m_job->requestCancel();
}

void RunnableWaitDialogPrototype::reject()
{
    // Escape lands here; the dialog ends only through finish().
    if (m_ended)
        QDialog::reject();
    else
        askToStop();
}

void RunnableWaitDialogPrototype::finish()
{
    m_ended = true;
    if (m_job && m_job->isCancelled())
        done(Cancelled);
    else
        done(m_job && !m_job->isFailed() ? Finished : Failed);
}

void RunnableWaitDialogPrototype::closeEvent(QCloseEvent *event)
{
    if (m_ended) {
        QDialog::closeEvent(event);
        return;
    }
    askToStop();
    event->ignore();
}
