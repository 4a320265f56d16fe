/*
 * Keeps cropped pictures as PNG files in a temporary folder, with m_keys listing the values that
 * have one. The folder is made by the first save or copy and goes when the store is cleared or
 * destroyed. Saving, dropping and copying all reach a file through picturePath, so they agree on
 * its name.
 */
#include "design/document/PictureCropCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

PictureCropCache::PictureCropCache() = default;
// Defined here because unique_ptr needs the complete QTemporaryDir to delete it, and the header
// only declares that class.
PictureCropCache::~PictureCropCache() = default;

QString PictureCropCache::fileStem(const QString& key)
{
    // Slashes and dots are encoded too: "../a" becomes "%2E%2E%2Fa", a plain name inside the
    // folder.
    const QString stem = QString::fromLatin1(QUrl::toPercentEncoding(key, QByteArray(), QByteArrayLiteral(".~")));
    // A long value (a deep photo path) would pass the system's limit on a
    // file name: it is kept under its digest, after a "~" that no encoded
    // stem holds.
    if (stem.size() <= maxStemLength)
        return stem;
    return QLatin1Char('~')
        + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool PictureCropCache::ensureDirectory()
{
    if (m_dir && m_dir->isValid())
        return true;
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/Plaquette-crops-XXXXXX"));
    return m_dir->isValid();
}

QString PictureCropCache::directory() const
{
    return m_dir && m_dir->isValid() ? m_dir->path() : QString();
}

QString PictureCropCache::picturePath(const QString& key) const
{
    const QString dir = directory();
    if (dir.isEmpty())
        return QString();
    return dir + QLatin1Char('/') + fileStem(key) + QStringLiteral(".png");
}

bool PictureCropCache::saveCrop(const QString& key, const QImage& image)
{
    // Removed first so that a key is listed once at most, and not at all when the folder cannot be
    // made.
    m_keys.removeAll(key);
    if (!ensureDirectory())
        return false;
    m_keys.append(key);
    return image.save(picturePath(key), "PNG");
}

void PictureCropCache::dropCrop(const QString& key)
{
    m_keys.removeAll(key);
    const QString path = picturePath(key);
    if (!path.isEmpty())
        QFile::remove(path);
}

bool PictureCropCache::copyCropsOf(const PictureCropCache& other)
{
    // QFile::copy does not overwrite, so the copies need a fresh folder.
    clear();
    bool copied = true;
    for (const QString& key : other.m_keys) {
        if (!ensureDirectory())
            return false;
        if (QFile::copy(other.picturePath(key), picturePath(key)))
            m_keys.append(key);
        else
            copied = false;
    }
    return copied;
}

void PictureCropCache::clear()
{
    m_keys.clear();
    m_dir.reset();
}
