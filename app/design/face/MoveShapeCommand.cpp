/*
 * Shifts a group of items by one displacement and back again, leaving protected card objects where
 * they are. Items that are not card objects count as movable. The scene is repainted whole after a
 * redo that moves something.
 */
#include "design/face/MoveShapeCommand.h"

#include <QGraphicsScene>

#include "design/face/ObjManage.h"
#include "scenix/scenixprototype.h"

namespace {

bool isMovable(QGraphicsItem* item)
{
    ScenixPrototype* object = asCardObject(item);
    return !object || !object->isProtect();
}

}

MoveShapeCommand::MoveShapeCommand(const QList<QGraphicsItem*>& items, const QPointF& delta, QUndoCommand* parent)
    : QUndoCommand(parent), m_items(items), m_delta(delta)
{
}

void MoveShapeCommand::redo()
{
    if (!m_skipFirstRedo && !m_items.isEmpty()) {
        for (QGraphicsItem* item : m_items) {
            if (isMovable(item))
                item->setPos(item->pos() + m_delta);
        }
        if (QGraphicsScene* scene = m_items.first()->scene())
            scene->update(QRectF());
    }
    setText(QStringLiteral("Move %1,%2").arg(m_delta.x()).arg(m_delta.y()));
}

void MoveShapeCommand::undo()
{
    for (QGraphicsItem* item : m_items) {
        if (isMovable(item))
            item->setPos(item->pos() - m_delta);
    }
    setText(QStringLiteral("Move %1,%2").arg(-m_delta.x()).arg(-m_delta.y()));
    // From the first undo on, the items are back at their old places, so later redos must really
    // move them.
    m_skipFirstRedo = false;
}
