#include "clientinfo/tables/ImageViewDelegate.h"

#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QPixmapCache>

namespace {
// A cell's picture decoded and scaled once: a table repaints every visible
// cell on each scroll step, and the same bytes give the same pixmap.
QPixmap cellPicture(const QByteArray &bytes, const QSize &box)
{
    const QString key = QStringLiteral("ImageViewDelegate:%1x%2:").arg(box.width()).arg(box.height()) +
                        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    QPixmap scaled;
    if (QPixmapCache::find(key, &scaled))
        return scaled;
    const QPixmap picture = Tools::pixmapFromData(bytes);
    if (picture.isNull())
        return QPixmap();
    scaled = picture.scaled(box, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPixmapCache::insert(key, scaled);
    return scaled;
}
} // namespace

ImageViewDelegate::ImageViewDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void ImageViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QByteArray bytes = index.model() ? index.data(Qt::DisplayRole).toByteArray() : QByteArray();
    const QSize box = LenConverter::iniRemToPxSz(30, 30);
    const QPixmap picture = bytes.isEmpty() ? QPixmap() : cellPicture(bytes, box);
    if (picture.isNull()) {
        painter->restore();
        return;
    }
    const QRect r = option.rect;
    const int x = r.left() + (r.right() - r.left() + 1) / 2 - box.width() / 2;
    const int middle = r.top() + (r.bottom() - r.top() + 1) / 2;
    const int y = static_cast<int>(middle - box.height() / 2.5);
    painter->drawPixmap(QPoint(x, y), picture);
    painter->restore();
}
