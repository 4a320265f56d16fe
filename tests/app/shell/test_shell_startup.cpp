// Start-up values, language.dat, translators, identity, font and the
// hand-over file.

#include "shell/AppEnvironment.h"
#include "shell/ApplicationInfo.h"
#include "shell/HandOver.h"
#include "shell/StartUp.h"
#include "shell/UiLanguage.h"

#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {
// Runs the script through `-c`, so entries of args arrive in it as sys.argv[1] onwards. A failed
// start, more than ten seconds or a non-zero exit code gives false and leaves out untouched.
bool runPython(const QString &script, const QStringList &args = {}, QByteArray *out = nullptr)
{
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
    if (!py.waitForFinished(10000) || py.exitCode() != 0)
        return false;
    if (out)
        *out = py.readAllStandardOutput();
    return true;
}

// Compiles a one-message translation file with lrelease.
bool writeQm(const QString &qmPath, const QString &context, const QString &source, const QString &translation)
{
    // The source is kept beside the result, so German_basic.qm leaves a German_basic.qm.ts in the
    // same directory.
    const QString ts = qmPath + QStringLiteral(".ts");
    QFile f(ts);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The three strings go into the XML unescaped, so they must not hold characters such as & or
    // <. The three-argument arg() replaces in a single pass, so a % sequence inside one string is
    // not filled by the next.
    f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\"><context><name>%1</name>"
                           "<message><source>%2</source><translation>%3</translation></message></context></TS>")
                .arg(context, source, translation)
                .toUtf8());
    // Closing flushes the text to disk before lrelease, a separate process, opens it.
    f.close();
    QProcess lrelease;
    lrelease.start(QStringLiteral("lrelease"), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qmPath});
    return lrelease.waitForFinished(20000) && lrelease.exitCode() == 0 && QFile::exists(qmPath);
}

// Finds only translators that are children of the application object. findChildren returns a list
// of its own, so deleting the children does not disturb the loop.
void removeAllTranslators()
{
    for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}
} // namespace

// Qt Test runs the slots in the order they are declared, and the values in AppEnvironment, Tools
// and ApplicationInfo outlive each test. The order therefore matters: the identity test has to
// come before anything that calls ApplicationInfo::initialize().
class TestShellStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this before every test function and again before each data row.
    void init();

    void identityBeforeInitializeIsEmpty();
    void environmentSharesToolsValues();

    void languageIndexFromFile_data();
    void languageIndexFromFile();
    void languageChoosesSplashAndTranslatorFiles_data();
    void languageChoosesSplashAndTranslatorFiles();
    void laterTranslatorWinsAndMissingFilesAreHarmless();
    void englishInstallsNoTranslator();
    void translatedApplicationNameReachesIdentity();

    void applicationFontResolvesToInstalledTypeface();
    void styleSheetPaintsMenusAndLineEdits();

    void handOverFileMatchesIndependentEncoder();
    void handOverFileIsReplacedAndConsumed();
    void handOverReadRejectsWhatIsNotItsFile();

    void templateFolderRoles_data();
    void templateFolderRoles();

private:
    void writeLanguageDat(const QByteArray &bytes);

    // Stands in for the program's directory and holds language.dat and translations/. Both
    // temporary directories are deleted with the test object.
    QTemporaryDir m_appDir;
    QTemporaryDir m_runtime;
};

void TestShellStartup::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    // The XDG base directory specification asks for mode 0700 on the runtime directory.
    QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    AppEnvironment::setAppDirPath(m_appDir.path());
    // Opening a file for writing does not create missing directories, so writeQm needs this one to
    // exist.
    QDir(m_appDir.path()).mkpath(QStringLiteral("translations"));
}

void TestShellStartup::init()
{
    // A translator left by an earlier test would change translated texts and the counts taken from
    // findChildren.
    removeAllTranslators();
}

void TestShellStartup::identityBeforeInitializeIsEmpty()
{
    // Vendor, name and version are joined by hyphens, so three empty parts leave just the two
    // hyphens.
    QCOMPARE(ApplicationInfo::productIdentifier(), QStringLiteral("--"));
    QCOMPARE(ApplicationInfo::documentRevision(), 0);
    ApplicationInfo::initialize();
    QCOMPARE(ApplicationInfo::productIdentifier(), QStringLiteral("Vortan-Plaquette-20.00.01.00"));
    QCOMPARE(ApplicationInfo::documentRevision(), 5);
}

void TestShellStartup::environmentSharesToolsValues()
{
    // Each side is written once and read through the other: 4 goes in through AppEnvironment, 2
    // through Tools. That shows one shared value, not a copy made when it is set.
    AppEnvironment::setLanguageIndex(4);
    QCOMPARE(Tools::languageIndex, 4);
    Tools::languageIndex = 2;
    QCOMPARE(AppEnvironment::languageIndex(), 2);
    QCOMPARE(Tools::applicationDirectory, m_appDir.path());
    AppEnvironment::setOverlayDirPath(QStringLiteral("/tmp/Plaquette/Overlayers/"));
    QCOMPARE(Tools::overlayDirectory, QStringLiteral("/tmp/Plaquette/Overlayers/"));
}

void TestShellStartup::writeLanguageDat(const QByteArray &bytes)
{
    QFile f(m_appDir.filePath(QStringLiteral("language.dat")));
    // Truncate drops what an earlier row wrote. The file is closed when f goes out of scope, so
    // the bytes are on disk before the caller reads them.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void TestShellStartup::languageIndexFromFile_data()
{
    QTest::addColumn<QString>("python"); // struct format and value, or a raw byte string
    QTest::addColumn<int>("expected");
    // A null string, not an empty one: the test then writes no file at all.
    QTest::newRow("missing") << QString() << -1;
    // '>i' packs a big-endian 32-bit integer, so 2 becomes the bytes 00 00 00 02.
    QTest::newRow("Japanese") << "struct.pack('>i', 2)" << 2;
    QTest::newRow("Chinese") << "struct.pack('>i', 1)" << 1;
    QTest::newRow("unknown 7 kept") << "struct.pack('>i', 7)" << 7;
    QTest::newRow("negative") << "struct.pack('>i', -1)" << -1;
    // A file that exists but holds fewer than four bytes gives 0, while a missing file gives -1.
    QTest::newRow("empty file") << "b''" << 0;
    // The doubled backslashes leave the escapes for Python to read, which yields two bytes.
    QTest::newRow("short file") << "b'\\x00\\x02'" << 0;
    QTest::newRow("longer file reads first int") << "struct.pack('>ii', 5, 1)" << 5;
}

void TestShellStartup::languageIndexFromFile()
{
    QFETCH(QString, python);
    QFETCH(int, expected);
    // Without this the "missing" row could find a file left by an earlier run of the test.
    QFile::remove(m_appDir.filePath(QStringLiteral("language.dat")));
    if (!python.isNull()) {
        QByteArray bytes;
        QVERIFY(runPython(QStringLiteral("import struct,sys; sys.stdout.buffer.write(%1)").arg(python), {}, &bytes));
        writeLanguageDat(bytes);
    }
    // No row expects 99, so a reader that returned without setting the index would fail, also
    // where the expected value is 0 or -1.
    AppEnvironment::setLanguageIndex(99);
    readLanguageIndex();
    QCOMPARE(AppEnvironment::languageIndex(), expected);
}

void TestShellStartup::languageChoosesSplashAndTranslatorFiles_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("splash");
    QTest::addColumn<QString>("name");
    // Splash and translator name fall back separately: 3 to 5 have a translator name but the
    // English splash, and -1, 0 and 7 have neither of their own.
    QTest::newRow("-1") << -1 << "Eng" << "";
    QTest::newRow("0") << 0 << "Eng" << "";
    QTest::newRow("1") << 1 << "Chn" << "Chinese";
    QTest::newRow("2") << 2 << "Jap" << "Japanese";
    QTest::newRow("3") << 3 << "Eng" << "German";
    QTest::newRow("4") << 4 << "Eng" << "French";
    QTest::newRow("5") << 5 << "Eng" << "Spanish";
    QTest::newRow("7") << 7 << "Eng" << "";
}

void TestShellStartup::languageChoosesSplashAndTranslatorFiles()
{
    QFETCH(int, index);
    QFETCH(QString, splash);
    QFETCH(QString, name);
    QCOMPARE(splashImagePath(index), QStringLiteral(":/loading/Images/splashScreen-%1.jpg").arg(splash));
    QCOMPARE(languageName(index), name);
    // Registers the resource file explicitly, because a linker may drop the registration of
    // resources that sit in a static library.
    Q_INIT_RESOURCE(shell);
    // Checks that the path leads to a loadable image, beyond having the right spelling.
    QVERIFY(!QPixmap(splashImagePath(index)).isNull());
}

void TestShellStartup::laterTranslatorWinsAndMissingFilesAreHarmless()
{
    const QString dir = m_appDir.filePath(QStringLiteral("translations/"));
    QVERIFY(writeQm(dir + QStringLiteral("German_basic.qm"), QStringLiteral("Probe"), QStringLiteral("Both"),
                    QStringLiteral("basic")));
    QVERIFY(writeQm(dir + QStringLiteral("German_basic.qm2"), QStringLiteral("Probe"), QStringLiteral("x"),
                    QStringLiteral("y")));
    QVERIFY(writeQm(dir + QStringLiteral("uhf_German.qm"), QStringLiteral("Probe"), QStringLiteral("Both"),
                    QStringLiteral("uhf")));
    // The list is built from the name alone: pavo_German.qm, German_LANG.qm and German_textEdit.qm
    // appear although the test never wrote them.
    QCOMPARE(translatorFiles(QStringLiteral("German")),
             (QStringList{dir + "German_basic.qm", dir + "pavo_German.qm", dir + "German_LANG.qm",
                          dir + "German_textEdit.qm", dir + "uhf_German.qm"}));
    AppEnvironment::setLanguageIndex(3);
    applyUiLanguage(qApp);
    // One translator per listed name, whether or not its file exists.
    QCOMPARE(qApp->findChildren<QTranslator *>().size(), 5);
    // Qt asks the translator installed last first. Both files translate "Both", and uhf_German.qm
    // ends the list, so "uhf" hides "basic".
    QCOMPARE(QCoreApplication::translate("Probe", "Both"), QStringLiteral("uhf"));
    QCOMPARE(QCoreApplication::translate("Probe", "Untranslated"), QStringLiteral("Untranslated"));
    QFile::remove(dir + QStringLiteral("uhf_German.qm"));
}

void TestShellStartup::englishInstallsNoTranslator()
{
    // 6 has no row in the table above and has to behave like the other indexes without a language.
    for (int index : {-1, 0, 6, 7}) {
        AppEnvironment::setLanguageIndex(index);
        applyUiLanguage(qApp);
        QVERIFY(qApp->findChildren<QTranslator *>().isEmpty());
    }
}

void TestShellStartup::translatedApplicationNameReachesIdentity()
{
    const QString dir = m_appDir.filePath(QStringLiteral("translations/"));
    QVERIFY(writeQm(dir + QStringLiteral("French_basic.qm"), QStringLiteral("QObject"), QStringLiteral("Plaquette"),
                    QStringLiteral("La Plaquette")));
    // The translators must be installed before initialize(), which takes the name as translated at
    // that moment.
    AppEnvironment::setLanguageIndex(4);
    applyUiLanguage(qApp);
    ApplicationInfo::initialize();
    QCOMPARE(ApplicationInfo::applicationName(), QStringLiteral("La Plaquette"));
    QCOMPARE(ApplicationInfo::productIdentifier(), QStringLiteral("Vortan-La Plaquette-20.00.01.00"));
    // init() removes translators but does not rebuild the identity, so the untranslated name is
    // restored here for later tests.
    removeAllTranslators();
    ApplicationInfo::initialize();
}

void TestShellStartup::applicationFontResolvesToInstalledTypeface()
{
    // The installed application directory carries the typeface link.
    const QString installed = qEnvironmentVariable("PLAQUETTE_APP_DIR");
    const QString typeface = installed + QStringLiteral("/typefaces/SourceHanSansCN-Normal.otf");
    if (!QFile::exists(typeface))
        QSKIP("the typeface is laid out with the program");
    AppEnvironment::setAppDirPath(installed);
    installApplicationFontAndStyle();
    // Put back before the checks, since a failing QCOMPARE leaves the function at once and later
    // tests would work in the installed directory.
    AppEnvironment::setAppDirPath(m_appDir.path());
    QCOMPARE(QApplication::font().family(), QString::fromUtf8(kApplicationFontFamily));
    // QApplication::font() reports the family that was asked for, QFontInfo the one that was
    // matched. Only the second shows that the typeface was found.
    const QString resolved = QFontInfo(QApplication::font()).family();
    QVERIFY2(resolved.startsWith(QLatin1String("Noto Sans CJK")), qPrintable(resolved));
    QCOMPARE(QApplication::palette().color(QPalette::Inactive, QPalette::Highlight), QColor("#13b585"));
    QCOMPARE(QApplication::palette().color(QPalette::Disabled, QPalette::HighlightedText), QColor("#f9f9f9"));
    QVERIFY(qApp->styleSheet().contains(QLatin1String("QMenu::item:selected:enabled{background-color:#ddf6ef;")));
}

void TestShellStartup::styleSheetPaintsMenusAndLineEdits()
{
    // Painted, not just present: a style sheet Qt cannot parse is dropped whole.
    installApplicationFontAndStyle();
    QMenu menu;
    QAction *enabled = menu.addAction(QStringLiteral("Enabled entry"));
    QAction *other = menu.addAction(QStringLiteral("Other entry"));
    menu.popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // Makes the action the selected one, then paints the menu and samples a pixel, so the colour
    // comes from the selected-item rule.
    auto itemColour = [&menu](QAction *action) {
        menu.setActiveAction(action);
        const QImage image = menu.grab().toImage();
        const QRect item = menu.actionGeometry(action);
        // Left of the text, right of the item's margin.
        return image.pixelColor(item.left() + 16, item.center().y());
    };
    QCOMPARE(itemColour(enabled), QColor(QStringLiteral("#ddf6ef")));
    // "Enabled entry" is still the active action here, so the other entry shows the unselected
    // background.
    const QImage plain = menu.grab().toImage();
    QCOMPARE(plain.pixelColor(menu.actionGeometry(other).left() + 16, menu.actionGeometry(other).center().y()),
             QColor(Qt::white));
    menu.hide();

    QLineEdit edit;
    edit.resize(120, 30);
    const QImage image = edit.grab().toImage();
    // Row 0 at half the width of 120 lies on the top border, away from the corners.
    QCOMPARE(image.pixelColor(60, 0), QColor(QStringLiteral("#D9D9D9")));
    QCOMPARE(QFontInfo(edit.font()).pixelSize(), LenConverter::iniRemToPx(12));
}

void TestShellStartup::handOverFileMatchesIndependentEncoder()
{
    // The space and the Chinese characters make an encoding that only handles ASCII fail the
    // comparison.
    const QString path = QStringLiteral("/home/op/卡片/card 1.plx");
    QVERIFY(writeOpenFileHandOver(path));
    QVERIFY(handOverFilePath().startsWith(m_runtime.path()));
    QFile f(handOverFilePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    f.close();
    QByteArray expected;
    // Expected layout: a big-endian 32-bit length in bytes, not characters, then the text as
    // UTF-16BE. "/b.plx" has 6 characters, so its length field is 12 and the file 16 bytes long.
    QVERIFY(runPython(QStringLiteral("import struct,sys; b=sys.argv[1].encode('utf-16-be'); "
                                     "sys.stdout.buffer.write(struct.pack('>I', len(b)) + b)"),
                      {path}, &expected));
    QCOMPARE(written.toHex(), expected.toHex());
    QCOMPARE(f.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
}

void TestShellStartup::handOverFileIsReplacedAndConsumed()
{
    QVERIFY(writeOpenFileHandOver(QStringLiteral("/a/very/long/first/path/of/a/card.plx")));
    // Shorter than the first path, so bytes left over from the earlier file would show.
    QVERIFY(writeOpenFileHandOver(QStringLiteral("/b.plx")));
    QString read;
    QVERIFY(readOpenFileHandOver(&read));
    QCOMPARE(read, QStringLiteral("/b.plx"));
    QVERIFY(!QFile::exists(handOverFilePath()));
    // The first read removed the file, so a path is handed over once.
    QVERIFY(!readOpenFileHandOver(&read));
}

void TestShellStartup::handOverReadRejectsWhatIsNotItsFile()
{
    // A link in its place is never followed.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    QFile t(target);
    QVERIFY(t.open(QIODevice::WriteOnly));
    // Well-formed contents, length 2 and then "x" as 00 78, so the refusal can only come from the
    // link. The explicit size is needed because the literal contains zero bytes.
    t.write(QByteArray("\x00\x00\x00\x02\x00x", 6));
    t.close();
    QFile::remove(handOverFilePath());
    QVERIFY(QFile::link(target, handOverFilePath()));
    QString read;
    QVERIFY(!readOpenFileHandOver(&read));
    QVERIFY(QFile::exists(target));

    // Damaged contents.
    QFile::remove(handOverFilePath());
    QFile bad(handOverFilePath());
    QVERIFY(bad.open(QIODevice::WriteOnly));
    // The length field promises 9 bytes and only 2 follow.
    bad.write(QByteArray("\x00\x00\x00\x09zz", 6));
    bad.close();
    QVERIFY(!readOpenFileHandOver(&read));
    // A damaged file is removed as well, although the read returns false.
    QVERIFY(!QFile::exists(handOverFilePath()));
}

void TestShellStartup::templateFolderRoles_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("system");
    QTest::newRow("english") << QStringList{"System template", "User template"} << "User template" << "System template";
    // Names are taken in order, and each recognised user name replaces the user folder while any
    // other replaces the system folder. Here the Japanese name displaces the Chinese one, and
    // "Extra", known in no language, displaces the Chinese system name.
    QTest::newRow("last wins") << QStringList{"用户模板", "系统模板", "ユーザーテンプレート", "Extra"}
                               << "ユーザーテンプレート" << "Extra";
    // The lower-case spelling is not recognised as a user name, so it lands in the system role.
    QTest::newRow("case matters") << QStringList{"user template"} << "keep" << "user template";
    QTest::newRow("no names keeps both") << QStringList{} << "keep" << "keep";
}

void TestShellStartup::templateFolderRoles()
{
    QFETCH(QStringList, names);
    QFETCH(QString, user);
    QFETCH(QString, system);
    // Both names outlive a row, so each starts from a known value, which also shows when a role
    // was left alone.
    Tools::setUserTemplateFolderName(QStringLiteral("keep"));
    Tools::setSystemTemplateFolderName(QStringLiteral("keep"));
    assignTemplateFolderRoles(names);
    QCOMPARE(Tools::userTemplateFolderName(), user);
    QCOMPARE(Tools::systemTemplateFolderName(), system);
}

QTEST_MAIN(TestShellStartup)
#include "test_shell_startup.moc"
