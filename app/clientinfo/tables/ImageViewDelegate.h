#pragma once

#include <QStyledItemDelegate>

// Paints a picture cell as a thumbnail of at most 30 x 30 rem; a cell whose
// bytes do not decode paints nothing at all.
class ImageViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ImageViewDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
