#include "printing/PrintRecordCheck.h"

#include "binding/CounterStep.h"
#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/face/Overlayer.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixprototype.h"
#include "scenix/zintwrapper.h"

#include <QtGlobal>

void PrintRecordCheck::configure(SqlProtocol* source, bool localStore, int cardCount, const Pages& pages)
{
    m_source = source;
    m_localStore = localStore;
    m_cardCount = qMax(1, cardCount);
    m_pages = pages;
    m_error.clear();
    m_refusedCards.clear();
}

void PrintRecordCheck::run(CardType* card, const Walk& walk)
{
    m_refusedCards.clear();
    for (int i = 0; i < m_cardCount; ++i) {
        QList<RefusedBarcode> refused;
        if (m_pages.front)
            refused << refusedOnPage(card, true);
        if (m_pages.back)
            refused << refusedOnPage(card, false);
        const int record = walk.record();
        // A range past the last record prints that record again.
        if (!refused.isEmpty() && (m_refusedCards.isEmpty() || m_refusedCards.constLast().record != record))
            m_refusedCards << RefusedCard{record, refused};
        stepCounters(card);
        if (!walk.next(i))
            return;
    }
}

void PrintRecordCheck::stepCounters(CardType* card) const
{
    // As the job steps each printed face and its layers: the next card is
    // checked with the counters it prints.
    for (const bool isFront : {true, false}) {
        if (!(isFront ? m_pages.front : m_pages.back))
            continue;
        stepFaceCounters(isFront ? card->frontCanvas() : card->backCanvas());
        for (int i = 0; i < card->overlayerIds().size(); ++i)
            stepFaceCounters(isFront ? card->frontOverlayer(i) : card->backOverlayer(i));
    }
}

QList<PrintRecordCheck::RefusedBarcode> PrintRecordCheck::refusedOnPage(CardType* card, bool isFront) const
{
    // What the print draws: the face's own objects when its content prints,
    // and each chosen layer.
    QList<RefusedBarcode> refused;
    if (isFront ? m_pages.frontContent : m_pages.backContent)
        refused << refusedOn(isFront ? card->frontCanvas() : card->backCanvas());
    const QList<int>& chosen = isFront ? m_pages.frontLayers : m_pages.backLayers;
    for (int i = 0; i < card->overlayerIds().size(); ++i) {
        if (!chosen.contains(i + 1))
            continue;
        if (Overlayer* layer = isFront ? card->frontOverlayer(i) : card->backOverlayer(i))
            refused << refusedOn(layer);
    }
    return refused;
}

QList<PrintRecordCheck::RefusedBarcode> PrintRecordCheck::refusedOn(Canvas* scene)
{
    // Each printed barcode re-encoded as the print does it before the page
    // is drawn: content from its counter, date or record.
    QList<RefusedBarcode> refused;
    for (ScenixPrototype* item : scene->objManage()->objList()) {
        if (item->objShape() != SHAPE_BARCODE_1D && item->objShape() != SHAPE_BARCODE_2D)
            continue;
        auto* barcode = dynamic_cast<ScenixBarcode*>(item);
        if (!barcode || !barcode->isPrint())
            continue;
        barcode->updateBarcodeWithContent();
        ZintWrapper* zint = barcode->zintWrapper();
        if (zint && zint->isError())
            refused << RefusedBarcode(barcode->objID(), zint->errorText());
    }
    return refused;
}
