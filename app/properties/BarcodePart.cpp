/*
 * Shows the settings of one barcode and turns edits into pushed commands that carry the old and
 * the new value. setObj binds the target, and syncFromObj copies its state into the editors while
 * their signals are blocked; in the other direction an editor's signal runs a handler that pushes
 * a command. The barcode's boundingRectChanged signal runs the sync again, so the editors follow
 * changes made elsewhere. The type name in the combo box decides which sections are shown and
 * given the barcode, so the box has to be right before the sections are laid out.
 */
#include "properties/BarcodePart.h"

#include <QGridLayout>

#include "binding/BarcodeTables.h"
#include "binding/sections/Section2DComponent.h"
#include "binding/sections/SectionAztecCode.h"
#include "binding/sections/SectionDataMatrix.h"
#include "binding/sections/SectionDatabarExpandedStacked.h"
#include "binding/sections/SectionEncoding.h"
#include "binding/sections/SectionMicroPDF417.h"
#include "binding/sections/SectionMicroQR.h"
#include "binding/sections/SectionMsiPlessey.h"
#include "binding/sections/SectionPDF417.h"
#include "binding/sections/SectionQR.h"
#include "binding/sections/SectionReadableText.h"
#include "binding/sections/SectionUPC.h"
#include "binding/BarcodeDataSourceCommand.h"
#include "common/tools/Tools.h"
#include "design/commands/BarcodeCommand.h"
#include "design/face/Canvas.h"
#include "design/face/ObjManage.h"
#include "design/workspace/WorkSpace.h"
#include "pavo/PavoColor.h"
#include "pavo/PavoContainer.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

namespace {
const double rowHeight = 2.17;
}

// The combo boxes are filled and the sections hidden before any signal is connected, so building
// the panel runs no handler.
BarcodePart::BarcodePart(bool expanded)
    : AbstractPart(tr("Barcode"), 36, expanded, nullptr, 1)
    , oneDimensionalTypes(BarcodeTables::oneDimensionalTypes())
    , twoDimensionalTypes(BarcodeTables::twoDimensionalTypes())
{
    auto* grid = new QGridLayout;
    typeBox = new PavoComboBox(0);
    typeBox->setRemSize(19, rowHeight);
    moduleWidthBox = new PavoDoubleSpinbox(0.01, 999, 0.1);
    moduleWidthBox->setRemSize(8, rowHeight);
    moduleHeightBox = new PavoDoubleSpinbox(0.01, 999, 0.1);
    moduleHeightBox->setRemSize(8, rowHeight);
    moduleHeightLabel = new PavoLabel(tr("height(mm)"), 1);
    colorButton = new PavoColorButton(QColor("#108ee9"));
    colorButton->setRemSize(8, rowHeight);
    dataSourceBox = new PavoComboBox(0);
    // The row number is the stored value: syncTypeAndSource selects the row given by textScource()
    // and onDataSourceChanged pushes the current row, so 0 is Counter and 3 is Database.
    // Reordering the items would give existing barcodes another source.
    dataSourceBox->addItems({tr("Counter"), tr("Date"), tr("KeyBoard"), tr("Database")});
    dataSourceBox->setRemSize(19, rowHeight);
    grid->addWidget(new PavoLabel(tr("Barcode Type"), 0), 0, 0);
    grid->addWidget(typeBox, 0, 1, 1, 3);
    grid->addWidget(new PavoLabel(tr("Size"), 0), 1, 0);
    grid->addWidget(moduleWidthBox, 1, 1);
    grid->addWidget(new PavoLabel(tr("x(mm)"), 1), 2, 1, Qt::AlignCenter);
    grid->addWidget(moduleHeightBox, 1, 2);
    grid->addWidget(moduleHeightLabel, 2, 2, Qt::AlignCenter);
    grid->addWidget(new PavoLabel(tr("Color"), 0), 3, 0);
    grid->addWidget(colorButton, 3, 1);
    grid->addWidget(new PavoLabel(tr("Data Source"), 0), 4, 0);
    grid->addWidget(dataSourceBox, 4, 1);
    addLayout(grid);
    fillOneDimensionalTypes();

    const int width = contentContainer()->width();
    // showSectionsForType indexes this list with BarcodeTables::Section values, so the order here
    // must match that enum.
    m_sections = {new SectionEncoding(width),
                  new SectionReadableText(width),
                  new Section2DComponent(width),
                  new SectionDatabarExpandedStacked(width),
                  new SectionMsiPlessey(width),
                  new SectionUPC(width),
                  new SectionAztecCode(width),
                  new SectionDataMatrix(width),
                  new SectionMicroPDF417(width),
                  new SectionPDF417(width),
                  new SectionMicroQR(width),
                  new SectionQR(width)};
    for (AbstractSection* section : m_sections)
        addWidget(section);
    // The expanding spacer takes up the height that hidden sections leave free, which keeps the
    // visible ones together at the top. The layout owns it.
    contentContainer()->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    hideAllSections();

    // The slots take no argument: Qt drops the signal's value, and the handlers read the current
    // state from the widgets.
    connect(typeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &BarcodePart::onBarcodeTypeChanged);
    connect(moduleWidthBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &BarcodePart::onModXChanged);
    connect(moduleHeightBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &BarcodePart::onModHeightChanged);
    connect(colorButton, &PavoColorButton::colorChanged, this, &BarcodePart::onBarcodeColorChanged);
    connect(colorButton, &PavoColorButton::showPopup, this,
            [this](QPoint pos, QColor color) { emit colorPopupRequest(colorButton, pos, color); });
    connect(dataSourceBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BarcodePart::onDataSourceChanged);
}

void BarcodePart::setWorkSpace(WorkSpace* space)
{
    workSpace = space;
    for (AbstractSection* section : m_sections)
        section->setWorkSpace(space);
}

void BarcodePart::setObj(ScenixPrototype* object)
{
    // Without this, setting the same object twice would connect it twice and run syncFromObj twice
    // for one signal.
    if (obj)
        disconnect(obj, &ScenixPrototype::boundingRectChanged, this, &BarcodePart::syncFromObj);
    obj = object;
    // Both pointers go to null first, so an object that fails the type test or the cast leaves
    // nothing to edit. The handlers test barcode alone, which is enough because zint is set along
    // with it.
    barcode = nullptr;
    zint = nullptr;
    if (!object || object->type() != 0xFFFF)
        return;
    barcode = qobject_cast<ScenixBarcode*>(object);
    if (!barcode)
        return;
    connect(barcode, &ScenixPrototype::boundingRectChanged, this, &BarcodePart::syncFromObj);
    zint = barcode->zintWrapper();
    syncFromObj();
}

void BarcodePart::blockEditors(bool on)
{
    // blockSignals is a flag and not a counter, so calls must not be nested: the inner release
    // would already unblock the editors.
    for (QObject* editor : std::initializer_list<QObject*>{typeBox, moduleWidthBox, moduleHeightBox, colorButton,
                                                           dataSourceBox})
        editor->blockSignals(on);
}

// The order matters. The type box is set first, then the old sections are hidden, then
// showSectionsForType reads the box's text. The early return stands before the blocking, so it
// cannot leave the editors mute.
void BarcodePart::syncFromObj()
{
    if (!barcode)
        return;
    blockEditors(true);
    // The item's getters store what they read; selecting must not write.
    moduleWidthBox->setValue(barcode->pxToPhy(zint->getModSzX()));
    moduleHeightBox->setValue(barcode->pxToPhy(zint->getModSzY()));
    colorButton->setCurrentColor(zint->getFgColor());
    colorButton->setEnabled(!barcode->isGrayscaleMode());
    syncTypeAndSource();
    hideAllSections();
    showSectionsForType();
    blockEditors(false);
}

void BarcodePart::syncTypeAndSource()
{
    // Shape 9 loads the one-dimensional list and shape 10 the two-dimensional one. For another
    // shape the loaded list stays, and its length and first entry tell which one it is, because
    // typePosition has to know which list its row refers to.
    const int shape = int(barcode->objShape());
    bool twoDimensional = typeBox->count() == twoDimensionalTypes.size() && typeBox->itemText(0) == twoDimensionalTypes[0];
    if (shape == 9) {
        fillOneDimensionalTypes();
        twoDimensional = false;
    } else if (shape == 10) {
        fillTwoDimensionalTypes();
        twoDimensional = true;
    }
    // Refilling the box resets its current row, so the position is applied afterwards.
    typeBox->setCurrentIndex(BarcodeTables::typePosition(barcode->symbology(), twoDimensional));
    typeBox->setToolTip(typeBox->currentText());
    dataSourceBox->setCurrentIndex(barcode->textScource());
    dataSourceBox->setToolTip(dataSourceBox->currentText());
}

// Sections are detached as well as hidden, so one that does not fit the type holds no barcode.
// showSectionsForType depends on this reset, since it shows sections but hides none.
void BarcodePart::hideAllSections()
{
    moduleHeightBox->hide();
    moduleHeightLabel->hide();
    for (AbstractSection* section : m_sections) {
        section->hide();
        section->setBarcode(nullptr);
    }
}

void BarcodePart::showSectionsForType()
{
    BarcodeTables::TypeLayout layout;
    // A type name without a layout leaves the sections hidden and the expanded height as it was.
    if (BarcodeTables::typeLayout(typeBox->currentText(), &layout)) {
        moduleHeightBox->setVisible(layout.moduleHeight);
        moduleHeightLabel->setVisible(layout.moduleHeight);
        for (BarcodeTables::Section s : layout.sections) {
            m_sections[s]->show();
            m_sections[s]->setBarcode(barcode);
        }
        // Language 5 has a height of its own for the same set of sections.
        const double height = Tools::languageIndex == 5 ? layout.expandHeightSpanish : layout.expandHeight;
        if (layout.fixedHeight)
            setRemExpandHeight(height);
        else
            updateExpandedHeight(height);
    }
    initAnimationStates();
}

// clear and addItems move the current row, which would reach onBarcodeTypeChanged as if the user
// had picked a type. Once the signals are connected, call this with the editors blocked, as
// syncFromObj does.
void BarcodePart::fillOneDimensionalTypes()
{
    typeBox->clear();
    typeBox->addItems(oneDimensionalTypes);
}

void BarcodePart::fillTwoDimensionalTypes()
{
    typeBox->clear();
    typeBox->addItems(twoDimensionalTypes);
}

// Input mode, EAN option and symbology go into one command as old and new pairs, so a change of
// type is a single step.
void BarcodePart::onBarcodeTypeChanged()
{
    if (!barcode || !workSpace)
        return;
    const QString name = typeBox->currentText();
    // EAN-13 sets the option to 3. For other names the current option is passed as both old and
    // new, so a 2 stays a 2.
    const int ean = name == "EAN-13" ? 3 : zint->getEANoption();
    const BarcodeTables::TypeChoice choice =
        BarcodeTables::typeChoice(name, barcode->barcodeFormat(), barcode->isComponent(), zint->inputMode());
    // Old values read just before the push.
    push(new BarcodeTypeCommand(workSpace->currentCanvas(), barcode, zint->inputMode(), choice.inputMode,
                                zint->getEANoption(), ean, barcode->symbology(), choice.symbology));
    // barcode is a member that setObj may have cleared while the push ran, so it is tested again
    // before the sections use it.
    if (!barcode)
        return;
    hideAllSections();
    showSectionsForType();
    typeBox->setToolTip(typeBox->currentText());
}

// The old value comes from the item and the new one from the box. Loading a barcode does not end
// up here, because syncFromObj sets the box with its signals blocked.
void BarcodePart::onModXChanged()
{
    if (barcode)
        push(new BarcodeModxCommand(barcode, barcode->modX(), moduleWidthBox->value()));
}

void BarcodePart::onModHeightChanged()
{
    if (barcode)
        push(new BarcodeModyCommand(barcode, barcode->modY(), moduleHeightBox->value()));
}

void BarcodePart::onBarcodeColorChanged()
{
    if (barcode)
        push(new BarcodeFillColorCommand(barcode, zint->getFgColor(), colorButton->currentColor()));
}

// syncTypeAndSource sets this tooltip itself, since a blocked box does not reach this slot.
void BarcodePart::onDataSourceChanged()
{
    if (barcode)
        push(new BarcodeDataSourceCommand(barcode, barcode->textScource(), dataSourceBox->currentIndex()));
    dataSourceBox->setToolTip(dataSourceBox->currentText());
}
