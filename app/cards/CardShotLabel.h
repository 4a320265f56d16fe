#pragma once

#include <QLabel>

// A face thumbnail under a card tile's screenshot: reports presses and the
// pointer coming and going.
class CardShotLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CardShotLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void onclickShot();
    void enterSignal();
    void leaveSignal();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
