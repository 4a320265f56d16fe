/*
 * Edits the row height and the data column count of a MicroPDF417 symbol, with one command per
 * list. The height is matched by entry text through the RowHeight helpers, while the column count
 * is the list index.
 */
#include "binding/sections/SectionMicroPDF417.h"

#include <QVBoxLayout>

#include "binding/BarcodeTables.h"
#include "binding/sections/RowHeight.h"
#include "design/commands/BarcodeCommand.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

SectionMicroPDF417::SectionMicroPDF417(int width, QWidget* parent) : AbstractSection(width, parent)
{
    rowHeightLabel = new PavoLabel(tr("Row height"), 0);
    rowHeightBox = new PavoComboBox(0);
    rowHeightBox->addItems(BarcodeTables::rowHeights());
    rowHeightBox->setRemSize(13, 2.17);
    columnLabel = new PavoLabel(tr("Num. of data column"), 0);
    columnBox = new PavoComboBox(0);
    QStringList columns = BarcodeTables::countedColumns(4);
    // Index 0 is "Auto" and index 1 to 4 are real counts, so the index needs no conversion.
    columns[0] = tr("Auto");
    columnBox->addItems(columns);
    addRow(rowHeightLabel, rowHeightBox);
    addSeparator();
    addRow(columnLabel, columnBox);
    mainLayout->addStretch(1);

    connect(rowHeightBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SectionMicroPDF417::onRowHeightChanged);
    connect(columnBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SectionMicroPDF417::onNumOfColChanged);
}

void SectionMicroPDF417::syncFromBarcode()
{
    withBlocked(
        [this] {
            ZintWrapper* z = target->zintWrapper();
            // A ratio with no entry leaves the list showing what it showed before.
            selectRowHeight(rowHeightBox, z->getRowHeightRatio());
            const int columns = z->getPDF417Column();
            // Zero and negative counts all show as "Auto".
            columnBox->setCurrentIndex(columns <= 0 ? 0 : columns);
        },
        rowHeightBox, columnBox);
}

// The number is parsed from the text, so "5X" pushes 5; text that is not a number followed by X
// would push 0.
void SectionMicroPDF417::onRowHeightChanged()
{
    if (target)
        push(new BarcodeMiPDF417HeightCommand(canvas(), target, target->zintWrapper()->getRowHeightRatio(),
                                              rowHeightOf(rowHeightBox->currentText())));
}

// Picking "Auto" pushes 0 as the new count.
void SectionMicroPDF417::onNumOfColChanged()
{
    if (target)
        push(new BarcodeMiPDF417ColumnCommand(canvas(), target, target->zintWrapper()->getPDF417Column(),
                                              columnBox->currentIndex()));
}
