#include "shell/MainWidget.h"

#include "shell/ApplicationInfo.h"
#include "shell/EventChannel.h"
#include "shell/HandOver.h"
#include "shell/NavigationBar.h"
#include "shell/ParentTabBar.h"
#include "shell/SubTabBar.h"
#include "shell/Title.h"
#include "shell/ToolBar.h"

#include "cards/CardManagementWidget.h"
#include "cards/CardPrintWidget.h"
#include "cards/FlowLayout.h"
#include "clientinfo/page/InfoWidget.h"
#include "common/dialogs/SettingsButton.h"
#include "common/dialogs/SettingsWidget.h"
#include "common/settings/ConfigOperating.h"
#include "encoding/RFIDSettings.h"
#include "printing/PrintPagePanels.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

MainWidget::MainWidget(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
}

MainWidget::~MainWidget()
{
    if (m_configOperating)
        m_configOperating->saveSettings();
    // The settings holder has no parent and lives until the process ends.
}

void MainWidget::setupUi()
{
    m_mainLayout = new QVBoxLayout;
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    setLayout(m_mainLayout);

    // Loaded before anything that reads the settings is built.
    m_configOperating = new ConfigOperating(nullptr);

    m_title = new Title(nullptr);
    connect(m_title, &Title::onCloseClicked, this, &MainWidget::onCloseRequest);
    connect(m_title, &Title::onMinClicked, this, &MainWidget::onMinRequest);
    connect(m_title, &Title::onMaxClicked, this, &MainWidget::onMaxRequest);
    m_titleRow = new QHBoxLayout;
    m_titleRow->addWidget(m_title);
    m_mainLayout->addLayout(m_titleRow);

    m_bodyRow = new QHBoxLayout;
    m_bodyRow->setSpacing(0);
    m_bodyRow->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addLayout(m_bodyRow, 1);

    m_navigationBar = new NavigationBar(nullptr);
    m_bodyRow->addWidget(m_navigationBar);

    m_rightColumn = new QVBoxLayout;
    m_bodyRow->addLayout(m_rightColumn, 1);

    m_designTab = new ParentTabBar(1, this);
    m_rightColumn->addWidget(m_designTab);
    m_printTab = new ParentTabBar(0, this);
    m_rightColumn->addWidget(m_printTab);

    m_pageColumn = new QVBoxLayout;
    m_rightColumn->addLayout(m_pageColumn, 1);

    m_toolBar = new ToolBar(this);
    m_toolBar->hide();
    m_pageColumn->addWidget(m_toolBar);

    m_pageStack = new QStackedWidget(nullptr);
    m_pageColumn->addWidget(m_pageStack, 1);

    m_rfidSettings = new RFIDSettings(this);

    m_printPage = new CardPrintWidget(m_rfidSettings, this, &handOverPrintPanel);
    m_pageStack->insertWidget(0, m_printPage);
    m_cardManagementPage = new CardManagementWidget(m_rfidSettings, this);
    m_pageStack->insertWidget(1, m_cardManagementPage);
    // The client-information page shows the shell's database tab bar.
    m_databaseTab = new SubTabBar(4, 1, 8, 2);
    m_infoPage = new InfoWidget(this, m_databaseTab);
    m_pageStack->insertWidget(2, m_infoPage);
    m_settingsPage = new SettingsWidget(this, new FlowLayout(QMargins(23, 0, 0, 0), -1, -1));
    m_settingsPage->setProductIdentifier(ApplicationInfo::productIdentifier());
    m_pageStack->insertWidget(3, m_settingsPage);

    m_eventChannel = new EventChannel(this, m_designTab, m_printTab, m_toolBar, m_rfidSettings, m_printPage,
                                      m_cardManagementPage, m_infoPage, m_navigationBar, m_settingsPage, m_title);
}

void MainWidget::setCurrentPage(int index)
{
    m_pageStack->setCurrentIndex(index);
}

bool MainWidget::canClose()
{
    // The store stays open: the pages' jobs may still read it until their
    // pages are gone and the pool has ended; the program closes it then.
    return m_eventChannel->canQuit();
}

void MainWidget::openHandedOverFile()
{
    m_eventChannel->openHandedOverFile([this](const QString &path) {
        qDebug().noquote() << "Handed-over card:" << path;
        emit handedOverFileRequested(path);
    });
}

void MainWidget::showUpdateAvailable()
{
    m_settingsPage->showUpdateAvailable();
}

bool MainWidget::isUpdateAvailableShown() const
{
    return m_settingsPage->updateButton()->iconPath().endsWith(QLatin1String("update_enable.svg"));
}
