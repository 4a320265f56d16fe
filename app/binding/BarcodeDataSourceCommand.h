#pragma once

#include <QString>

#include "binding/BarcodeUpdateCommand.h"

class ScenixBarcode;

// The data source of a barcode. Leaving the typed content keeps that text,
// so undo gives it back instead of the generated one.
class BarcodeDataSourceCommand : public BarcodeUpdateCommand
{
public:
    BarcodeDataSourceCommand(ScenixBarcode* barcode, const int& oldValue, const int& newValue,
                             QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

private:
    ScenixBarcode* m_barcode;
    int m_oldValue;
    int m_newValue;
    QString m_typedContent;
};
