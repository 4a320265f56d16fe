/*
 * Plays a camera from memory: start() picks one by index and resets its settings to the start
 * values, and deliverFrame() emits the picture on request while that camera is active.
 */
#include "properties/sources/GeneratedFrameSource.h"

GeneratedFrameSource::GeneratedFrameSource(const QStringList& cameras, const QImage& frame, QObject* parent)
    : FrameSource(parent), m_cameras(cameras), m_frame(frame)
{
}

void GeneratedFrameSource::deliverFrame()
{
    if (m_active && !m_frame.isNull())
        emit frameArrived(m_frame);
}

bool GeneratedFrameSource::start(int index)
{
    // Closes first, so an index out of range leaves no camera open.
    stop();
    if (index < 0 || index >= m_cameras.size())
        return false;
    m_open = index;
    // A failing camera stays open but inactive: after failCamera(1, 3), start(1) returns false
    // while error() gives 3.
    m_error = m_failing.value(index, 0);
    m_active = m_error == 0;
    m_brightness = m_startBrightness;
    m_contrast = m_startContrast;
    m_saturation = m_startSaturation;
    return m_active;
}

void GeneratedFrameSource::stop()
{
    m_open = -1;
    m_active = false;
    m_error = 0;
}

void GeneratedFrameSource::setBrightness(double value)
{
    if (isOpen())
        m_brightness = value;
}

void GeneratedFrameSource::setContrast(double value)
{
    if (isOpen())
        m_contrast = value;
}

void GeneratedFrameSource::setSaturation(double value)
{
    if (isOpen())
        m_saturation = value;
}

void GeneratedFrameSource::setStartValues(double brightness, double contrast, double saturation)
{
    // Takes effect at the next start(); an open camera keeps its values.
    m_startBrightness = brightness;
    m_startContrast = contrast;
    m_startSaturation = saturation;
}
