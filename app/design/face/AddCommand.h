#pragma once

#include "design/face/UndoCommandPrototype.h"

#include <QPointer>

class Canvas;
class ObjManage;

// Puts an object on a face; every redo puts it on top.
class AddCommand : public UndoCommandPrototype
{
public:
    AddCommand(ScenixPrototype* object, Canvas* scene, QUndoCommand* parent = nullptr);
    // The last command that can bring a removed object back frees it.
    ~AddCommand() override;
    void undo() override;
    void redo() override;

private:
    Canvas* m_scene;
    QPointer<ObjManage> m_manage;
};
