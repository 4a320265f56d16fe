#include "binding/TextDateTimePart.h"

#include "design/commands/TextSourceCounterCommand.h"
#include "design/face/ObjManage.h"
#include "pavo/PavoInputs.h"
#include "scenix/scenixtext.h"

TextDateTimePart::TextDateTimePart(bool expanded) : DatetimePart(expanded)
{
    connect(formatCombo, &QComboBox::currentTextChanged, this, &TextDateTimePart::onDateTimeFormatChanged);
}

void TextDateTimePart::setObj(ScenixPrototype* object)
{
    obj = object;
    textTarget = object && object->type() == 0xFFFF ? qobject_cast<ScenixText*>(object) : nullptr;
    if (textTarget)
        syncFormat(textTarget->fontDateFormat());
}

void TextDateTimePart::setObjs(const QVector<ScenixPrototype*>& objects)
{
    AbstractPart::setObjs(objects);
    textTarget = nullptr;
}

void TextDateTimePart::onDateTimeFormatChanged()
{
    if (!textTarget)
        return;
    if (dateClock)
        textTarget->setDateClock(dateClock);
    push(new TextDateFormatCommand(textTarget, textTarget->fontDateFormat(), formatCombo->currentText()));
}
