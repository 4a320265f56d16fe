#pragma once

#include <QUndoCommand>

class ScenixPrototype;

// Base of the commands that work on one card object; the object is not owned.
class UndoCommandPrototype : public QUndoCommand
{
public:
    explicit UndoCommandPrototype(ScenixPrototype* object, QUndoCommand* parent = nullptr)
        : QUndoCommand(parent), m_object(object) {}

    ScenixPrototype* object() const { return m_object; }

protected:
    ScenixPrototype* m_object;
};
