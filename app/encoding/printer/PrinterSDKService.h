#pragma once

#include "encoding/printer/PrinterJobStatus.h"

#include <QObject>
#include <QString>

class PrinterSDKThread;

// Runs each printer job on its own PrinterSDKThread and reports its end by a
// signal. The service lives on the application's thread, whichever thread
// made it first, so completions reach the pages after a worker thread ends.
// A requester clears its record, connects the job's signal, starts the job,
// and disconnects and reads the record when the signal arrives. The record
// and outputs must stay valid until then. The job methods are static: they
// start jobs of the one service, whose signals report them.
class PrinterSDKService : public QObject
{
    Q_OBJECT

public:
    static PrinterSDKService* instance();

    static void outCard(PrinterJobStatus* status);
    static void inCardToMifare(PrinterJobStatus* status);
    static void readNonContactUID(PrinterJobStatus* status, QString* uid);
    static void inCardToContact(PrinterJobStatus* status);
    static void contactReset(PrinterJobStatus* status, QString* answerToReset);
    static void contactAPDU(PrinterJobStatus* status, const QString& command, QString* response);
    static void contactlessReset(PrinterJobStatus* status, QString* answerToReset, QString* uid);
    static void contactlessAPDU(PrinterJobStatus* status, const QString& command, QString* response);

    // Closes the readers and the printer connection: empty on success.
    static QString releasePrinter();

Q_SIGNALS:
    void outCardCompleted();
    void inCardToMifareCompleted();
    void readNonContactUIDCompleted();
    void inCardToContactCompleted();
    void contactResetCompleted();
    void contactAPDUCompleted();
    void contactlessResetCompleted();
    void contactlessAPDUCompleted();

public Q_SLOTS:
    void onOutCardCompleted() { emit outCardCompleted(); }
    void onInCardToMifareCompleted() { emit inCardToMifareCompleted(); }
    void onReadNonContactUIDCompleted() { emit readNonContactUIDCompleted(); }
    void onInCardToContactCompleted() { emit inCardToContactCompleted(); }
    void onContactResetCompleted() { emit contactResetCompleted(); }
    void onContactAPDUCompleted() { emit contactAPDUCompleted(); }
    void onContactlessResetCompleted() { emit contactlessResetCompleted(); }
    void onContactlessAPDUCompleted() { emit contactlessAPDUCompleted(); }
    void onThreadFinished();

private:
    PrinterSDKService();
    void start(PrinterSDKThread* thread, void (PrinterSDKService::*slot)());
};
