#include "database/external/AccessPicture.h"

#include <QtEndian>

namespace {
QByteArray scan(const QByteArray &bytes, QImage *found)
{
    const qint64 n = bytes.size();
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    for (qint64 i = 0; i + 1 < n; ++i) {
        if (data[i] != 'B' || data[i + 1] != 'M')
            continue;
        // The four size bytes must lie inside the data, and so must the
        // bitmap they announce.
        if (i + 6 > n)
            break;
        const quint32 size = qFromLittleEndian<quint32>(data + i + 2);
        if (size == 0 || qint64(size) > n - i)
            continue;
        QImage image;
        if (image.loadFromData(data + i, int(size))) {
            *found = image;
            return bytes.mid(int(i), int(size));
        }
    }
    return QByteArray();
}
} // namespace

QImage imageFromAccessOleBytes(const QByteArray &bytes)
{
    QImage image;
    scan(bytes, &image);
    return image;
}

QByteArray accessOleBitmapBytes(const QByteArray &bytes)
{
    QImage image;
    return scan(bytes, &image);
}
