/*
 * Edits the readable text through a check box, a font list and a point-size field, each pushing a
 * command with the old and the new value when a barcode is set. The check box also decides whether
 * the font controls show. Loading sets all three inside withBlocked(), so that nothing it fills in
 * is pushed as an edit.
 */
#include "binding/sections/SectionReadableText.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "design/commands/BarcodeCommand.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

SectionReadableText::SectionReadableText(int width, QWidget* parent) : AbstractSection(width, parent)
{
    readableCheck = new PavoCheckBox(tr("Readable text"));
    familyLabel = new PavoLabel(tr("font family"), 1);
    familyBox = new PavoFontFamilyComboBox;
    familyBox->setRemSize(17, 2.17);
    sizeLabel = new PavoLabel(tr("font size(pt)"), 1);
    sizeBox = new PavoDoubleSpinbox(-9999, 9999, 0.1);
    // Keeps zero and negative point sizes from being entered.
    sizeBox->setMinimum(1);
    sizeBox->setDecimals(1);
    sizeBox->setRemSize(8, 2.17);
    auto* grid = new QGridLayout;
    grid->addWidget(readableCheck, 0, 0, 1, 2);
    grid->addWidget(familyBox, 1, 0, 1, 2, Qt::AlignRight);
    grid->addWidget(familyLabel, 2, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(sizeBox, 1, 3, Qt::AlignLeft);
    grid->addWidget(sizeLabel, 2, 3, Qt::AlignCenter);
    mainLayout->addLayout(grid);
    mainLayout->addStretch(0);

    // Unlike clicked, toggled is also emitted by setChecked(), which is why syncing has to block
    // the check box too.
    connect(readableCheck, &QAbstractButton::toggled, this, &SectionReadableText::onClickedHasReadableText);
    connect(familyBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SectionReadableText::onFontFamilyChanged);
    connect(sizeBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &SectionReadableText::onFontPtSzChanged);
    updateOptionVisibility();
}

void SectionReadableText::syncFromBarcode()
{
    withBlocked(
        [this] {
            readableCheck->setChecked(target->hasReadableTxt());
            const int index = familyBox->findText(target->zintWrapper()->getTextFont().family());
            // findText() gives -1 for a family that is not in the list, and setting that index
            // would clear the selection.
            if (index >= 0)
                familyBox->setCurrentIndex(index);
            // Set here as well, because the slot that renews the tool tip is not meant to run
            // during a sync.
            familyBox->setToolTip(familyBox->currentText());
            sizeBox->setValue(target->fontPointSz());
        },
        readableCheck, familyBox, sizeBox);
}

void SectionReadableText::updateOptionVisibility()
{
    const bool on = readableCheck->isChecked();
    familyBox->setVisible(on);
    familyLabel->setVisible(on);
    sizeBox->setVisible(on);
    sizeLabel->setVisible(on);
}

void SectionReadableText::onClickedHasReadableText(bool on)
{
    if (target)
        push(new BarcodeIsReadCommand(target, target->hasReadableTxt(), on));
    // Runs without a target too, so the font controls still follow the check box.
    updateOptionVisibility();
}

void SectionReadableText::onFontFamilyChanged()
{
    if (target) {
        const QFont old = target->zintWrapper()->getReadableTxtFont();
        // Starts from the whole current font, so only the family changes and the size and style
        // are kept.
        QFont font = old;
        font.setFamily(familyBox->currentText());
        push(new BarcodeFontFmlyCommand(target, old, font));
    }
    familyBox->setToolTip(familyBox->currentText());
}

void SectionReadableText::onFontPtSzChanged()
{
    if (target)
        push(new BarcodeFontSizeCommand(target, target->fontPointSz(), sizeBox->value()));
}
