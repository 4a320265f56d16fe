#include "clientinfo/tables/ImageViewDelegate.h"

#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

namespace {
// Bytes remembered by storage; past this the list starts again.
constexpr int kMaxSeen = 256;

// A cell's picture decoded and scaled once: a table repaints every visible
// cell on each scroll step, and the same bytes give the same pixmap.
QPixmap cellPicture(const QByteArray &bytes, const QSize &box, const QString &key)
{
    QPixmap scaled;
    if (QPixmapCache::find(key, &scaled))
        return scaled;
    // Decoded at the cell's size: a JPEG decoder then reads only what the
    // small picture needs.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    if (full.isValid() && !full.isEmpty()) {
        const QSize fitted = full.scaled(box, Qt::KeepAspectRatio);
        if (!fitted.isEmpty())
            reader.setScaledSize(fitted);
    }
    const QImage image = reader.read();
    if (image.isNull())
        return QPixmap();
    scaled = QPixmap::fromImage(image);
    if (scaled.size() != full.scaled(box, Qt::KeepAspectRatio))
        scaled = scaled.scaled(box, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPixmapCache::insert(key, scaled);
    return scaled;
}
} // namespace

ImageViewDelegate::ImageViewDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QPixmap ImageViewDelegate::picture(const QByteArray &bytes, const QSize &box) const
{
    const auto it = m_seen.constFind(bytes.constData());
    if (it != m_seen.constEnd() && it->bytes.size() == bytes.size() && it->box == box)
        return it->picture;
    const QString key = QStringLiteral("ImageViewDelegate:%1x%2:").arg(box.width()).arg(box.height()) +
                        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    const QPixmap picture = cellPicture(bytes, box, key);
    // Raw data is not owned by the array: its storage may be reused.
    const QByteArray::DataPtr d = const_cast<QByteArray &>(bytes).data_ptr();
    if (d->offset == sizeof(QByteArrayData)) {
        if (m_seen.size() >= kMaxSeen)
            m_seen.clear();
        m_seen.insert(bytes.constData(), Seen{bytes, box, picture});
    }
    return picture;
}

void ImageViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QByteArray bytes = index.model() ? index.data(Qt::DisplayRole).toByteArray() : QByteArray();
    const QSize box = LenConverter::iniRemToPxSz(30, 30);
    const QPixmap shown = bytes.isEmpty() ? QPixmap() : picture(bytes, box);
    if (shown.isNull())
        return;
    const QRect r = option.rect;
    const int x = r.left() + (r.right() - r.left() + 1) / 2 - box.width() / 2;
    const int middle = r.top() + (r.bottom() - r.top() + 1) / 2;
    const int y = static_cast<int>(middle - box.height() / 2.5);
    painter->drawPixmap(QPoint(x, y), shown);
}
