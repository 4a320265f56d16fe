#include "encoding/printer/PrinterSDKService.h"

#include "encoding/printer/CardPrinterPQ5X.h"
#include "encoding/printer/PrinterSDKThread.h"

#include <QCoreApplication>

PrinterSDKService* PrinterSDKService::instance()
{
    static PrinterSDKService service;
    return &service;
}

PrinterSDKService::PrinterSDKService()
{
    // A first call from a worker thread would tie the completions to a
    // thread that ends; the application's thread outlives every requester.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && thread() != app->thread())
        moveToThread(app->thread());
}

void PrinterSDKService::start(PrinterSDKThread* thread, void (PrinterSDKService::*slot)())
{
    connect(thread, &PrinterSDKThread::completed, this, slot);
    connect(thread, &QThread::finished, this, &PrinterSDKService::onThreadFinished);
    thread->start(QThread::InheritPriority);
}

void PrinterSDKService::onThreadFinished()
{
    if (QObject* s = sender())
        s->deleteLater();
}

void PrinterSDKService::outCard(PrinterJobStatus* status)
{
    instance()->start(new PrinterSDKThread(0, status), &PrinterSDKService::onOutCardCompleted);
}

void PrinterSDKService::inCardToMifare(PrinterJobStatus* status)
{
    instance()->start(new PrinterSDKThread(1, status), &PrinterSDKService::onInCardToMifareCompleted);
}

void PrinterSDKService::readNonContactUID(PrinterJobStatus* status, QString* uid)
{
    instance()->start(new PrinterSDKThread(2, status, uid), &PrinterSDKService::onReadNonContactUIDCompleted);
}

void PrinterSDKService::inCardToContact(PrinterJobStatus* status)
{
    instance()->start(new PrinterSDKThread(3, status), &PrinterSDKService::onInCardToContactCompleted);
}

void PrinterSDKService::contactReset(PrinterJobStatus* status, QString* answerToReset)
{
    instance()->start(new PrinterSDKThread(4, status, answerToReset), &PrinterSDKService::onContactResetCompleted);
}

void PrinterSDKService::contactAPDU(PrinterJobStatus* status, const QString& command, QString* response)
{
    instance()->start(new PrinterSDKThread(5, status, command, response), &PrinterSDKService::onContactAPDUCompleted);
}

void PrinterSDKService::contactlessReset(PrinterJobStatus* status, QString* answerToReset, QString* uid)
{
    instance()->start(new PrinterSDKThread(6, status, answerToReset, uid),
                      &PrinterSDKService::onContactlessResetCompleted);
}

void PrinterSDKService::contactlessAPDU(PrinterJobStatus* status, const QString& command, QString* response)
{
    instance()->start(new PrinterSDKThread(7, status, command, response),
                      &PrinterSDKService::onContactlessAPDUCompleted);
}

QString PrinterSDKService::releasePrinter()
{
    CardPrinterPQ5X* printer = CardPrinterPQ5X::instance();
    return printer->closeAll() ? QString() : printer->lastError();
}
