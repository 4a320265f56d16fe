/*
 * Writes the old or new counter text on undo or redo, then rebuilds the content, which follows the
 * counter when the text source is 0.
 */
#include "binding/BarcodeCounterCommand.h"

#include "scenix/scenixbarcode.h"

BarcodeCounterCommand::BarcodeCounterCommand(ScenixBarcode* barcode, const QString& oldValue, const QString& newValue, QUndoCommand* parent)
    : BarcodeUpdateCommand(parent), m_barcode(barcode), m_oldValue(oldValue), m_newValue(newValue)
{
}

void BarcodeCounterCommand::undo()
{
    m_barcode->setCounter(m_oldValue);
    refreshContent(m_barcode);
}

void BarcodeCounterCommand::redo()
{
    m_barcode->setCounter(m_newValue);
    refreshContent(m_barcode);
}
