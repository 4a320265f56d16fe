#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "printspool/PrinterSettings.h"
#include "printspool/Spooler.h"

namespace {

QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return QString();
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAll());
}

// A scheduler of the test's own: configuration, spool and socket in a
// temporary directory, no network listener, stopped with the test.
struct CupsServer
{
    QTemporaryDir dir{QStringLiteral("/tmp/pqcups-XXXXXX")};
    QProcess cupsd;

    QString path(const QString& name) const { return dir.filePath(name); }
    QString socket() const { return path(QStringLiteral("run/cups.sock")); }

    QString start()
    {
        for (const char* sub : {"conf", "spool", "cache", "run", "tmp", "log"})
            QDir(dir.path()).mkpath(QString::fromLatin1(sub));
        // The filters run as lp: the spool tree must be reachable.
        for (const QString& d : {dir.path(), path(QStringLiteral("spool")), path(QStringLiteral("tmp")),
                                 path(QStringLiteral("run")), path(QStringLiteral("cache")), path(QStringLiteral("conf")),
                                 path(QStringLiteral("log"))})
            QFile::setPermissions(d, QFileDevice::Permissions(0x7755));
        QFile conf(path(QStringLiteral("conf/cupsd.conf")));
        if (!conf.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write cupsd.conf");
        conf.write(QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing Off\nDefaultAuthType None\n"
                                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                       .arg(socket())
                       .toUtf8());
        conf.close();
        QFile files(path(QStringLiteral("conf/cups-files.conf")));
        if (!files.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write cups-files.conf");
        files.write(QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/run\n"
                                   "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                   "PageLog %1/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                   "User lp\nGroup lp\nSystemGroup root\nFileDevice Yes\n")
                        .arg(dir.path())
                        .toUtf8());
        files.close();
        cupsd.setProcessChannelMode(QProcess::MergedChannels);
        cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                    {QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("conf/cupsd.conf")),
                     QStringLiteral("-s"), path(QStringLiteral("conf/cups-files.conf"))});
        if (!cupsd.waitForStarted(30000))
            return QStringLiteral("cupsd did not start");
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        const bool up = QTest::qWaitFor([this] {
            return cupsd.state() != QProcess::Running
                || run(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains(QStringLiteral("is running"));
        }, 60000);
        if (!up || cupsd.state() != QProcess::Running)
            return QStringLiteral("cupsd: ") + QString::fromUtf8(cupsd.readAll());
        return QString();
    }

    ~CupsServer()
    {
        if (cupsd.state() == QProcess::NotRunning)
            return;
        cupsd.terminate();
        if (!cupsd.waitForFinished(30000)) {
            cupsd.kill();
            cupsd.waitForFinished(10000);
        }
    }

    // The not-completed jobs of a queue, as the scheduler reports them.
    QString jobAttributes(const QString& queue) const
    {
        QFile test(path(QStringLiteral("jobs.test")));
        if (test.open(QIODevice::WriteOnly)) {
            test.write("{\n OPERATION Get-Jobs\n GROUP operation-attributes-tag\n"
                       " ATTR charset attributes-charset utf-8\n ATTR naturalLanguage attributes-natural-language en\n"
                       " ATTR uri printer-uri $uri\n ATTR name requesting-user-name root\n"
                       " ATTR keyword which-jobs not-completed\n ATTR keyword requested-attributes all\n"
                       " STATUS successful-ok\n DISPLAY copies\n DISPLAY print-black-panel\n}\n");
            test.close();
        }
        QString encoded = socket();
        encoded.replace(QLatin1Char('/'), QStringLiteral("%2F"));
        return run(QStringLiteral("ipptool"), {QStringLiteral("-tv"), QStringLiteral("ipp://%1/printers/%2").arg(encoded, queue),
                                               path(QStringLiteral("jobs.test"))});
    }
};

} // namespace

class TestPrintSpool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void destinationsByName();
    void stoppedQueueHoldsThePoll();
    void jobOptionsReachTheScheduler();
    void rejectingQueue();

private:
    std::unique_ptr<CupsServer> server;
};

void TestPrintSpool::initTestCase()
{
    if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd")))
        QSKIP("cups-daemon is not installed");
    server = std::make_unique<CupsServer>();
    const QString error = server->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QString& queue : {QStringLiteral("Card_A"), QStringLiteral("Card_B")}) {
        int code = -1;
        const QString out = run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-v"),
                                                             QStringLiteral("file:///dev/null"), QStringLiteral("-E")}, &code);
        QVERIFY2(code == 0, qPrintable(out));
    }
}

void TestPrintSpool::destinationsByName()
{
    printspool::CupsSpooler spooler;
    QStringList listed = run(QStringLiteral("lpstat"), {QStringLiteral("-e")}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    listed.sort();
    QCOMPARE(spooler.printerNames(), listed);
    QCOMPARE(listed, (QStringList{QStringLiteral("Card_A"), QStringLiteral("Card_B")}));

    QString error;
    QVERIFY(spooler.open(QStringLiteral("Card_A"), &error));
    QVERIFY(!spooler.open(QStringLiteral("No_Such_Queue"), &error));
    QVERIFY(!error.isEmpty());

    printspool::DevMode mode;
    QVERIFY(spooler.settings(QStringLiteral("Card_A"), &mode));
    QCOMPARE(mode.dmCopies, qint16(1));
    QVERIFY(mode.dmFields & printspool::DevMode::FieldCopies);
    QVERIFY(!mode.options.contains(QStringLiteral("device-uri")));
    QVERIFY(!spooler.settings(QStringLiteral("No_Such_Queue"), &mode));
    // A raw queue names no resolution; the program then prints at 300 dpi.
    QCOMPARE(spooler.resolution(QStringLiteral("Card_A")), 0);
}

void TestPrintSpool::stoppedQueueHoldsThePoll()
{
    printspool::CupsSpooler spooler;
    run(QStringLiteral("cupsdisable"), {QStringLiteral("Card_B")});
    QFile file(server->path(QStringLiteral("page.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("card\n");
    file.close();
    QCOMPARE(spooler.queuedJobCount(QStringLiteral("Card_B")), 0);
    run(QStringLiteral("lp"), {QStringLiteral("-d"), QStringLiteral("Card_B"), file.fileName()});
    QCOMPARE(spooler.queuedJobCount(QStringLiteral("Card_B")), 1);
    run(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("Card_B")});
    QTRY_COMPARE_WITH_TIMEOUT(spooler.queuedJobCount(QStringLiteral("Card_B")), 0, 30000);
    QCOMPARE(spooler.queuedJobCount(QStringLiteral("No_Such_Queue")), -1);
}

void TestPrintSpool::jobOptionsReachTheScheduler()
{
    // The queue is stopped, so the job waits there to be read back.
    run(QStringLiteral("cupsdisable"), {QStringLiteral("Card_B")});
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QStringLiteral("Card_B"));
    QCOMPARE(printer.printerName(), QStringLiteral("Card_B"));
    printspool::DevMode mode;
    mode.dmCopies = 2;
    mode.blackPanel = false;
    printspool::applyToPrinter(&mode, &printer);
    QVERIFY(!printspool::blackCheck(&printer));
    QPainter painter;
    QVERIFY(painter.begin(&printer));
    painter.drawRect(QRectF(10, 10, 100, 50));
    QVERIFY(painter.end());
    const QString attributes = server->jobAttributes(QStringLiteral("Card_B"));
    QVERIFY2(attributes.contains(QStringLiteral("copies (integer) = 2")), qPrintable(attributes));
    QVERIFY2(attributes.contains(QStringLiteral("print-black-panel (keyword) = false"))
                 || attributes.contains(QStringLiteral("print-black-panel (boolean) = false")),
             qPrintable(attributes));
    run(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("Card_B")});
}

void TestPrintSpool::rejectingQueue()
{
    run(QStringLiteral("cupsreject"), {QStringLiteral("Card_A")});
    printspool::CupsSpooler spooler;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QStringLiteral("Card_A"));
    QPainter painter;
    QVERIFY(painter.begin(&printer));
    painter.drawRect(QRectF(10, 10, 100, 50));
    // The painter calls the job done; the scheduler's answer says otherwise.
    QVERIFY(painter.end());
    QVERIFY2(printspool::lastSubmissionError().contains(QStringLiteral("not accepting jobs")),
             qPrintable(printspool::lastSubmissionError()));
    // Nothing was queued.
    QCOMPARE(spooler.queuedJobCount(QStringLiteral("Card_A")), 0);
    int code = 0;
    const QString out = run(QStringLiteral("lp"), {QStringLiteral("-d"), QStringLiteral("Card_A"), QStringLiteral("/dev/null")}, &code);
    QVERIFY(code != 0);
    QVERIFY2(out.contains(QStringLiteral("not accepting")), qPrintable(out));
}

QTEST_MAIN(TestPrintSpool)
#include "test_printspool.moc"
