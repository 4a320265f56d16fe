/*
 * Shows one field for the guard bar size and pushes a command when it changes. The wrapper's size
 * goes through pxToPhy() before it is shown, while an edit passes the field's value on as it
 * stands.
 */
#include "binding/sections/SectionUPC.h"

#include <QVBoxLayout>

#include "design/commands/BarcodeCommand.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

SectionUPC::SectionUPC(int width, QWidget* parent) : AbstractSection(width, parent)
{
    guardBarLabel = new PavoLabel(tr("Guard bar size"), 0);
    guardBarBox = new PavoDoubleSpinbox(0, 9999, 0.1);
    guardBarBox->setSuffix("mm");
    guardBarBox->setRemSize(8.17, 2.17);
    addRow(guardBarLabel, guardBarBox);
    mainLayout->addStretch(1);
    connect(guardBarBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &SectionUPC::onGuardBarSzChanged);
}

void SectionUPC::syncFromBarcode()
{
    // The item's getter stores what it reads; syncing must not write.
    withBlocked([this] { guardBarBox->setValue(target->pxToPhy(target->zintWrapper()->getGuardBarSz())); },
                guardBarBox);
}

void SectionUPC::onGuardBarSzChanged()
{
    // With no barcode set, the edit changes the field and nothing else.
    if (target)
        push(new BarcodeGuardBarCommand(target, target->guardBarSize(), guardBarBox->value()));
}
