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
        // The asking face's own list, and every id the other face holds.
        for (Canvas* face : {&front, &back}) {
            face->setSceneRect(0, 0, 856, 539.8);
            const bool isFront = face == &front;
            QObject::connect(face, &Canvas::isBothSideControlIdExist, face, [this, isFront](QString id) {
                ObjManage* f = front.objManage();
                ObjManage* b = back.objManage();
                return isFront ? f->containsId(id) || b->containsHeldId(id) : f->containsHeldId(id) || b->containsId(id);
            });
            QObject::connect(face, &Canvas::bothSideListOfControl, face, [this, isFront](QString prefix) {
                ObjManage* f = front.objManage();
                ObjManage* b = back.objManage();
                return isFront ? f->idsMatching(prefix) + b->heldIdsMatching(prefix)
                               : f->heldIdsMatching(prefix) + b->idsMatching(prefix);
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
