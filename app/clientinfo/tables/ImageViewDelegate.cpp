#include "clientinfo/tables/ImageViewDelegate.h"

#include "common/tools/Tools.h"

#include "pavo/LenConverter.h"

#include <QPainter>

ImageViewDelegate::ImageViewDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void ImageViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QByteArray bytes = index.model() ? index.data(Qt::DisplayRole).toByteArray() : QByteArray();
    const QPixmap picture = Tools::pixmapFromData(bytes);
    if (picture.isNull()) {
        painter->restore();
        return;
    }
    const QSize box = LenConverter::iniRemToPxSz(30, 30);
    const QRect r = option.rect;
    const int x = r.left() + (r.right() - r.left() + 1) / 2 - box.width() / 2;
    const int middle = r.top() + (r.bottom() - r.top() + 1) / 2;
    const int y = static_cast<int>(middle - box.height() / 2.5);
    painter->drawPixmap(QPoint(x, y), picture.scaled(box, Qt::KeepAspectRatio, Qt::FastTransformation));
    painter->restore();
}
