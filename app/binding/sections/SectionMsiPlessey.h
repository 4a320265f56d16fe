#pragma once

#include "binding/sections/AbstractSection.h"

class PavoComboBox;
class PavoLabel;

// The check digit scheme of an MSI Plessey symbol.
class SectionMsiPlessey : public AbstractSection
{
    Q_OBJECT

public:
    SectionMsiPlessey(int width, QWidget* parent = nullptr);

    PavoLabel* checkDigitLabel;
    PavoComboBox* checkDigitBox;

protected:
    void syncFromBarcode() override;

private Q_SLOTS:
    void onCheckDigitCmbxChanged();
};
