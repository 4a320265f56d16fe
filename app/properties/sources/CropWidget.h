#pragma once

#include <QDialog>
#include <QImage>
#include <functional>

class ImageCropper;
class QRadioButton;

// The modal crop dialog: the item's proportion, a square or free, then
// Crop or Cancel. Read imageCopy() only after an accepted run.
class CropWidget : public QDialog
{
    Q_OBJECT

public:
    CropWidget(QWidget* parent, const QImage& image, int itemWidth, int itemHeight);

    QImage imageCopy() const { return cropResult.copy(); }
    void setImage(const QImage& image);
    ImageCropper* cropper() const { return m_cropper; }
    QRadioButton* fitButton() const { return m_fit; }
    QRadioButton* squareButton() const { return m_square; }
    QRadioButton* customButton() const { return m_custom; }

    // Runs the dialog modally on an image for an item of the given size;
    // true with the cut image when accepted. The form the face's manager
    // and the picture panel take.
    using Runner = std::function<bool(const QImage& source, const QSize& itemSize, QImage* result)>;
    static bool run(const QImage& source, const QSize& itemSize, QImage* result, QWidget* parent = nullptr);
    // A dialog of its own window, as the face's manager opens it.
    static Runner factory();
    // A dialog over the given widget (none once the widget is gone).
    static Runner factory(QWidget* parent);

public Q_SLOTS:
    void crop();

private:
    ImageCropper* m_cropper;
    QRadioButton* m_fit;
    QRadioButton* m_square;
    QRadioButton* m_custom;
    QImage cropResult;
};
