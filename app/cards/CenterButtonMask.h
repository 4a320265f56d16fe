#pragma once

#include <QWidget>

class QToolButton;

// A tile's hover veil with one large button: Design on the card management
// page (page kind 1), Print elsewhere.
class CenterButtonMask : public QWidget
{
    Q_OBJECT

public:
    explicit CenterButtonMask(int pageKind, QWidget *parent = nullptr);

    void showButton();
    void hideButton();
    QToolButton *button() const { return m_button; }

Q_SIGNALS:
    void printRequested();
    void designRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QToolButton *createMaskButton(const QString &text, const QString &iconPath);

    QToolButton *m_button = nullptr;
};
