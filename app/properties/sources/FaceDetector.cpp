/*
 * Loads a cascade once, then turns each picture into an equalised grey matrix and searches it for
 * faces. The last answer is kept in m_faceRect, which detect() also returns when it cannot search.
 * OpenCV exceptions from loading and searching are caught and logged here.
 */
#include "properties/sources/FaceDetector.h"

#include <QDebug>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "common/tools/Tools.h"
#include "properties/sources/CVQ.h"
#include "properties/sources/HeadFrame.h"

FaceDetector::FaceDetector(QObject* parent, const QString& cascadeName) : QObject(parent)
{
    const QString name = cascadeName.isEmpty() ? QStringLiteral("haarcascade_frontalface_alt.xml") : cascadeName;
    const QString path = Tools::applicationDirectory + QLatin1Char('/') + name;
    try {
        m_loaded = m_classifier.load(path.toLocal8Bit().toStdString());
    } catch (const cv::Exception& e) {
        qWarning() << "FaceDetector:" << e.what();
        m_loaded = false;
    }
    if (!m_loaded)
        m_faceRect = HeadFrame::cascadeMissingMark();
}

QRect FaceDetector::detect(const QImage& image)
{
    m_image = image;
    // Without a cascade this is the mark set in the constructor; for a null image it is the
    // previous result.
    if (image.isNull() || !m_loaded)
        return m_faceRect;
    QRect result;
    try {
        const cv::Mat mat = CVQ::QImageToCvMat(image, true);
        if (!mat.empty()) {
            cv::Mat grey;
            if (mat.channels() == 1)
                grey = mat;
            else
                cv::cvtColor(mat, grey, cv::COLOR_BGR2GRAY);
            // Same size as the grey picture, so found rectangles need no scaling back.
            cv::Mat small(grey.rows, grey.cols, CV_8UC1);
            cv::resize(grey, small, small.size(), 0, 0, cv::INTER_LINEAR);
            cv::equalizeHist(small, small);
            std::vector<cv::Rect> faces;
            // Faces under 100 x 100 pixels are not reported.
            m_classifier.detectMultiScale(small, faces, 1.1, 2, cv::CASCADE_SCALE_IMAGE, cv::Size(100, 100));
            if (!faces.empty()) {
                const cv::Rect& r = faces.front();
                // QRect's second point is inclusive: x 10 with width 100 ends at 109.
                result = QRect(QPoint(r.x, r.y), QPoint(r.x + r.width - 1, r.y + r.height - 1));
            }
        }
    } catch (const cv::Exception& e) {
        qWarning() << "FaceDetector::detect:" << e.what();
        result = QRect();
    }
    m_faceRect = result;
    return m_faceRect;
}
