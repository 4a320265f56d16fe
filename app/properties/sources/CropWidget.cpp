/*
 * Shows an ImageCropper with three exclusive proportion choices and returns the cut picture. run()
 * holds the whole exchange: it builds the dialog on the stack, waits in exec(), and copies the
 * result out before the dialog is destroyed. The two factories wrap run() as a callable and differ
 * only in whether the dialog can get a parent.
 */
#include "properties/sources/CropWidget.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/style/StyleSheets.h"
#include "properties/sources/ImageCropper.h"

CropWidget::CropWidget(QWidget* parent, const QImage& image, int itemWidth, int itemHeight)
    : QDialog(parent)
    , m_cropper(new ImageCropper(this))
    , m_fit(new QRadioButton(tr("Fit to Item Size Proportion"), this))
    , m_square(new QRadioButton(tr("Square"), this))
    , m_custom(new QRadioButton(tr("Custom"), this))
{
    resize(800, 600);
    m_cropper->resize(600, 600);
    m_cropper->setProportion(QSizeF(itemWidth, itemHeight));
    m_cropper->setImage(image);
    m_cropper->setBackgroundColor(Qt::lightGray);
    m_cropper->setCroppingRectBorderColor(QColor(QStringLiteral("#1BBC98")));

    // toggled also fires with false when a button is released, so moving from Fit to Square
    // switches the fixed proportion off as well as the square one on. Custom therefore needs no
    // call of its own.
    connect(m_fit, &QRadioButton::toggled, m_cropper, &ImageCropper::setProportionFixed);
    connect(m_square, &QRadioButton::toggled, m_cropper, &ImageCropper::setProportionEqualWH);
    connect(m_custom, &QRadioButton::toggled, this, [](bool) {});
    m_custom->setChecked(true);

    auto* cropButton = new QPushButton(tr("Crop"), this);
    cropButton->setFixedSize(90, 24);
    connect(cropButton, &QPushButton::clicked, this, &CropWidget::crop);
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setFixedSize(90, 24);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_cropper);
    auto* choices = new QHBoxLayout;
    choices->addWidget(m_custom);
    choices->addWidget(m_fit);
    choices->addWidget(m_square);
    layout->addLayout(choices);
    layout->addSpacing(20);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cropButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    layout->addLayout(buttons);

    for (QWidget* w : std::initializer_list<QWidget*>{m_fit, m_square, m_custom, cropButton, cancelButton})
        applyFontHinting(w);
}

void CropWidget::setImage(const QImage& image)
{
    m_cropper->setImage(image);
}

void CropWidget::crop()
{
    // Stored before accept() ends exec(), as run() reads it straight after.
    cropResult = m_cropper->croppedImage();
    accept();
}

CropWidget::Runner CropWidget::factory()
{
    return [](const QImage& source, const QSize& itemSize, QImage* result) { return run(source, itemSize, result); };
}

CropWidget::Runner CropWidget::factory(QWidget* parent)
{
    // A QPointer turns null when the widget is destroyed, so a Runner kept longer opens a dialog
    // without a parent instead of using a dead pointer.
    QPointer<QWidget> owner(parent);
    return [owner](const QImage& source, const QSize& itemSize, QImage* result) {
        return run(source, itemSize, result, owner.data());
    };
}

bool CropWidget::run(const QImage& source, const QSize& itemSize, QImage* result, QWidget* parent)
{
    CropWidget dialog(parent, source, itemSize.width(), itemSize.height());
    // On cancel the caller's image is left untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // A null result is allowed: the caller then learns only that the crop was accepted.
    if (result)
        *result = dialog.imageCopy();
    return true;
}
