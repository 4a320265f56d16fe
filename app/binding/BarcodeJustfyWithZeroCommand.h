/*
 * Undo step for the zero-padding flag; as a plain QUndoCommand it depends on the static refresh of
 * BarcodeUpdateCommand.
 */
#pragma once

#include <QString>

#include "binding/BarcodeUpdateCommand.h"

class ScenixBarcode;

class BarcodeJustfyWithZeroCommand : public QUndoCommand
{
public:
    BarcodeJustfyWithZeroCommand(ScenixBarcode* barcode, bool oldValue, bool newValue, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    ScenixBarcode* m_barcode;
    bool m_oldValue;
    bool m_newValue;
};
