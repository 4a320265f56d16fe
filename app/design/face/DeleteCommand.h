#pragma once

#include "design/face/UndoCommandPrototype.h"

class Canvas;

// Takes an object off a face; it lives on in the manager's removed list.
class DeleteCommand : public UndoCommandPrototype
{
public:
    DeleteCommand(ScenixPrototype* object, Canvas* scene, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    Canvas* m_scene;
};
