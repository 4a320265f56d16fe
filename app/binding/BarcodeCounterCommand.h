/*
 * Undo step for a barcode's counter, held as text so leading zeros survive; the command does not
 * delete the barcode.
 */
#pragma once

#include <QString>

#include "binding/BarcodeUpdateCommand.h"

class ScenixBarcode;

class BarcodeCounterCommand : public BarcodeUpdateCommand
{
public:
    BarcodeCounterCommand(ScenixBarcode* barcode, const QString& oldValue, const QString& newValue, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    ScenixBarcode* m_barcode;
    QString m_oldValue;
    QString m_newValue;
};
