/*
 * Turns print commands from the design page, the encoding dialog and the print page into jobs of
 * the printer process. Design-side requests pass through printCurrentDesignCard, which sets the
 * record source first and then the card, while the print page sets only the card. Both paths end
 * in printSpace, where a job that ran steps the card's counters and may then leave an entry in the
 * History.
 */
#include "shell/PrintRequests.h"

#include "cards/HistoryRecord.h"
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
    // The mode that reaches the job follows from encoding alone: onEncodingPrintRequested passes
    // true and onDesignPrintRequested passes false.
    Q_UNUSED(uniquePrintMode)
    if (m_pages.navigationBar->currentNavigation() == kPrintKey) {
        // On the print page the request is raised as the print panel's own signal, so no job is
        // started from here and encoding plays no part.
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
    // Signals of the print page's work space stay blocked until this method returns, so for the
    // whole job as well.
    const QSignalBlocker blocker(m_pages.printWorkSpace);
    WorkSpace *space = m_pages.designWorkSpace->currentWorkSpace();
    if (!space)
        return;
    // The job reads the records of this card's own source and table.
    setPrinterSource(space);
    m_pages.printerProcess->setPrinter(space->cardType());
    printSpace(space, m_pages.designWorkSpace->currentCardType(), m_pages.designWorkSpace->currentCardPath(), true,
               space->currentRecordNumber(), isUniquePrintMode);
}

void PrintRequests::onPrintPagePrintRequested()
{
    WorkSpace *front = m_pages.printWorkSpace->currentFrontWorkSpace();
    PrinterProcess *printer = m_pages.printerProcess;
    if (!front || !printer)
        return;
    // The record source stays as it was last set; only the card is handed over here.
    printer->setPrinter(front->cardType());
    // The panel's start record follows the record on screen.
    const int start = printer->printWidget() ? printer->printWidget()->startRecord() : front->currentRecordNumber();
    printSpace(front, front->cardType(), m_pages.printWorkSpace->currentCardPath(), false, start, false);
}

void PrintRequests::printSpace(WorkSpace *space, CardType *card, const QString &key, bool showDialog, int record,
                               bool uniquePrintMode)
{
    UHFRFIDDialog *uhf = m_pages.rfidSettings ? m_pages.rfidSettings->uhfDialog() : nullptr;
    // Read before the job and the counter step, so that rememberPrinted judges the card as it was
    // when printed.
    const bool saved = space->isSaved();
    // The counters advance only for a job that ran.
    if (m_pages.printerProcess->prepareJob(card, key, showDialog, record, uhf, uniquePrintMode)) {
        space->advanceCounters(m_pages.printerProcess->faceSteps());
        rememberPrinted(space, saved);
    }
}

void PrintRequests::rememberPrinted(WorkSpace *space, bool wasSaved)
{
    // A tile prints the card as saved: a card printed with changes kept
    // nowhere gets none, or it would print something else.
    if (!m_pages.historyRecord || !wasSaved || m_pages.printerProcess->printCount() <= 0)
        return;
    // A card from outside the store is recorded by its path alone, with empty name and folder. A
    // stored card is recorded with all three, and one that is still new gets no entry.
    if (!space->isFromStore())
        m_pages.historyRecord->addRecord(QString(), QString(), space->cardPath());
    else if (!space->isNewCard())
        m_pages.historyRecord->addRecord(space->cardName(), space->cardFolder(), space->cardPath());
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
    // The flag tells the two null sources apart: null with false means no records, null with true
    // means the local database.
    if (space->databaseName().isEmpty())
        m_pages.printerProcess->setDataSource(nullptr, false);
    else if (space->isLocalDb())
        m_pages.printerProcess->setDataSource(nullptr, true);
    else
        m_pages.printerProcess->setDataSource(space->externalSource(), false);
}
