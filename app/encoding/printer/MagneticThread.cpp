#include "encoding/printer/MagneticThread.h"

#include "design/document/MagneticEntity.h"
#include "encoding/printer/CardPrinterPQ5X.h"

#include <QCoreApplication>

namespace {
constexpr int kEncoder = 3;
constexpr unsigned char kMagTimeout = 3;
} // namespace

MagneticThread::MagneticThread(MagneticEntity* entity, QObject* parent)
    : QThread(parent)
    , entity(entity)
{
}

bool MagneticThread::fail()
{
    entity->errorText = CardPrinterPQ5X::instance()->lastError();
    return false;
}

// Open, ready, and the card at the encoder: moved there or fed.
bool MagneticThread::prepare()
{
    CardPrinterPQ5X* printer = CardPrinterPQ5X::instance();
    bool ready = false;
    int position = 0;
    if (!printer->open() || !printer->queryPrtStatus(&ready) || !ready || !printer->getCardPos(&position))
        return fail();
    if (!(position != 0 ? printer->moveCard(kEncoder, 0) : printer->feedCard(0, kEncoder)))
        return fail();
    return true;
}

bool MagneticThread::write()
{
    if (!prepare())
        return false;
    if (!CardPrinterPQ5X::instance()->writeMagneticTracks(kMagTimeout, entity->track1, entity->trackData1,
                                                          entity->track2, entity->trackData2, entity->track3,
                                                          entity->trackData3))
        return fail();
    entity->written = true;
    return true;
}

void MagneticThread::run()
{
    if (entity) {
        CardPrinterPQ5X* printer = CardPrinterPQ5X::instance();
        switch (entity->operation) {
        case 0:
            if (prepare()
                && !printer->readMagneticTracks(kMagTimeout, &entity->trackData1, &entity->trackData2,
                                                &entity->trackData3))
                fail();
            break;
        case 1:
            if (!printer->open() || !printer->ejectCard(0))
                fail();
            else
                printer->closeAll();
            break;
        case 2:
            if (write() && !printer->moveCard(0, 1))
                fail();
            break;
        case 3:
            if (write()) {
                if (!printer->ejectCard(0))
                    fail();
                else
                    printer->closeAll();
            }
            break;
        default:
            entity->errorText = QCoreApplication::translate("MagneticThread", "Unknown magnetic operation %1.")
                                    .arg(entity->operation);
            break;
        }
    }
    emit completed();
}
