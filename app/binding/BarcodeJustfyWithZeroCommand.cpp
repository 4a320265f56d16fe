#include "binding/BarcodeJustfyWithZeroCommand.h"

#include "scenix/scenixbarcode.h"

BarcodeJustfyWithZeroCommand::BarcodeJustfyWithZeroCommand(ScenixBarcode* barcode, bool oldValue, bool newValue, QUndoCommand* parent)
    : QUndoCommand(parent), m_barcode(barcode), m_oldValue(oldValue), m_newValue(newValue)
{
}

void BarcodeJustfyWithZeroCommand::undo()
{
    m_barcode->setIsJustifyZero(m_oldValue);
    // The padding shows at once, not only at the next counter step.
    BarcodeUpdateCommand::refresh(m_barcode);
}

void BarcodeJustfyWithZeroCommand::redo()
{
    m_barcode->setIsJustifyZero(m_newValue);
    // The padding shows at once, not only at the next counter step.
    BarcodeUpdateCommand::refresh(m_barcode);
}
