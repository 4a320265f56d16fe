/*
 * Offers the camera only formats in main memory, since present() has to map each frame to read it,
 * and sends the pictures on through frameArrived.
 */
#include "properties/sources/FrameSurface.h"

#include <QVideoFrame>

QList<QVideoFrame::PixelFormat> FrameSurface::supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const
{
    if (type != QAbstractVideoBuffer::NoHandle)
        return {};
    return {QVideoFrame::Format_RGB32, QVideoFrame::Format_ARGB32, QVideoFrame::Format_RGB24};
}

bool FrameSurface::present(const QVideoFrame& frame)
{
    // map() is not const, so it needs a frame object of our own; the copy shares the same buffer.
    QVideoFrame copy(frame);
    if (!copy.map(QAbstractVideoBuffer::ReadOnly))
        return false;
    const QImage::Format format = QVideoFrame::imageFormatFromPixelFormat(copy.pixelFormat());
    QImage image;
    if (format != QImage::Format_Invalid)
        image = QImage(copy.bits(), copy.width(), copy.height(), copy.bytesPerLine(), format)
                    .convertToFormat(QImage::Format_RGB32);
    copy.unmap();
    // Also reached when QImage has no match for the pixel format.
    if (image.isNull())
        return false;
    emit frameArrived(image);
    return true;
}
