#include "printing/PrintThreadObject.h"

#include "binding/CounterStep.h"
#include "binding/DecimalStrings.h"
#include "common/tools/HexBytes.h"
#include "common/tools/TextUtilities.h"
#include "common/tools/Tools.h"
#include "database/external/SqlProtocol.h"
#include "database/external/SqlProtocolFactory.h"
#include "design/document/CardType.h"
#include "design/document/RecordFailure.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "encoding/printer/CardPrinterPQ5X.h"
#include "encoding/printer/PrinterJobServices.h"
#include "printing/PrintClock.h"
#include "printing/PrintDialog_Design.h"
#include "printing/PrintRecordCheck.h"
#include "printing/PrinterDriverOverlayStore.h"
#include "printing/UhfJobMode.h"
#include "printing/UhfRecordValue.h"

#include "AbstractUHFWorker.h"
#include "UHFDirectWorker.h"
#include "printspool/PrinterSettings.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixprototype.h"
#include "scenix/scenixtext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPrinter>

#include <memory>

namespace {

const int kPausePollMs = 100;
const int kCardFeedPollMs = 500;
const int kEjectPollMs = 200;
const int kSpoolerSettleMs = 6000;
const int kSpoolerPollMs = 500;
const int kReleaseWaitMs = 500;

// Runs request and waits in a local loop for the sender's signal; the
// connection exists before the request, and a signal sent during the
// request itself is not missed.
template <typename Sender, typename Signal, typename Request>
void waitForSignal(const Sender* sender, Signal signal, Request request)
{
    QEventLoop loop;
    bool done = false;
    const QMetaObject::Connection connection = QObject::connect(sender, signal, &loop, [&done, &loop] {
        done = true;
        loop.quit();
    });
    request();
    if (!done)
        loop.exec();
    QObject::disconnect(connection);
}

QString articleText(int n, const QString& error)
{
    return QStringLiteral("Article ") + QString::number(n) + QStringLiteral(" Record:") + error;
}

// Hexadecimal digits as bytes, other characters skipped (a date's
// separators); an odd count starts with a nibble, as a number does.
QByteArray hexBytes(const QByteArray& digits)
{
    return QByteArray::fromHex(digits);
}

} // namespace

PrintThreadObject::PrintThreadObject(QObject* parent)
    : QObject(parent)
    , m_ownServices(new PrinterJobServices(this))
    , m_clock(PrintClock::system())
{
    m_services = m_ownServices;
}

PrintThreadObject::~PrintThreadObject()
{
    delete m_jobCard;
}

void PrintThreadObject::setJobServices(PrinterJobServices* services)
{
    m_services = services ? services : m_ownServices;
}

void PrintThreadObject::setClock(PrintClock* clock)
{
    m_clock = clock ? clock : PrintClock::system();
}

bool PrintThreadObject::faceHasPrintableContent(Canvas* face)
{
    if (!face)
        return false;
    // A picture or a coloured background prints even without objects.
    if (!face->isColorMode() || face->backgroundColor() != QColor(Qt::white))
        return true;
    for (ScenixPrototype* object : face->objManage()->objList()) {
        if (object->isPrint())
            return true;
    }
    return false;
}

void PrintThreadObject::configure(PrintDialog_Design* dialog, QPrinter* printer, CardType* card, int cardCount,
                                  int copies, bool printFailureCard, int mode, ScenixPicture* uhfItem,
                                  AbstractUHFWorker* uhfWorker)
{
    m_printer = printer;
    m_checkOnly = false;
    takeOptions(dialog, card, card ? card->externalSource() : nullptr);
    m_cardCount = cardCount;
    m_copies = qMax(1, copies);
    m_uhfItem = uhfItem;
    m_uhfWorker = uhfWorker;
    m_printFailureCard = printFailureCard;
    m_recordsHistory = true;
    m_errorText.clear();
    if (mode == 1) {
        // What the last UHF job left is not this request's: a refused one
        // shows no stale printer error or result lines.
        m_printerError = false;
        m_uhfResultLines.clear();
        m_jobMode = uhfJobMode(uhfWorker, Tools::currentPrinterName, &m_errorText);
    } else if (mode == 0 || (mode >= 4 && mode <= 7)) {
        m_jobMode = mode;
    } else {
        m_jobMode = -1;
        m_errorText = tr("Unknown print mode %1.").arg(mode);
    }
}

void PrintThreadObject::takeOptions(PrintDialog_Design* dialog, CardType* card, SqlProtocol* source)
{
    m_dialog = dialog;
    m_card = card;
    m_backHasContent = card && faceHasPrintableContent(card->backCanvas());
    m_sourceSettings = SourceSettings();
    if (source) {
        m_sourceSettings.present = true;
        m_sourceSettings.kind = source->kind;
        m_sourceSettings.databaseName = source->databaseName;
        m_sourceSettings.driverLabel = source->driverLabel;
        m_sourceSettings.userName = source->userName;
        m_sourceSettings.password = source->password;
        m_sourceSettings.hostName = source->hostName;
        m_sourceSettings.port = source->port;
        m_sourceSettings.integratedSecurity = source->integratedSecurity;
        m_sourceSettings.currentRow = source->currentRow;
    }
    if (dialog) {
        m_frontContent = dialog->frontContent();
        m_backContent = dialog->backContent();
        m_blackElements = dialog->blackElements();
        m_frontLayers = dialog->hasFrontLayers();
        m_backLayers = dialog->hasBackLayers();
    }
}

void PrintThreadObject::configureBarcodeCheck(PrintDialog_Design* dialog, CardType* card, int cardCount,
                                              SqlProtocol* source, bool localStore)
{
    m_checkOnly = true;
    takeOptions(dialog, card, source ? source : (card ? card->externalSource() : nullptr));
    // The walk steps the copy as a job of this many cards does.
    m_cardCount = qMax(1, cardCount);
    // What prints is read here, not from the dialog's boxes on the worker.
    PrintRecordCheck::Pages pages;
    pages.front = frontPrints();
    pages.back = backPrints();
    pages.frontContent = m_frontContent;
    pages.backContent = m_backContent;
    if (dialog) {
        pages.frontLayers = dialog->frontCheckedIndexes();
        pages.backLayers = dialog->backCheckedIndexes();
    }
    m_recordCheck.configure(source, localStore, cardCount, pages);
}

void PrintThreadObject::run()
{
    if (m_checkOnly) {
        runRecordCheck();
        m_checkOnly = false;
        emit barcodesChecked();
        return;
    }
    m_deliveredCards = 0;
    m_recordsDone = 0;
    m_nextRecord = 0;
    m_faceSteps.clear();
    m_pendingSteps.clear();
    m_recordsFailed = false;
    m_pendingMarks.clear();
    switch (m_jobMode) {
    case 0:
        printNormal();
        break;
    case 2:
        printUhf(false);
        break;
    case 3:
        printUhf(true);
        break;
    case 4:
        startMagneticWriteThenPrint();
        return;
    case 5:
        printWithMagneticWrite();
        break;
    case 6:
        writeMagneticOnly();
        break;
    case 7:
        printWithContactlessUid();
        break;
    default:
        break;
    }
    emit finished();
}

// ------------------------------------------------------------- job set-up ---

CardType* PrintThreadObject::createJobCardType()
{
    auto* job = new CardType(nullptr);
    job->copyFrom(m_card);
    // A check binds its copy as the job will bind the window's card.
    if (m_checkOnly && m_recordCheck.source())
        job->setExternalSource(m_recordCheck.source());
    if (m_checkOnly && m_recordCheck.localStore())
        job->setLocalDb(true);
    // The copy does not carry the print-flag settings; the job reads them
    // where the card does.
    job->loadPrintFlagSettings();
    // A connection serves only the thread that opened it: the job reads its
    // records through its own connection to the same source, or not at all.
    const bool external = job->externalSource() != nullptr;
    if (external)
        job->setExternalSource(nullptr);
    if (!external && job->isDbBound() && !job->isLocalDb() && !job->databaseInfo().DB_Name.isEmpty()) {
        // The window could not reach the card's source: its objects hold
        // old texts, which are not printed.
        m_errorText = QObject::tr("Failed to connect!") + QLatin1Char('\n') + job->databaseInfo().DB_Name;
        m_recordsFailed = true;
    } else if (external && !m_sourceSettings.present) {
        m_errorText = QObject::tr("Failed to connect!");
        m_recordsFailed = true;
    } else if (external) {
        const SourceSettings& settings = m_sourceSettings;
        std::unique_ptr<SqlProtocol> own(createSqlProtocol(settings.kind));
        if (own) {
            own->kind = settings.kind;
            own->databaseName = settings.databaseName;
            own->driverLabel = settings.driverLabel;
            own->userName = settings.userName;
            own->password = settings.password;
            own->hostName = settings.hostName;
            own->port = settings.port;
            own->integratedSecurity = settings.integratedSecurity;
            own->currentRow = settings.currentRow;
            // Opening a file that is gone would make an empty database.
            const QString error = settings.kind == QLatin1String("SQLite3") && !QFileInfo(settings.databaseName).isFile()
                ? QCoreApplication::translate("SqlConnectDialog", "Sqlite3 file is not exist")
                : own->open();
            if (error.isEmpty()) {
                m_jobSource = std::move(own);
                job->setExternalSource(m_jobSource.get());
            } else {
                qWarning() << "print job: the data source cannot be opened:" << error;
                m_errorText = QObject::tr("Failed to connect!") + QLatin1Char('\n') + error;
                m_recordsFailed = true;
            }
        } else {
            m_errorText = QObject::tr("Failed to connect!");
            m_recordsFailed = true;
        }
    }
    connect(job, &CardType::vernierSignals, this, &PrintThreadObject::vernierSignals);
    connect(job, &CardType::NextRecordClick, this, &PrintThreadObject::NextRecordClick);
    connect(job, &CardType::PreviousRecordClick, this, &PrintThreadObject::PreviousRecordClick);
    return job;
}

void PrintThreadObject::setRecordRange(bool uhf)
{
    if (!m_dialog || !m_dialog->hasDataSource())
        return;
    m_jobCard->setPrintStartRecord(m_dialog->startRecord());
    m_jobCard->setPrintEndRecord(m_dialog->endRecord());
    m_jobCard->toPrintStartRecord();
    if (!uhf)
        return;
    m_descending = m_dialog->endRecord() < m_dialog->startRecord();
    m_uhfVernier = m_dialog->startRecord() - 2;
    if (m_dialog->externalSource())
        m_uhfRecordCount = m_jobCard->externalRecordCount();
    else if (m_dialog->isLocalSource())
        m_uhfRecordCount = m_jobCard->localRecordCount();
    else
        return;
    if (m_descending)
        m_uhfVernier = m_dialog->startRecord();
}

bool PrintThreadObject::recordsRead()
{
    const RecordFailure failure = m_jobCard ? m_jobCard->recordFailure() : RecordFailure();
    if (failure.isEmpty())
        return true;
    m_errorText = failure.text();
    m_recordsFailed = true;
    return false;
}

bool PrintThreadObject::openJobRecords(bool uhf)
{
    m_jobCard = createJobCardType();
    if (m_recordsFailed) {
        deleteJobCard();
        return false;
    }
    setRecordRange(uhf);
    if (!recordsRead()) {
        deleteJobCard();
        return false;
    }
    return true;
}

void PrintThreadObject::markRecord()
{
    const QString error = m_jobCard->writeBackPrintFlag();
    if (!error.isEmpty())
        qWarning() << "print mark:" << error;
}

bool PrintThreadObject::stepRecordMarkLater(int i)
{
    if (SqlProtocol* source = m_jobCard->externalSource())
        m_pendingMarks << source->currentRow;
    return moveToNextRecord(i);
}

bool PrintThreadObject::rereadRecord()
{
    if (!m_dialog || !m_dialog->hasDataSource())
        return true;
    if (m_jobCard->externalSource())
        m_jobCard->refreshRecord();
    else if (m_jobCard->isLocalDb())
        m_jobCard->fillItemsFromRecord();
    return recordsRead();
}

bool PrintThreadObject::moveToNextRecord(int i)
{
    if (m_dialog && m_dialog->hasDataSource() && m_cardCount != i + 1) {
        if (m_dialog->startRecord() < m_dialog->endRecord())
            m_jobCard->nextRecord();
        else if (m_dialog->endRecord() < m_dialog->startRecord())
            m_jobCard->previousRecord();
        return recordsRead();
    }
    return true;
}

// ------------------------------------------------------- barcode check ---

void PrintThreadObject::runRecordCheck()
{
    m_recordsFailed = false;
    m_errorText.clear();
    m_jobCard = createJobCardType();
    // The copy steps as the job's does, but the window's card does not follow.
    disconnect(m_jobCard, nullptr, this, nullptr);
    const bool records = m_dialog && m_dialog->hasDataSource();
    if (m_dialog && !m_recordsFailed) {
        setRecordRange(false);
        if (recordsRead()) {
            PrintRecordCheck::Walk walk;
            walk.record = [this, records] { return records ? jobRecordNumber() : 0; };
            walk.next = [this](int i) { return moveToNextRecord(i); };
            m_recordCheck.run(m_jobCard, walk);
        }
    }
    // Records that cannot be read end the request before its job.
    m_recordCheck.setError(m_errorText);
    m_errorText.clear();
    m_recordsFailed = false;
    deleteJobCard();
}

int PrintThreadObject::jobRecordNumber() const
{
    if (SqlProtocol* source = m_jobCard->externalSource())
        return source->currentRow + 1;
    return m_jobCard->currentRecord() + 1;
}

void PrintThreadObject::setOrientation()
{
    m_printer->setPageOrientation(m_jobCard->orientation() == 0 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void PrintThreadObject::setPageOptions()
{
    m_printer->setFromTo(1, 2);
    m_printer->setDuplex(frontPrints() && backPrints() ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    printspool::setBlackCheck(m_printer, m_blackElements);
}

void PrintThreadObject::setPageSize()
{
    m_printer->setFullPage(true);
    // The card size put on the printer before the request stays in force;
    // only the margins go.
    m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void PrintThreadObject::prepareFaces()
{
    for (Canvas* face : {m_jobCard->frontCanvas(), m_jobCard->backCanvas()}) {
        face->setSquareCorners(true);
        face->setIsOversize(false);
    }
}

QRectF PrintThreadObject::targetRect(int resolution, const QSizeF& faceMm)
{
    return QRectF(0, 0, resolution * faceMm.width() / 25.4, resolution * faceMm.height() / 25.4);
}

bool PrintThreadObject::setUpJob(bool uhf)
{
    if (!openJobRecords(uhf))
        return false;
    setOrientation();
    setPageOptions();
    setPageSize();
    return true;
}

void PrintThreadObject::finishJob(int reported)
{
    emit changedCurrentPrintRecord(reported);
    // The window goes to the first record not done, which after a whole
    // range is the one after its last: none is skipped, none done twice.
    if (m_dialog && m_dialog->hasDataSource() && !m_recordsFailed) {
        const int start = m_dialog->startRecord();
        const int step = m_dialog->endRecord() < start ? -1 : 1;
        m_nextRecord = qMax(1, start + step * m_recordsDone);
    }
    deleteJobCard();
}

void PrintThreadObject::keepFaceSteps()
{
    while (m_faceSteps.size() < m_pendingSteps.size())
        m_faceSteps << 0;
    for (int k = 0; k < m_pendingSteps.size(); ++k)
        m_faceSteps[k] += m_pendingSteps.at(k);
    m_pendingSteps.clear();
}

void PrintThreadObject::dropFaceSteps()
{
    m_pendingSteps.clear();
}

void PrintThreadObject::deleteJobCard()
{
    delete m_jobCard;
    m_jobCard = nullptr;
    if (m_jobSource) {
        m_jobSource->close();
        m_jobSource.reset();
    }
}

QString PrintThreadObject::storeUid(CardType* guiCard, const QString& uid)
{
    if (!m_jobCard)
        return tr("No card is being printed.");
    // The job's own connection belongs to the worker thread: the GUI card
    // writes through its connection, at the job's record.
    SqlProtocol* jobSource = m_jobCard->externalSource();
    SqlProtocol* guiSource = guiCard ? guiCard->externalSource() : nullptr;
    if (jobSource && jobSource == m_jobSource.get() && guiSource) {
        const int saved = guiSource->currentRow;
        guiSource->currentRow = jobSource->currentRow;
        const QString result = guiCard->writeUidToRecord(uid);
        guiSource->currentRow = saved;
        return result;
    }
    return m_jobCard->writeUidToRecord(uid);
}

void PrintThreadObject::recordPrintHistory()
{
    if (!m_recordsHistory)
        return;
    QString id;
    QString name;
    for (ScenixPrototype* item : m_jobCard->frontCanvas()->objManage()->objList()) {
        auto* text = dynamic_cast<ScenixText*>(item);
        if (!text)
            continue;
        if (item->objID() == QLatin1String("Emp_ID"))
            id = text->fontText();
        else if (item->objID() == QLatin1String("Emp_Name"))
            name = text->fontText();
    }
    emit printHistoryRequested(id, name);
}

// ------------------------------------------------------------ face pages ---

void PrintThreadObject::setPrintingItemState(Canvas* scene, bool printFlag)
{
    for (ScenixPrototype* item : scene->objManage()->objList())
        item->setVisible(printFlag ? item->isPrint() : true);
}

void PrintThreadObject::updateObjBeforePrinting(Canvas* scene)
{
    for (ScenixPrototype* item : scene->objManage()->objList()) {
        const int shape = item->objShape();
        if (shape == 5 || shape == 6 || shape == 7) {
            if (auto* text = dynamic_cast<ScenixText*>(item)) {
                text->updateContentTextDsp();
                text->resizeToByLineType();
            }
        } else if (shape == 9 || shape == 10) {
            if (auto* barcode = dynamic_cast<ScenixBarcode*>(item))
                barcode->updateBarcodeWithContent();
        }
    }
}

void PrintThreadObject::updateObjAfterPrinting(Canvas* scene)
{
    // The step the screen's counters take after the job, card by card, so
    // the screen then shows what the next card would print.
    stepFaceCounters(scene);
    const int face = m_jobCard ? m_jobCard->allFaces().indexOf(scene) : -1;
    if (face < 0)
        return;
    while (m_pendingSteps.size() <= face)
        m_pendingSteps << 0;
    ++m_pendingSteps[face];
}

void PrintThreadObject::updateAllAfterPrinting()
{
    const int pairs = m_jobCard->overlayerIds().size();
    updateObjAfterPrinting(m_jobCard->frontCanvas());
    for (int i = 0; i < pairs; ++i)
        updateObjAfterPrinting(m_jobCard->frontOverlayer(i));
    updateObjAfterPrinting(m_jobCard->backCanvas());
    for (int i = 0; i < pairs; ++i)
        updateObjAfterPrinting(m_jobCard->backOverlayer(i));
}

void PrintThreadObject::createOverlayerDirectory(QString jobName)
{
    PrinterDriverOverlayStore::makePrivateDirectory(PrinterDriverOverlayStore::jobDirectory(jobName));
}

void PrintThreadObject::sendOverlayer(Overlayer* ptrOverlayer, QSize bmpSz, QString destPath)
{
    // A one-bit image, not a pixmap: this runs on the worker thread.
    QImage bitmap = ptrOverlayer->toMonoImage(bmpSz);
    if (bitmap.format() != QImage::Format_Mono)
        bitmap = bitmap.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    bitmap.save(destPath, "BMP", 100);
}

int PrintThreadObject::nextRunningNumber(const QString& letterText)
{
    const int type = layerTypeOfLetter(letterText);
    if (type < 1 || type > 8)
        return 1;
    return m_runningNumbers[type - 1]++;
}

void PrintThreadObject::printFace(bool isFront, bool forUhf, Page& page)
{
    if (!page.first)
        m_printer->newPage();
    PrinterDriverOverlayStore store(m_printer->printerName(), m_printer->docName());
    Canvas* face = isFront ? m_jobCard->frontCanvas() : m_jobCard->backCanvas();
    const bool content = isFront ? m_frontContent : m_backContent;
    const bool layers = isFront ? m_frontLayers : m_backLayers;
    if (!content && layers) {
        face->objManage()->clearAll();
        face->clear();
        face->setIsColorMode(true);
        face->setBackgroundColor(QColor(QStringLiteral("#FFFFFF")));
        face->setNFolder(false);
    }
    setPrintingItemState(face, true);
    updateObjBeforePrinting(face);
    for (int& number : m_runningNumbers)
        number = 1;
    const QList<int> chosen = isFront ? m_dialog->frontCheckedIndexes() : m_dialog->backCheckedIndexes();
    const int pairs = m_jobCard->overlayerIds().size();
    for (int i = 0; i < pairs; ++i) {
        if (!chosen.contains(i + 1))
            continue;
        Overlayer* layer = isFront ? m_jobCard->frontOverlayer(i) : m_jobCard->backOverlayer(i);
        if (!layer)
            continue;
        setPrintingItemState(layer, true);
        updateObjBeforePrinting(layer);
        const QString letterText = layerLetterOfType(layer->layerType());
        const QString letter = letterText.isEmpty() ? QStringLiteral("O") : letterText.left(1);
        // A layer without a letter counts with the "O" layers, so two of them
        // on one page do not share a name.
        const int number = nextRunningNumber(letterText.isEmpty() ? layerLetterOfType(2) : letterText);
        const QString path = page.overlayDir + QStringLiteral("%1_%2_%3.bmp").arg(page.number).arg(letter).arg(number);
        sendOverlayer(layer, page.bitmapSize, path);
        store.setPageOverlay(page.number, letter, number, path);
    }
    face->renderToPainter(&m_painter, page.target);
    if (!forUhf) {
        // A face whose content was left out carries none of its counters.
        if (content)
            updateObjAfterPrinting(face);
        for (int i = 0; i < pairs; ++i)
            updateObjAfterPrinting(isFront ? m_jobCard->frontOverlayer(i) : m_jobCard->backOverlayer(i));
    }
    page.number += 1;
    page.first = false;
}

bool PrintThreadObject::endPainter()
{
    const bool ended = m_painter.end();
    // A job the spooler refuses still ends the painter well; ask the spooler.
    const QString refused = ended && m_printer->outputFormat() == QPrinter::NativeFormat
        ? printspool::lastSubmissionError()
        : QString();
    if (!ended || m_printer->printerState() == QPrinter::Error || !refused.isEmpty()) {
        m_errorText = tr("The printer refused the print job: %1").arg(refused.isEmpty() ? tr("unknown error") : refused);
        return false;
    }
    return true;
}

bool PrintThreadObject::pausedUntilStop()
{
    while (m_pauseRequested.load(std::memory_order_relaxed)) {
        m_clock->sleep(kPausePollMs);
        if (m_stopRequested.load(std::memory_order_relaxed))
            return true;
    }
    return m_stopRequested.load(std::memory_order_relaxed);
}

// ----------------------------------------------------------------- mode 0 ---

void PrintThreadObject::printNormal(bool stripeWritten)
{
    // After a stripe write the monitor's Pause and Stop of that time hold.
    if (!stripeWritten) {
        m_pauseRequested = false;
        m_stopRequested = false;
    }
    m_errorText = m_services->releaseMagneticPrinter();
    if (!m_errorText.isEmpty())
        return;
    m_clock->sleep(kReleaseWaitMs);
    if (!setUpJob(false))
        return;
    m_painter.begin(m_printer);
    if (!m_painter.isActive()) {
        m_painter.end();
        deleteJobCard();
        m_errorText = tr("painter start failure");
        return;
    }
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    prepareFaces();
    Page page;
    page.target = targetRect(m_printer->resolution(), m_jobCard->frontCanvas()->cardSize());
    page.bitmapSize = QSize(int(page.target.width()), int(page.target.height()));
    page.overlayDir = PrinterDriverOverlayStore::jobDirectory(m_printer->docName()) + QLatin1Char('/');
    if (m_frontLayers || m_backLayers)
        createOverlayerDirectory(m_printer->docName());

    int i = 0;
    while (i < m_cardCount) {
        // The card whose stripe was written is printed before either holds.
        if ((i > 0 || !stripeWritten) && pausedUntilStop())
            break;
        if (frontPrints())
            printFace(true, false, page);
        if (backPrints())
            printFace(false, false, page);
        recordPrintHistory();
        // The mark waits until the job has reached the spooler.
        const bool next = stepRecordMarkLater(i);
        ++i;
        emit changedCurrentPrintRecord(i);
        if (!next)
            break;
    }
    if (endPainter()) {
        m_deliveredCards = i;
        m_recordsDone = i;
        keepFaceSteps();
        if (SqlProtocol* source = m_jobCard->externalSource()) {
            const int row = source->currentRow;
            for (int markRow : qAsConst(m_pendingMarks)) {
                source->currentRow = markRow;
                markRecord();
            }
            source->currentRow = row;
        }
    } else {
        dropFaceSteps();
    }
    m_pendingMarks.clear();
    finishJob(m_cardCount + 1);
}

// ----------------------------------------------------------------- mode 4 ---

void PrintThreadObject::startMagneticWriteThenPrint()
{
    m_pauseRequested = false;
    m_stopRequested = false;
    connect(m_services, &PrinterJobServices::writeAndPrintMagneticCardCompleted, this,
            &PrintThreadObject::onWriteAndPrintMagneticCardCompleted, Qt::UniqueConnection);
    m_services->writeAndPrintMagneticCard(&m_card->m_magneticEntity);
}

void PrintThreadObject::onWriteAndPrintMagneticCardCompleted()
{
    disconnect(m_services, &PrinterJobServices::writeAndPrintMagneticCardCompleted, this,
               &PrintThreadObject::onWriteAndPrintMagneticCardCompleted);
    m_errorText = m_card->m_magneticEntity.errorText;
    if (m_errorText.isEmpty())
        printNormal(true);
    emit finished();
}

// -------------------------------------------------- card-by-card helpers ---

bool PrintThreadObject::waitForEmptyQueue()
{
    const QString name = m_printer->printerName();
    while (true) {
        const int jobs = m_services->printerQueueJobCount(name);
        if (jobs == 0)
            return true;
        if (jobs < 0) {
            m_errorText = tr("The print queue of %1 cannot be read.").arg(name);
            return false;
        }
        if (m_stopRequested.load(std::memory_order_relaxed))
            return true;
        m_clock->sleep(kSpoolerPollMs);
    }
}

bool PrintThreadObject::printCardJob(Page& page, bool forUhf, bool frontOn, bool backOn, bool history,
                                     bool reportBeforeEnd, int n)
{
    m_painter.begin(m_printer);
    if (!m_painter.isActive()) {
        m_painter.end();
        m_errorText = tr("painter start failure");
        return false;
    }
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    page.first = true;
    if (frontOn)
        printFace(true, forUhf, page);
    if (backOn)
        printFace(false, forUhf, page);
    if (history)
        recordPrintHistory();
    if (reportBeforeEnd)
        emit changedCurrentPrintRecord(n);
    if (!endPainter()) {
        dropFaceSteps();
        return false;
    }
    ++m_deliveredCards;
    keepFaceSteps();
    if (!forUhf)
        m_clock->sleep(kSpoolerSettleMs);
    // The card is the spooler's: a queue that cannot be read ends the job
    // after it, with the error text.
    waitForEmptyQueue();
    return true;
}

bool PrintThreadObject::writeMagneticTracks(int operation)
{
    m_magneticEntity = MagneticEntity();
    m_magneticEntity.operation = operation;
    m_jobCard->applyMagneticData(&m_magneticEntity);
    const bool wanted[3] = {m_magneticEntity.track1, m_magneticEntity.track2, m_magneticEntity.track3};
    const QString data[3] = {m_magneticEntity.trackData1, m_magneticEntity.trackData2, m_magneticEntity.trackData3};
    for (int t = 0; t < 3; ++t) {
        m_errorText = !wanted[t] ? QString()
            : data[t].isEmpty()  ? QStringLiteral("Track %1 data is empty").arg(t + 1)
                                 : CardPrinterPQ5X::trackRefusal(t + 1, data[t]);
        if (!m_errorText.isEmpty())
            return false;
    }
    waitForSignal(m_services, &PrinterJobServices::writeAndPrintMagneticCardCompleted,
                  [this] { m_services->writeAndPrintMagneticCard(&m_magneticEntity); });
    if (!m_magneticEntity.errorText.isEmpty()) {
        m_errorText = m_magneticEntity.errorText;
        return false;
    }
    return true;
}


// ----------------------------------------------------------------- mode 5 ---

void PrintThreadObject::printWithMagneticWrite()
{
    m_pauseRequested = false;
    m_stopRequested = false;
    m_errorText.clear();
    if (!setUpJob(false))
        return;
    prepareFaces();
    Page page;
    page.target = targetRect(m_printer->resolution(), m_jobCard->frontCanvas()->cardSize());
    page.bitmapSize = QSize(int(page.target.width()), int(page.target.height()));
    page.overlayDir = PrinterDriverOverlayStore::jobDirectory(m_printer->docName()) + QLatin1Char('/');
    if (m_frontLayers || m_backLayers)
        createOverlayerDirectory(m_printer->docName());
    int n = 1;
    for (int i = 0; i < m_cardCount && !m_stopRequested; ++i) {
        int done = 0;
        for (int c = 0; c < m_copies; ++c) {
            if (pausedUntilStop())
                break;
            if (!writeMagneticTracks(2))
                break;
            m_errorText = m_services->releaseMagneticPrinter();
            if (!m_errorText.isEmpty())
                break;
            // A stripe written on a card that is not printed leaves the
            // record to the next job.
            if (!printCardJob(page, false, frontPrints(), backPrints(), true, false, n))
                break;
            ++n;
            ++done;
            emit changedCurrentPrintRecord(n);
            if (!m_errorText.isEmpty())
                break;
        }
        if (!endRecord(i, done))
            break;
    }
    finishJob(m_cardCount * m_copies + 1);
}

bool PrintThreadObject::endRecord(int i, int copiesDone)
{
    // A record is done with its last copy; the message names the first
    // card that is not.
    const int firstNotDone = m_recordsDone * m_copies + copiesDone + 1;
    if (copiesDone == m_copies) {
        ++m_recordsDone;
        markRecord();
    }
    if (!m_errorText.isEmpty()) {
        m_errorText = articleText(firstNotDone, m_errorText);
        return false;
    }
    if (m_stopRequested)
        return false;
    return moveToNextRecord(i);
}

// ----------------------------------------------------------------- mode 6 ---

void PrintThreadObject::writeMagneticOnly()
{
    m_errorText.clear();
    m_pauseRequested = false;
    m_stopRequested = false;
    if (!openJobRecords(false))
        return;
    int n = 1;
    for (int i = 0; i < m_cardCount && !m_stopRequested; ++i) {
        int done = 0;
        for (int c = 0; c < m_copies; ++c) {
            if (pausedUntilStop())
                break;
            const bool ejected = writeMagneticTracks(3);
            // A card whose stripe was written is done, also when the
            // printer was lost before it said the card was out.
            if (ejected || m_magneticEntity.written) {
                ++m_deliveredCards;
                ++n;
                ++done;
                emit changedCurrentPrintRecord(n);
            }
            if (!ejected)
                break;
        }
        if (!endRecord(i, done))
            break;
    }
    finishJob(m_cardCount * m_copies + 1);
}

// ----------------------------------------------------------------- mode 7 ---

bool PrintThreadObject::readContactlessUid(QString* uid)
{
    QString port;
    if (!m_services->resolvePort(m_printer->printerName(), &port)) {
        m_errorText = QStringLiteral("Don't find the printer port.");
        return false;
    }
    PrinterJobRequest request;
    request.portName = port;
    waitForSignal(m_services, &PrinterJobServices::readNonContactUIDCompleted,
                  [this, &request, uid] { m_services->readNonContactUID(&request, uid); });
    if (!request.errorText.isEmpty()) {
        m_errorText = request.errorText;
        return false;
    }
    return true;
}

void PrintThreadObject::requestWriteUidToDB(const QString& uid)
{
    waitForSignal(this, &PrintThreadObject::writeUidToDBfinish, [this, &uid] { emit writeUidToDBSignal(uid); });
}

void PrintThreadObject::requestSkipCardAnswer()
{
    waitForSignal(this, &PrintThreadObject::showIsSkipCardTipfinish, [this] { emit showIsSkipCardTipSignal(); });
}

bool PrintThreadObject::ejectCard()
{
    PrinterJobRequest request;
    waitForSignal(m_services, &PrinterJobServices::outCardCompleted,
                  [this, &request] { m_services->outCard(&request); });
    if (!request.errorText.isEmpty()) {
        m_errorText = request.errorText;
        return false;
    }
    return true;
}

void PrintThreadObject::printWithContactlessUid()
{
    m_pauseRequested = false;
    m_stopRequested = false;
    m_errorText.clear();
    if (!setUpJob(false))
        return;
    prepareFaces();
    Page page;
    page.target = targetRect(m_printer->resolution(), m_jobCard->frontCanvas()->cardSize());
    page.bitmapSize = QSize(int(page.target.width()), int(page.target.height()));
    page.overlayDir = PrinterDriverOverlayStore::jobDirectory(m_printer->docName()) + QLatin1Char('/');
    if (m_frontLayers || m_backLayers)
        createOverlayerDirectory(m_printer->docName());
    int n = 1;
    bool sourceRefused = false;
    for (int i = 0; i < m_cardCount && !m_stopRequested; ++i) {
        int c = 0;
        while (c < m_copies) {
            if (pausedUntilStop())
                break;
            QString uid;
            if (readContactlessUid(&uid)) {
                m_errorText = m_services->releaseSdkPrinter();
                if (!m_errorText.isEmpty())
                    break;
                requestWriteUidToDB(uid);
                sourceRefused = !m_errorText.isEmpty();
                if (sourceRefused)
                    break;
                // The card carries its record as it is now, with its UID.
                sourceRefused = !rereadRecord();
                if (sourceRefused)
                    break;
                if (!printCardJob(page, false, frontPrints(), backPrints(), true, false, n))
                    break;
                ++n;
                emit changedCurrentPrintRecord(n);
                ++c;
                if (!m_errorText.isEmpty())
                    break;
                continue;
            }
            requestSkipCardAnswer();
            if (!m_skipCardAnswer || !ejectCard())
                break;
            // The same copy again, on the next card.
            m_errorText.clear();
        }
        if (!endRecord(i, c))
            break;
    }
    const bool local = m_jobCard->isLocalDb();
    const QString table = m_jobCard->m_uidTable;
    finishJob(m_cardCount * m_copies + 1);
    // The job has just said the source refused; asking it again for the
    // browser would be a second wait and a second message.
    if (!sourceRefused)
        emit updateInfoTabPage(local, table);
}

// ------------------------------------------------------------- UHF modes ---

bool PrintThreadObject::waitCardForRfid(bool direct)
{
    bool inserted = false;
    while (true) {
        if (m_uhfWorker->isPrinterIdle() && m_uhfWorker->isCardInReadPosition())
            return true;
        if (pausedUntilStop())
            return false;
        if (!m_uhfWorker->isCardContainerEmpty() && !inserted) {
            inserted = true;
            if (direct) {
                if (auto* worker = qobject_cast<UHFDirectWorker*>(m_uhfWorker))
                    worker->insertCardToRead();
                else
                    m_uhfWorker->insertCardToPrint();
            } else {
                m_uhfWorker->insertCardToPrint();
            }
        }
        m_clock->sleep(kCardFeedPollMs);
        if (direct && m_stopRequested)
            return false;
        if (m_uhfWorker->isPrinterError()) {
            m_printerError = true;
            return false;
        }
    }
}

bool PrintThreadObject::moveCardToPrintPosition()
{
    if (auto* worker = qobject_cast<UHFDirectWorker*>(m_uhfWorker)) {
        if (worker->isCardInPrintPosition())
            return true;
    }
    return m_uhfWorker->insertCardToPrint();
}

QString PrintThreadObject::uhfDatabaseValue(const QString& table, const QString& field)
{
    if (!m_dialog || !m_dialog->hasDataSource())
        return QString();
    if (m_dialog->externalSource())
        return uhfRecordValue(m_jobCard ? m_jobCard->externalSource() : nullptr, false, table, field, m_uhfVernier);
    return uhfRecordValue(nullptr, m_dialog->isLocalSource(), table, field, m_uhfVernier);
}

QByteArray PrintThreadObject::bankData(bool epc, QString* refusal)
{
    if (!m_uhfItem || !(epc ? m_uhfItem->isEpcCheck() : m_uhfItem->isUserCheck()))
        return QByteArray();
    QByteArray bytes;
    const int source = epc ? m_uhfItem->epcSourceType() : m_uhfItem->userSourceType();
    switch (source) {
    case UHF_SOURCE_HEX:
    case UHF_SOURCE_TEXT:
        bytes = epc ? m_uhfItem->epcWriteArray() : m_uhfItem->userWriteArray();
        break;
    case UHF_SOURCE_DATETIME: {
        const QString format = epc ? m_uhfItem->epcDateTimeFormat() : m_uhfItem->userDateTimeFormat();
        bytes = hexBytes(QDateTime::currentDateTime().toString(format).toLatin1());
        break;
    }
    case UHF_SOURCE_COUNTER: {
        const QString counter = epc ? m_uhfItem->epcCounterText() : m_uhfItem->userCounterText();
        const int digits = epc ? m_uhfItem->epcCounterDigits() : m_uhfItem->userCounterDigits();
        const QString text = counter.rightJustified(digits, QLatin1Char('0'));
        const bool hex = epc ? m_uhfItem->isEpcCounterHexData() : m_uhfItem->isUserCounterHexData();
        bytes = hex ? hexBytes(text.toLatin1()) : text.toLocal8Bit();
        break;
    }
    case UHF_SOURCE_DATABASE: {
        const QString table = epc ? m_uhfItem->epcTableName() : m_uhfItem->userTableName();
        const QString field = epc ? m_uhfItem->epcFiledName() : m_uhfItem->userFiledName();
        const QString value = uhfDatabaseValue(table, field);
        // A record's value that is not whole bytes is not guessed at.
        QString why;
        if (!(epc ? m_uhfItem->isEpcDBHexData() : m_uhfItem->isUserDBHexData()))
            bytes = value.toLocal8Bit();
        else if (!hexBytesOf(value, table + QLatin1Char('.') + field, &bytes, &why) && refusal)
            *refusal = why;
        break;
    }
    default:
        break;
    }
    if (bytes.size() % 2 != 0)
        bytes.append('\0');
    return bytes;
}

QByteArray PrintThreadObject::epcData()
{
    return bankData(true);
}

QByteArray PrintThreadObject::userData()
{
    return bankData(false);
}

bool PrintThreadObject::writeUhfData(int n)
{
    m_uhfWorker->clearErrMsg();
    m_epcError.clear();
    m_userError.clear();
    const bool epc = m_uhfItem && m_uhfItem->isEpcCheck();
    const bool user = m_uhfItem && m_uhfItem->isUserCheck();
    const QByteArray epcBytes = bankData(true, &m_epcError);
    const QByteArray userBytes = bankData(false, &m_userError);
    // Data that cannot be written as it is leaves the whole tag as it came.
    const bool refused = !m_epcError.isEmpty() || !m_userError.isEmpty();
    for (QString* error : {&m_epcError, &m_userError}) {
        if (refused && error->isEmpty())
            *error = tr("Not written.");
    }
    bool ok = !refused;
    if (!refused && epc && !m_uhfWorker->writeEPC(epcBytes, 2, true)) {
        m_epcError = m_uhfWorker->errMsg();
        ok = false;
    }
    if (!refused && user && !m_uhfWorker->writeUser(userBytes, 0, true)) {
        m_userError = m_uhfWorker->errMsg();
        ok = false;
    }
    auto part = [this](bool written, const QString& label, const QString& error) {
        if (!written)
            return QString();
        return label + (error.isEmpty() ? tr("Success") : tr("Failure")) + QStringLiteral("  ") + error;
    };
    m_uhfResultLines << tr("第") + QString::number(n) + tr("张") + QStringLiteral("\n")
            + part(epc, QStringLiteral(" Epc: "), m_epcError) + QStringLiteral("\n")
            + part(user, QStringLiteral(" User: "), m_userError) + QStringLiteral("\r\n");
    return ok;
}

void PrintThreadObject::stepUhfVernier()
{
    if (!m_dialog || !m_dialog->hasDataSource())
        return;
    if (m_descending)
        m_uhfVernier = qMax(0, m_uhfVernier - 1);
    else
        m_uhfVernier += 1;
    m_uhfVernier = qMin(m_uhfVernier, qMax(0, m_uhfRecordCount - 1));
}

void PrintThreadObject::advanceUhfCounters()
{
    if (m_uhfItem && m_uhfItem->isEpcCheck())
        m_uhfItem->setEpcCounterText(addDecimalStrings(m_uhfItem->epcCounterText(), QStringLiteral("1")));
    if (m_uhfItem && m_uhfItem->isUserCheck())
        m_uhfItem->setUserCounterText(addDecimalStrings(m_uhfItem->userCounterText(), QStringLiteral("1")));
    stepUhfVernier();
}

void PrintThreadObject::printUhf(bool direct)
{
    m_pauseRequested = false;
    m_stopRequested = false;
    m_errorText = m_services->releaseMagneticPrinter();
    if (!m_errorText.isEmpty())
        return;
    if (!setUpJob(true))
        return;
    prepareFaces();
    Page page;
    page.target = targetRect(m_printer->resolution(), m_jobCard->frontCanvas()->cardSize());
    page.bitmapSize = QSize(int(page.target.width()), int(page.target.height()));
    page.overlayDir = PrinterDriverOverlayStore::jobDirectory(m_printer->docName()) + QLatin1Char('/');
    if (m_frontLayers || m_backLayers)
        createOverlayerDirectory(m_printer->docName());
    m_printerError = false;
    m_uhfResultLines.clear();
    stepUhfVernier();
    // The reader in the printer prints the faces' own content only; a back
    // with nothing on it is no page there either.
    const bool frontOn = direct ? m_frontContent : frontPrints();
    const bool backOn = direct ? m_backContent && m_backHasContent : backPrints();
    int n = 1;
    bool jobEnded = false;
    for (int i = 0; i < m_cardCount && !jobEnded; ++i) {
        // Undone until a card of it reaches the reader: the next job starts with it.
        bool reached = false;
        // Marked printed only when a card of it was: one put out with its
        // tag unwritten is not.
        bool printed = false;
        for (int c = 0; c < m_copies && !m_printerError && !m_stopRequested; ++c) {
            if (pausedUntilStop())
                break;
            if (!waitCardForRfid(direct) && (m_printerError || m_stopRequested))
                break;
            if (m_stopRequested)
                break;
            reached = true;
            const bool written = writeUhfData(n);
            if (m_stopRequested)
                break;
            if (!written && !m_printFailureCard) {
                emit changedCurrentPrintRecord(n);
                m_uhfWorker->ejectCard();
                bool leave = false;
                while (direct ? !m_uhfWorker->isPrinterIdle() : m_uhfWorker->isPrinterIdle()) {
                    if (m_uhfWorker->isPrinterError()) {
                        m_printerError = true;
                        leave = true;
                        break;
                    }
                    if (m_stopRequested) {
                        leave = true;
                        break;
                    }
                    m_clock->sleep(kEjectPollMs);
                }
                ++n;
                if (leave)
                    break;
                continue;
            }
            if (direct)
                moveCardToPrintPosition();
            if (!printCardJob(page, true, frontOn, backOn, false, true, n)) {
                // An unopened painter or a refused job ends the job; its
                // tag was written, its card not printed.
                jobEnded = true;
                reached = false;
                break;
            }
            printed = true;
            if (!m_errorText.isEmpty()) {
                // A queue that cannot be read ends the job after this card.
                jobEnded = true;
                ++n;
                break;
            }
            if (direct && m_uhfWorker->isPrinterError()) {
                m_printerError = true;
                ++n;
                break;
            }
            ++n;
        }
        if (!reached)
            break;
        ++m_recordsDone;
        if (printed)
            markRecord();
        const bool next = moveToNextRecord(i);
        advanceUhfCounters();
        updateAllAfterPrinting();
        keepFaceSteps();
        if (!next)
            break;
    }
    finishJob(m_cardCount * m_copies + 1);
}
