/*
 * Sets the old or new date format and rebuilds the content; with text source 1 the clock is read
 * again on each undo and redo.
 */
#include "binding/BarcodeDateFormatCommand.h"

#include "scenix/scenixbarcode.h"

BarcodeDateFormatCommand::BarcodeDateFormatCommand(ScenixBarcode* barcode, const QString& oldValue, const QString& newValue, QUndoCommand* parent)
    : BarcodeUpdateCommand(parent), m_barcode(barcode), m_oldValue(oldValue), m_newValue(newValue)
{
}

void BarcodeDateFormatCommand::undo()
{
    m_barcode->setDateFormat(m_oldValue);
    refreshContent(m_barcode);
}

void BarcodeDateFormatCommand::redo()
{
    m_barcode->setDateFormat(m_newValue);
    refreshContent(m_barcode);
}
