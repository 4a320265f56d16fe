#pragma once

#include <QAbstractVideoSurface>
#include <QImage>

// Takes the camera's frames as images. Painting them ourselves keeps the
// picture usable where the platform's video overlay cannot be grabbed.
class FrameSurface : public QAbstractVideoSurface
{
    Q_OBJECT

public:
    using QAbstractVideoSurface::QAbstractVideoSurface;

    QList<QVideoFrame::PixelFormat> supportedPixelFormats(
        QAbstractVideoBuffer::HandleType type = QAbstractVideoBuffer::NoHandle) const override;
    bool present(const QVideoFrame& frame) override;

Q_SIGNALS:
    void frameArrived(const QImage& frame);
};
