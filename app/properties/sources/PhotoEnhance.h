#pragma once

#include <QImage>
#include <opencv2/core.hpp>

// Edge-preserving smoothing of a captured photo: each Lab channel through a
// bilateral filter whose colour sigma is that channel's standard deviation.
// Never throws; an image it cannot work on comes back null.
QImage enhancePhoto(const QImage& image);
void enhanceMat(const cv::Mat& source, cv::Mat& destination);
