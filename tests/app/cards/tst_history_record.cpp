// The history panel over a real PLDB.ac1 and a real "history" file, the file
// written and read back by an independent Python codec: first start, the
// move to the head, the 30 rule, cards gone from the store, columns and
// expanding, the add button, clearing, renames, a save that fails for want
// of room, and damaged files.
#include "cards/Card.h"
#include "cards/HistoryFile.h"
#include "cards/HistoryRecord.h"

#include "LocalStoreFixture.h"
#include "common/dialogs/DialogAnswers.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "documents/CardFileHandleRunnable.h"
#include "documents/CardXmlValues.h"
#include "pavo/LenConverter.h"

#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

#include <memory>

namespace {
// Runs the history panel against a store filled once for the whole run and a history file that
// starts out absent in each test. Tests write the file through the codec process, let the panel
// refresh from it, act on the panel and then compare three things: its tiles, its entries in
// memory and the file read back. Store reads may run on the thread pool, so some tests swap in a
// reader that can be held, which fixes the order in which answers arrive. Screen width and queued
// dialog answers are global state, reset around each test.
const QString codec = QStringLiteral(HISTORY_CODEC);

using Entries = QList<QStringList>; // card, folder, template

// One codec process for the whole run: starting Python is slow on a busy
// machine, so every request goes to the same process, a line each way.
QProcess *codecProcess()
{
    // The static is set by the first call, so the process starts only when a test first needs it.
    // A failed start is not reported here: it surfaces in ask() as "codec failed".
    static QProcess *p = [] {
        auto *process = new QProcess;
        process->start(QStringLiteral("python3"), {codec, QStringLiteral("serve")});
        process->waitForStarted(120000);
        return process;
    }();
    return p;
}

QJsonValue ask(const QJsonObject &request)
{
    QProcess *p = codecProcess();
    // Compact JSON has no line breaks of its own, so the added newline is the only one and marks
    // the end of the request.
    p->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    while (!p->canReadLine())
        if (!p->waitForReadyRead(120000))
            return QJsonValue(QStringLiteral("codec failed"));
    // The loop above ends only once a full line is buffered, since a single ready signal may bring
    // just part of an answer.
    const QByteArray line = p->readLine();
    // The answer may be a bare string such as "ok", while a JSON document needs an array or object
    // at the top. Wrapping the line in brackets and taking element 0 handles every kind of value.
    return QJsonDocument::fromJson("[" + line + "]").array().at(0);
}

bool writeFile(const QString &path, const Entries &entries)
{
    QJsonArray all;
    for (const QStringList &e : entries)
        all.append(QJsonArray::fromStringList(e));
    return ask({{"op", "encode"}, {"path", path}, {"entries", all}}) == QJsonValue(QStringLiteral("ok"));
}

// Reads the file without any of the panel's own code, so a mistake made alike in its writing and
// reading would still show. A codec error becomes a one-string entry, which equals no real entry
// and names the cause in the failed comparison.
Entries readFile(const QString &path)
{
    const QJsonValue answer = ask({{"op", "decode"}, {"path", path}});
    if (!answer.isArray())
        return {{QStringLiteral("codec failed")}};
    Entries result;
    for (const QJsonValue &v : answer.toArray()) {
        QStringList e;
        for (const QJsonValue &s : v.toArray())
            e.append(s.toString());
        result.append(e);
    }
    return result;
}

// The order card, folder, template is the one toEntries() builds too, so lists from the file and
// from the panel compare directly.
QStringList e(const QString &card)
{
    return {card, QStringLiteral("F1"), QStringLiteral("User template")};
}

// Both ends are included and the first card is the newest entry: cards(1, 3) gives c1, c2, c3 with
// c1 at the head.
Entries cards(int from, int to)
{
    Entries result;
    for (int i = from; i <= to; ++i)
        result.append(e(QStringLiteral("c%1").arg(i)));
    return result;
}

// The store's own tile reads, the first `hold` of those made on the pool
// held until let go; reads on the GUI thread pass and are counted.
struct HeldReads
{
    explicit HeldReads(int hold) : hold(hold) {}
    // Guards the counters and the open flag, which pool threads and the GUI thread both touch.
    QMutex mutex;
    // Serves both directions: a read tells waitHeld() that it has arrived, and release() tells the
    // reads to go on. Hence wakeAll and a loop around each wait that checks its own condition
    // again.
    QWaitCondition changed;
    int hold;
    int poolReads = 0;
    int held = 0;
    int guiReads = 0;
    bool open = false;

    HistoryRecord::TileReader reader()
    {
        // The reader captures this, so the HeldReads object must outlive every read. The tests
        // declare it before the panel and call release(), which waits for the pool.
        return [this](const QStringList &names, const QSize &box, std::vector<bool> *found) {
            {
                QMutexLocker lock(&mutex);
                // A read on the GUI thread must not be held: that thread is the one that later
                // calls release(), so it would wait for itself.
                if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
                    // With hold 1 the first pool read stops here and the second, being number 2,
                    // goes straight through. That is how a newer read can overtake an older one.
                    ++guiReads;
                } else if (++poolReads <= hold) {
                    ++held;
                    changed.wakeAll();
                    while (!open)
                        changed.wait(&mutex);
                }
            }
            // The lock has been given up by now, so store reads do not queue behind each other on
            // the mutex.
            return CardFileHandleRunnable::readStoredTiles(names, box, found, true);
        };
    }
    // Blocks the GUI thread without running its event loop, so no answer can be delivered to the
    // panel meanwhile. Returns false if a wait lasts two minutes without a wake-up.
    bool waitHeld(int count)
    {
        QMutexLocker lock(&mutex);
        while (held < count)
            if (!changed.wait(&mutex, 120000))
                return false;
        return true;
    }
    // Lets the held reads go and waits until every pool job has ended, so
    // what they hand back is posted.
    void release()
    {
        {
            QMutexLocker lock(&mutex);
            open = true;
            changed.wakeAll();
        }
        // Must come after the lock's scope has ended: a held read needs the mutex back to leave
        // its wait, and waiting for the pool with the mutex locked would never finish.
        QThreadPool::globalInstance()->waitForDone();
    }
};

// Calling tiles() while a read is out makes the panel read at once on the GUI thread. Tests that
// study the pool path therefore wait for isReading() to turn false before calling this.
QStringList tileNames(HistoryRecord &panel)
{
    QStringList names;
    for (Card *tile : panel.tiles())
        names.append(tile->cardName());
    return names;
}

Entries toEntries(const QList<HistoryEntry> &list)
{
    Entries result;
    for (const HistoryEntry &h : list)
        result.append({h.cardName, h.folderName, h.templateName});
    return result;
}
} // namespace

// The tests share one store holding c1 to c40 in folder F1. A name outside it, such as "gone",
// plays a card that was deleted while the history still lists it.
class TstHistoryRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void firstStartIsEmpty();
    void addingMovesToTheHead();
    void thirtyRule();
    void goneCardsLeaveOnlyTheMemory();
    void columnsAndExpanding();
    void expandAndCollapseRebuildTheTiles();
    void expandingMakesARowATurn();
    void tileReadsTheStoredCard();
    void columnsByScreenWidth();
    void addButtonBurstGivesOneSignal();
    void clearingAsksFirst();
    void renameAndRemoveFollowTiles();
    void pressClearsTheSelection();
    void openingATileRefreshesTheList();
    void failedSaveKeepsTheOldFile();
    void refreshReadsOnThePoolAndTheNewestWins();
    void askingDuringAReadMakesItAtOnce();
    void panelGoneWhileAReadIsOut();
    void tilesReadOnThePoolLookTheSame();
    void damagedFiles_data();
    void damagedFiles();

private:
    QString path() const { return m_fx.dir->filePath(QStringLiteral("history")); }
    // Lives for the whole run, so cards that a test adds stay in the store for later tests unless
    // that test deletes them.
    LocalStoreFixture m_fx;
};

void TstHistoryRecord::initTestCase()
{
    QVERIFY(m_fx.setUp());
    std::unique_ptr<CardDetailService> store(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    QVERIFY(store->createTable(QStringLiteral("PLDB.ac1")));
    QVERIFY(folders->createTable(QStringLiteral("PLDB.ac1")));
    BaseDictionary top;
    top.setItemName(QStringLiteral("User template"));
    QVERIFY(folders->createFirstLevelFolder({top}));
    BaseDictionary f1;
    f1.setItemName(QStringLiteral("F1"));
    QVERIFY(folders->createUserFolder({f1}));
    // The folders are read back by name so that insertCard gets the stored records instead of the
    // ones filled in above, which carry only a name.
    const BaseDictionary home = folders->folderByName(QStringLiteral("User template"));
    const BaseDictionary folder = folders->folderByName(QStringLiteral("F1"));
    // Forty cards are enough for a full history of 30 and the extra c31 and c32 that the thirty
    // rule test adds.
    for (int i = 1; i <= 40; ++i)
        QVERIFY(store->insertCard(QStringLiteral("c%1").arg(i), home, folder, "<PlaquetteDoc/>", 0));
}

// Closing the write channel gives the codec the end of its input, and the wait lets it exit before
// the object is deleted. The static pointer stays set, so nothing may call codecProcess() after
// this.
void TstHistoryRecord::cleanupTestCase()
{
    QProcess *p = codecProcess();
    p->closeWriteChannel();
    p->waitForFinished(120000);
    delete p;
    m_fx.tearDown();
}

void TstHistoryRecord::init()
{
    // At this width the panel has five columns, which the tile counts in the tests below rely on.
    LenConverter::setDeviceWidth(1920);
    QFile::remove(path());
    DialogAnswers::clear();
}

void TstHistoryRecord::cleanup()
{
    LenConverter::setDeviceWidth(0);
    DialogAnswers::clear();
}

void TstHistoryRecord::firstStartIsEmpty()
{
    HistoryRecord panel;
    panel.refresh();
    QCOMPARE(panel.countLabel()->text(), QStringLiteral("0"));
    QCOMPARE(panel.expandButton()->text(), QStringLiteral("Nothing to show"));
    QVERIFY(panel.emptyRecordWidget());
    // tileCount() includes the widget shown for an empty history, while tiles() holds only cards:
    // hence 1 here and an empty list on the next line.
    QCOMPARE(panel.tileCount(), 1);
    QVERIFY(panel.tiles().isEmpty());
}

void TstHistoryRecord::addingMovesToTheHead()
{
    {
        HistoryRecord panel;
        panel.refresh();
        for (const char *c : {"c1", "c2", "c3"})
            panel.addRecord(QStringLiteral("User template"), QStringLiteral("F1"), QString::fromLatin1(c));
        QCOMPARE(readFile(path()), (Entries{e("c3"), e("c2"), e("c1")}));
        panel.addRecord(QStringLiteral("User template"), QStringLiteral("F1"), QStringLiteral("c1"));
        // A known entry is moved and not added a second time: c3, c2, c1 becomes c1, c3, c2, still
        // three entries.
        QCOMPARE(readFile(path()), (Entries{e("c1"), e("c3"), e("c2")}));
        // The same card from another folder is another entry.
        panel.addRecord(QStringLiteral("User template"), QStringLiteral("F2"), QStringLiteral("c1"));
        QCOMPARE(readFile(path()).size(), 4);
        QCOMPARE(panel.countLabel()->text(), QStringLiteral("4"));
        QCOMPARE(panel.tiles().first()->objectName(), QStringLiteral("c1"));
        QCOMPARE(panel.tiles().first()->tileKind(), 1);
        QVERIFY(panel.tiles().first()->isTopping());
    }
    // The destructor saved the same list.
    QCOMPARE(readFile(path()).size(), 4);
}

// Adding to exactly 30 entries drops the oldest, so c1 to c30 plus c31 leaves c31 followed by c1
// to c29. With 31 entries nothing is dropped and the list grows to 32.
void TstHistoryRecord::thirtyRule()
{
    QVERIFY(writeFile(path(), cards(1, 30)));
    {
        HistoryRecord panel;
        panel.refresh();
        panel.addRecord(QStringLiteral("User template"), QStringLiteral("F1"), QStringLiteral("c31"));
        const Entries stored = readFile(path());
        QCOMPARE(stored.size(), 30);
        QCOMPARE(stored.first(), e("c31"));
        QCOMPARE(stored.last(), e("c29"));
    }
    // A longer file is read whole and stays long: the drop is at exactly 30.
    QVERIFY(writeFile(path(), cards(1, 31)));
    // This panel is made after the first one is gone: a panel saves its list when destroyed, which
    // would otherwise overwrite the file just written.
    HistoryRecord panel;
    panel.refresh();
    QCOMPARE(panel.entries().size(), 31);
    QCOMPARE(panel.countLabel()->text(), QStringLiteral("31"));
    panel.addRecord(QStringLiteral("User template"), QStringLiteral("F1"), QStringLiteral("c32"));
    QCOMPARE(readFile(path()).size(), 32);
}

void TstHistoryRecord::goneCardsLeaveOnlyTheMemory()
{
    const Entries file{e("c1"), e("gone"), e("c2"), e("c3"), e("c4"), e("c5")};
    QVERIFY(writeFile(path(), file));
    HistoryRecord panel;
    panel.refresh();
    // The gone card still took one of the five attempts of the first row.
    QCOMPARE(panel.tiles().size(), 4);
    // Six entries less the gone one make five, although only four have tiles: the first row tried
    // c1, gone, c2, c3 and c4, and c5 lies beyond it.
    QCOMPARE(panel.countLabel()->text(), QStringLiteral("5"));
    QCOMPARE(panel.entries().size(), 5);
    QVERIFY(!panel.hasCard(QStringLiteral("gone")));
    // Dropping the gone card changes the list in memory and does not write the file, which still
    // holds all six.
    QCOMPARE(readFile(path()), file);
    // The file is the truth: the next refresh reads it again.
    panel.refresh();
    QCOMPARE(panel.entries().size(), 5);
    QCOMPARE(readFile(path()), file);
}

void TstHistoryRecord::columnsAndExpanding()
{
    QVERIFY(writeFile(path(), cards(1, 5)));
    HistoryRecord panel;
    QSignalSpy collapsed(&panel, &HistoryRecord::historyRecordUnexpanded);
    panel.refresh();
    QCOMPARE(panel.columns(), 5);
    QCOMPARE(panel.expandButton()->text(), QStringLiteral("Nothing to show"));
    // Five entries fill exactly one row of five, so there is nothing to expand and the click
    // leaves the state alone.
    panel.expandButton()->click();
    QVERIFY(!panel.isExpanded());
    QCOMPARE(panel.tiles().size(), 5);

    QVERIFY(writeFile(path(), cards(1, 6)));
    panel.refresh();
    QCOMPARE(panel.expandButton()->text(), QStringLiteral("Expand"));
    QCOMPARE(panel.tiles().size(), 5);
    const int rowHeight = LenConverter::iniRemToPx(84) + LenConverter::iniRemToPx(330);
    QCOMPARE(panel.recordWidget()->height(), LenConverter::iniRemToPx(330) + LenConverter::iniRemToPx(84));
    panel.expandButton()->click();
    QVERIFY(panel.isExpanded());
    QCOMPARE(panel.expandButton()->text(), QStringLiteral("Unexpand"));
    // Six entries in five columns need two rows, and the height is set for both at once, before
    // the sixth tile exists.
    QCOMPARE(panel.recordWidget()->height(), 2 * rowHeight);
    // Rows after the first are made in later turns of the event loop, so the count has to be
    // waited for here.
    QTRY_COMPARE(panel.tiles().size(), 6);
    QCOMPARE(collapsed.count(), 0);
    // A refresh keeps the view state.
    panel.refresh();
    QTRY_COMPARE(panel.tiles().size(), 6);
    panel.expandButton()->click();
    QCOMPARE(collapsed.count(), 1);
    // Collapsing needs no wait, because the first row is back as soon as the click returns.
    QCOMPARE(panel.tiles().size(), 5);
    QCOMPARE(panel.expandButton()->text(), QStringLiteral("Expand"));
}

// Expanding and collapsing rebuild the tiles from scratch: a checked tile
// is no longer checked, and the store is asked again, so a card deleted
// since the refresh leaves even the first row.
void TstHistoryRecord::expandAndCollapseRebuildTheTiles()
{
    {
        std::unique_ptr<CardDetailService> store(createCardDetailService());
        std::unique_ptr<FolderService> folders(createFolderService());
        QVERIFY(store->insertCard(QStringLiteral("brief"), folders->folderByName(QStringLiteral("User template")),
                                  folders->folderByName(QStringLiteral("F1")), "<PlaquetteDoc/>", 0));
    }
    // Nine entries: brief, c1 to c5, gone, c6, c7. Once brief is deleted from the store, two of
    // them have no card and seven tiles remain.
    QVERIFY(writeFile(path(), Entries{e(QStringLiteral("brief"))} + cards(1, 5) + Entries{e(QStringLiteral("gone"))} +
                                  cards(6, 7)));
    HistoryRecord panel;
    panel.refresh();
    const auto names = [&] {
        QStringList list;
        for (Card *tile : panel.tiles())
            list.append(tile->cardName());
        return list;
    };
    QCOMPARE(names(), (QStringList{"brief", "c1", "c2", "c3", "c4"}));
    {
        std::unique_ptr<CardDetailService> store(createCardDetailService());
        // Deleted behind the panel's back: its tile stays on show until something rebuilds the
        // row.
        QVERIFY(store->deleteCard(QStringLiteral("brief")));
    }
    // Returns whether the panel now reports a selected card, so a name without a tile fails the
    // test instead of passing unnoticed.
    const auto checkTile = [&](const QString &name) {
        for (Card *tile : panel.tiles())
            if (tile->cardName() == name)
                tile->setChecked(true);
        return panel.selectedCard() != nullptr;
    };

    QVERIFY(checkTile(QStringLiteral("c2")));
    panel.expandButton()->click();
    QVERIFY(panel.isExpanded());
    QTRY_COMPARE(panel.tilesWaiting(), 0);
    QVERIFY(!panel.selectedCard());
    QCOMPARE(names(), (QStringList{"c1", "c2", "c3", "c4", "c5", "c6", "c7"}));
    QCOMPARE(panel.countLabel()->text(), QStringLiteral("7"));
    QCOMPARE(panel.recordWidget()->height(), 2 * (LenConverter::iniRemToPx(84) + LenConverter::iniRemToPx(330)));
    // The next tile after the first row goes to the second row.
    QGridLayout *grid = qobject_cast<QGridLayout *>(panel.recordWidget()->layout());
    QVERIFY(grid);
    int r = -1, c = -1, rs = 0, cs = 0;
    // The sixth tile has to sit at row 1, column 0. The two missing cards must leave no hole in
    // the grid, or it would land in another cell.
    grid->getItemPosition(grid->indexOf(panel.tiles().at(5)), &r, &c, &rs, &cs);
    QCOMPARE(qMakePair(r, c), qMakePair(1, 0));

    QVERIFY(checkTile(QStringLiteral("c1")));
    panel.expandButton()->click();
    QVERIFY(!panel.isExpanded());
    QVERIFY(!panel.selectedCard());
    QCOMPARE(names(), (QStringList{"c1", "c2", "c3", "c4", "c5"}));
}

// A full history expanded makes its tiles a row per turn of the event loop,
// so the window goes on between rows; collapsing, a refresh or a look-up
// of a card meanwhile sees the rows as they will be.
void TstHistoryRecord::expandingMakesARowATurn()
{
    QVERIFY(writeFile(path(), cards(1, HistoryRecord::maxEntries)));
    HistoryRecord panel;
    panel.refresh();
    QCOMPARE(panel.tiles().size(), 5);
    const auto names = [&] {
        QStringList list;
        for (Card *tile : panel.tiles())
            list.append(tile->cardName());
        return list;
    };
    QStringList all;
    for (int i = 1; i <= HistoryRecord::maxEntries; ++i)
        all.append(QStringLiteral("c%1").arg(i));

    panel.expandButton()->click();
    QCOMPARE(panel.tiles().size(), 5);
    // Thirty entries in five columns are six rows. The full height is there from the click on,
    // though only the first row has tiles.
    QCOMPARE(panel.recordWidget()->height(), 6 * (LenConverter::iniRemToPx(84) + LenConverter::iniRemToPx(330)));
    QList<int> sizes;
    while (panel.tilesWaiting() > 0 && sizes.size() < 100) {
        QCoreApplication::processEvents();
        // Only a changed count is noted, so turns that handle other events leave no mark and the
        // list shows the steps themselves: 10, 15, 20, 25, 30.
        if (sizes.isEmpty() || sizes.last() != panel.tiles().size())
            sizes.append(panel.tiles().size());
    }
    QCOMPARE(sizes, (QList<int>{10, 15, 20, 25, 30}));
    QCOMPARE(names(), all);

    // Collapsing before the rows are made: none comes later.
    panel.expandButton()->click();
    panel.expandButton()->click();
    QVERIFY(panel.tilesWaiting() > 0);
    panel.expandButton()->click();
    QCOMPARE(panel.tilesWaiting(), 0);
    // Gives a row still scheduled from the cancelled expansion its chance to appear; the names
    // must stay at the first five.
    QCoreApplication::processEvents();
    QCOMPARE(names(), all.mid(0, 5));

    // A refresh meanwhile starts the rows again, once each.
    panel.expandButton()->click();
    // One turn is run first so that the refresh interrupts an expansion already under way. A row
    // kept from before would show up as doubled names.
    QCoreApplication::processEvents();
    panel.refresh();
    QTRY_COMPARE(panel.tilesWaiting(), 0);
    QCOMPARE(names(), all);

    // A card asked for is there at once, even one whose row was waiting.
    panel.refresh();
    QVERIFY(panel.tilesWaiting() > 0);
    // c30 is the last entry, so finding it means making all the waiting rows on the spot, as the
    // zero below confirms.
    QVERIFY(panel.hasCard(QStringLiteral("c30")));
    QCOMPARE(panel.tilesWaiting(), 0);
    QCOMPARE(names(), all);
}

// A tile shows the stored card's size, database and previews; a 600-dpi
// preview comes decoded to fit the tile's frame, its shape kept.
void TstHistoryRecord::tileReadsTheStoredCard()
{
    // Far larger than a tile's frame, so it has to be scaled down; the 40 by 30 piece used for the
    // back tests the opposite case. The flat colour makes any point inside usable for comparison.
    QImage big(2022, 1276, QImage::Format_RGB32);
    big.fill(QColor(10, 120, 200));
    const QString content = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<PlaquetteDoc width=\"85.6\" height=\"54\">\n"
                                           "<screenShot><frontScreenShot>%1</frontScreenShot>"
                                           "<backScreenShot>%2</backScreenShot></screenShot>\n"
                                           "<DatabaseInfo><DB_Name>/srv/data/staff.db</DB_Name></DatabaseInfo>\n"
                                           "</PlaquetteDoc>\n")
                                .arg(CardXmlValues::imageText(big), CardXmlValues::imageText(big.copy(0, 0, 40, 30)));
    std::unique_ptr<CardDetailService> store(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    QVERIFY(store->insertCard(QStringLiteral("photo card"), folders->folderByName(QStringLiteral("User template")),
                              folders->folderByName(QStringLiteral("F1")), content.toUtf8(), 0));
    QVERIFY(writeFile(path(), {e(QStringLiteral("photo card"))}));
    HistoryRecord panel;
    panel.refresh();
    QCOMPARE(panel.tiles().size(), 1);
    Card *tile = panel.tiles().first();
    QCOMPARE(tile->cardSize(), QStringLiteral("85.6mm*54mm"));
    // The card stores a full path, /srv/data/staff.db, and the tile shows only the file name.
    QCOMPARE(tile->databaseName(), QStringLiteral("staff.db"));
    const QSize box = LenConverter::iniRemToPxSz(250, 207);
    const QSize front = tile->frontScreenShot().size();
    // The preview must lie within the box and touch it on at least one side, so one scaled down
    // further than needed fails as well.
    QVERIFY2(front.width() <= box.width() && front.height() <= box.height() &&
                 (front.width() == box.width() || front.height() == box.height()),
             qPrintable(QStringLiteral("%1 x %2").arg(front.width()).arg(front.height())));
    // Width over height is compared with 2022 over 1276. The 2 percent allows for sides rounded to
    // whole pixels.
    QVERIFY(qAbs(front.width() * 1276.0 / front.height() - 2022) < 2022 * 0.02);
    QCOMPARE(tile->frontScreenShot().toImage().pixelColor(front.width() / 2, front.height() / 2), QColor(10, 120, 200));
    // One smaller than the frame stays as stored.
    QCOMPARE(tile->backScreenShot().size(), QSize(40, 30));
}

void TstHistoryRecord::columnsByScreenWidth()
{
    // The pairs 2048 and 2049 pin the limit on both sides: five columns up to 2048, four from 2049
    // on.
    for (const auto &c : {qMakePair(2048, 5), qMakePair(2049, 4), qMakePair(1024, 5)}) {
        LenConverter::setDeviceWidth(c.first);
        HistoryRecord panel;
        // No refresh is needed first: the number of columns is known once the panel is built.
        QCOMPARE(panel.columns(), c.second);
    }
}

void TstHistoryRecord::addButtonBurstGivesOneSignal()
{
    HistoryRecord panel;
    panel.refresh();
    QSignalSpy clicked(&panel, &HistoryRecord::emptyRecordClicked);
    QVERIFY(panel.addButton());
    // Two clicks in a row without the event loop running between them are reported as one. The
    // signal comes later, which is why the spy waits for it.
    panel.addButton()->click();
    panel.addButton()->click();
    QVERIFY(clicked.wait(60000));
    QCOMPARE(clicked.count(), 1);
    // A click made after the signal has come is reported again, so the burst does not leave the
    // button dead.
    panel.addButton()->click();
    QVERIFY(clicked.wait(60000));
    QCOMPARE(clicked.count(), 2);
}

void TstHistoryRecord::clearingAsksFirst()
{
    HistoryRecord panel;
    panel.refresh();
    // The empty-history widget counts as an item: the question comes.
    DialogAnswers::queue(false);
    // The answer has to be queued before the call, since the question is answered from the queue
    // while the call runs.
    panel.onClickedClearButton();
    QCOMPARE(DialogAnswers::asked(), QStringList{QStringLiteral("Do you want to clear all history?")});

    QVERIFY(writeFile(path(), cards(1, 3)));
    panel.refresh();
    DialogAnswers::queue(false);
    panel.clearButton()->click();
    // A refusal leaves the file as it was; the accepted clearing further down empties the file as
    // well as the panel.
    QCOMPARE(readFile(path()).size(), 3);
    DialogAnswers::queue(true);
    panel.clearButton()->click();
    QCOMPARE(readFile(path()), Entries{});
    QVERIFY(panel.emptyRecordWidget());
    QCOMPARE(panel.countLabel()->text(), QStringLiteral("0"));
}

void TstHistoryRecord::renameAndRemoveFollowTiles()
{
    QVERIFY(writeFile(path(), cards(1, 7)));
    HistoryRecord panel;
    panel.refresh();
    // c7 has no tile in the first row: nothing changes.
    panel.updateCardEntry(QStringLiteral("User template"), QStringLiteral("c7"), QStringLiteral("F1"),
                          QStringLiteral("User template"), QStringLiteral("n7"), QStringLiteral("F1"));
    QCOMPARE(toEntries(panel.entries()).last(), e("c7"));
    // The first three arguments name the entry as it is and the last three what it becomes. Here
    // only the folder changes, from F1 to F9.
    panel.updateCardEntry(QStringLiteral("User template"), QStringLiteral("c2"), QStringLiteral("F1"),
                          QStringLiteral("User template"), QStringLiteral("c2"), QStringLiteral("F9"));
    QCOMPARE(toEntries(panel.entries()).at(1),
             (QStringList{QStringLiteral("c2"), QStringLiteral("F9"), QStringLiteral("User template")}));
    QCOMPARE(panel.tiles().at(1)->folderName(), QStringLiteral("F9"));
    // Not saved until the next save.
    QCOMPARE(readFile(path()).at(1), e("c2"));

    // Like the rename, a removal acts only on cards that have a tile. c7 lies beyond the first
    // five, so the file keeps its seven entries.
    panel.removeCardEntry(QStringLiteral("c7"));
    QCOMPARE(readFile(path()).size(), 7);
    // Removing c1 saves the whole list in memory, and that carries the earlier move of c2 to F9
    // into the file too.
    panel.removeCardEntry(QStringLiteral("c1"));
    const Entries stored = readFile(path());
    QCOMPARE(stored.size(), 6);
    QCOMPARE(stored.first(), (QStringList{QStringLiteral("c2"), QStringLiteral("F9"), QStringLiteral("User template")}));
}

void TstHistoryRecord::pressClearsTheSelection()
{
    QVERIFY(writeFile(path(), cards(1, 2)));
    HistoryRecord panel;
    panel.resize(1200, 700);
    // The panel is sized and shown so that the tiles are laid out and the point (2, 2) falls on
    // the panel itself and not on a tile.
    panel.show();
    panel.refresh();
    QSignalSpy changed(&panel, &HistoryRecord::selectChanged);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(2, 2));
    // With nothing selected there is nothing to clear, so a press on the empty area sends no
    // signal.
    QCOMPARE(changed.count(), 0);
    panel.tiles().first()->click();
    QCOMPARE(panel.selectedCard(), panel.tiles().first());
    QCOMPARE(changed.count(), 1);
    // Clearing from code is silent and the count stays 1, whereas a press by the user that clears
    // a selection is announced.
    panel.clearSelection();
    QVERIFY(!panel.selectedCard());
    QCOMPARE(changed.count(), 1);
    panel.tiles().last()->click();
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!panel.selectedCard());
    // One from the first tile's click, one from the last tile's and one from the press that
    // cleared it.
    QCOMPARE(changed.count(), 3);
}

// Opening a tile refreshes the list from inside the tile's own event
// handler: the old tile goes once the handler has returned.
void TstHistoryRecord::openingATileRefreshesTheList()
{
    QVERIFY(writeFile(path(), cards(1, 2)));
    HistoryRecord panel;
    panel.resize(1200, 700);
    panel.show();
    panel.refresh();
    QStringList opened;
    // addRecord() runs inside the tile's double-click handler and replaces the tiles, including
    // the one whose handler is still on the stack.
    connect(&panel, &HistoryRecord::recordSelected, &panel,
            [&](const QString &, const QString &, const QString &card, int) {
                opened << card;
                panel.addRecord(QStringLiteral("User template"), QStringLiteral("F1"), card);
            });
    // The guarded pointer turns null when the tile is deleted, so the test can watch for that. The
    // name is copied first, while the tile surely exists.
    QPointer<Card> first = panel.tiles().first();
    const QString name = first->objectName();
    QTest::mouseDClick(first, Qt::LeftButton);
    QCOMPARE(opened, QStringList{name});
    QCOMPARE(panel.tiles().size(), 2);
    QVERIFY(!panel.tiles().contains(first.data()));
    // The old tile leaves the list at once but is deleted only when the event loop runs. Deleting
    // it sooner would let its handler return into a destroyed object.
    QTRY_VERIFY(first.isNull());
}

void TstHistoryRecord::failedSaveKeepsTheOldFile()
{
    const Entries old = cards(1, 3);
    // This also makes sure the codec process is running before the limit is lowered: a child
    // started later would inherit the limit.
    QVERIFY(writeFile(path(), old));
    HistoryRecord panel;
    panel.refresh();
    // 200 characters take 400 bytes in UTF-16, far more than the 64 bytes allowed below, so the
    // save cannot succeed.
    const QString longName = QString(200, QLatin1Char('x'));

    struct rlimit saved {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the file size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write just fails, and the panel sees an ordinary error.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    panel.addRecord(QStringLiteral("User template"), QStringLiteral("F1"), longName);
    // The limit covers every file the process writes, so it is put back before anything else is
    // done, and the signal handler after it.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(readFile(path()), old);
    // The pattern also matches names that only begin with "history", so a half-written temporary
    // file left beside the old one would be found.
    QCOMPARE(QDir(m_fx.dir->path()).entryList({QStringLiteral("history*")}, QDir::Files),
             QStringList{QStringLiteral("history")});
}

// A refresh reads the store on the pool and the tiles come when it is
// back; records added quickly end as the newest entries in order, an older
// read coming back later changes nothing, a gone card is dropped then.
void TstHistoryRecord::refreshReadsOnThePoolAndTheNewestWins()
{
    QVERIFY(writeFile(path(), Entries{e(QStringLiteral("gone"))} + cards(1, 4)));
    HeldReads reads(1);
    HistoryRecord panel;
    panel.setTileReader(reads.reader());
    panel.refresh();
    QVERIFY(reads.waitHeld(1));
    QVERIFY(panel.isReading());
    // Each record added starts a newer read while the refresh's own is still held. Five pool reads
    // result: one from the refresh and four from here.
    for (int i = 6; i <= 9; ++i)
        panel.addRecord(QStringLiteral("User template"), QStringLiteral("F1"), QStringLiteral("c%1").arg(i));
    QTRY_VERIFY_WITH_TIMEOUT(!panel.isReading(), 120000);
    // The first row tries c9, c8, c7, c6 and the gone card, so only four tiles appear and c1 has
    // to wait for the next row.
    const QStringList newest{"c9", "c8", "c7", "c6"};
    QCOMPARE(tileNames(panel), newest);
    // Five entries from the file and four added make nine, less the gone card.
    QCOMPARE(panel.countLabel()->text(), QStringLiteral("8"));
    QCOMPARE(panel.entries().size(), 8);
    // The file keeps the gone card's memory.
    QCOMPARE(readFile(path()).size(), 9);

    const QList<Card *> shown = panel.tiles();
    reads.release();
    // The released read has posted its stale answer by now; this delivers it. Comparing the tile
    // pointers shows that the row was not even rebuilt with the same cards.
    QCoreApplication::processEvents();
    QCOMPARE(panel.tiles(), shown);
    QCOMPARE(panel.countLabel()->text(), QStringLiteral("8"));
    // No tile read was made on the GUI thread: each look at the tiles came after the reading had
    // ended.
    QCOMPARE(reads.guiReads, 0);
    QCOMPARE(reads.poolReads, 5);
}

// A look at the tiles while a read is out reads at once; the answer coming
// back later rebuilds nothing.
void TstHistoryRecord::askingDuringAReadMakesItAtOnce()
{
    QVERIFY(writeFile(path(), cards(1, 7)));
    HeldReads reads(1);
    HistoryRecord panel;
    panel.setTileReader(reads.reader());
    panel.refresh();
    QVERIFY(reads.waitHeld(1));
    QVERIFY(panel.hasCard(QStringLiteral("c3")));
    // c6 is the sixth entry and has no tile while the panel is collapsed. The answer comes from
    // the row just read, so the count of GUI reads stays at 1.
    QVERIFY(!panel.hasCard(QStringLiteral("c6")));
    QVERIFY(!panel.isReading());
    QCOMPARE(reads.guiReads, 1);
    const QList<Card *> shown = panel.tiles();
    QCOMPARE(shown.size(), 5);
    reads.release();
    QCoreApplication::processEvents();
    QCOMPARE(panel.tiles(), shown);

    // Expanding while a read is out takes it first, then the later rows.
    panel.refresh();
    panel.expandButton()->click();
    QVERIFY(panel.isExpanded());
    // The held read was number 1, so later pool reads pass freely and the remaining row can come
    // in without another release.
    QTRY_COMPARE_WITH_TIMEOUT(panel.tilesWaiting(), 0, 120000);
    QCOMPARE(tileNames(panel), (QStringList{"c1", "c2", "c3", "c4", "c5", "c6", "c7"}));
}

void TstHistoryRecord::panelGoneWhileAReadIsOut()
{
    QVERIFY(writeFile(path(), cards(1, 3)));
    HeldReads reads(1);
    auto *panel = new HistoryRecord;
    panel->setTileReader(reads.reader());
    panel->refresh();
    QVERIFY(reads.waitHeld(1));
    // The pool job is still held at this point, so it finishes and hands back its answer when the
    // panel no longer exists.
    delete panel;
    reads.release();
    QCoreApplication::processEvents();
    // The late answer and the panel's end have left the file's three entries as they were.
    QCOMPARE(readFile(path()), cards(1, 3));
}

// The panel whose read came back from the pool looks as one read at once.
void TstHistoryRecord::tilesReadOnThePoolLookTheSame()
{
    QVERIFY(writeFile(path(), cards(1, 3) + Entries{e(QStringLiteral("gone"))} + cards(4, 7)));
    const auto shown = [&](bool waitForPool) {
        HistoryRecord panel;
        panel.resize(1600, 900);
        panel.show();
        panel.refresh();
        // The waiting macros contain a plain return, which does not fit a lambda that returns an
        // image. Each is therefore wrapped in a small lambda of its own that returns nothing.
        if (waitForPool)
            [&] { QTRY_VERIFY_WITH_TIMEOUT(!panel.isReading(), 120000); }();
        else
            panel.tiles();
        panel.expandButton()->click();
        // The picture is taken only when no row is waiting, or the two images could differ by
        // unfinished rows alone.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(panel.tilesWaiting(), 0, 120000); }();
        return panel.grab().toImage();
    };
    const QImage fromPool = shown(true);
    const QImage atOnce = shown(false);
    QVERIFY(!fromPool.isNull());
    QCOMPARE(fromPool, atOnce);
}

void TstHistoryRecord::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QStringList>("last");

    // Builds a string as QDataStream writes it: a big-endian count of bytes, then UTF-16 in
    // big-endian order. "c1" becomes a count of 4 and the bytes 00 63 00 31. Swapping each pair
    // takes the machine to be little-endian.
    const auto str = [](const QString &s) {
        QByteArray b;
        const QByteArray utf16(reinterpret_cast<const char *>(s.utf16()), s.size() * 2);
        QByteArray be;
        for (int i = 0; i < utf16.size(); i += 2)
            be.append(utf16.at(i + 1)).append(utf16.at(i));
        const quint32 n = quint32(be.size());
        b.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
        return b + be;
    };
    const QByteArray one = str(QStringLiteral("c1")) + str(QStringLiteral("F")) + str(QStringLiteral("T"));
    // A count with all bits set marks a null string and has no text after it.
    const QByteArray nullString("\xff\xff\xff\xff", 4);
    QTest::newRow("empty") << QByteArray() << 0 << QStringList();
    // Two equal entries in a file are both kept, since reading does not merge them.
    QTest::newRow("whole") << one + one << 2 << QStringList{"c1", "F", "T"};
    QTest::newRow("null strings") << one + nullString + nullString + nullString << 2 << QStringList{"", "", ""};
    QTest::newRow("null card gets no tile") << nullString + nullString + nullString + one << 2 << QStringList{"c1", "F", "T"};
    // Three bytes cannot hold whole UTF-16 units. Unlike the cases that follow, this adds no entry
    // at all and only the first one stays.
    QTest::newRow("odd count") << one + QByteArray("\0\0\0\3abc", 7) << 1 << QStringList{"c1", "F", "T"};
    // The count promises 256 bytes but two follow. The entry is kept with the string read before
    // the damage, and the rest are empty.
    QTest::newRow("count past the end") << one + str(QStringLiteral("b")) + QByteArray("\0\0\1\0ab", 6) << 2
                                        << QStringList{"b", "", ""};
    // An even count of nearly 2 GB with nothing behind it: it has to end as an empty string like
    // any other cut.
    QTest::newRow("huge count") << one + QByteArray("\x7f\xff\xff\xfe", 4) << 2 << QStringList{"", "", ""};
    // The second entry cut at every byte: the strings it holds whole stay,
    // the one it ends in and those after it are empty.
    const QStringList second{"c2", "F2", "T2"};
    QByteArray entry;
    // The offset just past each string. Two characters take 4 + 4 bytes, so the ends are 8, 16 and
    // 24.
    QList<int> ends;
    for (const QString &part : second) {
        entry += str(part);
        ends << entry.size();
    }
    // Cuts run from 1 to 23; 0 or 24 would leave no damaged entry.
    for (int cut = 1; cut < entry.size(); ++cut) {
        QStringList last;
        // A string survives only if the cut is at or past its end. A cut at 10 keeps "c2" and
        // leaves the other two empty.
        for (int i = 0; i < second.size(); ++i)
            last << (cut >= ends.at(i) ? second.at(i) : QString());
        // Used only for the row's name: how many strings are whole, and then how far into the next
        // one the cut lies. Cut 10 gives 1 and 2, so it falls in the count of string 2; cut 14
        // gives 1 and 6, in its text.
        const int in = int(std::count_if(ends.begin(), ends.end(), [cut](int end) { return end <= cut; }));
        const int at = cut - (in == 0 ? 0 : ends.at(in - 1));
        const QString where = at == 0 ? QStringLiteral("after string %1").arg(in)
                              : at < 4 ? QStringLiteral("in the count of string %1").arg(in + 1)
                                       : QStringLiteral("in the text of string %1").arg(in + 1);
        QTest::newRow(qPrintable(QStringLiteral("cut at %1, %2").arg(cut).arg(where)))
            << one + entry.left(cut) << 2 << last;
    }
}

void TstHistoryRecord::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, entries);
    QFETCH(QStringList, last);
    // The parser is checked on the raw bytes first, so a failure here can be told from one in the
    // panel.
    const QList<HistoryEntry> read = HistoryFile::fromBytes(bytes);
    QCOMPARE(read.size(), entries);
    if (entries > 0)
        QCOMPARE(toEntries(read).last(), last);

    // The panel over the same file shows the entries before the damage.
    QFile f(path());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    HistoryRecord panel;
    panel.refresh();
    QList<HistoryEntry> shown = read;
    // The store knows only c1 and c2 of the names used, so the panel drops the rest. No case has
    // more than two entries, so all of them are tried in the first row and none stays unchecked.
    shown.erase(std::remove_if(shown.begin(), shown.end(),
                               [](const HistoryEntry &h) { return h.cardName != QLatin1String("c1") &&
                                                                  h.cardName != QLatin1String("c2"); }),
                shown.end());
    QCOMPARE(toEntries(panel.entries()), toEntries(shown));
    // A card whose name the file holds whole has its tile.
    QCOMPARE(panel.hasCard(QStringLiteral("c2")), last.value(0) == QLatin1String("c2"));
}

QTEST_MAIN(TstHistoryRecord)
#include "tst_history_record.moc"
