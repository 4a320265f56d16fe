// Card files in and out of the card store through the controller: import
// with replace (in the same folder and in another), rename or cancel, file
// after file, into "All"; export of checked cards and of whole template
// groups by their codes. The store is read back with sqlite3, exported files
// checked with xmllint.
#include "CardLifecycleFixture.h"

using namespace lifecycle;

namespace {

// The same text names the group in the lists and, in exportGroups, answers the export choice, so
// both uses have to stay in step.
const QString kUser = QStringLiteral("User template");

} // namespace

// QObject has to stay the first base, because moc requires it when a class has several.
class TstCardImportExport : public QObject, public CardLifecycleFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(setUpStore()); }
    void cleanupTestCase() { tearDownStore(); }
    void init()
    {
        // The store is put back before the widget opens over it, so rows changed or imported by
        // one test, or by one data row, do not reach the next.
        QVERIFY(reseedStore());
        QVERIFY(openWidget());
    }
    void cleanup() { closeWidget(); }

    void importReplaces_data();
    void importReplaces();
    void importSeveralFilesInTurn();
    void importIntoAllOfAOneFolderGroup();
    void exportCheckedCards();
    void exportGroups_data();
    void exportGroups();
};

// The seeded a2 lies in U1, so the first row replaces it where it is and the second also has to
// move it to U2.
void TstCardImportExport::importReplaces_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("same folder") << QStringLiteral("U1");
    QTest::newRow("other folder") << QStringLiteral("U2");
}

void TstCardImportExport::importReplaces()
{
    QFETCH(QString, target);
    const QString path = writeCardFile(QStringLiteral("a2"), QStringLiteral("a2.plx"));
    QVERIFY(!path.isEmpty());
    // The stored card differs from the file, so the replacement shows.
    store(QStringLiteral("UPDATE card_detail SET card_content = '<PlaquetteDoc/>' WHERE card_name = 'a2';"));
    // The lists stand on different folders on purpose. No folder question is expected below, and
    // the card must land in the design list's folder, not be stopped by the print list's "All".
    // Loading both also gives each list tiles that could go stale.
    QVERIFY(loadedFolder(printList(), kUser, QStringLiteral("All")));
    QVERIFY(loadedFolder(designList(), kUser, target));

    // Answers are taken in the order the dialogs appear: the file dialog gets its list of paths
    // first, then the question about the existing card gets its button.
    DialogAnswers::queue(QStringList{path});
    DialogAnswers::queue(0); // Replace
    dispatch(16);
    QCOMPARE(DialogAnswers::asked(),
             (QStringList{QStringLiteral("Import Card"), QStringLiteral("The same card already exists: a2")}));
    // A replacement that inserted a second row would give 2 here.
    QCOMPARE(store(QStringLiteral("SELECT count(*) FROM card_detail WHERE card_name='a2';")), QStringLiteral("1"));
    QCOMPARE(folderOfCard(QStringLiteral("a2")), target);
    // The stored content is now the file's.
    QCOMPARE(store(QStringLiteral("SELECT CAST(card_content AS BLOB) = readfile('%1') FROM card_detail "
                                  "WHERE card_name='a2';")
                       .arg(path)),
             QStringLiteral("1"));
    // One tile in the target folder and in "All" of each list, none left behind.
    for (PickupCard *list : {designList(), printList()}) {
        TempFolderWidget *group = list->folderTabWidget()->tempFolderWidgetByName(kUser);
        // Tiles are counted, not just looked up, so a duplicate fails too: with target U2, U1 must
        // give 0 and U2 exactly 1.
        for (const QString &folder : {QStringLiteral("U1"), QStringLiteral("U2")}) {
            CardFolder *page = group->folderByName(folder);
            int tiles = 0;
            for (Card *c : page->cards())
                tiles += c->cardName() == QLatin1String("a2") ? 1 : 0;
            QCOMPARE(tiles, folder == target ? 1 : 0);
        }
        int all = 0;
        // "All" holds a card once whichever folder it lies in, so the expected count does not
        // depend on the target.
        for (Card *c : group->folderByName(QStringLiteral("All"))->cards())
            all += c->cardName() == QLatin1String("a2") ? 1 : 0;
        QCOMPARE(all, 1);
    }
}

// One import takes four files to four outcomes: fresh goes in unasked, a2 is refused, a1 is stored
// under another name and s1 is left alone. No outcome may stop the files after it.
void TstCardImportExport::importSeveralFilesInTurn()
{
    // All four files carry the content of ABC, yet the cards are named after the files. For s1 the
    // differing content also means that a wrong overwrite would show.
    const QString fresh = writeCardFile(QStringLiteral("ABC"), QStringLiteral("fresh.plx"));
    const QString again = writeCardFile(QStringLiteral("ABC"), QStringLiteral("a1.plx"));
    const QString system = writeCardFile(QStringLiteral("ABC"), QStringLiteral("s1.plx"));
    const QString open = writeCardFile(QStringLiteral("ABC"), QStringLiteral("a2.plx"));
    QVERIFY(!fresh.isEmpty() && !again.isEmpty() && !system.isEmpty() && !open.isEmpty());
    // quote() turns the content into a text literal, so it can be compared as a string after the
    // import.
    const QString systemContent = store(QStringLiteral("SELECT quote(card_content) FROM card_detail WHERE card_name='s1';"));
    // Opens a2 on the design page, which is what makes the import refuse its file.
    request(kUser, QStringLiteral("U1"), QStringLiteral("a2"), 2);
    // Imported into "All" of a group with two folders: the folder is asked for.
    QVERIFY(loadedFolder(designList(), kUser, QStringLiteral("All")));

    // The folder is asked for once, ahead of the file dialog, and holds for the whole batch.
    DialogAnswers::queue(QVariant::fromValue(choiceAnswer(QStringLiteral("U2"))));
    // The answers below follow this order of files; fresh needs none, so the first belongs to a2.
    DialogAnswers::queue(QStringList{fresh, open, again, system});
    DialogAnswers::queue(true);                                                        // a2 is open
    DialogAnswers::queue(3);                                                           // a1: Rename
    // An empty name brings up the failure box, answered by the next line, and then the name is
    // asked for again.
    DialogAnswers::queue(QVariant::fromValue(nameAnswer(QString())));                  // empty
    DialogAnswers::queue(true);
    DialogAnswers::queue(QVariant::fromValue(nameAnswer(QStringLiteral("a1 again")))); // free
    DialogAnswers::queue(4);                                                           // s1: Cancel
    dispatch(16);
    QCOMPARE(DialogAnswers::asked(),
             (QStringList{QStringLiteral("Select card folder"), QStringLiteral("Import Card"),
                          QStringLiteral("The operation could not be completed. \nBecause the a2 card is opening."),
                          QStringLiteral("The same card already exists: a1"), QStringLiteral("Card Name"),
                          QStringLiteral("Failed to rename card!"), QStringLiteral("Card Name"),
                          QStringLiteral("The same card already exists\n in the system template: s1")}));
    QCOMPARE(folderOfCard(QStringLiteral("fresh")), QStringLiteral("U2"));
    QCOMPARE(folderOfCard(QStringLiteral("a1 again")), QStringLiteral("U2"));
    QCOMPARE(folderOfCard(QStringLiteral("a1")), QStringLiteral("U1"));
    QCOMPARE(folderOfCard(QStringLiteral("a2")), QStringLiteral("U1"));
    QCOMPARE(store(QStringLiteral("SELECT quote(card_content) FROM card_detail WHERE card_name='s1';")), systemContent);
    // Five seeded cards plus fresh and "a1 again" make 7; the refused and the cancelled file add
    // no row.
    QCOMPARE(store(QStringLiteral("SELECT count(*) FROM card_detail;")), QStringLiteral("7"));
    TempFolderWidget *design = designList()->folderTabWidget()->tempFolderWidgetByName(kUser);
    QVERIFY(design->folderByName(QStringLiteral("U2"))->findCard(QStringLiteral("fresh")));
    QVERIFY(design->folderByName(QStringLiteral("U2"))->findCard(QStringLiteral("a1 again")));
    CardFolder *all = design->folderByName(QStringLiteral("All"));
    QVERIFY(all->findCard(QStringLiteral("fresh")));
    // The new tiles take their place among the folder's tiles; "All" shows
    // every card, not a search result.
    QVERIFY(!all->searchTip());
    QVERIFY(!all->findCard(QStringLiteral("ABC"))->isHidden());
}

// U2 is deleted together with b1, the card in it, which leaves U1 as the group's one folder. The
// widget is closed for the change and opened again so that its lists are built from the reduced
// store.
void TstCardImportExport::importIntoAllOfAOneFolderGroup()
{
    const QString fresh = writeCardFile(QStringLiteral("ABC"), QStringLiteral("fresh.plx"));
    QVERIFY(!fresh.isEmpty());
    closeWidget();
    store(QStringLiteral("DELETE FROM card_detail WHERE card_name = 'b1'; "
                         "DELETE FROM base_dictionary WHERE dict_item_name = 'U2';"));
    QVERIFY(openWidget());
    QVERIFY(loadedFolder(designList(), kUser, QStringLiteral("All")));
    DialogAnswers::queue(QStringList{fresh});
    dispatch(16);
    // No folder question: the one folder takes it and becomes current.
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Import Card")});
    QCOMPARE(folderOfCard(QStringLiteral("fresh")), QStringLiteral("U1"));
    QCOMPARE(designList()->folderTabWidget()->currentFolderName(), QStringLiteral("U1"));
}

void TstCardImportExport::exportCheckedCards()
{
    const QString target = m_fx.dir->filePath(QStringLiteral("exported-a2.plx"));
    // Nothing checked: a tip, and no file dialog is asked.
    QVERIFY(loadedFolder(designList(), kUser, QStringLiteral("U1")));
    // This answer serves both exports. The first must leave it queued, which the count of 1
    // proves, and the second takes it as the file to write.
    DialogAnswers::queue(target);
    dispatch(14);
    QCOMPARE(DialogAnswers::queuedCount(), 1);
    QVERIFY(DialogAnswers::asked().isEmpty());
    QVERIFY(!QFile::exists(target));

    QVERIFY(checkTile(kUser, QStringLiteral("U1"), QStringLiteral("a2")));
    dispatch(14);
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Export Card")});
    QVERIFY(QFile::exists(target));
    // With --noout xmllint prints no document, and its exit code is 0 only if the file parses.
    QCOMPARE(run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), target}).first, 0);
    QCOMPARE(run(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), QStringLiteral("name(/*)"), target})
                 .second.trimmed(),
             QStringLiteral("PlaquetteDoc"));
}

// The expected names are in QString's sort order, where capitals come before small letters, so ABC
// stands ahead of a1. The user row includes b1 from U2, so it covers both folders of the group.
void TstCardImportExport::exportGroups_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("cards");
    QTest::newRow("user templates: 003") << kUser
                                         << QStringLiteral("ABC a1 a2 b1").split(QLatin1Char(' '));
    QTest::newRow("system templates: 002") << QStringLiteral("系统模板") << QStringList{QStringLiteral("s1")};
    QTest::newRow("all: 001") << QStringLiteral("All") << QStringLiteral("ABC a1 a2 b1 s1").split(QLatin1Char(' '));
}

void TstCardImportExport::exportGroups()
{
    QFETCH(QString, choice);
    QFETCH(QStringList, cards);
    // A directory for each choice keeps one row's files out of the next row's listing.
    const QString dir = m_fx.dir->filePath(QStringLiteral("group ") + QString::number(qHash(choice)));
    QVERIFY(QDir().mkpath(dir));
    DialogAnswers::queue(QVariant::fromValue(choiceAnswer(choice)));
    DialogAnswers::queue(dir);
    dispatch(15);
    QCOMPARE(DialogAnswers::asked(),
             (QStringList{QStringLiteral("Please choose the exported folder"), QStringLiteral("Select a Directory")}));
    const QStringList files = plxFilesBelow(dir);
    QStringList names;
    for (const QString &f : files) {
        // Only the file name counts, without its directory and last suffix, so a card is matched
        // wherever below the chosen directory it was written.
        names << QFileInfo(f).completeBaseName();
        QCOMPARE(run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), f}).first, 0);
    }
    // Sorting makes the comparison independent of the listing order, while a card exported twice
    // would still lengthen the list and fail.
    names.sort();
    QCOMPARE(names, cards);
}

QTEST_MAIN(TstCardImportExport)
#include "tst_card_import_export.moc"
