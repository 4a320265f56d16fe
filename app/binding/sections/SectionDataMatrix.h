#pragma once

#include "binding/sections/AbstractSection.h"

class PavoCheckBox;
class PavoComboBox;
class PavoLabel;

// Data Matrix: symbol size and whether rectangular symbols may be chosen.
class SectionDataMatrix : public AbstractSection
{
    Q_OBJECT

public:
    SectionDataMatrix(int width, QWidget* parent = nullptr);

    PavoLabel* sizeLabel;
    PavoComboBox* sizeBox;
    PavoCheckBox* suppressRectCheck;

protected:
    void syncFromBarcode() override;

private Q_SLOTS:
    void onAdjustSzCmbxChanged();
    void onClickedSuppressRectSymbCheck();
};
