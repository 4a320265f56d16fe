#pragma once

#include "properties/AbstractPart.h"
#include "scenix/scenixtext.h"

// "Date Time" panel. Least form: the title and its typed target, which follows
// the object it is given and is cleared with it.
class TextDateTimePart : public AbstractPart
{
    Q_OBJECT

public:
    explicit TextDateTimePart(bool expanded = false) : AbstractPart(tr("Date Time"), 12, expanded, nullptr, 1) {}

    void setObj(ScenixPrototype* object) override
    {
        AbstractPart::setObj(object);
        text = qobject_cast<ScenixText*>(object);
    }
    void setObjs(const QVector<ScenixPrototype*>& objects) override
    {
        AbstractPart::setObjs(objects);
        text = nullptr;
    }

    ScenixText* typedTarget() const { return text; }

private:
    ScenixText* text = nullptr;
};
