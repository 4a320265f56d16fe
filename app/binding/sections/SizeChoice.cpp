/*
 * Reads the size-choice state straight from the barcode's autoSize() value.
 */
#include "binding/sections/SizeChoice.h"

#include "scenix/scenixbarcode.h"

int sizeChoiceOf(const ScenixBarcode* barcode)
{
    return barcode->autoSize();
}
