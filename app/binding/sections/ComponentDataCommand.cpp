/*
 * Runs the base step first, then gives a composite item's symbol its content text and the
 * component value.
 */
#include "binding/sections/ComponentDataCommand.h"

#include "scenix/scenixbarcode.h"

void ComponentDataCommand::apply(ScenixBarcode* barcode, const QString& value)
{
    BarcodeComponentDataCommand::apply(barcode, value);
    if (!barcode->isComponent())
        return;
    barcode->setPrimaryData(barcode->contentText());
    barcode->setDataToEnc(value);
}
