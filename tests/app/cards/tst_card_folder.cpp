// The folder page on a real PLDB.ac1 whose tile cache the folder list job
// fills on the real pool: columns by screen width, lazy loading tick by tick
// (the test sends the ticks), the grid order after pin, unpin, new card and
// delete on an ordinary and an "All" page, search and Back, and the page's
// relayed requests and selection.
#include "cards/Card.h"
#include "cards/CardAddFirst.h"
#include "cards/CenterButtonMask.h"
#include "cards/CardFolder.h"
#include "cards/CardShotLabel.h"
#include "cards/SearchCardResultTopTip.h"
#include "cards/StoredPreviewReads.h"
#include "cards/TopLeftCheckBoxMask.h"

#include "LocalStoreFixture.h"
#include "../NoiseImage.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "documents/CardFileHandleRunnable.h"
#include "documents/CardXmlValues.h"
#include "documents/FolderCardCache.h"
#include "pavo/LenConverter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

Q_DECLARE_METATYPE(BaseDictionary)

namespace {
const QString userTemplate = QStringLiteral("User template");
// Long enough that only the ticks the test sends arrive.
constexpr int manualTicks = 24 * 3600 * 1000;

// A clock that stands still: no slice's time ever runs out, so each tick
// makes every tile its pass has, on a loaded machine as on an idle one.
qint64 stillClock()
{
    return 0;
}

void tick(CardFolder &page)
{
    QTimerEvent event(page.loadTimerId());
    QApplication::sendEvent(&page, &event);
}

// The grid's tiles in row-major order; fails when they do not fill the
// cells one after the other with the page's column count.
QStringList gridOrder(CardFolder &page)
{
    QMap<int, QString> byCell;
    QGridLayout *grid = page.grid();
    for (int i = 0; i < grid->count(); ++i) {
        int row, column, rs, cs;
        grid->getItemPosition(i, &row, &column, &rs, &cs);
        QWidget *w = grid->itemAt(i)->widget();
        byCell.insert(row * page.columns() + column, w == page.addCardTile() ? QStringLiteral("+") : w->objectName());
    }
    const QList<int> cells = byCell.keys();
    for (int i = 0; i < cells.size(); ++i)
        if (cells.at(i) != i)
            return {QStringLiteral("hole at %1").arg(i)};
    return byCell.values();
}

QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
} // namespace

class TstCardFolder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void columnsByWidth_data();
    void columnsByWidth();
    void gridAfterChanges_data();
    void gridAfterChanges();
    void loadsTickByTick();
    void shortCacheStopsTheTimer();
    void searchAndBack();
    void requestsAndSelection();
    // Last: its folder would count on the All page of the others.
    void bigFolderComesInSlices();
    void distinctPreviewsPaintWhereShown();
    void photoTilesPaintInViewAndHoldNothingOut();
    void photoTilesShowTheCardAsItIsWhenBackInView();
    void closingWhileReadingEndsAtOnce();
    void partsOnlyNearView();

private:
    // A folder of photo cards (previews larger than a tile keeps, each its
    // own), listed into cache.
    BaseDictionary photoFolder(const QString &name, int count, FolderCardCache *cache);
    // A page of that folder, shown, every tile made.
    std::unique_ptr<CardFolder> shownPage(const BaseDictionary &folder, FolderCardCache *cache,
                                          const StoredPreviewReads::Reader &reader = {});
    std::unique_ptr<CardFolder> page(const QString &folder, int kind = 1, bool addTile = true,
                                     FolderCardCache *cache = nullptr);
    void loadAll(CardFolder &page);

    LocalStoreFixture m_fx;
    FolderCardCache m_cache;
    QList<BaseDictionary> m_folders;
};

void TstCardFolder::initTestCase()
{
    qRegisterMetaType<BaseDictionary>();
    QVERIFY(m_fx.setUp());
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    QVERIFY(cards->createTable(QStringLiteral("PLDB.ac1")));
    QVERIFY(folders->createTable(QStringLiteral("PLDB.ac1")));
    BaseDictionary top;
    top.setItemName(userTemplate);
    QVERIFY(folders->createFirstLevelFolder({top}));
    const BaseDictionary home = folders->folderByName(userTemplate);
    // A: 2 pinned, 3 unpinned; B: 1 pinned, 2 unpinned; C: empty.
    for (const char *name : {"A", "B", "C"}) {
        BaseDictionary r;
        r.setItemName(QString::fromLatin1(name));
        QVERIFY(folders->createUserFolder({r}));
        m_folders << folders->folderByName(QString::fromLatin1(name));
    }
    const auto add = [&](const BaseDictionary &folder, const char *prefix, int pinned, int unpinned) {
        for (int i = 1; i <= pinned; ++i)
            QVERIFY(cards->insertCard(QStringLiteral("%1p%2").arg(prefix).arg(i), home, folder, "<PlaquetteDoc/>", 1));
        for (int i = 1; i <= unpinned; ++i)
            QVERIFY(cards->insertCard(QStringLiteral("%1u%2").arg(prefix).arg(i), home, folder, "<PlaquetteDoc/>", 0));
    };
    add(m_folders[0], "A", 2, 3);
    add(m_folders[1], "B", 1, 2);

    auto *job = new CardFileHandleRunnable(6, QString(), nullptr, QString(), QString(), QString());
    job->setFolders(m_folders);
    job->setPageKind(1);
    job->setCache(&m_cache);
    job->setAutoDelete(true);
    QThreadPool::globalInstance()->start(job);
    QVERIFY(QThreadPool::globalInstance()->waitForDone(120000));
    QCOMPARE(m_cache.folderNames(), (QStringList{"A", "B", "C"}));
}

void TstCardFolder::cleanupTestCase()
{
    m_fx.tearDown();
}

void TstCardFolder::cleanup()
{
    LenConverter::setDeviceWidth(0);
}

std::unique_ptr<CardFolder> TstCardFolder::page(const QString &folder, int kind, bool addTile,
                                                FolderCardCache *cache)
{
    auto p = std::make_unique<CardFolder>(kind, userTemplate, folder, 0);
    p->setLoadInterval(manualTicks);
    p->setSliceClock(stillClock);
    if (addTile)
        p->addCardAddFirst();
    if (folder == QLatin1String("All")) {
        p->setFolderRecords(m_folders, cache ? cache : &m_cache);
    } else {
        for (const BaseDictionary &r : qAsConst(m_folders))
            if (r.itemName() == folder)
                p->setFolderRecord(r, cache ? cache : &m_cache);
    }
    return p;
}

void TstCardFolder::loadAll(CardFolder &p)
{
    p.startLoading();
    for (int i = 0; i < 10 && p.loadTimerId() != 0; ++i)
        tick(p);
    QCOMPARE(p.loadTimerId(), 0);
}

// A folder of many cards is listed a slice per tick, so the window keeps
// turning; the timer then runs at once, and every tile comes in order.
void TstCardFolder::bigFolderComesInSlices()
{
    // A tile is a bare button until it comes near view: many more than a
    // screen's worth, so no tick can make them all.
    constexpr int count = 3000;
    BaseDictionary big;
    {
        std::unique_ptr<FolderService> folders(createFolderService());
        BaseDictionary r;
        r.setItemName(QStringLiteral("Big"));
        QVERIFY(folders->createUserFolder({r}));
        big = folders->folderByName(QStringLiteral("Big"));
        const BaseDictionary home = folders->folderByName(userTemplate);
        // In one transaction: the store's own insert takes one per card.
        QVERIFY(LocalStoreFixture::exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO card_detail(card_name,home_folder_id,secondary_folder_id,is_topping,card_sort,"
                           "card_content) SELECT 'g' || i, %2, %3, 0, -i, CAST('<PlaquetteDoc/>' AS BLOB) FROM n;")
                .arg(count)
                .arg(home.id())
                .arg(big.id())));
    }
    FolderCardCache cache;
    auto *job = new CardFileHandleRunnable(6, QString(), nullptr, QString(), QString(), QString());
    job->setFolders({big});
    job->setPageKind(1);
    job->setCache(&cache);
    job->setAutoDelete(true);
    QThreadPool::globalInstance()->start(job);
    QVERIFY(QThreadPool::globalInstance()->waitForDone(120000));
    QStringList expected;
    for (const CardTileRecord &t : cache.table(QStringLiteral("Big"))->unpinned)
        expected << t.cardName;
    QCOMPARE(expected.size(), count);

    CardFolder p(1, userTemplate, QStringLiteral("Big"), 0);
    p.setLoadInterval(manualTicks);
    // Each tile takes a millisecond by this clock, and showing takes none:
    // a shown page's tick of 12 ms makes 12.
    p.setSliceClock([&p] { return qint64(p.cards().size()) * 1000000; });
    p.setFolderRecord(big, &cache);
    p.resize(1500, 900);
    p.show();
    p.startLoading();
    tick(p);
    QCOMPARE(p.cards().size(), 12);
    QVERIFY(p.loadTimerId() != 0);
    tick(p);
    QCOMPARE(p.cards().size(), 24);
    // Out of sight, a tick leaves most of the turn to the page shown.
    p.hide();
    tick(p);
    QCOMPARE(p.cards().size(), 28);
    p.show();
    // The rest comes at the next turns of the event loop, not a load
    // interval (a day here) apart.
    QTRY_COMPARE_WITH_TIMEOUT(p.loadTimerId(), 0, 120000);
    QCOMPARE(gridOrder(p), expected);
    // Placed a slice at a time, each tile is where laying the whole grid
    // out at once puts it, and the page is as tall as that grid.
    const auto places = [&p] {
        QStringList out;
        for (Card *card : p.cards()) {
            const QRect r = card->geometry();
            out << QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
        out << QString::number(p.scrollArea()->widget()->minimumSizeHint().height());
        return out;
    };
    QCoreApplication::processEvents();
    const QStringList grown = places();
    p.grid()->invalidate();
    p.grid()->activate();
    QCOMPARE(grown, places());
    std::unique_ptr<FolderService> folders(createFolderService());
    QVERIFY(folders->deleteFolderWithCards(big.id()));
}

// Cards whose previews all differ: the tiles keep them as stored, so the
// page holds no decoded previews of its own, and a tile scrolled into view
// paints its own card's pixels.
void TstCardFolder::distinctPreviewsPaintWhereShown()
{
    constexpr int count = 40;
    const auto colour = [](int i, int face) {
        return QColor(10 + 5 * i, face == 0 ? 200 : 40, 90 + face * 100);
    };
    BaseDictionary distinct;
    {
        std::unique_ptr<CardDetailService> cards(createCardDetailService());
        std::unique_ptr<FolderService> folders(createFolderService());
        BaseDictionary r;
        r.setItemName(QStringLiteral("Distinct"));
        QVERIFY(folders->createUserFolder({r}));
        distinct = folders->folderByName(QStringLiteral("Distinct"));
        const BaseDictionary home = folders->folderByName(userTemplate);
        for (int i = 0; i < count; ++i) {
            QImage front(428, 270, QImage::Format_ARGB32);
            front.fill(colour(i, 0));
            QImage back(428, 270, QImage::Format_ARGB32);
            back.fill(colour(i, 1));
            const QByteArray content =
                "<PlaquetteDoc width=\"85.6\" height=\"54\"><screenShot><frontScreenShot>" +
                CardXmlValues::imageText(front).toLatin1() + "</frontScreenShot><backScreenShot>" +
                CardXmlValues::imageText(back).toLatin1() + "</backScreenShot></screenShot></PlaquetteDoc>";
            QVERIFY(cards->insertCard(QStringLiteral("d%1").arg(i), home, distinct, content, 0));
        }
    }
    FolderCardCache cache;
    auto *job = new CardFileHandleRunnable(6, QString(), nullptr, QString(), QString(), QString());
    job->setFolders({distinct});
    job->setPageKind(1);
    job->setCache(&cache);
    job->setPreviewBox(LenConverter::iniRemToPxSz(250, 207));
    job->setAutoDelete(true);
    QThreadPool::globalInstance()->start(job);
    QVERIFY(QThreadPool::globalInstance()->waitForDone(120000));

    CardFolder p(1, userTemplate, QStringLiteral("Distinct"), 0);
    p.setLoadInterval(manualTicks);
    p.setFolderRecord(distinct, &cache);
    p.resize(1200, 700);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    p.startLoading();
    tick(p);
    QTRY_COMPARE_WITH_TIMEOUT(p.loadTimerId(), 0, 120000);
    QCOMPARE(p.cards().size(), count);
    qint64 held = 0;
    for (Card *tile : p.cards())
        for (const CardDocumentHeader::Preview &shot : {tile->frontPreview(), tile->backPreview()}) {
            QVERIFY(shot.isEncoded());
            QCOMPARE(shot.size(),
                     QSize(428, 270).scaled(LenConverter::iniRemToPxSz(250, 207), Qt::KeepAspectRatio));
            held += shot.heldBytes();
        }
    // Decoded, the tiles' previews would take 3 or 4 bytes a pixel.
    const QSize shown = p.cards().first()->frontPreview().size();
    QVERIFY2(held * 20 < qint64(count) * 2 * 3 * shown.width() * shown.height(),
             qPrintable(QString::number(held)));

    QScrollBar *bar = p.scrollArea()->verticalScrollBar();
    // Once the scroll area has taken the grid's new size.
    QTRY_VERIFY(bar->maximum() > 0);
    // Each tile in view paints its own card's front; tiles past a turn's
    // decoding time come at the next turns.
    const auto wrongTiles = [&] {
        const QImage view = p.scrollArea()->viewport()->grab().toImage();
        QStringList wrong;
        int checked = 0;
        for (Card *tile : p.cards()) {
            QWidget *frame = tile->screenshotFrame();
            const QPoint at = frame->mapTo(p.scrollArea()->viewport(), frame->rect().center());
            if (!view.rect().contains(at))
                continue;
            const QColor got = view.pixelColor(at);
            const QColor want = colour(tile->cardName().mid(1).toInt(), 0);
            if (qAbs(got.red() - want.red()) > 2 || qAbs(got.green() - want.green()) > 2 ||
                qAbs(got.blue() - want.blue()) > 2)
                wrong << QStringLiteral("%1: %2 for %3").arg(tile->cardName(), got.name(), want.name());
            ++checked;
        }
        return checked > 0 ? wrong.join(QLatin1Char(' ')) : QStringLiteral("no tile in view");
    };
    for (int value : {bar->maximum(), 0}) {
        bar->setValue(value);
        QTRY_COMPARE_WITH_TIMEOUT(wrongTiles(), QString(), 60000);
    }
    std::unique_ptr<FolderService> folders(createFolderService());
    QVERIFY(folders->deleteFolderWithCards(distinct.id()));
}

namespace {
// A photo-like preview: noise, whose PNG is larger than a tile keeps.
QImage photo(int seed)
{
    return noiseImage(140, 84, quint32(seed) * 2654435761u + 7);
}

QByteArray photoCard(int frontSeed, int backSeed)
{
    return "<PlaquetteDoc width=\"85.6\" height=\"54\"><screenShot><frontScreenShot>" +
           CardXmlValues::imageText(photo(frontSeed)).toLatin1() + "</frontScreenShot><backScreenShot>" +
           CardXmlValues::imageText(photo(backSeed)).toLatin1() +
           "</backScreenShot></screenShot><DatabaseInfo><DB_Name>Staff</DB_Name></DatabaseInfo></PlaquetteDoc>";
}

// Photo card i's front and back seeds.
int frontSeed(int i) { return 1000 + i; }
int backSeed(int i) { return 5000 + i; }

// The largest difference of a channel between what a label shows in view
// (the viewport grabbed) and the image stretched over its contents; -1 when
// no part of it is in view.
int shownDifference(const QImage &view, QWidget *viewport, QLabel *label, const QImage &expected)
{
    // What is shown of it: its contents, as far as the widgets it lies in
    // leave them visible.
    const QRect area = label->contentsRect();
    const QRect shown = label->visibleRegion().boundingRect().intersected(area);
    const QRect inView =
        QRect(label->mapTo(viewport, shown.topLeft()), shown.size()).intersected(view.rect()).adjusted(2, 2, -2, -2);
    if (shown.isEmpty() || inView.isEmpty())
        return -1;
    const QImage want = expected.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
    const QPoint origin = label->mapTo(viewport, area.topLeft());
    int worst = 0;
    for (int y = inView.top(); y <= inView.bottom(); y += 3)
        for (int x = inView.left(); x <= inView.right(); x += 3) {
            const QRgb a = view.pixel(x, y);
            const QRgb b = want.pixel(x - origin.x(), y - origin.y());
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    return worst;
}

bool inViewOf(QWidget *viewport, QWidget *w)
{
    return QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()).intersects(viewport->rect());
}

// The pixmaps a tile's labels would paint are in the cache.
bool holdsPixmaps(Card *tile)
{
    QPixmap pixmap;
    for (CardPreviewLabel *label : {static_cast<CardPreviewLabel *>(tile->screenshotFrame()),
                                    static_cast<CardPreviewLabel *>(tile->frontThumbnail()),
                                    static_cast<CardPreviewLabel *>(tile->backThumbnail())})
        for (const CardDocumentHeader::Preview &p : {tile->frontPreview(), tile->backPreview()})
            if (p.findPixmap(label->contentsRect().size(), &pixmap))
                return true;
    return false;
}
} // namespace

BaseDictionary TstCardFolder::photoFolder(const QString &name, int count, FolderCardCache *cache)
{
    BaseDictionary folder;
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    BaseDictionary r;
    r.setItemName(name);
    if (!folders->createUserFolder({r}))
        return folder;
    folder = folders->folderByName(name);
    const BaseDictionary home = folders->folderByName(userTemplate);
    for (int i = 0; i < count; ++i)
        if (!cards->insertCard(QStringLiteral("p%1").arg(i), home, folder, photoCard(frontSeed(i), backSeed(i)), 0))
            return BaseDictionary();
    auto *job = new CardFileHandleRunnable(6, QString(), nullptr, QString(), QString(), QString());
    job->setFolders({folder});
    job->setPageKind(1);
    job->setCache(cache);
    job->setPreviewBox(LenConverter::iniRemToPxSz(250, 207));
    job->setAutoDelete(true);
    QThreadPool::globalInstance()->start(job);
    if (!QThreadPool::globalInstance()->waitForDone(120000))
        return BaseDictionary();
    return folder;
}

std::unique_ptr<CardFolder> TstCardFolder::shownPage(const BaseDictionary &folder, FolderCardCache *cache,
                                                     const StoredPreviewReads::Reader &reader)
{
    // A screen wide enough for whole landscape tiles.
    LenConverter::setDeviceWidth(1920);
    auto p = std::make_unique<CardFolder>(1, userTemplate, folder.itemName(), 0);
    p->setLoadInterval(manualTicks);
    p->setSliceClock(stillClock);
    if (reader)
        p->setPreviewReader(reader);
    p->setFolderRecord(folder, cache);
    p->resize(1900, 700);
    p->startLoading();
    for (int i = 0; i < 1000 && p->loadTimerId() != 0; ++i)
        tick(*p);
    p->show();
    return p;
}

// Photo cards: each tile in view paints its own card's preview, read back
// from the store; the tiles out of view hold no pixels, neither in their
// previews nor in the pixmap cache.
void TstCardFolder::photoTilesPaintInViewAndHoldNothingOut()
{
    constexpr int count = 24;
    FolderCardCache cache;
    const BaseDictionary folder = photoFolder(QStringLiteral("Photos"), count, &cache);
    QVERIFY(folder.id() > 0);
    auto p = shownPage(folder, &cache);
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));
    QCOMPARE(p->cards().size(), count);
    for (Card *tile : p->cards())
        for (const CardDocumentHeader::Preview &shot : {tile->frontPreview(), tile->backPreview()}) {
            QVERIFY(shot.isStored());
            QCOMPARE(shot.heldBytes(), 0);
        }
    QWidget *viewport = p->scrollArea()->viewport();
    QScrollBar *bar = p->scrollArea()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // What is wrong with the view: tiles in view not showing their own
    // card's previews (front in the frame and thumbnail, back in its
    // thumbnail), tiles out of view holding pixels.
    const auto wrong = [&] {
        const QImage view = viewport->grab().toImage();
        QStringList faults;
        int shown = 0;
        for (Card *tile : p->cards()) {
            const int i = tile->cardName().mid(1).toInt();
            if (!inViewOf(viewport, tile)) {
                if (holdsPixmaps(tile) || !tile->heldPreviewKeys().isEmpty())
                    faults << tile->cardName() + QStringLiteral(" holds pixels out of view");
                continue;
            }
            const int front = shownDifference(view, viewport, tile->screenshotFrame(), photo(frontSeed(i)));
            const int thumb = shownDifference(view, viewport, tile->frontThumbnail(), photo(frontSeed(i)));
            const int back = shownDifference(view, viewport, tile->backThumbnail(), photo(backSeed(i)));
            const char *what[] = {"frame", "front thumbnail", "back thumbnail"};
            const int differences[] = {front, thumb, back};
            for (int k = 0; k < 3; ++k)
                if (differences[k] > 2)
                    faults << QStringLiteral("%1 %2 differs by %3").arg(tile->cardName(), QLatin1String(what[k])).arg(differences[k]);
            shown += front >= 0;
        }
        return shown > 0 ? faults.join(QLatin1String("; ")) : QStringLiteral("no tile in view");
    };
    for (int value : {0, bar->maximum(), bar->maximum() / 2, 0}) {
        bar->setValue(value);
        QTRY_COMPARE_WITH_TIMEOUT(wrong(), QString(), 60000);
    }
    // Put away, the page holds none.
    p->hide();
    for (Card *tile : p->cards())
        QVERIFY(!holdsPixmaps(tile) && tile->heldPreviewKeys().isEmpty());
    p.reset();
    std::unique_ptr<FolderService> folders(createFolderService());
    QVERIFY(folders->deleteFolderWithCards(folder.id()));
}

// A card changed, renamed or deleted in the store while its tile was out of
// view shows as it is now once back in view: the new previews, the same
// ones, none.
void TstCardFolder::photoTilesShowTheCardAsItIsWhenBackInView()
{
    constexpr int count = 24;
    FolderCardCache cache;
    const BaseDictionary folder = photoFolder(QStringLiteral("Changing"), count, &cache);
    QVERIFY(folder.id() > 0);
    auto p = shownPage(folder, &cache);
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));
    QWidget *viewport = p->scrollArea()->viewport();
    QScrollBar *bar = p->scrollArea()->verticalScrollBar();
    Card *changed = p->findCard(QStringLiteral("p0"));
    Card *deleted = p->findCard(QStringLiteral("p1"));
    Card *renamed = p->findCard(QStringLiteral("p2"));
    QVERIFY(changed && deleted && renamed);
    const auto difference = [&](Card *tile, QLabel *label, int seed) {
        return shownDifference(viewport->grab().toImage(), viewport, label, photo(seed));
    };
    QTRY_COMPARE_WITH_TIMEOUT(difference(changed, changed->screenshotFrame(), frontSeed(0)), 0, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(difference(deleted, deleted->screenshotFrame(), frontSeed(1)), 0, 60000);
    bar->setValue(bar->maximum());
    QVERIFY(!inViewOf(viewport, changed) && !inViewOf(viewport, deleted) && !inViewOf(viewport, renamed));
    QTRY_VERIFY_WITH_TIMEOUT(!holdsPixmaps(changed) && !holdsPixmaps(deleted) && !holdsPixmaps(renamed), 60000);

    // Meanwhile: p0 saved with other previews, p1 gone, p2 renamed (as the
    // card list renames its tiles).
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    QVERIFY(cards->saveCardContent(QStringLiteral("p0"), photoCard(77, 78)));
    QVERIFY(cards->deleteCard(QStringLiteral("p1")));
    QVERIFY(cards->renameCard(QStringLiteral("p2"), QStringLiteral("p2 renamed")));
    renamed->setCardName(QStringLiteral("p2 renamed"));

    bar->setValue(0);
    QTRY_COMPARE_WITH_TIMEOUT(difference(changed, changed->screenshotFrame(), 77), 0, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(difference(changed, changed->backThumbnail(), 78), 0, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(difference(renamed, renamed->screenshotFrame(), frontSeed(2)), 0, 60000);
    // The tile of the card gone, its read back, shows its empty frame:
    // nothing of any card.
    QTRY_VERIFY_WITH_TIMEOUT(p->tilesWithPreviews().contains(deleted) && !deleted->readBackPending(), 60000);
    QLabel *frame = deleted->screenshotFrame();
    const QRect area(frame->mapTo(viewport, frame->contentsRect().topLeft()), frame->contentsRect().size());
    const QImage empty = viewport->grab().toImage().copy(area.adjusted(8, 8, -8, -8)).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            QCOMPARE(empty.pixel(x, y), qRgb(255, 255, 255));
    p.reset();
    std::unique_ptr<FolderService> folders(createFolderService());
    QVERIFY(folders->deleteFolderWithCards(folder.id()));
}

// The page closed while its previews are being read: it goes at once,
// the reads under way end without handing anything over, the ones not
// started never start, and the store stays as it was.
void TstCardFolder::closingWhileReadingEndsAtOnce()
{
    constexpr int count = 24;
    FolderCardCache cache;
    const BaseDictionary folder = photoFolder(QStringLiteral("Closing"), count, &cache);
    QVERIFY(folder.id() > 0);
    const auto storeText = [this] {
        return m_fx.sqlite3(QStringLiteral("SELECT group_concat(id || ':' || card_name || ':' || hex(card_content)) "
                                           "FROM (SELECT * FROM card_detail ORDER BY id);"));
    };
    const QString before = storeText();
    QVERIFY(!before.isEmpty());
    struct Gate
    {
        QSemaphore open;
        std::atomic<int> entered{0};
    };
    auto gate = std::make_shared<Gate>();
    const auto reader = [gate](int id, const QVector<CardDocumentHeader::PreviewWant> &wanted) {
        gate->entered.fetch_add(1);
        gate->open.acquire();
        return CardFileHandleRunnable::readStoredPreviews(id, wanted);
    };
    auto p = shownPage(folder, &cache, reader);
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));
    // Every read the page runs at once is held at the gate, more wait.
    const int atOnce = StoredPreviewReads::defaultReadsAtOnce();
    QTRY_COMPARE_WITH_TIMEOUT(gate->entered.load(), atOnce, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(p->tilesWithPreviews().size() > atOnce, 60000);
    QList<int> ids;
    for (Card *tile : p->cards())
        ids << tile->frontPreview().cardId();
    p.reset();
    gate->open.release(1000);
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
    QCoreApplication::processEvents();
    QCOMPARE(gate->entered.load(), atOnce);
    QPixmap pixmap;
    for (int id : ids)
        for (int face : {0, 1})
            for (const QSize &size : {QSize(250, 150), QSize(43, 22)})
                QVERIFY(!CardDocumentHeader::Preview::stored(id, face, size).findPixmap(size, &pixmap));
    QCOMPARE(storeText(), before);
    std::unique_ptr<FolderService> folders(createFolderService());
    QVERIFY(folders->deleteFolderWithCards(folder.id()));
}

// A tile makes its parts (frame, veils, thumbnails, lines) once it comes
// near view, and lets them go when it is far away; one in use keeps them.
// The page holds the parts of a few screens of tiles, not of the folder.
void TstCardFolder::partsOnlyNearView()
{
    constexpr int count = 80;
    FolderCardCache cache;
    const BaseDictionary folder = photoFolder(QStringLiteral("Parts"), count, &cache);
    QVERIFY(folder.id() > 0);
    auto p = shownPage(folder, &cache);
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));
    QWidget *viewport = p->scrollArea()->viewport();
    QScrollBar *bar = p->scrollArea()->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 3 * viewport->height());
    // Tiles in view with parts, and tiles with parts more than three
    // screens from the view; both as names.
    const auto state = [&] {
        const int screen = viewport->height();
        QStringList missing, far;
        for (Card *tile : p->cards()) {
            const QRect at(tile->mapTo(viewport, QPoint(0, 0)), tile->size());
            if (at.intersects(viewport->rect()) && !tile->hasParts())
                missing << tile->cardName();
            if (tile->hasParts() && !at.intersects(viewport->rect().adjusted(0, -3 * screen, 0, 3 * screen)))
                far << tile->cardName();
        }
        return QStringLiteral("in view without parts: %1; far with parts: %2")
            .arg(missing.join(QLatin1Char(',')), far.join(QLatin1Char(',')));
    };
    const QString settled = QStringLiteral("in view without parts: ; far with parts: ");
    QTRY_COMPARE(state(), settled);
    const auto withParts = [&] {
        int n = 0;
        for (Card *tile : p->cards())
            n += tile->hasParts();
        return n;
    };
    QVERIFY2(withParts() < count / 2, qPrintable(QString::number(withParts())));
    // The first tile checked keeps its parts at the far end of the page.
    Card *first = p->cards().first();
    first->click();
    QVERIFY(first->isChecked());
    bar->setValue(bar->maximum());
    QTRY_VERIFY(p->cards().last()->hasParts());
    QTRY_COMPARE(state(), QStringLiteral("in view without parts: ; far with parts: %1").arg(first->cardName()));
    QVERIFY(first->hasParts() && first->hoverMask()->isVisibleTo(first));
    // Let go, the next look at the view lets its parts go too.
    p->uncheckCard();
    QVERIFY(!first->isChecked());
    bar->setValue(bar->maximum() - 1);
    QTRY_COMPARE(state(), settled);
    QVERIFY(!first->hasParts());
    // Back at the top its parts are made again, as they were.
    bar->setValue(0);
    QTRY_COMPARE(state(), settled);
    QVERIFY(first->hasParts() && !first->isChecked());
    QCOMPARE(first->nameLabel()->toolTip(), first->cardName());
    p.reset();
    std::unique_ptr<FolderService> folders(createFolderService());
    QVERIFY(folders->deleteFolderWithCards(folder.id()));
}

void TstCardFolder::columnsByWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("1152") << 1152 << 3;
    QTest::newRow("1153") << 1153 << 4;
    QTest::newRow("1600") << 1600 << 4;
    QTest::newRow("1601") << 1601 << 5;
    QTest::newRow("2048") << 2048 << 5;
    QTest::newRow("2049") << 2049 << 4;
}

void TstCardFolder::columnsByWidth()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    LenConverter::setDeviceWidth(width);
    QCOMPARE(LenConverter::deviceWidth(), width);
    for (int kind : {0, 1}) {
        CardFolder p(kind, userTemplate, QStringLiteral("A"), 0);
        QCOMPARE(p.columns(), columns);
        const int fixed = LenConverter::iniRemToPx(150) + LenConverter::iniRemToPx(25) + LenConverter::iniRemToPx(15);
        if (kind == 0)
            QCOMPARE(p.tileWidth(), (width - fixed - 100) / double(columns));
        else
            QVERIFY(p.tileWidth() > 0 && p.tileWidth() < (width - fixed) / double(columns));
        QCOMPARE(p.footer() != nullptr, kind == 0);
        QCOMPARE(p.scrollArea() != nullptr, kind == 1);
    }
    LenConverter::setDeviceWidth(0);
    QCOMPARE(LenConverter::deviceWidth(),
             int(QGuiApplication::primaryScreen()->geometry().width() *
                 QGuiApplication::primaryScreen()->devicePixelRatio()));
}

void TstCardFolder::gridAfterChanges_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("ops");
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QString>("counts"); // total pinned unpinned

    struct Case {
        const char *name, *folder, *ops, *grid, *counts;
    };
    // Ordinary pages have the new-card tile "+", the "All" page has none.
    const Case cases[] = {
        {"ordinary loaded", "A", "", "+ Ap1 Ap2 Au1 Au2 Au3", "5 2 3"},
        {"ordinary pin third", "B", "pin:Bu2", "+ Bu2 Bp1 Bu1", "3 2 1"},
        {"ordinary pin, unpin", "B", "pin:Bu2 unpin:Bu2", "+ Bp1 Bu2 Bu1", "3 1 2"},
        {"ordinary delete", "B", "delete:Bp1", "+ Bu1 Bu2", "2 0 2"},
        {"ordinary new card", "B", "new:B", "+ Bp1 Bu1 Bu2 New", "4 1 3"},
        {"unknown name", "B", "pin:Zz delete:Zz", "+ Bp1 Bu1 Bu2", "3 1 2"},
        {"all loaded", "All", "", "Ap1 Ap2 Bp1 Au1 Au2 Au3 Bu1 Bu2", "8 3 5"},
        {"all pin of B", "All", "pin:Bu1", "Ap1 Ap2 Bu1 Bp1 Au1 Au2 Au3 Bu2", "8 4 4"},
        {"all unpin of B", "All", "unpin:Bp1", "Ap1 Ap2 Au1 Au2 Au3 Bp1 Bu1 Bu2", "8 2 6"},
        {"all pin of A", "All", "pin:Au3", "Au3 Ap1 Ap2 Bp1 Au1 Au2 Bu1 Bu2", "8 4 4"},
        {"all new card of A", "All", "new:A", "Ap1 Ap2 Bp1 Au1 Au2 Au3 New Bu1 Bu2", "9 3 6"},
        {"all delete first", "All", "delete:Ap1", "Ap2 Bp1 Au1 Au2 Au3 Bu1 Bu2", "7 2 5"},
        {"all delete, then pin", "All", "delete:Ap1 pin:Bu2", "Ap2 Bu2 Bp1 Au1 Au2 Au3 Bu1", "7 3 4"},
    };
    for (int width : {1152, 1153, 1600, 1601, 2048, 2049})
        for (const Case &c : cases)
            QTest::addRow("%d %s", width, c.name)
                << width << QString::fromLatin1(c.folder) << QString::fromLatin1(c.ops) << words(c.grid)
                << QString::fromLatin1(c.counts);
}

void TstCardFolder::gridAfterChanges()
{
    QFETCH(int, width);
    QFETCH(QString, folder);
    QFETCH(QString, ops);
    QFETCH(QStringList, grid);
    QFETCH(QString, counts);
    LenConverter::setDeviceWidth(width);
    const bool all = folder == QLatin1String("All");
    auto p = page(folder, all ? 0 : 1, !all);
    loadAll(*p);
    QSignalSpy order(p.get(), &CardFolder::cardOrderChange);

    for (const QString &op : ops.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString verb = op.section(QLatin1Char(':'), 0, 0);
        const QString name = op.section(QLatin1Char(':'), 1);
        const QString cardFolder = name.left(1);
        if (verb == QLatin1String("new")) {
            p->addCard(QStringLiteral("New"), QString(), QString(), QPixmap(), QPixmap(), false);
            if (all)
                p->placeNewCard(name);
        } else if (verb == QLatin1String("delete")) {
            p->deleteCard(name, cardFolder, true);
        } else {
            const bool pin = verb == QLatin1String("pin");
            const int before = order.count();
            p->setCardTopping(pin, name, cardFolder);
            if (p->hasCard(name)) {
                QCOMPARE(order.count(), before + 1);
                QCOMPARE(order.last().at(0).value<BaseDictionary>().itemName(), cardFolder);
                QCOMPARE(order.last().at(1).toString(), name);
                QCOMPARE(order.last().at(2).toBool(), pin);
                QCOMPARE(p->findCard(name)->isTopping(), pin);
            } else {
                QCOMPARE(order.count(), before);
            }
        }
    }
    QCOMPARE(gridOrder(*p), grid);
    QCOMPARE(QStringLiteral("%1 %2 %3").arg(p->totalCount()).arg(p->pinnedCount()).arg(p->unpinnedCount()), counts);
    if (all) {
        // The per-folder counts add up to the page's.
        int pinned = 0, unpinned = 0;
        for (const auto &c : p->groupCounts()) {
            pinned += c.value(1);
            unpinned += c.value(0);
        }
        QCOMPARE(pinned, p->pinnedCount());
        QCOMPARE(unpinned, p->unpinnedCount());
    }
}

void TstCardFolder::loadsTickByTick()
{
    // The cache fills while the "All" page ticks: a pass stops at the first
    // folder not in yet, and each tick runs one pass.
    FolderCardCache partial;
    auto p = page(QStringLiteral("All"), 0, false, &partial);
    p->startLoading();
    QVERIFY(p->loadTimerId() != 0);
    tick(*p);
    QVERIFY(gridOrder(*p).isEmpty());
    partial.insert(QStringLiteral("A"), m_cache.table(QStringLiteral("A")));
    tick(*p);
    QCOMPARE(gridOrder(*p), words("Ap1 Ap2"));
    partial.insert(QStringLiteral("B"), m_cache.table(QStringLiteral("B")));
    tick(*p);
    QCOMPARE(gridOrder(*p), words("Ap1 Ap2 Bp1"));
    tick(*p);
    QCOMPARE(gridOrder(*p), words("Ap1 Ap2 Bp1 Au1 Au2 Au3 Bu1 Bu2"));
    QCOMPARE(p->loadTimerId(), 0);
    QCOMPARE(p->findCard(QStringLiteral("Bu1"))->frontScreenShot().isNull(), true);

    // An ordinary page: pinned on the first tick, the rest on the second.
    auto a = page(QStringLiteral("A"));
    a->startLoading();
    tick(*a);
    QCOMPARE(gridOrder(*a), words("+ Ap1 Ap2"));
    QVERIFY(a->loadTimerId() != 0);
    tick(*a);
    QCOMPARE(gridOrder(*a), words("+ Ap1 Ap2 Au1 Au2 Au3"));
    QCOMPARE(a->loadTimerId(), 0);

    // An empty folder stops at once; so does a page without a cache.
    auto c = page(QStringLiteral("C"));
    c->startLoading();
    tick(*c);
    QCOMPARE(c->loadTimerId(), 0);
    CardFolder bare(1, userTemplate, QStringLiteral("A"), 0);
    bare.setLoadInterval(manualTicks);
    bare.startLoading();
    tick(bare);
    QCOMPARE(bare.loadTimerId(), 0);

    // The real timer, at its own pace.
    auto timed = page(QStringLiteral("B"));
    timed->setLoadInterval(1);
    timed->startLoading();
    QTRY_COMPARE_WITH_TIMEOUT(timed->loadTimerId(), 0, 30000);
    QCOMPARE(gridOrder(*timed), words("+ Bp1 Bu1 Bu2"));
}

void TstCardFolder::shortCacheStopsTheTimer()
{
    // The store says A has 2 pinned and 3 unpinned cards; the cache has one
    // of each. Both passes take what there is, then the timer stops.
    FolderCardCache shortCache;
    auto table = std::make_shared<FolderCardCache::Table>();
    table->pinned = m_cache.table(QStringLiteral("A"))->pinned.mid(0, 1);
    table->unpinned = m_cache.table(QStringLiteral("A"))->unpinned.mid(2, 1);
    shortCache.insert(QStringLiteral("A"), table);
    for (const QString &folder : {QStringLiteral("A"), QStringLiteral("All")}) {
        FolderCardCache copy;
        copy.insert(QStringLiteral("A"), table);
        copy.insert(QStringLiteral("B"), std::make_shared<FolderCardCache::Table>());
        copy.insert(QStringLiteral("C"), std::make_shared<FolderCardCache::Table>());
        auto p = page(folder, 1, false, &copy);
        p->startLoading();
        tick(*p);
        tick(*p);
        QCOMPARE(gridOrder(*p), words("Ap1 Au3"));
        QCOMPARE(p->loadTimerId(), 0);
    }
    // A folder removed from the "All" page leaves its counts and the cache.
    auto p = page(QStringLiteral("All"), 0, false, &shortCache);
    p->removeFolderRecord(QStringLiteral("A"));
    QVERIFY(!shortCache.contains(QStringLiteral("A")));
    QVERIFY(!p->groupCounts().contains(QStringLiteral("A")));
    QCOMPARE(p->folderRecords().size(), 2);
}

void TstCardFolder::searchAndBack()
{
    LenConverter::setDeviceWidth(1600);
    auto p = page(QStringLiteral("A"));
    loadAll(*p);
    p->filterCards(QString());
    QVERIFY(!p->searchTip());
    QCOMPARE(gridOrder(*p), words("+ Ap1 Ap2 Au1 Au2 Au3"));

    p->filterCards(QStringLiteral("aP"));
    QVERIFY(p->searchTip());
    QVERIFY(p->isSearchActive());
    QVERIFY(p->searchTip()->notFoundText()->isHidden());
    QCOMPARE(gridOrder(*p), words("Ap1 Ap2"));
    QVERIFY(p->addCardTile()->isHidden());
    QVERIFY(p->findCard(QStringLiteral("Au1"))->isHidden());

    // A second search starts from every tile again.
    p->filterCards(QStringLiteral("U"));
    QCOMPARE(gridOrder(*p), words("Au1 Au2 Au3"));
    // A tile hidden by the search goes; the results stay.
    p->deleteCard(QStringLiteral("Ap1"), QStringLiteral("A"), false);
    QCOMPARE(gridOrder(*p), words("Au1 Au2 Au3"));
    QVERIFY(!p->hasCard(QStringLiteral("Ap1")));

    p->filterCards(QStringLiteral("nothing"));
    QVERIFY(gridOrder(*p).isEmpty());
    QVERIFY(!p->searchTip()->notFoundText()->isHidden());
    QVERIFY(!p->searchTip()->notFoundPicture()->isHidden());

    QPointer<SearchCardResultTopTip> tip = p->searchTip();
    QTest::mouseClick(tip->backButton(), Qt::LeftButton);
    QVERIFY(!p->searchTip());
    QTRY_VERIFY(tip.isNull());
    QVERIFY(!p->isSearchActive());
    QCOMPARE(gridOrder(*p), words("+ Ap2 Au1 Au2 Au3"));
    QVERIFY(!p->addCardTile()->isHidden() && !p->findCard(QStringLiteral("Ap2"))->isHidden());

    // "xABCy" is found by "abc".
    p->addCard(QStringLiteral("xABCy"), QString(), QString(), QPixmap(), QPixmap(), false);
    p->filterCards(QStringLiteral("abc"));
    QCOMPARE(gridOrder(*p), words("xABCy"));
    p->endSearch();
    QCOMPARE(gridOrder(*p), words("+ Ap2 Au1 Au2 Au3 xABCy"));
}

void TstCardFolder::requestsAndSelection()
{
    auto p = page(QStringLiteral("A"));
    loadAll(*p);
    p->resize(1600, 1000);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));
    QSignalSpy requests(p.get(), &CardFolder::cardSignalDelegate);
    QSignalSpy selected(p.get(), &CardFolder::cardSelected);

    Card *ap2 = p->findCard(QStringLiteral("Ap2"));
    QTest::mouseDClick(ap2, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.last(), (QVariantList{userTemplate, QStringLiteral("A"), QStringLiteral("Ap2"), 2}));
    QTest::mouseClick(p->addCardTile(), Qt::LeftButton);
    QCOMPARE(requests.last(), (QVariantList{QStringLiteral("A"), QString(), QString(), 9}));

    // A click on the empty page unchecks the checked tile.
    QVERIFY(p->selectCardByName(QStringLiteral("Au1")));
    QCOMPARE(p->checkedCard(), p->findCard(QStringLiteral("Au1")));
    selected.clear();
    QTest::mouseClick(p.get(), Qt::LeftButton, {}, QPoint(p->width() - 2, p->height() - 2));
    QVERIFY(!p->checkedCard());
    QCOMPARE(selected.count(), 1);
    QTest::mouseClick(p.get(), Qt::LeftButton, {}, QPoint(p->width() - 2, p->height() - 2));
    QCOMPARE(selected.count(), 1);

    // Marks: the check box of each tile, most recent first.
    p->setMultiSelect(true);
    Card *au2 = p->findCard(QStringLiteral("Au2"));
    Card *au3 = p->findCard(QStringLiteral("Au3"));
    au2->selectMask()->checkBox()->click();
    au3->selectMask()->checkBox()->click();
    QCOMPARE(p->markedCards(), (QList<Card *>{au3, au2}));
    au2->selectMask()->checkBox()->click();
    QCOMPARE(p->markedCards(), (QList<Card *>{au3}));
    p->setMultiSelect(false);
    QVERIFY(p->markedCards().isEmpty() && !au3->isMarked());

    p->renameFolder(QStringLiteral("A2"));
    QCOMPARE(au3->folderName(), QStringLiteral("A2"));

    // "Paste" only on a user-template page of the card management page.
    const auto menuAt = [](CardFolder &page, bool choose) {
        QTimer::singleShot(0, [choose] {
            QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QCOMPARE(menu->actions().size(), 1);
            QCOMPARE(menu->actions().first()->text(), CardFolder::tr("Paste"));
            if (choose) {
                menu->setActiveAction(menu->actions().first());
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), page.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&page, &event);
    };
    QSignalSpy paste(p.get(), &CardFolder::pasteCard);
    menuAt(*p, false);
    QCOMPARE(paste.count(), 0);
    menuAt(*p, true);
    QCOMPARE(paste.count(), 1);
    CardFolder system(1, QStringLiteral("Badges"), QStringLiteral("A"), 0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
    QApplication::sendEvent(&system, &event);
    QVERIFY(!QApplication::activePopupWidget());
}

QTEST_MAIN(TstCardFolder)
#include "tst_card_folder.moc"
