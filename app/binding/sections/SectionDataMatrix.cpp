/*
 * Shows two independent Data Matrix settings, the symbol size and the square-only option, and
 * pushes a separate command for each. Each command gets the value the item holds now and the one
 * just picked.
 */
#include "binding/sections/SectionDataMatrix.h"

#include <QVBoxLayout>

#include "binding/BarcodeTables.h"
#include "design/commands/BarcodeCommand.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

namespace {
// The option value that stands for a ticked box; unticking writes 0, and any other stored value
// shows as unticked.
const int squareOnly = 100;
}

SectionDataMatrix::SectionDataMatrix(int width, QWidget* parent) : AbstractSection(width, parent)
{
    sizeLabel = new PavoLabel(tr("Adjust Size"), 0);
    sizeBox = new PavoComboBox(0);
    QStringList sizes = BarcodeTables::dataMatrixSizes();
    // The list index itself is the stored size, so "Auto" must stay at entry 0 and the order must
    // not change.
    sizes[0] = tr("Auto");
    sizeBox->addItems(sizes);
    suppressRectCheck = new PavoCheckBox(tr("Suppress rectangular symbols"));
    addRow(sizeLabel, sizeBox);
    addSeparator();
    mainLayout->addWidget(suppressRectCheck);
    mainLayout->addStretch(1);
    connect(sizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SectionDataMatrix::onAdjustSzCmbxChanged);
    connect(suppressRectCheck, &QAbstractButton::clicked, this, &SectionDataMatrix::onClickedSuppressRectSymbCheck);
}

void SectionDataMatrix::syncFromBarcode()
{
    // Blocking keeps the size list from pushing a command for a value that was merely loaded.
    withBlocked(
        [this] {
            ZintWrapper* z = target->zintWrapper();
            sizeBox->setCurrentIndex(z->getDataMatrixSymbolSz());
            suppressRectCheck->setChecked(z->getDataMatrixSquareRectOpt() == squareOnly);
        },
        sizeBox, suppressRectCheck);
}

void SectionDataMatrix::onAdjustSzCmbxChanged()
{
    if (target)
        push(new BarcodeDataMatrixSymbolSzCommand(canvas(), target, target->zintWrapper()->getDataMatrixSymbolSz(),
                                                  sizeBox->currentIndex()));
}

// The box has already flipped when clicked arrives, so isChecked() is the new state.
void SectionDataMatrix::onClickedSuppressRectSymbCheck()
{
    if (target)
        push(new BarcodeDataMatrixSuppressCommand(canvas(), target,
                                                  target->zintWrapper()->getDataMatrixSquareRectOpt(),
                                                  suppressRectCheck->isChecked() ? squareOnly : 0));
}
