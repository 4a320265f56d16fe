/*
 * Turns card objects forward and back by writing an angle and a step into each one and refreshing
 * its geometry. Both redo and undo go through turn: redo passes the stored new angle and the step,
 * undo passes that angle less the step, and the step negated. The single-item constructor fills
 * m_object, and that pointer decides whether one object or the list is turned.
 */
#include "design/face/RotateShapeCommand.h"

#include <QGraphicsScene>

#include "design/face/ObjManage.h"
#include "scenix/scenixprototype.h"

RotateShapeCommand::RotateShapeCommand(QGraphicsItem* item, ObjManage* manage, double step, QUndoCommand* parent)
    : QUndoCommand(parent), m_item(item), m_manage(manage), m_step(step), m_object(asCardObject(item))
{
    if (m_object)
        m_newAngle = m_object->objIniAngle();
}

RotateShapeCommand::RotateShapeCommand(const QList<QGraphicsItem*>& items, ObjManage* manage,
                                       const QVector<double>& steps, QUndoCommand* parent)
    : QUndoCommand(parent), m_items(items), m_steps(steps), m_manage(manage)
{
    // The first object's angle stands for the whole selection. With 90 stored and steps of 90 and
    // 45, undo sends the two objects back to 0 and 45.
    ScenixPrototype* first = items.isEmpty() ? nullptr : asCardObject(items.first());
    if (first)
        m_newAngle = first->objIniAngle();
}

void RotateShapeCommand::turn(ScenixPrototype* object, double angle, double step, bool physicalFirst)
{
    if (!object)
        return;
    object->setObjIniAngle(int(angle));
    object->setObjRotateAngle(int(step));
    object->updateObjRotation();
    if (physicalFirst)
        m_manage->updatePhysicalGeometry(object);
    // An empty rectangle makes the scene redraw completely.
    if (QGraphicsScene* scene = object->scene())
        scene->update(QRectF());
    if (!physicalFirst)
        m_manage->updatePhysicalGeometry(object);
}

void RotateShapeCommand::redo()
{
    if (m_object) {
        turn(m_object, m_newAngle, m_step, false);
    } else {
        for (int i = 0; i < m_items.size(); ++i)
            turn(asCardObject(m_items.at(i)), m_newAngle, m_steps.value(i), false);
    }
    setText(QStringLiteral("Rotate %1").arg(m_newAngle));
}

void RotateShapeCommand::undo()
{
    if (m_object) {
        turn(m_object, m_newAngle - m_step, -m_step, true);
    } else {
        for (int i = 0; i < m_items.size(); ++i) {
            const double step = m_steps.value(i);
            turn(asCardObject(m_items.at(i)), m_newAngle - step, -step, true);
        }
    }
    setText(QStringLiteral("Rotate %1").arg(m_newAngle));
}
