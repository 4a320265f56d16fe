#include "binding/TextCounterPart.h"

#include "design/commands/TextSourceCounterCommand.h"
#include "scenix/scenixtext.h"

TextCounterPart::TextCounterPart(bool expanded) : CounterPart(expanded) {}

void TextCounterPart::setObj(ScenixPrototype* object)
{
    obj = object;
    text = object && object->type() == 0xFFFF ? qobject_cast<ScenixText*>(object) : nullptr;
    if (text)
        syncFromObj();
}

void TextCounterPart::setObjs(const QVector<ScenixPrototype*>& objects)
{
    AbstractPart::setObjs(objects);
    text = nullptr;
}

bool TextCounterPart::stored(Fields* f) const
{
    if (!text)
        return false;
    f->value = text->fontCounter();
    f->min = text->fontMinValue();
    f->max = text->fontMaxValue();
    f->increment = text->fontIncreaseValue();
    f->digits = text->fontDigitsNum();
    f->justifyZero = text->isJustifyZero();
    return true;
}

void TextCounterPart::syncFromObj()
{
    Fields f;
    if (stored(&f))
        fill(f);
}

QUndoCommand* TextCounterPart::valueCommand(const QString& o, const QString& n, QUndoCommand* parent)
{
    return new TextCurrentCounterCommand(text, o, n, parent);
}

QUndoCommand* TextCounterPart::minCommand(const QString& o, const QString& n, QUndoCommand* parent)
{
    return new TextMinCounterCommand(text, o, n, parent);
}

QUndoCommand* TextCounterPart::maxCommand(const QString& o, const QString& n, QUndoCommand* parent)
{
    return new TextMaxCounterCommand(text, o, n, parent);
}

QUndoCommand* TextCounterPart::incrementCommand(int o, int n)
{
    return new TextIncrementCounterCommand(text, o, n);
}

QUndoCommand* TextCounterPart::digitsCommand(int o, int n, QUndoCommand* parent)
{
    return new TextDigitCounterCommand(text, o, n, parent);
}

QUndoCommand* TextCounterPart::justifyCommand(bool o, bool n)
{
    return new TextJustfyWithZeroCommand(text, o, n);
}

QString TextCounterPart::message(Refusal refusal) const
{
    switch (refusal) {
    case Refusal::ValueAboveMax:
        return tr("Value should not be larger than Max value.");
    case Refusal::ValueBelowMin:
        return tr("Value should not be smaller than Min value.");
    case Refusal::MinAboveMax:
        return tr("Min value should not be larger than Max value.");
    case Refusal::MaxBelowMin:
        break;
    }
    return tr("Max value should not be smaller than Min value.");
}
