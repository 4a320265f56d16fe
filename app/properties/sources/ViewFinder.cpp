#include "properties/sources/ViewFinder.h"

#include <QMessageBox>
#include <QPainter>
#include <QTimerEvent>

#include "common/dialogs/MessageDialogs.h"
#include "properties/sources/FaceDetector.h"
#include "properties/sources/FrameSource.h"
#include "properties/sources/HeadFrame.h"
#include "properties/sources/PhotoEnhance.h"

ViewFinder::ViewFinder(std::unique_ptr<FrameSource> source, MessageHandler message, QWidget* parent)
    : QWidget(parent), m_source(std::move(source)), m_message(std::move(message))
{
    m_detector = new FaceDetector(nullptr, QString());
    connect(m_source.get(), &FrameSource::frameArrived, this, &ViewFinder::onFrame);
    m_cameraStarted = startCamera();
    if (m_cameraStarted)
        m_timer.start(50, this);
}

ViewFinder::~ViewFinder()
{
    m_timer.stop();
    m_source->stop();
    delete m_detector;
}

void ViewFinder::warn(const QString& title, const QString& text)
{
    if (m_message)
        m_message(title, text);
    else if (text == tr("No Available Camera."))
        showMessageDialog(title, text, Tips, false, 416, 188);
    else
        QMessageBox::warning(title == QLatin1String("Warning") ? nullptr : this, title, text, QMessageBox::Ok);
}

bool ViewFinder::startCamera()
{
    if (m_source->cameras().isEmpty()) {
        warn(tr("Tips"), tr("No Available Camera."));
        m_cameraActive = false;
        return false;
    }
    if (m_source->start(0)) {
        m_cameraActive = true;
        return true;
    }
    warn(tr("Tips"), tr("Camera Error: ") + QString::number(m_source->error()));
    m_cameraActive = false;
    return false;
}

void ViewFinder::switchCamera(int index)
{
    m_source->stop();
    m_lastFrame = QImage();
    if (m_source->start(index)) {
        m_cameraActive = true;
    } else {
        warn(tr("Tips"), tr("Camera Error: ") + QString::number(m_source->error()));
        m_cameraActive = false;
    }
    update();
}

void ViewFinder::setItemSize(int width, int height)
{
    m_itemWidth = width;
    m_itemHeight = height;
}

void ViewFinder::setFaceDetect(bool on)
{
    m_faceDetect = on;
    // One timer: checking the box again restarts the one that stopped.
    if (on && m_cameraStarted && !m_timer.isActive())
        m_timer.start(50, this);
}

void ViewFinder::onFrame(const QImage& frame)
{
    m_lastFrame = frame;
    update();
}

QImage ViewFinder::viewImage() const
{
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    if (!m_lastFrame.isNull() && m_cameraActive) {
        QPainter painter(&image);
        const QImage scaled = m_lastFrame.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
    }
    return image;
}

void ViewFinder::detectNow()
{
    if (m_cascadeMissing || !m_faceDetect)
        return;
    m_frame = m_detector->detect(viewImage());
    if (HeadFrame::isCascadeMissingMark(m_frame)) {
        if (!m_cascadeMissing) {
            m_cascadeMissing = true;
            warn(QStringLiteral("Warning"), tr("Face Detect Library Missing"));
        }
        return;
    }
    if (m_frame.isValid())
        m_frame = HeadFrame::aroundFace(m_frame, m_itemWidth, m_itemHeight);
    update();
}

void ViewFinder::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return QWidget::timerEvent(event);
    if (m_cascadeMissing || !m_faceDetect) {
        m_timer.stop();
        return;
    }
    detectNow();
}

void ViewFinder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, viewImage());
    if (m_cascadeMissing || !m_cameraActive)
        return;
    if (!m_faceDetect)
        m_frame = HeadFrame::centred(size(), m_itemWidth, m_itemHeight);
    if (m_drawFrame) {
        painter.setPen(QPen(QColor(QStringLiteral("#1BBC98")), 2));
        painter.drawRect(m_frame);
    }
}

QImage ViewFinder::capture()
{
    m_drawFrame = false;
    const QImage view = viewImage();
    if (!m_faceDetect && !m_cascadeMissing)
        m_frame = HeadFrame::centred(size(), m_itemWidth, m_itemHeight);
    QImage photo = view.copy(HeadFrame::cropRect(m_frame, view.rect()));
    if (m_photoEnhance) {
        const QImage enhanced = enhancePhoto(photo);
        if (!enhanced.isNull())
            photo = enhanced;
    }
    return photo;
}
