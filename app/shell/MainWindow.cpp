#include "shell/MainWindow.h"

#include "shell/AppEnvironment.h"
#include "shell/ApplicationInfo.h"
#include "shell/MainWidget.h"
#include "shell/Title.h"

#include "common/dialogs/UpdateDialog.h"
#include "common/settings/ConfigSettings.h"

#include "novella/newversionchecker.h"

#include "pavo/LenConverter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimerEvent>

void pruneOldLogsIn(const QString &dirPath, int keepDays, const QDate &today)
{
    QDir dir(dirPath);
    const QDate threshold = today.addDays(-keepDays);
    const QStringList names = dir.entryList(QStringList{QStringLiteral("*.log")}, dir.filter(), QDir::Unsorted);
    for (const QString &name : names) {
        QString stem = name;
        stem.remove(QStringLiteral(".log"), Qt::CaseSensitive);
        const QDate date = QDate::fromString(stem, QStringLiteral("yyyy-MM-dd"));
        const qint64 days = date.isValid() ? threshold.daysTo(date) : 0;
        qDebug() << "thresholdDate: " << days;
        if (days < 0)
            dir.remove(name);
    }
}

void pruneOldLogs(int keepDays)
{
    pruneOldLogsIn(QCoreApplication::applicationDirPath() + QStringLiteral("/logs"), keepDays, QDate::currentDate());
}

MainWindow::MainWindow(QWidget *parent)
    : CFramelessWindow(parent)
{
    AppEnvironment::setMainWindowHandle(windowHandle());
    m_mainWidget = new MainWidget(this);
    connect(m_mainWidget, &MainWidget::onCloseRequest, this, &QWidget::close);
    connect(m_mainWidget, &MainWidget::onMinRequest, this, &QWidget::showMinimized);
    connect(m_mainWidget, &MainWidget::onMaxRequest, this, &CFramelessWindow::toggleMaximized);
    setResizeBorderWidth(8);
    setCaptionBar(m_mainWidget->title());
    setCentralWidget(m_mainWidget);
    // The size a restore returns to; the page area's own hint is tiny
    // until the pages are built.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QSize size = LenConverter::iniRemToPxSz(1280, 800).boundedTo(area.size());
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
    }
    showMaximized();
    m_logPruningTimerId = startTimer(300000, Qt::CoarseTimer);
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_mainWidget->canClose())
        event->accept();
    else
        event->ignore();
}

void MainWindow::showEvent(QShowEvent *event)
{
    CFramelessWindow::showEvent(event);
    if (m_firstShowPending) {
        m_updateCheckTimerId = startTimer(500, Qt::CoarseTimer);
        m_firstShowPending = false;
    }
}

void MainWindow::timerEvent(QTimerEvent *event)
{
    CFramelessWindow::timerEvent(event);
    if (m_updateCheckTimerId != 0 && event->timerId() == m_updateCheckTimerId) {
        startUpdateCheck();
        killTimer(m_updateCheckTimerId);
        m_updateCheckTimerId = 0;
    } else if (event->timerId() == m_logPruningTimerId) {
        pruneOldLogs(m_logKeepDays);
    }
}

bool MainWindow::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    return CFramelessWindow::nativeEvent(eventType, message, result);
}

void MainWindow::onHandOverMessage(const QString &)
{
    activateAndOpenHandedOverFile();
}

void MainWindow::activateAndOpenHandedOverFile()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    // A restored window must also come to the front.
    raise();
    activateWindow();
    m_mainWidget->openHandedOverFile();
}

void MainWindow::startUpdateCheck()
{
    auto *checker = new NewVersionChecker(this);
    connect(checker, &NewVersionChecker::newVersionFound, this, &MainWindow::onNewVersionFound);
    connect(checker, &NewVersionChecker::finished, this, [checker] { checker->deleteLater(); });
    checker->checkNewVersion(ApplicationInfo::productIdentifier());
}

void MainWindow::onNewVersionFound()
{
    m_mainWidget->showUpdateAvailable();
    if (!programSettings.isDontShowUpdate) {
        // Checks again by itself when shown.
        UpdateDialog dialog(ApplicationInfo::productIdentifier());
        dialog.exec();
    }
}
