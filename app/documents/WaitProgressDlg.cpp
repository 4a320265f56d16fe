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
    if (!work || work->isFinished()) {
        finish();
        return;
    }
    if (!work->isStarted())
        return;
    // A job may learn its total only after it started (an import once its
    // source is open): until then the busy indicator stays up.
    const int total = work->total();
    if (!m_rangeSet || total != m_progressBar->maximum()) {
        m_progressBar->setRange(0, total);
        m_rangeSet = true;
    }
    m_progressBar->setValue(work->currentCount());
}
