#pragma once

#include "properties/AbstractPart.h"

class PavoButton;
class PavoDial;
class PavoSpinbox;
class QButtonGroup;

// "Rotation": turns objects about their centre to a whole angle, typed,
// dialled or picked from six presets.
class RotationPart : public AbstractPart
{
    Q_OBJECT

public:
    explicit RotationPart(bool expanded = false);

    void setObj(ScenixPrototype* object) override;
    void setObjs(const QVector<ScenixPrototype*>& objects) override;
    void syncFromObj();

    PavoSpinbox* rotationAngleBox() const { return m_box; }
    PavoDial* rotationDial() const { return m_dial; }
    // In order: 0°, 90°, 180°, 270°, -45° (315), 45°.
    PavoButton* preset(int index) const { return m_presets.value(index); }
    static int presetAngle(int index);
    // -1 without a checked preset.
    int checkedPreset() const;

private Q_SLOTS:
    void updateControlValue();
    void onAngleOptionChanged();

private:
    void applyAngle();
    void clearPresets();
    void checkPresetOf(int angle);
    void blockWidgetSignals(bool block);

    PavoSpinbox* m_box;
    PavoDial* m_dial;
    QButtonGroup* m_group;
    QList<PavoButton*> m_presets;
};
