/*
 * Declares three radio buttons and two lists, of which at most one shows once a button is checked.
 */
#pragma once

#include "binding/sections/AbstractSection.h"

class PavoComboBox;
class PavoRadioButton;

// Micro QR Code: automatic, a chosen version or a minimum error level.
class SectionMicroQR : public AbstractSection
{
    Q_OBJECT

public:
    SectionMicroQR(int width, QWidget* parent = nullptr);
    void updateOptionVisibility() override;

    PavoRadioButton* autoButton;
    PavoRadioButton* adjustButton;
    PavoComboBox* versionBox;
    PavoRadioButton* errorButton;
    PavoComboBox* errorBox;

protected:
    void syncFromBarcode() override;

private Q_SLOTS:
    void onAdjustSzCmbxChanged();
    void onErrCorrectionCmbxChanged();

private:
    // Expects 0, 1 or 2 for automatic, version or error level, and pushes all values as one
    // command.
    void choose(int state);
};
