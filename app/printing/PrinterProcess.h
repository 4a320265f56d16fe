#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "design/widgets/PrintController.h"
#include "printing/PrintLayerChecks.h"

class AbstractUHFWorker;
class BatchPrintMonitorDialog;
class CardType;
class PrintClock;
class PrintDialog_Design;
class PrinterJobServices;
class PrintThreadObject;
class PrintWidget_Print;
class QPrinter;
class QThread;
class QWidget;
class ScenixPicture;
class SqlProtocol;
class UHFRFIDDialog;
class UpdateEmpInfoDialog;

namespace printspool {
class OptionsSheet;
class Spooler;
} // namespace printspool

// The print controller: every print request of the program becomes a job
// here. It owns the job printer, the print dialog and panel, the batch
// monitor and the worker thread, positions the records, runs the monitor
// while the worker prints and reports the outcome.
class PrinterProcess : public PrintController
{
    Q_OBJECT

public:
    using Print_Mode = int;
    // A message box: title text, detail, kind (MessageKind), with a second
    // button; true for Ok or Yes.
    using MessageFunction = std::function<bool(const QString&, const QString&, int, bool)>;

    explicit PrinterProcess(QObject* parent = nullptr, printspool::Spooler* spooler = nullptr,
                            printspool::OptionsSheet* sheet = nullptr);
    ~PrinterProcess() override;

    // PrintController
    void setTableName(const QString& table) override;
    void setDataSource(SqlProtocol* source, bool isLocalDb) override;
    void preparePrint(CardType* card, const QString& cardPath, bool fromDesign, int startRecord,
                      UHFRFIDDialog* uhfDialog, bool isUniquePrintMode) override;
    void showEmpInfoDialog() override;

    // The entry of every request; false when nothing was started (dialog not
    // accepted, or a job still running).
    bool prepareJob(CardType* card, const QString& cardPath, bool showDialog, int startRecord,
                    bool isUniquePrintMode);
    // The same, with the UHF dialog whose worker and options a UHF job takes
    // (none: no UHF worker, both options off).
    bool prepareJob(CardType* card, const QString& cardPath, bool showDialog, int startRecord,
                    UHFRFIDDialog* uhfDialog, bool isUniquePrintMode);
    bool startPrint(bool isUniquePrintMode);
    void copyPrintWidgetOptions();
    void setBarcodeEncoding(bool on);
    void onPrintThreadFinished();

    // The UHF dialog's worker and options for the next request.
    void setUhfJob(AbstractUHFWorker* worker, bool printFailureCard, bool displayLogFile,
                   std::function<void()> jobFinished = {});

    PrintWidget_Print* printWidget() const;
    PrintDialog_Design* printDialog() const { return m_printDialog.get(); }
    PrintThreadObject* printThreadObject() const { return m_worker.get(); }
    BatchPrintMonitorDialog* monitor() const { return m_monitor.get(); }
    // Made on first show; null until then.
    UpdateEmpInfoDialog* employeeDialog() const { return m_empDialog.get(); }
    QPrinter* printer() const { return m_printer.get(); }
    int printCount() const { return m_printCount; }
    // How often the last job stepped each face's counters, in
    // CardType::allFaces order: the GUI card steps its own as often.
    QList<int> faceSteps() const { return m_faceSteps; }
    int printerResolution() const;
    bool isJobRunning() const;
    QString lastJobName() const { return m_jobName; }
    // The last request as it came in.
    int preparedCount() const { return m_prepared; }
    CardType* preparedCard() const { return m_card; }
    // The UHF dialog of the last request, while it exists.
    UHFRFIDDialog* preparedUhfDialog() const;
    AbstractUHFWorker* uhfWorker() const { return m_uhfWorker; }
    bool isPrintFailureCard() const { return m_printFailureCard; }
    bool isDisplayLogFile() const { return m_displayLogFile; }
    QString preparedCardPath() const { return m_cardPath; }
    QString tableName() const { return m_tableName; }
    SqlProtocol* dataSource() const { return m_externalSource; }
    bool isLocalDb() const { return m_isLocalDb; }
    QString lastErrorText() const { return m_lastError; }

    // Why the data source did not answer in the operator's current action
    // (until the request ends or the event loop next runs); empty when it
    // answered or was not asked.
    QString silentSource() const { return m_sourceSilence; }

    // Seams for tests: the message boxes, the job services, the worker's
    // clock and the time that names a job. The message function also gets
    // the refusals of a source that cannot serve the job (headline, detail,
    // warning kind, no second button), which otherwise show in the one box
    // of such a source.
    void setMessageFunction(MessageFunction function);
    void setJobServices(PrinterJobServices* services);
    void setClock(PrintClock* clock);
    void setNowFunction(std::function<QDateTime()> now);
    // What the "Print record" dialog is shown with (default: run it).
    void setPrintLogFunction(std::function<void(const QString&)> show);

public Q_SLOTS:
    void process(Print_Mode mode = 0);
    void UHFProcess();
    void setPrinter(CardType* cardType);
    void updatePrintDialog(bool isUniquePrintMode);
    // The employee dialog's photo and texts into the card's front objects.
    void updateEmployeeInfo(const QImage& photo, const QString& name, const QString& department,
                            const QString& employeeId);
    void printWidgetRequested();
    void onWriteUidToDB(QString uid);
    void onShowIsSkipCardTip();
    void onClickedEmployeePrint();

Q_SIGNALS:
    void PreviousRecordClick();
    void NextRecordClick();
    void vernierSignals(int indx);
    void signalType(int type);
    void printHistoryRequested(QString employeeId, QString employeeName);
    // The worker has finished and the controller has handled it.
    void jobFinished();

private:
    QWidget* ownerWidget() const;
    void createPrintWidgets(printspool::Spooler* spooler, printspool::OptionsSheet* sheet);
    void createPrintThread();
    void createEmpInfoDialog();
    void applyPrinterResolution();
    void applyColorMode();
    void runJob(int monitorMode);
    void keepUhfDialog(UHFRFIDDialog* uhfDialog);
    int cardsToPrint();
    void showRecord(int record);
    // False, after saying why, when the card's external source does not
    // answer: the job would print nothing, and the window's card stays.
    bool sourceAnswers();
    // Why the external source does not answer, empty while it does. A
    // source that did not answer is not asked again in the same operator
    // action, so no later step of it waits on it.
    QString sourceSilence();
    void forgetSourceAnswer();
    // False, after saying why, when the source no longer has a table or
    // column the card's objects read: the job would print blank cards.
    bool boundDataServed();
    // Ends the request before its job, saying why.
    void refuseRequest(const QString& error);
    // The same for a source that cannot serve the job, in the one box of
    // such a source.
    void refuseForSource(const QString& headline, const QString& detail);
    // Why an encoding request of the card's encode kind cannot run on a card
    // with a UHF object; empty when it can.
    QString uhfEncodingConflict() const;
    QString tableFor(CardType* card) const;
    void applyTableOf(CardType* card);
    void onTableChosen(const QString& table);
    PrintLayerList cardLayerList() const;
    // The cards the job would print, counted without moving a record.
    int jobCardCount() const;
    // The lines of the question about the barcodes the encoder refuses on the
    // records the job would print, each filled as the print fills it: one
    // line a record ("object id: encoder message" of each), the first ten
    // and a count of the rest; empty when every barcode encodes. The check
    // runs on the worker thread and moves no record; records it could not
    // read leave why in *unreadable.
    QStringList unencodableBarcodes(QString* unreadable);
    // True to go on: nothing is refused, or the operator prints anyway.
    bool confirmBarcodes();

    CardType* m_card = nullptr;
    QString m_cardPath;
    QString m_tableName;
    // Tables the operator picked, per open card; others print from the
    // table their objects are bound to.
    QHash<CardType*, QString> m_chosenTables;
    int m_requestedStart = 0;
    bool m_isLocalDb = false;
    int m_prepared = 0;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PrintDialog_Design> m_printDialog;
    QPointer<PrintWidget_Print> m_printWidget;
    SqlProtocol* m_externalSource = nullptr;
    // Why the source did not answer in the current action.
    QString m_sourceSilence;
    std::unique_ptr<PrintThreadObject> m_worker;
    QThread* m_thread = nullptr;
    std::unique_ptr<BatchPrintMonitorDialog> m_monitor;
    std::unique_ptr<UpdateEmpInfoDialog> m_empDialog;
    printspool::Spooler* m_spooler = nullptr;
    int m_printCount = 1;
    QList<int> m_faceSteps;
    bool m_showDialog = false;
    bool m_printFailureCard = false;
    bool m_displayLogFile = false;
    ScenixPicture* m_uhfItem = nullptr;
    AbstractUHFWorker* m_uhfWorker = nullptr;
    QPointer<UHFRFIDDialog> m_uhfDialog;
    std::function<void()> m_uhfJobFinished;
    bool m_jobRunning = false;
    bool m_uhfJob = false;
    QString m_jobName;
    QString m_lastError;
    MessageFunction m_message;
    std::function<void(const QString&, const QString&)> m_sourceFailure;
    std::function<QDateTime()> m_now;
    std::function<void(const QString&)> m_showPrintLog;
};
