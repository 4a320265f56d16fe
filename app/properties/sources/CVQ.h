#pragma once

#include <QImage>
#include <opencv2/core.hpp>

// Conversions between Qt images and OpenCV matrices. Formats outside the
// handled ones give an empty result and a warning.
namespace CVQ {
// RGB32 as 4 channels (a view unless copied), RGB888 as 3 channels in blue,
// green, red order (always a copy), Indexed8 as 1 channel.
cv::Mat QImageToCvMat(const QImage& image, bool cloneImageData = true);
// 3 channels (blue, green, red) to RGB888, 4 to RGB32, 1 to grey Indexed8;
// the image owns its pixels.
QImage cvMatToQImage(const cv::Mat& mat);
} // namespace CVQ
