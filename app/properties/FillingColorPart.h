#pragma once

#include <QColor>
#include <QLineF>
#include <QPoint>

#include "properties/AbstractPart.h"

class PavoColorButton;
class PavoComboBox;
class PavoDial;
class PavoDoubleSpinbox;
class PavoGradientBar;
class PavoSlider;
class PavoSpinbox;
class QUndoCommand;

// "Filling": none, a solid colour, or a linear, radial or conical gradient
// between two colours, with its geometry in fractions of the object.
class FillingColorPart : public AbstractPart
{
    Q_OBJECT

public:
    explicit FillingColorPart(bool expanded = false);

    void setObj(ScenixPrototype* object) override;
    void setObjs(const QVector<ScenixPrototype*>& objects) override;
    void syncFromObj();

    // The linear gradient of a whole angle (degrees, y down): a line
    // through the centre of the unit square, ending on its border.
    static QLineF linearPoints(int angle);
    // The inverse: the whole angle 0..359 of a line from start to end when
    // both lie on the border of the unit square, else 0.
    static int linearAngle(const QLineF& line);

    PavoComboBox* fillTypeBox() const { return m_fillType; }
    PavoColorButton* solidColorButton() const { return m_solidColor; }
    PavoGradientBar* gradientBar() const { return m_gradientBar; }
    PavoSpinbox* linearAngleBox() const { return m_linearAngle; }
    PavoDial* linearAngleDial() const { return m_linearDial; }
    PavoDoubleSpinbox* radialCenterXBox() const { return m_radialCX; }
    PavoDoubleSpinbox* radialCenterYBox() const { return m_radialCY; }
    PavoDoubleSpinbox* radialFocalXBox() const { return m_radialFX; }
    PavoDoubleSpinbox* radialFocalYBox() const { return m_radialFY; }
    PavoDoubleSpinbox* radialRadiusBox() const { return m_radialR; }
    PavoSlider* conicalXSlider() const { return m_conicalXSlider; }
    PavoSlider* conicalYSlider() const { return m_conicalYSlider; }
    PavoDoubleSpinbox* conicalXBox() const { return m_conicalX; }
    PavoDoubleSpinbox* conicalYBox() const { return m_conicalY; }
    PavoDoubleSpinbox* conicalAngleBox() const { return m_conicalAngle; }
    QWidget* solidRow() const { return m_solidRow; }
    QWidget* gradientRow() const { return m_gradientRow; }
    QWidget* linearRow() const { return m_linearRow; }
    QWidget* radialGroup() const { return m_radialGroup; }
    QWidget* conicalGroup() const { return m_conicalGroup; }

Q_SIGNALS:
    void colorPopupRequest(PavoColorButton* colorButton, QPoint pos, QColor color);
    void gradientColorPopupRequest(PavoGradientBar* gradientBar, QPoint pos, QColor color);

private Q_SLOTS:
    void onFillTypeChanged(int index);
    void onSolidColorChanged(QColor color);
    void onSelectedGradientStartColor(QColor color);
    void onSelectedGradientEndColor(QColor color);
    void onLinearAngleChanged();
    void onRadialCenterXChanged();
    void onRadialCenterYChanged();
    void onRadialFocalXChanged();
    void onRadialFocalYChanged();
    void onRadialRadiusChanged();
    void onConicalXChanged();
    void onConicalYChanged();
    void onConicalAngleChanged();

private:
    void blockWidgetSignals(bool block);
    void showGroups(int index);
    QVector<ScenixPrototype*> targetsNow() const;
    void addLinear(ScenixPrototype* o, QUndoCommand* parent, const QLineF& line);

    PavoComboBox* m_fillType;
    QWidget* m_solidRow;
    PavoColorButton* m_solidColor;
    QWidget* m_gradientRow;
    PavoGradientBar* m_gradientBar;
    QWidget* m_linearRow;
    PavoSpinbox* m_linearAngle;
    PavoDial* m_linearDial;
    QWidget* m_radialGroup;
    PavoDoubleSpinbox* m_radialCX;
    PavoDoubleSpinbox* m_radialCY;
    PavoDoubleSpinbox* m_radialFX;
    PavoDoubleSpinbox* m_radialFY;
    PavoDoubleSpinbox* m_radialR;
    QWidget* m_conicalGroup;
    PavoSlider* m_conicalXSlider;
    PavoSlider* m_conicalYSlider;
    PavoDoubleSpinbox* m_conicalX;
    PavoDoubleSpinbox* m_conicalY;
    PavoDoubleSpinbox* m_conicalAngle;
};
