#pragma once

#include <QWidget>

class QLabel;

// One row of the navigation list: an icon and a white caption. The row's
// page key is its object name.
class DragListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DragListItem(QWidget *parent = nullptr);

    // An icon that does not load leaves the icon box empty and iconPath() as it was.
    void setContent(const QString &text, const QString &iconPath);
    QString text() const;
    QString iconPath() const { return m_iconPath; }
    QLabel *iconLabel() const { return m_iconLabel; }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QLabel *m_textLabel;
    QLabel *m_iconLabel;
    QString m_iconPath;
};
