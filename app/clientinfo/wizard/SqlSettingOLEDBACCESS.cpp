/*
 * Asks for a database file and an optional login and passes them to the dialog that wizard()
 * returns. The path may be typed or chosen with the browse button; both ways end in the file edit,
 * whose textChanged signal is the single route by which the path reaches the dialog as the
 * database name. Without a dialog the slots do nothing.
 */
#include "clientinfo/wizard/SqlSettingOLEDBACCESS.h"

#include "clientinfo/wizard/SettingsPageKit.h"
#include "clientinfo/wizard/SqlConnectDialog.h"
#include "common/dialogs/FileDialogs.h"
#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

#include <QLabel>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace SettingsPageKit;

SqlSettingOLEDBACCESS::SqlSettingOLEDBACCESS(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption(tr("Select or enter the database file:")));
    auto *row = new QHBoxLayout;
    file = lineEdit();
    open = browseButton();
    row->addWidget(fieldLabel(tr("Access file:")));
    row->addWidget(file);
    row->addWidget(open);
    layout->addLayout(row);
    layout->addWidget(caption(tr("Enter the login information if necessary:")));
    auto *form = new QFormLayout;
    user = lineEdit();
    password = lineEdit(true);
    form->addRow(fieldLabel(tr("User name:")), user);
    form->addRow(fieldLabel(tr("User password:")), password);
    layout->addLayout(form);
    // A scaled, fixed gap below the form, where the MySQL and SQLite pages use a stretch.
    layout->addSpacing(LenConverter::iniRemToPx(150));
    connect(open, &QPushButton::clicked, this, &SqlSettingOLEDBACCESS::on_ClickOpenFile);
    connect(file, &QLineEdit::textChanged, this, &SqlSettingOLEDBACCESS::on_ChangeDBFilePath);
    connect(user, &QLineEdit::textChanged, this, &SqlSettingOLEDBACCESS::on_ChangeUserName);
    // textEdited is emitted for edits by the user and not for setText, so this slot runs on typing
    // or pasting.
    connect(password, &QLineEdit::textEdited, this, &SqlSettingOLEDBACCESS::on_ChagngePassword);
}

void SqlSettingOLEDBACCESS::on_ClickOpenFile()
{
    const QString path = openFileDialog(this, tr("Select Microsoft Access file"), Tools::writableLocation(),
                                        QStringLiteral("Microsoft Access(*.mdb *.accdb)"));
    // An empty path leaves the present entry alone. Otherwise setText triggers
    // on_ChangeDBFilePath, so no direct call to the dialog is needed here.
    if (!path.isEmpty())
        file->setText(path);
}

// Runs on each change, so the dialog also receives half-typed paths. Nothing here checks that the
// file exists.
void SqlSettingOLEDBACCESS::on_ChangeDBFilePath(const QString &text)
{
    if (SqlConnectDialog *w = wizard())
        w->setDatabaseName(text);
}

void SqlSettingOLEDBACCESS::on_ChangeUserName(const QString &text)
{
    if (SqlConnectDialog *w = wizard())
        w->setUserName(text);
}

void SqlSettingOLEDBACCESS::on_ChagngePassword(const QString &text)
{
    if (SqlConnectDialog *w = wizard())
        w->setPassword(text);
}
