/*
 * Applies clip shape, polygon sides, start angle and corner radii to card objects for undo and
 * redo. The constructors bring their arguments into the form that ValueCommand stores, one value
 * per object, and applyTo later sets that value and names the step.
 */
#include "design/commands/ShapeCommand.h"

#include "scenix/scenixprototype.h"

void ShapeCommand::applyTo(ScenixPrototype* object, const int& value, bool)
{
    object->setObjClipShape(ClipPath_Shape(value));
    setText(QStringLiteral("Shape"));
}

void ShapeSideCommand::applyTo(ScenixPrototype* object, const int& value, bool)
{
    object->setObjPolygonNum(value);
    setText(QStringLiteral("Side"));
}

// Angles are kept as doubles whichever constructor is used, so 45 is stored as 45.0. Old and new
// angle must have the same type in a call, as a mix of int and double fits both overloads equally
// well.
ShapeAngleCommand::ShapeAngleCommand(ScenixPrototype* object, int oldAngle, int newAngle, QUndoCommand* parent)
    : ValueCommand(object, double(oldAngle), double(newAngle), parent)
{
}

ShapeAngleCommand::ShapeAngleCommand(ScenixPrototype* object, double oldAngle, double newAngle, QUndoCommand* parent)
    : ValueCommand(object, oldAngle, newAngle, parent)
{
}

// Widens each old angle in place order, so {0, 90} becomes {0.0, 90.0} and still lines up with the
// objects.
ShapeAngleCommand::ShapeAngleCommand(const QVector<ScenixPrototype*>& objects, const QVector<int>& oldAngles,
                                     int newAngle, QUndoCommand* parent)
    : ValueCommand(objects, QVector<double>(oldAngles.cbegin(), oldAngles.cend()), double(newAngle), parent)
{
}

ShapeAngleCommand::ShapeAngleCommand(const QVector<ScenixPrototype*>& objects, const QVector<double>& oldAngles,
                                     double newAngle, QUndoCommand* parent)
    : ValueCommand(objects, oldAngles, newAngle, parent)
{
}

void ShapeAngleCommand::applyTo(ScenixPrototype* object, const double& value, bool)
{
    object->setObjPolygonStartAngle(value);
    setText(QStringLiteral("StartingAngle"));
}

namespace {
// Joins the radii by index and stops at the shorter list. With x {2, 3, 4} and y {1, 1} the result
// is {2, 1} and {3, 1}, so a third object keeps its radii on redo and undo.
QVector<ShapeRadius> zipRadii(const QVector<double>& x, const QVector<double>& y)
{
    QVector<ShapeRadius> out;
    const int n = std::min(x.size(), y.size());
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append({x.at(i), y.at(i)});
    return out;
}
} // namespace

ShapeRadiusCommand::ShapeRadiusCommand(ScenixPrototype* object, double oldX, double oldY, double newX, double newY,
                                       QUndoCommand* parent)
    : ValueCommand(object, ShapeRadius{oldX, oldY}, ShapeRadius{newX, newY}, parent)
{
}

ShapeRadiusCommand::ShapeRadiusCommand(const QVector<ScenixPrototype*>& objects, const QVector<double>& oldX,
                                       const QVector<double>& oldY, double newX, double newY, QUndoCommand* parent)
    : ValueCommand(objects, zipRadii(oldX, oldY), ShapeRadius{newX, newY}, parent)
{
}

// Both radii belong to one value, so a single undo restores the pair, and the repaint waits until
// both are set.
void ShapeRadiusCommand::applyTo(ScenixPrototype* object, const ShapeRadius& value, bool)
{
    object->setObjOvalXRadius(value.x);
    object->setObjOvalYRradius(value.y);
    object->update();
    setText(QStringLiteral("Radius"));
}
