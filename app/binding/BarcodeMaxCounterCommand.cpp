/*
 * Sets the counter's upper limit on undo and redo; the value is not compared with the minimum or
 * the counter here.
 */
#include "binding/BarcodeMaxCounterCommand.h"

#include "scenix/scenixbarcode.h"

BarcodeMaxCounterCommand::BarcodeMaxCounterCommand(ScenixBarcode* barcode, const QString& oldValue, const QString& newValue, QUndoCommand* parent)
    : QUndoCommand(parent), m_barcode(barcode), m_oldValue(oldValue), m_newValue(newValue)
{
}

void BarcodeMaxCounterCommand::undo()
{
    m_barcode->setMaxValue(m_oldValue);
}

void BarcodeMaxCounterCommand::redo()
{
    m_barcode->setMaxValue(m_newValue);
}
