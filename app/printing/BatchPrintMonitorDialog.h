#pragma once

#include <atomic>

#include "common/dialogs/BaseInteractDlg.h"

class PavoButton;
class QLabel;
class QMovie;

// The modal progress dialog of a running print job: the card number and the
// total, Pause, Resume and Stop written straight into the worker's flags.
class BatchPrintMonitorDialog : public BaseInteractDlg
{
    Q_OBJECT

public:
    explicit BatchPrintMonitorDialog(QWidget* parent = nullptr);

    void setPauseFlag(std::atomic<bool>* flag) { m_pauseFlag = flag; }
    void setStopFlag(std::atomic<bool>* flag) { m_stopFlag = flag; }
    void setTotal(const int& total);
    // Shows the dialog modally; returns when it closes.
    int start(int mode);

    int current() const { return m_current; }
    int total() const { return m_total; }
    bool isTimerRunning() const { return m_timerId != 0; }
    QLabel* statusLabel() const { return m_status; }
    QLabel* currentLabel() const { return m_currentLabel; }
    QLabel* totalLabel() const { return m_totalLabel; }
    PavoButton* pauseButton() const { return m_pause; }
    PavoButton* resumeButton() const { return m_resume; }
    PavoButton* stopButton() const { return m_stop; }

public Q_SLOTS:
    void setCurrent(int current) { m_current = current; }
    void onClickedPauseButton();
    void onClickedResumeButton();
    void onClickedStopButton();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QString runningText() const;

    QLabel* m_status = nullptr;
    QLabel* m_animation = nullptr;
    QMovie* m_movie = nullptr;
    QLabel* m_currentLabel = nullptr;
    QLabel* m_totalLabel = nullptr;
    PavoButton* m_pause = nullptr;
    PavoButton* m_resume = nullptr;
    PavoButton* m_stop = nullptr;
    std::atomic<bool>* m_pauseFlag = nullptr;
    std::atomic<bool>* m_stopFlag = nullptr;
    int m_current = 0;
    int m_total = 0;
    int m_timerId = 0;
    int m_mode = 0;
};
