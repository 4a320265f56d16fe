/*
 * Writes one counter or date setting to a text object and brings its display up to date. Each
 * generated applyTo calls the setter first and refreshItem second, because the text is rebuilt
 * from the setting just stored. Undo and redo take the same path with a different value, so the
 * direction flag stays unnamed.
 */
#include "design/commands/TextSourceCounterCommand.h"

#include "design/commands/ItemCommand.h"
#include "scenix/scenixtext.h"

void TextSourceCounterCommand::refreshItem(ScenixText* item, const QString& text)
{
    // Other shapes skip the rebuild and the resize, but the step still gets its label.
    if (isTextShape(item->objShape())) {
        item->updateContentTextDsp();
        item->resizeToByLineType();
    }
    setText(text);
}

#define PLAQUETTE_COUNTER_STEP(Name, Value, call, label)                                                    \
    void Name::applyTo(ScenixText* item, const Value& value, bool)                                           \
    {                                                                                                        \
        item->call(value);                                                                                   \
        refreshItem(item, QStringLiteral(label));                                                            \
    }

// With the value 4, TextDigitCounterCommand calls setFontDigitsNum(4) and then refreshItem with
// "Digits Value".
PLAQUETTE_COUNTER_STEP(TextCurrentCounterCommand, QString, setFontCounter, "Counter")
PLAQUETTE_COUNTER_STEP(TextMinCounterCommand, QString, setFontMinValue, "Min Value")
PLAQUETTE_COUNTER_STEP(TextMaxCounterCommand, QString, setFontMaxValue, "Max Value")
PLAQUETTE_COUNTER_STEP(TextIncrementCounterCommand, int, setFontIncreaseValue, "Increase Value")
PLAQUETTE_COUNTER_STEP(TextDigitCounterCommand, int, setFontDigitsNum, "Digits Value")
PLAQUETTE_COUNTER_STEP(TextJustfyWithZeroCommand, bool, setIsJustifyZero, "Justfy With Zero")
PLAQUETTE_COUNTER_STEP(TextDateFormatCommand, QString, setFontDateFormat, "Date Format")

#undef PLAQUETTE_COUNTER_STEP
