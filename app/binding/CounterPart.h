#pragma once

#include "properties/AbstractPart.h"

class PavoCheckBox;
class PavoLineEdit;
class PavoSpinbox;
class QUndoCommand;
class ScenixBarcode;
class ScenixText;

// "Counter" panel: current value, range, step, digits and zero padding of
// a counter text or a barcode. The forms differ in their target's getters
// and the commands they push.
class CounterPart : public AbstractPart
{
    Q_OBJECT

public:
    explicit CounterPart(bool expanded = false);

    void setObj(ScenixPrototype*) override {}

    PavoLineEdit* valueEdit;
    PavoLineEdit* minEdit;
    PavoLineEdit* maxEdit;
    PavoSpinbox* incrementBox;
    PavoSpinbox* digitsBox;
    PavoCheckBox* justifyZeroCheck;

protected Q_SLOTS:
    virtual void syncFromObj() = 0;
    void onCounterValueChanged();
    void onMinValueChanged();
    void onMaxValueChanged();
    void onIncrementChanged();
    void onClickedJustifyWithZero();
    void onNumOfDigitChanged();

protected:
    struct Fields
    {
        QString value, min, max;
        int increment = 0;
        int digits = 0;
        bool justifyZero = false;
    };
    // Stored fields of the typed target; false without one.
    virtual bool stored(Fields* fields) const = 0;
    virtual QUndoCommand* valueCommand(const QString& o, const QString& n, QUndoCommand* parent) = 0;
    virtual QUndoCommand* minCommand(const QString& o, const QString& n, QUndoCommand* parent) = 0;
    virtual QUndoCommand* maxCommand(const QString& o, const QString& n, QUndoCommand* parent) = 0;
    virtual QUndoCommand* incrementCommand(int o, int n) = 0;
    virtual QUndoCommand* digitsCommand(int o, int n, QUndoCommand* parent) = 0;
    virtual QUndoCommand* justifyCommand(bool o, bool n) = 0;
    enum class Refusal
    {
        ValueAboveMax,
        ValueBelowMin,
        MinAboveMax,
        MaxBelowMin
    };
    // The refusal's message, translated in the form's own context (each form
    // writes its tr() calls so the translation files list them under it).
    virtual QString message(Refusal refusal) const = 0;

    void setRangeSignalsBlocked(bool on);
    void fill(const Fields& f);

    ScenixText* text = nullptr;
    ScenixBarcode* barcode = nullptr;

private:
    void refuse(PavoLineEdit* edit, const QString& storedText, Refusal refusal);
    void applyDigitsRule();
};
