#pragma once

#include "binding/sections/AbstractSection.h"

class PavoCheckBox;
class PavoDoubleSpinbox;
class PavoFontFamilyComboBox;
class PavoLabel;

// The human-readable text under a linear symbol: on or off, its family
// and its size.
class SectionReadableText : public AbstractSection
{
    Q_OBJECT

public:
    SectionReadableText(int width, QWidget* parent = nullptr);
    void updateOptionVisibility() override;

    PavoCheckBox* readableCheck;
    PavoLabel* familyLabel;
    PavoFontFamilyComboBox* familyBox;
    PavoLabel* sizeLabel;
    PavoDoubleSpinbox* sizeBox;

protected:
    void syncFromBarcode() override;

private Q_SLOTS:
    void onClickedHasReadableText(bool on);
    void onFontFamilyChanged();
    void onFontPtSzChanged();
};
