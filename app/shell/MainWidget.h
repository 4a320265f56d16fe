#pragma once

#include <QWidget>

class ConfigOperating;
class Title;
class QStackedWidget;
class QVBoxLayout;

// The central widget of the main window: the title bar above an empty page
// area until the pages are built. It relays the title bar's window requests,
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
    void setCurrentPage(int index);

    // True when the program may quit; the local database is then closed.
    bool canClose();
    // Opens the card named by the hand-over file.
    void openHandedOverFile();
    // Marks the settings page's update entry.
    void showUpdateAvailable();
    bool isUpdateAvailableShown() const { return m_updateAvailable; }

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
    QStackedWidget *m_pageStack = nullptr;
    ConfigOperating *m_configOperating = nullptr;
    bool m_updateAvailable = false;
};
