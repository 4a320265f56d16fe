/*
 * Lets the user pick an ODBC source from a list or as a file and forwards the choice, with an
 * optional login, to the dialog that wizard() returns. The three radio buttons decide which view
 * of the stack is shown and which names fill the list. The list and the file edit both end in
 * on_changeDBName, so whichever changed last sets the database name. Slots that find no dialog do
 * nothing.
 */
#include "clientinfo/wizard/SqlSettingODBC.h"

#include "clientinfo/wizard/SettingsPageKit.h"
#include "clientinfo/wizard/SqlConnectDialog.h"
#include "common/dialogs/FileDialogs.h"
#include "common/style/UIFormat.h"
#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

#include <QLabel>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace SettingsPageKit;

SqlSettingODBC::SqlSettingODBC(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *kinds = new QHBoxLayout;
    userDsn = new QRadioButton(tr("User DSN"));
    systemDsn = new QRadioButton(tr("System DSN"));
    fileDsn = new QRadioButton(tr("File DSN"));
    // The exclusive group keeps one of the three checked at a time, which on_clickDSNType relies
    // on when it tests them in turn.
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QRadioButton *b : {userDsn, systemDsn, fileDsn}) {
        group->addButton(b);
        kinds->addWidget(b);
        // clicked is emitted for user clicks and not for setChecked. Code that checks a button
        // itself must also call on_clickDSNType to update the view.
        connect(b, &QRadioButton::clicked, this, &SqlSettingODBC::on_clickDSNType);
    }
    userDsn->setChecked(true);
    layout->addLayout(kinds);
    layout->addWidget(caption(tr("Data Source:")));

    views = new QStackedWidget;
    sources = new QListWidget;
    UIFormat::applyBorderlessListStyle(sources);
    QFont f = sources->font();
    f.setPixelSize(LenConverter::iniRemToPx(14));
    sources->setFont(f);
    auto *fileView = new QWidget;
    auto *fileRow = new QHBoxLayout(fileView);
    file = lineEdit();
    open = browseButton();
    fileRow->addWidget(file);
    fileRow->addWidget(open);
    // The order of these two calls fixes the indexes on_clickDSNType uses: 0 is the source list, 1
    // is the file row.
    views->addWidget(sources);
    views->addWidget(fileView);
    layout->addWidget(views);

    auto *bottom = new QHBoxLayout;
    admin = new QPushButton(tr("ODBC Datasource Administrator"));
    UIFormat::applyBorderImageButtonStyle(admin, QStringLiteral(":/comboBox/Images/combBoxNormal.png"),
                                          QStringLiteral(":/comboBox/Images/combBoxHover.png"),
                                          QStringLiteral(":/comboBox/Images/combBoxPressed.png"), 1, 3);
    login = new QGroupBox(tr("Login infomation(Leave blank if empty)"));
    login->setCheckable(true);
    // While a checkable group box is unchecked Qt disables its children, so the user name and
    // password can't be edited until the box is ticked.
    login->setChecked(false);
    auto *form = new QFormLayout(login);
    user = lineEdit();
    password = lineEdit(true);
    form->addRow(fieldLabel(tr("User Name:")), user);
    form->addRow(fieldLabel(tr("User Password:")), password);
    bottom->addWidget(admin);
    bottom->addWidget(login);
    layout->addLayout(bottom);

    connect(admin, &QPushButton::clicked, this, &SqlSettingODBC::on_clickDSNAdmin);
    connect(open, &QPushButton::clicked, this, &SqlSettingODBC::on_clickDSNFileOpen);
    connect(sources, &QListWidget::currentTextChanged, this, &SqlSettingODBC::on_changeDBName);
    // Like the radio buttons, the box reports user clicks alone. Calling setChecked on it from
    // code does not change the dialog's login flag.
    connect(login, &QGroupBox::clicked, this, &SqlSettingODBC::on_clickUserAuth);
    connect(user, &QLineEdit::textChanged, this, &SqlSettingODBC::on_editUserName);
    connect(password, &QLineEdit::textChanged, this, &SqlSettingODBC::on_editUserPassword);
    connect(file, &QLineEdit::textChanged, this, &SqlSettingODBC::on_changeDBName);
    // The name is stored before connecting, so the connection attempt uses the item that was
    // double-clicked.
    connect(sources, &QListWidget::itemDoubleClicked, this, [](QListWidgetItem *item) {
        if (SqlConnectDialog *w = wizard()) {
            w->setDatabaseName(item->text());
            w->onConnectDatabase();
        }
    });
    // Fills the list for the user DSN button checked above, since setChecked did not run the slot.
    on_clickDSNType();
}

// Shows the view for the checked button and, for user and system DSNs, reads the names afresh on
// each call. The file case returns early and leaves the list as it was.
void SqlSettingODBC::on_clickDSNType()
{
    if (fileDsn->isChecked()) {
        views->setCurrentIndex(1);
        return;
    }
    views->setCurrentIndex(0);
    // If an item was current, clearing the list emits currentTextChanged with an empty text, and
    // on_changeDBName passes that empty name on.
    sources->clear();
    // 1 asks for user sources and 2 for system sources. The file button was ruled out above, so
    // not user means system.
    sources->addItems(Tools::odbcDataSourceNames(userDsn->isChecked() ? 1 : 2));
}

void SqlSettingODBC::on_clickDSNAdmin()
{
    // There is no data source administrator program on this platform; the
    // sources are edited in the driver manager's INI files. Re-read them.
    on_clickDSNType();
}

void SqlSettingODBC::on_clickDSNFileOpen()
{
    const QString path =
        openFileDialog(this, tr("Open DSN file"), Tools::writableLocation(), tr("DSN File (*.DSN)"));
    // An empty path keeps the text already in the edit. A chosen path reaches the dialog through
    // the edit's textChanged signal.
    if (!path.isEmpty())
        file->setText(path);
}

void SqlSettingODBC::on_changeDBName(const QString &text)
{
    if (SqlConnectDialog *w = wizard())
        w->setDatabaseName(text);
}

// Passes on the flag alone. Unticking the box leaves the name and password texts in their edits
// and in the dialog.
void SqlSettingODBC::on_clickUserAuth(bool checked)
{
    if (SqlConnectDialog *w = wizard())
        w->setOdbcLogin(checked);
}

void SqlSettingODBC::on_editUserName(const QString &text)
{
    if (SqlConnectDialog *w = wizard())
        w->setUserName(text);
}

void SqlSettingODBC::on_editUserPassword(const QString &text)
{
    if (SqlConnectDialog *w = wizard())
        w->setPassword(text);
}
