#pragma once

#include "shell/CFramelessWindow.h"

#include <QDate>

class MainWidget;

// Deletes "yyyy-MM-dd.log" files in dir whose date lies more than keepDays
// before today. Other names never parse as a date and stay.
void pruneOldLogsIn(const QString &dir, int keepDays, const QDate &today);
// The same for the "logs" directory of the application directory.
void pruneOldLogs(int keepDays);

// The program's only top-level window.
class MainWindow : public CFramelessWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    MainWidget *mainWidget() const { return m_mainWidget; }

    // Restores and activates the window, then opens the handed-over card.
    void activateAndOpenHandedOverFile();
    void startUpdateCheck();

    int updateCheckTimerId() const { return m_updateCheckTimerId; }
    int logPruningTimerId() const { return m_logPruningTimerId; }

public slots:
    // The running instance's receiver of another start's hand-over.
    void onHandOverMessage(const QString &message);

protected:
    void timerEvent(QTimerEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;

private:
    void onNewVersionFound();

    MainWidget *m_mainWidget = nullptr;
    bool m_firstShowPending = true;
    int m_updateCheckTimerId = 0;
    int m_logPruningTimerId = 0;
    int m_logKeepDays = 3;
};
