/*
 * Undoable edits to the outline of ScenixPrototype objects. Each command derives from a
 * ValueCommand instantiation that fixes the value type, takes the old and new values in its
 * constructors, and overrides applyTo to write one value to one object. An angle may come in whole
 * or fractional degrees but is carried as a double. A pair of corner radii is carried as one
 * struct, so both axes change in the same step.
 */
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

// The two classes differ only in name and share the value type int. Each has its own applyTo to
// define, so another line here needs a definition to go with it.
PLAQUETTE_SHAPE_COMMAND(ShapeCommand, int)
PLAQUETTE_SHAPE_COMMAND(ShapeSideCommand, int)

#undef PLAQUETTE_SHAPE_COMMAND

// The polygon start angle. The whole-degree forms are the panel's usual
// ones; the double forms keep a fractional angle, so undo gives back
// exactly the angle the object had.
class ShapeAngleCommand : public ValueCommand<QUndoCommand, ScenixPrototype, double>
{
public:
    // Two ints select this overload exactly. A call that mixes an int with a double matches
    // neither overload better and does not compile.
    ShapeAngleCommand(ScenixPrototype* object, int oldAngle, int newAngle, QUndoCommand* parent = nullptr);
    ShapeAngleCommand(ScenixPrototype* object, double oldAngle, double newAngle, QUndoCommand* parent = nullptr);
    // Takes a list of old angles but a single new one: the objects may start at different angles
    // and all end at the same.
    ShapeAngleCommand(const QVector<ScenixPrototype*>& objects, const QVector<int>& oldAngles, int newAngle,
                      QUndoCommand* parent = nullptr);
    ShapeAngleCommand(const QVector<ScenixPrototype*>& objects, const QVector<double>& oldAngles, double newAngle,
                      QUndoCommand* parent = nullptr);

protected:
    void applyTo(ScenixPrototype* object, const double& value, bool undoing) override;
};

// ValueCommand handles one value type, so the two radii are joined here. The zero defaults keep a
// default-built value defined.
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
