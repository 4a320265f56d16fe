/*
 * Declares a panel with public editor widgets and a private target: setObj binds the target, and
 * syncFromObj reloads the editors from it.
 */
#pragma once

#include <QStringList>

#include "properties/AbstractPart.h"

class AbstractSection;
class PavoColorButton;
class PavoComboBox;
class PavoDoubleSpinbox;
class PavoLabel;
class ScenixBarcode;
class ZintWrapper;

// "Barcode" panel: type, module size, bar colour and data source of one
// barcode, with the option sections that fit its type below.
class BarcodePart : public AbstractPart
{
    Q_OBJECT

public:
    explicit BarcodePart(bool expanded = false);

    void setObj(ScenixPrototype* object) override;
    // Needed before a type change can be pushed, because that command takes the workspace's
    // current canvas.
    void setWorkSpace(WorkSpace* space) override;

    ScenixBarcode* typedTarget() const { return barcode; }
    // In the panel's fixed order (BarcodeTables::Section).
    const QVector<AbstractSection*>& sections() const { return m_sections; }

    PavoComboBox* typeBox;
    PavoDoubleSpinbox* moduleWidthBox;
    PavoDoubleSpinbox* moduleHeightBox;
    PavoLabel* moduleHeightLabel;
    PavoColorButton* colorButton;
    PavoComboBox* dataSourceBox;

Q_SIGNALS:
    // Carries the button itself, so the receiver can tell which one asked for the popup.
    void colorPopupRequest(PavoColorButton* colorButton, const QPoint& pos, const QColor& color);

public Q_SLOTS:
    void syncFromObj();

private Q_SLOTS:
    void onBarcodeTypeChanged();
    void onModXChanged();
    void onModHeightChanged();
    void onBarcodeColorChanged();
    void onDataSourceChanged();

private:
    void blockEditors(bool on);
    void syncTypeAndSource();
    void hideAllSections();
    void showSectionsForType();
    void fillOneDimensionalTypes();
    void fillTwoDimensionalTypes();

    ScenixBarcode* barcode = nullptr;
    // Taken from barcode in setObj and null whenever barcode is null.
    ZintWrapper* zint = nullptr;
    // The rows of typeBox come from one of these two lists at a time.
    QStringList oneDimensionalTypes;
    QStringList twoDimensionalTypes;
    QVector<AbstractSection*> m_sections;
};
