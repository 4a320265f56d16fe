#pragma once

#include <QPixmap>
#include <QToolButton>

class QLabel;

// The navigation bar's expand/collapse button: an icon, a caption and an
// arrow that follows the checked state. Looks the same in every state.
class NavigationButton : public QToolButton
{
    Q_OBJECT
public:
    NavigationButton(const QString &text, const QString &iconPath, QWidget *parent = nullptr);

    QLabel *arrowLabel() const { return m_arrowLabel; }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void updateArrow(bool checked);

    QLabel *m_iconLabel;
    QLabel *m_textLabel;
    QLabel *m_arrowLabel;
    QPixmap m_checkedArrow;
    QPixmap m_uncheckedArrow;
};
