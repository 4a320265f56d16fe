#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

#include "design/document/MagneticEntity.h"
#include "printing/PrintRecordCheck.h"

class AbstractUHFWorker;
class Canvas;
class CardType;
class Overlayer;
class PrintClock;
class PrintDialog_Design;
class PrinterJobServices;
class QPrinter;
class ScenixPicture;
class SqlProtocol;

// The worker of every print job. Lives in the controller's worker thread;
// each job prints a copy of the card, card by card or as one job, and
// encodes magnetic stripes, contactless UIDs or UHF tags on the way.
class PrintThreadObject : public QObject
{
    Q_OBJECT

public:
    explicit PrintThreadObject(QObject* parent = nullptr);
    ~PrintThreadObject() override;

    // Whether the face has anything to print: a printed object or a
    // background other than plain white.
    static bool faceHasPrintableContent(Canvas* face);
    // Called on the GUI thread while the worker thread is stopped.
    void configure(PrintDialog_Design* dialog, QPrinter* printer, CardType* card, int cardCount, int copies,
                   bool printFailureCard, int mode, ScenixPicture* uhfItem, AbstractUHFWorker* uhfWorker);

    // Like configure, for a run that prints nothing: the record check of a
    // job of cardCount cards (see PrintRecordCheck). The job binds the card
    // to source, or to the local store; the window's card is neither
    // changed nor stepped. Ends with barcodesChecked.
    void configureBarcodeCheck(PrintDialog_Design* dialog, CardType* card, int cardCount, SqlProtocol* source,
                               bool localStore);
    // The last check's outcome; read on the GUI thread once it has ended.
    const PrintRecordCheck& recordCheck() const { return m_recordCheck; }
    // Not owned; null restores the stand-ins and the real clock.
    void setJobServices(PrinterJobServices* services);
    void setClock(PrintClock* clock);
    PrinterJobServices* jobServices() const { return m_services; }

    std::atomic<bool>* pauseFlag() { return &m_pauseRequested; }
    std::atomic<bool>* stopFlag() { return &m_stopRequested; }
    QStringList uhfResultLines() const { return m_uhfResultLines; }
    bool isPrinterError() const { return m_printerError; }
    int jobMode() const { return m_jobMode; }
    // Cards of the last job whose print job reached the spooler (written
    // cards in mode 6).
    int deliveredCards() const { return m_deliveredCards; }
    // The record (from 1) the window stands on after the job: the first one
    // the job left undone, or the one after the last it did, in the range's
    // direction; 0 when the window stays (no data source, records unread).
    int nextRecord() const { return m_nextRecord; }
    // How often the job stepped each face's counters for cards it
    // delivered, in CardType::allFaces order.
    QList<int> faceSteps() const { return m_faceSteps; }

    // Off for the next job only: its card's print record line was written
    // by whoever asked for the job.
    void setRecordsHistory(bool records) { m_recordsHistory = records; }

    // The job's error text; empty means success. The GUI thread writes it
    // while the worker waits for its answer.
    QString errorText() const { return m_errorText; }
    void setErrorText(const QString& text) { m_errorText = text; }
    void setSkipCardAnswer(bool skip) { m_skipCardAnswer = skip; }
    // The job's copy of the card; the GUI thread touches it only while the
    // worker waits for its answer.
    CardType* jobCard() const { return m_jobCard; }
    // GUI thread, while the worker waits: the UID into the job's record.
    QString storeUid(CardType* guiCard, const QString& uid);

    // The bytes for the EPC and USER banks of the job's UHF item.
    QByteArray epcData();
    QByteArray userData();
    // Target rectangle of a face at the printer's resolution.
    static QRectF targetRect(int resolution, const QSizeF& faceMm);

public Q_SLOTS:
    void run();
    void setPrintingItemState(Canvas* scene, bool printFlag);
    void sendOverlayer(Overlayer* ptrOverlayer, QSize bmpSz, QString destPath);
    void createOverlayerDirectory(QString jobName);
    void updateObjBeforePrinting(Canvas* scene);
    void updateObjAfterPrinting(Canvas* scene);
    void onWriteAndPrintMagneticCardCompleted();

Q_SIGNALS:
    void finished();
    void PreviousRecordClick();
    void NextRecordClick();
    void changedCurrentPrintRecord(int vernier);
    void vernierSignals(int indx);
    void writeUidToDBSignal(QString uid);
    void writeUidToDBfinish();
    void updateInfoTabPage(bool islocaldatabase, QString tableName);
    void showIsSkipCardTipSignal();
    void showIsSkipCardTipfinish();
    // One employee print-record line; the employee dialog decides, on its
    // own thread, whether it records it.
    void printHistoryRequested(QString employeeId, QString employeeName);
    // A run of configureBarcodeCheck has ended.
    void barcodesChecked();

private:
    struct Page
    {
        QString overlayDir;
        QSize bitmapSize;
        QRectF target;
        int number = 1;
        bool first = true;
    };

    // After mode 4's stripe write, its first card is the one written.
    void printNormal(bool stripeWritten = false);
    void startMagneticWriteThenPrint();
    void printWithMagneticWrite();
    void writeMagneticOnly();
    void printWithContactlessUid();
    void printUhf(bool direct);

    void takeOptions(PrintDialog_Design* dialog, CardType* card, SqlProtocol* source);
    void runRecordCheck();
    int jobRecordNumber() const;

    bool setUpJob(bool uhf);
    // The steps of the cards since the last call are kept, or forgotten
    // when those cards never reached the spooler.
    void keepFaceSteps();
    void dropFaceSteps();
    void markRecord();
    // After the copies of record i, copiesDone of them done: marks a record
    // done, wraps an error in the number of the first card not done, and
    // moves on; false when the job ends here.
    bool endRecord(int i, int copiesDone);
    // The job's card on the first record of its range; false, with the
    // error text, when its records cannot be read.
    bool openJobRecords(bool uhf);
    // False, with the error text, when the job's card could not read the
    // record it moved to.
    bool recordsRead();
    void finishJob(int reported);
    void printFace(bool isFront, bool forUhf, Page& page);
    // One card as a print job of its own; false when it did not reach the
    // spooler. A queue that cannot be read afterwards leaves the error text.
    bool printCardJob(Page& page, bool forUhf, bool frontOn, bool backOn, bool history, bool reportBeforeEnd, int n);
    bool endPainter();
    bool waitForEmptyQueue();
    bool pausedUntilStop();
    bool frontPrints() const { return m_frontContent || m_frontLayers; }
    // A card whose back has nothing to print is one-sided: one page a card.
    bool backPrints() const { return (m_backContent && m_backHasContent) || m_backLayers; }

    CardType* createJobCardType();
    void deleteJobCard();
    void setRecordRange(bool uhf);
    // The record after card i, its print mark kept for when the job has
    // reached the spooler; false when the next record cannot be read, and
    // the job then ends.
    bool stepRecordMarkLater(int i);
    // The record after card i, without a print mark.
    bool moveToNextRecord(int i);
    // The current record read again; false, with the error text, when it
    // cannot be read.
    bool rereadRecord();
    void setOrientation();
    void setPageOptions();
    void setPageSize();
    void prepareFaces();
    void recordPrintHistory();
    void updateAllAfterPrinting();
    int nextRunningNumber(const QString& letterText);

    bool writeMagneticTracks(int operation);
    bool readContactlessUid(QString* uid);
    void requestWriteUidToDB(const QString& uid);
    void requestSkipCardAnswer();
    bool ejectCard();
    bool waitCardForRfid(bool direct);
    bool moveCardToPrintPosition();
    bool writeUhfData(int n);
    // Empty, with *refusal set, when the bank's data is not whole bytes.
    QByteArray bankData(bool epc, QString* refusal = nullptr);
    void stepUhfVernier();
    void advanceUhfCounters();
    QString uhfDatabaseValue(const QString& table, const QString& field);

    QString m_errorText;
    bool m_skipCardAnswer = false;
    PrintDialog_Design* m_dialog = nullptr;
    QPrinter* m_printer = nullptr;
    CardType* m_card = nullptr;
    CardType* m_jobCard = nullptr;
    ScenixPicture* m_uhfItem = nullptr;
    AbstractUHFWorker* m_uhfWorker = nullptr;
    MagneticEntity m_magneticEntity;
    bool m_frontContent = true;
    bool m_backContent = true;
    bool m_blackElements = true;
    bool m_frontLayers = false;
    bool m_backLayers = false;
    bool m_backHasContent = true;
    int m_cardCount = 1;
    bool m_printFailureCard = false;
    bool m_recordsHistory = true;
    std::atomic<bool> m_pauseRequested{false};
    std::atomic<bool> m_stopRequested{false};
    int m_copies = 1;
    QPainter m_painter;
    int m_runningNumbers[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    QString m_epcError;
    QString m_userError;
    int m_jobMode = 0;
    QStringList m_uhfResultLines;
    int m_uhfVernier = -1;
    int m_uhfRecordCount = 1;
    bool m_descending = false;
    bool m_printerError = false;
    int m_deliveredCards = 0;
    // Records of the range whose every card was done.
    int m_recordsDone = 0;
    int m_nextRecord = 0;
    QList<int> m_faceSteps;
    QList<int> m_pendingSteps;
    // The job ended because its records could not be read: the window's
    // card is not stepped after it.
    bool m_recordsFailed = false;
    // Rows of the external source whose print mark waits for the job's hand-over.
    QList<int> m_pendingMarks;
    // The next run checks the records only, on a copy bound as the job binds it.
    bool m_checkOnly = false;
    PrintRecordCheck m_recordCheck;

    // The card's external source as the GUI thread left it for this job:
    // the worker opens its own connection from these, never reading the
    // shared source while the GUI steps it.
    struct SourceSettings
    {
        bool present = false;
        QString kind;
        QString databaseName;
        QString driverLabel;
        QString userName;
        QString password;
        QString hostName;
        int port = -1;
        bool integratedSecurity = true;
        int currentRow = 0;
    };
    SourceSettings m_sourceSettings;
    std::unique_ptr<SqlProtocol> m_jobSource;
    PrinterJobServices* m_services;
    PrinterJobServices* m_ownServices;
    PrintClock* m_clock;
};
