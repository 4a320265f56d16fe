#include "shell/CardStoreActions.h"

#include "shell/CardLifecycle.h"
#include "shell/ChannelShared.h"
#include "shell/MainWidget.h"
#include "shell/NavigationBar.h"
#include "shell/ParentTabBar.h"
#include "shell/SubTabBar.h"
#include "shell/TabPageCardDesign.h"
#include "shell/TabPageSystemSettings.h"
#include "shell/Title.h"
#include "shell/ToolBar.h"
#include "cards/CardFolder.h"
#include "cards/CardManagementWidget.h"
#include "cards/CardPrintWidget.h"
#include "cards/FolderTabWidget.h"
#include "cards/HistoryRecord.h"
#include "cards/PickupCard.h"
#include "cards/TabPageCardManagementHead.h"
#include "cards/TemplateNames.h"
#include "cards/TempFolderWidget.h"
#include "clientinfo/browser/BrowseWidget.h"
#include "clientinfo/browser/InfoBrowseWidget.h"
#include "clientinfo/browser/InfoTabWidget.h"
#include "clientinfo/page/InfoWidget.h"
#include "clientinfo/page/TabPageClientsInfoEdit.h"
#include "clientinfo/tables/InfoTabPage.h"
#include "clientinfo/tables/ReportSearchDialog.h"
#include "clientinfo/chooser/DatabaseConnectDialog.h"
#include "clientinfo/wizard/SqlConnectDialog.h"
#include "common/dialogs/FileDialogs.h"
#include "common/dialogs/SettingsWidget.h"
#include "database/local/CardDetailService.h"
#include "database/local/FolderService.h"
#include "design/document/CardType.h"
#include "design/face/ObjManage.h"
#include "design/view/PrintCanvasView.h"
#include "design/widgets/CardFormatContainer.h"
#include "design/widgets/CardWidget.h"
#include "design/widgets/CardWorkSpace.h"
#include "design/workspace/WorkSpace.h"
#include "encoding/MagStripeBatchDlg.h"
#include "encoding/MagStripeDlg.h"
#include "encoding/NoContactDlg.h"
#include "encoding/RFIDSettings.h"
#include "printing/BottomToolPagePrint.h"
#include "printing/PrintThreadObject.h"
#include "printing/PrintWidget_Print.h"
#include "printing/PrinterProcess.h"
#include "properties/AttributeContainer.h"
#include "binding/CardInfoExpandable.h"
#include "binding/DatabaseInfoExpandable.h"
#include "properties/PropertyBar_Design.h"
#include "properties/PropertyBar_Print.h"
#include "properties/AlignmentBar.h"
#include "properties/BackgroundContainer.h"
#include "properties/ContentOverviewBar.h"
#include "properties/sources/PictureSourceDialogs.h"
#include "properties/sources/SimulatedSignaturePad.h"
#include "encoding/uhf/UHFRFIDDialog.h"
#include "shell/AppEnvironment.h"
#include "shell/HandOver.h"
#include "shell/KitFileDialogProvider.h"
#include "documents/FileDataStreamHandle.h"
#include "cards/Card.h"
#include "common/dialogs/TipsDialog.h"
#include "common/tools/Tools.h"
#include "design/face/Canvas.h"
#include "design/face/Overlayer.h"
#include "documents/XmlDatabaseSource.h"
#include "documents/XmlFileSource.h"
#include "shell/ApplicationInfo.h"
#include "common/dialogs/AboutDialog.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QUrl>


using namespace channel;

CardStoreActions::CardStoreActions(EventChannel &channel)
    : QObject(&channel)
    , m_channel(channel)
{
}

bool CardStoreActions::refuseIfCardOpen(const QString &card)
{
    if (!m_channel.m_ptrDesignTab->containsCard(card) && !m_channel.m_ptrPrintTab->containsCard(card))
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
    if (TempFolderWidget *group = m_channel.m_ptrDesignFolderTabWidget->currentTempFolderWidget()) {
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
    TempFolderWidget *group = m_channel.m_ptrDesignFolderTabWidget->currentTempFolderWidget();
    if (!group)
        return nullptr;
    if (group->folderNames().isEmpty()) {
        showMessageDialog(noFolderText, QString(), Tips, false, 416, 188);
        return nullptr;
    }
    return group;
}

// --------------------------------------------------------- import and export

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
void CardStoreActions::onImportCardRequested()
{
    TempFolderWidget *group = groupWithFolders(EventChannel::tr(kNoCardFolder));
    if (!group)
        return;
    const QString temp = m_channel.m_ptrDesignFolderTabWidget->currentTabText();
    QString folder = m_channel.m_ptrDesignFolderTabWidget->currentFolderName();
    if (folder == QLatin1String("All")) {
        QStringList names = group->folderNames();
        names.removeAll(QStringLiteral("All"));
        if (names.size() == 1) {
            folder = names.first();
        } else {
            const InputDialogResult chosen =
                showNameInputDialog(QStringLiteral(":/CardManagement/Head/Images/CardManagement_Import.svg"),
                                    EventChannel::tr("Select card folder"), names);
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
    if (m_channel.m_ptrDesignPickupCard->cardExists(name)) {
        // An open card is never replaced under its tab.
        if (refuseIfCardOpen(name))
            return QString();
        const bool system = m_channel.m_ptrDesignPickupCard->isSystemTemplateCard(name);
        const QString text =
            system ? EventChannel::tr("The same card already exists\n in the system template: %1").arg(name)
                   : EventChannel::tr("The same card already exists: %1").arg(name);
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
        m_channel.refreshCardTiles(temp, folder, name);
        return true;
    }
    m_channel.m_ptrDesignPickupCard->deleteCard(temp, oldFolder, name);
    m_channel.m_ptrPrintPickupCard->deleteCard(temp, oldFolder, name);
    addImportedCardTiles(temp, folder, name);
    return true;
}

QString CardStoreActions::importCardUnderNewName(const QString &temp, const QString &folder,
                                                 const QString &name, FileDataStreamHandle *handle)
{
    for (;;) {
        const EDIT_DLG_DATA answer = showColumnEditDialog(
            QStringLiteral(":/CardManagement/Head/Images/CardManagement_RenameCard.svg"),
            EventChannel::tr("Card Name"), EventChannel::tr("Rename Card"), name, false, QStringList());
        if (!answer.accepted)
            return QString();
        const QString newName = answer.text;
        if (newName.isEmpty()) {
            showMessageDialog(
                EventChannel::tr("Failed to rename card!"),
                EventChannel::tr("Card name should contain Chinese characters, \nEnglish letters, Digits, "
                                 "underline only, \nand not be empty!"),
                Warning, false, 416, 188);
            continue;
        }
        if (m_channel.m_ptrDesignPickupCard->cardExists(newName)) {
            showMessageDialog(EventChannel::tr("%1 already exists.").arg(newName), QString(), Tips, false,
                              416, 188);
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
    m_channel.m_lifecycle->addCardTiles(temp, folder, card, true);
}

void CardStoreActions::onExportCardRequested()
{
    TempFolderWidget *group = groupWithFolders(EventChannel::tr(kNoCardFolder));
    if (!group)
        return;
    CardFolder *page = group->currentFolder();
    if (!page)
        return;
    QList<Card *> tiles = page->markedCards();
    if (tiles.isEmpty() && page->checkedCard())
        tiles << page->checkedCard();
    if (tiles.isEmpty()) {
        fadeTip(1, EventChannel::tr("Please select card"));
        return;
    }
    QStringList names;
    for (Card *tile : qAsConst(tiles)) {
        m_channel.m_ptrDesignPickupCard->ensureCardVisible(tile);
        names << tile->cardName();
    }
    if (newFileHandle()->exportCards(names))
        fadeTip(2, EventChannel::tr("Exported successfully"));
    else
        showMessageDialog(EventChannel::tr("Card export failed."),
                          EventChannel::tr("Please select the target Card and then \nclick export."), Warning,
                          false, 416, 188);
}

void CardStoreActions::onExportFolderRequested()
{
    const QString user = Tools::userTemplateFolderName();
    const QString system = Tools::systemTemplateFolderName();
    const InputDialogResult chosen = showNameInputDialog(
        QStringLiteral(":/CardManagement/Head/Images/CardManagement_Export.svg"),
        EventChannel::tr("Please choose the exported folder"), {user, system, EventChannel::tr("All")});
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
            showMessageDialog(EventChannel::tr(row.message), QString(), Warning, false, 416, 188);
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
                                 EventChannel::tr("Folder Name"), EventChannel::tr("Create folder"),
                                 QString(), false, QStringList());
        if (!answer.accepted)
            return;
        if (!verifyFolderName(answer))
            continue;
        // True when a folder of that name is already there.
        if (m_channel.m_ptrDesignPickupCard->createFolderRecord(answer.text)) {
            showMessageDialog(EventChannel::tr("Folder name already exist."), QString(), Warning, false, 416,
                              188);
            continue;
        }
        const QString temp = m_channel.m_ptrDesignFolderTabWidget->currentTabText();
        m_channel.m_ptrDesignPickupCard->createFolder(temp, answer.text);
        m_channel.m_ptrPrintPickupCard->createFolder(temp, answer.text);
        return;
    }
}

bool CardStoreActions::folderHasOpenCard(CardFolder *folder, bool printSide)
{
    if (!folder)
        return false;
    const QStringList cards = (printSide ? m_channel.m_ptrPrintTab : m_channel.m_ptrDesignTab)->cardNames();
    for (const QString &tab : cards) {
        QString name = tab;
        if (printSide)
            name.remove(EventChannel::tr("Temp-"));
        if (folder->findChild<QObject *>(name)) {
            showMessageDialog(
                EventChannel::tr("%1 contains %2 which is opened!").arg(folder->folderName(), name),
                QString(), Tips, false, 416, 188);
            return true;
        }
    }
    return false;
}

bool CardStoreActions::isFolderInUse(TempFolderWidget *designGroup, TempFolderWidget *printGroup)
{
    const QString name = m_channel.m_ptrDesignFolderTabWidget->currentFolderName();
    if (designGroup && folderHasOpenCard(designGroup->folderByName(name), false))
        return true;
    return printGroup && folderHasOpenCard(printGroup->folderByName(name), true);
}

bool CardStoreActions::chooseFolderOfGroup(int indxOfTab, bool rename, TempFolderWidget **designGroup,
                                       TempFolderWidget **printGroup)
{
    TempFolderWidget *current = m_channel.m_ptrDesignFolderTabWidget->currentTempFolderWidget();
    if (!current)
        return false;
    if (current->folderNames().isEmpty()) {
        showMessageDialog(
            EventChannel::tr("There is no card folder currently.\nPlease create a new card folder."),
            QString(), Tips, false, 416, 188);
        return false;
    }
    *designGroup = m_channel.m_ptrDesignFolderTabWidget->tempFolderWidgetAt(indxOfTab);
    if (!*designGroup)
        return false;
    *printGroup = m_channel.m_ptrPrintFolderTabWidget->tempFolderWidgetByName((*designGroup)->templateName());
    if (m_channel.m_ptrDesignFolderTabWidget->currentFolderName() == QLatin1String("All")) {
        QStringList names = (*designGroup)->folderNames();
        names.removeAll(QStringLiteral("All"));
        const InputDialogResult chosen = showNameInputDialog(
            rename ? QStringLiteral(":/CardManagement/Head/Images/CardManagement_RenameFolder.svg")
                   : QStringLiteral(":/CardManagement/Head/Images/CardManagement_DeleteFolder.svg"),
            rename ? EventChannel::tr("Rename Folder") : EventChannel::tr("Delete folder"), names);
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
    const QString oldName = m_channel.m_ptrDesignFolderTabWidget->currentFolderName();
    for (;;) {
        const EDIT_DLG_DATA answer = showColumnEditDialog(
            QStringLiteral(":/CardManagement/Head/Images/CardManagement_RenameFolder.svg"),
            EventChannel::tr("Folder Name"), EventChannel::tr("Rename Folder"), oldName, false,
            QStringList());
        if (!answer.accepted)
            return;
        if (!verifyFolderName(answer))
            continue;
        if (m_channel.m_ptrDesignPickupCard->folderExists(answer.text)) {
            showMessageDialog(EventChannel::tr("Folder name already exist."), QString(), Warning, false, 416,
                              188);
            continue;
        }
        if (onRenameFolderFromDb(oldName, answer.text)) {
            m_channel.m_ptrDesignPickupCard->renameFolder(group->templateName(), oldName, answer.text);
            m_channel.m_ptrPrintPickupCard->renameFolder(group->templateName(), oldName, answer.text);
        }
        return;
    }
}

void CardStoreActions::onRenameCurrentFolderRequested()
{
    onRenameFolderRequested(m_channel.m_ptrDesignFolderTabWidget->currentIndex());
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
    const QString folder = m_channel.m_ptrDesignFolderTabWidget->currentFolderName();
    if (!showMessageDialog(
            EventChannel::tr("Delete %1 ?").arg(folder),
            EventChannel::tr("After deleting the card folder, the card folder \ncannot be recovered!"), Tips,
            true, 416, 188))
        return;
    if (deleteFolderFromDb(folder)) {
        m_channel.m_ptrDesignPickupCard->deleteFolder(group->templateName(), folder, false);
        m_channel.m_ptrPrintPickupCard->deleteFolder(group->templateName(), folder, true);
    }
}

void CardStoreActions::onDeleteCurrentFolderRequested()
{
    onDeleteFolderRequested(m_channel.m_ptrDesignFolderTabWidget->currentIndex());
}

bool CardStoreActions::deleteFolderFromDb(QString folder)
{
    TempFolderWidget *group = m_channel.m_ptrDesignFolderTabWidget->currentTempFolderWidget();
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
    const bool fromDesign = m_channel.m_ptrNavigationBar->currentNavigation() == kDesignKey;
    PickupCard *source = fromDesign ? m_channel.m_ptrDesignPickupCard : m_channel.m_ptrPrintPickupCard;
    PickupCard *mirror = fromDesign ? m_channel.m_ptrPrintPickupCard : m_channel.m_ptrDesignPickupCard;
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
    m_channel.m_ptrPrintPickupCard->setCardToppingIn(isTopping, card, foldername, tempname);
}

void CardStoreActions::synchronizateDesign(bool isTopping, QString card, QString foldername, QString tempname)
{
    m_channel.m_ptrDesignPickupCard->setCardToppingIn(isTopping, card, foldername, tempname);
}

// ------------------------------------------------ clipboard, rename, delete

namespace {

const char kNoFolder[] =
    QT_TRANSLATE_NOOP("EventChannel", "There is no card folder currently.\nPlease create a new card folder.");

void showTip(int kind, const QString &text)
{
    TipsDialog tip(kind, text);
    tip.setAttribute(Qt::WA_ShowModal);
    tip.startFadeAnimation();
    tip.exec();
}

} // namespace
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
    const QString folder = m_channel.m_ptrDesignFolderTabWidget->currentFolderName();
    if (folder.isEmpty()) {
        showMessageDialog(EventChannel::tr(kNoFolder), QString(), Tips, false, 416, 188);
        return;
    }
    Card *tile = m_channel.m_ptrDesignFolderTabWidget->checkedCard();
    if (!tile) {
        showTip(1, EventChannel::tr("Please select card"));
        return;
    }
    m_channel.m_ptrDesignFolderTabWidget->clearCardSelection();
    m_channel.m_ptrDesignPickupCard->setClipboardCard(clipboardRecordOf(tile, folder, false));
    m_channel.m_ptrDesignFolderTabWidget->setCardsCheckable(true);
    showTip(2, EventChannel::tr("Copied"));
}

void CardStoreActions::onCutCardRequested()
{
    if (m_channel.m_ptrDesignFolderTabWidget->currentTabText().isEmpty()) {
        showMessageDialog(EventChannel::tr(kNoFolder), QString(), Tips, false, 416, 188);
        return;
    }
    Card *tile = m_channel.m_ptrDesignFolderTabWidget->checkedCard();
    if (!tile) {
        showTip(1, EventChannel::tr("Please select card"));
        return;
    }
    if (refuseIfCardOpen(tile->cardName()))
        return;
    m_channel.m_ptrDesignFolderTabWidget->clearCardSelection();
    tile->setCutDimmed(true);
    m_channel.m_ptrDesignPickupCard->setClipboardCard(clipboardRecordOf(tile, tile->folderName(), true));
    m_channel.m_ptrDesignFolderTabWidget->setCardsCheckable(true);
}

void CardStoreActions::onPasteCardRequested()
{
    TempFolderWidget *group = groupWithFolders(EventChannel::tr(kNoFolder));
    if (!group)
        return;
    const QString target = group->currentFolder() ? group->currentFolder()->folderName() : QString();
    ClipboardCard record = m_channel.m_ptrDesignPickupCard->clipboardCard();
    qDebug().noquote() << record.cardName << ":onPasteCardRequested";
    if (target == QLatin1String("All")) {
        showMessageDialog(EventChannel::tr("Please select subfile paste."), QString(), Tips, false, 416, 188);
        return;
    }
    if (record.folderName.isEmpty() || record.cardName.isEmpty())
        return;
    if (record.isCut) {
        if (target == record.folderName) {
            showMessageDialog(EventChannel::tr("Source template name conflicts with destinate."), QString(),
                              Tips, false, 416, 188);
            return;
        }
        if (!pasteCutCardFromDb(record.cardName)) {
            showMessageDialog(EventChannel::tr("Paste failed!"), QString(), Tips, false, 416, 188);
            return;
        }
        ClipboardCard moved = record;
        moved.folderName = target;
        m_channel.m_ptrDesignPickupCard->moveCutCard(record, moved, false);
        m_channel.m_ptrPrintPickupCard->moveCutCard(record, moved, true);
        m_channel.m_ptrDesignPickupCard->clearClipboardCard();
        m_channel.m_ptrDesignFolderTabWidget->clearCardSelection();
        m_channel.m_ptrDesignFolderTabWidget->setCardsCheckable(false);
        return;
    }
    if (m_channel.m_ptrDesignPickupCard->pasteCard(record))
        m_channel.m_ptrPrintPickupCard->pasteCardTile(m_channel.m_ptrDesignPickupCard->clipboardCard());
}

void CardStoreActions::onRenameCardByToolBarRequested()
{
    Card *current = m_channel.m_ptrDesignPickupCard->currentCard();
    if (m_channel.m_ptrDesignFolderTabWidget->checkedCard() && current)
        renameCard(Tools::userTemplateFolderName(), m_channel.m_ptrDesignFolderTabWidget->currentFolderName(),
                   current->cardName());
    else
        showTip(1, EventChannel::tr("Please select card"));
}

void CardStoreActions::onRenameCardByQuickBarRequested(QString temp, QString folder, QString card)
{
    if (m_channel.m_ptrDesignPickupCard->currentCard())
        renameCard(temp, folder, card);
    else
        showTip(1, EventChannel::tr("Please select card"));
}

void CardStoreActions::renameCard(const QString &temp, const QString &folder, const QString &card)
{
    TempFolderWidget *group = m_channel.m_ptrDesignFolderTabWidget->tempFolderWidgetByName(temp);
    if (!group || group->folderNames().isEmpty()) {
        showMessageDialog(EventChannel::tr(kNoFolder), QString(), Tips, false, 416, 188);
        return;
    }
    if (folder.isEmpty() || card.isEmpty()) {
        showTip(1, EventChannel::tr("Please select card"));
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
    Card *current = m_channel.m_ptrDesignPickupCard->currentCard();
    if (current)
        tiles << current;
    collect(group, folder == QLatin1String("All") ? ownFolder : QStringLiteral("All"));
    TempFolderWidget *printGroup =
        m_channel.m_ptrPrintFolderTabWidget->tempFolderWidgetByName(Tools::userTemplateFolderName());
    collect(printGroup, QStringLiteral("All"));
    collect(printGroup, ownFolder);
    if (current)
        m_channel.m_ptrDesignPickupCard->ensureCardVisible(current);
    for (;;) {
        const EDIT_DLG_DATA answer = showColumnEditDialog(
            QStringLiteral(":/CardManagement/Head/Images/CardManagement_RenameCard.svg"),
            EventChannel::tr("Card Name"), EventChannel::tr("Rename Card"), card, false, QStringList());
        if (!answer.accepted)
            return;
        const QString name = answer.text;
        if (name.isEmpty()) {
            showMessageDialog(
                EventChannel::tr("Failed to rename card!"),
                EventChannel::tr("Card name should contain Chinese characters, \nEnglish letters, Digits, "
                                 "underline only, \nand not be empty!"),
                Warning, false, 416, 188);
            continue;
        }
        if (name == card)
            return;
        if (m_channel.m_ptrDesignPickupCard->cardExists(name)) {
            showMessageDialog(EventChannel::tr("%1 already exists.").arg(name), QString(), Tips, false, 416,
                              188);
            continue;
        }
        if (!renameCardFromDb(card, name)) {
            showMessageDialog(EventChannel::tr("%1 rename failed.").arg(name), QString(), Tips, false, 416,
                              188);
            return;
        }
        for (Card *tile : qAsConst(tiles))
            tile->setCardName(name);
        if (m_channel.m_ptrHistoryRecord)
            m_channel.m_ptrHistoryRecord->updateCardEntry(temp, card, folder, temp, name, folder);
        return;
    }
}

void CardStoreActions::onDeleteCardRequested()
{
    TempFolderWidget *group = groupWithFolders(EventChannel::tr(kNoFolder));
    if (!group)
        return;
    Card *tile = m_channel.m_ptrDesignFolderTabWidget->checkedCard();
    if (!tile) {
        showTip(1, EventChannel::tr("Please select card"));
        return;
    }
    if (!showMessageDialog(EventChannel::tr("Delete %1 ?").arg(tile->cardName()),
                           EventChannel::tr("After deleting the card, the card cannot be \nrecovered!"), Tips,
                           true, 416, 188))
        return;
    qDebug() << ":Delete card: ShowCard";
    m_channel.m_ptrDesignPickupCard->ensureCardVisible(tile);
    const QString card = tile->cardName();
    const QString temp = tile->templateName();
    const bool pinned = tile->isTopping();
    qDebug() << ":Delete card: AllFolder getDictItemName";
    const QString folder = realFolderOf(tile->folderName(), card);
    qDebug() << ":Delete card: Check isCardOpened";
    if (refuseIfCardOpen(card))
        return;
    qDebug() << ":Delete card: setCurrentTempFolderByName";
    m_channel.m_ptrPrintPickupCard->showTemplateTab(temp);
    qDebug() << ":Delete card: deleteCardFromDb";
    if (!deleteCardFromDb(folder, card, pinned)) {
        showMessageDialog(EventChannel::tr("Failed to delete!"), QString(), Warning, false, 416, 188);
        return;
    }
    qDebug() << ":Delete card: deleteCardFromUI(design)";
    m_channel.m_ptrDesignPickupCard->deleteCard(temp, folder, card);
    qDebug() << ":Delete card: deleteCardFromUI(print)";
    m_channel.m_ptrPrintPickupCard->deleteCard(temp, folder, card);
}
