/*
 * Turns one press, drag and release into a new object of the type and shape set beforehand. The
 * press builds the object, pushes the command that adds it and gives it a default size; moves
 * resize it once the pointer has travelled far enough; the release requests the content some
 * shapes need and leaves create mode. From press to release m_object is the object being made and
 * m_pressPoint its anchor.
 */
#include "design/face/CreateTool.h"

#include <QApplication>
#include <QGraphicsSceneMouseEvent>

#include "design/face/AddCommand.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixpicture.h"
#include "scenix/scenixtext.h"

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
    // The push runs the command's redo at once, so the lines below work on an object whose add
    // step has already run.
    manage->pushCommand(new AddCommand(object, m_face));
    if (object->objShape() == SHAPE_UHF_RFID)
        emit manage->UHFObjEnableChanged(false);
    object->setObjPos(event->scenePos());
    object->setSelected(true);
    m_pressPoint = event->scenePos();
    m_dragging = false;
    // Visible from the press on: a click alone leaves the object like this.
    giveDefaultSize();
}

QSizeF CreateTool::defaultSizeMm(int type, int shape)
{
    switch (type) {
    case OBJ_LINE: return QSizeF(20, 0);
    case OBJ_PICTURE: return QSizeF(20, 25); // a passport photo's proportions
    case OBJ_BARCODE: return shape == SHAPE_BARCODE_2D ? QSizeF(15, 15) : QSizeF(30, 12);
    default: return QSizeF(20, 12);
    }
}

void CreateTool::giveDefaultSize()
{
    if (auto* text = qobject_cast<ScenixText*>(m_object)) {
        // The font of a new text (its own default size), the box fitted to it.
        text->syncFontPixSz();
        text->updateTextAll();
    } else {
        const QSizeF mm = defaultSizeMm(m_object->objType(), m_object->objShape());
        m_object->resize(HANDLE_BOTTOM_RIGHT,
                         m_pressPoint + QPointF(m_face->mmToScene(mm.width()), m_face->mmToScene(mm.height())));
    }
    // The physical values must be taken from the scene first: refreshItemGeometry starts by
    // placing the object from them, and would otherwise undo the size just given.
    m_face->updatePhysicalFromScene(m_object);
    m_face->objManage()->refreshItemGeometry(m_object);
}

// Shift makes the box square by the horizontal travel, Alt by the vertical one. With the press at
// (100,100) and the pointer at (140,110), Shift gives (140,140) and Alt (110,110), before
// limitResizePoint is applied.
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
    if (m_object && !m_dragging) {
        // A hand's tremble during a click is no drag.
        const QPoint moved = event->screenPos() - event->buttonDownScreenPos(Qt::LeftButton);
        // Counted in screen pixels, so the zoom does not matter. With a drag distance of 10,
        // moving 6 across and 4 down is enough. Once true it stays true until the next press, so
        // dragging back keeps resizing.
        m_dragging = moved.manhattanLength() >= QApplication::startDragDistance();
    }
    if (m_object && m_dragging) {
        QPointF point;
        if (m_object->objType() == OBJ_LINE) {
            point = m_currentPoint;
            // Shift keeps the line level with the press point, Alt keeps it upright.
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
    // Reached also when the press made no object, so create mode ends either way.
    m_object = nullptr;
    emit m_face->requestExitCreateMode();
    emit m_face->requestSwitchViewCursor(QCursor(Qt::ArrowCursor));
    m_face->baseMouseEvent(event);
}
