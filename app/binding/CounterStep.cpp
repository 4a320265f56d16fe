/*
 * Takes a face's objects in one pass, raising a counter by its increment, bringing it back into
 * its range and comparing it with its earlier text for the result. The refresh calls stand outside
 * the counter test and after it, so other texts and barcodes are refreshed too and counters show
 * their new value.
 */
#include "binding/CounterStep.h"

#include <QList>

#include "binding/DecimalStrings.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "scenix/scenixbarcode.h"
#include "scenix/scenixprototype.h"
#include "scenix/scenixtext.h"

bool stepFaceCounters(Canvas* face)
{
    if (!face || !face->objManage())
        return false;
    bool stepped = false;
    // A copy: a refreshed object may change the face's list.
    const QList<ScenixPrototype*> objects = face->objManage()->objList();
    for (ScenixPrototype* object : objects) {
        // A null result fails both casts below, so the object is skipped.
        ScenixPrototype* item = asCardObject(object);
        if (auto* text = qobject_cast<ScenixText*>(item)) {
            if (text->objShape() == SHAPE_COUNTER) {
                const QString before = text->fontCounter();
                text->increaseCounterByValue(text->fontIncreaseValue());
                // There is no wrap-around: 9 plus 3 with maximum 10 gives 12, which becomes 10.
                if (compareDecimalStrings(text->fontCounter(), text->fontMaxValue()))
                    text->setFontCounter(text->fontMaxValue());
                // A negative step ends here: 2 minus 5 with minimum 0 gives -3, which becomes 0.
                if (!compareDecimalStrings(text->fontCounter(), text->fontMinValue()))
                    text->setFontCounter(text->fontMinValue());
                stepped = stepped || text->fontCounter() != before;
            }
            text->updateContentTextDsp();
            text->resizeToByLineType();
        } else if (auto* barcode = qobject_cast<ScenixBarcode*>(item)) {
            if (barcode->textScource() == 0) {
                const QString before = barcode->counter();
                barcode->increaseCounterByValue(barcode->increaseValue());
                // Numeric order, as for texts: "10" is above "2".
                if (compareDecimalStrings(barcode->counter(), barcode->maxValue()))
                    barcode->setCounter(barcode->maxValue());
                if (compareDecimalStrings(barcode->minValue(), barcode->counter()))
                    barcode->setCounter(barcode->minValue());
                // A counter held at its limit has the same text as before and does not count as
                // stepped.
                stepped = stepped || barcode->counter() != before;
            }
            // The content follows the counter (zero-padded as the barcode
            // pads it), the date or the record.
            barcode->updateBarcodeWithContent();
        }
    }
    return stepped;
}
