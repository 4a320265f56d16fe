/*
 * Tests two things: how the list of template folder names is loaded, from the Templates directory
 * or from the local database, and how an info table's columns split into text and picture columns.
 * Every test runs between init() and cleanup(), which swap the shared Tools values for a temporary
 * directory and the one-entry list "previous", then put them back. That entry shows whether a load
 * replaced the list or left it alone.
 */
#include "common/tools/Tools.h"
#include "database/local/FolderService.h"
#include "database/local/InfoTableService.h"
#include "database/local/LocalDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestTemplateFolders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fromDirectory_data();
    void fromDirectory();
    void missingSetupFileIsCreatedAndReadsChinese();
    void fromStore();
    void columnLists();

private:
    void writeSetup(const QByteArray &text);
    std::unique_ptr<QTemporaryDir> dir;
    QString savedAppDir;
    QStringList savedList;
};

void TestTemplateFolders::init()
{
    // QtTest calls init() before every data row as well, so no row sees a languageSetup.txt left
    // by the one before.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    savedAppDir = Tools::applicationDirectory;
    savedList = Tools::templateFolderNameList;
    Tools::applicationDirectory = dir->path();
    Tools::templateFolderNameList = QStringList{QStringLiteral("previous")};
    // English and Chinese folders only: the de and jpn rows rely on finding none of theirs.
    for (const char *name : {"User template", "System template", "Samples", "用户模板", "系统模板"})
        QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("Templates/") + QString::fromUtf8(name)));
}

void TestTemplateFolders::cleanup()
{
    // Closed first, because the database file lies in the directory that dir.reset() deletes.
    Tools::closeLocalDatabase();
    Tools::applicationDirectory = savedAppDir;
    Tools::templateFolderNameList = savedList;
    dir.reset();
}

void TestTemplateFolders::writeSetup(const QByteArray &text)
{
    // Leaving the function closes the file, so the text is written out before a load reads it.
    QFile f(dir->filePath(QStringLiteral("languageSetup.txt")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void TestTemplateFolders::fromDirectory_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QStringList>("names");
    // The last line of the file picks the language: cn followed by en gives the English pair. The
    // result is in name order, though init() made the user folder first, and Samples stays out.
    QTest::newRow("en") << QByteArray("cn\nen\n") << QStringList{"System template", "User template"};
    QTest::newRow("en, CRLF, no final line end") << QByteArray("cn\r\nen") << QStringList{"System template", "User template"};
    QTest::newRow("cn") << QByteArray("cn") << QStringList{"用户模板", "系统模板"};
    QTest::newRow("de keeps the previous list") << QByteArray("en\nde\n") << QStringList{"previous"};
    QTest::newRow("jpn without its folders") << QByteArray("jpn\n") << QStringList{"previous"};
}

void TestTemplateFolders::fromDirectory()
{
    QFETCH(QByteArray, setup);
    QFETCH(QStringList, names);
    writeSetup(setup);
    Tools::loadTemplateFolderNamesFromDirectory();
    QCOMPARE(Tools::templateFolderNames(), names);
}

void TestTemplateFolders::missingSetupFileIsCreatedAndReadsChinese()
{
    // writeSetup() is not called here, so the load itself has to create the file.
    Tools::loadTemplateFolderNamesFromDirectory();
    QVERIFY(QFile::exists(dir->filePath(QStringLiteral("languageSetup.txt"))));
    QCOMPARE(Tools::templateFolderNames(), QStringList({"用户模板", "系统模板"}));
}

void TestTemplateFolders::fromStore()
{
    QCOMPARE(Tools::openLocalDatabase(), QString());
    std::unique_ptr<FolderService> folders(createFolderService());
    QVERIFY(folders->createTable(QStringLiteral("PLDB.ac1")));
    // No top-level folders yet: the list stays.
    Tools::loadTemplateFolderNamesFromStore(&topLevelFolderNames);
    QCOMPARE(Tools::templateFolderNames(), QStringList{"previous"});
    QVERIFY(QFile::exists(dir->filePath(QStringLiteral("languageSetup.txt"))));

    BaseDictionaryRecord a, b;
    a.setItemName(QStringLiteral("System template"));
    b.setItemName(QStringLiteral("User template"));
    QVERIFY(folders->createFirstLevelFolder({a, b}));
    // Folders come back by sort number, not by creation or name: System template was created first
    // but gets sort 2.
    QVERIFY(folders->setFolderSort(1, QStringLiteral("User template"), QStringLiteral("001")));
    QVERIFY(folders->setFolderSort(2, QStringLiteral("System template"), QStringLiteral("001")));
    Tools::loadTemplateFolderNamesFromStore(&topLevelFolderNames);
    QCOMPARE(Tools::templateFolderNames(), QStringList({"User template", "System template"}));
}

void TestTemplateFolders::columnLists()
{
    QCOMPARE(Tools::openLocalDatabase(), QString());
    std::unique_ptr<InfoTableService> service(createInfoTableService());
    InfoSummaryRecord row;
    row.setInfoName(QStringLiteral("T"));
    row.setColumnName(QStringLiteral("id"));
    row.setTableSort(0);
    QVERIFY(service->createTable(row));
    // Ten columns (the third a picture), then an eleventh picture column.
    for (int i = 1; i <= 11; ++i) {
        // c3 lies inside the first ten added columns and c11 outside. So c11 counts as a blob
        // column below, yet is not offered as a picture column.
        const bool picture = i == 3 || i == 11;
        QVERIFY(service->addColumn(QStringLiteral("T"), QStringLiteral("c%1").arg(i),
                                   picture ? QStringLiteral(" blob") : QStringLiteral(" VARCHAR(30)")));
    }
    const InfoColumnLists lists = infoColumnLists(QStringLiteral("T"));
    QCOMPARE(lists.blobColumns, QStringList({"c3", "c11"}));
    QCOMPARE(Tools::textColumnsOfInfoTable(lists), QStringList({"c1", "c2", "c4", "c5", "c6", "c7", "c8", "c9", "c10"}));
    QCOMPARE(Tools::pictureColumnsOfInfoTable(lists), QStringList{"c3"});
    QVERIFY(Tools::textColumnsOfInfoTable(infoColumnLists(QStringLiteral("none"))).isEmpty());
}

QTEST_GUILESS_MAIN(TestTemplateFolders)
#include "tst_template_folders.moc"
