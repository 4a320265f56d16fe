#pragma once

#include "binding/sections/AbstractSection.h"

class PavoComboBox;
class PavoLabel;

// The variant of a symbology family: plain, GS1, HIBC, truncated, or the
// Code 39 check digit.
class SectionEncoding : public AbstractSection
{
    Q_OBJECT

public:
    SectionEncoding(int width, QWidget* parent = nullptr);

    PavoLabel* encodingLabel;
    PavoComboBox* encodingBox;

protected:
    void syncFromBarcode() override;

private Q_SLOTS:
    void onEncodingChanged();
};
