/*
 * Rebuilds a barcode's content from its text source and passes it to the field the symbol is
 * encoded from.
 */
#include "binding/BarcodeUpdateCommand.h"

#include <QtGlobal>

#include "scenix/scenixbarcode.h"

void BarcodeUpdateCommand::refreshContent(ScenixBarcode* barcode)
{
    refresh(barcode, m_clock);
}

QString BarcodeUpdateCommand::paddedCounter(const QString& counter, int digits, bool zeroPad)
{
    if (!zeroPad)
        return counter;
    // A width read from a damaged document must not exhaust memory; no
    // symbol holds more characters than this.
    constexpr int maxPad = 17400;
    // Qt pads on the right for a negative width, so the lower bound of 0 turns that into no
    // padding. "7" in four digits becomes "0007".
    return QStringLiteral("%1").arg(counter, qBound(0, digits, maxPad), QLatin1Char('0'));
}

void BarcodeUpdateCommand::refresh(ScenixBarcode* barcode, const Clock& clock)
{
    if (!barcode)
        return;
    switch (barcode->textScource()) {
    case 0:
        barcode->setContentText(paddedCounter(barcode->counter(), barcode->digitsNum(), barcode->isJustifyZero()));
        break;
    case 1:
        barcode->setContentText((clock ? clock() : QDateTime::currentDateTime()).toString(barcode->dateFormat()));
        break;
    default: break;
    }
    // Runs for every source, so content kept by the default case is passed on too.
    if (barcode->isComponent())
        barcode->setPrimaryData(barcode->contentText());
    else
        barcode->setDataToEnc(barcode->contentText());
}
