/*
 * Undo step for the counter's increment; it derives from QUndoCommand directly and so has no clock
 * or refreshContent().
 */
#pragma once

#include <QString>

#include "binding/BarcodeUpdateCommand.h"

class ScenixBarcode;

class BarcodeIncrementCounterCommand : public QUndoCommand
{
public:
    BarcodeIncrementCounterCommand(ScenixBarcode* barcode, int oldValue, int newValue, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    ScenixBarcode* m_barcode;
    int m_oldValue;
    int m_newValue;
};
