#pragma once

#include <QObject>

class FrameSurface;
class QCamera;
class QCameraInfo;

// Holds the open camera and the surface its frames go to.
class CameraCapture : public QObject
{
    Q_OBJECT

public:
    explicit CameraCapture(QObject* parent = nullptr);
    ~CameraCapture() override;

    // Creates the camera for the device, in video capture mode.
    void open(const QCameraInfo& info);
    QCamera* camera() const { return m_camera; }
    FrameSurface* surface() const { return m_surface; }

private:
    QCamera* m_camera = nullptr;
    FrameSurface* m_surface;
};
