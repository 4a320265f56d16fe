#pragma once

#include <QMap>

#include "properties/sources/FrameSource.h"

// Stand-in camera: a named list of cameras that serve a given picture as
// their frames; a camera can be made to fail with an error number.
class GeneratedFrameSource : public FrameSource
{
    Q_OBJECT

public:
    explicit GeneratedFrameSource(const QStringList& cameras, const QImage& frame = QImage(),
                                  QObject* parent = nullptr);

    void setFrame(const QImage& frame) { m_frame = frame; }
    void failCamera(int index, int error) { m_failing.insert(index, error); }
    // Sends the current picture as the next frame of the open camera.
    void deliverFrame();
    int openIndex() const { return m_open; }

    QStringList cameras() const override { return m_cameras; }
    bool start(int index) override;
    void stop() override;
    bool isOpen() const override { return m_open >= 0; }
    bool isActive() const override { return m_active; }
    int error() const override { return m_error; }
    double brightness() const override { return isOpen() ? m_brightness : 0.0; }
    double contrast() const override { return isOpen() ? m_contrast : 0.0; }
    double saturation() const override { return isOpen() ? m_saturation : 0.0; }
    void setBrightness(double value) override;
    void setContrast(double value) override;
    void setSaturation(double value) override;
    // The values a camera reports when opened.
    void setStartValues(double brightness, double contrast, double saturation);

private:
    QStringList m_cameras;
    QImage m_frame;
    QMap<int, int> m_failing;
    int m_open = -1;
    bool m_active = false;
    int m_error = 0;
    double m_brightness = 0, m_contrast = 0, m_saturation = 0;
    double m_startBrightness = 0, m_startContrast = 0, m_startSaturation = 0;
};
