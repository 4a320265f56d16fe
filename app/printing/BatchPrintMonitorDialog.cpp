#include "printing/BatchPrintMonitorDialog.h"

#include "pavo/PavoButton.h"
#include "pavo/PavoTools.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QTimerEvent>
#include <QVBoxLayout>

BatchPrintMonitorDialog::BatchPrintMonitorDialog(QWidget* parent)
    : BaseInteractDlg(QSize(437, 420), parent, 30, QString(), QStringLiteral("#f6f6f6"), true, QString(), 6)
{
    auto* layout = new QVBoxLayout(centerWidget());

    m_status = new QLabel(tr("Batch Printing..."), centerWidget());
    TypographyTool::setFontHint(m_status);
    m_status->setFixedSize(346, 28);
    m_status->setStyleSheet(
        QStringLiteral("QLabel{background-color: #ECF6F0;color: #06AC7F;border-radius: 4px;}"));
    m_status->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_status, 0, Qt::AlignHCenter);

    m_animation = new QLabel(centerWidget());
    m_animation->setFixedSize(282, 212);
    m_movie = new QMovie(QStringLiteral(":/loading/Images/batchPrinting.gif"), QByteArray(), this);
    m_movie->setScaledSize(QSize(282, 212));
    m_animation->setMovie(m_movie);
    layout->addWidget(m_animation, 0, Qt::AlignHCenter);
    layout->addSpacing(10);

    auto* counter = new QHBoxLayout;
    counter->addStretch();
    m_currentLabel = new QLabel(QStringLiteral("0"), centerWidget());
    auto* slash = new QLabel(QStringLiteral("/"), centerWidget());
    m_totalLabel = new QLabel(QStringLiteral("0"), centerWidget());
    for (QLabel* label : {m_currentLabel, slash, m_totalLabel}) {
        TypographyTool::setFontHint(label);
        counter->addWidget(label);
    }
    counter->addStretch();
    layout->addLayout(counter);
    layout->addSpacing(10);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_pause = new PavoButton(tr("Pause"), 0, centerWidget());
    m_resume = new PavoButton(tr("Resume"), 0, centerWidget());
    m_stop = new PavoButton(tr("Stop"), 1, centerWidget());
    for (PavoButton* button : {m_pause, m_resume, m_stop}) {
        button->setFixedSize(74, 28);
        buttons->addWidget(button);
    }
    m_resume->hide();
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(m_pause, &QPushButton::clicked, this, &BatchPrintMonitorDialog::onClickedPauseButton);
    connect(m_resume, &QPushButton::clicked, this, &BatchPrintMonitorDialog::onClickedResumeButton);
    connect(m_stop, &QPushButton::clicked, this, &BatchPrintMonitorDialog::onClickedStopButton);
}

QString BatchPrintMonitorDialog::runningText() const
{
    return m_mode == 6 ? tr("Writing...") : tr("Printing...");
}

void BatchPrintMonitorDialog::setTotal(const int& total)
{
    if (m_pauseFlag)
        m_pauseFlag->store(false, std::memory_order_relaxed);
    if (m_stopFlag)
        m_stopFlag->store(false, std::memory_order_relaxed);
    m_current = 0;
    m_total = total;
    m_currentLabel->setText(QStringLiteral("0"));
    m_totalLabel->setText(QString::number(total));
    m_pause->show();
    m_resume->hide();
}

int BatchPrintMonitorDialog::start(int mode)
{
    m_current = 1;
    m_mode = mode;
    m_status->setText(runningText());
    if (m_timerId == 0)
        m_timerId = startTimer(200, Qt::CoarseTimer);
    m_movie->start();
    const int result = exec();
    m_movie->stop();
    return result;
}

void BatchPrintMonitorDialog::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId || m_timerId == 0) {
        BaseInteractDlg::timerEvent(event);
        return;
    }
    m_currentLabel->setText(QString::number(m_current));
    if (m_current > m_total) {
        killTimer(m_timerId);
        m_timerId = 0;
        done(1);
    }
}

void BatchPrintMonitorDialog::onClickedPauseButton()
{
    if (m_pauseFlag)
        m_pauseFlag->store(true, std::memory_order_relaxed);
    m_pause->hide();
    m_resume->show();
    m_status->setText(tr("Paused"));
}

void BatchPrintMonitorDialog::onClickedResumeButton()
{
    if (m_pauseFlag)
        m_pauseFlag->store(false, std::memory_order_relaxed);
    m_pause->show();
    m_resume->hide();
    m_status->setText(runningText());
}

void BatchPrintMonitorDialog::onClickedStopButton()
{
    if (m_stopFlag)
        m_stopFlag->store(true, std::memory_order_relaxed);
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    m_status->setText(tr("Stopping ..."));
}
