/*
 * Builds three labelled drop-down rows and turns each user choice into a command that carries the
 * old value, read from the barcode's ZintWrapper, and the new one, read from the box. Loading runs
 * the other way: syncFromBarcode() sets the boxes from the wrapper and hands them to
 * withBlocked(), so that filling them in does not come back as an edit.
 */
#include "binding/sections/SectionPDF417.h"

#include <QVBoxLayout>

#include "binding/BarcodeTables.h"
#include "binding/sections/RowHeight.h"
#include "design/commands/BarcodeCommand.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

SectionPDF417::SectionPDF417(int width, QWidget* parent) : AbstractSection(width, parent)
{
    rowHeightLabel = new PavoLabel(tr("Row height"), 0);
    rowHeightBox = new PavoComboBox(0);
    rowHeightBox->addItems(BarcodeTables::rowHeights());
    columnLabel = new PavoLabel(tr("Num. of data column"), 0);
    columnBox = new PavoComboBox(0);
    QStringList columns = BarcodeTables::countedColumns(20);
    // Entry 0 is replaced, so the list must hold at least one item. The box index itself is the
    // column value, with 0 for automatic.
    columns[0] = tr("Auto");
    columnBox->addItems(columns);
    errorLabel = new PavoLabel(tr("Error Correction Capacity"), 0);
    errorBox = new PavoComboBox(0);
    QStringList capacities = BarcodeTables::pdf417Capacities();
    capacities[0] = tr("Auto");
    errorBox->addItems(capacities);
    addRow(rowHeightLabel, rowHeightBox);
    addSeparator();
    addRow(columnLabel, columnBox);
    addSeparator();
    addRow(errorLabel, errorBox);
    mainLayout->addStretch(1);

    // Connected after the boxes are filled, because adding items to an empty box moves its index
    // from -1 to 0 and emits the signal.
    connect(rowHeightBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SectionPDF417::onRowHeightChanged);
    connect(columnBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SectionPDF417::onNumOfDataColumnChanged);
    connect(errorBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SectionPDF417::onErrCorrectionChanged);
}

void SectionPDF417::syncFromBarcode()
{
    withBlocked(
        [this] {
            ZintWrapper* z = target->zintWrapper();
            selectRowHeight(rowHeightBox, z->getRowHeightRatio());
            columnBox->setCurrentIndex(z->getPDF417Column());
            const int level = z->getPDF417CorrectionLevel();
            // Automatic is a negative level but entry 0, so levels are shifted by one: level 3
            // shows entry 4.
            errorBox->setCurrentIndex(level < 0 ? 0 : level + 1);
        },
        rowHeightBox, columnBox, errorBox);
}

void SectionPDF417::onRowHeightChanged()
{
    if (target)
        push(new BarcodePDF47HeightCommand(canvas(), target, target->zintWrapper()->getRowHeightRatio(),
                                           rowHeightOf(rowHeightBox->currentText())));
}

void SectionPDF417::onNumOfDataColumnChanged()
{
    if (target)
        push(new BarcodePDF47ColumnCommand(canvas(), target, target->zintWrapper()->getPDF417Column(),
                                           columnBox->currentIndex()));
}

void SectionPDF417::onErrCorrectionChanged()
{
    // Undoes the shift made in syncFromBarcode(): entry 0 gives -1 and entry 4 gives level 3.
    if (target)
        push(new BarcodePDF47LevelCommand(canvas(), target, target->zintWrapper()->getPDF417CorrectionLevel(),
                                          errorBox->currentIndex() - 1));
}
