/*
 * Connects a counter panel to one barcode. Selecting an object sets the barcode pointer and loads
 * its counter settings into the fields through stored() and fill(). Edits come back as undo
 * commands built by the factory methods, which all write to that same pointer.
 */
#include "binding/BarcodeCounterPart.h"

#include "binding/BarcodeCounterCommand.h"
#include "binding/BarcodeDigitCounterCommand.h"
#include "binding/BarcodeIncrementCounterCommand.h"
#include "binding/BarcodeJustfyWithZeroCommand.h"
#include "binding/BarcodeMaxCounterCommand.h"
#include "binding/BarcodeMinCounterCommand.h"
#include "scenix/scenixbarcode.h"

BarcodeCounterPart::BarcodeCounterPart(bool expanded) : CounterPart(expanded) {}

// Both the type check and the cast must succeed, otherwise barcode becomes null and the fields are
// not reloaded.
void BarcodeCounterPart::setObj(ScenixPrototype* object)
{
    obj = object;
    barcode = object && object->type() == 0xFFFF ? qobject_cast<ScenixBarcode*>(object) : nullptr;
    if (barcode)
        syncFromObj();
}

void BarcodeCounterPart::setObjs(const QVector<ScenixPrototype*>& objects)
{
    AbstractPart::setObjs(objects);
    // With several objects there is no single barcode to read, so stored() now returns false
    // instead of reporting the one selected before.
    barcode = nullptr;
}

// Without a barcode it returns false and leaves f untouched, so callers must test the result
// before using the fields.
bool BarcodeCounterPart::stored(Fields* f) const
{
    if (!barcode)
        return false;
    f->value = barcode->counter();
    f->min = barcode->minValue();
    f->max = barcode->maxValue();
    f->increment = barcode->increaseValue();
    f->digits = barcode->digitsNum();
    f->justifyZero = barcode->isJustifyZero();
    return true;
}

void BarcodeCounterPart::syncFromObj()
{
    Fields f;
    if (stored(&f))
        fill(f);
}

// The factories pass barcode on unchecked and the commands dereference it, so a barcode must be
// bound when one is called.
QUndoCommand* BarcodeCounterPart::valueCommand(const QString& o, const QString& n, QUndoCommand* parent)
{
    return new BarcodeCounterCommand(barcode, o, n, parent);
}

QUndoCommand* BarcodeCounterPart::minCommand(const QString& o, const QString& n, QUndoCommand* parent)
{
    return new BarcodeMinCounterCommand(barcode, o, n, parent);
}

QUndoCommand* BarcodeCounterPart::maxCommand(const QString& o, const QString& n, QUndoCommand* parent)
{
    return new BarcodeMaxCounterCommand(barcode, o, n, parent);
}

QUndoCommand* BarcodeCounterPart::incrementCommand(int o, int n)
{
    return new BarcodeIncrementCounterCommand(barcode, o, n);
}

QUndoCommand* BarcodeCounterPart::digitsCommand(int o, int n, QUndoCommand* parent)
{
    return new BarcodeDigitCounterCommand(barcode, o, n, parent);
}

QUndoCommand* BarcodeCounterPart::justifyCommand(bool o, bool n)
{
    return new BarcodeJustfyWithZeroCommand(barcode, o, n);
}

QString BarcodeCounterPart::message(Refusal refusal) const
{
    switch (refusal) {
    case Refusal::ValueAboveMax:
        return tr("Value should not be larger than Max value.");
    case Refusal::ValueBelowMin:
        return tr("Value should not be smaller than Min value.");
    case Refusal::MinAboveMax:
        return tr("Min value should not be larger than Max value.");
    // Leaves the switch for the shared return below, so a string is returned on every path.
    case Refusal::MaxBelowMin:
        break;
    }
    return tr("Max value should not be smaller than Min value.");
}
