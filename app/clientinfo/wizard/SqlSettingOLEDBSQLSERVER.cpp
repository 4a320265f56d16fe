/*
 * Collects server, database and login for SQL Server and forwards each change to the dialog that
 * wizard() returns. The two radio buttons choose the authentication: the login labels and edits
 * are enabled for SQL Server authentication and disabled for Windows authentication. That enabled
 * state is set once in the constructor and from then on by on_ClickAuditSQL, so the two places
 * must cover the same four widgets.
 */
#include "clientinfo/wizard/SqlSettingOLEDBSQLSERVER.h"

#include "clientinfo/wizard/SettingsPageKit.h"
#include "clientinfo/wizard/SqlConnectDialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SettingsPageKit;

SqlSettingOLEDBSQLSERVER::SqlSettingOLEDBSQLSERVER(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption(tr("Enter the database connect information:")));
    auto *connectForm = new QFormLayout;
    server = lineEdit();
    database = lineEdit();
    connectForm->addRow(fieldLabel(tr("Server:")), server);
    connectForm->addRow(fieldLabel(tr("Database:")), database);
    layout->addLayout(connectForm);
    layout->addWidget(caption(tr("Enter the login information:")));
    windows = new QRadioButton(tr("Windows Authentication"));
    sqlAuth = new QRadioButton(tr("SQL Server Authentication"));
    auto *group = new QButtonGroup(this);
    // Being exclusive, the group unchecks one button when the other is checked, so watching a
    // single button is enough.
    group->setExclusive(true);
    group->addButton(windows);
    group->addButton(sqlAuth);
    windows->setChecked(true);
    layout->addWidget(windows);
    layout->addWidget(sqlAuth);
    auto *loginForm = new QFormLayout;
    userLabel = fieldLabel(tr("User name:"));
    passwordLabel = fieldLabel(tr("Password:"));
    user = lineEdit();
    password = lineEdit(true);
    loginForm->addRow(userLabel, user);
    loginForm->addRow(passwordLabel, password);
    layout->addLayout(loginForm);
    layout->addSpacing(100);
    // Matches the initial Windows choice by hand, because sqlAuth starts unchecked and emits no
    // toggled signal for it. The list type is spelled out since labels and edits have no common
    // type the compiler could deduce.
    for (QWidget *w : std::initializer_list<QWidget *>{userLabel, passwordLabel, user, password})
        w->setEnabled(false);
    // Choosing SQL Server authentication emits toggled(true) and going back to Windows emits
    // toggled(false). Unlike clicked, toggled also reports a change made by code.
    connect(sqlAuth, &QRadioButton::toggled, this, &SqlSettingOLEDBSQLSERVER::on_ClickAuditSQL);
    connect(server, &QLineEdit::textChanged, this, &SqlSettingOLEDBSQLSERVER::on_changeServer);
    connect(database, &QLineEdit::textChanged, this, &SqlSettingOLEDBSQLSERVER::on_changeDBName);
    connect(user, &QLineEdit::textChanged, this, &SqlSettingOLEDBSQLSERVER::on_changeUserName);
    connect(password, &QLineEdit::textChanged, this, &SqlSettingOLEDBSQLSERVER::on_changePassword);
}

// Keeps the widgets and the dialog in step. Texts already entered stay in the disabled edits and
// show again when the user switches back.
void SqlSettingOLEDBSQLSERVER::on_ClickAuditSQL(bool checked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{userLabel, passwordLabel, user, password})
        w->setEnabled(checked);
    // The flag is inverted because the signal comes from the SQL Server button: checked true means
    // Windows authentication false.
    if (SqlConnectDialog *w = wizard())
        w->setWindowsAuthentication(!checked);
}

void SqlSettingOLEDBSQLSERVER::on_changeServer(const QString &text)
{
    if (SqlConnectDialog *w = wizard())
        w->setServer(text);
}

void SqlSettingOLEDBSQLSERVER::on_changeDBName(const QString &text)
{
    if (SqlConnectDialog *w = wizard())
        w->setDatabaseName(text);
}

void SqlSettingOLEDBSQLSERVER::on_changeUserName(const QString &text)
{
    if (SqlConnectDialog *w = wizard())
        w->setUserName(text);
}

void SqlSettingOLEDBSQLSERVER::on_changePassword(const QString &text)
{
    if (SqlConnectDialog *w = wizard())
        w->setPassword(text);
}
