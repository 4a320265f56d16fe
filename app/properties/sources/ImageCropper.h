#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <memory>

// Shows an image scaled into the widget with a movable, resizable crop
// rectangle over it; the outside is dimmed and the rectangle's size in
// image pixels is written in its middle.
class ImageCropper : public QWidget
{
    Q_OBJECT

public:
    enum CropZone { Outside = 0, Inside, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

    explicit ImageCropper(QWidget* parent = nullptr);
    ~ImageCropper() override;

    // The part of the image under the rectangle; beyond the image the
    // pixels are zero. A null image, or a widget of no size, gives a null
    // image.
    QImage croppedImage() const;

    // The crop rectangle in widget pixels, and in image pixels.
    QRectF croppingRect() const;
    void setCroppingRect(const QRectF& rect);
    QRectF rectInImage() const;
    QSizeF proportion() const;
    bool isProportionFixed() const;
    bool isProportionEqualWH() const;
    // The "WxH" text drawn in the rectangle's middle.
    QString sizeText() const;

    static CropZone hitZone(const QRectF& rect, const QPointF& point);

public Q_SLOTS:
    void setImage(const QImage& image);
    void setBackgroundColor(const QColor& color);
    void setCroppingRectBorderColor(const QColor& color);
    void setProportion(const QSizeF& proportion);
    void setProportionFixed(bool fixed);
    void setProportionEqualWH(bool equal);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct State;
    void updateCursor(const QPointF& pos);
    QRectF dragged(double dx, double dy) const;

    std::unique_ptr<State> d;
};
