/*
 * Shows one card as a checkable tile that starts as plain data and builds its labels, thumbnails
 * and toolbar in makeParts() and its hover and selection masks in makeVeils() when they are first
 * needed. releaseParts() takes these down again while the data stays, so part pointers can be
 * null. The labels ask for stored previews, startReadBack() reads them in batches and
 * takeReadBack() puts them into the shared QPixmapCache. User actions leave as cardSignal, and
 * selection changes as cardCheckedSignal.
 */
#include "cards/Card.h"

#include "cards/CardShotLabel.h"
#include "cards/CenterButtonMask.h"
#include "cards/QuickToolbar.h"
#include "cards/SolidWidget.h"
#include "cards/StoredPreviewReads.h"
#include "cards/TemplateNames.h"
#include "cards/TopLeftCheckBoxMask.h"

#include "common/style/StyleSheets.h"
#include "database/local/CardDetailService.h"
#include "documents/CardFileHandleRunnable.h"
#include "pavo/LenConverter.h"

#include <QApplication>
#include <QPixmapCache>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <memory>

namespace {
int px(double rem)
{
    return LenConverter::iniRemToPx(rem);
}

// The looks of a tile's parts, set once on the tile rather than on each
// part: every sheet set is parsed and polished on its own.
QString partsStyle(double padding)
{
    return QStringLiteral("QLabel#tileFrame, QLabel#tileFrame QLabel{background-color: #FFFFFF;border-radius: 6px;}"
                          "QLabel#tileName{font-size: ") +
           LenConverter::iniRemToStrPx(18) +
           QStringLiteral("px;font-weight:bold;color:#404040 ;}"
                          "QLabel#tileSize, QLabel#tileDatabase{font-size: ") +
           LenConverter::iniRemToStrPx(15) + QStringLiteral("px; padding-left:") + QString::number(padding, 'g', 6) +
           QStringLiteral("px;color:#909090 ;}"
                          "CardShotLabel{border:1px solid #d2d2d2;border-radius:2px;}");
}

QString databaseText(const QString &name)
{
    return Card::tr("Database:") + (name.isEmpty() ? QStringLiteral("-------") : name);
}

bool isUserTemplate(const QString &name)
{
    return isUserTemplateFolderName(name);
}
} // namespace

// Wraps both pixmaps as previews and hands over to the other constructor, so the set-up exists
// once.
Card::Card(int pageKind, const QString &name, const QString &sizeText, const QString &dbName,
           const QString &templateName, const QString &folderName, const QPixmap &front, const QPixmap &back,
           const bool &pinned, int tileKind, const double &tileWidth, QWidget *parent)
    : Card(pageKind, name, sizeText, dbName, templateName, folderName,
           CardDocumentHeader::Preview(front.toImage()), CardDocumentHeader::Preview(back.toImage()), pinned,
           tileKind, tileWidth, parent)
{
}

Card::Card(int pageKind, const QString &name, const QString &sizeText, const QString &dbName,
           const QString &templateName, const QString &folderName, const CardDocumentHeader::Preview &front,
           const CardDocumentHeader::Preview &back, const bool &pinned, int tileKind, const double &tileWidth,
           QWidget *parent)
    : QPushButton(parent), m_front(front), m_back(back), m_templateName(templateName),
      m_folderName(folderName), m_sizeText(sizeText), m_databaseName(dbName), m_name(name),
      m_tileWidth(tileWidth), m_pageKind(pageKind), m_tileKind(tileKind), m_pinned(pinned)
{
    setCheckable(true);
    // The object name doubles as the card name that request() sends, so setCardName() has to
    // change it together with m_name.
    setObjectName(name);
    setTileSize();
    connect(this, &QPushButton::toggled, this, &Card::onToggled);
}

// Const, yet it may build the whole tile, because makeParts() runs first. The same holds for the
// getters below. Don't keep the pointer for long: releaseParts() deletes the widget behind it.
QLabel *Card::screenshotFrame() const
{
    self()->makeParts();
    return m_frame;
}

QLabel *Card::nameLabel() const
{
    self()->makeParts();
    return m_nameLabel;
}

QLabel *Card::sizeLabel() const
{
    self()->makeParts();
    return m_sizeLabel;
}

QLabel *Card::databaseLabel() const
{
    self()->makeParts();
    return m_databaseLabel;
}

CardShotLabel *Card::frontThumbnail() const
{
    self()->makeParts();
    return m_frontThumbnail;
}

CardShotLabel *Card::backThumbnail() const
{
    self()->makeParts();
    return m_backThumbnail;
}

CenterButtonMask *Card::hoverMask() const
{
    self()->makeVeils();
    return m_hoverMask;
}

TopLeftCheckBoxMask *Card::selectMask() const
{
    self()->makeVeils();
    return m_selectMask;
}

QuickToolbar *Card::quickToolbar() const
{
    self()->makeParts();
    return m_toolbar;
}

QGraphicsDropShadowEffect *Card::shadow() const
{
    self()->makeParts();
    return m_shadow;
}

StoredPreviewReads &Card::previewReads() const
{
    if (!m_reads)
        m_reads = std::make_shared<StoredPreviewReads>();
    return *m_reads;
}

// A null preview gives an empty pixmap, and one that carries its image is converted directly. A
// stored one is read at once, outside the batches of startReadBack(), and an empty result again
// gives an empty pixmap.
QPixmap Card::pixmapOf(const CardDocumentHeader::Preview &preview) const
{
    if (preview.isNull())
        return QPixmap();
    if (!preview.isStored())
        return QPixmap::fromImage(preview.image());
    const QList<QImage> images = previewReads().readNow(preview.cardId(), {{preview.face(), preview.size()}});
    return images.isEmpty() ? QPixmap() : QPixmap::fromImage(images.first());
}

// Collects what the labels ask for while painting. A label may ask again on each paint until its
// image arrives, so a key already asked for is dropped, and so is a face the store was found not
// to have.
void Card::onStoredPreviewWanted(const CardDocumentHeader::Preview &preview, const QSize &size)
{
    if (!preview.isStored() || size.isEmpty() || m_noStoredPreview[preview.face()])
        return;
    const QString key = preview.pixmapKey(size);
    if (m_previewsAsked.contains(key))
        return;
    // The faces of one tile are one card's; a read is of one card.
    if (!m_previewsWanted.isEmpty() && m_wantedCardId != preview.cardId())
        startReadBack();
    // Worked out before the insert below, which would make it false. It is true when the tile
    // neither waits for nor holds a preview, as after releasePreviews().
    const bool first = m_previewsAsked.isEmpty() && m_heldPreviewKeys.isEmpty();
    m_previewsAsked.insert(key);
    m_wantedCardId = preview.cardId();
    m_previewsWanted.append({preview.face(), size});
    // The labels of a tile paint in one pass: their wants go in one read.
    if (!m_readBackQueued) {
        // Stops further wants from queuing a second call until startReadBack() clears the flag.
        m_readBackQueued = true;
        QMetaObject::invokeMethod(this, &Card::startReadBack, Qt::QueuedConnection);
    }
    if (first)
        emit previewsShown();
}

void Card::startReadBack()
{
    m_readBackQueued = false;
    // A direct call from onStoredPreviewWanted() can empty the list while a queued call is still
    // pending, so that later call may find nothing to do.
    if (m_previewsWanted.isEmpty())
        return;
    // Reads started before the next releasePreviews() share one flag, so a single store there
    // calls all of them off. Reads after that get a new flag.
    if (!m_readBackLive)
        m_readBackLive = std::make_shared<std::atomic<bool>>(true);
    const QVector<CardDocumentHeader::PreviewWant> wanted = std::move(m_previewsWanted);
    // A moved-from vector may hold anything valid, so it is cleared to make sure the next wants
    // start from an empty list.
    m_previewsWanted.clear();
    // Copied because m_wantedCardId may name another card by the time the images arrive.
    const int id = m_wantedCardId;
    makeRoomForPreviews();
    previewReads().read(id, wanted, m_readBackLive, this,
                        [this, id, wanted](const QList<QImage> &images) { takeReadBack(id, wanted, images); });
}

void Card::takeReadBack(int cardId, const QVector<CardDocumentHeader::PreviewWant> &wanted,
                        const QList<QImage> &images)
{
    for (int i = 0; i < wanted.size(); ++i) {
        const CardDocumentHeader::PreviewWant &want = wanted.at(i);
        const QString key = CardDocumentHeader::Preview::stored(cardId, want.face, want.size).pixmapKey(want.size);
        // The key stops being pending whether or not an image came, so a pixmap that later drops
        // out of the cache can be asked for again.
        m_previewsAsked.remove(key);
        // Images match the wants by position. value() gives a null image past the end, so a short
        // list is handled like a missing preview.
        const QImage image = images.value(i);
        if (image.isNull()) {
            // Gone from the store, or no such preview: painted empty until
            // the next view reads the card again.
            m_noStoredPreview[want.face == 1 ? 1 : 0] = true;
            continue;
        }
        QPixmapCache::insert(key, QPixmap::fromImage(image));
        // Remembered so that releasePreviews() removes just this tile's entries from a cache the
        // whole application shares.
        m_heldPreviewKeys.insert(key);
    }
    // The tile repaints whole, its labels with it, through the page's ground.
    if (m_partsMade)
        updateOnSolidGround(this);
}

// Calls off running reads and forgets both the pixmaps and the pending wants. Clearing the marks
// for missing faces lets the next view ask the store again.
void Card::releasePreviews()
{
    if (m_readBackLive) {
        // Must come before the reset, after which the tile can no longer reach the flag that its
        // running reads were given.
        m_readBackLive->store(false);
        m_readBackLive.reset();
    }
    for (const QString &key : qAsConst(m_heldPreviewKeys))
        QPixmapCache::remove(key);
    m_heldPreviewKeys.clear();
    m_previewsAsked.clear();
    m_previewsWanted.clear();
    m_noStoredPreview[0] = m_noStoredPreview[1] = false;
}

void Card::makeParts()
{
    if (m_partsMade)
        return;
    // Set before the work starts, because makeVeils(), called near the end, calls makeParts()
    // again and would otherwise recurse.
    m_partsMade = true;
    // The tile is painted again once, whole, not once for each part shown:
    // each repaint of a widget is weighed against all the tile's siblings.
    const bool holdUpdates = isVisible() && updatesEnabled();
    // If updates were already off, holdUpdates is false and the end of this method leaves them off
    // for whoever turned them off.
    if (holdUpdates)
        setUpdatesEnabled(false);
    const QString &name = m_name;
    const QString &sizeText = m_sizeText;
    const QString &dbName = m_databaseName;
    const bool pinned = m_pinned;

    // Set before the parts exist: set later, it polishes each of them again.
    m_leftPadding = (width() - frameSize().width()) / 2;
    // The padding lines the text up with the left edge of the centred frame: a tile 300 px wide
    // with a 250 px frame gives 25.
    const QString sheet = partsStyle(m_leftPadding);
    // Setting a sheet polishes the tile again, so the same sheet, still in place after
    // releaseParts(), is not set twice.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, px(20), 0, 0);
    m_frame = new CardPreviewLabel(this);
    m_frame->setObjectName(QStringLiteral("tileFrame"));
    m_layout->addWidget(m_frame, 0, Qt::AlignHCenter);
    // m_frontShown is kept through releaseParts(), so a rebuilt tile shows the side that was last
    // clicked.
    showLargeShot(m_frontShown ? m_front : m_back);

    m_shadow = new QGraphicsDropShadowEffect(this);
    m_shadow->setBlurRadius(px(20));
    m_shadow->setOffset(0, px(15));
    m_shadow->setColor(QColor(127, 127, 127, 190));
    // Off at rest; enterEvent() and onToggled() switch it on.
    m_shadow->setEnabled(false);
    m_frame->setGraphicsEffect(m_shadow);

    m_layout->addSpacing(px(10));
    m_frontThumbnail = new CardShotLabel(this);
    m_backThumbnail = new CardShotLabel(this);
    setPartSizes();
    m_thumbnailRow = new QHBoxLayout;
    m_layout->addLayout(m_thumbnailRow, 1);
    m_layout->addSpacing(px(10));
    m_thumbnailRow->addSpacing(int(m_leftPadding));
    m_thumbnailRow->addWidget(m_frontThumbnail);
    m_thumbnailRow->addSpacing(px(10));
    m_thumbnailRow->addWidget(m_backThumbnail);
    m_thumbnailRow->addStretch();

    m_toolbar = new QuickToolbar(this);
    m_nameLabel = new QLabel(this);
    m_nameLabel->setFixedHeight(px(25));
    m_nameLabel->setAlignment(Qt::AlignLeft);
    m_nameLabel->setObjectName(QStringLiteral("tileName"));
    applyFontHinting(m_nameLabel);
    m_nameLabel->setToolTip(name);
    m_nameLabel->setText(elidedName(name));
    m_nameRow = new QHBoxLayout;
    m_nameRow->addSpacing(int(m_leftPadding));
    m_nameRow->addWidget(m_nameLabel);
    m_nameRow->addSpacing(px(10));
    m_nameRow->addStretch();
    m_nameRow->addWidget(m_toolbar);
    m_nameRow->addStretch();
    m_layout->addLayout(m_nameRow, 0);
    applyRestToolbar();
    setTopping(pinned);

    m_sizeLabel = new QLabel(tr("Size:") + sizeText, this);
    m_databaseLabel = new QLabel(databaseText(dbName), this);
    m_sizeLabel->setObjectName(QStringLiteral("tileSize"));
    m_databaseLabel->setObjectName(QStringLiteral("tileDatabase"));
    for (QLabel *label : {m_sizeLabel, m_databaseLabel}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft);
        applyFontHinting(label);
        m_layout->addWidget(label);
    }
    m_layout->addStretch();

    // Entering a thumbnail shows its side only for the moment, while a click also stores the side
    // in m_frontShown. Leaving returns to the stored side: with the front stored, passing over the
    // back shows the back and then the front again.
    connect(m_frontThumbnail, &CardShotLabel::enterSignal, this, [this] { showLargeShot(m_front); });
    connect(m_backThumbnail, &CardShotLabel::enterSignal, this, [this] { showLargeShot(m_back); });
    connect(m_frontThumbnail, &CardShotLabel::onclickShot, this, [this] {
        showLargeShot(m_front);
        m_frontShown = true;
    });
    connect(m_backThumbnail, &CardShotLabel::onclickShot, this, [this] {
        showLargeShot(m_back);
        m_frontShown = false;
    });
    for (CardShotLabel *thumb : {m_frontThumbnail, m_backThumbnail})
        connect(thumb, &CardShotLabel::leaveSignal, this, [this] { showLargeShot(m_frontShown ? m_front : m_back); });
    for (CardPreviewLabel *label : {static_cast<CardPreviewLabel *>(m_frame),
                                    static_cast<CardPreviewLabel *>(m_frontThumbnail),
                                    static_cast<CardPreviewLabel *>(m_backThumbnail)})
        connect(label, &CardPreviewLabel::storedPreviewWanted, this, &Card::onStoredPreviewWanted);
    connect(m_toolbar, &QuickToolbar::renameRequested, this, &Card::onClickedRename);
    connect(m_toolbar, &QuickToolbar::deleteRequested, this, &Card::onClickedDelete);
    connect(m_toolbar, &QuickToolbar::exportRequested, this, &Card::onClickedExport);
    connect(m_toolbar, &QuickToolbar::toppingRequested, this, &Card::onClickedTopping);
    connect(m_toolbar, &QuickToolbar::unToppingRequested, this, &Card::onClickedUnTopping);

    // Made on a tile already shown: the parts show now, laid out, so the
    // next paint has them.
    if (isVisible()) {
        // Children added to a visible parent stay hidden until they are shown. The attribute marks
        // those already shown or hidden by an explicit call, such as the toolbar that
        // applyRestToolbar() hides for tile kind 1, and they are left as they are.
        for (QWidget *part : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!part->testAttribute(Qt::WA_WState_ExplicitShowHide))
                part->show();
        m_layout->activate();
    }
    // Multi-select shows every tile's check box at once.
    if (m_multiSelect)
        makeVeils();
    if (holdUpdates)
        setUpdatesEnabled(true);
}

void Card::makeVeils()
{
    // The masks sit inside m_frame, so the parts have to exist first. A set m_maskStack then means
    // the masks are already made.
    makeParts();
    if (m_maskStack)
        return;
    // Nothing of them shows at rest: made once the pointer, a selection or
    // multi-select first needs them.
    m_frameLayout = new QVBoxLayout(m_frame);
    m_frameLayout->setContentsMargins(0, 0, 0, 0);
    m_maskStack = new QStackedWidget(m_frame);
    m_hoverMask = new CenterButtonMask(m_pageKind, m_maskStack);
    m_selectMask = new TopLeftCheckBoxMask(m_maskStack);
    m_maskStack->addWidget(m_hoverMask);
    m_maskStack->addWidget(m_selectMask);
    m_maskStack->setCurrentWidget(m_hoverMask);
    m_frameLayout->addWidget(m_maskStack);
    m_hoverMask->hide();
    m_hoverMask->hideButton();
    // Multi-select may have been turned on while the tile had no masks, so the stored flag is
    // applied here.
    if (m_multiSelect)
        m_maskStack->setCurrentWidget(m_selectMask);
    connect(m_selectMask, &TopLeftCheckBoxMask::onClickedCheckBox, this, &Card::onClickedSelectCheckBox);
    connect(m_hoverMask, &CenterButtonMask::printRequested, this, &Card::onClickedPrint);
    connect(m_hoverMask, &CenterButtonMask::designRequested, this, &Card::onClickedDesign);
    if (m_frame->isVisible()) {
        m_maskStack->show();
        m_frameLayout->activate();
    }
}

// Returns true when the tile has no parts left, and false when it is in use and keeps them:
// checked, pressed, marked or under the pointer.
bool Card::releaseParts()
{
    if (!m_partsMade)
        return true;
    // A lift or drop still running is of no matter far out of view: it
    // goes with the frame it moves.
    if (isChecked() || isDown() || m_mark || underMouse())
        return false;
    releasePreviews();
    // The animations belong to the tile and are not widgets, so the sweep over child widgets below
    // would miss them.
    delete m_lift;
    delete m_drop;
    m_lift = m_drop = nullptr;
    m_animationsMade = false;
    // Direct children only, since deleting a widget deletes its descendants too. A nested widget
    // in the list would be deleted twice.
    const QList<QWidget *> parts = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    delete m_layout;
    qDeleteAll(parts);
    // Other methods test these pointers to learn whether a part exists, so they must go back to
    // null: makeVeils() tests m_maskStack, setTopping() m_toolbar and clearMark() m_selectMask.
    m_layout = nullptr;
    m_thumbnailRow = m_nameRow = nullptr;
    m_frameLayout = nullptr;
    m_frame = nullptr;
    m_frontThumbnail = m_backThumbnail = nullptr;
    m_nameLabel = m_sizeLabel = m_databaseLabel = nullptr;
    m_maskStack = nullptr;
    m_selectMask = nullptr;
    m_hoverMask = nullptr;
    m_toolbar = nullptr;
    // Only the pointer is left to clear, as the frame owned the effect and took it along.
    m_shadow = nullptr;
    m_partsMade = false;
    return true;
}

void Card::showEvent(QShowEvent *event)
{
    // A tile marked m_partsOnDemand can be shown bare; its parts then wait for a getter, the
    // pointer or a toggle.
    if (!m_partsOnDemand)
        makeParts();
    QPushButton::showEvent(event);
}

// Paints nothing, which leaves out the push button's own look. What is seen of the tile comes from
// its child widgets.
void Card::paintEvent(QPaintEvent *)
{
}

Card::~Card()
{
    // The pixmap cache outlives the tile, so the tile's entries are taken out here.
    releasePreviews();
}

QString Card::elidedName(const QString &name) const
{
    // Measured with the application's font, as the page lays names out.
    return QFontMetrics(QApplication::font()).elidedText(name, Qt::ElideRight, px(150));
}

void Card::setCardName(const QString &name)
{
    setObjectName(name);
    m_name = name;
    // Without parts the stored name is enough, as makeParts() puts it on the label later.
    if (!m_partsMade)
        return;
    m_nameLabel->setToolTip(name);
    m_nameLabel->setText(elidedName(name));
}

void Card::setTileSize()
{
    // The front alone decides the layout. A front of 85 by 54 gives the 330 height and one of 54
    // by 85 gives 397; equal sides, 0 by 0 included, count as portrait. frameSize() and
    // setPartSizes() must use the same test.
    const bool landscape = m_front.size().width() > m_front.size().height();
    setFixedSize(int(m_tileWidth), px(landscape ? 330 : 397));
}

QSize Card::frameSize() const
{
    const bool landscape = m_front.size().width() > m_front.size().height();
    return landscape ? LenConverter::iniRemToPxSz(250, 150) : LenConverter::iniRemToPxSz(130, 207);
}

void Card::setPartSizes()
{
    const bool landscape = m_front.size().width() > m_front.size().height();
    m_frame->setFixedSize(frameSize());
    if (landscape) {
        m_frontThumbnail->setFixedSize(LenConverter::iniRemToPxSz(45, 24));
        m_backThumbnail->setFixedSize(LenConverter::iniRemToPxSz(45, 24));
    } else {
        m_frontThumbnail->setFixedSize(LenConverter::iniRemToPxSz(24, 37));
        m_backThumbnail->setFixedSize(LenConverter::iniRemToPxSz(24, 37));
    }
    m_frontThumbnail->setPreview(m_front);
    m_backThumbnail->setPreview(m_back);
}

void Card::setTopping(bool pinned)
{
    // Kept even when there is no toolbar yet, because makeParts() passes it back in once the
    // toolbar exists.
    m_pinned = pinned;
    if (m_toolbar)
        m_toolbar->setPinButton(pinned ? 0 : 1);
}

void Card::setCutDimmed(bool on)
{
    // The effect is made the first time dimming is asked for, and after that it is only switched
    // on and off.
    if (!m_dimming) {
        if (!on)
            return;
        m_dimming = new QGraphicsOpacityEffect(this);
        m_dimming->setOpacity(0.5);
        setGraphicsEffect(m_dimming);
    }
    m_dimming->setEnabled(on);
}

void Card::selectCard()
{
    click();
    // Set after click(), whose toggle runs onToggled() and may store false there. The mark ends up
    // true either way.
    m_mark = true;
    emit cardCheckedSignal();
}

void Card::setMultiSelectMode(bool on)
{
    // Stored for a bare tile too, since makeParts() reads it to decide whether to build the masks
    // at once.
    m_multiSelect = on;
    if (!m_partsMade)
        return;
    if (on) {
        makeVeils();
        m_maskStack->setCurrentWidget(m_selectMask);
    } else if (m_maskStack) {
        m_maskStack->setCurrentWidget(m_hoverMask);
        m_hoverMask->hide();
    }
}

void Card::clearMark()
{
    m_mark = false;
    if (m_selectMask)
        m_selectMask->uncheckSilently();
}

void Card::showLargeShot(const QPixmap &shot)
{
    showLargeShot(CardDocumentHeader::Preview(shot.toImage()));
}

void Card::showLargeShot(const CardDocumentHeader::Preview &shot)
{
    // A null shot leaves the current picture in place, so passing over the thumbnail of an empty
    // side does not blank the frame.
    if (shot.isNull() || !m_frame)
        return;
    m_frame->setPreview(shot);
}

void Card::updateCard(const QPixmap &front, const QPixmap &back, const QString &dbName, const QString &sizeText)
{
    // Comes before the new faces are stored, so that reads and pixmaps of the old ones are dropped
    // and marks for missing faces start afresh.
    releasePreviews();
    m_front = CardDocumentHeader::Preview(front.toImage());
    m_back = CardDocumentHeader::Preview(back.toImage());
    m_databaseName = dbName;
    m_sizeText = sizeText;
    setTileSize();
    if (!m_partsMade)
        return;
    setPartSizes();
    m_databaseLabel->setText(databaseText(dbName));
    m_sizeLabel->setText(tr("Size:") + sizeText);
    showLargeShot(m_frontShown ? m_front : m_back);
}

// Fixes both end positions from where the frame lies at the first call. If px(5) is 5, a frame
// resting at y 20 rises to y 15, and the drop runs the same way back.
void Card::createHoverAnimations()
{
    const QRect rest = m_frame->geometry();
    const QRect raised = rest.translated(0, -px(5));
    m_lift = new QPropertyAnimation(m_frame, "geometry", this);
    m_lift->setDuration(400);
    m_lift->setStartValue(rest);
    m_lift->setEndValue(raised);
    m_drop = new QPropertyAnimation(m_frame, "geometry", this);
    m_drop->setDuration(400);
    m_drop->setStartValue(raised);
    m_drop->setEndValue(rest);
    m_animationsMade = true;
}

void Card::applyRestToolbar()
{
    // Tile kind 1 shows no toolbar, whether at rest or selected.
    if (m_tileKind == 1) {
        m_toolbar->hide();
        return;
    }
    m_toolbar->show();
    m_toolbar->showRestState(m_pinned);
}

void Card::applySelectedToolbar()
{
    if (m_tileKind == 1) {
        m_toolbar->hide();
        return;
    }
    m_toolbar->show();
    m_toolbar->showForTileKind(m_tileKind, m_searchResult);
}

void Card::enterEvent(QEvent *event)
{
    // Must come first, because the shadow and the hover mask are used below without a null test.
    makeVeils();
    QPushButton::enterEvent(event);
    m_shadow->setEnabled(true);
    if (!m_animationsMade)
        createHoverAnimations();
    // Keeps the animation object when it ends, so that m_lift stays valid for the next start.
    m_lift->start(QAbstractAnimation::KeepWhenStopped);
    // The veil alone: its button comes with the check, so a click on a
    // tile at rest selects it and opens nothing.
    m_hoverMask->show();
}

void Card::leaveEvent(QEvent *event)
{
    makeVeils();
    QPushButton::leaveEvent(event);
    // A checked tile stays raised, with its shadow and mask, after the pointer leaves; onToggled()
    // lowers it once it is unchecked.
    if (isChecked())
        return;
    m_shadow->setEnabled(false);
    if (m_drop)
        m_drop->start(QAbstractAnimation::KeepWhenStopped);
    m_hoverMask->hide();
    m_hoverMask->hideButton();
}

// Gives the tile its selected or resting look for any change of the check state, from a click or
// from code.
void Card::onToggled(bool checked)
{
    makeVeils();
    if (!m_animationsMade)
        createHoverAnimations();
    if (checked) {
        m_lift->start(QAbstractAnimation::KeepWhenStopped);
        m_shadow->setEnabled(true);
        m_hoverMask->show();
        m_hoverMask->showButton();
        applySelectedToolbar();
    } else {
        m_drop->start(QAbstractAnimation::KeepWhenStopped);
        m_shadow->setEnabled(false);
        m_hoverMask->hide();
        m_hoverMask->hideButton();
        applyRestToolbar();
    }
    // With the hover mask in front, the check state is the selection. In multi-select the check
    // box mask is in front, and the mark follows onClickedSelectCheckBox() instead, so toggling
    // the tile leaves it alone.
    if (m_maskStack->currentWidget() == m_hoverMask) {
        m_mark = checked;
        emit cardCheckedSignal();
    }
}

void Card::request(Card_Context_Option option)
{
    emit cardSignal(m_templateName, m_folderName, objectName(), option);
}

void Card::onClickedPrint() { request(CARD_PRINT); }
void Card::onClickedDesign() { request(CARD_DESIGN); }
void Card::onClickedRename() { request(CARD_RENAME); }
void Card::onClickedDelete() { request(CARD_DELETE); }
void Card::onClickedExport() { request(CARD_EXPORT); }

void Card::onClickedTopping()
{
    // Switches the pin button before the request goes out, without waiting for an answer.
    setTopping(true);
    request(CARD_TOPPING);
}

void Card::onClickedUnTopping()
{
    setTopping(false);
    request(CARD_UNTOPPING);
}

void Card::onClickedSelectCheckBox(bool checked)
{
    m_mark = checked;
    emit cardCheckedSignal();
}

void Card::mouseDoubleClickEvent(QMouseEvent *event)
{
    QPushButton::mouseDoubleClickEvent(event);
    // A double click opens the design on page kind 1 and prints on the other kinds.
    request(m_pageKind == 1 ? CARD_DESIGN : CARD_PRINT);
}

void Card::contextMenuEvent(QContextMenuEvent *event)
{
    // Page kind 0 has no context menu, and the right click does not select the tile there either.
    if (m_pageKind == 0)
        return;
    click();
    m_mark = true;
    emit cardCheckedSignal();
    QMenu menu;
    // Outside the user's own template folders a card can only be copied, and closing that menu
    // sends nothing.
    if (!isUserTemplate(m_templateName)) {
        QAction *copy = menu.addAction(tr("Copy"));
        if (menu.exec(event->globalPos()) == copy)
            request(CARD_COPY);
        return;
    }
    QFont font = menu.font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    menu.setFont(font);
    QAction *copy = menu.addAction(tr("Copy"));
    QAction *cut = menu.addAction(tr("Cut"));
    menu.addSeparator();
    QAction *rename = menu.addAction(tr("Rename"));
    menu.addSeparator();
    QAction *design = menu.addAction(tr("Design"));
    QAction *remove = menu.addAction(tr("Delete"));
    QAction *chosen = menu.exec(event->globalPos());
    // Closing the menu without a choice makes exec() return null, which equals none of the
    // actions, so the request goes out with CARD_NONE.
    Card_Context_Option option = CARD_NONE;
    if (chosen == copy)
        option = CARD_COPY;
    else if (chosen == cut)
        option = CARD_CUT;
    else if (chosen == rename)
        option = CARD_RENAME;
    else if (chosen == design)
        option = CARD_DESIGN;
    else if (chosen == remove)
        option = CARD_DELETE;
    request(option);
}

// Stores whether a card is pinned, found by its folder and name. The service is made for this one
// call and freed on return.
void storeCardOrder(const BaseDictionaryRecord &folder, const QString &cardName, const bool &isTopping)
{
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    cards->setCardTopping(folder, cardName, isTopping);
}
