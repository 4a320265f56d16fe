// Two card list pages (the management page's and the print page's) over one
// real PLDB.ac1, with the controller's steps scripted as the controller
// runs them: paste with the name dialog answered, cut and move, delete, pin
// and unpin, folder create, rename and delete, the history kept in step,
// the focus timer, and the tab order stored by a drag.
#include "cards/Card.h"
#include "cards/CardFolder.h"
#include "cards/FolderTabBar.h"
#include "cards/FolderTabWidget.h"
#include "cards/HistoryFile.h"
#include "cards/HistoryRecord.h"
#include "cards/PickupCard.h"
#include "cards/TempFolderWidget.h"
#include "cards/TemplateNames.h"

#include "CardStoreSeed.h"
#include "common/dialogs/DialogAnswers.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/tools/Tools.h"
#include "pavo/LenConverter.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <memory>

// Checks that one change to the card store shows up alike in the tiles of two independent pages,
// in the database rows and in the print page's history. A typical test changes the store through a
// service or through the management page, calls the matching tile method on both lists, then reads
// them back through page() and names(). init() builds a newly seeded store and both pages before
// each test and cleanup() takes them down, so no test relies on what another left behind. Dialogs
// are answered from a queue, which has to be filled before the call that opens them.
Q_DECLARE_METATYPE(BaseDictionary)

namespace {
// Both names are handed to Tools in initTestCase() and then serve as the expected tab texts and as
// lookup keys in page(), so they have to match the names in the seeded store.
const QString userTemplate = QStringLiteral("User template");
const QString systemTemplate = QStringLiteral("系统模板");
// In milliseconds, so two minutes at most. The waiting macros go on as soon as the count is right;
// a page that loads quickly does not use up the limit.
constexpr int loadTimeout = 120000;

// Builds one answer for a name dialog. A dialog that is not accepted carries an empty text
// whatever was passed in, so input(QString(), false) is a cancel while input(QString()) is an
// accepted but empty name. The paste tests depend on that difference: the first ends the loop, the
// second asks again.
QVariant input(const QString &text, bool accepted = true)
{
    InputDialogResult r;
    r.accepted = accepted;
    r.text = accepted ? text : QString();
    return QVariant::fromValue(r);
}

// Gives the card names in page order, which the pin tests compare. A null page gives an empty
// list, so waitLoaded() can poll before a page exists; it also means that an empty result alone
// does not tell an empty page from a missing one.
QStringList names(const CardFolder *page)
{
    QStringList result;
    if (page)
        for (Card *c : page->cards())
            result << c->cardName();
    return result;
}

// Sorts its own copy by character code, so capitals come before small letters: a1, ABC becomes
// ABC, a1.
QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// What the controller puts on the clipboard from a tile.
ClipboardCard fromTile(Card *tile, const QString &folder, bool cut)
{
    // Filled field by field from the tile, so cutAndMove() can go on using the result after the
    // tile itself has been moved.
    ClipboardCard c;
    c.isCut = cut;
    c.templateName = tile->templateName();
    // The folder is the caller's word, not read from the tile, so it has to name the page the tile
    // was looked up on.
    c.folderName = folder;
    c.cardName = tile->cardName();
    c.cardSize = tile->cardSize();
    c.databaseName = tile->databaseName();
    c.frontScreenShot = tile->frontScreenShot();
    c.backScreenShot = tile->backScreenShot();
    // Describes the source, not the tile to be made: pasteLoop() copies a pinned card and still
    // expects an unpinned one in the target folder.
    c.topping = tile->isTopping() ? 1 : 0;
    return c;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each test. The fixture and the two pages are members so that the helpers and all tests reach the
// same pair.
class TstPickupCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void builtFromTheStore();
    void pasteLoop();
    void pasteOfAGoneSourceOrCancelled();
    void cutAndMove();
    void deleteCard();
    void pinAndUnpin();
    void pinLandsAlikeFromEitherPage();
    void systemCardsByTheProgramsName();
    void folderCreate();
    void folderRenameFollowsHistory();
    void folderDelete();
    void focusWaitsForTheShow();
    void tabDragStoresTheOrder();
    void storeQueries();

private:
    CardFolder *page(PickupCard *list, const QString &folder, const QString &type = userTemplate) const;
    void waitLoaded(PickupCard *list);

    // Declared before the pages, so it is destroyed after them if a page is still alive when the
    // test object goes.
    LocalStoreFixture m_fx;
    // Built with 1, which gives a page without a history; historyRecord() is null here and must
    // not be followed.
    std::unique_ptr<PickupCard> m_manage;
    // Built with 0, which gives the page that owns a history. History checks therefore go through
    // this list.
    std::unique_ptr<PickupCard> m_print;
};

void TstPickupCard::initTestCase()
{
    // Qt must know the type at run time before a queued signal can carry it, so it is registered
    // before the first page is built.
    qRegisterMetaType<BaseDictionary>();
    // These names are static and outlast a single test. A test that changes one has to put it
    // back, as systemCardsByTheProgramsName() does.
    Tools::setUserTemplateFolderName(userTemplate);
    // As the start-up reads them from the store.
    Tools::setSystemTemplateFolderName(systemTemplate);
}

void TstPickupCard::cleanupTestCase() {}

void TstPickupCard::init()
{
    // Set before the pages are built, so both are made under the same width; cleanup() sets it
    // back to 0.
    LenConverter::setDeviceWidth(1920);
    // The store has to exist and hold its cards before the pages are constructed, because they
    // load from it. If either step fails, the macro leaves init() and no page is built.
    QVERIFY(m_fx.setUp());
    QVERIFY(seedCardStore());
    // Drops answers and recorded questions left from before, since asked() is compared as a whole
    // list.
    DialogAnswers::clear();
    m_manage = std::make_unique<PickupCard>(1);
    m_print = std::make_unique<PickupCard>(0);
    for (PickupCard *list : {m_manage.get(), m_print.get()}) {
        // Shown at a fixed size before waiting: waitLoaded() then spins the event loop until the
        // user folders' tiles have arrived.
        list->resize(1600, 1000);
        list->show();
        waitLoaded(list);
    }
}

void TstPickupCard::cleanup()
{
    // The pages go first, then the pool is drained, and only then is the store torn down, so no
    // task still running in the pool outlives the database it may be reading.
    // pinLandsAlikeFromEitherPage() also calls this between its two passes.
    m_manage.reset();
    m_print.reset();
    QThreadPool::globalInstance()->waitForDone();
    DialogAnswers::clear();
    m_fx.tearDown();
    LenConverter::setDeviceWidth(0);
}

// Finds a folder page through the template tab that holds it. Null comes back both for an unknown
// tab and for a folder without a page; tests use that to check that a page is gone, and need a
// loaded page before following the result.
CardFolder *TstPickupCard::page(PickupCard *list, const QString &folder, const QString &type) const
{
    TempFolderWidget *group = list->folderTabWidget()->tempFolderWidgetByName(type);
    return group ? group->folderByName(folder) : nullptr;
}

// The counts are those of the seeded store: three cards in U1 and one in U2 make four on "All". A
// timeout leaves only this helper, with the failure recorded, so the caller's loop still goes on
// to its next list. Changing the seed means changing these numbers.
void TstPickupCard::waitLoaded(PickupCard *list)
{
    QTRY_COMPARE_WITH_TIMEOUT(names(page(list, QStringLiteral("All"))).size(), 4, loadTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(names(page(list, QStringLiteral("U1"))).size(), 3, loadTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(names(page(list, QStringLiteral("U2"))).size(), 1, loadTimeout);
}

void TstPickupCard::builtFromTheStore()
{
    for (PickupCard *list : {m_manage.get(), m_print.get()}) {
        FolderTabWidget *tabs = list->folderTabWidget();
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), userTemplate);
        QCOMPARE(tabs->tabText(1), systemTemplate);
        // Every group gets the user folders' names; the system group reads its own on show.
        QCOMPARE(tabs->tempFolderWidgetAt(1)->folderNames(), (QStringList{"U1", "U2"}));
        // A new page starts with an empty clipboard and no selection; an empty card name is how
        // the tests recognise a cleared clipboard.
        QCOMPARE(list->clipboardCard().cardName, QString());
        QVERIFY(!list->currentCard());
    }
    QVERIFY(!m_manage->historyRecord());
    QVERIFY(m_print->historyRecord());
    // Pinned first on the folder page.
    QCOMPARE(names(page(m_manage.get(), QStringLiteral("U1"))).first(), QStringLiteral("a1"));
}

// Pastes a pinned card from U1 into U2 through two refusals, then once more from the same
// clipboard. pasteCard() asks for the name, writes the store and adds the tile on its own page;
// the other page gets its tile from pasteCardTile() with the filled-in result.
void TstPickupCard::pasteLoop()
{
    FolderTabWidget *tabs = m_manage->folderTabWidget();
    Card *source = page(m_manage.get(), QStringLiteral("U1"))->findCard(QStringLiteral("a1"));
    QVERIFY(source && source->isTopping());
    m_manage->setClipboardCard(fromTile(source, QStringLiteral("U1"), false));
    // The paste goes to the folder that is current, not to the one named on the clipboard, so the
    // target is chosen before the call.
    tabs->setCurrentFolder(QStringLiteral("U2"));

    // The source's own name, then an empty one, then a store failure cannot
    // be staged here: the two refusals each ask again.
    DialogAnswers::queue(input(QStringLiteral("a1")));
    // The plain true answers a message box, the input() values answer name dialogs. Answers are
    // used in the order they are queued, so they have to alternate just as the loop asks: name,
    // message, name, message, name.
    DialogAnswers::queue(true);
    DialogAnswers::queue(input(QString()));
    DialogAnswers::queue(true);
    DialogAnswers::queue(input(QStringLiteral("a1 copy")));
    ClipboardCard pasted;
    QVERIFY(m_manage->pasteCard(pasted));
    // Five answers, five questions: a taken name and an empty name each bring a message and then
    // the name dialog again, and the third name ends the loop.
    QCOMPARE(DialogAnswers::asked(), (QStringList{"Paste", "a1 already exists.", "Paste", "Failed to paste card !",
                                                  "Paste"}));
    QCOMPARE(pasted.folderName, QStringLiteral("U2"));
    QCOMPARE(pasted.cardName, QStringLiteral("a1 copy"));
    m_print->pasteCardTile(pasted);

    for (PickupCard *list : {m_manage.get(), m_print.get()}) {
        Card *tile = page(list, QStringLiteral("U2"))->findCard(QStringLiteral("a1 copy"));
        QVERIFY(tile);
        // The source is pinned, the copy is not. The query below checks the same in the row, where
        // U2|0 is the folder and the pin flag.
        QVERIFY(!tile->isTopping());
        QVERIFY(page(list, QStringLiteral("All"))->hasCard(QStringLiteral("a1 copy")));
        QVERIFY(page(list, QStringLiteral("U1"))->hasCard(QStringLiteral("a1")));
    }
    // Joins the card to its folder row, so a copy stored under the source's folder would show up
    // as U1 here even if the tiles looked right.
    QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT d.dict_item_name, c.is_topping FROM card_detail c JOIN "
                                         "base_dictionary d ON d.id = c.secondary_folder_id WHERE "
                                         "c.card_name = 'a1 copy';")),
             QStringLiteral("U2|0"));
    // The clipboard is kept: the card pastes again under another name.
    QCOMPARE(m_manage->clipboardCard().cardName, QStringLiteral("a1"));
    // Pasted on the management page alone; the print page is not told, and nothing below looks at
    // it.
    DialogAnswers::queue(input(QStringLiteral("a1 again")));
    QVERIFY(m_manage->pasteCard(pasted));
    // The new tile is selected once the focus timer fires.
    QTRY_VERIFY(tabs->checkedCard() && tabs->checkedCard()->cardName() == QLatin1String("a1 again"));
    // Back to 0 once the timer has fired, so it has not been left running after selecting the
    // tile.
    QCOMPARE(m_manage->focusTimerId(), 0);
}

// Three ways for pasteCard() to return false without adding a tile: the source is not in the
// store, the user cancels, and the store refuses the copy before the user cancels.
void TstPickupCard::pasteOfAGoneSourceOrCancelled()
{
    m_manage->folderTabWidget()->setCurrentFolder(QStringLiteral("U2"));
    ClipboardCard gone;
    gone.templateName = userTemplate;
    gone.folderName = QStringLiteral("U1");
    gone.cardName = QStringLiteral("ghost");
    m_manage->setClipboardCard(gone);
    // One answer is enough, because the source is looked up before a name is asked for: the
    // message is the only question.
    DialogAnswers::queue(true);
    ClipboardCard pasted;
    QVERIFY(!m_manage->pasteCard(pasted));
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Cannot access the source template.")});

    DialogAnswers::clear();
    m_manage->setClipboardCard(fromTile(page(m_manage.get(), QStringLiteral("U1"))->findCard(QStringLiteral("a2")),
                                        QStringLiteral("U1"), false));
    DialogAnswers::queue(input(QString(), false));
    QVERIFY(!m_manage->pasteCard(pasted));
    QCOMPARE(names(page(m_manage.get(), QStringLiteral("U2"))), QStringList{"b1"});

    // A store copy that fails (the target's row is gone) asks again.
    DialogAnswers::clear();
    {
        // Renames the row behind the pages' backs. The tab still says U2, so the paste aims at a
        // folder the store no longer has under that name.
        std::unique_ptr<FolderService> folders(createFolderService());
        QVERIFY(folders->renameFolder(QStringLiteral("U2"), QStringLiteral("U2 elsewhere")));
    }
    // The refusal leads back to the name dialog rather than out of the loop, so a cancel is queued
    // last to end it.
    DialogAnswers::queue(input(QStringLiteral("new")));
    DialogAnswers::queue(true);
    DialogAnswers::queue(input(QString(), false));
    QVERIFY(!m_manage->pasteCard(pasted));
    QCOMPARE(DialogAnswers::asked(), (QStringList{"Paste", "Failed to Paste.", "Paste"}));
    QCOMPARE(names(page(m_manage.get(), QStringLiteral("U2"))), QStringList{"b1"});
    // Counts the whole table, so a row written under some other folder would be noticed too: the
    // four user cards and the system card s1.
    QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT COUNT(*) FROM card_detail;")), QStringLiteral("5"));
}

// Follows a cut card from U2 to U1. The store is changed once through the services, then each page
// moves its own tiles, and the history drops the card because its entry names the old place.
void TstPickupCard::cutAndMove()
{
    m_print->historyRecord()->addRecord(userTemplate, QStringLiteral("U2"), QStringLiteral("b1"));
    QVERIFY(m_print->historyRecord()->hasCard(QStringLiteral("b1")));
    Card *tile = page(m_manage.get(), QStringLiteral("U2"))->findCard(QStringLiteral("b1"));
    // Taken before anything moves: both moveCutCard() calls need the old folder, and the tile is
    // no longer in U2 after the first.
    const ClipboardCard from = fromTile(tile, QStringLiteral("U2"), true);
    m_manage->setClipboardCard(from);

    // The controller moves the card in the store, then the tiles.
    {
        std::unique_ptr<FolderService> folders(createFolderService());
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        QVERIFY(cards->moveCardToFolder(folders->folderByName(QStringLiteral("U1")), QStringLiteral("b1"), false));
    }
    // Source and target differ in the folder name alone; everything else is copied from the
    // clipboard, so it has to be read before clearClipboardCard().
    ClipboardCard to = m_manage->clipboardCard();
    to.folderName = QStringLiteral("U1");
    m_manage->moveCutCard(from, to, false);
    m_print->moveCutCard(from, to, true);
    m_manage->clearClipboardCard();

    for (PickupCard *list : {m_manage.get(), m_print.get()}) {
        QVERIFY(names(page(list, QStringLiteral("U2"))).isEmpty());
        QVERIFY(page(list, QStringLiteral("U1"))->hasCard(QStringLiteral("b1")));
        // The "All" page shows cards of every user folder, so a move must not leave a second tile
        // there. Testing the count catches a double that hasCard() would miss.
        QCOMPARE(names(page(list, QStringLiteral("All"))).count(QStringLiteral("b1")), 1);
    }
    QVERIFY(!m_print->historyRecord()->hasCard(QStringLiteral("b1")));
    QCOMPARE(m_manage->clipboardCard().cardName, QString());
    // Only the management page focuses the moved tile.
    QVERIFY(!m_print->cardToFocus());
    // Either state is right, depending on whether the focus timer has fired yet: before it the
    // tile is waiting, after it the tile is checked.
    QVERIFY(m_manage->cardToFocus() || m_manage->folderTabWidget()->checkedCard());
}

// Removes the row first and the tiles second. Two history entries are added so that the test can
// tell removing one from emptying the whole history.
void TstPickupCard::deleteCard()
{
    m_print->historyRecord()->addRecord(userTemplate, QStringLiteral("U1"), QStringLiteral("a2"));
    m_print->historyRecord()->addRecord(userTemplate, QStringLiteral("U1"), QStringLiteral("ABC"));
    {
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        QVERIFY(cards->deleteCard(QStringLiteral("a2")));
    }
    for (PickupCard *list : {m_manage.get(), m_print.get()})
        list->deleteCard(userTemplate, QStringLiteral("U1"), QStringLiteral("a2"));
    for (PickupCard *list : {m_manage.get(), m_print.get()}) {
        // Sorted first, because this test is about which cards remain and not about their order on
        // the page.
        QCOMPARE(sorted(names(page(list, QStringLiteral("U1")))), (QStringList{"ABC", "a1"}));
        QVERIFY(!page(list, QStringLiteral("All"))->hasCard(QStringLiteral("a2")));
    }
    QVERIFY(!m_print->historyRecord()->hasCard(QStringLiteral("a2")));
    QVERIFY(m_print->historyRecord()->hasCard(QStringLiteral("ABC")));
    // Unknown targets are skipped.
    m_manage->deleteCard(QStringLiteral("nope"), QStringLiteral("U1"), QStringLiteral("ABC"));
    // Both calls name a card that exists, with first the tab and then the folder unknown. The card
    // has to survive: it must not be looked up by name alone.
    m_manage->deleteCard(userTemplate, QStringLiteral("nope"), QStringLiteral("ABC"));
    QVERIFY(page(m_manage.get(), QStringLiteral("U1"))->hasCard(QStringLiteral("ABC")));
}

// Setting a pin on the management page uses the current folder and stores the change; the print
// page is given the full address, with the template name, and mirrors it.
void TstPickupCard::pinAndUnpin()
{
    m_manage->folderTabWidget()->setCurrentFolder(QStringLiteral("U1"));
    // The tile stores the pin change, then the controller mirrors the tiles.
    storeCardOrder(BaseDictionary(), QString(), false); // a missing folder is no change
    m_manage->setCardTopping(true, QStringLiteral("ABC"), QStringLiteral("U1"));
    m_print->setCardToppingIn(true, QStringLiteral("ABC"), QStringLiteral("U1"), userTemplate);
    for (PickupCard *list : {m_manage.get(), m_print.get()}) {
        // U1 now has two pinned cards, a1 from the seed and ABC. The one pinned last comes first.
        QCOMPARE(names(page(list, QStringLiteral("U1"))).first(), QStringLiteral("ABC"));
        QVERIFY(page(list, QStringLiteral("All"))->findCard(QStringLiteral("ABC"))->isTopping());
    }
    m_manage->setCardTopping(false, QStringLiteral("a1"), QStringLiteral("U1"));
    m_print->setCardToppingIn(false, QStringLiteral("a1"), QStringLiteral("U1"), userTemplate);
    for (PickupCard *list : {m_manage.get(), m_print.get()}) {
        QVERIFY(!page(list, QStringLiteral("All"))->findCard(QStringLiteral("a1"))->isTopping());
        QCOMPARE(names(page(list, QStringLiteral("U1"))).first(), QStringLiteral("ABC"));
        // Any place after the first will do here; the exact position of an unpinned card is left
        // to the comparison in pinLandsAlikeFromEitherPage().
        QVERIFY(names(page(list, QStringLiteral("U1"))).indexOf(QStringLiteral("a1")) > 0);
    }
    // A missing tab or page is skipped.
    m_print->setCardToppingIn(true, QStringLiteral("a1"), QStringLiteral("nope"), userTemplate);
    QVERIFY(!page(m_print.get(), QStringLiteral("All"))->findCard(QStringLiteral("a1"))->isTopping());
}

// Pinned from the "All" page or from its own folder page, a card is stored
// once and lands in the same place on every page, now and after a restart.
void TstPickupCard::pinLandsAlikeFromEitherPage()
{
    // What one pass leaves behind: the card order on four pages as shown and after reloading, and
    // the rows as text. Plain strings outlive the pages and the store, which are rebuilt between
    // the passes.
    struct Outcome {
        QStringList shown, reloaded;
        QString stored;
    };
    QList<Outcome> outcomes;
    for (const QString &from : {QStringLiteral("All"), QStringLiteral("U1")}) {
        // Qt Test calls init() and cleanup() once around the whole function, so the second pass
        // has to do it by hand to start from the same seed.
        if (!outcomes.isEmpty()) {
            cleanup();
            init();
        }
        QVERIFY(LocalStoreFixture::exec(QStringLiteral("CREATE TABLE pin_writes (card TEXT)")));
        // SQLite runs the trigger once per updated row, so the table counts row writes. Three pin
        // changes must give 3: a second write by the print page would make 6, and renumbering
        // neighbouring cards would also raise the count.
        QVERIFY(LocalStoreFixture::exec(QStringLiteral(
            "CREATE TRIGGER pin_written AFTER UPDATE OF is_topping, card_sort ON card_detail "
            "BEGIN INSERT INTO pin_writes VALUES (new.card_name); END")));
        m_manage->folderTabWidget()->setCurrentFolder(from);
        // Ends pinned, after passing through an unpin, so the result also shows whether pinning
        // again lands in the same place.
        for (bool pinned : {true, false, true}) {
            m_manage->setCardTopping(pinned, QStringLiteral("ABC"), QStringLiteral("U1"));
            m_print->setCardToppingIn(pinned, QStringLiteral("ABC"), QStringLiteral("U1"), userTemplate);
        }
        QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT count(*) FROM pin_writes")), QStringLiteral("3"));
        Outcome o;
        for (PickupCard *list : {m_manage.get(), m_print.get()})
            for (const char *folder : {"U1", "All"}) {
                // Four strings in a fixed sequence: management U1, management "All", print U1,
                // print "All". The reload loop below appends in the same sequence, which lets the
                // two lists be compared directly.
                o.shown << names(page(list, QString::fromLatin1(folder))).join(QLatin1Char(' '));
                QVERIFY(page(list, QString::fromLatin1(folder))->findCard(QStringLiteral("ABC"))->isTopping());
            }
        o.stored = m_fx.sqlite3(QStringLiteral("SELECT card_name, is_topping, card_sort FROM card_detail ORDER BY id"));
        // New pages over the unchanged store stand for a restart. Each new page is constructed
        // before the assignment deletes the old one, so for a moment both exist.
        m_manage = std::make_unique<PickupCard>(1);
        m_print = std::make_unique<PickupCard>(0);
        for (PickupCard *list : {m_manage.get(), m_print.get()}) {
            list->resize(1600, 1000);
            list->show();
            waitLoaded(list);
            for (const char *folder : {"U1", "All"})
                o.reloaded << names(page(list, QString::fromLatin1(folder))).join(QLatin1Char(' '));
        }
        QCOMPARE(o.shown, o.reloaded);
        // The names are joined by spaces, so section 0 of the first string is the first card of
        // the management page's U1.
        QCOMPARE(o.shown.first().section(QLatin1Char(' '), 0, 0), QStringLiteral("ABC"));
        outcomes << o;
    }
    QCOMPARE(outcomes.at(0).shown, outcomes.at(1).shown);
    // Includes card_sort, so the two starting pages must agree on the stored numbers as well as on
    // the visible order.
    QCOMPARE(outcomes.at(0).stored, outcomes.at(1).stored);
}

// The system template folder goes by the program's name for it, whatever
// the language.
void TstPickupCard::systemCardsByTheProgramsName()
{
    QVERIFY(LocalStoreFixture::exec(
        QStringLiteral("UPDATE base_dictionary SET dict_item_name = 'System template' WHERE dict_item_name = '系统模板'")));
    const QString before = Tools::systemTemplateFolderName();
    // The row and the program's name are changed together; the lookup has to follow the name held
    // by Tools rather than one fixed spelling.
    Tools::setSystemTemplateFolderName(QStringLiteral("System template"));
    const bool system = m_manage->isSystemTemplateCard(QStringLiteral("s1"));
    const bool user = m_manage->isSystemTemplateCard(QStringLiteral("a1"));
    // Restored before the checks, because a failing QVERIFY returns at once and would leave the
    // changed name to the tests that follow.
    Tools::setSystemTemplateFolderName(before);
    QVERIFY(system);
    QVERIFY(!user);
}

void TstPickupCard::folderCreate()
{
    // The result tells whether the folder was already there: false on the first call, which adds
    // the row, and true on the second, which adds nothing. The count of 1 below confirms it.
    QVERIFY(!m_manage->createFolderRecord(QStringLiteral("U3")));
    QVERIFY(m_manage->createFolderRecord(QStringLiteral("U3")));
    QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT COUNT(*) FROM base_dictionary WHERE dict_item_name = 'U3' AND "
                                         "dict_type_code = '003';")),
             QStringLiteral("1"));
    for (PickupCard *list : {m_manage.get(), m_print.get()})
        list->createFolder(userTemplate, QStringLiteral("U3"));
    for (PickupCard *list : {m_manage.get(), m_print.get()}) {
        TempFolderWidget *group = list->folderTabWidget()->tempFolderWidgetByName(userTemplate);
        QVERIFY(group->folderByName(QStringLiteral("U3")));
        // Creating the folder also makes its page the current one, on both lists.
        QCOMPARE(group->currentFolderName(), QStringLiteral("U3"));
        QCOMPARE(group->folderByName(QStringLiteral("U3"))->folderRecords().size(), 1);
        QVERIFY(group->folderNames().contains(QStringLiteral("U3")));
    }
    // A folder whose row is missing gets no page; a group not yet shown builds none.
    m_manage->createFolder(userTemplate, QStringLiteral("no row"));
    QVERIFY(!page(m_manage.get(), QStringLiteral("no row")));
    TempFolderWidget *system = m_manage->folderTabWidget()->tempFolderWidgetByName(systemTemplate);
    // The system tab has not been opened, so its group has no pages yet. Creating a folder there
    // must leave that for the first show, hence the count of 0.
    QVERIFY(!system->isLoaded());
    m_manage->createFolder(systemTemplate, QStringLiteral("U3"));
    QCOMPARE(system->folderCount(), 0);
}

// Renames U1 in the store, then on both pages. Each tile carries its folder's name, so the tiles
// must change along with the page, and history entries under the old name must follow while others
// stay.
void TstPickupCard::folderRenameFollowsHistory()
{
    HistoryRecord *history = m_print->historyRecord();
    history->addRecord(userTemplate, QStringLiteral("U1"), QStringLiteral("a2"));
    history->addRecord(userTemplate, QStringLiteral("U2"), QStringLiteral("b1"));
    QVERIFY(!m_manage->folderExists(QStringLiteral("U1x")));
    {
        std::unique_ptr<FolderService> folders(createFolderService());
        QVERIFY(folders->renameFolder(QStringLiteral("U1"), QStringLiteral("U1x")));
    }
    for (PickupCard *list : {m_manage.get(), m_print.get()})
        list->renameFolder(userTemplate, QStringLiteral("U1"), QStringLiteral("U1x"));
    for (PickupCard *list : {m_manage.get(), m_print.get()}) {
        TempFolderWidget *group = list->folderTabWidget()->tempFolderWidgetByName(userTemplate);
        QVERIFY(!group->folderByName(QStringLiteral("U1")));
        CardFolder *renamed = group->folderByName(QStringLiteral("U1x"));
        QVERIFY(renamed);
        for (Card *c : renamed->cards())
            QCOMPARE(c->folderName(), QStringLiteral("U1x"));
        QVERIFY(group->folderNames().contains(QStringLiteral("U1x")));
    }
    QList<HistoryEntry> entries = history->entries();
    // The newest entry comes first: a2 was added before b1 and is therefore at index 1. Its place
    // is kept by the rename, and only its folder name changes.
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(1).cardName, QStringLiteral("a2"));
    QCOMPARE(entries.at(1).folderName, QStringLiteral("U1x"));
    QCOMPARE(entries.at(0).folderName, QStringLiteral("U2"));
}

// Deletes a folder with its card. Both pages were on the seeded folders and must fall back to
// "All", with the card gone from there too.
void TstPickupCard::folderDelete()
{
    HistoryRecord *history = m_print->historyRecord();
    history->addRecord(userTemplate, QStringLiteral("U2"), QStringLiteral("b1"));
    {
        std::unique_ptr<FolderService> folders(createFolderService());
        QVERIFY(folders->deleteFolderWithCards(folders->folderByName(QStringLiteral("U2")).id()));
    }
    m_manage->deleteFolder(userTemplate, QStringLiteral("U2"), false);
    m_print->deleteFolder(userTemplate, QStringLiteral("U2"), true);
    for (PickupCard *list : {m_manage.get(), m_print.get()}) {
        QVERIFY(!page(list, QStringLiteral("U2")));
        QVERIFY(!page(list, QStringLiteral("All"))->hasCard(QStringLiteral("b1")));
        QCOMPARE(list->folderTabWidget()->tempFolderWidgetByName(userTemplate)->currentFolderName(),
                 QStringLiteral("All"));
    }
    // The only entry's card is gone: the history was emptied and saved.
    QVERIFY(history->entries().isEmpty());
    QVERIFY(history->emptyRecordWidget());
    // Starts with an entry in it, so an empty list afterwards proves that load() replaced the
    // contents and did not just leave them alone.
    QList<HistoryEntry> stored{{QStringLiteral("x")}};
    QVERIFY(HistoryFile::load(history->filePath(), &stored));
    QVERIFY(stored.isEmpty());
}

// Focusing is split in two: focusCardLater() remembers the tile, and a timer selects it. While the
// page is hidden no timer is started; showing the page starts it.
void TstPickupCard::focusWaitsForTheShow()
{
    m_manage->folderTabWidget()->setCurrentFolder(QStringLiteral("U1"));
    Card *tile = page(m_manage.get(), QStringLiteral("U1"))->findCard(QStringLiteral("a2"));
    m_manage->hide();
    m_manage->focusCardLater(tile);
    QCOMPARE(m_manage->focusTimerId(), 0);
    QCOMPARE(m_manage->cardToFocus(), tile);
    m_manage->show();
    // Checked right after show(), before the event loop runs again, so the timer cannot have fired
    // yet.
    QVERIFY(m_manage->focusTimerId() != 0);
    QTRY_COMPARE(m_manage->folderTabWidget()->checkedCard(), tile);
    QVERIFY(!m_manage->cardToFocus());
    // The current card follows the tabs' selection.
    tile->click();
    QCOMPARE(m_manage->currentCard(), tile);
    // On the print page the history and the tabs share one selection.
    m_print->historyRecord()->addRecord(userTemplate, QStringLiteral("U1"), QStringLiteral("ABC"));
    m_print->folderTabWidget()->setCurrentFolder(QStringLiteral("U1"));
    Card *printTile = page(m_print.get(), QStringLiteral("U1"))->findCard(QStringLiteral("a2"));
    printTile->click();
    QCOMPARE(m_print->currentCard(), printTile);
    m_print->historyRecord()->tiles().first()->click();
    // The selection is exclusive across both areas: picking a history tile makes it the current
    // card and unchecks the tile in the tabs.
    QCOMPARE(m_print->currentCard(), m_print->historyRecord()->tiles().first());
    QVERIFY(!m_print->folderTabWidget()->checkedCard());
}

// Drags the second tab over the first with hand-made mouse events and checks both the signal and
// the stored order.
void TstPickupCard::tabDragStoresTheOrder()
{
    FolderTabWidget *tabs = m_manage->folderTabWidget();
    QSignalSpy order(tabs, &FolderTabWidget::tabOrderChange);
    FolderTabBar *bar = tabs->folderTabBar();
    const QPoint start = bar->tabRect(1).center();
    // A quarter of the width left of the first tab's centre, so the dragged tab passes the middle
    // and the two change places.
    const QPoint end = bar->tabRect(0).center() - QPoint(bar->tabRect(0).width() / 4, 0);
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    for (int i = 1; i <= 10; ++i) {
        // Ten even steps, the last one landing on the end point. The left button is given as held
        // in each event, since the bar would not take a move without it as part of a drag.
        QMouseEvent move(QEvent::MouseMove, start + (end - start) * i / 10, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
    // wait() counts only signals that arrive while it runs, so the order change has to be reported
    // from the event loop after the release has returned.
    QVERIFY(order.wait(60000));
    QCOMPARE(order.first().first().toStringList(), (QStringList{systemTemplate, userTemplate}));
    // The numbers start at 1 and follow the new tab order, system first.
    QCOMPARE(m_fx.sqlite3(QStringLiteral("SELECT dict_item_name, dict_sort FROM base_dictionary WHERE "
                                         "dict_type_code = '001' ORDER BY dict_sort;")),
             systemTemplate + QStringLiteral("|1\n") + userTemplate + QStringLiteral("|2"));
}

void TstPickupCard::storeQueries()
{
    QVERIFY(m_manage->cardExists(QStringLiteral("a1")));
    QVERIFY(!m_manage->cardExists(QStringLiteral("ghost")));
    QVERIFY(m_manage->isSystemTemplateCard(QStringLiteral("s1")));
    QVERIFY(!m_manage->isSystemTemplateCard(QStringLiteral("a1")));
    QVERIFY(!m_manage->isSystemTemplateCard(QStringLiteral("ghost")));
    QVERIFY(m_manage->folderExists(QStringLiteral("S1")));
    QVERIFY(!m_manage->folderExists(QStringLiteral("S9")));
    // The user folder is recognised by its name in several languages, but by exact match: other
    // capitals or trailing spaces make it a different folder.
    QVERIFY(isUserTemplateFolderName(QStringLiteral("User template")));
    QVERIFY(isUserTemplateFolderName(QStringLiteral("ユーザーテンプレート")));
    QVERIFY(!isUserTemplateFolderName(QStringLiteral("user template")));
    QVERIFY(!isUserTemplateFolderName(QStringLiteral("User template  ")));
    m_manage->showTemplateTab(systemTemplate);
    QCOMPARE(m_manage->folderTabWidget()->currentTabText(), systemTemplate);
}

QTEST_MAIN(TstPickupCard)
#include "tst_pickup_card.moc"
