#pragma once

#include "binding/sections/AbstractSection.h"

class PavoDoubleSpinbox;
class PavoLabel;

// How far the guard bars of a UPC or EAN symbol reach below the others.
class SectionUPC : public AbstractSection
{
    Q_OBJECT

public:
    SectionUPC(int width, QWidget* parent = nullptr);

    PavoLabel* guardBarLabel;
    PavoDoubleSpinbox* guardBarBox;

protected:
    void syncFromBarcode() override;

private Q_SLOTS:
    void onGuardBarSzChanged();
};
