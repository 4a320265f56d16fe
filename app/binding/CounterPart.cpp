/*
 * Edits a counter's value, range, step, digit count and zero padding, turning edits into undo
 * commands. A slot first asks the form for the stored fields and stops without a target; the text
 * slots then compare the edit with the others on screen and put the stored text back with a
 * message if minimum, value and maximum would be out of order. Accepted edits go to push() as
 * commands built by the form. fill() runs the other way, from stored fields to widgets, with
 * signals blocked so that a refresh pushes no command.
 */
#include "binding/CounterPart.h"

#include <QGridLayout>
#include <QRegularExpressionValidator>
#include <QUndoCommand>

#include "binding/DecimalStrings.h"
#include "common/dialogs/MessageDialogs.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"

CounterPart::CounterPart(bool expanded) : AbstractPart(tr("Counter"), 16, expanded, nullptr, 1)
{
    auto* grid = new QGridLayout;
    const auto edit = [](double width) {
        auto* e = new PavoLineEdit(QString(), Qt::Alignment(132), 2);
        e->setRemSize(width, 2.17);
        // An optional minus and digits, so the range checks see numbers.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), e));
        return e;
    };
    valueEdit = edit(16.5);
    minEdit = edit(8.17);
    maxEdit = edit(8.17);
    incrementBox = new PavoSpinbox(-9999, 9999, 1);
    incrementBox->setRange(-9999, 9999);
    incrementBox->setRemSize(8.17, 2.17);
    digitsBox = new PavoSpinbox(0, 9999, 1);
    digitsBox->setRemSize(8.17, 2.17);
    justifyZeroCheck = new PavoCheckBox(tr("Justify with zero"));
    grid->addWidget(new PavoLabel(tr("Value"), 0), 0, 0);
    grid->addWidget(valueEdit, 0, 1, 1, 2);
    grid->addWidget(new PavoLabel(tr("Range"), 0), 1, 0);
    grid->addWidget(minEdit, 1, 1);
    grid->addWidget(maxEdit, 1, 2);
    grid->addWidget(new PavoLabel(tr("min"), 1), 2, 1, Qt::AlignCenter);
    grid->addWidget(new PavoLabel(tr("max"), 1), 2, 2, Qt::AlignCenter);
    grid->addWidget(new PavoLabel(tr("Param."), 0), 3, 0);
    grid->addWidget(incrementBox, 3, 1);
    grid->addWidget(digitsBox, 3, 2);
    grid->addWidget(new PavoLabel(tr("Increment"), 1), 4, 1, Qt::AlignCenter);
    grid->addWidget(new PavoLabel(tr("Num. Digit"), 1), 4, 2, Qt::AlignCenter);
    grid->addWidget(justifyZeroCheck, 5, 1, 1, 2);
    addLayout(grid);

    // editingFinished comes on Return and on loss of focus, so these slots can run when nothing
    // was typed.
    connect(valueEdit, &QLineEdit::editingFinished, this, &CounterPart::onCounterValueChanged);
    connect(minEdit, &QLineEdit::editingFinished, this, &CounterPart::onMinValueChanged);
    connect(maxEdit, &QLineEdit::editingFinished, this, &CounterPart::onMaxValueChanged);
    // valueChanged also fires when code calls setValue(), so such calls here block signals first.
    // The check box uses clicked, which setChecked() does not send.
    connect(incrementBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &CounterPart::onIncrementChanged);
    connect(justifyZeroCheck, &QAbstractButton::clicked, this, &CounterPart::onClickedJustifyWithZero);
    connect(digitsBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &CounterPart::onNumOfDigitChanged);
}

// blockSignals() keeps no count: passing false unblocks the widgets even if an outer caller had
// blocked them.
void CounterPart::setRangeSignalsBlocked(bool on)
{
    for (QObject* w : std::initializer_list<QObject*>{valueEdit, minEdit, maxEdit, incrementBox, digitsBox,
                                                      justifyZeroCheck})
        w->blockSignals(on);
}

void CounterPart::fill(const Fields& f)
{
    setRangeSignalsBlocked(true);
    bool ok = false;
    // A stored "007" parses to 7 and is shown as 7, while the stored text keeps its zeros.
    const int value = f.value.toInt(&ok, 10);
    // Beyond the int32 range there is no integer form: show the text.
    if (ok)
        valueEdit->setContent(value);
    else
        valueEdit->setContent(f.value);
    // onCounterValueChanged() reads this flag to tell typed text from text shown by the panel.
    valueEdit->setModified(false);
    minEdit->setContent(f.min);
    maxEdit->setContent(f.max);
    incrementBox->setValue(f.increment);
    justifyZeroCheck->setChecked(f.justifyZero);
    digitsBox->setValue(f.digits);
    setRangeSignalsBlocked(false);
}

void CounterPart::refuse(PavoLineEdit* edit, const QString& storedText, Refusal refusal)
{
    edit->blockSignals(true);
    // The text goes back before the dialog opens: the dialog can take the focus, and a further
    // editingFinished then meets the stored text, not the refused one.
    edit->setText(storedText);
    edit->blockSignals(false);
    showMessageDialog(message(refusal), QString(), 0, false, 416, 188);
}

void CounterPart::onCounterValueChanged()
{
    Fields f;
    if (!stored(&f))
        return;
    // A commit without typing (a focus-out) keeps the stored text whole:
    // the edit shows only its integer form.
    const QString v = valueEdit->isModified() ? valueEdit->text() : f.value;
    // With "007" stored and nothing typed, v is "007" for the command while the comparison uses
    // the shown "7". Typed text serves for both.
    const QString compared = valueEdit->isModified() ? v : valueEdit->text();
    if (compareDecimalStrings(compared, maxEdit->text()))
        return refuse(valueEdit, f.value, Refusal::ValueAboveMax);
    if (compareDecimalStrings(minEdit->text(), compared))
        return refuse(valueEdit, f.value, Refusal::ValueBelowMin);
    valueEdit->setModified(false);
    push(valueCommand(f.value, v, nullptr));
}

void CounterPart::onMinValueChanged()
{
    Fields f;
    if (!stored(&f))
        return;
    const QString mn = minEdit->text();
    if (compareDecimalStrings(mn, maxEdit->text()))
        return refuse(minEdit, f.min, Refusal::MinAboveMax);
    auto* macro = new QUndoCommand;
    // A minimum raised past the value takes the value along: minimum 5 over value 3 makes the
    // value 5. The command is a child of the macro, so one undo brings both back.
    if (compareDecimalStrings(mn, valueEdit->text())) {
        valueEdit->blockSignals(true);
        valueEdit->setText(mn);
        valueEdit->setModified(false);
        valueEdit->blockSignals(false);
        valueCommand(f.value, mn, macro);
    }
    // The length counts characters, a minus sign included, so "-100" asks for at least 4.
    if (digitsBox->value() < mn.size()) {
        digitsBox->blockSignals(true);
        digitsBox->setValue(mn.size());
        digitsBox->blockSignals(false);
        digitsCommand(f.digits, digitsBox->value(), macro);
    }
    // Children are redone in the order they were created and undone in reverse: here value,
    // digits, then minimum.
    minCommand(f.min, mn, macro);
    push(macro);
}

void CounterPart::onMaxValueChanged()
{
    Fields f;
    if (!stored(&f))
        return;
    const QString mx = maxEdit->text();
    if (compareDecimalStrings(minEdit->text(), mx))
        return refuse(maxEdit, f.max, Refusal::MaxBelowMin);
    auto* macro = new QUndoCommand;
    maxCommand(f.max, mx, macro);
    // A maximum lowered below the value pulls it down: maximum 5 under value 8 makes the value 5,
    // in the same undo step.
    if (compareDecimalStrings(valueEdit->text(), mx)) {
        valueEdit->blockSignals(true);
        valueEdit->setText(mx);
        valueEdit->setModified(false);
        valueEdit->blockSignals(false);
        valueCommand(f.value, mx, macro);
    }
    push(macro);
}

void CounterPart::onIncrementChanged()
{
    Fields f;
    if (stored(&f))
        push(incrementCommand(f.increment, incrementBox->value()));
}

void CounterPart::onClickedJustifyWithZero()
{
    Fields f;
    // The click has already toggled the box, so isChecked() is the new state and the stored field
    // the old one.
    if (stored(&f))
        push(justifyCommand(f.justifyZero, justifyZeroCheck->isChecked()));
}

// Raises the digit count to the length of the minimum's text: minimum "100" with 2 digits gives 3.
// Signals are blocked so that the correction does not enter onNumOfDigitChanged() again.
void CounterPart::applyDigitsRule()
{
    const int length = minEdit->text().size();
    if (digitsBox->value() < length) {
        digitsBox->blockSignals(true);
        digitsBox->setValue(length);
        digitsBox->blockSignals(false);
    }
}

void CounterPart::onNumOfDigitChanged()
{
    Fields f;
    if (!stored(&f))
        return;
    // Runs before the command is built, so the command carries the raised count, not the one
    // entered.
    applyDigitsRule();
    push(digitsCommand(f.digits, digitsBox->value(), nullptr));
}
