/*
 * Checks how overlay jobs are stored under a printer's registry key and in a directory per job,
 * and how old ones are purged. Tests write through the store, then read back through a separate
 * registry handle, the file system or, once, Python. Each test builds a PrintEnvironment first,
 * because the temporary directory, registry files and overlay directory it sets decide every path
 * used afterwards. That object also restores the global settings at the end, so the tests do not
 * depend on their order.
 */
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include "print_fixture.h"
#include "printing/PrinterDriverOverlayStore.h"
#include "winsys/registry.h"

class TestOverlayStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valuesAsTheDriverReadsThem();
    void purgeByLastStamp();
    void privateDirectories();
    // Qt Test pairs this slot with the next one by its name and the _data suffix, so both must be
    // renamed together.
    void rootFollowsTheProgramSetting_data();
    void rootFollowsTheProgramSetting();
    void backslashStaysInOneGroup();
};

void TestOverlayStore::valuesAsTheDriverReadsThem()
{
    PrintEnvironment env;
    const QString job = QStringLiteral("Staff card_20210304050607");
    {
        // The inner scope ends the store's life before the key is opened again for reading.
        PrinterDriverOverlayStore store(QStringLiteral("Card Printer"), job);
        store.setPageOverlay(2, QStringLiteral("U"), 1, PrinterDriverOverlayStore::jobDirectory(job) + QStringLiteral("/2_U_1.bmp"));
    }
    // The driver's form has backslashes throughout: a temporary path /tmp/x is expected as \tmp\x.
    const QString expectedDir = PrinterDriverOverlayStore::driverPath(QDir::tempPath()) + QStringLiteral("\\Plaquette\\Overlayers\\") + job;
    QVERIFY(expectedDir.contains(QLatin1Char('\\')));
    QVERIFY(!expectedDir.contains(QLatin1Char('/')));

    auto key = winsys::RegistryStore::open(PrinterDriverOverlayStore::keyPath(QStringLiteral("Card Printer"), job));
    QVERIFY(key);
    QCOMPARE(key->value(QStringLiteral("Overlayer_Dir")).toString(), expectedDir);
    QCOMPARE(key->value(QStringLiteral("2_U_1")).toString(), expectedDir + QStringLiteral("\\2_U_1.bmp"));
    // PrintEnvironment leaves this flag as it finds it, so the test takes either root and expects
    // the matching key.
    const bool admin = Tools::runningAsAdministrator;
    QCOMPARE(PrinterDriverOverlayStore::keyPath(QStringLiteral("Card Printer"), job),
             admin ? QStringLiteral("HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\Card Printer\\PL_Data\\") + job
                   : QStringLiteral("HKEY_CURRENT_USER\\PL\\Card Printer\\PL_Data\\") + job);

    // The file as another reader sees it: Python's INI reader, with the
    // store's escapes undone, gives the same bytes.
    const QString file = winsys::RegistryStore::rootFile(admin ? QStringLiteral("HKEY_LOCAL_MACHINE") : QStringLiteral("HKEY_CURRENT_USER"));
    // Setting optionxform to str keeps the case of the keys, which configparser would otherwise
    // lower. The replace call turns each doubled backslash into one, and only the part of the key
    // after its last backslash is printed, percent-decoded.
    const QString script = QStringLiteral(
        "import configparser,sys,urllib.parse\n"
        "c=configparser.RawConfigParser()\nc.optionxform=str\nc.read(sys.argv[1],encoding='utf-8')\n"
        "for s in c.sections():\n"
        "  for k,v in c[s].items():\n"
        "    if k.endswith('Overlayer_Dir') or k.endswith('2_U_1'):\n"
        "      v=v.strip('\"').replace('\\\\\\\\','\\\\')\n"
        "      print(urllib.parse.unquote(k.split('\\\\')[-1])+'='+v)\n");
    const QString out = runTool(QStringLiteral("python3"), {QStringLiteral("-c"), script, file});
    QVERIFY2(out.contains(QStringLiteral("Overlayer_Dir=") + expectedDir + QLatin1Char('\n')), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("2_U_1=") + expectedDir + QStringLiteral("\\2_U_1.bmp\n")), qPrintable(out));
}

void TestOverlayStore::purgeByLastStamp()
{
    PrintEnvironment env;
    // A fixed time makes the limit exact. The stamps of old and kept are two seconds apart around
    // midnight, but their dates, the 14th and the 15th, lie 3 and 2 days before the 17th, so only
    // the first is purged.
    const QDateTime now(QDate(2026, 12, 17), QTime(12, 0));
    const QString old = QStringLiteral("old_20261214235959");      // 3 calendar days
    const QString kept = QStringLiteral("kept_20261215000001");    // 2 calendar days
    const QString split = QStringLiteral("a_b_20261201080000");    // purged by its last part
    const QString unreadable = QStringLiteral("card_2026x");
    const QString linked = QStringLiteral("link_20261101000000");
    for (const QString& job : {old, kept, split, unreadable, linked}) {
        PrinterDriverOverlayStore store(QStringLiteral("P1"), job);
        // The directory is made for the linked job too, but its result is not required there,
        // since a link replaces it below.
        QVERIFY(PrinterDriverOverlayStore::makePrivateDirectory(PrinterDriverOverlayStore::jobDirectory(job)) || job == linked);
    }
    { PrinterDriverOverlayStore store(QStringLiteral("P2"), old); }
    // With a file inside, the purge has to remove directories that are not empty, and the kept one
    // can be checked for its content.
    for (const QString& job : {old, kept, split}) {
        QFile f(PrinterDriverOverlayStore::jobDirectory(job) + QStringLiteral("/1_U_1.bmp"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A planted link in place of a job directory: its target must survive.
    QDir().mkpath(env.path(QStringLiteral("victim")));
    QFile precious(env.path(QStringLiteral("victim/precious.txt")));
    QVERIFY(precious.open(QIODevice::WriteOnly));
    precious.write("keep");
    precious.close();
    // The name must be free first, as QFile::link fails on an existing one.
    QDir(PrinterDriverOverlayStore::jobDirectory(linked)).removeRecursively();
    QVERIFY(QFile::link(env.path(QStringLiteral("victim")), PrinterDriverOverlayStore::jobDirectory(linked)));

    cleanupDriverOverlayKeys(now);

    auto root = winsys::RegistryStore::open(PrinterDriverOverlayStore::rootPath());
    root->beginGroup(QStringLiteral("P1/PL_Data"));
    QStringList left = root->childGroups();
    left.sort();
    // The linked job's key is gone as well, while a name without a readable stamp stays. Sorting
    // puts card before kept.
    QCOMPARE(left, (QStringList{unreadable, kept}));
    root->endGroup();
    root->beginGroup(QStringLiteral("P2/PL_Data"));
    // The same old job under a second printer shows that the purge goes through the printers, not
    // just the first.
    QCOMPARE(root->childGroups(), QStringList());
    root->endGroup();
    QVERIFY(!QFileInfo::exists(PrinterDriverOverlayStore::jobDirectory(old)));
    QVERIFY(!QFileInfo::exists(PrinterDriverOverlayStore::jobDirectory(split)));
    QVERIFY(QFileInfo::exists(PrinterDriverOverlayStore::jobDirectory(kept) + QStringLiteral("/1_U_1.bmp")));
    QVERIFY(QFileInfo::exists(PrinterDriverOverlayStore::jobDirectory(unreadable)));
    // Asks about the link itself; exists() would follow it to its target.
    QVERIFY(!QFileInfo(PrinterDriverOverlayStore::jobDirectory(linked)).isSymLink());
    QVERIFY(QFileInfo::exists(env.path(QStringLiteral("victim/precious.txt"))));
}

void TestOverlayStore::privateDirectories()
{
    PrintEnvironment env;
    const QString job = PrinterDriverOverlayStore::jobDirectory(QStringLiteral("j_20260101000000"));
    QVERIFY(PrinterDriverOverlayStore::makePrivateDirectory(job));
    // The parent directory must be as closed to group and others as the job's own, so both are
    // checked.
    for (const QString& dir : {QDir::tempPath() + QStringLiteral("/Plaquette"), job})
        QCOMPARE(QFileInfo(dir).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
                 QFileDevice::Permissions());

    // A link planted where the program's directory goes is refused.
    PrintEnvironment other;
    // The second environment has moved TMPDIR, so tempPath() now lies inside it and has no
    // Plaquette directory yet. Destructors run in reverse order, which brings back the first
    // environment's settings before the original ones.
    QDir().mkpath(other.path(QStringLiteral("elsewhere")));
    QVERIFY(QFile::link(other.path(QStringLiteral("elsewhere")), QDir::tempPath() + QStringLiteral("/Plaquette")));
    QVERIFY(!PrinterDriverOverlayStore::makePrivateDirectory(PrinterDriverOverlayStore::jobDirectory(QStringLiteral("j"))));
    // Refusing is not enough: nothing may have been created through the link.
    QVERIFY(QDir(other.path(QStringLiteral("elsewhere"))).isEmpty());
}

void TestOverlayStore::rootFollowsTheProgramSetting_data()
{
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("otherRoot");
    const QString machine = QStringLiteral("HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Print\\Printers");
    const QString user = QStringLiteral("HKEY_CURRENT_USER\\PL");
    QTest::newRow("administrator") << true << machine << user;
    QTest::newRow("user") << false << user << machine;
}

void TestOverlayStore::rootFollowsTheProgramSetting()
{
    // The program's start-up answer decides, whoever the process runs as.
    QFETCH(bool, admin);
    QFETCH(QString, root);
    QFETCH(QString, otherRoot);
    PrintEnvironment env;
    // Set only after the environment has saved the old value, so that its destructor can restore
    // it for the next row.
    Tools::runningAsAdministrator = admin;
    const QString old = QStringLiteral("old_20261201000000");
    { PrinterDriverOverlayStore store(QStringLiteral("P"), old); }
    QCOMPARE(PrinterDriverOverlayStore::rootPath(), root);
    QCOMPARE(PrinterDriverOverlayStore::keyPath(QStringLiteral("P"), old), root + QStringLiteral("\\P\\PL_Data\\") + old);
    // A job of the other root is not the purge's to remove.
    {
        // Written directly, because the store would use the root chosen by the flag. The job has
        // the same name and is 16 days old, so only its root can spare it.
        auto other = winsys::RegistryStore::open(otherRoot + QStringLiteral("\\P\\PL_Data\\") + old);
        QVERIFY(other);
        // The INI file has no empty groups, so a value is needed for the job to be listed.
        other->setValue(QStringLiteral("Overlayer_Dir"), QStringLiteral("x"));
    }
    cleanupDriverOverlayKeys(QDateTime(QDate(2026, 12, 17), QTime(12, 0)));
    auto mine = winsys::RegistryStore::open(root + QStringLiteral("\\P\\PL_Data"));
    QCOMPARE(mine->childGroups(), QStringList());
    auto theirs = winsys::RegistryStore::open(otherRoot + QStringLiteral("\\P\\PL_Data"));
    QCOMPARE(theirs->childGroups(), QStringList{old});
}

void TestOverlayStore::backslashStaysInOneGroup()
{
    PrintEnvironment env;
    // A backslash separates registry key levels, so unchanged this name would become group a with
    // b_20210304050607 inside it. The store is expected to write a_b_20210304050607 instead.
    const QString job = QStringLiteral("a\\b_20210304050607");
    {
        PrinterDriverOverlayStore store(QStringLiteral("P"), job);
        store.setPageOverlay(1, QStringLiteral("U"), 1, QStringLiteral("/x/1_U_1.bmp"));
    }
    auto data = winsys::RegistryStore::open(PrinterDriverOverlayStore::rootPath() + QStringLiteral("\\P\\PL_Data"));
    QCOMPARE(data->childGroups(), QStringList{QStringLiteral("a_b_20210304050607")});
    data->beginGroup(QStringLiteral("a_b_20210304050607"));
    QCOMPARE(data->childGroups(), QStringList());
    QCOMPARE(data->value(QStringLiteral("1_U_1")).toString(), QStringLiteral("\\x\\1_U_1.bmp"));
}

QTEST_MAIN(TestOverlayStore)
#include "tst_overlay_store.moc"
