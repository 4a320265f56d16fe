/*
 * Declares a section whose controls are public, while loading from the barcode and the edit slots
 * stay inside the class. It adds no state beyond the widget pointers.
 */
#pragma once

#include "binding/sections/AbstractSection.h"

class PavoComboBox;
class PavoLabel;

// PDF417: row height, data columns and error-correction capacity.
class SectionPDF417 : public AbstractSection
{
    Q_OBJECT

public:
    SectionPDF417(int width, QWidget* parent = nullptr);

    PavoLabel* rowHeightLabel;
    PavoComboBox* rowHeightBox;
    PavoLabel* columnLabel;
    PavoComboBox* columnBox;
    PavoLabel* errorLabel;
    PavoComboBox* errorBox;

protected:
    void syncFromBarcode() override;

private Q_SLOTS:
    void onRowHeightChanged();
    void onNumOfDataColumnChanged();
    void onErrCorrectionChanged();
};
