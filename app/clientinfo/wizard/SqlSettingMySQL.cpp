/*
 * Builds the form for server, port, database and login and hands what is entered on to the
 * SqlConnectDialog that wizard() returns. Each edit's textChanged signal runs one slot, and the
 * slot passes the new text to the dialog, so the page keeps no copy beyond the edits themselves.
 * The slots ask for the dialog on each call and do nothing when there is none, which lets the page
 * be built and edited without it.
 */
#include "clientinfo/wizard/SqlSettingMySQL.h"

#include "clientinfo/wizard/SettingsPageKit.h"
#include "clientinfo/wizard/SqlConnectDialog.h"

#include <QLabel>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QVBoxLayout>

using namespace SettingsPageKit;

SqlSettingMySQL::SqlSettingMySQL(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption(tr("Connect infomation:")));
    auto *connectForm = new QFormLayout;
    server = lineEdit();
    port = lineEdit();
    // The validator takes the port edit as its parent and is deleted with it. It restricts typing
    // to digits, five at most.
    port->setValidator(new QRegExpValidator(portPattern, port));
    port->setText(QStringLiteral("3306"));
    database = lineEdit();
    connectForm->addRow(fieldLabel(tr("Server:")), server);
    connectForm->addRow(fieldLabel(tr("Port:")), port);
    connectForm->addRow(fieldLabel(tr("Database:")), database);
    layout->addLayout(connectForm);
    layout->addWidget(caption(tr("Database Login infomation(Leave blank if empty):")));
    auto *loginForm = new QFormLayout;
    user = lineEdit();
    password = lineEdit(true);
    loginForm->addRow(fieldLabel(tr("User name:")), user);
    loginForm->addRow(fieldLabel(tr("User password:")), password);
    layout->addLayout(loginForm);
    layout->addStretch();
    connect(server, &QLineEdit::textChanged, this, &SqlSettingMySQL::updateMySqlServer);
    connect(port, &QLineEdit::textChanged, this, &SqlSettingMySQL::updateMySqlPort);
    connect(database, &QLineEdit::textChanged, this, &SqlSettingMySQL::updateMySqlDBName);
    connect(user, &QLineEdit::textChanged, this, &SqlSettingMySQL::updateMysqlUserName);
    connect(password, &QLineEdit::textChanged, this, &SqlSettingMySQL::updateMySqlPassword);
    // The default text was set before the signals were connected, so no slot saw it. This call
    // hands 3306 to the dialog.
    updateMySqlPort(QStringLiteral("3306"));
}

// Goes through textChanged, so a new text also reaches the dialog. Setting the text already shown
// emits nothing.
void SqlSettingMySQL::setPortText(const QString &text) { port->setText(text); }

void SqlSettingMySQL::updateMySqlServer(const QString &text)
{
    if (SqlConnectDialog *w = wizard())
        w->setServer(text);
}

void SqlSettingMySQL::updateMySqlPort(const QString &text)
{
    // Base 10 is fixed, so "0080" gives 80. An emptied edit gives 0, because toInt returns 0 for
    // text it can't convert.
    if (SqlConnectDialog *w = wizard())
        w->setPort(text.toInt(nullptr, 10));
}

void SqlSettingMySQL::updateMySqlDBName(const QString &text)
{
    if (SqlConnectDialog *w = wizard())
        w->setDatabaseName(text);
}

void SqlSettingMySQL::updateMysqlUserName(const QString &text)
{
    if (SqlConnectDialog *w = wizard())
        w->setUserName(text);
}

void SqlSettingMySQL::updateMySqlPassword(const QString &text)
{
    if (SqlConnectDialog *w = wizard())
        w->setPassword(text);
}
