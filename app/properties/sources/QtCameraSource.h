/*
 * Declares a frame source whose open state rests entirely on one owned capture object.
 */
#pragma once

#include <memory>

#include "properties/sources/FrameSource.h"

// A forward declaration is enough for the pointer member, provided the destructor is defined in
// the source file.
class CameraCapture;

// The system's cameras through Qt Multimedia.
class QtCameraSource : public FrameSource
{
    Q_OBJECT

public:
    explicit QtCameraSource(QObject* parent = nullptr);
    ~QtCameraSource() override;

    QStringList cameras() const override;
    bool start(int index) override;
    void stop() override;
    bool isOpen() const override;
    bool isActive() const override;
    int error() const override;
    double brightness() const override;
    double contrast() const override;
    double saturation() const override;
    void setBrightness(double value) override;
    void setContrast(double value) override;
    void setSaturation(double value) override;

private:
    // Null while stopped; replaced on each successful index lookup in start().
    std::unique_ptr<CameraCapture> m_capture;
};
