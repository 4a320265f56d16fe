#pragma once

#include <QObject>
#include <QString>

struct MagneticEntity;
class MagneticThread;

// Runs each magnetic-stripe job on its own MagneticThread. The method picks
// only the completion signal; the work is the one the record's operation
// names, so a requester sets it first. The record must stay untouched until
// the signal. Lives on the application's thread, whichever thread made it
// first; the job methods are static and start jobs of the one service.
class MagneticService : public QObject
{
    Q_OBJECT

public:
    static MagneticService* instance();

    static void readMagneticCard(MagneticEntity* entity);
    static void outCard(MagneticEntity* entity);
    static void writeMagneticCard(MagneticEntity* entity);
    static void writeAndPrintMagneticCard(MagneticEntity* entity);

    // Closes the readers and the printer connection: empty on success.
    static QString releasePrinter();

Q_SIGNALS:
    void readMagneticCardCompleted();
    void outCardCompleted();
    void writeMagneticCardCompleted();
    void writeAndPrintMagneticCardCompleted();

public Q_SLOTS:
    void onReadMagneticCardCompleted() { emit readMagneticCardCompleted(); }
    void onOutCardCompleted() { emit outCardCompleted(); }
    void onWriteMagneticCardCompleted() { emit writeMagneticCardCompleted(); }
    void onWriteAndPrintMagneticCardCompleted() { emit writeAndPrintMagneticCardCompleted(); }
    void onThreadFinished();

private:
    MagneticService();
    void start(MagneticEntity* entity, void (MagneticService::*slot)());
};
