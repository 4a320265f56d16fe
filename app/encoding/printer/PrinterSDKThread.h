#pragma once

#include <QString>
#include <QThread>

struct PrinterJobStatus;

// One printer job on a short-lived thread: card moves, the contactless UID
// read, chip-card resets and APDUs. Writes its outputs and the status record
// from its own thread, then emits completed, success or failure.
class PrinterSDKThread : public QThread
{
    Q_OBJECT

public:
    PrinterSDKThread(int job, PrinterJobStatus* status, QObject* parent = nullptr);
    PrinterSDKThread(int job, PrinterJobStatus* status, QString* result1, QObject* parent = nullptr);
    PrinterSDKThread(int job, PrinterJobStatus* status, QString* result1, QString* result2);
    PrinterSDKThread(int job, PrinterJobStatus* status, const QString& command, QString* result1);

    // The milliseconds a card settles in the contactless station.
    static constexpr int kSettleMs = 3000;

Q_SIGNALS:
    void completed();

protected:
    void run() override;

private:
    bool fail();
    bool openAndBring(int destination, bool settle);
    bool readUid();

    int job;
    PrinterJobStatus* status;
    QString command;
    QString* result1 = nullptr;
    QString* result2 = nullptr;
};
