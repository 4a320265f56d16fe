#include "database/external/SqlProtocol.h"

#include <QtEndian>

QImage imageFromAccessOleBytes(const QByteArray &bytes)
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
        if (image.loadFromData(data + i, int(size)))
            return image;
    }
    return QImage();
}
