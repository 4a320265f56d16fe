/*
 * Runs the local card store's card and folder services against a fresh SQLite database for each
 * test and checks what they leave behind. Changes mostly go in through the services, while results
 * are read back both through the services and as raw SQL text from the fixture, so a wrong write
 * cannot be hidden by a matching wrong read. init() prepares the store and both tables before each
 * test function, and cleanup() tears them down, so tests share no rows. Most tests then call
 * makeFolders() and look folders up by name, because cards are filed by folder id. The last two
 * tests use triggers to break a statement or a commit and expect the store to be as it was.
 */
#include "LocalStoreFixture.h"

#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"

#include <memory>

namespace {

// Sets the name alone. Type code, type name, sort number and enable flag are filled in by the
// service's create call, as folderCreationAndOrder() shows by reading the stored row.
BaseDictionaryRecord folderNamed(const QString &name)
{
    BaseDictionaryRecord r;
    r.setItemName(name);
    return r;
}

} // namespace

// The private slots are the test functions, which Qt Test finds through the meta-object and runs
// in declaration order. init() and cleanup() are names it reserves and calls around each of them.
class TestCardStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void schemaIsTheCreateTexts();
    void cardsAreFoundByNameThroughAnIndex();
    void sortNumbersAndListingOrder();
    void moveAndCopyKeepHomeFolderAndDocument();
    void readers();
    void countsInOnePass();
    void folderCreationAndOrder();
    void folderDeleteTakesItsCards();
    void failedStepLeavesStoreUnchanged();
    void failedCommitLeavesStoreUnchanged();

private:
    // Two top-level folders, a system folder and a user folder.
    void makeFolders();
    // An unknown name gives a record with id -1, not an error. When several folders share a name
    // the last row wins, so a test with duplicate names has to pick by type code instead.
    BaseDictionaryRecord folder(const QString &name) { return folders->folderByName(name); }

    // Declared before the services so that it is destroyed after them.
    LocalStoreFixture fx;
    // Both factories return raw pointers, and these members own the results.
    std::unique_ptr<CardDetailService> cards;
    std::unique_ptr<FolderService> folders;
};

// The store must be open before the services touch it, so the fixture is set up first. The checks
// also pin the table rules: tableExists() compares names with case, although SQLite itself does
// not, and a second createTable() on an existing table returns false.
void TestCardStore::init()
{
    QVERIFY(fx.setUp());
    cards.reset(createCardDetailService());
    folders.reset(createFolderService());
    QVERIFY(!cards->tableExists(QStringLiteral("card_detail")));
    QVERIFY(cards->createTable(QStringLiteral("PLDB.ac1")));
    QVERIFY(folders->createTable(QStringLiteral("PLDB.ac1")));
    QVERIFY(cards->tableExists(QStringLiteral("card_detail")));
    QVERIFY(!cards->tableExists(QStringLiteral("CARD_DETAIL")));
    QVERIFY(!cards->createTable(QStringLiteral("PLDB.ac1")));
}

// The services are released before the fixture takes away the store they work on.
void TestCardStore::cleanup()
{
    cards.reset();
    folders.reset();
    fx.tearDown();
}

// Top-level folders come first, then one folder of each lower kind: Staff is a system folder and
// Mine a user folder. A failed QVERIFY returns from this helper only; the test is marked as failed
// but its body goes on.
void TestCardStore::makeFolders()
{
    QVERIFY(folders->createFirstLevelFolder({folderNamed(QStringLiteral("System template"))}));
    QVERIFY(folders->createFirstLevelFolder({folderNamed(QStringLiteral("User template"))}));
    QVERIFY(folders->createSystemFolder({folderNamed(QStringLiteral("Staff"))}));
    QVERIFY(folders->createUserFolder({folderNamed(QStringLiteral("Mine"))}));
}

void TestCardStore::schemaIsTheCreateTexts()
{
    // SQLite keeps the text of a CREATE TABLE statement, so spacing and column order count here as
    // well. sqlite_sequence is left out because SQLite adds it by itself for AUTOINCREMENT. The
    // ordering is bytewise, which puts InfoSort and InfoSummary before the lowercase names.
    const QString sql = fx.sqlite3(QStringLiteral(
        "SELECT name || '|' || sql FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' ORDER BY name"));
    const QStringList expected = {
        QStringLiteral("InfoSort|CREATE TABLE InfoSort( id INTEGER PRIMARY KEY AUTOINCREMENT,infoName VARCHAR(20),"
                       "columnID INTEGER,sortStatement VARCHAR(20))"),
        QStringLiteral("InfoSummary|CREATE TABLE InfoSummary( id INTEGER PRIMARY KEY AUTOINCREMENT,infoName VARCHAR(20),"
                       "columnName VARCHAR(20),isShow BOOLEAN,isReiterated BOOLEAN,columnWidth DECIMAL(10,2),"
                       "columnSort INTEGER,isProtected BOOLEAN,tableSort INTEGER,isClassify BOOLEAN)"),
        QStringLiteral("base_dictionary|CREATE TABLE base_dictionary( id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       "dict_type_code VARCHAR(20),dict_type_name VARCHAR(20),dict_item_name VARCHAR(20),"
                       "dict_item_code VARCHAR(20),dict_sort SMALLINT,dict_enable BOOLEAN,dict_memo VARCHAR(20))"),
        QStringLiteral("card_detail|CREATE TABLE card_detail( id INTEGER PRIMARY KEY AUTOINCREMENT,card_name VARCHAR(20),"
                       "home_folder_id int,secondary_folder_id int,is_topping BOOLEAN,card_sort SMALLINT,"
                       "card_content BLOB)"),
    };
    // One row per line, so a missing or additional table also changes the list length and fails.
    QCOMPARE(sql.split(QLatin1Char('\n')), expected);
    QCOMPARE(fx.sqlite3(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

void TestCardStore::cardsAreFoundByNameThroughAnIndex()
{
    const QString lookup = QStringLiteral("EXPLAIN QUERY PLAN SELECT id FROM card_detail WHERE card_name = 'A'");
    // The query plan names the index it uses. A plain table scan would return the same cards, so
    // checking the rows alone could not tell the two apart.
    QVERIFY2(fx.sqlite3(lookup).contains(QLatin1String("INDEX card_detail_card_name")), qPrintable(fx.sqlite3(lookup)));
    // A store made before the index gets it when it is opened, its cards kept.
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("INSERT INTO card_detail(card_name) VALUES ('A')")));
    Tools::closeLocalDatabase();
    // Dropped while the application's connection is closed, so that the reopening below is what
    // has to bring the index back. The check after it proves that the plan really changed.
    fx.sqlite3(QStringLiteral("DROP INDEX card_detail_card_name"));
    QVERIFY(!fx.sqlite3(lookup).contains(QLatin1String("INDEX")));
    // The call returns a string, and an empty one counts as success.
    QVERIFY(Tools::openLocalDatabase().isEmpty());
    QVERIFY(fx.sqlite3(lookup).contains(QLatin1String("INDEX card_detail_card_name")));
    QCOMPARE(fx.sqlite3(QStringLiteral("SELECT group_concat(card_name) FROM card_detail")), QStringLiteral("A"));
    QCOMPARE(fx.sqlite3(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

void TestCardStore::sortNumbersAndListingOrder()
{
    makeFolders();
    const BaseDictionaryRecord home = folder(QStringLiteral("User template"));
    const BaseDictionaryRecord mine = folder(QStringLiteral("Mine"));
    QVERIFY(cards->insertCard(QStringLiteral("A"), home, mine, "<a/>", 0));
    QVERIFY(cards->insertCard(QStringLiteral("B"), home, mine, "<b/>", 0));
    QVERIFY(cards->insertCard(QStringLiteral("C"), home, mine, "<c/>", 0));
    // Each row reads name, sort number, pin flag: "A-10" is A with sort -1 and pin 0. New unpinned
    // cards count downwards, -1, -2, -3.
    QCOMPARE(fx.sqlite3("SELECT group_concat(card_name || card_sort || is_topping, ',') FROM card_detail"),
             QStringLiteral("A-10,B-20,C-30"));
    // Joins the card names in the order cardIdsOfFolder() returns the ids, so the comparisons
    // check order as well as content. Pinned cards come first, and within each group the higher
    // sort number leads: -1, -2, -3 lists as A,B,C.
    auto listed = [&] {
        QStringList names;
        for (int id : cards->cardIdsOfFolder(mine.id())) {
            CardDetailRecord r;
            cards->cardById(r, id);
            names << r.cardName();
        }
        return names.join(QLatin1Char(','));
    };
    QCOMPARE(listed(), QStringLiteral("A,B,C"));

    // Pinning: 1 in a folder without pinned cards, then 2, listed first.
    QVERIFY(cards->setCardTopping(mine, QStringLiteral("B"), true));
    // "11" is sort 1 followed by pin 1. The old sort of -2 is replaced, not kept.
    QCOMPARE(fx.sqlite3("SELECT card_sort || is_topping FROM card_detail WHERE card_name = 'B'"), QStringLiteral("11"));
    QVERIFY(cards->setCardTopping(mine, QStringLiteral("C"), true));
    QCOMPARE(fx.sqlite3("SELECT card_sort FROM card_detail WHERE card_name = 'C'"), QStringLiteral("2"));
    QCOMPARE(listed(), QStringLiteral("C,B,A"));
    QCOMPARE(cards->countToppedInFolder(mine.id(), true), 2);

    // Unpinning: highest unpinned plus one, first among the unpinned.
    QVERIFY(cards->setCardTopping(mine, QStringLiteral("C"), false));
    // A is the only unpinned card left, with sort -1, so C gets -1 + 1 = 0. The listing is then B
    // (pinned, 1), C (0), A (-1).
    QCOMPARE(fx.sqlite3("SELECT card_sort || is_topping FROM card_detail WHERE card_name = 'C'"), QStringLiteral("00"));
    QCOMPARE(listed(), QStringLiteral("B,C,A"));
}

void TestCardStore::moveAndCopyKeepHomeFolderAndDocument()
{
    makeFolders();
    const BaseDictionaryRecord home = folder(QStringLiteral("System template"));
    const BaseDictionaryRecord staff = folder(QStringLiteral("Staff"));
    const BaseDictionaryRecord mine = folder(QStringLiteral("Mine"));
    // The length is passed because the document holds a zero byte, at which the plain const char *
    // constructor would stop. The count is 6 for the opening tag, 1 for the zero byte, 1 for x and
    // 7 for the closing tag.
    QVERIFY(cards->insertCard(QStringLiteral("A"), home, staff, QByteArray("<card>\0x</card>", 15), 1));
    // M takes sort -1 in Mine, so that A, moved in after it, has to land at -2.
    QVERIFY(cards->insertCard(QStringLiteral("M"), home, mine, "<m/>", 0));

    // The move rewrites the folder, pin state and sort number. The home folder id and every byte
    // of the document must stay; hex() makes the zero byte visible in text output and writes
    // capitals, hence toUpper().
    QVERIFY(cards->moveCard(mine, QStringLiteral("A"), false));
    QCOMPARE(fx.sqlite3("SELECT home_folder_id, secondary_folder_id, is_topping, card_sort, hex(card_content) "
                        "FROM card_detail WHERE card_name = 'A'"),
             QStringLiteral("%1|%2|0|-2|%3").arg(home.id()).arg(mine.id())
                 .arg(QString::fromLatin1(QByteArray("<card>\0x</card>", 15).toHex().toUpper())));

    // Staff is empty again after the move, so the pinned copy gets sort -1. This differs from
    // setCardTopping(), which starts pinned cards at 1. The last selected column is 1 when the
    // copied document equals the source's.
    QVERIFY(cards->copyCardIntoFolder(QStringLiteral("A"), QStringLiteral("A2"), staff, true));
    QCOMPARE(fx.sqlite3("SELECT count(*) FROM card_detail WHERE card_name = 'A'"), QStringLiteral("1"));
    QCOMPARE(fx.sqlite3("SELECT home_folder_id, secondary_folder_id, is_topping, card_sort, "
                        "card_content = (SELECT card_content FROM card_detail WHERE card_name = 'A') "
                        "FROM card_detail WHERE card_name = 'A2'"),
             QStringLiteral("%1|%2|1|-1|1").arg(home.id()).arg(staff.id()));

    // A name that is not stored: nothing changes.
    const QString before = fx.sqlite3("SELECT group_concat(id || card_name || secondary_folder_id) FROM card_detail");
    // Both calls must report failure as well as leave the rows alone.
    QVERIFY(!cards->moveCardToFolder(staff, QStringLiteral("nobody"), false));
    QVERIFY(!cards->copyCard(QStringLiteral("nobody"), QStringLiteral("x"), staff, 0));
    QCOMPARE(fx.sqlite3("SELECT group_concat(id || card_name || secondary_folder_id) FROM card_detail"), before);
}

void TestCardStore::readers()
{
    makeFolders();
    const BaseDictionaryRecord home = folder(QStringLiteral("User template"));
    const BaseDictionaryRecord mine = folder(QStringLiteral("Mine"));
    // Longer than the declared VARCHAR(20). SQLite does not enforce that length, so the whole name
    // has to be stored and found again.
    const QString longName = QString(30, QLatin1Char('n'));
    QVERIFY(cards->insertCard(longName, home, mine, "<long/>", 0));
    QVERIFY(cards->insertCard(QStringLiteral("B"), home, mine, "<b/>", 0));

    QVERIFY(cards->countByName(longName));
    QCOMPARE(cards->cardContent(longName), QByteArray("<long/>"));
    QVERIFY(!cards->countByName(QStringLiteral("nobody")));
    // Unknown names have no common marker: this reader gives 0, cardContent() gives empty bytes,
    // and a record that cardById() could not fill keeps its id of -1.
    QCOMPARE(cards->folderIdOfCard(QStringLiteral("nobody")), 0);
    QCOMPARE(cards->folderIdOfCard(QStringLiteral("B")), mine.id());
    QVERIFY(cards->cardContent(QStringLiteral("nobody")).isEmpty());
    CardDetailRecord none;
    cards->cardById(none, 999);
    QCOMPARE(none.id(), -1);

    const QList<CardDetailRecord> byNames =
        cards->cardsByNames({QStringLiteral("B"), QStringLiteral("nobody"), longName});
    // The result follows the order of the requested names, not of insertion (B was stored second),
    // and leaves out the name that has no card.
    QCOMPARE(byNames.size(), 2);
    QCOMPARE(byNames.at(0).cardName(), QStringLiteral("B"));
    QCOMPARE(byNames.at(1).cardName(), longName);
    QCOMPARE(byNames.at(1).cardContent(), QByteArray("<long/>"));

    QCOMPARE(cards->countAllCards(), 2);
    QCOMPARE(cards->countInHomeFolder(QStringLiteral("User template")), 2);
    QCOMPARE(cards->countInSecondaryFolder(QStringLiteral("Mine")), 2);
    // The cards have User template as their home but sit in Mine. The home count therefore gives 2
    // and the count by containing folder 0.
    QCOMPARE(cards->countInFolderNamed(QStringLiteral("User template")), 0);

    QVERIFY(cards->saveCardContent(QStringLiteral("B"), "<b2/>"));
    QCOMPARE(cards->cardContent(QStringLiteral("B")), QByteArray("<b2/>"));
    // (old, new): a rename onto a taken name leaves two rows of that name.
    QVERIFY(cards->renameCard(QStringLiteral("B"), longName));
    QCOMPARE(fx.sqlite3(QStringLiteral("SELECT count(*) FROM card_detail WHERE card_name = '%1'").arg(longName)),
             QStringLiteral("2"));
    // Deletion goes by name, so both rows that now share it are removed and the store ends up
    // empty.
    QVERIFY(cards->deleteCard(longName));
    QCOMPARE(cards->countAll(), 0);
}

// The counts the card pages take, read in one pass, are the ones the
// statements of each count give: by folder id and pin state, by the name
// of a card's folder and of its type (a name two folders carry counts
// both), a pin state other than 0 or 1 in neither, an unknown folder by id.
void TestCardStore::countsInOnePass()
{
    makeFolders();
    // A second folder called Staff, this time of the user type, so that a count by name has to
    // deal with two folders.
    QVERIFY(folders->createUserFolder({folderNamed(QStringLiteral("Staff"))}));
    const BaseDictionaryRecord system = folder(QStringLiteral("System template"));
    const BaseDictionaryRecord user = folder(QStringLiteral("User template"));
    const BaseDictionaryRecord mine = folder(QStringLiteral("Mine"));
    const QList<BaseDictionaryRecord> staff = folders->foldersOfType(QStringLiteral("002")) +
                                              folders->foldersOfType(QStringLiteral("003"));
    // home goes to home_folder_id and in to secondary_folder_id, the folder that lists the card.
    struct Row
    {
        const char *name;
        BaseDictionaryRecord home, in;
        int pinned;
    };
    // The name alone is ambiguous here, so the user folder is chosen by its type code, 003.
    BaseDictionaryRecord userStaff;
    for (const BaseDictionaryRecord &f : staff)
        if (f.itemName() == QLatin1String("Staff") && f.typeCode() == QLatin1String("003"))
            userStaff = f;
    QVERIFY(userStaff.id() > 0);
    const Row rows[] = {{"a", user, mine, 0},  {"b", user, mine, 1},         {"c", user, mine, 1},
                        {"d", user, userStaff, 0}, {"e", system, folder(QStringLiteral("Staff")), 0},
                        {"f", system, folder(QStringLiteral("Staff")), 1}};
    for (const Row &r : rows)
        QVERIFY(cards->insertCard(QString::fromLatin1(r.name), r.home, r.in, "<c/>", r.pinned));
    // Rows no page lists the usual way: an odd pin state, a folder gone.
    QVERIFY(LocalStoreFixture::exec(QStringLiteral(
        "INSERT INTO card_detail(card_name,home_folder_id,secondary_folder_id,is_topping,card_sort,card_content) "
        "VALUES('g',%1,%2,2,0,'<c/>'),('h',%1,9999,0,0,'<c/>'),('i',%1,%2,NULL,0,'<c/>');")
                                        .arg(user.id())
                                        .arg(mine.id())));
    // Taken once all rows are in place, since the loop below compares it with counts queried
    // afresh from the store.
    const CardCounts counts = cards->cardCounts();
    QList<BaseDictionaryRecord> every = folders->foldersOfType(QStringLiteral("001")) + staff;
    every << mine;
    // Has the id that card h points to, though no folder row exists for it. Card h must still show
    // up as one unpinned card under 9999.
    BaseDictionaryRecord gone;
    gone.setId(9999);
    every << gone;
    // The separate count queries serve as the reference. The fixed numbers after the loop guard
    // against both ways being wrong in the same manner.
    for (const BaseDictionaryRecord &f : every) {
        for (bool pinned : {true, false})
            QCOMPARE(counts.toppedInFolder(f.id(), pinned), cards->countToppedInFolder(f.id(), pinned));
        QCOMPARE(counts.inFolderNamed.value(f.itemName()), cards->countInFolderNamed(f.itemName()));
        QCOMPARE(counts.inHomeFolderNamed.value(f.itemName()), cards->countInHomeFolder(f.itemName()));
    }
    // Cards d, e and f.
    QCOMPARE(counts.inFolderNamed.value(QStringLiteral("Staff")), 3);
    // Cards b and c. Card g, with pin state 2, and card i, with NULL, are in Mine too but count as
    // neither pinned nor unpinned.
    QCOMPARE(counts.toppedInFolder(mine.id(), true), 2);
    // Cards a to d plus g, h and i. Card h counts although the folder it sits in does not exist,
    // because only its home matters here.
    QCOMPARE(counts.inHomeFolderNamed.value(QStringLiteral("User template")), 7);
}

void TestCardStore::folderCreationAndOrder()
{
    // With no folder of the type the maximum is 0, so the first one created gets sort 1.
    QCOMPARE(BaseDictionaryDAO().maxSortOfType(QStringLiteral("003")), 0);
    QVERIFY(folders->createUserFolder({folderNamed(QStringLiteral("First"))}));
    // typeof() tells a real NULL from an empty string, which would look the same in the text
    // output. Item code and memo must be NULL.
    QCOMPARE(fx.sqlite3("SELECT dict_type_code, dict_type_name, dict_item_name, typeof(dict_item_code), dict_sort, "
                        "dict_enable, typeof(dict_memo) FROM base_dictionary"),
             QStringLiteral("003|用户目录|First|null|1|1|null"));
    // Folders passed in one call are numbered one after another, continuing from the stored
    // maximum of 1.
    QVERIFY(folders->createUserFolder({folderNamed(QStringLiteral("Second")), folderNamed(QStringLiteral("Third"))}));
    QCOMPARE(fx.sqlite3("SELECT group_concat(dict_item_name || dict_sort) FROM base_dictionary"),
             QStringLiteral("First1,Second2,Third3"));

    const BaseDictionaryRecord missing = folders->folderByName(QStringLiteral("nobody"));
    // A missing folder is recognised by its id of -1. The enable flag is no help, as it is true in
    // an unfilled record too.
    QCOMPARE(missing.id(), -1);
    QVERIFY(missing.itemName().isEmpty());
    QVERIFY(missing.enable());

    // createRootFolders() and createFirstLevelFolder() both file under type 001, so the two
    // folders appear in one listing.
    QVERIFY(folders->createRootFolders({folderNamed(QStringLiteral("System template"))}));
    QVERIFY(folders->createFirstLevelFolder({folderNamed(QStringLiteral("User template"))}));
    QCOMPARE(folders->itemNamesOfType(QStringLiteral("001")),
             QStringList({QStringLiteral("System template"), QStringLiteral("User template")}));
    // Created first, System template now gets number 2 and User template 1. The listing turns
    // round, which shows that it follows the sort number and not the row id.
    QVERIFY(folders->setFolderSort(1, QStringLiteral("User template"), QStringLiteral("001")));
    QVERIFY(folders->setSortOrder(2, QStringLiteral("System template"), QStringLiteral("001")));
    QCOMPARE(folders->itemNamesOfType(QStringLiteral("001")),
             QStringList({QStringLiteral("User template"), QStringLiteral("System template")}));
    QCOMPARE(folders->foldersOfType(QStringLiteral("001")).first().typeName(), QStringLiteral("一级目录"));
    QVERIFY(folders->createSystemFolders({folderNamed(QStringLiteral("Staff"))}));
    QCOMPARE(folders->folderByName(QStringLiteral("Staff")).typeName(), QStringLiteral("系统目录"));
    const int staffId = folders->folderByName(QStringLiteral("Staff")).id();
    QCOMPARE(folders->folderById(staffId).itemName(), QStringLiteral("Staff"));
    QCOMPARE(folders->folderById(999).id(), -1);

    // Renaming onto a taken name leaves two; lookups take the last row.
    QVERIFY(folders->renameFolder(QStringLiteral("Third"), QStringLiteral("Second")));
    // Sort 3 belongs to the row that used to be Third; the original Second has 2.
    QCOMPARE(folders->folderByName(QStringLiteral("Second")).sort(), 3);
}

void TestCardStore::folderDeleteTakesItsCards()
{
    makeFolders();
    const BaseDictionaryRecord home = folder(QStringLiteral("User template"));
    const BaseDictionaryRecord mine = folder(QStringLiteral("Mine"));
    const BaseDictionaryRecord staff = folder(QStringLiteral("Staff"));
    QVERIFY(cards->insertCard(QStringLiteral("A"), home, mine, "<a/>", 0));
    QVERIFY(cards->insertCard(QStringLiteral("B"), home, mine, "<b/>", 0));
    // S has Mine as its home but is shown in Staff, the opposite of A and B, so it tells which of
    // the two folder columns the deletion goes by.
    QVERIFY(cards->insertCard(QStringLiteral("S"), mine, staff, "<s/>", 0));
    QVERIFY(folders->deleteFolderWithCards(mine.id()));
    // Only the cards the folder shows go; a card that names it as its home stays.
    QCOMPARE(fx.sqlite3("SELECT group_concat(card_name) FROM card_detail"), QStringLiteral("S"));
    QCOMPARE(folders->folderById(mine.id()).id(), -1);
}

void TestCardStore::failedStepLeavesStoreUnchanged()
{
    makeFolders();
    const BaseDictionaryRecord home = folder(QStringLiteral("User template"));
    const BaseDictionaryRecord mine = folder(QStringLiteral("Mine"));
    // SQLite triggers fire once per affected row, so without a card in the folder the delete
    // trigger would never run and the deletion would succeed.
    QVERIFY(cards->insertCard(QStringLiteral("A"), home, mine, "<a/>", 0));
    QVERIFY(LocalStoreFixture::exec(QStringLiteral(
        "CREATE TRIGGER no_card_delete BEFORE DELETE ON card_detail BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    // Deleting the cards fails, so the folder has to survive as well. Losing only the folder row
    // would leave A pointing at an id that no longer exists.
    QVERIFY(!folders->deleteFolder(mine.id()));
    QCOMPARE(fx.sqlite3("SELECT count(*) FROM card_detail"), QStringLiteral("1"));
    QCOMPARE(folders->folderById(mine.id()).itemName(), QStringLiteral("Mine"));

    QVERIFY(LocalStoreFixture::exec(QStringLiteral(
        "CREATE TRIGGER no_insert BEFORE INSERT ON card_detail BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    QVERIFY(!cards->insertCard(QStringLiteral("B"), home, mine, "<b/>", 0));
    QVERIFY(!cards->copyCard(QStringLiteral("A"), QStringLiteral("A2"), mine, 0));
    QCOMPARE(cards->countAll(), 1);
    QCOMPARE(fx.sqlite3("PRAGMA integrity_check"), QStringLiteral("ok"));
}

void TestCardStore::failedCommitLeavesStoreUnchanged()
{
    makeFolders();
    const BaseDictionaryRecord home = folder(QStringLiteral("User template"));
    const BaseDictionaryRecord mine = folder(QStringLiteral("Mine"));
    QVERIFY(cards->insertCard(QStringLiteral("A"), home, mine, "<a/>", 0));
    // Every change to card_detail leaves a row with a dangling deferred
    // reference, so the statement succeeds and the commit fails.
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("PRAGMA foreign_keys = ON")));
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("CREATE TABLE parent(id INTEGER PRIMARY KEY)")));
    QVERIFY(LocalStoreFixture::exec(QStringLiteral(
        "CREATE TABLE guard(p INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)")));
    // parent stays empty, so 42 never has a match. The deferred reference is checked only at
    // commit, after the update itself has gone through.
    QVERIFY(LocalStoreFixture::exec(QStringLiteral(
        "CREATE TRIGGER dangling AFTER UPDATE ON card_detail BEGIN INSERT INTO guard VALUES (42); END")));

    QVERIFY(!cards->renameCard(QStringLiteral("A"), QStringLiteral("Z")));
    QVERIFY(!cards->setCardTopping(mine, QStringLiteral("A"), true));
    QVERIFY(!cards->moveCard(folder(QStringLiteral("Staff")), QStringLiteral("A"), true));
    // The space keeps arg() from reading "%10" as place marker ten, and is removed afterwards.
    // With a folder id of 4 the expected text is "A40-1": name A, folder 4, pin 0, sort -1.
    QCOMPARE(fx.sqlite3("SELECT card_name || secondary_folder_id || is_topping || card_sort FROM card_detail"),
             QStringLiteral("A%1 0-1").arg(mine.id()).remove(QLatin1Char(' ')));
    // The rows the trigger wrote must be rolled back along with the card changes.
    QCOMPARE(fx.sqlite3("SELECT count(*) FROM guard"), QStringLiteral("0"));
    // The connection is usable again afterwards.
    QVERIFY(LocalStoreFixture::exec(QStringLiteral("DROP TRIGGER dangling")));
    // The same rename that failed above succeeds once the trigger is gone, so no failed
    // transaction was left open on the connection.
    QVERIFY(cards->renameCard(QStringLiteral("A"), QStringLiteral("Z")));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include that follows
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCardStore)
#include "tst_card_store.moc"
