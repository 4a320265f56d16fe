/*
 * Sets the counter's increment on undo and redo without a content refresh, since the padded
 * counter text does not depend on the increment.
 */
#include "binding/BarcodeIncrementCounterCommand.h"

#include "scenix/scenixbarcode.h"

BarcodeIncrementCounterCommand::BarcodeIncrementCounterCommand(ScenixBarcode* barcode, int oldValue, int newValue, QUndoCommand* parent)
    : QUndoCommand(parent), m_barcode(barcode), m_oldValue(oldValue), m_newValue(newValue)
{
}

void BarcodeIncrementCounterCommand::undo()
{
    m_barcode->setIncreaseValue(m_oldValue);
}

void BarcodeIncrementCounterCommand::redo()
{
    m_barcode->setIncreaseValue(m_newValue);
}
