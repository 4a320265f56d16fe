#include "documents/PictureThumbnailCache.h"

#include "common/tools/ColourSession.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLibrary>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
// A file named by its contents; "-" when it cannot be read.
QByteArray contentDigest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArrayLiteral("-");
    return hash.result().toHex();
}
} // namespace

PictureThumbnailCache::PictureThumbnailCache()
    : PictureThumbnailCache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                QStringLiteral("/thumbnails"),
                            currentColourKey())
{
}

PictureThumbnailCache::PictureThumbnailCache(const QString& folder, const QString& colourKey, qint64 mostBytes)
    : m_folder(folder), m_colourKey(colourKey), m_mostBytes(mostBytes)
{
}

QString PictureThumbnailCache::currentColourKey()
{
    // Without the library or the input profile nothing is converted: the
    // key says so, so that converted entries are not taken then.
    QByteArray library = QByteArrayLiteral("-");
    if (std::unique_ptr<QLibrary> lib{ColourLibrary::load()}) {
        const QFileInfo file(lib->fileName());
        library = QStringLiteral("%1 %2 %3")
                      .arg(file.canonicalFilePath())
                      .arg(file.size())
                      .arg(file.lastModified().toMSecsSinceEpoch())
                      .toUtf8();
        lib->unload();
    }
    const QByteArray key = library + '\n' + contentDigest(ColourLibrary::inProfile()) + '\n' +
                           contentDigest(ColourLibrary::outProfile());
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex());
}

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
    *stamp = QStringLiteral("%1 %2 %3 %4")
                 .arg(info.size())
                 .arg(info.lastModified().toMSecsSinceEpoch())
                 .arg(m_colourKey, canonical);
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
    const QImage thumbnail = reader.read();
    // Used now: the trim keeps it over entries used longer ago.
    QFile file(entry);
    if (!thumbnail.isNull() && file.open(QIODevice::Append))
        file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return thumbnail;
}

void PictureThumbnailCache::trim() const
{
    if (m_folder.isEmpty())
        return;
    // Newest first; a side file being written is new and stays.
    const QFileInfoList files =
        QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Time);
    qint64 kept = 0;
    for (const QFileInfo& file : files) {
        kept += file.size();
        if (kept > m_mostBytes)
            QFile::remove(file.filePath());
    }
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
