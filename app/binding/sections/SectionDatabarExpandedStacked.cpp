/*
 * Maps the column list straight onto the stored column setting: the index is the value in both
 * directions, with no offset. A user change pushes one command with the old and new values.
 */
#include "binding/sections/SectionDatabarExpandedStacked.h"

#include <QVBoxLayout>

#include "binding/BarcodeTables.h"
#include "design/commands/BarcodeCommand.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

SectionDatabarExpandedStacked::SectionDatabarExpandedStacked(int width, QWidget* parent)
    : AbstractSection(width, parent)
{
    columnLabel = new PavoLabel(tr("Num. of columns"), 0);
    columnBox = new PavoComboBox(0);
    QStringList columns = BarcodeTables::countedColumns(9);
    // Entry 0 becomes "Auto", so picking it stores 0.
    columns[0] = tr("Auto");
    columnBox->addItems(columns);
    columnBox->setRemSize(8.17, 2.17);
    addRow(columnLabel, columnBox);
    mainLayout->addStretch(1);
    connect(columnBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SectionDatabarExpandedStacked::onNumOfColumnChanged);
}

void SectionDatabarExpandedStacked::syncFromBarcode()
{
    // Without the block, showing an item with another column setting would push a command.
    withBlocked([this] { columnBox->setCurrentIndex(target->zintWrapper()->getRssExpStackedColumn()); },
                columnBox);
}

void SectionDatabarExpandedStacked::onNumOfColumnChanged()
{
    // The slot can run before an item is set, and then there is nothing to change.
    if (target)
        push(new BarcodeColumnsCommand(target, target->zintWrapper()->getRssExpStackedColumn(),
                                       columnBox->currentIndex()));
}
