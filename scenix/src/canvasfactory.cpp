/*
 * Maps an object type to a newly allocated prototype built with the given canvas shape; the caller
 * gets a raw pointer, and nullptr for a type outside the five cases.
 */
#include "scenix/canvasfactory.h"

#include "scenix/scenixbarcode.h"
#include "scenix/scenixline.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixshape.h"
#include "scenix/scenixtext.h"

ScenixPrototype* CanvasFactory::factory(ObjType type, CanvasShape shape)
{
    switch (type) {
    case OBJ_LINE:
        return new ScenixLine(shape);
    case OBJ_SHAPE:
        return new ScenixShape(shape);
    case OBJ_TEXT:
        return new ScenixText(shape);
    case OBJ_PICTURE:
        return new ScenixPicture(shape);
    case OBJ_BARCODE:
        return new ScenixBarcode(shape);
    default:
        return nullptr;
    }
}
