/*
 * Offers a QR symbol the choice between automatic sizing and a chosen version and error level. The
 * radio buttons show or hide the option rows and push one command that holds version, level and
 * size state together, while each drop-down pushes a command for its own value alone. Box entries
 * count from 0 and stored values from 1, with 0 kept for automatic.
 */
#include "binding/sections/SectionQR.h"

#include <QVBoxLayout>

#include "binding/BarcodeTables.h"
#include "binding/sections/SizeChoice.h"
#include "design/commands/BarcodeCommand.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

SectionQR::SectionQR(int width, QWidget* parent) : AbstractSection(width, parent)
{
    autoButton = new PavoRadioButton(tr("Auto resizing"));
    adjustButton = new PavoRadioButton(tr("Adjust size"));
    versionLabel = new PavoLabel(tr("Version"), 0);
    versionBox = new PavoComboBox(0);
    versionBox->addItems(BarcodeTables::qrVersions());
    errorLabel = new PavoLabel(tr("Error Correction"), 0);
    errorBox = new PavoComboBox(0);
    errorBox->addItems({tr("Low"), tr("Medium"), tr("Quartile"), tr("High")});
    mainLayout->addWidget(autoButton);
    mainLayout->addWidget(adjustButton);
    addRow(versionLabel, versionBox);
    addRow(errorLabel, errorBox);
    mainLayout->addStretch(1);

    // setChecked() does not emit clicked, so checking a button from code pushes no command.
    connect(autoButton, &QAbstractButton::clicked, this, &SectionQR::onAutoClicked);
    connect(adjustButton, &QAbstractButton::clicked, this, &SectionQR::onAdjustClicked);
    connect(versionBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SectionQR::onVersionChanged);
    connect(errorBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SectionQR::onErrCorrectionChanged);
    updateOptionVisibility();
}

void SectionQR::syncFromBarcode()
{
    withBlocked(
        [this] {
            ZintWrapper* z = target->zintWrapper();
            // Version 5 selects entry 4. Automatic and version 1 both select entry 0, so the radio
            // buttons have to carry that difference.
            versionBox->setCurrentIndex(entryOfValue(z->getQRcodeVersion()));
            errorBox->setCurrentIndex(entryOfValue(z->getQRErrCorrect()));
            const int state = sizeChoiceOf(target);
            if (state == 0)
                autoButton->setChecked(true);
            else if (state == 1)
                adjustButton->setChecked(true);
        },
        autoButton, adjustButton, versionBox, errorBox);
}

void SectionQR::setRowsVisible(bool on)
{
    versionLabel->setVisible(on);
    versionBox->setVisible(on);
    errorLabel->setVisible(on);
    errorBox->setVisible(on);
}

void SectionQR::updateOptionVisibility()
{
    setRowsVisible(adjustButton->isChecked());
}

void SectionQR::pushRadio(int version, int level, int state)
{
    if (!target)
        return;
    // The old values are read here, just before the push, so the command holds the before and
    // after of all three settings.
    ZintWrapper* z = target->zintWrapper();
    push(new BarcodeQRCodeRadioCommand(canvas(), target, z->getQRcodeVersion(), version, z->getQRErrCorrect(), level,
                                       sizeChoiceOf(target), state));
}

void SectionQR::onAutoClicked()
{
    setRowsVisible(false);
    // Zero stands for automatic in all three values.
    pushRadio(0, 0, 0);
}

void SectionQR::onAdjustClicked()
{
    setRowsVisible(true);
    // The boxes keep their entries while hidden, so coming back from automatic uses them again:
    // entries 4 and 1 give version 5, level 2 and state 1.
    pushRadio(versionBox->currentIndex() + 1, errorBox->currentIndex() + 1, 1);
}

void SectionQR::onVersionChanged()
{
    if (target)
        push(new BarcodeQRCodeVerCommand(canvas(), target, target->zintWrapper()->getQRcodeVersion(),
                                         versionBox->currentIndex() + 1));
}

void SectionQR::onErrCorrectionChanged()
{
    if (target)
        push(new BarcodeQRCodeErrCommand(canvas(), target, target->zintWrapper()->getQRErrCorrect(),
                                         errorBox->currentIndex() + 1));
}
