/*
 * Lets the user size a Micro QR symbol automatically, by version or by error correction level, as
 * states 0, 1 and 2. A radio click runs choose(), which swaps the visible list and pushes version,
 * level and state together. Changing a list entry pushes only that value. Syncing from an item
 * blocks every widget, so it leaves the command history alone.
 */
#include "binding/sections/SectionMicroQR.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "binding/BarcodeTables.h"
#include "binding/sections/SizeChoice.h"
#include "design/commands/BarcodeCommand.h"
#include "pavo/PavoInputs.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

SectionMicroQR::SectionMicroQR(int width, QWidget* parent) : AbstractSection(width, parent)
{
    autoButton = new PavoRadioButton(tr("Auto resize"));
    adjustButton = new PavoRadioButton(tr("Adjust size"));
    versionBox = new PavoComboBox(0);
    versionBox->addItems(BarcodeTables::microQrVersions());
    errorButton = new PavoRadioButton(tr("Add error correction"));
    errorBox = new PavoComboBox(0);
    // The order sets the stored level: Low is 1, Medium 2 and Quartile 3.
    errorBox->addItems({tr("Low"), tr("Medium"), tr("Quartile")});
    mainLayout->addWidget(autoButton);
    addRow(adjustButton, versionBox);
    addRow(errorButton, errorBox);
    mainLayout->addStretch(1);

    // Connected to clicked, which setChecked() does not emit, so only a user's choice reaches
    // choose().
    connect(autoButton, &QAbstractButton::clicked, this, [this] { choose(0); });
    connect(adjustButton, &QAbstractButton::clicked, this, [this] { choose(1); });
    connect(errorButton, &QAbstractButton::clicked, this, [this] { choose(2); });
    connect(versionBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SectionMicroQR::onAdjustSzCmbxChanged);
    connect(errorBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SectionMicroQR::onErrCorrectionCmbxChanged);
    updateOptionVisibility();
}

void SectionMicroQR::syncFromBarcode()
{
    withBlocked(
        [this] {
            ZintWrapper* z = target->zintWrapper();
            // State 1 checks the version button, 2 the error button, and other values the
            // automatic one; auto-exclusivity unchecks the rest.
            const int state = sizeChoiceOf(target);
            (state == 1 ? adjustButton : state == 2 ? errorButton : autoButton)->setChecked(true);
            versionBox->setCurrentIndex(entryOfValue(z->getMicroQRVersion()));
            // The version slot normally does this, but its signal is blocked here.
            versionBox->setToolTip(versionBox->currentText());
            errorBox->setCurrentIndex(entryOfValue(z->getMicroQRErrCorrect()));
        },
        autoButton, adjustButton, errorButton, versionBox, errorBox);
}

// Follows the checked button and pushes nothing; with none checked yet, neither list is touched.
void SectionMicroQR::updateOptionVisibility()
{
    if (autoButton->isChecked()) {
        versionBox->hide();
        errorBox->hide();
    } else if (adjustButton->isChecked()) {
        versionBox->show();
        errorBox->hide();
    } else if (errorButton->isChecked()) {
        versionBox->hide();
        errorBox->show();
    }
}

void SectionMicroQR::choose(int state)
{
    // The lists switch even without a target, so the panel matches the clicked button.
    versionBox->setVisible(state == 1);
    errorBox->setVisible(state == 2);
    if (!target)
        return;
    ZintWrapper* z = target->zintWrapper();
    // The value that does not belong to the state is reset to 0. In state 2 with Medium selected,
    // index 1 gives level 2 and version 0.
    const int version = state == 1 ? versionBox->currentIndex() + 1 : 0;
    const int level = state == 2 ? errorBox->currentIndex() + 1 : 0;
    // The old version, level and state are read from the item before the manager gets the command.
    push(new BarcodeMicroQRCodeRadioCommand(canvas(), target, z->getMicroQRVersion(), version,
                                            z->getMicroQRErrCorrect(), level, sizeChoiceOf(target), state));
}

// The first version is stored as 1, leaving 0 for no chosen version; the tooltip is updated with
// or without a target.
void SectionMicroQR::onAdjustSzCmbxChanged()
{
    if (target)
        push(new BarcodeMicroQRCodeVerCommand(canvas(), target, target->zintWrapper()->getMicroQRVersion(),
                                              versionBox->currentIndex() + 1));
    versionBox->setToolTip(versionBox->currentText());
}

// Uses the same offset as choose(), so both ways of setting a level agree.
void SectionMicroQR::onErrCorrectionCmbxChanged()
{
    if (target)
        push(new BarcodeMicroQRCodeErrCommand(canvas(), target, target->zintWrapper()->getMicroQRErrCorrect(),
                                              errorBox->currentIndex() + 1));
}
