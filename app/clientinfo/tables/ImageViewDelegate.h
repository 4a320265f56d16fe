#pragma once

#include <QByteArray>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QStyledItemDelegate>

// Paints a picture cell as a thumbnail of at most 30 x 30 rem; a cell whose
// bytes do not decode paints nothing at all.
class ImageViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ImageViewDelegate(QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The pictures of bytes already painted, by their storage: hashing the
    // bytes on every paint costs more than the paint. The entry holds its
    // bytes, so their storage cannot be freed and given to other bytes while
    // it is listed.
    struct Seen
    {
        QByteArray bytes;
        QSize box;
        QPixmap picture;
    };
    QPixmap picture(const QByteArray &bytes, const QSize &box) const;
    mutable QHash<const char *, Seen> m_seen;
};
