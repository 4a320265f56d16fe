#include "printing/PrinterProcess.h"

#include "clientinfo/employee/UpdateEmpInfoDialog.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/tools/Tools.h"
#include "database/external/SqlProtocol.h"
#include "design/document/CardType.h"
#include "design/document/RecordFailure.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "encoding/uhf/UHFRFIDDialog.h"
#include "printing/BatchPrintMonitorDialog.h"
#include "printing/PrintDialog_Design.h"
#include "printing/PrintLogDialog.h"
#include "printing/PrintRecordCheck.h"
#include "printing/PrintThreadObject.h"
#include "printing/PrintWidget_Print.h"

#include "printspool/PrinterSettings.h"
#include "printspool/Spooler.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixprototype.h"
#include "scenix/scenixtext.h"

#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QSize>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace {
// Qt gives a high-resolution printer 1200 dpi whatever the device does; a
// destination that does not say prints at this.
const int kDefaultResolution = 300;
// Records the barcode question names; the rest are counted.
const int kListedRecords = 10;
} // namespace

PrinterProcess::PrinterProcess(QObject* parent, printspool::Spooler* spooler, printspool::OptionsSheet* sheet)
    : PrintController(parent)
    , m_spooler(spooler ? spooler : printspool::systemSpooler())
{
    m_message = [](const QString& text, const QString& detail, int kind, bool withCancel) {
        // The standard box, taller where a detail (the records a range cannot
        // encode) would be cut off with its question.
        return showMessageDialog(text, detail, kind, withCancel,
                                 messageDialogSizeFor(text, detail, kind, withCancel, QSize(416, 188)));
    };
    m_sourceFailure = [](const QString& headline, const QString& detail) { showSourceFailure(headline, detail); };
    m_now = [] { return QDateTime::currentDateTime(); };
    m_showPrintLog = [](const QString& text) {
        PrintLogDialog dialog(nullptr);
        dialog.setText(text);
        dialog.exec();
    };
    createPrintWidgets(spooler, sheet);
    createPrintThread();
}

PrinterProcess::~PrinterProcess()
{
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    m_worker.reset();
    m_monitor.reset();
    m_empDialog.reset();
    delete m_printWidget.data();
    m_printDialog.reset();
    m_printer.reset();
}

QWidget* PrinterProcess::ownerWidget() const
{
    // The fourth widget up from the controller, or the highest there is.
    QWidget* owner = nullptr;
    int found = 0;
    for (QObject* o = parent(); o && found < 4; o = o->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(o)) {
            owner = widget;
            ++found;
        }
    }
    return owner;
}

void PrinterProcess::createPrintWidgets(printspool::Spooler* spooler, printspool::OptionsSheet* sheet)
{
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    applyPrinterResolution();
    m_printDialog = std::make_unique<PrintDialog_Design>(m_printer.get(), ownerWidget(), spooler, sheet);
    m_printDialog->setParent(nullptr, m_printDialog->windowFlags());
    m_printWidget = new PrintWidget_Print(m_printer.get(), nullptr, spooler);
    m_printWidget->setPrinterMaps(m_printDialog->printerMaps());
    connect(m_printDialog.get(), &PrintDialog_Design::updatePrinterMaps, m_printWidget.data(),
            &PrintWidget_Print::setPrinterMaps);
    connect(m_printWidget.data(), &PrintWidget_Print::clearDevmode, m_printDialog.get(),
            &PrintDialog_Design::onClicked_ClrOptions);
    connect(m_printWidget.data(), &PrintWidget_Print::refreshDevmode, m_printDialog.get(),
            &PrintDialog_Design::onClicked_Reflash);
    connect(m_printWidget.data(), &PrintWidget_Print::printerChanged, m_printDialog.get(),
            &PrintDialog_Design::onSelectChange_PrinterName);
    connect(m_printWidget.data(), &PrintWidget_Print::advancedSettings, m_printDialog.get(),
            &PrintDialog_Design::onClicked_AdvOptions);
    connect(m_printWidget.data(), &PrintWidget_Print::printRequested, this, &PrinterProcess::printWidgetRequested);
    connect(m_printDialog.get(), &PrintDialog_Design::guideTableChosen, this, &PrinterProcess::onTableChosen);
    connect(m_printWidget.data(), &PrintWidget_Print::sheetTableChosen, this, &PrinterProcess::onTableChosen);
}

void PrinterProcess::createPrintThread()
{
    m_thread = new QThread;
    m_worker = std::make_unique<PrintThreadObject>();
    m_worker->moveToThread(m_thread);
    m_monitor = std::make_unique<BatchPrintMonitorDialog>(nullptr);
    m_monitor->setPauseFlag(m_worker->pauseFlag());
    m_monitor->setStopFlag(m_worker->stopFlag());
    connect(m_worker.get(), &PrintThreadObject::changedCurrentPrintRecord, m_monitor.get(),
            &BatchPrintMonitorDialog::setCurrent);
    connect(m_worker.get(), &PrintThreadObject::writeUidToDBSignal, this, &PrinterProcess::onWriteUidToDB);
    connect(m_worker.get(), &PrintThreadObject::showIsSkipCardTipSignal, this, &PrinterProcess::onShowIsSkipCardTip);
    connect(m_thread, &QThread::started, m_worker.get(), &PrintThreadObject::run);
    connect(m_worker.get(), &PrintThreadObject::vernierSignals, this, &PrinterProcess::vernierSignals);
    connect(m_worker.get(), &PrintThreadObject::NextRecordClick, this, &PrinterProcess::NextRecordClick);
    connect(m_worker.get(), &PrintThreadObject::PreviousRecordClick, this, &PrinterProcess::PreviousRecordClick);
    connect(m_worker.get(), &PrintThreadObject::printHistoryRequested, this, &PrinterProcess::printHistoryRequested);
    connect(m_worker.get(), &PrintThreadObject::finished, this, &PrinterProcess::onPrintThreadFinished);
}

void PrinterProcess::applyPrinterResolution()
{
    if (m_printer->outputFormat() == QPrinter::PdfFormat) {
        if (m_printer->resolution() != kDefaultResolution)
            m_printer->setResolution(kDefaultResolution);
        return;
    }
    const int dpi = m_spooler->resolution(m_printer->printerName());
    m_printer->setResolution(dpi > 0 ? dpi : kDefaultResolution);
}

int PrinterProcess::printerResolution() const
{
    return m_printer->resolution();
}

bool PrinterProcess::isJobRunning() const
{
    return m_jobRunning || m_thread->isRunning();
}

void PrinterProcess::setMessageFunction(MessageFunction function)
{
    m_message = std::move(function);
    m_sourceFailure = [this](const QString& headline, const QString& detail) {
        m_message(headline, detail, Warning, false);
    };
}

void PrinterProcess::setJobServices(PrinterJobServices* services)
{
    m_worker->setJobServices(services);
}

void PrinterProcess::setClock(PrintClock* clock)
{
    m_worker->setClock(clock);
}

void PrinterProcess::setNowFunction(std::function<QDateTime()> now)
{
    m_now = std::move(now);
}

void PrinterProcess::setPrintLogFunction(std::function<void(const QString&)> show)
{
    m_showPrintLog = std::move(show);
}

void PrinterProcess::setUhfJob(AbstractUHFWorker* worker, bool printFailureCard, bool displayLogFile,
                               std::function<void()> jobFinished)
{
    m_uhfWorker = worker;
    m_printFailureCard = printFailureCard;
    m_displayLogFile = displayLogFile;
    m_uhfJobFinished = std::move(jobFinished);
}

// ------------------------------------------------------------- requests ---

void PrinterProcess::setTableName(const QString& table)
{
    m_tableName = table;
    m_printDialog->setTableName(table);
    m_printWidget->setTableName(table);
    // The lists of tables show the new choice.
    if (m_externalSource || m_isLocalDb) {
        sourceSilence();
        m_printDialog->setDataSource(m_externalSource, m_isLocalDb);
        m_printWidget->setDataSource(m_externalSource, m_isLocalDb);
    }
}

QString PrinterProcess::tableFor(CardType* card) const
{
    if (!card)
        return QString();
    const auto chosen = m_chosenTables.constFind(card);
    return chosen != m_chosenTables.constEnd() ? *chosen : card->boundTableName();
}

void PrinterProcess::applyTableOf(CardType* card)
{
    const QString table = tableFor(card);
    if (table != m_tableName || !card)
        setTableName(table);
}

void PrinterProcess::onTableChosen(const QString& table)
{
    // The operator's table stays with the card while it is open.
    CardType* card = m_card;
    if (!card || table.isEmpty())
        return;
    if (!m_chosenTables.contains(card))
        connect(card, &QObject::destroyed, this, [this, card] { m_chosenTables.remove(card); });
    m_chosenTables.insert(card, table);
    m_tableName = table;
    m_printDialog->setTableName(table);
    m_printWidget->setTableName(table);
}

void PrinterProcess::setDataSource(SqlProtocol* source, bool isLocalDb)
{
    if (source != m_externalSource)
        forgetSourceAnswer();
    m_externalSource = source;
    m_isLocalDb = isLocalDb;
    // The table lists read the source: one that does not answer is waited
    // for here once, and answers nothing at once to them.
    sourceSilence();
    m_printDialog->setDataSource(source, isLocalDb);
    m_printWidget->setDataSource(source, isLocalDb);
}

void PrinterProcess::preparePrint(CardType* card, const QString& cardPath, bool fromDesign, int startRecord,
                                  UHFRFIDDialog* uhfDialog, bool isUniquePrintMode)
{
    prepareJob(card, cardPath, fromDesign, startRecord, uhfDialog, isUniquePrintMode);
}

bool PrinterProcess::prepareJob(CardType* card, const QString& cardPath, bool showDialog, int startRecord,
                                UHFRFIDDialog* uhfDialog, bool isUniquePrintMode)
{
    // A running job keeps the options it started with; the request itself
    // is refused below.
    if (!isJobRunning())
        keepUhfDialog(uhfDialog);
    return prepareJob(card, cardPath, showDialog, startRecord, isUniquePrintMode);
}

void PrinterProcess::keepUhfDialog(UHFRFIDDialog* uhfDialog)
{
    // The job borrows the UHF dialog's worker and its options of this
    // moment; the dialog reloads what the job changed once it has finished.
    m_uhfDialog = uhfDialog;
    if (!uhfDialog) {
        setUhfJob(nullptr, false, false);
        return;
    }
    QPointer<UHFRFIDDialog> dialog(uhfDialog);
    setUhfJob(uhfDialog->uhfWorker(), uhfDialog->isPrintFailureCard(), uhfDialog->isDisplayLogFile(), [dialog] {
        if (dialog)
            dialog->onJobFinished();
    });
}

UHFRFIDDialog* PrinterProcess::preparedUhfDialog() const
{
    return m_uhfDialog.data();
}

bool PrinterProcess::prepareJob(CardType* card, const QString& cardPath, bool showDialog, int startRecord,
                                bool isUniquePrintMode)
{
    ++m_prepared;
    if (isJobRunning()) {
        // The worker is still finishing the last job; it is not reconfigured.
        qWarning() << "print request refused: a job is still running";
        return false;
    }
    m_card = card;
    m_cardPath = cardPath;
    if (!card)
        return false;
    // The name keys the driver's registry group and the overlay directory:
    // a "\" in a file name would nest the group there.
    QString base = QFileInfo(cardPath).completeBaseName();
    base.replace(QLatin1Char('\\'), QLatin1Char('_'));
    m_jobName = base + QLatin1Char('_') + m_now().toString(QStringLiteral("yyyyMMddhhmmss"));
    m_printer->setDocName(m_jobName);
    m_uhfItem = card->uhfRfidItem();
    m_showDialog = showDialog;
    m_requestedStart = startRecord;
    applyTableOf(card);
    if (showDialog)
        m_printDialog->setStartRecordValue(startRecord);
    const bool started = startPrint(isUniquePrintMode);
    // The next request asks the source anew.
    forgetSourceAnswer();
    return started;
}

PrintLayerList PrinterProcess::cardLayerList() const
{
    PrintLayerList layers;
    for (int i = 0; i < m_card->overlayerIds().size(); ++i) {
        Overlayer* layer = m_card->frontOverlayer(i);
        layers << qMakePair(m_card->overlayerIdAt(i), layer ? layer->layerType() : 0);
    }
    return layers;
}

namespace {

// A card without a printed barcode needs no walk through its records.
bool hasPrintedBarcode(CardType* card)
{
    for (Canvas* face : card->allFaces()) {
        if (!face)
            continue;
        for (ScenixPrototype* object : face->objManage()->objList()) {
            if (object->objType() == OBJ_BARCODE && object->isPrint())
                return true;
        }
    }
    return false;
}

} // namespace

QStringList PrinterProcess::unencodableBarcodes(QString* unreadable)
{
    if (!m_card || isJobRunning() || !hasPrintedBarcode(m_card))
        return QStringList();
    // The job's own binding (as cardsToPrint makes it) on the worker's copy.
    const bool records = m_printDialog->hasDataSource();
    m_worker->configureBarcodeCheck(m_printDialog.get(), m_card, records ? jobCardCount() : 1,
                                    records ? m_externalSource : nullptr, records && m_printDialog->isLocalSource());
    // The window keeps painting while the worker reads and encodes; what the
    // operator does meanwhile waits for the answer.
    QEventLoop wait;
    const QMetaObject::Connection done =
        connect(m_worker.get(), &PrintThreadObject::barcodesChecked, &wait, &QEventLoop::quit);
    m_thread->start(QThread::InheritPriority);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(done);
    m_thread->quit();
    m_thread->wait();

    *unreadable = m_worker->recordCheck().error();
    const QList<PrintRecordCheck::RefusedCard> cards = m_worker->recordCheck().refusedCards();
    QStringList lines;
    const int listed = qMin(cards.size(), kListedRecords);
    for (int i = 0; i < listed; ++i) {
        QStringList barcodes;
        for (const PrintRecordCheck::RefusedBarcode& barcode : cards.at(i).barcodes)
            barcodes << tr("%1: %2").arg(barcode.first, barcode.second);
        // The record on screen needs no number: the question stays as it was.
        if (cards.at(i).record > 0 && !m_printDialog->isCurrentRecordOnly())
            lines << tr("Record %1: %2").arg(QString::number(cards.at(i).record), barcodes.join(QStringLiteral("; ")));
        else
            lines << barcodes;
    }
    if (cards.size() > listed)
        lines << tr("Records not listed: %1").arg(cards.size() - listed);
    return lines;
}

bool PrinterProcess::confirmBarcodes()
{
    // A refused barcode would print the encoder's message in its place.
    QString unread;
    const QStringList refused = unencodableBarcodes(&unread);
    if (!unread.isEmpty()) {
        // The job would end with it before its first card: its headline,
        // then why.
        const int lineEnd = unread.indexOf(QLatin1Char('\n'));
        refuseForSource(unread.left(lineEnd), lineEnd < 0 ? QString() : unread.mid(lineEnd + 1));
        return false;
    }
    if (refused.isEmpty())
        return true;
    const QString text = tr("These barcodes cannot be encoded:\n%1\nPrint anyway?").arg(refused.join(QLatin1Char('\n')));
    if (m_message(tr("Tips"), text, Question, true))
        return true;
    // No card went out, so no counter moves on.
    m_printCount = 0;
    m_faceSteps.clear();
    return false;
}

QString PrinterProcess::uhfEncodingConflict() const
{
    // The tag is written only by the UHF job, which has no track or UID
    // step; a print of the encoding modes would leave it unwritten.
    switch (m_card->encodeFlag()) {
    case 1:
    case 2:
        return tr("This card holds a UHF RFID object and magnetic tracks: one print cannot write both. "
                  "Nothing was written or printed.");
    case 4:
        return tr("This card holds a UHF RFID object: a print that captures contactless UIDs cannot also write "
                  "its tag. Nothing was read or printed.");
    default:
        return QString();
    }
}

bool PrinterProcess::startPrint(bool isUniquePrintMode)
{
    if (m_showDialog && isUniquePrintMode && m_uhfItem) {
        const QString conflict = uhfEncodingConflict();
        if (!conflict.isEmpty()) {
            refuseRequest(conflict);
            return false;
        }
    }
    // The first step that reads the source asks it: one that does not
    // answer ends the request before a dialog shows no tables.
    if (!sourceAnswers() || !boundDataServed())
        return false;
    updatePrintDialog(isUniquePrintMode);
    m_printDialog->setLayerList(cardLayerList());
    if (m_showDialog) {
        m_printDialog->prepare(isUniquePrintMode, m_card);
        if (m_printDialog->exec() != 1)
            return false;
        if (!confirmBarcodes())
            return false;
        // A batch write encodes the tracks only; the UHF object's tag is
        // written when the card is printed.
        if (isUniquePrintMode && m_card->encodeFlag() == 3) {
            process(6);
            return true;
        }
        if (m_uhfItem) {
            UHFProcess();
            return true;
        }
        if (isUniquePrintMode) {
            switch (m_card->encodeFlag()) {
            case 1: process(4); break;
            case 2: process(5); break;
            case 3: process(6); break;
            case 4: process(7); break;
            default: break;
            }
            return true;
        }
        process(0);
        return true;
    }
    m_printDialog->applyCardPageSize(m_card);
    copyPrintWidgetOptions();
    // The request's start record holds, whatever the panel last showed.
    if (m_requestedStart >= 1)
        m_printDialog->setStartRecord(m_requestedStart);
    if (m_printer->printerName().isEmpty() && m_printer->outputFileName().isEmpty()) {
        // Nothing could take the job; said without holding the page up.
        auto* box = new QMessageBox(QMessageBox::Warning, tr("Tips"), tr("No printer is available."));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        return false;
    }
    if (!confirmBarcodes())
        return false;
    if (m_uhfItem)
        UHFProcess();
    else
        process(0);
    return true;
}

void PrinterProcess::copyPrintWidgetOptions()
{
    m_printDialog->setStartRecord(m_printWidget->startRecord());
    m_printDialog->setEndRecord(m_printWidget->endRecord());
    m_printDialog->setCopies(m_printWidget->copies());
    m_printDialog->setDifferentCardsNum(m_printWidget->differentCardsNum());
    m_printDialog->setFrontLayerChecks(m_printWidget->frontCheckedIndexes());
    m_printDialog->setBackLayerChecks(m_printWidget->backCheckedIndexes());
    m_printDialog->setBlackElements(m_printWidget->blackElements());
    m_printDialog->setCurrentRecordOnly(m_printWidget->isCurrentRecordOnly());
    m_printDialog->onSelectChange_PrinterName(m_printWidget->printerName());
}

void PrinterProcess::setBarcodeEncoding(bool on)
{
    if (!m_card)
        return;
    for (Canvas* face : m_card->allFaces()) {
        if (face)
            face->setBarcodeEncoding(on);
    }
}

void PrinterProcess::process(Print_Mode mode)
{
    if (!m_card || isJobRunning() || !sourceAnswers())
        return;
    m_uhfJob = false;
    m_card->frontCanvas()->clearSelection();
    m_card->backCanvas()->clearSelection();
    if (mode == 0)
        m_printer->setCopyCount(m_printDialog->copies());
    const int copies = m_printDialog->copies();
    m_printCount = cardsToPrint();
    m_faceSteps.clear();
    // Modes that repeat each card themselves count every copy; mode 7 does
    // as well, or its monitor would close in the middle of the job.
    const bool perCopy = mode == 5 || mode == 6 || mode == 7;
    m_monitor->setTotal(perCopy ? m_printCount * copies : m_printCount);
    m_worker->configure(m_printDialog.get(), m_printer.get(), m_card, m_printCount, copies, false, mode, nullptr,
                        nullptr);
    runJob(mode);
}

bool PrinterProcess::sourceAnswers()
{
    if (!m_externalSource || !m_printDialog->hasDataSource())
        return true;
    const QString lost = sourceSilence();
    if (lost.isEmpty())
        return true;
    refuseForSource(QObject::tr("Failed to connect!"), lost);
    return false;
}

bool PrinterProcess::boundDataServed()
{
    if (!m_card || !m_externalSource || !m_printDialog->hasDataSource())
        return true;
    const RecordFailure failure = m_card->checkBoundData(m_externalSource);
    if (failure.isEmpty())
        return true;
    if (failure.kind() == RecordFailure::Silent && m_sourceSilence.isEmpty()) {
        // Not asked again in this action.
        m_sourceSilence = failure.detail();
        QTimer::singleShot(0, this, &PrinterProcess::forgetSourceAnswer);
    }
    refuseForSource(failure.headline(), failure.detail());
    return false;
}

QString PrinterProcess::sourceSilence()
{
    if (!m_externalSource)
        return QString();
    if (m_sourceSilence.isEmpty()) {
        // Reopens a source that was lost and has come back.
        m_sourceSilence = m_externalSource->checkConnection();
        // A source found not answering stays so for the operator's action
        // that asked: until the request ends or the event loop next runs.
        if (!m_sourceSilence.isEmpty())
            QTimer::singleShot(0, this, &PrinterProcess::forgetSourceAnswer);
    }
    return m_sourceSilence;
}

void PrinterProcess::forgetSourceAnswer()
{
    m_sourceSilence.clear();
}

void PrinterProcess::refuseRequest(const QString& error)
{
    m_lastError = error;
    // No card went out, so no counter moves on.
    m_printCount = 0;
    m_faceSteps.clear();
    m_message(tr("Tips"), m_lastError, Warning, false);
}

void PrinterProcess::refuseForSource(const QString& headline, const QString& detail)
{
    m_lastError = detail.isEmpty() ? headline : headline + QLatin1Char('\n') + detail;
    m_printCount = 0;
    m_faceSteps.clear();
    m_sourceFailure(headline, detail);
}

int PrinterProcess::cardsToPrint()
{
    // Puts the card on the first record of the range, so the job's first step
    // lands on it, and counts the cards the range gives.
    const int start = m_printDialog->startRecord();
    const int end = m_printDialog->endRecord();
    if (m_printDialog->hasDataSource()) {
        if (m_externalSource) {
            m_externalSource->currentRow = start - 2;
            emit NextRecordClick();
            m_card->setExternalSource(m_externalSource);
        }
        if (m_printDialog->isLocalSource()) {
            emit vernierSignals(start - 2);
            if (start < end) {
                emit NextRecordClick();
            } else {
                emit vernierSignals(start);
                emit PreviousRecordClick();
            }
            m_card->setLocalDb(true);
        }
    }
    return jobCardCount();
}

void PrinterProcess::showRecord(int record)
{
    // As at a job's start: the step after the move lands on the record.
    if (!m_printDialog->hasDataSource())
        return;
    if (m_externalSource) {
        m_externalSource->currentRow = record - 2;
        emit NextRecordClick();
    } else if (m_printDialog->isLocalSource()) {
        emit vernierSignals(record - 2);
        emit NextRecordClick();
    }
}

int PrinterProcess::jobCardCount() const
{
    if (!m_printDialog->hasDataSource())
        return m_printDialog->differentCardsNum();
    const int start = m_printDialog->startRecord();
    const int end = m_printDialog->endRecord();
    return m_printDialog->isCurrentRecordOnly() ? 1 : qAbs(end - start) + 1;
}

void PrinterProcess::UHFProcess()
{
    if (!m_card || isJobRunning() || !sourceAnswers())
        return;
    m_uhfJob = true;
    m_card->frontCanvas()->clearSelection();
    m_card->backCanvas()->clearSelection();
    const int copies = m_printDialog->copies();
    m_printCount = cardsToPrint();
    m_faceSteps.clear();
    m_monitor->setTotal(m_printCount * copies);
    m_worker->configure(m_printDialog.get(), m_printer.get(), m_card, m_printCount, copies, m_printFailureCard, 1,
                        m_uhfItem, m_uhfWorker);
    runJob(0);
}

void PrinterProcess::applyColorMode()
{
    // A PDF file keeps what it is given; a queue prints in colour unless it
    // says it prints grey only or its driver record asks for grey.
    const printspool::ColourSupport queue = m_printer->outputFormat() == QPrinter::PdfFormat
        ? printspool::ColourSupport::Unknown
        : m_spooler->colourSupport(m_printer->printerName());
    printspool::setColorJob(m_printer.get(), printspool::wantsColor(m_printDialog->currentDevMode(), queue));
}

void PrinterProcess::runJob(int monitorMode)
{
    m_lastError.clear();
    applyPrinterResolution();
    applyColorMode();
    setBarcodeEncoding(false);
    m_jobRunning = true;
    QEventLoop tail;
    const QMetaObject::Connection done = connect(this, &PrinterProcess::jobFinished, &tail, &QEventLoop::quit);
    m_thread->start(QThread::InheritPriority);
    m_monitor->start(monitorMode);
    // The monitor closes on the worker's last report, a moment before the
    // worker has finished; the request ends with the job.
    if (m_jobRunning)
        tail.exec();
    disconnect(done);
}

void PrinterProcess::onPrintThreadFinished()
{
    m_thread->quit();
    m_thread->wait();
    m_monitor->hide();
    m_monitor->accept();
    setBarcodeEncoding(true);
    // The GUI card advances by the cards that reached the spooler, each face
    // as often as the job stepped it.
    m_printCount = m_worker->deliveredCards();
    m_faceSteps = m_worker->faceSteps();
    // The window on the first record the job did not do: the next job's first.
    if (m_worker->nextRecord() > 0) {
        showRecord(m_worker->nextRecord());
        if (!m_showDialog && !m_printDialog->isCurrentRecordOnly())
            m_printWidget->followJobRange(m_printDialog->startRecord(), m_printDialog->endRecord());
    }
    if (m_uhfJob) {
        if (m_uhfJobFinished)
            m_uhfJobFinished();
        // A printer error stops the batch part-way: said also without the log.
        if (m_worker->isPrinterError())
            QMessageBox::information(nullptr, tr("Error"), tr("Printer error!"), QMessageBox::Ok);
        if (m_displayLogFile) {
            const QStringList lines = m_worker->uhfResultLines();
            if (!lines.isEmpty()) {
                QString text;
                for (const QString& line : lines)
                    text += line + QLatin1Char('\n');
                m_showPrintLog(text);
            }
        }
    }
    m_lastError = m_worker->errorText();
    m_jobRunning = false;
    if (!m_lastError.isEmpty())
        m_message(tr("Tips"), m_lastError, Warning, false);
    emit jobFinished();
}

void PrinterProcess::onWriteUidToDB(QString uid)
{
    m_worker->setErrorText(m_worker->storeUid(m_card, uid));
    emit m_worker->writeUidToDBfinish();
}

void PrinterProcess::onShowIsSkipCardTip()
{
    const QString text = m_worker->errorText()
        + QStringLiteral(":Do you want to skip this card,continue with the next card printing task?");
    m_worker->setSkipCardAnswer(m_message(tr("Tips"), text, Question, true));
    emit m_worker->showIsSkipCardTipfinish();
}

void PrinterProcess::createEmpInfoDialog()
{
    // Made when first asked for rather than with the controller: it opens the
    // desktop reader and keeps a settings file, which a program that never
    // uses the tool should not touch. A dialog not yet made is hidden, so
    // the print history it would keep is the same.
    m_empDialog = std::make_unique<UpdateEmpInfoDialog>();
    UpdateEmpInfoDialog* dialog = m_empDialog.get();
    connect(dialog, &UpdateEmpInfoDialog::signalClickPrint, this, &PrinterProcess::onClickedEmployeePrint);
    connect(dialog, &UpdateEmpInfoDialog::signalUpdateEmpInfo, this, [this, dialog] {
        updateEmployeeInfo(dialog->photo(), dialog->employeeName(), dialog->employeeDepartment(),
                           dialog->employeeId());
    });
    connect(this, &PrinterProcess::printHistoryRequested, dialog, &UpdateEmpInfoDialog::addPrintRecord);
}

void PrinterProcess::showEmpInfoDialog()
{
    if (!m_empDialog)
        createEmpInfoDialog();
    m_empDialog->show();
    m_empDialog->raise();
    m_empDialog->activateWindow();
}

void PrinterProcess::onClickedEmployeePrint()
{
    if (!m_card || isJobRunning())
        return;
    if (m_empDialog)
        m_empDialog->addDialogPrintRecord();
    m_uhfJob = false;
    m_printCount = 1;
    m_faceSteps.clear();
    m_monitor->setTotal(1);
    m_worker->configure(m_printDialog.get(), m_printer.get(), m_card, 1, 1, false, 0, nullptr, nullptr);
    runJob(0);
}

void PrinterProcess::updateEmployeeInfo(const QImage& photo, const QString& name, const QString& department,
                                        const QString& employeeId)
{
    if (!m_card)
        return;
    for (ScenixPrototype* item : m_card->frontCanvas()->objManage()->objList()) {
        const QString id = item->objID();
        if (id == QLatin1String("Emp_Image")) {
            if (auto* picture = dynamic_cast<ScenixPicture*>(item)) {
                picture->setPictureImage(photo);
                picture->updatePictureDisplayRect();
            }
        } else if (auto* text = dynamic_cast<ScenixText*>(item)) {
            if (id == QLatin1String("Emp_Name"))
                text->setFontText(name);
            else if (id == QLatin1String("Emp_Department"))
                text->setFontText(department);
            else if (id == QLatin1String("Emp_ID"))
                text->setFontText(QStringLiteral("ID:%1").arg(employeeId));
        }
    }
    m_card->frontCanvas()->update();
}

void PrinterProcess::printWidgetRequested()
{
    emit signalType(77);
}

void PrinterProcess::setPrinter(CardType* cardType)
{
    m_card = cardType;
    if (!cardType)
        return;
    applyTableOf(cardType);
    const QSizeF size = cardType->cardSize();
    if (cardType->orientation() == 0) {
        Tools::cardPageWidth = size.height();
        Tools::cardPageHeight = size.width();
    } else {
        Tools::cardPageWidth = size.width();
        Tools::cardPageHeight = size.height();
    }
}

void PrinterProcess::updatePrintDialog(bool isUniquePrintMode)
{
    if (isUniquePrintMode && m_card) {
        const int kind = m_card->encodeFlag();
        if (kind == 2 || kind == 3)
            m_printDialog->setTableName(m_card->m_magneticTable);
        else if (kind == 4)
            m_printDialog->setTableName(m_card->m_uidTable);
    }
    m_printDialog->refreshDataSource();
}

PrintWidget_Print* PrinterProcess::printWidget() const
{
    return m_printWidget.data();
}
