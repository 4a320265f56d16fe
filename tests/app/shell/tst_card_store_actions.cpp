// What the card-management page does to the card store through the
// controller: folders with an open card, folder rename and delete, pins on
// both card lists, cut, copy and paste, card rename and delete. The store is
// read back with sqlite3.
#include "CardLifecycleFixture.h"

using namespace lifecycle;

namespace {

const QString kUser = QStringLiteral("User template");

} // namespace

// Each test sends command codes to the page and then compares three views that have to agree: the
// rows of the store, the tiles of the design list and the tiles of the print list. QObject stands
// first among the bases because moc expects the QObject base there; the fixture adds the helpers
// and holds the open widget.
class TstCardStoreActions : public QObject, public CardLifecycleFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(setUpStore()); }
    void cleanupTestCase() { tearDownStore(); }
    void init()
    {
        // The store is refilled before the widget opens, so the page meets fresh rows. The tests
        // rename and delete what they find and then compare absolute names and counts, so rows
        // left over from one test would fail the next. A failed check here keeps Qt Test from
        // running the test function.
        QVERIFY(reseedStore());
        QVERIFY(openWidget());
    }
    void cleanup() { closeWidget(); }

    void folderWithAnOpenCardIsRefused_data();
    void folderWithAnOpenCardIsRefused();
    void folderRenameAndDelete();
    void pinsAreMirrored();
    void cutCopyAndPaste();
    void renameAndDeleteCards();

};

void TstCardStoreActions::folderWithAnOpenCardIsRefused_data()
{
    QTest::addColumn<int>("code"); // 6 rename, 4 delete
    QTest::addColumn<int>("how");  // 0 design tab, 1 print tab, 2 "Temp-" print tab
    QTest::newRow("rename, design tab") << 6 << 0;
    QTest::newRow("delete, print tab") << 4 << 1;
    QTest::newRow("delete, Temp- print tab") << 4 << 2;
}

void TstCardStoreActions::folderWithAnOpenCardIsRefused()
{
    QFETCH(int, code);
    QFETCH(int, how);
    // The card is opened in one of three places. The first two go through request(); the third
    // puts a tab straight on the print bar, with the "Temp-" prefix on its key, and the refusal
    // must still name the card as a2.
    if (how == 0)
        request(kUser, QStringLiteral("U1"), QStringLiteral("a2"), 2);
    else if (how == 1)
        request(kUser, QStringLiteral("U1"), QStringLiteral("a2"), 0);
    else
        printBar()->addCardTab(QStringLiteral("U1"), QStringLiteral("Temp-a2"));
    QVERIFY(loadedFolder(designList(), kUser, QStringLiteral("U1")));
    QVERIFY(loadedFolder(printList(), kUser, QStringLiteral("U1")));
    // The design list's U1 is opened a second time after the print list's, which makes it the last
    // folder loaded before the command runs.
    QVERIFY(loadedFolder(designList(), kUser, QStringLiteral("U1")));
    DialogAnswers::queue(true);
    dispatch(code);
    // Comparing the whole list shows that the notice was the one dialog: no name question and no
    // delete question came with it.
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("U1 contains a2 which is opened!")});
    // A count of 1 rules out the rename and the delete alike, since either would leave no row
    // named U1.
    QCOMPARE(store(QStringLiteral("SELECT count(*) FROM base_dictionary WHERE dict_item_name='U1';")),
             QStringLiteral("1"));
    QCOMPARE(folderOfCard(QStringLiteral("a2")), QStringLiteral("U1"));
    // This tab was added by hand on the bar, so it is taken off by hand too, under the same
    // prefixed key.
    if (how == 2)
        printBar()->removeCardTab(QStringLiteral("Temp-a2"));
}

void TstCardStoreActions::folderRenameAndDelete()
{
    QVERIFY(loadedFolder(printList(), kUser, QStringLiteral("All")));
    QVERIFY(loadedFolder(designList(), kUser, QStringLiteral("U1")));

    // Renamed on both lists and in the store; its cards go with it.
    DialogAnswers::queue(QVariant::fromValue(nameAnswer(QStringLiteral("Kept"))));
    dispatch(6);
    // Both names are counted together: a delete would give 0, and a new row beside the old one
    // would give 2. The folder of a2, read next, tells that the one row left is the renamed one.
    QCOMPARE(store(QStringLiteral("SELECT count(*) FROM base_dictionary WHERE dict_item_name IN ('U1','Kept');")),
             QStringLiteral("1"));
    QCOMPARE(folderOfCard(QStringLiteral("a2")), QStringLiteral("Kept"));
    for (PickupCard *list : {designList(), printList()}) {
        const QStringList names = list->folderTabWidget()->tempFolderWidgetByName(kUser)->folderNames();
        QVERIFY2(names.contains(QStringLiteral("Kept")) && !names.contains(QStringLiteral("U1")),
                 qPrintable(names.join(',')));
    }

    // Deleted from "All": the folder is chosen, asked about, and goes with its cards.
    QVERIFY(loadedFolder(designList(), kUser, QStringLiteral("All")));
    // Drops the rename's question from the record, so that the list compared below holds the two
    // delete dialogs and nothing else.
    DialogAnswers::clear();
    DialogAnswers::queue(QVariant::fromValue(choiceAnswer(QStringLiteral("U2"))));
    // Answers are used in the order they were queued: the choice of U2 goes to the folder dialog,
    // this true to the confirmation that follows.
    DialogAnswers::queue(true);
    dispatch(4);
    QCOMPARE(DialogAnswers::asked(), (QStringList{QStringLiteral("Delete folder"), QStringLiteral("Delete U2 ?")}));
    QCOMPARE(store(QStringLiteral("SELECT count(*) FROM base_dictionary WHERE dict_item_name='U2';")),
             QStringLiteral("0"));
    QCOMPARE(store(QStringLiteral("SELECT count(*) FROM card_detail WHERE card_name='b1';")), QStringLiteral("0"));
    for (PickupCard *list : {designList(), printList()}) {
        TempFolderWidget *group = list->folderTabWidget()->tempFolderWidgetByName(kUser);
        QVERIFY(!group->folderNames().contains(QStringLiteral("U2")));
        // "All" also shows cards that belong to other folders, so deleting U2 has to take b1 out
        // of this folder as well, not just remove the U2 entry.
        QVERIFY(!group->folderByName(QStringLiteral("All"))->findCard(QStringLiteral("b1")));
    }
    // The other folder's cards stay.
    QCOMPARE(store(QStringLiteral("SELECT count(*) FROM card_detail;")), QStringLiteral("4"));
}

void TstCardStoreActions::pinsAreMirrored()
{
    // The print folder is loaded before the pin changes. Its tiles therefore exist already, and
    // the checks below see them updated in place, without a reload in between.
    CardFolder *printU1 = loadedFolder(printList(), kUser, QStringLiteral("U1"));
    QVERIFY(printU1);
    Card *tile = checkTile(kUser, QStringLiteral("U1"), QStringLiteral("a2"));
    QVERIFY(tile);
    // Without this start state the pin checks could pass although code 11 did nothing.
    QVERIFY(!tile->isTopping());
    request(kUser, QStringLiteral("U1"), QStringLiteral("a2"), 11);
    CardFolder *designU1 = designList()->folderTabWidget()->tempFolderWidgetByName(kUser)->folderByName(QStringLiteral("U1"));
    QVERIFY(designU1->findCard(QStringLiteral("a2"))->isTopping());
    QVERIFY(printU1->findCard(QStringLiteral("a2"))->isTopping());
    QCOMPARE(store(QStringLiteral("SELECT is_topping FROM card_detail WHERE card_name='a2';")), QStringLiteral("1"));

    // Unpinned the same way.
    QVERIFY(checkTile(kUser, QStringLiteral("U1"), QStringLiteral("a2")));
    // Code 12 undoes code 11. Both folder pointers from the first half are used again, so the same
    // tiles must now show the opposite state.
    request(kUser, QStringLiteral("U1"), QStringLiteral("a2"), 12);
    QVERIFY(!designU1->findCard(QStringLiteral("a2"))->isTopping());
    QVERIFY(!printU1->findCard(QStringLiteral("a2"))->isTopping());
    QCOMPARE(store(QStringLiteral("SELECT is_topping FROM card_detail WHERE card_name='a2';")), QStringLiteral("0"));
}

void TstCardStoreActions::cutCopyAndPaste()
{
    // The print list's U2 is opened before the cut, so that the later paste has to add a tile to a
    // folder already on display.
    QVERIFY(loadedFolder(printList(), kUser, QStringLiteral("U2")));
    QVERIFY(checkTile(kUser, QStringLiteral("U1"), QStringLiteral("a2")));
    // Code 1 cuts, code 2 copies and code 0 pastes into the folder the design list shows.
    dispatch(1);

    // Into its own folder and into "All": refused, nothing moves.
    DialogAnswers::queue(true);
    dispatch(0);
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Source template name conflicts with destinate.")});
    QVERIFY(loadedFolder(designList(), kUser, QStringLiteral("All")));
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    dispatch(0);
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Please select subfile paste.")});
    // Read after both refusals: a cut by itself leaves the card in its folder, and the row changes
    // when a paste succeeds.
    QCOMPARE(folderOfCard(QStringLiteral("a2")), QStringLiteral("U1"));

    // Into U2: moved in the store and on both lists.
    CardFolder *u2 = loadedFolder(designList(), kUser, QStringLiteral("U2"));
    QVERIFY(u2);
    DialogAnswers::clear();
    // No new cut is made before this paste. The one from the start of the test has to survive the
    // two refused pastes for a2 to move now.
    dispatch(0);
    QCOMPARE(folderOfCard(QStringLiteral("a2")), QStringLiteral("U2"));
    QVERIFY(u2->findCard(QStringLiteral("a2")));
    TempFolderWidget *design = designList()->folderTabWidget()->tempFolderWidgetByName(kUser);
    TempFolderWidget *print = printList()->folderTabWidget()->tempFolderWidgetByName(kUser);
    QVERIFY(!design->folderByName(QStringLiteral("U1"))->findCard(QStringLiteral("a2")));
    QVERIFY(print->folderByName(QStringLiteral("U2"))->findCard(QStringLiteral("a2")));
    QVERIFY(!print->folderByName(QStringLiteral("U1"))->findCard(QStringLiteral("a2")));

    // A copy taken from "All" and pasted into U2 is a second card there.
    QVERIFY(checkTile(kUser, QStringLiteral("All"), QStringLiteral("ABC")));
    dispatch(2);
    QVERIFY(loadedFolder(designList(), kUser, QStringLiteral("U2")));
    DialogAnswers::queue(QVariant::fromValue(nameAnswer(QStringLiteral("ABC copy"))));
    dispatch(0);
    QCOMPARE(DialogAnswers::asked().last(), QStringLiteral("Paste"));
    // The pattern matches the original and "ABC copy", giving 2. A move would leave 1.
    QCOMPARE(store(QStringLiteral("SELECT count(*) FROM card_detail WHERE card_name LIKE 'ABC%';")),
             QStringLiteral("2"));
    // The copy was taken while "All" was shown, yet the store names U1 as the card's folder: "All"
    // is a view over the folders and not the owner of the card.
    QCOMPARE(folderOfCard(QStringLiteral("ABC")), QStringLiteral("U1"));
    QCOMPARE(folderOfCard(QStringLiteral("ABC copy")), QStringLiteral("U2"));
    // u2 was fetched before the folder was opened again for this paste, so the check also relies
    // on the folder widget staying the same one.
    QVERIFY(u2->findCard(QStringLiteral("ABC copy")));
}

void TstCardStoreActions::renameAndDeleteCards()
{
    // All card names in one string: a card renamed, added or lost would change it.
    const QString before = store(QStringLiteral("SELECT group_concat(card_name) FROM card_detail;"));
    QVERIFY(checkTile(kUser, QStringLiteral("U1"), QStringLiteral("a2")));
    // The same name: nothing to do, nothing else asked.
    DialogAnswers::queue(QVariant::fromValue(nameAnswer(QStringLiteral("a2"))));
    request(kUser, QStringLiteral("U1"), QStringLiteral("a2"), 6);
    // The unchanged name is held by a2 itself, yet no "already exists" notice may follow the name
    // dialog.
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Card Name")});
    QCOMPARE(store(QStringLiteral("SELECT group_concat(card_name) FROM card_detail;")), before);

    // A taken name asks again; a free one renames store and tiles.
    DialogAnswers::clear();
    DialogAnswers::queue(QVariant::fromValue(nameAnswer(QStringLiteral("ABC"))));
    DialogAnswers::queue(true);
    DialogAnswers::queue(QVariant::fromValue(nameAnswer(QStringLiteral("a2 renamed"))));
    request(kUser, QStringLiteral("U1"), QStringLiteral("a2"), 6);
    // The dialogs run name, notice, name again, so the notice is at index 1. The queue above
    // matches: ABC, true for the notice, then the free name.
    QCOMPARE(DialogAnswers::asked().at(1), QStringLiteral("ABC already exists."));
    QCOMPARE(folderOfCard(QStringLiteral("a2 renamed")), QStringLiteral("U1"));
    QCOMPARE(store(QStringLiteral("SELECT count(*) FROM card_detail WHERE card_name='a2';")), QStringLiteral("0"));

    // The pinned card goes from the store and from both lists.
    CardFolder *printU1 = loadedFolder(printList(), kUser, QStringLiteral("U1"));
    QVERIFY(printU1 && printU1->findCard(QStringLiteral("a1")));
    Card *pinned = checkTile(kUser, QStringLiteral("U1"), QStringLiteral("a1"));
    // The seed has a1 pinned. The delete below relies on that, because it also checks that the pin
    // disappears from the folder's count.
    QVERIFY(pinned && pinned->isTopping());
    DialogAnswers::clear();
    DialogAnswers::queue(true);
    dispatch(9);
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Delete a1 ?")});
    QCOMPARE(store(QStringLiteral("SELECT count(*) FROM card_detail WHERE card_name='a1';")), QStringLiteral("0"));
    TempFolderWidget *design = designList()->folderTabWidget()->tempFolderWidgetByName(kUser);
    for (const QString &folder : {QStringLiteral("U1"), QStringLiteral("All")}) {
        QVERIFY(!design->folderByName(folder)->findCard(QStringLiteral("a1")));
        // Removing the tile is not enough: the number of pinned cards must fall to 0 in U1 and in
        // "All".
        QCOMPARE(design->folderByName(folder)->pinnedCount(), 0);
    }
    QVERIFY(!printU1->findCard(QStringLiteral("a1")));
}

// Supplies main() with an application object. The moc output is included after it because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstCardStoreActions)
#include "tst_card_store_actions.moc"
