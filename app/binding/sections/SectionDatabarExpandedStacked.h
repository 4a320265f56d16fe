/*
 * Declares one labelled list that is loaded from the current item and pushes a command when its
 * selection changes.
 */
#pragma once

#include "binding/sections/AbstractSection.h"

class PavoComboBox;
class PavoLabel;

// Columns of a stacked expanded DataBar symbol.
class SectionDatabarExpandedStacked : public AbstractSection
{
    Q_OBJECT

public:
    SectionDatabarExpandedStacked(int width, QWidget* parent = nullptr);

    PavoLabel* columnLabel;
    PavoComboBox* columnBox;

protected:
    void syncFromBarcode() override;

private Q_SLOTS:
    void onNumOfColumnChanged();
};
