#pragma once

#include "cards/HistoryEntry.h"
#include "documents/CardTileRecord.h"

#include <QList>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class Card;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QPushButton;

// The print page's panel of recently handled cards, newest first, as card
// tiles: one row collapsed, every entry expanded. The list lives in the
// file "history" of the application directory (at most 30 entries kept by
// adding); the tiles are rebuilt from the card store on every refresh,
// the store read on the thread pool and the tiles made here once it is back.
class HistoryRecord : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maxEntries = 30;
    // Reads the tiles of the named cards fitted to box, found telling which
    // are stored; called on a pool thread and, to catch up, on this one.
    using TileReader = std::function<std::vector<CardTileRecord>(const QStringList &names, const QSize &box,
                                                                 std::vector<bool> *found)>;

    explicit HistoryRecord(QWidget *parent = nullptr);
    ~HistoryRecord() override;

    // Empty: the card store's own tiles.
    void setTileReader(const TileReader &reader) { m_reader = reader; }

    // Reads the file again; the tiles follow when the store's answer is back.
    void refresh();
    void addRecord(const QString &templateName, const QString &folderName, const QString &cardName);
    void updateCardEntry(const QString &oldTemplate, const QString &oldCard, const QString &oldFolder,
                         const QString &newTemplate, const QString &newCard, const QString &newFolder);
    void removeCardEntry(const QString &cardName);
    void clearAll();
    // These make the tiles still waiting first; every call that looks at the
    // tiles or entries takes a read still out at once first.
    bool hasCard(const QString &cardName);
    int tileCount();
    // True while the tiles of the last refresh are still being read.
    bool isReading() const { return m_readOut; }
    Card *selectedCard() const;
    void clearSelection();

    // What the card list page and tests look at.
    QList<HistoryEntry> entries();
    QString filePath() const { return m_filePath; }
    int columns() const { return m_columns; }
    bool isExpanded() const { return m_expanded; }
    QList<Card *> tiles();
    // Tiles past the first row are made a row per turn of the event loop.
    int tilesWaiting();
    QLabel *countLabel() const { return m_countLabel; }
    QPushButton *expandButton() const { return m_expandButton; }
    QPushButton *clearButton() const { return m_clearButton; }
    QPushButton *addButton() const { return m_addButton; }
    QWidget *emptyRecordWidget() const { return m_emptyRecordWidget; }
    QWidget *recordWidget() const { return m_recordWidget; }

Q_SIGNALS:
    void recordSelected(QString temp, QString folder, QString card, int option);
    void selectChanged();
    void historyRecordUnexpanded();
    void emptyRecordClicked();

public Q_SLOTS:
    void onClickedClearButton();
    void onClickedAddButton();

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void save();
    void load();
    // The entries held, as tiles in the view state.
    void showEntries();
    int columnsFor(int width) const;
    // Every tile, waiting ones too, and the empty-record widget.
    void clearTiles();
    void showFirstRow();
    void layOutAllRecords();
    void layOutFirstRow();
    // Tiles of entries that are still stored, after the present ones; an
    // entry whose card is gone is dropped. Those that fall past the first
    // row wait for later turns of the loop, their places kept.
    void addRecordTiles(const QList<HistoryEntry> &entries);
    void placeTiles(const QList<HistoryEntry> &entries, const std::vector<CardTileRecord> &read,
                    const std::vector<bool> &found);
    std::vector<CardTileRecord> readTiles(const QList<HistoryEntry> &entries, std::vector<bool> *found) const;
    // The refresh's tiles of entries, read on the pool; all: every row, else
    // the first.
    void startRead(const QList<HistoryEntry> &entries, bool all);
    void takeRead(quint64 generation, const std::vector<CardTileRecord> &read, const std::vector<bool> &found);
    // A read still out is dropped and made here at once.
    void settleRead();
    void dropRead();
    void showRead(const std::vector<CardTileRecord> &read, const std::vector<bool> &found);
    void makeTile(const HistoryEntry &entry, const CardTileRecord &header, int row, int column);
    void makeWaitingTiles(int count);
    void buildEmptyRecordWidget();
    void onClickedExpand();
    Card *tileNamed(const QString &cardName);
    QList<Card *> madeTiles() const;

    QList<HistoryEntry> m_entries;
    QString m_filePath;
    bool m_expanded = false;
    // The screen's count of tiles to a row, and the count the panel's
    // width holds now, never more.
    int m_screenColumns = 5;
    int m_columns = 5;
    double m_tileWidth = 0;
    int m_row = 0;
    int m_column = 0;
    int m_addTimerId = 0;
    struct WaitingTile
    {
        HistoryEntry entry;
        CardTileRecord header;
        int row;
        int column;
    };
    QList<WaitingTile> m_waiting;
    int m_waitingTimerId = 0;
    QButtonGroup *m_buttonGroup = nullptr;
    TileReader m_reader;
    // A read's answer is taken only while its generation is the latest.
    quint64 m_readGeneration = 0;
    bool m_readOut = false;
    bool m_readAll = false;
    QList<HistoryEntry> m_readEntries;

    QWidget *m_titleBar = nullptr;
    QLabel *m_countLabel = nullptr;
    QPushButton *m_clearButton = nullptr;
    QWidget *m_recordWidget = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    QWidget *m_expandBar = nullptr;
    QPushButton *m_expandButton = nullptr;
    QWidget *m_emptyRecordWidget = nullptr;
    QPushButton *m_addButton = nullptr;
};
