#pragma once

#include <QBasicTimer>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>

class FaceDetector;
class FrameSource;

// The live camera picture with the green head frame. It paints the frames
// its source delivers and detects and captures on the same pictures.
class ViewFinder : public QWidget
{
    Q_OBJECT

public:
    // Where the view's warnings go: title, text; a message box unless set.
    using MessageHandler = std::function<void(const QString& title, const QString& text)>;

    explicit ViewFinder(std::unique_ptr<FrameSource> source, MessageHandler message = {}, QWidget* parent = nullptr);
    ~ViewFinder() override;

    bool startCamera();
    void switchCamera(int index);
    QImage capture();
    // One detection pass, as each tick of the detection timer runs it.
    void detectNow();
    // What the view shows now, without the frame.
    QImage viewImage() const;

    void setItemSize(int width, int height);
    void setFaceDetect(bool on);
    bool faceDetect() const { return m_faceDetect; }
    void setPhotoEnhance(bool on) { m_photoEnhance = on; }
    bool photoEnhance() const { return m_photoEnhance; }
    bool cameraStarted() const { return m_cameraStarted; }
    bool cameraActive() const { return m_cameraActive; }
    bool isCascadeMissing() const { return m_cascadeMissing; }
    bool isDetecting() const { return m_timer.isActive(); }
    QRect frame() const { return m_frame; }
    FrameSource* source() const { return m_source.get(); }

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void warn(const QString& title, const QString& text);
    void onFrame(const QImage& frame);

    int m_itemWidth = -1;
    int m_itemHeight = -1;
    std::unique_ptr<FrameSource> m_source;
    QRect m_frame;
    bool m_cameraStarted = false;
    bool m_photoEnhance = false;
    bool m_faceDetect = true;
    bool m_cameraActive = false;
    bool m_cascadeMissing = false;
    bool m_drawFrame = true;
    FaceDetector* m_detector;
    QImage m_lastFrame;
    QBasicTimer m_timer;
    MessageHandler m_message;
};
