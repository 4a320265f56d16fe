/*
 * Exercises reading and writing of the two INI files, Sconfig.ini and config.ini, and their
 * defaults when a file is missing, incomplete or damaged. Files are prepared and inspected through
 * Python's configparser, so an error shared by the program's own reader and writer can't hide
 * itself. Every test gets a fresh temporary folder as the application directory and a reset global
 * settings record, both of which are process-wide state. Where a test looks at a written file, the
 * object that wrote it is destroyed first, because pending values may reach the disk only then.
 */
#include "common/settings/Config.h"
#include "common/settings/ConfigOperating.h"
#include "common/settings/ConfigParser.h"
#include "common/tools/Tools.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Python's configparser is the independent reader and writer of the INI
// files: sections and keys as they stand, no interpolation.
QJsonObject runPython(const QString &script, const QStringList &args, const QByteArray &input = QByteArray())
{
    QProcess p;
    // Arguments after the script text reach it as sys.argv[1] onwards. Failures come back as an
    // object with an "error" key, which callers look for.
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
    if (!p.waitForStarted())
        return QJsonObject{{"error", "python did not start"}};
    p.write(input);
    // The writing script reads its input to the end, so the channel has to be closed before
    // waiting.
    p.closeWriteChannel();
    p.waitForFinished(30000);
    if (p.exitCode() != 0)
        return QJsonObject{{"error", QString::fromUtf8(p.readAllStandardError())}};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Returns {section: {key: value}} with every value as a string. Setting optionxform keeps the case
// of the keys, which configparser would otherwise lower, so that Ss_Metrics can be looked up as
// written. A file that doesn't exist gives an empty object, not an error.
QJsonObject pyRead(const QString &path)
{
    static const QString script = QStringLiteral(
        "import configparser, json, sys\n"
        "c = configparser.ConfigParser(interpolation=None)\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1], encoding='utf-8')\n"
        "print(json.dumps({s: dict(c[s]) for s in c.sections()}))\n");
    return runPython(script, {path});
}

// Writes {section: {key: value}} from JSON on stdin.
bool pyWrite(const QString &path, const QJsonObject &content)
{
    static const QString script = QStringLiteral(
        "import configparser, json, sys\n"
        "c = configparser.ConfigParser(interpolation=None)\n"
        "c.optionxform = str\n"
        "c.read_dict(json.load(sys.stdin))\n"
        "with open(sys.argv[1], 'w', encoding='utf-8') as f:\n"
        "    c.write(f)\n"
        "print('{}')\n");
    const QJsonObject r = runPython(script, {path}, QJsonDocument(content).toJson());
    return !r.contains("error");
}

// The folder the settings fall back to when a stored directory is empty or gone. It is asked from
// the system here, so the expected value fits whichever machine runs the tests.
QString pictures()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultsWithoutFile();
    void damagedFileGivesDefaults();
    void freshRecordWritesEveryKey();
    void readsWhatPythonWrote();
    void directoriesFallBackToPictures();
    void firstRunFlag();
    void programSettingsSurviveRestart();
    void configIniGroupsAreHexEncoded();
    void configIniMissing();

private:
    // Held by pointer so that each test can have a new folder; resetting it deletes the folder and
    // its files.
    std::unique_ptr<QTemporaryDir> dir;
    QString savedAppDir;
    QString iniPath() const { return dir->filePath("Sconfig.ini"); }
};

// QtTest calls this before every test function. The application directory must be redirected
// before a test creates a parser or a Config, since their files are looked up there. The global
// record is reset so that values from an earlier test don't leak into the next.
void TestSettings::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    savedAppDir = Tools::applicationDirectory;
    Tools::applicationDirectory = dir->path();
    programSettings = ConfigSettings();
}

// Runs after every test, failed ones included, so the redirected directory never outlives its
// test.
void TestSettings::cleanup()
{
    Tools::applicationDirectory = savedAppDir;
    dir.reset();
}

void TestSettings::defaultsWithoutFile()
{
    ConfigParser parser;
    // Confirms that the redirection in init works; otherwise the tests would touch a different
    // file.
    QCOMPARE(parser.fileName(), iniPath());
    parser.readSettings();
    const ConfigSettings s = parser.settings();
    QCOMPARE(s.dirBackGroundImg, pictures());
    QCOMPARE(s.dirBrowseImg, pictures());
    // A missing key reads as true for these flags, although a newly constructed record holds false
    // for them, as freshRecordWritesEveryKey shows. Reading and constructing therefore give
    // different defaults.
    QVERIFY(s.gridVisible && s.snapToGrid && s.metrics && s.rulersVisible && s.cardScope);
    QCOMPARE(s.workspaceColor, 5);
    QVERIFY(!s.isDontShowUpdate);
    QVERIFY(s.isRunFirstTime);
    // Missing lists, the six title-menu lists among them, read as empty.
    for (const QStringList &list : {s.navList, s.printFrontLayers, s.printBackLayers, s.menuPrintFolder,
                                    s.menuPrintCard, s.menuDesignFolder, s.menuDesignCard, s.menuDatabase,
                                    s.menuSettings})
        QVERIFY(list.isEmpty());
    QVERIFY(s.printFrontContent && s.printBackContent);
    // Reading creates nothing.
    QVERIFY(!QFile::exists(iniPath()));
}

void TestSettings::damagedFileGivesDefaults()
{
    // Binary garbage in the file.
    {
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The length is passed explicitly because the data starts with a zero byte, where a plain
        // C string would end.
        f.write(QByteArray("\x00\xff[GROUP_SYSTEMSETTING\n=\x01\x02", 24));
    }
    {
        ConfigParser parser;
        parser.readSettings();
        const ConfigSettings s = parser.settings();
        QCOMPARE(s.workspaceColor, 5);
        QVERIFY(s.gridVisible);
        QVERIFY(s.menuSettings.isEmpty());
        QVERIFY(parser.isRunFirstTime());
    }
    // A directory where the file should be: defaults, and writing neither
    // crashes nor touches the directory.
    QVERIFY(QFile::remove(iniPath()));
    QVERIFY(QDir(dir->path()).mkdir("Sconfig.ini"));
    ConfigParser parser;
    parser.readSettings();
    QCOMPARE(parser.settings().workspaceColor, 5);
    parser.writeSettings();
    QVERIFY(QFileInfo(iniPath()).isDir());
}

void TestSettings::freshRecordWritesEveryKey()
{
    {
        ConfigParser parser;
        // Nothing was read before, so this writes the record as constructed. Leaving the block
        // ends the parser before Python opens the file.
        parser.writeSettings();
    }
    const QJsonObject ini = pyRead(iniPath());
    QVERIFY2(!ini.contains("error"), qPrintable(ini.value("error").toString()));

    const QJsonObject dirs = ini.value("GROUP_DIRECTORIES").toObject();
    QCOMPARE(dirs.value("Dir_BackGroundImg").toString(), QString());
    QCOMPARE(dirs.value("Dir_BrowseImg").toString(), QString());
    // Needed beside the comparison above, because a missing key would also compare equal to an
    // empty string.
    QVERIFY(dirs.contains("Dir_BrowseImg"));

    const QJsonObject sys = ini.value("GROUP_SYSTEMSETTING").toObject();
    for (const char *key : {"Ss_Metrics", "Ss_RulersVisible", "Ss_GridVisible", "Ss_SnapToGrid", "Ss_CardScope",
                            "Ss_IsDontShowUpdate", "Ss_IsRunFirstTime"})
        QCOMPARE(sys.value(key).toString(), QStringLiteral("false"));
    QCOMPARE(sys.value("Ss_WorkspaceColor").toString(), QStringLiteral("5"));

    const QJsonObject menu = ini.value("GROUP_TITLE_MENU").toObject();
    // The initial lists keep 10, a position the title bar ignores.
    QCOMPARE(menu.value("Menu_Print_Folder").toString(), QStringLiteral("9, 10, 11, 12"));
    QCOMPARE(menu.value("Menu_Print_Card").toString(), QStringLiteral("1, 2, 7, 9, 10, 11, 12"));
    QCOMPARE(menu.value("Menu_Design_Folder").toString(), QStringLiteral("3, 9, 10, 11, 12"));
    QCOMPARE(menu.value("Menu_Design_Card").toString(), QStringLiteral("4, 7, 8, 3, 9, 10, 11, 12"));
    QCOMPARE(menu.value("Menu_Database").toString(), QStringLiteral("5, 7, 6, 9, 10, 11, 12"));
    QCOMPARE(menu.value("Menu_Settings").toString(), QStringLiteral("9, 10, 11, 12"));

    // A list of one empty string is an empty value, not an empty list.
    const QJsonObject nav = ini.value("GROUP_NAVIGATION_LIST").toObject();
    QVERIFY(nav.contains("Nav_List"));
    QCOMPARE(nav.value("Nav_List").toString(), QString());

    const QJsonObject print = ini.value("GROUP_PRINTDIALOG_OPTIONS").toObject();
    QCOMPARE(print.value("Print_Front_Content").toString(), QStringLiteral("true"));
    QCOMPARE(print.value("Print_Back_Content").toString(), QStringLiteral("true"));
    QCOMPARE(print.value("Print_Front_Layers").toString(), QString());
    QCOMPARE(print.value("Print_Back_Layers").toString(), QString());

    // Read back: the same record, with empty directories replaced.
    ConfigParser parser;
    parser.readSettings();
    const ConfigSettings s = parser.settings();
    // Serves as the reference for what was written, so the comparison follows along if the
    // starting lists change.
    const ConfigSettings initial;
    QCOMPARE(s.dirBrowseImg, pictures());
    QCOMPARE(s.menuPrintCard, initial.menuPrintCard);
    QCOMPARE(s.menuSettings, QStringList({"9", "10", "11", "12"}));
    // One empty string survives the round trip as a list of length 1, distinct from the empty list
    // that a missing key gives.
    QCOMPARE(s.navList, QStringList{QString()});
    QCOMPARE(s.printFrontLayers, QStringList{QString()});
    // The stored false wins over the default of true that applies to missing keys such as
    // Ss_GridVisible.
    QVERIFY(!s.gridVisible && !s.metrics && !s.isRunFirstTime);
    QCOMPARE(s.workspaceColor, 5);
}

void TestSettings::readsWhatPythonWrote()
{
    // The values cover a number that isn't one, a stored empty list written as @Invalid(), a
    // quoted entry with a comma inside, and several keys left out on purpose.
    QVERIFY(pyWrite(iniPath(), QJsonObject{
        {"GROUP_SYSTEMSETTING", QJsonObject{{"Ss_WorkspaceColor", "blue"}, {"Ss_GridVisible", "false"},
                                            {"Ss_IsDontShowUpdate", "true"}}},
        {"GROUP_TITLE_MENU", QJsonObject{{"Menu_Settings", "12, 3"}, {"Menu_Database", "5"},
                                         {"Menu_Print_Card", "@Invalid()"}}},
        {"GROUP_NAVIGATION_LIST", QJsonObject{{"Nav_List", "Settings, Print_Card, \"a, b\""}}},
        {"GROUP_PRINTDIALOG_OPTIONS", QJsonObject{{"Print_Back_Content", "false"},
                                                  {"Print_Front_Layers", "Layer 1, Layer 2"}}},
    }));
    ConfigParser parser;
    parser.readSettings();
    const ConfigSettings s = parser.settings();
    // The key exists, so the default of 5 doesn't apply; the text "blue" fails to convert and
    // gives 0.
    QCOMPARE(s.workspaceColor, 0);  // not a number
    QVERIFY(!s.gridVisible);
    QVERIFY(s.snapToGrid);          // missing keys keep their defaults
    QVERIFY(s.isDontShowUpdate);
    QCOMPARE(s.menuSettings, QStringList({"12", "3"}));
    QCOMPARE(s.menuDatabase, QStringList({"5"}));
    QVERIFY(s.menuPrintCard.isEmpty());   // stored empty: stays empty
    QVERIFY(s.menuDesignCard.isEmpty());   // missing: empty as well
    // The quotes protect the comma, so the line yields three entries and not four. The blanks
    // after the separating commas are dropped.
    QCOMPARE(s.navList, QStringList({"Settings", "Print_Card", "a, b"}));
    QVERIFY(!s.printBackContent);
    QVERIFY(s.printFrontContent);
    QCOMPARE(s.printFrontLayers, QStringList({"Layer 1", "Layer 2"}));
}

void TestSettings::directoriesFallBackToPictures()
{
    const QString kept = dir->filePath("kept");
    // This folder has to exist before the parser reads the file, while the one named "gone" is
    // never created.
    QVERIFY(QDir().mkpath(kept));
    const QString deleted = dir->filePath("gone");
    QVERIFY(pyWrite(iniPath(), QJsonObject{
        {"GROUP_DIRECTORIES", QJsonObject{{"Dir_BrowseImg", deleted}, {"Dir_BackGroundImg", kept}}}}));
    ConfigParser parser;
    parser.readSettings();
    // Each directory is judged by itself: the missing one is replaced and the existing one is
    // kept.
    QCOMPARE(parser.settings().dirBrowseImg, pictures());
    QCOMPARE(parser.settings().dirBackGroundImg, kept);
}

void TestSettings::firstRunFlag()
{
    {
        ConfigParser parser;
        // No readSettings call comes before this; the flag is answered straight from the file, and
        // a missing file means a first run.
        QVERIFY(parser.isRunFirstTime());
        parser.setRunFirstTime(false);
        QVERIFY(!parser.isRunFirstTime());
        // Setting the flag also updates the record the parser holds, not just the stored value.
        QVERIFY(!parser.settings().isRunFirstTime);
    }
    // Written out when the parser goes away, and nothing else with it.
    const QJsonObject ini = pyRead(iniPath());
    QCOMPARE(ini.value("GROUP_SYSTEMSETTING").toObject().value("Ss_IsRunFirstTime").toString(),
             QStringLiteral("false"));
    QCOMPARE(ini.keys(), QStringList{"GROUP_SYSTEMSETTING"});
    // Changing the flag writes a single key. The rest of the record stays out of the file, so
    // later reads still apply their defaults to it.
    QCOMPARE(ini.value("GROUP_SYSTEMSETTING").toObject().size(), 1);
    ConfigParser again;
    QVERIFY(!again.isRunFirstTime());
}

// Plays two program starts. Constructing ConfigOperating loads the file into the global
// programSettings, and saveSettings writes that record back. The first object lives on the heap so
// that its end can be placed exactly, before the file is inspected.
void TestSettings::programSettingsSurviveRestart()
{
    // First start: no file.
    auto *first = new ConfigOperating;
    // No quick buttons at a first start: every title-menu list is empty.
    for (const QStringList *list : {&programSettings.menuPrintFolder, &programSettings.menuPrintCard,
                                    &programSettings.menuDesignFolder, &programSettings.menuDesignCard,
                                    &programSettings.menuDatabase, &programSettings.menuSettings})
        QVERIFY(list->isEmpty());
    // init left a freshly constructed record here whose lists aren't empty, so empty lists show
    // that the constructor replaced it with what it read.
    QVERIFY(programSettings.navList.isEmpty());
    programSettings.menuSettings = QStringList({"11", "12"});
    programSettings.menuDesignCard = QStringList({"4", "8"});
    programSettings.navList = QStringList({"Database", "Print_Card", "Create_Card", "Settings", "Help"});
    programSettings.isDontShowUpdate = true;
    programSettings.printBackLayers = QStringList({"UV"});
    // The folder must exist, or the second start would swap it for the pictures folder.
    programSettings.dirBrowseImg = dir->path();
    // Differs from the default of 5, so a value that was never saved would be noticed.
    programSettings.workspaceColor = 9;
    first->saveSettings();
    delete first;

    // The test itself never touches the first-run flag, yet it must be stored as false after the
    // first start has been saved.
    const QJsonObject ini = pyRead(iniPath());
    QCOMPARE(ini.value("GROUP_SYSTEMSETTING").toObject().value("Ss_IsRunFirstTime").toString(),
             QStringLiteral("false"));
    QCOMPARE(ini.value("GROUP_SYSTEMSETTING").toObject().value("Ss_IsDontShowUpdate").toString(),
             QStringLiteral("true"));
    // The lists the user left alone go out empty.
    for (const char *key : {"Menu_Print_Folder", "Menu_Print_Card", "Menu_Design_Folder", "Menu_Database"})
        QCOMPARE(ini.value("GROUP_TITLE_MENU").toObject().value(key).toString(), QStringLiteral("@Invalid()"));
    QCOMPARE(ini.value("GROUP_PRINTDIALOG_OPTIONS").toObject().value("Print_Back_Layers").toString(),
             QStringLiteral("UV"));

    // Restart.
    programSettings = ConfigSettings();
    ConfigOperating second;
    QCOMPARE(programSettings.menuSettings, QStringList({"11", "12"}));
    QCOMPARE(programSettings.menuDesignCard, QStringList({"4", "8"}));
    QVERIFY(programSettings.menuPrintFolder.isEmpty());
    QCOMPARE(programSettings.navList.first(), QStringLiteral("Database"));
    QVERIFY(programSettings.isDontShowUpdate);
    // A list with one entry is stored as the bare text UV and still comes back as a list.
    QCOMPARE(programSettings.printBackLayers, QStringList({"UV"}));
    QCOMPARE(programSettings.dirBrowseImg, dir->path());
    QCOMPARE(programSettings.workspaceColor, 9);
    // The first-start flag is the shell's to ask the file for.
    QVERIFY(!programSettings.isRunFirstTime);
}

void TestSettings::configIniGroupsAreHexEncoded()
{
    // Two lower-case hex digits stand for each UTF-8 byte: P is 50, r is 72, i is 69, n is 6e, t
    // is 74 and the underscore is 5f.
    QCOMPARE(Config::encodedGroupName("Print_"), QStringLiteral("5072696e745f"));
    const QString group = QString::fromUtf8("Print_系统模板常用");
    const QString encoded = Config::encodedGroupName(group);
    // Outside ASCII one character takes several bytes: 系 alone becomes e7b3bb. The encoding has to
    // work on UTF-8 and not on UTF-16 units.
    QCOMPARE(encoded, QString::fromLatin1(group.toUtf8().toHex()));
    QVERIFY(pyWrite(dir->filePath("config.ini"), QJsonObject{
        {encoded, QJsonObject{{"Top_Number", "3"}}},
        {"Print_Plain", QJsonObject{{"Top_Number", "7"}}},
        {Config::encodedGroupName("Print_Empty"), QJsonObject{{"Top_Number", ""}}}}));
    Config config;
    // Callers pass the readable group name; value() encodes it before looking it up.
    QCOMPARE(config.value(group, "Top_Number").toString(), QStringLiteral("3"));
    // Written under the plain name: not found.
    QVERIFY(!config.value("Print_Plain", "Top_Number").isValid());
    QVERIFY(!config.value(group, "Missing").isValid());
    QCOMPARE(config.value("Print_Empty", "Top_Number").toString(), QString());
    // The file is only read.
    const QByteArray before = [&] { QFile f(dir->filePath("config.ini")); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    { Config other; other.value(group, "Top_Number"); }
    // The second Config was already destroyed in its own block, so a write made on destruction
    // would show in this comparison too.
    QFile f(dir->filePath("config.ini"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

void TestSettings::configIniMissing()
{
    Config config;
    const QVariant v = config.value("Print_x", "Top_Number");
    QVERIFY(!v.isValid());
    // An invalid variant converts to an empty string, so a caller that wants text needs no
    // separate check.
    QVERIFY(v.toString().isEmpty());
    // Looking up a value must not create the file as a side effect.
    QVERIFY(!QFile::exists(dir->filePath("config.ini")));

    // Damaged: nothing found, nothing thrown.
    QFile f(dir->filePath("config.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The second section header is the encoded form of "Print_" without its closing bracket,
    // followed by the key without a value. The lookup below aims at exactly this near match.
    static const char garbage[] = "\xff\xfe[\x00\x01=\n[5072696e745f\nTop_Number";
    // The data contains a zero byte, so its length comes from sizeof, less the terminator the
    // compiler adds.
    f.write(garbage, sizeof garbage - 1);
    // Closing flushes the bytes to disk before the next Config opens the file.
    f.close();
    Config damaged;
    QVERIFY(!damaged.value("Print_", "Top_Number").isValid());
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
