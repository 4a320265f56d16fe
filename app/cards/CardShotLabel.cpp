/*
 * Paints card previews from the shared pixmap cache and fills that cache without blocking the GUI
 * thread. A paint that misses either asks for a stored preview by signal or queues a decode on the
 * thread pool. The decode's result returns to the GUI thread, enters the cache and repaints the
 * labels that waited for it. Two function-local tables, keyed by pixmap key, are shared by all
 * labels: one for running decodes, one for failed ones.
 */
#include "cards/CardShotLabel.h"

#include "cards/SolidWidget.h"

#include <QCoreApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QSet>
#include <QThreadPool>

void CardPreviewLabel::setPreview(const CardDocumentHeader::Preview &preview)
{
    m_preview = preview;
    update();
}

namespace {
// The labels waiting for each pixmap being decoded; GUI thread only.
QHash<QString, QList<QPointer<CardPreviewLabel>>> &labelsAwaitingPreview()
{
    static QHash<QString, QList<QPointer<CardPreviewLabel>>> waiting;
    return waiting;
}

// Stored previews that do not decode: painted empty, not tried again.
QSet<QString> &undecodablePreviews()
{
    static QSet<QString> keys;
    return keys;
}
} // namespace

void CardPreviewLabel::paintEvent(QPaintEvent *event)
{
    // The frame and the style sheet's background; the label has no pixmap.
    QLabel::paintEvent(event);
    const QRect area = contentsRect();
    if (m_preview.isNull() || area.isEmpty())
        return;
    QPixmap pixmap;
    // The lookup is by size, so a resized label misses the cache and goes through the steps below
    // again.
    if (!m_preview.findPixmap(area.size(), &pixmap)) {
        if (m_preview.isStored()) {
            emit storedPreviewWanted(m_preview, area.size());
            return;
        }
        if (m_preview.isEncoded()) {
            decodeLater(area.size());
            return;
        }
        // Decoded ones are only scaled here.
        pixmap = m_preview.pixmap(area.size());
    }
    QPainter painter(this);
    painter.drawPixmap(area.topLeft(), pixmap);
}

// Starts at most one decode per key: the key's entry in the waiting table marks a running decode,
// and later labels only join its list.
void CardPreviewLabel::decodeLater(const QSize &size)
{
    const QString key = m_preview.pixmapKey(size);
    if (undecodablePreviews().contains(key))
        return;
    auto &waiting = labelsAwaitingPreview();
    // Must be read before waiting[key], which creates the entry and would make every decode look
    // started.
    const bool started = waiting.contains(key);
    QList<QPointer<CardPreviewLabel>> &labels = waiting[key];
    if (!labels.contains(this))
        labels.append(this);
    if (started)
        return;
    makeRoomForPreviews();
    // The worker gets copies only, so the label may be deleted while the decode runs.
    const CardDocumentHeader::Preview preview = m_preview;
    QThreadPool::globalInstance()->start([preview, size, key] {
        const QImage image = preview.imageAt(size);
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [image, key] {
                // Taking the entry out, on failure too, ends the running state, so a pixmap
                // evicted later can be decoded again. Labels deleted meanwhile are null here and
                // are skipped.
                const QList<QPointer<CardPreviewLabel>> labels = labelsAwaitingPreview().take(key);
                if (image.isNull()) {
                    undecodablePreviews().insert(key);
                    return;
                }
                QPixmapCache::insert(key, QPixmap::fromImage(image));
                for (const QPointer<CardPreviewLabel> &label : labels)
                    if (label)
                        updateOnSolidGround(label);
            },
            Qt::QueuedConnection);
    });
}

void makeRoomForPreviews()
{
    // The cache limit counts in kilobytes: 64 << 10 is 65536 KB, or 64 MB. A higher limit already
    // set is kept.
    constexpr int kScreenOfPreviewsKb = 64 << 10;
    if (QPixmapCache::cacheLimit() < kScreenOfPreviewsKb)
        QPixmapCache::setCacheLimit(kScreenOfPreviewsKb);
}

CardShotLabel::CardShotLabel(QWidget *parent) : CardPreviewLabel(parent) {}

void CardShotLabel::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from travelling on to the parent widget.
    emit onclickShot();
    event->accept();
}

void CardShotLabel::enterEvent(QEvent *event)
{
    QLabel::enterEvent(event);
    emit enterSignal();
}

void CardShotLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit leaveSignal();
}
