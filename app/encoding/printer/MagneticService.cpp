#include "encoding/printer/MagneticService.h"

#include "encoding/printer/CardPrinterPQ5X.h"
#include "encoding/printer/MagneticThread.h"

#include <QCoreApplication>

MagneticService* MagneticService::instance()
{
    static MagneticService service;
    return &service;
}

MagneticService::MagneticService()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app && thread() != app->thread())
        moveToThread(app->thread());
}

void MagneticService::start(MagneticEntity* entity, void (MagneticService::*slot)())
{
    auto* thread = new MagneticThread(entity);
    connect(thread, &MagneticThread::completed, this, slot);
    connect(thread, &QThread::finished, this, &MagneticService::onThreadFinished);
    thread->start(QThread::InheritPriority);
}

void MagneticService::onThreadFinished()
{
    if (QObject* s = sender())
        s->deleteLater();
}

void MagneticService::readMagneticCard(MagneticEntity* entity)
{
    instance()->start(entity, &MagneticService::onReadMagneticCardCompleted);
}

void MagneticService::outCard(MagneticEntity* entity)
{
    instance()->start(entity, &MagneticService::onOutCardCompleted);
}

void MagneticService::writeMagneticCard(MagneticEntity* entity)
{
    instance()->start(entity, &MagneticService::onWriteMagneticCardCompleted);
}

void MagneticService::writeAndPrintMagneticCard(MagneticEntity* entity)
{
    instance()->start(entity, &MagneticService::onWriteAndPrintMagneticCardCompleted);
}

QString MagneticService::releasePrinter()
{
    CardPrinterPQ5X* printer = CardPrinterPQ5X::instance();
    return printer->closeAll() ? QString() : printer->lastError();
}
