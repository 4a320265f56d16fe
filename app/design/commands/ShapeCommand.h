#pragma once

#include <QUndoCommand>

#include "design/commands/PropertyChange.h"

class ScenixPrototype;

// Outline geometry of closed shapes: kind, polygon corners and start angle,
// rounded-corner radii.
#define PLAQUETTE_SHAPE_COMMAND(Name, Value)                                                                 \
    class Name : public ValueCommand<QUndoCommand, ScenixPrototype, Value>                                  \
    {                                                                                                        \
    public:                                                                                                  \
        using ValueCommand<QUndoCommand, ScenixPrototype, Value>::ValueCommand;                              \
                                                                                                             \
    protected:                                                                                               \
        void applyTo(ScenixPrototype* object, const Value& value, bool undoing) override;                    \
    };

PLAQUETTE_SHAPE_COMMAND(ShapeCommand, int)
PLAQUETTE_SHAPE_COMMAND(ShapeSideCommand, int)
PLAQUETTE_SHAPE_COMMAND(ShapeAngleCommand, int)

#undef PLAQUETTE_SHAPE_COMMAND

struct ShapeRadius
{
    double x = 0;
    double y = 0;
};

class ShapeRadiusCommand : public ValueCommand<QUndoCommand, ScenixPrototype, ShapeRadius>
{
public:
    ShapeRadiusCommand(ScenixPrototype* object, double oldX, double oldY, double newX, double newY,
                       QUndoCommand* parent = nullptr);
    ShapeRadiusCommand(const QVector<ScenixPrototype*>& objects, const QVector<double>& oldX,
                       const QVector<double>& oldY, double newX, double newY, QUndoCommand* parent = nullptr);

protected:
    void applyTo(ScenixPrototype* object, const ShapeRadius& value, bool undoing) override;
};
