/*
 * Declares three radio buttons and two lists, where the checked button decides which list is
 * visible.
 */
#pragma once

#include "binding/sections/AbstractSection.h"

class PavoComboBox;
class PavoRadioButton;

// Aztec Code: automatic, a chosen size or a minimum error correction.
class SectionAztecCode : public AbstractSection
{
    Q_OBJECT

public:
    SectionAztecCode(int width, QWidget* parent = nullptr);
    void updateOptionVisibility() override;
    void extraHook() override {}

    PavoRadioButton* autoButton;
    PavoRadioButton* adjustButton;
    PavoComboBox* sizeBox;
    PavoRadioButton* errorButton;
    PavoComboBox* errorBox;

protected:
    void syncFromBarcode() override;

private Q_SLOTS:
    void onAdjustSzCmbxChanged();
    void onMinErrorCorrectCmbxChanged();

private:
    // Takes 0 for automatic, 1 for size or 2 for error correction, and pushes one command if there
    // is a target.
    void choose(int state);
};
