#include "shell/MainWidget.h"

#include "shell/HandOver.h"
#include "shell/Title.h"

#include "common/settings/ConfigOperating.h"
#include "common/tools/Tools.h"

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
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(m_title);
    m_mainLayout->addLayout(titleRow);

    auto *bodyRow = new QHBoxLayout;
    bodyRow->setSpacing(0);
    bodyRow->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addLayout(bodyRow, 1);
    m_pageStack = new QStackedWidget(nullptr);
    bodyRow->addWidget(m_pageStack);
}

void MainWidget::setCurrentPage(int index)
{
    m_pageStack->setCurrentIndex(index);
}

bool MainWidget::canClose()
{
    Tools::closeLocalDatabase();
    return true;
}

void MainWidget::openHandedOverFile()
{
    QString path;
    if (!readOpenFileHandOver(&path))
        return;
    qDebug().noquote() << "Handed-over card:" << path;
    emit handedOverFileRequested(path);
}

void MainWidget::showUpdateAvailable()
{
    m_updateAvailable = true;
}
