// Port resolution and the queue check against a scheduler of the test's
// own: configuration, spool, socket and dummy backends in a temporary
// directory, one queue per kind of device URI. lpstat cross-checks the
// queue counts.
#include "encoding/printer/PrinterPortInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs a command line tool and returns stdout and stderr together. If it can't start or takes
// longer than a minute, the text is null and exitCode keeps what the caller put there, which is
// why initTestCase() presets it to -1.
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

// A private scheduler. start() lays out the tree, writes backends and configuration, launches the
// daemon and waits until it answers, returning an empty string or the reason it failed. The
// destructor stops the daemon before the members go, so the directory is removed only afterwards.
struct CupsServer
{
    // The socket lies below this directory, and a Unix socket path is limited to about a hundred
    // bytes, so the template has to stay short.
    QTemporaryDir dir{QStringLiteral("/tmp/pqports-XXXXXX")};
    QProcess cupsd;

    QString path(const QString& name) const { return dir.filePath(name); }
    QString socket() const { return path(QStringLiteral("run/cups.sock")); }

    QString start(const QStringList& backends)
    {
        for (const char* sub : {"conf", "spool", "cache", "run", "tmp", "log", "bin/backend"})
            QDir(dir.path()).mkpath(QString::fromLatin1(sub));
        // The temporary directory starts out open to its owner alone, while backends run as user
        // lp. Qt spells permissions as hex digits for owner, user, group and others, so 0x7755 is
        // rwxr-xr-x.
        for (const QString& d : {dir.path(), path(QStringLiteral("spool")), path(QStringLiteral("tmp")),
                                 path(QStringLiteral("run")), path(QStringLiteral("cache")), path(QStringLiteral("conf")),
                                 path(QStringLiteral("log")), path(QStringLiteral("bin")),
                                 path(QStringLiteral("bin/backend"))})
            QFile::setPermissions(d, QFileDevice::Permissions(0x7755));
        // The scheduler's own programs, and a dummy backend per scheme: the
        // queues are made but never print.
        for (const char* sub : {"filter", "cgi-bin", "daemon", "notifier", "monitor"})
            QFile::link(QStringLiteral("/usr/lib/cups/") + QLatin1String(sub), path(QStringLiteral("bin/") + QLatin1String(sub)));
        // The scheduler accepts a device URI only if its scheme has a backend here. Called without
        // arguments a backend lists devices, for usb the line: direct usb "Unknown" "Dummy". With
        // job arguments this one swallows the data and reports success.
        for (const QString& scheme : backends) {
            QFile b(path(QStringLiteral("bin/backend/") + scheme));
            if (!b.open(QIODevice::WriteOnly))
                return QStringLiteral("cannot write a backend");
            b.write("#!/bin/sh\nif [ $# -eq 0 ]; then echo \"direct " + scheme.toUtf8()
                    + " \\\"Unknown\\\" \\\"Dummy\\\"\"; exit 0; fi\ncat >/dev/null\nexit 0\n");
            b.close();
            QFile::setPermissions(b.fileName(), QFileDevice::Permissions(0x7755));
        }
        QFile conf(path(QStringLiteral("conf/cupsd.conf")));
        if (!conf.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write cupsd.conf");
        // Listens on the socket alone, with no network port. The policy requires no user, so
        // lpadmin, cupsdisable and cancel work without a password.
        conf.write(QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing Off\nDefaultAuthType None\n"
                                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                       .arg(socket())
                       .toUtf8());
        conf.close();
        QFile files(path(QStringLiteral("conf/cups-files.conf")));
        if (!files.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write cups-files.conf");
        // arg() replaces each %1 with the same directory, so state, logs and backends stay inside
        // it. Of these paths only DataDir points at installed files.
        files.write(QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/run\n"
                                   "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                   "PageLog %1/log/page_log\nServerBin %1/bin\nDataDir /usr/share/cups\n"
                                   "User lp\nGroup lp\nSystemGroup root\nFileDevice Yes\n")
                        .arg(dir.path())
                        .toUtf8());
        files.close();
        cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // -f keeps the daemon in the foreground. Otherwise it would detach, and QProcess would see
        // its child end at once and could no longer stop it.
        cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                    {QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("conf/cupsd.conf")),
                     QStringLiteral("-s"), path(QStringLiteral("conf/cups-files.conf"))});
        if (!cupsd.waitForStarted(30000))
            return QStringLiteral("cupsd did not start");
        // Set before the first lpstat: the tools started by run() inherit it and talk to this
        // scheduler instead of the system's.
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        // Also ends when the daemon has died, so a bad configuration fails quickly rather than
        // after a minute. The check below tells the two apart and passes on the daemon's output.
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
};

// The default maker and model are those in the URI of Usb_Serial, where Card%20Printer decodes to
// Card Printer, so most callers vary only node and serial.
PrinterUsbInterface usbInterface(const QString& node, const QString& serial, const QString& maker = QStringLiteral("Vortan"),
                                 const QString& model = QStringLiteral("Card Printer"))
{
    PrinterUsbInterface i;
    i.node = node;
    i.serial = serial;
    i.manufacturer = maker;
    i.model = model;
    return i;
}

} // namespace

class TestPortInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void portBySchemeOfTheDeviceUri_data();
    void portBySchemeOfTheDeviceUri();
    void everyInterfaceIsExamined();
    void presentPrinterThatCannotBeOpened();
    void systemListWithoutPrinters();
    void queueCountsActiveJobs();

private:
    // Created in initTestCase() only after the check for cupsd, then shared by the tests until
    // this object goes. node names an ordinary file inside nodes that can be opened, as the device
    // node of a printer would be.
    std::unique_ptr<CupsServer> server;
    QTemporaryDir nodes;
    QString node;
};

void TestPortInfo::initTestCase()
{
    if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd")))
        QSKIP("cups-daemon is not installed");
    server = std::make_unique<CupsServer>();
    const QString error = server->start({QStringLiteral("usb"), QStringLiteral("parallel"), QStringLiteral("serial"),
                                         QStringLiteral("vtnet"), QStringLiteral("socket")});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<QPair<QString, QString>> queues = {
        {QStringLiteral("Usb_Serial"), QStringLiteral("usb://Vortan/Card%20Printer?serial=S1")},
        {QStringLiteral("Usb_Absent"), QStringLiteral("usb://Vortan/Card%20Printer?serial=S2")},
        {QStringLiteral("Usb_Model"), QStringLiteral("usb://Vortan/Card%20Printer")},
        {QStringLiteral("Usb_OtherModel"), QStringLiteral("usb://Vortan/Other")},
        {QStringLiteral("Parallel"), QStringLiteral("parallel:/dev/lp0")},
        {QStringLiteral("Serial"), QStringLiteral("serial:/dev/ttyS0?baud=9600")},
        {QStringLiteral("MakerNet"), QStringLiteral("vtnet://10.1.2.3")},
        {QStringLiteral("Socket"), QStringLiteral("socket://127.0.0.1:9100")},
    };
    // -E after -p enables the queue and lets it accept jobs, which queueCountsActiveJobs() needs.
    for (const auto& q : queues) {
        int code = -1;
        const QString out = run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), q.first, QStringLiteral("-v"), q.second,
                                                             QStringLiteral("-E")}, &code);
        QVERIFY2(code == 0, qPrintable(q.first + QStringLiteral(": ") + out));
    }
    node = nodes.filePath(QStringLiteral("lp0"));
    QFile f(node);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

void TestPortInfo::cleanup()
{
    // Back to the machine's own list after each test and data row. systemListWithoutPrinters()
    // sets no lister and depends on this.
    PrinterPortInfo::setInterfaceLister(nullptr);
}

// port is the URI expected in the second argument even when the answer is false: an absent USB
// printer and the parallel, serial and vtnet queues still report theirs. The socket queue, an
// unknown queue and an empty name leave it empty.
void TestPortInfo::portBySchemeOfTheDeviceUri_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("port");
    QTest::newRow("usb, present by serial") << "Usb_Serial" << true << "usb://Vortan/Card%20Printer?serial=S1";
    QTest::newRow("usb, absent") << "Usb_Absent" << false << "usb://Vortan/Card%20Printer?serial=S2";
    QTest::newRow("usb, present by maker and model") << "Usb_Model" << true << "usb://Vortan/Card%20Printer";
    QTest::newRow("usb, other model") << "Usb_OtherModel" << false << "usb://Vortan/Other";
    QTest::newRow("parallel") << "Parallel" << false << "parallel:/dev/lp0";
    QTest::newRow("serial") << "Serial" << false << "serial:/dev/ttyS0?baud=9600";
    QTest::newRow("maker's network backend") << "MakerNet" << false << "vtnet://10.1.2.3";
    QTest::newRow("other local backend") << "Socket" << false << QString();
    QTest::newRow("unknown queue") << "NoSuchQueue" << false << QString();
    QTest::newRow("no name") << "" << false << QString();
}

void TestPortInfo::portBySchemeOfTheDeviceUri()
{
    QFETCH(QString, queue);
    QFETCH(bool, usable);
    QFETCH(QString, port);
    const QString n = node;
    // The first entry is a near miss: its node doesn't exist, its serial is S9 and its model is
    // Card Printer X. Matching Usb_Model by prefix could settle on it and fail. For Usb_Absent the
    // second entry agrees in maker and model, but its serial is S1, not S2, so the answer is
    // false.
    PrinterPortInfo::setInterfaceLister([n] {
        return QList<PrinterUsbInterface>{usbInterface(n + QStringLiteral(".x"), QStringLiteral("S9"), QStringLiteral("Vortan"),
                                                       QStringLiteral("Card Printer X")),
                                          usbInterface(n, QStringLiteral("S1"))};
    });
    QString out;
    QCOMPARE(PrinterPortInfo::resolve(queue, &out), usable);
    QCOMPARE(out, port);
}

void TestPortInfo::everyInterfaceIsExamined()
{
    // Ten others first: the printer at the eleventh place is still found,
    // and without it the search is false, not true.
    QList<PrinterUsbInterface> others;
    // All share the node that opens, so only the serial can rule them out.
    for (int i = 0; i < 10; ++i)
        others << usbInterface(node, QStringLiteral("OTHER%1").arg(i));
    PrinterPortInfo::setInterfaceLister([others] { return others; });
    QString out;
    QVERIFY(!PrinterPortInfo::resolve(QStringLiteral("Usb_Serial"), &out));
    QCOMPARE(out, QStringLiteral("usb://Vortan/Card%20Printer?serial=S1"));
    const QList<PrinterUsbInterface> eleven = others + QList<PrinterUsbInterface>{usbInterface(node, QStringLiteral("S1"))};
    PrinterPortInfo::setInterfaceLister([eleven] { return eleven; });
    QVERIFY(PrinterPortInfo::resolve(QStringLiteral("Usb_Serial"), &out));
}

void TestPortInfo::presentPrinterThatCannotBeOpened()
{
    // Serial S1 matches as in the usable row of the data test; only the node is missing. Being
    // listed isn't enough, yet the URI is still reported.
    const QString gone = nodes.filePath(QStringLiteral("no-such-node"));
    PrinterPortInfo::setInterfaceLister([gone] { return QList<PrinterUsbInterface>{usbInterface(gone, QStringLiteral("S1"))}; });
    QString out;
    QVERIFY(!PrinterPortInfo::resolve(QStringLiteral("Usb_Serial"), &out));
    QCOMPARE(out, QStringLiteral("usb://Vortan/Card%20Printer?serial=S1"));
}

void TestPortInfo::systemListWithoutPrinters()
{
    // udev of this machine: whatever it lists, no printer has serial S2.
    QString out;
    QVERIFY(!PrinterPortInfo::resolve(QStringLiteral("Usb_Absent"), &out));
}

void TestPortInfo::queueCountsActiveJobs()
{
    const QString queue = QStringLiteral("Usb_Serial");
    QCOMPARE(printerQueueJobCount(queue), 0);
    QVERIFY(isPrinterQueueEmpty(queue));
    int code = -1;
    // A disabled queue still accepts jobs but doesn't start them. Otherwise the dummy backend
    // could finish the job before it is counted.
    run(QStringLiteral("cupsdisable"), {queue}, &code);
    QCOMPARE(code, 0);
    QFile job(nodes.filePath(QStringLiteral("card.txt")));
    QVERIFY(job.open(QIODevice::WriteOnly));
    job.write("card\n");
    job.close();
    const QString out = run(QStringLiteral("lp"), {QStringLiteral("-d"), queue, QStringLiteral("-o"), QStringLiteral("raw"),
                                                   job.fileName()}, &code);
    QVERIFY2(code == 0, qPrintable(out));
    QCOMPARE(printerQueueJobCount(queue), 1);
    QVERIFY(!isPrinterQueueEmpty(queue));
    QCOMPARE(run(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue}).trimmed().split(QLatin1Char('\n')).size(), 1);
    run(QStringLiteral("cancel"), {QStringLiteral("-a"), queue}, &code);
    // Polled, since the count may lag behind the cancel command.
    QTRY_COMPARE_WITH_TIMEOUT(printerQueueJobCount(queue), 0, 60000);
    QVERIFY(isPrinterQueueEmpty(queue));
    QVERIFY(run(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue}).trimmed().isEmpty());
    // A queue that vanished is unreadable, not empty.
    QCOMPARE(printerQueueJobCount(QStringLiteral("NoSuchQueue")), -1);
    // The count of -1 must not pass for an empty queue, or a caller waiting for it to drain would
    // take an error as done.
    QVERIFY(!isPrinterQueueEmpty(QStringLiteral("NoSuchQueue")));
}

QTEST_MAIN(TestPortInfo)
#include "tst_port_info.moc"
