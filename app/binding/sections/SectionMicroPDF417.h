/*
 * Declares two labelled lists that are loaded from the current item, each with its own slot that
 * pushes a command.
 */
#pragma once

#include "binding/sections/AbstractSection.h"

class PavoComboBox;
class PavoLabel;

// MicroPDF417: row height and data columns.
class SectionMicroPDF417 : public AbstractSection
{
    Q_OBJECT

public:
    SectionMicroPDF417(int width, QWidget* parent = nullptr);

    PavoLabel* rowHeightLabel;
    PavoComboBox* rowHeightBox;
    PavoLabel* columnLabel;
    PavoComboBox* columnBox;

protected:
    void syncFromBarcode() override;

private Q_SLOTS:
    void onRowHeightChanged();
    void onNumOfColChanged();
};
