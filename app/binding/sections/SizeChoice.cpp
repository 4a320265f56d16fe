#include "binding/sections/SizeChoice.h"

#include "scenix/scenixbarcode.h"

int sizeChoiceOf(const ScenixBarcode* barcode)
{
    // The item keeps the choice as a flag: a chosen error level reads back
    // as a chosen size.
    return barcode->autoSize() ? 1 : 0;
}
