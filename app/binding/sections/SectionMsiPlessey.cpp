/*
 * Keeps one list in step with the MSI Plessey check digit option, using the list index as the
 * stored value, and pushes a command when the user picks another.
 */
#include "binding/sections/SectionMsiPlessey.h"

#include <QVBoxLayout>

#include "design/commands/BarcodeCommand.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

SectionMsiPlessey::SectionMsiPlessey(int width, QWidget* parent) : AbstractSection(width, parent)
{
    checkDigitLabel = new PavoLabel(tr("Check digit"), 0);
    checkDigitBox = new PavoComboBox(0);
    // The position is what gets stored: "None" is 0 and "Mod 10" is 1, so entries must not be
    // reordered.
    checkDigitBox->addItems({tr("None"), "Mod 10", "Mod 10 & Mod 10", tr("Mod 11")});
    addRow(checkDigitLabel, checkDigitBox);
    mainLayout->addStretch(1);
    connect(checkDigitBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SectionMsiPlessey::onCheckDigitCmbxChanged);
}

void SectionMsiPlessey::syncFromBarcode()
{
    // Blocked so that loading an item does not count as an edit.
    withBlocked([this] { checkDigitBox->setCurrentIndex(target->zintWrapper()->getMsiPlsyChkDigitOpt()); },
                checkDigitBox);
}

void SectionMsiPlessey::onCheckDigitCmbxChanged()
{
    if (target)
        push(new BarcodeCheckDigCommand(target, target->zintWrapper()->getMsiPlsyChkDigitOpt(),
                                        checkDigitBox->currentIndex()));
}
