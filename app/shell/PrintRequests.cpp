#include "shell/PrintRequests.h"

#include "design/widgets/CardWorkSpace.h"
#include "design/workspace/WorkSpace.h"
#include "encoding/RFIDSettings.h"
#include "printing/PrintWidget_Print.h"
#include "printing/PrinterProcess.h"
#include "shell/ChannelShared.h"
#include "shell/NavigationBar.h"

#include <QSignalBlocker>

using namespace channel;

PrintRequests::PrintRequests(const Pages &pages, QObject *parent)
    : QObject(parent)
    , m_pages(pages)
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
    if (m_pages.navigationBar->currentNavigation() == kPrintKey) {
        if (m_pages.printerProcess && m_pages.printerProcess->printWidget())
            emit m_pages.printerProcess->printWidget()->printRequested();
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
    if (!m_pages.printerProcess)
        return;
    const QSignalBlocker blocker(m_pages.printWorkSpace);
    WorkSpace *space = m_pages.designWorkSpace->currentWorkSpace();
    if (!space)
        return;
    // The job reads the records of this card's own source and table.
    setPrinterSource(space);
    m_pages.printerProcess->setPrinter(space->cardType());
    const int record = space->currentRecordNumber();
    const QString key = m_pages.designWorkSpace->currentCardPath();
    UHFRFIDDialog *uhf = m_pages.rfidSettings ? m_pages.rfidSettings->uhfDialog() : nullptr;
    if (m_pages.printerProcess->prepareJob(m_pages.designWorkSpace->currentCardType(), key, true, record, uhf,
                                           isUniquePrintMode))
        space->advanceCounters(m_pages.printerProcess->faceSteps());
}

void PrintRequests::setNoPrinterSource()
{
    if (m_pages.printerProcess)
        m_pages.printerProcess->setDataSource(nullptr, false);
}

void PrintRequests::setPrinterSource(WorkSpace *space)
{
    if (!m_pages.printerProcess || !space)
        return;
    if (space->databaseName().isEmpty())
        m_pages.printerProcess->setDataSource(nullptr, false);
    else if (space->isLocalDb())
        m_pages.printerProcess->setDataSource(nullptr, true);
    else
        m_pages.printerProcess->setDataSource(space->externalSource(), false);
}
