/*
 * Loads the item's composite state into a check box, a type list and a data field, and turns each
 * user change into commands. Switching the check box changes both the composite flag and the
 * symbology, looked up in BarcodeTables. The type and data fields show only while the box is
 * checked.
 */
#include "binding/sections/Section2DComponent.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "binding/BarcodeTables.h"
#include "binding/sections/ComponentDataCommand.h"
#include "design/commands/BarcodeCommand.h"
#include "pavo/PavoInputs.h"
#include "pavo/PavoLabel.h"
#include "scenix/scenixbarcode.h"
#include "scenix/zintwrapper.h"

Section2DComponent::Section2DComponent(int width, QWidget* parent) : AbstractSection(width, parent)
{
    componentCheck = new PavoCheckBox(tr("2D component"));
    typeLabel = new PavoLabel(tr("type"), 1);
    typeBox = new PavoComboBox(0);
    QStringList types = BarcodeTables::compositeTypes();
    // Only the text of entry 0 is replaced; the type is passed on as an index, so translating it
    // changes nothing stored.
    types[0] = tr("Auto");
    typeBox->addItems(types);
    typeBox->setRemSize(8, 2.17);
    dataLabel = new PavoLabel(tr("data"), 1);
    dataEdit = new PavoLineEdit(QString(), Qt::AlignLeft);
    dataEdit->setRemSize(11, 2.17);
    auto* grid = new QGridLayout;
    grid->addWidget(componentCheck, 0, 0);
    grid->addWidget(typeBox, 1, 0, Qt::AlignRight);
    grid->addWidget(typeLabel, 2, 0, Qt::AlignCenter);
    grid->addWidget(dataEdit, 1, 2, Qt::AlignLeft);
    grid->addWidget(dataLabel, 2, 2, Qt::AlignCenter);
    mainLayout->addLayout(grid);
    mainLayout->addStretch(0);

    // toggled also fires on setChecked() from code, so syncFromBarcode() has to block it or
    // loading an item would push commands.
    connect(componentCheck, &QAbstractButton::toggled, this, &Section2DComponent::onClicked2DComponentCheck);
    connect(typeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Section2DComponent::onComponentTypeChanged);
    connect(dataEdit, &QLineEdit::textChanged, this, &Section2DComponent::onComponentDataEditChanged);
    updateOptionVisibility();
}

void Section2DComponent::syncFromBarcode()
{
    withBlocked(
        [this] {
            const bool composite = target->isComponent();
            componentCheck->setChecked(composite);
            typeBox->setCurrentIndex(composite ? target->zintWrapper()->getComponentType() : 0);
            dataEdit->setText(composite ? target->componentText() : QString());
        },
        componentCheck, typeBox, dataEdit);
}

void Section2DComponent::setDependentsVisible(bool on)
{
    typeBox->setVisible(on);
    typeLabel->setVisible(on);
    dataEdit->setVisible(on);
    dataLabel->setVisible(on);
}

// Needed after a sync, since the blocked toggled signal did not reach the slot that shows or hides
// the fields.
void Section2DComponent::updateOptionVisibility()
{
    setDependentsVisible(componentCheck->isChecked());
}

void Section2DComponent::onClicked2DComponentCheck(bool on)
{
    // Runs before the target check so that the fields follow the box even with no item.
    setDependentsVisible(on);
    if (!target)
        return;
    push(new BarcodeIsCompositeCommand(target, target->isComponent(), on));
    if (on)
        target->setComponentText(dataEdit->text());
    target->updateBarcodeWithContent();

    int symbology = target->symbology();
    // Kept for the command's old value: an item reporting -1 is looked up as 13, but the command
    // still records -1.
    const int reported = symbology;
    if (symbology == -1 || symbology == -2)
        symbology = 13;
    const int inputMode = target->zintWrapper()->inputMode();
    const int ean = target->zintWrapper()->getEANoption();
    const int composite = BarcodeTables::compositeOf(symbology);
    const int linear = BarcodeTables::linearOf(symbology);
    // A symbology with neither a composite nor a linear counterpart keeps its type; only the
    // composite flag command was pushed.
    if (!composite && !linear)
        return;
    // Switching on takes the symbology's own composite form, or, if that is 0, the composite form
    // of its linear counterpart. Switching off takes the linear counterpart.
    const int next = on ? (composite ? composite : BarcodeTables::compositeOf(linear)) : linear;
    // A composite built on symbology 16 gets input mode 1; otherwise the current mode is carried
    // over.
    const int nextMode = BarcodeTables::linearOf(next) == 16 ? 1 : inputMode;
    push(new BarcodeTypeCommand(canvas(), target, inputMode, nextMode, ean, ean, reported, next));
}

void Section2DComponent::onComponentTypeChanged()
{
    if (target)
        push(new BarcodeCompositeTypeCommand(target, target->zintWrapper()->getComponentType(),
                                             typeBox->currentIndex()));
}

void Section2DComponent::onComponentDataEditChanged()
{
    if (!target || !target->isComponent())
        return;
    // The symbol takes the linear content as primary data and the component text as data to
    // encode, the same pair ComponentDataCommand::apply() sets on redo and undo.
    target->setPrimaryData(target->contentText());
    target->setDataToEnc(dataEdit->text());
    push(new ComponentDataCommand(target, target->componentText(), dataEdit->text()));
}
