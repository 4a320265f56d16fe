#include "documents/PictureThumbnailCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdio>

PictureThumbnailCache::PictureThumbnailCache()
    : m_folder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/thumbnails"))
{
}

PictureThumbnailCache::PictureThumbnailCache(const QString& folder) : m_folder(folder) {}

bool PictureThumbnailCache::locate(const QString& path, const QSize& size, QString* entry, QString* stamp) const
{
    if (m_folder.isEmpty() || size.isEmpty())
        return false;
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !info.isFile())
        return false;
    const QByteArray key = canonical.toUtf8() + '\n' + QByteArray::number(size.width()) + 'x' +
                           QByteArray::number(size.height());
    *entry = m_folder + QLatin1Char('/') +
             QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex()) +
             QStringLiteral(".png");
    *stamp = QStringLiteral("%1 %2 %3")
                 .arg(info.size())
                 .arg(info.lastModified().toMSecsSinceEpoch())
                 .arg(canonical);
    return true;
}

QImage PictureThumbnailCache::find(const QString& path, const QSize& size) const
{
    QString entry, stamp;
    if (!locate(path, size, &entry, &stamp) || !QFileInfo::exists(entry))
        return QImage();
    QImageReader reader(entry, "PNG");
    // The stamp is read from the header before any pixel is decoded.
    if (reader.text(QStringLiteral("Source")) != stamp || reader.size() != size)
        return QImage();
    return reader.read();
}

void PictureThumbnailCache::store(const QString& path, const QSize& size, const QImage& thumbnail) const
{
    QString entry, stamp;
    if (thumbnail.isNull() || thumbnail.size() != size || !locate(path, size, &entry, &stamp) ||
        !QDir().mkpath(m_folder))
        return;
    QImage stamped = thumbnail;
    stamped.setText(QStringLiteral("Source"), stamp);
    // Written beside the entry and renamed over it, so a reader finds the
    // old entry or the new one; no sync to disk, a lost entry is made again.
    QTemporaryFile file(entry + QStringLiteral(".XXXXXX"));
    if (!file.open() || !stamped.save(&file, "PNG", 70) || !file.flush())
        return;
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(entry).constData()) == 0)
        file.setAutoRemove(false);
}
