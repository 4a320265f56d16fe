/*
 * Declares a panel part whose widget signals run into private slots that change the picture. From
 * outside, setObj loads an object and onDbConnectionChanged reports the state of the database; the
 * part answers with pathCheckChanged and gradientColorPopupRequest. The crop step is a function
 * that can be replaced, so cropping does not depend on one particular dialog.
 */
#pragma once

#include <QColor>
#include <QPoint>

#include "properties/AbstractPart.h"
#include "properties/sources/CropWidget.h"

// Pointers need no more than these declarations, while CropWidget.h is included because
// CropWidget::Runner is stored by value.
class PavoButton;
class PavoButtonGroup;
class PavoCheckBox;
class PavoComboBox;
class PavoDoubleSpinbox;
class PavoGradientBar;
class PavoLabel;
class PavoLineEdit;
class PavoSpinbox;
class ScenixPicture;

// "Image": keep ratio, grey scale, flips, crop and a gradient effect of
// one picture; for a database picture also how the picture is found for
// each record.
class PicturePart : public AbstractPart
{
    Q_OBJECT

public:
    explicit PicturePart(bool expanded = false);

    void setObj(ScenixPrototype* object) override;

    // True from the start, until onDbConnectionChanged says otherwise.
    bool isConnected() const { return dbConnected; }
    // The crop dialog; by default CropWidget run modally over the panel.
    void setCropRunner(CropWidget::Runner runner) { m_cropRunner = std::move(runner); }

    PavoButton* keepRatioButton() const { return m_keepRatio; }
    PavoButton* grayButton() const { return m_gray; }
    PavoButtonGroup* flipGroup() const { return m_flip; }
    PavoButton* cropButton() const { return m_crop; }
    PavoCheckBox* pathBox() const { return m_pathBox; }
    PavoComboBox* gradientCombo() const { return m_gradientCombo; }
    PavoGradientBar* gradientBar() const { return m_gradientBar; }
    // The thirteen geometry boxes in record order; the last is the angle.
    QList<QWidget*> geometryBoxes() const;
    // Covers 0 to 11 and gives null for any other index. The angle is number 12 in geometryBoxes
    // but not in m_boxes, so it is reached through angleBox.
    PavoDoubleSpinbox* geometryBox(int index) const { return m_boxes.value(index); }
    PavoSpinbox* angleBox() const { return m_angle; }
    PavoComboBox* sourceCombo() const { return m_sourceCombo; }
    QWidget* sourceRow() const { return m_sourceRow; }
    QWidget* ruleRows() const { return m_ruleRows; }
    PavoLineEdit* folderEdit() const { return m_folderEdit; }
    PavoButton* browseButton() const { return m_browse; }
    PavoSpinbox* digitsBox() const { return m_digits; }
    PavoLabel* digitsLabel() const { return m_digitsLabel; }
    QWidget* colourRow() const { return m_colourRow; }
    QWidget* linearBlock() const { return m_linearBlock; }
    QWidget* radialBlock() const { return m_radialBlock; }
    QWidget* conicalBlock() const { return m_conicalBlock; }
    QWidget* centerRadiusRow() const { return m_centerRadiusRow; }
    QWidget* focalRadiusRow() const { return m_focalRadiusRow; }
    QWidget* angleRow() const { return m_angleRow; }

    // The expanded height of a gradient combo index, in rem.
    static double gradientHeight(int index);

public Q_SLOTS:
    void onDbConnectionChanged(bool isConnected);

Q_SIGNALS:
    void pathCheckChanged(bool isChecked);
    // The part opens no popup itself. The chosen colour comes back through the bar's
    // selectedStartColor and selectedEndColor signals.
    void gradientColorPopupRequest(PavoGradientBar* gradientBar, QPoint pos, QColor color);

private Q_SLOTS:
    void onClickedKeepAspectRatio();
    void onClickedGrayscale();
    void onClickedFlipVer();
    void onClickedFlipHor();
    void onClickedCropPicture();
    void onClickedImgFromPath();
    void onClickedGradientTypeChanged();
    // Shared by the twelve boxes and the angle box, so it cannot tell which one changed and takes
    // them all.
    void onGradientParamChanged();
    void onDbImageSourceChanged();
    void onClickedBrowseFolderPath();
    void onChangedPathEdit();
    void onChangedDigits();
    void onSelectedGradientStartColor(QColor color);
    void onSelectedGradientEndColor(QColor color);

private:
    ScenixPicture* picture() const;
    // Expects obj to be set already and does nothing when it is not a picture.
    void syncFromObj();
    void blockInputs(bool block);
    void applyGradientRows(int index);
    // Steps 2 to 4 of a source change; returns the new source code.
    int applySourceRows();
    bool usesRule() const;

    bool dbConnected = true;
    CropWidget::Runner m_cropRunner = CropWidget::factory(this);
    PavoButton* m_keepRatio;
    PavoButton* m_gray;
    PavoButtonGroup* m_flip;
    PavoButton* m_crop;
    PavoCheckBox* m_pathBox;
    PavoComboBox* m_gradientCombo;
    // This and the other row and block pointers are set in the constructor's body, not in its
    // initialiser list, so nothing may use them before that.
    QWidget* m_colourRow;
    PavoGradientBar* m_gradientBar;
    QWidget* m_linearBlock;
    QWidget* m_centerRadiusRow;
    QWidget* m_focalRadiusRow;
    QWidget* m_radialBlock;
    QWidget* m_angleRow;
    QWidget* m_conicalBlock;
    // The twelve boxes with fractions, in an order that the code relies on; the angle has its own
    // whole-number box.
    QList<PavoDoubleSpinbox*> m_boxes;
    PavoSpinbox* m_angle;
    // Shown only for a database picture; the rule rows below also need a source other than the
    // database field.
    QWidget* m_sourceRow;
    PavoComboBox* m_sourceCombo;
    QWidget* m_ruleRows;
    PavoLineEdit* m_folderEdit;
    PavoButton* m_browse;
    PavoLabel* m_digitsLabel;
    PavoSpinbox* m_digits;
};
