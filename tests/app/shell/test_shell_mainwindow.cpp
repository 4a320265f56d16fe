// Main window: old-log pruning, the one-shot update check, closing and the
// hand-over receiver.

#include "LoopbackHttpServer.h"

#include "shell/AppEnvironment.h"
#include "shell/ApplicationInfo.h"
#include "shell/HandOver.h"
#include "shell/MainWidget.h"
#include "shell/MainWindow.h"
#include "shell/Title.h"

#include "common/dialogs/DialogAnswers.h"
#include "common/dialogs/UpdateDialog.h"
#include "common/settings/ConfigSettings.h"
#include "common/tools/Tools.h"
#include "database/local/LocalDatabase.h"

#include "novella/manifest.h"
#include "novella/newversionchecker.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QJsonObject>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QTemporaryDir>
#include <QNetworkProxy>
#include <QtTest>

class TestShellMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void pruneKeepsThreeDaysAndNonDates();
    void pruneWithoutLogDirectoryDoesNothing();
    void updateCheckRunsOnceAfterFirstShow();
    void foundVersionOpensTheUpdateDialog();
    void handOverRestoresWindowAndOpensPath();
    void agreedCloseLeavesTheStoreToTheProgram();

private:
    void touch(const QString &path);

    QTemporaryDir m_appDir;
    QTemporaryDir m_config;
    QTemporaryDir m_runtime;
    LoopbackHttpServer m_http;
};

void TestShellMainWindow::initTestCase()
{
    QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    AppEnvironment::setAppDirPath(m_appDir.path());
    ApplicationInfo::initialize();
    // Requests stay on the loopback server even where a proxy is configured.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void TestShellMainWindow::touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("log line\n");
}

void TestShellMainWindow::pruneKeepsThreeDaysAndNonDates()
{
    QTemporaryDir logs;
    QTemporaryDir elsewhere;
    const QDate today(2026, 12, 16);
    const QStringList stay{"2026-12-13.log", "2026-12-16.log", "notes.log", "second_2020-01-01.log",
                           "2020-01-01.txt", "2026-13-01.log"};
    const QStringList go{"2026-12-12.log", "2020-01-01.log"};
    for (const QString &n : stay + go)
        touch(logs.filePath(n));
    // A directory with a dated name cannot be deleted and stays; a link is
    // removed as a link, never its target.
    QVERIFY(QDir(logs.path()).mkdir(QStringLiteral("2020-01-02.log")));
    const QString target = elsewhere.filePath(QStringLiteral("kept.txt"));
    touch(target);
    QVERIFY(QFile::link(target, logs.filePath(QStringLiteral("2020-01-03.log"))));

    pruneOldLogsIn(logs.path(), 3, today);

    for (const QString &n : stay)
        QVERIFY2(QFile::exists(logs.filePath(n)), qPrintable(n));
    for (const QString &n : go)
        QVERIFY2(!QFile::exists(logs.filePath(n)), qPrintable(n));
    QVERIFY(QFileInfo(logs.filePath(QStringLiteral("2020-01-02.log"))).isDir());
    QVERIFY(!QFileInfo(logs.filePath(QStringLiteral("2020-01-03.log"))).isSymLink());
    QVERIFY(QFile::exists(target));
}

void TestShellMainWindow::pruneWithoutLogDirectoryDoesNothing()
{
    pruneOldLogsIn(m_appDir.filePath(QStringLiteral("no-such-logs")), 3, QDate::currentDate());
    QVERIFY(!QFile::exists(m_appDir.filePath(QStringLiteral("no-such-logs"))));
}

void TestShellMainWindow::updateCheckRunsOnceAfterFirstShow()
{
    QJsonObject o;
    o.insert(QStringLiteral("version"), QStringLiteral("20.00.02.00"));
    o.insert(QStringLiteral("fileName"), QStringLiteral("Vortan-Plaquette-20.00.02.00"));
    o.insert(QStringLiteral("size"), 3);
    o.insert(QStringLiteral("sha256"), QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    o.insert(QStringLiteral("url"), QStringLiteral("/pkg.bin"));
    m_http.setAnswer("/manifest.json", {200, QJsonDocument(o).toJson(), {}});
    {
        QSettings s(novella::settingsFile(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Update/ManifestUrl"), m_http.url(QStringLiteral("/manifest.json")));
    }

    MainWindow window;
    // Only the check itself here; the dialog it opens has its own test.
    programSettings.isDontShowUpdate = true;
    QVERIFY(window.logPruningTimerId() != 0);
    QVERIFY(window.isMaximized() || window.windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(AppEnvironment::mainWindowHandle(), window.windowHandle());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Frame, title bar across the top as the caption, and the page area.
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window.centralWidget(), static_cast<QWidget *>(window.mainWidget()));
    QCOMPARE(window.captionBar(), window.mainWidget()->title());
    QCOMPARE(window.resizeBorderWidth(), 8);
    QVERIFY(window.mainWidget()->title()->isVisible());
    QCOMPARE(window.mainWidget()->title()->mapTo(&window, QPoint(0, 0)).y(), 0);
    QVERIFY(window.mainWidget()->pageStack()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(window.mainWidget()->isUpdateAvailableShown(), 60000);
    QCOMPARE(m_http.hits("/manifest.json"), 1);
    QCOMPARE(window.updateCheckTimerId(), 0);
    // The checker is gone after it finished.
    QTRY_VERIFY(window.findChildren<NewVersionChecker *>().isEmpty());

    // A later show starts no second check: the timer would start right in
    // the show.
    window.hide();
    window.show();
    QCOMPARE(window.updateCheckTimerId(), 0);
    QCOMPARE(m_http.hits("/manifest.json"), 1);
}

void TestShellMainWindow::foundVersionOpensTheUpdateDialog()
{
    QJsonObject o;
    o.insert(QStringLiteral("version"), QStringLiteral("20.00.02.00"));
    o.insert(QStringLiteral("fileName"), QStringLiteral("Vortan-Plaquette-20.00.02.00"));
    o.insert(QStringLiteral("size"), 3);
    o.insert(QStringLiteral("sha256"), QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    o.insert(QStringLiteral("url"), QStringLiteral("/pkg.bin"));
    m_http.setAnswer("/manifest.json", {200, QJsonDocument(o).toJson(), {}});
    {
        QSettings s(novella::settingsFile(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Update/ManifestUrl"), m_http.url(QStringLiteral("/manifest.json")));
    }

    MainWindow window;
    programSettings.isDontShowUpdate = false;
    // The dialog runs modally inside the check's answer; close it from
    // within its own event loop as soon as it is up.
    QString shownVersion;
    bool sawDialog = false;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<UpdateDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog->parent())
            return;
        auto *version = dialog->findChild<QLabel *>(QStringLiteral("versionLabel"));
        if (version->text().isEmpty())
            return; // its own check has not answered yet
        shownVersion = version->text();
        sawDialog = true;
        poll.stop();
        dialog->reject();
    });
    poll.start();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(sawDialog, 60000);
    QCOMPARE(shownVersion, QStringLiteral("20.00.02.00"));
    QTRY_VERIFY_WITH_TIMEOUT(window.mainWidget()->isUpdateAvailableShown(), 60000);
    QTRY_VERIFY(window.findChildren<NewVersionChecker *>().isEmpty());
}

void TestShellMainWindow::handOverRestoresWindowAndOpensPath()
{
    MainWindow window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    QSignalSpy opened(window.mainWidget(), &MainWidget::handedOverFileRequested);

    QVERIFY(writeOpenFileHandOver(QStringLiteral("/cards/handed.plx")));
    // The file is not there: its read fails, then nothing is handed over.
    DialogAnswers::queue(true);
    DialogAnswers::queue(true);
    window.onHandOverMessage(QStringLiteral("/cards/handed.plx"));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), QStringLiteral("/cards/handed.plx"));
    QVERIFY(!window.windowState().testFlag(Qt::WindowMinimized));
    QVERIFY(!QFile::exists(handOverFilePath()));

    // A message whose file is gone opens nothing.
    window.onHandOverMessage(QStringLiteral("/cards/handed.plx"));
    QCOMPARE(opened.count(), 1);
}

void TestShellMainWindow::agreedCloseLeavesTheStoreToTheProgram()
{
    QCOMPARE(Tools::openLocalDatabase(), QString());
    QVERIFY(LocalDatabase::isOpen());
    auto *window = new MainWindow;
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Closed by the program once the pages are gone and the pool has ended,
    // never under a job that still reads it.
    QVERIFY(window->close());
    QVERIFY(LocalDatabase::isOpen());
    delete window;
    QVERIFY(LocalDatabase::isOpen());
    Tools::closeLocalDatabase();
    // The settings are written when the window goes.
    QSettings written(m_appDir.filePath(QStringLiteral("Sconfig.ini")), QSettings::IniFormat);
    QVERIFY(written.contains(QStringLiteral("GROUP_SYSTEMSETTING/Ss_IsRunFirstTime")));
}

QTEST_MAIN(TestShellMainWindow)
#include "test_shell_mainwindow.moc"
