#pragma once

#include "binding/DatetimePart.h"

class ScenixBarcode;

class BarcodeDateTimePart : public DatetimePart
{
    Q_OBJECT

public:
    explicit BarcodeDateTimePart(bool expanded = false);

    // A null object also clears the target: a deleted object would be read.
    void setObj(ScenixPrototype* object) override;
    void setObjs(const QVector<ScenixPrototype*>& objects) override;
    ScenixBarcode* typedTarget() const { return barcodeTarget; }

private Q_SLOTS:
    void onDateTimeFormatChanged();
};
