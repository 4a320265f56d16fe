#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// A short, non-interactive tip that fades in at a fixed place on the
// screen, stays about a second, fades out and closes itself, so a caller
// blocked in exec() resumes without any input. Kind 1 shows a refresh icon
// before the text.
class TipsDialog : public QDialog
{
    Q_OBJECT
public:
    TipsDialog(int kind, const QString &text, QWidget *parent = nullptr);
    ~TipsDialog() override;

    void startFadeAnimation();

    QLabel *iconLabel() const { return tipIcon; }
    QLabel *textLabel() const { return tipText; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildLayout();
    void startFadeOut();

    QLabel *tipText = nullptr;
    QLabel *tipIcon = nullptr;
    int tipKind = 0;
    QTimer *tipTimer = nullptr;
};
