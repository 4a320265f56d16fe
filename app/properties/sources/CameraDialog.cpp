/*
 * Builds the camera dialog around a ViewFinder that is handed the frame source, and ties each
 * image setting to a slider and spin box pair. The spin boxes never write to the camera
 * themselves: a spin box moves its slider, and the slider's handler updates the spin box silently
 * and writes value / 100 to the source. exec() refuses to open without a started camera and first
 * loads the camera's values into the controls. Capture stores the photo and then accepts, so the
 * caller can read it once exec() returns.
 */
#include "properties/sources/CameraDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOption>
#include <QVBoxLayout>

#include "common/style/StyleSheets.h"
#include "properties/sources/FrameSource.h"
#include "properties/sources/QtCameraSource.h"

namespace {
// Hands the new slider and spin box back through the two pointer arguments. Both run from -100 to
// 100, which the handlers scale to the source's -1.0 to 1.0. Nothing is connected yet, so setting
// 0 here reaches no camera.
void controlRow(QVBoxLayout* column, const QString& caption, QSlider** slider, QSpinBox** spin, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(caption, parent);
    label->setFixedWidth(120);
    applyFontHinting(label);
    *slider = new QSlider(Qt::Horizontal, parent);
    (*slider)->setFixedWidth(200);
    (*slider)->setTickInterval(1);
    (*slider)->setRange(-100, 100);
    (*slider)->setValue(0);
    *spin = new QSpinBox(parent);
    (*spin)->setFixedWidth(80);
    (*spin)->setSingleStep(1);
    (*spin)->setRange(-100, 100);
    (*spin)->setValue(0);
    applyFontHinting(*spin);
    row->addWidget(label);
    row->addWidget(*slider);
    row->addWidget(*spin);
    column->addLayout(row);
}
} // namespace

CameraDialog::CameraDialog(int itemWidth, int itemHeight, std::unique_ptr<FrameSource> source,
                           ViewFinder::MessageHandler message, QWidget* parent)
    : QDialog(parent)
{
    setFixedSize(720, 480);
    setWindowTitle(tr("Camera Capture"));
    setStyleSheet(QStringLiteral("CameraDialog{border-image: url(:/welcome/Images/widget_background.png);}"));
    if (!source)
        source = std::make_unique<QtCameraSource>();
    // Read the list before the source is moved into the view finder; after that the local pointer
    // is null.
    const QStringList cameras = source->cameras();

    auto* left = new QVBoxLayout;
    m_viewFinder = new ViewFinder(std::move(source), std::move(message), this);
    m_viewFinder->setItemSize(itemWidth, itemHeight);
    // Set here to match the check boxes below, which are ticked before their signals are connected
    // and so do not pass on their first state.
    m_viewFinder->setFaceDetect(true);
    m_viewFinder->setPhotoEnhance(true);
    left->addWidget(m_viewFinder, 1);
    controlRow(left, tr("Brightness"), &m_brightnessSlider, &m_brightnessSpin, this);
    controlRow(left, tr("Contrast"), &m_contrastSlider, &m_contrastSpin, this);
    controlRow(left, tr("Saturation"), &m_saturationSlider, &m_saturationSpin, this);
    auto* resetRow = new QHBoxLayout;
    m_resetButton = new QPushButton(tr("Reset"), this);
    applyFontHinting(m_resetButton);
    resetRow->addWidget(m_resetButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    left->addLayout(resetRow);

    m_rightLayout = new QVBoxLayout;
    m_faceDetectCheck = new QCheckBox(tr("Face Detect"), this);
    m_faceDetectCheck->setChecked(true);
    m_enhanceCheck = new QCheckBox(tr("Photo Enhance"), this);
    m_enhanceCheck->setChecked(true);
    m_cameraList = new QComboBox(this);
    // Filled before the connection further down: adding the first item changes the current index
    // to 0, which would otherwise call switchCamera(0).
    for (int i = 0; i < cameras.size(); ++i)
        m_cameraList->addItem(QStringLiteral("Camera ") + QString::number(i));
    m_captureButton = new QPushButton(QIcon(QStringLiteral(":/Tool/Images/camera.png")), tr("Capture"), this);
    m_captureButton->setFixedSize(100, 24);
    m_captureButton->setIconSize(QSize(23, 23));
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setFixedSize(100, 24);
    // The casts give the braced list one element type, which the range-for needs.
    for (QWidget* w : {static_cast<QWidget*>(m_faceDetectCheck), static_cast<QWidget*>(m_enhanceCheck),
                       static_cast<QWidget*>(m_cameraList), static_cast<QWidget*>(m_captureButton),
                       static_cast<QWidget*>(m_cancelButton)}) {
        applyFontHinting(w);
        m_rightLayout->addWidget(w);
    }
    m_rightLayout->addStretch();

    // Installed as the dialog's own layout; adding the two columns hands them over to it.
    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setContentsMargins(1, 1, 1, 1);
    m_mainLayout->addLayout(left, 1);
    m_mainLayout->addLayout(m_rightLayout);

    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_captureButton, &QPushButton::clicked, this, &CameraDialog::onClickedCapture);
    connect(m_faceDetectCheck, &QCheckBox::stateChanged, this, &CameraDialog::onClickedFaceDetectChk);
    connect(m_enhanceCheck, &QCheckBox::stateChanged, this, &CameraDialog::onClickedFilterEnableChkBx);
    connect(m_cameraList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CameraDialog::onSelectedCameraChanged);
    connect(m_brightnessSlider, &QSlider::valueChanged, this, &CameraDialog::onBrightnessSliderChanged);
    connect(m_contrastSlider, &QSlider::valueChanged, this, &CameraDialog::onContrastSliderChanged);
    connect(m_saturationSlider, &QSlider::valueChanged, this, &CameraDialog::onSaturationSliderChanged);
    connect(m_brightnessSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CameraDialog::onBrightnessSpinbxChanged);
    connect(m_contrastSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &CameraDialog::onContrastSpinbxChanged);
    connect(m_saturationSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CameraDialog::onSaturationSpinbxChanged);
    connect(m_resetButton, &QPushButton::clicked, this, &CameraDialog::onClickedResetButton);
}

void CameraDialog::loadCameraValues()
{
    FrameSource* source = m_viewFinder->source();
    const struct
    {
        QSlider* slider;
        QSpinBox* spin;
        double value;
    } rows[] = {{m_brightnessSlider, m_brightnessSpin, source->brightness()},
                {m_contrastSlider, m_contrastSpin, source->contrast()},
                {m_saturationSlider, m_saturationSpin, source->saturation()}};
    for (const auto& row : rows) {
        // The cast cuts toward zero: 0.25 shows as 25, 0.004 as 0.
        const int shown = static_cast<int>(row.value * 100);
        // Blocked so that showing a value does not write the shortened figure back to the camera.
        // The former blocking state is put back afterwards, not simply cleared.
        const bool sliderBlocked = row.slider->blockSignals(true);
        const bool spinBlocked = row.spin->blockSignals(true);
        row.slider->setValue(shown);
        row.spin->setValue(shown);
        row.spin->blockSignals(spinBlocked);
        row.slider->blockSignals(sliderBlocked);
    }
}

// Returns 0, the value of QDialog::Rejected, without showing anything when no camera has started.
// The values are loaded on each run, since the same dialog can be run again.
int CameraDialog::exec()
{
    if (!m_viewFinder->cameraStarted())
        return 0;
    loadCameraValues();
    return QDialog::exec();
}

void CameraDialog::onSelectedCameraChanged(int index)
{
    // A combo box reports -1 when nothing is selected. The list is asked for again, as it may be
    // shorter than when the box was filled.
    if (index >= 0 && index < m_viewFinder->source()->cameras().size())
        m_viewFinder->switchCamera(index);
}

void CameraDialog::onClickedCapture()
{
    m_photo = m_viewFinder->capture();
    accept();
}

// stateChanged sends a number, 0 for unticked and 2 for ticked, hence the comparison with
// Qt::Checked.
void CameraDialog::onClickedFaceDetectChk(int state) { m_viewFinder->setFaceDetect(state == Qt::Checked); }

void CameraDialog::onClickedFilterEnableChkBx(int state) { m_viewFinder->setPhotoEnhance(state == Qt::Checked); }

namespace {
// Blocking the signal keeps the spin box from calling setValue() on the slider again while the
// slider's own change is being handled.
void followSlider(QSpinBox* spin, int value)
{
    const bool blocked = spin->blockSignals(true);
    spin->setValue(value);
    spin->blockSignals(blocked);
}
} // namespace

void CameraDialog::onBrightnessSliderChanged(int value)
{
    followSlider(m_brightnessSpin, value);
    // Dividing by 100.0 keeps the fraction: 37 sends 0.37, where whole-number division would send
    // 0.
    m_viewFinder->source()->setBrightness(value / 100.0);
}

// Typing 37 moves the slider, whose handler sends 0.37. Its setValue(37) back on the spin box
// changes nothing, so the chain ends there.
void CameraDialog::onBrightnessSpinbxChanged(int value) { m_brightnessSlider->setValue(value); }

void CameraDialog::onContrastSliderChanged(int value)
{
    followSlider(m_contrastSpin, value);
    m_viewFinder->source()->setContrast(value / 100.0);
}

void CameraDialog::onContrastSpinbxChanged(int value) { m_contrastSlider->setValue(value); }

void CameraDialog::onSaturationSliderChanged(int value)
{
    followSlider(m_saturationSpin, value);
    m_viewFinder->source()->setSaturation(value / 100.0);
}

void CameraDialog::onSaturationSpinbxChanged(int value) { m_saturationSlider->setValue(value); }

// Each slider that moves runs its handler, which zeroes the spin box too.
void CameraDialog::onClickedResetButton()
{
    m_brightnessSlider->setValue(0);
    m_contrastSlider->setValue(0);
    m_saturationSlider->setValue(0);
    // A slider already at 0 sends nothing; the camera may still hold a
    // value under one step.
    m_viewFinder->source()->setBrightness(0.0);
    m_viewFinder->source()->setContrast(0.0);
    m_viewFinder->source()->setSaturation(0.0);
}

// Lets the style draw the background: PE_Widget is what paints the border-image from the
// constructor's style sheet.
void CameraDialog::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
