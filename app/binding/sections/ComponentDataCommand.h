#pragma once

#include "design/commands/BarcodeCommand.h"

// The component data step as the composite section pushes it: redo and undo
// also hand the symbol the stored texts, so after an undo it no longer
// encodes data the item does not hold.
class ComponentDataCommand : public BarcodeComponentDataCommand
{
public:
    using BarcodeComponentDataCommand::BarcodeComponentDataCommand;

protected:
    void apply(ScenixBarcode* barcode, const QString& value) override;
};
