/*
 * Turns scene change notices into a single deferred render and emits the picture. onSceneChanged
 * gathers areas and queues renderPending through a zero timer; refresh skips the wait and draws
 * whole. Two flags steer notices delivered during render: m_collecting adds their areas to the
 * current pass, m_swallow discards them.
 */
#include "properties/LiveThumbnail.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "design/face/Canvas.h"

namespace {
// Past this many areas one whole render is the cheaper.
constexpr int kLiveThumbnailMostAreas = 64;
}

LiveThumbnail::LiveThumbnail(QObject* parent) : QObject(parent) {}

void LiveThumbnail::setCanvas(Canvas* canvas)
{
    if (m_connection)
        disconnect(m_connection);
    m_canvas = canvas;
    m_whole = true;
    m_changed.clear();
    if (canvas)
        m_connection = connect(canvas, &QGraphicsScene::changed, this, &LiveThumbnail::onSceneChanged);
}

void LiveThumbnail::setBoxes(const QSize& landscape, const QSize& portrait)
{
    m_landscape = landscape;
    m_portrait = portrait;
    m_whole = true;
}

QSize LiveThumbnail::box() const
{
    if (!m_canvas)
        return QSize();
    const QRectF scene = m_canvas->sceneRect();
    // A square scene counts as portrait.
    return scene.width() > scene.height() ? m_landscape : m_portrait;
}

void LiveThumbnail::onSceneChanged(const QList<QRectF>& regions)
{
    if (m_swallow)
        return;
    // With 60 areas stored, 5 more make 65 and switch to a whole render, while 4 more are still
    // kept.
    if (regions.isEmpty() || m_changed.size() + regions.size() > kLiveThumbnailMostAreas) {
        m_whole = true;
        m_changed.clear();
    } else if (!m_whole) {
        m_changed += regions;
    }
    if (m_pending || m_collecting)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &LiveThumbnail::renderPending);
}

void LiveThumbnail::renderPending()
{
    // A refresh in the meantime has already rendered and cleared the flag, so the queued call has
    // nothing left to do.
    if (!m_pending)
        return;
    render();
}

void LiveThumbnail::refresh()
{
    m_whole = true;
    render();
}

void LiveThumbnail::render()
{
    m_pending = false;
    if (!m_canvas)
        return;
    // Notices the scene still has queued tell of changes the picture will
    // show: their areas are drawn too.
    m_collecting = true;
    QCoreApplication::sendPostedEvents(m_canvas, QEvent::MetaCall);
    m_collecting = false;
    const QSize box = this->box();
    QImage image;
    if (!box.isValid())
        image = m_canvas->toImage();
    else if (m_whole)
        image = m_canvas->toThumbnail(box);
    else
        image = m_canvas->updateThumbnail(box, m_changed);
    m_changed.clear();
    // A full-size image leaves no thumbnail to update, so the next render stays whole until boxes
    // are set.
    m_whole = !box.isValid();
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
    // One pixel of difference is put down to rounding and not worth a blurring rescale.
    if (qAbs(fit.width() - image.width()) <= 1 && qAbs(fit.height() - image.height()) <= 1)
        return image;
    return image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
