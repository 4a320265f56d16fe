#pragma once

#include "design/face/UndoCommandPrototype.h"

#include <QPointer>

class Canvas;
class ObjManage;

// Takes an object off a face; it lives on in the manager's removed list.
class DeleteCommand : public UndoCommandPrototype
{
public:
    DeleteCommand(ScenixPrototype* object, Canvas* scene, QUndoCommand* parent = nullptr);
    // The last command that can bring a removed object back frees it.
    ~DeleteCommand() override;
    void undo() override;
    void redo() override;

private:
    Canvas* m_scene;
    QPointer<ObjManage> m_manage;
};
