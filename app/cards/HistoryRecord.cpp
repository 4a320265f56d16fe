/*
 * Keeps a list of recently used cards in step with a file and shows it as a grid of checkable
 * tiles. refresh() loads the file into m_entries, showEntries() picks the first row or the whole
 * list, startRead() reads the tile data on the thread pool, and takeRead() passes the answer to
 * showRead(), which rebuilds the grid. Methods that need a finished view call settleRead() first.
 * The constructor does not read the file and save() writes whatever m_entries holds, so refresh()
 * has to come before anything that saves, the destructor included.
 */
#include "cards/HistoryRecord.h"

#include "cards/Card.h"
#include "cards/CardPagesResources.h"
#include "cards/HistoryFile.h"

#include "common/dialogs/MessageDialogs.h"
#include "common/style/StyleSheets.h"
#include "common/tools/Tools.h"
#include "database/local/CardDetailService.h"
#include "documents/CardFileHandleRunnable.h"
#include "pavo/LenConverter.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMargins>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QStyleOption>
#include <QThreadPool>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <memory>

namespace {
QLabel *styledLabel(const QString &text, double size, const char *colour)
{
    auto *label = new QLabel(text);
    applyFontHinting(label);
    applyLabelStyle(label, size, QString::fromLatin1(colour));
    return label;
}

// The tiles of the entries: a stored card's from the store (or the reader
// given), a card file's from its file; found tells which could be read.
std::vector<CardTileRecord> readEntryTiles(const QList<HistoryEntry> &entries, const QSize &box,
                                           std::vector<bool> *found, const HistoryRecord::TileReader &reader)
{
    // Stored cards are asked for in one call, so storedAt remembers where each name came from. For
    // a stored card, a card file and another stored card it holds 0 and 2, and the second answer
    // goes to tiles[2].
    QStringList stored;
    QList<int> storedAt;
    for (int i = 0; i < entries.size(); ++i) {
        if (!isCardFileEntry(entries.at(i))) {
            stored << entries.at(i).cardName;
            storedAt << i;
        }
    }
    std::vector<bool> storedFound;
    std::vector<CardTileRecord> storedTiles =
        reader ? reader(stored, box, &storedFound) : CardFileHandleRunnable::readStoredTiles(stored, box, &storedFound, true);
    std::vector<CardTileRecord> tiles(size_t(entries.size()));
    // Everything starts as not found; an entry skipped below stays so, and placeTiles() then drops
    // it.
    found->assign(size_t(entries.size()), false);
    for (int k = 0; k < storedAt.size(); ++k) {
        if (size_t(k) < storedTiles.size() && size_t(k) < storedFound.size()) {
            tiles[size_t(storedAt.at(k))] = std::move(storedTiles[size_t(k)]);
            (*found)[size_t(storedAt.at(k))] = storedFound[size_t(k)];
        }
    }
    for (int i = 0; i < entries.size(); ++i) {
        if (!isCardFileEntry(entries.at(i)))
            continue;
        // The card as its file holds it: what a print of the tile prints.
        QFile file(entries.at(i).cardName);
        // For a card file, cardName is the path to open. A file that does not open ends up as a
        // dropped entry, like a stored card that is gone.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const CardDocumentHeader::Tile header = CardDocumentHeader::tile(&file, box, nullptr, true);
        if (header.cardSize.isNull())
            continue;
        CardTileRecord &tile = tiles[size_t(i)];
        tile.cardName = entries.at(i).cardName;
        tile.frontShot = header.front;
        tile.backShot = header.back;
        tile.cardSize = header.cardSize;
        tile.databaseName = header.databaseName;
        (*found)[size_t(i)] = true;
    }
    return tiles;
}

// A tile holds a landscape card's frame with a little room on either side.
int narrowestTile()
{
    return LenConverter::iniRemToPx(250) + 2 * LenConverter::iniRemToPx(10);
}
} // namespace

HistoryRecord::HistoryRecord(QWidget *parent) : QWidget(parent)
{
    initCardPagesResources();
    m_filePath = Tools::applicationDirectory + QStringLiteral("/history");
    const int width = LenConverter::deviceWidth();
    m_screenColumns = width > 2048 ? 4 : 5;
    m_columns = m_screenColumns;
    // On a small screen the share of the width is narrower than a tile's
    // frame: the tile keeps its frame, and fewer go to a row (resizeEvent).
    m_tileWidth = qMax((width - LenConverter::iniRemToPx(150) - LenConverter::iniRemToPx(25) -
                        LenConverter::iniRemToPx(15) - 100) /
                           double(m_columns),
                       double(narrowestTile()));
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setExclusive(true);

    setStyleSheet(QStringLiteral("HistoryRecord{background-color: #FFFFFF;}"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Title bar.
    m_titleBar = new QWidget;
    m_titleBar->setObjectName(QStringLiteral("m_titleBar"));
    m_titleBar->setStyleSheet(QStringLiteral("QWidget#m_titleBar{border:none}"));
    m_titleBar->setFixedHeight(LenConverter::iniRemToPx(60));
    applyFontHinting(m_titleBar);
    auto *titleLayout = new QHBoxLayout(m_titleBar);
    titleLayout->setAlignment(Qt::AlignLeft);
    titleLayout->addSpacing(LenConverter::iniRemToPx(20));
    titleLayout->addWidget(styledLabel(tr("History"), 20, "#404040"));
    titleLayout->addSpacing(LenConverter::iniRemToPx(15));
    titleLayout->addWidget(styledLabel(tr("total"), 16, "#8C8C8C"));
    m_countLabel = styledLabel(QStringLiteral("0"), 16, "#1d643c");
    titleLayout->addWidget(m_countLabel);
    titleLayout->addWidget(styledLabel(tr("card(s)"), 16, "#8C8C8C"));
    titleLayout->addItem(new QSpacerItem(100, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    m_clearButton = createPushButton(Tools::languageIndex == 4 ? 180 : 140, 30, tr("Clear History"));
    m_clearButton->setCursor(Qt::PointingHandCursor);
    applyFlatButtonStyle(m_clearButton, 16, QStringLiteral("#8C8C8C"), QStringLiteral("#FFFFFF"));
    titleLayout->addWidget(m_clearButton);
    titleLayout->addSpacing(LenConverter::iniRemToPx(20));
    layout->addWidget(m_titleBar);

    // Record area.
    m_recordWidget = new QWidget;
    m_recordWidget->setObjectName(QStringLiteral("m_recordWidget"));
    m_recordWidget->setStyleSheet(QStringLiteral("QWidget#m_recordWidget{background-color: #FFFFFF;}"));
    m_gridLayout = new QGridLayout(m_recordWidget);
    m_gridLayout->setHorizontalSpacing(0);
    m_gridLayout->setVerticalSpacing(0);
    m_gridLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_recordWidget->setFixedHeight(LenConverter::iniRemToPx(410));
    // The row follows the page's width, never the other way round.
    m_recordWidget->setSizePolicy(QSizePolicy::Ignored, m_recordWidget->sizePolicy().verticalPolicy());
    layout->addWidget(m_recordWidget);

    // Expand bar.
    m_expandBar = new QWidget;
    m_expandBar->setObjectName(QStringLiteral("m_expandBar"));
    m_expandBar->setFixedHeight(LenConverter::iniRemToPx(80));
    m_expandBar->setStyleSheet(
        QStringLiteral("QWidget#m_expandBar{background-color: #FFFFFF;border-top: 1px solid #E8E8E8;}"));
    auto *expandLayout = new QHBoxLayout(m_expandBar);
    expandLayout->addStretch();
    m_expandButton = createPushButton(250, 80, tr("Expand"));
    applyFlatButtonStyle(m_expandButton, 18, QStringLiteral("#8C8C8C"), QStringLiteral("#FFFFFF"));
    m_expandButton->setIcon(QIcon(QStringLiteral(":/common/Images/expand.svg")));
    expandLayout->addWidget(m_expandButton);
    expandLayout->addStretch();
    layout->addWidget(m_expandBar);

    connect(m_expandButton, &QPushButton::clicked, this, &HistoryRecord::onClickedExpand);
    connect(m_clearButton, &QPushButton::clicked, this, &HistoryRecord::onClickedClearButton);
}

HistoryRecord::~HistoryRecord()
{
    // Writes out what was changed in memory only: renames by updateCardEntry() and entries dropped
    // by placeTiles().
    save();
}

void HistoryRecord::save()
{
    HistoryFile::save(m_filePath, m_entries);
}

void HistoryRecord::load()
{
    HistoryFile::load(m_filePath, &m_entries);
}

// When the file opens, its entries replace the list held, so a change meant to last has to be
// saved before this is called.
void HistoryRecord::refresh()
{
    load();
    showEntries();
}

void HistoryRecord::showEntries()
{
    if (m_entries.isEmpty()) {
        // An answer still on its way would otherwise replace the empty-record widget with tiles.
        // showFirstRow() has to run before the widget goes in, because its clearTiles() deletes
        // that widget.
        dropRead();
        showFirstRow();
        buildEmptyRecordWidget();
        m_gridLayout->addWidget(m_emptyRecordWidget, 0, 0);
        m_expandButton->setText(tr("Nothing to show"));
    } else if (m_entries.size() > m_columns) {
        // With 12 entries and 5 columns, the collapsed view reads the first 5 and the expanded
        // view all 12.
        if (m_expanded) {
            m_expandButton->setText(tr("Unexpand"));
            startRead(m_entries, true);
        } else {
            m_expandButton->setText(tr("Expand"));
            startRead(m_entries.mid(0, m_columns), false);
        }
    } else {
        startRead(m_entries, false);
        m_expandButton->setText(tr("Nothing to show"));
    }
    m_countLabel->setText(QString::number(m_entries.size()));
}

// Starts a read and returns at once. m_readEntries keeps the entries asked for, since the answer
// matches them by index and m_entries may change before it arrives.
void HistoryRecord::startRead(const QList<HistoryEntry> &entries, bool all)
{
    // The tiles shown stay until the answer is back.
    const quint64 generation = ++m_readGeneration;
    m_readOut = true;
    m_readAll = all;
    m_readEntries = entries;
    const QSize box = LenConverter::iniRemToPxSz(250, 207);
    const TileReader reader = m_reader;
    const QPointer<HistoryRecord> self(this);
    // The pool thread works on copies and touches no member of the panel; self is only passed
    // along there and tested later, in the posted call.
    QThreadPool::globalInstance()->start([self, generation, entries, box, reader] {
        auto found = std::make_shared<std::vector<bool>>();
        auto read = std::make_shared<std::vector<CardTileRecord>>(readEntryTiles(entries, box, found.get(), reader));
        // The call is posted to the application object rather than to the panel, which may be gone
        // by then. It runs in that object's thread, the one that may touch widgets.
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        // A panel gone or refreshed again meanwhile drops the answer.
        QMetaObject::invokeMethod(
            app,
            [self, generation, read, found] {
                if (self)
                    self->takeRead(generation, *read, *found);
            },
            Qt::QueuedConnection);
    });
}

void HistoryRecord::takeRead(quint64 generation, const std::vector<CardTileRecord> &read,
                             const std::vector<bool> &found)
{
    // Two refreshes in a row give generations 1 and 2: the answer to 1 is ignored even if it comes
    // last. m_readOut is false once settleRead() or dropRead() has ended the read.
    if (!m_readOut || generation != m_readGeneration)
        return;
    m_readOut = false;
    showRead(read, found);
}

// Brings the tiles up to date without waiting for the pool: dropRead() voids the outstanding
// answer and the same entries are read again on this thread. The caller blocks for that read.
void HistoryRecord::settleRead()
{
    if (!m_readOut)
        return;
    dropRead();
    std::vector<bool> found;
    const std::vector<CardTileRecord> read = readTiles(m_readEntries, &found);
    showRead(read, found);
}

// The pool job is not stopped; raising the generation makes takeRead() ignore what it delivers.
void HistoryRecord::dropRead()
{
    ++m_readGeneration;
    m_readOut = false;
}

void HistoryRecord::showRead(const std::vector<CardTileRecord> &read, const std::vector<bool> &found)
{
    clearTiles();
    // placeTiles() removes lost entries from m_entries, so it has to walk this separate list.
    placeTiles(m_readEntries, read, found);
    m_readEntries.clear();
    if (m_readAll)
        layOutAllRecords();
    else
        layOutFirstRow();
}

void HistoryRecord::addRecord(const QString &templateName, const QString &folderName, const QString &cardName)
{
    const HistoryEntry entry{cardName, folderName, templateName};
    const int at = m_entries.indexOf(entry);
    // A card used again moves to the front instead of appearing twice. It is taken out before the
    // limit is tested: a full list of 30 that holds the entry falls to 29 and loses nothing else,
    // while a new entry pushes out the oldest.
    if (at >= 0)
        m_entries.removeAt(at);
    if (m_entries.size() == maxEntries)
        m_entries.removeLast();
    m_entries.prepend(entry);
    save();
    refresh();
}

// Renames in place: the tile and the entry keep their positions, and neither a save nor a refresh
// follows. Without a tile named oldCard nothing changes.
void HistoryRecord::updateCardEntry(const QString &oldTemplate, const QString &oldCard, const QString &oldFolder,
                                    const QString &newTemplate, const QString &newCard, const QString &newFolder)
{
    settleRead();
    // A tile still waiting has no widget yet and could not be found by name; passing the whole
    // count makes the rest at once.
    makeWaitingTiles(m_waiting.size());
    Card *tile = tileNamed(oldCard);
    if (!tile)
        return;
    tile->setCardName(newCard);
    tile->setFolderName(newFolder);
    const int at = m_entries.indexOf(HistoryEntry{oldCard, oldFolder, oldTemplate});
    if (at >= 0)
        m_entries[at] = HistoryEntry{newCard, newFolder, newTemplate};
}

// The name finds the tile, and the tile's own three values find the entry. The tile itself goes in
// refresh(), which rebuilds the grid from the list just saved.
void HistoryRecord::removeCardEntry(const QString &cardName)
{
    settleRead();
    makeWaitingTiles(m_waiting.size());
    Card *tile = tileNamed(cardName);
    if (!tile)
        return;
    const int at = m_entries.indexOf(HistoryEntry{tile->cardName(), tile->folderName(), tile->templateName()});
    if (at >= 0)
        m_entries.removeAt(at);
    save();
    refresh();
}

// Empties the list and the file but leaves the tiles standing; onClickedClearButton() refreshes as
// well. Settling first means that no late answer rebuilds tiles for entries already cleared.
void HistoryRecord::clearAll()
{
    settleRead();
    m_entries.clear();
    save();
}

bool HistoryRecord::hasCard(const QString &cardName)
{
    settleRead();
    makeWaitingTiles(m_waiting.size());
    return tileNamed(cardName) != nullptr;
}

// Counts layout items, so the empty-record widget counts as 1 while it is shown.
int HistoryRecord::tileCount()
{
    settleRead();
    makeWaitingTiles(m_waiting.size());
    return m_gridLayout->count();
}

Card *HistoryRecord::selectedCard() const
{
    return qobject_cast<Card *>(m_buttonGroup->checkedButton());
}

void HistoryRecord::clearSelection()
{
    QAbstractButton *checked = m_buttonGroup->checkedButton();
    if (!checked)
        return;
    // An exclusive group refuses to uncheck its checked button, so the button leaves the group for
    // the moment. No selectChanged() goes out, as that hangs on clicked(), which setChecked() does
    // not emit.
    m_buttonGroup->removeButton(checked);
    checked->setChecked(false);
    m_buttonGroup->addButton(checked);
}

QList<HistoryEntry> HistoryRecord::entries()
{
    // A read's answer drops the entries whose cards are gone.
    settleRead();
    return m_entries;
}

int HistoryRecord::tilesWaiting()
{
    settleRead();
    return m_waiting.size();
}

// Holds the tiles made so far; waiting ones are missing unless the caller ran makeWaitingTiles()
// first.
QList<Card *> HistoryRecord::tiles()
{
    settleRead();
    return madeTiles();
}

QList<Card *> HistoryRecord::madeTiles() const
{
    QList<Card *> result;
    for (int i = 0; i < m_gridLayout->count(); ++i)
        if (auto *card = qobject_cast<Card *>(m_gridLayout->itemAt(i)->widget()))
            result.append(card);
    return result;
}

Card *HistoryRecord::tileNamed(const QString &cardName)
{
    for (Card *card : tiles())
        if (card->objectName() == cardName)
            return card;
    return nullptr;
}

void HistoryRecord::clearTiles()
{
    m_waiting.clear();
    // A count of 0 makes no tile, but with the list just emptied it stops the timer.
    makeWaitingTiles(0);
    while (QLayoutItem *item = m_gridLayout->takeAt(0)) {
        if (auto *card = qobject_cast<Card *>(item->widget())) {
            m_buttonGroup->removeButton(card);
            // The list is refreshed from inside a tile's own handler too.
            card->hide();
            card->deleteLater();
        }
        delete item;
    }
    m_row = 0;
    m_column = 0;
    delete m_emptyRecordWidget;
    m_emptyRecordWidget = nullptr;
    m_addButton = nullptr;
}

void HistoryRecord::layOutAllRecords()
{
    m_gridLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Relies on m_row being the last row used, so placeTiles() has to run first: 12 tiles in 5
    // columns end at m_row 2 and give three row heights.
    m_recordWidget->setFixedHeight((m_row + 1) * (LenConverter::iniRemToPx(84) + LenConverter::iniRemToPx(330)));
}

// Reads on this thread, unlike startRead(), so the row is there on return. mid() gives
// placeTiles() a list of its own to walk while it removes entries from m_entries.
void HistoryRecord::showFirstRow()
{
    clearTiles();
    addRecordTiles(m_entries.mid(0, m_columns));
    layOutFirstRow();
}

void HistoryRecord::layOutFirstRow()
{
    m_gridLayout->setAlignment(Qt::AlignCenter);
    m_recordWidget->setFixedHeight(LenConverter::iniRemToPx(330) + LenConverter::iniRemToPx(84));
}

void HistoryRecord::addRecordTiles(const QList<HistoryEntry> &entries)
{
    std::vector<bool> found;
    const std::vector<CardTileRecord> read = readTiles(entries, &found);
    placeTiles(entries, read, found);
}

std::vector<CardTileRecord> HistoryRecord::readTiles(const QList<HistoryEntry> &entries,
                                                     std::vector<bool> *found) const
{
    // One pass over the start of each stored content, the cards side by
    // side; small previews kept to fit the largest tile frame of either
    // orientation (Card::setTileSize), larger ones (photos) left in the
    // store and read back on the pool where a tile paints, so a paint of
    // the panel decodes and scales none of them on this thread.
    const QSize box = LenConverter::iniRemToPxSz(250, 207);
    return readEntryTiles(entries, box, found, m_reader);
}

// Goes on at m_row and m_column, so a fresh view needs clearTiles() first. read and found are
// matched to entries by index, not by name.
void HistoryRecord::placeTiles(const QList<HistoryEntry> &entries, const std::vector<CardTileRecord> &read,
                               const std::vector<bool> &found)
{
    for (int i = 0; i < entries.size(); ++i) {
        const HistoryEntry &entry = entries.at(i);
        if (size_t(i) >= found.size() || size_t(i) >= read.size() || !found[size_t(i)]) {
            const int at = m_entries.indexOf(entry);
            if (at >= 0)
                m_entries.removeAt(at);
            m_countLabel->setText(QString::number(m_entries.size()));
            continue;
        }
        // Wrapping before a tile is placed, not after, keeps a full last row from opening an empty
        // one: 10 tiles in 5 columns end at row 1, not 2.
        if (m_column >= m_columns) {
            ++m_row;
            m_column = 0;
        }
        // A tile takes about a millisecond to build: a whole history at
        // once would hold the window still, so rows past the first wait.
        if (m_row == 0 && m_waiting.isEmpty())
            makeTile(entry, read[size_t(i)], m_row, m_column);
        else
            m_waiting.append({entry, read[size_t(i)], m_row, m_column});
        ++m_column;
    }
    // A zero timer fires once per turn of the event loop, so input and painting get in between
    // rows. The id test keeps a second timer from being started.
    if (!m_waiting.isEmpty() && m_waitingTimerId == 0)
        m_waitingTimerId = startTimer(0);
}

void HistoryRecord::makeTile(const HistoryEntry &entry, const CardTileRecord &header, int row, int column)
{
    auto *tile = new Card(0, entry.cardName, header.cardSize, header.databaseName, entry.templateName,
                          entry.folderName, header.frontShot, header.backShot, true, 1, m_tileWidth, nullptr);
    m_gridLayout->addWidget(tile, row, column);
    m_buttonGroup->addButton(tile);
    connect(tile, &Card::cardSignal, this,
            [this](const QString &temp, const QString &folder, const QString &card, Card_Context_Option option) {
                Q_EMIT recordSelected(temp, folder, card, int(option));
            });
    connect(tile, &QAbstractButton::clicked, this, [this](bool) { Q_EMIT selectChanged(); });
}

// Makes up to count waiting tiles in order and stops the timer once none is left. With 12 entries
// in 5 columns, 7 wait; the timer makes 5, then 2, and ends.
void HistoryRecord::makeWaitingTiles(int count)
{
    for (int i = 0; i < count && !m_waiting.isEmpty(); ++i) {
        const WaitingTile next = m_waiting.takeFirst();
        makeTile(next.entry, next.header, next.row, next.column);
    }
    if (m_waiting.isEmpty() && m_waitingTimerId != 0) {
        killTimer(m_waitingTimerId);
        m_waitingTimerId = 0;
    }
}

void HistoryRecord::buildEmptyRecordWidget()
{
    delete m_emptyRecordWidget;
    m_emptyRecordWidget = new QWidget;
    m_emptyRecordWidget->setObjectName(QStringLiteral("m_emptyRecordWidget"));
    m_emptyRecordWidget->setStyleSheet(
        QStringLiteral("QWidget#m_emptyRecordWidget{background-color: #FFFFFF;border: none;}"));
    auto *layout = new QVBoxLayout(m_emptyRecordWidget);
    m_addButton = createPushButton(230, 196, QString());
    m_addButton->setCursor(Qt::PointingHandCursor);
    m_addButton->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/common/Images/Commen_Big_Add.png);}"));
    layout->addWidget(m_addButton, 0, Qt::AlignHCenter);
    layout->addSpacing(LenConverter::iniRemToPx(60));
    QLabel *title = createLabel(tr("Add New Record"), 230, 32);
    title->setAlignment(Qt::AlignCenter);
    applyLabelStyle(title, 22, QStringLiteral("#404040"));
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addSpacing(LenConverter::iniRemToPx(30));
    QLabel *hint = createLabel(tr("Add a new record right now ~~"), 400, 24);
    hint->setAlignment(Qt::AlignCenter);
    applyLabelStyle(hint, 14, QStringLiteral("#8C8C8C"));
    layout->addWidget(hint, 0, Qt::AlignHCenter);
    connect(m_addButton, &QPushButton::clicked, this, &HistoryRecord::onClickedAddButton);
}

// The signal is sent from timerEvent() about 300 ms later, after the click has been handled, so a
// slot that refreshes the panel does not delete m_addButton inside its own click.
void HistoryRecord::onClickedAddButton()
{
    // One announcement per burst of clicks: a running timer is not restarted.
    if (m_addTimerId == 0)
        m_addTimerId = startTimer(300, Qt::CoarseTimer);
}

void HistoryRecord::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_waitingTimerId && m_waitingTimerId != 0) {
        makeWaitingTiles(m_columns);
        return;
    }
    if (event->timerId() != m_addTimerId || m_addTimerId == 0)
        return;
    // The timer would repeat, so it is stopped to act once. Resetting the id before the signal
    // lets the next click start a new one.
    killTimer(m_addTimerId);
    m_addTimerId = 0;
    Q_EMIT emptyRecordClicked();
}

void HistoryRecord::onClickedExpand()
{
    settleRead();
    if (m_entries.size() <= m_columns)
        return;
    // Rebuilt from scratch, the store asked again: no check survives.
    if (m_expanded) {
        m_expandButton->setText(tr("Expand"));
        m_expandButton->setIcon(QIcon(QStringLiteral(":/common/Images/expand.svg")));
        showFirstRow();
        Q_EMIT historyRecordUnexpanded();
    } else {
        m_expandButton->setText(tr("Unexpand"));
        m_expandButton->setIcon(QIcon(QStringLiteral(":/common/Images/unexpand.svg")));
        clearTiles();
        // A copy: entries whose cards are gone leave the list meanwhile.
        const QList<HistoryEntry> all = m_entries;
        addRecordTiles(all);
        layOutAllRecords();
    }
    m_expanded = !m_expanded;
}

void HistoryRecord::onClickedClearButton()
{
    settleRead();
    if (m_gridLayout->count() == 0)
        return;
    if (!showMessageDialog(tr("Do you want to clear all history?"),
                           tr("After clearing the history, the history cannot be \nrecovered!"), Tips, true, 416, 188))
        return;
    m_entries.clear();
    // The emptied list has to be written before refresh(), which would otherwise load the old
    // entries back.
    save();
    refresh();
}

// A width of 1000 with margins of 10 on either side leaves 980, and tiles of 270 then give 3
// columns. A width below one tile still gives 1, and the inner qMax() keeps the divisor from being
// 0.
int HistoryRecord::columnsFor(int width) const
{
    const QMargins margins = m_gridLayout->contentsMargins();
    const int room = width - margins.left() - margins.right();
    return qBound(1, room / qMax(1, int(m_tileWidth)), m_screenColumns);
}

void HistoryRecord::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // As many tiles to a row as the width holds side by side, at most the
    // screen's count. The file is not read again, so an entry renamed only
    // in memory keeps its new name.
    const int columns = columnsFor(event->size().width());
    if (columns == m_columns)
        return;
    m_columns = columns;
    showEntries();
}

void HistoryRecord::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    QAbstractButton *checked = m_buttonGroup->checkedButton();
    if (!checked)
        return;
    // The exclusive group would refuse to uncheck the tile, so exclusivity is lifted for the
    // moment. Unlike clearSelection(), this announces the change.
    m_buttonGroup->setExclusive(false);
    checked->setChecked(false);
    Q_EMIT selectChanged();
    m_buttonGroup->setExclusive(true);
}

// A QWidget subclass does not paint its style sheet background by itself; drawing PE_Widget
// through the style does it.
void HistoryRecord::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
