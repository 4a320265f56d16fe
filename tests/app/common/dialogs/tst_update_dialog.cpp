// The update dialog against the update checker and downloader, with the
// update service played by Python's http.server on 127.0.0.1 serving a
// folder the test writes.

#include "common/dialogs/DialogAnswers.h"
#include "common/dialogs/UpdateDialog.h"
#include "common/settings/ConfigSettings.h"
#include "common/tools/Tools.h"

#include "novella/manifest.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkProxy>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
const QString kProduct = QStringLiteral("Vortan-Plaquette-20.00.01.00");
const QString kNewName = QStringLiteral("Vortan-Plaquette-20.00.02.00");
const QString kBroken = QStringLiteral("Update Package is broken.");
constexpr int kWait = 60000;

QString hexDigest(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

struct Start
{
    QString program;
    QStringList arguments;
    QString workingDirectory;
};
} // namespace

class TestUpdateDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void upToDate();
    void foundShowsTheTextAfterTheLastDash_data();
    void foundShowsTheTextAfterTheLastDash();
    void serviceErrorNamingTheHostReadsAsTimeOut();
    void sizeMismatchIsBroken();
    void digestMismatchRunsNothing();
    void verifiedScriptRunsOnceAndOnlyUnchanged();
    void sizeBeyondIntReadsNegative();
    void cancelDuringDownloadReportsOperationCanceled();
    void dontRemindIsKept();

private:
    void writeFile(const QString &relative, const QByteArray &bytes);
    void writeManifest(const QString &version, const QString &fileName, qint64 size, const QString &digest,
                       const QString &url);
    void serve(const QByteArray &package, const QString &version = QStringLiteral("20.00.02.00"));
    void attachStarter(UpdateDialog &dlg, bool runForReal);
    template<typename T> T *child(UpdateDialog &dlg, const char *name)
    {
        return dlg.findChild<T *>(QLatin1String(name));
    }
    QString tips(UpdateDialog &dlg) { return child<QLabel>(dlg, "tipsLabel")->text(); }
    int page(UpdateDialog &dlg) { return child<QStackedWidget>(dlg, "pages")->currentIndex(); }

    QTemporaryDir m_config;
    QTemporaryDir m_served;
    std::unique_ptr<QTemporaryDir> m_appDir;
    QProcess m_server;
    QString m_base;
    QList<Start> m_starts;
};

void TestUpdateDialog::initTestCase()
{
    QVERIFY(m_config.isValid() && m_served.isValid());
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));

    QString python = qEnvironmentVariable("PYTHON");
    if (python.isEmpty())
        python = QStringLiteral("python3");
    m_server.setProgram(python);
    m_server.setArguments({QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                           QStringLiteral("0"), QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                           QStringLiteral("--directory"), m_served.path()});
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.start();
    QVERIFY(m_server.waitForStarted(kWait));
    // The server names the port it was given once it listens.
    const QRegularExpression port(QStringLiteral("port (\\d+)"));
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += m_server.readAllStandardOutput(), port.match(QString::fromLatin1(out)).hasMatch()),
                             kWait);
    m_base = QStringLiteral("http://127.0.0.1:%1").arg(port.match(QString::fromLatin1(out)).captured(1));
    QSettings s(novella::settingsFile(), QSettings::IniFormat);
    s.setValue(QStringLiteral("Update/ManifestUrl"), m_base + QStringLiteral("/manifest.json"));
}

void TestUpdateDialog::cleanupTestCase()
{
    m_server.kill();
    m_server.waitForFinished(kWait);
}

void TestUpdateDialog::init()
{
    m_appDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_appDir->isValid());
    Tools::applicationDirectory = m_appDir->path();
    programSettings = ConfigSettings();
    m_starts.clear();
    QFile::remove(m_served.filePath(QStringLiteral("manifest.json")));
    DialogAnswers::clear();
}

void TestUpdateDialog::cleanup()
{
    DialogAnswers::clear();
}

void TestUpdateDialog::writeFile(const QString &relative, const QByteArray &bytes)
{
    const QString path = m_served.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    // Replaced whole, so the server never reads a half-written file.
    QSaveFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    QVERIFY(f.commit());
}

void TestUpdateDialog::writeManifest(const QString &version, const QString &fileName, qint64 size,
                                     const QString &digest, const QString &url)
{
    QJsonObject o;
    o.insert(QStringLiteral("version"), version);
    o.insert(QStringLiteral("fileName"), fileName);
    o.insert(QStringLiteral("size"), double(size));
    o.insert(QStringLiteral("sha256"), digest);
    o.insert(QStringLiteral("url"), url);
    o.insert(QStringLiteral("notes"), QStringLiteral("Faster printing.\nNew card sizes."));
    writeFile(QStringLiteral("manifest.json"), QJsonDocument(o).toJson());
}

void TestUpdateDialog::serve(const QByteArray &package, const QString &version)
{
    writeFile(QStringLiteral("pkg/package.bin"), package);
    writeManifest(version, kNewName, package.size(), hexDigest(package), QStringLiteral("pkg/package.bin"));
}

void TestUpdateDialog::attachStarter(UpdateDialog &dlg, bool runForReal)
{
    dlg.setStarter([this, runForReal](const QString &program, const QStringList &arguments, const QString &dir) {
        m_starts << Start{program, arguments, dir};
        return runForReal ? QProcess::startDetached(program, arguments, dir) : true;
    });
}

void TestUpdateDialog::upToDate()
{
    serve("package", QStringLiteral("20.00.01.00"));
    UpdateDialog dlg(kProduct);
    dlg.show();
    QTRY_COMPARE_WITH_TIMEOUT(tips(dlg), QStringLiteral("PL is up to date."), kWait);
    QCOMPARE(page(dlg), 0);
    QCOMPARE(dlg.announcedSize(), qint64(0));
}

void TestUpdateDialog::foundShowsTheTextAfterTheLastDash_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("shown");
    QTest::newRow("organisation, name, version") << kNewName << "20.00.02.00";
    QTest::newRow("no dash") << "Plaquette2002" << "Plaquette2002";
    QTest::newRow("ends in a dash") << "Vortan-Plaquette-" << "";
}

void TestUpdateDialog::foundShowsTheTextAfterTheLastDash()
{
    QFETCH(QString, fileName);
    QFETCH(QString, shown);
    const QByteArray package(1234, 'p');
    writeFile(QStringLiteral("pkg/package.bin"), package);
    writeManifest(QStringLiteral("20.00.02.00"), fileName, package.size(), hexDigest(package),
                  QStringLiteral("pkg/package.bin"));
    UpdateDialog dlg(kProduct);
    dlg.show();
    QCOMPARE(tips(dlg), QStringLiteral("Checking ..."));
    QTRY_COMPARE_WITH_TIMEOUT(page(dlg), 1, kWait);
    QCOMPARE(child<QLabel>(dlg, "versionLabel")->text(), shown);
    QCOMPARE(child<QPlainTextEdit>(dlg, "notesView")->toPlainText(), QStringLiteral("Faster printing.\nNew card sizes."));
    QCOMPARE(dlg.announcedSize(), qint64(1234));
    QCOMPARE(dlg.announcedFileName(), fileName);
    QVERIFY(child<QPushButton>(dlg, "downloadButton")->isVisible());
    QVERIFY(!child<QProgressBar>(dlg, "progressBar")->isVisible());
    QVERIFY(!child<QPushButton>(dlg, "installButton")->isVisible());
}

void TestUpdateDialog::serviceErrorNamingTheHostReadsAsTimeOut()
{
    // No manifest: the reply's error text names the service's address.
    UpdateDialog dlg(kProduct);
    dlg.show();
    QTRY_COMPARE_WITH_TIMEOUT(tips(dlg), QStringLiteral("Connection timed out"), kWait);
    QCOMPARE(page(dlg), 0);
    QVERIFY(child<QLabel>(dlg, "tipsLabel")->styleSheet().contains(QStringLiteral("#f22b3d")));
}

void TestUpdateDialog::sizeMismatchIsBroken()
{
    const QByteArray announced(1000, 'a');
    serve(announced);
    UpdateDialog dlg(kProduct);
    attachStarter(dlg, false);
    dlg.show();
    QTRY_COMPARE_WITH_TIMEOUT(page(dlg), 1, kWait);
    QCOMPARE(dlg.announcedSize(), qint64(1000));

    // The service now offers a verified package of another size under the
    // same name: it arrives intact, but not as the size announced.
    serve(QByteArray(1010, 'b'));
    DialogAnswers::queue(true);
    QTest::mouseClick(child<QPushButton>(dlg, "downloadButton"), Qt::LeftButton);
    QVERIFY(child<QProgressBar>(dlg, "progressBar")->isVisible());
    QCOMPARE(child<QProgressBar>(dlg, "progressBar")->maximum(), 1000);
    QTRY_COMPARE_WITH_TIMEOUT(DialogAnswers::asked(), QStringList{kBroken}, kWait);
    QVERIFY(m_starts.isEmpty());
    QVERIFY(child<QProgressBar>(dlg, "progressBar")->isVisible());
    QVERIFY(!child<QPushButton>(dlg, "installButton")->isVisible());
    QVERIFY(!child<QPushButton>(dlg, "downloadButton")->isVisible());
}

void TestUpdateDialog::digestMismatchRunsNothing()
{
    const QByteArray package = "#!/bin/sh\necho ran >> ran.txt\n";
    writeFile(QStringLiteral("pkg/package.bin"), package);
    writeManifest(QStringLiteral("20.00.02.00"), kNewName, package.size(), hexDigest("something else"),
                  QStringLiteral("pkg/package.bin"));
    UpdateDialog dlg(kProduct);
    attachStarter(dlg, true);
    dlg.show();
    QTRY_COMPARE_WITH_TIMEOUT(page(dlg), 1, kWait);
    QTest::mouseClick(child<QPushButton>(dlg, "downloadButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(tips(dlg), QStringLiteral("Update package does not match its SHA-256"), kWait);
    QCOMPARE(page(dlg), 0);
    QVERIFY(m_starts.isEmpty());
    QVERIFY(QDir(m_appDir->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestUpdateDialog::verifiedScriptRunsOnceAndOnlyUnchanged()
{
    const QByteArray script = "#!/bin/sh\necho ran >> ran.txt\n";
    serve(script);
    UpdateDialog dlg(kProduct);
    attachStarter(dlg, true);
    dlg.show();
    QTRY_COMPARE_WITH_TIMEOUT(page(dlg), 1, kWait);
    QTest::mouseClick(child<QPushButton>(dlg, "downloadButton"), Qt::LeftButton);

    const QString installer = QDir(m_appDir->path()).absoluteFilePath(QStringLiteral("installer.exe"));
    const QString marker = m_appDir->filePath(QStringLiteral("ran.txt"));
    QTRY_COMPARE_WITH_TIMEOUT(m_starts.size(), 1, kWait);
    QCOMPARE(m_starts[0].program, installer);
    QVERIFY(m_starts[0].arguments.isEmpty());
    QCOMPARE(m_starts[0].workingDirectory, m_appDir->path());
    QVERIFY(QFileInfo(installer).isExecutable());
    QVERIFY(child<QPushButton>(dlg, "installButton")->isVisible());
    QVERIFY(!child<QProgressBar>(dlg, "progressBar")->isVisible());
    const auto markerText = [&marker] {
        QFile f(marker);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(markerText(), QByteArray("ran\n"), kWait);
    QVERIFY(DialogAnswers::asked().isEmpty());

    // Changed on disk after it was verified (same size): not started.
    {
        QFile f(installer);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(script.size() - 2));
        f.write("X");
    }
    DialogAnswers::queue(true);
    QTest::mouseClick(child<QPushButton>(dlg, "installButton"), Qt::LeftButton);
    QCOMPARE(DialogAnswers::asked(), QStringList{kBroken});
    QCOMPARE(m_starts.size(), 1);
    QCOMPARE(markerText(), QByteArray("ran\n"));
}

void TestUpdateDialog::sizeBeyondIntReadsNegative()
{
    // Past 2 GiB the int slot wraps: no file size ever matches it.
    const qint64 big = 3000000000LL;
    writeManifest(QStringLiteral("20.00.02.00"), kNewName, big, hexDigest("x"), QStringLiteral("pkg/package.bin"));
    UpdateDialog dlg(kProduct);
    dlg.show();
    QTRY_COMPARE_WITH_TIMEOUT(page(dlg), 1, kWait);
    QCOMPARE(dlg.announcedSize(), qint64(int(quint32(big))));
    QVERIFY(dlg.announcedSize() < 0);
}

void TestUpdateDialog::cancelDuringDownloadReportsOperationCanceled()
{
    // A pipe as the package: the server blocks on it, so the transfer is
    // still running whenever the dialog is closed.
    QVERIFY(QDir().mkpath(m_served.filePath(QStringLiteral("pkg"))));
    const QString fifo = m_served.filePath(QStringLiteral("pkg/stall.bin"));
    QFile::remove(fifo);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    writeManifest(QStringLiteral("20.00.02.00"), kNewName, 10, hexDigest("0123456789"),
                  QStringLiteral("pkg/stall.bin"));
    UpdateDialog dlg(kProduct);
    attachStarter(dlg, false);
    dlg.show();
    QTRY_COMPARE_WITH_TIMEOUT(page(dlg), 1, kWait);
    QTest::mouseClick(child<QPushButton>(dlg, "downloadButton"), Qt::LeftButton);
    dlg.reject();
    QTRY_COMPARE_WITH_TIMEOUT(tips(dlg), QStringLiteral("Operation canceled"), kWait);
    QCOMPARE(page(dlg), 0);
    QVERIFY(m_starts.isEmpty());
    QVERIFY(QDir(m_appDir->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestUpdateDialog::dontRemindIsKept()
{
    serve("package");
    UpdateDialog dlg(kProduct);
    dlg.show();
    QTRY_COMPARE_WITH_TIMEOUT(page(dlg), 1, kWait);
    auto *box = child<QCheckBox>(dlg, "dontRemindBox");
    QVERIFY(!box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    QVERIFY(programSettings.isDontShowUpdate);
    QTest::mouseClick(child<QPushButton>(dlg, "cancelButton"), Qt::LeftButton);
    QVERIFY(dlg.isHidden());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(programSettings.isDontShowUpdate);

    UpdateDialog again(kProduct);
    QVERIFY(child<QCheckBox>(again, "dontRemindBox")->isChecked());
}

QTEST_MAIN(TestUpdateDialog)
#include "tst_update_dialog.moc"
