#include "design/face/CreateTool.h"

#include <QGraphicsSceneMouseEvent>

#include "design/face/AddCommand.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixpicture.h"

CreateTool::CreateTool(Canvas* face) : AbstractMouseTool(face) {}

void CreateTool::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_face->clearSelection();
    ScenixPrototype* object = CanvasFactory::factory(ObjType(m_objType), CanvasShape(m_shape));
    if (!object)
        return;
    m_object = object;
    object->setPaintMode(PAINT_DESIGN);
    ObjManage* manage = m_face->objManage();
    manage->pushCommand(new AddCommand(object, m_face));
    if (object->objShape() == SHAPE_UHF_RFID)
        emit manage->UHFObjEnableChanged(false);
    object->setObjPos(event->scenePos());
    object->setSelected(true);
    m_pressPoint = event->scenePos();
}

QPointF CreateTool::boxCornerPoint(QGraphicsSceneMouseEvent* event) const
{
    QPointF corner = m_currentPoint;
    if (onlyModifier(event, Qt::ShiftModifier)) {
        const double dx = m_currentPoint.x() - m_pressPoint.x();
        corner = m_pressPoint + QPointF(dx, dx);
    } else if (onlyModifier(event, Qt::AltModifier)) {
        const double dy = m_currentPoint.y() - m_pressPoint.y();
        corner = m_pressPoint + QPointF(dy, dy);
    }
    return limitResizePoint(corner, HANDLE_BOTTOM_RIGHT);
}

void CreateTool::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    m_currentPoint = event->scenePos();
    if (m_object) {
        QPointF point;
        if (m_object->objType() == OBJ_LINE) {
            point = m_currentPoint;
            if (onlyModifier(event, Qt::ShiftModifier))
                point.setY(m_pressPoint.y());
            else if (onlyModifier(event, Qt::AltModifier))
                point.setX(m_pressPoint.x());
        } else {
            point = boxCornerPoint(event);
        }
        m_object->resize(HANDLE_BOTTOM_RIGHT, point);
        m_face->updatePhysicalFromScene(m_object);
        m_face->objManage()->refreshItemGeometry(m_object);
    }
    emit m_face->requestSwitchViewCursor(QCursor(Qt::CrossCursor));
}

void CreateTool::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_object) {
        m_face->updatePhysicalFromScene(m_object);
        auto* picture = qobject_cast<ScenixPicture*>(m_object);
        switch (m_shape) {
        case SHAPE_PICTURE_FILE: emit m_face->requestOpenFileDlg(picture); break;
        case SHAPE_SIGNATURE: emit m_face->requestOpenSignature(picture); break;
        case SHAPE_FINGERPRINT: emit m_face->requestOpenFingerprint(picture); break;
        case SHAPE_CAMERA: emit m_face->requestOpenCamera(picture); break;
        case SHAPE_UHF_RFID: emit m_face->requestOpenUHFRFID(picture); break;
        default: break;
        }
    }
    m_object = nullptr;
    emit m_face->requestExitCreateMode();
    emit m_face->requestSwitchViewCursor(QCursor(Qt::ArrowCursor));
    m_face->baseMouseEvent(event);
}
