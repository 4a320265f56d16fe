#include "clientinfo/wizard/SqlConnectDialog.h"

#include "clientinfo/wizard/SqlSettingWidget.h"
#include "clientinfo/wizard/SqlTypeWidget.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/style/StyleSheets.h"

#include "pavo/LenConverter.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
SqlConnectDialog *inUse = nullptr;
} // namespace

SqlConnectDialog *SqlConnectDialog::current() { return inUse; }

SqlConnectDialog::SqlConnectDialog(QWidget *parent)
    : BaseInteractDlg(QSize(750, 540), parent, 30, QString(), QStringLiteral("#F6F6F6"), true, QString(), 6)
{
    // Set before the pages are made: they write into this wizard.
    inUse = this;
    setWindowTitle(tr("Database Connection Wizard..."));
    auto *layout = new QVBoxLayout(centerWidget());
    title = new QLabel;
    title->setStyleSheet(QStringLiteral("QLabel{color:darkgreen;font-family:Verdana;font-size:%1px;}")
                             .arg(LenConverter::iniRemToPx(24)));
    description = new QLabel;
    description->setWordWrap(true);
    description->setStyleSheet(
        QStringLiteral("QLabel{color:black;font-size:%1px;}").arg(LenConverter::iniRemToPx(24)));
    pages = new QStackedWidget;
    typeWidget = new SqlTypeWidget;
    pages->addWidget(typeWidget);
    settingWidget = new SqlSettingWidget(pages);
    pages->addWidget(settingWidget);
    layout->addWidget(title);
    layout->addWidget(description);
    layout->addWidget(pages, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    backBtn = createAccentButton(90, 30, 14, tr("< Back"));
    backBtn->hide();
    nextBtn = createColouredButton(90, 30, 14, tr("Next >"), QStringLiteral("#08a174"), QStringLiteral("#13b585"),
                                   QStringLiteral("#138765"), QStringLiteral("#FFFFFF"), 4);
    nextBtn->setDefault(true);
    cancelBtn = createAccentButton(90, 30, 14, tr("Cancel"));
    buttons->addWidget(backBtn);
    buttons->addWidget(nextBtn);
    buttons->addWidget(cancelBtn);
    layout->addLayout(buttons);
    layout->addSpacing(LenConverter::iniRemToPx(10));

    connect(backBtn, &QPushButton::clicked, this, &SqlConnectDialog::on_clickPrevious);
    connect(nextBtn, &QPushButton::clicked, this, &SqlConnectDialog::on_clickNextFinish);
    connect(cancelBtn, &QPushButton::clicked, this, &SqlConnectDialog::on_clickCancel);
    connect(typeWidget, &SqlTypeWidget::selectSqlTypeEvent, this, &SqlConnectDialog::on_clickNextFinish);
    on_changeStep();
}

SqlConnectDialog::~SqlConnectDialog()
{
    if (inUse == this)
        inUse = nullptr;
}

DatabaseInfo SqlConnectDialog::connectionInfo() const
{
    DatabaseInfo info;
    info.DB_Type = databaseKind;
    info.DB_Name = database;
    info.usr = user;
    info.passwd = password;
    info.DB_Driver.clear();
    info.port = port;
    info.userAuthentication = odbcLogin;
    info.portCopy = port;
    info.server = server;
    info.loginAuthOption = windowsAuthentication;
    info.DB_Seperator.clear();
    info.DB_Codec.clear();
    info.isLocalDB = local;
    return info;
}

void SqlConnectDialog::on_changeStep()
{
    if (currentStep == 0) {
        pages->setCurrentIndex(0);
        title->setText(tr("Database Driver"));
        description->setText(tr("Please select the database driver that identifies your database connection."));
        backBtn->hide();
        nextBtn->setDefault(true);
        nextBtn->setText(tr("Next >"));
    } else if (currentStep == 1) {
        pages->setCurrentIndex(1);
        title->setText(tr("Datasource") + QStringLiteral("       ")
                       + QStringLiteral("<b><font color=black size=3>%1</font></b>").arg(databaseKind));
        description->setText(tr("Please set the database driver options that you wish to connect."));
        backBtn->show();
        nextBtn->setDefault(true);
        nextBtn->setText(tr("OK"));
    }
}

void SqlConnectDialog::on_clickNextFinish()
{
    const int next = currentStep + 1;
    if (next > 2) {
        currentStep = 2;
        onConnectDatabase();
    } else {
        currentStep = next;
        if (currentStep == 1) {
            databaseKind = typeWidget->selectedKind();
            settingWidget->showPageForKind(databaseKind);
        } else if (currentStep == 2) {
            onConnectDatabase();
        }
    }
    on_changeStep();
}

void SqlConnectDialog::on_clickPrevious()
{
    currentStep = 0;
    on_changeStep();
}

void SqlConnectDialog::on_clickCancel() { done(0); }

void SqlConnectDialog::refuse(const QString &message)
{
    QVariant answer;
    if (DialogAnswers::take(message, &answer))
        return;
    QMessageBox::warning(this, tr("Tips"), message, QMessageBox::Ok);
}

void SqlConnectDialog::onConnectDatabase()
{
    result = 27;
    const QString &k = databaseKind;
    const bool noFile = !QFileInfo(database).isFile();
    if (k == QLatin1String("ODBC")) {
        if (database.isEmpty())
            return refuse(tr("Data Source Name is empty "));
    } else if (k == QLatin1String("MySQL")) {
        if (server.isEmpty() || database.isEmpty())
            return refuse(tr("Server or Database is empty"));
    } else if (k == QLatin1String("SQLite3")) {
        if (database.isEmpty())
            return refuse(tr("Sqlite3 file empty"));
        if (noFile)
            return refuse(tr("Sqlite3 file is not exist"));
    } else if (k == QLatin1String("Microsoft Access")) {
        if (database.isEmpty())
            return refuse(tr("Microsoft Access file empty"));
        if (noFile)
            return refuse(tr("Microsoft Access file is not exist"));
    } else if (k == QLatin1String("Microsoft Excel")) {
        if (database.isEmpty())
            return refuse(tr("Microsoft Excel file empty"));
        if (noFile)
            return refuse(tr("Microsoft Excel file is not exist"));
    } else if (k == QLatin1String("Microsoft SQL Server")) {
        if (server.isEmpty() || database.isEmpty())
            return refuse(tr("Server or Database is empty"));
    } else if (k == QLatin1String("Oracle")) {
        if (server.isEmpty() || database.isEmpty() || port <= 99)
            return refuse(tr("Server or Database is empty"));
    }
    if (k == QLatin1String("ODBC") && !odbcLogin) {
        user.clear();
        password.clear();
    }
    if (connectionCheck && !connectionCheck(connectionInfo())) {
        currentStep = 1;
        return;
    }
    result = 0;
    close();
}
