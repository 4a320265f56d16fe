// The application directory runs when copied anywhere: every program and
// library in it finds the others through run paths relative to itself, the
// copy starts (offscreen) and takes in the template delivery, and
// `cmake --install` lays out the same directory under a prefix.
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {
// Both directories come from the environment, so the variables have to be set before the test is
// started.
QString appDir() { return qEnvironmentVariable("PLAQUETTE_APP_DIR"); }
QString buildDir() { return qEnvironmentVariable("PLAQUETTE_BUILD_DIR"); }

// Files a run of the program writes beside itself, and the delivery it
// consumes.
bool writtenByARun(const QString &relative)
{
    // Anchored at both ends and matched against the path relative to the root: "logs/a.txt"
    // matches, "lib/config.ini" does not.
    static const QRegularExpression runtime(
        QStringLiteral("^(PLDB\\.ac1.*|Sconfig\\.ini|config\\.ini|language\\.dat|languageSetup\\.txt|logs/.*|tmp/.*|"
                       "Templates/.*)$"));
    return runtime.match(relative).hasMatch();
}

// Relative paths in sorted order, so the lists of two different roots can be compared directly.
// Hidden files are included, and withDelivery set to false leaves out what writtenByARun matches.
QStringList filesBelow(const QString &root, bool withDelivery)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(root).relativeFilePath(it.next());
        if (withDelivery || !writtenByARun(relative))
            files << relative;
    }
    files.sort();
    return files;
}

bool isElf(const QString &path)
{
    // Compares the four magic bytes. The literal is split because "\x7fE" would take the E as
    // another hex digit. A file that cannot be opened counts as not ELF.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray("\x7f" "ELF", 4);
}

// Returns standard output and errors in one text and waits up to ten minutes. A crashed program
// gives the exit code -1.
QString run(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(600000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAll());
}

// Each ELF file's run path names only places relative to itself, and the
// dynamic loader resolves nothing into the build tree.
void checkSelfContained(const QString &root)
{
    int elves = 0;
    // Captures the list between the brackets: "(RUNPATH) Library runpath: [$ORIGIN/lib]" gives
    // "$ORIGIN/lib".
    const QRegularExpression runPath(QStringLiteral("\\((?:RUNPATH|RPATH)\\)\\s+Library (?:runpath|rpath): \\[(.*)\\]"));
    for (const QString &relative : filesBelow(root, false)) {
        const QString path = root + QLatin1Char('/') + relative;
        if (!isElf(path))
            continue;
        ++elves;
        const QString dynamic = run(QStringLiteral("readelf"), {QStringLiteral("-d"), path});
        for (auto m = runPath.globalMatch(dynamic); m.hasNext();) {
            for (const QString &entry : m.next().captured(1).split(QLatin1Char(':'), Qt::SkipEmptyParts))
                QVERIFY2(entry.startsWith(QLatin1String("$ORIGIN")) || entry.startsWith(QLatin1String("/usr/")),
                         qPrintable(relative + ": " + entry));
        }
        const QString loaded = run(QStringLiteral("ldd"), {path});
        static const QRegularExpression resolved(QStringLiteral("=> (\\S+)"));
        for (auto m = resolved.globalMatch(loaded); m.hasNext();) {
            const QString library = m.next().captured(1);
            // The second half is for a root that itself lies inside the build tree: its own
            // libraries are allowed there. For a copy elsewhere, any path in the build tree fails.
            QVERIFY2(!library.startsWith(buildDir() + QLatin1Char('/')) || library.startsWith(root + QLatin1Char('/')),
                     qPrintable(relative + " loads " + library));
        }
        QVERIFY2(!loaded.contains(QLatin1String("not found")), qPrintable(relative + ":\n" + loaded));
    }
    // Without a minimum, an empty or wrong directory would pass with nothing checked.
    QVERIFY(elves >= 3);
}
} // namespace

class TestAppDirectory : public QObject
{
    Q_OBJECT
private slots:
    void builtDirectoryIsSelfContained() { checkSelfContained(appDir()); }
    void copiedDirectoryStarts();
    void installGivesTheSameDirectory();
};

void TestAppDirectory::copiedDirectoryStarts()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString copy = root.filePath(QStringLiteral("elsewhere/Plaquette"));
    // Only the parent is made. cp then creates the last part itself; if that existed, the
    // directory would land one level deeper.
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("elsewhere"))));
    QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), appDir(), copy}), 0);
    // Removes what earlier runs left behind, so that the program starts as if for the first time.
    for (const QString &relative : filesBelow(copy, true)) {
        if (writtenByARun(relative))
            QFile::remove(copy + QLatin1Char('/') + relative);
    }
    QDir(copy + QStringLiteral("/Templates")).removeRecursively();
    // The trailing "/." copies the contents of the delivery into the existing directory, not the
    // folder itself.
    QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), buildDir() + QStringLiteral("/delivery/."), copy}), 0);
    checkSelfContained(copy);

    const QString runtime = root.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    // The XDG rules want the runtime directory to be open to its owner only.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With this variable set, the loader could find libraries that the run paths miss.
    env.remove(QStringLiteral("LD_LIBRARY_PATH"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    // Outside the copy, so files looked up relative to the working directory would not be found by
    // chance.
    program.setWorkingDirectory(root.path());
    program.start(copy + QStringLiteral("/Plaquette"), QStringList());
    QVERIFY(program.waitForStarted(60000));
    // Listening for hand-overs: the start-up is through, main window shown.
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(runtime + QStringLiteral("/PlaquetteOpenFile"))
                                  || program.state() == QProcess::NotRunning,
                              qPrintable(QString::fromLocal8Bit(program.peek(1 << 16))), 300000);
    // The wait above also ends when the program stops early, so this tells the two outcomes apart.
    QCOMPARE(program.state(), QProcess::Running);
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(300000));
    const QString output = QString::fromLocal8Bit(program.readAll());
    // A process killed by the signal would not count as a normal exit, so the program has to
    // handle SIGTERM and leave with 0.
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, qPrintable(output));

    // The first start took in the delivery.
    QCOMPARE(run(QStringLiteral("/usr/bin/sqlite3"),
                 {copy + QStringLiteral("/PLDB.ac1"), QStringLiteral("SELECT count(*) FROM card_detail;")})
                 .trimmed(),
             QStringLiteral("4"));
    // The delivery is used up: the folder is gone once its contents are in the database.
    QVERIFY(!QFileInfo::exists(copy + QStringLiteral("/Templates")));
}

void TestAppDirectory::installGivesTheSameDirectory()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    int code = -1;
    const QString log = run(qEnvironmentVariable("CMAKE_COMMAND"),
                            {QStringLiteral("--install"), buildDir(), QStringLiteral("--prefix"), prefix.path()}, &code);
    QVERIFY2(code == 0, qPrintable(log));
    const QString installed = prefix.filePath(QStringLiteral("Plaquette"));
    QStringList expected = filesBelow(appDir(), false) + filesBelow(buildDir() + QStringLiteral("/delivery"), true);
    // Two sorted lists joined together are not sorted as a whole, and the comparison depends on
    // the order.
    expected.sort();
    QCOMPARE(filesBelow(installed, true), expected);
    // The list of names says nothing about file modes, so the execute permission is checked
    // separately.
    QVERIFY(QFileInfo(installed + QStringLiteral("/Plaquette")).isExecutable());
    checkSelfContained(installed);
}

QTEST_MAIN(TestAppDirectory)
#include "test_app_directory.moc"
