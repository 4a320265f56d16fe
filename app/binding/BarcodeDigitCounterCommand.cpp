#include "binding/BarcodeDigitCounterCommand.h"

#include "scenix/scenixbarcode.h"

BarcodeDigitCounterCommand::BarcodeDigitCounterCommand(ScenixBarcode* barcode, int oldValue, int newValue, QUndoCommand* parent)
    : QUndoCommand(parent), m_barcode(barcode), m_oldValue(oldValue), m_newValue(newValue)
{
}

void BarcodeDigitCounterCommand::undo()
{
    m_barcode->setDigitsNum(m_oldValue);
    // The padding shows at once, not only at the next counter step.
    BarcodeUpdateCommand::refresh(m_barcode);
}

void BarcodeDigitCounterCommand::redo()
{
    m_barcode->setDigitsNum(m_newValue);
    // The padding shows at once, not only at the next counter step.
    BarcodeUpdateCommand::refresh(m_barcode);
}
