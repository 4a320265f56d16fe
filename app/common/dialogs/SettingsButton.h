#pragma once

#include <QSize>
#include <QString>
#include <QToolButton>

class QLabel;

// A large tile of the settings page: an icon over a title and a short
// description.
class SettingsButton : public QToolButton
{
public:
    // iconSize in rem.
    SettingsButton(const QString &iconPath, const QSize &iconSize, const QString &title, const QString &description,
                   QWidget *parent = nullptr);
    ~SettingsButton() override;

    void setIconPath(const QString &path);
    QLabel *iconLabel() const { return m_iconLabel; }
    QString iconPath() const { return m_iconPath; }

private:
    QLabel *m_iconLabel = nullptr;
    QString m_iconPath;
};
