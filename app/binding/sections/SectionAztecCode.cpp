/*
 * Offers three exclusive ways to size an Aztec symbol, numbered 0 for automatic, 1 for a chosen
 * size and 2 for a minimum error correction. The radio buttons go through choose(), which shows
 * the matching list and pushes size, level and state as one command. The lists push their own
 * commands when their entry changes. Loading an item blocks all five widgets, so it pushes
 * nothing.
 */
#include "binding/sections/SectionAztecCode.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "binding/BarcodeTables.h"
#include "binding/sections/SizeChoice.h"
#include "design/commands/BarcodeCommand.h"
#include "pavo/PavoInputs.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

SectionAztecCode::SectionAztecCode(int width, QWidget* parent) : AbstractSection(width, parent)
{
    autoButton = new PavoRadioButton(tr("Auto resize"));
    adjustButton = new PavoRadioButton(tr("Adjust size to"));
    sizeBox = new PavoComboBox(0);
    sizeBox->addItems(BarcodeTables::aztecSizes());
    errorButton = new PavoRadioButton(tr("Min Error Correction"));
    errorBox = new PavoComboBox(0);
    errorBox->addItems(BarcodeTables::aztecErrorLevels());
    sizeBox->setRemSize(10, 2.17);
    errorBox->setRemSize(11, 2.17);
    addRow(autoButton);
    addRow(adjustButton, sizeBox);
    addRow(errorButton, errorBox);

    // clicked fires for user clicks but not for setChecked(), so selecting a button from code
    // never calls choose().
    connect(autoButton, &QAbstractButton::clicked, this, [this] { choose(0); });
    connect(adjustButton, &QAbstractButton::clicked, this, [this] { choose(1); });
    connect(errorButton, &QAbstractButton::clicked, this, [this] { choose(2); });
    connect(sizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SectionAztecCode::onAdjustSzCmbxChanged);
    connect(errorBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SectionAztecCode::onMinErrorCorrectCmbxChanged);
    updateOptionVisibility();
}

void SectionAztecCode::syncFromBarcode()
{
    withBlocked(
        [this] {
            ZintWrapper* z = target->zintWrapper();
            // An auto-exclusive group refuses to uncheck its checked button, so exclusivity is
            // lifted while each one is cleared.
            for (auto* button : {autoButton, adjustButton, errorButton}) {
                button->setAutoExclusive(false);
                button->setChecked(false);
                button->setAutoExclusive(true);
            }
            // States other than 1 and 2 select the automatic button.
            const int state = sizeChoiceOf(target);
            (state == 1 ? adjustButton : state == 2 ? errorButton : autoButton)->setChecked(true);
            sizeBox->setCurrentIndex(entryOfValue(z->getAztecDataLayer()));
            // Set here because the slot that refreshes the tooltip is blocked during the sync.
            sizeBox->setToolTip(sizeBox->currentText());
            errorBox->setCurrentIndex(entryOfValue(z->getAztecErrorCorrect()));
        },
        autoButton, adjustButton, errorButton, sizeBox, errorBox);
}

// With no button checked, as right after construction, both lists stay as they are.
void SectionAztecCode::updateOptionVisibility()
{
    if (autoButton->isChecked()) {
        sizeBox->hide();
        errorBox->hide();
    } else if (adjustButton->isChecked()) {
        sizeBox->show();
        errorBox->hide();
    } else if (errorButton->isChecked()) {
        sizeBox->hide();
        errorBox->show();
    }
}

void SectionAztecCode::choose(int state)
{
    sizeBox->setVisible(state == 1);
    errorBox->setVisible(state == 2);
    if (!target)
        return;
    ZintWrapper* z = target->zintWrapper();
    // Values count from 1 and 0 means not chosen: in state 1 the fourth entry, index 3, gives
    // version 4 and level 0. In state 0 both are 0.
    const int version = state == 1 ? sizeBox->currentIndex() + 1 : 0;
    const int level = state == 2 ? errorBox->currentIndex() + 1 : 0;
    push(new BarcodeAztecRadioCommand(canvas(), target, z->getAztecDataLayer(), version,
                                            z->getAztecErrorCorrect(), level, sizeChoiceOf(target), state));
}

// Pushes the old layer value with the new one, index + 1; the tooltip is refreshed even without a
// target.
void SectionAztecCode::onAdjustSzCmbxChanged()
{
    if (target)
        push(new BarcodeAztecLayerCommand(canvas(), target, target->zintWrapper()->getAztecDataLayer(),
                                              sizeBox->currentIndex() + 1));
    sizeBox->setToolTip(sizeBox->currentText());
}

void SectionAztecCode::onMinErrorCorrectCmbxChanged()
{
    // The first entry is stored as 1, because 0 is what choose() writes when no level applies.
    if (target)
        push(new BarcodeAztecErrorCommand(canvas(), target, target->zintWrapper()->getAztecErrorCorrect(),
                                              errorBox->currentIndex() + 1));
}
