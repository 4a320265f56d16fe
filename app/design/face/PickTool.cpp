/*
 * Lets the scene select and drag objects, and turns the finished drag into an undo command. The
 * press records where things were, the release compares that with where they are now, and a move
 * in between only reports handles and passes the event on. A single card object is tracked by its
 * physical rectangle, several items by their scene positions.
 */
#include "design/face/PickTool.h"

#include <QGraphicsSceneMouseEvent>

#include "design/face/Canvas.h"
#include "design/face/GeometryCommand.h"
#include "design/face/MoveShapeCommand.h"
#include "design/face/ObjManage.h"
#include "scenix/scenixprototype.h"

PickTool::PickTool(Canvas* face) : AbstractMouseTool(face) {}

void PickTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    ScenixPrototype* object = nullptr;
    HandleDirect handle = HANDLE_NONE;
    const QList<QGraphicsItem*> selected = m_face->selectedItems();
    // While the button is down, or unless exactly one item is selected, the signal carries a null
    // object and HANDLE_NONE.
    if (selected.size() == 1 && !m_pressed) {
        object = asCardObject(selected.first());
        if (object)
            handle = object->hitTest(event->scenePos());
    }
    emit resizeTargetChanged(object, handle);
    m_face->baseMouseEvent(event);
}

void PickTool::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The scene goes first because the click can change the selection, and the snapshot below must
    // describe the new one.
    m_face->baseMouseEvent(event);
    m_pressed = true;
    m_dragged = nullptr;
    m_pressPositions.clear();
    const QList<QGraphicsItem*> selected = m_face->selectedItems();
    if (selected.size() == 1) {
        m_dragged = asCardObject(selected.first());
        if (m_dragged)
            m_oldPhyRect = m_dragged->phyRect();
    } else {
        for (QGraphicsItem* item : selected)
            m_pressPositions.append(item->pos());
    }
}

void PickTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const QList<QGraphicsItem*> selected = m_face->selectedItems();
    ObjManage* manage = m_face->objManage();
    // Positions are paired with items by index, so the counts have to agree.
    if (selected.size() > 1 && selected.size() == m_pressPositions.size()) {
        // All items move together; a protected one stays put, so the common
        // displacement is read from one that moved.
        QPointF delta;
        for (int i = 0; i < selected.size(); ++i) {
            QGraphicsItem* item = selected.at(i);
            ScenixPrototype* object = asCardObject(item);
            if (object)
                m_face->updatePhysicalFromScene(object);
            const QPointF moved = item->pos() - m_pressPositions.at(i);
            // If a protected item gives (0, 0) and another (5, 0), delta is (5, 0) in either
            // order.
            if (!object || !object->isProtect())
                delta = moved;
        }
        manage->pushCommand(new MoveShapeCommand(selected, delta));
    } else if (m_dragged) {
        m_face->updatePhysicalFromScene(m_dragged);
        const QRectF now = m_dragged->phyRect();
        const bool same = qFuzzyCompare(now.x(), m_oldPhyRect.x()) && qFuzzyCompare(now.y(), m_oldPhyRect.y())
                          && qFuzzyCompare(now.width(), m_oldPhyRect.width())
                          && qFuzzyCompare(now.height(), m_oldPhyRect.height());
        // A plain click leaves the rectangle unchanged and adds no undo step.
        if (!same)
            manage->pushCommand(new GeometryCommand(m_dragged, m_oldPhyRect, m_dragged->getPhyBoundingRectWidth(),
                                                    m_dragged->getPhyBoundingRectHeight(), manage));
    }
    m_face->baseMouseEvent(event);
    m_pressed = false;
    m_dragged = nullptr;
    m_pressPositions.clear();
}
