// Update checker and downloader against a server on 127.0.0.1.

#include "LoopbackHttpServer.h"

#include "novella/downloadworker.h"
#include "novella/manifest.h"
#include "novella/newversionchecker.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QtTest>

namespace {
const QString kProduct = QStringLiteral("Vortan-Plaquette-20.00.01.00");

// Size and digest default to those of the package, and either can be overridden alone to make a
// manifest that lies about one of them. The digest is passed as raw bytes and turned into hex
// here.
QByteArray manifestJson(const QString &version, const QByteArray &package, const QString &url,
                        qint64 size = -1, const QByteArray &digest = QByteArray())
{
    QJsonObject o;
    o.insert(QStringLiteral("version"), version);
    o.insert(QStringLiteral("fileName"), QStringLiteral("Vortan-Plaquette-") + version);
    o.insert(QStringLiteral("size"), double(size < 0 ? package.size() : size));
    o.insert(QStringLiteral("sha256"),
             QString::fromLatin1((digest.isEmpty() ? QCryptographicHash::hash(package, QCryptographicHash::Sha256)
                                                   : digest).toHex()));
    o.insert(QStringLiteral("url"), url);
    o.insert(QStringLiteral("notes"), QStringLiteral("Faster printing."));
    return QJsonDocument(o).toJson();
}
} // namespace

// Client and server share the test's thread, so answers arrive while a test waits in the event
// loop. Each test takes its manifest address from the settings file, which setManifestUrl() must
// fill in before the checker or worker starts.
class TestNovella : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void compareVersions_data();
    void compareVersions();

    void checkOutcomes_data();
    void checkOutcomes();
    void unreachableServiceReportsError();

    void downloadKeepsPackageOnlyWhenDigestMatches_data();
    void downloadKeepsPackageOnlyWhenDigestMatches();
    void abortReportsOperationCanceled();

private:
    void setManifestUrl(const QString &url);

    QTemporaryDir m_config;
    QTemporaryDir m_appDir;
    // Answers stay registered from one test to the next, which is why the tests use paths of their
    // own, such as /m1, /dl and /ab.
    LoopbackHttpServer m_http;
    QByteArray m_package;
};

void TestNovella::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Requests stay on the loopback server even where a proxy is configured.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // Must be set before the settings are first used, so that a configuration looked up through
    // this variable lands in the temporary directory and not in the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    // The shifted term keeps the pattern from repeating every 256 bytes: byte 0 is 0, while byte
    // 256 is 2. A block stored twice or out of place is thus likely to show in the comparison.
    m_package = QByteArray(200000, '\0');
    for (int i = 0; i < m_package.size(); ++i)
        m_package[i] = char((i * 131) ^ (i >> 7));
    m_http.setAnswer("/pkg/new.bin", {200, m_package, {}});
}

void TestNovella::init()
{
    // Removes the directory itself too, so it has to be made again. This keeps an installer from
    // one row out of the next.
    QDir(m_appDir.path()).removeRecursively();
    QDir().mkpath(m_appDir.path());
}

void TestNovella::setManifestUrl(const QString &url)
{
    QSettings s(novella::settingsFile(), QSettings::IniFormat);
    s.setValue(QStringLiteral("Update/ManifestUrl"), url);
    // Writes the value to the file at once, before the code under test reads it.
    s.sync();
}

void TestNovella::compareVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("ok");
    QTest::newRow("newer patch") << "20.00.01.01" << "20.00.01.00" << 1 << true;
    QTest::newRow("numeric not text") << "20.00.10.00" << "20.00.09.00" << 1 << true;
    QTest::newRow("equal") << "20.00.01.00" << "20.00.01.00" << 0 << true;
    QTest::newRow("missing parts are zero") << "20.00.01" << "20.00.01.00" << 0 << true;
    QTest::newRow("older") << "19.99.99.99" << "20.00.00.00" << -1 << true;
    // Unreadable input also gives order 0, so callers have to look at the flag before taking 0 as
    // equal.
    QTest::newRow("not a number") << "20.x" << "20.00" << 0 << false;
    QTest::newRow("empty") << "" << "20.00" << 0 << false;
}

void TestNovella::compareVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QFETCH(bool, ok);
    // Starts as the opposite of the expected value, so the test fails if the function never sets
    // the flag.
    bool valid = !ok;
    QCOMPARE(novella::compareVersions(a, b, &valid), order);
    QCOMPARE(valid, ok);
}

void TestNovella::checkOutcomes_data()
{
    QTest::addColumn<QString>("manifestPath"); // empty: no service configured
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("no service") << QString() << QByteArray() << 200 << "notFound";
    QTest::newRow("newer") << "/m1" << manifestJson("20.00.02.00", "abc", "/pkg/new.bin") << 200 << "found";
    QTest::newRow("same version") << "/m2" << manifestJson("20.00.01.00", "abc", "/pkg/new.bin") << 200 << "notFound";
    QTest::newRow("older version") << "/m3" << manifestJson("19.00.00.00", "abc", "/pkg/new.bin") << 200 << "notFound";
    QTest::newRow("not json") << "/m4" << QByteArray("<html>") << 200 << "error";
    QTest::newRow("server error") << "/m5" << QByteArray("{}") << 500 << "error";
    // The package address differs from the manifest's server in host and port, and the version is
    // newer, so the address is the reason for the error.
    QTest::newRow("package elsewhere") << "/m6" << manifestJson("20.00.02.00", "abc", "http://localhost:1/p.bin") << 200
                                       << "error";
    // The two bytes "zz" are hex-encoded to "7a7a": valid hex digits, but four of them where a
    // SHA-256 digest has 64.
    QTest::newRow("bad digest text") << "/m7" << manifestJson("20.00.02.00", "abc", "/pkg/new.bin", -1, "zz") << 200
                                     << "error";
}

void TestNovella::checkOutcomes()
{
    QFETCH(QString, manifestPath);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, outcome);
    if (manifestPath.isEmpty()) {
        setManifestUrl(QString());
    } else {
        m_http.setAnswer(manifestPath.toLatin1(), {status, body, {}});
        setManifestUrl(m_http.url(manifestPath));
    }

    NewVersionChecker checker;
    QSignalSpy found(&checker, &NewVersionChecker::newVersionFound);
    QSignalSpy notFound(&checker, &NewVersionChecker::newVersionNotFound);
    QSignalSpy error(&checker, &NewVersionChecker::error);
    QSignalSpy finished(&checker, &NewVersionChecker::finished);
    checker.checkNewVersion(kProduct);
    QCOMPARE(finished.count(), 0); // answers come later, never inside the call
    // Runs the event loop, which also lets the server answer. It waits for a new emission, so it
    // depends on the signal not having been sent during the call.
    QVERIFY(finished.wait(60000));
    // Once its reply is gone, nothing is left that could answer again.
    QTRY_VERIFY_WITH_TIMEOUT(checker.findChildren<QNetworkReply *>().isEmpty(), 60000);
    QCOMPARE(finished.count(), 1);
    // The three outcomes exclude each other: exactly one is reported per check.
    QCOMPARE(found.count() + notFound.count() + error.count(), 1);
    if (outcome == QLatin1String("found")) {
        QCOMPARE(found.count(), 1);
        // The size from the manifest, which is the length of the package "abc".
        QCOMPARE(found.at(0).at(0).value<qint64>(), qint64(3));
        QCOMPARE(found.at(0).at(1).toString(), QStringLiteral("Vortan-Plaquette-20.00.02.00"));
        QCOMPARE(found.at(0).at(2).toString(), QStringLiteral("Faster printing."));
    } else if (outcome == QLatin1String("notFound")) {
        QCOMPARE(notFound.count(), 1);
    } else {
        QCOMPARE(error.count(), 1);
    }
}

void TestNovella::unreachableServiceReportsError()
{
    // Listening and closing again yields a port where, most likely, nobody answers, so the
    // connection is refused quickly. The number is read before close(), after which serverPort()
    // gives 0.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    setManifestUrl(QStringLiteral("http://127.0.0.1:%1/manifest.json").arg(port));
    // The host name follows the address just stored in the settings.
    QCOMPARE(NewVersionChecker::serviceHostName(), QStringLiteral("127.0.0.1"));

    NewVersionChecker checker;
    QSignalSpy error(&checker, &NewVersionChecker::error);
    QSignalSpy finished(&checker, &NewVersionChecker::finished);
    checker.checkNewVersion(kProduct);
    QVERIFY(finished.wait(60000));
    QCOMPARE(error.count(), 1);
}

void TestNovella::downloadKeepsPackageOnlyWhenDigestMatches_data()
{
    QTest::addColumn<QByteArray>("manifest");
    QTest::addColumn<bool>("kept");
    const QByteArray good = QCryptographicHash::hash(m_package, QCryptographicHash::Sha256);
    QByteArray wrong = good;
    // One flipped bit is enough to make the digest wrong while its length stays right.
    wrong[0] = char(wrong[0] ^ 1);
    // The address has no leading slash, so it resolves against the manifest's own:
    // /dl/manifest.json leads to /dl/pkg/new.bin.
    QTest::newRow("digest matches") << manifestJson("20.00.02.00", m_package, "pkg/new.bin") << true;
    QTest::newRow("digest differs") << manifestJson("20.00.02.00", m_package, "pkg/new.bin", -1, wrong) << false;
    // The digest is correct in this row and the next. The announced sizes are 199999 and 200001
    // for 200000 real bytes, so the size alone must cause the refusal.
    QTest::newRow("larger than announced")
        << manifestJson("20.00.02.00", m_package, "pkg/new.bin", m_package.size() - 1, good) << false;
    QTest::newRow("smaller than announced")
        << manifestJson("20.00.02.00", m_package, "pkg/new.bin", m_package.size() + 1, good) << false;
}

void TestNovella::downloadKeepsPackageOnlyWhenDigestMatches()
{
    QFETCH(QByteArray, manifest);
    QFETCH(bool, kept);
    m_http.setAnswer("/dl/manifest.json", {200, manifest, {}});
    m_http.setAnswer("/dl/pkg/new.bin", {200, m_package, {}});
    setManifestUrl(m_http.url(QStringLiteral("/dl/manifest.json")));
    // A stale installer never survives a new download.
    QFile stale(m_appDir.filePath(QStringLiteral("installer.exe")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("old installer");
    stale.close();

    DownloadWorker worker;
    QSignalSpy progress(&worker, &DownloadWorker::downloadProgress);
    QSignalSpy done(&worker, &DownloadWorker::downloadFinished);
    QSignalSpy error(&worker, &DownloadWorker::error);
    worker.startDownload(m_appDir.path(), QStringLiteral("Vortan-Plaquette-20.00.02.00"));
    // Waits for either ending, so a failure row does not run into the timeout.
    QTRY_VERIFY_WITH_TIMEOUT(done.count() + error.count() == 1, 60000);
    QCOMPARE(done.count(), kept ? 1 : 0);
    QFile installer(m_appDir.filePath(QStringLiteral("installer.exe")));
    QCOMPARE(installer.exists(), kept);
    // The partial file must be gone after success and failure alike.
    QVERIFY(!QFile::exists(m_appDir.filePath(QStringLiteral("installer.exe.part"))));
    if (kept) {
        QVERIFY(installer.open(QIODevice::ReadOnly));
        QCOMPARE(installer.readAll(), m_package);
        QVERIFY(!progress.isEmpty());
        // The last progress report has to reach the full 200000 bytes.
        QCOMPARE(progress.last().at(0).value<qint64>(), qint64(m_package.size()));
    }
}

void TestNovella::abortReportsOperationCanceled()
{
    // This manifest and its package are both valid and served, so the download would succeed if
    // the abort had no effect.
    m_http.setAnswer("/ab/manifest.json", {200, manifestJson("20.00.02.00", m_package, "/pkg/new.bin"), {}});
    setManifestUrl(m_http.url(QStringLiteral("/ab/manifest.json")));
    DownloadWorker worker;
    worker.abortDownload(); // nothing runs: nothing happens
    QSignalSpy error(&worker, &DownloadWorker::error);
    QSignalSpy done(&worker, &DownloadWorker::downloadFinished);
    worker.startDownload(m_appDir.path(), QStringLiteral("Vortan-Plaquette-20.00.02.00"));
    // The event loop has not run since the start, so the server has answered nothing yet and the
    // abort meets a request still under way.
    worker.abortDownload();
    QTRY_COMPARE_WITH_TIMEOUT(error.count(), 1, 60000);
    QCOMPARE(error.at(0).at(0).toString(), QStringLiteral("Operation canceled"));
    // Once its reply is gone, nothing is left that could finish the download.
    QTRY_VERIFY_WITH_TIMEOUT(!worker.isRunning() && worker.findChildren<QNetworkReply *>().isEmpty(), 60000);
    // Meaningful only after the wait above, since a reply still alive could finish the download
    // later.
    QCOMPARE(done.count(), 0);
    QVERIFY(!QFile::exists(m_appDir.filePath(QStringLiteral("installer.exe"))));
}

QTEST_GUILESS_MAIN(TestNovella)
#include "test_novella.moc"
