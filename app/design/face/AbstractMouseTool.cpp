/*
 * Gives mouse tools a base with empty handlers, so a tool overrides just the events it needs. The
 * face is the QObject parent and deletes its tools. limitResizePoint works on m_object, which
 * starts null and is for the derived tool to set.
 */
#include "design/face/AbstractMouseTool.h"

#include <QGraphicsSceneMouseEvent>
#include <QtGlobal>

#include "design/face/Canvas.h"
#include "scenix/scenixprototype.h"

AbstractMouseTool::AbstractMouseTool(Canvas* face) : QObject(face), m_face(face) {}

void AbstractMouseTool::mousePressEvent(QGraphicsSceneMouseEvent*) {}
void AbstractMouseTool::mouseMoveEvent(QGraphicsSceneMouseEvent*) {}
void AbstractMouseTool::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {}

QPointF AbstractMouseTool::limitResizePoint(const QPointF& point, HandleDirect handle) const
{
    if (!m_object)
        return point;
    const int angle = m_object->objIniAngle();
    // Handles outside 0 to 7 move no edge, so the point passes through.
    if ((angle >= 90 && angle <= 270) || handle > 7 || handle < 0)
        return point;
    const QRectF r = m_object->sceneTransform().mapRect(m_object->storedRect());
    QPointF p = point;
    // With scene edges at 100 and 200, minX is 110 and maxX 190: the right handle dragged to 90
    // stops at 110, the left one dragged to 250 stops at 190.
    const double minX = r.left() + 10, maxX = r.right() - 10;
    const double minY = r.top() + 10, maxY = r.bottom() - 10;
    switch (handle) {
    case HANDLE_TOP_LEFT: p.setX(qMin(p.x(), maxX)); p.setY(qMin(p.y(), maxY)); break;
    case HANDLE_TOP: p.setY(qMin(p.y(), maxY)); break;
    case HANDLE_TOP_RIGHT: p.setX(qMax(p.x(), minX)); p.setY(qMin(p.y(), maxY)); break;
    case HANDLE_RIGHT: p.setX(qMax(p.x(), minX)); break;
    case HANDLE_BOTTOM_RIGHT: p.setX(qMax(p.x(), minX)); p.setY(qMax(p.y(), minY)); break;
    case HANDLE_BOTTOM: p.setY(qMax(p.y(), minY)); break;
    case HANDLE_BOTTOM_LEFT: p.setX(qMin(p.x(), maxX)); p.setY(qMax(p.y(), minY)); break;
    case HANDLE_LEFT: p.setX(qMin(p.x(), maxX)); break;
    default: break;
    }
    return p;
}

bool onlyModifier(QGraphicsSceneMouseEvent* event, Qt::KeyboardModifier modifier)
{
    // Comparing the whole set makes Ctrl+Shift fail a test for Ctrl.
    return event->modifiers() == Qt::KeyboardModifiers(modifier);
}
