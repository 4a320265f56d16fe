/*
 * Declares the dialog that pairs a ViewFinder with its image controls and keeps the last captured
 * photo. A caller constructs it, runs exec() and, if the result is Accepted, reads photo(). The
 * getters expose the dialog's own widgets, so outside code can trigger the same signals a user
 * would.
 */
#pragma once

#include <QDialog>
#include <QImage>
#include <memory>

#include "properties/sources/ViewFinder.h"

// Forward declarations do for the pointers below; ViewFinder.h is included in full because the
// constructor names its nested MessageHandler.
class FrameSource;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QPushButton;
class QSlider;
class QSpinBox;
class QVBoxLayout;

// The camera picture item's dialog: the live view with its head frame,
// brightness, contrast and saturation, face detection and enhancement, and
// Capture, which hands back the framed photo.
class CameraDialog : public QDialog
{
    Q_OBJECT

public:
    // Without a source the system's cameras are used.
    CameraDialog(int itemWidth, int itemHeight, std::unique_ptr<FrameSource> source = {},
                 ViewFinder::MessageHandler message = {}, QWidget* parent = nullptr);

    // Null before the first capture. A cancelled run leaves it as it was, so check the result of
    // exec() first.
    QImage photo() const { return m_photo; }
    // The widgets returned from here on belong to the dialog and die with it.
    ViewFinder* viewFinder() const { return m_viewFinder; }
    QComboBox* cameraList() const { return m_cameraList; }
    QSlider* brightnessSlider() const { return m_brightnessSlider; }
    QSlider* contrastSlider() const { return m_contrastSlider; }
    QSlider* saturationSlider() const { return m_saturationSlider; }
    QSpinBox* brightnessSpin() const { return m_brightnessSpin; }
    QSpinBox* contrastSpin() const { return m_contrastSpin; }
    QSpinBox* saturationSpin() const { return m_saturationSpin; }
    QPushButton* resetButton() const { return m_resetButton; }
    QPushButton* captureButton() const { return m_captureButton; }
    QCheckBox* faceDetectCheck() const { return m_faceDetectCheck; }
    QCheckBox* enhanceCheck() const { return m_enhanceCheck; }
    // The controls take the camera's values (times 100), as before each run.
    void loadCameraValues();

public Q_SLOTS:
    int exec() override;
    void onSelectedCameraChanged(int index);
    void onClickedCapture();
    void onClickedFaceDetectChk(int state);
    void onClickedFilterEnableChkBx(int state);
    // Each slider slot writes to the source; each spin box slot only moves its slider.
    void onBrightnessSliderChanged(int value);
    void onBrightnessSpinbxChanged(int value);
    void onContrastSliderChanged(int value);
    void onContrastSpinbxChanged(int value);
    void onSaturationSliderChanged(int value);
    void onSaturationSpinbxChanged(int value);
    void onClickedResetButton();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // No initialisers here: the constructor assigns every pointer before it connects a signal.
    QComboBox* m_cameraList;
    QPushButton* m_captureButton;
    QPushButton* m_cancelButton;
    QCheckBox* m_faceDetectCheck;
    QCheckBox* m_enhanceCheck;
    QVBoxLayout* m_rightLayout;
    QHBoxLayout* m_mainLayout;
    ViewFinder* m_viewFinder;
    QImage m_photo;
    QSlider* m_brightnessSlider;
    QSpinBox* m_brightnessSpin;
    QSlider* m_contrastSlider;
    QSpinBox* m_contrastSpin;
    QSlider* m_saturationSlider;
    QSpinBox* m_saturationSpin;
    QPushButton* m_resetButton;
};
