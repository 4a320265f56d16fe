#pragma once

#include "binding/sections/AbstractSection.h"

class PavoCheckBox;
class PavoComboBox;
class PavoLabel;
class PavoLineEdit;

// A composite component on a linear symbol: on or off (switching the
// symbology with it), its type and its data.
class Section2DComponent : public AbstractSection
{
    Q_OBJECT

public:
    Section2DComponent(int width, QWidget* parent = nullptr);
    void updateOptionVisibility() override;

    PavoCheckBox* componentCheck;
    PavoLabel* typeLabel;
    PavoComboBox* typeBox;
    PavoLabel* dataLabel;
    PavoLineEdit* dataEdit;

protected:
    void syncFromBarcode() override;

private Q_SLOTS:
    void onClicked2DComponentCheck(bool on);
    void onComponentTypeChanged();
    void onComponentDataEditChanged();

private:
    void setDependentsVisible(bool on);
};
