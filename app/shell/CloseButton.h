#pragma once

#include <QToolButton>

// The title bar's close button: red under the pointer, with its own icon.
class CloseButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CloseButton(QWidget *parent = nullptr);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
