#pragma once

#include <QString>
#include <QUndoCommand>

#include "design/commands/PropertyChange.h"

class ScenixPrototype;

// Fill steps of card objects. A bare FillColor is the parent of a change
// that sets several fill values at once, one undo step for all of them.
class FillColor : public QUndoCommand
{
public:
    explicit FillColor(QUndoCommand* parent = nullptr) : QUndoCommand(parent) {}
    ~FillColor() override = default;

    // Rebuilds the fill brush (and a barcode's background), repaints.
    virtual void refreshItem(ScenixPrototype* object, const QString& text);
};

#define PLAQUETTE_FILL_COMMAND(Name, Value)                                                                  \
    class Name : public ValueCommand<FillColor, ScenixPrototype, Value>                                     \
    {                                                                                                        \
    public:                                                                                                  \
        using ValueCommand<FillColor, ScenixPrototype, Value>::ValueCommand;                                 \
                                                                                                             \
    protected:                                                                                               \
        void applyTo(ScenixPrototype* object, const Value& value, bool undoing) override;                    \
    };

PLAQUETTE_FILL_COMMAND(FillColorTypeCommand, int)
PLAQUETTE_FILL_COMMAND(FillSolidCommand, unsigned int)
PLAQUETTE_FILL_COMMAND(FillFromColorCommand, unsigned int)
PLAQUETTE_FILL_COMMAND(FillToColorCommand, unsigned int)
PLAQUETTE_FILL_COMMAND(FillGradientX1Command, double)
PLAQUETTE_FILL_COMMAND(FillGradientY1Command, double)
PLAQUETTE_FILL_COMMAND(FillGradientX2Command, double)
PLAQUETTE_FILL_COMMAND(FillGradientY2Command, double)
PLAQUETTE_FILL_COMMAND(FillGrandientRadiusCommand, double)

#undef PLAQUETTE_FILL_COMMAND
