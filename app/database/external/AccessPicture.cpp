#include "database/external/AccessPicture.h"

#include <QtEndian>

namespace {

// A bitmap's pixels come from its bytes: even run-length coding gives no
// more than 128 pixels a byte. A header that declares more (a crafted
// height of millions of rows) is no bitmap, and is never decoded.
bool plausibleSize(const QByteArray &bitmap)
{
    const auto *b = reinterpret_cast<const uchar *>(bitmap.constData());
    if (bitmap.size() < 26)
        return true; // too short to decode at all
    const quint32 header = qFromLittleEndian<quint32>(b + 14);
    qint64 width = 0, height = 0;
    if (header == 12) {
        width = qFromLittleEndian<quint16>(b + 18);
        height = qFromLittleEndian<quint16>(b + 20);
    } else {
        // Top-down bitmaps store a negative height.
        width = qAbs(qint64(qFromLittleEndian<qint32>(b + 18)));
        height = qAbs(qint64(qFromLittleEndian<qint32>(b + 22)));
    }
    const qint64 pixels = width * height;
    return pixels <= qint64(bitmap.size()) * 128 && pixels <= qint64(64) * 1024 * 1024;
}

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
        const QByteArray bitmap = bytes.mid(int(i), int(size));
        QImage image;
        if (plausibleSize(bitmap) && image.loadFromData(bitmap)) {
            *found = image;
            return bitmap;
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
