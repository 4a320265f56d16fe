#pragma once

#include "binding/CounterPart.h"

class TextCounterPart : public CounterPart
{
    Q_OBJECT

public:
    explicit TextCounterPart(bool expanded = false);

    // A null object also clears the target: a deleted object would be read.
    void setObj(ScenixPrototype* object) override;
    void setObjs(const QVector<ScenixPrototype*>& objects) override;
    ScenixText* typedTarget() const { return text; }

protected Q_SLOTS:
    void syncFromObj() override;

protected:
    bool stored(Fields* fields) const override;
    QUndoCommand* valueCommand(const QString& o, const QString& n, QUndoCommand* parent) override;
    QUndoCommand* minCommand(const QString& o, const QString& n, QUndoCommand* parent) override;
    QUndoCommand* maxCommand(const QString& o, const QString& n, QUndoCommand* parent) override;
    QUndoCommand* incrementCommand(int o, int n) override;
    QUndoCommand* digitsCommand(int o, int n, QUndoCommand* parent) override;
    QUndoCommand* justifyCommand(bool o, bool n) override;
    QString message(Refusal refusal) const override;
};
