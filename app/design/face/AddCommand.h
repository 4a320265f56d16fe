#pragma once

#include "design/face/UndoCommandPrototype.h"

class Canvas;

// Puts an object on a face; every redo puts it on top.
class AddCommand : public UndoCommandPrototype
{
public:
    AddCommand(ScenixPrototype* object, Canvas* scene, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    Canvas* m_scene;
};
