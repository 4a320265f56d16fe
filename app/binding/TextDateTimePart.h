#pragma once

#include "binding/DatetimePart.h"

class ScenixText;

class TextDateTimePart : public DatetimePart
{
    Q_OBJECT

public:
    explicit TextDateTimePart(bool expanded = false);

    // A null object also clears the target: a deleted object would be read.
    void setObj(ScenixPrototype* object) override;
    void setObjs(const QVector<ScenixPrototype*>& objects) override;
    ScenixText* typedTarget() const { return textTarget; }

private Q_SLOTS:
    void onDateTimeFormatChanged();
};
