#pragma once

#include "cards/CardContextOption.h"
#include "cards/StoredPreviewReads.h"
#include "cards/TileGridLayout.h"

#include "database/local/BaseDictionaryRecord.h"
#include "documents/FolderCardCache.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class Card;
class CardAddFirst;
class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QScrollArea;
class QVBoxLayout;
class SearchCardResultTopTip;
struct CardTileRecord;

// One folder page of the card lists: the tiles of one folder, or of every
// folder of a template type (the page "All"), in a grid of a fixed number of
// columns. The grid always holds the new-card tile (if any), then the pinned
// cards, then the unpinned ones; on "All" each group runs in folder order.
// Tiles are made from the shared cache on a timer, so the page shows before
// its tiles exist. Tiles whose previews are read back from the store let
// them go as soon as they are out of view (scrolled away, hidden, the page
// put away). A tile's parts are made once it comes near view and let go
// once it is far away, so the page holds the parts of a few screens of
// tiles however many it lists. The page only relays its tiles' requests.
class CardFolder : public QWidget
{
    Q_OBJECT

public:
    // pageKind 1: the card management page (scrolled grid); 0: the print page.
    CardFolder(int pageKind, const QString &templateName, const QString &folderName, int tileKind,
               QWidget *parent = nullptr);
    ~CardFolder() override;

    // Columns for a screen this wide, in device pixels.
    static int columnsForWidth(int screenWidth);

    CardAddFirst *addCardAddFirst();
    // The counts are read from the store at once; with countsFromCache, from
    // the cache once its folder list job has put them in, so no count runs
    // on the GUI thread.
    void setFolderRecord(const BaseDictionary &record, FolderCardCache *cache, bool countsFromCache = false);
    void setFolderRecords(const QList<BaseDictionary> &records, FolderCardCache *cache,
                          bool countsFromCache = false);
    void startLoading();
    // Loading starts once before has made all its tiles (or is gone), or
    // at the page's first show if that comes first: the pages of a group
    // take turns rather than all taking slices of every turn at once.
    void startLoadingAfter(CardFolder *before);
    // The loading period; for tests, which then drive the ticks themselves.
    void setLoadInterval(int ms) { m_loadInterval = ms; }
    int loadTimerId() const { return m_loadTimerId; }
    // The clock the loading's and the tiles' parts' slices are timed by, in
    // nanoseconds from any fixed start: the steady clock unless a test hands
    // in one it moves itself, and so decides what each slice makes.
    using SliceClock = std::function<qint64()>;
    void setSliceClock(SliceClock clock);
    // Made to load after another page, which has not finished yet.
    bool waitsToLoad() const { return m_loadWhenShown; }

    Card *addCard(const QString &cardName, const QString &sizeText, const QString &dbName, const QPixmap &front,
                  const QPixmap &back, bool pinned);
    Card *addCardFromRecord(const CardTileRecord *record);
    // How its tiles read previews back from the store; for tests.
    void setPreviewReader(const StoredPreviewReads::Reader &reader);
    // The tiles holding read-back previews, as the page last saw them.
    QList<Card *> tilesWithPreviews() const;
    void insertCard(Card *card);
    void placeNewCard(const QString &folderName);
    // store: announce the change for the card store (cardOrderChange); the
    // other pages showing the same card only follow it.
    void setCardTopping(bool pinned, const QString &cardName, const QString &folderName, bool store = true);
    void deleteCard(const QString &cardName, const QString &folderName, bool updateGroupCounts);
    void renameFolder(const QString &name);

    QList<Card *> cards() const { return m_cards; }
    Card *checkedCard() const;
    Card *findCard(const QString &name) const;
    bool hasCard(const QString &name) const { return findCard(name) != nullptr; }
    Card *selectCardByName(const QString &name);
    void uncheckCard();
    void setMultiSelect(bool on);
    bool multiSelect() const { return m_multiSelect; }
    QList<Card *> markedCards() const { return m_markedCards; }
    void clearCutDimming();
    void setCardsCheckable(bool on) { m_pasteFlag = on; }

    void filterCards(const QString &text);
    void endSearch();

    QString folderName() const { return m_folderName; }
    QList<BaseDictionary> folderRecords() const { return m_folderRecords; }
    void appendFolderRecord(const BaseDictionary &record);
    void removeFolderRecord(const QString &itemName);

    // What tests and the template-type group look at.
    int columns() const { return m_columns; }
    double tileWidth() const { return m_tileWidth; }
    int totalCount() const { return m_totalCount; }
    int pinnedCount() const { return m_pinnedCount; }
    int unpinnedCount() const { return m_unpinnedCount; }
    QHash<QString, QHash<int, int>> groupCounts() const { return m_groupCounts; }
    QGridLayout *grid() const { return m_gridLayout; }
    CardAddFirst *addCardTile() const { return m_addFirst; }
    SearchCardResultTopTip *searchTip() const { return m_searchTip; }
    QWidget *footer() const { return m_footer; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    bool isSearchActive() const { return m_searchActive; }

Q_SIGNALS:
    void pasteCard();
    void cardSignalDelegate(QString temp, QString folder, QString card, int actionType);
    void cardSelected();
    void cardOrderChange(BaseDictionary dict, QString cardName, bool isTopping);
    // Every tile the loading was to make is made.
    void loadingFinished();

protected:
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Tiles that read previews back are looked at once the event loop
    // turns: those out of view let them go.
    void scheduleViewSweep();
    void sweepView();
    // Makes the parts of tiles near view and lets those far away go, for
    // a slice of time; false when there is more to do.
    bool sweepParts();
    // What of the tiles' widget is on screen, in its own coordinates.
    QRect visibleContentRect() const;
    bool isAllPage() const;
    bool isUserTemplatePage() const;
    void buildManagementBody(int screenWidth);
    void buildPrintBody(int screenWidth);
    void addToButtonGroup(QAbstractButton *button);
    void placeTile(Card *card, bool searchResult);
    void showTiles(const QVector<Card *> &tiles);
    void clearGrid();
    QList<QWidget *> takeGridWidgets();
    void relay(const QList<QWidget *> &widgets);
    void loadTick();
    // One pass over the folders in order, from the first not yet taken; it
    // stops at a folder whose entry is not in the cache yet.
    // False when the tick's time ran out before the pass was through.
    bool loadPass(bool pinned);
    bool passComplete(bool pinned) const;
    void stopLoading();
    void applyCounts(const CardCounts &counts);
    int groupCount(const QString &folder, int key) const;
    void addToGroupCount(const QString &folder, int key, int delta);
    BaseDictionary recordOf(const QString &folderName) const;
    void onCardChecked(Card *card);

    int m_pageKind;
    QString m_templateName;
    QString m_folderName;
    int m_tileKind;
    int m_row = 0;
    int m_column = 0;
    bool m_pasteFlag = false;
    bool m_gridRebuilt = false;
    bool m_searchActive = false;
    double m_tileWidth = 337.0;
    QVBoxLayout *m_mainLayout = nullptr;
    TileGridLayout *m_gridLayout = nullptr;
    QList<Card *> m_cards;
    QButtonGroup *m_buttonGroup = nullptr;
    int m_lastButtonId = 0;
    QWidget *m_footer = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    SearchCardResultTopTip *m_searchTip = nullptr;
    int m_loadTimerId = 0;
    int m_columns = 4;
    QList<Card *> m_markedCards;
    bool m_multiSelect = false;
    int m_totalCount = 0;
    int m_pinnedCount = 0;
    int m_unpinnedCount = 0;
    QList<BaseDictionary> m_folderRecords;
    QHash<QString, QHash<int, int>> m_groupCounts;
    FolderCardCache *m_cardCache = nullptr;
    bool m_countsPending = false;

    CardAddFirst *m_addFirst = nullptr;
    QWidget *m_contentWidget = nullptr;
    int m_loadInterval = 300;
    bool m_loadWhenShown = false;
    // What showing a tile took at the last slice.
    qint64 m_showNsPerTile = 0;
    // The timer runs at once while a pass has tiles waiting, at the load
    // interval while it waits for the cache.
    bool m_loadHurried = false;
    // How far each pass got: the folders fully taken, and per folder the
    // records of each list already made into tiles.
    QSet<QString> m_pinnedDone;
    QSet<QString> m_unpinnedDone;
    QHash<QString, int> m_pinnedTaken;
    QHash<QString, int> m_unpinnedTaken;
    // The tiles' reads back from the store; they keep it while they read.
    std::shared_ptr<StoredPreviewReads> m_previewReads;
    QVector<QPointer<Card>> m_tilesWithPreviews;
    bool m_sweepQueued = false;
    // Tiles' parts were let go since the heap was last handed back.
    bool m_partsLetGo = false;
    int m_trimTimerId = 0;
    SliceClock m_sliceClock;
};
