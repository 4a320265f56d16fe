#pragma once

#include <QWidget>

class QToolButton;

// The bar across the top of the main window. For now it carries only the
// window buttons; its free area is the window's caption.
class Title : public QWidget
{
    Q_OBJECT
public:
    explicit Title(QWidget *parent = nullptr);

    // true while the window is not maximised: show the maximise icon.
    void updateMaximizeIcon(bool showMaximize);
    bool showsMaximizeIcon() const { return m_showsMaximizeIcon; }

    QToolButton *minimizeButton() const { return m_minButton; }
    QToolButton *maximizeButton() const { return m_maxButton; }
    QToolButton *closeButton() const { return m_closeButton; }

signals:
    void onMinClicked();
    void onMaxClicked();
    void onCloseClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onMaxButtonClicked();
    QToolButton *createWindowButton(const QString &toolTip, const QString &icon);

    QToolButton *m_closeButton = nullptr;
    QToolButton *m_maxButton = nullptr;
    QToolButton *m_minButton = nullptr;
    // The window starts maximised, so the restore icon shows first.
    bool m_showsMaximizeIcon = false;
};
