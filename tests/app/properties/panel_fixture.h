#pragma once

#include <QRectF>
#include <QUndoStack>
#include <QVector>
#include <memory>

#include "design/document/CardType.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/workspace/WorkSpace.h"
#include "properties/AttributeContainer.h"

class ScenixPrototype;

// A design work space with its attribute container wired the way the
// application controller wires it (every face's selection to the
// container), and helpers to put real objects on its faces.
struct PanelFixture
{
    std::unique_ptr<WorkSpace> ws;
    std::unique_ptr<AttributeContainer> container;

    PanelFixture();
    ~PanelFixture();

    Canvas* front() const { return ws->cardType()->frontCanvas(); }
    Canvas* back() const { return ws->cardType()->backCanvas(); }
    ObjManage* manage() const { return ws->objManage(); }
    QUndoStack* stack() const { return manage()->undoStack(); }

    // An object of the kind, added to the face through its undo stack,
    // which is cleared afterwards so that tests count their own steps.
    ScenixPrototype* add(int shape, Canvas* face = nullptr, const QRectF& mm = QRectF(5, 5, 20, 12));
    void select(const QVector<ScenixPrototype*>& objects);
    void clearSelection();
    void undo() { manage()->onUndoRequested(); }
    void redo() { manage()->onRedoRequested(); }
};

int objTypeOf(int shape);
