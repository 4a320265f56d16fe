#pragma once

#include "binding/BarcodeUpdateCommand.h"
#include "properties/AbstractPart.h"

class PavoComboBox;
class ScenixBarcode;
class ScenixText;

// "Date Time" panel: the format of a date text or of a barcode's date
// content, chosen from a fixed list.
class DatetimePart : public AbstractPart
{
    Q_OBJECT

public:
    explicit DatetimePart(bool expanded = false);

    void setObj(ScenixPrototype*) override {}

    // The clock the date content is built from; the local time when unset.
    // Handed to every barcode step this panel pushes, and to the date text
    // it edits (the text rebuilds its content itself, on undo too).
    void setClock(BarcodeUpdateCommand::Clock clock) { dateClock = std::move(clock); }

    PavoComboBox* formatCombo;

protected:
    // Selects the entry of the format; a format outside the list leaves
    // the combo where it was.
    void syncFormat(const QString& format);

    ScenixText* textTarget = nullptr;
    ScenixBarcode* barcodeTarget = nullptr;
    BarcodeUpdateCommand::Clock dateClock;
};
