#include "shell/CardStoreActions.h"

#include "cards/Card.h"
#include "cards/CardFolder.h"
#include "cards/ClipboardCard.h"
#include "cards/FolderTabWidget.h"
#include "cards/HistoryRecord.h"
#include "cards/PickupCard.h"
#include "cards/TempFolderWidget.h"
#include "common/dialogs/TipsDialog.h"
#include "common/tools/Tools.h"
#include "database/local/CardDetailRecord.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "documents/FileDataStreamHandle.h"
#include "documents/XmlDatabaseSource.h"
#include "shell/ChannelShared.h"
#include "shell/KitFileDialogProvider.h"
#include "shell/NavigationBar.h"
#include "shell/ParentTabBar.h"

#include <QDebug>
#include <QFileInfo>
#include <QPixmap>

#include <memory>

using namespace channel;

namespace {

const char kNoCardFolder[] =
    QT_TRANSLATE_NOOP("EventChannel", "There is no card folder currently.\nPlease create a new card folder.");

std::unique_ptr<FileDataStreamHandle> newFileHandle()
{
    auto handle = std::make_unique<FileDataStreamHandle>();
    handle->setDialogProvider(std::make_unique<KitFileDialogProvider>());
    return handle;
}

void fadeTip(int kind, const QString &text)
{
    TipsDialog tip(kind, text);
    tip.setAttribute(Qt::WA_ShowModal);
    tip.startFadeAnimation();
    tip.exec();
}

} // namespace

CardStoreActions::CardStoreActions(const Pages &pages, QObject *parent)
    : QObject(parent)
    , m_pages(pages)
{
}

bool CardStoreActions::refuseIfCardOpen(const QString &card)
{
    if (!m_pages.designTab->containsCard(card) && !m_pages.printTab->containsCard(card))
        return false;
    showMessageDialog(
        QObject::tr("The operation could not be completed. \nBecause the %1 card is opening.").arg(card),
        QString(), Tips, false, 416, 188);
    return true;
}

BaseDictionaryRecord CardStoreActions::cardFolderRecord(const QString &card)
{
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    const int folderId = cards->folderIdOfCard(card);
    std::unique_ptr<FolderService> folders(createFolderService());
    return folders->folderById(folderId);
}

bool CardStoreActions::deleteCardFromDb(QString folder, QString card, bool isTopping)
{
    Q_UNUSED(folder)
    Q_UNUSED(isTopping)
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    return cards->deleteCard(card);
}

bool CardStoreActions::renameCardFromDb(QString oldCard, QString newCard)
{
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    return cards->renameCard(oldCard, newCard);
}

bool CardStoreActions::pasteCutCardFromDb(QString cardName)
{
    BaseDictionaryRecord record;
    if (TempFolderWidget *group = m_pages.designFolderTabWidget->currentTempFolderWidget()) {
        if (CardFolder *folder = group->currentFolder()) {
            const QList<BaseDictionary> records = folder->folderRecords();
            if (!records.isEmpty())
                record = records.first();
        }
    }
    std::unique_ptr<CardDetailService> cards(createCardDetailService());
    return cards->moveCardToFolder(record, cardName, false);
}

QString CardStoreActions::realFolderOf(const QString &folder, const QString &card)
{
    if (folder != QLatin1String("All"))
        return folder;
    const BaseDictionaryRecord record = cardFolderRecord(card);
    return record.itemName().isEmpty() ? folder : record.itemName();
}

TempFolderWidget *CardStoreActions::groupWithFolders(const QString &noFolderText)
{
    // A group's folder names leave its "All" page out: none means only "All".
    TempFolderWidget *group = m_pages.designFolderTabWidget->currentTempFolderWidget();
    if (!group)
        return nullptr;
    if (group->folderNames().isEmpty()) {
        showMessageDialog(noFolderText, QString(), Tips, false, 416, 188);
        return nullptr;
    }
    return group;
}

// --------------------------------------------------------- import and export

void CardStoreActions::onImportCardRequested()
{
    TempFolderWidget *group = groupWithFolders(tr(kNoCardFolder));
    if (!group)
        return;
    const QString temp = m_pages.designFolderTabWidget->currentTabText();
    QString folder = m_pages.designFolderTabWidget->currentFolderName();
    if (folder == QLatin1String("All")) {
        QStringList names = group->folderNames();
        names.removeAll(QStringLiteral("All"));
        if (names.size() == 1) {
            folder = names.first();
        } else {
            const InputDialogResult chosen =
                showNameInputDialog(QStringLiteral(":/CardManagement/Head/Images/CardManagement_Import.svg"),
                                    tr("Select card folder"), names);
            if (!chosen.accepted || !names.contains(chosen.choiceText))
                return;
            folder = chosen.choiceText;
        }
        if (CardFolder *page = group->folderByName(folder))
            group->setCurrentFolder(page);
    }
    const std::unique_ptr<FileDataStreamHandle> handle = newFileHandle();
    const QStringList paths = handle->selectImportFiles();
    for (const QString &path : paths)
        importCardFile(path, temp, folder, handle.get());
}

QString CardStoreActions::importCardFile(const QString &path, const QString &temp, const QString &folder,
                                     FileDataStreamHandle *handle)
{
    const QString name = QFileInfo(path).completeBaseName();
    handle->setFilePath(path);
    if (handle->filePath().isEmpty())
        return QString();
    if (m_pages.designPickupCard->cardExists(name)) {
        // An open card is never replaced under its tab.
        if (refuseIfCardOpen(name))
            return QString();
        const bool system = m_pages.designPickupCard->isSystemTemplateCard(name);
        const QString text =
            system ? tr("The same card already exists\n in the system template: %1").arg(name)
                   : tr("The same card already exists: %1").arg(name);
        const int answer = askReplaceOrRename(text, !system);
        if (answer == 0 && !system) {
            const QString stored = cardFolderRecord(name).itemName();
            return importReplacingCard(temp, folder, name, folder == stored, stored, handle) ? name
                                                                                             : QString();
        }
        if (answer == 3)
            return importCardUnderNewName(temp, folder, name, handle);
        return QString();
    }
    if (!handle->importCard(temp, folder, name, 5))
        return QString();
    addImportedCardTiles(temp, folder, name);
    return name;
}

bool CardStoreActions::importReplacingCard(const QString &temp, const QString &folder, const QString &name,
                                           bool sameFolder, const QString &oldFolder,
                                           FileDataStreamHandle *handle)
{
    const int mode = sameFolder ? 1 : 2;
    if (!handle->importCard(temp, folder, name, mode))
        return false;
    if (mode == 1) {
        refreshCardTiles(temp, folder, name);
        return true;
    }
    m_pages.designPickupCard->deleteCard(temp, oldFolder, name);
    m_pages.printPickupCard->deleteCard(temp, oldFolder, name);
    addImportedCardTiles(temp, folder, name);
    return true;
}

QString CardStoreActions::importCardUnderNewName(const QString &temp, const QString &folder,
                                                 const QString &name, FileDataStreamHandle *handle)
{
    for (;;) {
        const EDIT_DLG_DATA answer =
            showColumnEditDialog(QStringLiteral(":/CardManagement/Head/Images/CardManagement_RenameCard.svg"),
                                 tr("Card Name"), tr("Rename Card"), name, false, QStringList());
        if (!answer.accepted)
            return QString();
        const QString newName = answer.text;
        if (newName.isEmpty()) {
            showMessageDialog(tr("Failed to rename card!"),
                              tr("Card name should contain Chinese characters, \nEnglish letters, Digits, "
                                 "underline only, \nand not be empty!"),
                              Warning, false, 416, 188);
            continue;
        }
        if (m_pages.designPickupCard->cardExists(newName)) {
            showMessageDialog(tr("%1 already exists.").arg(newName), QString(), Tips, false, 416, 188);
            continue;
        }
        if (handle->importCard(temp, folder, newName, 3)) {
            addImportedCardTiles(temp, folder, newName);
            return newName;
        }
    }
}

void CardStoreActions::addImportedCardTiles(const QString &temp, const QString &folder, const QString &card)
{
    addCardTiles(temp, folder, card, true);
}

void CardStoreActions::onExportCardRequested()
{
    TempFolderWidget *group = groupWithFolders(tr(kNoCardFolder));
    if (!group)
        return;
    CardFolder *page = group->currentFolder();
    if (!page)
        return;
    QList<Card *> tiles = page->markedCards();
    if (tiles.isEmpty() && page->checkedCard())
        tiles << page->checkedCard();
    if (tiles.isEmpty()) {
        fadeTip(1, tr("Please select card"));
        return;
    }
    QStringList names;
    for (Card *tile : qAsConst(tiles)) {
        m_pages.designPickupCard->ensureCardVisible(tile);
        names << tile->cardName();
    }
    if (newFileHandle()->exportCards(names))
        fadeTip(2, tr("Exported successfully"));
    else
        showMessageDialog(tr("Card export failed."),
                          tr("Please select the target Card and then \nclick export."), Warning, false, 416,
                          188);
}

void CardStoreActions::onExportFolderRequested()
{
    const QString user = Tools::userTemplateFolderName();
    const QString system = Tools::systemTemplateFolderName();
    const InputDialogResult chosen =
        showNameInputDialog(QStringLiteral(":/CardManagement/Head/Images/CardManagement_Export.svg"),
                            tr("Please choose the exported folder"), {user, system, tr("All")});
    if (!chosen.accepted)
        return;
    const QString code = chosen.choiceText == user     ? QStringLiteral("003")
                         : chosen.choiceText == system ? QStringLiteral("002")
                                                       : QStringLiteral("001");
    newFileHandle()->exportFolder(code);
}

// ------------------------------------------------------- folders and pinning

bool CardStoreActions::verifyFolderName(EDIT_DLG_DATA dlgData)
{
    struct Reserved
    {
        QStringList names;
        const char *message;
    };
    static const Reserved rows[] = {
        {{QString()}, QT_TRANSLATE_NOOP("EventChannel", "Folder name must not be empty.")},
        {{QStringLiteral("All"), QStringLiteral("全部")},
         QT_TRANSLATE_NOOP("EventChannel", "Folder cannot be named all.")},
        {{QStringLiteral("User Template"), QStringLiteral("ユーザーテンプレート"),
          QStringLiteral("用户模板")},
         QT_TRANSLATE_NOOP("EventChannel", "Folder cannot be named User Template.")},
        {{QStringLiteral("System Template"), QStringLiteral("システムテンプレート"),
          QStringLiteral("系统模板")},
         QT_TRANSLATE_NOOP("EventChannel", "Folder cannot be named System Template.")},
    };
    const QString name = dlgData.text;
    for (const Reserved &row : rows) {
        const bool hit = row.names.first().isNull() ? name.isEmpty() : row.names.contains(name);
        if (hit) {
            showMessageDialog(tr(row.message), QString(), Warning, false, 416, 188);
            return false;
        }
    }
    return true;
}

void CardStoreActions::onCreateNewFolderRequested()
{
    for (;;) {
        const EDIT_DLG_DATA answer =
            showColumnEditDialog(QStringLiteral(":/CardManagement/Head/Images/CardManagement_NewFolder.svg"),
                                 tr("Folder Name"), tr("Create folder"), QString(), false, QStringList());
        if (!answer.accepted)
            return;
        if (!verifyFolderName(answer))
            continue;
        // True when a folder of that name is already there.
        if (m_pages.designPickupCard->createFolderRecord(answer.text)) {
            showMessageDialog(tr("Folder name already exist."), QString(), Warning, false, 416, 188);
            continue;
        }
        const QString temp = m_pages.designFolderTabWidget->currentTabText();
        m_pages.designPickupCard->createFolder(temp, answer.text);
        m_pages.printPickupCard->createFolder(temp, answer.text);
        return;
    }
}

bool CardStoreActions::folderHasOpenCard(CardFolder *folder, bool printSide)
{
    if (!folder)
        return false;
    const QStringList cards = (printSide ? m_pages.printTab : m_pages.designTab)->cardNames();
    for (const QString &tab : cards) {
        QString name = tab;
        if (printSide)
            name.remove(tr("Temp-"));
        if (folder->findChild<QObject *>(name)) {
            showMessageDialog(tr("%1 contains %2 which is opened!").arg(folder->folderName(), name),
                              QString(), Tips, false, 416, 188);
            return true;
        }
    }
    return false;
}

bool CardStoreActions::isFolderInUse(TempFolderWidget *designGroup, TempFolderWidget *printGroup)
{
    const QString name = m_pages.designFolderTabWidget->currentFolderName();
    if (designGroup && folderHasOpenCard(designGroup->folderByName(name), false))
        return true;
    return printGroup && folderHasOpenCard(printGroup->folderByName(name), true);
}

bool CardStoreActions::chooseFolderOfGroup(int indxOfTab, bool rename, TempFolderWidget **designGroup,
                                       TempFolderWidget **printGroup)
{
    TempFolderWidget *current = m_pages.designFolderTabWidget->currentTempFolderWidget();
    if (!current)
        return false;
    if (current->folderNames().isEmpty()) {
        showMessageDialog(tr("There is no card folder currently.\nPlease create a new card folder."),
                          QString(), Tips, false, 416, 188);
        return false;
    }
    *designGroup = m_pages.designFolderTabWidget->tempFolderWidgetAt(indxOfTab);
    if (!*designGroup)
        return false;
    *printGroup = m_pages.printFolderTabWidget->tempFolderWidgetByName((*designGroup)->templateName());
    if (m_pages.designFolderTabWidget->currentFolderName() == QLatin1String("All")) {
        QStringList names = (*designGroup)->folderNames();
        names.removeAll(QStringLiteral("All"));
        const InputDialogResult chosen = showNameInputDialog(
            rename ? QStringLiteral(":/CardManagement/Head/Images/CardManagement_RenameFolder.svg")
                   : QStringLiteral(":/CardManagement/Head/Images/CardManagement_DeleteFolder.svg"),
            rename ? tr("Rename Folder") : tr("Delete folder"), names);
        if (!chosen.accepted || chosen.choiceText.isEmpty())
            return false;
        if (CardFolder *page = (*designGroup)->folderByName(chosen.choiceText))
            (*designGroup)->setCurrentFolder(page);
    }
    return !isFolderInUse(*designGroup, *printGroup);
}

void CardStoreActions::onRenameFolderRequested(int indxOfTab)
{
    TempFolderWidget *group = nullptr;
    TempFolderWidget *printGroup = nullptr;
    if (!chooseFolderOfGroup(indxOfTab, true, &group, &printGroup))
        return;
    const QString oldName = m_pages.designFolderTabWidget->currentFolderName();
    for (;;) {
        const EDIT_DLG_DATA answer = showColumnEditDialog(
            QStringLiteral(":/CardManagement/Head/Images/CardManagement_RenameFolder.svg"), tr("Folder Name"),
            tr("Rename Folder"), oldName, false, QStringList());
        if (!answer.accepted)
            return;
        if (!verifyFolderName(answer))
            continue;
        if (m_pages.designPickupCard->folderExists(answer.text)) {
            showMessageDialog(tr("Folder name already exist."), QString(), Warning, false, 416, 188);
            continue;
        }
        if (onRenameFolderFromDb(oldName, answer.text)) {
            m_pages.designPickupCard->renameFolder(group->templateName(), oldName, answer.text);
            m_pages.printPickupCard->renameFolder(group->templateName(), oldName, answer.text);
        }
        return;
    }
}

void CardStoreActions::onRenameCurrentFolderRequested()
{
    onRenameFolderRequested(m_pages.designFolderTabWidget->currentIndex());
}

bool CardStoreActions::onRenameFolderFromDb(QString oldFolder, QString newFolder)
{
    std::unique_ptr<FolderService> folders(createFolderService());
    return folders->renameFolder(oldFolder, newFolder);
}

void CardStoreActions::onDeleteFolderRequested(int indxOfTab)
{
    TempFolderWidget *group = nullptr;
    TempFolderWidget *printGroup = nullptr;
    if (!chooseFolderOfGroup(indxOfTab, false, &group, &printGroup))
        return;
    const QString folder = m_pages.designFolderTabWidget->currentFolderName();
    if (!showMessageDialog(tr("Delete %1 ?").arg(folder),
                           tr("After deleting the card folder, the card folder \ncannot be recovered!"), Tips,
                           true, 416, 188))
        return;
    if (deleteFolderFromDb(folder)) {
        m_pages.designPickupCard->deleteFolder(group->templateName(), folder, false);
        m_pages.printPickupCard->deleteFolder(group->templateName(), folder, true);
    }
}

void CardStoreActions::onDeleteCurrentFolderRequested()
{
    onDeleteFolderRequested(m_pages.designFolderTabWidget->currentIndex());
}

bool CardStoreActions::deleteFolderFromDb(QString folder)
{
    TempFolderWidget *group = m_pages.designFolderTabWidget->currentTempFolderWidget();
    CardFolder *page = group ? group->folderByName(folder) : nullptr;
    if (!page || page->folderRecords().isEmpty())
        return false; // no record: nothing the store could be asked to delete
    const int id = page->folderRecords().first().id();
    if (id < 0)
        return false;
    std::unique_ptr<FolderService> folders(createFolderService());
    return folders->deleteFolder(id);
}

void CardStoreActions::setTopping(bool topping)
{
    const bool fromDesign = m_pages.navigationBar->currentNavigation() == kDesignKey;
    PickupCard *source = fromDesign ? m_pages.designPickupCard : m_pages.printPickupCard;
    PickupCard *mirror = fromDesign ? m_pages.printPickupCard : m_pages.designPickupCard;
    TempFolderWidget *group = source->folderTabWidget()->currentTempFolderWidget();
    CardFolder *page = group ? group->currentFolder() : nullptr;
    Card *tile = page ? page->checkedCard() : nullptr;
    if (!tile)
        return;
    const QString card = tile->cardName();
    const QString folder = tile->folderName();
    source->setCardTopping(topping, card, folder);
    mirror->setCardToppingIn(topping, card, folder, source->folderTabWidget()->currentTabText());
}

void CardStoreActions::onToppingRequested() { setTopping(true); }

void CardStoreActions::onUnToppingRequested() { setTopping(false); }

void CardStoreActions::synchronizatePrint(bool isTopping, QString card, QString foldername, QString tempname)
{
    m_pages.printPickupCard->setCardToppingIn(isTopping, card, foldername, tempname);
}

void CardStoreActions::synchronizateDesign(bool isTopping, QString card, QString foldername, QString tempname)
{
    m_pages.designPickupCard->setCardToppingIn(isTopping, card, foldername, tempname);
}

// ------------------------------------------------ clipboard, rename, delete

ClipboardCard CardStoreActions::clipboardRecordOf(Card *tile, const QString &folder, bool cut)
{
    ClipboardCard record;
    record.isCut = cut;
    record.templateName = tile->templateName();
    record.folderName = realFolderOf(folder, tile->cardName());
    record.cardName = tile->cardName();
    record.cardSize = tile->cardSize();
    record.databaseName = tile->databaseName();
    record.frontScreenShot = tile->frontScreenShot();
    record.backScreenShot = tile->backScreenShot();
    record.topping = tile->isTopping() ? 1 : 0;
    return record;
}

void CardStoreActions::onCopyCardRequested()
{
    const QString folder = m_pages.designFolderTabWidget->currentFolderName();
    if (folder.isEmpty()) {
        showMessageDialog(tr(kNoCardFolder), QString(), Tips, false, 416, 188);
        return;
    }
    Card *tile = m_pages.designFolderTabWidget->checkedCard();
    if (!tile) {
        fadeTip(1, tr("Please select card"));
        return;
    }
    m_pages.designFolderTabWidget->clearCardSelection();
    m_pages.designPickupCard->setClipboardCard(clipboardRecordOf(tile, folder, false));
    m_pages.designFolderTabWidget->setCardsCheckable(true);
    fadeTip(2, tr("Copied"));
}

void CardStoreActions::onCutCardRequested()
{
    if (m_pages.designFolderTabWidget->currentTabText().isEmpty()) {
        showMessageDialog(tr(kNoCardFolder), QString(), Tips, false, 416, 188);
        return;
    }
    Card *tile = m_pages.designFolderTabWidget->checkedCard();
    if (!tile) {
        fadeTip(1, tr("Please select card"));
        return;
    }
    if (refuseIfCardOpen(tile->cardName()))
        return;
    m_pages.designFolderTabWidget->clearCardSelection();
    tile->setCutDimmed(true);
    m_pages.designPickupCard->setClipboardCard(clipboardRecordOf(tile, tile->folderName(), true));
    m_pages.designFolderTabWidget->setCardsCheckable(true);
}

void CardStoreActions::onPasteCardRequested()
{
    TempFolderWidget *group = groupWithFolders(tr(kNoCardFolder));
    if (!group)
        return;
    const QString target = group->currentFolder() ? group->currentFolder()->folderName() : QString();
    ClipboardCard record = m_pages.designPickupCard->clipboardCard();
    qDebug().noquote() << record.cardName << ":onPasteCardRequested";
    if (target == QLatin1String("All")) {
        showMessageDialog(tr("Please select subfile paste."), QString(), Tips, false, 416, 188);
        return;
    }
    if (record.folderName.isEmpty() || record.cardName.isEmpty())
        return;
    if (record.isCut) {
        if (target == record.folderName) {
            showMessageDialog(tr("Source template name conflicts with destinate."), QString(), Tips, false,
                              416, 188);
            return;
        }
        if (!pasteCutCardFromDb(record.cardName)) {
            showMessageDialog(tr("Paste failed!"), QString(), Tips, false, 416, 188);
            return;
        }
        ClipboardCard moved = record;
        moved.folderName = target;
        m_pages.designPickupCard->moveCutCard(record, moved, false);
        m_pages.printPickupCard->moveCutCard(record, moved, true);
        m_pages.designPickupCard->clearClipboardCard();
        m_pages.designFolderTabWidget->clearCardSelection();
        m_pages.designFolderTabWidget->setCardsCheckable(false);
        return;
    }
    if (m_pages.designPickupCard->pasteCard(record))
        m_pages.printPickupCard->pasteCardTile(m_pages.designPickupCard->clipboardCard());
}

void CardStoreActions::onRenameCardByToolBarRequested()
{
    Card *current = m_pages.designPickupCard->currentCard();
    if (m_pages.designFolderTabWidget->checkedCard() && current)
        renameCard(Tools::userTemplateFolderName(), m_pages.designFolderTabWidget->currentFolderName(),
                   current->cardName());
    else
        fadeTip(1, tr("Please select card"));
}

void CardStoreActions::onRenameCardByQuickBarRequested(QString temp, QString folder, QString card)
{
    if (m_pages.designPickupCard->currentCard())
        renameCard(temp, folder, card);
    else
        fadeTip(1, tr("Please select card"));
}

void CardStoreActions::renameCard(const QString &temp, const QString &folder, const QString &card)
{
    TempFolderWidget *group = m_pages.designFolderTabWidget->tempFolderWidgetByName(temp);
    if (!group || group->folderNames().isEmpty()) {
        showMessageDialog(tr(kNoCardFolder), QString(), Tips, false, 416, 188);
        return;
    }
    if (folder.isEmpty() || card.isEmpty()) {
        fadeTip(1, tr("Please select card"));
        return;
    }
    if (refuseIfCardOpen(card))
        return;
    const QString ownFolder = realFolderOf(folder, card);
    QList<Card *> tiles;
    const auto collect = [&tiles, &card](TempFolderWidget *g, const QString &name) {
        CardFolder *page = g ? g->folderByName(name) : nullptr;
        if (Card *tile = page ? page->findCard(card) : nullptr)
            tiles << tile;
    };
    Card *current = m_pages.designPickupCard->currentCard();
    if (current)
        tiles << current;
    collect(group, folder == QLatin1String("All") ? ownFolder : QStringLiteral("All"));
    TempFolderWidget *printGroup =
        m_pages.printFolderTabWidget->tempFolderWidgetByName(Tools::userTemplateFolderName());
    collect(printGroup, QStringLiteral("All"));
    collect(printGroup, ownFolder);
    if (current)
        m_pages.designPickupCard->ensureCardVisible(current);
    for (;;) {
        const EDIT_DLG_DATA answer =
            showColumnEditDialog(QStringLiteral(":/CardManagement/Head/Images/CardManagement_RenameCard.svg"),
                                 tr("Card Name"), tr("Rename Card"), card, false, QStringList());
        if (!answer.accepted)
            return;
        const QString name = answer.text;
        if (name.isEmpty()) {
            showMessageDialog(tr("Failed to rename card!"),
                              tr("Card name should contain Chinese characters, \nEnglish letters, Digits, "
                                 "underline only, \nand not be empty!"),
                              Warning, false, 416, 188);
            continue;
        }
        if (name == card)
            return;
        if (m_pages.designPickupCard->cardExists(name)) {
            showMessageDialog(tr("%1 already exists.").arg(name), QString(), Tips, false, 416, 188);
            continue;
        }
        if (!renameCardFromDb(card, name)) {
            showMessageDialog(tr("%1 rename failed.").arg(name), QString(), Tips, false, 416, 188);
            return;
        }
        for (Card *tile : qAsConst(tiles))
            tile->setCardName(name);
        if (m_pages.historyRecord)
            m_pages.historyRecord->updateCardEntry(temp, card, folder, temp, name, folder);
        return;
    }
}

void CardStoreActions::onDeleteCardRequested()
{
    TempFolderWidget *group = groupWithFolders(tr(kNoCardFolder));
    if (!group)
        return;
    Card *tile = m_pages.designFolderTabWidget->checkedCard();
    if (!tile) {
        fadeTip(1, tr("Please select card"));
        return;
    }
    if (!showMessageDialog(tr("Delete %1 ?").arg(tile->cardName()),
                           tr("After deleting the card, the card cannot be \nrecovered!"), Tips, true, 416,
                           188))
        return;
    qDebug() << ":Delete card: ShowCard";
    m_pages.designPickupCard->ensureCardVisible(tile);
    const QString card = tile->cardName();
    const QString temp = tile->templateName();
    const bool pinned = tile->isTopping();
    qDebug() << ":Delete card: AllFolder getDictItemName";
    const QString folder = realFolderOf(tile->folderName(), card);
    qDebug() << ":Delete card: Check isCardOpened";
    if (refuseIfCardOpen(card))
        return;
    qDebug() << ":Delete card: setCurrentTempFolderByName";
    m_pages.printPickupCard->showTemplateTab(temp);
    qDebug() << ":Delete card: deleteCardFromDb";
    if (!deleteCardFromDb(folder, card, pinned)) {
        showMessageDialog(tr("Failed to delete!"), QString(), Warning, false, 416, 188);
        return;
    }
    qDebug() << ":Delete card: deleteCardFromUI(design)";
    m_pages.designPickupCard->deleteCard(temp, folder, card);
    qDebug() << ":Delete card: deleteCardFromUI(print)";
    m_pages.printPickupCard->deleteCard(temp, folder, card);
}

// ------------------------------------------------------------- card tiles

void CardStoreActions::addSavedCardTiles(const QString &folder, const QString &card)
{
    addCardTiles(Tools::userTemplateFolderName(), folder, card, false);
}

void CardStoreActions::addCardTiles(const QString &temp, const QString &folder, const QString &card,
                                    bool focusPrint)
{
    XmlDatabaseSource header(card, 0);
    const CardDetailRecord record = header.cardNamesWithDatabase(card);
    const QPixmap front = header.screenShot(record, QStringLiteral("frontScreenShot"));
    const QPixmap back = header.screenShot(record, QStringLiteral("backScreenShot"));
    const QString size = header.cardSize(record);
    const QString db = header.databaseName(record);
    const auto add = [&](PickupCard *list, const QString &name, bool focus) {
        TempFolderWidget *group = list->folderTabWidget()->tempFolderWidgetByName(temp);
        CardFolder *page = group ? group->folderByName(name) : nullptr;
        if (!page)
            return; // a folder the list does not show is skipped
        Card *tile = page->addCard(card, size, db, front, back, false);
        // The "All" page places the new tile among its folder's tiles.
        if (name == QLatin1String("All"))
            page->placeNewCard(folder);
        page->uncheckCard();
        if (focus && tile)
            list->focusCardLater(tile);
    };
    add(m_pages.designPickupCard, QStringLiteral("All"), false);
    if (folder != QLatin1String("All"))
        add(m_pages.designPickupCard, folder, true);
    add(m_pages.printPickupCard, QStringLiteral("All"), false);
    if (folder != QLatin1String("All"))
        add(m_pages.printPickupCard, folder, focusPrint);
}

void CardStoreActions::refreshCardTiles(const QString &temp, const QString &folder, const QString &card)
{
    XmlDatabaseSource header(card, 0);
    const CardDetailRecord record = header.cardNamesWithDatabase(card);
    const QPixmap front = header.screenShot(record, QStringLiteral("frontScreenShot"));
    const QPixmap back = header.screenShot(record, QStringLiteral("backScreenShot"));
    const QString size = header.cardSize(record);
    const QString db = header.databaseName(record);
    for (PickupCard *list : {m_pages.designPickupCard, m_pages.printPickupCard}) {
        TempFolderWidget *group = list->folderTabWidget()->tempFolderWidgetByName(temp);
        if (!group)
            continue;
        for (const QString &name : {QStringLiteral("All"), folder}) {
            CardFolder *page = group->folderByName(name);
            Card *tile = page ? page->findCard(card) : nullptr;
            if (!tile)
                continue;
            tile->updateCard(front, back, db, size);
            page->uncheckCard();
        }
    }
    if (m_pages.historyRecord)
        m_pages.historyRecord->refresh();
}
