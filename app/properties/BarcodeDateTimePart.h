#pragma once

#include "properties/AbstractPart.h"
#include "scenix/scenixbarcode.h"

// "Date Time" panel. Least form: the title and its typed target, which follows
// the object it is given and is cleared with it.
class BarcodeDateTimePart : public AbstractPart
{
    Q_OBJECT

public:
    explicit BarcodeDateTimePart(bool expanded = false) : AbstractPart(tr("Date Time"), 12, expanded, nullptr, 1) {}

    void setObj(ScenixPrototype* object) override
    {
        AbstractPart::setObj(object);
        barcode = qobject_cast<ScenixBarcode*>(object);
    }
    void setObjs(const QVector<ScenixPrototype*>& objects) override
    {
        AbstractPart::setObjs(objects);
        barcode = nullptr;
    }

    ScenixBarcode* typedTarget() const { return barcode; }

private:
    ScenixBarcode* barcode = nullptr;
};
