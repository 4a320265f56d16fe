#pragma once

#include <QString>
#include <QUndoCommand>

#include "design/commands/PropertyChange.h"

class ObjManage;
class ScenixPrototype;

// Id, print and protect flags, opacity and outline of card objects. None
// merges; the opacity and outline steps also take a selection.

#define PLAQUETTE_ITEM_COMMAND(Name, Value)                                                                  \
    class Name : public ValueCommand<QUndoCommand, ScenixPrototype, Value>                                  \
    {                                                                                                        \
    public:                                                                                                  \
        Name(ScenixPrototype* object, const Value& oldValue, const Value& newValue,                          \
             QUndoCommand* parent = nullptr)                                                                 \
            : ValueCommand<QUndoCommand, ScenixPrototype, Value>(object, oldValue, newValue, parent)         \
        {                                                                                                    \
        }                                                                                                    \
                                                                                                             \
    protected:                                                                                               \
        void applyTo(ScenixPrototype* object, const Value& value, bool undoing) override;                    \
    };

#define PLAQUETTE_SELECTION_COMMAND(Name, Value)                                                             \
    class Name : public ValueCommand<QUndoCommand, ScenixPrototype, Value>                                  \
    {                                                                                                        \
    public:                                                                                                  \
        using ValueCommand<QUndoCommand, ScenixPrototype, Value>::ValueCommand;                              \
                                                                                                             \
    protected:                                                                                               \
        void applyTo(ScenixPrototype* object, const Value& value, bool undoing) override;                    \
    };

// The face's ids are read from its objects, so a renamed object's new id
// is taken and its old one free again at once, on redo and on undo.
PLAQUETTE_ITEM_COMMAND(ItemIdCommand, QString)
PLAQUETTE_ITEM_COMMAND(ItemPrintCommand, bool)
PLAQUETTE_ITEM_COMMAND(ItemOptionCommand, bool)
PLAQUETTE_SELECTION_COMMAND(ItemOpacityCommand, int)
PLAQUETTE_SELECTION_COMMAND(LineTypeCommand, int)
PLAQUETTE_SELECTION_COMMAND(LineColorCommand, unsigned int)

#undef PLAQUETTE_ITEM_COMMAND
#undef PLAQUETTE_SELECTION_COMMAND

// The width changes the pixel geometry, which the face's manager computes.
class LineWidthCommand : public ValueCommand<QUndoCommand, ScenixPrototype, double>
{
public:
    LineWidthCommand(ScenixPrototype* object, ObjManage* manage, const double& oldWidth, const double& newWidth,
                     QUndoCommand* parent = nullptr);
    LineWidthCommand(const QVector<ScenixPrototype*>& objects, ObjManage* manage, const QVector<double>& oldWidths,
                     const double& newWidth, QUndoCommand* parent = nullptr);

protected:
    void applyTo(ScenixPrototype* object, const double& value, bool undoing) override;

private:
    ObjManage* m_manage;
};

// Kinds of card object by their sub-kind, as the refreshes need them.
bool isTextShape(int shape);
bool isPictureShape(int shape);
bool isBarcodeShape(int shape);
