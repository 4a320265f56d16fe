/*
 * Switches the text source, then rebuilds the content from it.
 */
#include "binding/BarcodeDataSourceCommand.h"

#include "scenix/scenixbarcode.h"

namespace {
const int typedSource = 2;
}

BarcodeDataSourceCommand::BarcodeDataSourceCommand(ScenixBarcode* barcode, const int& oldValue, const int& newValue,
                                                   QUndoCommand* parent)
    : BarcodeUpdateCommand(parent), m_barcode(barcode), m_oldValue(oldValue), m_newValue(newValue)
{
    // Read at construction, so the command must be created before the source or the text changes.
    if (barcode && oldValue == typedSource)
        m_typedContent = barcode->contentText();
}

void BarcodeDataSourceCommand::undo()
{
    m_barcode->setTextScource(m_oldValue);
    // For source 2 the refresh keeps the existing content, so the saved text must be back before
    // it runs.
    if (m_oldValue == typedSource && m_newValue != typedSource)
        m_barcode->setContentText(m_typedContent);
    refreshContent(m_barcode);
}

void BarcodeDataSourceCommand::redo()
{
    m_barcode->setTextScource(m_newValue);
    refreshContent(m_barcode);
}
