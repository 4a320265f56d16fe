/*
 * Declares a section whose option rows depend on which of two radio buttons is checked.
 * updateOptionVisibility() applies the checked state to the rows, while the two radio slots set
 * the rows directly and then go through pushRadio().
 */
#pragma once

#include "binding/sections/AbstractSection.h"

class PavoComboBox;
class PavoLabel;
class PavoRadioButton;

// QR Code: automatic or chosen version with its error-correction level.
class SectionQR : public AbstractSection
{
    Q_OBJECT

public:
    SectionQR(int width, QWidget* parent = nullptr);
    void updateOptionVisibility() override;

    PavoRadioButton* autoButton;
    PavoRadioButton* adjustButton;
    PavoLabel* versionLabel;
    PavoComboBox* versionBox;
    PavoLabel* errorLabel;
    PavoComboBox* errorBox;

protected:
    void syncFromBarcode() override;

private Q_SLOTS:
    void onAutoClicked();
    void onAdjustClicked();
    void onVersionChanged();
    void onErrCorrectionChanged();

private:
    void setRowsVisible(bool on);
    void pushRadio(int version, int level, int state);
};
