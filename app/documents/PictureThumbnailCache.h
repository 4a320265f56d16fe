#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Thumbnails of picture files kept in the program's cache location, one
// entry per picture (canonical path) and thumbnail size. An entry carries
// the size and modification time of the file it was made from and is used
// only while the file still has both: a changed file is read again and its
// entry replaced. Safe on any thread; entries are written whole or not at all.
class PictureThumbnailCache
{
public:
    // The folder "thumbnails" in the program's cache location.
    PictureThumbnailCache();
    explicit PictureThumbnailCache(const QString& folder);

    QString folder() const { return m_folder; }
    // A null image unless an entry for the file as it is now exists.
    QImage find(const QString& path, const QSize& size) const;
    void store(const QString& path, const QSize& size, const QImage& thumbnail) const;

private:
    // The entry's file and the stamp of the picture file; empty when the
    // picture cannot be named.
    bool locate(const QString& path, const QSize& size, QString* entry, QString* stamp) const;

    QString m_folder;
};
