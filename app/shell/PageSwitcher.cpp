#include "shell/PageSwitcher.h"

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

PageSwitcher::PageSwitcher(EventChannel &channel)
    : QObject(&channel)
    , m_channel(channel)
{
}

// ----------------------------------------------------------------- switching

void PageSwitcher::onNavigationTextChanged(QString objectName)
{
    if (m_channel.m_ptrNavigationBar->previousNavigation() == kDatabaseKey && m_channel.m_ptrSubTabBar
        && m_channel.m_ptrSubTabBar->currentIndex() == 0)
        m_channel.m_ptrInfoWidget->confirmLeave();
    if (objectName == kPrintKey)
        showPrintPage();
    else if (objectName == kDesignKey)
        showDesignPage();
    else if (objectName == kDatabaseKey)
        showDatabasePage();
    else if (objectName == kSettingsKey)
        showSettingsPage();
    else if (objectName == kHelpKey)
        m_channel.onOpenInstructionBook();
}

void PageSwitcher::showPrintPage()
{
    if (m_channel.m_ptrPrintTab->currentIndex() == 0) {
        onPrintHomeTabClicked();
        return;
    }
    m_channel.m_ptrDesignTab->hide();
    m_channel.m_ptrPrintTab->show();
    m_channel.m_ptrPrintBarWidget->show();
    m_channel.m_ptrTitle->setPageMode(1);
    m_channel.m_ptrMainWidget->setCurrentPage(0);
    m_channel.m_ptrCardPrintWidget->switchPage(1);
    onPrintTabClicked(m_channel.m_ptrPrintTab->tabText(m_channel.m_ptrPrintTab->currentIndex()));
}

void PageSwitcher::showDesignPage()
{
    m_channel.m_ptrToolBar->show();
    m_channel.m_ptrDesignTab->show();
    m_channel.m_ptrPrintBarWidget->hide();
    if (m_channel.m_ptrDesignTab->currentIndex() != 0) {
        m_channel.m_ptrPrintTab->hide();
        m_channel.m_ptrTitle->setPageMode(3);
        m_channel.m_ptrToolBar->setCurrentPage(1);
        m_channel.m_ptrCardManagementWidget->switchPage(1);
        m_channel.m_ptrMainWidget->setCurrentPage(1);
    } else {
        onDesignHomeTabClicked();
    }
}

void PageSwitcher::showDatabasePage()
{
    m_channel.m_ptrDesignTab->hide();
    m_channel.m_ptrPrintBarWidget->hide();
    m_channel.m_ptrTitle->setPageMode(4);
    m_channel.m_ptrToolBar->show();
    m_channel.m_ptrPrintTab->hide();
    m_channel.m_ptrToolBar->setCurrentPage(3);
    m_channel.m_ptrMainWidget->setCurrentPage(2);
    m_channel.m_ptrReportSearchDialog->reset(true);
}

void PageSwitcher::showSettingsPage()
{
    m_channel.m_ptrDesignTab->hide();
    m_channel.m_ptrPrintTab->hide();
    m_channel.m_ptrPrintBarWidget->hide();
    m_channel.m_ptrTitle->setPageMode(5);
    m_channel.m_ptrToolBar->show();
    m_channel.m_ptrMainWidget->setCurrentPage(3);
    m_channel.m_ptrToolBar->setCurrentPage(4);
}

void PageSwitcher::onPrintHomeTabClicked()
{
    int mode = 0;
    if (m_channel.m_ptrPrintTab->currentIndex() != 0) {
        m_channel.m_ptrToolBar->show();
        mode = 1;
    } else {
        m_channel.m_ptrToolBar->hide();
    }
    m_channel.m_ptrTitle->setPageMode(mode);
    m_channel.m_ptrDesignTab->hide();
    m_channel.m_ptrPrintTab->show();
    m_channel.m_ptrPrintBarWidget->hide();
    m_channel.m_ptrPrintTab->showHomeTab();
    m_channel.m_ptrMainWidget->setCurrentPage(0);
    m_channel.m_ptrCardPrintWidget->switchPage(0);
}

void PageSwitcher::onDesignHomeTabClicked()
{
    if (m_channel.m_ptrDesignTab->currentIndex() != 0) {
        m_channel.m_ptrToolBar->setCurrentPage(1);
        m_channel.m_ptrTitle->setPageMode(3);
    } else {
        m_channel.m_ptrTitle->setPageMode(2);
        m_channel.m_ptrToolBar->setCurrentPage(0);
    }
    m_channel.m_ptrPrintTab->hide();
    m_channel.m_ptrDesignTab->show();
    m_channel.m_ptrDesignTab->showHomeTab();
    m_channel.m_ptrMainWidget->setCurrentPage(1);
    m_channel.m_ptrCardManagementWidget->switchPage(0);
}

void PageSwitcher::onPrintTabClicked(const QString &card)
{
    m_channel.m_ptrTitle->setPageMode(1);
    m_channel.m_ptrToolBar->hide();
    m_channel.m_ptrPrintBarWidget->show();
    m_channel.m_ptrMainWidget->setCurrentPage(0);
    if (!m_channel.m_ptrPrintTab->containsCard(card))
        return;
    m_channel.m_ptrPrintTab->setCurrentCardTab(card);
    m_channel.m_ptrCardPrintWidget->switchPage(1);
    m_channel.m_ptrPrintWorkSpace->showCard(card);
    if (CardWidget *widget = m_channel.m_ptrPrintWorkSpace->currentCardWidget())
        widget->switchPrintBarPage(card);
    WorkSpace *front = m_channel.m_ptrPrintWorkSpace->currentFrontWorkSpace();
    if (!front)
        return;
    front->syncRecordCursor();
    if (front->view() && m_channel.m_ptrBottomToolPagePrint)
        m_channel.m_ptrBottomToolPagePrint->setZoomValue(front->view()->zoomValue());
    if (m_channel.m_ptrPropertyBarPrint) {
        m_channel.m_ptrPropertyBarPrint->setWorkSpace(front, m_channel.m_printCardLayers.value(card), false);
        m_channel.m_ptrPropertyBarPrint->setDataSource(front->externalSource(), front->isLocalDb());
    }
    if (auto *bottom = qobject_cast<BottomToolPagePrint *>(m_channel.m_ptrBottomToolPagePrint))
        bottom->setSaveButtonVisible(isUserTemplateFolderName(front->cardName()));
    m_channel.m_print->setPrinterSource(front);
    // The panel lists this card's table, or the one picked for it.
    if (m_channel.m_ptrPrinterProcess)
        m_channel.m_ptrPrinterProcess->setPrinter(front->cardType());
}

void PageSwitcher::onDesignTabClicked(const QString &card)
{
    m_channel.m_ptrTitle->setPageMode(3);
    m_channel.m_ptrToolBar->show();
    m_channel.m_ptrToolBar->setCurrentPage(1);
    m_channel.m_ptrMainWidget->setCurrentPage(1);
    if (!m_channel.m_ptrDesignTab->containsCard(card)) {
        qDebug() << "design tab of a card not open:" << card;
        return;
    }
    m_channel.m_ptrDesignTab->setCurrentCardTab(card);
    m_channel.m_ptrCardManagementWidget->switchPage(1);
    m_channel.m_ptrDesignWorkSpace->showCard(card);
    WorkSpace *space = m_channel.m_ptrDesignWorkSpace->currentWorkSpace();
    if (!space)
        return;
    space->syncRecordCursor();
    m_channel.m_print->setPrinterSource(space);
    updateUhfToolState(space);
}

void PageSwitcher::activatePrintTab(const QString &card)
{
    m_channel.m_ptrTitle->setPageMode(1);
    m_channel.m_ptrToolBar->hide();
    m_channel.m_ptrMainWidget->setCurrentPage(0);
    if (!m_channel.m_ptrPrintTab->containsCard(card))
        return;
    m_channel.m_ptrPrintTab->setCurrentCardTab(card);
    m_channel.m_ptrCardPrintWidget->switchPage(1);
    m_channel.m_ptrPrintWorkSpace->showCard(card);
}

void PageSwitcher::updateUhfToolState(WorkSpace *space)
{
    if (!space || !space->cardType())
        return;
    m_channel.m_ptrToolBar->cardDesign->setToolBarEnabled(space->cardType()->uhfRfidItem() == nullptr);
}

void PageSwitcher::onFolderTabClicked(int index)
{
    if (index < m_channel.m_ptrDesignFolderTabWidget->count())
        m_channel.m_ptrDesignFolderTabWidget->setCurrentIndex(index);
    const QString text = m_channel.m_ptrDesignFolderTabWidget->tabText(index);
    if (text == QStringLiteral("User template") || text == QStringLiteral("用户模板")
        || text == QStringLiteral("ユーザーテンプレート"))
        m_channel.m_ptrToolBar->cardManagementHead->showUserTemplateSections();
    else
        m_channel.m_ptrToolBar->cardManagementHead->showSystemTemplateSections();
}

void PageSwitcher::onDbHomeTabClicked(const QString &title)
{
    Q_UNUSED(title)
    if (m_channel.m_ptrSubTabBar)
        m_channel.m_ptrSubTabBar->showHomeTab();
    m_channel.m_ptrBrowseWidget->setCurrentIndex(0);
    m_channel.m_ptrToolBar->clientsInfoEdit->showLocalSections();
}

void PageSwitcher::onDbTabClicked(const QString &title)
{
    if (!m_channel.m_ptrSubTabBar)
        return;
    if (m_channel.m_ptrSubTabBar->containsTable(title)) {
        m_channel.m_ptrSubTabBar->setCurrentTableTab(title);
        m_channel.m_ptrBrowseWidget->showConnection(title);
    } else {
        m_channel.m_ptrSubTabBar->addTableTab(title, kTableIcon);
    }
    m_channel.m_ptrToolBar->clientsInfoEdit->showExternalSections();
}
