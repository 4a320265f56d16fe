#pragma once

#include "cards/CardContextOption.h"

#include "database/local/BaseDictionaryRecord.h"
#include "documents/CardDocumentHeader.h"

#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QVector>

#include <atomic>
#include <memory>

class CardPreviewLabel;
class CardShotLabel;
class CenterButtonMask;
class QGraphicsDropShadowEffect;
class QGraphicsOpacityEffect;
class QHBoxLayout;
class QLabel;
class QPropertyAnimation;
class QStackedWidget;
class QVBoxLayout;
class QuickToolbar;
class StoredPreviewReads;
class TopLeftCheckBoxMask;

// One stored card's tile on a folder page or in the history panel: its
// screenshot with face thumbnails, its name with the quick tool bar, its
// size and database. Every user action becomes one cardSignal; the tile
// reads and writes no card data itself. The tile is a button of its size
// at first; its parts (frame, thumbnails, name line, size and database
// lines) are made when it is first shown or one of them is asked for, or,
// on a folder page, when the page brings it near view; the page lets a
// resting tile's parts go again once it is far out of view. The veils over
// the frame wait until the pointer, a selection or multi-select needs them.
class Card : public QPushButton
{
    Q_OBJECT

public:

    // pageKind 1: the card management page; 0: the print page and history.
    Card(int pageKind, const QString &name, const QString &sizeText, const QString &dbName,
         const QString &templateName, const QString &folderName, const QPixmap &front, const QPixmap &back,
         const bool &pinned, int tileKind, const double &tileWidth, QWidget *parent = nullptr);
    // The previews as the folder list reads them: decoded where painted.
    Card(int pageKind, const QString &name, const QString &sizeText, const QString &dbName,
         const QString &templateName, const QString &folderName, const CardDocumentHeader::Preview &front,
         const CardDocumentHeader::Preview &back, const bool &pinned, int tileKind, const double &tileWidth,
         QWidget *parent = nullptr);
    ~Card() override;

    QString cardName() const { return objectName(); }
    void setCardName(const QString &name);
    QString templateName() const { return m_templateName; }
    QString folderName() const { return m_folderName; }
    void setFolderName(const QString &name) { m_folderName = name; }
    QString cardSize() const { return m_sizeText; }
    QString databaseName() const { return m_databaseName; }
    // Decoded on each call when kept as stored, read from the store when
    // left there.
    QPixmap frontScreenShot() const { return pixmapOf(m_front); }
    QPixmap backScreenShot() const { return pixmapOf(m_back); }
    CardDocumentHeader::Preview frontPreview() const { return m_front; }
    CardDocumentHeader::Preview backPreview() const { return m_back; }
    bool isTopping() const { return m_pinned; }
    void setTopping(bool pinned);
    int tileKind() const { return m_tileKind; }
    void setSearchResult(bool on) { m_searchResult = on; }
    void setCutDimmed(bool on);
    void selectCard();
    void setMultiSelectMode(bool on);
    void clearMark();
    bool isMarked() const { return m_mark; }
    void showLargeShot(const QPixmap &shot);
    void showLargeShot(const CardDocumentHeader::Preview &shot);
    void updateCard(const QPixmap &front, const QPixmap &back, const QString &dbName, const QString &sizeText);
    // Previews left in the store are read back on the pool when a paint
    // wants them and kept in the pixmap cache while the tile is in view;
    // its page lets them go once the tile is out of view, so the next view
    // reads the card as it is then.
    void releasePreviews();
    // The pixmap cache entries this tile's read-back previews are in.
    QStringList heldPreviewKeys() const { return m_heldPreviewKeys.values(); }
    // Reads asked for that have not come back.
    bool readBackPending() const { return !m_previewsAsked.isEmpty(); }
    // Where the tile's reads go: its page's; unset, its own.
    void setPreviewReads(const std::shared_ptr<StoredPreviewReads> &reads) { m_reads = reads; }

    // On: the parts wait for makeParts (a folder page's tiles); off, they
    // are made at the first show.
    void setPartsOnDemand(bool on) { m_partsOnDemand = on; }
    bool hasParts() const { return m_partsMade; }
    void makeParts();
    // The hover veil and the select veil with its check box, over the frame.
    bool hasVeils() const { return m_maskStack != nullptr; }
    // Lets the parts go and with them the previews read back; a tile in use
    // (checked, marked, pressed or under the pointer) keeps them: false.
    bool releaseParts();

    // The parts tests look at; asking for one makes them.
    QLabel *screenshotFrame() const;
    QLabel *nameLabel() const;
    QLabel *sizeLabel() const;
    QLabel *databaseLabel() const;
    CardShotLabel *frontThumbnail() const;
    CardShotLabel *backThumbnail() const;
    CenterButtonMask *hoverMask() const;
    TopLeftCheckBoxMask *selectMask() const;
    QuickToolbar *quickToolbar() const;
    QGraphicsDropShadowEffect *shadow() const;

Q_SIGNALS:
    void cardSignal(QString temp, QString folder, QString card, Card_Context_Option opt);
    void cardCheckedSignal();
    // The first preview read back since the tile's previews were let go.
    void previewsShown();

public Q_SLOTS:
    void onToggled(bool checked);
    void onClickedPrint();
    void onClickedDesign();
    void onClickedRename();
    void onClickedDelete();
    void onClickedExport();
    void onClickedTopping();
    void onClickedUnTopping();
    void onClickedSelectCheckBox(bool checked);

protected:
    void showEvent(QShowEvent *event) override;
    // The parts paint the tile; the button itself draws nothing.
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    Card *self() const { return const_cast<Card *>(this); }
    void setTileSize();
    // The screenshot frame's size, by the card's orientation.
    QSize frameSize() const;
    void setPartSizes();
    QPixmap pixmapOf(const CardDocumentHeader::Preview &preview) const;
    void onStoredPreviewWanted(const CardDocumentHeader::Preview &preview, const QSize &size);
    void startReadBack();
    void takeReadBack(int cardId, const QVector<CardDocumentHeader::PreviewWant> &wanted,
                      const QList<QImage> &images);
    void makeVeils();
    void createHoverAnimations();
    void applyRestToolbar();
    void applySelectedToolbar();
    void request(Card_Context_Option option);
    QString elidedName(const QString &name) const;

    QVBoxLayout *m_layout = nullptr;
    CardShotLabel *m_frontThumbnail = nullptr;
    CardShotLabel *m_backThumbnail = nullptr;
    CardDocumentHeader::Preview m_front;
    CardDocumentHeader::Preview m_back;
    QHBoxLayout *m_thumbnailRow = nullptr;
    QHBoxLayout *m_nameRow = nullptr;
    double m_leftPadding = 0;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QLabel *m_databaseLabel = nullptr;
    CardPreviewLabel *m_frame = nullptr;
    QGraphicsDropShadowEffect *m_shadow = nullptr;
    QGraphicsOpacityEffect *m_dimming = nullptr;
    QPropertyAnimation *m_lift = nullptr;
    QPropertyAnimation *m_drop = nullptr;
    QString m_templateName;
    QString m_folderName;
    QString m_sizeText;
    QString m_databaseName;
    QString m_name;
    QVBoxLayout *m_frameLayout = nullptr;
    QStackedWidget *m_maskStack = nullptr;
    TopLeftCheckBoxMask *m_selectMask = nullptr;
    CenterButtonMask *m_hoverMask = nullptr;
    QuickToolbar *m_toolbar = nullptr;
    double m_tileWidth;
    int m_pageKind;
    int m_tileKind;
    bool m_frontShown = true;
    bool m_pinned = false;
    bool m_animationsMade = false;
    bool m_searchResult = false;
    bool m_mark = false;
    bool m_multiSelect = false;
    bool m_partsMade = false;
    bool m_partsOnDemand = false;
    StoredPreviewReads &previewReads() const;

    // Read-back: what the paints asked for since the last read started,
    // what is asked and not yet in, what is in the cache, and the faces the
    // store had none of. live is cleared when the previews are let go; a
    // read that finds it cleared does nothing.
    mutable std::shared_ptr<StoredPreviewReads> m_reads;
    int m_wantedCardId = -1;
    QVector<CardDocumentHeader::PreviewWant> m_previewsWanted;
    QSet<QString> m_previewsAsked;
    QSet<QString> m_heldPreviewKeys;
    bool m_noStoredPreview[2] = {false, false};
    bool m_readBackQueued = false;
    std::shared_ptr<std::atomic<bool>> m_readBackLive;
};

// Stores a pin change: the card goes to the top of its new group in the
// folder (highest sort position + 1), in one transaction.
void storeCardOrder(const BaseDictionaryRecord &folder, const QString &cardName, const bool &isTopping);
