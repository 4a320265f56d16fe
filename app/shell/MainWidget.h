#pragma once

#include <QWidget>

class CardManagementWidget;
class CardPrintWidget;
class ConfigOperating;
class EventChannel;
class InfoWidget;
class NavigationBar;
class ParentTabBar;
class QHBoxLayout;
class QStackedWidget;
class QVBoxLayout;
class RFIDSettings;
class SettingsWidget;
class SubTabBar;
class Title;
class ToolBar;

// The central widget of the main window: title bar, navigation bar, the two
// card tab bars, the ribbon and the stack of the four pages, wired together
// by the controller made last. It relays the title bar's window requests,
// decides whether the program may close, and writes the settings back when
// it is destroyed.
class MainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MainWidget(QWidget *parent = nullptr);
    ~MainWidget() override;

    Title *title() const { return m_title; }
    QStackedWidget *pageStack() const { return m_pageStack; }
    // 0 print, 1 card management, 2 client information, 3 settings.
    void setCurrentPage(int index);

    // True when the program may quit. The local database stays open for the
    // jobs still running; the program closes it after the pool has ended.
    bool canClose();
    // Opens the card named by the hand-over file.
    void openHandedOverFile();
    // Marks the settings page's update entry.
    void showUpdateAvailable();
    bool isUpdateAvailableShown() const;

    NavigationBar *navigationBar() const { return m_navigationBar; }
    ParentTabBar *designTabBar() const { return m_designTab; }
    ParentTabBar *printTabBar() const { return m_printTab; }
    ToolBar *toolBar() const { return m_toolBar; }
    RFIDSettings *rfidSettings() const { return m_rfidSettings; }
    CardPrintWidget *printPage() const { return m_printPage; }
    CardManagementWidget *cardManagementPage() const { return m_cardManagementPage; }
    InfoWidget *infoPage() const { return m_infoPage; }
    SettingsWidget *settingsPage() const { return m_settingsPage; }
    SubTabBar *databaseTabBar() const { return m_databaseTab; }
    EventChannel *eventChannel() const { return m_eventChannel; }

signals:
    void onCloseRequest();
    void onMinRequest();
    void onMaxRequest();
    // A card path handed over by another start (or the command line).
    void handedOverFileRequested(const QString &path);

private:
    void setupUi();

    QVBoxLayout *m_mainLayout = nullptr;
    Title *m_title = nullptr;
    QHBoxLayout *m_titleRow = nullptr;
    QHBoxLayout *m_bodyRow = nullptr;
    NavigationBar *m_navigationBar = nullptr;
    ParentTabBar *m_designTab = nullptr;
    ParentTabBar *m_printTab = nullptr;
    QVBoxLayout *m_pageColumn = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    QVBoxLayout *m_rightColumn = nullptr;
    ToolBar *m_toolBar = nullptr;
    RFIDSettings *m_rfidSettings = nullptr;
    CardPrintWidget *m_printPage = nullptr;
    CardManagementWidget *m_cardManagementPage = nullptr;
    InfoWidget *m_infoPage = nullptr;
    SettingsWidget *m_settingsPage = nullptr;
    ConfigOperating *m_configOperating = nullptr;
    EventChannel *m_eventChannel = nullptr;
    // The database tab bar the client-information page shows.
    SubTabBar *m_databaseTab = nullptr;
};
