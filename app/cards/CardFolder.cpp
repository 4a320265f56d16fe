/*
 * Runs a folder's page of card tiles, from loading them out of a cache to arranging, filtering and
 * releasing them. Once the records and cache are set, a timer drives loadTick, which takes the
 * counts and then has loadPass make tiles in short slices, pinned ones first. Changes of order
 * take the widgets out of the grid, edit that list and lay it again with relay. Positions are
 * worked out from the pinned and unpinned counts, so these must stay in step with m_cards and the
 * grid. Scrolling, resizing and loading queue one sweepView, which makes tile parts near the view
 * and lets distant ones go.
 */
#include "cards/CardFolder.h"

#include "cards/Card.h"
#include "cards/CardAddFirst.h"
#include "cards/SearchCardResultTopTip.h"
#include "cards/SolidWidget.h"
#include "cards/TemplateNames.h"
#include "cards/TileGridLayout.h"

#include "common/style/StyleSheets.h"
#include "common/style/UIFormat.h"
#include "database/local/CardDetailService.h"
#include "documents/CardTileRecord.h"
#include "pavo/LenConverter.h"

#include <QButtonGroup>
#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QThreadPool>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Tiles made and let go while scrolling leave the heap full of small free
// blocks the allocator keeps; handing its free pages back keeps the resident
// size to what is in use. On the pool: it walks the whole heap.
void giveBackFreeHeap()
{
#if defined(__GLIBC__)
    QThreadPool::globalInstance()->start([] { malloc_trim(0); });
#endif
}

const QString allFolders = QStringLiteral("All");

// Whether any part of w is inside every widget it lies in, up to its window.
bool tileOnScreen(const QWidget *w)
{
    if (!w->isVisible())
        return false;
    // The rect moves into each parent's coordinates and is clipped there. A tile at y 900, 330
    // high, in a content widget at y -1300 spans -400 to -70 in the viewport, so nothing is left
    // and it is off screen.
    QRect r = w->rect();
    for (const QWidget *child = w; !child->isWindow() && child->parentWidget(); child = child->parentWidget()) {
        r.translate(child->pos());
        r &= child->parentWidget()->rect();
        if (r.isEmpty())
            return false;
    }
    return true;
}

// Where a tile goes when the arithmetic runs past the tiles in the grid
// (the counts may be ahead of the loading): the end.
int clampedPosition(int position, int lower, int size, const char *tag)
{
    // Position 12 with 9 tiles gives 9, and position -1 with a lower bound of 1 gives 1. Callers
    // pass a lower bound of 1 only when the new-card tile is in the list, so the bound does not
    // exceed the size.
    if (position > size) {
        qDebug() << tag;
        return size;
    }
    return std::max(position, lower);
}

qint64 cardFolderSteadyNs()
{
    // Only differences of this value are used. A steady clock keeps a change of the system time
    // from stretching or cutting short a slice.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

// The column count does not keep growing with the width: 1920 gives 5 columns, but 2560 goes back
// to 4, with wider tiles.
int CardFolder::columnsForWidth(int screenWidth)
{
    if (screenWidth <= 1152)
        return 3;
    if (screenWidth <= 1600)
        return 4;
    if (screenWidth <= 2048)
        return 5;
    return 4;
}

// Page kind 1 gets a scroll area of its own around the content; other kinds put the content
// straight into the page with a footer below, and leave scrolling to whatever holds the page. Both
// ways settle m_tileWidth here, before a tile is made with it.
CardFolder::CardFolder(int pageKind, const QString &templateName, const QString &folderName, int tileKind,
                       QWidget *parent)
    : QWidget(parent), m_pageKind(pageKind), m_templateName(templateName), m_folderName(folderName),
      m_tileKind(tileKind), m_previewReads(std::make_shared<StoredPreviewReads>()),
      m_sliceClock(cardFolderSteadyNs)
{
    setStyleSheet(QStringLiteral("CardFolder{background-color: white;border: none;}"));
    // The sheet's white fills the page whole: the pages behind are not painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const int width = LenConverter::deviceWidth();
    m_columns = columnsForWidth(width);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout = new TileGridLayout;
    m_gridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_contentWidget = new SolidWidget(Qt::white);
    m_contentWidget->setObjectName(QStringLiteral("m_contentWidget"));
    m_contentWidget->setContentsMargins(0, 0, 0, 0);
    // It grows a few rows a turn while loading: only what a resize shows
    // anew is painted, not the whole view again. Its tiles repaint
    // themselves when moved.
    m_contentWidget->setAttribute(Qt::WA_StaticContents);
    m_contentWidget->setLayout(m_gridLayout);

    if (m_pageKind == 1)
        buildManagementBody(width);
    else
        buildPrintBody(width);

    m_buttonGroup = new QButtonGroup(this);
    // Checking one tile unchecks the one before, which is what lets checkedCard speak of a single
    // tile.
    m_buttonGroup->setExclusive(true);
}

CardFolder::~CardFolder()
{
    // Reads not started are dropped; the tiles, going next, take nothing.
    m_previewReads->close();
}

void CardFolder::buildManagementBody(int screenWidth)
{
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setAlignment(Qt::AlignHCenter);
    UIFormat::applyScrollAreaStyle(m_scrollArea);
    m_scrollArea->setWidget(m_contentWidget);
    m_mainLayout->addWidget(m_scrollArea);
    for (QScrollBar *bar : {m_scrollArea->verticalScrollBar(), m_scrollArea->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &CardFolder::scheduleViewSweep);
    // Without a screen the default width stays.
    if (screenWidth > 0)
        m_tileWidth = (screenWidth - LenConverter::iniRemToPx(150) - LenConverter::iniRemToPx(25) -
                       LenConverter::iniRemToPx(15) - m_scrollArea->verticalScrollBar()->width()) /
                      double(m_columns);
}

void CardFolder::buildPrintBody(int screenWidth)
{
    m_mainLayout->addWidget(m_contentWidget);
    // A fixed 100 px comes off where the management page takes its scroll bar's width: without
    // scaling, 1920 leaves 1630, or 326 for each of 5 columns.
    if (screenWidth > 0)
        m_tileWidth = (screenWidth - LenConverter::iniRemToPx(150) - LenConverter::iniRemToPx(25) -
                       LenConverter::iniRemToPx(15) - 100) /
                      double(m_columns);

    m_footer = new QWidget(this);
    m_footer->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    auto *row = new QHBoxLayout(m_footer);
    const QPixmap line(QStringLiteral(":/common/Images/vSeperateLine.svg"));
    QLabel *left = createLabel(QString(), 250, 50);
    left->setPixmap(line);
    QLabel *text = createLabel(tr("Nothing to show"), 250, 50);
    applyLabelStyle(text, 22, QStringLiteral("#8C8C8C"));
    text->setAlignment(Qt::AlignCenter);
    QLabel *right = createLabel(QString(), 250, 50);
    right->setPixmap(line);
    row->addStretch();
    row->addWidget(left);
    row->addWidget(text);
    row->addWidget(right);
    row->addStretch();
    m_mainLayout->addWidget(m_footer);
    m_mainLayout->addStretch();
}

bool CardFolder::isAllPage() const
{
    // The name alone decides, not the number of records. A page with this name sums and loads all
    // its records; any other page takes its counts and tiles from the first record only.
    return m_folderName == allFolders;
}

bool CardFolder::isUserTemplatePage() const
{
    return isUserTemplateFolderName(m_templateName);
}

// Call this before cards are placed: it takes cell 0,0 and sets the next column to 1 without
// looking at tiles already in the grid. A second call returns the tile made by the first.
CardAddFirst *CardFolder::addCardAddFirst()
{
    if (m_addFirst)
        return m_addFirst;
    m_addFirst = new CardAddFirst(m_folderName, QSize(int(m_tileWidth), LenConverter::iniRemToPx(330)),
                                  m_contentWidget);
    addToButtonGroup(m_addFirst);
    m_gridLayout->appendWidget(m_addFirst, 0, 0, Qt::AlignLeft);
    m_column = 1;
    connect(m_addFirst, &CardAddFirst::cardAddFirstSignal, this,
            [this](const QString &temp, const QString &folder, const QString &card, Card_Context_Option opt) {
                emit cardSignalDelegate(temp, folder, card, int(opt));
            });
    return m_addFirst;
}

// With countsFromCache the page keeps its present counts until loadTick finds new ones in the
// cache. Otherwise they are read here, before the call returns, through a service that lives only
// that long.
void CardFolder::setFolderRecord(const BaseDictionary &record, FolderCardCache *cache, bool countsFromCache)
{
    m_cardCache = cache;
    m_folderRecords = {record};
    m_countsPending = countsFromCache;
    if (!countsFromCache) {
        std::unique_ptr<CardDetailService> service(createCardDetailService());
        applyCounts(service->cardCounts());
    }
}

void CardFolder::setFolderRecords(const QList<BaseDictionary> &records, FolderCardCache *cache,
                                  bool countsFromCache)
{
    m_cardCache = cache;
    m_folderRecords = records;
    m_countsPending = countsFromCache;
    if (!countsFromCache) {
        std::unique_ptr<CardDetailService> service(createCardDetailService());
        applyCounts(service->cardCounts());
    }
}

// A page of one folder looks its total up by folder name and its pinned and unpinned counts by
// record id. The "All" page takes its total by template name and adds up the rest: folders with 2
// pinned and 5 unpinned, and 1 and 4, give 3 and 9.
void CardFolder::applyCounts(const CardCounts &counts)
{
    if (!isAllPage()) {
        const int id = m_folderRecords.value(0).id();
        m_totalCount = counts.inFolderNamed.value(m_folderName, 0);
        m_pinnedCount = counts.toppedInFolder(id, true);
        m_unpinnedCount = counts.toppedInFolder(id, false);
        return;
    }
    m_totalCount = counts.inHomeFolderNamed.value(m_templateName, 0);
    m_pinnedCount = 0;
    m_unpinnedCount = 0;
    m_groupCounts.clear();
    for (const BaseDictionary &record : qAsConst(m_folderRecords)) {
        const int pinned = counts.toppedInFolder(record.id(), true);
        const int unpinned = counts.toppedInFolder(record.id(), false);
        // Key 1 holds the pinned count and key 0 the unpinned one; groupCount and addToGroupCount
        // use the same keys.
        m_groupCounts[record.itemName()] = {{1, pinned}, {0, unpinned}};
        m_pinnedCount += pinned;
        m_unpinnedCount += unpinned;
    }
}

// Loading begins at whichever comes first: the page before has finished, that page is destroyed,
// or this one is shown. The flag m_loadWhenShown is cleared by the first of them, so the others
// find nothing to start.
void CardFolder::startLoadingAfter(CardFolder *before)
{
    m_loadWhenShown = true;
    const auto start = [this] {
        if (!m_loadWhenShown)
            return;
        m_loadWhenShown = false;
        startLoading();
    };
    if (!before || isVisible()) {
        start();
        return;
    }
    connect(before, &CardFolder::loadingFinished, this, start);
    connect(before, &QObject::destroyed, this, start);
}

void CardFolder::setSliceClock(SliceClock clock)
{
    // An empty clock puts the steady one back, so m_sliceClock can be called without a test.
    m_sliceClock = clock ? std::move(clock) : SliceClock(cardFolderSteadyNs);
}

void CardFolder::startLoading()
{
    // A timer still running is stopped first; once its id was overwritten, nothing could stop it.
    // Nothing is loaded until the first tick, one interval later.
    if (m_loadTimerId)
        killTimer(m_loadTimerId);
    m_loadHurried = false;
    m_loadTimerId = startTimer(m_loadInterval, Qt::CoarseTimer);
}

void CardFolder::stopLoading()
{
    if (m_loadTimerId)
        killTimer(m_loadTimerId);
    m_loadTimerId = 0;
    m_loadHurried = false;
}

void CardFolder::timerEvent(QTimerEvent *event)
{
    QWidget::timerEvent(event);
    // Id 0 stands for no timer. Loading repeats until loadTick stops it, while the trim timer is
    // killed at its first firing and so works as a single shot.
    if (m_loadTimerId != 0 && event->timerId() == m_loadTimerId)
        loadTick();
    if (m_trimTimerId != 0 && event->timerId() == m_trimTimerId) {
        killTimer(m_trimTimerId);
        m_trimTimerId = 0;
        giveBackFreeHeap();
    }
}

bool CardFolder::passComplete(bool pinned) const
{
    // The sets hold the names of folders whose lists were taken to the end in this pass, so a
    // folder still missing from the cache keeps the pass open.
    const QSet<QString> &done = pinned ? m_pinnedDone : m_unpinnedDone;
    for (const BaseDictionary &record : m_folderRecords)
        if (!done.contains(record.itemName()))
            return false;
    return true;
}

void CardFolder::loadTick()
{
    // With nothing to load from, the end is still announced, because a page waiting in
    // startLoadingAfter begins on that signal.
    if (!m_cardCache || m_folderRecords.isEmpty()) {
        stopLoading();
        emit loadingFinished();
        return;
    }
    if (m_countsPending) {
        const FolderCardCache::CountsPtr counts = m_cardCache->counts();
        // The job counts first; until then there is nothing to take.
        if (!counts)
            return;
        applyCounts(*counts);
        m_countsPending = false;
    }
    // One pass per tick: every pinned card first, the unpinned ones after.
    // A folder's entry is final once in the cache, so a pass that took every
    // folder is over even when a list was shorter than its count.
    const auto pinnedDue = [this] { return m_cards.size() < m_pinnedCount && !passComplete(true); };
    const auto unpinnedDue = [this] { return m_unpinnedCount != 0 && !passComplete(false); };
    bool through = true;
    // The size test works because pinned tiles are loaded first: with 3 pinned and 9 unpinned
    // cards, the pinned pass is due while the page has fewer than 3 tiles, and the unpinned pass
    // follows.
    if (pinnedDue())
        through = loadPass(true);
    else if (unpinnedDue())
        through = loadPass(false);
    // An empty folder ends here on the first tick that has counts, since 0 tiles already reach a
    // total of 0.
    if (m_cards.size() >= m_totalCount || (!pinnedDue() && !unpinnedDue())) {
        stopLoading();
        emit loadingFinished();
        return;
    }
    // The two are equal just when the timer has the wrong pace: a pass cut short on the normal
    // interval, or a finished one on the zero interval. In the other two cases the running timer
    // is kept.
    if (through == m_loadHurried) {
        // The rest of a long pass comes at the next turn of the event loop.
        killTimer(m_loadTimerId);
        m_loadHurried = !through;
        m_loadTimerId = startTimer(m_loadHurried ? 0 : m_loadInterval, Qt::CoarseTimer);
    }
}

// Returns false only when the time ran out with cards still to make. True means there is nothing
// more to do now, either because the lists were taken or because a folder is not in the cache yet.
bool CardFolder::loadPass(bool pinned)
{
    // Tiles are made in slices that keep the window turning: a tick ends
    // once its time is used, showing included, and makes at least one.
    // Until a showing has been timed, the first few are shown on their own
    // to time it, so the first tick keeps to its time too.
    constexpr int kTimedFew = 8;
    // A page out of sight leaves most of the turn to the one shown.
    const qint64 kTickBudgetNs = (isVisible() ? 12 : 4) * qint64(1000000);
    const qint64 startNs = m_sliceClock();
    QVector<Card *> made;
    // The average time per tile measured here is the forecast for tiles made but not yet shown.
    // Showing an empty batch leaves the last forecast as it is.
    const auto show = [this, &made] {
        const qint64 showingNs = m_sliceClock();
        showTiles(made);
        if (!made.isEmpty())
            m_showNsPerTile = (m_sliceClock() - showingNs) / made.size();
        made.clear();
    };
    QSet<QString> &done = pinned ? m_pinnedDone : m_unpinnedDone;
    QHash<QString, int> &taken = pinned ? m_pinnedTaken : m_unpinnedTaken;
    const QList<BaseDictionary> folders = isAllPage() ? m_folderRecords : m_folderRecords.mid(0, 1);
    int madeInTick = 0;
    const bool through = [&] {
        for (const BaseDictionary &record : folders) {
            const QString name = record.itemName();
            if (done.contains(name))
                continue;
            // The cache locks for the look-up; the table stays alive while held.
            const FolderCardCache::TablePtr table = m_cardCache->table(name);
            // Reporting true keeps the timer at its normal interval while waiting, where false
            // would make it spin. The pass stops at this folder rather than skipping it, so the
            // tiles keep the order of the folder records.
            if (!table)
                return true;
            const QList<CardTileRecord> &list = pinned ? table->pinned : table->unpinned;
            // The count caps the list: with 7 cards in the list and a count of 5, 5 tiles are
            // made. On the "All" page the cap is the folder's own, elsewhere it is the page's.
            const int limit =
                isAllPage() ? groupCount(name, pinned ? 1 : 0) : (pinned ? m_pinnedCount : m_unpinnedCount);
            const int end = std::min(int(list.size()), limit);
            // A reference into the member hash, so a pass cut short goes on at the same card in
            // the next tick. Nothing may be inserted into that hash while the loop runs, or the
            // reference could go stale.
            int &next = taken[name];
            for (; next < end; ++next) {
                if (m_showNsPerTile == 0 && made.size() >= kTimedFew)
                    show();
                // Showing them takes its time too, after the loop.
                const qint64 spentNs = m_sliceClock() - startNs + made.size() * m_showNsPerTile;
                // With a 12 ms budget, 6 ms used and 10 tiles waiting at 0.6 ms each, the sum
                // reaches 12 and the tick ends. The test on madeInTick lets even a tick that
                // starts late get one tile further.
                if (madeInTick > 0 && spentNs >= kTickBudgetNs)
                    return false;
                made.append(addCardFromRecord(&list.at(next)));
                ++madeInTick;
            }
            done.insert(name);
        }
        return true;
    }();
    // Shown here, within the tick, rather than by the layout a turn later.
    show();
    return through;
}

// Puts the tile at the end of the grid and raises the page's counts, but not the folder's group
// count. placeNewCard, called afterwards, moves the tile to its group and raises that one.
Card *CardFolder::addCard(const QString &cardName, const QString &sizeText, const QString &dbName,
                          const QPixmap &front, const QPixmap &back, bool pinned)
{
    auto *card = new Card(m_pageKind, cardName, sizeText, dbName, m_templateName, m_folderName, front, back, pinned,
                          m_tileKind, m_tileWidth, m_contentWidget);
    if (m_multiSelect)
        card->setMultiSelectMode(true);
    insertCard(card);
    ++m_unpinnedCount;
    ++m_totalCount;
    return card;
}

// Leaves the counts alone, unlike addCard: a loaded card is already in the counts the page was
// given. The new tile stays unshown until loadPass hands its batch to showTiles.
Card *CardFolder::addCardFromRecord(const CardTileRecord *record)
{
    if (!record)
        return nullptr;
    // The tile shares the cached previews, decoding them only where painted.
    auto *card = new Card(m_pageKind, record->cardName, record->cardSize, record->databaseName,
                          m_templateName, m_folderName, record->frontShot, record->backShot,
                          record->isTopping, m_tileKind, m_tileWidth, m_contentWidget);
    if (m_multiSelect)
        card->setMultiSelectMode(true);
    insertCard(card);
    return card;
}

void CardFolder::insertCard(Card *card)
{
    if (!card)
        return;
    // The page makes the tile's parts once it comes near view.
    card->setPartsOnDemand(true);
    card->setPreviewReads(m_previewReads);
    // A read may come back after the tile has been scrolled away. The sweep asked for here then
    // lets the previews go again, which only happens for tiles in this list.
    connect(card, &Card::previewsShown, this, [this, card] {
        if (!m_tilesWithPreviews.contains(card))
            m_tilesWithPreviews.append(card);
        scheduleViewSweep();
    });
    addToButtonGroup(card);
    card->setFolderName(m_folderName);
    placeTile(card, false);
    m_cards.append(card);
    scheduleViewSweep();
    connect(card, &Card::cardSignal, this,
            [this](const QString &temp, const QString &folder, const QString &name, Card_Context_Option opt) {
                emit cardSignalDelegate(temp, folder, name, int(opt));
            });
    connect(card, &Card::clicked, this, &CardFolder::cardSelected);
    connect(card, &Card::cardCheckedSignal, this, [this, card] { onCardChecked(card); });
}

void CardFolder::addToButtonGroup(QAbstractButton *button)
{
    // An id of its own: without one the group looks through every button
    // for a free id, and a page of ten thousand tiles would take seconds.
    m_buttonGroup->addButton(button, ++m_lastButtonId);
}

void CardFolder::placeTile(Card *card, bool searchResult)
{
    card->setSearchResult(searchResult);
    // m_column is the next free cell and may equal m_columns between calls, so the wrap comes
    // before placing. With 4 columns and the new-card tile in column 0, three cards fill the row
    // and the fourth goes to row 1, column 0.
    if (m_column >= m_columns) {
        m_column = 0;
        ++m_row;
    }
    m_gridLayout->appendWidget(card, m_row, m_column, Qt::AlignLeft);
    ++m_column;
}

void CardFolder::showTiles(const QVector<Card *> &tiles)
{
    // Laid out once, within the tick: the grid places only the tiles just
    // appended, and the page grows once.
    m_gridLayout->showAppended(tiles);
    m_gridLayout->activate();
}

// Empties the grid and returns its widgets in order. Only the layout items are deleted; the
// widgets stay children of the content and keep their place and visibility, so a caller must lay
// them again or hide them. The next free cell goes back to 0,0.
QList<QWidget *> CardFolder::takeGridWidgets()
{
    QList<QWidget *> widgets;
    while (QLayoutItem *item = m_gridLayout->takeAt(0)) {
        if (QWidget *w = item->widget())
            widgets.append(w);
        delete item;
    }
    m_row = 0;
    m_column = 0;
    return widgets;
}

void CardFolder::clearGrid()
{
    const QList<QWidget *> widgets = takeGridWidgets();
    // Out of the layout, a tile left visible would go on being painted at its old place.
    for (QWidget *w : widgets)
        if (qobject_cast<Card *>(w) || qobject_cast<CardAddFirst *>(w))
            w->hide();
    m_gridRebuilt = true;
}

// Lays the widgets in the order of the list. The new-card tile has to come first, since it always
// takes cell 0,0 and sets the next column to 1. Callers have usually emptied the grid already;
// taking again makes sure that the cells are counted from the start.
void CardFolder::relay(const QList<QWidget *> &widgets)
{
    takeGridWidgets();
    for (QWidget *w : widgets) {
        if (w == m_addFirst) {
            m_gridLayout->appendWidget(w, 0, 0, Qt::AlignLeft);
            m_column = 1;
        } else if (auto *card = qobject_cast<Card *>(w)) {
            placeTile(card, false);
        }
    }
    // Tiles moved may have moved out of view.
    scheduleViewSweep();
}

int CardFolder::groupCount(const QString &folder, int key) const
{
    // An unknown folder or key reads as 0 and is not added to the table.
    return m_groupCounts.value(folder).value(key, 0);
}

void CardFolder::addToGroupCount(const QString &folder, int key, int delta)
{
    m_groupCounts[folder][key] = groupCount(folder, key) + delta;
}

BaseDictionary CardFolder::recordOf(const QString &folderName) const
{
    for (const BaseDictionary &record : m_folderRecords)
        if (record.itemName() == folderName)
            return record;
    return BaseDictionary();
}

void CardFolder::setCardTopping(bool pinned, const QString &cardName, const QString &folderName, bool store)
{
    Card *card = findCard(cardName);
    if (!card)
        return;
    // The tile's own flag decides its count when it is deleted later.
    card->setTopping(pinned);
    m_cards.removeAll(card);
    if (pinned)
        m_cards.prepend(card);
    else
        m_cards.append(card);
    if (m_searchActive)
        return;

    addToGroupCount(folderName, 1, pinned ? 1 : -1);
    addToGroupCount(folderName, 0, pinned ? -1 : 1);

    // A tile that is not in the grid has no place to move from.
    if (m_gridLayout->indexOf(card) < 0)
        return;
    QList<QWidget *> order = takeGridWidgets();
    order.removeAll(card);
    // The new-card tile keeps the first place, so when it is there the card positions below are
    // shifted by one.
    int prefix = 0;
    if (m_addFirst && order.removeAll(m_addFirst) > 0) {
        order.prepend(m_addFirst);
        prefix = 1;
    }

    // The sums over the folders listed before the card's folder.
    int pinnedBefore = 0;
    // With folders A (2 pinned, 5 unpinned) and B (1 and 4), a card of B gets 2 and 5 here. The
    // card's own folder is not reached, so the group counts changed above do not disturb the sums.
    int unpinnedBefore = 0;
    for (const BaseDictionary &record : qAsConst(m_folderRecords)) {
        if (record.itemName() == folderName)
            break;
        pinnedBefore += groupCount(record.itemName(), 1);
        unpinnedBefore += groupCount(record.itemName(), 0);
    }

    int position;
    if (!isAllPage()) {
        // The new order is made of runs of places the counts give (the
        // tile's own, the pinned tiles, the unpinned ones); a run that
        // reaches past the tiles in the grid is cut there and says so.
        const int available = order.size();
        const auto cutRun = [available](int end, const char *tag) {
            if (end > available)
                qDebug() << tag;
        };
        if (pinned) {
            position = clampedPosition(prefix, prefix, available, ":7 不够数");
            cutRun(prefix + m_pinnedCount, ":8 不够数");
            cutRun(prefix + m_pinnedCount + m_unpinnedCount - 1, ":9 不够数");
        } else {
            // m_pinnedCount still includes this card, hence the minus one: of 3 pinned tiles 2
            // remain, and the card goes right behind them as the first unpinned one.
            position = clampedPosition(prefix + m_pinnedCount - 1, prefix, available, ":10 不够数");
            cutRun(prefix + m_pinnedCount - 1 + m_unpinnedCount, ":11 不够数");
        }
    } else {
        // With A (2 pinned, 5 unpinned) and B (1 and 4), a card of B being pinned goes to position
        // 2, ahead of B's pinned cards. B's pinned card being unpinned goes to 3 - 1 + 5 = 7,
        // behind A's unpinned cards.
        position = pinned
                       ? clampedPosition(prefix + pinnedBefore, prefix, order.size(), ":3 不够数")
                       : clampedPosition(prefix + m_pinnedCount - 1 + unpinnedBefore, prefix, order.size(),
                                         ":4 不够数");
    }
    order.insert(position, card);
    relay(order);
    // The page's counts change only now, because the positions above are worked out from the old
    // ones.
    m_pinnedCount += pinned ? 1 : -1;
    m_unpinnedCount += pinned ? -1 : 1;

    // Without store the tile moves on the page, but no cardOrderChange goes out.
    if (!store)
        return;
    const BaseDictionary record = isAllPage() ? recordOf(folderName) : m_folderRecords.value(0);
    emit cardOrderChange(record, cardName, pinned);
}

// Moves the card just added from the end of the grid to the end of its folder's unpinned group. It
// relies on addCard having put that card last and counted it.
void CardFolder::placeNewCard(const QString &folderName)
{
    // The only unpinned card already stands where it belongs, behind the pinned ones.
    if (m_unpinnedCount == 1) {
        addToGroupCount(folderName, 0, 1);
        return;
    }
    QList<QWidget *> order = takeGridWidgets();
    if (order.isEmpty()) {
        addToGroupCount(folderName, 0, 1);
        return;
    }
    QWidget *tile = order.takeLast();
    const int prefix = (m_addFirst && order.contains(m_addFirst)) ? 1 : 0;
    // The sum runs through the card's own folder: with A (2 pinned, 5 unpinned) and B (1 and 4), a
    // new card in A goes to 3 + 5 = 8, behind A's last one. The group count is raised only after
    // this, or the position would be one too far.
    int sum = m_pinnedCount;
    for (const BaseDictionary &record : qAsConst(m_folderRecords)) {
        sum += groupCount(record.itemName(), 0);
        qDebug() << sum << record.itemName() << ":calculate";
        if (record.itemName() == folderName)
            break;
    }
    order.insert(clampedPosition(prefix + sum, prefix, order.size(), ":5 不够数"), tile);
    relay(order);
    addToGroupCount(folderName, 0, 1);
}

void CardFolder::deleteCard(const QString &cardName, const QString &folderName, bool updateGroupCounts)
{
    Card *card = findCard(cardName);
    if (!card)
        return;
    QList<QWidget *> widgets = takeGridWidgets();
    qDebug() << ":Delete card removeCardFromLayout";
    const bool pinned = card->isTopping();
    if (pinned)
        --m_pinnedCount;
    else
        --m_unpinnedCount;
    // False leaves the folder's group count as it is; the page's own counts go down either way.
    if (updateGroupCounts)
        addToGroupCount(folderName, pinned ? 1 : 0, -1);
    --m_totalCount;

    // The tile leaves the lists and the button group before its deletion is queued, so findCard
    // and the sweeps no longer meet it. deleteLater lets a signal the tile may be sending finish
    // first.
    m_cards.removeAll(card);
    m_tilesWithPreviews.removeAll(card);
    widgets.removeAll(card);
    m_buttonGroup->removeButton(card);
    qDebug() << ":Delete card: removeAt removeCardFromGroup";
    card->hide();
    card->deleteLater();
    relay(widgets);
    qDebug() << ":Delete card: widgetsInLayout.count" << widgets.size();
    m_markedCards.removeAll(card);
}

void CardFolder::renameFolder(const QString &name)
{
    m_folderName = name;
    // The group also holds tiles a search has hidden and the new-card tile; the cast passes over
    // the latter.
    for (QAbstractButton *button : m_buttonGroup->buttons())
        if (auto *card = qobject_cast<Card *>(button))
            card->setFolderName(name);
}

Card *CardFolder::checkedCard() const
{
    // The new-card tile is checkable and in the same group, so the cast gives null when that one
    // is checked.
    return qobject_cast<Card *>(m_buttonGroup->checkedButton());
}

Card *CardFolder::findCard(const QString &name) const
{
    // Tiles of the page only: a deleted tile may still wait for deletion.
    for (Card *card : m_cards)
        if (card->objectName() == name)
            return card;
    return nullptr;
}

Card *CardFolder::selectCardByName(const QString &name)
{
    Card *card = findCard(name);
    if (card)
        card->selectCard();
    return card;
}

void CardFolder::uncheckCard()
{
    Card *card = checkedCard();
    if (!card)
        return;
    // An exclusive group does not let its checked button be unchecked by a call, so the tile
    // leaves the group for that moment and joins again under a new id.
    m_buttonGroup->removeButton(card);
    card->setChecked(false);
    card->clearMark();
    m_markedCards.removeAll(card);
    addToButtonGroup(card);
}

void CardFolder::setMultiSelect(bool on)
{
    for (Card *card : qAsConst(m_cards)) {
        card->setMultiSelectMode(on);
        card->clearMark();
    }
    // Kept for tiles made later, which addCard and addCardFromRecord switch to the same mode.
    m_multiSelect = on;
    m_markedCards.clear();
}

void CardFolder::clearCutDimming()
{
    for (QAbstractButton *button : m_buttonGroup->buttons())
        if (auto *card = qobject_cast<Card *>(button))
            card->setCutDimmed(false);
}

void CardFolder::onCardChecked(Card *card)
{
    // The most recently marked tile stands first, and the look-up keeps a tile from being listed
    // twice.
    if (card->isMarked()) {
        if (!m_markedCards.contains(card))
            m_markedCards.prepend(card);
    } else {
        m_markedCards.removeAll(card);
    }
}

// Shows only the tiles whose names contain the text, in any case, so "inv" finds "Invoice". The
// others are hidden, not deleted: m_cards keeps them all, and endSearch lays the page again from
// it.
void CardFolder::filterCards(const QString &text)
{
    if (text.isEmpty())
        return;
    m_gridLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    clearGrid();
    QStringList names;
    for (Card *card : qAsConst(m_cards))
        names.append(card->objectName());
    const QStringList matches = names.filter(text, Qt::CaseInsensitive);

    if (!m_searchTip) {
        m_searchTip = new SearchCardResultTopTip(this);
        m_mainLayout->insertWidget(0, m_searchTip);
        connect(m_searchTip, &SearchCardResultTopTip::backClicked, this, &CardFolder::endSearch);
    }
    m_searchTip->show();
    m_searchTip->setNotFoundVisible(matches.isEmpty());
    QVector<Card *> found;
    for (Card *card : qAsConst(m_cards)) {
        if (matches.contains(card->objectName())) {
            found.append(card);
            placeTile(card, true);
        }
    }
    // clearGrid hid the tiles, so the matches have to be shown again as well as placed.
    showTiles(found);
    m_searchActive = !matches.isEmpty();
    scheduleViewSweep();
}

void CardFolder::endSearch()
{
    // Until clearGrid has run, the page still has its full grid and there is nothing to undo.
    if (!m_gridRebuilt)
        return;
    if (m_searchTip) {
        // Back may be what called us: the header goes once its click is done.
        m_mainLayout->removeWidget(m_searchTip);
        m_searchTip->hide();
        m_searchTip->deleteLater();
        m_searchTip = nullptr;
    }
    uncheckCard();
    clearGrid();
    m_gridLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (m_pageKind == 1 && isUserTemplatePage() && m_addFirst) {
        m_addFirst->show();
        m_gridLayout->appendWidget(m_addFirst, 0, 0, Qt::AlignLeft);
        m_column = 1;
    }
    // m_cards holds the tiles in list order whatever the search showed, so the page needs no new
    // load.
    for (Card *card : qAsConst(m_cards))
        placeTile(card, false);
    showTiles(m_cards.toVector());
    m_searchActive = false;
    scheduleViewSweep();
}

void CardFolder::appendFolderRecord(const BaseDictionary &record)
{
    // The order of the records is the order of the groups on the page, so a folder added here
    // comes last. Its group counts read as 0 until something is added to them.
    m_folderRecords.append(record);
}

void CardFolder::removeFolderRecord(const QString &itemName)
{
    // Running backwards keeps the indexes still to come valid while entries are removed.
    for (int i = m_folderRecords.size() - 1; i >= 0; --i)
        if (m_folderRecords.at(i).itemName() == itemName)
            m_folderRecords.removeAt(i);
    m_groupCounts.remove(itemName);
    if (m_cardCache)
        m_cardCache->remove(itemName);
}

void CardFolder::setPreviewReader(const StoredPreviewReads::Reader &reader)
{
    m_previewReads->setReader(reader);
}

QList<Card *> CardFolder::tilesWithPreviews() const
{
    // A tile deleted in the meantime has left a null pointer in the list and is passed over.
    QList<Card *> tiles;
    for (const QPointer<Card> &card : m_tilesWithPreviews)
        if (card)
            tiles.append(card);
    return tiles;
}

void CardFolder::scheduleViewSweep()
{
    if (m_sweepQueued)
        return;
    // Many scroll steps within one turn of the event loop lead to a single sweep, which runs once
    // their handlers have returned.
    m_sweepQueued = true;
    QMetaObject::invokeMethod(this, &CardFolder::sweepView, Qt::QueuedConnection);
}

// Gives the part of the content that can be seen, in the content's own coordinates, the same ones
// the tiles' geometry uses. It is empty when the page is hidden or wholly clipped away.
QRect CardFolder::visibleContentRect() const
{
    if (!m_contentWidget->isVisible())
        return QRect();
    // The content's rect clipped by every widget it lies in, up to its window.
    QRect r = m_contentWidget->rect();
    // Adds up the moves made on the way up so the result can be moved back. Content at y -1300 in
    // a viewport 600 high is clipped to 0 to 600, which is 1300 to 1900 in the content.
    QPoint offset;
    for (const QWidget *w = m_contentWidget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        offset += w->pos();
        r = r.translated(w->pos()) & w->parentWidget()->rect();
        if (r.isEmpty())
            return QRect();
    }
    return r.translated(-offset);
}

bool CardFolder::sweepParts()
{
    // A pending layout first: a tile not yet placed would seem in view.
    m_gridLayout->activate();
    const QRect view = visibleContentRect();
    // For a page out of sight parts are neither made nor let go; this counts as done, so sweepView
    // does not queue itself again and again.
    if (view.isEmpty())
        return true;
    // Parts are made a screen ahead either way, and let go three screens
    // away, a slice per turn of the event loop.
    constexpr qint64 kSliceNs = 12 * qint64(1000000);
    // For a view from 1300 to 1900, one screen is 600: parts are made between 700 and 2500 and let
    // go outside -500 to 3700. The band between keeps a small scroll back and forth from making
    // and releasing the same tiles. The lower bound keeps a very low view from shrinking the
    // margins to nothing.
    const int screen = std::max(view.height(), LenConverter::iniRemToPx(330));
    const QRect near = view.adjusted(0, -screen, 0, screen);
    const QRect far = view.adjusted(0, -3 * screen, 0, 3 * screen);
    QVector<Card *> inView, ahead, release;
    for (Card *card : qAsConst(m_cards)) {
        // Tiles hidden by a search are not in the grid, and their geometry is left from before.
        if (card->isHidden())
            continue;
        const QRect at = card->geometry();
        if (card->hasParts()) {
            if (!at.intersects(far))
                release.append(card);
        } else if (at.intersects(view)) {
            inView.append(card);
        } else if (at.intersects(near)) {
            ahead.append(card);
        }
    }
    // Nearest to the top of the view first, and left to right within a row, so a slice that ends
    // early has filled the rows in reading order from there.
    const auto byRow = [&view](Card *a, Card *b) {
        const int da = std::abs(a->y() - view.top()), db = std::abs(b->y() - view.top());
        return da != db ? da < db : a->x() < b->x();
    };
    std::sort(inView.begin(), inView.end(), byRow);
    std::sort(ahead.begin(), ahead.end(), byRow);
    const qint64 startNs = m_sliceClock();
    const auto spent = [&] { return m_sliceClock() - startNs >= kSliceNs; };
    // Tiles in view come before those ahead, and both before any release. A slice that ends early
    // loses nothing: the next sweep sorts the tiles anew, and those already made have left the
    // lists.
    for (const QVector<Card *> *list : {&inView, &ahead})
        for (Card *card : *list) {
            if (spent())
                return false;
            card->makeParts();
        }
    for (Card *card : qAsConst(release)) {
        if (spent())
            return false;
        // A tile in use refuses and keeps its parts and previews, so it must stay in the list for
        // a later sweep.
        if (card->releaseParts())
            m_tilesWithPreviews.removeAll(card);
        m_partsLetGo = true;
    }
    return true;
}

void CardFolder::sweepView()
{
    // Cleared before the work, so a request that comes in during the sweep queues another one.
    m_sweepQueued = false;
    const bool through = sweepParts();
    // Backwards, because entries are removed on the way. An entry whose tile was deleted is
    // dropped like one that is out of view.
    for (int i = m_tilesWithPreviews.size() - 1; i >= 0; --i) {
        Card *card = m_tilesWithPreviews.at(i);
        if (card && tileOnScreen(card))
            continue;
        if (card)
            card->releasePreviews();
        m_tilesWithPreviews.removeAt(i);
    }
    // The rest at the next turn, once the window has painted.
    if (!through) {
        scheduleViewSweep();
    } else if (m_partsLetGo) {
        // Once the view has rested a second.
        m_partsLetGo = false;
        // A later sweep that lets parts go restarts the second, so long scrolling ends in one trim
        // rather than many.
        if (m_trimTimerId)
            killTimer(m_trimTimerId);
        m_trimTimerId = startTimer(1000, Qt::CoarseTimer);
    }
}

// Showing a page that still waits for another starts its loading at once. As this runs at each
// show, the scroll bars are connected as unique connections; otherwise one scroll step would call
// the slot once for every past show.
void CardFolder::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_loadWhenShown) {
        m_loadWhenShown = false;
        startLoading();
    }
    scheduleViewSweep();
    // Scroll areas the page is shown in move its tiles out of view too.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            for (QScrollBar *bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
                connect(bar, &QScrollBar::valueChanged, this, &CardFolder::scheduleViewSweep, Qt::UniqueConnection);
}

void CardFolder::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Nothing of a page put away is in view.
    for (const QPointer<Card> &card : qAsConst(m_tilesWithPreviews))
        if (card)
            card->releasePreviews();
    m_tilesWithPreviews.clear();
}

void CardFolder::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    scheduleViewSweep();
}

void CardFolder::mousePressEvent(QMouseEvent *)
{
    // A press on the empty ground of the page clears the selection.
    Card *card = checkedCard();
    if (!card)
        return;
    // The group must stop being exclusive for a moment, or it would keep its checked button
    // checked. cardSelected goes out after the change, so a receiver that asks for the checked
    // card gets none.
    m_buttonGroup->setExclusive(false);
    card->setChecked(false);
    emit cardSelected();
    m_buttonGroup->setExclusive(true);
}

void CardFolder::paintEvent(QPaintEvent *)
{
    // A QWidget subclass does not paint its style sheet background by itself. The page has also
    // declared that it covers its whole area, so without this drawing old pixels could remain.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void CardFolder::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_pageKind != 1 || !isUserTemplatePage())
        return;
    QMenu menu;
    QFont font = menu.font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    menu.setFont(font);
    QAction *paste = menu.addAction(tr("Paste"));
    // A menu closed without a choice returns null, which is not the paste action, so nothing is
    // sent.
    if (menu.exec(event->globalPos()) == paste)
        emit pasteCard();
}
