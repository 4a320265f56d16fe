#include "shell/CardLifecycle.h"

#include "shell/CardStoreActions.h"
#include "shell/DatabaseBinding.h"
#include "shell/PrintRequests.h"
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

CardLifecycle::CardLifecycle(EventChannel &channel)
    : QObject(&channel)
    , m_channel(channel)
{
}

void CardLifecycle::saveAs(WorkSpace *space, const QString &caption)
{
    if (!space)
        return;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString path =
        saveFileDialog(nullptr, caption, m_channel.proposedSaveAsPath(desktop, space->cardPath()),
                       EventChannel::tr("Card File(*.plx)"));
    if (path.isEmpty())
        return;
    space->setFilePath(path);
    space->saveCardToFile();
}

void CardLifecycle::onDesignSaveAsRequested()
{
    saveAs(m_channel.m_ptrDesignWorkSpace->currentWorkSpace(), EventChannel::tr("Save as"));
}

void CardLifecycle::onPrintSaveAsRequested()
{
    saveAs(m_channel.m_ptrPrintWorkSpace->currentFrontWorkSpace(), EventChannel::tr("Save As"));
}

// ----------------------------------------------------------- closing, quit

Save_Dlg_Choices CardLifecycle::onDesignTabClose(QString card)
{
    m_channel.m_ptrNavigationBar->setCurrentNavigation(kDesignKey);
    m_channel.onNavigationTextChanged(kDesignKey);
    m_channel.onDesignTabClicked(card);
    CardWidget *widget = m_channel.m_ptrDesignWorkSpace->findCard(card);
    WorkSpace *space = widget ? widget->designWorkSpace() : nullptr;
    Save_Dlg_Choices answer = DontSave_Choice;
    if (space && !space->isSaved()) {
        switch (askSaveChanges()) {
        case 0:
            // A save that failed or whose name was not given keeps the tab:
            // closing it now would lose the card.
            if (!saveDesignCard())
                return Cancel_Choice;
            answer = Save_Choice;
            break;
        case 1:
            answer = DontSave_Choice;
            break;
        default:
            return Cancel_Choice;
        }
    }
    // The batch dialog lets go of the work space only when the tab goes.
    if (m_channel.m_ptrDesignWorkSpace->rfidSettings() && m_channel.m_ptrRFIDSettings)
        m_channel.m_ptrRFIDSettings->magStripeBatchPage()->detachWorkSpace();
    m_channel.m_ptrDesignTab->removeCardTab(card);
    m_channel.m_ptrDesignWorkSpace->closeCard(card);
    return answer;
}

Save_Dlg_Choices CardLifecycle::onPrintTabClose(QString card)
{
    m_channel.m_ptrNavigationBar->setCurrentNavigation(kPrintKey);
    m_channel.onNavigationTextChanged(kPrintKey);
    m_channel.activatePrintTab(card);
    CardWidget *widget = m_channel.m_ptrPrintWorkSpace->findCard(card);
    WorkSpace *front = widget ? widget->printFrontWorkSpace() : nullptr;
    WorkSpace *back = widget ? widget->printBackWorkSpace() : nullptr;
    Save_Dlg_Choices answer = DontSave_Choice;
    const bool frontChanged = front && !front->isSaved();
    const bool backChanged = back && !back->isSaved();
    if (frontChanged || backChanged) {
        switch (askSaveChanges()) {
        case 0:
            if (!savePrintCard())
                return Cancel_Choice;
            answer = Save_Choice;
            break;
        case 1:
            answer = DontSave_Choice;
            break;
        default:
            return Cancel_Choice;
        }
    }
    m_channel.m_ptrPrintTab->removeCardTab(card);
    m_channel.m_ptrPrintWorkSpace->closeCard(card);
    return answer;
}

bool CardLifecycle::canQuit()
{
    if (m_channel.m_ptrSubTabBar && m_channel.m_ptrNavigationBar->currentNavigation() == kDatabaseKey
        && m_channel.m_ptrSubTabBar->currentIndex() == 0)
        m_channel.m_ptrInfoWidget->confirmLeave();
    const QStringList designCards = m_channel.m_ptrDesignTab->cardNames();
    for (const QString &card : designCards) {
        if (onDesignTabClose(card) == Cancel_Choice)
            return false;
    }
    const QStringList printCards = m_channel.m_ptrPrintTab->cardNames();
    for (const QString &card : printCards) {
        if (onPrintTabClose(card) == Cancel_Choice)
            return false;
    }
    return true;
}

void CardLifecycle::connectDesignSpace(WorkSpace *space)
{
    TabPageCardDesign *designPage = m_channel.m_ptrToolBar->cardDesign;
    connect(designPage, &TabPageCardDesign::toolChanged, space, &WorkSpace::onToolChanged,
            Qt::UniqueConnection);
    connect(space, &WorkSpace::sceneCreateModeExit, designPage, &TabPageCardDesign::backToSelector,
            Qt::UniqueConnection);
    connect(space, &WorkSpace::saveDesignSpaceShortCut, &m_channel, &EventChannel::onDesignSaveRequested,
            Qt::UniqueConnection);
    connect(space, &WorkSpace::printDesignSpaceShortCut, &m_channel, &EventChannel::onDesignPrintRequested,
            Qt::UniqueConnection);
    // The faces ask the work space, which asks the print controller.
    if (m_channel.m_ptrPrinterProcess)
        connect(space, &WorkSpace::currentPrinterResolution, m_channel.m_ptrPrinterProcess,
                &PrinterProcess::printerResolution, Qt::UniqueConnection);
}

AttributeContainer *CardLifecycle::attributesOf(CardWidget *widget) const
{
    return widget && widget->propertyBar() ? widget->propertyBar()->attributeContainer() : nullptr;
}

void CardLifecycle::connectObjectManagers(CardType *type)
{
    if (!type)
        return;
    CardWidget *widget = m_channel.m_ptrDesignWorkSpace->currentCardWidget();
    AttributeContainer *attributes = attributesOf(widget);
    TabPageCardDesign *designPage = m_channel.m_ptrToolBar->cardDesign;
    QList<Canvas *> faces{type->frontCanvas(), type->backCanvas()};
    for (int i = 0; i < type->overlayerIds().size(); ++i)
        faces << type->frontOverlayer(i) << type->backOverlayer(i);
    for (Canvas *face : faces) {
        if (!face || !face->objManage())
            continue;
        if (attributes)
            connect(face->objManage(), &ObjManage::selectedObjChanged, attributes,
                    &AttributeContainer::onSelectedObjChanged, Qt::UniqueConnection);
        connect(face->objManage(), &ObjManage::UHFObjEnableChanged, designPage,
                &TabPageCardDesign::setToolBarEnabled, Qt::UniqueConnection);
    }
}

void CardLifecycle::handToPropertyBar(WorkSpace *space, CardWidget *widget)
{
    if (AttributeContainer *attributes = attributesOf(widget))
        attributes->setWorkSpace(space);
    if (PropertyBar_Design *bar = widget->propertyBar()) {
        if (bar->alignmentBar())
            bar->alignmentBar()->setWorkSpace(space);
        if (bar->backgroundContainer())
            bar->backgroundContainer()->setWorkSpace(space);
        if (bar->contentOverviewBar())
            bar->contentOverviewBar()->setCardType(space->cardType());
    }
    space->setPictureSources(PictureSourceDialogs::withDialogs(PictureSources::standard(),
                                                               SimulatedSignaturePad::systemFactory()));
}

void CardLifecycle::showDesignCard(const QString &temp, const QString &folder, const QString &card,
                                   bool fromStore)
{
    if (m_channel.m_ptrPrintTab->containsCard(card) && onPrintTabClose(card) == Cancel_Choice)
        return;
    m_channel.m_ptrNavigationBar->setCurrentNavigation(kDesignKey);
    m_channel.onNavigationTextChanged(kDesignKey);
    m_channel.m_ptrTitle->setPageMode(3);
    m_channel.m_ptrToolBar->show();
    m_channel.m_ptrToolBar->setCurrentPage(1);
    m_channel.m_ptrMainWidget->setCurrentPage(1);
    m_channel.m_ptrCardManagementWidget->switchPage(1);
    m_channel.m_ptrDesignWorkSpace->showCard(card);
    const QString realFolder = fromStore ? m_channel.m_store->realFolderOf(folder, card) : folder;
    if (m_channel.m_ptrDesignTab->containsCard(card))
        m_channel.m_ptrDesignTab->setCurrentCardTab(card);
    else
        openCard(temp, realFolder, card, fromStore);
}

void CardLifecycle::showPrintCard(const QString &temp, const QString &folder, const QString &card)
{
    if (m_channel.m_ptrDesignTab->containsCard(card) && onDesignTabClose(card) == Cancel_Choice)
        return;
    m_channel.m_ptrNavigationBar->setCurrentNavigation(kPrintKey);
    m_channel.onNavigationTextChanged(kPrintKey);
    m_channel.m_ptrTitle->setPageMode(1);
    m_channel.m_ptrToolBar->hide();
    m_channel.m_ptrMainWidget->setCurrentPage(0);
    m_channel.m_ptrCardPrintWidget->switchPage(1);
    m_channel.m_ptrPrintWorkSpace->showCard(card);
    const QString realFolder = m_channel.m_store->realFolderOf(folder, card);
    if (m_channel.m_ptrPrintTab->containsCard(card))
        m_channel.m_ptrPrintTab->setCurrentCardTab(card);
    else
        openPrintCard(temp, realFolder, card);
    // The navigation above came from the home tab, which hides the print
    // side panel; a card tab is current now, so the panel belongs on screen.
    if (m_channel.m_ptrPrintTab->containsCard(card))
        m_channel.m_ptrPrintBarWidget->show();
}

bool CardLifecycle::openCard(const QString &temp, const QString &folder, const QString &card, bool fromStore)
{
    // The header first: a card that is not there opens no tab.
    bool landscape = true;
    QList<QPair<int, int>> layers;
    if (fromStore) {
        XmlDatabaseSource header(card, 0);
        const CardDetailRecord record = header.cardNamesWithDatabase(card);
        landscape = header.isLandscape(record);
        layers = header.layerNames();
    } else {
        XmlFileSource header(card);
        if (header.fileKind() == 27) {
            showMessageDialog(EventChannel::tr("Read failed"), card, Tips, false, 416, 188);
            return false;
        }
        landscape = header.isLandscape();
        layers = header.layerNames();
    }
    const int index = m_channel.m_ptrDesignWorkSpace->openCard(
        folder, temp, card, landscape, m_channel.m_ptrDesignWorkSpace->rfidSettings());
    m_channel.m_ptrDesignWorkSpace->setCurrentIndex(index);
    WorkSpace *space = m_channel.m_ptrDesignWorkSpace->currentWorkSpace();
    CardWidget *widget = m_channel.m_ptrDesignWorkSpace->currentCardWidget();
    if (!space || !widget)
        return false;
    space->buildLayout(layers);
    space->setFromStore(fromStore);
    space->setCardPath(card);
    if (!space->loadCard()) {
        // Nothing was read: the card's widget goes, no tab is left.
        m_channel.m_ptrDesignWorkSpace->closeCard(card);
        showMessageDialog(EventChannel::tr("Read failed"), card, Tips, false, 416, 188);
        return false;
    }
    {
        const QSignalBlocker blocker(m_channel.m_ptrDesignTab);
        m_channel.m_ptrDesignTab->show();
        m_channel.m_ptrDesignTab->addCardTab(folder, card);
        m_channel.m_ptrDesignTab->setCurrentCardTab(card);
    }
    m_channel.m_ptrCardManagementWidget->switchPage(1);
    if (!fromStore)
        showMessageDialog(EventChannel::tr("Read successfully"), QString(), Tips, false, 416, 188);
    widget->refreshDatabasePanel(space);
    if (CardFormatContainer *format = widget->cardFormatContainer())
        format->refreshLayerStack(false);
    m_channel.updateUhfToolState(space);
    connectDesignSpace(space);

    m_channel.m_binding->bindCardDatabase(space);

    if (space->objManage())
        space->objManage()->setPaintMode(0);
    connectObjectManagers(space->cardType());
    space->setSaved(true);
    handToPropertyBar(space, widget);
    widget->cardSizeChanged();
    widget->orientationChanged();
    widget->dbConnectionChanged();
    if (CardInfoExpandable *panel = widget->cardInfoPanel())
        panel->expand();
    if (m_channel.m_ptrHistoryRecord)
        m_channel.m_ptrHistoryRecord->addRecord(temp, folder, card);
    return true;
}

bool CardLifecycle::openPrintCard(const QString &temp, const QString &folder, const QString &card)
{
    XmlDatabaseSource header(card, 0);
    const CardDetailRecord record = header.cardNamesWithDatabase(card);
    const bool landscape = header.isLandscape(record);
    const QList<QPair<int, int>> layers = header.layerNames();
    const int index = m_channel.m_ptrPrintWorkSpace->openCard(folder, temp, card, landscape,
                                                              m_channel.m_ptrDesignWorkSpace->rfidSettings());
    m_channel.m_ptrPrintWorkSpace->setCurrentIndex(index);
    {
        const QSignalBlocker blocker(m_channel.m_ptrPrintTab);
        m_channel.m_ptrPrintTab->addCardTab(folder, card);
        m_channel.m_ptrPrintTab->setCurrentCardTab(card);
    }
    m_channel.m_ptrCardPrintWidget->switchPage(1);
    if (auto *bottom = qobject_cast<BottomToolPagePrint *>(m_channel.m_ptrBottomToolPagePrint))
        bottom->setSaveButtonVisible(isUserTemplateFolderName(temp));
    WorkSpace *front = m_channel.m_ptrPrintWorkSpace->currentFrontWorkSpace();
    if (!m_channel.setUpPrintWorkSpace(front, true, layers)) {
        // Nothing was read: no empty tab is left, and the operator is told.
        {
            const QSignalBlocker blocker(m_channel.m_ptrPrintTab);
            m_channel.m_ptrPrintTab->removeCardTab(card);
        }
        m_channel.m_ptrPrintWorkSpace->closeCard(card);
        showMessageDialog(EventChannel::tr("Read failed"), card, Tips, false, 416, 188);
        return false;
    }
    m_channel.setUpPrintWorkSpace(m_channel.m_ptrPrintWorkSpace->currentBackWorkSpace(), false, layers,
                                  front);
    m_channel.m_printCardLayers.insert(card, layers);
    if (front) {
        m_channel.m_ptrPropertyBarPrint->setWorkSpace(front, layers, true);
        m_channel.m_ptrPropertyBarPrint->setDataSource(front->externalSource(), front->isLocalDb());
    }
    if (m_channel.m_ptrHistoryRecord)
        m_channel.m_ptrHistoryRecord->addRecord(temp, folder, card);
    return true;
}

QString CardLifecycle::openHandedOverFile(const std::function<void(const QString &)> &received)
{
    QString path;
    if (!readOpenFileHandOver(&path)) {
        showMessageDialog(EventChannel::tr("Temporary file creation failed!"), QString(), Tips, false, 416,
                          188);
        return QString();
    }
    if (path.isEmpty()) {
        showMessageDialog(EventChannel::tr("Card name cannot be empty!"), QString(), Tips, false, 416, 188);
        return QString();
    }
    // The hand-over is consumed before the card opens: the opening may ask
    // questions, and the sender must not wait for them.
    QFile::remove(handOverFilePath());
    if (received)
        received(path);
    showDesignCard(QString(), QString(), path, false);
    return path;
}

void CardLifecycle::onOpenOutSideCardRequested()
{
    const QString path = openFileDialog(nullptr, EventChannel::tr("Open Template"),
                                        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                        EventChannel::tr("Cards File(*.plx)"));
    if (!path.isEmpty())
        showDesignCard(QString(), QString(), path, false);
}

void CardLifecycle::onDesignFromPrintRequested()
{
    WorkSpace *front = m_channel.m_ptrPrintWorkSpace->currentFrontWorkSpace();
    if (!front)
        return;
    const QString card = front->cardPath();
    const QString temp = front->cardName();
    const QString folder = front->cardFolder();
    if (onPrintTabClose(card) == Cancel_Choice)
        return;
    showDesignCard(temp, folder, card, true);
}

// ------------------------------------------------------------- saving cards

bool CardLifecycle::saveDesignCard()
{
    WorkSpace *space = m_channel.m_ptrDesignWorkSpace->currentWorkSpace();
    if (!space)
        return false;
    if (!space->isFromStore())
        return saveCardInPlace(space);
    if (space->isNewCard())
        return createNewCard(space, false);
    if (isUserTemplateFolderName(space->cardName()))
        return saveCardInPlace(space);
    return createNewCard(space, true);
}

void CardLifecycle::onDesignSaveRequested()
{
    saveDesignCard();
}

bool CardLifecycle::createNewCard(WorkSpace *space, bool chooseFolder)
{
    // The name question runs until a free name is given or it is cancelled.
    for (;;) {
        QString folder = space->cardFolder();
        const bool offerFolders = chooseFolder || folder == QLatin1String("All");
        QStringList folders;
        if (offerFolders) {
            if (TempFolderWidget *group = m_channel.m_ptrDesignFolderTabWidget->tempFolderWidgetByName(
                    Tools::userTemplateFolderName()))
                folders = group->folderNames();
        }
        const EDIT_DLG_DATA answer =
            showColumnEditDialog(QStringLiteral(":/CardManagement/Head/Images/CardManagement_RenameCard.svg"),
                                 EventChannel::tr("Card Name"), EventChannel::tr("Create New Card"),
                                 m_channel.m_ptrDesignTab->tabText(m_channel.m_ptrDesignTab->currentIndex()),
                                 offerFolders, folders);
        if (!answer.accepted)
            return false;
        const QString name = answer.text;
        if (name.isEmpty()) {
            showMessageDialog(
                EventChannel::tr("Failed to New Card!"),
                EventChannel::tr(
                    "New Card name should contain Chinese characters, \nEnglish letters, Digits, "
                    "underline only, \nand not be empty!"),
                Warning, false, 416, 188);
            return false;
        }
        if (m_channel.m_ptrDesignPickupCard->cardExists(name)) {
            showMessageDialog(EventChannel::tr("%1 already exists.").arg(name), QString(), Tips, false, 416,
                              188);
            continue;
        }
        if (offerFolders && !answer.choiceText.isEmpty())
            folder = answer.choiceText;

        const QString oldKey = space->cardPath();
        const QString oldFolder = space->cardFolder();
        const QString oldTemp = space->cardName();
        space->setCardFolder(folder);
        space->setCardName(Tools::userTemplateFolderName());
        space->setCardPath(name);
        if (!space->saveCardToStore()) {
            // Nothing was written: the card keeps its name and stays unsaved.
            space->setCardFolder(oldFolder);
            space->setCardName(oldTemp);
            space->setCardPath(oldKey);
            showMessageDialog(EventChannel::tr("Save failed"), QString(), Tips, false, 416, 188);
            return false;
        }
        m_channel.m_ptrDesignTab->renameCardTab(oldKey, name);
        addSavedCardTiles(folder, name);
        space->setSaved(true);
        space->setIsNewCard(false);
        return true;
    }
}

void CardLifecycle::addSavedCardTiles(const QString &folder, const QString &card)
{
    addCardTiles(Tools::userTemplateFolderName(), folder, card, false);
}

void CardLifecycle::addCardTiles(const QString &temp, const QString &folder, const QString &card,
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
    add(m_channel.m_ptrDesignPickupCard, QStringLiteral("All"), false);
    if (folder != QLatin1String("All"))
        add(m_channel.m_ptrDesignPickupCard, folder, true);
    add(m_channel.m_ptrPrintPickupCard, QStringLiteral("All"), false);
    if (folder != QLatin1String("All"))
        add(m_channel.m_ptrPrintPickupCard, folder, focusPrint);
}

bool CardLifecycle::saveCardInPlace(WorkSpace *space)
{
    bool written = false;
    if (space->isFromStore()) {
        written = space->saveCardToStore();
        if (written)
            refreshCardTiles(space->cardName(), space->cardFolder(), space->cardPath());
    } else {
        space->setFilePath(space->cardPath());
        written = space->saveCardToFile();
    }
    if (!written) {
        // The card keeps its changes, so closing it still asks.
        showMessageDialog(EventChannel::tr("Save failed"), QString(), Tips, false, 416, 188);
        return false;
    }
    space->setSaved(true);
    return true;
}

void CardLifecycle::onPrintSaveRequested()
{
    savePrintCard();
}

bool CardLifecycle::savePrintCard()
{
    WorkSpace *front = m_channel.m_ptrPrintWorkSpace->currentFrontWorkSpace();
    if (!front)
        return false;
    if (!isUserTemplateFolderName(front->cardName())) {
        showMessageDialog(EventChannel::tr("Save failed"),
                          EventChannel::tr("System template cannot be changed!"), Tips, false, 416, 188);
        return false;
    }
    if (!front->saveCardToStore()) {
        showMessageDialog(EventChannel::tr("Save failed"), QString(), Tips, false, 416, 188);
        return false;
    }
    refreshCardTiles(front->cardName(), front->cardFolder(), front->cardPath());
    front->setSaved(true);
    if (WorkSpace *back = m_channel.m_ptrPrintWorkSpace->currentBackWorkSpace())
        back->setSaved(true);
    return true;
}

void CardLifecycle::refreshCardTiles(const QString &temp, const QString &folder, const QString &card)
{
    XmlDatabaseSource header(card, 0);
    const CardDetailRecord record = header.cardNamesWithDatabase(card);
    const QPixmap front = header.screenShot(record, QStringLiteral("frontScreenShot"));
    const QPixmap back = header.screenShot(record, QStringLiteral("backScreenShot"));
    const QString size = header.cardSize(record);
    const QString db = header.databaseName(record);
    for (PickupCard *list : {m_channel.m_ptrDesignPickupCard, m_channel.m_ptrPrintPickupCard}) {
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
    if (m_channel.m_ptrHistoryRecord)
        m_channel.m_ptrHistoryRecord->refresh();
}

// ---------------------------------------------------------- closing, close all

void CardLifecycle::closeAllTabs(bool design)
{
    if (!showMessageDialog(EventChannel::tr("Close All Card Labels"),
                           EventChannel::tr("Are You Sure You Want To Continue?"), Tips, true, 416, 188))
        return;
    const QStringList cards = (design ? m_channel.m_ptrDesignTab : m_channel.m_ptrPrintTab)->cardNames();
    for (const QString &card : cards) {
        if (design)
            onDesignTabClose(card);
        else
            onPrintTabClose(card);
    }
}

void CardLifecycle::onPrintTabCloseAll() { closeAllTabs(false); }

void CardLifecycle::onDesignTabCloseAll() { closeAllTabs(true); }
// ------------------------------------------------- new card, size, orientation

QString CardLifecycle::newCardName()
{
    const auto nameOf = [this] {
        return EventChannel::tr("New Card_") + QString::number(m_channel.m_ptrDesignWorkSpace->openCount());
    };
    QString name = nameOf();
    while (m_channel.m_ptrDesignPickupCard->cardExists(name)) {
        m_channel.m_ptrDesignWorkSpace->incrementOpenCount();
        name = nameOf();
    }
    return name;
}

bool CardLifecycle::isCardExists(QString Card)
{
    if (!m_channel.m_ptrDesignPickupCard->cardExists(Card))
        return false;
    showMessageDialog(EventChannel::tr("%1 already exists.").arg(Card), QString(), Tips, false, 416, 188);
    return true;
}

void CardLifecycle::showCardSizeDialog(GenerateCardInfo info, bool isShowByDatabase)
{
    TempFolderWidget *group = m_channel.m_store->groupWithFolders(
        EventChannel::tr("There is no card folder currently.\nPlease create a new card folder."));
    if (!group)
        return;
    NewCardByDefine dialog(true, true);
    dialog.setCardName(newCardName());
    // The dialog asks before it takes a name; true refuses it.
    connect(&dialog, &NewCardByDefine::checkExistName, &m_channel, &EventChannel::isCardExists,
            Qt::DirectConnection);
    connect(&dialog, &NewCardByDefine::onclickedNewOk, this, [this, &dialog, info, isShowByDatabase] {
        QList<QPair<int, Layer_Type>> layers;
        const QList<QPair<int, QString>> chosen = dialog.overlayerSettings();
        const QList<int> types = dialog.overlayerTypeCodes();
        for (int i = 0; i < chosen.size(); ++i)
            layers << qMakePair(chosen.at(i).first,
                                i < types.size() ? types.at(i) : layerTypeOfLetter(chosen.at(i).second));
        const ORIENT_TYPE orientation = dialog.isPortrait() ? ORIENT_PORTRAIT : ORIENT_LANDSCAPE;
        onCreateDesignSpace(dialog.cardSizeMm(), dialog.cardName(), orientation, layers, info,
                            isShowByDatabase);
    });
    m_channel.runDialog(&dialog);
}

void CardLifecycle::onCreateDesignSpace(QSizeF size, QString newName, ORIENT_TYPE orientation,
                                       QList<QPair<int, Layer_Type>> layerTypeList, GenerateCardInfo info,
                                       bool isShowByDatabase)
{
    const QString folder = m_channel.m_ptrDesignFolderTabWidget->currentFolderName();
    const QString temp = m_channel.m_ptrDesignFolderTabWidget->currentTabText();
    m_channel.m_ptrTitle->setPageMode(3);
    m_channel.m_ptrToolBar->show();
    m_channel.m_ptrToolBar->setCurrentPage(1);
    m_channel.m_ptrMainWidget->setCurrentPage(1);
    {
        const QSignalBlocker blocker(m_channel.m_ptrDesignTab);
        m_channel.m_ptrDesignTab->show();
        m_channel.m_ptrDesignTab->addCardTab(folder, newName);
        m_channel.m_ptrDesignTab->setCurrentCardTab(newName);
    }
    m_channel.m_ptrDesignWorkSpace->incrementOpenCount();
    const int index =
        m_channel.m_ptrDesignWorkSpace->openCard(folder, temp, newName, orientation == ORIENT_LANDSCAPE,
                                                 m_channel.m_ptrDesignWorkSpace->rfidSettings());
    m_channel.m_ptrDesignWorkSpace->setCurrentIndex(index);
    m_channel.m_ptrCardManagementWidget->switchPage(1);
    WorkSpace *space = m_channel.m_ptrDesignWorkSpace->currentWorkSpace();
    CardWidget *widget = m_channel.m_ptrDesignWorkSpace->currentCardWidget();
    if (!space || !widget)
        return;
    space->buildLayout(layerTypeList);
    space->setFromStore(true);
    space->setCardPath(newName);
    space->setIsNewCard(true);

    const SQL_INFO &sql = info.databaseInfo;
    if (!isShowByDatabase) {
        space->unbindDatabase();
        m_channel.m_print->setNoPrinterSource();
    } else if (sql.isLocalDB) {
        space->addObjsByLocalDbRowContent(info.tableName, info.faceFields);
        space->bindLocalDatabase(sql);
        if (m_channel.m_ptrPrinterProcess)
            m_channel.m_ptrPrinterProcess->setDataSource(nullptr, true);
    } else if (!m_channel.showExternalDB(sql)) {
        // The failed connection has been reported; the card opens unbound.
        space->unbindDatabase();
        m_channel.m_print->setNoPrinterSource();
    } else {
        space->addObjsByExternalDbRowContent(info.tableName, info.faceFields);
        SqlProtocol *source = m_channel.m_ptrBrowseWidget->sqlProtocolByName(tabNameOf(sql.DB_Name));
        space->bindExternalSource(sql, source);
        if (m_channel.m_ptrPrinterProcess)
            m_channel.m_ptrPrinterProcess->setDataSource(source, false);
    }

    widget->setCardSizeByDefine(size);
    widget->setCardOrientation(orientation);
    widget->refreshDatabasePanel(space);
    if (CardFormatContainer *format = widget->cardFormatContainer())
        format->refreshLayerStack(false);
    widget->cardSizeChanged();
    widget->orientationChanged();
    widget->dbConnectionChanged();

    connectDesignSpace(space);
    if (space->objManage())
        space->objManage()->setPaintMode(0);
    handToPropertyBar(space, widget);
    connectObjectManagers(space->cardType());
    space->setSaved(false);
    m_channel.m_ptrToolBar->cardDesign->setToolBarEnabled(true);
    if (CardInfoExpandable *panel = widget->cardInfoPanel()) {
        if (isShowByDatabase)
            panel->setRecordValue(info.rowCursor);
        panel->expand();
    }
}

void CardLifecycle::onChangedDesignSpace(QSizeF size, ORIENT_TYPE orientation)
{
    CardWidget *widget = m_channel.m_ptrDesignWorkSpace->currentCardWidget();
    if (!widget)
        return;
    widget->setCardSizeByDefine(size);
    widget->setCardOrientation(orientation);
    widget->cardSizeChanged();
    widget->orientationChanged();
    if (WorkSpace *space = m_channel.m_ptrDesignWorkSpace->currentWorkSpace())
        space->setSaved(false);
}

void CardLifecycle::onChangedSizeOrient()
{
    CardType *type = m_channel.m_ptrDesignWorkSpace->currentCardType();
    CardWidget *widget = m_channel.m_ptrDesignWorkSpace->currentCardWidget();
    WorkSpace *space = m_channel.m_ptrDesignWorkSpace->currentWorkSpace();
    if (!type || !widget || !space)
        return;
    NewCardByDefine dialog(type->orientation() == ORIENT_LANDSCAPE, false);
    dialog.setCardSize(type->cardSize());
    QList<QPair<int, QString>> layers;
    for (int i = 0; i < type->overlayerIds().size(); ++i) {
        const int id = type->overlayerIdAt(i);
        if (id == -1)
            continue;
        layers << qMakePair(id, overlayerLetter(type->frontOverlayer(i)));
    }
    dialog.setOverlayerSelection(layers);
    if (m_channel.runDialog(&dialog) != 1)
        return;

    QList<QPair<int, int>> chosen;
    const QList<QPair<int, QString>> settings = dialog.overlayerSettings();
    const QList<int> types = dialog.overlayerTypeCodes();
    for (int i = 0; i < settings.size(); ++i)
        chosen << qMakePair(settings.at(i).first,
                            i < types.size() ? types.at(i) : layerTypeOfLetter(settings.at(i).second));
    type->syncOverlayers(chosen);
    if (CardFormatContainer *format = widget->cardFormatContainer())
        format->refreshLayerStack(true);
    onChangedDesignSpace(dialog.cardSizeMm(), dialog.isPortrait() ? ORIENT_PORTRAIT : ORIENT_LANDSCAPE);
    // Connections are unique and connectCanvas drops its old ones first:
    // layers that were there keep one connection each, new ones get theirs.
    connectObjectManagers(type);
    for (int i = 0; i < type->overlayerIds().size(); ++i) {
        space->connectCanvas(type->frontOverlayer(i));
        space->connectCanvas(type->backOverlayer(i));
    }
}

void CardLifecycle::onGenerateCardFromDbTable(GenerateCardInfo info)
{
    m_channel.m_ptrNavigationBar->setCurrentNavigation(kDesignKey);
    m_channel.onNavigationTextChanged(kDesignKey);
    showCardSizeDialog(info, true);
}
