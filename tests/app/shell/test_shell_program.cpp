// The Plaquette program as real processes: single instance and hand-over,
// settings written on exit, the driver data purged at start, a stale lock
// after a crash, an unopenable database, and a start on a real X server.

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/stat.h>

namespace {
const char kHandedOver[] = "Handed-over card: ";
}

class Program
{
public:
    explicit Program(const QProcessEnvironment &env)
    {
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    void start(const QString &program, const QStringList &args) { process.start(program, args); }
    QString output()
    {
        text += QString::fromLocal8Bit(process.readAll());
        return text;
    }
    // Generous: a card being opened finishes before the signal is served.
    bool terminate(int timeoutMs = 180000)
    {
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        return process.waitForFinished(timeoutMs);
    }
    QProcess process;
    QString text;
};

class TestShellProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void secondInstanceHandsOverAndExits();
    void firstInstanceOpensItsOwnArgument();
    void staleLockAfterCrashIsTakenOver();
    void unopenableDatabaseNeverTouchesSettings();
    void startsOnRealXServer();
    void sessionEndDuringTheDeliveryEndsTheStart();

private:
    QProcessEnvironment environment() const;
    int runSecond(const QStringList &args);
    bool waitUntilListening(Program &first, int timeoutMs = 60000);
    QString iniValue(const QString &section, const QString &key);
    // A printer-driver hand-over entry of a job years old, under both roots
    // (which one the program reads depends on the rights it runs with).
    void plantStaleDriverJob();
    bool staleDriverJobLeft();

    QTemporaryDir m_root;
    QString m_appDir;
    QString m_runtime;
    QString m_config;
    QString m_program;
};

void TestShellProgram::initTestCase()
{
    QVERIFY(m_root.isValid());
    const QString installed = qEnvironmentVariable("PLAQUETTE_APP_DIR");
    QVERIFY(QFile::exists(installed + QStringLiteral("/Plaquette")));
    // A copy of the application directory, so the program's data files land
    // in the test's own place.
    m_appDir = m_root.filePath(QStringLiteral("app"));
    QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), installed, m_appDir}), 0);
    m_program = m_appDir + QStringLiteral("/Plaquette");
    m_runtime = m_root.filePath(QStringLiteral("runtime"));
    m_config = m_root.filePath(QStringLiteral("config"));
    QDir().mkpath(m_config);
}

void TestShellProgram::init()
{
    for (const QString &f : {QStringLiteral("PLDB.ac1"), QStringLiteral("Sconfig.ini"), QStringLiteral("language.dat")}) {
        QDir(m_appDir + QLatin1Char('/') + f).removeRecursively();
        QFile::remove(m_appDir + QLatin1Char('/') + f);
    }
    QDir(m_runtime).removeRecursively();
    QDir().mkpath(m_runtime);
    QFile::setPermissions(m_runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QProcessEnvironment TestShellProgram::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

bool TestShellProgram::waitUntilListening(Program &first, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        if (QFileInfo::exists(m_runtime + QStringLiteral("/PlaquetteOpenFile")))
            return true;
        if (first.process.state() == QProcess::NotRunning)
            return false;
        QTest::qWait(50);
    }
    return false;
}

int TestShellProgram::runSecond(const QStringList &args)
{
    QProcess second;
    second.setProcessEnvironment(environment());
    second.start(m_program, args);
    if (!second.waitForFinished(60000)) {
        second.kill();
        second.waitForFinished();
        return -1;
    }
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -2;
}

QString TestShellProgram::iniValue(const QString &section, const QString &key)
{
    // Read back with an independent INI reader.
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import configparser,sys; c=configparser.RawConfigParser(); c.optionxform=str; "
                             "c.read(sys.argv[1]); print(c.get(sys.argv[2], sys.argv[3]))"),
              m_appDir + QStringLiteral("/Sconfig.ini"), section, key});
    py.waitForFinished(10000);
    return py.exitCode() == 0 ? QString::fromUtf8(py.readAllStandardOutput()).trimmed() : QStringLiteral("<missing>");
}

namespace {
const char kStaleJob[] = "Card Printer/PL_Data/old card_20200101120000";
struct DriverRoot
{
    const char *file;
    const char *group;
};
const DriverRoot kDriverRoots[] = {
    {"HKEY_CURRENT_USER.ini", "PL"},
    {"HKEY_LOCAL_MACHINE.ini", "SYSTEM/CurrentControlSet/Control/Print/Printers"},
};
} // namespace

void TestShellProgram::plantStaleDriverJob()
{
    for (const DriverRoot &root : kDriverRoots) {
        QSettings store(m_config + QStringLiteral("/Plaquette/registry/") + QLatin1String(root.file),
                        QSettings::IniFormat);
        store.setIniCodec("UTF-8");
        store.beginGroup(QLatin1String(root.group) + QLatin1Char('/') + QLatin1String(kStaleJob));
        store.setValue(QStringLiteral("1_K_1"), QStringLiteral("old.bmp"));
        store.endGroup();
        store.sync();
        QCOMPARE(store.status(), QSettings::NoError);
    }
}

bool TestShellProgram::staleDriverJobLeft()
{
    for (const DriverRoot &root : kDriverRoots) {
        QSettings store(m_config + QStringLiteral("/Plaquette/registry/") + QLatin1String(root.file),
                        QSettings::IniFormat);
        store.setIniCodec("UTF-8");
        if (!store.contains(QLatin1String(root.group) + QLatin1Char('/') + QLatin1String(kStaleJob)
                            + QStringLiteral("/1_K_1")))
            return false;
    }
    return true;
}

void TestShellProgram::secondInstanceHandsOverAndExits()
{
    Program first(environment());
    first.start(m_program, {});
    QVERIFY2(waitUntilListening(first), qPrintable(first.output()));
    QVERIFY(QFile::exists(m_appDir + QStringLiteral("/PLDB.ac1")));

    const QString card = m_root.filePath(QStringLiteral("员工 card.plx"));
    QFile(card).open(QIODevice::WriteOnly);
    QElapsedTimer t;
    t.start();
    QCOMPARE(runSecond({card}), 0);
    QVERIFY(t.elapsed() >= 1000); // it waits for a restarting instance first
    QTRY_VERIFY_WITH_TIMEOUT(first.output().contains(QLatin1String(kHandedOver) + card), 60000);
    QVERIFY(!QFile::exists(m_runtime + QStringLiteral("/plaquette-handover.tmp")));

    // Nothing to hand over with no or two arguments: a later hand-over
    // arrives alone.
    QCOMPARE(runSecond({}), 0);
    QCOMPARE(runSecond({card, card}), 0);
    const QString marker = m_root.filePath(QStringLiteral("marker.plx"));
    QFile(marker).open(QIODevice::WriteOnly);
    QCOMPARE(runSecond({marker}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(first.output().contains(QLatin1String(kHandedOver) + marker), 60000);
    QCOMPARE(first.output().count(QLatin1String(kHandedOver)), 2);
    QVERIFY(first.process.state() == QProcess::Running);

    QVERIFY2(first.terminate(), qPrintable(first.output()));
    QCOMPARE(first.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.process.exitCode(), 0);
    QCOMPARE(iniValue(QStringLiteral("GROUP_SYSTEMSETTING"), QStringLiteral("Ss_IsRunFirstTime")),
             QStringLiteral("false"));
    QCOMPARE(iniValue(QStringLiteral("GROUP_SYSTEMSETTING"), QStringLiteral("Ss_IsDontShowUpdate")),
             QStringLiteral("false"));
    // A first start had no file: the read defaults are what it keeps, so the
    // design flags go out true and the title-menu lists empty (written, as
    // every key is).
    QCOMPARE(iniValue(QStringLiteral("GROUP_SYSTEMSETTING"), QStringLiteral("Ss_GridVisible")),
             QStringLiteral("true"));
    QCOMPARE(iniValue(QStringLiteral("GROUP_TITLE_MENU"), QStringLiteral("Menu_Settings")),
             QStringLiteral("@Invalid()"));
    QVERIFY(!QFile::exists(m_runtime + QStringLiteral("/plaquetteMutex.lock")));
}

void TestShellProgram::firstInstanceOpensItsOwnArgument()
{
    const QString card = m_root.filePath(QStringLiteral("own.plx"));
    QFile(card).open(QIODevice::WriteOnly);
    plantStaleDriverJob();
    {
        Program first(environment());
        first.start(m_program, {card});
        QVERIFY(waitUntilListening(first));
        // The start purged the driver's hand-over of old jobs before the
        // window was made.
        QVERIFY(!staleDriverJobLeft());
        QTRY_VERIFY_WITH_TIMEOUT(first.output().contains(QLatin1String(kHandedOver) + card), 60000);
        QVERIFY2(first.terminate(), qPrintable(first.output()));
        QCOMPARE(first.process.exitCode(), 0);
    }
    {
        // A missing file starts the program without opening anything. Its
        // own argument is handled before any hand-over, so once a later one
        // has arrived, the argument's turn is past.
        Program first(environment());
        first.start(m_program, {m_root.filePath(QStringLiteral("missing.plx"))});
        QVERIFY(waitUntilListening(first));
        QCOMPARE(runSecond({card}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(first.output().contains(QLatin1String(kHandedOver) + card), 60000);
        QCOMPARE(first.output().count(QLatin1String(kHandedOver)), 1);
        QVERIFY2(first.terminate(), qPrintable(first.output()));
        QCOMPARE(first.process.exitCode(), 0);
    }
}

void TestShellProgram::staleLockAfterCrashIsTakenOver()
{
    {
        Program crashed(environment());
        crashed.start(m_program, {});
        QVERIFY(waitUntilListening(crashed));
        crashed.process.kill();
        QVERIFY(crashed.process.waitForFinished(5000));
    }
    QVERIFY(QFile::exists(m_runtime + QStringLiteral("/plaquetteMutex.lock")));
    // The crashed instance left its socket file too; the next one replaces
    // it when it listens, and only then can a hand-over reach it.
    const QByteArray socketFile = QFile::encodeName(m_runtime + QStringLiteral("/PlaquetteOpenFile"));
    struct stat stale;
    QCOMPARE(::stat(socketFile.constData(), &stale), 0);
    Program next(environment());
    next.start(m_program, {});
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
        struct stat now;
        // A freed inode number can come back at once; the change time cannot.
        return ::stat(socketFile.constData(), &now) == 0
            && (now.st_ino != stale.st_ino || now.st_ctim.tv_sec != stale.st_ctim.tv_sec
                || now.st_ctim.tv_nsec != stale.st_ctim.tv_nsec);
    }()), 60000);
    QCOMPARE(next.process.state(), QProcess::Running);
    // It answers hand-overs, so it is the running instance now.
    const QString card = m_root.filePath(QStringLiteral("after-crash.plx"));
    QFile(card).open(QIODevice::WriteOnly);
    QCOMPARE(runSecond({card}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(next.output().contains(QLatin1String(kHandedOver) + card), 60000);
    QVERIFY2(next.terminate(), qPrintable(next.output()));
}

void TestShellProgram::unopenableDatabaseNeverTouchesSettings()
{
    // A directory where the database file belongs cannot be opened.
    QVERIFY(QDir(m_appDir).mkdir(QStringLiteral("PLDB.ac1")));
    plantStaleDriverJob();
    Program first(environment());
    first.start(m_program, {});
    QTRY_VERIFY_WITH_TIMEOUT(first.output().contains(QStringLiteral(":数据库连接错误")), 60000);
    // It waits in the warning box: no main window, no hand-over receiver,
    // and the settings file stays as it was.
    QCOMPARE(first.process.state(), QProcess::Running);
    QVERIFY(!QFileInfo::exists(m_runtime + QStringLiteral("/PlaquetteOpenFile")));
    QVERIFY(!QFile::exists(m_appDir + QStringLiteral("/Sconfig.ini")));
    first.process.kill();
    first.process.waitForFinished(5000);
    QVERIFY(!QFile::exists(m_appDir + QStringLiteral("/Sconfig.ini")));
    // A start that ends at the database purges nothing of the driver's data.
    QVERIFY(staleDriverJobLeft());
}

void TestShellProgram::startsOnRealXServer()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        QSKIP("Xvfb is not installed");
    QProcess server;
    server.setProcessChannelMode(QProcess::SeparateChannels);
    // -displayfd 1 writes the free display number it took to stdout.
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1280x800x24")});
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 60000);
    const QString display = QStringLiteral(":") + QString::fromLatin1(server.readLine()).trimmed();

    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display);
    {
        Program first(env);
        first.start(m_program, {});
        QVERIFY2(waitUntilListening(first), qPrintable(first.output()));

        // No window manager runs on this server, so nobody maximises the
        // window for it: it must still cover the screen, title bar on top.
        const QString shot = m_root.filePath(QStringLiteral("screen.png"));
        QImage screen;
        QProcessEnvironment grabEnv = env;
        grabEnv.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
            QProcess grab;
            grab.setProcessEnvironment(grabEnv);
            grab.start(qEnvironmentVariable("SCREEN_GRAB"), {shot});
            if (!grab.waitForFinished(10000) || grab.exitCode() != 0 || !screen.load(shot))
                return false;
            // Xvfb's bare root window is black.
            return screen.pixelColor(screen.width() - 2, screen.height() - 2) != QColor(Qt::black)
                && screen.pixelColor(2, screen.height() - 2) != QColor(Qt::black);
        }()), 60000);
        QCOMPARE(screen.size(), QSize(1280, 800));
        // The title bar's own background across the top, left to right.
        QCOMPARE(screen.pixelColor(2, 2), QColor(QStringLiteral("#fdfdfd")));
        QCOMPARE(screen.pixelColor(screen.width() / 2, 2), QColor(QStringLiteral("#fdfdfd")));
        // Its window buttons sit at the right end: something is drawn there.
        bool buttonDrawn = false;
        for (int x = screen.width() - 120; x < screen.width() && !buttonDrawn; ++x)
            for (int y = 2; y < 38 && !buttonDrawn; ++y)
                buttonDrawn = screen.pixelColor(x, y).lightness() < 128;
        QVERIFY(buttonDrawn);

        QVERIFY2(first.terminate(), qPrintable(first.output()));
        QCOMPARE(first.process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(first.process.exitCode() == 0, qPrintable(first.output()));
        QVERIFY(QFile::exists(m_appDir + QStringLiteral("/Sconfig.ini")));
    }
    server.terminate();
    server.waitForFinished(5000);
}

// A desktop ends the session while the start takes in a large template
// delivery: the program stops the delivery at its next template and ends
// without a window; every template is then either stored or still
// delivered, and the next start takes in the rest.
void TestShellProgram::sessionEndDuringTheDeliveryEndsTheStart()
{
    const int count = 4000;
    const QByteArray preview(16 << 10, 'x');
    QStringList all;
    for (int i = 0; i < count; ++i) {
        const QString folder = QStringLiteral("%1/Templates/User template/Bulk%2").arg(m_appDir).arg(i / 1000);
        QVERIFY(QDir().mkpath(folder));
        const QString name = QStringLiteral("bulk%1").arg(i, 4, 10, QLatin1Char('0'));
        QFile f(folder + QLatin1Char('/') + name + QStringLiteral(".plx"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<PlaquetteDoc version=\"5 Plaquette\" "
                "width=\"85.6\" height=\"54\" isLandscape=\"true\"><!-- " + preview + " --></PlaquetteDoc>\n");
        all << name;
    }
    const QString store = m_appDir + QStringLiteral("/PLDB.ac1");
    const auto query = [&store](const QString &sql) {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 30000"), store, sql});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    };
    const QString bulk = QStringLiteral("SELECT card_name FROM card_detail WHERE card_name LIKE 'bulk%' ORDER BY card_name;");
    const auto left = [this] {
        QStringList names;
        QDirIterator it(m_appDir + QStringLiteral("/Templates"), {QStringLiteral("bulk*.plx")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            names << QFileInfo(it.next()).completeBaseName();
        names.sort();
        return names;
    };

    Program first(environment());
    first.start(m_program, {});
    // Once the delivery's first hundred are committed.
    QTRY_VERIFY_WITH_TIMEOUT(
        (QFileInfo::exists(store) && query(QStringLiteral("SELECT count(*) FROM card_detail;")).toInt() >= 100)
            || first.process.state() == QProcess::NotRunning,
        120000);
    QVERIFY2(first.process.state() == QProcess::Running, qPrintable(first.output()));
    QVERIFY2(first.terminate(60000), qPrintable(first.output()));
    QCOMPARE(first.process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(first.process.exitCode() == 0, qPrintable(first.output()));
    // It never got as far as its window, which is what listens for hand-overs.
    QVERIFY(!QFileInfo::exists(m_runtime + QStringLiteral("/PlaquetteOpenFile")));
    QCOMPARE(query(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    const QString storedText = query(bulk);
    const QStringList stored = storedText.isEmpty() ? QStringList() : storedText.split(QLatin1Char('\n'));
    const QStringList remaining = left();
    QVERIFY2(!remaining.isEmpty(), "the delivery ended before the session did");
    QStringList both = stored + remaining;
    both.sort();
    QCOMPARE(both, all);

    // The next start takes in the rest, each template once.
    Program next(environment());
    next.start(m_program, {});
    QVERIFY2(waitUntilListening(next, 300000), qPrintable(next.output()));
    QVERIFY2(next.terminate(), qPrintable(next.output()));
    QCOMPARE(next.process.exitCode(), 0);
    QCOMPARE(query(bulk).split(QLatin1Char('\n')), all);
    QVERIFY(left().isEmpty());
}

QTEST_GUILESS_MAIN(TestShellProgram)
#include "test_shell_program.moc"
