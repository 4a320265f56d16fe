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
    const QImage image = m_canvas->toImage();
    ++m_renders;
    // Every change notice the scene still has queued is older than the
    // picture just taken, the render's own ones included.
    m_swallow = true;
    QCoreApplication::sendPostedEvents(m_canvas, QEvent::MetaCall);
    m_swallow = false;
    emit rendered(image);
}
