#pragma once

#include <QGraphicsSceneMouseEvent>
#include <QRectF>
#include <QStringList>
#include <QUndoStack>
#include <memory>

#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "scenix/canvasfactory.h"
#include "scenix/scenixprototype.h"

// Two faces of one card at 10 scene units per millimetre, with the id
// questions answered over both the way the card document does.
struct TwoFaces
{
    Canvas front;
    Canvas back;

    TwoFaces()
    {
        for (Canvas* face : {&front, &back}) {
            face->setSceneRect(0, 0, 856, 539.8);
            QObject::connect(face, &Canvas::isBothSideControlIdExist, face, [this](QString id) {
                return front.objManage()->containsId(id) || back.objManage()->containsId(id);
            });
            QObject::connect(face, &Canvas::bothSideListOfControl, face, [this](QString prefix) {
                return front.objManage()->idsMatching(prefix) + back.objManage()->idsMatching(prefix);
            });
        }
    }

    ~TwoFaces()
    {
        for (Canvas* face : {&front, &back}) {
            face->objManage()->clearUndoStack();
            face->objManage()->clearAll();
            face->objManage()->deleteRemovedItems();
        }
    }
};

// A new object of the kind laid out at the millimetre rectangle.
inline ScenixPrototype* makeObject(Canvas* face, int type, int shape, const QRectF& mm)
{
    ScenixPrototype* o = CanvasFactory::factory(ObjType(type), CanvasShape(shape));
    o->setPaintMode(PAINT_DESIGN);
    o->setPhyRect(mm);
    o->setPhyBoundingRectWidth(mm.width());
    o->setPhyBoundingRectHeight(mm.height());
    face->objManage()->refreshItemGeometry(o);
    // Texts and barcodes fit themselves; the millimetres follow.
    face->updatePhysicalFromScene(o);
    return o;
}

// Synthesised scene mouse events sent to a face, remembering where the
// button went down as a view would.
struct Mouse
{
    Canvas* face;
    QPointF down;
    QPointF last;

    void send(QEvent::Type type, const QPointF& p, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(p);
        event.setScreenPos(p.toPoint());
        event.setLastScenePos(last);
        event.setLastScreenPos(last.toPoint());
        event.setButtonDownScenePos(Qt::LeftButton, down);
        event.setButtonDownScreenPos(Qt::LeftButton, down.toPoint());
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(buttons);
        event.setModifiers(modifiers);
        event.setAccepted(false);
        QCoreApplication::sendEvent(face, &event);
        last = p;
    }
    void press(const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        down = last = p;
        send(QEvent::GraphicsSceneMousePress, p, m, Qt::LeftButton);
    }
    void drag(const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        send(QEvent::GraphicsSceneMouseMove, p, m, Qt::LeftButton);
    }
    void hover(const QPointF& p)
    {
        last = p;
        send(QEvent::GraphicsSceneMouseMove, p, Qt::NoModifier, Qt::NoButton);
    }
    void release(const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        send(QEvent::GraphicsSceneMouseRelease, p, m, Qt::NoButton);
    }
};
