/*
 * Smooths a photo while keeping its edges, by way of OpenCV. enhancePhoto() converts the image to
 * a matrix, has enhanceMat() filter it and converts the result back.
 */
#include "properties/sources/PhotoEnhance.h"

#include <QDebug>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "properties/sources/CVQ.h"

void enhanceMat(const cv::Mat& source, cv::Mat& destination)
{
    // The destination is left untouched, so enhancePhoto() finds it empty and returns a null
    // image.
    if (source.empty()) {
        qDebug() << "input img is empty";
        return;
    }
    if (source.channels() > 1) {
        cv::Mat lab;
        // Expects BGR order. Lab has three channels, so an alpha channel is not carried through.
        cv::cvtColor(source, lab, cv::COLOR_BGR2Lab);
        std::vector<cv::Mat> channels;
        cv::split(lab, channels);
        std::vector<cv::Mat> filtered;
        for (const cv::Mat& channel : channels) {
            cv::Scalar mean, stddev;
            cv::meanStdDev(channel, mean, stddev);
            cv::Mat out;
            // The measured spread sets how different neighbours may be and still blend; a diameter
            // of 3 keeps the filter to adjacent pixels.
            cv::bilateralFilter(channel, out, 3, stddev[0], 3.0, cv::BORDER_DEFAULT);
            filtered.push_back(out);
        }
        cv::merge(filtered, destination);
        cv::cvtColor(destination, destination, cv::COLOR_Lab2BGR);
    } else {
        cv::Scalar mean, stddev;
        cv::meanStdDev(source, mean, stddev);
        cv::bilateralFilter(source, destination, 3, stddev[0], 3.0, cv::BORDER_DEFAULT);
    }
}

QImage enhancePhoto(const QImage& image)
{
    try {
        const cv::Mat source = CVQ::QImageToCvMat(image, true);
        cv::Mat destination;
        enhanceMat(source, destination);
        return destination.empty() ? QImage() : CVQ::cvMatToQImage(destination);
    } catch (const cv::Exception& e) {
        // OpenCV errors end here as a warning and a null image.
        qWarning() << "enhancePhoto:" << e.what();
        return QImage();
    }
}
