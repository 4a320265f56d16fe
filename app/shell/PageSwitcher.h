#pragma once

#include "shell/EventChannel.h"

#include <QObject>

// Page switching: which page, tab bar and tool-bar page is on screen as the
// navigation, the card tabs and the database tabs change.
// Part of EventChannel, which owns it; it reads the pages through the channel.
class PageSwitcher : public QObject
{
public:
    explicit PageSwitcher(EventChannel &channel);

    void onNavigationTextChanged(QString objectName);
    void showPrintPage();
    void showDesignPage();
    void showDatabasePage();
    void showSettingsPage();
    void onPrintHomeTabClicked();
    void onDesignHomeTabClicked();
    void onPrintTabClicked(const QString &card);
    void onDesignTabClicked(const QString &card);
    void activatePrintTab(const QString &card);
    void updateUhfToolState(WorkSpace *space);
    void onFolderTabClicked(int index);
    void onDbHomeTabClicked(const QString &title);
    void onDbTabClicked(const QString &title);

private:
    EventChannel &m_channel;
};
