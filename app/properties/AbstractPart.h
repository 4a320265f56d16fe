#pragma once

#include <QVector>

#include "pavo/PavoExpandable.h"

class ObjManage;
class ScenixPrototype;
class WorkSpace;

// Base of every property panel: a collapsible panel bound to the card
// objects it edits and to the work space whose undo stack takes its
// commands. The attribute container drives every panel through the four
// virtuals; a panel never looks at the selection itself.
class AbstractPart : public PavoExpandable
{
    Q_OBJECT

public:
    AbstractPart(const QString& title, const double& expandedHeight, const bool& expanded,
                 QWidget* parent = nullptr, const double& spacing = 0);

    ScenixPrototype* target() const { return obj; }
    const QVector<ScenixPrototype*>& targets() const { return objs; }
    WorkSpace* boundWorkSpace() const { return workSpace; }

public Q_SLOTS:
    virtual void setObj(ScenixPrototype* object);
    virtual void setObjs(const QVector<ScenixPrototype*>& objects);
    virtual void setWorkSpace(WorkSpace* space);
    virtual void extraHook();

protected:
    // The manager of the face shown at the moment of the call; every
    // command goes there. Null without a work space.
    ObjManage* objManage() const;
    // Pushes on objManage(); without a manager the command is dropped.
    void push(class QUndoCommand* command) const;
    void addSeparator();

    ScenixPrototype* obj = nullptr;
    QVector<ScenixPrototype*> objs;
    WorkSpace* workSpace = nullptr;
};
