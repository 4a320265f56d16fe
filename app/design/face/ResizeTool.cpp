/*
 * Turns a drag on a handle into live resizing of one object and a single undo command at the end.
 * onResizeTargetChanged has to supply the object and handle first; without an object the mouse
 * events change no geometry. The press stores the old geometry, each move resizes the object
 * directly, and the release records the change and clears the target.
 */
#include "design/face/ResizeTool.h"

#include <QGraphicsSceneMouseEvent>
#include <QtMath>

#include "design/face/Canvas.h"
#include "design/face/GeometryCommand.h"
#include "design/face/ObjManage.h"
#include "scenix/scenixtext.h"

ResizeTool::ResizeTool(Canvas* face) : AbstractMouseTool(face) {}

// Opposite handles are four apart and share a cursor: 1 and 5 both give the vertical one.
Qt::CursorShape ResizeTool::cursorOfHandle(int handle)
{
    switch (handle) {
    case 0: case 4: return Qt::SizeFDiagCursor;
    case 1: case 5: return Qt::SizeVerCursor;
    case 2: case 6: return Qt::SizeBDiagCursor;
    case 3: case 7: return Qt::SizeHorCursor;
    default: return Qt::ArrowCursor;
    }
}

void ResizeTool::onResizeTargetChanged(ScenixPrototype* obj, HandleDirect direct)
{
    // A text of one blank is a placeholder that keeps its size.
    if (obj && obj->objType() == OBJ_TEXT) {
        auto* text = qobject_cast<ScenixText*>(obj);
        if (text && text->fontText() == QStringLiteral(" "))
            return;
    }
    m_handle = direct;
    m_object = obj;
    if (obj)
        m_oldPhyRect = obj->phyRect();
    emit m_face->requestSwitchViewCursor(QCursor(cursorOfHandle(direct)));
}

void ResizeTool::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressPoint = event->scenePos();
    if (!m_object)
        return;
    m_oldPhyRect = m_object->phyRect();
    m_oldWidth = m_object->getPhyBoundingRectWidth();
    m_oldHeight = m_object->getPhyBoundingRectHeight();
}

// The end nearer the pointer moves and the other is the anchor. For a rectangle from (0, 0) to
// (100, 50) and the pointer at (90, 60), the distances are 150 and 20, so the anchor is (0, 0):
// Shift gives (90, 0) and Alt gives (0, 60).
QPointF ResizeTool::lineEndPoint(QGraphicsSceneMouseEvent* event) const
{
    const QRectF r = m_object->sceneTransform().mapRect(m_object->storedRect());
    const QPointF p = m_currentPoint;
    const double toTopLeft = qAbs(p.x() - r.left()) + qAbs(p.y() - r.top());
    const double toBottomRight = qAbs(p.x() - r.right()) + qAbs(p.y() - r.bottom());
    const QPointF anchor = toTopLeft < toBottomRight ? r.bottomRight() : r.topLeft();
    QPointF point = p;
    if (onlyModifier(event, Qt::ShiftModifier))
        point.setY(anchor.y());
    else if (onlyModifier(event, Qt::AltModifier))
        point.setX(anchor.x());
    return point;
}

void ResizeTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // Set before lineEndPoint runs, since that reads the member and not the event's position.
    m_currentPoint = event->scenePos();
    if (!m_object || m_handle == HANDLE_NONE)
        return;
    const QPointF point = m_object->objType() == OBJ_LINE ? lineEndPoint(event)
                                                           : limitResizePoint(m_currentPoint, m_handle);
    m_object->resize(m_handle, point);
}

void ResizeTool::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    if (m_object) {
        // The command is handed only the old geometry, so the object's physical values are updated
        // before it is built.
        m_face->updatePhysicalFromScene(m_object);
        ObjManage* manage = m_face->objManage();
        manage->pushCommand(new GeometryCommand(m_object, m_oldPhyRect, m_oldWidth, m_oldHeight, manage));
    }
    m_object = nullptr;
    m_handle = HANDLE_NONE;
    emit m_face->requestSwitchViewCursor(QCursor(Qt::ArrowCursor));
}
