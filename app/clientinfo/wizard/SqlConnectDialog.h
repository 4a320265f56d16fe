#pragma once

#include "common/dialogs/BaseInteractDlg.h"
#include "design/document/DatabaseInfo.h"

#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;
class SqlSettingWidget;
class SqlTypeWidget;

// The two-step wizard that describes a connection to an external database:
// the kind, then its settings. It checks what the kind needs and hands the
// settings over; it never opens the connection. The settings pages write
// into the wizard in use through current(), set while a wizard exists.
class SqlConnectDialog : public BaseInteractDlg
{
    Q_OBJECT
public:
    explicit SqlConnectDialog(QWidget *parent = nullptr);
    ~SqlConnectDialog() override;

    // The wizard in use, or null when none exists.
    static SqlConnectDialog *current();

    int resultCode() const { return result; }
    // Asked with the settings once they are complete; the wizard ends only
    // when it answers true, and otherwise stays on its settings page.
    void setConnectionCheck(std::function<bool(const DatabaseInfo &)> check) { connectionCheck = std::move(check); }
    DatabaseInfo connectionInfo() const;
    QString kind() const { return databaseKind; }
    int step() const { return currentStep; }

    void setServer(const QString &text) { server = text; }
    void setPort(int value) { port = value; }
    void setDatabaseName(const QString &text) { database = text; }
    void setUserName(const QString &text) { user = text; }
    void setPassword(const QString &text) { password = text; }
    void setWindowsAuthentication(bool on) { windowsAuthentication = on; }
    void setOdbcLogin(bool on) { odbcLogin = on; }

    SqlTypeWidget *typePage() const { return typeWidget; }
    SqlSettingWidget *settingsPage() const { return settingWidget; }
    QPushButton *backButton() const { return backBtn; }
    QPushButton *nextButton() const { return nextBtn; }
    QPushButton *cancelButton() const { return cancelBtn; }
    QLabel *titleLabel() const { return title; }

public slots:
    void on_clickPrevious();
    void on_clickNextFinish();
    void on_clickCancel();
    void on_changeStep();
    void onConnectDatabase();

private:
    void refuse(const QString &message);

    QLabel *title = nullptr;
    QLabel *description = nullptr;
    QStackedWidget *pages = nullptr;
    SqlTypeWidget *typeWidget = nullptr;
    SqlSettingWidget *settingWidget = nullptr;
    QPushButton *backBtn = nullptr;
    QPushButton *nextBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

    QString databaseKind = QStringLiteral("ODBC");
    QString database;
    QString user;
    QString password;
    int port = 3306;
    QString server = QStringLiteral("127.0.0.1");
    bool windowsAuthentication = true;
    bool odbcLogin = false;
    bool local = false;
    int currentStep = 0;
    int result = 27;
    std::function<bool(const DatabaseInfo &)> connectionCheck;
};
