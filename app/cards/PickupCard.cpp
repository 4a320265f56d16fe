/*
 * Builds the card list page and carries out the tile side of card and folder commands. Signals of
 * the history panel and the tab widget are either passed on unchanged or handled here, as
 * selection, scrolling and tab order are. The tabs are read from the store once, during
 * construction; later commands look up a group by its name, or take the current one, and change
 * its pages. A group may have an "All" page beside its folder pages, so adding, deleting and
 * pinning a tile touch both. Store services are created where they are needed and freed at the end
 * of that scope.
 */
#include "cards/PickupCard.h"

#include "cards/Card.h"
#include "cards/CardFolder.h"
#include "cards/CardPagesResources.h"
#include "cards/FolderTabWidget.h"
#include "cards/HistoryRecord.h"
#include "cards/SolidWidget.h"
#include "cards/TempFolderWidget.h"

#include "common/dialogs/MessageDialogs.h"
#include "common/style/StyleSheets.h"
#include "common/style/UIFormat.h"
#include "common/tools/Tools.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "pavo/LenConverter.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <memory>

namespace {
// A lookup key and not a caption, hence no tr(): folderByName() is asked for the "All" page by
// exactly this text.
const QString allFolders = QStringLiteral("All");
} // namespace

// The order of construction matters. The layouts and the content widget come first, the tab widget
// is connected before it gets any groups, and buildTemplateTabs() runs last because it needs
// m_folderTabWidget. The objects made without a parent get one when they enter a layout or the
// scroll area.
PickupCard::PickupCard(int mode, QWidget *parent) : QWidget(parent), m_mode(mode)
{
    initCardPagesResources();
    m_templatesDirectory = Tools::applicationDirectory + QStringLiteral("/Templates/");
    setStyleSheet(QStringLiteral("PickupCard{background-color: #F6F9F7;}"));
    // The sheet's colour fills the page whole: the page behind is not painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_outerLayout = new QVBoxLayout(this);
    m_outerLayout->setSpacing(0);
    m_outerLayout->setContentsMargins(LenConverter::iniRemToPx(25), 0, LenConverter::iniRemToPx(15), 0);

    // The print page's history sits on the page's grey; the management page is white.
    m_contentWidget = new SolidWidget(m_mode == 0 ? QColor(0xF6, 0xF9, 0xF7) : QColor(Qt::white));
    m_contentWidget->setObjectName(QStringLiteral("m_contentWidget"));
    m_innerLayout = new QVBoxLayout(m_contentWidget);
    m_innerLayout->setSpacing(0);
    m_innerLayout->setContentsMargins(0, 0, 0, 0);

    // Only mode 0 creates the history panel. In the other mode m_historyRecord stays null, which
    // is why later methods test the pointer before using it.
    if (m_mode == 0) {
        m_historyRecord = new HistoryRecord;
        m_historyRecord->refresh();
        m_innerLayout->addWidget(m_historyRecord);
        m_innerLayout->addSpacing(LenConverter::iniRemToPx(33));
        connect(m_historyRecord, &HistoryRecord::selectChanged, this, &PickupCard::onCurrentSelectChanged);
        connect(m_historyRecord, &HistoryRecord::recordSelected, this, &PickupCard::cardRequestedDelegate);
        connect(m_historyRecord, &HistoryRecord::emptyRecordClicked, this, &PickupCard::onEmptyRecordClicked);
        connect(m_historyRecord, &HistoryRecord::historyRecordUnexpanded, this,
                &PickupCard::onHistoryRecordUnexpanded);
    } else {
        // The title row goes into the outer layout before the scroll area does, so it stands above
        // the list and does not scroll with it.
        buildTitleRow();
    }

    m_folderTabWidget = new FolderTabWidget(m_mode);
    m_innerLayout->addWidget(m_folderTabWidget);
    // The first five connections go from signal to signal: the page passes them on and does
    // nothing itself. The last two end in this class, which tracks the selected tile and stores
    // the tab order.
    connect(m_folderTabWidget, &FolderTabWidget::addTabTrigger, this, &PickupCard::addTabTrigger);
    connect(m_folderTabWidget, &FolderTabWidget::pasteCardRequested, this, &PickupCard::pasteCardRequested);
    connect(m_folderTabWidget, &FolderTabWidget::createFolderRequested, this, &PickupCard::createFolderRequested);
    connect(m_folderTabWidget, &FolderTabWidget::onclickFolderTab, this, &PickupCard::onclickFolderTab);
    connect(m_folderTabWidget, &FolderTabWidget::onChangedMultipleStack, this, &PickupCard::onChangedMultipleStack);
    connect(m_folderTabWidget, &FolderTabWidget::cardSelected, this, &PickupCard::onCurrentSelectChanged);
    connect(m_folderTabWidget, &FolderTabWidget::tabOrderChange, this, &PickupCard::saveTabOrder);

    m_scrollArea = new QScrollArea;
    // Lets the content widget follow the size of the viewport; without it the content would keep
    // its own size when the page is resized.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setAlignment(Qt::AlignHCenter);
    UIFormat::applyScrollAreaStyle(m_scrollArea);
    // The scroll area takes ownership of the content widget, and with it of the history panel and
    // the tabs laid out inside.
    m_scrollArea->setWidget(m_contentWidget);
    m_outerLayout->addWidget(m_scrollArea);

    buildTemplateTabs();
}

PickupCard::~PickupCard() = default;

Card *PickupCard::currentCard() const
{
    return m_currentCard.data();
}

Card *PickupCard::cardToFocus() const
{
    return m_cardToFocus.data();
}

void PickupCard::buildTitleRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    auto *icon = new QLabel;
    icon->setFixedSize(20, 20);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/navigationBar/Images/Nav_Manage.svg")));
    auto *title = new QLabel(tr("Card Management"));
    applyFontHinting(title);
    applyLabelStyle(title, 12, QStringLiteral("#8C8C8C"));
    layout->addWidget(icon);
    layout->addWidget(title);
    layout->addStretch();
    m_outerLayout->addWidget(row);
}

// Reads the first level folders, one tab for each, and the names of the user folders, which are
// handed to all groups alike. The inner scope frees the service before the widgets are built, so
// no store object is held during that longer step.
void PickupCard::buildTemplateTabs()
{
    QList<BaseDictionary> types;
    QStringList userFolders;
    {
        std::unique_ptr<FolderService> folders(createFolderService());
        types = folders->foldersOfType(QString::fromLatin1(FolderType::firstLevelCode));
        for (const BaseDictionary &r : folders->foldersOfType(QString::fromLatin1(FolderType::userCode)))
            userFolders.append(r.itemName());
    }
    // qAsConst keeps the loop from detaching the implicitly shared list and copying it.
    for (const BaseDictionary &type : qAsConst(types)) {
        auto *group = new TempFolderWidget(m_mode, type.itemName(), userFolders);
        connect(group, &TempFolderWidget::cardSignalDelegate, this, &PickupCard::cardRequestedDelegate);
        // Captures nothing: the order change goes straight to the store, and the page is given as
        // context only so that the connection ends with it.
        connect(group, &TempFolderWidget::cardOrderChange, this,
                [](const BaseDictionary &dict, const QString &cardName, bool isTopping) {
                    storeCardOrder(dict, cardName, isTopping);
                });
        m_folderTabWidget->addFolderGroup(group);
    }
}

// Numbers the tabs from 1 in the order given. For the order "B", "A" the store gets 1 for "B" and
// 2 for "A". The first level code keeps the change to the tab folders.
void PickupCard::saveTabOrder(const QStringList &order)
{
    for (int i = 0; i < order.size(); ++i) {
        std::unique_ptr<FolderService> folders(createFolderService());
        // One transaction per row; a failed row is rolled back and the rest go on.
        folders->setSortOrder(i + 1, order.at(i), QString::fromLatin1(FolderType::firstLevelCode));
    }
}

void PickupCard::setClipboardCard(const ClipboardCard &card)
{
    m_clipboardCard = card;
}

void PickupCard::clearClipboardCard()
{
    m_clipboardCard = ClipboardCard();
}

// Keeps a single selection across the history panel and the tabs: the side that sent the signal
// supplies the current card and the other side is cleared. It depends on sender(), so a call that
// comes from neither of the two sets the current card to null.
void PickupCard::onCurrentSelectChanged()
{
    // Both sides are silenced while one of them is being cleared. Otherwise a selection signal
    // sent by the clearing could enter this slot again with the wrong sender and replace the card
    // just chosen.
    const QSignalBlocker tabsBlocker(m_folderTabWidget);
    QObject *from = sender();
    if (m_mode == 0 && m_historyRecord) {
        const QSignalBlocker historyBlocker(m_historyRecord);
        if (from == m_historyRecord) {
            m_folderTabWidget->uncheckCards();
            m_currentCard = m_historyRecord->selectedCard();
        } else if (from == m_folderTabWidget) {
            m_historyRecord->clearSelection();
            m_currentCard = m_folderTabWidget->checkedCard();
        } else {
            m_currentCard = nullptr;
        }
        return;
    }
    // Without a history panel the tab widget is the only source of a selection.
    m_currentCard = from == m_folderTabWidget ? m_folderTabWidget->checkedCard() : nullptr;
}

void PickupCard::onHistoryRecordUnexpanded()
{
    m_scrollArea->verticalScrollBar()->setValue(0);
}

// Scrolls down by the height of the history panel, so that the tabs below it come to the top.
// QRect::bottom() is top + height - 1, hence the + 1: a panel with top 0 and height 300 has bottom
// 299, and 299 - 0 + 1 gives 300.
void PickupCard::onEmptyRecordClicked()
{
    if (m_historyRecord)
        m_scrollArea->verticalScrollBar()->setValue(m_historyRecord->geometry().bottom() -
                                                    m_historyRecord->geometry().top() + 1);
}

// Starts the 200 ms wait afresh. An earlier timer is killed first, so at most one runs and
// timerEvent() has a single id to compare; 0 stands for no timer.
void PickupCard::startFocusTimer()
{
    if (m_focusTimerId != 0)
        killTimer(m_focusTimerId);
    m_focusTimerId = startTimer(200, Qt::CoarseTimer);
}

// Remembers the tile and selects it once the timer fires. While the page is hidden only the tile
// is kept, and showEvent() starts the timer later. A second call before the timer fires replaces
// the tile and restarts the wait, so the last tile wins.
void PickupCard::focusCardLater(Card *card)
{
    m_cardToFocus = card;
    if (!isHidden())
        startFocusTimer();
}

// Picks up a focus request made while the page was hidden. A tile deleted in the meantime has
// turned the QPointer null, and then no timer is started.
void PickupCard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_cardToFocus)
        startFocusTimer();
}

// Ends the focus wait. Timers with another id are left to the base class, which is called first.
void PickupCard::timerEvent(QTimerEvent *event)
{
    QWidget::timerEvent(event);
    if (m_focusTimerId == 0 || event->timerId() != m_focusTimerId)
        return;
    // Qt timers repeat until they are killed, so this one is stopped at its first shot, and the id
    // is reset before the selection code runs.
    killTimer(m_focusTimerId);
    m_focusTimerId = 0;
    // The tile may have been deleted during the wait; the QPointer is null then and nothing is
    // selected. Selection goes by the tile's object name and not by its pointer.
    if (m_cardToFocus) {
        m_folderTabWidget->selectCardByName(m_cardToFocus->objectName());
        m_cardToFocus = nullptr;
    }
}

void PickupCard::ensureCardVisible(Card *card)
{
    if (!card)
        return;
    // The tile's folder page is made current before scrolling, because the scroll position depends
    // on which page is laid out. Tiles of kind 1 skip this and are scrolled to in the folder as it
    // stands.
    if (card->tileKind() != 1)
        m_folderTabWidget->setCurrentFolder(card->folderName());
    // Leaves a margin of 50 pixels around the tile where the scroll range allows it.
    m_scrollArea->ensureWidgetVisible(card, 50, 50);
}

// Applies to the folder page in front only. With no current group or no current folder the call
// does nothing.
void PickupCard::setMultipleSelection(bool on)
{
    qDebug() << ":isMuliple";
    TempFolderWidget *group = m_folderTabWidget->currentTempFolderWidget();
    if (CardFolder *page = group ? group->currentFolder() : nullptr)
        page->setMultiSelect(on);
}

void PickupCard::showTemplateTab(const QString &templateName)
{
    m_folderTabWidget->setCurrentTabByName(templateName);
}

// Asks the store and not the tiles, so a card counts as existing even when no page shows it. A
// count above zero converts to true.
bool PickupCard::cardExists(const QString &cardName) const
{
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    return cards->countByName(cardName);
}

// Compares the home folder of the card with the system template folder by id. An unknown card
// gives false.
bool PickupCard::isSystemTemplateCard(const QString &cardName) const
{
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    std::unique_ptr<FolderService> folders(createFolderService());
    const QList<CardDetailRecord> rows = cards->cardsByNames({cardName});
    if (rows.isEmpty())
        return false;
    const BaseDictionary system = folders->folderByName(Tools::systemTemplateFolderName());
    // A lookup that finds no folder yields the id -1. It is tested first so that a card whose home
    // folder id is also -1 does not count as a match.
    return system.id() != -1 && rows.first().homeFolderId() == system.id();
}

bool PickupCard::folderExists(const QString &folderName) const
{
    std::unique_ptr<FolderService> folders(createFolderService());
    return folders->folderByName(folderName).id() != -1;
}

// The result tells whether the folder was there before: true means that nothing was written, false
// that an insert was requested. It does not report whether the insert worked; createFolder() finds
// that out by reading the row again.
bool PickupCard::createFolderRecord(const QString &folderName)
{
    if (folderExists(folderName))
        return true;
    BaseDictionary record;
    record.setItemName(folderName);
    std::unique_ptr<FolderService> folders(createFolderService());
    folders->createUserFolder({record});
    return false;
}

// The store half of a paste: it makes no tile. A target folder without a row gives false before
// any card is touched.
bool PickupCard::copyCardInStore(const QString &folderName, const QString &sourceName, const QString &newName)
{
    std::unique_ptr<FolderService> folders(createFolderService());
    const BaseDictionary folder = folders->folderByName(folderName);
    if (folder.id() == -1)
        return false;
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    return cards->copyCardIntoFolder(sourceName, newName, folder, false);
}

// Pastes the clipboard card into the current folder under a name the user enters. The store copy
// is made first and the tiles follow. It returns false when the source card is gone, when there is
// no folder to paste into or when the user cancels. The argument is written only on success, so
// after false the caller's value is as it was.
bool PickupCard::pasteCard(ClipboardCard &pasted)
{
    // A copy and not a reference: the dialogs below run event loops, in which the clipboard member
    // can be replaced or cleared.
    const ClipboardCard source = m_clipboardCard;
    if (!cardExists(source.cardName)) {
        showMessageDialog(tr("Cannot access the source template."), QString(), Tips, false, 416, 188);
        return false;
    }
    TempFolderWidget *group = m_folderTabWidget->currentTempFolderWidget();
    CardFolder *target = group ? group->currentFolder() : nullptr;
    if (!target)
        return false;
    // The folder is remembered by name, since the page pointer may no longer be valid once the
    // dialogs have closed.
    const QString targetFolder = target->folderName();
    QString newName;
    // Asks until a copy succeeds or the user cancels. An empty name, a name already in use and a
    // failed copy each show a message and open the input again, with the source card's name filled
    // in anew.
    for (;;) {
        const InputDialogResult answer =
            showColumnEditDialog(QStringLiteral(":/common/Images/Commen_Paste.svg"), tr("Paste"), tr("Card Name"),
                                 source.cardName, false, QStringList());
        if (!answer.accepted)
            return false;
        newName = answer.text;
        if (newName.isEmpty()) {
            showMessageDialog(tr("Failed to paste card !"),
                              tr("Card name should contain Chinese characters, \nEnglish letters, Digits, underline "
                                 "only, \nand not be empty!"),
                              Warning, false, 416, 188);
            continue;
        }
        if (cardExists(newName)) {
            showMessageDialog(tr("%1 already exists.").arg(newName), QString(), Tips, false, 416, 188);
            continue;
        }
        if (!copyCardInStore(targetFolder, source.cardName, newName)) {
            showMessageDialog(tr("Failed to Paste."), QString(), Tips, false, 416, 188);
            continue;
        }
        break;
    }
    // The dialogs ran their own loops: the page may have gone meanwhile.
    group = m_folderTabWidget->currentTempFolderWidget();
    target = group ? group->folderByName(targetFolder) : nullptr;
    // The copy is already stored at this point. If the page cannot be found any more, only the
    // tile is left out, and the method still returns true.
    if (target) {
        Card *tile = target->addCard(newName, source.cardSize, source.databaseName, source.frontScreenShot,
                                     source.backScreenShot, false);
        focusCardLater(tile);
        if (source.folderName == targetFolder)
            qDebug() << targetFolder + QStringLiteral(":pasteCopyCardFromDesign");
    }
    // The "All" page gets a tile of its own. placeNewCard() is given the folder and not the card,
    // so it has to come directly after addCard().
    if (CardFolder *all = group ? group->folderByName(allFolders) : nullptr) {
        all->addCard(newName, source.cardSize, source.databaseName, source.frontScreenShot, source.backScreenShot,
                     false);
        all->placeNewCard(targetFolder);
    }
    // Describes the new card for the caller: the target folder and the new name, with the
    // remaining fields taken from the source.
    pasted = source;
    pasted.folderName = targetFolder;
    pasted.cardName = newName;
    return true;
}

// Adds the tiles for a card that has already been pasted, in the user template group of this page.
// It opens no dialog and does not call copyCardInStore(). If the group or the folder page is
// missing, nothing is added, not even on the "All" page.
void PickupCard::pasteCardTile(const ClipboardCard &pasted)
{
    TempFolderWidget *group = m_folderTabWidget->tempFolderWidgetByName(Tools::userTemplateFolderName());
    if (!group)
        return;
    CardFolder *page = group->folderByName(pasted.folderName);
    if (!page)
        return;
    page->addCard(pasted.cardName, pasted.cardSize, pasted.databaseName, pasted.frontScreenShot,
                  pasted.backScreenShot, false);
    if (CardFolder *all = group->folderByName(allFolders)) {
        all->addCard(pasted.cardName, pasted.cardSize, pasted.databaseName, pasted.frontScreenShot,
                     pasted.backScreenShot, false);
        all->placeNewCard(pasted.folderName);
    }
}

// Moves the tile of a cut card between folders, which may lie in different groups. Both pages must
// be found before anything changes; otherwise the card could lose its old tile without getting a
// new one, or end up with two. With quiet set the new tile is not focused.
void PickupCard::moveCutCard(const ClipboardCard &from, const ClipboardCard &to, bool quiet)
{
    TempFolderWidget *toGroup = m_folderTabWidget->tempFolderWidgetByName(to.templateName);
    TempFolderWidget *fromGroup = m_folderTabWidget->tempFolderWidgetByName(from.templateName);
    CardFolder *destination = toGroup ? toGroup->folderByName(to.folderName) : nullptr;
    CardFolder *source = fromGroup ? fromGroup->folderByName(from.folderName) : nullptr;
    if (!destination || !source)
        return;
    Card *tile = destination->addCard(to.cardName, to.cardSize, to.databaseName, to.frontScreenShot,
                                      to.backScreenShot, false);
    if (!quiet)
        focusCardLater(tile);
    // Runs before the new tile enters the "All" page. deleteCard() clears that page too, by card
    // and folder name, so a tile added earlier could be taken for the old one.
    deleteCard(from.templateName, from.folderName, from.cardName);
    // toGroup needs no further test: a destination page was found through it above.
    if (CardFolder *all = toGroup->folderByName(allFolders)) {
        all->addCard(to.cardName, to.cardSize, to.databaseName, to.frontScreenShot, to.backScreenShot, false);
        all->placeNewCard(to.folderName);
    }
}

// Takes the card's tiles off the folder page, the "All" page and, in mode 0, the history panel.
// The steps are independent of each other: a missing folder page does not stop the other two. An
// unknown group ends the call before the history is reached.
void PickupCard::deleteCard(const QString &templateName, const QString &folderName, const QString &cardName)
{
    TempFolderWidget *group = m_folderTabWidget->tempFolderWidgetByName(templateName);
    if (!group)
        return;
    qDebug() << ":Delete card: deleteCard ptrFolder";
    if (CardFolder *page = group->folderByName(folderName))
        page->deleteCard(cardName, folderName, false);
    qDebug() << ":Delete card: deleteCard allFolder";
    if (CardFolder *all = group->folderByName(allFolders))
        all->deleteCard(cardName, folderName, true);
    qDebug() << ":Delete card: deleteCard history before";
    if (m_mode == 0 && m_historyRecord && m_historyRecord->hasCard(cardName))
        m_historyRecord->removeCardEntry(cardName);
}

// Pins or unpins a card in the current group. setCardToppingIn() does the same for a group given
// by name, without storing the change.
void PickupCard::setCardTopping(bool topping, const QString &cardName, const QString &folderName)
{
    TempFolderWidget *group = m_folderTabWidget->currentTempFolderWidget();
    if (!group)
        return;
    // The card's own folder page and the "All" page, whichever is shown; the
    // store is told once, by the folder page when there is one.
    CardFolder *own = group->folderByName(folderName);
    CardFolder *all = group->folderByName(allFolders);
    if (own && own != all)
        own->setCardTopping(topping, cardName, folderName);
    if (all) {
        // The last argument says whether this page has to tell the store. With a separate folder
        // page it is false, because that page has just done so; with no folder page, or when the
        // folder is the "All" page itself, it is true.
        all->setCardTopping(topping, cardName, folderName, !own || own == all);
        if (Card *tile = all->findCard(cardName)) {
            tile->setTopping(topping);
            tile->toggle();
        }
    }
}

// Unlike setCardTopping(), this needs the folder page: when it is missing, the "All" page is left
// unchanged as well.
void PickupCard::setCardToppingIn(bool topping, const QString &cardName, const QString &folderName,
                                  const QString &templateName)
{
    TempFolderWidget *group = m_folderTabWidget->tempFolderWidgetByName(templateName);
    CardFolder *page = group ? group->folderByName(folderName) : nullptr;
    if (!page)
        return;
    // The pages of the other list follow a change already stored.
    page->setCardTopping(topping, cardName, folderName, false);
    if (CardFolder *all = group->folderByName(allFolders)) {
        all->setCardTopping(topping, cardName, folderName, false);
        if (Card *tile = page->findCard(cardName)) {
            tile->setTopping(topping);
            tile->toggle();
        }
        if (Card *tile = all->findCard(cardName)) {
            tile->setTopping(topping);
            tile->toggle();
        }
    }
}

// Adds the page for a folder whose row is already stored, so createFolderRecord() has to run
// first. A group that is not loaded yet is left alone.
void PickupCard::createFolder(const QString &templateName, const QString &folderName)
{
    TempFolderWidget *group = m_folderTabWidget->tempFolderWidgetByName(templateName);
    if (!group || !group->isLoaded())
        return;
    BaseDictionary record;
    {
        std::unique_ptr<FolderService> folders(createFolderService());
        record = folders->folderByName(folderName);
    }
    // A folder whose row is missing (its insert failed) gets no page.
    if (record.id() == -1)
        return;
    CardFolder *page = group->createFolderPage(folderName);
    group->setCurrentFolder(page);
    // The record goes to the new page and to the "All" page, so that both know the folder.
    page->appendFolderRecord(record);
    if (CardFolder *all = group->folderByName(allFolders))
        all->appendFolderRecord(record);
}

// Removes the folder's page and, on request, reads the history again, as its entries may refer to
// cards of that folder. The request has no effect in mode 1, where there is no history panel.
void PickupCard::deleteFolder(const QString &templateName, const QString &folderName, bool refreshHistory)
{
    m_folderTabWidget->removeFolder(templateName, folderName);
    if (refreshHistory && m_historyRecord) {
        m_historyRecord->refresh();
        // When the refresh leaves no tiles, the panel is cleared completely and built again from
        // the empty state.
        if (m_historyRecord->tileCount() == 0) {
            m_historyRecord->clearAll();
            m_historyRecord->refresh();
        }
    }
}

// Renames the page first, because the tiles are then reached through the new name. Each tile on
// the page gets the new folder name, and a history entry for its card follows. For a card "X"
// moving from folder "A" to "B", the entry changes from "X" in "A" to "X" in "B", while template
// and card name stay the same.
void PickupCard::renameFolder(const QString &templateName, const QString &oldName, const QString &newName)
{
    m_folderTabWidget->renameFolder(templateName, oldName, newName);
    TempFolderWidget *group = m_folderTabWidget->tempFolderWidgetByName(templateName);
    CardFolder *page = group ? group->folderByName(newName) : nullptr;
    if (!page)
        return;
    for (Card *tile : page->cards()) {
        tile->setFolderName(newName);
        if (m_historyRecord && m_historyRecord->hasCard(tile->cardName()))
            m_historyRecord->updateCardEntry(templateName, tile->cardName(), oldName, templateName, tile->cardName(),
                                             newName);
    }
}

void PickupCard::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

// A QWidget subclass does not paint its style sheet background by itself. Drawing PE_Widget
// through the style does it, and the opaque paint attribute set in the constructor relies on this
// fill.
void PickupCard::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
