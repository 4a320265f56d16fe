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

PrintRequests::PrintRequests(EventChannel &channel)
    : QObject(&channel)
    , m_channel(channel)
{
}

// ------------------------------------------------------------- print requests

void PrintRequests::onChooserPrintRequested()
{
    printRequest(false, false);
}

void PrintRequests::onEncodingDialogPrintRequested()
{
    printRequest(true, true);
}

void PrintRequests::printRequest(bool encoding, bool uniquePrintMode)
{
    Q_UNUSED(uniquePrintMode)
    if (m_channel.m_ptrNavigationBar->currentNavigation() == kPrintKey) {
        if (m_channel.m_ptrPrinterProcess && m_channel.m_ptrPrinterProcess->printWidget())
            emit m_channel.m_ptrPrinterProcess->printWidget()->printRequested();
        return;
    }
    if (encoding)
        onEncodingPrintRequested();
    else
        onDesignPrintRequested();
}

void PrintRequests::onDesignPrintRequested()
{
    printCurrentDesignCard(false);
}

void PrintRequests::onEncodingPrintRequested()
{
    printCurrentDesignCard(true);
}

void PrintRequests::printCurrentDesignCard(bool isUniquePrintMode)
{
    if (!m_channel.m_ptrPrinterProcess)
        return;
    const QSignalBlocker blocker(m_channel.m_ptrPrintWorkSpace);
    WorkSpace *space = m_channel.m_ptrDesignWorkSpace->currentWorkSpace();
    if (!space)
        return;
    // The job reads the records of this card's own source and table.
    setPrinterSource(space);
    m_channel.m_ptrPrinterProcess->setPrinter(space->cardType());
    const int record = space->currentRecordNumber();
    const QString key = m_channel.m_ptrDesignWorkSpace->currentCardPath();
    UHFRFIDDialog *uhf = m_channel.m_ptrRFIDSettings ? m_channel.m_ptrRFIDSettings->uhfDialog() : nullptr;
    if (m_channel.m_ptrPrinterProcess->prepareJob(m_channel.m_ptrDesignWorkSpace->currentCardType(), key,
                                                  true, record, uhf, isUniquePrintMode))
        space->advanceCounters(m_channel.m_ptrPrinterProcess->printCount());
}

void PrintRequests::setNoPrinterSource()
{
    if (m_channel.m_ptrPrinterProcess)
        m_channel.m_ptrPrinterProcess->setDataSource(nullptr, false);
}

void PrintRequests::setPrinterSource(WorkSpace *space)
{
    if (!m_channel.m_ptrPrinterProcess || !space)
        return;
    if (space->databaseName().isEmpty())
        m_channel.m_ptrPrinterProcess->setDataSource(nullptr, false);
    else if (space->isLocalDb())
        m_channel.m_ptrPrinterProcess->setDataSource(nullptr, true);
    else
        m_channel.m_ptrPrinterProcess->setDataSource(space->externalSource(), false);
}
