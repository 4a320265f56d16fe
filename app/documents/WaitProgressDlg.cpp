/*
 * Builds a label over a progress bar and turns the base dialog's timer ticks into progress. The
 * job is only polled: each tick reads its flags and counters from the dialog's side, and the tick
 * that finds it finished ends the dialog through finish().
 */
#include "documents/WaitProgressDlg.h"

#include "common/jobs/RunnablePrototype.h"

#include "common/style/StyleSheets.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimerEvent>
#include <QVBoxLayout>

WaitProgressDlg::WaitProgressDlg(RunnablePrototype *job, QWidget *parent)
    : RunnableWaitDialogPrototype(job, parent)
{
    resize(200, 50);
    setStyleSheet(QStringLiteral("WaitProgressDlg{background-color: white; border: 1px solid black;}"));

    auto *layout = new QVBoxLayout(this);
    layout->addStretch(0);

    auto *label = new QLabel(tr("Handling ..."), this);
    applyFontHinting(label);
    layout->addWidget(label, 0);
    layout->setAlignment(label, Qt::AlignHCenter);

    layout->addSpacing(5);

    m_progressBar = new QProgressBar(this);
    applyFontHinting(m_progressBar);
    m_progressBar->setFixedWidth(180);
    layout->addWidget(m_progressBar, 0);
    layout->setAlignment(m_progressBar, Qt::AlignHCenter);

    layout->addStretch(0);
}

void WaitProgressDlg::timerEvent(QTimerEvent *event)
{
    RunnableWaitDialogPrototype::timerEvent(event);
    if (event->timerId() != pollTimerId())
        return;

    RunnablePrototype *const work = job();
    // Checked before isStarted, so a job that starts and ends between two ticks still closes the
    // dialog. A null job ends here too, with the outcome Failed.
    if (!work || work->isFinished()) {
        finish();
        return;
    }
    if (!work->isStarted())
        return;
    // The range is taken once, at the first tick after the start: a total
    // still 0 then keeps the busy indicator for the rest of the wait.
    if (!m_rangeSet) {
        m_progressBar->setRange(0, work->total());
        m_rangeSet = true;
    }
    // With a total of 40 and a count of 10 the bar stands at a quarter.
    m_progressBar->setValue(work->currentCount());
}
