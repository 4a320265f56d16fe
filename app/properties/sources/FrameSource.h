#pragma once

#include <QImage>
#include <QObject>
#include <QStringList>

// Where the camera view's pictures come from: the list of cameras, the one
// open, its state, error and image settings, and each frame as an image.
// The program uses the system's cameras (QtCameraSource); tests hand in
// generated frames.
class FrameSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QStringList cameras() const = 0;
    // Closes any open camera, opens camera `index` and starts it; true when
    // it became active.
    virtual bool start(int index) = 0;
    virtual void stop() = 0;
    virtual bool isOpen() const = 0;
    virtual bool isActive() const = 0;
    // The open camera's error number (0 for none).
    virtual int error() const = 0;
    // Image processing values, -1.0 to 1.0; 0 without an open camera.
    virtual double brightness() const = 0;
    virtual double contrast() const = 0;
    virtual double saturation() const = 0;
    virtual void setBrightness(double value) = 0;
    virtual void setContrast(double value) = 0;
    virtual void setSaturation(double value) = 0;

Q_SIGNALS:
    void frameArrived(const QImage& frame);
};
