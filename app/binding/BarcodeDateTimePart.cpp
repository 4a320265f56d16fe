/*
 * Shows the date format of the bound barcode in a combo box and turns each change of it into an
 * undo step.
 */
#include "binding/BarcodeDateTimePart.h"

#include "binding/BarcodeDateFormatCommand.h"
#include "design/face/ObjManage.h"
#include "pavo/PavoInputs.h"
#include "scenix/scenixbarcode.h"

BarcodeDateTimePart::BarcodeDateTimePart(bool expanded) : DatetimePart(expanded)
{
    connect(formatCombo, &QComboBox::currentTextChanged, this, &BarcodeDateTimePart::onDateTimeFormatChanged);
}

void BarcodeDateTimePart::setObj(ScenixPrototype* object)
{
    obj = object;
    barcodeTarget = object && object->type() == 0xFFFF ? qobject_cast<ScenixBarcode*>(object) : nullptr;
    if (barcodeTarget)
        syncFormat(barcodeTarget->dateFormat());
}

void BarcodeDateTimePart::setObjs(const QVector<ScenixPrototype*>& objects)
{
    AbstractPart::setObjs(objects);
    barcodeTarget = nullptr;
}

void BarcodeDateTimePart::onDateTimeFormatChanged()
{
    // With no object, several objects or another type bound, a change of the combo box has no
    // effect.
    if (!barcodeTarget)
        return;
    auto* step = new BarcodeDateFormatCommand(barcodeTarget, barcodeTarget->dateFormat(), formatCombo->currentText());
    // Set before the push, because an undo stack runs redo while pushing and redo reads the clock.
    if (dateClock)
        step->setClock(dateClock);
    push(step);
}
