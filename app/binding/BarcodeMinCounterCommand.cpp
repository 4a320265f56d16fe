/*
 * Sets the counter's lower limit on undo and redo; the value is not compared with the maximum or
 * the counter here.
 */
#include "binding/BarcodeMinCounterCommand.h"

#include "scenix/scenixbarcode.h"

BarcodeMinCounterCommand::BarcodeMinCounterCommand(ScenixBarcode* barcode, const QString& oldValue, const QString& newValue, QUndoCommand* parent)
    : QUndoCommand(parent), m_barcode(barcode), m_oldValue(oldValue), m_newValue(newValue)
{
}

void BarcodeMinCounterCommand::undo()
{
    m_barcode->setMinValue(m_oldValue);
}

void BarcodeMinCounterCommand::redo()
{
    m_barcode->setMinValue(m_newValue);
}
