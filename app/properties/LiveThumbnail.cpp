#include "properties/LiveThumbnail.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "design/face/Canvas.h"

LiveThumbnail::LiveThumbnail(QObject* parent) : QObject(parent) {}

void LiveThumbnail::setCanvas(Canvas* canvas)
{
    if (m_connection)
        disconnect(m_connection);
    m_canvas = canvas;
    if (canvas)
        m_connection = connect(canvas, &QGraphicsScene::changed, this, &LiveThumbnail::onSceneChanged);
}

void LiveThumbnail::setBoxes(const QSize& landscape, const QSize& portrait)
{
    m_landscape = landscape;
    m_portrait = portrait;
}

void LiveThumbnail::onSceneChanged()
{
    if (m_swallow || m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &LiveThumbnail::renderPending);
}

void LiveThumbnail::renderPending()
{
    if (!m_pending)
        return;
    refresh();
}

void LiveThumbnail::refresh()
{
    m_pending = false;
    if (!m_canvas)
        return;
    const QRectF scene = m_canvas->sceneRect();
    const QSize box = scene.width() > scene.height() ? m_landscape : m_portrait;
    const QImage image = box.isValid() ? m_canvas->toThumbnail(box) : m_canvas->toImage();
    ++m_renders;
    // Every change notice the scene still has queued is older than the
    // picture just taken, the render's own ones included.
    m_swallow = true;
    QCoreApplication::sendPostedEvents(m_canvas, QEvent::MetaCall);
    m_swallow = false;
    emit rendered(image);
}

QImage LiveThumbnail::fitted(const QImage& image, const QSize& target)
{
    const QSize fit = image.size().scaled(target, Qt::KeepAspectRatio);
    if (qAbs(fit.width() - image.width()) <= 1 && qAbs(fit.height() - image.height()) <= 1)
        return image;
    return image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
