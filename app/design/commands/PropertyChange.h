#pragma once

#include <QVector>
#include <algorithm>

// One property taken from old to new, either on one object or on every
// object of a selection (the object pointer is then null). The selection
// form gives each object back its own old value; an object past the end of
// the old values is never touched, so undo can always restore what redo did.
template <typename Object, typename Value>
struct PropertyChange
{
    Object* object = nullptr;
    QVector<Object*> objects;
    QVector<Value> oldValues;
    Value oldValue{};
    Value newValue{};

    PropertyChange(Object* o, const Value& oldV, const Value& newV) : object(o), oldValue(oldV), newValue(newV) {}
    PropertyChange(const QVector<Object*>& objs, const QVector<Value>& olds, const Value& newV)
        : objects(objs), oldValues(olds), newValue(newV)
    {
    }

    int count() const { return std::min(objects.size(), oldValues.size()); }

    template <typename Apply>
    void redo(Apply apply) const
    {
        if (object) {
            apply(object, newValue);
            return;
        }
        for (int i = 0; i < count(); ++i)
            apply(objects.at(i), newValue);
    }

    template <typename Apply>
    void undo(Apply apply) const
    {
        if (object) {
            apply(object, oldValue);
            return;
        }
        for (int i = 0; i < count(); ++i)
            apply(objects.at(i), oldValues.at(i));
    }
};

class QUndoCommand;

// A command over one PropertyChange. Base is QUndoCommand or a family base
// constructed from the parent command.
template <typename Base, typename Object, typename Value>
class ValueCommand : public Base
{
public:
    ValueCommand(Object* object, const Value& oldValue, const Value& newValue, QUndoCommand* parent = nullptr)
        : Base(parent), m_change(object, oldValue, newValue)
    {
    }
    ValueCommand(const QVector<Object*>& objects, const QVector<Value>& oldValues, const Value& newValue,
                 QUndoCommand* parent = nullptr)
        : Base(parent), m_change(objects, oldValues, newValue)
    {
    }

    // The object of the one-object form, null for a selection.
    Object* object() const { return m_change.object; }

    void undo() override
    {
        m_change.undo([this](Object* o, const Value& v) { applyTo(o, v, true); });
    }
    void redo() override
    {
        m_change.redo([this](Object* o, const Value& v) { applyTo(o, v, false); });
    }

protected:
    virtual void applyTo(Object* object, const Value& value, bool undoing) = 0;

    PropertyChange<Object, Value> m_change;
};
