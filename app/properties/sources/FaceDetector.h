#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <opencv2/objdetect.hpp>

// Finds a frontal face with the Haar cascade beside the program. Without
// the cascade every detection answers the cascade-missing mark.
class FaceDetector : public QObject
{
    Q_OBJECT

public:
    // An empty name is "haarcascade_frontalface_alt.xml".
    explicit FaceDetector(QObject* parent = nullptr, const QString& cascadeName = QString());

    // The first face the cascade lists, in picture pixels; null without one.
    QRect detect(const QImage& image);
    bool isLoaded() const { return m_loaded; }
    QRect faceRect() const { return m_faceRect; }

private:
    QRect m_faceRect;
    QImage m_image;
    bool m_loaded = false;
    cv::CascadeClassifier m_classifier;
};
