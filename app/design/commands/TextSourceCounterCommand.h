/*
 * Undo commands for the counter and date settings of a text object, one class per setting.
 * ValueCommand is given TextSourceCounterCommand as its base, so each generated class inherits
 * refreshItem and can call it from applyTo once the value is stored. The value type is fixed per
 * class: QString for the texts and the date format, int for the increment and digit count, bool
 * for the zero setting.
 */
#pragma once

#include <QString>
#include <QUndoCommand>

#include "design/commands/PropertyChange.h"

class ScenixText;

// Counter and date settings of one text object.
class TextSourceCounterCommand : public QUndoCommand
{
public:
    using QUndoCommand::QUndoCommand;
    ~TextSourceCounterCommand() override = default;

    // Rebuilds the shown text and fits the box to it; names the step.
    virtual void refreshItem(ScenixText* item, const QString& text);
};

// The constructor is written out rather than inherited, so these commands take exactly one item
// with its old and new value; ShapeCommand's macro inherits all forms instead.
#define PLAQUETTE_COUNTER_COMMAND(Name, Value)                                                               \
    class Name : public ValueCommand<TextSourceCounterCommand, ScenixText, Value>                           \
    {                                                                                                        \
    public:                                                                                                  \
        Name(ScenixText* item, const Value& oldValue, const Value& newValue, QUndoCommand* parent = nullptr) \
            : ValueCommand<TextSourceCounterCommand, ScenixText, Value>(item, oldValue, newValue, parent)    \
        {                                                                                                    \
        }                                                                                                    \
                                                                                                             \
    protected:                                                                                               \
        void applyTo(ScenixText* item, const Value& value, bool undoing) override;                           \
    };

// A new setting needs a line here and a matching step line, with the same value type, in the
// source file.
PLAQUETTE_COUNTER_COMMAND(TextCurrentCounterCommand, QString)
PLAQUETTE_COUNTER_COMMAND(TextMinCounterCommand, QString)
PLAQUETTE_COUNTER_COMMAND(TextMaxCounterCommand, QString)
PLAQUETTE_COUNTER_COMMAND(TextIncrementCounterCommand, int)
PLAQUETTE_COUNTER_COMMAND(TextDigitCounterCommand, int)
PLAQUETTE_COUNTER_COMMAND(TextJustfyWithZeroCommand, bool)
PLAQUETTE_COUNTER_COMMAND(TextDateFormatCommand, QString)

#undef PLAQUETTE_COUNTER_COMMAND
