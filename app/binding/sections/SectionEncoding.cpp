/*
 * Presents the variants of the item's symbology family as one list and turns a pick into a
 * symbology, an input mode or a check digit change. The list is refilled for each item with a
 * known family, and the slot reads the family again from the item to interpret the index. Code 39
 * uses its own command, the other families share BarcodeTypeCommand.
 */
#include "binding/sections/SectionEncoding.h"

#include <QVBoxLayout>

#include "binding/BarcodeTables.h"
#include "design/commands/BarcodeCommand.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

using namespace BarcodeTables;

SectionEncoding::SectionEncoding(int width, QWidget* parent) : AbstractSection(width, parent)
{
    encodingLabel = new PavoLabel(tr("Encoding"), 0);
    encodingBox = new PavoComboBox(0);
    // Until the first item; the synced lists spell it "suppression".
    encodingBox->addItems({"Standard", "Subset c supression", "GS1", "HIBC 128"});
    encodingBox->setRemSize(14, 2.17);
    addRow(encodingLabel, encodingBox);
    mainLayout->addStretch(0);
    connect(encodingBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SectionEncoding::onEncodingChanged);
}

void SectionEncoding::syncFromBarcode()
{
    const int symbology = target->symbology();
    const Family family = encodingFamily(symbology);
    // Without a family the list keeps its previous entries, and onEncodingChanged() pushes nothing
    // for such an item.
    if (family == NoFamily)
        return;
    withBlocked(
        [&] {
            ZintWrapper* z = target->zintWrapper();
            // Clearing and refilling moves the current index, which would push commands if the
            // signals were not blocked.
            encodingBox->clear();
            encodingBox->addItems(encodingEntries(family));
            encodingBox->setCurrentIndex(
                encodingIndex(family, symbology, z->inputMode(), z->getCode39ChckDigitOpt()));
            encodingBox->setToolTip(encodingBox->currentText());
        },
        encodingBox);
}

void SectionEncoding::onEncodingChanged()
{
    if (!target)
        return;
    ZintWrapper* z = target->zintWrapper();
    const int symbology = target->symbology();
    const int index = encodingBox->currentIndex();
    const int mode = z->inputMode();
    const int ean = z->getEANoption();
    // Keeps the EAN option unchanged by passing it as both old and new value.
    const auto type = [&](int newSymbology, int newMode) {
        push(new BarcodeTypeCommand(canvas(), target, mode, newMode, ean, ean, symbology, newSymbology));
    };
    const auto code39 = [&](int newSymbology, int digit) {
        push(new Barcode39TypeCommand(canvas(), target, symbology, newSymbology, z->getCode39ChckDigitOpt(), digit));
    };
    // The indexes below follow the order of encodingEntries() for the same family, so the two must
    // change together.
    switch (encodingFamily(symbology)) {
    // Entries 0 and 1 share symbology 8 and differ in the check digit; entry 2 switches to 99 and
    // keeps the digit.
    case Code39:
        if (index == 0)
            code39(8, 0);
        else if (index == 1)
            code39(8, 1);
        else if (index == 2)
            code39(99, z->getCode39ChckDigitOpt());
        break;
    case Code128: {
        // The third entry depends on the item: 131 while it has a component, otherwise 16. All
        // four set input mode 1.
        const int to[] = {20, 60, target->isComponent() ? 131 : 16, 98};
        if (index >= 0 && index < 4)
            type(to[index], 1);
        break;
    }
    case PDF417Family: {
        // Index 1 gives symbology 106; the range check drops -1, the index of a list with no
        // selection.
        const int to[] = {55, 106, 56};
        if (index >= 0 && index < 3)
            type(to[index], 0);
        break;
    }
    // Entries 0 and 1 are both symbology 58, told apart by input mode 0 or 2.
    case QRFamily:
        if (index == 0)
            type(58, 0);
        else if (index == 1)
            type(58, 2);
        else if (index == 2)
            type(104, 0);
        break;
    case DataMatrixFamily:
        if (index == 0)
            type(71, 0);
        else if (index == 1)
            type(symbology, 2);
        else if (index == 2)
            type(102, 0);
        break;
    case MicroPDF417Family:
        if (index == 0)
            type(84, 0);
        else if (index == 1)
            type(108, 0);
        break;
    case Aztec:
        if (index == 0)
            type(92, 0);
        else if (index == 1)
            type(symbology, 2);
        else if (index == 2)
            type(112, mode);
        break;
    case NoFamily: break;
    }
    // Refreshed after the switch, so the tooltip follows the pick even when no command was pushed.
    encodingBox->setToolTip(encodingBox->currentText());
}
