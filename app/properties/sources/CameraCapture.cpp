/*
 * Routes a camera's video into one FrameSurface; open() replaces the previous camera but does not
 * start the new one, and the destructor stops and unloads before deleting.
 */
#include "properties/sources/CameraCapture.h"

#include <QCamera>
#include <QCameraInfo>

#include "properties/sources/FrameSurface.h"

CameraCapture::CameraCapture(QObject* parent) : QObject(parent), m_surface(new FrameSurface(this)) {}

CameraCapture::~CameraCapture()
{
    if (m_camera) {
        m_camera->stop();
        m_camera->unload();
        delete m_camera;
    }
}

void CameraCapture::open(const QCameraInfo& info)
{
    delete m_camera;
    // The camera has no Qt parent, so this class has to delete it.
    m_camera = new QCamera(info);
    m_camera->setCaptureMode(QCamera::CaptureVideo);
    m_camera->setViewfinder(m_surface);
}
