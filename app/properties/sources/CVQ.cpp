/*
 * Wraps the pixel memory of one library's image type in the other's header, choosing the layout by
 * format, and copies where the result must outlive its source. Both directions pass on the row
 * stride, since rows can carry padding.
 */
#include "properties/sources/CVQ.h"

#include <QDebug>
#include <QVector>

namespace CVQ {

cv::Mat QImageToCvMat(const QImage& image, bool cloneImageData)
{
    switch (image.format()) {
    case QImage::Format_RGB32: {
        // With cloneImageData false the matrix only points into the image's pixels, so it must not
        // outlive them or be written to; bits() on a const image does not detach.
        cv::Mat mat(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.bits()),
                    static_cast<size_t>(image.bytesPerLine()));
        return cloneImageData ? mat.clone() : mat;
    }
    case QImage::Format_RGB888: {
        if (!cloneImageData)
            qWarning() << "CVQ::QImageToCvMat() - Conversion requires cloning since we use a temporary QImage";
        const QImage swapped = image.rgbSwapped();
        // swapped dies on return, so the clone is needed whatever the flag says. The stride
        // matters here: 5 pixels take 15 bytes, but Qt pads the row to 16.
        return cv::Mat(swapped.height(), swapped.width(), CV_8UC3, const_cast<uchar*>(swapped.bits()),
                       static_cast<size_t>(swapped.bytesPerLine()))
            .clone();
    }
    case QImage::Format_Indexed8: {
        cv::Mat mat(image.height(), image.width(), CV_8UC1, const_cast<uchar*>(image.bits()),
                    static_cast<size_t>(image.bytesPerLine()));
        return cloneImageData ? mat.clone() : mat;
    }
    default:
        // The format's number, as the log has always shown it, not its name.
        qWarning() << "CVQ::QImageToCvMat() - QImage format not handled in switch:" << int(image.format());
        return cv::Mat();
    }
}

QImage cvMatToQImage(const cv::Mat& mat)
{
    switch (mat.type()) {
    case CV_8UC4:
        return QImage(mat.data, mat.cols, mat.rows, static_cast<int>(mat.step), QImage::Format_RGB32).copy();
    case CV_8UC3:
        return QImage(mat.data, mat.cols, mat.rows, static_cast<int>(mat.step), QImage::Format_RGB888).rgbSwapped();
    case CV_8UC1: {
        // Built once, on first use. Entry i is grey level i, so an index of 128 shows as (128,
        // 128, 128).
        static const QVector<QRgb> grey = [] {
            QVector<QRgb> table;
            for (int i = 0; i < 256; ++i)
                table << qRgba(i, i, i, 255);
            return table;
        }();
        // Only borrows the matrix's memory until copy(), which takes the colour table along.
        QImage image(mat.data, mat.cols, mat.rows, static_cast<int>(mat.step), QImage::Format_Indexed8);
        image.setColorTable(grey);
        return image.copy();
    }
    default:
        qWarning() << "CVQ::cvMatToQImage() - cv::Mat image type not handled in switch:" << mat.type();
        return QImage();
    }
}

} // namespace CVQ
