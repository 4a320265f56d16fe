/*
 * Runs one system camera at a time through Qt Multimedia and passes its frames on as the base
 * class's signal. start() builds a new capture object and stop() destroys it; the remaining
 * methods ask that object, or give neutral answers while there is none.
 */
#include "properties/sources/QtCameraSource.h"

#include <QCamera>
#include <QCameraImageProcessing>
#include <QCameraInfo>

#include "properties/sources/CameraCapture.h"
#include "properties/sources/FrameSurface.h"

QtCameraSource::QtCameraSource(QObject* parent) : FrameSource(parent) {}

// Defined here, where CameraCapture is complete and can be deleted.
QtCameraSource::~QtCameraSource() = default;

QStringList QtCameraSource::cameras() const
{
    QStringList names;
    for (const QCameraInfo& info : QCameraInfo::availableCameras())
        names << info.description();
    return names;
}

bool QtCameraSource::start(int index)
{
    // The running camera is released first, so a bad index also leaves the source stopped.
    stop();
    const QList<QCameraInfo> all = QCameraInfo::availableCameras();
    if (index < 0 || index >= all.size())
        return false;
    m_capture = std::make_unique<CameraCapture>();
    m_capture->open(all.at(index));
    // Connected before the camera starts, so that no early frame is missed.
    connect(m_capture->surface(), &FrameSurface::frameArrived, this, &FrameSource::frameArrived);
    m_capture->camera()->start();
    return isActive();
}

void QtCameraSource::stop() { m_capture.reset(); }

bool QtCameraSource::isOpen() const { return m_capture && m_capture->camera(); }

bool QtCameraSource::isActive() const
{
    return isOpen() && m_capture->camera()->state() == QCamera::ActiveState;
}

// 0 is also QCamera::NoError, so a closed source reports no error.
int QtCameraSource::error() const { return isOpen() ? int(m_capture->camera()->error()) : 0; }

double QtCameraSource::brightness() const
{
    // 0.0 is Qt's neutral setting and stands in while closed.
    return isOpen() ? m_capture->camera()->imageProcessing()->brightness() : 0.0;
}

double QtCameraSource::contrast() const
{
    return isOpen() ? m_capture->camera()->imageProcessing()->contrast() : 0.0;
}

double QtCameraSource::saturation() const
{
    return isOpen() ? m_capture->camera()->imageProcessing()->saturation() : 0.0;
}

// A value given while closed is dropped, not remembered, so set it after start(). The same holds
// for contrast and saturation.
void QtCameraSource::setBrightness(double value)
{
    if (isOpen())
        m_capture->camera()->imageProcessing()->setBrightness(value);
}

void QtCameraSource::setContrast(double value)
{
    if (isOpen())
        m_capture->camera()->imageProcessing()->setContrast(value);
}

void QtCameraSource::setSaturation(double value)
{
    if (isOpen())
        m_capture->camera()->imageProcessing()->setSaturation(value);
}
