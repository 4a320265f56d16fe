#pragma once

#include <QUndoCommand>

#include "design/commands/PropertyChange.h"

class ScenixPrototype;

// The content alignment code (Qt alignment flags) of objects: where a text
// sits in its box, or a picture in its frame.
class AlignmentCommand : public ValueCommand<QUndoCommand, ScenixPrototype, int>
{
public:
    using ValueCommand::ValueCommand;

    static void apply(ScenixPrototype* object, int alignment);

protected:
    void applyTo(ScenixPrototype* object, const int& value, bool undoing) override;
};
